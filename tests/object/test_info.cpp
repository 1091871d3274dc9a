// What an object does, in words: the activation texts by rule and their
// recharge times, and the full description on the screen (with its pages)
// and in a file.
#include "../player/bonus_fixture.h"

#include <cstdio>

#include "core/util.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "magic/tables.h"
#include "object/levelling.h"
#include "platform/headless/main-hdl.h"

namespace {

// Checks the exact wording that item_activation and identify_fully_aux give for objects put
// together by hand. A test takes a fixture kind, overwrites class, sub-kind, numbers and flags on
// the object, and compares the text. Full descriptions are read back either from a temporary file
// or from the screens the headless platform kept at each wait for a key, so the keys must be fed
// before the call. SetUp replaces song texts and adds runes that later expectations quote word for
// word, and TearDown puts the song table back.
struct Info : public BonusWorld {
	music_type old_music[MAX_MUSICS];

	void SetUp() override
	{
		BonusWorld::SetUp();
		// The whole table is saved because the new descriptions are written into the entries' own
		// buffers.
		std::memcpy(old_music, music_info, sizeof(old_music));
		std::strcpy(music_info[2].desc, "静かな歌を奏でる");
		std::strcpy(music_info[3].desc, "*知識*の歌を奏でる");
		// A second rune for the rune spells.
		world.kind(K_ODD, TV_RUNE2, 3, "Ball", "球");
		world.kind(K_ROD_TIP, TV_RUNE1, 2, "Cold", "冷気");
		// k_name is a bare pointer into the name buffer, and adding names can move that buffer.
		// Any further kind must be added before this line, or the pointer would dangle.
		k_name = world.kn.text.data(); // the buffer grew
		// The paging test expects this counter to be 0 after the call, so it has to start there.
		character_icky = 0;
	}

	void TearDown() override
	{
		std::memcpy(music_info, old_music, sizeof(old_music));
		character_icky = 0;
		BonusWorld::TearDown();
	}

	// An object of the kind that activates, of the given class and sub-kind.
	object_type active(int k, byte tval, byte sval)
	{
		// Only the object's class and sub-kind are overwritten; it still belongs to kind k. The
		// flag word is assigned rather than added to, so activation is the only flag in it.
		object_type o = world.make(k);
		o.tval = tval;
		o.sval = sval;
		o.art_flags3 = TR3_ACTIVATE;
		return o;
	}

