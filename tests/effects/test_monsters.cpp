// Projections on monsters: the damage each kind deals after the race's
// resistances, the notes and lore, the side effects, the anger of friends,
// companions, unique caps, pushes and teleports.
#include "effects_fixture.h"

namespace {

// The tests put a monster on a grid, send one projection at it and read back its slot, the lore of
// its race, the grid and the messages. They call project_m directly when one grid is enough, and
// project when the flags and the radius matter. The player stands at (10, 10), clear of the
// targets, unless a test moves them. The table tests delete the monster and set m_max back to 1
// after each row, so that every row starts with the same list.
struct OnMonsters : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
	}

	// One projection at a fresh monster of race r on (20, 20): the damage it
	// took (its whole hit points when it died).
	int hit(int r, int typ, int dam, int who = WHO_PLAYER, int hp = 500)
	{
		int m = place(r, 20, 20, hp);
		// The mark comes after the placing, so the caller's look at the messages starts with the
		// projection.
		mark();
		project_m(who, 0, 20, 20, dam, typ);
		// A dead monster's slot has r_idx 0 and its hit points mean nothing any more, so the full
		// amount stands for the loss.
		int lost = m_list[m].r_idx ? hp - m_list[m].hp : hp;
		delete_monster_idx(m);
		// With the count back at 1, the next monster takes the first slot again and the list does
		// not grow from row to row.
		m_max = 1;
		return lost;
	}
	std::string name_of(int r) { return std::string(r_name + erace[r].jname); }
};

} // namespace

TEST_F(OnMonsters, DamageAfterTheRacesResistances)
{
	struct row {
		int r, typ, dam;
		// Equal bounds mean a fixed result. A spread means a random divisor: shards on the drake
		// fit 60 * 3 over 7 to 12, which is 15 to 25, and darkness on the orc fits 60 * 2 over the
		// same divisors, 10 to 17.
		int lo, hi; // damage taken
		cptr note; // said after the name, or null
	};
	// Strong resistance divides by nine and rounds down: fire on the imp gives 60 / 9 = 6, poison
	// on the ghost 100 / 9 = 11. Cold on the troll is tripled to 180. A death kind takes all 500
	// hit points whatever the damage given.
	const row rows[] = {
		{ R_ORC, GF_MISSILE, 60, 60, 60, nullptr },
		{ R_IMP, GF_FIRE, 60, 6, 6, "にはかなり耐性がある！" },
		{ R_TROLL, GF_COLD, 60, 180, 180, "はひどい痛手を受けた。" },
		{ R_GHOST, GF_POIS, 100, 11, 11, "にはかなり耐性がある！" },
		{ R_DRAKE, GF_SHARDS, 60, 15, 25, "には耐性がある。" },
		{ R_TROLL, GF_LITE, 60, 120, 120, "は光に身をすくめた！" },
		{ R_DRAKE, GF_LITE, 60, 60, 60, nullptr },
		{ R_ORC, GF_DARK, 60, 10, 17, "には耐性がある！" },
		{ R_ORC, GF_LITE_WEAK, 60, 0, 0, nullptr },
		{ R_TROLL, GF_LITE_WEAK, 60, 60, 60, "は光に身をすくめた！" },
		{ R_GHOST, GF_NETHER, 60, 0, 0, "には完全な耐性がある。" },
		{ R_ORC, GF_NETHER, 60, 30, 30, "はいくらか耐性を示した。" },
		{ R_TROLL, GF_KILL_WALL, 60, 60, 60, "の皮膚がただれた！" },
		{ R_ORC, GF_KILL_WALL, 60, 0, 0, nullptr },
		{ R_GHOST, GF_HOLY_FIRE, 60, 120, 120, "はひどい痛手を受けた。" },
		{ R_DRAKE, GF_HOLY_FIRE, 60, 15, 25, "には耐性がある。" },
		{ R_ORC, GF_HELL_FIRE, 60, 120, 120, "はひどい痛手を受けた。" },
		{ R_ORC, GF_DISP_EVIL, 60, 60, 60, "は身震いした。" },
		{ R_DRAKE, GF_DISP_EVIL, 60, 0, 0, nullptr },
		{ R_TOTEM, GF_DISP_LIVING, 60, 0, 0, nullptr },
		{ R_ORC, GF_DEATH, 1, 500, 500, nullptr },
		{ R_LORD, GF_DEATH, 1, 0, 0, "には耐性がある。" },
		{ R_TOTEM, GF_DEATH_RAY, 60, 0, 0, "には完全な耐性がある。" },
		{ R_ORC, GF_FEAR, 60, 0, 0, nullptr },
		{ R_LORD, GF_OLD_POLY, 60, 0, 0, "には効果がなかった。" },
		{ R_ORC, GF_OLD_HEAL, 60, 0, 0, "は体力を回復したようだ。" },
		{ R_TOTEM, GF_IMPLOSION, 60, 0, 0, "には効果がなかった！" },
		{ R_ORB, GF_MANA, 60, 0, 0, nullptr },
		{ R_ORC, GF_MAKE_WALL, 60, 0, 0, nullptr },
	};
	for (const row &r : rows) {
		int lost = hit(r.r, r.typ, r.dam);
		EXPECT_GE(lost, r.lo) << "race " << r.r << " kind " << r.typ;
		EXPECT_LE(lost, r.hi) << "race " << r.r << " kind " << r.typ;
		// A null note only skips the message check. It does not demand silence.
		if (r.note) {
			std::string want = name_of(r.r) + r.note;
			bool found = false;
			// The note may stand among other messages, so the whole list is searched for an exact
			// match.
			for (const std::string &m : messages_since()) found = found || m == want;
			EXPECT_TRUE(found) << "race " << r.r << " kind " << r.typ << ": " << want;
		}
	}
}

