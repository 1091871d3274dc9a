// The debug commands: one row per key, found by the key. Most keys take the
// count prefix (command_arg) as their number; a number that indexes a table
// is checked against that table before it is used.
#include "debug/wizard2.h"

#include <cstdlib>

#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "debug/wizard1.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/status.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "script/script.h"
#include "town/quest.h"

// The text goes through atol, so an empty or non-numeric reply counts as 0, and nothing here
// checks a range; callers clamp or reject the value themselves. On FALSE *out is left untouched.
bool wiz_get_number(cptr prompt, int len, s32b def, s32b *out)
{
	char buf[16];
	// get_string is given len + 1 as its size, so capping len at 15 keeps that size within the 16
	// bytes of buf.
	if (len > (int)sizeof(buf) - 1) len = (int)sizeof(buf) - 1;
	if (def == WIZ_NO_DEFAULT) buf[0] = '\0';
	else strnfmt(buf, sizeof(buf), "%ld", (long)def);
	if (!get_string(prompt, buf, len + 1)) return FALSE;
	*out = (s32b)std::atol(buf);
	return TRUE;
}

// Only raises flags, with |= so that requests already pending survive. The recalculation and
// drawing happen when the flags are next processed, so a caller may go on changing the character
// until then.
void wiz_redraw_screen(void)
{
	p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SANITY;
	p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
	p_ptr->window |= PW_PLAYER;
}

// The raw count, where 0 stays 0. A handler that indexes a table with it has to check the range
// itself.
static int wiz_arg(void)
{
	return command_arg;
}

// The count, or 1 when none was typed.
static int wiz_count(void)
{
	return command_arg > 0 ? command_arg : 1;
}

// ---- Monsters at a chosen grid ----

// The monster at a grid picked with the cursor, 0 when none or cancelled.
static int wiz_pick_monster(void)
{
	int x = px, y = py;
	if (!tgt_pt(&x, &y)) return 0;
	// The bounds test has to come before the cave lookup. The 0 returned here is also what an
	// empty grid holds in m_idx, so callers need just one test.
	if (!in_bounds_full(y, x)) return 0;
	return cave[y][x].m_idx;
}

// The count is checked after the grid is picked, so an out-of-range number still asks for a
// monster and then changes nothing.
static void wiz_align_monster(void)
{
	int n = wiz_arg();
	int m_idx = wiz_pick_monster();
	if (!m_idx) return;
	if (n < MSTATUS_ENEMY || n > MSTATUS_COMPANION) return;
	m_list[m_idx].status = (s16b)n;
}

static void wiz_inc_monster_level(void)
{
	int n = wiz_arg();
	int m_idx = wiz_pick_monster();
	if (!m_idx) return;
	monster_type *m_ptr = &m_list[m_idx];
	int level = m_ptr->level + n;
	// The cap keeps a raised level within the byte that stores it.
	if (level > 150) level = 150;
	m_ptr->level = (byte)level;
	// Experience is rewritten to fit the new level before the check below is called. A level 30
	// monster with a count of 5 becomes level 35 with 35 * 35 * 35 * 6 = 257250; at the cap of 150
	// it is 20250000, well inside an s32b.
	m_ptr->exp = (s32b)level * level * level * 6;
	monster_check_experience(m_idx, FALSE);
}

// ---- The character ----

static void wiz_mimic(void)
{
	int n = wiz_arg();
	if (n < 0 || n >= max_mimic_forms) return;
	// Replaces whatever time was left instead of adding to it, so repeating the command never
	// builds up more than 100.
	p_ptr->tim_mimic = 100;
	p_ptr->mimic_form = (byte)n;
	p_ptr->redraw |= PR_TITLE;
	p_ptr->update |= PU_BONUS;
}

static void wiz_fate(void)
{
	int n = wiz_arg();
	// 0 draws a kind; the others are the kinds there are.
	if (n < 0 || n > FATE_DIE || n == FATE_DIE - 1) return;
	gain_fate((byte)n);
	// Runs after the gain so that the new fate's slot is marked too. A refused number returns
	// earlier and reveals nothing.
	for (int i = 0; i < MAX_FATES; i++) fates[i].know = TRUE;
}

