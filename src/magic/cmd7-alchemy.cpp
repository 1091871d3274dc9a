// Alchemy: the recipes of the essences, adding an essence to an object
// (a finished kind from a blank one, or an ego on a weapon or armour),
// extracting essences from finished objects back into their blank kinds,
// taking the tip off a rod, and preparing an object to grow into an
// artifact.
#include "magic/cmd7.h"

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"

// clang-format off
#define E(ego, tval, need) { ego, TV_##tval, need }
#define I(tval, sval, need, rtval, rsval) { TV_##tval, sval, need, TV_##rtval, rsval }
const alchemist_recipe_row alchemist_recipes[ALCHEMIST_RECIPES] = {
	{ 1, { E(77, SWORD, 8), E(77, HAFTED, 8), E(77, POLEARM, 8), E(77, AXE, 8) },
	     { I(BOTTLE, 1, 1, POTION, 6), I(WAND, 30, 1, WAND, 14), I(WAND, 14, 1, WAND, 14), I(RING, 50, 4, RING, 20) } },
	{ 2, { E(71, SWORD, 8), E(71, HAFTED, 8), E(71, POLEARM, 8), E(71, AXE, 8), E(50, GLOVES, 8) },
	     { I(WAND, 30, 1, WAND, 15), I(BOTTLE, 1, 1, POTION, 22), I(STAFF, 30, 2, STAFF, 28), I(SCROLL, 53, 1, SCROLL, 0),
	       I(WAND, 15, 1, WAND, 15), I(STAFF, 28, 2, STAFF, 28) } },
	{ 3, { E(35, CROWN, 7), E(35, HELM, 7), E(99, SWORD, 9), E(99, HAFTED, 9), E(99, POLEARM, 9), E(99, AXE, 9) },
	     { I(SCROLL, 53, 1, SCROLL, 9), I(ROD, 0, 3, ROD, 13), I(WAND, 30, 1, WAND, 3), I(WAND, 3, 1, WAND, 3),
	       I(STAFF, 30, 1, STAFF, 4), I(STAFF, 4, 1, STAFF, 4), I(RING, 50, 3, RING, 4), I(AMULET, 16, 4, AMULET, 1) } },
	{ 6, { E(73, SWORD, 8), E(73, HAFTED, 8), E(73, POLEARM, 8), E(73, AXE, 8) },
	     { I(RING, 50, 8, RING, 17), I(WAND, 30, 2, WAND, 16), I(WAND, 16, 2, WAND, 16), I(ROD, 0, 5, ROD, 20),
	       I(SCROLL, 53, 1, SCROLL, 2), I(AMULET, 16, 2, AMULET, 4) } },
	{ 4, { E(76, SWORD, 8), E(76, HAFTED, 8), E(76, POLEARM, 8), E(76, AXE, 8) },
	     { I(RING, 50, 8, RING, 19), I(WAND, 30, 1, WAND, 19), I(WAND, 19, 1, WAND, 19), I(ROD, 0, 4, ROD, 23),
	       I(SCROLL, 53, 1, SCROLL, 49), I(BOTTLE, 1, 1, POTION, 31) } },
	{ 5, { E(75, SWORD, 8), E(75, HAFTED, 8), E(44, CLOAK, 9), E(75, POLEARM, 8), E(75, AXE, 8) },
	     { I(RING, 50, 8, RING, 18), I(WAND, 30, 2, WAND, 18), I(WAND, 18, 2, WAND, 18), I(ROD, 0, 4, ROD, 22),
	       I(SCROLL, 53, 1, SCROLL, 48), I(BOTTLE, 1, 1, POTION, 30) } },
	{ 7, { E(97, SWORD, 12), E(97, HAFTED, 12), E(97, POLEARM, 12), E(97, AXE, 12) },
	     { I(RING, 50, 5, RING, 16), I(STAFF, 30, 2, STAFF, 17), I(STAFF, 17, 2, STAFF, 17), I(WAND, 30, 2, WAND, 12),
	       I(WAND, 12, 2, WAND, 12), I(ROD, 0, 5, ROD, 8), I(SCROLL, 53, 1, SCROLL, 32) } },
	{ 8, { },
	     { I(RING, 50, 2, RING, 43), I(WAND, 30, 1, WAND, 10), I(WAND, 10, 1, WAND, 10), I(SCROLL, 53, 1, SCROLL, 36),
	       I(BOTTLE, 1, 1, POTION, 9) } },
	{ 9, { E(32, CROWN, 5), E(32, HELM, 5) },
	     { I(RING, 50, 6, RING, 39), I(STAFF, 30, 1, STAFF, 8), I(STAFF, 8, 1, STAFF, 8), I(WAND, 30, 1, WAND, 7),
	       I(WAND, 7, 1, WAND, 7), I(ROD, 0, 3, ROD, 4), I(SCROLL, 53, 1, SCROLL, 24), I(BOTTLE, 1, 2, POTION, 24) } },
	{ 10, { E(78, SWORD, 10), E(78, HAFTED, 10), E(78, POLEARM, 10), E(78, AXE, 10) },
	      { I(RING, 50, 5, RING, 46), I(WAND, 30, 4, WAND, 25), I(WAND, 25, 4, WAND, 25), I(ROD, 0, 5, ROD, 19),
	        I(SCROLL, 53, 2, SCROLL, 50), I(BOTTLE, 1, 3, POTION, 10) } },
	{ 11, { E(60, BOOTS, 13), E(9, SOFT_ARMOR, 10), E(9, HARD_ARMOR, 10) },
	      { I(RING, 50, 6, RING, 31), I(STAFF, 30, 2, STAFF, 22), I(STAFF, 22, 2, STAFF, 22), I(ROD, 0, 9, ROD, 11),
	        I(BOTTLE, 1, 33, POTION, 59) } },
	{ 12, { E(27, HELM, 10), E(27, CROWN, 10), E(15, BOOTS, 6) },
	      { I(AMULET, 16, 6, AMULET, 8), I(RING, 50, 5, RING, 25), I(STAFF, 30, 3, STAFF, 19), I(STAFF, 19, 3, STAFF, 19),
	        I(ROD, 0, 9, ROD, 2), I(SCROLL, 53, 99, SCROLL, 52), I(BOTTLE, 1, 2, POTION, 40) } },
	{ 13, { E(68, SWORD, 15), E(68, HAFTED, 15), E(68, POLEARM, 15), E(68, AXE, 15) },
	      { I(BOTTLE, 1, 2, POTION, 63), I(STAFF, 30, 2, STAFF, 18), I(STAFF, 18, 2, STAFF, 18), I(WAND, 30, 2, WAND, 17),
	        I(WAND, 17, 2, WAND, 17), I(ROD, 0, 5, ROD, 9), I(SCROLL, 53, 3, SCROLL, 45) } },
	{ 14, { E(42, CLOAK, 12), E(58, BOOTS, 12) },
	      { I(BOTTLE, 1, 2, POTION, 8), I(WAND, 30, 1, WAND, 11), I(WAND, 11, 2, WAND, 11), I(STAFF, 30, 1, STAFF, 0),
	        I(STAFF, 0, 1, STAFF, 0), I(ROD, 0, 6, ROD, 16), I(RING, 50, 8, RING, 53), I(AMULET, 16, 3, AMULET, 0) } },
	{ 15, { E(25, CROWN, 8), E(25, HELM, 8), E(67, SWORD, 7), E(67, HAFTED, 7), E(67, POLEARM, 7), E(67, AXE, 7) },
	      { I(BOTTLE, 1, 7, POTION, 58), I(WAND, 30, 2, WAND, 4), I(WAND, 4, 2, WAND, 4), I(STAFF, 30, 3, STAFF, 5),
	        I(STAFF, 5, 3, STAFF, 5), I(ROD, 0, 7, ROD, 7), I(RING, 50, 5, RING, 22), I(AMULET, 16, 6, AMULET, 5),
	        I(SCROLL, 53, 2, SCROLL, 12) } },
	{ 16, { E(41, CLOAK, 6) },
	      { I(BOTTLE, 1, 7, POTION, 60), I(WAND, 30, 1, WAND, 6), I(WAND, 6, 1, WAND, 6), I(STAFF, 30, 2, STAFF, 29),
	        I(STAFF, 29, 2, STAFF, 29), I(ROD, 0, 20, ROD, 28), I(RING, 50, 8, RING, 44), I(AMULET, 16, 2, AMULET, 3),
	        I(SCROLL, 53, 2, SCROLL, 16) } },
	{ 17, { E(6, SOFT_ARMOR, 4), E(6, HARD_ARMOR, 4), E(17, SHIELD, 4), E(74, SWORD, 9), E(74, POLEARM, 9),
	        E(74, HAFTED, 9), E(121, SHOT, 2), E(121, ARROW, 2), E(121, BOLT, 2) },
	      { I(BOTTLE, 1, 10, POTION, 56), I(WAND, 30, 2, WAND, 21), I(WAND, 21, 2, WAND, 21), I(STAFF, 30, 1, STAFF, 7),
	        I(STAFF, 7, 1, STAFF, 7), I(ROD, 0, 15, ROD, 25), I(RING, 50, 6, RING, 47), I(AMULET, 16, 40, AMULET, 9),
	        I(SCROLL, 53, 3, SCROLL, 22) } },
	{ 18, { E(49, GLOVES, 15), E(59, BOOTS, 15), E(66, SWORD, 23), E(66, POLEARM, 23), E(66, HAFTED, 23), E(66, AXE, 23) },
	      { I(BOTTLE, 1, 1, POTION, 11), I(WAND, 30, 1, WAND, 8), I(WAND, 8, 1, WAND, 8), I(STAFF, 30, 2, STAFF, 20),
	        I(STAFF, 20, 2, STAFF, 20), I(ROD, 0, 10, ROD, 5), I(RING, 50, 6, RING, 21), I(AMULET, 16, 15, AMULET, 13),
	        I(SCROLL, 53, 3, SCROLL, 21) } },
};
#undef E
#undef I
// clang-format on

