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
	"空間の門には > キーで入れる。別の門へ運んでくれるが、",
	"命を奪いかねない冷気のダメージに気をつけること。",
};
static const cptr help_altar[] = {
	"祭壇は世界の諸力、神々と呼ばれるヴァラールやマイアールに通じる道だ。",
	"O キーで神に捧げ物をすれば、その神の信者になれる。",
	"一度神に仕えると、ほかの神に乗り換えるのは難しいので気をつけること。",
};
static const cptr help_fountain[] = {
	"泉にはいつも魔力がある。H キーで泉の水を飲める。",
	"薬と違って、泉の水は鑑定できないので気をつけること。",
};
static const cptr help_first_object[] = {
	"初めてのアイテムを見つけた。これからはアイテムに出会ったら",
	"g キーで拾い上げられる。どんな物か知りたければ I キーで",
	"基本的な情報が見られる。",
	"巻物、杖、ロッド、魔法でアイテムを鑑定することもできる。",
};
static const cptr help_wild_mode[] = {
	"荒野の旅だ。広域マップでは速く移動できるが、",
	"そのかわり食料の消費がはるかに多くなる。",
	"空腹の具合によく気を配ること。",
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
