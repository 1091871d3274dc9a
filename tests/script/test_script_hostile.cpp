/*
 * Gives the script bindings wrong indices, wrong kinds of value, excessive counts and very long
 * texts, on top of the game tables the fixture provides. For refused calls, a snapshot of the
 * game's memory is taken before and after each script and the two must be equal, while `fails`
 * supplies the error line to compare. Long texts are accepted instead, and the test checks the
 * length at which the game keeps them.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/z-rand.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "platform/headless/main-hdl.h"
#include "script_world.h"

namespace {

using ScriptHostile = ScriptWorld;

// What a refused call must leave as it found it.
struct GameState {
	// Raw bytes of the player record and of the quest and power tables. Pointers inside them are
	// compared as addresses, so a change to what they point at would not show.
	std::vector<byte> player, quests, powers;
	s16b q_max, p_max;
	s32b energy;
	s16b y, x;
	// Refused calls such as `damroll` and `luck` must leave this value unmoved too.
	u32b seed;

	static GameState take()
	{
		GameState g;
		g.player.assign((const byte *)&p_body, (const byte *)&p_body + sizeof(p_body));
		// The copy covers the entries in use at this moment, so an added quest would change its
		// length as well as `q_max`.
		g.quests.assign((const byte *)quest, (const byte *)quest + sizeof(quest_type) * max_q_idx);
		g.powers.assign((const byte *)powers_type, (const byte *)powers_type + sizeof(power_type) * power_max);
		g.q_max = max_q_idx;
		g.p_max = power_max;
		g.energy = energy_use;
		g.y = py;
		g.x = px;
		g.seed = Rand_value;
		return g;
	}

	// The default comparison goes through every field, so a field added later is compared without
	// further work, but `take` must fill it.
	bool operator==(const GameState &o) const = default;
};

TEST_F(ScriptHostile, RefusedCallsChangeNothing)
{
	// This is Lua source, evaluated in the script, so the C++ text stays short while the script
	// handles five million bytes. The text is all digits, so the cases also show that a numeric
	// text is not taken as a number.
	const std::string huge = "string.rep('9', 5000000)";
	const std::string range = "error: array indexing out of range.";
	const std::string index_type = "error: invalid type in array indexing.";
	const std::string assign = "error: invalid type in variable assignment.";
	// Builds the first line of the report that a binding gives when it refuses its arguments.
	auto fn = [](cptr name) { return std::string("error: error in function '") + name + "'."; };
	struct Case {
		std::string code;
		std::string error;
	};
	// Script arrays count from 1, so 0 and the size plus one are the nearest wrong indices. Stored
	// numbers count from 0, so the size itself is already too large: `race_info[max_rp_idx + 1]`
	// is refused as an index, but `max_rp_idx` is refused as a value for `prace`.
	const Case cases[] = {
		// Indices outside arrays.
		{ "player.stat_cur[7] = 1", range },
		{ "player.stat_cur[0] = 1", range },
		{ "player.stat_max[-2^63] = 1", range },
		{ "x = player.stat_use[2^40]", range },
		{ "player.powers[" + std::to_string(power_max + 1) + "] = 1", range },
		{ "player.powers_mod[62] = 1", range },
		{ "x = race_info[0]", range },
		{ "x = race_info[max_rp_idx + 1]", range },
		{ "x = race_mod_info[max_rmp_idx + 1]", range },
		{ "x = deity_info[13]", range },
		{ "x = quest_aux[0]", range },
		{ "quest_aux[max_q_idx + 1] = quest_aux[1]", range },
		{ "player.stat_cur['a'] = 1", index_type },
		{ "x = race_info[" + huge + "]", index_type },
		// Counts, fixed records and name buffers are read-only.
		{ "max_q_idx = 100", "error: 'max_q_idx' is read-only." },
		{ "max_rp_idx = 0", "error: 'max_rp_idx' is read-only." },
		{ "max_rmp_idx = 65535", "error: 'max_rmp_idx' is read-only." },
		{ "rp_name = " + huge, "error: 'rp_name' is read-only." },
		{ "c_text = 'x'", "error: 'c_text' is read-only." },
		{ "player = nil", "error: 'player' is read-only." },
		{ "deity_info[1].name = 'x'", "error: 'name' is read-only." },
		{ "deity_info[1] = deity_info[2]", "error: 'deity_info' is read-only." },
		{ "race_info[1].title = 1000000", "error: 'title' is read-only." },
		// Numbers that index the game's tables.
		{ "player.prace = max_rp_idx", "error: 'prace' out of range." },
		{ "player.body_monster = 65535", "error: 'body_monster' out of range." },
		{ "player.recall_dungeon = -1", "error: 'recall_dungeon' out of range." },
		{ "player.inside_quest = max_q_idx", "error: 'inside_quest' out of range." },
		{ "player.pgod = 12", "error: 'pgod' out of range." },
		{ "player.psex = 300", "error: 'psex' out of range." },
		{ "player.stat_ind[1] = 38", "error: 'stat_ind' out of range." },
		// Values of the wrong kind.
		{ "player.lev = " + huge, assign },
		{ "player.lev = nil", assign },
		{ "player.stat_cur = 5", assign },
		{ "quest_aux[1] = player", assign },
		{ "energy_use = 'x'", assign },
		// Functions: nil records, wrong kinds, extra arguments, indices.
		{ "check_experience_obj(nil)", fn("check_experience_obj") },
		{ "check_experience_obj(player)", fn("check_experience_obj") },
		{ "set_blind(nil)", fn("set_blind") },
		{ "set_blind(" + huge + ")", fn("set_blind") },
		{ "set_blind(1, 2)", fn("set_blind") },
		{ "set_parasite(5, 100000)", fn("set_parasite") },
		{ "set_parasite(5, -1)", fn("set_parasite") },
		{ "set_shield(1, 2)", fn("set_shield") },
		{ "new_quest({})", fn("new_quest") },
		{ "quest_desc('a', 0, 'x')", fn("quest_desc") },
		{ "quest(nil)", fn("quest") },
		{ "get_player_race_name(max_rp_idx, 0)", fn("get_player_race_name") },
		{ "get_player_race_name(0, -1)", fn("get_player_race_name") },
		{ "clear_from(-2^31)", fn("clear_from") },
		{ "luck(-2^31, 2^31 - 1)", fn("luck") },
		{ "load_map('qrand1.map', 5000, 5000)", fn("load_map") },
		{ "load_map('qrand1.map', 2, nil)", fn("load_map") },
		{ "damroll(2^31 - 1, 6)", fn("damroll") },
		{ "register_savefile(2^31 - 1)", fn("register_savefile") },
		{ "get_com('x', 'y')", fn("get_com") },
		{ "alloc_room(1, 2, 3)", fn("alloc_room") },
		{ "str_iskanji(player, 1)", fn("str_iskanji") },
		{ "Term_putstr(0, 0, -1, 1, {})", fn("Term_putstr") },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.code.substr(0, 60));
		// Taken anew for each case, so a change is pinned on the script that made it and does not
		// spill into the cases after it.
		GameState before = GameState::take();
		EXPECT_EQ(fails(c.code), c.error);
		// EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print the bytes of both
		// snapshots.
		EXPECT_TRUE(GameState::take() == before);
	}

	// The script parts of the savefile are counted in all, not per call.
	s32b kept = extra_savefile_parts;
	// The total may reach 10000 but not pass it: 9990 + 11 is 10001 and is refused with nothing
	// added, while 9990 + 10 fits exactly.
	extra_savefile_parts = 9990;
	EXPECT_EQ(fails("register_savefile(11)"), fn("register_savefile"));
	EXPECT_EQ(extra_savefile_parts, 9990);
	run("register_savefile(10)");
	EXPECT_EQ(extra_savefile_parts, 10000);
	// The count is a global that outlives the test, so it gets its old value back.
	extra_savefile_parts = kept;
}

} // namespace

namespace {

// Huge texts are taken and cut where the game keeps them; nothing overruns.
TEST_F(ScriptHostile, HugeTextsAreCut)
{
	// Queued before the script starts, because `get_check` waits for a key.
	hdl_feed("n");
	// The raw string leaves the escapes to Lua. Each unit is one double-byte character and an `a`,
	// three bytes, so `huge` holds 1200000 bytes and the cut to 3000 keeps 1000 whole units.
	run(R"(
		local huge = string.rep('\147\250a', 400000)
		x = sindarin_to_kana(string.sub(huge, 1, 3000))
		msg_print(huge)
		cmsg_print(TERM_RED, huge)
		c_put_str(TERM_RED, huge, 2, 2)
		c_prt(TERM_RED, huge, 3, 0)
		Term_putstr(0, 4, -1, TERM_WHITE, huge)
		x = get_check(huge)
		x = test_monster_name(huge) + test_item_name(huge)
		local q = new_quest(huge)
		quest_desc(q, 0, huge)
		r, path = path_build(huge, 2^31 - 1, huge, huge)
		save_number_key(huge, 1)
		x = vosk_dofile(huge)
		add_hook_script(HOOK_END_TURN, huge, huge)
		del_hook_name(HOOK_END_TURN, huge)
		path_length = #path
	)");
	// A new quest is added at the end of the table. With units of three bytes, 39 is 13 whole
	// units and 78 is 26; one more byte would be the first half of the next character.
	EXPECT_EQ(std::string(quest[max_q_idx - 1].name).size(), 39u);
	EXPECT_EQ(std::string(quest[max_q_idx - 1].desc[0]).size(), 78u); // never half a character
	EXPECT_EQ(run("result = path_length < 1024"), "true");
}

} // namespace
