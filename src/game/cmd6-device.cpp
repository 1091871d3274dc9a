// Staves, wands and rods: the three commands with their shared energy and
// failure rules, the effect of every kind and rod tip, and attaching tips
// to rod bodies.
#include "game/cmd6.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/store.h"

#define ANTIMAGIC_MSG "反魔法フィールドの中ではあらゆる魔法が使えない。"

bool item_tester_hook_zapable(object_type *o_ptr)
{
	return o_ptr->tval == TV_ROD || o_ptr->tval == TV_ROD_MAIN;
}

bool item_tester_hook_attachable(object_type *o_ptr)
{
	return o_ptr->tval == TV_ROD_MAIN && o_ptr->pval == 0;
}

static u32b flags4_of(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return f4;
}

// What a use of a device costs: less for a class that never fails its magic.
static int device_energy(void)
{
	if ((race_class_flags1() & PR1_ZERO_FAIL) && cp_ptr && cp_ptr->spell_book == TV_MAGERY_BOOK) {
		if (p_ptr->lev > 34) return 33;
		if (p_ptr->lev > 14) return 50;
		return 75;
	}
	return 100;
}

// The failure roll; a failure is said and the command ends.
static bool device_failed(int level, const object_type *o_ptr, cptr msg)
{
	if (!device_fails(device_chance(level, (flags4_of(o_ptr) & TR4_EASY_USE) != 0))) return FALSE;
	device_failure_flush();
	msg_print(msg);
	sound(SOUND_FAIL);
	return TRUE;
}

// Staves and wands with no charge left are marked as found empty.
static bool device_empty(object_type *o_ptr, cptr msg)
{
	if (o_ptr->pval > 0) return FALSE;
	device_failure_flush();
	msg_print(msg);
	o_ptr->ident |= IDENT_EMPTY;
	return TRUE;
}

static bool shallow_or_quest(void)
{
	return is_quest(dun_level) || !dun_level;
}

// The texts of a device that holds charges.
struct charged_device {
	int tval;
	cptr prompt, none, pick_up_first, failed, empty;
};
static const charged_device staff_texts = { TV_STAFF, "どの杖を使いますか? ", "使える杖がない。", "まずは杖を拾わなければ。",
	"杖をうまく使えなかった。", "この杖にはもう魔力が残っていない。" };
static const charged_device wand_texts = { TV_WAND, "どの魔法棒で狙いますか? ", "使える魔法棒がない。",
	"まずは魔法棒を拾わなければ。", "魔法棒をうまく使えなかった。", "この魔法棒にはもう魔力が残っていない。" };

// The steps before a staff or wand acts: anti-magic, the choice, a floor
// stack, the aim (when dir is wanted), the energy, the failure roll and the
// charges. FALSE when the command ends.
static bool charged_device_ready(const charged_device &d, int *item, int *dir)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return FALSE;
	}
	item_tester_tval = (byte)d.tval;
	if (!get_item(item, d.prompt, d.none, USE_INVEN | USE_FLOOR)) return FALSE;
	object_type *o_ptr = get_object(*item);
	if (*item < 0 && o_ptr->number > 1) {
		msg_print(d.pick_up_first);
		return FALSE;
	}
	if (dir && !get_aim_dir(dir)) return FALSE;
	energy_use = device_energy();
	if (device_failed(k_info[o_ptr->k_idx].level, o_ptr, d.failed)) return FALSE;
	if (device_empty(o_ptr, d.empty)) return FALSE;
	return TRUE;
}

// ---- Staves ----

static bool staff_detect(int sval)
{
	bool ident = FALSE;
	switch (sval) {
	case 10:
		ident |= detect_treasure();
		ident |= detect_objects_gold();
		return ident;
	case 11: return detect_objects_normal();
	case 12: return detect_traps();
	case 13:
		ident |= detect_doors();
		ident |= detect_stairs();
		return ident;
	case 14: return detect_monsters_invis();
	case 15: return detect_monsters_evil();
	}
	return FALSE;
}

static bool staff_of_holiness(void)
{
	bool ident = FALSE;
	ident |= dispel_evil(120);
	int k = 3 * p_ptr->lev;
	ident |= set_protevil(p_ptr->protevil + randint(25) + k);
	ident |= set_poisoned(0);
	ident |= set_afraid(0);
	ident |= set_stun(0);
	ident |= set_cut(0);
	ident |= hp_player(50);
	return ident;
}

