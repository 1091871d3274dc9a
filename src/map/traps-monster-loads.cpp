// Monster traps: one use of a trap's load on the monster standing on the
// trap, by the load's kind (potions act on the monster directly; scrolls,
// wands, staffs and rods through a projection at its grid).
#include "map/traps.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/target.h"

// What the load's effects strike.
#define TRAP_PROJECT (PROJECT_KILL | PROJECT_ITEM | PROJECT_JUMP)

// Summon kinds the loads call up.
#define SUMMON_ANY 0
#define SUMMON_UNDEAD 17

// ---------------------------------------------------------------------------
// One use of the load on the monster on (y, x)

namespace {

// Zero in m_idx means no monster. The question is about the grid, not the creature: one teleported
// away counts as gone although it lives, and whatever else stands here afterwards counts as still
// present.
bool grid_empty(int y, int x)
{
	return !cave[y][x].m_idx;
}

// A projection of the load at the monster's grid: TRUE when no monster
// stands there afterwards.
bool trap_project(int y, int x, int rad, int dam, int typ)
{
	(void)project(-2, rad, y, x, dam, typ, TRAP_PROJECT);
	// Asked only after the projection has run its course. With a radius above 0 neighbours may be
	// hit as well, but the answer still concerns the centre grid alone.
	return grid_empty(y, x);
}

void make_trap_wary(int y, int x)
{
	// The monster is looked up again through the grid, so an empty grid (index 0) or an index
	// outside the list sets no flag.
	int m_idx = cave[y][x].m_idx;
	if (m_idx > 0 && m_idx < m_max) m_list[m_idx].smart |= SM_NOTE_TRAP;
}

// Up to n monsters of the kind around (y, x): each one more only while the
// count stays below a fresh draw.
void trap_summon(int y, int x, int n, int type)
{
	// randint(n) gives 1 to n and is drawn anew on each pass. With n = 3 the first summons is
	// certain to be tried, the second follows with chance 2/3, and the third with 1/3 after that,
	// or 2/9 overall.
	for (int k = 0; k < n && k < randint(n); k++) (void)summon_specific(y, x, dun_level, type);
}

// The monster and those standing around it, all but north and north-east.
bool delete_around(int y, int x)
{
	// Directions follow the number pad, so 5 is the monster's own grid and is cleared along with
	// the neighbours. Stopping at 7 is what leaves out 8 and 9.
	for (int d = 1; d <= 7; d++) {
		int ny = y + ddy[d], nx = x + ddx[d];
		// Next to the map's edge a neighbour can lie outside it, so the bounds test must come
		// before the grid is used.
		if (in_bounds_full(ny, nx)) delete_monster(ny, nx);
	}
	return TRUE;
}

// A genocide of the monster's symbol that does the player no harm.
bool trap_genocide(int y, int x)
{
	// Goes through the grid's index without a test, so a monster must be standing on (y, x) when
	// this is called. Both callers have checked theirs first.
	const monster_type *m_ptr = &m_list[cave[y][x].m_idx];
	(void)genocide_aux(FALSE, r_info[m_ptr->r_idx].d_char);
	return grid_empty(y, x);
}

} // namespace