	// A std::string must not be built from a null pointer, so a missing text becomes a word that
	// the case table can expect.
	static std::string text(cptr t) { return t ? t : "(none)"; }
};

int desc_hook_calls;
// Plays the part of a script: it leaves a fixed text in return slot 0 and counts the call, so a
// test can tell an answer from the hook from one out of the tables.
bool on_activate_desc(cptr)
{
	desc_hook_calls++;
	hook_return_text(0, "台本の効果", std::strlen("台本の効果"));
	return TRUE;
}

TEST_F(Info, ActivationTextsByRule)
{
	struct {
		cptr name;
		int k;
		byte tval, sval;
		byte name1;
		// xtra2 is read together with xtra1. With xtra1 at 0, xtra2 = 1 picks the first random
		// activation; with xtra1 = 1, xtra2 = 5 is an extra power and the question goes on to the
		// scripts. In the same way pval2 = 4 gives the storm ego its ice ball, while pval2 = 2 on
		// an instrument falls through to the song.
		s16b name2, xtra2;
		byte xtra1;
		s16b pval2;
		cptr want;
	} cases[] = {
		{ "a random artifact by its number", K_DAGGER, TV_SWORD, 4, 0, 0, 1, 0, 0, "太陽光線 : 10 ターン毎" },
		{ "a number without an effect", K_DAGGER, TV_SWORD, 4, 0, 0, 26, 0, 0, "未定義" },
		{ "a haste written as the command rolls it", K_DAGGER, TV_SWORD, 4, 0, 0, 95, 0, 0,
		    "加速 (期間 21+d20) : 250 ターン毎" },
		{ "an extra power is not a random activation", K_DAGGER, TV_SWORD, 4, 0, 0, 5, 1, 0, "台本の効果" },
		{ "a fixed random-artifact item by its row", K_RANDART, TV_RANDART, 0, 0, 0, 0, 0, 13, "テレポート" },
		{ "a standard artifact", K_AMULET_ART, TV_AMULET, 10, 42, 0, 0, 0, 0, "体力回復(700) : 250 ターン毎" },
		{ "an artifact that plays a song", K_AMULET_ART, TV_INSTRUMENT, 1, 137, 0, 0, 0, 0, "*知識*の歌を奏でる" },
		{ "an egg", K_CORPSE, TV_EGG, 1, 0, 0, 0, 0, 0, "卵の成長を止める/再開する" },
		{ "a storm ego", K_DAGGER, TV_SWORD, 4, 0, 130, 0, 0, 4, "巨大アイス・ボール (300) : 100 ターン毎" },
		{ "a storm ego on an instrument without its ball plays its song", K_STAFF, TV_INSTRUMENT, 2, 0, 130, 0,
		    0, 2, "静かな歌を奏でる" },
		{ "the horn", K_STAFF, TV_INSTRUMENT, 7, 0, 0, 0, 0, 0, "エキサイト・モンスター : 100 ターン毎" },
		{ "a teleporting ego", K_DAGGER, TV_SWORD, 4, 0, 99, 0, 0, 0, "テレポート : 51+d50 ターン毎" },
		{ "the ring that breaks", K_RING, TV_RING, 4, 0, 0, 0, 0, 0, "テレポート発動(指輪は破壊される)" },
		{ "a ring of acid", K_RING, TV_RING, 17, 0, 0, 0, 0, 0, "アシッド・ボール(50)と酸への耐性 : 50+d50 ターン毎" },
		{ "another ring", K_RING, TV_RING, 5, 0, 0, 0, 0, 0, "(none)" },
		{ "an amulet of poison breath", K_AMULET_ART, TV_AMULET, 17, 0, 0, 0, 0, 0, "毒のブレス(100) : 40+d60 ターン毎" },
		{ "another amulet", K_AMULET_ART, TV_AMULET, 3, 0, 0, 0, 0, 0, "(none)" },
		{ "dragon armour that breathes", K_ROBE, TV_DRAG_ARMOR, 10, 0, 0, 0, 0, 0,
		    "閃光/暗黒のブレス(200) : 60+d90 ターン毎" },
		{ "other dragon armour asks the scripts", K_ROBE, TV_DRAG_ARMOR, 7, 0, 0, 0, 0, 0, "台本の効果" },
		{ "an ordinary weapon asks the scripts", K_DAGGER, TV_SWORD, 4, 0, 0, 0, 0, 0, "台本の効果" },
	};
	add_hook(HOOK_ACTIVATE_DESC, on_activate_desc, "test");
	for (auto &c : cases) {
		object_type o = active(c.k, c.tval, c.sval);
		// Every field is written, zeros included, so nothing left by the kind can choose the rule.
		o.name1 = c.name1;
		o.name2 = c.name2;
		o.xtra1 = c.xtra1;
		o.xtra2 = c.xtra2;
		o.pval2 = c.pval2;
		desc_hook_calls = 0;
		EXPECT_EQ(text(item_activation(&o, 0)), c.want) << c.name;
		// Only the last rule asks.
		bool asks = !std::strcmp(c.want, "台本の効果");
		// The number of calls matters as well as the text: a rule that finds its own answer must
		// not ask the hook at all, and the fallback must ask it just once.
		EXPECT_EQ(desc_hook_calls, asks ? 1 : 0) << c.name;
	}

	// Without the flag there is nothing, whatever would describe it.
	object_type o = world.make(K_DAGGER);
	// Both numbers have a text in the cases above (1 the sun ray, 42 the healing), so a null
	// result shows that the missing flag outweighs them.
	o.xtra2 = 1;
	o.name1 = 42;
	EXPECT_EQ(item_activation(&o, 0), nullptr);
}

TEST_F(Info, RuneSpellsKeepBothTexts)
{
	object_type o = active(K_STAFF, TV_MSTAFF, 0);
	o.name2 = 4;
	o.pval = (2 << 16) | 1; // first runes: spell 0 rune 1, spell 1 rune 2
	// The second rune is 3 in both halves, the "Ball" added in SetUp, so the two spells differ
	// only in their first rune and their power.
	o.pval3 = (3 << 16) | 3;
	// One byte of power for each spell, the low one for spell 0. The expected recharge is ten
	// times the power: 25 gives 250 turns and 40 gives 400.
	o.pval2 = (40 << 8) | 25;
	cptr a = item_activation(&o, 0);
	// The second text is fetched before the first is checked; with one shared buffer both pointers
	// would show the cold spell.
	cptr b = item_activation(&o, 1);
	EXPECT_STREQ(a, "ルーン呪文(火, 球, 25) : 250 ターン毎");
	EXPECT_STREQ(b, "ルーン呪文(冷気, 球, 40) : 400 ターン毎");
	english_object = true;
	// Only the rune names change language; the words around them stay Japanese.
	EXPECT_STREQ(item_activation(&o, 0), "ルーン呪文(Fire, Ball, 25) : 250 ターン毎");
}

// Every text the tables hold names its recharge, except where the
// activation has none of its own: the fixed random-artifact items, songs,
// eggs, the ring that breaks, and the one English text.
TEST_F(Info, EveryActivationTextSaysHowOften)
{
	auto says_when = [](cptr t) {
		return std::strstr(t, "ターン毎") || std::strstr(t, "毎ターン") || std::strstr(t, "turns");
	};
	object_type o = active(K_DAGGER, TV_SWORD, 4);
	for (int n = 1; n <= 126; n++) {
		o.xtra2 = (s16b)n;
		cptr t = item_activation(&o, 0);
		// ASSERT rather than EXPECT, because strcmp below must not be given a null pointer.
		ASSERT_TRUE(t) << n;
		if (std::strcmp(t, "未定義")) {
			EXPECT_TRUE(says_when(t)) << "random " << n << " " << t;
		}
	}
	// Cleared so that the last random number, 126, cannot answer for the artifacts.
	o.xtra2 = 0;
	int described = 0;
	for (int a = 1; a <= 208; a++) {
		o.name1 = (byte)a;
		cptr t = item_activation(&o, 0);
		// Null and the hook's text both mean that the artifact has no text of its own, so neither
		// is counted.
		if (!t || !std::strcmp(t, "台本の効果")) continue;
		if (a == 137 || a == 138 || a == 139) continue; // songs
		described++;
		EXPECT_TRUE(says_when(t)) << "artifact " << a << " " << t;
	}
	// An artifact that lost its text would just be skipped by the loop, so the total is pinned. A
	// new artifact activation in this range, songs apart, must raise it.
	EXPECT_EQ(described, 91);
	o.name1 = 0;
	o.tval = TV_DRAG_ARMOR;
	for (int s = 0; s < 40; s++) {
		o.sval = (byte)s;
		cptr t = item_activation(&o, 0);
		// A sub-kind without a text is accepted here; only a text that exists has to name its
		// recharge.
		if (t) {
			EXPECT_TRUE(says_when(t)) << "dragon armour " << s;
		}
	}
}

TEST_F(Info, NothingToSayIsFalse)
{
	object_type o = world.make(K_RUNE);
	EXPECT_FALSE(identify_fully_aux(&o, nullptr));
	std::FILE *f = std::tmpfile();
	EXPECT_FALSE(identify_fully_aux(&o, f));
	std::fclose(f);
}

// The lines written to a file.
std::vector<std::string> file_lines(object_type *o)
{
	// The rewind also makes the switch from writing to reading that C streams require. Each entry
	// keeps its newline, which is why the expected lines end in one.
	std::FILE *f = std::tmpfile();
	EXPECT_TRUE(identify_fully_aux(o, f));
	std::rewind(f);
	std::vector<std::string> out;
	char buf[512];
	while (std::fgets(buf, sizeof(buf), f)) out.push_back(buf);
	std::fclose(f);
	return out;
}

TEST_F(Info, AbilityLinesInTheirOrder)
{
	object_type o = world.make(K_DAGGER);
	// Overlapping flags share a line: the two dragon flags give one sentence, as do the two
	// telepathy flags and the four ignore flags below.
	o.art_flags1 = TR1_KILL_DRAGON | TR1_SLAY_DRAGON | TR1_STR | TR1_SPEED | TR1_SLAY_DEMON;
	o.art_flags2 = TR2_SUST_STR | TR2_RES_FIRE;
	o.art_flags3 = TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD | TR3_LITE1;
	o.art_flags4 = TR4_COULD2H;
	o.art_esp = ESP_ALL | ESP_ORC;
	o.ident |= IDENT_CURSED;
	EXPECT_EQ(file_lines(&o), (std::vector<std::string>{
	                              "   それは両手で持つことができる。\n",
	                              "   それは腕力に影響を及ぼす。\n",
	                              "   それはスピードに影響を及ぼす。\n",
	                              "   それはドラゴンにとっての天敵である。\n",
	                              "   それはデーモンに対して聖なる力を発揮する。\n",
	                              "   それはあなたの腕力を維持する。\n",
	                              "   それは火への耐性を授ける。\n",
	                              "   それは明かりを授ける。\n",
	                              "   それはテレパシー能力を授ける。\n",
	                              "   それは呪われている。\n",
	                              "   それは酸、冷気、電撃、火炎では傷つかない。\n",
	                          }));

	// On a trap kit the same bit is a rearming kit, not a sustain.
	object_type kit = world.make(K_SPIKE);
	kit.tval = TV_TRAPKIT;
	kit.art_flags1 = TR1_STEALTH;
	kit.art_flags2 = TR2_SUST_STR | TR2_SUST_INT;
	EXPECT_EQ(file_lines(&kit), (std::vector<std::string>{ "   それは見つかりにくい。\n", "   It can rearm itself.\n", "   It rearms itself.\n" }));
}

TEST_F(Info, TextsLevelsActivationPowerAndLight)
{
	object_type o = world.make(K_TORCH);
	o.art_flags3 = TR3_LITE1 | TR3_ACTIVATE;
	o.art_flags4 = TR4_LITE2 | TR4_LEVELS;
	// Bits 0 and 2 are set, so groups 0 and 2 are listed and group 1 is left out.
	o.pval3 = (1 << 0) | (1 << 2);
	o.xtra2 = 116;
	EXPECT_EQ(file_lines(&o), (std::vector<std::string>{
	                              "   それには意識があり、以下の領域の力を持つ:\n",
	                              std::string("   ") + flags_groups[0].name + "\n",
	                              std::string("   ") + flags_groups[2].name + "\n",
	                              "   \n",
	                              "   始動したときの効果...\n",
	                              "   鑑定 : 10 ターン毎\n",
	                              "   ...ただし装備していなければならない。\n",
	                              "   それは燃料補給によって明かり(半径 3)を授ける。\n",
	                          }));
}

TEST_F(Info, TheScreenPagesLongLists)
{
	object_type o = world.make(K_DAGGER);
	o.art_flags1 = 0xFFFFFFFF; // 31 lines after the class description
	// Each key comes after a pause, so the screen is caught at each wait.
	for (int i = 0; i < 2; i++) {
		hdl_feed_pause(10);
		feed(" ");
	}
	// The record of waits keeps growing, so the pages of this call are found by counting from
	// here.
	size_t waits = hdl_waits().size();
	EXPECT_TRUE(identify_fully_aux(&o, nullptr));
	EXPECT_EQ(character_icky, 0);
	const auto &w = hdl_waits();
	// Must stop the test on failure, since both pages are indexed right after it.
	ASSERT_EQ(w.size(), waits + 2);
	const std::vector<std::string> &first = w[waits];
	const std::vector<std::string> &second = w[waits + 1];
	// The class description comes first in light blue, then the abilities.
	EXPECT_EQ(rtrim_cells(first[1]), "                               アイテムの能力:");
	EXPECT_EQ(rtrim_cells(first[2]), "          刀剣は鋭い刃で斬りつけ、突き刺す武器だ。");
	EXPECT_EQ(rtrim_cells(first[3]), "");
	EXPECT_EQ(rtrim_cells(first[4]), "          それは腕力に影響を及ぼす。");
	EXPECT_EQ(rtrim_cells(first[21]).empty(), false);
	EXPECT_EQ(rtrim_cells(first[22]), "               -- 続く --");
	// The next page starts at row 2 and ends with the prompt to go back.
	EXPECT_FALSE(rtrim_cells(second[2]).empty());
	// Walks down to the last filled row, so the prompt is found without fixing how many lines
	// reach the second page.
	int last = 2;
	while (last < 23 && !rtrim_cells(second[last + 1]).empty()) last++;
	EXPECT_EQ(rtrim_cells(second[last]), "                          [何かキーを押すとゲームに戻ります]");
	EXPECT_EQ(rtrim_cells(second[last + 1]), "");
}

// One whole screen as it waited for the key, in both languages: the class
// description, the levels with their groups, the granted power.
TEST_F(Info, TheScreenInJapaneseAndEnglish)
{
	std::vector<power_type> powers(8);
	powers[7].name = "Fire bolt";
	powers[7].jname = "ファイア・ボルト";
	power_type *old_powers = powers_type;
	s16b old_max = power_max;
	powers_type = powers.data();
	// Entry 7 is the one used, so the limit has to be at least 8.
	power_max = 8;
	world.kinds[K_DAGGER].power = 7;

	object_type o = world.make(K_DAGGER);
	o.art_flags4 = TR4_LEVELS;
	o.pval3 = 1 << 1;
	o.art_flags2 = TR2_RES_COLD;
	auto screen_at_wait = [&]() {
		hdl_feed_pause(10);
		feed(" ");
		// Drops the earlier drawing calls, so that the colour checks see only the screen drawn
		// next.
		hdl_clear_calls();
		size_t waits = hdl_waits().size();
		EXPECT_TRUE(identify_fully_aux(&o, nullptr));
		EXPECT_EQ(hdl_waits().size(), waits + 1);
		std::vector<std::string> rows;
		for (const std::string &r : hdl_waits().back()) rows.push_back(rtrim_cells(r));
		return rows;
	};
	// All 24 rows are compared, so the rows left empty here must be blank on the screen too.
	std::vector<std::string> want(24, "");
	want[1] = "                               アイテムの能力:";
	want[2] = "          刀剣は鋭い刃で斬りつけ、突き刺す武器だ。";
	want[4] = "          それには意識があり、以下の領域の力を持つ:";
	want[5] = "          冷気";
	want[7] = "          以下の力を授ける...";
	want[8] = "          ファイア・ボルト";
	want[9] = "          ...ただし装備していなければならない。";
	want[10] = "          それは寒さへの耐性を授ける。";
	want[11] = "                          [何かキーを押すとゲームに戻ります]";
	EXPECT_EQ(screen_at_wait(), want);

	// The colours the lines were drawn in.
	auto drawn_in = [](cptr text) {
		// The first drawn text that contains the words wins; -1 matches no colour and so fails the
		// check.
		for (const hdl_call &c : hdl_calls())
			if (c.kind == HDL_TEXT && c.text.find(text) != std::string::npos) return (int)(c.a & 0x0F);
		return -1;
	};
	EXPECT_EQ(drawn_in("刀剣"), TERM_L_BLUE);
	EXPECT_EQ(drawn_in("意識"), TERM_VIOLET);
	// The resistance line says 寒さ, not 冷気, so this search can only meet the group name.
	EXPECT_EQ(drawn_in("冷気"), flags_groups[1].color);
	EXPECT_EQ(drawn_in("寒さ"), TERM_WHITE);

	// This switch reaches the group and power names only, so just rows 5 and 8 change.
	english_others = true;
	want[5] = "          Cold";
	want[8] = "          Fire bolt";
	EXPECT_EQ(screen_at_wait(), want);

	// The table points into a local vector, so the old pointer must be back before the test ends.
	powers_type = old_powers;
	power_max = old_max;
}

} // namespace
