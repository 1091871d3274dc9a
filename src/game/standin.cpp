// Stand-ins for game-loop services not built yet: signal_count, cli_info,
// command_rep, resting, running.
#include "core/h-basic.h"
#include "core/util.h"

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

#include "game/standin.h"

s32b turn;                                // stand-in
s16b leaving_quest;                       // stand-in
bool vanilla_town;                        // stand-in
