// Effects several realm spells, powers and other subsystems share: the ring
// test, the scroll-or-amulet filter, weapon branding, the void blast,
// telekinetic fetching and the two polymorphs (wounds and self).
#include "magic/cmd5.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "debug/wizard2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Applies one-off effects straight to the global game state: the inventory, the cave grids and the
// player record. The public routines that change something return nothing and report by message,
// so a caller cannot tell a refused brand or a failed fetch from a success. brand_weapon asks
// brand_refused before it touches the wielded weapon, and call_the_ lets void_blast_room choose
// between attack and backfire. do_poly_self spends a budget of power through its stages, with
// poly_race and do_poly_wounds among them.
bool check_ring(int artifact)
{
	// The scan ends at the first body part that is not a ring slot, so ring slots must lie
	// together from INVEN_RING on. body_parts counts from INVEN_WIELD, inventory from 0.
	for (int i = INVEN_RING; i < INVEN_TOTAL && p_ptr->body_parts[i - INVEN_WIELD] == INVEN_RING; i++) {
		const object_type *o_ptr = &inventory[i];
		if (o_ptr->k_idx && o_ptr->name1 == artifact) return TRUE;
	}
	return FALSE;
}

bool item_tester_hook_scroll_amulet(object_type *o_ptr)
{
	return o_ptr->tval == TV_AMULET || o_ptr->tval == TV_SCROLL;
}

// The ego rows of the brands.
#define EGO_BRAND_HOLY 67
#define EGO_BRAND_FIRE 75
#define EGO_BRAND_COLD 76
#define EGO_BRAND_POIS 77
#define EGO_BRAND_CHAOS 78
#define EGO_BRAND_POWER 80
#define EGO_BRAND_BLOOD 97
#define EGO_BRAND_UNSTABLE 99

// An item that already has an ego is refused because the brand overwrites name2; for the same
// reason a weapon can be branded only once.
static bool brand_refused(const object_type *o_ptr)
{
	if (!o_ptr->k_idx || o_ptr->tval == TV_RANDART) return TRUE;
	if (o_ptr->name1 || o_ptr->art_name || o_ptr->name2) return TRUE;
	if (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART) return TRUE;
	return (o_ptr->ident & IDENT_CURSED) != 0;
}

void brand_weapon(int brand)
{
	object_type *o_ptr = &inventory[INVEN_WIELD];
	if (brand_refused(o_ptr)) {
		if (flush_failure) flush();
		msg_print("属性付加に失敗した。");
		return;
	}

	char o_name[160];
	// The name is taken before name2 changes, so the message shows the weapon as it was before the
	// brand.
	object_desc(o_name, o_ptr, FALSE, 0);

	cptr act;
	switch (brand) {
	case 1:
		act = "は純粋なカオスに飲み込まれた。";
		o_ptr->name2 = EGO_BRAND_CHAOS;
		break;
	case 2:
		act = "は毒に覆われた。";
		o_ptr->name2 = EGO_BRAND_POIS;
		break;
	case 3:
		act = "は血を求めている！";
		o_ptr->name2 = EGO_BRAND_BLOOD;
		break;
	case 4:
		act = "は非常に不安定になったようだ。";
		o_ptr->name2 = EGO_BRAND_UNSTABLE;
		o_ptr->pval = (s16b)randint(2);
		break;
	case 5:
		act = "は非常に強力なようだ。";
		o_ptr->name2 = EGO_BRAND_POWER;
		o_ptr->pval = (s16b)randint(3);
		break;
	case 6:
		act = "神聖な力で光輝いた。";
		o_ptr->name2 = EGO_BRAND_HOLY;
		o_ptr->pval = (s16b)randint(4);
		break;
	default:
		// Any brand number outside 1 to 6 lands here: rolls 0 to 24 give fire, 25 to 99 cold.
		if (Rand_div(100) < 25) {
			act = "は炎のシールドに覆われた！";
			o_ptr->name2 = EGO_BRAND_FIRE;
		} else {
			act = "は深く冷たいブルーに輝いた！";
			o_ptr->name2 = EGO_BRAND_COLD;
		}
		break;
	}

	// name2 and pval must be set by now, since apply_magic and enchant work on the branded item.
	// The enchant strength is 4 to 6.
	apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
	msg_format("あなたの%s%s", o_name, act);
	(void)enchant(o_ptr, 4 + Rand_div(3), ENCH_TOHIT | ENCH_TODAM);
	o_ptr->discount = 100;
}

// Open ground for the void blast: floor, and not a monster trap.
static bool void_blast_room(void)
{
	for (int i = 1; i <= 9; i++) {
		if (i == 5) continue;
		int y = py + ddy[i], x = px + ddx[i];
		// The bounds test comes first so that cave is not read outside the map.
		if (!in_bounds_full(y, x) || !cave_floor_grid(&cave[y][x])) return FALSE;
	}
	return TRUE;
}

