// The building services of the workshops and offices: comparing two
// weapons, improving weapons, armour, arrows and bows, firestones, the
// dragon riders' restoration, fates, the monster bounties with the bounty
// office's quest monster, and loans.
#include "town/bldg.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <cstring>

#define NAME_LEN 160

s16b bounties[MAX_BOUNTIES][2];
u32b total_bounties;

cptr bldg_race_name(int r_idx)
{
	if (r_idx < 0 || r_idx >= max_r_idx) return "";
	const monster_race *r_ptr = &r_info[r_idx];
	return r_name + (english_monster ? r_ptr->name : r_ptr->jname);
}

// The object's name cut to the columns given, never inside a character.
static void bldg_object_name(char *buf, const object_type *o_ptr, int pref, int mode, int cols)
{
	object_desc(buf, o_ptr, pref, mode);
	buf[find_break(buf, cols, FALSE)] = '\0';
}

// ---- Weapon comparison ----

static bool comparable_weapon(const object_type *o_ptr)
{
	return o_ptr->tval == TV_MSTAFF || (o_ptr->tval >= TV_BOW && o_ptr->tval <= TV_AXE);
}

// What one blow of the weapon in hand does for the dice multiplier: the
// least and the most damage, as a blow adds its bonuses.
static void blow_range(const object_type *o_ptr, int mult, int *lo, int *hi)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	int to_d = melee_known_to_d(o_ptr);
	*lo = melee_blow_limit(mult * o_ptr->dd + to_d, f4);
	*hi = melee_blow_limit(mult * o_ptr->dd * o_ptr->ds + to_d, f4);
}

static void list_weapon(const object_type *o_ptr, int row, int col)
{
	char name[NAME_LEN];
	bldg_object_name(name, o_ptr, TRUE, 0, 38);
	int blows = p_ptr->num_blow;
	int lo, hi;
	blow_range(o_ptr, 1, &lo, &hi);
	c_put_str(TERM_YELLOW, name, row, col);
	put_str(format("命中: %d  ダメージ: %d", melee_known_to_h(o_ptr), melee_known_to_d(o_ptr)), row + 1, col);
	put_str(format("ダイス数: %d   面数: %d", o_ptr->dd, o_ptr->ds), row + 2, col);
	put_str(format("攻撃回数: %d", blows), row + 3, col);
	c_put_str(TERM_YELLOW, "可能なダメージ:", row + 5, col);
	put_str(format("攻撃一回につき %d-%d", lo, hi), row + 6, col + 1);
	put_str(format("１ターンにつき %d-%d", blows * lo, blows * hi), row + 7, col + 1);
}

struct slay_line {
	u32b flag;
	cptr label;
	int mult;
	byte attr;
};

// clang-format off
static const slay_line slay_lines[] = {
	{ TR1_SLAY_ANIMAL, "動物:",     2, TERM_YELLOW },
	{ TR1_SLAY_EVIL,   "邪悪:",     2, TERM_YELLOW },
	{ TR1_SLAY_UNDEAD, "不死:",     3, TERM_YELLOW },
	{ TR1_SLAY_DEMON,  "悪魔:",     3, TERM_YELLOW },
	{ TR1_SLAY_ORC,    "オーク:",   3, TERM_YELLOW },
	{ TR1_SLAY_TROLL,  "トロル:",   3, TERM_YELLOW },
	{ TR1_SLAY_GIANT,  "巨人:",     3, TERM_YELLOW },
	{ TR1_SLAY_DRAGON, "ドラゴン:", 3, TERM_YELLOW },
	{ TR1_KILL_DRAGON, "ドラゴン:", 5, TERM_YELLOW },
	{ TR1_BRAND_ACID,  "酸属性:",   3, TERM_RED },
	{ TR1_BRAND_ELEC,  "電属性:",   3, TERM_RED },
	{ TR1_BRAND_FIRE,  "炎属性:",   3, TERM_RED },
	{ TR1_BRAND_COLD,  "冷属性:",   3, TERM_RED },
	{ TR1_BRAND_POIS,  "毒属性:",   3, TERM_RED },
};
// clang-format on

