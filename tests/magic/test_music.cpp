// The Music realm: songs that start, are paid for and played by the world
// update, and stop when the mana runs short or another song is cast; the
// spells that act once; the information texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon-world.h"
#include "game/dungeon.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "support/world_fixture.h"

namespace {

class Music : public LevelTest {
  protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		std::memset(spell_level, 0, sizeof(spell_level));
		std::memset(realm_info, 0, sizeof(realm_info));
		p_ptr->realm1 = REALM_MUSIC;
		p_ptr->lev = 20;
		p_ptr->msp = p_ptr->csp = 200;
		command_dir = 0;
	}
	void TearDown() override
	{
		std::memset(spell_level, 0, sizeof(spell_level));
		std::memset(realm_info, 0, sizeof(realm_info));
		command_dir = 0;
		LevelTest::TearDown();
	}

	static s32b &song() { return p_ptr->class_extra[CLASS_EXTRA_SONG]; }
	static s32b &song_spell() { return p_ptr->class_extra[CLASS_EXTRA_SONG_SPELL]; }

	static std::string info(int spell)
	{
		spell_level[REALM_MUSIC][spell] = 1;
		char out[SPELL_TXT_LEN];
		spell_info(out, spell, REALM_MUSIC, 0);
		return out;
	}

	// What the casts print, from a clear history.
	static std::vector<std::string> cast(int spell)
	{
		reset_messages();
		cast_music_spell(spell, 0);
		return messages();
	}
};

TEST_F(Music, InformationTextsShowTheNumbersTheCastUses)
{
	struct {
		int spell, lev;
		cptr want;
	} cases[] = {
		{ 0, 20, "" },
		{ 2, 1, " 損傷:4d4" },
		{ 2, 50, " 損傷:13d4" },
		{ 9, 20, " 半径:1" },
		{ 10, 20, " 範囲:100" },
		{ 11, 50, " 損傷:19d6" },
		{ 13, 20, " 半径:1" },
		{ 16, 20, "" },
		{ 18, 23, " 効果:14d5" },
		{ 19, 26, " 損傷:25d10" },
		{ 21, 33, " 損傷:12d6" },
		{ 21, 15, " 損傷:11d6" },
		{ 23, 45, "" },
		{ 24, 23, " 効果:40" },
		{ 25, 26, " 損傷:105d20" },
		{ 26, 29, " 効果:11d6" },
		{ 28, 35, " 半径:10" },
		{ 30, 42, " 半径:1" },
		{ 31, 50, "" },
	};
	for (auto &k : cases) {
		p_ptr->lev = (s16b)k.lev;
		EXPECT_EQ(info(k.spell), k.want) << "spell " << k.spell << " at level " << k.lev;
	}
}

TEST_F(Music, ANewSongEndsTheOldOneAndIsPaidWithItsOwnMana)
{
	realm_info[REALM_MUSIC][0].mana = 1;
	realm_info[REALM_MUSIC][3].mana = 7;
	EXPECT_EQ(cast(0), std::vector<std::string>{ "ゆっくりとしたメロディを口ずさみ始めた．．．" });
	EXPECT_EQ(song(), 1);
	EXPECT_EQ(song_spell(), 0);

	std::vector<std::string> want = { "歌うのをやめた。", "眩惑させるメロディを奏で始めた．．．" };
	EXPECT_EQ(cast(3), want);
	EXPECT_EQ(song(), 3);
	EXPECT_EQ(song_spell(), 3);
	check_music();
	EXPECT_EQ(p_ptr->csp, 193);
}

TEST_F(Music, ASpellThatIsNoSongEndsTheSongAndStartsNone)
{
	realm_info[REALM_MUSIC][16].mana = 100;
	song() = 7;
	song_spell() = 7;
	std::vector<std::string> want = { "歌うのをやめた。", "あなたの声で周りの空間が歪んだ．．．" };
	EXPECT_EQ(cast(10), want);
	EXPECT_EQ(song(), 0);
	EXPECT_EQ(song_spell(), 10);

	// Song of Probing starts no song: its 100 mana is never charged.
	song() = 7;
	command_dir = 6;
	cast(16);
	EXPECT_EQ(song(), 0);
	EXPECT_EQ(song_spell(), 16);
	check_music();
	EXPECT_EQ(p_ptr->csp, 200);

	// Stop singing.
	song() = 4;
	EXPECT_EQ(cast(1), std::vector<std::string>{ "歌うのをやめた。" });
	EXPECT_EQ(song(), 0);
}

TEST_F(Music, BrowsingLeavesTheSongPlaying)
{
	song() = 5;
	song_spell() = 5;
	for (int s = 0; s < 32; s++) (void)info(s);
	EXPECT_EQ(song(), 5);
	EXPECT_EQ(song_spell(), 5);
	EXPECT_TRUE(messages().empty());
}