void call_the_(void)
{
	if (void_blast_room()) {
		// Each row is an element and its radius. Three rows in eight directions make 24 balls of
		// 175 damage.
		static const int rings[3][2] = { { GF_ROCKET, 2 }, { GF_MANA, 3 }, { GF_NUKE, 4 } };
		for (const auto &ring : rings) {
			for (int i = 1; i <= 9; i++)
				if (i != 5) (void)fire_ball(ring[0], i, 175, ring[1]);
		}
		return;
	}

	msg_format("あなたは%sを壁に近すぎる場所で唱えてしまった！", class_spell_noun());
	msg_print("大きな爆発音があった！");
	// The town (level 0) and quest levels are not destroyed; there the player only gets the
	// message and the damage below.
	if (!is_quest(dun_level) && dun_level) {
		destroy_area(py, px, 20 + p_ptr->lev, TRUE);
		msg_print("ダンジョンが崩壊した...");
	} else {
		msg_print("ダンジョンは大きく揺れた。");
	}
	// Both outcomes of the backfire end here, with 101 to 250 damage.
	take_hit(101 + Rand_div(150), "自殺的な虚無招来");
}

void fetch(int dir, int max_weight, bool require_view)
{
	// The fetched object becomes the whole pile of this grid, with next_o_idx cleared, so anything
	// already lying here would drop out of the list.
	if (cave[py][px].o_idx) {
		msg_print("自分の足の下にある物は取れません。");
		return;
	}

	int ty, tx;
	if (dir == 5 && target_okay()) {
		ty = target_row;
		tx = target_col;
		if (distance(py, px, ty, tx) > MAX_RANGE) {
			msg_print("そんなに遠くにある物は取れません！");
			return;
		}
		if (!in_bounds_full(ty, tx) || !cave[ty][tx].o_idx) {
			msg_print("そこには何もありません。");
			return;
		}
		if (require_view && !(cave[ty][tx].info & CAVE_IN_VIEW)) {
			msg_print("そこはあなたの視界に入っていません。");
			return;
		}
	} else {
		// A direction that goes nowhere (5 without a target) would walk in
		// place for ever; the walk ends at the range in any case.
		if (dir < 1 || dir > 9 || dir == 5) return;
		ty = py;
		tx = px;
		// The step comes before the tests, so the first grid looked at is the neighbour. The walk
		// gives up without a message at a wall or out of range.
		for (int steps = 0;; steps++) {
			ty += ddy[dir];
			tx += ddx[dir];
			if (steps > MAX_RANGE || distance(py, px, ty, tx) > MAX_RANGE) return;
			if (!in_bounds_full(ty, tx) || !cave_floor_grid(&cave[ty][tx])) return;
			if (cave[ty][tx].o_idx) break;
		}
	}

	cave_grid *c_ptr = &cave[ty][tx];
	s16b o_idx = c_ptr->o_idx;
	object_type *o_ptr = &o_list[o_idx];
	// Only the top object of the pile is weighed and moved, and its weight is compared without
	// regard to the number in the stack.
	if (o_ptr->weight > max_weight) {
		msg_print("そのアイテムは重過ぎます。");
		return;
	}

	// The rest of the pile moves up to be the grid's list. This must happen before next_o_idx is
	// cleared, or those objects would be lost.
	c_ptr->o_idx = o_ptr->next_o_idx;
	cave[py][px].o_idx = o_idx;
	o_ptr->next_o_idx = 0;
	o_ptr->iy = (byte)py;
	o_ptr->ix = (byte)px;

	char o_name[160];
	object_desc(o_name, o_ptr, TRUE, 3);
	msg_format("%^sがあなたの足元に飛んできた。", o_name);
	note_spot(py, px);
	p_ptr->redraw |= PR_MAP;
}

void do_poly_wounds(void)
{
	s16b change = damroll(p_ptr->lev, 5);
	bool nasty = (Rand_div(5) == 0);

	// A player with no cut and full hit points is left alone in four cases out of five; the nasty
	// roll goes ahead regardless.
	if (!p_ptr->cut && p_ptr->chp == p_ptr->mhp && !nasty) return;

	msg_print("傷がより軽いものに変化した。");
	(void)hp_player(change);
	// The healing has already been applied. The nasty case takes half of it back and sets the cut
	// to the full roll; otherwise a cut of 50 with a roll of 60 becomes 20.
	if (nasty) {
		msg_print("新たな傷ができた！");
		take_hit(change / 2, "変化した傷");
		(void)set_cut(change);
	} else {
		(void)set_cut(p_ptr->cut - change / 2);
	}
}

// A height or weight for the sex of the new body: males and females their
// own values, the sexless the halved sums of both, anyone else keeps it.
static void poly_body_roll(s16b *v, int male_base, int male_mod, int female_base, int female_mod)
{
	if (p_ptr->psex == 1) *v = (s16b)randnor(male_base, male_mod);
	else if (p_ptr->psex == 0) *v = (s16b)randnor(female_base, female_mod);
	else if (p_ptr->psex == 2) *v = (s16b)randnor((male_base + female_base) / 2, (male_mod + female_mod) / 2);
}

