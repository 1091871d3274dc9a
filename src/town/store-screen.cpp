// The store screen: entering and leaving a store, its pages of stock, the
// command loop with its keys, and the trading commands (buying, selling,
// giving, examining, stealing, ordering) and the home reached from afar.
#include "town/store.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd3.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/bldg.h"

#define ESCAPE 27
#define KTRL(X) ((X)&0x1F)
#define NAME_LEN 160

static bool in_home(void) { return cur_store_num == STORE_HOME; }
static bool in_museum(void) { return (st_info[cur_store_num].flags1 & SF1_MUSEUM) != 0; }
// A building holds no goods: its screen is its actions'.
static bool is_building(void) { return st_info[cur_store_num].max_obj == 0 && !in_home(); }

// The Japanese or English name of a store kind or owner.
static cptr kind_name(int k) { return st_name + (english_others ? st_info[k].name : st_info[k].jname); }
static cptr owner_name(const store_owner *ow) { return ow_name + (english_monster ? ow->name : ow->jname); }

static s32b clamp_total(s64b v) { return v > 0x7FFFFFFFLL ? 0x7FFFFFFF : (s32b)v; }

// ---- The screen ----

void store_prt_gold(void)
{
	prt("手持ちのお金: ", 19, 53);
	prt(format("%9ld", (long)p_ptr->au), 19, 68);
}

// A name drawn from col cut on a character to at most most bytes and to
// the room before next, the column the row draws next: a column written
// over the name's last character would leave half of it behind.
static void cut_name(char *name, int col, int next, int most)
{
	int room = next - col < most ? next - col : most;
	name[find_break(name, room, FALSE)] = '\0';
}

static void display_symbol(const object_type *o_ptr, int row)
{
	if (!o_ptr->k_idx) {
		Term_putch(3, row, 1, ' ');
		return;
	}
	const object_kind *k = &k_info[o_ptr->k_idx];
	byte a = k->flavor ? misc_to_attr[k->flavor] : k->x_attr;
	char c = k->flavor ? misc_to_char[k->flavor] : k->x_char;
	Term_putch(3, row, a, c);
}

static void display_entry(int pos)
{
	object_type *o_ptr = &st_ptr->items[pos];
	int row = pos % STORE_PAGE + 6;
	prt(format("%c) ", 'a' + pos % STORE_PAGE), row, 0);
	int col = 3;
	if (show_store_graph) {
		display_symbol(o_ptr, row);
		col = 5;
	}
	char name[NAME_LEN];
	byte attr = tval_to_attr[o_ptr->tval & 0x7F];
	if (in_home() || in_museum()) {
		object_desc(name, o_ptr, TRUE, 3);
		cut_name(name, col, show_weights ? 67 : 80, show_weights ? 65 : 75);
		c_put_str(attr, name, row, col);
		if (show_weights)
			put_str(format("%3d.%02d kg", (int)(o_ptr->weight / 20), (int)(o_ptr->weight * 5 % 100)), row, 67);
		return;
	}
	object_desc_store(name, o_ptr, TRUE, 3);
	cut_name(name, col, show_weights ? 60 : 68, show_weights ? 58 : 65);
	c_put_str(attr, name, row, col);
	if (show_weights) put_str(format("%3d.%02d", (int)(o_ptr->weight / 20), (int)(o_ptr->weight * 5 % 100)), row, 60);
	if (o_ptr->ident & IDENT_FIXED) {
		put_str(format("%9ld固", (long)price_item(o_ptr, ot_ptr->inflate_last, FALSE)), row, 68);
		return;
	}
	s64b x;
	if (auto_haggle) {
		x = price_item(o_ptr, ot_ptr->inflate_last, FALSE);
		if (!noneedtobargain((s32b)x)) x += x / 10;
	} else
		x = price_item(o_ptr, ot_ptr->inflate_first, FALSE);
	put_str(format("%9ld  ", (long)clamp_total(x)), row, 68);
}

void display_inventory(void)
{
	int k;
	for (k = 0; k < STORE_PAGE && store_top + k < st_ptr->item_count; k++) display_entry(store_top + k);
	for (int i = k; i < STORE_PAGE + 1 && i + 6 <= 18; i++) prt("", i + 6, 0);
	put_str("          ", 5, 20);
	if (st_ptr->item_count > STORE_PAGE) {
		prt("-続く-", k + 6, 3);
		put_str(format("(%dページ)", store_top / STORE_PAGE + 1), 5, 20);
	}
}

