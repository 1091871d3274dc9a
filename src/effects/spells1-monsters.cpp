// Projections on the monster of a grid. The kind's row (spells1-monsters-
// kinds.cpp, -mind.cpp) fills one working record (damage, notes, pending
// poison, bleeding, stun, confusion, fear, sleep, teleport, push,
// polymorph); the record is then applied and reported once here: caps,
// damage over time, polymorph or push or teleport or stun or confusion,
// fear, the damage itself and the messages. Also the anger of friendly
// monsters, and polymorph.
#include "effects/spells1-monsters.h"

#include "core/clock.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

#include <cstring>

using namespace pm;

namespace {

// Tells whether a kind would offend a monster that is not hostile. The default is TRUE, so a newly
// added kind angers unless it gets a row here. The clone and polymorph kinds roll one chance in
// eight, so the answer can differ between calls.
bool pm_angers(const pm_state &s)
{
	switch (s.typ) {
	case GF_LITE:
	case GF_LITE_WEAK: return rf(s, &monster_race::flags3, RF3_HURT_LITE);
	case GF_KILL_WALL: return rf(s, &monster_race::flags3, RF3_HURT_ROCK);
	case GF_OLD_CLONE:
	case GF_OLD_POLY: return !Rand_div(8);
	case GF_TURN_UNDEAD:
	case GF_DISP_UNDEAD: return rf(s, &monster_race::flags3, RF3_UNDEAD);
	case GF_TURN_EVIL:
	case GF_DISP_EVIL: return rf(s, &monster_race::flags3, RF3_EVIL);
	case GF_DISP_DEMON:
	case GF_TRAP_DEMONSOUL: return rf(s, &monster_race::flags3, RF3_DEMON);
	case GF_DISP_LIVING: return !rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_NONLIVING);
	case GF_HOLY_FIRE: return !rf(s, &monster_race::flags3, RF3_GOOD);
	case GF_DISP_GOOD: return rf(s, &monster_race::flags3, RF3_GOOD);
	case GF_PSI:
	case GF_PSI_DRAIN: return !rf(s, &monster_race::flags2, RF2_EMPTY_MIND);
	case GF_DOMINATION: return !rf(s, &monster_race::flags3, RF3_NO_CONF);
	case GF_DARK_WEAK:
	case GF_OLD_HEAL:
	case GF_OLD_SPEED:
	case GF_AWAY_UNDEAD:
	case GF_AWAY_EVIL:
	case GF_AWAY_ALL:
	case GF_CHARM:
	case GF_CONTROL_UNDEAD:
	case GF_CONTROL_ANIMAL:
	case GF_JAM_DOOR:
	case GF_IDENTIFY:
	case GF_RAISE:
	case GF_STAR_CHARM:
	case GF_CONTROL_DEMON:
	case GF_RAISE_DEMON: return FALSE;
	default: return TRUE;
	}
}

void pm_anger(pm_state &s)
{
	// Hostile monsters have nothing to lose, and projections from other sources than the player
	// leave loyalties alone.
	if (s.who != WHO_PLAYER || is_friend(s.m_ptr) < 0 || !pm_angers(s)) return;
	if (is_friend(s.m_ptr) == 0) {
		s.m_ptr->status = MSTATUS_NEUTRAL_M;
		msg_format("%^sは怒った！", s.m_name);
	} else if (s.m_ptr->status != MSTATUS_COMPANION && change_side(s.m_ptr)) {
		msg_format("%^sは怒った！", s.m_name);
	}
}

// The kinds (obvious starts as seen; the AWAY kinds set it themselves).

// ---- Applying the record ----

void pm_caps(pm_state &s)
{
	// Clearing the flag here, before pm_polymorph reads it, keeps uniques and quest monsters from
	// being replaced by another creature.
	if (unique(s) || quest_monster(s)) s.do_poly = FALSE;
	// Limits the damage to the hit points for uniques struck by something other than the player or
	// a trap, and for quest monsters struck by a monster. With 40 hit points, 100 damage becomes
	// 40; that no longer exceeds the hit points, so pm_apply takes the side effects and not the
	// death note.
	bool capped = (unique(s) && !rf(s, &monster_race::flags7, RF7_PET) && s.who != WHO_PLAYER && s.who != WHO_TRAP) ||
	    (quest_monster(s) && s.who > 0);
	if (capped && s.dam > s.m_ptr->hp) s.dam = s.m_ptr->hp;
}

