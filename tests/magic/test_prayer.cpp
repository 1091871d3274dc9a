// The Prayer realm: information texts at a few powers, the cures and their
// cuts, the orb's radius by character level, the fixed heal of Holy Word,
// the refusals on special levels, recall, Alter Reality and the blank pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/util.h"
#include "data/levels.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "support/world_fixture.h"

namespace {

// Casts prayers directly on a small level. Spell levels, the preset direction and the dungeon
// flags are globals, so they are cleared both before and after each test to keep one from
// affecting the next.
class Prayer : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		std::memset(spell_level, 0, sizeof(spell_level));
		p_ptr->realm1 = REALM_PRAYER;
		p_ptr->lev = 20;
		command_dir = 0;
		dungeon_flags1 = 0;
	}
	void TearDown() override
	{
		std::memset(spell_level, 0, sizeof(spell_level));
		command_dir = 0;
		dungeon_flags1 = 0;
		// Alter Reality sets this flag, so it is cleared before the base class takes the level
		// down.
		p_ptr->leaving = FALSE;
		LevelTest::TearDown();
	}

	// Stores the spell's level in the global table before asking for its text, because spell_info
	// is not given the level. The entry stays set until TearDown.
	static std::string info(int spell, int lvl)
	{
		spell_level[REALM_PRAYER][spell] = (byte)lvl;
		char out[SPELL_TXT_LEN];
		spell_info(out, spell, REALM_PRAYER, 0);
		return out;
	}

	// Clears the messages first, so the result holds only what this cast said and an empty vector
	// means a silent prayer.
	static std::vector<std::string> cast(int spell, int level = 0)
	{
		reset_messages();
		cast_prayer_spell(spell, (byte)level);
		return messages();
	}
};

TEST_F(Prayer, InformationTextsFollowTheLevelAndThePower)
{
	// Pairs at levels 1 and 11 show the growth over ten steps: spell 1 goes from 2d10 to 12d10,
	// one die a level, and spell 2 from 12 to 72, six a level.
	struct {
		int spell, slev;
		cptr want;
	} cases[] = {
		{ 0, 1, "" },
		{ 1, 1, " 回復:2d10" },
		{ 1, 11, " 回復:12d10" },
		{ 2, 1, " 期間:12+d12" },
		{ 2, 11, " 期間:72+d12" },
		{ 9, 1, " 範囲:60" },
		{ 10, 11, " 回復:14d10" },
		{ 11, 11, " 期間:48+d24" },
		{ 15, 11, " 期間:60+d10" },
		{ 17, 1, " 損傷:3d6+30" },
		{ 17, 11, " 損傷:3d6+90" },
		{ 18, 1, " 回復:6d10" },
		{ 19, 1, " 期間:24+d24" },
		{ 20, 1, " 期間:60+d25" },
		{ 23, 1, " 回復:8d10" },
		{ 25, 11, " 期間:96+d48" },
		{ 26, 1, " 損傷:60" },
		{ 27, 1, " 回復:300" },
		{ 28, 11, " 損傷:120" },
		{ 30, 1, " 損傷:80" },
		{ 36, 11, " 回復:14d10" },
		{ 38, 1, " 回復:2000" },
		{ 41, 1, " 損傷:80" },
		{ 43, 1, " 効果:100" },
		{ 45, 11, " 損傷:400" },
		{ 52, 11, " 範囲:20" },
		{ 53, 1, " 範囲:160" },
		{ 56, 1, "" },
		{ 58, 1, "" },
	};
	for (auto &k : cases) EXPECT_EQ(info(k.spell, k.slev), k.want) << "spell " << k.spell << " level " << k.slev;
}

TEST_F(Prayer, CuresLeaveTheCutTheyName)
{
	// For spell 10 a cut of 100 is halved to 50 and less 20 leaves 30, while a cut of 30 gives 15
	// - 20, below zero, and so ends at 0.
	struct {
		int spell, cut, want;
	} cases[] = {
		{ 1, 30, 18 }, // less n + 10, n = 2 at power 0
		{ 10, 30, 0 }, // half less 20, stopped at 0
		{ 10, 100, 30 },
		{ 18, 100, 0 },
		{ 36, 100, 0 },
	};
	for (auto &k : cases) {
		p_ptr->cut = (s16b)k.cut;
		p_ptr->chp = 1;
		cast(k.spell);
		EXPECT_EQ(p_ptr->cut, k.want) << "spell " << k.spell << " cut " << k.cut;
		EXPECT_GT(p_ptr->chp, 1) << "spell " << k.spell;
	}
}

