// The map panel moves in half-panel steps so that the character stays well
// inside it, or follows the character when center_player is set.
#include "player/panel.h"

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/options.h"
#include "map/cave.h"
#include "player/player.h"

s16b panel_row_min, panel_row_max;
s16b panel_col_min, panel_col_max;
s16b panel_row_prt, panel_col_prt;
s16b max_panel_rows, max_panel_cols;

void panel_bounds(void)
{
	panel_row_max = (s16b)(panel_row_min + SCREEN_HGT - 1);
	panel_row_prt = (s16b)(panel_row_min - ROW_MAP);
	panel_col_max = (s16b)(panel_col_min + SCREEN_WID - 1);
	panel_col_prt = (s16b)(panel_col_min - COL_MAP);
}

static int panel_clamp(int v, int max)
{
	if (v > max) v = max;
	if (v < 0) v = 0;
	return v;
}

void verify_panel(void)
{
	int y = py, x = px;
	int prow = panel_row_min, pcol = panel_col_min;
	int row_max = max_panel_rows * PANEL_HGT;
	int col_max = max_panel_cols * PANEL_WID;

	if (center_player) {
		prow = panel_clamp(y - PANEL_HGT, row_max);
		pcol = panel_clamp(x - PANEL_WID, col_max);
	} else {
		if (y < panel_row_min + 2) prow = panel_clamp(((y - 2) / PANEL_HGT) * PANEL_HGT, row_max);
		else if (y > panel_row_max - 2) prow = panel_clamp((y / PANEL_HGT) * PANEL_HGT, row_max);

		if (x < panel_col_min + 4) pcol = panel_clamp(((x - 4) / PANEL_WID) * PANEL_WID, col_max);
		else if (x > panel_col_max - 4) pcol = panel_clamp((x / PANEL_WID) * PANEL_WID, col_max);
	}

	if (prow == panel_row_min && pcol == panel_col_min) return;

	if (disturb_panel && !center_player) disturb(0, 0);

	panel_row_min = (s16b)prow;
	panel_col_min = (s16b)pcol;
	panel_bounds();

	// The class that senses treasure sees what lies on each new panel.
	if (cp_ptr && cp_ptr->magic_key == 12) {
		hack_no_detect_message = TRUE;
		(void)detect_objects_normal();
		(void)detect_objects_gold();
		hack_no_detect_message = FALSE;
	}

	p_ptr->update |= PU_MONSTERS;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_M_LIST | PW_OVERHEAD;
}

int player_rows_below_panel_top(void)
{
	return py - panel_row_min;
}

void move_cursor_to_player(void)
{
	move_cursor_relative(py, px);
}