static void do_cmd_wiz_body(void)
{
	int r_idx = wiz_arg();
	// Race 0 is refused along with numbers past the table, as the index is used for r_info below.
	if (r_idx < 1 || r_idx >= max_r_idx) return;
	p_ptr->body_monster = (u16b)r_idx;
	p_ptr->disembodied = 0;
	// Current hit points become the highest roll of the race's hit dice: 10 dice of 8 sides give
	// 80. The maximum is not set here but recalculated through the PU_HP request in
	// wiz_redraw_screen.
	p_ptr->chp = (s16b)maxroll(r_info[r_idx].hdice, r_info[r_idx].hside);
	wiz_redraw_screen();
}

static void wiz_corruption(void)
{
	(void)gain_random_corruption(wiz_arg());
}

static void wiz_reward(void)
{
	gain_level_reward(wiz_arg());
}

// Takes no count. It also places a hostile monster of race 5 next to the player, and sets the kill
// entry to twice the level, so 60 at level 30.
static void wiz_undead(void)
{
	p_ptr->class_extra[CLASS_EXTRA_STATE] |= CLASS_STATE_UNDEAD;
	do_cmd_wiz_named(5, TRUE);
	p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS] = 2 * p_ptr->lev;
	p_ptr->update |= PU_HP;
	p_ptr->redraw |= PR_HP;
}

static void wiz_gain_exp(void)
{
	int n = wiz_arg();
	// Without a count the amount is the current experience plus one: a character with 500 is given
	// 501. The extra point makes the command work at 0 experience as well.
	gain_exp(n ? n : p_ptr->exp + 1);
}

// The stats, gold, experience and luck, asked in turn; Escape keeps what
// was answered so far.
static void do_cmd_wiz_change_aux(void)
{
	static cptr const stat_names[6] = { "腕力 ", "知能 ", "賢さ ", "器用 ", "耐久 ", "魅力 " };
	s32b v;
	for (int i = 0; i < 6; i++) {
		char prompt[40];
		strnfmt(prompt, sizeof(prompt), "%s:  (3-118): ", stat_names[i]);
		if (!wiz_get_number(prompt, 3, p_ptr->stat_max[i], &v)) return;
		// Out-of-range answers are pulled to the nearest limit, not asked again: 150 becomes 118,
		// and an empty reply, read as 0, becomes 3.
		if (v > 118) v = 118;
		if (v < 3) v = 3;
		// Current and maximum are set together, so a drained stat does not stay below its new
		// maximum.
		p_ptr->stat_cur[i] = p_ptr->stat_max[i] = (s16b)v;
	}
	// Nine characters allow at most 999999999, which still fits an s32b.
	if (!wiz_get_number("所持金: ", 9, p_ptr->au, &v)) return;
	p_ptr->au = v < 0 ? 0 : v;
	if (!wiz_get_number("経験値: ", 9, p_ptr->max_exp, &v)) return;
	p_ptr->max_exp = p_ptr->exp = v < 0 ? 0 : v;
	// Called before the luck prompt, so that Escape there cannot leave the level out of step with
	// the experience just stored.
	check_experience();
	if (!wiz_get_number("Luck(base): ", 3, p_ptr->luck_base, &v)) return;
	p_ptr->luck_base = p_ptr->luck_max = (s16b)v;
}

static void do_cmd_wiz_change(void)
{
	do_cmd_wiz_change_aux();
	// Needed even after Escape, because the answers given before it have already been stored.
	wiz_redraw_screen();
}

// Awareness belongs to the kind, but object_aware takes an object, so a temporary one is prepared
// for each kind and then dropped. Kind 0 is skipped. With no count, only kinds of level 0 or below
// are learned.
static void wiz_learn_kinds(void)
{
	int n = wiz_arg();
	for (int k = 1; k < max_k_idx; k++) {
		if (k_info[k].level > n) continue;
		object_type o;
		object_prep(&o, k);
		object_aware(&o);
	}
}

// ---- Places ----

static void wiz_leave_level(void)
{
	p_ptr->in_arena = 0;
	// Must be saved before the next line clears inside_quest, or the number of the quest being
	// left would be lost.
	leaving_quest = p_ptr->inside_quest;
	p_ptr->inside_quest = 0;
	p_ptr->leaving = TRUE;
}

static void wiz_dungeon(void)
{
	int n = wiz_arg();
	if (n < 0 || n >= max_d_idx) return;
	dungeon_type = (byte)n;
	dun_level = d_info[n].mindepth;
	// The text field is an offset into the shared d_text block, not a string of its own.
	msg_format("%sへ入った。", d_text + d_info[n].text);
	p_ptr->leaving = TRUE;
}

