// The status screen: a menu of pages that show, for every worn object and
// for the character, which abilities each gives; and the companion list.
#include "player/status.h"

#include <cstdio>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

#define ESCAPE 27

// Keys read before a page or the menu gives up waiting for its own.
#define STATUS_KEYS_MAX 10000

// The source table: entries 0-27 the slots 24-51, entry 29 the character;
// words 0-5 esp, flags1..flags5, word 6 present.
#define STATUS_ENTRIES 30
#define STATUS_PLAYER 29
#define STATUS_PRESENT 6
static u32b status_table[STATUS_ENTRIES][7];

// The column of the n-th present entry.
static int status_first_col;

void az_line(int col, u32b table[][7])
{
	status_first_col = col;
	int n = 0;
	for (int i = 0; i < STATUS_ENTRIES; i++) table[i][STATUS_PRESENT] = 0;
	for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
		u32b *e = table[slot - INVEN_WIELD];
		const object_type *o_ptr = inventory ? &inventory[slot] : nullptr;
		if (!o_ptr || !o_ptr->k_idx) continue;
		char c[2] = { (char)('a' + slot - INVEN_WIELD), '\0' };
		c_put_str(TERM_WHITE, c, 2, col + n++);
		object_flags(o_ptr, &e[1], &e[2], &e[3], &e[4], &e[5], &e[0]);
		e[STATUS_PRESENT] = 1;
	}
	c_put_str(TERM_WHITE, "@", 2, col + n);
	u32b *e = table[STATUS_PLAYER];
	player_flags(&e[1], &e[2], &e[3], &e[4], &e[5], &e[0]);
	e[STATUS_PRESENT] = 1;
}

// The object of a present slot entry, or none for the character.
static const object_type *entry_object(int i)
{
	if (i >= PLAYER_BODY_SLOTS || !inventory) return nullptr;
	return &inventory[INVEN_WIELD + i];
}

static void status_cell(cptr text, byte attr, int row, int col)
{
	c_put_str(attr, text, row, col);
}

void status_bival(bool on, int row, int col)
{
	status_cell(on ? "+" : ".", on ? TERM_L_BLUE : TERM_WHITE, row, col);
}

void status_trival(bool first, bool second, int row, int col)
{
	if (first) status_cell("*", TERM_L_BLUE, row, col);
	else if (second) status_cell("+", TERM_L_BLUE, row, col);
	else status_cell(".", TERM_WHITE, row, col);
}

void status_numeric(long v, int row, int col)
{
	char c[2] = { '.', '\0' };
	byte a = TERM_WHITE;
	if (v > 0) {
		a = TERM_GREEN;
		c[0] = v > 9 ? '*' : (char)('0' + v);
	} else if (v < 0) {
		a = TERM_RED;
		c[0] = v < -9 ? '*' : (char)('0' - v);
	}
	status_cell(c, a, row, col);
}

void status_count(long v, int row, int col)
{
	status_numeric(v, row, col);
}

static bool has(u32b table[][7], int i, int word, u32b mask)
{
	return (table[i][word] & mask) != 0;
}

// Calls draw(entry, column) for every present entry in table order.
template <class F>
static void each_present(u32b table[][7], F draw)
{
	int n = 0;
	for (int i = 0; i < STATUS_ENTRIES; i++)
		if (table[i][STATUS_PRESENT]) draw(i, status_first_col + n++);
}

void row_bival(cptr label, int word, u32b mask, int row, u32b table[][7])
{
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) { status_bival(has(table, i, word, mask), row, col); });
}

void row_trival(cptr label, int word1, u32b mask1, int word2, u32b mask2, int row, u32b table[][7])
{
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) {
		status_trival(has(table, i, word1, mask1), has(table, i, word2, mask2), row, col);
	});
}

// An object's pval where it has the flag; the character's flag as a star.
static void value_cell(u32b table[][7], int i, int word, u32b mask, int row, int col)
{
	bool on = has(table, i, word, mask);
	const object_type *o_ptr = entry_object(i);
	if (!o_ptr) status_cell(on ? "*" : ".", on ? TERM_YELLOW : TERM_WHITE, row, col);
	else status_numeric(on ? o_ptr->pval : 0, row, col);
}

