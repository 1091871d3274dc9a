// A careful new player of every class on the first levels, one seed each
// (the carefulplay tool plays many and prints the figures). Each run is a whole character: creation,
// levels 1 to 3, fights, rests and stairs.
#include "../player/birth_fixture.h"

#include "../../tools/careful_play.h"

#include <cstdio>
#include <map>

namespace {

using CarefulPlay = BirthWorld;

TEST_F(CarefulPlay, EveryClassPlaysTheFirstLevels)
{
	int classes = 0, reached = 0, died = 0;
	std::map<std::string, int> killers;
	for (int c = 0; c < max_c_idx; c++) {
		if (!careful::class_playable(c)) continue;
		classes++;
		careful::result r = careful::run(c, 1000u + (u32b)c, 1200);
		SCOPED_TRACE(c_name + class_info[c].title);
		EXPECT_NE(r.killer, "(no character)");
		EXPECT_GT(r.actions, 0);
		reached += r.reached;
		died += r.died;
		if (r.died) killers[r.killer]++;
		std::printf("%-20s level %d%s after %d actions%s%s\n", c_name + class_info[c].title, r.level,
		    r.reached ? " (reached 5)" : "", r.actions, r.died ? ", killed by " : "", r.died ? r.killer.c_str() : "");
	}
	EXPECT_GT(classes, 5);
	// No one monster race does most of the killing.
	for (auto &k : killers) EXPECT_LE(k.second * 2, std::max(died, 2)) << k.first << " killed " << k.second;
	std::printf("%d classes: %d reached level 5, %d died\n", classes, reached, died);
}

} // namespace
