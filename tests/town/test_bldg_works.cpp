// The workshops' limits, comparing weapons without disturbing what is
// wielded or waits in the overflow slot, firestones, the dragon riders,
// the bounty tables and their corpses, and loans.
#include "bldg_fixture.h"

#include <vector>

#include "core/defines.h"
#include "core/z-form.h"
#include "game/cmd1.h"
#include "game/dungeon-world.h"
#include "map/cave.h"
#include "player/tables.h"
#include "player/xtra1.h"

namespace {

class BldgWorks : public BldgTest {
  protected:
	void SetUp() override
	{
		BldgTest::SetUp();
		calc_bonuses();
	}
	static object_type *weapon(int slot, int to_h, int to_d)
	{
		object_type *o = put(slot, kind(TV_SWORD, 1));
		o->to_h = (s16b)to_h;
		o->to_d = (s16b)to_d;
		return o;
	}
	// What a blow with the object in hand adds to hit and to damage, and the
	// blows, as the attack works them out; the hand is given back after.
	struct in_hand {
		int to_h, to_d, blows;
	};
	static in_hand wielding(const object_type &o)
	{
		object_type kept = inventory[INVEN_WIELD];
		inventory[INVEN_WIELD] = o;
		calc_bonuses();
		in_hand h = { melee_known_to_h(&inventory[INVEN_WIELD]), melee_known_to_d(&inventory[INVEN_WIELD]), p_ptr->num_blow };
		inventory[INVEN_WIELD] = kept;
		calc_bonuses();
		return h;
	}
};

TEST_F(BldgWorks, TheWorkshopImprovesUpToAFifthOfTheLevel)
{
	struct {
		int to_h, to_d;
		int new_h, new_d;
		bool improved;
		cptr told; // why nothing was improved: the level's limit or the wear
	} cases[] = {
		{ 4, 2, 4, 3, true, "スペースバーで継続" }, // level 24: at most +4
		{ 0, 0, 1, 1, true, "スペースバーで継続" },
		{ 3, 4, 4, 4, true, "スペースバーで継続" }, // only to-hit had room: still an improvement
		{ 4, 4, 4, 4, false, "今のあなたの技量(+4 まで)では、これ以上良くできる物はありません。" },
		{ 9, 1, 9, 2, true, "スペースバーで継続" },
		{ -3, 0, -3, 0, false, "良くできる物はありませんでした。" },
		{ 0, -3, 0, -3, false, "良くできる物はありませんでした。" },
		{ -2, -2, -1, -1, true, "スペースバーで継続" },
	};
	p_ptr->lev = 24;
	for (auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.to_h << "," << c.to_d);
		reset_messages();
		object_type *o = weapon(INVEN_WIELD, c.to_h, c.to_d);
		EXPECT_EQ(fix_item(INVEN_WIELD, INVEN_WIELD, 0, FALSE, 23, FALSE), c.improved);
		EXPECT_EQ(o->to_h, c.new_h);
		EXPECT_EQ(o->to_d, c.new_d);
		EXPECT_TRUE(said(c.told));
		EXPECT_FALSE(said("適切なアイテムを持っていない。"));
	}
	// Nothing in hand at all.
	inventory[INVEN_WIELD] = object_type{};
	reset_messages();
	EXPECT_FALSE(fix_item(INVEN_WIELD, INVEN_WIELD, 0, FALSE, 23, FALSE));
	EXPECT_TRUE(said("適切なアイテムを持っていない。"));
	// A new character's limit is +0: the level is the reason.
	p_ptr->lev = 1;
	weapon(INVEN_WIELD, 0, 0);
	reset_messages();
	EXPECT_FALSE(fix_item(INVEN_WIELD, INVEN_WIELD, 0, FALSE, 23, FALSE));
	EXPECT_TRUE(said("今のあなたの技量(+0 まで)では"));
}

