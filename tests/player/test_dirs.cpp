// The direction dialogs driven with keys through the headless front end.
#include <gtest/gtest.h>

#include <string>

#include "../map/map_fixture.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "monster/monster2.h"
#include "platform/headless/main-hdl.h"
#include "player/target.h"

namespace {

const std::string AIM_PROMPT = "方向 ('*'でターゲット選択, ESCで中断)?";
const std::string AIM_PROMPT_TGT = "方向 ('5'でターゲットへ, '*'でターゲット再選択, ESCで中断)?";
const std::string REP_PROMPT = "方向 (ESCで中断)?";
const std::string CONFUSED = "あなたは混乱している。";

struct DirTest : public MapFixture {
	std::vector<monster_type> monsters;
	monster_type *old_m = nullptr;
	s16b old_m_max = 0;

	void SetUp() override
	{
		MapFixture::SetUp();
		old_m = m_list;
		old_m_max = m_max;
		monsters.assign(4, monster_type{});
		m_list = monsters.data();
		m_max = 4;
		reset_input();
		clear_keymaps();
		reset_messages();
		ring_bell = TRUE;
		hdl_clear_calls();
		command_dir = 0;
		target_who = target_row = target_col = 0;
		Rand_quick = FALSE;
		Rand_state_init(1234);
		place_player(10, 10);
	}
	void TearDown() override
	{
		command_dir = 0;
		target_who = 0;
		m_list = old_m;
		m_max = old_m_max;
		MapFixture::TearDown();
	}
	// The top row the last time the game waited with no key fed.
	static std::string waited_prompt()
	{
		if (hdl_waits().empty()) return "";
		return rtrim_cells(hdl_waits().back()[0]);
	}
	// The same seed gives the same draws: the stir starts where the place stands.
	static void seed_rng(u32b seed)
	{
		Rand_quick = FALSE;
		Rand_place = 0;
		Rand_state_init(seed);
	}
	static bool saw_message(const std::string &m)
	{
		for (auto &s : messages())
			if (s == m) return true;
		return false;
	}
};

enum { AIM,
	HACK,
	REP };

struct dir_case {
	int dialog;
	cptr keys;
	bool grid_target; // a valid target exists
	int cmd_dir; // given in advance by the command keys
	bool ok;
	int dir;
	int bells;
};

TEST_F(DirTest, KeysGiveDirections)
{
	const dir_case cases[] = {
		{ AIM, "6", false, 0, true, 6, 0 },
		{ AIM, "\x1b", false, 0, false, 0, 0 },
		{ AIM, "5t.T08", false, 0, true, 8, 5 }, // no target: each of these rings
		{ AIM, "x1", false, 0, true, 1, 1 },
		{ AIM, "*\x1b", false, 0, false, 0, 1 },
		{ AIM, "t", true, 0, true, 5, 0 },
		{ AIM, ".", true, 0, true, 5, 0 },
		{ AIM, "0", true, 0, true, 5, 0 },
		{ AIM, "9", true, 0, true, 9, 0 },
		{ AIM, "", false, 3, true, 3, 0 },
		{ HACK, "2", false, 0, true, 2, 0 },
		{ HACK, "", false, 3, false, 0, 0 }, // starved: Escape
		{ HACK, "T", true, 7, true, 5, 0 }, // command_dir ignored
		{ REP, "4", false, 0, true, 4, 0 },
		{ REP, "5\x1b", true, 0, false, 0, 1 },
		{ REP, "t7", false, 0, true, 7, 1 },
		{ REP, "\x1b", false, 0, false, 0, 0 },
		{ REP, "", false, 2, true, 2, 0 },
		{ REP, "", true, 5, false, 0, 0 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(std::string("dialog ") + std::to_string(c.dialog) + " keys " + c.keys);
		reset_input();
		ring_bell = TRUE;
		reset_messages();
		hdl_feed(c.keys);
		hdl_clear_calls();
		hdl_noise = 0;
		target_who = c.grid_target ? -1 : 0;
		command_dir = (s16b)c.cmd_dir;
		int dir = -1;
		bool ok = c.dialog == AIM ? get_aim_dir(&dir) : c.dialog == HACK ? get_hack_dir(&dir)
		                                                                 : get_rep_dir(&dir);
		EXPECT_EQ(ok, c.ok);
		EXPECT_EQ(dir, c.dir);
		EXPECT_EQ(hdl_noise, c.bells);
		EXPECT_FALSE(saw_message(CONFUSED));
		if (c.ok) {
			EXPECT_EQ(command_dir, c.dir);
		}
		EXPECT_EQ(hdl_pending(), 0);
		nuke_hdl();
		ASSERT_EQ(init_hdl(80, 24), 0);
	}
}

TEST_F(DirTest, PromptsShown)
{
	struct {
		int dialog;
		bool grid_target;
		std::string prompt;
	} cases[] = {
		{ AIM, false, AIM_PROMPT },
		{ AIM, true, AIM_PROMPT_TGT },
		{ HACK, false, AIM_PROMPT },
		{ HACK, true, AIM_PROMPT_TGT },
		{ REP, false, REP_PROMPT },
		{ REP, true, REP_PROMPT },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.prompt);
		reset_input();
		target_who = c.grid_target ? -1 : 0;
		int dir = -1;
		// Nothing is fed: the front end answers the wait with Escape.
		bool ok = c.dialog == AIM ? get_aim_dir(&dir) : c.dialog == HACK ? get_hack_dir(&dir)
		                                                                 : get_rep_dir(&dir);
		EXPECT_FALSE(ok);
		EXPECT_EQ(dir, 0);
		EXPECT_EQ(waited_prompt(), c.prompt);
		EXPECT_EQ(row(0), "");
	}
}

TEST_F(DirTest, OldTargetTakenWithoutAsking)
{
	use_old_target = TRUE;
	target_who = -1;
	command_dir = 4;
	int dir = 0;
	EXPECT_TRUE(get_aim_dir(&dir));
	EXPECT_EQ(dir, 5);
	EXPECT_EQ(hdl_pending(), 0);

	// Without a target the option changes nothing.
	target_who = 0;
	reset_input();
	hdl_clear_calls();
	command_dir = 0;
	use_old_target = TRUE;
	feed("3");
	EXPECT_TRUE(get_aim_dir(&dir));
	EXPECT_EQ(dir, 3);
	EXPECT_EQ(hdl_pending(), 0);
}

TEST_F(DirTest, RepeatReplaysTheChosenDirection)
{
	struct {
		bool rep; // get_rep_dir rather than get_aim_dir
		int pushed;
		bool target_then; // a valid target at the replay
		cptr keys;
		int dir;
		bool asked;
	} cases[] = {
		{ false, 7, false, "", 7, false },
		{ false, 5, true, "", 5, false },
		{ false, 5, false, "2", 2, true }, // the target died: ask again
		{ true, 3, false, "", 3, false },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.pushed);
		reset_input();
		hdl_feed(c.keys);
		hdl_clear_calls();
		command_dir = 0;
		repeat_push(c.pushed);
		repeat__idx = 0; // as the repeat-last-command key does
		target_who = c.target_then ? -1 : 0;
		p_ptr->confused = 10; // a replay is not twisted again
		int dir = 0;
		bool ok = c.rep ? get_rep_dir(&dir) : get_aim_dir(&dir);
		p_ptr->confused = 0;
		if (c.asked) {
			// Asked anew while confused: the result is random, only check it asked.
			EXPECT_TRUE(ok);
			EXPECT_EQ(hdl_pending(), 0);
			EXPECT_EQ(command_dir, c.dir);
		} else {
			EXPECT_TRUE(ok);
			EXPECT_EQ(dir, c.dir);
		}
		nuke_hdl();
		ASSERT_EQ(init_hdl(80, 24), 0);
	}

