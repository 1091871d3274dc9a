// Runecraft on the small open level: the numbers of a spell, casting at
// once with its overhead, carving a stone and casting from it, the menu of
// memorised spells, and the refusals; and the class keys of the alchemist
// and the runecarver reaching their menus.
#include "power_fixture.h"

#include "core/option.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "object/pack.h"
#include "magic/tables.h"

namespace {

class Rune : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		cp_ptr = class_named("Runecarver");
		ASSERT_NE(cp_ptr, nullptr);
		// Index 37 of the spell stat never fails a cast.
		for (int s = 0; s < 6; s++) p_ptr->stat_ind[s] = 37;
		p_ptr->lev = 20;
		rune_num = 0;
		for (auto &r : rune_spells) r = rune_spell_entry{};
		flush_failure = FALSE;
		wizard = FALSE;
	}

	void TearDown() override
	{
		rune_num = 0;
		for (auto &r : rune_spells) r = rune_spell_entry{};
		wizard = FALSE;
		PowerTest::TearDown();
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

	static int carried(int tval, int sval)
	{
		int n = 0;
		for (int i = 0; i <= INVEN_PACK; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval && inventory[i].sval == sval) n += inventory[i].number;
		return n;
	}

	static void memorise(int type, u16b runes, int mana, cptr name)
	{
		rune_spell_entry *s = &rune_spells[rune_num++];
		strnfmt(s->name, sizeof(s->name), "%s", name);
		s->type = (s16b)type;
		s->runes = runes;
		s->mana = (s16b)mana;
	}
};

TEST_F(Rune, EveryRuneKindHasItsRow)
{
	for (int k = 1; k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		if (!k_ptr->name) continue;
		if (k_ptr->tval == TV_RUNE1) {
			EXPECT_TRUE(k_ptr->sval > 0 && k_ptr->sval < MAX_GF) << k;
		}
		if (k_ptr->tval != TV_RUNE2 || k_ptr->sval == RUNE_STONE) continue;
		int rows = 0;
		for (auto &r : rune_shapes) rows += r.sval == k_ptr->sval;
		EXPECT_EQ(rows, 1) << "shape " << (int)k_ptr->sval;
	}
	const u16b bits[RUNE_SHAPE_ROWS] = { RUNE_SELF, RUNE_ARROW, RUNE_RAY, RUNE_SPHERE, RUNE_VIEW, RUNE_STORM };
	const int complexity[RUNE_SHAPE_ROWS] = { 0, 0, 1, 2, 4, 3 };
	for (int i = 0; i < RUNE_SHAPE_ROWS; i++) {
		EXPECT_EQ(rune_shapes[i].sval, i);
		EXPECT_EQ(1 << rune_shapes[i].sval, bits[i]);
		EXPECT_EQ(rune_shapes[i].complexity, complexity[i]) << i;
		EXPECT_TRUE(lookup_kind(TV_RUNE2, i)) << i;
	}
	EXPECT_EQ(rune_shape_find(RUNE_STONE), nullptr);
}

TEST_F(Rune, TheManaGivesTheDiceAndTheShapesTheChance)
{
	const int roots[][2] = { { 0, 0 }, { 1, 1 }, { 4, 2 }, { 8, 2 }, { 9, 3 } };
	for (auto &r : roots) EXPECT_EQ(sroot(r[0]), r[1]) << r[0];

	const struct {
		int mana, to_s, dice, sides;
	} powers[] = { { 6, 0, 3, 11 }, { 6, 4, 3, 22 }, { 0, 0, 2, 7 }, { 18, 0, 4, 14 } };
	for (auto &c : powers) {
		p_ptr->to_s = (s16b)c.to_s;
		int power = c.mana, dice;
		rune_calc_power(&power, &dice);
		EXPECT_EQ(dice, c.dice) << c.mana << " " << c.to_s;
		EXPECT_EQ(power, c.sides) << c.mana << " " << c.to_s;
	}
	p_ptr->to_s = 0;

	// Ray and sphere: complexity 3; a middling stat adds nothing and
	// floors nothing at index 10.
	rune_spell_entry s{ "", GF_FIRE, RUNE_RAY | RUNE_SPHERE, 6 };
	EXPECT_EQ(spell_chance_rune(&s), 0);
	for (int i = 0; i < 6; i++) p_ptr->stat_ind[i] = 10;
	EXPECT_EQ(spell_chance_rune(&s), 15 + 11);
	p_ptr->stun = 60;
	EXPECT_EQ(spell_chance_rune(&s), 15 + 11 + 25);
	s.mana = 30000;
	EXPECT_EQ(spell_chance_rune(&s), 95);
}