TEST_F(BldgWorks, ArmourAtMinusThreeIsPastMending)
{
	p_ptr->lev = 24;
	object_type *o = put(INVEN_BODY, kind(TV_SOFT_ARMOR, 1));
	o->to_a = -3;
	EXPECT_FALSE(fix_item(INVEN_BODY, INVEN_FEET, 0, TRUE, 24, FALSE));
	EXPECT_EQ(o->to_a, -3);
	o->to_a = -2;
	EXPECT_TRUE(fix_item(INVEN_BODY, INVEN_FEET, 0, TRUE, 24, FALSE));
	EXPECT_EQ(o->to_a, -1);
	o->to_a = 4;
	EXPECT_FALSE(fix_item(INVEN_BODY, INVEN_FEET, 0, TRUE, 24, FALSE));
}

TEST_F(BldgWorks, ArtifactsAreNotTouched)
{
	p_ptr->lev = 50;
	object_type *o = weapon(INVEN_WIELD, 0, 0);
	o->name1 = 1;
	EXPECT_FALSE(fix_item(INVEN_WIELD, INVEN_WIELD, 0, FALSE, 23, FALSE));
	EXPECT_EQ(o->to_h, 0);
}

TEST_F(BldgWorks, AFreeUseIsTakenOnceADayAPaidOneEveryTime)
{
	p_ptr->lev = 50;
	object_type *o = weapon(INVEN_WIELD, 0, 0);
	action(23, 0);
	run();
	run();
	EXPECT_EQ(o->to_h, 1);
	EXPECT_TRUE(said("今日の無料の手入れはもう済んでいます。"));

	action(23, 100);
	s32b gold = p_ptr->au;
	run();
	run();
	EXPECT_EQ(o->to_h, 3);
	EXPECT_EQ(p_ptr->au, gold - 200);
}

TEST_F(BldgWorks, ArrowsAreImprovedOnlyWhereTheyAreCarried)
{
	p_ptr->lev = 10;
	object_type *arrows = put(0, kind(TV_ARROW, 1), 30);
	object_type *sword = weapon(1, 0, 0);
	object_type *wielded = put(INVEN_WIELD, kind(TV_ARROW, 1), 5);
	object_type *quiver = put(INVEN_AMMO, kind(TV_ARROW, 1), 5);
	EXPECT_TRUE(fix_item(0, INVEN_WIELD, TV_ARROW, FALSE, 30, FALSE));
	EXPECT_EQ(arrows->to_h, 1);
	EXPECT_EQ(wielded->to_h, 1);
	EXPECT_EQ(sword->to_h, 0);
	EXPECT_EQ(quiver->to_h, 0);
}

TEST_F(BldgWorks, ComparingWeaponsLeavesTheWieldedOneAndTheBonusesAsTheyWere)
{
	object_type *wielded = weapon(INVEN_WIELD, 3, 5);
	put(0, kind(TV_HAFTED, 1));
	calc_bonuses();
	player_type before = *p_ptr;
	object_type kept = *wielded;
	// A pack weapon against the wielded one: "/" turns the prompt to the
	// equipment, whose first slot is the weapon.
	feed("a/a");
	EXPECT_TRUE(compare_weapons());
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_EQ(std::memcmp(wielded, &kept, sizeof(kept)), 0);
	EXPECT_EQ(p_ptr->to_h, before.to_h);
	EXPECT_EQ(p_ptr->to_d, before.to_d);
	EXPECT_EQ(p_ptr->dis_to_h, before.dis_to_h);
	EXPECT_EQ(p_ptr->num_blow, before.num_blow);
	// The second column shows the wielded weapon; each shows the bonuses
	// a blow adds, the player's with the weapon's.
	in_hand first = wielding(inventory[0]), second = wielding(kept);
	EXPECT_EQ(second.to_h, p_ptr->dis_to_h + 3);
	EXPECT_EQ(row(7).substr(40), format("命中: %d  ダメージ: %d", second.to_h, second.to_d));
	EXPECT_EQ(rtrim_cells(row(7).substr(2, 38)), format("命中: %d  ダメージ: %d", first.to_h, first.to_d));
	int lo = std::max(kept.dd + second.to_d, 0), hi = std::max(kept.dd * kept.ds + second.to_d, 0);
	EXPECT_EQ(row(12).substr(41), format("攻撃一回につき %d-%d", lo, hi));
	EXPECT_EQ(row(13).substr(41), format("１ターンにつき %d-%d", second.blows * lo, second.blows * hi));
	// Cancelling the question changes nothing either.
	EXPECT_FALSE(compare_weapons());
	EXPECT_EQ(std::memcmp(wielded, &kept, sizeof(kept)), 0);
}

