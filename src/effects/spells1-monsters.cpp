// Projections on the monster of a grid. The kind's row fills one working
// record (damage, notes, pending poison, bleeding, stun, confusion, fear,
// sleep, teleport, push, polymorph); the record is then applied and
// reported once: caps, damage over time, polymorph or push or teleport or
// stun or confusion, fear, the damage itself and the messages.
//
// Also: the anger of friendly monsters, the mind attacks with their
// backlash on the player, and polymorph.
#include "effects/spells1.h"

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

namespace {

// One call of project_m.
struct pm_state {
	int who, r, y, x, dam, typ;
	int m_idx;
	monster_type *m_ptr;
	const monster_race *r_ptr; // the effective race
	monster_race *lore_ptr; // the race table entry that keeps the lore
	char m_name[80];

	bool seen, obvious, skipped;
	cptr note, note_dies;
	int do_pois, do_bleed, do_stun, do_conf, do_fear, do_sleep, do_dist;
	bool do_poly, do_push;
	int push_dy, push_dx;
};

bool rf(const pm_state &s, u32b monster_race::*word, u32b flag)
{
	return (s.r_ptr->*word & flag) != 0;
}

bool unique(const pm_state &s)
{
	return rf(s, &monster_race::flags1, RF1_UNIQUE);
}

bool quest_monster(const pm_state &s)
{
	return (s.m_ptr->mflag & MFLAG_QUEST) != 0;
}

// Lets the recall show the flag, when the player saw the monster.
void lore(pm_state &s, u32b monster_race::*rword, u32b flag)
{
	if (s.seen) s.lore_ptr->*rword |= flag;
}

void note(pm_state &s, cptr text)
{
	s.note = text;
}

// The note and the end of the obvious flag of a failed attempt.
void no_effect(pm_state &s, cptr text)
{
	s.note = text;
	s.obvious = FALSE;
}

void resist(pm_state &s, int k, cptr text)
{
	s.dam = s.dam * k / (7 + Rand_div(6));
	s.note = text;
}

bool level_save(const pm_state &s, int d)
{
	return s.m_ptr->level > Rand_div(MAX(1, d - 10)) + 11;
}

int stun_roll(int dam)
{
	return damroll(p_ptr->lev / 10 + 3, dam) + 1;
}

int conf_roll(int dam)
{
	return damroll(3, dam / 2) + 1;
}

int status_amount(int n, int r)
{
	return (Rand_div(n) + 11 + r) / (r + 1);
}

bool symbol_in(const pm_state &s, cptr set)
{
	return s.r_ptr->d_char && strchr(set, s.r_ptr->d_char) != nullptr;
}

// ---- Rows shared by several kinds ----

// An element with its susceptibility and its immunity.
void pm_element(pm_state &s, u32b monster_race::*sword, u32b suscep, u32b monster_race::*srword, u32b im, cptr im_note)
{
	if (rf(s, sword, suscep)) {
		s.dam *= 3;
		note(s, "はひどい痛手を受けた。");
		lore(s, srword, suscep);
	}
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
	return TRUE;
}

// Slowing by inertia and gravity: FALSE when it failed.
bool pm_slow(pm_state &s)
{
	if (unique(s) || level_save(s, s.dam)) {
		s.obvious = FALSE;
		return FALSE;
	}
	if (s.m_ptr->mspeed > 60) s.m_ptr->mspeed -= 10;
	note(s, "の動きが遅くなった。");
	return TRUE;
}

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
	if (rf(s, &monster_race::flags3, RF3_NO_CONF)) lore(s, &monster_race::r_flags3, RF3_NO_CONF);
	no_effect(s, "には効果がなかった！");
	return FALSE;
}

void pm_heal(pm_state &s)
{
	s.m_ptr->csleep = 0;
	s.m_ptr->hp = (s16b)MIN((int)s.m_ptr->maxhp, s.m_ptr->hp + s.dam);
	if (health_who == s.m_idx) p_ptr->redraw |= PR_HEALTH;
	note(s, "は体力を回復したようだ。");
	s.dam = 0;
}

