// Projections on the player: dodging and reflection, the damage cap and the
// falloff, the name a death is blamed on, each kind's damage and side
// effects, and the throw of a force blast.
#include "effects/spells1.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/randline.h"
#include "debug/wizard2.h"
#include "effects/spells2.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/tables.h"
#include "player/xtra2.h"

namespace {

// Joins the flags of the three player tables. Word 1 picks flags1 and any other value flags2; a
// table whose pointer is not set adds nothing.
u32b player_flags_word(int word)
{
	u32b f = 0;
	if (rp_ptr) f |= word == 1 ? rp_ptr->flags1 : rp_ptr->flags2;
	if (rmp_ptr) f |= word == 1 ? rmp_ptr->flags1 : rmp_ptr->flags2;
	if (cp_ptr) f |= word == 1 ? cp_ptr->flags1 : cp_ptr->flags2;
	return f;
}

bool hurt_by_lite(void)
{
	return (player_flags_word(1) & PR1_HURT_LITE) != 0;
}

// One call of project_p.
struct pp_state {
	int who, r, dam, typ, a_rad;
	bool fuzzy;
	char killer[80];
	monster_type *m_ptr; // the source monster, if any
	// Set by pp_force, read by project_p, which then calls pp_throw once the row is done.
	bool push;
	int push_dy, push_dx;
};

void hit(pp_state &s)
{
	take_hit(s.dam, s.killer);
}

// Scales the damage by k over a roll of 7 to 12. With k at 6, 100 damage becomes 85 at most and 50
// at least; with k at 4, 57 and 33. It multiplies first, so small amounts lose less to rounding.
void reduce(pp_state &s, int k)
{
	s.dam = s.dam * k / (7 + Rand_div(6));
}

// The span of the stun of sound and gravity: it grows with the damage.
int sound_stun(int dam)
{
	// Both branches meet at 90 damage, where 90 / 3 + 5 is 35, so the span has no jump. At 60
	// damage it is 25.
	return dam > 90 ? 35 : dam / 3 + 5;
}

// Writes the name used if the player dies. The record starts zeroed, so the branches that leave
// early for want of a table give an empty name.
void pp_killer(pp_state &s, int y, int x)
{
	if (s.who > 0 && s.m_ptr) {
		monster_desc(s.killer, s.m_ptr, 0x88);
		return;
	}
	switch (s.who) {
	case WHO_GOD:
		// Gods count from 1 and the table from 0, hence the range test and the index less one.
		if (p_ptr->pgod > 0 && p_ptr->pgod < MAX_GODS)
			strnfmt(s.killer, sizeof(s.killer), "%sの神、%s", deity_info[p_ptr->pgod - 1].god_of,
			    english_monster ? deity_info[p_ptr->pgod - 1].name : deity_info[p_ptr->pgod - 1].jname);
		else
			strnfmt(s.killer, sizeof(s.killer), "%s", "神の怒り");
		break;
	case WHO_DUNGEON: {
		if (!d_info || !d_name || dungeon_type >= max_d_idx) break;
		const dungeon_kind *d_ptr = &d_info[dungeon_type];
		strnfmt(s.killer, sizeof(s.killer), "%s", d_name + (english_others ? d_ptr->name : d_ptr->jname));
		break;
	}
	case WHO_FEATURE: {
		if (!f_name) break;
		const feature_kind *f_ptr = &f_info[cave[y][x].feat];
		strnfmt(s.killer, sizeof(s.killer), "%s", f_name + (english_others ? f_ptr->name : f_ptr->jname));
		break;
	}
	case WHO_TRAP: {
		int t = cave[y][x].t_idx;
		if (t_info && t_name && t > 0 && t < max_t_idx)
			strnfmt(s.killer, sizeof(s.killer), "%s", t_name + (english_others ? t_info[t].name : t_info[t].jname));
		else
			strnfmt(s.killer, sizeof(s.killer), "%s", "罠");
		break;
	}
	default: strnfmt(s.killer, sizeof(s.killer), "%s", "自らの魔法"); break;
	}
}

// Drains experience, with a as the flat part for a player who holds life and b for one who does
// not. At 50000 experience and 200 for both, a holder loses nothing three times in four and
// otherwise 300, the other player 1200. The division comes first, so small totals lose little
// beyond the flat part.
void life_drain(int a, int b)
{
	if (p_ptr->hold_life) {
		if (Rand_div(100) < 75) {
			msg_print("しかし自己の生命力を守りきった！");
		} else {
			msg_print("生命力が少し体から抜け落ちた気がする！");
			lose_exp(p_ptr->exp / 1000 * 2 + a);
		}
	} else {
		msg_print("生命力が体から吸い取られた気がする！");
		lose_exp(p_ptr->exp / 100 * 2 + b);
	}
}

// ---- Rows of the kinds ----

void pp_pois(pp_state &s)
{
	// The two protections stack, each taking the damage to a third rounded up: 90 becomes 30, then
	// 10.
	if (p_ptr->resist_pois) s.dam = (s.dam + 2) / 3;
	if (p_ptr->oppose_pois) s.dam = (s.dam + 2) / 3;
	// A single protection is enough to prevent the poisoning and the loss of constitution.
	bool open = !p_ptr->resist_pois && !p_ptr->oppose_pois;
	if (open && !Rand_div(16)) do_dec_stat(A_CON, 2);
	hit(s);
	if (open) set_poisoned(p_ptr->poisoned + 10 + Rand_div(s.dam));
}

void pp_plasma(pp_state &s)
{
	hit(s);
	if (!p_ptr->resist_sound) {
		int k = (s.dam > 40) ? 35 : s.dam * 3 / 4 + 5;
		set_stun(p_ptr->stun + 1 + Rand_div(k));
	}
	// Resistance, a temporary opposition or immunity to fire each spares the pack.
	if (!p_ptr->resist_fire && !p_ptr->oppose_fire && !p_ptr->immune_fire) inven_damage(set_acid_destroy, 3);
}

// No protection lowers this damage; the resistances here hold off the stun and the confusion.
void pp_water(pp_state &s)
{
	if (!p_ptr->resist_sound) set_stun(p_ptr->stun + 1 + Rand_div(40));
	if (!p_ptr->resist_conf) set_confused(p_ptr->confused + 6 + Rand_div(5));
	if (!Rand_div(5)) inven_damage(set_cold_destroy, 3);
	hit(s);
}

void pp_lite(pp_state &s)
{
	if (p_ptr->resist_lite)
		reduce(s, 4);
	else if (!p_ptr->blind && !p_ptr->resist_blind)
		set_blind(p_ptr->blind + 3 + Rand_div(5));
	// The doubling comes after the resistance: 100 damage resisted to 50 still strikes for 100.
	if (hurt_by_lite()) {
		msg_print("光で肉体が焦がされた！");
		s.dam *= 2;
	}
	hit(s);
	// The wraith time ends after the hit, so the blow itself lands while it still runs. The whole
	// map and the monsters are then brought up to date.
	if (p_ptr->tim_wraith) {
		p_ptr->tim_wraith = 0;
		msg_print("閃光のため非物質的な影の存在でいられなくなった。");
		p_ptr->update |= PU_MONSTERS;
		p_ptr->redraw |= PR_MAP;
		p_ptr->window |= PW_OVERHEAD;
	}
}

void pp_dark(pp_state &s)
{
	if (!p_ptr->resist_dark) {
		if (!p_ptr->blind && !p_ptr->resist_blind) set_blind(p_ptr->blind + 3 + Rand_div(5));
	} else {
		reduce(s, 4);
		// Resisting the dark while being hurt by light cancels the damage completely.
		if (hurt_by_lite()) s.dam = 0;
	}
	// In wraith form the same amount heals instead of hurting.
	if (p_ptr->wraith_form)
		hp_player(s.dam);
	else
		hit(s);
}

void pp_shards(pp_state &s)
{
	// The cut grows by the full damage, and a resistant player gets none. The pack is at risk
	// without resistance, or one time in 13 with it.
	if (!p_ptr->resist_shard)
		set_cut(p_ptr->cut + s.dam);
	else
		reduce(s, 6);
	if (!p_ptr->resist_shard || !Rand_div(13)) inven_damage(set_cold_destroy, 2);
	hit(s);
}

void pp_sound(pp_state &s)
{
	if (!p_ptr->resist_sound)
		set_stun(p_ptr->stun + 1 + Rand_div(sound_stun(s.dam)));
	else
		reduce(s, 5);
	if (!p_ptr->resist_sound || !Rand_div(13)) inven_damage(set_cold_destroy, 2);
	hit(s);
}

void pp_confusion(pp_state &s)
{
	if (p_ptr->resist_conf)
		reduce(s, 5);
	else
		set_confused(p_ptr->confused + 11 + Rand_div(20));
	hit(s);
}

// Away from the monster, as a force blast throws monsters away from the player.
void pp_push_direction(pp_state &s)
{
	// Works on distances times ten. A zero becomes 1, which keeps the divisions below from
	// dividing by zero and hardly tilts the direction.
	int DX = (px - s.m_ptr->fx) * 10, DY = (py - s.m_ptr->fy) * 10;
	if (!DX) DX = 1;
	if (!DY) DY = 1;
	int sx = DX > 0 ? 1 : -1, sy = DY > 0 ? 1 : -1;
	s.push_dy = sy;
	s.push_dx = sx;
	// The quotient is 0 when one axis is less than half of the other, and the push then runs
	// straight. A player 3 columns right and 1 row below gives 20 / 30 = 0, so the row part is
	// dropped; 2 columns and 1 row gives 20 / 20 = 1 and stays diagonal.
	if (!(2 * DY / DX))
		s.push_dy = 0;
	else if (!(2 * DX / DY))
		s.push_dx = 0;
}

void pp_force(pp_state &s)
{
	if (p_ptr->resist_sound) {
		hit(s);
		return;
	}
	set_stun(p_ptr->stun + 1 + Rand_div(20));
	if (s.who > 0 && s.m_ptr) {
		// The damage is not dealt here: pp_throw does it after the flight, since hitting a wall
		// raises it.
		s.push = TRUE;
		pp_push_direction(s);
	}
}

void pp_inertia(pp_state &s)
{
	set_slow(p_ptr->slow + 4 + Rand_div(4));
	hit(s);
}

void pp_meteor(pp_state &s)
{
	hit(s);
	if (!p_ptr->resist_shard || !Rand_div(13)) {
		if (!p_ptr->immune_fire) inven_damage(set_fire_destroy, 2);
		inven_damage(set_cold_destroy, 2);
	}
}

void pp_ice(pp_state &s)
{
	// cold_dam takes the damage with the cold protections in mind; the cut and the stun below come
	// on top and ask for other resistances.
	cold_dam(s.dam, s.killer);
	if (!p_ptr->resist_shard) set_cut(p_ptr->cut + damroll(5, 8));
	if (!p_ptr->resist_sound) set_stun(p_ptr->stun + 1 + Rand_div(15));
	// Immunity spares the pack altogether. Otherwise it is at risk every time without protection,
	// and one time in 12 with it.
	if (p_ptr->immune_cold) return;
	if (!p_ptr->resist_cold && !p_ptr->oppose_cold)
		inven_damage(set_cold_destroy, 3);
	else if (!Rand_div(12))
		inven_damage(set_cold_destroy, 3);
}

// Every side effect comes before the hit. Resisting chaos prevents the hallucination, the
// corruption and the drain, but confusion asks for its own resistance.
void pp_chaos(pp_state &s)
{
	if (p_ptr->resist_chaos) reduce(s, 6);
	if (!p_ptr->resist_conf) set_confused(p_ptr->confused + 10 + Rand_div(20));
	if (!p_ptr->resist_chaos) {
		set_image(p_ptr->image + 1 + Rand_div(10));
		if (!Rand_div(3)) {
			msg_print("あなたの身体はカオスの力で捻じ曲げられた！");
			gain_random_corruption(0);
		}
	}
	// Resisting nether or chaos is enough to escape the drain.
	if (!p_ptr->resist_neth && !p_ptr->resist_chaos) life_drain(500, 5000);
	if (!p_ptr->resist_chaos || !Rand_div(9)) {
		inven_damage(set_elec_destroy, 2);
		inven_damage(set_fire_destroy, 2);
	}
	hit(s);
}

void pp_nether(pp_state &s)
{
	// Immunity still goes through hit, with 0 damage, and skips the drain.
	if (p_ptr->immune_neth)
		s.dam = 0;
	else if (p_ptr->resist_neth)
		reduce(s, 6);
	else
		life_drain(200, 200);
	hit(s);
}

void pp_disenchant(pp_state &s)
{
	if (!p_ptr->resist_disen)
		apply_disenchant(0);
	else
		reduce(s, 6);
	hit(s);
}

void pp_nexus(pp_state &s)
{
	if (!p_ptr->resist_nexus)
		apply_nexus(s.m_ptr);
	else
		reduce(s, 6);
	hit(s);
}

// The words of the time blast's stat messages, by stat.
cptr const time_stat_words[6] = { "強く", "聡明で", "賢明で", "器用で", "健康で", "美しく" };

void lower_stat_by_quarter(int k)
{
	// Takes a quarter off with a floor of 3: 18 becomes 13, and 3 stays 3.
	p_ptr->stat_cur[k] = (s16b)MAX(3, p_ptr->stat_cur[k] * 3 / 4);
}

// Without protection the player loses experience five times in ten, one random stat four times,
// and a quarter of all six stats once. The protected player takes reduced damage and nothing else.
void pp_time(pp_state &s)
{
	if (p_ptr->resist_continuum || (p_ptr->muta3 & 0x10000000L)) {
		reduce(s, 4);
		msg_print("時間が通り過ぎていく気がする。");
		hit(s);
		return;
	}
	int d = Rand_div(10);
	if (d < 5) {
		msg_print("人生が逆戻りした気がする。");
		lose_exp(p_ptr->exp / 100 * 2 + 100);
	} else if (d < 9) {
		int k = Rand_div(6);
		msg_format("あなたは以前ほど%sなくなってしまった...。", time_stat_words[k]);
		lower_stat_by_quarter(k);
		// The stat was written directly, so the bonuses that rest on it must be worked out again.
		p_ptr->update |= PU_BONUS;
	} else {
		msg_print("あなたは以前ほど力強くなくなってしまった...。");
		for (int k = 0; k < 6; k++) lower_stat_by_quarter(k);
		p_ptr->update |= PU_BONUS;
	}
	hit(s);
}

void pp_gravity(pp_state &s)
{
	// Both early ways out skip the hit: a level that forbids teleporting cancels the kind, and
	// with unsafe set the damage becomes the distance of the teleport.
	if (dungeon_flags1 & LF1_NO_TELEPORT) return;
	msg_print("周辺の重力がゆがんだ。");
	if (unsafe) {
		teleport_player(s.dam);
		return;
	}
	teleport_player(5);
	if (!p_ptr->ffall) set_slow(p_ptr->slow + 4 + Rand_div(4));
	// Rolled before the damage is lowered. Feather fall prevents the slowness and the stun, takes
	// 60 damage down to 40 and leaves the pack at risk one time in 13 instead of every time.
	if (!p_ptr->resist_sound && !p_ptr->ffall) set_stun(p_ptr->stun + 1 + Rand_div(sound_stun(s.dam)));
	if (p_ptr->ffall) {
		s.dam = s.dam * 2 / 3;
		if (!Rand_div(13)) inven_damage(set_cold_destroy, 2);
	} else {
		inven_damage(set_cold_destroy, 2);
	}
	hit(s);
}

// Without resistance to shards the cut is half of the damage and the hit is whole; with it there
// is no cut and the hit is halved.
void pp_rocket(pp_state &s)
{
	if (!p_ptr->resist_sound) set_stun(p_ptr->stun + 1 + Rand_div(20));
	if (!p_ptr->resist_shard)
		set_cut(p_ptr->cut + s.dam / 2);
	else
		s.dam /= 2;
	if (!p_ptr->resist_shard || !Rand_div(12)) inven_damage(set_cold_destroy, 3);
	hit(s);
}

void pp_nuke(pp_state &s)
{
	// Each protection leaves two fifths, and they stack: 100 becomes 40, then 16. Having either
	// one also ends the row after the hit, with no poison, change of body or loss from the pack.
	if (p_ptr->resist_pois) s.dam = (2 * s.dam + 2) / 5;
	if (p_ptr->oppose_pois) s.dam = (2 * s.dam + 2) / 5;
	hit(s);
	if (p_ptr->resist_pois || p_ptr->oppose_pois) return;
	set_poisoned(p_ptr->poisoned + 10 + Rand_div(s.dam));
	// One chance in five, split one to three: 1 in 20 for a new shape and 3 in 20 for a
	// corruption.
	if (!Rand_div(5)) {
		msg_print("奇形的な変身を遂げた！");
		if (!Rand_div(4))
			do_poly_self();
		else
			corrupt_player();
	}
	if (!Rand_div(6)) inven_damage(set_acid_destroy, 2);
}

bool has_realm(int realm)
{
	return p_ptr->realm1 == realm || p_ptr->realm2 == realm;
}

// The opposite of pp_hell_fire, with the two realms trading places. In both, the halving is tested
// first, so a player with both realms takes half from either fire.
void pp_holy_fire(pp_state &s)
{
	if (has_realm(1))
		s.dam /= 2;
	else if (has_realm(5))
		s.dam *= 2;
	hit(s);
}

void pp_hell_fire(pp_state &s)
{
	if (has_realm(5))
		s.dam /= 2;
	else if (has_realm(1))
		s.dam *= 2;
	hit(s);
}

// What a blind player (or one caught by a trap) is told hit them.
cptr pp_fuzzy_text(int typ)
{
	switch (typ) {
	case GF_ELEC: return "電撃で攻撃された！";
	case GF_POIS: return "毒で攻撃された！";
	case GF_ACID: return "酸で攻撃された！";
	case GF_COLD: return "冷気で攻撃された！";
	case GF_FIRE: return "火炎で攻撃された！";
	case GF_MISSILE:
	case GF_LITE:
	case GF_DARK:
	case GF_OLD_SPEED:
	case GF_HOLY_FIRE:
	case GF_HELL_FIRE: return "何かで攻撃された！";
	case GF_ARROW:
	case GF_SHARDS: return "何か鋭いもので攻撃された！";
	case GF_PLASMA: return "何かとても熱いものでで攻撃された！";
	case GF_WATER: return "何か湿ったもので攻撃された！";
	case GF_SOUND: return "轟音で攻撃された！";
	case GF_CONFUSION: return "何か混乱するもので攻撃された！";
	case GF_FORCE: return "運動エネルギーで攻撃された！";
	case GF_INERTIA:
	case GF_OLD_SLOW: return "何か遅いもので攻撃された！";
	case GF_MANA: return "魔法のオーラで攻撃された！";
	case GF_METEOR: return "何かが空からあなたの頭上に落ちてきた！";
	case GF_ICE: return "何か鋭く冷たいもので攻撃された！";
	case GF_CHAOS: return "無秩序の波動で攻撃された！";
	case GF_NETHER: return "地獄の力で攻撃された！";
	case GF_DISENCHANT: return "何かさえないものでで攻撃された！";
	case GF_NEXUS: return "何か奇妙なもので攻撃された！";
	case GF_TIME: return "過去からの衝撃に攻撃された！";
	case GF_GRAVITY: return "何か重いものでで攻撃された！";
	case GF_OLD_HEAL: return "何か生命力を奪うもので攻撃された！";
	// Gives no text to a player with free action, whom pp_kind will not put to sleep.
	case GF_OLD_SLEEP: return p_ptr->free_act ? nullptr : "眠ってしまった！";
	case GF_ROCKET: return "爆発があった！";
	case GF_NUKE: return "放射能で攻撃された！";
	case GF_MAKE_GLYPH: return "純粋な防御力を身に受けた！";
	case GF_STASIS: return "何か麻痺させるもので攻撃された！";
	case GF_DEATH_RAY: return "突然の死に襲われた！";
	case GF_DISINTEGRATE: return "純粋なエネルギーで攻撃された！";
	case GF_PSI: return "純粋な精神エネルギーで攻撃された！";
	case GF_IDENTIFY: return "純粋な知識を身に受けた！";
	case GF_RAISE: return "純粋な死に対抗するエネルギーを身に受けた！";
	default: return nullptr;
	}
}

// Prints what an unseeing player feels first, then runs the row of the kind. Several kinds use the
// damage as something else: healing, a span of sleep, of telepathy or of a shield. A kind without
// a row does nothing.
void pp_kind(pp_state &s)
{
	cptr text = pp_fuzzy_text(s.typ);
	if (s.fuzzy && text) msg_print(text);

	switch (s.typ) {
	// The four basic elements go to their own routines, which take the killer's name and deal the
	// damage in place of hit.
	case GF_ELEC: elec_dam(s.dam, s.killer); break;
	case GF_POIS: pp_pois(s); break;
	case GF_ACID: acid_dam(s.dam, s.killer); break;
	case GF_COLD: cold_dam(s.dam, s.killer); break;
	case GF_FIRE: fire_dam(s.dam, s.killer); break;
	case GF_MISSILE:
	case GF_ARROW:
	case GF_MANA:
	case GF_DISINTEGRATE: hit(s); break;
	case GF_PLASMA: pp_plasma(s); break;
	case GF_WATER: pp_water(s); break;
	case GF_LITE: pp_lite(s); break;
	case GF_DARK: pp_dark(s); break;
	case GF_SHARDS: pp_shards(s); break;
	case GF_SOUND: pp_sound(s); break;
	case GF_CONFUSION: pp_confusion(s); break;
	case GF_FORCE: pp_force(s); break;
	case GF_INERTIA: pp_inertia(s); break;
	case GF_METEOR: pp_meteor(s); break;
	case GF_ICE: pp_ice(s); break;
	case GF_CHAOS: pp_chaos(s); break;
	case GF_NETHER: pp_nether(s); break;
	case GF_DISENCHANT: pp_disenchant(s); break;
	case GF_NEXUS: pp_nexus(s); break;
	case GF_TIME: pp_time(s); break;
	case GF_GRAVITY: pp_gravity(s); break;
	case GF_OLD_HEAL: hp_player(s.dam); break;
	case GF_OLD_SPEED: set_fast(p_ptr->fast + 1 + Rand_div(5)); break;
	case GF_OLD_SLOW: set_slow(p_ptr->slow + 4 + Rand_div(4)); break;
	case GF_OLD_SLEEP:
		if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + s.dam);
		break;
	case GF_ROCKET: pp_rocket(s); break;
	case GF_NUKE: pp_nuke(s); break;
	case GF_MAKE_GLYPH: set_shield(p_ptr->shield + s.dam, 50, 0); break;
	case GF_STASIS: set_paralyzed(p_ptr->paralyzed + s.dam); break;
	// The strength of the projection does not count here; the hit is a fixed 32000.
	case GF_DEATH_RAY: take_hit(32000, s.killer); break;
	case GF_HOLY_FIRE: pp_holy_fire(s); break;
	case GF_HELL_FIRE: pp_hell_fire(s); break;
	case GF_PSI: set_tim_esp(p_ptr->tim_esp + s.dam); break;
	case GF_IDENTIFY: self_knowledge(); break;
	case GF_RAISE: restore_level(); break;
	default: break;
	}
}

