// The thin commands around movement: walk and jump, run, stay in place and
// rest. They set up the repeat count, the direction and the energy and hand
// the work on; on the overland map a step costs far more and may end in an
// ambush.
#include "game/cmd2.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "town/store.h"

// The longest rest asked for.
#define REST_MAX 9999

namespace {

// The ambush level of the overland terrain under the player.
int ambush_level(void)
{
	if (!wild_map || py < 0 || py >= max_wild_y || px < 0 || px >= max_wild_x) return 0;
	s32b t = wild_map[py][px].feat;
	if (!wf_info || t < 0 || t >= max_wf_idx) return 0;
	return wf_info[t].level;
}

void overland_ambush(void)
{
	energy_use *= 132;
	if ((int)Rand_div(100) >= ambush_level() - 2 * p_ptr->lev) return;
	p_ptr->wilderness_x = px;
	p_ptr->wilderness_y = py;
	energy_use = 100;
	change_wild_mode();
	generate_encounter = TRUE;
	p_ptr->oldpx = 99;
	p_ptr->oldpy = 33;
	msg_print("奇襲された！");
}

} // namespace

void do_cmd_walk_jump(int pickup)
{
	take_repeat_count();
	int dir;
	bool more = get_rep_dir(&dir);
	if (more) {
		energy_use = 100;
		move_player(dir, pickup);
	}
	if (p_ptr->wild_mode) overland_ambush();
	if (!more) disturb(0, 0);
}

void do_cmd_walk(int pickup)
{
	if (p_ptr->immovable) do_cmd_unwalk();
	else do_cmd_walk_jump(pickup);
}

void do_cmd_run_run(void)
{
	if (p_ptr->confused) {
		msg_print("混乱していて走れない！");
		return;
	}
	int dir;
	if (get_rep_dir(&dir)) {
		running = (s16b)(command_arg ? command_arg : 1000);
		run_step(dir);
	}
	p_ptr->window |= PW_OVERHEAD;
}

void do_cmd_run(void)
{
	if (p_ptr->immovable) return;
	do_cmd_run_run();
}

void do_cmd_stay(int pickup)
{
	take_repeat_count();
	energy_use = 100;
	if (p_ptr->skill_fos > 49 || !Rand_div(50 - p_ptr->skill_fos)) search();
	if (p_ptr->searching) search();
	carry(pickup);
	if (cave[py][px].feat == FEAT_SHOP || castle_office_store(cave[py][px].feat) >= 0) {
		disturb(0, 0);
		command_new = '_';
	}
}

void do_cmd_rest(void)
{
	if (cave[py][px].feat == FEAT_BETWEEN) {
		msg_print("間隙への扉の上で休憩するのは危険だ!");
		return;
	}
	if (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) {
		msg_print("アンデッドでいる間は休憩できない!");
		return;
	}
	if (command_arg <= 0) {
		char out_val[8] = "&";
		if (!get_string("休憩 (0-9999, '*' で HP/MP, '&' で必要なだけ): ", out_val, 5)) return;
		if (out_val[0] == '&') command_arg = -2;
		else if (out_val[0] == '*') command_arg = -1;
		else command_arg = (s16b)std::min(atoi(out_val), 32767);
		if (!command_arg || (command_arg < 0 && out_val[0] != '&' && out_val[0] != '*')) return;
	}
	if (command_arg > REST_MAX) command_arg = REST_MAX;
	// A rest that would end before its first turn is not begun.
	if (rest_over_at_once(command_arg)) {
		msg_print("休憩して回復するものは何もない。");
		command_arg = 0;
		return;
	}
	energy_use = 100;
	resting = command_arg;
	command_arg = 0;
	p_ptr->searching = FALSE;
	p_ptr->update |= PU_BONUS;
	p_ptr->redraw |= PR_STATE;
	handle_stuff();
	Term_fresh();
}
