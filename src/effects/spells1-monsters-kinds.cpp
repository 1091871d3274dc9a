// The rows of the monster handler: what each projection kind makes of the
// monster's race, written into the working record (damage, notes and the
// pending effects). Charming, control and the mind attacks are in
// spells1-monsters-mind.cpp; the record is applied in spells1-monsters.cpp.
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

namespace pm {

// ---- Rows shared by several kinds ----

// An element with its susceptibility and its immunity.
void pm_element(pm_state &s, u32b monster_race::*sword, u32b suscep, u32b monster_race::*srword, u32b im, cptr im_note)
{
	// Both tests apply in turn, so a race with both traits takes 90 to 270 and then to 30, while
	// immunity alone leaves 10.
	if (rf(s, sword, suscep)) {
		s.dam *= 3;
		note(s, "はひどい痛手を受けた。");
		lore(s, srword, suscep);
	}
	// The immunity is looked up and recorded in race word 3, whichever word the caller named for
	// the susceptibility.
	if (rf(s, &monster_race::flags3, im)) {
		s.dam /= 9;
		note(s, im_note);
		lore(s, &monster_race::r_flags3, im);
	}
}

// A plain resistance of race word 3, recorded in the lore.
void pm_res3(pm_state &s, u32b flag, int k)
{
	if (!rf(s, &monster_race::flags3, flag)) return;
	resist(s, k, "には耐性がある。");
	lore(s, &monster_race::r_flags3, flag);
}

// A breath resistance: breathers shrug off what they breathe.
bool pm_breath_res(pm_state &s, u32b flag, int k, cptr text)
{
	if (!rf(s, &monster_race::flags4, flag)) return FALSE;
	resist(s, k, text);
	// The result lets callers drop status effects they had already rolled, or leave before a
	// weakness is applied.
	return TRUE;
}

// Slowing by inertia and gravity: FALSE when it failed.
bool pm_slow(pm_state &s)
{
	// The damage serves as the strength the monster saves against, so it must still be intact
	// here.
	if (unique(s) || level_save(s, s.dam)) {
		s.obvious = FALSE;
		return FALSE;
	}
	// The limit is tested before the cut: 70 falls to 60 and then stays, while 61 can still drop
	// to 51.
	if (s.m_ptr->mspeed > 60) s.m_ptr->mspeed -= 10;
	note(s, "の動きが遅くなった。");
	return TRUE;
}

// Leaves the damage alone, so callers choose: pm_stun clears it afterwards, while GF_STUN_DAM
// calls this directly and keeps it.
void pm_stun_save(pm_state &s)
{
	if (!unique(s) && !level_save(s, s.dam))
		s.do_stun = stun_roll(s.dam);
	else {
		s.do_stun = 0;
		no_effect(s, "には効果がなかった！");
	}
}

// Confusion that a non-unique without NO_CONF may fail to save against.
bool pm_conf_save(pm_state &s)
{
	if (!unique(s) && !rf(s, &monster_race::flags3, RF3_NO_CONF) && !level_save(s, s.dam)) {
		s.do_conf = conf_roll(s.dam);
		return TRUE;
	}
	s.do_conf = 0;
	// Checked again because a unique or a successful save also ends up here, and only the real
	// trait may enter the lore.
	if (rf(s, &monster_race::flags3, RF3_NO_CONF)) lore(s, &monster_race::r_flags3, RF3_NO_CONF);
	no_effect(s, "には効果がなかった！");
	return FALSE;
}

void pm_heal(pm_state &s)
{
	s.m_ptr->csleep = 0;
	// The sum is formed as an int and capped at maxhp before it is narrowed, so a large heal
	// cannot wrap.
	s.m_ptr->hp = (s16b)MIN((int)s.m_ptr->maxhp, s.m_ptr->hp + s.dam);
	if (health_who == s.m_idx) p_ptr->redraw |= PR_HEALTH;
	note(s, "は体力を回復したようだ。");
	// The amount has been spent on healing; left in place it would count as harm when the record
	// is applied.
	s.dam = 0;
}

// Teleport-away kinds; flag 0 works on every race.
void pm_away(pm_state &s, u32b flag)
{
	s.obvious = FALSE;
	// For these kinds the damage is a distance. It is moved aside and cleared before the first
	// return, so no way out of this function hurts the monster.
	int dist = s.dam;
	s.dam = 0;
	if (dungeon_flags1 & LF1_NO_TELEPORT) return;
	if (flag && !rf(s, &monster_race::flags3, flag)) {
		s.skipped = TRUE;
		return;
	}
	if (rf(s, &monster_race::flags3, RF3_RES_TELE)) {
		if (unique(s)) {
			lore(s, &monster_race::r_flags3, RF3_RES_TELE);
			note(s, "には効果がなかった！");
			return;
		}
		// The roll runs from 1 to 100, so a level 30 monster resists on 1 to 29, and one above
		// level 100 on every roll. Resistant uniques were turned away above without a roll.
		if (Rand_div(100) + 1 < s.m_ptr->level) {
			lore(s, &monster_race::r_flags3, RF3_RES_TELE);
			note(s, "には耐性がある！");
			return;
		}
	}
	// Visible results count as obvious only from here, once nothing stands in the way of the
	// teleport.
	s.obvious = s.seen;
	if (flag) lore(s, &monster_race::r_flags3, flag);
	s.do_dist = dist;
}

// Races without the flag are skipped outright. The damage sets both the save and the length of the
// fear, so it is cleared last.
void pm_turn(pm_state &s, u32b flag)
{
	if (!rf(s, &monster_race::flags3, flag)) {
		s.skipped = TRUE;
		return;
	}
	lore(s, &monster_race::r_flags3, flag);
	if (level_save(s, s.dam))
		no_effect(s, "には効果がなかった！");
	else
		s.do_fear = conf_roll(s.dam);
	s.dam = 0;
}

// Works on every race, but uniques and fearless races are exempt, a test that pm_turn does not
// make.
void pm_turn_all(pm_state &s)
{
	if (unique(s) || rf(s, &monster_race::flags3, RF3_NO_FEAR) || level_save(s, s.dam))
		no_effect(s, "には効果がなかった！");
	else
		s.do_fear = conf_roll(s.dam);
	s.dam = 0;
}

// Dispelling: flag 0 works on every race.
void pm_dispel(pm_state &s, u32b flag)
{
	if (flag && !rf(s, &monster_race::flags3, flag)) {
		s.skipped = TRUE;
		return;
	}
	// The damage stays as it came in. With flag 0 there is no race trait to learn from the hit.
	if (flag) lore(s, &monster_race::r_flags3, flag);
	note(s, "は身震いした。");
	s.note_dies = "はドロドロに溶けた！";
}

// Charming: whether the monster gives in, then what it becomes.

// ---- Rows of single kinds that need more than a line ----

void pm_water(pm_state &s)
{
	cptr ename = r_name + s.r_ptr->name;
	// Full immunity hangs on the symbol and on the spelling of the race name, so renaming an 'E'
	// race can grant or remove it.
	if (s.r_ptr->d_char == 'E' && (ename[0] == 'W' || strstr(ename, "Unmaker"))) {
		note(s, "には完全な耐性がある。");
		s.dam = 0;
		return;
	}
	pm_res3(s, RF3_RES_WATE, 3);
}

void pm_lite(pm_state &s)
{
	// Breathers leave here, so a race that breathes light is not doubled even if light hurts it.
	if (pm_breath_res(s, RF4_BR_LITE, 2, "には耐性がある！")) return;
	if (!rf(s, &monster_race::flags3, RF3_HURT_LITE)) return;
	lore(s, &monster_race::r_flags3, RF3_HURT_LITE);
	s.dam *= 2;
	note(s, "は光に身をすくめた！");
	s.note_dies = "は光を受けてしぼんでしまった！";
}

// Races that light does not hurt take nothing and the hit is not obvious. The others take the
// plain damage, not the double of pm_lite.
void pm_lite_weak(pm_state &s)
{
	if (!rf(s, &monster_race::flags3, RF3_HURT_LITE)) {
		s.obvious = FALSE;
		s.dam = 0;
		return;
	}
	lore(s, &monster_race::r_flags3, RF3_HURT_LITE);
	note(s, "は光に身をすくめた！");
	s.note_dies = "は光を受けてしぼんでしまった！";
}

void pm_dark(pm_state &s)
{
	if (rf(s, &monster_race::flags4, RF4_BR_DARK) || rf(s, &monster_race::flags3, RF3_ORC | RF3_HURT_LITE))
		resist(s, 2, "には耐性がある！");
}

void pm_pois(pm_state &s)
{
	// One hit in four poisons. The amount is rolled first, doubled for susceptible races and wiped
	// at the end for immune ones, who may still take the reduced damage.
	if (Rand_div(100) < 25) s.do_pois = status_amount(11, s.r);
	if (rf(s, &monster_race::flags9, RF9_SUSCEP_POIS)) s.do_pois *= 2;
	pm_element(s, &monster_race::flags9, RF9_SUSCEP_POIS, &monster_race::r_flags9, RF3_IM_POIS, "にはかなり耐性がある！");
	if (rf(s, &monster_race::flags3, RF3_IM_POIS)) s.do_pois = 0;
}

void pm_shards(pm_state &s)
{
	if (Rand_div(100) < 33) s.do_bleed = status_amount(15, s.r);
	// Resisting also cancels the bleeding just rolled, so this has to follow the roll.
	if (pm_breath_res(s, RF4_BR_SHAR, 3, "には耐性がある。")) {
		s.do_bleed = 0;
		s.do_dist = 0;
		s.do_poly = FALSE;
	}
}

void pm_sound(pm_state &s)
{
	// Sound from a monster stuns without a roll. Otherwise the chance grows with the player's
	// level: 50 in 80 at level 20, and certain from level 50.
	if (s.who > 0 || Rand_div(100 - p_ptr->lev) < 50) s.do_stun = status_amount(15, s.r);
	pm_breath_res(s, RF4_BR_SOUN, 2, "には耐性がある。");
}

void pm_confusion(pm_state &s)
{
	s.do_conf = status_amount(15, s.r);
	if (pm_breath_res(s, RF4_BR_CONF, 2, "には耐性がある。")) return;
	if (rf(s, &monster_race::flags3, RF3_NO_CONF)) {
		s.dam /= 2;
		note(s, "はいくらか耐性を示した。");
	}
}

// Away from the player along the main axis of the line between them.
void push_direction(int my, int mx, int *dy, int *dx)
{
	int DX = (mx - px) * 10, DY = (my - py) * 10;
	// Zero differences become 1 because both are divisors below. The sign this forces does not
	// matter on a straight line, where that axis gets no step.
	if (!DX) DX = 1;
	if (!DY) DY = 1;
	int sx = DX > 0 ? 1 : -1, sy = DY > 0 ? 1 : -1;
	// Integer division gives 0 when one axis is more than twice the other. An offset of 5 across
	// and 2 down gives 40 / 50 = 0, a sideways push; 4 across and 3 down gives 60 / 40 = 1 and 80
	// / 30 = 2, a diagonal one.
	if (!(2 * DY / DX)) {
		*dy = 0;
		*dx = sx;
	} else if (!(2 * DX / DY)) {
		*dy = sy;
		*dx = 0;
	} else {
		*dy = sy;
		*dx = sx;
	}
}

void pm_force(pm_state &s)
{
	if (s.who == WHO_PLAYER) {
		s.do_push = TRUE;
		push_direction(s.y, s.x, &s.push_dy, &s.push_dx);
		note(s, " is thrown away.");
	} else {
		// Adding r + 1 before dividing keeps the stun at 1 or more: 1 to 15 at distance 0, 1 to 5
		// at distance 2.
		s.do_stun = (Rand_div(15) + s.r + 1) / (s.r + 1);
	}
	pm_breath_res(s, RF4_BR_WALL, 3, "には耐性がある。");
}

void pm_inertia(pm_state &s)
{
	if (!pm_breath_res(s, RF4_BR_INER, 3, "には耐性がある。")) pm_slow(s);
}

void pm_ice(pm_state &s)
{
	// Unlike the stun of pm_force this can fade out: 2 to 16 at the centre, but 0 to 4 at distance
	// 3.
	s.do_stun = (Rand_div(15) + 2) / (s.r + 1);
	if (Rand_div(100) < 33) s.do_bleed = status_amount(15, s.r);
	if (rf(s, &monster_race::flags3, RF3_SUSCEP_COLD)) s.do_bleed *= 2;
	pm_element(s, &monster_race::flags3, RF3_SUSCEP_COLD, &monster_race::r_flags3, RF3_IM_COLD, "にはかなり耐性がある。");
	// Immunity is settled last, so it also removes bleeding that was doubled for susceptibility.
	if (rf(s, &monster_race::flags3, RF3_IM_COLD)) s.do_bleed = 0;
}

void pm_chaos(pm_state &s)
{
	s.do_poly = TRUE;
	// Gives 6 to 16 turns' worth at distance 0 and 2 to 6 at distance 2.
	s.do_conf = (Rand_div(11) + 6 + s.r) / (s.r + 1);
	// Chaos breathers resist outright, demons one time in three.
	if (rf(s, &monster_race::flags4, RF4_BR_CHAO) || (rf(s, &monster_race::flags3, RF3_DEMON) && !Rand_div(3))) {
		resist(s, 3, "には耐性がある。");
		s.do_poly = FALSE;
		s.do_dist = 0;
		s.do_bleed = 0;
	}
}

void pm_nether(pm_state &s)
{
	// The order ranks the traits: undead are wholly immune, then the resistance counts, and evil
	// halves the damage only for races with neither.
	if (rf(s, &monster_race::flags3, RF3_UNDEAD)) {
		s.dam = 0;
		note(s, "には完全な耐性がある。");
		lore(s, &monster_race::r_flags3, RF3_UNDEAD);
	} else if (rf(s, &monster_race::flags3, RF3_RES_NETH)) {
		pm_res3(s, RF3_RES_NETH, 3);
	} else if (rf(s, &monster_race::flags3, RF3_EVIL)) {
		s.dam /= 2;
		note(s, "はいくらか耐性を示した。");
		lore(s, &monster_race::r_flags3, RF3_EVIL);
	}
}

void pm_gravity(pm_state &s)
{
	s.do_dist = 10;
	// Resisting teleportation cancels the displacement alone; slowing, stunning and the damage
	// still follow.
	if (rf(s, &monster_race::flags3, RF3_RES_TELE)) {
		if (unique(s)) {
			lore(s, &monster_race::r_flags3, RF3_RES_TELE);
			note(s, "には効果がなかった。");
			s.do_dist = 0;
		} else if (Rand_div(100) + 1 < s.m_ptr->level) {
			lore(s, &monster_race::r_flags3, RF3_RES_TELE);
			note(s, "には耐性がある！");
			s.do_dist = 0;
		}
	}
	if (pm_breath_res(s, RF4_BR_GRAV, 3, "には耐性がある。")) {
		s.do_dist = 0;
		s.do_poly = FALSE;
		s.do_bleed = 0;
		return;
	}
	pm_slow(s);
	s.do_stun = stun_roll(s.dam);
	// This save is tested apart from the one inside pm_slow, and failure here clears the stun but
	// not the slowing or the damage.
	if (unique(s) || level_save(s, s.dam)) {
		s.do_stun = 0;
		no_effect(s, "には効果がなかった。");
	}
}

void pm_kill_wall(pm_state &s)
{
	// Races that are not hurt by rock remover take nothing; the rest take the full damage.
	if (!rf(s, &monster_race::flags3, RF3_HURT_ROCK)) {
		s.obvious = FALSE;
		s.dam = 0;
		return;
	}
	lore(s, &monster_race::r_flags3, RF3_HURT_ROCK);
	note(s, "の皮膚がただれた！");
	s.note_dies = "はドロドロに溶けた！";
}

void pm_clone(pm_state &s)
{
	s.m_ptr->hp = s.m_ptr->maxhp;
	// The original is healed and, below 150, sped up whether or not a copy appears.
	if (s.m_ptr->mspeed < 150) s.m_ptr->mspeed += 10;
	// The copy of a friend is itself friendly two times in three; any other monster's copy never
	// is.
	bool friendly = is_friend(s.m_ptr) > 0 && Rand_div(3) < 2;
	if (multiply_monster(s.m_idx, friendly, TRUE)) note(s, "が分裂した！");
	s.dam = 0;
}

void pm_poly(pm_state &s)
{
	s.do_poly = TRUE;
	// Quest monsters are barred along with uniques, since a change of race would take the quest's
	// target away.
	if (unique(s) || quest_monster(s) || level_save(s, s.dam)) {
		no_effect(s, "には効果がなかった。");
		s.do_poly = FALSE;
	}
	s.dam = 0;
}

void pm_speed(pm_state &s)
{
	// Tested before the gain, so from a base speed of 110 a monster goes 110, 120, 130 and then
	// stops.
	if (s.m_ptr->mspeed < s.m_ptr->speed + 15) s.m_ptr->mspeed += 10;
	note(s, "の動きが速くなった。");
	s.dam = 0;
}

void pm_old_slow(pm_state &s)
{
	if (!unique(s) && !level_save(s, s.dam)) {
		if (s.m_ptr->mspeed > 60) s.m_ptr->mspeed -= 10;
		note(s, "の動きが遅くなった。");
	} else {
		no_effect(s, "には効果がなかった！");
	}
	s.dam = 0;
}

void pm_old_conf(pm_state &s)
{
	pm_conf_save(s);
	s.dam = 0;
}

void pm_old_sleep(pm_state &s)
{
	// Kept in a variable because the lore is updated only when the trait itself is present, not
	// for uniques or lucky saves.
	bool no_sleep = rf(s, &monster_race::flags3, RF3_NO_SLEEP);
	if (!unique(s) && !no_sleep && !level_save(s, s.dam)) {
		note(s, "は眠り込んでしまった！");
		s.do_sleep = 500;
	} else {
		no_effect(s, "には効果がなかった！");
		if (no_sleep) lore(s, &monster_race::r_flags3, RF3_NO_SLEEP);
	}
	s.dam = 0;
}

void pm_drain(pm_state &s)
{
	// Living races return here with the damage untouched. Those without life to drain, by trait or
	// by the symbols E, g and v, go on to lose it all.
	if (!rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_DEMON | RF3_NONLIVING) && !symbol_in(s, "Egv")) return;
	if (rf(s, &monster_race::flags3, RF3_UNDEAD)) lore(s, &monster_race::r_flags3, RF3_UNDEAD);
	if (rf(s, &monster_race::flags3, RF3_DEMON)) lore(s, &monster_race::r_flags3, RF3_DEMON);
	no_effect(s, "には効果がなかった！");
	s.dam = 0;
}

