// A hostile monster's spells at the player: whether it casts this turn,
// which spell, failure and anti-magic, the spell itself and the lore it
// teaches. The spells' texts and damage are the table's (melee2-spell-table);
// the spells with effects of their own each have a short routine here.
#include "monster/melee2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/melee2-spell.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

// Runs a hostile monster's spell turn against the player. make_attack_spell is the entry: it asks
// player_candidates which flag words may be used, has monster_spell_list turn them into spell
// numbers, picks one, and tests failure and anti-magic. The cast then travels as a player_cast to
// cast_at_player, which announces it and sends it by its row's kind to breath, bolt,
// summon_at_player or other_at_player. Lore is recorded last, because it depends on whether the
// player survived.
void bolt(int m_idx, int typ, int dam_hp)
{
	project(m_idx, 0, py, px, dam_hp, typ, PROJECT_STOP | PROJECT_KILL);
}

// The radius of a breath whose row leaves it to the race.
static int breath_radius(int m_idx, int rad)
{
	if (rad > 0) return rad;
	const monster_type *m_ptr = &m_list[m_idx];
	// The race is looked up with its ego, so the flag tested is that of the effective race, not of
	// the plain one.
	return (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags2 & RF2_POWERFUL) ? 3 : 2;
}

void breath(int m_idx, int typ, int dam_hp, int rad)
{
	project(m_idx, breath_radius(m_idx, rad), py, px, dam_hp, typ, PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

void monst_breath_monst(int m_idx, int y, int x, int typ, int dam_hp, int rad)
{
	project(m_idx, breath_radius(m_idx, rad), y, x, dam_hp, typ, PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

void monst_bolt_monst(int m_idx, int y, int x, int typ, int dam_hp)
{
	project(m_idx, 0, y, x, dam_hp, typ, PROJECT_STOP | PROJECT_KILL);
}

// ---------------------------------------------------------------------------
// The candidates, shared with the spells at monsters.

// A desperate caster keeps only these: an animal to hide behind, the
// status spells and its own tricks.
#define DESPERATE4 RF4_S_ANIMAL
#define DESPERATE5 (RF5_SCARE | RF5_BLIND | RF5_CONF | RF5_SLOW | RF5_HOLD)
// Written as a complement: every flags6 spell outside this list survives, which includes healing,
// haste, blinking, teleporting and the summons.
#define DESPERATE6 (~(RF6_HAND_DOOM | RF6_TELE_TO | RF6_DARKNESS | RF6_FORGET | RF6_RAISE_DEAD))

// Narrows the words for a smart monster below a tenth of its hit points, half of the time. The
// tenth is a whole number: with 95 maxhp the limit is 9, so 8 or less counts, and with maxhp under
// 10 it is 0 and the monster never gets desperate. TRUE means the words were masked, even if
// nothing is left in them, so the caller has to test them again.
bool monster_spells_desperate(const monster_type *m_ptr, const monster_race *r, u32b f[3])
{
	if (!(r->flags2 & RF2_SMART) || m_ptr->hp >= m_ptr->maxhp / 10 || rand_int(100) >= 50) return FALSE;
	f[0] &= DESPERATE4;
	f[1] &= DESPERATE5;
	f[2] &= DESPERATE6;
	return TRUE;
}

// Lists the set bits as spell numbers in ascending order and returns how many there are. Bit 5 of
// the second word becomes MS_FIRST + 37. This numbering has to agree with the row order of
// monster_spells and with the way back in monster_spell_lore.
int monster_spell_list(const u32b f[3], byte spells[MS_COUNT])
{
	int n = 0;
	for (int w = 0; w < 3; w++)
		for (int bit = 0; bit < 32; bit++)
			if (f[w] & (1UL << bit)) spells[n++] = (byte)(MS_FIRST + 32 * w + bit);
	return n;
}

// Undoes the numbering of monster_spell_list: the distance from MS_FIRST divided by 32 picks the
// word, and the remainder picks the bit. Numbers below MS_MAGIC count as innate casts, the rest as
// spells.
void monster_spell_lore(int r_idx, int spell)
{
	monster_race *r_ptr = &r_info[r_idx];
	u32b bit = 1UL << ((spell - MS_FIRST) % 32);
	u32b *words[3] = { &r_ptr->r_flags4, &r_ptr->r_flags5, &r_ptr->r_flags6 };
	*words[(spell - MS_FIRST) / 32] |= bit;
	byte *count = spell < MS_MAGIC ? &r_ptr->r_cast_inate : &r_ptr->r_cast_spell;
	// Stops at 255, as one more would wrap the byte to 0 and lose the count.
	if (*count < 255) (*count)++;
}

void monster_spell_kill_lore(int r_idx)
{
	// make_attack_spell gives up early if death is already set, so here it means that this very
	// cast killed the player.
	if (death && r_info[r_idx].r_deaths < 32767) r_info[r_idx].r_deaths++;
}

// ---------------------------------------------------------------------------
// One cast.

struct player_cast {
	int m_idx;
	monster_type *m_ptr;
	monster_race r; // the effective race, copied
	int rlev;
	int spell;
	const monster_spell *s;
	char m_name[MONSTER_DESC_MAX]; // for messages
	char ddesc[MONSTER_DESC_MAX]; // for the killer
	// Taken once before the spell takes effect, so a spell that blinds the player doesn't change
	// the texts of its own cast. seen implies not blind.
	bool blind, seen;
};

// Each call is a new roll. A skill of 100 or more always saves, and one of 0 or less never does.
static bool player_saves(void) { return rand_int(100) < p_ptr->skill_sav; }

// The spell's announcement: the quiet form for the blind player (or, for
// the mind spells, whenever the caster is unseen).
static void announce(const player_cast *c)
{
	const monster_spell *s = c->s;
	bool quiet = (s->flags & MSF_BY_SEEN) ? !c->seen : c->blind;
	cptr text = s->seen;
	if (quiet) text = !s->blind ? ms_mutter : (*s->blind ? s->blind : s->seen);
	// The kin text has a second %s, filled with one word for a unique's followers and another for
	// a common monster's fellows.
	if (s->flags & MSF_KIN) msg_format(text, c->m_name, (c->r.flags1 & RF1_UNIQUE) ? "手下" : "仲間");
	else msg_format(text, c->m_name);
	if (s->then) msg_print(s->then);
}

static void summon_at_player(player_cast *c)
{
	const monster_spell *s = c->s;
	if (s->flags & MSF_CYBER) {
		summon_cyber();
		return;
	}
	// summon_kin_type is a global that has to be set before the summon_specific calls below, as
	// their arguments don't carry the caster's symbol.
	if (s->flags & MSF_KIN) summon_kin_type = c->r.d_char;
	int count = 0;
	for (int k = 0; k < s->calls; k++)
		if (summon_specific(py, px, c->rlev, s->type)) count++;
	if (s->type2)
		for (int k = 0; k < s->calls; k++)
			if (summon_specific(py, px, c->rlev, s->type2)) count++;
	if (c->blind && count) msg_print(monster_spell_arrival(s));
}

static void drain_mana(player_cast *c)
{
	// With no mana to take there is neither text nor disturbance, which is why the row has
	// MSF_OWN_TEXT and this routine prints its own. The turn is still spent.
	if (!p_ptr->csp) return;
	disturb(1, 0);
	msg_format(c->s->seen, c->m_name);
	// Gives 1 to about half the level: at level 30 the roll of 0 to 29 becomes 1 to 16. The caster
	// then heals six hit points for each point really taken.
	int r1 = (rand_int(c->rlev) + 1) / 2 + 1;
	if (r1 >= p_ptr->csp) {
		r1 = p_ptr->csp;
		p_ptr->csp = 0;
		p_ptr->csp_frac = 0;
	} else {
		p_ptr->csp -= r1;
	}
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;

	monster_type *m_ptr = c->m_ptr;
	if (m_ptr->hp < m_ptr->maxhp) {
		m_ptr->hp = (s16b)MIN((int)m_ptr->maxhp, m_ptr->hp + 6 * r1);
		if (health_who == c->m_idx) p_ptr->redraw |= PR_HEALTH;
		if (c->seen) msg_format("%^sは気分が良さそうだ。", c->m_name);
	}
}

static void mind_blast(player_cast *c)
{
	if (player_saves()) {
		msg_print("しかし効力を跳ね返した！");
		return;
	}
	msg_print("霊的エネルギーで精神が攻撃された。");
	if (!p_ptr->resist_conf) set_confused(p_ptr->confused + 4 + rand_int(4));
	if (!p_ptr->resist_chaos && !rand_int(3)) set_image(p_ptr->image + 150 + rand_int(250));
	take_sanity_hit(damroll(8, 8), c->ddesc);
}

// Stat loss for as long as the saving throw keeps failing; a stat cannot
// fall more often than this in one smash.
#define BRAIN_SMASH_DRAINS 20

static void brain_smash(player_cast *c)
{
	if (player_saves()) {
		msg_print("しかし効力を跳ね返した！");
		return;
	}
	msg_print("霊的エネルギーで精神が攻撃された。");
	take_sanity_hit(damroll(12, 15), c->ddesc);
	if (!p_ptr->resist_blind) set_blind(p_ptr->blind + 8 + rand_int(8));
	if (!p_ptr->resist_conf) set_confused(p_ptr->confused + 4 + rand_int(4));
	if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + 4 + rand_int(4));
	set_slow(p_ptr->slow + 4 + rand_int(4));
	// Each stat has its own run of rolls, ended by the first one at or under the skill. With a
	// skill of 70 a further drain has a chance of 29 in 100. The cap matters for a negative skill,
	// which would never end the loop.
	for (int n = 0; n < BRAIN_SMASH_DRAINS && rand_int(100) > p_ptr->skill_sav; n++) do_dec_stat(A_INT, 2);
	for (int n = 0; n < BRAIN_SMASH_DRAINS && rand_int(100) > p_ptr->skill_sav; n++) do_dec_stat(A_WIS, 2);
	if (!p_ptr->resist_chaos) set_image(p_ptr->image + 150 + rand_int(250));
}

// The curses: the equipment may be cursed (percent, heavy percent), then
// the wound.
static void cause_wounds(player_cast *c)
{
	struct curse_of {
		byte chance, heavy;
	};
	static const curse_of curses[] = { { 33, 0 }, { 50, 5 }, { 80, 15 } };
	if (player_saves()) {
		msg_print("しかし効力を跳ね返した！");
		return;
	}
	// Relies on the four curses having consecutive bits, giving 0 to 3. The last has no entry in
	// curses, so the test below keeps the index inside the array; it adds a cut of 10d10 instead.
	int which = c->spell - MS5(RF5_CAUSE_1);
	if (which < 3) curse_equipment(curses[which].chance, curses[which].heavy);
	take_hit(monster_spell_damage(c->s, c->rlev, c->m_ptr->hp), c->ddesc);
	if (which == 3) set_cut(p_ptr->cut + damroll(10, 10));
}

// A status spell the player resists by a defence or the saving throw.
static bool resisted(bool defence, cptr text)
{
	// The defence is tested first, so a player who has it uses no saving roll.
	if (defence || player_saves()) {
		msg_print(text);
		return TRUE;
	}
	return FALSE;
}

// Adds 10 while the monster is less than 10 above its own base speed, then 2 at a time until it is
// 20 above. From a base of 110 it goes to 120, 122 and on to 130, where FALSE tells the caller
// that nothing changed.
bool monster_haste_self(monster_type *m_ptr)
{
	int add = 0;
	if (m_ptr->mspeed < m_ptr->speed + 10) add = 10;
	else if (m_ptr->mspeed < m_ptr->speed + 20) add = 2;
	if (!add) return FALSE;
	m_ptr->mspeed = (byte)MIN(MONSTER_SPEED_MAX, m_ptr->mspeed + add);
	return TRUE;
}

static void hand_of_doom(player_cast *c)
{
	if (player_saves()) {
		msg_print("しかし効力を跳ね返した！");
		return;
	}
	msg_print("あなたは命が薄まっていくように感じた！");
	// Takes 66 to 90 percent of the current hit points: 132 to 180 out of 200.
	take_hit(((rand_int(25) + 66) * p_ptr->chp) / 100, c->ddesc);
	curse_equipment(100, 20);
	if (p_ptr->chp < 1) p_ptr->chp = 1;
}

// Heals six hit points per level up to maxhp and ends any fear. at_monster switches the message
// function and the wording; at the player, the text about regained courage appears even when the
// caster is unseen.
void monster_heal_self(int m_idx, int rlev, bool seen, bool at_monster)
{
	void (*say)(cptr, ...) = at_monster ? monster_msg : msg_format;
	monster_type *m_ptr = &m_list[m_idx];
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);
	int hp = m_ptr->hp + 6 * rlev;
	if (hp >= m_ptr->maxhp) {
		m_ptr->hp = m_ptr->maxhp;
		say(seen ? "%^sは完全に治った！" : "%^sは完全に治ったようだ！", m_name);
	} else {
		m_ptr->hp = (s16b)hp;
		say((at_monster && seen) ? "%^sは体力を回復した。" : "%^sは体力を回復したようだ。", m_name);
	}
	if (health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
	if (m_ptr->monfear) {
		m_ptr->monfear = 0;
		if (seen || !at_monster) say("%^sは勇気を取り戻した。", m_name);
	}
}

// The spells with effects of their own, one line each.
static void other_at_player(player_cast *c)
{
	// Each MSK_OTHER row needs a case here. There is no default, so a row without one would be
	// announced and then do nothing.
	switch (c->spell) {
	case MS4(RF4_SHRIEK): aggravate_monsters(c->m_idx); break;
	case MS5(RF5_DRAIN_MANA): drain_mana(c); break;
	case MS5(RF5_MIND_BLAST): mind_blast(c); break;
	case MS5(RF5_BRAIN_SMASH): brain_smash(c); break;
	case MS5(RF5_CAUSE_1):
	case MS5(RF5_CAUSE_2):
	case MS5(RF5_CAUSE_3):
	case MS5(RF5_CAUSE_4): cause_wounds(c); break;
	case MS5(RF5_SCARE):
		if (!resisted(p_ptr->resist_fear, "しかし恐怖に冒されなかった。")) set_afraid(p_ptr->afraid + 4 + rand_int(4));
		break;
	case MS5(RF5_BLIND):
		if (!resisted(p_ptr->resist_blind, "しかし効果がなかった！")) set_blind(p_ptr->blind + 12 + rand_int(4));
		break;
	case MS5(RF5_CONF):
		if (!resisted(p_ptr->resist_conf, "しかし幻覚にはだまされなかった。")) set_confused(p_ptr->confused + 4 + rand_int(4));
		break;
	case MS5(RF5_SLOW):
		if (!resisted(p_ptr->free_act, "しかし効果がなかった！")) set_slow(p_ptr->slow + 4 + rand_int(4));
		break;
	case MS5(RF5_HOLD):
		if (!resisted(p_ptr->free_act, "しかし効果がなかった！")) set_paralyzed(p_ptr->paralyzed + 4 + rand_int(4));
		break;
	case MS6(RF6_HASTE):
		if (monster_haste_self(c->m_ptr)) msg_format("%^sの動きが速くなった。", c->m_name);
		break;
	case MS6(RF6_HAND_DOOM): hand_of_doom(c); break;
	case MS6(RF6_HEAL): monster_heal_self(c->m_idx, c->rlev, c->seen, FALSE); break;
	case MS6(RF6_BLINK): teleport_away(c->m_idx, 10); break;
	case MS6(RF6_TPORT): teleport_away(c->m_idx, 45); break;
	case MS6(RF6_TELE_TO): teleport_player_to(c->m_ptr->fy, c->m_ptr->fx); break;
	case MS6(RF6_TELE_AWAY): teleport_player(100); break;
	case MS6(RF6_TELE_LEVEL):
		if (!resisted(p_ptr->resist_nexus, "しかし効果がなかった！")) teleport_player_level();
		break;
	case MS6(RF6_DARKNESS): unlite_area(0, 3); break;
	case MS6(RF6_TRAPS): trap_creation(); break;
	case MS6(RF6_FORGET):
		if (player_saves()) msg_print("しかし効力を跳ね返した！");
		else if (lose_all_info()) msg_print("記憶が薄れてしまった。");
		break;
	}
}

static void cast_at_player(player_cast *c)
{
	const monster_spell *s = c->s;
	if (s->kind == MSK_NONE) return;
	if (!(s->flags & MSF_OWN_TEXT)) {
		disturb(1, 0);
		announce(c);
	}
	int dam = monster_spell_damage(s, c->rlev, c->m_ptr->hp);
	switch (s->kind) {
	case MSK_BREATH: breath(c->m_idx, s->gf, dam, s->rad); break;
	case MSK_BOLT: bolt(c->m_idx, s->gf, dam); break;
	case MSK_SUMMON: summon_at_player(c); break;
	case MSK_OTHER: other_at_player(c); break;
	}
	// A caster killed by its own reflected bolt learns nothing.
	if (!c->m_ptr->r_idx) return;
	for (byte what : s->learn)
		if (what) update_smart_learn(c->m_idx, what);
}

// ---------------------------------------------------------------------------
// Deciding to cast.

// The candidate words for this turn, or FALSE when the monster casts nothing.
static bool player_candidates(int m_idx, const monster_race *r, u32b f[3])
{
	monster_type *m_ptr = &m_list[m_idx];
	if (m_ptr->target != 0 || m_ptr->confused || (m_ptr->mflag & MFLAG_NO_SPELL)) return FALSE;
	if (is_friend(m_ptr) >= 0) return FALSE;
	if ((r->flags7 & RF7_MORTAL) && p_ptr->immune_mortal) return FALSE;

	// The mean of both frequencies is the percent chance to cast: 20 and 10 give 15. The innate
	// roll below passes at twice that, 30 in 100, and always from 50 up; when it fails, the whole
	// flags4 word is dropped.
	int chance = (r->freq_inate + r->freq_spell) / 2;
	if (!chance || rand_int(100) >= chance) return FALSE;
	// Innate attacks come half as often as the race's chance.
	bool no_inate = !stupid_monsters && rand_int(100) >= 2 * chance;

	if (m_ptr->cdis > MAX_RANGE || !projectable(m_ptr->fy, m_ptr->fx, py, px)) return FALSE;

	f[0] = no_inate ? 0 : r->flags4;
	f[1] = r->flags5;
	f[2] = r->flags6;
	if (monster_spells_desperate(m_ptr, r, f) && !(f[0] || f[1] || f[2])) return FALSE;

	remove_bad_spells(m_idx, &f[0], &f[1], &f[2]);
	if (!(f[0] || f[1] || f[2])) return FALSE;

	if (!stupid_monsters && !(r->flags2 & RF2_STUPID)) {
		const u32b bolts4 = RF4_ARROW_1 | RF4_ARROW_2 | RF4_ARROW_3 | RF4_ARROW_4;
		const u32b bolts5 = RF5_BO_ACID | RF5_BO_ELEC | RF5_BO_FIRE | RF5_BO_COLD | RF5_BO_POIS | RF5_BO_NETH | RF5_BO_WATE |
		    RF5_BO_MANA | RF5_BO_PLAS | RF5_BO_ICEE | RF5_MISSILE;
		// RF6_S_BUG is a single bit, so taking one off gives all lower bits, and the complement
		// keeps it and everything above, up to RF6_S_UNIQUE. RF6_S_ANIMALS lies lower and is not
		// covered.
		const u32b summons6 = ~(RF6_S_BUG - 1);
		// Bolts stop at the first thing they hit, so without a clear path they are dropped.
		// Breaths and balls stay.
		if (((f[0] & bolts4) || (f[1] & bolts5)) && !clean_shot(m_ptr->fy, m_ptr->fx, py, px)) {
			f[0] &= ~bolts4;
			f[1] &= ~bolts5;
		}
		if ((f[2] & summons6) && !summon_possible(py, px)) f[2] &= ~summons6;
		if (!(f[0] || f[1] || f[2])) return FALSE;
	}
	return TRUE;
}

bool make_attack_spell(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	// The refusals that draw nothing, before the cast is made ready: most
	// monsters on most turns have nothing to cast at the player.
	if (m_ptr->target != 0 || m_ptr->confused || (m_ptr->mflag & MFLAG_NO_SPELL) || is_friend(m_ptr) >= 0) return FALSE;
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (!((r_ptr->freq_inate + r_ptr->freq_spell) / 2)) return FALSE;

	player_cast c{};
	c.m_idx = m_idx;
	c.m_ptr = m_ptr;
	c.r = *race_info_idx(m_ptr->r_idx, m_ptr->ego);
	// Kept apart because the monster may die of its own reflected bolt, which clears its r_idx,
	// while the lore still needs the race.
	int r_idx = m_ptr->r_idx;

	u32b f[3];
	if (!player_candidates(m_idx, &c.r, f)) return FALSE;
	byte spells[MS_COUNT];
	int num = monster_spell_list(f, spells);
	if (!num || !alive || death || p_ptr->leaving) return FALSE;

	// Level 0 counts as 1, so that rand_int gets a usable bound in drain_mana and in the damage
	// formulas.
	c.rlev = m_ptr->level ? m_ptr->level : 1;
	monster_desc(c.m_name, m_ptr, 0);
	monster_desc(c.ddesc, m_ptr, MD_KILLER);
	c.blind = p_ptr->blind != 0;
	c.seen = !c.blind && m_ptr->ml;

	c.spell = stupid_monsters ? spells[rand_int(num)] : choose_attack_spell(m_idx, spells, (byte)num);
	if (!c.spell) return FALSE;
	c.s = monster_spell_row(c.spell);

	if (!stupid_monsters && c.spell >= MS_MAGIC) {
		// The failure chance falls with level: 24 percent at level 1, 15 at level 40 and none from
		// level 97. A failed cast returns TRUE, so it costs the turn, but it teaches no lore.
		int fail = (c.r.flags2 & RF2_STUPID) ? 0 : 25 - (c.rlev + 3) / 4;
		if (rand_int(100) < fail) {
			msg_format("%^sは呪文を唱えようとしたが失敗した。", c.m_name);
			return TRUE;
		}
	}

	// Innate attacks, numbered below MS_MAGIC, pass through the field. A blocked spell still costs
	// the turn and still enters the lore if the caster was seen.
	if (c.spell >= MS_MAGIC && p_ptr->antimagic_dis >= m_ptr->cdis && rand_int(100) < p_ptr->antimagic) {
		msg_format("反魔法フィールドが%sの魔法を妨害した。", c.m_name);
	} else {
		cast_at_player(&c);
	}

	if (c.seen) monster_spell_lore(r_idx, c.spell);
	monster_spell_kill_lore(r_idx);
	return TRUE;
}
