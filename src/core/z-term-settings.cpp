// The front end's settings, with the values of a text-only front end until
// one sets its own before the start-up.
#include "core/z-term.h"

bool use_graphics = FALSE;
cptr DURNVEL_SYS = "hdl";
cptr DURNVEL_GRAF = "old";

int gamma_val = 0;

cptr durnvel_term_name[DURNVEL_TERM_MAX] = { "メイン", "サブ1", "サブ2", "サブ3", "サブ4", "サブ5", "サブ6", "サブ7" };

// The colours (16-colour index, red, green, blue): the game's sixteen first,
// as the terminal front end shows them; the rest black until a preference
// file's V: line sets them.
byte durnvel_color_table[256][4] = {
	{ 0, 0x00, 0x00, 0x00 }, // dark
	{ 1, 0xFF, 0xFF, 0xFF }, // white
	{ 2, 0x80, 0x80, 0x80 }, // slate
	{ 3, 0xFF, 0x87, 0x00 }, // orange
	{ 4, 0xD7, 0x00, 0x00 }, // red
	{ 5, 0x00, 0xAF, 0x00 }, // green
	{ 6, 0x00, 0x5F, 0xFF }, // blue
	{ 7, 0xAF, 0x5F, 0x00 }, // umber
	{ 8, 0x58, 0x58, 0x58 }, // light dark
	{ 9, 0xBC, 0xBC, 0xBC }, // light white
	{ 10, 0xAF, 0x00, 0xFF }, // violet
	{ 11, 0xFF, 0xFF, 0x00 }, // yellow
	{ 12, 0xFF, 0x5F, 0x5F }, // light red
	{ 13, 0x5F, 0xFF, 0x00 }, // light green
	{ 14, 0x00, 0xD7, 0xFF }, // light blue
	{ 15, 0xD7, 0xAF, 0x5F }, // light umber
};
