// The macro, keymap, visual and colour screens: what they change, and the
// preference lines they append, read back into the same tables.
#include "cmd4_fixture.h"

#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-virt.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/prefs.h"
#include "core/z-term.h"
#include "player/player.h"

namespace {

using Macros = Screens;

// Copies the live macro table into strings of its own, in slot order, so a copy taken earlier
// stays valid after the table is rebuilt. Comparing two copies checks patterns, actions and order
// together.
std::vector<std::pair<std::string, std::string>> macro_table()
{
	std::vector<std::pair<std::string, std::string>> t;
	for (int i = 0; i < macro__num; i++) t.push_back({ macro__pat[i], macro__act[i] });
	return t;
}

TEST_F(Macros, TheMenuFirstPage)
{
	// The menu shows the current action buffer on row 22, so it needs known text before the screen
	// is drawn.
	std::strcpy(macro__buf, "ab");
	keys("\033");
	do_cmd_macros();
	EXPECT_EQ(at(0, 2), "[ マクロの設定 ]");
	EXPECT_EQ(at(0, 4), "     (1) ユーザー設定ファイルのロード");
	EXPECT_EQ(at(0, 13), "     (0) マクロ行動の入力");
	EXPECT_EQ(at(0, 16), "コマンド:");
	EXPECT_EQ(at(0, 22), "ab");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Macros, MacroDumpReadsBackTheSameTable)
{
	macro_add("z", "gh");
	// The trigger literal is split because a hex escape takes every hex digit after it: written in
	// one piece, \x1F would also swallow "F1".
	macro_add("\x1F"
	          "F1\r",
	    "\033a^");
	macro_add("\x82\xA0", "x"); // a double-byte trigger
	auto want = macro_table();
	ASSERT_EQ(macro_dump("m.prf"), 0);
	std::string text = file("m.prf");
	// The same header before every macro.
	size_t n = 0;
	// Each search restarts one byte past the last match, so no header is counted twice and the
	// loop ends at npos.
	for (size_t at = text.find("# 自動マクロセーブ"); at != std::string::npos; at = text.find("# 自動マクロセーブ", at + 1)) n++;
	EXPECT_EQ(n, 4u);
	EXPECT_NE(text.find("A:gh\nP:z\n"), std::string::npos) << text;

	macro_init();
	ASSERT_EQ(process_pref_file("m.prf"), 0);
	EXPECT_EQ(macro_table(), want);
}

TEST_F(Macros, KeymapDumpReadsBackTheSameKeysetOnly)
{
	clear_keymaps();
	// A slot holds a char pointer, so it gets a copy from string_make and not a literal. The byte
	// cast keeps the index from going negative where char is signed.
	keymap_act[0][(byte)'q'] = string_make("abc");
	keymap_act[0][0x01] = string_make("\033x");
	keymap_act[1][(byte)'w'] = string_make("zz");
	ASSERT_EQ(keymap_dump("k.prf"), 0);
	// The second dump goes to the same file under the other keyset. Both keysets must come back
	// from that file, so this dump must not wipe out what the first one wrote.
	rogue_like_commands = TRUE;
	ASSERT_EQ(keymap_dump("k.prf"), 0);
	rogue_like_commands = FALSE;
	EXPECT_NE(file("k.prf").find("A:zz\nC:1:w\n"), std::string::npos);

	clear_keymaps();
	ASSERT_EQ(process_pref_file("k.prf"), 0);
	ASSERT_NE(keymap_act[0][(byte)'q'], nullptr);
	EXPECT_STREQ(keymap_act[0][(byte)'q'], "abc");
	EXPECT_STREQ(keymap_act[0][0x01], "\033x");
	EXPECT_STREQ(keymap_act[1][(byte)'w'], "zz");
	// Counts the filled slots of both keysets: two in keyset 0 and one in keyset 1 make 3, so a
	// stray entry made by the load would show.
	int count = 0;
	for (auto &mode : keymap_act)
		for (char *a : mode) count += (a != nullptr);
	EXPECT_EQ(count, 3);

	EXPECT_EQ(keymap_dump("none/k.prf"), -1);
	EXPECT_EQ(macro_dump("none/m.prf"), -1);
}

TEST_F(Macros, MakingCheckingAndDeletingFromTheMenu)
{
	// Make a macro for "z": trigger, then the action text.
	keys("4z"
	     "gh\r\033");
	do_cmd_macros();
	// Slot 0 is where a first macro lands, so this needs a table that starts empty. The later
	// checks read macro__act[0] directly and rely on it.
	ASSERT_EQ(macro_find_exact("z"), 0);
	EXPECT_STREQ(macro__act[0], "gh");
	EXPECT_EQ(messages().back(), "マクロを追加しました。");

	// Deleting leaves the trigger as its own action; checking shows it.
	keys("5z3z\033");
	do_cmd_macros();
	EXPECT_STREQ(macro__act[0], "z");
	// Checking a trigger copies its action into macro__buf, which is why the buffer now holds "z".
	EXPECT_STREQ(macro__buf, "z");
	EXPECT_EQ(messages().back(), "マクロを確認しました。");

	keys("3y\033");
	do_cmd_macros();
	EXPECT_EQ(messages().back(), "そのキーにはマクロは定義されていません。");
}

TEST_F(Macros, KeymapsFromTheMenuGoToTheKeysetOfTheMoment)
{
	clear_keymaps();
	keys("8k"
	     "xyz\r\033");
	do_cmd_macros();
	ASSERT_NE(keymap_act[0][(byte)'k'], nullptr);
	EXPECT_STREQ(keymap_act[0][(byte)'k'], "xyz");

	// From here the same key is set in keyset 1, while "xyz" in keyset 0 must survive.
	rogue_like_commands = TRUE;
	keys("8k"
	     "uv\r"
	     "7k\033");
	do_cmd_macros();
	EXPECT_STREQ(keymap_act[1][(byte)'k'], "uv");
	EXPECT_STREQ(keymap_act[0][(byte)'k'], "xyz");
	EXPECT_STREQ(macro__buf, "uv");

	// 9 removes the keymap, and 7 then looks it up again to get the refusal message.
	keys("9k7k\033");
	do_cmd_macros();
	EXPECT_EQ(keymap_act[1][(byte)'k'], nullptr);
	EXPECT_EQ(messages().back(), "キー配置は定義されていません。");
	rogue_like_commands = FALSE;
}

TEST_F(Macros, TheMenuFilesAreTypedNamesOfTheUserDirectory)
{
	// The file prompt offers a default built from this name, so a bare return at the prompt writes
	// Hero.prf.
	std::strcpy(player_name, "Hero");
	macro_add("z", "gh");
	keys("2\r\033");
	do_cmd_macros();
	EXPECT_NE(file("Hero.prf").find("A:gh\nP:z\n"), std::string::npos);
	keys("1nothing.prf\r\033");
	do_cmd_macros();
	EXPECT_EQ(messages().back(), "ファイルを読み込めませんでした！");
}

// ---- Visuals and colours ----

struct Visuals : public Screens {
	// Entry 0 is left without a name, so the feature dump has something to skip. SetUp fills
	// entries 1 to 3.
	std::vector<feature_kind> feats{ 4 };
	name_buf fn;
	feature_kind *old_f = nullptr;
	char *old_fn = nullptr;
	u16b old_max_f = 0;
	byte old_colors[256][4];

