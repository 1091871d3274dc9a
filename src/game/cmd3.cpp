// The pack and equipment commands: the lists, wielding, taking off,
// dropping, destroying, examining, inscribing and refuelling the light.
#include "game/cmd3.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "object/sets.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

#include <cstring>
#include <vector>

#define ESCAPE 27

// The most a light holds, in turns.
#define FUEL_LAMP 15000
#define FUEL_TORCH 5000

// The sign of item picks the place: 0 or more is an inventory slot, below 0 a floor object with
// its index negated, so -12 reaches the floor calls as 12. num is a signed change, so using
// something up passes a negative count. The description comes before the optimize step, which may
// clear away an emptied stack.
void item_use_up(int item, int num)
{
	if (item >= 0) {
		inven_item_increase(item, num);
		inven_item_describe(item);
		inven_item_optimize(item);
	} else {
		floor_item_increase(-item, num);
		floor_item_describe(-item);
		floor_item_optimize(-item);
	}
}

static u32b flags4_of(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return f4;
}

static bool is_cursed(const object_type *o_ptr)
{
	return (o_ptr->ident & IDENT_CURSED) != 0;
}

// ---- The lists ----

static void show_list(bool equip)
{
	command_wrk = equip ? USE_EQUIP : FALSE;
	screen_save();
	// The flag is a global that changes what the lists show, so it goes back to FALSE as soon as
	// the list is drawn.
	item_tester_full = TRUE;
	if (equip) show_equip(FALSE);
	else show_inven(FALSE);
	item_tester_full = FALSE;

	// Weights count in twentieths of a kilogram: w / 20 gives the kilograms and (w * 5) % 100 the
	// hundredths, so 1234 prints as 61.70. A limit of zero prints 0 percent instead of dividing by
	// it.
	s32b w = calc_total_weight();
	s32b limit = (s32b)adj_str_wgt[p_ptr->stat_ind[A_STR]] * 50;
	prt(format("%s： 合計 %3d.%02d kg (限界の%ld%%) コマンド: ", equip ? "装備" : "持ち物", (int)(w / 20),
	        (int)((w * 5) % 100), (long)(limit ? (w * 100) / limit : 0)),
	    0, 0);

	command_new = inkey();
	screen_load();
	// Any other key is the next command, whose item prompt shows its list.
	if (command_new == ESCAPE) command_new = 0;
	else command_see = TRUE;
}

void do_cmd_inven(void)
{
	show_list(FALSE);
}

void do_cmd_equip(void)
{
	show_list(TRUE);
}

// ---- Wielding ----

static bool ultimate_worn(void)
{
	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++)
		if (inventory[i].k_idx && (flags4_of(&inventory[i]) & TR4_ULTIMATE)) return TRUE;
	return FALSE;
}

// The filter do_cmd_wield gives to the item prompt. The ultimate test looks at every worn slot,
// including the one this object would take, so a worn ultimate object has to come off before
// another is offered.
bool item_tester_hook_wear(object_type *o_ptr)
{
	if (wield_slot(o_ptr) < INVEN_WIELD) return FALSE;
	if ((flags4_of(o_ptr) & TR4_ULTIMATE) && ultimate_worn()) return FALSE;
	return TRUE;
}

static bool is_slot_ok(int slot)
{
	return slot >= INVEN_WIELD && slot < INVEN_TOTAL;
}

// A weapon slot w and the shield arm w + 15 are one pair of hands: FALSE
// when the player may not or will not wear the object so.
static bool two_handed_ok(const object_type *o_ptr, int slot)
{
	char o_name[160];
	u32b f4 = flags4_of(o_ptr);
	// A weapon that must have both hands is refused outright while the paired arm holds something.
	// One that merely could use both hands gets a question at the end instead.
	if ((f4 & TR4_MUST2H) && is_slot_ok(slot + 15) && inventory[slot + 15].k_idx) {
		object_desc(o_name, o_ptr, FALSE, 0);
		msg_format("%sは盾と同時に装備できない。", o_name);
		return FALSE;
	}
	// Here the object may be going onto the arm, with its weapon 15 slots earlier. The distance
	// alone does not prove that, so body_parts must also call the slot an arm. An empty weapon
	// slot yields flags of 0 and so neither refusal nor question.
	if (is_slot_ok(slot - 15)) {
		const object_type *w_ptr = &inventory[slot - 15];
		u32b wf4 = w_ptr->k_idx ? flags4_of(w_ptr) : 0;
		bool arm = p_ptr->body_parts[slot - INVEN_WIELD] == INVEN_ARM;
		if (w_ptr->k_idx && (wf4 & TR4_MUST2H) && arm) {
			object_desc(o_name, o_ptr, FALSE, 0);
			msg_format("%sは両手用武器と同時に装備できない。", o_name);
			return FALSE;
		}
		if (arm && (wf4 & TR4_COULD2H) && !get_check("攻撃能力が低下しますがかまいませんか? ")) return FALSE;
	}
	if ((f4 & TR4_COULD2H) && is_slot_ok(slot + 15) && inventory[slot + 15].k_idx &&
	    !get_check("この武器を盾と同時に使用しますか?"))
		return FALSE;
	return TRUE;
}

