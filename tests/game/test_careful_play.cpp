// A careful new player of every class on the first levels, a few seeds each
// (the carefulplay tool plays many and prints the figures). Each run is a
// whole character: creation, levels 1 to 3, fights, rests and stairs.
#include "../player/birth_fixture.h"

#include "../../tools/careful_play.h"

#include <cstdio>
#include <map>

namespace {

using CarefulPlay = BirthWorld;

// The base race that killed most of the deaths counted, and how many.
std::pair<std::string, int> top_killer(const std::map<std::string, int> &killers)
{
	std::pair<std::string, int> top{ "-", 0 };
	for (auto &k : killers)
		if (k.second > top.second) top = k;
	return top;
}

// No class dies mostly to one monster race: counted by the base race (an
// ego's words dropped), for each class with two deaths or more over its
// seeds (one race may not take both of two), and over all the classes
// together.
TEST_F(CarefulPlay, EveryClassPlaysTheFirstLevels)
{
	const int seeds = 3, actions = 750;
	int classes = 0, reached = 0, died = 0;
	std::map<std::string, int> all_killers;
	for (int c = 0; c < max_c_idx; c++) {
		if (!careful::class_playable(c)) continue;
		classes++;
		SCOPED_TRACE(c_name + class_info[c].title);
		std::map<std::string, int> killers;
		int class_reached = 0, class_died = 0;
		for (int s = 0; s < seeds; s++) {
			careful::result r = careful::run(c, 1000u + 10u * (u32b)c + (u32b)s, actions);
			EXPECT_NE(r.killer, "(no character)");
			EXPECT_GT(r.actions, 0);
			class_reached += r.reached;
			class_died += r.died;
			if (r.died) killers[careful::base_killer(r.killer)]++;
		}
		for (auto &k : killers) all_killers[k.first] += k.second;
		auto top = top_killer(killers);
		std::printf("%-20s reached 5: %d  died: %d  most by: %s (%d)\n", c_name + class_info[c].title, class_reached,
		    class_died, top.first.c_str(), top.second);
		if (class_died >= 2) {
			EXPECT_LE(top.second * 2, class_died) << top.first << " killed " << top.second;
		}
		reached += class_reached;
		died += class_died;
	}
	EXPECT_GT(classes, 5);
	auto top = top_killer(all_killers);
	EXPECT_LE(top.second * 2, std::max(died, 2)) << top.first << " killed " << top.second;
	std::printf("%d classes, %d runs each: %d reached level 5, %d died\n", classes, seeds, reached, died);
}

} // namespace
