// A monster's spells at the monster it hunts: pets and companions against
// their enemies and the other way round. The spells, numbers and damage are
// those at the player (melee2-spell-table); here the choice is a plain draw,
// nothing fails, and what the target resists is a level test of its own.
// Every text goes through monster_msg, so fights out of the player's
// concern stay in the history only.
#include "monster/melee2.h"

#include <algorithm>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee2-spell.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "player/player.h"

// Carries out one spell of a monster at its current target. monst_spell_monst refuses the cases
// with nothing to cast, fills a monster_cast and draws the spell; cast_at_monster then announces
// it, works out the damage and hands it to the breath, bolt, summon or special routine. That one
// record is passed through all the steps, with pointers to the live monsters but copies of their
// races and names. A spell may kill the target, so what follows a cast must ask target_alive
// before touching it.
struct monster_cast {
	int m_idx, t_idx;
	monster_type *m_ptr, *t_ptr;
	monster_race r, tr; // both effective races, copied
	int rlev;
	int spell;
	const monster_spell *s;
	char m_name[MONSTER_DESC_MAX], t_name[MONSTER_DESC_MAX];
	bool blind, seen, tseen, see_either, friendly;
};

// A slot whose r_idx is 0 holds no monster; t_ptr still points at the slot after a death.
static bool target_alive(const monster_cast *c) { return c->t_ptr->r_idx != 0; }

// A status spell or curse misses a target of higher level.
static bool level_resists(const monster_cast *c) { return c->t_ptr->level > rand_int(std::max(c->rlev - 10, 1)) + 11; }

// A result about the target, told when it is seen.
static void of_target(const monster_cast *c, cptr fmt)
{
	if (c->tseen) monster_msg(fmt, c->t_name);
}

static void announce(const monster_cast *c)
{
	const monster_spell *s = c->s;
	if (s->flags & MSF_SOUND_SHOOT) sound(SOUND_SHOOT);
	if (s->flags & MSF_SOUND_BREATH) sound(SOUND_BREATH);
	// A summon without a text for fights between monsters borrows the one used at the player.
	cptr full = s->kind == MSK_SUMMON ? (s->m_summon ? s->m_summon : s->seen) : s->m_full;
	// Spells with any other rule print nothing here; their own routines do the telling.
	switch (s->rule) {
	case MSR_HEAR:
		// Seeing either of the two is enough for the full text. Otherwise the quiet one is given,
		// without names.
		if (!c->see_either) {
			monster_msg(s->m_quiet);
			return;
		}
		monster_msg(full, c->m_name, c->t_name);
		if (s->m_then) monster_msg(s->m_then, c->t_name);
		return;
	case MSR_MUTTER:
		// Here the caster itself must be seen; a visible target does not help. For kin summons the
		// second name gives way to a word for underlings when the caster is unique, or for fellows
		// when it is not.
		if (c->blind || !c->seen) monster_msg(s->m_quiet ? s->m_quiet : ms_mutter, c->m_name);
		else if (s->flags & MSF_KIN) monster_msg(full, c->m_name, (c->r.flags1 & RF1_UNIQUE) ? "手下" : "仲間");
		else monster_msg(full, c->m_name, c->t_name);
		return;
	}
}

static void summon_at_monster(monster_cast *c)
{
	const monster_spell *s = c->s;
	// MSF_HOSTILE overrides the caster's side, so even a pet's summons of this sort take the
	// unfriendly path.
	bool friendly = c->friendly && !(s->flags & MSF_HOSTILE);
	if ((s->flags & MSF_CYBER) && !friendly) {
		summon_cyber();
		return;
	}
	// Set before the summoning calls, so that it holds this caster's symbol when they run.
	if (s->flags & MSF_KIN) summon_kin_type = c->r.d_char;
	// The arrivals gather around the target, not around the caster.
	int y = c->t_ptr->fy, x = c->t_ptr->fx;
	int count = 0;
	for (int k = 0; k < s->calls; k++) {
		bool got = friendly ? summon_specific_friendly(y, x, c->rlev, s->ftype, TRUE) : summon_specific(y, x, c->rlev, s->type);
		if (got) count++;
	}
	// A second round of the same number of calls, for unfriendly casters only: with calls 2, up to
	// four tries in all.
	if (!friendly && s->type2)
		for (int k = 0; k < s->calls; k++)
			if (summon_specific(y, x, c->rlev, s->type2)) count++;
	// A blind player is told of arrivals only when at least one call succeeded.
	if (c->blind && count) monster_msg(monster_spell_arrival(s));
}

