// The two chokepoints of harm to the player, take_hit and take_sanity_hit:
// invulnerability, the disruption shield, the carried monster, death or the
// necromancer's return as a spirit, and the warnings.
#include "effects/spells1.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/randline.h"
#include "debug/wizard2.h"
#include "effects/spells2.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

// The death of the character (lost, not turned into a spirit).
void player_dies(cptr hit_from, bool mind)
{
	sound(SOUND_DEATH);
	// Keys typed for the fight are no answers to the death screens.
	flush();
	if (mind) cmsg_print(TERM_VIOLET, "植物人間になってしまった。");

	char line[1024];
	if (last_words && get_rnd_line("death.txt", line) == 0)
		cmsg_print(TERM_RED, line);
	else if (mind)
		cmsg_print(TERM_RED, "あなたは死にました。");
	else
		msg_print("あなたは死にました。");
	msg_print(nullptr);

	strnfmt(died_from, sizeof(died_from), "%s%s", hit_from ? hit_from : "", p_ptr->image ? "(?)" : "");
	total_winner = FALSE;
	p_ptr->leaving = TRUE;
	death = TRUE;

	if (get_check("画面を保存しますか？")) do_cmd_save_screen();
}

// The low-points warning, once the points fall below the warning level.
void points_warning(int now, int old, int warning, cptr text)
{
	if (now >= warning) return;
	if (alert_hitpoint && old >= warning) bell();
	sound(SOUND_WARN);
	cmsg_print(TERM_RED, text);
	msg_print(nullptr);
}

bool is_spirit(void)
{
	return (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) != 0;
}

// The necromancer does not die but walks on as a spirit.
bool becomes_spirit(void)
{
	if (!cp_ptr || cp_ptr->powers[0] != 48 || is_spirit()) return FALSE;

	int lev = p_ptr->lev;
	int kills = MAX(1, Rand_div(lev / 2) + lev - lev / 4);
	p_ptr->class_extra[CLASS_EXTRA_STATE] |= CLASS_STATE_UNDEAD;
	p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS] = kills;
	cmsg_format(TERM_L_DARK, "あなたが甦るためには%d体のモンスターを殺さねばなりません。", kills);
	calc_hitpoints();
	p_ptr->chp = p_ptr->mhp;
	p_ptr->chp_frac = 0;
	do_cmd_wiz_cure_all();
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
	return TRUE;
}

// The carried monster may take the blow: the damage left for the player.
int symbiote_takes(int damage, bool *took)
{
	object_type *o_ptr = &inventory[INVEN_CARRY];
	*took = FALSE;
	if (!o_ptr->k_idx || carried_monster_hit || Rand_div(10) >= 3) return damage;

	if (o_ptr->pval2 > damage) {
		msg_print("身につけているモンスターがかわりにダメージを受けた。");
		o_ptr->pval2 = (s16b)(o_ptr->pval2 - damage);
		*took = TRUE;
		damage = 0;
	} else {
		cmsg_print(TERM_L_RED, "身につけているモンスターはあなたを守って死んだ。とても悲しい気分だ…。");
		damage -= o_ptr->pval2;
		inven_item_increase(INVEN_CARRY, -1);
		inven_item_optimize(INVEN_CARRY);
	}
	p_ptr->redraw |= PR_MH;
	return damage;
}

} // namespace

void take_hit(int damage, cptr hit_from)
{
	int warning = p_ptr->mhp * hitpoint_warn / 10;
	int old_chp = p_ptr->chp;
	bool pierced = FALSE;

	if (death) return;
	if (damage < 0) damage = 0;
	disturb(1, 0);

	if (p_ptr->invuln && damage < 9000) {
		if (Rand_div(13)) return;
		pierced = TRUE;
	}

	if (p_ptr->disrupt_shield) {
		if (2 * damage < p_ptr->csp) {
			p_ptr->csp -= 2 * damage;
			damage = 0;
		} else {
			damage -= p_ptr->csp / 2;
			p_ptr->csp = 0;
			p_ptr->csp_frac = 0;
		}
		p_ptr->redraw |= PR_MANA;
	}

	bool took = FALSE;
	if (inventory) damage = symbiote_takes(damage, &took);
	if (!took) p_ptr->chp = (s16b)MAX(-32000, p_ptr->chp - damage);
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
	if (pierced) msg_print("無敵のバリアを破って攻撃された！");

	if (p_ptr->chp < 0) {
		if (becomes_spirit()) return;
		player_dies(hit_from, FALSE);
		return;
	}

	points_warning(p_ptr->chp, old_chp, warning,
	    is_spirit() ? "*** 警告:低デッド・ポイント！ ***" : "*** 警告:低ヒット・ポイント！ ***");
	if (player_char_health) lite_spot(py, px);
}

void take_sanity_hit(int damage, cptr hit_from)
{
	int warning = p_ptr->msane * hitpoint_warn / 10;
	int old_csane = p_ptr->csane;

	if (death) return;
	if (damage < 0) damage = 0;
	disturb(1, 0);

	p_ptr->csane = (s16b)MAX(-32000, p_ptr->csane - damage);
	p_ptr->redraw |= PR_SANITY;
	p_ptr->window |= PW_PLAYER;

	if (p_ptr->csane < 0) {
		player_dies(hit_from, TRUE);
		return;
	}
	points_warning(p_ptr->csane, old_csane, warning, "*** 警告:低サニティ・ポイント！ ***");
	if (player_char_health) lite_spot(py, px);
}
