// Stand-ins for object services not built yet: identify_fully_aux and
// grab_tval_desc.
#include "object/object1.h"
#include "object/object2.h"

#include "core/message.h"
#include "data/init2.h"
#include "data/limits.h"

// stand-in: nothing is shown until the full description is built
bool identify_fully_aux(object_type *, FILE *)
{
	return FALSE;
}

int grab_tval_desc(int, cptr *, int i) { return i; } // stand-in: no class texts yet
