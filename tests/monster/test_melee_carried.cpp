// The carried monster turning on its carrier: its race's blows strike the
// player, but nothing is stolen, the symbiote never takes them for the
// player, and the protections still work.
#include "../effects/effects_fixture.h"

#include "monster/melee1.h"

namespace {

// Each test writes its own blows into the orc's race entry with blows(), lets attacks() run
// carried_make_attack_normal for some rounds, and judges the result by the player's hit points,
// the pack and what was learnt of the race. No orc has to stand on the level, since the attack is
// named by race alone. SetUp takes away armour and the protections from evil and good, so a test
// that needs one must set it afterwards.
struct CarriedMelee : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
		p_ptr->chp = p_ptr->mhp = 5000;
		p_ptr->ac = p_ptr->to_a = 0;
		p_ptr->leaving = FALSE;
		p_ptr->protevil = p_ptr->protgood = 0;
		dun_level = 5;
	}

	void blows(int r, std::initializer_list<monster_blow> list)
	{
		// All slots are cleared first, or blows from an earlier call in the same test would still
		// strike. The copy doesn't check its length: the list may hold MONSTER_BLOWS entries at
		// most.
		monster_blow *b = erace[r].blow;
		for (int i = 0; i < MONSTER_BLOWS; i++) b[i] = monster_blow{};
		int i = 0;
		for (const monster_blow &x : list) b[i++] = x;
	}

	// The attack n times; how many of the messages were text.
	int attacks(int r, int n, cptr text)
	{
		// This counts rounds, not messages: three blows giving the same text in one round add one.
		int said = 0;
		for (int i = 0; i < n; i++) {
			mark();
			EXPECT_TRUE(carried_make_attack_normal(r));
			if (heard(text)) said++;
		}
		return said;
	}
};

TEST_F(CarriedMelee, OnlyARaceWithoutBlowsHoldsStill)
{
	blows(R_ORC, { { RBM_HIT, RBE_HURT, 3, 1 } });
	erace[R_ORC].flags1 = RF1_NEVER_BLOW;
	mark();
	EXPECT_FALSE(carried_make_attack_normal(R_ORC));
	EXPECT_TRUE(fresh().empty());
	EXPECT_EQ(p_ptr->chp, 5000);

	// Zero, a negative number and R_RACE_COUNT, one past the last index, must all be refused.
	for (int bad : { 0, -3, (int)R_RACE_COUNT }) EXPECT_FALSE(carried_make_attack_normal(bad)) << bad;

	// Whatever side a monster of the race would take, the carried one strikes.
	erace[R_ORC].flags1 = 0;
	// A blow may miss, so one hit in five rounds is enough.
	EXPECT_GT(attacks(R_ORC, 5, "あなたのモンスターに殴られた。"), 0);
	EXPECT_LT(p_ptr->chp, 5000);
	EXPECT_GT(erace[R_ORC].r_blows[0], 0);
}

TEST_F(CarriedMelee, ACarriedThiefOnlyHurts)
{
	blows(R_ORC, { { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 }, { RBM_TOUCH, RBE_EAT_ITEM, 1, 1 }, { RBM_TOUCH, RBE_EAT_FOOD, 1, 1 }, { RBM_TOUCH, RBE_EAT_LITE, 1, 1 } });
	p_ptr->au = 1000;
	put(0, K_RATION, 5);
	put(1, K_DAGGER);
	object_type *torch = put(INVEN_LITE, K_TORCH);
	torch->pval = 1000;
	attacks(R_ORC, 10, "");
	EXPECT_EQ(p_ptr->au, 1000);
	EXPECT_EQ(inventory[0].number, 5);
	EXPECT_EQ(inventory[1].k_idx, K_DAGGER);
	EXPECT_EQ(inventory[INVEN_LITE].pval, 1000);
	EXPECT_LT(p_ptr->chp, 5000);
	EXPECT_FALSE(heard("泥棒は笑って逃げた！"));
}

