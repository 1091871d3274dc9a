// Harm to the player beyond the hit itself: the four elements with their
// resistances, stat damage and the destruction of carried objects; worn
// armour eaten by acid; stat loss, gain and restoration; disenchantment,
// the swapping of stats and the scrambling of nexus.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"

#include <initializer_list>
#include <utility>

// Turns harm into changes on the global player and the inventory array. The four elemental entry
// points each fill an element record and hand it to element_dam, which scales the damage, may
// lower a stat or a piece of armour, takes the hit points and then rolls for losses in the pack
// through a destroy test. The stat routines work on the pair stat_cur and stat_max, while
// disenchantment lowers positive bonuses on worn items. Callers must allow for a missing inventory
// and for effects that find nothing to change, which most routines report as FALSE or zero.
bool carried_monster_hit;

// ---- What the elements destroy ----

bool hates_acid(const object_type *o_ptr)
{
	if (tval_is_armour(o_ptr->tval)) return TRUE;
	switch (o_ptr->tval) {
	case TV_SKELETON:
	case TV_BOTTLE:
	case TV_FIRESTONE:
	case TV_CHEST:
	case TV_EGG:
	case TV_ARROW:
	case TV_BOLT:
	case TV_BOW:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_STAFF:
	case TV_SCROLL: return TRUE;
	}
	return FALSE;
}

bool hates_elec(const object_type *o_ptr)
{
	return o_ptr->tval == TV_EGG || o_ptr->tval == TV_RING || o_ptr->tval == TV_WAND;
}

bool hates_fire(const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_CHEST:
	case TV_EGG:
	case TV_BOW:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_BOOTS:
	case TV_GLOVES:
	case TV_CLOAK:
	case TV_SOFT_ARMOR:
	case TV_LITE:
	case TV_STAFF:
	case TV_SCROLL: return TRUE;
	// The roll is made on each call, so two calls for the same arrows can disagree. inven_damage
	// asks once per visit to a slot, which makes the whole stack share one answer before its units
	// are rolled for.
	case TV_ARROW:
		// Archers keep most of their arrows out of the flames.
		if (cp_ptr && cp_ptr->magic_key == 10 && Rand_div(100) < 100 - p_ptr->lev) return FALSE;
		return TRUE;
	}
	// Books are recognised by a range with both ends included, so this depends on the order of the
	// TV_ values between those two names.
	return o_ptr->tval >= TV_VALARIN_BOOK && o_ptr->tval <= TV_MUSIC_BOOK;
}

bool hates_cold(const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_BOTTLE:
	case TV_EGG:
	case TV_POTION:
	case TV_POTION2:
	case TV_FLASK: return TRUE;
	}
	return FALSE;
}

static bool flags3_have(const object_type *o_ptr, u32b flag)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & flag) != 0;
}

// The set_ tests take a non-const pointer to match the function type that inven_damage and element
// expect. The kind of item is tested first, so the flags are worked out only for items the element
// can hurt.
bool set_acid_destroy(object_type *o_ptr)
{
	return hates_acid(o_ptr) && !flags3_have(o_ptr, TR3_IGNORE_ACID);
}

bool set_elec_destroy(object_type *o_ptr)
{
	return hates_elec(o_ptr) && !flags3_have(o_ptr, TR3_IGNORE_ELEC);
}

bool set_fire_destroy(object_type *o_ptr)
{
	return hates_fire(o_ptr) && !flags3_have(o_ptr, TR3_IGNORE_FIRE);
}

bool set_cold_destroy(object_type *o_ptr)
{
	return hates_cold(o_ptr) && !flags3_have(o_ptr, TR3_IGNORE_COLD);
}

// Covers random artifacts, named artifacts and kinds whose base flags carry the permanent curse.
// inven_damage skips such items outright, while apply_disenchant gives them a chance to resist.
bool object_protected(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name) return TRUE;
	// The range test must come before the lookup, since k_idx is used as an index into k_info.
	return o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_PERMA_CURSE);
}

// ---- The pack and the armour ----

// How much of a stack went, for the message.
static cptr share_word(int lost, int number)
{
	// A single item needs no share word; otherwise the wording separates the whole stack, several
	// units and one unit.
	if (number <= 1) return "";
	if (lost == number) return "全部";
	return lost > 1 ? "何個か" : "一個";
}

