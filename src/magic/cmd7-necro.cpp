// The necromancer's five powers (racial power 48): their rows, the
// information text, the effects, the backlash of a failed one, and the
// undead state two of them bring.
#include "magic/cmd7-frame.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"

// clang-format off
const magic_power necro_powers[NECRO_POWERS] = {
	{ 1, 2, 10, "Call Darkness", "闇召喚", "周囲に闇を作り出し、敵を傷つける。" },
	{ 5, 6, 20, "Raise Dead", "死者蘇生", "死んだ敵を様々なアンデッドとして蘇らせる。" },
	{ 25, 10, 25, "Summon Undead", "アンデッド召喚", "アンデッドを召喚し助けを得る。" },
	{ 30, 15, 20, "Vampirism", "吸血", "敵の生命力を吸収し、自らのものとする。" },
	{ 35, 100, 25, "Death", "死", "敵を即死させ、自分自身はアンデッドとなる。" },
};
// clang-format on

namespace {

// The spell-skill bonus: h as it is, b never 0.
int necro_h(void)
{
	// Integer division: a to_s of 0 or 1 gives 0 here, which necro_b turns into 1 so that damage
	// multiplied by it does not vanish.
	return p_ptr->to_s / 2;
}

int necro_b(void)
{
	int b = necro_h();
	return b ? b : 1;
}

// The character turns undead until it has killed the given number.
void necro_become_undead(int kills)
{
	// The state bit and the kill count are set as a pair. The hit points are refilled only after
	// calc_hitpoints, so that they match the recalculated maximum.
	p_ptr->class_extra[CLASS_EXTRA_STATE] |= CLASS_STATE_UNDEAD;
	p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS] = kills;
	msg_format("あなたが甦るためには%d体のモンスターを殺さねばなりません。", kills);
	calc_hitpoints();
	p_ptr->chp = p_ptr->mhp;
	p_ptr->chp_frac = 0;
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
}

bool necro_call_darkness(int lev)
{
	// The shape changes after levels 20, 35 and 45, and b scales the damage in each. With b = 1,
	// level 20 rolls a 6d4 bolt, level 21 a 6d8 beam, level 36 a ball of 156 with radius 5, and
	// level 46 does 96 without asking for a direction.
	int b = necro_b();
	if (lev > 45) {
		project_hack(GF_DARK, (lev + 50) * b);
		return TRUE;
	}
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	if (lev > 35) fire_ball(GF_DARK, dir, (lev + 120) * b, lev / 10 + 2);
	else if (lev > 20) fire_beam(GF_DARK, dir, damroll(lev / 5 + 2, 8 * b));
	else fire_bolt(GF_DARK, dir, damroll(lev / 5 + 2, 4 * b));
	return TRUE;
}

bool necro_raise_dead(int lev)
{
	fire_ball(GF_RAISE, 0, 1, necro_h() + lev / 10 + 1);
	return TRUE;
}

bool necro_summon_undead(int lev)
{
	// At level 40 with h = 1 this makes 6 calls, each rolling its own depth of 1 to 5 below the
	// current level. One success is enough for the good message, and a total failure still returns
	// TRUE.
	int n = necro_h() + lev / 10 + 1;
	bool any = FALSE;
	for (int i = 0; i < n; i++)
		if (summon_specific_friendly(py, px, dun_level + randint(5), lev < 39 ? SUMMON_UNDEAD : SUMMON_HI_UNDEAD, FALSE))
			any = TRUE;
	msg_print(any ? "助けを呼んだ。" : "助けを呼んだ。だが誰も現れなかった。");
	return TRUE;
}

bool necro_vampirism(int lev)
{
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	// One aim serves all the drains: at level 30 with h = 0 there are 3, and each that succeeds
	// heals 100.
	int n = necro_h() + lev / 15 + 1;
	for (int i = 0; i < n; i++)
		if (drain_life(dir, 100)) hp_player(100);
	return TRUE;
}

bool necro_death(int lev)
{
	// Declining still takes the mana and the turn.
	if (!get_check("死の言葉を唱えるとあなたはアンデッドとなりＤＰは1になります。本当に唱えますか？")) return TRUE;
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	fire_bolt(GF_DEATH, dir, 1);
	// At level 40 this is 40 - 10 + 0..19, so 30 to 49 kills. The change comes whatever the bolt
	// did, but not after a cancelled aim.
	necro_become_undead(lev - lev / 4 + Rand_div(lev / 2));
	return TRUE;
}

// Indexed by the same number as necro_powers, so the two tables must keep the same order.
bool (*const necro_effects[NECRO_POWERS])(int lev) = {
	necro_call_darkness,
	necro_raise_dead,
	necro_summon_undead,
	necro_vampirism,
	necro_death,
};

bool necro_effect(int power)
{
	if (power < 0 || power >= NECRO_POWERS) {
		msg_print("なに？");
		return TRUE;
	}
	return necro_effects[power](p_ptr->lev);
}

void necro_backlash(void)
{
	int lev = p_ptr->lev;
	// Of 100 rolls, 9 bring undeath, 30 a hostile summons and 61 damage. Undeath by this road asks
	// for 2 * lev kills, 80 at level 40, more than Death itself does.
	int r = randint(100);
	if (r <= 9) {
		msg_print("なんてこった！アンデッドになってしまった！");
		necro_become_undead(2 * lev);
	} else if (r <= 39) {
		msg_print("突然まずい状況に陥ったような気がする…。");
		// Without a usable max_dlv entry for this dungeon, the current level serves as the depth.
		int depth = (max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : dun_level;
		summon_specific(py, px, depth, lev < 30 ? SUMMON_UNDEAD : SUMMON_HI_UNDEAD);
	} else {
		msg_print("恐ろしい呪文の力で肉体がダメージを受けた！");
		take_hit(damroll(10, lev), "死霊術の無謀な行使");
	}
}

} // namespace

void necro_info(char *buf, int power)
{
	int lev = p_ptr->lev;
	int b = necro_b();
	buf[0] = '\0';
	// Only Call Darkness has numbers to show; the other powers leave the text empty.
	if (power) return;
	// These thresholds and formulas repeat those of necro_call_darkness, so a change to one must
	// be made in both.
	if (lev > 45) strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%d", (lev + 50) * b);
	else if (lev > 35) strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%d", (lev + 120) * b);
	else if (lev > 20) strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%dd%d", lev / 5 + 2, 8 * b);
	else strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%dd%d", lev / 5 + 2, 4 * b);
}

void do_cmd_necromancer(void)
{
	static const class_power_kind necro = {
		necro_powers,
		NECRO_POWERS,
		necro_info,
		"混乱している！",
		A_CON,
		"肉体を傷つけてしまった！",
		necro_effect,
		necro_backlash,
		TRUE,
	};
	class_power_command(necro);
}