// Returns TRUE when the monster no longer stands on the trap's grid. Most cases only choose a type
// and a strength for the single project_m call at the end; those that return early project
// nothing.
bool mon_hit_trap_aux_potion(int m_idx, object_type *o_ptr)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx || o_ptr->tval != TV_POTION) return FALSE;
	monster_type *m_ptr = &m_list[m_idx];
	// The position is copied now because the blow may kill or move the monster, after which its
	// list slot can't be relied on to tell where the trap was.
	int y = m_ptr->fy, x = m_ptr->fx;
	int typ = 0, dam = 0;

	switch (o_ptr->sval) {
	case 4: typ = GF_OLD_SLOW, dam = damroll(4, 6); break;
	case 6: typ = GF_POIS, dam = damroll(8, 6); break;
	case 7: typ = GF_DARK, dam = 10; break;
	case 9: typ = GF_CONFUSION, dam = damroll(4, 6); break;
	case 11: typ = GF_OLD_SLEEP, dam = damroll(4, 6); break;
	case 13: typ = GF_OLD_CONF, dam = damroll(10, 10); break;
	case 22: typ = GF_DISINTEGRATE, dam = damroll(20, 20); break;
	case 23: typ = GF_NETHER, dam = damroll(100, 20); break;
	case 29: typ = GF_OLD_SPEED, dam = damroll(5, 10); break;
	case 32:
	case 33:
		// Fear is cleared directly, apart from the healing of 2 to 20 points that follows.
		m_ptr->monfear = 0;
		typ = GF_OLD_HEAL, dam = damroll(2, 10);
		break;
	case 34: typ = GF_OLD_HEAL, dam = damroll(3, 4); break;
	case 35: typ = GF_OLD_HEAL, dam = damroll(4, 6); break;
	case 36: typ = GF_OLD_HEAL, dam = damroll(6, 8); break;
	case 37: typ = GF_OLD_HEAL, dam = 300; break;
	case 38: typ = GF_OLD_HEAL, dam = 1000; break;
	case 39:
		// The same potion harms the undead, with 20 to 400 points of holy fire, and heals any
		// other monster by up to 5000.
		if (r_info[m_ptr->r_idx].flags3 & RF3_UNDEAD) typ = GF_HOLY_FIRE, dam = damroll(20, 20);
		else typ = GF_OLD_HEAL, dam = 5000;
		break;
	case 28: m_ptr->monfear = 0; return FALSE;
	case 59:
		if (m_ptr->level < 150) {
			// Experience is replaced, not added to, by a figure worked out from the next level: a
			// level 9 monster gets 6 * 10 * 10 * 10 = 6000. At level 150 the product is
			// 20,250,000, which still fits an s32b.
			s32b lev = m_ptr->level + 1;
			if (lev > 150) lev = 150;
			m_ptr->exp = 6 * lev * lev * lev;
			monster_check_experience(m_idx, FALSE);
		}
		return FALSE;
	default: return FALSE;
	}
	(void)project_m(-2, 0, y, x, dam, typ);
	return grid_empty(y, x);
}

// Takes only the scroll's sval, so the caller must already know the load is a scroll. An sval
// without a case does nothing and returns FALSE.
bool mon_hit_trap_aux_scroll(int m_idx, int sval)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx) return FALSE;
	monster_type *m_ptr = &m_list[m_idx];
	int y = m_ptr->fy, x = m_ptr->fx;

	switch (sval) {
	case 0:
		unlite_room(y, x);
		return trap_project(y, x, 3, 10, GF_DARK_WEAK);
	case 1: aggravate_monsters(m_idx); return FALSE;
	case 4: trap_summon(y, x, 3, SUMMON_ANY); return FALSE;
	case 5: trap_summon(y, x, 3, SUMMON_UNDEAD); return FALSE;
	// For GF_AWAY_ALL the strength is a distance, not damage: 10 here and 100 in the next case. A
	// monster that is moved off the grid yields TRUE.
	case 8: return trap_project(y, x, 0, 10, GF_AWAY_ALL);
	case 9: return trap_project(y, x, 0, 100, GF_AWAY_ALL);
	case 10: delete_monster(y, x); return TRUE;
	case 24:
		lite_room(y, x);
		return trap_project(y, x, 2, damroll(2, 8), GF_LITE_WEAK);
	case 28: m_ptr->smart |= SM_NOTE_TRAP; return FALSE;
	case 33: return trap_project(y, x, 0, damroll(1, 4), GF_HOLY_FIRE);
	case 34: return trap_project(y, x, 0, damroll(2, 4), GF_HOLY_FIRE);
	case 35: return trap_project(y, x, 0, damroll(4, 4), GF_HOLY_FIRE);
	case 36: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_CONF);
	case 41: destroy_area(y, x, 15, TRUE); return FALSE;
	case 42: return trap_project(y, x, 5, 60, GF_DISP_UNDEAD);
	case 44: {
		// Read before the genocide, since the monster's slot may be wiped by it. The result then
		// rests on this flag and not on a look at the grid, unlike staff 27.
		bool unique = (r_info[m_ptr->r_idx].flags1 & RF1_UNIQUE) != 0;
		(void)trap_genocide(y, x);
		return !unique;
	}
	case 45: return delete_around(y, x);
	case 46: acquirement(y, x, 1, TRUE, FALSE); return FALSE;
	// Two or three items, against the single one of the case above.
	case 47: acquirement(y, x, randint(2) + 1, TRUE, FALSE); return FALSE;
	default: return FALSE;
	}
}

