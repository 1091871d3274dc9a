// Making objects: magic power, fixed artifacts, egos, themes, random
// objects and gold on the floor, acquirement.
#include "object/make.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "game/cmd6.h"
#include "map/wild.h"
#include "player/birth.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"
#include "town/quest.h"

#include <algorithm>
#include <vector>

s16b object_level;
s32b hack_apply_magic_power;
s32b artifact_bias;
obj_theme match_theme;
s16b coin_type;

static bool announce_p(void)
{
	return cheat_peek || p_ptr->precognition;
}

static void announce(object_type *o_ptr)
{
	if (announce_p()) object_mention(o_ptr);
}

// Objects of this kind level up with use.
static void prep_levels(object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if (!(f4 & TR4_LEVELS)) return;
	o_ptr->elevel = (byte)(k_info[o_ptr->k_idx].level / 10 + 1);
	o_ptr->exp = player_exp[o_ptr->elevel - 1];
}

void release_artifact(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART) {
		if (o_ptr->sval < MAX_RANDARTS) random_artifacts[o_ptr->sval].generated = FALSE;
	} else if (o_ptr->name1) {
		if (o_ptr->name1 < max_a_idx) a_info[o_ptr->name1].cur_num = 0;
	} else if (o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART)) {
		k_info[o_ptr->k_idx].artifact = FALSE;
	}
}

void object_prep_artifact(object_type *o_ptr, int k_idx, int a_idx)
{
	object_prep(o_ptr, k_idx);
	o_ptr->name1 = (byte)a_idx;
	object_take_numbers(o_ptr, &a_info[a_idx]);
}

// ---- Announcements ----

void object_mention(object_type *o_ptr)
{
	char name[160];
	object_desc_store(name, o_ptr, FALSE, 0);
	if (artifact_p(o_ptr)) msg_format("アーティファクト (%s)", name);
	else if (o_ptr->name2) msg_format("名のあるアイテム (%s)", name);
	else msg_format("アイテム (%s)", name);
}

void pick_trap(int y, int x)
{
	if (!in_bounds_full(y, x)) return;
	cave_grid *c_ptr = &cave[y][x];
	if (!c_ptr->t_idx || (c_ptr->info & CAVE_TRAP_FOUND)) return;
	c_ptr->info |= CAVE_TRAP_FOUND;
	note_spot(y, x);
	lite_spot(y, x);
}

// ---- Fixed artifacts ----

// The rules shared by the two artifact makers; FALSE when artifact i may
// not be tried here at all.
static bool artifact_allowed(int i, bool insta)
{
	const artifact_type *a_ptr = &a_info[i];
	if (!a_ptr->name) return FALSE;
	if (a_ptr->cur_num) return FALSE;
	if (!(a_ptr->flags3 & TR3_INSTA_ART) != !insta) return FALSE;
	if ((a_ptr->flags4 & TR4_SPECIAL_GENE) && !(a_allow_special && a_allow_special[i]) && !vanilla_town) return FALSE;
	return TRUE;
}

// The depth and rarity rolls of an artifact.
static bool artifact_rolls(const artifact_type *a_ptr)
{
	if (a_ptr->level > dun_level) {
		int d = (a_ptr->level - dun_level) * 2;
		if (rand_int(d) != 0) return FALSE;
	}
	int r = a_ptr->rarity;
	if (rand_int(r - luck(-(r / 2), r / 2)) != 0) return FALSE;
	return TRUE;
}

// The artifacts and egos an object could be made with, sorted by what they
// fit, made once while the kind tables stand: the makers below walk only
// these, in table order, and so make the same draws as a walk over all.
// Whoever changes artifact or ego rows by hand under a standing kind table
// makes it invalid (alloc_kind_table_valid), as for a change to the kinds;
// each new kind table checks the rows the index was made from.
static bool kinds_saved(void);
static u32b kinds_stand; // bumped each time the kind tables are made anew

static struct object_index {
	bool valid;
	u32b stand;
	const artifact_type *arts;
	int arts_size;
	const ego_item_type *egos;
	int egos_size;
	std::vector<s16b> insta;   // the named instant artifacts
	std::vector<u32b> by_kind; // (tval << 24 | sval << 16 | artifact), sorted
	std::vector<u32b> by_tval; // (tval << 16 | ego), sorted, one per ego and tval
	std::vector<u64b> marks;   // what the index was made from, row by row
} obj_index;

// What of the artifact and ego tables the index depends on, row by row.
static void index_marks(std::vector<u64b> &to)
{
	to.clear();
	for (int i = 0; a_info && i < max_a_idx; i++) {
		const artifact_type *a_ptr = &a_info[i];
		to.push_back((u64b)a_ptr->tval << 16 | (u64b)a_ptr->sval << 8 | (a_ptr->flags3 & TR3_INSTA_ART ? 2 : 0) |
		    (a_ptr->name ? 1 : 0));
	}
	for (int i = 0; e_info && i < max_e_idx; i++) {
		const ego_item_type *e_ptr = &e_info[i];
		u64b m = e_ptr->name ? 1 : 0;
		for (int j = 0; j < MAX_EGO_TVALS; j++) m |= (u64b)e_ptr->tval[j] << (8 * j + 8);
		to.push_back(m);
	}
}

