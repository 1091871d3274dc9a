// What the steps of one monster's turn share (inside the monster folder).
#pragma once

#include "core/h-basic.h"
#include "core/types.h"
#include "monster/monster2.h"

struct monster_turn {
	int m_idx;
	monster_type *m_ptr;
	monster_race r; // the effective race, copied: race_info_idx's copy is shared
	bool invisible; // the invisible player goes unnoticed this turn
	int mm[8]; // directions to try, 0 ends the list

	// What the tries did.
	bool do_turn; // the turn was used
	bool do_move; // the last try stepped
	bool do_view; // a door or wall in view changed
	bool did_open_door, did_bash_door, did_take_item, did_kill_item;
	bool did_move_body, did_kill_body, did_pass_wall, did_kill_wall;
};

// The grid a script sent a monster to this turn (HOOK_MONSTER_AI), and
// the monster; 0 when no script chose a goal.
extern int scripted_goal_m_idx;
extern int scripted_goal_y, scripted_goal_x;

// Tries the directions in t->mm in order until one uses the turn; TRUE when
// the turn ended there and then (an attack, a death, a possession).
bool monster_try_directions(monster_turn *t);
