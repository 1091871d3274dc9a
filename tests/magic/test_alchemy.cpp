// Alchemy on the small open level: the recipe rows against the data files,
// adding essences to blank objects and egos to weapons, extracting them
// again, and preparing an artifact, with the refusals of each.
#include "game/level_pack_fixture.h"

#include <string>

#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "magic/cmd7.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "platform/headless/main-hdl.h"

namespace {

class Alchemy : public LevelPackTest {
  protected:
	void SetUp() override
	{
		LevelPackTest::SetUp();
		p_ptr->lev = 20;
		object_prep(&inventory[INVEN_HANDS], lookup_kind(TV_GLOVES, 1));
		equip_cnt = 1;
		alchemist_baterie = -1;
	}

	// n objects of the kind in the pack slot.
	static object_type *put(int slot, int tval, int sval, int n = 1)
	{
		int k = lookup_kind(tval, sval);
		EXPECT_TRUE(k) << tval << " " << sval;
		object_type *o = &inventory[slot];
		object_prep(o, k);
		o->number = (byte)n;
		inven_cnt++;
		return o;
	}

	static void run(cptr keys)
	{
		feed(keys);
		energy_use = 0;
		do_cmd_alchemist();
		EXPECT_EQ(hdl_pending(), 0) << keys;
	}

	// How many objects of the kind the pack holds.
	static int carried(int tval, int sval, s32b *pval = nullptr)
	{
		int n = 0;
		for (int i = 0; i <= INVEN_PACK; i++) {
			const object_type *o = &inventory[i];
			if (o->k_idx && o->tval == tval && o->sval == sval) {
				n += o->number;
				if (pval) *pval = o->pval;
			}
		}
		return n;
	}

	// The first pack slot of the class.
	static int slot_of(int tval)
	{
		for (int i = 0; i <= INVEN_PACK; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval) return i;
		return -1;
	}

	static bool said(cptr text)
	{
		for (auto &m : messages())
			if (m == text) return true;
		return false;
	}

