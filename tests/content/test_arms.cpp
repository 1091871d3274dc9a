// The shipped arms, armour and treasures of the deep: artifacts and egos in
// every band of ten levels, missiles and launchers of every depth that fire
// what they claim, and kinds drawn in every band from level 61 down.
#include "shipped_fixture.h"

#include "core/defines.h"
#include "object/object1.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Arms : public ShippedTables<Arms> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("arms"));
		load(k_info_table);
		load(a_info_table);
		load(e_info_table);
		loaded = true;
	}

	// The band of ten levels a level lies in: 0 for 1-10 .. 9 for 91-100, -1 outside.
	static int band(int level) { return level >= 1 && level <= 100 ? (level - 1) / 10 : -1; }

	static std::string table(const int (&n)[10])
	{
		std::ostringstream s;
		for (int b = 0; b < 10; b++) s << " " << b * 10 + 1 << "-" << b * 10 + 10 << ":" << n[b];
		return s.str();
	}

	static int kind(int tval, int sval)
	{
		for (int i = 1; i < max_k_idx; i++)
			if (k_info[i].name && k_info[i].tval == tval && k_info[i].sval == sval) return i;
		return 0;
	}

	static bool drawn(const object_kind &k)
	{
		for (int j = 0; j < 4; j++)
			if (k.chance[j]) return true;
		return false;
	}

	// The rough group of a class, to see that a band is not all of one sort.
	static cptr group(int tval)
	{
		if (tval >= TV_SHOT && tval <= TV_BOW) return "missiles";
		if (tval == TV_MSTAFF || (tval >= TV_DIGGING && tval <= TV_AXE)) return "weapons";
		if (tval >= TV_BOOTS && tval <= TV_DRAG_ARMOR) return "armour";
		if (tval == TV_LITE || tval == TV_AMULET || tval == TV_RING) return "jewellery";
		if (tval == TV_STAFF || tval == TV_WAND || tval == TV_ROD || tval == TV_ROD_MAIN) return "devices";
		if (tval == TV_SCROLL || tval == TV_POTION || tval == TV_POTION2 || tval == TV_FOOD) return "consumables";
		return "other";
	}
};

// Least count in each band, 1-10 first: every band has some, the deep bands several.
const int least[10] = { 1, 1, 1, 1, 1, 1, 5, 5, 5, 5 };

TEST_F(Arms, ArtifactsInEveryBand)
{
	int n[10] = {};
	for (int i = 1; i < max_a_idx; i++)
		if (a_info[i].name && band(a_info[i].level) >= 0) n[band(a_info[i].level)]++;
	for (int b = 0; b < 10; b++) EXPECT_GE(n[b], least[b]) << "artifacts per band:" << table(n);
	// A deep artifact on an ordinary kind is only found when that kind is
	// drawn; one made whole needs only its kind to exist.
	for (int i = 1; i < max_a_idx; i++) {
		const artifact_type &a = a_info[i];
		if (!a.name || a.level <= 60 || (a.flags4 & TR4_SPECIAL_GENE)) continue;
		int k = kind(a.tval, a.sval);
		ASSERT_NE(k, 0) << "artifact " << i;
		if (!(a.flags3 & TR3_INSTA_ART)) {
			EXPECT_TRUE(drawn(k_info[k])) << "artifact " << i << " is made on kind " << k << ", which is never drawn";
		}
	}
	// The artifacts past the activation table activate only through their kind.
	for (int i = 209; i < max_a_idx; i++) {
		const artifact_type &a = a_info[i];
		if (!a.name || !(a.flags3 & TR3_ACTIVATE)) continue;
		EXPECT_EQ(a.tval, TV_DRAG_ARMOR) << "artifact " << i << " has no activation of its own";
	}
}

TEST_F(Arms, EgosInEveryBand)
{
	// Only egos with a cost are drawn for good objects; the cursed ones (cost
	// 0) sit at level 0 and are not counted.
	int n[10] = {};
	std::map<int, std::set<std::string>> groups;
	for (int e = 1; e < max_e_idx; e++) {
		const ego_item_type &x = e_info[e];
		if (!x.name || !x.cost || band(x.level) < 0) continue;
		n[band(x.level)]++;
		for (int t = 0; t < MAX_EGO_TVALS; t++)
			if (x.tval[t] != 255) groups[band(x.level)].insert(group(x.tval[t]));
		// A draw below the ceiling must be able to reach the rarity.
		if (x.level > 60) {
			EXPECT_LT(x.rarity, x.mrarity) << "ego " << e << " can never be drawn";
		}
	}
	for (int b = 0; b < 10; b++) EXPECT_GE(n[b], least[b]) << "egos per band:" << table(n);
	// The deep egos are for weapons, armour and missiles alike.
	for (int b = 6; b < 10; b++)
		for (cptr g : { "weapons", "armour", "missiles" }) EXPECT_TRUE(groups[b].count(g)) << "no " << g << " ego in band " << b;
}

