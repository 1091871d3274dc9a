// Choosing one object: the tester that limits the choice, the checks an
// inscription asks for, the pile under the character, the item prompt
// itself, and picking up from the floor with the quiver and gold.
#include "object/object1.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "core/util-deps.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object2.h"
#include "object/pack.h"
#include "object/squeltch.h"
#include "player/player.h"
#include "player/xtra1.h"

#include <cstring>
#include <string>

// Limits which objects may be chosen, runs the item prompt, and moves floor objects into the
// quiver or pack. A caller may set the tester globals first; the prompt narrows pack, equipment
// and floor to what the tester passes, feeds keys to the key helpers until one ends it, then
// clears the class and hook. A choice comes back as a slot number, or as a negated o_list index
// for a floor object. command_wrk holds the list in view, command_see whether it is drawn. Picking
// up joins matching ammunition first, then takes gold, and prompts only when several objects
// remain.
#define ESCAPE 27
// The longest floor list a prompt shows.
#define FLOOR_LIST_MAX 23

// Zero means no limit by class.
byte item_tester_tval;
bool (*item_tester_hook)(object_type *o_ptr);
// Overrides both other tests, so even an empty slot or gold passes while it is set.
bool item_tester_full;


bool check_book_realm(int book_tval)
{
	// Innate casters test one bit per book class: the class 3 above TV_VALARIN_BOOK needs bit 3 of
	// the first realm mask. The range check keeps the shift within 0 to 31.
	if (race_class_flags1() & PR1_INNATE_SPELLS) {
		if (book_tval < TV_VALARIN_BOOK || book_tval > TV_VALARIN_BOOK + 31 || !cp_ptr) return FALSE;
		return (cp_ptr->Mrealm_choices[0] >> (book_tval - TV_VALARIN_BOOK)) & 1;
	}
	int realm = book_tval - 110;
	return realm == p_ptr->realm1 || realm == p_ptr->realm2;
}

// The tests run in a fixed order: the full override, then empty objects and gold, then the class,
// then the hook. The hook therefore sees only real objects that already fit the class.
bool item_tester_okay(const object_type *o_ptr)
{
	if (item_tester_full) return TRUE;
	if (!o_ptr->k_idx || o_ptr->tval == TV_GOLD) return FALSE;
	if (item_tester_tval) {
		// A book class passes any book the character can read.
		if (item_tester_tval >= TV_VALARIN_BOOK && item_tester_tval <= TV_SPIRIT_BOOK)
			return check_book_realm(o_ptr->tval);
		if (o_ptr->tval != item_tester_tval) return FALSE;
	}
	// The hook type takes a non-const pointer, hence the cast; a hook should leave the object
	// unchanged, since listing and testing call it repeatedly.
	if (item_tester_hook && !item_tester_hook(const_cast<object_type *>(o_ptr))) return FALSE;
	return TRUE;
}

bool get_item_okay(int i)
{
	// The range check also turns away the -1 that label_to_inven and label_to_equip return for a
	// letter with no object.
	if (!inventory || i < 0 || i >= INVEN_TOTAL) return FALSE;
	return item_tester_okay(&inventory[i]);
}

bool verify(cptr prompt, int item)
{
	char o_name[160];
	object_desc(o_name, get_object(item), TRUE, 3);
	char out_val[256];
	strnfmt(out_val, sizeof(out_val), "%s%sですか? ", prompt, o_name);
	return get_check(out_val);
}

// Each matching mark asks once: under command 'd', the inscription "!d!*" asks twice, and a single
// refusal rejects the item.
bool get_item_allow(int item)
{
	const object_type *o_ptr = get_object(item);
	if (!o_ptr->note) return TRUE;
	// '!' is never the second byte of a double-byte character.
	for (cptr s = std::strchr(quark_str(o_ptr->note), '!'); s; s = std::strchr(s + 1, '!')) {
		if (s[1] == command_cmd || s[1] == '*') {
			if (!verify("本当に", item)) return FALSE;
		}
	}
	return TRUE;
}

