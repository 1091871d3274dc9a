// Towns inside dungeon levels: a walled block of eight stores with a few
// townspeople, a round town, or stores hidden about the level. The level
// generator has seeded the quick generator with the town's seed, so a town
// looks the same at every visit.
#include "map/wild.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "player/player.h"

#include <vector>

// The block: 22 rows by 66 columns, centred on the level.
#define TOWN_HGT 22
#define TOWN_WID 66

// A hidden store looks this many times for a free grid.
#define HIDDEN_STORE_TRIES 10000

// The grid at (y, x), or none when it lies off the level (a town block is
// larger than a halved level).
static cave_grid *town_grid(int y, int x)
{
	return in_bounds_full(y, x) ? &cave[y][x] : nullptr;
}

static void town_feat(int y, int x, int feat)
{
	if (town_grid(y, x)) cave_set_feat(y, x, feat);
}

int get_shops(int *shops)
{
	int n = 0;
	for (int j = 0; j < max_st_idx; j++) {
		u32b f = st_info[j].flags1;
		int chance = (f & SF1_COMMON) ? 80 : 50;
		if (f & SF1_RARE) chance -= 20;
		if (f & SF1_VERY_RARE) chance -= 30;
		if (Rand_div(100) < chance && (f & SF1_RANDOM)) shops[n++] = j;
	}
	return n;
}

// The candidate kinds, used up one store at a time.
struct shop_pool {
	std::vector<int> kinds;
	int n;
};

static void fill_pool(shop_pool *pool)
{
	pool->kinds.assign(MAX(max_st_idx, 1), 0);
	pool->n = get_shops(pool->kinds.data());
}

// The next store's kind; once the candidates run out every store takes the
// first entry.
static int pick_shop(shop_pool *pool)
{
	int i = (pool->n >= 2) ? Rand_div(pool->n) : 0;
	int kind = pool->kinds[i];
	if (pool->n > 0) {
		pool->kinds[i] = pool->kinds[pool->n - 1];
		pool->n--;
	}
	return kind;
}

// The floor of a town, all plain or all of the dungeon's floor mix.
static void town_floor(int y, int x, bool plain)
{
	cave_grid *c_ptr = town_grid(y, x);
	if (!c_ptr) return;
	cave_set_feat(y, x, plain ? FEAT_FLOOR : floor_type[Rand_div(100)]);
	c_ptr->info |= (CAVE_IN_ROOM | CAVE_FREE);
}

// The side of a store its door is on: 0 bottom, 1 top, 2 right, 3 left; a
// door facing out of the block is drawn once more.
static int door_side(int yy, int xx)
{
	int s = Rand_div(4);
	if ((s == 0 && yy == 1) || (s == 1 && yy == 0) || (s == 2 && xx == 3) || (s == 3 && xx == 0)) s = Rand_div(4);
	return s;
}

static void place_store_door(int y, int x, int kind)
{
	cave_grid *c_ptr = town_grid(y, x);
	if (!c_ptr) return;
	cave_set_feat(y, x, FEAT_SHOP);
	c_ptr->special = (s16b)kind;
	c_ptr->info |= CAVE_FREE;
}

static void store_centre(int qy, int qx, int yy, int xx, int *y0, int *x0)
{
	*y0 = qy + 9 * yy + 6;
	*x0 = qx + 14 * xx + 12;
}

static void build_store(int qy, int qx, int kind, int yy, int xx)
{
	int y0, x0;
	store_centre(qy, qx, yy, xx, &y0, &x0);

	int top = y0 - 1 - Rand_div(yy == 0 ? 3 : 2);
	int bottom = y0 + 1 + Rand_div(yy == 1 ? 3 : 2);
	int left = x0 - 1 - Rand_div(5);
	int right = x0 + 1 + Rand_div(5);
	for (int y = top; y <= bottom; y++)
		for (int x = left; x <= right; x++) town_feat(y, x, FEAT_PERM_EXTRA);

	int y, x;
	switch (door_side(yy, xx)) {
	case 0:
		y = bottom;
		x = left + Rand_div(right - left + 1);
		break;
	case 1:
		y = top;
		x = left + Rand_div(right - left + 1);
		break;
	case 2:
		y = top + Rand_div(bottom - top + 1);
		x = right;
		break;
	default:
		y = top + Rand_div(bottom - top + 1);
		x = left;
		break;
	}
	place_store_door(y, x, kind);
}

