// Looking without acting: choosing a target, looking around, scrolling the
// map panel, what a map symbol stands for with the recall of the races that
// use it (and its paid variant in town), and sensing the grid's mana.
#include "game/cmd4.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

#include <cstring>
#include <vector>

#define ESCAPE 27
#define KTRL(X) ((X)&0x1F)

// What each symbol of the map stands for, "symbol:description", in the
// order of the symbols; the English table is used with english_monster.
cptr const ident_info[IDENT_INFO_ROWS + 1] = {
	" :A dark grid",
	"!:A potion (or flask of oil)",
	"\":An amulet (or necklace)",
	"#:A wall (or secret door)",
	"$:Treasure (or a living hoard)",
	"%:A mineral vein, hedge or trees",
	"':An open door",
	"(:Soft armour",
	"):A shield",
	"*:A vein with treasure (or a pattern)",
	"+:A closed door",
	",:Food (or a mushroom patch)",
	"-:A wand or rod",
	".:Floor",
	"/:A polearm",
	"0:A gate",
	"1:Entrance to General Store",
	"2:Entrance to Armoury",
	"3:Entrance to Weaponsmith",
	"4:Entrance to Temple",
	"5:Entrance to Alchemy shop",
	"6:Entrance to Magic shop",
	"7:Entrance to Black market",
	"8:Entrance to Home",
	"9:Entrance to Bookstore",
	"::Rubble, a web or rough ground",
	";:A rune or glyph",
	"<:An up staircase",
	"=:A ring (or a bridge)",
	">:A down staircase",
	"?:A scroll",
	"@:You",
	"A:Angel",
	"B:Bird",
	"C:Canine",
	"D:Ancient dragon",
	"E:Elemental or spirit",
	"F:Flying insect",
	"G:Ghost",
	"H:Hybrid beast",
	"I:Insect swarm",
	"J:Snake",
	"K:Beetle or crab",
	"L:Lich",
	"M:Many-headed beast",
	"O:Ogre",
	"P:Giant",
	"Q:Pulsing mound of flesh",
	"R:Reptile or amphibian",
	"S:Spider",
	"T:Troll",
	"U:Greater demon",
	"V:Vampire",
	"W:Wight or wraith",
	"X:Rock burrower",
	"Y:Ape",
	"Z:Hound",
	"[:Hard armour",
	"\\:A blunt weapon",
	"]:Other armour",
	"^:A trap (or mountains)",
	"_:A staff (or a fountain or altar)",
	"a:Ant",
	"b:Bat",
	"c:Centipede",
	"d:Young dragon",
	"e:Floating eye",
	"f:Feline",
	"g:Golem",
	"h:Dwarf, elf or halfling",
	"i:Icky thing",
	"j:Jelly",
	"k:Kobold",
	"l:Tree or tree-folk",
	"m:Mold",
	"n:Naga",
	"o:Orc",
	"p:Person/Human",
	"q:Quadruped",
	"r:Rodent",
	"s:Skeleton",
	"t:Townsperson",
	"u:Lesser demon",
	"v:Vortex",
	"w:Worm",
	"y:Small glowing creature",
	"z:Zombie or mummy",
	"{:A shot, pebble or arrow",
	"|:An edged weapon",
	"}:A launcher",
	"~:A tool (or miscellaneous item)",
	nullptr,
};

