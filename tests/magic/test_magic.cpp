// The Magic realm: information texts at a few powers, bolts that become
// beams by the caster's flag, the cures and hastes at odd powers, the
// recall toggle and the blank pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/util.h"
#include "data/levels.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/tables.h"
#include "support/world_fixture.h"

namespace {

class Magic : public LevelTest {
  protected:
	player_class beamer{};

	void SetUp() override
	{
		LevelTest::SetUp();
		std::memset(spell_level, 0, sizeof(spell_level));
		p_ptr->realm1 = REALM_MAGIC;
		p_ptr->lev = 30;
		command_dir = 0;
		dungeon_flags1 = 0;
	}
	void TearDown() override
	{
		std::memset(spell_level, 0, sizeof(spell_level));
		command_dir = 0;
		dungeon_flags1 = 0;
		LevelTest::TearDown();
	}

	// The information text at spell level lvl (power lvl - 1 + to_s).
	static std::string info(int spell, int lvl)
	{
		spell_level[REALM_MAGIC][spell] = (byte)lvl;
		char out[SPELL_TXT_LEN];
		spell_info(out, spell, REALM_MAGIC, 0);
		return out;
	}

	static std::vector<std::string> cast(int spell, int level = 0)
	{
		reset_messages();
		cast_magic_spell(spell, (byte)level);
		return messages();
	}

	// The class as it is, with the BEAM flag.
	void give_beam()
	{
		beamer = *cp_ptr;
		beamer.flags1 |= PR1_BEAM;
		cp_ptr = &beamer;
	}

