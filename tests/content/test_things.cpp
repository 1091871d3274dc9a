// The shipped library's terrain, objects, artifacts, egos, traps, vaults,
// wilderness terrain and text files: every table loads, its cache reads
// back, and the records the game's code names by number are what it needs.
#include "shipped_fixture.h"

#include "core/defines.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every table of this volume, loaded once.
class Things : public ShippedTables<Things> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("things"));
		load(f_info_table);
		load(k_info_table);
		load(a_info_table);
		load(set_info_table);
		load(e_info_table);
		load(ra_info_table);
		load(wf_info_table);
		load(t_info_table);
		errr code = 0;
		info_result r = init_info_quiet(&v_info_table, &code);
		if (r != INFO_REBUILT && r != INFO_PARSED_ONLY && r != INFO_FROM_CACHE)
			failure += "v_info.txt: result " + std::to_string(r) + " code " + std::to_string(code) + " line " +
			    std::to_string(error_line) + "\n";
		loaded = true;
	}

	static int kind(int tval, int sval)
	{
		for (int i = 1; i < max_k_idx; i++)
			if (k_info[i].name && k_info[i].tval == tval && k_info[i].sval == sval) return i;
		return 0;
	}

	static bool ego_fits(int e, int tval, int sval)
	{
		const ego_item_type &x = e_info[e];
		for (int i = 0; i < MAX_EGO_TVALS; i++)
			if (x.tval[i] == tval && x.min_sval[i] <= sval && sval <= x.max_sval[i]) return true;
		return false;
	}

	// The non-comment lines of a text file of the built library tree.
	static std::vector<std::string> lines(const std::string &name)
	{
		std::vector<std::string> out;
		std::ifstream in("lib/file/jp/" + name, std::ios::binary);
		std::string l;
		while (std::getline(in, l)) {
			if (!l.empty() && l[0] == '#') continue;
			out.push_back(l);
		}
		return out;
	}
};

TEST_F(Things, LimitsLeaveRoomAboveEveryRecord)
{
	struct {
		cptr what;
		int limit;
		int highest;
	} rows[] = {
		{ "features", max_f_idx, 203 },
		{ "kinds", max_k_idx, 497 },
		{ "artifacts", max_a_idx, 208 },
		{ "egos", max_e_idx, 163 },
		{ "traps", max_t_idx, 175 },
	};
	for (auto &r : rows) EXPECT_GT(r.limit, r.highest) << r.what;
	for (int i = max_f_idx - 1; i > 0; i--)
		if (f_info[i].name) {
			EXPECT_LT(i + 5, max_f_idx) << "features";
			break;
		}
	for (int i = max_k_idx - 1; i > 0; i--)
		if (k_info[i].name) {
			EXPECT_LT(i + 5, max_k_idx) << "kinds";
			break;
		}
}

// Stepping onto an altar names it once ("%sがある。"): the altars carry no
// walk-in text of their own to say it again.
TEST_F(Things, AltarsAreNamedOnceOnArrival)
{
	for (int f = FEAT_ALTAR_HEAD; f <= FEAT_ALTAR_TAIL; f++) {
		ASSERT_NE(f_info[f].name, 0u) << f;
		EXPECT_LE(f_info[f].text, F_TEXT_BUILTIN) << f_text + f_info[f].text;
	}
}