bool get_tag(int *cp, char tag)
{
	// Slots are searched from 0 upwards and the first match wins, so a pack item hides a worn one
	// with the same tag.
	if (!inventory) return FALSE;
	for (int i = 0; i < INVEN_TOTAL; i++) {
		const object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || !o_ptr->note) continue;
		// '@' can be the second byte of a double-byte character: walk by characters.
		for (cptr s = quark_str(o_ptr->note); *s; s += jchar_len(s)) {
			if (*s != '@') continue;
			// "@1" answers to tag 1 under every command, "@q1" only while command_cmd is 'q'.
			// Testing s[1] for zero first keeps s[2] from being read past the end of the string.
			if (s[1] == tag || (s[1] && s[1] == command_cmd && s[2] == tag)) {
				*cp = i;
				return TRUE;
			}
		}
	}
	return FALSE;
}

// Mode bits combine: 0x01 keeps what the tester passes, 0x02 keeps marked objects, 0x04 stops at
// the first one kept. The caller's array needs room for FLOOR_LIST_MAX indices, and the count is
// set to 0 even when the grid is out of bounds.
bool scan_floor(int *items, int *item_num, int y, int x, int mode)
{
	*item_num = 0;
	if (!in_bounds_inner(y, x)) return FALSE;
	int num = 0;
	// Bounds the walk, so a chain that loops back on itself still ends.
	int guard = max_o_idx;
	for (s16b this_o_idx = cave[y][x].o_idx; this_o_idx && guard-- > 0; this_o_idx = o_list[this_o_idx].next_o_idx) {
		const object_type *o_ptr = &o_list[this_o_idx];
		if ((mode & 0x01) && !item_tester_okay(o_ptr)) continue;
		if ((mode & 0x02) && !o_ptr->marked) continue;
		items[num++] = this_o_idx;
		if (mode & 0x04) break;
		if (num == FLOOR_LIST_MAX) break;
	}
	*item_num = num;
	return num != 0;
}

void show_floor(int y, int x)
{
	int floor_list[FLOOR_LIST_MAX];
	int floor_num;
	(void)scan_floor(floor_list, &floor_num, y, x, 0x01);

	// The weight column starts at 71, so names are cut shorter when weights are shown.
	int lim = show_weights ? 67 : 76;
	int len = 29;
	char out_desc[FLOOR_LIST_MAX][80];
	byte out_color[FLOOR_LIST_MAX];
	for (int k = 0; k < floor_num; k++) {
		const object_type *o_ptr = &o_list[floor_list[k]];
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 3);
		// Cut at a character boundary.
		int n = 0;
		while (o_name[n] && n + jchar_len(o_name + n) <= lim) n += jchar_len(o_name + n);
		o_name[n] = '\0';
		strnfmt(out_desc[k], sizeof(out_desc[k]), "%s", o_name);
		out_color[k] = tval_to_attr[o_ptr->tval % 128];
		// Five columns go to the letter, the bracket and spacing; the weight takes nine more.
		int l = (int)std::strlen(out_desc[k]) + 5;
		if (show_weights) l += 9;
		if (l > len) len = l;
	}

	// Right-aligns the list by its widest row: a width of 29 starts at column 50, one of 76 at
	// column 3, and anything wider at column 0.
	int col = (len > 76) ? 0 : (79 - len);
	for (int j = 0; j < floor_num; j++) {
		const object_type *o_ptr = &o_list[floor_list[j]];
		prt("", j + 1, col ? col - 2 : col);
		char tmp_val[80];
		strnfmt(tmp_val, sizeof(tmp_val), "%c)", 'a' + j);
		put_str(tmp_val, j + 1, col);
		c_put_str(out_color[j], out_desc[j], j + 1, col + 3);
		if (show_weights) {
			int wgt = o_ptr->weight * o_ptr->number;
			// Twenty weight units make one kilogram: 123 units give 123 / 20 = 6 and 615 % 100 =
			// 15, shown as 6.15 kg.
			strnfmt(tmp_val, sizeof(tmp_val), "%3d.%02d kg", wgt / 20, (wgt * 5) % 100);
			put_str(tmp_val, j + 1, 71);
		}
	}
	// Blanks one row under the list, so the map does not run straight into its last entry.
	if (floor_num && floor_num < 23) prt("", floor_num + 1, col ? col - 2 : col);
}

