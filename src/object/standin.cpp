// Stand-ins for object services not built yet: tval_to_attr.
#include "core/util-deps.h"

// stand-in: colour of each tval in item lists
byte tval_to_attr[128];