TEST_F(Things, FeaturesTheCodeNamesByNumber)
{
	const u32b walkable_wall = FF1_NO_WALK | FF1_NO_VISION;
	struct {
		int f;
		u32b set;
		u32b clear;
	} rows[] = {
		{ 1, FF1_FLOOR, FF1_REMEMBER | FF1_NO_WALK },
		{ 3, FF1_FLOOR, FF1_NO_WALK },
		{ 6, 0, FF1_NO_WALK },
		{ 7, 0, FF1_NO_WALK },
		{ 8, 0, FF1_NO_WALK },
		{ 9, 0, FF1_NO_WALK },
		{ 32, FF1_DOOR | walkable_wall, 0 },
		{ 48, FF1_WALL | walkable_wall, FF1_PERMANENT },
		{ 49, FF1_TUNNELABLE | walkable_wall, FF1_PERMANENT },
		{ 50, FF1_WALL | FF1_TUNNELABLE, FF1_PERMANENT },
		{ 51, FF1_WALL | FF1_TUNNELABLE, FF1_PERMANENT },
		{ 56, FF1_WALL | FF1_TUNNELABLE, FF1_PERMANENT },
		{ 60, FF1_WALL | FF1_PERMANENT, 0 },
		{ 61, FF1_WALL | FF1_PERMANENT, 0 },
		{ 62, FF1_WALL | FF1_PERMANENT, 0 },
		{ 63, FF1_WALL | FF1_PERMANENT, 0 },
		{ 64, FF1_FLOOR, FF1_NO_WALK },
		{ 74, 0, FF1_NO_WALK | FF1_FLOOR },
		{ 84, FF1_FLOOR, FF1_NO_WALK },
		{ 85, FF1_FLOOR, FF1_NO_WALK },
		{ 86, FF1_FLOOR, FF1_NO_WALK },
		{ 87, FF1_NO_WALK | FF1_CAN_FLY, FF1_FLOOR },
		{ 89, FF1_FLOOR, FF1_NO_WALK },
		{ 90, FF1_FLOOR, FF1_NO_WALK },
		{ 96, FF1_NO_VISION | FF1_CAN_LEVITATE, FF1_FLOOR },
		{ 98, FF1_WALL | FF1_TUNNELABLE, FF1_PERMANENT },
		{ 160, 0, FF1_NO_WALK },
		{ 172, FF1_FLOOR, 0 },
		{ 175, FF1_FLOOR, FF1_NO_WALK },
		{ 176, 0, FF1_NO_WALK },
		{ 178, FF1_FLOOR, FF1_NO_WALK },
		{ 179, 0, FF1_NO_WALK },
		{ 180, 0, FF1_NO_WALK },
		{ 181, FF1_FLOOR, 0 },
		{ 187, FF1_FLOOR, FF1_NO_WALK },
		{ 188, FF1_NO_WALK, FF1_WALL | FF1_NO_VISION },
		{ 189, FF1_NO_VISION, FF1_NO_WALK },
		{ 203, 0, FF1_NO_WALK },
	};
	for (auto &r : rows) {
		ASSERT_NE(f_info[r.f].name, 0u) << "feature " << r.f;
		EXPECT_EQ(f_info[r.f].flags1 & r.set, r.set) << "feature " << r.f;
		EXPECT_EQ(f_info[r.f].flags1 & r.clear, 0u) << "feature " << r.f;
	}
	// The numbered ranges: doors by strength, veins, the Pattern, the altars.
	for (int f = 32; f <= 47; f++) EXPECT_TRUE(f_info[f].flags1 & FF1_DOOR) << f;
	for (int f : { 2, 4, 5, 10, 11, 13, 14, 15, 52, 53, 54, 55, 57, 58, 59, 75, 88, 91, 92, 93, 94, 97, 99, 100,
	         116, 117, 118, 174, 182, 199, 202 })
		EXPECT_NE(f_info[f].name, 0u) << f;
	for (int f = 65; f <= 73; f++) EXPECT_NE(f_info[f].name, 0u) << f;
	for (int f = 161; f <= 171; f++) EXPECT_NE(f_info[f].name, 0u) << f;
	// Hidden treasure and secret doors look like the wall around them.
	EXPECT_EQ(f_info[48].mimic, 56);
	EXPECT_EQ(f_info[52].mimic, 50);
	EXPECT_EQ(f_info[53].mimic, 51);
	EXPECT_EQ(f_info[99].mimic, 98);
	// Lava and the great fire burn whoever stands in them.
	for (int f : { 85, 86, 178 }) {
		EXPECT_EQ(f_info[f].effect_type[0], 5) << f;
		EXPECT_GT(f_info[f].effect_freq[0], 0) << f;
	}
	// The game completes a blocking text with "。" or "ようだ。"; plain floor
	// says nothing when stepped on (it keeps the built-in text).
	for (int f = 1; f < max_f_idx; f++) {
		if (!f_info[f].name) continue;
		std::string b = f_text + f_info[f].block;
		EXPECT_FALSE(b.size() >= 2 && b.compare(b.size() - 2, 2, "。") == 0) << "feature " << f << ": " << b;
	}
	EXPECT_EQ(f_info[1].text, 1u);
	// Monsters track the player by sound only over features 48 and below,
	// so every plain floor must be numbered there.
	for (int f = 49; f < max_f_idx; f++)
		if (f_info[f].name && f != 172 && f != 175) {
			EXPECT_FALSE((f_info[f].flags1 & FF1_FLOOR) && !(f_info[f].flags1 & FF1_REMEMBER)) << f;
		}
}