bool mon_hit_trap_aux_wand(int m_idx, int sval)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx) return FALSE;
	const monster_type *m_ptr = &m_list[m_idx];
	int y = m_ptr->fy, x = m_ptr->fx;

	// The wand of wonder works as one of the others.
	if (sval == 24) sval = rand_int(24);
	switch (sval) {
	case 0: return trap_project(y, x, 0, damroll(4, 6), GF_OLD_HEAL);
	case 1: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_SPEED);
	case 2: return trap_project(y, x, 0, 0, GF_OLD_CLONE);
	case 3: return trap_project(y, x, 0, 100, GF_AWAY_ALL);
	case 6: return trap_project(y, x, 0, 20 + randint(30), GF_KILL_WALL);
	case 7: return trap_project(y, x, 0, damroll(6, 8), GF_LITE_WEAK);
	case 8: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_SLEEP);
	case 9: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_SLOW);
	case 10: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_CONF);
	case 11: return trap_project(y, x, 0, damroll(5, 10), GF_TURN_ALL);
	case 12: return trap_project(y, x, 0, 75, GF_OLD_DRAIN);
	case 13: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_POLY);
	case 14: return trap_project(y, x, 2, 12, GF_POIS);
	case 15: return trap_project(y, x, 0, damroll(2, 6), GF_MISSILE);
	case 16: return trap_project(y, x, 0, damroll(5, 8), GF_ACID);
	case 18: return trap_project(y, x, 0, damroll(6, 8), GF_FIRE);
	case 19: return trap_project(y, x, 0, damroll(3, 8), GF_COLD);
	case 20: return trap_project(y, x, 2, 60, GF_ACID);
	case 21: return trap_project(y, x, 2, 32, GF_ELEC);
	case 22: return trap_project(y, x, 2, 72, GF_FIRE);
	case 23: return trap_project(y, x, 2, 48, GF_COLD);
	case 25: return trap_project(y, x, 0, 125, GF_OLD_DRAIN);
	case 26: return trap_project(y, x, 3, 100, GF_FIRE);
	case 27: return trap_project(y, x, 3, 80, GF_COLD);
	case 28: {
		// The five types are equally likely. The bound in rand_int must change with the length of
		// this table.
		static const int kinds[] = { GF_FIRE, GF_ELEC, GF_ACID, GF_COLD, GF_POIS };
		int typ = kinds[rand_int(5)];
		return trap_project(y, x, 3, 100, typ);
	}
	default: return FALSE;
	}
}

bool mon_hit_trap_aux_staff(int m_idx, int sval)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx) return FALSE;
	const monster_type *m_ptr = &m_list[m_idx];
	int y = m_ptr->fy, x = m_ptr->fx;

	switch (sval) {
	case 0:
		unlite_room(y, x);
		return trap_project(y, x, 3, 10, GF_DARK_WEAK);
	case 1: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_SLOW);
	case 2: return trap_project(y, x, 5, damroll(5, 10), GF_OLD_SPEED);
	// With n = 4 the second summons has chance 3/4, the third 3/8 overall and the fourth 3/32.
	case 3: trap_summon(y, x, 4, SUMMON_ANY); return FALSE;
	case 4: return trap_project(y, x, 0, 100, GF_AWAY_ALL);
	case 7: return trap_project(y, x, 3, damroll(6, 8), GF_LITE_WEAK);
	case 8:
		lite_room(y, x);
		return trap_project(y, x, 2, damroll(2, 8), GF_LITE_WEAK);
	case 12: make_trap_wary(y, x); return FALSE;
	case 16: return trap_project(y, x, 0, randint(8), GF_OLD_HEAL);
	case 17: return trap_project(y, x, 0, randint(4), GF_OLD_HEAL);
	case 18: return trap_project(y, x, 0, 300, GF_OLD_HEAL);
	case 20: return trap_project(y, x, 5, damroll(5, 10), GF_OLD_SLEEP);
	case 21: return trap_project(y, x, 5, damroll(5, 10), GF_OLD_SLOW);
	case 22: return trap_project(y, x, 0, damroll(5, 10), GF_OLD_SPEED);
	case 24: return trap_project(y, x, 5, 60, GF_DISP_EVIL);
	case 25: return trap_project(y, x, 5, 120, GF_DISP_ALL);
	case 26: return trap_project(y, x, 5, 120, GF_DISP_EVIL);
	case 27: return trap_genocide(y, x);
	case 28: earthquake(y, x, 10); return FALSE;
	case 29: destroy_area(y, x, 15, TRUE); return FALSE;
	default: return FALSE;
	}
}

