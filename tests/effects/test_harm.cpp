// Harm to the player: the hit and its defences, death and the spirit's
// return, the warnings, the elements and the pack, worn armour, stats and
// disenchantment.
#include "effects_fixture.h"

namespace {

// Strikes the player with blows, madness, elements and acid, then reads what is left in the global
// player, inventory and messages. Hit points are put back before a blow whose cost is measured,
// and mark() comes before one whose message is looked for. Defences that work by chance are struck
// many times and held to wide bounds, while sums that must balance are checked exactly.
struct Harm : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(20, 20);
	}
	int full() const { return p_ptr->mhp; }
	// inventory points into the vector, so it is set again after the assign. Pointers that put()
	// gave out earlier must not be used after this, as their objects are gone.
	void empty_pack()
	{
		inv.assign(INVEN_TOTAL, object_type{});
		inventory = inv.data();
		inven_cnt = equip_cnt = 0;
	}
};

} // namespace

TEST_F(Harm, InvulnerabilityTurnsAsideAllButAThirteenth)
{
	p_ptr->invuln = 100;
	int passed = 0;
	// One in thirteen of 260 blows is 20 on average, far enough from both bounds that chance
	// seldom breaks them.
	for (int i = 0; i < 260; i++) {
		p_ptr->chp = (s16b)full();
		mark();
		take_hit(10, "テスト");
		if (p_ptr->chp < full()) {
			passed++;
			EXPECT_TRUE(heard("無敵のバリアを破って攻撃された！"));
		}
	}
	EXPECT_GT(passed, 5);
	EXPECT_LT(passed, 45);

	// A blow of 9000 or more always lands, unannounced.
	p_ptr->chp = 30000;
	// The maximum is raised along with the current value so that a blow of 9000 can be survived;
	// 30000 still fits an s16b.
	p_ptr->mhp = 30000;
	mark();
	take_hit(9000, "テスト");
	EXPECT_EQ(p_ptr->chp, 21000);
	EXPECT_FALSE(heard("無敵のバリアを破って攻撃された！"));
}

TEST_F(Harm, TheDisruptionShieldPaysInMana)
{
	p_ptr->disrupt_shield = 10;
	p_ptr->csp = 100;
	p_ptr->chp = (s16b)full();
	// Each point of damage costs two mana: 40 takes 80 and leaves 20.
	take_hit(40, "テスト");
	EXPECT_EQ(p_ptr->csp, 20);
	EXPECT_EQ(p_ptr->chp, full());

	p_ptr->csp = 100;
	// 100 mana pays for 50 of the 60 points, and the other 10 reach the hit points.
	take_hit(60, "テスト");
	EXPECT_EQ(p_ptr->csp, 0);
	EXPECT_EQ(p_ptr->chp, full() - 10);
}

TEST_F(Harm, DeathEndsTheGameAndNamesTheKiller)
{
	p_ptr->chp = 10;
	// Hallucination is what puts the "(?)" after the killer's name.
	p_ptr->image = 5;
	mark();
	take_hit(50, "洞窟オーク");
	EXPECT_TRUE(death);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_STREQ(died_from, "洞窟オーク(?)");
	EXPECT_TRUE(heard("あなたは死にました。"));

	// The dead take no more harm.
	int chp = p_ptr->chp;
	// Neither later blow may replace the first killer's name.
	take_hit(50, "他の何か");
	take_sanity_hit(50, "他の何か");
	EXPECT_EQ(p_ptr->chp, chp);
	EXPECT_STREQ(died_from, "洞窟オーク(?)");
}

TEST_F(Harm, MadnessEndsTheGameToo)
{
	p_ptr->csane = 5;
	mark();
	take_sanity_hit(10, "恐怖");
	EXPECT_TRUE(death);
	EXPECT_STREQ(died_from, "恐怖");
	EXPECT_TRUE(heard("植物人間になってしまった。"));
	EXPECT_TRUE(heard("あなたは死にました。"));
}

TEST_F(Harm, WarningsBelowTheWarningLevel)
{
	hitpoint_warn = 5;
	p_ptr->chp = (s16b)full();
	mark();
	// A quarter lost leaves three quarters, above the warning level; the next blow leaves about a
	// quarter, below it.
	take_hit(full() / 4, "テスト");
	EXPECT_FALSE(heard("*** 警告:低ヒット・ポイント！ ***"));
	take_hit(full() / 2, "テスト");
	EXPECT_TRUE(heard("*** 警告:低ヒット・ポイント！ ***"));

	p_ptr->csane = 400;
	take_sanity_hit(300, "テスト");
	EXPECT_TRUE(heard("*** 警告:低サニティ・ポイント！ ***"));
}

