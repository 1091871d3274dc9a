// Class powers: the class power rows and their menu (mind powers,
// necromancy, mimicry), possession, prayer, and the power-mage's random
// spells.
#pragma once

#include "core/h-basic.h"

// Random spells made so far (at most 100), and the maker of one more.
extern s16b spell_num;
void generate_spell(int plev);

// The power mage's generated spells.
#define MAX_RANDOM_SPELLS 100
struct random_spell_entry {
	char desc[30];
	char name[30];
	s16b mana;
	s16b cost2; // never set by the game; kept in the savefile
	u32b flags; // PROJECT_ flags
	byte gf; // projection type
	byte radius;
	byte dam_sides;
	byte dam_dice;
	byte level; // the character's level when made
	byte untried; // 1 until first cast successfully
};
extern random_spell_entry random_spells[MAX_RANDOM_SPELLS];
// Cuts a spell read from outside (a savefile) into what generate_spell makes:
// its level, mana, radius and dice.
void random_spell_cut(random_spell_entry *s);
// The power mage's menu of its random spells (show: the descriptions
// shown); none when cancelled.
random_spell_entry *select_spell(bool show);
// The spell menu's second step over group (spells 10 x group on), and the
// list of its count spells.
random_spell_entry *select_spell_from_batch(int group, bool show);
void print_spell_batch(int group, int count);
// The name of a random spell from its shape and element, the element word
// of a projection type (out holds 32 bytes), and a spell's failure chance.
void name_spell(random_spell_entry *s);
void describe_attack_fully(int gf, char *out);
int spell_chance_random(const random_spell_entry *s);

// The runecrafter's memorised spells.
#define MAX_RUNES 100
struct rune_spell_entry {
	char name[30];
	s16b type; // projection type: the primary rune's sval
	u16b runes; // secondary runes, bit s for sval s
	s16b mana;
};
extern rune_spell_entry rune_spells[MAX_RUNES];
extern s16b rune_num;
// Casts a rune spell at percent of its mana; the mana it takes.
int rune_exec(rune_spell_entry *s, int percent);
// Building rune spells: the secondary runes picked so far, the menu of
// the memorised spells, the runes a spell needs, and its numbers.
#define RUNE_SELF 0x01
#define RUNE_ARROW 0x02
#define RUNE_RAY 0x04
#define RUNE_SPHERE 0x08
#define RUNE_VIEW 0x10
#define RUNE_STORM 0x20
#define RUNE_STONE 255 // the secondary rune that holds a carved spell
// The shapes the secondary runes give, one row per sval in sval order: the
// complexity a shape adds, whether it asks for a direction, whether it is
// a ball (its radius from the dice), whether it may strike the caster, and
// its projection flags.
#define RUNE_SHAPE_ROWS 6
struct rune_shape_row {
	byte sval;
	byte complexity;
	bool aimed;
	bool ball;
	bool self;
	u32b flg;
};
extern const rune_shape_row rune_shapes[RUNE_SHAPE_ROWS];
// The row of a secondary rune's sval, none for the stone and unknown svals.
const rune_shape_row *rune_shape_find(int sval);
extern u16b rune_combine;
bool get_runespell(rune_spell_entry *s);
void rune_calc_power(int *power, int *dice);
int spell_chance_rune(const rune_spell_entry *s);
bool test_runespell(const rune_spell_entry *s);
// The memorised spell chosen from the menu (show: listed at once), or
// FALSE when there is none or the menu was cancelled.
bool select_runespell(bool show, int *index);
void do_cmd_rune(void);
void do_cmd_rune_add(void);
void do_cmd_rune_add_mem(void);
void do_cmd_rune_carve(void);
void do_cmd_rune_del(void);
void do_cmd_rune_cast(void);
void do_cmd_runestone(void);

