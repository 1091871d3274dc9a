// A hostile monster's melee against the player: up to four blows, each a
// method (how it lands: its words, its sound, whether it touches, cuts or
// stuns) and an effect (what a hit does to the player, the pack, the stats
// or the experience), with the hit test against armour and the grade of a
// critical blow.
//
// Holds: the method and effect tables, check_hit, monster_critical, the
// effect handlers (thefts, drains, the time attack), make_attack_normal.
#include "monster/melee1.h"
#include "monster/melee1-blow.h"

#include <algorithm>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/store.h"

// Lore counters stop here.
#define LORE_BLOWS_MAX 255
#define LORE_DEATHS_MAX 32767

namespace melee_parts {

// One row per method number. The marks byte drives what follows a hit: BLOW_TOUCH lets the
// player's auras strike back, while BLOW_CUT and BLOW_STUN permit a wound if the damage roll
// grades as critical.
struct blow_method {
	cptr msg; // follows the monster's name; none for the methods with texts of their own
	int sound; // 0 none
	byte marks;
};

// By method number; the methods 22 to 24 choose their words themselves.
constexpr blow_method blow_methods[] = {
	{ nullptr, 0, 0 },
	{ "に殴られた。", SOUND_HIT, BLOW_TOUCH | BLOW_CUT | BLOW_STUN },
	{ "に触られた。", SOUND_TOUCH, BLOW_TOUCH },
	{ "にパンチされた。", SOUND_HIT, BLOW_TOUCH | BLOW_STUN },
	{ "に蹴られた。", SOUND_HIT, BLOW_TOUCH | BLOW_STUN },
	{ "にひっかかれた。", SOUND_CLAW, BLOW_TOUCH | BLOW_CUT },
	{ "に噛まれた。", SOUND_BITE, BLOW_TOUCH | BLOW_CUT },
	{ "に刺された。", SOUND_STING, BLOW_TOUCH },
	{ "に XXX1 された。", 0, 0 },
	{ "に角で突かれた。", SOUND_HIT, BLOW_TOUCH | BLOW_STUN },
	{ "に体当たりされた。", SOUND_CRUSH, BLOW_TOUCH | BLOW_STUN },
	{ "に飲み込まれた。", SOUND_CRUSH, BLOW_TOUCH },
	{ "は請求書をよこした。", SOUND_BUY, BLOW_TOUCH },
	{ "が体の上を這い回った。", SOUND_SLIME, BLOW_TOUCH },
	{ "によだれをたらされた。", SOUND_SLIME, 0 },
	{ "に唾を吐かれた。", SOUND_SLIME, 0 },
	{ "は爆発した。", 0, 0 },
	{ "ににらまれた。", 0, 0 },
	{ "に泣き叫ばれた。", SOUND_WAIL, 0 },
	{ "に胞子を飛ばされた。", SOUND_SLIME, 0 },
	{ "が XXX4 を発射した。", 0, 0 },
	{ "に金をせがまれた。", SOUND_MOAN, 0 },
	{ nullptr, SOUND_MOAN, 0 },
	{ nullptr, SOUND_MOAN, 0 },
	{ nullptr, SOUND_SHOW, 0 },
};
constexpr int BLOW_METHODS = sizeof(blow_methods) / sizeof(blow_methods[0]);

// Rand_div(8) picks from this list in blow_method_message, so that number must change with the
// number of entries.
constexpr cptr desc_insult[] = {
	"があなたを侮辱した！",
	"があなたの母を侮辱した！",
	"があなたを軽蔑した！",
	"があなたを辱めた！",
	"があなたを汚した！",
	"があなたの回りで踊った！",
	"が猥褻な身ぶりをした！",
	"があなたをぼんやりと見た！！！",
};

// The order matters: entries 0 to 3 are for any moaning monster, entries 4 to 6 only for the one
// race picked out by name in blow_method_message.
constexpr cptr desc_moan[] = {
	"は何かを悲しんでいるようだ。",
	"が彼の飼い犬を見なかったかと尋ねている。",
	"が縄張りから出て行けと言っている。",
	"はキノコがどうとか呟いている。",
	"はあなたを見てくすくす笑った。",
	"「一緒にくすくす笑いたい?」",
	"「私はいつも幸せよ。」",
};

// The power of each effect in check_hit, by effect number.
constexpr int effect_power[] = {
	0,
	60,
	5,
	20,
	15,
	5,
	5,
	5,
	5,
	0,
	10,
	10,
	10,
	2,
	10,
	10,
	2,
	0,
	0,
	0,
	0,
	0,
	0,
	2,
	60,
	5,
	5,
	5,
	5,
	5,
	5,
	60,
	10,
	5,
};
constexpr int EFFECTS = sizeof(effect_power) / sizeof(effect_power[0]);

// What the blow's method says, or nothing for the methods that say nothing.
void blow_method_message(const attack_state &a, int method, const monster_race *r_ptr)
{
	// Method 0 marks an empty blow slot, and a number past the table would read beyond its end;
	// both stay silent.
	if (method <= 0 || method >= BLOW_METHODS) return;
	const blow_method &bm = blow_methods[method];
	if (bm.sound) sound(bm.sound);
	cptr msg = bm.msg;
	switch (method) {
	case RBM_INSULT: msg = desc_insult[Rand_div(8)]; break;
	case RBM_MOAN:
		// A carried attacker draws from the four general moans without the test of its race name.
		if (a.carried) {
			msg = desc_moan[Rand_div(4)];
			break;
		}
		msg = strstr(r_name + r_ptr->name, "Thessamy, the Science Student") ? desc_moan[4 + Rand_div(3)]
		                                                                    : desc_moan[Rand_div(4)];
		break;
	case RBM_SHOW:
		msg = Rand_div(3) ? "は♪アイ ラブ ユー、ユー ラブ ミー♪と歌っている。"
		                  : "は♪僕らは楽しい家族♪と歌っている。";
		break;
	}
	if (msg) msg_format("%^s%s", a.m_name, msg);
}

// Theft and light draining pass over whatever this accepts: random artifacts, objects with an
// artifact number or name, and kinds flagged TR3_NORM_ART. The kind index is checked against its
// range before k_info is read.
bool is_artifact_item(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name) return TRUE;
	return o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART);
}

