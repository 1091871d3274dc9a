// Stand-ins for the monster list until the monster subsystem is built:
// m_list and its counters, race_info_idx, update_mon, update_monsters,
// monster_level, place_monster, place_monster_aux; the race filters,
// get_mon_num_prep, get_mon_num, set_mon_num_hook, alloc_monster,
// place_monster_one, wipe_m_list, delete_monster, is_friend, doppleganger,
// num_repro, m_pop, compact_monsters.
#include "monster/monster2.h"

#include "core/z-form.h"
#include "data/init2.h"
#include "map/cave.h"
#include "object/object2.h"

#include <cstring>

monster_type *m_list; // stand-in
s16b m_max = 1, m_cnt; // stand-in
monster_type *km_list; // stand-in
s16b num_repro; // stand-in

// stand-in: the next unused slot, else the first free one
s16b m_pop(void)
{
	if (m_max < max_m_idx) {
		m_cnt++;
		return m_max++;
	}
	for (s16b i = 1; i < m_max; i++) {
		if (m_list[i].r_idx) continue;
		m_cnt++;
		return i;
	}
	return 0;
}

// stand-in: deletes nothing; moves the top monster into each hole
void compact_monsters(int)
{
	for (int i = m_max - 1; i >= 1; i--) {
		if (m_list[i].r_idx) continue;
		int top = m_max - 1;
		if (top != i) {
			monster_type *m_ptr = &m_list[top];
			if (cave[m_ptr->fy] && cave[m_ptr->fy][m_ptr->fx].m_idx == top) cave[m_ptr->fy][m_ptr->fx].m_idx = (s16b)i;
			for (int o = m_ptr->hold_o_idx, n = 0; o > 0 && o < o_max && n < max_o_idx; o = o_list[o].next_o_idx, n++)
				o_list[o].held_m_idx = (s16b)i;
			m_list[i] = *m_ptr;
		}
		m_list[top] = monster_type{};
		m_max--;
	}
}

// stand-in: egos are not applied yet
const monster_race *race_info_idx(int r_idx, int)
{
	return &r_info[r_idx];
}

void update_mon(int, bool) {} // stand-in
void update_monsters(bool) {} // stand-in

s16b monster_level; // stand-in

// stand-in: no monster is placed until the monster subsystem exists
bool place_monster(int, int, bool, bool)
{
	return FALSE;
}

// stand-in: no monster is placed until the monster subsystem exists
bool place_monster_aux(int, int, int, bool, bool, int)
{
	return FALSE;
}

bool (*get_mon_num_hook)(int r_idx); // stand-in
bool (*get_mon_num2_hook)(int r_idx); // stand-in
void get_mon_num_prep(void) {} // stand-in
s16b get_mon_num(int) { return 0; } // stand-in: no race is drawn
void set_mon_num_hook(void) {} // stand-in
bool alloc_monster(int, bool) { return FALSE; } // stand-in: places nothing
s16b place_monster_one(int, int, int, int, bool, int) { return 0; } // stand-in: places nothing
// stand-in: empties the list and the grids' links to it
void wipe_m_list(void)
{
	for (int i = m_max - 1; i >= 1; i--) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		if (m_ptr->r_idx < max_r_idx && r_info[m_ptr->r_idx].cur_num) r_info[m_ptr->r_idx].cur_num--;
		if (m_ptr->fy < MAX_HGT && cave[m_ptr->fy] && m_ptr->fx < MAX_WID) cave[m_ptr->fy][m_ptr->fx].m_idx = 0;
	}
	if (m_list) std::memset((void *)m_list, 0, sizeof(monster_type) * max_m_idx);
	m_max = 1;
	m_cnt = 0;
	num_repro = 0;
}
void delete_monster(int, int) {} // stand-in

// stand-in: the race's Japanese name, without egos
void monster_race_desc(char *buf, int r_idx, int)
{
	buf[0] = '\0';
	if (r_info && r_idx > 0 && r_idx < max_r_idx) strnfmt(buf, 80, "%s", r_name + r_info[r_idx].jname);
}

void display_roff(int, int) {} // stand-in

// stand-in: the sides of the status scale
s32b is_friend(const monster_type *m_ptr)
{
	if (m_ptr->status >= MSTATUS_NEUTRAL_P) return 1;
	if (m_ptr->status <= MSTATUS_NEUTRAL_M) return -1;
	return 0;
}

s16b doppleganger; // stand-in
