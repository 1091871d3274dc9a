// Runecraft: a primary rune gives the element and secondary runes the
// shape; the mana poured in gives the dice. A combination is cast at once,
// memorised as a named rune spell (cast later while the runes are carried)
// or carved into a rune stone (cast later without them, for less mana).
// Here: the spell's numbers, building a combination from the pack, the
// cast, the menu of memorised spells and the runecrafter's commands.
#include "magic/cmd7.h"

#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"

rune_spell_entry rune_spells[MAX_RUNES];
s16b rune_num;
bool unsafe; // set for one cast whose projection may strike the caster
u16b rune_combine;

// A secondary rune's bit in a spell is 1 << sval, for svals below this.
#define RUNE_BITS 16

// clang-format off
const rune_shape_row rune_shapes[RUNE_SHAPE_ROWS] = {
	// sval complexity aimed  ball   self   flags
	{ 0,    0,         FALSE, FALSE, TRUE,  PROJECT_KILL | PROJECT_STOP | PROJECT_THRU }, // self
	{ 1,    0,         TRUE,  FALSE, FALSE, PROJECT_KILL | PROJECT_STOP | PROJECT_THRU }, // arrow
	{ 2,    1,         TRUE,  FALSE, FALSE, PROJECT_KILL | PROJECT_THRU | PROJECT_BEAM }, // ray
	{ 3,    2,         FALSE, TRUE,  FALSE, PROJECT_KILL | PROJECT_ITEM | PROJECT_GRID | PROJECT_THRU }, // sphere
	{ 4,    4,         FALSE, FALSE, FALSE, PROJECT_VIEWABLE }, // view
	{ 5,    3,         FALSE, TRUE,  FALSE, PROJECT_METEOR_SHOWER | PROJECT_KILL | PROJECT_ITEM | PROJECT_GRID | PROJECT_THRU }, // storm
};
// clang-format on

const rune_shape_row *rune_shape_find(int sval)
{
	for (const rune_shape_row &r : rune_shapes)
		if (r.sval == sval) return &r;
	return nullptr;
}
// Spells to a page of the menu.
#define RUNE_BATCH 10

// The memorised spells as far as the table holds them.
static int rune_count(void)
{
	if (rune_num < 0) return 0;
	return rune_num > MAX_RUNES ? MAX_RUNES : rune_num;
}

void rune_calc_power(int *power, int *dice)
{
	int p = (*power < 1 ? 1 : *power) + 3;
	int s = 37 * sroot(p) / 10;
	int d = s / 3;
	*dice = d < 1 ? 1 : d;
	if (p_ptr->to_s / 2) s *= p_ptr->to_s / 2;
	*power = s;
}

// The complexity of the shapes: the mana each five levels add to a cast.
static int rune_complexity(u16b runes)
{
	int c = 0;
	for (const rune_shape_row &r : rune_shapes)
		if (runes & (1U << r.sval)) c += r.complexity;
	return c;
}

static int rune_spell_ind(void)
{
	int stat = cp_ptr ? cp_ptr->spell_stat : A_INT;
	if (stat < A_STR || stat > A_CHR) stat = A_INT;
	return p_ptr->stat_ind[stat];
}

int spell_chance_rune(const rune_spell_entry *s)
{
	int sides = s->mana, dice;
	rune_calc_power(&sides, &dice);
	int ind = rune_spell_ind();
	int chance = 5 * rune_complexity(s->runes) + sides - 3 * (adj_mag_stat[ind] - 1);
	if (chance < adj_mag_fail[ind]) chance = adj_mag_fail[ind];
	if (p_ptr->stun > 50) chance += 25;
	else if (p_ptr->stun) chance += 15;
	return chance > 95 ? 95 : chance;
}

// ---- Item filters ----

static bool item_tester_hook_runeable1(object_type *o_ptr)
{
	return o_ptr->tval == TV_RUNE1 && o_ptr->sval > 0 && o_ptr->sval < MAX_GF;
}

static bool item_tester_hook_runeable2(object_type *o_ptr)
{
	return o_ptr->tval == TV_RUNE2 && rune_shape_find(o_ptr->sval) && !(rune_combine & (1U << o_ptr->sval));
}

