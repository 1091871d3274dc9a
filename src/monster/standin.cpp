// Stand-ins for the monster list until the monster subsystem is built:
// m_list and its counters, race_info_idx, update_mon, update_monsters,
// monster_level, place_monster, place_monster_aux; the race filters,
// get_mon_num_prep, get_mon_num, set_mon_num_hook, alloc_monster,
// place_monster_one, wipe_m_list, delete_monster, is_friend.
#include "monster/monster2.h"

#include "core/z-form.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/target.h"
#include "data/init2.h"

monster_type *m_list; // stand-in
s16b m_max = 1, m_cnt; // stand-in
monster_type *km_list; // stand-in

// stand-in: egos are not applied yet
const monster_race *race_info_idx(int r_idx, int)
{
	return &r_info[r_idx];
}

// stand-in: the distance to the player, and sight by light and view only
void update_mon(int m_idx, bool)
{
	monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->r_idx) return;
	int d = distance(py, px, m_ptr->fy, m_ptr->fx);
	m_ptr->cdis = (byte)(d > 255 ? 255 : d);
	bool seen = player_can_see_bold(m_ptr->fy, m_ptr->fx);
	if (seen) m_ptr->mflag |= MFLAG_IN_VIEW;
	else m_ptr->mflag &= ~MFLAG_IN_VIEW;
	if (seen != m_ptr->ml) {
		m_ptr->ml = seen;
		lite_spot(m_ptr->fy, m_ptr->fx);
	}
}

// stand-in
void update_monsters(bool full)
{
	for (int i = 1; i < m_max; i++) update_mon(i, full);
}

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
// stand-in: the records and the grids' indices, without side effects
void wipe_m_list(void)
{
	for (int i = m_max - 1; i >= 1; i--) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		if (r_info[m_ptr->r_idx].cur_num) r_info[m_ptr->r_idx].cur_num--;
		if (in_bounds_full(m_ptr->fy, m_ptr->fx)) cave[m_ptr->fy][m_ptr->fx].m_idx = 0;
		*m_ptr = monster_type{};
	}
	m_max = 1;
	m_cnt = 0;
	num_repro = 0;
	target_who = 0;
	health_track(0);
}
// stand-in: the monster on the grid goes, as delete_monster_idx
void delete_monster(int y, int x)
{
	if (!in_bounds_inner(y, x)) return;
	if (cave[y][x].m_idx) delete_monster_idx(cave[y][x].m_idx);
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

s16b hack_m_idx; // stand-in
s16b num_repro; // stand-in
s32b total_friends, total_friend_levels; // stand-in
s16b doppleganger; // stand-in
bool shimmer_monsters; // stand-in
bool repair_monsters; // stand-in
bool hack_message_pain_may_silent; // stand-in

// stand-in: the grid, the trackers, the targets and the carried objects let go
void delete_monster_idx(int i)
{
	monster_type *m_ptr = &m_list[i];
	if (!m_ptr->r_idx) return;
	if (r_info[m_ptr->r_idx].cur_num) r_info[m_ptr->r_idx].cur_num--;
	if (target_who == i) target_who = 0;
	if (health_who == i) health_track(0);
	if (doppleganger == i) doppleganger = 0;
	for (int j = 1; j < m_max; j++)
		if (m_list[j].target == i) m_list[j].target = -1;
	int y = m_ptr->fy, x = m_ptr->fx;
	if (in_bounds_full(y, x) && cave[y][x].m_idx == i) cave[y][x].m_idx = 0;
	for (s16b o = m_ptr->hold_o_idx, guard = 0; o > 0 && o < o_max && guard < o_max; guard++) {
		s16b next = o_list[o].next_o_idx;
		o_list[o].held_m_idx = 0;
		delete_object_idx(o);
		o = next;
	}
	*m_ptr = monster_type{};
	m_cnt--;
	if (in_bounds_full(y, x)) lite_spot(y, x);
}

// stand-in: only closes the holes
void compact_monsters(int)
{
	for (int i = m_max - 1; i >= 1; i--) {
		if (m_list[i].r_idx) continue;
		int top = m_max - 1;
		if (top != i) {
			monster_type *m_ptr = &m_list[top];
			cave[m_ptr->fy][m_ptr->fx].m_idx = (s16b)i;
			for (s16b o = m_ptr->hold_o_idx, guard = 0; o > 0 && o < o_max && guard < o_max; guard++) {
				o_list[o].held_m_idx = (s16b)i;
				o = o_list[o].next_o_idx;
			}
			if (target_who == top) target_who = (s16b)i;
			if (health_who == top) health_track(i);
			if (doppleganger == top) doppleganger = (s16b)i;
			for (int j = 1; j < m_max; j++)
				if (m_list[j].target == top) m_list[j].target = (s16b)i;
			m_list[i] = *m_ptr;
			*m_ptr = monster_type{};
		}
		m_max--;
	}
}

// stand-in: the race's name
void monster_desc(char *desc, const monster_type *m_ptr, int)
{
	monster_race_desc(desc, m_ptr->r_idx, 0);
}

// stand-in: the damage and death only
bool mon_take_hit(int m_idx, int dam, bool *fear, cptr)
{
	monster_type *m_ptr = &m_list[m_idx];
	m_ptr->hp = (s16b)(m_ptr->hp - dam);
	if (m_ptr->hp >= 0) return FALSE;
	if (fear) *fear = FALSE;
	delete_monster_idx(m_idx);
	return TRUE;
}

// stand-in: water and lava by the race's abilities
bool monster_can_cross_terrain(byte feat, const monster_race *r_ptr)
{
	if (feat == FEAT_DEEP_WATER) return (r_ptr->flags7 & (RF7_AQUATIC | RF7_CAN_SWIM | RF7_CAN_FLY)) != 0;
	if (feat == FEAT_SHAL_WATER) return !(r_ptr->flags2 & RF2_AURA_FIRE);
	if ((r_ptr->flags7 & RF7_AQUATIC) && !(r_ptr->flags7 & RF7_CAN_FLY)) return FALSE;
	if (feat == FEAT_DEEP_LAVA || feat == FEAT_SHAL_LAVA)
		return (r_ptr->flags3 & RF3_IM_FIRE) || (r_ptr->flags7 & RF7_CAN_FLY);
	return TRUE;
}

// stand-in: opposite sides fight, breeders aside
bool is_enemy(const monster_type *m_ptr, const monster_type *t_ptr)
{
	s32b a = is_friend(m_ptr), b = is_friend(t_ptr);
	return a && b && a != b;
}

// stand-in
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

bool ai_multiply(int) { return FALSE; } // stand-in: no breeding yet
bool ai_possessor(int, int) { return FALSE; } // stand-in: no possession yet

#include "monster/melee1.h"
#include "monster/melee2.h"

bool make_attack_normal(int, byte)
{
	return TRUE;
} // stand-in: the blows do nothing yet
bool make_attack_spell(int) { return FALSE; } // stand-in: no spells at the player yet
bool monst_spell_monst(int) { return FALSE; } // stand-in: no spells at monsters yet

// stand-in: the blows do nothing yet
bool monst_attack_monst(int m_idx, int)
{
	const monster_type *m_ptr = &m_list[m_idx];
	return !(race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags1 & RF1_NEVER_BLOW);
}
