// The levels the entry makes besides ordinary ones, from the shipped
// tables: the arena, special levels from the level files and their marks,
// quest levels left to their quest's handler, the mana of every grid,
// companions following the player, and the rule that a level with no way on
// is made again.
#include "levelgen_fixture.h"

#include "core/hooks.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "town/bldg.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

class Special : public LevelgenSuite {
  protected:
	// The special-level mark of a dungeon's depth.
	static byte &mark(int dungeon, int depth) { return special_lvl[depth - d_info[dungeon].mindepth][dungeon]; }
};

TEST_F(Special, TheArenaIsAWalledPitWithItsOpponent)
{
	for (s32b t : { 100L, 60000L }) {
		s32b kept = turn;
		turn = t;
		levelgen_request req = request(LEVELGEN_ARENA, 0, 0, 29);
		levelgen_result r;
		ASSERT_TRUE(levelgen_make_kind(&req, &r));
		turn = kept;
		EXPECT_EQ(level_kind, LEVEL_KIND_ARENA);
		EXPECT_EQ(py, 29);
		EXPECT_EQ(px, 99);
		EXPECT_EQ(cave[28][99].feat, FEAT_SHOP) << "the exit";
		EXPECT_TRUE(r.way_on);

		bool day = t < 57600;
		const cave_grid &floor = cave[33][99];
		EXPECT_EQ(floor.feat, FEAT_FLOOR);
		EXPECT_EQ((floor.info & CAVE_LIT) != 0, day);
		const cave_grid &outside = cave[25][70];
		EXPECT_EQ(outside.feat, FEAT_PERM_EXTRA);
		EXPECT_TRUE((outside.info & CAVE_LIT) && (outside.info & CAVE_MEMORISED)) << "walls stay lit";
		for (auto [y, x] : { std::pair{ 29, 85 }, std::pair{ 37, 113 } }) EXPECT_EQ(cave[y][x].feat, FEAT_PERM_EXTRA);

		// The opponent of the wins so far, awake, five rows down.
		int m_idx = cave[34][99].m_idx;
		ASSERT_GT(m_idx, 0);
		EXPECT_EQ(m_list[m_idx].r_idx, arena_monsters[p_ptr->arena_wins]);
		EXPECT_EQ(m_list[m_idx].csleep, 0);
		EXPECT_EQ(m_list[m_idx].status, MSTATUS_ENEMY);
	}
	p_ptr->in_arena = FALSE;
}

TEST_F(Special, AKeptSpecialLevelIsBuiltFromItsMapEachTime)
{
	// The great fire: dungeon 3, the level file dun3.59, kept.
	int d = 3, depth = d_info[3].mindepth + 59;
	for (int visit = 0; visit < 2; visit++) {
		levelgen_request req = request(LEVELGEN_DUNGEON, d, depth, 5 + visit);
		levelgen_result r;
		ASSERT_TRUE(levelgen_make_kind(&req, &r));
		EXPECT_EQ(level_kind, LEVEL_KIND_SPECIAL) << visit;
		EXPECT_EQ(mark(d, depth), 1) << "a kept special level ends finished";
		EXPECT_TRUE(generate_special_feeling);
		EXPECT_TRUE(r.way_on);
		EXPECT_GE(rating, 40);
		EXPECT_EQ(feeling, p_ptr->preserve ? feeling : 1) << "a special level counts as a special find";
		// Once its mark is set its level flags are not read again.
		if (visit == 1) {
			EXPECT_EQ(dungeon_flags1, 0u);
		} else {
			EXPECT_NE(dungeon_flags1 & LF1_DESC, 0u);
		}
		int fire = 0;
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) fire += cave[y][x].feat == FEAT_GREAT_FIRE;
		EXPECT_GT(fire, 0);
	}
}

