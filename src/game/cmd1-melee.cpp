// The character's melee against the monster on a grid: the hit test, the
// critical blow, slays and brands with their side effects, the martial-arts
// and bear blows, the body parts corruptions grow, the hazards of striking a
// ring-wraith and the auras a struck monster answers with.
//
// Holds: test_hit_norm, test_hit_fire, critical_norm, tot_dam_aux,
// attack_special, flavored_attack, py_attack_hand, natural_attack,
// do_nazgul, touch_zap_player, and py_attack in named steps.
#include "game/cmd1.h"

#include <algorithm>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The most hit points one attack's vampiric blows give back.
#define DRAIN_BUDGET 100

namespace {

// Martial-arts effect bits.
constexpr int MA_KNEE = 1;
constexpr int MA_SLOW = 2;
constexpr int MA_WOUND = 4;
constexpr int MA_STUN = 8;
constexpr int MA_FULL_SLOW = 16;

// Special-effect bits of slays, brands and blows.
constexpr s32b SPEC_POIS = 1;
constexpr s32b SPEC_CUT = 2;

// power has two uses: the stun strength for MA_STUN and a percent chance to cut for MA_WOUND. A
// row with both bits uses the one number for both. min_level also goes to critical_norm as the
// plus of the blow.
struct unarmed_blow {
	cptr desc;
	int min_level;
	int chance;
	int dd, ds;
	int effect;
	int power;
};

// Row 0 must stay open to everyone (min_level 1, chance 0), because choose_unarmed_blow falls back
// on it. The same holds for bear_blows.
constexpr unarmed_blow ma_blows[] = {
	{ "%sを殴った。", 1, 0, 1, 4, 0, 0 },
	{ "%sを蹴った。", 2, 0, 1, 6, 0, 0 },
	{ "%sに正拳突きをくらわした。", 3, 0, 1, 7, 0, 0 },
	{ "%sに膝蹴りをくらわした。", 5, 5, 2, 3, MA_KNEE, 0 },
	{ "%sに肘打ちをくらわした。", 7, 5, 1, 8, 0, 0 },
	{ "%sに体当りした。", 9, 10, 2, 5, 0, 0 },
	{ "%sを蹴った。", 11, 10, 3, 4, MA_SLOW, 0 },
	{ "%sにアッパーをくらわした。", 13, 12, 4, 4, MA_STUN, 6 },
	{ "%sに二段蹴りをくらわした。", 16, 15, 5, 4, MA_STUN, 8 },
	{ "%sに猫爪撃をくらわした。", 20, 20, 5, 5, 0, 0 },
	{ "%sに跳空脚をくらわした。", 25, 25, 5, 6, MA_STUN, 10 },
	{ "%sに鷲爪襲をくらわした。", 29, 25, 6, 6, 0, 0 },
	{ "%sに回し蹴りをくらわした。", 33, 30, 6, 8, MA_STUN, 10 },
	{ "%sに鉄拳撃をくらわした。", 37, 35, 8, 8, MA_STUN, 10 },
	{ "%sに飛空脚をくらわした。", 41, 35, 8, 10, MA_STUN, 12 },
	{ "%sに昇龍拳をくらわした。", 45, 35, 10, 10, MA_STUN, 16 },
	{ "%sに石破天驚拳をくらわした。", 48, 35, 10, 12, MA_STUN, 18 },
};

constexpr unarmed_blow bear_blows[] = {
	{ "%sを引っ掻いた。", 1, 0, 3, 4, MA_STUN, 4 },
	{ "%sを平手打ちした。", 4, 0, 4, 4, MA_WOUND, 20 },
	{ "%sに噛みついた。", 9, 2, 4, 4, MA_WOUND, 30 },
	{ "%sを抱え込んだ。", 15, 5, 6, 4, MA_FULL_SLOW, 0 },
	{ "%sを平手で打って引っ掻いた", 25, 10, 6, 5, MA_STUN | MA_WOUND, 10 },
	{ "%sを抱え込んで引っ掻いた。", 30, 15, 6, 6, MA_FULL_SLOW | MA_WOUND, 60 },
	{ "%sを二回平手打ちした。", 35, 20, 9, 7, MA_STUN | MA_WOUND, 20 },
	{ "%sを二回平手で打って引っ掻いた。", 40, 25, 10, 10, MA_STUN | MA_WOUND, 25 },
};

// The bear form: no possessed body and shape 27.
bool bear_form(void)
{
	return !p_ptr->body_monster && p_ptr->mimic_form == 27;
}

// Fills a one-"%s" template from a text file with the name, keeping every
// other byte as it stands: a line of a data file is never a format.
void fill_template(char *out, size_t max, cptr tmpl, cptr name)
{
	// Both copy loops keep one byte free for the terminator, so a long line is cut short rather
	// than overrunning out. max must be at least 1.
	size_t n = 0;
	bool used = FALSE;
	for (cptr s = tmpl; *s && n + 1 < max; s++) {
		if (!used && s[0] == '%' && s[1] == 's') {
			for (cptr t = name; *t && n + 1 < max; t++) out[n++] = *t;
			used = TRUE;
			s++;
			continue;
		}
		out[n++] = *s;
	}
	out[n] = '\0';
}

// Marks a flag in the player's recall of the base race, and only while the monster is visible.
void learn_race_flag(const monster_type *m_ptr, u32b monster_race::*word, u32b flag)
{
	if (m_ptr->ml) r_info[m_ptr->r_idx].*word |= flag;
}

// A monster the blows cannot reach any more.
bool monster_gone(int m_idx, int r_idx)
{
	// An emptied slot and a slot now held by another race both count, so r_idx has to be saved
	// before the damage is dealt.
	return !m_list[m_idx].r_idx || m_list[m_idx].r_idx != r_idx;
}

// Immunity and susceptibility each carry their own flag word, because acid, lightning and poison
// keep their susceptibility in flags9 while fire and cold keep it in flags3.
struct brand_row {
	u32b obj_flag;
	u32b monster_race::*immune_word;
	u32b immune;
	u32b monster_race::*suscep_word;
	u32b suscep;
};

constexpr brand_row brands[] = {
	{ TR1_BRAND_ACID, &monster_race::flags3, RF3_IM_ACID, &monster_race::flags9, RF9_SUSCEP_ACID },
	{ TR1_BRAND_ELEC, &monster_race::flags3, RF3_IM_ELEC, &monster_race::flags9, RF9_SUSCEP_ELEC },
	{ TR1_BRAND_FIRE, &monster_race::flags3, RF3_IM_FIRE, &monster_race::flags3, RF3_SUSCEP_FIRE },
	{ TR1_BRAND_COLD, &monster_race::flags3, RF3_IM_COLD, &monster_race::flags3, RF3_SUSCEP_COLD },
	{ TR1_BRAND_POIS, &monster_race::flags3, RF3_IM_POIS, &monster_race::flags9, RF9_SUSCEP_POIS },
};

// The recall word that mirrors a race flag word.
u32b monster_race::*recall_word(u32b monster_race::*word)
{
	// Every word but flags9 falls through to r_flags3, so a brand row that uses a third flag word
	// needs a branch here too.
	if (word == &monster_race::flags9) return &monster_race::r_flags9;
	return &monster_race::r_flags3;
}

struct slay_row {
	u32b obj_flag;
	u32b race_flag;
	int mult;
};

constexpr slay_row slays[] = {
	{ TR1_SLAY_EVIL, RF3_EVIL, 2 },
	{ TR1_SLAY_UNDEAD, RF3_UNDEAD, 3 },
	{ TR1_SLAY_DEMON, RF3_DEMON, 3 },
	{ TR1_SLAY_ORC, RF3_ORC, 3 },
	{ TR1_SLAY_TROLL, RF3_TROLL, 3 },
	{ TR1_SLAY_GIANT, RF3_GIANT, 3 },
	{ TR1_SLAY_DRAGON, RF3_DRAGON, 3 },
	{ TR1_KILL_DRAGON, RF3_DRAGON, 5 },
};

} // namespace

