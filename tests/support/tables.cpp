/*
 * Identifies the loaded data tables by address and size, and releases them again.
 * table_fingerprint records pointers and row counts, so a suite can compare an earlier result with
 * a new one. forget_tables frees the tables and zeroes the same limits the fingerprint reads, both
 * going through every_limit.
 */
#include "support/tables.h"

#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/z-virt.h"
#include "magic/tables.h"
#include "player/player.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "town/quest.h"

// forget_tables frees what is listed here, while table_fingerprint has a pointer list of its own,
// so a new table has to be entered in both.
static const info_table *const every_table[] = { &f_info_table, &k_info_table, &a_info_table, &set_info_table,
	&e_info_table, &ra_info_table, &p_info_table, &r_info_table, &re_info_table, &d_info_table, &ba_info_table,
	&ow_info_table, &st_info_table, &wf_info_table, &t_info_table, &v_info_table };

static u16b *const every_limit[] = { &max_towns, &max_real_towns, &max_r_idx, &max_re_idx, &max_k_idx, &max_v_idx,
	&max_f_idx, &max_a_idx, &max_e_idx, &max_ra_idx, &max_o_idx, &max_m_idx, &max_rp_idx, &max_rmp_idx, &max_c_idx,
	&max_mc_idx, &max_t_idx, &max_wf_idx, &max_ba_idx, &max_st_idx, &max_set_idx, &max_ow_idx, &max_wild_x,
	&max_wild_y, &max_d_idx };

// Values are compared by position, so the order must stay fixed. Contents are not looked at: a
// record edited in place leaves the fingerprint equal.
std::vector<uintptr_t> table_fingerprint(void)
{
	const void *where[] = { f_info, k_info, a_info, set_info, e_info, ra_info, race_info, race_mod_info, class_info,
		meta_class_info, r_info, re_info, d_info, st_info, ba_info, ow_info, wf_info, t_info, v_info, o_list, m_list,
		km_list, town, wild_map, quest, max_dlv };
	std::vector<uintptr_t> print;
	for (const void *p : where) print.push_back((uintptr_t)p);
	for (u16b *n : every_limit) print.push_back(*n);
	print.push_back((uintptr_t)max_q_idx);
	print.push_back((uintptr_t)powers_type);
	print.push_back((uintptr_t)power_max);
	print.push_back((uintptr_t)alloc_kind_table);
	print.push_back((uintptr_t)alloc_kind_size);
	print.push_back((uintptr_t)alloc_race_table);
	print.push_back((uintptr_t)alloc_race_size);
	return print;
}

void forget_tables(void)
{
	for (const info_table *t : every_table) info_free_table(t);
	for (u16b *n : every_limit) *n = 0;
	// No power table, and so no powers to have.
	if (powers_type) rnfree(powers_type, sizeof(power_type) * (size_t)MAX(power_max, 1));
	if (p_ptr->powers) rnfree(p_ptr->powers, (size_t)MAX(power_max, 1));
	powers_type = nullptr;
	p_ptr->powers = nullptr;
	// Zeroed only after both rnfree calls, which work out their sizes from power_max.
	power_max = 0;
	// The draws by level find nothing to draw from.
	alloc_kind_size = alloc_race_size = 0;
	alloc_kind_table_valid = FALSE;
}
