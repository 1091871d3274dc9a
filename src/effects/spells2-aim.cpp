// The aimed and area wrappers through which the player's spells, devices
// and powers fire projections (always with the player as the source), and
// the two exchanges of places.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "game/cmd2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

// ---- Step aim: the adjacent grid of the direction, or the target ----

// The grid reach steps away in the direction, or the target for direction
// 5 with a target that can be aimed at (then TRUE).
static bool aim_grid(int dir, int reach, int *ty, int *tx)
{
	// Direction 5 without a usable target falls through and is treated as a plain direction.
	if (dir == DIR_TARGET && target_okay()) {
		*ty = target_row;
		*tx = target_col;
		return TRUE;
	}
	// An out-of-range direction would index past ddy and ddx; as 0 it yields the player's own
	// grid.
	if (dir < 0 || dir > 9) dir = 0;
	*ty = py + reach * ddy[dir];
	*tx = px + reach * ddx[dir];
	return FALSE;
}

// Base of the bolts and beams. It aims just one step away when there is no target, and
// PROJECT_THRU carries the path on past that grid, so the result of aim_grid is not needed.
bool project_hook(int typ, int dir, int dam, int flg)
{
	int ty, tx;
	aim_grid(dir, 1, &ty, &tx);
	return project(WHO_PLAYER, 0, ty, tx, dam, typ, flg | PROJECT_THRU);
}

// PROJECT_STOP ends the path at the first monster met, where the beams carry on through.
bool fire_bolt(int typ, int dir, int dam)
{
	return project_hook(typ, dir, dam, PROJECT_STOP | PROJECT_KILL);
}

bool fire_beam(int typ, int dir, int dam)
{
	return project_hook(typ, dir, dam, PROJECT_BEAM | PROJECT_KILL);
}

// As fire_bolt, but PROJECT_MANA_PATH makes the path follow grids of one mana value instead of a
// straight line.
bool fire_druid_bolt(int typ, int dir, int dam)
{
	return project_hook(typ, dir, dam, PROJECT_STOP | PROJECT_KILL | PROJECT_MANA_PATH);
}

bool fire_druid_beam(int typ, int dir, int dam)
{
	return project_hook(typ, dir, dam, PROJECT_BEAM | PROJECT_KILL | PROJECT_MANA_PATH);
}

bool fire_bolt_or_beam(int prob, int typ, int dir, int dam)
{
	// The draw is 0 to 99, so a prob of 30 gives a beam on draws 0 to 29; 0 or less never does,
	// and 100 or more always does.
	if (Rand_div(100) < prob) return fire_beam(typ, dir, dam);
	return fire_bolt(typ, dir, dam);
}

// The power of a wall-melting or door-jamming beam, drawn on each use.
static int beam_power(void)
{
	// Gives 21 to 50.
	return 20 + randint(30);
}

bool lite_line(int dir)
{
	return project_hook(GF_LITE_WEAK, dir, damroll(6, 8), PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL);
}

bool drain_life(int dir, int dam)
{
	return project_hook(GF_OLD_DRAIN, dir, dam, PROJECT_STOP | PROJECT_KILL);
}