bool test_hit_norm(int chance, int ac, int vis)
{
	int k = Rand_div(100);
	// One roll in ten ignores skill and armour and splits evenly, so at least 5% of blows land and
	// at least 5% miss, however lopsided the fight.
	if (k < 10) return k < 5;
	if (chance <= 0) return FALSE;
	if (!vis) chance = (chance + 1) / 2;
	// With chance 100, ac 60 and no luck, rolls of 45 to 99 hit, which is 55%. With the automatic
	// tenth that makes 5 + 90 * 0.55, about 54.5% overall.
	return (int)Rand_div(chance + luck(-10, 10)) >= ac * 3 / 4;
}

bool test_hit_fire(int chance, int ac, int vis)
{
	return test_hit_norm(chance, ac, vis);
}

// Returns dam, raised if the blow turns out critical. The chance is power in 5000: weight 150,
// to-hit 5 and plus 10 at level 30 with no luck give 150 + 75 + 90 = 315, or 6.3%.
s16b critical_norm(int weight, int plus, int dam)
{
	int power = weight + (p_ptr->to_h + plus) * 5 + p_ptr->lev * 3 + p_ptr->xtra_crit * 50 + luck(-100, 100);
	// While tim_deadly runs, the critical is certain and each call uses up one point of it.
	if (p_ptr->tim_deadly) {
		(void)set_tim_deadly(p_ptr->tim_deadly - 1);
		msg_print("最高の会心の一撃だ！");
		return (s16b)std::min(32767, dam * 3 + 20);
	}
	if ((int)Rand_div(5000) + 1 > power) return (s16b)dam;
	// Weight sets which bands can be reached: k runs from weight + 1 to weight + 650, so a weight
	// of 150 stops at 800 and the last band needs at least 650.
	int k = weight + 1 + Rand_div(650);
	if (k < 400) {
		msg_print("手ごたえがあった！");
		dam = dam * 2 + 5;
	} else if (k < 700) {
		msg_print("かなりの手ごたえがあった！");
		dam = dam * 2 + 10;
	} else if (k < 900) {
		msg_print("会心の一撃だ！");
		dam = dam * 3 + 15;
	} else if (k < 1300) {
		msg_print("最高の会心の一撃だ！");
		dam = dam * 3 + 20;
	} else {
		msg_print("比類なき最高の会心の一撃だ！");
		dam = dam * 7 / 2 + 25;
	}
	return (s16b)std::min(32767, dam);
}

