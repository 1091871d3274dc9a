// The buildings with a dialogue or a game of their own: the arena, the
// casino's four games, the inn, the daily share of gold and the castle
// offices that give, reward and close the quests of their chains.
#include "town/bldg.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/limits.h"
#include "data/randline.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/quest.h"

#include <cctype>
#include <climits>
#include <cstdlib>

// ---- The share of gold ----

static void share_gold(void)
{
	int gold = p_ptr->lev * 20;
	bldg_add_gold(gold);
	msg_format("＄%d を手に入れた。", gold);
	msg_print(NULL);
}

// Never charged: the share is free once a day.
bool bldg_share_gold(bldg_ctx *)
{
	if (p_ptr->service_used[7]) {
		bldg_say("今日の分け前はすでに支払ったぞ！");
		return FALSE;
	}
	share_gold();
	p_ptr->service_used[7] = 1;
	return FALSE;
}

// ---- The arena ----

// clang-format off
const s16b arena_monsters[ARENA_MONSTERS + 1] = {
	 30,  43, 102, 118, 126, 149, 173, 183, 188, 191,
	216, 230, 238, 244, 255, 262, 293, 297, 321, 349,
	372, 401, 415, 454, 464, 485, 538, 631, 641,   0,
};
// clang-format on

void reset_tim_flags(void)
{
	p_ptr->fast = p_ptr->slow = p_ptr->blind = p_ptr->paralyzed = 0;
	p_ptr->confused = p_ptr->afraid = p_ptr->image = p_ptr->poisoned = 0;
	p_ptr->cut = p_ptr->stun = p_ptr->protevil = p_ptr->protgood = 0;
	p_ptr->invuln = p_ptr->hero = p_ptr->shero = p_ptr->shield = 0;
	p_ptr->blessed = p_ptr->tim_invis = p_ptr->tim_infra = 0;
	p_ptr->oppose_acid = p_ptr->oppose_elec = p_ptr->oppose_fire = 0;
	p_ptr->oppose_cold = p_ptr->oppose_pois = 0;
	p_ptr->confusing = 0;
}

// The next opponent's race, or 0 when the wins (from the savefile) point
// outside the list or at a race the tables lack.
static int arena_opponent(void)
{
	int wins = p_ptr->arena_wins;
	if (wins < 0 || wins >= ARENA_MONSTERS) return 0;
	int r_idx = arena_monsters[wins];
	return r_idx > 0 && r_idx < max_r_idx ? r_idx : 0;
}

bool bldg_arena_next(bldg_ctx *)
{
	if (p_ptr->arena_wins == ARENA_MONSTERS) {
		bldg_say("あなたは勝利者だ。 アリーナでのセレモニーに参加しなさい。");
		return FALSE;
	}
	if (p_ptr->arena_wins > ARENA_MONSTERS) {
		bldg_say("あなたはすべての敵に勝利した。");
		return FALSE;
	}
	int r_idx = arena_opponent();
	if (!r_idx) return FALSE;
	msg_format("%s に挑戦するものはいないか？", bldg_race_name(r_idx));
	msg_print(NULL);
	return FALSE;
}

static void show_text_file(cptr name)
{
	screen_save();
	(void)show_file(name, nullptr, 0, 0);
	screen_load();
}

bool bldg_arena_rules(bldg_ctx *)
{
	show_text_file("arena.txt");
	return FALSE;
}

bool bldg_arena_enter(bldg_ctx *)
{
	if (p_ptr->arena_wins == ARENA_MONSTERS) {
		clear_bldg(5, 19);
		prt("アリーナの優勝者！", 5, 0);
		prt("おめでとう！あなたは全ての敵を倒しました。", 7, 0);
		prt("賞金として $10,000 が与えられます。", 8, 0);
		clear_bldg(10, 11);
		bldg_add_gold(10000);
		bldg_say("スペースキーで続行");
		p_ptr->arena_wins = ARENA_MONSTERS + 1;
		return FALSE;
	}
	if (p_ptr->arena_wins > ARENA_MONSTERS) {
		bldg_say("あなたはアリーナに入り、しばらくの間栄光にひたった。");
		return FALSE;
	}
	if (!arena_opponent()) return FALSE;
	p_ptr->in_arena = 1;
	p_ptr->exit_bldg = 0;
	reset_tim_flags();
	p_ptr->leaving = TRUE;
	p_ptr->oldpy = py;
	p_ptr->oldpx = px;
	leave_bldg = TRUE;
	return FALSE;
}

