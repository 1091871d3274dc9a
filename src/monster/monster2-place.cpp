// Putting monsters on the level: the one entry every new monster goes
// through (place_monster_one), groups and escorts around it, a monster of
// the level's depth on a grid, a random monster away from the character,
// and hordes; with the two grid swaps.
#include "monster/monster2.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"

#include <algorithm>
#include <cstring>

s16b monster_level;
s16b place_monster_idx;
bool bypass_r_ptr_max_num;

// Groups never grow past this.
#define GROUP_MAX 32

bool cave_empty_bold(int y, int x)
{
	if (!in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	return cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px);
}

int get_coin_type(const monster_race *r_ptr)
{
	if (r_ptr->d_char != '$') return 0;
	cptr name = r_name + r_ptr->name;
	static const struct {
		cptr word;
		int coin;
	} metals[] = {
		{ " copper ", 2 },
		{ " silver ", 5 },
		{ " gold ", 10 },
		{ " mithril ", 16 },
		{ " adamantite ", 17 },
		{ "Copper ", 2 },
		{ "Silver ", 5 },
		{ "Gold ", 10 },
		{ "Mithril ", 16 },
		{ "Adamantite ", 17 },
	};
	for (const auto &m : metals)
		if (strstr(name, m.word)) return m.coin;
	return 0;
}

static void refuse_note(cptr fmt, int value)
{
	if (wizard) cmsg_format(TERM_L_RED, fmt, value);
}

// Grids nothing may be summoned or placed on: glyphs, gates, altars and
// the Pattern.
static bool feat_refuses_monster(int feat)
{
	return feat == FEAT_GLYPH || feat == FEAT_MINOR_GLYPH || (feat >= FEAT_BETWEEN && feat <= FEAT_ALTAR_TAIL) ||
	    (feat >= FEAT_PATTERN_START && feat <= FEAT_PATTERN_XTRA2);
}

// The checks of the grid: TRUE when the grid takes a monster of the race.
static bool grid_takes_race(int y, int x, int r_idx)
{
	if (p_ptr->wild_mode) return FALSE;
	if (y < 1 || x < 1 || y >= cur_hgt - 1 || x >= cur_wid - 1) return FALSE;
	if (!cave_empty_bold(y, x)) {
		refuse_note("WARNING: Refused monster(%d): EMPTY BOLD", r_idx);
		return FALSE;
	}
	bool allowed = m_allow_special && r_idx > 0 && r_idx < max_r_idx && m_allow_special[r_idx];
	if ((cave[y][x].info & CAVE_FREE) && !allowed) {
		refuse_note("WARNING: Refused monster(%d): CAVE_FREE", r_idx);
		return FALSE;
	}
	return !feat_refuses_monster(cave[y][x].feat);
}

// The checks of the effective race r (of table entry r_idx).
static bool race_placeable(int y, int x, int r_idx, const monster_race *r)
{
	const monster_race *base = &r_info[r_idx];
	bool allowed = m_allow_special && m_allow_special[r_idx];
	if (!monster_can_cross_terrain(cave[y][x].feat, r)) {
		if (wizard) cmsg_print(TERM_L_RED, "WARNING: Refused monster: cannot cross terrain");
		return FALSE;
	}
	if ((r->flags9 & RF9_SPECIAL_GENE) && !allowed) {
		refuse_note("WARNING: Refused monster(%d): SPECIAL_GENE", r_idx);
		return FALSE;
	}
	if (r->flags9 & RF9_NEVER_GENE) {
		if (wizard) cmsg_print(TERM_L_RED, "WARNING: Refused monster: NEVER_GENE");
		return FALSE;
	}
	if ((r->flags1 & RF1_UNIQUE) && base->max_num == -1 && !allowed) {
		refuse_note("WARNING: Refused monster %d: unique not unique", r_idx);
		return FALSE;
	}
	if (base->on_saved) {
		if (wizard) cmsg_print(TERM_L_RED, "WARNING: Refused monster: unique already on saved level");
		return FALSE;
	}
	if ((r->flags1 & RF1_UNIQUE) && base->max_num != -1 && (int)base->cur_num >= (int)base->max_num &&
	    !bypass_r_ptr_max_num) {
		refuse_note("WARNING: Refused monster %d: cur_num >= max_num", r_idx);
		return FALSE;
	}
	if ((r->flags1 & RF1_FORCE_DEPTH) && dun_level < r->level) {
		if (wizard) cmsg_print(TERM_L_RED, "WARNING: FORCE_DEATH");
		return FALSE;
	}
	return TRUE;
}

