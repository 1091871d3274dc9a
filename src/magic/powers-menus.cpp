// The built-in powers that open a menu of their own or ask for an item:
// eating rock and magic, the knight's, the dragon's and the merchant's
// sub-powers (each with its own roll), hypnotising and waking pets, and
// turning a pet into a companion.
#include "magic/powers-effects.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// Carries out the powers that need something more from the player, such as a letter, a direction,
// a grid or an item, before they act. By the time one of these effects runs, power_activate has
// put the power's own table row through power_chance. The knight's, dragon's and merchant's rows
// are free, so their sub-powers make a second roll through power_sub_chance or power_tank_roll.
// Hypnotising and waking form a pair: the first packs a pet into an object, the second rebuilds a
// pet from it. The returned bool tells power_activate whether to do its last redraw.
bool power_adjacent(int dir, int *y, int *x)
{
	// This keeps the index into ddy and ddx in range. On this exit *y and *x stay unset, so a
	// caller must test the result before using them.
	if (dir < 1 || dir > 9) return FALSE;
	*y = py + ddy[dir];
	*x = px + ddx[dir];
	return in_bounds_full(*y, *x);
}

// Builds a throwaway record so that a menu entry passes the same gates, payment and roll as a
// whole power. The values are stored as bytes, so each must fit 0 to 255. With cost 9,
// power_chance takes 5 to 8 points: a draw of 0 to 3, plus 4, plus 1.
bool power_sub_chance(int level, int cost, int stat, int diff)
{
	power_type p{};
	p.level = (byte)level;
	p.cost = (byte)cost;
	p.stat = (byte)stat;
	p.diff = (byte)diff;
	return power_chance(&p);
}

char power_sub_choice(cptr prompt, cptr choices)
{
	// Other keys ask again; a key source that only ever sends those still
	// lets the menu end.
	for (int keys = 0; keys < 10000; keys++) {
		char ch;
		if (!get_com(prompt, &ch)) return 0;
		ch = (char)toupper((unsigned char)ch);
		// strchr also finds the terminating zero of choices, so a zero key has to be turned away
		// first or it would count as a choice.
		if (ch && std::strchr(choices, ch)) return ch;
	}
	return 0;
}

// ---- Eating rock ----

// What a wall feeds: doors and rubble little, veins more, granite most.
static void eat_rock_nourish(int feat)
{
	// The feature ranges are tested in turn and the first match wins; whatever lies outside all
	// three is fed as granite.
	if (feat >= FEAT_DOOR_HEAD && feat <= FEAT_RUBBLE) set_food(p_ptr->food + 3000);
	else if (feat >= FEAT_MAGMA && feat <= FEAT_QUARTZ_K) set_food(p_ptr->food + 5000);
	else if (feat >= FEAT_SANDWALL && feat <= FEAT_SANDWALL_K) set_food(p_ptr->food + 500);
	else {
		msg_print("この花崗岩はとてもおいしい！");
		set_food(p_ptr->food + 10000);
	}
}

// The refusals come first, so food is gained and the wall dissolved only for a grid that passed
// them all. The roll was paid before this runs, and a refused bite gives nothing back.
bool power_eat_rock(power_ctx &)
{
	int dir, y, x;
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return TRUE;
	const cave_grid *c_ptr = &cave[y][x];
	int feat = c_ptr->feat;

	if (cave_floor_grid(c_ptr)) {
		msg_print("何もない場所に噛みついた！");
	} else if (cave_feat_flag(y, x, FF1_PERMANENT) || feat == FEAT_MOUNTAIN) {
		msg_print("いてっ！この壁はあなたの歯より硬い！");
	} else if (c_ptr->m_idx) {
		msg_print("何かが邪魔しています！");
	} else if (feat == FEAT_TREES) {
		msg_print("木はあまり美味しくない！");
	} else {
		eat_rock_nourish(feat);
		wall_to_mud(dir);
		// A wall the stone to mud leaves standing is not walked into.
		if (cave_feat_flag(y, x, FF1_NO_WALK)) return TRUE;
		// The old position must be saved before py and px change, since player_moved_from is told
		// where the player came from.
		int oy = py, ox = px;
		py = (s16b)y;
		px = (s16b)x;
		player_moved_from(oy, ox);
	}
	return TRUE;
}

