// The object spoilers: "obj-desc.spo" (every object kind by group, with its
// damage or armour, weight, level and value) and "artifact.spo" (every fixed
// artifact with what it gives).
#include "debug/wizard1.h"

#include <cstring>
#include <vector>

#include "core/defines.h"
#include "core/list-object-flags.h"
#include "core/list-tvals.h"
#include "core/types.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/generate.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"

// ---- Groups ----

// A row with a heading starts a group; one without adds its class to the
// group above. The row (0, "") ends the table.
struct grouper {
	// The object class a row collects. Zero is kept for the closing row, because both walks take
	// it as the end of the table.
	byte tval;
	// Null means the row continues the group above, so the first row of a table needs a heading of
	// its own.
	cptr name;
};

// clang-format off
static const grouper group_item[] = {
	{ TV_SHOT, "射撃物" }, { TV_ARROW, nullptr }, { TV_BOLT, nullptr },
	{ TV_BOW, "射撃武器" },
	{ TV_BOOMERANG, "ブーメラン" },
	{ TV_INSTRUMENT, "楽器" },
	{ TV_SWORD, "武器" }, { TV_POLEARM, nullptr }, { TV_HAFTED, nullptr }, { TV_AXE, nullptr },
	{ TV_DIGGING, nullptr }, { TV_MSTAFF, nullptr },
	{ TV_SOFT_ARMOR, "防具（体）" }, { TV_HARD_ARMOR, nullptr }, { TV_DRAG_ARMOR, nullptr },
	{ TV_CLOAK, "防具（その他）" }, { TV_SHIELD, nullptr }, { TV_HELM, nullptr }, { TV_CROWN, nullptr },
	{ TV_GLOVES, nullptr }, { TV_BOOTS, nullptr },
	{ TV_TOOL, "道具" },
	{ TV_AMULET, "アミュレット" },
	{ TV_RING, "指輪" },
	{ TV_SCROLL, "巻物" },
	{ TV_POTION, "薬" }, { TV_POTION2, nullptr },
	{ TV_FOOD, "食料" },
	{ TV_ROD_MAIN, "ロッド" },
	{ TV_ROD, "ロッドチップ" },
	{ TV_WAND, "魔法棒" },
	{ TV_STAFF, "杖" },
	{ TV_VALARIN_BOOK, "魔法書 (神霊)" },
	{ TV_MAGERY_BOOK, "魔法書 (魔道)" },
	{ TV_SHADOW_BOOK, "魔法書 (影)" },
	{ TV_CHAOS_BOOK, "魔法書 (カオス)" },
	{ TV_NETHER_BOOK, "魔法書 (冥界)" },
	{ TV_CRUSADE_BOOK, "魔法書 (戦闘)" },
	{ TV_SIGALDRY_BOOK, "魔法書 (秘術)" },
	{ TV_ILLUSION_BOOK, "魔法書 (幻術)" },
	{ TV_SYMBIOTIC_BOOK, "魔法書 (共生)" },
	{ TV_TRIBAL_BOOK, "魔法書 (部族)" },
	{ TV_DRUID_BOOK, "魔法書 (ドルイド)" },
	{ TV_MUSIC_BOOK, "魔法書 (音楽)" },
	{ TV_MAGIC_BOOK, "魔法書 (魔法)" },
	{ TV_PRAYER_BOOK, "魔法書 (祈祷)" },
	{ TV_DAEMON_BOOK, "魔法書 (悪魔)" },
	{ TV_SPIRIT_BOOK, "魔法書 (精神)" },
	{ TV_RUNE1, "ルーン" }, { TV_RUNE2, nullptr },
	{ TV_BATERIE, "エッセンス" },
	{ TV_CHEST, "箱" },
	{ TV_PARCHEMENT, "羊皮紙" },
	{ TV_SPIKE, "その他" }, { TV_LITE, nullptr }, { TV_FLASK, nullptr }, { TV_FIRESTONE, nullptr },
	{ TV_BOTTLE, nullptr }, { TV_SKELETON, nullptr },
	{ 0, "" },
};

