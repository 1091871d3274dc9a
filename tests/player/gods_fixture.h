// The spell fixture's level for the gods' gifts and punishments: object
// gifts draw from no kinds, and the level is the fixture's own dungeon.
#pragma once

#include "../monster/spells_fixture.h"

struct GodsWorld : public SpellWorld {
	alloc_row *old_rows = nullptr;
	s16b old_rows_size = 0;

	void SetUp() override
	{
		SpellWorld::SetUp();
		old_rows = alloc_kind_table;
		old_rows_size = alloc_kind_size;
		alloc_kind_table = nullptr;
		alloc_kind_size = 0;
		alloc_kind_table_valid = FALSE;
		dungeon_type = 0;
	}

	void TearDown() override
	{
		alloc_kind_table = old_rows;
		alloc_kind_size = old_rows_size;
		alloc_kind_table_valid = FALSE;
		SpellWorld::TearDown();
	}
};