// Destroys lost units of the pack item; FALSE when the slot emptied.
static bool inven_lose(int i, int lost)
{
	object_type *o_ptr = &inventory[i];
	char o_name[80];

	// The name is taken before the stack shrinks, so the message shows the count as it was before
	// the loss.
	object_desc(o_name, o_ptr, FALSE, 3);
	msg_format("%s(%c)が%s壊れてしまった！", o_name, index_to_label(i), share_word(lost, o_ptr->number));

	// Runs once per stack however many potions broke, and before the removal below, while the slot
	// still holds the potion's kind.
	if (k_info[o_ptr->k_idx].tval == TV_POTION) potion_smash_effect(WHO_PLAYER, py, px, k_info[o_ptr->k_idx].sval);
	// Lost wands take their share of the pooled charges, rounded down: three wands with 10 charges
	// that lose one give up 1 * 10 / 3 = 3 and keep 7. This needs the old number, so it precedes
	// the decrease; a stack lost whole is skipped.
	if (o_ptr->tval == TV_WAND && lost < o_ptr->number && o_ptr->number > 0)
		o_ptr->pval -= lost * o_ptr->pval / o_ptr->number;

	inven_item_increase(i, -lost);
	return !inven_item_optimize(i);
}

// Rolls perc out of 100 separately for each unit of each pack item that typ accepts, and returns
// the number of units destroyed. Worn items lie outside the loop's range. The guard limits the
// total slot visits, so the walk ends even if slots keep emptying and refilling.
int inven_damage(bool (*typ)(object_type *o_ptr), int perc)
{
	int k = 0;

	if (!inventory) return 0;
	// A slot that empties closes the gap, so the same slot is looked at again.
	for (int i = 0, guard = 0; i < INVEN_PACK && guard < 4 * INVEN_PACK; guard++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || object_protected(o_ptr) || !typ(o_ptr)) {
			i++;
			continue;
		}

		int lost = 0;
		for (int j = 0; j < o_ptr->number; j++)
			if (Rand_div(100) < perc) lost++;
		if (!lost) {
			i++;
			continue;
		}
		k += lost;
		if (inven_lose(i, lost)) i++;
	}
	return k;
}

// Picks one of six armour slots evenly. TRUE means that armour met the acid, even if it ignored it
// and lost nothing; element_dam halves the damage on that answer. An empty slot gives FALSE.
bool minus_ac(void)
{
	static const int slots[6] = { INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET };
	if (!inventory) return FALSE;

	object_type *o_ptr = &inventory[slots[Rand_div(6)]];
	// Armour wears down until base and bonus cancel out: with ac 4, to_a can sink to -4, after
	// which the piece no longer counts as cover.
	if (!o_ptr->k_idx || o_ptr->ac + o_ptr->to_a <= 0) return FALSE;

	char o_name[80];
	object_desc(o_name, o_ptr, FALSE, 0);
	if (flags3_have(o_ptr, TR3_IGNORE_ACID)) {
		msg_format("しかし%sには効果がなかった！", o_name);
		return TRUE;
	}
	msg_format("%sがダメージを受けた！", o_name);
	o_ptr->to_a--;
	p_ptr->update |= PU_BONUS;
	p_ptr->window |= PW_EQUIP | PW_PLAYER;
	return TRUE;
}

// ---- The elements ----

namespace {

// The differences between the elements, held as pointers to members of player_type so that one
// routine can read the right fields. The callers fill it by position, so the field order matters.
struct element {
	s8b player_type::*immune;
	s8b player_type::*resist;
	s16b player_type::*oppose;
	int stat; // the stat it may damage
	bool (*destroy)(object_type *o_ptr);
	bool acid;
	bool fire;
};

// The order of steps decides the result: immunity ends everything, increases come before
// reductions, and the pack suffers after the hit. With 100 damage, one protection leaves 34 and
// both leave 12.
void element_dam(const element &e, int dam, cptr kb_str)
{
	// The percentage for the pack is fixed from the incoming damage, before vulnerability or
	// resistance: 29 gives 1, 30 gives 2 and 60 gives 3.
	int inv = (dam < 30) ? 1 : (dam < 60) ? 2
	                                      : 3;
	bool res = p_ptr->*e.resist != 0, opp = p_ptr->*e.oppose != 0;

	if (p_ptr->*e.immune || dam <= 0) return;
	if (p_ptr->muta3 & 0x20000000L) dam *= 2;
	if (e.fire && p_ptr->sensible_fire) dam = 2 * dam + 4;
	// Thirds round up, so a positive hit cannot be reduced to nothing.
	if (res) dam = (dam + 2) / 3;
	if (opp) dam = (dam + 2) / 3;
	// One hit in sixteen costs a stat, and only with neither resistance nor opposition. Mode 2
	// lowers the current value without touching the maximum or starting a countdown.
	if (!res && !opp && !Rand_div(16)) do_dec_stat(e.stat, 2);
	// minus_ac changes the armour, so the acid test must stand first to keep the other elements
	// from calling it.
	if (e.acid && minus_ac()) dam = (dam + 1) / 2;

	take_hit(dam, kb_str);
	// A single protection still leaves the pack exposed; it takes both to spare it.
	if (!(res && opp)) inven_damage(e.destroy, inv);
}

} // namespace

