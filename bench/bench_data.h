// Scratch library trees for the data-table benchmarks: edit/ and data/ in a
// fresh temporary directory each, all removed when the program ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/h-basic.h"

struct bench_scratch {
	std::string root, edit, data;
};

inline void bench_scratch_make(bench_scratch *d)
{
	static std::vector<std::string> roots;
	char tmpl[] = "/tmp/durnvel-bench-XXXXXX";
	if (!mkdtemp(tmpl)) abort();
	d->root = tmpl;
	d->edit = d->root + "/edit";
	d->data = d->root + "/data";
	mkdir(d->edit.c_str(), 0755);
	mkdir(d->data.c_str(), 0755);
	if (roots.empty()) {
		atexit([] {
			for (const std::string &r : roots) {
				std::string cmd = "rm -rf '" + r + "'";
				(void)!system(cmd.c_str());
			}
		});
	}
	roots.push_back(d->root);
}

// Writes a generated file into the scratch edit directory.
inline void bench_scratch_write(const bench_scratch &d, const std::string &name, const std::string &text)
{
	FILE *fp = fopen((d.edit + "/" + name).c_str(), "wb");
	if (!fp) abort();
	fwrite(text.data(), 1, text.size(), fp);
	fclose(fp);
}

// Points one of the library's directory paths at a copy of value, kept here
// until the next call for the same path.
inline void bench_point_dir(cptr *dir, cptr value)
{
	static std::map<cptr *, std::string> kept;
	kept[dir] = value;
	*dir = kept[dir].c_str();
}
