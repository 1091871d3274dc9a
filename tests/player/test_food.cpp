// Food: hunger grades, the one message of the grade reached, and the end of
// overland travel for a starving character.
#include "timed_fixture.h"

namespace {

using Food = TimedWorld;

// Each row moves food from one value to another and expects at most one message. Going from 3000
// to 16000 skips a whole grade, yet only the highest one speaks. Values are stored within 0 to
// 20000, so 25000 becomes 20000 and -5 becomes 0.
TEST_F(Food, OnlyTheGradeReachedSpeaks)
{
	struct {
		int from, v, stored;
		bool noticed;
		cptr said;
	} cases[] = {
		{ 3000, 16000, 16000, true, "食べ過ぎだ！" },
		{ 3000, 2500, 2500, false, nullptr },
		{ 1200, 900, 900, true, "お腹が空いて倒れそうだ。" },
		{ 600, 400, 400, true, "あまりにも空腹で気を失ってしまった！" },
		{ 400, 300, 300, false, nullptr },
		{ 16000, 5000, 5000, true, "満腹感がなくなった。" },
		{ 16000, 14999, 14999, true, "やっとお腹がきつくなくなった。" },
		{ 3000, 1999, 1999, true, "お腹が空いてきた。" },
		{ 100, 500, 500, true, "まだ空腹で倒れそうだ。" },
		{ 100, 1000, 1000, true, "まだ空腹だ。" },
		{ 100, 2000, 2000, true, "空腹感がおさまった。" },
		{ 9999, 10000, 10000, true, "満腹だ！" },
		{ 3000, 25000, 20000, true, "食べ過ぎだ！" },
		{ 20000, 25000, 20000, false, nullptr },
		{ 300, -5, 0, false, nullptr },
		{ 600, -5, 0, true, "あまりにも空腹で気を失ってしまった！" },
	};
	for (auto &c : cases) {
		p_ptr->food = (s16b)c.from;
		mark();
		// Requests left by the previous row would otherwise be counted against this one.
		clear_requests();
		EXPECT_EQ(set_food(c.v), c.noticed) << c.from << " -> " << c.v;
		EXPECT_EQ(p_ptr->food, c.stored) << c.from << " -> " << c.v;
		std::vector<std::string> m = fresh();
		if (c.said) {
			EXPECT_EQ(m, std::vector<std::string>{ c.said }) << c.from << " -> " << c.v;
			EXPECT_EQ(own_redraw(), (u32b)PR_HUNGER) << c.from << " -> " << c.v;
		} else {
			EXPECT_TRUE(m.empty()) << c.from << " -> " << c.v;
			// A move within one grade must ask for no recalculation and no redraw.
			EXPECT_EQ(p_ptr->update | own_redraw(), 0u) << c.from << " -> " << c.v;
		}
	}
}

TEST_F(Food, ChangingGradeDisturbsWithTheOption)
{
	disturb_state = TRUE;
	p_ptr->food = 3000;
	resting = 5;
	// 2500 is in the same grade as 3000, so rest goes on; 1500 falls one grade and interrupts it.
	set_food(2500);
	EXPECT_EQ(resting, 5);
	set_food(1500);
	EXPECT_EQ(resting, 0);
}

// Each threshold belongs to the grade above it: 499 is grade 0 and 500 is grade 1.
TEST_F(Food, GradeBounds)
{
	struct {
		int v, grade;
	} cases[] = {
		{ 0, 0 },
		{ 499, 0 },
		{ 500, 1 },
		{ 999, 1 },
		{ 1000, 2 },
		{ 1999, 2 },
		{ 2000, 3 },
		{ 9999, 3 },
		{ 10000, 4 },
		{ 14999, 4 },
		{ 15000, 5 },
		{ 20000, 5 },
	};
	for (auto &c : cases) EXPECT_EQ(food_grade(c.v), c.grade) << c.v;
}

} // namespace
