#include "data/startup.h"

#include "core/hooks.h"
#include "core/z-file.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "data/paths.h"
#include "data/towns.h"
#include "core/option.h"
#include "object/randart.h"
#include "platform/headless/main-hdl.h"
#include "town/quest.h"
#include "core/message.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/player.h"

#include "../support/term_fixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A copy of the project's own library tree (./lib beside the tests) in a
// scratch directory, so that the caches the start-up writes never touch the
// build's tree, and a data directory of its own there for the score file and
// the player's files.
class Startup : public TermTest {
  protected:
	std::string tmp, root, data, old_data_home;
	bool had_data_home = false;

	void SetUp() override
	{
		TermTest::SetUp();
		char tmpl[] = "/tmp/durnvel-start-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		tmp = tmpl;
		root = tmp + "/lib/";
		// The copy starts cold, without a score file or caches: a cache the
		// build's tree kept from older texts would be reported as stale.
		ASSERT_EQ(sh("cp -a lib '" + tmp + "/lib'"), 0);
		sh("rm -f '" + root + "data/jp/'*.raw");
		if (cptr old = getenv("XDG_DATA_HOME")) had_data_home = true, old_data_home = old;
		setenv("XDG_DATA_HOME", tmp.c_str(), 1);
		data = tmp + "/kestrune/";
		init_file_paths(root.c_str());
	}

	void TearDown() override
	{
		if (had_data_home) setenv("XDG_DATA_HOME", old_data_home.c_str(), 1);
		else unsetenv("XDG_DATA_HOME");
		init_file_paths("lib/");
		sh("rm -rf '" + tmp + "'");
		TermTest::TearDown();
	}

	static int sh(const std::string &cmd) { return std::system(cmd.c_str()); }