TEST_F(Rune, ACastTakesItsManaAndTheOverheadOfItsShapes)
{
	put(0, TV_RUNE1, 5);
	put(1, TV_RUNE2, 2); // ray
	put(2, TV_RUNE2, 3); // sphere
	int m = monster_at(10, 34);
	// Ray and sphere at level 20: 10 mana and (20 / 5) x 3 more.
	run(do_cmd_rune, "abc10\r6");
	EXPECT_EQ(p_ptr->csp, 100 - 22);
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(hurt(m));
	EXPECT_EQ(carried(TV_RUNE1, 5), 1); // casting uses no rune
	EXPECT_EQ(hdl_pending(), 0);

	// Asked for 50 with 30 left, the cast gets 18 and takes it all.
	wizard = TRUE;
	p_ptr->csp = 30;
	run(do_cmd_rune, "abc50\r6");
	EXPECT_EQ(p_ptr->csp, 0);
	bool power18 = FALSE;
	for (auto &msg : messages()) power18 |= msg.rfind("Rune 4d14 = dam ", 0) == 0;
	EXPECT_TRUE(power18);
}

TEST_F(Rune, ACancelledDirectionStillTakesTheManaAndTheTurn)
{
	put(0, TV_RUNE1, 5);
	put(1, TV_RUNE2, 1); // arrow: no overhead
	run(do_cmd_rune, "ab10\r\x1b");
	EXPECT_EQ(p_ptr->csp, 90);
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(Rune, CarvingUsesOneOfEachRuneAndOneStone)
{
	// Two fire runes apart (their inscriptions keep them apart): the carving
	// takes one, not one from each.
	put(0, TV_RUNE1, 5)->note = (u16b)quark_add("one");
	put(1, TV_RUNE1, 5)->note = (u16b)quark_add("two");
	put(2, TV_RUNE2, 3, 3); // sphere
	put(3, TV_RUNE2, RUNE_STONE, 2);
	run(do_cmd_runecrafter, "CRyac8\rd\r");
	EXPECT_EQ(hdl_pending(), 0);
	EXPECT_EQ(energy_use, 400);
	EXPECT_EQ(carried(TV_RUNE1, 5), 1);
	EXPECT_EQ(carried(TV_RUNE2, 3), 2);
	int carved = 0, empty = 0, c = -1;
	for (int i = 0; i <= INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (o->tval != TV_RUNE2 || o->sval != RUNE_STONE) continue;
		if (o->pval) {
			carved += o->number;
			c = i;
		} else {
			empty += o->number;
		}
	}
	EXPECT_EQ(carved, 1);
	EXPECT_EQ(empty, 1);
	ASSERT_GE(c, 0);
	EXPECT_EQ(inventory[c].pval, GF_FIRE);
	EXPECT_EQ(inventory[c].pval2, RUNE_SPHERE);
	EXPECT_EQ(inventory[c].pval3, 8);

	// The stone casts without the runes: 6 of its 8 mana and the sphere's
	// overhead of 8.
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_RUNE1 || (inventory[i].tval == TV_RUNE2 && inventory[i].sval == 3))
			inventory[i].number = 0;
	for (int i = INVEN_PACK; i >= 0; i--) (void)inven_item_optimize(i);
	int s = -1;
	for (int i = 0; i <= INVEN_PACK; i++)
		if (inventory[i].tval == TV_RUNE2 && inventory[i].pval) s = i;
	ASSERT_GE(s, 0);
	std::string keys = std::string("R") + (char)('a' + s);
	run(do_cmd_runecrafter, keys.c_str());
	EXPECT_EQ(p_ptr->csp, 100 - 14);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Rune, AStoneOfAnElementNoProjectionHasCastsNothing)
{
	object_type *o = put(0, TV_RUNE2, RUNE_STONE);
	o->pval = 70000; // would read as element 4464 in 16 bits
	o->pval2 = RUNE_SPHERE;
	o->pval3 = 10;
	run(do_cmd_runestone, "a");
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_TRUE(said("ルーンは何の力も示さなかった。"));
}

