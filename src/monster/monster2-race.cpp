// Which race a new monster is: the draw by level from the allocation table
// with its two filters, the monster-origin options and the dungeon's rules;
// the terrain filters; which terrain a race may stand on; and the egos laid
// over a race, with the effective race every other routine reads.
#include "monster/monster2.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/towns.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

bool (*get_mon_num_hook)(int r_idx);
bool (*get_mon_num2_hook)(int r_idx);
// Names the chances the table's rows are allowed now: a new number for
// every new state of them, an old one again when a kept state comes back,
// so the draw knows when its weights are old.
static unsigned race_prep_generation = 1, race_prep_numbers = 1;
bool summon_hack;

// The filters that look at the race alone, and those that look at one
// more thing (the escorts' leader, the summon type and its kin): what they
// allow over a table does not change while the table stands, so the last
// few are kept and copied back instead of asking every race again. The
// state a filter looks at, or -1 for a filter whose rows are not kept.
static s32b filter_state(bool (*hook)(int))
{
	if (!hook || hook == monster_dungeon || hook == monster_town || hook == monster_ocean || hook == monster_shore ||
	    hook == monster_waste || hook == monster_wood || hook == monster_volcano || hook == monster_mountain ||
	    hook == monster_grass || hook == monster_deep_water || hook == monster_shallow_water || hook == monster_lava ||
	    hook == monster_quest)
		return 0;
	if (hook == place_monster_okay) return (u16b)place_monster_idx;
	// A script's summon asks the script, which may answer otherwise each time.
	if (hook == summon_specific_okay && summon_specific_type != SUMMON_LUA)
		return (s32b)((summon_specific_type & 0xFFFF) << 8 | (byte)summon_kin_type);
	return -1;
}

#define PREP_KEPT 8

// While a level is made and while the monsters take their turns: the
// races do not change meanwhile, and the filters kept look at nothing else
// (a table changed from outside is noticed).
static bool prep_keeping;

static struct prep_state {
	bool (*hook)(int), (*hook2)(int);
	s32b state;
	unsigned generation;
	std::vector<byte> allowed;
	bool used;
} prep_kept[PREP_KEPT];
static int prep_kept_next;

// The table the kept states were made over: its place, its races and its
// rows as the last preparation left them. A row changed by anything else
// makes the table a new one.
static const alloc_row *prep_table;
static const monster_race *prep_races;
static std::vector<alloc_row> prep_rows;

// Whether the table is the one the kept states were made over; when it is
// not, they are forgotten.
static bool prep_table_same(void)
{
	if (prep_table == alloc_race_table && prep_races == r_info && (int)prep_rows.size() == alloc_race_size &&
	    (!alloc_race_size || !memcmp(prep_rows.data(), alloc_race_table, prep_rows.size() * sizeof(alloc_row))))
		return TRUE;
	prep_table = alloc_race_table;
	prep_races = r_info;
	for (prep_state &k : prep_kept) k.used = FALSE;
	return FALSE;
}

static void prep_rows_keep(void)
{
	prep_rows.assign(alloc_race_table, alloc_race_table + MAX(alloc_race_size, 0));
}

