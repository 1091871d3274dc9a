// Sides: friendliness, who fights whom, turning coats and the companion
// limit; breeding; possessor spirits taking and leaving bodies; monsters
// gaining experience and levels.
#include "monster/monster3.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <algorithm>
#include <array>
#include <limits>

// a is not neutral and b is an overgrown breeder of another kind (the
// caller has seen that the breeders are overgrown).
static bool hunts_breeder(const monster_type *a, const monster_type *b)
{
	const monster_race *ra = &r_info[a->r_idx], *rb = &r_info[b->r_idx];
	return a->status != MSTATUS_NEUTRAL && (rb->flags4 & RF4_MULTIPLY) && ra->d_char != rb->d_char;
}

bool hunts_overgrown_breeder(const monster_type *m_ptr, const monster_type *t_ptr)
{
	return hunts_breeder(m_ptr, t_ptr) || hunts_breeder(t_ptr, m_ptr);
}

bool change_side(monster_type *m_ptr)
{
	switch (m_ptr->status) {
	case MSTATUS_NEUTRAL_M: m_ptr->status = MSTATUS_NEUTRAL_P; break;
	case MSTATUS_NEUTRAL_P: m_ptr->status = MSTATUS_NEUTRAL_M; break;
	case MSTATUS_FRIEND:
	case MSTATUS_PET: m_ptr->status = MSTATUS_ENEMY; break;
	case MSTATUS_COMPANION: return FALSE;
	default: break;
	}
	return TRUE;
}

bool can_create_companion(void)
{
	int count = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && m_list[i].status == MSTATUS_COMPANION) count++;
	int most = cp_ptr ? cp_ptr->max_companion : 0;
	if (cp_ptr && cp_ptr->max_companion_plus) most += p_ptr->lev / cp_ptr->max_companion_plus;
	return count < most;
}

bool ai_multiply(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	int k = 0;
	for (int y = m_ptr->fy - 1; y <= m_ptr->fy + 1; y++)
		for (int x = m_ptr->fx - 1; x <= m_ptr->fx + 1; x++)
			if (in_bounds_full(y, x) && cave[y][x].m_idx) k++;

	if (k >= 4 || rand_int(k * 10) != 0) return FALSE;
	if (!multiply_monster(m_idx, is_friend(m_ptr) > 0, FALSE)) return FALSE;
	if (m_ptr->ml) r_info[m_ptr->r_idx].r_flags4 |= RF4_MULTIPLY;
	return TRUE;
}

// The monster becomes a fresh body of another race, without ego.
static void take_body(int m_idx, int r_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	monster_race *old_r = &r_info[m_ptr->r_idx];
	monster_race *new_r = &r_info[r_idx];

	m_ptr->r_idx = (s16b)r_idx;
	m_ptr->ego = 0;
	m_ptr->stunned = m_ptr->confused = m_ptr->monfear = 0;
	m_ptr->csleep = 0;
	m_ptr->target = -1;
	monster_roll_body(m_ptr, new_r);
	m_ptr->energy = 0;
	m_ptr->mspeed = m_ptr->speed;

	if (new_r->flags4 & RF4_MULTIPLY) num_repro++;
	if (new_r->flags1 & RF1_ATTR_MULTI) shimmer_monsters = TRUE;
	if (new_r->cur_num < 255) new_r->cur_num++;
	if (old_r->cur_num) old_r->cur_num--;
}

bool ai_possessor(int m_idx, int o_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	int r_idx = o_list[o_idx].pval2;
	if (r_idx <= 0 || r_idx >= max_r_idx) return FALSE;

	if (m_ptr->ml) {
		char m_name[MONSTER_DESC_MAX], r_desc[MONSTER_DESC_MAX];
		monster_desc(m_name, m_ptr, 0);
		monster_race_desc(r_desc, r_idx, 0);
		msg_format("%^sが%sに憑依した！", m_name, r_desc);
	}
	delete_object_idx(o_idx);

	int old_race = m_ptr->r_idx;
	take_body(m_idx, r_idx);
	m_ptr->possessor = (s16b)old_race;
	update_mon(m_idx, TRUE);
	return TRUE;
}

void ai_deincarnate(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	int r_idx = m_ptr->possessor;
	if (r_idx <= 0 || r_idx >= max_r_idx) return;

	if (m_ptr->ml) {
		char m_name[MONSTER_DESC_MAX];
		monster_desc(m_name, m_ptr, MD_INDEF_HIDDEN);
		msg_format("%sの魂が抜け出した！", m_name);
	}
	take_body(m_idx, r_idx);
	m_ptr->possessor = 0;
	update_mon(m_idx, TRUE);
}

// ---- Experience ----

s32b monster_exp_of_level(int level)
{
	s32b l = std::clamp(level, 0, MONSTER_LEVEL_MAX);
	return 6 * l * l * l;
}

void monster_gain_exp(int m_idx, u32b exp, bool silent)
{
	monster_type *m_ptr = &m_list[m_idx];
	s64b total = (s64b)m_ptr->exp + exp;
	m_ptr->exp = (s32b)std::min<s64b>(total, std::numeric_limits<s32b>::max());
	if (wizard && !silent) {
		char m_name[MONSTER_DESC_MAX];
		monster_desc(m_name, m_ptr, 0);
		msg_format("%^sは %ld 点の経験値を得た。", m_name, (long)exp);
	}
	monster_check_experience(m_idx, silent);
}