// The carried monster's own damage is marked so that the symbiote does
// not take it for the player; the mark lasts for that one call.
void element_hurt(attack_state &a, void (*harm)(int, cptr))
{
	if (a.carried) carried_monster_hit = TRUE;
	// The harm function is take_hit or one of the elemental ones, which lets all of them share the
	// marking. ddesc is the attacker's name made with MD_KILLER, passed on as the cause of the
	// damage.
	harm(a.dam, a.ddesc);
	carried_monster_hit = FALSE;
}

void hurt(attack_state &a)
{
	element_hurt(a, take_hit);
}

// Armour counts up to 150, so it removes at most three fifths of the damage. With 50 damage and
// armour 100, 50 * 100 / 250 = 20 is taken off and 30 remains. It must run before hurt, which
// deals whatever a.dam then holds.
void armour_reduction(attack_state &a)
{
	int ac = std::min(a.armour, 150);
	a.dam -= a.dam * ac / 250;
}

// The chance in percent is the dexterity table's value plus the player's level; a paralysed player
// never saves.
bool theft_saved(void)
{
	return !p_ptr->paralyzed && Rand_div(100) < adj_dex_safe[p_ptr->stat_ind[A_DEX]] + p_ptr->lev;
}

void eat_gold(attack_state &a)
{
	if (theft_saved()) {
		msg_print("しかし素早く財布を守った！");
		// Even a failed grab sends the thief away two times in three; blinked is only acted on
		// after the last blow, in make_attack_normal.
		if (Rand_div(3)) a.blinked = TRUE;
		return;
	}
	// A tenth of the purse plus 1 to 25: with 1000 gold the loss is 101 to 125.
	s32b gold = p_ptr->au / 10 + Rand_div(25) + 1;
	if (gold < 2) gold = 2;
	// Large purses are rolled again at a lower rate. With 60000 gold the first sum exceeds 5000,
	// so the loss becomes 3000 plus 1 to 3000.
	if (gold > 5000) gold = p_ptr->au / 20 + Rand_div(3000) + 1;
	// The minimum of 2 can exceed what the player owns, so the loss is cut to the purse, and au
	// never goes below zero here. An empty purse gives 0 and the message that nothing was stolen.
	if (gold > p_ptr->au) gold = p_ptr->au;
	p_ptr->au -= gold;
	if (gold <= 0) {
		msg_print("しかし何も盗まれなかった。");
	} else {
		msg_print("財布が軽くなった気がする。");
		if (p_ptr->au) msg_format("$%ld のお金が盗まれた！", (long)gold);
		else msg_print("お金が全部盗まれた！");
	}
	p_ptr->redraw |= PR_GOLD;
	p_ptr->window |= PW_PLAYER;
	a.blinked = TRUE;
}

