// Every building action as the player uses it: the gold before and after,
// what the action gave or did, and the refusals of the dispatcher (who may
// use an action, the overdue loan, the purse).
#include "bldg_fixture.h"

#include "core/defines.h"
#include "data/limits.h"
#include "map/cave.h"
#include "object/pack.h"
#include "player/xtra1.h"

namespace {

// The helpers are static because the case tables hold plain function pointers: a lambda without
// captures, or a static method such as office_gave, converts to one, while a member function would
// not. A case is prepared with action(), played by run() with the keys it needs, and judged by the
// state left behind.
class BldgActions : public BldgTest {
  protected:
	static int init_calls;
	// Stands in for quest 4's init function. It counts its calls so that office_gave can tell one
	// start of the quest from none or several.
	static bool count_init(int)
	{
		init_calls++;
		return FALSE;
	}
	// A castle office of the feature at (5, 5) whose chain slot 1 offers
	// quest 4, not taken yet.
	static void office(int feat)
	{
		// The feature differs by action code: 75 for code 6, and 116, 117 and 118 for codes 47, 48
		// and 49.
		cave[5][5].feat = (byte)feat;
		// The square's special names a slot of plots, and the slot names the quest: special 1
		// leads to plots[1], which holds 4, so the office deals in quest[4].
		cave[5][5].special = 1;
		plots[1] = 4;
		quest[4].status = QUEST_STATUS_UNTAKEN;
		quest[4].type = 0;
		quest[4].init = count_init;
		// The counter is static and outlives a table row, so each office row must start it from
		// zero.
		init_calls = 0;
	}
	// Both halves are needed: the status shows that the quest was handed out, and the count that
	// its init ran exactly once.
	static bool office_gave() { return quest[4].status == QUEST_STATUS_TAKEN && init_calls == 1; }
	// An o_idx of 0 means that nothing lies under the player, and gives a null pointer. The row
	// for code 35 uses this to check that the bought stones went to the pack and not to the floor.
	static object_type *floor_object()
	{
		s16b o = cave[py][px].o_idx;
		return o ? &o_list[o] : nullptr;
	}
};
int BldgActions::init_calls = 0;

// One row of the table: what the building asks, what the player brings and types, and what must
// have changed afterwards.
struct action_case {
	int code;
	// The price posted for the action, kept apart from the expected change of gold because the two
	// can differ: code 7 is posted at 100 yet brings in 20, and code 35 is posted at 0 yet costs
	// 30.
	s16b price;
	// The input for the prompts, in order: "100\r5\r" is a wager of 100 and then the number 5, and
	// "\x1b" backs out.
	cptr keys;
	void (*setup)(void); // what the player brings
	s32b gold; // the change of gold
	bool (*done)(void); // what the action gave or did
	// The value run() must return. It is true for the four office rows that hand out a quest.
	bool recreate; // the level is made anew
};

// The rows run in turn over shared globals, so the loop below rebuilds whatever an earlier row may
// have changed. For the inn, code 17, turn 76800 is hour (76800 + 28800) / 4800 = 22, a night
// hour, and the row expects to wake at 6.
TEST_F(BldgActions, EveryActionCodeGivesWhatItSaysAtItsPrice)
{
	auto none = [] {};
	// A row with this check still has its change of gold and its return value tested.
	auto yes = [] { return true; };
	// clang-format off
	const action_case cases[] = {
		{ 1, 100, "a", [] { put(0, kind(TV_SWORD, 1)); }, -100, [] { return (inventory[0].ident & IDENT_MENTAL) != 0; }, false },
		{ 2, 100, "", none, 0, [] { return seen("町の歴史"); }, false },
		{ 3, 100, "", none, 0, yes, false },
		{ 4, 100, "", none, 0, yes, false },
		{ 5, 100, "", none, 0, yes, false },
		{ 6, 100, "", [] { office(75); }, 0, office_gave, true },
		{ 7, 100, "", none, 20, [] { return p_ptr->service_used[7] == 1 && said("＄20 を手に入れた。"); }, false },
		{ 8, 100, "", none, 0, [] { return said(bldg_race_name(arena_monsters[0])); }, false },
		{ 9, 100, "", none, 0, [] { return seen("闘技場の決まり"); }, false },
		{ 10, 100, "", [] { p_ptr->fast = 5; p_ptr->tim_esp = 5; }, 0,
		  [] { return p_ptr->in_arena == 1 && p_ptr->leaving && leave_store && !p_ptr->fast && p_ptr->tim_esp == 5; }, false },
		{ 11, 100, "", none, 0, yes, false },
		{ 12, 100, "100\r", [] {
			// Separate statements fix the order of the draws, which must match the game's. The
			// third draw wins strictly between the other two: 3, 8, 5 is rejected as a win, while
			// 3, 8, 8 is accepted as a loss.
			ASSERT_TRUE(seed_for([] { int b1 = randint(10); int b2 = randint(10); int r = randint(10);
			                          return !((b1 < r && r < b2) || (b2 < r && r < b1)); })); },
		  -100, [] { return seen("あなたの負け") && said("金をスッてしまったな"); }, false },
		{ 13, 100, "", none, 0, [] { return seen("賭博場の決まり"); }, false },
		{ 14, 100, "100\r", [] {
			// A first total of 2, 3 or 12 loses at once, so no later roll needs to be foreseen.
			ASSERT_TRUE(seed_for([] { int t = randint(6); t += randint(6); return t == 2 || t == 3 || t == 12; })); },
		  -100, [] { return seen("あなたの負け"); }, false },
		{ 15, 100, "100\r5\r", [] { ASSERT_TRUE(seed_for([] { return Rand_div(10) != 5; })); },
		  -100, [] { return seen("あなたの負け"); }, false },
		{ 16, 100, "100\r", [] {
			// Neighbouring symbols must differ for a sure loss. The first and third may match: 5,
			// 0, 5 passes this filter and pays nothing.
			ASSERT_TRUE(seed_for([] { int a = Rand_div(6); int b = Rand_div(6); int c = Rand_div(6);
			                          return a != b && !(a == 5 && b == 5) && b != c; })); },
		  -100, [] { return seen("あなたの負け"); }, false },
		{ 17, 20, "", [] { turn = 76800; p_ptr->chp = 10; }, -20,
		  [] { return p_ptr->chp == p_ptr->mhp && bldg_hour(turn) == 6 && p_ptr->leaving; }, false },
		{ 18, 5, "", [] { p_ptr->food = 100; }, -5, [] { return p_ptr->food == 14999; }, false },
		{ 19, 5, "", none, -5, [] { return !messages().empty(); }, false },
		{ 20, 500, "pr", none, -500, yes, false },
		{ 21, 200, "ab", [] { put(0, kind(TV_SWORD, 1)); put(1, kind(TV_HAFTED, 1)); put(INVEN_WIELD, kind(TV_POLEARM, 1)); },
		  -200, [] { return inventory[INVEN_WIELD].tval == TV_POLEARM && !inventory[INVEN_PACK].k_idx && seen("一番高いダメージ"); }, false },
		{ 22, 100, "", none, 0, yes, false },
		{ 23, 0, "", [] { p_ptr->lev = 10; put(INVEN_WIELD, kind(TV_SWORD, 1)); }, 0,
		  [] { return inventory[INVEN_WIELD].to_h == 1 && inventory[INVEN_WIELD].to_d == 1 && p_ptr->service_used[23]; }, false },
		{ 24, 0, "", [] { p_ptr->lev = 10; put(INVEN_BODY, kind(TV_SOFT_ARMOR, 1)); }, 0,
		  [] { return inventory[INVEN_BODY].to_a == 1 && p_ptr->service_used[24]; }, false },
		{ 25, 200, "", none, 0, [] { return said("魔力を充填すべきアイテムがない。"); }, false },
		{ 26, 100, "", [] { put(0, kind(TV_SWORD, 1))->ident = 0; }, -100,
		  [] { return object_known_p(&inventory[0]) && said("持ち物全てが鑑定されました。"); }, false },
		{ 27, 100, "", none, 0, yes, false },
		{ 28, 150, "", [] { p_ptr->chp = 10; p_ptr->poisoned = p_ptr->blind = p_ptr->confused = p_ptr->cut = p_ptr->stun = 5; },
		  -150, [] { return p_ptr->chp == 100 && !p_ptr->poisoned && !p_ptr->blind && !p_ptr->confused && !p_ptr->cut && !p_ptr->stun; }, false },
		{ 29, 500, "", [] { p_ptr->stat_max[A_STR] = 18; p_ptr->stat_cur[A_STR] = 10; }, -500,
		  [] { return p_ptr->stat_cur[A_STR] == 18; }, false },
		{ 30, 0, "", [] { p_ptr->lev = 10; put(0, kind(TV_ARROW, 1), 20); }, 0,
		  [] { return inventory[0].to_h == 1 && inventory[0].to_d == 1; }, false },
		{ 31, 0, "", [] { p_ptr->lev = 10; put(INVEN_BOW, kind(TV_BOW, 12)); }, 0,
		  [] { return inventory[INVEN_BOW].to_h == 1 && inventory[INVEN_BOW].to_d == 1; }, false },
		{ 32, 100, "", none, 0, yes, false },
		{ 33, 500, "", none, -500, [] { return p_ptr->word_recall == 1 && said("回りの大気が張りつめてきた..."); }, false },
		{ 34, 1000, "\x1b", none, 0, [] { return p_ptr->word_recall == 0; }, false },
		{ 35, 0, "3\r", none, -30,
		  [] { return !floor_object() && inventory[0].tval == TV_FIRESTONE && inventory[0].number == 3 && said("火焔石を購入した！"); }, false },
		{ 36, 300, "", none, 0, [] { return said("あなたは竜騎士の民ではありませんね。"); }, false },
		{ 37, 100, "", [] { p_ptr->mimic_form = 3; p_ptr->tim_mimic = 10; }, -100,
		  [] { return !p_ptr->mimic_form && !p_ptr->tim_mimic; }, false },
		{ 38, 100, "", [] { bounties[23][0] = (s16b)corpse_race(20); bounties[23][1] = 123; }, 0, [] { return seen("($123)"); }, false },
		{ 39, 100, "a", [] { int r = corpse_race(20); bounties[1][0] = (s16b)r; bounties[1][1] = 500; corpse(0, r, 3); },
		  520, [] { return total_bounties == 1 && !inventory[0].k_idx && said("$520で売れた。"); }, false },
		{ 40, 100, "", [] { bounties[0][0] = (s16b)corpse_race(20); bounties[0][1] = 4; }, 0,
		  [] { return said("報酬を受け取るには4体の死体が必要です。"); }, false },
		{ 41, 100, "a", [] { int r = corpse_race(20); bounties[0][0] = (s16b)r; bounties[0][1] = 2; corpse(0, r, 1); }, 0,
		  [] { return bounties[0][1] == 1 && said("よくやった。あと1体だ。") && !inventory[0].k_idx; }, false },
		{ 42, 1000, "", [] { fates[7].fate = FATE_FIND_O; }, -1000,
		  [] { return fates[7].know && said("自分の運命が少しわかった。"); }, false },
		{ 43, 100, "", none, 0, yes, false },
		{ 44, 100, "", none, 0, yes, false },
		{ 45, 100, "", none, 0, yes, false },
		{ 46, 100, "", none, 0, yes, false },
		{ 47, 100, "", [] { office(116); }, 0, office_gave, true },
		{ 48, 100, "", [] { office(117); }, 0, office_gave, true },
		{ 49, 100, "", [] { office(118); }, 0, office_gave, true },
		{ 50, 400, "", [] { p_ptr->chp = 10; p_ptr->black_breath = TRUE; }, -400,
		  [] { return p_ptr->chp == 100 && !p_ptr->black_breath && said("黒い息が打ち破られた！"); }, false },
		{ 51, 100, "", none, 0, [] { return said("この店はあなたからの注文を受けません。"); }, false },
		{ 52, 0, "500\r", none, 500, [] { return p_ptr->loan == 500 && p_ptr->loan_time == 500; }, false },
		{ 53, 0, "300\r", [] { p_ptr->loan = 1000; p_ptr->loan_time = 100; }, -300,
		  [] { return p_ptr->loan == 700 && p_ptr->loan_time == 350; }, false },
	};
	// clang-format on
	ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), (size_t)BLDG_MAX_CODE);
	for (const action_case &c : cases) {
		SCOPED_TRACE(testing::Message() << "action code " << c.code);
		// Each action starts from a new character on the same level.
		std::fill(inv.begin(), inv.end(), object_type{});
		// The pack is emptied directly in its array, so the counts have to be cleared by hand to
		// agree with it.
		inven_cnt = equip_cnt = 0;
		reset_world();
		stores_afresh();
		// Selected again after stores_afresh(), the same order as in the fixture's SetUp, since
		// the stores have just been set up anew.
		ASSERT_TRUE(store_select(1, STORE_GENERAL));
		wipe_o_list();
		// A new level also removes the office square that a previous row may have placed at (5,
		// 5).
		open_level_make(22, 66, 10, 30);
		// Without this, a message left by an earlier row could satisfy said() in a later one.
		reset_messages();
		std::memset(fates, 0, sizeof(fates));
		std::memset(bounties, 0, sizeof(bounties));
		// The row for code 39 expects this to be exactly 1 after its sale.
		total_bounties = 0;
		leave_store = FALSE;
		// Enough for the dearest posted price in the table, 1000, and for the wagers of 100.
		p_ptr->au = 10000;
		p_ptr->town_num = 1;
		p_ptr->stat_ind[A_CHR] = 15;
		calc_bonuses();
		action(c.code, c.price);
		// Runs last before the play because rows 12, 14, 15 and 16 choose the random seed here;
		// anything that drew a number between this and run() would spoil the chosen dice.
		c.setup();
		// A failed ASSERT inside a setup lambda returns from that lambda alone, so the test has to
		// stop itself here.
		if (HasFatalFailure()) return;
		// Read after the setup, so that the difference below is what the action itself did to the
		// purse.
		s32b before = p_ptr->au;
		EXPECT_EQ(run(c.keys), c.recreate);
		EXPECT_EQ(p_ptr->au - before, c.gold);
		EXPECT_TRUE(c.done());
	}
}