// The last row the slays may use: the note on damage stands below it.
#define SLAY_LAST_ROW 19

static void compare_weapon_aux1(const object_type *o_ptr, int col, int row)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	int blows = p_ptr->num_blow;
	for (const slay_line &s : slay_lines) {
		if (!(f1 & s.flag) || row > SLAY_LAST_ROW) continue;
		int lo, hi;
		blow_range(o_ptr, s.mult, &lo, &hi);
		c_put_str(s.attr, s.label, row, col);
		put_str(format("１ターン: %d-%d ダメージ", blows * lo, blows * hi), row, col + 8);
		row++;
	}
}

static bool item_tester_hook_comparable(object_type *o_ptr) { return comparable_weapon(o_ptr); }

// A weapon chosen from the pack or the equipment: its slot, or -1. Only
// weapons are offered.
static int choose_weapon(cptr prompt)
{
	int item;
	item_tester_hook = item_tester_hook_comparable;
	if (!get_item(&item, prompt, "比べる武器を持っていません。", USE_EQUIP | USE_INVEN)) return -1;
	if (item < 0 || item >= INVEN_TOTAL || !comparable_weapon(&inventory[item])) {
		bldg_say("武器じゃありません！またどうぞ。");
		return -1;
	}
	return item;
}

// Shows one weapon as if wielded: it takes the weapon slot and the bonuses
// are worked out for it.
static void show_wielded(const object_type *o_ptr, int col)
{
	inventory[INVEN_WIELD] = *o_ptr;
	inventory[INVEN_WIELD].number = 1;
	calc_bonuses();
	list_weapon(&inventory[INVEN_WIELD], 6, col);
	compare_weapon_aux1(&inventory[INVEN_WIELD], col, 14);
}

// The wielded weapon waits in a copy of its own while the two are tried:
// the overflow slot may hold an object already.
bool compare_weapons(void)
{
	clear_bldg(6, 18);
	object_type saved = inventory[INVEN_WIELD];
	int i1 = choose_weapon("第一の武器は？");
	if (i1 < 0) return FALSE;
	int i2 = choose_weapon("第二の武器は？");
	if (i2 < 0) return FALSE;
	if (i2 == i1) {
		bldg_say("同じ武器どうしを比べることはできません。お代はいただきません。");
		return FALSE;
	}
	object_type first = i1 == INVEN_WIELD ? saved : inventory[i1];
	object_type second = i2 == INVEN_WIELD ? saved : inventory[i2];

	put_str("現在の技量から判断すると、あなたの武器は以下のような威力を発揮します:", 4, 2);
	show_wielded(&first, 2);
	show_wielded(&second, 40);
	inventory[INVEN_WIELD] = saved;
	calc_bonuses();
	put_str("(一番高いダメージが適用されます。複数の倍打効果は足し算されません。)", 20, 0);
	return TRUE;
}

bool bldg_compare_weapons(bldg_ctx *) { return compare_weapons(); }

// ---- Workshops ----

// The lines of the results stop above the action list.
#define FIX_LAST_ROW 20

// What became of one object in the workshop.
enum fix_result { FIX_DONE, FIX_AT_LIMIT, FIX_WORN, FIX_ARTIFACT };

