// Item letters, the slot an object is worn in, slot labels, and the lettered
// pack and equipment lists of the main screen and the sub-windows.
#include "object/object1.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "core/util-deps.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object2.h"
#include "object/make.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"

#include <cstring>

// The slot kinds a body can hold at most of.
#define MAX_PARTS_OF_KIND 6

char index_to_label(int i)
{
	if (i < INVEN_WIELD) return (char)('a' + i);
	return (char)('a' + i - INVEN_WIELD);
}

s16b label_to_inven(int c)
{
	if (c < 'a' || c > 'z') return -1;
	int i = c - 'a';
	if (i < 0 || i > INVEN_PACK) return -1;
	if (!inventory || !inventory[i].k_idx) return -1;
	return (s16b)i;
}

s16b label_to_equip(int c)
{
	if (c < 'a') return -1;
	int i = c - 'a' + INVEN_WIELD;
	if (i < INVEN_WIELD || i >= INVEN_TOTAL) return -1;
	if (!inventory || !inventory[i].k_idx) return -1;
	return (s16b)i;
}

// The body part at an equipment slot (0: none).
static byte body_part(int slot)
{
	if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return 0;
	return p_ptr->body_parts[slot - INVEN_WIELD];
}

s16b get_slot(int slot)
{
	if (body_part(slot) != slot) return -1;
	for (int s = slot; s < INVEN_TOTAL && s < slot + MAX_PARTS_OF_KIND; s++) {
		if (body_part(s) != slot) break;
		if (!inventory[s].k_idx) return (s16b)s;
	}
	return (s16b)slot;
}

// The launcher worn in the shooting slot, or null.
static const object_type *worn_launcher(void)
{
	const object_type *b = &inventory[INVEN_BOW];
	return b->k_idx ? b : nullptr;
}

byte launcher_ammo(int sval)
{
	if (sval < 10) return TV_SHOT;
	if (sval < 20) return TV_ARROW;
	return TV_BOLT;
}

int launcher_might(int sval)
{
	int m = sval % 10;
	return m > 1 ? m : 1;
}

s16b wield_slot(const object_type *o_ptr)
{
	const object_type *bow;
	switch (o_ptr->tval) {
	case TV_MSTAFF:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_DAEMON_BOOK:
		return get_slot(INVEN_WIELD);
	case TV_TOOL:
	case TV_DIGGING:
		return get_slot(INVEN_TOOL);
	case TV_INSTRUMENT:
	case TV_BOOMERANG:
	case TV_BOW:
		return get_slot(INVEN_BOW);
	case TV_SHOT:
		bow = worn_launcher();
		if (bow && bow->sval < 10) return get_slot(INVEN_AMMO);
		return -1;
	case TV_ARROW:
		bow = worn_launcher();
		if (bow && bow->sval >= 10 && bow->sval < 20) return get_slot(INVEN_AMMO);
		return -1;
	case TV_BOLT:
		bow = worn_launcher();
		if (bow && bow->sval >= 20) return get_slot(INVEN_AMMO);
		return -1;
	case TV_BOOTS: return get_slot(INVEN_FEET);
	case TV_GLOVES: return get_slot(INVEN_HANDS);
	case TV_HELM:
	case TV_CROWN:
		return get_slot(INVEN_HEAD);
	case TV_SHIELD: return get_slot(INVEN_ARM);
	case TV_CLOAK: return get_slot(INVEN_OUTER);
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
		return get_slot(INVEN_BODY);
	case TV_LITE: return get_slot(INVEN_LITE);
	case TV_AMULET: return get_slot(INVEN_NECK);
	case TV_RING: return get_slot(INVEN_RING);
	case TV_HYPNOS: return get_slot(INVEN_CARRY);
	}
	return -1;
}

// Whether the wielded object at the slot is too heavy for the strength.
static bool too_heavy(int i)
{
	int ind = p_ptr->stat_ind[0]; // strength
	if (ind < 0) ind = 0;
	if (ind >= STAT_IND_MAX) ind = STAT_IND_MAX - 1;
	return adj_str_hold[ind] < inventory[i].weight / 10;
}

