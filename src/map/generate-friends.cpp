// Companions follow the player from level to level: the monster list is
// copied aside before a level is left, and the companions of that copy are
// put down next to the player on the next full-size level.
#include "map/generate.h"

#include "data/limits.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"

#include <cstring>

void save_all_friends(void)
{
	// The overland map holds no companions: the copy from the last level
	// waits for the next local one.
	if (p_ptr->old_wild_mode || !m_list || !km_list) return;
	std::memcpy((void *)km_list, (const void *)m_list, sizeof(monster_type) * max_m_idx);
}

void replace_all_friends(void)
{
	if (p_ptr->wild_mode || !m_list || !km_list) return;

	for (int i = 0; i < max_m_idx; i++) {
		const monster_type *k_ptr = &km_list[i];
		if (!k_ptr->r_idx || k_ptr->status != MSTATUS_COMPANION) continue;

		int y = py, x = px;
		get_pos_player(5, &y, &x);
		if ((y == py && x == px) || !in_bounds_inner(y, x) || cave[y][x].m_idx) continue;

		int m_idx = m_pop();
		if (!m_idx) continue;
		cave[y][x].m_idx = (s16b)m_idx;
		monster_type *m_ptr = &m_list[m_idx];
		*m_ptr = *k_ptr;
		m_ptr->fy = (byte)y;
		m_ptr->fx = (byte)x;
		m_ptr->hold_o_idx = 0;
	}
}