// One object's improvement, with its line of the results.
static fix_result fix_one(object_type *o_ptr, bool armour, int limit, char *line, size_t len)
{
	char name[NAME_LEN];
	bldg_object_name(name, o_ptr, FALSE, 1, 40);
	if (o_ptr->name1) {
		strnfmt(line, len, object_known_p(o_ptr) ? "%-40s: 我々の腕では無理です！" : "%-40s: これは直す必要はないですね。",
		    name);
		return FIX_ARTIFACT;
	}
	cptr worn = "%-40s: これはもう直せません。新しいのを買ってください。";
	cptr at_limit = "%-40s: 今の技量ではこれ以上良くなりません。";
	if (armour) {
		if (o_ptr->to_a <= -3) {
			strnfmt(line, len, worn, name);
			return FIX_WORN;
		}
		if (o_ptr->to_a >= limit) {
			strnfmt(line, len, at_limit, name);
			return FIX_AT_LIMIT;
		}
		o_ptr->to_a++;
		strnfmt(line, len, "%-40s: 改良 -> (%d)", name, o_ptr->to_a);
		return FIX_DONE;
	}
	// Both at the limit is asked before either grows, so an object that
	// grows is always told (and paid for) as improved.
	if (o_ptr->to_h <= -3 || o_ptr->to_d <= -3) {
		strnfmt(line, len, worn, name);
		return FIX_WORN;
	}
	if (o_ptr->to_h >= limit && o_ptr->to_d >= limit) {
		strnfmt(line, len, at_limit, name);
		return FIX_AT_LIMIT;
	}
	if (o_ptr->to_h < limit) o_ptr->to_h++;
	if (o_ptr->to_d < limit) o_ptr->to_d++;
	strnfmt(line, len, "%-40s: 改良 -> (%d,%d)", name, o_ptr->to_h, o_ptr->to_d);
	return FIX_DONE;
}

bool fix_item(int first, int last, int tval, bool armour, int code, bool free)
{
	int limit = p_ptr->lev / 5;
	bool daily = free && code >= 0 && code < PLAYER_SERVICES;
	if (daily && p_ptr->service_used[code]) {
		bldg_say("今日の無料の手入れはもう済んでいます。また明日どうぞ。");
		return FALSE;
	}
	clear_bldg(5, 18);
	prt(format("現在のあなたの技量だと、+%d まで改良できます。", limit), 5, 0);
	prt("状態", 7, 30);
	int row = 9;
	bool improved = FALSE, any = FALSE, at_limit = FALSE;
	for (int i = MAX(first, 0); i <= last && i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || (tval > 0 && o_ptr->tval != tval)) continue;
		char line[NAME_LEN + 80];
		any = TRUE;
		fix_result r = fix_one(o_ptr, armour, limit, line, sizeof(line));
		if (r == FIX_DONE) improved = TRUE;
		if (r == FIX_AT_LIMIT) at_limit = TRUE;
		if (row <= FIX_LAST_ROW) prt(line, row++, 0);
	}
	if (improved) {
		if (daily) p_ptr->service_used[code] = 1;
		p_ptr->update |= PU_BONUS;
		p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
		bldg_say("スペースバーで継続");
	} else if (!any) {
		bldg_say("適切なアイテムを持っていない。");
	} else if (at_limit) {
		bldg_say(format("今のあなたの技量(+%d まで)では、これ以上良くできる物はありません。", limit));
	} else {
		bldg_say("良くできる物はありませんでした。");
	}
	clear_bldg(5, 18);
	return improved;
}

bool bldg_hone_weapon(bldg_ctx *c) { return fix_item(INVEN_WIELD, INVEN_WIELD, 0, FALSE, c->code, c->free); }
bool bldg_mend_armour(bldg_ctx *c) { return fix_item(INVEN_BODY, INVEN_FEET, 0, TRUE, c->code, c->free); }
bool bldg_improve_arrows(bldg_ctx *c) { return fix_item(0, INVEN_WIELD, TV_ARROW, FALSE, c->code, c->free); }
bool bldg_improve_bow(bldg_ctx *c) { return fix_item(INVEN_BOW, INVEN_BOW, TV_BOW, FALSE, c->code, c->free); }

// ---- Firestones and the dragon riders ----

#define FIRESTONE_SVAL 6
// One stack holds at most this many, so no more are sold at once.
#define FIRESTONE_MAX 99