TEST_F(Special, ASpecialLevelThatIsNotKeptIsBuiltOnce)
{
	// A level file of our own in a scratch level directory.
	std::string dir = scratch + "/dngn";
	mkdir(dir.c_str(), 0755);
	int d = 4, depth = 6;
	char name[64];
	snprintf(name, sizeof(name), "/dun%d.%d", d, depth - d_info[d].mindepth);
	FILE *fp = fopen((dir + name).c_str(), "w");
	ASSERT_NE(fp, nullptr);
	fputs("N:test\nF:NO_TELEPORT\nU:mtdoom.map\n", fp);
	fclose(fp);
	cptr kept_dir = DURNVEL_DIR_DNGN;
	DURNVEL_DIR_DNGN = dir.c_str();

	levelgen_request req = request(LEVELGEN_SPECIAL, d, depth, 3);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(level_kind, LEVEL_KIND_SPECIAL);
	EXPECT_EQ(mark(d, depth), 2);
	// The next visit makes an ordinary level (the tool clears the mark only
	// for the special kind).
	req.kind = LEVELGEN_DUNGEON;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(level_kind, LEVEL_KIND_DUNGEON);
	EXPECT_EQ(mark(d, depth), 2);
	EXPECT_EQ(dungeon_flags1, 0u) << "its flags are not read once built";

	DURNVEL_DIR_DNGN = kept_dir;
	mark(d, depth) = 0;
}

int end_gen_calls, regen_calls;
bool count_end_gen(cptr)
{
	end_gen_calls++;
	return FALSE;
}
bool count_regen(cptr)
{
	regen_calls++;
	return FALSE;
}

TEST_F(Special, TheSurfaceFiresNoLevelHooks)
{
	add_hook(HOOK_LEVEL_END_GEN, count_end_gen, "test_end_gen");
	add_hook(HOOK_LEVEL_REGEN, count_regen, "test_regen");
	end_gen_calls = regen_calls = 0;
	levelgen_request req = request(LEVELGEN_WILD, 0, 0, 4);
	req.wy = 30;
	req.wx = 20;
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(end_gen_calls, 0);
	req = request(LEVELGEN_DUNGEON, 4, 10, 4);
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	EXPECT_EQ(end_gen_calls, 1);
	EXPECT_EQ(regen_calls, r.attempts);
	del_hook(HOOK_LEVEL_END_GEN, count_end_gen);
	del_hook(HOOK_LEVEL_REGEN, count_regen);
}

s32b quest_arg;
int quest_calls;
bool build_quest_level(cptr fmt)
{
	quest_arg = get_next_arg(fmt);
	quest_calls++;
	cur_hgt = 22;
	cur_wid = 66;
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].feat = in_bounds_inner(y, x) ? FEAT_FLOOR : FEAT_PERM_SOLID;
	cave[5][5].feat = FEAT_QUEST_EXIT;
	py = 10;
	px = 10;
	return TRUE;
}

TEST_F(Special, QuestLevelsAreLeftToTheirQuest)
{
	levelgen_request req = request(LEVELGEN_DUNGEON, 4, 10, 9);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));

	add_hook(HOOK_GEN_QUEST, build_quest_level, "test_quest");
	quest_calls = 0;
	p_ptr->inside_quest = 7;
	wipe_o_list();
	EXPECT_EQ(generate_cave(), 0);
	EXPECT_EQ(level_kind, LEVEL_KIND_QUEST);
	EXPECT_EQ(quest_calls, 1);
	EXPECT_EQ(quest_arg, 7);
	EXPECT_EQ(cur_wid, 66) << "the handler chooses the size";
	level_reach reach;
	level_reach_of(&reach);
	EXPECT_TRUE(level_way_on(&reach, LEVEL_KIND_QUEST));
	del_hook(HOOK_GEN_QUEST, build_quest_level);

	// No handler builds it: the quest has no level, and the player is sent
	// back to the surface he came from rather than left standing nowhere.
	wipe_o_list();
	EXPECT_EQ(generate_cave(), 1);
	EXPECT_EQ(p_ptr->inside_quest, 0);
	EXPECT_EQ(dun_level, 0);
	EXPECT_NE(level_kind, LEVEL_KIND_QUEST);
	EXPECT_TRUE(in_bounds_inner(py, px));
}