// Multiplies the dice by the single best slay or brand; the multipliers don't add up. Dice of 12
// from a weapon with an animal slay and a fire brand, against an animal susceptible to fire, give
// 12 * 6 = 72. Flat bonuses are left for the caller to add afterwards. Side effects are only noted
// in *special, for attack_special to carry out.
s16b tot_dam_aux(const object_type *o_ptr, int tdam, const monster_type *m_ptr, s32b *special)
{
	int tv = o_ptr->tval;
	bool weapon = tval_is_missile(tv) || (tv >= TV_DIGGING && tv <= TV_AXE);
	if (!weapon) return (s16b)tdam;

	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	int mult = 1;

	if ((f1 & TR1_SLAY_ANIMAL) && (r_ptr->flags3 & RF3_ANIMAL)) {
		learn_race_flag(m_ptr, &monster_race::r_flags3, RF3_ANIMAL);
		mult = 2;
	}
	for (const slay_row &s : slays) {
		if (!(f1 & s.obj_flag) || !(r_ptr->flags3 & s.race_flag)) continue;
		learn_race_flag(m_ptr, &monster_race::r_flags3, s.race_flag);
		mult = std::max(mult, s.mult);
		// The KILL_DRAGON row comes last in slays, so this triples the final 5 to 15, and the
		// later std::max calls can't lower it.
		if (s.obj_flag == TR1_KILL_DRAGON && o_ptr->name1 == 74 && strstr(r_name + r_ptr->name, "Fafner")) mult *= 3;
	}
	if ((f5 & TR5_KILL_UNDEAD) && (r_ptr->flags3 & RF3_UNDEAD)) {
		learn_race_flag(m_ptr, &monster_race::r_flags3, RF3_UNDEAD);
		mult = std::max(mult, 5);
	}
	if ((f5 & TR5_KILL_DEMON) && (r_ptr->flags3 & RF3_DEMON)) {
		learn_race_flag(m_ptr, &monster_race::r_flags3, RF3_DEMON);
		mult = std::max(mult, 5);
	}
	for (const brand_row &b : brands) {
		if (!(f1 & b.obj_flag)) continue;
		// Immunity cancels only this brand; other slays and brands of the weapon still count.
		if (r_ptr->*b.immune_word & b.immune) {
			learn_race_flag(m_ptr, recall_word(b.immune_word), b.immune);
			continue;
		}
		bool suscep = (r_ptr->*b.suscep_word & b.suscep) != 0;
		if (suscep) {
			learn_race_flag(m_ptr, recall_word(b.suscep_word), b.suscep);
			mult = std::max(mult, 6);
		} else {
			mult = std::max(mult, 3);
		}
		if (b.obj_flag == TR1_BRAND_POIS && Rand_div(100) < (suscep ? 95 : 50)) *special |= SPEC_POIS;
	}
	if (f5 & TR5_WOUNDING) {
		// An unseen monster that can't be cut still gets the roll, but attack_special checks the
		// flag again and refuses the wound.
		if ((r_ptr->flags8 & RF8_NO_CUT) && m_ptr->ml) r_info[m_ptr->r_idx].r_flags8 |= RF8_NO_CUT;
		else if (Rand_div(100) < 50) *special |= SPEC_CUT;
	}
	return (s16b)std::clamp(tdam * mult, -32768, 32767);
}

// Carries out the cuts and poison noted in special. The monster's level is its percent chance to
// resist, so a level 30 monster is affected 70% of the time and one of level 100 or more never is,
// susceptibility to poison aside. It has to run while the monster's record still stands, hence
// before mon_take_hit.
void attack_special(monster_type *m_ptr, s32b special, int dam)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);
	if (special & SPEC_CUT) {
		if (r_ptr->flags8 & RF8_NO_CUT) {
			learn_race_flag(m_ptr, &monster_race::r_flags8, RF8_NO_CUT);
		} else if ((int)Rand_div(100) >= r_ptr->level) {
			msg_format(m_ptr->bleeding ? "%^sの出血がひどくなった。" : "%^sは血を流している。", m_name);
			// New wounds add to the old ones and stop at the limit of the s16b field.
			m_ptr->bleeding = (s16b)std::min(32767, m_ptr->bleeding + dam * 2);
		}
	}
	if (special & SPEC_POIS) {
		if (r_ptr->flags3 & RF3_IM_POIS) {
			learn_race_flag(m_ptr, &monster_race::r_flags3, RF3_IM_POIS);
			return;
		}
		int amount = 0;
		// A susceptible monster gets no level roll and takes double the poison.
		if (r_ptr->flags9 & RF9_SUSCEP_POIS) {
			learn_race_flag(m_ptr, &monster_race::r_flags9, RF9_SUSCEP_POIS);
			amount = dam * 2;
		} else if ((int)Rand_div(100) >= r_ptr->level) {
			amount = dam;
		} else {
			return;
		}
		msg_format(m_ptr->poisoned ? "%^sはさらに毒に冒された。" : "%^sは毒に冒された。", m_name);
		m_ptr->poisoned = (s16b)std::min(32767, m_ptr->poisoned + amount);
	}
}

// Leaves a template in output, not a finished message: the "%s" is still there for fill_template.
// The buffer must have room for a whole line from the data files.
void flavored_attack(int percent, char *output)
{
	static constexpr cptr plain[] = { "%sにかすり傷を負わせた。", "%sに命中した。", "%sを傷つけた。", "%sに深手を負わせた。",
		"%sに致命傷を与えた。" };
	static constexpr cptr files[] = { "dam_none.txt", "dam_med.txt", "dam_lots.txt", "dam_huge.txt", "dam_xxx.txt" };
	// The percent is damage against maximum hit points: 12 points on a monster of 40 is 30%, which
	// falls in band 2.
	int band = percent <= 4 ? 0 : percent <= 29 ? 1
	    : percent <= 59                         ? 2
	    : percent <= 94                         ? 3
	                                            : 4;
	strcpy(output, plain[band]);
	if (flavored_attacks) (void)get_rnd_line(files[band], output);
}