static void drain_mana(monster_cast *c)
{
	// With rlev 30 this gives 1 to 16, so the caster regains 6 to 96 hit points.
	int r1 = (rand_int(c->rlev) + 1) / 2 + 1;
	if (c->seen) monster_msg(c->s->m_full, c->m_name, c->t_name);
	monster_type *m_ptr = c->m_ptr;
	if (m_ptr->hp >= m_ptr->maxhp) return;
	// A target with no spells at all has nothing to drain. One that has them loses nothing either;
	// only the caster's hit points change.
	if (!(c->tr.flags4 | c->tr.flags5 | c->tr.flags6)) {
		if (c->seen && c->tseen) monster_msg("%^sには効果がなかった。", c->t_name);
		return;
	}
	m_ptr->hp = (s16b)std::min((int)m_ptr->maxhp, m_ptr->hp + 6 * r1);
	if (health_who == c->m_idx) p_ptr->redraw |= PR_HEALTH;
	if (c->seen) monster_msg("%sは気分が良さそうだ。", c->m_name);
}

static void mind_attack(monster_cast *c, bool smash)
{
	if (c->seen) monster_msg(c->s->m_full, c->m_name, c->t_name);
	monster_type *t_ptr = c->t_ptr;
	bool no_conf = (c->tr.flags3 & RF3_NO_CONF) != 0;
	if (no_conf && c->seen) r_info[t_ptr->r_idx].r_flags3 |= RF3_NO_CONF;
	// The level roll is drawn last, for targets that are neither unique nor proof against
	// confusion. With rlev 30 it yields 11 to 30: a target of level 11 or less never resists it,
	// one of level 31 or more always does.
	if ((c->tr.flags1 & RF1_UNIQUE) || no_conf || level_resists(c)) {
		of_target(c, "%^sには効果がなかった。");
		return;
	}
	of_target(c, "%^sは精神攻撃を食らった。");
	// The timers are bytes, so the sum is taken as an int and held at 255 rather than wrapping
	// round to a small value.
	t_ptr->confused = (byte)std::min(255, t_ptr->confused + 4 + (int)rand_int(4));
	if (smash) {
		t_ptr->mspeed = (byte)std::max(0, t_ptr->mspeed - 4 - (int)rand_int(4));
		t_ptr->stunned = (byte)std::min(255, t_ptr->stunned + 4 + (int)rand_int(4));
	}
	bool fear = FALSE;
	// The damage comes last because it may kill the target; the statuses are written while the
	// monster is surely still there.
	mon_take_hit_mon(c->m_idx, c->t_idx, smash ? damroll(12, 15) : damroll(8, 8), &fear, "の精神は崩壊し、肉体は抜け空となった。");
}

static void cause_wounds(monster_cast *c)
{
	// The dice at a monster; the fourth curse wounds no deeper than the third.
	static const byte dice[4][2] = { { 3, 8 }, { 8, 8 }, { 10, 15 }, { 10, 15 } };
	if (level_resists(c)) {
		of_target(c, "%^sは耐性を持っている！");
		return;
	}
	// Relies on the four curses having consecutive numbers: RF5_CAUSE_3 gives index 2, so 10d15.
	const byte *d = dice[c->spell - MS5(RF5_CAUSE_1)];
	bool fear = FALSE;
	mon_take_hit_mon(c->m_idx, c->t_idx, damroll(d[0], d[1]), &fear, "は死んだ。");
}