bool bldg_firestones(bldg_ctx *c)
{
	int k_idx = lookup_kind(TV_FIRESTONE, FIRESTONE_SVAL);
	s32b n = get_quantity(format("火焔石はいくつご入り用ですか (一つ$%d)? ", BLDG_FIRESTONE_PRICE), FIRESTONE_MAX);
	if (n <= 0 || !k_idx) return FALSE;
	c->price = BLDG_FIRESTONE_PRICE * n;
	if (c->price > p_ptr->au) {
		msg_print("お金が足りない！");
		return FALSE;
	}
	object_type forge;
	object_prep(&forge, k_idx);
	forge.number = (byte)n;
	object_aware(&forge);
	object_known(&forge);
	msg_format("火焔石を購入した！($%ld)", (long)c->price);
	// Into the pack when they fit, else at the player's feet.
	char name[NAME_LEN];
	object_desc(name, &forge, TRUE, 3);
	if (inven_carry_okay(&forge)) {
		int slot = inven_carry(&forge, FALSE);
		if (slot >= 0) {
			msg_format("%s(%c)を持っている。", name, index_to_label(slot));
			return TRUE;
		}
	}
	msg_format("ザックに入らないので、%sは足元に置かれた。", name);
	(void)drop_near(&forge, -1, py, px);
	return TRUE;
}

bool bldg_dragon_riders(bldg_ctx *)
{
	if (!(race_class_flags1() & PR1_TP)) {
		// Two whole sentences, each read on its own.
		msg_print("ふうむ.. あなたは竜騎士の民ではありませんね。");
		msg_print("この癒しはドラゴンと共に生きる者だけのものです。");
		msg_print(NULL);
		return FALSE;
	}
	bool any = FALSE;
	for (int i = 0; i < 6; i++)
		if (do_res_stat(i)) any = TRUE;
	p_ptr->chp = MAX(1, p_ptr->chp - 1000);
	p_ptr->redraw |= PR_HP;
	return any;
}

// ---- Fates ----

#define FATE_PICKS 1000

// Paid whether a fate was found or not.
bool bldg_fate(bldg_ctx *)
{
	for (int n = 0; n < FATE_PICKS; n++) {
		fate_record *f = &fates[Rand_div(MAX_FATES)];
		if (!f->fate || f->know) continue;
		f->know = TRUE;
		msg_print("自分の運命が少しわかった。");
		return TRUE;
	}
	msg_print("ええと、運命はないようですね。でもお金は返しませんよ！");
	return TRUE;
}

// ---- Bounties ----

static bool mon_hook_bounty(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	if (r_ptr->flags1 & RF1_UNIQUE) return FALSE;
	if (!(r_ptr->flags9 & (RF9_DROP_CORPSE | RF9_DROP_SKELETON))) return FALSE;
	return !(r_ptr->flags7 & (RF7_FRIENDLY | RF7_PET));
}

// The race draws run with the bounty filter in place; the old filter is
// put back afterwards.
static bool (*bounty_old_hook)(int);

static void bounty_filter_on(void)
{
	bounty_old_hook = get_mon_num_hook;
	get_mon_num_hook = mon_hook_bounty;
	(void)get_mon_num_prep();
}

static void bounty_filter_off(void)
{
	get_mon_num_hook = bounty_old_hook;
	(void)get_mon_num_prep();
}

static void draw_quest_monster(void)
{
	s16b r_idx = get_mon_num(p_ptr->lev);
	const monster_race *r_ptr = &r_info[r_idx];
	s32b n = randnor(5, 3);
	if (n <= 1) n = 2;
	if (r_ptr->flags1 & RF1_FRIEND) n *= 3;
	n /= 2;
	if (r_ptr->flags1 & RF1_FRIENDS) n *= 2;
	if (r_ptr->flags4 & RF4_MULTIPLY) n *= 3;
	if (r_ptr->flags7 & RF7_AQUATIC) n /= 2;
	// A water race of a small count would otherwise want no corpse at all.
	bounties[0][0] = r_idx;
	bounties[0][1] = (s16b)MAX(n, 1);
}

void select_quest_monster(void)
{
	bounty_filter_on();
	draw_quest_monster();
	bounty_filter_off();
}

// The reward a bounty pays, kept within its 16-bit field: a race worth more
// than that pays the most the field holds instead of wrapping to nothing.
static s16b bounty_reward(const monster_race *r_ptr)
{
	s32b reward = r_ptr->level * 20 + r_ptr->mexp;
	reward += randnor(0, 2 * r_ptr->level);
	return (s16b)MAX(MIN(reward, (s32b)0x7FFF), (s32b)1);
}

