// Stand-ins for effect routines not built yet: self knowledge.
#include "effects/spells2.h"

void self_knowledge(FILE *) {} // stand-in: tells nothing
