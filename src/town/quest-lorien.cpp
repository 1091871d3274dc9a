// The chain of Lothlórien: the spiders of Mirkwood, then the poisoned water
// on one of four wilderness cells, chosen once per character.
#include <cstdio>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "player/player.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Runs two linked quests through hook handlers. The first is won by thinning out the monsters of a
// fixed map, and its finish handler puts the second into the chain's slot and calls that quest's
// init function. The second takes place on an ordinary wilderness map: a generation handler taints
// the water and grows molds around one spot, and dropping the right potion there cleans it. The
// chosen cell is kept in the quest's data, so the generation and drop handlers agree on the place.
#define SV_POTION_ALL_STATS 55
#define SV_POTION2_PURIFY 18
#define SV_DRAG_ARMOR_REWARD 2
#define EGO_DRAG_ARMOR_REWARD 10

// The cells the poison may be in (wilderness row, column).
#define POISON_CELLS 4
static const int wild_locs[POISON_CELLS][2] = { { 32, 49 }, { 32, 48 }, { 33, 48 }, { 34, 48 } };

// The radius the poison spreads over, and the one the molds grow in.
#define POISON_RADIUS 25
#define MOLD_RADIUS 10
#define MOLD_LEVEL 30

// ---- The spiders ----

static bool quest_spider_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_SPIDER)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_SPIDER, "spiders.map", TRUE, &ey, &ex);
	return TRUE;
}

// With 3 counted, 2 others are left and the quest goes on; with 2 counted, 1 is left and it is
// completed.
static bool quest_spider_death_hook(cptr)
{
	if (!quest_level_is(QUEST_SPIDER)) return FALSE;
	// The dying spider is still on the level: the wood is safe when at
	// most one other is left.
	if (quest_count_sides(MSTATUS_NEUTRAL_P) - 1 > 1) return FALSE;
	cmsg_print(TERM_YELLOW, "あなたのおかげで森が前より安全になった。");
	quest[QUEST_SPIDER].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_MONSTER_DEATH, quest_spider_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_spider_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_SPIDER) return FALSE;
	static cptr const lines[] = { "脅威をうち払ったあなたの偉業を私たちは称賛します。", "これをお礼として受け取ってください。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	quest_give_kind(TV_POTION, SV_POTION_ALL_STATS, 1, IDENT_STORE);
	// The slot is set before the init call, which picks the poisoned cell and registers what the
	// next quest needs.
	plots[PLOT_LORIEN] = QUEST_POISON;
	quest_poison_init_hook(QUEST_POISON);
	del_hook(HOOK_QUEST_FINISH, quest_spider_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_spider_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_DEATH, quest_spider_death_hook, "spider_death");
	add_hook(HOOK_GEN_QUEST, quest_spider_gen_hook, "spider_gen");
	add_hook(HOOK_QUEST_FINISH, quest_spider_finish_hook, "spider_finish");
	return FALSE;
}

// ---- The poisoned water ----

bool create_molds_hook(int r_idx)
{
	// Used as the filter for monster picks, so it must refuse race numbers outside the table
	// before r_info is read.
	if (r_idx <= 0 || r_idx >= max_r_idx) return FALSE;
	const monster_race *r_ptr = &r_info[r_idx];
	// Races that multiply are left out, so the patch does not grow beyond what the generation
	// handler placed.
	if (r_ptr->flags4 & RF4_MULTIPLY) return FALSE;
	return r_ptr->d_char == 'm' || r_ptr->d_char == ',' || r_ptr->d_char == 'e';
}

// Whether the player stands on the full-size map of the poisoned cell.
static bool on_poisoned_cell(void)
{
	int cell = quest[QUEST_POISON].data[0];
	// The range test guards the table lookup below. The overview map and levels below ground do
	// not count, even at the same coordinates.
	if (cell < 0 || cell >= POISON_CELLS || p_ptr->wild_mode || dun_level) return FALSE;
	return p_ptr->wilderness_y == wild_locs[cell][0] && p_ptr->wilderness_x == wild_locs[cell][1];
}

// Hands out 99 potions as the quest is taken. It returns FALSE, since TRUE from a handler of this
// hook would refuse the quest.
static bool quest_poison_quest_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_POISON) return FALSE;
	quest_give_kind(TV_POTION2, SV_POTION2_PURIFY, 99, IDENT_STORE);
	del_hook(HOOK_INIT_QUEST, quest_poison_quest_hook);
	process_hooks_restart = 1;
	return FALSE;
}

// A mold that is weaker than the player grows stronger, as far as the
// player's own level.
static void season_mold(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	// Four molds in five go on from here. The level test also keeps the range of the draw below at
	// 1 or more.
	if (Rand_div(100) >= 80 || m_ptr->level >= p_ptr->lev) return;
	s32b factor[3];
	for (s32b &f : factor) {
		// Gives a value from one above the mold's level up to the player's. For a mold of level 10
		// and a player of level 30 that is 11 to 30, so the experience falls between 6 * 11 * 11 *
		// 11 = 7986 and 6 * 30 * 30 * 30 = 162000.
		f = m_ptr->level + 1 + (s32b)Rand_div(p_ptr->lev - m_ptr->level);
		if (f > 150) f = 150;
	}
	m_ptr->exp = 6 * factor[0] * factor[1] * factor[2];
	monster_check_experience(m_idx, TRUE);
}

