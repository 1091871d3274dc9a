// Finding what is hidden around the player, the search command and search
// mode, picking up after a step, and the trap underfoot.
#include "game/cmd1.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "data/init2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/traps.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"

namespace {

// Reveals hidden traps, secret doors and trapped chests on the player's grid and those around it,
// and sets off the trap underfoot. A pass of search rolls once per grid and hands each success to
// search_grid, which uncovers everything there. The search command spends a turn on one pass;
// search mode sets a flag that arriving on a grid reads to add another.
bool chest_traps_known(const object_type *o_ptr)
{
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	return (o_ptr->ident & IDENT_KNOWN) || (k_ptr->easy_know && k_ptr->aware);
}

void search_grid(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->t_idx && !(c_ptr->info & CAVE_TRAP_FOUND)) {
		pick_trap(y, x);
		lite_spot(y, x);
		msg_print("トラップを発見した。");
		disturb(0, 0);
	}
	if (c_ptr->feat == FEAT_SECRET) {
		msg_print("隠しドアを発見した。");
		// A leftover mimic would be shown in place of the new door feature.
		c_ptr->mimic = 0;
		cave_set_feat(y, x, FEAT_DOOR_HEAD);
		lite_spot(y, x);
		disturb(0, 0);
	}
	// The guard ends the walk after o_max steps even if the links form a loop.
	for (s16b o_idx = c_ptr->o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max; guard++) {
		object_type *o_ptr = &o_list[o_idx];
		o_idx = o_ptr->next_o_idx;
		if (o_ptr->tval != TV_CHEST || !o_ptr->pval || chest_traps_known(o_ptr)) continue;
		msg_print("箱に仕掛けられたトラップを発見した！");
		object_known(o_ptr);
		disturb(0, 0);
	}
}

} // namespace

void search(void)
{
	int chance = p_ptr->skill_srh;
	// Whole-number division: skill 35 drops to 3 when blind and to 0 when also confused, so
	// nothing is found.
	if (p_ptr->blind || no_lite()) chance /= 10;
	if (p_ptr->confused || p_ptr->image) chance /= 10;
	for (int y = py - 1; y <= py + 1; y++)
		for (int x = px - 1; x <= px + 1; x++) {
			if (!in_bounds_full(y, x)) continue;
			if ((int)Rand_div(100) < chance) search_grid(y, x);
		}
}

void do_cmd_search(void)
{
	// This turn is the first of the count: 5 leaves 4 repeats.
	if (command_arg) {
		command_rep = (s16b)(command_arg - 1);
		p_ptr->redraw |= PR_STATE;
		command_arg = 0;
	}
	energy_use = 100;
	search();
}

void do_cmd_toggle_search(void)
{
	p_ptr->searching = !p_ptr->searching;
	p_ptr->update |= PU_BONUS;
	p_ptr->redraw |= PR_STATE;
	if (p_ptr->searching) p_ptr->redraw |= PR_SPEED;
}

void carry(int pickup)
{
	if (p_ptr->disembodied) return;
	py_pickup_floor(pickup);
}

void hit_trap(void)
{
	disturb(0, 0);
	cave_grid *c_ptr = &cave[py][px];
	if (!c_ptr->t_idx) return;
	if (!player_activate_trap_type(py, px, nullptr, -1)) return;
	// The trap may have changed the level: name the kind now on the grid.
	int kind = cave[py][px].t_idx;
	// No trap may be left here, and kind indexes t_info below.
	if (kind <= 0 || kind >= max_t_idx) return;
	t_info[kind].ident = TRUE;
	msg_format("トラップは%sだった。", t_name + (english_others ? t_info[kind].name : t_info[kind].jname));
}