TEST_F(OnMonsters, LoreRecordsWhatTheSeenMonsterShowed)
{
	// hit() deletes the ghost, but what was learned is kept with the race in r_flags3 and can
	// still be read.
	hit(R_GHOST, GF_POIS, 100);
	EXPECT_TRUE(erace[R_GHOST].r_flags3 & RF3_IM_POIS);
	hit(R_TROLL, GF_COLD, 10);
	EXPECT_TRUE(erace[R_TROLL].r_flags3 & RF3_SUSCEP_COLD);

	// An unseen monster teaches nothing.
	int m = place(R_IMP, 20, 20, 500);
	m_list[m].ml = FALSE;
	// The result tells whether the player noticed anything, so it is FALSE for a monster they
	// cannot see.
	EXPECT_FALSE(project_m(WHO_PLAYER, 0, 20, 20, 60, GF_FIRE));
	EXPECT_FALSE(erace[R_IMP].r_flags3 & RF3_IM_FIRE);
}

TEST_F(OnMonsters, DeathOrbsShrugOffEverything)
{
	int m = place(R_ORB, 20, 20, 50);
	mark();
	EXPECT_TRUE(project_m(WHO_PLAYER, 0, 20, 20, 500, GF_MANA));
	EXPECT_EQ(m_list[m].hp, 50);
	// The full list is compared, so a second note after this one would fail the test.
	EXPECT_EQ(fresh(), std::vector<std::string>{ name_of(R_ORB) + "には魔法が効かない。" });
}