// Melee classes that share one group in the kind table have headings of their own here. Row order
// is print order, and within a row the artifacts follow by index.
static const grouper group_artifact[] = {
	{ TV_SWORD, "刃のついた武器" },
	{ TV_POLEARM, "竿状武器" },
	{ TV_HAFTED, "鈍器" },
	{ TV_AXE, "斧" },
	{ TV_MSTAFF, "魔術師の杖" },
	{ TV_BOW, "弓" },
	{ TV_SHOT, "矢/弾" }, { TV_ARROW, nullptr }, { TV_BOLT, nullptr },
	{ TV_BOOMERANG, "ブーメラン" },
	{ TV_INSTRUMENT, "楽器" },
	{ TV_SOFT_ARMOR, "防具 (体)" }, { TV_HARD_ARMOR, nullptr }, { TV_DRAG_ARMOR, nullptr },
	{ TV_CLOAK, "クローク" },
	{ TV_SHIELD, "シールド" },
	{ TV_HELM, "帽子/冠" }, { TV_CROWN, nullptr },
	{ TV_GLOVES, "グローブ" },
	{ TV_BOOTS, "ブーツ" },
	{ TV_LITE, "光源" },
	{ TV_AMULET, "アミュレット" },
	{ TV_RING, "指輪" },
	{ 0, nullptr },
};
// clang-format on

// ---- "obj-desc.spo" ----

// What a kind shows: made from the kind, known, with no bonus.
struct kind_values {
	// object_desc_store is given no length with this buffer, so it has to hold the longest
	// description.
	char name[160];
	// Stays an empty string when the tval falls in none of the ranges kind_info tests; the column
	// then prints blank.
	char dam[80];
	// Weights count twentieths of a kilogram: 150 gives 150 / 20 = 7 and 150 * 5 % 100 = 50,
	// printed as 7.50.
	char wgt[80];
	int lev;
	s32b val;
};

// Forges a temporary object of the kind and reads the columns off it, so that name and value come
// from the general object routines.
static void kind_info(int k_idx, kind_values &v)
{
	object_type forge;
	object_prep(&forge, k_idx);
	// The known mark and the zeroed bonuses have to be in place before object_value and
	// object_desc_store are called, because both work from the forged object.
	forge.ident |= IDENT_KNOWN;
	forge.pval = 0;
	forge.to_a = 0;
	forge.to_h = 0;
	forge.to_d = 0;

	v.lev = k_info[k_idx].level;
	v.val = object_value(&forge);
	object_desc_store(v.name, &forge, FALSE, 0);

	v.dam[0] = '\0';
	int tval = forge.tval;
	// Two inclusive tval ranges give damage dice and a third gives the armour value, so the result
	// depends on the order of the TV_ constants: renumbering a class can move it into or out of
	// this column. With dd 2 and ds 5 the text is "2d5".
	if ((tval >= TV_SHOT && tval <= TV_BOLT) || (tval >= TV_DIGGING && tval <= TV_AXE))
		strnfmt(v.dam, sizeof(v.dam), "%dd%d", forge.dd, forge.ds);
	else if (tval >= TV_BOOTS && tval <= TV_DRAG_ARMOR) strnfmt(v.dam, sizeof(v.dam), "%d", forge.ac);

	// In kilograms, as the store and the pack show it.
	strnfmt(v.wgt, sizeof(v.wgt), "%3d.%02d", (int)(forge.weight / 20), (int)(forge.weight * 5 % 100));
}

// By value, then level, lowest first.
static void print_kinds(std::vector<int> &who)
{
	// Each kind is worked out once, up front, so the sort compares stored values and forges
	// nothing.
	std::vector<kind_values> v(who.size());
	for (size_t i = 0; i < who.size(); i++) kind_info(who[i], v[i]);

	// The sort moves indices into v, not the records with their text buffers.
	std::vector<size_t> order(who.size());
	for (size_t i = 0; i < order.size(); i++) order[i] = i;
	// Adjacent swaps over size - 1 passes are enough to bring an entry from one end to the other.
	// The work grows with the square of the group size.
	for (size_t pass = 1; pass < order.size(); pass++) {
		for (size_t j = 0; j + 1 < order.size(); j++) {
			const kind_values &a = v[order[j]], &b = v[order[j + 1]];
			// Strict comparisons leave full ties alone, so kinds equal in value and level keep the
			// order they were collected in. Value 100 at level 5 goes before value 100 at level
			// 10, and both go before value 120 at level 1.
			if (b.val < a.val || (b.val == a.val && b.lev < a.lev)) std::swap(order[j], order[j + 1]);
		}
	}
	for (size_t i : order)
		std::fprintf(fff, "     %-45s%8s%7s%5d%9ld\n", v[i].name, v[i].dam, v[i].wgt, v[i].lev, (long)v[i].val);
}

