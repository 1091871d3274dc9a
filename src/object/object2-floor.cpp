// Objects coming to rest on the floor: breakage, the search for a grid,
// merging into piles.
#include "object/make.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"

// Features an artifact may be carried to when nothing near it is free.
static bool artifact_refuge(int feat)
{
	return feat == 1 || feat == 84 || feat == 86 || feat == 88 || feat == 89;
}

bool clean_floor_grid(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr)) return FALSE;
	if (c_ptr->o_idx) return FALSE;
	if (f_info[c_ptr->feat].flags1 & FF1_PERMANENT) return FALSE;
	return TRUE;
}

// Puts a copy of the object into a new slot on the front of a grid's pile.
static s16b new_pile_entry(int y, int x, const object_type *j_ptr)
{
	s16b o_idx = o_pop();
	if (!o_idx) return 0;
	object_type *o_ptr = &o_list[o_idx];
	object_copy(o_ptr, j_ptr);
	o_ptr->iy = (byte)y;
	o_ptr->ix = (byte)x;
	o_ptr->held_m_idx = 0;
	o_ptr->next_o_idx = cave[y][x].o_idx;
	cave[y][x].o_idx = o_idx;
	return o_idx;
}

// The first object of a grid's pile the given one stacks with, or 0.
static s16b similar_in_pile(int y, int x, const object_type *j_ptr, int *count)
{
	s16b found = 0;
	int k = 0;
	// Bounded: a damaged pile that loops must not hang the search.
	for (s16b this_o = cave[y][x].o_idx; this_o && k <= max_o_idx; this_o = o_list[this_o].next_o_idx) {
		if (!found && object_similar(&o_list[this_o], j_ptr)) found = this_o;
		k++;
	}
	if (count) *count = k;
	return found;
}

s16b floor_carry(int y, int x, object_type *j_ptr)
{
	s16b s = similar_in_pile(y, x, j_ptr, nullptr);
	if (s) {
		object_absorb(&o_list[s], j_ptr);
		return s;
	}
	s16b o_idx = new_pile_entry(y, x, j_ptr);
	if (!o_idx) return 0;
	note_spot(y, x);
	lite_spot(y, x);
	return o_idx;
}

// Tries of the artifact's walk, then of random grids of the level, before
// it is treated as having found no floor.
#define ARTIFACT_WALK_TRIES 1000
#define ARTIFACT_SEARCH_TRIES 100000

s16b drop_near(object_type *j_ptr, int chance, int y, int x)
{
	char o_name[160];
	bool artifact = artifact_p(j_ptr);

	object_desc(o_name, j_ptr, FALSE, 0);

	if (!artifact && rand_int(100) < chance) {
		msg_format("%sは消えた。", o_name);
		if (wizard) msg_print("(破損)");
		return 0;
	}

	int bs = -1, bn = 0;
	int by = y, bx = x;
	bool flag = FALSE;

	for (int dy = -3; dy <= 3; dy++) {
		for (int dx = -3; dx <= 3; dx++) {
			int d = dy * dy + dx * dx;
			if (d > 10) continue;
			int ty = y + dy, tx = x + dx;
			if (!in_bounds_inner(ty, tx)) continue;
			if (!los(y, x, ty, tx)) continue;
			const cave_grid *c_ptr = &cave[ty][tx];
			if (!(f_info[c_ptr->feat].flags1 & FF1_FLOOR)) continue;
			if (c_ptr->t_idx) continue;

			int k = 0;
			bool comb = similar_in_pile(ty, tx, j_ptr, &k) != 0;
			if (!comb) k++;
			if (!testing_stack && k > 1) continue;
			if (k > 99) continue;

			int s = 1000 - (d + 5 * k);
			if (s < bs) continue;
			if (s > bs) bn = 0;
			if (++bn > 1 && rand_int(bn) != 0) continue;

			bs = s;
			by = ty;
			bx = tx;
			flag = TRUE;
		}
	}

	if (!flag && !artifact) {
		msg_format("%sは消えた。", o_name);
		if (wizard) msg_print("(床スペースがない)");
		return 0;
	}

	if (!flag) {
		// An artifact wanders until it finds a clean refuge. Bounded: a level
		// without one loses the artifact, which can then be made again.
		int ty = by, tx = bx;
		for (int i = 0; i < ARTIFACT_SEARCH_TRIES && !flag; i++) {
			if (i < ARTIFACT_WALK_TRIES) {
				ty = by + rand_int(3) - 1;
				tx = bx + rand_int(3) - 1;
			} else {
				ty = rand_int(cur_hgt);
				tx = rand_int(cur_wid);
			}
			if (!in_bounds_full(ty, tx)) continue;
			if (!artifact_refuge(cave[ty][tx].feat)) continue;
			by = ty;
			bx = tx;
			if (clean_floor_grid(by, bx)) flag = TRUE;
		}
		if (!flag) {
			msg_format("%sは消えた。", o_name);
			if (wizard) msg_print("(床スペースがない)");
			release_artifact(j_ptr);
			return 0;
		}
	}

	s16b s = similar_in_pile(by, bx, j_ptr, nullptr);
	s16b o_idx = 0;
	if (s) {
		object_absorb(&o_list[s], j_ptr);
	} else {
		o_idx = new_pile_entry(by, bx, j_ptr);
		if (!o_idx) {
			msg_format("%sは消えた。", o_name);
			if (wizard) msg_print("(アイテムが多過ぎる)");
			if (artifact) release_artifact(j_ptr);
			return 0;
		}
	}

	note_spot(by, bx);
	lite_spot(by, bx);
	sound(4);

	if (chance && by == py && bx == px) msg_print("何かが足下に転がってきた。");
	return o_idx;
}