TEST_F(Things, KindsTheCodeNamesByNumber)
{
	EXPECT_EQ(k_info[21].tval, TV_FOOD) << "create food makes kind 21";
	for (int i = 0; i < 18; i++) {
		EXPECT_EQ(k_info[480 + i].tval, TV_GOLD) << 480 + i;
		EXPECT_EQ(k_info[480 + i].chance[0], 0) << "coins are never drawn as objects";
		if (i) {
			EXPECT_GE(k_info[480 + i].cost, k_info[479 + i].cost) << 480 + i;
		}
	}
	// Kinds the code makes or tests by class and sub-kind.
	struct {
		int tval, sval;
	} need[] = {
		{ TV_FOOD, 0 },
		{ TV_FOOD, 16 },
		{ TV_FOOD, 35 },
		{ TV_FOOD, 40 },
		{ TV_FOOD, 42 },
		{ TV_POTION, 0 },
		{ TV_POTION, 3 },
		{ TV_POTION, 6 },
		{ TV_POTION, 55 },
		{ TV_POTION, 63 },
		{ TV_POTION2, 1 },
		{ TV_POTION2, 13 },
		{ TV_POTION2, 18 },
		{ TV_SCROLL, 11 },
		{ TV_SCROLL, 24 },
		{ TV_SCROLL, 32 },
		{ TV_SCROLL, 53 },
		{ TV_SCROLL, 54 },
		{ TV_STAFF, 30 },
		{ TV_STAFF, 31 },
		{ TV_WAND, 17 },
		{ TV_WAND, 30 },
		{ TV_ROD, 0 },
		{ TV_ROD, 3 },
		{ TV_ROD, 30 },
		{ TV_RING, 37 },
		{ TV_RING, 50 },
		{ TV_RING, 53 },
		{ TV_AMULET, 16 },
		{ TV_LITE, 0 },
		{ TV_LITE, 1 },
		{ TV_LITE, 3 },
		{ TV_SHOT, 1 },
		{ TV_ARROW, 1 },
		{ TV_ARROW, 2 },
		{ TV_BOLT, 1 },
		{ TV_BOLT, 2 },
		{ TV_SWORD, 1 },
		{ TV_SWORD, 4 },
		{ TV_SWORD, 16 },
		{ TV_SWORD, 17 },
		{ TV_SWORD, 30 },
		{ TV_HAFTED, 5 },
		{ TV_HAFTED, 50 },
		{ TV_POLEARM, 8 },
		{ TV_AXE, 8 },
		{ TV_MSTAFF, 1 },
		{ TV_GLOVES, 1 },
		{ TV_HELM, 7 },
		{ TV_CROWN, 50 },
		{ TV_SHIELD, 6 },
		{ TV_CLOAK, 2 },
		{ TV_SOFT_ARMOR, 1 },
		{ TV_DRAG_ARMOR, 2 },
		{ TV_TOOL, 1 },
		{ TV_INSTRUMENT, 7 },
		{ TV_BOTTLE, 1 },
		{ TV_FIRESTONE, 3 },
		{ TV_FIRESTONE, 6 },
		{ TV_CORPSE, 1 },
		{ TV_CORPSE, 5 },
		{ TV_EGG, 1 },
		{ TV_HYPNOS, 1 },
		{ TV_TOTEM, 1 },
		{ TV_TOTEM, 2 },
		{ TV_RUNE2, 255 },
		{ TV_RANDART, 0 },
		{ TV_PARCHEMENT, 20 },
		{ TV_BATERIE, 12 },
		{ TV_SPIKE, 0 },
		{ TV_FLASK, 0 },
	};
	for (auto &n : need) EXPECT_NE(kind(n.tval, n.sval), 0) << n.tval << ":" << n.sval;
	// What alchemy, forging and infusing can turn out.
	struct {
		int tval;
		std::vector<int> svals;
	} made[] = {
		{ TV_RING, { 4, 7, 16, 17, 18, 19, 20, 21, 22, 25, 29, 30, 31, 39, 41, 43, 44, 46, 47, 49, 51, 53, 54 } },
		{ TV_AMULET, { 0, 1, 2, 3, 4, 5, 7, 8, 9, 13, 14, 15, 28 } },
		{ TV_STAFF, { 0, 4, 5, 7, 8, 17, 18, 19, 20, 22, 28, 29 } },
		{ TV_WAND, { 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 25 } },
		{ TV_ROD, { 2, 4, 5, 7, 8, 9, 11, 13, 16, 19, 20, 22, 23, 25, 28 } },
		{ TV_SCROLL, { 0, 2, 9, 12, 16, 21, 24, 32, 36, 45, 48, 49, 50, 52 } },
		{ TV_POTION, { 6, 8, 9, 10, 11, 22, 24, 30, 31, 40, 56, 58, 59, 60, 63 } },
	};
	for (auto &m : made)
		for (int s : m.svals) EXPECT_NE(kind(m.tval, s), 0) << "made " << m.tval << ":" << s;
	// Kinds that activate on their own must say so, or the command never offers them.
	std::vector<int> activating = { kind(TV_AMULET, 17), kind(TV_RING, 4), kind(TV_RING, 17), kind(TV_RING, 18),
		kind(TV_RING, 19), kind(TV_RING, 56), kind(TV_EGG, 1), kind(TV_RANDART, 0) };
	for (int i = 1; i < max_k_idx; i++)
		if (k_info[i].tval == TV_INSTRUMENT || k_info[i].tval == TV_DRAG_ARMOR) activating.push_back(i);
	for (int i : activating) EXPECT_TRUE(i && (k_info[i].flags3 & TR3_ACTIVATE)) << "kind " << i;
	for (int s : { 2, 12, 13, 23, 24 }) EXPECT_NE(kind(TV_BOW, s), 0) << "launcher " << s;
	for (int s : { 1, 2, 3, 4, 5, 6, 10, 12, 14, 16, 18, 20, 30 }) EXPECT_NE(kind(TV_DRAG_ARMOR, s), 0) << s;
	for (int s = 1; s <= 27; s++) EXPECT_NE(kind(TV_CLOAK, 100 + s), 0) << "mimic cloak " << s;
	for (int s = 1; s <= 18; s++) EXPECT_NE(kind(TV_BATERIE, s), 0) << "essence " << s;
	for (int s = 1; s <= 6; s++) EXPECT_NE(kind(TV_TRAPKIT, s), 0) << "trap kit " << s;
	for (int s = 0; s <= 5; s++) EXPECT_NE(kind(TV_RUNE2, s), 0) << "rune " << s;
	for (int s = 100; s <= 107; s++) EXPECT_NE(kind(TV_PARCHEMENT, s), 0) << "inscription " << s;
	// Every book of every realm.
	struct {
		int tval, books;
	} realms[] = {
		{ 111, 9 },
		{ 112, 8 },
		{ 113, 9 },
		{ 114, 4 },
		{ 115, 9 },
		{ 116, 4 },
		{ 117, 4 },
		{ 118, 4 },
		{ 119, 4 },
		{ 120, 9 },
		{ 121, 9 },
		{ 122, 9 },
		{ 123, 4 },
		{ 124, 5 },
		{ 125, 5 },
		{ 126, 4 },
	};
	for (auto &r : realms)
		for (int s = 0; s < r.books; s++) EXPECT_NE(kind(r.tval, s), 0) << "book " << r.tval << ":" << s;
	// Names the naming code matches exactly.
	struct {
		int tval, sval;
		const char *jname;
	} names[] = {
		{ TV_POTION, 0, "水" },
		{ TV_POTION, 5, "塩水" },
		{ TV_POTION, 9, "酒" },
		{ TV_POTION, 6, "毒" },
		{ TV_POTION, 1, "リンゴジュース" },
		{ TV_POTION, 2, "スライムモルドジュース" },
		{ TV_FOOD, 0, "毒" },
	};
	for (auto &n : names) EXPECT_STREQ(k_name + k_info[kind(n.tval, n.sval)].jname, n.jname) << n.tval << ":" << n.sval;
	// Quest mushrooms carry the mark the quest counts.
	for (int s = 1; s <= 18; s++) EXPECT_EQ(k_info[kind(TV_FOOD, s)].pval2, 1) << s;
	EXPECT_TRUE(k_info[kind(TV_LITE, 0)].flags4 & TR4_FUEL_LITE);
	EXPECT_GT(k_info[kind(TV_LITE, 0)].pval2, 0);
	// Fountains draw a potion marked for them.
	int fountain = 0;
	for (int i = 1; i < max_k_idx; i++)
		if ((k_info[i].tval == TV_POTION || k_info[i].tval == TV_POTION2) && (k_info[i].flags4 & TR4_FOUNTAIN)) fountain++;
	EXPECT_GT(fountain, 10);
}