// Returns -1 when the file cannot be opened, before anything is written; otherwise the result is
// that of spoiler_close.
errr spoil_obj_desc(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	std::fprintf(fff, "Spoiler File -- Basic Items (%d.%d.%d)\n\n\n", SPOILER_VERSION_MAJOR, SPOILER_VERSION_MINOR,
		SPOILER_VERSION_PATCH);
	std::fprintf(fff, "%-45s     %8s%7s%5s%9s\n", "Description", "Dam/AC", "Wgt", "Lev", "Cost");
	std::fprintf(fff, "%-45s     %8s%7s%5s%9s\n", "----------------------------------------", "------", "---", "---",
		"----");

	// Holds the kinds of the current group across its rows, since sorting has to wait until the
	// last row without a heading has added its class.
	std::vector<int> who;
	for (const grouper *g = group_item;; g++) {
		// The closing row is handled inside the loop and not by its condition, because the last
		// group is still waiting in who and must be printed first.
		bool end = !g->tval;
		if (end || g->name) {
			// A heading closes the group before it, so the old group is printed and cleared before
			// the new heading goes out. At the first row who is empty and nothing is printed.
			if (!who.empty()) print_kinds(who);
			who.clear();
			if (end) break;
			std::fprintf(fff, "\n\n%s\n\n", g->name);
		}
		for (int k = 1; k < max_k_idx; k++) {
			const object_kind *k_ptr = &k_info[k];
			if (k_ptr->tval != g->tval || (k_ptr->flags3 & TR3_INSTA_ART)) continue;
			who.push_back(k);
		}
	}

	return spoiler_close(fname);
}

// ---- "artifact.spo" ----

struct flag_desc {
	// One bit of a flag word. The row does not say which word, so a table must be passed together
	// with the word that its TR1_, TR2_ or TR3_ prefix names.
	u32b flag;
	cptr desc;
};

