// Writes the reference of the scripts' interface into its help file.
//
//   scriptref [file]
//
// Keeps the file's hand-written head, up to and with the line that marks
// its end, and writes the reference that the binding tables give after it
// ("lib/help/scripts.txt" by default). Run it from the repository after a
// binding changes; the suite checks that the shipped file is current.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "script/script_ref.h"

int main(int argc, char **argv)
{
	std::string path = argc > 1 ? argv[1] : "lib/help/scripts.txt";
	std::ifstream in(path);
	std::stringstream all;
	all << in.rdbuf();
	std::string text = all.str();
	size_t mark = text.find(SCRIPT_REF_MARK);
	if (mark == std::string::npos) {
		std::fprintf(stderr, "%s: no line \"%s\"\n", path.c_str(), SCRIPT_REF_MARK);
		return 1;
	}
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << text.substr(0, mark) << script_reference();
	return out ? 0 : 1;
}