// ---- Eating magic ----

bool power_eat_magic(power_ctx &)
{
	// Limits the prompt that follows to items that can be recharged, so it must be set before
	// get_item runs.
	item_tester_hook = item_tester_hook_recharge;
	int item;
	if (!get_item(&item, "どのアイテムから魔力を吸収しますか？", "魔力を吸収できるアイテムがありません。", USE_INVEN | USE_FLOOR))
		return TRUE;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return TRUE;

	if (o_ptr->tval == TV_ROD_MAIN) {
		if (o_ptr->timeout > 0) {
			p_ptr->csp += o_ptr->timeout;
			o_ptr->timeout = 0;
		} else {
			msg_print("充填中のロッドから魔力を吸収することはできません。");
		}
	} else {
		if (o_ptr->pval > 0) {
			// The product is taken in 64 bits so that a large pval cannot overflow before the cap.
			// With 10 charges on a kind of level 30 the gain is 300, cut to whatever brings csp up
			// to msp.
			s64b gain = (s64b)o_ptr->pval * k_info[o_ptr->k_idx].level;
			p_ptr->csp = (s32b)MIN((s64b)p_ptr->csp + gain, (s64b)p_ptr->msp);
			o_ptr->pval = 0;
		} else {
			msg_print("吸収できる魔力がありません！");
		}
		o_ptr->ident |= IDENT_EMPTY;
	}
	// The rod branch adds its timeout without a limit, so this is where that gain is held to the
	// maximum.
	if (p_ptr->csp > p_ptr->msp) p_ptr->csp = p_ptr->msp;
	// A drained item may now match another in the pack, hence the request to combine and reorder.
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN;
	return TRUE;
}

// ---- The knight's powers ----

bool power_knight(power_ctx &c)
{
	char k = power_sub_choice("オーラ放射[F]、光速ジャンプ[L]?", "FL");
	if (!k) return FALSE;
	if (k == 'F') {
		// The roll is paid before the direction is asked for, so cancelling the aim does not
		// return the mana.
		if (!power_sub_chance(1, 9, A_CHR, 7)) return TRUE;
		int dir;
		if (!get_aim_dir(&dir)) return TRUE;
		msg_print("輝くオーラを放射した。");
		// Damage is twice the level either way, and level 10 turns the bolt into a ball: level 9
		// fires a bolt for 18, level 10 a ball of radius 2 for 20.
		if (c.lev <= 9) fire_bolt(GF_CONFUSION, dir, 2 * c.lev);
		else fire_ball(GF_CONFUSION, dir, 2 * c.lev, 2);
	} else {
		if (!power_sub_chance(30, 30, A_WIS, 7)) return TRUE;
		set_light_speed(p_ptr->lightspeed + 3);
	}
	return TRUE;
}

// ---- The dragon's powers ----

static void dragon_breath(const power_ctx &c)
{
	// The record's cost stays 0 because power_tank_roll takes the cost as its own argument. With a
	// fire power of 300 the roll costs 151 to 300 tank points and the breath does 600 damage.
	power_type p{};
	p.level = 1;
	p.stat = A_STR;
	p.diff = 6;
	// The fire power may be three digits, more than a record's cost holds:
	// the roll is paid with the whole of it. A savefile's value is held to
	// what the prompt can set.
	int fire = MAX(0, MIN((int)p_ptr->tp_aux1, DRAGON_FIRE_MAX));
	if (!power_tank_roll(&p, fire)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	msg_print("大きな火炎のブレスを吐いた。");
	int dam = 2 * fire;
	switch (p_ptr->tp_aux2) {
	case DRAGON_FIRE_BALL: fire_ball(GF_METEOR, dir, dam, c.lev / 10 + 1); break;
	case DRAGON_FIRE_BEAM: fire_beam(GF_METEOR, dir, dam); break;
	// Catches the bolt and also any stored shape that is not one of the three.
	default: fire_bolt(GF_METEOR, dir, dam); break;
	}
	// This comes on top of the energy_use of 100 that the tank roll has already set.
	p_ptr->energy -= 100;
}

// Decides whether the gate may open on a grid. The bounds test must stay first because the later
// tests index cave. The reach grows with level: 202 grids at level 10.
static bool dragon_gate_grid(int y, int x, int lev)
{
	if (!in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr) || c_ptr->m_idx) return FALSE;
	if (y == py && x == px) return FALSE;
	if (c_ptr->info & CAVE_VAULT) return FALSE;
	if (distance(y, x, py, px) > 20 * lev + 2) return FALSE;
	return (c_ptr->info & CAVE_MEMORISED) != 0;
}