// The far of the two grids along the push when it is free and the near one
// lets the player through; else the near one when free; else none.
void pp_throw(pp_state &s)
{
	int y1 = py + s.push_dy, x1 = px + s.push_dx;
	int y2 = y1 + s.push_dy, x2 = x1 + s.push_dx;
	// Unlike the throw of a monster, both grids must be free of monsters, so the player never
	// flies over one. Monster traps count as open ground.
	auto free_grid = [](int y, int x) {
		return in_bounds_inner(y, x) && (cave_floor_grid(&cave[y][x]) || cave[y][x].feat == FEAT_MON_TRAP) &&
		    !cave[y][x].m_idx;
	};

	if (free_grid(y1, x1) && free_grid(y2, x2)) {
		swap_position(y2, x2);
		msg_print("突き飛ばされた！");
	} else if (free_grid(y1, x1)) {
		swap_position(y1, x1);
		msg_print("突き飛ばされて壁にぶつかった！");
		// The wall adds three tenths, and having no room at all adds half: 20 damage becomes 26 or
		// 30.
		s.dam = s.dam * 13 / 10;
	} else {
		msg_print("あなたはひどく押しつぶされた！");
		s.dam = s.dam * 15 / 10;
	}
	hit(s);
}

// A bolt sent back toward the monster that cast it.
void pp_reflect(const pp_state &s, int dam)
{
	msg_print(p_ptr->blind ? "何かが跳ね返った！" : "攻撃が跳ね返った！");
	// The monster's own grid is the target if none of the nine tries is accepted.
	int ty = s.m_ptr->fy, tx = s.m_ptr->fx;
	for (int i = 0; i < 9; i++) {
		int y = s.m_ptr->fy + Rand_div(3), x = s.m_ptr->fx + Rand_div(3);
		if (!in_bounds_full(y, x) || (cave[y][x].info & CAVE_IN_VIEW)) {
			ty = y;
			tx = x;
			break;
		}
	}
	// The bolt goes out as the player's own, so project_m treats the player as its source. The
	// damage is the amount passed to project_p, before its cap and falloff.
	project(WHO_PLAYER, 0, ty, tx, dam, s.typ, PROJECT_STOP | PROJECT_KILL);
	disturb(1, 0);
}

} // namespace

