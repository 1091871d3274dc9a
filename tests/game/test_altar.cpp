// Altars and fountains: bashing them by roll, with the body check; offering
// at an altar to take a god, please one, or change gods, with the wand
// charges that go with one wand of a stack and grace that never wraps.
#include "../player/gods_fixture.h"
#include "items_fixture.h"

#include "game/cmd2.h"
#include "player/xtra2.h"

namespace {

constexpr int ALTAR = FEAT_ALTAR_HEAD - 1; // the altar of god g is ALTAR + g

struct Altars : public GodsWorld {

	void SetUp() override
	{
		GodsWorld::SetUp();
		for (int f = FEAT_ALTAR_HEAD; f <= FEAT_ALTAR_TAIL; f++) feature(f, FF1_FLOOR | FF1_REMEMBER, '_');
		feature(FEAT_FOUNTAIN, FF1_FLOOR | FF1_REMEMBER, '_');
		reset_item_prompt();
		p_ptr->pgod = 0;
		p_ptr->grace = p_ptr->god_favor = 0;
		p_ptr->body_monster = 0;
		p_ptr->chp = p_ptr->mhp = 30000;
		noscore = 0;
		energy_use = 0;
		fresh();
	}
	void TearDown() override
	{
		p_ptr->body_monster = 0;
		GodsWorld::TearDown();
	}

	// The main generator seeded so that its first Rand_div(m) gives want.
	static void first_draw(int m, int want)
	{
		for (u32b s = 1; s < 100000; s++) {
			Rand_place = 0;
			Rand_state_init(s);
			if (Rand_div(m) == want) {
				Rand_place = 0;
				Rand_state_init(s);
				return;
			}
		}
		FAIL() << "no seed";
	}

	// The bash command at the altar or fountain east of the player.
	bool bash_east(int feat)
	{
		cave[py][px + 1].feat = (byte)feat;
		return do_cmd_bash_altar(py, px + 1);
	}

	// The offering of pack slot a.
	void offer(cptr keys = "a")
	{
		run_keys(do_cmd_sacrifice, keys);
	}
};

TEST_F(Altars, ACharacterWithoutAGodIsStruckOrIgnored)
{
	int blasts = 0, ignored = 0;
	for (int i = 0; i < 400; i++) {
		p_ptr->chp = p_ptr->mhp;
		mark();
		bool more = bash_east(ALTAR + 3);
		std::vector<std::string> got = fresh();
		ASSERT_FALSE(got.empty());
		EXPECT_EQ(got[0], "祭壇に体当たりした！");
		if (more) {
			ignored++;
			EXPECT_EQ(got.size(), 1u);
		} else {
			blasts++;
			EXPECT_GE(got.size(), 2u);
		}
		EXPECT_EQ(cave[py][px + 1].feat, ALTAR + 3);
		EXPECT_EQ(p_ptr->pgod, 0);
	}
	EXPECT_GT(blasts, 5);
	EXPECT_GT(ignored, 300);
	EXPECT_EQ(energy_use, 0); // an altar takes no time
}

TEST_F(Altars, BashingByRoll)
{
	p_ptr->pgod = 2;
	struct Case {
		int draw; // the roll less one
		bool more;
		s32b grace;
		int feat;
	} cases[] = {
		{ 0, true, 5000, ALTAR + 4 },
		{ 48, true, 5000, ALTAR + 4 },
		{ 49, false, 4000, ALTAR + 4 },
		{ 88, false, 4000, ALTAR + 4 },
		{ 89, false, 6000, ALTAR + 2 },
		{ 99, false, 6000, ALTAR + 2 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.draw + 1);
		room(1, 1, 20, 40);
		wipe_m_list();
		p_ptr->grace = 5000;
		p_ptr->chp = p_ptr->mhp;
		fresh();
		first_draw(100, c.draw);
		EXPECT_EQ(bash_east(ALTAR + 4), c.more);
		EXPECT_EQ(p_ptr->grace, c.grace);
		EXPECT_EQ(cave[py][px + 1].feat, c.feat);
		if (c.grace == 4000) {
			EXPECT_TRUE(said("メルコールの声が轟いた: 「汝の身の程を知るがよい、死すべき定めの子よ！」"));
		}
		if (c.grace == 6000) {
			EXPECT_TRUE(said("古い祭壇が砕け散り、その場所に新しい祭壇が現れた。"));
			EXPECT_TRUE(said("ウルモは喜んだ！"));
		}
		// Hostile summons of the great gift's roll would stand in the way.
		hdl_flush_drops = TRUE;
		flush();
		hdl_flush_drops = FALSE;
	}

	// The converted altar is the god's own: the worst insult, on any roll.
	for (int draw : { 0, 60, 95 }) {
		first_draw(100, draw);
		p_ptr->grace = 5000;
		fresh();
		EXPECT_FALSE(do_cmd_bash_altar(py, px + 1));
		EXPECT_EQ(p_ptr->grace, -200000);
		EXPECT_TRUE(said("ウルモの声が轟いた: 「地獄での永遠の生を楽しむがよい、死すべき定めの子よ！」"));
	}
}

TEST_F(Altars, ABodyThatCannotBashIsRefused)
{
	p_ptr->body_monster = R_ORC;
	erace[R_ORC].flags2 = 0;
	p_ptr->pgod = 3;
	p_ptr->grace = 100;
	cave[py][px + 1].feat = FEAT_FOUNTAIN;
	EXPECT_FALSE(do_cmd_bash_fountain(py, px + 1));
	EXPECT_FALSE(bash_east(ALTAR + 3));
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "それはできない。", "体当たりできない。" }));
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->grace, 100);

	erace[R_ORC].flags2 = RF2_BASH_DOOR;
	EXPECT_FALSE(bash_east(ALTAR + 3));
	EXPECT_EQ(p_ptr->grace, -200000);
}