	// A chosen direction is pushed for the next replay; a hack aim is not.
	reset_input();
	reset_messages();
	command_dir = 0;
	feed("8");
	int dir = 0;
	ASSERT_TRUE(get_aim_dir(&dir));
	int got = 0;
	repeat__idx = 0;
	EXPECT_TRUE(repeat_pull(&got));
	EXPECT_EQ(got, 8);
	reset_input();
	command_dir = 0;
	feed("8");
	ASSERT_TRUE(get_hack_dir(&dir));
	repeat__idx = 0;
	EXPECT_FALSE(repeat_pull(&got));
}

TEST_F(DirTest, ConfusionDrawsARandomDirection)
{
	p_ptr->confused = 10;
	for (u32b seed : { 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u }) {
		SCOPED_TRACE(seed);
		seed_rng(seed);
		int want = ddd[Rand_div(8)];
		reset_input();
		reset_messages();
		seed_rng(seed);
		feed("6");
		int dir = 0;
		ASSERT_TRUE(get_aim_dir(&dir));
		EXPECT_EQ(dir, want);
		EXPECT_EQ(command_dir, 6);
		EXPECT_EQ(saw_message(CONFUSED), want != 6);
		int got = 0;
		repeat__idx = 0;
		EXPECT_TRUE(repeat_pull(&got));
		EXPECT_EQ(got, want);

		// A command on an adjacent grid stumbles only three times in four.
		seed_rng(seed);
		int roll = Rand_div(100);
		int rep_want = roll < 75 ? ddd[Rand_div(8)] : 6;
		reset_input();
		reset_messages();
		command_dir = 0;
		seed_rng(seed);
		feed("6");
		ASSERT_TRUE(get_rep_dir(&dir));
		EXPECT_EQ(dir, rep_want);
		EXPECT_EQ(saw_message(CONFUSED), rep_want != 6);
		command_dir = 0;
	}
}

