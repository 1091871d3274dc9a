// Monster turns on hand-made levels with races made for each case: the
// directions toward a goal, fleeing, doors, pushing past and killing other
// monsters, picking up and crushing objects, who acts in a pass (distance,
// the sound flow, newborns), wounds over time and betrayal.
#include "support/world_fixture.h"

#include <vector>

#include "core/defines.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

// Race slots 1 to 4 hold the races the cases make; the shipped entries come
// back afterwards.
#define TEST_RACES 4

class MonsterTurn : public WorldTest {
  protected:
	std::vector<monster_race> kept;

	void SetUp() override
	{
		WorldTest::SetUp();
		kept.assign(r_info + 1, r_info + 1 + TEST_RACES);
		for (int i = 1; i <= TEST_RACES; i++) race(i) = plain_race(r_info[i]);
		open_level_make(22, 66, 10, 30);
	}
	void TearDown() override
	{
		wipe_m_list();
		wipe_o_list();
		for (int i = 1; i <= TEST_RACES; i++) r_info[i] = kept[i - 1];
		WorldTest::TearDown();
	}

	// A race that only walks: no flags, normal speed, level 10, 55 hit points.
	static monster_race plain_race(const monster_race &names)
	{
		monster_race r{};
		r.name = names.name;
		r.jname = names.jname;
		r.speed = 110;
		r.aaf = 20;
		r.level = 10;
		r.hdice = 5;
		r.hside = 11;
		r.mexp = 10;
		r.blow[0].method = 1;
		return r;
	}
	static monster_race &race(int i) { return r_info[i]; }

	// The five directions get_moves chooses, or none.
	static std::vector<int> moves(int m)
	{
		int mm[8] = {};
		if (!get_moves(m, mm)) return {};
		return std::vector<int>(mm, mm + 5);
	}

	static void set_feat(int y, int x, int feat)
	{
		cave[y][x].feat = (byte)feat;
	}
};

TEST_F(MonsterTurn, DirectionsTowardTheGoal)
{
	struct Case {
		int dy, dx; // monster minus player
		std::vector<int> want;
	};
	const Case cases[] = {
		{ 3, -1, { 8, 9, 7, 6, 4 } },
		{ 4, 0, { 8, 7, 9, 4, 6 } },
		{ 2, -3, { 9, 6, 8, 3, 7 } },
		{ 5, 5, { 7, 4, 8, 1, 9 } },
		{ 1, 6, { 4, 7, 1, 8, 2 } },
		{ 0, -5, { 6, 9, 3, 8, 2 } },
		{ -1, -3, { 6, 3, 9, 2, 8 } },
		{ -3, 0, { 2, 1, 3, 4, 6 } },
		{ -5, -1, { 2, 3, 1, 6, 4 } },
		{ -4, 4, { 1, 4, 2, 7, 3 } },
		{ -6, 2, { 2, 1, 3, 4, 6 } },
		{ -3, 2, { 1, 2, 4, 3, 7 } },
		{ -2, -2, { 3, 6, 2, 9, 1 } },
	};
	for (const Case &c : cases) {
		wipe_m_list();
		int m = place_awake_monster(10 + c.dy, 30 + c.dx, 1, MSTATUS_ENEMY);
		ASSERT_NE(m, 0);
		EXPECT_EQ(moves(m), c.want) << c.dy << "," << c.dx;
	}
}

TEST_F(MonsterTurn, SomeMonstersDoNotMove)
{
	// A death orb out of sight of its goal stays where it is.
	race(1).flags2 = RF2_DEATH_ORB;
	for (int y = 1; y < 21; y++) set_feat(y, 25, FEAT_WALL_EXTRA);
	p_ptr->update |= PU_VIEW;
	update_stuff();
	int orb = place_awake_monster(10, 20, 1, MSTATUS_ENEMY);
	EXPECT_TRUE(moves(orb).empty());
	// In sight it comes on.
	race(2) = race(1);
	int seen = place_awake_monster(10, 27, 2, MSTATUS_ENEMY);
	EXPECT_FALSE(moves(seen).empty());
}