// An action that finds nothing to do charges nothing and says why.
TEST_F(BldgActions, AnActionWithNothingToDoChargesNothingAndSaysWhy)
{
	struct {
		int code;
		cptr keys;
		void (*setup)(void);
		// Empty where no particular message is expected, as when the choice of an item is escaped.
		cptr told;
	} cases[] = {
		{ 28, "", [] {}, "手当ての必要はありません。" },
		{ 50, "", [] {}, "手当ての必要はありません。" },
		{ 26, "", [] { put(0, kind(TV_SWORD, 1)); }, "鑑定の必要な品物は持っていません。" },
		{ 1, "\x1b", [] { put(0, kind(TV_SWORD, 1)); }, "" },
		{ 1, "", [] { put(0, kind(TV_SWORD, 1))->ident |= IDENT_MENTAL; }, "鑑定できるアイテムがない。" },
		{ 29, "", [] {}, "回復の必要な能力はありません。" },
		{ 33, "", [] { p_ptr->word_recall = 15; }, "帰還の魔法はもうかかっています。" },
		{ 34, "", [] { p_ptr->word_recall = 15; }, "帰還の魔法はもうかかっています。" },
		{ 34, "", [] {}, "まだどの迷宮にも降りたことがありません。" },
		{ 37, "", [] {}, "あなたは変身していません。" },
		{ 51, "", [] {}, "この店はあなたからの注文を受けません。" },
		{ 53, "", [] { p_ptr->loan = p_ptr->loan_time = 0; }, "借金はありません。" },
	};
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << "action code " << c.code << " " << c.told);
		std::fill(inv.begin(), inv.end(), object_type{});
		inven_cnt = equip_cnt = 0;
		reset_messages();
		// With full hit points the healers of codes 28 and 50 have nothing to mend.
		p_ptr->chp = p_ptr->mhp = 100;
		p_ptr->word_recall = 0;
		p_ptr->mimic_form = 0;
		// No depth reached in any dungeon, which is what the plain row for code 34 needs to be
		// turned away.
		for (int d = 0; d < max_d_idx; d++) max_dlv[d] = 0;
		for (int i = 0; i < 6; i++) p_ptr->stat_cur[i] = p_ptr->stat_max[i];
		c.setup();
		// Taken after the setup because two rows start with a recall of 15 already running. It
		// must stay 15 there and 0 elsewhere, so a refused action neither starts nor cancels one.
		s32b recall = p_ptr->word_recall;
		action(c.code, 300);
		s32b gold = p_ptr->au;
		run(c.keys);
		EXPECT_EQ(p_ptr->au, gold);
		EXPECT_EQ(p_ptr->word_recall, recall);
		if (c.told[0]) {
			EXPECT_TRUE(said(c.told));
		}
	}
}

