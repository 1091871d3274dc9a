// The shipped unique monsters: each one its own, and each one able to do
// what its record promises (its blows hurt, its spells act, its escort can
// be found, its drop flags give something).
#include "shipped_fixture.h"

#include "core/defines.h"
#include "data/init1b.h"
#include "monster/melee2-spell.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class Uniques : public ShippedTables<Uniques> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("uniques"));
		for (const info_table *t : { &f_info_table, &k_info_table, &r_info_table, &d_info_table }) load(*t);
		loaded = true;
	}

	static std::string rname(int i) { return r_info[i].name ? r_name + r_info[i].name : ""; }

	// Every unique the game can meet: races 1 .. max_r_idx - 2 (the last is the ghost).
	static std::vector<int> uniques()
	{
		std::vector<int> out;
		for (int i = 1; i < max_r_idx - 1; i++)
			if (r_info[i].name && (r_info[i].flags1 & RF1_UNIQUE)) out.push_back(i);
		return out;
	}

	// The numbers a player meets in a fight: speed, hit dice, armour, level,
	// experience, blows, spells and their frequency.
	static std::string stat_line(const monster_race &r)
	{
		std::string s = std::to_string(r.speed) + " " + std::to_string(r.hdice) + "d" + std::to_string(r.hside) + " ac" +
		    std::to_string(r.ac) + " L" + std::to_string(r.level) + " x" + std::to_string(r.mexp);
		for (const monster_blow &b : r.blow)
			s += " " + std::to_string(b.method) + ":" + std::to_string(b.effect) + ":" + std::to_string(b.d_dice) + "d" +
			    std::to_string(b.d_side);
		s += " s" + std::to_string(r.flags4) + "/" + std::to_string(r.flags5) + "/" + std::to_string(r.flags6) + "/" +
		    std::to_string(r.freq_spell);
		return s;
	}

	static bool has_spell(const monster_race &r) { return r.flags4 | r.flags5 | r.flags6; }
};

TEST_F(Uniques, EachHasAStatisticLineOfItsOwn)
{
	std::vector<int> all = uniques();
	ASSERT_GE(all.size(), 60u);
	std::map<std::string, int> seen;
	for (int i : all) {
		std::string line = stat_line(r_info[i]);
		auto [it, fresh] = seen.emplace(line, i);
		EXPECT_TRUE(fresh) << rname(i) << " has the same numbers as " << rname(it->second) << ": " << line;
	}
	// Not only the whole line: no two share speed, hit dice and armour all three.
	std::map<std::string, int> body;
	for (int i : all) {
		const monster_race &r = r_info[i];
		std::string key = std::to_string(r.speed) + " " + std::to_string(r.hdice) + "d" + std::to_string(r.hside) + " " +
		    std::to_string(r.ac);
		auto [it, fresh] = body.emplace(key, i);
		EXPECT_TRUE(fresh) << rname(i) << " and " << rname(it->second) << " share " << key;
	}
}

TEST_F(Uniques, BlowsAndSpellsThatAct)
{
	for (int i : uniques()) {
		const monster_race &r = r_info[i];
		bool blows = false;
		for (const monster_blow &b : r.blow) {
			if (!b.method) continue;
			blows = true;
			cptr m = r_info_blow_method[b.method];
			EXPECT_NE(strncmp(m, "XXX", 3), 0) << rname(i) << ": unused blow method " << m;
			// Begging, insults, moans and shows carry no damage; every other blow needs dice.
			bool talk = b.method == RBM_BEG || b.method == RBM_INSULT || b.method == RBM_MOAN || b.method == RBM_SHOW;
			if (!talk) {
				EXPECT_TRUE(b.d_dice > 0 && b.d_side > 0 && b.effect > 0) << rname(i) << ": blow " << m;
			}
		}
		EXPECT_TRUE(blows || has_spell(r)) << rname(i) << " has neither a blow nor a spell";
		if (r.flags1 & RF1_NEVER_BLOW) {
			EXPECT_TRUE(has_spell(r) || (r.flags2 & RF2_CAN_SPEAK)) << rname(i) << " can do nothing at all";
		}

		// A spell flag is a spell that does something, cast at some frequency.
		EXPECT_EQ(has_spell(r), r.freq_spell > 0) << rname(i);
		EXPECT_LE(r.freq_spell, 100) << rname(i);
		const u32b words[3] = { r.flags4, r.flags5, r.flags6 };
		for (int w = 0; w < 3; w++)
			for (int bit = 0; bit < 32; bit++) {
				if (!(words[w] & (1u << bit))) continue;
				const monster_spell *s = monster_spell_row(MS_FIRST + 32 * w + bit);
				ASSERT_NE(s, nullptr);
				EXPECT_NE(s->kind, MSK_NONE) << rname(i) << ": spell " << w + 4 << ":" << bit << " does nothing";
			}

		// Hit points are kept in 16 bits: a larger roll would be cut short.
		EXPECT_LE((int)r.hdice * r.hside, 32767) << rname(i);
		EXPECT_GT(r.mexp, 0) << rname(i);
	}
}

