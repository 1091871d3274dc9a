// The mimic's five powers: their rows, information texts and effects (the
// cloak's form, invisibility and the bought legs, arms and wall form), the
// backlash of a failed one; and the possessor's command, which uses the
// possessed body's monster spells or leaves and takes bodies.
#include "magic/cmd7-frame.h"

#include <cctype>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

// clang-format off
const magic_power mimic_powers[MIMIC_POWERS] = {
	{ 1, 2, 0, "Mimic", "ミミック", "ミミックのクロークの力を使うことができる。" },
	{ 10, 6, 20, "Invisibility", "不可視", "自身の姿を見えなくする。" },
	{ 25, 20, 25, "Legs Mimicry", "多足ミミック", "一時的に一組の足をはやす。" },
	{ 30, 40, 30, "Wall Mimicry", "壁ミミック", "壁の中のみを移動できるようにする。" },
	{ 35, 100, 40, "Arms Mimicry", "多腕ミミック", "一時的に一組の腕をはやす。" },
};
// clang-format on

// The mimic's body flags in the low half of its class word, the turns left
// in the high half.
#define MIMIC_LEGS 0x20
#define MIMIC_ARMS 0x40
#define MIMIC_WALL 0x80
#define MIMIC_BODY_FLAGS (MIMIC_LEGS | MIMIC_ARMS | MIMIC_WALL)
#define MIMIC_BODY_TURNS_MAX 10000
// A cloak of this sub-kind or above holds a form (sval - 100).
#define MIMIC_CLOAK_SVAL 100
#define MIMIC_FORM_ABOMINATION 1

void mimic_info(char *buf, int power)
{
	int lev = p_ptr->lev;
	buf[0] = '\0';
	if (power == 1) strnfmt(buf, MAGIC_POWER_INFO_LEN, " 期間:%d+d20", lev + 10);
	else if (power >= 2 && power <= 4) strnfmt(buf, MAGIC_POWER_INFO_LEN, " 期間:50+d%d", 2 * lev + 50);
}

int get_mimic_chance(int base)
{
	int c = base - 3 * p_ptr->lev - 3 * adj_mag_stat[p_ptr->stat_ind[A_DEX]];
	if (c <= 1) c = 2;
	if (p_ptr->stun > 50) c += 25;
	else if (p_ptr->stun) c += 15;
	return c > 95 ? 95 : c;
}

static void mimic_changed(void)
{
	p_ptr->redraw |= PR_TITLE;
	p_ptr->update |= PU_BONUS;
}

void do_cmd_mimic_lore(void)
{
	if (p_ptr->blind || no_lite()) {
		msg_print("目が見えない！");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて集中できない！");
		return;
	}
	if (p_ptr->mimic_form) {
		msg_print("すでに変身している！");
		if (p_ptr->mimic_form == MIMIC_FORM_ABOMINATION) return;
		if (get_check("変身を解くために異形の姿に変わりますか")) {
			set_mimic(5, MIMIC_FORM_ABOMINATION);
			mimic_changed();
		}
		return;
	}

	const object_type *o_ptr = &inventory[INVEN_OUTER];
	if (!o_ptr->k_idx || o_ptr->tval != TV_CLOAK || o_ptr->sval < MIMIC_CLOAK_SVAL) {
		msg_print("ミミックのクロークを身につけていない。");
		return;
	}
	int c = get_mimic_chance(2 * o_ptr->sval - 150);
	if (c > 75) {
		msg_print("この変身は気がすすまない。");
		if (!get_check("それでも挑戦しますか? ")) return;
	}
	if (randint(100) < c) {
		msg_print("変身に失敗した！");
		if (randint(100) < p_ptr->skill_sav) {
			msg_print("何とか元の姿を保つことに成功した。");
			return;
		}
		set_mimic(30, MIMIC_FORM_ABOMINATION);
	} else {
		set_mimic((int)k_info[o_ptr->k_idx].pval2, o_ptr->sval - MIMIC_CLOAK_SVAL);
	}
	mimic_changed();
}