void row_npval(cptr label, int word, u32b mask, int row, u32b table[][7])
{
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) { value_cell(table, i, word, mask, row, col); });
}

void row_count(cptr label, int w1, u32b m1, int v1, int w2, u32b m2, int v2, int w3, u32b m3, int v3, int row,
    u32b table[][7])
{
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) {
		long v = (has(table, i, w1, m1) ? v1 : 0) + (has(table, i, w2, m2) ? v2 : 0) + (has(table, i, w3, m3) ? v3 : 0);
		status_count(v, row, col);
	});
}

void statline(cptr label, int stat, u32b mask, int row, u32b table[][7])
{
	char buf[32];
	c_put_str(TERM_L_RED, label, row, 0);
	cnv_stat(p_ptr->stat_use[stat], buf);
	c_put_str(TERM_L_GREEN, buf, row, 4);
	each_present(table, [&](int i, int col) { value_cell(table, i, 1, mask, row, col); });
}

void row_hd_bon(int which, cptr label, int row, u32b table[][7])
{
	if (which != 0 && which != 1) return;
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) {
		const object_type *o_ptr = entry_object(i);
		if (!o_ptr) status_cell(".", TERM_WHITE, row, col);
		else status_numeric(which == 0 ? o_ptr->to_h : o_ptr->to_d, row, col);
	});
}

// The rows of the flag pages.
enum { R_BI,
	R_TRI,
	R_NPVAL,
	R_COUNT,
	R_STAT,
	R_BONUS };
struct status_row {
	int row;
	cptr label;
	int kind;
	int w1;
	u32b m1;
	int w2;
	u32b m2;
};

#define W_ESP 0
#define W_F1 1
#define W_F2 2
#define W_F3 3
#define W_F4 4
#define W_F5 5

static const status_row rows_attr[] = {
	{ 3, "Str", R_STAT, A_STR, TR1_STR, 0, 0 },
	{ 4, "Int", R_STAT, A_INT, TR1_INT, 0, 0 },
	{ 5, "Wis", R_STAT, A_WIS, TR1_WIS, 0, 0 },
	{ 6, "Con", R_STAT, A_CON, TR1_CON, 0, 0 },
	{ 7, "Dex", R_STAT, A_DEX, TR1_DEX, 0, 0 },
	{ 8, "Chr", R_STAT, A_CHR, TR1_CHR, 0, 0 },
};

static const status_row rows_move[] = {
	{ 3, "Fly/Lev", R_TRI, W_F4, TR4_FLY, W_F3, TR3_FEATHER },
	{ 4, "Climb", R_BI, W_F4, TR4_CLIMB, 0, 0 },
	{ 5, "Dig", R_NPVAL, W_F1, TR1_TUNNEL, 0, 0 },
	{ 6, "Speed", R_NPVAL, W_F1, TR1_SPEED, 0, 0 },
	{ 8, "Stealth", R_NPVAL, W_F1, TR1_STEALTH, 0, 0 },
	{ 9, "Tele", R_BI, W_F3, TR3_TELEPORT, 0, 0 },
	{ 10, "FreeAct", R_BI, W_F2, TR2_FREE_ACT, 0, 0 },
};