// Adds poison and bleeding to what the monster already has. The sums are capped at 30000 before
// the cast, so they fit in an s16b. The record holds a single note, so a later side effect
// replaces the text set here.
void pm_wounds(pm_state &s)
{
	bool hurt = hurt_monster(s.m_ptr);
	// A race with either one of the two flags escapes the poison, as rf is true for any bit of its
	// mask.
	if (s.do_pois && hurt && !rf(s, &monster_race::flags3, RF3_IM_POIS | RF3_HURT_LITE)) {
		note(s, s.m_ptr->poisoned ? "はさらに毒に冒された。" : "は毒に冒された。");
		s.m_ptr->poisoned = (s16b)MIN(30000, s.m_ptr->poisoned + s.do_pois);
	}
	if (s.do_bleed && hurt && !rf(s, &monster_race::flags4, RF4_BR_WALL)) {
		note(s, s.m_ptr->bleeding ? "の出血がひどくなった。" : "は血を流し始めた。");
		s.m_ptr->bleeding = (s16b)MIN(30000, s.m_ptr->bleeding + s.do_bleed);
	}
}

// Swaps the monster into the new grid and makes it the grid of the call.
void pm_move_to(pm_state &s, int ny, int nx)
{
	monster_swap(s.y, s.x, ny, nx);
	// The record must follow the monster: pm_apply redraws this grid and project_m reports it as
	// the place of the hit.
	s.y = ny;
	s.x = nx;
}

// Whether a monster can be thrown into the grid.
bool push_free(int y, int x)
{
	return in_bounds_inner(y, x) && cave_floor_grid(&cave[y][x]) && !cave[y][x].m_idx && !(y == py && x == px) &&
	    cave[y][x].feat != FEAT_GLYPH;
}

void pm_push(pm_state &s)
{
	if (s.seen) s.obvious = TRUE;
	int y1 = s.y + s.push_dy, x1 = s.x + s.push_dx;
	int y2 = y1 + s.push_dy, x2 = x1 + s.push_dx;
	// The far grid only when the near one lets the monster through: a push
	// never carries a monster across a wall.
	bool near_open = in_bounds_inner(y1, x1) && cave_floor_grid(&cave[y1][x1]);

	// The near grid has only to be floor here, so a monster may be thrown over another one
	// standing there. The landing grid must pass the stricter push_free.
	if (near_open && push_free(y2, x2)) {
		pm_move_to(s, y2, x2);
		note(s, "は突き飛ばされた！");
	} else if (push_free(y1, x1)) {
		pm_move_to(s, y1, x1);
		note(s, "は突き飛ばされて壁にぶつかった！");
		// A short flight adds three tenths and no flight adds half: 20 damage becomes 26 or 30.
		// pm_damage deals the raised amount afterwards.
		s.dam = s.dam * 13 / 10;
	} else {
		note(s, " はひどく壁にぶつかった！");
		s.dam = s.dam * 15 / 10;
	}
}

// Returns TRUE once the level roll is passed, even if no new monster could be placed, so a failed
// change still uses up the one side effect. A level 45 monster is open to it on 45 of 90 rolls,
// one of level 90 or more never.
bool pm_polymorph(pm_state &s)
{
	if (!s.do_poly || !cave_floor_grid(&cave[s.y][s.x]) || s.m_ptr->level >= Rand_div(90) + 1) return FALSE;
	note(s, "には効果がなかった！");
	int n_idx = do_poly_monster(s.y, s.x);
	if (n_idx) {
		if (s.seen) s.obvious = TRUE;
		note(s, "が変身した！");
		// The newcomer takes none of the damage meant for the old monster. The index, pointer,
		// race and lore entry have to move together, since the old slot has been freed; m_name
		// keeps the old name, which the message needs.
		s.dam = 0;
		s.m_idx = n_idx;
		s.m_ptr = &m_list[n_idx];
		s.r_ptr = race_info_idx(s.m_ptr->r_idx, s.m_ptr->ego);
		s.lore_ptr = &r_info[s.m_ptr->r_idx];
	}
	return TRUE;
}

// FALSE lets the caller try confusion next, so a monster immune to stun can still be confused. A
// monster already stunned gains half: 50 with 40 more becomes 70. The cap of 200 keeps the value
// within a byte.
bool pm_apply_stun(pm_state &s)
{
	if (!s.do_stun || rf(s, &monster_race::flags4, RF4_BR_SOUN | RF4_BR_WALL) || !hurt_monster(s.m_ptr)) return FALSE;
	if (s.seen) s.obvious = TRUE;
	int tmp;
	if (s.m_ptr->stunned) {
		note(s, "はひどくもうろうとした。");
		tmp = s.m_ptr->stunned + s.do_stun / 2;
	} else {
		note(s, "はもうろうとした。");
		tmp = s.do_stun;
	}
	s.m_ptr->stunned = (byte)MIN(200, tmp);
	return TRUE;
}