// The index, or nullptr when the tables do not stand and the makers walk
// everything.
static const object_index *object_index_of(void)
{
	if (!kinds_saved() || alloc_kind_size <= 0) return nullptr;
	object_index &x = obj_index;
	bool same_tables = x.valid && x.arts == a_info && x.arts_size == max_a_idx && x.egos == e_info && x.egos_size == max_e_idx;
	if (same_tables && x.stand == kinds_stand) return &x;
	// The kind tables were made anew: the index serves on while the rows
	// it was made from are the same.
	static std::vector<u64b> marks;
	index_marks(marks);
	if (same_tables && marks == x.marks) {
		x.stand = kinds_stand;
		return &x;
	}
	x.marks = marks;
	x.insta.clear();
	x.by_kind.clear();
	x.by_tval.clear();
	for (int i = 0; a_info && i < max_a_idx; i++) {
		const artifact_type *a_ptr = &a_info[i];
		if (!a_ptr->name) continue;
		if (a_ptr->flags3 & TR3_INSTA_ART) x.insta.push_back((s16b)i);
		else x.by_kind.push_back((u32b)a_ptr->tval << 24 | (u32b)a_ptr->sval << 16 | (u32b)i);
	}
	for (int i = 0; e_info && i < max_e_idx; i++) {
		const ego_item_type *e_ptr = &e_info[i];
		if (!e_ptr->name) continue;
		for (int j = 0; j < MAX_EGO_TVALS; j++) {
			bool seen = FALSE;
			for (int k = 0; k < j; k++) seen = seen || e_ptr->tval[k] == e_ptr->tval[j];
			if (!seen) x.by_tval.push_back((u32b)e_ptr->tval[j] << 16 | (u32b)i);
		}
	}
	std::sort(x.by_kind.begin(), x.by_kind.end());
	std::sort(x.by_tval.begin(), x.by_tval.end());
	x.valid = TRUE;
	x.stand = kinds_stand;
	x.arts = a_info;
	x.arts_size = max_a_idx;
	x.egos = e_info;
	x.egos_size = max_e_idx;
	return &x;
}

// The rows of a sorted index whose high bits (above shift) are key.
static std::pair<const u32b *, const u32b *> index_rows(const std::vector<u32b> &v, u32b key, int shift)
{
	const u32b *first = v.data(), *last = v.data() + v.size();
	u32b low = key << shift, high = low | ((1u << shift) - 1);
	return { std::lower_bound(first, last, low), std::upper_bound(first, last, high) };
}

// The one instant artifact at i, or FALSE.
static bool try_artifact_special(object_type *o_ptr, int i)
{
	if (!artifact_allowed(i, TRUE)) return FALSE;
	const artifact_type *a_ptr = &a_info[i];
	if (!artifact_rolls(a_ptr)) return FALSE;
	s16b k = lookup_kind(a_ptr->tval, a_ptr->sval);
	if (!k) return FALSE;
	if (k_info[k].level > object_level) {
		int d = (k_info[k].level - object_level) * 5;
		if (rand_int(d) != 0) return FALSE;
	}
	object_prep(o_ptr, k);
	o_ptr->name1 = (byte)i;
	prep_levels(o_ptr);
	return TRUE;
}

bool make_artifact_special(object_type *o_ptr)
{
	if (!dun_level) return FALSE;
	if (const object_index *x = object_index_of()) {
		for (s16b i : x->insta)
			if (try_artifact_special(o_ptr, i)) return TRUE;
		return FALSE;
	}
	for (int i = 0; i < max_a_idx; i++)
		if (try_artifact_special(o_ptr, i)) return TRUE;
	return FALSE;
}

// The ordinary artifact at i on o_ptr's kind, or FALSE.
static bool try_artifact(object_type *o_ptr, int i)
{
	if (!artifact_allowed(i, FALSE)) return FALSE;
	const artifact_type *a_ptr = &a_info[i];
	if (a_ptr->tval != o_ptr->tval || a_ptr->sval != o_ptr->sval) return FALSE;
	if (!artifact_rolls(a_ptr)) return FALSE;
	o_ptr->name1 = (byte)i;
	random_artifact_resistance(o_ptr);
	prep_levels(o_ptr);
	return TRUE;
}

bool make_artifact(object_type *o_ptr)
{
	if (!dun_level) return FALSE;
	if (o_ptr->number != 1) return FALSE;
	if (const object_index *x = object_index_of()) {
		auto [first, last] = index_rows(x->by_kind, (u32b)o_ptr->tval << 8 | o_ptr->sval, 16);
		for (const u32b *r = first; r < last; r++)
			if (try_artifact(o_ptr, (int)(*r & 0xFFFF))) return TRUE;
		return FALSE;
	}
	for (int i = 0; i < max_a_idx; i++)
		if (try_artifact(o_ptr, i)) return TRUE;
	return FALSE;
}

