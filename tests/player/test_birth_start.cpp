// The start screen and the list of known characters ("global.svg"): what
// is listed, what is refused, choosing, deleting and rewriting the list.
#include "birth_fixture.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/z-file.h"
#include "game/dungeon.h"
#include "persist/loadsave.h"
#include "support/full_disk.h"

namespace {

struct StartScreen : public BirthWorld {
	std::string save_dir() const { return std::string(DURNVEL_DIR_SAVE); }
	std::string list_path() const { return save_dir() + "/global.svg"; }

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

	static std::vector<std::string> lines(const std::string &path)
	{
		std::ifstream in(path, std::ios::binary);
		std::vector<std::string> out;
		for (std::string l; std::getline(in, l);) out.push_back(l);
		return out;
	}

	// Savefiles of the given base names.
	void make_saves(std::initializer_list<const char *> names)
	{
		for (const char *n : names) put(save_dir() + "/" + n, "save");
	}

	// Single-byte keys, each after a pause, so that the game waits for each
	// and the screen it waited on is kept.
	static void feed_waiting(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	// A living character of the first race and class, to be listed.
	static void as_character(cptr base, cptr name)
	{
		strcpy(player_base, base);
		strcpy(player_name, name);
		p_ptr->prace = 0;
		p_ptr->pracem = 0;
		cp_ptr = &class_info[0];
		death = FALSE;
	}

	// Whether a screen the game waited on showed the text on some row.
	static bool waited_on(const std::string &text)
	{
		for (const auto &rows : hdl_waits())
			for (const std::string &r : rows)
				if (r.find(text) != std::string::npos) return true;
		return false;
	}
};

TEST_F(StartScreen, OnlyWholeLinesOfLivingSavefilesAreListed)
{
	make_saves({ "Alice", "Bob" });
	// Outside the save directory: a line must never reach it.
	put(tmp + "/victim", "keep");
	put(list_path(), "1Alice@Alice(人間の戦士)は生きている\n"
	                 "0Bob@Bob(人間の魔術師)は死んでいる\n"
	                 "1Gone@Gone(人間の盗賊)は生きている\n"
	                 "no at sign here\n"
	                 "1../victim@escape\n"
	                 "1a/b@separator\n"
	                 "1ctl\x01x@control\n"
	                 "1FarTooLongForAName@long\n"
	                 "1@empty\n"
	                 "\n");
	// Each damaged line is reported; the reports wait for keys.
	feed_waiting("\r\r\r\r\r\r\r\r");
	int n = load_savefile_names();
	EXPECT_TRUE(waited_on("global.svg の 4 行目は壊れているので読み飛ばします。"));
	ASSERT_EQ(n, 2);
	EXPECT_STREQ(savefile_names[0], "Alice");
	EXPECT_TRUE(savefile_alive[0]);
	EXPECT_STREQ(savefile_desc[0], "Alice(人間の戦士)は生きている");
	EXPECT_STREQ(savefile_names[1], "Bob");
	EXPECT_FALSE(savefile_alive[1]);
	EXPECT_TRUE(exists(tmp + "/victim"));
	// The base name and the savefile path are as they were.
	EXPECT_STREQ(player_base, "PLAYER");

	// No list at all: nothing listed.
	sh("rm -f '" + list_path() + "'");
	EXPECT_EQ(load_savefile_names(), 0);
}

TEST_F(StartScreen, UnsafeBaseNamesAreRefused)
{
	struct {
		cptr name;
		bool ok;
	} cases[] = {
		{ "Alice", true },
		{ "勇者", true },
		{ "", false },
		{ ".", false },
		{ "..", false },
		{ "a..b", false },
		{ "a/b", false },
		{ "a\\b", false },
		{ "tab\there", false },
		{ "\x82", false }, // a lead byte without its partner
		// A pair is checked as a pair: its second byte is 0x40-0x7E or 0x80-0xFC.
		{ "a\x82/", false },
		{ "a\x82\n", false },
		{ "a\x82\x1b", false },
		{ "a\x82\x7F", false },
		{ "a\x82\xFD", false },
		{ "\x83\x5C", true }, // a partner of "\\" is a byte of its character
		{ "\x82\xA0", true },
		{ "SixteenBytesLong", false },
	};
	for (auto &c : cases) EXPECT_EQ(savefile_base_ok(c.name), c.ok) << c.name;
}

TEST_F(StartScreen, ANewCharacterNamesItsSavefile)
{
	// Nothing listed: the cursor starts on the new character. A name that
	// cannot name a file is refused and asked again.
	feed_waiting("\r"
	             "../x\r"
	             "\r"
	             "Zed\r");
	EXPECT_TRUE(begin_screen());
	EXPECT_STREQ(player_base, "Zed");
	EXPECT_EQ(std::string(savefile), save_dir() + "/Zed");
	EXPECT_TRUE(waited_on("ようこそ、ケストルーンへ。ゲームで遊ぶにはキャラクターが必要です。"));
	EXPECT_TRUE(waited_on("[a] 新規キャラクター b) ロード"));
	EXPECT_TRUE(waited_on("新しいキャラクターを作成する"));
	EXPECT_TRUE(waited_on("その名前はセーブファイルの名前にできません。"));
	EXPECT_EQ(hdl_starved, 0);

	// Loading by name; a mistyped name is said and asked again, not taken
	// for a new character.
	make_saves({ "Kept" });
	feed_waiting("b"
	             "Kpet\r"
	             "\r"
	             "b"
	             "Kept\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_STREQ(player_base, "Kept");
	EXPECT_TRUE(waited_on("セーブファイル'Kpet'は見つからない。"));
}

TEST_F(StartScreen, TheCursorWrapsRoundTheEntries)
{
	make_saves({ "Alice", "Bob", "Cara" });
	put(list_path(), "1Alice@A\n1Bob@B\n0Cara@C\n");
	// Five entries, the cursor on the first listed one (2). 2: 2 + 4 = 6
	// wraps to 1; 8 from 1 wraps to (5 + 1 - 5) mod 5 = 1; 6 goes on to 2;
	// 4 back to 1; 4 to 0, and 4 again to the last.
	feed_waiting("2"
	             "8"
	             "6"
	             "4"
	             "4"
	             "4"
	             "\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_STREQ(player_base, "Cara");
	const auto &waits = hdl_waits();
	ASSERT_GE(waits.size(), 7u);
	EXPECT_NE(waits[0][6].find("[c] Alice"), std::string::npos) << waits[0][6];
	EXPECT_NE(waits[1][6].find("[b] ロード"), std::string::npos) << waits[1][6];
	EXPECT_NE(waits[2][6].find("[b] ロード"), std::string::npos) << waits[2][6];
	EXPECT_NE(waits[3][6].find("[c] Alice"), std::string::npos) << waits[3][6];
	EXPECT_NE(waits[5][6].find("[a]"), std::string::npos) << waits[5][6];
	EXPECT_NE(waits[6][7].find("[e] Cara"), std::string::npos) << waits[6][7];
	// A dead character's description is red.
	EXPECT_EQ(row(5), "C");
	EXPECT_EQ(attr(0, 5), TERM_L_RED);
}

TEST_F(StartScreen, DeletingRemovesOnlyTheListedSavefile)
{
	make_saves({ "Alice", "Bob" });
	put(tmp + "/victim", "keep");
	put(list_path(), "1Alice@A\n1Bob@B\n");
	// Backspace on Alice, yes; the list now starts with Bob, who is chosen.
	feed_waiting("\b"
	             "y"
	             "\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_STREQ(player_base, "Bob");
	EXPECT_FALSE(exists(save_dir() + "/Alice"));
	EXPECT_TRUE(exists(save_dir() + "/Bob"));
	EXPECT_TRUE(exists(tmp + "/victim"));
	EXPECT_TRUE(waited_on("本当に'Alice'を削除しますか?"));

	// No: nothing is removed.
	feed("\b"
	     "n"
	     "\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_TRUE(exists(save_dir() + "/Bob"));
}

// A name whose double-byte character ends in the byte of '@' (ァ, ヴァ, the
// full-width space) is written, listed again at the next start and loaded
// from the list; the list's separator is never taken inside a character.
TEST_F(StartScreen, ANameEndingACharacterInTheSeparatorsByteIsListed)
{
	// Bases of at most eight bytes, as the game makes them from a name.
	const char *names[] = { "ファラミ", "ヴァ", "Ａ　Ｂ" };
	for (const char *n : names) ASSERT_NE(std::string(n).find('@'), std::string::npos) << n;
	make_saves({ "ファラミ", "ヴァ", "Ａ　Ｂ" });
	put(list_path(), "1ヴァ@ヴァ(人間の戦士)は生きている\n0Ａ　Ｂ@Ａ　Ｂは死んでいる\n");
	as_character("ファラミ", "ファラミア");
	ASSERT_EQ(save_savefile_names(), 0);
	EXPECT_EQ(lines(list_path()).size(), 3u);
	reset_messages();
	ASSERT_EQ(load_savefile_names(), 3);
	EXPECT_TRUE(messages().empty());
	EXPECT_STREQ(savefile_names[0], "ファラミ");
	EXPECT_EQ(std::string(savefile_desc[0]).rfind("ファラミア(", 0), 0u);
	EXPECT_STREQ(savefile_names[1], "ヴァ");
	EXPECT_STREQ(savefile_desc[1], "ヴァ(人間の戦士)は生きている");
	EXPECT_STREQ(savefile_names[2], "Ａ　Ｂ");
	EXPECT_FALSE(savefile_alive[2]);
	// The start screen lists them and loads the one chosen.
	strcpy(player_base, "PLAYER");
	feed_waiting("\r");
	EXPECT_FALSE(begin_screen());
	EXPECT_STREQ(player_base, "ファラミ");
	EXPECT_TRUE(waited_on("[c] ファラミ"));
}

TEST_F(StartScreen, SavingPutsTheCharacterFirstAndOnce)
{
	make_saves({ "Alice", "Bob" });
	put(list_path(), "1Alice@A\n0Bob@old\n");
	as_character("Bob", "Bobby");
	save_savefile_names();
	std::vector<std::string> l = lines(list_path());
	ASSERT_EQ(l.size(), 2u);
	std::string race = rp_name + race_info[0].jname;
	std::string cls = c_name + class_info[0].jname;
	EXPECT_EQ(l[0], "1Bob@Bobby(" + race + "の" + cls + ")は生きている");
	EXPECT_EQ(l[1], "1Alice@A");

	death = TRUE;
	save_savefile_names();
	l = lines(list_path());
	ASSERT_EQ(l.size(), 2u);
	EXPECT_EQ(l[0], "0Bob@Bobby(" + race + "の" + cls + ")は死んでいる");
	death = FALSE;
}

// A list that cannot be written whole (the disk is full) is said to have
// failed and leaves the old list exactly as it was, with nothing beside it;
// before, it was rewritten in place and cut where the disk filled.
TEST_F(StartScreen, AListThatCannotBeWrittenKeepsTheOldOne)
{
	make_saves({ "Alice", "Bob" });
	std::string old_list = "1Alice@A\n0Bob@old\n";
	put(list_path(), old_list);
	as_character("Bob", "Bobby");
	reset_messages();
	character_generated = TRUE;
	{
		full_disk disk(8);
		EXPECT_EQ(save_savefile_names(), -1);
	}
	character_generated = FALSE;
	std::ifstream in(list_path(), std::ios::binary);
	std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ(now, old_list);
	bool said = false;
	for (const std::string &m : messages()) said |= m.find("global.svg") != std::string::npos;
	EXPECT_TRUE(said);
	// Nothing half written is left in the save directory.
	std::vector<std::string> names;
	if (DIR *d = opendir(save_dir().c_str())) {
		while (dirent *e = readdir(d))
			if (e->d_name[0] != '.') names.push_back(e->d_name);
		closedir(d);
	}
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{ "Alice", "Bob", "global.svg" }));

	// With room again it is written.
	EXPECT_EQ(save_savefile_names(), 0);
	EXPECT_EQ(lines(list_path()).size(), 2u);
}

} // namespace
