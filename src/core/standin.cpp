// Stand-ins for services of the message package that is not built yet:
// msg_print, cmsg_print, msg_format, cmsg_format; and of the name lookups:
// test_item_name.
#include "core/h-basic.h"
#include "core/z-util.h"
#include "data/init1.h"
#include "data/init2.h"

// Stand-in: the message line is not built yet; the text goes nowhere.
void cmsg_print(byte, cptr) {}

// Stand-in: as cmsg_print in white.
void msg_print(cptr) {}

// Stand-in: formatted message.
void msg_format(cptr, ...) {}

// Stand-in: formatted message in colour.
void cmsg_format(byte, cptr, ...) {}

// Stand-in: an object kind by its English (any case) or Japanese (exact) name.
s16b test_item_name(cptr name)
{
	for (int k = 1; k < (k_head ? k_head->record_count : 0); k++) {
		if (k_info[k].name && !stricmp(name, k_name + k_info[k].name)) return (s16b)k;
		if (k_info[k].jname && streq(name, k_name + k_info[k].jname)) return (s16b)k;
	}
	return 0;
}
