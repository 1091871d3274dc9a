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

// Draws a menu of full-screen pages that compare, column by column, what each worn object and the
// character contribute. status_main reads a digit and opens a page. A flag page goes through
// status_page, which has az_line collect the flags into status_table and then draws a constant
// list of rows, each through the printer its kind selects. The row printers place their cells with
// each_present, so they depend on az_line having run first. The companion page takes another path:
// it writes a temporary text file and shows that.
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

// Columns go only to slots that hold something, so there are no gaps: with col 11 and objects in
// slots 24 and 26, "a" stands at 11, "c" at 12 and "@" at 13. each_present has to count the
// present entries in this same order, or cells would stand under the wrong letter.
void az_line(int col, u32b table[][7])
{
	status_first_col = col;
	int n = 0;
	// Only the presence words are reset. An empty slot can keep the flag words of an object worn
	// earlier, so those count only while word 6 is set.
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
	// The first flag wins when both are set: in the first row of rows_move, flying shows a star
	// and hides the plus of feather fall.
	if (first) status_cell("*", TERM_L_BLUE, row, col);
	else if (second) status_cell("+", TERM_L_BLUE, row, col);
	else status_cell(".", TERM_WHITE, row, col);
}

// A cell is one character wide, so colour tells the sign and a star stands for anything beyond
// nine: 7 is a green 7, -3 a red 3, 12 a green star and 0 a white dot.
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

// With several bits in mask, one of them set is enough.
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
	// An object whose pval is 0 shows a dot whether it has the flag or not, since both cases reach
	// status_numeric as 0.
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

// Adds up the values of the flags that are set, so an entry with the first and third of 1, 2 and 3
// shows 4. Only flags are needed, so the character is counted just like an object.
void row_count(cptr label, int w1, u32b m1, int v1, int w2, u32b m2, int v2, int w3, u32b m3, int v3, int row,
    u32b table[][7])
{
	c_put_str(TERM_L_GREEN, label, row, 0);
	each_present(table, [&](int i, int col) {
		long v = (has(table, i, w1, m1) ? v1 : 0) + (has(table, i, w2, m2) ? v2 : 0) + (has(table, i, w3, m3) ? v3 : 0);
		status_count(v, row, col);
	});
}

// The character's current value of the stat is printed at column 4, between label and cells, which
// is why status_attr starts its cells at 11 and the other pages at 9. The flag is looked up in
// word 1 (flags1) for every stat.
void statline(cptr label, int stat, u32b mask, int row, u32b table[][7])
{
	char buf[32];
	c_put_str(TERM_L_RED, label, row, 0);
	cnv_stat(p_ptr->stat_use[stat], buf);
	c_put_str(TERM_L_GREEN, buf, row, 4);
	each_present(table, [&](int i, int col) { value_cell(table, i, 1, mask, row, col); });
}

// The bonuses are read from the objects themselves; the table only tells which entries are
// present. The character gets a dot.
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
	// The meaning depends on kind: a flag word for R_BI, R_TRI and R_NPVAL, the stat index for
	// R_STAT, the selector of row_hd_bon for R_BONUS. R_COUNT ignores it.
	int w1;
	u32b m1;
	int w2;
	u32b m2;
};

// These numbers must match the places az_line passes to object_flags and player_flags, where esp
// is the last argument but lands in word 0.
#define W_ESP 0
#define W_F1 1
#define W_F2 2
#define W_F3 3
#define W_F4 4
#define W_F5 5

// Constitution is shown above dexterity although A_DEX is 3 and A_CON 4, so each entry names its
// stat instead of relying on its position.
static const status_row rows_attr[] = {
	{ 3, "腕力", R_STAT, A_STR, TR1_STR, 0, 0 },
	{ 4, "知能", R_STAT, A_INT, TR1_INT, 0, 0 },
	{ 5, "賢さ", R_STAT, A_WIS, TR1_WIS, 0, 0 },
	{ 6, "耐久", R_STAT, A_CON, TR1_CON, 0, 0 },
	{ 7, "器用", R_STAT, A_DEX, TR1_DEX, 0, 0 },
	{ 8, "魅力", R_STAT, A_CHR, TR1_CHR, 0, 0 },
};