TEST_F(Altars, TheBashCommandReachesTheAltar)
{
	p_ptr->pgod = 1;
	cave[py][px + 1].feat = ALTAR + 1;
	run_keys(do_cmd_bash, "6");
	EXPECT_EQ(p_ptr->grace, -200000);
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Altars, AWeakBashBreaksAFountainOnceInTwoHundred)
{
	p_ptr->stat_ind[A_STR] = 0; // adj_str_blow 3: the least chance
	cave[py][px + 1].feat = FEAT_FOUNTAIN;
	first_draw(200, 1);
	mark();
	energy_use = 0;
	EXPECT_TRUE(do_cmd_bash_fountain(py, px + 1));
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(cave[py][px + 1].feat, FEAT_FOUNTAIN);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "泉に体当たりした！" }));

	first_draw(200, 0);
	mark();
	EXPECT_FALSE(do_cmd_bash_fountain(py, px + 1));
	EXPECT_EQ(cave[py][px + 1].feat, FEAT_DEEP_WATER);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "泉に体当たりした！", "泉が壊れた！" }));
}

TEST_F(Altars, OffAnAltarTheGodIsShown)
{
	put(0, K_SCROLL);
	offer("");
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "神を信仰していない。" }));
	p_ptr->pgod = 5;
	p_ptr->grace = 100;
	offer(" ");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(inventory[0].number, 1);
	EXPECT_EQ(p_ptr->grace, 100);
}

TEST_F(Altars, OfferingsTakeAGodOrPleaseIt)
{
	cave[py][px].feat = ALTAR + 7;
	world.kinds[K_SCROLL].cost = 400;
	put(0, K_SCROLL, 3);
	offer();
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(p_ptr->pgod, 7);
	EXPECT_EQ(p_ptr->grace, 5400);
	EXPECT_EQ(p_ptr->god_favor, -60000);
	EXPECT_EQ(inventory[0].number, 2);

	offer();
	EXPECT_EQ(p_ptr->grace, 5400 + 1200);
	EXPECT_EQ(inventory[0].number, 1);

	// Cancelling the choice costs nothing.
	offer("\033");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(inventory[0].number, 1);
}

TEST_F(Altars, AForeignAltarAngersAndARichOfferingConverts)
{
	struct Case {
		s32b cost;
		int god;
		s32b grace;
	} cases[] = { { 2500, 1, 30000 - 25000 }, { 2501, 4, 2501 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(c.cost);
		p_ptr->pgod = 1;
		p_ptr->grace = 30000;
		p_ptr->god_favor = 0;
		p_ptr->stat_cur[A_WIS] = p_ptr->stat_max[A_WIS] = 15;
		cave[py][px].feat = ALTAR + 4;
		world.kinds[K_SCROLL].cost = c.cost;
		put(0, K_SCROLL);
		fresh();
		offer();
		EXPECT_EQ(p_ptr->pgod, c.god);
		EXPECT_EQ(p_ptr->grace, c.grace);
		EXPECT_EQ(p_ptr->god_favor, c.god == 1 ? 0 : -60000);
		EXPECT_LT(p_ptr->stat_cur[A_WIS], 15);
		EXPECT_TRUE(said("あなたの冒涜にヤヴァンナの怒りの声が轟き渡った！"));
		EXPECT_EQ(said("ヤヴァンナに見放されたような気がする。"), c.god == 4);
		EXPECT_EQ(inventory[0].k_idx, 0);
	}
}

TEST_F(Altars, OneWandOfAStackTakesItsShareOfCharges)
{
	cave[py][px].feat = ALTAR + 1;
	object_type *w = put(0, K_WAND, 3);
	w->pval = 10;
	offer();
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(inventory[0].pval, 7);
}

TEST_F(Altars, WorthlessThingsAreNeverOffered)
{
	cave[py][px].feat = ALTAR + 1;
	world.kinds[K_SCROLL].cost = 0;
	put(0, K_SCROLL);
	offer("");
	EXPECT_TRUE(said("献上するアイテムがありません。"));
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(p_ptr->pgod, 0);
}

TEST_F(Altars, GraceStaysWithinItsRange)
{
	// A priceless offering at one's own altar, and an insult with one.
	cave[py][px].feat = ALTAR + 1;
	p_ptr->pgod = 1;
	p_ptr->grace = 2000000000;
	world.kinds[K_SCROLL].cost = 300000000;
	put(0, K_SCROLL, 2);
	offer();
	EXPECT_EQ(p_ptr->grace, 0x7FFFFFFF);

	p_ptr->pgod = 2;
	p_ptr->grace = -2147480000;
	world.kinds[K_SCROLL].cost = 2500;
	offer();
	EXPECT_EQ(p_ptr->grace, -0x7FFFFFFF);
	EXPECT_EQ(p_ptr->pgod, 2);
}

} // namespace

namespace {

TEST_F(Altars, AWornThingMayBeOfferedToo)
{
	cave[py][px].feat = ALTAR + 6;
	world.kinds[K_DAGGER].cost = 300;
	put(INVEN_WIELD, K_DAGGER);
	offer("a");
	EXPECT_EQ(inventory[INVEN_WIELD].k_idx, 0);
	EXPECT_EQ(equip_cnt, 0);
	EXPECT_EQ(p_ptr->pgod, 6);
	EXPECT_EQ(p_ptr->grace, 5300);
	EXPECT_EQ(energy_use, 100);
}

} // namespace
