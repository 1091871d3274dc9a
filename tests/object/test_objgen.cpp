// Object making from the shipped tables: equal seeds give equal runs, in
// the library and through the developer tool.
#include "../data/data_fixture.h"

#include "core/z-rand.h"
#include "data/paths.h"
#include "object/objgen.h"

#include <cstring>
#include <string>

namespace {

// Runs from the directory that holds lib, since the paths are relative; when the kind table can't
// be read there, the tests are skipped rather than failed.
struct ObjGen : public DataDir {
	cptr old_file = nullptr;

	void SetUp() override
	{
		DataDir::SetUp();
		DURNVEL_DIR_EDIT = "lib/edit/jp";
		// Saved before the skip below, because TearDown also runs after a skipped SetUp and puts
		// this value back.
		old_file = DURNVEL_DIR_FILE;
		DURNVEL_DIR_FILE = "lib/file/jp";
		if (access("lib/edit/jp/k_info.txt", R_OK)) GTEST_SKIP() << "no object kinds";
		cptr what = nullptr;
		ASSERT_EQ(objgen_init(&what), 0) << (what ? what : "");
	}

	void TearDown() override
	{
		DURNVEL_DIR_FILE = old_file;
		DataDir::TearDown();
	}

	// The standard output of a command.
	static std::string run(const std::string &cmd)
	{
		std::string out;
		FILE *fp = popen(cmd.c_str(), "r");
		// A command that can't be started gives an empty string, which the tool test then fails on
		// when it looks for the object count.
		if (!fp) return out;
		char buf[512];
		size_t n;
		while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) out.append(buf, n);
		pclose(fp);
		return out;
	}
};

TEST_F(ObjGen, OneSeedOneRun)
{
	for (int level : { 1, 30, 80 }) {
		// The summaries start uninitialised and are compared byte by byte, so objgen_run has to
		// set all their bytes for equal seeds to match.
		objgen_summary a, b, c;
		objgen_run(level, 1500, 77, &a);
		objgen_run(level, 1500, 77, &b);
		objgen_run(level, 1500, 78, &c);
		EXPECT_EQ(a.made, 1500) << "level " << level;
		EXPECT_EQ(std::memcmp(&a, &b, sizeof(a)), 0) << "level " << level;
		EXPECT_NE(std::memcmp(&a, &c, sizeof(a)), 0) << "level " << level;
	}
}

TEST_F(ObjGen, DeeperLevelsMakeRicherObjects)
{
	objgen_summary shallow, deep;
	// Seed and count are the same in both runs, so only the level can account for the difference.
	objgen_run(1, 3000, 5, &shallow);
	objgen_run(80, 3000, 5, &deep);
	EXPECT_LT(shallow.value_sum, deep.value_sum);
	EXPECT_LT(shallow.egos, deep.egos);
	EXPECT_EQ(shallow.artifacts, 0);
	// Each fixed artifact is made once in a run.
	EXPECT_LT(deep.artifacts, max_a_idx);
}

TEST_F(ObjGen, TheToolRepeatsItsRunForOneSeed)
{
	if (access("./objgen", X_OK)) GTEST_SKIP() << "the tool is not built";
	std::string cmd = "./objgen -L lib -c '" + data + "' -l 30 -n 800 -s 11 2>&1";
	std::string first = run(cmd), second = run(cmd);
	EXPECT_EQ(first, second);
	// Two runs that fail with the same error text would also be equal, so the output must show
	// that all 800 objects were made.
	EXPECT_NE(first.find("objects 800 of 800"), std::string::npos) << first;
	EXPECT_NE(first.find("mean value"), std::string::npos);
	EXPECT_NE(first, run("./objgen -L lib -c '" + data + "' -l 30 -n 800 -s 12 2>&1"));
}

} // namespace
