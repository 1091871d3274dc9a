// Pseudo-identification and psychometry: the four feeling rules, the
// feelings carried objects give up once a tick (equipment always, the pack
// one time in five, never while confused), and the feeling of one chosen
// object.
#include "support/world_fixture.h"

#include "core/option.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon-world.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"

#include <algorithm>
#include <vector>

namespace {

class Sensing : public WorldTest {
  protected:
	player_class klass{};
	player_class *kept_class = nullptr;
	std::vector<object_kind> kept_kinds;

	void SetUp() override
	{
		WorldTest::SetUp();
		open_level_make(22, 66, 10, 30);
		kept_kinds.assign(k_info, k_info + max_k_idx);
		kept_class = cp_ptr;
		klass = *cp_ptr;
		// A feeling every tick.
		klass.sense_base = 1;
		klass.sense_pl = 0;
		klass.sense_plus = 1;
		klass.sense_heavy = 1;
		klass.sense_heavy_magic = 1;
		cp_ptr = &klass;
		p_ptr->confused = 0;
		english_object = FALSE;
	}

	void TearDown() override
	{
		cp_ptr = kept_class;
		std::copy(kept_kinds.begin(), kept_kinds.end(), k_info);
		WorldTest::TearDown();
	}

	static int kind(int tval)
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].tval == tval && k_info[k].name && !(k_info[k].flags3 & TR3_NORM_ART)) return k;
		return 0;
	}

	// An unknown object of the class; the kind's cost set when given.
	static object_type made(int tval, s32b cost = -1)
	{
		object_type o{};
		int k = kind(tval);
		object_prep(&o, k);
		o.to_h = o.to_d = o.to_a = 0;
		o.ident = 0;
		if (cost >= 0) k_info[k].cost = cost;
		k_info[k].easy_know = FALSE;
		k_info[k].aware = FALSE;
		return o;
	}

	static bool said(const std::string &text)
	{
		std::vector<std::string> m = messages();
		return std::find(m.begin(), m.end(), text) != m.end();
	}
};

// Each rule in its order, the first that applies deciding.
TEST_F(Sensing, FeelingsFollowTheirRules)
{
	struct weapon_case {
		cptr what;
		void (*make)(object_type *);
		byte heavy, light;
	} weapons[] = {
		{ "plain", [](object_type *) {}, 2, 0 },
		{ "with a bonus", [](object_type *o) { o->to_h = 3; }, 4, 3 },
		{ "bonus less than malus", [](object_type *o) { o->to_h = 3, o->to_d = -5; }, 2, 0 },
		{ "cursed", [](object_type *o) { o->ident |= IDENT_CURSED; }, 1, 1 },
		{ "ego", [](object_type *o) { o->name2 = 1; }, 5, 3 },
		{ "cursed ego", [](object_type *o) { o->name2 = 1, o->ident |= IDENT_CURSED; }, 6, 1 },
		{ "artifact", [](object_type *o) { o->name1 = 1; }, 8, 3 },
		{ "cursed artifact", [](object_type *o) { o->name1 = 1, o->ident |= IDENT_CURSED; }, 7, 1 },
	};
	for (auto &c : weapons) {
		object_type o = made(TV_SWORD);
		c.make(&o);
		EXPECT_EQ(value_check_aux1(&o), c.heavy) << c.what;
		EXPECT_EQ(value_check_aux2(&o), c.light) << c.what;
		EXPECT_EQ(value_check_aux1_magic(&o), 0) << c.what;
		EXPECT_EQ(value_check_aux2_magic(&o), 0) << c.what;
	}

	struct magic_case {
		int tval;
		s32b cost;
		byte heavy, light;
	} magic[] = {
		{ TV_POTION, 0, 7, 1 },
		{ TV_POTION, 2, 6, 2 },
		{ TV_POTION, 99, 2, 2 },
		{ TV_POTION, 100, 4, 3 },
		{ TV_WAND, 9999, 4, 3 },
		{ TV_SCROLL, 10000, 5, 3 },
		{ TV_FOOD, 0, 7, 1 },
		{ TV_FOOD, 10, 2, 2 },
		{ TV_FOOD, 11, 4, 3 },
	};
	for (auto &c : magic) {
		object_type o = made(c.tval, c.cost);
		EXPECT_EQ(value_check_aux1_magic(&o), c.heavy) << c.tval << " at " << c.cost;
		EXPECT_EQ(value_check_aux2_magic(&o), c.light) << c.tval << " at " << c.cost;
	}
}

