// The monster pass and one monster's turn.
//
// A turn is a fixed list of short steps, each returning TRUE when the turn
// is over: wounds over time, waking, stun, confusion, betrayal, fear,
// breeding, speech, target, spells, the choice of directions, then the
// tries of those directions (melee2-step.cpp) and what the tries teach.
#include "monster/melee2.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/randline.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee2-turn.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "player/player.h"
#include "player/tables.h"

u32b noise;

// ---------------------------------------------------------------------------
// The pass.

// What the recall window shows of a race, to notice what a pass taught.
struct lore_snapshot {
	u32b flags[6];
	byte blows[MONSTER_BLOWS];
	byte cast_inate, cast_spell;
};

static bool lore_of(int r_idx, lore_snapshot *s)
{
	if (r_idx <= 0 || r_idx >= max_r_idx) return FALSE;
	const monster_race *r = &r_info[r_idx];
	*s = lore_snapshot{ { r->r_flags1, r->r_flags2, r->r_flags3, r->r_flags4, r->r_flags5, r->r_flags6 }, {},
		r->r_cast_inate, r->r_cast_spell };
	for (int i = 0; i < MONSTER_BLOWS; i++) s->blows[i] = r->r_blows[i];
	return TRUE;
}

static bool lore_same(const lore_snapshot &a, const lore_snapshot &b)
{
	for (int i = 0; i < 6; i++)
		if (a.flags[i] != b.flags[i]) return FALSE;
	for (int i = 0; i < MONSTER_BLOWS; i++)
		if (a.blows[i] != b.blows[i]) return FALSE;
	return a.cast_inate == b.cast_inate && a.cast_spell == b.cast_spell;
}

// Whether a monster with energy to spend is near enough, and aware enough
// of the player, to take a turn.
static bool monster_is_awake_to_player(const monster_type *m_ptr)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (m_ptr->cdis <= r_ptr->aaf) return TRUE;
	if (m_ptr->cdis <= 20 && ((cave[m_ptr->fy][m_ptr->fx].info & CAVE_IN_VIEW) || p_ptr->aggravate)) return TRUE;
	if (flow_by_sound) {
		const cave_grid *c_ptr = &cave[m_ptr->fy][m_ptr->fx];
		if (c_ptr->flow_stamp == cave[py][px].flow_stamp && c_ptr->flow_cost <= 31 && c_ptr->flow_cost < r_ptr->aaf)
			return TRUE;
	}
	return m_ptr->bleeding > 0 || m_ptr->poisoned > 0;
}

// One slot of the pass; TRUE when the pass must stop.
static bool process_monster_slot(int i)
{
	monster_type *m_ptr = &m_list[i];
	if (!m_ptr->r_idx) return FALSE;

	if (m_ptr->status == MSTATUS_PET) {
		total_friends++;
		total_friend_levels += m_ptr->level;
	}

	// Placed during this pass in a slot below the one acting.
	if (m_ptr->mflag & MFLAG_NEWBORN) {
		m_ptr->mflag &= ~MFLAG_NEWBORN;
		return FALSE;
	}

	int energy = m_ptr->energy + extract_energy[m_ptr->mspeed];
	m_ptr->energy = (byte)MIN(energy, 255);
	if (m_ptr->energy <= 99) return FALSE;
	m_ptr->energy -= 100;

	if (m_ptr->cdis >= 100) return FALSE;
	if (!monster_is_awake_to_player(m_ptr)) return FALSE;

	hack_m_idx = (s16b)i;
	process_monster(i);
	if (!alive || death) return TRUE;
	if (m_ptr->r_idx && (m_ptr->mflag & MFLAG_UPKEEP)) summon_maint(i);
	return FALSE;
}

