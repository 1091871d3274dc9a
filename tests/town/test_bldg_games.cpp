// The arena, the casino's games and their wagers, the inn's hours, the
// share of gold and the castle offices, with the dice, wheels and symbols
// drawn from seeds chosen for the case.
#include "bldg_fixture.h"

#include "core/defines.h"
#include "core/z-form.h"
#include "game/dungeon.h"
#include "map/cave.h"

namespace {

class BldgGames : public BldgTest {
  protected:
	// A seed whose draws of the game come out as the case needs.
	static void lose_in_between()
	{
		ASSERT_TRUE(seed_for([] {
			int b1 = randint(10);
			int b2 = randint(10);
			int r = randint(10);
			return b1 == b2 && r != b1;
		}));
	}
	static void slots(int a, int b, int c)
	{
		ASSERT_TRUE(seed_for([=] {
			int x = Rand_div(6);
			int y = Rand_div(6);
			int z = Rand_div(6);
			return x == a && y == b && z == c;
		}));
	}
	// Craps: the first roll, then the re-rolls, as totals.
	static void craps(std::vector<int> totals)
	{
		ASSERT_TRUE(seed_for([=] {
			for (int t : totals) {
				int d = randint(6);
				d += randint(6);
				if (d != t) return false;
			}
			return true;
		}));
	}
	static s32b wager_paid(int code, cptr keys)
	{
		action(code, 0);
		s32b gold = p_ptr->au;
		run(keys);
		return p_ptr->au - gold;
	}
};

TEST_F(BldgGames, TheWagerIsBoundByTheLevelAndThePurse)
{
	p_ptr->lev = 9;
	lose_in_between();
	EXPECT_EQ(wager_paid(12, "5000\r"), -900);
	EXPECT_TRUE(said("900ゴールドだけ受けよう。残りは取っときな。"));
	// Walking away from the question costs nothing.
	EXPECT_EQ(wager_paid(12, ""), 0);
	EXPECT_TRUE(seen("賭け金 (1-900)？"));

	reset_messages();
	p_ptr->lev = 10;
	lose_in_between();
	EXPECT_EQ(wager_paid(12, "50000\r"), -10000);
	EXPECT_TRUE(said("10000ゴールドだけ受けよう。"));

	reset_messages();
	lose_in_between();
	EXPECT_EQ(wager_paid(12, "  0\r"), -1);
	EXPECT_TRUE(said("ＯＫ、１ゴールドからはじめよう。"));

	// The range offered is what the purse covers; asking for more than that
	// gets the player thrown out.
	reset_messages();
	p_ptr->au = 50;
	leave_store = FALSE;
	EXPECT_EQ(wager_paid(12, ""), 0);
	EXPECT_TRUE(seen("賭け金 (1-50)？"));
	EXPECT_FALSE(leave_store);
	EXPECT_EQ(wager_paid(12, "100\r"), 0);
	EXPECT_EQ(messages(), std::vector<std::string>{ "おい！金が足りないじゃないか！出ていけ！" });
	EXPECT_TRUE(leave_store);
}

TEST_F(BldgGames, AnEmptyPurseCannotCoverEvenOneGold)
{
	// The house starts a wager of nothing at one gold, which a player with
	// no gold at all cannot lose.
	p_ptr->au = 0;
	lose_in_between();
	EXPECT_EQ(wager_paid(12, ""), 0);
	EXPECT_EQ(p_ptr->au, 0);
	EXPECT_TRUE(said("賭ける金も持たずに来たのか？"));
	EXPECT_FALSE(seen("賭け金 ("));
}

TEST_F(BldgGames, CrapsWinsOnASevenAtOnceOrOnThePointComingBack)
{
	craps({ 7 });
	EXPECT_EQ(wager_paid(14, "100\r"), 100);
	EXPECT_TRUE(seen("倍率: 1"));

	craps({ 4, 6, 9, 4 });
	EXPECT_EQ(wager_paid(14, "100\r"), 100);
	EXPECT_TRUE(seen("合計:      4"));

	craps({ 12 });
	EXPECT_EQ(wager_paid(14, "100\r"), -100);
	craps({ 5, 8, 7 });
	EXPECT_EQ(wager_paid(14, "100\r"), -100);
}

TEST_F(BldgGames, DiceSlotsPayByTheSymbols)
{
	struct {
		int a, b, c;
		s32b paid;
	} cases[] = {
		{ 4, 4, 4, 2500 }, // three plums
		{ 0, 0, 0, 400 }, // three lemons
		{ 1, 1, 1, 600 }, // three oranges
		{ 5, 5, 5, 3600 }, // three cherries
		{ 5, 5, 0, 200 }, // cherry, cherry, lemon
		{ 5, 5, 4, 600 }, // cherry, cherry, plum
		{ 5, 0, 5, -100 }, // cherry, lemon, cherry
		{ 2, 3, 2, -100 },
	};
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.a << c.b << c.c);
		slots(c.a, c.b, c.c);
		EXPECT_EQ(wager_paid(16, "100\r"), c.paid);
	}
	EXPECT_TRUE(seen("チェリー"));
}

