// Quaffing potions and drinking from fountains: the effect of every potion
// kind, and filling an empty bottle at a fountain.
#include "game/cmd6.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "debug/wizard2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The fountain's potion: 0..63 a first-class potion, from 64 the second class.
#define FOUNTAIN_SECOND_CLASS 64

bool item_tester_hook_quaffable(object_type *o_ptr)
{
	return o_ptr->tval == TV_POTION || o_ptr->tval == TV_POTION2;
}

bool item_tester_hook_fillable(object_type *o_ptr)
{
	return o_ptr->tval == TV_BOTTLE;
}

static void cure_black_breath(void)
{
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
}

static bool potion_of_learning(void)
{
	bool innate = (race_class_flags1() & PR1_INNATE_SPELLS) != 0;
	if (p_ptr->realm1 && !innate) {
		s16b old = p_ptr->new_spells;
		p_ptr->new_spells++;
		do_cmd_study();
		p_ptr->new_spells = old;
		p_ptr->xtra_spells++;
		return TRUE;
	}
	msg_print(innate ? "呪文は学べない。" : "呪文を学習する必要はない。");
	return FALSE;
}

static bool potion_of_sleep_and_forgetting(void)
{
	if (p_ptr->resist_conf || p_ptr->resist_chaos) return FALSE;
	bool ident = set_confused(p_ptr->confused + randint(20) + 14);
	if (!rand_int(2)) ident |= set_image(p_ptr->image + randint(150) + 149);
	if (!rand_int(13)) {
		if (!rand_int(3)) lose_all_info();
		else wiz_dark();
		teleport_player(100);
		wiz_dark();
		msg_print("知らない場所で目が醒めた。頭痛がする。");
		msg_print("何も思い出せない。どうやってここへ来たのかも分からない！");
		ident = TRUE;
	}
	return ident;
}

static bool potion_of_enlightenment(void)
{
	msg_print("更なる啓蒙を感じた...");
	msg_print(nullptr);
	wiz_lite_extra();
	(void)do_inc_stat(A_INT);
	(void)do_inc_stat(A_WIS);
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
	(void)detect_treasure();
	(void)detect_objects_gold();
	(void)detect_objects_normal();
	identify_pack();
	self_knowledge();
	return TRUE;
}

static bool potion_of_life(void)
{
	msg_print("体中に生命力が満ちあふれてきた！");
	(void)restore_level();
	(void)hp_player(5000);
	cure_ills();
	const int order[] = { A_STR, A_CON, A_DEX, A_WIS, A_INT, A_CHR };
	for (int s : order) (void)do_res_stat(s);
	cure_black_breath();
	return TRUE;
}

static bool potion_of_experience(void)
{
	if (p_ptr->exp > PY_MAX_EXP - 1) return FALSE;
	s32b ee = p_ptr->exp / 2 + 10;
	if (ee > 100000) ee = 100000;
	msg_print("更に経験を積んだような気がする。");
	gain_exp(ee);
	return TRUE;
}

static bool potion_of_new_life(void)
{
	do_cmd_rerate();
	if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) {
		msg_print("全てのcorruptionsが治った。");
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		p_ptr->update |= PU_BONUS;
		handle_stuff();
	}
	return TRUE;
}