// Out-of-depth monsters raise the level's rating; the cheat option and
// foresight announce them and uniques.
static void note_depth(int r_idx, const monster_race *r)
{
	cptr name = r_name + (english_monster ? r_info[r_idx].name : r_info[r_idx].jname);
	bool tell = cheat_hear || p_ptr->precognition;
	bool unique = (r->flags1 & RF1_UNIQUE) != 0;
	if (r->level > dun_level) {
		int d = r->level - dun_level;
		rating += (s16b)(unique ? 2 * d : d);
		if (tell) msg_format(unique ? "深層のユニーク・モンスター (%s)。" : "深層のモンスター (%s)。", name);
	} else if (unique && tell) {
		msg_format("ユニーク・モンスター (%s)。", name);
	}
}

// Puts a made object at the head of what the monster carries; when the
// list is full the object is lost and an artifact it was may be made again.
static void carry_new_object(int m_idx, object_type *forge)
{
	s16b o_idx = o_pop();
	if (!o_idx) {
		release_artifact(forge);
		return;
	}
	monster_type *m_ptr = &m_list[m_idx];
	object_type *o_ptr = &o_list[o_idx];
	object_copy(o_ptr, forge);
	o_ptr->held_m_idx = (s16b)m_idx;
	o_ptr->iy = o_ptr->ix = 0;
	o_ptr->next_o_idx = m_ptr->hold_o_idx;
	m_ptr->hold_o_idx = o_idx;
}

static int carried_count(const monster_race *r)
{
	if (r->flags9 & RF9_MIMIC) return 1;
	int n = 0;
	if ((r->flags1 & RF1_DROP_60) && rand_int(100) < 60) n++;
	if ((r->flags1 & RF1_DROP_90) && rand_int(100) < 90) n++;
	if (r->flags1 & RF1_DROP_1D2) n += damroll(1, 2);
	if (r->flags1 & RF1_DROP_2D2) n += damroll(2, 2);
	if (r->flags1 & RF1_DROP_3D2) n += damroll(3, 2);
	if (r->flags1 & RF1_DROP_4D2) n += damroll(4, 2);
	return n;
}

// What a new monster carries from its birth: objects and gold of the
// depth between the level's and its own.
static void give_carried(int m_idx, const monster_race *r)
{
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM) return;
	coin_type = (s16b)get_coin_type(r);
	object_level = (s16b)((dun_level + r->level) / 2);
	bool good = (r->flags1 & RF1_DROP_GOOD) != 0;
	bool great = (r->flags1 & RF1_DROP_GREAT) != 0;

	int n = carried_count(r);
	for (int j = 0; j < n; j++) {
		object_type forge;
		object_wipe(&forge);
		bool made = FALSE;
		if (r->flags9 & RF9_MIMIC) {
			for (int tries = 0; tries < 1000 && !made; tries++) made = make_object(&forge, good, great, r->drops);
		} else if (r->flags1 & RF1_ONLY_ITEM) {
			made = make_object(&forge, good, great, r->drops);
		} else if (r->flags1 & RF1_ONLY_GOLD) {
			made = make_gold(&forge);
		} else if (rand_int(100) >= 50) {
			made = make_object(&forge, good, great, r->drops);
		} else {
			made = make_gold(&forge);
		}
		if (made) carry_new_object(m_idx, &forge);
	}
	object_level = dun_level;
	coin_type = 0;
}

// Hit points, blows, armour, level, speed and experience of a fresh body
// of the race; also the start of a possessor's new body.
void monster_roll_body(monster_type *m_ptr, const monster_race *r)
{
	// Hit points are 16 bits: a huge ego-raised roll stops at the top
	// instead of wrapping into a dead monster.
	s32b most = (s32b)r->hdice * r->hside;
	if (r->flags1 & RF1_FORCE_MAXHP) {
		m_ptr->hp = (s16b)std::min<s32b>(most, 32767);
	} else if (most <= 32767) {
		m_ptr->hp = damroll(r->hdice, r->hside);
	} else {
		s32b sum = 0;
		for (int i = 0; i < r->hdice; i++) sum += randint(r->hside);
		m_ptr->hp = (s16b)std::min<s32b>(sum, 32767);
	}
	m_ptr->maxhp = m_ptr->hp;
	for (int i = 0; i < MONSTER_BLOWS; i++) m_ptr->blow[i] = r->blow[i];
	m_ptr->ac = r->ac;
	m_ptr->level = r->level;
	m_ptr->speed = r->speed;
	m_ptr->exp = monster_exp_of_level(m_ptr->level);
}

