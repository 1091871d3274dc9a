// Tactics and movement: the nine-step scales wrap and both add their rows
// to the derived values. The time command: the date, the twelve-hour dial
// and a remark drawn from the window of the remark file holding the time.
#include "support/world_fixture.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/clock.h"
#include "core/message.h"
#include "data/paths.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

class Tactics : public WorldTest {};

TEST_F(Tactics, BothScalesWrapAtEitherEnd)
{
	const struct {
		int from, delta, to;
	} cases[] = { { 0, -1, 8 }, { 8, 1, 0 }, { 4, 1, 5 }, { 4, -1, 3 } };
	for (const auto &c : cases) {
		p_ptr->tactic = (s8b)c.from;
		p_ptr->movement = (s8b)c.from;
		do_cmd_change_tactic(c.delta);
		do_cmd_change_movement(c.delta);
		EXPECT_EQ(p_ptr->tactic, c.to) << c.from << " by " << c.delta;
		EXPECT_EQ(p_ptr->movement, c.to) << c.from << " by " << c.delta;
		EXPECT_FALSE(p_ptr->update & PU_BONUS); // carried out at once
	}
}

TEST_F(Tactics, TheMostRecklessStepsAddUp)
{
	// Stealth well clear of its floor and ceiling.
	player_class cls = *cp_ptr;
	cls.c_stl = 20;
	player_class *kept = cp_ptr;
	cp_ptr = &cls;
	p_ptr->tactic = p_ptr->movement = 4;
	calc_bonuses();
	int stealth = p_ptr->skill_stl, speed = p_ptr->pspeed, to_d = p_ptr->to_d, to_a = p_ptr->to_a;
	p_ptr->tactic = p_ptr->movement = 8;
	calc_bonuses();
	EXPECT_EQ(p_ptr->skill_stl - stealth, -15);
	EXPECT_EQ(p_ptr->pspeed - speed, 4);
	EXPECT_EQ(p_ptr->to_d - to_d, 12);
	EXPECT_EQ(p_ptr->to_a - to_a, -25);
	cp_ptr = kept;
}

// The turn at which the clock shows hour:minute of the first day.
s32b turn_at(int hour, int min)
{
	s32b t = hour * 4800 + min * 80 - CLOCK_OFFSET;
	return t < 0 ? t + 24 * 4800 : t;
}

class TimeCommand : public WorldTest {
  protected:
	std::string dir;
	cptr kept_dir = nullptr;

	void SetUp() override
	{
		WorldTest::SetUp();
		char d[] = "/tmp/durnvel-time-XXXXXX";
		ASSERT_TRUE(mkdtemp(d));
		dir = std::string(d) + "/";
		kept_dir = DURNVEL_DIR_FILE;
		DURNVEL_DIR_FILE = dir.c_str();
	}

	void TearDown() override
	{
		DURNVEL_DIR_FILE = kept_dir;
		(void)!std::system(("rm -rf '" + dir + "'").c_str());
		WorldTest::TearDown();
	}

	void remarks(cptr name, cptr text) { std::ofstream(dir + name) << text; }

	// The remark of one time command at hour:minute.
	static std::string remark_at(int hour, int min)
	{
		reset_messages();
		turn = turn_at(hour, min);
		do_cmd_time();
		return message_num() >= 3 ? message_str(0) : "";
	}
};

TEST_F(TimeCommand, TheDialShowsMorningAndAfternoon)
{
	const struct {
		int hour, min;
		cptr shown;
	} cases[] = {
		{ 0, 5, "時刻は午前12時05分です。" },
		{ 11, 59, "時刻は午前11時59分です。" },
		{ 12, 0, "時刻は午後12時00分です。" },
		{ 23, 59, "時刻は午後11時59分です。" },
	};
	for (const auto &c : cases) {
		reset_messages();
		turn = turn_at(c.hour, c.min);
		do_cmd_time();
		// No remark file here: the date and the time only.
		ASSERT_EQ(message_num(), 2);
		EXPECT_STREQ(message_str(0), c.shown);
		std::string date = message_str(1);
		EXPECT_EQ(date.rfind("現在、第三紀の 2890 年、", 0), 0u) << date;
	}
}

TEST_F(TimeCommand, ARemarkComesFromTheWindowHoldingTheTime)
{
	const char *text = "# remarks\n"
	                   "D:before any window\n"
	                   "S:1300\n"
	                   "D:one\n"
	                   "E:1430\n"
	                   "D:two\n"
	                   "X:ignored\n"
	                   "S:abc\n"
	                   "D:past midnight\n";
	remarks("timenorm.txt", text);
	remarks("timefun.txt", text);
	EXPECT_EQ(remark_at(14, 15), "two");
	EXPECT_EQ(remark_at(14, 30), "two");
	EXPECT_EQ(remark_at(14, 31), "変な時刻だ。");
	EXPECT_EQ(remark_at(12, 59), "変な時刻だ。");
	// A malformed start reads as 0: the window from 0:00 to 0:59.
	EXPECT_EQ(remark_at(0, 59), "past midnight");

	// Two remarks of one window come up about equally often.
	int one = 0, two = 0;
	for (int i = 0; i < 400; i++) {
		std::string r = remark_at(13, 30);
		one += r == "one";
		two += r == "two";
	}
	EXPECT_EQ(one + two, 400);
	EXPECT_GT(one, 140);
	EXPECT_GT(two, 140);
}

TEST_F(TimeCommand, HallucinationAlwaysTakesTheFunnyFile)
{
	remarks("timenorm.txt", "S:0000\nE:2359\nD:plain\n");
	remarks("timefun.txt", "S:0000\nE:2359\nD:funny\n");
	int funny = 0;
	for (int i = 0; i < 200; i++) funny += remark_at(9, 0) == "funny";
	EXPECT_GT(funny, 5);
	EXPECT_LT(funny, 50);

	p_ptr->image = 10;
	for (int i = 0; i < 50; i++) EXPECT_EQ(remark_at(9, 0), "funny");
}

} // namespace
