// Replays saved inputs through a fuzz target, without a fuzzer: every file
// below the directories (or the files) named on the command line, in name
// order. The suite runs each target over its seed corpus and its saved
// crashes this way, under the sanitizers, so a fault once found stays fixed.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <dirent.h>
#include <sys/stat.h>

static void collect(const std::string &path, std::vector<std::string> *out)
{
	struct stat st;
	if (stat(path.c_str(), &st) != 0) return; // a target may have no crashes saved
	if (S_ISREG(st.st_mode)) {
		out->push_back(path);
		return;
	}
	if (!S_ISDIR(st.st_mode)) return;
	DIR *d = opendir(path.c_str());
	if (!d) return;
	std::vector<std::string> names;
	while (struct dirent *e = readdir(d)) {
		if (e->d_name[0] == '.') continue;
		names.push_back(e->d_name);
	}
	closedir(d);
	std::sort(names.begin(), names.end());
	for (const std::string &n : names) collect(path + "/" + n, out);
}

int main(int argc, char **argv)
{
	std::vector<std::string> files;
	for (int i = 1; i < argc; i++) collect(argv[i], &files);
	for (const std::string &f : files) {
		FILE *fp = fopen(f.c_str(), "rb");
		if (!fp) continue;
		std::vector<uint8_t> data;
		uint8_t buf[65536];
		size_t n;
		while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) data.insert(data.end(), buf, buf + n);
		fclose(fp);
		LLVMFuzzerTestOneInput(data.data(), data.size());
	}
	printf("%zu inputs replayed\n", files.size());
	return 0;
}