// Returns TRUE when the projection met the player, also when it was dodged or reflected. The
// checks run in order: place, own magic, dodge, reflection, and only then the damage.
bool project_p(int who, int r, int y, int x, int dam, int typ, int a_rad)
{
	if (y != py || x != px) return FALSE;
	// The player's own projections pass over the player unless unsafe is set.
	if (who == WHO_PLAYER && !unsafe) return FALSE;

	// Half of dodge_chance counts, so a chance of 60 avoids 30 in 100.
	if ((player_flags_word(2) & PR2_BLADE_SPECIAL) && Rand_div(100) < p_ptr->dodge_chance / 2) {
		msg_print("魔法の攻撃を避けた！");
		return TRUE;
	}

	pp_state s{};
	s.who = who;
	s.r = r;
	s.typ = typ;
	s.a_rad = a_rad;
	s.fuzzy = p_ptr->blind || who == WHO_TRAP;
	// The pointer is set only for a source slot in use; the rows that need a monster test it
	// first.
	if (who > 0 && who < m_max && m_list[who].r_idx) s.m_ptr = &m_list[who];

	// Nine times in ten, and only for projections without an area. A source monster is required,
	// because pp_reflect aims at its grid.
	if (p_ptr->reflect && !a_rad && Rand_div(10) && s.m_ptr) {
		pp_reflect(s, dam);
		return TRUE;
	}

	// The cap comes before the falloff: 2000 damage at distance 1 is cut to 1600 and then gives
	// 1601 / 2 = 800.
	if (dam > 1600) dam = 1600;
	if (r < 0) r = 0;
	s.dam = (dam + r) / (r + 1);
	// The name must be ready before the row runs, as the rows pass it on with their damage.
	pp_killer(s, y, x);

	pp_kind(s);
	if (s.push) pp_throw(s);
	disturb(1, 0);
	return TRUE;
}
