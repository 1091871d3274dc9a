// Looking and targeting: the interesting grids nearest first, the lines
// that describe one grid, the keys of both modes, and the targets they set.
#include "../effects/effects_fixture.h"

#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd4.h"
#include "platform/headless/main-hdl.h"
#include "player/target.h"

namespace {

struct Look : public EffectsWorld {
	name_buf fnames;
	char *old_f_name = nullptr;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		old_f_name = f_name;
		feats[TF_FLOOR].name = fnames.add("open floor");
		feats[TF_FLOOR].jname = fnames.add("床");
		feats[TF_CLOSED].name = fnames.add("door");
		feats[TF_CLOSED].jname = fnames.add("ドア");
		feats[TF_CLOSED].flags1 |= FF1_NOTICE;
		f_name = fnames.text.data();
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_IN_VIEW | CAVE_LIT | CAVE_MEMORISED;
		expand_list = FALSE;
		expand_look = FALSE;
		base = hdl_waits().size();
	}
	size_t base = 0;

	// Keys typed one at a time, so the screen is caught at each wait.
	static void keys(cptr s)
	{
		for (; *s; s++) {
			hdl_feed_pause(10);
			hdl_feed_key((byte)*s);
		}
	}

	void TearDown() override
	{
		f_name = old_f_name;
		temp_n = 0;
		EffectsWorld::TearDown();
	}

	// Row 0 at the n-th wait for a key since the fixture started.
	std::string top_at(size_t n) const
	{
		const auto &w = hdl_waits();
		if (base + n >= w.size()) return "(no wait)";
		return rtrim_cells(w[base + n][0]);
	}
	size_t waits() const { return hdl_waits().size() - base; }
};

#define KILL_INFO "q止 t決 p自 o現 +次 -前 <方向>"
#define LOOK_INFO "q止 p自 o現 +次 -前 <方向>"
#define FREE_INFO "q止 t決 p自 m近 +次 -前 <方向>"

TEST_F(Look, GridsSortNearestFirstByTheStepCost)
{
	int a = place(R_ORC, py + 2, px + 1); // cost 1 + 2 x 2 = 5
	int b = place(R_ORC, py, px + 3); // cost 2 x 3 = 6
	target_set_prepare(TARGET_LOOK);
	ASSERT_EQ(temp_n, 3);
	EXPECT_EQ(temp_y[0], py);
	EXPECT_EQ(temp_x[0], px);
	EXPECT_EQ(cave[temp_y[1]][temp_x[1]].m_idx, a);
	EXPECT_EQ(cave[temp_y[2]][temp_x[2]].m_idx, b);

	// Kill mode keeps only what can be aimed at.
	m_list[a].status = MSTATUS_PET;
	target_set_prepare(TARGET_KILL);
	ASSERT_EQ(temp_n, 1);
	EXPECT_EQ(cave[temp_y[0]][temp_x[0]].m_idx, b);

	// Without expand_look only grids in view count.
	cave[py][px + 3].info &= ~CAVE_IN_VIEW;
	target_set_prepare(TARGET_KILL);
	EXPECT_EQ(temp_n, 0);
	expand_look = TRUE;
	target_set_prepare(TARGET_KILL);
	EXPECT_EQ(temp_n, 1);
}

TEST_F(Look, InterestingGrids)
{
	int m = place(R_ORC, py + 1, px);
	drop(K_DAGGER, py + 2, px);
	cave[py + 3][px].feat = TF_CLOSED;
	cave[py + 4][px].info |= CAVE_TRAP_FOUND;
	EXPECT_TRUE(target_set_accept(py, px));
	EXPECT_TRUE(target_set_accept(py + 1, px));
	EXPECT_TRUE(target_set_accept(py + 2, px));
	EXPECT_TRUE(target_set_accept(py + 3, px));
	EXPECT_TRUE(target_set_accept(py + 4, px));
	EXPECT_FALSE(target_set_accept(py + 5, px)); // plain floor
	cave[py + 3][px].info &= ~CAVE_MEMORISED;
	EXPECT_FALSE(target_set_accept(py + 3, px));
	m_list[m].ml = FALSE;
	EXPECT_FALSE(target_set_accept(py + 1, px));
	p_ptr->image = 10; // only the character's own grid while hallucinating
	EXPECT_FALSE(target_set_accept(py + 2, px));
	EXPECT_TRUE(target_set_accept(py, px));
}