TEST_F(BldgGames, RouletteTakesANumberWithinTheWheel)
{
	ASSERT_TRUE(seed_for([] { return Rand_div(10) == 9; }));
	EXPECT_EQ(wager_paid(15, "100\r12\r"), 1000);
	EXPECT_TRUE(said("ＯＫ、9番にしとくぜ。"));
	EXPECT_TRUE(seen("勝者は 9番だ。"));

	reset_messages();
	ASSERT_TRUE(seed_for([] { return Rand_div(10) == 0; }));
	EXPECT_EQ(wager_paid(15, "100\r-3\r"), 1000);
	EXPECT_TRUE(said("0番にしとくぜ。"));
}

// A wager or a number typed to the end of its field stays inside the
// prompt's buffer (the sanitizers see any byte past it).
TEST_F(BldgGames, AFullFieldStaysInsideThePromptsBuffer)
{
	for (size_t n : { 32, 33, 100 }) {
		SCOPED_TRACE(n);
		reset_messages();
		p_ptr->au = 1000;
		EXPECT_EQ(wager_paid(12, (std::string(n, '9') + "\r").c_str()), 0);
		EXPECT_TRUE(said("おい！金が足りないじゃないか！出ていけ！"));
	}
	reset_messages();
	ASSERT_TRUE(seed_for([] { return Rand_div(10) == 9; }));
	EXPECT_EQ(wager_paid(15, ("100\r" + std::string(100, '9') + "\r").c_str()), 1000);
	EXPECT_TRUE(said("ＯＫ、9番にしとくぜ。"));
}

TEST_F(BldgGames, PlayingAgainKeepsTheWagerUntilThePurseRunsDry)
{
	// Two lost rounds of in-between at 100: "y" plays on.
	ASSERT_TRUE(seed_for([] {
		for (int round = 0; round < 2; round++) {
			int b1 = randint(10);
			int b2 = randint(10);
			int r = randint(10);
			if ((b1 < r && r < b2) || (b2 < r && r < b1)) return false;
		}
		return true;
	}));
	EXPECT_EQ(wager_paid(12, "100\ry"), -200);

	// Losing the last of the purse ends the sitting at once.
	reset_messages();
	p_ptr->au = 100;
	lose_in_between();
	leave_store = FALSE;
	EXPECT_EQ(wager_paid(12, "100\ry"), -100);
	EXPECT_TRUE(said("おい！金が足りないじゃないか！ここから出て行け！"));
	EXPECT_TRUE(leave_store);
}