errr get_mon_num_prep(void)
{
	s32b state = filter_state(get_mon_num_hook), state2 = filter_state(get_mon_num2_hook);
	bool kept = prep_keeping && state >= 0 && state2 == 0;
	bool table_same = prep_table_same();
	prep_state *k = nullptr;
	if (kept) {
		for (prep_state &c : prep_kept)
			if (c.used && c.hook == get_mon_num_hook && c.hook2 == get_mon_num2_hook && c.state == state) k = &c;
	}
	if (k) {
		// The table as it stands holds what that number names.
		if (k->generation == race_prep_generation) return 0;
		for (int i = 0; i < alloc_race_size; i++) alloc_race_table[i].prob_allowed = k->allowed[(size_t)i];
		race_prep_generation = k->generation;
		prep_rows_keep();
		return 0;
	}

	bool changed = !table_same;
	for (int i = 0; i < alloc_race_size; i++) {
		alloc_row *entry = &alloc_race_table[i];
		byte allowed = entry->prob_base;
		if ((get_mon_num_hook && !(*get_mon_num_hook)(entry->index)) ||
		    (get_mon_num2_hook && !(*get_mon_num2_hook)(entry->index)))
			allowed = 0;
		if (entry->prob_allowed != allowed) changed = true;
		entry->prob_allowed = allowed;
	}
	if (changed) race_prep_generation = ++race_prep_numbers;
	prep_rows_keep();
	if (kept) {
		prep_state *c = &prep_kept[prep_kept_next];
		prep_kept_next = (prep_kept_next + 1) % PREP_KEPT;
		c->hook = get_mon_num_hook;
		c->hook2 = get_mon_num2_hook;
		c->state = state;
		c->generation = race_prep_generation;
		c->allowed.resize((size_t)MAX(alloc_race_size, 0));
		for (int i = 0; i < alloc_race_size; i++) c->allowed[(size_t)i] = alloc_race_table[i].prob_allowed;
		c->used = TRUE;
	}
	return 0;
}

bool apply_rule(const monster_race *r_ptr, int rule)
{
	const dungeon_rule *rl = &d_info[dungeon_type].rules[rule];
	const u32b want[9] = { rl->flags1, rl->flags2, rl->flags3, rl->flags4, rl->flags5, rl->flags6, rl->flags7,
		rl->flags8, rl->flags9 };
	const u32b have[9] = { r_ptr->flags1, r_ptr->flags2, r_ptr->flags3, r_ptr->flags4, r_ptr->flags5,
		r_ptr->flags6, r_ptr->flags7, r_ptr->flags8, r_ptr->flags9 };

	switch (rl->mode) {
	case 0: return TRUE;
	case 1:
	case 2:
		for (int k = 0; k < 9; k++)
			if (want[k] && (have[k] & want[k]) != want[k]) return FALSE;
		for (int k = 0; k < RULE_CHARS; k++)
			if (rl->chars[k] && rl->chars[k] != r_ptr->d_char) return FALSE;
		return TRUE;
	case 3:
	case 4:
		for (int k = 0; k < 9; k++)
			if (want[k] & have[k]) return TRUE;
		for (int k = 0; k < RULE_CHARS; k++)
			if (rl->chars[k] && rl->chars[k] == r_ptr->d_char) return TRUE;
		return FALSE;
	default: return FALSE;
	}
}

// Whether a rule of the current dungeon lets the race in.
static bool rule_admits(const monster_race *r_ptr, int rule)
{
	bool ok = apply_rule(r_ptr, rule);
	int mode = d_info[dungeon_type].rules[rule].mode;
	return (mode == 2 || mode == 4) ? !ok : ok;
}

bool restrict_monster_to_dungeon(int r_idx)
{
	int rule = d_info[dungeon_type].rule_percents[rand_int(100)];
	if (rule >= MAX_DUNGEON_RULES) return FALSE;
	return rule_admits(&r_info[r_idx], rule);
}

// The weight of a row in the current draw state, less the count of a
// unique, which is checked when a row is drawn: the row's weight times the
// share (of 100) of the dungeon's rule draws that let the race in.
static s32b race_weight(const alloc_row *entry, int pass)
{
	if (!entry->prob_allowed) return 0;
	const monster_race *r_ptr = &r_info[entry->index];
	if ((r_ptr->flags1 & RF1_FORCE_DEPTH) && r_ptr->level > dun_level) return 0;
	if ((r_ptr->flags9 & RF9_ONLY_DEPTH) && r_ptr->level != dun_level) return 0;
	if ((r_ptr->flags8 & RF8_WEXMIRE) && !wexmire_monsters) return 0;
	if ((r_ptr->flags8 & RF8_VOSKDURNVEL) && !vosk_monsters) return 0;
	if ((r_ptr->flags8 & RF8_ORLIMAR) && !orlimar_monsters) return 0;
	if ((r_ptr->flags8 & RF8_MIRTHWYN) && !mirthwyn_monsters) return 0;
	return (s32b)entry->prob_allowed * pass;
}