TEST_F(Arms, MissilesAndLaunchersOfEveryDepth)
{
	struct {
		int tval, least;
	} classes[] = { { TV_SHOT, 6 }, { TV_ARROW, 6 }, { TV_BOLT, 6 }, { TV_BOW, 9 } };
	for (auto &c : classes) {
		int kinds = 0, deep = 0;
		std::set<int> bands;
		for (int i = 1; i < max_k_idx; i++) {
			const object_kind &k = k_info[i];
			if (!k.name || k.tval != c.tval) continue;
			kinds++;
			for (int j = 0; j < 4; j++) {
				if (!k.chance[j]) continue;
				bands.insert(band(k.locale[j] ? k.locale[j] : 1));
				deep += k.locale[j] > 60;
			}
		}
		EXPECT_GE(kinds, c.least) << "class " << c.tval;
		EXPECT_GE(bands.size(), 4u) << "class " << c.tval << " is drawn in too few bands";
		EXPECT_GE(deep, 2) << "class " << c.tval << " is hardly drawn below level 60";
	}
	// Every launcher fires a class that has ammunition, harder than a throw;
	// each class of ammunition has launchers of at least two strengths.
	std::map<int, std::set<int>> might;
	for (int i = 1; i < max_k_idx; i++) {
		const object_kind &k = k_info[i];
		if (!k.name || k.tval != TV_BOW) continue;
		int ammo = launcher_ammo(k.sval);
		EXPECT_NE(kind(ammo, 1) + kind(ammo, 0), 0) << "launcher " << i << " fires a class with nothing to fire";
		EXPECT_GE(launcher_might(k.sval), 2) << "launcher " << i;
		might[ammo].insert(launcher_might(k.sval));
	}
	for (int ammo : { TV_SHOT, TV_ARROW, TV_BOLT }) EXPECT_GE(might[ammo].size(), 2u) << "class " << ammo;
}

TEST_F(Arms, LaunchersReadTheirSubKind)
{
	// The first launchers keep what they always fired and how hard.
	struct {
		int sval, ammo, might;
	} rows[] = {
		{ 2, TV_SHOT, 2 },
		{ 3, TV_SHOT, 3 },
		{ 12, TV_ARROW, 2 },
		{ 13, TV_ARROW, 3 },
		{ 15, TV_ARROW, 5 },
		{ 20, TV_BOLT, 1 },
		{ 23, TV_BOLT, 3 },
		{ 24, TV_BOLT, 4 },
		{ 0, TV_SHOT, 1 },
		{ 31, TV_BOLT, 1 },
	};
	for (auto &r : rows) {
		EXPECT_EQ(launcher_ammo(r.sval), r.ammo) << r.sval;
		EXPECT_EQ(launcher_might(r.sval), r.might) << r.sval;
	}
}

TEST_F(Arms, KindsDrawnInEveryDeepBand)
{
	// Least number of kinds drawn in each band from 61 (allocation depths that
	// lie in the band), and the groups each band must offer.
	const int want[4] = { 60, 50, 50, 30 };
	int n[10] = {};
	std::map<int, std::set<std::string>> groups;
	for (int i = 1; i < max_k_idx; i++) {
		const object_kind &k = k_info[i];
		if (!k.name) continue;
		std::set<int> in;
		for (int j = 0; j < 4; j++)
			if (k.chance[j] && band(k.locale[j]) >= 6) in.insert(band(k.locale[j]));
		for (int b : in) {
			n[b]++;
			groups[b].insert(group(k.tval));
		}
	}
	for (int b = 6; b < 10; b++) {
		EXPECT_GE(n[b], want[b - 6]) << "kinds drawn per band:" << table(n);
		for (cptr g : { "missiles", "weapons", "armour", "jewellery", "devices", "consumables" })
			EXPECT_TRUE(groups[b].count(g)) << "no " << g << " drawn in band " << b;
	}
}

} // namespace