cptr const J_ident_info[IDENT_INFO_ROWS + 1] = {
	" :暗闇",
	"!:薬, オイルの瓶",
	"\":アミュレット, 首飾り",
	"#:壁(隠しドア)",
	"$:財宝(生きた財宝)",
	"%:鉱脈, 生け垣, 木々",
	"':開いたドア",
	"(:軟らかい防具",
	"):盾",
	"*:財宝を含んだ鉱脈(模様)",
	"+:閉じたドア",
	",:食べ物(キノコの群れ)",
	"-:ワンド, ロッド",
	".:床",
	"/:長柄武器",
	"0:門",
	"1:雑貨屋の入口",
	"2:防具屋の入口",
	"3:武器屋の入口",
	"4:寺院の入口",
	"5:錬金術の店の入口",
	"6:魔法の店の入口",
	"7:闇市場の入口",
	"8:我が家の入口",
	"9:書店の入口",
	"::瓦礫, 蜘蛛の巣, 荒れ地",
	";:ルーン, 守りの印",
	"<:上り階段",
	"=:指輪(橋)",
	">:下り階段",
	"?:巻物",
	"@:プレイヤー",
	"A:天使",
	"B:鳥",
	"C:犬",
	"D:古代ドラゴン",
	"E:エレメンタル, 精霊",
	"F:飛ぶ虫",
	"G:幽霊",
	"H:合成獣",
	"I:虫の群れ",
	"J:蛇",
	"K:甲虫, 蟹",
	"L:リッチ",
	"M:多頭の獣",
	"O:オーガ",
	"P:巨人",
	"Q:脈打つ肉塊",
	"R:爬虫類, 両生類",
	"S:蜘蛛",
	"T:トロル",
	"U:上級デーモン",
	"V:吸血鬼",
	"W:ワイト, レイス",
	"X:岩を掘る者",
	"Y:類人猿",
	"Z:ハウンド",
	"[:硬い防具",
	"\\:鈍器",
	"]:その他の防具",
	"^:トラップ(山)",
	"_:杖(泉, 祭壇)",
	"a:蟻",
	"b:コウモリ",
	"c:ムカデ",
	"d:若いドラゴン",
	"e:浮遊する目",
	"f:猫",
	"g:ゴーレム",
	"h:ドワーフ, エルフ, 小人",
	"i:ぶよぶよした物",
	"j:ゼリー",
	"k:コボルド",
	"l:木, 樹木の民",
	"m:カビ",
	"n:ナーガ",
	"o:オーク",
	"p:人間",
	"q:四足獣",
	"r:齧歯類",
	"s:骸骨",
	"t:町の住人",
	"u:下級デーモン",
	"v:渦",
	"w:ワーム",
	"y:光る小さな生き物",
	"z:ゾンビ, ミイラ",
	"{:弾, 小石, 矢",
	"|:刃物",
	"}:射撃武器",
	"~:道具(その他のアイテム)",
	nullptr,
};

void do_cmd_target(void)
{
	if (target_set(TARGET_KILL)) msg_print("ターゲット決定。");
	else msg_print("ターゲット解除。");
}

void do_cmd_look(void)
{
	if (target_set(TARGET_LOOK)) msg_print("ターゲット決定。");
}

void do_cmd_locate(void)
{
	int y1 = panel_row_min / PANEL_HGT * PANEL_HGT;
	int x1 = panel_col_min / PANEL_WID * PANEL_WID;
	int y2 = y1, x2 = x1;

	for (;;) {
		char tmp_val[80];
		if (y2 == y1 && x2 == x1) {
			strnfmt(tmp_val, sizeof(tmp_val), "真上");
		} else {
			strnfmt(tmp_val, sizeof(tmp_val), "%s%s", (y2 < y1) ? "北" : (y2 > y1) ? "南"
			                                                                       : "",
			    (x2 < x1) ? "西" : (x2 > x1) ? "東"
			                                 : "");
		}
		char out_val[160];
		strnfmt(out_val, sizeof(out_val), "マップ位置 [%d,%d] (プレイヤーの%s)  方向?", y2 / PANEL_HGT, x2 / PANEL_WID,
		    tmp_val);

		int dir = 0;
		char command;
		// A key without a direction rings the bell and asks again.
		while (!dir) {
			if (!get_com(out_val, &command)) break;
			dir = get_keymap_dir(command);
			if (!dir) bell();
		}
		if (!dir) break;

		y2 += ddy[dir] * PANEL_HGT;
		x2 += ddx[dir] * PANEL_WID;
		y2 = MAX(0, MIN(y2, max_panel_rows * PANEL_HGT));
		x2 = MAX(0, MIN(x2, max_panel_cols * PANEL_WID));
		if (y2 != panel_row_min || x2 != panel_col_min) {
			panel_row_min = (s16b)y2;
			panel_col_min = (s16b)x2;
			panel_bounds();
			p_ptr->update |= PU_MONSTERS;
			p_ptr->redraw |= PR_MAP;
			handle_stuff();
		}
	}

	verify_panel();
	p_ptr->update |= PU_MONSTERS;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
	handle_stuff();
}

// ---- The symbol query ----