static bool dragon_gate(const power_ctx &c)
{
	// Tested before the roll, so a level that forbids teleporting costs nothing.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階ではテレポートできない...");
		return TRUE;
	}
	if (!power_sub_chance(3, 15, A_CON, 6)) return TRUE;
	msg_print("間隙に入った。竜に目的地を示せ。");
	int x, y;
	// tgt_pt takes x before y, the reverse of the grid calls around it.
	if (!tgt_pt(&x, &y)) return FALSE;
	// Charged once a target is given, whether or not it proves valid. Level 20 loses 40 energy,
	// and levels above 60 gain some. A bad target costs 100 more and a random hop of up to 10.
	p_ptr->energy += c.lev - 60;
	if (dragon_gate_grid(y, x, c.lev)) {
		teleport_player_to(y, x);
	} else {
		msg_print("目的地を正しく指示できなかった！");
		p_ptr->energy -= 100;
		teleport_player(10);
	}
	return TRUE;
}

static void dragon_return(void)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階からは帰還できない..");
		return;
	}
	if (!power_sub_chance(7, 30, A_CON, 6)) return;
	if (!dun_level) {
		msg_print("すでに街にいる！");
		return;
	}
	msg_print("間隙に入って竜に街の場所を指示した。");
	// One is the shortest countdown, so the recall is due at its next tick.
	p_ptr->word_recall = 1;
	p_ptr->energy -= 100;
}

// The shape and the power of the fire: no roll, no cost.
static bool dragon_set_fire(void)
{
	char ch;
	if (!get_com("炎の種類 矢[B], 球[a], ビーム[e]?", &ch)) return FALSE;
	// Any other key leaves the shape as it was and goes on to the power prompt. A shape chosen
	// here stays even if that prompt is cancelled.
	switch (toupper((unsigned char)ch)) {
	case 'B': p_ptr->tp_aux2 = DRAGON_FIRE_BOLT; break;
	case 'A': p_ptr->tp_aux2 = DRAGON_FIRE_BALL; break;
	case 'E': p_ptr->tp_aux2 = DRAGON_FIRE_BEAM; break;
	}
	// Three digits and the terminator.
	char buf[4];
	strnfmt(buf, sizeof(buf), "%d", p_ptr->tp_aux1);
	if (!get_string("火炎のパワー: ", buf, sizeof(buf))) return FALSE;
	// Text without a leading number reads as 0, and the clamp turns a negative entry such as -5
	// into 0.
	int v = std::atoi(buf);
	p_ptr->tp_aux1 = (s16b)MAX(0, MIN(v, DRAGON_FIRE_MAX));
	return TRUE;
}

bool power_dragon(power_ctx &c)
{
	char k = power_sub_choice("どの能力? 炎の息[F], 炎の攻撃[D], 間隙に入る[G], 帰還する[B]: ", "FDGB");
	switch (k) {
	case 'F': dragon_breath(c); return TRUE;
	case 'G': return dragon_gate(c);
	case 'B': dragon_return(); return TRUE;
	case 'D': return dragon_set_fire();
	}
	return FALSE;
}

// ---- Hypnotised pets ----