void random_artifact_resistance(object_type *o_ptr)
{
	bool power = FALSE, resist = FALSE;
	switch (o_ptr->name1) {
	case 11:
	case 12:
	case 35:
	case 46:
	case 59:
	case 108:
	case 120:
		power = TRUE;
		break;
	case 13:
	case 42:
	case 117:
		power = TRUE;
		resist = TRUE;
		break;
	case 64:
	case 73:
	case 75:
	case 76:
	case 77:
	case 83:
	case 89:
	case 110:
	case 126:
		if (rand_int(2) == 0) power = TRUE;
		else resist = TRUE;
		break;
	case 21:
	case 23:
	case 24:
	case 25:
	case 27:
	case 28:
	case 30:
	case 31:
	case 32:
	case 36:
	case 49:
	case 62:
	case 66:
	case 67:
	case 68:
	case 88:
	case 122:
		resist = TRUE;
		break;
	default: break;
	}
	if (power) {
		o_ptr->xtra1 = 3;
		o_ptr->xtra2 = (s16b)(rand_int(256) + 1);
	}
	if (resist) {
		artifact_bias = 0;
		random_resistance(o_ptr, FALSE, rand_int(22) + 17);
	}
}

// ---- Egos ----

static bool ego_fits(const ego_item_type *e_ptr, const object_type *o_ptr)
{
	for (int j = 0; j < MAX_EGO_TVALS; j++) {
		if (e_ptr->tval[j] == o_ptr->tval && e_ptr->min_sval[j] <= o_ptr->sval && o_ptr->sval <= e_ptr->max_sval[j])
			return TRUE;
	}
	return FALSE;
}

bool make_ego_item(object_type *o_ptr, bool good)
{
	if (artifact_p(o_ptr) || o_ptr->name2) return FALSE;

	static s16b *cand = nullptr;
	static int cand_size = 0;
	if (cand_size < max_e_idx) {
		delete[] cand;
		cand = new s16b[max_e_idx];
		cand_size = max_e_idx;
	}

	int n = 0;
	auto consider = [&](int i) {
		const ego_item_type *e_ptr = &e_info[i];
		if (!e_ptr->name) return;
		if (!ego_fits(e_ptr, o_ptr)) return;
		if (good ? (e_ptr->cost == 0) : (e_ptr->cost != 0)) return;
		cand[n++] = (s16b)i;
	};
	if (const object_index *x = object_index_of()) {
		auto [first, last] = index_rows(x->by_tval, o_ptr->tval, 16);
		for (const u32b *r = first; r < last; r++) consider((int)(*r & 0xFFFF));
	} else {
		for (int i = 0; i < max_e_idx; i++) consider(i);
	}

	for (int tries = 0; tries < 10 * n; tries++) {
		int e = cand[rand_int(n)];
		const ego_item_type *e_ptr = &e_info[e];
		if (e_ptr->level > dun_level) {
			if (rand_int(e_ptr->level - dun_level) != 0) continue;
		}
		int m = e_ptr->mrarity;
		if (rand_int(m - luck(-(m / 2), m / 2)) >= e_ptr->rarity) {
			o_ptr->name2 = (s16b)e;
			return TRUE;
		}
	}
	return FALSE;
}

void dragon_resist(object_type *o_ptr)
{
	do {
		artifact_bias = 0;
		if (rand_int(4) < 3) random_resistance(o_ptr, FALSE, rand_int(22) + 17);
		else random_resistance(o_ptr, FALSE, rand_int(14) + 5);
	} while (rand_int(2) == 0);
}

// Grows a die value by one and keeps growing it one in value times.
static void grow_die(byte *v)
{
	do {
		if (*v == 255) return;
		(*v)++;
	} while (rand_int(*v) == 0);
}

static void bonus_steps(s16b *v, u32b fego, u32b m1, u32b m2, u32b m3, u32b m5)
{
	if (fego & m1) *v += 1;
	if (fego & m2) *v += m_bonus(2, dun_level);
	if (fego & m3) *v += m_bonus(3, dun_level);
	if (fego & m5) *v += m_bonus(5, dun_level);
}

static const u32b stat_flags[6] = { TR1_STR, TR1_INT, TR1_WIS, TR1_DEX, TR1_CON, TR1_CHR };
static const u32b sust_flags[6] = { TR2_SUST_STR, TR2_SUST_INT, TR2_SUST_WIS, TR2_SUST_DEX, TR2_SUST_CON, TR2_SUST_CHR };

