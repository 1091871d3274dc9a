// Stand-ins for map-display services not built yet: misc_to_attr, misc_to_char.
#include "core/util-deps.h"

// stand-in: the look of each flavour code
byte misc_to_attr[256];
// stand-in: the look of each flavour code
char misc_to_char[256];

// stand-ins: the level rating and the special-item mark of the generator
s16b rating;
bool good_item_flag;