// What a slot is used for, the heavy wielded weapon and bow apart.
enum {
	USE_WIELD,
	USE_WIELD_HEAVY,
	USE_RING,
	USE_NECK,
	USE_ARM,
	USE_HEAD,
	USE_HANDS,
	USE_FEET,
	USE_BOW,
	USE_BOW_HEAVY,
	USE_LITE,
	USE_BODY,
	USE_OUTER,
	USE_CARRY,
	USE_AMMO,
	USE_TOOL,
	USE_PACK,
	USE_MAX
};

static int slot_use(int i)
{
	if (i >= INVEN_WIELD && i < INVEN_WIELD + 3)
		return (i == INVEN_WIELD && too_heavy(i)) ? USE_WIELD_HEAVY : USE_WIELD;
	if (i >= INVEN_RING && i < INVEN_RING + 6) return USE_RING;
	if (i >= INVEN_NECK && i < INVEN_NECK + 2) return USE_NECK;
	if (i >= INVEN_ARM && i < INVEN_ARM + 3) return USE_ARM;
	if (i >= INVEN_HEAD && i < INVEN_HEAD + 2) return USE_HEAD;
	if (i >= INVEN_HANDS && i < INVEN_HANDS + 3) return USE_HANDS;
	if (i >= INVEN_FEET && i < INVEN_FEET + 2) return USE_FEET;
	switch (i) {
	case INVEN_BOW: return too_heavy(i) ? USE_BOW_HEAVY : USE_BOW;
	case INVEN_LITE: return USE_LITE;
	case INVEN_BODY: return USE_BODY;
	case INVEN_OUTER: return USE_OUTER;
	case INVEN_CARRY: return USE_CARRY;
	case INVEN_AMMO: return USE_AMMO;
	case INVEN_TOOL: return USE_TOOL;
	}
	return USE_PACK;
}

cptr mention_use(int i)
{
	static constexpr cptr mention[USE_MAX] = {
		"打撃用",
		"運搬中",
		"  指",
		"  首",
		"  腕",
		"  頭",
		"  手",
		"  足",
		"射撃用",
		"運搬中",
		" 光源",
		"  体",
		"体の上",
		"運搬中",
		" 矢筒",
		" 道具",
		"ザック",
	};
	return mention[slot_use(i)];
}

cptr describe_use(int i)
{
	// The quiver and the tool read as carried in the pack.
	static constexpr cptr describe[USE_MAX] = {
		"打撃用に装備している",
		"運搬中の",
		"指にはめている",
		"首にかけている",
		"腕につけている",
		"頭にかぶっている",
		"手につけている",
		"足にはいている",
		"射撃用に装備している",
		"持つだけで精一杯の",
		"光源にしている",
		"体に着ている",
		"身にまとっている",
		"運搬中の",
		"ザックに入っている",
		"ザックに入っている",
		"ザックに入っている",
	};
	return describe[slot_use(i)];
}

byte get_item_letter_color(const object_type *o_ptr)
{
	byte color = TERM_WHITE;
	if (!(o_ptr->ident & IDENT_MENTAL)) return color;
	if (o_ptr->name2) color = TERM_L_BLUE;
	bool norm_art = o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART);
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name || norm_art) color = TERM_YELLOW;
	if (o_ptr->name1 && o_ptr->name1 < max_a_idx) {
		const artifact_type *a_ptr = &a_info[o_ptr->name1];
		if (a_ptr->set != -1) color = TERM_GREEN;
		if (a_ptr->flags4 & TR4_ULTIMATE) color = TERM_VIOLET;
	}
	return color;
}