namespace {

struct hand_effects {
	int stun = 0; // stun strength
	int resist = 0; // stun resistance
	bool knee = FALSE;
	bool slow = FALSE;
};

// Makes one draw per seven levels (five at level 35, at least one) and keeps the row with the
// highest min_level.
const unarmed_blow *choose_unarmed_blow(const unarmed_blow *table, int rows)
{
	// Rand_div(lev) below needs a positive range, so the level is raised to at least 1.
	int lev = std::max<int>(1, p_ptr->lev);
	const unarmed_blow *kept = &table[0];
	int draws = std::max(1, lev / 7);
	for (int i = 0; i < draws; i++) {
		// Row 0 always qualifies, so a few hundred draws find one.
		const unarmed_blow *row = &table[0];
		for (int tries = 0; tries < 500; tries++) {
			const unarmed_blow *r = &table[Rand_div(rows)];
			// The d(lev) roll must reach the row's chance. At level 40 a row with chance 35 passes
			// on 35 to 40, or 15% of the time.
			if (r->min_level > lev || (int)Rand_div(lev) + 1 < r->chance) continue;
			row = r;
			break;
		}
		// A stunned or confused character never replaces the starting row, and so always strikes
		// with row 0.
		if (row->min_level > kept->min_level && !p_ptr->stun && !p_ptr->confused) {
			kept = row;
			if (wizard && cheat_xtra) msg_print("攻撃を再選択しました。");
		}
	}
	return kept;
}

} // namespace

// Sets *k to the blow's damage after the critical but without p_ptr->to_d, which slot_blows adds.
// Slowing and stunning are applied to the monster here; a cut is only noted in *special.
void py_attack_hand(int *k, monster_type *m_ptr, s32b *special)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool bear = bear_form();
	const unarmed_blow *table = bear ? bear_blows : ma_blows;
	int rows = bear ? (int)(sizeof(bear_blows) / sizeof(bear_blows[0])) : (int)(sizeof(ma_blows) / sizeof(ma_blows[0]));
	hand_effects e;
	// The resistances add up: a unique undead that can be neither confused nor put to sleep
	// reaches 88 + 44 + 44 + 88 = 264.
	if (r_ptr->flags1 & RF1_UNIQUE) e.resist += 88;
	if (r_ptr->flags3 & RF3_NO_CONF) e.resist += 44;
	if (r_ptr->flags3 & RF3_NO_SLEEP) e.resist += 44;
	if (r_ptr->flags3 & (RF3_UNDEAD | RF3_NONLIVING)) e.resist += 88;

	const unarmed_blow *ma = choose_unarmed_blow(table, rows);
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);
	*k = damroll(ma->dd, ma->ds);

	bool said = FALSE;
	// Prints the row's own text at most once. A branch with a special message sets said first,
	// which turns the later calls into no-ops.
	auto say_row = [&]() {
		if (said) return;
		char msg[256];
		fill_template(msg, sizeof(msg), ma->desc, m_name);
		msg_print(msg);
		said = TRUE;
	};
	if (ma->effect & MA_KNEE) {
		if (r_ptr->flags1 & RF1_MALE) {
			msg_format("%sに金的膝蹴りをくらわした！", m_name);
			said = TRUE;
			sound(SOUND_PAIN);
			e.knee = TRUE;
		}
		say_row();
	}
	if (ma->effect & MA_FULL_SLOW) {
		say_row();
		e.slow = TRUE;
	}
	if (ma->effect & MA_SLOW) {
		// Monsters that never move, or whose symbol is in this list, get the plain kick without
		// the slowing.
		if (!(r_ptr->flags1 & RF1_NEVER_MOVE) && !strchr("UjmeEv$,DdsbBFIJQSXclnw!=?", r_ptr->d_char)) {
			if (!said) msg_format("%sの足首に関節蹴りをくらわした！", m_name);
			said = TRUE;
			e.slow = TRUE;
		}
		say_row();
	}
	if (ma->effect & MA_STUN) {
		// Power 6 gives a stun of 4 to 6. A power other than zero must be at least 2, or the range
		// given to Rand_div would be 0.
		if (ma->power) e.stun = ma->power / 2 + 1 + Rand_div(ma->power / 2);
		say_row();
	}
	if (ma->effect & MA_WOUND) {
		if (Rand_div(100) < ma->power) *special |= SPEC_CUT;
		say_row();
	}
	say_row();

	*k = critical_norm(p_ptr->lev * (1 + Rand_div(10)), ma->min_level, *k);
	// The monster hasn't been hurt yet, so this forecasts whether it outlives the blow, counting
	// the to_d that slot_blows adds later. The side effects are skipped for one about to die.
	bool survives = *k + p_ptr->to_d < m_ptr->hp;
	if (e.knee && survives) {
		msg_format("%^sは苦痛にうめいている！", m_name);
		// The knee replaces the stun strength with 8 to 20 and cuts the resistance to a third, so
		// it must come before the stun roll.
		e.stun = 8 + Rand_div(13);
		e.resist /= 3;
	}
	// A d(lev) roll has to beat the monster's level: level 40 against 30 succeeds 25% of the time.
	// A monster at speed 60 or less is slowed no further.
	if (e.slow && survives && !(r_ptr->flags1 & RF1_UNIQUE) && (int)Rand_div(std::max<int>(1, p_ptr->lev)) + 1 > m_ptr->level &&
	    m_ptr->mspeed > 60) {
		msg_format("%^sは足をひきずり始めた。", m_name);
		m_ptr->mspeed -= 10;
	}
	// At level 30 against a level 20 monster with no resistance, 29 of 30 rolls stun; a resistance
	// of 88 leaves 29 of 118.
	if (e.stun && survives && p_ptr->lev > 1 + (int)Rand_div(m_ptr->level + e.resist + 10)) {
		msg_format(m_ptr->stunned ? "%^sはまだフラフラだ。" : "%^sはフラフラになった。", m_name);
		m_ptr->stunned = (byte)std::min(255, m_ptr->stunned + e.stun);
	}
}

