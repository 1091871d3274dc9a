// The library paths: every directory from the root, and the five the game
// writes in the user's data directory, made on the first start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "data/paths.h"

namespace {

// A data directory of the test's own, named by XDG_DATA_HOME while it runs;
// the variables it changes are put back afterwards.
class Paths : public ::testing::Test {
  protected:
	std::string tmp, old_xdg, old_home;
	bool had_xdg = false, had_home = false;

	void SetUp() override
	{
		char tmpl[] = "/tmp/durnvel-paths-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		tmp = tmpl;
		if (cptr x = std::getenv("XDG_DATA_HOME")) had_xdg = true, old_xdg = x;
		if (cptr h = std::getenv("HOME")) had_home = true, old_home = h;
		setenv("XDG_DATA_HOME", (tmp + "/share").c_str(), 1);
	}

	void TearDown() override
	{
		if (had_xdg) setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
		else unsetenv("XDG_DATA_HOME");
		if (had_home) setenv("HOME", old_home.c_str(), 1);
		else unsetenv("HOME");
		init_file_paths("./lib/");
		(void)!std::system(("rm -rf '" + tmp + "'").c_str());
	}

	static bool is_dir(const std::string &p)
	{
		struct stat st;
		return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
	}
	static std::string slurp(const std::string &p)
	{
		std::ifstream in(p, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}
	static void put(const std::string &p, const std::string &text) { std::ofstream(p, std::ios::binary) << text; }
};

TEST_F(Paths, TheLibraryFromTheRootWhatIsWrittenInTheDataDirectory)
{
	const std::string data = tmp + "/share/kestrune";
	init_file_paths("/game/lib/");
	const struct {
		cptr *dir;
		std::string want;
	} rows[] = {
		{ &DURNVEL_DIR, "/game/lib/" },
		{ &DURNVEL_DIR_APEX, data + "/apex" },
		{ &DURNVEL_DIR_BONE, "/game/lib/bone" },
		{ &DURNVEL_DIR_DNGN, "/game/lib/dngn/jp" },
		{ &DURNVEL_DIR_DATA, "/game/lib/data/jp" },
		{ &DURNVEL_DIR_EDIT, "/game/lib/edit/jp" },
		{ &DURNVEL_DIR_FILE, "/game/lib/file/jp" },
		{ &DURNVEL_DIR_HELP, "/game/lib/help/jp" },
		{ &DURNVEL_DIR_INFO, "/game/lib/info" },
		{ &DURNVEL_DIR_NOTE, data + "/note" },
		{ &DURNVEL_DIR_SAVE, data + "/save" },
		{ &DURNVEL_DIR_SCPT, "/game/lib/scpt/jp" },
		{ &DURNVEL_DIR_PREF, "/game/lib/pref" },
		{ &DURNVEL_DIR_USER, data + "/user" },
		{ &DURNVEL_DIR_XTRA, "/game/lib/xtra" },
		{ &DURNVEL_DIR_CMOV, data + "/cmov" },
	};
	for (auto &r : rows) EXPECT_EQ(*r.dir, r.want);
	// Made on the first start, with the directories above them.
	for (cptr d : { "apex", "note", "save", "user", "cmov" }) EXPECT_TRUE(is_dir(data + "/" + d)) << d;

	// A second root leaves nothing of the first.
	init_file_paths("other/");
	for (auto &r : rows) EXPECT_EQ(std::string(*r.dir).find("/game"), std::string::npos) << *r.dir;
	EXPECT_STREQ(DURNVEL_DIR_EDIT, "other/edit/jp");

	// The root may be handed back in from one of the strings being replaced.
	init_file_paths(DURNVEL_DIR);
	EXPECT_STREQ(DURNVEL_DIR_EDIT, "other/edit/jp");

	init_file_paths("lib");
	EXPECT_STREQ(DURNVEL_DIR, "lib");
	EXPECT_STREQ(DURNVEL_DIR_HELP, "lib/help/jp");
	EXPECT_EQ(DURNVEL_DIR_SAVE, data + "/save");
}

TEST_F(Paths, TheDataDirectoryByDefaultAndWithoutAHome)
{
	struct Case {
		cptr xdg; // none: unset
		cptr home;
		std::string want;
	};
	const Case cases[] = {
		{ nullptr, "/home/someone", "/home/someone/.local/share/kestrune" },
		{ "", "/home/someone/", "/home/someone/.local/share/kestrune" },
		// A relative XDG_DATA_HOME is ignored, as the convention says.
		{ "relative/dir", "/home/someone", "/home/someone/.local/share/kestrune" },
		{ "/var/games/", "/home/someone", "/var/games/kestrune" },
	};
	for (const Case &c : cases) {
		if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
		else unsetenv("XDG_DATA_HOME");
		setenv("HOME", c.home, 1);
		EXPECT_EQ(data_home_dir(), c.want) << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
	}
}

TEST_F(Paths, TheShippedUserFilesAreCopiedOnceWhenTheDirectoryIsMade)
{
	const std::string lib = tmp + "/lib/", user = tmp + "/share/kestrune/user/";
	ASSERT_EQ(std::system(("mkdir -p '" + lib + "user/sub'").c_str()), 0);
	put(lib + "user/keys.prf", "shipped\n");
	put(lib + "user/colors.prf", "shipped colours\n");

	init_file_paths(lib.c_str());
	EXPECT_EQ(slurp(user + "keys.prf"), "shipped\n");
	EXPECT_EQ(slurp(user + "colors.prf"), "shipped colours\n");
	EXPECT_FALSE(is_dir(user + "sub"));

	// Later starts leave the player's own files alone, and do not bring
	// back one the player removed.
	put(user + "keys.prf", "mine\n");
	unlink((user + "colors.prf").c_str());
	init_file_paths(lib.c_str());
	EXPECT_EQ(slurp(user + "keys.prf"), "mine\n");
	EXPECT_NE(access((user + "colors.prf").c_str(), F_OK), 0);
}

TEST_F(Paths, ADataDirectoryThatCannotBeMadeIsLeftForTheStartUpToReport)
{
	// Where the save directory should be, a plain file.
	ASSERT_EQ(std::system(("mkdir -p '" + tmp + "/share/kestrune'").c_str()), 0);
	put(tmp + "/share/kestrune/save", "not a directory");
	init_file_paths("lib/");
	EXPECT_FALSE(is_dir(DURNVEL_DIR_SAVE));
	EXPECT_TRUE(is_dir(DURNVEL_DIR_APEX));
}

} // namespace