static const status_row rows_move[] = {
	{ 3, "飛/浮", R_TRI, W_F4, TR4_FLY, W_F3, TR3_FEATHER },
	{ 4, "登攀", R_BI, W_F4, TR4_CLIMB, 0, 0 },
	{ 5, "掘削", R_NPVAL, W_F1, TR1_TUNNEL, 0, 0 },
	{ 6, "加速", R_NPVAL, W_F1, TR1_SPEED, 0, 0 },
	{ 8, "隠密", R_NPVAL, W_F1, TR1_STEALTH, 0, 0 },
	{ 9, "テレポ", R_BI, W_F3, TR3_TELEPORT, 0, 0 },
	{ 10, "麻痺無効", R_BI, W_F2, TR2_FREE_ACT, 0, 0 },
};

// Row 22 is the last one a page can use, because wait_escape writes its prompt on row 23.
static const status_row rows_combat[] = {
	{ 3, "攻撃回数", R_NPVAL, W_F1, TR1_BLOWS, 0, 0 },
	{ 4, "射撃威力", R_NPVAL, W_F3, TR3_XTRA_MIGHT, 0, 0 },
	{ 5, "射撃回数", R_NPVAL, W_F3, TR3_XTRA_SHOTS, 0, 0 },
	{ 6, "切れ味", R_BI, W_F1, TR1_VORPAL, 0, 0 },
	{ 7, "地震", R_BI, W_F1, TR1_IMPACT, 0, 0 },
	{ 8, "混沌", R_BI, W_F1, TR1_CHAOTIC, 0, 0 },
	{ 9, "吸血", R_BI, W_F1, TR1_VAMPIRIC, 0, 0 },
	{ 10, "毒", R_BI, W_F1, TR1_BRAND_POIS, 0, 0 },
	{ 11, "酸", R_BI, W_F1, TR1_BRAND_ACID, 0, 0 },
	{ 12, "電撃", R_BI, W_F1, TR1_BRAND_ELEC, 0, 0 },
	{ 13, "火炎", R_BI, W_F1, TR1_BRAND_FIRE, 0, 0 },
	{ 14, "冷気", R_BI, W_F1, TR1_BRAND_COLD, 0, 0 },
	{ 15, "不死殺", R_TRI, W_F1, TR1_SLAY_UNDEAD, W_F5, TR5_KILL_UNDEAD },
	{ 16, "悪魔殺", R_TRI, W_F1, TR1_SLAY_DEMON, W_F5, TR5_KILL_DEMON },
	{ 17, "龍殺", R_TRI, W_F1, TR1_SLAY_DRAGON, W_F1, TR1_KILL_DRAGON },
	{ 18, "オーク殺", R_BI, W_F1, TR1_SLAY_ORC, 0, 0 },
	{ 19, "トロル殺", R_BI, W_F1, TR1_SLAY_TROLL, 0, 0 },
	{ 20, "巨人殺", R_BI, W_F1, TR1_SLAY_GIANT, 0, 0 },
	{ 21, "命中", R_BONUS, 0, 0, 0, 0 },
	{ 22, "損傷", R_BONUS, 1, 0, 0, 0 },
};

static const status_row rows_item[] = {
	{ 3, "発動", R_BI, W_F3, TR3_ACTIVATE, 0, 0 },
	{ 4, "簡易使用", R_BI, W_F4, TR4_EASY_USE, 0, 0 },
	{ 5, "充填不可", R_BI, W_F4, TR4_NO_RECHARGE, 0, 0 },
	{ 6, "安全充填", R_BI, W_F4, TR4_RECHARGE, 0, 0 },
	{ 7, "自己充填", R_BI, W_F4, TR4_CHARGING, 0, 0 },
	{ 8, "節約", R_BI, W_F4, TR4_CHEAPNESS, 0, 0 },
	{ 9, "容量増", R_BI, W_F4, TR4_CAPACITY, 0, 0 },
	{ 10, "高速詠唱", R_BI, W_F4, TR4_FAST_CAST, 0, 0 },
	{ 11, "簡易鑑定", R_BI, W_F3, TR3_EASY_KNOW, 0, 0 },
	{ 12, "種類隠し", R_BI, W_F3, TR3_HIDE_TYPE, 0, 0 },
	{ 14, "耐酸性", R_BI, W_F3, TR3_IGNORE_ACID, 0, 0 },
	{ 15, "耐電性", R_BI, W_F3, TR3_IGNORE_ELEC, 0, 0 },
	{ 16, "耐火性", R_BI, W_F3, TR3_IGNORE_FIRE, 0, 0 },
	{ 17, "耐冷性", R_BI, W_F3, TR3_IGNORE_COLD, 0, 0 },
};