// The speed in use: around the race's for all but uniques.
static byte roll_mspeed(const monster_race *r)
{
	int speed = r->speed;
	if (!(r->flags1 & RF1_UNIQUE)) {
		int e = extract_energy[std::min<int>(speed, EXTRACT_ENERGY_MAX - 1)] / 10;
		if (e > 0) speed += rand_int(2 * e + 1) - e;
	}
	return (byte)std::clamp(speed, 0, MONSTER_SPEED_MAX);
}

// Dungeons whose monsters grow to the depth they are met at.
static void adjust_to_dungeon(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	u32b f1 = d_info[dungeon_type].flags1;
	if (f1 & DF1_ADJUST_LEVEL_1) {
		if (m_ptr->level < dun_level) m_ptr->exp = monster_exp_of_level(dun_level);
	} else if (f1 & DF1_ADJUST_LEVEL_2) {
		if (m_ptr->level < 2 * dun_level) m_ptr->exp = monster_exp_of_level(2 * dun_level);
	} else {
		return;
	}
	monster_check_experience(m_idx, TRUE);
}

static void fill_new_monster(int m_idx, int y, int x, int r_idx, int ego, bool slp, int status, const monster_race *r)
{
	monster_type *m_ptr = &m_list[m_idx];
	*m_ptr = monster_type{};
	m_ptr->r_idx = (s16b)r_idx;
	m_ptr->ego = (u16b)ego;
	m_ptr->fy = (byte)y;
	m_ptr->fx = (byte)x;
	m_ptr->target = -1;
	m_ptr->status = (s16b)status;
	if (r->flags7 & RF7_PET) m_ptr->status = MSTATUS_FRIEND;
	if (r->flags7 & RF7_NEUTRAL) m_ptr->status = MSTATUS_NEUTRAL;

	if (slp && r->sleep > 0) {
		int s = r->sleep;
		m_ptr->csleep = (s16b)std::min(2 * s + 1 + rand_int(10 * s), 32767);
	}

	give_carried(m_idx, r);
	monster_roll_body(m_ptr, r);
	m_ptr->mspeed = roll_mspeed(r);
	adjust_to_dungeon(m_idx);

	m_ptr->energy = (byte)rand_int(100);
	if (r->flags1 & RF1_FORCE_SLEEP) {
		m_ptr->mflag |= MFLAG_NO_SPELL;
		repair_monsters = TRUE;
	}
	if (m_idx < hack_m_idx) m_ptr->mflag |= MFLAG_NEWBORN;
}

s16b place_monster_one(int y, int x, int r_idx, int ego, bool slp, int status)
{
	if (!grid_takes_race(y, x, r_idx)) return 0;
	if (r_idx <= 0 || r_idx >= max_r_idx || !r_info[r_idx].name) return 0;
	if (process_hooks(HOOK_NEW_MONSTER, "(d)", r_idx)) return 0;
	if ((r_info[r_idx].flags1 & RF1_UNIQUE) && ego) return 0;
	if (ego < 0 || ego >= max_re_idx) ego = 0;

	// A copy: what follows may ask for other effective races.
	monster_race r = *race_info_idx(r_idx, ego);
	if (!race_placeable(y, x, r_idx, &r)) return 0;
	note_depth(r_idx, &r);

	s16b m_idx = m_pop();
	hack_m_idx_ii = m_idx;
	if (!m_idx) return 0;
	cave[y][x].m_idx = m_idx;
	fill_new_monster(m_idx, y, x, r_idx, ego, slp, status, &r);

	update_mon(m_idx, TRUE);
	monster_race *base = &r_info[r_idx];
	if (r.flags4 & RF4_MULTIPLY) num_repro++;
	if (r.flags1 & RF1_ATTR_MULTI) shimmer_monsters = TRUE;
	if (base->cur_num < 255) base->cur_num++;
	char buf[LEVEL_TEXT_LEN];
	if ((r.flags1 & RF1_UNIQUE) && get_dungeon_save(buf)) base->on_saved = TRUE;
	return m_idx;
}

