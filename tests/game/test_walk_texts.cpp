// What a step onto a grid says: a feature with a walk-in text of its own
// says it, every other feature (plain floor above all) says nothing.
#include "support/world_fixture.h"

#include "core/message.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "game/cmd1.h"
#include "map/cave.h"
#include "player/player.h"

namespace {

using WalkTexts = LevelTest;

TEST_F(WalkTexts, OnlyFeaturesWithTheirOwnWalkInTextSpeak)
{
	// Floor keeps the built-in text, which is a blocking text, not a walk-in one.
	ASSERT_EQ(f_info[FEAT_FLOOR].text, F_TEXT_BUILTIN);
	ASSERT_NE(f_info[FEAT_MORE].text, F_TEXT_BUILTIN);

	const struct {
		int feat;
		bool speaks;
	} cases[] = {
		{ FEAT_FLOOR, false },
		{ FEAT_MORE, true },
		{ FEAT_LESS, true },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.feat);
		reset_messages();
		int ox = px;
		cave_set_feat(py, px + 1, c.feat);
		move_player(6, FALSE);
		ASSERT_EQ(px, ox + 1);
		auto m = messages();
		if (c.speaks) {
			ASSERT_EQ(m.size(), 1u);
			EXPECT_EQ(m[0], f_text + f_info[c.feat].text);
		} else {
			EXPECT_TRUE(m.empty()) << m[0];
		}
	}
}

} // namespace