TEST_F(Look, PickingTheNearestGridInADirection)
{
	temp_n = 0;
	auto add = [](int y, int x) {
		temp_y[temp_n] = (byte)y;
		temp_x[temp_n] = (byte)x;
		temp_n++;
	};
	add(10, 10);
	add(10, 14); // east, cost 8
	add(12, 13); // east-ish, cost 2 + 6 = 8, later: the earlier wins
	add(5, 10); // north
	add(6, 13); // north-east, but more east than north
	struct {
		int dy, dx, want;
	} cases[] = {
		{ 0, 1, 1 },
		{ -1, 0, 3 },
		{ 0, -1, -1 },
		{ -1, 1, 4 },
		{ 1, 1, 2 },
		{ 1, 0, -1 },
	};
	for (const auto &c : cases) EXPECT_EQ(target_pick(10, 10, c.dy, c.dx), c.want) << c.dy << "," << c.dx;
}

TEST_F(Look, HealthWordsForTheLivingAndTheRest)
{
	int orc = place(R_ORC, py + 1, px, 100);
	int ghost = place(R_GHOST, py + 2, px, 100);
	struct {
		int hp;
		cptr living, dead;
	} cases[] = {
		{ 100, "無傷", "無ダメージ" },
		{ 60, "軽傷", "小ダメージ" },
		{ 59, "負傷", "中ダメージ" },
		{ 25, "負傷", "中ダメージ" },
		{ 24, "重傷", "大ダメージ" },
		{ 10, "重傷", "大ダメージ" },
		{ 9, "半死半生", "倒れかけ" },
	};
	for (const auto &c : cases) {
		m_list[orc].hp = m_list[ghost].hp = (s16b)c.hp;
		EXPECT_STREQ(look_mon_desc(orc), c.living) << c.hp;
		EXPECT_STREQ(look_mon_desc(ghost), c.dead) << c.hp;
	}
}

TEST_F(Look, TheOwnGridWithAnObjectIsOneSentence)
{
	drop(K_DAGGER, py, px);
	keys("\033");
	EXPECT_EQ(target_set_aux(py, px, TARGET_LOOK, "x"), '\033');
	EXPECT_EQ(top_at(0), "あなたはダガー (1d4)の上にいる[x]");
}

