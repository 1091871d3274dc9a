// Object creation from menus or by number, and the object editor: the
// record and flag words on the screen, re-rolls, the field editor, the
// quantity and the statistics of many freshly made objects.
#include "debug/wizard2.h"

#include <cstring>

#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "object/levelling.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/randart.h"
#include "object/squeltch.h"
#include "player/birth.h"
#include "player/player.h"

// clang-format off
const wiz_tval_row wiz_tvals[] = {
	{ TV_SWORD,          "剣" },
	{ TV_POLEARM,        "竿状武器" },
	{ TV_HAFTED,         "鈍器" },
	{ TV_BOW,            "弓" },
	{ TV_BOOMERANG,      "ブーメラン" },
	{ TV_ARROW,          "矢" },
	{ TV_BOLT,           "クロスボウの矢" },
	{ TV_SHOT,           "弾" },
	{ TV_SHIELD,         "シールド" },
	{ TV_CROWN,          "冠" },
	{ TV_HELM,           "ヘルム" },
	{ TV_GLOVES,         "グローブ" },
	{ TV_BOOTS,          "ブーツ" },
	{ TV_CLOAK,          "マント" },
	{ TV_DRAG_ARMOR,     "ドラゴン・スケール・アーマー" },
	{ TV_HARD_ARMOR,     "ハード・アーマー" },
	{ TV_SOFT_ARMOR,     "ソフト・アーマー" },
	{ TV_TOOL,           "道具" },
	{ TV_RING,           "指輪" },
	{ TV_AMULET,         "アミュレット" },
	{ TV_LITE,           "光源" },
	{ TV_POTION,         "ポーション" },
	{ TV_POTION2,        "ポーション2" },
	{ TV_SCROLL,         "巻物" },
	{ TV_WAND,           "魔法棒" },
	{ TV_STAFF,          "杖" },
	{ TV_ROD_MAIN,       "ロッド" },
	{ TV_ROD,            "ロッドチップ" },
	{ TV_VALARIN_BOOK,   "魔法書(神霊)" },
	{ TV_MAGERY_BOOK,    "魔法書(魔道)" },
	{ TV_SHADOW_BOOK,    "魔法書(影)" },
	{ TV_CHAOS_BOOK,     "魔法書(カオス)" },
	{ TV_NETHER_BOOK,    "魔法書(冥界)" },
	{ TV_CRUSADE_BOOK,   "魔法書(戦闘)" },
	{ TV_SIGALDRY_BOOK,  "魔法書(秘術)" },
	{ TV_SYMBIOTIC_BOOK, "魔法書(共生)" },
	{ TV_TRIBAL_BOOK,    "魔法書(部族)" },
	{ TV_DRUID_BOOK,     "元素の石" },
	{ TV_MUSIC_BOOK,     "魔法書(音楽)" },
	{ TV_MAGIC_BOOK,     "呪文書" },
	{ TV_PRAYER_BOOK,    "祈祷書" },
	{ TV_ILLUSION_BOOK,  "魔法書(幻影)" },
	{ TV_DAEMON_BOOK,    "魔法書(悪魔)" },
	{ TV_SPIRIT_BOOK,    "魔法書(精神)" },
	{ TV_SPIKE,          "スパイク" },
	{ TV_DIGGING,        "採掘道具" },
	{ TV_CHEST,          "箱" },
	{ TV_FOOD,           "食料" },
	{ TV_FLASK,          "瓶" },
	{ TV_MSTAFF,         "魔術師の杖" },
	{ TV_BATERIE,        "エッセンス" },
	{ TV_PARCHEMENT,     "羊皮紙" },
	{ TV_INSTRUMENT,     "楽器" },
	{ TV_RUNE1,          "ルーン1" },
	{ TV_RUNE2,          "ルーン2" },
	{ TV_JUNK,           "ごみ" },
	{ TV_TRAPKIT,        "Trapping Kit" },
	{ 0,                 nullptr },
};
// clang-format on

// ---- Menus ----

// The letters that start the three menu columns.
static cptr const head = "aA0";
// Three columns of 20 entries each. Both menus stop adding entries at this count, and choice[] in
// wiz_create_itemtype is sized by it.
#define WCI_MAX 60