int alchemist_baterie = -1;
int alchemist_num;
bool alchemist_ego;
int alchemist_charge;

int alchemist_recipe_find(int essence)
{
	for (int r = 0; r < ALCHEMIST_RECIPES; r++)
		if (alchemist_recipes[r].essence == essence) return r;
	return -1;
}

// The row of the chosen essence, or none while no essence was chosen.
static const alchemist_recipe_row *chosen_row(void)
{
	if (alchemist_baterie < 0 || alchemist_baterie >= ALCHEMIST_RECIPES) return nullptr;
	return &alchemist_recipes[alchemist_baterie];
}

// The entry of the row that works on the object: an item recipe by class
// and sub-kind first, then an ego recipe by class; -1 when none.
static int recipe_for(const alchemist_recipe_row *row, const object_type *o_ptr, bool *ego)
{
	for (int i = 0; i < ALCHEMIST_ENTRIES; i++) {
		const alchemist_item_recipe *r = &row->item[i];
		if (r->tval && r->tval == o_ptr->tval && r->sval == o_ptr->sval) {
			*ego = FALSE;
			return i;
		}
	}
	for (int i = 0; i < ALCHEMIST_ENTRIES; i++) {
		const alchemist_ego_recipe *r = &row->ego[i];
		if (r->tval && r->tval == o_ptr->tval) {
			*ego = TRUE;
			return i;
		}
	}
	return -1;
}

