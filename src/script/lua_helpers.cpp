// Routines written for scripts: power lists and their failure roll, loose
// object records, the script item and summon filters, powers and quests
// added by scripts, a floor grid near a point, one key, map files and rooms.
#include <cstring>

#include "core/defines.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-virt.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "magic/cmd7.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "player/player.h"
#include "script/lua_bind.h"
#include "script/script.h"
#include "town/quest.h"

// The names of the script functions handed over for call-backs; the program
// keeps its own copies.
static char magic_power_info_lua_fct[LUA_FCT_NAME_LEN];
static char lua_item_tester_fct[LUA_FCT_NAME_LEN];
static char summon_lua_okay_fct[LUA_FCT_NAME_LEN];

static void lua_copy(char *dst, size_t size, cptr src)
{
	if (!src) src = "";
	lb_copy_text(dst, size, src, std::strlen(src));
}

static void lua_keep_name(char *dst, cptr name)
{
	lua_copy(dst, LUA_FCT_NAME_LEN, name);
}

// ---- Power lists ----

// Every list made for scripts, with its length, so that a row outside a list
// is refused. Lists are never freed.
struct lua_power_list {
	magic_power *rows;
	int count;
};
static lua_power_list power_lists[LUA_POWER_LISTS];
static int power_lists_num;

magic_power *new_magic_power(int num)
{
	if (num < 1 || num > LUA_POWER_LIST_MAX) return nullptr;
	if (power_lists_num >= LUA_POWER_LISTS) return nullptr;
	magic_power *rows = (magic_power *)ralloc_zero(sizeof(magic_power) * (size_t)num);
	power_lists[power_lists_num++] = { rows, num };
	return rows;
}

int magic_power_list_len(const magic_power *list)
{
	if (!list) return 0;
	for (int i = 0; i < power_lists_num; i++)
		if (power_lists[i].rows == list) return power_lists[i].count;
	return 0;
}

magic_power *grab_magic_power(magic_power *list, int num)
{
	if (num < 0 || num >= magic_power_list_len(list)) return nullptr;
	return &list[num];
}

void magic_power_info_lua(char *p, int power)
{
	p[0] = '\0';
	script_call_text(magic_power_info_lua_fct, power, p, MAGIC_POWER_INFO_LEN);
}

bool get_magic_power_lua(int *sn, magic_power *powers, int max_powers, cptr info_fct)
{
	*sn = -1;
	int n = MIN(max_powers, magic_power_list_len(powers));
	if (n <= 0) return FALSE;
	lua_keep_name(magic_power_info_lua_fct, info_fct);
	return get_magic_power(sn, powers, n, magic_power_info_lua);
}

bool lua_spell_success(const magic_power *spell, cptr oups_fct)
{
	if (!spell) return FALSE;
	int chance = magic_power_chance(spell);
	if (rand_int(100) >= chance) return TRUE;

	if (flush_failure) flush();
	msg_print("精神の集中に失敗した！");
	sound(SOUND_FAIL);
	if (oups_fct && *oups_fct) {
		char code[LUA_FCT_NAME_LEN + 16];
		// A name too long for the buffer is no function a script made.
		if (std::strlen(oups_fct) < LUA_FCT_NAME_LEN) {
			strnfmt(code, sizeof(code), "%s(%d)", oups_fct, chance);
			exec_lua(code);
		}
	}
	return FALSE;
}

// ---- Loose objects ----

object_type *new_object()
{
	return (object_type *)ralloc_zero(sizeof(object_type));
}

void end_object(object_type *o_ptr)
{
	if (o_ptr) rnfree(o_ptr, sizeof(object_type));
}

cptr lua_object_desc(object_type *o_ptr, int pref, int mode)
{
	static char buf[160];
	buf[0] = '\0';
	if (o_ptr) object_desc(buf, o_ptr, pref, mode);
	return buf;
}

// ---- The script item filter ----

bool lua_item_tester(object_type *o_ptr)
{
	hook_cell arg = (hook_cell)o_ptr;
	return script_call_hook(lua_item_tester_fct, "O", &arg, 1, nullptr);
}

void lua_set_item_tester(int tval, cptr fct)
{
	if (tval) {
		item_tester_tval = (byte)tval;
		return;
	}
	lua_keep_name(lua_item_tester_fct, fct);
	item_tester_hook = lua_item_tester;
}

// ---- Powers and quests added by scripts ----

