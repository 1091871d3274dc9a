// A rune spell memorised from the pack comes back with the savefile and is
// cast from memory after the load.
#include "../persist/persist_fixture.h"

#include "core/message.h"
#include "core/option.h"
#include "magic/cmd7.h"
#include "object/pack.h"

namespace {

class RuneSave : public PersistWorld {};

TEST_F(RuneSave, AMemorisedSpellIsSavedLoadedAndCast)
{
	fill_world();
	p_ptr->msp = p_ptr->csp = 100;
	p_ptr->confused = 0; // the filled character is confused
	p_ptr->antimagic = 0;
	auto_more = TRUE; // fed keys are answers, not -more- presses
	rune_num = 0;
	for (auto &r : rune_spells) r = rune_spell_entry{};
	object_type rune{}, sphere{};
	object_prep(&rune, lookup_kind(TV_RUNE1, 5));
	object_prep(&sphere, lookup_kind(TV_RUNE2, 3));
	(void)inven_carry(&rune, TRUE);
	(void)inven_carry(&sphere, TRUE);
	int r = -1, s = -1;
	for (int i = 0; i < INVEN_PACK; i++) {
		if (inventory[i].tval == TV_RUNE1) r = i;
		if (inventory[i].tval == TV_RUNE2) s = i;
	}
	ASSERT_GE(r, 0);
	ASSERT_GE(s, 0);

	std::string keys = std::string(1, (char)('a' + r)) + (char)('a' + s) + "12\rFlame\r";
	feed(keys.c_str());
	do_cmd_rune_add_mem();
	ASSERT_EQ(rune_num, 1);

	ASSERT_TRUE(save_player());
	wipe_world();
	rune_num = 0;
	for (auto &e : rune_spells) e = rune_spell_entry{};
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());

	ASSERT_EQ(rune_num, 1);
	EXPECT_STREQ(rune_spells[0].name, "Flame");
	EXPECT_EQ(rune_spells[0].type, 5);
	EXPECT_EQ(rune_spells[0].runes, RUNE_SPHERE);
	EXPECT_EQ(rune_spells[0].mana, 12);

	auto_more = TRUE;
	p_ptr->confused = 0;
	// Failed or not, the cast takes its mana and the sphere's overhead.
	p_ptr->csp = 100;
	int overhead = (p_ptr->lev / 5) * 2;
	feed("aa");
	energy_use = 0;
	do_cmd_rune_cast();
	EXPECT_EQ(p_ptr->csp, 100 - 12 - overhead);
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(hdl_pending(), 0);
	rune_num = 0;
	for (auto &e : rune_spells) e = rune_spell_entry{};
}

} // namespace
