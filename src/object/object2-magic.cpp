// What the rolled power of a new object means for its class: bonuses of
// weapons and armour, rings and amulets by sub-kind, charges, and the
// races, fuel and traps of the other classes.
#include "object/make.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/randart.h"
#include "player/player.h"
#include "player/xtra2.h"

// Turns the power that apply_magic rolled, usually -2 to 2, into numbers on one object.
// apply_magic picks one of the four a_m_aux functions by tval. Each first runs the ego or random
// artifact step, then fills in to_h, to_d, to_a, pval and their kin. That step comes first because
// some cases look at name2, and apply_ego adds the ego's own bonuses only after these functions
// return. Notable finds also raise the shared level rating and are announced to a player who may
// peek.
static void announce(object_type *o_ptr)
{
	if (cheat_peek || p_ptr->precognition) object_mention(o_ptr);
}

// The ego and random artifact step; art_chance 0 means never an artifact.
static void ego_step(object_type *o_ptr, int power, int art_chance)
{
	// Only exactly 2 or -2 asks for an ego, while the bonus code tests for above 1 or below -1. A
	// forced power of 3 would thus get both bonuses but no ego.
	if (power == 2) {
		if (art_chance && rand_int(art_chance) == 0) create_artifact(o_ptr, FALSE, TRUE);
		else make_ego_item(o_ptr, TRUE);
	} else if (power == -2) {
		make_ego_item(o_ptr, FALSE);
	}
}

// A rune sub-kind that exists; 0 when the tables hold none.
static int random_rune(void)
{
	// Sub-kinds are drawn blindly from 0 to 109 until one exists, and the cap on tries ends the
	// search when none does.
	for (int tries = 0; tries < 1000; tries++) {
		int s = rand_int(110);
		if (lookup_kind(TV_RUNE1, s)) return s;
	}
	return 0;
}

// The draw in a_m_aux_1 uses rand_int(27), so a row added or removed here needs that number
// changed too.
static const byte explode_types[27] = {
	GF_ELEC,
	GF_POIS,
	GF_ACID,
	GF_COLD,
	GF_FIRE,
	GF_PLASMA,
	GF_LITE,
	GF_DARK,
	GF_SHARDS,
	GF_SOUND,
	GF_CONFUSION,
	GF_FORCE,
	GF_INERTIA,
	GF_MANA,
	GF_METEOR,
	GF_ICE,
	GF_CHAOS,
	GF_NETHER,
	GF_NEXUS,
	GF_TIME,
	GF_GRAVITY,
	GF_KILL_WALL,
	GF_AWAY_ALL,
	GF_TURN_ALL,
	GF_NUKE,
	GF_STUN,
	GF_DISINTEGRATE,
};