// Adds up like the stun, in full for a clear head and by half for a confused one, with the same
// cap of 200.
void pm_apply_conf(pm_state &s)
{
	if (!s.do_conf || rf(s, &monster_race::flags3, RF3_NO_CONF) ||
	    rf(s, &monster_race::flags4, RF4_BR_CONF | RF4_BR_CHAO) || !hurt_monster(s.m_ptr))
		return;
	if (s.seen) s.obvious = TRUE;
	int tmp;
	if (s.m_ptr->confused) {
		note(s, "はさらに混乱したようだ。");
		tmp = s.m_ptr->confused + s.do_conf / 2;
	} else {
		note(s, "は混乱したようだ。");
		tmp = s.do_conf;
	}
	s.m_ptr->confused = (byte)MIN(200, tmp);
}

// The first of polymorph, push, teleport, stun and confusion that applies.
void pm_side_effects(pm_state &s)
{
	if (pm_polymorph(s)) return;
	if (s.do_push && hurt_monster(s.m_ptr)) {
		pm_push(s);
		return;
	}
	// A companion that could not be pushed may still be teleported, as this test does not ask
	// hurt_monster.
	if (s.do_dist) {
		if (s.seen) s.obvious = TRUE;
		note(s, "が消え去った！");
		teleport_away(s.m_idx, s.do_dist);
		// The teleport moved the monster without touching the record, so the grid is read back for
		// the redraw and for the place reported by project_m.
		s.y = s.m_ptr->fy;
		s.x = s.m_ptr->fx;
		return;
	}
	if (pm_apply_stun(s)) return;
	pm_apply_conf(s);
}

// Survival messages and sleep; TRUE when the monster died.
bool pm_damage(pm_state &s)
{
	bool fear = FALSE, dead;

	// Monsters as a source have a positive index and their own damage routine. On the other path a
	// companion leaves at once, without damage, messages or sleep.
	if (s.who > 0) {
		dead = mon_take_hit_mon(s.who, s.m_idx, s.dam, &fear, s.note_dies);
	} else {
		if (!hurt_monster(s.m_ptr)) return FALSE;
		dead = mon_take_hit(s.m_idx, s.dam, &fear, s.note_dies);
	}
	if (dead) return TRUE;

	// The note takes the place of the pain message, but is printed only when the monster was seen.
	if (s.note && s.seen)
		msg_format("%^s%s", s.m_name, s.note);
	else if (s.dam > 0)
		message_pain(s.m_idx, s.dam);
	if (s.who <= 0 && (fear || s.do_fear) && s.m_ptr->ml) {
		sound(SOUND_FLEE);
		msg_format("%^sは恐怖して逃げ出した！", s.m_name);
	}
	// Replaces the sleep counter instead of adding to it, and comes after the death check.
	if (s.do_sleep) s.m_ptr->csleep = (s16b)s.do_sleep;
	return FALSE;
}

// Order matters here: the caps settle the damage before it is compared with the hit points, and a
// monster about to die is not pushed, teleported or changed. The pointer is read afresh after the
// side effects, because a polymorph may have replaced it.
void pm_apply(pm_state &s)
{
	pm_caps(s);
	pm_wounds(s);
	if (s.dam > s.m_ptr->hp && hurt_monster(s.m_ptr))
		s.note = s.note_dies;
	else
		pm_side_effects(s);
	if (s.do_fear && hurt_monster(s.m_ptr)) s.m_ptr->monfear = (byte)MIN(200, s.m_ptr->monfear + s.do_fear);

	if (!pm_damage(s)) {
		// These lines need a living monster; the redraw after them uses the grid alone and so also
		// runs after a death.
		update_mon(s.m_idx, FALSE);
		if (monster_race_idx == s.m_ptr->r_idx) p_ptr->window |= PW_MONSTER;
	}
	lite_spot(s.y, s.x);
}

} // namespace


// Companions are the one status that the wounds, the push, the stun, the confusion and the fear
// leave alone.
bool hurt_monster(const monster_type *m_ptr)
{
	return m_ptr->status != MSTATUS_COMPANION;
}