TEST_F(BldgWorks, ComparingNeverTouchesWhatWaitsInTheOverflowSlot)
{
	weapon(INVEN_WIELD, 1, 1);
	put(0, kind(TV_HAFTED, 1));
	object_type *overflow = put(INVEN_PACK, kind(TV_POLEARM, 1));
	object_type kept = *overflow;
	feed("a/a");
	EXPECT_TRUE(compare_weapons());
	EXPECT_EQ(std::memcmp(overflow, &kept, sizeof(kept)), 0);
	// A refusal leaves it too.
	feed("aa");
	EXPECT_FALSE(compare_weapons());
	EXPECT_EQ(std::memcmp(overflow, &kept, sizeof(kept)), 0);
}

// Only weapons are offered, a weapon is not compared with itself, and
// neither costs anything.
TEST_F(BldgWorks, TheComparisonOffersOnlyWeaponsAndRefusesAWeaponWithItself)
{
	put(0, kind(TV_POTION, 1));
	action(21, 200);
	s32b gold = p_ptr->au;
	run();
	EXPECT_TRUE(said("比べる武器を持っていません。"));
	EXPECT_EQ(p_ptr->au, gold);
	weapon(1, 0, 0);
	reset_messages();
	// 'a' is the potion, which the prompt does not take.
	run("abb");
	EXPECT_TRUE(said("同じ武器どうしを比べることはできません。"));
	EXPECT_EQ(p_ptr->au, gold);
	weapon(2, 0, 0);
	run("bc");
	EXPECT_EQ(p_ptr->au, gold - 200);
}

TEST_F(BldgWorks, SlaysAreShownAtTheirMultipliers)
{
	object_type *o = weapon(0, 0, 2);
	o->art_flags1 = TR1_SLAY_EVIL | TR1_BRAND_FIRE;
	weapon(1, 0, 0);
	feed("ab");
	ASSERT_TRUE(compare_weapons());
	in_hand h = wielding(*o);
	int blows = h.blows;
	EXPECT_EQ(row(14).substr(2, 5), "邪悪:");
	EXPECT_NE(row(14).find(format("１ターン: %d-%d ダメージ", blows * std::max(2 * o->dd + h.to_d, 0),
	              blows * std::max(2 * o->dd * o->ds + h.to_d, 0))),
	    std::string::npos)
	    << row(14);
	EXPECT_EQ(row(15).substr(2, 7), "炎属性:");
	EXPECT_EQ(attr(2, 15) & ~TERM_ATTR_KANJI1, TERM_RED);
}

// Firestones cost ten gold each and go into the pack, or, when it is full,
// to the player's feet with a word of where they went.
TEST_F(BldgWorks, FirestonesComeAtTenGoldEachIntoThePack)
{
	action(35, 0);
	s32b gold = p_ptr->au;
	run("150\r");
	EXPECT_EQ(inventory[0].tval, TV_FIRESTONE);
	EXPECT_EQ(inventory[0].number, 99);
	EXPECT_EQ(p_ptr->au, gold - 990);
	EXPECT_TRUE(said("火焔石を購入した！($990)"));
	EXPECT_TRUE(said("(a)を持っている。"));
	EXPECT_FALSE(cave[py][px].o_idx);

	p_ptr->au = 50;
	reset_messages();
	run("6\r");
	EXPECT_TRUE(said("お金が足りない！"));
	EXPECT_EQ(p_ptr->au, 50);

	// A full pack: at the feet.
	std::fill(inv.begin(), inv.end(), object_type{});
	inven_cnt = 0;
	for (int i = 0; i < INVEN_PACK; i++) put(i, kind(TV_SWORD, 1));
	reset_messages();
	run("3\r");
	s16b o = cave[py][px].o_idx;
	ASSERT_TRUE(o);
	EXPECT_EQ(o_list[o].number, 3);
	EXPECT_EQ(p_ptr->au, 20);
	EXPECT_TRUE(said("は足元に置かれた。"));
}