TEST_F(Special, EveryGridGetsManaRisingWithDepth)
{
	double mean[2];
	int depths[2] = { 1, 90 };
	for (int i = 0; i < 2; i++) {
		levelgen_request req = request(LEVELGEN_DUNGEON, 4, depths[i], 12);
		levelgen_result r;
		ASSERT_TRUE(levelgen_make_kind(&req, &r));
		long sum = 0;
		int low = 255;
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				sum += cave[y][x].mana;
				if (cave[y][x].mana < low) low = cave[y][x].mana;
			}
		}
		EXPECT_GE(low, 10);
		mean[i] = (double)sum / (cur_hgt * cur_wid);
	}
	EXPECT_LT(mean[0] + 50, mean[1]);
}

TEST_F(Special, CompanionsFollowThePlayer)
{
	levelgen_request req = request(LEVELGEN_DUNGEON, 4, 10, 14);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	wipe_m_list();

	// A companion and a pet beside the player, the companion hurt and
	// carrying something.
	int race = 0;
	for (int i = 1; i < max_r_idx && !race; i++)
		if (r_info[i].level > 0 && r_info[i].level < 10 && !(r_info[i].flags1 & RF1_UNIQUE)) race = i;
	ASSERT_GT(race, 0);
	int placed[2] = { 0, 0 };
	int statuses[2] = { MSTATUS_COMPANION, MSTATUS_PET };
	for (int k = 0; k < 2; k++) {
		for (int d = 0; d < 8 && !placed[k]; d++) {
			int y = py + ddy_ddd[d], x = px + ddx_ddd[d];
			if (!cave_floor_grid(&cave[y][x]) || cave[y][x].m_idx) continue;
			placed[k] = place_monster_one(y, x, race, 0, FALSE, statuses[k]);
		}
		ASSERT_GT(placed[k], 0);
	}
	m_list[placed[0]].hp = 1;
	m_list[placed[0]].hold_o_idx = 1;

	p_ptr->old_wild_mode = p_ptr->wild_mode = FALSE;
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	int companions = 0, pets = 0;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (!m->r_idx) continue;
		if (m->status == MSTATUS_COMPANION) {
			companions++;
			EXPECT_EQ(m->hp, 1) << "as it was";
			EXPECT_EQ(m->hold_o_idx, 0) << "carrying nothing";
			EXPECT_LE(distance(py, px, m->fy, m->fx), 5);
			EXPECT_EQ(cave[m->fy][m->fx].m_idx, i);
		}
		if (m->status == MSTATUS_PET) pets++;
	}
	EXPECT_EQ(companions, 1);
	EXPECT_EQ(pets, 0) << "only companions follow";

	// Across the overland map none comes, and they wait for the next level.
	p_ptr->wild_mode = TRUE;
	dun_level = 0;
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	companions = 0;
	for (int i = 1; i < m_max; i++) companions += m_list[i].r_idx && m_list[i].status == MSTATUS_COMPANION;
	EXPECT_EQ(companions, 0);
	p_ptr->old_wild_mode = TRUE;
	p_ptr->wild_mode = FALSE;
	dun_level = 10;
	wipe_o_list();
	ASSERT_GE(generate_cave(), 0);
	companions = 0;
	for (int i = 1; i < m_max; i++) companions += m_list[i].r_idx && m_list[i].status == MSTATUS_COMPANION;
	EXPECT_EQ(companions, 1);
	p_ptr->old_wild_mode = FALSE;
}

TEST_F(Special, ALevelWithNoWayOnIsFoundOut)
{
	levelgen_request req = request(LEVELGEN_DUNGEON, 4, 10, 2);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	level_reach reach;
	level_reach_of(&reach);
	ASSERT_TRUE(level_way_on(&reach, LEVEL_KIND_DUNGEON));

	// Two rooms in solid rock: the player in one, a way down in the other.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x] = cave_grid{};
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].feat = FEAT_WALL_EXTRA;
	for (int y = 5; y <= 9; y++) {
		for (int x = 5; x <= 9; x++) cave[y][x].feat = FEAT_FLOOR;
		for (int x = 20; x <= 24; x++) cave[y][x].feat = FEAT_FLOOR;
	}
	py = 7;
	px = 7;
	cave[7][22].feat = FEAT_MORE;
	level_reach_of(&reach);
	EXPECT_EQ(reach.down, 1);
	EXPECT_EQ(reach.stairs_unreached, 1);
	EXPECT_FALSE(level_way_on(&reach, LEVEL_KIND_DUNGEON));
	EXPECT_TRUE(level_way_on(&reach, LEVEL_KIND_OVERLAND)) << "the overland map always leads on";

	// A gate between the rooms leads on.
	cave[6][6].feat = FEAT_BETWEEN;
	cave[6][6].special = (s16b)((6 << 8) + 21);
	level_reach_of(&reach);
	EXPECT_TRUE(level_way_on(&reach, LEVEL_KIND_DUNGEON));
	cave[6][6].feat = FEAT_FLOOR;

	// So does a passage with a door and rubble in it; a wall across it
	// stops it again.
	for (int x = 10; x <= 19; x++) cave[8][x].feat = FEAT_FLOOR;
	cave[8][12].feat = FEAT_DOOR_HEAD;
	cave[8][15].feat = FEAT_RUBBLE;
	level_reach_of(&reach);
	EXPECT_TRUE(level_way_on(&reach, LEVEL_KIND_DUNGEON));
	cave[8][17].feat = FEAT_WALL_EXTRA;
	level_reach_of(&reach);
	EXPECT_FALSE(level_way_on(&reach, LEVEL_KIND_DUNGEON));
}

