// Putting monsters on the level: what the one entry refuses, what a new
// monster starts with, groups and escorts, random monsters and hordes,
// summons and breeding, and that none of them leaves the level's bounds or
// the monster list's.
#include "monster_fixture.h"

#include <cstdlib>
#include <functional>

namespace {

// The tests change the fixture's race table, level or globals, place monsters through
// place_monster_one or a routine that picks race and grid itself, and then read the outcome from
// m_list, the cave and m_cnt. hack_m_idx_ii gives the slot of the monster placed last, which is
// how a summoned or newborn one is found. Many tests end with list_faults(), which must come back
// empty. Where chance decides, a test repeats the call and checks bounds that hold for every
// round, or a total over all of them.
struct Placing : MonsterWorld {
	// Distance in grids along the longer axis.
	static int reach(int y1, int x1, int y2, int x2) { return std::max(std::abs(y1 - y2), std::abs(x1 - x2)); }

	static int count_race(int r_idx)
	{
		// Slot 0 is never handed out, so the count starts at 1. For a real race, emptied slots
		// don't match.
		int n = 0;
		for (int i = 1; i < m_max; i++) n += (m_list[i].r_idx == r_idx);
		return n;
	}
};

bool veto_goblins(cptr fmt)
{
	// A true result is the veto. Only goblins are refused, so the hook matters just to the case
	// that adds it.
	return get_next_arg(fmt) == TR_GOBLIN;
}

TEST_F(Placing, TheOneEntryRefusesWhatTheRulesForbid)
{
	// Each make breaks one rule for grid (10, 10) or for the race. The border case has nothing to
	// prepare, as the loop moves it to row 0.
	struct Case {
		cptr what;
		std::function<void()> make;
		int race, ego;
	} cases[] = {
		{ "the border", [] {}, TR_GOBLIN, 0 },
		{ "a wall", [] { cave[10][10].feat = TF_GRANITE; }, TR_GOBLIN, 0 },
		{ "an occupied grid", [] { place_monster_one(10, 10, TR_LADY, 0, FALSE, MSTATUS_ENEMY); }, TR_GOBLIN, 0 },
		{ "the player's grid", [] { place_player(10, 10); }, TR_GOBLIN, 0 },
		{ "a reserved grid", [] { cave[10][10].info |= CAVE_FREE; }, TR_GOBLIN, 0 },
		{ "a glyph", [] { cave[10][10].feat = TF_GLYPH; }, TR_GOBLIN, 0 },
		{ "a gate", [] { cave[10][10].feat = TF_GATE; }, TR_GOBLIN, 0 },
		{ "the Pattern", [] { cave[10][10].feat = TF_PATTERN; }, TR_GOBLIN, 0 },
		{ "the monster trap", [] { cave[10][10].feat = 175; }, TR_GOBLIN, 0 },
		{ "no race", [] {}, 0, 0 },
		{ "a race past the table", [] {}, TR_COUNT, 0 },
		{ "a unique with an ego", [] {}, TR_GRIP, 1 },
		{ "a fish on dry floor", [] {}, TR_EEL, 0 },
		{ "a race never made", [] {}, TR_NEVER, 0 },
		{ "a special race", [] {}, TR_SPECIAL, 0 },
		{ "a unique dead for good", [this] { mraces[TR_GRIP].max_num = -1; }, TR_GRIP, 0 },
		{ "a unique alive", [this] { mraces[TR_GRIP].cur_num = 1; }, TR_GRIP, 0 },
		{ "a unique kept on a saved level", [this] { mraces[TR_GRIP].on_saved = TRUE; }, TR_GRIP, 0 },
		{ "deeper than it may come", [] { dun_level = 29; }, TR_WYRM, 0 },
		{ "a script's veto", [] { add_hook(HOOK_NEW_MONSTER, veto_goblins, "veto"); }, TR_GOBLIN, 0 },
	};
	ego(1, "Armoured", "鎧の", FALSE);
	for (const Case &c : cases) {
		// Everything is rebuilt for each case, because the one before may have left a wall, a
		// moved player or a changed race. make() has to come last, or the rebuilding would undo
		// it.
		wipe_m_list();
		make_level(MAX_HGT, MAX_WID);
		place_player(30, 100);
		make_races();
		dun_level = 10;
		c.make();
		// Taken after make(), since the occupied grid already holds a lady by then: the refusal
		// must leave her index and the count of 1 as they were.
		int before = m_cnt, grid = cave[10][10].m_idx;
		int y = (std::string(c.what) == "the border") ? 0 : 10;
		EXPECT_EQ(place_monster_one(y, 10, c.race, c.ego, FALSE, MSTATUS_ENEMY), 0) << c.what;
		EXPECT_EQ(m_cnt, before) << c.what;
		EXPECT_EQ(cave[10][10].m_idx, grid) << c.what;
		wipe_hooks();
	}

	// What the special placements of map files allow.
	wipe_m_list();
	make_races();
	// The allowance is kept by race. The goblin needs it for the reserved grid at (12, 12), the
	// kind of grid that turned it away above.
	allow[TR_SPECIAL] = allow[TR_GOBLIN] = TRUE;
	EXPECT_NE(place_monster_one(10, 10, TR_SPECIAL, 0, FALSE, MSTATUS_ENEMY), 0);
	cave[12][12].info |= CAVE_FREE;
	EXPECT_NE(place_monster_one(12, 12, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY), 0);
	mraces[TR_GRIP].cur_num = 1;
	// With cur_num at 1 the unique counts as alive and would be refused. The switch is global, so
	// it goes back at once.
	bypass_r_ptr_max_num = TRUE;
	EXPECT_NE(place_monster_one(14, 14, TR_GRIP, 0, FALSE, MSTATUS_ENEMY), 0);
	bypass_r_ptr_max_num = FALSE;
	EXPECT_EQ(list_faults(), "");
}

TEST_F(Placing, ANewMonsterStartsWholeOnItsGrid)
{
	mraces[TR_LADY].flags7 = RF7_PET;
	mraces[TR_HUSK].flags7 = RF7_NEUTRAL;
	mraces[TR_GOBLIN].flags1 |= RF1_FORCE_SLEEP;
	// Hit points, sleep, speed and energy are drawn anew each time, so thirty goblins are tried.
	// Wiping the list between them is what keeps cur_num at exactly 1.
	for (int i = 0; i < 30; i++) {
		wipe_m_list();
		s16b m = place_monster_one(10, 10, TR_GOBLIN, 0, TRUE, MSTATUS_ENEMY);
		ASSERT_NE(m, 0);
		const monster_type *m_ptr = &m_list[m];
		EXPECT_EQ(cave[10][10].m_idx, m);
		EXPECT_EQ(hack_m_idx_ii, m);
		EXPECT_EQ(m_ptr->target, -1);
		EXPECT_EQ(m_ptr->status, MSTATUS_ENEMY);
		EXPECT_TRUE(m_ptr->hp >= 3 && m_ptr->hp <= 24);
		EXPECT_EQ(m_ptr->maxhp, m_ptr->hp);
		// Asleep for 2s + 1 + a draw below 10s, s = 10.
		EXPECT_TRUE(m_ptr->csleep >= 21 && m_ptr->csleep < 121) << m_ptr->csleep;
		EXPECT_TRUE(m_ptr->mspeed >= 109 && m_ptr->mspeed <= 111) << (int)m_ptr->mspeed;
		EXPECT_LT(m_ptr->energy, 100);
		EXPECT_EQ(m_ptr->exp, 6) << "the experience of its level";
		EXPECT_TRUE(m_ptr->mflag & MFLAG_NO_SPELL);
		EXPECT_EQ(mraces[TR_GOBLIN].cur_num, 1);
	}
	s16b pet = place_monster_one(12, 12, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	s16b neutral = place_monster_one(14, 14, TR_HUSK, 0, FALSE, MSTATUS_PET);
	// The race's own flag beats the status asked for: the lady was asked for as an enemy and the
	// husk as a pet.
	EXPECT_EQ(m_list[pet].status, MSTATUS_FRIEND);
	EXPECT_EQ(m_list[neutral].status, MSTATUS_NEUTRAL);
	EXPECT_EQ(m_list[pet].csleep, 0) << "awake when not asked to sleep";

	// Placed during the monster pass below the acting monster: it waits.
	hack_m_idx = 10;
	s16b young = place_monster_one(16, 16, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	EXPECT_LT(young, 10);
	EXPECT_TRUE(m_list[young].mflag & MFLAG_NEWBORN);
	// Left at 10, this would go on marking later monsters in lower slots as newborn.
	hack_m_idx = 0;

	s16b worm = place_monster_one(18, 18, TR_WORM, 0, FALSE, MSTATUS_ENEMY);
	// num_repro follows the living breeders: placing one adds to it and deleting one takes it off
	// again.
	EXPECT_EQ(num_repro, 1);
	delete_monster_idx(worm);
	EXPECT_EQ(num_repro, 0);

	mraces[TR_GRIP].sleep = 0;
	s16b grip = place_monster_one(20, 20, TR_GRIP, 0, FALSE, MSTATUS_ENEMY);
	EXPECT_EQ(m_list[grip].mspeed, 110) << "a unique keeps its race's speed";
}

TEST_F(Placing, HugeHitDiceStopAtTheTopInsteadOfWrapping)
{
	// 255 dice of 255 sides reach 65025, while a signed 16-bit field ends at 32767. Wrapped, that
	// maximum would read as 65025 - 65536 = -511.
	mraces[TR_GOBLIN].hdice = 255;
	mraces[TR_GOBLIN].hside = 255;
	s16b a = place_monster_one(10, 10, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY);
	mraces[TR_GOBLIN].flags1 |= RF1_FORCE_MAXHP;
	s16b b = place_monster_one(12, 12, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY);
	EXPECT_GT(m_list[a].hp, 10000);
	EXPECT_EQ(m_list[b].hp, 32767);
}

TEST_F(Placing, GroupsGrowFromTheLeaderAndKeepToTheLevel)
{
	struct Case {
		int depth_diff; // the race's level minus the dungeon level
		int most; // group members at most, leader included
	} cases[] = { { 0, 13 }, { -20, 25 }, { 20, 12 } };
	// Level 25 keeps all three dungeon levels above zero: 25, 25 + 20 = 45 and 25 - 20 = 5.
	mraces[TR_SPIDER].level = 25;
	for (const Case &c : cases) {
		int total = 0, rounds = 40;
		for (int i = 0; i < rounds; i++) {
			wipe_m_list();
			dun_level = (s16b)(mraces[TR_SPIDER].level - c.depth_diff);
			ASSERT_TRUE(place_monster_aux(20, 50, TR_SPIDER, FALSE, TRUE, MSTATUS_ENEMY));
			EXPECT_LE(m_cnt, c.most) << "diff " << c.depth_diff;
			total += m_cnt;
			// Each member stands next to an earlier one.
			for (int j = 2; j < m_max; j++) {
				// The list was wiped and nothing has died since, so slot order is the order of
				// placing and slot 1 is the leader. A reach of 1 takes in diagonal neighbours.
				bool near = FALSE;
				for (int k = 1; k < j && !near; k++)
					near = reach(m_list[j].fy, m_list[j].fx, m_list[k].fy, m_list[k].fx) == 1;
				EXPECT_TRUE(near) << "member " << j;
			}
		}
		// The totals run over 40 rounds: more than 520 monsters means over 13 a group on average,
		// fewer than 160 means under 4.
		if (c.depth_diff < 0) {
			EXPECT_GT(total, rounds * 13) << "shallow races come in big groups";
		}
		if (c.depth_diff > 0) {
			EXPECT_LT(total, rounds * 4) << "deep races come nearly alone";
		}
	}

	// In a corner pocket of four grids, a group of any size stays inside.
	wipe_m_list();
	dun_level = 30;
	// The granite block is laid first and the pocket cut into it afterwards; the other order would
	// fill the pocket in again.
	fill(1, 1, 6, 6, TF_GRANITE);
	fill(1, 1, 2, 2, TF_FLOOR);
	ASSERT_TRUE(place_monster_aux(1, 1, TR_SPIDER, FALSE, TRUE, MSTATUS_ENEMY));
	EXPECT_LE(m_cnt, 4);
	EXPECT_EQ(list_faults(), "");
}

TEST_F(Placing, AnEscortedLeaderBringsItsKin)
{
	// Counted over all twenty rounds, as one leader may bring few or none. More than 20 means over
	// one escort each on average.
	int escorts = 0;
	for (int i = 0; i < 20; i++) {
		wipe_m_list();
		ASSERT_TRUE(place_monster_aux(30, 60, TR_CHIEF, FALSE, TRUE, MSTATUS_ENEMY));
		for (int j = 1; j < m_max; j++) {
			const monster_type *m = &m_list[j];
			if (m->r_idx == TR_CHIEF) continue;
			escorts++;
			EXPECT_EQ(m->r_idx, TR_GOBLIN) << "same symbol, not deeper, not the leader's race";
			EXPECT_LE(reach(m->fy, m->fx, 30, 60), 3);
		}
		// A filter left behind would narrow every later random draw of a race.
		EXPECT_EQ(get_mon_num_hook, nullptr) << "the escort filter is taken away again";
	}
	EXPECT_GT(escorts, 20);
	EXPECT_EQ(list_faults(), "");
}

TEST_F(Placing, RandomMonstersKeepAwayFromThePlayer)
{
	// Single monsters only, on a level too shallow for hordes.
	undrawable(TR_EEL);
	// Group members and escorts are put down around their leader, not by distance from the player,
	// so one of them could stand within 30 grids and spoil the check below.
	mraces[TR_SPIDER].flags1 = mraces[TR_HOUND].flags1 = 0;
	mraces[TR_CHIEF].flags1 &= ~RF1_ESCORT;
	dun_level = 0;
	character_dungeon = TRUE;
	for (int i = 0; i < 40; i++) EXPECT_TRUE(alloc_monster(30, TRUE));
	for (int i = 1; i < m_max; i++) EXPECT_GT(distance(m_list[i].fy, m_list[i].fx, py, px), 30);
	EXPECT_EQ(list_faults(), "");

	// A level with no room left: the search gives up.
	set_list_size(64);
	// With the player in the middle of a level of 5 by 5, no grid lies more than 10 away, so the
	// search can't succeed.
	make_level(5, 5);
	place_player(2, 2);
	reset_messages();
	cheat_hear = TRUE;
	EXPECT_FALSE(alloc_monster(10, TRUE));
	cheat_hear = FALSE;
	EXPECT_EQ(last_said(), "警告！新たなモンスターを配置できません。小さい階ですか？");
}

TEST_F(Placing, AFullListRefusesAndSaysSo)
{
	// Six entries leave slots 1 to 5 for monsters, so five of the ten attempts succeed and m_max
	// stops at 6.
	set_list_size(6);
	character_dungeon = TRUE;
	int placed = 0;
	for (int i = 0; i < 10; i++) placed += place_monster_one(10, 10 + 2 * i, TR_LADY, 0, FALSE, MSTATUS_ENEMY) != 0;
	EXPECT_EQ(placed, 5) << "slot 0 is never handed out";
	EXPECT_EQ(last_said(), "モンスターが多すぎる！");
	EXPECT_EQ(m_max, 6);

	// A hole in the middle is found again once the top is reached.
	delete_monster_idx(3);
	EXPECT_EQ(m_pop(), 3);
	// m_pop has counted a monster that is never made, so the count is put right before
	// list_faults() compares it with the list.
	m_cnt--;
	EXPECT_EQ(list_faults(), "");
}

TEST_F(Placing, SlotsGrowUntilTheTopBeforeHolesAreReused)
{
	for (int i = 0; i < 5; i++) place_monster_one(10, 10 + 2 * i, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	delete_monster_idx(2);
	EXPECT_EQ(m_pop(), 6) << "a hole waits while the list can still grow";
	// The bare m_pop raised both m_cnt and m_max, from 6 to 7, for a slot left empty. Both are
	// taken back.
	m_cnt--;
	m_max--;
}

TEST_F(Placing, SummonsKeepNearTheSummonerAndFailAtAGate)
{
	// Next to the summoner one gate and three free grids: meeting the gate
	// ends a summon at once, though the free grids were there.
	s16b summoner = place_monster_one(20, 20, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	wall_in(20, 20, 2);
	cave[21][21].feat = TF_GATE;
	fill(19, 19, 19, 21, TF_FLOOR);
	// Returns how many of 200 summons failed. Each arrival is deleted at once, so the free grids
	// never fill up and every attempt meets the same surroundings.
	auto failures = [summoner] {
		int n = 0;
		for (int i = 0; i < 200; i++) {
			if (summon_specific(20, 20, 10, SUMMON_HUMAN)) {
				delete_monster_idx(hack_m_idx_ii);
				continue;
			}
			n++;
		}
		EXPECT_EQ(m_list[summoner].r_idx, TR_LADY);
		return n;
	};
	EXPECT_GT(failures(), 25);
	// Only the gate changes between the two counts, so the drop from over 25 failures to under 5
	// is its doing.
	cave[21][21].feat = TF_GRANITE;
	EXPECT_LT(failures(), 5);
	EXPECT_EQ(m_cnt, 1);

	// By the border: every summon stays inside.
	wipe_m_list();
	make_level(MAX_HGT, MAX_WID);
	place_player(30, 100);
	// In the corner a summon may find no grid, so single results are ignored and only the total
	// must pass 10.
	for (int i = 0; i < 60; i++) (void)summon_specific(1, 1, 20, SUMMON_ANY);
	EXPECT_GT(m_cnt, 10);
	EXPECT_EQ(list_faults(), "");
	EXPECT_EQ(get_mon_num_hook, nullptr);
}

TEST_F(Placing, SummonTypesAdmitTheirKind)
{
	struct Case {
		int type;
		int race;
		bool ok;
	} cases[] = {
		{ SUMMON_ANY, TR_GRIP, TRUE },
		{ SUMMON_SPIDER, TR_SPIDER, TRUE },
		{ SUMMON_SPIDER, TR_GOBLIN, FALSE },
		{ SUMMON_HOUND, TR_HOUND, TRUE },
		{ SUMMON_HOUND, TR_GRIP, FALSE },
		{ SUMMON_UNIQUE, TR_GRIP, TRUE },
		{ SUMMON_UNDEAD, TR_SHADE, TRUE },
		{ SUMMON_DRAGON, TR_WYRM, TRUE },
		{ SUMMON_ANIMAL, TR_WORM, TRUE },
		{ SUMMON_ANIMAL_RANGER, TR_SPIDER, FALSE },
		{ SUMMON_HUMAN, TR_LADY, TRUE },
		{ SUMMON_NO_UNIQUES, TR_GRIP, FALSE },
		{ SUMMON_NO_UNIQUES, TR_LADY, TRUE },
		{ SUMMON_ANY, TR_TOWNSMAN, FALSE },
		{ 99, TR_LADY, FALSE },
		{ SUMMON_LUA, TR_LADY, FALSE },
	};
	mraces[TR_SPIDER].flags4 = RF4_SHRIEK;
	for (const Case &c : cases) {
		// summon_specific_okay takes just the race and reads the type from this global, which must
		// therefore be set before each call.
		summon_specific_type = c.type;
		EXPECT_EQ(summon_specific_okay(c.race), c.ok) << "type " << c.type << " race " << c.race;
	}
	// Kin are matched by their display character: the chief is an 'o' and the lady isn't.
	summon_kin_type = 'o';
	summon_specific_type = SUMMON_KIN;
	EXPECT_TRUE(summon_specific_okay(TR_CHIEF));
	EXPECT_FALSE(summon_specific_okay(TR_LADY));
}

TEST_F(Placing, FriendlySummonsObeyTheDungeonWhereHostileOnesDoNot)
{
	dungeon_rule *rule = &dungeons[1].rules[0];
	// The rule holds this dungeon to monsters shown as 'o'. A friendly spider is refused by it, a
	// hostile one comes all the same, and friendly kin of 'o' pass.
	rule->mode = 1;
	rule->chars[0] = 'o';
	EXPECT_FALSE(summon_specific_friendly(30, 60, 10, SUMMON_SPIDER, FALSE));
	EXPECT_TRUE(summon_specific(30, 60, 10, SUMMON_SPIDER));
	EXPECT_EQ(count_race(TR_SPIDER), m_cnt);
	summon_kin_type = 'o';
	EXPECT_TRUE(summon_specific_friendly(30, 60, 10, SUMMON_KIN, FALSE));
	EXPECT_EQ(mraces[m_list[hack_m_idx_ii].r_idx].d_char, 'o');
	EXPECT_EQ(m_list[hack_m_idx_ii].status, MSTATUS_PET);
}

TEST_F(Placing, BreedersMultiplyOnlyWhereThereIsRoom)
{
	dun_level = 1;
	s16b m = place_monster_one(20, 20, TR_WORM, 0, FALSE, MSTATUS_ENEMY);
	// While this is set, breeding fails even with open floor all round. It is cleared before the
	// walls go up, so that the next failure is due to the lack of room.
	no_breeds = 10;
	EXPECT_FALSE(multiply_monster(m, FALSE, FALSE));
	EXPECT_EQ(last_said(), "それは増殖しようとしたが失敗した！");
	no_breeds = 0;

	// Walled in alone: eighteen tries find nothing.
	wall_in(20, 20, 1);
	EXPECT_FALSE(multiply_monster(m, FALSE, FALSE));
	fill(19, 19, 21, 21, TF_FLOOR);

	// The third argument marks the child as cloned. The second, used further down, makes it a pet
	// instead of giving it the enemy status seen here.
	EXPECT_TRUE(multiply_monster(m, FALSE, TRUE));
	const monster_type *child = &m_list[hack_m_idx_ii];
	EXPECT_EQ(reach(child->fy, child->fx, 20, 20), 1);
	EXPECT_TRUE(child->smart & SM_CLONED);
	EXPECT_EQ(child->status, MSTATUS_ENEMY);
	EXPECT_TRUE(multiply_monster(m, TRUE, FALSE));
	EXPECT_EQ(m_list[hack_m_idx_ii].status, MSTATUS_PET);
	// The parent and its two children.
	EXPECT_EQ(num_repro, 3);
}

TEST_F(Placing, ACrowdedBreederNeverBreeds)
{
	s16b m = place_monster_one(20, 20, TR_WORM, 0, FALSE, MSTATUS_ENEMY);
	place_monster_one(19, 19, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	place_monster_one(19, 20, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	place_monster_one(19, 21, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	// Three neighbours must stop breeding outright, so no attempt in 300 may succeed. With one of
	// them gone a birth is still a matter of chance, hence the second loop runs until the first
	// success.
	for (int i = 0; i < 300; i++) EXPECT_FALSE(ai_multiply(m));
	delete_monster(19, 21);
	bool born = FALSE;
	for (int i = 0; i < 300 && !born; i++) born = ai_multiply(m);
	EXPECT_TRUE(born);
	EXPECT_FALSE(mraces[TR_WORM].r_flags4 & RF4_MULTIPLY) << "an unseen parent teaches nothing";
}

TEST_F(Placing, HordesAndSwaps)
{
	undrawable(TR_EEL);
	dun_level = 20;
	monster_level = 20;
	ASSERT_TRUE(alloc_horde(30, 60));
	int kin = 0;
	// The list was empty before the horde, so slot 1 holds its first member and sets the symbol
	// the rest must share.
	char c = mraces[m_list[1].r_idx].d_char;
	for (int i = 1; i < m_max; i++) kin += (mraces[m_list[i].r_idx].d_char == c);
	EXPECT_EQ(kin, m_cnt) << "a horde is of one kin";
	EXPECT_GT(m_cnt, 1);
	EXPECT_EQ(get_mon_num2_hook, nullptr);

	wipe_m_list();
	s16b a = place_monster_one(10, 10, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
	s16b b = place_monster_one(10, 11, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY);
	// A swap has to change both grids' indices and both monsters' own coordinates; list_faults()
	// would show a pair that disagrees.
	monster_swap(10, 10, 10, 11);
	EXPECT_EQ(cave[10][10].m_idx, b);
	EXPECT_EQ(cave[10][11].m_idx, a);
	EXPECT_EQ(m_list[a].fx, 11);
	EXPECT_EQ(list_faults(), "");

	// With the player: the player steps where the monster stood.
	place_player(11, 10);
	monster_swap(11, 10, 10, 10);
	EXPECT_EQ(py, 10);
	EXPECT_EQ(px, 10);
	EXPECT_EQ(m_list[b].fy, 11);
	// The player's grid carries no monster index, so the one b had there must be cleared and not
	// just overwritten.
	EXPECT_EQ(cave[10][10].m_idx, 0);
	EXPECT_EQ(list_faults(), "");
	// Monster b now stands at (11, 10), so the player can't be put there, while (12, 12) is free.
	EXPECT_FALSE(player_place(11, 10));
	EXPECT_TRUE(player_place(12, 12));
}

} // namespace
