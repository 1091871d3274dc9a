#include <gtest/gtest.h>

#include <string>

#include "data/paths.h"

TEST(Paths, EveryDirectoryFromTheRoot)
{
	init_file_paths("/game/lib/");
	const struct {
		cptr *dir;
		cptr want;
	} rows[] = {
		{ &DURNVEL_DIR, "/game/lib/" },
		{ &DURNVEL_DIR_APEX, "/game/lib/apex" },
		{ &DURNVEL_DIR_BONE, "/game/lib/bone" },
		{ &DURNVEL_DIR_DNGN, "/game/lib/dngn/jp" },
		{ &DURNVEL_DIR_DATA, "/game/lib/data/jp" },
		{ &DURNVEL_DIR_EDIT, "/game/lib/edit/jp" },
		{ &DURNVEL_DIR_FILE, "/game/lib/file/jp" },
		{ &DURNVEL_DIR_HELP, "/game/lib/help/jp" },
		{ &DURNVEL_DIR_INFO, "/game/lib/info" },
		{ &DURNVEL_DIR_NOTE, "/game/lib/note" },
		{ &DURNVEL_DIR_SAVE, "/game/lib/save" },
		{ &DURNVEL_DIR_SCPT, "/game/lib/scpt/jp" },
		{ &DURNVEL_DIR_PREF, "/game/lib/pref" },
		{ &DURNVEL_DIR_USER, "/game/lib/user" },
		{ &DURNVEL_DIR_XTRA, "/game/lib/xtra" },
		{ &DURNVEL_DIR_CMOV, "/game/lib/cmov" },
	};
	for (auto &r : rows) EXPECT_STREQ(*r.dir, r.want);

	// A second root leaves nothing of the first.
	init_file_paths("other/");
	for (auto &r : rows) {
		EXPECT_EQ(std::string(*r.dir).find("/game"), std::string::npos) << *r.dir;
		EXPECT_EQ(std::string(*r.dir).rfind("other/", 0), 0u) << *r.dir;
	}

	// The root may be handed back in from one of the strings being replaced.
	init_file_paths(DURNVEL_DIR);
	EXPECT_STREQ(DURNVEL_DIR_EDIT, "other/edit/jp");

	init_file_paths("lib");
	EXPECT_STREQ(DURNVEL_DIR, "lib");
	EXPECT_STREQ(DURNVEL_DIR_SAVE, "lib/save");

	init_file_paths("./lib/");
}