bool durn_sort_comp_hook(void *u, void *v, int a, int b)
{
	const u16b *who = (const u16b *)u;
	u16b why = *(const u16b *)v;
	const monster_race *r1 = &r_info[who[a]];
	const monster_race *r2 = &r_info[who[b]];
	if (why == 4) {
		if (r1->r_pkills != r2->r_pkills) return r1->r_pkills < r2->r_pkills;
		if (r1->r_tkills != r2->r_tkills) return r1->r_tkills < r2->r_tkills;
	}
	if (why >= 2) {
		if (r1->level != r2->level) return r1->level < r2->level;
		if (r1->mexp != r2->mexp) return r1->mexp < r2->mexp;
	}
	return who[a] <= who[b];
}

void durn_sort_swap_hook(void *u, void *, int a, int b)
{
	u16b *who = (u16b *)u;
	u16b t = who[a];
	who[a] = who[b];
	who[b] = t;
}

static void sort_races(std::vector<u16b> &who, u16b why)
{
	durn_sort_comp = durn_sort_comp_hook;
	durn_sort_swap = durn_sort_swap_hook;
	durn_sort(who.data(), &why, (int)who.size());
}

// Which races a query asks for.
enum query_mode {
	QUERY_SYMBOL,
	QUERY_ALL,
	QUERY_UNIQUE,
	QUERY_NORMAL,
	QUERY_NAME,
};

struct symbol_query {
	query_mode mode = QUERY_SYMBOL;
	char sym = 0;
	char name[80] = "";
	char heading[160] = "";
};

// Reads the key that picks what to list; FALSE when the player escapes.
static bool query_choose(cptr prompt, symbol_query *q)
{
	char sym;
	if (!get_com(prompt, &sym)) return FALSE;
	q->sym = sym;

	if (sym == KTRL('A')) {
		q->mode = QUERY_ALL;
		strnfmt(q->heading, sizeof(q->heading), "全モンスターのリスト");
	} else if (sym == KTRL('U')) {
		q->mode = QUERY_UNIQUE;
		strnfmt(q->heading, sizeof(q->heading), "ユニーク・モンスターのリスト");
	} else if (sym == KTRL('N')) {
		q->mode = QUERY_NORMAL;
		strnfmt(q->heading, sizeof(q->heading), "ユニーク外モンスターのリスト");
	} else if (sym == KTRL('M')) {
		q->mode = QUERY_NAME;
		q->name[0] = '\0';
		if (!get_string("名前で検索(英語の場合小文字で可):", q->name, 71)) return FALSE;
		strnfmt(q->heading, sizeof(q->heading), "名前:%sにマッチ", q->name);
		strlower(q->name);
	} else {
		q->mode = QUERY_SYMBOL;
		cptr const *table = english_monster ? ident_info : J_ident_info;
		int i;
		for (i = 0; table[i]; i++)
			if (table[i][0] == sym) break;
		if (table[i]) strnfmt(q->heading, sizeof(q->heading), "%c - %s", sym, table[i] + 2);
		else strnfmt(q->heading, sizeof(q->heading), "%c - %s", sym, "無効な文字");
	}
	return TRUE;
}

// The races the query asks for, in index order; the last race entry (the
// player's ghost) is never listed.
static std::vector<u16b> query_collect(const symbol_query &q)
{
	std::vector<u16b> who;
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race *r_ptr = &r_info[i];
		if (!cheat_know && !r_ptr->r_sights) continue;
		bool unique = (r_ptr->flags1 & RF1_UNIQUE) != 0;
		switch (q.mode) {
		case QUERY_ALL: break;
		case QUERY_UNIQUE:
			if (!unique) continue;
			break;
		case QUERY_NORMAL:
			if (unique) continue;
			break;
		case QUERY_NAME: {
			char en[160];
			strnfmt(en, sizeof(en), "%s", r_name + r_ptr->name);
			strlower(en);
			if (!jstrstr(en, q.name) && !jstrstr(r_name + r_ptr->jname, q.name)) continue;
			break;
		}
		case QUERY_SYMBOL:
			if (r_ptr->d_char != q.sym) continue;
			break;
		}
		who.push_back((u16b)i);
	}
	return who;
}

// One step of a browse after the key: "-" towards the end of the list, any
// other key towards its start. TRUE when the browse ends (Escape, or an end
// passed without expand_list).
static bool query_step(int query, int *i, int n)
{
	if (query == ESCAPE) return TRUE;
	if (query == '-') {
		if (++(*i) == n) {
			*i = 0;
			return !expand_list;
		}
	} else if ((*i)-- == 0) {
		*i = n - 1;
		return !expand_list;
	}
	return FALSE;
}