// Entry i of a menu; a long text shows its end, cut on a character boundary.
static void wci_string(cptr text, int i)
{
	// Lengths are counted in bytes. With the four bytes of "[a] " in front, 24 bytes of text make
	// 28, which stays inside a column 30 wide.
	size_t len = std::strlen(text);
	while (len > 24) {
		// Whole characters are dropped from the front, so the loop may end below 24 bytes: a
		// 25-byte text that starts with a two-byte character is cut to 23.
		int step = jchar_len(text);
		text += step;
		len -= (size_t)step;
	}
	char buf[40];
	// Entry 25, for example, is in the second column: head[1] + 5 gives the key 'F', and the text
	// goes to row 7, column 30.
	strnfmt(buf, sizeof(buf), "[%c] %s", head[i / 20] + i % 20, text);
	put_str(buf, i % 20 + 2, (i / 20) * 30);
}

// The entry a key chooses, or -1.
static int wci_choice(int key)
{
	// The inverse of the key made in wci_string: 'F' gives 20 + 5 = 25. The digits column ends
	// after 17 keys, at '@', because '0' + 17 is already 'A', which belongs to the second column.
	if (key >= 'a' && key < 'a' + 20) return key - 'a';
	if (key >= 'A' && key < 'A' + 20) return 20 + (key - 'A');
	if (key >= '0' && key < '0' + 17) return 40 + (key - '0');
	return -1;
}

void strip_name(char *buf, int k_idx)
{
	kind_plain_name(buf, k_idx, FALSE);
}

// A kind chosen from the class menu and then the kind menu, or 0.
static int wiz_create_itemtype(void)
{
	Term_clear();
	int num = 0;
	// The class table ends with a row whose tval is 0, so num becomes the number of real rows and
	// is the bound for the answer below.
	for (; num < WCI_MAX && wiz_tvals[num].tval; num++) wci_string(wiz_tvals[num].desc, num);
	char ch;
	if (!get_com("どの種類のアイテム? ", &ch)) return 0;
	int n = wci_choice(ch);
	// wci_choice knows only the key ranges, not how full the menu is, so a key past the last entry
	// shown has to be refused here before it is used as an index.
	if (n < 0 || n >= num) return 0;
	const wiz_tval_row *t = &wiz_tvals[n];

	Term_clear();
	int choice[WCI_MAX];
	num = 0;
	for (int k = 1; num < WCI_MAX && k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		// Kinds flagged TR3_INSTA_ART are left out of the menu. Because of such gaps a menu
		// position is not a kind number, and choice[] keeps the kind behind each position.
		if (k_ptr->tval != t->tval || (k_ptr->flags3 & TR3_INSTA_ART)) continue;
		char name[80];
		strip_name(name, k);
		wci_string(name, num);
		choice[num++] = k;
	}
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "どの%s? ", t->desc);
	if (!get_com(prompt, &ch)) return 0;
	n = wci_choice(ch);
	if (n < 0 || n >= num) return 0;
	return choice[n];
}

// A new object of the kind, rolled for this level and dropped next to the player.
static void wiz_make_and_drop(int k_idx)
{
	object_type forge;
	// forge starts uninitialised, so object_prep has to fill it from the kind before apply_magic
	// rolls on top of it.
	object_prep(&forge, k_idx);
	apply_magic(&forge, dun_level, FALSE, FALSE, FALSE);
	(void)drop_near(&forge, -1, py, px);
	msg_print("配置しました。");
}

void wiz_create_item(void)
{
	// The menus clear the whole terminal, so the screen is saved around them and restored before
	// anything is dropped; the message then appears over the map and not over a menu. An abandoned
	// menu gives kind 0, and nothing is made.
	screen_save();
	int k_idx = wiz_create_itemtype();
	screen_load();
	if (k_idx) wiz_make_and_drop(k_idx);
}

void wiz_create_item_2(void)
{
	s32b k_idx;
	if (!wiz_get_number("アイテム番号 :", 4, WIZ_NO_DEFAULT, &k_idx)) return;
	// Kind 0 stands for no kind throughout these routines, and max_k_idx is one past the last
	// valid index, so both ends are refused before the number reaches object_prep.
	if (k_idx <= 0 || k_idx >= max_k_idx) return;
	wiz_make_and_drop(k_idx);
}

// ---- The object on the screen ----

// A flag word, bit 0 first: a blue star for a set bit, a white dash else.
static void prt_binary(u32b flags, int row, int col)
{
	// Bit i lands in column col + i, so a word of 5 (bits 0 and 2) prints as "*-*" followed by 29
	// dashes.
	for (int i = 0; i < 32; i++) {
		bool set = (flags & (1UL << i)) != 0;
		Term_putch(col + i, row, set ? TERM_BLUE : TERM_WHITE, set ? '*' : '-');
	}
}