void add_random_ego_flag(object_type *o_ptr, u32b fego, bool *limit_blows)
{
	if (fego & ETR_SUSTAIN) o_ptr->art_flags2 |= sust_flags[rand_int(6)];

	if (fego & ETR_OLD_RESIST) {
		static const u32b res[11] = {
			TR2_RES_BLIND,
			TR2_RES_CONF,
			TR2_RES_SOUND,
			TR2_RES_SHARDS,
			TR2_RES_NETHER,
			TR2_RES_NEXUS,
			TR2_RES_CHAOS,
			TR2_RES_DISEN,
			TR2_RES_POIS,
			TR2_RES_DARK,
			TR2_RES_LITE,
		};
		o_ptr->art_flags2 |= res[rand_int(11)];
	}

	if (fego & ETR_ABILITY) {
		switch (rand_int(8)) {
		case 0: o_ptr->art_flags3 |= TR3_FEATHER; break;
		case 1: o_ptr->art_flags3 |= TR3_LITE1; break;
		case 2: o_ptr->art_flags3 |= TR3_SEE_INVIS; break;
		case 3: o_ptr->art_esp |= ESP_ALL; break;
		case 4: o_ptr->art_flags3 |= TR3_SLOW_DIGEST; break;
		case 5: o_ptr->art_flags3 |= TR3_REGEN; break;
		case 6: o_ptr->art_flags2 |= TR2_FREE_ACT; break;
		default: o_ptr->art_flags2 |= TR2_HOLD_LIFE; break;
		}
	}

	if (fego & ETR_R_ELEM) random_resistance(o_ptr, FALSE, rand_int(14) + 5);
	if (fego & ETR_R_LOW) random_resistance(o_ptr, FALSE, rand_int(12) + 5);
	if (fego & ETR_R_HIGH) random_resistance(o_ptr, FALSE, rand_int(22) + 17);
	if (fego & ETR_R_ANY) random_resistance(o_ptr, FALSE, rand_int(34) + 5);
	if (fego & ETR_R_DRAGON) dragon_resist(o_ptr);

	if (fego & ETR_SLAY_WEAP) {
		if (rand_int(3) == 0) {
			o_ptr->dd = (byte)((o_ptr->dd * 2 > 255) ? 255 : o_ptr->dd * 2);
		} else {
			grow_die(&o_ptr->dd);
			grow_die(&o_ptr->ds);
		}
		if (rand_int(5) == 0) o_ptr->art_flags1 |= TR1_BRAND_POIS;
		if (o_ptr->tval == TV_SWORD && rand_int(3) == 0) o_ptr->art_flags1 |= TR1_VORPAL;
	}

	if ((fego & ETR_DAM_DIE) && o_ptr->dd < 255) o_ptr->dd++;
	if ((fego & ETR_DAM_SIZE) && o_ptr->ds < 255) o_ptr->ds++;

	if (fego & ETR_LIMIT_BLOWS) *limit_blows = !*limit_blows;

	if (fego & ETR_PVAL_M1) o_ptr->pval += 1;
	if (fego & ETR_PVAL_M2) o_ptr->pval += m_bonus(2, dun_level);
	if (fego & ETR_PVAL_M3) o_ptr->pval += m_bonus(3, dun_level);
	if (fego & ETR_PVAL_M5) o_ptr->pval += m_bonus(5, dun_level);
	bonus_steps(&o_ptr->to_a, fego, ETR_AC_M1, ETR_AC_M2, ETR_AC_M3, ETR_AC_M5);
	bonus_steps(&o_ptr->to_h, fego, ETR_TH_M1, ETR_TH_M2, ETR_TH_M3, ETR_TH_M5);
	bonus_steps(&o_ptr->to_d, fego, ETR_TD_M1, ETR_TD_M2, ETR_TD_M3, ETR_TD_M5);

	if (fego & ETR_R_P_ABILITY) {
		static const u32b abil[6] = { TR1_STEALTH, TR1_SEARCH, TR1_INFRA, TR1_TUNNEL, TR1_SPEED, TR1_BLOWS };
		o_ptr->art_flags1 |= abil[rand_int(6)];
	}
	if (fego & ETR_R_STAT) o_ptr->art_flags1 |= stat_flags[rand_int(6)];
	if (fego & ETR_R_STAT_SUST) {
		int s = rand_int(6);
		o_ptr->art_flags1 |= stat_flags[s];
		o_ptr->art_flags2 |= sust_flags[s];
	}
	if (fego & ETR_R_IMMUNITY) {
		switch (rand_int(4)) {
		case 0:
			o_ptr->art_flags2 |= TR2_IM_FIRE;
			o_ptr->art_flags3 |= TR3_IGNORE_FIRE;
			break;
		case 1:
			o_ptr->art_flags2 |= TR2_IM_ACID;
			o_ptr->art_flags3 |= TR3_IGNORE_ACID;
			break;
		case 2:
			o_ptr->art_flags2 |= TR2_IM_ELEC;
			o_ptr->art_flags3 |= TR3_IGNORE_ELEC;
			break;
		default:
			o_ptr->art_flags2 |= TR2_IM_COLD;
			o_ptr->art_flags3 |= TR3_IGNORE_COLD;
			break;
		}
	}
}

// The powers of one ego on a new object.
static void apply_ego(object_type *o_ptr, int e)
{
	const ego_item_type *e_ptr = &e_info[e];
	bool limit_blows = FALSE;

	for (int j = 0; j < MAX_EGO_SLOTS; j++) {
		if (rand_int(100) >= e_ptr->rar[j]) continue;
		o_ptr->art_flags1 |= e_ptr->flags1[j];
		o_ptr->art_flags2 |= e_ptr->flags2[j];
		o_ptr->art_flags3 |= e_ptr->flags3[j];
		o_ptr->art_flags4 |= e_ptr->flags4[j];
		o_ptr->art_flags5 |= e_ptr->flags5[j];
		o_ptr->art_esp |= e_ptr->esp[j];
		add_random_ego_flag(o_ptr, e_ptr->fego[j], &limit_blows);
	}

	if (limit_blows && (o_ptr->art_flags1 & TR1_BLOWS) && o_ptr->pval > 2)
		o_ptr->pval -= rand_int(o_ptr->pval - 2) + 1;

	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if (f3 & TR3_CURSED) o_ptr->ident |= IDENT_CURSED;

	if (e_ptr->max_to_h > 0) o_ptr->to_h += rand_int(e_ptr->max_to_h) + 1;
	else if (e_ptr->max_to_h < 0) o_ptr->to_h -= rand_int(-e_ptr->max_to_h) + 1;
	if (e_ptr->max_to_d > 0) o_ptr->to_d += rand_int(e_ptr->max_to_d) + 1;
	else if (e_ptr->max_to_d < 0) o_ptr->to_d -= rand_int(-e_ptr->max_to_d) + 1;
	if (e_ptr->max_to_a > 0) o_ptr->to_a += rand_int(e_ptr->max_to_a) + 1;
	else if (e_ptr->max_to_a < 0) o_ptr->to_a -= rand_int(-e_ptr->max_to_a) + 1;
	if (e_ptr->max_pval > 0) o_ptr->pval += rand_int(e_ptr->max_pval) + 1;
	else if (e_ptr->max_pval < 0) o_ptr->pval -= rand_int(-e_ptr->max_pval) + 1;

	rating += e_ptr->rating;
}