static bool staff_effect(int sval, bool *use_charge)
{
	bool ident = FALSE;
	switch (sval) {
	case 0:
		if (!p_ptr->resist_blind && !p_ptr->resist_dark) (void)set_blind(p_ptr->blind + 3 + randint(5));
		return unlite_area(10, 3);
	case 1: return set_slow(p_ptr->slow + randint(30) + 15);
	case 2: return speed_monsters();
	case 3:
		// The bound is drawn again before each attempt.
		for (int k = 0; k < randint(4); k++)
			if (summon_specific(py, px, dun_level, 0)) ident = TRUE;
		return ident;
	case 4: teleport_player(100); return TRUE;
	case 5:
		if (!ident_spell()) *use_charge = FALSE;
		return TRUE;
	case 6:
		if (!remove_curse()) return FALSE;
		if (!p_ptr->blind) msg_print("杖は一瞬ブルーに輝いた...");
		return TRUE;
	case 7:
		if (!p_ptr->blind) msg_print("杖の先が明るく輝いた...");
		for (int k = 0; k < 8; k++) (void)lite_line(ddd[k]);
		return TRUE;
	case 8: return lite_area(damroll(2, 8), 2);
	case 9: map_area(); return TRUE;
	case 10:
	case 11:
	case 12:
	case 13:
	case 14:
	case 15: return staff_detect(sval);
	case 16: return hp_player(randint(8));
	case 17: return cure_six();
	case 18:
		ident |= hp_player(300);
		ident |= set_stun(0);
		ident |= set_cut(0);
		return ident;
	case 19:
		ident |= do_res_stat(A_INT);
		ident |= restore_mana();
		return ident;
	case 20: return sleep_monsters();
	case 21: return slow_monsters();
	case 22: return haste_player(30, 15);
	case 23: (void)probing(); return TRUE;
	case 24: return dispel_evil(60);
	case 25: return dispel_monsters(120);
	case 26: return staff_of_holiness();
	case 27: (void)genocide(TRUE); return TRUE;
	case 28:
		if (shallow_or_quest()) msg_print("ダンジョンが揺れた。");
		else earthquake(py, px, 10);
		return TRUE;
	case 29:
		if (shallow_or_quest()) return FALSE;
		destroy_area(py, px, 15, TRUE);
		return TRUE;
	case 31: make_wish(); return TRUE;
	case 32: (void)project_hack(GF_HOLY_FIRE, 150); return TRUE;
	}
	return FALSE;
}

// Staves and wands share the numbers that have an effect of their own.
static bool charged_is_built_in(int sval)
{
	return sval <= 29 || sval == 31 || sval == 32;
}

// A staff taken from a stack in the pack leaves the others their charge.
static void staff_use_charge(int item)
{
	object_type *o_ptr = get_object(item);
	o_ptr->pval--;
	if (item >= 0 && o_ptr->number > 1) {
		object_type forge;
		object_copy(&forge, o_ptr);
		forge.number = 1;
		o_ptr->pval++;
		o_ptr->number--;
		item = inven_carry(&forge, FALSE);
		msg_print("杖をまとめなおした。");
		if (item < 0) {
			inven_carry_or_drop(&forge);
			return;
		}
	}
	if (item >= 0) inven_item_charges(item);
	else floor_item_charges(-item);
}

void do_cmd_use_staff(void)
{
	int item;
	if (!charged_device_ready(staff_texts, &item, nullptr)) return;
	object_type *o_ptr = get_object(item);
	int lev = k_info[o_ptr->k_idx].level;
	sound(SOUND_ZAP);
	object_type staff;
	object_copy(&staff, o_ptr);
	bool use_charge = TRUE;
	bool ident;
	if (charged_is_built_in(staff.sval)) {
		ident = staff_effect(staff.sval, &use_charge);
	} else {
		(void)process_hooks(HOOK_USE, "(d,d)", staff.tval, staff.sval);
		ident = FALSE;
	}

	object_used(&staff, ident, lev);
	if (use_charge && item_is(item, staff.k_idx)) staff_use_charge(item);
}

// ---- Wands ----

static bool wand_bolt(int sval, int dir)
{
	switch (sval) {
	case 15: (void)fire_bolt_or_beam(20, GF_MISSILE, dir, damroll(2, 6)); break;
	case 16: (void)fire_bolt_or_beam(20, GF_ACID, dir, damroll(3, 8)); break;
	case 18: (void)fire_bolt_or_beam(20, GF_FIRE, dir, damroll(6, 8)); break;
	case 19: (void)fire_bolt_or_beam(20, GF_COLD, dir, damroll(3, 8)); break;
	}
	return TRUE;
}

