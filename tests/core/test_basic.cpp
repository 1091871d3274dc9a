#include <gtest/gtest.h>
#include <cstring>

#include "core/h-basic.h"

// String literals are compiled to Shift-JIS: the two bytes of "日" are 0x93 0xFA.
TEST(Basic, LiteralsAreShiftJis)
{
	const char *s = "日";
	ASSERT_EQ(std::strlen(s), 2u);
	EXPECT_EQ((byte)s[0], 0x93);
	EXPECT_EQ((byte)s[1], 0xFA);
}
