// Automatic destruction: each kind's level decides which objects of it are
// thrown away as soon as the character meets them.
#include "object/squeltch.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "core/z-term.h"
#include "core/japanese.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"

#include <cstring>
#include <vector>

// Destroys objects in the pile under the character and in the pack according to a level stored on
// their kind in k_info, and runs the two screens that set those levels. destroy_it makes the
// decision; squeltch_grid and squeltch_inventory name the doomed object in a message and then
// remove it. do_cmd_squeltch_options picks a category and hands it to kind_screen, which raises
// the levels of its kinds. category_kinds has to run before each draw, because it brings raised
// levels back into range. The decision and the screens share the table behind squeltch_category.
#define ESCAPE 27
#define KTRL(X) ((X)&0x1F)

// Indexed by category number, so the order must match J_categories and the second column of the
// map in init_categories. Entry 14, for instance, is the name shown for TV_POTION.
cptr categories[MAX_SQ_CAT] = {
	"",
	"Swords",
	"Polearms",
	"Blunt Weapons",
	"Axe",
	"Daemon Books",
	"Bows",
	"Ammo",
	"Dig/M.Staff/Boom/Trap",
	"Body Armour",
	"Dragon Armour",
	"Other Armour",
	"Rings",
	"Amulets",
	"Potions",
	"Potions(2!)",
	"Scrolls",
	"Rods",
	"Staffs",
	"Wands",
	"Food",
	"Boring Stuff",
	"Firestones",
	"Essences",
	"Parchments",
	"Instruments",
	"Runes",
	"Stones",
	"Spirit Books",
	"Songbooks",
	"Symbiotic Books",
	"Valarin Books",
	"Magery Books",
	"Shadow Books",
	"Chaos Books",
	"Nether Books",
	"Crusade Books",
	"Sigaldry Books",
	"Magic Books",
	"Prayer Books",
	"Illusion Books",
	"Tribal Books",
	"Corpses",
};

cptr J_categories[MAX_SQ_CAT] = {
	"",
	"刀剣類",
	"長柄武器",
	"鈍器",
	"斧",
	"悪魔の刃",
	"弓",
	"矢/弾",
	"その他の武器/罠",
	"鎧",
	"ドラゴン・アーマー",
	"その他の防具",
	"指輪",
	"アミュレット",
	"薬",
	"薬(その2)",
	"巻物",
	"ロッド",
	"杖",
	"魔法棒",
	"食料",
	"つまらないアイテム",
	"火焔石",
	"エッセンス",
	"羊皮紙",
	"楽器",
	"ルーン",
	"石",
	"精神の魔法書",
	"歌集",
	"共生の書",
	"神霊の魔法書",
	"魔道の魔法書",
	"影の魔法書",
	"カオスの魔法書",
	"冥界の魔法書",
	"戦闘の魔法書",
	"秘術の魔法書",
	"呪文書",
	"祈祷書",
	"幻影の書",
	"部族の魔法書",
	"死体",
};

