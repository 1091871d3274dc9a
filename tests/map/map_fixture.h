// A small hand-built level for the map tests: its own feature table (floor,
// a lit-room floor, doors, walls and permanent walls), one dungeon type and
// a player race drawn as '@', so the tests do not depend on shipped content.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/panel.h"
#include "player/player.h"
#include "support/tables.h"
#include "support/term_fixture.h"

// Feature numbers of the fixture table.
enum {
	TF_NONE = 0,
	TF_FLOOR = 1,
	TF_DOOR = 4,
	TF_LESS = 6,
	TF_MORE = 7,
	TF_RUBBLE = 49,
	TF_GRANITE = 56,
	TF_PERM = 63,
	TF_COUNT = 256,
};

struct MapFixture : public TermTest {
	std::vector<feature_kind> feats{ TF_COUNT };
	std::vector<dungeon_kind> dungeons{ 4 };
	std::vector<monster_race> races{ 4 };
	char names[64] = "\0player\0";
	feature_kind *old_f = nullptr;
	dungeon_kind *old_d = nullptr;
	monster_race *old_r = nullptr;
	u16b old_max_f = 0, old_max_r = 0, old_max_d = 0;

	void SetUp() override
	{
		TermTest::SetUp();
		// Only the tables made here: none that another suite loaded.
		forget_tables();
		old_f = f_info;
		old_d = d_info;
		old_r = r_info;
		old_max_f = max_f_idx;
		old_max_r = max_r_idx;
		old_max_d = max_d_idx;

		for (auto &f : feats) f = feature_kind{};
		auto set = [&](int n, u32b flags, char c, byte a) {
			feats[n].flags1 = flags;
			feats[n].x_char = feats[n].d_char = c;
			feats[n].x_attr = feats[n].d_attr = a;
			feats[n].mimic = (byte)n;
		};
		set(TF_NONE, 0, ' ', TERM_DARK);
		set(TF_FLOOR, FF1_FLOOR | FF1_CAN_RUN, '.', TERM_WHITE);
		set(TF_DOOR, FF1_NO_VISION | FF1_DOOR | FF1_REMEMBER, '+', TERM_UMBER);
		set(TF_LESS, FF1_FLOOR | FF1_REMEMBER, '<', TERM_WHITE);
		set(TF_MORE, FF1_FLOOR | FF1_REMEMBER, '>', TERM_WHITE);
		set(TF_RUBBLE, FF1_NO_VISION | FF1_NO_WALK | FF1_REMEMBER, ':', TERM_WHITE);
		set(TF_GRANITE, FF1_NO_VISION | FF1_WALL | FF1_NO_WALK | FF1_REMEMBER, '#', TERM_WHITE);
		set(TF_PERM, FF1_NO_VISION | FF1_WALL | FF1_PERMANENT | FF1_NO_WALK | FF1_REMEMBER, '#', TERM_L_WHITE);
		set(175, FF1_FLOOR | FF1_REMEMBER, ';', TERM_WHITE);
		f_info = feats.data();
		max_f_idx = TF_COUNT;

		for (auto &d : dungeons) d = dungeon_kind{};
		d_info = dungeons.data();
		max_d_idx = 4;

		for (auto &r : races) r = monster_race{};
		races[0].x_char = races[0].d_char = '@';
		races[0].x_attr = races[0].d_attr = TERM_WHITE;
		r_info = races.data();
		max_r_idx = 4;

		// A blank character with nothing to redraw, that keeps its power
		// table (the start-up's).
		byte *powers = p_ptr->powers;
		*p_ptr = player_type{};
		p_ptr->powers = powers;
		p_ptr->mhp = p_ptr->chp = 10;
		character_generated = TRUE;
		flow_n = 0;
		view_n = lite_n = temp_n = 0;
		make_level(MAX_HGT, MAX_WID);
	}

	void TearDown() override
	{
		view_n = lite_n = temp_n = 0;
		character_generated = FALSE;
		f_info = old_f;
		d_info = old_d;
		r_info = old_r;
		max_f_idx = old_max_f;
		max_r_idx = old_max_r;
		max_d_idx = old_max_d;
		TermTest::TearDown();
	}

	// A level of the given size: floor inside, permanent wall on the border.
	static void make_level(int h, int w)
	{
		wipe_cave();
		cur_hgt = (s16b)h;
		cur_wid = (s16b)w;
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
				cave[y][x].feat = (y == 0 || x == 0 || y == h - 1 || x == w - 1) ? TF_PERM : TF_FLOOR;
		max_panel_rows = (s16b)((h / PANEL_HGT) - 2);
		max_panel_cols = (s16b)((w / PANEL_WID) - 2);
		if (max_panel_rows < 0) max_panel_rows = 0;
		if (max_panel_cols < 0) max_panel_cols = 0;
	}

	// Fill a rectangle with one feature.
	static void fill(int y1, int x1, int y2, int x2, int feat)
	{
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) cave[y][x].feat = (byte)feat;
	}

	static void place_player(int y, int x)
	{
		py = (s16b)y;
		px = (s16b)x;
		panel_row_min = panel_col_min = 0;
		panel_bounds();
		verify_panel();
	}
};
