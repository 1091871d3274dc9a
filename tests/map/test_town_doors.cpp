// Every shop and building door of every town on the overland map can be
// walked to from where the character arrives.
#include "levelgen_fixture.h"

#include <set>
#include <utility>
#include <vector>

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "map/cave.h"
#include "player/player.h"

namespace {

using TownDoors = LevelgenSuite;

bool walkable(int y, int x)
{
	return !(f_info[cave[y][x].feat].flags1 & FF1_NO_WALK);
}

// The grids reachable on foot from the character's grid; doors are entered,
// not walked through, so the search stops at them.
std::vector<std::vector<bool>> reachable(void)
{
	std::vector<std::vector<bool>> seen(MAX_HGT, std::vector<bool>(MAX_WID, false));
	std::vector<std::pair<int, int>> todo{ { py, px } };
	seen[py][px] = true;
	while (!todo.empty()) {
		auto [y, x] = todo.back();
		todo.pop_back();
		if (cave[y][x].feat == FEAT_SHOP) continue;
		for (int dy = -1; dy <= 1; dy++) {
			for (int dx = -1; dx <= 1; dx++) {
				int ny = y + dy, nx = x + dx;
				if (ny < 1 || nx < 1 || ny >= cur_hgt - 1 || nx >= cur_wid - 1 || seen[ny][nx]) continue;
				if (!walkable(ny, nx)) continue;
				seen[ny][nx] = true;
				todo.push_back({ ny, nx });
			}
		}
	}
	return seen;
}

TEST_F(TownDoors, EveryDoorOfEveryTownCanBeReached)
{
	// The first level read the overland map.
	levelgen_request first = request(LEVELGEN_WILD, 0, 0, 5);
	levelgen_result r0;
	ASSERT_TRUE(levelgen_make_kind(&first, &r0));
	ASSERT_NE(wild_map, nullptr);
	std::set<int> towns;
	for (int wy = 0; wy < max_wild_y; wy++) {
		for (int wx = 0; wx < max_wild_x; wx++) {
			const wilderness_cell *w = &wild_map[wy][wx];
			int f = w->feat >= 0 && w->feat < max_wf_idx ? w->feat : 0;
			int e = wf_info[f].entrance ? wf_info[f].entrance : w->entrance;
			if (e <= 0 || e >= 1000 || !towns.insert(e).second) continue;
			SCOPED_TRACE(testing::Message() << "town " << e << " at " << wy << "," << wx);
			levelgen_request req = request(LEVELGEN_WILD, 0, 0, 5, wy, wx);
			levelgen_result r;
			ASSERT_TRUE(levelgen_make_kind(&req, &r));
			ASSERT_EQ(p_ptr->town_num, e);
			auto seen = reachable();
			int doors = 0;
			for (int y = 1; y < cur_hgt - 1; y++) {
				for (int x = 1; x < cur_wid - 1; x++) {
					if (cave[y][x].feat != FEAT_SHOP) continue;
					doors++;
					EXPECT_TRUE(seen[y][x]) << "the door of shop " << cave[y][x].special << " at " << y << ","
					                        << x << " cannot be reached";
				}
			}
			EXPECT_GT(doors, 0);
		}
	}
	EXPECT_GE(towns.size(), 2u);
}

} // namespace
