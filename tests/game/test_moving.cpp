// Moving about the shipped world's hand-made levels: walls and rubble in the
// way, friends pushed past and enemies fought, the pattern's order, running
// along corridors, doors, spikes, digging, chests, stairs and trap doors.
#include "support/world_fixture.h"

#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"

#include <algorithm>

namespace {

// The first kind of the class, 0 for none.
int kind_of_class(int tval)
{
	// The search starts at 1, which leaves 0 free to mean that no kind has the class; callers
	// assert on that before they use the index.
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].tval == tval) return k;
	return 0;
}

// Every test starts on a fresh level with the player at row 10, column 30, so (10, 31) is the grid
// to the east. Directions are keypad digits: 6 is east, 4 is west.
class Moving : public WorldTest {
  protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		open_level_make(22, 66, 10, 30);
		// The body's slots, so that a bare hand strikes.
		p_ptr->update |= PU_BODY | PU_BONUS;
		// The flags above only ask for the work; it is done here, before a test sets skills or
		// bonuses by hand.
		update_stuff();
		energy_use = 0;
	}

	static void set_feat(int y, int x, int feat)
	{
		cave[y][x].feat = (byte)feat;
		// The grid becomes known to the player as well as changed. Tests of an unknown grid
		// therefore write to cave directly instead of calling this.
		cave[y][x].info |= CAVE_MEMORISED;
	}

	// Solid rock everywhere but the grids listed, all remembered.
	static void carve(std::initializer_list<std::pair<int, int>> open)
	{
		// The outermost ring of the level is left as it was. The rock has to be laid first,
		// because the open grids are then cut over it.
		for (int y = 1; y < cur_hgt - 1; y++)
			for (int x = 1; x < cur_wid - 1; x++) set_feat(y, x, FEAT_WALL_EXTRA);
		for (auto [y, x] : open) set_feat(y, x, FEAT_FLOOR);
	}

	static bool said(cptr text)
	{
		// The whole text must match, so a guess ending in ようだ。 and the plain statement of the same
		// thing count as two different messages.
		for (const std::string &m : messages())
			if (m == text) return true;
		return false;
	}

	// Runs from the player's grid in the direction until the run stops.
	static void run(int dir)
	{
		// The direction is handed over in command_dir, not as a key press.
		command_dir = (s16b)dir;
		do_cmd_run();
		// Passing 0 carries on the run already begun. The cap of 200 steps turns a run that never
		// stops into a failed check instead of a hang.
		for (int steps = 0; running && steps < 200; steps++) run_step(0);
	}
};

TEST_F(Moving, AKnownWallCostsNothingAndSaysWhatItIs)
{
	set_feat(10, 31, FEAT_WALL_EXTRA);
	easy_tunnel = FALSE;
	// The turn is entered as already spent, so the 0 expected below can only come from the move
	// giving it back.
	energy_use = 100;
	move_player(6, FALSE);
	EXPECT_EQ(px, 30);
	EXPECT_EQ(energy_use, 0);
	ASSERT_FALSE(messages().empty());
}

