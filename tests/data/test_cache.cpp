// The binary caches: a round trip gives back the parsed table, and a cache
// that is stale, short, damaged or from another layout is rebuilt from text.
#include "data_fixture.h"

#include "magic/tables.h"

#include <cstring>
#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/message.h"
#include "player/player.h"

static const char *KINDS =
    "V:2.8.1\n"
    "N:1:Dagger\nJ:ダガー\nG:|:W\nI:23:4:1\nA:5/2:20\nD:A short blade.\nD: Sharp.\n"
    "N:2:Ring\nG:=:d\nI:45:30:10:7\nZ:teleport\nF:SPEED ESP_ALL\n"
    "N:5:Potion\nG:!:b\nI:71:1:0\nA:0/1\n";

class Cache : public DataDir {
  protected:
	void SetUp() override
	{
		DataDir::SetUp();
		init_misc();
		max_k_idx = 10;
		max_ra_idx = 4;
		max_e_idx = 4;
	}

	info_result load(const info_table &t)
	{
		errr code = 0;
		info_result r = init_info_quiet(&t, &code);
		EXPECT_EQ(code, 0);
		return r;
	}

	// A fresh cache of the kinds, its text one second older than the cache.
	void fresh_kinds()
	{
		write_edit("k_info.txt", KINDS);
		unlink(raw_path(k_info_table).c_str());
		ASSERT_EQ(load(k_info_table), INFO_REBUILT);
		age(k_info_table);
	}

	std::vector<char> read_raw(const info_table &t)
	{
		std::vector<char> v;
		FILE *fp = fopen(raw_path(t).c_str(), "rb");
		if (!fp) return v;
		int c;
		while ((c = fgetc(fp)) != EOF) v.push_back((char)c);
		fclose(fp);
		return v;
	}

	void write_raw(const info_table &t, const std::vector<char> &v)
	{
		write(data, t.raw, std::string(v.begin(), v.end()));
		set_time(raw_path(t), 1);
	}
};

TEST_F(Cache, RoundTripGivesTheParsedTable)
{
	write_edit("k_info.txt", KINDS);
	// Parse only (no cache can be written where the data directory is missing).
	std::string nowhere = root + "/missing";
	DURNVEL_DIR_DATA = nowhere.c_str();
	ASSERT_EQ(load(k_info_table), INFO_PARSED_ONLY);
	header parsed_head = *k_head;
	std::vector<object_kind> parsed(k_info, k_info + max_k_idx);
	std::string names(k_name, k_head->names_size), texts(k_text, k_head->texts_size);

	DURNVEL_DIR_DATA = data.c_str();
	ASSERT_EQ(load(k_info_table), INFO_REBUILT);
	age(k_info_table);
	ASSERT_EQ(load(k_info_table), INFO_FROM_CACHE);

	EXPECT_EQ(memcmp(&parsed_head, k_head, sizeof(header)), 0);
	EXPECT_EQ(memcmp(parsed.data(), k_info, sizeof(object_kind) * max_k_idx), 0);
	EXPECT_EQ(std::string(k_name, k_head->names_size), names);
	EXPECT_EQ(std::string(k_text, k_head->texts_size), texts);
	EXPECT_STREQ(k_text + k_info[1].text, "A short blade. Sharp.");
	EXPECT_EQ(k_head->version_major, 2);
	EXPECT_EQ(k_head->header_size, 24u);
	EXPECT_EQ(k_head->records_size, sizeof(object_kind) * 10);
	EXPECT_EQ(fake_name_size, 0u);
	EXPECT_EQ(fake_text_size, 0u);

	// The file is the header, the records, the names and the texts, nothing else.
	EXPECT_EQ(read_raw(k_info_table).size(), 24 + k_head->records_size + k_head->names_size + k_head->texts_size);
}

TEST_F(Cache, ModificationTimes)
{
	fresh_kinds();
	EXPECT_EQ(load(k_info_table), INFO_FROM_CACHE);
	// The same time as the text is still valid.
	set_time(txt_path(k_info_table), 1);
	EXPECT_EQ(load(k_info_table), INFO_FROM_CACHE);
	// A text touched after the cache was written rebuilds it.
	set_time(txt_path(k_info_table), 2);
	EXPECT_EQ(load(k_info_table), INFO_REBUILT);
	// A missing text file makes even a valid cache stale.
	age(k_info_table);
	unlink(txt_path(k_info_table).c_str());
	EXPECT_EQ(load(k_info_table), INFO_NO_TEXT);
}