// The position of a key in this string is the position of its entry on the page. There are 62
// keys, so a page holds at most 62 entries.
static const char listsym[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
static const int MAX_LISTSYM = (int)sizeof(listsym) - 1;

static byte cat_type[256];
static bool sq_init = FALSE;

static void init_categories(void)
{
	static const byte map[][2] = {
		{ TV_SWORD, 1 },
		{ TV_POLEARM, 2 },
		{ TV_HAFTED, 3 },
		{ TV_AXE, 4 },
		{ TV_DAEMON_BOOK, 5 },
		{ TV_BOW, 6 },
		{ 16, 7 },
		{ 17, 7 },
		{ 18, 7 },
		{ TV_DIGGING, 8 },
		{ TV_MSTAFF, 8 },
		{ TV_BOOMERANG, 8 },
		{ TV_TRAPKIT, 8 },
		{ 36, 9 },
		{ 37, 9 },
		{ TV_DRAG_ARMOR, 10 },
		{ 30, 11 },
		{ 31, 11 },
		{ 32, 11 },
		{ 33, 11 },
		{ 34, 11 },
		{ 35, 11 },
		{ TV_RING, 12 },
		{ TV_AMULET, 13 },
		{ TV_POTION, 14 },
		{ TV_POTION2, 15 },
		{ TV_SCROLL, 16 },
		{ TV_ROD, 17 },
		{ TV_ROD_MAIN, 17 },
		{ TV_STAFF, 18 },
		{ TV_WAND, 19 },
		{ TV_FOOD, 20 },
		{ 1, 21 },
		{ 2, 21 },
		{ 5, 21 },
		{ 11, 21 },
		{ 39, 21 },
		{ 77, 21 },
		{ TV_FIRESTONE, 22 },
		{ TV_BATERIE, 23 },
		{ TV_PARCHEMENT, 24 },
		{ TV_INSTRUMENT, 25 },
		{ 104, 26 },
		{ 105, 26 },
		{ TV_DRUID_BOOK, 27 },
		{ TV_SPIRIT_BOOK, 28 },
		{ TV_MUSIC_BOOK, 29 },
		{ TV_SYMBIOTIC_BOOK, 30 },
		{ 111, 31 },
		{ 112, 32 },
		{ 113, 33 },
		{ 114, 34 },
		{ 115, 35 },
		{ 116, 36 },
		{ 117, 37 },
		{ TV_MAGIC_BOOK, 38 },
		{ TV_PRAYER_BOOK, 39 },
		{ TV_ILLUSION_BOOK, 40 },
		{ TV_TRIBAL_BOOK, 41 },
		{ TV_CORPSE, 42 },
	};
	// Classes absent from the map stay at 0, which the options screen does not offer because its
	// loop starts at 1.
	std::memset(cat_type, 0, sizeof(cat_type));
	for (const auto &m : map) cat_type[m[0]] = m[1];
	sq_init = TRUE;
}

// Builds the table on the first call. A class outside 0..255 gives 0 instead of indexing past the
// table.
int squeltch_category(int tval)
{
	if (!sq_init) init_categories();
	if (tval < 0 || tval > 255) return 0;
	return cat_type[tval];
}

// Category 0 counts as a weapon: odd classes are judged by their bonuses.
static bool is_weapon(int tval) { return squeltch_category(tval) < 9; }
// Depends on the numbering: categories 0 to 13 pass, with amulets (13) the last. Renumbering
// categories changes this test and is_weapon.
static bool can_be_cursed(int tval) { return squeltch_category(tval) < 14; }

bool destroy_it(const object_type *o_ptr)
{
	if (o_ptr->k_idx <= 0 || o_ptr->k_idx >= max_k_idx) return FALSE;
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	int level = k_ptr->squeltch;
	// A kind the player has not learnt is kept whatever its level, and so is an object whose note
	// is set.
	if (level == SQUELTCH_NONE || !k_ptr->aware || o_ptr->note) return FALSE;

	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// Stands before the SQUELTCH_ALL test, so artifacts survive even the highest level.
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name || (f3 & TR3_NORM_ART)) return FALSE;

	if (level == SQUELTCH_ALL) return TRUE;

	// Below SQUELTCH_ALL, an object with an ego name goes on to the level tests only when it is
	// cursed.
	if ((o_ptr->name2 || o_ptr->name2b) && !(o_ptr->ident & IDENT_CURSED)) return FALSE;

	bool known = (o_ptr->ident & IDENT_KNOWN) || (k_ptr->easy_know && k_ptr->aware);
	// Lower is worse: 0 bad, 1 average, 2 good. 3 means nothing usable was sensed, and it fails
	// each of the feel tests below, so an unidentified object without a listed feeling is not
	// destroyed on its feeling.
	int feel = 3;
	if (o_ptr->ident & IDENT_SENSE) {
		switch (o_ptr->sense) {
		case 1: feel = 0; break; // cursed
		case 2: feel = 1; break; // average
		case 4: feel = 2; break; // good
		case 6: feel = 0; break; // worthless
		case 9: feel = 0; break; // broken
		default: feel = 3; break;
		}
	}

	switch (level) {
	case SQUELTCH_GOOD:
		return known || feel <= 2;
	case SQUELTCH_AVERAGE:
		if (!known) return feel <= 1;
		// The two bonuses are summed, so +5 to hit with -6 to damage gives -1 and is destroyed,
		// while +3 with -2 gives 1 and is kept.
		if (is_weapon(o_ptr->tval)) return o_ptr->to_h + o_ptr->to_d <= 0;
		if (tval_is_armour(o_ptr->tval)) return o_ptr->to_a <= 0;
		return o_ptr->tval == TV_INSTRUMENT;
	case SQUELTCH_CURSED:
		if (known) return (o_ptr->ident & IDENT_CURSED) != 0;
		if (feel == 0) return TRUE;
		// An unidentified ring or amulet is also judged by its kind: one whose kind flags carry a
		// curse goes without having been sensed.
		if (o_ptr->tval == TV_RING || o_ptr->tval == TV_AMULET)
			return k_ptr->aware && (k_ptr->flags3 & (TR3_CURSED | TR3_HEAVY_CURSE));
		return FALSE;
	default:
		return FALSE;
	}
}