static cptr wield_verb(int slot)
{
	switch (slot) {
	case INVEN_WIELD: return "を打撃用に装備した";
	case INVEN_BOW: return "を射撃用に装備した";
	case INVEN_LITE: return "を光源にした";
	case INVEN_AMMO: return "を矢筒に入れた";
	case INVEN_TOOL: return "を道具として装備した";
	default: return "を装備した";
	}
}

// The object goes into its slot: what was there comes off first, unless
// it is ammunition that joins the new stack in the quiver.
static void wield_into(int item, int slot)
{
	// Everything after the stack is reduced works from the copy in forge, because o_ptr may by
	// then point at an emptied or shifted slot. Ammunition moves as a whole stack, anything else
	// as a single piece.
	object_type *o_ptr = get_object(item);
	object_type forge;
	object_copy(&forge, o_ptr);
	int num = (slot == INVEN_AMMO) ? o_ptr->number : 1;
	forge.number = (byte)num;
	if (item >= 0) {
		inven_item_increase(item, -num);
		inven_item_optimize(item);
	} else {
		floor_item_increase(-item, -num);
		floor_item_optimize(-item);
	}

	object_type *s_ptr = &inventory[slot];
	// With 20 missiles in the quiver and 15 similar ones coming in, forge becomes 35 and
	// overwrites the old stack in place. Otherwise the old object is taken off first; 255 is the
	// largest count a byte can hold and so covers the whole stack.
	if (s_ptr->k_idx) {
		if (slot == INVEN_AMMO && object_similar(s_ptr, &forge)) forge.number += s_ptr->number;
		else (void)inven_takeoff(slot, 255, FALSE);
	}
	// A merged quiver keeps its place in the count.
	if (!s_ptr->k_idx) equip_cnt++;
	object_copy(s_ptr, &forge);

	char o_name[160];
	object_desc(o_name, s_ptr, TRUE, 3);
	msg_format("%s(%c)%s。", o_name, index_to_label(slot), wield_verb(slot));

	// An unknown curse is noticed only once the object is worn. The IDENT_SENSE set here is one of
	// the marks that make do_cmd_wield ask before the object is put on again.
	if (is_cursed(s_ptr)) {
		msg_print("うわ！ すさまじく冷たい！");
		s_ptr->sense = 1;
		s_ptr->ident |= IDENT_SENSE;
	}
	// name1 is checked against the table size before it indexes a_info; 0 means there is no
	// artifact to look up.
	if (s_ptr->name1 && s_ptr->name1 < max_a_idx) (void)wield_set(s_ptr->name1, a_info[s_ptr->name1].set, FALSE);

	p_ptr->update |= PU_BONUS | PU_TORCH | PU_HP | PU_MANA | PU_SPELLS;
	p_ptr->redraw |= PR_MH;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}