TEST_F(Look, AMonsterLineThenWhatItCarriesThenTheGround)
{
	int m = place(R_ORC, py + 1, px);
	int o = drop(K_DAGGER, py + 1, px);
	// The dagger is carried, not lying.
	cave[py + 1][px].o_idx = 0;
	o_list[o].held_m_idx = (s16b)m;
	m_list[m].hold_o_idx = (s16b)o;
	drop(K_POTION, py + 1, px);
	cave[py + 1][px].feat = TF_CLOSED;

	keys("   \033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	EXPECT_EQ(top_at(0), "洞窟オーク(レベル5,無傷) [r思 x]");
	EXPECT_EQ(top_at(1), "それはダガー (1d4)を持っている[x]");
	EXPECT_EQ(top_at(2), "それは軽傷の治癒の薬の上にいる[x]");
	EXPECT_EQ(top_at(3), "それはドアの中にある[x]");
}

TEST_F(Look, EnterOnTheLastLineStartsTheGridAgain)
{
	place(R_ORC, py + 1, px);
	keys("\r\033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	ASSERT_EQ(waits(), 2u);
	EXPECT_EQ(top_at(0), top_at(1));
}

TEST_F(Look, KillModeWithNothingToAimAtStartsFreeOnTheCharacter)
{
	int m = place(R_ORC, py + 1, px);
	m_list[m].status = MSTATUS_PET;
	keys("q");
	EXPECT_FALSE(target_set(TARGET_KILL));
	EXPECT_EQ(top_at(0), "あなたは床の上にいる[" FREE_INFO "]");
	EXPECT_EQ(temp_n, 0);
	EXPECT_EQ(row(0), "");
}

TEST_F(Look, NearestFirstAndPlusPastTheEndsStaysInTheLook)
{
	// The own grid, then the door beside it, then the orc three away.
	cave[py][px - 1].feat = TF_CLOSED;
	place(R_ORC, py, px + 3);
	ring_bell = TRUE;
	int bells = hdl_noise;
	keys("+++-----q");
	EXPECT_FALSE(target_set(TARGET_LOOK));
	ASSERT_EQ(waits(), 9u);
	EXPECT_EQ(top_at(0).rfind("あなたは床の上にいる", 0), 0u) << top_at(0);
	EXPECT_EQ(top_at(1).rfind("ドア", 0), 0u) << top_at(1);
	EXPECT_NE(top_at(2).find("(レベル"), std::string::npos) << top_at(2);
	// A "+" past the last grid keeps the look on it, with the bell; so
	// does a "-" before the first.
	EXPECT_EQ(top_at(3), top_at(2));
	EXPECT_EQ(top_at(6), top_at(0));
	EXPECT_EQ(top_at(7), top_at(0));
	EXPECT_EQ(hdl_noise, bells + 4); // one "+" and three "-" too many

	// With expand_list the list wraps round instead.
	expand_list = TRUE;
	size_t start = waits();
	keys("+++q");
	EXPECT_FALSE(target_set(TARGET_LOOK));
	EXPECT_EQ(waits(), start + 4);
	EXPECT_EQ(top_at(start + 3), top_at(start));
}

TEST_F(Look, TargetingAMonsterOrAGrid)
{
	int m = place(R_ORC, py + 1, px);
	// Kill mode lists only the monster: "t" aims at it.
	keys("t");
	EXPECT_TRUE(target_set(TARGET_KILL));
	EXPECT_EQ(target_who, m);
	EXPECT_EQ(health_who, m);
	EXPECT_EQ(top_at(0), "洞窟オーク(レベル5,無傷) [r思 " KILL_INFO "]");

	// "o" frees the cursor on that grid; a step east and "t" aim at a grid.
	keys("o6t");
	EXPECT_TRUE(target_set(TARGET_KILL));
	EXPECT_EQ(target_who, -1);
	EXPECT_EQ(target_row, py + 1);
	EXPECT_EQ(target_col, px + 1);
}

TEST_F(Look, AFriendCannotBeTargetedAndTheBellRings)
{
	place(R_ORC, py, px + 1);
	int pet = place(R_ORC, py + 1, px);
	m_list[pet].status = MSTATUS_PET;
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("2tq"); // step south to the pet, try to aim, give up
	EXPECT_FALSE(target_set(TARGET_LOOK));
	EXPECT_EQ(hdl_noise, rung + 1);
	EXPECT_EQ(target_who, 0);
	EXPECT_EQ(top_at(1), "洞窟オーク(レベル5,無傷)(ペット)[r思 " LOOK_INFO "]");
}

TEST_F(Look, TheFreeCursorStaysInsideTheLevel)
{
	place_player(1, 1);
	keys("o7777t");
	EXPECT_TRUE(target_set(TARGET_LOOK));
	EXPECT_EQ(target_row, 1);
	EXPECT_EQ(target_col, 1);
	wizard = TRUE; // debug mode reaches the outer wall
	keys("o7777t");
	EXPECT_TRUE(target_set(TARGET_LOOK));
	wizard = FALSE;
	EXPECT_EQ(target_row, 0);
	EXPECT_EQ(target_col, 0);
}

TEST_F(Look, AFoundTrapIsNamedWhenKnown)
{
	cave[py + 1][px].info |= CAVE_TRAP_FOUND;
	keys("\033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	EXPECT_EQ(top_at(0), "トラップがある。[未知のトラップ]");
}

TEST_F(Look, RecallShowsTheRaceAndTheKeysThenTheLineAgain)
{
	erace[R_ORC].d_attr = erace[R_ORC].x_attr = TERM_WHITE;
	place(R_ORC, py + 1, px);
	keys("rr\033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	ASSERT_EQ(waits(), 3u);
	// The recall takes the screen; the keys follow its header.
	EXPECT_EQ(top_at(1), "洞窟オーク ('o')/('o'):  [r思 x]");
	EXPECT_NE(rtrim_cells(hdl_waits()[base + 1][1]).find("このモンスターを倒したことはない。"), std::string::npos);
	// A second "r" goes back to the line.
	EXPECT_EQ(top_at(2), top_at(0));
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Look, TheCommandsTellWhetherATargetWasSet)
{
	place(R_ORC, py + 1, px);
	keys("q");
	do_cmd_target();
	EXPECT_EQ(messages().back(), "ターゲット解除。");
	keys("t");
	do_cmd_target();
	EXPECT_EQ(messages().back(), "ターゲット決定。");
	size_t n = messages().size();
	keys("q");
	do_cmd_look();
	EXPECT_EQ(messages().size(), n);
}

TEST_F(Look, AnOverlandGridIsNamedByItsArea)
{
	std::vector<wilderness_terrain> terrains(2);
	name_buf wn, wt;
	terrains[1] = wilderness_terrain{};
	terrains[1].name = wn.add("grass");
	terrains[1].jname = wn.add("草原");
	terrains[1].text = wt.add("見渡す限りの草");
	std::vector<wilderness_cell> cells(cur_hgt * cur_wid);
	std::vector<wilderness_cell *> rows(cur_hgt);
	for (int y = 0; y < cur_hgt; y++) rows[y] = &cells[y * cur_wid];
	cells[(py + 1) * cur_wid + px].feat = 1;

	wilderness_terrain *old_wf = wf_info;
	char *old_wn = wf_name, *old_wt = wf_text;
	wilderness_cell **old_map = wild_map;
	u16b old_wf_max = max_wf_idx, old_y = max_wild_y, old_x = max_wild_x;
	wf_info = terrains.data();
	wf_name = wn.text.data();
	wf_text = wt.text.data();
	max_wf_idx = 2;
	wild_map = rows.data();
	max_wild_y = (u16b)cur_hgt;
	max_wild_x = (u16b)cur_wid;
	feats[203].mimic = 203;
	cave[py + 1][px].feat = 203;
	p_ptr->wild_mode = TRUE;

	keys("\033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	EXPECT_EQ(top_at(0), "草原(見渡す限りの草)がある。[x]");

	p_ptr->wild_mode = FALSE;
	wf_info = old_wf;
	wf_name = old_wn;
	wf_text = old_wt;
	max_wf_idx = old_wf_max;
	wild_map = old_map;
	max_wild_y = old_y;
	max_wild_x = old_x;
}

TEST_F(Look, TheArenasShopEntranceIsNamedAsItsGate)
{
	feats[FEAT_SHOP].mimic = FEAT_SHOP;
	cave[py + 1][px].feat = FEAT_SHOP;
	p_ptr->in_arena = 1;
	keys("\033");
	EXPECT_EQ(target_set_aux(py + 1, px, TARGET_LOOK, "x"), '\033');
	EXPECT_EQ(top_at(0), "闘技場の門がある。[x]");
	p_ptr->in_arena = 0;
}

} // namespace
