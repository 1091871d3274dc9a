// The blows of a monster race struck for the character: the carried monster
// joins every melee attack with its own blows, and a possessed body without
// weapon hands fights with its race's blows instead of weapons. Each blow is
// a hit test between monsters, the method's words and a projection of the
// blow's effect on the target; touching a burning or sparking target brings
// its aura back onto the character.
#include "game/cmd1.h"

#include <algorithm>

#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

namespace {

// How a method lands, by method number: its words with the target's name,
// whether it touches (2: as the blow before), and whether it wakes.
struct race_method {
	cptr msg; // none for a method that says nothing
	byte touch;
	bool wakes;
};

constexpr race_method race_methods[] = {
	{ nullptr, 0, FALSE },
	{ "%sを殴った。", 1, FALSE },
	{ "%sに触れた。", 1, FALSE }, // the carried monster's; a body's touch is worded apart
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
	{ nullptr, 2, FALSE },
	{ "%sをにらんだ。", 0, FALSE },
	{ "%sに泣きついた。", 0, FALSE },
	{ "%sに胞子を飛ばした。", 0, FALSE },
	{ "%sにXXX4を飛ばした。", 0, FALSE },
	{ "%sに金をせがんだ。", 0, TRUE },
	{ "%sを侮辱した。", 0, TRUE },
	{ "%sにむかってうめいた。", 0, TRUE },
	{ "%sにむかって歌った。", 0, TRUE },
};
constexpr int RACE_METHODS = sizeof(race_methods) / sizeof(race_methods[0]);

// What a blow's effect does to the target: the projection kind (0 none),
// and whether the target's armour softens it.
struct race_effect {
	int gf;
	bool armour;
	bool steals; // may send the character running afterwards
};

constexpr race_effect race_effects[] = {
	{ 0, FALSE, FALSE }, // none
	{ GF_MISSILE, TRUE, FALSE }, // HURT
	{ GF_POIS, FALSE, FALSE }, // POISON
	{ GF_DISENCHANT, FALSE, FALSE }, // UN_BONUS
	{ GF_DISENCHANT, FALSE, FALSE }, // UN_POWER
	{ 0, FALSE, TRUE }, // EAT_GOLD
	{ 0, FALSE, TRUE }, // EAT_ITEM
	{ 0, FALSE, FALSE }, // EAT_FOOD
	{ 0, FALSE, FALSE }, // EAT_LITE
	{ GF_ACID, FALSE, FALSE },
	{ GF_ELEC, FALSE, FALSE },
	{ GF_FIRE, FALSE, FALSE },
	{ GF_COLD, FALSE, FALSE },
	{ GF_MISSILE, FALSE, FALSE }, // BLIND
	{ GF_CONFUSION, FALSE, FALSE }, // CONFUSE
	{ GF_TURN_ALL, FALSE, FALSE }, // TERRIFY
	{ GF_OLD_SLEEP, FALSE, FALSE }, // PARALYZE, with a damage of its own
	{ GF_MISSILE, FALSE, FALSE }, // LOSE_STR
	{ GF_MISSILE, FALSE, FALSE },
	{ GF_MISSILE, FALSE, FALSE },
	{ GF_MISSILE, FALSE, FALSE },
	{ GF_MISSILE, FALSE, FALSE },
	{ GF_MISSILE, FALSE, FALSE }, // LOSE_CHR
	{ GF_MISSILE, FALSE, FALSE }, // LOSE_ALL
	{ GF_MISSILE, FALSE, FALSE }, // SHATTER, which may also shake the level
	{ GF_NETHER, FALSE, FALSE }, // EXP_10
	{ GF_NETHER, FALSE, FALSE },
	{ GF_NETHER, FALSE, FALSE },
	{ GF_NETHER, FALSE, FALSE }, // EXP_80
	{ GF_POIS, FALSE, FALSE }, // DISEASE
	{ GF_TIME, FALSE, FALSE },
	{ GF_MISSILE, TRUE, FALSE }, // INSANITY
	{ GF_CONFUSION, FALSE, FALSE }, // HALLU
	{ GF_MISSILE, FALSE, FALSE }, // PARASITE
};
constexpr int RACE_EFFECTS = sizeof(race_effects) / sizeof(race_effects[0]);

// One attack of a race's blows on the monster in slot m_idx at (y, x).
struct race_attack {
	bool carried; // the carried monster, else the possessed body
	int r_idx; // the attacking race
	int blows; // how many blow slots are used
	int m_idx, y, x;
	char t_name[MONSTER_DESC_MAX];
	bool touching = FALSE; // the last blow that landed touched the target
	bool run_away = FALSE; // a thieving blow sends the character off
	bool burnt = FALSE; // an aura's words cancel the running away
};

bool target_still_there(const race_attack &a)
{
	if (!in_bounds_full(a.y, a.x) || cave[a.y][a.x].m_idx != a.m_idx) return FALSE;
	return m_list[a.m_idx].r_idx != 0;
}

void blow_words(const race_attack &a, int method)
{
	if (method <= 0 || method >= RACE_METHODS || !race_methods[method].msg) return;
	cptr fmt = race_methods[method].msg;
	if (method == RBM_TOUCH && !a.carried) fmt = "%sを触った。";
	char text[160];
	strnfmt(text, sizeof(text), fmt, a.t_name);
	if (a.carried) msg_format("あなたのモンスターは%s", text);
	else msg_print(text);
}

// The damage of a blow that landed, as the effect projects it.
int blow_damage(const race_attack &a, const monster_blow &b, const monster_type *t_ptr, const race_effect &e)
{
	int dam = damroll(b.d_dice, b.d_side);
	if (!a.carried) dam += p_ptr->to_d;
	if (b.effect == RBE_PARALYZE) dam = a.carried ? r_info[a.r_idx].level : p_ptr->lev * 2;
	if (e.armour) dam -= dam * std::min<int>(std::max<int>(t_ptr->ac, 0), 150) / 250;
	// A weak body's blow does no harm, never healing harm.
	return std::max(dam, 0);
}

// The target's fire and lightning auras against a touching blow.
void target_auras(race_attack &a, const monster_race *attacker)
{
	const monster_type *t_ptr = &m_list[a.m_idx];
	u32b aura = race_info_idx(t_ptr->r_idx, t_ptr->ego)->flags2;
	int level = t_ptr->level;
	struct aura_kind {
		u32b aura;
		u32b immunity;
		cptr msg;
		int gf;
	};
	static constexpr aura_kind kinds[] = {
		{ RF2_AURA_FIRE, RF3_IM_FIRE, "突然とても熱くなった！", GF_FIRE },
		{ RF2_AURA_ELEC, RF3_IM_ELEC, "電撃をくらった！", GF_ELEC },
	};
	for (const aura_kind &k : kinds) {
		if (!(aura & k.aura) || (attacker->flags3 & k.immunity) || death) continue;
		if (!target_still_there(a)) return;
		if (m_list[a.m_idx].ml) {
			msg_print(k.msg);
			a.burnt = TRUE;
			r_info[m_list[a.m_idx].r_idx].r_flags2 |= k.aura;
		}
		int dam = damroll(1 + level / 26, 1 + level / 17);
		(void)project(a.m_idx, 0, py, px, dam, k.gf, PROJECT_KILL | PROJECT_STOP);
	}
}

// One blow that landed: words, the projection and the auras.
void blow_lands(race_attack &a, const monster_blow &b, const monster_race *attacker)
{
	monster_type *t_ptr = &m_list[a.m_idx];
	disturb(1, 0);
	int method = b.method;
	if (method > 0 && method < RACE_METHODS) {
		if (t_ptr->ml) blow_words(a, method);
		if (race_methods[method].wakes) t_ptr->csleep = 0;
		if (race_methods[method].touch != 2) a.touching = race_methods[method].touch != 0;
	} else {
		a.touching = FALSE;
	}

	const race_effect &e = (b.effect < RACE_EFFECTS) ? race_effects[b.effect] : race_effects[0];
	int dam = blow_damage(a, b, t_ptr, e);
	if (e.steals && Rand_div(100) < 50) a.run_away = TRUE;
	if (e.gf) (void)project(WHO_PLAYER, 0, a.y, a.x, dam, e.gf, PROJECT_KILL | PROJECT_STOP);
	if (b.effect == RBE_SHATTER && dam > 23 && dun_level && !is_quest(dun_level)) earthquake(py, px, 8);

	if (a.touching && target_still_there(a)) target_auras(a, attacker);
}

void race_blows(race_attack &a)
{
	if (!r_info || a.r_idx <= 0 || a.r_idx >= max_r_idx) return;
	const monster_race *attacker = race_info_idx(a.r_idx, 0);
	if (attacker->flags1 & RF1_NEVER_BLOW) return;
	if (!target_still_there(a)) return;

	monster_type *t_ptr = &m_list[a.m_idx];
	monster_desc(a.t_name, t_ptr, 0);
	if (!t_ptr->ml) msg_print("なにかが聞こえた。");
	int level = attacker->level ? attacker->level : 1;
	int blows = std::clamp(a.blows, 0, MONSTER_BLOWS);

	for (int i = 0; i < blows; i++) {
		const monster_blow b = attacker->blow[i];
		if (!b.method || death || !target_still_there(a)) break;
		t_ptr = &m_list[a.m_idx];
		bool hit = !b.effect || check_hit2(monster_blow_power(b.effect), level, t_ptr->ac);
		if (hit) {
			blow_lands(a, b, attacker);
		} else if (b.method >= RBM_HIT && b.method <= RBM_CHARGE) {
			disturb(1, 0);
			if (a.carried) msg_format("あなたのモンスターは%sへの攻撃を外した。", a.t_name);
			else msg_format("ミス！ %sにかわされた。", a.t_name);
		}
		byte *lore = &r_info[a.r_idx].r_blows[i];
		// Every blow that landed is one the character saw or felt.
		if ((hit || *lore > 10) && *lore < 255) (*lore)++;
	}

	if (a.run_away && !a.burnt && !death) {
		msg_print(a.carried ? "モンスターと一緒に笑って逃げた！" : "あなたは笑って逃げた！");
		teleport_player(45);
	}
}

} // namespace

void carried_monster_attack(int m_idx, bool *, bool *, int y, int x)
{
	const object_type *o_ptr = &inventory[INVEN_CARRY];
	if (!o_ptr->k_idx) return;
	race_attack a;
	a.carried = TRUE;
	a.r_idx = o_ptr->pval;
	a.blows = MONSTER_BLOWS;
	a.m_idx = m_idx;
	a.y = y;
	a.x = x;
	race_blows(a);
}

void incarnate_monster_attack(int m_idx, bool *, bool *, int y, int x)
{
	if (!p_ptr->body_monster) return;
	race_attack a;
	a.carried = FALSE;
	a.r_idx = p_ptr->body_monster;
	a.blows = std::min<int>(p_ptr->num_blow, MONSTER_BLOWS);
	a.m_idx = m_idx;
	a.y = y;
	a.x = x;
	race_blows(a);
}