// ---- Groups, escorts and the level's monsters ----

// The size of a group of the race on this level, leader included.
static int group_size(const monster_race *r_ptr)
{
	int total = 1 + rand_int(13);
	int extra = 0;
	if (r_ptr->level > dun_level) {
		int d = r_ptr->level - dun_level;
		extra = -(1 + rand_int(d));
	} else if (r_ptr->level < dun_level) {
		int d = dun_level - r_ptr->level;
		extra = std::min(1 + rand_int(d), 12);
	}
	return std::clamp(total + extra, 1, GROUP_MAX);
}

void place_monster_group(int y, int x, int r_idx, bool slp, int status)
{
	int total = group_size(&r_info[r_idx]);
	s16b old_rating = rating;

	int hack_n = 1;
	byte hack_y[GROUP_MAX], hack_x[GROUP_MAX];
	hack_y[0] = (byte)y;
	hack_x[0] = (byte)x;

	for (int n = 0; n < hack_n && hack_n < total; n++) {
		int hy = hack_y[n], hx = hack_x[n];
		for (int i = 0; i < 8 && hack_n < total; i++) {
			int my = hy + ddy_ddd[i], mx = hx + ddx_ddd[i];
			if (!cave_empty_bold(my, mx)) continue;
			if (!place_monster_one(my, mx, r_idx, pick_ego_monster(r_idx), slp, status)) continue;
			hack_y[hack_n] = (byte)my;
			hack_x[hack_n] = (byte)mx;
			hack_n++;
		}
	}
	rating = old_rating;
}

bool place_monster_okay(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	const monster_race *z_ptr = &r_info[place_monster_idx];
	if ((r_ptr->flags8 & RF8_DUNGEON) != (z_ptr->flags8 & RF8_DUNGEON)) return FALSE;
	if (r_ptr->d_char != z_ptr->d_char) return FALSE;
	if (r_ptr->level > z_ptr->level) return FALSE;
	if (r_ptr->flags1 & RF1_UNIQUE) return FALSE;
	return r_idx != place_monster_idx;
}

// A race for a grid under the grid's own terrain filter, which is removed
// again before the draw returns.
static s16b draw_for_grid(int y, int x, int level)
{
	set_mon_num2_hook(y, x);
	get_mon_num_prep();
	s16b r_idx = get_mon_num(level);
	get_mon_num2_hook = nullptr;
	get_mon_num_prep();
	return r_idx;
}

#define ESCORT_TRIES 50

static void place_escorts(int y, int x, int r_idx, bool slp, int status)
{
	const monster_race *r_ptr = &r_info[r_idx];
	bool (*old_hook)(int) = get_mon_num_hook;
	s16b old_leader = place_monster_idx;
	get_mon_num_hook = place_monster_okay;
	place_monster_idx = (s16b)r_idx;
	get_mon_num_prep();

	for (int i = 0; i < ESCORT_TRIES; i++) {
		int ny = y, nx = x;
		scatter(&ny, &nx, y, x, 3, 0);
		if (!cave_empty_bold(ny, nx)) continue;
		s16b z = draw_for_grid(ny, nx, r_ptr->level);
		if (!z) break;
		(void)place_monster_one(ny, nx, z, pick_ego_monster(z), slp, status);
		if ((r_info[z].flags1 & RF1_FRIENDS) || (r_ptr->flags1 & RF1_ESCORTS))
			place_monster_group(ny, nx, z, slp, status);
	}

	get_mon_num_hook = old_hook;
	place_monster_idx = old_leader;
	get_mon_num_prep();
}

bool place_monster_aux(int y, int x, int r_idx, bool slp, bool grp, int status)
{
	if (r_idx <= 0 || r_idx >= max_r_idx) return FALSE;
	if (!place_monster_one(y, x, r_idx, pick_ego_monster(r_idx), slp, status)) return FALSE;
	if (!grp) return TRUE;

	const monster_race *r_ptr = &r_info[r_idx];
	if (r_ptr->flags1 & RF1_FRIENDS) place_monster_group(y, x, r_idx, slp, status);
	if (r_ptr->flags1 & RF1_ESCORT) place_escorts(y, x, r_idx, slp, status);
	return TRUE;
}