static void scare(monster_cast *c)
{
	monster_type *t_ptr = c->t_ptr;
	if ((c->tr.flags3 & RF3_NO_FEAR) || level_resists(c)) {
		of_target(c, "%^sは恐怖を感じない。");
		return;
	}
	// Asked before the timer is raised, so a monster already fleeing is not announced again.
	if (!t_ptr->monfear) of_target(c, "%^sは恐怖して逃げ出した！");
	t_ptr->monfear = (byte)std::min(255, t_ptr->monfear + 4 + (int)rand_int(4));
}

static void blind(monster_cast *c)
{
	if ((c->tr.flags3 & RF3_NO_CONF) || level_resists(c)) {
		of_target(c, "%^sには効果がなかった。");
		return;
	}
	of_target(c, "%^sは目が見えなくなった！ ");
	// Blindness in a monster is played as confusion, 12 to 15 turns more of it, which is why
	// RF3_NO_CONF guards against it above.
	c->t_ptr->confused = (byte)std::min(255, c->t_ptr->confused + 12 + (int)rand_int(4));
}

static void confuse(monster_cast *c)
{
	if (c->tr.flags3 & RF3_NO_CONF) {
		of_target(c, "%^sは惑わされなかった。");
		return;
	}
	if (level_resists(c)) {
		// Told even while fights between monsters are not shown.
		if (c->tseen) msg_format("%^sは惑わされなかった。", c->t_name);
		return;
	}
	of_target(c, "%^sは混乱したようだ。");
	c->t_ptr->confused = (byte)std::min(255, c->t_ptr->confused + 12 + (int)rand_int(4));
}

static void slow(monster_cast *c)
{
	if (!c->blind && c->seen) monster_msg(c->s->m_full, c->m_name, c->t_name);
	if ((c->tr.flags1 & RF1_UNIQUE) || level_resists(c)) {
		of_target(c, "%^sには効果がなかった。");
		return;
	}
	// Repeated casts add up, ten at a time, and the floor of 0 keeps the byte from wrapping to a
	// high speed.
	c->t_ptr->mspeed = (byte)std::max(0, c->t_ptr->mspeed - 10);
	if (c->tseen) msg_format("%^sの動きが遅くなった。", c->t_name);
}

static void hold(monster_cast *c)
{
	if (!c->blind && c->seen) monster_msg(c->s->m_full, c->m_name, c->t_name);
	if ((c->tr.flags1 & RF1_UNIQUE) || (c->tr.flags3 & RF3_NO_STUN) || level_resists(c)) {
		of_target(c, "%^sには効果がなかった。");
		return;
	}
	// Paralysis is played as 5 to 8 more on the stun timer, hence the RF3_NO_STUN test above.
	c->t_ptr->stunned = (byte)std::min(255, c->t_ptr->stunned + 5 + (int)rand_int(4));
	of_target(c, "%^sは麻痺した！");
}

static void hand_of_doom(monster_cast *c)
{
	if (c->seen) monster_msg(c->s->m_full, c->m_name, c->t_name);
	else monster_msg(c->s->m_quiet);
	monster_type *t_ptr = c->t_ptr;
	if (c->tr.flags1 & RF1_UNIQUE) {
		if (!c->blind && c->tseen) monster_msg("%^sには効果がなかった！", c->t_name);
		return;
	}
	// Both sides roll 0 to 19, but the target starts ten ahead. At equal levels the curse lands in
	// 45 of 400 cases, about 11 percent; against a target nine or more levels higher it cannot
	// land.
	int power = rand_int(20) + c->m_ptr->level + 1;
	int guard = t_ptr->level + rand_int(20) + 11;
	if (power <= guard) {
		of_target(c, "%^sは耐性を持っている！");
		return;
	}
	// Takes 66 to 90 percent of the current hit points: 132 to 180 from a target with 200. At
	// least 1 is left, so this spell never kills and the hit points can be written directly.
	int dam = ((rand_int(25) + 66) * t_ptr->hp) / 100;
	t_ptr->hp = (s16b)std::max(1, t_ptr->hp - dam);
	if (health_who == c->t_idx) p_ptr->redraw |= PR_HEALTH;
}

