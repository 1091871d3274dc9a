// A fair start: the money a new character of every class is rolled buys the
// first purchases the help recommends, and every class's kit fits its first
// hour (armour better than a rag, a weapon to fight with, nothing a shop
// would buy back for a fortune).
#include "player/birth_fixture.h"
#include "support/world_fixture.h"

#include "../../tools/careful_play.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

class FairStart : public WorldTest {};

// Two potions of Cure Light Wounds, three scrolls of Phase Door and five
// flasks of oil (general.txt), at a third above their worth as a shop
// asks it.
s32b first_purchases(void)
{
	struct {
		int tval, sval, number;
	} list[] = { { 71, 34, 2 }, { 70, 8, 3 }, { 77, 0, 5 } };
	s32b total = 0;
	for (auto &p : list) {
		s16b k = lookup_kind(p.tval, p.sval);
		EXPECT_GT(k, 0) << p.tval << "/" << p.sval;
		if (k > 0) total += k_info[k].cost * p.number;
	}
	return total * 4 / 3;
}

TEST_F(FairStart, EveryClassCanBuyTheFirstPurchases)
{
	s32b need = first_purchases();
	ASSERT_GT(need, 0);
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	p_ptr->prace = 0;
	p_ptr->pracem = 0;
	p_ptr->maximize = FALSE;
	Rand_state_init(2027);
	int classes = 0;
	for (int c = 0; c < max_c_idx; c++) {
		if (!class_info[c].title) continue;
		classes++;
		p_ptr->pclass = (byte)c;
		cp_ptr = &class_info[c];
		std::vector<s32b> gold;
		for (int i = 0; i < 1000; i++) {
			get_stats();
			get_history();
			get_money();
			gold.push_back(p_ptr->au);
		}
		std::sort(gold.begin(), gold.end());
		cptr name = c_name + class_info[c].title;
		// Nineteen in twenty can, and the middle character has room to spare.
		EXPECT_GE(gold[50], need) << name;
		EXPECT_GE(gold[500], need * 3 / 2) << name;
	}
	EXPECT_GT(classes, 20);
}

TEST_F(FairStart, EveryKitFitsTheFirstHour)
{
	for (int c = 0; c < max_c_idx; c++) {
		const player_class *cp = &class_info[c];
		if (!cp->title) continue;
		cptr name = c_name + cp->title;
		for (int i = 0; i < cp->obj_num; i++) {
			s16b k = lookup_kind(cp->obj_tval[i], cp->obj_sval[i]);
			ASSERT_GT(k, 0) << name << " " << i;
			const object_kind *k_ptr = &k_info[k];
			// A rag is no armour to start with.
			EXPECT_FALSE(k_ptr->tval == TV_SOFT_ARMOR && k_ptr->sval == 1) << name;
			// A first weapon is one a shop sells a beginner.
			if (k_ptr->tval == TV_SWORD || k_ptr->tval == TV_HAFTED || k_ptr->tval == TV_POLEARM || k_ptr->tval == TV_AXE) {
				EXPECT_LE(k_ptr->cost, 400) << name;
				// A class that fights badly with an edge starts with a blunt weapon.
				if (cp->flags1 & PR1_BLESS_WEAPON) {
					EXPECT_EQ(k_ptr->tval, TV_HAFTED) << name;
				}
			}
		}
	}
	// The ranger has a blade beside the bow.
	for (int c = 0; c < max_c_idx; c++) {
		const player_class *cp = &class_info[c];
		if (!cp->title || std::string(c_name + cp->title) != "Ranger") continue;
		bool blade = false;
		for (int i = 0; i < cp->obj_num; i++) blade |= cp->obj_tval[i] == TV_SWORD;
		EXPECT_TRUE(blade);
	}
}

// How a new character of a class fights on its first level (one or more).
enum first_fight { MELEE = 1, LAUNCHER = 2, MARTIAL_ARTS = 4, RUNES = 8 };

struct kit_row {
	cptr title;
	int fight;
};

