// Doors: opening (chests too), closing, the door the player walks into,
// bashing (altars and fountains too) and jamming with spikes; and the
// helpers that find the only door, trap or chest around the player.
#include "game/cmd2.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

namespace {

bool door_feat(int feat)
{
	return feat >= FEAT_DOOR_HEAD && feat <= FEAT_DOOR_TAIL;
}

// The player's own body, body_monster 0, lacks nothing. The flag is looked up in flags2, so only
// RF2 values make sense here.
bool body_lacks(u32b flag2)
{
	return p_ptr->body_monster && !(race_info_idx(p_ptr->body_monster, 0)->flags2 & flag2);
}

bool lock_picked(int feat)
{
	// The distance from FEAT_DOOR_HEAD is the lock's power, each step costing 4 points: skill 50
	// against power 5 gives 30 in 100. The floor of 2 leaves a chance even at skill 0.
	int j = std::max(2, disarm_skill() - (feat - FEAT_DOOR_HEAD) * 4);
	return (int)Rand_div(100) < j;
}

void lock_held(void)
{
	if (flush_failure) flush();
	msg_print("鍵をはずせなかった。");
}

void door_opened(int y, int x)
{
	// The door's trap is set off while the door still stands closed; only then does the grid
	// change and sight get recomputed through it.
	player_activate_door_trap(y, x);
	cave_set_feat(y, x, FEAT_OPEN);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	sound(SOUND_OPENDOOR);
}

void monster_in_the_way(int y, int x)
{
	energy_use = 100;
	msg_print("モンスターが立ちふさがっている！");
	py_attack(y, x, -1);
}

} // namespace

// The two penalties multiply, and the division drops fractions: 85 falls to 8 in the dark and to 0
// when confused as well. Callers must therefore cope with 0.
int disarm_skill(void)
{
	int i = p_ptr->skill_dis;
	if (p_ptr->blind || no_lite()) i /= 10;
	if (p_ptr->confused || p_ptr->image) i /= 10;
	return i;
}

void take_repeat_count(void)
{
	if (!command_arg) return;
	// The run now starting counts as one, so an argument of 5 leaves 4 repeats. Clearing
	// command_arg below keeps those repeats from setting the count anew.
	command_rep = (s16b)(command_arg - 1);
	p_ptr->redraw |= PR_STATE;
	command_arg = 0;
}

// Searches the player's grid and its eight neighbours for a feature from low to high, both
// included. The coordinates are those of the last match, so they identify the target only when the
// count is 1; with no match they stay untouched.
int count_dt(int *y, int *x, byte low, byte high)
{
	int count = 0;
	for (int d = 0; d < 9; d++) {
		int yy = py + ddy_ddd[d], xx = px + ddx_ddd[d];
		if (!in_bounds_full(yy, xx)) continue;
		const cave_grid *c_ptr = &cave[yy][xx];
		// Only remembered grids count, so the automatic direction never reveals a door the player
		// has not seen.
		if (!(c_ptr->info & CAVE_MEMORISED) || c_ptr->feat < low || c_ptr->feat > high) continue;
		count++;
		*y = yy;
		*x = xx;
	}
	return count;
}

int count_traps(int *y, int *x)
{
	int count = 0;
	for (int d = 0; d < 9; d++) {
		int yy = py + ddy_ddd[d], xx = px + ddx_ddd[d];
		if (!in_bounds_full(yy, xx)) continue;
		const cave_grid *c_ptr = &cave[yy][xx];
		if (!(c_ptr->info & CAVE_MEMORISED) || !c_ptr->t_idx) continue;
		count++;
		*y = yy;
		*x = xx;
	}
	return count;
}

// Counts grids rather than chests, as chest_check reports one chest for each pile. Emptied chests
// are passed over.
int count_chests(int *y, int *x, bool trapped_only)
{
	int count = 0;
	for (int d = 0; d < 9; d++) {
		int yy = py + ddy_ddd[d], xx = px + ddx_ddd[d];
		if (!in_bounds_full(yy, xx)) continue;
		s16b o_idx = chest_check(yy, xx);
		if (!o_idx) continue;
		const object_type *o_ptr = &o_list[o_idx];
		if (!o_ptr->pval) continue;
		const object_kind *k_ptr = &k_info[o_ptr->k_idx];
		bool known = (o_ptr->ident & IDENT_KNOWN) || (k_ptr->easy_know && k_ptr->aware);
		// For disarming, a chest whose trap is unknown must not draw the automatic direction,
		// which would give the secret away.
		if (trapped_only && !known) continue;
		count++;
		*y = yy;
		*x = xx;
	}
	return count;
}

