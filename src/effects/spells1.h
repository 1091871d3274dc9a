// Projections: the kinds and flags, the engine that walks bolts, beams and
// blasts over the level, the handlers that apply a kind to a grid's terrain,
// its objects, its monster and the player, and the two chokepoints of harm
// to the player (hit points and sanity).
#pragma once

#include "core/h-basic.h"
#include "core/defines.h"
#include "core/types.h"

struct monster_type;

// ---- Kinds ----

// Which handlers act on a kind (the acts column of GF_KIND_LIST).
#define GF_NONE 0x00
#define GF_ON_G 0x01 // terrain
#define GF_ON_O 0x02 // floor objects
#define GF_ON_M 0x04 // monsters
#define GF_ON_P 0x08 // the player

// The "new" tile column of the multi-hued kinds: drawn as in colour mode.
#define GF_NEW_MH (-1)

// One row of the kind table. A colour rule draws `first` k1 times in n1,
// else `second` k2 times in n2, else `third`; n1 = 0 means always `first`;
// mh > 0 draws from the first mh colours of the multi-hue order instead.
struct gf_kind {
	s16b number; // 0 for a number that names no kind
	cptr name; // "GF_ELEC", as scripts see it
	byte acts; // GF_ON_ bits
	byte first, k1, n1;
	byte second, k2, n2;
	byte third;
	byte mh;
	s8b tile; // column in the "new" tiles, or GF_NEW_MH
};

// The row of kind typ; a row with number 0 for numbers that name no kind.
const gf_kind *gf_info(int typ);
// The kind named "GF_..." (exactly), 0 when none.
int gf_lookup(cptr name);

// One row of the projection flag name table.
struct project_flag_name {
	cptr name; // "PROJECT_JUMP"
	u32b bit;
};
extern const project_flag_name project_flag_names[];
extern const int project_flag_count;

// A random colour among the first n of the multi-hue order.
byte mh_attr(int n);
// The colour index (0..15) a projection of the kind is drawn in now.
byte spell_color(int type);
// The picture of a projection moving from (y, x) to (ny, nx): attribute in
// the high byte, character in the low byte.
u16b bolt_pict(int y, int x, int ny, int nx, int typ);

// ---- Sources ----

// The first argument of project, project_m and project_p. A positive value
// is a slot of m_list; other negative values count as the player's grid
// and as a source that is no monster.
#define WHO_PLAYER 0
#define WHO_SYMBIOTE (-1) // a monster power used through a carried body
#define WHO_TRAP (-2)
#define WHO_GOD (-99)
#define WHO_DUNGEON (-100) // the level or its dungeon type; no path
#define WHO_FEATURE (-101) // the feature under the player; no path

// ---- The engine ----

// Path grids are packed as row * 256 + column.
#define GRID(y, x) ((u16b)((y)*256 + (x)))
#define GRID_Y(g) ((int)((g) / 256))
#define GRID_X(g) ((int)((g) % 256))

// Room for paths and affected grids; the ring table of the blast.
#define PROJECT_PATH_MAX 1024
#define PROJECT_GRIDS_MAX 1024
#define PROJECT_RINGS 64
// The largest blast radius the engine takes; larger ones are cut to it.
#define PROJECT_RAD_MAX 62

// The monsters the last projection with PROJECT_KILL affected, and the grid
// of the last of them.
extern s16b project_m_n;
extern s16b project_m_y;
extern s16b project_m_x;

// Fills gp with the grids from (y1, x1) toward (y2, x2); their number.
int project_path(u16b *gp, int range, int y1, int x1, int y2, int x2, int flg);
// The keypad direction of the step from (oy, ox) to the adjacent (y, x); 5
// when they are the same or not adjacent.
int yx_to_dir(int y, int x, int oy, int ox);
int invert_dir(int d);
// The next step of a path along grids of one mana value; 5 to stop.
int get_mana_path_dir(int y, int x, int oy, int ox, int dir, int mana);

// A bolt, beam, ball or blast of kind typ from the source toward (y, x).
// TRUE when the player noticed something.
bool project(int who, int rad, int y, int x, int dam, int typ, int flg);

// ---- What the player's effects were handed ----

// While effect_probe_on is set, the numbers the player's effects are handed
// are noted in order: a projection's power (its damage, or the strength of
// a charm, a banishment, a healing of monsters) and radius, a timed effect's
// added turns, a healing, a teleport's distance. The tests that hold each
// spell's information text to its cast read them; play never sets it.
#define PROBE_POWER 1
#define PROBE_RAD 2
#define PROBE_DUR 3
#define PROBE_HEAL 4
#define PROBE_DIST 5
struct effect_note {
	byte kind;
	s32b value;
};
#define MAX_EFFECT_NOTES 2048
extern bool effect_probe_on;
extern int effect_notes_n;
extern effect_note effect_notes[MAX_EFFECT_NOTES];
void effect_probe_note(int kind, s32b value);
// Held while an effect that was noted once works through projections of
// its own (every monster in view, a shower of balls): those are not noted.
struct effect_probe_hush {
	effect_probe_hush();
	~effect_probe_hush();
};

// ---- The handlers (r is the grid's ring of the blast) ----

bool project_f(int who, int r, int y, int x, int dam, int typ);
bool project_o(int who, int r, int y, int x, int dam, int typ);
bool project_m(int who, int r, int y, int x, int dam, int typ);
bool project_p(int who, int r, int y, int x, int dam, int typ, int a_rad);

// The effect of a potion of sub-kind sval shattering at (y, x); TRUE when it
// makes the potion known.
bool potion_smash_effect(int who, int y, int x, int sval);

// FALSE for a companion: no harm from the player or the world reaches it.
bool hurt_monster(const monster_type *m_ptr);
// Turns the monster on the grid into another race; its new index, or 0.
int do_poly_monster(int y, int x);
// The race a polymorphed monster of race r_idx becomes.
s16b poly_r_idx(int r_idx);

// ---- Harm to the player ----

// Every loss of hit points ends here; the killer names the cause of death.
void take_hit(int damage, cptr kb_str);
// Every loss of sanity ends here.
void take_sanity_hit(int damage, cptr hit_from);