bool item_tester_hook_powerable(object_type *o_ptr)
{
	const alchemist_recipe_row *row = chosen_row();
	if (!row || artifact_p(o_ptr)) return FALSE;
	bool ego;
	return recipe_for(row, o_ptr, &ego) >= 0;
}

bool item_tester_hook_extractable(object_type *o_ptr)
{
	if (artifact_p(o_ptr) || (o_ptr->ident & IDENT_CURSED)) return FALSE;
	if (k_info[o_ptr->k_idx].know) return FALSE;
	switch (o_ptr->tval) {
	case TV_POTION:
	case TV_POTION2:
	case TV_RING:
	case TV_AMULET:
	case TV_SCROLL:
	case TV_ROD: return TRUE;
	case TV_ROD_MAIN: return o_ptr->pval != 0;
	case TV_WAND:
	case TV_STAFF: {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		return !(f4 & TR4_RECHARGED);
	}
	default: return FALSE;
	}
}

// A new object of the kind, known at sight as the alchemist makes it; FALSE
// when the data hold no such kind.
static bool alchemy_forge(object_type *forge, int tval, int sval, int number)
{
	s16b k = lookup_kind(tval, sval);
	if (!k) return FALSE;
	object_prep(forge, k);
	forge->number = (byte)(number < 1 ? 1 : (number > 99 ? 99 : number));
	object_aware(forge);
	object_known(forge);
	forge->ident |= IDENT_STORE;
	return TRUE;
}

