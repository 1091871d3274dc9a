/*
 * Tries the path, line-reading and descriptor helpers on real files and checks their return codes
 * along with the bytes they leave behind. Tests needing files make a TempDir, write raw bytes
 * through its file(), and get text back through read_lines, which turns a whole file into a list
 * that can be compared. Literals with Japanese characters count as Shift-JIS here, two bytes for a
 * kanji, and the size limits below depend on that.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/z-file.h"

namespace {

// A scratch directory removed with everything in it.
struct TempDir {
	std::string path;
	TempDir()
	{
		// mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
		// a pointer to a literal.
		char tmpl[] = "/tmp/durnvel_fileXXXXXX";
		path = mkdtemp(tmpl);
	}
	~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
	// "wb" truncates, so a second call with the same name replaces the old content; the tests
	// below reuse t.txt that way.
	std::string file(cptr name, const std::string &body) const
	{
		std::string p = path + "/" + name;
		FILE *f = std::fopen(p.c_str(), "wb");
		std::fwrite(body.data(), 1, body.size(), f);
		std::fclose(f);
		return p;
	}
};

// Every result of reading a file to its end: lines as read, "!" for a refused line.
std::vector<std::string> read_lines(const std::string &path, size_t n = 1024)
{
	std::vector<std::string> got;
	FILE *f = my_fopen(path.c_str(), "r");
	// The 'z' filler keeps an untouched buffer from passing for an empty string.
	std::vector<char> buf(n + 1, 'z');
	// The cap turns a reader that never reports the end into a failed comparison instead of a
	// hang.
	for (int guard = 0; guard < 100; guard++) {
		errr r = my_fgets(f, buf.data(), n);
		if (r == 1) {
			EXPECT_STREQ(buf.data(), "");
			break;
		}
		// A refusal is not the end: the next call goes on with the following line.
		if (r == -1) {
			EXPECT_STREQ(buf.data(), "");
			got.push_back("!");
		} else {
			got.push_back(buf.data());
		}
	}
	my_fclose(f);
	return got;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(File, PathBuild)
{
	char buf[64];
	const struct {
		cptr dir, file, want;
	} rows[] = {
		{ "lib/edit/jp", "f_info.txt", "lib/edit/jp/f_info.txt" },
		{ "", "f_info.txt", "f_info.txt" },
		{ "lib/edit", "/etc/x", "/etc/x" },
		{ "lib/edit", "~/x", "~/x" },
		{ nullptr, "f_info.txt", "f_info.txt" }, // a directory not set yet
	};
	for (auto &r : rows) {
		EXPECT_EQ(path_build(buf, sizeof(buf), r.dir, r.file), 0);
		EXPECT_STREQ(buf, r.want);
	}
	// Eight bytes hold seven characters and the terminator, so "abcdef/" fits and nothing of
	// "ghij" does.
	path_build(buf, 8, "abcdef", "ghij");
	EXPECT_STREQ(buf, "abcdef/");
}

TEST(File, NamesFromDataStayInTheTree)
{
	// ".." is refused only as a whole component, so "a..b" and "..x/y" pass.
	for (cptr ok : { "user.prf", "sub/pref.prf", "a..b", "..x/y", "x/y" }) {
		EXPECT_EQ(path_refusal(ok), nullptr) << ok;
	}
	// 0x5C is a backslash on its own, but here it is the second byte of a character begun by 0x83.
	EXPECT_EQ(path_refusal("\x83\x5C.prf"), nullptr);
	// A separator or a dot behind a lead byte is not part of its character.
	for (cptr bad : { "", "/etc/passwd", "~/x", "..", "../x", "a/../../x", "a/..", "a//../b", "\x81/../x", "x\x81", "\x81\n.prf" }) {
		EXPECT_NE(path_refusal(bad), nullptr) << bad;
	}
	// The junk shows that a refusal empties the buffer, so no stale path is left in it.
	char buf[64] = "junk";
	EXPECT_EQ(path_build_lib(buf, sizeof(buf), "lib/user", "../../save/x"), -1);
	EXPECT_STREQ(buf, "");
	EXPECT_EQ(path_build_lib(buf, sizeof(buf), "lib/user", "pref.prf"), 0);
	EXPECT_STREQ(buf, "lib/user/pref.prf");
}

// Tabs fill up to the next multiple of eight: "a" gets seven spaces, "abcdefgh" a full eight. EUC
// bytes arrive as Shift-JIS, and a lead byte with no partner has its line refused.
TEST(File, ReadingLines)
{
	TempDir dir;
	const struct {
		cptr body;
		Lines want;
	} rows[] = {
		{ "a\tb\n", { "a       b" } },
		{ "abcdefgh\tX\n\tY\n", { "abcdefgh        X", "        Y" } },
		{ "one\r\ntwo\r\n", { "one", "two" } },
		{ "one\ntwo", { "one", "two" } },
		{ "\n\nx\n", { "", "", "x" } },
		{ "bell\x07here\n", { "bellhere" } },
		{ "剣と盾\n", { "剣と盾" } },
		{ "\xA4\xA2\xB4\xC1\n", { "あ漢" } },
		{ "ｱｲｳ\n", { "ｱｲｳ" } },
		{ "broken\x81\nnext\n", { "!", "next" } },
		{ "", {} },
	};
	for (auto &r : rows) {
		EXPECT_EQ(read_lines(dir.file("t.txt", r.body)), r.want) << r.body;
	}
}

TEST(File, OverlongLinesAreReported)
{
	TempDir dir;
	// 1023 bytes and a terminator would fit the 1024 passed in, yet the line is refused, so the
	// reader has a limit of its own. The 3000 bytes give one "!", since the rest of a refused line
	// is skipped.
	std::string body = std::string(1023, 'x') + "\nshort\n" + std::string(3000, 'y') + "\nend";
	EXPECT_EQ(read_lines(dir.file("t.txt", body)), (Lines{ "!", "short", "!", "end" }));

	// The caller's buffer sets the limit too, for plain bytes, pairs and tabs.
	EXPECT_EQ(read_lines(dir.file("t.txt", "abcd\nabc\n"), 4), (Lines{ "!", "abc" }));
	// "a剣" is three bytes and fits with its terminator; "ab剣" is four and does not.
	EXPECT_EQ(read_lines(dir.file("t.txt", "a剣\nab剣\n"), 4), (Lines{ "a剣", "!" }));
	// The limit applies after the tab is expanded: eight spaces, "x" and the terminator need ten
	// bytes.
	EXPECT_EQ(read_lines(dir.file("t.txt", "\tx\nx\n"), 8), (Lines{ "!", "x" }));
	EXPECT_EQ(read_lines(dir.file("t.txt", "\tx\n"), 10), (Lines{ "        x" }));
}

TEST(File, Descriptors)
{
	TempDir dir;
	std::string path = dir.path + "/bin.raw";
	std::vector<char> out(40000), in(40000);
	// The pattern repeats after 256 bytes, so data shifted by less than that fails the comparison.
	for (size_t i = 0; i < out.size(); i++) out[i] = static_cast<char>(i * 7);

	int fd = fd_make(path.c_str(), 0644);
	ASSERT_GE(fd, 0);
	EXPECT_LT(fd_make(path.c_str(), 0644), 0); // never overwrites
	EXPECT_EQ(fd_write(fd, out.data(), out.size()), 0);
	EXPECT_EQ(fd_close(fd), 0);

	fd = fd_open(path.c_str(), O_RDONLY);
	ASSERT_GE(fd, 0);
	EXPECT_EQ(fd_read(fd, in.data(), in.size()), 0);
	EXPECT_EQ(in, out);
	EXPECT_EQ(fd_seek(fd, 39990), 0);
	EXPECT_EQ(fd_read(fd, in.data(), 20), 1); // only ten bytes remain
	EXPECT_EQ(fd_lock(fd, 1), 0);
	EXPECT_EQ(fd_chop(fd, 0), 0);
	EXPECT_EQ(fd_close(fd), 0);

	fd = fd_open(path.c_str(), O_RDONLY);
	// A failed transfer on an open descriptor gives 1, while a negative descriptor gives -1.
	EXPECT_EQ(fd_write(fd, out.data(), 10), 1); // a read-only descriptor takes nothing
	fd_close(fd);

	char buf[4];
	for (int bad : { -1, -7 }) {
		EXPECT_EQ(fd_read(bad, buf, 4), -1);
		EXPECT_EQ(fd_write(bad, buf, 4), -1);
		EXPECT_EQ(fd_seek(bad, 0), -1);
		EXPECT_EQ(fd_lock(bad, 0), -1);
		EXPECT_EQ(fd_chop(bad, 0), -1);
		EXPECT_EQ(fd_close(bad), -1);
	}
}

TEST(File, RemovingAndRenamingReportFailure)
{
	TempDir dir;
	std::string a = dir.file("a.txt", "x\n");
	std::string b = dir.path + "/b.txt";
	EXPECT_EQ(fd_move(a.c_str(), b.c_str()), 0);
	// The first move took the source away, so the same call now fails.
	EXPECT_EQ(fd_move(a.c_str(), b.c_str()), -1);
	EXPECT_EQ(fd_kill(b.c_str()), 0);
	EXPECT_EQ(fd_kill(b.c_str()), -1);
	// A missing source gives 1 here, not the -1 of fd_move and fd_kill.
	EXPECT_EQ(fd_copy(a.c_str(), b.c_str()), 1);
	EXPECT_EQ(my_fclose(nullptr), -1);
}

TEST(File, TemporaryNamesAreFresh)
{
	char one[256], two[256];
	ASSERT_EQ(path_temp(one, sizeof(one)), 0);
	ASSERT_EQ(path_temp(two, sizeof(two)), 0);
	EXPECT_STRNE(one, two);
	FILE *f = my_fopen(one, "w");
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(my_fputs(f, "line", 0), 0);
	EXPECT_EQ(my_fclose(f), 0);
	EXPECT_EQ(read_lines(one), (Lines{ "line" }));
	fd_kill(one);
	fd_kill(two);
	char tiny[4];
	EXPECT_EQ(path_temp(tiny, sizeof(tiny)), -1);
}

// A TMPDIR naming a folder that is not there gives way to /tmp, so the lists
// shown through a temporary file still show.
TEST(File, AMissingTemporaryFolderGivesWayToTheSystems)
{
	cptr old = std::getenv("TMPDIR");
	// Copied before setenv, which may invalidate the string getenv returned; afterwards old serves
	// only as a flag.
	std::string keep = old ? old : "";
	setenv("TMPDIR", "/nonexistent-durnvel-folder", 1);
	char name[256];
	EXPECT_EQ(path_temp(name, sizeof(name)), 0);
	// Searching backwards from position 0 can match only at the start, which makes this a prefix
	// test.
	EXPECT_EQ(std::string(name).rfind("/tmp/durnvel", 0), 0u) << name;
	fd_kill(name);
	// The environment is shared by the whole process, so it is put back for later tests. The
	// checks above are EXPECTs, so a failure still gets here.
	if (old) setenv("TMPDIR", keep.c_str(), 1);
	else unsetenv("TMPDIR");
}