// clang-format off
static cptr const flags1_head[6] = {
	"+------------FLAGS1------------+",
	"AFFECT........SLAY........BRAND.",
	"              cvae      xsqpaefc",
	"siwdcc  ssidsahanvudotgddhuoclio",
	"tnieoh  trnipttmiinmrrnrrraiierl",
	"rtsxna..lcfgdkcpmldncltggpksdced",
};
// The heads are read downwards: the letters in column i label bit i of the word printed directly
// below, as the first column of FLAGS3 spells "fireaura". A flag that moves to another bit needs
// its letters moved to the matching column.
static cptr const flags2_head[6] = {
	"+------------FLAGS2------------+",
	"SUST....IMMUN.RESIST............",
	"        aefcprpsaefcpfldbc sn   ",
	"siwdcc  cliooeatcliooeialoshtncd",
	"tnieoh  ierlifraierliatrnnnrhehi",
	"rtsxna..dcedslatdcedsrekdfddrxss",
};
static cptr const flags3_head[9] = {
	"+------------FLAGS3------------+",
	"fe      ehsi  st    iiiiadta  hp",
	"il   n taihnf ee    ggggcregb vr",
	"re  nowysdose eld   nnnntalrl ym",
	"ec  omrcyewta ieirmsrrrriieaeccc",
	"aa  taauktmatlnpgeihaefcvnpvsuuu",
	"uu  egirnyoahivaeggoclioaeoasrrr",
	"rr  litsopdretitsehtierltxrtesss",
	"aa  echewestreshtntsdcedeptedeee",
};
// clang-format on

void wiz_display_item(object_type *o_ptr)
{
	// The whole rows go: the side panel's values are wider than the two
	// columns before the display and would stand cut in half beside it.
	for (int y = 1; y <= 23; y++) prt("", y, 0);

	char buf[256];
	object_desc_store(buf, o_ptr, TRUE, 3);
	prt(buf, 2, 13);

	// The kind index is checked before the table is read; an object without a valid kind shows
	// level 0.
	int level = (o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx) ? k_info[o_ptr->k_idx].level : 0;
	strnfmt(buf, sizeof(buf), "kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", o_ptr->k_idx, level,
	    o_ptr->tval, o_ptr->sval);
	prt(buf, 4, 13);
	strnfmt(buf, sizeof(buf), "number = %-3d  wgt = %-6d  ac = %-5d    damage = %dd%d", o_ptr->number,
	    (int)o_ptr->weight, o_ptr->ac, o_ptr->dd, o_ptr->ds);
	prt(buf, 5, 13);
	strnfmt(buf, sizeof(buf), "pval = %-5d  toac = %-5d  tohit = %-4d  todam = %-4d", (int)o_ptr->pval, o_ptr->to_a,
	    o_ptr->to_h, o_ptr->to_d);
	prt(buf, 6, 13);
	strnfmt(buf, sizeof(buf), "name1 = %-4d  name2 = %-4d  cost = %ld  pval2 = %-5d", o_ptr->name1, o_ptr->name2,
	    (long)object_value(o_ptr), o_ptr->pval2);
	prt(buf, 7, 13);
	strnfmt(buf, sizeof(buf), "ident = %04x  timeout = %-d", o_ptr->ident, o_ptr->timeout);
	prt(buf, 8, 13);

	// object_flags fills all six words, but only the first three have a place on the screen.
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// The rows are packed without a gap: FLAGS1 has its head on rows 10 to 15 and its word on 16,
	// FLAGS2 follows on 17 to 22 and 23. FLAGS3 starts at column 45, which is 13 + 32, right
	// beside them, with nine head rows and its word on row 19. A longer head would overwrite its
	// own word.
	for (int i = 0; i < 6; i++) prt(flags1_head[i], 10 + i, 13);
	prt_binary(f1, 16, 13);
	for (int i = 0; i < 6; i++) prt(flags2_head[i], 17 + i, 13);
	prt_binary(f2, 23, 13);
	for (int i = 0; i < 9; i++) prt(flags3_head[i], 10 + i, 45);
	prt_binary(f3, 19, 45);
}

// ---- Re-rolls ----

// What an accepted change asks of the pack and the sub-windows.
static void wiz_changed_bits(void)
{
	// These only set request bits; nothing is recalculated or redrawn by this function itself.
	p_ptr->update |= PU_BONUS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_SPELL | PW_PLAYER;
}