void display_store(void)
{
	Term_clear();
	if (in_home() || in_museum()) {
		if (!in_home()) put_str(kind_name(cur_store_num), 3, 30);
		else if (cp_ptr && cp_ptr->magic_key == 12 && p_ptr->town_num == 20) put_str("ホールの中身", 3, 30);
		else put_str("我が家", 3, 30);
		put_str("アイテムの一覧", 5, 4);
		if (show_weights) put_str("重さ", 5, 72);
	} else if (is_building()) {
		// A building keeps no goods: its owner and name, and the rows below
		// are the actions' own.
		put_str(owner_name(ot_ptr), 3, 10);
		put_str(kind_name(cur_store_num), 3, 50);
		store_prt_gold();
		return;
	} else {
		put_str(owner_name(ot_ptr), 3, 10);
		put_str(format("%s (%ld)", kind_name(cur_store_num), (long)ot_ptr->max_cost), 3, 50);
		put_str("商品の一覧", 5, 7);
		if (show_weights) put_str("重さ", 5, 62);
		put_str("価格", 5, 73);
	}
	store_prt_gold();
	display_inventory();
}

// Asks for a stock entry of the page: FALSE on Escape.
static bool get_stock(int *com_val, cptr pmt, int i, int j)
{
	if (repeat_pull(com_val) && *com_val >= i && *com_val <= j) return TRUE;
	char out_val[NAME_LEN];
	strnfmt(out_val, sizeof(out_val), "(%s:%c-%c, ESCで中断) %s", in_home() || in_museum() ? "アイテム" : "商品", 'a' + i, 'a' + j,
	    pmt);
	char command = 0;
	bool ok = FALSE;
	for (int tries = 0; tries < 1000; tries++) {
		if (!get_com(out_val, &command)) break;
		int k = command >= 'a' && command <= 'z' ? command - 'a' : -1;
		if (k >= i && k <= j) {
			*com_val = k;
			ok = TRUE;
			break;
		}
		bell();
	}
	prt("", 0, 0);
	if (!ok) return FALSE;
	repeat_push(*com_val);
	return TRUE;
}

// An entry of the page chosen with the prompt, as a stock index.
static bool choose_entry(int *item, cptr pmt)
{
	int i = st_ptr->item_count - store_top;
	if (i > STORE_PAGE) i = STORE_PAGE;
	if (i <= 0 || !get_stock(item, pmt, 0, i - 1)) return FALSE;
	*item += store_top;
	return TRUE;
}

// ---- Stock leaving the store ----

// What follows when the stock has run out: a new owner or new goods.
static void store_emptied(void)
{
	int town_num = p_ptr->town_num, which = cur_store_num;
	if (retire_owner_p()) {
		msg_print("店主は引退した。");
		store_shuffle(which);
	} else
		msg_print("店主は新たな在庫を取り出した。");
	for (int i = 0; i < 10; i++) store_maint(town_num, which);
	(void)store_select(town_num, which);
	store_top = 0;
}

// Takes amt of the entry away, and draws what changed.
static void stock_taken(int item, int amt)
{
	int before = st_ptr->item_count;
	store_item_increase(item, -amt);
	store_item_optimize(item);
	if (!st_ptr->item_count && !in_home()) store_emptied();
	if (before == st_ptr->item_count) {
		display_entry(item);
		return;
	}
	if (!st_ptr->item_count) store_top = 0;
	else if (store_top >= st_ptr->item_count) store_top = store_top >= STORE_PAGE ? store_top - STORE_PAGE : 0;
	display_inventory();
}

// A copy of amt of the entry (a wand takes its share of the charges).
static void copy_part(object_type *dst, const object_type *src, int amt)
{
	object_copy(dst, src);
	if (src->tval == TV_WAND && src->number) dst->pval = src->pval * amt / src->number;
	dst->number = (byte)amt;
}

