// Class powers: the power-mage's random spells.
#pragma once

#include "core/h-basic.h"

// Random spells made so far (at most 100), and the maker of one more.
extern s16b spell_num;
void generate_spell(int plev);

// The class magic systems the 'm' key reaches.
void do_cmd_mindcraft(void);
void do_cmd_unbeliever(void);
void do_cmd_blade(void);
void do_cmd_alchemist(void);
void do_cmd_mimic(void);
void do_cmd_powermage(void);
void do_cmd_runecrafter(void);
void do_cmd_archer(void);
void do_cmd_possessor(void);
void do_cmd_summoner(void);