// The arena's gate, the shop entrance in its north wall, stays shut until
// the fight is won; then it leads back to the street before the arena's
// door (oldpy, oldpx, kept from the way in).
void arena_gate(void)
{
	if (cave[py][px].feat != FEAT_SHOP) {
		msg_print("闘技場の門は北の壁にある。");
		return;
	}
	if (!p_ptr->exit_bldg) {
		msg_print("門は閉ざされている。相手を倒すまで闘技場からは出られない！");
		return;
	}
	msg_print("門をくぐって闘技場を後にした。");
	p_ptr->in_arena = 0;
	p_ptr->leaving = TRUE;
}

void arena_no_stairs(void)
{
	if (p_ptr->exit_bldg) msg_print("闘技場に階段はない。北の門から外へ出られる。");
	else msg_print("闘技場に階段はない。相手を倒すまで外へは出られない！");
}

// ---- The casino ----

// One game: whether the player won, and at what odds.
typedef bool (*gamble_game)(int *odds);

static bool game_in_between(int *odds)
{
	c_put_str(TERM_GREEN, "イン・ビトイーン", 5, 2);
	*odds = 3;
	int black1 = randint(10);
	int black2 = randint(10);
	int red = randint(10);
	prt(format("黒ダイス: %d        黒ダイス: %d", black1, black2), 8, 3);
	prt(format("赤ダイス: %d", red), 11, 14);
	return (black1 < red && red < black2) || (black2 < red && red < black1);
}

// Re-rolls a point; the chance of neither the point nor a seven for this
// many rolls is below one in 10^120, and the bound keeps the loop finite.
#define CRAPS_MAX_ROLLS 1000

static bool game_craps(int *odds)
{
	c_put_str(TERM_GREEN, "クラップス", 5, 2);
	*odds = 1;
	int d1 = randint(6);
	int d2 = randint(6);
	int point = d1 + d2;
	prt(format("１振りめ: %d %d      合計: %d", d1, d2, point), 7, 5);
	if (point == 2 || point == 3 || point == 12) return FALSE;
	if (point == 7 || point == 11) return TRUE;
	for (int n = 0; n < CRAPS_MAX_ROLLS; n++) {
		bldg_say("なにかキーを押すともう一回振ります。");
		d1 = randint(6);
		d2 = randint(6);
		int total = d1 + d2;
		prt(format("出目: %d %d          合計:      %d", d1, d2, total), 8, 5);
		if (total == point) return TRUE;
		if (total == 7) return FALSE;
	}
	return FALSE;
}

static bool game_roulette(int *odds)
{
	c_put_str(TERM_GREEN, "ルーレット", 5, 2);
	*odds = 10;
	prt("0  1  2  3  4  5  6  7  8  9", 7, 5);
	prt("--------------------------------", 8, 3);
	char buf[80] = "";
	(void)get_string("何番？ (0-9): ", buf, sizeof(buf));
	long choice = std::strtol(buf, nullptr, 10);
	if (choice < 0) {
		msg_print("0番にしとくぜ。");
		choice = 0;
	} else if (choice > 9) {
		msg_print("ＯＫ、9番にしとくぜ。");
		choice = 9;
	}
	msg_print(NULL);
	int roll = Rand_div(10);
	prt(format("ルーレットは回り、止まった。勝者は %d番だ。", roll), 13, 3);
	prt("", 9, 0);
	prt("*", 9, 5 + 3 * roll);
	return roll == choice;
}

// The dice-slot symbols, by the draw.
#define FRUIT_LEMON 0
#define FRUIT_ORANGE 1
#define FRUIT_CHERRY 5
#define FRUITS 6

static cptr const fruit[FRUITS] = { "レモン", "オレンジ", "剣", "盾", "プラム", "チェリー" };