// Svals 0 to 31 of the first class.
static bool potion_low(int sval)
{
	bool ident = FALSE;
	switch (sval) {
	case 0:
		msg_print("口の中がさっぱりした。");
		msg_print("のどの渇きが少しおさまった。");
		return TRUE;
	case 1:
		msg_print("甘くてサッパリとしていて、とてもおいしい。");
		msg_print("のどの渇きが少しおさまった。");
		return TRUE;
	case 2:
		msg_print("なんとも不気味な味だ。");
		msg_print("のどの渇きが少しおさまった。");
		return TRUE;
	case 3:
		msg_print("生命の血が体中を駆けめぐるのを感じた！!");
		p_ptr->allow_one_death++;
		return TRUE;
	case 4: return set_slow(p_ptr->slow + randint(25) + 15);
	case 5:
		msg_print("うぇ！思わず吐いてしまった。");
		(void)set_food(99);
		(void)set_poisoned(0);
		(void)set_paralyzed(p_ptr->paralyzed + 4);
		return TRUE;
	case 6:
		if (p_ptr->resist_pois || p_ptr->oppose_pois) return FALSE;
		return set_poisoned(p_ptr->poisoned + randint(15) + 9);
	case 7:
		if (p_ptr->resist_blind) return FALSE;
		return set_blind(p_ptr->blind + randint(100) + 99);
	case 8: {
		int t = randint(30) + 30;
		ident = set_invis(p_ptr->tim_invis + t, 35);
		(void)set_tim_invis(p_ptr->tim_invis + t);
		return ident;
	}
	case 9: return potion_of_sleep_and_forgetting();
	case 10:
		msg_print("You feel the dark corruptions of Morgoth coming over you !");
		(void)gain_random_corruption(0);
		return TRUE;
	case 11:
		if (p_ptr->free_act) return FALSE;
		return set_paralyzed(p_ptr->paralyzed + randint(4) + 3);
	case 12: return potion_of_learning();
	case 13:
		if (p_ptr->hold_life || p_ptr->exp <= 0) return FALSE;
		msg_print("過去の記憶が薄れていく気がする。");
		lose_exp(p_ptr->exp / 4);
		return TRUE;
	case 15: {
		msg_print("身も心も弱ってきて、精気が抜けていくようだ。");
		take_hit(damroll(10, 10), "破滅の薬");
		const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
		for (int s : order) (void)dec_stat(s, 25, 1);
		return TRUE;
	}
	case 16:
	case 17:
	case 18:
	case 19:
	case 20:
	case 21: return do_dec_stat(sval - 16, 2);
	case 22:
		msg_print("体の中で激しい爆発が起きた！");
		take_hit(damroll(50, 20), "爆発の薬");
		(void)set_stun(p_ptr->stun + 75);
		(void)set_cut(p_ptr->cut + 5000);
		return TRUE;
	case 23:
		msg_print("死の予感が体中を駆けめぐった。");
		take_hit(5000, "死の薬");
		return TRUE;
	case 24: return set_tim_infra(p_ptr->tim_infra + 100 + randint(100));
	case 25: return set_tim_invis(p_ptr->tim_invis + 12 + randint(12));
	case 26: return set_poisoned(p_ptr->poisoned / 2);
	case 27: return set_poisoned(0);
	case 28: return set_afraid(0);
	case 29: return haste_player(25, 15);
	case 30: return set_oppose_fire(p_ptr->oppose_fire + randint(10) + 10);
	case 31: return set_oppose_cold(p_ptr->oppose_cold + randint(10) + 10);
	}
	return ident;
}

// Svals 32 to 63 of the first class.
static bool potion_high(int sval)
{
	bool ident = FALSE;
	switch (sval) {
	case 32:
		ident |= set_afraid(0);
		ident |= set_hero(p_ptr->hero + randint(25) + 25);
		ident |= hp_player(10);
		return ident;
	case 33:
		ident |= set_afraid(0);
		ident |= set_shero(p_ptr->shero + randint(25) + 25);
		ident |= hp_player(30);
		return ident;
	case 34:
		ident |= hp_player(damroll(2, 8));
		ident |= set_blind(0);
		ident |= set_cut(p_ptr->cut - 10);
		return ident;
	case 35:
		ident |= hp_player(damroll(4, 8));
		ident |= set_blind(0);
		ident |= set_confused(0);
		ident |= set_cut((p_ptr->cut / 2) - 50);
		return ident;
	case 36:
		ident |= hp_player(damroll(6, 8));
		ident |= cure_five();
		return ident;
	case 37:
		ident |= hp_player(300);
		ident |= cure_five();
		return ident;
	case 38:
		ident |= hp_player(1200);
		ident |= cure_five();
		return ident;
	case 39: return potion_of_life();
	case 40: return restore_mana();
	case 41: return restore_level();
	case 42:
	case 43:
	case 44:
	case 45:
	case 46:
	case 47: return do_res_stat(sval - 42);
	case 48:
	case 49:
	case 50:
	case 51:
	case 52:
	case 53: return do_inc_stat(sval - 48);
	case 55:
		for (int s = A_STR; s <= A_CHR; s++) ident |= do_inc_stat(s);
		return ident;
	case 56:
		msg_print("自分の置かれている状況が脳裏に浮かんできた...");
		wiz_lite();
		return TRUE;
	case 57: return potion_of_enlightenment();
	case 58:
		msg_print("自分自身のことが少しは分かった気がする...");
		msg_print(nullptr);
		self_knowledge();
		return TRUE;
	case 59: return potion_of_experience();
	case 60:
		(void)set_oppose_acid(p_ptr->oppose_acid + randint(20) + 20);
		(void)set_oppose_elec(p_ptr->oppose_elec + randint(20) + 20);
		(void)set_oppose_fire(p_ptr->oppose_fire + randint(20) + 20);
		(void)set_oppose_cold(p_ptr->oppose_cold + randint(20) + 20);
		(void)set_oppose_pois(p_ptr->oppose_pois + randint(20) + 20);
		return TRUE;
	case 61:
		ident |= hp_player(50);
		ident |= cure_six();
		ident |= heal_insanity(50);
		return ident;
	case 62:
		(void)set_invuln(p_ptr->invuln + randint(7) + 7);
		return TRUE;
	case 63: return potion_of_new_life();
	}
	return ident;
}