static void teleport_target(monster_cast *c)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) return;
	if (c->see_either) monster_msg(c->s->m_full, c->m_name, c->t_name);
	if (c->tr.flags3 & RF3_RES_TELE) {
		bool unique = (c->tr.flags1 & RF1_UNIQUE) != 0;
		// A unique with RF3_RES_TELE always stays put. Another resists by level: at level 40 the
		// roll of 1 to 100 falls below it 39 times in a hundred. Without the flag even a unique is
		// sent away.
		if (unique || c->t_ptr->level > rand_int(100) + 1) {
			if (c->tseen) r_info[c->t_ptr->r_idx].r_flags3 |= RF3_RES_TELE;
			of_target(c, unique ? "%^sには効果がなかった。" : "%^sは耐性を持っている！");
			return;
		}
	}
	teleport_away(c->t_idx, 45);
}

static void darkness(monster_cast *c)
{
	monster_msg(c->blind ? ms_mutter : c->s->m_full, c->m_name);
	if (c->seen) monster_msg("%^sは闇に包まれた。", c->t_name);
	int y = c->t_ptr->fy, x = c->t_ptr->fx;
	// A blast of radius 3 with no damage; together with unlite_room it darkens the surroundings of
	// the target.
	project(c->m_idx, 3, y, x, 0, GF_DARK_WEAK, PROJECT_GRID | PROJECT_KILL);
	unlite_room(y, x);
}

// The spells with effects of their own, one line each.
static void other_at_monster(monster_cast *c)
{
	// A spell without a case here does nothing beyond its announcement.
	switch (c->spell) {
	case MS4(RF4_SHRIEK): monster_msg(c->seen ? c->s->m_full : c->s->m_quiet, c->m_name, c->t_name); break;
	case MS5(RF5_DRAIN_MANA): drain_mana(c); break;
	case MS5(RF5_MIND_BLAST): mind_attack(c, FALSE); break;
	case MS5(RF5_BRAIN_SMASH): mind_attack(c, TRUE); break;
	case MS5(RF5_CAUSE_1):
	case MS5(RF5_CAUSE_2):
	case MS5(RF5_CAUSE_3):
	case MS5(RF5_CAUSE_4): cause_wounds(c); break;
	case MS5(RF5_SCARE): scare(c); break;
	case MS5(RF5_BLIND): blind(c); break;
	case MS5(RF5_CONF): confuse(c); break;
	case MS5(RF5_SLOW): slow(c); break;
	case MS5(RF5_HOLD): hold(c); break;
	case MS6(RF6_HASTE):
		// The text depends on the result, so it is given only when the haste took hold.
		if (monster_haste_self(c->m_ptr) && c->seen) monster_msg("%^sの動きが速くなった。", c->m_name);
		break;
	case MS6(RF6_HAND_DOOM): hand_of_doom(c); break;
	case MS6(RF6_HEAL): monster_heal_self(c->m_idx, c->rlev, c->seen, TRUE); break;
	case MS6(RF6_BLINK):
		if (c->seen) monster_msg(c->s->m_full, c->m_name);
		teleport_away(c->m_idx, 10);
		break;
	case MS6(RF6_TPORT):
		if (c->seen) monster_msg(c->s->m_full, c->m_name);
		// The level flag stops the long jump after its text was shown; the blink above does not
		// ask it.
		if (!(dungeon_flags1 & LF1_NO_TELEPORT)) teleport_away(c->m_idx, 45);
		break;
	case MS6(RF6_TELE_AWAY): teleport_target(c); break;
	case MS6(RF6_DARKNESS): darkness(c); break;
	}
}

static void cast_at_monster(monster_cast *c)
{
	const monster_spell *s = c->s;
	// Such a row has no effect, yet the caller still counts the turn as spent on a spell.
	if (s->kind == MSK_NONE || s->rule == MSR_NONE) return;
	if (disturb_other && !(s->flags & MSF_OWN_TEXT)) disturb(1, 0);
	announce(c);
	int y = c->t_ptr->fy, x = c->t_ptr->fx;
	// Worked out from the caster's hit points as they stand now, before the spell takes effect.
	int dam = monster_spell_damage(s, c->rlev, c->m_ptr->hp);
	switch (s->kind) {
	case MSK_BREATH: monst_breath_monst(c->m_idx, y, x, s->gf, dam, s->rad); break;
	case MSK_BOLT: monst_bolt_monst(c->m_idx, y, x, s->gf, dam); break;
	case MSK_SUMMON: summon_at_monster(c); break;
	case MSK_OTHER: other_at_monster(c); break;
	}
}

