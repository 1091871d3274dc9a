// Stand-ins for spell services not built yet: spell_num, generate_spell,
// the random spells, the rune spells with their casting, the class magic
// commands, the beastmaster's call, the blade master's dodge report and the
// borrowed monster spells.
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/powers.h"

s16b spell_num; // stand-in

// stand-in: only counts the spell it would make
void generate_spell(int)
{
	if (spell_num < 100) spell_num++;
}

random_spell_entry random_spells[MAX_RANDOM_SPELLS]; // stand-in
bool unsafe; // stand-in
random_spell_entry *select_spell(bool) { return nullptr; } // stand-in: no random spell to pick yet

void do_cmd_unbeliever(void) { cmd_not_available(); } // stand-in
void do_cmd_blade(void) { cmd_not_available(); } // stand-in
void do_cmd_powermage(void) { cmd_not_available(); } // stand-in
void do_cmd_archer(void) { cmd_not_available(); } // stand-in
void do_cmd_summoner(void) { cmd_not_available(); } // stand-in
void do_cmd_beastmaster(void) {} // stand-in: no animal answers the call yet
void use_ability_blade(void) {} // stand-in: the dodge chance is not told yet