// Teleport-away kinds; flag 0 works on every race.
void pm_away(pm_state &s, u32b flag)
{
	s.obvious = FALSE;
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
		if (Rand_div(100) + 1 < s.m_ptr->level) {
			lore(s, &monster_race::r_flags3, RF3_RES_TELE);
			note(s, "には耐性がある！");
			return;
		}
	}
	s.obvious = s.seen;
	if (flag) lore(s, &monster_race::r_flags3, flag);
	s.do_dist = dist;
}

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
	if (flag) lore(s, &monster_race::r_flags3, flag);
	note(s, "は身震いした。");
	s.note_dies = "はドロドロに溶けた！";
}

// Charming: whether the monster gives in, then what it becomes.
void pm_charm(pm_state &s, bool star)
{
	int power = adj_con_fix[p_ptr->stat_ind[A_CHR]] + s.dam - 11;
	bool ok = !unique(s) && !quest_monster(s) && !rf(s, &monster_race::flags3, RF3_NO_CONF) &&
	    s.m_ptr->level <= Rand_div(MAX(1, power)) + 6;
	s.dam = 0;
	if (!ok) {
		if (rf(s, &monster_race::flags3, RF3_NO_CONF)) lore(s, &monster_race::r_flags3, RF3_NO_CONF);
		no_effect(s, "には効果がなかった！");
		return;
	}
	if (p_ptr->aggravate) {
		note(s, "はあなたに敵意を抱いている！");
		return;
	}
	if (is_friend(s.m_ptr) >= 0) return;
	if (!star)
		s.m_ptr->status = MSTATUS_FRIEND;
	else
		s.m_ptr->status = can_create_companion() ? MSTATUS_COMPANION : MSTATUS_PET;
	note(s, "は突然友好的になったようだ！");
}

void pm_control(pm_state &s, u32b need, bool refuse_no_conf, cptr yield_note)
{
	bool no_conf = rf(s, &monster_race::flags3, RF3_NO_CONF);
	bool ok = !unique(s) && !quest_monster(s) && rf(s, &monster_race::flags3, need) && !(refuse_no_conf && no_conf) &&
	    !level_save(s, s.dam);
	s.dam = 0;
	if (!ok) {
		if (refuse_no_conf && no_conf) lore(s, &monster_race::r_flags3, RF3_NO_CONF);
		no_effect(s, "には効果がなかった！");
		return;
	}
	if (p_ptr->aggravate) {
		note(s, "はあなたに敵意を抱いている！");
		return;
	}
	s.m_ptr->status = MSTATUS_PET;
	note(s, yield_note);
}

// ---- Mind attacks ----

bool corrupted_mind(const pm_state &s)
{
	return rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_DEMON) && s.m_ptr->level > p_ptr->lev / 2 && !Rand_div(2);
}

bool dull_mind(const pm_state &s)
{
	return rf(s, &monster_race::flags2, RF2_STUPID | RF2_WEIRD_MIND) || rf(s, &monster_race::flags3, RF3_ANIMAL);
}

// The attack comes back at the player; FALSE when the player's saving
// throw turns it away.
bool backlash(pm_state &s)
{
	s.note = nullptr;
	msg_format("%^sの堕落した精神は攻撃を跳ね返した！", s.m_name);
	if (Rand_div(100) < p_ptr->skill_sav) {
		msg_print("しかし効力を跳ね返した！");
		return FALSE;
	}
	return TRUE;
}

void killer_name(const pm_state &s, char *buf)
{
	monster_desc(buf, s.m_ptr, 0x88);
}

// One of four ailments of the turned-back attack.
void backlash_ailment(pm_state &s, int which, int amount)
{
	switch (which) {
	case 0: set_stun(p_ptr->stun + amount); break;
	case 1: set_confused(p_ptr->confused + amount); break;
	default:
		if (rf(s, &monster_race::flags3, RF3_NO_FEAR))
			note(s, "には効果がなかった。");
		else
			set_afraid(p_ptr->afraid + amount);
		break;
	}
}

void pm_psi_backlash(pm_state &s)
{
	if (!backlash(s)) {
		s.dam = 0;
		return;
	}
	char killer[80];
	killer_name(s, killer);
	take_hit(s.dam, killer);
	if (!Rand_div(4)) {
		switch (randint(4)) {
		case 1: set_confused(p_ptr->confused + 4 + Rand_div(s.dam)); break;
		case 2: set_stun(p_ptr->stun + 1 + Rand_div(s.dam)); break;
		case 3: backlash_ailment(s, 2, 4 + Rand_div(s.dam)); break;
		default:
			if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + 1 + Rand_div(s.dam));
			break;
		}
	}
	s.dam = 0;
}