void a_m_aux_1(object_type *o_ptr, int level, int power)
{
	// All four rolls are made before power is looked at, so every power uses up the same draws.
	// Moving them into the branches would shift the random sequence that follows.
	int tohit1 = rand_int(5) + m_bonus(5, level) + 1;
	int todam1 = rand_int(5) + m_bonus(5, level) + 1;
	int tohit2 = m_bonus(10, level);
	int todam2 = m_bonus(10, level);

	artifact_bias = 0;
	ego_step(o_ptr, power, o_ptr->tval == TV_TRAPKIT ? 0 : 30);

	if (power > 0) {
		o_ptr->to_h += tohit1;
		o_ptr->to_d += todam1;
		if (power > 1) {
			o_ptr->to_h += tohit2;
			o_ptr->to_d += todam2;
		}
	} else if (power < 0) {
		o_ptr->to_h -= tohit1;
		o_ptr->to_d -= todam1;
		if (power < -1) {
			o_ptr->to_h -= tohit2;
			o_ptr->to_d -= todam2;
		}
		// The curse depends on the sum, so one good number can outweigh a bad one: to_h 5 and to_d
		// -4 give 1 and no curse, to_h 2 and to_d -4 give -2 and a curse.
		if (o_ptr->to_h + o_ptr->to_d < 0) o_ptr->ident |= IDENT_CURSED;
	}

	switch (o_ptr->tval) {
	case TV_MSTAFF:
		if (o_ptr->name2 == 4 || o_ptr->name2b == 4) {
			int first = random_rune();
			int second = random_rune();
			// Two runes share one pval, the second in the high part: first 5 and second 3 give 3 *
			// 65536 + 5 = 196613. The separate statements also fix the order of the draws.
			o_ptr->pval = second * 65536 + first;
			int lo = rand_int(6);
			int hi = rand_int(6);
			o_ptr->pval3 = lo + hi * 65536;
			int b0 = rand_int(70) + 1;
			int b1 = rand_int(70) + 1;
			// Each half is 1 to 70, so the largest value is 70 * 256 + 70 = 17990, which fits an
			// s16b.
			o_ptr->pval2 = (s16b)(b1 * 256 + b0);
		}
		break;
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
		// Only ammunition of power 1 without an ego can explode, 29 times in 100; pval2 then holds
		// the blast type.
		if (power == 1 && !o_ptr->name2 && rand_int(100) + 1 <= 29) o_ptr->pval2 = explode_types[rand_int(27)];
		break;
	case TV_TRAPKIT:
		if (power > 0) o_ptr->to_a += rand_int(5) + 1;
		if (power > 1) o_ptr->to_a += rand_int(5) + 1;
		if (power < 0) o_ptr->to_a -= rand_int(5) + 1;
		if (power < -1) o_ptr->to_a -= rand_int(5) + 1;
		break;
	default: break;
	}
}

// apply_magic also calls this with power 0 for a few sub-kinds, such as shield 6. These get no
// bonus and no ego, but still reach the switch below.
void a_m_aux_2(object_type *o_ptr, int level, int power)
{
	int toac1 = rand_int(5) + m_bonus(5, level) + 1;
	int toac2 = m_bonus(10, level);

	artifact_bias = 0;
	ego_step(o_ptr, power, 20);

	if (power > 0) {
		o_ptr->to_a += toac1;
		if (power > 1) o_ptr->to_a += toac2;
	} else if (power < 0) {
		o_ptr->to_a -= toac1;
		if (power < -1) o_ptr->to_a -= toac2;
		if (o_ptr->to_a < 0) o_ptr->ident |= IDENT_CURSED;
	}

	switch (o_ptr->tval) {
	case TV_CROWN:
		// This replaces pval with 1 to 4 whatever the power; an ego's pval is added later by
		// apply_ego and so is not lost.
		if (o_ptr->sval == 2) o_ptr->pval = rand_int(4) + 1;
		break;
	case TV_DRAG_ARMOR:
		rating += 30;
		announce(o_ptr);
		break;
	case TV_SHIELD:
		if (o_ptr->sval == 6) {
			rating += 5;
			announce(o_ptr);
			dragon_resist(o_ptr);
		}
		break;
	default: break;
	}
}

// A bad object is cursed and its bonus turned against the wearer.
template <typename T>
static void sign_rule(object_type *o_ptr, int power, T *v)
{
	// The value must be freshly rolled and positive, since a negative one would be flipped into a
	// bonus. Power 0 counts as good here.
	if (power < 0) {
		o_ptr->ident |= IDENT_CURSED;
		*v = -*v;
	}
}