// ---- The item prompt ----

// What the prompt works with while it runs.
struct item_prompt {
	int mode;
	int i1, i2, e1, e2; // first and last allowed pack and equipment slots
	// Holds plain o_list indices; they are negated only when handed back as a choice.
	int floor_list[FLOOR_LIST_MAX];
	int floor_num;
	bool allow_inven, allow_equip, allow_floor;
};

// Trims refused slots from both ends only. If slots 3 and 7 pass, the range is 3 to 7 and slot 5
// may still be refused, so a typed letter is tested again. With nothing allowed, lo ends one above
// hi, which marks the range as empty.
static void allowed_range(int first, int last, int *lo, int *hi)
{
	*lo = first;
	*hi = last;
	while (*lo <= *hi && !get_item_okay(*lo)) (*lo)++;
	while (*lo <= *hi && !get_item_okay(*hi)) (*hi)--;
}

// Sub-windows follow the list the prompt shows: TRUE when they were swapped.
static bool follow_choices(void)
{
	bool toggled = FALSE;
	int ni = 0, ne = 0;
	for (int j = 0; j < DURNVEL_TERM_MAX && j < OPT_WINDOW_MAX; j++) {
		if (!durnvel_term[j]) continue;
		if (window_flag[j] & PW_INVEN) ni++;
		if (window_flag[j] & PW_EQUIP) ne++;
	}
	// Swaps only when the list in view has no sub-window while the other list has one. With both
	// kinds or neither on display, a swap would gain nothing.
	if ((command_wrk == USE_EQUIP && ni && !ne) || (command_wrk == USE_INVEN && !ni && ne)) {
		toggle_inven_equip();
		toggled = TRUE;
	}
	p_ptr->window |= PW_INVEN | PW_EQUIP;
	window_stuff();
	return toggled;
}

static void prompt_line(const item_prompt &ip, cptr pmt)
{
	std::string keys;
	if (command_wrk == USE_INVEN) {
		keys = format("持ち物:%c-%c,", index_to_label(ip.i1), index_to_label(ip.i2));
		if (!command_see) keys += " '*'一覧,";
		if (ip.allow_equip) keys += " '/'装備品,";
		if (ip.allow_floor) keys += " '-'床上,";
	} else if (command_wrk == USE_EQUIP) {
		keys = format("装備品:%c-%c,", index_to_label(ip.e1), index_to_label(ip.e2));
		if (!command_see) keys += " '*'一覧,";
		if (ip.allow_inven) keys += " '/'持ち物,";
		if (ip.allow_floor) keys += " '-'床上,";
	} else {
		keys = format("床上:a-%c,", 'a' + ip.floor_num - 1);
		if (!command_see) keys += " '*'一覧,";
		if (ip.allow_inven || ip.allow_equip) keys += " '/'持ち物,";
	}
	keys += " ESC";
	prt(format("(%s) %s", keys.c_str(), pmt), 0, 0);
}

static void redraw_list(void)
{
	// Loading removes the old list from the screen; saving again at once keeps a clean copy for
	// the next switch or for closing the list.
	if (!command_see) return;
	screen_load();
	screen_save();
}

// Results of one key: go on, finished without a choice, or chose *k.
enum { KEY_AGAIN,
	KEY_DONE,
	KEY_CHOSE };

// A chosen item passes its inscription's guard.
static int choose(int k, int *cp)
{
	// A refusal ends the whole prompt without a choice, and *cp is left alone.
	if (!get_item_allow(k)) return KEY_DONE;
	*cp = k;
	return KEY_CHOSE;
}

