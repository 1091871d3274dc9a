/*
 * Registers small handlers on game events, fires the events with process_hooks, and checks which
 * handlers ran, in what order and with what arguments. A handler receives nothing but the format
 * string, so it reports through globals: calls for the order, got_n, got_s and got_o for
 * arguments, kills and inits for counts. The Hooks fixture empties the registry around each test;
 * the argument globals are not reset and hold whatever the last handler stored.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "town/quest.h"

namespace {

std::vector<std::string> calls;

// Returns false, which lets the event go on to the next handler; h_b and h_c do the same.
bool h_a(cptr)
{
	calls.push_back("a");
	return false;
}
bool h_b(cptr)
{
	calls.push_back("b");
	return false;
}
bool h_c(cptr)
{
	calls.push_back("c");
	return false;
}
// Returns true, which ends the event at this handler.
bool h_yes(cptr)
{
	calls.push_back("yes");
	return true;
}

struct Hooks : ::testing::Test {
	void SetUp() override
	{
		wipe_hooks();
		calls.clear();
		// The flag is global, so one left set would reach into the next test.
		process_hooks_restart = 0;
	}
	void TearDown() override { wipe_hooks(); }
};

// Joins the names from the head of the list on, so the newest registration comes first.
std::string list_names(int h)
{
	std::string s;
	for (hook_record *r = hooks_heads[h]; r; r = r->next) s += std::string(r->name) + ";";
	return s;
}

TEST_F(Hooks, NewestFirstAndTrueStops)
{
	add_hook(HOOK_MOVE, h_a, "a");
	add_hook(HOOK_MOVE, h_b, "b");
	EXPECT_FALSE(process_hooks(HOOK_MOVE, "(d,d)", 1, 2));
	EXPECT_EQ(calls, (std::vector<std::string>{ "b", "a" }));

	calls.clear();
	// Being newest, "yes" runs first, and its true result keeps "b" and "a" from running.
	add_hook(HOOK_MOVE, h_yes, "yes");
	EXPECT_TRUE(process_hooks(HOOK_MOVE, "(d,d)", 1, 2));
	EXPECT_EQ(calls, (std::vector<std::string>{ "yes" }));
}

TEST_F(Hooks, RegistryOperations)
{
	hook_record *first = add_hook(HOOK_DROP, h_a, "same");
	// A name already registered for the event gives back the old record and ignores the new
	// function.
	EXPECT_EQ(add_hook(HOOK_DROP, h_b, "same"), first);
	EXPECT_EQ(first->fn, h_a); // the first function stays
	EXPECT_TRUE(check_hook(HOOK_DROP));
	EXPECT_FALSE(check_hook(HOOK_WIELD));

	// Names are cut to 39 bytes; the cut name is what makes them equal.
	std::string longname(50, 'x');
	hook_record *r = add_hook(HOOK_DROP, h_b, longname.c_str());
	EXPECT_EQ(std::strlen(r->name), 39u);
	// 51 bytes here and 50 above both cut down to the same 39 x's, so the same record comes back.
	EXPECT_EQ(add_hook(HOOK_DROP, h_c, (longname + "y").c_str()), r);

	// A double-byte character is never split by the cut.
	std::string kanji = std::string(38, 'k') + "日";
	// 38 bytes and a two-byte character make 40. A cut at 39 would halve the character, so it is
	// dropped whole and 38 remain.
	hook_record *k = add_hook(HOOK_DROP, h_c, kanji.c_str());
	EXPECT_EQ(std::strlen(k->name), 38u);

	del_hook(HOOK_DROP, h_a);
	del_hook(HOOK_DROP, h_a); // nothing left to delete: no-op
	del_hook_name(HOOK_DROP, "none");
	EXPECT_EQ(list_names(HOOK_DROP), std::string(38, 'k') + ";" + std::string(39, 'x') + ";");

	// Out-of-range hook types are refused everywhere.
	EXPECT_EQ(add_hook(-1, h_a, "x"), nullptr);
	// MAX_HOOKS is the first number past the valid ones.
	EXPECT_EQ(add_hook(MAX_HOOKS, h_a, "x"), nullptr);
	add_hook_script(MAX_HOOKS, "f", "x");
	del_hook(MAX_HOOKS, h_a);
	del_hook_name(-5, "x");
	EXPECT_FALSE(check_hook(MAX_HOOKS));
	EXPECT_FALSE(process_hooks(MAX_HOOKS, "()"));

	// A script registration under an existing name turns the record into a
	// script handler in place.
	add_hook_script(HOOK_DROP, "my_fn", std::string(39, 'x').c_str());
	// r still points at the record made above: it was changed, not replaced.
	EXPECT_EQ(r->type, HOOK_TYPE_LUA);
	EXPECT_STREQ(r->script, "my_fn");
}

// Argument readers.
s32b got_n[4];
cptr got_s[2];
object_type *got_o;

// Asks for more than the event carries: once the arguments run out, a number reads as 0 and a text
// as null.
bool h_read_dd(cptr fmt)
{
	got_n[0] = get_next_arg(fmt);
	got_n[1] = get_next_arg(fmt);
	got_n[2] = get_next_arg(fmt);
	got_s[0] = get_next_arg_str(fmt);
	return false;
}

bool h_read_mixed(cptr fmt)
{
	// Reading the text first skips the number before it without handing
	// the number out as a text.
	got_s[0] = get_next_arg_str(fmt);
	got_n[0] = get_next_arg(fmt);
	got_o = get_next_arg_obj(fmt);
	got_s[1] = get_next_arg_str(fmt);
	return false;
}

TEST_F(Hooks, ArgumentReaders)
{
	add_hook(HOOK_GIVE, h_read_dd, "r");
	process_hooks(HOOK_GIVE, "(d,d)", 7, -3);
	EXPECT_EQ(got_n[0], 7);
	EXPECT_EQ(got_n[1], -3);
	EXPECT_EQ(got_n[2], 0);
	EXPECT_EQ(got_s[0], nullptr);

	// Unsigned flag words cross whole.
	process_hooks(HOOK_GIVE, "(l,l)", 0xFFFFFFFFu, 0x80000000u);
	// The value passes through a signed s32b as -1; casting it back gives the same 32 bits.
	EXPECT_EQ((u32b)got_n[0], 0xFFFFFFFFu);
	EXPECT_EQ((u32b)got_n[1], 0x80000000u);

	// Only the address is compared, so aligned bytes can stand for an object without building one.
	alignas(8) char fake_object[16];
	object_type *o = (object_type *)fake_object;
	add_hook(HOOK_ITEM_NAME, h_read_mixed, "m");
	// Readers move forward only. The text request passes over 5 and finds "txt", the number
	// request passes over the object and finds 9, and nothing is left for the last two.
	process_hooks(HOOK_ITEM_NAME, "(d,s,O,d)", 5, "txt", o, 9);
	EXPECT_STREQ(got_s[0], "txt");
	EXPECT_EQ(got_n[0], 9);
	EXPECT_EQ(got_o, nullptr); // the object came before the number
	EXPECT_EQ(got_s[1], nullptr);

	// The text request skips the object and takes "a"; the number request then passes over "b" to
	// the end, so the remaining requests come back empty.
	process_hooks(HOOK_ITEM_NAME, "(O,s,s)", o, "a", "b");
	EXPECT_STREQ(got_s[0], "a");
	EXPECT_EQ(got_n[0], 0);
	EXPECT_EQ(got_o, nullptr);
	EXPECT_STREQ(got_s[1], nullptr);

	process_hooks(HOOK_ITEM_NAME, "(s,d,O,s)", "x", 4, o, "y");
	EXPECT_STREQ(got_s[0], "x");
	EXPECT_EQ(got_n[0], 4);
	EXPECT_EQ(got_o, o);
	EXPECT_STREQ(got_s[1], "y");
}

// A format longer than the argument pile is read no further than the pile.
bool h_count(cptr fmt)
{
	// Every argument sent is 1, so the first other value marks the end of the pile; the cap of 100
	// stops the loop if that never comes.
	int n = 0;
	while (get_next_arg(fmt) == 1 && n < 100) n++;
	got_n[0] = n;
	return false;
}

TEST_F(Hooks, ArgumentPileIsBounded)
{
	std::string fmt = "(" + std::string(60, 'd') + ")";
	add_hook(HOOK_QUAFF, h_count, "c");
	process_hooks(HOOK_QUAFF, fmt.c_str(), 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
	    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
	    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
	EXPECT_EQ(got_n[0], MAX_HOOK_ARGS);
}

// Handlers that change the list while an event is offered.
int kills;
// Registered first in each case below, so it runs last; a restart that offered the event to it
// twice would show in kills.
bool h_kill_counter(cptr)
{
	kills++;
	calls.push_back("counter");
	return false;
}

// Sets the restart flag because it changed the list that is being walked.
bool h_delete_self(cptr)
{
	calls.push_back("self");
	del_hook(HOOK_MONSTER_DEATH, h_delete_self);
	process_hooks_restart = 1;
	return false;
}

bool h_delete_self_silently(cptr)
{
	calls.push_back("silent");
	del_hook(HOOK_MONSTER_DEATH, h_delete_self_silently);
	return false; // forgets to set the restart flag
}

// Removes the record that would have run next, so the dispatcher must not go on to it.
bool h_delete_next(cptr)
{
	calls.push_back("next");
	del_hook_name(HOOK_MONSTER_DEATH, "b");
	process_hooks_restart = 1;
	return false;
}

bool h_add_one(cptr)
{
	calls.push_back("adder");
	add_hook(HOOK_MONSTER_DEATH, h_c, "c");
	process_hooks_restart = 1;
	return false;
}

bool h_restart_always(cptr)
{
	calls.push_back("restart");
	process_hooks_restart = 1;
	return false;
}

// Removes all records, its own among them, while it is still running.
bool h_wipe(cptr)
{
	calls.push_back("wipe");
	wipe_hooks();
	return false;
}

TEST_F(Hooks, ChangesDuringDispatch)
{
	struct Case {
		const char *what;
		std::vector<std::pair<hook_func, const char *>> setup; // oldest first
		// Calls expected from one event, then from a second one fired on the list the first left
		// behind.
		std::vector<std::string> first, second;
	};
	const Case cases[] = {
		{ "deletes itself", { { h_kill_counter, "k" }, { h_delete_self, "s" } },
		    { "self", "counter" }, { "counter" } },
		{ "deletes itself without the flag", { { h_kill_counter, "k" }, { h_delete_self_silently, "s" } },
		    { "silent", "counter" }, { "counter" } },
		{ "deletes the next one", { { h_kill_counter, "k" }, { h_b, "b" }, { h_delete_next, "n" } },
		    { "next", "counter" }, { "next", "counter" } },
		{ "adds one", { { h_kill_counter, "k" }, { h_add_one, "add" } },
		    { "adder", "counter" }, { "c", "adder", "counter" } },
		{ "restarts every time", { { h_kill_counter, "k" }, { h_restart_always, "r" }, { h_a, "a" } },
		    { "a", "restart", "counter" }, { "a", "restart", "counter" } },
		{ "wipes everything", { { h_kill_counter, "k" }, { h_wipe, "w" } }, { "wipe" }, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// The fixture wipes once per test, not once per case.
		wipe_hooks();
		for (auto &s : c.setup) add_hook(HOOK_MONSTER_DEATH, s.first, s.second);
		calls.clear();
		kills = 0;
		// In "adds one" the new "c" sits at the head, yet the restart does not run it in this
		// event; the second event gives "c", "adder", "counter". Handlers that already ran are not
		// run again either.
		EXPECT_FALSE(process_hooks(HOOK_MONSTER_DEATH, "(d)", 12));
		EXPECT_EQ(calls, c.first);
		EXPECT_LE(kills, 1);
		// The dispatcher clears the flag before it returns, even when a handler set it on the way.
		EXPECT_EQ(process_hooks_restart, 0);
		calls.clear();
		process_hooks(HOOK_MONSTER_DEATH, "(d)", 12);
		EXPECT_EQ(calls, c.second);
	}
}

// A handler that fires another event keeps its own arguments.
bool h_inner(cptr fmt)
{
	got_n[2] = get_next_arg(fmt);
	return true;
}

// Fires another event between two reads of its own. The second read must give 4, so the inner
// event's 99 may not disturb the outer position.
bool h_outer(cptr fmt)
{
	got_n[0] = get_next_arg(fmt);
	got_n[3] = process_hooks(HOOK_GIVE, "(d)", 99);
	got_n[1] = get_next_arg(fmt);
	return false;
}

TEST_F(Hooks, NestedEvents)
{
	add_hook(HOOK_GIVE, h_inner, "in");
	add_hook(HOOK_MOVE, h_outer, "out");
	process_hooks(HOOK_MOVE, "(d,d)", 3, 4);
	EXPECT_EQ(got_n[0], 3);
	EXPECT_EQ(got_n[1], 4);
	EXPECT_EQ(got_n[2], 99);
	EXPECT_EQ(got_n[3], 1);
}

// init_hooks runs the init routine of each built-in quest written in C.
std::vector<int> inits;
bool q_init(int q)
{
	inits.push_back(q);
	return false;
}

TEST_F(Hooks, InitHooksRunsBuiltInQuests)
{
	quest_type table[22] = {};
	// All 22 entries get an init routine, so the ones that must not run would show up in inits.
	for (int i = 0; i < 22; i++) table[i].init = q_init;
	table[3].type = 1; // a script quest: its init is never called from C
	table[4].init = nullptr;
	// The globals are pointed at a local table, so they are put back before the test returns.
	quest_type *saved = quest;
	s16b saved_max = max_q_idx;
	quest = table;
	max_q_idx = 22;
	inits.clear();
	init_hooks();
	quest = saved;
	max_q_idx = saved_max;
	std::vector<int> want;
	// Only entries 0 to 19 are expected, although max_q_idx is 22; the script quest and the one
	// without a routine drop out, leaving 18.
	for (int i = 0; i < 20; i++)
		if (i != 3 && i != 4) want.push_back(i);
	EXPECT_EQ(inits, want);
}

} // namespace