static void build_store_circle(int qy, int qx, int kind, int yy, int xx)
{
	int y0, x0;
	store_centre(qy, qx, yy, xx, &y0, &x0);

	int r = 2 + Rand_div(2);
	for (int y = y0 - r; y <= y0 + r; y++)
		for (int x = x0 - r; x <= x0 + r; x++)
			if (distance(y0, x0, y, x) <= r) town_feat(y, x, FEAT_PERM_EXTRA);

	// A path from the door in the middle out to the chosen side.
	switch (door_side(yy, xx)) {
	case 0:
		for (int y = y0; y <= y0 + r; y++) town_feat(y, x0, FEAT_FLOOR);
		break;
	case 1:
		for (int y = y0 - r; y <= y0; y++) town_feat(y, x0, FEAT_FLOOR);
		break;
	case 2:
		for (int x = x0; x <= x0 + r; x++) town_feat(y0, x, FEAT_FLOOR);
		break;
	default:
		for (int x = x0 - r; x <= x0; x++) town_feat(y0, x, FEAT_FLOOR);
		break;
	}
	place_store_door(y0, x0, kind);
}

// The town wall: a door where it crosses open floor, permanent rock elsewhere.
static void set_border(int y, int x)
{
	cave_grid *c_ptr = town_grid(y, x);
	if (!c_ptr) return;
	cave_set_feat(y, x, cave_floor_grid(c_ptr) ? FEAT_DOOR_HEAD : FEAT_PERM_SOLID);
	c_ptr->mimic = 0;
	c_ptr->special = 0;
	c_ptr->info |= CAVE_IN_ROOM;
}

static void town_borders(int qy, int qx)
{
	for (int y = qy; y <= qy + TOWN_HGT - 2; y++) {
		set_border(y, qx);
		set_border(y, qx + TOWN_WID - 1);
	}
	for (int x = qx; x <= qx + TOWN_WID - 2; x++) set_border(qy, x);
	for (int x = qx; x <= qx + TOWN_WID - 1; x++) set_border(qy + TOWN_HGT - 1, x);
}

bool create_townpeople_hook(int r_idx)
{
	return r_info[r_idx].d_char == 't';
}

// Townspeople deeper down are tougher than their race.
static void strengthen_townsperson(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	int h = dun_level / 2;
	if (m_ptr->level >= h) return;
	s32b f[3];
	for (s32b &v : f) {
		v = h + m_ptr->level + 1 + Rand_div(h);
		if (v > 150) v = 150;
	}
	m_ptr->exp = f[0] * f[1] * f[2] * 6;
	monster_check_experience(m_idx, TRUE);
}

static void place_townspeople(int qy, int qx)
{
	bool (*old_hook)(int) = get_mon_num_hook;
	get_mon_num_hook = create_townpeople_hook;
	get_mon_num_prep();

	for (int x = qx; x < qx + TOWN_WID; x++) {
		for (int y = qy; y < qy + TOWN_HGT; y++) {
			if (!in_bounds_inner(y, x)) continue;
			const cave_grid *c_ptr = &cave[y][x];
			if (!(c_ptr->info & CAVE_FREE) || !cave_floor_grid(c_ptr) || c_ptr->m_idx) continue;
			if (y == py && x == px) continue;
			if (Rand_div(100)) continue;

			int r_idx = get_mon_num(0);
			if (r_idx <= 0 || r_idx >= max_r_idx) continue;
			m_allow_special[r_idx] = 1;
			int m_idx = place_monster_one(y, x, r_idx, 0, TRUE, MSTATUS_ENEMY);
			m_allow_special[r_idx] = 0;
			if (m_idx > 0) strengthen_townsperson(m_idx);
		}
	}

	get_mon_num_hook = old_hook;
	get_mon_num_prep();
}

