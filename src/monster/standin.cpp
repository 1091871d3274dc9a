// Stand-ins for the monster list until the monster subsystem is built:
// m_list and its counters, race_info_idx, update_mon, update_monsters,
// monster_level, place_monster, place_monster_aux; the race filters,
// get_mon_num_prep, get_mon_num, set_mon_num_hook, alloc_monster,
// place_monster_one, wipe_m_list, delete_monster, is_friend, doppleganger,
// m_pop, player_place, monster_check_experience; and what the effects call:
// delete_monster_idx, monster_desc, mon_take_hit, mon_take_hit_mon,
// message_pain, change_side, can_create_companion, multiply_monster,
// monster_swap.
#include "monster/monster2.h"

#include "core/z-form.h"
#include "data/init2.h"
#include "map/cave.h"

monster_type *m_list; // stand-in
s16b m_max = 1, m_cnt; // stand-in
monster_type *km_list; // stand-in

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
void wipe_m_list(void) {} // stand-in
// stand-in: frees the monster standing on the grid
void delete_monster(int y, int x)
{
	if (in_bounds_inner(y, x) && cave[y][x].m_idx > 0) delete_monster_idx(cave[y][x].m_idx);
}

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

// stand-in: the next never-used slot, then the first empty one
s16b m_pop(void)
{
	if (!m_list) return 0;
	if (m_max < max_m_idx) {
		m_cnt++;
		return m_max++;
	}
	for (int i = 1; i < m_max; i++) {
		if (m_list[i].r_idx) continue;
		m_cnt++;
		return (s16b)i;
	}
	return 0;
}

// stand-in: the player's position changes unless a monster stands there
bool player_place(int y, int x)
{
	if (cave[y][x].m_idx) return FALSE;
	py = (s16b)y;
	px = (s16b)x;
	return TRUE;
}

void monster_check_experience(int, bool) {} // stand-in: monsters do not grow yet
// stand-in: frees the slot and the grid
void delete_monster_idx(int i)
{
	if (i <= 0 || i >= m_max || !m_list[i].r_idx) return;
	monster_type *m_ptr = &m_list[i];
	if (in_bounds_full(m_ptr->fy, m_ptr->fx) && cave[m_ptr->fy][m_ptr->fx].m_idx == i)
		cave[m_ptr->fy][m_ptr->fx].m_idx = 0;
	*m_ptr = monster_type{};
	m_cnt--;
}

// stand-in: the race's name
void monster_desc(char *desc, const monster_type *m_ptr, int)
{
	monster_race_desc(desc, m_ptr->r_idx, m_ptr->ego);
}

// stand-in: applies the damage; below 0 hit points the monster is deleted
bool mon_take_hit(int m_idx, int dam, bool *fear, cptr)
{
	monster_type *m_ptr = &m_list[m_idx];
	if (fear) *fear = FALSE;
	m_ptr->hp = (s16b)MAX(-30000, m_ptr->hp - dam);
	if (m_ptr->hp >= 0) return FALSE;
	delete_monster_idx(m_idx);
	return TRUE;
}

// stand-in: as mon_take_hit
bool mon_take_hit_mon(int, int m_idx, int dam, bool *fear, cptr note)
{
	return mon_take_hit(m_idx, dam, fear, note);
}

void message_pain(int, int) {} // stand-in: says nothing

// stand-in: the side changes of the side scale
bool change_side(monster_type *m_ptr)
{
	switch (m_ptr->status) {
	case MSTATUS_NEUTRAL_M: m_ptr->status = MSTATUS_NEUTRAL_P; break;
	case MSTATUS_NEUTRAL_P: m_ptr->status = MSTATUS_NEUTRAL_M; break;
	case MSTATUS_FRIEND:
	case MSTATUS_PET: m_ptr->status = MSTATUS_ENEMY; break;
	case MSTATUS_COMPANION: return FALSE;
	}
	return TRUE;
}

bool can_create_companion(void) { return FALSE; } // stand-in
bool multiply_monster(int, bool, bool) { return FALSE; } // stand-in: no copy is made

// stand-in: moves monsters between the two grids
void monster_swap(int y1, int x1, int y2, int x2)
{
	s16b m1 = cave[y1][x1].m_idx, m2 = cave[y2][x2].m_idx;
	cave[y1][x1].m_idx = m2;
	cave[y2][x2].m_idx = m1;
	if (m1 > 0) {
		m_list[m1].fy = (byte)y2;
		m_list[m1].fx = (byte)x2;
	}
	if (m2 > 0) {
		m_list[m2].fy = (byte)y1;
		m_list[m2].fx = (byte)x1;
	}
	lite_spot(y1, x1);
	lite_spot(y2, x2);
}
s16b doppleganger; // stand-in
