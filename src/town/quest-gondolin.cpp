// Gondolin and Minas Anor: Eol the Dark Elf in a cave of the eastern
// mountains, the way through the trolls of the Nirnaeth, the sack of
// Gondolin that a dragon rider calls the player to, and the last alliance
// that opens the gate between the two cities.
#include <cstdio>

#include "core/clock.h"
#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/traps.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Runs four quests through hook handlers. Each quest has an init function that registers its
// handlers; these build the quest level, watch deaths, moves and stairs, and move the quest's
// status along to completed, failed or finished. Numbers that a single quest needs are kept in its
// data array, while plots holds the quest a chain stands at and becomes 0 where the chain ends. A
// handler that returns TRUE has dealt with the event or refused it, and FALSE lets it go on. A
// handler that removes itself also raises process_hooks_restart, because the hooks changed while
// they were being run.
#define SV_LITE_REWARD 3
#define EGO_LITE_REWARD 163
#define RACE_MAEGLIN 825
#define STORE_TURGON 27

// Eol's cave: its block and how often its making is tried before the
// level is given up (the generator then makes it again).
#define EOL_CAVE_Y 17
#define EOL_CAVE_X 27
#define EOL_CAVE_WID 50
#define EOL_CAVE_HGT 30
#define EOL_CAVE_TRIES 100

// Where the dragon rider sets the player down in Gondolin.
#define GONDOLIN_TOWN 2
#define GONDOLIN_WILD_Y 11
#define GONDOLIN_WILD_X 49
#define GONDOLIN_Y 24
#define GONDOLIN_X 117

// The north of the wilderness, where the rebels lie in wait.
#define NORTH_LAST_ROW 19

// The array arrives as a bare pointer, so n must be the number of strings in it; a larger n would
// read past the end.
static void yellow_lines(cptr const *lines, int n)
{
	for (int i = 0; i < n; i++) cmsg_print(TERM_YELLOW, lines[i]);
}

static bool on_up_staircase(void)
{
	return cave[py][px].feat == FEAT_LESS;
}

// ---- Eol ----

// One fractal cave in Eol's block: FALSE when it came out too small.
static bool eol_cave(void)
{
	int grain = (1 + (int)Rand_div(4)) ^ 2;
	// The roughness is the product of two draws, 1 to 8 times 1 to 4, so it lies between 1 and 32
	// and small values are the more common ones.
	int rough = 1 + (int)Rand_div(8);
	rough *= 1 + (int)Rand_div(4);
	// Four draws and a fixed 4 are added up, so the cutoff runs from 4 to 38 (11 + 6 + 11 + 6 + 4)
	// and tends toward the middle. Both calls below get the same value.
	int cutoff = (int)Rand_div(12);
	cutoff += (int)Rand_div(7);
	cutoff += (int)Rand_div(12);
	cutoff += (int)Rand_div(7);
	cutoff += 4;
	generate_hmap(EOL_CAVE_Y, EOL_CAVE_X, EOL_CAVE_WID, EOL_CAVE_HGT, grain, rough, cutoff);
	return generate_fracave(EOL_CAVE_Y, EOL_CAVE_X, EOL_CAVE_WID, EOL_CAVE_HGT, cutoff, FALSE, TRUE);
}

