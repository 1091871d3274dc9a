// The map panel moves in half-panel steps so that the character stays well
// inside it, or follows the character when center_player is set.
#include "player/panel.h"

#include <vector>

#include "core/defines.h"
#include "core/util.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/xtra1.h"

s16b panel_row_min, panel_row_max;
s16b panel_col_min, panel_col_max;
s16b panel_row_prt, panel_col_prt;
s16b max_panel_rows, max_panel_cols;

static const term *main_term(void)
{
	return durnvel_term[0];
}

int panel_hgt(void)
{
	const term *t = main_term();
	return t ? MAX(SCREEN_HGT, t->hgt - ROW_MAP - 1) : SCREEN_HGT;
}

int panel_wid(void)
{
	const term *t = main_term();
	return t ? MAX(SCREEN_WID, t->wid - COL_MAP - 1) : SCREEN_WID;
}

int row_bottom(void)
{
	return ROW_MAP + panel_hgt();
}

void panel_bounds(void)
{
	panel_row_max = (s16b)(panel_row_min + panel_hgt() - 1);
	panel_row_prt = (s16b)(panel_row_min - ROW_MAP);
	panel_col_max = (s16b)(panel_col_min + panel_wid() - 1);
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
	// Half the map area is the step; what a larger window shows beyond one
	// screen comes off the last panel position.
	int half_hgt = panel_hgt() / 2, half_wid = panel_wid() / 2;
	int row_max = MAX(0, max_panel_rows * PANEL_HGT - (panel_hgt() - SCREEN_HGT));
	int col_max = MAX(0, max_panel_cols * PANEL_WID - (panel_wid() - SCREEN_WID));

	// A window grown since the panel was placed may show more of the level
	// than the old position leaves room for: the panel comes back so that
	// nothing the window could show lies hidden above or left of it.
	prow = panel_clamp(prow, row_max);
	pcol = panel_clamp(pcol, col_max);

	if (center_player) {
		prow = panel_clamp(y - half_hgt, row_max);
		pcol = panel_clamp(x - half_wid, col_max);
	} else {
		if (y < panel_row_min + 2) prow = panel_clamp(((y - 2) / half_hgt) * half_hgt, row_max);
		else if (y > panel_row_max - 2) prow = panel_clamp((y / half_hgt) * half_hgt, row_max);

		if (x < panel_col_min + 4) pcol = panel_clamp(((x - 4) / half_wid) * half_wid, col_max);
		else if (x > panel_col_max - 4) pcol = panel_clamp((x / half_wid) * half_wid, col_max);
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

void resize_map(void)
{
	if (Term != durnvel_term[0] || !character_dungeon) return;
	panel_bounds();
	verify_panel();
	// A display of its own covers the map: the map is drawn anew once it
	// closes.
	if (character_icky) {
		p_ptr->redraw |= PR_WIPE | PR_BASIC | PR_EXTRA | PR_MAP;
		return;
	}
	// The top line may hold a prompt that still waits for its answer, or a
	// message: it stays, cursor and all, over the picture drawn anew.
	int wid = 80, hgt = 24;
	Term_get_size(&wid, &hgt);
	std::vector<byte> top_a((size_t)wid);
	std::vector<char> top_c((size_t)wid);
	for (int x = 0; x < wid; x++) Term_what(x, 0, &top_a[(size_t)x], &top_c[(size_t)x]);
	int cx = 0, cy = 0;
	Term_locate(&cx, &cy);
	Term_clear();
	p_ptr->redraw |= PR_BASIC | PR_EXTRA | PR_MAP;
	handle_stuff();
	for (int x = 0; x < wid; x++) Term_draw(x, 0, top_a[(size_t)x], top_c[(size_t)x]);
	Term_gotoxy(cx, cy);
	Term_fresh();
}

int player_rows_below_panel_top(void)
{
	return py - panel_row_min;
}

void move_cursor_to_player(void)
{
	move_cursor_relative(py, px);
}
