// Fights between monsters: the messages they make (shown only while
// disturb_other is on, else only kept in the history), one monster's blows at
// another, and the damage one monster deals another, with the killer's
// experience and the victim's fear.
//
// Every blow becomes a projection of its element at the target's grid, so the
// projection engine applies the harm, the pain messages and the death.
#include "monster/melee1.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// ---------------------------------------------------------------------------
// Messages.

void monster_msg_text(byte color, cptr text)
{
	if (disturb_other) {
		cmsg_print(color, text);
	} else {
		message_add(MESSAGE_GAME, text, color);
		p_ptr->window |= PW_MESSAGE;
	}
}

static void monster_msg_out(byte color, cptr fmt, va_list vp)
{
	char buf[1024];
	vstrnfmt(buf, sizeof(buf), fmt, vp);
	monster_msg_text(color, buf);
}

void monster_msg(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	monster_msg_out(TERM_WHITE, fmt, vp);
	va_end(vp);
}

void cmonster_msg(byte color, cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	monster_msg_out(color, fmt, vp);
	va_end(vp);
}

// ---------------------------------------------------------------------------
// Damage from another monster.

// The races whose death is a destruction rather than a killing.
static bool dies_as_a_thing(const monster_race *r_ptr)
{
	return (r_ptr->flags3 & (RF3_DEMON | RF3_UNDEAD | RF3_NONLIVING)) || (r_ptr->flags2 & RF2_STUPID) ||
	    strchr("Evg", r_ptr->d_char);
}

bool mon_take_hit_mon(int s_idx, int m_idx, int dam, bool *fear, cptr note)
{
	monster_type *m_ptr = &m_list[m_idx];
	monster_race r = *race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
	if (r.flags7 & RF7_NO_DEATH) return FALSE;

	m_ptr->csleep = 0;
	m_ptr->hp = (s16b)std::max(-32000, m_ptr->hp - dam);

	if (m_ptr->hp < 0) {
		// A unique that is nobody's pet, and a quest monster, live on.
		if (((r.flags1 & RF1_UNIQUE) && !(r.flags7 & RF7_PET)) || (m_ptr->mflag & MFLAG_QUEST)) {
			m_ptr->hp = 1;
		} else {
			char m_name[MONSTER_DESC_MAX];
			monster_desc(m_name, m_ptr, 0);
			bool thing = dies_as_a_thing(&r);
			sound(thing ? SOUND_N_KILL : SOUND_KILL);
			if (note) cmonster_msg(TERM_L_RED, "%^s%s", m_name, note);
			else if (m_ptr->ml) cmonster_msg(TERM_L_RED, thing ? "%^sは破壊された。" : "%^sは殺された。", m_name);

			s32b e = (s32b)m_ptr->level * r.mexp;
			monster_type *s_ptr = (s_idx > 0 && s_idx < m_max && s_idx != m_idx) ? &m_list[s_idx] : nullptr;
			if (s_ptr && s_ptr->r_idx) monster_gain_exp(s_idx, (u32b)std::max<s32b>(1, e / std::max(1, (int)s_ptr->level)), FALSE);
			// The character shares in the kill (race, race modifier or class).
			if (race_class_flags2() & PR2_PET_EXP) kill_experience(e);

			monster_death(m_idx);
			delete_monster_idx(m_idx);
			if (fear) *fear = FALSE;
			return TRUE;
		}
	}
	monster_take_fright(m_ptr, &r, dam, fear);
	return FALSE;
}

// ---------------------------------------------------------------------------
// Blows.

bool check_hit2(int power, int level, int ac)
{
	int k = rand_int(100);
	// Five in a hundred always hit, five always miss.
	if (k < 10) return k < 5;
	int i = power + level * 3;
	return i > 0 && randint(i) > ac * 3 / 4;
}

// How a method lands on another monster: the words after "%^sは" (the
// target's name for "%s"), and whether it touches (2: as the blow before).
struct mon_method {
	cptr msg;
	byte touch;
	bool wakes;
};