TEST_F(Music, TheWorldUpdatePaysTheUpkeepThenPlaysTheSong)
{
	realm_info[REALM_MUSIC][7].mana = 5;
	cast(7);
	EXPECT_EQ(p_ptr->hero, 0); // the first effect comes with the next update
	p_ptr->csp = 5;
	check_music();
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_EQ(song(), 7);
	EXPECT_EQ(p_ptr->hero, 2);

	reset_messages();
	check_music();
	EXPECT_EQ(song(), 0);
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_EQ(messages(), std::vector<std::string>{ "歌うのをやめた。" });

	// The world update itself runs it on turns divisible by 10.
	p_ptr->csp = 50;
	cast(7);
	turn = 10;
	process_world();
	EXPECT_GE(p_ptr->csp, 45); // regeneration follows later in the same update
	EXPECT_LT(p_ptr->csp, 50);
}

// Other classes keep their own state in the song word: a Music spell cast
// by a character without the realm (from a scroll) leaves it alone.
TEST_F(Music, ACharacterWithoutTheRealmKeepsItsClassWord)
{
	p_ptr->realm1 = REALM_MAGIC;
	song() = 23;
	song_spell() = 9;
	EXPECT_EQ(cast(0), std::vector<std::string>{ "ゆっくりとしたメロディを口ずさみ始めた．．．" });
	cast(1);
	EXPECT_EQ(song(), 23);
	EXPECT_EQ(song_spell(), 9);
	check_music();
	EXPECT_EQ(p_ptr->csp, 200);
}

TEST_F(Music, ACancelledDirectionEndsTheSpellAfterItsMessage)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_TRUE(r);
	int m = place_monster_one(py, px + 2, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(m);
	m_list[m].hp = m_list[m].maxhp = 30000;
	feed("\033");
	EXPECT_EQ(cast(2).front(), "鼓膜が破れるほどの声で歌い始めた。．．．");
	EXPECT_EQ(m_list[m].hp, 30000);

	command_dir = 6;
	cast(2);
	EXPECT_LT(m_list[m].hp, 30000);
}

TEST_F(Music, SongOfProbingTeachesTheRaceOfTheMonsterBeside)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE);
	ASSERT_TRUE(r);
	monster_race *r_ptr = &r_info[r];
	int m = place_monster_one(py, px + 1, r, 0, FALSE, MSTATUS_ENEMY);
	ASSERT_TRUE(m);

	// Nothing beside in that direction: only the first message.
	command_dir = 4;
	EXPECT_EQ(cast(16), std::vector<std::string>{ "世界の幾多の生物の伝説を思い出した…。" });
	EXPECT_EQ(r_ptr->r_wake, 0);

	command_dir = 6;
	std::vector<std::string> want = { "世界の幾多の生物の伝説を思い出した…。", "このモンスターに関する知識が深まった。" };
	EXPECT_EQ(cast(16), want);
	EXPECT_EQ(r_ptr->r_wake, 255);
	EXPECT_EQ(r_ptr->r_ignore, 255);
	EXPECT_EQ(r_ptr->r_cast_spell, 255);
	EXPECT_EQ(r_ptr->r_flags1, r_ptr->flags1);
	EXPECT_EQ(r_ptr->r_flags6, r_ptr->flags6);
	if (r_ptr->blow[0].method) {
		EXPECT_EQ(r_ptr->r_blows[0], 255);
	}

	// An ego monster's race is learned too, not a scratch copy of it.
	if (max_re_idx < 2) GTEST_SKIP() << "no monster egos";
	r_ptr->r_wake = r_ptr->r_ignore = 0;
	m_list[m].ego = 1;
	u32b ego_flags3 = race_info_idx(r, 1)->flags3;
	cast(16);
	EXPECT_EQ(r_ptr->r_wake, 255);
	EXPECT_EQ(r_ptr->r_flags3, ego_flags3);
}

TEST_F(Music, LayOfGilGaladCallsAtMostItsNumberOfHelpers)
{
	p_ptr->lev = 45;
	cast(23);
	// L / 10 + 3 calls, one friend each, hostile ones possibly in groups.
	int pets = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && m_list[i].status >= MSTATUS_PET) pets++;
	EXPECT_GE(pets, 1);
	EXPECT_LE(pets, 7);
}

TEST_F(Music, AnUnknownSongIsNamed)
{
	EXPECT_EQ(cast(32), std::vector<std::string>{ "未知の歌(32)を歌った。" });
	EXPECT_EQ(cast(-1), std::vector<std::string>{ "未知の歌(-1)を歌った。" });
}

} // namespace