// Pack and equipment swap with each other; from the floor the pack comes first and the equipment
// is the fallback. A list with nothing allowed rings the bell and the view stays.
static int key_switch_list(const item_prompt &ip)
{
	if (command_wrk == USE_INVEN) {
		if (!ip.allow_equip) {
			bell();
			return KEY_AGAIN;
		}
		command_wrk = USE_EQUIP;
	} else if (command_wrk == USE_EQUIP) {
		if (!ip.allow_inven) {
			bell();
			return KEY_AGAIN;
		}
		command_wrk = USE_INVEN;
	} else if (ip.allow_inven) {
		command_wrk = USE_INVEN;
	} else if (ip.allow_equip) {
		command_wrk = USE_EQUIP;
	} else {
		bell();
		return KEY_AGAIN;
	}
	redraw_list();
	return KEY_AGAIN;
}

static int key_floor(const item_prompt &ip, int *cp)
{
	if (!ip.allow_floor) {
		bell();
		return KEY_AGAIN;
	}
	// A second '-' takes the object when it is the only one on the floor; otherwise the key just
	// brings up the floor list.
	if (command_wrk == USE_FLOOR && ip.floor_num == 1) return choose(-ip.floor_list[0], cp);
	command_wrk = USE_FLOOR;
	redraw_list();
	return KEY_AGAIN;
}

static int key_tag(const item_prompt &ip, char which, int *cp)
{
	int k;
	// The order matters: k is set only when get_tag succeeds. The slot must then belong to a list
	// the mode permits, as well as pass the tester.
	if (!get_tag(&k, which) || (k < INVEN_WIELD ? !(ip.mode & USE_INVEN) : !(ip.mode & USE_EQUIP)) ||
	    !get_item_okay(k)) {
		bell();
		return KEY_AGAIN;
	}
	return choose(k, cp);
}

// Return picks only when the current list leaves a single candidate, so first and last slot are
// equal, or the floor holds one object.
static int key_return(const item_prompt &ip, int *cp)
{
	int k;
	if (command_wrk == USE_INVEN) {
		if (ip.i1 != ip.i2) {
			bell();
			return KEY_AGAIN;
		}
		k = ip.i1;
	} else if (command_wrk == USE_EQUIP) {
		if (ip.e1 != ip.e2) {
			bell();
			return KEY_AGAIN;
		}
		k = ip.e1;
	} else {
		if (ip.floor_num != 1) return KEY_AGAIN;
		k = -ip.floor_list[0];
	}
	return choose(k, cp);
}

// A letter of the current list; an upper-case one asks first.
static int key_letter(const item_prompt &ip, char which, int *cp)
{
	// 'C' becomes 'c', the third entry, which is position 2 on the floor, and sets the extra
	// question. Refusing that question ends the prompt.
	bool ver = which >= 'A' && which <= 'Z';
	if (ver) which = (char)(which - 'A' + 'a');
	int k;
	if (command_wrk == USE_FLOOR) {
		int pos = (which >= 'a' && which <= 'z') ? which - 'a' : -1;
		if (pos < 0 || pos >= ip.floor_num) {
			bell();
			return KEY_AGAIN;
		}
		k = -ip.floor_list[pos];
	} else {
		k = (command_wrk == USE_INVEN) ? label_to_inven(which) : label_to_equip(which);
		if (!get_item_okay(k)) {
			bell();
			return KEY_AGAIN;
		}
	}
	if (ver && !verify("本当に", k)) return KEY_DONE;
	return choose(k, cp);
}

static int item_prompt_key(const item_prompt &ip, char which, int *cp)
{
	switch (which) {
	case ESCAPE: return KEY_DONE;
	case ' ':
	case '*':
	case '?':
		// The list itself is drawn by the loop in get_item_floor on its next pass; here the screen
		// is only saved before that or restored.
		if (command_see) {
			screen_load();
			command_see = FALSE;
		} else {
			screen_save();
			command_see = TRUE;
		}
		return KEY_AGAIN;
	case '/': return key_switch_list(ip);
	case '-': return key_floor(ip, cp);
	case '0':
	case '1':
	case '2':
	case '3':
	case '4':
	case '5':
	case '6':
	case '7':
	case '8':
	case '9': return key_tag(ip, which, cp);
	case '\n':
	case '\r': return key_return(ip, cp);
	default: return key_letter(ip, which, cp);
	}
}