// The list symbol of an object (a blank for an empty slot).
void object_symbol(const object_type *o_ptr, byte *a, char *c)
{
	if (!o_ptr->k_idx || o_ptr->k_idx >= max_k_idx) {
		*a = TERM_WHITE;
		*c = ' ';
		return;
	}
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	if (k_ptr->flavor) {
		*a = misc_to_attr[k_ptr->flavor];
		*c = misc_to_char[k_ptr->flavor];
	} else {
		*a = hack_map_info_default ? k_ptr->d_attr : k_ptr->x_attr;
		*c = hack_map_info_default ? k_ptr->d_char : k_ptr->x_char;
	}
	// A random artifact's own colour is for its text look; a tile keeps its
	// picture.
	if (o_ptr->tval == TV_RANDART && o_ptr->sval < MAX_RANDARTS && !(*a & 0x80)) *a = random_artifacts[o_ptr->sval].attr;
}

// Cuts a name to at most lim bytes without splitting a double-byte character.
static void cut_name(char *buf, int lim)
{
	int n = 0;
	int len = (int)strlen(buf);
	while (n < len) {
		int step = iskanji(buf[n]) && n + 1 < len ? 2 : 1;
		if (n + step > lim) break;
		n += step;
	}
	buf[n] = '\0';
}

// Clears one list row from the list's column (two columns left of it on the
// main screen, so the map does not show through beside the letters).
static void clear_list_row(int row, int col)
{
	prt("", row, col ? col - 2 : col);
}

// One line of a list.
struct list_line {
	int slot;
	byte attr;
	byte letter_attr;
	char text[80];
	bool two_handed; // an empty shield arm showing the two-handed weapon
};

static void put_weight(const object_type *o_ptr, int row)
{
	char buf[32];
	int wgt = o_ptr->weight * o_ptr->number;
	strnfmt(buf, sizeof(buf), "%3d.%02d kg", wgt / 20, (wgt * 5) % 100);
	put_str(buf, row, 71);
}

// The start of a list row: cleared, the slot's letter and, with symbols
// shown, the symbol of what the slot holds; returns where the text starts.
static int put_list_head(const list_line &ln, int row, int col, bool graph)
{
	clear_list_row(row, col);
	char tmp[8];
	strnfmt(tmp, sizeof(tmp), "%c)", index_to_label(ln.slot));
	c_put_str(ln.letter_attr, tmp, row, col);
	int text_col = col + 3;
	if (graph) {
		byte a;
		char c;
		object_symbol(&inventory[ln.slot], &a, &c);
		Term_draw(col + 3, row, a, c);
		text_col += 2;
	}
	return text_col;
}

// Below a list of k rows: the rest of a mirror window wiped, or on the main
// screen the one row under the list.
static void clear_below_list(bool mirror, int k, int col)
{
	if (mirror) {
		int hgt = Term ? Term->hgt : 24;
		for (int row = k; row < hgt; row++) Term_erase(0, row, 255);
	} else if (k > 0 && k < 23) {
		clear_list_row(k + 1, col);
	}
}

void show_inven(bool mirror)
{
	if (!inventory) return;
	int col = mirror ? 0 : 50;
	int len = 79 - col;
	int lim = show_weights ? 66 : 76;
	if (show_inven_graph) lim -= 2;

	int z = 0;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx) z = i + 1;

	list_line lines[INVEN_PACK];
	int k = 0;
	for (int i = 0; i < z; i++) {
		object_type *o_ptr = &inventory[i];
		if (!item_tester_okay(o_ptr)) continue;
		list_line &ln = lines[k++];
		char name[160];
		object_desc(name, o_ptr, TRUE, 3);
		cut_name(name, lim);
		strnfmt(ln.text, sizeof(ln.text), "%s", name);
		ln.slot = i;
		ln.attr = tval_to_attr[o_ptr->tval % 128];
		ln.letter_attr = get_item_letter_color(o_ptr);
		ln.two_handed = false;
		int l = (int)strlen(ln.text) + 3;
		if (show_weights) l += 9;
		if (show_inven_graph) l += 2;
		if (l > len) len = l;
	}

	if (!mirror) col = (len > 74) ? 0 : 79 - len;

	for (int j = 0; j < k; j++) {
		const list_line &ln = lines[j];
		const object_type *o_ptr = &inventory[ln.slot];
		int row = mirror ? j : j + 1;
		int text_col = put_list_head(ln, row, col, show_inven_graph);
		c_put_str(ln.attr, ln.text, row, text_col);
		if (show_weights) put_weight(o_ptr, row);
	}

	clear_below_list(mirror, k, col);
}