// Fills the level with rock, has a cave carved into it, then places Eol, the traps and the player
// in one sweep over the cave floor.
static bool quest_eol_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_EOL)) return FALSE;
	feat_wall_outer = FEAT_WALL_OUTER;
	feat_wall_inner = FEAT_WALL_INNER;
	// All 100 slots of both tables get one feature, so whichever slot is picked gives the same
	// floor or the same wall.
	for (int i = 0; i < 100; i++) {
		floor_type[i] = FEAT_FLOOR;
		fill_type[i] = FEAT_WALL_OUTER;
	}
	set_full_level_size();
	// Permanent rock goes in first over the largest possible level, so the player cannot dig out
	// through what the cave leaves standing.
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = FEAT_PERM_SOLID;
	dun_level = quest[QUEST_EOL].level;

	bool made = FALSE;
	// Stops at the first cave that is large enough; after 100 failures made is still FALSE.
	for (int i = 0; i < EOL_CAVE_TRIES && !made; i++) made = eol_cave();
	// Without a cave nobody is placed, and the generator tries again.
	if (!made) return TRUE;

	int eol = test_monster_name("Eol, the Dark Elf");
	bool placed = FALSE;
	// The sweep runs from column 49 down to column 2, and in each column from row 29 up to row 2.
	// Eol takes the first grid that will have him and the player gets the last one, which keeps
	// them far apart: with floor from column 45 to column 6, Eol is tried in 45 first and the
	// player starts in 6.
	for (int x = 49; x >= 2; x--) {
		for (int y = 29; y >= 2; y--) {
			const cave_grid *c_ptr = &cave[y][x];
			u32b f1 = f_info[c_ptr->feat].flags1;
			// Lets through only floor that is not permanent, holds no monster trap and has no
			// object on it.
			if (!(f1 & FF1_FLOOR) || (f1 & FF1_PERMANENT) || c_ptr->feat == FEAT_MON_TRAP || c_ptr->o_idx) continue;
			// A result of 0 means that he could not be put there, so the next grid is tried; after
			// one success no second Eol is made.
			if (!placed) placed = quest_place(y, x, eol, MSTATUS_ENEMY) != 0;
			// Draws from 0 to 17 pass, which makes 18 chances in 100.
			if (Rand_div(100) <= 17) place_trap(y, x);
			// Overwritten on each grid that passes, so the last one visited remains as the start.
			py = (s16b)y;
			px = (s16b)x;
		}
	}
	// The staircase replaces whatever the sweep left on the start grid, a trap included. If no
	// grid passed, py and px still hold their old values, hence the bounds test.
	if (in_bounds_inner(py, px)) cave_set_feat(py, px, FEAT_LESS);
	return TRUE;
}

static bool quest_eol_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_level_is(QUEST_EOL) || !quest_monster_is(m_idx, "Eol, the Dark Elf")) return FALSE;
	cmsg_print(TERM_YELLOW, "悲しい結末だ…。");
	quest[QUEST_EOL].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_MONSTER_DEATH, quest_eol_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

// TRUE refuses the move: away from the up staircase, or when the player decides to stay after all.
// Going up while Eol lives fails the quest.
static bool quest_eol_stair_hook(cptr fmt)
{
	s32b down = get_next_arg(fmt);
	if (!quest_level_is(QUEST_EOL)) return FALSE;
	// The cave's only way out is its up staircase.
	if (!on_up_staircase()) return TRUE;
	// Has to come before the question, or a player who has killed Eol would be asked to give up
	// and then be marked as failed.
	if (down || quest_race_dead("Eol, the Dark Elf")) return FALSE;
	if (!get_check("本当にクエストを放棄しますか？")) return TRUE;
	cmsg_print(TERM_YELLOW, "あなたはエオルから逃げ出した…。");
	quest[QUEST_EOL].status = QUEST_STATUS_FAILED;
	del_hook(HOOK_STAIR, quest_eol_stair_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_eol_fail_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_EOL) return FALSE;
	c_put_str(TERM_YELLOW, "逃げたのか！よもやそなたが逃げようとは…。", 8, 0);
	// An empty slot ends the chain here, so a player who fled is not led on to the Nirnaeth as in
	// the finish handler.
	plots[PLOT_GONDOLIN] = 0;
	del_hook(HOOK_QUEST_FAIL, quest_eol_fail_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_eol_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_EOL) return FALSE;
	static cptr const lines[] = { "悲劇ではあるが、これは為されねばならぬことであった。", "我が感謝を受け入れよ。そしてその報酬を受け取るがよい。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	object_type forge;
	// If the object cannot be made the reward is skipped, but the chain still moves on below.
	if (quest_object_new(&forge, TV_LITE, SV_LITE_REWARD)) {
		// Set before apply_magic, so that the call works on an object that already has its ego
		// type.
		forge.name2 = EGO_LITE_REWARD;
		apply_magic(&forge, 1, FALSE, FALSE, FALSE);
		quest_object_know(&forge, IDENT_STORE);
		quest_give(&forge);
	}
	// The slot names the new quest before its init function runs, as that function asks
	// quest_active before it registers anything.
	plots[PLOT_GONDOLIN] = QUEST_NIRNAETH;
	quest_nirnaeth_init_hook(QUEST_NIRNAETH);
	del_hook(HOOK_QUEST_FINISH, quest_eol_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_eol_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_DEATH, quest_eol_death_hook, "eol_death");
	add_hook(HOOK_GEN_QUEST, quest_eol_gen_hook, "eol_gen");
	add_hook(HOOK_STAIR, quest_eol_stair_hook, "eol_stair");
	add_hook(HOOK_QUEST_FAIL, quest_eol_fail_hook, "eol_fail");
	add_hook(HOOK_QUEST_FINISH, quest_eol_finish_hook, "eol_finish");
	return FALSE;
}

// ---- The Nirnaeth ----

static bool quest_nirnaeth_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_NIRNAETH)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_NIRNAETH, "nirnaeth.map", TRUE, &ey, &ex);
	// data[0] is the number of monsters on the fresh level and data[1] the number of deaths. Both
	// start again whenever the level is made, so deaths on an earlier one do not count toward the
	// gold.
	s32b *data = quest[QUEST_NIRNAETH].data;
	data[0] = data[1] = 0;
	// The map's end, as given back by the loader, limits the scan, and the level size limits it
	// again so that no grid outside the level is read.
	for (int y = 2; y < ey - 1 && y < cur_hgt; y++)
		for (int x = 2; x < ex - 1 && x < cur_wid; x++)
			if (cave[y][x].m_idx) data[0]++;
	return TRUE;
}