	// Casts of the bolt in which the monster behind the first was hit too
	// (two monsters east of the character, placed at the first call).
	int near = 0, far = 0;
	int beams_of(int spell, int casts)
	{
		if (!near) {
			int r = find_race(0, 0, 0, RF1_UNIQUE);
			near = place_monster_one(py, px + 2, r, 0, FALSE, MSTATUS_ENEMY);
			far = place_monster_one(py, px + 4, r, 0, FALSE, MSTATUS_ENEMY);
		}
		if (!near || !far) return -1;
		int beams = 0;
		for (int i = 0; i < casts; i++) {
			m_list[near].hp = m_list[near].maxhp = 30000;
			m_list[far].hp = m_list[far].maxhp = 30000;
			command_dir = 6;
			cast(spell);
			if (m_list[near].hp == 30000) return -1; // the bolt missed its first target
			if (m_list[far].hp < 30000) beams++;
		}
		return beams;
	}
};

TEST_F(Magic, InformationTextsFollowTheLevelAndThePower)
{
	struct {
		int spell, lev, slev;
		cptr want;
	} cases[] = {
		{ 0, 30, 1, " 損傷:8d4" },
		{ 0, 30, 11, " 損傷:8d14" },
		{ 1, 30, 1, "" },
		{ 2, 30, 1, " 範囲:10" },
		{ 2, 30, 11, " 範囲:20" },
		{ 3, 30, 1, "" },
		{ 5, 30, 11, " 回復:2d18" },
		{ 8, 30, 1, " 損傷:25" },
		{ 8, 30, 11, " 損傷:50" },
		{ 9, 30, 11, " 効果:60" },
		{ 10, 3, 1, " 損傷:3d8" },
		{ 14, 30, 1, " 範囲:150" },
		{ 16, 30, 1, " 損傷:11d8" },
		{ 24, 30, 1, " 損傷:14d8" },
		{ 29, 30, 1, " 期間:30+d20" },
		{ 38, 30, 11, " 損傷:12d16" },
		{ 43, 30, 1, " 損傷:360" },
		{ 49, 30, 11, " 期間:40+d20" },
		{ 53, 30, 1, " 期間:20+d20" },
		{ 55, 30, 1, " 期間:30+d20" },
		{ 57, 30, 1, " 期間:60+d30" },
		{ 58, 30, 11, " 期間:15+d8" },
		{ 37, 30, 1, "" },
		{ 59, 30, 1, "" },
	};
	for (auto &k : cases) {
		p_ptr->lev = (s16b)k.lev;
		EXPECT_EQ(info(k.spell, k.slev), k.want) << "spell " << k.spell << " level " << k.lev << "/" << k.slev;
	}
	// The scaling clamps a power below 0 to 0.
	p_ptr->to_s = -20;
	EXPECT_EQ(info(8, 11), " 損傷:25");
}

TEST_F(Magic, BoltsBecomeBeamsByTheCastersFlag)
{
	// Without the flag a level 1 missile never beams (chance 0 - 10).
	p_ptr->lev = 1;
	EXPECT_EQ(beams_of(0, 20), 0);

	// With it, at level 50 the fire bolt beams 60 times in 100.
	give_beam();
	p_ptr->lev = 50;
	int beams = beams_of(24, 40);
	EXPECT_GT(beams, 5);
	EXPECT_LT(beams, 40);
}

TEST_F(Magic, CureLightWoundsNeverDeepensACut)
{
	p_ptr->chp = 10;
	p_ptr->cut = 30;
	cast(5);
	EXPECT_EQ(p_ptr->cut, 15);
	EXPECT_GT(p_ptr->chp, 10);

	// A power below 0 closes less: the body takes it unchanged.
	p_ptr->cut = 30;
	p_ptr->to_s = -5;
	cast(5);
	EXPECT_EQ(p_ptr->cut, 20);

	// Far below, it closes nothing (it would open the cut further).
	p_ptr->cut = 30;
	p_ptr->to_s = -20;
	cast(5);
	EXPECT_EQ(p_ptr->cut, 30);
	p_ptr->cut = 0;
	cast(5);
	EXPECT_EQ(p_ptr->cut, 0);
}

TEST_F(Magic, HasteOnAHastedCharacterAddsLittleWhateverThePower)
{
	cast(29, 40);
	EXPECT_GE(p_ptr->fast, 1 + 30 + 30 * 40 / 10);
	struct {
		int spell, most;
	} cases[] = { { 29, 5 }, { 57, 10 } };
	for (auto &k : cases) {
		for (int i = 0; i < 10; i++) {
			p_ptr->fast = 20;
			cast(k.spell, 40);
			EXPECT_GE(p_ptr->fast, 21) << k.spell;
			EXPECT_LE(p_ptr->fast, 20 + k.most) << k.spell;
		}
	}
}

TEST_F(Magic, ResistenceRaisesTheFiveResistances)
{
	p_ptr->oppose_fire = 100;
	cast(53);
	EXPECT_GT(p_ptr->oppose_acid, 20);
	EXPECT_GT(p_ptr->oppose_elec, 20);
	EXPECT_GT(p_ptr->oppose_cold, 20);
	EXPECT_GT(p_ptr->oppose_pois, 20);
	EXPECT_GT(p_ptr->oppose_fire, 120);
	EXPECT_LE(p_ptr->oppose_fire, 140);
}

TEST_F(Magic, WordOfRecallTogglesAndRefusesOnSpecialLevels)
{
	EXPECT_EQ(cast(37), std::vector<std::string>{ "回りの大気が張りつめてきた..." });
	EXPECT_GE(p_ptr->word_recall, 15);
	EXPECT_LE(p_ptr->word_recall, 34);
	EXPECT_EQ(cast(37), std::vector<std::string>{ "張りつめた大気が流れ去った..." });
	EXPECT_EQ(p_ptr->word_recall, 0);

	dungeon_flags1 = LF1_NO_TELEPORT;
	EXPECT_EQ(cast(37), std::vector<std::string>{ "特別な階からは帰還できない.." });
	EXPECT_EQ(p_ptr->word_recall, 0);
}

TEST_F(Magic, ACancelledDirectionCastsNothing)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	int m = place_monster_one(py, px + 2, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(m);
	m_list[m].hp = m_list[m].maxhp = 30000;
	for (int spell : { 0, 8, 30 }) {
		feed("\033");
		EXPECT_TRUE(cast(spell).empty()) << spell;
		EXPECT_EQ(m_list[m].hp, 30000) << spell;
	}
}

TEST_F(Magic, BlankPagesAndUnknownNumbersAreNamed)
{
	for (int s : { 59, 63, 64 }) {
		std::string want = "未知の魔法を唱えた: " + std::to_string(s) + ".";
		EXPECT_EQ(cast(s), std::vector<std::string>{ want }) << s;
	}
	EXPECT_EQ(spell_row_find(REALM_MAGIC, 59)->level, 99);
	EXPECT_EQ(spell_row_find(REALM_MAGIC, 4)->level, 99);
	EXPECT_EQ(spell_row_find(REALM_MAGIC, 6)->level, 99);
}

} // namespace
