// Artifact sets: counting worn pieces once, the completed and broken set
// announcements, and the tiers each worn piece adds.
#include "object_fixture.h"

#include "core/message.h"
#include "../support/term_fixture.h"
#include "object/sets.h"
#include "player/player.h"

namespace {

struct Sets : public TermTest {
	std::vector<artifact_set> sets{ 2 };
	std::string names{ std::string(1, '\0') + "Trinity" + std::string(1, '\0') + "三位一体" + std::string(1, '\0') };
	artifact_set *old_info = nullptr;
	char *old_name = nullptr;
	u16b old_max = 0;
	bool old_eng = false, old_more = false;

	void SetUp() override
	{
		TermTest::SetUp();
		reset_messages();
		old_info = set_info;
		old_name = set_name;
		old_max = max_set_idx;
		old_eng = english_object;
		old_more = auto_more;
		auto_more = TRUE;
		character_generated = TRUE;
		english_object = false;
		for (auto &s : sets) s = artifact_set{};
		// Set 1: three pieces, artifacts 5, 6 and 7; piece p's tier t gives
		// bit (p * 8 + t) of the first flag word and pval t + 1.
		artifact_set &s = sets[1];
		s.name = 1;
		s.jname = 9;
		s.num = 3;
		for (int p = 0; p < 3; p++) {
			s.arts[p].a_idx = (s16b)(5 + p);
			for (int t = 0; t < MAX_SET_PARTS; t++) {
				s.arts[p].flags1[t] = 1u << (p * 8 + t);
				s.arts[p].esp[t] = 1u << t;
				s.arts[p].pval[t] = (s16b)(t + 1);
			}
		}
		set_info = sets.data();
		set_name = names.data();
		max_set_idx = 2;
	}

	void TearDown() override
	{
		set_info = old_info;
		set_name = old_name;
		max_set_idx = old_max;
		english_object = old_eng;
		auto_more = old_more;
		character_generated = FALSE;
		TermTest::TearDown();
	}

	u32b flags_of(s16b a_idx, bool *applied = nullptr)
	{
		u32b f[6] = { 0, 0, 0, 0, 0, 0 };
		bool r = apply_flags_set(a_idx, 1, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
		if (applied) *applied = r;
		return f[0];
	}
};

TEST_F(Sets, TiersGrowWithThePiecesWorn)
{
	EXPECT_TRUE(wield_set(5, 1, FALSE));
	EXPECT_EQ(flags_of(5), 0x1u);
	EXPECT_TRUE(wield_set(6, 1, FALSE));
	EXPECT_EQ(flags_of(5), 0x3u);
	EXPECT_EQ(flags_of(6), 0x300u);
	bool applied = true;
	EXPECT_EQ(flags_of(7, &applied), 0u);
	EXPECT_FALSE(applied);
	EXPECT_TRUE(wield_set(7, 1, FALSE));
	EXPECT_EQ(flags_of(5), 0x7u);
	EXPECT_EQ(flags_of(7), 0x70000u);
	EXPECT_TRUE(apply_set(7, 1));

	// Not in the set, no set, a bad set index: nothing.
	struct {
		s16b a_idx, set;
	} none[] = { { 8, 1 }, { 5, -1 }, { 5, 2 }, { 5, 300 } };
	for (auto &n : none) {
		u32b f[6] = { 0, 0, 0, 0, 0, 0 };
		EXPECT_FALSE(apply_flags_set(n.a_idx, n.set, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5])) << n.a_idx << " " << n.set;
		EXPECT_FALSE(wield_set(n.a_idx, n.set, FALSE));
		EXPECT_FALSE(takeoff_set(n.a_idx, n.set));
		EXPECT_FALSE(apply_set(n.a_idx, n.set));
		EXPECT_EQ(f[0], 0u);
	}
}

TEST_F(Sets, CompletedAndBrokenSetsAreAnnounced)
{
	sets[1].num = 2;
	EXPECT_TRUE(wield_set(5, 1, FALSE));
	EXPECT_EQ(message_num(), 0);
	// The same piece twice counts once.
	EXPECT_FALSE(wield_set(5, 1, FALSE));
	EXPECT_EQ(sets[1].num_use, 1);
	EXPECT_TRUE(wield_set(6, 1, FALSE));
	EXPECT_STREQ(message_str(0), "三位一体のアイテムセットが揃った。");
	EXPECT_EQ(message_color(0), TERM_GREEN);

	english_object = true;
	EXPECT_TRUE(takeoff_set(6, 1));
	EXPECT_STREQ(message_str(0), "Trinityのアイテムセットはもう揃っていない。");
	EXPECT_FALSE(takeoff_set(6, 1));
	EXPECT_TRUE(takeoff_set(5, 1));
	EXPECT_EQ(message_num(), 2);
	EXPECT_EQ(sets[1].num_use, 0);
	EXPECT_FALSE(apply_set(5, 1));
}

TEST_F(Sets, LoadingACompleteSetIsSilentAndCountsNeverWrap)
{
	sets[1].num = 2;
	EXPECT_TRUE(wield_set(5, 1, TRUE));
	EXPECT_TRUE(wield_set(6, 1, TRUE));
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(sets[1].num_use, 2);

	// A piece marked worn with the count already at zero (a damaged
	// savefile) leaves the count at zero.
	sets[1].num_use = 0;
	EXPECT_TRUE(takeoff_set(5, 1));
	EXPECT_EQ(sets[1].num_use, 0);
	EXPECT_STREQ(message_str(0), "ERROR!! s_ptr->num_use < 0");
}

} // namespace