s16b add_new_power(cptr name, cptr desc, cptr gain, cptr lose, byte level, byte cost, byte stat, byte diff)
{
	if (power_max >= LUA_POWER_MAX) return -1;
	reinit_powers_type((s16b)(power_max + 1));
	power_type *p = &powers_type[power_max - 1];
	// The texts are the program's own from now on and live until the end.
	p->name = string_make(name ? name : "");
	// Script powers have no Japanese name of their own: the menu shows the English one.
	p->jname = p->name;
	p->desc_text = string_make(desc ? desc : "");
	p->gain_text = string_make(gain ? gain : "");
	p->lose_text = string_make(lose ? lose : "");
	p->level = level;
	p->cost = cost;
	p->stat = stat;
	p->diff = diff;
	return (s16b)(power_max - 1);
}

s16b add_new_quest(cptr name)
{
	if (max_q_idx >= LUA_QUEST_MAX) return -1;
	reinit_quests((s16b)(max_q_idx + 1));
	quest_type *q = &quest[max_q_idx - 1];
	std::memset((void *)q, 0, sizeof(*q));
	q->type = 1;
	q->status = QUEST_STATUS_UNTAKEN;
	lua_copy(q->name, sizeof(q->name), name);
	return (s16b)(max_q_idx - 1);
}

void desc_quest(int q_idx, int d, cptr desc)
{
	if (q_idx < 0 || q_idx >= max_q_idx || d < 0 || d >= QUEST_DESC_LINES) return;
	lua_copy(quest[q_idx].desc[d], QUEST_DESC_LEN, desc);
}

// ---- Grids, summons, keys, map files and rooms ----

void find_position(int y, int x, int *yy, int *xx)
{
	if (!in_bounds_full(y, x)) return;
	for (int attempts = 0; attempts < 500; attempts++) {
		scatter(yy, xx, y, x, 6, 0);
		int ny = *yy, nx = *xx;
		if (ny < 1 || ny >= cur_hgt - 1 || nx < 1 || nx >= cur_wid - 1) continue;
		int feat = cave[ny][nx].feat;
		if ((f_info[feat].flags1 & FF1_FLOOR) && feat != FEAT_MON_TRAP) return;
	}
}

bool summon_lua_okay(int r_idx)
{
	hook_cell arg = r_idx;
	return script_call_hook(summon_lua_okay_fct, "d", &arg, 1, nullptr);
}

bool lua_summon_monster(int y, int x, int lev, bool ffriend, cptr fct)
{
	if (!in_bounds_full(y, x)) return FALSE;
	lua_keep_name(summon_lua_okay_fct, fct);
	if (ffriend) return summon_specific_friendly(y, x, lev, SUMMON_LUA, TRUE);
	return summon_specific(y, x, lev, SUMMON_LUA);
}

bool get_com_lua(cptr prompt, int *com)
{
	char c;
	if (!get_com(prompt ? prompt : "", &c)) return FALSE;
	*com = (s8b)c;
	return TRUE;
}

void get_map_size(cptr name, int *ysize, int *xsize)
{
	*ysize = 0;
	*xsize = 0;
	if (!name) return;
	init_flags = INIT_GET_SIZE;
	process_dungeon_file_full = TRUE;
	(void)process_dungeon_file(name, ysize, xsize, cur_hgt, cur_wid, TRUE);
	process_dungeon_file_full = FALSE;
}

void load_map(cptr name, int *y, int *x)
{
	if (!name || !in_bounds_full(*y, *x)) return;
	set_mon_num_hook();
	get_mon_num_prep();
	init_flags = INIT_CREATE_DUNGEON;
	process_dungeon_file_full = TRUE;
	(void)process_dungeon_file(name, y, x, cur_hgt, cur_wid, TRUE);
	process_dungeon_file_full = FALSE;
}

bool alloc_room(int by0, int bx0, int ysize, int xsize, int *y1, int *x1, int *y2, int *x2)
{
	if (ysize < 0 || xsize < 0 || ysize > MAX_HGT || xsize > MAX_WID) return FALSE;
	if (by0 < 0 || bx0 < 0 || by0 > MAX_HGT || bx0 > MAX_WID) return FALSE;
	int yval, xval;
	if (!room_alloc(xsize + 2, ysize + 2, FALSE, by0, bx0, &xval, &yval)) return FALSE;

	*y1 = yval - ysize / 2;
	*x1 = xval - xsize / 2;
	*y2 = yval + ysize / 2;
	*x2 = xval + xsize / 2;
	for (int y = *y1 - 1; y <= *y2 + 1; y++) {
		for (int x = *x1 - 1; x <= *x2 + 1; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave_set_feat(y, x, floor_type[rand_int(100)]);
			cave[y][x].info |= (CAVE_LIT | CAVE_IN_ROOM);
		}
	}
	return TRUE;
}
