// Destruction, earthquakes and room light: what is rebuilt, who survives,
// and that nobody is left inside rock.
#include "effects_fixture.h"

namespace {

// Runs destruction, wiping, earthquakes and room lighting on a small map and checks the grids,
// monsters and player afterwards. The player starts at row 20, column 20. Since much of the
// outcome is random, the earthquake tests repeat until the rare cases turn up, and
// nobody_in_rock() checks the state that must hold after each run, whatever was rolled.
struct Destroy : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(20, 20);
	}

	// No monster that cannot live in rock stands on a grid without floor.
	static void nobody_in_rock()
	{
		EXPECT_TRUE(cave_floor_grid(&cave[py][px])) << "player at " << py << "," << px;
		for (int i = 1; i < m_max; i++) {
			const monster_type &m = m_list[i];
			if (!m.r_idx) continue;
			// The grid and the monster list point at each other; a monster moved or removed on one
			// side only would fail here.
			EXPECT_EQ(cave[m.fy][m.fx].m_idx, i);
			if (r_info[m.r_idx].flags2 & (RF2_PASS_WALL | RF2_KILL_WALL)) continue;
			EXPECT_TRUE(cave_floor_grid(&cave[m.fy][m.fx])) << "monster " << i << " at " << (int)m.fy << "," << (int)m.fx;
		}
	}
};

} // namespace

TEST_F(Destroy, DestructionAroundThePlayer)
{
	drop(K_DAGGER, 20, 20);
	int orc = place(R_ORC, 21, 21);
	int friend_ = place(R_ORC, 19, 22);
	// Companion status is what spares this orc; the other one, of the same race, is deleted.
	m_list[friend_].status = MSTATUS_COMPANION;
	mark();
	destroy_area(20, 20, 5, TRUE);
	EXPECT_EQ(cave[20][20].feat, TF_FLOOR);
	// The player's own grid is left alone, so the object lying on it survives.
	EXPECT_NE(cave[20][20].o_idx, 0);
	EXPECT_GE(p_ptr->blind, 11);
	EXPECT_LE(p_ptr->blind, 20);
	EXPECT_TRUE(heard("燃えるような閃光が発生した！"));
	EXPECT_EQ(m_list[orc].r_idx, 0);
	EXPECT_EQ(m_list[friend_].r_idx, R_ORC);
	nobody_in_rock();

	// Something changed in the disc, nothing outside it.
	int rock = 0;
	for (int y = 15; y <= 25; y++)
		for (int x = 15; x <= 25; x++) rock += !cave_floor_grid(&cave[y][x]);
	// The square searched has 121 grids; more than 10 of them without floor shows that the disc
	// was really rebuilt.
	EXPECT_GT(rock, 10);
	EXPECT_EQ(cave[20][26].feat, TF_FLOOR);

	p_ptr->blind = 0;
	p_ptr->resist_blind = 1;
	// Blindness was reset above, so a value of 0 now means the resistance kept the flash out.
	destroy_area(20, 20, 2, TRUE);
	EXPECT_EQ(p_ptr->blind, 0);

	dungeon_flags1 = LF1_NO_GENO;
	mark();
	fill(30, 30, 40, 40, TF_FLOOR);
	// LF1_NO_GENO refuses the whole call: the grid at row 36, column 36 lies within radius 3 and
	// still keeps its floor.
	destroy_area(35, 35, 3, TRUE);
	EXPECT_TRUE(heard("特別な階では不可能です！"));
	EXPECT_EQ(cave[36][36].feat, TF_FLOOR);
}

TEST_F(Destroy, WipeLeavesBareFloorAndCompanions)
{
	fill(30, 30, 34, 34, TF_GRANITE);
	drop(K_DAGGER, 32, 32);
	int orc = place(R_ORC, 31, 31);
	int c = place(R_ORC, 33, 33);
	m_list[c].status = MSTATUS_COMPANION;
	// Distance is the longer side plus half the shorter: the corner at row 30, column 30 is 2 + 1
	// = 3 away and stays granite.
	wipe(32, 32, 2);
	EXPECT_EQ(cave[32][33].feat, TF_FLOOR);
	EXPECT_EQ(cave[32][32].o_idx, 0);
	EXPECT_EQ(m_list[orc].r_idx, 0);
	EXPECT_EQ(m_list[c].r_idx, R_ORC);
	EXPECT_EQ(cave[30][30].feat, TF_GRANITE); // distance 3
}

TEST_F(Destroy, EarthquakesNeverBuryAnyone)
{
	int buried = 0, crushed = 0;
	for (int i = 0; i < 60; i++) {
		fill(5, 5, 35, 35, TF_FLOOR);
		place_player(20, 20);
		// Each round starts from an empty monster list. The grids' indices must be cleared with
		// it, or they would point at monsters of the round before.
		m_list = mons.data();
		m_max = 1;
		for (auto &m : mons) m = monster_type{};
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].m_idx = 0;
		// Orcs and totems alternate on rows 14 to 25, one to a row, so no two share a grid and
		// none lands on the player or the worm.
		for (int k = 0; k < 12; k++) place(k % 2 ? R_ORC : R_TOTEM, 14 + k, 16 + (k * 7) % 9, 500);
		int worm = place(R_WORM, 25, 25, 500);
		p_ptr->chp = p_ptr->mhp;
		earthquake(20, 21, 8);
		nobody_in_rock();
		EXPECT_EQ(m_list[worm].hp, 500); // it digs its way through
		for (int k = 1; k < m_max; k++)
			if (m_list[k].r_idx == R_TOTEM && m_list[k].hp < 500) {
				EXPECT_EQ(m_list[k].hp, 300); // it cannot move: the full 200
				crushed++;
			}
		buried += p_ptr->chp < p_ptr->mhp;
	}
	// The checks on damage run only when someone is struck; these counts prove that it did happen
	// within the 60 rounds.
	EXPECT_GT(crushed, 0);
	EXPECT_GT(buried, 0);
}

