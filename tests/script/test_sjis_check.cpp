#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The build's check of shipped scripts, run on small files. String literals
// here are already Shift-JIS, as the build's converted scripts are.
int check(const std::string &text)
{
	const char *path = "sjis_check_case.lua";
	FILE *f = std::fopen(path, "wb");
	if (!f) return -1;
	std::fwrite(text.data(), 1, text.size(), f);
	std::fclose(f);
	// Tests run in build/<cfg>, two levels below the source tree.
	int rc = std::system("sh ../../cmake/check_lua_sjis.sh sjis_check_case.lua case.lua 2>/dev/null");
	std::remove(path);
	return rc;
}

TEST(SjisCheck, QuotedTextEndingInABackslashByteIsRefused)
{
	// "表" and "ソ" end in the byte of a backslash, "ゾ" in that of "]".
	struct Case {
		const char *text;
		bool ok;
	};
	const Case cases[] = {
		{ "msg_print([=[表示]=])\n", true },
		{ "msg_print(\"表示\")\n", false },
		{ "msg_print('ソ')\n", false },
		{ "x = \"ok\" -- 表示 in a comment\n", true },
		{ "--[[ 表示 ]]\nx = 1\n", true },
		{ "y = 'abc\\\\'\nz = \"日本\"\n", true },
		{ "a = \"x\\\n表\"\n", false }, // the string goes on past the escaped line end
		{ "a = [[\nx ゾ]]\n", false }, // the second byte would close the bracket
		{ "a = [=[ ゾ]]ゾ ]=]\nb = \"ゾ\"\n", true },
		{ "--[[ x ゾ]] y\n", false },
		{ "s = \"unfinished\nt = [=[表]=]\n", true },
	};
	for (const Case &c : cases) {
		int rc = check(c.text);
		ASSERT_NE(rc, -1);
		EXPECT_EQ(rc == 0, c.ok) << c.text;
	}
}

} // namespace