static void do_cmd_wiz_jump(void)
{
	int max_depth = d_info[dungeon_type].maxdepth;
	s32b level = command_arg;
	// A count of 0 looks the same as no count, so level 0 can be reached only through the prompt.
	// Escape there returns before anything has changed.
	if (level <= 0) {
		msg_format("ダンジョン種別 : %d", dungeon_type);
		char prompt[60];
		strnfmt(prompt, sizeof(prompt), "指定階へ移動 (0-%d): ", max_depth);
		if (!wiz_get_number(prompt, 10, dun_level, &level)) return;
	}
	// Applies to the count and the typed answer alike: with a maxdepth of 50, a count of 70 leads
	// to level 50.
	if (level > max_depth) level = max_depth;
	if (level < 0) level = 0;
	msg_format("ダンジョンの %d 階へ移動した。", (int)level);
	// Called while dun_level still holds the old depth; the new one is stored only afterwards.
	autosave_level_change();
	dun_level = (s16b)level;
	wiz_leave_level();
}

// The overland cell of a town: the first, by column and then by row, whose
// terrain leads into it.
static bool wiz_find_town(int t, int *wy, int *wx)
{
	// Without an overland map no town can be found, so the caller refuses the jump.
	if (!wild_map) return FALSE;
	for (int x = 0; x < max_wild_x; x++) {
		for (int y = 0; y < max_wild_y; y++) {
			s32b f = wild_map[y][x].feat;
			// The terrain number is checked against the table before it indexes wf_info.
			if (f >= 0 && f < max_wf_idx && wf_info[f].entrance == t) {
				*wy = y;
				*wx = x;
				return TRUE;
			}
		}
	}
	return FALSE;
}

// A town without an entrance on the overland map is refused: the
// character would otherwise stand off the map.
static void teleport_player_town(int t)
{
	int wy, wx;
	// wy and wx are filled in only when the search succeeds, so they may be read only past this
	// test. Town 0 is refused.
	if (t < 1 || t >= max_towns || !wiz_find_town(t, &wy, &wx)) return;
	autosave_level_change();
	dun_level = 0;
	p_ptr->town_num = (s16b)t;
	p_ptr->wilderness_x = wx;
	p_ptr->wilderness_y = wy;
	wiz_leave_level();
}

static void wiz_town(void)
{
	teleport_player_town(wiz_arg());
}

// ---- Grids ----

static void wiz_grid_mana(void)
{
	int n = wiz_arg();
	// The limit is the range of the byte that stores the mana.
	if (n < 0 || n > 255) return;
	cave[py][px].mana = (byte)n;
}

static void wiz_grid_feature(void)
{
	int n = wiz_arg();
	cave_grid *c_ptr = &cave[py][px];
	msg_format("罠: %d", c_ptr->t_idx);
	msg_format("古い地形: %d", c_ptr->feat);
	msg_format("特殊地形: %d", c_ptr->special);
	// The readout above comes before this test, so an out-of-range count shows the grid without
	// changing it. A count of 0 passes and sets feature 0.
	if (n < 0 || n >= max_f_idx) return;
	cave_set_feat(py, px, n);
}

static void wiz_grid_special(void)
{
	cave[py][px].special = (s16b)wiz_arg();
}

static void wiz_trap(void)
{
	wiz_place_trap(py, px, wiz_arg());
}

static void wiz_light_level(void)
{
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info |= CAVE_MEMORISED | CAVE_LIT;
	wiz_lite();
}

// ---- Monsters ----

static void wiz_summon_type(void)
{
	int n = wiz_arg();
	if (n < 0 || n > SUMMON_LUA) return;
	(void)summon_specific(py, px, max_dlv[dungeon_type], n);
}

// A grid for a horde: open floor that is not permanent and holds nothing.
static bool horde_grid_ok(int y, int x)
{
	// Comes first because the tests below read the cave at this grid.
	if (!in_bounds_full(y, x)) return FALSE;
	cave_grid *c_ptr = &cave[y][x];
	return cave_floor_grid(c_ptr) && !cave_feat_flag(y, x, FF1_PERMANENT) && !c_ptr->o_idx && !c_ptr->m_idx;
}