static bool potion_second_class(int sval, int pval)
{
	if (sval >= 1 && sval <= 13) {
		if (p_ptr->mimic_form) return FALSE;
		(void)set_mimic(pval, sval);
		p_ptr->redraw |= PR_TITLE;
		p_ptr->update |= PU_BONUS;
		return TRUE;
	}
	switch (sval) {
	case 14: return heal_insanity(damroll(4, 8));
	case 15: return heal_insanity(damroll(8, 8));
	case 16: return heal_insanity(damroll(12, 8));
	case 17: return heal_insanity(damroll(10, 100));
	}
	return FALSE;
}

// Whether the game gives the potion an effect of its own.
static bool potion_is_built_in(int tval, int sval)
{
	if (tval == TV_POTION) return sval >= 0 && sval <= 63 && sval != 14 && sval != 54;
	if (tval == TV_POTION2) return sval >= 1 && sval <= 17;
	return FALSE;
}

bool quaff_potion(int tval, int sval, int pval)
{
	if (!potion_is_built_in(tval, sval)) {
		// Scripts give these kinds their effects; drinking never teaches them.
		(void)process_hooks(HOOK_QUAFF, "(d,d,d)", tval, sval, pval);
		return FALSE;
	}
	if (tval == TV_POTION2) return potion_second_class(sval, pval);
	return sval < 32 ? potion_low(sval) : potion_high(sval);
}

void do_cmd_quaff_potion(void)
{
	int item;
	item_tester_hook = item_tester_hook_quaffable;
	if (!get_item(&item, "どの薬を飲みますか? ", "飲める薬がない。", USE_INVEN | USE_FLOOR)) return;
	object_type potion;
	object_copy(&potion, get_object(item));

	sound(SOUND_QUAFF);
	energy_use = 100;
	int lev = k_info[potion.k_idx].level;

	bool ident = quaff_potion(potion.tval, potion.sval, potion.pval);

	object_used(&potion, ident, lev);
	// An alchemist keeps the bottle.
	if (cp_ptr && cp_ptr->magic_key == 5 && item >= 0) give_known_object(TV_BOTTLE, 1);
	(void)set_food(p_ptr->food + potion.pval);
	item_use_one(item, potion.k_idx);
}

// The fountain's potion kind.
static void fountain_kind(const cave_grid *c_ptr, int *tval, int *sval)
{
	if (c_ptr->special < FOUNTAIN_SECOND_CLASS) {
		*tval = TV_POTION;
		*sval = c_ptr->special;
	} else {
		*tval = TV_POTION2;
		*sval = c_ptr->special - (FOUNTAIN_SECOND_CLASS - 1);
	}
}

// One draught less; the last one leaves the fountain dry.
static void fountain_draught_taken(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	bool last = c_ptr->special2 == 1;
	c_ptr->special2--;
	if (last) cave_set_feat(y, x, FEAT_EMPTY_FOUNTAIN);
}

void do_cmd_drink_fountain(void)
{
	// The draught may move the player (a blackout): the fountain stays put.
	int fy = py, fx = px;
	cave_grid *c_ptr = &cave[fy][fx];
	if (!get_check("泉の水を飲みますか?")) {
		do_cmd_fill_bottle();
		return;
	}
	if (c_ptr->special2 <= 0) {
		msg_print("泉は干上がっている。");
		return;
	}
	int tval, sval;
	fountain_kind(c_ptr, &tval, &sval);
	int pval = 0;
	for (int k = 0; k < max_k_idx; k++) {
		if (k_info[k].tval == tval && k_info[k].sval == sval) {
			pval = k_info[k].pval;
			break;
		}
	}
	bool ident = quaff_potion(tval, sval, pval);
	fountain_draught_taken(fy, fx);
	if (ident) c_ptr->info |= CAVE_FOUNTAIN_KNOWN;
}

void do_cmd_fill_bottle(void)
{
	cave_grid *c_ptr = &cave[py][px];
	if (c_ptr->special2 <= 0) {
		msg_print("泉は干上がっている。");
		return;
	}
	int tval, sval;
	fountain_kind(c_ptr, &tval, &sval);

	s16b k = lookup_kind(tval, sval);

	int item;
	item_tester_hook = item_tester_hook_fillable;
	if (!get_item(&item, "どのビンに汲みますか？", "水を入れるビンを持っていない。", USE_INVEN | USE_FLOOR)) return;
	// A fountain of a potion the data do not have fills nothing.
	if (!k) return;
	item_use_up(item, -1);

	object_type forge;
	object_prep(&forge, k);
	forge.number = 1;
	if (c_ptr->info & CAVE_FOUNTAIN_KNOWN) {
		object_aware(&forge);
		object_known(&forge);
	}
	inven_carry_or_drop(&forge);
	fountain_draught_taken(py, px);
}
