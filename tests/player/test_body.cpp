// The body layout: slots from the race, race modifier, class, a possessed
// body, the shifting class's limbs and the bear's shape, and what is worn
// where a slot disappears.
#include "bonus_fixture.h"

#include <string>

namespace {

using Body = BonusWorld;

// The slot kinds of the 28 body entries as a string: '-' for none, else a
// letter per kind.
std::string layout()
{
	std::string s;
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++) {
		switch (p_ptr->body_parts[k]) {
		case 0: s += '-'; break;
		case INVEN_WIELD: s += 'w'; break;
		case INVEN_BOW: s += 'b'; break;
		case INVEN_RING: s += 'r'; break;
		case INVEN_NECK: s += 'n'; break;
		case INVEN_LITE: s += 'l'; break;
		case INVEN_BODY: s += 'a'; break;
		case INVEN_OUTER: s += 'c'; break;
		case INVEN_ARM: s += 's'; break;
		case INVEN_HEAD: s += 'h'; break;
		case INVEN_HANDS: s += 'g'; break;
		case INVEN_FEET: s += 'f'; break;
		case INVEN_CARRY: s += 'm'; break;
		case INVEN_AMMO: s += 'q'; break;
		case INVEN_TOOL: s += 't'; break;
		default: s += '?'; break;
		}
	}
	return s;
}

TEST_F(Body, CountsGiveTheSlots)
{
	// Slots 24-26 weapons, 27 bow, 28-33 rings, 34-35 necks, 36 light, 37
	// body, 38 cloak, 39-41 shields, 42-43 helms, 44-46 gloves, 47-48 boots,
	// 49 carried monster, 50 ammunition, 51 tool.
	struct {
		cptr name;
		s8b race[BODY_PART_KINDS], mod[BODY_PART_KINDS], cls[BODY_PART_KINDS];
		s32b shifter_state;
		byte form;
		cptr layout;
	} cases[] = {
		{ "the plain body", { 1, 1, 1, 2, 1, 1 }, {}, {}, 0, 0, "w--brr----n-lacs--h-g--f-mqt" },
		{ "three hands, six fingers and two heads", { 3, 1, 1, 6, 2, 2 }, {}, {}, 0, 0,
		    "wwwbrrrrrrnnlacs--hhg--ffmqt" },
		{ "counts above the largest stop there", { 3, 1, 1, 6, 2, 2 }, { 2, 2, 5, 3, 1, 1 }, {}, 0, 0,
		    "wwwbrrrrrrnnlacssshhgggffmqt" },
		{ "a modifier that takes a hand away", { 1, 1, 1, 2, 1, 1 }, { -2, 0, 0, 0, 0, 0 }, {}, 0, 0,
		    "----rr----n-lacs--h-g--f-mqt" },
		{ "the class adds arms", { 1, 1, 1, 2, 1, 1 }, {}, { 0, 0, 1, 0, 0, 0 }, 0, 0,
		    "w--brr----n-lacss-h-gg-f-mqt" },
		{ "no arms: no shield, gloves or tool", { 1, 1, 0, 2, 1, 1 }, {}, {}, 0, 0, "w--brr----n-lac---h----f-mq-" },
		{ "the bear has paws", { 1, 1, 1, 2, 1, 1 }, {}, {}, 0, 27, "----rr----n-lac---h------mq-" },
		{ "the shifter grows a hand, an arm and a leg", { 1, 1, 1, 2, 1, 1 }, {}, {}, 64 | 32, 0,
		    "ww-brr----n-lacss-h-gg-ffmqt" },
	};
	for (auto &c : cases) {
		for (int i = 0; i < BODY_PART_KINDS; i++) {
			race.body_parts[i] = (byte)c.race[i];
			rmod.body_parts[i] = c.mod[i];
			cls.body_parts[i] = c.cls[i];
		}
		cls.magic_key = c.shifter_state ? 6 : 0;
		p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS] = c.shifter_state;
		p_ptr->mimic_form = c.form;
		calc_body();
		EXPECT_EQ(layout(), c.layout) << c.name;
	}
}

TEST_F(Body, APossessedBodyHasItsRacesCounts)
{
	monster_race &r = world.races[1];
	const byte parts[BODY_PART_KINDS] = { 0, 1, 0, 0, 1, 0 };
	for (int i = 0; i < BODY_PART_KINDS; i++) r.body_parts[i] = parts[i];
	cls.body_parts[3] = 2; // the class still adds its own
	p_ptr->body_monster = 1;
	calc_body();
	EXPECT_EQ(layout(), "----rr----n-lac---h------mq-");
}

TEST_F(Body, WhatIsWornWhereASlotGoesIsKeptInThePack)
{
	race.body_parts[0] = 2;
	calc_body();
	wear(INVEN_WIELD, K_DAGGER);
	wear(INVEN_WIELD + 1, K_DAGGER)->to_h = 3;
	wear(INVEN_ARM, K_ROBE);
	reset_messages();

	// A body with one hand and no arms.
	monster_race &r = world.races[1];
	const byte parts[BODY_PART_KINDS] = { 1, 1, 0, 2, 1, 1 };
	for (int i = 0; i < BODY_PART_KINDS; i++) r.body_parts[i] = parts[i];
	p_ptr->body_monster = 1;
	calc_body();

	EXPECT_TRUE(inventory[INVEN_WIELD].k_idx);
	EXPECT_FALSE(inventory[INVEN_WIELD + 1].k_idx);
	EXPECT_FALSE(inventory[INVEN_ARM].k_idx);
	int in_pack = 0;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx) in_pack++;
	EXPECT_EQ(in_pack, 2);
	EXPECT_EQ(said().size(), 2u);
}

TEST_F(Body, AFullPackSendsItToTheFloor)
{
	wear(INVEN_FEET, K_ROBE);
	for (int i = 0; i <= INVEN_PACK; i++) put(i, K_SPIKE);
	reset_messages();
	race.body_parts[5] = 0;
	calc_body();
	EXPECT_FALSE(inventory[INVEN_FEET].k_idx);
	EXPECT_EQ(pile_size(py, px), 1);
	EXPECT_EQ(said().size(), 1u);
}

} // namespace