// Restriction 2 is passed for each code in turn, and no keys are given, because the refusal has to
// come before any prompt.
TEST_F(BldgActions, AnActionClosedToTheBuyerIsRefusedForEveryCode)
{
	// Restriction 2 is for liked buyers only; the player is neither liked
	// nor hated.
	for (int code = 1; code <= BLDG_MAX_CODE; code++) {
		SCOPED_TRACE(code);
		reset_messages();
		action(code, 100, 2);
		s32b gold = p_ptr->au;
		EXPECT_FALSE(run());
		// Comparing the whole list also proves that the refusal is the sole message, which said()
		// would not.
		EXPECT_EQ(messages(), std::vector<std::string>{ "それを選択する権利はありません！" });
		EXPECT_EQ(p_ptr->au, gold);
	}
}

// Code 33 at no price serves as the probe: word_recall turns to 1 if the action was allowed and
// stays 0 if not. So restriction 1 with a hated buyer must leave 0 and give the refusal.
TEST_F(BldgActions, RestrictionsAnswerTheOwnersAttitude)
{
	struct {
		int restriction, state;
		bool open;
	} cases[] = {
		{ 1, STORE_HATED, false },
		{ 1, STORE_NORMAL, true },
		{ 1, STORE_LIKED, true },
		{ 2, STORE_HATED, false },
		{ 2, STORE_NORMAL, false },
		{ 2, STORE_LIKED, true },
		// A restriction the game does not know is held as strictly as 2,
		// as the list shows it.
		{ 7, STORE_NORMAL, false },
		{ 7, STORE_LIKED, true },
		{ 0, STORE_HATED, true },
	};
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.restriction << " " << c.state);
		reset_messages();
		attitude(c.state);
		action(33, 0, c.restriction);
		// Cleared for each case, since a recall left from the one before would pass for success
		// and would also make code 33 decline.
		p_ptr->word_recall = 0;
		run();
		EXPECT_EQ(p_ptr->word_recall == 1, c.open);
		EXPECT_EQ(said("それを選択する権利はありません！"), !c.open);
	}
}