// The rod body's tip names the effect and its kind's pval what one use
// costs of the mana the body holds (its timeout); a body without the mana
// for one use does nothing.
bool mon_hit_trap_aux_rod(int m_idx, object_type *o_ptr)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx || o_ptr->tval != TV_ROD_MAIN) return FALSE;
	const monster_type *m_ptr = &m_list[m_idx];
	int y = m_ptr->fy, x = m_ptr->fx;

	// On a rod body pval holds the sval of the attached tip, which serves both to find the tip's
	// kind and to select the effect below.
	int effect = o_ptr->pval;
	s16b tip_k = lookup_kind(TV_ROD, effect);
	// lookup_kind gives 0 when there is no such tip. The cost then stays 0, and the test on tip_k
	// below turns the rod away.
	int cost = tip_k ? k_info[tip_k].pval : 0;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// Integer division rounds down, so a cost of 25 becomes 12. It has to come before the mana
	// test, so that a cheap rod can work on the smaller amount.
	if (f4 & TR4_CHEAPNESS) cost /= 2;
	if (!tip_k || o_ptr->timeout < cost) return FALSE;

	bool gone = FALSE;
	switch (effect) {
	case 4:
		lite_room(y, x);
		gone = trap_project(y, x, 3, damroll(2, 15), GF_LITE_WEAK);
		break;
	case 6:
	case 29: make_trap_wary(y, x); break;
	// Has no effect on the monster but still leaves the switch normally, so the mana is spent.
	case 14: break;
	case 8: gone = trap_project(y, x, 0, damroll(3, 4), GF_OLD_HEAL); break;
	case 9: gone = trap_project(y, x, 0, 300, GF_OLD_HEAL); break;
	case 11: gone = trap_project(y, x, 0, 50, GF_OLD_SPEED); break;
	case 13: gone = trap_project(y, x, 0, 100, GF_AWAY_ALL); break;
	case 15: gone = trap_project(y, x, 0, damroll(6, 8), GF_LITE_WEAK); break;
	case 16: gone = trap_project(y, x, 0, 50, GF_OLD_SLEEP); break;
	case 17: gone = trap_project(y, x, 0, 50, GF_OLD_SLOW); break;
	case 18: gone = trap_project(y, x, 0, 75, GF_OLD_DRAIN); break;
	case 19: gone = trap_project(y, x, 0, 50, GF_OLD_POLY); break;
	case 20: gone = trap_project(y, x, 0, damroll(6, 8), GF_ACID); break;
	case 21: gone = trap_project(y, x, 0, damroll(3, 8), GF_ELEC); break;
	case 22: gone = trap_project(y, x, 0, damroll(8, 8), GF_FIRE); break;
	case 23: gone = trap_project(y, x, 0, damroll(5, 8), GF_COLD); break;
	case 24: gone = trap_project(y, x, 2, 60, GF_ACID); break;
	case 25: gone = trap_project(y, x, 2, 32, GF_ELEC); break;
	case 26: gone = trap_project(y, x, 2, 72, GF_FIRE); break;
	case 27: gone = trap_project(y, x, 2, 48, GF_COLD); break;
	// Returns ahead of the deduction, so a tip without a case costs no mana.
	default: return FALSE;
	}
	// Paid whether or not the monster was affected. The earlier test ensures timeout is at least
	// cost, so it can't drop below zero: 30 held and a cost of 12 leave 18.
	o_ptr->timeout -= (s16b)cost;
	return gone;
}