// No horde is placed when no grid near the player suits one.
static void do_cmd_summon_horde(void)
{
	// Each try draws a random grid around the player with a distance of 3. The first suitable one
	// ends the search, whether or not alloc_horde then manages to place anything.
	for (int tries = 0; tries < 999; tries++) {
		int y, x;
		scatter(&y, &x, py, px, 3, 0);
		if (!horde_grid_ok(y, x)) continue;
		(void)alloc_horde(y, x);
		return;
	}
}

static void do_cmd_wiz_summon(void)
{
	// Failed summons are not repeated, so fewer monsters than the count may appear.
	for (int i = wiz_count(); i > 0; i--) (void)summon_specific(py, px, dun_level, 0);
}

static void wiz_named_pet(void)
{
	do_cmd_wiz_named_friendly(wiz_arg(), TRUE);
}

static void wiz_named_enemy(void)
{
	do_cmd_wiz_named(wiz_arg(), TRUE);
}

static void do_cmd_wiz_zap(void)
{
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		// Slots without a race are unused. A monster at distance exactly 20 is still removed; one
		// at 21 stays.
		if (!m_ptr->r_idx || m_ptr->cdis > 20) continue;
		delete_monster_idx(i);
	}
}

// ---- Objects ----

static void wiz_create_named_art(void)
{
	s32b a_idx;
	if (!wiz_get_number("アーティファクト番号 :", 4, WIZ_NO_DEFAULT, &a_idx)) return;
	// An entry without a name is an unused slot of the artifact table.
	if (a_idx < 1 || a_idx >= max_a_idx || !a_info[a_idx].name) return;
	int k_idx = lookup_kind(a_info[a_idx].tval, a_info[a_idx].sval);
	// Kind 0 means that no object kind matches the artifact's class and subclass.
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	// Set after object_prep, which wipes the object, and before apply_magic, so that the object is
	// already marked as this artifact when it is finished.
	forge.name1 = (byte)a_idx;
	apply_magic(&forge, -1, TRUE, TRUE, TRUE);
	(void)drop_near(&forge, -1, py, px);
	msg_print("配置しました。");
}

static void wiz_acquire_good(void)
{
	// wiz_count makes a bare key give one object instead of none.
	acquirement(py, px, wiz_count(), FALSE, TRUE);
}

static void wiz_acquire_great(void)
{
	acquirement(py, px, wiz_count(), TRUE, TRUE);
}

// ---- Knowledge, scripts and the rest ----

static void do_cmd_lua_script(void)
{
	char buf[81] = "";
	// The size includes the terminator, so a script line holds up to 80 characters. Escape runs
	// nothing.
	if (!get_string("Script:", buf, sizeof(buf))) return;
	(void)exec_lua(buf);
}

static void wiz_quest(void)
{
	int n = wiz_arg();
	// The quest table may not be allocated, so the pointer is tested before the number.
	if (!quest || n < 0 || n >= max_q_idx) return;
	quest_type *q = &quest[n];
	q->status = QUEST_STATUS_TAKEN;
	// The plot pointer is optional; where there is one, the plot is pointed at this quest.
	if (q->plot) *q->plot = (s16b)n;
	// The init hook runs only for type 0, and only after status and plot are stored, so it sees
	// the quest as taken.
	if (q->type == 0 && q->init) (void)q->init(n);
}

static void do_cmd_wiz_bamf(void)
{
	// target_row and target_col mean something only while the target is valid.
	if (!target_okay()) return;
	teleport_player_to(target_row, target_col);
}

static void wiz_teleport_far(void)
{
	// The flag is global, so it is raised for this one call and lowered right after; left on, it
	// would carry over to later teleports. The short teleport runs without it.
	teleport_player_bypass = TRUE;
	teleport_player(100);
	teleport_player_bypass = FALSE;
}

// Gives Enter, Escape and space a row of their own, so that do_cmd_debug does not report them as
// invalid.
static void wiz_nothing(void) {}
static void do_cmd_wiz_hack_tovik(void) {}
// These wrappers drop a return value or supply a fixed argument, because a debug_row handler takes
// and returns nothing.
static void wiz_detect_all(void) { (void)detect_all(); }
static void wiz_identify_fully(void) { (void)identify_fully(); }
static void wiz_ident_spell(void) { (void)ident_spell(); }
static void wiz_self_knowledge(void) { self_knowledge(); }
static void wiz_teleport_short(void) { teleport_player(10); }
static void wiz_panic(void) { exit_game_panic(); }