// Asks how many of an entry to take, after checking one would fit:
// FALSE when none is taken.
static bool ask_amount(const object_type *o_ptr, object_type *forge, int *amt, bool tell_price, s32b best)
{
	copy_part(forge, o_ptr, 1);
	if (!inven_carry_okay(forge)) {
		msg_print("そんなにアイテムを持てない。");
		return FALSE;
	}
	*amt = 1;
	if (o_ptr->number > 1) {
		if (tell_price) msg_format("一つにつき $%ldです。", (long)best);
		*amt = get_quantity(NULL, o_ptr->number);
		if (*amt <= 0) return FALSE;
	}
	copy_part(forge, o_ptr, *amt);
	if (!inven_carry_okay(forge)) {
		msg_print("そんなにアイテムを持てない。");
		return FALSE;
	}
	return TRUE;
}

// Puts the object into the pack and names it with the message's slot.
static void carry_and_tell(object_type *forge, cptr fmt)
{
	char name[NAME_LEN];
	int slot = inven_carry(forge, FALSE);
	if (slot < 0) return;
	object_desc(name, &inventory[slot], TRUE, 3);
	msg_format(fmt, name, index_to_label(slot));
	handle_stuff();
}

// The copy becomes the player's: its kind known, no marks of the store.
static void make_players(object_type *forge)
{
	object_aware(forge);
	forge->ident &= ~IDENT_FIXED;
}

void store_purchase(void)
{
	if (in_museum()) {
		msg_print("博物館から取り出すことはできません。");
		return;
	}
	if (st_ptr->item_count <= 0) {
		msg_print(in_home() ? "我が家には何も置いてありません。" : "現在商品の在庫を切らしています。");
		return;
	}
	cptr pmt = cur_store_num == STORE_BLACK ? "どれ? " : (in_home() ? "どのアイテムを取りますか? " : "どの品物が欲しいんだい? ");
	int item;
	if (!choose_entry(&item, pmt)) return;
	object_type *o_ptr = &st_ptr->items[item];
	object_type forge;
	copy_part(&forge, o_ptr, 1);
	s32b best = in_home() ? 0 : price_item(&forge, ot_ptr->inflate_last, FALSE);
	int amt;
	if (!ask_amount(o_ptr, &forge, &amt, !in_home() && (o_ptr->ident & IDENT_FIXED), best)) return;

	if (in_home()) {
		if (o_ptr->tval == TV_WAND) o_ptr->pval -= forge.pval;
		carry_and_tell(&forge, "%s(%c)を取った。");
		stock_taken(item, amt);
		return;
	}

	s32b price;
	if (o_ptr->ident & IDENT_FIXED) price = clamp_total((s64b)best * amt);
	else {
		char name[NAME_LEN];
		object_desc_store(name, &forge, TRUE, 3);
		msg_format("%s(%c)を購入する。", name, 'a' + item % STORE_PAGE);
		msg_print(NULL);
		bool cancel = purchase_haggle(&forge, &price);
		if (st_ptr->closed_until >= turn || cancel) return;
	}
	if ((s64b)price == (s64b)best * amt) o_ptr->ident |= IDENT_FIXED;
	if (price > p_ptr->au) {
		msg_print("お金が足りません。");
		return;
	}
	say_comment_1();
	sound(SOUND_BUY);
	decrease_insults();
	p_ptr->au -= price;
	store_prt_gold();
	make_players(&forge);
	char name[NAME_LEN];
	object_desc(name, &forge, TRUE, 3);
	msg_format("%sを $%ldで購入しました。", name, (long)price);
	forge.note = 0;
	if (o_ptr->tval == TV_WAND) o_ptr->pval -= forge.pval;
	carry_and_tell(&forge, "%s(%c)を持っている。");
	stock_taken(item, amt);
}

void store_stole(void)
{
	if (in_home()) {
		msg_print("我が家のアイテムは盗めない!");
		return;
	}
	if (st_ptr->item_count <= 0) {
		msg_print("盗む物がない。");
		return;
	}
	int item;
	if (!choose_entry(&item, "どのアイテムを盗みますか? ")) return;
	object_type *o_ptr = &st_ptr->items[item];
	object_type forge;
	int amt;
	if (!ask_amount(o_ptr, &forge, &amt, FALSE, 0)) return;

	s64b w = (s64b)amt * o_ptr->weight;
	s64b d = p_ptr->stat_ind[A_DEX];
	s64b range = (cp_ptr && cp_ptr->powers[0] == 56) ? w / 20 + 40 - d + 25 : w / 5 + 40 - d;
	if (range > 0x7FFFFFFF) range = 0x7FFFFFFF;
	if (range < 1) range = 1;
	if (Rand_div((s32b)range) > 10) {
		msg_print("盗もうとしたところを店主に見つかった！");
		say_comment_4();
		st_ptr->insults = st_ptr->good_deals = st_ptr->bad_deals = 0;
		s64b until = (s64b)turn + 500001 + Rand_div(500000);
		st_ptr->closed_until = clamp_total(until);
		say_store_shut();
		return;
	}
	make_players(&forge);
	char name[NAME_LEN];
	object_desc(name, &forge, TRUE, 3);
	msg_format("%sを盗んだ。", name);
	forge.note = 0;
	if (o_ptr->tval == TV_WAND) o_ptr->pval -= forge.pval;
	carry_and_tell(&forge, "%s(%c)を手に入れた。");
	stock_taken(item, amt);
}