void process_monsters(void)
{
	if (doppleganger) {
		const monster_type *d_ptr = &m_list[doppleganger];
		if (doppleganger >= m_max || !(race_info_idx(d_ptr->r_idx, d_ptr->ego)->flags9 & RF9_DOPPLEGANGER))
			doppleganger = 0;
	}

	lore_snapshot before{};
	int shown_race = monster_race_idx;
	bool watching = lore_of(shown_race, &before);

	p_ptr->summon_upkeep = 0;
	noise = 1UL << ((30 - p_ptr->skill_stl) & 31);
	// The summons draw under a few filters by turns: their states are kept
	// until the next level is made.
	get_mon_num_keep(TRUE);

	for (int i = m_max - 1; i >= 1; i--) {
		if (p_ptr->leaving) break;
		if (process_monster_slot(i)) break;
	}
	hack_m_idx = 0;

	lore_snapshot after{};
	if (watching && monster_race_idx == shown_race && lore_of(shown_race, &after) && !lore_same(before, after))
		p_ptr->window |= PW_MONSTER;
}

void summon_maint(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	if ((s64b)((u32b)p_ptr->summon_upkeep / 100) > (s64b)p_ptr->csp) {
		char m_name[80];
		monster_desc(m_name, m_ptr, 0);
		msg_format("%sを支配できなくなった。", m_name);
		delete_monster_idx(m_idx);
		return;
	}
	p_ptr->summon_upkeep += m_ptr->level * 100 / MAX(p_ptr->lev, 1);
}

bool player_invis(const monster_type *m_ptr)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	s16b mlv = m_ptr->level;
	if (r_ptr->flags3 & RF3_NO_SLEEP) mlv += 10;
	if (r_ptr->flags3 & RF3_DRAGON) mlv += 20;
	if (r_ptr->flags3 & RF3_UNDEAD) mlv += 15;
	if (r_ptr->flags3 & RF3_DEMON) mlv += 15;
	if (r_ptr->flags3 & RF3_ANIMAL) mlv += 15;
	if (r_ptr->flags3 & RF3_ORC) mlv -= 15;
	if (r_ptr->flags3 & RF3_TROLL) mlv -= 10;
	if (r_ptr->flags2 & RF2_STUPID) mlv /= 2;
	if (r_ptr->flags2 & RF2_SMART) mlv = (s16b)(mlv * 5 / 4);
	if (mlv < 1) mlv = 1;

	s16b inv = p_ptr->invisibility;
	if ((m_ptr->mflag & MFLAG_QUEST) || (r_ptr->flags2 & RF2_INVISIBLE)) inv = 0;
	return (s32b)Rand_div(2 * mlv) + 1 <= inv;
}

// ---------------------------------------------------------------------------
// The steps of one turn.

// Lore a visible monster teaches: one of the race table's lore words.
static void teach_lore(const monster_turn *t, u32b *word, u32b bits)
{
	if (t->m_ptr->ml) *word |= bits;
}

static void monster_name(const monster_turn *t, char *buf, int mode)
{
	monster_desc(buf, t->m_ptr, mode);
}

// Bleeding and poison: damage over time that may end the turn in death.
static bool step_wounds(monster_turn *t, s16b *counter, int d, cptr death_note, cptr healed)
{
	if (*counter <= 0) return FALSE;
	bool fear = FALSE;
	if (mon_take_hit(t->m_idx, d, &fear, death_note)) return TRUE;
	if (d >= *counter) {
		*counter = 0;
		if (t->m_ptr->ml) {
			char m_name[80];
			monster_name(t, m_name, 0);
			msg_format(healed, m_name);
			if (health_who == t->m_idx) p_ptr->redraw |= PR_HEALTH;
		}
	} else {
		*counter = (s16b)(*counter - d);
	}
	return FALSE;
}

static bool step_bleeding(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	int d = MIN(m_ptr->bleeding, m_ptr->maxhp / 50 + 1);
	return step_wounds(t, &m_ptr->bleeding, d, "は出血多量で死んだ。", "%^sの出血が止まった。");
}

static bool step_poison(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	int d = MAX(m_ptr->poisoned / 10, 1);
	return step_wounds(t, &m_ptr->poisoned, d, "は毒で死んだ。", "%^sはもう毒に冒されていない。");
}