// clang-format off
static const flag_desc stat_flags_desc[] = {
	{ TR1_STR, "腕力" }, { TR1_INT, "知能" }, { TR1_WIS, "賢さ" },
	{ TR1_DEX, "器用" }, { TR1_CON, "耐久" }, { TR1_CHR, "魅力" },
};
// Listed after the stats, and only when pval is not zero, since the printed modifier is what
// applies to them.
static const flag_desc pval_flags1_desc[] = {
	{ TR1_STEALTH, "隠密行動能力" }, { TR1_SEARCH, "探索能力" }, { TR1_INFRA, "赤外線視力" },
	{ TR1_TUNNEL, "採掘能力" }, { TR1_BLOWS, "攻撃回数" }, { TR1_SPEED, "スピード" },
};
static const flag_desc slay_flags_desc[] = {
	{ TR1_SLAY_ANIMAL, "動物" }, { TR1_SLAY_EVIL, "邪悪" }, { TR1_SLAY_UNDEAD, "アンデッド" },
	{ TR1_SLAY_DEMON, "デーモン" }, { TR1_SLAY_ORC, "オーク" }, { TR1_SLAY_TROLL, "トロル" },
	{ TR1_SLAY_GIANT, "巨人" }, { TR1_SLAY_DRAGON, "ドラゴン" }, { TR1_KILL_DRAGON, "*ドラゴン*" },
};
// Whole phrases and not single nouns, so the printer separates them with ';' and gives them no
// heading.
static const flag_desc brand_flags_desc[] = {
	{ TR1_BRAND_ACID, "酸の武器" }, { TR1_BRAND_ELEC, "電撃の武器" }, { TR1_BRAND_FIRE, "焼棄の武器" },
	{ TR1_BRAND_COLD, "凍結の武器" }, { TR1_BRAND_POIS, "毒の武器" }, { TR1_CHAOTIC, "混沌の印" },
	{ TR1_VAMPIRIC, "吸血の武器" }, { TR1_IMPACT, "地震の衝撃を与える" }, { TR1_VORPAL, "非常に鋭い" },
};
// The longest table: with all 16 bits set it needs 17 entries, the end included, which fits
// MAX_LIST.
static const flag_desc resist_flags_desc[] = {
	{ TR2_RES_ACID, "酸" }, { TR2_RES_ELEC, "電撃" }, { TR2_RES_FIRE, "火" }, { TR2_RES_COLD, "冷気" },
	{ TR2_RES_POIS, "毒" }, { TR2_RES_FEAR, "恐怖" }, { TR2_RES_LITE, "光" }, { TR2_RES_DARK, "闇" },
	{ TR2_RES_BLIND, "盲目" }, { TR2_RES_CONF, "混乱" }, { TR2_RES_SOUND, "轟音" }, { TR2_RES_SHARDS, "破片" },
	{ TR2_RES_NETHER, "地獄" }, { TR2_RES_NEXUS, "因果混乱" }, { TR2_RES_CHAOS, "カオス" }, { TR2_RES_DISEN, "劣化" },
};
// Tested apart from the resistances, so an artifact with both bits for fire shows fire in both
// lists.
static const flag_desc immune_flags_desc[] = {
	{ TR2_IM_ACID, "酸" }, { TR2_IM_ELEC, "電撃" }, { TR2_IM_FIRE, "火" }, { TR2_IM_COLD, "冷気" },
};
static const flag_desc sustain_flags_desc[] = {
	{ TR2_SUST_STR, "腕力" }, { TR2_SUST_INT, "知能" }, { TR2_SUST_WIS, "賢さ" },
	{ TR2_SUST_DEX, "器用" }, { TR2_SUST_CON, "耐久" }, { TR2_SUST_CHR, "魅力" },
};
static const flag_desc misc_flags2_desc[] = {
	{ TR2_REFLECT, "反射" }, { TR2_FREE_ACT, "麻痺知らず" }, { TR2_HOLD_LIFE, "経験値保持" },
};
// Shares one list with misc_flags2_desc. The fullest case is 3 + 13 rows, the light sentence, two
// curse texts and the end, 20 of the 24 entries; redo this sum when adding a row.
static const flag_desc misc_flags3_desc[] = {
	{ TR3_SH_FIRE, "炎のオーラ" }, { TR3_SH_ELEC, "電気のオーラ" }, { TR3_NO_TELE, "テレポート妨害" },
	{ TR3_NO_MAGIC, "反魔法" }, { TR3_WRAITH, "幽体化" }, { TR3_FEATHER, "浮遊" },
	{ TR3_SEE_INVIS, "透明物体感知" }, { TR3_SLOW_DIGEST, "遅消化" }, { TR3_REGEN, "急速回復" },
	{ TR3_XTRA_SHOTS, "追加射撃" }, { TR3_DRAIN_EXP, "経験値を吸い取る" }, { TR3_AGGRAVATE, "モンスターを怒らせる" },
	{ TR3_BLESSED, "祝福された刃" },
};
// clang-format on

// Room for every row of the longest table, the light sentence, two curse
// texts and the end of the list.
#define MAX_LIST 24
// The light sentence is built here.
#define LIGHT_TEXT_LEN 80

// What one artifact gives; every list ends with an empty entry.
struct obj_desc_list {
	char description[160];
	// Written only for a nonzero pval, so read it only when pval_affects has an entry. Twelve
	// bytes hold a sign, ten digits and the terminator.
	char pval_desc[12];
	cptr pval_affects[MAX_LIST];
	cptr slays[MAX_LIST];
	cptr brands[MAX_LIST];
	cptr immunities[MAX_LIST];
	cptr resistances[MAX_LIST];
	cptr sustains[MAX_LIST];
	// One entry may point into the light buffer of this same record. A copy of the record would
	// still refer to the first one's buffer, so pass it by reference.
	cptr misc_magic[MAX_LIST];
	char light[LIGHT_TEXT_LEN];
	char misc_desc[80];
	// Null when there is no activation to print, unlike the lists, which end with an empty string.
	cptr activation;
};