TEST_F(OnMonsters, FriendsAngerOnlyAtWhatHurtsThem)
{
	struct row {
		int r, status, typ;
		int after;
	};
	// What matters is whether the kind hurts this race: light angers the troll but leaves the orc
	// a friend, and healing angers nobody. A neutral monster turns into the angry neutral state,
	// not into an enemy, and a companion keeps its status even under fire.
	const row rows[] = {
		{ R_ORC, MSTATUS_PET, GF_FIRE, MSTATUS_ENEMY },
		{ R_ORC, MSTATUS_PET, GF_OLD_HEAL, MSTATUS_PET },
		{ R_ORC, MSTATUS_NEUTRAL, GF_MISSILE, MSTATUS_NEUTRAL_M },
		{ R_ORC, MSTATUS_FRIEND, GF_LITE, MSTATUS_FRIEND },
		{ R_TROLL, MSTATUS_FRIEND, GF_LITE, MSTATUS_ENEMY },
		{ R_ORC, MSTATUS_COMPANION, GF_FIRE, MSTATUS_COMPANION },
		{ R_ORC, MSTATUS_ENEMY, GF_FIRE, MSTATUS_ENEMY },
	};
	for (const row &r : rows) {
		int m = place(r.r, 20, 20, 500);
		m_list[m].status = (s16b)r.status;
		char name[80];
		// The name is taken while the old status still holds, because the description can depend
		// on it, as with a companion, which is called the player's own.
		monster_desc(name, &m_list[m], 0);
		mark();
		project_m(WHO_PLAYER, 0, 20, 20, 10, r.typ);
		EXPECT_EQ(m_list[m].status, r.after) << r.r << "/" << r.status << "/" << r.typ;
		// Rows whose status stays the same do not check for silence.
		if (r.after != r.status) {
			EXPECT_TRUE(heard((std::string(name) + "は怒った！").c_str()));
		}
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(OnMonsters, CompanionsAreSparedByThePlayerOnly)
{
	int c = place(R_ORC, 20, 20, 100);
	m_list[c].status = MSTATUS_COMPANION;
	// The jump flag starts the blast on the target grid, so no path from the player is needed. Ice
	// is a kind with side effects as well as damage, hence the checks on stun and bleeding.
	project(WHO_PLAYER, 2, 20, 20, 50, GF_ICE, PROJECT_JUMP | PROJECT_KILL);
	EXPECT_EQ(m_list[c].hp, 100);
	EXPECT_EQ(m_list[c].stunned, 0);
	EXPECT_EQ(m_list[c].bleeding, 0);

	int breather = place(R_DRAKE, 25, 25, 100);
	// The same companion does take damage when a monster is the source: 100 - 50 = 50.
	project(breather, 2, 20, 20, 50, GF_MISSILE, PROJECT_JUMP | PROJECT_KILL);
	EXPECT_EQ(m_list[c].hp, 50);
}

TEST_F(OnMonsters, UniquesAndQuestMonstersAreCapped)
{
	// hit() gives 30 both when the hit points reach zero and when the monster is removed, so the
	// lines below read the slot itself.
	EXPECT_EQ(hit(R_LORD, GF_MISSILE, 100, 2, 30), 30);
	int m = place(R_LORD, 20, 20, 30);
	int breather = place(R_DRAKE, 25, 25, 100);
	// Damage of 100 from a monster stops at 0 hit points and the unique stays on the level. Only
	// the player's own projection then removes it.
	project_m(breather, 0, 20, 20, 100, GF_MISSILE);
	EXPECT_EQ(m_list[m].r_idx, R_LORD);
	EXPECT_EQ(m_list[m].hp, 0);
	project_m(WHO_PLAYER, 0, 20, 20, 100, GF_MISSILE);
	EXPECT_EQ(m_list[m].r_idx, 0);

	int q = place(R_ORC, 21, 21, 30);
	// The quest flag gives an ordinary orc the same protection from other monsters.
	m_list[q].mflag |= MFLAG_QUEST;
	project_m(breather, 0, 21, 21, 100, GF_MISSILE);
	EXPECT_EQ(m_list[q].hp, 0);
}

TEST_F(OnMonsters, ForcePushesAwayFromThePlayerButNeverThroughWalls)
{
	struct row {
		int wall_x; // a wall in the row at this column, 0 none
		int end_x; // where the monster ends
		int lost; // damage taken of 20
	};
	const row rows[] = {
		{ 0, 22, 20 }, // two free grids: thrown two
		{ 22, 21, 26 }, // the far grid blocked: one, into the wall
		{ 21, 20, 30 }, // the near grid a wall: not moved, and the far grid is not reached through it
	};
	for (const row &r : rows) {
		// The strip is cleared for each row, or the wall of the row before would still stand.
		fill(19, 19, 21, 25, TF_FLOOR);
		if (r.wall_x) cave[20][r.wall_x].feat = TF_GRANITE;
		// The player is west of the monster on the same row, so the push goes east and only x
		// changes.
		place_player(20, 18);
		int m = place(R_ORC, 20, 20, 500);
		project_m(WHO_PLAYER, 0, 20, 20, 20, GF_FORCE);
		EXPECT_EQ(m_list[m].fy, 20);
		EXPECT_EQ(m_list[m].fx, r.end_x) << "wall at " << r.wall_x;
		EXPECT_EQ(cave[20][r.end_x].m_idx, m);
		// Hitting a wall adds to the 20 points: a third, 6, after one free grid, and half, 10,
		// when the monster cannot move at all.
		EXPECT_EQ(500 - m_list[m].hp, r.lost);
		delete_monster_idx(m);
		m_max = 1;
	}
}

TEST_F(OnMonsters, TeleportsMoveTheMonsterAndKeepTheGridsTrue)
{
	int m = place(R_ORC, 20, 20, 500);
	// For this kind the 30 is a distance and not damage: the hit points stay at 500 and the
	// landing is at least half of 30 away.
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_AWAY_ALL);
	EXPECT_EQ(m_list[m].hp, 500);
	EXPECT_EQ(cave[20][20].m_idx, 0);
	// The grid and the monster name each other, so a move has to update both and clear the old
	// grid.
	EXPECT_EQ(cave[m_list[m].fy][m_list[m].fx].m_idx, m);
	EXPECT_GE(distance(20, 20, m_list[m].fy, m_list[m].fx), 15);

	int y = m_list[m].fy, x = m_list[m].fx;
	// On such a level the monster stays put, and the refused teleport does not turn into damage.
	dungeon_flags1 = LF1_NO_TELEPORT;
	project_m(WHO_PLAYER, 0, y, x, 30, GF_AWAY_ALL);
	EXPECT_EQ(m_list[m].fy, y);
	EXPECT_EQ(m_list[m].fx, x);
	EXPECT_EQ(m_list[m].hp, 500);
}

TEST_F(OnMonsters, SideEffectsAreApplied)
{
	int m = place(R_ORC, 20, 20, 500);
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_OLD_SLEEP);
	EXPECT_EQ(m_list[m].csleep, 500);
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_STUN_DAM);
	EXPECT_GT(m_list[m].stunned, 0);
	// The order counts here: slowing takes the speed from 110 to 100, and the next projection
	// brings it back to 110.
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_OLD_SLOW);
	EXPECT_EQ(m_list[m].mspeed, 100);
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_OLD_SPEED);
	EXPECT_EQ(m_list[m].mspeed, 110);
	project_m(WHO_PLAYER, 0, 20, 20, 30, GF_FEAR);
	EXPECT_GE(m_list[m].monfear, 16);

	// A ghost never sleeps, and the recall learns it.
	int g = place(R_GHOST, 22, 22, 500);
	project_m(WHO_PLAYER, 0, 22, 22, 30, GF_OLD_SLEEP);
	EXPECT_EQ(m_list[g].csleep, 0);
	EXPECT_TRUE(erace[R_GHOST].r_flags3 & RF3_NO_SLEEP);
}