TEST_F(CarriedMelee, AShatteringBlowShakesThePlayersOwnSurroundings)
{
	room(1, 1, 20, 20);
	place_player(10, 10);
	blows(R_ORC, { { RBM_HIT, RBE_SHATTER, 30, 1 } });
	std::vector<byte> before;
	// The snapshot takes 17 by 17 grids, rows and columns 2 to 18, in the same order as the later
	// ones, so the vectors compare grid by grid.
	for (int y = 2; y <= 18; y++)
		for (int x = 2; x <= 18; x++) before.push_back(cave[y][x].feat);
	for (int i = 0; i < 10 && cave[10][10].feat == TF_FLOOR; i++) {
		(void)carried_make_attack_normal(R_ORC);
		std::vector<byte> after;
		for (int y = 2; y <= 18; y++)
			for (int x = 2; x <= 18; x++) after.push_back(cave[y][x].feat);
		if (after != before) break;
	}
	std::vector<byte> after;
	for (int y = 2; y <= 18; y++)
		for (int x = 2; x <= 18; x++) after.push_back(cave[y][x].feat);
	EXPECT_NE(after, before);
}

TEST_F(CarriedMelee, ProtectionFromEvilStillRepelsIt)
{
	blows(R_ORC, { { RBM_HIT, RBE_HURT, 3, 1 } });
	p_ptr->protevil = 100;
	// Cleared first, so that the evil flag checked below can only have been learnt in these
	// rounds.
	erace[R_ORC].r_flags3 = 0;
	EXPECT_GT(attacks(R_ORC, 20, "あなたのモンスターは撃退された。"), 0);
	EXPECT_TRUE(erace[R_ORC].r_flags3 & RF3_EVIL);
}

TEST_F(CarriedMelee, TheSymbioteNeverShieldsThePlayerFromItsOwnBlows)
{
	blows(R_ORC, { { RBM_HIT, RBE_HURT, 3, 1 }, { RBM_HIT, RBE_FIRE, 3, 1 }, { RBM_HIT, RBE_COLD, 3, 1 } });
	object_type *c = put(INVEN_CARRY, K_ODD);
	// The carried object stands for an orc: pval is its race, and pval2 is what falls when it
	// takes harm for the player.
	c->pval = R_ORC;
	c->pval2 = 1000;
	EXPECT_GT(attacks(R_ORC, 20, "炎に包まれた！"), 0);
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, 1000);
	EXPECT_LT(p_ptr->chp, 5000);
	EXPECT_FALSE(carried_monster_hit);

	// Any other harm may still be taken by it.
	for (int i = 0; i < 30 && inventory[INVEN_CARRY].pval2 == 1000; i++) take_hit(1, "test");
	EXPECT_LT(inventory[INVEN_CARRY].pval2, 1000);
}

TEST_F(CarriedMelee, AMissIsDodgedAndTheAurasOnlyTeach)
{
	blows(R_ORC, { { RBM_HIT, RBE_HURT, 3, 1 } });
	// Five rounds suffice to hear a miss at this armour.
	p_ptr->ac = 30000;
	EXPECT_GT(attacks(R_ORC, 5, "あなたのモンスターの攻撃をかわした。"), 0);

	// A touch neither cuts nor stuns, so nothing recomputes the auras.
	blows(R_ORC, { { RBM_TOUCH, RBE_HURT, 3, 1 } });
	p_ptr->ac = 0;
	p_ptr->sh_fire = p_ptr->sh_elec = TRUE;
	erace[R_ORC].r_flags3 = 0;
	attacks(R_ORC, 5, "");
	EXPECT_TRUE(erace[R_ORC].r_flags3 & RF3_IM_FIRE);
	EXPECT_TRUE(erace[R_ORC].r_flags3 & RF3_IM_ELEC);
}

} // namespace
