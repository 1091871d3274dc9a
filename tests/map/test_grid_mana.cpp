// The grids' magic energy is drawn from the chances of the magic bonus it is
// made of: those chances must be the bonus's own.
#include "core/z-rand.h"
#include "map/generate.h"
#include "object/object2.h"

#include <gtest/gtest.h>

namespace {

// Drawn bonuses against the counted chances, at depths from the surface to
// past the deepest the bonus tells apart: a wrong share of a step, a sign or
// a bound shows as a chi-square far above its 255 degrees of freedom.
TEST(LevelManaDraw, ChancesAreThoseOfTheBonus)
{
	const int draws = 400000;
	for (int level : { 0, 1, 17, 64, 100, 127, 150 }) {
		u32b weights[GRID_MANA_BONUSES];
		grid_mana_weights(level, weights);
		u64b total = 0;
		for (u32b w : weights) total += w;
		ASSERT_EQ(total, 1u << 25) << "level " << level;

		bool quick = Rand_quick;
		Rand_quick = false;
		Rand_state_init(1234567u + (u32b)level);
		long seen[GRID_MANA_BONUSES] = {};
		for (int i = 0; i < draws; i++) seen[m_bonus(GRID_MANA_BONUSES - 1, level)]++;
		Rand_quick = quick;

		double chi = 0;
		for (int b = 0; b < GRID_MANA_BONUSES; b++) {
			double want = (double)draws * weights[b] / (double)(1u << 25);
			if (want == 0) {
				EXPECT_EQ(seen[b], 0) << "level " << level << " bonus " << b << " has no chance";
				continue;
			}
			chi += (seen[b] - want) * (seen[b] - want) / want;
		}
		EXPECT_LT(chi, 400.0) << "level " << level;
	}
}

} // namespace