struct fruit_picture {
	byte attr; // of rows 1 to 6; rows 7 and 8 take attr2
	byte attr2;
	cptr rows[8];
	cptr name;
};

// clang-format off
static const fruit_picture fruit_pictures[FRUITS] = {
	{ TERM_YELLOW, TERM_YELLOW, { "   ####.", "  #    #", " #     #", "#      #",
	                              "#      #", "#     # ", "#    #  ", ".####   " }, " レモン " },
	{ TERM_ORANGE, TERM_ORANGE, { "   ##   ", "  #..#  ", " #....# ", "#......#",
	                              "#......#", " #....# ", "  #..#  ", "   ##   " }, "オレンジ" },
	{ TERM_SLATE,  TERM_UMBER,  { "   Λ   ", "   ||   ", "   ||   ", "   ||   ",
	                              "   ||   ", "   ||   ", " |=亜=| ", "   目   " }, "  剣    " },
	{ TERM_SLATE,  TERM_SLATE,  { " ###### ", "#      #", "# ++++ #", "# +==+ #",
	                              "#  ++  #", " #    # ", "  #  #  ", "   ##   " }, "  盾    " },
	{ TERM_VIOLET, TERM_VIOLET, { "   ##   ", " ###### ", "########", "########",
	                              "########", " ###### ", "  ####  ", "   ##   " }, " プラム " },
	{ TERM_RED,    TERM_RED,    { "      ##", "   ###  ", "  #..#  ", "  #..#  ",
	                              " ###### ", "#..##..#", "#..##..#", " ##  ## " }, "チェリー" },
};
// clang-format on

static void display_fruit(int row, int col, int which)
{
	const fruit_picture *f = &fruit_pictures[which];
	for (int i = 0; i < 8; i++) c_put_str(i < 6 ? f->attr : f->attr2, f->rows[i], row + i, col);
	prt(f->name, row + 8, col);
}

// What three symbols pay: three equal, or two cherries first; 0 loses.
static int dice_slot_odds(int c1, int c2, int c3)
{
	if (c1 == c2 && c2 == c3) {
		if (c1 == FRUIT_LEMON) return 4;
		if (c1 == FRUIT_ORANGE) return 6;
		return (c1 + 1) * (c1 + 1);
	}
	if (c1 == FRUIT_CHERRY && c2 == FRUIT_CHERRY) return c3 + 2;
	return 0;
}

static bool game_dice_slots(int *odds)
{
	c_put_str(TERM_GREEN, "ダイス・スロット", 5, 2);
	int c1 = Rand_div(FRUITS);
	int c2 = Rand_div(FRUITS);
	int c3 = Rand_div(FRUITS);
	prt(format("%s %s %s", fruit[c1], fruit[c2], fruit[c3]), 15, 37);
	prt("/--------------------------\\", 7, 2);
	prt("\\--------------------------/", 17, 2);
	display_fruit(8, 3, c1);
	display_fruit(8, 12, c2);
	display_fruit(8, 21, c3);
	*odds = dice_slot_odds(c1, c2, c3);
	return *odds > 0;
}

// Rounds one sitting may play: each asks a key, so only a key script that
// never stops could reach it.
#define GAMBLE_MAX_ROUNDS 10000

// Thrown out of the casino: the store screen closes.
static void thrown_out(cptr text)
{
	bldg_say(text);
	leave_bldg = TRUE;
}

// The wager asked for, kept within what the house takes: 0 when the
// player has too little gold or walked away. The range offered is what
// the house takes and the purse covers.
static s32b gamble_wager(void)
{
	s32b maxbet = p_ptr->lev * (p_ptr->lev > 9 ? 1000 : 100);
	if (p_ptr->au < 1) {
		bldg_say("賭ける金も持たずに来たのか？");
		return 0;
	}
	char buf[33] = "";
	if (!get_string(format("賭け金 (1-%ld)？", (long)MIN(maxbet, p_ptr->au)), buf, sizeof(buf))) return 0;
	cptr p = buf;
	while (*p == ' ') p++;
	long long asked = std::strtoll(p, nullptr, 10);
	if (asked > p_ptr->au) {
		thrown_out("おい！金が足りないじゃないか！出ていけ！");
		return 0;
	}
	s32b wager = (s32b)asked;
	if (asked > maxbet) {
		msg_format("%ldゴールドだけ受けよう。残りは取っときな。", (long)maxbet);
		wager = maxbet;
	} else if (asked < 1) {
		msg_print("ＯＫ、１ゴールドからはじめよう。");
		wager = 1;
	}
	msg_print(NULL);
	return wager;
}

