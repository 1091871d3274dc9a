// The command key table: every command key has exactly one row and the
// other codes none; the refusals of the overland map and the arena; the key
// hook in front of the table; and what an unknown key says.
#include "support/world_fixture.h"

#include <map>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/util.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

namespace {

#define KTRL(X) ((X)&0x1F)

// The keys of the standard keyset that are commands.
const std::string command_keys = std::string("\0", 1) +
    "\r\x1b "
    "\x01\x06\x09\x0f\x10\x11\x12\x13\x14\x17\x18"
    "!\"#%&*+,-./:;<=>?@"
    "ABCDEFGHIKLMOPQRSTUVYZ_"
    "abcdefghijklmopqrstuvwxyz{|}~";

// Codes that reach the table but are no command.
const std::string unknown_keys = "\x02\x03\x04\x05\x07\x08\x0a\x0b\x0c\x0e\x15\x16\x19\x1a\x1c\x1d\x1e\x1f"
                                 "$'()0123456789JNWX[\\]^`n";

TEST(CommandTable, EveryCommandKeyHasExactlyOneRow)
{
	std::map<int, int> rows;
	for (int i = 0; i < command_table_rows; i++) rows[command_table[i].key]++;
	for (unsigned char k : command_keys) EXPECT_EQ(rows[k], 1) << "key " << (int)k;
	for (unsigned char k : unknown_keys) EXPECT_EQ(rows[k], 0) << "key " << (int)k;
	EXPECT_EQ(command_table_rows, (int)command_keys.size());
	for (int k = 127; k < 256; k++) EXPECT_EQ(command_find(k), nullptr) << "key " << k;
	for (unsigned char k : command_keys) EXPECT_NE(command_find(k), nullptr) << "key " << (int)k;
}

class Dispatch : public LevelTest {
  protected:
	// Runs one command key as the player phase would.
	static void run(int key)
	{
		energy_use = 0;
		command_cmd = (s16b)key;
		process_command();
	}

