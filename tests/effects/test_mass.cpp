// Effects on every monster in view, waking the level, genocide, mass
// genocide, invoking and probing.
#include "../monster/spells_fixture.h"

#include "data/levels.h"
#include "support/monster_check.h"

namespace {

// Each test puts monsters of the fixture's races on a level, runs one mass effect and reads back
// the monster slots, the player's hit points or the messages. The helper at() sets both the stored
// distance and the in-view bit by hand, so a test chooses who is in reach. Keys that a prompt will
// ask for are fed before the call, and mark() comes before a call whose messages are checked.
struct MassEffects : public SpellWorld {
	void SetUp() override
	{
		SpellWorld::SetUp();
		wizard = FALSE;
		dungeon_type = 1;
	}
	// A monster of the race at (y, x), its grid in view or not.
	int at(int r, int y, int x, bool view)
	{
		int m = place(r, y, x);
		m_list[m].cdis = (byte)distance(py, px, y, x);
		// The bit is only set here, so passing false leaves the grid as it was and does not take
		// it out of view.
		if (view) cave[y][x].info |= CAVE_IN_VIEW;
		return m;
	}
	int alive_count(int r)
	{
		int n = 0;
		// Slot 0 holds no monster. A removed one has r_idx 0 and so drops out of the count.
		for (int i = 1; i < m_max; i++) n += m_list[i].r_idx == r;
		return n;
	}
};

} // namespace

TEST_F(MassEffects, EveryMonsterInViewIsStruck)
{
	// Nothing is in view yet, so nothing is struck and the result is FALSE.
	EXPECT_FALSE(project_hack(GF_MISSILE, 30));
	int seen = at(R_ORC, 10, 14, true);
	int unseen_in_view = at(R_ORC, 10, 16, true);
	// Reach goes by the grid, not by whether the monster is seen: this one still falls from 100 to
	// 70.
	m_list[unseen_in_view].ml = FALSE;
	int out = at(R_ORC, 10, 18, false);
	EXPECT_TRUE(dispel_monsters(30));
	EXPECT_EQ(m_list[seen].hp, 70);
	EXPECT_EQ(m_list[unseen_in_view].hp, 70);
	EXPECT_EQ(m_list[out].hp, 100);
}

TEST_F(MassEffects, AggravationWakesNearAndHastesInView)
{
	int sleeper = at(R_ORC, 10, 30, false);
	m_list[sleeper].csleep = 50;
	int slow = at(R_ORC, 10, 12, true);
	int fast = at(R_ORC, 10, 13, true);
	// Haste lifts the slow orc to 120 but must not pull a faster one down from 130.
	m_list[fast].mspeed = 130;
	int far = at(R_ORC, 10, 60, false);
	m_list[far].csleep = 50;
	m_list[far].cdis = 50;
	mark();
	aggravate_monsters(0);
	EXPECT_EQ(m_list[sleeper].csleep, 0);
	EXPECT_EQ(m_list[far].csleep, 50);
	EXPECT_EQ(m_list[slow].mspeed, 120);
	EXPECT_EQ(m_list[fast].mspeed, 130);
	EXPECT_TRUE(heard("付近で何かが突如興奮したような感じを受けた！"));

	// The cause itself is left alone.
	m_list[slow].mspeed = 110;
	aggravate_monsters(slow);
	EXPECT_EQ(m_list[slow].mspeed, 110);
}

TEST_F(MassEffects, GenocideCostsAHitForEachRemoval)
{
	for (int i = 0; i < 5; i++) at(R_ORC, 12, 12 + i, false);
	at(R_LORD, 14, 12, false); // a unique 'o': spared
	int quest = at(R_ORC, 14, 14, false);
	// Six orcs stand here and five go: the quest flag keeps the sixth.
	m_list[quest].mflag |= MFLAG_QUEST;
	p_ptr->chp = 100;
	bool done = FALSE;
	hdl_feed("o");
	done = genocide(TRUE);
	EXPECT_TRUE(done);
	EXPECT_EQ(alive_count(R_ORC), 1);
	EXPECT_EQ(alive_count(R_LORD), 1);
	// The bounds allow 1 to 4 points for each of the five removals, so 5 to 20 in all.
	EXPECT_GE(100 - p_ptr->chp, 5);
	EXPECT_LE(100 - p_ptr->chp, 20);

	// Each hit can kill, and names the spell.
	for (int i = 0; i < 3; i++) at(R_ORC, 16, 12 + i, false);
	p_ptr->chp = 1;
	genocide_aux(TRUE, 'o');
	EXPECT_TRUE(death);
	EXPECT_STREQ(died_from, "抹殺の呪文を唱えた疲労");
}

