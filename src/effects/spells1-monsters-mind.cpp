// Charming and taking control of monsters, and the attacks on their minds
// with the backlash of a corrupted mind on the player.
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

// Takes a hostile monster over by charm. The damage serves as the power of the level test and is
// then zeroed, so the attempt wounds nobody when the record is applied. With a power of 20 the
// monster's level must not exceed a roll of 6 to 25, so a monster of level 6 or less passes that
// part whatever the roll.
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
	// A monster for which is_friend gives zero or more keeps the status it has; without this a
	// companion could be turned into a plain friend.
	if (is_friend(s.m_ptr) >= 0) return;
	if (!star)
		s.m_ptr->status = MSTATUS_FRIEND;
	else
		s.m_ptr->status = can_create_companion() ? MSTATUS_COMPANION : MSTATUS_PET;
	note(s, "は突然友好的になったようだ！");
}

// Follows the course of pm_charm, but the race must carry a flag of need and the level test is
// level_save. That test reads s.dam, so the zeroing has to come after it. At 30 damage the save
// needs a level above a roll of 11 to 30: level 11 never resists, level 31 always does.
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
	// At player level 30 the monster must be above level 15, and then the chance is even. Because
	// of the roll two calls may disagree, so a caller should ask once per attack.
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
	// Drops a resistance note set by the caller, so that pm_damage does not print it after the
	// messages of the backlash.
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

// The damage arrives here already cut to a third by pm_psi. It goes to the player, with one chance
// in four of a further ailment, and ends at zero for the monster, which also makes pm_psi skip its
// own ailments.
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

// The level is held against a roll from 1 to three times the damage. At 20 damage a level 30
// monster resists on 29 of 60 rolls, and the damage drops to 6.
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
	// The test for damage also keeps a zero range away from Rand_div. The ailment is only recorded
	// here; pm_apply carries it out.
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
		// Five dice with as many sides as the damage, halved: 10 damage rolls 5 to 50 and costs 2
		// to 25 points. The points stop at zero.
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
			// At 20 damage the dice give 5 to 100, so the player gains 1 to 25 points, held at
			// msp. The monster still takes the full damage.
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
	// The power moves to a local and the record's damage is cleared, so what follows works through
	// status and pending ailments instead of wounds.
	int dam = s.dam;
	s.dam = 0;

	bool no_conf = rf(s, &monster_race::flags3, RF3_NO_CONF);
	if (!unique(s) && !no_conf && !level_save(s, dam)) {
		// At 30 power the roll of 1 to 100 must be 29 or less. Below 30 there is no chance at all,
		// and above 100 it is certain.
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
	// Folds 2 and 3 together: fear gets half of the chances and the full power, stun and confusion
	// a quarter each and half the power.
	if (which > 2) which = 2;
	backlash_ailment(s, which, which < 2 ? dam / 2 : dam);
}


} // namespace pm