const kit_row kit_rows[] = {
	{ "Warrior", MELEE }, { "Mage", MELEE }, { "Priest", MELEE }, { "Thief", MELEE }, { "Ranger", MELEE | LAUNCHER },
	{ "Paladin", MELEE }, { "Illusionist", MELEE }, { "Mentalist", MELEE }, { "Unbeliever", MELEE },
	{ "Blademaster", MELEE }, { "Alchemist", MELEE }, { "Mimic", MELEE }, { "Forcemage", MELEE },
	{ "Runecarver", MELEE | RUNES }, { "Archer", MELEE | LAUNCHER }, { "Possessor", MELEE }, { "Merchant", MELEE },
	{ "Summoner", MELEE }, { "Beastmaster", MELEE }, { "Necromancer", MELEE }, { "Bard", MELEE },
	{ "Symbiont", MELEE }, { "Daemonologist", MELEE }, { "Druid", MELEE | LAUNCHER }, { "Monk", MARTIAL_ARTS },
	{ "Chaosbound", MELEE }, { "Weaponmaster", MELEE },
};

// Made through the creation screens and dressed in its kit as a new
// player would dress it (an ill-suited weapon is put away).
using FairKit = BirthWorldMore;

// Every class wears a body armour from its kit at no cost to its casting or
// its martial arts, and can strike at level 1 the way its row gives: a
// weapon it wields well, a launcher with shots or arrows for it, runes to
// cast with, or bare hands.
TEST_F(FairKit, EveryClassStartsArmouredAndArmed)
{
	int rows = 0;
	for (int c = 0; c < max_c_idx; c++) {
		if (!class_info[c].title) continue;
		std::string title = c_name + class_info[c].title;
		SCOPED_TRACE(title);
		const kit_row *row = nullptr;
		for (const kit_row &r : kit_rows)
			if (title == r.title) row = &r;
		ASSERT_NE(row, nullptr) << "a class without its row";
		rows++;
		ASSERT_TRUE(careful::make_character(c, 11));
		careful::wield_kit();
		p_ptr->update |= PU_BONUS | PU_MANA;
		handle_stuff();
		const object_type *body = &inventory[INVEN_BODY];
		EXPECT_TRUE(body->tval == TV_SOFT_ARMOR || body->tval == TV_HARD_ARMOR || body->tval == TV_DRAG_ARMOR)
		    << "no body armour";
		EXPECT_GT(body->k_idx ? k_info[body->k_idx].ac : 0, 2) << "more than a robe";
		EXPECT_FALSE(p_ptr->cumber_armor);
		EXPECT_FALSE(p_ptr->cumber_glove);
		EXPECT_FALSE(monk_heavy_armor());
		const object_type *weapon = &inventory[INVEN_WIELD];
		if (row->fight & MELEE) {
			// A daemonologist's first book is a blade of its own.
			EXPECT_GT(weapon->k_idx ? weapon->dd * weapon->ds : 0, 1) << "a weapon";
			EXPECT_FALSE(p_ptr->icky_wield);
		}
		if (row->fight & LAUNCHER) {
			EXPECT_TRUE(inventory[INVEN_BOW].k_idx) << "a launcher";
			int ammo = careful::ammunition();
			EXPECT_GE(ammo, 0);
			EXPECT_GE(ammo >= 0 ? inventory[ammo].number : 0, 10);
		}
		if (row->fight & RUNES) {
			// A rune of an element and a rune of a shape: a spell to cast.
			bool element = false, shape = false;
			for (int i = 0; i < INVEN_PACK; i++) {
				element |= inventory[i].tval == TV_RUNE1 && inventory[i].sval > 0;
				shape |= inventory[i].tval == TV_RUNE2 && inventory[i].sval != 255;
			}
			EXPECT_TRUE(element && shape) << "runes to cast with";
		}
		if (row->fight & MARTIAL_ARTS) {
			EXPECT_FALSE(weapon->k_idx);
			EXPECT_TRUE(race_class_flags1() & PR1_MONK_SPECIAL);
		}
	}
	EXPECT_EQ(rows, (int)(sizeof kit_rows / sizeof kit_rows[0]));
}

} // namespace
