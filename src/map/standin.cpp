// Stand-ins for map services not built yet: misc_to_attr, misc_to_char;
// vanilla_town.
#include "core/util-deps.h"
#include "map/wild.h"

// stand-in: the look of each flavour code
byte misc_to_attr[256];
// stand-in: the look of each flavour code
char misc_to_char[256];

bool vanilla_town; // stand-in