bool wall_to_mud(int dir)
{
	return project_hook(GF_KILL_WALL, dir, beam_power(), PROJECT_BEAM | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

bool wizard_lock(int dir)
{
	return project_hook(GF_JAM_DOOR, dir, beam_power(), PROJECT_BEAM | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

// Without PROJECT_KILL monsters on the line are left alone, and the kind needs no power, hence the
// 0. disarm_trap works the same way.
bool destroy_door(int dir)
{
	return project_hook(GF_KILL_DOOR, dir, 0, PROJECT_BEAM | PROJECT_GRID | PROJECT_ITEM);
}

bool disarm_trap(int dir)
{
	return project_hook(GF_KILL_TRAP, dir, 0, PROJECT_BEAM | PROJECT_GRID | PROJECT_ITEM);
}

// The monster bolts: one kind, the player's level or a given power.
static bool monster_bolt(int typ, int dir, int power)
{
	// The power travels in the damage argument; what it means is up to the handler of the kind.
	return project_hook(typ, dir, power, PROJECT_STOP | PROJECT_KILL);
}

bool heal_monster(int dir)
{
	return monster_bolt(GF_OLD_HEAL, dir, damroll(4, 6));
}

bool speed_monster(int dir)
{
	return monster_bolt(GF_OLD_SPEED, dir, p_ptr->lev);
}

bool slow_monster(int dir)
{
	return monster_bolt(GF_OLD_SLOW, dir, p_ptr->lev);
}

bool sleep_monster(int dir)
{
	return monster_bolt(GF_OLD_SLEEP, dir, p_ptr->lev);
}

bool stasis_monster(int dir)
{
	return monster_bolt(GF_STASIS, dir, p_ptr->lev);
}

bool poly_monster(int dir)
{
	return monster_bolt(GF_OLD_POLY, dir, p_ptr->lev);
}

bool clone_monster(int dir)
{
	return monster_bolt(GF_OLD_CLONE, dir, 0);
}

bool confuse_monster(int dir, int power)
{
	return monster_bolt(GF_OLD_CONF, dir, power);
}

bool stun_monster(int dir, int power)
{
	return monster_bolt(GF_STUN, dir, power);
}

bool fear_monster(int dir, int power)
{
	return monster_bolt(GF_TURN_ALL, dir, power);
}

bool death_ray(int dir, int power)
{
	return monster_bolt(GF_DEATH_RAY, dir, power);
}

bool charm_monster(int dir, int power)
{
	return monster_bolt(GF_CHARM, dir, power);
}

bool star_charm_monster(int dir, int power)
{
	return monster_bolt(GF_STAR_CHARM, dir, power);
}

bool control_one_undead(int dir, int power)
{
	return monster_bolt(GF_CONTROL_UNDEAD, dir, power);
}

bool charm_animal(int dir, int power)
{
	return monster_bolt(GF_CONTROL_ANIMAL, dir, power);
}

// Tells the player why and returns TRUE when the exchange or teleport must not happen. Callers ask
// first, before aiming or moving anything.
static bool continuum_refuses(void)
{
	if (!p_ptr->resist_continuum) return FALSE;
	msg_print("時空連続体を歪めることはできない。");
	return TRUE;
}

bool teleport_monster(int dir)
{
	if (continuum_refuses()) return FALSE;
	return project_hook(GF_AWAY_ALL, dir, 100, PROJECT_BEAM | PROJECT_KILL);
}

// ---- Far aim: the target, or a line of 99 grids in the direction ----

static bool far_ball(int typ, int dir, int dam, int rad, int extra)
{
	// By default the ball bursts at the first monster on its line. A ball aimed at a target loses
	// PROJECT_STOP below, so it passes over monsters in between and bursts at the target itself.
	int flg = PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL | extra;
	int ty, tx;
	// This limit is tighter than the engine's own PROJECT_RAD_MAX and applies only to balls fired
	// through here.
	if (rad > 16) rad = 16;
	// For direction 0 the 99 steps multiply a zero offset, so the ball is centred on the player.
	if (aim_grid(dir, 99, &ty, &tx)) flg &= ~PROJECT_STOP;
	return project(WHO_PLAYER, rad, ty, tx, dam, typ, flg);
}

bool fire_ball(int typ, int dir, int dam, int rad)
{
	return far_ball(typ, dir, dam, rad, 0);
}

bool fire_druid_ball(int typ, int dir, int dam, int rad)
{
	return far_ball(typ, dir, dam, rad, PROJECT_MANA_PATH);
}

bool fire_ball_beam(int typ, int dir, int dam, int rad)
{
	return far_ball(typ, dir, dam, rad, PROJECT_BEAM);
}

// Takes a grid instead of a direction, and rad before dam, the reverse of fire_ball. The radius is
// not cut to 16 here, and PROJECT_STOP stays set.
bool fire_godly_wrath(int y, int x, int typ, int rad, int dam)
{
	return project(WHO_PLAYER, rad, y, x, dam, typ, PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

bool fire_explosion(int y, int x, int typ, int rad, int dam)
{
	return fire_godly_wrath(y, x, typ, rad, dam);
}

// ---- Touch: radius 1 around the player ----

static bool touch(int typ, int dam, int flg)
{
	// Source and aim are the same grid, so nothing travels: the blast covers the player's grid and
	// its neighbours, and flg alone decides whether terrain, objects or monsters are affected.
	return project(WHO_PLAYER, 1, py, px, dam, typ, flg);
}

bool door_creation(void)
{
	return touch(GF_MAKE_DOOR, 0, PROJECT_GRID | PROJECT_ITEM | PROJECT_HIDE);
}

bool trap_creation(void)
{
	return touch(GF_MAKE_TRAP, 0, PROJECT_GRID | PROJECT_ITEM | PROJECT_HIDE);
}

bool glyph_creation(void)
{
	return touch(GF_MAKE_GLYPH, 0, PROJECT_GRID | PROJECT_ITEM);
}

bool wall_stone(void)
{
	bool dummy = touch(GF_STONE_WALL, 0, PROJECT_GRID | PROJECT_ITEM);
	// New walls change what can be seen, lit and reached, so these recalculations are requested
	// whatever touch returned. The flags are added to those already pending.
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
	return dummy;
}

bool destroy_doors_touch(void)
{
	return touch(GF_KILL_DOOR, 0, PROJECT_GRID | PROJECT_ITEM | PROJECT_HIDE);
}

// No PROJECT_GRID or PROJECT_ITEM here: only monsters are affected, with the player's level as the
// power.
bool sleep_monsters_touch(void)
{
	return touch(GF_OLD_SLEEP, p_ptr->lev, PROJECT_KILL | PROJECT_HIDE);
}

// ---- Exchanging places ----


// The inscriptions under the two after an exchange: the monster's grid
// (the player's old one) first, then the player's.
static void swap_inscriptions(int my, int mx)
{
	// Must run after monster_swap, when py and px already name the player's new grid. An index of
	// 0 or one beyond the table counts as no inscription.
	int mi = cave[my][mx].inscription;
	if (mi > 0 && mi < MAX_INSCRIPTIONS && (inscription_info[mi].when & INSCRIP_EXEC_MONST)) execute_inscription((byte)mi, (byte)my, (byte)mx);

	// The player's grid is read only now, so if the monster's inscription moved the player, the
	// grid actually stood on is used.
	int pi = cave[py][px].inscription;
	if (pi <= 0 || pi >= MAX_INSCRIPTIONS) return;
	msg_format("ここには銘が刻まれている: %s", inscription_info[pi].text);
	// The text is shown for every valid inscription, but it takes effect only if it is of the kind
	// triggered by walking.
	if (inscription_info[pi].when & INSCRIP_EXEC_WALK) execute_inscription((byte)pi, (byte)py, (byte)px);
}

void teleport_swap(int dir)
{
	if (continuum_refuses()) return;

	int ty, tx;
	// Without a target only an adjacent monster can be exchanged with; a target may be further
	// away.
	aim_grid(dir, 1, &ty, &tx);

	// The bounds test comes first because the aimed grid may lie outside the map, where cave must
	// not be read.
	int m_idx = in_bounds_full(ty, tx) ? cave[ty][tx].m_idx : 0;
	// Besides an empty grid this refuses a slot past m_max, a slot whose race is 0, and the
	// player's own grid.
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx || (ty == py && tx == px)) {
		msg_print("それとは場所を交換できません。");
		return;
	}
	const monster_race *r_ptr = race_info_idx(m_list[m_idx].r_idx, m_list[m_idx].ego);
	if (r_ptr->flags3 & RF3_RES_TELE) {
		msg_print("テレポートを邪魔された！");
		return;
	}

	sound(SOUND_TELEPORT);
	// The old position is saved before the swap changes py and px; both later calls need it.
	int oy = py, ox = px;
	monster_swap(oy, ox, ty, tx);
	swap_inscriptions(oy, ox);
	player_moved_from(oy, ox);
}

// Unlike teleport_swap, this takes a grid directly, also works when no monster is there, and runs
// no inscriptions. A grid out of bounds is ignored without a message.
void swap_position(int lty, int ltx)
{
	if (continuum_refuses()) return;
	if (!in_bounds_full(lty, ltx)) return;

	// A monster standing there takes the player's place; no resistance is
	// asked of it.
	int oy = py, ox = px;
	sound(SOUND_TELEPORT);
	monster_swap(oy, ox, lty, ltx);
	player_moved_from(oy, ox);
}
