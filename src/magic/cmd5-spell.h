// The shape every realm's spells share. A realm is one file (cmd5-valarin.cpp
// and its siblings) holding one row per spell, in spell order, and the
// realm's spell body (cast_valarin_spell ...), which finds the row and runs
// it. The spell tables the rest of the game reads (spell_names, realm_info_base,
// fake_spell_flags) are filled from these rows at start-up, and the spell
// lists, the object recall and the spoilers read the same rows.
#pragma once

#include "core/h-basic.h"
#include "magic/tables.h"

#define REALM_NONE 0
#define REALM_VALARIN 1
#define REALM_MAGERY 2
#define REALM_SHADOW 3
#define REALM_CHAOS 4
#define REALM_NETHER 5
#define REALM_CRUSADE 6
#define REALM_SIGALDRY 7
#define REALM_SYMBIOTIC 8
#define REALM_MUSIC 9
#define REALM_MAGIC 10
#define REALM_PRAYER 11
#define REALM_ILLUSION 12
#define REALM_TRIBAL 13
#define REALM_DRUID 14
#define REALM_DAEMON 15
#define REALM_SPIRIT 16

// What a spell body works with, read once before the body runs.
struct spell_ctx {
	int realm;
	int spell;
	int L; // the character level
	int P; // the spell's power: the level argument plus the player's to_s
	bool info; // info mode: write the information text into spell_txt, act not
};

// A spell body. In info mode it computes the numbers it would use and hands
// them to spell_info_text, then returns; otherwise it acts.
typedef void (*spell_body)(spell_ctx &c);

#define SPELL_NO_BOOK 255 // a spell that no book holds

struct spell_row {
	byte num;
	cptr name; // English
	cptr jname; // Japanese
	cptr desc; // one sentence, shown when browsing
	cptr jdesc;
	byte book; // sval of the realm's book that holds it, or SPELL_NO_BOOK
	byte level; // character level needed; 99 or more: cannot be read
	byte mana;
	byte fail;
	byte exp;
	spell_body cast; // nullptr for a placeholder that does nothing
};

// One realm's rows and the message for a spell number it does not have
// (one "%d", the number).
struct realm_spells {
	const spell_row *rows;
	int count;
	cptr unknown;
};

// By realm number; entry 0 is empty.
extern const realm_spells *const realm_spell_table[MAX_REALM];

// The row of a spell of a realm, or nullptr.
const spell_row *spell_row_find(int realm, int spell);

// Runs the row of a spell: the realm's spell bodies all come here. A spell
// number the realm lacks shows the realm's message and flushes the message
// line. In info mode only the information text is written.
void run_spell_row(int realm, int spell, byte level);
// The body of a number the realm does not define (a blank page, or past
// its last row): the realm's message, or nothing for a realm without one.
void spell_not_in_realm(spell_ctx &c);

// Info mode (the spell lists, the object recall and the spoilers set it).
#define SPELL_TXT_LEN 80
extern bool info_spell;
extern char spell_txt[SPELL_TXT_LEN];

// In info mode formats the information text and answers TRUE, and the body
// returns; otherwise answers FALSE and the body acts. A spell without an
// information text returns at the top of its body when c.info is set.
bool spell_info_text(const spell_ctx &c, cptr fmt, ...);

// Writes the information text of a spell at the character's spell level
// (the level argument is not read).
void spell_info(char *out, int spell, int realm, int level);

// The scaling routines: power is clamped to 0..50 first; c is at least 1.
int apply_power_dam(int a, int power, byte c);
int apply_power_dice(int a, int power, byte c);
int apply_power_dur(int a, int power, byte c);

// The same with the spell's power, as the realm tables write them:
// dam(a,c), dice(a,c) and dur(a,c).
inline int spell_dam(const spell_ctx &c, int a, byte k) { return apply_power_dam(a, c.P, k); }
inline int spell_dice(const spell_ctx &c, int a, byte k) { return apply_power_dice(a, c.P, k); }
inline int spell_dur(const spell_ctx &c, int a, byte k) { return apply_power_dur(a, c.P, k); }