void squeltch_grid(void)
{
	if (!in_bounds_full(py, px)) return;
	// The pile can only shrink here; the bound guards a damaged list.
	int guard = max_o_idx;
	for (s16b this_o_idx = cave[py][px].o_idx; this_o_idx && guard-- > 0;) {
		object_type *o_ptr = &o_list[this_o_idx];
		// Read before the deletion below, after which the object's own link can no longer be
		// relied on.
		s16b next_o_idx = o_ptr->next_o_idx;
		// Kinds without a flavor become known on sight. This must precede destroy_it, which keeps
		// objects of unknown kinds.
		if (o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && !object_flavor(o_ptr->k_idx)) object_aware(o_ptr);
		if (destroy_it(o_ptr)) {
			char o_name[160];
			object_desc(o_name, o_ptr, TRUE, 3);
			msg_format("自動破壊: %s。", o_name);
			delete_object_idx(this_o_idx);
		}
		this_o_idx = next_o_idx;
	}
}

void squeltch_inventory(void)
{
	// Each removal shifts the pack up, so passes repeat until one is clean;
	// every pass that repeats removed something, so the pack's size bounds them.
	for (int pass = 0; pass <= INVEN_PACK; pass++) {
		bool changed = FALSE;
		// The object that moves into slot i after a removal is not looked at in this pass, since i
		// moves on. If slots 3 and 4 are both doomed, the first pass removes 3 and the second
		// finds the old 4 in slot 3.
		for (int i = 0; i < INVEN_PACK; i++) {
			object_type *o_ptr = &inventory[i];
			if (!o_ptr->k_idx || !destroy_it(o_ptr)) continue;
			char o_name[160];
			object_desc(o_name, o_ptr, TRUE, 3);
			msg_format("自動破壊: %s。", o_name);
			inven_item_increase(i, -o_ptr->number);
			inven_item_optimize(i);
			changed = TRUE;
		}
		if (!changed) break;
	}
}

void kind_plain_name(char *buf, int k_idx, bool plural)
{
	// An index outside the kind table leaves an empty string. The cap of 79 characters leaves room
	// for the NUL in the caller's 80 bytes.
	buf[0] = '\0';
	if (k_idx <= 0 || k_idx >= max_k_idx) return;
	const object_kind *k_ptr = &k_info[k_idx];
	cptr s = k_name + (english_object ? k_ptr->name : k_ptr->jname);
	while (*s == ' ' || *s == '&') s++;
	const int cap = 79;
	int n = 0;
	while (*s && n < cap) {
		// Two-byte characters are copied whole, so the cap never splits one and a second byte is
		// never compared with '~'.
		if (iskanji((byte)*s) && s[1]) {
			if (n + 2 > cap) break;
			buf[n++] = *s++;
			buf[n++] = *s++;
			continue;
		}
		if (*s == '~') {
			s++;
			if (!plural || !english_object) continue;
			char prev = n ? buf[n - 1] : '\0';
			// In an English plural the mark becomes "es" after s or h and "s" otherwise: "Torch~"
			// gives "Torches", "Dagger~" gives "Daggers". In the singular or in Japanese it just
			// disappears.
			if (prev == 's' || prev == 'h') {
				if (n + 2 > cap) break;
				buf[n++] = 'e';
				buf[n++] = 's';
			} else {
				buf[n++] = 's';
			}
			continue;
		}
		buf[n++] = *s++;
	}
	buf[n] = '\0';
}