TEST_F(BldgGames, TheInnLetsRoomsByNightOrForAVampireByDay)
{
	// Hour h begins at turn h * 4800 - 28800 (turn 0 is 6:00).
	auto at = [](int hour) { return (s32b)(hour * 4800 - 28800 + 24 * 4800); };
	action(17, 20);

	turn = at(22);
	s32b gold = p_ptr->au;
	run();
	EXPECT_EQ(bldg_hour(turn), 6);
	EXPECT_EQ(p_ptr->au, gold - 20);
	EXPECT_TRUE(said("新たな日を迎えた。"));

	reset_messages();
	turn = at(10);
	gold = p_ptr->au;
	run();
	EXPECT_EQ(messages(), std::vector<std::string>{ "部屋は夜だけ使用可能です。" });
	EXPECT_EQ(p_ptr->au, gold);

	p_ptr->mimic_form = 8;
	reset_messages();
	run();
	EXPECT_EQ(bldg_hour(turn), 18);
	EXPECT_TRUE(said("新たな夜を迎えた。"));
	reset_messages();
	run();
	EXPECT_EQ(messages(), std::vector<std::string>{ "不死なる者には部屋は昼間だけ利用可能です。" });

	// The wounded need a healer, not a bed.
	p_ptr->mimic_form = 0;
	turn = at(23);
	p_ptr->cut = 10;
	reset_messages();
	gold = p_ptr->au;
	run();
	EXPECT_TRUE(said("あなたに必要なのは部屋ではなく、治療師です。"));
	EXPECT_EQ(p_ptr->au, gold);
	EXPECT_EQ(bldg_hour(turn), 23);
}

TEST_F(BldgGames, ANightAtTheInnDrawsNewBounties)
{
	turn = 76800;
	action(17, 0);
	run();
	int drawn = 0;
	for (int i = 0; i < MAX_BOUNTIES; i++) drawn += bounties[i][0] != 0;
	EXPECT_EQ(drawn, MAX_BOUNTIES);
}

TEST_F(BldgGames, AVampireIsServedNoFoodButPaysForTheTable)
{
	p_ptr->mimic_form = 8;
	p_ptr->food = 100;
	action(18, 5);
	s32b gold = p_ptr->au;
	run();
	EXPECT_EQ(p_ptr->food, 100);
	EXPECT_EQ(p_ptr->au, gold - 5);
	EXPECT_TRUE(said("うちには吸血鬼むけの食べ物は置いてません!"));
}

TEST_F(BldgGames, TheChampionIsPaidOnceAndThenOnlyBasksInGlory)
{
	p_ptr->arena_wins = 29;
	action(8, 0);
	run();
	EXPECT_TRUE(said("あなたは勝利者だ。"));
	action(10, 0);
	s32b gold = p_ptr->au;
	run();
	EXPECT_EQ(p_ptr->au, gold + 10000);
	EXPECT_EQ(p_ptr->arena_wins, 30);
	EXPECT_TRUE(seen("アリーナの優勝者！"));
	reset_messages();
	run();
	EXPECT_EQ(p_ptr->au, gold + 10000);
	EXPECT_EQ(messages(), std::vector<std::string>{ "あなたはアリーナに入り、しばらくの間栄光にひたった。" });
	EXPECT_EQ(p_ptr->in_arena, 0);
}

TEST_F(BldgGames, ArenaWinsOutsideTheListSendNobodyIn)
{
	// A savefile's count below zero names no opponent.
	p_ptr->arena_wins = -3;
	action(8, 0);
	run();
	EXPECT_TRUE(messages().empty());
	action(10, 0);
	run();
	EXPECT_EQ(p_ptr->in_arena, 0);
	EXPECT_FALSE(leave_store);
}

TEST_F(BldgGames, TheShareOfGoldIsPaidOnceADayAndNeverCharged)
{
	p_ptr->lev = 12;
	action(7, 500, 1);
	s32b gold = p_ptr->au;
	run();
	EXPECT_EQ(p_ptr->au, gold + 240);
	// The purse on the screen follows, though nothing was charged.
	EXPECT_EQ(row(19).substr(68), format("%9ld", (long)(gold + 240)));
	reset_messages();
	run();
	EXPECT_EQ(p_ptr->au, gold + 240);
	EXPECT_EQ(messages(), std::vector<std::string>{ "今日の分け前はすでに支払ったぞ！" });
}

