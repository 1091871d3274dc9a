// Enchanting, identifying and recharging: the chances of the enchantment
// table, stacks and artifacts, broken curses; the prompts driven by keys;
// recharging's strength, its backfires, and artifacts that only drain.
#include "../game/use_fixture.h"

#include "core/hooks.h"
#include "object/object1.h"
#include "player/xtra1.h"

namespace {

struct Enchanting : public UseWorld {
	// How often n single tries raise the to-hit bonus of the object, which
	// is put back to from before each try.
	int rises(object_type *o, int from, int n, int eflag = ENCH_TOHIT)
	{
		int up = 0;
		for (int i = 0; i < n; i++) {
			o->to_h = o->to_d = o->to_a = (s16b)from;
			o->pval = from;
			up += enchant(o, 1, eflag);
		}
		return up;
	}
	object_type *wand(int charges, int number = 1)
	{
		object_type *o = carry(K_USE_WAND, 15, number);
		o->pval = charges;
		world.kinds[K_USE_WAND].level = 10;
		return o;
	}
};

} // namespace

TEST_F(Enchanting, TheTableDecidesEachRise)
{
	object_type *sword = carry(K_DAGGER, 4);
	EXPECT_EQ(rises(sword, 15, 2000), 0);
	EXPECT_EQ(rises(sword, 16, 200), 0);
	int r14 = rises(sword, 14, 20000);
	EXPECT_GT(r14, 10); // 2 in 1000
	EXPECT_LT(r14, 80);
	EXPECT_EQ(rises(sword, -5, 200), 200);
	EXPECT_EQ(rises(sword, 0, 200), 200);
	int r5 = rises(sword, 5, 2000);
	EXPECT_GT(r5, 1250); // 700 in 1000
	EXPECT_LT(r5, 1550);
	// The magical bonus stops rising above 8.
	EXPECT_EQ(rises(sword, 9, 200, ENCH_PVAL), 0);
	EXPECT_EQ(rises(sword, 0, 200, ENCH_PVAL), 200);
	// Several bonuses in one try: each rises by one.
	sword->to_h = sword->to_d = sword->to_a = 0;
	EXPECT_TRUE(enchant(sword, 1, ENCH_TOHIT | ENCH_TODAM | ENCH_TOAC));
	EXPECT_EQ(sword->to_h + sword->to_d + sword->to_a, 3);
}

TEST_F(Enchanting, StacksAndArtifactsAreHarder)
{
	struct row {
		int k, number;
		bool artifact;
		int lo, hi; // rises from +0 in 2000 tries
	};
	const row rows[] = {
		{ K_DAGGER, 1, false, 2000, 2000 },
		{ K_DAGGER, 2, false, 850, 1150 },
		{ K_ARROW, 20, false, 2000, 2000 },
		{ K_ARROW, 40, false, 850, 1150 },
		{ K_DAGGER, 1, true, 850, 1150 },
	};
	for (const row &r : rows) {
		object_type *o = carry(r.k, 0, r.number);
		if (r.artifact) o->art_name = 1;
		int up = rises(o, 0, 2000);
		EXPECT_GE(up, r.lo) << r.k << " x" << r.number;
		EXPECT_LE(up, r.hi) << r.k << " x" << r.number;
	}
}

TEST_F(Enchanting, ABonusRisingToZeroMayBreakTheCurse)
{
	object_type *o = carry(K_DAGGER, 4);
	int broken = 0;
	for (int i = 0; i < 400; i++) {
		o->to_h = -1;
		o->ident = IDENT_CURSED;
		o->art_flags3 = TR3_CURSED | TR3_HEAVY_CURSE;
		mark();
		enchant(o, 1, ENCH_TOHIT);
		if (!(o->ident & IDENT_CURSED)) {
			broken++;
			EXPECT_EQ(o->art_flags3 & (TR3_CURSED | TR3_HEAVY_CURSE), 0u);
			EXPECT_TRUE(o->ident & IDENT_SENSE);
			EXPECT_EQ(o->sense, 10);
			EXPECT_TRUE(heard("かけられていた呪いが打ち破られた！"));
		}
	}
	EXPECT_GT(broken, 60);
	EXPECT_LT(broken, 140);
	// From -3 to -2 the curse holds; a permanent curse always holds.
	for (int i = 0; i < 200; i++) {
		o->to_h = -3;
		o->ident = IDENT_CURSED;
		enchant(o, 1, ENCH_TOHIT);
		EXPECT_TRUE(o->ident & IDENT_CURSED);
		o->to_h = -1;
		o->art_flags3 = TR3_PERMA_CURSE;
		enchant(o, 1, ENCH_TOHIT);
		EXPECT_TRUE(o->ident & IDENT_CURSED);
		o->art_flags3 = 0;
	}
}

