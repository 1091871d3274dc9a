// Stand-ins for game-loop and command services not built yet: signal_count,
// cli_info, the loop's counters and turn, the portable hole's weight, the
// carried and incarnate blows, bashing altars and fountains, the moves of an
// immovable body, leaving the body, the spin attack, the floor inscriptions
// and the commands not built yet, which say so.
#include "core/h-basic.h"
#include "core/util.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/cmd4.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "object/object2.h"

// stand-in: signals seen since the last key
s16b signal_count = 0;

// stand-in: the command words the line editor completes from
static cli_comm cli_info_standin[] = { { nullptr, nullptr, nullptr, nullptr } };
cli_comm *cli_info = cli_info_standin;

// stand-in: repetitions of the current command left
s16b command_rep;
// stand-in: rest turns left
s16b resting;
// stand-in: run steps left
s16b running;

s32b turn; // stand-in


s32b portable_hole_weight(void) { return 0; } // stand-in

void carried_monster_attack(int, bool *, bool *, int, int) {} // stand-in: the carried monster holds still
void incarnate_monster_attack(int, bool *, bool *, int, int) {} // stand-in: the body strikes no blow yet
bool do_cmd_bash_altar(int, int) { return FALSE; } // stand-in: the altar takes no notice yet
bool do_cmd_bash_fountain(int, int) { return FALSE; } // stand-in: the fountain takes no notice yet
void do_cmd_unwalk(void) {} // stand-in: a body that cannot walk stays put


#include "core/message.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/cmd4.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

// stand-in: what commands not built yet answer
void cmd_not_available(void)
{
	msg_print("そのコマンドはまだ使えない。");
}


// stand-in: the inscriptions, without their effects
inscription_type inscription_info[MAX_INSCRIPTIONS] = {
	{ "", 0, 1, 0 },
	{ "ure nimir", 0x07, 0, 30 },
	{ "lomi gimli", 0x07, 0, 10 },
	{ "dulgi bawiba", 0x07, 0, 40 },
	{ "pedo mellon a minno", 0x04, 0, 8 },
	{ "Baruk Khazad! Khazad aimenu!", 0x01, 0, 100 },
	{ "dunna hrassa", 0x04, 0, 50 },
	{ "burz ghash ronk", 0x07, 0, 60 },
};

// stand-in: only the barring inscription acts
bool execute_inscription(byte i, byte, byte)
{
	return i != 4;
}


// The commands not built yet.
void do_cmd_engrave(void) { cmd_not_available(); } // stand-in
void do_cmd_sacrifice(void) { cmd_not_available(); } // stand-in
void do_cmd_pet(void) { cmd_not_available(); } // stand-in
bool do_cmd_leave_body(bool) { return FALSE; } // stand-in: the spirit stays in its body
void do_spin(void) {} // stand-in: no blow is struck yet
void do_cmd_portable_hole(void) { cmd_not_available(); } // stand-in
void do_cmd_cli(void) { cmd_not_available(); } // stand-in
void do_cmd_time(void) { cmd_not_available(); } // stand-in
// cli_info, the loop's counters and turn, the portable hole's weight, the
// carried and incarnate blows, bashing altars and fountains, the moves of an
// immovable body, leaving the body, the spin attack, the floor inscriptions
// and the commands not built yet, which say so.