// The alchemist's recipes, one row per essence: what an essence turns a
// blank kind into (item recipes), and the egos it gives a class of weapon
// or armour; an entry of class 0 is empty.
#define ALCHEMIST_RECIPES 18
#define ALCHEMIST_ENTRIES 9
struct alchemist_ego_recipe {
	s16b ego; // e_info index
	byte tval;
	s16b need; // essences used
};
struct alchemist_item_recipe {
	byte tval, sval; // the blank kind
	s16b need;
	byte result_tval, result_sval;
};
struct alchemist_recipe_row {
	s16b essence; // the TV_BATERIE sval
	alchemist_ego_recipe ego[ALCHEMIST_ENTRIES];
	alchemist_item_recipe item[ALCHEMIST_ENTRIES];
};
extern const alchemist_recipe_row alchemist_recipes[ALCHEMIST_RECIPES];
// The row of the essence's sval, -1 for an essence no row holds.
int alchemist_recipe_find(int essence);
// One alchemy action: the essence's row (-1 before one is chosen), the
// entry of the row, whether it is an ego recipe, and the charges a wand or
// staff carries over.
extern int alchemist_baterie;
extern int alchemist_num;
extern bool alchemist_ego;
extern int alchemist_charge;
struct object_type;
bool get_alchemist_target(int *item);
bool item_tester_hook_powerable(object_type *o_ptr);
bool item_tester_hook_extractable(object_type *o_ptr);
void rod_tip_extract(object_type *o_ptr, int item);
bool magic_essence(void);
void do_cmd_toggle_artifact(bool second);

// The class magic systems the 'm' key reaches.
void do_cmd_mindcraft(void);
// The mind powers' rows of the spell sub-window, drawn on the current term.
void display_mind_powers(void);
void do_cmd_unbeliever(void);
void do_cmd_blade(void);
void do_cmd_alchemist(void);
void do_cmd_mimic(void);
void do_cmd_powermage(void);
void do_cmd_runecrafter(void);
void do_cmd_archer(void);
void do_cmd_possessor(void);
void do_cmd_summoner(void);

// One class power: the mind powers, the necromancer's and the mimic's
// powers, and the lists scripts make. A row's place in its table is its
// number; tables run by level.
struct magic_power {
	s32b min_lev;
	s32b mana_cost;
	s32b fail; // base failure percentage
	cptr name;
	cptr jname;
	cptr desc; // one line, shown on request
};

// Writes the information text of a row at the current level into buf
// (MAGIC_POWER_INFO_LEN bytes); empty for a row with nothing to say.
typedef void (*magic_power_info)(char *buf, int power);
#define MAGIC_POWER_INFO_LEN 80

#define MINDCRAFT_POWERS 12
#define NECRO_POWERS 5
#define MIMIC_POWERS 5
extern const magic_power mindcraft_powers[MINDCRAFT_POWERS];
extern const magic_power necro_powers[NECRO_POWERS];
extern const magic_power mimic_powers[MIMIC_POWERS];
void mindcraft_info(char *buf, int power);
void necro_info(char *buf, int power);
void mimic_info(char *buf, int power);

// The stat index (stat_ind) of the class's spell stat; intelligence for a
// class whose stat is out of range.
int class_spell_ind(void);
// The class power failure chance of a row in percent (5..95 by the class's
// spell stat, the mana short and the stun).
int magic_power_chance(const magic_power *spell);
// The class power menu over count rows: TRUE with the row in *sn, FALSE
// (and *sn -1) when cancelled or when no row is open at this level.
bool get_magic_power(int *sn, const magic_power *table, int count, magic_power_info info);

// The necromancer's menu (racial power 48).
void do_cmd_necromancer(void);
// The mimic's first power: taking or leaving the cloak's form.
void do_cmd_mimic_lore(void);
// The failure chance of a cloak form of the given base.
int get_mimic_chance(int base);

// One random help of the deity to a character in great danger.
void help_side_effect(void);

// The beastmaster's call (racial power 47) and the blade master's dodge
// report (racial power 60).
void do_cmd_beastmaster(void);
void use_ability_blade(void);

// The parts of the archer's, unbeliever's and summoner's arts: what ammunition
// is made of, the anti-magic field's switch, the totem from a corpse, the
// summon from a totem and the full summon of a complete totem (item its
// place in the pack or, below 0, on the floor).
struct object_type;
bool item_tester_hook_convertible(object_type *o_ptr);
void do_cmd_unbeliever_antimagic(void);
void do_cmd_summoner_extract(void);
void do_cmd_summoner_summon(void);
void summon_true(int race, int item);