void get_plural_name(char *buf, int k_idx)
{
	kind_plain_name(buf, k_idx, TRUE);
}

// A kind the player may set: known to the player and not an artifact base.
static bool kind_listed(int k, int cat)
{
	const object_kind *k_ptr = &k_info[k];
	if (!k_ptr->aware || k_ptr->tval == 0 || k_ptr->tval == TV_GOLD) return FALSE;
	if (k_ptr->flags3 & (TR3_INSTA_ART | TR3_NORM_ART)) return FALSE;
	return squeltch_category(k_ptr->tval) == cat;
}

// Brings a level into the range that makes sense for the kind's class; one
// step a draw, so a level the class lacks shows as the next one up first.
static byte normalise_level(int level, int tval)
{
	// Raising past SQUELTCH_ALL gives 5, which the default case turns into SQUELTCH_NONE, so the
	// levels cycle. A potion at 0 is raised to 1 and stored as 2, then raised to 3 and stored as
	// 4, then raised to 5 and stored as 0.
	switch (level) {
	case SQUELTCH_NONE: return SQUELTCH_NONE;
	case SQUELTCH_CURSED: return can_be_cursed(tval) ? SQUELTCH_CURSED : SQUELTCH_AVERAGE;
	case SQUELTCH_AVERAGE:
		return (is_weapon(tval) || tval_is_armour(tval) || tval == TV_INSTRUMENT) ? SQUELTCH_AVERAGE : SQUELTCH_ALL;
	case SQUELTCH_GOOD: return (is_weapon(tval) || tval_is_armour(tval)) ? SQUELTCH_GOOD : SQUELTCH_ALL;
	case SQUELTCH_ALL: return SQUELTCH_ALL;
	default: return SQUELTCH_NONE;
	}
}

// Indexed by level without a check, so draw_kinds may only see levels that category_kinds has
// normalised.
static const byte level_colour[5] = { TERM_WHITE, TERM_GREEN, TERM_UMBER, TERM_BLUE, TERM_RED };

// A page of the kind screen: three columns of 21, one letter an entry.
static const int KIND_ROWS = 21;

// The kinds of one category, their levels normalised (one step a draw),
// into kinds; the count. A category may hold more kinds than a page.
static int category_kinds(int cat, std::vector<s16b> &kinds)
{
	kinds.clear();
	for (int k = 1; k < max_k_idx; k++) {
		if (!kind_listed(k, cat)) continue;
		object_kind *k_ptr = &k_info[k];
		k_ptr->squeltch = normalise_level(k_ptr->squeltch, k_ptr->tval);
		kinds.push_back((s16b)k);
	}
	return (int)kinds.size();
}

// Draws the page of kinds from first on; how many it shows.
static int draw_kinds(const std::vector<s16b> &kinds, int first)
{
	for (int row = 2; row < 3 + KIND_ROWS; row++) Term_erase(0, row, 255);
	int n = 0;
	for (int i = first; i < (int)kinds.size() && n < MAX_LISTSYM; i++, n++) {
		const object_kind *k_ptr = &k_info[kinds[i]];
		char name[80], line[96];
		get_plural_name(name, kinds[i]);
		strnfmt(line, sizeof(line), "[%c] %s", listsym[n], name);
		// Entries run down the columns: entry 25 lands on row 7 of the second column, at column
		// 30.
		c_put_str(level_colour[k_ptr->squeltch], line, n % KIND_ROWS + 3, 30 * (n / KIND_ROWS));
	}
	if ((int)kinds.size() > MAX_LISTSYM) put_str("(スペース: 次のページ)", 2, 0);
	return n;
}