// Two copies of the game that rebuild one cache at the same moment both
// load their table: neither finds the other's half-written file in its way
// or reads it back, and nothing is left behind under another name.
TEST_F(Cache, TwoCopiesRebuildingAtOnceBothLoad)
{
	// A table large enough that writing it takes a while.
	max_k_idx = 30000;
	fresh_kinds();
	const std::vector<char> good = read_raw(k_info_table);
	// A text newer than every cache written here: each load rebuilds.
	set_time(txt_path(k_info_table), 1000000000);
	auto rebuilds = [] {
		int failed = 0;
		for (int i = 0; i < 60; i++)
			if (init_info_quiet(&k_info_table, nullptr) != INFO_REBUILT) failed++;
		return failed;
	};
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) _exit(rebuilds() ? 1 : 0);
	int failed = rebuilds();
	int status = 0;
	waitpid(child, &status, 0);
	EXPECT_EQ(failed, 0);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	EXPECT_EQ(read_raw(k_info_table), good);
	DIR *dir = opendir(data.c_str());
	ASSERT_NE(dir, nullptr);
	std::vector<std::string> left;
	for (struct dirent *e; (e = readdir(dir)) != nullptr;)
		if (e->d_name[0] != '.' && std::string(e->d_name) != k_info_table.raw) left.push_back(e->d_name);
	closedir(dir);
	EXPECT_TRUE(left.empty()) << left.front();
}

// Each damage to a good cache, by the byte it changes (or the new length).
struct damage {
	const char *what;
	long offset; // byte to change; -1: cut the file to len
	int value;
	long len;
};

TEST_F(Cache, DamagedCachesAreRebuilt)
{
	fresh_kinds();
	const std::vector<char> good = read_raw(k_info_table);
	const long rec = 24;
	const long names = 24 + sizeof(object_kind) * 10;
	const long nsize_off = 16;
	const damage cases[] = {
		{ "version major", 0, 3, 0 },
		{ "version extra", 3, 1, 0 },
		{ "record count", 4, 11, 0 },
		{ "record size", 6, 0, 0 },
		{ "header size", 8, 25, 0 },
		{ "records size", 12, 0, 0 },
		{ "names size past the file", nsize_off + 3, 0x7f, 0 },
		{ "name offset of kind 1 past its buffer", rec + (long)sizeof(object_kind) + 3, 0x40, 0 },
		{ "power of kind 2 past the table", rec + 2 * (long)sizeof(object_kind) + (long)offsetof(object_kind, power), 99, 0 },
		{ "allocation depth above 127", rec + (long)sizeof(object_kind) + (long)offsetof(object_kind, locale), 200, 0 },
		{ "name buffer without its terminator", names + 0, 0, 0 },
		{ "short by one byte", -1, 0, (long)good.size() - 1 },
		{ "only the header", -1, 0, 24 },
		{ "empty", -1, 0, 0 },
		{ "one byte too many", -1, 0, (long)good.size() + 1 },
	};
	for (const damage &d : cases) {
		std::vector<char> bad = good;
		if (d.offset == -1) {
			bad.resize(d.len, 'x');
		} else if (std::string(d.what) == "name buffer without its terminator") {
			u32b ns;
			memcpy(&ns, &good[nsize_off], 4);
			bad[names + ns - 1] = 'x';
		} else {
			bad[d.offset] = (char)d.value;
		}
		write_raw(k_info_table, bad);
		EXPECT_EQ(load(k_info_table), INFO_REBUILT) << d.what;
		EXPECT_STREQ(k_name + k_info[1].name, "Dagger") << d.what;
		EXPECT_EQ(read_raw(k_info_table), good) << d.what;
		set_time(raw_path(k_info_table), 1);
	}
}

TEST_F(Cache, ChangedLimitRebuilds)
{
	fresh_kinds();
	max_k_idx = 12;
	EXPECT_EQ(load(k_info_table), INFO_REBUILT);
	EXPECT_EQ(k_head->record_count, 12);
}

