// One check of the monster list against the level, for tests that make,
// move or delete monsters: every live monster stands inside the level on a
// grid that names it, its carried objects name it as holder, no slot past
// m_max is used, m_cnt counts the live ones, every grid names a live
// monster standing there, and (when asked) each race's cur_num is the
// number alive. The text lists what is wrong; empty when all agree.
#pragma once

#include <map>
#include <string>

#include "data/init2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"

inline std::string monster_list_faults(bool race_counts)
{
	std::string bad;
	std::map<int, int> alive;
	int live = 0;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (!m->r_idx) continue;
		live++;
		alive[m->r_idx]++;
		std::string who = "monster " + std::to_string(i);
		if (!in_bounds_inner(m->fy, m->fx)) bad += who + " outside the level\n";
		else if (cave[m->fy][m->fx].m_idx != i) bad += who + " off its grid\n";
		if (m->fy == py && m->fx == px) bad += who + " on the player\n";
		for (int o = m->hold_o_idx, n = 0; o; o = o_list[o].next_o_idx, n++) {
			if (o >= o_max || n > max_o_idx || o_list[o].held_m_idx != i) {
				bad += who + " carries a stray object\n";
				break;
			}
		}
	}
	for (int i = m_max; i < max_m_idx; i++)
		if (m_list[i].r_idx) bad += "monster " + std::to_string(i) + " beyond m_max\n";
	if (live != m_cnt) bad += "m_cnt " + std::to_string(m_cnt) + " for " + std::to_string(live) + " live\n";
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) {
			int i = cave[y][x].m_idx;
			if (i && (i < 0 || i >= m_max || !m_list[i].r_idx || m_list[i].fy != y || m_list[i].fx != x))
				bad += "grid " + std::to_string(y) + "," + std::to_string(x) + " names a stray monster\n";
		}
	if (race_counts)
		for (auto [r, n] : alive)
			if (r_info[r].cur_num != n) bad += "race " + std::to_string(r) + " counted wrong\n";
	return bad;
}