bool get_item_floor(int *cp, cptr pmt, cptr str, int mode)
{
	// A repeated command takes the item it took last time, while it still fits.
	if (repeat_pull(cp)) {
		// A negative value is a floor object and is negated before indexing o_list; zero or more
		// is a slot. If the remembered item no longer passes, the normal prompt follows.
		bool ok = (*cp < 0) ? (-*cp < o_max && item_tester_okay(&o_list[-*cp])) : get_item_okay(*cp);
		if (ok) {
			item_tester_tval = 0;
			item_tester_hook = nullptr;
			return TRUE;
		}
	}

	msg_print(nullptr);

	item_prompt ip{};
	ip.mode = mode;
	// The ranges start out empty, first above last, so a list that the mode leaves out counts as
	// not allowed.
	ip.i1 = 0;
	ip.i2 = -1;
	if (mode & USE_INVEN) allowed_range(0, INVEN_PACK - 1, &ip.i1, &ip.i2);
	ip.e1 = INVEN_WIELD;
	ip.e2 = INVEN_WIELD - 1;
	if (mode & USE_EQUIP) allowed_range(INVEN_WIELD, INVEN_TOTAL - 1, &ip.e1, &ip.e2);
	if (mode & USE_FLOOR) (void)scan_floor(ip.floor_list, &ip.floor_num, py, px, 0x01);
	ip.allow_inven = ip.i1 <= ip.i2;
	ip.allow_equip = ip.e1 <= ip.e2;
	ip.allow_floor = ip.floor_num > 0;

	bool done = FALSE, item = FALSE, oops = FALSE, toggle = FALSE;
	// With nothing to choose from the key loop is skipped, and str, if given, is printed at the
	// end.
	if (!ip.allow_inven && !ip.allow_equip && !ip.allow_floor) {
		command_see = FALSE;
		oops = TRUE;
		done = TRUE;
	} else if (command_see && command_wrk == USE_EQUIP && ip.allow_equip) {
		// An equipment list that was already open on entry stays in view instead of giving way to
		// the pack.
		command_wrk = USE_EQUIP;
	} else if (ip.allow_inven) {
		command_wrk = USE_INVEN;
	} else if (ip.allow_equip) {
		command_wrk = USE_EQUIP;
	} else {
		command_wrk = USE_FLOOR;
	}

	if (always_show_list) command_see = TRUE;
	if (!done && command_see) screen_save();

	// Every key either finishes or leaves the prompt as it was, so the
	// player's keys bound the loop.
	while (!done) {
		// Each swap flips the flag, so after an even number of swaps the sub-windows are back as
		// they were and nothing needs undoing at the end.
		if (show_choices && follow_choices()) toggle = !toggle;
		if (command_see) {
			if (command_wrk == USE_INVEN) show_inven(FALSE);
			else if (command_wrk == USE_EQUIP) show_equip(FALSE);
			else show_floor(py, px);
		}
		prompt_line(ip, pmt);
		int r = item_prompt_key(ip, inkey(), cp);
		if (r == KEY_CHOSE) item = TRUE;
		if (r != KEY_AGAIN) done = TRUE;
	}

	if (command_see) {
		screen_load();
		command_see = FALSE;
	}
	// Cleared whether or not an item was chosen, so this limit does not carry over to the next
	// prompt.
	item_tester_tval = 0;
	item_tester_hook = nullptr;
	if (show_choices) {
		if (toggle) toggle_inven_equip();
		p_ptr->window |= PW_INVEN | PW_EQUIP;
		window_stuff();
	}
	prt("", 0, 0);
	if (oops && str) msg_print(str);
	if (item) repeat_push(*cp);
	return item;
}

bool get_item(int *cp, cptr pmt, cptr str, int mode)
{
	return get_item_floor(cp, pmt, str, mode);
}

// ---- Picking up ----

// Whether the race, race modifier or class carries monsters gently.
static bool mold_friend(void)
{
	return (race_class_flags1() & PR1_MOLD_FRIEND) != 0;
}

// Limits the pickup prompt to what the pack can take; TV_HYPNOS objects also need the race or
// class flag.
bool item_tester_hook_getable(object_type *o_ptr)
{
	if (!inven_carry_okay(o_ptr)) return FALSE;
	if (o_ptr->tval == TV_HYPNOS && !mold_friend()) return FALSE;
	return TRUE;
}