// The spell words a caster can use on its target this turn.
static bool monster_candidates(const monster_type *m_ptr, const monster_race *r, u32b f[3])
{
	if (m_ptr->confused) return FALSE;
	// The mean of the two frequencies, rounded down: 10 and 21 give 15 percent. The roll is drawn
	// before the target is looked at.
	int chance = (r->freq_inate + r->freq_spell) / 2;
	if (!chance || rand_int(100) >= chance) return FALSE;
	int t_idx = m_ptr->target;
	// The stored target may be unset or point at a slot emptied since, so the index, the slot and
	// the caster itself are ruled out before anything is read from it.
	if (t_idx <= 0 || t_idx >= m_max || !m_list[t_idx].r_idx || &m_list[t_idx] == m_ptr) return FALSE;
	const monster_type *t_ptr = &m_list[t_idx];
	if (t_ptr->cdis > MAX_RANGE || !projectable(m_ptr->fy, m_ptr->fx, t_ptr->fy, t_ptr->fx)) return FALSE;
	// Copied so that the desperate choice can cut the words down without touching the race.
	f[0] = r->flags4;
	f[1] = r->flags5;
	f[2] = r->flags6;
	if (monster_spells_desperate(m_ptr, r, f) && !(f[0] || f[1] || f[2])) return FALSE;
	return TRUE;
}

bool monst_spell_monst(int m_idx)
{
	// The refusals that draw nothing, before the cast is made ready: most
	// monsters on most turns have nothing to cast.
	const monster_type *m_ptr = &m_list[m_idx];
	if (m_ptr->confused) return FALSE;
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (!((r_ptr->freq_inate + r_ptr->freq_spell) / 2)) return FALSE;

	monster_cast c{};
	c.m_idx = m_idx;
	c.m_ptr = &m_list[m_idx];
	c.r = *race_info_idx(c.m_ptr->r_idx, c.m_ptr->ego);
	// Kept aside so that the lore below goes to the race that cast, whatever the spell did to the
	// slot.
	int r_idx = c.m_ptr->r_idx;

	u32b f[3];
	if (!monster_candidates(c.m_ptr, &c.r, f)) return FALSE;
	byte spells[MS_COUNT];
	int num = monster_spell_list(f, spells);
	if (!num || !alive || death || p_ptr->leaving) return FALSE;

	// monster_candidates has just checked this index, so it can be used without another test.
	c.t_idx = c.m_ptr->target;
	c.t_ptr = &m_list[c.t_idx];
	c.tr = *race_info_idx(c.t_ptr->r_idx, c.t_ptr->ego);
	// At least 1, because drain_mana draws with rand_int(rlev).
	c.rlev = c.m_ptr->level ? c.m_ptr->level : 1;
	// Both names are written out before the cast, so later texts do not depend on the monsters
	// still being there.
	monster_desc(c.m_name, c.m_ptr, 0);
	monster_desc(c.t_name, c.t_ptr, 0);
	c.blind = p_ptr->blind != 0;
	c.seen = !c.blind && c.m_ptr->ml;
	c.tseen = !c.blind && c.t_ptr->ml;
	c.see_either = c.seen || c.tseen;
	c.friendly = is_friend(c.m_ptr) > 0;

	c.spell = spells[rand_int(num)];
	c.s = monster_spell_row(c.spell);
	cast_at_monster(&c);

	// Only a survivor is woken; the slot of a slain target is left alone.
	if ((c.s->flags & MSF_WAKES) && target_alive(&c)) c.t_ptr->csleep = 0;
	if (c.seen) monster_spell_lore(r_idx, c.spell);
	monster_spell_kill_lore(r_idx);
	return TRUE;
}