// The pack's item shrinks by the amount that went into the store.
static void pack_gives(int item, int amt, const object_type *forge)
{
	object_type *o_ptr = &inventory[item];
	if (o_ptr->tval == TV_WAND && amt < o_ptr->number) o_ptr->pval -= forge->pval;
	inven_item_increase(item, -amt);
	inven_item_describe(item);
	(void)inven_item_optimize(item);
	handle_stuff();
}

// The object joins the home or museum, and its page is shown.
static void home_takes(object_type *forge)
{
	int slot = home_carry(forge);
	if (slot < 0) return;
	store_top = slot / STORE_PAGE * STORE_PAGE;
	display_inventory();
}

static bool will_buy_hook(object_type *o_ptr) { return store_will_buy(o_ptr); }

// Whether the object may leave the pack here; says why not.
static bool may_part_with(int item)
{
	object_type *o_ptr = &inventory[item];
	if (o_ptr->ident & IDENT_CURSED) {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		if (item >= INVEN_WIELD) {
			msg_print("ふーむ、どうやらそれは呪われているようだね。");
			return FALSE;
		}
		if (f4 & TR4_CURSE_NO_DROP) {
			msg_print("ふーむ、どうやらそれは手放すことができないようだね。");
			return FALSE;
		}
	}
	if (cp_ptr && cp_ptr->magic_key == 12 && o_ptr->tval == TV_TOOL && o_ptr->sval == 1) {
		msg_print("それを我が家に置くといくつもの次元に問題が起きます。");
		return FALSE;
	}
	return TRUE;
}

// The sale itself, once the object is known to fit: FALSE when no deal.
static void sell_to_store(int item, int amt, object_type *forge, cptr o_name)
{
	object_type *o_ptr = &inventory[item];
	msg_format("%s(%c)を売却する。", o_name, index_to_label(item));
	msg_print(NULL);
	s32b price;
	bool cancel = sell_haggle(forge, &price);
	if (st_ptr->closed_until >= turn || cancel) return;
	say_comment_1();
	sound(SOUND_SELL);
	decrease_insults();
	p_ptr->au = clamp_total((s64b)p_ptr->au + price);
	store_prt_gold();
	s32b guess = clamp_total((s64b)object_value(forge) * amt);
	object_aware(o_ptr);
	object_known(o_ptr);
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	copy_part(forge, o_ptr, amt);
	forge->note = 0;
	s32b value = clamp_total((s64b)object_value(forge) * amt);
	char name[NAME_LEN];
	object_desc(name, forge, TRUE, 3);
	msg_format("%sを $%ldで売却しました。", name, (long)price);
	purchase_analyze(price, value, guess);
	pack_gives(item, amt, forge);
	int slot = store_carry(forge);
	if (slot >= 0) {
		store_top = slot / STORE_PAGE * STORE_PAGE;
		display_inventory();
	}
}