static void wand_dragon_breath(int dir)
{
	switch (randint(5)) {
	case 1: (void)fire_ball(GF_ACID, dir, 100, 3); break;
	case 2: (void)fire_ball(GF_ELEC, dir, 80, 3); break;
	case 3: (void)fire_ball(GF_FIRE, dir, 100, 3); break;
	case 4: (void)fire_ball(GF_COLD, dir, 80, 3); break;
	default: (void)fire_ball(GF_POIS, dir, 60, 3); break;
	}
}

static bool wand_effect(int sval, int dir)
{
	switch (sval) {
	case 0: return heal_monster(dir);
	case 1: return speed_monster(dir);
	case 2: return clone_monster(dir);
	case 3: return teleport_monster(dir);
	case 4: return disarm_trap(dir);
	case 5: return destroy_door(dir);
	case 6:
	case 32: return wall_to_mud(dir);
	case 7:
		msg_print("青く輝く光線が放たれた。");
		(void)lite_line(dir);
		return TRUE;
	case 8: return sleep_monster(dir);
	case 9: return slow_monster(dir);
	case 10: return confuse_monster(dir, 10);
	case 11: return fear_monster(dir, 10);
	case 12: return drain_life(dir, 75);
	case 13: return poly_monster(dir);
	case 14: (void)fire_ball(GF_POIS, dir, 12, 2); return TRUE;
	case 15:
	case 16:
	case 18:
	case 19: return wand_bolt(sval, dir);
	case 17: return charm_monster(dir, 45);
	case 20: (void)fire_ball(GF_ACID, dir, 60, 2); return TRUE;
	case 21: (void)fire_ball(GF_ELEC, dir, 32, 2); return TRUE;
	case 22: (void)fire_ball(GF_FIRE, dir, 72, 2); return TRUE;
	case 23: (void)fire_ball(GF_COLD, dir, 48, 2); return TRUE;
	case 25: return drain_life(dir, 125);
	case 26: (void)fire_ball(GF_FIRE, dir, 100, 3); return TRUE;
	case 27: (void)fire_ball(GF_COLD, dir, 80, 3); return TRUE;
	case 28: wand_dragon_breath(dir); return TRUE;
	case 29:
		msg_print("ロケットを発射した！");
		(void)fire_ball(GF_ROCKET, dir, 75 + randint(50), 2);
		return TRUE;
	case 31: (void)project_hook(GF_STONE_WALL, dir, 0, PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL); return TRUE;
	}
	return FALSE;
}

void do_cmd_aim_wand(void)
{
	int item, dir;
	if (!charged_device_ready(wand_texts, &item, &dir)) return;
	object_type *o_ptr = get_object(item);
	int lev = k_info[o_ptr->k_idx].level;
	sound(SOUND_ZAP);
	object_type wand;
	object_copy(&wand, o_ptr);
	// The wild wand acts as a wand drawn at random; it is itself that is learnt.
	int sval = wand.sval == 24 ? rand_int(24) : wand.sval;
	bool ident;
	if (charged_is_built_in(sval)) {
		ident = wand_effect(sval, dir);
	} else {
		(void)process_hooks(HOOK_AIM, "(d,d)", wand.tval, wand.sval);
		ident = FALSE;
	}

	object_used(&wand, ident, lev);
	// The charge is the whole stack's: one less for all of it.
	if (!item_is(item, wand.k_idx)) return;
	get_object(item)->pval--;
	if (item >= 0) inven_item_charges(item);
	else floor_item_charges(-item);
}

// ---- Rods ----

static bool rod_bolt(int tip, int dir)
{
	switch (tip) {
	case 20: (void)fire_bolt_or_beam(10, GF_ACID, dir, damroll(6, 8)); break;
	case 21: (void)fire_bolt_or_beam(10, GF_ELEC, dir, damroll(3, 8)); break;
	case 22: (void)fire_bolt_or_beam(10, GF_FIRE, dir, damroll(8, 8)); break;
	case 23: (void)fire_bolt_or_beam(10, GF_COLD, dir, damroll(5, 8)); break;
	case 24: (void)fire_ball(GF_ACID, dir, 60, 2); break;
	case 25: (void)fire_ball(GF_ELEC, dir, 32, 2); break;
	case 26: (void)fire_ball(GF_FIRE, dir, 72, 2); break;
	case 27: (void)fire_ball(GF_COLD, dir, 48, 2); break;
	}
	return TRUE;
}