TEST_F(Cache, ExtraBlocksAndUnkeptTexts)
{
	write_edit("ra_info.txt", "V:2.8.1\nG:1:2d3:4\nN:1\nT:23:0:9\nX:1:1\n");
	ASSERT_EQ(load(ra_info_table), INFO_REBUILT);
	age(ra_info_table);
	memset(ra_gen, 0, sizeof(ra_gen));
	ASSERT_EQ(load(ra_info_table), INFO_FROM_CACHE);
	EXPECT_EQ(ra_gen[0].ds, 3);
	EXPECT_EQ(ra_gen[0].plus, 4);
	EXPECT_EQ(ra_info[1].tval[0], 23);

	write_edit("e_info.txt", "V:2.8.1\nN:1:of Fire\nJ:炎の\nR:100\nF:BRAND_FIRE\n");
	ASSERT_EQ(load(e_info_table), INFO_REBUILT);
	age(e_info_table);
	ASSERT_EQ(load(e_info_table), INFO_FROM_CACHE);
	EXPECT_STREQ(e_name + e_info[1].jname, "炎の");
	EXPECT_EQ(e_info[1].flags1[0], TR1_BRAND_FIRE);
	// The texts go to the cache but the table keeps none.
	EXPECT_EQ(e_head->texts_size, 1u);
	EXPECT_EQ(read_raw(e_info_table).size(), 24 + e_head->records_size + e_head->names_size + 1);
}

TEST_F(Cache, ParseErrorKeepsTheOldCache)
{
	fresh_kinds();
	const std::vector<char> good = read_raw(k_info_table);
	write_edit("k_info.txt", "V:2.8.1\nN:1:a\nG:|:W\nI:1:1:1\nF:BAD\n");
	set_time(txt_path(k_info_table), 5);
	errr code = 0;
	EXPECT_EQ(init_info_quiet(&k_info_table, &code), INFO_PARSE_FAILED);
	EXPECT_EQ(code, 5);
	EXPECT_EQ(error_line, 4);
	EXPECT_EQ(error_idx, 1);
	EXPECT_EQ(read_raw(k_info_table), good);
}

TEST_F(Cache, ParseErrorReport)
{
	// 57 lines before the bad one, in record 12.
	std::string text = "V:2.8.1\nN:12:a\nG:|:W\nI:1:1:1\n";
	while (std::count(text.begin(), text.end(), '\n') < 57) text += "# filler\n";
	text += "F:STR | NO_SUCH_FLAG\n";
	write_edit("k_info.txt", text);
	max_k_idx = 20;
	errr code = 0;
	ASSERT_EQ(init_info_quiet(&k_info_table, &code), INFO_PARSE_FAILED);
	EXPECT_EQ(code, 5);
	EXPECT_EQ(error_line, 57);
	EXPECT_EQ(error_idx, 12);

	bool old = character_generated;
	character_generated = TRUE;
	info_report_error(&k_info_table, code);
	character_generated = old;
	EXPECT_STREQ(message_str(2), "'k_info.txt'ファイルの 57 行目にエラー。");
	EXPECT_STREQ(message_str(1), "レコード 12 は 'おかしなフラグ存在' エラーがあります。");
	EXPECT_STREQ(message_str(0), "構文 'F:STR | NO_SUCH_FLAG'。");

	// The artifacts' report carries the code too.
	write_edit("a_info.txt", "V:2.8.1\nQ:1\n");
	max_a_idx = 5;
	ASSERT_EQ(init_info_quiet(&a_info_table, &code), INFO_PARSE_FAILED);
	character_generated = TRUE;
	info_report_error(&a_info_table, code);
	character_generated = old;
	EXPECT_STREQ(message_str(2), "'a_info.txt'ファイルの 1 行目にエラー 3。");
}

TEST_F(Cache, FailuresEndTheProgramNamingTheFile)
{
	write_edit("k_info.txt", "V:2.8.1\nN:1:a\nF:NOPE\n");
	EXPECT_EXIT(init_k_info(), ::testing::ExitedWithCode(255), "k_info\\.txt");
	EXPECT_EXIT(init_f_info(), ::testing::ExitedWithCode(255), "Cannot open 'f_info\\.txt' file\\.");
	EXPECT_EXIT(init_e_info(), ::testing::ExitedWithCode(255), "e_info\\.txt");
}

TEST_F(Cache, IgnoredCacheIsAnnounced)
{
	fresh_kinds();
	std::vector<char> bad = read_raw(k_info_table);
	bad[0] = 9;
	write_raw(k_info_table, bad);
	bool old = character_generated;
	character_generated = TRUE;
	EXPECT_EQ(init_k_info(), 0);
	EXPECT_STREQ(message_str(0), "欠陥がある、もしくは旧式の 'k_info.raw' ファイルを無視します。");
	EXPECT_STREQ(k_name + k_info[1].name, "Dagger");
	// A missing cache is rebuilt without a word.
	unlink(raw_path(k_info_table).c_str());
	s16b before = message_num();
	EXPECT_EQ(init_k_info(), 0);
	EXPECT_EQ(message_num(), before);
	character_generated = old;
}