// The chosen item (pack or floor) loses num without leaving its slot, so
// that the other chosen item keeps its number until the tidy.
static void alchemy_spend(int item, int num)
{
	if (item >= 0) {
		inven_item_increase(item, -num);
		inven_item_describe(item);
	} else {
		floor_item_increase(-item, -num);
		floor_item_describe(-item);
	}
}

// Used-up pack slots leave from the top down, so no slot is passed over,
// and only the pack's: the equipment is not the alchemist's to tidy.
static void alchemy_tidy(int item_a, int item_b)
{
	for (int i = INVEN_PACK; i >= 0; i--) (void)inven_item_optimize(i);
	if (item_a < 0) floor_item_optimize(-item_a);
	if (item_b < 0 && item_b != item_a) floor_item_optimize(-item_b);
}

static void need_essences(int need)
{
	msg_format("%d%s以上のエッセンスが必要です！", need, need > 9 ? "個" : "つ");
}

bool get_alchemist_target(int *item)
{
	const alchemist_recipe_row *row = chosen_row();
	if (!row) return FALSE;
	item_tester_hook = item_tester_hook_powerable;
	if (!get_item(item, "どのアイテムが対象ですか? ", "対象となるアイテムを持っていない。", USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(*item);
	if (o_ptr->tval == TV_STAFF) alchemist_charge = o_ptr->pval;
	if (o_ptr->tval == TV_WAND) alchemist_charge = o_ptr->pval / (o_ptr->number ? o_ptr->number : 1);
	alchemist_num = recipe_for(row, o_ptr, &alchemist_ego);
	return alchemist_num >= 0;
}

// The ego recipe on the target: TRUE when the ego was given.
static bool alchemy_add_ego(object_type *o_ptr, const object_type *e_ptr)
{
	const alchemist_ego_recipe *r = &chosen_row()->ego[alchemist_num];
	if (e_ptr->number < r->need) {
		need_essences(r->need);
		return FALSE;
	}
	if (o_ptr->name2) {
		msg_print("アイテムはすでに強化されている！");
		return FALSE;
	}
	if (o_ptr->number > 1) {
		msg_print("複数のアイテムは強化できない！");
		return FALSE;
	}
	o_ptr->name2 = r->ego;
	apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
	return TRUE;
}

// The item recipe: TRUE with the new object in forge.
static bool alchemy_add_item(object_type *forge, const object_type *e_ptr)
{
	const alchemist_item_recipe *r = &chosen_row()->item[alchemist_num];
	if (e_ptr->number < r->need) {
		need_essences(r->need);
		return FALSE;
	}
	if (!alchemy_forge(forge, r->result_tval, r->result_sval, 1)) return FALSE;
	if (forge->tval == TV_STAFF || forge->tval == TV_WAND) forge->pval = alchemist_charge + 1;
	if (forge->tval == TV_RING || forge->tval == TV_AMULET) {
		apply_magic(forge, max_dlv[dungeon_type], FALSE, FALSE, FALSE);
		object_aware(forge);
		object_known(forge);
	}
	return TRUE;
}

static void alchemy_add(void)
{
	int item;
	item_tester_tval = TV_BATERIE;
	if (!get_item(&item, "どのエッセンスを使いますか? ", "使えるエッセンスがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *e_ptr = get_object(item);
	alchemist_baterie = alchemist_recipe_find(e_ptr->sval);
	// An essence no recipe knows (a kind a script or a data file added)
	// does nothing and costs nothing.
	if (alchemist_baterie < 0) {
		msg_print("このエッセンスの使い道がわからない。");
		return;
	}
	energy_use = 100;
	object_tried(e_ptr);

	int target;
	bool made = FALSE;
	object_type forge{};
	if (get_alchemist_target(&target)) {
		object_type *o_ptr = get_object(target);
		if (alchemist_ego) made = alchemy_add_ego(o_ptr, e_ptr);
		else made = alchemy_add_item(&forge, e_ptr);
	}

	// What is used goes before the pack is reordered: the reorder may move
	// the improved object past the essences' slot.
	if (made) {
		int need = alchemist_ego ? chosen_row()->ego[alchemist_num].need : chosen_row()->item[alchemist_num].need;
		if (!alchemist_ego) {
			object_type *o_ptr = get_object(target);
			bool wands = o_ptr->tval == TV_WAND;
			alchemy_spend(target, 1);
			if (wands) o_ptr->pval -= alchemist_charge;
		}
		alchemy_spend(item, need);
		alchemy_tidy(item, alchemist_ego ? item : target);
		if (!alchemist_ego) inven_carry_or_drop(&forge);
	}
	combine_pack();
	reorder_pack();
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}

void rod_tip_extract(object_type *o_ptr, int item)
{
	(void)item;
	object_type tip;
	// A rod whose tip names no kind keeps it.
	if (!alchemy_forge(&tip, TV_ROD, o_ptr->pval, 1)) return;
	tip.ident &= ~IDENT_STORE;
	// The rod loses its tip before the tip goes into the pack, which may
	// move the rod to another slot.
	o_ptr->pval = 0;
	inven_carry_or_drop(&tip);
	p_ptr->window |= PW_INVEN;
}

// The first item recipe of all the rows whose result is the object's kind.
static bool extract_recipe(const object_type *o_ptr, int *row, int *entry)
{
	for (int r = 0; r < ALCHEMIST_RECIPES; r++) {
		for (int i = 0; i < ALCHEMIST_ENTRIES; i++) {
			const alchemist_item_recipe *e = &alchemist_recipes[r].item[i];
			if (e->tval && e->result_tval == o_ptr->tval && e->result_sval == o_ptr->sval) {
				*row = r;
				*entry = i;
				return TRUE;
			}
		}
	}
	return FALSE;
}

static void alchemy_extract(void)
{
	int item;
	item_tester_hook = item_tester_hook_extractable;
	if (!get_item(&item, "どのアイテムから抽出しますか? ", "エッセンスを抽出できるアイテムを持っていない。", USE_INVEN))
		return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->tval == TV_ROD_MAIN) {
		rod_tip_extract(o_ptr, item);
		return;
	}
	int row, entry;
	if (!extract_recipe(o_ptr, &row, &entry)) {
		k_info[o_ptr->k_idx].know = TRUE;
		return;
	}
	const alchemist_item_recipe *r = &alchemist_recipes[row].item[entry];

	bool device = o_ptr->tval == TV_WAND || o_ptr->tval == TV_STAFF;
	// One staff of a stack is worked on alone (staffs keep their charges
	// each, wands share them).
	object_type single;
	object_type *w_ptr = o_ptr;
	bool split = o_ptr->tval == TV_STAFF && o_ptr->number > 1;
	if (split) {
		object_copy(&single, o_ptr);
		single.number = 1;
		inven_item_increase(item, -1);
		w_ptr = &single;
	}
	if (device && w_ptr->pval > 0) w_ptr->pval--;
	bool blank = !device || w_ptr->pval < w_ptr->number;

	// The split staff that stays a staff goes back to the pack; one that
	// turns blank is the one replaced.
	if (!split && blank) inven_item_increase(item, -1);
	inven_item_describe(item);
	alchemy_tidy(item, item);
	if (split && !blank) inven_carry_or_drop(&single);

	object_type forge;
	if (blank && alchemy_forge(&forge, r->tval, r->sval, 1)) inven_carry_or_drop(&forge);
	if (alchemy_forge(&forge, TV_BATERIE, alchemist_recipes[row].essence, r->need)) inven_carry_or_drop(&forge);
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}

bool magic_essence(void)
{
	int total = 0;
	for (int i = 0; i <= INVEN_PACK; i++) {
		const object_type *o_ptr = &inventory[i];
		if (o_ptr->k_idx && o_ptr->tval == TV_BATERIE && o_ptr->sval == 12) total += o_ptr->number;
	}
	if (total < p_ptr->lev) {
		msg_format("魔法のエッセンスが%d以上必要です。", (int)p_ptr->lev);
		return FALSE;
	}
	msg_print("全てのエッセンスが使われた。");
	for (int i = 0; i <= INVEN_PACK; i++) {
		object_type *o_ptr = &inventory[i];
		if (o_ptr->k_idx && o_ptr->tval == TV_BATERIE && o_ptr->sval == 12) inven_item_increase(i, -o_ptr->number);
	}
	alchemy_tidy(0, 0);
	return TRUE;
}

void do_cmd_toggle_artifact(bool second)
{
	if (second) {
		do_cmd_create_artifact();
		return;
	}
	msg_print("アーティファクトを作成すると永久に基本ＨＰが1点減少します。");
	if (!get_check("それでも作成しますか？")) return;
	if (!magic_essence()) return;

	int item;
	item_tester_hook = item_tester_hook_artifactable;
	if (!get_item(&item, "どのアイテムを使用しますか? ", "使えるアイテムがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (!artifact_ready(item, o_ptr)) return;
	p_ptr->hp_mod--;
	o_ptr->art_flags4 |= TR4_ART_EXP;
	p_ptr->update |= PU_HP;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}

void do_cmd_alchemist(void)
{
	if (p_ptr->antimagic) {
		msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
		return;
	}
	alchemist_charge = 0;
	const object_type *gloves = &inventory[INVEN_HANDS];
	if (!gloves->k_idx || gloves->tval != TV_GLOVES || gloves->sval != 1) {
		msg_print("錬金術を行うには手袋を身につけていなければなりません。");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて集中できない！");
		return;
	}

	bool high = p_ptr->lev >= 25;
	cptr prompt = high ? "エッセンスの追加[A]、抽出[E]、アーティファクトの生成[C], 能力固定[T]?" : "エッセンスの追加[A]、抽出[E]?";
	char ch;
	// Keys that choose nothing cannot hold the prompt for ever.
	for (int keys = 0; keys < 100000 && get_com(prompt, &ch); keys++) {
		if (ch == 'A' || ch == 'a') {
			alchemy_add();
			break;
		}
		if (ch == 'E' || ch == 'e') {
			alchemy_extract();
			break;
		}
		if (high && (ch == 'C' || ch == 'c')) {
			do_cmd_toggle_artifact(FALSE);
			break;
		}
		if (high && (ch == 'T' || ch == 't')) {
			do_cmd_toggle_artifact(TRUE);
			break;
		}
	}
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
}
