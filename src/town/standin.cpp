// Stand-ins for town and quest services not built yet: is_randhero.
#include "core/h-basic.h"

// stand-in: no random quest is a hero quest yet
bool is_randhero(void) { return FALSE; }
