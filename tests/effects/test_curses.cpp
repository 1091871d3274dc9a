// Curses: on worn equipment from monster curses, on freshly made random
// artifacts, the ancient and dark lord's curses, lifting the latter; random
// resistances; the special summons and the wall breaker.
#include "../monster/spells_fixture.h"

#include "core/util.h"
#include "player/xtra1.h"
#include "core/z-util.h"
#include "support/monster_check.h"
#include "player/xtra2.h"

namespace {

struct Curses : public SpellWorld {
	object_type *wear(int slot, int k)
	{
		object_type *o = put(slot, k);
		o->ident = 0;
		return o;
	}
	void uncurse_all()
	{
		for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
			inventory[i].ident &= ~IDENT_CURSED;
			inventory[i].art_flags3 = 0;
			inventory[i].art_flags4 = 0;
		}
	}
};

} // namespace

TEST_F(Curses, OnlyWeaponsRingsAndAmuletsAreCursed)
{
	for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) wear(slot, K_DAGGER);
	for (int i = 0; i < 2000; i++) curse_equipment(100, 0);
	for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
		bool cursed = (inventory[slot].ident & IDENT_CURSED) != 0;
		EXPECT_EQ(cursed, slot < INVEN_LITE) << "slot " << slot;
	}
	uncurse_all();
	for (int i = 0; i < 500; i++) curse_equipment(0, 100);
	for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) EXPECT_FALSE(inventory[slot].ident & IDENT_CURSED);
}

TEST_F(Curses, HeavyCursesAreForArtifactsAndEgosAndTheAuraTellsANewOne)
{
	object_type *plain = wear(INVEN_WIELD, K_DAGGER);
	// Only the weapon slot is filled: a curse that comes falls on it or on nothing.
	for (int i = 0; i < 300; i++) curse_equipment(100, 100);
	EXPECT_TRUE(plain->ident & IDENT_CURSED);
	EXPECT_FALSE(plain->art_flags3 & TR3_HEAVY_CURSE);

	// Again on a cursed plain weapon: nothing new, nothing said.
	mark();
	for (int i = 0; i < 100; i++) curse_equipment(100, 100);
	EXPECT_TRUE(messages_since().empty());

	// An ego that was lightly cursed gains its first heavy curse, with the aura.
	plain->name2 = 1;
	mark();
	for (int i = 0; i < 300 && !(plain->art_flags3 & TR3_HEAVY_CURSE); i++) curse_equipment(100, 100);
	EXPECT_TRUE(plain->art_flags3 & TR3_HEAVY_CURSE);
	EXPECT_TRUE(heard("悪意に満ちた黒いオーラがあなたをとりまいた..."));

	// The dark lord's curse marks what it curses; the note that said
	// "uncursed" goes.
	uncurse_all();
	plain->note = quark_add("呪いなし");
	for (int i = 0; i < 300 && !(plain->ident & IDENT_CURSED); i++) curse_equipment_vael(100, 0);
	EXPECT_TRUE(plain->art_flags4 & TR4_VAEL_CURSE);
	EXPECT_EQ(plain->note, 0);
}

TEST_F(Curses, ABlessedWeaponRepelsMostCurses)
{
	object_type *o = wear(INVEN_WIELD, K_DAGGER);
	auto taken = [&](int n) {
		int k = 0;
		for (int i = 0; i < n; i++) {
			o->ident = 0;
			curse_equipment(33, 0);
			k += (o->ident & IDENT_CURSED) != 0;
		}
		return k;
	};
	// The curse reaches the weapon 33 times in 1200...
	int plain = taken(12000);
	EXPECT_GT(plain, 250);
	EXPECT_LT(plain, 420);
	// ...and holds on a blessed one only 33 times in 888 of those.
	world.kinds[K_DAGGER].flags3 |= TR3_BLESSED;
	mark();
	int blessed = taken(60000);
	EXPECT_GT(blessed, 25);
	EXPECT_LT(blessed, 110);
	EXPECT_TRUE(said("は呪いを跳ね返した！"));
	world.kinds[K_DAGGER].flags3 &= ~TR3_BLESSED;
}

TEST_F(Curses, ACursedRandomArtifact)
{
	for (int i = 0; i < 300; i++) {
		object_type o = world.make(K_DAGGER);
		o.to_h = 5;
		o.to_d = -3;
		o.pval = 0;
		curse_artifact(&o);
		EXPECT_GE(o.to_h, -9);
		EXPECT_LE(o.to_h, -6);
		EXPECT_GE(o.to_d, -1);
		EXPECT_LE(o.to_d, 2);
		EXPECT_EQ(o.pval, 0);
		EXPECT_EQ(o.art_flags3 & (TR3_HEAVY_CURSE | TR3_CURSED), (u32b)(TR3_HEAVY_CURSE | TR3_CURSED));
		EXPECT_NE(o.art_flags3 & (TR3_TELEPORT | TR3_NO_TELE), (u32b)(TR3_TELEPORT | TR3_NO_TELE));
		EXPECT_TRUE(o.ident & IDENT_CURSED);
	}
}