void pm_rocket(pm_state &s)
{
	if (Rand_div(100) < 12) s.do_bleed = status_amount(15, s.r);
	// Shard breathers take half and do not bleed, so the bleeding rolled above is cleared.
	if (rf(s, &monster_race::flags4, RF4_BR_SHAR)) {
		s.dam /= 2;
		s.do_bleed = 0;
		note(s, "はいくらか耐性を示した。");
	}
}

void pm_nuke(pm_state &s)
{
	// Poison immunity also protects from the change of shape, which strikes one time in three
	// otherwise.
	if (rf(s, &monster_race::flags3, RF3_IM_POIS))
		pm_res3(s, RF3_IM_POIS, 3);
	else if (!Rand_div(3))
		s.do_poly = TRUE;
}

// Holds the monster through the sleep counter like pm_old_sleep, but RF3_NO_SLEEP gives no
// protection.
void pm_stasis(pm_state &s)
{
	if (!unique(s) && !level_save(s, s.dam)) {
		note(s, "は動けなくなった！");
		s.do_sleep = 500;
	} else {
		no_effect(s, "には効果がなかった！");
	}
	s.dam = 0;
}

void pm_death_ray(pm_state &s)
{
	if (rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_NONLIVING)) {
		if (rf(s, &monster_race::flags3, RF3_UNDEAD)) lore(s, &monster_race::r_flags3, RF3_UNDEAD);
		no_effect(s, "には完全な耐性がある。");
		s.dam = 0;
		return;
	}
	// A unique gets past this only one time in 888; other monsters go straight to the contest.
	bool eligible = !unique(s) || Rand_div(888) == 665;
	if (eligible) {
		// At level 30 the save lies between 31 and 50. With damage 200 the reach is 201 to 210,
		// and the hit is drawn evenly from 1 up to it, so strong rays mostly win. A flat one in a
		// hundred succeeds regardless.
		int save = Rand_div(20) + 1 + s.m_ptr->level;
		int reach = Rand_div(10) + 1 + s.dam;
		int hit = Rand_div(reach) + 1;
		if (save <= hit || Rand_div(100) == 65) {
			// The ray's own damage is replaced: a level 30 player deals 6000.
			s.dam = p_ptr->lev * 200;
			return;
		}
	}
	no_effect(s, "には耐性がある！");
	s.dam = 0;
}

