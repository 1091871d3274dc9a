// The shared effect routines: elemental harm and the pack, stat loss and
// gain, teleportation and recall, effects on the player and the pack,
// destruction, earthquakes and room light, and the aimed and area wrappers
// that fire projections for the player.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

struct object_type;
struct monster_type;

// ---- Harm to the player and the pack ----

// Set while the carried monster's own blows hurt the player, so that it
// does not shield the player from itself.
extern bool carried_monster_hit;

void acid_dam(int dam, cptr kb_str);
void elec_dam(int dam, cptr kb_str);
void fire_dam(int dam, cptr kb_str);
void cold_dam(int dam, cptr kb_str);

// Whether the element can destroy objects of this class.
bool hates_acid(const object_type *o_ptr);
bool hates_elec(const object_type *o_ptr);
bool hates_fire(const object_type *o_ptr);
bool hates_cold(const object_type *o_ptr);
// The same, FALSE when the object's flags make it immune: the filters of
// inven_damage.
bool set_acid_destroy(object_type *o_ptr);
bool set_elec_destroy(object_type *o_ptr);
bool set_fire_destroy(object_type *o_ptr);
bool set_cold_destroy(object_type *o_ptr);

// An object no effect destroys or weakens: a random artifact item, an
// artifact, a named random artifact or a permanently cursed kind.
bool object_protected(const object_type *o_ptr);
// Destroys each carried unit the filter accepts perc times in 100; the
// number of units destroyed.
int inven_damage(bool (*typ)(object_type *o_ptr), int perc);
// Damages one random piece of worn armour; TRUE when a piece was found.
bool minus_ac(void);

// Stats (A_STR..A_CHR). mode 1 loses for a while, 2 the current value,
// 3 the maximum too. Each returns whether anything changed.
bool inc_stat(int stat);
bool dec_stat(int stat, int amount, int mode);
bool res_stat(int stat);
// Weakens a worn item (slot 0 picks one); TRUE when an item was considered.
bool apply_disenchant(int mode);
// Swaps two stats.
void corrupt_player(void);
// Scrambles the player's place, level or stats; m_ptr is the caster.
void apply_nexus(monster_type *m_ptr);

// ---- Teleportation and recall ----

// While set, teleport_player ignores continuum, anti-teleportation and the
// level's ban.
extern bool teleport_player_bypass;

// Saves the game before the player leaves the level, when the option
// autosave_l asks for it.
void autosave_level_change(void);
// After the player moved from (oy, ox): both grids redrawn, the panel kept
// on the player, view, light, distances and flow recomputed.
void player_moved_from(int oy, int ox);

// The distance a teleport of dis goes: 200 at most.
int teleport_distance(int dis);
void teleport_player(int dis);
void teleport_player_directed(int dis, int dir);
void teleport_player_to(int ny, int nx);
// A free floor grid about dis from the player; the out values are left as
// they were when none is found.
void get_pos_player(int dis, int *ny, int *nx);
void teleport_away(int m_idx, int dis);
void teleport_to_player(int m_idx);
void teleport_monster_to(int m_idx, int ny, int nx);
void teleport_player_level(void);
void recall_player(void);
// Starts a recall that comes after base + 1d(die) turns, or calls off the
// one pending.
void toggle_recall(int base, int die);

// ---- Effects on the player and the pack ----

// The words of the stat messages, by stat.
extern cptr const desc_stat_pos[6];
extern cptr const desc_stat_neg[6];

bool hp_player(int num);
bool heal_insanity(int num);
// Lowers a stat unless sustained (TRUE when noticed); mode as dec_stat.
bool do_dec_stat(int stat, int mode);
bool do_res_stat(int stat);
bool do_inc_stat(int stat);
void identify_pack(void);
int remove_curse(void);
int remove_all_curse(void);
int remove_curse_aux(int all);
bool restore_level(void);
bool alchemy(void);
bool lose_all_info(void);
void grow_trees(int rad);
void warding_glyph(void);
void explosive_rune(void);
void stair_creation(void);
void bless_weapon(void);
bool passwall(int dir, bool safe);
void alter_reality(void);
bool reset_recall(void);