TEST_F(OnMonsters, APolymorphLeavesOneMonsterOnTheGrid)
{
	// The only race a draw can give is the troll.
	alloc_row rows[1] = { { R_TROLL, 0, 100, 100, 0 } };
	// The table above lives on this function's stack, so the old pointer and size have to be put
	// back before it ends.
	alloc_row *old_table = alloc_race_table;
	s16b old_size = alloc_race_size;
	alloc_race_table = rows;
	alloc_race_size = 1;
	erace[R_TROLL].flags8 = RF8_DUNGEON;
	erace[R_TROLL].max_num = 100;

	int m = place(R_ORC, 20, 20, 500);
	m_list[m].status = MSTATUS_PET;
	// Tracking the old monster shows that the health bar follows to the new slot.
	health_track(m);
	int n = do_poly_monster(20, 20);
	ASSERT_GT(n, 0);
	// The replacement has a slot of its own, so an index held from before the call names an empty
	// slot.
	EXPECT_NE(n, m);
	EXPECT_EQ(cave[20][20].m_idx, n);
	EXPECT_EQ(m_list[n].r_idx, R_TROLL);
	EXPECT_EQ(m_list[n].status, MSTATUS_PET);
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(health_who, n);
	// No grid may keep pointing at the old slot, so each living monster is checked against its own
	// grid.
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) {
			EXPECT_EQ(cave[m_list[i].fy][m_list[i].fx].m_idx, i);
		}

	// Through the chaos of a projection: the rest of the call works on the
	// new monster, which takes no damage.
	int orc = place(R_ORC, 22, 22, 500);
	// Chaos polymorphs only by chance, so it is tried up to 40 times, stopping once the grid holds
	// another index.
	for (int i = 0; i < 40 && cave[22][22].m_idx == orc; i++) project_m(WHO_PLAYER, 0, 22, 22, 30, GF_CHAOS);
	int troll = cave[22][22].m_idx;
	ASSERT_NE(troll, orc);
	EXPECT_EQ(m_list[troll].r_idx, R_TROLL);
	EXPECT_EQ(m_list[troll].hp, m_list[troll].maxhp);
	EXPECT_EQ(m_list[orc].r_idx, 0);
	alloc_race_table = old_table;
	alloc_race_size = old_size;
}

TEST_F(OnMonsters, APolymorphThatFindsNoRaceLeavesTheMonsterWhereItWas)
{
	int m = place(R_ORC, 20, 20, 500);
	// No race table is set up in this test, so the draw comes up empty. The result is 0 and the
	// old monster has to stay in place.
	EXPECT_EQ(do_poly_monster(20, 20), 0);
	EXPECT_EQ(cave[20][20].m_idx, m);
	EXPECT_EQ(m_list[m].r_idx, R_ORC);
	// A unique is never changed: its own race comes back.
	EXPECT_EQ(poly_r_idx(R_LORD), R_LORD);
	EXPECT_EQ(do_poly_monster(30, 30), 0);
}

TEST_F(OnMonsters, TheMindsOfDemonsStrikeBack)
{
	int backlashes = 0;
	// The backlash is a matter of chance. Passes without its message check nothing, and at least
	// one of the 40 must show it.
	for (int i = 0; i < 40; i++) {
		int m = place(R_IMP, 20, 20, 500);
		p_ptr->chp = 1000;
		p_ptr->skill_sav = 0; // the bonus recalculation of an ailment sets it again
		mark();
		project_m(WHO_PLAYER, 0, 20, 20, 6, GF_PSI);
		if (heard((name_of(R_IMP) + "の堕落した精神は攻撃を跳ね返した！").c_str())) {
			backlashes++;
			// A reflected blast hurts the player alone.
			EXPECT_EQ(m_list[m].hp, 500);
			EXPECT_LT(p_ptr->chp, 1000);
		}
		delete_monster_idx(m);
		m_max = 1;
	}
	EXPECT_GT(backlashes, 0);
}