	static std::string last() { return messages().empty() ? "" : messages().back(); }
};

TEST_F(Alchemy, EveryEssenceHasOneRowAndEveryRecipeNamesRealKinds)
{
	// The number of ego and item recipes of each row, in the table's order.
	const int egos[ALCHEMIST_RECIPES] = { 4, 5, 6, 4, 4, 5, 4, 0, 2, 4, 3, 3, 4, 2, 6, 1, 9, 6 };
	const int items[ALCHEMIST_RECIPES] = { 4, 6, 8, 6, 6, 6, 7, 5, 8, 6, 5, 7, 7, 8, 9, 9, 9, 9 };
	for (int k = 1; k < max_k_idx; k++) {
		if (!k_info[k].name || k_info[k].tval != TV_BATERIE) continue;
		int rows = 0;
		for (const auto &r : alchemist_recipes) rows += r.essence == k_info[k].sval;
		EXPECT_EQ(rows, 1) << "essence " << (int)k_info[k].sval;
	}
	for (int r = 0; r < ALCHEMIST_RECIPES; r++) {
		const alchemist_recipe_row &row = alchemist_recipes[r];
		EXPECT_TRUE(lookup_kind(TV_BATERIE, row.essence)) << r;
		int e = 0, i = 0;
		for (const auto &x : row.ego) {
			if (!x.tval) continue;
			e++;
			EXPECT_TRUE(x.ego > 0 && x.ego < max_e_idx && e_info[x.ego].name) << r << " ego " << x.ego;
			EXPECT_GT(x.need, 0);
		}
		for (const auto &x : row.item) {
			if (!x.tval) continue;
			i++;
			EXPECT_TRUE(lookup_kind(x.tval, x.sval)) << r << " from " << (int)x.tval << "/" << (int)x.sval;
			EXPECT_TRUE(lookup_kind(x.result_tval, x.result_sval)) << r << " to " << (int)x.result_tval << "/" << (int)x.result_sval;
			EXPECT_GT(x.need, 0);
		}
		EXPECT_EQ(e, egos[r]) << r;
		EXPECT_EQ(i, items[r]) << r;
	}
	EXPECT_EQ(alchemist_recipe_find(6), 3);
	EXPECT_EQ(alchemist_recipe_find(4), 4);
	EXPECT_EQ(alchemist_recipe_find(19), -1);
	const alchemist_item_recipe &scroll = alchemist_recipes[11].item[5];
	EXPECT_EQ(scroll.tval, TV_SCROLL);
	EXPECT_EQ(scroll.result_sval, 52);
	EXPECT_EQ(scroll.need, 99);
}

TEST_F(Alchemy, AnEssenceTurnsABlankIntoAFinishedKind)
{
	// Essence 1 fills an empty bottle.
	put(0, TV_BATERIE, 1, 3);
	put(1, TV_BOTTLE, 1);
	run("Aab");
	EXPECT_EQ(carried(TV_BATERIE, 1), 2);
	EXPECT_EQ(carried(TV_BOTTLE, 1), 0);
	EXPECT_EQ(carried(TV_POTION, 6), 1);
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(k_info[lookup_kind(TV_BATERIE, 1)].tried);

	// The last essence and the last bottle both leave the pack, side by
	// side: the tidy passes over neither.
	for (int i = 0; i < INVEN_PACK; i++) object_wipe(&inventory[i]);
	inven_cnt = 0;
	put(0, TV_BATERIE, 1, 1);
	put(1, TV_BOTTLE, 1);
	run("Aab");
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(inventory[0].tval, TV_POTION);
	EXPECT_FALSE(inventory[1].k_idx);
	EXPECT_EQ(inventory[INVEN_HANDS].tval, TV_GLOVES);

	// A stack of 3 wands with 12 charges gives one up: 4 charges carried
	// over and one more in the new wand, 8 left to the other two.
	for (int i = 0; i < INVEN_PACK; i++) object_wipe(&inventory[i]);
	inven_cnt = 0;
	put(0, TV_BATERIE, 1, 1);
	put(1, TV_WAND, 14, 3)->pval = 12;
	run("Aab");
	EXPECT_EQ(carried(TV_BATERIE, 1), 0);
	int stack = 0, single = 0;
	for (int i = 0; i <= INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (o->tval != TV_WAND) continue;
		if (o->number == 2) stack = o->pval;
		if (o->number == 1) single = o->pval;
	}
	EXPECT_EQ(stack, 8);
	EXPECT_EQ(single, 5);
}

TEST_F(Alchemy, AnEgoEssenceNamesAWeaponOnce)
{
	put(0, TV_BATERIE, 1, 9);
	put(1, TV_SWORD, 1);
	run("Aab");
	// The named sword may move as the pack is sorted again.
	EXPECT_EQ(carried(TV_BATERIE, 1), 1);
	ASSERT_EQ(carried(TV_SWORD, 1), 1);
	int e = slot_of(TV_BATERIE), s = slot_of(TV_SWORD);
	EXPECT_EQ(inventory[s].name2, 77);

	// A second time finds the ego taken; a stack is refused: neither uses
	// an essence, both take the turn.
	inventory[e].number = 20;
	std::string keys = std::string("A") + (char)('a' + e) + (char)('a' + s);
	run(keys.c_str());
	EXPECT_TRUE(said("アイテムはすでに強化されている！"));
	EXPECT_EQ(energy_use, 100);
	inventory[s].name2 = 0;
	inventory[s].number = 2;
	run(keys.c_str());
	EXPECT_TRUE(said("複数のアイテムは強化できない！"));
	EXPECT_EQ(carried(TV_BATERIE, 1), 20);
	EXPECT_EQ(inventory[s].name2, 0);
}

TEST_F(Alchemy, RefusalsUseNothing)
{
	// Too few essences for the 99 of the row 12 scroll: the turn is spent.
	put(0, TV_BATERIE, 12, 40);
	put(1, TV_SCROLL, 53);
	run("Aab");
	EXPECT_TRUE(said("99個以上のエッセンスが必要です！"));
	EXPECT_EQ(carried(TV_BATERIE, 12), 40);
	EXPECT_EQ(carried(TV_SCROLL, 53), 1);
	EXPECT_EQ(energy_use, 100);

	// An essence no row knows does nothing at all.
	int e = slot_of(TV_BATERIE);
	inventory[e].sval = 99;
	std::string keys = std::string("A") + (char)('a' + e);
	reset_messages();
	run(keys.c_str());
	EXPECT_EQ(last(), "このエッセンスの使い道がわからない。");
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(inventory[e].number, 40);
	inventory[e].sval = 12;

	// Without the gloves, or confused, nothing is asked.
	p_ptr->confused = 5;
	run("");
	EXPECT_EQ(last(), "混乱していて集中できない！");
	p_ptr->confused = 0;
	object_wipe(&inventory[INVEN_HANDS]);
	run("");
	EXPECT_EQ(last(), "錬金術を行うには手袋を身につけていなければなりません。");
}

TEST_F(Alchemy, ExtractingGivesTheEssencesBack)
{
	// A wand keeps its essences' worth while it has charges.
	put(0, TV_WAND, 14)->pval = 5;
	run("Ea");
	EXPECT_EQ(energy_use, 0);
	s32b charges = -1;
	EXPECT_EQ(carried(TV_WAND, 14, &charges), 1);
	EXPECT_EQ(charges, 4);
	EXPECT_EQ(carried(TV_BATERIE, 1), 1);
	// At no charge it turns into the empty wand.
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_WAND) inventory[i].pval = 0;
	int w = 0;
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_WAND) w = i;
	std::string keys = std::string("E") + (char)('a' + w);
	run(keys.c_str());
	EXPECT_EQ(carried(TV_WAND, 14), 0);
	EXPECT_EQ(carried(TV_WAND, 30), 1);
	EXPECT_EQ(carried(TV_BATERIE, 1), 2);
}