// A new race, perhaps a new sex and a deformed body; what is left of the
// power.
static int poly_race(int power)
{
	char effect[80] = "";

	if (Rand_div(5) < power && Rand_div(4) == 1) {
		power -= 2;
		// Any sex other than 1 becomes 1, so the sexless turn male too. sp_ptr has to follow psex.
		if (p_ptr->psex == 1) {
			p_ptr->psex = 0;
			strnfmt(effect, sizeof(effect), "女性の");
		} else {
			p_ptr->psex = 1;
			strnfmt(effect, sizeof(effect), "男性の");
		}
		sp_ptr = &sex_info[p_ptr->psex];
	}

	if (Rand_div(30) < power && Rand_div(5) == 1) {
		power -= 15;
		for (int stat = 0; stat < 6; stat++) {
			if (Rand_div(2) != 1) continue;
			power -= 1;
			int amount = 7 + Rand_div(6);
			bool perm = Rand_div(3) == 0;
			(void)dec_stat(stat, amount, perm);
		}
		(void)dec_stat(A_CHR, 1 + Rand_div(6), TRUE);
		// A second buffer is needed because effect is both read and rewritten.
		char deformed[80];
		strnfmt(deformed, sizeof(deformed), "奇形の%s", effect);
		strnfmt(effect, sizeof(effect), "%s", deformed);
	}

	while (Rand_div(20) < power && Rand_div(10) == 1) {
		power -= 10;
		(void)lose_corruption(0);
	}

	// A different race, or the same one when it is not too costly; the
	// bound only guards a table of one race.
	int goal = 100 + 3 * Rand_div(power);
	int new_race = p_ptr->prace;
	for (int n = 0; n < 10000; n++) {
		new_race = Rand_div(max_rp_idx);
		if (new_race != p_ptr->prace || race_info[new_race].r_exp <= goal) break;
	}

	cptr name = get_player_race_name(new_race, 0);
	if (effect[0]) msg_format("あなたは%s%sに変化した！", effect, name);
	else msg_format("あなたは%sに変化した！", name);

	p_ptr->prace = (byte)new_race;
	rp_ptr = &race_info[p_ptr->prace];
	// The new factor must be in place before check_experience, which measures the level against
	// it; max_plv is then lowered or raised to the result.
	p_ptr->expfact = (u16b)(rmp_ptr->r_exp + rp_ptr->r_exp + cp_ptr->c_exp);

	const player_race *r = rp_ptr;
	const player_race_mod *m = rmp_ptr;
	// The modifiers go through s8b so that a byte of 250 counts as -6.
	poly_body_roll(&p_ptr->ht, r->male_height_base + (s8b)m->male_height_base, r->male_height_mod + (s8b)m->male_height_mod,
	    r->female_height_base + (s8b)m->female_height_base, r->female_height_mod + (s8b)m->female_height_mod);
	poly_body_roll(&p_ptr->wt, r->male_weight_base + (s8b)m->male_weight_base, r->male_weight_mod + (s8b)m->male_weight_mod,
	    r->female_weight_base + (s8b)m->female_weight_base, r->female_weight_mod + (s8b)m->female_weight_mod);

	check_experience();
	p_ptr->max_plv = p_ptr->lev;
	p_ptr->redraw |= PR_BASIC;
	p_ptr->update |= PU_BONUS;
	handle_stuff();
	lite_spot(py, px);
	return power;
}

void do_poly_self(void)
{
	// Each stage that happens lowers power, which makes the later ones less likely or shorter.
	int power = p_ptr->lev;
	msg_print("あなたは変化の訪れを感じた...");

	if (Rand_div(20) < power && Rand_div(3) == 1) {
		power -= 10;
		// A new race is drawn from the race table: without one (or without
		// the records an experience factor is made of) the body stays.
		if (race_info && max_rp_idx && rmp_ptr && cp_ptr) power = poly_race(power);
	}

	if (Rand_div(30) < power && Rand_div(6) == 1) {
		power -= 20;
		msg_print("内臓の構成が変化した！");
		for (int stat = 0; stat < 6; stat++) {
			int amount = 7 + Rand_div(6);
			bool perm = Rand_div(3) == 0;
			(void)dec_stat(stat, amount, perm);
		}
		if (Rand_div(6) == 0) {
			msg_print("現在の姿で生きていくのは困難なようだ！");
			int dice = 1 + Rand_div(10);
			take_hit(damroll(dice, p_ptr->lev), "致命的な変異");
			power -= 10;
		}
	}

	if (Rand_div(20) < power && Rand_div(4) == 1) {
		power -= 10;
		do_cmd_rerate();
	}

	// Starting from 16, power can fall to 9, 2 and -5, so at most three corruptions are gained.
	while (Rand_div(15) < power && Rand_div(3) == 1) {
		power -= 7;
		(void)gain_random_corruption(0);
	}

	if (Rand_div(5) < power) {
		power -= 5;
		do_poly_wounds();
	}

	// Each point left over is one call: at level 12, with only the wounds stage taken, 5 points go
	// there and 7 calls follow.
	while (power > 0) {
		corrupt_player();
		power--;
	}
}