static const status_row rows_combat[] = {
	{ 3, "+Blows", R_NPVAL, W_F1, TR1_BLOWS, 0, 0 },
	{ 4, "Ammo_Mgt", R_NPVAL, W_F3, TR3_XTRA_MIGHT, 0, 0 },
	{ 5, "Ammo_Sht", R_NPVAL, W_F3, TR3_XTRA_SHOTS, 0, 0 },
	{ 6, "Vorpal", R_BI, W_F1, TR1_VORPAL, 0, 0 },
	{ 7, "Quake", R_BI, W_F1, TR1_IMPACT, 0, 0 },
	{ 8, "Chaotic", R_BI, W_F1, TR1_CHAOTIC, 0, 0 },
	{ 9, "Vampiric", R_BI, W_F1, TR1_VAMPIRIC, 0, 0 },
	{ 10, "Poison", R_BI, W_F1, TR1_BRAND_POIS, 0, 0 },
	{ 11, "Acidic", R_BI, W_F1, TR1_BRAND_ACID, 0, 0 },
	{ 12, "Shocks", R_BI, W_F1, TR1_BRAND_ELEC, 0, 0 },
	{ 13, "Burns", R_BI, W_F1, TR1_BRAND_FIRE, 0, 0 },
	{ 14, "Chills", R_BI, W_F1, TR1_BRAND_COLD, 0, 0 },
	{ 15, "S/K Undd", R_TRI, W_F1, TR1_SLAY_UNDEAD, W_F5, TR5_KILL_UNDEAD },
	{ 16, "S/K Dmn", R_TRI, W_F1, TR1_SLAY_DEMON, W_F5, TR5_KILL_DEMON },
	{ 17, "S/K Drag", R_TRI, W_F1, TR1_SLAY_DRAGON, W_F1, TR1_KILL_DRAGON },
	{ 18, "Sl.Orc", R_BI, W_F1, TR1_SLAY_ORC, 0, 0 },
	{ 19, "Sl.Troll", R_BI, W_F1, TR1_SLAY_TROLL, 0, 0 },
	{ 20, "Sl.Giant", R_BI, W_F1, TR1_SLAY_GIANT, 0, 0 },
	{ 21, "To-Hit", R_BONUS, 0, 0, 0, 0 },
	{ 22, "To-Dmg", R_BONUS, 1, 0, 0, 0 },
};

static const status_row rows_item[] = {
	{ 3, "Activate", R_BI, W_F3, TR3_ACTIVATE, 0, 0 },
	{ 4, "EasyUse", R_BI, W_F4, TR4_EASY_USE, 0, 0 },
	{ 5, "NoChg", R_BI, W_F4, TR4_NO_RECHARGE, 0, 0 },
	{ 6, "SafeChg", R_BI, W_F4, TR4_RECHARGE, 0, 0 },
	{ 7, "FastChg", R_BI, W_F4, TR4_CHARGING, 0, 0 },
	{ 8, "CheapUse", R_BI, W_F4, TR4_CHEAPNESS, 0, 0 },
	{ 9, "Capacity", R_BI, W_F4, TR4_CAPACITY, 0, 0 },
	{ 10, "FastCast", R_BI, W_F4, TR4_FAST_CAST, 0, 0 },
	{ 11, "EasyKnow", R_BI, W_F3, TR3_EASY_KNOW, 0, 0 },
	{ 12, "HideType", R_BI, W_F3, TR3_HIDE_TYPE, 0, 0 },
	{ 14, "SafeAcid", R_BI, W_F3, TR3_IGNORE_ACID, 0, 0 },
	{ 15, "SafeElec", R_BI, W_F3, TR3_IGNORE_ELEC, 0, 0 },
	{ 16, "SafeFire", R_BI, W_F3, TR3_IGNORE_FIRE, 0, 0 },
	{ 17, "SafeCold", R_BI, W_F3, TR3_IGNORE_COLD, 0, 0 },
};

static const status_row rows_curses[] = {
	{ 3, "Hvy/Nrm", R_TRI, W_F3, TR3_HEAVY_CURSE, W_F3, TR3_CURSED },
	{ 4, "Perma", R_BI, W_F3, TR3_PERMA_CURSE, 0, 0 },
	{ 5, "Vael/Ty", R_TRI, W_F4, TR4_VAEL_CURSE, W_F3, TR3_TY_CURSE },
	{ 6, "Prm/Auto", R_TRI, W_F3, TR3_PERMA_CURSE, W_F3, TR3_AUTO_CURSE },
	{ 7, "NoDrop", R_BI, W_F4, TR4_CURSE_NO_DROP, 0, 0 },
	{ 9, "B.Breath", R_BI, W_F4, TR4_BLACK_BREATH, 0, 0 },
	{ 10, "Dr.Exp", R_BI, W_F3, TR3_DRAIN_EXP, 0, 0 },
	{ 11, "Dr.Mana", R_BI, W_F5, TR5_DRAIN_MANA, 0, 0 },
	{ 12, "Dr.HP", R_BI, W_F5, TR5_DRAIN_HP, 0, 0 },
	{ 13, "No Hit", R_BI, W_F4, TR4_NEVER_BLOW, 0, 0 },
	{ 14, "NoTele", R_BI, W_F3, TR3_NO_TELE, 0, 0 },
	{ 15, "Aggrav", R_BI, W_F3, TR3_AGGRAVATE, 0, 0 },
	{ 16, "Temp", R_BI, W_F5, TR5_TEMPORARY, 0, 0 },
};