void store_sell(void)
{
	cptr q, s;
	if (in_home()) {
		q = "どのアイテムを置きますか? ";
		s = "置けるアイテムを持っていません。";
	} else if (in_museum()) {
		q = "どのアイテムを寄贈しますか?";
		s = "寄贈できるアイテムを持っていません。";
	} else {
		q = "どのアイテムを売りますか? ";
		s = "欲しい物がないですねえ。";
	}
	item_tester_hook = will_buy_hook;
	int item;
	if (!get_item(&item, q, s, USE_EQUIP | USE_INVEN)) return;
	if (item < 0 || item >= INVEN_TOTAL) return;
	if (!may_part_with(item)) return;
	object_type *o_ptr = &inventory[item];
	int amt = 1;
	if (o_ptr->number > 1) {
		amt = get_quantity(NULL, o_ptr->number);
		if (amt <= 0) return;
	}
	object_type forge;
	copy_part(&forge, o_ptr, amt);
	char o_name[NAME_LEN];
	object_desc(o_name, &forge, TRUE, 3);
	if (!in_home() && !in_museum()) forge.note = 0;
	if (!store_check_num(&forge)) {
		msg_print(in_home()   ? "我が家にはもう置く場所がない。"
		        : in_museum() ? "博物館にはもう置く場所がない。"
		                      : "すいませんが、店にはもう置く場所がありません。");
		return;
	}
	if (in_home()) {
		msg_format("%sを置いた。(%c)", o_name, index_to_label(item));
		pack_gives(item, amt, &forge);
		home_takes(&forge);
	} else if (in_museum()) {
		char bare[NAME_LEN];
		object_desc(bare, &forge, FALSE, 3);
		msg_print("博物館に寄贈したものは取り出すことができません！！");
		if (!get_check(format("本当に%sを寄贈しますか？", bare))) return;
		object_aware(&forge);
		object_known(&forge);
		forge.ident |= IDENT_MENTAL;
		msg_format("%sを寄贈した。(%c)", o_name, index_to_label(item));
		pack_gives(item, amt, &forge);
		home_takes(&forge);
	} else
		sell_to_store(item, amt, &forge, o_name);
}

void store_examine(void)
{
	if (st_ptr->item_count <= 0) {
		msg_print(in_home()   ? "我が家には何も置いてありません。"
		        : in_museum() ? "博物館には何も置いてありません。"
		                      : "現在商品の在庫を切らしています。");
		return;
	}
	int item;
	if (!choose_entry(&item, "どれを調べますか？")) return;
	object_type *o_ptr = &st_ptr->items[item];
	if (!(o_ptr->ident & IDENT_MENTAL)) {
		msg_print("このアイテムについて特に知っていることはない。");
		return;
	}
	char name[NAME_LEN];
	object_desc(name, o_ptr, TRUE, 3);
	msg_format("%sを調べている...", name);
	// A book the character reads shows its spells, as browsing does.
	if (book_realm(o_ptr) && check_book_realm(o_ptr->tval)) do_cmd_browse_aux(o_ptr);
	else if (!identify_fully_aux(o_ptr, NULL)) msg_print("特に変わったところはないようだ。");
}

// The ordered object arrives in the black market once paid for, with the
// fee the building takes for the order: TRUE when it arrived.
static bool pay_for_requested_item(s32b price, s32b fee, object_type *o_ptr)
{
	if (fee > 0) msg_format("$%ld になります。注文料 $%ld が別にかかります。", (long)price, (long)fee);
	else msg_format("$%ld になります。", (long)price);
	if (!get_check("支払う気がありますか?")) return FALSE;
	if ((s64b)price + fee > p_ptr->au) {
		msg_print("お金が足りません。");
		return FALSE;
	}
	if (store_carry(o_ptr) < 0) {
		msg_print("在庫がいっぱいのようです。");
		return FALSE;
	}
	msg_print("商品がブラック・マーケットに着きました。");
	p_ptr->au -= price;
	p_ptr->redraw |= PR_GOLD;
	return TRUE;
}

bool store_request_item(s32b fee)
{
	if (!cp_ptr || cp_ptr->magic_key != 12) {
		msg_print("この店はあなたからの注文を受けません。お代はいただきません。");
		msg_print(NULL);
		return FALSE;
	}
	int old_num = cur_store_num;
	town_store *old_st = st_ptr;
	const store_owner *old_ot = ot_ptr;
	bool ordered = FALSE;
	if (store_select(p_ptr->town_num, STORE_BLACK)) {
		char buf[81] = "", name[81];
		object_type forge, work;
		object_wipe(&forge);
		object_wipe(&work);
		if (get_string("何を注文しますか? ", buf, sizeof(buf))) {
			clean_wish_name(buf, name);
			if (test_object_wish(name, &forge, &work, "注文する"))
				ordered = pay_for_requested_item(clamp_total(5 * (s64b)object_value_real(&forge)), fee, &forge);
		}
	}
	cur_store_num = old_num;
	st_ptr = old_st;
	ot_ptr = old_ot;
	return ordered;
}

// ---- The command loop ----