static bool step_sleep(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	if (m_ptr->csleep <= 0) return FALSE;
	monster_race *lore = &r_info[m_ptr->r_idx];

	u32b n = p_ptr->aggravate ? 0 : Rand_div(1024);
	if (n * n * n <= noise) {
		int a;
		if (p_ptr->aggravate) a = m_ptr->csleep;
		else if (m_ptr->cdis <= 49) a = 100 / MAX(m_ptr->cdis, 1);
		else a = 1;

		if (a < m_ptr->csleep) {
			m_ptr->csleep = (s16b)(m_ptr->csleep - a);
			if (m_ptr->ml && lore->r_ignore < 255) lore->r_ignore++;
		} else {
			m_ptr->csleep = 0;
			if (m_ptr->ml) {
				char m_name[80];
				monster_name(t, m_name, 0);
				msg_format("%^sが目を覚ました。", m_name);
				if (lore->r_wake < 255) lore->r_wake++;
			}
		}
	}
	return m_ptr->csleep > 0;
}

// Counts a timed state down; at its end a visible monster says so.
static void count_down(monster_turn *t, byte *counter, int d, cptr over)
{
	if (*counter > d) {
		*counter = (byte)(*counter - d);
		return;
	}
	*counter = 0;
	if (t->m_ptr->ml) {
		char m_name[80];
		monster_name(t, m_name, 0);
		msg_format(over, m_name);
	}
}

static bool step_stun(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	if (!m_ptr->stunned) return FALSE;
	int d = (Rand_div(5000) <= m_ptr->level * m_ptr->level) ? m_ptr->stunned : 1;
	count_down(t, &m_ptr->stunned, d, "%^sは朦朧状態から立ち直った。");
	return m_ptr->stunned > 0;
}

// Confusion and fear wear off faster for monsters of higher level.
static void recover(monster_turn *t, byte *counter, cptr over)
{
	if (*counter) count_down(t, counter, Rand_div(t->m_ptr->level / 10 + 1) + 1, over);
}

static bool step_confusion(monster_turn *t)
{
	recover(t, &t->m_ptr->confused, "%^sは混乱から立ち直った。");
	return FALSE;
}

static bool step_betrayal(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	const monster_race *r = &t->r;
	if (m_ptr->status != MSTATUS_NEUTRAL_P && m_ptr->status != MSTATUS_FRIEND && m_ptr->status != MSTATUS_PET)
		return FALSE;
	bool turns = (p_ptr->aggravate && !(r->flags7 & RF7_PET)) ||
	    (!wizard && (r->flags1 & RF1_UNIQUE) && !(r->flags7 & RF7_PET));
	if (turns && is_friend(m_ptr) == 1) {
		char m_name[80];
		monster_name(t, m_name, 0);
		msg_format("%^sは突然敵にまわった！", m_name);
		change_side(m_ptr);
	}
	return FALSE;
}

static bool step_fear(monster_turn *t)
{
	recover(t, &t->m_ptr->monfear, "%^sは勇気を取り戻した。");
	return FALSE;
}

static bool step_breeding(monster_turn *t)
{
	return (t->r.flags4 & RF4_MULTIPLY) && num_repro < 100 && ai_multiply(t->m_idx);
}

static bool step_speech(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	if (!speak_unique || Rand_div(8) != 0) return FALSE;
	if (!(cave[m_ptr->fy][m_ptr->fx].info & CAVE_IN_VIEW) || !(t->r.flags2 & RF2_CAN_SPEAK)) return FALSE;

	char m_name[80];
	if (m_ptr->ml) monster_name(t, m_name, 0);
	else strnfmt(m_name, sizeof(m_name), "それ");
	if (process_hooks(HOOK_MON_SPEAK, "(d,s)", t->m_idx, m_name)) return FALSE;

	char line[1024] = "";
	if (get_xtra_line("monspeak.txt", m_ptr, line) != 0) {
		cptr file = is_friend(m_ptr) > 0 ? "speakpet.txt" : m_ptr->monfear ? "monfear.txt"
		                                                                   : "bravado.txt";
		line[0] = '\0';
		(void)get_rnd_line(file, line);
	}
	msg_format("%^s%s", m_name, line);
	return FALSE;
}

static bool step_target(monster_turn *t)
{
	if (t->m_ptr->target == -1 || Rand_div(100) < 10) get_target(t->m_idx);
	return FALSE;
}

