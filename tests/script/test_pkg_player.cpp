/*
 * Checks the player package from both sides: scripts read and write the player's record, the race,
 * class and deity tables and some game globals, and the tests compare the C++ data. Scripts count
 * arrays from one, so index n there is n - 1 here. One test opens package player_c in the
 * interpreter part-way through, because class records show their fields only after that; the last
 * calls the setters and reads the counters back.
 */
#include <cstring>
#include <string>

#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"
#include "script/lua_bind.h"
#include "script/packages.h"
#include "script_world.h"

namespace {

using ScriptPlayer = ScriptWorld;

// Fields of every width, read against the record and written through.
TEST_F(ScriptPlayer, FieldsReachThePlayerRecord)
{
	p_ptr->lev = 17;
	p_ptr->au = -123456;
	p_ptr->stat_cur[A_STR] = 18;
	p_ptr->stat_cur[A_CHR] = 9;
	EXPECT_EQ(run("result = player.lev"), "17");
	EXPECT_EQ(run("result = player.au"), "-123456");
	EXPECT_EQ(run("result = player.stat_cur[1] .. ' ' .. player.stat_cur[6]"), "18 9");

	struct Case {
		cptr code;
		long (*read)();
		long want;
	};
	// Each row has its own reader, a lambda without captures, so it converts to a plain function
	// pointer and looks at the field after the script ran. Values wrap to the field's width: 300 -
	// 256 = 44, 200 - 256 = -56, 70000 - 65536 = 4464.
	const Case cases[] = {
		{ "player.hitdie = 300", [] { return (long)p_ptr->hitdie; }, 44 }, // byte
		{ "player.exit_bldg = 200", [] { return (long)p_ptr->exit_bldg; }, -56 }, // s8
		{ "player.expfact = -1", [] { return (long)p_ptr->expfact; }, 65535 }, // u16
		{ "player.blind = 70000", [] { return (long)p_ptr->blind; }, 4464 }, // s16
		{ "player.csp = -7", [] { return (long)p_ptr->csp; }, -7 }, // 32
		{ "player.telepathy = -1", [] { return (long)p_ptr->telepathy; }, 0xFFFFFFFFL },
		{ "player.stat_max[3] = 25", [] { return (long)p_ptr->stat_max[A_WIS]; }, 25 },
		{ "player.powers_mod[61] = 1", [] { return (long)p_ptr->powers_mod[60]; }, 1 },
		{ "energy_use = 250", [] { return (long)energy_use; }, 250 },
		{ "py = 12 px = 31", [] { return (long)(py * 100 + px); }, 1231 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.code);
		run(c.code);
		EXPECT_EQ(c.read(), c.want);
	}
	// The powers held follow the power table.
	std::string last = std::to_string(power_max);
	run("player.powers[" + last + "] = 1");
	EXPECT_EQ(p_ptr->powers[power_max - 1], 1);
	EXPECT_EQ(fails("player.powers[" + std::to_string(power_max + 1) + "] = 1"), "error: array indexing out of range.");
	// Adding a power raises power_max, so the array grows with it. pw counts from zero and the
	// script's index is pw + 1, the one just refused.
	s16b pw = add_new_power("Spore", "", "", "", 1, 0, A_STR, 1);
	EXPECT_EQ(run("player.powers[" + std::to_string(pw + 1) + "] = 1 result = player.powers[" + std::to_string(pw + 1) + "]"), "1");
	EXPECT_EQ(run("result = player.hitdie"), "44");
	// C++ holds 0xFFFFFFFF after the -1 above, but scripts read this 32-bit field as signed.
	EXPECT_EQ(run("result = player.telepathy"), "-1");
}

TEST_F(ScriptPlayer, TablesAreReachedFromOne)
{
	ASSERT_GT(max_rp_idx, 1);
	// title is a number here, an offset into the text in rp_name, whereas the deity's name below
	// is a text.
	EXPECT_EQ(run("result = race_info[1].title"), std::to_string(race_info[0].title));
	EXPECT_EQ(run("result = race_info[max_rp_idx].desc"), std::to_string(race_info[max_rp_idx - 1].desc));
	EXPECT_EQ(run("result = race_mod_info[1].place"), std::to_string(race_mod_info[0].place));
	EXPECT_EQ(run("result = rp_name"), std::string(rp_name));
	EXPECT_EQ(run("result = deity_info[2].name"), std::string(deity_info[1].name));
	EXPECT_EQ(run("result = deity_info[2].race1"), std::to_string(deity_info[1].race1));
	EXPECT_EQ(run("result = deity_info[12].rarity"), std::to_string(deity_info[11].rarity));
	// Without package player_c a class shows nothing, but can be held.
	EXPECT_EQ(run("result = class_info[1].title"), "nil");
	EXPECT_EQ(run("result = tostring(class_info[" + std::to_string(max_c_idx) + "] ~= nil)"), "true");
	EXPECT_EQ(run("result = A_CHR + SEX_NEUTER + MAX_SEXES"), "10");
	EXPECT_EQ(run("result = PR_MH"), std::to_string(PR_MH));
	EXPECT_EQ(run("result = PW_GOLVAR_2"), std::to_string(PW_GOLVAR_2));
	EXPECT_EQ(run("result = PU_FLOW"), std::to_string(PU_FLOW));
}

// Opened, package player_c names the class fields for the records of
// class_info and for cp_ptr alike: they are one type.
TEST_F(ScriptPlayer, PackagePlayerCShowsTheClassFieldsThroughTheTableAndThePointer)
{
	ASSERT_GT(max_c_idx, 2);
	int c = 2;
	// The script's cp_ptr and the table entry at index c + 1 = 3 now name the same record, so a
	// value must be the same by either way.
	cp_ptr = &class_info[c];
	std::string at = "class_info[" + std::to_string(c + 1) + "]";
	EXPECT_EQ(run("result = " + at + ".c_mhp"), "nil");
	// A record held before the package opens shows the fields after.
	run("held = " + at);
	ASSERT_EQ(tolua_player_c_open(L), 1);
	const player_class *k = &class_info[c];
	// The cast through s32b for Mrealm_choices gives the signed value that a script sees for a
	// field of 32 bits.
	struct {
		cptr field;
		long want;
	} cases[] = {
		{ "title", (long)k->title },
		{ "c_mhp", (long)k->c_mhp },
		{ "c_adj[1]", (long)k->c_adj[A_STR] },
		{ "magic_disrupt", (long)k->magic_disrupt },
		{ "Mrealm_choices[2]", (long)(s32b)k->Mrealm_choices[1] },
		{ "sense_heavy_magic", (long)k->sense_heavy_magic },
	};
	for (auto &f : cases) {
		SCOPED_TRACE(f.field);
		EXPECT_EQ(run(std::string("result = ") + at + "." + f.field), std::to_string(f.want));
		EXPECT_EQ(run(std::string("result = cp_ptr.") + f.field), std::to_string(f.want));
		EXPECT_EQ(run(std::string("result = held.") + f.field), std::to_string(f.want));
	}
	EXPECT_EQ(run("result = tostring(cp_ptr == " + at + ")"), "true");
	// Written through the pointer, read through the table.
	s16b kept = k->c_mhp;
	run("cp_ptr.c_mhp = 23");
	EXPECT_EQ(class_info[c].c_mhp, 23);
	EXPECT_EQ(run("result = " + at + ".c_mhp"), "23");
	class_info[c].c_mhp = kept;
	// The names are read-only; an unknown field is refused.
	EXPECT_NE(fails("cp_ptr.title = 5"), "");
	EXPECT_EQ(fails("cp_ptr.no_such_field = 1"), "error: 'player_class' has no field 'no_such_field'.");
}

TEST_F(ScriptPlayer, SettersCutTheirTurns)
{
	// Turns outside 0 to 10000 are pulled back to the nearest end: 20000 gives 10000 and -5 gives
	// 0.
	EXPECT_EQ(run("result = set_blind(20000)"), "1");
	EXPECT_EQ(p_ptr->blind, 10000);
	EXPECT_EQ(run("result = set_blind(-5)"), "1");
	EXPECT_EQ(p_ptr->blind, 0);
	run("set_shield(30, 15, 2)");
	EXPECT_EQ(p_ptr->shield, 30);
	EXPECT_EQ(p_ptr->shield_power, 15);
	EXPECT_EQ(p_ptr->shield_opt, 2);
	run("set_invis(12, 40)");
	EXPECT_EQ(p_ptr->tim_invisible, 12);
	EXPECT_EQ(p_ptr->tim_inv_pow, 40);
	run("set_parasite(9, 1)");
	EXPECT_EQ(p_ptr->parasite, 9);
	EXPECT_EQ(p_ptr->parasite_r_idx, 1);
	// Food stops at 20000, while grace below keeps its full 5000.
	run("set_food(30000)");
	EXPECT_EQ(p_ptr->food, 20000);
	run("set_oppose_nex(7) set_mental_barrier(8) set_no_breeders(9)");
	EXPECT_EQ(p_ptr->oppose_nex, 7);
	EXPECT_EQ(p_ptr->tim_mental_barrier, 8);
	EXPECT_EQ(no_breeds, 9);
	run("set_grace(5000)");
	EXPECT_EQ(p_ptr->grace, 5000);

	s32b exp = p_ptr->exp;
	run("gain_exp(40)");
	EXPECT_EQ(p_ptr->exp, exp + 40);
	// Losing more than there is stops at 0 and does not go negative.
	run("lose_exp(1000000)");
	EXPECT_EQ(p_ptr->exp, 0);
}

} // namespace
