// Stand-ins for map services not built yet: misc_to_attr, misc_to_char;
// for level generation build_streamer, build_streamer2, add_river,
// destroy_level, generate_maze, gen_life_level, town_gen; drop_from_wild.
#include "core/util-deps.h"
#include "map/cave.h"
#include "map/generate.h"

// stand-in: the look of each flavour code
byte misc_to_attr[256];
// stand-in: the look of each flavour code
char misc_to_char[256];

void build_streamer(int, int) {}          // stand-in: no veins yet
void build_streamer2(int, int) {}         // stand-in: no streams or lakes yet
void add_river(int, int) {}               // stand-in: no rivers yet
void destroy_level(void) {}               // stand-in: no ruin yet
void generate_maze(void) {}               // stand-in: a maze level stays solid
void gen_life_level(void) {}              // stand-in: a cellular level stays solid
void town_gen(int) {}                     // stand-in: no dungeon towns yet
void drop_from_wild(void) {}              // stand-in: no overland travel yet