TEST_F(Moving, RubbleFeltInTheDarkCostsATurnOnce)
{
	// Written without set_feat, which would mark the rubble as known and skip the case under test.
	cave[10][31].feat = FEAT_RUBBLE;
	cave[10][31].info &= ~CAVE_MEMORISED;
	easy_tunnel = FALSE;
	p_ptr->blind = 10;
	energy_use = 100;
	move_player(6, FALSE);
	EXPECT_TRUE(said("岩石が行く手をはばんでいるようだ。"));
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(cave[10][31].info & CAVE_MEMORISED);
	// energy_use still holds 100 from the first bump. The second finds the grid remembered, so it
	// states the obstacle plainly and sets the cost back to 0.
	move_player(6, FALSE);
	EXPECT_TRUE(said("岩石が行く手をはばんでいる。"));
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Moving, AWallFeltWithoutLightIsLearntAndCostsATurn)
{
	// In line of sight but unlit and unknown: the dark, not blindness.
	cave[10][31].feat = FEAT_WALL_EXTRA;
	cave[10][31].info &= ~(CAVE_MEMORISED | CAVE_LIT | CAVE_PLAYER_LIT);
	cave[10][31].info |= CAVE_IN_VIEW;
	easy_tunnel = FALSE;
	p_ptr->blind = 0;
	// The premise is checked first: if the player could see the grid, the bump would not be one
	// made by touch.
	ASSERT_FALSE(player_can_see_bold(10, 31));
	energy_use = 100;
	move_player(6, FALSE);
	EXPECT_EQ(px, 30);
	EXPECT_EQ(energy_use, 100);
	EXPECT_TRUE(cave[10][31].info & CAVE_MEMORISED);
	ASSERT_FALSE(messages().empty());
	std::string felt = messages().back();
	// Only the ending is compared, as the beginning depends on the terrain. The length is taken
	// from the literal in bytes, so it holds for multibyte text.
	EXPECT_EQ(felt.substr(felt.size() - std::string("ようだ。").size()), std::string("ようだ。")) << felt;
	// Felt once, it is known: the next bump says what it is and costs nothing.
	move_player(6, FALSE);
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Moving, FriendsArePushedPastAndEnemiesFought)
{
	int r = find_race(0, 0, 0, RF1_UNIQUE | RF1_NEVER_MOVE);
	int pet = place_awake_monster(10, 31, r, MSTATUS_PET);
	ASSERT_NE(pet, 0);
	move_player(6, FALSE);
	EXPECT_EQ(px, 31);
	// The two change places. The monster's own coordinates and the index stored in the cave are
	// separate records, and both must follow the swap.
	EXPECT_EQ(m_list[pet].fx, 30);
	EXPECT_EQ(cave[10][30].m_idx, pet);

	int foe = place_awake_monster(10, 32, r, MSTATUS_ENEMY);
	ASSERT_NE(foe, 0);
	int hp = m_list[foe].hp;
	p_ptr->to_d = 5;
	// A blow can miss, so up to ten are tried, ending at the first wound. r_idx is tested before
	// hp because a killed monster no longer has a valid entry to read.
	for (int i = 0; i < 10 && m_list[foe].r_idx && m_list[foe].hp == hp; i++) move_player(6, FALSE);
	EXPECT_EQ(px, 31);
	EXPECT_TRUE(!m_list[foe].r_idx || m_list[foe].hp < hp);
}

TEST_F(Moving, ThePatternIsWalkedInOrder)
{
	// Four steps are judged in turn: 1 to 3 skips a part, 1 to 2 is the right order, 1 to plain
	// floor leaves the path, and floor to the end enters it somewhere other than the start.
	set_feat(10, 30, FEAT_PATTERN_1);
	set_feat(10, 31, FEAT_PATTERN_3);
	EXPECT_FALSE(pattern_seq(10, 30, 10, 31));
	EXPECT_TRUE(said("真直の道は正しい順序で歩かねばなりません。"));
	set_feat(10, 31, FEAT_PATTERN_2);
	EXPECT_TRUE(pattern_seq(10, 30, 10, 31));
	set_feat(10, 31, FEAT_FLOOR);
	EXPECT_FALSE(pattern_seq(10, 30, 10, 31));
	EXPECT_TRUE(said("真直の道を踏み外してはいけません。"));
	set_feat(10, 30, FEAT_FLOOR);
	set_feat(10, 31, FEAT_PATTERN_END);
	EXPECT_FALSE(pattern_seq(10, 30, 10, 31));
	EXPECT_TRUE(said("真直の道を歩くにはスタート地点から歩き始めなくてはなりません。"));
}