// Draws for a bounty whose race is not yet on the list before one is
// taken as it comes.
#define BOUNTY_DRAWS 20

// Whether a bounty of rows 1 to before-1 is on the race.
static bool bounty_listed(int r_idx, int before)
{
	for (int i = 1; i < before; i++)
		if (bounties[i][0] == r_idx) return TRUE;
	return FALSE;
}

void select_bounties(void)
{
	bounty_filter_on();
	draw_quest_monster();
	for (int i = 1; i < MAX_BOUNTIES; i++) {
		s16b r_idx = 0;
		for (int n = 0; n < BOUNTY_DRAWS && (!r_idx || bounty_listed(r_idx, i)); n++) {
			int level = randnor(0, 2) + 5 * i;
			level = MAX(1, MIN(level, 127));
			r_idx = get_mon_num(level);
		}
		bounties[i][0] = r_idx;
		bounties[i][1] = bounty_reward(&r_info[r_idx]);
	}
	bounty_filter_off();
}

bool bldg_show_bounties(bldg_ctx *)
{
	clear_bldg(7, 18);
	c_put_str(TERM_YELLOW, "現在かけられている賞金:", 4, 2);
	int row = 6;
	for (int i = 1; i < MAX_BOUNTIES; i++) {
		// A bounty paid is off the list.
		if (bounties[i][0] <= 0) continue;
		prt(format("%-30s ($%d)", bldg_race_name(bounties[i][0]), (int)bounties[i][1]), row, 2);
		if (row++ < 17) continue;
		bldg_say("スペースで継続");
		clear_bldg(7, 18);
		row = 6;
	}
	return FALSE;
}

// The bounty row of a race, or 0.
static int bounty_of(int r_idx)
{
	if (r_idx <= 0) return 0;
	for (int i = 1; i < MAX_BOUNTIES; i++)
		if (bounties[i][0] == r_idx) return i;
	return 0;
}

static bool item_tester_hook_bounty(object_type *o_ptr) { return o_ptr->tval == TV_CORPSE && bounty_of(o_ptr->pval2); }

static bool item_tester_hook_quest_monster(object_type *o_ptr)
{
	return o_ptr->tval == TV_CORPSE && bounties[0][0] && o_ptr->pval2 == bounties[0][0];
}

// Corpses of these kinds carry more of the beast than a skeleton does.
static s32b corpse_value_boost(const object_type *o_ptr)
{
	if (o_ptr->sval != 3 && o_ptr->sval != 4) return 0;
	if (o_ptr->pval2 < 0 || o_ptr->pval2 >= max_r_idx) return 0;
	return r_info[o_ptr->pval2].level;
}

static void take_corpses(int item, int n)
{
	inven_item_increase(item, -n);
	inven_item_describe(item);
	(void)inven_item_optimize(item);
}

// A bounty is paid once: it leaves the list.
bool bldg_sell_corpses(bldg_ctx *)
{
	int item;
	item_tester_hook = item_tester_hook_bounty;
	if (!get_item(&item, "どの死体を売りますか", "売る死体がない。", USE_INVEN)) return FALSE;
	if (item < 0 || item >= INVEN_PACK) return FALSE;
	object_type *o_ptr = &inventory[item];
	int b = bounty_of(o_ptr->pval2);
	if (!b) {
		bldg_say("すみませんが、そのモンスターには賞金はかけられていません。");
		return FALSE;
	}
	s32b price = bounties[b][1] + corpse_value_boost(o_ptr);
	msg_format("$%ldで売れた。", (long)price);
	msg_print(NULL);
	bldg_add_gold(price);
	total_bounties++;
	take_corpses(item, 1);
	bounties[b][0] = 0;
	bounties[b][1] = 0;
	return FALSE;
}

bool bldg_show_quest_monster(bldg_ctx *)
{
	// Two sentences, so that a long name breaks the line between them.
	msg_format("クエスト・モンスター: %s。", bldg_race_name(bounties[0][0]));
	msg_format("報酬を受け取るには%d体の死体が必要です。", (int)bounties[0][1]);
	msg_print(NULL);
	return FALSE;
}

