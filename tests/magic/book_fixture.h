// The real data's level and pack with a book caster: a copy of the mage
// class (changed per test), Magery and Sigaldry as realms, nothing learned,
// and spells of its own made in numbers no realm row uses (Sigaldry,
// Chaos and Daemon hold 32 spells: 40 and up are free), so that the flow of
// the commands is tested whatever the realms' rows hold.
#pragma once

#include "game/level_pack_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The class index of the mage in the shipped tables.
#define CLASS_MAGE 1
// The first spell number that no realm of 32 spells has a row for.
#define FREE_SPELL 40

class BookTest : public LevelPackTest {
  protected:
	player_class klass{};
	player_class *old_cp = nullptr;

	void SetUp() override
	{
		LevelPackTest::SetUp();
		init_spell_tables();
		old_cp = cp_ptr;
		klass = class_info[CLASS_MAGE];
		// Casts never fail unless a test wants them to.
		klass.flags1 |= PR1_ZERO_FAIL;
		cp_ptr = &klass;
		p_ptr->pclass = CLASS_MAGE;
		p_ptr->realm1 = REALM_MAGERY;
		p_ptr->realm2 = REALM_SIGALDRY;
		p_ptr->lev = p_ptr->max_plv = 20;
		p_ptr->msp = p_ptr->csp = 50;
		p_ptr->mhp = p_ptr->chp = 5000;
		p_ptr->expfact = 100;
		p_ptr->exp = p_ptr->max_exp = (s32b)exp_for_level(20);
		p_ptr->stat_ind[A_INT] = 36;
		for (int i = 0; i < 6; i++) p_ptr->stat_cur[i] = p_ptr->stat_max[i] = 18 + 100;
		p_ptr->body_parts[0] = INVEN_WIELD;
		p_ptr->body_parts[1] = INVEN_BOW;
		for (int i = 0; i < 6; i++) p_ptr->body_parts[INVEN_RING - INVEN_WIELD + i] = INVEN_RING;
		wipe_spell_state();
		calc_magic();
		calc_magic_bonus();
		flush_failure = FALSE;
		always_show_list = FALSE;
		show_choices = FALSE;
		get_spell_all_hack = FALSE;
		energy_use = 0;
	}

	void TearDown() override
	{
		cp_ptr = old_cp;
		get_spell_all_hack = FALSE;
		init_spell_tables();
		LevelPackTest::TearDown();
	}

	static void wipe_spell_state()
	{
		for (int r = 0; r < MAX_REALM; r++) {
			spell_learned[r][0] = spell_learned[r][1] = 0;
			spell_forgotten[r][0] = spell_forgotten[r][1] = 0;
			spell_worked[r][0] = spell_worked[r][1] = 0;
			for (byte &l : spell_level[r]) l = 0;
		}
		for (int i = 0; i < MAX_REALM_SPELLS; i++) spell_order[i] = realm_order[i] = 99;
	}

	// A spell of the fixture's own in a book: its numbers (the table in use
	// rebuilt from them), its names, and its bit in the book, which then
	// holds only the fixture's spells.
	void make_spell(int realm, int sval, int spell, int level, int mana, int fail, int exp, cptr name = "Test spell",
	    cptr desc = "A spell of the tests.")
	{
		if (!own_book(realm, sval)) {
			fake_spell_flags[realm][sval][0] = fake_spell_flags[realm][sval][1] = 0;
			own_books.push_back(realm * BOOK_SVALS + sval);
		}
		realm_info_base[realm][spell] = { (byte)level, (byte)mana, (byte)fail, (byte)exp };
		spell_set_add(fake_spell_flags[realm][sval], spell);
		spell_names[realm][spell][0] = J_spell_names[realm][spell][0] = name;
		spell_names[realm][spell][1] = J_spell_names[realm][spell][1] = desc;
		calc_magic_bonus();
	}

	static void learn(int realm, int spell, int level = 1)
	{
		spell_set_add(spell_learned[realm], spell);
		spell_level[realm][spell] = (byte)level;
		calc_magic_bonus();
	}

	// A book of the realm and sval into pack slot 0.
	object_type *carry_book(int realm, int sval)
	{
		int k = lookup_kind(110 + realm, sval);
		EXPECT_NE(k, 0) << "book " << realm << " " << sval;
		object_prep(&inventory[0], k);
		inven_cnt = 1;
		return &inventory[0];
	}

	template <class F>
	void run(F cmd, cptr keys)
	{
		hdl_feed(keys);
		energy_use = 0;
		repeat__cnt = repeat__idx = 0;
		command_dir = 0;
		cmd();
		EXPECT_EQ(hdl_pending(), 0) << "keys left over: " << keys;
	}

	// The same with each key arriving while the game waits, so that every
	// screen a key answers is logged (hdl_waits).
	template <class F>
	void run_slowly(F cmd, cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
		run(cmd, "");
	}

	// The next Rand_div(m) of the main generator, without drawing it.
	static s32b peek_draw(s32b m)
	{
		u32b state[RAND_DEG];
		std::copy(std::begin(Rand_state), std::end(Rand_state), state);
		u16b place = Rand_place;
		s32b v = Rand_div(m);
		std::copy(std::begin(state), std::end(state), Rand_state);
		Rand_place = place;
		return v;
	}

	// Seeds the main generator so that its next Rand_div(100) fails a spell
	// of that chance (fail) or passes it.
	static void seed_roll(int chance, bool fail)
	{
		Rand_quick = FALSE;
		for (u32b seed = 1; seed < 100000; seed++) {
			Rand_state_init(seed);
			if ((peek_draw(100) < chance) == fail) return;
		}
		ADD_FAILURE() << "no seed found";
	}

	static bool heard(cptr text)
	{
		for (const std::string &m : messages())
			if (m.find(text) != std::string::npos) return true;
		return false;
	}

	static std::string last_message()
	{
		auto m = messages();
		return m.empty() ? "" : m.back();
	}

  private:
	std::vector<int> own_books;
	bool own_book(int realm, int sval) const
	{
		return std::find(own_books.begin(), own_books.end(), realm * BOOK_SVALS + sval) != own_books.end();
	}
};
