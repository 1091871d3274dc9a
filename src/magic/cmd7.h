// Class powers: the power-mage's random spells.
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
// The power mage's menu of its random spells (show: the descriptions
// shown); none when cancelled.
random_spell_entry *select_spell(bool show);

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