// Counts each death on the level without asking which monster it was or who killed it.
static bool quest_nirnaeth_death_hook(cptr)
{
	if (!quest_level_is(QUEST_NIRNAETH)) return FALSE;
	quest[QUEST_NIRNAETH].data[1]++;
	return FALSE;
}

// Finding the staircase is enough to complete the quest; the kills matter only for the reward.
// Unlike Eol's handler, this one refuses no move.
static bool quest_nirnaeth_stair_hook(cptr)
{
	if (!quest_level_is(QUEST_NIRNAETH) || !on_up_staircase()) return FALSE;
	cmsg_print(TERM_YELLOW, "道を見いだした！");
	quest[QUEST_NIRNAETH].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_STAIR, quest_nirnaeth_stair_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_nirnaeth_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_NIRNAETH) return FALSE;
	const s32b *data = quest[QUEST_NIRNAETH].data;
	// The bar is two thirds of the monsters, rounded down. With 50 on the level it is 100 / 3 =
	// 33, so 33 deaths earn the gold and 32 earn only thanks.
	if (data[1] < (2 * data[0]) / 3) {
		c_put_str(TERM_YELLOW, "そなたの努力に感謝している。", 8, 0);
	} else {
		static cptr const lines[] = { "そなたは道を見いだしただけでなく、数多くのトロルも葬り去って",
			"くれた。非常に感謝している。この黄金を受け取って欲しい。" };
		quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
		p_ptr->au += 200000;
		// The gold was changed directly, so the display has to be told to draw it again.
		p_ptr->redraw |= PR_GOLD;
		p_ptr->window |= PW_PLAYER;
	}
	plots[PLOT_GONDOLIN] = 0;
	del_hook(HOOK_QUEST_FINISH, quest_nirnaeth_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_nirnaeth_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_DEATH, quest_nirnaeth_death_hook, "nirnaeth_death");
	add_hook(HOOK_GEN_QUEST, quest_nirnaeth_gen_hook, "nirnaeth_gen");
	add_hook(HOOK_STAIR, quest_nirnaeth_stair_hook, "nirnaeth_stair");
	add_hook(HOOK_QUEST_FINISH, quest_nirnaeth_finish_hook, "nirnaeth_finish");
	return FALSE;
}

// ---- The sack of Gondolin ----

static bool is_maeglin(int m_idx)
{
	const monster_type *m_ptr = quest_monster(m_idx);
	// Either the fixed race number or the race found by name will do. A null monster counts as not
	// being him.
	return m_ptr && (m_ptr->r_idx == RACE_MAEGLIN || m_ptr->r_idx == test_monster_name("Maeglin, the Traitor of Gondolin"));
}