TEST_F(Rune, MemorisedSpellsAreNamedChosenByPageAndDeleted)
{
	put(0, TV_RUNE1, 5);
	put(1, TV_RUNE2, 3);
	run(do_cmd_runecrafter, "CMab7\rBlaze\r");
	ASSERT_EQ(rune_num, 1);
	EXPECT_STREQ(rune_spells[0].name, "Blaze");
	EXPECT_EQ(rune_spells[0].type, 5);
	EXPECT_EQ(rune_spells[0].runes, RUNE_SPHERE);
	EXPECT_EQ(rune_spells[0].mana, 7);
	EXPECT_EQ(energy_use, 100);
	// Escape at the name keeps the default one.
	run(do_cmd_rune_add_mem, "ab7\r\x1b");
	EXPECT_STREQ(rune_spells[1].name, "無名のルーン呪文");

	// Twelve spells make two pages: the second page's first is the 11th.
	while (rune_num < 12) memorise(GF_COLD, RUNE_SPHERE, rune_num, "more");
	int i = -1;
	hdl_feed("ba");
	EXPECT_TRUE(select_runespell(FALSE, &i));
	EXPECT_EQ(i, 10);
	// Renamed from its page, then cast from memory with the runes carried.
	hdl_feed("a/aFirst\r\r");
	EXPECT_FALSE(select_runespell(FALSE, &i));
	EXPECT_STREQ(rune_spells[0].name, "First");
	run(do_cmd_rune_cast, "aa");
	EXPECT_EQ(p_ptr->csp, 100 - 7 - 8);
	// The page's list: a header and a row of name, chance, mana and dice.
	hdl_feed("a*");
	hdl_feed_pause(1);
	hdl_feed_key(0x1b);
	EXPECT_FALSE(select_runespell(FALSE, &i));
	EXPECT_NE(waited_row(1).find("名前"), std::string::npos) << waited_row(1);
	EXPECT_NE(waited_row(1).find("失敗 ＭＰ 効果"), std::string::npos) << waited_row(1);
	std::string row = waited_row(2);
	EXPECT_EQ(row.substr(0, 26), std::string(20, ' ') + "  a) F") << row;
	EXPECT_NE(row.find("   0%    7 3d11"), std::string::npos) << row;
	EXPECT_NE(waited_row(11).find("j) more"), std::string::npos) << waited_row(11);
	EXPECT_EQ(waited_row(12), "");

	// Deleting the second moves the rest down.
	run(do_cmd_rune_del, "ab");
	EXPECT_EQ(rune_num, 11);
	EXPECT_STREQ(rune_spells[0].name, "First");
	EXPECT_EQ(rune_spells[1].mana, 2);
	EXPECT_EQ(rune_spells[11].mana, 0);
}

TEST_F(Rune, RefusalsCostNothing)
{
	memorise(GF_COLD, RUNE_SPHERE | RUNE_ARROW, 5, "cold");
	const struct {
		void (*cmd)(void);
		void (*set)(void);
		cptr keys, msg;
	} cases[] = {
		{ do_cmd_rune_cast, [] {}, "aa", "このルーン呪文を使うのに必要なルーンを持っていない！" },
		{ do_cmd_rune_cast, [] { p_ptr->csp = 0; }, "", "MPがない！" },
		{ do_cmd_rune, [] { p_ptr->confused = 3; }, "", "混乱していてルーンが使えない！" },
		{ do_cmd_runestone, [] { p_ptr->antimagic = 1; }, "", "反魔法フィールドの中ではあらゆる魔法が使えない。" },
		{ do_cmd_rune_add_mem, [] { rune_num = MAX_RUNES; }, "", "これ以上ルーン呪文を覚えられない！" },
		{ do_cmd_rune_del, [] { rune_num = 0; }, "", "唱えられるルーン呪文がない。" },
		{ do_cmd_runestone, [] {}, "", "ルーン石を持っていない。" },
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.msg);
		p_ptr->csp = 100;
		p_ptr->confused = 0;
		p_ptr->antimagic = 0;
		rune_num = 1;
		reset_messages();
		c.set();
		run(c.cmd, c.keys);
		EXPECT_TRUE(said(c.msg));
		EXPECT_EQ(energy_use, 0);
		EXPECT_EQ(hdl_pending(), 0);
	}
	p_ptr->antimagic = 0;
}

TEST_F(Rune, TheClassKeysReachTheAlchemyAndRuneMenus)
{
	const struct {
		cptr cls, prompt;
	} cases[] = {
		{ "Runecarver", "ルーン呪文:[C]作成" },
		{ "Alchemist", "エッセンスの追加[A]、抽出[E]?" },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(k.cls);
		fresh();
		cp_ptr = class_named(k.cls);
		ASSERT_NE(cp_ptr, nullptr);
		p_ptr->lev = 10;
		object_prep(&inventory[INVEN_HANDS], lookup_kind(TV_GLOVES, 1));
		hdl_feed_pause(1);
		hdl_feed_key(0x1b);
		command_cmd = 'm';
		process_command();
		ASSERT_FALSE(hdl_waits().empty());
		EXPECT_NE(waited_row(0).find(k.prompt), std::string::npos) << waited_row(0);
	}
}

} // namespace