TEST_F(Harm, ANecromancerReturnsAsASpirit)
{
	player_class necro{};
	// This power is what brings the player back. cp_ptr borrows a local object, so it must be
	// cleared before the test returns; an ASSERT in between could leave early and skip that.
	necro.powers[0] = 48;
	cp_ptr = &necro;
	p_ptr->chp = 10;
	mark();
	take_hit(100, "テスト");
	EXPECT_FALSE(death);
	int kills = p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS];
	EXPECT_GE(kills, 15);
	EXPECT_LE(kills, 24);
	EXPECT_TRUE(p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);

	// A spirit that falls again is gone.
	take_hit(p_ptr->chp + 1, "テスト");
	EXPECT_TRUE(death);
	cp_ptr = nullptr;
}

TEST_F(Harm, TheCarriedMonsterTakesSomeBlows)
{
	// pval2 holds the carried monster's hit points. Fifty blows of 10 can take at most 500, so it
	// cannot run out during the loop.
	put(INVEN_CARRY, K_CORPSE)->pval2 = 1000;
	int shielded = 0;
	for (int i = 0; i < 50; i++) {
		p_ptr->chp = (s16b)full();
		take_hit(10, "テスト");
		if (p_ptr->chp == full()) shielded++;
	}
	EXPECT_GT(shielded, 5);
	EXPECT_LT(shielded, 30);
	// A blow falls wholly on one or the other, so the loss matches the count of blows the player
	// was spared.
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, 1000 - 10 * shielded);

	// Its own blows it does not take.
	carried_monster_hit = TRUE;
	for (int i = 0; i < 20; i++) {
		p_ptr->chp = (s16b)full();
		take_hit(10, "テスト");
		EXPECT_EQ(p_ptr->chp, full() - 10);
	}
}

TEST_F(Harm, ResistanceAndOppositionShieldThePack)
{
	put(0, K_SCROLL, 20);
	p_ptr->resist_fire = 1;
	p_ptr->oppose_fire = 10;
	p_ptr->chp = (s16b)full();
	// Resistance and opposition each cut the damage to a third: 90 to 30 to 10.
	fire_dam(90, "テスト");
	EXPECT_EQ(p_ptr->chp, full() - 10);
	EXPECT_EQ(inventory[0].number, 20);

	p_ptr->resist_fire = 0;
	p_ptr->oppose_fire = 0;
	int burnt = 0;
	// Burning is a matter of chance, hence the repeats. Once the stack is gone its slot is empty
	// and counts as zero.
	for (int i = 0; i < 10 && inventory[0].k_idx; i++) {
		int before = inventory[0].number;
		fire_dam(60, "テスト");
		burnt += before - (inventory[0].k_idx ? inventory[0].number : 0);
	}
	EXPECT_GT(burnt, 0);

	p_ptr->immune_fire = 1;
	p_ptr->chp = (s16b)full();
	fire_dam(500, "テスト");
	EXPECT_EQ(p_ptr->chp, full());
}

TEST_F(Harm, PackDamageNamesWhatWentAndSparesArtifacts)
{
	object_type *scroll = put(0, K_SCROLL, 5);
	object_type *art = put(1, K_SCROLL);
	art->name1 = A_ORSEL;
	char name[80];
	// The name is taken now because the slot holds another object once the scrolls are destroyed.
	object_desc(name, scroll, FALSE, 3);
	mark();
	EXPECT_EQ(inven_damage(set_fire_destroy, 100), 5);
	EXPECT_EQ(fresh(), std::vector<std::string>{ std::string(name) + "(a)が全部壊れてしまった！" });
	EXPECT_TRUE(inventory[0].k_idx); // the artifact moved up
	EXPECT_EQ(inventory[0].name1, A_ORSEL);

	// Part of a stack of wands takes its share of the charges with it.
	empty_pack();
	object_type *wands = put(0, K_WAND, 4);
	wands->pval = 8;
	int lost = 0;
	// Stops at the first loss, since the sum below starts from 4 wands with 8 charges. Losing one
	// of them leaves 8 - 1 * 8 / 4 = 6.
	for (int i = 0; i < 20 && !lost; i++) lost = inven_damage(set_elec_destroy, 30);
	ASSERT_GT(lost, 0);
	if (lost < 4) {
		EXPECT_EQ(inventory[0].pval, 8 - lost * 8 / 4);
	}

	// Potions that break burst at the player's feet, sparing the player.
	empty_pack();
	put(0, K_WATER, 3);
	int m = place(R_ORC, 20, 21, 100);
	p_ptr->chp = (s16b)full();
	EXPECT_EQ(inven_damage(set_cold_destroy, 100), 3);
	EXPECT_LT(m_list[m].hp, 100);
	EXPECT_EQ(p_ptr->chp, full());
}

TEST_F(Harm, AcidEatsWornArmourUnlessItIgnoresAcid)
{
	// All six slots are filled, so whichever is picked has armour to wear down. Together they hold
	// 18, and one hit makes it 17.
	for (int slot : { INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET }) {
		object_type *o = put(slot, K_ROBE);
		o->to_a = 3;
	}
	EXPECT_TRUE(minus_ac());
	int worn = 0;
	for (int slot : { INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET }) worn += inventory[slot].to_a;
	EXPECT_EQ(worn, 17);

	for (int slot : { INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET })
		inventory[slot].art_flags3 |= TR3_IGNORE_ACID;
	mark();
	// TRUE means that armour met the acid, not that it lost anything: the sum stays at 17.
	EXPECT_TRUE(minus_ac());
	ASSERT_EQ(fresh().size(), 1u);
	worn = 0;
	for (int slot : { INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET }) worn += inventory[slot].to_a;
	EXPECT_EQ(worn, 17);
}

