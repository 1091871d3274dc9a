// The chain of Bree: the thieves' hideout, then the trolls' glade or the
// barrow of the wights (even chance), then the black rider in the town.
#include <cstdio>

#include "core/clock.h"
#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "player/player.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Index into a_info and a_allow_special. arm_tom checks it against max_a_idx before using it.
#define ART_TOM_SWORD 73
// Each SV_ number has a meaning only beside the tval it is passed with: 16 and 17 go with
// TV_SWORD, 1 with TV_SOFT_ARMOR and 40 with TV_FOOD. A pair without a matching object kind makes
// quest_object_new fail.
#define SV_SWORD_TOM 16
#define SV_SWORD_REWARD 17
#define SV_ARMOUR_WIGHT 1
#define SV_FOOD_RANGER 40

// The thieves' hideout: where the loot is heaped, the player's cell door,
// the other cells and the hidden way out.
#define LOOT_Y 4
#define LOOT_X 24
// The hideout positions are fixed level grids, rows first, so a change to the layout of
// thieves.map must be matched here.
#define CELL_DOOR_Y 17
#define CELL_DOOR_X 22
#define HIDEOUT_EXIT_Y 23
#define HIDEOUT_EXIT_X 4
static const int other_cells[8][2] = { { 14, 8 }, { 14, 12 }, { 14, 16 }, { 14, 20 }, { 20, 8 }, { 20, 12 },
	{ 20, 16 }, { 20, 20 } };

// The way out of the trolls' glade.
#define GLADE_EXIT_Y 3
#define GLADE_EXIT_X 3

// ---- The thieves ----

// Everything the player carries goes to the heap, but known cursed
// equipment, which will not come off.
static void take_belongings(void)
{
	// Slots whose stack was the same after a drop as before it. Later scans pass over them,
	// otherwise the first one would be picked again and again.
	bool stuck[INVEN_TOTAL] = {};
	// Each drop empties a slot or marks it stuck, so the scan ends.
	for (int guard = 0; guard < 2 * INVEN_TOTAL; guard++) {
		int item = -1;
		for (int i = 0; i < INVEN_TOTAL && item < 0; i++) {
			const object_type *o_ptr = &inventory[i];
			if (!o_ptr->k_idx || stuck[i]) continue;
			// Only worn slots are spared for a curse; a cursed object in the pack is still taken.
			if (i >= INVEN_WIELD && (o_ptr->ident & IDENT_CURSED)) continue;
			item = i;
		}
		if (item < 0) return;
		// Kind and count are noted before the drop because the slot may be empty or hold something
		// else afterwards. A slot of 5 that is emptied no longer matches and stays open to the
		// next scan, while an unchanged 5 is marked stuck.
		s16b k_idx = inventory[item].k_idx;
		byte number = inventory[item].number;
		inven_drop(item, number, LOOT_Y, LOOT_X, TRUE);
		if (inventory[item].k_idx == k_idx && inventory[item].number == number) stuck[item] = TRUE;
	}
}

// The map is built before the belongings are taken, since they are dropped onto a grid of the new
// level. The hook then removes itself, so the robbery happens once.
static bool quest_thieves_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_THIEVES)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_THIEVES, "thieves.map", FALSE, &ey, &ex);
	cmsg_print(TERM_YELLOW, "頭をひどく殴られた。");
	take_belongings();
	del_hook(HOOK_GEN_QUEST, quest_thieves_gen_hook);
	// Set after each removal made from inside a running hook, because the list of hooks being
	// walked has just changed.
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_thieves_feeling_hook(cptr)
{
	if (!quest_level_is(QUEST_THIEVES)) return FALSE;
	msg_print("牢獄の中で目が覚めた。");
	msg_print("持ち物が全て盗まれている！");
	del_hook(HOOK_FEELING, quest_thieves_feeling_hook);
	process_hooks_restart = 1;
	return TRUE;
}

