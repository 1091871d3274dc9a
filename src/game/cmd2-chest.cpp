// Chests (their lock, their trap and what spills out), the disarm command
// for floor, door and chest traps and for the player's own monster traps,
// and the alter command, which does the natural thing to a grid.
#include "game/cmd2.h"

#include <algorithm>
#include <cstdlib>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

namespace {

// Gives null while the table is missing and for a number that is zero, negative or at max_t_idx
// and beyond. A disarmed chest holds a negative number, so the two helpers below turn null into
// difficulty 0 and a stock name.
const trap_kind *kind_of(int t)
{
	if (!t_info || t <= 0 || t >= max_t_idx) return nullptr;
	return &t_info[t];
}

int trap_difficulty(int t)
{
	const trap_kind *t_ptr = kind_of(t);
	return t_ptr ? t_ptr->difficulty : 0;
}

cptr trap_name(int t)
{
	const trap_kind *t_ptr = kind_of(t);
	if (!t_ptr || !t_ptr->ident) return "未知のトラップ";
	return t_name + (english_others ? t_ptr->name : t_ptr->jname);
}

// Either this very chest has been identified, or its whole kind is easy to know and already
// familiar.
bool chest_traps_known(const object_type *o_ptr)
{
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	return (o_ptr->ident & IDENT_KNOWN) || (k_ptr->easy_know && k_ptr->aware);
}

// A failure that can be tried again, when the skill is more than a guess.
bool safe_failure(int skill)
{
	// The roll is 1 to skill and must beat 5, so skill 20 gives 15 chances in 20. Testing skill
	// first also keeps a skill of 0 away from Rand_div.
	return skill > 5 && (int)Rand_div(skill) + 1 > 5;
}

void failure_flush(void)
{
	if (flush_failure) flush();
}

} // namespace

// Gives the first chest in the pile, or 0 for none, so callers use the result as a truth value
// too.
s16b chest_check(int y, int x)
{
	if (!in_bounds_full(y, x)) return 0;
	// The guard stops after o_max steps, which no sound pile can exceed, so even a pile linked in
	// a circle ends.
	for (s16b o_idx = cave[y][x].o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max; guard++) {
		if (o_list[o_idx].tval == TV_CHEST) return o_idx;
		o_idx = o_list[o_idx].next_o_idx;
	}
	return 0;
}

void chest_trap(int y, int x, int o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	// A chest's pval is the trap number while armed, negative once disarmed and 0 once emptied;
	// only the first can go off.
	if (o_ptr->pval < 1) return;
	msg_print("トラップだ！");
	// The kind becomes known, and is named, only when the trap's effect reports back TRUE.
	if (!player_activate_trap_type(y, x, o_ptr, o_idx)) return;
	const trap_kind *t_ptr = kind_of(o_ptr->pval);
	if (!t_ptr) return;
	t_info[o_ptr->pval].ident = TRUE;
	msg_format("トラップは%sだった。", trap_name(o_ptr->pval));
}

void chest_death(int y, int x, s16b o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	bool small = o_ptr->sval < 4;
	// The size within its row of four sets the count: sval 3 gives six drops, sval 6 gives four.
	// An emptied chest gives none.
	int number = o_ptr->pval ? (o_ptr->sval % 4) * 2 : 0;
	opening_chest = TRUE;
	// The absolute value lets a disarmed chest yield goods as deep as an armed one: pval 30 or -30
	// both make level 40, and 255 is the ceiling.
	object_level = (s16b)std::min(255, (int)std::abs(o_ptr->pval) + 10);
	obj_theme theme = (d_info && dungeon_type < max_d_idx) ? d_info[dungeon_type].objs : obj_theme{};
	for (int i = 0; i < number; i++) {
		object_type forge;
		object_wipe(&forge);
		// Small chests give gold three times in four. A piece that cannot be made still uses up
		// its turn of the loop.
		bool made = (small && Rand_div(100) < 75) ? make_gold(&forge) : make_object(&forge, FALSE, FALSE, theme);
		if (made) (void)drop_near(&forge, -1, y, x);
	}
	// Both globals are put back before leaving, or objects made later would still be generated at
	// the chest's level.
	object_level = dun_level;
	opening_chest = FALSE;
	o_ptr = &o_list[o_idx];
	// Zero marks the chest as emptied: chest_trap ignores it, count_chests skips it and another
	// opening spills nothing.
	o_ptr->pval = 0;
	o_ptr->pval2 = 0;
	object_known(o_ptr);
}

// Returns TRUE only when the lock held, which lets a repeated command go on; otherwise do_cmd_open
// ends the repeat.
bool do_cmd_open_chest(int y, int x, s16b o_idx)
{
	if (p_ptr->body_monster && !(race_info_idx(p_ptr->body_monster, 0)->flags2 & RF2_OPEN_DOOR)) {
		msg_print("箱を開けられない。");
		return FALSE;
	}
	energy_use = 100;
	object_type *o_ptr = &o_list[o_idx];
	if (o_ptr->pval > 0) {
		// The trap number also serves as the strength of the lock: skill 50 against pval 20 gives
		// 30 in 100, and never less than 2.
		int j = std::max<int>(2, disarm_skill() - o_ptr->pval);
		if ((int)Rand_div(100) >= j) {
			failure_flush();
			msg_print("鍵をはずせなかった。");
			return TRUE;
		}
		msg_print("鍵をはずした。");
		gain_exp(1);
	}
	// The trap must come first, since chest_death wipes the pval that the trap is read from.
	chest_trap(y, x, o_idx);
	chest_death(y, x, o_idx);
	return FALSE;
}