static bool step_spells(monster_turn *t)
{
	if (make_attack_spell(t->m_idx)) return TRUE;
	hack_message_pain_may_silent = TRUE;
	bool cast = monst_spell_monst(t->m_idx);
	hack_message_pain_may_silent = FALSE;
	return cast;
}

// Fills t->mm; TRUE when the monster does not move this turn.
static bool step_directions(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	monster_race *lore = &r_info[m_ptr->r_idx];
	u32b f1 = t->r.flags1;
	bool random = FALSE;

	if (m_ptr->confused || t->invisible) {
		random = TRUE;
	} else if ((f1 & RF1_RAND_50) && (f1 & RF1_RAND_25) && Rand_div(100) < 75) {
		random = TRUE;
		teach_lore(t, &lore->r_flags1, RF1_RAND_50 | RF1_RAND_25);
	} else if ((f1 & RF1_RAND_50) && Rand_div(100) < 50) {
		random = TRUE;
		teach_lore(t, &lore->r_flags1, RF1_RAND_50);
	} else if ((f1 & RF1_RAND_25) && Rand_div(100) < 25) {
		random = TRUE;
		teach_lore(t, &lore->r_flags1, RF1_RAND_25);
	}

	if (random) {
		for (int i = 0; i < 4; i++) t->mm[i] = 5;
		return FALSE;
	}
	return !get_moves(t->m_idx, t->mm) && !stupid_monsters;
}

// What a visible monster's tries taught the player, and the fear given up
// by a monster that could do nothing.
static void step_aftermath(monster_turn *t)
{
	monster_type *m_ptr = t->m_ptr;
	monster_race *lore = &r_info[m_ptr->r_idx];

	if (t->do_view) p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;

	if (m_ptr->ml) {
		if (t->did_open_door) lore->r_flags2 |= RF2_OPEN_DOOR;
		if (t->did_bash_door) lore->r_flags2 |= RF2_BASH_DOOR;
		if (t->did_take_item) lore->r_flags2 |= RF2_TAKE_ITEM;
		if (t->did_kill_item) lore->r_flags2 |= RF2_KILL_ITEM;
		if (t->did_move_body) lore->r_flags2 |= RF2_MOVE_BODY;
		if (t->did_kill_body) lore->r_flags2 |= RF2_KILL_BODY;
		if (t->did_pass_wall) lore->r_flags2 |= RF2_PASS_WALL;
		if (t->did_kill_wall) lore->r_flags2 |= RF2_KILL_WALL;
	}

	if (!t->do_turn && !t->do_move && m_ptr->monfear) {
		m_ptr->monfear = 0;
		if (m_ptr->ml) {
			char m_name[80];
			monster_name(t, m_name, 0);
			msg_format("%^sは戦いを決意した！", m_name);
		}
	}
}

void process_monster(int m_idx)
{
	monster_turn t{};
	t.m_idx = m_idx;
	t.m_ptr = &m_list[m_idx];
	// The effective race is a shared scratch copy: keep our own.
	t.r = *race_info_idx(t.m_ptr->r_idx, t.m_ptr->ego);

	t.invisible = player_invis(t.m_ptr);
	if (t.r.flags9 & RF9_DOPPLEGANGER) doppleganger = (s16b)m_idx;

	static bool (*const steps[])(monster_turn *) = { step_bleeding, step_poison, step_sleep, step_stun,
		step_confusion, step_betrayal, step_fear, step_breeding, step_speech, step_target, step_spells,
		step_directions };
	for (auto step : steps)
		if (step(&t)) return;

	// A spell or an effect of the steps above may have moved or removed it.
	monster_type *m_ptr = t.m_ptr;
	if (!m_ptr->r_idx || cave[m_ptr->fy][m_ptr->fx].m_idx != m_idx) return;

	if (monster_try_directions(&t)) return;

	if (!t.do_turn && !t.do_move && !m_ptr->monfear && !stupid_monsters && is_friend(m_ptr) < 0) {
		if (make_attack_spell(m_idx)) return;
	}
	step_aftermath(&t);
}