// Values are assigned, not added. Some sub-kinds are cursed whatever the power, some ignore a bad
// power, and the rest go through sign_rule. apply_magic turns half of the power 0 rings and
// amulets into -1 beforehand.
static void ring_magic(object_type *o_ptr, int level, int power)
{
	switch (o_ptr->sval) {
	case 0:
		o_ptr->ident |= IDENT_CURSED;
		o_ptr->to_a = -(m_bonus(10, level) + 5);
		o_ptr->pval = -(m_bonus(5, level) + 1);
		break;
	case 2:
	case 3:
		o_ptr->ident |= IDENT_CURSED;
		o_ptr->pval = -(m_bonus(5, level) + 1);
		break;
	case 16:
		// With a random part of 5 and an m_bonus of 3 this gives 5 + 3 + 6 = 14, and a bad ring
		// ends at -14.
		o_ptr->to_a = rand_int(8) + m_bonus(10, level) + 6;
		sign_rule(o_ptr, power, &o_ptr->to_a);
		break;
	case 17:
	case 18:
	case 19:
		o_ptr->to_a = rand_int(5) + m_bonus(10, level) + 6;
		break;
	case 23:
	case 24:
	case 25:
	case 26:
	case 27:
		o_ptr->pval = m_bonus(5, level) + 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	case 28:
		o_ptr->to_h = rand_int(8) + m_bonus(10, level) + 6;
		sign_rule(o_ptr, power, &o_ptr->to_h);
		break;
	case 29:
		o_ptr->to_d = rand_int(8) + m_bonus(10, level) + 6;
		sign_rule(o_ptr, power, &o_ptr->to_d);
		break;
	case 30:
		o_ptr->to_d = rand_int(7) + m_bonus(10, level) + 1;
		o_ptr->to_h = rand_int(7) + m_bonus(10, level) + 1;
		sign_rule(o_ptr, power, &o_ptr->to_d);
		sign_rule(o_ptr, power, &o_ptr->to_h);
		break;
	case 31:
		o_ptr->pval = rand_int(5) + m_bonus(5, level) + 1;
		// Bounded: a speed ring does not grow past the stack's pval range.
		for (int i = 0; i < 1000 && rand_int(100) < 50; i++) o_ptr->pval++;
		// Written out instead of using sign_rule because only the good ring raises the rating and
		// is announced.
		if (power < 0) {
			o_ptr->ident |= IDENT_CURSED;
			o_ptr->pval = -o_ptr->pval;
		} else {
			rating += 25;
			announce(o_ptr);
		}
		break;
	case 48:
		// One resistance is certain, and each further one follows with a chance of one in four.
		do {
			random_resistance(o_ptr, FALSE, rand_int(20) + 19);
		} while (rand_int(4) == 0);
		o_ptr->to_a = rand_int(5) + m_bonus(10, level) + 11;
		rating += 5;
		break;
	case 49:
		o_ptr->pval = m_bonus(3, level);
		// m_bonus can come out as 0, and negating 0 would leave a cursed ring with no penalty, so
		// the value is raised to 1 before the sign is applied.
		if (o_ptr->pval < 1) o_ptr->pval = 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	case 57:
		o_ptr->pval = m_bonus(10, level);
		if (o_ptr->pval < 1) o_ptr->pval = 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	default: break;
	}
}

static void amulet_magic(object_type *o_ptr, int level, int power)
{
	switch (o_ptr->sval) {
	case 0:
		o_ptr->ident |= IDENT_CURSED;
		o_ptr->pval = -(rand_int(5) + m_bonus(5, level) + 1);
		o_ptr->to_a = -(rand_int(5) + m_bonus(5, level) + 1);
		break;
	case 5:
		o_ptr->pval = rand_int(5) + m_bonus(5, level) + 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	case 6:
	case 7:
	case 26:
	case 28:
		o_ptr->pval = m_bonus(5, level) + 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	case 8:
		o_ptr->pval = m_bonus(3, level) + 1;
		if (rand_int(3) == 0) o_ptr->art_flags3 |= TR3_SLOW_DIGEST;
		rating += 25;
		announce(o_ptr);
		break;
	case 13:
	case 14:
		if (power < 0) o_ptr->ident |= IDENT_CURSED;
		break;
	case 15:
		// The two rolls are independent, so an amulet can gain both, either or neither.
		if (rand_int(3) == 0) random_resistance(o_ptr, FALSE, rand_int(34) + 5);
		if (rand_int(5) == 0) o_ptr->art_flags2 |= TR2_RES_POIS;
		break;
	case 17:
		o_ptr->pval = m_bonus(5, level) + 1;
		o_ptr->to_a = m_bonus(6, level) + 1;
		sign_rule(o_ptr, power, &o_ptr->pval);
		break;
	case 23:
	case 25:
		o_ptr->pval = m_bonus(3, level) + 1;
		announce(o_ptr);
		break;
	case 24:
		o_ptr->pval = m_bonus(2, level) + 1;
		o_ptr->to_a = m_bonus(4, level) + 1;
		o_ptr->to_h = m_bonus(5, level) + 1;
		o_ptr->to_d = m_bonus(5, level) + 1;
		announce(o_ptr);
		break;
	default: break;
	}
}

