// The monster list keeps the grid, the carried objects, the trackers and
// the targets in step through deletion, compaction and the wipe; sides and
// who fights whom; possessor spirits; and monsters growing with experience.
#include "monster_fixture.h"

namespace {

// Shared setup for the list tests. The helpers tie monsters and objects together by index, with 0
// standing for none, so the tests can check each link from both ends after the list changes.
struct List : MonsterWorld {
	// An object carried by the monster, at the head of its chain.
	s16b give(int m_idx)
	{
		// The new object goes in front: its next index takes the old head before the monster's own
		// index is overwritten, otherwise the rest of the chain would be lost. Two calls for one
		// monster give second, then first, then 0.
		s16b o = o_pop();
		EXPECT_NE(o, 0);
		object_type *o_ptr = &o_list[o];
		*o_ptr = object_type{};
		o_ptr->k_idx = 1;
		o_ptr->tval = 1;
		o_ptr->number = 1;
		o_ptr->held_m_idx = (s16b)m_idx;
		o_ptr->next_o_idx = m_list[m_idx].hold_o_idx;
		m_list[m_idx].hold_o_idx = o;
		return o;
	}

	// Places n monsters in rows of forty on every other column, so none share a grid: number 0
	// stands at y 5, x 5 and number 39 at y 5, x 83. On an empty list they get the indexes 1 to n,
	// which the callers rely on. A failed ASSERT here leaves only this helper, not the test that
	// called it.
	void fill_list(int n)
	{
		for (int i = 0; i < n; i++) ASSERT_NE(place_monster_one(5 + i / 40, 5 + 2 * (i % 40), TR_LADY, 0, FALSE, MSTATUS_ENEMY), 0);
	}
};

TEST_F(List, DeletingAMonsterLeavesNothingPointingAtIt)
{
	// The objects made by give() have kind 1, so a table of four blank kinds covers them. The old
	// pointer must be put back at the end, since the vector dies with the test.
	object_kind *old_k = k_info;
	std::vector<object_kind> kinds(4);
	k_info = kinds.data();

	fill_list(6);
	give(3);
	give(3);
	m_list[1].target = 3;
	m_list[5].target = 3;
	m_list[4].target = 2;
	target_who = 3;
	health_who = 3;
	doppleganger = 3;
	// The grid is read first because the deletion clears the monster's record.
	int y = m_list[3].fy, x = m_list[3].fx;
	delete_monster(y, x);
	EXPECT_EQ(m_list[3].r_idx, 0);
	EXPECT_EQ(cave[y][x].m_idx, 0);
	EXPECT_EQ(m_list[1].target, -1) << "its hunters look for another target";
	EXPECT_EQ(m_list[5].target, -1);
	EXPECT_EQ(m_list[4].target, 2);
	EXPECT_EQ(target_who, 0);
	EXPECT_EQ(health_who, 0);
	EXPECT_EQ(doppleganger, 0);
	EXPECT_EQ(o_cnt, 0) << "what it carried is gone";
	EXPECT_EQ(mraces[TR_LADY].cur_num, 5);
	EXPECT_EQ(list_faults(), "");
	EXPECT_EQ(m_max, 7) << "deletion leaves a hole, not a shorter list";

	// Four ways to name nothing: a grid without a monster, the grid just emptied, an index already
	// freed and an index beyond the list's limit.
	delete_monster(0, 0);
	delete_monster(y, x);
	delete_monster_idx(3);
	delete_monster_idx(max_m_idx + 3);
	EXPECT_EQ(m_cnt, 5) << "nothing there: nothing deleted";
	k_info = old_k;
}

TEST_F(List, CompactionClosesHolesAndCarriesEveryLink)
{
	std::vector<object_kind> kinds(4);
	object_kind *old_k = k_info;
	k_info = kinds.data();

	fill_list(40);
	s16b top = m_max - 1;
	s16b o = give(top);
	m_list[2].target = top;
	target_who = top;
	health_who = top;
	// Frees 3, 6 and so on up to 27, nine of the forty, so 31 live and the top monster still sits
	// at 40, above the holes.
	for (int i = 3; i < 30; i += 3) delete_monster_idx(i);
	int live = m_cnt;
	int y = m_list[top].fy, x = m_list[top].fx;

	compact_monsters(0);
	EXPECT_EQ(m_cnt, live) << "closing holes deletes nothing";
	EXPECT_EQ(m_max, live + 1);
	// The monster's index has changed but its grid has not, so the grid tells where it went. The
	// object keeps its own index.
	int now = cave[y][x].m_idx;
	EXPECT_LT(now, top);
	EXPECT_EQ(o_list[o].held_m_idx, now);
	EXPECT_EQ(m_list[now].hold_o_idx, o);
	EXPECT_EQ(m_list[2].target, now);
	EXPECT_EQ(target_who, now);
	EXPECT_EQ(health_who, now);
	EXPECT_EQ(list_faults(), "");

	// Pressure: about the asked number go, quest monsters stay.
	for (int i = 1; i < m_max; i++) m_list[i].cdis = 100;
	// Monster 1 carries the quest flag and must still be in its slot after ten or more others have
	// gone.
	m_list[1].mflag |= MFLAG_QUEST;
	compact_monsters(10);
	EXPECT_LE(m_cnt, live - 10);
	EXPECT_EQ(m_list[1].r_idx, TR_LADY);
	EXPECT_EQ(m_max, m_cnt + 1);
	EXPECT_EQ(list_faults(), "");

	// Asking for more than there are ends, quest monsters last of all.
	compact_monsters(1000);
	EXPECT_EQ(m_cnt, 0);
	EXPECT_EQ(m_max, 1);
	EXPECT_EQ(list_faults(), "");
	k_info = old_k;
}

TEST_F(List, TheWipeEmptiesTheListAndTheGrids)
{
	fill_list(10);
	target_who = 4;
	num_repro = 7;
	wipe_m_list();
	EXPECT_EQ(m_max, 1);
	EXPECT_EQ(m_cnt, 0);
	EXPECT_EQ(num_repro, 0);
	EXPECT_EQ(target_who, 0);
	EXPECT_EQ(mraces[TR_LADY].cur_num, 0);
	EXPECT_EQ(list_faults(), "");
}

TEST_F(List, TheLastDeathOnTheRoadOfDoomEndsTheLevel)
{
	dungeon_type = DUNGEON_ROAD_OF_DOOM;
	dun_level = 5;
	fill_list(1);
	delete_monster_idx(1);
	EXPECT_EQ(dungeon_type, DUNGEON_ROAD_OF_DOOM) << "not while the level is being made";
	character_dungeon = TRUE;
	// The first part left a freed slot behind; the wipe makes the next two monsters take indexes 1
	// and 2 again.
	wipe_m_list();
	fill_list(2);
	delete_monster_idx(1);
	EXPECT_FALSE(p_ptr->leaving);
	delete_monster_idx(2);
	EXPECT_TRUE(p_ptr->leaving);
	EXPECT_EQ(dungeon_type, 0);
	EXPECT_EQ(dun_level, 0);
	EXPECT_EQ(last_said(), "死の運命に打ち勝った！");
}

TEST_F(List, SidesAndWhoFightsWhom)
{
	// Columns: the status, the sign is_friend() gives it, the status after change_side() and what
	// that call returns. The result is not whether the status changed: plain neutrals and the
	// unknown status 9 stay as they are and still return TRUE, while a companion returns FALSE.
	struct Side {
		int status;
		int friendly;
		int after_change;
		bool changes;
	} sides[] = {
		{ MSTATUS_ENEMY, -1, MSTATUS_ENEMY, TRUE },
		{ MSTATUS_NEUTRAL_M, -1, MSTATUS_NEUTRAL_P, TRUE },
		{ MSTATUS_NEUTRAL, 0, MSTATUS_NEUTRAL, TRUE },
		{ MSTATUS_NEUTRAL_P, 1, MSTATUS_NEUTRAL_M, TRUE },
		{ MSTATUS_FRIEND, 1, MSTATUS_ENEMY, TRUE },
		{ MSTATUS_PET, 1, MSTATUS_ENEMY, TRUE },
		{ MSTATUS_COMPANION, 1, MSTATUS_COMPANION, FALSE },
		{ 9, 0, 9, TRUE },
	};
	for (const Side &s : sides) {
		monster_type m = {};
		m.r_idx = TR_LADY;
		m.status = (s16b)s.status;
		EXPECT_EQ(is_friend(&m), s.friendly) << s.status;
		EXPECT_EQ(change_side(&m), s.changes) << s.status;
		EXPECT_EQ(m.status, s.after_change) << s.status;
	}

	// The breeders column is loaded into num_repro. Two enemies of different races come to blows
	// here only when one is the worm and the count is 67, not 66; worms never fight each other,
	// even at 100. Each pair is asked both ways round.
	struct Fight {
		int race_a, status_a, race_b, status_b;
		int breeders;
		bool enemies;
	} fights[] = {
		{ TR_LADY, MSTATUS_PET, TR_GOBLIN, MSTATUS_ENEMY, 0, TRUE },
		{ TR_LADY, MSTATUS_PET, TR_GOBLIN, MSTATUS_FRIEND, 0, FALSE },
		{ TR_LADY, MSTATUS_NEUTRAL, TR_GOBLIN, MSTATUS_ENEMY, 0, FALSE },
		{ TR_LADY, MSTATUS_ENEMY, TR_WORM, MSTATUS_ENEMY, 66, FALSE },
		{ TR_LADY, MSTATUS_ENEMY, TR_WORM, MSTATUS_ENEMY, 67, TRUE },
		{ TR_WORM, MSTATUS_ENEMY, TR_LADY, MSTATUS_PET, 67, TRUE },
		{ TR_LADY, MSTATUS_NEUTRAL, TR_WORM, MSTATUS_ENEMY, 67, FALSE },
		{ TR_WORM, MSTATUS_ENEMY, TR_WORM, MSTATUS_ENEMY, 100, FALSE },
	};
	for (const Fight &f : fights) {
		monster_type a = {}, b = {};
		a.r_idx = (s16b)f.race_a;
		a.status = (s16b)f.status_a;
		b.r_idx = (s16b)f.race_b;
		b.status = (s16b)f.status_b;
		num_repro = (s16b)f.breeders;
		EXPECT_EQ(is_enemy(&a, &b), f.enemies) << f.race_a << " " << f.status_a << " / " << f.race_b << " " << f.status_b;
		EXPECT_EQ(is_enemy(&b, &a), f.enemies) << "the other way round";
	}
}

TEST_F(List, CompanionsAreLimitedByClassAndLevel)
{
	player_class cls = {};
	cls.max_companion = 1;
	cls.max_companion_plus = 10;
	player_class *old = cp_ptr;
	cp_ptr = &cls;
	// With a base of 1 and a step of 10, level 9 allows 1 + 9/10 = 1 companion and level 10 allows
	// 1 + 10/10 = 2.
	p_ptr->lev = 9;
	EXPECT_TRUE(can_create_companion());
	s16b m = place_monster_one(10, 10, TR_LADY, 0, FALSE, MSTATUS_COMPANION);
	EXPECT_FALSE(can_create_companion());
	p_ptr->lev = 10;
	EXPECT_TRUE(can_create_companion());
	cls.max_companion_plus = 0;
	EXPECT_FALSE(can_create_companion()) << "no share per level";
	// Only the companion status fills a place, so turning the monster into a pet frees it.
	m_list[m].status = MSTATUS_PET;
	EXPECT_TRUE(can_create_companion());
	cp_ptr = old;
}

TEST_F(List, ExperienceRaisesLevelsWithinBounds)
{
	// Each threshold is tried one point below and exactly on it: 47 stays at level 1 and 48
	// reaches 2. With 162 a single call climbs two levels, and at 150 no amount of experience
	// raises it further.
	struct Case {
		int level;
		s32b exp;
		int want;
	} cases[] = {
		{ 1, 47, 1 },
		{ 1, 48, 2 },
		{ 1, 161, 2 },
		{ 1, 162, 3 },
		{ 149, 2147483647, 150 },
		{ 150, 2147483647, 150 },
	};
	for (const Case &c : cases) {
		wipe_m_list();
		s16b m = place_monster_one(10, 10, TR_LADY, 0, FALSE, MSTATUS_ENEMY);
		m_list[m].level = (byte)c.level;
		m_list[m].exp = c.exp;
		monster_check_experience(m, TRUE);
		EXPECT_EQ(m_list[m].level, c.want) << c.level << " " << c.exp;
	}

	// All the way up: speed stops at its byte's top, the fourth blow stays.
	s16b m = place_monster_one(12, 12, TR_GOBLIN, 0, FALSE, MSTATUS_ENEMY);
	monster_type *m_ptr = &m_list[m];
	m_ptr->speed = m_ptr->mspeed = 250;
	// The fourth blow has dice of its own, so its count staying at 2 shows that level gains leave
	// it alone. The second blow is emptied to put a blow without dice among the first three.
	m_ptr->blow[3] = { RBM_HIT, RBE_HURT, 2, 2 };
	m_ptr->blow[1] = { RBM_HIT, RBE_HURT, 0, 0 };
	monster_gain_exp(m, 0x7FFFFFFF, TRUE);
	// Experience is already at the largest signed 32-bit value, so this second gain would overflow
	// if it were simply added.
	monster_gain_exp(m, 0x7FFFFFFF, TRUE);
	EXPECT_EQ(m_ptr->exp, 0x7FFFFFFF) << "experience stops at the top";
	EXPECT_EQ(m_ptr->level, MONSTER_LEVEL_MAX);
	EXPECT_EQ(m_ptr->speed, MONSTER_SPEED_MAX);
	EXPECT_EQ(m_ptr->mspeed, MONSTER_SPEED_MAX);
	EXPECT_EQ(m_ptr->blow[3].d_dice, 2);
	EXPECT_GT(m_ptr->blow[0].d_dice, 10);
	EXPECT_GT(m_ptr->maxhp, 500);
}

TEST_F(List, ASpiritTakesACorpseAndLeavesIt)
{
	std::vector<object_kind> kinds(4);
	object_kind *old_k = k_info;
	k_info = kinds.data();

	s16b m = place_monster_one(10, 10, TR_SHADE, 0, FALSE, MSTATUS_ENEMY);
	m_list[m].ml = TRUE;
	s16b o = o_pop();
	o_list[o] = object_type{};
	o_list[o].k_idx = 1;
	o_list[o].tval = TV_CORPSE;
	// The corpse's race is what the spirit will become. The object's coordinates and the grid's
	// object index must agree, as the corpse is linked to the floor by hand.
	o_list[o].pval2 = TR_GOBLIN;
	o_list[o].iy = 10;
	o_list[o].ix = 10;
	cave[10][10].o_idx = o;

	EXPECT_TRUE(ai_possessor(m, o));
	// The monster keeps its list slot and changes race in place, with the spirit's race kept in
	// possessor for the way back. The two population counts move with it, one down and one up, and
	// leaving the body reverses both.
	EXPECT_EQ(m_list[m].r_idx, TR_GOBLIN);
	EXPECT_EQ(m_list[m].possessor, TR_SHADE);
	EXPECT_EQ(m_list[m].target, -1);
	EXPECT_EQ(m_list[m].level, 1);
	EXPECT_EQ(mraces[TR_GOBLIN].cur_num, 1);
	EXPECT_EQ(mraces[TR_SHADE].cur_num, 0);
	EXPECT_EQ(cave[10][10].o_idx, 0) << "the corpse is gone";
	EXPECT_EQ(last_said(), "影がゴブリンに憑依した！");

	ai_deincarnate(m);
	EXPECT_EQ(m_list[m].r_idx, TR_SHADE);
	EXPECT_EQ(m_list[m].possessor, 0);
	EXPECT_EQ(mraces[TR_GOBLIN].cur_num, 0);
	EXPECT_EQ(mraces[TR_SHADE].cur_num, 1);
	EXPECT_EQ(list_faults(), "");
	k_info = old_k;
}

} // namespace