static void summoned_to_gondolin(void)
{
	if (race_class_flags1() & PR1_TP) msg_print("「正しい決断をなさいました。タラスがあなたの竜に道を示すでしょう！」");
	else msg_print("「正しい決断をなさいました。早くタラスに乗ってください！」");
	msg_print("「ゴンドリンに到着しました。すぐにトゥアゴンと話をしてください」");
	// The position set below is a grid of the town and not a cell of the overview map, so that
	// mode has to end.
	p_ptr->wild_mode = FALSE;
	p_ptr->wilderness_y = GONDOLIN_WILD_Y;
	p_ptr->wilderness_x = GONDOLIN_WILD_X;
	p_ptr->town_num = GONDOLIN_TOWN;
	// The old position gets the same grid, so neither pair still points to where the player was
	// called from.
	py = p_ptr->oldpy = GONDOLIN_Y;
	px = p_ptr->oldpx = GONDOLIN_X;
	dun_level = 0;
	p_ptr->leaving = TRUE;
	msg_print("トゥアゴンがあなたに呼びかけた。");
	quest_describe(QUEST_INVASION);
	// The status is set before the init call, which registers the handlers for the quest level
	// only if quest_active agrees.
	quest[QUEST_INVASION].status = QUEST_STATUS_TAKEN;
	quest_invasion_init_hook(QUEST_INVASION);
}

// Makes the offer at level 45 or above, outside other quests. One answer settles it: yes leads to
// TAKEN and no to FAILED, and the UNTAKEN test then prevents a second offer.
static bool quest_invasion_turn_hook(cptr)
{
	if (quest[QUEST_INVASION].status != QUEST_STATUS_UNTAKEN || p_ptr->lev < 45 || p_ptr->inside_quest) return FALSE;
	bool old_quick = quick_messages;
	// Switched off for the scene and put back at the end. A return added in between would leave
	// the player's option changed.
	quick_messages = FALSE;
	static cptr const lines[] = {
		"竜騎士が間隙から飛び出しあなたの前に現れた。",
		"「こんにちは、気高い英雄殿。私はル-ロン、青銅竜タラスの竜騎士です。ゴンドリンの王トゥアゴンが私を遣わしました。",
		"「ゴンドリンが攻め込まれています。彼はあなたの助けを必要としています。助けが得られなければ全てが失われるでしょう。」",
		"「私があなたをゴンドリンに連れていきます。直ちに出発しなければなりません。」",
	};
	yellow_lines(lines, 4);
	// Drops keys typed ahead, so that none of them answers the question.
	flush();
	if (get_check("来ていただけますか？")) {
		summoned_to_gondolin();
	} else {
		msg_print("「トゥアゴンはあなたを過大評価していたようです…。ゴンドリンは陥落するでしょう」");
		msg_print("「私は一人で戻り、そこで死ぬでしょう。凶運があなたに訪れますように！」");
		quest[QUEST_INVASION].status = QUEST_STATUS_FAILED;
	}
	// Must follow the call to summoned_to_gondolin, whose init call registers this same handler
	// again; removed earlier, it would be back.
	del_hook(HOOK_END_TURN, quest_invasion_turn_hook);
	process_hooks_restart = 1;
	quick_messages = old_quick;
	return FALSE;
}

static bool quest_invasion_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_INVASION)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_INVASION, "maeglin.map", TRUE, &ey, &ex);
	// Row and column of the marked grid. It serves twice: the player starts there, and it is the
	// staircase Maeglin tries to reach.
	s32b *data = quest[QUEST_INVASION].data;
	for (int y = 3; y < ey && y < cur_hgt; y++) {
		for (int x = 3; x < ex && x < cur_wid; x++) {
			if (cave[y][x].feat != FEAT_MARKER) continue;
			data[0] = y;
			data[1] = x;
			py = (s16b)y;
			px = (s16b)x;
			cave_set_feat(y, x, FEAT_LESS);
		}
	}
	return TRUE;
}

// Steers Maeglin. On the staircase he escapes and the quest fails; within 2 grids of the player he
// is left to his usual behaviour; farther away the staircase becomes his target, and TRUE reports
// that one was set.
static bool quest_invasion_ai_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_level_is(QUEST_INVASION) || !is_maeglin(m_idx)) return FALSE;
	const monster_type *m_ptr = &m_list[m_idx];
	const s32b *data = quest[QUEST_INVASION].data;
	if (m_ptr->fy == data[0] && m_ptr->fx == data[1]) {
		// His turn ends here: the monster pass sees that he is gone.
		delete_monster_idx(m_idx);
		cmsg_print(TERM_YELLOW, "マエグリンがゴンドリンへの道を見つけた。今や全ての望みは失われた！");
		// The player is still on the level at this point; the stair handler reads this status when
		// the player leaves.
		quest[QUEST_INVASION].status = QUEST_STATUS_FAILED;
		return FALSE;
	}
	if (distance(m_ptr->fy, m_ptr->fx, py, px) <= 2) return FALSE;
	hack_y2 = (s16b)data[0];
	hack_x2 = (s16b)data[1];
	return TRUE;
}