// The chance in percent that a realm's bolt flies as a beam: the level + 10
// with the BEAM flag of the race, the race modifier or the class, else half
// the level.
int spell_beam_chance(const spell_ctx &c);
// Shows the first message, asks for a direction and teaches everything of
// the race of the monster standing there; an empty grid teaches nothing
// (cmd5-magery.cpp; the Shadow realm casts it too).
void lore_adjacent_monster(cptr first);

// ---- Shapes the realm tables repeat (magic/cmd5-spell-shapes.cpp) ----

// dir; a bolt of num d sides that is a beam prob times in 100. Text
// " 損傷:%dd%ld" with num and sides.
void spell_bolt_dice(const spell_ctx &c, int prob, int typ, int num, int sides);
// dir; a beam of num d sides, with the same text.
void spell_beam_dice(const spell_ctx &c, int typ, int num, int sides);
// dir; a ball of dam with the radius. Text " 損傷:%ld" with dam.
void spell_ball(const spell_ctx &c, int typ, int dam, int rad);
// A timed effect whose setter receives counter + 1d(die) + base. Text
// " 期間:%ld+d<die>" with base.
void spell_timed(const spell_ctx &c, bool (*set)(int), int counter, int base, int die);
// A teleport of the caster over dis. Text " 範囲:%d" with the distance the
// teleport goes (teleport_distance).
void spell_teleport(const spell_ctx &c, int dis);
// Haste: base + 1d(die) turns from none, or more_base + 1d(more_die) added
// to one running. Text " 期間:%d+d%d" with the numbers of the cast the
// caster would make now.
void spell_haste(const spell_ctx &c, int base, int die, int more_base, int more_die);
// A borrowed body form for turns: added to the running counter when the
// character is already in the form; any other running form ends first, so
// that the form and the counter are both replaced (the setter alone keeps a
// running form).
void spell_take_form(int form, int turns);
// "間隙に入った。", then a grid the player picks: a floor grid without a
// monster, not the player's own, outside vaults and within 20L + 2 is
// jumped to; any other costs 100 more energy, the message fail and a short
// random teleport. The jump itself takes L - 60 energy back; cancelling the
// pick ends it.
void jump_to_chosen_grid(int L, cptr fail);

// The effects of a random die from 26 up, shared by the Chaos realm's Wonder
// and the Nether realm's Invoke Spirits (magic/cmd5-chaos.cpp); below 26 each
// spell has effects of its own. The numbers that grow with the spell's power
// differ between the two.
struct wonder_numbers {
	int drain_weak; // the drain of 71..75
	int drain_strong; // the drain of 96..100
	int dispel; // 108..109
	int dispel_best; // 110 and above, with slowing, sleep and healing
	int heal_best;
};
void wonder_effect(const spell_ctx &c, int die, int dir, const wonder_numbers &w);

// The realms' spell bodies, called by cast_spell in realm order.
void cast_valarin_spell(int spell, byte level);
void cast_magery_spell(int spell, byte level);
void cast_shadow_spell(int spell, byte level);
void cast_chaos_spell(int spell, byte level);
void cast_nether_spell(int spell, byte level);
void cast_crusade_spell(int spell, byte level);
void cast_sigaldry_spell(int spell, byte level);
void cast_symbiotic_spell(int spell, byte level);
void cast_music_spell(int spell, byte level);
void cast_magic_spell(int spell, byte level);
void cast_prayer_spell(int spell, byte level);
void cast_illusion_spell(int spell, byte level);
void cast_tribal_spell(int spell, byte level);
void cast_druid_spell(int spell, byte level);
void cast_daemon_spell(int spell, byte level);
void cast_spirit_spell(int spell, byte level);

// The same by realm number (entry 0 empty), for the spoilers.
extern void (*const realm_spell_info[MAX_REALM])(int spell, byte level);

// Each realm file's rows.
extern const realm_spells valarin_realm, magery_realm, shadow_realm, chaos_realm, nether_realm, crusade_realm,
	sigaldry_realm, symbiotic_realm, music_realm, magic_realm, prayer_realm, illusion_realm, tribal_realm, druid_realm,
	daemon_realm, spirit_realm;