namespace {

bool mimic_lore(int)
{
	do_cmd_mimic_lore();
	return TRUE;
}

bool mimic_invisibility(int lev)
{
	int t = randint(20) + lev + 10 + p_ptr->to_s;
	set_invis(p_ptr->tim_invisible + t, 50);
	set_tim_invis(p_ptr->tim_invisible + t);
	return TRUE;
}

// One bought body part at a time: the new one clears the others, the same
// one again lasts longer.
void mimic_body(int lev, u32b flag, cptr msg)
{
	s32b *word = &p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS];
	u32b w = (u32b)*word;
	u32b turns = w >> 16;
	u32b d = (u32b)(Rand_div(2 * lev + 50) + 51);
	if (w & flag) {
		turns += d;
	} else {
		msg_print(msg);
		turns = d;
	}
	if (turns > MIMIC_BODY_TURNS_MAX) turns = MIMIC_BODY_TURNS_MAX;
	w = (w & 0xFFFF & ~(u32b)MIMIC_BODY_FLAGS) | flag;
	*word = (s32b)(w | (turns << 16));
	p_ptr->update |= PU_BODY;
}

bool mimic_legs(int lev)
{
	mimic_body(lev, MIMIC_LEGS, "魔法でもう一組の足を作り出した。");
	return TRUE;
}

bool mimic_wall(int lev)
{
	mimic_body(lev, MIMIC_WALL, "壁に親しみを感じるようになった。");
	return TRUE;
}

bool mimic_arms(int lev)
{
	mimic_body(lev, MIMIC_ARMS, "魔法でもう一組の腕を作り出した。");
	return TRUE;
}

bool (*const mimic_effects[MIMIC_POWERS])(int lev) = {
	mimic_lore,
	mimic_invisibility,
	mimic_legs,
	mimic_wall,
	mimic_arms,
};

bool mimic_effect(int power)
{
	if (power < 0 || power >= MIMIC_POWERS) {
		msg_print("なに？");
		return TRUE;
	}
	return mimic_effects[power](p_ptr->lev);
}

void mimic_backlash(void)
{
	int r = randint(100);
	if (!class_backlash_mind(r)) set_stun(p_ptr->stun + randint(8));
}

} // namespace

void do_cmd_mimic(void)
{
	static const class_power_kind mimic = {
		mimic_powers,
		MIMIC_POWERS,
		mimic_info,
		"混乱していて集中できない！",
		A_DEX,
		"精神に損傷を受けた！",
		mimic_effect,
		mimic_backlash,
		FALSE,
	};
	class_power_command(mimic);
}

// The body's own monster spells, paid in mana; a body driven below no mana
// throws the possessor out, unless a curse holds it in.
static void possessor_body_powers(void)
{
	use_symbiotic_power(p_ptr->body_monster, TRUE, FALSE, FALSE);
	if (p_ptr->csp >= 0) return;
	msg_print("憑依した肉体を操れなくなった！");
	if (do_cmd_leave_body(FALSE)) return;
	cmsg_print(TERM_VIOLET, "呪われたアイテムのせいで憑依していた肉体に押し戻された。体組織がショックを受けた！");
	p_ptr->chp = 1;
	p_ptr->redraw |= PR_HP;
}

void do_cmd_possessor(void)
{
	if (p_ptr->antimagic) {
		msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
		return;
	}
	// Other keys ask again; the turn is spent however the prompt ends.
	for (int keys = 0; keys < 10000; keys++) {
		char ch;
		if (!get_com("憑依した肉体の特殊能力[R]、幽体離脱[I] ?", &ch)) break;
		ch = (char)toupper((unsigned char)ch);
		if (ch == 'R') {
			if (!p_ptr->body_monster) {
				msg_print("憑依していない。");
				return;
			}
			possessor_body_powers();
			break;
		}
		if (ch == 'I') {
			// Without a body of any kind the spirit takes a corpse; in one
			// (its own or a monster's) it leaves it.
			if (p_ptr->disembodied) do_cmd_integrate_body();
			else do_cmd_leave_body(TRUE);
			break;
		}
	}
	energy_use = 100;
}