// ---- Destruction, earthquakes and room light ----

void wipe(int y1, int x1, int r);
void destroy_area(int y1, int x1, int r, bool full);
void earthquake(int cy, int cx, int r);
void cave_temp_room_aux(int y, int x);
void cave_temp_room_lite(void);
void cave_temp_room_unlite(void);
void lite_room(int y1, int x1);
void unlite_room(int y1, int x1);
bool lite_area(int dam, int rad);
bool unlite_area(int dam, int rad);

// ---- Aimed and area wrappers (the player is the source) ----

bool project_hook(int typ, int dir, int dam, int flg);
bool fire_bolt(int typ, int dir, int dam);
bool fire_beam(int typ, int dir, int dam);
bool fire_druid_bolt(int typ, int dir, int dam);
bool fire_druid_beam(int typ, int dir, int dam);
bool fire_bolt_or_beam(int prob, int typ, int dir, int dam);
bool lite_line(int dir);
bool drain_life(int dir, int dam);
bool wall_to_mud(int dir);
bool wizard_lock(int dir);
bool destroy_door(int dir);
bool disarm_trap(int dir);
bool heal_monster(int dir);
bool speed_monster(int dir);
bool slow_monster(int dir);
bool sleep_monster(int dir);
bool stasis_monster(int dir);
bool poly_monster(int dir);
bool clone_monster(int dir);
bool confuse_monster(int dir, int power);
bool stun_monster(int dir, int power);
bool fear_monster(int dir, int power);
bool death_ray(int dir, int power);
bool charm_monster(int dir, int power);
bool star_charm_monster(int dir, int power);
bool control_one_undead(int dir, int power);
bool charm_animal(int dir, int power);
bool teleport_monster(int dir);

bool fire_ball(int typ, int dir, int dam, int rad);
bool fire_druid_ball(int typ, int dir, int dam, int rad);
bool fire_ball_beam(int typ, int dir, int dam, int rad);
bool fire_godly_wrath(int y, int x, int typ, int rad, int dam);
bool fire_explosion(int y, int x, int typ, int rad, int dam);
bool door_creation(void);
bool trap_creation(void);
bool glyph_creation(void);
bool wall_stone(void);
bool destroy_doors_touch(void);
bool sleep_monsters_touch(void);

void teleport_swap(int dir);
void swap_position(int lty, int ltx);

// ---- Effects on every monster in view, genocide and probing ----

// Projects the kind with the damage on every monster on a grid in view;
// TRUE when any of them showed something.
bool project_hack(int typ, int dam);
// project_hack with the player's level as the power.
bool speed_monsters(void);
bool slow_monsters(void);
bool conf_monsters(void);
bool sleep_monsters(void);
bool scare_monsters(void);
bool turn_undead(void);
bool deathray_monsters(void);
// project_hack with the given distance or damage.
bool banish_evil(int dist);
bool banish_monsters(int dist);
bool dispel_undead(int dam);
bool dispel_evil(int dam);
bool dispel_good(int dam);
bool dispel_monsters(int dam);
bool dispel_living(int dam);
bool dispel_demons(int dam);
bool confuse_monsters(int dam);
bool charm_monsters(int dam);
bool charm_animals(int dam);
bool charm_demons(int dam);
bool stun_monsters(int dam);
bool stasis_monsters(int dam);
bool mindblast_monsters(int dam);
bool turn_evil(int dam);
bool turn_monsters(int dam);
// n + 1dn explosions of radius 2 on grids in view near the player.
void project_meteor(int n, int typ, int dam, u32b flg);
// Wakes the monsters near the player and hastes and may turn those in view;
// who (the monster that caused it) is left alone, 0 or below skips nobody.
void aggravate_monsters(int who);
// Asks for a symbol and strikes every monster of it that is no unique or
// quest monster with the kind; TRUE when any was struck.
bool invoke(int dam, int typ);
// Asks for a symbol and removes its monsters; player_cast makes the player
// pay hit points for each.
bool genocide(bool player_cast);
// Removes the monsters of the symbol (no level tests here).
bool genocide_aux(bool player_cast, char typ);
// Removes every monster within 20 grids.
bool mass_genocide(bool player_cast);
// Reports one monster and teaches its lore.
void do_probe(int m_idx);
// Probes every visible monster in view; TRUE when any.
bool probing(void);