// The share (of 100) of the dungeon's rule draws that let a race in, from
// how many of the hundred draws name each rule.
static byte race_rule_share(const monster_race *r_ptr, const int share[MAX_DUNGEON_RULES])
{
	int pass = 0;
	for (int rule = 0; rule < MAX_DUNGEON_RULES; rule++)
		if (share[rule] && rule_admits(r_ptr, rule)) pass += share[rule];
	return (byte)pass;
}

// A unique already at its count is drawn no more.
static bool race_available(int n)
{
	const monster_race *r_ptr = &r_info[alloc_race_table[n].index];
	return !(r_ptr->flags1 & RF1_UNIQUE) || (int)r_ptr->cur_num < (int)r_ptr->max_num;
}

// The weights cumulated in table order, so that a draw is a binary search;
// made again whenever anything a weight depends on has changed. The last
// few states are kept, as the draws go back and forth between a few filters
// (the level's, a summon's, the escorts').
struct race_sum_key {
	const alloc_row *table;
	int size;
	unsigned generation;
	int dun_level, dungeon_type;
	bool summon, wexmire, vosk, orlimar, mirthwyn;

	bool operator==(const race_sum_key &) const = default;
};

#define RACE_SUMS_KEPT 8

static struct race_sum_state {
	race_sum_key key;
	std::vector<s32b> cum;
	bool used;
} race_sums_kept[RACE_SUMS_KEPT];
static int race_sums_next;
static const s32b *race_cum;

// The rule shares by table row, for the dungeon they were worked out in.
static std::vector<byte> race_share;
static const alloc_row *race_share_table;
static const monster_race *race_share_races;
static int race_share_size = -1, race_share_dungeon = -1;
static dungeon_rule race_share_rules[MAX_DUNGEON_RULES];
static byte race_share_percents[100];

// Works the rule shares out again when the table, the races, the dungeon
// or its rules (compared whole: they are few bytes, and may be changed)
// differ from the last time; TRUE when it did.
static bool race_shares(void)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	if (race_share_table == alloc_race_table && race_share_size == alloc_race_size && race_share_races == r_info &&
	    race_share_dungeon == dungeon_type && !memcmp(race_share_rules, d_ptr->rules, sizeof(race_share_rules)) &&
	    !memcmp(race_share_percents, d_ptr->rule_percents, sizeof(race_share_percents)))
		return FALSE;
	race_share_table = alloc_race_table;
	race_share_size = alloc_race_size;
	race_share_races = r_info;
	race_share_dungeon = dungeon_type;
	memcpy(race_share_rules, d_ptr->rules, sizeof(race_share_rules));
	memcpy(race_share_percents, d_ptr->rule_percents, sizeof(race_share_percents));
	int share[MAX_DUNGEON_RULES] = {};
	for (int k = 0; k < 100; k++)
		if (d_ptr->rule_percents[k] < MAX_DUNGEON_RULES) share[d_ptr->rule_percents[k]]++;
	race_share.assign((size_t)MAX(alloc_race_size, 0), 0);
	for (int n = 0; n < alloc_race_size; n++)
		race_share[(size_t)n] = race_rule_share(&r_info[alloc_race_table[n].index], share);
	return TRUE;
}