	static std::string last_message()
	{
		auto m = messages();
		return m.empty() ? "" : m.back();
	}
};

TEST_F(Dispatch, TravelModeRefusesSilentlyAndFree)
{
	p_ptr->wild_mode = TRUE;
	for (int key : { (int)'f', (int)'d', (int)'x', (int)'o', (int)'q', (int)'*', KTRL('F') }) {
		reset_messages();
		run(key);
		EXPECT_EQ(energy_use, 0) << (char)key;
		EXPECT_TRUE(messages().empty()) << (char)key << ": " << last_message();
	}
	// The take-off refuses, but its redraw is asked for all the same.
	p_ptr->redraw = 0;
	run('t');
	EXPECT_TRUE(p_ptr->redraw & PR_MH);
	EXPECT_TRUE(messages().empty());
	// No fountain underfoot is said also on the overland map.
	run('H');
	EXPECT_EQ(last_message(), "そこには泉はない。");
}

TEST_F(Dispatch, ArenaRefusesMagicAndMissiles)
{
	struct Case {
		int key;
		cptr said;
	};
	const Case cases[] = {
		{ 'q', "アリーナが魔法を吸収した！" },
		{ 'r', "アリーナが魔法を吸収した！" },
		{ 'm', "アリーナが魔法を吸収した！" },
		{ 'U', "アリーナが魔法を吸収した！" },
		{ 'f', "アリーナでは真っ向勝負だ！" },
		{ 'v', "アリーナでは真っ向勝負だ！" },
	};
	p_ptr->in_arena = 1;
	for (const Case &c : cases) {
		reset_messages();
		run(c.key);
		EXPECT_EQ(last_message(), c.said) << (char)c.key;
		EXPECT_EQ(energy_use, 0);
	}
}

TEST_F(Dispatch, TheArenaIsLeftByItsGateOnceTheFightIsWon)
{
	p_ptr->in_arena = 1;
	p_ptr->exit_bldg = FALSE;
	p_ptr->leaving = FALSE;
	cave[py][px].feat = FEAT_FLOOR;
	const struct {
		int key;
		bool won;
		bool gate;
		cptr said;
	} cases[] = {
		{ '<', false, false, "闘技場に階段はない。相手を倒すまで外へは出られない！" },
		{ '>', false, false, "闘技場に階段はない。相手を倒すまで外へは出られない！" },
		{ '_', false, false, "闘技場の門は北の壁にある。" },
		{ '_', false, true, "門は閉ざされている。相手を倒すまで闘技場からは出られない！" },
		{ '>', true, false, "闘技場に階段はない。北の門から外へ出られる。" },
	};
	for (const auto &c : cases) {
		reset_messages();
		p_ptr->exit_bldg = c.won;
		cave[py][px].feat = c.gate ? FEAT_SHOP : FEAT_FLOOR;
		run(c.key);
		EXPECT_EQ(last_message(), c.said) << (char)c.key;
		EXPECT_EQ(p_ptr->in_arena, 1);
		EXPECT_FALSE(p_ptr->leaving);
		EXPECT_FALSE(p_ptr->wild_mode);
	}
	// Won, the gate leads out: back to the street the arena was entered from.
	p_ptr->exit_bldg = TRUE;
	cave[py][px].feat = FEAT_SHOP;
	run('_');
	EXPECT_EQ(p_ptr->in_arena, 0);
	EXPECT_TRUE(p_ptr->leaving);
	p_ptr->leaving = FALSE;
}

TEST_F(Dispatch, TheMapKeyShowsTheOverlandMapToo)
{
	p_ptr->wild_mode = TRUE;
	feed(" ");
	run('M');
	EXPECT_EQ(hdl_pending(), 0) << "the map waited for its key";
	EXPECT_EQ(energy_use, 0);
	p_ptr->wild_mode = FALSE;
}

static int keypress_seen;
static bool eat_q(cptr fmt)
{
	int key = get_next_arg(fmt);
	keypress_seen = key;
	return key == 'q';
}

TEST_F(Dispatch, KeyHookThatAnswersTrueConsumesTheKey)
{
	add_hook(HOOK_KEYPRESS, eat_q, "test_eat_q");
	run('q');
	EXPECT_EQ(keypress_seen, 'q');
	EXPECT_TRUE(messages().empty());
	// Another key goes on to its command.
	run('V');
	EXPECT_EQ(keypress_seen, 'V');
	EXPECT_EQ(last_message(), "日本語版Kestrune 1.1.1 - 0.5.1");
}

static int mkey_seen;
static bool see_mkey(cptr fmt)
{
	mkey_seen = get_next_arg(fmt);
	return FALSE;
}

TEST_F(Dispatch, ClassMagicKeySevenGoesToTheScripts)
{
	add_hook(HOOK_MKEY, see_mkey, "test_mkey");
	player_class scratch = *cp_ptr;
	scratch.magic_key = 7;
	player_class *kept = cp_ptr;
	cp_ptr = &scratch;
	mkey_seen = 0;
	run('m');
	cp_ptr = kept;
	EXPECT_EQ(mkey_seen, 7);
}

TEST_F(Dispatch, UnknownKeysTakeNoTimeAndSaySomething)
{
	int hints = 0, lines = 0;
	for (int i = 0; i < 40; i++) {
		reset_messages();
		Term_clear();
		run('J');
		EXPECT_EQ(energy_use, 0);
		if (row(0).find("'?' でヘルプが表示されます。") != std::string::npos) hints++;
		else if (!messages().empty()) lines++;
	}
	// Half the time a line of error.txt, half the time the help hint.
	EXPECT_GT(hints, 5);
	EXPECT_GT(lines, 5);
	EXPECT_EQ(hints + lines, 40);
}

TEST_F(Dispatch, SaveAndQuitEndsTheGame)
{
	run(KTRL('X'));
	EXPECT_FALSE(alive);
	EXPECT_TRUE(p_ptr->leaving);
}

TEST_F(Dispatch, WizardModeToggles)
{
	noscore = 0x0002; // already marked: no questions
	run(KTRL('W'));
	EXPECT_TRUE(wizard);
	EXPECT_EQ(last_message(), "ウィザードモード突入。");
	run(KTRL('W'));
	EXPECT_FALSE(wizard);
	EXPECT_EQ(last_message(), "ウィザードモード解除。");
	EXPECT_TRUE(p_ptr->update & PU_MONSTERS);
	EXPECT_TRUE(p_ptr->redraw & PR_TITLE);
}

} // namespace
