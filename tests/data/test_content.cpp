// The project's own data files load through the parsers and their caches.
#include "data_fixture.h"

#include "magic/tables.h"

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