void acid_dam(int dam, cptr kb_str)
{
	element_dam({ &player_type::immune_acid, &player_type::resist_acid, &player_type::oppose_acid, A_CHR,
	                set_acid_destroy, TRUE, FALSE },
	    dam, kb_str);
}

void elec_dam(int dam, cptr kb_str)
{
	element_dam({ &player_type::immune_elec, &player_type::resist_elec, &player_type::oppose_elec, A_DEX,
	                set_elec_destroy, FALSE, FALSE },
	    dam, kb_str);
}

void fire_dam(int dam, cptr kb_str)
{
	element_dam({ &player_type::immune_fire, &player_type::resist_fire, &player_type::oppose_fire, A_STR,
	                set_fire_destroy, FALSE, TRUE },
	    dam, kb_str);
}

void cold_dam(int dam, cptr kb_str)
{
	element_dam({ &player_type::immune_cold, &player_type::resist_cold, &player_type::oppose_cold, A_STR,
	                set_cold_destroy, FALSE, FALSE },
	    dam, kb_str);
}

// ---- Stats ----

static bool stat_ok(int stat)
{
	return stat >= 0 && stat < 6;
}

// Raises the current value toward 118, where it refuses. The maximum follows only when the current
// value passes it, so a drained stat may regain ground without a new maximum; do_inc_stat
// therefore restores first.
bool inc_stat(int stat)
{
	if (!stat_ok(stat)) return FALSE;
	int value = p_ptr->stat_cur[stat];
	if (value > 117) return FALSE;

	if (value <= 17) {
		// Rolls 75 to 99 give two points, so a quarter of the gains are double and 17 can become
		// 19.
		value += (Rand_div(100) > 74) ? 2 : 1;
	} else if (value <= 115) {
		// The gain shrinks as the value nears the top. From 58, gain is 33 and half is 16, which
		// adds 9 to 24 points. The cap of 117 leaves the last step to the branch below.
		int gain = (118 - value) / 2 + 3;
		int half = MAX(1, gain / 2);
		value = MIN(117, value + Rand_div(half) + half / 2 + 1);
	} else {
		value++;
	}

	p_ptr->stat_cur[stat] = (s16b)value;
	if (value > p_ptr->stat_max[stat]) p_ptr->stat_max[stat] = (s16b)value;
	p_ptr->update |= PU_BONUS;
	return TRUE;
}

// One value lowered by the loss rules; *loss gets the points lost above 18.
static int lower_stat_value(int value, int amount, int *loss)
{
	*loss = 0;
	if (value <= 3) return value;
	if (value <= 18) {
		// An amount of 10 costs one point; amounts above 20, 50 and 90 each add another.
		value -= 1 + (amount > 20) + (amount > 50) + (amount > 90);
	} else {
		// The loss grows with the height above 18 but is at least half the amount. From 118 with
		// amount 10, h is 26 and the roll gives 2 to 5, so the minimum makes it 5.
		int h = MAX(1, ((value - 18) / 2 + 1) / 2 + 1);
		int lost = (Rand_div(h) + 1 + h) * amount / 100;
		if (lost < amount / 2) lost = amount / 2;
		*loss = lost;
		value -= lost;
		// Crossing 18 stops there for small amounts: 20 with amount 10 would fall to 15 but ends
		// at 18. Above amount 20 it ends at 17.
		if (value < 18) value = (amount <= 20) ? 18 : 17;
	}
	return MAX(3, value);
}