TEST_F(BldgActions, TheOwnersAttitudePicksThePrice)
{
	prices(300, 200, 100);
	// Set directly, as action() takes a single price and this test needs the three from prices()
	// to stay apart.
	ba_info[0].action = 33;
	struct {
		int state;
		s32b paid;
	} cases[] = { { STORE_HATED, 300 }, { STORE_NORMAL, 200 }, { STORE_LIKED, 100 } };
	for (auto &c : cases) {
		attitude(c.state);
		// A recall already running makes code 33 charge nothing, which would hide the price.
		p_ptr->word_recall = 0;
		s32b gold = p_ptr->au;
		run();
		EXPECT_EQ(gold - p_ptr->au, c.paid) << c.state;
	}
}

TEST_F(BldgActions, AnOverdueLoanLeavesOnlyTradingBountiesAndRepaying)
{
	// The codes still served while a loan is overdue; 53 is the repayment itself.
	const std::vector<int> open = { 38, 39, 40, 41, 43, 45, 46, 53 };
	for (int code = 1; code <= BLDG_MAX_CODE; code++) {
		SCOPED_TRACE(code);
		reset_messages();
		// A debt with no time left counts as overdue. Both are set on each pass because an action
		// that is let through may alter them.
		p_ptr->loan = 100;
		p_ptr->loan_time = 0;
		// A price of 0 keeps the purse from being the reason for a refusal.
		action(code, 0);
		run();
		bool refused = said("借金を返すまでそれはできません。");
		// A code not found in the list gives end(), and is then expected to be refused.
		EXPECT_EQ(refused, std::find(open.begin(), open.end(), code) == open.end());
	}
	// Not yet overdue: everything is open.
	reset_messages();
	p_ptr->loan_time = 50;
	action(33, 0);
	run();
	EXPECT_FALSE(said("借金を返すまでそれはできません。"));
	// Codes 33 and 34 were both refused in the loop, so the recall was still off when this run
	// began.
	EXPECT_EQ(p_ptr->word_recall, 1);
}