// ---- Random artifact items of the game ----

void finalize_randart(object_type *o_ptr, int lev)
{
	(void)randnor(0, 5);
	int idx, tries = 0;
	do {
		idx = rand_int(MAX_RANDARTS);
		tries++;
	} while (random_artifacts[idx].generated && tries <= 2000);

	random_artifact *ra = &random_artifacts[idx];
	o_ptr->sval = (byte)idx;
	o_ptr->pval2 = ra->activation;
	o_ptr->xtra2 = (ra->activation < MAX_ACTIVATIONS) ? activation_info[ra->activation].activation : 0;
	ra->generated = TRUE;
	ra->level = (byte)lev;
}

// ---- apply_magic ----

void apply_magic(object_type *o_ptr, int lev, bool okay, bool good, bool great)
{
	lev += luck(-7, 7);

	object_kind *k_ptr = &k_info[o_ptr->k_idx];

	// Artifacts that are ordinary kinds exist once.
	if (k_ptr->flags3 & TR3_NORM_ART) {
		if (k_ptr->artifact || ((k_ptr->flags4 & TR4_SPECIAL_GENE) && !(k_allow_special && k_allow_special[o_ptr->k_idx]))) {
			object_prep(o_ptr, lookup_kind(k_ptr->btval, k_ptr->bsval));
			if (wizard) msg_print("We've been tricked!");
		}
		announce(o_ptr);
		// The kind is no longer legal: the kept tables are old.
		if (!k_info[o_ptr->k_idx].artifact) alloc_kind_table_valid = FALSE;
		k_info[o_ptr->k_idx].artifact = TRUE;
		return;
	}

	if (lev > 127) lev = 127;

	int f1 = lev + luck(-15, 15) + 10;
	if (f1 > 75) f1 = 75;
	int f2 = f1 / 2;
	if (f2 > 20) f2 = 20;

	int power = 0;
	if (good || rand_int(100) < f1) {
		power = 1;
		if (great || rand_int(100) < f2) power = 2;
	} else if (rand_int(100) < f1) {
		power = -1;
		if (rand_int(100) < f2) power = -2;
	}

	if (hack_apply_magic_power) {
		power = hack_apply_magic_power;
		hack_apply_magic_power = 0;
	}

	int rolls = great ? 4 : (power >= 2 ? 1 : 0);
	if (!okay || o_ptr->name1) rolls = 0;
	for (int i = 0; i < rolls; i++) {
		if (make_artifact(o_ptr)) break;
	}

	// The ring of the quest is not found before the quest is given.
	if (o_ptr->name1 == 13 && quest && max_q_idx > 17 && quest[17].status <= QUEST_STATUS_UNTAKEN) {
		o_ptr->name1 = 0;
		o_ptr->name2 = 0;
		o_ptr->name2b = 0;
		object_prep(o_ptr, lookup_kind(TV_RING, 53));
	}

	// A caller's artifact number outside the table makes no artifact.
	if (o_ptr->name1 && o_ptr->name1 >= max_a_idx) o_ptr->name1 = 0;

	if (o_ptr->name1) {
		artifact_type *a_ptr = &a_info[o_ptr->name1];
		a_ptr->cur_num = 1;
		object_take_numbers(o_ptr, a_ptr);
		o_ptr->number = 1;
		if (a_ptr->flags3 & TR3_CURSED) o_ptr->ident |= IDENT_CURSED;
		rating += (a_ptr->cost > 50000) ? 20 : 10;
		good_item_flag = TRUE;
		announce(o_ptr);
		return;
	}

	switch (o_ptr->tval) {
	case TV_MSTAFF:
	case TV_BOOMERANG:
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
	case TV_BOW:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_TRAPKIT:
	case TV_DAEMON_BOOK:
		if (power) a_m_aux_1(o_ptr, lev, power);
		break;
	case TV_BOOTS:
	case TV_GLOVES:
	case TV_HELM:
	case TV_CROWN:
	case TV_SHIELD:
	case TV_CLOAK:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
		if (power || (o_ptr->tval == TV_HELM && o_ptr->sval == 7) || (o_ptr->tval == TV_SHIELD && o_ptr->sval == 6) ||
		    (o_ptr->tval == TV_CLOAK && o_ptr->sval == 2))
			a_m_aux_2(o_ptr, lev, power);
		break;
	case TV_AMULET:
	case TV_RING:
		if (!power && rand_int(100) < 50) power = -1;
		a_m_aux_3(o_ptr, lev, power);
		break;
	case TV_RANDART:
		finalize_randart(o_ptr, lev);
		break;
	default:
		a_m_aux_4(o_ptr, lev, power);
		break;
	}

	if (o_ptr->art_name) {
		rating += 40;
	} else if (o_ptr->name2) {
		int current = o_ptr->name2;
		if (current > 0 && current < max_e_idx) apply_ego(o_ptr, current);
		if (o_ptr->name2b && o_ptr->name2b != current && o_ptr->name2b < max_e_idx) apply_ego(o_ptr, o_ptr->name2b);
		announce(o_ptr);
	}

	if (o_ptr->k_idx) {
		k_ptr = &k_info[o_ptr->k_idx];
		u32b g1, g2, g3, g4, g5, esp;
		if (k_ptr->flags3 & TR3_CURSED) o_ptr->ident |= IDENT_CURSED;
		object_flags(o_ptr, &g1, &g2, &g3, &g4, &g5, &esp);
		if (g4 & TR4_LEVELS) {
			o_ptr->elevel = (byte)(k_ptr->level / 10 + 1);
			o_ptr->exp = player_exp[o_ptr->elevel - 1];
		}
		if (o_ptr->tval == TV_MSTAFF && o_ptr->sval == 1 && o_ptr->pval < 0) o_ptr->pval = 0;
		if (o_ptr->tval == TV_ROD_MAIN) {
			o_ptr->pval2 = o_ptr->sval;
			if (g4 & TR4_CAPACITY) o_ptr->pval2 *= 2;
			o_ptr->timeout = o_ptr->pval2;
		}
		if (o_ptr->tval == TV_TRAPKIT && o_ptr->sval >= 4 && o_ptr->sval <= 6) {
			o_ptr->to_h = 0;
			o_ptr->to_d = 0;
		}
	}
}