void pm_psi(pm_state &s)
{
	s.note_dies = "の精神は崩壊し、肉体は抜け殻となった。";
	if (rf(s, &monster_race::flags2, RF2_EMPTY_MIND)) {
		s.dam = 0;
		note(s, "には完全な耐性がある。");
	} else if (dull_mind(s) || s.m_ptr->level > Rand_div(3 * s.dam) + 1) {
		s.dam /= 3;
		note(s, "には耐性がある。");
		if (corrupted_mind(s)) pm_psi_backlash(s);
	}
	if (s.dam > 0 && !Rand_div(4)) {
		int amount = 4 + Rand_div(s.dam);
		switch (randint(4)) {
		case 1: s.do_conf = amount; break;
		case 2: s.do_stun = amount; break;
		case 3: s.do_fear = amount; break;
		default: s.do_sleep = amount; break;
		}
	}
}

void pm_psi_drain_backlash(pm_state &s)
{
	if (backlash(s)) {
		msg_print("精神エネルギーを吸いとられた！");
		int d = damroll(5, s.dam) / 2;
		p_ptr->csp = (p_ptr->csp > d) ? p_ptr->csp - d : 0;
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_SPELL;
		char killer[80];
		killer_name(s, killer);
		take_hit(s.dam, killer);
	}
	s.dam = 0;
}

void pm_psi_drain(pm_state &s)
{
	s.note_dies = "の精神は崩壊し、肉体は抜け殻となった。";
	if (rf(s, &monster_race::flags2, RF2_EMPTY_MIND)) {
		s.dam = 0;
		note(s, "には完全な耐性がある！");
	} else if (!dull_mind(s) && s.m_ptr->level <= Rand_div(3 * s.dam) + 1) {
		if (s.dam > 0) {
			msg_format("あなたは%sの苦痛を精神エネルギーに変換した！", s.m_name);
			p_ptr->csp = MIN(p_ptr->msp, p_ptr->csp + damroll(5, s.dam) / 4);
			p_ptr->redraw |= PR_MANA;
			p_ptr->window |= PW_SPELL;
		}
	} else {
		s.dam /= 3;
		note(s, "には耐性がある。");
		if (corrupted_mind(s)) pm_psi_drain_backlash(s);
	}
}

void pm_domination(pm_state &s)
{
	if (is_friend(s.m_ptr) > 0) return;
	int dam = s.dam;
	s.dam = 0;

	bool no_conf = rf(s, &monster_race::flags3, RF3_NO_CONF);
	if (!unique(s) && !no_conf && !level_save(s, dam)) {
		if (dam >= 30 && dam > Rand_div(100) + 1) {
			note(s, "があなたに隷属した。");
			s.m_ptr->status = MSTATUS_PET;
			return;
		}
		switch (Rand_div(4)) {
		case 0: s.do_stun = dam / 2; break;
		case 1: s.do_conf = dam / 2; break;
		default: s.do_fear = dam; break;
		}
		return;
	}
	if (no_conf) lore(s, &monster_race::r_flags3, RF3_NO_CONF);
	s.do_conf = 0;
	if (!corrupted_mind(s)) {
		no_effect(s, "には効果がなかった！");
		return;
	}
	if (!backlash(s)) return;
	int which = Rand_div(4);
	if (which > 2) which = 2;
	backlash_ailment(s, which, which < 2 ? dam / 2 : dam);
}

// ---- Rows of single kinds that need more than a line ----

void pm_water(pm_state &s)
{
	cptr ename = r_name + s.r_ptr->name;
	if (s.r_ptr->d_char == 'E' && (ename[0] == 'W' || strstr(ename, "Unmaker"))) {
		note(s, "には完全な耐性がある。");
		s.dam = 0;
		return;
	}
	pm_res3(s, RF3_RES_WATE, 3);
}

