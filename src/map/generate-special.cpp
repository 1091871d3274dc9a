// The levels that are not ordinary dungeon levels: the arena, quest levels
// built by their quest's handler, hand-made special levels named by the
// level description files, and the magic energy every made level's grids
// receive.
#include "map/generate.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/mapfile.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "town/bldg.h"

bool generate_special_feeling;

// The pit: its walls and floor.
#define ARENA_TOP 23
#define ARENA_BOTTOM 43
#define ARENA_LEFT 67
#define ARENA_RIGHT 131
#define ARENA_EXIT_Y 28
#define ARENA_EXIT_X 99

static void arena_wall(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	c_ptr->feat = FEAT_PERM_EXTRA;
	c_ptr->info |= (CAVE_MEMORISED | CAVE_LIT);
}

void build_arena(void)
{
	for (int x = ARENA_LEFT; x <= ARENA_RIGHT; x++) {
		for (int y = ARENA_TOP; y <= 28; y++) arena_wall(y, x);
		for (int y = 38; y <= ARENA_BOTTOM; y++) arena_wall(y, x);
	}
	for (int y = ARENA_TOP; y <= ARENA_BOTTOM; y++) {
		for (int x = ARENA_LEFT; x <= 84; x++) arena_wall(y, x);
		for (int x = 114; x <= ARENA_RIGHT; x++) arena_wall(y, x);
	}
	arena_wall(29, 85);
	arena_wall(37, 85);
	arena_wall(29, 113);
	arena_wall(37, 113);

	arena_wall(ARENA_EXIT_Y, ARENA_EXIT_X);
	cave[ARENA_EXIT_Y][ARENA_EXIT_X].feat = FEAT_SHOP;

	(void)player_place(ARENA_EXIT_Y + 1, ARENA_EXIT_X);
}

void arena_gen(void)
{
	set_full_level_size();
	for (int y = 0; y < MAX_HGT; y++) {
		for (int x = 0; x < MAX_WID; x++) {
			cave[y][x].feat = FEAT_PERM_SOLID;
			cave[y][x].info |= (CAVE_MEMORISED | CAVE_LIT);
		}
	}

	bool day = surface_daylight();
	for (int y = ARENA_TOP; y <= 42; y++) {
		for (int x = ARENA_LEFT; x <= 130; x++) {
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->feat = FEAT_FLOOR;
			c_ptr->info &= ~(CAVE_MEMORISED | CAVE_LIT);
			if (!day) continue;
			c_ptr->info |= CAVE_LIT;
			if (view_perma_grids) c_ptr->info |= CAVE_MEMORISED;
		}
	}

	build_arena();

	int wins = p_ptr->arena_wins;
	if (wins < 0 || wins >= ARENA_MONSTERS) return;
	int r_idx = arena_monsters[wins];
	if (r_idx > 0 && r_idx < max_r_idx) (void)place_monster_aux(py + 5, px, r_idx, FALSE, FALSE, MSTATUS_ENEMY);
}

bool quest_gen(void)
{
	return process_hooks(HOOK_GEN_QUEST, "(d)", is_quest(dun_level));
}

// The special-level mark of this depth of this dungeon, or none when the
// depth lies outside what the marks cover.
static byte *special_mark(void)
{
	if (!special_lvl || !d_info) return nullptr;
	int lev = dun_level - d_info[dungeon_type].mindepth;
	if (lev < 0 || lev >= MAX_SPECIAL_DEPTH || dungeon_type >= max_d_idx) return nullptr;
	return &special_lvl[lev][dungeon_type];
}

bool special_level_marked(void)
{
	char buf[LEVEL_TEXT_LEN];
	byte *mark = special_mark();
	return mark && *mark && get_dungeon_special(buf);
}

bool build_special_level(void)
{
	if (!dun_level) return FALSE;
	byte *mark = special_mark();
	if (!mark) return FALSE;

	char buf[LEVEL_TEXT_LEN];
	if (!get_dungeon_save(buf) && *mark) return FALSE;
	if (!get_dungeon_special(buf)) return FALSE;

	set_full_level_size();
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = FEAT_PERM_SOLID;

	set_mon_num_hook();
	get_mon_num_prep();

	init_flags = INIT_CREATE_DUNGEON | INIT_POSITION;
	process_dungeon_file_full = TRUE;
	int y = 2, x = 2;
	(void)process_dungeon_file(buf, &y, &x, cur_hgt, cur_wid, TRUE);
	process_dungeon_file_full = FALSE;

	*mark = 2;
	rating += 40;
	generate_special_feeling = TRUE;
	good_item_flag = TRUE;
	return TRUE;
}

// The mark of a kept special level moves on once its attempt is settled:
// back to unbuilt when rejected, to finished when accepted.
static void settle_special_level(int hook, byte settled)
{
	if (!dun_level) return;
	process_hooks(hook, "()");

	byte *mark = special_mark();
	if (!mark) return;
	char buf[LEVEL_TEXT_LEN];
	if (!get_dungeon_save(buf) && *mark) return;
	if (get_dungeon_special(buf) && *mark == 2) *mark = settled;
}

void wipe_special_level(void)
{
	settle_special_level(HOOK_LEVEL_REGEN, 0);
}

void finalise_special_level(void)
{
	settle_special_level(HOOK_LEVEL_END_GEN, 1);
}

void generate_grid_mana(void)
{
	if (!rand_int(10) && (cheat_room || p_ptr->precognition)) msg_print("Magical level");

	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			int b = m_bonus(255, dun_level);
			int mana = rand_int(10) + (3 * b) / 2 + 10;
			if (mana > 255) mana = 255;
			if (mana < 0) mana = 0;
			cave[y][x].mana = (byte)mana;
		}
	}
}