// Makes two independent checks at the end of a turn: the opened cell door sets off the alarm, and
// an emptied level ends the quest. Killing everyone completes the quest even if the door was never
// opened.
static bool quest_thieves_hook(cptr)
{
	if (!quest_level_is(QUEST_THIEVES)) return FALSE;
	if (cave[CELL_DOOR_Y][CELL_DOOR_X].feat == FEAT_OPEN) {
		cmsg_print(TERM_L_RED, "警報が鳴り響いた！");
		aggravate_monsters(0);
		for (const auto &c : other_cells) cave_set_feat(c[0], c[1], FEAT_OPEN);
		msg_print("ドアが爆発した。");
		// With the door turned to floor the test for FEAT_OPEN fails from the next turn on, so the
		// alarm sounds once.
		cave_set_feat(CELL_DOOR_Y, CELL_DOOR_X, FEAT_FLOOR);
	}
	// Counts the monsters whose side is at most MSTATUS_NEUTRAL_P; those on a higher side do not
	// hold up the end of the quest.
	if (quest_count_sides(MSTATUS_NEUTRAL_P) == 0) {
		msg_print("階段を隠していた魔法が消えた。");
		cave_set_feat(HIDEOUT_EXIT_Y, HIDEOUT_EXIT_X, FEAT_LESS);
		quest[QUEST_THIEVES].status = QUEST_STATUS_COMPLETED;
		del_hook(HOOK_END_TURN, quest_thieves_hook);
		process_hooks_restart = 1;
		cmsg_print(TERM_YELLOW, "盗賊たちを阻止し、ブリー郷を救った！");
	}
	return FALSE;
}

// Rewards the player and moves the chain on. The argument is compared first because the finish
// hooks of the other quests hang on the same event.
static bool quest_thieves_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_THIEVES) return FALSE;
	c_put_str(TERM_YELLOW, "盗賊どもを退治して下さって有難うございます！ささやかなお礼を受け取ってください。", 8, 0);
	object_type forge;
	// If the kind is missing the sword is skipped, but the chain still goes on to the next quest.
	if (quest_object_new(&forge, TV_SWORD, SV_SWORD_REWARD)) {
		apply_magic(&forge, 5, TRUE, TRUE, FALSE);
		quest_object_know(&forge, 0);
		quest_give(&forge);
	}
	// The draw runs from 0 to 99, so 50 to 99 leads to the barrow and 0 to 49 to the glade: 73
	// gives the wights, 12 the trolls.
	if (Rand_div(100) > 49) {
		// The plot slot is written before the init hook is called, and that hook hangs its main
		// handlers only when quest_active accepts the quest.
		plots[PLOT_BREE] = QUEST_WIGHT;
		quest_wight_init_hook(QUEST_WIGHT);
	} else {
		plots[PLOT_BREE] = QUEST_TROLL;
		quest_troll_init_hook(QUEST_TROLL);
	}
	del_hook(HOOK_QUEST_FINISH, quest_thieves_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_thieves_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_END_TURN, quest_thieves_hook, "thieves_end_turn");
	add_hook(HOOK_QUEST_FINISH, quest_thieves_finish_hook, "thieves_finish");
	add_hook(HOOK_GEN_QUEST, quest_thieves_gen_hook, "thieves_geb");
	add_hook(HOOK_FEELING, quest_thieves_feeling_hook, "thieves_feel");
	return FALSE;
}

// ---- The trolls' glade and the barrow: a boss on each marker ----

// The boss on every marker of the map (rows and columns from 3 to the end
// the interpreter reached), each handed what the make routine gives him.
static void place_bosses(cptr name, int ey, int ex, void (*arm)(int m_idx))
{
	// The ends are exclusive, and the level's own size caps them too, so a map reaching past the
	// level cannot lead the scan outside the cave array.
	for (int y = 3; y < ey && y < cur_hgt; y++) {
		for (int x = 3; x < ex && x < cur_wid; x++) {
			if (cave[y][x].feat != FEAT_MARKER) continue;
			s16b m_idx = quest_place_named(y, x, name, MSTATUS_ENEMY);
			// Index 0 means that no monster was placed, so there is nobody to arm.
			if (m_idx) arm(m_idx);
		}
	}
}

static void arm_tom(int m_idx)
{
	if (ART_TOM_SWORD >= max_a_idx) return;
	object_type forge;
	if (!quest_object_new(&forge, TV_SWORD, SV_SWORD_TOM)) return;
	forge.name1 = ART_TOM_SWORD;
	// The permission is raised for the one apply_magic call and lowered right after it. The table
	// may be absent, hence the test on both sides.
	if (a_allow_special) a_allow_special[ART_TOM_SWORD] = TRUE;
	apply_magic(&forge, -1, TRUE, TRUE, TRUE);
	if (a_allow_special) a_allow_special[ART_TOM_SWORD] = FALSE;
	// A sword that went nowhere may be found again.
	if (!quest_monster_carry(m_idx, &forge)) a_info[ART_TOM_SWORD].cur_num = 0;
}