static void race_sums(void)
{
	// The dungeon's rules hold below the surface and not for summons.
	bool rules = !summon_hack && dun_level && d_info;
	if (rules && race_shares())
		for (race_sum_state &k : race_sums_kept) k.used = FALSE;
	race_sum_key key = { alloc_race_table, alloc_race_size, race_prep_generation, dun_level, dungeon_type,
		summon_hack, wexmire_monsters, vosk_monsters, orlimar_monsters, mirthwyn_monsters };
	for (race_sum_state &k : race_sums_kept) {
		if (k.used && k.key == key) {
			race_cum = k.cum.data();
			return;
		}
	}
	race_sum_state *k = &race_sums_kept[race_sums_next];
	race_sums_next = (race_sums_next + 1) % RACE_SUMS_KEPT;
	k->key = key;
	k->used = TRUE;
	k->cum.assign((size_t)MAX(alloc_race_size, 0), 0);
	s32b sum = 0;
	for (int n = 0; n < alloc_race_size; n++) {
		sum += race_weight(&alloc_race_table[n], rules ? race_share[(size_t)n] : 100);
		k->cum[(size_t)n] = sum;
	}
	race_cum = k->cum.data();
}

void get_mon_num_keep(bool keep)
{
	// Asked again for what it already does (the monsters' turns keep it on
	// from one to the next), the kept states stand.
	if (keep == prep_keeping) return;
	prep_keeping = keep;
	for (prep_state &k : prep_kept) k.used = FALSE;
	for (race_sum_state &k : race_sums_kept) k.used = FALSE;
}

// A row by one weighted draw over the first n rows (whose weights sum to
// total), skipping uniques at their count; -1 when every row is such a one.
static int pick_row(int n, s32b total)
{
	// Drawing again on a used-up unique gives each other row its own share.
	for (int tries = 0; tries < 100; tries++) {
		s32b value = rand_int(total);
		int i = (int)(std::upper_bound(race_cum, race_cum + n, value) - race_cum);
		if (i >= n) i = n - 1;
		if (race_available(i)) return i;
	}
	// Nearly every weight is a used-up unique's: draw over the rest by hand.
	s32b left = 0;
	for (int i = 0; i < n; i++)
		if (race_available(i)) left += race_cum[(size_t)i] - (i ? race_cum[(size_t)i - 1] : 0);
	if (left <= 0) return -1;
	s32b value = rand_int(left);
	for (int i = 0; i < n; i++) {
		if (!race_available(i)) continue;
		s32b w = race_cum[(size_t)i] - (i ? race_cum[(size_t)i - 1] : 0);
		if (value < w) return i;
		value -= w;
	}
	return -1;
}

// A level boost now and then: min(level / 4 + 2, 5).
static int boosted(int level)
{
	if (rand_int(50) == 0) level += std::min(level / 4 + 2, 5);
	return level;
}

s16b get_mon_num(int level)
{
	if (level > 0) {
		level = boosted(level);
		level = boosted(level);
	}

	race_sums();
	// The table is sorted by level: the rows allowed are a prefix.
	const alloc_row *first = alloc_race_table, *last = alloc_race_table + MAX(alloc_race_size, 0);
	int n = (int)(std::upper_bound(first, last, level, [](int lev, const alloc_row &r) { return lev < r.level; }) - first);
	s32b total = n ? race_cum[(size_t)n - 1] : 0;
	if (total <= 0) return 0;

	int i = pick_row(n, total);
	if (i < 0) return 0;
	int p = rand_int(100);
	if (p < 60) {
		int j = pick_row(n, total);
		if (j >= 0 && alloc_race_table[i].level <= alloc_race_table[j].level) i = j;
	}
	if (p < 10) {
		int k = pick_row(n, total);
		if (k >= 0 && alloc_race_table[i].level <= alloc_race_table[k].level) i = k;
	}
	return alloc_race_table[i].index;
}

// ---- Terrain filters ----

static const monster_race *race_of(int r_idx)
{
	return &r_info[r_idx];
}

bool monster_dungeon(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_DUNGEON) != 0;
}

bool monster_town(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_TOWN) != 0;
}

bool monster_ocean(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_OCEAN) != 0;
}

bool monster_shore(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_SHORE) != 0;
}

bool monster_waste(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_WASTE) != 0;
}