// Called after each blow the monster survives. Both auras can strike in one call, and immunity to
// an element skips its aura altogether, recall included.
void touch_zap_player(monster_type *m_ptr)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	monster_race *base = &r_info[m_ptr->r_idx];
	int L = m_ptr->level;
	char killer[MONSTER_DESC_MAX];
	monster_desc(killer, m_ptr, MD_KILLER);
	if ((r_ptr->flags2 & RF2_AURA_FIRE) && !p_ptr->immune_fire) {
		// Dice count and sides both grow with level: a level 52 monster rolls 3d4.
		int dam = damroll(1 + L / 26, 1 + L / 17);
		msg_print("突然とても熱くなった！");
		// The two protections stack, each leaving about a third: 27 becomes 9, then 3.
		// Vulnerability is applied last and turns that 3 into 10.
		if (p_ptr->oppose_fire) dam = (dam + 2) / 3;
		if (p_ptr->resist_fire) dam = (dam + 2) / 3;
		if (p_ptr->sensible_fire) dam = dam * 2 + 4;
		take_hit(dam, killer);
		// The player has felt the aura, so it is recorded even if the monster is unseen.
		base->r_flags2 |= RF2_AURA_FIRE;
		handle_stuff();
	}
	if ((r_ptr->flags2 & RF2_AURA_ELEC) && !p_ptr->immune_elec) {
		int dam = damroll(1 + L / 26, 1 + L / 17);
		if (p_ptr->oppose_elec) dam = (dam + 2) / 3;
		if (p_ptr->resist_elec) dam = (dam + 2) / 3;
		msg_print("電撃をくらった！");
		take_hit(dam, killer);
		base->r_flags2 |= RF2_AURA_ELEC;
		handle_stuff();
	}
}

namespace {

// bit is the part's flag in p_ptr->muta2 and also the argument that picks the part in
// natural_attack. A part with a gf strikes through project() instead of mon_take_hit.
struct body_part_attack {
	u32b bit;
	cptr name;
	int dd, ds;
	int weight;
	int gf; // 0 direct damage
};

// In the order the attacks are made.
constexpr body_part_attack body_parts_attacks[] = {
	{ 0x00000080L, "角", 6, 2, 15, 0 },
	{ 0x00000100L, "クチバシ", 4, 2, 5, 0 },
	{ 0x00000040L, "尻尾", 7, 3, 5, GF_POIS },
	{ 0x00004000L, "鼻", 4, 1, 35, 0 },
	{ 0x00010000L, "触手", 5, 2, 5, GF_HELL_FIRE },
};

// A blow that lands on a monster not hostile makes it so.
void provoke(monster_type *m_ptr, cptr m_name)
{
	// Negative means already hostile, zero neutral and positive friendly; only a friend goes
	// through change_side.
	s32b side = is_friend(m_ptr);
	if (side < 0) return;
	msg_format("%^sは怒った！", m_name);
	if (side == 0) m_ptr->status = MSTATUS_NEUTRAL_M;
	else (void)change_side(m_ptr);
}

} // namespace

// Counts the item's bonus only once the item is known, so the result gives away nothing the player
// hasn't learned. A null o_ptr stands for no item.
int melee_known_to_h(const object_type *o_ptr)
{
	return p_ptr->dis_to_h + ((o_ptr && object_known_p(o_ptr)) ? o_ptr->to_h : 0);
}

int melee_known_to_d(const object_type *o_ptr)
{
	return p_ptr->dis_to_d + ((o_ptr && object_known_p(o_ptr)) ? o_ptr->to_d : 0);
}

int melee_blow_limit(int k, u32b f4)
{
	// A weapon that could be held in two hands does half damage while the arm slot is filled: 25
	// becomes 12.
	if ((f4 & TR4_COULD2H) && inventory[INVEN_ARM].k_idx) k /= 2;
	return k < 0 ? 0 : k;
}


void natural_attack(int m_idx, u32b attack, bool *fear, bool *mdeath)
{
	monster_type *m_ptr = &m_list[m_idx];
	// An attack bit not found in the table keeps this 1d1 default.
	body_part_attack part = { attack, "未定義の部位", 1, 1, 1, 0 };
	for (const body_part_attack &b : body_parts_attacks)
		if (b.bit == attack) part = b;
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);

	int chance = p_ptr->skill_thn + p_ptr->to_h * 3;
	if (!test_hit_norm(chance, m_ptr->ac, m_ptr->ml)) {
		sound(SOUND_MISS);
		msg_format("ミス！ %sにかわされた。", m_name);
		return;
	}
	sound(SOUND_HIT);
	msg_format("%sを%sで攻撃した。", m_name, part.name);
	int k = damroll(part.dd, part.ds);
	k = critical_norm(part.weight, p_ptr->to_h, k) + p_ptr->to_d;
	if (k < 0) k = 0;
	if (wizard) msg_format("%d/%d のダメージを与えた。", k, m_ptr->hp);
	provoke(m_ptr, m_name);
	// Grid and race are saved before the damage, because project() gives no word of a death and
	// monster_gone needs the old race to compare.
	int y = m_ptr->fy, x = m_ptr->fx, r_idx = m_ptr->r_idx;
	if (part.gf) {
		(void)project(WHO_PLAYER, 0, y, x, k, part.gf, PROJECT_KILL);
		*mdeath = monster_gone(m_idx, r_idx);
	} else {
		*mdeath = mon_take_hit(m_idx, k, fear, nullptr);
	}
	if (!*mdeath) touch_zap_player(m_ptr);
}