void show_equip(bool mirror)
{
	if (!inventory) return;
	int col = mirror ? 0 : 50;
	int len = 79 - col;
	int lim = show_labels ? 67 : 76;
	if (show_weights) lim -= 10;
	if (show_equip_graph) lim -= 2;

	list_line lines[INVEN_TOTAL - INVEN_WIELD];
	int k = 0;
	for (int i = INVEN_WIELD; i < INVEN_TOTAL && k < 21; i++) {
		byte part = body_part(i);
		if (!part) continue;
		object_type *o_ptr = &inventory[i];
		list_line &ln = lines[k];
		ln.slot = i;
		ln.two_handed = false;
		char name[160];

		// An empty shield arm under a two-handed weapon shows that weapon.
		const object_type *w_ptr = nullptr;
		if (part == INVEN_ARM && !o_ptr->k_idx && i - 15 >= INVEN_WIELD && i - 15 < INVEN_BOW) {
			object_type *cand = &inventory[i - 15];
			if (cand->k_idx && item_tester_okay(cand)) {
				u32b f1, f2, f3, f4, f5, esp;
				object_flags(cand, &f1, &f2, &f3, &f4, &f5, &esp);
				if (f4 & TR4_MUST2H) w_ptr = cand;
			}
		}
		if (w_ptr) {
			char wname[160];
			object_desc(wname, w_ptr, TRUE, 3);
			strnfmt(name, sizeof(name), english_object ? "(two handed) %s" : "(両手持ち) %s", wname);
			ln.attr = TERM_L_RED;
			ln.letter_attr = TERM_WHITE;
			ln.two_handed = true;
		} else {
			if (!item_tester_okay(o_ptr)) continue;
			object_desc(name, o_ptr, TRUE, 3);
			ln.attr = tval_to_attr[o_ptr->tval % 128];
			ln.letter_attr = get_item_letter_color(o_ptr);
		}
		cut_name(name, lim);
		strnfmt(ln.text, sizeof(ln.text), "%s", name);
		int l = (int)strlen(ln.text) + 3;
		if (show_labels) l += 9;
		if (show_weights) l += 9;
		if (show_equip_graph) l += 2;
		if (l > len) len = l;
		k++;
	}

	if (!mirror) col = (len > 74) ? 0 : 79 - len;

	for (int j = 0; j < k; j++) {
		const list_line &ln = lines[j];
		const object_type *o_ptr = &inventory[ln.slot];
		int row = mirror ? j : j + 1;
		int text_col = put_list_head(ln, row, col, show_equip_graph);
		if (show_labels) {
			char label[32];
			strnfmt(label, sizeof(label), "%-7s: ", mention_use(ln.slot));
			put_str(label, row, text_col);
			text_col += 9;
		}
		c_put_str(ln.attr, ln.text, row, text_col);
		if (show_weights && !ln.two_handed) put_weight(o_ptr, row);
	}

	clear_below_list(mirror, k, col);
}

void display_inven(void)
{
	show_inven(TRUE);
}

void display_equip(void)
{
	show_equip(TRUE);
}

void toggle_inven_equip(void)
{
	for (int j = 0; j < DURNVEL_TERM_MAX && j < OPT_WINDOW_MAX; j++) {
		if (!durnvel_term[j]) continue;
		if (window_flag[j] & PW_INVEN) {
			window_flag[j] &= ~PW_INVEN;
			window_flag[j] |= PW_EQUIP;
			p_ptr->window |= PW_EQUIP;
		} else if (window_flag[j] & PW_EQUIP) {
			window_flag[j] &= ~PW_EQUIP;
			window_flag[j] |= PW_INVEN;
			p_ptr->window |= PW_INVEN;
		}
	}
}
