// Improving objects: raising their bonuses, identifying one object (or
// identifying it fully), and putting charges back into staves, wands and rod
// bodies; with the item testers the prompts use.
//
// Artifacts are never destroyed here: a failed enchantment changes nothing
// and a failed recharge only drains an artifact.
#include "effects/spells1.h"
#include "effects/spells2.h"

#include <algorithm>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/notes.h"
#include "player/player.h"
#include "player/xtra1.h"

// ---------------------------------------------------------------------------
// Item testers.

bool item_tester_hook_weapon(object_type *o_ptr)
{
	int t = o_ptr->tval;
	return t == TV_MSTAFF || tval_is_weapon(t) || t == TV_DAEMON_BOOK;
}

bool item_tester_hook_armour(object_type *o_ptr) { return tval_is_armour(o_ptr->tval); }

bool item_tester_hook_weapon_armour(object_type *o_ptr)
{
	return item_tester_hook_weapon(o_ptr) || item_tester_hook_armour(o_ptr);
}

bool item_tester_hook_artifactable(object_type *o_ptr)
{
	return item_tester_hook_weapon_armour(o_ptr) || o_ptr->tval == TV_RING || o_ptr->tval == TV_AMULET;
}

bool item_tester_hook_unknown(object_type *o_ptr)
{
	if (object_known_p(o_ptr)) return FALSE;
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	return !(k_ptr->easy_know && k_ptr->aware);
}

bool item_tester_hook_no_mental(object_type *o_ptr) { return !(o_ptr->ident & IDENT_MENTAL); }

bool item_tester_hook_recharge(object_type *o_ptr)
{
	if (o_ptr->tval != TV_STAFF && o_ptr->tval != TV_WAND && o_ptr->tval != TV_ROD_MAIN) return FALSE;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return !(f4 & TR4_NO_RECHARGE);
}

// ---------------------------------------------------------------------------
// Enchanting.

// The chance per mille that raising a bonus of this size fails.
static const s16b enchant_table[16] = { 0, 10, 50, 100, 200, 300, 400, 500, 650, 800, 950, 987, 993, 995, 998, 1000 };

// Raises *bonus by one unless the roll fails; cap is the largest bonus the
// table still gives a chance from.
static bool enchant_bonus(s16b *bonus, int cap, bool artifact)
{
	int chance = *bonus < 0 ? 0 : *bonus > cap ? 1000
	                                           : enchant_table[*bonus];
	if (randint(1000) <= chance) return FALSE;
	// An artifact takes only half the enchantments offered.
	if (artifact && rand_int(100) > 49) return FALSE;
	(*bonus)++;
	return TRUE;
}

// The magical bonus is a wider number; it is raised through the same table.
static bool enchant_pval(s32b *pval, bool artifact)
{
	s16b v = (s16b)std::clamp<s32b>(*pval, -1, 9);
	if (!enchant_bonus(&v, 8, artifact)) return FALSE;
	(*pval)++;
	return TRUE;
}

// A bonus that rose to zero or above may break a curse that is not permanent.
static void enchant_breaks_curse(object_type *o_ptr, u32b f3, s32b bonus)
{
	if (!(o_ptr->ident & IDENT_CURSED) || (f3 & TR3_PERMA_CURSE) || bonus < 0 || rand_int(100) > 24) return;
	msg_print("かけられていた呪いが打ち破られた！");
	o_ptr->ident &= ~IDENT_CURSED;
	o_ptr->ident |= IDENT_SENSE;
	o_ptr->art_flags3 &= ~(TR3_CURSED | TR3_HEAVY_CURSE);
	o_ptr->sense = 10;
}

bool enchant(object_type *o_ptr, int n, int eflag)
{
	bool artifact = artifact_p(o_ptr);
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);

	// A stack is enchanted as often as one of its members would be chosen.
	int prob = o_ptr->number * 100;
	if (tval_is_missile(o_ptr->tval)) prob /= 20;

	bool res = FALSE;
	for (int i = 0; i < n; i++) {
		if (rand_int(prob) >= 100) continue;
		if ((eflag & ENCH_TOHIT) && enchant_bonus(&o_ptr->to_h, 15, artifact)) {
			res = TRUE;
			enchant_breaks_curse(o_ptr, f3, o_ptr->to_h);
		}
		if ((eflag & ENCH_TODAM) && enchant_bonus(&o_ptr->to_d, 15, artifact)) {
			res = TRUE;
			enchant_breaks_curse(o_ptr, f3, o_ptr->to_d);
		}
		if ((eflag & ENCH_PVAL) && enchant_pval(&o_ptr->pval, artifact)) {
			res = TRUE;
			enchant_breaks_curse(o_ptr, f3, o_ptr->pval);
		}
		if ((eflag & ENCH_TOAC) && enchant_bonus(&o_ptr->to_a, 15, artifact)) {
			res = TRUE;
			enchant_breaks_curse(o_ptr, f3, o_ptr->to_a);
		}
	}
	if (!res) return FALSE;
	p_ptr->update |= PU_BONUS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	return TRUE;
}

