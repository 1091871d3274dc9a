// The building actions: one row per action code with its handler, the list
// of a store's six actions with their prices, and the dispatcher that finds
// an action's row, checks who may use it, runs it and charges for it. The
// handlers of a single call or two live here; the games, the inn and the
// quests are in bldg-games.cpp, the workshops, bounties and loans in
// bldg-works.cpp.
#include "town/bldg.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/types.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/cmd4.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "object/object2.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/store.h"

#include <cstring>

bool leave_bldg;

void bldg_say(cptr text)
{
	msg_print(text);
	msg_print(NULL);
}

void bldg_add_gold(s64b n)
{
	s64b au = (s64b)p_ptr->au + n;
	p_ptr->au = (s32b)MAX(MIN(au, (s64b)BLDG_GOLD_MAX), (s64b)0);
	p_ptr->redraw |= PR_GOLD;
}

void clear_bldg(int min_row, int max_row)
{
	for (int i = min_row; i <= max_row; i++) prt("", i, 0);
}

// ---- The short handlers ----

static bool bldg_nothing(bldg_ctx *) { return FALSE; }

// Paid once an object was chosen and examined; the prompt offers only
// objects not yet fully known, and Escape costs nothing.
static bool bldg_research_item(bldg_ctx *)
{
	clear_bldg(5, 18);
	return identify_fully();
}

static bool bldg_town_history(bldg_ctx *)
{
	screen_save();
	(void)show_file("bldg.txt", nullptr, 0, 0);
	screen_load();
	return FALSE;
}

static bool bldg_race_legends(bldg_ctx *)
{
	race_legends();
	return FALSE;
}

static bool bldg_hall_of_fame(bldg_ctx *)
{
	show_highclass(cur_store_num);
	return FALSE;
}

// Paid only once a recall was shown; the recall stays up until a key.
static bool bldg_research_monster(bldg_ctx *)
{
	bool shown = !research_mon();
	if (shown) (void)inkey();
	display_store();
	return shown;
}

static bool bldg_recharge(bldg_ctx *) { return recharge(80); }

// Whether anything carried or worn is not yet known.
static bool pack_has_unknown(void)
{
	for (int i = 0; i < INVEN_TOTAL; i++) {
		const object_type *o_ptr = &inventory[i];
		if (o_ptr->k_idx && (!k_info[o_ptr->k_idx].aware || !object_known_p(o_ptr))) return TRUE;
	}
	return FALSE;
}

static bool bldg_identify_pack(bldg_ctx *)
{
	if (!pack_has_unknown()) {
		bldg_say("鑑定の必要な品物は持っていません。お代はいただきません。");
		return FALSE;
	}
	identify_pack();
	msg_print("持ち物全てが鑑定されました。");
	return TRUE;
}

static bool bldg_learn_spell(bldg_ctx *)
{
	do_cmd_study();
	return FALSE;
}

static void heal_body(void)
{
	(void)hp_player(200);
	(void)set_poisoned(0);
	(void)set_blind(0);
	(void)set_confused(0);
	(void)set_cut(0);
	(void)set_stun(0);
}

// Whether the healer finds anything to mend.
static bool body_needs_healing(void)
{
	return p_ptr->chp < p_ptr->mhp || p_ptr->poisoned || p_ptr->blind || p_ptr->confused || p_ptr->cut || p_ptr->stun;
}

static cptr const no_healing_needed = "手当ての必要はありません。お代はいただきません。";

static bool bldg_healing(bldg_ctx *)
{
	if (!body_needs_healing()) {
		bldg_say(no_healing_needed);
		return FALSE;
	}
	heal_body();
	return TRUE;
}

static bool bldg_restore_stats(bldg_ctx *)
{
	bool any = FALSE;
	for (int i = 0; i < 6; i++)
		if (do_res_stat(i)) any = TRUE;
	if (!any) bldg_say("回復の必要な能力はありません。お代はいただきません。");
	return any;
}

