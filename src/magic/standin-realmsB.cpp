// Stand-ins for the spell-list services the realm spells call before those
// are built.
#include "magic/cmd5.h"

// stand-in: no spell prompt yet; answers as if the player cancelled
bool get_spell(int *sn, cptr, int, bool, object_type *, bool)
{
	*sn = -1;
	return FALSE;
}