// Settles what striking a ring-wraith costs the weapon. Without a slay against evil or undead, ego
// items and artifacts do no damage; a plain weapon does none and is always destroyed. Ego items
// break 25% of the time, artifacts once in 1000, though each hit also tries to disenchant them.
void do_nazgul(int *k, int *num, int num_blow, int weap, const monster_race *r_ptr, object_type *o_ptr)
{
	if (!(r_ptr->flags7 & RF7_NAZGUL)) return;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	bool slays_wraith = (f1 & (TR1_SLAY_EVIL | TR1_SLAY_UNDEAD)) || (f5 & TR5_KILL_UNDEAD);
	int slot = INVEN_WIELD + weap;
	// Raising *num to num_blow ends the loop in slot_blows after the current blow, since the slot
	// may no longer hold the weapon.
	auto breaks = [&](cptr msg) {
		msg_print(msg);
		inven_item_increase(slot, -1);
		(void)inven_item_optimize(slot);
		*num = num_blow;
	};
	if (o_ptr->name2) {
		if (!slays_wraith) {
			msg_print("指輪の幽鬼は普通の武器では傷つかない。");
			*k = 0;
		}
		if (Rand_div(100) < 25) breaks("武器が壊れた！");
	} else if (artifact_p(o_ptr) || o_ptr->tval == TV_RANDART) {
		if (!slays_wraith) {
			msg_print("指輪の幽鬼は普通の武器では傷つかない。");
			*k = 0;
		}
		(void)apply_disenchant(slot);
		if (!Rand_div(1000)) breaks("武器が壊れた！");
	} else {
		*k = 0;
		breaks("武器が消滅した！");
	}
	// Only a blow still doing damage risks the black breath, so a plain weapon, whose damage was
	// just zeroed, never brings it.
	if (*k && Rand_div(100) < 25) {
		msg_print("敵が魂の中に侵入してきた！");
		msg_print("黒い息がゆっくりと生命を奪っていくように感じた...");
		p_ptr->black_breath = TRUE;
	}
}