TEST_F(BldgWorks, DragonRidersRestoreTheirOwnAtAPriceInBlood)
{
	u32b kept = race_info[0].flags1;
	race_info[0].flags1 |= PR1_TP;
	p_ptr->stat_max[A_DEX] = 18;
	p_ptr->stat_cur[A_DEX] = 12;
	p_ptr->mhp = p_ptr->chp = 1500;
	action(36, 300);
	s32b gold = p_ptr->au;
	run();
	EXPECT_EQ(p_ptr->stat_cur[A_DEX], 18);
	EXPECT_EQ(p_ptr->chp, 500);
	EXPECT_EQ(p_ptr->au, gold - 300);
	// Nothing to restore: no charge, and still the loss of blood.
	run();
	EXPECT_EQ(p_ptr->chp, 1);
	EXPECT_EQ(p_ptr->au, gold - 300);
	race_info[0].flags1 = kept;
}

TEST_F(BldgWorks, NewBountiesAreRacesThatLeaveCorpsesAtRisingLevels)
{
	p_ptr->lev = 20;
	select_bounties();
	for (int i = 0; i < MAX_BOUNTIES; i++) {
		SCOPED_TRACE(i);
		int r = bounties[i][0];
		ASSERT_GT(r, 0);
		ASSERT_LT(r, max_r_idx);
		const monster_race *r_ptr = &r_info[r];
		EXPECT_FALSE(r_ptr->flags1 & RF1_UNIQUE);
		EXPECT_TRUE(r_ptr->flags9 & (RF9_DROP_CORPSE | RF9_DROP_SKELETON));
		EXPECT_FALSE(r_ptr->flags7 & (RF7_FRIENDLY | RF7_PET));
		EXPECT_GE(bounties[i][1], 1);
	}
}

TEST_F(BldgWorks, RewardsPastTheirFieldPayTheMostItHolds)
{
	// Every race worth 40000 experience: the rewards would wrap below zero
	// in their 16-bit field.
	std::vector<monster_race> kept(r_info, r_info + max_r_idx);
	for (int r = 1; r < max_r_idx; r++) r_info[r].mexp = 40000;
	select_bounties();
	std::copy(kept.begin(), kept.end(), r_info);
	for (int i = 1; i < MAX_BOUNTIES; i++) EXPECT_EQ(bounties[i][1], 32767) << i;
}

TEST_F(BldgWorks, TheQuestMonsterAlwaysWantsACorpse)
{
	// Water races halve the count: a small draw would want none at all.
	std::vector<monster_race> kept(r_info, r_info + max_r_idx);
	for (int r = 1; r < max_r_idx; r++) {
		r_info[r].flags7 |= RF7_AQUATIC;
		r_info[r].flags1 &= ~(RF1_FRIEND | RF1_FRIENDS);
		r_info[r].flags4 &= ~RF4_MULTIPLY;
	}
	int least = 1000;
	for (u32b seed = 1; seed <= 60; seed++) {
		Rand_state_init(seed);
		select_quest_monster();
		least = std::min<int>(least, bounties[0][1]);
	}
	std::copy(kept.begin(), kept.end(), r_info);
	EXPECT_EQ(least, 1);
}

TEST_F(BldgWorks, TheBountyListRunsOnTwoPages)
{
	for (int i = 1; i < MAX_BOUNTIES; i++) {
		bounties[i][0] = (s16b)corpse_race(i);
		bounties[i][1] = (s16b)(1000 + i);
	}
	action(38, 0);
	run();
	EXPECT_TRUE(said("スペースで継続"));
	EXPECT_EQ(row(4).substr(2), "現在かけられている賞金:");
	EXPECT_NE(row(16).find("($1023)"), std::string::npos) << row(16);
	EXPECT_EQ(row(17), "");
}