static bool item_tester_hook_runestone(object_type *o_ptr)
{
	return o_ptr->tval == TV_RUNE2 && o_ptr->sval == RUNE_STONE && !o_ptr->pval;
}

static bool item_tester_hook_runestone_full(object_type *o_ptr)
{
	return o_ptr->tval == TV_RUNE2 && o_ptr->sval == RUNE_STONE && o_ptr->pval;
}

// ---- Building and casting ----

// The runes chosen for a combination: the primary one first.
struct rune_choice {
	int item[1 + RUNE_SHAPE_ROWS];
	int count;
};

static bool get_runespell_items(rune_spell_entry *s, rune_choice *picked)
{
	picked->count = 0;
	rune_combine = 0;
	int item;
	item_tester_hook = item_tester_hook_runeable1;
	if (!get_item(&item, "どのルーンを使いますか? ", "使えるルーンがない。", USE_INVEN | USE_FLOOR)) return FALSE;
	int type = get_object(item)->sval;
	picked->item[picked->count++] = item;

	// Each choice takes a shape not yet chosen, so the shapes bound the
	// questions.
	for (int n = 0; n < RUNE_SHAPE_ROWS; n++) {
		item_tester_hook = item_tester_hook_runeable2;
		if (!get_item(&item, "どのルーンを使いますか? ", "使えるルーンがない。", USE_INVEN | USE_FLOOR)) break;
		rune_combine |= (u16b)(1U << get_object(item)->sval);
		picked->item[picked->count++] = item;
	}
	if (!rune_combine) {
		msg_print("二つ目のルーンを選んでください！");
		return FALSE;
	}

	s32b mana = get_quantity("どれだけＭＰを消費しますか?", p_ptr->csp);
	if (mana < 1) mana = 1;
	if (mana > 0x7FFF) mana = 0x7FFF;
	s->type = (s16b)type;
	s->runes = rune_combine;
	s->mana = (s16b)mana;
	return TRUE;
}

bool get_runespell(rune_spell_entry *s)
{
	rune_choice picked;
	return get_runespell_items(s, &picked);
}

static s16b rune_energy(void)
{
	return is_magestaff() ? 80 : 100;
}

static void rune_failed(void)
{
	char line[1024];
	if (flush_failure) flush();
	if (get_rnd_line("sfail.txt", line)) line[0] = '\0';
	msg_format("%sの雲が頭上に現れた。", line);
	sound(SOUND_FAIL);
	energy_use = rune_energy();
}

// Where the shapes send the projection. The runes are read from the last
// shape to the first: a later-read shape's target wins (an aimed shape over
// a ball; the self rune over all), the flags add up, and a ball or storm
// takes its radius from the dice's sides.
struct rune_aim {
	u32b flg;
	int rad;
	bool aim; // the player gives a direction
	bool self; // may hit the caster
};

static rune_aim rune_shape(u16b runes, int sides)
{
	rune_aim a{ 0, 0, FALSE, FALSE };
	int rad = sides / 8;
	if (rad < 1) rad = 1;
	if (rad > 10) rad = 10;
	for (int i = RUNE_SHAPE_ROWS - 1; i >= 0; i--) {
		const rune_shape_row &r = rune_shapes[i];
		if (!(runes & (1U << r.sval))) continue;
		a.flg |= r.flg;
		a.aim = r.aimed;
		if (r.ball) a.rad = rad;
		if (r.self) a.self = TRUE;
	}
	return a;
}

static int rune_done(int taken)
{
	p_ptr->window |= PW_PLAYER;
	p_ptr->redraw |= PR_MANA;
	return taken;
}