TEST_F(MonsterTurn, WhoFleesFromThePlayer)
{
	// Slots 1 to 6 fill first: each case's monster takes slot 7, or slot 8
	// (bit 8 set) behind one more.
	open_level_make(66, 198, 30, 100);
	for (int i = 0; i < 6; i++) place_awake_monster(1, 1 + i, 1, MSTATUS_NEUTRAL);
	struct Case {
		int distance, status, fear, player_level;
		bool slot_bit8;
		bool runs;
	};
	const Case cases[] = {
		{ 10, MSTATUS_ENEMY, 5, 1, false, true }, // afraid
		{ 26, MSTATUS_ENEMY, 5, 1, false, false }, // too far to care
		{ 10, MSTATUS_NEUTRAL, 5, 1, false, false }, // not hostile
		{ 10, MSTATUS_PET, 5, 1, false, false },
		{ 4, MSTATUS_ENEMY, 0, 50, false, false }, // too near to turn its back
		{ 10, MSTATUS_ENEMY, 0, 39, false, true }, // outmatched: level + 29
		{ 10, MSTATUS_ENEMY, 0, 38, false, true }, // close levels: by hit points
		{ 10, MSTATUS_ENEMY, 0, 10, false, false }, // the stronger one stays
		{ 10, MSTATUS_ENEMY, 0, 39, true, false }, // slot bit 8 adds 8 levels
		{ 10, MSTATUS_ENEMY, 0, 47, true, true },
	};
	for (const Case &c : cases) {
		for (int i = 7; i < m_max; i++) delete_monster_idx(i);
		m_max = 7;
		if (c.slot_bit8) place_awake_monster(2, 2, 1, MSTATUS_NEUTRAL);
		int m = place_awake_monster(30, 100 + c.distance, 1, c.status);
		ASSERT_NE(m, 0);
		ASSERT_EQ((m & 8) != 0, c.slot_bit8);
		m_list[m].monfear = (byte)c.fear;
		p_ptr->lev = (s16b)c.player_level;
		EXPECT_EQ(mon_will_run(m), c.runs) << "distance " << c.distance << " level " << c.player_level;
	}
}

TEST_F(MonsterTurn, AfraidInTheOpenRunsStraightAway)
{
	int m = place_awake_monster(10, 28, 1, MSTATUS_ENEMY);
	m_list[m].monfear = 10;
	// Everything in a lit open room is in the player's line of fire: no
	// safe grid, so the monster turns its back.
	EXPECT_EQ(moves(m).front(), 4);
}

TEST_F(MonsterTurn, AfraidFindsTheShadowOfAPillar)
{
	open_level_make(22, 66, 10, 10);
	for (int y = 8; y <= 12; y++) set_feat(y, 14, FEAT_WALL_EXTRA);
	int m = place_awake_monster(10, 13, 1, MSTATUS_ENEMY);
	int dy = 0, dx = 0;
	ASSERT_TRUE(find_safety(m, &dy, &dx));
	int gy = 10 - dy, gx = 13 - dx;
	EXPECT_FALSE(projectable(py, px, gy, gx)) << gy << "," << gx;
	EXPECT_GT(gx, 14); // behind the pillar
}

// The grid a fleeing or hiding monster makes for, judged grid by grid over
// the square around it in row order: what the ring tables and the
// farthest-first order must give, ties and all.
static bool safety_by_square(int m, bool hiding, int *yp, int *xp)
{
	const monster_type *m_ptr = &m_list[m];
	int fy = m_ptr->fy, fx = m_ptr->fx;
	int min = 3 * distance(py, px, fy, fx) / 4 + 2;
	for (int d = 1; d <= 9; d++) {
		int gy = 0, gx = 0, gdis = hiding ? 999 : 0;
		for (int y = fy - d; y <= fy + d; y++)
			for (int x = fx - d; x <= fx + d; x++) {
				if (!in_bounds_inner(y, x) || !cave_floor_grid(&cave[y][x]) || distance(y, x, fy, fx) != d) continue;
				int dis = distance(y, x, py, px);
				if (hiding) {
					if (dis >= gdis || dis < min) continue;
					if (player_can_see_bold(y, x) || !clean_shot(fy, fx, y, x)) continue;
				} else {
					const cave_grid *c_ptr = &cave[y][x];
					if (flow_by_sound && (c_ptr->flow_stamp < cave[py][px].flow_stamp ||
					                         c_ptr->flow_cost > cave[fy][fx].flow_cost + 2 * d))
						continue;
					if (dis <= gdis || projectable(py, px, y, x)) continue;
				}
				gy = y;
				gx = x;
				gdis = dis;
			}
		if (gdis > 0 && gdis < 999) {
			*yp = fy - gy;
			*xp = fx - gx;
			return TRUE;
		}
	}
	return FALSE;
}

