// The dungeon's monsters: how many non-unique races an ordinary dungeon can
// draw in every band of ten levels from 41 to 100 and at every level from 1
// to 100, how many uniques it can meet at random in every band, each race's
// numbers its own among the races of its level, counted with the draw's own
// table and filters; and the draw itself at the bottom levels reaching that
// variety.
#include "shipped_fixture.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class DeepDungeon : public ShippedTables<DeepDungeon> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("deep"));
		for (const info_table *t : { &f_info_table, &k_info_table, &r_info_table, &re_info_table, &d_info_table })
			load(*t);
		if (failure.empty() && init_alloc()) failure += "init_alloc failed\n";
		loaded = true;
	}

	// A dungeon whose rules let every race in: each rule that any draw can
	// pick takes all (mode 0). The principal dungeon is the one the game
	// sends a new character to.
	static bool ordinary(int d)
	{
		const dungeon_kind &k = d_info[d];
		for (int p = 0; p < 100; p++)
			if (k.rules[k.rule_percents[p]].mode != 0) return false;
		return true;
	}

	static int principal()
	{
		for (int d = 1; d < max_d_idx; d++)
			if (d_info[d].name && (d_info[d].flags1 & DF1_PRINCIPAL)) return d;
		return 0;
	}

	// Whether the draw at dungeon level `level` of an ordinary dungeon can
	// return the race of alloc row `row`, and placing it then succeeds on
	// plain floor: the same tests as the draw (weight left after the dungeon
	// hook, level, the per-race limits and the origin options, which are off
	// in a new game) and the refusals of placement.
	static bool drawable(const alloc_row &row, int level, bool uniques = false)
	{
		const monster_race &r = r_info[row.index];
		if (!row.prob_allowed || row.level > level) return false;
		if ((r.flags1 & RF1_UNIQUE) && !uniques) return false;
		if ((r.flags1 & RF1_FORCE_DEPTH) && r.level > level) return false;
		if ((r.flags9 & RF9_ONLY_DEPTH) && r.level != level) return false;
		if (r.flags8 & (RF8_WEXMIRE | RF8_VOSKDURNVEL | RF8_ORLIMAR | RF8_MIRTHWYN)) return false;
		if (r.flags9 & (RF9_SPECIAL_GENE | RF9_NEVER_GENE)) return false;
		// A water-only race never stands on the floor of a room.
		if ((r.flags7 & RF7_AQUATIC) && !(r.flags7 & RF7_CAN_FLY)) return false;
		return true;
	}

	// Sets the draw up for level `level` of dungeon `d` with the dungeon hook,
	// as a new level does; the old state comes back with the object.
	struct draw_at {
		s16b old_level = dun_level;
		byte old_type = dungeon_type;
		bool (*old_hook)(int) = get_mon_num_hook;
		bool (*old_hook2)(int) = get_mon_num2_hook;
		draw_at(int d, int level)
		{
			dungeon_type = (byte)d;
			dun_level = (s16b)level;
			get_mon_num_hook = monster_dungeon;
			get_mon_num2_hook = nullptr;
			get_mon_num_prep();
		}
		~draw_at()
		{
			dun_level = old_level;
			dungeon_type = old_type;
			get_mon_num_hook = old_hook;
			get_mon_num2_hook = old_hook2;
			get_mon_num_prep();
		}
	};
};

TEST_F(DeepDungeon, EveryBandAndLevelHasRacesToDraw)
{
	int d = principal();
	ASSERT_GT(d, 0) << "no principal dungeon";
	ASSERT_TRUE(ordinary(d)) << "the principal dungeon restricts its races";
	draw_at at(d, 100);

	// Races drawable at the band's deepest level whose own level is in the
	// band, and races drawable at each level whose level is that level.
	struct band {
		int from, to, at_least;
	} bands[] = { { 41, 50, 40 }, { 51, 60, 40 }, { 61, 70, 40 }, { 71, 80, 40 }, { 81, 90, 40 }, { 91, 100, 40 } };
	for (const band &b : bands) {
		std::set<int> in_band;
		for (int i = 0; i < alloc_race_size; i++) {
			const alloc_row &row = alloc_race_table[i];
			if (row.level >= b.from && row.level <= b.to && drawable(row, b.to)) in_band.insert(row.index);
		}
		EXPECT_GE((int)in_band.size(), b.at_least) << "levels " << b.from << "-" << b.to;
	}
	for (int level = 1; level <= 100; level++) {
		int n = 0;
		for (int i = 0; i < alloc_race_size; i++) {
			const alloc_row &row = alloc_race_table[i];
			if (row.level == level && drawable(row, level)) n++;
		}
		EXPECT_GE(n, 3) << "level " << level;
	}
}

TEST_F(DeepDungeon, UniquesCanBeMetInEveryBand)
{
	// Uniques the draw can return at the band's deepest level, by the band
	// of their own level: three in each band to 90, two beyond.
	draw_at at(principal(), 100);
	std::map<int, std::set<int>> by_band;
	for (int i = 0; i < alloc_race_size; i++) {
		const alloc_row &row = alloc_race_table[i];
		const monster_race &r = r_info[row.index];
		if (!(r.flags1 & RF1_UNIQUE) || row.level < 1 || row.level > 100) continue;
		if (drawable(row, ((row.level - 1) / 10 + 1) * 10, true)) by_band[(row.level - 1) / 10].insert(row.index);
	}
	for (int b = 0; b < 10; b++)
		EXPECT_GE((int)by_band[b].size(), b < 9 ? 3 : 2) << "levels " << b * 10 + 1 << "-" << b * 10 + 10;
}