static const status_row rows_curses[] = {
	{ 3, "重/呪い", R_TRI, W_F3, TR3_HEAVY_CURSE, W_F3, TR3_CURSED },
	{ 4, "永遠呪", R_BI, W_F3, TR3_PERMA_CURSE, 0, 0 },
	{ 5, "呪詛/古", R_TRI, W_F4, TR4_VAEL_CURSE, W_F3, TR3_TY_CURSE },
	{ 6, "永/自動", R_TRI, W_F3, TR3_PERMA_CURSE, W_F3, TR3_AUTO_CURSE },
	{ 7, "手放不可", R_BI, W_F4, TR4_CURSE_NO_DROP, 0, 0 },
	{ 9, "黒い息", R_BI, W_F4, TR4_BLACK_BREATH, 0, 0 },
	{ 10, "経験吸収", R_BI, W_F3, TR3_DRAIN_EXP, 0, 0 },
	{ 11, "魔力吸収", R_BI, W_F5, TR5_DRAIN_MANA, 0, 0 },
	{ 12, "体力吸収", R_BI, W_F5, TR5_DRAIN_HP, 0, 0 },
	{ 13, "攻撃不可", R_BI, W_F4, TR4_NEVER_BLOW, 0, 0 },
	{ 14, "反テレポ", R_BI, W_F3, TR3_NO_TELE, 0, 0 },
	{ 15, "反感", R_BI, W_F3, TR3_AGGRAVATE, 0, 0 },
	{ 16, "一時的", R_BI, W_F5, TR5_TEMPORARY, 0, 0 },
};

// The light row carries no flags of its own: for R_COUNT, status_page supplies the three light
// flags and their values.
static const status_row rows_sight[] = {
	{ 3, "透明視", R_BI, W_F3, TR3_SEE_INVIS, 0, 0 },
	{ 4, "赤外線", R_NPVAL, W_F1, TR1_INFRA, 0, 0 },
	{ 5, "探索", R_NPVAL, W_F1, TR1_SEARCH, 0, 0 },
	{ 6, "自動鑑定", R_BI, W_F4, TR4_AUTO_ID, 0, 0 },
	{ 7, "光源", R_COUNT, 0, 0, 0, 0 },
	{ 8, "全感知", R_BI, W_ESP, ESP_ALL, 0, 0 },
	{ 9, "オーク感", R_BI, W_ESP, ESP_ORC, 0, 0 },
	{ 10, "トロル感", R_BI, W_ESP, ESP_TROLL, 0, 0 },
	{ 11, "龍感知", R_BI, W_ESP, ESP_DRAGON, 0, 0 },
	{ 12, "巨人感知", R_BI, W_ESP, ESP_GIANT, 0, 0 },
	{ 13, "悪魔感知", R_BI, W_ESP, ESP_DEMON, 0, 0 },
	{ 14, "不死感知", R_BI, W_ESP, ESP_UNDEAD, 0, 0 },
	{ 15, "邪悪感知", R_BI, W_ESP, ESP_EVIL, 0, 0 },
	{ 16, "動物感知", R_BI, W_ESP, ESP_ANIMAL, 0, 0 },
	{ 17, "竜騎感知", R_BI, W_ESP, ESP_DRAGONRIDER, 0, 0 },
	{ 18, "善良感知", R_BI, W_ESP, ESP_GOOD, 0, 0 },
	{ 19, "蜘蛛感知", R_BI, W_ESP, ESP_SPIDER, 0, 0 },
	{ 20, "無生感知", R_BI, W_ESP, ESP_NONLIVING, 0, 0 },
	{ 21, "固有感知", R_BI, W_ESP, ESP_UNIQUE, 0, 0 },
};

// Waits for Escape, at most STATUS_KEYS_MAX keys.
static void wait_escape(void)
{
	c_put_str(TERM_WHITE, "ESCで戻る", 23, 0);
	Term_fresh();
	for (int i = 0; i < STATUS_KEYS_MAX; i++)
		if (inkey() == ESCAPE) break;
}