bool power_hypnotize_pet(power_ctx &)
{
	msg_print("どのペットを催眠術にかけますか?");
	int dir, y, x;
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return FALSE;
	int m_idx = cave[y][x].m_idx;
	if (!m_idx) {
		msg_print("そこにはペットがいない！");
		return TRUE;
	}
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	// The target must be a pet, of a race that never moves and without the special flag; failing
	// any of these gives the same message.
	if (!(r_ptr->flags1 & RF1_NEVER_MOVE) || (r_ptr->flags9 & RF9_SPECIAL_GENE) || m_ptr->status != MSTATUS_PET) {
		msg_print("動けないモンスターしか催眠術にかけることはできない。");
		return TRUE;
	}
	// Looked up before the monster is touched, so a missing kind leaves the pet in place.
	int k_idx = lookup_kind(TV_HYPNOS, 1);
	if (!k_idx) return TRUE;
	object_type forge;
	object_prep(&forge, k_idx);
	forge.number = 1;
	// Race and current hit points are what power_awaken_pet reads back. They must be copied before
	// delete_monster_idx, after which m_ptr no longer describes the pet.
	forge.pval = m_ptr->r_idx;
	forge.pval2 = m_ptr->hp;
	object_aware(&forge);
	object_known(&forge);
	forge.ident |= IDENT_STORE;
	delete_monster_idx(m_idx);
	health_who = 0;
	drop_near(&forge, 0, y, x);
	return TRUE;
}

// The first free floor grid scattered ever farther from the player.
static bool awaken_grid(int *y, int *x)
{
	// One random try per distance from 2 to 99, so the search gives up after 98 failures even if a
	// free grid exists.
	for (int d = 2; d < 100; d++) {
		scatter(y, x, py, px, d, 0);
		if (!in_bounds_full(*y, *x)) continue;
		const cave_grid *c_ptr = &cave[*y][*x];
		if (cave_floor_grid(c_ptr) && !c_ptr->m_idx && (*y != py || *x != px)) return TRUE;
	}
	return FALSE;
}

bool power_awaken_pet(power_ctx &)
{
	item_tester_tval = TV_HYPNOS;
	int item;
	if (!get_item(&item, "どのモンスターを目覚めさせますか? ", "目覚めさせるモンスターがいない。", USE_FLOOR)) return FALSE;
	// Floor items have negative numbers here, and the floor_item calls below take the number with
	// its sign turned.
	if (item >= 0) return FALSE;
	object_type *o_ptr = get_object(item);
	// The race comes from the object, which a savefile may have filled.
	if (!o_ptr || o_ptr->pval <= 0 || o_ptr->pval >= max_r_idx) return FALSE;
	int y, x;
	if (!awaken_grid(&y, &x)) return FALSE;
	int m_idx = place_monster_one(y, x, o_ptr->pval, 0, FALSE, MSTATUS_PET);
	// The object is used up only after this point, so a failed placement does not lose the pet.
	if (!m_idx) return FALSE;
	// Replaces the hit points of the newly placed monster with those saved at hypnosis.
	m_list[m_idx].hp = o_ptr->pval2;
	floor_item_increase(-item, -1);
	floor_item_describe(-item);
	floor_item_optimize(-item);
	return TRUE;
}

// ---- The merchant's abilities ----