// Tracks the race and shows its header line with the keys after it.
static void query_header(int r_idx, cptr suffix)
{
	monster_race_track(r_idx, 0);
	handle_stuff();
	roff_top(r_idx, 0);
	Term_addstr(-1, TERM_WHITE, suffix);
}

// Steps through the races from the last entry towards the first, each with
// its header line and, while recall mode is on, its full recall.
static void query_browse(const std::vector<u16b> &who, cptr suffix)
{
	bool recall = FALSE;
	int n = (int)who.size();
	int i = n - 1;
	for (;;) {
		int r_idx = who[i];
		int query;
		for (;;) {
			query_header(r_idx, suffix);
			if (recall) {
				screen_save();
				screen_roff(r_idx, 0, FALSE);
				Term_addstr(-1, TERM_WHITE, suffix);
				query = (byte)inkey();
				screen_load();
			} else {
				query = (byte)inkey();
			}
			if (query != 'r') break;
			recall = !recall;
		}
		if (query_step(query, &i, n)) return;
	}
}

void do_cmd_query_symbol(void)
{
	symbol_query q;
	if (!query_choose("知りたい文字を入力して下さい(記号 or ^A全,^Uユ,^N非ユ,^M名前): ", &q)) return;
	prt(q.heading, 0, 0);

	std::vector<u16b> who = query_collect(q);
	if (who.empty()) return;

	put_str("思い出を見ますか? (k:殺害順/p:階数順/y/n): ", 0, 36);
	char query = inkey();
	prt(q.heading, 0, 0);
	if (query == 'k') sort_races(who, 4);
	else if (query == 'p') sort_races(who, 2);
	else if (query != 'y') return;

	query_browse(who, " ['r'思い出, ESC]");
	prt(q.heading, 0, 0);
}

bool research_mon(void)
{
	bool cheat_know_old = cheat_know;
	symbol_query q;
	if (!query_choose("モンスターの文字を入力して下さい(記号 or ^A全,^Uユ,^N非ユ,^M名前):", &q)) return TRUE;
	prt(q.heading, 16, 10);

	cheat_know = TRUE;
	std::vector<u16b> who = query_collect(q);
	if (who.empty()) {
		cheat_know = cheat_know_old;
		return TRUE;
	}
	sort_races(who, 2);

	// Browsing without recall until the player asks for one: "r" ends the
	// browse with that race's full recall on the screen.
	int n = (int)who.size();
	int i = n - 1;
	for (;;) {
		int r_idx = who[i];
		query_header(r_idx, " ['r'思い出, ' 'で続行, ESC]");
		int query = (byte)inkey();

		if (query == 'r') {
			monster_race *r_ptr = &r_info[r_idx];
			s16b old_tkills = r_ptr->r_tkills;
			byte old_wake = r_ptr->r_wake;
			character_icky = TRUE;
			Term_save();
			screen_roff(r_idx, 0, TRUE);
			r_ptr->r_tkills = old_tkills;
			r_ptr->r_wake = old_wake;
			r_ptr->r_sights = 1;
			cheat_know = cheat_know_old;
			return FALSE;
		}
		if (query_step(query, &i, n)) break;
	}
	cheat_know = cheat_know_old;
	return TRUE;
}

// ---- Grid mana ----

// The realm whose casters read a grid's mana exactly.
#define REALM_DRUID 14

void do_cmd_sense_grid_mana(void)
{
	energy_use = 200;

	int chance = p_ptr->skill_dev;
	if (p_ptr->confused) chance = chance / 2;
	chance -= cave[py][px].mana / 10;
	if (chance < 3 && rand_int(4 - chance) == 0) chance = 3;

	if (chance < 3 || randint(chance) < 3) {
		if (flush_failure) flush();
		msg_print("この場所の魔力を感じ取れなかった。");
		sound(55);
		return;
	}

	int precision = (101 - p_ptr->skill_dev) / 2;
	precision = MAX(1, MIN(precision, 50));
	int mana = cave[py][px].mana;
	int rounded = mana / precision * precision;
	if (wizard) {
		msg_format("この場所の魔力: %d  ", mana);
		msg_format("周囲の平均の魔力: %d  ", rounded);
	} else if (p_ptr->realm1 == REALM_DRUID || p_ptr->realm2 == REALM_DRUID) {
		// The line ends with the text: a newline would be drawn as a mark.
		msg_format("この場所の魔力: %d", mana);
	} else {
		msg_format("周囲の平均の魔力: %d", rounded);
	}
}