bool monster_wood(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_WOOD) != 0;
}

bool monster_volcano(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_VOLCANO) != 0;
}

bool monster_mountain(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_MOUNTAIN) != 0;
}

bool monster_grass(int r_idx)
{
	return (race_of(r_idx)->flags8 & RF8_WILD_GRASS) != 0;
}

bool monster_deep_water(int r_idx)
{
	return monster_dungeon(r_idx) && (race_of(r_idx)->flags7 & RF7_AQUATIC);
}

bool monster_shallow_water(int r_idx)
{
	return monster_dungeon(r_idx) && !(race_of(r_idx)->flags2 & RF2_AURA_FIRE);
}

bool monster_lava(int r_idx)
{
	const monster_race *r_ptr = race_of(r_idx);
	return monster_dungeon(r_idx) && ((r_ptr->flags3 & RF3_IM_FIRE) || (r_ptr->flags7 & RF7_CAN_FLY)) &&
	    !(r_ptr->flags3 & RF3_AURA_COLD);
}

bool monster_quest(int r_idx)
{
	const monster_race *r_ptr = race_of(r_idx);
	return monster_dungeon(r_idx) && !(r_ptr->flags7 & RF7_AQUATIC) && !(r_ptr->flags4 & RF4_MULTIPLY);
}

// Terrain types of the overland features.
#define TERRAIN_TOWN 1
#define TERRAIN_OCEAN 2
#define TERRAIN_SHORE 3
#define TERRAIN_WASTE 5
#define TERRAIN_GRASS 6
#define TERRAIN_WOOD 7
#define TERRAIN_VOLCANO_1 9
#define TERRAIN_VOLCANO_2 10
#define TERRAIN_MOUNTAIN 11

// The terrain type of the overland cell the character stands on, 0 when
// the cell or its feature is not known.
static int surface_terrain(void)
{
	s32b y = p_ptr->wilderness_y, x = p_ptr->wilderness_x;
	if (!wild_map || !wf_info || y < 0 || x < 0 || y >= max_wild_y || x >= max_wild_x) return 0;
	s32b feat = wild_map[y][x].feat;
	if (feat < 0 || feat >= max_wf_idx) return 0;
	return wf_info[feat].terrain_idx;
}

void set_mon_num_hook(void)
{
	if (dun_level) {
		get_mon_num_hook = monster_dungeon;
		return;
	}
	switch (surface_terrain()) {
	case TERRAIN_TOWN: get_mon_num_hook = monster_town; break;
	case TERRAIN_OCEAN: get_mon_num_hook = monster_ocean; break;
	case TERRAIN_SHORE: get_mon_num_hook = monster_shore; break;
	case TERRAIN_WASTE: get_mon_num_hook = monster_waste; break;
	case TERRAIN_GRASS: get_mon_num_hook = monster_grass; break;
	case TERRAIN_WOOD: get_mon_num_hook = monster_wood; break;
	case TERRAIN_VOLCANO_1:
	case TERRAIN_VOLCANO_2: get_mon_num_hook = monster_volcano; break;
	case TERRAIN_MOUNTAIN: get_mon_num_hook = monster_mountain; break;
	default: get_mon_num_hook = monster_dungeon; break;
	}
}

void set_mon_num2_hook(int y, int x)
{
	switch (cave[y][x].feat) {
	case FEAT_SHAL_WATER: get_mon_num2_hook = monster_shallow_water; break;
	case FEAT_DEEP_LAVA:
	case FEAT_SHAL_LAVA: get_mon_num2_hook = monster_lava; break;
	case FEAT_DEEP_WATER: get_mon_num2_hook = monster_deep_water; break;
	default: get_mon_num2_hook = nullptr; break;
	}
}