// One sitting at the casino: a wager, then games until the player stops or
// cannot cover the wager any more.
static void gamble_comm(gamble_game game)
{
	screen_save();
	clear_bldg(5, 23);
	s32b wager = gamble_wager();
	if (!wager) {
		screen_load();
		return;
	}
	s32b before = p_ptr->au;
	prt(format("ゲーム前の所持金: %9ld", (long)before), 20, 2);
	prt(format("現在の掛け金:     %9ld", (long)wager), 21, 2);
	for (int round = 0; round < GAMBLE_MAX_ROUNDS; round++) {
		clear_bldg(5, 19);
		int odds = 0;
		if (game(&odds)) {
			bldg_add_gold((s64b)odds * wager);
			prt("あなたの勝ち", 16, 37);
			prt(format("倍率: %d", odds), 17, 37);
		} else {
			bldg_add_gold(-(s64b)wager);
			prt("あなたの負け", 16, 37);
			prt("", 17, 37);
		}
		prt(format("現在の所持金:    %9ld", (long)p_ptr->au), 22, 2);
		prt("もう一度(Y/N)？", 18, 37);
		move_cursor(18, 54);
		char again = inkey();
		if (p_ptr->au < wager) {
			thrown_out("おい！金が足りないじゃないか！ここから出て行け！");
			screen_load();
			return;
		}
		if (again == 'y' || again == 'Y') continue;
		prt("", 18, 37);
		if (p_ptr->au < before) bldg_say("「金をスッてしまったな、わはは！うちに帰った方がいいぜ。」");
		else bldg_say("「今回は儲けたな！でも次はこっちが勝ってやるからな、絶対に！」");
		break;
	}
	screen_load();
}

bool bldg_in_between(bldg_ctx *)
{
	gamble_comm(game_in_between);
	return FALSE;
}

bool bldg_casino_rules(bldg_ctx *)
{
	show_text_file("gambling.txt");
	return FALSE;
}

bool bldg_craps(bldg_ctx *)
{
	gamble_comm(game_craps);
	return FALSE;
}

bool bldg_roulette(bldg_ctx *)
{
	gamble_comm(game_roulette);
	return FALSE;
}

bool bldg_dice_slots(bldg_ctx *)
{
	gamble_comm(game_dice_slots);
	return FALSE;
}

// ---- The inn ----

// The shape whose hours are a vampire's.
#define MIMIC_VAMPIRE 8

bool bldg_is_vampire(void)
{
	return (race_class_flags1() & PR1_VAMPIRE) || p_ptr->mimic_form == MIMIC_VAMPIRE;
}

int bldg_hour(s32b when)
{
	return (int)((((s64b)when + 28800) / 4800) % 24);
}

static bool is_night(int hour) { return hour < 6 || hour > 17; }

// A night's sleep is less than a day of steps of 80 turns.
#define INN_MAX_STEPS (24 * 4800 / 80)