TEST(RandomResistance, ByItsNumber)
{
	struct row {
		int specific;
		u32b flag;
	};
	const row rows[] = {
		{ 5, TR2_RES_ACID },
		{ 13, TR2_RES_ACID },
		{ 8, TR2_RES_ELEC },
		{ 15, TR2_RES_FIRE },
		{ 16, TR2_RES_COLD },
		{ 17, TR2_RES_POIS },
		{ 20, TR2_RES_FEAR },
		{ 21, TR2_RES_LITE },
		{ 22, TR2_RES_DARK },
		{ 24, TR2_RES_BLIND },
		{ 25, TR2_RES_CONF },
		{ 28, TR2_RES_SOUND },
		{ 29, TR2_RES_SHARDS },
		{ 32, TR2_RES_NETHER },
		{ 33, TR2_RES_NEXUS },
		{ 36, TR2_RES_CHAOS },
		{ 38, TR2_RES_DISEN },
		{ 4, 0 },
		{ 39, 0 },
	};
	for (const row &r : rows) {
		object_type o{};
		random_resistance(&o, FALSE, r.specific);
		EXPECT_EQ(o.art_flags2, r.flag) << r.specific;
	}
}

TEST_F(Curses, LiftingTheDarkLordsCurse)
{
	mark();
	remove_vael_curse();
	EXPECT_TRUE(messages_since().empty());
	object_type *a = wear(INVEN_WIELD, K_DAGGER);
	object_type *b = wear(INVEN_NECK, K_RING);
	a->art_flags4 = b->art_flags4 = TR4_VAEL_CURSE;
	a->art_flags3 = TR3_CURSED | TR3_HEAVY_CURSE;
	a->ident = IDENT_CURSED;
	remove_vael_curse();
	EXPECT_EQ(a->art_flags4 | b->art_flags4, 0u);
	EXPECT_EQ(a->art_flags3, 0u);
	EXPECT_TRUE(a->ident & IDENT_CURSED); // the mark stays
	EXPECT_TRUE(heard("モルゴスの呪いが消えてゆく。 <2x>"));
}

TEST_F(Curses, AParalysingAncientCurseEndsThatRun)
{
	for (int i = 0; i < 400; i++) {
		set_paralyzed(0);
		p_ptr->chp = 5000;
		p_ptr->exp = p_ptr->max_exp = 100000;
		wipe_m_list();
		activate_ty_curse();
		// One paralysis at most, of at most 13 turns.
		EXPECT_LE(p_ptr->paralyzed, 13);
	}
}

TEST_F(Curses, SummonsOfGreaterDemons)
{
	erace[R_IMP].d_char = 'U';
	for (int i = 0; i < 50; i++) {
		wipe_m_list();
		dun_level = 10;
		summon_cyber();
		EXPECT_GE(m_cnt, 1);
		EXPECT_LE(m_cnt, 6);
		for (int m = 1; m < m_max; m++)
			if (m_list[m].r_idx) {
				EXPECT_EQ(m_list[m].r_idx, R_IMP);
			}
	}
	wipe_m_list();
	activate_hi_summon();
	EXPECT_EQ(monster_list_faults(FALSE), "");
}

TEST_F(Curses, TheWallBreakerNeverShakesTheTown)
{
	dun_level = 0;
	room(5, 5, 20, 40);
	for (int i = 0; i < 300; i++) wall_breaker();
	for (int y = py - 1; y <= py + 1; y++)
		for (int x = px - 1; x <= px + 1; x++) EXPECT_EQ(cave[y][x].feat, TF_FLOOR) << y << "," << x;
}

TEST_F(Curses, TheChaosBlastSparesItsCaster)
{
	for (int i = 0; i < 100; i++) {
		wipe_m_list();
		place(R_ORC, 10, 14);
		p_ptr->update |= PU_BONUS | PU_HP;
		handle_stuff();
		p_ptr->chp = p_ptr->mhp;
		s32b before = p_ptr->chp;
		hdl_feed("6");
		call_chaos();
		// Drop the direction when no aimed blast asked for it.
		hdl_flush_drops = TRUE;
		flush();
		hdl_flush_drops = FALSE;
		// A kill may raise the level and the maximum, never hurt.
		EXPECT_GE(p_ptr->chp, before);
	}
}