bool monster_can_cross_terrain(byte feat, const monster_race *r_ptr)
{
	if (feat == FEAT_DEEP_WATER) return (r_ptr->flags7 & (RF7_AQUATIC | RF7_CAN_SWIM | RF7_CAN_FLY)) != 0;
	if (feat == FEAT_SHAL_WATER) return !(r_ptr->flags2 & RF2_AURA_FIRE);
	if ((r_ptr->flags7 & RF7_AQUATIC) && !(r_ptr->flags7 & RF7_CAN_FLY)) return FALSE;
	if (feat == FEAT_DEEP_LAVA || feat == FEAT_SHAL_LAVA)
		return (r_ptr->flags3 & RF3_IM_FIRE) || (r_ptr->flags7 & RF7_CAN_FLY);
	return TRUE;
}

// ---- Egos ----

s32b modify_aux(s32b a, s32b b, int mod)
{
	switch (mod) {
	case MEGO_ADD: return a + b;
	case MEGO_SUB: return a - b;
	case MEGO_FIX: return b;
	case MEGO_PRCT: return (s32b)((s64b)a * b / 100);
	default: msg_format("WARNING, unmatching MEGO(%d).", mod); return 0;
	}
}

// The value and the kind of a packed modifier (value * 4 + kind).
template <class T>
static s32b mod_value(T packed)
{
	return (s32b)packed >> 2;
}

template <class T>
static int mod_kind(T packed)
{
	return (int)((s32b)packed & 3);
}

template <class T>
static s32b apply_mod(s32b base, T packed)
{
	return modify_aux(base, mod_value(packed), mod_kind(packed));
}

// A value into a field, held inside the field's own range.
template <class T>
static T clamp_to(s32b v, s32b lo, s32b hi)
{
	lo = std::max(lo, (s32b)std::numeric_limits<T>::min());
	hi = std::min(hi, (s32b)std::numeric_limits<T>::max());
	return (T)std::clamp(v, lo, hi);
}

static bool flags_needed(u32b have, u32b need, u32b forbid)
{
	return (have & need) == need && !(have & forbid);
}

static bool char_in(char c, const char *list)
{
	for (int i = 0; i < MEGO_CHARS; i++)
		if (list[i] == c) return TRUE;
	return FALSE;
}

bool mego_ok(int r_idx, int ego)
{
	const monster_race *r_ptr = &r_info[r_idx];
	const monster_ego_kind *re_ptr = &re_info[ego];

	// A hole in the ego table is no ego.
	if (!re_ptr->name) return FALSE;
	if (!flags_needed(r_ptr->flags1, re_ptr->need_flags1, re_ptr->forbid_flags1)) return FALSE;
	if (!flags_needed(r_ptr->flags2, re_ptr->need_flags2, re_ptr->forbid_flags2)) return FALSE;
	if (!flags_needed(r_ptr->flags3, re_ptr->need_flags3, re_ptr->forbid_flags3)) return FALSE;
	if (!flags_needed(r_ptr->flags7, re_ptr->need_flags7, re_ptr->forbid_flags7)) return FALSE;
	if (!flags_needed(r_ptr->flags8, re_ptr->need_flags8, re_ptr->forbid_flags8)) return FALSE;
	if (!flags_needed(r_ptr->flags9, re_ptr->need_flags9, re_ptr->forbid_flags9)) return FALSE;
	if (re_ptr->need_char[0] && !char_in(r_ptr->d_char, re_ptr->need_char)) return FALSE;
	if (re_ptr->forbid_char[0] && char_in(r_ptr->d_char, re_ptr->forbid_char)) return FALSE;
	return TRUE;
}

s16b pick_ego_monster(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	if (!r_ptr->level || max_re_idx <= 1) return 0;
	if (rand_int(100) >= 18) return 0;

	for (int tries = max_re_idx + 10; tries > 0; tries--) {
		int ego = 1 + rand_int(max_re_idx - 1);
		if (!mego_ok(r_idx, ego)) continue;
		const monster_ego_kind *re_ptr = &re_info[ego];
		s32b lvl = std::max<s32b>(0, apply_mod(r_ptr->level, re_ptr->level));
		s32b depth = dun_level / 2;
		depth += rand_int(dun_level / 2);
		s32b x = std::max<s32b>(1, lvl - depth);
		if (rand_int(x)) continue;
		if (rand_int(re_ptr->rarity)) continue;
		return (s16b)ego;
	}
	return 0;
}