TEST_F(BldgActions, AnActionDearerThanThePurseIsRefused)
{
	action(33, 500);
	// One gold short of the price, the closest case that must be refused.
	p_ptr->au = 499;
	run();
	EXPECT_EQ(messages(), std::vector<std::string>{ "お金が足りません！" });
	EXPECT_EQ(p_ptr->au, 499);
	EXPECT_EQ(p_ptr->word_recall, 0);
}

TEST_F(BldgActions, UnpaidActionsCostNothingEvenAtAPrice)
{
	// A recharge that is cancelled, a fate reading with no fate to find
	// (paid all the same), a monster research left without a recall.
	put(0, kind(TV_WAND, 1))->pval = 0;
	// The wand gives the recharge something to work on, so the prompt opens and the Escape is what
	// ends it.
	action(25, 200);
	s32b gold = p_ptr->au;
	run("\x1b");
	EXPECT_EQ(p_ptr->au, gold);

	action(42, 1000);
	run();
	EXPECT_EQ(p_ptr->au, gold - 1000);
	EXPECT_TRUE(said("ええと、運命はないようですね。でもお金は返しませんよ！"));

	// Read again because the fate reading has just taken 1000.
	gold = p_ptr->au;
	action(20, 500);
	// Escaping leaves the 500 unpaid, whereas the table's row for code 20 answers "pr" and is
	// charged.
	run("\x1b");
	EXPECT_EQ(p_ptr->au, gold);
}

} // namespace
