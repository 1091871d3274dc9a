// Tunnelling: one attempt a turn, the digging skill against a range that
// depends on the feature; success turns the grid into floor (or a felled
// tree, or the dungeon's own floor for rubble) and may uncover treasure.
// Rubble needs no digger and falls within ten attempts, so that no part of a
// level is cut off from its stairs for a character without one.
#include "game/cmd2.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/traps.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"

namespace {

bool sand_vein(int feat)
{
	return feat == FEAT_SANDWALL || feat == FEAT_SANDWALL_H || feat == FEAT_SANDWALL_K;
}

bool treasure_vein(int feat)
{
	return (feat >= FEAT_MAGMA_H && feat <= FEAT_QUARTZ_K) || feat == FEAT_SANDWALL_H || feat == FEAT_SANDWALL_K;
}

cptr tunnel_text(int feat)
{
	return f_text + f_info[feat].tunnel;
}

bool open_floor(int y, int x)
{
	return cave_floor_grid(&cave[y][x]);
}

// The digging needed to win this attempt, by the feature's kind.
int digging_needed(int feat)
{
	switch (feat) {
	case FEAT_DAMAGED_TREE:
	case FEAT_TREES: return 10 + Rand_div(400);
	case FEAT_WALL_EXTRA:
	case FEAT_WALL_INNER:
	case FEAT_WALL_OUTER:
	case FEAT_WALL_SOLID: return 40 + Rand_div(1600);
	case FEAT_MAGMA:
	case FEAT_MAGMA_H:
	case FEAT_MAGMA_K:
	case FEAT_SANDWALL: return 10 + Rand_div(400);
	case FEAT_QUARTZ:
	case FEAT_QUARTZ_H:
	case FEAT_QUARTZ_K: return 20 + Rand_div(800);
	case FEAT_SANDWALL_H:
	case FEAT_SANDWALL_K: return 5 + Rand_div(250);
	case FEAT_RUBBLE: return Rand_div(200);
	default: return 30 + Rand_div(1200);
	}
}

// Rubble gives way to bare hands as well as to a digger, and each failed
// attempt on the same heap loosens it: the roll shrinks by a tenth each time,
// so that the tenth attempt clears it whatever the digging skill. The heap is
// known by its grid and the turn its level was made.
const int RUBBLE_TRIES = 10;
struct rubble_work {
	int y, x;
	s32b level_turn;
	int failed;
};
rubble_work rubble_dug = { -1, -1, 0, 0 };

int rubble_needed(int y, int x)
{
	rubble_work &w = rubble_dug;
	if (w.y != y || w.x != x || w.level_turn != old_turn) w = { y, x, old_turn, 0 };
	int left = MAX(0, RUBBLE_TRIES - 1 - w.failed);
	return digging_needed(FEAT_RUBBLE) * left / (RUBBLE_TRIES - 1);
}

bool is_tree(int feat)
{
	return feat == FEAT_DAMAGED_TREE || feat == FEAT_TREES;
}

bool is_vein_or_granite(int feat)
{
	return (feat >= FEAT_MAGMA && feat <= FEAT_WALL_SOLID) || sand_vein(feat);
}

// The attempt that won: what the grid becomes and what it says.
void tunnel_through(int y, int x, int feat)
{
	cave_grid *c_ptr = &cave[y][x];
	if (is_tree(feat)) {
		(void)twall(y, x, FEAT_FELLED_TREE);
		msg_print("木を切り払った。");
	} else if (is_vein_or_granite(feat)) {
		(void)twall(y, x, FEAT_FLOOR);
		if (treasure_vein(feat)) {
			(void)place_gold(y, x);
			msg_print("何かを発見した！");
		} else {
			msg_print("穴を掘り終えた。");
		}
	} else if (feat == FEAT_RUBBLE) {
		int floor = (d_info && dungeon_type < max_d_idx && d_info[dungeon_type].floor1) ? d_info[dungeon_type].floor1
		                                                                                : FEAT_FLOOR;
		(void)twall(y, x, (byte)floor);
		msg_print("岩石をくずした。");
		if (Rand_div(100) < 10) {
			(void)place_object(y, x, FALSE, FALSE);
			if (player_can_see_bold(y, x)) msg_print("何かを発見した！");
		}
	} else if (feat > FEAT_DOOR_TAIL) {
		(void)twall(y, x, FEAT_FLOOR);
		msg_print("穴を掘り終えた。");
		c_ptr->mimic = 0;
		lite_spot(y, x);
		player_activate_door_trap(y, x);
	} else {
		(void)twall(y, x, FEAT_FLOOR);
		msg_print("穴を掘り終えた。");
	}
}

} // namespace