int rune_exec(rune_spell_entry *s, int percent)
{
	// The element comes from an object or a savefile: one the projection
	// does not know casts nothing.
	if (s->type <= 0 || s->type >= MAX_GF) {
		msg_print("ルーンは何の力も示さなかった。");
		return 0;
	}
	int mana = s->mana < 1 ? 1 : s->mana;
	int c = rune_complexity(s->runes);
	int overhead = (p_ptr->lev / 5) * c;
	int wanted = percent * mana / 100;
	int power, taken;
	if (wanted > p_ptr->csp - overhead) {
		power = p_ptr->csp - overhead;
		taken = p_ptr->csp;
	} else {
		power = mana;
		taken = wanted + overhead;
	}
	if (taken < 0) taken = 0;

	int dice;
	rune_calc_power(&power, &dice);
	int dam = damroll(dice, power);
	if (wizard) msg_format("Rune %dd%d = dam %d", dice, power, dam);

	if (Rand_div(100) < spell_chance_rune(s)) {
		rune_failed();
		return rune_done(taken);
	}

	rune_aim a = rune_shape(s->runes, power);
	int ty = py, tx = px;
	if (a.aim) {
		int dir;
		if (!get_aim_dir(&dir)) return rune_done(taken);
		if (dir == 5 && target_okay()) {
			ty = target_row;
			tx = target_col;
		} else {
			ty = py + ddy[dir];
			tx = px + ddx[dir];
		}
	}

	bool was_unsafe = unsafe;
	if (a.self) unsafe = TRUE;
	if (a.flg & PROJECT_VIEWABLE) (void)project_hack(s->type, dam);
	else if (a.flg & PROJECT_METEOR_SHOWER) project_meteor(a.rad, s->type, dam, a.flg);
	else (void)project(WHO_PLAYER, a.rad, ty, tx, dam, s->type, (int)a.flg);
	unsafe = was_unsafe;
	return rune_done(taken);
}

static void rune_pay(int taken)
{
	p_ptr->csp -= taken;
	if (p_ptr->csp < 0) {
		p_ptr->csp = 0;
		p_ptr->csp_frac = 0;
	}
	p_ptr->window |= PW_PLAYER;
	p_ptr->redraw |= PR_MANA;
}

bool test_runespell(const rune_spell_entry *s)
{
	bool primary = FALSE;
	u16b shapes = 0;
	for (int i = 0; i <= INVEN_PACK; i++) {
		const object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		if (o_ptr->tval == TV_RUNE1 && o_ptr->sval == s->type) primary = TRUE;
		if (o_ptr->tval == TV_RUNE2 && o_ptr->sval < RUNE_BITS) shapes |= (u16b)(1U << o_ptr->sval);
	}
	return primary && (shapes & s->runes) == s->runes;
}

// ---- The menu of memorised spells ----

static void print_runespell_batch(int batch)
{
	int first = batch * RUNE_BATCH;
	int n = rune_count() - first;
	if (n > RUNE_BATCH) n = RUNE_BATCH;
	char out[160];
	strnfmt(out, sizeof(out), "      %-30s 失敗 ＭＰ 効果", "名前");
	prt(out, 1, 20);
	int i;
	for (i = 0; i < n; i++) {
		const rune_spell_entry *s = &rune_spells[first + i];
		int sides = s->mana, dice;
		rune_calc_power(&sides, &dice);
		strnfmt(out, sizeof(out), "  %c) %-30s %4d%% %4d %dd%d ", (char)('a' + i), s->name, spell_chance_rune(s),
		    (int)s->mana, dice, sides);
		prt(out, 2 + i, 20);
	}
	prt("", 2 + i, 20);
}

// The screen saved around a step of the menu, with the map covered.
struct rune_menu_screen {
	rune_menu_screen()
	{
		screen_save();
		character_icky++;
	}
	~rune_menu_screen()
	{
		character_icky--;
		screen_load();
	}
};

static void rename_runespell(int first, int n)
{
	char ch;
	if (!get_com("どのパワーの名前を変更しますか: ", &ch)) return;
	int i = ch - 'a';
	if (i < 0 || i >= n) {
		bell();
		return;
	}
	rune_spell_entry *s = &rune_spells[first + i];
	char name[30];
	strnfmt(name, sizeof(name), "%s", s->name);
	if (get_string("新しい名前: ", name, sizeof(name))) strnfmt(s->name, sizeof(s->name), "%s", name);
}