// Blows of the ego over the race's: its dice and sides modify the race's,
// a non-zero method or effect replaces the race's.
static void ego_blows(monster_race *r, const monster_ego_kind *re)
{
	for (int i = 0; i < MONSTER_BLOWS; i++) {
		monster_blow *b = &r->blow[i];
		const monster_blow *e = &re->blow[i];
		b->d_dice = clamp_to<byte>(modify_aux(b->d_dice, e->d_dice, re->blow_mod[i][0]), 0, 255);
		b->d_side = clamp_to<byte>(modify_aux(b->d_side, e->d_side, re->blow_mod[i][1]), 0, 255);
		if (e->method) b->method = e->method;
		if (e->effect) b->effect = e->effect;
	}
}

static void ego_flags(monster_race *r, const monster_ego_kind *re)
{
	r->flags1 = (r->flags1 & ~re->remove_flags1) | re->add_flags1;
	r->flags2 = (r->flags2 & ~re->remove_flags2) | re->add_flags2;
	r->flags3 = (r->flags3 & ~re->remove_flags3) | re->add_flags3;
	r->flags4 = (r->flags4 & ~re->remove_flags4) | re->add_flags4;
	r->flags5 = (r->flags5 & ~re->remove_flags5) | re->add_flags5;
	r->flags6 = (r->flags6 & ~re->remove_flags6) | re->add_flags6;
	r->flags7 = (r->flags7 & ~re->remove_flags7) | re->add_flags7;
	r->flags8 = (r->flags8 & ~re->remove_flags8) | re->add_flags8;
	r->flags9 = (r->flags9 & ~re->remove_flags9) | re->add_flags9;
}

monster_race *race_info_ego(int r_idx, int ego)
{
	static monster_race scratch;
	if (r_idx < 0 || r_idx >= max_r_idx) r_idx = 0;
	monster_race *r_ptr = &r_info[r_idx];
	if (ego <= 0 || ego >= max_re_idx) return r_ptr;

	const monster_ego_kind *re = &re_info[ego];
	scratch = *r_ptr;
	monster_race *r = &scratch;

	ego_blows(r, re);
	// Values that reach 0 where 0 makes no sense become 1; speeds and
	// weights have floors of their own; nothing wraps its field.
	r->hdice = clamp_to<byte>(apply_mod(r->hdice, re->hdice), 1, 255);
	r->hside = clamp_to<byte>(apply_mod(r->hside, re->hside), 1, 255);
	r->ac = clamp_to<s16b>(apply_mod(r->ac, re->ac), 0, 32767);
	r->sleep = clamp_to<s16b>(apply_mod(r->sleep, re->sleep), 0, 32767);
	r->aaf = clamp_to<byte>(apply_mod(r->aaf, re->aaf), 1, 255);
	r->speed = clamp_to<byte>(apply_mod(r->speed, re->speed), 50, MONSTER_SPEED_MAX);
	r->mexp = std::max<s32b>(0, apply_mod(r->mexp, re->mexp));
	r->weight = std::max<s32b>(10, apply_mod(r->weight, re->weight));
	r->freq_inate = std::max(r->freq_inate, re->freq_inate);
	r->freq_spell = std::max(r->freq_spell, re->freq_spell);
	r->level = clamp_to<byte>(apply_mod(r->level, re->level), 1, 255);
	ego_flags(r, re);
	if ((byte)re->d_char != MEGO_KEEP) r->d_char = r->x_char = re->d_char;
	if (re->d_attr != MEGO_KEEP) r->d_attr = r->x_attr = re->d_attr;
	return r;
}