TEST_F(Things, KindsAreReachableAndWithinTheirFlavours)
{
	std::map<int, int> per_class;
	std::map<int, int> cap = { { TV_RING, 61 }, { TV_AMULET, 33 }, { TV_STAFF, 34 }, { TV_WAND, 38 }, { TV_ROD, 38 },
		{ TV_SCROLL, 54 }, { TV_POTION, 65 }, { TV_POTION2, 65 } };
	for (int i = 1; i < max_k_idx; i++) {
		const object_kind &k = k_info[i];
		if (!k.name) continue;
		per_class[k.tval]++;
		if (cap.count(k.tval)) {
			EXPECT_LE(k.sval, cap[k.tval]) << "kind " << i << " has no flavour";
		}
		if (k.tval == TV_FOOD) {
			EXPECT_TRUE(k.sval < 20 || k.sval >= 32) << "kind " << i;
		}
		for (int j = 0; j < 4; j++) {
			if (k.chance[j]) {
				EXPECT_LE(k.locale[j], 100) << "kind " << i << " is drawn too deep to be found";
				EXPECT_GE(100 / k.chance[j], 1) << "kind " << i << " has no weight when drawn";
			}
		}
	}
	// A store's stock line and a wish name a kind by its English name; the
	// first kind of that name wins, so no two kinds may share one.
	std::map<std::string, int> by_name;
	for (int i = 1; i < max_k_idx; i++) {
		if (!k_info[i].name || k_info[i].tval == TV_GOLD) continue;
		std::string n = k_name + k_info[i].name;
		for (auto &c : n) c = (char)tolower((unsigned char)c);
		auto [it, fresh] = by_name.emplace(n, i);
		EXPECT_TRUE(fresh) << "kinds " << it->second << " and " << i << " are both named " << n;
	}
	int kinds = 0;
	for (auto &c : per_class) kinds += c.second;
	EXPECT_GE(kinds, 450);
	for (int tval : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 31, 32,
	         33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 54, 55, 65, 66, 67, 70, 71, 72, 77, 80, 99, 100, 102,
	         104, 105 })
		EXPECT_GT(per_class[tval], 0) << "class " << tval;
}