void a_m_aux_3(object_type *o_ptr, int level, int power)
{
	artifact_bias = 0;
	ego_step(o_ptr, power, 20);
	if (o_ptr->tval == TV_RING) ring_magic(o_ptr, level, power);
	else if (o_ptr->tval == TV_AMULET) amulet_magic(o_ptr, level, power);
}

// A row gives base to base + n - 1 charges: { 5, 4 } means 4 to 8.
struct charge_row {
	byte n, base;
};

// Wand charges by sub-kind: rand(n) + base; n 0 keeps the kind's pval.
static const charge_row wand_charges[32] = {
	{ 20, 9 },
	{ 20, 9 },
	{ 5, 4 },
	{ 5, 7 },
	{ 5, 5 },
	{ 8, 7 },
	{ 8, 4 },
	{ 10, 7 },
	{ 15, 9 },
	{ 10, 7 },
	{ 12, 7 },
	{ 5, 4 },
	{ 3, 4 },
	{ 8, 7 },
	{ 8, 7 },
	{ 10, 7 },
	{ 8, 7 },
	{ 6, 3 },
	{ 8, 7 },
	{ 5, 7 },
	{ 5, 3 },
	{ 8, 5 },
	{ 4, 3 },
	{ 6, 3 },
	{ 15, 9 },
	{ 2, 2 },
	{ 3, 2 },
	{ 3, 2 },
	{ 3, 2 },
	{ 2, 2 },
	{ 0, 0 },
	{ 4, 4 },
};

// Rows are indexed by sval, so their order matters. Row 31 is not read, as charge_staff deals with
// that sub-kind first.
static const charge_row staff_charges[32] = {
	{ 8, 9 },
	{ 8, 9 },
	{ 8, 9 },
	{ 3, 2 },
	{ 4, 6 },
	{ 15, 6 },
	{ 3, 5 },
	{ 5, 7 },
	{ 20, 9 },
	{ 5, 6 },
	{ 20, 9 },
	{ 15, 7 },
	{ 5, 7 },
	{ 8, 7 },
	{ 15, 9 },
	{ 15, 9 },
	{ 5, 7 },
	{ 3, 5 },
	{ 2, 2 },
	{ 2, 3 },
	{ 5, 7 },
	{ 5, 7 },
	{ 3, 5 },
	{ 6, 3 },
	{ 3, 5 },
	{ 3, 2 },
	{ 2, 3 },
	{ 2, 2 },
	{ 5, 4 },
	{ 3, 2 },
	{ 0, 0 },
	{ 0, 0 },
};

void charge_wand(object_type *o_ptr)
{
	// A sub-kind beyond the table keeps its pval; without this test the lookup would read past the
	// last row.
	if (o_ptr->sval >= 32) return;
	const charge_row &r = wand_charges[o_ptr->sval];
	if (r.n) o_ptr->pval = rand_int(r.n) + r.base;
}

void charge_staff(object_type *o_ptr)
{
	if (o_ptr->sval == 31) {
		// The shift by one keeps a luck of -1 from giving negative charges: -1, 0 and 1 become 0,
		// 1 and 2.
		o_ptr->pval = luck(-1, 1) + 1;
		return;
	}
	if (o_ptr->sval >= 32) return;
	const charge_row &r = staff_charges[o_ptr->sval];
	if (r.n) o_ptr->pval = rand_int(r.n) + r.base;
}

// Must pass before r_info is indexed with a rolled race; it also refuses race 0 and a table that
// is not loaded.
static bool race_ok(int r_idx)
{
	return r_info && r_idx > 0 && r_idx < max_r_idx;
}