void pm_stun(pm_state &s)
{
	pm_stun_save(s);
	s.dam = 0;
}

void pm_holy_fire(pm_state &s)
{
	// Good is tested before evil, so it decides for a race carrying both. Races with neither trait
	// resist.
	if (rf(s, &monster_race::flags3, RF3_GOOD)) {
		s.dam = 0;
		note(s, "には完全な耐性がある。");
		lore(s, &monster_race::r_flags3, RF3_GOOD);
	} else if (rf(s, &monster_race::flags3, RF3_EVIL)) {
		s.dam *= 2;
		note(s, "はひどい痛手を受けた。");
		lore(s, &monster_race::r_flags3, RF3_EVIL);
	} else {
		resist(s, 3, "には耐性がある。");
	}
}

void pm_hell_fire(pm_state &s)
{
	if (!rf(s, &monster_race::flags3, RF3_EVIL)) return;
	s.dam *= 2;
	note(s, "はひどい痛手を受けた。");
	lore(s, &monster_race::r_flags3, RF3_EVIL);
}

void pm_disintegrate(pm_state &s)
{
	if (rf(s, &monster_race::flags3, RF3_HURT_ROCK)) {
		lore(s, &monster_race::r_flags3, RF3_HURT_ROCK);
		note(s, "の皮膚がただれた！");
		s.dam *= 2;
		s.note_dies = "は蒸発した！";
	}
	// Comes after the doubling, so a unique hurt by rock remover goes from 100 to 200 and then to
	// 25. The monster's level plus 10 is rolled against the player's level.
	if (unique(s) && Rand_div(s.m_ptr->level + 10) > Rand_div(p_ptr->lev)) {
		note(s, "には耐性がある。");
		s.dam /= 8;
	}
}