// The stolen object goes with the thief, to the black market, or nowhere.
void stolen_object_goes(const attack_state &a, const monster_race *r_ptr, object_type *o_ptr)
{
	if (testing_carry) {
		s16b o_idx = o_pop();
		// With no free object slot the theft still goes through, but the thief carries nothing.
		if (!o_idx) return;
		object_type *j_ptr = &o_list[o_idx];
		object_copy(j_ptr, o_ptr);
		j_ptr->number = 1;
		// A stack of wands keeps its charges as one total, so the stolen wand takes its share: 3
		// wands with 10 charges give 10 / 3 = 3 to the thief and leave 7 on the stack.
		if (o_ptr->tval == TV_WAND && o_ptr->number > 0) {
			j_ptr->pval = o_ptr->pval / o_ptr->number;
			o_ptr->pval -= j_ptr->pval;
		}
		j_ptr->marked = 0;
		// The copy is pushed on the front of the thief's list of held objects: its link to the old
		// head must be set before the head is replaced, or the rest of the list is lost.
		j_ptr->held_m_idx = (s16b)a.m_idx;
		j_ptr->next_o_idx = a.m_ptr->hold_o_idx;
		a.m_ptr->hold_o_idx = o_idx;
		return;
	}
	if (strstr(r_name + r_ptr->name, "black market") && Rand_div(2)) {
		object_type copy;
		object_copy(&copy, o_ptr);
		copy.number = 1;
		copy.marked = 0;
		if (cheat_xtra || cheat_peek) msg_print("ブラックマーケットに品物を移動中... ");
		move_to_black_market(&copy);
	}
}

void eat_item(attack_state &a, const monster_race *r_ptr)
{
	if (theft_saved()) {
		msg_print("しかしあわててザックを取り返した！");
		a.blinked = TRUE;
		a.obvious = TRUE;
		return;
	}
	// Ten random slots are tried; empty ones and artifacts use up a try. A sparse pack may
	// therefore escape, and then the thief has no reason to flee and blinked stays as it was.
	for (int k = 0; k < 10; k++) {
		int i = Rand_div(INVEN_PACK);
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || is_artifact_item(o_ptr)) continue;
		char o_name[160];
		// The name is made while the stack is whole, since removing the item may empty the slot
		// and inven_item_optimize may then close the gap.
		object_desc(o_name, o_ptr, FALSE, 3);
		msg_format("%s(%c)を%s盗まれた！", o_name, index_to_label(i), o_ptr->number > 1 ? "一つ" : "");
		stolen_object_goes(a, r_ptr, o_ptr);
		inven_item_increase(i, -1);
		inven_item_optimize(i);
		a.obvious = TRUE;
		a.blinked = TRUE;
		return;
	}
}

void eat_food(attack_state &a)
{
	// As with theft, ten random slots are tried, so a pack with little food often loses none.
	for (int k = 0; k < 10; k++) {
		int i = Rand_div(INVEN_PACK);
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || o_ptr->tval != TV_FOOD) continue;
		char o_name[160];
		object_desc(o_name, o_ptr, FALSE, 0);
		msg_format("%s(%c)を%s食べられてしまった！", o_name, index_to_label(i), o_ptr->number > 1 ? "一つ" : "");
		inven_item_increase(i, -1);
		inven_item_optimize(i);
		a.obvious = TRUE;
		return;
	}
}

void eat_lite(attack_state &a)
{
	object_type *o_ptr = &inventory[INVEN_LITE];
	if (!o_ptr->k_idx || o_ptr->pval <= 0 || is_artifact_item(o_ptr)) return;
	// Burns 251 to 500 turns of light but leaves at least 1, so this drain alone never puts the
	// light out. Lights with no fuel count and artifacts were turned away above.
	o_ptr->pval -= 250 + Rand_div(250) + 1;
	if (o_ptr->pval < 1) o_ptr->pval = 1;
	if (!p_ptr->blind) {
		msg_print("明かりが暗くなってしまった。");
		a.obvious = TRUE;
	}
	p_ptr->window |= PW_EQUIP;
}

void un_power(attack_state &a)
{
	for (int k = 0; k < 10; k++) {
		int i = Rand_div(INVEN_PACK);
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || (o_ptr->tval != TV_STAFF && o_ptr->tval != TV_WAND) || !o_ptr->pval) continue;
		msg_print("ザックからエネルギーが吸い取られた！");
		a.obvious = TRUE;
		// The heal must be worked out before pval is cleared below. A level 20 monster draining a
		// stack of 2 with pval 5 gains 20 * 5 * 2 = 200 hit points, capped at its maximum.
		s32b heal = (s32b)a.level * o_ptr->pval * o_ptr->number;
		a.m_ptr->hp = (s16b)std::min<s32b>(a.m_ptr->maxhp, a.m_ptr->hp + heal);
		if (health_who == a.m_idx) p_ptr->redraw |= PR_HEALTH;
		o_ptr->pval = 0;
		p_ptr->notice |= PN_COMBINE | PN_REORDER;
		p_ptr->window |= PW_INVEN;
		return;
	}
}

