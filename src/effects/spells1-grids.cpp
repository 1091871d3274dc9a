// Projections on the terrain of a grid: burning and felling trees, freezing,
// flooding, light and darkness, melting walls, opening, closing and jamming
// doors, removing and making traps, glyphs, walls, lava and gates, and the
// mana of a grid.
#include "effects/spells1.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra2.h"

namespace {

// Projected effects change the terrain of one grid at a time: project_f checks the bounds, weakens
// the damage with distance and hands the grid to one helper picked by projection kind. Many
// helpers refuse permanent grids, roll a chance, then write the new feature and request view
// updates. Their result tells whether the player noticed something, so sight and memory must be
// read at the right moment around the change. They reach the shared cave array through this
// unchecked pointer, row first, which makes the bounds test in project_f a precondition.
cave_grid *grid(int y, int x)
{
	return &cave[y][x];
}

bool feat_has(int y, int x, u32b flag)
{
	return cave_feat_flag(y, x, flag);
}

// Shared by felling, burning and disintegration, so a feature added here is open to all three.
bool is_tree(int feat)
{
	return feat == FEAT_TREES || feat == 202;
}

// Both ends count, so the door features must stay one unbroken range. destroy_door_grid tests
// FEAT_OPEN and FEAT_BROKEN separately.
bool is_door(int feat)
{
	return feat >= FEAT_DOOR_HEAD && feat <= FEAT_DOOR_TAIL;
}

// Runs before a feature is replaced, so the player's memory does not keep the old one. A message
// that depends on CAVE_MEMORISED has to come earlier still.
void forget_grid(int y, int x)
{
	grid(y, x)->info &= ~CAVE_MEMORISED;
}

// A grid the effects may build on: open floor, nothing lying there and not
// permanent. Doors and walls are never built on a monster or the player.
bool grid_buildable(int y, int x, bool solid)
{
	if (!cave_floor_grid(grid(y, x)) || grid(y, x)->o_idx || feat_has(y, x, FF1_PERMANENT)) return FALSE;
	if (solid && (grid(y, x)->m_idx || (y == py && x == px))) return FALSE;
	return TRUE;
}

void update_after_walls(void)
{
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
}

bool fell_tree(int y, int x)
{
	if (!is_tree(grid(y, x)->feat) || feat_has(y, x, FF1_PERMANENT)) return FALSE;
	forget_grid(y, x);
	cave_set_feat(y, x, FEAT_DAMAGED_TREE);
	return FALSE;
}

bool freeze_grid(int y, int x)
{
	if (!cave_floor_grid(grid(y, x)) || feat_has(y, x, FF1_PERMANENT)) return FALSE;
	// An open door that passes the floor test freezes less readily: a roll of 30 turns other floor
	// to ice but leaves the door alone.
	int chance = (grid(y, x)->feat == FEAT_OPEN) ? 20 : 50;
	if (randint(100) < chance) cave_set_feat(y, x, FEAT_ICE);
	return FALSE;
}

bool burn_grid(int y, int x)
{
	int feat = grid(y, x)->feat;
	if (feat_has(y, x, FF1_PERMANENT)) return FALSE;

	// Trees and ice have outcomes of their own, so they are picked out before the general wall and
	// floor branches.
	if (is_tree(feat)) {
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_DAMAGED_TREE);
	} else if (feat == FEAT_ICE) {
		// One roll covers both results: 5 gives melting ice, 20 gives shallow water and 30 leaves
		// the ice as it was.
		int d = randint(100);
		if (d < 10)
			cave_set_feat(y, x, FEAT_ICE_MELT);
		else if (d <= 29)
			cave_set_feat(y, x, FEAT_SHAL_WATER);
	} else if (!feat_has(y, x, FF1_FLOOR)) {
		if (feat >= FEAT_SANDWALL && feat <= FEAT_SANDWALL_K && randint(100) <= 29) cave_set_feat(y, x, FEAT_GLASS_WALL);
	} else {
		int d = randint(100);
		if (d < 10)
			cave_set_feat(y, x, FEAT_SHAL_LAVA);
		else if (d <= 24)
			cave_set_feat(y, x, FEAT_SCORCHED);
	}
	return FALSE;
}

