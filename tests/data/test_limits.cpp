// The limits file and the built-in power and quest tables.
#include "data_fixture.h"

#include "core/message.h"
#include "magic/tables.h"
#include "town/quest.h"
#include "player/player.h"

#include <cstring>
#include <ctime>

class Limits : public DataDir {};

TEST_F(Limits, Lines)
{
	struct {
		const char *line;
		errr err;
		u16b *limit;
		int want;
	} cases[] = {
		{ "K:500", 0, &max_k_idx, 500 },
		{ "K/501", 0, &max_k_idx, 501 },
		{ "P:C:30", 0, &max_c_idx, 30 },
		{ "P/R/12", 0, &max_rp_idx, 12 },
		{ "t:3", 0, &max_real_towns, 3 },
		{ "T:40", 0, &max_towns, 40 },
		{ "s:9", 0, &max_set_idx, 9 },
		{ "S:31", 0, &max_set_idx, 9 }, // S is the store limit, not the sets
		{ "Q:5", 0, &max_k_idx, 501 }, // an unknown letter changes nothing
		{ "P:Q:5", 0, &max_k_idx, 501 },
		{ "K", 1, &max_k_idx, 501 },
		{ "P:C", 1, &max_c_idx, 30 },
		{ "K:40000", 1, &max_k_idx, 501 }, // past the signed 16-bit indices
		{ "K:-2", 1, &max_k_idx, 501 },
		{ "K:abc", 0, &max_k_idx, 0 }, // text that is no number reads as 0
	};
	max_set_idx = 0;
	for (auto &c : cases) {
		char buf[64];
		strcpy(buf, c.line);
		EXPECT_EQ(process_limit_line(buf), c.err) << c.line;
		EXPECT_EQ(*c.limit, c.want) << c.line;
	}
	char buf[] = "P:H:130";
	EXPECT_EQ(process_limit_line(buf), 0);
	EXPECT_EQ(max_bg_idx, 130);
	EXPECT_EQ(max_st_idx, 31);
}

TEST_F(Limits, FileStopsAtTheFirstBadLine)
{
	write_edit("misc.txt",
	    "# limits\n"
	    "\n"
	    "  indented lines are skipped\n"
	    "M:F:100\n"
	    "?:0\n"
	    "M:F:7\n"
	    "?:1\n"
	    "M:R:200\n"
	    "M:K\n"
	    "M:A:50\n");
	max_a_idx = 0;
	EXPECT_EQ(process_limits_file("misc.txt"), 1);
	EXPECT_EQ(max_f_idx, 100);
	EXPECT_EQ(max_r_idx, 200);
	EXPECT_EQ(max_a_idx, 0);
	EXPECT_EQ(process_limits_file("nothing.txt"), -1);
}

// misc.txt including itself six times stops after a bounded number of
// files and says where; an include's name stays in the edit directory.
TEST_F(Limits, IncludesAreBoundedInNumberAndStayInTheDirectory)
{
	std::string self;
	for (int i = 0; i < 6; i++) self += "%:misc.txt\n";
	self += "M:F:77\n";
	write_edit("misc.txt", self);
	// Messages are kept only once a character exists.
	bool old_generated = character_generated;
	character_generated = TRUE;
	int before = message_num();
	time_t start = std::time(nullptr);
	max_f_idx = 0;
	EXPECT_EQ(process_limits_file("misc.txt"), 0);
	EXPECT_LT(std::time(nullptr) - start, 10);
	EXPECT_EQ(max_f_idx, 77);
	bool stopped = false;
	for (int age = 0; age < message_num() - before; age++) {
		std::string m = message_str(age);
		if (m.find("取り込むファイルが多すぎます") != std::string::npos && m.find("ファイル'misc.txt'の") == 0) stopped = true;
	}
	character_generated = old_generated;
	EXPECT_TRUE(stopped);

	write(root, "outside.txt", "M:F:5\n");
	write_edit("misc.txt", "%:../outside.txt\n");
	EXPECT_EQ(process_limits_file("misc.txt"), 0);
	EXPECT_EQ(max_f_idx, 77);
}

TEST_F(Limits, BuiltInTables)
{
	write_edit("misc.txt", "M:K:77\n");
	ASSERT_EQ(init_misc(), 0);
	EXPECT_EQ(max_k_idx, 77);
	EXPECT_EQ(power_max, 61);
	EXPECT_EQ(max_q_idx, 20);
	EXPECT_STREQ(powers_type[0].name, "spit acid");
	EXPECT_STREQ(powers_type[60].name, "sense dodge sucess");
	EXPECT_STREQ(powers_type[12].gain_text, "他人の靴で一マイル歩くような気分がする。");
	EXPECT_EQ(powers_type[1].level, 20);
	EXPECT_EQ(powers_type[1].stat, 4);
	EXPECT_STREQ(quest[1].name, quest_init[1].name);
	for (int i = 0; i < power_max; i++) {
		EXPECT_TRUE(powers_type[i].jname && powers_type[i].desc_text && powers_type[i].gain_text &&
		    powers_type[i].lose_text)
		    << i;
	}

	// Growing keeps what is there, the player's flags too.
	p_ptr->powers[60] = 1;
	reinit_powers_type(62);
	EXPECT_EQ(power_max, 62);
	EXPECT_STREQ(powers_type[60].name, "sense dodge sucess");
	EXPECT_EQ(p_ptr->powers[60], 1);
	EXPECT_EQ(p_ptr->powers[61], 0);
	reinit_quests(21);
	EXPECT_EQ(max_q_idx, 21);
	EXPECT_EQ(quest[19].level, quest_init[19].level);

	// A second start installs the built-in tables again.
	ASSERT_EQ(init_misc(), 0);
	EXPECT_EQ(power_max, 61);
	EXPECT_EQ(max_q_idx, 20);
}

TEST(SpellTables, PowersRealmsAndRoots)
{
	EXPECT_EQ(find_realm("valarin"), 1);
	EXPECT_EQ(find_realm("Spirit"), 16);
	EXPECT_EQ(find_realm("no magic"), 0);
	EXPECT_EQ(find_realm("Sorcery"), 0);
	EXPECT_STREQ(J_realm_names[9][0], "音楽");
	EXPECT_EQ(realm_names[17][0], nullptr);
	struct {
		s32b n, root;
	} roots[] = { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 2 }, { 99, 9 }, { 100, 10 }, { 2147395600, 46340 }, { 2147483647, 46340 } };
	for (auto &r : roots) EXPECT_EQ(sroot(r.n), r.root) << r.n;
}
