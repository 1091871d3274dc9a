// Stand-ins for game-loop and command services not built yet: signal_count,
// the loop's counters and turn, and the commands not built yet, which say so.
#include "core/h-basic.h"
#include "core/message.h"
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

// stand-in: repetitions of the current command left
s16b command_rep;
// stand-in: rest turns left
s16b resting;
// stand-in: run steps left
s16b running;

s32b turn; // stand-in

// stand-in: what commands not built yet answer
void cmd_not_available(void)
{
	msg_print("そのコマンドはまだ使えない。");
}
