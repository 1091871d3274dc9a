// The map panel: the part of the level the main window shows.
#pragma once

#include "core/h-basic.h"

#define PANEL_HGT 11 // half a panel's rows
#define PANEL_WID 33 // half a panel's columns
#define SCREEN_HGT 22
#define SCREEN_WID 66
#define ROW_MAP 1
#define COL_MAP 13

extern s16b panel_row_min, panel_row_max;
extern s16b panel_col_min, panel_col_max;
extern s16b panel_row_prt, panel_col_prt;
extern s16b max_panel_rows, max_panel_cols;

void panel_bounds(void);
void verify_panel(void);