namespace {

enum chaos_kind { CHAOS_NONE,
	CHAOS_VAMP,
	CHAOS_QUAKE,
	CHAOS_CONF,
	CHAOS_TELE,
	CHAOS_POLY };

// What one py_attack carries from blow to blow.
struct melee_state {
	// m_ptr, r_ptr and m_name all derive from m_idx, so any change to m_idx must be followed by
	// melee_redescribe. special and chaos aren't reset between blows: what one blow sets holds for
	// later ones until overwritten.
	int y, x;
	int m_idx;
	monster_type *m_ptr;
	const monster_race *r_ptr;
	char m_name[MONSTER_DESC_MAX];
	bool backstab = FALSE; // the sleeping mark
	bool stab_fleeing = FALSE;
	chaos_kind chaos = CHAOS_NONE;
	s32b special = 0;
	bool do_quake = FALSE;
	bool fear = FALSE;
	bool mdeath = FALSE;
	bool no_extra = FALSE; // teleported away: no more blows, no body parts
	// One budget serves the whole attack, so a second weapon doesn't get a fresh one.
	int drain_left = DRAIN_BUDGET;
	bool drain_msg = TRUE;
};

void melee_redescribe(melee_state &s)
{
	s.m_ptr = &m_list[s.m_idx];
	s.r_ptr = race_info_idx(s.m_ptr->r_idx, s.m_ptr->ego);
	monster_desc(s.m_name, s.m_ptr, 0);
}

// Step 4: a monster not hostile is spared unless the character cannot tell
// or the black blade wants it.
bool spare_friend(const melee_state &s)
{
	if (is_friend(s.m_ptr) < 0) return FALSE;
	bool berserk = (p_ptr->muta2 & 0x00000001L) && p_ptr->shero;
	// A character who is impaired or can't see the monster strikes without any message about
	// sparing it.
	if (p_ptr->stun || p_ptr->confused || p_ptr->image || berserk || !s.m_ptr->ml) return FALSE;
	const object_type *w = &inventory[INVEN_WIELD];
	if (w->k_idx && w->art_name && streq(quark_str(w->art_name), "'Stormbringer'")) {
		msg_format("黒い刃は強欲に%sを攻撃した！", s.m_name);
		return FALSE;
	}
	msg_format("%sを攻撃するのを止めた。", s.m_name);
	return TRUE;
}

void draw_chaos(melee_state &s, u32b f1)
{
	// Half the calls leave s.chaos untouched. Over all calls, about 20% drain, 27% confuse, 1.5%
	// teleport, 1.5% polymorph and 0.12% quake.
	if (!(f1 & TR1_CHAOTIC) || Rand_div(2)) return;
	if (Rand_div(5) < 2) s.chaos = CHAOS_VAMP;
	else if (!Rand_div(250)) s.chaos = CHAOS_QUAKE;
	else if (Rand_div(10)) s.chaos = CHAOS_CONF;
	else s.chaos = Rand_div(2) ? CHAOS_TELE : CHAOS_POLY;
}

// Step 13: the damage of a weapon blow.
int weapon_damage(melee_state &s, object_type *o_ptr, int *num, int blows, int weap, bool vorpal)
{
	// The order matters: dice, slays, stab, critical, vorpal, then the flat to_d, which is
	// therefore never multiplied. Dice of 10 with a slay of 3 make 30, and a backstab at level 40
	// makes that 30 * 4 = 120 before the critical.
	int k = damroll(o_ptr->dd, o_ptr->ds);
	k = tot_dam_aux(o_ptr, k, s.m_ptr, &s.special);
	if (s.backstab) k *= 3 + p_ptr->lev / 40;
	else if (s.stab_fleeing) k = k * 3 / 2;
	// This tests the damage before the critical. The quake is only noted here; py_attack sets it
	// off once all blows are done.
	if ((p_ptr->impact && (k > 50 || !Rand_div(7))) || s.chaos == CHAOS_QUAKE) s.do_quake = TRUE;
	k = critical_norm(o_ptr->weight, o_ptr->to_h, k);
	if (vorpal) {
		msg_format("%sをグッサリ切り裂いた！", s.m_name);
		// A vorpal hit at least doubles the damage, and each extra cut adds the same step again:
		// 40 becomes 80, then 120, then 160.
		int step = k;
		k += step;
		// One in four to go on each time: a hundred is far past any roll.
		for (int i = 0; i < 100 && !Rand_div(4); i++) k = std::min(32767, k + step);
	}
	k += o_ptr->to_d;
	// Comes after the weapon's to_d so that this bonus can't bring back damage the wraith has
	// cancelled.
	do_nazgul(&k, num, blows, weap, s.r_ptr, o_ptr);
	return k;
}

void blow_message(melee_state &s, int k, bool unarmed)
{
	if (s.backstab) {
		char r_name_buf[MONSTER_DESC_MAX];
		monster_race_desc(r_name_buf, s.m_ptr->r_idx, s.m_ptr->ego);
		msg_format("あなたは冷酷にも眠っている無力な%sを突き刺した！", r_name_buf);
		// Clearing the mark here limits the backstab multiplier to the first blow that lands.
		// stab_fleeing stays set for the whole attack.
		s.backstab = FALSE;
	} else if (s.stab_fleeing) {
		msg_format("あなたは逃げ出した%sを背後から刺した！", s.m_name);
	} else if (strchr("vwjmelX,.*", s.r_ptr->d_char)) {
		msg_format("%sを攻撃した。", s.m_name);
	} else {
		char tmpl[1024];
		int percent = s.m_ptr->maxhp > 0 ? k * 100 / s.m_ptr->maxhp : 100;
		// flavored_attacks is the player's global option, switched off only for this call and
		// restored at once, so that unarmed blows use the plain lines.
		bool kept = flavored_attacks;
		if (unarmed) flavored_attacks = FALSE;
		flavored_attack(percent, tmpl);
		flavored_attacks = kept;
		char msg[1024];
		fill_template(msg, sizeof(msg), tmpl, s.m_name);
		msg_print(msg);
	}
	if (wizard) msg_format("%d/%d のダメージを与えた。", k, s.m_ptr->hp);
}

// drain holds the monster's hit points from before the blow, so subtracting the present ones gives
// the damage really done. A loss of 60 heals 4d10, within what is left of the budget.
void vampiric_drain(melee_state &s, int drain)
{
	if (drain <= 0) return;
	int left = drain - s.m_ptr->hp;
	if (left <= 0) return;
	int heal = damroll(4, left / 6);
	if (cheat_xtra) msg_format("HP吸収残量: %d", s.drain_left);
	if (s.drain_left <= 0) return;
	heal = std::min(heal, s.drain_left);
	s.drain_left -= heal;
	if (s.drain_msg) {
		msg_format("刃が%sから生命力を吸い取った！", s.m_name);
		s.drain_msg = FALSE;
	}
	(void)hp_player(heal);
}

// Step 20: confusion, teleport-away and polymorph after a blow.
void after_blow_effects(melee_state &s)
{
	bool confuse = s.chaos == CHAOS_CONF;
	if (p_ptr->confusing) {
		// The glow is spent on this blow even if the monster resists.
		p_ptr->confusing = FALSE;
		msg_print("手の輝きがなくなった。");
		confuse = TRUE;
	}
	if (confuse) {
		if ((s.r_ptr->flags3 & RF3_NO_CONF) || (int)Rand_div(100) < s.m_ptr->level) {
			// Only the racial immunity is learned; a lucky level roll teaches nothing.
			if (s.r_ptr->flags3 & RF3_NO_CONF) learn_race_flag(s.m_ptr, &monster_race::r_flags3, RF3_NO_CONF);
			msg_format("%^sには効果がなかった。", s.m_name);
		} else {
			msg_format("%^sは混乱したようだ。", s.m_name);
			int add = 10 + Rand_div(std::max<int>(1, p_ptr->lev)) / 5;
			s.m_ptr->confused = (byte)std::min(255, s.m_ptr->confused + add);
		}
	}
	if (s.chaos == CHAOS_TELE) {
		msg_format("%^sは消えた！", s.m_name);
		teleport_away(s.m_idx, 50);
		// The target is no longer within reach, so this ends the blows of both hands and skips the
		// body parts.
		s.no_extra = TRUE;
		return;
	}
	if (s.chaos != CHAOS_POLY) return;
	// A d90 has to beat the monster's level: a level 45 monster is open to the change half the
	// time, one of level 90 or more never.
	if (!cave_floor_grid(&cave[s.y][s.x]) || (int)Rand_div(90) + 1 <= s.m_ptr->level) return;
	if ((s.r_ptr->flags1 & RF1_UNIQUE) || (s.r_ptr->flags4 & RF4_BR_CHAO) || (s.m_ptr->mflag & MFLAG_QUEST)) {
		msg_format("%^sには効果がなかった。", s.m_name);
		return;
	}
	int n = do_poly_monster(s.y, s.x);
	if (!n) {
		msg_format("%^sには耐性がある。", s.m_name);
		return;
	}
	msg_format("%^sは変化した！", s.m_name);
	// The new monster has its own index, so the cached pointers and name must be renewed. The old
	// one's fear doesn't pass to it.
	s.m_idx = n;
	melee_redescribe(s);
	s.fear = FALSE;
}

// The blows of one weapon slot.
void slot_blows(melee_state &s, int weap, int max_blow)
{
	object_type *o_ptr = &inventory[INVEN_WIELD + weap];
	int chance = p_ptr->skill_thn + (p_ptr->to_h + o_ptr->to_h) * 3;
	u32b f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, esp = 0;
	// An empty slot keeps all flags at zero, so none of the weapon effects below can fire for it.
	if (o_ptr->k_idx) object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if (f4 & TR4_NEVER_BLOW) {
		msg_print("その武器では攻撃できない。");
		return;
	}
	int blows = p_ptr->num_blow;
	// A negative max_blow means no limit.
	if (max_blow >= 0 && max_blow < blows) blows = max_blow;
	bool unarmed_art = monk_empty_hands() || bear_form();

	for (int num = 0; num < blows; num++) {
		if (s.mdeath || s.no_extra) return;
		if (!test_hit_norm(chance, s.m_ptr->ac, s.m_ptr->ml)) {
			sound(SOUND_MISS);
			// A miss also wakes the chance away: the backstab is lost even if the next blow lands.
			s.backstab = FALSE;
			msg_format("ミス！ %sにかわされた。", s.m_name);
			continue;
		}
		sound(SOUND_HIT);
		int k = 1;
		draw_chaos(s, f1);
		int drain = 0;
		if ((f1 & TR1_VAMPIRIC) || s.chaos == CHAOS_VAMP)
			drain = (s.r_ptr->flags3 & (RF3_UNDEAD | RF3_NONLIVING)) ? 0 : s.m_ptr->hp;
		bool vorpal = (f1 & TR1_VORPAL) && !Rand_div(6);

		if (unarmed_art) py_attack_hand(&k, s.m_ptr, &s.special);
		else if (o_ptr->k_idx) k = weapon_damage(s, o_ptr, &num, blows, weap, vorpal);

		if ((f4 & TR4_CLONE) && Rand_div(100) < 30) {
			msg_format("うわぁ！武器が%^sを複製した！", s.m_name);
			(void)multiply_monster(s.m_idx, FALSE, TRUE);
		}
		// The character's to_d goes in before the halving, so a two-handed weapon used with a
		// filled arm slot halves that bonus as well.
		k = melee_blow_limit(k + p_ptr->to_d, f4);

		blow_message(s, k, unarmed_art);
		if (s.special) attack_special(s.m_ptr, s.special, k);

		int r_idx = s.m_ptr->r_idx;
		if (mon_take_hit(s.m_idx, k, &s.fear, nullptr) || monster_gone(s.m_idx, r_idx)) {
			// With this class flag, from level 35 on, a kill before the last blow costs only the
			// share of the turn used: on blow 2 of 5, energy 100 becomes 40.
			if ((race_class_flags1() & PR1_SPREAD_BLOWS) && p_ptr->lev >= 35 && num + 1 < blows && energy_use)
				energy_use = energy_use * (num + 1) / blows;
			s.mdeath = TRUE;
			return;
		}
		// These steps need the monster that was struck. after_blow_effects has to be last because
		// it may teleport that monster away or replace it.
		provoke(s.m_ptr, s.m_name);
		touch_zap_player(s.m_ptr);
		vampiric_drain(s, drain);
		after_blow_effects(s);
	}
}

} // namespace