bool flood_grid(int y, int x)
{
	if (feat_has(y, x, FF1_PERMANENT)) return FALSE;
	// The same roll serves whichever case applies, and features without a case stay unchanged. On
	// plain floor 20 gives shallow water, 37 deep water and 40 nothing; on deep lava 5 cools it to
	// shallow lava and 12 puts down floor.
	int d = randint(100);

	switch (grid(y, x)->feat) {
	case FEAT_FLOOR:
	case FEAT_ICE_MELT:
	case FEAT_FELLED_TREE:
		if (d < 35)
			cave_set_feat(y, x, FEAT_SHAL_WATER);
		else if (d < 40)
			cave_set_feat(y, x, FEAT_DEEP_WATER);
		break;
	case FEAT_MAGMA:
	case FEAT_MAGMA_H:
	case FEAT_MAGMA_K:
	case FEAT_SHAL_LAVA:
		if (d < 15) place_floor(y, x);
		break;
	case FEAT_DEEP_LAVA:
		if (d < 10)
			cave_set_feat(y, x, FEAT_SHAL_LAVA);
		else if (d < 15)
			place_floor(y, x);
		break;
	case FEAT_SHAL_WATER:
	case FEAT_DARK_PIT:
		if (d < 10) cave_set_feat(y, x, FEAT_DEEP_WATER);
		break;
	}
	return FALSE;
}

void update_grid_monster(int y, int x)
{
	if (grid(y, x)->m_idx) update_mon(grid(y, x)->m_idx, FALSE);
}

bool light_grid(int y, int x)
{
	grid(y, x)->info |= CAVE_LIT;
	note_spot(y, x);
	lite_spot(y, x);
	update_grid_monster(y, x);
	// Asked after lighting, since the new light may be what makes the grid visible.
	return player_can_see_bold(y, x);
}

bool darken_grid(int y, int x)
{
	// Sampled while the light is still on; afterwards the answer could be no although the player
	// saw the grid go dark.
	bool obvious = player_can_see_bold(y, x);
	grid(y, x)->info &= ~CAVE_LIT;
	// Other features keep their memory flag, so doors and walls stay known to the player in the
	// dark.
	if (grid(y, x)->feat == FEAT_FLOOR) {
		forget_grid(y, x);
		note_spot(y, x);
	}
	lite_spot(y, x);
	update_grid_monster(y, x);
	return obvious;
}

// Says what melted when the player remembered the grid.
bool melt_note(int y, int x, cptr what)
{
	if (!(grid(y, x)->info & CAVE_MEMORISED)) return FALSE;
	msg_print(what);
	return TRUE;
}

bool melt_wall(int y, int x)
{
	int feat = grid(y, x)->feat;
	bool obvious = FALSE;

	// The branches below rely on the numeric order of the features: what is not floor and lies
	// under FEAT_RUBBLE is taken for a door, and from FEAT_PERM_EXTRA up nothing melts.
	if (cave_floor_grid(grid(y, x)) || feat >= FEAT_PERM_EXTRA) return FALSE;

	if (feat == FEAT_RUBBLE) {
		obvious = melt_note(y, x, "岩石が溶けて泥になった！");
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_FLOOR);
		// One melted rubble in ten hides an object. The message needs sight, the object does not.
		if (!Rand_div(10)) {
			if (player_can_see_bold(y, x)) {
				msg_print("岩石の下に何か隠されていた！");
				obvious = TRUE;
			}
			place_object(y, x, FALSE, FALSE);
		}
	} else if (feat < FEAT_RUBBLE) {
		obvious = melt_note(y, x, "ドアが溶けて泥になった！");
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_FLOOR);
	} else if (feat == FEAT_MAGMA || feat == FEAT_QUARTZ) {
		obvious = melt_note(y, x, "鉱脈が溶けて泥になった！");
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_FLOOR);
	} else if (feat <= FEAT_QUARTZ_K) {
		// Plain magma and quartz were taken out above, so the veins left up to FEAT_QUARTZ_K pay
		// out gold, whether or not the player remembered them.
		if (grid(y, x)->info & CAVE_MEMORISED) {
			msg_print("鉱脈が溶けて泥になった！");
			msg_print("何かを発見した！");
			obvious = TRUE;
		}
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_FLOOR);
		place_gold(y, x);
	} else {
		obvious = melt_note(y, x, "壁が溶けて泥になった！");
		forget_grid(y, x);
		cave_set_feat(y, x, FEAT_FLOOR);
	}
	update_after_walls();
	return obvious;
}

// The flash when a door or trap vanishes in sight.
bool flash_note(int y, int x)
{
	if (!player_can_see_bold(y, x)) return FALSE;
	msg_print("まばゆい閃光が走った！");
	return TRUE;
}

bool destroy_door_grid(int y, int x)
{
	int feat = grid(y, x)->feat;
	if (feat != FEAT_OPEN && feat != FEAT_BROKEN && !grid(y, x)->t_idx && !is_door(feat)) return FALSE;

	// Sight is asked before the grid changes, and feat keeps the old feature for the door test
	// that follows.
	bool obvious = flash_note(y, x);
	if (is_door(feat)) p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	forget_grid(y, x);
	// A random one of 100 entries in the floor table; an entry of 0 falls back to plain floor.
	int floor = floor_type[Rand_div(100)];
	cave_set_feat(y, x, floor ? floor : FEAT_FLOOR);
	grid(y, x)->t_idx = 0;
	note_spot(y, x);
	lite_spot(y, x);
	return obvious;
}