void a_m_aux_4(object_type *o_ptr, int, int power)
{
	// Same as ego_step with a chance of 20 for lights and 0 for everything else.
	if (power == 2) {
		if (o_ptr->tval == TV_LITE && rand_int(20) == 0) create_artifact(o_ptr, FALSE, TRUE);
		else make_ego_item(o_ptr, TRUE);
	} else if (power == -2) {
		make_ego_item(o_ptr, FALSE);
	}

	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	switch (o_ptr->tval) {
	case TV_LITE: {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		// Fuel starts anywhere from 1 to the kind's pval2; the test above 0 keeps rand_int from an
		// empty range.
		if ((f4 & TR4_FUEL_LITE) && k_ptr->pval2 > 0) o_ptr->timeout = (s16b)(rand_int(k_ptr->pval2) + 1);
		break;
	}
	case TV_CORPSE: {
		int r = get_mon_num(dun_level);
		// A unique race is replaced by race 2, while a number that fails race_ok is stored as it
		// came.
		o_ptr->pval2 = (s16b)((race_ok(r) && (r_info[r].flags1 & RF1_UNIQUE)) ? 2 : r);
		o_ptr->pval3 = 0;
		break;
	}
	case TV_EGG: {
		int r = 0;
		int tries;
		for (tries = 0; tries < 1000; tries++) {
			r = get_mon_num(dun_level);
			if (race_ok(r) && (r_info[r].flags9 & RF9_HAS_EGG)) break;
		}
		// tries reaches 1000 only when no race with an egg came up, as a break leaves it at 999 or
		// less.
		if (tries == 1000) r = 940;
		o_ptr->pval2 = (s16b)r;
		s32b w = race_ok(r) ? r_info[r].weight : 0;
		// For a race weight of 200 the egg weighs 201 or 202, and pval falls between 601 and 800.
		o_ptr->weight = rand_int(w) / 100 + w + 1;
		o_ptr->pval = rand_int(w) + 3 * w + 1;
		break;
	}
	case TV_HYPNOS: {
		int r = get_mon_num(dun_level);
		if (race_ok(r)) {
			o_ptr->pval2 = maxroll(r_info[r].hdice, r_info[r].hside);
			o_ptr->pval = (r_info[r].flags1 & RF1_NEVER_MOVE) ? 20 : r;
		} else {
			o_ptr->pval2 = 0;
			o_ptr->pval = r;
		}
		break;
	}
	case TV_WAND:
		charge_wand(o_ptr);
		break;
	case TV_STAFF:
		charge_staff(o_ptr);
		break;
	case TV_CHEST:
		if (k_ptr->level) {
			place_trap_object(o_ptr);
			// Only a chest that did get a trap has pval2 set, from the low two bits of sval: 1
			// gives 2, 2 gives 4, 3 gives 6, and 5 gives 2 again.
			if (o_ptr->pval) o_ptr->pval2 = (s16b)((o_ptr->sval & 3) * 2);
		}
		break;
	case TV_POTION:
		if (o_ptr->sval == 3) {
			rating += 25;
			announce(o_ptr);
		}
		break;
	case TV_INSTRUMENT:
		if (o_ptr->sval == 7 && (o_ptr->name2 == 130 || o_ptr->name2b == 130)) {
			static const s16b songs[4] = { 1, 5, 4, 3 };
			o_ptr->pval2 = songs[rand_int(4)];
		} else {
			int i = 0;
			// Bounded: an instrument no song fits plays the first one.
			int tries;
			for (tries = 0; tries < 1000; tries++) {
				i = rand_int(11);
				// A song must suit the instrument and then pass its rarity: a rarity of 30 is
				// accepted 70 times in 100.
				if (o_ptr->sval >= music_info[i].min_inst && rand_int(100) < 100 - music_info[i].rarity) break;
			}
			if (tries == 1000) i = 0;
			o_ptr->pval2 = (s16b)i;
		}
		break;
	case TV_TOOL:
		// The weight depends on the player's class, so cp_ptr is tested before it is read.
		if (o_ptr->sval == 1 && cp_ptr && cp_ptr->magic_key == 12) o_ptr->weight = portable_hole_weight();
		break;
	default: break;
	}
}