void pm_lite(pm_state &s)
{
	if (pm_breath_res(s, RF4_BR_LITE, 2, "には耐性がある！")) return;
	if (!rf(s, &monster_race::flags3, RF3_HURT_LITE)) return;
	lore(s, &monster_race::r_flags3, RF3_HURT_LITE);
	s.dam *= 2;
	note(s, "は光に身をすくめた！");
	s.note_dies = "は光を受けてしぼんでしまった！";
}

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
	if (Rand_div(100) < 25) s.do_pois = status_amount(11, s.r);
	if (rf(s, &monster_race::flags9, RF9_SUSCEP_POIS)) s.do_pois *= 2;
	pm_element(s, &monster_race::flags9, RF9_SUSCEP_POIS, &monster_race::r_flags9, RF3_IM_POIS, "にはかなり耐性がある！");
	if (rf(s, &monster_race::flags3, RF3_IM_POIS)) s.do_pois = 0;
}

void pm_shards(pm_state &s)
{
	if (Rand_div(100) < 33) s.do_bleed = status_amount(15, s.r);
	if (pm_breath_res(s, RF4_BR_SHAR, 3, "には耐性がある。")) {
		s.do_bleed = 0;
		s.do_dist = 0;
		s.do_poly = FALSE;
	}
}

void pm_sound(pm_state &s)
{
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
	if (!DX) DX = 1;
	if (!DY) DY = 1;
	int sx = DX > 0 ? 1 : -1, sy = DY > 0 ? 1 : -1;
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
	s.do_stun = (Rand_div(15) + 2) / (s.r + 1);
	if (Rand_div(100) < 33) s.do_bleed = status_amount(15, s.r);
	if (rf(s, &monster_race::flags3, RF3_SUSCEP_COLD)) s.do_bleed *= 2;
	pm_element(s, &monster_race::flags3, RF3_SUSCEP_COLD, &monster_race::r_flags3, RF3_IM_COLD, "にはかなり耐性がある。");
	if (rf(s, &monster_race::flags3, RF3_IM_COLD)) s.do_bleed = 0;
}

void pm_chaos(pm_state &s)
{
	s.do_poly = TRUE;
	s.do_conf = (Rand_div(11) + 6 + s.r) / (s.r + 1);
	if (rf(s, &monster_race::flags4, RF4_BR_CHAO) || (rf(s, &monster_race::flags3, RF3_DEMON) && !Rand_div(3))) {
		resist(s, 3, "には耐性がある。");
		s.do_poly = FALSE;
		s.do_dist = 0;
		s.do_bleed = 0;
	}
}

void pm_nether(pm_state &s)
{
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
	if (unique(s) || level_save(s, s.dam)) {
		s.do_stun = 0;
		no_effect(s, "には効果がなかった。");
	}
}

void pm_kill_wall(pm_state &s)
{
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
	if (s.m_ptr->mspeed < 150) s.m_ptr->mspeed += 10;
	bool friendly = is_friend(s.m_ptr) > 0 && Rand_div(3) < 2;
	if (multiply_monster(s.m_idx, friendly, TRUE)) note(s, "が分裂した！");
	s.dam = 0;
}

void pm_poly(pm_state &s)
{
	s.do_poly = TRUE;
	if (unique(s) || quest_monster(s) || level_save(s, s.dam)) {
		no_effect(s, "には効果がなかった。");
		s.do_poly = FALSE;
	}
	s.dam = 0;
}

void pm_speed(pm_state &s)
{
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
	if (!rf(s, &monster_race::flags3, RF3_UNDEAD | RF3_DEMON | RF3_NONLIVING) && !symbol_in(s, "Egv")) return;
	if (rf(s, &monster_race::flags3, RF3_UNDEAD)) lore(s, &monster_race::r_flags3, RF3_UNDEAD);
	if (rf(s, &monster_race::flags3, RF3_DEMON)) lore(s, &monster_race::r_flags3, RF3_DEMON);
	no_effect(s, "には効果がなかった！");
	s.dam = 0;
}

void pm_rocket(pm_state &s)
{
	if (Rand_div(100) < 12) s.do_bleed = status_amount(15, s.r);
	if (rf(s, &monster_race::flags4, RF4_BR_SHAR)) {
		s.dam /= 2;
		s.do_bleed = 0;
		note(s, "はいくらか耐性を示した。");
	}
}

