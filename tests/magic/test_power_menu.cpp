// The power menu on the headless front end: its prompt, the list of
// usable powers cell by cell in both languages, paging by 20, choosing by
// letter, and a script's power with only an English name.
#include "power_fixture.h"

#include "data/limits.h"
#include "core/option.h"
#include "player/xtra1.h"

namespace {

class PowerMenu : public PowerTest {
  protected:
	// Keys that each wait for the screen to be read first.
	static void feed_waiting(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	static std::string waits_row(size_t wait, int y)
	{
		auto &w = hdl_waits();
		if (wait >= w.size() || y >= (int)w[wait].size()) return "";
		return rtrim_cells(w[wait][y]);
	}

	static std::string pad(int n) { return std::string(n, ' '); }

	// Chooses with the keys: the chosen number, -1 when none.
	static int choose(cptr keys)
	{
		feed_waiting(keys);
		int out = -2;
		power_type *p = select_power(&out);
		EXPECT_EQ(p != nullptr, out >= 0);
		if (p) {
			EXPECT_EQ(p, &powers_type[out]);
		}
		return out;
	}

	void TearDown() override
	{
		english_others = FALSE;
		PowerTest::TearDown();
	}
};

TEST_F(PowerMenu, TheListIsShownOnRequestCellByCell)
{
	for (int n = 0; n < 25; n++) p_ptr->powers[n] = 1;
	always_show_list = FALSE;
	// A weak hand fails the first power's roll more than half the time.
	p_ptr->stat_cur[A_DEX] = 10;
	EXPECT_EQ(choose("*\x1b"), -1);

	// First the prompt alone, then the list under it.
	EXPECT_EQ(waits_row(0, 0), "特殊能力を選んでください (a-t), +/-でスクロール:");
	EXPECT_EQ(waits_row(0, 1), "");
	EXPECT_EQ(waits_row(1, 0), "特殊能力を選んでください (a-t), +/-でスクロール:");
	EXPECT_EQ(waits_row(1, 1), pad(25) + "名前" + pad(31) + "Lv    MP  失敗");
	EXPECT_EQ(waits_row(1, 2), pad(22) + "a) 酸の唾" + pad(28) + "   9     9   55%");
	EXPECT_EQ(waits_row(1, 3), pad(22) + "b) 炎のブレス" + pad(24) + "  20    10    1%");
	EXPECT_EQ(waits_row(1, 21), pad(22) + "t) カビ発生" + pad(26) + "   1     6    1%");
	EXPECT_EQ(waits_row(1, 22), "");
	// Leaving puts the map back.
	EXPECT_EQ(row(2), "");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(PowerMenu, PlusAndMinusPageByTwenty)
{
	for (int n = 0; n < 25; n++) p_ptr->powers[n] = 1;
	always_show_list = TRUE;
	EXPECT_EQ(choose("+++-\x1b"), -1);
	EXPECT_EQ(waits_row(1, 0), "特殊能力を選んでください (a-e), +/-でスクロール:");
	EXPECT_EQ(waits_row(1, 2), pad(22) + "a) 元素耐性" + pad(26) + "  10    12    1%");
	EXPECT_EQ(waits_row(1, 6), pad(22) + "e) 増殖阻止" + pad(26) + "  20    40    1%");
	EXPECT_EQ(waits_row(1, 7), "");
	// A further "+" stays on the last page, "-" goes back to the first.
	EXPECT_EQ(waits_row(2, 0), waits_row(1, 0));
	EXPECT_EQ(waits_row(4, 0), "特殊能力を選んでください (a-t), +/-でスクロール:");
}

TEST_F(PowerMenu, ALetterChoosesFromTheCurrentPage)
{
	for (int n : { 3, 10, 14, 39, 52, 53 }) p_ptr->powers[n] = 1;
	EXPECT_EQ(choose("a"), 3);
	EXPECT_EQ(choose("D"), 39);
	EXPECT_EQ(choose("f"), 53);
	// Past the list the bell rings and the menu stays.
	ring_bell = TRUE;
	int bells = hdl_noise;
	EXPECT_EQ(choose("g1\x1b"), -1);
	EXPECT_EQ(hdl_noise, bells + 2);
}

TEST_F(PowerMenu, NamesFollowTheLanguageShown)
{
	p_ptr->powers[12] = 1;
	p_ptr->powers[60] = 1;
	always_show_list = TRUE;
	english_others = TRUE;
	EXPECT_EQ(choose("\x1b"), -1);
	EXPECT_EQ(waits_row(0, 2), pad(22) + "a) swap position" + pad(21) + "  15    12    1%");
	EXPECT_EQ(waits_row(0, 3), pad(22) + "b) sense dodge sucess" + pad(16) + "   0     0    0%");
}

TEST_F(PowerMenu, AScriptPowerWithoutAJapaneseNameShowsItsEnglishOne)
{
	reinit_powers_type(POWER_MAX_INIT + 1);
	power_type *p = &powers_type[POWER_MAX_INIT];
	p->name = "Glow";
	p->level = 3;
	p->cost = 4;
	p->stat = A_INT;
	p->diff = 7;
	p_ptr->powers[POWER_MAX_INIT] = 1;
	always_show_list = TRUE;
	EXPECT_EQ(choose("a"), POWER_MAX_INIT);
	EXPECT_EQ(waits_row(0, 2), pad(22) + "a) Glow" + pad(30) + "   3     4    1%");
	reinit_powers_type(POWER_MAX_INIT);
}

TEST_F(PowerMenu, TheCommandUsesTheChosenPower)
{
	p_ptr->powers[35] = 1;
	p_ptr->afraid = 10;
	run(do_cmd_power, "a");
	EXPECT_EQ(p_ptr->afraid, 0);
	EXPECT_TRUE(said("勇気を出した。"));
	EXPECT_EQ(energy_use, 100);
	EXPECT_LT(p_ptr->csp, 100);

	// Escape uses nothing.
	p_ptr->afraid = 10;
	run(do_cmd_power, "\x1b");
	EXPECT_EQ(p_ptr->afraid, 10);
	EXPECT_EQ(energy_use, 0);
}

TEST_F(PowerMenu, TheCommandKeysReachTheirMenusForEveryClassWithPowers)
{
	const struct {
		cptr cls;
		char key;
		cptr prompt;
	} cases[] = {
		{ "Mentalist", 'm', "どの能力を使いますか？" },
		{ "Mimic", 'm', "どの能力を使いますか？" },
		{ "Possessor", 'm', "憑依した肉体の特殊能力[R]、幽体離脱[I] ?" },
		{ "Necromancer", 'U', "特殊能力を選んでください (a-c)" },
		{ "Thief", 'U', "特殊能力を選んでください (a-c)" },
		{ "Warrior", 'U', "特殊能力を選んでください (a-b)" },
		{ "Warrior", 'p', "本当に神を煩わせるつもりですか?" },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(testing::Message() << k.cls << " " << k.key);
		fresh();
		cp_ptr = class_named(k.cls);
		ASSERT_NE(cp_ptr, nullptr);
		p_ptr->pgod = 1;
		calc_powers_silent = TRUE;
		calc_powers();
		feed_waiting("\x1b");
		command_cmd = k.key;
		process_command();
		ASSERT_FALSE(hdl_waits().empty());
		EXPECT_NE(waited_row(0).find(k.prompt), std::string::npos) << waited_row(0);
	}
}

} // namespace