static void start_recall(void)
{
	p_ptr->word_recall = 1;
	msg_print("回りの大気が張りつめてきた...");
}

// A recall already on its way is neither cast again nor undone.
static bool recall_active(void)
{
	if (!p_ptr->word_recall) return FALSE;
	bldg_say("帰還の魔法はもうかかっています。お代はいただきません。");
	return TRUE;
}

static bool bldg_recall(bldg_ctx *)
{
	if (recall_active()) return FALSE;
	start_recall();
	return TRUE;
}

// A depth is chosen only once some dungeon was entered.
static bool bldg_recall_depth(bldg_ctx *)
{
	if (recall_active()) return FALSE;
	bool visited = FALSE;
	for (int d = 1; d < max_d_idx; d++)
		if (max_dlv[d] > 0) visited = TRUE;
	if (!visited) {
		bldg_say("まだどの迷宮にも降りたことがありません。帰る深さはありません。");
		return FALSE;
	}
	if (!reset_recall()) return FALSE;
	start_recall();
	return TRUE;
}

static bool bldg_end_mimic(bldg_ctx *)
{
	if (!p_ptr->mimic_form) {
		bldg_say("あなたは変身していません。お代はいただきません。");
		return FALSE;
	}
	(void)set_mimic(0, 0);
	return TRUE;
}

static bool bldg_sell(bldg_ctx *)
{
	store_sell();
	return FALSE;
}

static bool bldg_buy(bldg_ctx *)
{
	store_purchase();
	return FALSE;
}

static bool bldg_examine(bldg_ctx *)
{
	store_examine();
	return FALSE;
}

static bool bldg_steal(bldg_ctx *)
{
	store_stole();
	return FALSE;
}

static bool bldg_healing_pure(bldg_ctx *)
{
	if (!body_needs_healing() && !p_ptr->black_breath) {
		bldg_say(no_healing_needed);
		return FALSE;
	}
	heal_body();
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
	return TRUE;
}

// The fee is paid once an order was placed.
static bool bldg_order(bldg_ctx *c)
{
	return store_request_item(c->price);
}

// ---- The action table ----

#define OV TRUE // open while a loan is overdue