TEST_F(MonsterTurn, SafetyAndHidingPickTheGridsOfASquareScan)
{
	Rand_state_init(99);
	Rand_quick = FALSE;
	int found[2] = {};
	// Then open levels with few walls, the player near an edge on some:
	// the fleeing search asks so many projections there that it counts
	// the grids that stop them instead of walking every path.
	for (int level = 0; level < 18; level++) {
		flow_by_sound = level % 2;
		bool open = level >= 12;
		open_level_make(22, 66, open && level % 3 == 0 ? 2 : 10, open && level % 2 ? 3 : 30);
		for (int y = 1; y < 21; y++)
			for (int x = 1; x < 65; x++)
				if (Rand_div(100) < (open ? 2 : 12) && !(y == py && x == px)) set_feat(y, x, FEAT_WALL_EXTRA);
		p_ptr->update |= PU_VIEW | PU_FLOW;
		update_stuff();
		for (int k = 0; k < 40; k++) {
			int y = 1 + (int)Rand_div(20), x = 1 + (int)Rand_div(64);
			if (!cave_floor_grid(&cave[y][x]) || cave[y][x].m_idx || (y == py && x == px)) continue;
			int m = place_awake_monster(y, x, 1, MSTATUS_ENEMY);
			ASSERT_NE(m, 0);
			for (bool hiding : { FALSE, TRUE }) {
				int wy = 0, wx = 0, gy = 0, gx = 0;
				bool want = safety_by_square(m, hiding, &wy, &wx);
				bool got = hiding ? find_hiding(m, &gy, &gx) : find_safety(m, &gy, &gx);
				ASSERT_EQ(got, want) << "level " << level << " at " << y << "," << x << (hiding ? " hiding" : " fleeing");
				if (want) {
					EXPECT_EQ(gy, wy);
					EXPECT_EQ(gx, wx);
					found[hiding]++;
				}
			}
			delete_monster_idx(m);
		}
	}
	flow_by_sound = FALSE;
	EXPECT_GT(found[0], 20) << "safe grids were found and compared";
	EXPECT_GT(found[1], 20) << "hiding grids too";
}

TEST_F(MonsterTurn, FriendsComeBackFromBeyondTheirRange)
{
	int enemy = place_awake_monster(10, 2, 2, MSTATUS_ENEMY);
	struct Case {
		int x;
		int first;
	};
	// Within six grids the pet hunts its target; farther it heads home.
	const Case cases[] = { { 24, 4 }, { 12, 6 } };
	for (const Case &c : cases) {
		int pet = place_awake_monster(10, c.x, 1, MSTATUS_PET);
		m_list[pet].target = (s16b)enemy;
		EXPECT_EQ(moves(pet).front(), c.first) << c.x;
		delete_monster_idx(pet);
	}
}

