// The use fixture's lit room with monsters, ready for realm spells: a class
// record whose flags the tests choose, spell levels that give the power a
// test asks for, the information text of a spell and its cast with keys.
#pragma once

#include "../game/use_fixture.h"

#include <cstring>
#include <string>

#include "core/z-rand.h"
#include "magic/cmd5-spell.h"
#include "player/xtra2.h"

struct RealmWorld : public UseWorld {
	player_class klass{};

	void SetUp() override
	{
		UseWorld::SetUp();
		std::memset(spell_level, 0, sizeof(spell_level));
		klass = player_class{};
		cp_ptr = &klass;
		p_ptr->lev = 30;
		p_ptr->to_s = 0;
		info_spell = FALSE;
		spell_txt[0] = '\0';
	}

	void TearDown() override
	{
		std::memset(spell_level, 0, sizeof(spell_level));
		UseWorld::TearDown();
	}

	// The information text of the spell at power P (spell level P + 1).
	static std::string info(int realm, int spell, int power)
	{
		spell_level[realm][spell] = (byte)(power + 1);
		char out[SPELL_TXT_LEN];
		spell_info(out, spell, realm, 0);
		return out;
	}

	// Casts the spell at power P with the keys its prompts read.
	template <class F>
	void cast(F body, int spell, int power, cptr keys = "")
	{
		run([&] { body(spell, (byte)power); }, keys);
	}

	int lost(int m, int hp = 500) const { return hp - m_list[m].hp; }

	// The generator from a seed, wherever it stood (the stirring starts
	// from the current place).
	static void reseed(u32b s)
	{
		Rand_place = 0;
		Rand_state_init(s);
	}

	// Whether the spell's information text takes from the generator just
	// what randint(n) takes (Rand_div(-n) for n below 0, nothing for 0).
	static bool info_draws(int realm, int spell, int n)
	{
		reseed(7);
		(void)info(realm, spell, 3);
		s32b after = Rand_div(1000000);
		reseed(7);
		if (n > 0) (void)randint(n);
		if (n < 0) (void)Rand_div(-n);
		return after == Rand_div(1000000);
	}

	// Reseeds so that the next randint(n) lies in lo..hi.
	static u32b seed_for(int n, int lo, int hi)
	{
		for (u32b s = 1; s < 100000; s++) {
			reseed(s);
			int r = randint(n);
			if (r >= lo && r <= hi) {
				reseed(s);
				return s;
			}
		}
		ADD_FAILURE() << "no seed gives " << lo << ".." << hi;
		return 1;
	}
};