TEST_F(Moving, AMasterNeverSlipsOnIce)
{
	p_ptr->lev = 70;
	// The player swings between columns 30 and 31, and ice is laid under him before each step.
	// From the third pass on both grids are ice, so he leaves ice and arrives on it.
	for (int i = 0; i < 40; i++) {
		set_feat(py, px, FEAT_ICE);
		move_player(i % 2 ? 4 : 6, FALSE);
	}
	EXPECT_FALSE(said("氷の床で足を滑らせた。"));
}

TEST_F(Moving, ARunFollowsABendToTheEnd)
{
	open_level_make(22, 66, 10, 10);
	// Four steps east lead to (10, 14), then three north to the dead end at (7, 14). The run
	// starts eastward and has to take the corner by itself.
	carve({ { 10, 10 }, { 10, 11 }, { 10, 12 }, { 10, 13 }, { 10, 14 }, { 9, 14 }, { 8, 14 }, { 7, 14 } });
	run(6);
	EXPECT_EQ(py, 7);
	EXPECT_EQ(px, 14);
}

TEST_F(Moving, ARunStopsBeforeAFork)
{
	open_level_make(22, 66, 10, 10);
	carve({ { 10, 10 }, { 10, 11 }, { 10, 12 }, { 10, 13 }, { 10, 14 }, { 10, 15 }, { 10, 16 }, { 9, 15 }, { 8, 15 },
	    { 11, 15 }, { 12, 15 } });
	// The side passages meet the corridor at column 15, so the run must halt somewhere from 11 to
	// 14, though the corridor itself goes on to 16.
	run(6);
	EXPECT_EQ(py, 10);
	EXPECT_LT(px, 15);
	EXPECT_GT(px, 10);
}

TEST_F(Moving, ARunOfOneStepGoesNowhere)
{
	command_arg = 1;
	run(6);
	EXPECT_EQ(px, 30);
}

TEST_F(Moving, DoorsOpenCloseAndTakeSpikes)
{
	set_feat(10, 31, FEAT_DOOR_HEAD);
	command_dir = 6;
	do_cmd_open();
	EXPECT_EQ(cave[10][31].feat, FEAT_OPEN);
	command_dir = 6;
	do_cmd_close();
	EXPECT_EQ(cave[10][31].feat, FEAT_DOOR_HEAD);

	int spike = kind_of_class(TV_SPIKE);
	ASSERT_NE(spike, 0);
	object_prep(&inventory[0], spike);
	inventory[0].number = 2;
	// object_prep fills the slot only; the count of carried items has to be raised by hand to
	// match.
	inven_cnt = 1;
	command_dir = 6;
	do_cmd_spike();
	EXPECT_EQ(cave[10][31].feat, 41);
	// This door already stands at the last value of its range. The spike leaves it unchanged but
	// is used up all the same.
	set_feat(10, 31, FEAT_DOOR_TAIL);
	command_dir = 6;
	do_cmd_spike();
	EXPECT_EQ(cave[10][31].feat, FEAT_DOOR_TAIL);
	EXPECT_EQ(inventory[0].k_idx, 0); // both spikes used
}

TEST_F(Moving, ABrokenDoorWillNotCloseButTheTryCosts)
{
	set_feat(10, 31, FEAT_BROKEN);
	command_dir = 6;
	do_cmd_close();
	EXPECT_TRUE(said("ドアは壊れてしまっている。"));
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(cave[10][31].feat, FEAT_BROKEN);
}

TEST_F(Moving, DiggingNeedsATool)
{
	set_feat(10, 31, FEAT_WALL_EXTRA);
	// With so high a skill no roll can be to blame: the refusal below comes from the empty tool
	// slot alone.
	p_ptr->skill_dig = 10000;
	command_dir = 6;
	do_cmd_tunnel();
	EXPECT_TRUE(said("穴を掘る道具を装備していない。"));
	EXPECT_EQ(energy_use, 0);
	EXPECT_EQ(cave[10][31].feat, FEAT_WALL_EXTRA);

	// Sand gives way to bare hands.
	set_feat(10, 31, FEAT_SANDWALL);
	command_dir = 6;
	do_cmd_tunnel();
	EXPECT_TRUE(cave_floor_grid(&cave[10][31]));
}

