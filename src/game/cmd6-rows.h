// The rows of the item uses: one table for each numbered family, in its
// numbers' order, with data columns for the shapes that repeat and a named
// handler for a row that needs more; what a use carries from its row back
// to the command that applies it. The commands in cmd6-*.cpp find their
// rows here; the table tests read them.
#pragma once

#include "core/h-basic.h"
#include "player/player.h"

struct object_type;

// A dice roll, or a fixed amount when there are no sides.
struct use_roll {
	s16b dice, sides;
};
int use_roll_value(use_roll r);

// What one use did, filled by its row and applied once after it ran.
struct item_use {
	int dir; // the aim taken before the row ran
	bool ident; // the player noticed what it did
	bool used_up; // FALSE keeps the object (or its charge)
	bool cancelled; // a prompt was refused: the rod's mana comes back
};

// An index from number to row over one table, built on first use. Numbers
// outside 0..MAX-1, or without a row, find nothing.
template <class Row, int MAX>
struct row_index {
	const Row *by_num[MAX];
	bool built;
};
template <class Row, int MAX>
const Row *find_row(row_index<Row, MAX> &ix, const Row *table, int rows, int num)
{
	if (!ix.built) {
		for (int i = 0; i < rows; i++)
			if (table[i].num >= 0 && table[i].num < MAX) ix.by_num[table[i].num] = &table[i];
		ix.built = TRUE;
	}
	return (num >= 0 && num < MAX) ? ix.by_num[num] : nullptr;
}

// ---- Potions ----

// A potion by its sval. A row without a handler is a kind the scripts give
// its effect; drinking it never teaches it.
struct potion_row {
	s16b num{};
	bool (*quaff)(const potion_row &p, int pval){};
	cptr text[2]{}; // what the draught tastes of
	bool (*set)(int){}; // a timed effect: randint(base) + plus turns more
	s16b player_type::*counter{};
	s16b base{}, plus{};
	bool (*resisted)(void){}; // ... unless this holds
	int stat{};
	use_roll amount{}; // hit points or sanity healed
	bool (*call)(void){}; // a routine that is the whole effect
};
extern const potion_row potion_table[]; // first class, TV_POTION
extern const int potion_table_rows;
extern const potion_row potion2_table[]; // second class, TV_POTION2
extern const int potion2_table_rows;

// ---- Scrolls ----

// A scroll by its sval. A row without a handler is a kind the scripts give
// its effect.
struct scroll_row {
	s16b num{};
	bool (*read)(const scroll_row &s, const object_type &scroll, item_use &w){};
	bool (*call)(void){}; // a routine that is the whole effect
	void (*act)(void){}; // ... and is always noticed
	s16b to_h{}, to_d{}, to_a{}, to_pval{}; // enchantments
	int dist{}; // a teleport's distance
	int type{}, most{}; // summons: up to randint(most) monsters of the type
	bool (*set)(int){}; // a timed effect: randint(base) + plus turns more
	s16b player_type::*counter{};
	s16b base{}, plus{};
};
extern const scroll_row scroll_table[];
extern const int scroll_table_rows;

// ---- Staves, wands and rod tips ----

// A device by its sval (a rod by its tip). A row without a handler is a
// kind the scripts give its effect.
struct device_row {
	s16b num{};
	bool (*use)(const device_row &d, item_use &w){};
	bool aimed{}; // a rod tip: zapping asks for a direction
	bool (*call)(void){}; // routines that are the whole effect
	bool (*call2)(void){};
	void (*act)(void){}; // ... and are always noticed
	bool (*on)(int){}; // a routine of the aim, or of arg
	bool (*aim_with)(int dir, int arg){};
	int arg{}; // a power, a distance, a summons' type
	int most{}; // summons: up to randint(most)
	int gf{}; // bolts and balls: the element, damage, radius and
	use_roll dam{}; // the chance in a hundred that a bolt is a beam
	int rad{};
	int beam{};
	bool (*set)(int){}; // a timed effect: randint(base) + plus turns more
	s16b player_type::*counter{};
	s16b base{}, plus{};
};
extern const device_row staff_table[];
extern const int staff_table_rows;
extern const device_row wand_table[];
extern const int wand_table_rows;
extern const device_row rod_tip_table[]; // by the tip's sval
extern const int rod_tip_table_rows;

// ---- Food, fire stones and steeped meat ----

// Food and fire stones by sval: a kind without a row does nothing.
struct food_row {
	s16b num{};
	bool (*eat)(const food_row &f){};
	bool (*set)(int){}; // a timed effect: randint(base) + plus turns more
	s16b player_type::*counter{};
	s16b base{}, plus{};
	bool (*resisted)(void){}; // ... unless this holds
	int stat{};
	use_roll amount{}; // damage, healing, or a fire stone's fuel
	cptr text{};
};
extern const food_row food_table[];
extern const int food_table_rows;
extern const food_row firestone_table[];
extern const int firestone_table_rows;

// Meat steeped in a potion, by the potion's sval.
struct steep_row {
	s16b num{};
	s16b per{}; // turns of keeping each potion adds
	s16b divide{}, cap{}; // the spoiling
	cptr text{};
};
extern const steep_row steep_table[];
extern const int steep_table_rows;
