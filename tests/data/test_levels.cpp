/*
 * Checks the small text files that give a dungeon level its name, description, special map,
 * branches and flags. Each test writes such files into a scratch directory and calls the getters,
 * which work out the file name from the globals dungeon_type and dun_level. The fixture puts its
 * own dungeon table and position into those globals and restores the old ones afterwards. The
 * search position start_line and the flag word dungeon_flags1 are shared as well, so tests set
 * them before a call that depends on them.
 */
#include "data/levels.h"

#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "map/cave.h"

#include "data_fixture.h"

#include <string>
#include <vector>

// A scratch dngn directory and a dungeon table whose type 4 starts at depth 10.
class LevelFiles : public DataDir {
  protected:
	std::string dngn;
	dungeon_kind *old_d = nullptr;
	u16b old_max_d = 0;
	s16b old_level = 0;
	byte old_type = 0;
	// Owns the records d_info points to during a test, so it must not be resized after SetUp.
	std::vector<dungeon_kind> dungeons;

	void SetUp() override
	{
		DataDir::SetUp();
		dngn = use_dir(DURNVEL_DIR_DNGN, "dngn");
		old_d = d_info;
		old_max_d = max_d_idx;
		old_level = dun_level;
		old_type = dungeon_type;
		dungeons.assign(5, dungeon_kind{});
		dungeons[4].mindepth = 10;
		d_info = dungeons.data();
		max_d_idx = 5;
		dungeon_type = 4;
		dun_level = 10;
		dungeon_flags1 = 0;
	}

	void TearDown() override
	{
		// The old table is put back before the vector goes away with the fixture, so d_info never
		// points at freed records.
		d_info = old_d;
		max_d_idx = old_max_d;
		dun_level = old_level;
		dungeon_type = old_type;
		dungeon_flags1 = 0;
		DataDir::TearDown();
	}

	void level(cptr name, const std::string &text) { write(dngn, name, text); }
};

TEST_F(LevelFiles, FileNamesCountFromTheDungeonsTop)
{
	char buf[40];
	get_level_file_name(buf, sizeof(buf));
	EXPECT_STREQ(buf, "dun4.0");
	dun_level = 13;
	// The number after the dot is the depth below mindepth: 13 - 10 = 3.
	get_level_file_name(buf, sizeof(buf));
	EXPECT_STREQ(buf, "dun4.3");
}

TEST_F(LevelFiles, Properties)
{
	level("dun4.0",
	    "N:The Sunken Hall\n"
	    "# a comment\n"
	    "\n"
	    "D:Water drips from the vaults.\n"
	    "U:hall.map\n"
	    "B:12\n"
	    "A:zz\n"
	    "L:3\n"
	    "S\n");
	char buf[LEVEL_TEXT_LEN];
	ASSERT_TRUE(get_dungeon_name(buf));
	EXPECT_STREQ(buf, "The Sunken Hall");
	ASSERT_TRUE(get_level_desc(buf));
	EXPECT_STREQ(buf, "Water drips from the vaults.");
	ASSERT_TRUE(get_dungeon_special(buf));
	EXPECT_STREQ(buf, "hall.map");
	// The S line has no value; its presence alone makes this true.
	EXPECT_TRUE(get_dungeon_save(buf));
	EXPECT_EQ(get_branch(), 12);
	// A bad number gives 0, the same answer as a missing file.
	EXPECT_EQ(get_fbranch(), 0); // not a number
	EXPECT_EQ(get_flevel(), 3);

	// Another level has no file: nothing, and no error.
	dun_level = 11;
	EXPECT_FALSE(get_dungeon_name(buf));
	EXPECT_FALSE(get_dungeon_save(buf));
	EXPECT_EQ(get_branch(), 0);
	EXPECT_EQ(get_level_flags(), 0);
	EXPECT_EQ(dungeon_flags1, 0);
}

// While a level is made, a file found absent is not looked for again; the
// making over, it is.
TEST_F(LevelFiles, AnAbsentFileIsKeptAbsentWhileALevelIsMade)
{
	char buf[LEVEL_TEXT_LEN];
	level_files_keep(TRUE);
	EXPECT_FALSE(get_dungeon_name(buf));
	level("dun4.0", "N:The Late Hall\n");
	EXPECT_FALSE(get_dungeon_name(buf));
	level_files_keep(FALSE);
	ASSERT_TRUE(get_dungeon_name(buf));
	EXPECT_STREQ(buf, "The Late Hall");
}

TEST_F(LevelFiles, SearchesGoOnAfterTheLastLineFound)
{
	level("dun4.0", "F:A\nN:x\nF:B\n");
	char buf[LEVEL_TEXT_LEN];
	start_line = -1;
	ASSERT_TRUE(get_command("dun4.0", 'F', buf));
	EXPECT_STREQ(buf, "A");
	EXPECT_EQ(start_line, 0);
	ASSERT_TRUE(get_command("dun4.0", 'F', buf));
	EXPECT_STREQ(buf, "B");
	EXPECT_FALSE(get_command("dun4.0", 'F', buf));
	// A name from outside the dngn directory is never opened.
	start_line = -1;
	EXPECT_FALSE(get_command("../edit/misc.txt", '#', buf));
}

TEST_F(LevelFiles, Flags)
{
	struct {
		cptr text;
		errr want;
		s32b flags;
	} cases[] = {
		{ "F:NO_TELEPORT\nF:NO_STAIR | SPECIAL\n", 0, LF1_NO_TELEPORT | LF1_NO_STAIR | LF1_SPECIAL },
		{ "F:ASK_LEAVE|DESC  NO_GENO\n", 0, LF1_ASK_LEAVE | LF1_DESC | LF1_NO_GENO },
		{ "F:NO_TELEPORT BOGUS NO_STAIR\nF:SPECIAL\n", 1, LF1_NO_TELEPORT },
		{ "F:no_teleport\n", 1, 0 },
	};
	for (auto &c : cases) {
		level("dun4.0", c.text);
		// Flags gather over several F: lines, so those of the case before must be cleared.
		dungeon_flags1 = 0;
		// An unknown name stops the reading: flags before BOGUS stay set, while NO_STAIR after it
		// and SPECIAL on the next line are not reached.
		EXPECT_EQ(get_level_flags(), c.want) << c.text;
		EXPECT_EQ(dungeon_flags1, c.flags) << c.text;
	}
}

TEST_F(LevelFiles, LongTextsAreCutWhole)
{
	// 78 ASCII bytes and then a double-byte character that would not fit.
	std::string name(78, 'a');
	level("dun4.0", "N:" + name + "竜\n");
	char buf[LEVEL_TEXT_LEN];
	ASSERT_TRUE(get_dungeon_name(buf));
	// Half a character left at the end of the buffer would make this comparison fail.
	EXPECT_EQ(std::string(buf), name);
}