TEST_F(Enchanting, ThePromptChoosesWhatToEnchant)
{
	object_type *o = carry(K_DAGGER, 4);
	char name[80];
	object_desc(name, o, FALSE, 0);
	mark();
	bool chosen = FALSE;
	run([&] { chosen = enchant_spell(1, 1, 0, 0); }, "a");
	EXPECT_TRUE(chosen);
	EXPECT_TRUE(heard((std::string(name) + " は明るく輝いた！").c_str()));
	EXPECT_EQ(o->to_h, 1);
	EXPECT_EQ(o->to_d, 1);

	// Nothing rises: the failure is told.
	o->to_h = o->to_d = 15;
	mark();
	run([&] { chosen = enchant_spell(1, 1, 0, 0); }, "a");
	EXPECT_TRUE(heard("強化に失敗した。"));

	// Escape ends it quietly; armour is asked for by the armour spell only.
	run([&] { chosen = enchant_spell(1, 0, 0, 0); }, "\033");
	EXPECT_FALSE(chosen);
	mark();
	run([&] { chosen = enchant_spell(0, 0, 1, 0); }, "");
	EXPECT_FALSE(chosen);
	EXPECT_TRUE(heard("強化できるアイテムがない。"));
}

TEST_F(Enchanting, IdentifyingTellsWhereTheObjectIs)
{
	static int identified;
	identified = -100;
	add_hook(
	    HOOK_IDENTIFY,
	    [](cptr fmt) {
		    identified = get_next_arg(fmt);
		    return FALSE;
	    },
	    "test");

	object_type *o = carry(K_DAGGER, 4);
	world.kinds[K_DAGGER].aware = false;
	bool chosen = FALSE;
	mark();
	run([&] { chosen = ident_spell(); }, "a");
	EXPECT_TRUE(chosen);
	EXPECT_TRUE(object_known_p(o));
	EXPECT_TRUE(world.kinds[K_DAGGER].aware);
	EXPECT_EQ(identified, 0);
	bool told = false;
	for (const std::string &m : messages_since()) told = told || m.rfind("ザック中: ", 0) == 0;
	EXPECT_TRUE(told);

	// A known object is not offered again.
	mark();
	run([&] { chosen = ident_spell(); }, "");
	EXPECT_FALSE(chosen);
	EXPECT_TRUE(heard("鑑定できるアイテムがない。"));

	// Fully: the mark, and the description waits for a key.
	run([&] { chosen = identify_fully(); }, "a ");
	EXPECT_TRUE(chosen);
	EXPECT_TRUE(o->ident & IDENT_MENTAL);
	run([&] { chosen = identify_fully(); }, "");
	EXPECT_FALSE(chosen);
	wipe_hooks();
}

TEST_F(Enchanting, RechargingAStaffOrWand)
{
	object_type *o = wand(0);
	bool chosen = FALSE;
	run([&] { chosen = recharge(60); }, "a");
	EXPECT_TRUE(chosen);
	// Strength (60 + 100 - 10) / 15 = 10: success nine times in ten.
	if (inventory[0].k_idx) {
		EXPECT_TRUE(o->art_flags4 & TR4_RECHARGED);
		EXPECT_GE(o->pval, 0);
	}

	// Never a negative or wrapped charge count, whatever the power.
	for (int power : { 0, 1, 30, 500, 30000 }) {
		for (int i = 0; i < 50; i++) {
			object_type *w = wand(i % 20);
			w->art_flags4 = TR4_RECHARGE; // always succeeds
			run([&] { recharge(power); }, "a");
			EXPECT_GE(w->pval, 0);
			EXPECT_LE(w->pval, 32767);
		}
	}

	// A staff that cannot be recharged is not offered.
	for (int i = 0; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
	inven_cnt = 0;
	carry(K_USE_STAFF, 4)->art_flags4 = TR4_NO_RECHARGE;
	mark();
	run([&] { chosen = recharge(100); }, "");
	EXPECT_FALSE(chosen);
	EXPECT_TRUE(heard("魔力を充填すべきアイテムがない。"));
}

TEST_F(Enchanting, AWeakRechargeOfARodBodyAlwaysFails)
{
	object_type *rod = carry(K_ROD_BODY, 0);
	world.kinds[K_ROD_BODY].level = 20;
	rod->pval2 = 100;
	for (int i = 0; i < 50; i++) {
		rod->timeout = 5;
		rod->art_flags4 = 0;
		p_ptr->pclass = 0;
		run([&] { recharge(29); }, "a"); // strength (29 - 20) / 5 = 1
		if (!inventory[0].k_idx) {
			rod = carry(K_ROD_BODY, 0);
			rod->pval2 = 100;
			continue;
		}
		EXPECT_LE(rod->timeout, 5);
	}
	// Its own recharging power always fills it, up to its capacity.
	rod->art_flags4 = TR4_RECHARGE;
	rod->timeout = 95;
	run([&] { recharge(29); }, "a");
	EXPECT_EQ(rod->timeout, 100);
}

TEST_F(Enchanting, AFailedRechargeOnlyDrainsAnArtifact)
{
	for (int i = 0; i < 100; i++) {
		object_type *w = wand(200);
		w->art_name = 1;
		mark();
		run([&] { recharge(1); }, "a"); // strength below 0: it fails
		ASSERT_EQ(inventory[0].k_idx, K_USE_WAND);
		EXPECT_EQ(inventory[0].pval, 0);
		EXPECT_EQ(inventory[0].number, 1);
		bool told = false;
		for (const std::string &m : messages_since()) told = told || m.rfind("魔力が逆流した！", 0) == 0;
		EXPECT_TRUE(told);
	}
	// An ordinary wand mostly breaks.
	int broken = 0;
	for (int i = 0; i < 100; i++) {
		wand(200, 3);
		run([&] { recharge(1); }, "a");
		broken += inventory[0].k_idx == 0 || inventory[0].number < 3;
	}
	EXPECT_EQ(broken, 100);
}
