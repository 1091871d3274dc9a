// Sizes of every data table, list and map, from misc.txt, and the built-in
// tables that scripts may grow.
#pragma once

#include "core/h-basic.h"

// Each limit counts its table's record 0 too; 0 until misc.txt sets it.
extern u16b max_towns;
extern u16b max_real_towns;
extern u16b max_r_idx;
extern u16b max_re_idx;
extern u16b max_k_idx;
extern u16b max_v_idx;
extern u16b max_f_idx;
extern u16b max_a_idx;
extern u16b max_e_idx;
extern u16b max_ra_idx;
extern u16b max_o_idx;
extern u16b max_m_idx;
extern u16b max_rp_idx;
extern u16b max_rmp_idx;
extern u16b max_c_idx;
extern u16b max_mc_idx;
extern s32b max_bg_idx;
extern u16b max_t_idx;
extern u16b max_wf_idx;
extern u16b max_ba_idx;
extern u16b max_st_idx;
extern u16b max_set_idx;
extern u16b max_ow_idx;
extern u16b max_wild_x;
extern u16b max_wild_y;
extern u16b max_d_idx;

// Installs the built-in power and quest tables, then reads misc.txt.
errr init_misc(void);

// Applies one limit line: the text after "M:" ("K:500", "P:C:30", "K/500").
// 0, or 1 when it holds fewer than two fields.
errr process_limit_line(char *buf);

// Reads the M: lines of a limits file: 0, or the first line's error (reading
// stops there). A file that does not open is reported and changes nothing.
errr process_limits_file(cptr name);

// Grow the power table (and the player's power flags) or the quest table to
// num entries, keeping those in place; the new entries are the caller's.
void reinit_powers_type(s16b num);
void reinit_quests(s16b num);