void pm_telekinesis(pm_state &s)
{
	s.do_dist = 7;
	s.do_stun = stun_roll(s.dam);
	// With damage 40 the bar lies between 6 and 45, so levels up to 6 never resist. Resisting
	// drops the stun but not the push of 7.
	if (unique(s) || s.m_ptr->level > Rand_div(s.dam) + 6) {
		s.do_stun = 0;
		s.obvious = FALSE;
	}
}

void pm_stun_conf(pm_state &s)
{
	pm_conf_save(s);
	pm_stun_save(s);
}

void pm_conf_dam(pm_state &s)
{
	// Success leaves the damage in place; pm_old_conf runs the same save and then clears it.
	if (!pm_conf_save(s)) s.do_stun = 0;
}

void pm_implosion(pm_state &s)
{
	pm_stun_save(s);
	// Overrides whatever the save decided, since a race that is not alive is immune to both stun
	// and damage.
	if (rf(s, &monster_race::flags3, RF3_NONLIVING)) {
		s.dam = 0;
		s.do_stun = 0;
		no_effect(s, "には効果がなかった！");
	}
}

// No level save here: fearless races escape, the rest flee. Damage 20 gives 10 + 1 plus 0 to 9, so
// 11 to 20.
void pm_fear(pm_state &s)
{
	if (rf(s, &monster_race::flags3, RF3_NO_FEAR))
		note(s, "には効果がなかった。");
	else
		s.do_fear = s.dam / 2 + 1 + Rand_div(s.dam / 2);
	s.dam = 0;
}