// The corpses counted against the number still needed are the corpses
// taken: never more than are still wanted.
bool bldg_hand_in_corpses(bldg_ctx *)
{
	int item;
	item_tester_hook = item_tester_hook_quest_monster;
	if (!get_item(&item, "どの死体を売りますか", "売る死体がない。", USE_INVEN)) return FALSE;
	if (item < 0 || item >= INVEN_PACK) return FALSE;
	int r_idx = bounties[0][0];
	int n = MIN((int)inventory[item].number, MAX((int)bounties[0][1], 1));
	bounties[0][1] = (s16b)(bounties[0][1] - n);
	take_corpses(item, n);
	if (bounties[0][1] > 0) {
		msg_format("よくやった。あと%d体だ。", (int)bounties[0][1]);
		msg_print(NULL);
		return FALSE;
	}
	cmsg_print(TERM_YELLOW, "クエストを達成した！");
	msg_print(NULL);
	msg_format("よくやった！報酬として%sの全てを教えよう。(思い出をチェックすること)", bldg_race_name(r_idx));
	lore_know_race(r_idx, 0, TRUE);
	msg_print(NULL);
	select_quest_monster();
	return FALSE;
}

// ---- Loans ----

bool bldg_take_loan(bldg_ctx *)
{
	if (p_ptr->loan) {
		msg_format("すでに借金をしています！(借金 $%ld、返済期限まであと%ldターン)", (long)p_ptr->loan, (long)p_ptr->loan_time);
		msg_print(NULL);
		return FALSE;
	}
	// What the character owns stands surety for the loan.
	s64b limit = p_ptr->au;
	for (int i = 0; i < INVEN_TOTAL; i++)
		if (inventory[i].k_idx) limit += object_value_real(&inventory[i]);
	limit = MAX(MIN(limit, (s64b)BLDG_GOLD_MAX), (s64b)0);
	msg_format("現在の借金は $%ld です。持ち物と所持金を担保に $%ld まで貸せます。", (long)p_ptr->loan,
	    (long)MIN(limit, (s64b)BLDG_LOAN_MAX));
	msg_print("返済期限は借りた額と同じターン数です。");
	msg_format("期限を過ぎると、借金は%dターンごとに1/12ずつ増えます。", LOAN_INTEREST_TURNS);
	msg_print("そのうえ持ち物を差し押さえられるか、取り立て屋が来ます。");
	msg_print(NULL);
	s32b amount = get_quantity(format("いくら借りますか? (0-%ld) ", (long)MIN(limit, (s64b)BLDG_LOAN_MAX)), (s32b)limit);
	amount = MIN(amount, (s32b)BLDG_LOAN_MAX);
	if (amount <= 0) {
		bldg_say("借りるのをやめた。");
		return FALSE;
	}
	p_ptr->loan += amount;
	p_ptr->loan_time += amount;
	bldg_add_gold(amount);
	msg_format("$%ld 受け取った。返済期限はあと%ldターンです。", (long)amount, (long)p_ptr->loan_time);
	msg_print(NULL);
	return TRUE;
}

bool bldg_repay_loan(bldg_ctx *)
{
	if (p_ptr->loan <= 0) {
		bldg_say("借金はありません。");
		return FALSE;
	}
	msg_format("現在の借金は $%ld です。", (long)p_ptr->loan);
	s32b amount = get_quantity("いくら返済しますか?", MAX(p_ptr->loan, 0));
	amount = MIN(amount, p_ptr->au);
	amount = MIN(amount, p_ptr->loan);
	amount = MAX(amount, 0);
	p_ptr->loan -= amount;
	p_ptr->au -= amount;
	if (p_ptr->loan_time) p_ptr->loan_time = MAX(p_ptr->loan_time, p_ptr->loan / 2);
	if (!p_ptr->loan) p_ptr->loan_time = 0;
	p_ptr->redraw |= PR_GOLD;
	msg_format("$%ld 支払った。", (long)amount);
	return TRUE;
}