TEST_F(DirTest, PointStaysInsidePanelAndLevel)
{
	make_level(MAX_HGT, MAX_WID);
	place_player(10, 10);
	ASSERT_EQ(panel_row_min, 0);
	ASSERT_EQ(panel_col_min, 0);

	// Many steps up-left stop on the level's inner ring; right and down stop at
	// the panel's far edge.
	struct {
		std::string keys;
		bool ok;
		int x, y;
	} cases[] = {
		{ " ", true, 10, 10 },
		{ "6 ", true, 11, 10 },
		{ "3x3 ", true, 12, 12 },
		{ std::string(30, '7') + " ", true, 1, 1 },
		{ std::string(100, '6') + " ", true, panel_col_max, 10 },
		{ std::string(100, '2') + " ", true, 10, panel_row_max },
		{ "99\x1b", false, 12, 8 },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.keys);
		reset_input();
		reset_messages();
		feed(c.keys.c_str());
		int x = -1, y = -1;
		EXPECT_EQ(tgt_pt(&x, &y), c.ok);
		EXPECT_EQ(x, c.x);
		EXPECT_EQ(y, c.y);
		EXPECT_TRUE(saw_message("場所を選んでスペースキーを押して下さい。"));
	}

	// On a level smaller than the panel the outer wall is out of reach.
	make_level(8, 12);
	place_player(3, 3);
	reset_input();
	feed((std::string(20, '3') + " ").c_str());
	int x = 0, y = 0;
	EXPECT_TRUE(tgt_pt(&x, &y));
	EXPECT_EQ(x, 10);
	EXPECT_EQ(y, 6);
}

// A seen hostile monster four columns east of the character.
static void put_monster(monster_type &m)
{
	m = monster_type{};
	m.r_idx = 1;
	m.fy = 10;
	m.fx = 14;
	m.ml = TRUE;
	m.status = MSTATUS_ENEMY;
}

TEST_F(DirTest, WhichMonstersCanBeAimedAt)
{
	struct {
		cptr what;
		int m_idx;
		void (*change)(monster_type &);
		bool able;
	} cases[] = {
		{ "seen enemy", 1, [](monster_type &) {}, true },
		{ "neutral leaning hostile", 1, [](monster_type &m) { m.status = MSTATUS_NEUTRAL_M; }, true },
		{ "neutral", 1, [](monster_type &m) { m.status = MSTATUS_NEUTRAL; }, true },
		{ "neutral leaning friendly", 1, [](monster_type &m) { m.status = MSTATUS_NEUTRAL_P; }, false },
		{ "pet", 1, [](monster_type &m) { m.status = MSTATUS_PET; }, false },
		{ "dead", 1, [](monster_type &m) { m.r_idx = 0; }, false },
		{ "unseen", 1, [](monster_type &m) { m.ml = FALSE; }, false },
		{ "slot 0", 0, [](monster_type &) {}, false },
		{ "past the list", 4, [](monster_type &) {}, false },
		{ "negative", -3, [](monster_type &) {}, false },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		put_monster(monsters[0]);
		put_monster(monsters[1]);
		c.change(monsters[1]);
		EXPECT_EQ(target_able(c.m_idx), c.able);
	}

	put_monster(monsters[1]);
	p_ptr->image = 5;
	EXPECT_FALSE(target_able(1));
	p_ptr->image = 0;
	fill(9, 12, 11, 12, TF_GRANITE);
	EXPECT_FALSE(target_able(1));
}

TEST_F(DirTest, MonsterTargetFollowsTheMonster)
{
	put_monster(monsters[1]);
	EXPECT_FALSE(target_okay());
	target_who = 1;
	ASSERT_TRUE(target_okay());
	EXPECT_EQ(target_row, 10);
	EXPECT_EQ(target_col, 14);
	monsters[1].fy = 12;
	monsters[1].fx = 13;
	ASSERT_TRUE(target_okay());
	EXPECT_EQ(target_row, 12);
	EXPECT_EQ(target_col, 13);

	// Aim at it, then replay the command after it died: the dialog asks again.
	feed("5");
	int dir = 0;
	ASSERT_TRUE(get_aim_dir(&dir));
	EXPECT_EQ(dir, 5);
	monsters[1].r_idx = 0;
	EXPECT_FALSE(target_okay());
	reset_input();
	repeat_push(5);
	repeat__idx = 0;
	command_dir = 0;
	feed("4");
	ASSERT_TRUE(get_aim_dir(&dir));
	EXPECT_EQ(dir, 4);
}

TEST_F(DirTest, TablesAgree)
{
	for (int i = 0; i < 9; i++) {
		EXPECT_EQ(ddx_ddd[i], ddx[ddd[i]]);
		EXPECT_EQ(ddy_ddd[i], ddy[ddd[i]]);
	}
	// Each keypad key steps the way it sits around 5.
	for (int d = 1; d <= 9; d++) {
		EXPECT_EQ(ddx[d], (d - 1) % 3 - 1);
		EXPECT_EQ(ddy[d], 1 - (d - 1) / 3);
	}
}

} // namespace