TEST_F(Prayer, HolyWordHealsExactlyAThousand)
{
	// The maximum is set well above the heal so that it cannot cut it short: 1 + 1000 gives
	// exactly 1001.
	p_ptr->mhp = 5000;
	p_ptr->chp = 1;
	p_ptr->poisoned = p_ptr->afraid = p_ptr->stun = p_ptr->cut = 10;
	cast(30, 40);
	EXPECT_EQ(p_ptr->chp, 1001);
	EXPECT_EQ(p_ptr->poisoned, 0);
	EXPECT_EQ(p_ptr->afraid, 0);
	EXPECT_EQ(p_ptr->stun, 0);
	EXPECT_EQ(p_ptr->cut, 0);
}

// Radius 2 + P below character level 30 and 3 + P from 30 on: a monster
// three grids behind the one struck is reached only from level 30.
TEST_F(Prayer, OrbOfDrainingWidensAtLevelThirty)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	// The monsters stand 3 and 6 grids away, so the second is 3 from the burst: outside a radius
	// of 2, inside one of 3.
	int hit = place_monster_one(py, px + 3, r, 0, FALSE, MSTATUS_ENEMY);
	int behind = place_monster_one(py, px + 6, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(hit && behind);
	for (int lev : { 29, 30 }) {
		p_ptr->lev = (s16b)lev;
		// Both are restored on each pass, or damage done at one level would be counted at the
		// next.
		m_list[hit].hp = m_list[hit].maxhp = 30000;
		m_list[behind].hp = m_list[behind].maxhp = 30000;
		// The direction is set in advance, so the cast needs no key.
		command_dir = 6;
		cast(17);
		EXPECT_LT(m_list[hit].hp, 30000) << lev;
		// One comparison checks both sides: the far monster must be unhurt at level 29 and hurt at
		// level 30.
		EXPECT_EQ(m_list[behind].hp < 30000, lev >= 30) << lev;
	}
}

TEST_F(Prayer, TeleportLevelAndRecallRefuseOnSpecialLevels)
{
	dungeon_flags1 = LF1_NO_TELEPORT;
	EXPECT_EQ(cast(55), std::vector<std::string>{ "この特別な階ではテレポートできない..." });
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(cast(56), std::vector<std::string>{ "特別な階からは帰還できない..." });
	EXPECT_EQ(p_ptr->word_recall, 0);

	dungeon_flags1 = 0;
	EXPECT_EQ(cast(56), std::vector<std::string>{ "回りの大気が張りつめてきた..." });
	// The delay may take any of twenty values, from 15 to 34 turns. Casting again while it runs
	// cancels the recall and puts the counter back to 0.
	EXPECT_GE(p_ptr->word_recall, 15);
	EXPECT_LE(p_ptr->word_recall, 34);
	EXPECT_EQ(cast(56), std::vector<std::string>{ "張りつめた大気が流れ去った..." });
	EXPECT_EQ(p_ptr->word_recall, 0);
}

TEST_F(Prayer, AlterRealityLeavesTheLevel)
{
	autosave_l = FALSE;
	EXPECT_EQ(cast(57), std::vector<std::string>{ "世界が変わった！" });
	EXPECT_TRUE(p_ptr->leaving);
}

TEST_F(Prayer, BanishmentIsSilentWithNoEvilInSight)
{
	EXPECT_TRUE(cast(43).empty());
}

TEST_F(Prayer, BlankPagesAndUnknownNumbersAreNamed)
{
	// Number 62 has a row in the spell table, at level 99, and 63 has none, yet both must give the
	// same message as the blank page 58.
	for (int s : { 58, 62, 63 }) {
		std::string want = "未知の祈りを唱えた: " + std::to_string(s) + ".";
		EXPECT_EQ(cast(s), std::vector<std::string>{ want }) << s;
	}
	EXPECT_EQ(spell_row_find(REALM_PRAYER, 62)->level, 99);
	EXPECT_EQ(spell_row_find(REALM_PRAYER, 63), nullptr);
}

} // namespace