// ---- Themes and filters ----

void init_match_theme(obj_theme theme)
{
	match_theme = theme;
}

bool theme_changed(obj_theme theme)
{
	return theme.treasure != match_theme.treasure || theme.combat != match_theme.combat ||
	    theme.magic != match_theme.magic || theme.tools != match_theme.tools;
}

bool kind_is_theme(int k_idx)
{
	const obj_theme &t = match_theme;
	if (!t.treasure && !t.combat && !t.magic && !t.tools) return TRUE;

	int p = 0;
	int tv = k_info[k_idx].tval;
	switch (tv) {
	case TV_SKELETON:
	case TV_BOTTLE:
	case TV_FIRESTONE:
	case TV_CORPSE:
	case TV_EGG:
	case TV_JUNK:
		p = 100 - (t.treasure + t.combat + t.magic + t.tools);
		break;
	case TV_CHEST:
	case TV_CROWN:
	case TV_DRAG_ARMOR:
	case TV_AMULET:
	case TV_RING:
		p = t.treasure;
		break;
	case TV_BOOMERANG:
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
	case TV_BOW:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_GLOVES:
	case TV_HELM:
	case TV_SHIELD:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
		p = t.combat;
		break;
	case TV_BATERIE:
	case TV_MSTAFF:
	case TV_PARCHEMENT:
	case TV_STAFF:
	case TV_WAND:
	case TV_ROD:
	case TV_ROD_MAIN:
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2:
	case TV_RANDART:
	case TV_RUNE1:
	case TV_RUNE2:
		p = t.magic;
		break;
	case TV_SPIKE:
	case TV_TOOL:
	case TV_INSTRUMENT:
	case TV_DIGGING:
	case TV_BOOTS:
	case TV_CLOAK:
	case TV_LITE:
	case TV_TRAPKIT:
	case TV_FLASK:
	case TV_FOOD:
		p = t.tools;
		break;
	default:
		if (tv >= TV_VALARIN_BOOK && tv <= TV_SPIRIT_BOOK) p = t.magic;
		break;
	}
	return rand_int(100) < p;
}

bool kind_is_legal(int k_idx)
{
	const object_kind *k_ptr = &k_info[k_idx];
	if (!kind_is_theme(k_idx)) return FALSE;
	if (k_ptr->flags4 & TR4_SPECIAL_GENE) return k_allow_special && k_allow_special[k_idx];
	if ((k_ptr->flags3 & TR3_NORM_ART) && k_ptr->artifact) return FALSE;
	if (k_ptr->tval == TV_CORPSE && k_ptr->sval >= 1 && k_ptr->sval <= 4) return FALSE;
	if (k_ptr->tval == TV_HYPNOS) return FALSE;
	if (k_ptr->tval == TV_SCROLL && k_ptr->sval == 54) return FALSE;
	if (k_ptr->tval == TV_RING && k_ptr->sval == 5) return FALSE;
	return TRUE;
}