TEST_F(Things, ArtifactsTheCodeNamesByNumber)
{
	EXPECT_EQ(a_info[201].name, 0u) << "201 marks the remains of uniques";
	int made = 0;
	for (int i = 1; i < max_a_idx; i++) {
		if (!a_info[i].name) continue;
		made++;
		EXPECT_NE(kind(a_info[i].tval, a_info[i].sval), 0) << "artifact " << i;
		EXPECT_TRUE(a_info[i].flags3 & TR3_IGNORE_FIRE) << i;
	}
	EXPECT_GE(made, 120);
	// Every artifact the activation table knows can be activated.
	for (int i : { 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 22, 23, 25, 26, 33, 39, 40, 41, 42,
	         43, 44, 45, 46, 48, 49, 53, 54, 55, 56, 57, 59, 60, 61, 66, 67, 68, 69, 70, 82, 83, 84, 93, 97,
	         98, 102, 104, 108, 109, 110, 111, 112, 115, 116, 119, 120, 122, 126, 127, 137, 138, 139, 140,
	         141, 142, 143, 144, 145, 147, 156, 157, 158, 160, 166, 167, 169, 170, 171, 174, 175, 176, 177,
	         178, 200, 202, 206, 207, 208 })
		EXPECT_TRUE(a_info[i].name && (a_info[i].flags3 & TR3_ACTIVATE)) << "artifact " << i;
	// Artifacts that drops, quests and generation name by number.
	for (int i : { 14, 21, 24, 27, 28, 30, 31, 32, 35, 36, 62, 64, 71, 73, 74, 75, 76, 77, 85, 88, 89, 99, 117,
	         123, 164 })
		EXPECT_NE(a_info[i].name, 0u) << i;
	struct {
		int a, tval, sval;
	} base[] = {
		{ 13, TV_RING, 37 },
		{ 34, TV_CROWN, 50 },
		{ 111, TV_HAFTED, 50 },
		{ 73, TV_SWORD, 16 },
		{ 83, TV_SWORD, 17 },
		{ 1, TV_LITE, 100 },
		{ 200, TV_LITE, 103 },
	};
	for (auto &b : base) {
		EXPECT_EQ(a_info[b.a].tval, b.tval) << b.a;
		EXPECT_EQ(a_info[b.a].sval, b.sval) << b.a;
	}
	EXPECT_TRUE(a_info[74].flags1 & TR1_KILL_DRAGON);
	EXPECT_STREQ(a_name + a_info[164].jname, "『ナルシル』");
	// The display puts an English "of ..." name after the base name and a
	// quoted one after it too; a Japanese name in 『』 goes after the base
	// name and any other before it, so the two must agree.
	for (int i = 1; i < max_a_idx; i++) {
		if (!a_info[i].name) continue;
		std::string en = a_name + a_info[i].name, jp = a_name + a_info[i].jname;
		bool quoted = en[0] == '\'';
		EXPECT_TRUE(quoted || en.rfind("of ", 0) == 0) << "artifact " << i << ": " << en;
		EXPECT_EQ(quoted, jp.rfind("『", 0) == 0) << "artifact " << i;
	}
	// The One Ring must leave the hand that wears it, or it cannot be destroyed.
	EXPECT_FALSE(a_info[13].flags3 & TR3_CURSED);
}

TEST_F(Things, SetsJoinExistingArtifacts)
{
	int sets = 0;
	for (int s = 1; s < max_set_idx; s++) {
		if (!set_info[s].name) continue;
		sets++;
		EXPECT_GE(set_info[s].num, 2) << s;
		EXPECT_LE(set_info[s].num, MAX_SET_PARTS) << s;
		for (int p = 0; p < set_info[s].num; p++) {
			int a = set_info[s].arts[p].a_idx;
			EXPECT_TRUE(a > 0 && a < max_a_idx && a_info[a].name) << "set " << s << " part " << p;
		}
	}
	EXPECT_GE(sets, 6);
}