// One of the first three blows gains a damage die, the first pick given; a
// blow without dice is passed over when another pick finds one.
static void improve_blow(monster_type *m_ptr, int i)
{
	for (int tries = 0; tries < 20 && !m_ptr->blow[i].d_dice; tries++) i = rand_int(3);
	if (m_ptr->blow[i].d_dice < 255) m_ptr->blow[i].d_dice++;
}

// What each level roll gives. Its digits stand for the separate chances:
// hit points four in five, speed two in five (then one or two points),
// armour one in two, a blow's die three in ten (with the first of the three
// blows to try). The hit points, the speed and the armour are counts in
// fields of one word, so that the gains of many levels are one sum.
#define LEVEL_GAIN_HP_SHIFT 0
#define LEVEL_GAIN_SPEED_SHIFT 10
#define LEVEL_GAIN_AC_SHIFT 20
#define LEVEL_GAIN_FIELD 0x3FF
#define LEVEL_GAIN_BLOW_SHIFT 30 // 0 for no blow, else 1 + the first blow to try
static_assert(2 * MONSTER_LEVEL_MAX <= LEVEL_GAIN_FIELD, "a climb's gains fit their fields");
static constexpr std::array<u32b, MONSTER_LEVEL_ROLL> level_gains = [] {
	std::array<u32b, MONSTER_LEVEL_ROLL> t{};
	for (u32b roll = 0; roll < MONSTER_LEVEL_ROLL; roll++) {
		u32b r = roll;
		u32b g = 0;
		if (r % 5 < 4) g |= 1 << LEVEL_GAIN_HP_SHIFT;
		r /= 5;
		if (r % 5 < 2) g |= (1 + r / 5 % 2) << LEVEL_GAIN_SPEED_SHIFT;
		r /= 10;
		if (r % 2 == 0) g |= 1 << LEVEL_GAIN_AC_SHIFT;
		r /= 2;
		if (r % 10 < 3) g |= (1 + r / 10) << LEVEL_GAIN_BLOW_SHIFT;
		t[roll] = g;
	}
	return t;
}();

// Adds one level's hit points, speed and armour to the sum; a blow's die is
// given at once.
static void add_level_gain(monster_type *m_ptr, u32b *sum, u32b roll)
{
	u32b g = level_gains[roll];
	*sum += g & ~(3UL << LEVEL_GAIN_BLOW_SHIFT);
	if (g >> LEVEL_GAIN_BLOW_SHIFT) improve_blow(m_ptr, (int)(g >> LEVEL_GAIN_BLOW_SHIFT) - 1);
}

// The summed gains, each capped as it was level by level.
static void apply_level_gain(monster_type *m_ptr, const monster_race *r_ptr, u32b sum)
{
	s32b hp = (s32b)((sum >> LEVEL_GAIN_HP_SHIFT) & LEVEL_GAIN_FIELD) * r_ptr->hside;
	s32b speed = (s32b)((sum >> LEVEL_GAIN_SPEED_SHIFT) & LEVEL_GAIN_FIELD);
	s32b ac = (s32b)((sum >> LEVEL_GAIN_AC_SHIFT) & LEVEL_GAIN_FIELD) * std::max(r_ptr->ac / 10, 1);
	m_ptr->maxhp = (s16b)std::min(m_ptr->maxhp + hp, 32767);
	m_ptr->hp = (s16b)std::min(m_ptr->hp + hp, 32767);
	m_ptr->speed = (byte)std::min(m_ptr->speed + speed, MONSTER_SPEED_MAX);
	m_ptr->mspeed = (byte)std::min(m_ptr->mspeed + speed, MONSTER_SPEED_MAX);
	m_ptr->ac = (s16b)std::min(m_ptr->ac + ac, 32767);
}

void monster_level_gain(monster_type *m_ptr, const monster_race *r_ptr, u32b roll)
{
	u32b sum = 0;
	add_level_gain(m_ptr, &sum, roll % MONSTER_LEVEL_ROLL);
	apply_level_gain(m_ptr, r_ptr, sum);
}

void monster_check_experience(int m_idx, bool silent)
{
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = &r_info[m_ptr->r_idx];

	int from = m_ptr->level;
	while (m_ptr->level < MONSTER_LEVEL_MAX && m_ptr->exp >= monster_exp_of_level(m_ptr->level + 1)) {
		m_ptr->level++;
		if (m_ptr->ml && !silent) {
			char m_name[MONSTER_DESC_MAX];
			monster_desc(m_name, m_ptr, 0);
			cmsg_format(TERM_L_BLUE, "%^sはレベルがあがった。", m_name);
		}
	}

	// A monster made deep climbs a hundred levels at once: one draw gives
	// the gains of two levels.
	u32b sum = 0;
	int levels = m_ptr->level - from;
	for (; levels >= 2; levels -= 2) {
		u32b two = (u32b)rand_int(MONSTER_LEVEL_ROLL * MONSTER_LEVEL_ROLL);
		add_level_gain(m_ptr, &sum, two % MONSTER_LEVEL_ROLL);
		add_level_gain(m_ptr, &sum, two / MONSTER_LEVEL_ROLL);
	}
	if (levels > 0) add_level_gain(m_ptr, &sum, (u32b)rand_int(MONSTER_LEVEL_ROLL));
	apply_level_gain(m_ptr, r_ptr, sum);
}
