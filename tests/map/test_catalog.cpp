// The level catalog: levels of several dungeon types (ordinary, caves,
// caverns, mazes, deep and special dungeons) as the level tool prints them,
// kept under tests/map/catalog/ and made again here whole. A change that
// moves any random draw of the generator shows as a changed level.
//
// Each file is named d<dungeon>-l<level>-s<seed>.txt. When a change of the
// random sequence is intended, look at a few of the new levels, then write
// the catalog again from the top of the tree with
//
//   for f in tests/map/catalog/d*.txt; do
//     set -- $(basename "$f" .txt | tr -c '0-9\n' ' ')
//     build/debug/levelgen -d "$1" -l "$2" -s "$3" > "$f"
//   done
//
// and commit the new files with the change.
#include "levelgen_fixture.h"

#include "map/generate.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class LevelCatalog : public LevelgenSuite {};

// The catalog directory beside this source file.
std::string catalog_dir()
{
	std::string here = __FILE__;
	return here.substr(0, here.rfind('/') + 1) + "catalog/";
}

std::string read_file(const std::string &path)
{
	std::string text;
	FILE *fp = fopen(path.c_str(), "rb");
	if (!fp) return text;
	char buf[4096];
	size_t n;
	while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) text.append(buf, n);
	fclose(fp);
	return text;
}

// What the tool prints for the level.
std::string report(int dungeon, int level, unsigned long seed)
{
	char *text = nullptr;
	size_t len = 0;
	FILE *fp = open_memstream(&text, &len);
	if (!fp) return "";
	levelgen_report(fp, dungeon, level, seed, 0);
	fclose(fp);
	std::string s(text, len);
	free(text);
	return s;
}

// The first line where two texts part, numbered from 1, with both lines.
std::string first_difference(const std::string &want, const std::string &got)
{
	size_t line = 1, start = 0;
	for (size_t i = 0; i < want.size() && i < got.size(); i++) {
		if (want[i] != got[i]) break;
		if (want[i] == '\n') {
			line++;
			start = i + 1;
		}
	}
	auto line_at = [&](const std::string &s) { return s.substr(start, s.find('\n', start) - start); };
	return "line " + std::to_string(line) + "\n  catalog: " + line_at(want) + "\n  made:    " + line_at(got);
}

} // namespace

TEST_F(LevelCatalog, EveryCataloguedLevelIsMadeAgainWhole)
{
	std::vector<std::string> names;
	DIR *dir = opendir(catalog_dir().c_str());
	ASSERT_NE(dir, nullptr) << catalog_dir();
	while (dirent *e = readdir(dir)) {
		std::string n = e->d_name;
		if (n.size() > 4 && n[0] == 'd' && n.compare(n.size() - 4, 4, ".txt") == 0) names.push_back(n);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	ASSERT_GE(names.size(), 20u) << "the catalog is missing levels";

	for (const std::string &name : names) {
		int dungeon = 0, level = 0;
		unsigned long seed = 0;
		ASSERT_EQ(sscanf(name.c_str(), "d%d-l%d-s%lu.txt", &dungeon, &level, &seed), 3) << name;
		std::string want = read_file(catalog_dir() + name);
		ASSERT_FALSE(want.empty()) << name;
		std::string got = report(dungeon, level, seed);
		EXPECT_TRUE(want == got) << name << " differs at " << first_difference(want, got);
	}
}