static const mon_method mon_methods[] = {
	{ "", 0, FALSE },
	{ "%sを殴った。", 1, FALSE },
	{ "%sを触った。", 1, FALSE },
	{ "%sをパンチした。", 1, FALSE },
	{ "%sを蹴った。", 1, FALSE },
	{ "%sをひっかいた。", 1, FALSE },
	{ "%sを噛んだ。", 1, FALSE },
	{ "%sを刺した。", 1, FALSE },
	{ "%sをXXX1した。", 2, FALSE },
	{ "%sを角で突いた。", 1, FALSE },
	{ "%sに体当りした。", 1, FALSE },
	{ "%sを飲み込んだ。", 1, FALSE },
	{ "%sに請求書をよこした。", 1, FALSE },
	{ "%sの体の上を這い回った。", 1, FALSE },
	{ "%sによだれをたらした。", 0, FALSE },
	{ "%sに唾を吐いた。", 0, FALSE },
	{ "爆発した。", 0, FALSE },
	{ "%sをにらんだ。", 0, FALSE },
	{ "%sに泣きついた。", 0, FALSE },
	{ "%sに胞子を飛ばした。", 0, FALSE },
	{ "%sにXXX4を飛ばした。", 0, FALSE },
	{ "%sに金をせがんだ。", 0, TRUE },
	{ "%sを侮辱した。", 0, TRUE },
	{ "%sにむかってうめいた。", 0, TRUE },
	{ "%sにむかって歌った。", 0, TRUE },
};
static const int MON_METHODS = (int)(sizeof(mon_methods) / sizeof(mon_methods[0]));

// What a blow effect projects at another monster.
struct mon_blow_hit {
	int typ; // 0 nothing
	int dam;
};

static mon_blow_hit blow_projection(int effect, int dam, int ac, int rlev, bool *flee)
{
	switch (effect) {
	case RBE_HURT:
	case RBE_INSANITY: return { GF_MISSILE, dam - dam * std::min(ac, 150) / 250 };
	case RBE_POISON:
	case RBE_DISEASE: return { GF_POIS, dam };
	case RBE_UN_BONUS:
	case RBE_UN_POWER: return { GF_DISENCHANT, dam };
	case RBE_EAT_GOLD:
	case RBE_EAT_ITEM:
		if (!rand_int(2)) *flee = TRUE;
		return { 0, 0 };
	case RBE_ACID: return { GF_ACID, dam };
	case RBE_ELEC: return { GF_ELEC, dam };
	case RBE_FIRE: return { GF_FIRE, dam };
	case RBE_COLD: return { GF_COLD, dam };
	case RBE_CONFUSE:
	case RBE_HALLU: return { GF_CONFUSION, dam };
	case RBE_TERRIFY: return { GF_TURN_ALL, dam };
	case RBE_PARALYZE: return { GF_OLD_SLEEP, rlev };
	case RBE_EXP_10:
	case RBE_EXP_20:
	case RBE_EXP_40:
	case RBE_EXP_80: return { GF_NETHER, dam };
	case RBE_TIME: return { GF_TIME, dam };
	case RBE_BLIND:
	case RBE_LOSE_STR:
	case RBE_LOSE_INT:
	case RBE_LOSE_WIS:
	case RBE_LOSE_DEX:
	case RBE_LOSE_CON:
	case RBE_LOSE_CHR:
	case RBE_LOSE_ALL:
	case RBE_SHATTER:
	case RBE_PARASITE: return { GF_MISSILE, dam };
	default: return { 0, 0 };
	}
}

struct mon_attack {
	int m_idx, t_idx;
	monster_type *m_ptr, *t_ptr;
	monster_race r, tr; // both effective races, copied
	int rlev;
	char m_name[MONSTER_DESC_MAX], t_name[MONSTER_DESC_MAX];
	int ty, tx; // where the target stood when the attack began
	bool explode = FALSE, blinked = FALSE, touched = FALSE;
};

static bool attacker_alive(const mon_attack *a) { return a->m_ptr->r_idx != 0; }

static bool target_still_there(const mon_attack *a)
{
	return a->t_ptr->r_idx && a->t_ptr->fy == a->ty && a->t_ptr->fx == a->tx;
}

// A touching blow meets the target's fire and lightning auras.
static void blow_meets_auras(mon_attack *a)
{
	struct aura {
		u32b flag2, immune3;
		cptr msg;
		int typ;
	};
	static const aura auras[] = {
		{ RF2_AURA_FIRE, RF3_IM_FIRE, "%^sは突然熱くなった！", GF_FIRE },
		{ RF2_AURA_ELEC, RF3_IM_ELEC, "%^sは電撃を食らった！", GF_ELEC },
	};
	int tlev = a->t_ptr->level;
	for (const aura &au : auras) {
		if (!attacker_alive(a) || !target_still_there(a)) return;
		if (!(a->tr.flags2 & au.flag2) || (a->r.flags3 & au.immune3)) continue;
		if (a->m_ptr->ml || a->t_ptr->ml) monster_msg(au.msg, a->m_name);
		a->blinked = FALSE;
		if (a->t_ptr->ml) r_info[a->t_ptr->r_idx].r_flags2 |= au.flag2;
		project(a->t_idx, 0, a->m_ptr->fy, a->m_ptr->fx, damroll(1 + tlev / 26, 1 + tlev / 17), au.typ,
		    PROJECT_KILL | PROJECT_STOP);
	}
}