void drain_experience(int n, int protect, cptr partial)
{
	// With hold_life there are two layers: a protect percent chance to lose nothing, and failing
	// that only a tenth of the loss.
	if (p_ptr->hold_life && Rand_div(100) < protect) {
		msg_print("しかし自己の生命力を守りきった！");
		return;
	}
	// The loss is n six-sided dice plus about 2% of current experience. With 5000 experience the
	// second part is 5000 / 100 * 2 = 100; a dice roll of 140 makes 240, or 24 with hold_life.
	s32b d = (s16b)damroll(n, 6) + (p_ptr->exp / 100) * 2;
	if (p_ptr->hold_life) {
		msg_print(partial);
		lose_exp(d / 10);
	} else {
		msg_print("生命力が体から吸い取られた気がする！");
		lose_exp(d);
	}
}

// Takes a quarter off the current value, rounding down, with a floor of 3: 16 becomes 12, and 3
// becomes 2 and is put back to 3. The caller must ask for PU_BONUS afterwards, so that draining
// all six stats needs only one request.
void shrink_stat(int stat)
{
	s16b *cur = &p_ptr->stat_cur[stat];
	*cur = (s16b)(*cur * 3 / 4);
	if (*cur <= 2) *cur = 3;
}

void time_attack(void)
{
	// Five chances in ten cost experience, four cost one stat and one costs all six.
	switch (Rand_div(10)) {
	case 0:
	case 1:
	case 2:
	case 3:
	case 4:
		msg_print("人生が逆戻りした気がする。");
		lose_exp(100 + (p_ptr->exp / 100) * 2);
		break;
	case 5:
	case 6:
	case 7:
	case 8: {
		// Indexed by stat number, so the order must match stat_cur.
		static constexpr cptr words[6] = { "強く", "聡明で", "賢明で", "器用で", "健康で", "美しく" };
		int stat = Rand_div(6);
		msg_format("あなたは以前ほど%sなくなってしまった...。", words[stat]);
		shrink_stat(stat);
		p_ptr->update |= PU_BONUS;
		break;
	}
	default:
		msg_print("あなたは以前ほど力強くなくなってしまった...。");
		for (int k = 0; k < 6; k++) shrink_stat(k);
		p_ptr->update |= PU_BONUS;
		break;
	}
}

void poison_player(attack_state &a)
{
	// Either permanent or temporary resistance stops the poison altogether. Otherwise the new
	// turns, 6 to level + 5, are added to the poison already running.
	if (p_ptr->resist_pois || p_ptr->oppose_pois) return;
	if (set_poisoned(p_ptr->poisoned + 6 + Rand_div(a.level))) a.obvious = TRUE;
}

void paralyze(attack_state &a)
{
	// A paralysed player loses at least 1 hit point even when the roll or the division of damage
	// gave 0; this has to come before hurt.
	if (p_ptr->paralyzed && a.dam < 1) a.dam = 1;
	hurt(a);
	if (p_ptr->free_act) {
		msg_print("しかし効果がなかった！");
		a.obvious = TRUE;
	} else if (Rand_div(100) < p_ptr->skill_sav) {
		msg_print("しかし効力を跳ね返した！");
		a.obvious = TRUE;
	} else if (p_ptr->paralyzed || p_ptr->paralysis_spent) {
		// A paralysis is not lengthened while it lasts, nor begun again
		// before the player has moved after the last one: a watcher's gaze
		// would otherwise hold the player until death.
		a.obvious = TRUE;
	} else if (set_paralyzed(4 + Rand_div(a.level))) {
		a.obvious = TRUE;
	}
}

void lose_stat(attack_state &a, int stat)
{
	hurt(a);
	if (do_dec_stat(stat, 2)) a.obvious = TRUE;
}

void shatter(attack_state &a)
{
	a.obvious = TRUE;
	armour_reduction(a);
	hurt(a);
	// The damage is tested after armour: a roll of 40 against armour 150 falls to 16 and causes no
	// quake. Town and quest levels are never shaken.
	if (a.dam > 23 && dun_level && !is_quest(dun_level)) {
		// A carried attacker has no grid of its own, so the quake is centred on the player.
		if (a.carried) earthquake(py, px, 8);
		else earthquake(a.m_ptr->fy, a.m_ptr->fx, 8);
	}
}