// Worn objects give up their feeling at once and say where they are worn;
// a feeling already had is not had again.
TEST_F(Sensing, WornObjectsTellTheirFeelingOnce)
{
	inventory[INVEN_WIELD] = made(TV_SWORD);
	inventory[INVEN_WIELD].to_h = 5;
	reset_messages();
	sense_inventory();
	EXPECT_TRUE(inventory[INVEN_WIELD].ident & IDENT_SENSE);
	EXPECT_EQ(inventory[INVEN_WIELD].sense, 4);
	char name[160];
	object_desc(name, &inventory[INVEN_WIELD], FALSE, 0);
	EXPECT_TRUE(said(format("%s%s(%c)は上質という感じがする...", describe_use(INVEN_WIELD), name, index_to_label(INVEN_WIELD))))
		<< ::testing::PrintToString(messages());
	reset_messages();
	sense_inventory();
	EXPECT_TRUE(messages().empty());

	// A light sensing class feels nothing of a plain weapon.
	klass.sense_heavy = 0;
	inventory[INVEN_WIELD] = made(TV_SWORD);
	sense_inventory();
	EXPECT_FALSE(inventory[INVEN_WIELD].ident & IDENT_SENSE);
}

// The pack is looked at one tick in five on average; confusion stops it.
TEST_F(Sensing, ThePackFeelsNowAndThenAndNeverWhenConfused)
{
	inventory[0] = made(TV_POTION, 0);
	inven_cnt = 1;
	p_ptr->confused = 10;
	for (int i = 0; i < 100; i++) sense_inventory();
	EXPECT_FALSE(inventory[0].ident & IDENT_SENSE);

	p_ptr->confused = 0;
	int ticks = 0;
	while (!(inventory[0].ident & IDENT_SENSE) && ticks < 500) {
		reset_messages();
		sense_inventory();
		ticks++;
	}
	ASSERT_TRUE(inventory[0].ident & IDENT_SENSE);
	EXPECT_EQ(inventory[0].sense, 7);
	char name[160];
	object_desc(name, &inventory[0], FALSE, 0);
	EXPECT_TRUE(said(format("ザックの中の%s(%c)は恐ろしいという感じがする...", name, index_to_label(0))));

	// Over many objects about one in five is felt in a tick.
	int felt = 0;
	for (int round = 0; round < 200; round++) {
		inventory[0].ident &= ~IDENT_SENSE;
		sense_inventory();
		felt += (inventory[0].ident & IDENT_SENSE) != 0;
	}
	EXPECT_GT(felt, 15);
	EXPECT_LT(felt, 75);
}

// Psychometry asks for one object: magic by its rule, anything else as a
// weapon; one already felt or known tells nothing new.
TEST_F(Sensing, PsychometryFeelsTheChosenObject)
{
	inventory[0] = made(TV_POTION, 5000);
	inventory[1] = made(TV_SWORD);
	inventory[1].name2 = 1;
	inventory[2] = made(TV_SPIKE);
	inven_cnt = 3;
	char name[160];

	feed("a");
	reset_messages();
	EXPECT_TRUE(psychometry());
	object_desc(name, &inventory[0], FALSE, 0);
	EXPECT_TRUE(said(format("%sは上質という感じがする...", name))) << ::testing::PrintToString(messages());
	EXPECT_EQ(inventory[0].sense, 4);

	feed("b");
	reset_messages();
	EXPECT_TRUE(psychometry());
	object_desc(name, &inventory[1], FALSE, 0);
	EXPECT_TRUE(said(format("%sは高級品という感じがする...", name)));
	EXPECT_EQ(inventory[1].sense, 5);

	feed("a");
	reset_messages();
	EXPECT_TRUE(psychometry());
	EXPECT_TRUE(said("何も新しいことは判らなかった。"));

	// Anything else is felt as a weapon would be.
	feed("c");
	reset_messages();
	EXPECT_TRUE(psychometry());
	object_desc(name, &inventory[2], FALSE, 0);
	EXPECT_TRUE(said(format("%sは並という感じがする...", name)));
	EXPECT_EQ(inventory[2].sense, 2);

	feed("\033");
	EXPECT_FALSE(psychometry());
}

} // namespace
