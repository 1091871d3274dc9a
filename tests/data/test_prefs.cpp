/*
 * Checks the reading of preference lines and files: splitting into tokens, conditions, the effect
 * of each kind of line, and the search for, nesting and reporting of files. PrefsTest points the
 * game's global tables at small ones of its own and sets up a temporary library tree. Tests feed
 * it single strings through line() and eval(), or write files and read them with
 * process_pref_file(), and then look at the globals and the message history. The globals are
 * shared by the whole process, so TearDown, or the test that replaced a table, has to put the old
 * pointers back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/message.h"
#include "core/types.h"
#include "core/util.h"
#include "core/z-virt.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "core/option.h"
#include "core/z-term.h"
#include "player/player.h"
#include "support/term_fixture.h"
#include "core/util-deps.h"
#include "object/object1.h"

namespace {

// A library tree of its own with user and pref directories, a few object
// kinds and features, and a message history to read reports back from.
class PrefsTest : public TermTest {
  protected:
	std::string root;
	// These two vectors own the storage that k_info and f_info point to during a test. They must
	// not grow after SetUp, or the pointers would be left behind.
	std::vector<object_kind> kinds;
	std::vector<feature_kind> feats;
	object_kind *old_k_info = nullptr;
	feature_kind *old_f_info = nullptr;
	u16b old_max_k = 0, old_max_f = 0;
	// Tables and the character other suites of this process may have left.
	monster_ego_kind *old_re_info = nullptr;
	u16b old_max_re = 0;
	player_class *old_classes = nullptr;

	void SetUp() override
	{
		TermTest::SetUp();
		// mkdtemp writes the final name into its argument, so this has to be a writable array.
		char tmpl[] = "/tmp/durnvel-prefs-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		root = tmpl;
		mkdir((root + "/user").c_str(), 0755);
		mkdir((root + "/pref").c_str(), 0755);
		init_file_paths((root + "/").c_str());
		// The player's files of this tree, not of the data directory.
		static std::string user;
		// Static because DURNVEL_DIR_USER keeps only the pointer, which must still be valid after
		// the fixture is gone.
		user = root + "/user";
		// Must follow init_file_paths, which points the user directory at the data directory.
		DURNVEL_DIR_USER = user.c_str();

		reset_input();
		reset_messages();
		character_generated = true;
		auto_more = true; // messages go to the history without waiting
		// The window tests compare whole masks, so they need to start from zero.
		std::memset(window_flag, 0, sizeof(window_flag));

		kinds.assign(6, object_kind{});
		// Kinds 2 and 4 share tval 40 so that one U: line can be seen to change both, while kind 5
		// with 41 must stay as it was.
		kinds[2].tval = 40;
		kinds[4].tval = 40;
		kinds[5].tval = 41;
		feats.assign(4, feature_kind{});
		old_k_info = k_info;
		old_f_info = f_info;
		old_max_k = max_k_idx;
		old_max_f = max_f_idx;
		k_info = kinds.data();
		f_info = feats.data();
		max_k_idx = (u16b)kinds.size();
		max_f_idx = (u16b)feats.size();
		old_re_info = re_info;
		old_max_re = max_re_idx;
		old_classes = class_info;
		// With no monster egos and a limit of 0, every ego number is out of range. The missing
		// class table likewise makes $CLASS come out empty.
		re_info = nullptr;
		max_re_idx = 0;
		class_info = nullptr;
	}
	void TearDown() override
	{
		k_info = old_k_info;
		f_info = old_f_info;
		max_k_idx = old_max_k;
		max_f_idx = old_max_f;
		re_info = old_re_info;
		max_re_idx = old_max_re;
		class_info = old_classes;
		character_generated = false;
		reset_input();
		clear_keymaps();
		std::string cmd = "rm -rf '" + root + "'";
		(void)std::system(cmd.c_str());
		// The base goes last, undoing its set-up in the reverse order of SetUp.
		TermTest::TearDown();
	}

	// dir and name are simply joined below root, so a name with "../" can place a file outside the
	// user and pref directories. A failed ASSERT leaves only this helper, not the calling test.
	void write(cptr dir, cptr name, const std::string &text)
	{
		std::string path = root + "/" + dir + "/" + name;
		FILE *f = std::fopen(path.c_str(), "w");
		ASSERT_NE(f, nullptr);
		std::fputs(text.c_str(), f);
		std::fclose(f);
	}

	static errr line(cptr text)
	{
		// The parser cuts the line up in place, so it gets a copy of its own. The text must be
		// shorter than 1024 bytes.
		char buf[1024];
		std::strcpy(buf, text);
		return process_pref_file_aux(buf);
	}

	// What a condition expression evaluates to.
	static std::string eval(cptr expr)
	{
		char buf[128];
		std::strcpy(buf, expr);
		char *s = buf;
		char f;
		// The result may point into buf; turning it into a std::string copies it before buf goes
		// away.
		return process_pref_file_expr(&s, &f);
	}
};

} // namespace

TEST(Tokenize, SplitsKeepingEscapesQuotesAndDoubleBytes)
{
	// n is the largest number of tokens to make. Escapes and quotes only keep a separator from
	// splitting; they stay in the token, and unescape_token removes backslashes in a later step.
	struct {
		cptr text;
		int n;
		std::vector<std::string> want;
	} cases[] = {
		{ "a:'\\:':b", 3, { "a", "'\\:'", "b" } },
		{ "a:b:c:d", 3, { "a", "b", "c:d" } }, // the last token takes the rest
		{ "a/b:c", 3, { "a", "b", "c" } },
		{ "a\\:b:c", 3, { "a\\:b", "c" } },
		{ "表:x", 2, { "表", "x" } }, // 0x5C trail byte is not an escape
		{ "ab", 4, { "ab" } },
		{ "", 3, { "" } },
		{ "a:b\\", 3, { "a", "b\\" } },
		{ "a:'", 3, { "a", "'" } },
		{ "a:':", 3, { "a", "':" } }, // no byte after the quoted one to close it
	};
	for (auto &c : cases) {
		char buf[64];
		std::strcpy(buf, c.text);
		char *zz[8];
		int n = tokenize(buf, (s16b)c.n, zz, ':', '/');
		// Has to be fatal: the loop below indexes want by n.
		ASSERT_EQ(n, (int)c.want.size()) << c.text;
		for (int i = 0; i < n; i++) EXPECT_EQ(zz[i], c.want[i]) << c.text << " token " << i;
	}
}

TEST(Tokenize, UnescapeToken)
{
	// A backslash is dropped and the byte after it kept as it is, so "\n" gives the letter n and
	// not a line break. A backslash at the very end just disappears.
	struct {
		cptr text;
		cptr want;
	} cases[] = {
		{ "a\\:b", "a:b" },
		{ "\\\\x", "\\x" },
		{ "表\\n", "表n" },
		{ "ab\\", "ab" },
		{ "", "" },
	};
	for (auto &c : cases) {
		char buf[32];
		std::strcpy(buf, c.text);
		EXPECT_STREQ(unescape_token(buf), c.want) << c.text;
	}
}

TEST_F(PrefsTest, ConditionExpressions)
{
	cptr old_sys = DURNVEL_SYS;
	DURNVEL_SYS = "win";
	// Without arguments AND and NOT are true and IOR is false. NOT holds only while every argument
	// is 0, and EQU, LEQ and GEQ must hold along the whole list. A missing bracket gives "?x?x?",
	// an unknown or lower-case function or unknown variable "?o?o?". Nesting works from the
	// inside: [NOT 0] is 1, so [IOR 0 1] is 1, so [AND 1 1] is 1.
	struct {
		cptr expr;
		cptr want;
	} cases[] = {
		{ "[AND]", "1" },
		{ "[NOT]", "1" },
		{ "[IOR]", "0" },
		{ "[EQU $RACE", "?x?x?" },
		{ "[EQU $SYS win]", "1" },
		{ "[EQU $SYS gcu]", "0" },
		{ "[EQU a a a]", "1" },
		{ "[EQU a a b]", "0" },
		{ "[IOR 0 0 1]", "1" },
		{ "[AND 1 0 1]", "0" },
		{ "[NOT 0]", "1" },
		{ "[NOT 1]", "0" },
		{ "[NOT 0 1]", "0" },
		{ "[LEQ a b c]", "1" },
		{ "[LEQ b a]", "0" },
		{ "[GEQ c b a]", "1" },
		{ "[GEQ a b]", "0" },
		{ "[]", "?o?o?" },
		{ "[FOO 1 2]", "?o?o?" },
		{ "[and 1]", "?o?o?" },
		{ "$NOPE", "?o?o?" },
		{ "$PLAYER", "PLAYER" },
		{ "  word rest", "word" },
		{ "[AND 1 [IOR 0 [NOT 0]]]", "1" },
		{ "[EQU [NOT 1] 0]", "1" },
	};
	for (auto &c : cases) EXPECT_EQ(eval(c.expr), c.want) << c.expr;
	DURNVEL_SYS = old_sys;
}

TEST_F(PrefsTest, VisualAndSquelchLines)
{
	struct {
		cptr text;
		errr code;
	} cases[] = {
		{ "K:1:2:3", 0 },
		{ "K:3:0:0x41", 0 },
		{ "K:4:7:3:4", 0 },
		{ "K:1:12", 1 },
		{ "K:6:1:1", 1 },
		{ "K:-1:1:1", 1 },
		{ "U:40:9:0x3f", 0 },
		{ "U:99:1:1", 0 },
		{ "F:2:010:0x23", 0 },
		{ "F:4:1:1", 1 },
		{ "Q:3:300", 3 },
		{ "Q:-1:5", 2 },
		{ "Q:6:5", 2 },
		{ "Q:2:7", 0 },
		{ "Q:2", 1 },
		{ "S:0x120:5:0", 0 },
		{ "E:0x85:4", 0 },
		{ "E:3:0", 0 },
	};
	// Values set beforehand, so that "K:3:0:0x41" and "E:3:0" can show that an attribute of 0
	// changes nothing.
	kinds[3].x_attr = 5;
	tval_to_attr[3] = 6;
	for (auto &c : cases) EXPECT_EQ(line(c.text), c.code) << c.text;
	EXPECT_EQ(kinds[1].x_attr, 2);
	EXPECT_EQ(kinds[1].x_char, 3);
	EXPECT_EQ(kinds[3].x_attr, 5); // a zero attribute leaves it
	EXPECT_EQ(kinds[3].x_char, 'A');
	EXPECT_EQ(kinds[4].x_char, 3); // "3:4" reads as 3
	// "U:40" reaches every kind of tval 40. A tval that no kind has, such as 99, is still
	// accepted.
	EXPECT_EQ(kinds[2].d_attr, 9);
	EXPECT_EQ(kinds[4].d_char, '?');
	EXPECT_EQ(kinds[5].d_attr, 0);
	EXPECT_EQ(feats[2].x_attr, 8); // octal
	EXPECT_EQ(feats[2].x_char, '#');
	// 300 was refused with code 3 and nothing was stored.
	EXPECT_EQ(kinds[3].squeltch, 0);
	EXPECT_EQ(kinds[2].squeltch, 7);
	// Large numbers are cut down to the table: 0x120 keeps its low eight bits, 0x20, and 0x85 in
	// the E: line keeps its low seven, 5.
	EXPECT_EQ(misc_to_attr[0x20], 5);
	EXPECT_EQ(misc_to_char[0x20], 0);
	EXPECT_EQ(tval_to_attr[5], 4);
	EXPECT_EQ(tval_to_attr[3], 6);
}

TEST_F(PrefsTest, MacroKeymapWindowOptionAndColourLines)
{
	// A: only remembers an action; the P: or C: line after it binds that action to a trigger or a
	// key.
	EXPECT_EQ(line("A:\\e\\sx"), 0);
	EXPECT_EQ(line("P:^_a"), 0);
	// The literal is split because "\x1fa" would be read as one longer hex escape.
	int m = macro_find_exact("\x1f"
	                         "a");
	ASSERT_GE(m, 0);
	EXPECT_STREQ(macro__act[m], "\x1b x");

	EXPECT_EQ(line("A:;4"), 0);
	EXPECT_EQ(line("C:0:h"), 0);
	EXPECT_STREQ(keymap_act[0]['h'], ";4");
	// A keymap needs exactly one key and a mode of 0 or 1, so two keys, mode 2 and an empty key
	// are all refused.
	EXPECT_EQ(line("C:0:ab"), 1);
	EXPECT_EQ(line("C:2:a"), 1);
	EXPECT_EQ(line("C:0:"), 1);
	// An empty action is a valid one: the next C: line binds key 27, Escape, to an empty string.
	EXPECT_EQ(line("A:"), 0);
	EXPECT_EQ(line("C:1:\\e"), 0);
	EXPECT_STREQ(keymap_act[1][27], "");

	// The rows build on each other, as the mask of window 1 is kept between them. Flag 6 gives 64,
	// flag 0 makes it 65, and clearing flag 6 leaves 1. Windows 0 and 8 and flag 32 are just out
	// of range.
	struct {
		cptr text;
		errr code;
		u32b w1;
	} wins[] = {
		{ "W:0:3:1", 1, 0 },
		{ "W:8:3:1", 1, 0 },
		{ "W:1:32:1", 1, 0 },
		{ "W:1:31:1", 0, 0 }, // flag 31 names nothing
		{ "W:1:6:1", 0, 1u << 6 },
		{ "W:1:0:5", 0, (1u << 6) | 1u },
		{ "W:1:6:0", 0, 1u },
	};
	for (auto &c : wins) {
		EXPECT_EQ(line(c.text), c.code) << c.text;
		EXPECT_EQ(window_flag[1], c.w1) << c.text;
	}

	EXPECT_EQ(line("Y:rogue_like_commands"), 0);
	EXPECT_TRUE(rogue_like_commands);
	EXPECT_EQ(line("X:rogue_like_commands"), 0);
	EXPECT_FALSE(rogue_like_commands);
	EXPECT_EQ(line("Y:point_based"), 0); // birth options too
	EXPECT_TRUE(point_based);
	EXPECT_EQ(line("Y:cheat_peek"), 1); // cheats are out of reach
	// Option names must match in full; the beginning of one is not enough.
	EXPECT_EQ(line("Y:rogue_like"), 1);

	EXPECT_EQ(line("V:0x103:1:2:3:300"), 0);
	// Only the low byte of 0x103 is used as the index, which gives entry 3; 300 is cut to 44 in
	// the same way.
	EXPECT_EQ(durnvel_color_table[3][0], 1);
	EXPECT_EQ(durnvel_color_table[3][3], 300 & 0xFF);
	EXPECT_EQ(line("V:1:2:3"), 1);
}

TEST_F(PrefsTest, LineShapes)
{
	// Empty lines, lines that start with a space and lines that start with "#" count as comments
	// and succeed without doing anything. A missing file gives -1, apart from the positive codes
	// of bad lines.
	struct {
		cptr text;
		errr code;
	} cases[] = {
		{ "", 0 },
		{ " K:1:2:3", 0 },
		{ "# K:1", 0 },
		{ "K1:2:3", 1 },
		{ "Z:1", 1 },
		{ "G:X:1:1:1", 1 },
		{ "G:M1:1:1", 1 },
		{ "GM:1:2:3", 1 },
		{ "G:M:1:2:3", 1 }, // no monster egos loaded
		{ "%:missing.prf", -1 },
	};
	for (auto &c : cases) EXPECT_EQ(line(c.text), c.code) << c.text;
}

TEST_F(PrefsTest, FilesConditionsAndUserBeforePref)
{
	EXPECT_EQ(process_pref_file("none.prf"), -1);

	write("pref", "a.prf", "Y:rogue_like_commands\n");
	write("user", "a.prf", "Y:ring_bell\n");
	// Both directories have an a.prf, and only the user's is read; the two are not merged.
	EXPECT_EQ(process_pref_file("a.prf"), 0);
	EXPECT_TRUE(ring_bell);
	EXPECT_FALSE(rogue_like_commands);

	// A condition stays in force until the next "?:" line. The last one, "[NOT]", is true, yet
	// easy_tunnel stays off because its line is indented and so is a comment.
	write("pref", "b.prf",
	    "# conditions\n"
	    "?:[EQU $SYS nosuch]\n"
	    "Y:rogue_like_commands\n"
	    "%:inc.prf\n"
	    "?:1\n"
	    "Y:hilite_player\n"
	    "?:[NOT]\n"
	    "Y:center_player\n"
	    "\n"
	    "   Y:easy_tunnel\n");
	write("pref", "inc.prf", "Y:expand_look\n");
	EXPECT_EQ(process_pref_file("b.prf"), 0);
	EXPECT_FALSE(rogue_like_commands);
	EXPECT_FALSE(expand_look); // the include was skipped too
	EXPECT_TRUE(hilite_player);
	EXPECT_TRUE(center_player);
	EXPECT_FALSE(easy_tunnel);
	EXPECT_TRUE(messages().empty());
}

// The files' last action stays in the work buffer only while they are read:
// the macro screen then starts with no action of its own to offer.
TEST_F(PrefsTest, AFilesLastActionIsNotLeftForTheMacroScreen)
{
	// The inner file sets its own action only after "q" has been bound, so each key keeps the
	// action that was current at its C: line.
	write("pref", "act.prf", "A:P\nC:0:q\n%:inner.prf\n");
	write("pref", "inner.prf", "A:x\nC:0:w\n");
	EXPECT_EQ(process_pref_file("act.prf"), 0);
	EXPECT_STREQ(keymap_act[0]['q'], "P");
	EXPECT_STREQ(keymap_act[0]['w'], "x");
	EXPECT_STREQ(macro__buf, "");
}

TEST_F(PrefsTest, FirstRefusedLineStopsTheFileAndIsReported)
{
	write("user", "bad.prf", "Y:hilite_player\n\nK:1:12\nY:center_player\n");
	EXPECT_EQ(process_pref_file("bad.prf"), 1);
	EXPECT_TRUE(hilite_player);
	EXPECT_FALSE(center_player);
	auto msgs = messages();
	ASSERT_EQ(msgs.size(), 2u);
	// Lines count from 0 and the blank one counts too, so the K: line is number 2. It is shown as
	// "K:1" because splitting has already cut it at the second colon.
	EXPECT_EQ(msgs[0], "ファイル'bad.prf'の2行でエラー番号1のエラー.");
	EXPECT_EQ(msgs[1], "('K:1'を解析中)");
}

TEST_F(PrefsTest, IncludesNestDepthAndNames)
{
	write("pref", "outer.prf", "%:inner.prf\nY:hilite_player\n");
	write("user", "inner.prf", "K:1:12\nY:center_player\n");
	// The included file's failure is its own; the including file goes on.
	EXPECT_EQ(process_pref_file("outer.prf"), 0);
	EXPECT_TRUE(hilite_player);
	EXPECT_FALSE(center_player);
	EXPECT_EQ(messages().front(), "ファイル'inner.prf'の0行でエラー番号1のエラー.");

	// A file that includes itself stops at the depth limit.
	reset_messages();
	write("user", "self.prf", "%:self.prf\nY:easy_tunnel\n");
	// The including file gets 0 even when the limit stops an include, so the Y: line after it
	// still runs.
	EXPECT_EQ(process_pref_file("self.prf"), 0);
	EXPECT_TRUE(easy_tunnel);
	auto msgs = messages();
	ASSERT_FALSE(msgs.empty());
	EXPECT_NE(msgs.front().find("self.prf"), std::string::npos);

	// Names from a file never leave the preference directories.
	reset_messages();
	// This lands in root, beside the two directories. The file really exists, so expand_list can
	// stay off only because the name is refused, not because nothing was found.
	write("user", "../escape.prf", "Y:expand_list\n");
	write("user", "up.prf", "%:../escape.prf\n%:/etc/passwd\n");
	EXPECT_EQ(process_pref_file("up.prf"), 0);
	EXPECT_FALSE(expand_list);
	// One message for each of the two refused names.
	EXPECT_EQ(messages().size(), 2u);

	// "%:" typed as a single line is the player's own choice.
	write("user", "typed.prf", "Y:expand_look\n");
	EXPECT_EQ(line("%:typed.prf"), 0);
	EXPECT_TRUE(expand_look);
}

// Six includes of itself would open hundreds of thousands of files within
// the depth limit (the start-up's files froze the game): one top-level read
// opens a bounded number, says where it stopped, and the next read has its
// own bound.
TEST_F(PrefsTest, IncludesAreBoundedInNumber)
{
	std::string self;
	for (int i = 0; i < 6; i++) self += "%:self.prf\n";
	self += "Y:easy_tunnel\n";
	write("user", "self.prf", self);
	// Cleared first, so that finding it on at the end proves that the lines after the includes
	// were still read.
	easy_tunnel = FALSE;
	time_t start = std::time(nullptr);
	EXPECT_EQ(process_pref_file("self.prf"), 0);
	// A generous limit in whole seconds: it tells a bounded read from a runaway one and does not
	// measure speed.
	EXPECT_LT(std::time(nullptr) - start, 10);
	EXPECT_TRUE(easy_tunnel);
	int stops = 0;
	for (const std::string &m : messages()) {
		if (m.find("取り込むファイルが多すぎます") == std::string::npos) continue;
		stops++;
		EXPECT_EQ(m.find("ファイル'self.prf'の"), 0u) << m;
	}
	// However many includes are left over, the stop is reported once for the whole read.
	EXPECT_EQ(stops, 1);

	reset_messages();
	write("user", "once.prf", "%:inner.prf\n");
	write("user", "inner.prf", "Y:center_player\n");
	center_player = FALSE;
	EXPECT_EQ(process_pref_file("once.prf"), 0);
	EXPECT_TRUE(center_player);
	EXPECT_TRUE(messages().empty());
}

TEST_F(PrefsTest, DamagedLineIsReportedAndPassedOver)
{
	std::string text = "Y:hilite_player\n" + std::string(1500, 'x') + "\nY:center_player\n";
	write("user", "long.prf", text);
	EXPECT_EQ(process_pref_file("long.prf"), 0);
	EXPECT_TRUE(hilite_player);
	EXPECT_TRUE(center_player);
	auto msgs = messages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_NE(msgs[0].find("long.prf"), std::string::npos);
	EXPECT_NE(msgs[0].find("1"), std::string::npos);
}

TEST_F(PrefsTest, VisualsOfBeingsTrapsAndStores)
{
	std::vector<monster_race> races(8);
	std::vector<monster_ego_kind> egos(3);
	std::vector<player_race_mod> mods(3);
	std::vector<trap_kind> traps(3);
	std::vector<store_kind> stores(3);
	// The tables below are locals, so the old pointers must be back before the test returns. The
	// checks in between are EXPECTs, which go on after a failure, so the restoring lines are still
	// reached.
	auto *o_r = r_info;
	auto *o_re = re_info;
	auto *o_rm = race_mod_info;
	auto *o_t = t_info;
	auto *o_st = st_info;
	u16b m_r = max_r_idx, m_re = max_re_idx, m_rm = max_rmp_idx, m_t = max_t_idx, m_st = max_st_idx;
	r_info = races.data();
	max_r_idx = 8;
	re_info = egos.data();
	max_re_idx = 3;
	race_mod_info = mods.data();
	max_rmp_idx = 3;
	t_info = traps.data();
	max_t_idx = 3;
	st_info = stores.data();
	max_st_idx = 3;

	races[5].x_attr = 7;
	// "GM:" and "G:M:" are two spellings of the same line. Number 8 is the first past the eight
	// races, and 3 the first past each of the smaller tables.
	struct {
		cptr text;
		errr code;
	} cases[] = {
		{ "R:5:0:0x41", 0 },
		{ "R:5:12", 1 },
		{ "R:8:1:1", 1 },
		{ "GM:1:2:3", 0 },
		{ "G:M:2:4:5", 0 },
		{ "GM:3:1:1", 1 },
		{ "GP:1:6:7", 0 },
		{ "G:T:2:8:9", 0 },
		{ "GT:3:1:1", 1 },
		{ "B:1:10:0x42", 0 },
		{ "B:3:1:1", 1 },
	};
	for (auto &c : cases) EXPECT_EQ(line(c.text), c.code) << c.text;
	EXPECT_EQ(races[5].x_attr, 7);
	EXPECT_EQ(races[5].x_char, 'A');
	EXPECT_EQ(egos[1].g_attr, 2);
	EXPECT_EQ(egos[2].g_char, 5);
	EXPECT_EQ(mods[1].g_char, 7);
	EXPECT_EQ(traps[2].g_attr, 8);
	EXPECT_EQ(stores[1].x_char, 'B');

	r_info = o_r;
	re_info = o_re;
	race_mod_info = o_rm;
	t_info = o_t;
	st_info = o_st;
	max_r_idx = m_r;
	max_re_idx = m_re;
	max_rmp_idx = m_rm;
	max_t_idx = m_t;
	max_st_idx = m_st;
}

TEST_F(PrefsTest, CharacterVariablesInConditions)
{
	std::vector<player_race> races(2);
	// Names are found by offset: byte 0 is an empty name, "Human" starts at 1, and its terminator
	// at 6 puts "Elf" at 7, the title given to race 1.
	char names[] = "\0Human\0Elf";
	races[1].title = 7;
	auto *o_ri = race_info;
	char *o_rn = rp_name;
	u16b o_max = max_rp_idx;
	race_info = races.data();
	rp_name = names;
	max_rp_idx = 2;
	p_ptr->prace = 1;

	struct {
		cptr expr;
		cptr want;
	} cases[] = {
		{ "[EQU $RACE Elf]", "1" },
		{ "[EQU $RACE Human]", "0" },
		{ "$CLASS", "" },
	};
	for (auto &c : cases) EXPECT_EQ(eval(c.expr), c.want) << c.expr;
	// A race number past the table gives an empty name, not a stray read.
	p_ptr->prace = 9;
	// Number 9 is past the limit of 2 set above.
	EXPECT_EQ(eval("$RACE"), "");

	// The number goes back to 0 along with the table, so that it does not stay past the end of
	// what is loaded next.
	p_ptr->prace = 0;
	race_info = o_ri;
	rp_name = o_rn;
	max_rp_idx = o_max;
}

TEST_F(PrefsTest, ShippedPreferenceFilesAreAccepted)
{
	// The path is relative, so the test has to run from the directory that holds lib.
	init_file_paths("lib/");
	for (cptr name : { "pref.prf", "pref-gcu.prf", "pref-win.prf", "font.prf" })
		EXPECT_EQ(process_pref_file(name), 0) << name;
	// A refused line inside an included file would not change the return value, so the empty
	// history is what shows that the includes were accepted too.
	EXPECT_TRUE(messages().empty());
	ASSERT_NE(keymap_act[0]['1'], nullptr);
	EXPECT_STREQ(keymap_act[0]['1'], ";1");
}
