// Derived state, the status area, the sub-window refreshers and the deferred
// work that drains the four request words of the player record.
#pragma once

#include "core/h-basic.h"

// Deferred work.
void notice_stuff(void);
void update_stuff(void);
void redraw_stuff(void);
void window_stuff(void);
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

// The status area of the main window.
// Stat labels of the status column: normal, and while the stat is drained.
extern cptr const J_stat_names[6];
extern cptr const J_stat_names_reduced[6];
// A stat value as shown: "    18", " 18/07", "18/100", "18/***" (buffer of 32).
void cnv_stat(int val, char *out_val);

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

// Draws the character sheet in the given mode on the current term.
void display_player(int mode);
