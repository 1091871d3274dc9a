// A small level with the object fixture's kinds, egos and artifacts for the
// tests of object making and dropping.
#pragma once

#include "object_fixture.h"

#include "../map/map_fixture.h"
#include "core/message.h"
#include "data/paths.h"
#include "map/generate.h"
#include "object/make.h"
#include "player/xtra2.h"

struct MakeWorld : public MapFixture {
	object_world world;
	std::vector<object_type> list;
	object_type *old_list = nullptr;
	u16b old_max_o = 0;
	cptr old_file = nullptr;
	// The kind draw's table: the program's, kept while a test draws from
	// rows of its own.
	std::vector<alloc_row> rows;
	alloc_row *old_rows = nullptr;
	s16b old_rows_size = 0;

	void SetUp() override
	{
		MapFixture::SetUp();
		world.setup();
		old_rows = alloc_kind_table;
		old_rows_size = alloc_kind_size;
		old_list = o_list;
		old_max_o = max_o_idx;
		// The name files of the built library tree.
		old_file = DURNVEL_DIR_FILE;
		DURNVEL_DIR_FILE = "lib/file/jp";
		list.assign(32, object_type{});
		o_list = list.data();
		max_o_idx = 32;
		o_max = 1;
		o_cnt = 0;
		character_dungeon = TRUE;
		dun_level = 10;
		object_level = 10;
		rating = 0;
		hack_apply_magic_power = 0;
		auto_more = TRUE;
		Rand_quick = FALSE;
		Rand_state_init(1234);
		place_player(10, 10);
	}

	void TearDown() override
	{
		alloc_kind_table = old_rows;
		alloc_kind_size = old_rows_size;
		alloc_kind_table_valid = FALSE;
		DURNVEL_DIR_FILE = old_file;
		o_list = old_list;
		max_o_idx = old_max_o;
		o_max = 1;
		o_cnt = 0;
		character_dungeon = FALSE;
		dun_level = 0;
		object_level = 0;
		hack_apply_magic_power = 0;
		world.teardown();
		MapFixture::TearDown();
	}

	// Lets kinds be drawn at level 0 with equal weight.
	void allow(std::initializer_list<int> kinds)
	{
		rows.clear();
		for (int k : kinds) rows.push_back(alloc_row{ (s16b)k, 0, 100, 100, 100 });
		alloc_kind_table = rows.data();
		alloc_kind_size = (s16b)rows.size();
		alloc_kind_table_valid = FALSE;
	}

	// The number of objects in a grid's pile.
	static int pile_size(int y, int x)
	{
		int n = 0;
		for (s16b i = cave[y][x].o_idx; i && n < 1000; i = o_list[i].next_o_idx) n++;
		return n;
	}

	// Whether the newest message ends with text.
	static bool last_ends(cptr text)
	{
		if (message_num() < 1) return FALSE;
		std::string m = message_str(0);
		size_t n = std::strlen(text);
		return m.size() >= n && m.compare(m.size() - n, n, text) == 0;
	}

	// Whether any of the last n messages is text.
	static bool said(cptr text, int n = 8)
	{
		for (int i = 0; i < n && i < message_num(); i++) {
			if (!std::strcmp(message_str(i), text)) return TRUE;
		}
		return FALSE;
	}
};