void pm_nuke(pm_state &s)
{
	if (rf(s, &monster_race::flags3, RF3_IM_POIS))
		pm_res3(s, RF3_IM_POIS, 3);
	else if (!Rand_div(3))
		s.do_poly = TRUE;
}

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
	bool eligible = !unique(s) || Rand_div(888) == 665;
	if (eligible) {
		int save = Rand_div(20) + 1 + s.m_ptr->level;
		int reach = Rand_div(10) + 1 + s.dam;
		int hit = Rand_div(reach) + 1;
		if (save <= hit || Rand_div(100) == 65) {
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
	if (unique(s) && Rand_div(s.m_ptr->level + 10) > Rand_div(p_ptr->lev)) {
		note(s, "には耐性がある。");
		s.dam /= 8;
	}
}

void pm_telekinesis(pm_state &s)
{
	s.do_dist = 7;
	s.do_stun = stun_roll(s.dam);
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
	if (!pm_conf_save(s)) s.do_stun = 0;
}

void pm_implosion(pm_state &s)
{
	pm_stun_save(s);
	if (rf(s, &monster_race::flags3, RF3_NONLIVING)) {
		s.dam = 0;
		s.do_stun = 0;
		no_effect(s, "には効果がなかった！");
	}
}

void pm_fear(pm_state &s)
{
	if (rf(s, &monster_race::flags3, RF3_NO_FEAR))
		note(s, "には効果がなかった。");
	else
		s.do_fear = s.dam / 2 + 1 + Rand_div(s.dam / 2);
	s.dam = 0;
}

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
	if (s.dam <= s.m_ptr->hp) return;

	int k_idx = lookup_kind(TV_CORPSE, 1);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	forge.pval = 100000;
	forge.pval2 = s.m_ptr->r_idx;
	forge.pval3 = maxroll(s.r_ptr->hdice, s.r_ptr->hside);
	forge.weight = s.r_ptr->weight + Rand_div(s.r_ptr->weight) / 10 + 1;
	drop_near(&forge, -1, s.y, s.x);
}

void pm_dispel_living(pm_state &s)
{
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
	s.skipped = TRUE;
}

// Whether a projection of the player's makes a non-hostile monster angry.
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
	if (s.who != WHO_PLAYER || is_friend(s.m_ptr) < 0 || !pm_angers(s)) return;
	if (is_friend(s.m_ptr) == 0) {
		s.m_ptr->status = MSTATUS_NEUTRAL_M;
		msg_format("%^sは怒った！", s.m_name);
	} else if (s.m_ptr->status != MSTATUS_COMPANION && change_side(s.m_ptr)) {
		msg_format("%^sは怒った！", s.m_name);
	}
}

// The kinds (obvious starts as seen; the AWAY kinds set it themselves).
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
	case GF_STUN_DAM: pm_stun_save(s); break;
	case GF_CONF_DAM: pm_conf_dam(s); break;
	case GF_IMPLOSION: pm_implosion(s); break;
	case GF_FEAR: pm_fear(s); break;
	case GF_DEATH: pm_death(s); break;
	case GF_TRAP_DEMONSOUL: pm_demonsoul(s); break;
	case GF_ATTACK: pm_attack(s); break;
	default: s.skipped = TRUE; break;
	}
}

// ---- Applying the record ----

void pm_caps(pm_state &s)
{
	if (unique(s) || quest_monster(s)) s.do_poly = FALSE;
	bool capped = (unique(s) && !rf(s, &monster_race::flags7, RF7_PET) && s.who != WHO_PLAYER && s.who != WHO_TRAP) ||
	    (quest_monster(s) && s.who > 0);
	if (capped && s.dam > s.m_ptr->hp) s.dam = s.m_ptr->hp;
}

void pm_wounds(pm_state &s)
{
	bool hurt = hurt_monster(s.m_ptr);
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

	if (near_open && push_free(y2, x2)) {
		pm_move_to(s, y2, x2);
		note(s, "は突き飛ばされた！");
	} else if (push_free(y1, x1)) {
		pm_move_to(s, y1, x1);
		note(s, "は突き飛ばされて壁にぶつかった！");
		s.dam = s.dam * 13 / 10;
	} else {
		note(s, " はひどく壁にぶつかった！");
		s.dam = s.dam * 15 / 10;
	}
}

