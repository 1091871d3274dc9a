// Stand-ins for spell services not built yet: spell_names, J_spell_names,
// realm_info, the learned/forgotten/level/order bookkeeping, spell_num and
// generate_spell.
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

bool unsafe; // stand-in
void do_poly_self(void) {} // stand-in: the body stays as it is
