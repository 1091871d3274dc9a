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

#include <algorithm>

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

// The chances of each magic bonus m_bonus(255, level) gives, out of 2^25:
// its draws are a level share of 128, a spread share of 4, a normal value
// from randnor's table of 32768 and its sign, so each outcome of them has
// one part in 2^25 and the bonuses can be counted whole.
void grid_mana_weights(int level, u32b weights[GRID_MANA_BONUSES])
{
	const int max = GRID_MANA_BONUSES - 1;
	level = std::clamp(level, 0, 127);
	int bonus = (max * level) / 128;
	int extra = (max * level) - bonus * 128;
	int spread = max / 4;

	// How many of randnor's 32768 draws give each step of the table.
	u32b steps[RANDNOR_NUM + 1];
	for (int i = 0; i < RANDNOR_NUM; i++)
		steps[i] = (u32b)(randnor_table[i] - (i ? randnor_table[i - 1] : -1));
	steps[RANDNOR_NUM] = (u32b)(32767 - randnor_table[RANDNOR_NUM - 1]);

	for (int b = 0; b <= max; b++) weights[b] = 0;
	for (int up = 0; up < 2; up++) {
		u32b w_level = up ? (u32b)extra : (u32b)(128 - extra);
		if (!w_level) continue;
		for (int wide = 0; wide < 2; wide++) {
			u32b w_spread = wide ? (u32b)(max % 4) : (u32b)(4 - max % 4);
			if (!w_spread) continue;
			int mean = bonus + up, stand = spread + wide;
			for (int low = 0; low <= RANDNOR_NUM; low++) {
				int offset = (int)(((s64b)stand * low) / RANDNOR_STD);
				for (int sign = -1; sign <= 1; sign += 2) {
					int value = std::clamp(mean + sign * offset, 0, max);
					weights[value] += w_level * w_spread * steps[low];
				}
			}
		}
	}
}

// Each grid's mana is rand_int(10) + 3 / 2 of m_bonus(255, level) + 10: the
// bonus is drawn once from its chances, which the level's grids share,
// instead of with m_bonus's four draws for every grid.
void generate_grid_mana(void)
{
	if (!rand_int(10) && (cheat_room || p_ptr->precognition)) msg_print("Magical level");

	u32b cum[GRID_MANA_BONUSES];
	grid_mana_weights(dun_level, cum);
	for (int b = 1; b < GRID_MANA_BONUSES; b++) cum[b] += cum[b - 1];
	// The first bonus of each of 4096 equal slices of the draws: a draw's
	// bonus is seldom more than a step further.
	static byte first[1 << 12];
	for (int k = 0, b = 0; k < (1 << 12); k++) {
		while (cum[b] <= ((u32b)k << 13)) b++;
		first[k] = (byte)b;
	}

	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			u32b v = (u32b)Rand_div(1 << 25);
			int b = first[v >> 13];
			while (cum[b] <= v) b++;
			int mana = rand_int(10) + (3 * b) / 2 + 10;
			cave[y][x].mana = (byte)std::min(mana, 255);
		}
	}
}