TEST_F(Uniques, DropFlagsGiveSomething)
{
	const u32b counts = RF1_DROP_60 | RF1_DROP_90 | RF1_DROP_1D2 | RF1_DROP_2D2 | RF1_DROP_3D2 | RF1_DROP_4D2;
	const u32b qualifiers = RF1_DROP_GOOD | RF1_DROP_GREAT | RF1_ONLY_ITEM | RF1_ONLY_GOLD;
	for (int i : uniques()) {
		const monster_race &r = r_info[i];
		// Good, great, only-item and only-gold only shape drops that a count makes.
		if (r.flags1 & qualifiers) {
			EXPECT_TRUE(r.flags1 & counts) << rname(i);
		}
		EXPECT_FALSE((r.flags1 & RF1_ONLY_ITEM) && (r.flags1 & RF1_ONLY_GOLD)) << rname(i);
		// The four shares leave the rest to the odd kinds; they cannot pass the whole.
		const obj_theme &t = r.drops;
		EXPECT_LE(t.treasure + t.combat + t.magic + t.tools, 100) << rname(i);
	}
}

TEST_F(Uniques, EscortsCanBeFound)
{
	for (int i : uniques()) {
		const monster_race &r = r_info[i];
		// Groups of escorts come only with escorts themselves.
		if (r.flags1 & RF1_ESCORTS) {
			EXPECT_TRUE(r.flags1 & RF1_ESCORT) << rname(i);
		}
		if (!(r.flags1 & RF1_ESCORT)) continue;
		// Escorts are drawn among races of the leader's symbol and place, not
		// unique and not deeper than the leader.
		int found = 0;
		for (int z = 1; z < max_r_idx - 1; z++) {
			const monster_race &e = r_info[z];
			if (!e.name || !e.rarity || z == i || (e.flags1 & RF1_UNIQUE)) continue;
			if (e.d_char != r.d_char || e.level > r.level) continue;
			if ((e.flags8 & RF8_DUNGEON) != (r.flags8 & RF8_DUNGEON)) continue;
			found++;
		}
		EXPECT_GT(found, 0) << rname(i) << " calls for escorts of '" << r.d_char << "' and none can come";
	}
}

TEST_F(Uniques, GuardiansCanStandInTheirDungeons)
{
	for (int d = 1; d < max_d_idx; d++) {
		const dungeon_kind &k = d_info[d];
		if (k.final_guardian <= 0 || k.final_guardian >= max_r_idx) continue;
		const monster_race &r = r_info[k.final_guardian];
		EXPECT_TRUE(r.flags1 & RF1_UNIQUE) << d;
		// A guardian bound to water needs a dungeon with water to stand in.
		if ((r.flags7 & RF7_AQUATIC) && !(r.flags7 & RF7_CAN_FLY)) {
			EXPECT_TRUE(k.flags1 & (DF1_WATER_RIVER | DF1_WATER_RIVERS)) << rname(k.final_guardian);
		}
		// The guardian is met at the bottom: it is not far above or below it.
		EXPECT_LE(std::abs(r.level - k.maxdepth), 15) << rname(k.final_guardian) << " guards level " << k.maxdepth;
	}
}

} // namespace