static void next_page(int dir)
{
	if (st_ptr->item_count <= STORE_PAGE) {
		msg_print("これで全部です。");
		return;
	}
	if (dir > 0) {
		store_top += STORE_PAGE;
		if (store_top >= st_ptr->item_count) store_top = 0;
	} else if (store_top == 0)
		store_top = (st_ptr->item_count - 1) / STORE_PAGE * STORE_PAGE;
	else
		store_top -= STORE_PAGE;
	display_inventory();
}

bool store_process_command(void)
{
	// An action's own key is that action even where the key repeats the
	// last command elsewhere ('n').
	int slot = bldg_action_of_key(st_ptr, command_cmd);
	if (slot >= 0) {
		repeat__cnt = repeat__idx = 0;
		repeat_push(command_cmd);
	} else {
		repeat_check();
		slot = bldg_action_of_key(st_ptr, command_cmd);
	}
	if (slot >= 0) {
		// A count typed before the key (or the one some keys get by the
		// option to repeat) is no answer to the action's questions.
		command_arg = 0;
		// What the last action of a building showed goes before the next.
		if (is_building()) clear_bldg(4, 18);
		return bldg_process_command(st_ptr, slot);
	}
	switch (command_cmd) {
	case ESCAPE: leave_store = TRUE; break;
	case ' ': next_page(1); break;
	case '-': next_page(-1); break;
	case '\r':
	case '\n': break;
	case KTRL('R'):
		do_cmd_redraw();
		display_store();
		break;
	case KTRL('F'): do_cmd_feeling(); break;
	case KTRL('S'):
		do_cmd_save_game();
		display_store();
		break;
	case '\t': toggle_inven_equip(); break;
	case KTRL('O'): do_cmd_message_one(); break;
	case KTRL('P'): do_cmd_messages(); break;
	case '!': (void)Term_user(0); break;
	case '"': do_cmd_pref(); break;
	case '%': do_cmd_visuals(); break;
	case '&': do_cmd_colors(); break;
	case '(': do_cmd_load_screen(); break;
	case ')': do_cmd_save_screen(); break;
	case '/': do_cmd_query_symbol(); break;
	case ':': do_cmd_note(); break;
	case '=': do_cmd_options(); break;
	case '?': do_cmd_help(); break;
	case '@': do_cmd_macros(); break;
	case 'C':
		do_cmd_change_name();
		display_store();
		break;
	case 'I': do_cmd_observe(); break;
	case 'V': do_cmd_version(); break;
	case 'b': do_cmd_browse(); break;
	case 'e': do_cmd_equip(); break;
	case 'i': do_cmd_inven(); break;
	case 'k': do_cmd_destroy(); break;
	case 't': do_cmd_takeoff(); break;
	case 'w': do_cmd_wield(); break;
	case '{': do_cmd_inscribe(); break;
	case '}': do_cmd_uninscribe(); break;
	case '|':
	case '~': do_cmd_knowledge(); break;
	default: msg_print("そのコマンドは店の中では使えません。"); break;
	}
	return FALSE;
}

// Turns the store over once for every 10000 turns since the last visit.
static void maintain_on_entry(int town_num, int which)
{
	town_store *st = &town[town_num].stores[which];
	s64b n = ((s64b)turn - st->visited_turn) / 10000;
	if (n > 10) n = 10;
	if (n <= 0) return;
	for (int i = 0; i < n; i++) store_maint(town_num, which);
	st->visited_turn = turn;
}

// An object that fell out of the full pack: FALSE when the player must
// leave the store with it.
static bool pack_overflow(void)
{
	object_type *o_ptr = &inventory[INVEN_PACK];
	if (!o_ptr->k_idx) return TRUE;
	if (!in_home()) {
		msg_print("ザックからアイテムがあふれそうなので、あわてて店から出た...");
		return FALSE;
	}
	if (!store_check_num(o_ptr)) {
		msg_print("ザックからアイテムがあふれそうなので、あわてて家から出た...");
		return FALSE;
	}
	object_type forge;
	char name[NAME_LEN];
	msg_print("ザックからアイテムがあふれてしまった！");
	object_copy(&forge, o_ptr);
	object_desc(name, &forge, TRUE, 3);
	msg_format("%sが落ちた。(%c)", name, index_to_label(INVEN_PACK));
	inven_item_increase(INVEN_PACK, -255);
	inven_item_describe(INVEN_PACK);
	(void)inven_item_optimize(INVEN_PACK);
	handle_stuff();
	home_takes(&forge);
	return TRUE;
}