// Appends, in table order, the text of every row whose bit is set; the new
// end of the list.
template <size_t N> static cptr *spoiler_flag_aux(u32b flags, const flag_desc (&table)[N], cptr *list)
{
	for (const flag_desc &d : table)
		if (flags & d.flag) *list++ = d.desc;
	// No end marker is written here, so that several tables can be chained into one list. The
	// caller stores the empty entry last and must have room for it.
	return list;
}

// Every flag of the table set.
template <size_t N> static bool all_flags(u32b flags, const flag_desc (&table)[N])
{
	// Lets a full set be given as one phrase in place of six entries; a single clear bit is enough
	// to refuse.
	for (const flag_desc &d : table)
		if (!(flags & d.flag)) return false;
	return true;
}

// One call of object_flags fills all six words, so the analyze functions that take them work from
// the same reading.
struct art_flags {
	u32b f1, f2, f3, f4, f5, esp;
};

static void analyze_general(object_type *o_ptr, obj_desc_list &d)
{
	object_desc_store(d.description, o_ptr, TRUE, 1);
}

static void analyze_pval(const object_type *o_ptr, const art_flags &f, obj_desc_list &d)
{
	cptr *p = d.pval_affects;
	// For pval 0 the list holds just its end marker and pval_desc stays unset; the printer then
	// leaves the whole line out.
	if (o_ptr->pval) {
		// The format brings its own minus, so only the plus is added by hand: 3 becomes "+3" and
		// -2 becomes "-2".
		strnfmt(d.pval_desc, sizeof(d.pval_desc), "%s%ld", o_ptr->pval >= 0 ? "+" : "", (long)o_ptr->pval);
		// All six stat bits give one phrase, while five of them give five entries. Either way p
		// ends at the next free slot, where the other abilities go on.
		if (all_flags(f.f1, stat_flags_desc)) *p++ = "全てのステータス";
		else p = spoiler_flag_aux(f.f1, stat_flags_desc, p);
		p = spoiler_flag_aux(f.f1, pval_flags1_desc, p);
	}
	*p = "";
}

static void analyze_sustains(const art_flags &f, obj_desc_list &d)
{
	cptr *p = d.sustains;
	if (all_flags(f.f2, sustain_flags_desc)) *p++ = "全てのステータス";
	else p = spoiler_flag_aux(f.f2, sustain_flags_desc, p);
	*p = "";
}

static void analyze_misc_magic(const object_type *o_ptr, const art_flags &f, obj_desc_list &d)
{
	cptr *p = d.misc_magic;
	p = spoiler_flag_aux(f.f2, misc_flags2_desc, p);
	p = spoiler_flag_aux(f.f3, misc_flags3_desc, p);

	// The light it gives, in the words of its own description; nothing
	// for an artifact that gives none.
	cptr light = object_light_text(d.light, sizeof(d.light), o_ptr->tval, f.f3, f.f4);
	if (light) *p++ = light;

	// The curse flags alone print nothing: the object itself must be marked as cursed.
	if (o_ptr->ident & IDENT_CURSED) {
		// Stands outside the chain below, so this text can appear together with one of the other
		// three. In the chain permanent outranks heavy, and the plain text is left for a curse
		// that is neither.
		if (f.f3 & TR3_TY_CURSE) *p++ = "古代の呪いがかけられている";
		if (f.f3 & TR3_PERMA_CURSE) *p++ = "永遠の呪いがかけられている";
		else if (f.f3 & TR3_HEAVY_CURSE) *p++ = "強力な呪いがかけられている";
		else *p++ = "呪われている";
	}
	*p = "";
}

static void analyze_misc(const object_type *o_ptr, obj_desc_list &d)
{
	// Level, rarity, weight and cost come from the artifact table and not from the forged object,
	// so name1 must already hold the artifact's index.
	const artifact_type *a_ptr = &a_info[o_ptr->name1];
	strnfmt(d.misc_desc, sizeof(d.misc_desc), "階 %u, 稀少度 %u, 重さ %d.%02d kg, ＄ %ld", a_ptr->level, a_ptr->rarity,
		(int)(a_ptr->weight / 20), (int)((a_ptr->weight % 20) * 5), (long)a_ptr->cost);
}

