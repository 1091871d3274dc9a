// Stand-ins for the monster list until the monster subsystem is built:
// m_list and its counters, race_info_idx, update_mon, update_monsters,
// monster_level, place_monster, place_monster_aux; the race filters,
// get_mon_num_prep, get_mon_num, set_mon_num_hook, alloc_monster,
// place_monster_one, wipe_m_list, delete_monster, is_friend, doppleganger,
// m_pop, player_place, monster_check_experience.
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
s16b doppleganger; // stand-in