// One flag page: its title, the column header and its rows.
static void status_page(cptr title, const status_row *rows, size_t n, int first_col)
{
	clear_from(0);
	c_put_str(TERM_L_BLUE, title, 0, 1);
	// This has to come before the rows: it fills the table and sets the first column that the
	// printers below use.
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

// Expands to two arguments, the array and its length. It needs the array itself, as sizeof on a
// pointer would give a wrong count.
#define ROWS(t) t, sizeof(t) / sizeof(t[0])

void status_attr(void)
{
	status_page("能力値", ROWS(rows_attr), 11);
}

void status_move(void)
{
	status_page("移動", ROWS(rows_move), 9);
}

void status_combat(void)
{
	status_page("戦闘", ROWS(rows_combat), 9);
}

void status_item(void)
{
	status_page("アイテム", ROWS(rows_item), 9);
}

void status_curses(void)
{
	status_page("呪い", ROWS(rows_curses), 9);
}

void status_sight(void)
{
	status_page("視覚", ROWS(rows_sight), 9);
}

// Writes one block per companion from the highest index down to 1. Without companions nothing is
// written.
void status_companion_file(FILE *fff)
{
	for (int i = m_max - 1; i >= 1; i--) {
		const monster_type *m_ptr = &m_list[i];
		if (m_ptr->status != MSTATUS_COMPANION) continue;
		char name[MONSTER_DESC_MAX];
		monster_desc(name, m_ptr, MD_ASSUME_VISIBLE);
		std::fprintf(fff, "#####B仲間: %s\n", name);
		std::fprintf(fff, "  Lv/経験 : [[[[[G%d / %ld]\n", m_ptr->level, (long)m_ptr->exp);
		if (m_ptr->level <= 149) {
			// The figure is 6 times the cube of the next level: level 10 gives 6 * 11 * 11 * 11 =
			// 7986. From level 150 on, stars are written instead.
			long next = (long)m_ptr->level + 1;
			std::fprintf(fff, "  次のLv  : [[[[[G%ld]\n", 6 * next * next * next);
		} else {
			std::fprintf(fff, "  次のLv  : [[[[[G****]\n");
		}
		std::fprintf(fff, "  HP      : [[[[[G%d / %d]\n", m_ptr->hp, m_ptr->maxhp);
		std::fprintf(fff, "  AC      : [[[[[G%d]\n", m_ptr->ac);
		std::fprintf(fff, "  速度    : [[[[[G%d]\n", m_ptr->mspeed - 110);
		int n = 1;
		for (int b = 0; b < MONSTER_BLOWS; b++) {
			const monster_blow *blow = &m_ptr->blow[b];
			// Blows without dice or sides are skipped and n counts only the written ones, so blows
			// 0 and 2 appear as numbers 1 and 2.
			if (!blow->d_dice || !blow->d_side) continue;
			std::fprintf(fff, "  攻撃 %1d  : [[[[[G%dd%d]\n", n++, blow->d_dice, blow->d_side);
		}
		std::fprintf(fff, "\n");
	}
}

void status_companion(void)
{
	char file_name[1024];
	Term_clear();
	FILE *fff = nullptr;
	// A result of 0 from path_temp means a name was made. Failing to get a name and failing to
	// open the file both leave fff null and end at the same message.
	if (!path_temp(file_name, sizeof(file_name))) {
		fff = my_fopen(file_name, "w");
		if (!fff) fd_kill(file_name);
	}
	if (!fff) {
		msg_print("一時ファイルを作れないので、一覧を表示できません。");
		return;
	}
	status_companion_file(fff);
	// The file is closed first so that buffered text has been written out when show_file reads it
	// by name; it is deleted only after the viewer returns.
	my_fclose(fff);
	show_file(file_name, "仲間の一覧", 0, 0);
	fd_kill(file_name);
}

void status_main(void)
{
	character_icky = TRUE;
	// Pairs with the Term_load after the loop. Every way out of the loop, running out of keys
	// included, passes through it, and a new exit must do the same.
	Term_save();
	for (int keys = 0; keys < STATUS_KEYS_MAX; keys++) {
		// The menu is drawn anew on each pass because a flag page clears the screen. A key without
		// a page just leads to another pass.
		clear_from(0);
		c_put_str(TERM_WHITE, "ケストルーン キャラクターの状態", 0, 10);
		c_put_str(TERM_WHITE, "1) 能力値", 2, 5);
		c_put_str(TERM_WHITE, "2) 移動", 3, 5);
		c_put_str(TERM_WHITE, "3) 戦闘", 4, 5);
		c_put_str(TERM_WHITE, "4) アイテム", 5, 5);
		c_put_str(TERM_WHITE, "5) 呪い", 6, 5);
		c_put_str(TERM_WHITE, "6) 視覚", 7, 5);
		c_put_str(TERM_WHITE, "7) 仲間", 8, 5);
		c_put_str(TERM_RED, "'q'で終了", 23, 5);
		Term_fresh();

		// The Escape that closes a flag page is consumed by wait_escape, so leaving the menu takes
		// another one.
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
	// The saved screen is back and character_icky is cleared before handle_stuff is called with
	// these redraw requests pending.
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
	handle_stuff();
}
