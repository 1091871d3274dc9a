// Missiles: where a fired, thrown or hurled object flies, strikes and lands,
// what breaks and what is kept, the shares of a split stack, criticals and
// the refusals.
#include "use_fixture.h"

#include "game/cmd2.h"

namespace {

struct Missiles : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		put(INVEN_BOW, K_BOW); // x2
		p_ptr->tval_ammo = TV_ARROW;
		p_ptr->skill_thb = p_ptr->skill_tht = 300;
		p_ptr->num_fire = 1;
		world.kinds[K_ARROW].aware = true;
		world.kinds[K_ARROW].weight = 2;
	}

	object_type *quiver(int n)
	{
		object_type *q = put(INVEN_AMMO, K_ARROW, n);
		q->ident |= IDENT_KNOWN;
		return q;
	}

	// How many objects of the kind lie anywhere on the level.
	int on_level(int k)
	{
		int n = 0;
		for (int i = 1; i < o_max; i++)
			if (o_list[i].k_idx == k) n += o_list[i].number;
		return n;
	}
};

TEST_F(Missiles, AShotIntoAnAdjacentWallLandsAtTheShootersFeet)
{
	quiver(10);
	cave[10][11].feat = TF_GRANITE;
	run(do_cmd_fire, "6");
	EXPECT_EQ(inventory[INVEN_AMMO].number, 9);
	EXPECT_EQ(on_level(K_ARROW), 1);
	EXPECT_LE(distance(py, px, o_list[1].iy, o_list[1].ix), 1);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Missiles, AHitHurtsAndTheArrowIsKeptOrBrokenNeverDoubled)
{
	int hits = 0;
	for (int i = 0; i < 10; i++) {
		for (int j = 1; j < o_max; j++)
			if (o_list[j].k_idx) delete_object_idx(j);
		for (int j = 1; j < m_max; j++) delete_monster_idx(j);
		m_max = 1;
		place(R_ORC, 10, 14, 500);
		quiver(10);
		run(do_cmd_fire, "6");
		if (m_list[1].hp < 500) hits++;
		EXPECT_EQ(inventory[INVEN_AMMO].number, 9);
		EXPECT_LE(on_level(K_ARROW), 1);
	}
	EXPECT_GE(hits, 7);
}

TEST_F(Missiles, AMissStillStopsAtTheMonster)
{
	p_ptr->skill_thb = -1000; // the chance floor of 5 against a hard hide
	erace[R_ORC].ac = 250;
	place(R_ORC, 10, 14, 500);
	quiver(20);
	// Having reached the monster it may break; one that does not lies by it.
	for (int i = 0; i < 10 && !on_level(K_ARROW); i++) run(do_cmd_fire, "6");
	EXPECT_EQ(m_list[1].hp, 500);
	ASSERT_EQ(on_level(K_ARROW), 1);
	for (int i = 1; i < o_max; i++) {
		if (o_list[i].k_idx != K_ARROW) continue;
		EXPECT_LE(distance(10, 14, o_list[i].iy, o_list[i].ix), 1);
	}
}

TEST_F(Missiles, ExplosiveAmmunitionBurstsWhereItStopsAndIsGone)
{
	object_type *q = quiver(3);
	q->pval2 = GF_FIRE;
	place(R_ORC, 10, 16, 500);
	run(do_cmd_fire, "6");
	EXPECT_EQ(on_level(K_ARROW), 0);
	EXPECT_LT(m_list[1].hp, 500);

	// Flying its whole range over open floor it still bursts and is gone.
	run(do_cmd_fire, "2");
	EXPECT_EQ(on_level(K_ARROW), 0);
	EXPECT_EQ(inventory[INVEN_AMMO].number, 1);
}

TEST_F(Missiles, TheLauncherSubKindSetsTheReach)
{
	// The multiplier, the units of the sub-kind, sets the reach: 10 grids and
	// 5 more for each point of it. An orc 25 grids away is beyond a x2 bow and
	// within the reach of a x5 one.
	place(R_ORC, 10, 35, 500);
	auto shoot = [&](int sval) {
		inventory[INVEN_BOW].sval = (byte)sval;
		quiver(10);
		p_ptr->skill_thb = 300; // a shot works out the bonuses again
		run(do_cmd_fire, "6");
	};
	for (int i = 0; i < 5; i++) shoot(12);
	EXPECT_EQ(m_list[1].hp, 500);
	for (int i = 0; i < 5 && m_list[1].hp == 500; i++) shoot(15);
	EXPECT_LT(m_list[1].hp, 500);
}

TEST_F(Missiles, ShotsPerTurnShareTheTurn)
{
	quiver(10);
	p_ptr->num_fire = 2;
	run(do_cmd_fire, "4");
	EXPECT_EQ(energy_use, 50);
}