static void object_analyze(object_type *o_ptr, obj_desc_list &d)
{
	art_flags f;
	// Has to run before the analyze calls that take f, because nothing else fills it.
	object_flags(o_ptr, &f.f1, &f.f2, &f.f3, &f.f4, &f.f5, &f.esp);

	analyze_general(o_ptr, d);
	analyze_pval(o_ptr, f, d);
	*spoiler_flag_aux(f.f1, brand_flags_desc, d.brands) = "";
	*spoiler_flag_aux(f.f1, slay_flags_desc, d.slays) = "";
	*spoiler_flag_aux(f.f2, immune_flags_desc, d.immunities) = "";
	*spoiler_flag_aux(f.f2, resist_flags_desc, d.resistances) = "";
	analyze_sustains(f, d);
	analyze_misc_magic(o_ptr, f, d);
	analyze_misc(o_ptr, d);
	d.activation = item_activation(o_ptr, 0);
}

static void spoiler_print_art(const obj_desc_list &d)
{
	std::fprintf(fff, "%s\n", d.description);
	// An empty list starts with an empty string, so its first character tells whether there is a
	// modifier line. The same test keeps an unset pval_desc from being read.
	if (d.pval_affects[0][0]) {
		char header[40];
		strnfmt(header, sizeof(header), "%s の修正 :", d.pval_desc);
		spoiler_outlist(header, d.pval_affects, ',');
	}
	spoiler_outlist("スレイヤーの武器 :", d.slays, ',');
	spoiler_outlist("", d.brands, ';');
	spoiler_outlist("免疫 :", d.immunities, ',');
	spoiler_outlist("耐性 :", d.resistances, ',');
	spoiler_outlist("維持 :", d.sustains, ',');
	spoiler_outlist("", d.misc_magic, ';');
	if (d.activation) std::fprintf(fff, "%s発動可能 : %s\n", "    ", d.activation);
	std::fprintf(fff, "%s%s\n\n", "    ", d.misc_desc);
}

// The artifact as it is generated, made from its kind; false for an
// artifact without a name or without a kind of its class and sval. Making
// it counts as nothing: the artifact can still be found, and the level's
// rating stays as it was.
static bool make_fake_artifact(object_type *o_ptr, int a_idx)
{
	artifact_type *a_ptr = &a_info[a_idx];
	// Both refusals come before the object is prepared, so o_ptr holds nothing usable after a
	// false return.
	if (!a_ptr->name) return false;
	int k_idx = spoiler_find_kind(a_ptr->tval, a_ptr->sval);
	if (!k_idx) return false;

	// These four values are copied before the object is made and written back afterwards, so
	// whatever apply_magic does to them does not outlast this function. A new early return between
	// the two blocks would have to restore them too.
	byte cur_num = a_ptr->cur_num;
	bool kind_made = k_info[k_idx].artifact;
	s16b old_rating = rating;
	bool old_good = good_item_flag;

	object_prep(o_ptr, k_idx);
	// Set before apply_magic, so that call already sees which artifact the object is. The index
	// must fit in a byte, which the caller's limit of 256 ensures.
	o_ptr->name1 = (byte)a_idx;
	apply_magic(o_ptr, -1, TRUE, TRUE, TRUE);

	a_ptr->cur_num = cur_num;
	k_info[k_idx].artifact = kind_made;
	rating = old_rating;
	good_item_flag = old_good;
	return true;
}

errr spoil_artifact(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	spoiler_underline(format("Artifact Spoilers for Kestrune Version %d.%d.%d", SPOILER_VERSION_MAJOR,
		SPOILER_VERSION_MINOR, SPOILER_VERSION_PATCH));

	// Artifacts are printed as they are found, without sorting, so no group is left waiting at the
	// closing row and it can simply end the loop.
	for (const grouper *g = group_artifact; g->tval; g++) {
		if (g->name) {
			spoiler_blanklines(2);
			spoiler_underline(g->name);
			spoiler_blanklines(1);
		}
		// The artifact table names its members by a byte.
		for (int j = 1; j < max_a_idx && j < 256; j++) {
			if (a_info[j].tval != g->tval) continue;
			object_type forge;
			// A refused index is skipped here, so object_analyze is given only a finished
			// artifact.
			if (!make_fake_artifact(&forge, j)) continue;
			obj_desc_list d;
			object_analyze(&forge, d);
			spoiler_print_art(d);
		}
	}

	return spoiler_close(fname);
}
