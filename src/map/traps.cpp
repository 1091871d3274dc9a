/*
 * Picks trap kinds by rejection: a placement draws uniformly until a kind passes the depth, place,
 * trap door and probability tests, then stores its index in the grid or chest. If every try is
 * refused, the old value stays. The wizard placement skips the draw and checks just the grid and
 * the index range.
 */
#include "map/traps.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"

static u32b trap_feat_flags(int y, int x)
{
	int feat = cave[y][x].feat;
	if (!f_info || feat >= max_f_idx) return 0;
	return f_info[feat].flags1;
}

bool cave_trappable_bold(int y, int x)
{
	if (!in_bounds_full(y, x)) return FALSE;
	if (cave_floor_grid(&cave[y][x])) return TRUE;
	return (trap_feat_flags(y, x) & FF1_DOOR) != 0;
}

// One draw of a kind; 0 when it is refused.
static int trap_draw(u32b want, bool no_trapdoor)
{
	// randint starts at 1, so kind 0 is never drawn and can stand for a refusal; callers first
	// make sure max_t_idx is at least 2.
	int t = randint(max_t_idx - 1);
	const trap_kind *t_ptr = &t_info[t];
	if (t_ptr->minlevel > dun_level) return 0;
	if (!(t_ptr->flags & want)) return 0;
	if (no_trapdoor && t == TRAP_OF_TRAPDOOR) return 0;
	// A probability of 25 passes on rolls 0 to 24, a quarter of the draws.
	if (rand_int(100) >= t_ptr->probability) return 0;
	return t;
}

void place_trap(int y, int x)
{
	if (dun_level <= 1) return;
	if (!t_info || max_t_idx < 2) return;
	if (!cave_trappable_bold(y, x)) return;

	u32b want = (trap_feat_flags(y, x) & FF1_DOOR) ? FTRAP_DOOR : FTRAP_FLOOR;

	// No trap door where there is no level below it.
	bool no_trapdoor = FALSE;
	if (d_info && dungeon_type < max_d_idx) {
		const dungeon_kind *d_ptr = &d_info[dungeon_type];
		if (dun_level == d_ptr->maxdepth || (d_ptr->flags1 & DF1_FLAT)) no_trapdoor = TRUE;
	}

	for (int i = 0; i < TRAP_PLACE_TRIES; i++) {
		int t = trap_draw(want, no_trapdoor);
		if (t) {
			cave[y][x].t_idx = (s16b)t;
			return;
		}
	}
}

void place_trap_object(object_type *o_ptr)
{
	if (dun_level <= 1) return;
	if (!t_info || max_t_idx < 2) return;
	for (int i = 0; i < TRAP_PLACE_TRIES; i++) {
		int t = trap_draw(FTRAP_CHEST, FALSE);
		if (t) {
			o_ptr->pval = t;
			return;
		}
	}
}

void wiz_place_trap(int y, int x, int trap)
{
	if (!cave_trappable_bold(y, x)) return;
	// Kind 0 is accepted and clears the grid's trap.
	if (trap < 0 || trap >= max_t_idx) return;
	cave[y][x].t_idx = (s16b)trap;
}
