// The shipped text-mode look of flavoured objects and of projections: each
// flavour of a class draws with the class's own symbol in the flavour's
// colour, and every bolt, beam and ball picture is something to see.
#include "support/world_fixture.h"

#include "core/util-deps.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "object/object1.h"
#include "core/z-term.h"

namespace {

using FlavourLooks = WorldTest;

TEST_F(FlavourLooks, FlavouredKindsAndProjectionsAreDrawnInTextMode)
{
	bool old_graphics = use_graphics;
	use_graphics = false;
	flavor_init();
	reset_visuals();

	int flavoured = 0;
	for (int k = 1; k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		if (!k_ptr->name || !k_ptr->flavor) continue;
		flavoured++;
		SCOPED_TRACE(k_name + k_ptr->name);
		EXPECT_EQ(misc_to_char[k_ptr->flavor], k_ptr->d_char);
		EXPECT_EQ(misc_to_attr[k_ptr->flavor], k_ptr->flavor & 0x0F);
	}
	EXPECT_GT(flavoured, 100);

	// A move in each of the five shapes, for every colour index.
	const int moves[5][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { -1, 1 }, { 1, 1 } };
	const char shapes[] = "*|-/\\";
	for (int s = 0; s < 5; s++) {
		for (int c = 0; c < 16; c++) {
			int i = 48 + s * 16 + c;
			EXPECT_EQ(misc_to_char[i], shapes[s]) << i;
			EXPECT_EQ(misc_to_attr[i], c) << i;
		}
		u16b p = bolt_pict(10, 10, 10 + moves[s][0], 10 + moves[s][1], GF_MISSILE);
		EXPECT_EQ((char)(p & 0xFF), shapes[s]) << s;
	}

	use_graphics = old_graphics;
}

} // namespace