TEST_F(MonsterTurn, Doors)
{
	struct Case {
		cptr what;
		u32b flags2;
		int status;
		bool pets_open;
		int hp;
		int door;
		int tries;
		int door_after; // -1: open or broken
		bool moved;
	};
	const Case cases[] = {
		{ "opens a closed door", RF2_OPEN_DOOR, MSTATUS_ENEMY, false, 50, FEAT_DOOR_HEAD, 1, FEAT_OPEN, false },
		{ "opens a secret door", RF2_OPEN_DOOR, MSTATUS_ENEMY, false, 50, FEAT_SECRET, 1, FEAT_OPEN, false },
		{ "cannot unlock strength 7", RF2_OPEN_DOOR, MSTATUS_ENEMY, false, 79, FEAT_DOOR_HEAD + 7, 50,
		    FEAT_DOOR_HEAD + 7, false },
		{ "unlocks a weak lock", RF2_OPEN_DOOR, MSTATUS_ENEMY, false, 30000, FEAT_DOOR_HEAD + 1, 1, FEAT_DOOR_HEAD,
		    false },
		{ "bashes a stuck door", RF2_BASH_DOOR, MSTATUS_ENEMY, false, 30000, FEAT_STUCK_HEAD + 2, 1, -1, true },
		{ "waits at a door", 0, MSTATUS_ENEMY, false, 50, FEAT_DOOR_HEAD, 20, FEAT_DOOR_HEAD, false },
		{ "a pet leaves doors shut", RF2_OPEN_DOOR, MSTATUS_PET, false, 50, FEAT_DOOR_HEAD, 5, FEAT_DOOR_HEAD,
		    false },
		{ "a pet may open them", RF2_OPEN_DOOR, MSTATUS_PET, true, 50, FEAT_DOOR_HEAD, 1, FEAT_OPEN, false },
	};
	for (const Case &c : cases) {
		open_level_make(22, 66, 10, 24);
		set_feat(10, 20, c.door);
		race(1).flags2 = c.flags2;
		p_ptr->pet_open_doors = c.pets_open;
		int m = place_awake_monster(10, 19, 1, c.status);
		m_list[m].hp = m_list[m].maxhp = (s16b)c.hp;
		for (int i = 0; i < c.tries && m_list[m].fx == 19 && cave[10][20].feat == c.door; i++) process_monster(m);
		int after = cave[10][20].feat;
		if (c.door_after < 0) {
			EXPECT_TRUE(after == FEAT_OPEN || after == FEAT_BROKEN) << c.what;
		} else {
			EXPECT_EQ(after, c.door_after) << c.what;
		}
		EXPECT_EQ(m_list[m].fx == 20, c.moved) << c.what;
		EXPECT_EQ(m_list[m].fy, 10) << c.what; // never round the door
		wipe_m_list();
	}
}

TEST_F(MonsterTurn, ThroughAnOpenedDoor)
{
	set_feat(10, 20, FEAT_DOOR_HEAD);
	race(1).flags2 = RF2_OPEN_DOOR;
	int m = place_awake_monster(10, 19, 1, MSTATUS_ENEMY);
	process_monster(m);
	ASSERT_EQ(cave[10][20].feat, FEAT_OPEN);
	process_monster(m);
	EXPECT_EQ(m_list[m].fx, 20);
}

TEST_F(MonsterTurn, OtherMonstersInTheWay)
{
	struct Case {
		cptr what;
		u32b flags2;
		s32b mexp, other_mexp;
		int other_status;
		bool took_grid, other_alive, swapped, stayed;
	};
	// The other monster stands between the mover and the player; a mover that
	// cannot pass goes round it.
	const Case cases[] = {
		{ "pushes past a weaker one", RF2_MOVE_BODY, 100, 10, MSTATUS_ENEMY, true, true, true, false },
		{ "goes round a stronger one", RF2_MOVE_BODY, 100, 200, MSTATUS_ENEMY, false, true, false, false },
		{ "kills a weaker one", RF2_KILL_BODY, 100, 10, MSTATUS_ENEMY, true, false, false, false },
		{ "goes round another", 0, 100, 10, MSTATUS_ENEMY, false, true, false, false },
		{ "fights an enemy", RF2_MOVE_BODY, 100, 10, MSTATUS_PET, false, true, false, true },
	};
	for (const Case &c : cases) {
		race(1).flags2 = c.flags2;
		race(1).mexp = c.mexp;
		race(2).mexp = c.other_mexp;
		int m = place_awake_monster(10, 18, 1, MSTATUS_ENEMY);
		int o = place_awake_monster(10, 19, 2, c.other_status);
		process_monster(m);
		EXPECT_EQ(m_list[m].fy == 10 && m_list[m].fx == 19, c.took_grid) << c.what;
		EXPECT_EQ(m_list[m].fy == 10 && m_list[m].fx == 18, c.stayed) << c.what;
		EXPECT_EQ(m_list[o].r_idx != 0, c.other_alive) << c.what;
		if (c.other_alive) {
			EXPECT_EQ(m_list[o].fx == 18, c.swapped) << c.what;
		}
		EXPECT_EQ(level_integrity_fault(), nullptr) << c.what;
		wipe_m_list();
	}
}