// Records the victory only. The reward waits until the player takes the stairs.
static bool quest_invasion_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_level_is(QUEST_INVASION) || !is_maeglin(m_idx)) return FALSE;
	cmsg_print(TERM_YELLOW, "やった！ゴンドリンは秘密を守った。");
	quest[QUEST_INVASION].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_MONSTER_DEATH, quest_invasion_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

// Lets the player leave only upward and from an up staircase, then settles the quest by its
// status: the city's fall, the reward, or a confirmed flight.
static bool quest_invasion_stair_hook(cptr fmt)
{
	s32b down = get_next_arg(fmt);
	if (!quest_level_is(QUEST_INVASION)) return FALSE;
	if (down || !on_up_staircase()) return TRUE;
	quest_type *q_ptr = &quest[QUEST_INVASION];
	if (q_ptr->status == QUEST_STATUS_FAILED) {
		cmsg_print(TERM_YELLOW, "モルゴスの軍勢によりゴンドリンは破壊された。今はもう廃墟しか残っていない…。");
	} else if (q_ptr->status == QUEST_STATUS_COMPLETED) {
		static cptr const lines[] = { "トゥアゴンがあなたの前に現れて言った: ", "そなたにはいくら感謝しても足りぬ。",
			"最も強力な魔法使いに命じてそなたに魔法をかけさせ、そなたに 150 の生命力を与えよう。" };
		yellow_lines(lines, 3);
		// The status becomes FINISHED along with the gift, so this branch cannot give the 150
		// twice. PU_HP has the hit points worked out again.
		p_ptr->hp_mod += 150;
		p_ptr->update |= PU_HP;
		q_ptr->status = QUEST_STATUS_FINISHED;
	} else if (q_ptr->status == QUEST_STATUS_TAKEN) {
		// Staying returns before the removal below, so the handler is there for the next attempt.
		if (!get_check("本当にクエストを放棄しますか？")) return TRUE;
		cmsg_print(TERM_YELLOW, "あなたはマエグリンとその軍勢から逃げ出した…。");
		q_ptr->status = QUEST_STATUS_FAILED;
	}
	del_hook(HOOK_STAIR, quest_invasion_stair_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_invasion_dump_hook(cptr)
{
	if (!hook_file) return FALSE;
	int s = quest[QUEST_INVASION].status;
	if (s == QUEST_STATUS_FAILED)
		std::fprintf(hook_file, "\n 最も必要とされるときにゴンドリンを見捨て、都の破壊を招いた。");
	else if (s == QUEST_STATUS_COMPLETED || s == QUEST_STATUS_REWARDED || s == QUEST_STATUS_FINISHED)
		std::fprintf(hook_file, "\n ゴンドリンを破壊から救った。");
	return FALSE;
}

// The first two handlers are registered in any state: one has to make the offer before the quest
// is taken, the other reports how it ended.
bool quest_invasion_init_hook(int q_idx)
{
	add_hook(HOOK_END_TURN, quest_invasion_turn_hook, "invasion_turn");
	add_hook(HOOK_CHAR_DUMP, quest_invasion_dump_hook, "invasion_dump");
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_AI, quest_invasion_ai_hook, "invasion_ai");
	add_hook(HOOK_GEN_QUEST, quest_invasion_gen_hook, "invasion_gen");
	add_hook(HOOK_MONSTER_DEATH, quest_invasion_death_hook, "invasion_death");
	add_hook(HOOK_STAIR, quest_invasion_stair_hook, "invasion_stair");
	return FALSE;
}

// ---- The last alliance ----

static bool quest_between_forbid_hook(cptr fmt)
{
	// TRUE turns the player away: level 39 is refused and level 40 passes.
	if (get_next_arg(fmt) != QUEST_BETWEEN || p_ptr->lev >= 40) return FALSE;
	c_put_str(TERM_WHITE, "あなたの技量では次のクエストは難しいでしょう。また来てください。", 8, 0);
	return TRUE;
}

// On the overview map the player's own row is the wilderness row. On a full-size map py is only a
// grid within it, so wilderness_y is asked instead.
static bool in_the_north(void)
{
	if (p_ptr->wild_mode) return py <= NORTH_LAST_ROW;
	return p_ptr->wilderness_y <= NORTH_LAST_ROW;
}

static bool quest_between_move_hook(cptr fmt)
{
	// The arguments are taken in order, row first, so these two calls must not change places.
	s32b y = get_next_arg(fmt);
	s32b x = get_next_arg(fmt);
	quest_type *q_ptr = &quest[QUEST_BETWEEN];
	if (q_ptr->status != QUEST_STATUS_TAKEN) return FALSE;
	// The bounds test comes first because it guards the reads of cave[y][x].
	if (in_bounds_full(y, x) && cave[y][x].feat == FEAT_SHOP && cave[y][x].special == STORE_TURGON) {
		cmsg_print(TERM_YELLOW, "トゥアゴンがそこにいる。");
		cmsg_print(TERM_YELLOW, "「ああ、感謝する、気高き勇者よ。後はミナス・アノールへ戻り接続を完成させて欲しい。」");
		q_ptr->status = QUEST_STATUS_COMPLETED;
		return TRUE;
	}
	// The rebels wait on the surface, not on a level below it.
	if (q_ptr->data[0] || dun_level || p_ptr->inside_quest || !in_the_north()) return FALSE;
	// Marks the ambush as sprung, so that later steps in the north do not set it off again.
	q_ptr->data[0] = 1;
	p_ptr->wild_mode = FALSE;
	// Together with leaving, this takes the player off the surface and into the quest level that
	// the generation handler builds.
	p_ptr->inside_quest = QUEST_BETWEEN;
	p_ptr->leaving = TRUE;
	static cptr const lines[] = { "どうやら竜騎士の軍勢に奇襲されたようだ！", "ト-ロンが一歩踏み出して言った「間隙の秘密は",
		"竜騎士だけのものだ！他の者に使わせはしない！」" };
	yellow_lines(lines, 3);
	return FALSE;
}

static bool quest_between_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_BETWEEN)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_BETWEEN, "between.map", TRUE, &ey, &ex);
	dungeon_flags1 |= LF1_NO_GENO;
	energy_use = 0;
	return TRUE;
}

