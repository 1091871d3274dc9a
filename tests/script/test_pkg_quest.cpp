/*
 * Checks quests as scripts see them: reached by number, added, described, and acted on through
 * hooks. The quest table moves when it grows, so C++ pointers into it have to be fetched again
 * after a script adds quests, while script references find their entry by themselves. Script
 * powers and handlers are then run through the game's own command and power routines.
 */
#include <cstring>
#include <string>

#include "core/hooks.h"
#include "core/util.h"
#include "game/dungeon.h"
#include "magic/powers.h"
#include "player/player.h"
#include "player/tables.h"
#include "script/lua_bind.h"
#include "script_world.h"

namespace {

using ScriptQuest = ScriptWorld;

TEST_F(ScriptQuest, TheQuestTableCountsFromZeroAndFromOne)
{
	ASSERT_EQ(max_q_idx, MAX_Q_BUILTIN);
	quest[19].status = QUEST_STATUS_TAKEN;
	quest[19].level = 33;
	EXPECT_EQ(run("result = quest(19).status .. ' ' .. quest(19).level"), "1 33");
	// A number off the table gives nil from quest(), where quest_aux raises an error.
	EXPECT_EQ(run("result = quest(20)"), "nil");
	EXPECT_EQ(run("result = quest(-1)"), "nil");
	EXPECT_EQ(run("result = tostring(quest_aux[20] == quest(19))"), "true");
	EXPECT_EQ(fails("x = quest_aux[21]"), "error: array indexing out of range.");

	// type is cut to a byte, so 257 is stored as 257 - 256 = 1.
	run("quest(3).silent = 1 quest(3).type = 257 quest_aux[4].level = -2");
	EXPECT_EQ(quest[3].silent, 1);
	EXPECT_EQ(quest[3].type, 1);
	EXPECT_EQ(quest[3].level, -2);
	EXPECT_EQ(run("result = QUEST_STATUS_IGNORED .. QUEST_STATUS_FAILED_DONE"), "-16");
}

TEST_F(ScriptQuest, NewQuestsGrowTheTable)
{
	std::string name50(50, 'n');
	EXPECT_EQ(run("result = new_quest('" + name50 + "')"), "20");
	ASSERT_EQ(max_q_idx, 21);
	EXPECT_EQ(std::string(quest[20].name), std::string(39, 'n'));
	// Four values run together: type 1, then status, level and silent, each 0.
	EXPECT_EQ(run("q = quest(20) result = q.type .. q.status .. q.level .. q.silent"), "1000");
	EXPECT_EQ(run("result = max_q_idx"), "21");

	run("quest_desc(20, 0, 'first') quest_desc(20, 9, '" + std::string(100, 'd') + "')");
	EXPECT_STREQ(quest[20].desc[0], "first");
	EXPECT_EQ(std::string(quest[20].desc[9]), std::string(79, 'd'));
	quest_type before = quest[20];
	// Lines run from 0 to 9 and quests from 0 to 20, so all four calls fall outside and must
	// change nothing.
	run("quest_desc(20, 10, 'x') quest_desc(20, -1, 'x') quest_desc(21, 0, 'x') quest_desc(-1, 0, 'x')");
	EXPECT_EQ(std::memcmp(&before, &quest[20], sizeof(before)), 0);

	// References follow the table as it moves, and end with their quest.
	run("old = quest(3) held = quest_aux[21] for i = 1, 5 do new_quest('more') end old.level = 77 held.level = 78");
	EXPECT_EQ(quest[3].level, 77);
	EXPECT_EQ(quest[20].level, 78);
	// Quest 20 goes and quest 3 stays, so only `held` turns invalid.
	reinit_quests(MAX_Q_BUILTIN);
	EXPECT_EQ(fails("held.level = 1"), "error: invalid 'self'");
	EXPECT_EQ(fails("x = held.level"), "error: invalid 'self'");
	EXPECT_EQ(run("result = old.level"), "77");

	// A name is never cut in the middle of a double-byte character.
	std::string kanji = std::string(38, 'k') + "\x93\xfa";
	// The name is 40 bytes with room for 39. The second byte of the last character would not fit,
	// so both of its bytes are dropped and 38 remain.
	s16b q = add_new_quest(kanji.c_str());
	EXPECT_EQ(std::string(quest[q].name), std::string(38, 'k'));
}

// A script adds a quest, a power and handlers; the game's own routines
// then reach them.
TEST_F(ScriptQuest, ScriptQuestsPowersAndHandlersActInPlay)
{
	run("moss_power = add_new_power('Moss call', 'Calls the moss.', 'You feel mossy.', 'The moss leaves you.', 1, 0, " +
	    std::to_string(A_WIS) + R"(, 1)
		q = new_quest('Moss gathering')
		quest_desc(q, 0, 'Gather the moss of the first level.')
		quest(q).status = QUEST_STATUS_TAKEN
		function moss_key(key)
			if key ~= 74 then return FALSE end
			quest(q).status = QUEST_STATUS_COMPLETED
			return TRUE
		end
		function moss_power_used(power)
			if power ~= moss_power then return FALSE end
			set_hero(25)
			return TRUE
		end
		add_hook_script(HOOK_KEYPRESS, 'moss_key', 'moss_key')
		add_hook_script(HOOK_ACTIVATE_POWER, 'moss_power_used', 'moss_power_used')
	)");
	s16b pw = (s16b)(power_max - 1);
	EXPECT_STREQ(powers_type[pw].jname, "Moss call");
	// Adding a power does not give it to the player.
	EXPECT_EQ(p_ptr->powers[pw], 0);
	ASSERT_EQ(max_q_idx, MAX_Q_BUILTIN + 1);
	quest_type *q = &quest[MAX_Q_BUILTIN];
	EXPECT_EQ(q->status, QUEST_STATUS_TAKEN);
	EXPECT_STREQ(q->desc[0], "Gather the moss of the first level.");

	// A key with no command of its own is the script's.
	energy_use = 0;
	// 'J' is 74, the key moss_key waits for.
	command_cmd = 'J';
	process_command();
	EXPECT_EQ(q->status, QUEST_STATUS_COMPLETED);

	power_activate(pw);
	EXPECT_EQ(p_ptr->hero, 25);
	EXPECT_TRUE(script_reports().empty());
}

} // namespace