// Rubble needs no digger: the weakest bare hands clear a heap within ten
// attempts, each a turn, and a heap half dug keeps its progress while another
// is begun only from the start.
TEST_F(Moving, RubbleFallsToBareHandsWithinTenAttempts)
{
	ASSERT_EQ(inventory[INVEN_TOOL].k_idx, 0);
	p_ptr->skill_dig = 1;
	int longest = 0;
	for (int heap = 0; heap < 30; heap++) {
		set_feat(10, 31, FEAT_RUBBLE);
		int tries = 0;
		// The cap of 20 lies well above the promised ten, so a heap that lasts too long fails the
		// check below instead of looping on.
		while (cave[10][31].feat == FEAT_RUBBLE && tries < 20) {
			energy_use = 0;
			bool more = do_cmd_tunnel_aux(10, 31, 6);
			EXPECT_EQ(energy_use, 100);
			// The return value says whether to go on digging, so it must be true exactly while the
			// rubble still stands.
			EXPECT_EQ(more, cave[10][31].feat == FEAT_RUBBLE);
			tries++;
		}
		EXPECT_LE(tries, 10) << "heap " << heap;
		longest = std::max(longest, tries);
	}
	EXPECT_EQ(longest, 10) << "skill 1 wins the roll only when the heap has loosened";
	EXPECT_TRUE(said("岩石をくずした。"));

	// Nine failed attempts loosen a heap for the tenth; an attempt on another
	// heap between them starts the count again.
	Rand_state_init(7);
	set_feat(10, 31, FEAT_RUBBLE);
	set_feat(10, 29, FEAT_RUBBLE);
	// In the first pass nine failures are followed by the tenth attempt, which clears the heap. In
	// the second, one attempt on the western heap comes in between, so the last attempt on the
	// eastern heap counts as its first and the rubble stays.
	for (int other = 0; other < 2; other++) {
		p_ptr->skill_dig = 0; // below the floor of 1: no roll is won
		for (int i = 0; i < 9; i++) (void)do_cmd_tunnel_aux(10, 31, 6);
		if (other) (void)do_cmd_tunnel_aux(10, 29, 4);
		p_ptr->skill_dig = 1;
		(void)do_cmd_tunnel_aux(10, 31, 6);
		EXPECT_EQ(cave[10][31].feat == FEAT_RUBBLE, other == 1) << (other ? "the count began again" : "the tenth clears it");
		set_feat(10, 31, FEAT_RUBBLE);
	}
}

TEST_F(Moving, AWeakDiggerNeverFellsATree)
{
	int digger = kind_of_class(TV_DIGGING);
	ASSERT_NE(digger, 0);
	object_prep(&inventory[INVEN_TOOL], digger);
	// A tool is in its slot, so the tree stands because the skill is too low and not for want of a
	// digger.
	p_ptr->skill_dig = 10;
	for (int i = 0; i < 100; i++) {
		set_feat(10, 31, FEAT_TREES);
		(void)do_cmd_tunnel_aux(10, 31, 6);
		ASSERT_EQ(cave[10][31].feat, FEAT_TREES);
	}
}

TEST_F(Moving, AnEmptyChestOpensWithoutARollAndHoldsNothing)
{
	int chest = kind_of_class(TV_CHEST);
	ASSERT_NE(chest, 0);
	int o = place_test_object(10, 31, chest);
	ASSERT_NE(o, 0);
	o_list[o].pval = 0;
	o_list[o].sval = 7;
	// Counted after the chest itself is placed, so only something falling out of it could change
	// the number.
	int before = o_cnt;
	EXPECT_FALSE(do_cmd_open_chest(10, 31, (s16b)o));
	EXPECT_EQ(o_cnt, before);
	EXPECT_TRUE(o_list[o].ident & IDENT_KNOWN);
}