TEST_F(MonsterTurn, ObjectsUnderfoot)
{
	struct Case {
		cptr what;
		u32b flags2;
		int status;
		bool carry, artifact;
		int left; // 0 on the floor, 1 carried, 2 gone
	};
	const Case cases[] = {
		{ "takes it along", RF2_TAKE_ITEM, MSTATUS_ENEMY, true, false, 1 },
		{ "takes and loses it", RF2_TAKE_ITEM, MSTATUS_ENEMY, false, false, 2 },
		{ "crushes it", RF2_KILL_ITEM, MSTATUS_ENEMY, true, false, 2 },
		{ "leaves an artifact", RF2_TAKE_ITEM | RF2_KILL_ITEM, MSTATUS_ENEMY, true, true, 0 },
		{ "a pet never picks up", RF2_TAKE_ITEM, MSTATUS_PET, true, false, 0 },
		{ "passes it by", 0, MSTATUS_ENEMY, true, false, 0 },
	};
	int sword = 0;
	for (int k = 1; k < max_k_idx && !sword; k++)
		if (k_info[k].tval == TV_SWORD && k_info[k].name) sword = k;
	ASSERT_NE(sword, 0);
	for (const Case &c : cases) {
		race(1).flags2 = c.flags2;
		testing_carry = c.carry;
		int o = place_test_object(10, 20, sword);
		ASSERT_NE(o, 0);
		if (c.artifact) o_list[o].name1 = 1;
		int m = place_awake_monster(10, 19, 1, c.status);
		process_monster(m);
		ASSERT_EQ(m_list[m].fx, 20) << c.what;
		int left = 0;
		if (!o_list[o].k_idx) left = 2;
		else if (o_list[o].held_m_idx) left = 1;
		EXPECT_EQ(left, c.left) << c.what;
		if (left == 1) {
			EXPECT_EQ(m_list[m].hold_o_idx, o);
			EXPECT_EQ(cave[10][20].o_idx, 0);
		}
		EXPECT_EQ(level_integrity_fault(), nullptr) << c.what;
		wipe_m_list();
		wipe_o_list();
	}
}

TEST_F(MonsterTurn, WhoActsInAPass)
{
	open_level_make(66, 198, 30, 10);
	race(1).aaf = 200;
	struct Case {
		int x;
		bool acts;
	};
	// A hundred grids away a monster spends its energy but does nothing.
	const Case cases[] = { { 109, true }, { 110, false } };
	for (const Case &c : cases) {
		int m = place_awake_monster(30, c.x, 1, MSTATUS_ENEMY);
		m_list[m].energy = 95;
		process_monsters();
		EXPECT_EQ(m_list[m].energy, 5);
		EXPECT_EQ(m_list[m].fx != c.x, c.acts) << c.x;
		wipe_m_list();
	}
}

TEST_F(MonsterTurn, TheSoundFlowWakesFarMonsters)
{
	open_level_make(66, 198, 5, 5);
	race(1).aaf = 25;
	for (bool flow : { false, true }) {
		flow_by_sound = flow;
		p_ptr->update |= PU_FLOW;
		update_stuff();
		// Thirty grids by distance, twenty steps by sound.
		int m = place_awake_monster(25, 25, 1, MSTATUS_ENEMY);
		ASSERT_EQ(m_list[m].cdis, 30);
		m_list[m].energy = 95;
		process_monsters();
		EXPECT_EQ(m_list[m].fx != 25, flow) << "flow " << flow;
		wipe_m_list();
	}
	flow_by_sound = FALSE;
	forget_flow();
}