bool enchant_spell(int num_hit, int num_dam, int num_ac, int num_pval)
{
	item_tester_hook = num_ac ? item_tester_hook_armour : item_tester_hook_weapon;
	int item;
	if (!get_item(&item, "どのアイテムを強化しますか? ", "強化できるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	char o_name[80];
	object_desc(o_name, o_ptr, FALSE, 0);
	msg_format("%s は明るく輝いた！", o_name);

	bool okay = FALSE;
	if (enchant(o_ptr, num_hit, ENCH_TOHIT)) okay = TRUE;
	if (enchant(o_ptr, num_dam, ENCH_TODAM)) okay = TRUE;
	if (enchant(o_ptr, num_ac, ENCH_TOAC)) okay = TRUE;
	if (enchant(o_ptr, num_pval, ENCH_PVAL)) okay = TRUE;
	if (!okay) {
		if (flush_failure) flush();
		msg_print("強化に失敗した。");
	}
	return TRUE;
}

// ---------------------------------------------------------------------------
// Identifying.

// What the player now knows of the object, by where it is.
static void identify_report(int item, object_type *o_ptr)
{
	char o_name[80];
	object_desc(o_name, o_ptr, TRUE, 3);
	if (item >= INVEN_WIELD) msg_format("%^s: %s(%c)。", describe_use(item), o_name, index_to_label(item));
	else if (item >= 0) msg_format("ザック中: %s(%c)。", o_name, index_to_label(item));
	else msg_format("床上: %s。", o_name);

	if (take_notes && auto_notes && artifact_p(o_ptr)) {
		object_desc(o_name, o_ptr, FALSE, 0);
		add_note(format("%sを見つけた", o_name), 'A');
	}
}

// Asks for an object the tester accepts and makes it known (fully, with
// mental); FALSE when nothing was chosen.
static bool identify_one(bool (*tester)(object_type *o_ptr), bool mental)
{
	item_tester_hook = tester;
	int item;
	if (!get_item(&item, "どのアイテムを鑑定しますか? ", "鑑定できるアイテムがない。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	object_aware(o_ptr);
	object_known(o_ptr);
	if (mental) o_ptr->ident |= IDENT_MENTAL;
	p_ptr->update |= PU_BONUS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	if (mental) handle_stuff();
	identify_report(item, o_ptr);
	process_hooks(HOOK_IDENTIFY, "(d)", item);
	if (mental) identify_fully_aux(o_ptr, nullptr);
	return TRUE;
}

bool ident_spell(void) { return identify_one(item_tester_hook_unknown, FALSE); }

bool identify_fully(void) { return identify_one(item_tester_hook_no_mental, TRUE); }

// ---------------------------------------------------------------------------
// Recharging.

// More charges than this are never stored, so the count cannot wrap.
#define RECHARGE_MAX_CHARGES 32767

static void recharge_shrink(int item, int num)
{
	if (item >= 0) {
		inven_item_increase(item, num);
		inven_item_describe(item);
		inven_item_optimize(item);
	} else {
		floor_item_increase(0 - item, num);
		floor_item_describe(0 - item);
		floor_item_optimize(0 - item);
	}
}

// A rod body takes energy up to its capacity.
static bool recharge_rod(object_type *o_ptr, int num, int lev, u32b f4)
{
	int strength = num > lev ? (num - lev) / 5 : 0;
	if (!rand_int(strength) && !(f4 & TR4_RECHARGE)) return FALSE;
	int filled = o_ptr->timeout + num * damroll(3, 2);
	o_ptr->timeout = (s16b)std::min(filled, std::max((int)o_ptr->pval2, (int)o_ptr->timeout));
	return TRUE;
}

// A staff or wand takes charges; a stack shares them.
static bool recharge_device(object_type *o_ptr, int num, int lev, u32b f4)
{
	bool wands = o_ptr->tval == TV_WAND && o_ptr->number > 1;
	s32b load = wands ? 8 * o_ptr->pval / o_ptr->number : 8 * o_ptr->pval;
	int strength = (int)((num + 100 - lev - load) / 15);
	if ((!rand_int(strength) && !(f4 & TR4_RECHARGE)) || (f4 & TR4_NO_RECHARGE)) return FALSE;

	int amount = 1 + rand_int(num / (lev + 2) + 1);
	if (wands) amount = std::clamp(amount + (1 + (int)rand_int(amount * (o_ptr->number - 1))) / 2, 1, 12);
	if (o_ptr->tval == TV_STAFF && o_ptr->number > 1) amount = std::max(1, amount / o_ptr->number);
	o_ptr->pval = std::clamp<s32b>(o_ptr->pval + amount, 0, RECHARGE_MAX_CHARGES);
	o_ptr->ident &= ~IDENT_EMPTY;
	if (!(f4 & TR4_RECHARGE)) o_ptr->ident &= ~IDENT_KNOWN;
	return TRUE;
}

// Backfires of a failed recharge of an object that is no artifact.
enum { BACKFIRE_NONE,
	BACKFIRE_DRAIN,
	BACKFIRE_ONE,
	BACKFIRE_ALL };

static int recharge_backfire_kind(const object_type *o_ptr)
{
	bool careful = (race_class_flags1() & PR1_ZERO_FAIL) != 0;
	switch (o_ptr->tval) {
	case TV_ROD_MAIN:
		if (careful) return rand_int(10) ? BACKFIRE_DRAIN : BACKFIRE_ONE;
		return rand_int(3) ? BACKFIRE_DRAIN : BACKFIRE_ONE;
	case TV_WAND:
		if (careful) return rand_int(3) ? BACKFIRE_ONE : BACKFIRE_DRAIN;
		return rand_int(5) ? BACKFIRE_ONE : BACKFIRE_ALL;
	default:
		if (careful) return rand_int(2) ? BACKFIRE_ONE : BACKFIRE_NONE;
		return BACKFIRE_ONE;
	}
}

static void recharge_backfire(int item, object_type *o_ptr)
{
	char o_name[80];
	object_desc(o_name, o_ptr, FALSE, 0);
	switch (recharge_backfire_kind(o_ptr)) {
	case BACKFIRE_DRAIN:
		if (o_ptr->tval == TV_ROD_MAIN) {
			msg_print("魔力が逆噴射して、ロッドからさらに魔力を吸い取ってしまった！");
			if (o_ptr->timeout <= 9999) o_ptr->timeout = 0;
		} else {
			msg_format("%sは破損を免れたが、魔力が全て失われた。", o_name);
			o_ptr->pval = 0;
		}
		break;
	case BACKFIRE_ONE:
		msg_format(o_ptr->number > 1 ? "乱暴な魔法のために%sが一本壊れた！" : "乱暴な魔法のために%sが壊れた！", o_name);
		if (o_ptr->tval == TV_WAND) o_ptr->pval = 0;
		recharge_shrink(item, -1);
		break;
	case BACKFIRE_ALL:
		msg_format(o_ptr->number > 1 ? "乱暴な魔法のために%sが全て壊れた！" : "乱暴な魔法のために%sが壊れた！", o_name);
		recharge_shrink(item, -999);
		break;
	}
}

bool recharge(int num)
{
	effect_probe_note(PROBE_POWER, num);
	item_tester_hook = item_tester_hook_recharge;
	int item;
	if (!get_item(&item, "どのアイテムに魔力を充填しますか? ", "魔力を充填すべきアイテムがない。", USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	int lev = k_info[o_ptr->k_idx].level;

	bool done = o_ptr->tval == TV_ROD_MAIN ? recharge_rod(o_ptr, num, lev, f4) : recharge_device(o_ptr, num, lev, f4);
	o_ptr->art_flags4 |= TR4_RECHARGED;

	if (!done && artifact_p(o_ptr)) {
		char o_name[80];
		object_desc(o_name, o_ptr, TRUE, 0);
		msg_format("魔力が逆流した！%sは完全に魔力を失った。", o_name);
		if (o_ptr->tval == TV_ROD_MAIN) o_ptr->timeout = 0;
		else o_ptr->pval = 0;
	} else if (!done) {
		recharge_backfire(item, o_ptr);
	}
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN;
	return TRUE;
}