// Walking with pickup on takes what lies on a grid, but steps over a lone
// corpse; staying on the grid picks it up.
TEST_F(Moving, WalkingOnLeavesACorpseWhereItLies)
{
	int corpse = kind_of_class(TV_CORPSE), spike = kind_of_class(TV_SPIKE);
	ASSERT_NE(corpse, 0);
	ASSERT_NE(spike, 0);
	// These options are globals that outlive the test, so their values are kept here and put back
	// at the end.
	bool kept_query = carry_query_flag, kept_heavy = prompt_pickup_heavy;
	carry_query_flag = prompt_pickup_heavy = FALSE;
	ASSERT_NE(place_test_object(10, 31, corpse), 0);
	ASSERT_NE(place_test_object(10, 32, spike), 0);
	command_dir = 6;
	do_cmd_walk(TRUE);
	ASSERT_EQ(px, 31);
	EXPECT_NE(cave[10][31].o_idx, 0) << "the corpse stays on the floor";
	do_cmd_stay(TRUE);
	EXPECT_EQ(cave[10][31].o_idx, 0) << "asked for, it is taken";
	command_dir = 6;
	do_cmd_walk(TRUE);
	ASSERT_EQ(px, 32);
	EXPECT_EQ(cave[10][32].o_idx, 0) << "anything else is taken on foot";
	carry_query_flag = kept_query;
	prompt_pickup_heavy = kept_heavy;
}

TEST_F(Moving, DownFromTheSurfaceNeverAsks)
{
	dun_level = 0;
	// Switched on because a question could only be expected then; with it off the test would show
	// nothing.
	confirm_stairs = TRUE;
	set_feat(10, 30, FEAT_MORE);
	do_cmd_go_down();
	EXPECT_EQ(dun_level, 1);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(p_ptr->oldpy, 10);
	EXPECT_EQ(p_ptr->oldpx, 30);
	EXPECT_TRUE(create_up_stair);
	// The request for a connecting stair is a global, cleared here so that it does not reach a
	// later test.
	create_up_stair = FALSE;
}

TEST_F(Moving, AnUpShaftOnTheFirstLevelIsAStair)
{
	dun_level = 1;
	set_feat(10, 30, FEAT_SHAFT_UP);
	do_cmd_go_up();
	EXPECT_EQ(dun_level, 0);
	// From level 1 the climb ends at 0, and the way back is asked for as a plain stair and not as
	// a shaft.
	EXPECT_TRUE(create_down_stair);
	EXPECT_FALSE(create_down_shaft);
	create_down_stair = FALSE;
}

TEST_F(Moving, NoTrapDoorLeadsBelowTheBottom)
{
	dun_level = d_info[dungeon_type].maxdepth;
	cave[10][30].t_idx = TRAP_OF_TRAPDOOR;
	do_cmd_go_down();
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_TRUE(said("ここには下り階段が見当たらない。"));
	// Springing the trap is a second way down besides the command, and it too must leave the level
	// unchanged.
	EXPECT_FALSE(player_activate_trap_type(10, 30, nullptr, -1));
	EXPECT_FALSE(p_ptr->leaving);
	EXPECT_EQ(dun_level, d_info[dungeon_type].maxdepth);
	EXPECT_TRUE(said("落し戸は開かなかった。"));
}

TEST_F(Moving, ATrapDoorAboveTheBottomDrops)
{
	dun_level = 1;
	p_ptr->ffall = TRUE;
	cave[10][30].t_idx = TRAP_OF_TRAPDOOR;
	// The result is false here just as when the door stays shut, so only leaving and dun_level
	// tell whether the player fell.
	EXPECT_FALSE(player_activate_trap_type(10, 30, nullptr, -1));
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(dun_level, 2);
	EXPECT_TRUE(said("下の階に柔らかに着地した。"));
}

} // namespace