static void town_gen_hack(int qy, int qx)
{
	bool plain = Rand_div(100) < 70;
	for (int y = qy + 1; y <= qy + TOWN_HGT - 2; y++)
		for (int x = qx + 1; x <= qx + TOWN_WID - 2; x++) town_floor(y, x, plain);

	shop_pool pool;
	fill_pool(&pool);
	for (int yy = 0; yy < 2; yy++)
		for (int xx = 0; xx < 4; xx++) build_store(qy, qx, pick_shop(&pool), yy, xx);

	if (Rand_div(100) < 70) town_borders(qy, qx);
	place_townspeople(qy, qx);
}

// One round end of the circle town: its rim is wall, its inside floor.
static void town_circle_end(int qy, int x1, int x2, int cx, bool plain)
{
	for (int y = qy; y < qy + TOWN_HGT; y++) {
		for (int x = x1; x <= x2; x++) {
			int d = distance(qy + 11, cx, y, x);
			if (d == 10 || d == 11)
				set_border(y, x);
			else if (d < 10)
				town_floor(y, x, plain);
		}
	}
}

static void town_gen_circle(int qy, int qx)
{
	bool plain = Rand_div(100) < 70;
	for (int x = qx + 11; x <= qx + 54; x++) {
		set_border(qy, x);
		set_border(qy + TOWN_HGT - 1, x);
	}
	for (int y = qy + 1; y <= qy + TOWN_HGT - 2; y++)
		for (int x = qx + 11; x <= qx + 54; x++) town_floor(y, x, plain);
	town_circle_end(qy, qx, qx + 11, qx + 11, plain);
	town_circle_end(qy, qx + 54, qx + TOWN_WID - 1, qx + 54, plain);

	shop_pool pool;
	fill_pool(&pool);
	for (int yy = 0; yy < 2; yy++)
		for (int xx = 0; xx < 4; xx++) build_store_circle(qy, qx, pick_shop(&pool), yy, xx);

	place_townspeople(qy, qx);
}

static void town_gen_hidden(void)
{
	shop_pool pool;
	fill_pool(&pool);
	int n = pool.n / 2 + Rand_div(pool.n / 2);
	for (int i = 0; i < n; i++) {
		int kind = pick_shop(&pool);
		for (int tries = 0; tries < HIDDEN_STORE_TRIES; tries++) {
			int y = 1 + Rand_div(cur_hgt - 2);
			int x = 1 + Rand_div(cur_wid - 2);
			const cave_grid *c_ptr = &cave[y][x];
			if (!cave_floor_grid(c_ptr) || c_ptr->m_idx || (y == py && x == px)) continue;
			place_store_door(y, x, kind);
			break;
		}
	}
}

void town_gen(int t_idx)
{
	int qy = (cur_hgt - TOWN_HGT) / 2;
	int qx = (cur_wid - TOWN_WID) / 2;
	u32b seed = (town && t_idx > 0 && t_idx < max_towns) ? town[t_idx].seed : 0;

	static cptr const names[3] = { "Town level(normal) (%d, seed %d)", "Town level(circle)(%d, seed %d)",
		"Town level(hidden)(%d, seed %d)" };
	int layout = Rand_div(3);
	if (wizard) msg_format(names[layout], t_idx, (int)seed);

	if (layout == 0)
		town_gen_hack(qy, qx);
	else if (layout == 1)
		town_gen_circle(qy, qx);
	else
		town_gen_hidden();

	p_ptr->town_num = (s16b)t_idx;
}