void py_attack(int y, int x, int max_blow)
{
	if (!in_bounds_full(y, x) || !cave[y][x].m_idx) return;
	disturb(0, 0);
	if (p_ptr->body_monster && (race_info_idx(p_ptr->body_monster, 0)->flags1 & RF1_NEVER_BLOW)) {
		msg_print("この姿では攻撃できない！");
		return;
	}

	melee_state s;
	s.y = y;
	s.x = x;
	s.m_idx = cave[y][x].m_idx;
	melee_redescribe(s);
	// Sleep must be read before csleep is cleared below. A sleeping monster counts for the
	// backstab only, never for both marks.
	if ((race_class_flags1() & PR1_BACKSTAB) && s.m_ptr->ml) {
		if (s.m_ptr->csleep) s.backstab = TRUE;
		else if (s.m_ptr->monfear) s.stab_fleeing = TRUE;
	}
	s.m_ptr->csleep = 0;
	if (s.m_ptr->ml) {
		monster_race_track(s.m_ptr->r_idx, s.m_ptr->ego);
		health_track(s.m_idx);
	}
	if (spare_friend(s)) return;
	if (p_ptr->afraid) {
		if (s.m_ptr->ml) msg_format("恐くて%sを攻撃できない！", s.m_name);
		else msg_print("そっちには何か恐いものがいる！");
		return;
	}

	int hands = weapon_hands();
	// A possessed body without weapon hands fights with the monster's own attacks instead of the
	// weapon slots.
	if (p_ptr->body_monster && !hands) {
		incarnate_monster_attack(s.m_idx, &s.fear, &s.mdeath, y, x);
	} else {
		for (int weap = 0; weap < hands && !s.mdeath && !s.no_extra; weap++) slot_blows(s, weap, max_blow);
	}
	if (!s.mdeath && !s.no_extra) {
		for (const body_part_attack &b : body_parts_attacks) {
			if (!(p_ptr->muta2 & b.bit) || s.mdeath) continue;
			natural_attack(s.m_idx, b.bit, &s.fear, &s.mdeath);
		}
	}
	// The grid is read again because the target may have died, been teleported or changed index,
	// so this acts on whatever stands there now.
	int left = cave[y][x].m_idx;
	if (left && m_list[left].hp > 0) carried_monster_attack(left, &s.fear, &s.mdeath, y, x);
	if (s.fear && !s.mdeath && m_list[s.m_idx].r_idx && m_list[s.m_idx].ml) {
		sound(SOUND_FLEE);
		msg_format("%^sは恐怖して逃げ出した！", s.m_name);
	}
	// The quake waits until the end because it can rearrange the map and the monsters the steps
	// above rely on. It is centred on the player and never happens on level 0 or a quest level.
	if (s.do_quake && !is_quest(dun_level) && dun_level) earthquake(py, px, 10);
}