// The effect of a hit (the table of effects), damage included.
void blow_effect(attack_state &a, int effect, const monster_race *r_ptr)
{
	// The level is at least 1 when make_attack_normal fills the state, which keeps Rand_div(L)
	// valid in the cases below.
	int L = a.level;
	switch (effect) {
	case 0:
		a.obvious = TRUE;
		// No harm function runs here, and with a.dam at 0 monster_critical gives grade 0, so such
		// a blow neither cuts nor stuns whatever its method.
		a.dam = 0;
		break;
	case RBE_HURT:
		a.obvious = TRUE;
		armour_reduction(a);
		hurt(a);
		break;
	case RBE_POISON:
		hurt(a);
		poison_player(a);
		// The resistance is noted for the monster whether or not it helped the player; blow_lands
		// passes it to update_smart_learn.
		a.learn = DRS_POIS;
		break;
	case RBE_UN_BONUS:
		hurt(a);
		if (!p_ptr->resist_disen && apply_disenchant(0)) a.obvious = TRUE;
		a.learn = DRS_DISEN;
		break;
	case RBE_UN_POWER:
		hurt(a);
		// A carried attacker skips the thefts and drains on the pack and purse; several of those
		// handlers write to a.m_ptr.
		if (!a.carried) un_power(a);
		break;
	case RBE_EAT_GOLD:
		hurt(a);
		a.obvious = TRUE;
		if (!a.carried) eat_gold(a);
		break;
	case RBE_EAT_ITEM:
		hurt(a);
		if (!a.carried) eat_item(a, r_ptr);
		break;
	case RBE_EAT_FOOD:
		hurt(a);
		if (!a.carried) eat_food(a);
		break;
	case RBE_EAT_LITE:
		hurt(a);
		if (!a.carried) eat_lite(a);
		break;
	case RBE_ACID:
		a.obvious = TRUE;
		msg_print("酸を浴びせられた！");
		// The elemental function takes the place of take_hit, so hurt must not be called as well
		// or the damage would count twice.
		element_hurt(a, acid_dam);
		a.learn = DRS_ACID;
		break;
	case RBE_ELEC:
		a.obvious = TRUE;
		msg_print("電撃を浴びせられた！");
		element_hurt(a, elec_dam);
		a.learn = DRS_ELEC;
		break;
	case RBE_FIRE:
		a.obvious = TRUE;
		msg_print(a.carried ? "炎に包まれた！" : "全身が炎に包まれた！");
		element_hurt(a, fire_dam);
		a.learn = DRS_FIRE;
		break;
	case RBE_COLD:
		a.obvious = TRUE;
		msg_print("全身が冷気で覆われた！");
		element_hurt(a, cold_dam);
		a.learn = DRS_COLD;
		break;
	case RBE_BLIND:
		hurt(a);
		if (!p_ptr->resist_blind && set_blind(p_ptr->blind + 11 + Rand_div(L))) a.obvious = TRUE;
		a.learn = DRS_BLIND;
		break;
	case RBE_CONFUSE:
		hurt(a);
		if (!p_ptr->resist_conf && set_confused(p_ptr->confused + 4 + Rand_div(L))) a.obvious = TRUE;
		a.learn = DRS_CONF;
		break;
	case RBE_TERRIFY:
		hurt(a);
		if (p_ptr->resist_fear || Rand_div(100) < p_ptr->skill_sav) {
			msg_print("しかし恐怖に冒されなかった！");
			a.obvious = TRUE;
		} else if (set_afraid(p_ptr->afraid + 4 + Rand_div(L))) {
			a.obvious = TRUE;
		}
		a.learn = DRS_FEAR;
		break;
	case RBE_PARALYZE:
		paralyze(a);
		a.learn = DRS_FREE;
		break;
	case RBE_LOSE_STR: lose_stat(a, A_STR); break;
	case RBE_LOSE_INT: lose_stat(a, A_INT); break;
	case RBE_LOSE_WIS: lose_stat(a, A_WIS); break;
	case RBE_LOSE_DEX: lose_stat(a, A_DEX); break;
	case RBE_LOSE_CON: lose_stat(a, A_CON); break;
	case RBE_LOSE_CHR: lose_stat(a, A_CHR); break;
	case RBE_LOSE_ALL: {
		hurt(a);
		static constexpr int order[6] = { A_STR, A_DEX, A_CON, A_INT, A_WIS, A_CHR };
		for (int stat : order)
			if (do_dec_stat(stat, 2)) a.obvious = TRUE;
		break;
	}
	case RBE_SHATTER: shatter(a); break;
	case RBE_EXP_10:
	case RBE_EXP_20:
	case RBE_EXP_40:
	case RBE_EXP_80: {
		static constexpr int amount[4] = { 10, 20, 40, 80 };
		static constexpr int protect[4] = { 95, 90, 75, 50 };
		// The four effects must have consecutive numbers for this index to work. RBE_EXP_40 gives
		// k = 2: 40 dice and 75% protection under hold_life.
		int k = effect - RBE_EXP_10;
		a.obvious = TRUE;
		hurt(a);
		drain_experience(amount[k], protect[k],
		    a.carried ? "生命力が少し体から抜け落ちた気がする！" : "生命力を少し吸い取られた気がする！");
		break;
	}
	case RBE_DISEASE:
		hurt(a);
		poison_player(a);
		// One hit in ten also attacks constitution, and one in ten of those passes mode 1 instead
		// of 0 to dec_stat.
		if ((int)Rand_div(100) + 1 <= 10) {
			int mode = Rand_div(10) ? 0 : 1;
			if (dec_stat(A_CON, randint(10), mode)) a.obvious = TRUE;
		}
		break;
	case RBE_TIME:
		time_attack();
		hurt(a);
		break;
	case RBE_INSANITY:
		a.obvious = TRUE;
		// The damage goes to sanity instead of hit points; armour does not reduce it.
		take_sanity_hit(a.dam, a.ddesc);
		break;
	case RBE_HALLU:
		hurt(a);
		if (!p_ptr->resist_chaos && set_image(p_ptr->image + 4 + Rand_div(L / 2))) a.obvious = TRUE;
		a.learn = DRS_CHAOS;
		break;
	case RBE_PARASITE:
		a.obvious = TRUE;
		// Does no hit point damage: the roll is handed to set_parasite with the attacker's race,
		// and a player who already has a parasite is left alone. A carried attacker's race comes
		// from the state, not from m_ptr.
		if (!p_ptr->parasite) (void)set_parasite(a.dam, a.carried ? a.r_idx : a.m_ptr->r_idx);
		break;
	default: break;
	}
}