bool bldg_inn_rest(bldg_ctx *)
{
	bool vampire = bldg_is_vampire();
	bool night = is_night(bldg_hour(turn));
	if (vampire && night) {
		bldg_say("不死なる者には部屋は昼間だけ利用可能です。");
		return FALSE;
	}
	if (!vampire && !night) {
		bldg_say("部屋は夜だけ使用可能です。");
		return FALSE;
	}
	if (p_ptr->poisoned || p_ptr->cut) {
		bldg_say("あなたに必要なのは部屋ではなく、治療師です。");
		msg_print("すみません、でもうちで誰かに死なれちゃ困りますんで。");
		return FALSE;
	}
	for (int n = 0; n < INN_MAX_STEPS && is_night(bldg_hour(turn)) != vampire; n++) turn += 80;
	p_ptr->chp = p_ptr->mhp;
	p_ptr->chp_frac = 0;
	p_ptr->csp = p_ptr->msp;
	p_ptr->csp_frac = 0;
	(void)set_blind(0);
	(void)set_confused(0);
	p_ptr->stun = 0;
	p_ptr->redraw |= PR_HP | PR_MANA;
	msg_print(vampire ? "あなたはリフレッシュして目覚め、新たな夜を迎えた。" : "あなたはリフレッシュして目覚め、新たな日を迎えた。");
	p_ptr->leaving = TRUE;
	p_ptr->oldpy = py;
	p_ptr->oldpx = px;
	select_bounties();
	return TRUE;
}

bool bldg_inn_meal(bldg_ctx *)
{
	if (bldg_is_vampire()) {
		msg_print("うちには吸血鬼むけの食べ物は置いてません!");
		return TRUE;
	}
	bldg_say("バーテンはいくらかの食べ物とビールをくれた。");
	(void)set_food(14999);
	return TRUE;
}

bool bldg_inn_rumour(bldg_ctx *)
{
	char rumour[1024] = "";
	if (!get_rnd_line("rumors.txt", rumour)) msg_format("%s", rumour);
	msg_print(NULL);
	return TRUE;
}

// ---- The castle offices ----

void get_questinfo(int q_idx)
{
	const quest_type *q_ptr = &quest[q_idx];
	prt(format("クエスト情報 (危険度: %d 階相当)", (int)q_ptr->level), 5, 0);
	prt(q_ptr->name, 7, 0);
	for (int i = 0; i < QUEST_DESC_LINES && q_ptr->desc[i][0]; i++) c_put_str(TERM_YELLOW, q_ptr->desc[i], 8 + i, 0);
}

bool castle_quest(int y, int x)
{
	clear_bldg(7, 18);
	int slot = cave[y][x].special;
	int q = slot > 0 && slot < MAX_PLOTS ? plots[slot] : 0;
	// The chain slot and its quest come from the map and the savefile.
	if (q <= 0 || q >= max_q_idx || !quest) {
		put_str("今のところクエストはありません。", 8, 0);
		return FALSE;
	}
	quest_type *q_ptr = &quest[q];
	switch (q_ptr->status) {
	case QUEST_STATUS_COMPLETED:
		q_ptr->status = QUEST_STATUS_FINISHED;
		(void)process_hooks(HOOK_QUEST_FINISH, "(d)", q);
		return TRUE;
	case QUEST_STATUS_TAKEN:
		put_str("あなたは現在のクエストを終了させていません！", 8, 0);
		put_str("CTRL-Qを使えばクエストの状態がチェックできます。", 9, 0);
		put_str("クエストを終わらせたら戻って来て下さい。", 12, 0);
		return FALSE;
	case QUEST_STATUS_FAILED:
		q_ptr->status = QUEST_STATUS_FAILED_DONE;
		(void)process_hooks(HOOK_QUEST_FAIL, "(d)", q);
		return FALSE;
	case QUEST_STATUS_UNTAKEN:
		if (process_hooks(HOOK_INIT_QUEST, "(d)", q)) return FALSE;
		q_ptr->status = QUEST_STATUS_TAKEN;
		get_questinfo(q);
		if (q_ptr->type == 0 && q_ptr->init) (void)q_ptr->init(q);
		return TRUE;
	default:
		return FALSE;
	}
}

// The office is the first grid, column by column, whose feature is the
// action code + 69.
bool bldg_castle_quest(bldg_ctx *c)
{
	int feat = c->code + 69;
	for (int x = 1; x < cur_wid - 1; x++)
		for (int y = 1; y < cur_hgt - 1; y++) {
			if (cave[y][x].feat != feat) continue;
			c->recreate = castle_quest(y, x);
			return FALSE;
		}
	msg_format("エラー: クエスト情報が見つかりません: %d", feat);
	return FALSE;
}