int stair_removals;
bool remove_first_stairs(cptr)
{
	if (stair_removals++) return FALSE;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			int f = cave[y][x].feat;
			if (f == FEAT_LESS || f == FEAT_MORE || f == FEAT_SHAFT_UP || f == FEAT_SHAFT_DOWN) cave[y][x].feat = FEAT_WALL_EXTRA;
		}
	}
	return FALSE;
}

TEST_F(Special, TheEntryMakesALevelWithNoWayOnAgain)
{
	bool kept_stair = dungeon_stair;
	dungeon_stair = FALSE;
	add_hook(HOOK_GEN_LEVEL, remove_first_stairs, "test_no_stairs");
	stair_removals = 0;
	gen_count = gen_stats{};
	levelgen_request req = request(LEVELGEN_DUNGEON, 4, 10, 2);
	levelgen_result r;
	ASSERT_TRUE(levelgen_make_kind(&req, &r));
	del_hook(HOOK_GEN_LEVEL, remove_first_stairs);
	dungeon_stair = kept_stair;
	EXPECT_EQ(r.attempts, 1);
	EXPECT_EQ(gen_count.reasons[GEN_REASON_NO_WAY], 1);
	EXPECT_TRUE(r.way_on);
	EXPECT_GT(r.reach.up_reached + r.reach.down_reached, 0);
}

TEST_F(Special, EverySweptKindHasAWayOn)
{
	// A few of each kind the tool sweeps; the ordinary levels over every
	// dungeon are the generation sweep's.
	struct Case {
		int kind, dungeon, depth, wy, wx;
	} cases[] = { { LEVELGEN_TOWN, 0, 0, 0, 0 }, { LEVELGEN_WILD, 0, 0, 12, 40 }, { LEVELGEN_WILD, 0, 0, 50, 8 },
		{ LEVELGEN_OVERLAND, 0, 0, 20, 20 }, { LEVELGEN_ARENA, 0, 0, 0, 0 }, { LEVELGEN_DUNGEON_TOWN, 9, 0, 0, 0 },
		{ LEVELGEN_DUNGEON_TOWN, 4, 40, 0, 0 } };
	for (const Case &c : cases) {
		for (u32b seed = 1; seed <= 4; seed++) {
			levelgen_request req = request(c.kind, c.dungeon, c.depth, seed);
			req.wy = c.wy;
			req.wx = c.wx;
			req.town = 1 + (int)seed % max_real_towns;
			if (c.kind == LEVELGEN_DUNGEON_TOWN && !c.depth) req.depth = d_info[c.dungeon].mindepth + (int)seed;
			levelgen_result r;
			ASSERT_TRUE(levelgen_make_kind(&req, &r)) << levelgen_kind_names[c.kind] << " " << seed;
			EXPECT_TRUE(r.way_on) << levelgen_kind_names[c.kind] << " " << seed;
			EXPECT_TRUE(r.boundary_ok) << levelgen_kind_names[c.kind] << " " << seed;
			EXPECT_TRUE(r.reach.player_ok) << levelgen_kind_names[c.kind] << " " << seed;
		}
	}
}

} // namespace
