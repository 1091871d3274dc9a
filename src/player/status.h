// The status screen: the abilities of every worn object and of the
// character, page by page, and the list of companions.
#pragma once

#include "core/h-basic.h"

#include <cstdio>

// The menu of the pages; returns after the main screen is redrawn.
void status_main(void);

// The pages; each draws once and waits for Escape.
void status_attr(void);
void status_move(void);
void status_combat(void);
void status_item(void);
void status_curses(void);
void status_sight(void);
void status_companion(void);
// The companion list in the text viewer's markup.
void status_companion_file(FILE *fff);

// Fills the source table (slots 24-51, entry 29 the character; words esp,
// flags1..flags5 and a presence word) and draws the column letters from
// column col of row 2.
void az_line(int col, u32b table[][7]);

// Row printers: a label at column 0 and a cell per present entry.
void row_bival(cptr label, int word, u32b mask, int row, u32b table[][7]);
void row_trival(cptr label, int word1, u32b mask1, int word2, u32b mask2, int row, u32b table[][7]);
void row_npval(cptr label, int word, u32b mask, int row, u32b table[][7]);
void row_count(cptr label, int w1, u32b m1, int v1, int w2, u32b m2, int v2, int w3, u32b m3, int v3, int row,
    u32b table[][7]);
void statline(cptr label, int stat, u32b mask, int row, u32b table[][7]);
// 0 the to-hit row, 1 the to-damage row; other selectors draw nothing.
void row_hd_bon(int which, cptr label, int row, u32b table[][7]);

// Cell printers.
void status_bival(bool on, int row, int col);
void status_trival(bool first, bool second, int row, int col);
void status_numeric(long v, int row, int col);
void status_count(long v, int row, int col);