	static std::string slurp(const std::string &path)
	{
		std::ifstream in(path, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}

	static void put(const std::string &path, const std::string &text)
	{
		std::ofstream out(path, std::ios::binary);
		out << text;
	}

	static bool exists(const std::string &path)
	{
		struct stat st;
		return stat(path.c_str(), &st) == 0;
	}

	std::string edit(cptr name) { return root + "edit/jp/" + name; }
	std::string news() { return root + "file/jp/news.txt"; }
};

static std::string prompt_row()
{
	return std::string(27, ' ') + "[何かキーを押してください]";
}

TEST_F(Startup, FirstScreenShowsTheNewsAndThePrompt)
{
	// Cold: no caches at all, so none is reported as stale on the way.
	init_stuff_root(root.c_str());
	init_durnvel();
	EXPECT_EQ(row(23), std::string(20, ' ') + "[初期化終了]");

	// Nothing is fed: the wait for the key is what the screen shows.
	init_wait_first_key();
	ASSERT_EQ(hdl_waits().size(), 1u);
	const std::vector<std::string> screen = hdl_waits().back();

	// The screen is the news file, line by line, and the prompt.
	std::ifstream in(news(), std::ios::binary);
	std::string line;
	for (int y = 0; y < 23 && std::getline(in, line); y++) {
		if (line.find('#') != std::string::npos) continue; // colour codes are not shown
		EXPECT_EQ(rtrim_cells(screen[y]), rtrim_cells(line)) << "row " << y;
	}
	EXPECT_EQ(rtrim_cells(screen[23]), prompt_row());

	// Every table is there, and what is built from them.
	EXPECT_GT(max_k_idx, 1);
	EXPECT_NE(k_info, nullptr);
	EXPECT_NE(r_info, nullptr);
	EXPECT_NE(t_info, nullptr);
	EXPECT_NE(wild_map, nullptr);
	EXPECT_NE(town, nullptr);
	EXPECT_GT(alloc_kind_size, 0);
	EXPECT_GT(alloc_race_size, 0);
	EXPECT_GT(ltotal[26][26], 0);
	EXPECT_NE(quest, nullptr);

	// An empty score file was made, and the caches.
	EXPECT_TRUE(exists(data + "apex/scores.raw"));
	EXPECT_EQ(slurp(data + "apex/scores.raw"), "");
	EXPECT_TRUE(exists(root + "data/jp/k_info.raw"));

	// Warm, from the caches just made: the same first screen.
	init_durnvel();
	init_wait_first_key();
	ASSERT_EQ(hdl_waits().size(), 2u);
	EXPECT_EQ(hdl_waits().back(), screen);
}

TEST_F(Startup, NewsColoursAndAnEmptyNewsFile)
{
	put(news(), "plain\nA#rB##C\n");
	init_durnvel();
	EXPECT_EQ(row(0), "plain");
	EXPECT_EQ(row(1), "AB#C");
	EXPECT_EQ(attr(0, 1), TERM_WHITE);
	EXPECT_EQ(attr(1, 1), TERM_RED);
	EXPECT_EQ(attr(2, 1), TERM_RED);

	put(news(), "");
	init_durnvel();
	for (int y = 0; y < 23; y++) EXPECT_EQ(row(y), "") << y;
	EXPECT_EQ(row(23), std::string(20, ' ') + "[初期化終了]");
}

TEST_F(Startup, AnExistingScoreFileIsLeftAlone)
{
	put(data + "apex/scores.raw", std::string("\x01\x02scores", 8));
	init_durnvel();
	EXPECT_EQ(slurp(data + "apex/scores.raw"), std::string("\x01\x02scores", 8));
}

static bool init_game_seen;
static bool catch_init_game(cptr)
{
	init_game_seen = TRUE;
	return FALSE;
}

TEST_F(Startup, HooksAndPreferencesSeeTheRightTables)
{
	// A handler added before the start-up is gone afterwards: every handler
	// that exists then was added by the scripts or later.
	add_hook(HOOK_INIT_GAME, catch_init_game, "catch");
	// The player's own preference file may name an object kind.
	put(data + "user/user.prf", "K:1:12:65\n");
	init_durnvel();
	init_game_seen = FALSE;
	process_hooks(HOOK_INIT_GAME, "()");
	EXPECT_FALSE(init_game_seen);
	EXPECT_EQ(k_info[1].x_attr, 12);
	EXPECT_EQ(k_info[1].x_char, 65);
}

TEST_F(Startup, WarmStartUsesTheCachesColdRebuildsThem)
{
	init_durnvel();
	struct stat before;
	ASSERT_EQ(stat((root + "data/jp/r_info.raw").c_str(), &before), 0);
	// A stale cache is rebuilt; the others are read as they are.
	sh("touch -d '+1 hour' '" + edit("r_info.txt") + "'");
	sleep(1);
	init_durnvel();
	struct stat after, k_after, k_before;
	ASSERT_EQ(stat((root + "data/jp/r_info.raw").c_str(), &after), 0);
	EXPECT_NE(after.st_mtime, before.st_mtime);
	ASSERT_EQ(stat((root + "data/jp/k_info.raw").c_str(), &k_before), 0);
	init_durnvel();
	ASSERT_EQ(stat((root + "data/jp/k_info.raw").c_str(), &k_after), 0);
	EXPECT_EQ(k_after.st_mtime, k_before.st_mtime);
}

// ---- The fatal paths, each run in a child process ----

// What the child shows before it ends: each screen it waited on and the
// warnings, on the error stream for the parent to read.
static void dump_screens(cptr)
{
	for (const auto &screen : hdl_waits()) {
		for (const auto &r : screen) {
			std::string t = rtrim_cells(r);
			if (!t.empty()) std::fprintf(stderr, "%s\n", t.c_str());
		}
	}
	for (int y = 0; y < 24; y++) std::fprintf(stderr, "%s\n", hdl_shown_row(0, y).c_str());
}

TEST_F(Startup, MissingLibraryPartsAreNamed)
{
	struct {
		cptr remove;
		cptr want;
		bool in_data; // a directory of the data directory, made again at start
	} cases[] = {
		{ "save", "kestrune/save", true },
		{ "user", "kestrune/user", true },
		{ "edit/jp", "edit", false },
		{ "file/jp/news.txt", "news.txt", false },
	};
	for (auto &c : cases) {
		std::string path = (c.in_data ? data : root) + c.remove;
		std::string keep = tmp + "/keep";
		ASSERT_EQ(sh("mv '" + path + "' '" + keep + "'"), 0);
		// A missing data directory is simply made; one that cannot be
		// (a plain file in its place) is named.
		if (c.in_data) {
			init_stuff_root(root.c_str());
			struct stat st;
			EXPECT_TRUE(stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << c.remove;
			ASSERT_EQ(sh("rmdir '" + path + "'"), 0);
			put(path, "in the way");
		}
		EXPECT_EXIT(init_stuff_root(root.c_str()), testing::ExitedWithCode(255),
		    testing::HasSubstr(c.want))
		    << c.remove;
		if (c.in_data) unlink(path.c_str());
		ASSERT_EQ(sh("mv '" + keep + "' '" + path + "'"), 0);
	}
}

TEST_F(Startup, UnreadableNewsIsADamagedLibrary)
{
	unlink(news().c_str());
	EXPECT_EXIT(init_durnvel(), testing::ExitedWithCode(255),
	    testing::AllOf(testing::HasSubstr("news.txt'ファイルにアクセスできません!"),
	        testing::HasSubstr("'lib'ディレクトリが存在しないか壊れているようです。"),
	        testing::HasSubstr("該当する'README'ファイルを読んで確認してみて下さい。"),
	        testing::HasSubstr("致命的なエラー。")));
}

TEST_F(Startup, ADamagedDataFileNamesItsLineAndLeavesThePlayersFilesAlone)
{
	put(data + "user/user.prf", "# mine\n");
	put(data + "apex/scores.raw", "old scores");
	// A bad line in the middle of the object kinds; its cache is stale.
	std::string k = slurp(edit("k_info.txt"));
	size_t at = k.find("\nN:", k.find("\nN:") + 1);
	ASSERT_NE(at, std::string::npos);
	int line = 1;
	for (size_t i = 0; i < at; i++) line += k[i] == '\n';
	k.insert(at + 1, "Q:broken line\n");
	put(edit("k_info.txt"), k);
	sh("touch -d '+1 hour' '" + edit("k_info.txt") + "'");

	quit_aux = dump_screens;
	EXPECT_EXIT(init_durnvel(), testing::ExitedWithCode(255),
	    testing::AllOf(testing::HasSubstr("'k_info.txt'ファイルの " + std::to_string(line) + " 行目にエラー"),
	        testing::HasSubstr("Q:broken line"),
	        testing::HasSubstr("'k_info.txt'ファイルにエラー")));
	quit_aux = nullptr;

	EXPECT_EQ(slurp(data + "user/user.prf"), "# mine\n");
	EXPECT_EQ(slurp(data + "apex/scores.raw"), "old scores");
}

// The shipped overland, town and special-level maps read cleanly on the
// shipped tables: no refused line and no letter used undefined.
TEST_F(Startup, ShippedMapsReadCleanly)
{
	init_durnvel();
	bool old_generated = character_generated;
	bool old_more = auto_more;
	character_generated = TRUE; // keep the messages in the history
	auto_more = TRUE;
	int before = message_num();

	int y = 0, x = 0;
	EXPECT_EQ(process_dungeon_file("w_info.txt", &y, &x, max_wild_y, max_wild_x, TRUE), 0);
	EXPECT_EQ(y, max_wild_y);
	EXPECT_TRUE(p_ptr->wilderness_x || p_ptr->wilderness_y);

	for (int t = 1; t <= max_real_towns; t++) {
		p_ptr->town_num = (s16b)t;
		y = x = 0;
		EXPECT_EQ(process_dungeon_file("t_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0) << "town " << t;
	}

	dun_level = 99;
	y = x = 0;
	EXPECT_EQ(process_dungeon_file("mtdoom.map", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);

	for (int age = 0; age < message_num() - before; age++) ADD_FAILURE() << message_str(age);
	character_generated = old_generated;
	auto_more = old_more;
	dun_level = 0;
}

// A letter that names a kind or an artifact drops that very object; the
// artifact is made once and the allowance flags are cleared again.
TEST_F(Startup, MapLettersPlaceKindsAndArtifacts)
{
	init_durnvel();
	int a_idx = 0;
	for (int i = 1; i < max_a_idx && !a_idx; i++) {
		if (a_info[i].tval && lookup_kind(a_info[i].tval, a_info[i].sval)) a_idx = i;
	}
	ASSERT_NE(a_idx, 0);
	int k_idx = lookup_kind(a_info[a_idx].tval, a_info[a_idx].sval);
	a_info[a_idx].cur_num = 0;

	dun_level = 5;
	for (int yy = 0; yy < 5; yy++)
		for (int xx = 0; xx < 5; xx++) cave[yy][xx] = cave_grid{};
	put(edit("drop.map"), "F:k:1:0:0:" + std::to_string(k_idx) + "\n" + "F:A:1:0:0:0:0:" + std::to_string(a_idx) + "\n" + "D:k\nD:A\n");
	int y = 1, x = 1;
	ASSERT_EQ(process_dungeon_file("drop.map", &y, &x, 10, 10, TRUE), 0);

	ASSERT_NE(cave[1][1].o_idx, 0);
	EXPECT_EQ(o_list[cave[1][1].o_idx].k_idx, k_idx);
	ASSERT_NE(cave[2][1].o_idx, 0);
	EXPECT_EQ(o_list[cave[2][1].o_idx].name1, a_idx);
	EXPECT_EQ(a_info[a_idx].cur_num, 1);
	EXPECT_FALSE(a_allow_special[a_idx]);
	EXPECT_FALSE(k_allow_special[k_idx]);
	dun_level = 0;
}