// clang-format off
static const bldg_row bldg_rows[] = {
	{  1, "research item",        FALSE, bldg_research_item },
	{  2, "town history",         FALSE, bldg_town_history },
	{  3, "race legends",         FALSE, bldg_race_legends },
	{  4, "nothing",              FALSE, bldg_nothing },
	{  5, "hall of fame",         FALSE, bldg_hall_of_fame },
	{  6, "castle quest",         FALSE, bldg_castle_quest },
	{  7, "share of gold",        FALSE, bldg_share_gold },
	{  8, "next opponent",        FALSE, bldg_arena_next },
	{  9, "arena rules",          FALSE, bldg_arena_rules },
	{ 10, "enter the arena",      FALSE, bldg_arena_enter },
	{ 11, "hall of fame",         FALSE, bldg_hall_of_fame },
	{ 12, "in-between",           FALSE, bldg_in_between },
	{ 13, "casino rules",         FALSE, bldg_casino_rules },
	{ 14, "craps",                FALSE, bldg_craps },
	{ 15, "roulette",             FALSE, bldg_roulette },
	{ 16, "dice slots",           FALSE, bldg_dice_slots },
	{ 17, "rest at the inn",      FALSE, bldg_inn_rest },
	{ 18, "a meal",               FALSE, bldg_inn_meal },
	{ 19, "a rumour",             FALSE, bldg_inn_rumour },
	{ 20, "research monster",     FALSE, bldg_research_monster },
	{ 21, "compare weapons",      FALSE, bldg_compare_weapons },
	{ 22, "hall of fame",         FALSE, bldg_hall_of_fame },
	{ 23, "hone a weapon",        FALSE, bldg_hone_weapon },
	{ 24, "mend armour",          FALSE, bldg_mend_armour },
	{ 25, "recharge",             FALSE, bldg_recharge },
	{ 26, "identify the pack",    FALSE, bldg_identify_pack },
	{ 27, "learn a spell",        FALSE, bldg_learn_spell },
	{ 28, "healing",              FALSE, bldg_healing },
	{ 29, "restore stats",        FALSE, bldg_restore_stats },
	{ 30, "improve arrows",       FALSE, bldg_improve_arrows },
	{ 31, "improve a bow",        FALSE, bldg_improve_bow },
	{ 32, "nothing",              FALSE, bldg_nothing },
	{ 33, "recall",               FALSE, bldg_recall },
	{ 34, "recall to a depth",    FALSE, bldg_recall_depth },
	{ 35, "firestones",           FALSE, bldg_firestones },
	{ 36, "dragon riders",        FALSE, bldg_dragon_riders },
	{ 37, "end a shape",          FALSE, bldg_end_mimic },
	{ 38, "show bounties",        OV,    bldg_show_bounties },
	{ 39, "sell corpses",         OV,    bldg_sell_corpses },
	{ 40, "show quest monster",   OV,    bldg_show_quest_monster },
	{ 41, "hand in corpses",      OV,    bldg_hand_in_corpses },
	{ 42, "fate",                 FALSE, bldg_fate },
	{ 43, "sell",                 OV,    bldg_sell },
	{ 44, "buy",                  FALSE, bldg_buy },
	{ 45, "examine",              OV,    bldg_examine },
	{ 46, "steal",                OV,    bldg_steal },
	{ 47, "castle quest",         FALSE, bldg_castle_quest },
	{ 48, "castle quest",         FALSE, bldg_castle_quest },
	{ 49, "castle quest",         FALSE, bldg_castle_quest },
	{ 50, "healing and the breath", FALSE, bldg_healing_pure },
	{ 51, "order",                FALSE, bldg_order },
	{ 52, "take a loan",          FALSE, bldg_take_loan },
	{ 53, "repay a loan",         OV,    bldg_repay_loan },
};
// clang-format on

#undef OV

#define BLDG_ROWS ((int)(sizeof(bldg_rows) / sizeof(bldg_rows[0])))

int bldg_row_count(void) { return BLDG_ROWS; }

const bldg_row *bldg_row_find(int code)
{
	if (code < 1 || code > BLDG_MAX_CODE) return nullptr;
	static const bldg_row *by_code[BLDG_MAX_CODE + 1];
	static bool indexed = FALSE;
	if (!indexed) {
		for (const bldg_row &row : bldg_rows)
			if (row.code >= 1 && row.code <= BLDG_MAX_CODE) by_code[row.code] = &row;
		indexed = TRUE;
	}
	return by_code[code];
}

// ---- Listing and running ----

// The action in slot i of the store's kind, or none.
static const store_action *store_action_of(const town_store *s_ptr, int i)
{
	if (i < 0 || i >= STORE_ACTIONS || s_ptr->kind >= max_st_idx) return nullptr;
	int a = st_info[s_ptr->kind].actions[i];
	if (a < 0 || a >= max_ba_idx) return nullptr;
	return &ba_info[a];
}

// Who the player is to the owner: liked is asked before hated.
static int buyer_state(const town_store *s_ptr)
{
	if (is_state(s_ptr, STORE_LIKED)) return STORE_LIKED;
	if (is_state(s_ptr, STORE_HATED)) return STORE_HATED;
	return STORE_NORMAL;
}

// Whether the action is open to the buyer. A restriction the game does not
// know is held as strictly as 2, so what the list shows closed is closed.
static bool bldg_open_to(const store_action *ba, int state)
{
	if (state == STORE_LIKED) return TRUE;
	if (ba->restriction == 0) return TRUE;
	if (ba->restriction == 1) return state != STORE_HATED;
	return FALSE;
}