TEST_F(Harm, StatsRiseFallAndReturn)
{
	struct rise {
		int from, lo, hi;
		bool changed;
	};
	// Stats above 18 are stored as 18 plus a percentage, so 118 is 18/100, the ceiling. Gains are
	// random below it but never pass it.
	for (rise r : { rise{ 10, 11, 12, TRUE }, rise{ 17, 18, 19, TRUE }, rise{ 113, 115, 116, TRUE },
	         rise{ 116, 117, 117, TRUE }, rise{ 117, 118, 118, TRUE }, rise{ 118, 118, 118, FALSE } }) {
		p_ptr->stat_cur[A_STR] = p_ptr->stat_max[A_STR] = (s16b)r.from;
		EXPECT_EQ(inc_stat(A_STR), r.changed) << r.from;
		EXPECT_GE(p_ptr->stat_cur[A_STR], r.lo) << r.from;
		EXPECT_LE(p_ptr->stat_cur[A_STR], r.hi) << r.from;
		EXPECT_EQ(p_ptr->stat_max[A_STR], p_ptr->stat_cur[A_STR]);
	}

	struct fall {
		int from, amount, mode, cur, max;
	};
	// Mode 2 lowers the current value alone and mode 3 the maximum too. A stat of 3 is the floor,
	// the one case that returns FALSE.
	for (fall f : { fall{ 68, 10, 2, 63, 68 }, fall{ 68, 10, 3, 63, 63 }, fall{ 18, 30, 2, 16, 18 },
	         fall{ 18, 100, 2, 14, 18 }, fall{ 3, 10, 2, 3, 3 }, fall{ 25, 30, 2, 17, 25 } }) {
		p_ptr->stat_cur[A_DEX] = p_ptr->stat_max[A_DEX] = (s16b)f.from;
		EXPECT_EQ(dec_stat(A_DEX, f.amount, f.mode), f.from != 3);
		EXPECT_EQ(p_ptr->stat_cur[A_DEX], f.cur) << f.from << " by " << f.amount;
		EXPECT_EQ(p_ptr->stat_max[A_DEX], f.max) << f.from << " by " << f.amount;
	}

	// A temporary loss counts down; restoring brings the maximum back.
	p_ptr->stat_cur[A_CON] = p_ptr->stat_max[A_CON] = 68;
	p_ptr->stat_los[A_CON] = p_ptr->stat_cnt[A_CON] = 0;
	// Mode 1 is the temporary loss: 68 falls to 63, and the 5 is kept in stat_los with a countdown
	// in stat_cnt.
	EXPECT_TRUE(dec_stat(A_CON, 10, 1));
	EXPECT_EQ(p_ptr->stat_los[A_CON], 5);
	EXPECT_GE(p_ptr->stat_cnt[A_CON], 50);
	EXPECT_TRUE(do_res_stat(A_CON));
	EXPECT_EQ(p_ptr->stat_cur[A_CON], 68);
	EXPECT_FALSE(do_res_stat(A_CON));

	// A sustained stat only feels the loss.
	p_ptr->sustain_str = 1;
	p_ptr->stat_cur[A_STR] = 15;
	mark();
	// TRUE although nothing changed, since the player noticed the attempt.
	EXPECT_TRUE(do_dec_stat(A_STR, 2));
	EXPECT_EQ(p_ptr->stat_cur[A_STR], 15);
	EXPECT_TRUE(heard("弱くなった気がしたが、すぐに元に戻った。"));
}

TEST_F(Harm, DisenchantmentWearsBonusesDown)
{
	object_type *o = put(INVEN_WIELD, K_DAGGER);
	o->to_h = 5;
	o->to_d = 9;
	// A bonus of 5 loses exactly one point, while 9 may lose a second.
	EXPECT_TRUE(apply_disenchant(INVEN_WIELD));
	EXPECT_EQ(o->to_h, 4);
	EXPECT_GE(o->to_d, 7);
	EXPECT_LE(o->to_d, 8);

	o->to_h = o->to_d = 0;
	EXPECT_FALSE(apply_disenchant(INVEN_WIELD));
	EXPECT_FALSE(apply_disenchant(INVEN_BOW));

	int before[6];
	// The six values differ, so two stats that trade places always show up as two changes.
	for (int i = 0; i < 6; i++) p_ptr->stat_cur[i] = p_ptr->stat_max[i] = before[i] = (s16b)(10 + i);
	corrupt_player();
	int moved = 0;
	for (int i = 0; i < 6; i++) moved += p_ptr->stat_cur[i] != before[i];
	EXPECT_EQ(moved, 2);
}