static void wiz_reroll_item(object_type *o_ptr)
{
	// Random artifacts, fixed artifacts and objects with an artifact name of their own are not
	// re-rolled, and neither are kinds flagged TR3_NORM_ART. The index check has to come before
	// k_info is read.
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name) return;
	if (o_ptr->k_idx <= 0 || o_ptr->k_idx >= max_k_idx) return;
	if (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART) return;

	object_type forge;
	// The rolls are made on a second copy, so leaving with Escape keeps the object as it was
	// before the re-roll began.
	object_copy(&forge, o_ptr);
	bool changed = FALSE;
	for (;;) {
		wiz_display_item(&forge);
		char ch;
		if (!get_com("承諾[a], 普通[n], 上質[g], 高級品[e], randart[r]: ", &ch)) break;
		if (ch == 'a' || ch == 'A') {
			changed = TRUE;
			break;
		}
		if (ch == 'n' || ch == 'N') {
			// Each choice prepares the kind afresh before rolling, so the results do not pile up:
			// a normal roll after an excellent one keeps nothing of it.
			object_prep(&forge, o_ptr->k_idx);
			apply_magic(&forge, dun_level, FALSE, FALSE, FALSE);
		} else if (ch == 'g') {
			object_prep(&forge, o_ptr->k_idx);
			apply_magic(&forge, dun_level, FALSE, TRUE, FALSE);
		} else if (ch == 'e') {
			object_prep(&forge, o_ptr->k_idx);
			apply_magic(&forge, dun_level, FALSE, TRUE, TRUE);
		} else if (ch == 'b' || ch == 'B') {
			object_prep(&forge, o_ptr->k_idx);
			// This key is not listed in the prompt. The value is passed through a global, so it
			// has to be set before apply_magic is called.
			hack_apply_magic_power = -2;
			apply_magic(&forge, dun_level, FALSE, FALSE, FALSE);
		} else if (ch == 'r') {
			object_prep(&forge, o_ptr->k_idx);
			(void)create_artifact(&forge, FALSE, TRUE);
		}
	}
	if (!changed) return;
	// When called from the editor, o_ptr is itself the editor's copy: accepting a roll here
	// changes that copy only, and the carried object changes once the editor's own accept is given
	// too.
	object_copy(o_ptr, &forge);
	wiz_changed_bits();
}

static void wiz_apply_magic(object_type *o_ptr)
{
	// The two ego numbers are held over object_prep and put back before the roll, so apply_magic
	// starts from a plain kind that already carries them. Unlike the re-roll, this works directly
	// on the object it is given and asks nothing.
	s16b name2 = o_ptr->name2, name2b = o_ptr->name2b;
	object_prep(o_ptr, o_ptr->k_idx);
	o_ptr->name2 = name2;
	o_ptr->name2b = name2b;
	apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
}

// ---- The field editor and the quantity ----

// One field asked with its value as default: FALSE on Escape. An answer
// outside lo..hi leaves the field as it was.
static bool wiz_tweak_field(cptr field, int len, s32b cur, s32b lo, s32b hi, s32b *out)
{
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "新しい'%s'の値を入力してください: ", field);
	s32b v;
	// On Escape *out is left unwritten, so callers must not use it after FALSE. A refused number
	// still returns TRUE and the editing goes on: with a current value of 5 and limits of -32768
	// to 32767, an answer of 40000 gives 5 back.
	if (!wiz_get_number(prompt, len, cur, &v)) return FALSE;
	*out = (v < lo || v > hi) ? cur : v;
	return TRUE;
}

// An ego number: 0 or one of the ego table.
static bool wiz_tweak_ego(cptr field, s16b *ego)
{
	s32b v;
	if (!wiz_tweak_field(field, 5, *ego, 0, max_e_idx - 1, &v)) return FALSE;
	*ego = (s16b)v;
	return TRUE;
}

// The limits for fields stored as s16b; they keep the casts in wiz_tweak_item from changing the
// number entered.
#define S16_MIN (-32768)
#define S16_MAX 32767