TEST_F(Things, EgosTheCodeNamesByNumber)
{
	// Ego, then a kind it must fit (class, sub-kind).
	struct {
		int e, tval, sval;
	} fits[] = {
		{ 4, TV_MSTAFF, 1 },
		{ 6, TV_SOFT_ARMOR, 3 },
		{ 6, TV_HARD_ARMOR, 3 },
		{ 9, TV_SOFT_ARMOR, 3 },
		{ 9, TV_HARD_ARMOR, 3 },
		{ 10, TV_DRAG_ARMOR, 2 },
		{ 15, TV_BOOTS, 2 },
		{ 17, TV_SHIELD, 2 },
		{ 25, TV_HELM, 2 },
		{ 25, TV_CROWN, 1 },
		{ 27, TV_HELM, 2 },
		{ 27, TV_CROWN, 1 },
		{ 32, TV_HELM, 2 },
		{ 32, TV_CROWN, 1 },
		{ 35, TV_HELM, 2 },
		{ 35, TV_CROWN, 1 },
		{ 41, TV_CLOAK, 1 },
		{ 42, TV_CLOAK, 1 },
		{ 44, TV_CLOAK, 1 },
		{ 49, TV_GLOVES, 2 },
		{ 50, TV_GLOVES, 2 },
		{ 58, TV_BOOTS, 2 },
		{ 59, TV_BOOTS, 2 },
		{ 60, TV_BOOTS, 2 },
		{ 65, TV_HAFTED, 5 },
		{ 121, TV_SHOT, 1 },
		{ 121, TV_ARROW, 1 },
		{ 121, TV_BOLT, 1 },
		{ 122, TV_SHOT, 1 },
		{ 122, TV_ARROW, 1 },
		{ 122, TV_BOLT, 1 },
		{ 123, TV_SHOT, 1 },
		{ 123, TV_ARROW, 1 },
		{ 123, TV_BOLT, 1 },
		{ 130, TV_INSTRUMENT, 7 },
		{ 163, TV_LITE, 3 },
		{ 72, TV_SWORD, 1 },
		{ 99, TV_AXE, 1 },
		{ 102, TV_CLOAK, 1 },
		{ 23, TV_HELM, 2 },
	};
	for (auto &f : fits) EXPECT_TRUE(e_info[f.e].name && ego_fits(f.e, f.tval, f.sval)) << "ego " << f.e << " on " << f.tval << ":" << f.sval;
	// Weapon egos of the brands and of the alchemy recipes fit every melee class.
	for (int e : { 66, 67, 68, 71, 73, 75, 76, 77, 78, 97, 99 })
		for (int tval : { TV_SWORD, TV_HAFTED, TV_POLEARM, TV_AXE }) EXPECT_TRUE(ego_fits(e, tval, 1)) << e << " " << tval;
	for (int tval : { TV_SWORD, TV_HAFTED, TV_POLEARM }) EXPECT_TRUE(ego_fits(74, tval, 1)) << tval;
	for (int e : { 15, 23, 72, 99, 102, 130 }) {
		u32b f = 0;
		for (int s = 0; s < MAX_EGO_SLOTS; s++) f |= e_info[e].flags3[s];
		EXPECT_TRUE(f & TR3_ACTIVATE) << "ego " << e;
	}
	EXPECT_TRUE(e_info[65].flags5[0] & TR5_TEMPORARY);
	// The Holy Blade and the quest rewards are made by the code alone: a draw
	// below the ceiling never reaches their rarity.
	for (int e : { 10, 65, 163 }) EXPECT_GE(e_info[e].rarity, e_info[e].mrarity) << "ego " << e;
	// The curse scrolls' egos are cursed, so generation never offers them as good.
	for (int e : { 126, 127 }) EXPECT_EQ(e_info[e].cost, 0) << e;
	int egos = 0;
	for (int e = 1; e < max_e_idx; e++) {
		if (!e_info[e].name) continue;
		egos++;
		bool fits_some = false;
		for (int i = 1; i < max_k_idx && !fits_some; i++)
			fits_some = k_info[i].name && ego_fits(e, k_info[i].tval, k_info[i].sval);
		EXPECT_TRUE(fits_some) << "ego " << e << " fits no kind";
	}
	EXPECT_GE(egos, 130);
}