	void SetUp() override
	{
		Screens::SetUp();
		old_f = f_info;
		old_fn = f_name;
		old_max_f = max_f_idx;
		for (int i = 1; i < 4; i++) {
			feats[i] = feature_kind{};
			feats[i].name = fn.add("floor");
			feats[i].jname = fn.add("床");
			feats[i].d_attr = feats[i].x_attr = TERM_WHITE;
			feats[i].d_char = feats[i].x_char = '.';
		}
		f_info = feats.data();
		// Taken only after the last add, since a growing buffer may move its text.
		f_name = fn.text.data();
		max_f_idx = 4;
		std::memcpy(old_colors, durnvel_color_table, sizeof(old_colors));
		// With every colour zero, just the entries a test sets should reach a colour dump.
		std::memset(durnvel_color_table, 0, sizeof(old_colors));
		for (auto &r : world.races) r.d_char = r.x_char = 'x';
	}

	void TearDown() override
	{
		// The globals must stop pointing into feats and fn before the fixture that owns them is
		// destroyed.
		f_info = old_f;
		f_name = old_fn;
		max_f_idx = old_max_f;
		std::memcpy(durnvel_color_table, old_colors, sizeof(old_colors));
		gamma_val = 0;
		Screens::TearDown();
	}
};

TEST_F(Visuals, TheMenuFirstPage)
{
	keys("\033");
	do_cmd_visuals();
	EXPECT_EQ(at(0, 2), "画面表示の設定");
	EXPECT_EQ(at(0, 4), "     (1) ユーザー設定ファイルのロード");
	EXPECT_EQ(at(0, 13), "     (0) 画面表示方法の初期化");
	EXPECT_EQ(at(0, 18), "コマンド:");

	keys("\033");
	do_cmd_colors();
	EXPECT_EQ(at(1, 2), "[ カラーの設定 ]");
	EXPECT_EQ(at(1, 4), "     (1) ユーザー設定ファイルのロード");
	EXPECT_EQ(at(1, 7), "     (4) ガンマ補正");
	EXPECT_EQ(at(1, 8), "コマンド:");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Visuals, DumpsOfRacesKindsAndFeaturesReadBackTheSame)
{
	world.races[R_GRIP].x_attr = TERM_RED;
	world.races[R_GRIP].x_char = 'C';
	world.kinds[K_DAGGER].x_attr = 0x81;
	// Codes above 127 check that the dump prints plain bytes: a sign-extended 0x90 would not come
	// out as two hex digits.
	world.kinds[K_DAGGER].x_char = (char)0x90;
	feats[2].x_attr = TERM_BLUE;
	feats[2].x_char = '~';
	keys("2v.prf\r3v.prf\r4v.prf\r\033");
	do_cmd_visuals();
	std::string text = file("v.prf");
	EXPECT_NE(text.find("# グリップ\nR:" + std::to_string(R_GRIP) + ":0x04:0x43\n\n"), std::string::npos) << text;
	EXPECT_NE(text.find("K:" + std::to_string(K_DAGGER) + ":0x81:0x90\n"), std::string::npos);
	EXPECT_NE(text.find("# 床\nF:2:0x06:0x7E\n"), std::string::npos);
	EXPECT_EQ(text.find("F:0:"), std::string::npos); // the nameless entry

	world.races[R_GRIP].x_attr = 0;
	world.races[R_GRIP].x_char = 0;
	world.kinds[K_DAGGER].x_attr = 0;
	world.kinds[K_DAGGER].x_char = 0;
	feats[2].x_attr = 0;
	feats[2].x_char = 0;
	ASSERT_EQ(process_pref_file("v.prf"), 0);
	EXPECT_EQ(world.races[R_GRIP].x_attr, TERM_RED);
	EXPECT_EQ(world.races[R_GRIP].x_char, 'C');
	EXPECT_EQ(world.kinds[K_DAGGER].x_attr, 0x81);
	// Where char is signed, 0x90 reads as -112 and would never equal 144 without the cast.
	EXPECT_EQ((byte)world.kinds[K_DAGGER].x_char, 0x90);
	EXPECT_EQ(feats[2].x_attr, TERM_BLUE);
	EXPECT_EQ(feats[2].x_char, '~');
}

TEST_F(Visuals, TheChangeScreens)
{
	// "N" from race 0 goes to the last race; "a" and "c" raise what is used.
	keys("6Nac\033\033");
	do_cmd_visuals();
	const monster_race &last = world.races[max_r_idx - 1];
	EXPECT_EQ(last.x_attr, 1);
	EXPECT_EQ(last.x_char, 'y');
	// Wait 0 is the menu, wait 1 shows race 0, and wait 2 shows the race that "N" moved to.
	EXPECT_NE(at(2, 17).find(format("モンスター = %d, 名前 = ", max_r_idx - 1)), std::string::npos) << at(2, 17);

	// "d" on the feature screen puts both back at once.
	feats[0].x_attr = 7;
	feats[0].x_char = 'Q';
	keys("8d\033\033");
	do_cmd_visuals();
	EXPECT_EQ(feats[0].x_attr, feats[0].d_attr);
	EXPECT_EQ(feats[0].x_char, feats[0].d_char);
}

TEST_F(Visuals, ColoursAndGamma)
{
	durnvel_color_table[1][0] = 1;
	durnvel_color_table[1][1] = 0xFF;
	// Just the last byte of this entry is set, so a dump that tested the first byte alone would
	// miss it.
	durnvel_color_table[200][3] = 0x10;
	keys("2c.prf\r\033");
	do_cmd_colors();
	std::string text = file("c.prf");
	EXPECT_NE(text.find("# カラー '白'\nV:1:0x01:0xFF:0x00:0x00\n\n"), std::string::npos) << text;
	EXPECT_NE(text.find("# カラー '未知'\nV:200:0x00:0x00:0x00:0x10\n\n"), std::string::npos) << text;
	EXPECT_EQ(text.find("V:2:"), std::string::npos);

	for (auto &c : durnvel_color_table)
		for (byte &b : c) b = 0;
	ASSERT_EQ(process_pref_file("c.prf"), 0);
	EXPECT_EQ(durnvel_color_table[1][1], 0xFF);
	EXPECT_EQ(durnvel_color_table[200][3], 0x10);

	// The editor reaches the entries above 15 and names them "未定義".
	keys("3NNr\033\033");
	do_cmd_colors();
	// "N" steps back from 0 to 255 and then to 254, where "r" raises byte 1 from 0 to 1.
	EXPECT_EQ(durnvel_color_table[254][1], 1);
	// The last wait is the menu after the first escape, so the editor's final screen is the one
	// before it.
	EXPECT_NE(at(waits() - 2, 10).find("カラー = 254, 名前 = 未定義"), std::string::npos);

	// Gamma stays between 1.0 and 2.5.
	keys("4G\033\033");
	do_cmd_colors();
	EXPECT_EQ(gamma_val, 0);
	keys("4gggggggggggggggggggg\033\033");
	do_cmd_colors();
	// The long run of "g" must stop at 102, shown as 2.5, and not wrap round. TearDown sets gamma
	// back to 0 for the next test.
	EXPECT_EQ(gamma_val, 102);
	EXPECT_EQ(at(waits() - 2, 10), "     ガンマ値 = 2.5");
}

} // namespace