TEST_F(MassEffects, ADeathOrbTurnsTheGenocideBack)
{
	int orb = at(R_ORB, 12, 12, false);
	// Two orbs become three: neither is removed, one more appears, and the call still returns
	// TRUE.
	at(R_ORB, 12, 16, false);
	mark();
	EXPECT_TRUE(genocide_aux(FALSE, 'e'));
	EXPECT_EQ(m_list[orb].r_idx, R_ORB);
	EXPECT_EQ(alive_count(R_ORB), 3);
	EXPECT_TRUE(heard("呪文が虚無の球に興味深い効果を及ぼしたようだ…。"));
	EXPECT_EQ(monster_list_faults(FALSE), "");
}

TEST_F(MassEffects, MassGenocideReachesTwentyGrids)
{
	int near = at(R_ORC, 10, 30, false); // distance 20
	int far = at(R_ORC, 10, 31, false); // distance 21
	EXPECT_TRUE(mass_genocide(FALSE));
	EXPECT_EQ(m_list[near].r_idx, 0);
	EXPECT_EQ(m_list[far].r_idx, R_ORC);
}

TEST_F(MassEffects, LevelsThatForbidGenocide)
{
	at(R_ORC, 12, 12, false);
	// The level flag refuses in silence, while the dungeon type further down refuses with a
	// message.
	dungeon_flags1 = LF1_NO_GENO;
	mark();
	EXPECT_FALSE(mass_genocide(TRUE));
	EXPECT_FALSE(invoke(50, GF_MISSILE));
	EXPECT_TRUE(messages_since().empty());
	dungeon_flags1 = 0;
	dungeon_type = DUNGEON_ROAD_OF_DOOM;
	EXPECT_FALSE(genocide(TRUE));
	EXPECT_TRUE(heard("謎の力が抹殺を防いだ。"));
	EXPECT_EQ(alive_count(R_ORC), 1);
	EXPECT_EQ(hdl_pending(), 0); // no symbol was asked for
}

TEST_F(MassEffects, InvokeStrikesOneSymbol)
{
	int orc = at(R_ORC, 12, 12, false);
	int imp = at(R_IMP, 12, 14, false);
	hdl_feed("o");
	EXPECT_TRUE(invoke(40, GF_MISSILE));
	EXPECT_EQ(m_list[orc].hp, 60);
	EXPECT_EQ(m_list[imp].hp, 100);
	// Escape at the symbol prompt cancels the call, which then reports FALSE.
	hdl_feed("\033");
	EXPECT_FALSE(invoke(40, GF_MISSILE));
}

TEST_F(MassEffects, ProbingReportsAndTeaches)
{
	mark();
	EXPECT_FALSE(probing());
	EXPECT_TRUE(messages_since().empty());

	int orc = at(R_ORC, 12, 12, true);
	mark();
	EXPECT_TRUE(probing());
	EXPECT_TRUE(heard("調査中..."));
	EXPECT_TRUE(heard("洞窟オークは HP が 100 ある。"));
	EXPECT_TRUE(heard("これで全部です。"));

	// A companion tells everything, its target too.
	m_list[orc].status = MSTATUS_COMPANION;
	// A target of -1 means none, and 0 means the player.
	m_list[orc].target = -1;
	mark();
	do_probe(orc);
	EXPECT_TRUE(heard("あなたの洞窟オークのターゲットはない。"));
	m_list[orc].target = 0;
	mark();
	do_probe(orc);
	EXPECT_TRUE(heard("あなたの洞窟オークのターゲットはあなた。"));
	EXPECT_TRUE(heard("    攻撃 0: 0d0"));
}

TEST_F(MassEffects, AShowerOfMeteorsFallsInView)
{
	room(5, 5, 20, 40);
	// The meteors need real grids in view to fall on, so the view is computed for the new room.
	update_view();
	int orc = at(R_ORC, 11, 11, true);
	// Where the meteors land is random, so only some loss is checked, and the orc needs enough hit
	// points to outlast them.
	m_list[orc].hp = 30000;
	m_list[orc].maxhp = 30000;
	project_meteor(3, GF_MISSILE, 10, PROJECT_KILL);
	EXPECT_LT(m_list[orc].hp, 30000);
	// Nothing in view: the shower ends at once.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~CAVE_IN_VIEW;
	m_list[orc].hp = 30000;
	project_meteor(3, GF_MISSILE, 10, PROJECT_KILL);
	EXPECT_EQ(m_list[orc].hp, 30000);
}
