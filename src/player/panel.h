// The map panel: the part of the level the main window shows.
#pragma once

#include "core/h-basic.h"

// The level-size units, and the map area of a main window of 80x24: levels
// are measured in screens of this size whatever the window shows.
#define PANEL_HGT 11 // half a panel's rows
#define PANEL_WID 33 // half a panel's columns
#define SCREEN_HGT 22
#define SCREEN_WID 66
#define ROW_MAP 1
#define COL_MAP 13

// The map area of the main window as it is now: a larger window shows more
// of the level, never less than a screen. The status row is its last row.
int panel_hgt(void);
int panel_wid(void);
int row_bottom(void);
#define ROW_BOTTOM (row_bottom())

extern s16b panel_row_min, panel_row_max;
extern s16b panel_col_min, panel_col_max;
extern s16b panel_row_prt, panel_col_prt;
extern s16b max_panel_rows, max_panel_cols;

void panel_bounds(void);
void verify_panel(void);

// The main window changed size: the panel follows the character again and
// the whole screen is drawn anew.
void resize_map(void);