// Grades come from monster_critical and can exceed 7, so the default case is the top grade. Grade
// 3 adds 21 to 40 to the cut, grade 6 a flat 300.
int cut_for_grade(int grade)
{
	switch (grade) {
	case 0: return 0;
	case 1: return randint(5);
	case 2: return randint(5) + 5;
	case 3: return randint(20) + 20;
	case 4: return randint(50) + 50;
	case 5: return randint(100) + 100;
	case 6: return 300;
	default: return 500;
	}
}

int stun_for_grade(int grade)
{
	switch (grade) {
	case 0: return 0;
	case 1: return randint(5);
	case 2: return randint(10) + 10;
	case 3: return randint(20) + 20;
	case 4: return randint(30) + 30;
	case 5: return randint(40) + 40;
	case 6: return 100;
	default: return 200;
	}
}

void cut_and_stun(const attack_state &a, byte marks)
{
	bool do_cut = (marks & BLOW_CUT) != 0;
	bool do_stun = (marks & BLOW_STUN) != 0;
	// A method that can do both does only one of them per blow, by an even chance.
	if (do_cut && do_stun) {
		if (Rand_div(100) < 50) do_cut = FALSE;
		else do_stun = FALSE;
	}
	if (do_cut) {
		// The grade compares the final damage with the full dice, so armour protects against
		// wounds too: 40 from 5d8 is a perfect roll, but armour 100 cuts it to 24, below the 38
		// needed.
		int k = cut_for_grade(monster_critical(a.dice, a.sides, a.dam));
		if (k) (void)set_cut(p_ptr->cut + k);
	}
	if (do_stun) {
		int k = stun_for_grade(monster_critical(a.dice, a.sides, a.dam));
		if (k) (void)set_stun(p_ptr->stun + k);
	}
}

// One aura against the touching monster: TRUE when it died of it.
bool aura_strikes(attack_state &a, cptr msg, int dam, cptr note)
{
	// The name was stored before the blows began, so it is still usable even if this damage
	// removes the monster.
	msg_format("%^s%s", a.m_name, msg);
	if (!mon_take_hit(a.m_idx, dam, &a.fear, note)) return FALSE;
	a.alive = FALSE;
	// A dead thief must not be teleported once the blows are over.
	a.blinked = FALSE;
	return TRUE;
}

void touch_auras(attack_state &a, bool visible)
{
	monster_race *base = &r_info[a.m_ptr->r_idx];
	const monster_race *r_ptr = race_info_idx(a.m_ptr->r_idx, a.m_ptr->ego);
	if (p_ptr->sh_fire && a.alive) {
		if (!(r_ptr->flags3 & RF3_IM_FIRE)) {
			if (aura_strikes(a, "は突然熱くなった！", damroll(2, 6), "は灰の山になった。")) return;
		} else if (visible) {
			// The immunity is recorded in the base race's lore, and only when the player could see
			// the aura fail.
			base->r_flags3 |= RF3_IM_FIRE;
		}
	}
	r_ptr = race_info_idx(a.m_ptr->r_idx, a.m_ptr->ego);
	if (p_ptr->sh_elec && a.alive) {
		if (!(r_ptr->flags3 & RF3_IM_ELEC)) {
			if (aura_strikes(a, "は電撃をくらった！", damroll(2, 6), "は燃え殻の山になった。")) return;
		} else if (visible) {
			base->r_flags3 |= RF3_IM_ELEC;
		}
	}
	// Unlike the fire and lightning auras, this one has no immunity test: 10d8 strikes whatever
	// touches the player.
	if ((p_ptr->shield_opt & 0x01) && a.alive)
		(void)aura_strikes(a, "は神秘のシールドにぶつかった。", damroll(10, 8), "は神秘のシールドにぶつかった。");
}

