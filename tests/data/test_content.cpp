// The project's own data files load through the parsers and their caches.
#include "data_fixture.h"

#include "magic/tables.h"

#include <cstring>

class Content : public DataDir {
protected:
	void SetUp() override
	{
		DataDir::SetUp();
		// Text from the built library tree, caches into the scratch directory.
		DURNVEL_DIR_EDIT = "lib/edit/jp";
		init_misc();
	}

	bool have(const info_table &t) { return access((std::string("lib/edit/jp/") + t.txt).c_str(), R_OK) == 0; }

	void load_twice(const info_table &t)
	{
		if (!have(t)) GTEST_SKIP() << t.txt << " not written yet";
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		ASSERT_EQ(r, INFO_REBUILT) << t.txt << " code " << code << " line " << error_line << " record " << error_idx;
		ASSERT_EQ(init_info_quiet(&t, &code), INFO_FROM_CACHE) << t.txt;
	}
};

TEST_F(Content, Limits)
{
	EXPECT_GT(max_f_idx, 0);
	EXPECT_GT(max_k_idx, 0);
	EXPECT_EQ(power_max, 61);
}

TEST_F(Content, Features) { load_twice(f_info_table); }
TEST_F(Content, ObjectKinds) { load_twice(k_info_table); }
TEST_F(Content, Artifacts)
{
	load_twice(k_info_table);
	load_twice(a_info_table);
}
TEST_F(Content, Sets)
{
	load_twice(set_info_table);
}
TEST_F(Content, Egos) { load_twice(e_info_table); }
TEST_F(Content, RandartParts) { load_twice(ra_info_table); }