static bool quest_between_death_hook(cptr)
{
	if (!quest_level_is(QUEST_BETWEEN)) return FALSE;
	// The dying rebel is still on the level: the way is free when at most
	// one other is left.
	if (quest_count_sides(MSTATUS_NEUTRAL) - 1 > 1) return FALSE;
	cmsg_print(TERM_YELLOW, "やっと脱出することができる。");
	// The staircase replaces the feature under the player. With 3 counted, 2 others remain and
	// nothing happens; with 2 counted, 1 remains and it appears. The quest stays open, as it is
	// completed at Turgon's door.
	cave_set_feat(py, px, FEAT_LESS);
	return FALSE;
}

static bool quest_between_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_BETWEEN) return FALSE;
	static cptr const lines[] = { "おお、ようやく戻られたか。旅が辛いものでなかったならよいのだが。",
		"今後は旅を急ぐときには間隙の門を自由に使うがよい。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	plots[PLOT_MINAS] = 0;
	del_hook(HOOK_QUEST_FINISH, quest_between_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_between_dump_hook(cptr)
{
	if (hook_file && quest[QUEST_BETWEEN].status >= QUEST_STATUS_COMPLETED) {
		std::fprintf(hook_file, "\n ミナス・アノールとゴンドリンを結ぶ恒久的な間隙の門を開き、最後の同盟を");
		std::fprintf(hook_file, "\n   実現させた。");
	}
	return FALSE;
}

// The last two handlers stand outside the test: the level check is needed before the quest is
// taken, and the dump line after it is over.
bool quest_between_init_hook(int q_idx)
{
	if (quest_active(q_idx)) {
		add_hook(HOOK_MOVE, quest_between_move_hook, "between_move");
		add_hook(HOOK_GEN_QUEST, quest_between_gen_hook, "between_gen");
		add_hook(HOOK_QUEST_FINISH, quest_between_finish_hook, "between_finish");
		add_hook(HOOK_MONSTER_DEATH, quest_between_death_hook, "between_death");
	}
	add_hook(HOOK_CHAR_DUMP, quest_between_dump_hook, "between_dump");
	add_hook(HOOK_INIT_QUEST, quest_between_forbid_hook, "between_forbid");
	return FALSE;
}