// A bounty is paid once: the corpse sells, and the bounty leaves the list.
TEST_F(BldgWorks, ABountyCorpseSellsAndTheBountyLeavesTheList)
{
	int r = corpse_race(20);
	ASSERT_EQ(r_info[r].level, 20);
	bounties[5][0] = (s16b)r;
	bounties[5][1] = 500;
	corpse(0, r, 1, 2);
	action(39, 0);
	s32b gold = p_ptr->au;
	run("a");
	EXPECT_EQ(p_ptr->au, gold + 500);
	EXPECT_EQ(inventory[0].number, 1);
	EXPECT_EQ(bounties[5][0], 0);
	// The other corpse of the race has no bounty left to claim.
	reset_messages();
	run();
	EXPECT_TRUE(said("売る死体がない。"));
	EXPECT_EQ(p_ptr->au, gold + 500);
	action(38, 0);
	run();
	EXPECT_FALSE(seen(bldg_race_name(r)));
}

// The list names a race once, and the office's monster is told in whole
// sentences.
TEST_F(BldgWorks, TheBountyListNamesARaceOnceAndTheWantedMonsterInWholeSentences)
{
	for (int lev : { 1, 10, 30 }) {
		p_ptr->lev = lev;
		select_bounties();
		for (int i = 1; i < MAX_BOUNTIES; i++)
			for (int j = 1; j < i; j++) EXPECT_NE(bounties[i][0], bounties[j][0]) << lev << ": " << i << " " << j;
	}
	action(40, 0);
	reset_messages();
	run();
	auto m = messages();
	ASSERT_EQ(m.size(), 2u);
	EXPECT_EQ(m[0], std::string("クエスト・モンスター: ") + bldg_race_name(bounties[0][0]) + "。");
	EXPECT_EQ(m[1], format("報酬を受け取るには%d体の死体が必要です。", (int)bounties[0][1]));
}

TEST_F(BldgWorks, HandingInTheLastCorpsesTeachesTheRaceAndDrawsANewOne)
{
	int r = corpse_race(20);
	monster_race kept = r_info[r];
	r_info[r].r_wake = 0;
	r_info[r].r_flags1 = 0;
	bounties[0][0] = (s16b)r;
	bounties[0][1] = 2;
	corpse(0, r, 1, 3);
	action(41, 0);
	run("a");
	// The corpses counted are the corpses taken.
	EXPECT_EQ(inventory[0].number, 1);
	EXPECT_TRUE(said("クエストを達成した！"));
	EXPECT_EQ(r_info[r].r_wake, 255);
	EXPECT_EQ(r_info[r].r_flags1, r_info[r].flags1);
	EXPECT_EQ(r_info[r].r_cast_spell, 255);
	EXPECT_GE(bounties[0][1], 1);
	EXPECT_GT(bounties[0][0], 0);
	r_info[r] = kept;
}

TEST_F(BldgWorks, ALoanIsAtMostAHundredThousandAndOnlyOneAtATime)
{
	p_ptr->au = 200000;
	action(52, 0);
	run("150000\r");
	EXPECT_EQ(p_ptr->loan, 100000);
	EXPECT_EQ(p_ptr->loan_time, 100000);
	EXPECT_EQ(p_ptr->au, 300000);
	reset_messages();
	run();
	EXPECT_TRUE(said("すでに借金をしています！"));
	EXPECT_EQ(p_ptr->loan, 100000);
}