// There is no save for ordinary monsters, and uniques are not touched at all.
void pm_death(pm_state &s)
{
	if (!unique(s)) {
		s.dam = 32535;
		return;
	}
	note(s, "には耐性がある。");
	s.dam = 0;
}

// A demon's soul caught in a corpse when the blow would kill it.
void pm_demonsoul(pm_state &s)
{
	if (unique(s) || quest_monster(s) || !rf(s, &monster_race::flags3, RF3_DEMON)) {
		no_effect(s, "には効果がなかった！");
		s.dam = 0;
		return;
	}
	// The corpse appears only if the blow exceeds the current hit points: 51 against 50 does, 50
	// does not. The damage stays in the record either way, so the monster is still struck.
	if (s.dam <= s.m_ptr->hp) return;

	int k_idx = lookup_kind(TV_CORPSE, 1);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	forge.pval = 100000;
	forge.pval2 = s.m_ptr->r_idx;
	// The most its hit dice can give: 10 dice of 8 sides make 80.
	forge.pval3 = maxroll(s.r_ptr->hdice, s.r_ptr->hside);
	// The division applies to the roll alone, so a race weighing 200 leaves a corpse of 201 to
	// 220.
	forge.weight = s.r_ptr->weight + Rand_div(s.r_ptr->weight) / 10 + 1;
	drop_near(&forge, -1, s.y, s.x);
}