// ---- Detection on the map panel (TRUE when something was found) ----

// While set, the two object detections find objects without a word.
extern bool hack_no_detect_message;
bool detect_traps(void);
bool detect_doors(void);
bool detect_stairs(void);
bool detect_treasure(void);
bool detect_objects_gold(void);
bool detect_objects_normal(void);
bool detect_objects_magic(void);
bool detect_monsters_normal(void);
bool detect_monsters_invis(void);
bool detect_monsters_evil(void);
bool detect_monsters_nonliving(void);
// Monsters whose symbol is one of chars.
bool detect_monsters_string(cptr chars);
// Monsters whose race has the third-word flag.
bool detect_monsters_xxx(u32b match_flag);
bool detect_monsters_good(void);
bool detect_all(void);

// ---- Identifying, enchanting and recharging ----

// The bonuses enchant raises.
#define ENCH_TOHIT 0x01
#define ENCH_TODAM 0x02
#define ENCH_TOAC 0x04
#define ENCH_PVAL 0x08

// The item testers of these prompts (and of blessing, artifact creation
// and the stores).
bool item_tester_hook_weapon(object_type *o_ptr);
bool item_tester_hook_armour(object_type *o_ptr);
bool item_tester_hook_weapon_armour(object_type *o_ptr);
bool item_tester_hook_artifactable(object_type *o_ptr);
bool item_tester_hook_unknown(object_type *o_ptr);
bool item_tester_hook_no_mental(object_type *o_ptr);
bool item_tester_hook_recharge(object_type *o_ptr);
// n tries to raise the bonuses eflag selects; TRUE when any rose.
bool enchant(object_type *o_ptr, int n, int eflag);
// These ask for an object: FALSE when none was chosen, else TRUE.
bool enchant_spell(int num_hit, int num_dam, int num_ac, int num_pval);
bool ident_spell(void);
bool identify_fully(void);
// Recharges with power num.
bool recharge(int num);

// ---- Artifact curses and random resistances ----

// Curses a freshly made random artifact.
void curse_artifact(object_type *o_ptr);
// One resistance into the object's own flags, chosen by specific (5..38).
void random_resistance(object_type *o_ptr, bool is_scroll, int specific);

// ---- Curses and special summons ----

// One wild blast of a random kind.
void call_chaos(void);
// A run of the ancient curse's effects.
void activate_ty_curse(void);
// A run of the dark lord's curse's effects.
void activate_vael_curse(void);
// Lifts the dark lord's curse from the equipment.
void remove_vael_curse(void);
// Several summons of dangerous kinds around the player.
void activate_hi_summon(void);
// Greater demons, or dragon riders, around the player.
void summon_cyber(void);
void summon_dragon_riders(void);
// Stone to mud in one or all directions, or a small earthquake.
void wall_breaker(void);

// ---- Stand-ins until their own routines are built ----

// Tells the player what they know of themselves, on the screen or into an
// open file.
void self_knowledge(FILE *fff = nullptr);
// The rough durations of the active timed effects, by report_magics_aux.
extern cptr const report_magic_durations[8];
// 0 for a duration up to 5, 1 up to 10, 2 up to 20, 3 up to 50, 4 up to
// 100, 5 up to 200, 6 above.
int report_magics_aux(int dur);
// Shows the timed effects now active with their rough durations.
void report_magics(void);