bool destroy_trap_grid(int y, int x)
{
	int feat = grid(y, x)->feat;

	// A trap ends the call, so a locked door that also carries one loses the trap now and stays
	// locked until another projection.
	if (grid(y, x)->t_idx) {
		bool obvious = flash_note(y, x);
		forget_grid(y, x);
		grid(y, x)->t_idx = 0;
		note_spot(y, x);
		lite_spot(y, x);
		return obvious;
	}
	if ((feat > FEAT_DOOR_HEAD && feat < 40) || feat == FEAT_SECRET) {
		cave_set_feat(y, x, FEAT_DOOR_HEAD);
		if (player_can_see_bold(y, x)) {
			msg_print("カチッと音がした！");
			return TRUE;
		}
	}
	return FALSE;
}

bool make_door_grid(int y, int x)
{
	if (!grid_buildable(y, x, TRUE)) return FALSE;
	cave_set_feat(y, x, FEAT_DOOR_HEAD);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	return (grid(y, x)->info & CAVE_MEMORISED) != 0;
}

// Passing FALSE for solid lets a trap be laid under a monster or the player, which doors and walls
// refuse.
bool make_trap_grid(int y, int x)
{
	if (grid_buildable(y, x, FALSE)) place_trap(y, x);
	return FALSE;
}

bool make_glyph_grid(int y, int x)
{
	if (grid_buildable(y, x, FALSE)) cave_set_feat(y, x, FEAT_GLYPH);
	return FALSE;
}

bool make_wall_grid(int y, int x)
{
	if (!grid_buildable(y, x, TRUE)) return FALSE;
	cave_set_feat(y, x, FEAT_WALL_EXTRA);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS;
	return FALSE;
}

bool disintegrate_grid(int y, int x)
{
	if (feat_has(y, x, FF1_PERMANENT)) return FALSE;
	if (!is_tree(grid(y, x)->feat) && !feat_has(y, x, FF1_FLOOR)) return FALSE;
	if (randint(100) < 30) cave_set_feat(y, x, FEAT_SCORCHED);
	return FALSE;
}

bool jam_door_grid(int y, int x)
{
	cave_grid *c_ptr = grid(y, x);
	if (!is_door(c_ptr->feat)) return FALSE;
	// A door at 34 moves to 42 and then, if that is below FEAT_DOOR_TAIL, to 43; one at 42 moves a
	// single step. The bound keeps the result inside the door range.
	if (c_ptr->feat < 40) c_ptr->feat += 8;
	if (c_ptr->feat < FEAT_DOOR_TAIL) c_ptr->feat++;
	if (!player_can_see_bold(y, x)) return FALSE;
	msg_print("何かがつっかえてドアが開かない。");
	return TRUE;
}

bool destruction_grid(int y, int x)
{
	cave_grid *c_ptr = grid(y, x);
	// Done ahead of the tests below, so permanent grids and the player's own grid are forgotten
	// and darkened too.
	c_ptr->info &= ~(CAVE_MEMORISED | CAVE_LIT | CAVE_VAULT | CAVE_IN_ROOM);

	if (y == py && x == px) {
		msg_print("燃えるような閃光が発生した！");
		if (!p_ptr->resist_blind && !p_ptr->resist_lite) set_blind(p_ptr->blind + 11 + Rand_div(10));
		return FALSE;
	}
	delete_monster(y, x);
	if (feat_has(y, x, FF1_PERMANENT)) return FALSE;
	if (cave_valid_bold(y, x)) {
		delete_object(y, x);
		// Out of 200 rolls 20 give wall, 40 quartz, 30 magma, 20 sandwall and the other 90 floor.
		// The field is written directly, hence the explicit update and redraw.
		int d = Rand_div(200);
		if (d < 20)
			c_ptr->feat = FEAT_WALL_EXTRA;
		else if (d < 60)
			c_ptr->feat = FEAT_QUARTZ;
		else if (d < 90)
			c_ptr->feat = FEAT_MAGMA;
		else if (d < 110)
			c_ptr->feat = FEAT_SANDWALL;
		else
			c_ptr->feat = FEAT_FLOOR;
		update_after_walls();
		lite_spot(y, x);
	}
	return TRUE;
}