// clang-format off
const debug_row debug_table[] = {
	{ '\r', "nothing",                          wiz_nothing },
	{ '\n', "nothing",                          wiz_nothing },
	{ 27,   "nothing",                          wiz_nothing },
	{ ' ',  "nothing",                          wiz_nothing },
	{ '"',  "spoiler files",                    do_cmd_spoilers },
	{ '*',  "mimic form n",                     wiz_mimic },
	{ '+',  "fate n, every fate known",         wiz_fate },
	{ '-',  "object by kind number",            wiz_create_item_2 },
	{ '/',  "summon of type n",                 wiz_summon_type },
	{ '=',  "side n of a monster",              wiz_align_monster },
	{ '>',  "one script line",                  do_cmd_lua_script },
	{ '?',  "help",                             do_cmd_help },
	{ '@',  "level of a monster up by n",       wiz_inc_monster_level },
	{ 'A',  "character status",                 status_main },
	{ 'B',  "body of race n",                   do_cmd_wiz_body },
	{ 'C',  "artifact by number",               wiz_create_named_art },
	{ 'D',  "dungeon type n",                   wiz_dungeon },
	{ 'E',  "grid mana n",                      wiz_grid_mana },
	{ 'F',  "grid feature n",                   wiz_grid_feature },
	{ 'H',  "horde of monsters",                do_cmd_summon_horde },
	{ 'M',  "corruption n",                     wiz_corruption },
	{ 'N',  "pet of race n",                    wiz_named_pet },
	{ 'P',  "panic save and exit",              wiz_panic },
	{ 'R',  "trap n",                           wiz_trap },
	{ 'S',  "grid special n",                   wiz_grid_special },
	{ 'T',  "town n",                           wiz_town },
	{ 'U',  "undead form",                      wiz_undead },
	{ 'W',  "wish",                             make_wish },
	{ '_',  "nothing",                          do_cmd_wiz_hack_tovik },
	{ 'a',  "cure all",                         do_cmd_wiz_cure_all },
	{ 'b',  "teleport to target",               do_cmd_wiz_bamf },
	{ 'c',  "object from menus",                wiz_create_item },
	{ 'd',  "detect all",                       wiz_detect_all },
	{ 'e',  "edit character",                   do_cmd_wiz_change },
	{ 'f',  "identify fully",                   wiz_identify_fully },
	{ 'g',  "good objects",                     wiz_acquire_good },
	{ 'h',  "re-roll hit points",               do_cmd_rerate },
	{ 'i',  "identify",                         wiz_ident_spell },
	{ 'j',  "jump to a level",                  do_cmd_wiz_jump },
	{ 'k',  "self knowledge",                   wiz_self_knowledge },
	{ 'l',  "learn kinds up to level n",        wiz_learn_kinds },
	{ 'm',  "map area",                         map_area },
	{ 'n',  "monster of race n",                wiz_named_enemy },
	{ 'o',  "object editor",                    do_cmd_wiz_play },
	{ 'p',  "short teleport",                   wiz_teleport_short },
	{ 'q',  "take quest n",                     wiz_quest },
	{ 'r',  "patron reward n",                  wiz_reward },
	{ 's',  "summon n monsters",                do_cmd_wiz_summon },
	{ 't',  "long teleport",                    wiz_teleport_far },
	{ 'u',  "light and map the level",          wiz_light_level },
	{ 'v',  "great objects",                    wiz_acquire_great },
	{ 'w',  "wizard light",                     wiz_lite },
	{ 'x',  "gain experience",                  wiz_gain_exp },
	{ 'z',  "zap monsters nearby",              do_cmd_wiz_zap },
};
// clang-format on
const int debug_table_rows = (int)(sizeof(debug_table) / sizeof(debug_table[0]));

// The first matching row wins, so a duplicate key further down would never run. Both sides are
// cast to byte because char may be signed: a key of 0xE9 can arrive as -23, and both then compare
// as 233.
const debug_row *debug_find(int key)
{
	for (int i = 0; i < debug_table_rows; i++)
		if ((byte)debug_table[i].key == (byte)key) return &debug_table[i];
	return nullptr;
}

void do_cmd_debug(void)
{
	char cmd;
	(void)get_com("Debug Command: ", &cmd);
	const debug_row *row = debug_find(cmd);
	if (!row) {
		msg_print("無効なデバッグコマンドです。");
		return;
	}
	// The handler gets no argument; those that want a number read command_arg, which was set
	// before this menu opened.
	row->run();
}