static bool rod_effect(int tip, int dir, bool *cancelled)
{
	bool ident = FALSE;
	switch (tip) {
	case 1:
		ident |= detect_doors();
		ident |= detect_stairs();
		return ident;
	case 2:
		if (!ident_spell()) *cancelled = TRUE;
		return TRUE;
	case 3: recall_player(); return TRUE;
	case 4: return lite_area(damroll(2, 8), 2);
	case 5: map_area(); return TRUE;
	case 6: (void)detect_all(); return TRUE;
	case 7: (void)probing(); return TRUE;
	case 8: return cure_six();
	case 9:
		ident |= hp_player(500);
		ident |= set_stun(0);
		ident |= set_cut(0);
		return ident;
	case 10:
		ident |= restore_level();
		for (int s = A_STR; s <= A_CHR; s++) ident |= do_res_stat(s);
		return ident;
	case 11: return haste_player(30, 15);
	case 13: return teleport_monster(dir);
	case 14: return disarm_trap(dir);
	case 15:
		msg_print("青く輝く光線が放たれた。");
		(void)lite_line(dir);
		return TRUE;
	case 16: return sleep_monster(dir);
	case 17: return slow_monster(dir);
	case 18: return drain_life(dir, 75);
	case 19: return poly_monster(dir);
	case 20:
	case 21:
	case 22:
	case 23:
	case 24:
	case 25:
	case 26:
	case 27: return rod_bolt(tip, dir);
	case 28: call_chaos(); return TRUE;
	case 29: return detect_traps();
	case 30: do_cmd_home_trump(); return TRUE;
	}
	return FALSE;
}

static bool rod_tip_is_built_in(int tip)
{
	return (tip >= 1 && tip <= 11) || (tip >= 13 && tip <= 30);
}

// Whether zapping the rod asks for a direction: only when the player does
// not know it needs none.
static bool rod_needs_aim(const object_type *o_ptr)
{
	if (!k_info[o_ptr->k_idx].aware) return TRUE;
	int tip = o_ptr->pval;
	if (tip <= 11 || tip == 28 || tip == 29 || o_ptr->sval == 30) return FALSE;
	return TRUE;
}

void do_cmd_zap_rod(void)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return;
	}
	int item;
	item_tester_hook = item_tester_hook_zapable;
	if (!get_item(&item, "どのロッドを振りますか? ", "使えるロッドがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->tval == TV_ROD) {
		zap_combine_rod_tip(o_ptr, item);
		return;
	}

	int dir = 0;
	if (rod_needs_aim(o_ptr) && !get_aim_dir(&dir)) return;

	u32b f4 = flags4_of(o_ptr);
	energy_use = device_energy();
	if (f4 & TR4_FAST_CAST) energy_use /= 2;

	// A body without a tip finds the empty kind record: level 0, cost 0.
	s16b tip_k = lookup_kind(TV_ROD, o_ptr->pval);
	const object_kind *tip_kind = &k_info[tip_k];
	int lev = tip_kind->level;
	if (device_failed(lev, o_ptr, "うまくロッドを使えなかった。")) return;

	int cost = tip_kind->pval;
	if (f4 & TR4_CHEAPNESS) cost /= 2;
	if (o_ptr->timeout < cost) {
		msg_print("ロッドにはまだ十分な魔力がない。");
		return;
	}
	o_ptr->timeout -= (s16b)cost;

	sound(SOUND_ZAP);
	object_type rod;
	object_copy(&rod, o_ptr);
	bool cancelled = FALSE;
	bool ident;
	if (rod_tip_is_built_in(rod.pval)) {
		ident = rod_effect(rod.pval, dir, &cancelled);
	} else {
		(void)process_hooks(HOOK_ZAP, "(d,d)", rod.tval, rod.sval);
		ident = FALSE;
	}

	object_used(&rod, ident, lev);
	// A cancelled effect gives its mana back.
	if (cancelled && item_is(item, rod.k_idx)) get_object(item)->timeout += (s16b)cost;
}

void zap_combine_rod_tip(object_type *q_ptr, int tip_item)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return;
	}
	int item;
	item_tester_hook = item_tester_hook_attachable;
	if (!get_item(&item, "どのロッドと組み合わせますか? ", "組み合わせるロッドがない。", USE_INVEN)) return;
	object_type *o_ptr = get_object(item);
	int cost = q_ptr->pval;
	if (flags4_of(o_ptr) & TR4_CHEAPNESS) cost /= 2;
	if (o_ptr->pval2 < cost) {
		msg_print("このロッドは魔力が低い。");
		return;
	}
	o_ptr->pval = q_ptr->sval;
	item_use_up(tip_item, -1);
}