static void kind_screen(int cat)
{
	Term_clear();
	Term_gotoxy(0, 1);
	c_roff(TERM_WHITE, "破壊しない-->");
	// These limits repeat the class tests of normalise_level, with 25 for instruments, so the
	// legend and that function must change together.
	if (cat <= 13) c_roff(TERM_GREEN, "呪われていれば破壊-->");
	if (cat <= 11 || cat == 25) c_roff(TERM_UMBER, "並以下を破壊-->");
	if (cat <= 11) c_roff(TERM_BLUE, "上質以下を破壊-->");
	c_roff(TERM_RED, "全て破壊!");

	std::vector<s16b> kinds;
	int first = 0;
	for (;;) {
		int total = category_kinds(cat, kinds);
		// Paging past the end returns to the first page. With 70 kinds, the space key moves first
		// from 0 to 62, then to 124, which wraps to 0.
		if (first >= total) first = 0;
		int n = draw_kinds(kinds, first);
		char ch;
		if (!get_com("アイテムを選んでください: ", &ch)) return;
		if (ch == ' ' && total > MAX_LISTSYM) {
			first += MAX_LISTSYM;
			continue;
		}
		// The whole category, on every page.
		if (ch == KTRL('A') || ch == KTRL('N') || ch == KTRL('S')) {
			for (s16b k : kinds) {
				object_kind *k_ptr = &k_info[k];
				if (ch == KTRL('A')) k_ptr->squeltch = SQUELTCH_ALL;
				else if (ch == KTRL('N')) k_ptr->squeltch = SQUELTCH_NONE;
				else k_ptr->squeltch++;
			}
			continue;
		}
		cptr at = std::strchr(listsym, ch);
		// strchr also matches the terminating NUL, hence the test of ch. A key that labels no
		// entry on this page closes the screen.
		if (!ch || !at || at - listsym >= n) return;
		k_info[kinds[first + (at - listsym)]].squeltch++;
	}
}

void do_cmd_squeltch_options(void)
{
	character_icky++;
	screen_save();
	for (;;) {
		Term_clear();
		int cats[MAX_SQ_CAT];
		int n = 0;
		// A category is listed once one known kind falls in it. At most 42 are listed, which fills
		// three columns of 14 and stays within the keys of listsym.
		for (int c = 1; c < MAX_SQ_CAT; c++) {
			bool offered = FALSE;
			for (int k = 1; k < max_k_idx && !offered; k++) {
				const object_kind *k_ptr = &k_info[k];
				if (!k_ptr->aware || k_ptr->tval == 0 || k_ptr->tval == TV_GOLD) continue;
				if (k_ptr->flags3 & TR3_INSTA_ART) continue;
				offered = squeltch_category(k_ptr->tval) == c;
			}
			if (!offered) continue;
			char line[80];
			strnfmt(line, sizeof(line), "[%c] %s", listsym[n], english_object ? categories[c] : J_categories[c]);
			put_str(line, n % 14 + 2, 30 * (n / 14));
			cats[n++] = c;
		}
		Term_gotoxy(0, 20);
		roff("アイテムの種類を選んでください。サブメニューでアイテム"
		     "ごとに設定を行います。\nサブメニューでは次のコマンドも使用可能です:\n"
		     "^A:全て破壊, ^N:全て破壊しない, ^S:全て一段階変更");
		char ch;
		// Both ways out of the loop break rather than return, so that screen_load and the
		// decrement of character_icky match the calls at the top.
		if (!get_com("アイテムの種類を選んでください :", &ch)) break;
		cptr at = ch ? std::strchr(listsym, ch) : nullptr;
		if (!at || at - listsym >= n) break;
		kind_screen(cats[at - listsym]);
	}
	screen_load();
	character_icky--;
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
}