TEST_F(DeepDungeon, NoTwoRacesOfALevelShareTheirNumbers)
{
	// Among the non-unique races of one level, no two have the same speed,
	// hit dice, armour, sleep and experience all five.
	std::map<std::string, int> seen;
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race &r = r_info[i];
		if (!r.name || (r.flags1 & RF1_UNIQUE)) continue;
		std::string key = "level " + std::to_string(r.level) + ": speed " + std::to_string(r.speed) + ", " +
		    std::to_string(r.hdice) + "d" + std::to_string(r.hside) + ", armour " + std::to_string(r.ac) + ", sleep " +
		    std::to_string(r.sleep) + ", experience " + std::to_string(r.mexp);
		auto [it, fresh] = seen.emplace(key, i);
		EXPECT_TRUE(fresh) << r_name + r.name << " and " << r_name + r_info[it->second].name << " share " << key;
	}
}

TEST_F(DeepDungeon, DeepRacesAreRealMonsters)
{
	// Every drawable race from level 41 down fights back with blows or
	// spells, has hit points and experience that grow with its depth and a
	// description of its own.
	draw_at at(principal(), 100);
	std::map<int, std::vector<int>> by_band;
	for (int i = 0; i < alloc_race_size; i++) {
		const alloc_row &row = alloc_race_table[i];
		if (row.level < 41 || !drawable(row, 100)) continue;
		const monster_race &r = r_info[row.index];
		std::string name = r_name + r.name;
		bool blows = r.blow[0].method != 0 && !(r.flags1 & RF1_NEVER_BLOW);
		bool spells = (r.flags4 | r.flags5 | r.flags6) != 0;
		EXPECT_TRUE(blows || spells) << name << " can do nothing";
		EXPECT_GT((int)r.hdice * r.hside, 8 * r.level) << name << " is too frail for level " << (int)r.level;
		EXPECT_GT(r.mexp, 10 * r.level) << name << " gives too little experience";
		EXPECT_TRUE(r.text) << name << " has no description";
		by_band[(r.level - 1) / 10].push_back(row.index);
	}
	// Each band offers breathers, casters, summoners and packs.
	for (auto &[b, races] : by_band) {
		int breathers = 0, casters = 0, summoners = 0, packs = 0, undead = 0, demons = 0, dragons = 0;
		for (int i : races) {
			const monster_race &r = r_info[i];
			if (r.flags4 & (RF4_BR_ACID | RF4_BR_ELEC | RF4_BR_FIRE | RF4_BR_COLD | RF4_BR_POIS | RF4_BR_NETH | RF4_BR_LITE | RF4_BR_DARK | RF4_BR_CONF | RF4_BR_SOUN | RF4_BR_CHAO | RF4_BR_DISE | RF4_BR_NEXU | RF4_BR_TIME | RF4_BR_INER | RF4_BR_GRAV | RF4_BR_SHAR | RF4_BR_PLAS | RF4_BR_WALL | RF4_BR_MANA | RF4_BR_NUKE | RF4_BR_DISI))
				breathers++;
			if (r.flags5) casters++;
			if (r.flags6 & (RF6_S_KIN | RF6_S_HI_DEMON | RF6_S_MONSTER | RF6_S_MONSTERS | RF6_S_SPIDER | RF6_S_HOUND | RF6_S_HYDRA | RF6_S_ANGEL | RF6_S_DEMON | RF6_S_UNDEAD | RF6_S_DRAGON | RF6_S_HI_UNDEAD | RF6_S_HI_DRAGON | RF6_S_WRAITH))
				summoners++;
			if (r.flags1 & (RF1_FRIENDS | RF1_ESCORT | RF1_ESCORTS)) packs++;
			if (r.flags3 & RF3_UNDEAD) undead++;
			if (r.flags3 & RF3_DEMON) demons++;
			if (r.flags3 & RF3_DRAGON) dragons++;
		}
		std::string band = std::to_string(b * 10 + 1) + "-" + std::to_string(b * 10 + 10);
		EXPECT_GE(breathers, 5) << band;
		EXPECT_GE(casters, 5) << band;
		EXPECT_GE(summoners, 3) << band;
		EXPECT_GE(packs, 2) << band;
		EXPECT_GE(undead, 2) << band;
		EXPECT_GE(demons, 2) << band;
		EXPECT_GE(dragons, 2) << band;
	}
}

TEST_F(DeepDungeon, TheDrawAtTheBottomMeetsManyDeepRaces)
{
	// The draw itself, with its level boosts and its pull towards the
	// deepest rows: at the last levels it meets many races of the last band.
	int d = principal();
	for (int level : { 91, 95, 98 }) {
		draw_at at(d, level);
		bool quick = Rand_quick;
		u32b value = Rand_value;
		Rand_quick = TRUE;
		Rand_value = 4321u + (u32b)level;
		std::set<int> deep;
		int draws = 3000, none = 0;
		for (int i = 0; i < draws; i++) {
			int r = get_mon_num(level);
			if (r <= 0) {
				none++;
				continue;
			}
			if (r_info[r].level > 80 && !(r_info[r].flags1 & RF1_UNIQUE)) deep.insert(r);
		}
		Rand_quick = quick;
		Rand_value = value;
		EXPECT_EQ(none, 0) << "level " << level;
		EXPECT_GE((int)deep.size(), 30) << "level " << level;
	}
}

} // namespace