// How much a weight above half the limit slows the character.
static s32b heavy_slowdown(s32b weight, s32b limit)
{
	// With a limit of 1000, a weight of 730 gives (730 - 500) / 100 = 2 steps. Limits below 10
	// return 0, which avoids dividing by zero.
	if (limit / 10 <= 0 || weight <= limit / 2) return 0;
	return (weight - limit / 2) / (limit / 10);
}

bool can_carry_heavy(const object_type *o_ptr)
{
	if (!prompt_pickup_heavy) return TRUE;
	s32b limit = weight_limit();
	s32b total = calc_total_weight();
	s32b add = (s32b)o_ptr->number * o_ptr->weight;
	// Compares whole steps, not raw weight. At limit 1000 and total 560, adding 30 stays at step 0
	// and passes, while adding 50 reaches step 1 and fails.
	return heavy_slowdown(total + add, limit) <= heavy_slowdown(total, limit);
}

// Merges the object into its worn slot and returns that slot, or -1 with nothing changed. The
// source object stays where it is; the callers here delete it from the floor.
int wear_ammo(object_type *o_ptr)
{
	int slot = wield_slot(o_ptr);
	// Without a launcher there is no quiver to join.
	if (slot < INVEN_WIELD) return -1;
	object_type *q_ptr = &inventory[slot];
	// This and the old count must be read before object_copy overwrites the slot.
	bool was_empty = !q_ptr->k_idx;
	int number = o_ptr->number + q_ptr->number;
	object_copy(q_ptr, o_ptr);
	q_ptr->number = (byte)(number > MAX_STACK_SIZE ? MAX_STACK_SIZE : number);
	// Only a slot that was empty adds to the count of worn objects.
	if (was_empty) equip_cnt++;
	if (q_ptr->ident & IDENT_CURSED) {
		msg_print("うわ！ すさまじく冷たい！");
		q_ptr->sense = 1;
		q_ptr->ident |= IDENT_SENSE;
	}
	p_ptr->update |= PU_BONUS | PU_TORCH | PU_HP | PU_MANA;
	p_ptr->redraw |= PR_MH;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	return slot;
}

static void say_holding(int slot)
{
	char o_name[160];
	object_desc(o_name, &inventory[slot], TRUE, 3);
	msg_format("%s(%c)を持っている。", o_name, index_to_label(slot));
}

void pickup_ammo(void)
{
	if (!inventory || !inventory[INVEN_AMMO].k_idx) return;
	int guard = max_o_idx;
	for (s16b this_o_idx = cave[py][px].o_idx; this_o_idx && guard-- > 0;) {
		object_type *o_ptr = &o_list[this_o_idx];
		// Fetched first, because the object may be deleted before the walk moves on.
		s16b next_o_idx = o_ptr->next_o_idx;
		if (object_similar(&inventory[INVEN_AMMO], o_ptr)) {
			int slot = wear_ammo(o_ptr);
			// Ammunition that does not fit the worn launcher gives -1 and stays on the floor.
			if (slot >= 0) {
				msg_print("拾ったアイテムを矢筒に加えた。");
				say_holding(slot);
				delete_object_idx(this_o_idx);
			}
		}
		this_o_idx = next_o_idx;
	}
}

// Gold is taken and the rest counted; the last object left is returned.
static s16b pickup_gold_and_count(int *floor_num)
{
	*floor_num = 0;
	s16b floor_o_idx = 0;
	int guard = max_o_idx;
	for (s16b this_o_idx = cave[py][px].o_idx; this_o_idx && guard-- > 0;) {
		object_type *o_ptr = &o_list[this_o_idx];
		s16b next_o_idx = o_ptr->next_o_idx;
		// Identifying comes before the messages, so the names shown later already benefit from it.
		if (p_ptr->auto_id) {
			object_aware(o_ptr);
			object_known(o_ptr);
		}
		disturb(0, 0);
		if (o_ptr->tval == TV_GOLD) {
			char o_name[160];
			object_desc(o_name, o_ptr, TRUE, 0);
			msg_format(" $%ld の価値がある%sを見つけた。", (long)o_ptr->pval, o_name);
			p_ptr->au += o_ptr->pval;
			p_ptr->redraw |= PR_GOLD;
			p_ptr->window |= PW_PLAYER;
			delete_object_idx(this_o_idx);
		} else {
			(*floor_num)++;
			floor_o_idx = this_o_idx;
		}
		this_o_idx = next_o_idx;
	}
	// Zero when only gold lay here; with a count of one it is exactly the object left.
	return floor_o_idx;
}