void black_breath(const monster_type *m_ptr, const monster_race *r_ptr)
{
	bool touched;
	if (r_ptr->flags7 & RF7_NAZGUL) {
		// Rand_div(100) <= 24 covers 25 values, a chance of one in four.
		touched = Rand_div(100) <= 24;
	} else {
		// Rarer for other undead. A level 50 unique has 1 chance in 250 here and, if that fails, 1
		// in 400 from the next test, which needs a level above 39.
		touched = m_ptr->level > 34 && (r_ptr->flags3 & RF3_UNDEAD) && (r_ptr->flags1 & RF1_UNIQUE) &&
		    !Rand_div(300 - m_ptr->level);
		if (!touched)
			touched = m_ptr->level > 39 && (r_ptr->flags3 & RF3_UNDEAD) && !Rand_div(450 - m_ptr->level);
	}
	if (!touched || p_ptr->protundead) return;
	msg_print("敵が魂の中に侵入してきた！");
	msg_print("黒い息がゆっくりと生命を奪っていくように感じた...");
	p_ptr->black_breath = TRUE;
}

bool blow_repelled(const attack_state &a, const monster_race *r_ptr, monster_race *lore)
{
	bool evil = p_ptr->protevil > 0 && (r_ptr->flags3 & RF3_EVIL);
	bool good = !evil && p_ptr->protgood > 0 && (r_ptr->flags3 & RF3_GOOD);
	// The player must be at least the monster's level. At level 30 the roll must exceed 20, a 79%
	// chance; from level 51 on it cannot fail.
	if (!(evil || good) || p_ptr->lev < a.level || (int)Rand_div(100) + p_ptr->lev <= 50) return FALSE;
	// lore is null when the monster was unseen, so an invisible attacker does not give away its
	// alignment.
	if (lore) lore->r_flags3 |= evil ? RF3_EVIL : RF3_GOOD;
	msg_format("%^sは撃退された。", a.m_name);
	return TRUE;
}

// Dodging and the protections: TRUE when the blow is turned aside.
bool blow_turned_aside(const attack_state &a, const monster_race *r_ptr, bool visible)
{
	// Dodging is tried first, and a dodged blow teaches nothing about the monster.
	if ((race_class_flags2() & PR2_BLADE_SPECIAL) && Rand_div(100) < p_ptr->dodge_chance) {
		msg_format("%^sの攻撃を避けた！", a.m_name);
		return TRUE;
	}
	return blow_repelled(a, r_ptr, visible ? &r_info[a.m_ptr->r_idx] : nullptr);
}

// One blow that hit, from the disturbance to the auras.
void blow_lands(attack_state &a, const monster_blow &b, const monster_race *r_ptr, bool visible, byte divis)
{
	blow_method_message(a, b.method, r_ptr);
	byte marks = blow_marks(b.method);
	black_breath(a.m_ptr, r_ptr);

	a.obvious = TRUE;
	a.dice = b.d_dice;
	a.sides = b.d_side;
	a.dam = (s16b)damroll(b.d_dice, b.d_side);
	// Only the damage is divided, not the dice kept for monster_critical, so a divided blow seldom
	// reaches a critical grade. A divisor of 0 or 1 changes nothing.
	if (divis > 1) a.dam /= divis;
	// Cleared for each blow, or a resistance noted by an earlier blow would be reported again.
	a.learn = 0;
	blow_effect(a, b.effect, r_ptr);
	if (a.learn) update_smart_learn(a.m_idx, a.learn);

	cut_and_stun(a, marks);
	if (b.method == RBM_EXPLODE) {
		sound(SOUND_EXPLODE);
		// One point more than its remaining hit points makes the explosion fatal; the result is
		// still checked, and alive is cleared only if the monster did die.
		if (mon_take_hit(a.m_idx, a.m_ptr->hp + 1, &a.fear, nullptr)) {
			a.alive = FALSE;
			a.blinked = FALSE;
		}
	}
	if ((marks & BLOW_TOUCH) && a.alive) touch_auras(a, visible);
}

byte blow_marks(int method) { return (method > 0 && method < BLOW_METHODS) ? blow_methods[method].marks : 0; }

} // namespace melee_parts

using namespace melee_parts;

// Blows between monsters take their power from here as well. A number outside the table counts as
// 0, which leaves only the attacker's level to carry the blow.
int monster_blow_power(int effect) { return (effect >= 0 && effect < EFFECTS) ? effect_power[effect] : 0; }