static void wiz_tweak_item(object_type *o_ptr)
{
	s32b v;
	// Each answer is stored and shown before the next is asked. Escape therefore ends the
	// questions but does not undo the earlier answers; those go only when the editor's whole copy
	// is refused.
	if (!wiz_tweak_field("pval", 5, o_ptr->pval, -99999, 99999, &v)) return;
	o_ptr->pval = v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("pval2", 5, o_ptr->pval2, S16_MIN, S16_MAX, &v)) return;
	o_ptr->pval2 = (s16b)v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("pval3", 5, o_ptr->pval3, -99999, 99999, &v)) return;
	o_ptr->pval3 = v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("to_a", 5, o_ptr->to_a, S16_MIN, S16_MAX, &v)) return;
	o_ptr->to_a = (s16b)v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("to_h", 5, o_ptr->to_h, S16_MIN, S16_MAX, &v)) return;
	o_ptr->to_h = (s16b)v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("to_d", 5, o_ptr->to_d, S16_MIN, S16_MAX, &v)) return;
	o_ptr->to_d = (s16b)v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_ego("name2", &o_ptr->name2)) return;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_ego("name2b", &o_ptr->name2b)) return;
	wiz_display_item(o_ptr);
	// Only an sval that names a kind of the object's class is taken.
	if (!wiz_tweak_field("sval", 5, o_ptr->sval, 0, 255, &v)) return;
	// The limits of 0 to 255 above make the cast to byte lossless.
	if (lookup_kind(o_ptr->tval, (int)v)) o_ptr->sval = (byte)v;
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("obj exp", 9, o_ptr->exp, 0, 999999999, &v)) return;
	o_ptr->exp = v;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// The new experience has to be in the object before this check, which is made only for objects
	// whose flags include TR4_LEVELS.
	if (f4 & TR4_LEVELS) check_experience_obj(o_ptr);
	wiz_display_item(o_ptr);
	if (!wiz_tweak_field("timeout", 5, o_ptr->timeout, S16_MIN, S16_MAX, &v)) return;
	o_ptr->timeout = (s16b)v;
	wiz_display_item(o_ptr);
}

static void wiz_quantity_item(object_type *o_ptr)
{
	s32b v;
	if (!wiz_get_number("Quantity: ", 2, o_ptr->number, &v)) return;
	// Answers are pulled into 1 to 99 instead of being refused: 0 becomes 1, so the stack is never
	// left empty, and the result fits the byte it is stored in.
	if (v < 1) v = 1;
	if (v > 99) v = 99;
	o_ptr->number = (byte)v;
}

// ---- Statistics ----

// Whether the object's own artifact counts as made.
static void wiz_mark_artifact(const object_type *o_ptr, bool made)
{
	// Random artifacts are found by sval in their own table, fixed ones by name1 in a_info. An
	// object that is neither changes nothing.
	if (o_ptr->tval == TV_RANDART) {
		if (o_ptr->sval < MAX_RANDARTS) random_artifacts[o_ptr->sval].generated = made;
	} else if (o_ptr->name1 && o_ptr->name1 < max_a_idx) {
		a_info[o_ptr->name1].cur_num = made ? 1 : 0;
	}
}

// The counts so far on the top row, or as a message once the rolling ends.
static void wiz_show_counts(long i, long matches, long better, long worse, long other, bool final)
{
	char buf[120];
	strnfmt(buf, sizeof(buf), "Rolls: %ld, Matches: %ld, Better: %ld, Worse: %ld, Other: %ld", i, matches, better,
	    worse, other);
	if (final) msg_print(buf);
	else prt(buf, 0, 0);
}