TEST_F(MonsterTurn, NewbornsWaitAPass)
{
	int m = place_awake_monster(10, 20, 1, MSTATUS_ENEMY);
	m_list[m].mflag |= MFLAG_NEWBORN;
	m_list[m].energy = 95;
	process_monsters();
	EXPECT_EQ(m_list[m].energy, 95);
	EXPECT_FALSE(m_list[m].mflag & MFLAG_NEWBORN);
	process_monsters();
	EXPECT_EQ(m_list[m].energy, 5);
}

TEST_F(MonsterTurn, WoundsOverTime)
{
	struct Case {
		int hp, bleeding, poisoned;
		bool alive;
		int hp_after, bleeding_after, poisoned_after;
	};
	const Case cases[] = {
		{ 0, 5, 0, false, 0, 0, 0 },
		{ 1, 1, 0, true, 0, 0, 0 },
		{ 50, 10, 0, true, 48, 8, 0 }, // 55 / 50 + 1 a turn
		{ 50, 0, 25, true, 48, 0, 23 },
		{ 50, 0, 3, true, 49, 0, 2 },
	};
	race(1).flags1 = RF1_NEVER_MOVE;
	for (const Case &c : cases) {
		int m = place_awake_monster(10, 20, 1, MSTATUS_ENEMY);
		m_list[m].hp = (s16b)c.hp;
		m_list[m].bleeding = (s16b)c.bleeding;
		m_list[m].poisoned = (s16b)c.poisoned;
		process_monster(m);
		ASSERT_EQ(m_list[m].r_idx != 0, c.alive) << c.hp << " " << c.bleeding;
		if (c.alive) {
			EXPECT_EQ(m_list[m].hp, c.hp_after);
			EXPECT_EQ(m_list[m].bleeding, c.bleeding_after);
			EXPECT_EQ(m_list[m].poisoned, c.poisoned_after);
		}
		wipe_m_list();
	}
}

TEST_F(MonsterTurn, FriendlyUniquesTurn)
{
	struct Case {
		u32b flags7;
		bool wiz;
		int status_after;
	};
	const Case cases[] = {
		{ 0, false, MSTATUS_ENEMY },
		{ RF7_PET, false, MSTATUS_FRIEND },
		{ 0, true, MSTATUS_FRIEND },
	};
	race(1).flags1 = RF1_UNIQUE | RF1_NEVER_MOVE;
	for (const Case &c : cases) {
		race(1).flags7 = c.flags7;
		wizard = c.wiz;
		int m = place_awake_monster(10, 20, 1, MSTATUS_FRIEND);
		process_monster(m);
		EXPECT_EQ(m_list[m].status, c.status_after);
		wipe_m_list();
	}
	wizard = FALSE;
}

TEST_F(MonsterTurn, NoiseByStealth)
{
	struct Case {
		int stealth;
		u32b noise;
	};
	const Case cases[] = { { 30, 1 }, { 29, 2 }, { 2, 1u << 28 }, { 0, 1u << 30 }, { -1, 1u << 31 }, { 31, 1u << 31 } };
	for (const Case &c : cases) {
		p_ptr->skill_stl = (s16b)c.stealth;
		process_monsters();
		EXPECT_EQ(noise, c.noise) << c.stealth;
	}
}

TEST_F(MonsterTurn, TargetsTheNearestEnemyItSees)
{
	int hostile = place_awake_monster(10, 20, 1, MSTATUS_ENEMY);
	int pet = place_awake_monster(10, 23, 2, MSTATUS_PET);
	get_target(pet);
	EXPECT_EQ(m_list[pet].target, hostile);
	// The hostile one sees the pet nearer than the player.
	get_target(hostile);
	EXPECT_EQ(m_list[hostile].target, pet);
	delete_monster_idx(pet);
	EXPECT_EQ(m_list[hostile].target, -1);
	get_target(hostile);
	EXPECT_EQ(m_list[hostile].target, 0);
}