static const status_row rows_sight[] = {
	{ 3, "SeeInvis", R_BI, W_F3, TR3_SEE_INVIS, 0, 0 },
	{ 4, "Infra", R_NPVAL, W_F1, TR1_INFRA, 0, 0 },
	{ 5, "Search", R_NPVAL, W_F1, TR1_SEARCH, 0, 0 },
	{ 6, "AutoID", R_BI, W_F4, TR4_AUTO_ID, 0, 0 },
	{ 7, "Light", R_COUNT, 0, 0, 0, 0 },
	{ 8, "Full ESP", R_BI, W_ESP, ESP_ALL, 0, 0 },
	{ 9, "Orc  ESP", R_BI, W_ESP, ESP_ORC, 0, 0 },
	{ 10, "Trol ESP", R_BI, W_ESP, ESP_TROLL, 0, 0 },
	{ 11, "Drag ESP", R_BI, W_ESP, ESP_DRAGON, 0, 0 },
	{ 12, "GiantESP", R_BI, W_ESP, ESP_GIANT, 0, 0 },
	{ 13, "DemonESP", R_BI, W_ESP, ESP_DEMON, 0, 0 },
	{ 14, "Undd ESP", R_BI, W_ESP, ESP_UNDEAD, 0, 0 },
	{ 15, "Evil ESP", R_BI, W_ESP, ESP_EVIL, 0, 0 },
	{ 16, "Anim ESP", R_BI, W_ESP, ESP_ANIMAL, 0, 0 },
	{ 17, "Drid ESP", R_BI, W_ESP, ESP_DRAGONRIDER, 0, 0 },
	{ 18, "Good ESP", R_BI, W_ESP, ESP_GOOD, 0, 0 },
	{ 19, "SpidrESP", R_BI, W_ESP, ESP_SPIDER, 0, 0 },
	{ 20, "NonlvESP", R_BI, W_ESP, ESP_NONLIVING, 0, 0 },
	{ 21, "Uniq ESP", R_BI, W_ESP, ESP_UNIQUE, 0, 0 },
};

// Waits for Escape, at most STATUS_KEYS_MAX keys.
static void wait_escape(void)
{
	c_put_str(TERM_WHITE, "Press ESC to continue", 23, 0);
	Term_fresh();
	for (int i = 0; i < STATUS_KEYS_MAX; i++)
		if (inkey() == ESCAPE) break;
}

// One flag page: its title, the column header and its rows.
static void status_page(cptr title, const status_row *rows, size_t n, int first_col)
{
	clear_from(0);
	c_put_str(TERM_L_BLUE, title, 0, 1);
	az_line(first_col, status_table);
	for (size_t k = 0; k < n; k++) {
		const status_row &r = rows[k];
		switch (r.kind) {
		case R_BI: row_bival(r.label, r.w1, r.m1, r.row, status_table); break;
		case R_TRI: row_trival(r.label, r.w1, r.m1, r.w2, r.m2, r.row, status_table); break;
		case R_NPVAL: row_npval(r.label, r.w1, r.m1, r.row, status_table); break;
		case R_COUNT:
			row_count(r.label, W_F3, TR3_LITE1, 1, W_F4, TR4_LITE2, 2, W_F4, TR4_LITE3, 3, r.row, status_table);
			break;
		case R_STAT: statline(r.label, r.w1, r.m1, r.row, status_table); break;
		case R_BONUS: row_hd_bon(r.w1, r.label, r.row, status_table); break;
		}
	}
	wait_escape();
}

#define ROWS(t) t, sizeof(t) / sizeof(t[0])

