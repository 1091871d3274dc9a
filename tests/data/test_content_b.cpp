// The project's own race, monster and place files load through their
// parsers and caches, in the order the start-up loads them.
#include "data_fixture.h"

class ContentB : public Content {};

TEST_F(ContentB, RacesAndClasses) { load_twice(p_info_table); }
TEST_F(ContentB, MonsterEgos) { load_twice(re_info_table); }

TEST_F(ContentB, StoresActionsOwners)
{
	load_twice(p_info_table);
	load_twice(k_info_table);
	load_twice(ba_info_table);
	load_twice(ow_info_table);
	load_twice(st_info_table);
}

TEST_F(ContentB, Traps) { load_twice(t_info_table); }

TEST_F(ContentB, Vaults)
{
	if (!have(v_info_table)) GTEST_SKIP() << "v_info.txt not written yet";
	errr code = 0;
	// The vault table is parsed at every load.
	ASSERT_EQ(init_info_quiet(&v_info_table, &code), INFO_REBUILT) << code << " line " << error_line;
	ASSERT_EQ(init_info_quiet(&v_info_table, &code), INFO_REBUILT);
}
