// The in-game help: hints given the first time the player meets a between
// gate, an altar, a fountain, an object on the floor or the overland map.
// Each hint is given once per character; help_shown remembers which.
#include "town/help.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/z-term.h"
#include "map/cave.h"
#include "player/player.h"

#define HELP_BETWEEN 0x01
#define HELP_ALTAR 0x02
#define HELP_FOUNTAIN 0x04
#define HELP_FIRST_OBJECT 0x08
#define HELP_WILD_MODE 0x10

// Gives the hint when it has not been given yet.
static void help_hint(u32b bit, const cptr *lines, int n)
{
	if (p_ptr->help_shown & bit) return;
	p_ptr->help_shown |= bit;
	for (int i = 0; i < n; i++) cmsg_print(TERM_YELLOW, lines[i]);
}

static const cptr help_between[] = {
	"Between Gates can be entered by pressing the > key. They will transport",
	"you to another gate, but beware of the cold damage that might kill you.",
};
static const cptr help_altar[] = {
	"Altars are the way to reach the Valar and the Maiars, powers of the world,",
	"usually called Gods. You can press O to offer a god a sacrifice and to",
	"become his/her follower. Beware that once you follow a god it is hard to change.",
};
static const cptr help_fountain[] = {
	"Fountains are always magical, you can quaff from them by pressing H.",
	"Beware that unlike potions they cannot be identified.",
};
static const cptr help_first_object[] = {
	"So you found your first item, nice eh ? Now when you stumble across",
	"objects you can pick them up by pressing g, and if you are wondering",
	"what they do press I to get some basic information.",
	"You may also want to identify them with scrolls, staves, rods or spells.",
};
static const cptr help_wild_mode[] = {
	"Ahh wilderness travel... The overview mode will allow you to travel",
	"fast, but that comes to the cost of GREATLY increased food consumption.",
	"So you should really watch your hungriness status.",
};

#define LINES(a) a, (int)(sizeof(a) / sizeof(a[0]))

// The grid the player moves onto: the feature hints are one of three, the
// object hint comes on its own.
static bool help_move(cptr fmt)
{
	int y = get_next_arg(fmt);
	int x = get_next_arg(fmt);
	if (!in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	int feat = c_ptr->feat;
	if (feat == FEAT_BETWEEN) help_hint(HELP_BETWEEN, LINES(help_between));
	else if (feat >= FEAT_ALTAR_HEAD && feat <= FEAT_ALTAR_TAIL) help_hint(HELP_ALTAR, LINES(help_altar));
	else if (feat == FEAT_FOUNTAIN) help_hint(HELP_FOUNTAIN, LINES(help_fountain));
	if (c_ptr->o_idx) help_hint(HELP_FIRST_OBJECT, LINES(help_first_object));
	return FALSE;
}

static bool help_end_turn(cptr)
{
	if (p_ptr->wild_mode) help_hint(HELP_WILD_MODE, LINES(help_wild_mode));
	return FALSE;
}

void ingame_help(bool enable)
{
	// Removed first, so that turning the help on twice hangs each handler once.
	del_hook(HOOK_MOVE, help_move);
	del_hook(HOOK_END_TURN, help_end_turn);
	if (!enable) return;
	add_hook(HOOK_MOVE, help_move, "help_move");
	add_hook(HOOK_END_TURN, help_end_turn, "help_end_turn");
}
