// Stand-ins for map services not built yet: misc_to_attr, misc_to_char;
// for level generation town_gen and generate_special_feeling; drop_from_wild;
// vanilla_town; ambush_flag.
#include "core/util-deps.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/wild.h"

// stand-in: the look of each flavour code
byte misc_to_attr[256];
// stand-in: the look of each flavour code
char misc_to_char[256];

void town_gen(int) {} // stand-in: no dungeon towns yet
void drop_from_wild(void) {} // stand-in: no overland travel yet

bool vanilla_town; // stand-in

#include "map/traps.h"

bool ambush_flag; // stand-in
bool generate_special_feeling; // stand-in
void reveal_wilderness_around_player(int, int, int, int) {} // stand-in: no overland map yet
void change_wild_mode(void) {} // stand-in: no overland travel yet
bool mon_hit_trap(int) { return FALSE; } // stand-in: no monster traps yet