TEST_F(Things, RandomArtifactPartsCoverEverySlot)
{
	EXPECT_GT(ra_gen[0].active, 0);
	std::set<int> good, bad;
	for (int i = 1; i < max_ra_idx; i++)
		for (int t = 0; t < MAX_RA_TVALS; t++) {
			if (ra_info[i].tval[t] == 255) break;
			(ra_info[i].value > 0 ? good : bad).insert(ra_info[i].tval[t]);
		}
	for (int tval : { TV_SWORD, TV_HAFTED, TV_POLEARM, TV_AXE, TV_BOW, TV_DIGGING, TV_BOOTS, TV_GLOVES, TV_HELM,
	         TV_CROWN, TV_SHIELD, TV_CLOAK, TV_SOFT_ARMOR, TV_HARD_ARMOR, TV_DRAG_ARMOR, TV_LITE, TV_AMULET,
	         TV_RING }) {
		EXPECT_TRUE(good.count(tval)) << "no good part for class " << tval;
		EXPECT_TRUE(bad.count(tval)) << "no curse for class " << tval;
	}
}

TEST_F(Things, TrapKindsTheCodeNumbers)
{
	std::vector<int> numbered;
	for (int i = 1; i <= 54; i++)
		if (i != 19) numbered.push_back(i);
	for (int i = 60; i <= 103; i++) numbered.push_back(i);
	for (int i = 110; i <= 133; i++) numbered.push_back(i);
	for (int i : { 140, 141, 142, 150, 151, 152, 153, 154, 155, 157, 158, 159, 160, 161, 162, 164, 165, 166, 167,
	         168, 169, 170, 171, 172, 173, 174, 175 })
		numbered.push_back(i);
	for (int i : numbered) {
		ASSERT_NE(t_info[i].name, 0) << "trap " << i;
		EXPECT_NE(t_info[i].flags & (FTRAP_FLOOR | FTRAP_DOOR | FTRAP_CHEST), 0u) << "trap " << i << " is never set";
		EXPECT_GT(t_info[i].probability, 0) << i;
	}
	EXPECT_TRUE(t_info[39].flags & FTRAP_FLOOR) << "the trap door";
	EXPECT_FALSE(t_info[39].flags & (FTRAP_DOOR | FTRAP_CHEST)) << "the trap door";
	// Breath traps scale their dice; they need some to scale.
	for (int i = 60; i <= 103; i++) EXPECT_GT(t_info[i].dd * t_info[i].ds, 0) << i;
	// Shallow levels have traps to draw.
	int shallow = 0;
	for (int i = 1; i < max_t_idx; i++) shallow += t_info[i].name && t_info[i].minlevel <= 3 && (t_info[i].flags & FTRAP_FLOOR);
	EXPECT_GE(shallow, 5);
}

TEST_F(Things, VaultsFitTheBlockMap)
{
	int lesser = 0, greater = 0;
	for (int v = 1; v < max_v_idx; v++) {
		const vault_kind &x = v_info[v];
		if (!x.name) continue;
		lesser += x.type == 7;
		greater += x.type == 8;
		EXPECT_TRUE(x.type == 7 || x.type == 8) << v;
		EXPECT_LE(x.height, 22) << v;
		EXPECT_LE(x.width, 66) << v;
		std::string map(v_text + x.text, strnlen(v_text + x.text, (size_t)x.height * x.width + 1));
		ASSERT_EQ(map.size(), (size_t)x.height * x.width) << "vault " << v;
		// Gates come in pairs.
		for (char g = '0'; g <= '7'; g++) {
			size_t n = std::count(map.begin(), map.end(), g);
			EXPECT_TRUE(n == 0 || n == 2) << "vault " << v << " gate " << g;
		}
	}
	EXPECT_GE(lesser, 40);
	EXPECT_GE(greater, 15);
}

TEST_F(Things, WildernessTerrainForEveryLetter)
{
	int towns = 0;
	for (int i = 1; i < max_wf_idx; i++) {
		const wilderness_terrain &w = wf_info[i];
		if (!w.name) continue;
		for (int h = 0; h < MAX_WILD_TERRAIN; h++) EXPECT_NE(f_info[w.terrain[h]].name, 0u) << "terrain " << i;
		EXPECT_NE(f_info[w.feat].name, 0u) << i;
		if (w.entrance >= 1 && w.entrance <= 999) {
			towns++;
			EXPECT_EQ(w.feat, 203) << "a town shows as a town";
			EXPECT_EQ(w.terrain_idx, 1) << i;
		}
	}
	EXPECT_GE(towns, 2);
	for (char c : std::string("123456~-_,.'FtTPDeshbmMdoxigav|=+LJr7RX")) {
		int i = wildc2i[(unsigned char)c];
		EXPECT_TRUE(i > 0 && i < max_wf_idx && wf_info[i].name) << "letter " << c;
	}
}

