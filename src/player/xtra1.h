// Derived state, the status area, the sub-window refreshers and the deferred
// work that drains the four request words of the player record.
#pragma once

#include "core/h-basic.h"
#include "core/util-deps.h" // window_stuff, request_message_window

// Deferred work.
void notice_stuff(void);
void update_stuff(void);
void redraw_stuff(void);
void handle_stuff(void);

// Derived state.
void calc_body(void);
void calc_bonuses(void);
void calc_powers(void);
void calc_torch(void);
void calc_hitpoints(void);
void calc_sanity(void);
void calc_mana(void);
void calc_spells(void);
// While set, the next power recomputation gains and loses powers quietly
// (a game just begun or loaded); that recomputation clears it.
extern bool calc_powers_silent;
// The weight the character carries without slowing, in tenths of a pound.
s32b weight_limit(void);

// Pieces of the bonus computation that the body, the deities and the
// corruptions share. Every addition saturates at the field's limits.
void bonus_add(s16b *field, long amount);
// To-hit, to-damage and armour bonus: the real and the displayed value.
void bonus_hit(long amount);
void bonus_dam(long amount);
void bonus_armour(long amount);
// A stat bonus (A_STR..A_CHR).
void bonus_stat(int stat, long amount);
// The flag words of race, race modifier and class together (PR1_, PR2_).
u32b race_class_flags1(void);
u32b race_class_flags2(void);
// A stat value raised or lowered by amount bonus points (18 and above move
// by ten a point: 18/10, 18/20, ...).
s16b modify_stat_value(int value, int amount);
// The class's blow rules: most blows, least weight counted, strength factor.
void analyze_blow(int *num, int *wgt, int *mul);
// Body-part entries from the first while they are weapon slots.
int weapon_hands(void);
// Every weapon hand holds the weapon kind the class chose (TRUE for other
// classes).
bool is_weaponmaster_weapon(void);
// A martial artist with empty hands; a martial artist in too heavy armour.
bool monk_empty_hands(void);
bool monk_heavy_armor(void);
// A whip fighter holding something that is not a whip.
bool beastmaster_whip(void);
// The weight of the body armour, cloak, shield, helm, gloves and boots worn.
s32b armour_weight(void);

// The body: which slots exist (PU_BODY), and the abilities of a possessed
// body, of the monster carried in INVEN_CARRY and of the current shape
// (which returns its extra blows).
void calc_body_bonus(void);
void calc_wield_monster(void);
byte calc_mimic(void);
// The abilities the character sheet lists for a shape or for the possessed
// body, ORed into f (flags1..flags5, esp).
void mimic_flags(int form, u32b f[6]);
// The number of mimic forms (form 0 is none).
extern const int max_mimic_forms;
void body_flags(u32b f[6]);

// The status area of the main window.
// Stat labels of the status column: normal, and while the stat is drained.
extern cptr const J_stat_names[6];
extern cptr const J_stat_names_reduced[6];
// A stat value as shown: "    18", " 18/07", "18/100", "18/***" (buffer of 32).
void cnv_stat(int val, char *out_val);
// The colour of a pool: full, above the warning level, or below it.
byte pool_colour(s32b cur, s32b max, byte full, byte fair, byte low);

void prt_frame_basic(void);
void prt_frame_extra(void);
void prt_field(cptr info, int row, int col);
void prt_misc(void); // race and class names
void prt_title(void);
void prt_level(void);
void prt_exp(void);
void prt_stat(int stat);
void prt_ac(void);
void prt_hp(void);
void prt_sp(void);
void prt_tp(void);
void prt_mh(void);
void prt_gold(void);
void prt_depth(void);
void health_redraw(void);
void prt_cut(void);
void prt_stun(void);
void prt_hunger(void);
void prt_blind(void);
void prt_confused(void);
void prt_afraid(void);
void prt_poisoned(void);
void prt_state(void);
void prt_speed(void);
void prt_study(void);
void prt_sane(void);

// Sub-window refreshers.
void fix_inven(void);
void fix_equip(void);
void fix_spell(void);
void fix_player(void);
void fix_m_list(void);
void fix_message(void);
void fix_irc_message(void);
void fix_overhead(void);
void fix_monster(void);
void fix_object(void);

// Adds one source's abilities to the derived state of the character.
void apply_flags(u32b f1, u32b f2, u32b f3, u32b f4, u32b f5, u32b esp, s16b pval, s16b tval, s16b to_h, s16b to_d, s16b to_a);

// The character sheet: modes 0 and 1 identity, stats and combat with the
// skills (0) or the history (1), 2-6 the flag grids, 7 the corruptions.
void display_player(int mode);
// The cells the character sheet leaves for the name before the age's label.
constexpr int NAME_FIELD_COLS = 20;
// The name in its field of the sheet (row 2, column 9), cut on a character
// boundary before the age's label.
void show_player_name(void);
// The character's own abilities in the object-flag layout.
void player_flags(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp);
// A rating of value / divisor, its colour in likert_color.
cptr likert(int x, int y);
extern byte likert_color;
// The flag labels of the sheet's grids, by page x 32 + bit (none: no row).
extern cptr const object_flag_names[160];