static bool quest_poison_gen_hook(cptr)
{
	if (quest[QUEST_POISON].status != QUEST_STATUS_TAKEN || !on_poisoned_cell()) return FALSE;

	int cy, cx;
	(void)quest_find_grid(&cy, &cx, 23, cur_hgt - 24, 33, cur_wid - 34, FALSE);

	bool (*old_hook)(int) = get_mon_num_hook;
	// The filter is global. It is swapped in for this patch only, and the monster table is
	// prepared again so that the picks follow it.
	get_mon_num_hook = create_molds_hook;
	get_mon_num_prep();

	for (int x = cx - POISON_RADIUS; x <= cx + POISON_RADIUS; x++) {
		for (int y = cy - POISON_RADIUS; y <= cy + POISON_RADIUS; y++) {
			// The square around the centre may reach past the edge of the map, so each grid is
			// checked before it is read.
			if (!in_bounds_inner(y, x)) continue;
			int d = distance(cy, cx, y, x);
			// Cuts the square down to a circle.
			if (d > POISON_RADIUS) continue;
			int feat = cave[y][x].feat;
			if ((feat == FEAT_DEEP_WATER || feat == FEAT_SHAL_WATER) && Rand_div(100) < 80)
				cave_set_feat(y, x, FEAT_TAINTED_WATER);
			// Beyond radius 10 only the water is touched. Inside it, 60 grids in 100 are tried for
			// a mold.
			if (d > MOLD_RADIUS || Rand_div(100) >= 60) continue;
			int r_idx = get_mon_num(MOLD_LEVEL);
			if (!r_idx) continue;
			s16b m_idx = place_monster_one(y, x, r_idx, 0, FALSE, MSTATUS_ENEMY);
			// An index of 0 means that nothing was placed, so there is no mold to strengthen.
			if (m_idx) season_mold(m_idx);
		}
	}

	// Put back and prepared again, or later picks would go on yielding only molds.
	get_mon_num_hook = old_hook;
	get_mon_num_prep();
	return FALSE;
}

static bool quest_poison_drop_hook(cptr fmt)
{
	s32b item = get_next_arg(fmt);
	if (quest[QUEST_POISON].status != QUEST_STATUS_TAKEN || !on_poisoned_cell()) return FALSE;
	// A negative item is not in the pack and is ignored, so the potion has to be dropped from
	// there.
	const object_type *o_ptr = item >= 0 ? quest_object(item) : nullptr;
	if (!o_ptr || o_ptr->tval != TV_POTION2 || o_ptr->sval != SV_POTION2_PURIFY) return FALSE;
	// Ten counted monsters still prevent the cleaning and nine do not. TRUE refuses the drop, so
	// the potion is kept for another try.
	if (quest_count_sides(MSTATUS_NEUTRAL) > 9) {
		msg_print("モンスターがたくさんいて、水を浄化することはできないようだ");
		return TRUE;
	}
	// Cleans the whole map inside its border. The former depth was not recorded, so tainted deep
	// water comes back shallow.
	for (int y = 1; y < cur_hgt - 1; y++)
		for (int x = 1; x < cur_wid - 1; x++)
			if (cave[y][x].feat == FEAT_TAINTED_WATER) cave_set_feat(y, x, FEAT_SHAL_WATER);
	cmsg_print(TERM_YELLOW, "よくやった。元のきれいな水に戻ったようだ。");
	quest[QUEST_POISON].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_DROP, quest_poison_drop_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_poison_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_POISON) return FALSE;
	static cptr const lines[] = { "水がきれいな状態に戻りました！非常に感謝しています。",
		"美しきマルローン樹はもう安全です。感謝の印にこれを受け取ってください。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	object_type forge;
	if (quest_object_new(&forge, TV_DRAG_ARMOR, SV_DRAG_ARMOR_REWARD)) {
		// Set before apply_magic, so that the call works on armour that already has its ego type.
		forge.name2 = EGO_DRAG_ARMOR_REWARD;
		apply_magic(&forge, 1, FALSE, FALSE, FALSE);
		quest_object_know(&forge, IDENT_STORE);
		quest_give(&forge);
	}
	plots[PLOT_LORIEN] = 0;
	del_hook(HOOK_QUEST_FINISH, quest_poison_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_poison_dump_hook(cptr)
{
	if (hook_file && quest[QUEST_POISON].status >= QUEST_STATUS_COMPLETED)
		std::fprintf(hook_file, "\n ロスローリエンの美しきマルローン樹を救った。");
	return FALSE;
}

bool quest_poison_init_hook(int q_idx)
{
	s32b *data = quest[q_idx].data;
	// data[1] tells that the cell has been drawn. This function can run more than once for a
	// character, and a second draw would move the poison.
	if (!data[1]) {
		data[1] = 1;
		data[0] = (s32b)Rand_div(POISON_CELLS);
		if (wizard)
			message_add(MESSAGE_GAME, format("Wilderness poison %d, %d", wild_locs[data[0]][0], wild_locs[data[0]][1]),
			    TERM_WHITE);
	}
	// The potion handler below stands outside this test, because it has to be in place when the
	// quest is taken.
	if (quest_active(q_idx)) {
		add_hook(HOOK_DROP, quest_poison_drop_hook, "poison_drop");
		add_hook(HOOK_WILD_GEN, quest_poison_gen_hook, "poison_gen");
		add_hook(HOOK_QUEST_FINISH, quest_poison_finish_hook, "poison_finish");
	}
	if (quest[q_idx].status <= QUEST_STATUS_TAKEN) add_hook(HOOK_INIT_QUEST, quest_poison_quest_hook, "poison_iquest");
	add_hook(HOOK_CHAR_DUMP, quest_poison_dump_hook, "poison_dump");
	return FALSE;
}