// Each refusal returns before energy_use is set, so a wielding that is declined, vetoed or
// impossible takes no turn. Only when the checks are passed does wield_into change anything.
void do_cmd_wield(void)
{
	int item;
	item_tester_hook = item_tester_hook_wear;
	if (!get_item(&item, "どれを装備しますか? ", "装備可能なアイテムがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	int slot = wield_slot(o_ptr);
	if (!is_slot_ok(slot)) return;

	char o_name[160];
	// A cursed object holds its slot against any replacement, and this comes before merging is
	// considered, so a cursed quiver stack takes no new missiles either.
	if (is_cursed(&inventory[slot])) {
		object_desc(o_name, &inventory[slot], FALSE, 0);
		msg_format("%s%sは呪われているようだ。", describe_use(slot), o_name);
		return;
	}
	// The question is put only when the player could know of the curse, by identification or by
	// feeling. An unknown curse passes without a word and shows itself in wield_into.
	if (is_cursed(o_ptr) && wear_confirm && (object_known_p(o_ptr) || (o_ptr->ident & IDENT_SENSE))) {
		object_desc(o_name, o_ptr, FALSE, 0);
		if (!get_check(format("本当に%s{呪われている}を使いますか？", o_name))) return;
	}
	// A hook that returns true vetoes the wielding.
	if (process_hooks(HOOK_WIELD, "(d)", item)) return;
	if (!two_handed_ok(o_ptr, slot)) return;

	energy_use = 100;
	wield_into(item, slot);
}

// ---- Taking off, dropping, destroying ----

void do_cmd_takeoff(void)
{
	int item;
	if (!get_item(&item, "どれを装備からはずしますか? ", "はずせる装備がない。", USE_EQUIP)) return;
	// In wizard mode a cursed object can be taken off.
	if (is_cursed(get_object(item)) && !wizard) {
		msg_print("ふーむ、どうやら呪われているようだ。");
		return;
	}
	energy_use = 50;
	(void)inven_takeoff(item, 255, FALSE);
	// Without the launcher the quiver has nothing to feed.
	if (item == INVEN_BOW && inventory[INVEN_AMMO].k_idx) (void)inven_takeoff(INVEN_AMMO, 255, FALSE);
	p_ptr->update |= PU_HP;
	p_ptr->redraw |= PR_MH;
}

void do_cmd_drop(void)
{
	int item;
	if (!get_item(&item, "どのアイテムを落としますか? ", "落とせるアイテムを持っていない。", USE_EQUIP | USE_INVEN)) return;
	if (process_hooks(HOOK_DROP, "(d)", item)) return;
	object_type *o_ptr = get_object(item);
	// Any curse holds a worn object in place, while in the pack only the TR4_CURSE_NO_DROP flag
	// does. Both tests precede the quantity prompt and the energy cost.
	if (item >= INVEN_WIELD && is_cursed(o_ptr)) {
		msg_print("ふーむ、どうやら呪われているようだ。");
		return;
	}
	if (item < INVEN_WIELD && is_cursed(o_ptr) && (flags4_of(o_ptr) & TR4_CURSE_NO_DROP)) {
		msg_print("ふーむ、どうやらこのアイテムを捨てることはできないようだ。");
		return;
	}
	int amt = 1;
	if (o_ptr->number > 1) {
		amt = get_quantity(nullptr, o_ptr->number);
		if (amt <= 0) return;
	}
	energy_use = 50;
	inven_drop(item, amt, py, px, FALSE);
}

// Artifacts only give up their feeling.
static void refuse_destroy(object_type *o_ptr, cptr o_name)
{
	// Takes back the 100 energy do_cmd_destroy has already charged, so trying to destroy an
	// artifact costs no turn.
	energy_use = 0;
	msg_format("%sは破壊不可能だ。", o_name);
	o_ptr->sense = is_cursed(o_ptr) ? 7 : 8;
	o_ptr->ident |= IDENT_SENSE;
	p_ptr->notice |= PN_COMBINE;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

void do_cmd_destroy(void)
{
	bool force = command_arg > 0;
	int item;
	if (!get_item(&item, "どのアイテムを壊しますか? ", "壊せるアイテムを持っていない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);

	int amt = 1;
	if (o_ptr->number > 1) {
		amt = get_quantity(nullptr, o_ptr->number);
		if (amt <= 0) return;
	}
	char o_name[160];
	int old_number = o_ptr->number;
	// The count is changed just long enough for the name to speak of the amount being destroyed:
	// for 3 out of 20 it is described as 3, then set back to 20. The charge sharing and the stack
	// reduction below rely on the real count.
	o_ptr->number = (byte)amt;
	object_desc(o_name, o_ptr, TRUE, 3);
	o_ptr->number = (byte)old_number;

	// A numeric argument skips the question, and so does auto_destroy for an object worth less
	// than 1.
	if (!force && !(auto_destroy && object_value(o_ptr) < 1)) {
		if (!get_check(format("本当に%sを壊しますか? ", o_name))) return;
	}

	// Charged before the two refusals below: a curse that forbids destruction still costs the
	// turn, whereas refuse_destroy gives it back.
	energy_use = 100;
	if (is_cursed(o_ptr) && (flags4_of(o_ptr) & TR4_CURSE_NO_DROP)) {
		msg_print("ふーむ、どうやらこのアイテムを壊すことはできないようだ。");
		return;
	}
	if (artifact_p(o_ptr)) {
		refuse_destroy(o_ptr, o_name);
		return;
	}

	msg_format("%sを壊した。", o_name);
	sound(SOUND_DESTITEM);
	// The same class magic that uses the portable hole pays in experience: a tenth of the real
	// value of what is destroyed, whatever its sign, and at least 1. Three objects worth 250 each
	// cost 75.
	if (cp_ptr && cp_ptr->magic_key == 12) {
		s32b v = object_value_real(o_ptr);
		s32b loss = (v < 0 ? -v : v) * amt / 10;
		msg_print("良い商人は何も壊さない…。");
		lose_exp(loss < 1 ? 1 : loss);
	}
	// The destroyed wands take their share of the charges.
	if (o_ptr->tval == TV_WAND && o_ptr->number) o_ptr->pval -= o_ptr->pval * amt / o_ptr->number;
	// The stack shrinks last, since the value and the wand charges are worked out from the object
	// while it still has its old count. Destroying 1 of 4 wands that share 12 charges leaves 9.
	item_use_up(item, -amt);
}

// ---- Examining ----

// The most lines an examination shows, and the most bytes of wrapped text.
#define OBSERVE_LINES 40
#define OBSERVE_TEXT 400

static void show_observe_lines(const std::vector<cptr> &lines)
{
	screen_save();
	for (int k = 1; k < 24; k++) prt("", k, 13);
	prt("     アイテムの能力:", 1, 15);
	int row = 2;
	// A page is rows 2 to 21, twenty lines. The pause comes only if more lines follow, so exactly
	// twenty go straight to the closing prompt on row 22. Clearing runs upward and leaves row at 2
	// for the next page.
	for (size_t i = 0; i < lines.size(); i++) {
		prt(lines[i], row++, 15);
		if (row == 22 && i + 1 < lines.size()) {
			prt("-- 続く --", row, 15);
			(void)inkey();
			for (; row > 2; row--) prt("", row, 15);
		}
	}
	prt("[何かキーを押すとゲームに戻ります]", row, 15);
	(void)inkey();
	screen_load();
}

void do_cmd_observe(void)
{
	int item;
	if (!get_item(&item, "どのアイテムを調べますか? ", "調べられるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	char o_name[160];
	// A fully known object gets its real description from identify_fully_aux; others get the
	// general text of their type and, once identified, of their kind.
	if (o_ptr->ident & IDENT_MENTAL) {
		object_desc(o_name, o_ptr, TRUE, 3);
		msg_format("%sを調べている...", o_name);
		if (!identify_fully_aux(o_ptr, nullptr)) msg_print("特に変わったところはないようだ。");
		return;
	}

	cptr tval_lines[OBSERVE_LINES];
	int n = grab_tval_desc(o_ptr->tval, tval_lines, 0);
	std::vector<cptr> lines(tval_lines, tval_lines + (n < OBSERVE_LINES ? n : OBSERVE_LINES));
	if (!lines.empty()) lines.push_back("");

	// The wrapped kind text: at most 400 bytes, cut at a character boundary.
	char text[OBSERVE_TEXT + 1];
	// lines keeps pointers into this buffer, not copies, so it must outlive the call to
	// show_observe_lines.
	char wrapped[OBSERVE_TEXT * 2 + 2];
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	if (object_known_p(o_ptr) && k_text && k_text[k_ptr->text]) {
		cptr src = k_text + k_ptr->text;
		// len moves by whole characters: at 399 bytes a two-byte character would make 401, so the
		// copy stops at 399.
		int len = 0;
		while (src[len] && len + jchar_len(src + len) <= OBSERVE_TEXT) len += jchar_len(src + len);
		std::memcpy(text, src, len);
		text[len] = '\0';
		roff_to_buf(text, 60, wrapped);
		// The wrapped text is a run of strings, each with its own terminator, ended by an empty
		// one. Adding stops at 38 lines, which leaves room for the blank line and the closing hint
		// within 40.
		for (cptr t = wrapped; *t && (int)lines.size() < OBSERVE_LINES - 2; t += std::strlen(t) + 1) lines.push_back(t);
		lines.push_back("");
	}
	if (lines.empty()) {
		msg_print("このアイテムについて特に知っていることはない。");
		return;
	}
	lines.push_back("このアイテムについて詳しく知るには*鑑定*する必要がある...");
	show_observe_lines(lines);
}

// ---- Inscriptions ----

void do_cmd_inscribe(void)
{
	int item;
	if (!get_item(&item, "どのアイテムに銘を刻みますか? ", "銘を刻めるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	char o_name[160];
	object_desc(o_name, o_ptr, TRUE, 3);
	msg_format("%sに銘を刻む。", o_name);
	// The line is given to the prompt without a -more-: the key that would
	// answer it is the inscription's first.
	msg_flag = FALSE;

	char out_val[80] = "";
	// The prompt opens with the present inscription. It passes through "%s" so that a percent sign
	// in it is not taken for a format. Leaving the prompt by escape keeps the old note.
	if (o_ptr->note) strnfmt(out_val, sizeof(out_val), "%s", quark_str(o_ptr->note));
	if (get_string("銘: ", out_val, sizeof(out_val))) {
		o_ptr->note = (u16b)quark_add(out_val);
		p_ptr->notice |= PN_COMBINE;
		p_ptr->window |= PW_INVEN | PW_EQUIP;
	}
}

void do_cmd_uninscribe(void)
{
	int item;
	if (!get_item(&item, "どのアイテムの銘を消しますか? ", "銘を消せるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	if (!o_ptr->note) {
		msg_print("このアイテムには消すべき銘がない。");
		return;
	}
	msg_print("銘を消した。");
	o_ptr->note = 0;
	p_ptr->notice |= PN_COMBINE;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

// ---- Refuelling ----

bool item_tester_refill_lantern(object_type *o_ptr)
{
	return o_ptr->tval == TV_FLASK || (o_ptr->tval == TV_LITE && o_ptr->sval == 1);
}

bool item_tester_refill_torch(object_type *o_ptr)
{
	return o_ptr->tval == TV_LITE && o_ptr->sval == 0;
}

void do_cmd_refill_lamp(void)
{
	int item;
	item_tester_hook = item_tester_refill_lantern;
	if (!get_item(&item, "どの油つぼから注ぎますか? ", "油つぼがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	energy_use = 50;
	object_type *j_ptr = &inventory[INVEN_LITE];
	// A flask keeps its oil in pval, a lantern in timeout. The sum is held in an int and capped
	// before it is narrowed: 9000 and 7500 make 16500, stored as 15000, and the excess is lost.
	int fuel = j_ptr->timeout + (o_ptr->tval == TV_FLASK ? o_ptr->pval : o_ptr->timeout);
	msg_print("ランプに油を注いだ。");
	if (fuel >= FUEL_LAMP) {
		fuel = FUEL_LAMP;
		msg_print("ランプの油は一杯だ。");
	}
	j_ptr->timeout = (s16b)fuel;
	item_use_up(item, -1);
	p_ptr->update |= PU_TORCH;
}

void do_cmd_refill_torch(void)
{
	int item;
	item_tester_hook = item_tester_refill_torch;
	if (!get_item(&item, "どの松明で明かりを強めますか? ", "他に松明がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	energy_use = 50;
	object_type *j_ptr = &inventory[INVEN_LITE];
	// Joining adds 5 turns to the two torches: 2000 and 1500 give 3505. At 5000 or more the result
	// is cut to 5000.
	int fuel = j_ptr->timeout + o_ptr->timeout + 5;
	msg_print("松明を結合した。");
	if (fuel >= FUEL_TORCH) {
		fuel = FUEL_TORCH;
		msg_print("松明の寿命は十分だ。");
	} else {
		msg_print("松明はいっそう明るく輝いた。");
	}
	j_ptr->timeout = (s16b)fuel;
	item_use_up(item, -1);
	p_ptr->update |= PU_TORCH;
}

// Checks that the worn light exists and takes fuel, which the two refill commands do not check
// themselves. The sval then chooses, 0 for a torch and 1 for a lamp; any other value does nothing.
void do_cmd_refill(void)
{
	object_type *o_ptr = &inventory[INVEN_LITE];
	if (o_ptr->tval != TV_LITE) {
		msg_print("光源を装備していない。");
		return;
	}
	if (!(flags4_of(o_ptr) & TR4_FUEL_LITE)) {
		msg_print("この光源は寿命を延ばせない。");
		return;
	}
	if (o_ptr->sval == 0) do_cmd_refill_torch();
	else if (o_ptr->sval == 1) do_cmd_refill_lamp();
}