bool lava_grid(int y, int x, int dam)
{
	if (feat_has(y, x, FF1_PERMANENT)) return FALSE;
	// The damage arrives already divided by distance: 2 at the centre is deep lava, but one step
	// out (2 + 1) / 2 = 1 gives shallow lava, and that only on empty floor.
	if (dam == 1) {
		if (cave_floor_grid(grid(y, x)) && !grid(y, x)->o_idx && !grid(y, x)->m_idx) cave_set_feat(y, x, FEAT_SHAL_LAVA);
	} else if (dam) {
		cave_set_feat(y, x, FEAT_DEEP_LAVA);
	}
	return FALSE;
}

bool gate_grid(int y, int x)
{
	if (!feat_has(y, x, FF1_FLOOR) || feat_has(y, x, FF1_PERMANENT) || feat_has(y, x, FF1_REMEMBER)) return FALSE;
	// Keeps both Rand_div arguments at 1 or more. With a height of 66 the rows drawn run from 1 to
	// 64, off the outer edge.
	if (cur_hgt < 3 || cur_wid < 3) return FALSE;

	int ty = 1 + Rand_div(cur_hgt - 2), tx = 1 + Rand_div(cur_wid - 2);
	// Each try scatters from the last spot reached, so the search wanders until it meets floor. It
	// may run out of tries, hence the second test after the loop.
	for (int tries = 0; tries < 1000 && !feat_has(ty, tx, FF1_FLOOR); tries++) {
		int ny = ty, nx = tx;
		scatter(&ny, &nx, ty, tx, 20, 0);
		ty = ny;
		tx = nx;
	}
	if (!feat_has(ty, tx, FF1_FLOOR)) return FALSE;

	cave_set_feat(y, x, FEAT_BETWEEN);
	cave_set_feat(ty, tx, FEAT_BETWEEN);
	// Both ends store the other's position, which makes the gate work as a pair.
	grid(y, x)->special = (s16b)GRID(ty, tx);
	grid(ty, tx)->special = (s16b)GRID(y, x);
	return FALSE;
}

bool mana_wind_grid(int y, int x, int dam)
{
	cave_grid *c_ptr = grid(y, x);
	// Weak winds fill the grid up to 255. From 256 the player draws mana / 80 from it, at most 3
	// points, and the grid restarts at the remainder: 300 leaves 44.
	if (dam < 256) {
		c_ptr->mana = (byte)MIN(255, c_ptr->mana + dam);
		return FALSE;
	}
	p_ptr->csp = MIN(p_ptr->msp, p_ptr->csp + c_ptr->mana / 80);
	p_ptr->redraw |= PR_MANA;
	c_ptr->mana = (byte)(dam % 256);
	return FALSE;
}

} // namespace

bool project_f(int, int r, int y, int x, int dam, int typ)
{
	if (!in_bounds_full(y, x)) return FALSE;
	// A negative distance would make the divisor below zero or negative. The division rounds up:
	// 10 at distance 2 is 12 / 3 = 4, so positive damage never fades to 0.
	if (r < 0) r = 0;
	dam = (dam + r) / (r + 1);

	switch (typ) {
	case GF_ACID:
	case GF_SHARDS:
	case GF_FORCE:
	case GF_NETHER:
	case GF_NEXUS:
	case GF_TIME:
	case GF_NUKE: return fell_tree(y, x);
	case GF_COLD:
	case GF_ICE: return freeze_grid(y, x);
	case GF_FIRE:
	case GF_PLASMA:
	case GF_METEOR:
	case GF_HOLY_FIRE:
	case GF_HELL_FIRE: return burn_grid(y, x);
	case GF_WATER: return flood_grid(y, x);
	case GF_LITE:
	case GF_LITE_WEAK: return light_grid(y, x);
	case GF_DARK:
	case GF_DARK_WEAK: return darken_grid(y, x);
	case GF_KILL_WALL: return melt_wall(y, x);
	case GF_KILL_DOOR: return destroy_door_grid(y, x);
	case GF_KILL_TRAP: return destroy_trap_grid(y, x);
	case GF_MAKE_DOOR: return make_door_grid(y, x);
	case GF_MAKE_TRAP: return make_trap_grid(y, x);
	case GF_MAKE_GLYPH: return make_glyph_grid(y, x);
	case GF_STONE_WALL: return make_wall_grid(y, x);
	case GF_DISINTEGRATE: return disintegrate_grid(y, x);
	case GF_JAM_DOOR: return jam_door_grid(y, x);
	case GF_DESTRUCTION: return destruction_grid(y, x);
	case GF_LAVA_FLOW: return lava_grid(y, x, dam);
	case GF_BETWEEN_GATE: return gate_grid(y, x);
	case GF_WINDS_MANA: return mana_wind_grid(y, x, dam);
	default: return FALSE;
	}
}