TEST_F(Things, TextFilesReadByTheGame)
{
	// Random-line files: a count, then at least that many entries.
	for (cptr f : { "rumors.txt", "chainswd.txt", "error.txt", "death.txt", "sfail.txt", "dam_none.txt", "dam_med.txt",
	         "dam_lots.txt", "dam_huge.txt", "dam_xxx.txt", "silly.txt", "mondeath.txt", "crime.txt",
	         "speakpet.txt", "monfear.txt", "bravado.txt", "aname_f.txt", "aname_s.txt", "elvish.txt" }) {
		std::vector<std::string> l = lines(f);
		ASSERT_FALSE(l.empty()) << f;
		int n = atoi(l[0].c_str());
		EXPECT_GT(n, 0) << f;
		EXPECT_GE((int)l.size() - 1, n) << f;
		for (int i = 1; i <= n && i < (int)l.size(); i++) EXPECT_FALSE(l[i].empty()) << f << " entry " << i;
	}
	// Hit messages are formats with the monster's name in them, once.
	for (cptr f : { "dam_none.txt", "dam_med.txt", "dam_lots.txt", "dam_huge.txt", "dam_xxx.txt" }) {
		std::vector<std::string> l = lines(f);
		for (size_t i = 1; i < l.size(); i++) {
			std::string s = l[i];
			EXPECT_EQ(s.find("%s"), s.rfind("%s")) << f << " " << i;
			EXPECT_NE(s.find("%s"), std::string::npos) << f << " " << i;
			EXPECT_EQ(std::count(s.begin(), s.end(), '%'), 1) << f << " " << i;
		}
	}
	// The relic names: a header, then one line for each of the 84 relics.
	for (cptr f : { "rart_s.txt", "rart_f.txt" }) {
		std::vector<std::string> l = lines(f);
		EXPECT_GE(l.size(), 85u) << f;
		for (auto &s : l) EXPECT_LT(s.size(), 80u) << f;
	}
	// The start screen fits the 80 by 23 cells above the prompt.
	std::vector<std::string> news;
	{
		std::ifstream in("lib/file/jp/news.txt", std::ios::binary);
		std::string l;
		while (std::getline(in, l)) news.push_back(l);
	}
	ASSERT_FALSE(news.empty());
	EXPECT_LE(news.size(), 23u);
	for (auto &l : news) {
		size_t w = 0;
		for (size_t i = 0; i < l.size(); i++) {
			if (l[i] == '#' && i + 1 < l.size()) {
				i++;
				if (l[i] == '#') w++;
				continue;
			}
			w++; // a Shift-JIS pair is two bytes and two cells
		}
		EXPECT_LE(w, 80u) << l;
	}
	// The tombstone leaves its name field (columns 11-41 of rows 6-17) blank.
	std::vector<std::string> tomb;
	{
		std::ifstream in("lib/file/jp/dead.txt", std::ios::binary);
		std::string l;
		while (std::getline(in, l)) tomb.push_back(l);
	}
	for (size_t r = 6; r <= 17 && r < tomb.size(); r++)
		for (size_t c = 11; c <= 41 && c < tomb[r].size(); c++) EXPECT_EQ(tomb[r][c], ' ') << "row " << r << " col " << c;
	// Every parchment kind has its text.
	for (int i = 1; i < max_k_idx; i++) {
		if (k_info[i].tval != TV_PARCHEMENT || !k_info[i].name) continue;
		std::ifstream in("lib/file/jp/book-" + std::to_string(k_info[i].sval) + ".txt");
		EXPECT_TRUE(in.good()) << "parchment " << (int)k_info[i].sval;
	}
	// The line reader drops a last line that has no line end.
	for (cptr f : { "edit/jp/misc.txt", "edit/jp/f_info.txt", "edit/jp/k_info.txt", "edit/jp/a_info.txt", "edit/jp/set_info.txt",
	         "edit/jp/e_info.txt", "edit/jp/ra_info.txt", "edit/jp/tr_info.txt", "edit/jp/v_info.txt", "edit/jp/wf_info.txt",
	         "file/jp/news.txt", "file/jp/dead.txt", "file/jp/rumors.txt", "file/jp/rart_s.txt", "file/jp/rart_f.txt",
	         "file/jp/monspeak.txt", "file/jp/timenorm.txt", "file/jp/elvish.txt", "file/jp/book-200.txt" }) {
		std::ifstream in(std::string("lib/") + f, std::ios::binary);
		std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		ASSERT_FALSE(all.empty()) << f;
		EXPECT_EQ(all.back(), '\n') << f;
	}
	// Time remarks: every window has remarks.
	for (cptr f : { "timenorm.txt", "timefun.txt" }) {
		std::vector<std::string> l = lines(f);
		int windows = 0, remarks = 0;
		for (auto &s : l) {
			windows += s.rfind("S:", 0) == 0;
			remarks += s.rfind("D:", 0) == 0;
		}
		EXPECT_GT(windows, 0) << f;
		EXPECT_GE(remarks, windows) << f;
	}
}

} // namespace
