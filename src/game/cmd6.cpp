// What the commands that use objects share: learning a kind by use, the
// one failure roll of devices and activation, and the checks an item
// passes before it is used up.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/message.h"
#include "core/util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd3.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "effects/spells2.h"
#include "player/target.h"
#include "player/xtra2.h"
#include "core/z-rand.h"

void object_learn_by_use(const object_type *o_ptr, bool noticed, int level)
{
	object_tried(o_ptr);
	if (!noticed || !k_info || o_ptr->k_idx <= 0 || o_ptr->k_idx >= max_k_idx) return;
	if (k_info[o_ptr->k_idx].aware) return;
	object_aware(o_ptr);
	int lev = p_ptr->lev > 0 ? p_ptr->lev : 1;
	gain_exp((level + (lev >> 1)) / lev);
}

void object_used(const object_type *o_ptr, bool noticed, int level)
{
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	object_learn_by_use(o_ptr, noticed, level);
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}

int device_chance(int level, bool easy_use)
{
	int chance = p_ptr->skill_dev;
	if (p_ptr->confused) chance = chance / 2;
	chance -= (level > 50) ? 50 : level;
	if (easy_use) chance *= 10;
	return chance;
}

int use_roll_value(use_roll r)
{
	return r.sides ? damroll(r.dice, r.sides) : r.dice;
}

bool device_fails(int chance)
{
	// A hopeless chance still works now and then, and then as a chance of 3.
	if (chance <= 2) {
		if (rand_int(4 - chance)) return TRUE;
		chance = 3;
	}
	return randint(chance) <= 2;
}

void device_failure_flush(void)
{
	if (flush_failure) flush();
}

bool item_is(int item, int k_idx)
{
	if (item >= 0) return item < INVEN_TOTAL && inventory[item].k_idx == k_idx;
	return -item < o_max && o_list[-item].k_idx == k_idx;
}

void item_use_one(int item, int k_idx)
{
	// An effect may have taken the object away already (a floor pile swept
	// by destruction): then nothing is left to use up.
	if (item_is(item, k_idx)) item_use_up(item, -1);
}

void inven_carry_or_drop(object_type *o_ptr)
{
	if (inven_carry(o_ptr, FALSE) >= 0) return;
	// Not even the overflow slot is free: it falls at the player's feet.
	char o_name[160];
	object_desc(o_name, o_ptr, TRUE, 3);
	msg_print("ザックからアイテムがあふれた！");
	msg_format("%sを落とした。", o_name);
	(void)drop_near(o_ptr, -1, py, px);
}

void give_known_object(int tval, int sval)
{
	s16b k = lookup_kind(tval, sval);
	if (!k) return;
	object_type forge;
	object_prep(&forge, k);
	forge.number = 1;
	object_aware(&forge);
	object_known(&forge);
	forge.ident |= IDENT_STORE;
	inven_carry_or_drop(&forge);
}

bool cure_five(void)
{
	bool ident = FALSE;
	ident |= set_blind(0);
	ident |= set_confused(0);
	ident |= set_poisoned(0);
	ident |= set_stun(0);
	ident |= set_cut(0);
	return ident;
}

bool cure_six(void)
{
	bool ident = cure_five();
	ident |= set_image(0);
	return ident;
}

void cure_ills(void)
{
	(void)set_poisoned(0);
	(void)set_blind(0);
	(void)set_confused(0);
	(void)set_image(0);
	(void)set_stun(0);
	(void)set_cut(0);
}

bool restore_mana(void)
{
	if (p_ptr->csp >= p_ptr->msp) return FALSE;
	p_ptr->csp = p_ptr->msp;
	p_ptr->csp_frac = 0;
	msg_print("頭がハッキリとした。");
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
	return TRUE;
}

bool haste_player(int base, int plus)
{
	// Already hasted: a little longer, and nothing to learn from it.
	if (p_ptr->fast > 0) {
		(void)set_fast(p_ptr->fast + 5);
		return FALSE;
	}
	return set_fast(randint(base) + plus);
}

int activation_bolt(cptr msg, int typ, int dam, int recharge)
{
	if (msg) msg_print(msg);
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)fire_bolt(typ, dir, dam);
	return recharge;
}

int activation_ball(cptr msg, int typ, int dam, int rad, int recharge)
{
	if (msg) msg_print(msg);
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)fire_ball(typ, dir, dam, rad);
	return recharge;
}

int activation_drains(int dam, int heal, int recharge)
{
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	for (int i = 0; i < 3; i++)
		if (drain_life(dir, dam)) (void)hp_player(heal);
	return recharge;
}

bool gate_pick_fails(int y, int x)
{
	if (!in_bounds_full(y, x)) return TRUE;
	const cave_grid *c_ptr = &cave[y][x];
	if (!(f_info[c_ptr->feat].flags1 & FF1_FLOOR) || c_ptr->feat == FEAT_MON_TRAP) return TRUE;
	if (c_ptr->m_idx || (y == py && x == px) || (c_ptr->info & CAVE_VAULT)) return TRUE;
	if (distance(y, x, py, px) > p_ptr->lev + 2) return TRUE;
	int odds = p_ptr->lev * p_ptr->lev / 2;
	return odds <= 0 || !rand_int(odds);
}

bool gate_choose(int *y, int *x)
{
	msg_print("間隙への扉が開いた。目的地を選んで下さい。");
	if (!tgt_pt(x, y)) return FALSE;
	p_ptr->energy += p_ptr->lev - 60;
	if (!gate_pick_fails(*y, *x)) return TRUE;
	msg_print("間隙を正しく抜け出せなかった!");
	p_ptr->energy -= 100;
	*y = *x = -1;
	return TRUE;
}
