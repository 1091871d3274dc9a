// Stand-ins for front-end services not built yet: durnvel_color_table.
#include "core/util-deps.h"

// stand-in: the palette (index byte, red, green, blue) of each colour
byte durnvel_color_table[256][4];