// Builds a one-off armour from a name and flags instead of an a_info entry, so a failed carry
// leaves no artifact count to reset, unlike Tom's sword.
static void arm_wight_king(int m_idx)
{
	object_type forge;
	if (!quest_object_new(&forge, TV_SOFT_ARMOR, SV_ARMOUR_WIGHT)) return;
	forge.art_name = (u16b)quark_add("ワイトの");
	forge.pval = 2;
	forge.art_flags1 |= TR1_INT | TR1_SEARCH;
	// An even draw: 0 adds TR1_SPELL, 1 adds TR1_MANA, never both.
	if (Rand_div(2) == 0) forge.art_flags1 |= TR1_SPELL;
	else forge.art_flags1 |= TR1_MANA;
	forge.art_flags2 |= TR2_SENS_FIRE | TR2_RES_BLIND | TR2_RES_CONF;
	forge.art_flags3 |= TR3_SEE_INVIS | TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD |
	    TR3_CURSED | TR3_HEAVY_CURSE;
	(void)quest_monster_carry(m_idx, &forge);
}

static bool quest_troll_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_TROLL)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_TROLL, "trolls.map", TRUE, &ey, &ex);
	place_bosses("Tom the Stone Troll", ey, ex, arm_tom);
	// Rearms the ambush for the fresh level. This hook stays in place, so a level built again
	// starts with the ambush unsprung.
	quest[QUEST_TROLL].data[0] = 0;
	return TRUE;
}

// Tom's death opens the exit and completes the quest; the first death of another monster springs
// the ambush. If Tom dies first the hook is gone and the ambush never comes.
static bool quest_troll_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_level_is(QUEST_TROLL)) return FALSE;
	if (quest_monster_is(m_idx, "Tom the Stone Troll")) {
		cave_set_feat(GLADE_EXIT_Y, GLADE_EXIT_X, FEAT_LESS);
		cmsg_print(TERM_YELLOW, "トムがいなくなればトロルどももたいしたことはできなくなるだろう。");
		quest[QUEST_TROLL].status = QUEST_STATUS_COMPLETED;
		del_hook(HOOK_MONSTER_DEATH, quest_troll_death_hook);
		process_hooks_restart = 1;
		return FALSE;
	}

	int hgt, wid;
	// Works out the map's extent again without placing anything, from the same start (2, 2), so
	// that the scan below covers the area that was drawn.
	quest_map_size("trolls.map", 2, 2, &hgt, &wid);
	// data[0] is 1 once the ambush has been sprung, and later deaths stop here.
	if (quest[QUEST_TROLL].data[0]) return FALSE;
	quest[QUEST_TROLL].data[0] = 1;
	msg_print("おっと、奇襲されたようだ…。");
	for (int y = 3; y < hgt && y < cur_hgt; y++) {
		for (int x = 3; x < wid && x < cur_wid; x++) {
			cave_grid *c_ptr = &cave[y][x];
			if (!(c_ptr->info & CAVE_QUEST_MARK)) continue;
			cave_set_feat(y, x, FEAT_FELLED_TREE);
			// The mark is used up with the tree, and each marked grid makes its own draw for the
			// kind of troll.
			c_ptr->info &= ~CAVE_QUEST_MARK;
			cptr troll = (Rand_div(2) == 0) ? "Forest troll" : "Stone troll";
			(void)place_monster_one(y, x, test_monster_name(troll), 0, FALSE, MSTATUS_ENEMY);
		}
	}
	return FALSE;
}

// The glade and the barrow join again here: both finish hooks call this to start the last quest of
// the chain.
static void bree_next_rider(void)
{
	plots[PLOT_BREE] = QUEST_NAZGUL;
	quest_nazgul_init_hook(QUEST_NAZGUL);
}

static bool quest_troll_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_TROLL) return FALSE;
	static cptr const lines[] = { "あなたの気高き行いは聞いています。", "見つけたものはお取りください。お役に立ちますように。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	bree_next_rider();
	del_hook(HOOK_QUEST_FINISH, quest_troll_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_troll_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_DEATH, quest_troll_death_hook, "troll_death");
	add_hook(HOOK_GEN_QUEST, quest_troll_gen_hook, "troll_gen");
	add_hook(HOOK_QUEST_FINISH, quest_troll_finish_hook, "troll_finish");
	return FALSE;
}

static bool quest_wight_gen_hook(cptr)
{
	if (!quest_level_is(QUEST_WIGHT)) return FALSE;
	int ey, ex;
	(void)quest_level_from_map(QUEST_WIGHT, "wights.map", TRUE, &ey, &ex);
	place_bosses("The Wight-King of the Barrow-downs", ey, ex, arm_wight_king);
	return TRUE;
}