static bool ask_pickup(const object_type *o_ptr)
{
	char o_name[160];
	object_desc(o_name, o_ptr, TRUE, 3);
	char out_val[240];
	strnfmt(out_val, sizeof(out_val), "%sを拾いますか? ", o_name);
	return get_check(out_val);
}

// The chosen floor object goes into the quiver or the pack.
static void pickup_one(s16b o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	// The slot test makes sure that wear_ammo will succeed, and a matching stack needs no free
	// pack slot, so the room check below is skipped.
	bool quiver = inventory[INVEN_AMMO].k_idx && object_similar(&inventory[INVEN_AMMO], o_ptr) &&
	    wield_slot(o_ptr) == INVEN_AMMO;
	char o_name[160];
	if (!quiver && !inven_carry_okay(o_ptr)) {
		object_desc(o_name, o_ptr, TRUE, 3);
		msg_format("ザックには%sを入れる隙間がない。", o_name);
		return;
	}
	int slot;
	if (quiver) {
		msg_print("拾ったアイテムを矢筒に加えた。");
		slot = wear_ammo(o_ptr);
	} else {
		slot = inven_carry(o_ptr, FALSE);
	}
	// Nothing was stored, so the floor object must not be deleted.
	if (slot < 0) return;
	object_desc(o_name, o_ptr, TRUE, 0);
	msg_format("%sを拾った。", o_name);
	say_holding(slot);
	delete_object_idx(o_idx);
}

// A zero argument only reports what lies here, though matching ammunition and gold have been taken
// by then. Otherwise a lone object is taken directly and several go through the item prompt.
void py_pickup_floor(int pickup)
{
	if (!in_bounds_full(py, px) || cave[py][px].feat == FEAT_MON_TRAP) return;

	squeltch_grid();
	pickup_ammo();

	int floor_num;
	s16b floor_o_idx = pickup_gold_and_count(&floor_num);
	if (!floor_num) return;

	if (!pickup) {
		if (floor_num == 1) {
			char o_name[160];
			object_desc(o_name, &o_list[floor_o_idx], TRUE, 3);
			msg_format("%sがある。", o_name);
		} else {
			// The Japanese counter word changes with the number: 9 takes "つ", 10 takes "個".
			msg_format("%d%sのアイテムがある。", floor_num, floor_num > 9 ? "個" : "つ");
		}
		return;
	}

	s16b this_o_idx;
	if (floor_num == 1) {
		this_o_idx = floor_o_idx;
		object_type *o_ptr = &o_list[this_o_idx];
		// Either reason leads to the same single question, so the player is asked just once.
		if ((carry_query_flag || !can_carry_heavy(o_ptr)) && !ask_pickup(o_ptr)) return;
		// The single object skips the prompt and its hook, so the hook's flag test is repeated
		// here.
		if (o_ptr->tval == TV_HYPNOS && !mold_friend()) return;
	} else {
		int item;
		// Needs no reset here, since get_item clears the hook before returning.
		item_tester_hook = item_tester_hook_getable;
		if (!get_item(&item, "どのアイテムを拾いますか? ", "ザックにはアイテムを入れる隙間がない。", USE_FLOOR)) return;
		// Only the floor was offered, so the choice is negative: -57 means o_list[57].
		this_o_idx = (s16b)-item;
		if (!can_carry_heavy(&o_list[this_o_idx]) && !ask_pickup(&o_list[this_o_idx])) return;
	}
	pickup_one(this_o_idx);
}
