// The commands of doors, tunnels, traps and floor inscriptions; stairs,
// walking, resting and searching; missiles; altars; pets and the commands
// aimed at a monster.
#pragma once

#include "core/h-basic.h"

struct object_type;

// The eight magic inscriptions a grid may carry (row 0 none).
#define MAX_INSCRIPTIONS 8
struct inscription_type {
	char text[40]; // the words to engrave
	byte when; // 0x01 engraved, 0x02 walked on, 0x04 walked on by a monster
	byte know; // the character has learned it
	byte mana; // grid mana each activation costs
};
extern inscription_type inscription_info[MAX_INSCRIPTIONS];

// What sets an inscription off (inscription_type::when).
#define INSCRIP_EXEC_ENGRAVE 0x01
#define INSCRIP_EXEC_WALK 0x02
#define INSCRIP_EXEC_MONST 0x04

// Inscription i acts on its grid; FALSE only where it bars the way.
bool execute_inscription(byte i, byte y, byte x);
void do_cmd_engrave(void);

void do_cmd_go_up(void);
void do_cmd_go_down(void);
void do_cmd_walk(int pickup);
void do_cmd_stay(int pickup);
void do_cmd_run(void);
void do_cmd_rest(void);
void do_cmd_search(void);
void do_cmd_toggle_search(void);

void do_cmd_open(void);
void do_cmd_close(void);
void do_cmd_bash(void);
void do_cmd_spike(void);
void do_cmd_tunnel(void);
void do_cmd_disarm(void);
void do_cmd_alter(void);

void do_cmd_fire(void);
// What a launcher multiplies its ammunition's damage by, and the skill a
// shot of the ammunition from it hits with before the distance is taken off.
int launcher_multiplier(const object_type *j_ptr);
int fire_chance(const object_type *q_ptr, const object_type *j_ptr);
void do_cmd_throw(void);
void do_cmd_boomerang(void);
// What thrown damage and range are multiplied by (1 but for one throw of a
// class power).
extern int throw_mult;
// The percent chance that the object breaks where it lands after striking.
int breakage_chance(const object_type *o_ptr);
// A missile's damage after the roll for a critical hit.
s16b critical_shot(int weight, int plus, int dam);

void do_cmd_sacrifice(void);
// What may be offered at an altar: something of worth as the player knows it.
bool item_tester_hook_sacrifice(object_type *o_ptr);
void do_cmd_pet(void);
// A spirit takes a corpse on the floor for its body: TRUE when it did.
bool do_cmd_integrate_body(void);
// A spirit leaves its body (leaving a corpse when drop_corpse): TRUE when it left.
bool do_cmd_leave_body(bool drop_corpse);
// One blow at every adjacent monster.
void do_spin(void);
void do_cmd_chat(void);
void do_cmd_steal(void);
void do_cmd_give(void);
// A steal looks at no more than this many objects a monster carries.
#define MONSTER_INVEN_MAX 23
// The o_list indices of the objects monster m_idx carries, in chain order:
// TRUE when there is at least one.
bool scan_monst(int *items, int *item_num, int m_idx);
// Lists those objects on the screen like the pack; their number.
int show_monster_inven(int m_idx, int *monst_list);

// The second stage of an artifact of the player's own design: powers bought
// with the experience a marked object gathered, then a name.
void do_cmd_create_artifact(void);
// Whether the chosen object (item, as get_item gave it) can become an
// artifact: not one already, nor of an ego; all but one of a stack break
// (and the pack or floor is told so). FALSE after the message saying why.
bool artifact_ready(int item, object_type *o_ptr);
// A marked object that gathered enough experience to be fixed.
bool item_tester_hook_artifactized(object_type *o_ptr);
// Draws one page of the powers menu; the number of rows on it.
int show_flags(int page, int power);
// The experience the chosen powers cost at the power level.
s32b get_flags_exp(int power);

// ---- The work steps the commands share ----

// A numeric argument becomes the command's repeat count.
void take_repeat_count(void);
// The skill of picking locks and disarming, less in the dark and less again
// when the mind wanders.
int disarm_skill(void);

// A door the player walks into with easy_open: TRUE when it was a door
// (32 to 47) that was acted on.
bool easy_open_door(int y, int x);
// One attempt at each: TRUE when it failed and may be repeated.
bool do_cmd_open_aux(int y, int x, int dir);
bool do_cmd_close_aux(int y, int x, int dir);
bool do_cmd_bash_aux(int y, int x, int dir);
bool do_cmd_tunnel_aux(int y, int x, int dir);
bool do_cmd_disarm_aux(int y, int x, int dir, int do_pickup);
// Whether the grid can be dug at all (it says why not).
bool do_cmd_tunnel_test(int y, int x);
// Turns the grid into the feature: FALSE when it already was open floor.
bool twall(int y, int x, byte feat);
// The first pack slot holding a spike.
bool get_spike(int *ip);
// The memorised grids around the player (its own included) with a feature
// in [low, high], with a trap, or with a chest (trapped_only: whose traps
// are known); the last one found in *y, *x.
int count_dt(int *y, int *x, byte low, byte high);
int count_traps(int *y, int *x);
int count_chests(int *y, int *x, bool trapped_only);
// The keypad direction of an adjacent grid, 0 for any other.
int coords_to_dir(int y, int x);

// ---- Chests ----

// The o_list index of the first chest on the grid, 0 for none.
s16b chest_check(int y, int x);
void chest_trap(int y, int x, int o_idx);
void chest_death(int y, int x, s16b o_idx);
bool do_cmd_open_chest(int y, int x, s16b o_idx);
bool do_cmd_disarm_chest(int y, int x, s16b o_idx);
void do_cmd_disarm_mon_trap(int y, int x);

// ---- Stairs ----

// A gate under the player sends it on: TRUE when the gate acted.
bool between_effect(void);
// The quest gates' destinations, by the gate's special.
struct between_exit {
	s16b corner_y, corner_x; // not read by the gates
	s16b wild_x, wild_y;
	s16b px, py;
	byte d_idx;
	s16b level;
};
#define MAX_BETWEEN_EXITS 2
extern between_exit between_exits[MAX_BETWEEN_EXITS];

// ---- Walking ----

void do_cmd_walk_jump(int pickup);
void do_cmd_run_run(void);
// Moves of a body that cannot walk.
void do_cmd_unwalk(void);
// A body that cannot walk rises (or sinks) one level: TRUE when it went.
bool tport_vertically(bool down);
// The special moves of a body that cannot walk.
void do_cmd_immovable_special(void);

// ---- Altars and fountains ----

// A bash at an altar or a fountain: TRUE when it had no result and may be
// repeated.
bool do_cmd_bash_altar(int y, int x);
bool do_cmd_bash_fountain(int y, int x);
