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
	bool cancelled; // a device's choice was refused: no charge is spent, a rod's mana comes back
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

// ---- Activations: fixed artifacts and random-artifact powers ----

// A time in turns: randint(rand) + plus, or plus alone.
struct use_turns {
	s16b rand, plus;
};
int use_turns_value(use_turns t);

// An activation row gives its recharge time (0 for none), or
// ACTIVATION_CANCELLED when a prompt was refused (no recharge), or this when
// it did nothing and the object's kind or nature acts instead.
#define ACTIVATION_BY_KIND (-2)

// An activation by its number: a fixed artifact's index, or the number of a
// random artifact's power.
struct power_row {
	s16b num{};
	int (*act)(const power_row &p){};
	cptr text{}, text2{}; // said first
	int gf{}; // bolts and balls: the element, the damage and the radius
	use_roll dam{}; // (drains and heals: the damage or the healing)
	int rad{};
	bool (*call)(void){}; // routines that are the whole effect
	void (*deed)(void){};
	bool (*on)(int){}; // a routine of the aim, or of arg
	bool (*aim_with)(int dir, int arg){};
	int arg{};
	bool (*set)(int){}; // a timed effect: randint(base) + plus turns more
	s16b player_type::*counter{}; // (hastes and resistances read base and plus)
	s16b base{}, plus{};
	int stat{};
	use_turns recharge{};
};
extern const power_row artifact_power_table[]; // by fixed artifact
extern const int artifact_power_table_rows;
// The fixed artifact's row acts; an artifact without one acts by its kind.
int activate_fixed_artifact(int idx);
extern const power_row random_power_table[]; // by power number
extern const int random_power_table_rows;

// The shapes both tables use (cmd6-powers.cpp).
int power_bolt(const power_row &p);
int power_ball(const power_row &p);
int power_drains(const power_row &p);
int power_aimed(const power_row &p);
int power_aimed_power(const power_row &p);
int power_aimed_at_level(const power_row &p);
int power_call(const power_row &p);
int power_deed(const power_row &p);
int power_with(const power_row &p);
int power_timed(const power_row &p);
int power_cure(const power_row &p);
int power_haste(const power_row &p);
int power_resist(const power_row &p);
int power_heal(const power_row &p);
int power_recall(const power_row &p);
int power_by_kind(const power_row &p);
// Powers both tables carry, with texts of their own.
int power_map_and_light(const power_row &p);
int power_protection(const power_row &p);
int power_dispel_evil(const power_row &p);
int power_genocide(const power_row &p);
int power_mass_genocide(const power_row &p);
int power_turn_monsters(const power_row &p);
int power_cure_wounds(const power_row &p);
int power_cure_fear_and_poison(const power_row &p);
int power_identify(const power_row &p);
int power_wayfinding(const power_row &p);
// Randint(base) + plus more turns of each of the five temporary resistances.
void all_temporary_resistances(int base, int plus);

// The row macros of both activation tables.
// clang-format off
#define POWER_BOLT(n, t, g, d, s, r, p)  { .num = n, .act = power_bolt, .text = t, .gf = g, .dam = { d, s }, .recharge = { r, p } }
#define POWER_BALL(n, t, g, d, ra, r, p) { .num = n, .act = power_ball, .text = t, .gf = g, .dam = { d, 0 }, .rad = ra, .recharge = { r, p } }
#define POWER_DRAINS(n, t, d, h, p)      { .num = n, .act = power_drains, .text = t, .dam = { d, 0 }, .arg = h, .recharge = { 0, p } }
#define POWER_AIMED(n, t, fn, r, p)      { .num = n, .act = power_aimed, .text = t, .on = fn, .recharge = { r, p } }
#define POWER_AIMED_WITH(n, t, fn, a, p) { .num = n, .act = power_aimed_power, .text = t, .aim_with = fn, .arg = a, .recharge = { 0, p } }
#define POWER_AIMED_AT_LEVEL(n, fn, p)   { .num = n, .act = power_aimed_at_level, .aim_with = fn, .recharge = { 0, p } }
#define POWER_CALL(n, t, t2, fn, r, p)   { .num = n, .act = power_call, .text = t, .text2 = t2, .call = fn, .recharge = { r, p } }
#define POWER_DEED(n, t, fn, p)          { .num = n, .act = power_deed, .text = t, .deed = fn, .recharge = { 0, p } }
#define POWER_WITH(n, t, fn, a, r, p)    { .num = n, .act = power_with, .text = t, .on = fn, .arg = a, .recharge = { r, p } }
#define POWER_TIMED(n, fn, field, b, pl, r, p) { .num = n, .act = power_timed, .set = fn, .counter = &player_type::field, .base = b, .plus = pl, .recharge = { r, p } }
#define POWER_CURE(n, fn)                { .num = n, .act = power_cure, .set = fn }
#define POWER_HASTE(n, t, b, pl, r, p)   { .num = n, .act = power_haste, .text = t, .base = b, .plus = pl, .recharge = { r, p } }
#define POWER_RESIST(n, t, b, pl, p)     { .num = n, .act = power_resist, .text = t, .base = b, .plus = pl, .recharge = { 0, p } }
#define POWER_HEAL(n, t, t2, hp, p)      { .num = n, .act = power_heal, .text = t, .text2 = t2, .dam = { hp, 0 }, .recharge = { 0, p } }
#define POWER_RECALL(n, t, p)            { .num = n, .act = power_recall, .text = t, .recharge = { 0, p } }
#define POWER_SHARED(n, fn, t)           { .num = n, .act = fn, .text = t }
#define POWER_OWN(n, fn)                 { .num = n, .act = fn }
// clang-format on

// ---- Egos' and kinds' powers ----

// An ego's power by ego number, with the recharge drawn after it.
struct ego_power_row {
	s16b num{};
	int rank{}; // of an object's two egos, the one of lower rank acts
	void (*act)(object_type *o_ptr){};
	use_turns recharge{};
	bool before_songs{}; // it acts even on an instrument
};
extern const ego_power_row ego_power_table[];
extern const int ego_power_table_rows;

// One breath dragon armour may draw.
struct breath_choice {
	int gf;
	cptr name;
};
// Dragon armour by sval.
struct dragon_row {
	s16b num{};
	const breath_choice *choices{};
	int count{};
	int dam{}, rad{};
	bool stop{}; // the text ends in a stop
	use_turns again{}; // a recharge that replaces the first drawn
};
extern const dragon_row dragon_table[];
extern const int dragon_table_rows;

// A ring's or an amulet's power by sval.
struct kind_power_row {
	s16b num{};
	void (*act)(const kind_power_row &k, object_type *o_ptr, int item){};
	int gf{}; // the element of its ball, and the resistance it lends
	bool (*set)(int){};
	s16b player_type::*counter{};
};
extern const kind_power_row amulet_power_table[];
extern const int amulet_power_table_rows;
extern const kind_power_row ring_power_table[];
extern const int ring_power_table_rows;
