// Stand-ins for spell services not built yet: spell_names, J_spell_names,
// realm_info, the learned/forgotten/worked/level/order bookkeeping, spell_num,
// generate_spell, the random spells, the rune spells with their casting,
// and casting a realm spell from a scroll.
#include "magic/cmd5.h"
#include "magic/cmd7.h"

cptr spell_names[MAX_REALM][MAX_REALM_SPELLS][2]; // stand-in: no spell texts yet
cptr J_spell_names[MAX_REALM][MAX_REALM_SPELLS][2]; // stand-in: no spell texts yet

void display_koff(int) {} // stand-in
void display_spell_list(void) {} // stand-in

realm_spell_stats realm_info[MAX_REALM][MAX_REALM_SPELLS]; // stand-in: no spell table yet
u32b spell_learned[MAX_REALM][2]; // stand-in
u32b spell_forgotten[MAX_REALM][2]; // stand-in
byte spell_level[MAX_REALM][MAX_REALM_SPELLS]; // stand-in
byte spell_order[MAX_REALM_SPELLS]; // stand-in
byte realm_order[MAX_REALM_SPELLS]; // stand-in
s16b spell_num; // stand-in

// stand-in: only counts the spell it would make
void generate_spell(int)
{
	if (spell_num < 100) spell_num++;
}

u32b spell_worked[MAX_REALM][2]; // stand-in
random_spell_entry random_spells[MAX_RANDOM_SPELLS]; // stand-in
rune_spell_entry rune_spells[MAX_RUNES]; // stand-in
s16b rune_num; // stand-in
bool unsafe; // stand-in
void do_poly_self(void) {} // stand-in: the body stays as it is
void do_poly_wounds(void) {} // stand-in: the wounds stay as they are
void fetch(int, int, bool) {} // stand-in: nothing is pulled yet
#include "game/dungeon.h"
#include "magic/powers.h"

realm_spell_stats realm_info_base[MAX_REALM][MAX_REALM_SPELLS]; // stand-in: no spell table yet

// stand-in: the table in use is the adjusted one as it stands
void calc_magic_bonus(void)
{
	for (int r = 0; r < MAX_REALM; r++)
		for (int s = 0; s < MAX_REALM_SPELLS; s++) realm_info[r][s] = realm_info_base[r][s];
}

void do_cmd_cast(void) { cmd_not_available(); } // stand-in
void do_cmd_pray(void) { cmd_not_available(); } // stand-in
void do_cmd_study(void) { cmd_not_available(); } // stand-in
void do_cmd_browse(void) { cmd_not_available(); } // stand-in
void do_cmd_mindcraft(void) { cmd_not_available(); } // stand-in
void do_cmd_unbeliever(void) { cmd_not_available(); } // stand-in
void do_cmd_blade(void) { cmd_not_available(); } // stand-in
void do_cmd_alchemist(void) { cmd_not_available(); } // stand-in
void do_cmd_mimic(void) { cmd_not_available(); } // stand-in
void do_cmd_powermage(void) { cmd_not_available(); } // stand-in
void do_cmd_runecrafter(void) { cmd_not_available(); } // stand-in
void do_cmd_archer(void) { cmd_not_available(); } // stand-in
void do_cmd_possessor(void) { cmd_not_available(); } // stand-in
void do_cmd_summoner(void) { cmd_not_available(); } // stand-in
void do_cmd_power(void) { cmd_not_available(); } // stand-in
int rune_exec(rune_spell_entry *, int) { return 0; } // stand-in: the rune spell fizzles
bool check_ring(int) { return FALSE; } // stand-in: no ring is looked at yet
bool item_tester_hook_scroll_amulet(object_type *) { return FALSE; } // stand-in
void brand_weapon(int) {} // stand-in: the weapon stays as it is
void call_the_(void) {} // stand-in: the void stays silent