char bldg_action_key(const town_store *s_ptr, int i)
{
	const store_action *ba = store_action_of(s_ptr, i);
	if (!ba || ba->letter == '.') return 0;
	return ba->letter;
}

int bldg_action_of_key(const town_store *s_ptr, int key)
{
	if (!key) return -1;
	for (int i = 0; i < STORE_ACTIONS; i++)
		if (bldg_action_key(s_ptr, i) == key) return i;
	return -1;
}

// The price text of an action for the buyer ("" when free), and its colour.
static void action_price(const store_action *ba, int state, char *buf, size_t len, byte *attr)
{
	buf[0] = '\0';
	*attr = TERM_WHITE;
	if (!bldg_open_to(ba, state)) {
		strnfmt(buf, len, "(閉店)");
		*attr = TERM_L_DARK;
	} else if (ba->costs[state]) {
		strnfmt(buf, len, "($%d)", (int)ba->costs[state]);
		*attr = state == STORE_LIKED ? TERM_L_GREEN : state == STORE_HATED ? TERM_RED : TERM_YELLOW;
	}
}

// The rows' first column and the width of the left column (the right one
// runs to the edge of the 80 columns): an action's line is cut to its
// column, never its price, so the next column draws over no part of it.
#define BLDG_ROW_COL 17
#define BLDG_ROW_WIDTH 30
#define BLDG_SCREEN_COLS 80

void show_building(town_store *s_ptr)
{
	int state = buyer_state(s_ptr);
	for (int i = 0; i < STORE_ACTIONS; i++) {
		const store_action *ba = store_action_of(s_ptr, i);
		char key = bldg_action_key(s_ptr, i);
		if (!ba || !key) continue;
		char price[32];
		byte attr;
		action_price(ba, state, price, sizeof(price), &attr);
		// The name gives way to the price: one blank before it, and the key's
		// " k) " before the name.
		int width = i % 2 ? BLDG_SCREEN_COLS - BLDG_ROW_COL - BLDG_ROW_WIDTH : BLDG_ROW_WIDTH;
		int room = width - 4 - (price[0] ? 1 + (int)strlen(price) : 0);
		char name[80];
		strnfmt(name, sizeof(name), "%s", ba_name + ba->jname);
		name[find_break(name, MAX(room, 0), FALSE)] = '\0';
		char line[128];
		strnfmt(line, sizeof(line), " %c) %s%s%s", key, name, price[0] ? " " : "", price);
		c_put_str(attr, line, 21 + i / 2, BLDG_ROW_COL + (i % 2) * BLDG_ROW_WIDTH);
	}
}

bool bldg_process_command(town_store *s_ptr, int i)
{
	const store_action *ba = store_action_of(s_ptr, i);
	if (!ba) return FALSE;
	const bldg_row *row = bldg_row_find(ba->action);
	if (!row) return FALSE;

	int state = buyer_state(s_ptr);
	if (!bldg_open_to(ba, state)) {
		bldg_say("それを選択する権利はありません！");
		return FALSE;
	}
	if (p_ptr->loan && !p_ptr->loan_time && !row->overdue_ok) {
		bldg_say("借金を返すまでそれはできません。");
		return FALSE;
	}
	bldg_ctx c = { s_ptr, ba, ba->action, ba->costs[state], FALSE, FALSE };
	if (c.price > p_ptr->au) {
		bldg_say("お金が足りません！");
		return FALSE;
	}
	c.free = c.price == 0;

	leave_bldg = FALSE;
	if (row->run(&c) && c.price > 0) {
		// A handler that set its own price has checked it against the purse.
		p_ptr->au -= MIN(c.price, p_ptr->au);
		p_ptr->redraw |= PR_GOLD;
	}
	// Unpaid actions change the purse too: shares, bounties, loans, wagers.
	store_prt_gold();
	if (leave_bldg) leave_store = TRUE;
	return c.recreate;
}