TEST_F(Alchemy, AKindNoRecipeMakesIsHiddenAfterOneTry)
{
	put(0, TV_WAND, 30)->pval = 0;
	run("Ea");
	EXPECT_EQ(carried(TV_WAND, 30), 1);
	EXPECT_TRUE(k_info[inventory[0].k_idx].know);
	run("E");
	EXPECT_EQ(last(), "エッセンスを抽出できるアイテムを持っていない。");
}

TEST_F(Alchemy, ARodGivesUpItsTipAndABadTipStays)
{
	int tip = alchemist_recipes[2].item[1].result_sval; // the row 3 rod tip
	object_type *rod = put(0, TV_ROD_MAIN, 10);
	rod->pval = tip;
	run("Ea");
	EXPECT_EQ(carried(TV_ROD, tip), 1);
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_ROD_MAIN) {
			EXPECT_EQ(inventory[i].pval, 0);
		}

	// A tip number no kind holds leaves the rod as it is.
	for (int i = 0; i < INVEN_PACK; i++) object_wipe(&inventory[i]);
	inven_cnt = 0;
	rod = put(0, TV_ROD_MAIN, 10);
	rod->pval = 30000;
	run("Ea");
	EXPECT_EQ(inventory[0].pval, 30000);
	EXPECT_EQ(inven_cnt, 1);
}

TEST_F(Alchemy, AnArtifactTakesAllTheMagicEssencesAndOneHitPoint)
{
	// Below level 25 the artifact key is not offered.
	put(0, TV_BATERIE, 12, 20);
	run("C\x1b");
	EXPECT_EQ(inventory[0].number, 20);

	p_ptr->lev = 30;
	run("Cy");
	EXPECT_EQ(last(), "魔法のエッセンスが30以上必要です。");
	EXPECT_EQ(inventory[0].number, 20);

	put(1, TV_BATERIE, 12, 15);
	put(2, TV_SWORD, 1, 3);
	p_ptr->hp_mod = 0;
	run("Cya"); // the essences' slots closed below the sword
	EXPECT_EQ(carried(TV_BATERIE, 12), 0);
	ASSERT_EQ(carried(TV_SWORD, 1), 1);
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_SWORD) {
			EXPECT_TRUE(inventory[i].art_flags4 & TR4_ART_EXP);
		}
	EXPECT_EQ(p_ptr->hp_mod, -1);
	bool broke = FALSE;
	for (auto &m : messages()) broke |= m.find("が壊れた！") != std::string::npos && m.rfind("2", 0) == 0;
	EXPECT_TRUE(broke);
}

} // namespace
