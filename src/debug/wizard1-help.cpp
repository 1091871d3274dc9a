// The written halves of three help pages: the spell lists of every realm
// with the class rows of book magic (spells.txt), the powers each race, race
// modifier and class holds (powers.txt), and the actions of every building
// with their prices (buildings.txt). They are made from the same rows
// the game plays by, so that a number on a page cannot drift from the game;
// the helppages tool writes them into the pages and the suite checks that
// the shipped pages are current.
#include "debug/wizard1.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/defines.h"
#include "core/list-tvals.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "magic/tables.h"
#include "town/bldg.h"
#include "town/store.h"

// A line of the page, formatted as printf does.
static void add(std::string &out, cptr fmt, ...)
{
	char buf[512];
	va_list vp;
	va_start(vp, fmt);
	std::vsnprintf(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	out += buf;
}

// The stat names as the help pages write them.
static cptr const help_stat_names[6] = { "腕力", "知能", "賢さ", "器用さ", "耐久力", "魅力" };

static cptr help_stat_name(int stat)
{
	return (stat >= 0 && stat < 6) ? help_stat_names[stat] : "なし";
}

// The kind of the realm ("大領域" ...): its description up to the first "。".
static std::string realm_kind(int realm)
{
	cptr d = J_realm_names[realm][1];
	cptr end = d ? std::strstr(d, "。") : nullptr;
	return end ? std::string(d, end) : std::string();
}

static bool class_has_books(const player_class *c)
{
	return c->spell_book && (c->Mrealm_choices[0] | c->Mrealm_choices[1] | c->mrealm_choices[0] | c->mrealm_choices[1]);
}

// The classes that take the realm, first and second.
static void realm_classes(std::string &out, int realm)
{
	std::string first, second;
	for (int c = 0; c < max_c_idx; c++) {
		const player_class *cp = &class_info[c];
		if (!cp->title || !class_has_books(cp)) continue;
		u32b bit = 1UL << (realm - 1);
		bool major = (cp->Mrealm_choices[0] | cp->Mrealm_choices[1]) != 0;
		bool in_major = ((cp->Mrealm_choices[0] | cp->Mrealm_choices[1]) & bit) != 0;
		bool in_minor = ((cp->mrealm_choices[0] | cp->mrealm_choices[1]) & bit) != 0;
		std::string &to = (in_major || (!major && in_minor)) ? first : second;
		if (!in_major && !in_minor) continue;
		if (!to.empty()) to += "、";
		to += c_name + cp->jname;
	}
	add(out, "  一つ目に選ぶ職業: %s\n", first.empty() ? "なし" : first.c_str());
	add(out, "  二つ目に選ぶ職業: %s\n", second.empty() ? "なし" : second.c_str());
}

static void spell_book_rows(std::string &out, int realm, int k_idx)
{
	const object_kind *k = &k_info[k_idx];
	// The shallowest depth the book is drawn at, or none.
	int depth = -1;
	for (int i = 0; i < 4; i++)
		if (k->chance[i] && (depth < 0 || k->locale[i] < depth)) depth = k->locale[i];
	if (depth >= 0) add(out, "\n  %s  (%d 階から)\n", k_name + k->jname, depth);
	else add(out, "\n  %s  (迷宮では見つからない)\n", k_name + k->jname);
	add(out, "     呪文                            Lv   MP 失率\n");
	int letter = 0;
	const realm_spells *rs = realm_spell_table[realm];
	for (int s = 0; rs && s < rs->count; s++) {
		const spell_row *row = &rs->rows[s];
		if (row->book != k->sval) continue;
		char mark = (realm == REALM_ILLUSION && s > 32) ? '*' : ' ';
		if (row->level < 99)
			add(out, "   %c %c) %-30s%3d %4d %3d%%\n", mark, 'a' + letter, row->jname ? row->jname : "", (int)row->level,
			    (int)row->mana, (int)row->fail);
		letter++;
	}
}

static void spell_realm_section(std::string &out, int realm)
{
	add(out, "\n~~~~~%d\n", 10 + realm);
	add(out, "#####G■ %s (%s)  %s\n\n", J_realm_names[realm][0], realm_names[realm][0], realm_kind(realm).c_str());
	realm_classes(out, realm);
	int tval = TV_VALARIN_BOOK - REALM_VALARIN + realm;
	for (int sval = 0; sval < BOOK_SVALS; sval++) {
		int k = spoiler_find_kind(tval, sval);
		if (k) spell_book_rows(out, realm, k);
	}
	if (realm == REALM_ILLUSION) add(out, "\n  * の呪文は、幻術師でなければ覚えることも唱えることもできません。\n");
	add(out, "\n  *****help.hlp*0[目次に戻る]\n");
}

std::string help_spell_page(void)
{
	std::string out = HELP_PAGE_MARK "\n";
	add(out, "\n~~~~~1\n#####G■ 職業ごとの呪文の数値\n\n");
	add(out, "  職業         能力値 学び始め 覚える数 Lv上限 Lv補正 MP補正 失率補正 鎧の重さ\n");
	for (int c = 0; c < max_c_idx; c++) {
		const player_class *cp = &class_info[c];
		if (!class_has_books(cp)) continue;
		char mana[16], fail[16];
		std::snprintf(mana, sizeof(mana), "%+d%%", (int)cp->spell_mana);
		std::snprintf(fail, sizeof(fail), "%+d%%", (int)cp->spell_fail);
		add(out, "  %-12s %-6s %8d %8d %6d %+6d %6s %8s %4d.%dkg\n", c_name + cp->jname,
		    help_stat_name(cp->spell_stat), (int)cp->spell_first, (int)cp->magic_max_spell, (int)cp->max_spell_level,
		    (int)cp->spell_lev, mana, fail, cp->spell_weight / 20,
		    cp->spell_weight % 20 / 2);
	}
	for (int realm = REALM_VALARIN; realm < MAX_REALM; realm++) spell_realm_section(out, realm);
	return out;
}

// ---- powers.txt ----

static void power_rows(std::string &out, cptr who, const s16b powers[PY_MAX_POWERS])
{
	for (int i = 0; i < PY_MAX_POWERS; i++) {
		int n = powers[i];
		if (n < 0 || n >= power_max || !powers_type) continue;
		const power_type *p = &powers_type[n];
		// A power without a cost opens a menu of its own: each of its
		// choices has its level, cost and roll.
		if (!p->cost) {
			add(out, "  %-16s %-28s  -    -  技ごとに決まる\n", who, p->jname ? p->jname : p->name);
			who = "";
			continue;
		}
		add(out, "  %-16s %-28s%3d %4d  %-8s%4d\n", who, p->jname ? p->jname : p->name, (int)p->level, (int)p->cost,
		    help_stat_name(p->stat), (int)p->diff);
		who = "";
	}
}

static void power_heading(std::string &out, int anchor, cptr title, cptr who)
{
	add(out, "\n~~~~~%d\n#####G■ %s\n\n", anchor, title);
	add(out, "  %-16s %-28s Lv   MP  %-8s難度\n", who, "能力", "能力値");
}

std::string help_power_page(void)
{
	std::string out = HELP_PAGE_MARK "\n";
	power_heading(out, 11, "種族の能力", "種族");
	// The tables leave room above the records the data define: a record
	// without a name is none.
	for (int r = 0; r < max_rp_idx; r++)
		if (race_info[r].title) power_rows(out, rp_name + race_info[r].jname, race_info[r].powers);
	power_heading(out, 12, "亜種族の能力", "亜種族");
	for (int r = 0; r < max_rmp_idx; r++)
		if (race_mod_info[r].title) power_rows(out, rmp_name + race_mod_info[r].jname, race_mod_info[r].powers);
	power_heading(out, 13, "職業の能力", "職業");
	for (int c = 0; c < max_c_idx; c++)
		if (class_info[c].title) power_rows(out, c_name + class_info[c].jname, class_info[c].powers);
	add(out, "\n  *****help.hlp*0[目次に戻る]\n");
	return out;
}

// ---- buildings.txt ----

// The first store kind that is a building rather than a shop.
#define HELP_FIRST_BUILDING 10

static void price_text(char *buf, size_t len, int cost)
{
	if (cost) std::snprintf(buf, len, "%6d", cost);
	else std::snprintf(buf, len, "%6s", "無料");
}

static void building_section(std::string &out, int kind)
{
	const store_kind *st = &st_info[kind];
	add(out, "\n~~~~~%d\n#####G■ %s\n\n", kind, st_name + st->jname);
	add(out, "    キー 行動                          料金  好かれ  嫌われ\n");
	for (int i = 0; i < STORE_ACTIONS; i++) {
		int a = st->actions[i];
		if (a <= 0 || a >= max_ba_idx) continue;
		const store_action *ba = &ba_info[a];
		if (ba->letter == '.') continue;
		char normal[16], liked[16], hated[16];
		price_text(normal, sizeof(normal), ba->costs[STORE_NORMAL]);
		price_text(liked, sizeof(liked), ba->costs[STORE_LIKED]);
		price_text(hated, sizeof(hated), ba->costs[STORE_HATED]);
		// Restriction 1 shuts out the hated, 2 all but the liked.
		cptr only = "";
		if (ba->restriction == 1) only = "  嫌われると不可";
		else if (ba->restriction == 2) only = "  好かれれば可";
		// An action that sets its own price says so.
		char own[40];
		if (ba->action == BLDG_FIRESTONES) {
			std::snprintf(own, sizeof(own), "  一つ$%d", BLDG_FIRESTONE_PRICE);
			only = own;
		}
		add(out, "     %c)  %-28s%s  %s  %s%s\n", ba->letter, ba_name + ba->jname, normal, liked, hated, only);
	}
}

std::string help_building_page(void)
{
	std::string out = HELP_PAGE_MARK "\n";
	// The table leaves room above the kinds the data define: a kind without
	// a name is none.
	for (int kind = HELP_FIRST_BUILDING; kind < max_st_idx; kind++)
		if (st_info[kind].name) building_section(out, kind);
	add(out, "\n  *****help.hlp*0[目次に戻る]\n");
	return out;
}