bool do_cmd_disarm_chest(int y, int x, s16b o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	// The turn is spent before the checks, so looking at a chest with no visible trap costs one as
	// well.
	energy_use = 100;
	int skill = disarm_skill();
	// Difficulty weighs three times what it does for a floor trap: skill 60 against difficulty 10
	// leaves 30 in 100.
	int j = std::max(2, skill - trap_difficulty(o_ptr->pval) * 3);
	if (!chest_traps_known(o_ptr)) {
		msg_print("トラップが見あたらない。");
		return FALSE;
	}
	if (o_ptr->pval <= 0) {
		msg_print("箱にはトラップが仕掛けられていない。");
		return FALSE;
	}
	if ((int)Rand_div(100) < j) {
		msg_print("箱に仕掛けられていたトラップを解除した。");
		// Experience is worked out before the sign changes, because a negative number has
		// difficulty 0.
		gain_exp(trap_difficulty(o_ptr->pval) * 3);
		// Turning the sign disarms the trap and opens the lock, yet keeps the size that
		// chest_death needs for the level of the contents.
		o_ptr->pval = -o_ptr->pval;
		return FALSE;
	}
	if (safe_failure(skill)) {
		failure_flush();
		msg_print("箱のトラップ解除に失敗した。");
		return TRUE;
	}
	msg_print("トラップを作動させてしまった！");
	sound(SOUND_FAIL);
	chest_trap(y, x, o_idx);
	return FALSE;
}

// Handles traps on floors and doors alike. TRUE means a harmless failure worth repeating.
bool do_cmd_disarm_aux(int y, int x, int dir, int do_pickup)
{
	cave_grid *c_ptr = &cave[y][x];
	int t = c_ptr->t_idx;
	energy_use = 100;
	char name[160];
	strnfmt(name, sizeof(name), "%s", trap_name(t));
	int skill = disarm_skill();
	int j = std::max(2, skill - trap_difficulty(t));
	bool door = (f_info[c_ptr->feat].flags1 & FF1_DOOR) != 0;

	if ((int)Rand_div(100) < j) {
		msg_format("%sを解除した。", name);
		gain_exp(trap_difficulty(t));
		c_ptr->t_idx = 0;
		c_ptr->info &= ~(CAVE_MEMORISED | CAVE_TRAP_FOUND);
		// The player steps onto a cleared floor grid, but a door is still shut and is left alone.
		// The trap is removed before the step, so the move finds none.
		if (!door) move_player_aux(dir, do_pickup, FALSE, TRUE);
		note_spot(y, x);
		lite_spot(y, x);
		return FALSE;
	}
	if (safe_failure(skill)) {
		failure_flush();
		msg_format("%sの解除に失敗した。", name);
		return TRUE;
	}
	msg_format("%sを作動させてしまった！", name);
	if (!door) move_player_aux(dir, do_pickup, FALSE, FALSE);
	return FALSE;
}

// The player's own trap needs no skill roll and cannot go off here.
void do_cmd_disarm_mon_trap(int y, int x)
{
	msg_print("モンスターへの罠を解除した。");
	cave_set_feat(y, x, FEAT_FLOOR);
	cave[y][x].special = 0;
	cave[y][x].special2 = 0;
}

void do_cmd_disarm(void)
{
	if (easy_disarm) {
		int ty = 0, tx = 0, cy = 0, cx = 0;
		int traps = count_traps(&ty, &tx);
		int chests = count_chests(&cy, &cx, TRUE);
		// The direction is filled in only when a single target lies around or beneath the player;
		// with two or more the choice stays with the player.
		if (traps + chests == 1) command_dir = (s16b)(traps ? coords_to_dir(ty, tx) : coords_to_dir(cy, cx));
	}
	take_repeat_count();
	bool more = FALSE;
	int dir;
	if (get_rep_dir(&dir)) {
		int y = py + ddy[dir], x = px + ddx[dir];
		cave_grid *c_ptr = &cave[y][x];
		s16b o_idx = chest_check(y, x);
		// A trap not yet found counts as nothing there, so the refusal does not betray it.
		bool found = c_ptr->t_idx && (c_ptr->info & CAVE_TRAP_FOUND);
		if (!found && !o_idx && c_ptr->feat != FEAT_MON_TRAP) {
			msg_print("そこには解除するものが見当たらない。");
		} else if (c_ptr->m_idx) {
			energy_use = 100;
			msg_print("モンスターが立ちふさがっている！");
			py_attack(y, x, -1);
		} else if (o_idx) {
			more = do_cmd_disarm_chest(y, x, o_idx);
		} else if (c_ptr->feat == FEAT_MON_TRAP) {
			do_cmd_disarm_mon_trap(y, x);
		} else {
			more = do_cmd_disarm_aux(y, x, dir, always_pickup);
		}
	}
	if (!more) disturb(0, 0);
}

void do_cmd_alter(void)
{
	take_repeat_count();
	bool more = FALSE;
	int dir;
	if (get_rep_dir(&dir)) {
		int y = py + ddy[dir], x = px + ddx[dir];
		cave_grid *c_ptr = &cave[y][x];
		energy_use = 100;
		// The order decides what happens to a grid that fits several cases: a monster comes before
		// digging, digging before a closed door, and a door before the trap it carries.
		if (c_ptr->m_idx) py_attack(y, x, -1);
		else if (f_info[c_ptr->feat].flags1 & FF1_TUNNELABLE) more = do_cmd_tunnel_aux(y, x, dir);
		else if (c_ptr->feat >= FEAT_DOOR_HEAD && c_ptr->feat <= FEAT_DOOR_TAIL) more = do_cmd_open_aux(y, x, dir);
		else if (c_ptr->t_idx) more = do_cmd_disarm_aux(y, x, dir, always_pickup);
		else msg_print("何もない空中を攻撃した。");
	}
	if (!more) disturb(0, 0);
}