// The hints of the home opened from afar.
static void trump_hints(void)
{
	prt(" ESC) 出る", 22, 0);
	if (st_ptr->item_count > STORE_PAGE) prt(" スペース) 次ページ", 23, 0);
	prt("g) アイテムを取る", 22, 27);
	prt("d) アイテムを置く", 23, 27);
	prt(" x) アイテムを調べる。", 22, 56);
	prt("コマンド:", 21, 0);
}

// Reads the next command: a key the store lists for one of its actions is
// that action, before any count, keymap or repeat the key has elsewhere;
// any other key is read as a command.
static void read_store_command(void)
{
	msg_flag = FALSE;
	inkey_flag = TRUE;
	char key = inkey();
	prt("", 0, 0);
	if (bldg_action_of_key(st_ptr, key) >= 0) {
		command_cmd = (byte)key;
		command_arg = command_dir = 0;
		return;
	}
	command_new = (byte)key;
	request_command(TRUE);
}

// The store's command loop: TRUE when a command asked for a new level.
static bool store_loop(int town_num, int which, bool trump)
{
	forget_lite();
	forget_view();
	character_icky = TRUE;
	command_arg = command_rep = command_new = 0;
	(void)store_select(town_num, which);
	store_top = 0;
	display_store();
	leave_store = FALSE;
	bool recreate = FALSE;
	while (!leave_store) {
		prt("", 1, 0);
		s16b old_chr = p_ptr->stat_use[A_CHR];
		clear_from(21);
		if (trump) trump_hints();
		else {
			prt(" ESC) 出る", 22, 0);
			if (st_ptr->item_count > STORE_PAGE) prt(" スペース) 次ページ", 23, 0);
			prt("コマンド:", 21, 0);
			show_building(st_ptr);
		}
		read_store_command();
		if (store_process_command()) recreate = TRUE;
		character_icky = TRUE;
		notice_stuff();
		handle_stuff();
		if (!pack_overflow()) break;
		if (old_chr != p_ptr->stat_use[A_CHR]) display_inventory();
		if (st_ptr->closed_until >= turn) break;
	}
	character_icky = FALSE;
	command_new = 0;
	command_see = FALSE;
	msg_print(NULL);
	Term_clear();
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	p_ptr->redraw |= PR_EXTRA | PR_BASIC | PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
	return recreate;
}

int castle_office_store(int feat)
{
	// An office is the grid of a castle quest action: its feature is the
	// action's code + 69.
	int code = feat - 69;
	if (code != 6 && (code < 47 || code > 49)) return -1;
	for (int k = 0; k < max_st_idx; k++)
		for (int i = 0; i < STORE_ACTIONS; i++) {
			int a = st_info[k].actions[i];
			if (a > 0 && a < max_ba_idx && ba_info[a].action == code) return k;
		}
	return -1;
}

void do_cmd_store(void)
{
	if (p_ptr->in_arena) {
		arena_gate();
		return;
	}
	cave_grid *c_ptr = &cave[py][px];
	int town_num = p_ptr->town_num, which = c_ptr->special;
	// A castle office opens the building whose quests it keeps.
	int office = castle_office_store(c_ptr->feat);
	if (office >= 0) which = office;
	if ((c_ptr->feat != FEAT_SHOP && office < 0) || !store_select(town_num, which)) {
		msg_print("ここには店がありません。");
		return;
	}
	if (st_ptr->closed_until >= turn) {
		msg_print("ドアに鍵がかかっている。");
		return;
	}
	maintain_on_entry(town_num, which);
	bool recreate = store_loop(town_num, which, FALSE);
	energy_use = 0;
	if (recreate) {
		p_ptr->oldpy = py;
		p_ptr->oldpx = px;
		p_ptr->leaving = TRUE;
	}
}

void do_cmd_home_trump(void)
{
	int town_num = p_ptr->town_num ? p_ptr->town_num : 1;
	if (!store_select(town_num, STORE_HOME)) return;
	if (st_ptr->closed_until >= turn) {
		msg_print("ドアに鍵がかかっている。");
		return;
	}
	maintain_on_entry(town_num, STORE_HOME);
	(void)store_loop(town_num, STORE_HOME, TRUE);
}