void status_attr(void)
{
	status_page("Statistics", ROWS(rows_attr), 11);
}

void status_move(void)
{
	status_page("Movement", ROWS(rows_move), 9);
}

void status_combat(void)
{
	status_page("Combat", ROWS(rows_combat), 9);
}

void status_item(void)
{
	status_page("Item", ROWS(rows_item), 9);
}

void status_curses(void)
{
	status_page("Curses", ROWS(rows_curses), 9);
}

void status_sight(void)
{
	status_page("Sight", ROWS(rows_sight), 9);
}

void status_companion_file(FILE *fff)
{
	for (int i = m_max - 1; i >= 1; i--) {
		const monster_type *m_ptr = &m_list[i];
		if (m_ptr->status != MSTATUS_COMPANION) continue;
		char name[MONSTER_DESC_MAX];
		monster_desc(name, m_ptr, MD_ASSUME_VISIBLE);
		std::fprintf(fff, "#####BCompanion: %s\n", name);
		std::fprintf(fff, "  Lev/Exp : [[[[[G%d / %ld]\n", m_ptr->level, (long)m_ptr->exp);
		if (m_ptr->level <= 149) {
			long next = (long)m_ptr->level + 1;
			std::fprintf(fff, "  Next lvl: [[[[[G%ld]\n", 6 * next * next * next);
		} else {
			std::fprintf(fff, "  Next lvl: [[[[[G****]\n");
		}
		std::fprintf(fff, "  HP      : [[[[[G%d / %d]\n", m_ptr->hp, m_ptr->maxhp);
		std::fprintf(fff, "  AC      : [[[[[G%d]\n", m_ptr->ac);
		std::fprintf(fff, "  Speed   : [[[[[G%d]\n", m_ptr->mspeed - 110);
		int n = 1;
		for (int b = 0; b < MONSTER_BLOWS; b++) {
			const monster_blow *blow = &m_ptr->blow[b];
			if (!blow->d_dice || !blow->d_side) continue;
			std::fprintf(fff, "  Blow %1d  : [[[[[G%dd%d]\n", n++, blow->d_dice, blow->d_side);
		}
		std::fprintf(fff, "\n");
	}
}

void status_companion(void)
{
	char file_name[1024];
	Term_clear();
	FILE *fff = nullptr;
	if (!path_temp(file_name, sizeof(file_name))) {
		fff = my_fopen(file_name, "w");
		if (!fff) fd_kill(file_name);
	}
	if (!fff) {
		msg_print("一時ファイルを作れないので、一覧を表示できません。");
		return;
	}
	status_companion_file(fff);
	my_fclose(fff);
	show_file(file_name, "Companion List", 0, 0);
	fd_kill(file_name);
}

void status_main(void)
{
	character_icky = TRUE;
	Term_save();
	for (int keys = 0; keys < STATUS_KEYS_MAX; keys++) {
		clear_from(0);
		c_put_str(TERM_WHITE, "Kestrune Character Status screen", 0, 10);
		c_put_str(TERM_WHITE, "1) Statistics", 2, 5);
		c_put_str(TERM_WHITE, "2) Movement", 3, 5);
		c_put_str(TERM_WHITE, "3) Combat", 4, 5);
		c_put_str(TERM_WHITE, "4) Item", 5, 5);
		c_put_str(TERM_WHITE, "5) Curses", 6, 5);
		c_put_str(TERM_WHITE, "6) Sight", 7, 5);
		c_put_str(TERM_WHITE, "7) Companions", 8, 5);
		c_put_str(TERM_RED, "Press 'q' to Quit", 23, 5);
		Term_fresh();

		char c = inkey();
		if (c == ESCAPE || c == 'q') break;
		switch (c) {
		case '1': status_attr(); break;
		case '2': status_move(); break;
		case '3': status_combat(); break;
		case '4': status_item(); break;
		case '5': status_curses(); break;
		case '6': status_sight(); break;
		case '7': status_companion(); break;
		default: break;
		}
		Term_fresh();
	}
	Term_load();
	character_icky = FALSE;
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
	handle_stuff();
}