bool place_monster(int y, int x, bool slp, bool grp)
{
	if (!in_bounds_full(y, x)) return FALSE;
	s16b r_idx = draw_for_grid(y, x, monster_level);
	if (!r_idx) return FALSE;
	return place_monster_aux(y, x, r_idx, slp, grp, MSTATUS_ENEMY);
}

#define HORDE_TRIES 999

bool alloc_horde(int y, int x)
{
	set_mon_num2_hook(y, x);
	get_mon_num_prep();
	s16b r_idx = 0;
	for (int tries = 0; tries < HORDE_TRIES; tries++) {
		s16b z = get_mon_num(monster_level);
		if (!z) break;
		if (!(r_info[z].flags1 & (RF1_UNIQUE | RF1_ESCORTS))) {
			r_idx = z;
			break;
		}
	}
	get_mon_num2_hook = nullptr;
	get_mon_num_prep();
	if (!r_idx) return FALSE;

	bool placed = FALSE;
	for (int tries = 0; tries < HORDE_TRIES && !placed; tries++)
		placed = place_monster_aux(y, x, r_idx, FALSE, FALSE, MSTATUS_ENEMY);
	if (!placed) return FALSE;

	const monster_type *m_ptr = &m_list[hack_m_idx_ii];
	summon_kin_type = r_info[r_idx].d_char;
	int n = 6 + rand_int(10);
	for (int i = 0; i < n; i++) (void)summon_specific(m_ptr->fy, m_ptr->fx, dun_level, SUMMON_KIN);
	return TRUE;
}

#define ALLOC_MONSTER_TRIES 10000

bool alloc_monster(int dis, bool slp)
{
	int y = 0, x = 0;
	bool found = FALSE;
	for (int tries = 0; tries < ALLOC_MONSTER_TRIES; tries++) {
		y = rand_int(cur_hgt);
		x = rand_int(cur_wid);
		if (!cave_empty_bold(y, x)) continue;
		if (distance(y, x, py, px) > dis) {
			found = TRUE;
			break;
		}
	}
	if (!found) {
		if (cheat_xtra || cheat_hear) msg_print("警告！新たなモンスターを配置できません。小さい階ですか？");
		return FALSE;
	}

	if (randint(5000) <= dun_level) {
		if (!alloc_horde(y, x)) return FALSE;
		if (cheat_hear || p_ptr->precognition) msg_print("モンスターの大群");
		return TRUE;
	}
	return place_monster(y, x, slp, TRUE);
}

// ---- Grid swaps ----

// The character standing on a grid: its own position, or a negative index
// left by older code.
static bool player_at(int y, int x, int m_idx)
{
	return m_idx < 0 || (y == py && x == px);
}

// Moves whatever stood on (fy, fx) with index m_idx to (ty, tx).
static void swap_one(int m_idx, bool player, int ty, int tx)
{
	if (m_idx > 0) {
		monster_type *m_ptr = &m_list[m_idx];
		m_ptr->fy = (byte)ty;
		m_ptr->fx = (byte)tx;
		update_mon(m_idx, TRUE);
	} else if (player) {
		py = (s16b)ty;
		px = (s16b)tx;
		verify_panel();
		p_ptr->update |= (PU_VIEW | PU_LITE | PU_DISTANCE | PU_FLOW);
	}
}

void monster_swap(int y1, int x1, int y2, int x2)
{
	if (y1 == y2 && x1 == x2) return;
	int m1 = cave[y1][x1].m_idx, m2 = cave[y2][x2].m_idx;
	bool p1 = player_at(y1, x1, m1), p2 = player_at(y2, x2, m2);
	cave[y1][x1].m_idx = (s16b)std::max(m2, 0);
	cave[y2][x2].m_idx = (s16b)std::max(m1, 0);
	swap_one(m1, p1, y2, x2);
	swap_one(m2, p2 && !p1, y1, x1);
	lite_spot(y1, x1);
	lite_spot(y2, x2);
}

bool player_place(int y, int x)
{
	if (cave[y][x].m_idx > 0) return FALSE;
	py = (s16b)y;
	px = (s16b)x;
	return TRUE;
}