TEST_F(Missiles, RefusalsCostNothing)
{
	quiver(10);
	run(do_cmd_fire, "\033");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(inventory[INVEN_AMMO].number, 10);

	inventory[INVEN_BOW] = object_type{};
	run(do_cmd_fire, "");
	EXPECT_STREQ(message_str(0), "射撃用の武器を持っていない。");

	// No ammunition for the launcher: the pack is offered, with nothing in it.
	put(INVEN_BOW, K_BOW);
	inventory[INVEN_AMMO] = object_type{};
	run(do_cmd_fire, "");
	EXPECT_STREQ(message_str(1), "発射されるアイテムを装備していません。");
	EXPECT_STREQ(message_str(0), "発射されるアイテムがありません。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Missiles, AmmunitionInThePackIsAskedForWithoutAWordOfTheEmptyQuiver)
{
	object_type *pack = put(0, K_ARROW, 5);
	pack->ident |= IDENT_KNOWN;
	s16b before = message_num();
	run(do_cmd_fire, "a6");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inventory[0].number, 4);
	for (s16b i = 0; i < message_num() - before; i++)
		EXPECT_STRNE(message_str(i), "発射されるアイテムを装備していません。") << i;
}

TEST_F(Missiles, AThrownPotionShattersOnlyWhenItStrikes)
{
	carry(K_POTION, 27, 2);
	world.kinds[K_POTION].weight = 4;
	// Into open floor: it lands whole.
	run(do_cmd_throw, "a6");
	EXPECT_EQ(on_level(K_POTION), 1);
	EXPECT_EQ(inventory[0].number, 1);

	place(R_ORC, 10, 13, 500);
	mark();
	run(do_cmd_throw, "a6");
	EXPECT_EQ(on_level(K_POTION), 1);
	bool shattered = false;
	for (const auto &m : messages_since())
		if (m.find("砕け散った") != std::string::npos) shattered = true;
	EXPECT_TRUE(shattered);
}

TEST_F(Missiles, AThrownWandTakesItsShareOfTheCharges)
{
	object_type *w = carry(K_USE_WAND, 15, 5);
	w->pval = 10;
	run(do_cmd_throw, "a4");
	EXPECT_EQ(inventory[0].number, 4);
	EXPECT_EQ(inventory[0].pval, 8);
	bool found = false;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx == K_USE_WAND) {
			found = true;
			EXPECT_EQ(o_list[i].pval, 2);
		}
	EXPECT_TRUE(found);
}

TEST_F(Missiles, ACursedObjectThatWillNotLeaveTheHandIsNotThrown)
{
	object_type *o = carry(K_ROBE, 2);
	o->ident |= IDENT_CURSED;
	world.kinds[K_ROBE].flags4 = TR4_CURSE_NO_DROP;
	run(do_cmd_throw, "a");
	EXPECT_STREQ(message_str(0), "ふーむ、どうやらこのアイテムを投げることはできないようだ。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Missiles, TheBoomerangComesBackUnlessItBreaks)
{
	auto wear_boomerang = [&] {
		inventory[INVEN_BOW] = world.make(K_ODD);
		inventory[INVEN_BOW].tval = TV_BOOMERANG;
		inventory[INVEN_BOW].dd = 2;
		inventory[INVEN_BOW].ds = 5;
		inventory[INVEN_BOW].weight = 30;
	};
	wear_boomerang();
	place(R_ORC, 10, 13, 30000);
	int hurt = 0, kept = 0;
	for (int i = 0; i < 30; i++) {
		if (!inventory[INVEN_BOW].k_idx) wear_boomerang();
		p_ptr->skill_tht = 300; // the bonus update after a break recomputes it
		int hp = m_list[1].hp;
		run(do_cmd_boomerang, "6");
		if (m_list[1].hp < hp) hurt++;
		if (inventory[INVEN_BOW].k_idx) kept++;
		EXPECT_EQ(energy_use, 100);
	}
	EXPECT_GT(hurt, 10);
	EXPECT_GT(kept, 15);
	EXPECT_LT(kept, 30 + 1);
	EXPECT_EQ(on_level(K_ODD), 0); // it never lies on the floor
	EXPECT_TRUE(py == 10 && px == 10);

	// With nothing to hurl, nothing is hurled.
	inventory[INVEN_BOW] = object_type{};
	run(do_cmd_boomerang, "");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Missiles, BreakageByClass)
{
	struct {
		int tval;
		int pct;
	} cases[] = { { TV_POTION, 100 }, { TV_SCROLL, 50 }, { TV_WAND, 25 }, { TV_ARROW, 50 }, { TV_BOLT, 25 }, { TV_SWORD, 10 } };
	for (const auto &c : cases) {
		object_type o{};
		o.tval = (byte)c.tval;
		EXPECT_EQ(breakage_chance(&o), c.pct) << c.tval;
	}
	player_class archer{};
	archer.magic_key = 10;
	cp_ptr = &archer;
	p_ptr->lev = 30;
	object_type arrow{};
	arrow.tval = TV_ARROW;
	EXPECT_EQ(breakage_chance(&arrow), 12); // 50 / 4
	cp_ptr = nullptr;
}

TEST_F(Missiles, CriticalShotsGrowWithWeight)
{
	EXPECT_EQ(critical_shot(0, -1000, 10), 10);
	EXPECT_EQ(critical_shot(6000, 0, 10), 45);
	EXPECT_STREQ(message_str(0), "会心の一撃だ！");
}

} // namespace