static bool select_runespell_from_batch(int batch, bool show, int *index)
{
	rune_menu_screen screen;
	int first = batch * RUNE_BATCH;
	int n = rune_count() - first;
	if (n > RUNE_BATCH) n = RUNE_BATCH;
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "(a-%c, '*'で一覧, '/'で名前変更) パワーを選んで下さい: ", (char)('a' + n - 1));
	if (show) print_runespell_batch(batch);
	char ch;
	for (int keys = 0; keys < 100000 && get_com(prompt, &ch); keys++) {
		if ((ch == '\r' || ch == '\n') && n == 1) {
			*index = first;
			return TRUE;
		}
		if (ch == ' ' || ch == '*' || ch == '?') {
			show = TRUE;
			print_runespell_batch(batch);
			continue;
		}
		if (ch == '/') {
			rename_runespell(first, n);
			if (show) print_runespell_batch(batch);
			continue;
		}
		if (ch >= 'a' && ch - 'a' < n) {
			*index = first + (ch - 'a');
			return TRUE;
		}
		bell();
	}
	return FALSE;
}

bool select_runespell(bool show, int *index)
{
	int n = rune_count();
	if (!n) {
		msg_print("唱えられるルーン呪文がない。");
		return FALSE;
	}
	int batches = (n + RUNE_BATCH - 1) / RUNE_BATCH;
	int batch = -1;
	{
		rune_menu_screen screen;
		char prompt[80];
		strnfmt(prompt, sizeof(prompt), "(a-%c) ルーン呪文を選んで下さい: ", (char)('a' + batches - 1));
		char ch;
		for (int keys = 0; keys < 100000 && batch < 0 && get_com(prompt, &ch); keys++) {
			if ((ch == '\r' || ch == '\n') && batches == 1) batch = 0;
			else if (ch >= 'a' && ch - 'a' < batches) batch = ch - 'a';
			else bell();
		}
	}
	if (batch < 0) return FALSE;
	return select_runespell_from_batch(batch, show, index);
}

// ---- The commands ----

static bool rune_no_mana(void)
{
	if (p_ptr->csp > 0) return FALSE;
	msg_print("MPがない！");
	return TRUE;
}

static bool rune_blind(void)
{
	if (!p_ptr->blind && !no_lite()) return FALSE;
	msg_print("目が見えない！");
	return TRUE;
}

static bool rune_antimagic(void)
{
	if (!p_ptr->antimagic) return FALSE;
	msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
	return TRUE;
}

static bool rune_confused(cptr msg)
{
	if (!p_ptr->confused) return FALSE;
	msg_print(msg);
	return TRUE;
}

void do_cmd_rune(void)
{
	if (rune_no_mana() || rune_blind() || rune_confused("混乱していてルーンが使えない！")) return;
	rune_spell_entry s{};
	if (!get_runespell(&s)) return;
	rune_pay(rune_exec(&s, 100));
	energy_use = rune_energy();
}

void do_cmd_rune_cast(void)
{
	if (rune_no_mana() || rune_antimagic() || rune_confused("混乱していて能力が使えない！")) return;
	int i;
	if (!select_runespell(FALSE, &i)) return;
	rune_spell_entry *s = &rune_spells[i];
	if (!test_runespell(s)) {
		msg_print("このルーン呪文を使うのに必要なルーンを持っていない！");
		return;
	}
	rune_pay(rune_exec(s, 100));
	energy_use = rune_energy();
}

void do_cmd_runestone(void)
{
	if (p_ptr->csp < 1) {
		msg_print("MPがない！");
		return;
	}
	if (rune_blind() || rune_confused("混乱している！") || rune_antimagic()) return;
	int item;
	item_tester_hook = item_tester_hook_runestone_full;
	if (!get_item(&item, "どのルーン石の魔法を使いますか？", "ルーン石を持っていない。", USE_INVEN | USE_FLOOR)) return;
	const object_type *o_ptr = get_object(item);
	// The stone's numbers are read back into a spell's widths; rune_exec
	// refuses an element the projection lacks.
	rune_spell_entry s{};
	s.type = (s16b)(o_ptr->pval > 0 && o_ptr->pval < MAX_GF ? o_ptr->pval : 0);
	s.runes = (u16b)o_ptr->pval2;
	s.mana = (s16b)(o_ptr->pval3 < 1 ? 1 : (o_ptr->pval3 > 0x7FFF ? 0x7FFF : o_ptr->pval3));
	rune_pay(rune_exec(&s, 75));
	energy_use = 100;
}