// One landed blow: its words, its projection and the auras it meets; TRUE
// when it did harm.
static bool blow_lands(mon_attack *a, const monster_blow &b)
{
	const mon_method &meth = mon_methods[b.method < MON_METHODS ? b.method : 0];
	if (disturb_other) disturb(1, 0);
	if (a->m_ptr->ml || a->t_ptr->ml) {
		char act[MONSTER_DESC_MAX * 2];
		strnfmt(act, sizeof(act), meth.msg, a->t_name);
		monster_msg("%^sは%s", a->m_name, act);
	}
	if (b.method == RBM_EXPLODE) a->explode = TRUE;
	if (meth.wakes) a->t_ptr->csleep = 0;
	if (meth.touch != 2) a->touched = meth.touch != 0;

	int dam = 3 * damroll(b.d_dice, b.d_side);
	mon_blow_hit hit = blow_projection(b.effect, dam, a->t_ptr->ac, a->rlev, &a->blinked);
	if (hit.typ && !a->explode)
		project(a->m_idx, 0, a->t_ptr->fy, a->t_ptr->fx, hit.dam, hit.typ, PROJECT_KILL | PROJECT_STOP);
	// A shattering blow shakes the level.
	if (b.effect == RBE_SHATTER && dam > 23 && dun_level && attacker_alive(a)) earthquake(a->m_ptr->fy, a->m_ptr->fx, 8);
	if (a->touched) blow_meets_auras(a);
	return hit.typ && hit.dam > 0;
}

// What a thief or an exploding attacker does once its blows are spent.
static void attack_aftermath(mon_attack *a)
{
	if (!attacker_alive(a)) return;
	if (a->explode) {
		sound(SOUND_EXPLODE);
		bool fear = FALSE;
		mon_take_hit_mon(a->m_idx, a->m_idx, a->m_ptr->hp + 1, &fear, "は爆発して粉々になった。");
		return;
	}
	if (!a->blinked) return;
	monster_msg(a->m_ptr->ml ? "泥棒は笑って逃げた！" : "笑い声が聞こえる！");
	teleport_away(a->m_idx, 45);
}

bool monst_attack_monst(int m_idx, int t_idx)
{
	mon_attack a;
	a.m_idx = m_idx;
	a.t_idx = t_idx;
	a.m_ptr = &m_list[m_idx];
	a.t_ptr = &m_list[t_idx];
	a.r = *race_info_idx(a.m_ptr->r_idx, a.m_ptr->ego);
	a.tr = *race_info_idx(a.t_ptr->r_idx, a.t_ptr->ego);
	if (a.r.flags1 & RF1_NEVER_BLOW) return FALSE;

	a.rlev = std::max(1, (int)a.m_ptr->level);
	int ac = a.t_ptr->ac;
	monster_desc(a.m_name, a.m_ptr, 0);
	monster_desc(a.t_name, a.t_ptr, 0);
	a.ty = a.t_ptr->fy;
	a.tx = a.t_ptr->fx;
	if (!a.m_ptr->ml && !a.t_ptr->ml) monster_msg("なにかが聞こえた。");

	monster_race *lore = &r_info[a.m_ptr->r_idx];
	for (int i = 0; i < MONSTER_BLOWS; i++) {
		if (t_idx == m_idx) {
			if (wizard) msg_print("Monster attacking self?");
			break;
		}
		if (!attacker_alive(&a) || !target_still_there(&a)) break;
		const monster_blow b = a.m_ptr->blow[i];
		if (!b.method) break;
		bool visible = a.m_ptr->ml;
		bool hit = !b.effect || check_hit2(monster_blow_power(b.effect), a.rlev, ac);
		bool harm = FALSE;
		if (hit) {
			harm = blow_lands(&a, b);
		} else if (b.method >= RBM_HIT && b.method <= RBM_CHARGE && visible) {
			disturb(1, 0);
			monster_msg("%^sは%sの攻撃をかわした。", a.t_name, a.m_name);
		}
		if (visible && (hit || harm || lore->r_blows[i] > 10) && lore->r_blows[i] < 255) lore->r_blows[i]++;
	}
	attack_aftermath(&a);
	return TRUE;
}