bool pm_polymorph(pm_state &s)
{
	if (!s.do_poly || !cave_floor_grid(&cave[s.y][s.x]) || s.m_ptr->level >= Rand_div(90) + 1) return FALSE;
	note(s, "には効果がなかった！");
	int n_idx = do_poly_monster(s.y, s.x);
	if (n_idx) {
		if (s.seen) s.obvious = TRUE;
		note(s, "が変身した！");
		s.dam = 0;
		s.m_idx = n_idx;
		s.m_ptr = &m_list[n_idx];
		s.r_ptr = race_info_idx(s.m_ptr->r_idx, s.m_ptr->ego);
		s.lore_ptr = &r_info[s.m_ptr->r_idx];
	}
	return TRUE;
}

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
	if (s.do_dist) {
		if (s.seen) s.obvious = TRUE;
		note(s, "が消え去った！");
		teleport_away(s.m_idx, s.do_dist);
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

	if (s.who > 0) {
		dead = mon_take_hit_mon(s.who, s.m_idx, s.dam, &fear, s.note_dies);
	} else {
		if (!hurt_monster(s.m_ptr)) return FALSE;
		dead = mon_take_hit(s.m_idx, s.dam, &fear, s.note_dies);
	}
	if (dead) return TRUE;

	if (s.note && s.seen)
		msg_format("%^s%s", s.m_name, s.note);
	else if (s.dam > 0)
		message_pain(s.m_idx, s.dam);
	if (s.who <= 0 && (fear || s.do_fear) && s.m_ptr->ml) {
		sound(SOUND_FLEE);
		msg_format("%^sは恐怖して逃げ出した！", s.m_name);
	}
	if (s.do_sleep) s.m_ptr->csleep = (s16b)s.do_sleep;
	return FALSE;
}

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
		update_mon(s.m_idx, FALSE);
		if (monster_race_idx == s.m_ptr->r_idx) p_ptr->window |= PW_MONSTER;
	}
	lite_spot(s.y, s.x);
}

} // namespace

bool hurt_monster(const monster_type *m_ptr)
{
	return m_ptr->status != MSTATUS_COMPANION;
}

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
	s.dam = (dam + r) / (r + 1);
	s.r_ptr = race_info_idx(s.m_ptr->r_idx, s.m_ptr->ego);
	s.lore_ptr = &r_info[s.m_ptr->r_idx];
	s.seen = s.m_ptr->ml && who != WHO_DUNGEON && who != WHO_FEATURE;
	monster_desc(s.m_name, s.m_ptr, 0);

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
	if (r_idx <= 0 || r_idx >= max_r_idx) return (s16b)r_idx;
	const monster_race *r_ptr = &r_info[r_idx];
	if (r_ptr->flags1 & RF1_UNIQUE) return (s16b)r_idx;

	int lev = (r_ptr->level + dun_level) / 2 + 5;
	for (int i = 0; i < 1000; i++) {
		int r = get_mon_num(lev);
		if (!r) break;
		if (r_info[r].flags1 & RF1_UNIQUE) continue;
		return (s16b)r;
	}
	return (s16b)r_idx;
}

int do_poly_monster(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	int old_idx = c_ptr->m_idx;
	if (old_idx <= 0 || old_idx >= m_max) return 0;
	monster_type *m_ptr = &m_list[old_idx];
	int new_r = poly_r_idx(m_ptr->r_idx);
	if (new_r == m_ptr->r_idx) return 0;

	int status = m_ptr->status;
	c_ptr->m_idx = 0;
	if (!place_monster_aux(y, x, new_r, FALSE, FALSE, status)) {
		c_ptr->m_idx = (s16b)old_idx;
		return 0;
	}

	// The grid now holds the new monster; free the old one without letting
	// its deletion clear the grid under the newcomer.
	int new_idx = c_ptr->m_idx;
	bool tracked = health_who == old_idx;
	c_ptr->m_idx = (s16b)old_idx;
	delete_monster_idx(old_idx);
	c_ptr->m_idx = (s16b)new_idx;
	if (tracked) health_track(new_idx);
	return new_idx;
}