void do_cmd_rune_add_mem(void)
{
	if (rune_count() >= MAX_RUNES) {
		msg_print("これ以上ルーン呪文を覚えられない！");
		return;
	}
	if (rune_confused("混乱していて覚えられない！")) return;
	rune_spell_entry s{};
	if (!get_runespell(&s)) return;
	strnfmt(s.name, sizeof(s.name), "無名のルーン呪文");
	char name[30];
	strnfmt(name, sizeof(name), "%s", s.name);
	if (get_string("このルーン呪文に名前を付けてください: ", name, sizeof(name))) strnfmt(s.name, sizeof(s.name), "%s", name);
	int n = rune_count();
	rune_spells[n] = s;
	rune_num = (s16b)(n + 1);
	energy_use = 100;
}

// The chosen item (pack or floor) loses one without leaving its slot.
static void rune_spend_one(int item)
{
	if (item >= 0) {
		inven_item_increase(item, -1);
		inven_item_describe(item);
	} else {
		floor_item_increase(-item, -1);
		floor_item_describe(-item);
	}
}

void do_cmd_rune_carve(void)
{
	if (rune_blind() || rune_confused("混乱している！")) return;
	if (!get_check("使用したルーン石は破壊されます。続けますか？")) return;
	rune_spell_entry s{};
	rune_choice picked;
	if (!get_runespell_items(&s, &picked)) return;
	int item;
	item_tester_hook = item_tester_hook_runestone;
	if (!get_item(&item, "どのルーン石を使用しますか？", "使えるルーン石がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *stone = get_object(item);

	// One stone of a stack takes the spell; the others stay empty.
	object_type carved;
	object_copy(&carved, stone);
	carved.number = 1;
	carved.pval = s.type;
	carved.pval2 = (s16b)s.runes;
	carved.pval3 = s.mana;
	char text[81];
	strnfmt(text, sizeof(text), "%s", carved.note ? quark_str(carved.note) : "");
	if (get_string("このルーン石に名前を付けてください: ", text, sizeof(text))) carved.note = text[0] ? (u16b)quark_add(text) : 0;

	// Exactly the runes of the combination are used, one each; the slots
	// close only after all are counted, so no chosen number goes stale.
	bool in_place = stone->number == 1;
	if (in_place) object_copy(stone, &carved);
	else rune_spend_one(item);
	for (int i = 0; i < picked.count; i++) rune_spend_one(picked.item[i]);
	for (int i = INVEN_PACK; i >= 0; i--) (void)inven_item_optimize(i);
	for (int i = 0; i < picked.count; i++)
		if (picked.item[i] < 0) floor_item_optimize(-picked.item[i]);
	if (!in_place) inven_carry_or_drop(&carved);
	combine_pack();
	p_ptr->window |= PW_INVEN | PW_EQUIP;
	energy_use = 400;
}

void do_cmd_rune_del(void)
{
	if (rune_confused("混乱している！")) return;
	int i;
	if (!select_runespell(FALSE, &i)) return;
	int n = rune_count();
	for (int j = i; j + 1 < n; j++) rune_spells[j] = rune_spells[j + 1];
	rune_spells[n - 1] = rune_spell_entry{};
	rune_num = (s16b)(n - 1);
	energy_use = 100;
}

// Other keys ask again; Escape ends.
static void rune_menu(cptr prompt, const char *keys, void (*const cmds[])(void))
{
	char ch;
	for (int n = 0; n < 100000 && get_com(prompt, &ch); n++) {
		const char *k = std::strchr(keys, (char)(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch));
		if (ch && k) {
			cmds[k - keys]();
			return;
		}
	}
}

void do_cmd_rune_add(void)
{
	static void (*const cmds[])(void) = { do_cmd_rune_add_mem, do_cmd_rune_carve };
	rune_menu("[M]ルーン呪文を記憶する(詠唱にはルーンが必要)、[R]ルーン石を刻む(低魔力消費)。", "MR", cmds);
}

void do_cmd_runecrafter(void)
{
	static void (*const cmds[])(void) = { do_cmd_rune_add, do_cmd_rune_del, do_cmd_rune_cast, do_cmd_rune,
		do_cmd_runestone };
	rune_menu("ルーン呪文:[C]作成, [D]削除, [A]詠唱, [I]直接詠唱、[R]ルーン石を使用", "CDAIR", cmds);
}