int coords_to_dir(int y, int x)
{
	// The table is indexed by column first, then row, and holds keypad directions: a target one up
	// and one right is d[2][0], which is 9. Anything farther than one step gives 0.
	static constexpr int d[3][3] = { { 7, 4, 1 }, { 8, 5, 2 }, { 9, 6, 3 } };
	int dy = y - py, dx = x - px;
	if (dy < -1 || dy > 1 || dx < -1 || dx > 1) return 0;
	return d[dx + 1][dy + 1];
}

bool do_cmd_open_aux(int y, int x, int)
{
	if (body_lacks(RF2_OPEN_DOOR)) {
		msg_print("ドアを開けられない。");
		return FALSE;
	}
	energy_use = 100;
	int feat = cave[y][x].feat;
	// Eight steps and more above the head are jammed doors, which no lockpicking opens. The
	// attempt still costs a turn, and FALSE stops the repeat.
	if (feat >= FEAT_DOOR_HEAD + 8) {
		msg_print("ドアはがっちりと閉じられているようだ。");
		return FALSE;
	}
	if (feat > FEAT_DOOR_HEAD) {
		if (!lock_picked(feat)) {
			lock_held();
			return TRUE;
		}
		msg_print("鍵をはずした。");
		door_opened(y, x);
		gain_exp(1);
		return FALSE;
	}
	door_opened(y, x);
	return FALSE;
}

// The result tells whether a door was dealt with, not whether it opened: a jammed door or a lock
// that held also gives TRUE. Unlike do_cmd_open_aux, it leaves energy_use to the caller.
bool easy_open_door(int y, int x)
{
	if (body_lacks(RF2_OPEN_DOOR)) {
		msg_print("ドアを開けられない。");
		return FALSE;
	}
	int feat = cave[y][x].feat;
	if (!door_feat(feat)) return FALSE;
	if (feat >= FEAT_DOOR_HEAD + 8) {
		msg_print("ドアはがっちりと閉じられているようだ。");
	} else if (feat > FEAT_DOOR_HEAD) {
		if (lock_picked(feat)) {
			msg_print("鍵をはずした。");
			door_opened(y, x);
			(void)process_hooks(HOOK_OPEN, "(d)", is_quest(dun_level));
			gain_exp(1);
		} else {
			lock_held();
		}
	} else {
		door_opened(y, x);
	}
	return TRUE;
}

void do_cmd_open(void)
{
	if (body_lacks(RF2_OPEN_DOOR)) {
		msg_print("ドアを開けられない。");
		return;
	}
	int y = 0, x = 0;
	if (easy_open) {
		int doors = count_dt(&y, &x, FEAT_DOOR_HEAD, FEAT_DOOR_TAIL);
		// The chest search gets its own coordinates, so a chest cannot overwrite the door's;
		// whichever kind was counted supplies the direction.
		int cy = y, cx = x;
		int chests = count_chests(&cy, &cx, FALSE);
		if (doors + chests == 1) command_dir = (s16b)coords_to_dir(chests ? cy : y, chests ? cx : x);
	}
	take_repeat_count();

	bool more = FALSE;
	int dir;
	if (get_rep_dir(&dir)) {
		y = py + ddy[dir];
		x = px + ddx[dir];
		s16b o_idx = chest_check(y, x);
		// The feature is tested before the monster, so a creature on a grid with nothing to open
		// is not attacked by this command.
		if (!door_feat(cave[y][x].feat) && !o_idx) msg_print("そこには開けるものが見当たらない。");
		else if (cave[y][x].m_idx) monster_in_the_way(y, x);
		else if (o_idx) more = do_cmd_open_chest(y, x, o_idx);
		else more = do_cmd_open_aux(y, x, dir);
	}
	(void)process_hooks(HOOK_OPEN, "(d)", is_quest(dun_level));
	if (!more) disturb(0, 0);
}

bool do_cmd_close_aux(int y, int x, int)
{
	if (body_lacks(RF2_OPEN_DOOR)) {
		msg_print("ドアを閉めることができない。");
		return FALSE;
	}
	energy_use = 100;
	// The trap goes off before the door is looked at, so trying to close a broken one can spring
	// it too.
	player_activate_door_trap(y, x);
	if (cave[y][x].feat == FEAT_BROKEN) {
		msg_print("ドアは壊れてしまっている。");
		return FALSE;
	}
	// A closed door starts again at the head of the range, without lock or jam.
	cave_set_feat(y, x, FEAT_DOOR_HEAD);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	sound(SOUND_SHUTDOOR);
	return FALSE;
}