TEST_F(Destroy, AnEarthquakeWithNowhereToGoHurtsBadly)
{
	int struck = 0;
	for (int i = 0; i < 80 && !struck; i++) {
		fill(5, 5, 35, 35, TF_FLOOR);
		// Rock on all eight sides leaves the player no grid to dodge to, and the centre is
		// reopened to stand on.
		fill(19, 19, 21, 21, TF_GRANITE);
		cave[20][20].feat = TF_FLOOR;
		place_player(20, 20);
		p_ptr->chp = p_ptr->mhp;
		mark();
		earthquake(20, 23, 5);
		// Whether the player's grid is hit is random, so quakes repeat until the message comes.
		// The player then loses exactly 300 and stays put on floor.
		if (heard("あなたはひどい怪我を負った！")) {
			struck++;
			EXPECT_EQ(p_ptr->mhp - p_ptr->chp, 300);
			EXPECT_EQ(py, 20);
			EXPECT_EQ(px, 20);
			EXPECT_EQ(cave[20][20].feat, TF_FLOOR);
		}
	}
	EXPECT_EQ(struck, 1);

	// A radius beyond 12 shakes only 12 grids out.
	fill(1, 1, cur_hgt - 2, cur_wid - 2, TF_FLOOR);
	// The memorised flag serves as a seal: a grid changed beyond the limit would show it by losing
	// the flag or its floor.
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info = CAVE_MEMORISED;
	// The player stands 51 columns from the centre, out of reach even of the 20 grids asked for.
	place_player(33, 150);
	earthquake(33, 99, 20);
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++) {
			bool inside = distance(33, 99, y, x) <= 12;
			if (!inside) {
				EXPECT_TRUE(cave[y][x].info & CAVE_MEMORISED) << y << "," << x;
				EXPECT_EQ(cave[y][x].feat, TF_FLOOR);
			}
		}
	// Inside a quest the quake does nothing, so the whole block around its centre must still be
	// floor.
	p_ptr->inside_quest = 1;
	fill(30, 95, 36, 103, TF_FLOOR);
	earthquake(33, 99, 3);
	for (int y = 30; y <= 36; y++)
		for (int x = 95; x <= 103; x++) EXPECT_EQ(cave[y][x].feat, TF_FLOOR);
	p_ptr->inside_quest = 0;
}

TEST_F(Destroy, RoomsLightAndDarkenThroughTheirFloor)
{
	room(30, 30, 36, 40);
	for (int y = 30; y <= 36; y++)
		for (int x = 30; x <= 40; x++) cave[y][x].info = CAVE_IN_ROOM | CAVE_MEMORISED | CAVE_LIT;

	unlite_room(33, 35);
	// The fill must leave its working list empty and its temporary marks cleared, as both are
	// shared with later fills.
	EXPECT_EQ(temp_n, 0);
	EXPECT_FALSE(cave[33][35].info & (CAVE_LIT | CAVE_MEMORISED));
	EXPECT_FALSE(cave[30][30].info & CAVE_LIT);
	EXPECT_TRUE(cave[30][30].info & CAVE_MEMORISED); // walls are remembered still
	EXPECT_FALSE(cave[33][35].info & CAVE_TEMP_MARK);

	int m = place(R_ORC, 34, 36);
	m_list[m].csleep = 100;
	erace[R_ORC].flags2 = RF2_SMART; // a light always wakes it
	place_player(33, 33);
	// The view is rebuilt for the player's new grid before the light wakes the orc and the message
	// is looked for.
	update_view();
	mark();
	lite_room(33, 35);
	EXPECT_TRUE(cave[33][35].info & CAVE_LIT);
	EXPECT_TRUE(cave[36][40].info & CAVE_LIT);
	EXPECT_EQ(m_list[m].csleep, 0);
	EXPECT_TRUE(heard((std::string(r_name + erace[R_ORC].jname) + "が目を覚ました。").c_str()));

	// A grid outside any room lights nothing.
	cave[50][50].info = 0;
	lite_room(50, 50);
	EXPECT_FALSE(cave[50][50].info & CAVE_LIT);

	for (int y = 30; y <= 36; y++)
		for (int x = 30; x <= 40; x++) cave[y][x].info &= ~CAVE_LIT;
	mark();
	// The corner checked is 2 rows and 6 columns from the player, well beyond radius 2; it lights
	// up because the light spreads through the room.
	EXPECT_TRUE(lite_area(10, 2));
	EXPECT_TRUE(heard("白い光が辺りを覆った。"));
	EXPECT_TRUE(cave[35][39].info & CAVE_LIT);
	EXPECT_TRUE(unlite_area(10, 2));
	EXPECT_FALSE(cave[35][39].info & CAVE_LIT);
}