// Rolls many objects of the chosen quality and counts those of the
// object's class and kind against its numbers; a key stops the rolling.
static void wiz_statistics_run(const object_type *o_ptr, bool good, bool great, obj_theme theme)
{
	long matches = 0, better = 0, worse = 0, other = 0;
	long i;
	for (i = 0; i <= 100000; i++) {
		// The first 100 rolls each poll the keyboard and refresh the counts, after that every
		// hundredth does, so the display moves at once without slowing the long run.
		if (i < 100 || i % 100 == 0) {
			// With inkey_scan set, inkey returns 0 when no key is waiting instead of stopping for
			// one. It is set again before each poll.
			inkey_scan = TRUE;
			if (inkey()) {
				// Drops the remaining keypresses, so that they do not answer the next prompt.
				flush();
				break;
			}
			wiz_show_counts(i, matches, better, worse, other, FALSE);
			Term_fresh();
		}
		object_type q;
		object_wipe(&q);
		// A failed roll, like one of another class or kind below, still counts in Rolls but in
		// none of the four groups, so their sum can be smaller than Rolls.
		if (!make_object(&q, good, great, theme)) continue;
		// The rolled object is thrown away, so an artifact among the rolls has to be given back.
		// This stands before the class test because that test skips the rest of the loop for most
		// artifacts of other kinds.
		if (q.tval == TV_RANDART || q.name1) release_artifact(&q);
		if (q.tval != o_ptr->tval || q.sval != o_ptr->sval) continue;
		// Equality is tested first because an equal object would also pass both tests below.
		// Better and worse need all four numbers to agree in direction: against pval 0 and +5, +3,
		// +3, a roll of 0 and +6, +3, +3 is better, while 0 and +6, +2, +3 is other.
		if (q.pval == o_ptr->pval && q.to_a == o_ptr->to_a && q.to_h == o_ptr->to_h && q.to_d == o_ptr->to_d)
			matches++;
		else if (q.pval >= o_ptr->pval && q.to_a >= o_ptr->to_a && q.to_h >= o_ptr->to_h && q.to_d >= o_ptr->to_d)
			better++;
		else if (q.pval <= o_ptr->pval && q.to_a <= o_ptr->to_a && q.to_h <= o_ptr->to_h && q.to_d <= o_ptr->to_d)
			worse++;
		else
			other++;
	}
	wiz_show_counts(i > 100000 ? 100000 : i, matches, better, worse, other, TRUE);
	flush();
}

static void wiz_statistics(object_type *o_ptr)
{
	obj_theme theme = { 20, 20, 20, 20 };
	// The object's own artifact is unmarked first so that it does not count as made during the
	// rolls. Every way out of the loop is a break, so the mark at the end is always reached; a
	// return added inside the loop would skip it.
	wiz_mark_artifact(o_ptr, FALSE);
	for (;;) {
		char ch;
		if (!get_com("財宝の種類は? (普通[n], 上質[g], 高級品[e]) ", &ch)) break;
		bool good, great;
		cptr quality;
		if (ch == 'n' || ch == 'N') {
			// The three qualities map to the pair good and great: normal sets neither, good sets
			// the first, excellent sets both.
			good = great = FALSE;
			quality = "normal";
		} else if (ch == 'g' || ch == 'G') {
			good = TRUE;
			great = FALSE;
			quality = "good";
		} else if (ch == 'e' || ch == 'E') {
			good = great = TRUE;
			quality = "excellent";
		} else {
			break;
		}
		msg_format("Creating a lot of %s items. Base level = %d.", quality, dun_level);
		flush();
		wiz_statistics_run(o_ptr, good, great, theme);
	}
	wiz_mark_artifact(o_ptr, TRUE);
}

// ---- The editor ----

// The editor's loop on a copy: TRUE when the copy was accepted.
static bool wiz_play_copy(object_type *forge)
{
	// Only accept and Escape leave the loop. Any other key comes back to the top, where the object
	// is drawn again with whatever the command changed.
	for (;;) {
		wiz_display_item(forge);
		char ch;
		if (!get_com("[a]ccept [s]tatistics [r]eroll [t]weak [q]uantity apply[m]agic? ", &ch)) return FALSE;
		switch (ch) {
		case 'a':
		case 'A':
			return TRUE;
		case 's':
		case 'S':
			wiz_statistics(forge);
			break;
		case 'r':
			wiz_reroll_item(forge);
			break;
		case 't':
		case 'T':
			wiz_tweak_item(forge);
			break;
		case 'q':
		case 'Q':
			wiz_quantity_item(forge);
			break;
		case 'm':
		case 'M':
			wiz_apply_magic(forge);
			break;
		default:
			break;
		}
	}
}

void do_cmd_wiz_play(void)
{
	int item;
	if (!get_item(&item, "どのアイテムを変更しますか？", "変更するアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return;

	// The editing is done on a copy, so a refusal needs no undoing. The copy covers the object
	// alone: artifact marks set by the statistics go straight into the game's tables, whichever
	// answer is given.
	screen_save();
	object_type forge;
	object_copy(&forge, o_ptr);
	bool accepted = wiz_play_copy(&forge);
	// The screen is restored on both paths before the result is reported, so the message is not
	// lost with the editor's display.
	screen_load();

	if (!accepted) {
		msg_print("Changes ignored.");
		return;
	}
	msg_print("Changes accepted.");
	// The real object is written only here, and the update requests follow the copy so that they
	// concern the new values.
	object_copy(o_ptr, &forge);
	wiz_changed_bits();
}