// The target by the plain scan of every slot from the last: the nearest
// enemy in sight (the first met among the nearest), or the player when a
// hostile monster sees it nearer.
static int target_by_scan(int m)
{
	const monster_type *m_ptr = &m_list[m];
	int best = -1, best_dis = 9999;
	for (int i = m_max - 1; i >= 1; i--) {
		const monster_type *t_ptr = &m_list[i];
		if (i == m || !t_ptr->r_idx) continue;
		int d = distance(m_ptr->fy, m_ptr->fx, t_ptr->fy, t_ptr->fx);
		if (d >= best_dis || !is_enemy(m_ptr, t_ptr)) continue;
		if (race_info_idx(t_ptr->r_idx, t_ptr->ego)->flags7 & RF7_NO_TARGET) continue;
		if (!los(m_ptr->fy, m_ptr->fx, t_ptr->fy, t_ptr->fx)) continue;
		best_dis = d;
		best = i;
	}
	if (is_friend(m_ptr) < 0 && los(m_ptr->fy, m_ptr->fx, py, px) && distance(m_ptr->fy, m_ptr->fx, py, px) < best_dis)
		best = 0;
	return best;
}

TEST_F(MonsterTurn, TargetsAreThoseOfAScanOfEverySlot)
{
	Rand_state_init(5);
	Rand_quick = FALSE;
	race(3).flags7 = RF7_NO_TARGET;
	static const int sides[] = { MSTATUS_ENEMY, MSTATUS_ENEMY, MSTATUS_PET, MSTATUS_NEUTRAL, MSTATUS_FRIEND };
	int taken[3] = {}; // the player, a monster, none
	for (int level = 0; level < 8; level++) {
		open_level_make(22, 66, 10, 30);
		for (int y = 1; y < 21; y++)
			for (int x = 1; x < 65; x++)
				if (Rand_div(100) < 8 && !(y == py && x == px)) set_feat(y, x, FEAT_WALL_EXTRA);
		// Crowds of 5 to 150 around the player, so that both the near
		// square and the whole list are searched.
		int crowd = 5 + level * 20;
		for (int k = 0; k < crowd; k++) {
			int y = py - 6 + (int)Rand_div(13), x = px - 12 + (int)Rand_div(25);
			if (!in_bounds_inner(y, x) || !cave_floor_grid(&cave[y][x]) || cave[y][x].m_idx || (y == py && x == px))
				continue;
			place_awake_monster(y, x, 1 + (int)Rand_div(3), sides[Rand_div(5)]);
		}
		for (int m = 1; m < m_max; m++) {
			if (!m_list[m].r_idx) continue;
			int want = target_by_scan(m);
			get_target(m);
			ASSERT_EQ(m_list[m].target, want) << "level " << level << " monster " << m;
			taken[want > 0 ? 1 : want == 0 ? 0 : 2]++;
		}
		wipe_m_list();
	}
	EXPECT_GT(taken[0], 10) << "the player was taken";
	EXPECT_GT(taken[1], 50) << "monsters were taken";
	EXPECT_GT(taken[2], 10) << "and sometimes none: " << taken[0] << " " << taken[1] << " " << taken[2];
}

TEST_F(MonsterTurn, AnEnemyAsNearAsThePlayerIsTargetedFirst)
{
	// The player stands at (10, 30); the hostile one 4 grids left of it.
	struct Case {
		int pet_x; // the pet's column on the hostile one's row
		bool pet; // the pet is the target, else the player
	} cases[] = { { 23, TRUE }, { 22, TRUE }, { 21, FALSE }, { 29, TRUE } };
	for (const Case &c : cases) {
		int hostile = place_awake_monster(10, 26, 1, MSTATUS_ENEMY);
		int pet = place_awake_monster(10, c.pet_x, 2, MSTATUS_PET);
		ASSERT_NE(pet, 0);
		get_target(hostile);
		EXPECT_EQ(m_list[hostile].target, c.pet ? pet : 0) << "pet at column " << c.pet_x;
		wipe_m_list();
	}
	// Of two enemies equally near, the later slot is taken.
	int hostile = place_awake_monster(10, 26, 1, MSTATUS_ENEMY);
	int left = place_awake_monster(10, 24, 2, MSTATUS_PET);
	int right = place_awake_monster(10, 28, 2, MSTATUS_PET);
	get_target(hostile);
	EXPECT_EQ(m_list[hostile].target, MAX(left, right));
}

} // namespace