void pm_dispel_living(pm_state &s)
{
	// Undead and nonliving races are excluded here, so flag 0 is right for the rest.
	if (rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_NONLIVING))
		s.skipped = TRUE;
	else
		pm_dispel(s, 0);
}

void pm_probe(pm_state &s)
{
	do_probe(s.m_idx);
	s.dam = 0;
}

// The player strikes the monster in melee; nothing more is done here.
void pm_attack(pm_state &s)
{
	py_attack(s.y, s.x, 5);
	// The melee has already dealt its own harm, so the record must not be applied on top.
	s.skipped = TRUE;
}

// Whether a projection of the player's makes a non-hostile monster angry.

void pm_kind(pm_state &s)
{
	auto F3 = &monster_race::flags3;
	auto R3 = &monster_race::r_flags3;
	auto F9 = &monster_race::flags9;
	auto R9 = &monster_race::r_flags9;

	switch (s.typ) {
	case GF_ELEC: pm_element(s, F9, RF9_SUSCEP_ELEC, R9, RF3_IM_ELEC, "にはかなり耐性がある！"); break;
	case GF_POIS: pm_pois(s); break;
	case GF_ACID: pm_element(s, F9, RF9_SUSCEP_ACID, R9, RF3_IM_ACID, "にはかなり耐性がある！"); break;
	case GF_COLD: pm_element(s, F3, RF3_SUSCEP_COLD, R3, RF3_IM_COLD, "にはかなり耐性がある！"); break;
	case GF_FIRE: pm_element(s, F3, RF3_SUSCEP_FIRE, R3, RF3_IM_FIRE, "にはかなり耐性がある！"); break;
	// No race trait alters these kinds, so the damage goes through as it came.
	case GF_MISSILE:
	case GF_ARROW:
	case GF_MANA:
	case GF_METEOR: break;
	case GF_PLASMA: pm_res3(s, RF3_RES_PLAS, 3); break;
	case GF_WATER: pm_water(s); break;
	case GF_LITE: pm_lite(s); break;
	case GF_DARK: pm_dark(s); break;
	case GF_LITE_WEAK: pm_lite_weak(s); break;
	case GF_SHARDS: pm_shards(s); break;
	case GF_SOUND: pm_sound(s); break;
	case GF_CONFUSION: pm_confusion(s); break;
	case GF_FORCE: pm_force(s); break;
	case GF_INERTIA: pm_inertia(s); break;
	case GF_ICE: pm_ice(s); break;
	case GF_CHAOS: pm_chaos(s); break;
	case GF_NETHER: pm_nether(s); break;
	case GF_DISENCHANT: pm_res3(s, RF3_RES_DISE, 3); break;
	case GF_NEXUS: pm_res3(s, RF3_RES_NEXU, 3); break;
	case GF_TIME: pm_breath_res(s, RF4_BR_TIME, 3, "には耐性がある。"); break;
	case GF_GRAVITY: pm_gravity(s); break;
	case GF_KILL_WALL: pm_kill_wall(s); break;
	case GF_OLD_CLONE: pm_clone(s); break;
	case GF_OLD_POLY: pm_poly(s); break;
	case GF_OLD_HEAL:
	case GF_RAISE: pm_heal(s); break;
	case GF_OLD_SPEED: pm_speed(s); break;
	case GF_OLD_SLOW: pm_old_slow(s); break;
	case GF_OLD_CONF: pm_old_conf(s); break;
	case GF_OLD_SLEEP: pm_old_sleep(s); break;
	case GF_OLD_DRAIN: pm_drain(s); break;
	case GF_AWAY_UNDEAD: pm_away(s, RF3_UNDEAD); break;
	case GF_AWAY_EVIL: pm_away(s, RF3_EVIL); break;
	case GF_AWAY_ALL: pm_away(s, 0); break;
	case GF_TURN_UNDEAD: pm_turn(s, RF3_UNDEAD); break;
	case GF_TURN_EVIL: pm_turn(s, RF3_EVIL); break;
	case GF_TURN_ALL: pm_turn_all(s); break;
	case GF_DISP_UNDEAD: pm_dispel(s, RF3_UNDEAD); break;
	case GF_DISP_EVIL: pm_dispel(s, RF3_EVIL); break;
	case GF_DISP_DEMON: pm_dispel(s, RF3_DEMON); break;
	case GF_DISP_GOOD: pm_dispel(s, RF3_GOOD); break;
	case GF_DISP_ALL: pm_dispel(s, 0); break;
	case GF_DISP_LIVING: pm_dispel_living(s); break;
	case GF_ROCKET: pm_rocket(s); break;
	case GF_NUKE: pm_nuke(s); break;
	case GF_STASIS: pm_stasis(s); break;
	case GF_DEATH_RAY: pm_death_ray(s); break;
	case GF_STUN: pm_stun(s); break;
	case GF_HOLY_FIRE: pm_holy_fire(s); break;
	case GF_HELL_FIRE: pm_hell_fire(s); break;
	case GF_DISINTEGRATE: pm_disintegrate(s); break;
	case GF_CHARM: pm_charm(s, FALSE); break;
	case GF_STAR_CHARM: pm_charm(s, TRUE); break;
	case GF_CONTROL_UNDEAD: pm_control(s, RF3_UNDEAD, FALSE, "は既にあなたの奴隷だ！"); break;
	case GF_CONTROL_ANIMAL: pm_control(s, RF3_ANIMAL, TRUE, "はなついた。"); break;
	case GF_CONTROL_DEMON: pm_control(s, RF3_DEMON, TRUE, "はあなたに従った！"); break;
	case GF_PSI: pm_psi(s); break;
	case GF_PSI_DRAIN: pm_psi_drain(s); break;
	case GF_TELEKINESIS: pm_telekinesis(s); break;
	case GF_DOMINATION: pm_domination(s); break;
	case GF_IDENTIFY: pm_probe(s); break;
	case GF_STUN_CONF: pm_stun_conf(s); break;
	// Called without the pm_stun wrapper, which would clear the damage.
	case GF_STUN_DAM: pm_stun_save(s); break;
	case GF_CONF_DAM: pm_conf_dam(s); break;
	case GF_IMPLOSION: pm_implosion(s); break;
	case GF_FEAR: pm_fear(s); break;
	case GF_DEATH: pm_death(s); break;
	case GF_TRAP_DEMONSOUL: pm_demonsoul(s); break;
	case GF_ATTACK: pm_attack(s); break;
	// A kind without a row leaves the monster alone, so a new kind has no effect here until it
	// gets a case.
	default: s.skipped = TRUE; break;
	}
}


} // namespace pm
