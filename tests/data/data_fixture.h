// A scratch library tree for the data-file tests: edit/ and data/ in a fresh
// temporary directory, the library paths pointed at them.
#pragma once

#include "data/init1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "core/option.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


class DataDir : public ::testing::Test {
  protected:
	std::string root, edit, data;
	bool old_auto_more = FALSE;
	// The library paths use_dir moved, with what they were, latest first.
	std::deque<std::pair<cptr *, cptr>> moved_dirs;
	std::deque<std::string> dirs;

	void SetUp() override
	{
		char tmpl[] = "/tmp/durnvel-data-XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		root = tmpl;
		edit = use_dir(DURNVEL_DIR_EDIT, "edit");
		data = use_dir(DURNVEL_DIR_DATA, "data");
		// Messages from refused lines must never wait for a key.
		old_auto_more = auto_more;
		auto_more = TRUE;
		write_edit("misc.txt", "# no limits\n");
	}

	void TearDown() override
	{
		// The tables parsed here are no other suite's.
		forget_tables();
		auto_more = old_auto_more;
		for (auto &m : moved_dirs) *m.first = m.second;
		moved_dirs.clear();
		std::string cmd = "rm -rf '" + root + "'";
		(void)!system(cmd.c_str());
	}

	// Makes a sub-directory of the scratch tree and points a library path at
	// it until the test ends.
	std::string use_dir(cptr &path, const std::string &sub)
	{
		dirs.push_back(root + "/" + sub);
		mkdir(dirs.back().c_str(), 0755);
		moved_dirs.emplace_front(&path, path);
		path = dirs.back().c_str();
		return dirs.back();
	}

	void write(const std::string &dir, const std::string &name, const std::string &text)
	{
		FILE *fp = fopen((dir + "/" + name).c_str(), "wb");
		ASSERT_NE(fp, nullptr);
		fwrite(text.data(), 1, text.size(), fp);
		fclose(fp);
	}

	void write_edit(const std::string &name, const std::string &text) { write(edit, name, text); }

	// Sets a file's modification time to t seconds after a fixed moment.
	void set_time(const std::string &path, long t)
	{
		struct timespec ts[2];
		ts[0].tv_sec = ts[1].tv_sec = 1700000000 + t;
		ts[0].tv_nsec = ts[1].tv_nsec = 0;
		utimensat(AT_FDCWD, path.c_str(), ts, 0);
	}

	std::string raw_path(const info_table &t) { return data + "/" + t.raw; }
	std::string txt_path(const info_table &t) { return edit + "/" + t.txt; }

	// Marks the cache newer than its text, so that only its contents decide.
	void age(const info_table &t)
	{
		set_time(txt_path(t), 0);
		set_time(raw_path(t), 1);
	}

	// Parses text as the table's file and returns the parser's code (0 on success).
	errr parse(const info_table &t, const std::string &text)
	{
		write_edit(t.txt, text);
		unlink(raw_path(t).c_str());
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		if (r == INFO_PARSE_FAILED) return code;
		EXPECT_TRUE(r == INFO_REBUILT || r == INFO_PARSED_ONLY) << "result " << r;
		return 0;
	}
};

// The project's own files: text from the built library tree, caches into
// the scratch directory.
class Content : public DataDir {
  protected:
	void SetUp() override
	{
		DataDir::SetUp();
		DURNVEL_DIR_EDIT = "lib/edit/jp";
		init_misc();
	}

	bool have(const info_table &t) { return access((std::string("lib/edit/jp/") + t.txt).c_str(), R_OK) == 0; }

	// Parses t (writing its cache), then loads it from that cache.
	void load_twice(const info_table &t)
	{
		if (!have(t)) GTEST_SKIP() << t.txt << " not written yet";
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		ASSERT_EQ(r, INFO_REBUILT) << t.txt << " code " << code << " line " << error_line << " record " << error_idx;
		ASSERT_EQ(init_info_quiet(&t, &code), INFO_FROM_CACHE) << t.txt;
	}
};
