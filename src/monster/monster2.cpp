// The monster list of the level: handing out slots, deleting monsters with
// everything that points at them, compaction and the wipe at a level's end.
#include "monster/monster2.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"

monster_type *m_list;
s16b m_max = 1;
s16b m_cnt;
monster_type *km_list;

s16b hack_m_idx;
s16b hack_m_idx_ii;
s16b num_repro;
s32b total_friends, total_friend_levels;
s16b doppleganger;
bool shimmer_monsters;
bool repair_monsters;
bool hack_message_pain_may_silent;


s16b m_pop(void)
{
	if (m_max < max_m_idx) {
		s16b i = m_max;
		m_max++;
		m_cnt++;
		return i;
	}
	for (s16b i = 1; i < m_max; i++) {
		if (m_list[i].r_idx) continue;
		m_cnt++;
		return i;
	}
	if (character_dungeon) msg_print("モンスターが多すぎる！");
	return 0;
}

// Everything the monster carries goes with it; an artifact nobody has
// identified yet may be found again when the character preserves them.
static void delete_carried(monster_type *m_ptr)
{
	for (int guard = 0; m_ptr->hold_o_idx > 0 && m_ptr->hold_o_idx < o_max && guard < max_o_idx; guard++) {
		int this_o_idx = m_ptr->hold_o_idx;
		object_type *o_ptr = &o_list[this_o_idx];
		if (p_ptr->preserve && artifact_p(o_ptr) && !object_known_p(o_ptr)) release_artifact(o_ptr);
		// Deleting unlinks it from the head of the chain.
		delete_object_idx(this_o_idx);
		if (m_ptr->hold_o_idx == this_o_idx) m_ptr->hold_o_idx = o_ptr->next_o_idx;
	}
	m_ptr->hold_o_idx = 0;
}

void delete_monster_idx(int i)
{
	if (i <= 0 || i >= m_max) return;
	monster_type *m_ptr = &m_list[i];
	if (!m_ptr->r_idx) return;
	monster_race *r_ptr = &r_info[m_ptr->r_idx];
	int y = m_ptr->fy, x = m_ptr->fx;

	if (r_ptr->cur_num) r_ptr->cur_num--;
	r_ptr->on_saved = FALSE;
	if ((r_ptr->flags4 & RF4_MULTIPLY) && num_repro > 0) num_repro--;

	if (target_who == i) target_who = 0;
	if (health_who == i) health_track(0);
	if (doppleganger == i) doppleganger = 0;
	for (int j = 1; j < m_max; j++)
		if (m_list[j].r_idx && m_list[j].target == i) m_list[j].target = -1;

	if (in_bounds_full(y, x) && cave[y][x].m_idx == i) cave[y][x].m_idx = 0;

	delete_carried(m_ptr);

	*m_ptr = monster_type{};
	m_cnt--;

	// Only on a level in play: the generator may remove monsters too.
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM && m_cnt <= 0 && character_dungeon) {
		msg_print("死の運命に打ち勝った！");
		dungeon_type = 0;
		dun_level = 0;
		p_ptr->leaving = TRUE;
	}

	p_ptr->window |= PW_M_LIST;
	if (in_bounds_full(y, x)) lite_spot(y, x);
}

void delete_monster(int y, int x)
{
	if (y < 1 || y > cur_hgt - 2 || x < 1 || x > cur_wid - 2) return;
	if (cave[y][x].m_idx > 0) delete_monster_idx(cave[y][x].m_idx);
}

void compact_monsters_aux(int i1, int i2)
{
	if (i1 == i2) return;
	monster_type *m_ptr = &m_list[i1];

	if (in_bounds_full(m_ptr->fy, m_ptr->fx) && cave[m_ptr->fy][m_ptr->fx].m_idx == i1)
		cave[m_ptr->fy][m_ptr->fx].m_idx = (s16b)i2;
	for (int guard = 0, o = m_ptr->hold_o_idx; o > 0 && o < o_max && guard < max_o_idx; guard++) {
		o_list[o].held_m_idx = (s16b)i2;
		o = o_list[o].next_o_idx;
	}
	if (doppleganger == i1) doppleganger = (s16b)i2;
	if (target_who == i1) target_who = (s16b)i2;
	if (health_who == i1) health_track(i2);
	for (int j = 1; j < m_max; j++)
		if (m_list[j].r_idx && m_list[j].target == i1) m_list[j].target = (s16b)i2;

	m_list[i2] = *m_ptr;
	*m_ptr = monster_type{};
}

// Enough passes for quest monsters to become eligible; the list is then
// surely empty or nothing more can go.
#define COMPACT_PASSES_MAX 2000

void compact_monsters(int size)
{
	if (size) msg_print("モンスター情報を圧縮しています...");

	int num = 0;
	for (int n = 1; num < size && m_cnt > 0 && n <= COMPACT_PASSES_MAX; n++) {
		int d = 5 * (20 - n);
		for (int i = 1; i < m_max && num < size; i++) {
			monster_type *m_ptr = &m_list[i];
			if (!m_ptr->r_idx) continue;
			if (m_ptr->level > 5 * n) continue;
			if (d > 0 && m_ptr->cdis < d) continue;

			int chance = 90;
			if ((m_ptr->mflag & MFLAG_QUEST) && n < 1000) chance = 100;
			if (r_info[m_ptr->r_idx].flags1 & RF1_UNIQUE) chance = 99;
			if (rand_int(100) < chance) continue;

			delete_monster_idx(i);
			num++;
		}
	}

	// Downward, so the top slot is in use whenever a lower hole is filled.
	for (int i = m_max - 1; i >= 1; i--) {
		if (m_list[i].r_idx) continue;
		compact_monsters_aux(m_max - 1, i);
		m_max--;
	}
}

s16b race_max_num(const monster_race *r)
{
	return (r->flags3 & RF3_UNIQUE_4) ? 4 : (r->flags1 & RF1_UNIQUE) ? 1 : 100;
}

void reset_race_numbers(void)
{
	for (int i = 1; r_info && i < max_r_idx; i++) {
		monster_race *r = &r_info[i];
		r->cur_num = 0;
		r->on_saved = FALSE;
		r->max_num = race_max_num(r);
	}
}

void wipe_m_list(void)
{
	for (int i = m_max - 1; i >= 1; i--) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		if (r_info && m_ptr->r_idx < max_r_idx && r_info[m_ptr->r_idx].cur_num) r_info[m_ptr->r_idx].cur_num--;
		if (in_bounds_full(m_ptr->fy, m_ptr->fx) && cave[m_ptr->fy] && cave[m_ptr->fy][m_ptr->fx].m_idx == i)
			cave[m_ptr->fy][m_ptr->fx].m_idx = 0;
		*m_ptr = monster_type{};
	}
	m_max = 1;
	m_cnt = 0;
	num_repro = 0;
	target_who = 0;
	health_track(0);
}