static void merchant_appraise(void)
{
	if (!power_sub_chance(5, 5, A_INT, 5)) return;
	int item;
	if (!get_item(&item, "どのアイテムを評価しますか? ", "評価するアイテムを持っていない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return;
	char buf[160];
	s32b value = object_value(o_ptr);
	// An existing inscription is kept and the price put after it, so "keep" becomes "keep $120".
	if (o_ptr->note) strnfmt(buf, sizeof(buf), "%s $%i", quark_str((s16b)o_ptr->note), (int)value);
	else strnfmt(buf, sizeof(buf), "$%i", (int)value);
	o_ptr->note = (u16b)quark_add(buf);
	p_ptr->notice |= PN_COMBINE;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

// What an item counts for inside a chest: cheap kinds nothing, dearer ones
// their kind's level.
static int warp_worth(const object_type *o_ptr)
{
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	if (k_ptr->cost < 20) return 0;
	if (k_ptr->cost < 100) return 1;
	return k_ptr->level;
}

// Describing comes before optimizing, because optimizing may remove an emptied slot.
static void item_use_one(int item)
{
	if (item >= 0) {
		inven_item_increase(item, -1);
		inven_item_describe(item);
		inven_item_optimize(item);
	} else {
		floor_item_increase(-item, -1);
		floor_item_describe(-item);
		floor_item_optimize(-item);
	}
}

static void merchant_warp(void)
{
	if (!power_sub_chance(15, 10, A_INT, 7)) return;
	item_tester_tval = TV_CHEST;
	int chest;
	if (!get_item(&chest, "箱を選んでください。", "アイテムをワープさせるには箱が必要だ。", USE_EQUIP | USE_INVEN | USE_FLOOR)) return;
	object_type *c_ptr = get_object(chest);
	if (!c_ptr) return;
	// A chest of size class 0 holds nothing (and nothing divides by it).
	int room = 2 * (c_ptr->sval % 4);
	if (c_ptr->pval > 0) {
		msg_print("この箱には罠が仕掛けられているかもしれない。");
		return;
	}
	if (!k_info[c_ptr->k_idx].level) {
		msg_print("この箱は壊れている。");
		return;
	}
	if (!room || c_ptr->pval2 >= room) {
		msg_print("この箱は中身がいっぱいだ。");
		return;
	}

	int item;
	if (!get_item(&item, "どのアイテムをワープさせますか? ", "ワープさせるアイテムを持っていない。", USE_EQUIP | USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return;
	if (item >= INVEN_WIELD && (o_ptr->ident & IDENT_CURSED)) msg_print("ふーむ、どうやら呪われているようだ。");
	if (item == chest) {
		msg_print("箱の中に箱自身を入れることはできない。");
		return;
	}
	if (o_ptr->tval == TV_CHEST) {
		msg_print("箱の中に別の箱を入れることはできない。");
		return;
	}

	int w = warp_worth(o_ptr);
	// The draw is 1 to 10, so worth 0 always vanishes, worth 1 survives one time in ten, and 10 or
	// more always arrives.
	if (randint(10) > w) {
		msg_print("アイテムが消えた！");
	} else {
		c_ptr->pval2++;
		// pval is at most 0 here and is pushed further down. Worth 20 in a chest with room for 6
		// takes off 3; worth below the room takes off nothing.
		c_ptr->pval -= w / room;
	}
	// The item is spent whether it arrived or vanished. This comes last because removing it may
	// shift the slots that c_ptr and o_ptr point into.
	item_use_one(item);
}

bool power_merchant(power_ctx &)
{
	char k = power_sub_choice("アイテム評価[A], ワープ[W], 鑑定[I]?", "AWI");
	switch (k) {
	case 'A': merchant_appraise(); return TRUE;
	case 'W': merchant_warp(); return TRUE;
	case 'I':
		if (power_sub_chance(30, 20, A_INT, 7)) ident_spell();
		return TRUE;
	}
	return FALSE;
}

// ---- Companions ----

bool power_companion(power_ctx &)
{
	// The limit is checked before a target is asked for. Success changes only the pet's status;
	// the monster stays where it is.
	if (!can_create_companion()) {
		msg_print("これ以上仲間を増やすことはできない。");
		return TRUE;
	}
	msg_print("友好的なモンスターを選んでください:");
	int x, y;
	if (!tgt_pt(&x, &y)) return FALSE;
	if (!in_bounds_full(y, x) || !cave[y][x].m_idx) return TRUE;
	monster_type *m_ptr = &m_list[cave[y][x].m_idx];
	if (m_ptr->status != MSTATUS_PET) {
		msg_print("このモンスターを仲間にすることはできない。");
		return FALSE;
	}
	m_ptr->status = MSTATUS_COMPANION;
	return TRUE;
}
