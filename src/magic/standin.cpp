// Stand-ins for spell services not built yet: spell_names, J_spell_names,
// realm_info, the learned/forgotten/worked/level/order bookkeeping, spell_num,
// generate_spell, the random spells and the rune spells.
#include "magic/cmd5.h"
#include "magic/cmd7.h"

cptr spell_names[17][MAX_REALM_SPELLS][2]; // stand-in: no spell texts yet
cptr J_spell_names[17][MAX_REALM_SPELLS][2]; // stand-in: no spell texts yet

void display_koff(int) {} // stand-in
void display_spell_list(void) {} // stand-in

realm_spell_stats realm_info[17][MAX_REALM_SPELLS]; // stand-in: no spell table yet
u32b spell_learned[17][2]; // stand-in
u32b spell_forgotten[17][2]; // stand-in
byte spell_level[17][MAX_REALM_SPELLS]; // stand-in
byte spell_order[MAX_REALM_SPELLS]; // stand-in
byte realm_order[MAX_REALM_SPELLS]; // stand-in
s16b spell_num; // stand-in

// stand-in: only counts the spell it would make
void generate_spell(int)
{
	if (spell_num < 100) spell_num++;
}

u32b spell_worked[17][2]; // stand-in
random_spell_entry random_spells[MAX_RANDOM_SPELLS]; // stand-in
rune_spell_entry rune_spells[MAX_RUNES]; // stand-in
s16b rune_num; // stand-in
bool unsafe; // stand-in
void do_poly_self(void) {} // stand-in: the body stays as it is
void do_poly_wounds(void) {} // stand-in: the wounds stay as they are