// Builds the record for the monster on the grid, lets the kind fill it and then applies it.
// Returns whether the player noticed something. An empty grid, a dead monster or the caster's own
// grid ends the call before anything changes.
bool project_m(int who, int r, int y, int x, int dam, int typ)
{
	if (!in_bounds_full(y, x)) return FALSE;
	int m_idx = cave[y][x].m_idx;
	if (m_idx <= 0 || m_idx >= m_max) return FALSE;
	if (who > 0 && who == m_idx) return FALSE;

	pm_state s{};
	s.m_ptr = &m_list[m_idx];
	if (!s.m_ptr->r_idx || s.m_ptr->hp < 0) return FALSE;

	if (r < 0) r = 0;
	s.who = who;
	s.r = r;
	s.y = y;
	s.x = x;
	s.typ = typ;
	s.m_idx = m_idx;
	// Divides by the distance plus one and rounds up: 100 damage at distance 2 is 102 / 3 = 34,
	// and 1 damage stays 1 at any distance.
	s.dam = (dam + r) / (r + 1);
	s.r_ptr = race_info_idx(s.m_ptr->r_idx, s.m_ptr->ego);
	s.lore_ptr = &r_info[s.m_ptr->r_idx];
	s.seen = s.m_ptr->ml && who != WHO_DUNGEON && who != WHO_FEATURE;
	monster_desc(s.m_name, s.m_ptr, 0);

	// Such a race stops every kind, and does so before pm_anger, so the attempt does not change
	// its loyalty.
	if (rf(s, &monster_race::flags2, RF2_DEATH_ORB)) {
		msg_format("%sには魔法が効かない。", s.m_name);
		return s.seen;
	}

	s.note_dies = (rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_DEMON | RF3_NONLIVING) ||
	                  rf(s, &monster_race::flags2, RF2_STUPID) || symbol_in(s, "Evg"))
	    ? "を倒した。"
	    : "は死んだ。";
	pm_anger(s);

	s.obvious = s.seen;
	// The kind may clear obvious or set skipped. A skipped projection is not applied and does not
	// count in project_m_n.
	pm_kind(s);
	if (s.skipped) return FALSE;

	pm_apply(s);
	project_m_n++;
	project_m_y = (s16b)s.y;
	project_m_x = (s16b)s.x;
	return s.obvious;
}

// ---- Polymorph ----

s16b poly_r_idx(int r_idx)
{
	// Getting the same index back means no change; uniques and indexes out of range take this way
	// out.
	if (r_idx <= 0 || r_idx >= max_r_idx) return (s16b)r_idx;
	const monster_race *r_ptr = &r_info[r_idx];
	if (r_ptr->flags1 & RF1_UNIQUE) return (s16b)r_idx;

	// Averages the race's level with the dungeon's and adds 5: a level 20 race at depth 30 draws
	// for level 30. The bounded loop ends the search even if uniques keep coming up.
	int lev = (r_ptr->level + dun_level) / 2 + 5;
	for (int i = 0; i < 1000; i++) {
		int r = get_mon_num(lev);
		if (!r) break;
		if (r_info[r].flags1 & RF1_UNIQUE) continue;
		return (s16b)r;
	}
	return (s16b)r_idx;
}

// Replaces the monster of the grid and returns the new index, or 0 when the old one stays.
int do_poly_monster(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	int old_idx = c_ptr->m_idx;
	if (old_idx <= 0 || old_idx >= m_max) return 0;
	monster_type *m_ptr = &m_list[old_idx];
	int new_r = poly_r_idx(m_ptr->r_idx);
	if (new_r == m_ptr->r_idx) return 0;

	int status = m_ptr->status;
	// The grid must look empty for the placing to succeed, and gets its old index back if it
	// fails.
	c_ptr->m_idx = 0;
	if (!place_monster_aux(y, x, new_r, FALSE, FALSE, status)) {
		c_ptr->m_idx = (s16b)old_idx;
		return 0;
	}

	// The grid now holds the new monster; free the old one without letting
	// its deletion clear the grid under the newcomer.
	int new_idx = c_ptr->m_idx;
	// Noted before the deletion, so that the health bar can move on to the new monster.
	bool tracked = health_who == old_idx;
	c_ptr->m_idx = (s16b)old_idx;
	delete_monster_idx(old_idx);
	c_ptr->m_idx = (s16b)new_idx;
	if (tracked) health_track(new_idx);
	return new_idx;
}