// Lowers the current value in every mode; mode 3 may lower the maximum too, and mode 1 records the
// loss with a countdown. FALSE means neither value moved, as with a stat already at 3.
bool dec_stat(int stat, int amount, int mode)
{
	if (!stat_ok(stat)) return FALSE;
	int cur = p_ptr->stat_cur[stat], max = p_ptr->stat_max[stat];
	int loss = 0;
	int ncur = lower_stat_value(cur, amount, &loss);
	int nmax = max;

	if (mode == 3 && max > 3) {
		nmax = lower_stat_value(max, amount, &loss);
		// The two values are rolled separately, so an undrained stat takes the same result for
		// both, and the maximum is kept from dropping below the current value.
		if (cur == max || nmax < ncur) nmax = ncur;
	}
	if (ncur == cur && nmax == max) return FALSE;

	p_ptr->stat_cur[stat] = (s16b)ncur;
	p_ptr->stat_max[stat] = (s16b)nmax;

	if (mode == 1) {
		// The countdown grows with the recorded depth of the current dungeon: depth 10 gives 50 to
		// 549. The test keeps the index inside max_dlv.
		int depth = (max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : 0;
		int countdown = Rand_div(depth * 50) + 50;
		if (p_ptr->stat_los[stat] > 0) {
			// A further loss adds to the one already running; the cap of 30000 keeps both sums
			// within an s16b.
			p_ptr->stat_cnt[stat] = (s16b)MIN(30000, p_ptr->stat_cnt[stat] + countdown);
			p_ptr->stat_los[stat] = (s16b)MIN(30000, p_ptr->stat_los[stat] + loss);
		} else {
			p_ptr->stat_cnt[stat] = (s16b)countdown;
			p_ptr->stat_los[stat] = (s16b)loss;
		}
	}
	p_ptr->update |= PU_BONUS;
	return TRUE;
}

bool res_stat(int stat)
{
	if (!stat_ok(stat) || p_ptr->stat_cur[stat] == p_ptr->stat_max[stat]) return FALSE;
	p_ptr->stat_cur[stat] = p_ptr->stat_max[stat];
	p_ptr->stat_cnt[stat] = 0;
	p_ptr->update |= PU_BONUS;
	return TRUE;
}

// ---- Disenchantment, stat swapping and nexus ----

bool apply_disenchant(int mode)
{
	// A nonzero mode names the slot to strike, and zero picks one of eight at random. TRUE means
	// the item had a positive bonus to attack, even if it then resisted.
	static const int slots[8] = { INVEN_WIELD, INVEN_BOW, INVEN_BODY, INVEN_OUTER, INVEN_ARM, INVEN_HEAD, INVEN_HANDS,
		INVEN_FEET };
	if (!inventory) return FALSE;

	int t = mode ? mode : slots[Rand_div(8)];
	if (t < INVEN_WIELD || t >= INVEN_TOTAL) return FALSE;
	object_type *o_ptr = &inventory[t];
	if (!o_ptr->k_idx || (o_ptr->to_h <= 0 && o_ptr->to_d <= 0 && o_ptr->to_a <= 0)) return FALSE;

	char o_name[80];
	object_desc(o_name, o_ptr, FALSE, 0);
	// Protected items throw it off on rolls 0 to 70, which is 71 times in 100.
	if (object_protected(o_ptr) && Rand_div(100) <= 70) {
		msg_format("%s(%c)は劣化を跳ね返した！", o_name, index_to_label(t));
		return TRUE;
	}

	// Each positive bonus loses one, and one more a fifth of the time if it is still above 5: 7
	// may drop to 5, but 6 stops at 5. Zero and negative bonuses stay.
	for (s16b *v : { &o_ptr->to_h, &o_ptr->to_d, &o_ptr->to_a }) {
		if (*v <= 0) continue;
		(*v)--;
		if (*v > 5 && Rand_div(100) < 20) (*v)--;
	}
	msg_format("%s(%c)は劣化してしまった！", o_name, index_to_label(t));
	p_ptr->update |= PU_BONUS;
	p_ptr->window |= PW_EQUIP | PW_PLAYER;
	return TRUE;
}

void corrupt_player(void)
{
	int a = Rand_div(6), b = Rand_div(6);
	// Redraws until the stats differ, with a bounded number of tries; the next line then forces a
	// neighbour, so a stat is not swapped with itself.
	for (int tries = 0; b == a && tries < 1000; tries++) b = Rand_div(6);
	if (b == a) b = (a + 1) % 6;

	// Maximum and current move together, which keeps each current value paired with its own
	// maximum.
	std::swap(p_ptr->stat_max[a], p_ptr->stat_max[b]);
	std::swap(p_ptr->stat_cur[a], p_ptr->stat_cur[b]);
	p_ptr->update |= PU_BONUS;
}

static bool nexus_saved(void)
{
	if (Rand_div(100) >= p_ptr->skill_sav) return FALSE;
	msg_print("しかし効力を跳ね返した！");
	return TRUE;
}

// Three chances in seven teleport the player away, two pull the player to the monster, and one
// each changes the level or swaps stats. Only the last two allow a saving throw. A level that
// forbids teleporting stops the swap as well.
void apply_nexus(monster_type *m_ptr)
{
	if (!m_ptr || (dungeon_flags1 & LF1_NO_TELEPORT)) return;

	switch (Rand_div(7)) {
	case 0:
	case 1:
	case 2: teleport_player(200); break;
	case 3:
	case 4: teleport_player_to(m_ptr->fy, m_ptr->fx); break;
	case 5:
		if (!nexus_saved()) teleport_player_level();
		break;
	default:
		if (nexus_saved()) break;
		msg_print("体がねじれ始めた...");
		corrupt_player();
		break;
	}
}
