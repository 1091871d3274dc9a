// The item prompt driven by keys: letters, Return, tags, the "!" guards,
// the floor list and the tester's reset; picking up with its questions,
// the quiver and gold.
#include "pack_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "object/squeltch.h"
#include "platform/headless/main-hdl.h"

namespace {

struct ItemPrompt : public PackWorld {
	void SetUp() override
	{
		PackWorld::SetUp();
		reset_item_prompt();
		command_cmd = 'q';
	}

	s16b on_floor(int k, int number = 1)
	{
		object_type o = world.make(k, number);
		return floor_carry(py, px, &o);
	}

	// One prompt over the given sources with the keys; the item or -999.
	static int ask(cptr keys, int mode = USE_INVEN | USE_EQUIP | USE_FLOOR, cptr none = nullptr)
	{
		feed(keys);
		int item = -999;
		if (!get_item(&item, "どれ? ", none, mode)) return -999;
		return item;
	}

	static void inscribe(object_type *o, cptr text) { o->note = (u16b)quark_add(text); }

	// Keys that each arrive while the game waits, so every prompt is seen.
	static void feed_slowly(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	// The prompt line the player last saw before a key.
	static std::string last_prompt()
	{
		const auto &w = hdl_waits();
		return w.empty() ? "" : rtrim_cells(w.back()[0]);
	}
};

TEST_F(ItemPrompt, ReturnTakesTheOnlyCandidateAndRingsOtherwise)
{
	put(0, K_POTION);
	put(1, K_DAGGER);
	item_tester_tval = TV_POTION;
	EXPECT_EQ(ask("\r"), 0);

	item_tester_tval = 0;
	EXPECT_EQ(ask("\r\033"), -999);
	EXPECT_EQ(hdl_noise, 1);
}

TEST_F(ItemPrompt, LettersChooseAndUpperCaseAsksFirst)
{
	put(0, K_POTION);
	put(1, K_SCROLL);
	EXPECT_EQ(ask("b"), 1);
	// An empty slot's letter rings and the prompt goes on.
	EXPECT_EQ(ask("zb"), 1);
	EXPECT_EQ(hdl_noise, 1);

	EXPECT_EQ(ask("By"), 1);
	// A "no" to the question ends the whole prompt.
	EXPECT_EQ(ask("Bn"), -999);
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(ItemPrompt, InscriptionGuardsAskForTheirCommandOrEveryCommand)
{
	put(0, K_POTION);
	put(1, K_SCROLL);
	inscribe(&inventory[0], "!q");
	inscribe(&inventory[1], "!*");

	struct {
		int cmd;
		cptr keys;
		int want;
	} cases[] = {
		{ 'q', "an", -999 }, // guarded against this command: refused
		{ 'q', "ay", 0 },
		{ 'r', "a", 0 }, // another command passes without a question
		{ 'r', "bn", -999 }, // "!*" guards against every command
		{ 'E', "by", 1 },
	};
	for (const auto &c : cases) {
		command_cmd = (s16b)c.cmd;
		EXPECT_EQ(ask(c.keys), c.want) << c.keys;
		EXPECT_EQ(hdl_pending(), 0) << c.keys;
	}
}

TEST_F(ItemPrompt, TagsChooseByDigitAndByCommandAndDigit)
{
	put(0, K_POTION);
	put(1, K_SCROLL);
	put(2, K_RATION);
	inscribe(&inventory[1], "@3");
	inscribe(&inventory[2], "@r2");

	EXPECT_EQ(ask("3"), 1);
	command_cmd = 'r';
	EXPECT_EQ(ask("2"), 2);
	// For another command that tag is no tag: the bell, then Escape.
	command_cmd = 'q';
	EXPECT_EQ(ask("2\033"), -999);
	EXPECT_EQ(hdl_noise, 1);
	// A tagged item the tester refuses rings too.
	item_tester_tval = TV_POTION;
	EXPECT_EQ(ask("3\033"), -999);
	EXPECT_EQ(hdl_noise, 2);
}

TEST_F(ItemPrompt, TagsSkipDoubleByteCharacters)
{
	put(0, K_POTION);
	put(1, K_SCROLL);
	// The second byte of this character is '@' (0x40); the real tag follows.
	inscribe(&inventory[0], "\x81\x40"
	                        "1");
	inscribe(&inventory[1], "\x81\x40@1");
	EXPECT_EQ(ask("1"), 1);
}

TEST_F(ItemPrompt, TheTesterIsClearedAfterEveryCall)
{
	static bool (*hook)(object_type *) = [](object_type *o) { return o->tval == TV_POTION; };
	put(0, K_DAGGER);

	struct {
		cptr keys;
		int mode;
	} calls[] = { { "a", USE_INVEN }, { "\033", USE_INVEN }, { "", USE_FLOOR } };
	for (const auto &c : calls) {
		item_tester_tval = TV_SWORD;
		item_tester_hook = hook;
		(void)ask(c.keys, c.mode);
		EXPECT_EQ(item_tester_tval, 0) << c.keys;
		EXPECT_EQ(item_tester_hook, nullptr) << c.keys;
	}
}

TEST_F(ItemPrompt, NothingToChooseShowsTheMessage)
{
	put(0, K_DAGGER);
	item_tester_tval = TV_POTION;
	EXPECT_EQ(ask("", USE_INVEN | USE_FLOOR, "飲める薬がない。"), -999);
	EXPECT_STREQ(message_str(0), "飲める薬がない。");
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_FALSE(command_see);
}

TEST_F(ItemPrompt, SlashAndMinusMoveBetweenTheLists)
{
	put(0, K_POTION);
	put(INVEN_WIELD, K_DAGGER);
	s16b o1 = on_floor(K_SCROLL);

	EXPECT_EQ(ask("/a"), INVEN_WIELD);
	EXPECT_EQ(ask("-a"), -o1);
	// On a floor list of one, a second '-' takes it.
	EXPECT_EQ(ask("--"), -o1);
	EXPECT_EQ(ask("-/a"), 0);
	// The equipment is not offered: '/' rings.
	EXPECT_EQ(ask("/a", USE_INVEN), 0);
	EXPECT_EQ(hdl_noise, 1);
}

TEST_F(ItemPrompt, ThePromptLineNamesTheRangeAndTheOtherLists)
{
	always_show_list = FALSE;
	put(0, K_POTION);
	put(1, K_SCROLL);
	put(INVEN_WIELD, K_DAGGER);
	on_floor(K_RATION);
	feed_slowly("\033");
	EXPECT_EQ(ask(""), -999);
	EXPECT_EQ(last_prompt(), "(持ち物:a-b, '*'一覧, '/'装備品, '-'床上, ESC) どれ?");
	feed_slowly("/\033");
	EXPECT_EQ(ask(""), -999);
	EXPECT_EQ(last_prompt(), "(装備品:a-a, '*'一覧, '/'持ち物, '-'床上, ESC) どれ?");
	always_show_list = TRUE;
	feed_slowly("-\033");
	EXPECT_EQ(ask(""), -999);
	EXPECT_EQ(last_prompt(), "(床上:a-a, '/'持ち物, ESC) どれ?");
}

TEST_F(ItemPrompt, AFloorPileListsOnlyTwentyThree)
{
	for (int i = 0; i < 30; i++) on_floor(i % 2 ? K_DAGGER : K_ROBE);
	int items[32], num = 0;
	EXPECT_TRUE(scan_floor(items, &num, py, px, 0x01));
	EXPECT_EQ(num, 23);
	EXPECT_TRUE(scan_floor(items, &num, py, px, 0x05));
	EXPECT_EQ(num, 1);
	// Nothing is listed on the level's edge.
	EXPECT_FALSE(scan_floor(items, &num, 0, px, 0));

	feed_slowly("\033");
	EXPECT_EQ(ask("", USE_FLOOR), -999);
	EXPECT_EQ(last_prompt(), "(床上:a-w, ESC) どれ?");
	scan_floor(items, &num, py, px, 0x01);
	EXPECT_EQ(ask("w", USE_FLOOR), -items[22]);
	EXPECT_EQ(ask("x\033", USE_FLOOR), -999);
	EXPECT_EQ(hdl_noise, 1);
}

TEST_F(ItemPrompt, BookClassesFollowTheRealms)
{
	put(0, K_BOOK); // tval 112: realm 2
	item_tester_tval = TV_VALARIN_BOOK;
	EXPECT_EQ(ask("a", USE_INVEN), -999);
	p_ptr->realm2 = 2;
	item_tester_tval = TV_VALARIN_BOOK;
	EXPECT_EQ(ask("a", USE_INVEN), 0);
}

TEST_F(ItemPrompt, ARepeatedCommandTakesTheSameItem)
{
	put(0, K_POTION);
	put(1, K_SCROLL);
	EXPECT_EQ(ask("b"), 1);
	// The repeat buffer now holds the choice; a repeat reads it back.
	repeat__idx = repeat__cnt - 1;
	EXPECT_EQ(ask(""), 1);
	EXPECT_EQ(hdl_pending(), 0);
}

// ---- Picking up ----

struct Pickup : public ItemPrompt {
	void SetUp() override
	{
		ItemPrompt::SetUp();
		carry_query_flag = FALSE;
		prompt_pickup_heavy = FALSE;
		p_ptr->au = 0;
	}
};

TEST_F(Pickup, OneLightObjectIsPickedUpWithoutAQuestion)
{
	on_floor(K_POTION, 2);
	py_pickup_floor(TRUE);
	EXPECT_EQ(inventory[0].k_idx, K_POTION);
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	EXPECT_EQ(hdl_pending(), 0);
	char name[160];
	object_desc(name, &inventory[0], TRUE, 0);
	EXPECT_TRUE(said(format("%sを拾った。", name)));
	EXPECT_TRUE(last_ends("(a)を持っている。"));
}

TEST_F(Pickup, CarryQueryAsksAndNoLeavesItThere)
{
	carry_query_flag = TRUE;
	s16b o = on_floor(K_POTION);
	feed("n");
	py_pickup_floor(TRUE);
	EXPECT_EQ(cave[py][px].o_idx, o);
	EXPECT_EQ(inven_cnt, 0);
	feed("y");
	py_pickup_floor(TRUE);
	EXPECT_EQ(inven_cnt, 1);
}

TEST_F(Pickup, WithoutPickupTheFloorIsNamed)
{
	on_floor(K_POTION);
	py_pickup_floor(FALSE);
	EXPECT_TRUE(last_ends("がある。"));
	on_floor(K_DAGGER);
	on_floor(K_ROBE);
	py_pickup_floor(FALSE);
	EXPECT_STREQ(message_str(0), "3つのアイテムがある。");
	EXPECT_EQ(inven_cnt, 0);
}

TEST_F(Pickup, GoldIsAlwaysTaken)
{
	s16b g = on_floor(K_GOLD);
	o_list[g].pval = 250;
	py_pickup_floor(FALSE);
	EXPECT_EQ(p_ptr->au, 250);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	EXPECT_TRUE(last_ends("を見つけた。"));
}

TEST_F(Pickup, SeveralObjectsAskWhichOne)
{
	on_floor(K_POTION);
	s16b d = on_floor(K_DAGGER);
	int items[4], num;
	scan_floor(items, &num, py, px, 0);
	int pos = items[0] == d ? 0 : 1;
	feed(pos ? "b" : "a");
	py_pickup_floor(TRUE);
	EXPECT_EQ(inventory[0].k_idx, K_DAGGER);
	EXPECT_EQ(pile_size(py, px), 1);
}

TEST_F(Pickup, AFullPackLeavesTheObjectWithItsMessage)
{
	for (int i = 0; i < INVEN_PACK; i++) put(i, K_DAGGER);
	s16b o = on_floor(K_ROBE);
	py_pickup_floor(TRUE);
	EXPECT_EQ(cave[py][px].o_idx, o);
	EXPECT_TRUE(last_ends("を入れる隙間がない。"));
}

TEST_F(Pickup, MatchingAmmunitionJoinsTheQuiver)
{
	put(INVEN_BOW, K_BOW);
	put(INVEN_AMMO, K_ARROW, 10);
	inventory[INVEN_AMMO].ident |= IDENT_KNOWN;
	int before = equip_cnt;
	for (int i = 0; i < 2; i++) {
		s16b a = on_floor(K_ARROW, 5);
		o_list[a].ident |= IDENT_KNOWN;
	}
	py_pickup_floor(TRUE);
	EXPECT_EQ(inventory[INVEN_AMMO].number, 20);
	EXPECT_EQ(cave[py][px].o_idx, 0);
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(equip_cnt, before);
	EXPECT_TRUE(said("拾ったアイテムを矢筒に加えた。"));
}

TEST_F(Pickup, HeavyObjectsAskWhenTheyWouldSlowTheCharacter)
{
	prompt_pickup_heavy = TRUE;
	s16b o = on_floor(K_ROBE);
	o_list[o].weight = 30000;
	feed("n");
	py_pickup_floor(TRUE);
	EXPECT_EQ(cave[py][px].o_idx, o);
	o_list[o].weight = 1;
	py_pickup_floor(TRUE);
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(hdl_pending(), 0);
}

} // namespace