static bool quest_wight_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_level_is(QUEST_WIGHT)) return FALSE;
	if (!quest_monster_is(m_idx, "The Wight-King of the Barrow-downs")) return FALSE;
	cmsg_print(TERM_YELLOW, "王がいなくなればワイトどももたいしたことはできなくなるだろう。");
	// The stairs appear under the player, unlike the glade's exit, which has a fixed grid.
	cave_set_feat(py, px, FEAT_LESS);
	quest[QUEST_WIGHT].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_MONSTER_DEATH, quest_wight_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_wight_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_WIGHT) return FALSE;
	static cptr const lines[] = { "あなたの気高き行いは聞いています。", "見つけたものはとっておきましょう。お役に立ちますように。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 2);
	bree_next_rider();
	del_hook(HOOK_QUEST_FINISH, quest_wight_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

bool quest_wight_init_hook(int q_idx)
{
	if (!quest_active(q_idx)) return FALSE;
	add_hook(HOOK_MONSTER_DEATH, quest_wight_death_hook, "wight_death");
	add_hook(HOOK_GEN_QUEST, quest_wight_gen_hook, "wight_gen");
	add_hook(HOOK_QUEST_FINISH, quest_wight_finish_hook, "wight_finish");
	return FALSE;
}

// ---- The black rider ----

static bool quest_nazgul_forbid_hook(cptr fmt)
{
	// Level 29 is turned away and level 30 passes; other quests are not affected.
	if (get_next_arg(fmt) != QUEST_NAZGUL || p_ptr->lev >= 30) return FALSE;
	c_put_str(TERM_WHITE, "あなたの技量では次のクエストは難しいでしょう。また来てください。", 8, 0);
	return TRUE;
}

static bool quest_nazgul_gen_hook(cptr fmt)
{
	s32b small = get_next_arg(fmt);
	if (quest[QUEST_NAZGUL].status != QUEST_STATUS_TAKEN || small || p_ptr->town_num != 1) return FALSE;
	// The row is 3 plus a draw below cur_hgt - 4: with a height of 66 that is 3 to 64. Columns
	// work the same way. The grid must also be out of the player's sight.
	int y, x;
	(void)quest_find_grid(&y, &x, 3, cur_hgt - 4, 3, cur_wid - 4, TRUE);
	(void)quest_place_named(y, x, "Uvatha the Horseman", MSTATUS_ENEMY);
	return FALSE;
}

static bool quest_nazgul_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	// Checks the quest's status rather than its level, because the rider is met in the town.
	if (quest[QUEST_NAZGUL].status != QUEST_STATUS_TAKEN) return FALSE;
	if (!quest_monster_is(m_idx, "Uvatha the Horseman")) return FALSE;
	quest[QUEST_NAZGUL].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_MONSTER_DEATH, quest_nazgul_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_nazgul_finish_hook(cptr fmt)
{
	if (get_next_arg(fmt) != QUEST_NAZGUL) return FALSE;
	static cptr const lines[] = { "これでもう二度と戻ってこないでしょう！ありが", "とうございます。この前、ある野伏がこれをくれ",
		"ました。きっとあなたの冒険に役立つでしょう。" };
	quest_bldg_lines(TERM_YELLOW, 8, lines, 3);
	quest_give_kind(TV_FOOD, SV_FOOD_RANGER, 6, IDENT_STORE);
	// No quest follows, so the slot is cleared and the chain ends.
	plots[PLOT_BREE] = 0;
	del_hook(HOOK_QUEST_FINISH, quest_nazgul_finish_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_nazgul_dump_hook(cptr)
{
	// Compares with "at least completed", so the line stays in the dump when the status moves on
	// to a later value.
	if (hook_file && quest[QUEST_NAZGUL].status >= QUEST_STATUS_COMPLETED)
		std::fprintf(hook_file, "\n あなたは恐ろしいナズグルからブリー郷を救った。");
	return FALSE;
}

bool quest_nazgul_init_hook(int q_idx)
{
	if (quest_active(q_idx)) {
		add_hook(HOOK_MONSTER_DEATH, quest_nazgul_death_hook, "nazgul_death");
		add_hook(HOOK_WILD_GEN, quest_nazgul_gen_hook, "nazgul_gen");
		add_hook(HOOK_QUEST_FINISH, quest_nazgul_finish_hook, "nazgul_finish");
	}
	// These two are hung whether or not the quest is active: the dump must still tell of the deed
	// after the chain has dropped the quest.
	add_hook(HOOK_CHAR_DUMP, quest_nazgul_dump_hook, "nazgul_dump");
	add_hook(HOOK_INIT_QUEST, quest_nazgul_forbid_hook, "nazgul_forbid");
	return FALSE;
}
