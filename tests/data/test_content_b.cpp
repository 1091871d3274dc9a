// The project's own race, monster and place files load through their
// parsers and caches, in the order the start-up loads them.
#include "data_fixture.h"

#include "game/options.h"
#include "magic/tables.h"

class ContentB : public DataDir {
protected:
	bool old_auto_more = FALSE;

	void TearDown() override
	{
		auto_more = old_auto_more;
		DataDir::TearDown();
	}

	void SetUp() override
	{
		DataDir::SetUp();
		old_auto_more = auto_more;
		auto_more = TRUE;   // a refusal's message must not wait for a key
		DURNVEL_DIR_EDIT = "lib/edit/jp";
		init_misc();
	}

	bool have(const info_table &t) { return access((std::string("lib/edit/jp/") + t.txt).c_str(), R_OK) == 0; }

	// Loads t and the tables before it that its lookups need.
	void load_twice(const info_table &t)
	{
		if (!have(t)) GTEST_SKIP() << t.txt << " not written yet";
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		ASSERT_EQ(r, INFO_REBUILT) << t.txt << " code " << code << " line " << error_line << " record " << error_idx;
		ASSERT_EQ(init_info_quiet(&t, &code), INFO_FROM_CACHE) << t.txt;
	}
};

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