// What makes a legal kind a good one.
static bool legal_kind_is_good(int k_idx)
{
	const object_kind *k_ptr = &k_info[k_idx];
	int tv = k_ptr->tval;
	if (tval_is_armour(tv)) return k_ptr->to_a >= 0 || k_ptr->sval > 112;
	switch (tv) {
	case TV_BOW:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_TRAPKIT:
		return k_ptr->to_h >= 0 && k_ptr->to_d >= 0;
	case TV_ARROW:
	case TV_BOLT:
	case TV_ROD_MAIN:
		return TRUE;
	case TV_RING:
		return k_ptr->sval == 31;
	case TV_AMULET:
		return k_ptr->sval == 8 || k_ptr->sval == 15 || (k_ptr->sval >= 23 && k_ptr->sval <= 25);
	default:
		if ((tv >= TV_VALARIN_BOOK && tv <= TV_MUSIC_BOOK) || tv == TV_SPIRIT_BOOK) return k_ptr->sval > 1;
		return FALSE;
	}
}

bool kind_is_good(int k_idx)
{
	return kind_is_legal(k_idx) && legal_kind_is_good(k_idx);
}

// ---- Random objects ----

// The allowed chances of all legal kinds and of the good ones, kept while
// the legal table stands: a good object swaps one for the other, and the
// good ones are those of the legal table that are good, so that a good
// object asks no kind again (nor rolls the theme for it a second time).
struct theme_tables {
	std::vector<byte> legal, good;
	bool good_valid = FALSE;
	// The rows where the two differ (the legal kinds that are not good).
	std::vector<int> drops;
	// The names the kind table gave the two (0 before the first copy).
	u32b legal_name = 0, good_name = 0;
};
// The current theme's.
static theme_tables cur;
static const alloc_row *kinds_table;
static int kinds_size = -1;
// The table holds the legal chances under the good name: the draw keeps
// the good sums, and the good object's one draw reads only those.
static bool good_by_name;

// The table's chances were just written: under the name they had before,
// whose sums the draw may still keep, or under a new one.
static void name_allowed(u32b *name)
{
	if (*name) {
		alloc_kind_back(*name);
		return;
	}
	alloc_kind_changed();
	*name = alloc_kind_serial;
}

static void copy_allowed(const std::vector<byte> &from, u32b *name)
{
	for (int i = 0; i < alloc_kind_size; i++) alloc_kind_table[i].prob_allowed = from[(size_t)i];
	good_by_name = FALSE;
	name_allowed(name);
}

// Puts the legal or the good chances in the table (to, named *to_name);
// when it holds the other of the two (named other), only the rows where
// they differ are written.
static void swap_allowed(const std::vector<byte> &to, u32b *to_name, u32b other)
{
	if (!cur.good_valid || !other || alloc_kind_serial != other) {
		copy_allowed(to, to_name);
		return;
	}
	for (int i : cur.drops) alloc_kind_table[i].prob_allowed = to[(size_t)i];
	name_allowed(to_name);
}

static void save_allowed(std::vector<byte> &to)
{
	to.resize((size_t)MAX(alloc_kind_size, 0));
	for (int i = 0; i < alloc_kind_size; i++) to[(size_t)i] = alloc_kind_table[i].prob_allowed;
}

static bool kinds_saved(void)
{
	return alloc_kind_table_valid && kinds_table == alloc_kind_table && kinds_size == alloc_kind_size;
}

// The legal and good tables of the last few themes, while the kind table
// stands: the objects of monsters and those of the floor take turns with
// their themes, and the rolls of a theme serve until the table is made anew.
#define THEMES_KEPT 8

static struct kept_theme {
	obj_theme theme;
	theme_tables tables;
	bool used;
} themes_kept[THEMES_KEPT];
static int themes_next;

static bool same_theme(const obj_theme &a, const obj_theme &b)
{
	return a.treasure == b.treasure && a.combat == b.combat && a.magic == b.magic && a.tools == b.tools;
}

static void forget_themes(void)
{
	kinds_stand++;
	for (kept_theme &k : themes_kept) k.used = FALSE;
}

static kept_theme *find_theme(const obj_theme &theme)
{
	for (kept_theme &k : themes_kept)
		if (k.used && same_theme(k.theme, theme)) return &k;
	return nullptr;
}

// Rolls the legal table of the current theme.
static void build_legal_kinds(void)
{
	get_obj_num_hook = kind_is_legal;
	get_obj_num_prep();
	good_by_name = FALSE;
	cur.legal_name = alloc_kind_serial;
	alloc_kind_table_valid = TRUE;
	kinds_table = alloc_kind_table;
	kinds_size = alloc_kind_size;
	save_allowed(cur.legal);
	cur.good_valid = FALSE;
}

// The table of every legal kind, made anew when it is no longer valid.
static void use_legal_kinds(void)
{
	if (kinds_saved()) {
		if (good_by_name && alloc_kind_serial == cur.good_name) {
			good_by_name = FALSE;
			alloc_kind_back(cur.legal_name);
		} else {
			good_by_name = FALSE;
			swap_allowed(cur.legal, &cur.legal_name, cur.good_name);
		}
		get_obj_num_hook = kind_is_legal;
		return;
	}
	// Made invalid from outside: the kept themes are as old.
	forget_themes();
	build_legal_kinds();
}