void do_cmd_close(void)
{
	int y = 0, x = 0;
	// Broken doors are left out of the automatic choice, though one may still be picked by hand
	// and gets its own message.
	if (easy_open && count_dt(&y, &x, FEAT_OPEN, FEAT_OPEN) == 1) command_dir = (s16b)coords_to_dir(y, x);
	take_repeat_count();
	int dir;
	if (get_rep_dir(&dir)) {
		y = py + ddy[dir];
		x = px + ddx[dir];
		int feat = cave[y][x].feat;
		if (feat != FEAT_OPEN && feat != FEAT_BROKEN) msg_print("そこには閉じるものが見当たらない。");
		else if (cave[y][x].m_idx) monster_in_the_way(y, x);
		else (void)do_cmd_close_aux(y, x, dir);
	}
	// Closing has no outcome worth repeating, so any count ends here.
	disturb(0, 0);
}

bool do_cmd_bash_aux(int y, int x, int dir)
{
	if (body_lacks(RF2_BASH_DOOR)) {
		msg_print("体当たりできない。");
		return FALSE;
	}
	energy_use = 100;
	msg_print("ドアに体当たりをした！");
	int feat = cave[y][x].feat;
	// The remainder treats locks and jams of equal power alike: a strength value of 60 against a
	// door 11 steps up, remainder 3, gives 30 in 100. At least 1 in 100 always remains.
	int chance = std::max(1, adj_str_blow[p_ptr->stat_ind[A_STR]] - ((feat - FEAT_DOOR_HEAD) % 8) * 10);
	if ((int)Rand_div(100) < chance) {
		msg_print("ドアを壊した！");
		// The door has to give way before move_player below, which carries the player through the
		// gap.
		cave_set_feat(y, x, Rand_div(100) < 50 ? FEAT_BROKEN : FEAT_OPEN);
		player_activate_door_trap(y, x);
		sound(SOUND_OPENDOOR);
		move_player(dir, always_pickup);
		p_ptr->update |= PU_VIEW | PU_LITE | PU_DISTANCE;
		return FALSE;
	}
	// A second roll, on dexterity and level, decides whether the player stays upright and may
	// charge again, or falls and loses the repeat.
	if ((int)Rand_div(100) < adj_dex_safe[p_ptr->stat_ind[A_DEX]] + p_ptr->lev) {
		msg_print("このドアは頑丈だ。");
		return TRUE;
	}
	// The fall adds 2 or 3 to whatever paralysis is already running.
	msg_print("体のバランスをくずしてしまった。");
	(void)set_paralyzed(p_ptr->paralyzed + 2 + Rand_div(2));
	return FALSE;
}

void do_cmd_bash(void)
{
	if (body_lacks(RF2_BASH_DOOR)) {
		msg_print("体当たりできない。");
		return;
	}
	take_repeat_count();
	bool more = FALSE;
	int dir;
	if (get_rep_dir(&dir)) {
		int y = py + ddy[dir], x = px + ddx[dir];
		int feat = cave[y][x].feat;
		bool altar = feat >= FEAT_ALTAR_HEAD && feat <= FEAT_ALTAR_TAIL;
		if (!door_feat(feat) && !altar && feat != FEAT_FOUNTAIN) msg_print("そこには体当たりするものが見当たらない。");
		else if (cave[y][x].m_idx) monster_in_the_way(y, x);
		else if (altar) more = do_cmd_bash_altar(y, x);
		else if (feat == FEAT_FOUNTAIN) more = do_cmd_bash_fountain(y, x);
		else more = do_cmd_bash_aux(y, x, dir);
	}
	if (!more) disturb(0, 0);
}

// Takes the first spikes in the pack and writes the slot only on success, so the caller must not
// read it after FALSE.
bool get_spike(int *ip)
{
	for (int i = 0; i < INVEN_PACK; i++) {
		if (inventory[i].k_idx && inventory[i].tval == TV_SPIKE) {
			*ip = i;
			return TRUE;
		}
	}
	return FALSE;
}

void do_cmd_spike(void)
{
	int dir;
	if (!get_rep_dir(&dir)) return;
	int y = py + ddy[dir], x = px + ddx[dir];
	int feat = cave[y][x].feat;
	int item;
	if (!door_feat(feat)) {
		msg_print("そこにはくさびを打てるものが見当たらない。");
	} else if (!get_spike(&item)) {
		msg_print("くさびを持っていない！");
	} else if (cave[y][x].m_idx) {
		monster_in_the_way(y, x);
	} else {
		energy_use = 100;
		msg_print("ドアにくさびを打ち込んだ。");
		// A plain or locked door first moves to the jammed half with its power kept, then gains
		// one step: 3 becomes 11, then 12. A door already jammed gains just the one step, and
		// FEAT_DOOR_TAIL is the limit.
		if (feat <= FEAT_DOOR_HEAD + 7) feat += 8;
		if (feat <= FEAT_DOOR_TAIL - 1) feat++;
		cave[y][x].feat = (byte)feat;
		// The pile is described before it is tidied away, as the slot may hold something else once
		// the last spike is gone.
		inven_item_increase(item, -1);
		inven_item_describe(item);
		(void)inven_item_optimize(item);
	}
}