bool check_hit(int power, int level)
{
	// This first roll makes 5% of blows hit and 5% miss whatever the armour or power.
	int k = Rand_div(100);
	if (k < 10) return k < 5;
	power += 3 * level;
	if (power <= 0) return FALSE;
	int ac = p_ptr->ac + p_ptr->to_a;
	// With power 60, level 20 and luck giving 0, the roll is 1 to 120; armour 80 must be beaten by
	// more than 60, so half of these rolls hit.
	return (int)Rand_div(power - luck(-10, 10)) + 1 > ac * 3 / 4;
}

int monster_critical(int dice, int sides, int dam)
{
	int total = dice * sides;
	// Only a roll of at least 95% of the highest possible damage can be critical: 4d10 needs 38 of
	// 40.
	if (dam < total * 19 / 20) return 0;
	// Weak blows must also pass a roll equal to their damage in percent, so 15 damage gets through
	// 15% of the time.
	if (dam < 20 && (int)Rand_div(100) >= dam) return 0;
	// A perfect roll is worth one extra grade. A full 40 from 4d10 thus gives 5 + 1 = 6 before any
	// lucky extra grades.
	int max = (dam == total) ? 1 : 0;
	// Each further grade is 1 in 50; a hundred of them is far past the top.
	if (dam >= 20)
		for (int i = 0; i < 100 && Rand_div(100) < 2; i++) max++;
	if (dam > 45) return 6 + max;
	if (dam > 33) return 5 + max;
	if (dam > 25) return 4 + max;
	if (dam > 18) return 3 + max;
	if (dam > 11) return 2 + max;
	return 1 + max;
}

// Returns FALSE only when the monster makes no attack at all; a round in which every blow misses
// still returns TRUE.
bool make_attack_normal(int m_idx, byte divis)
{
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (r_ptr->flags1 & RF1_NEVER_BLOW) return FALSE;
	if (is_friend(m_ptr) >= 0) return FALSE;
	if ((r_ptr->flags7 & RF7_MORTAL) && p_ptr->immune_mortal) return FALSE;

	attack_state a;
	a.m_idx = m_idx;
	a.m_ptr = m_ptr;
	// Level 0 is raised to 1 because the handlers use the level as the size of a random roll.
	a.level = m_ptr->level ? m_ptr->level : 1;
	a.armour = p_ptr->ac + p_ptr->to_a;
	monster_desc(a.m_name, m_ptr, 0);
	monster_desc(a.ddesc, m_ptr, MD_KILLER);
	// Kept aside so that lore and the player's death are credited to the race that began the
	// attack, even if the monster is gone or changed by the end.
	int r_idx = m_ptr->r_idx;

	for (int ap_cnt = 0; ap_cnt < MONSTER_BLOWS; ap_cnt++) {
		// A blow may kill, move or replace the monster: read it afresh.
		const monster_blow b = m_ptr->blow[ap_cnt];
		// A blow without a method ends the list, so later slots are not looked at. The death and
		// leaving tests stop further blows once the player is dead or on the way off the level.
		if (!b.method || !a.alive || death || p_ptr->leaving) break;
		// Read before the blow, since the blow itself may blind the player or remove the monster.
		bool visible = m_ptr->ml;
		a.obvious = FALSE;
		a.dam = 0;
		r_ptr = race_info_idx(r_idx, m_ptr->ego);
		int power = monster_blow_power(b.effect);

		// A blow without an effect needs no hit roll and always lands, unless it is dodged or
		// repelled.
		if (!b.effect || check_hit(power, a.level)) {
			disturb(1, 0);
			if (blow_turned_aside(a, r_ptr, visible)) continue;
			blow_lands(a, b, r_ptr, visible, divis);
		} else if (b.method <= RBM_CHARGE && visible) {
			disturb(1, 0);
			msg_format("%^sの攻撃をかわした。", a.m_name);
		}

		byte *lore = &r_info[r_idx].r_blows[ap_cnt];
		// A blow is learnt when its result was noticed; after more than ten such sightings every
		// visible try counts, including misses. The cap keeps the byte from wrapping to 0.
		if (visible && (a.obvious || a.dam || *lore > 10) && *lore < LORE_BLOWS_MAX) (*lore)++;
	}

	// The flight waits until the loop is over, so a thief that has already stolen something still
	// finishes its remaining blows.
	if (a.blinked && a.alive) {
		msg_print("泥棒は笑って逃げた！");
		teleport_away(m_idx, 45);
	}
	if (death && r_info[r_idx].r_deaths < LORE_DEATHS_MAX) r_info[r_idx].r_deaths++;
	// Fear can only have come from damage the monster took during its own attack, through
	// mon_take_hit in the auras or an explosion it survived.
	if (a.alive && m_ptr->ml && a.fear) {
		sound(SOUND_FLEE);
		msg_format("%^sは恐怖して逃げ出した！", a.m_name);
	}
	return TRUE;
}