// What the player reads before and after a loan: how much may be lent, the
// due time in turns and the interest after it; the amount is asked, and an
// amount of 0 lends nothing.
TEST_F(BldgWorks, ALoanSaysWhatItLendsTheInterestAndWhenItIsDue)
{
	p_ptr->au = 300;
	action(52, 0);
	run("0\r");
	EXPECT_EQ(p_ptr->loan, 0);
	EXPECT_EQ(p_ptr->au, 300);
	EXPECT_TRUE(said("借りるのをやめた。"));
	reset_messages();
	run("200\r");
	EXPECT_TRUE(said("持ち物と所持金を担保に $300 まで貸せます。"));
	EXPECT_TRUE(said("返済期限は借りた額と同じターン数です。"));
	EXPECT_TRUE(said("期限を過ぎると、借金は500ターンごとに1/12ずつ増えます。"));
	EXPECT_TRUE(said("$200 受け取った。返済期限はあと200ターンです。"));
	EXPECT_EQ(p_ptr->loan, 200);
	EXPECT_EQ(p_ptr->loan_time, 200);
	EXPECT_EQ(p_ptr->au, 500);
	reset_messages();
	run();
	EXPECT_TRUE(said("すでに借金をしています！(借金 $200、返済期限まであと200ターン)"));
	EXPECT_EQ(p_ptr->au, 500);
	p_ptr->loan = p_ptr->loan_time = 0;
}

// The world warns of a loan coming due, says when it has, and names what it
// takes for the debt.
TEST_F(BldgWorks, TheWorldWarnsBeforeALoanFallsDueAndSaysWhatItTakes)
{
	p_ptr->loan = 700;
	p_ptr->loan_time = 1001;
	turn = 10010;
	reset_messages();
	process_world();
	EXPECT_EQ(p_ptr->loan_time, 1000);
	EXPECT_TRUE(said("借金 $700 の返済期限まであと1000ターンです。"));
	p_ptr->loan_time = 1;
	turn = 10020;
	process_world();
	EXPECT_EQ(p_ptr->loan_time, 0);
	EXPECT_TRUE(said("借金の返済期限が過ぎた！"));
	// Overdue on the overland map: something carried is marked down.
	put(0, kind(TV_SWORD, 1));
	p_ptr->wild_mode = TRUE;
	turn = 15000;
	reset_messages();
	process_world();
	p_ptr->wild_mode = FALSE;
	EXPECT_EQ(p_ptr->loan, 700 + 700 / 12);
	EXPECT_EQ(inventory[0].discount, 70);
	EXPECT_TRUE(said("の値打ちが差し押さえられた。"));
	p_ptr->loan = p_ptr->loan_time = 0;
}

TEST_F(BldgWorks, TheLoanIsSecuredByWhatTheCharacterOwns)
{
	p_ptr->au = 300;
	put(0, kind(TV_SWORD, 1));
	s32b limit = 300 + object_value_real(&inventory[0]);
	action(52, 0);
	run("99999\r");
	EXPECT_EQ(p_ptr->loan, limit);
}

TEST_F(BldgWorks, RepayingIsBoundByThePurseAndTheDebt)
{
	p_ptr->loan = 1000;
	p_ptr->loan_time = 100;
	p_ptr->au = 250;
	action(53, 0);
	run("300\r");
	EXPECT_EQ(p_ptr->loan, 750);
	EXPECT_EQ(p_ptr->au, 0);
	EXPECT_EQ(p_ptr->loan_time, 375);

	p_ptr->au = 5000;
	run("5000\r");
	EXPECT_EQ(p_ptr->loan, 0);
	EXPECT_EQ(p_ptr->loan_time, 0);
	EXPECT_EQ(p_ptr->au, 4250);
}

TEST_F(BldgWorks, TheWorldClearsTheDailyFlagsAndSometimesDrawsBounties)
{
	// Every 10000 turns the day's flags go; one time in five the bounties
	// are drawn anew.
	int drawn = 0;
	const int tries = 200;
	for (int i = 0; i < tries; i++) {
		p_ptr->service_used[7] = p_ptr->service_used[23] = 1;
		bounties[3][0] = -1;
		turn = 10000 * (i + 1);
		process_world();
		EXPECT_EQ(p_ptr->service_used[7], 0);
		EXPECT_EQ(p_ptr->service_used[23], 0);
		drawn += bounties[3][0] != -1;
		if (HasFailure()) return;
	}
	EXPECT_GT(drawn, tries / 10);
	EXPECT_LT(drawn, tries * 3 / 10);

	p_ptr->service_used[7] = 1;
	turn = 10010;
	process_world();
	EXPECT_EQ(p_ptr->service_used[7], 1);
}

} // namespace