class BldgOffice : public BldgTest {
  protected:
	static int finished, failed;
	static bool on_finish(cptr fmt)
	{
		finished += get_next_arg(fmt) == 4;
		return FALSE;
	}
	static bool on_fail(cptr fmt)
	{
		failed += get_next_arg(fmt) == 4;
		return FALSE;
	}
	static bool refuse(cptr) { return TRUE; }

	void SetUp() override
	{
		BldgTest::SetUp();
		finished = failed = 0;
		cave[3][7].feat = 116;
		cave[3][7].special = 2;
		plots[2] = 4;
		std::strcpy(quest[4].name, "Test quest");
		quest[4].level = 12;
		std::strcpy(quest[4].desc[0], "first line");
		std::strcpy(quest[4].desc[1], "second line");
		add_hook(HOOK_QUEST_FINISH, on_finish, "test_finish");
		add_hook(HOOK_QUEST_FAIL, on_fail, "test_fail");
		action(47, 0);
	}
};
int BldgOffice::finished, BldgOffice::failed;

TEST_F(BldgOffice, AQuestIsGivenShownAndThenAwaited)
{
	quest[4].status = QUEST_STATUS_UNTAKEN;
	EXPECT_TRUE(run());
	EXPECT_EQ(quest[4].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(row(5), "クエスト情報 (危険度: 12 階相当)");
	EXPECT_EQ(row(7), "Test quest");
	EXPECT_EQ(row(9), "second line");
	EXPECT_EQ(attr(0, 8), TERM_YELLOW);
	EXPECT_EQ(row(10), "");

	EXPECT_FALSE(run());
	EXPECT_EQ(row(8), "あなたは現在のクエストを終了させていません！");
	EXPECT_EQ(row(12), "クエストを終わらせたら戻って来て下さい。");
}

TEST_F(BldgOffice, AHandlerMayRefuseTheQuest)
{
	quest[4].status = QUEST_STATUS_UNTAKEN;
	add_hook(HOOK_INIT_QUEST, refuse, "test_refuse");
	EXPECT_FALSE(run());
	EXPECT_EQ(quest[4].status, QUEST_STATUS_UNTAKEN);
}

TEST_F(BldgOffice, ReportingBackFinishesOrClosesTheQuestOnce)
{
	quest[4].status = QUEST_STATUS_COMPLETED;
	EXPECT_TRUE(run());
	EXPECT_EQ(quest[4].status, QUEST_STATUS_FINISHED);
	EXPECT_FALSE(run());
	EXPECT_EQ(finished, 1);

	quest[4].status = QUEST_STATUS_FAILED;
	EXPECT_FALSE(run());
	EXPECT_EQ(quest[4].status, QUEST_STATUS_FAILED_DONE);
	EXPECT_FALSE(run());
	EXPECT_EQ(failed, 1);
}

TEST_F(BldgOffice, AnOfficeWithoutAQuestSaysSo)
{
	// An empty slot, a slot past the chains, a quest past the table: the
	// slot and its quest come from the map and the savefile.
	for (int slot : { 0, 3, MAX_PLOTS, 30000 }) {
		cave[3][7].special = (s16b)slot;
		plots[3] = 0;
		EXPECT_FALSE(run()) << slot;
		EXPECT_EQ(row(8), "今のところクエストはありません。") << slot;
	}
	cave[3][7].special = 2;
	plots[2] = (s16b)(MAX_Q_BUILTIN + 5);
	EXPECT_FALSE(run());
	EXPECT_EQ(row(8), "今のところクエストはありません。");

	cave[3][7].feat = FEAT_FLOOR;
	reset_messages();
	EXPECT_FALSE(run());
	EXPECT_EQ(messages(), std::vector<std::string>{ "エラー: クエスト情報が見つかりません: 116" });
}

} // namespace