// The table of the good kinds; use_legal_kinds gives the legal one back.
static void use_good_kinds(void)
{
	if (!kinds_saved()) use_legal_kinds();
	if (!cur.good_valid) {
		// The rows of kinds that are not good, asked once while the
		// tables stand.
		static std::vector<int> rows_not_good;
		static u32b rows_stand;
		static const alloc_row *rows_table;
		static int rows_size = -1;
		if (rows_stand != kinds_stand || rows_table != alloc_kind_table || rows_size != alloc_kind_size) {
			rows_not_good.clear();
			for (int i = 0; i < alloc_kind_size; i++)
				if (!legal_kind_is_good(alloc_kind_table[i].index)) rows_not_good.push_back(i);
			rows_stand = kinds_stand;
			rows_table = alloc_kind_table;
			rows_size = alloc_kind_size;
		}
		cur.good = cur.legal;
		cur.drops.clear();
		for (int i : rows_not_good) {
			if (!cur.good[(size_t)i]) continue;
			cur.good[(size_t)i] = 0;
			cur.drops.push_back(i);
		}
		cur.good_valid = TRUE;
		cur.good_name = 0;
	}
	if (cur.good_name && cur.legal_name && alloc_kind_serial == cur.legal_name && alloc_kind_sums_kept(cur.good_name)) {
		alloc_kind_back(cur.good_name);
		good_by_name = TRUE;
	} else {
		swap_allowed(cur.good, &cur.good_name, cur.legal_name);
	}
	get_obj_num_hook = kind_is_good;
}

// Another theme: its kept tables when the kind table still stands, else
// its own rolls.
static void switch_theme(obj_theme theme)
{
	if (!kinds_saved()) {
		forget_themes();
		init_match_theme(theme);
		return;
	}
	kept_theme *k = find_theme(match_theme);
	if (!k) {
		k = &themes_kept[themes_next];
		themes_next = (themes_next + 1) % THEMES_KEPT;
	}
	k->theme = match_theme;
	k->tables = cur;
	k->used = TRUE;

	init_match_theme(theme);
	k = find_theme(theme);
	if (!k) {
		build_legal_kinds();
		return;
	}
	cur = k->tables;
	copy_allowed(cur.legal, &cur.legal_name);
	get_obj_num_hook = kind_is_legal;
}

bool make_object(object_type *j_ptr, bool good, bool great, obj_theme theme)
{
	int base = object_level + (good ? 10 : 0);
	int prob = good ? 10 + luck(-9, 9) : 1000;

	if (rand_int(prob) != 0 || !make_artifact_special(j_ptr)) {
		if (theme_changed(theme)) switch_theme(theme);
		if (good) use_good_kinds();
		else if (!alloc_kind_table_valid) use_legal_kinds();

		s16b k = get_obj_num(base);

		if (good) use_legal_kinds();
		if (!k) return FALSE;
		object_prep(j_ptr, k);
	}

	apply_magic(j_ptr, object_level, TRUE, good, great);

	if (j_ptr->tval == TV_SPIKE || tval_is_missile(j_ptr->tval)) j_ptr->number = (byte)damroll(6, 7);

	if (artifact_p(j_ptr)) j_ptr->number = 1;

	const object_kind *k_ptr = &k_info[j_ptr->k_idx];
	if (!(j_ptr->ident & IDENT_CURSED) && k_ptr->level > dun_level) {
		rating += k_ptr->level - dun_level;
		announce(j_ptr);
	}
	return TRUE;
}

// A grid an object may be put on: inside, open floor, empty and not permanent.
static obj_theme dungeon_theme(void)
{
	obj_theme none = { 0, 0, 0, 0 };
	if (!d_info || dungeon_type >= max_d_idx) return none;
	return d_info[dungeon_type].objs;
}

bool place_object(int y, int x, bool good, bool great)
{
	if (!in_bounds_inner(y, x) || !clean_floor_grid(y, x)) return FALSE;
	object_type forge;
	object_wipe(&forge);
	if (!make_object(&forge, good, great, dungeon_theme())) return FALSE;
	if (!floor_carry(y, x, &forge)) {
		release_artifact(&forge);
		return FALSE;
	}
	return TRUE;
}

#define COIN_BASE 480
#define COIN_KINDS 18

bool make_gold(object_type *j_ptr)
{
	int i = (rand_int(object_level + 2) + 3) / 2;
	if (rand_int(20) != 0) i--;
	else i += rand_int(object_level + 1);
	if (coin_type) i = coin_type;
	if (i > COIN_KINDS - 1) i = COIN_KINDS - 1;
	if (i < 0) i = 0;

	int k = COIN_BASE + i;
	if (k >= max_k_idx) return FALSE;
	object_prep(j_ptr, k);
	s32b base = k_info[k].cost;
	j_ptr->pval = base + 8 * rand_int(base) + rand_int(8) + 9;
	return TRUE;
}

bool place_gold(int y, int x)
{
	if (!in_bounds_inner(y, x) || !clean_floor_grid(y, x)) return FALSE;
	object_type forge;
	object_wipe(&forge);
	if (!make_gold(&forge)) return FALSE;
	return floor_carry(y, x, &forge) != 0;
}

void acquirement(int y1, int x1, int num, bool great, bool known)
{
	object_type forge;
	while (num-- > 0) {
		object_wipe(&forge);
		if (!make_object(&forge, TRUE, great, dungeon_theme())) continue;
		if (known) {
			object_aware(&forge);
			object_known(&forge);
		}
		drop_near(&forge, -1, y1, x1);
	}
}