bool twall(int y, int x, byte feat)
{
	cave_grid *c_ptr = &cave[y][x];
	if (open_floor(y, x)) return FALSE;
	c_ptr->info &= ~CAVE_MEMORISED;
	cave_set_feat(y, x, feat);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
	return TRUE;
}

bool do_cmd_tunnel_test(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (!(c_ptr->info & CAVE_MEMORISED)) {
		msg_print("そこには何も見当たらない。");
		return FALSE;
	}
	if (open_floor(y, x)) {
		msg_print("そこには掘るものが見当たらない。");
		return FALSE;
	}
	if (!(f_info[c_ptr->feat].flags1 & FF1_TUNNELABLE)) {
		msg_print(tunnel_text(c_ptr->feat));
		return FALSE;
	}
	return TRUE;
}

bool do_cmd_tunnel_aux(int y, int x, int)
{
	cave_grid *c_ptr = &cave[y][x];
	int feat = c_ptr->feat;
	if (!sand_vein(feat) && feat != FEAT_RUBBLE && inventory[INVEN_TOOL].tval != TV_DIGGING) {
		msg_print("穴を掘る道具を装備していない。");
		return FALSE;
	}
	if (!do_cmd_tunnel_test(y, x)) return FALSE;
	energy_use = 100;
	sound(SOUND_DIG);

	if (f_info[feat].flags1 & FF1_PERMANENT) {
		msg_print(tunnel_text(feat));
		return FALSE;
	}
	bool more = FALSE;
	int needed = feat == FEAT_RUBBLE ? rubble_needed(y, x) : digging_needed(feat);
	if (p_ptr->skill_dig > needed) {
		if (feat == FEAT_RUBBLE) rubble_dug = { -1, -1, 0, 0 };
		tunnel_through(y, x, feat);
	} else {
		if (feat == FEAT_RUBBLE) rubble_dug.failed++;
		bool hidden = feat > FEAT_DOOR_TAIL && !is_tree(feat) && !is_vein_or_granite(feat) && feat != FEAT_RUBBLE;
		msg_print(tunnel_text(hidden && c_ptr->mimic ? c_ptr->mimic : feat));
		more = TRUE;
		if ((is_tree(feat) || hidden) && Rand_div(100) < 25) search();
	}
	if (!open_floor(y, x)) p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
	return more;
}

void do_cmd_tunnel(void)
{
	if (p_ptr->wild_mode) return;
	take_repeat_count();
	bool more = FALSE;
	int dir;
	if (get_rep_dir(&dir)) {
		int y = py + ddy[dir], x = px + ddx[dir];
		int feat = cave[y][x].feat;
		if ((feat >= FEAT_DOOR_HEAD && feat <= FEAT_DOOR_TAIL) || feat == FEAT_SHOP) {
			msg_print("ドアは掘れない。");
		} else if (open_floor(y, x)) {
			msg_print("空気は掘れない。");
		} else if (cave[y][x].m_idx) {
			energy_use = 100;
			msg_print("モンスターが立ちふさがっている！");
			py_attack(y, x, -1);
		} else {
			more = do_cmd_tunnel_aux(y, x, dir);
		}
	}
	if (!more) disturb(0, 0);
}
