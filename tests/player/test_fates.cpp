// Fates: their slots, their kinds and their sentences.
#include "../object/make_fixture.h"

namespace {

// Clears the global fates table before and after each test, so slots fill from 0 and nothing leaks
// into the next one. max_dlv is pointed at a small local array whose entry for dungeon 1 is 30,
// giving depth rolls a fixed base.
struct Fates : public MakeWorld {
	std::vector<s16b> dlv;
	s16b *old_dlv = nullptr;

	void SetUp() override
	{
		MakeWorld::SetUp();
		for (auto &f : fates) f = fate_record{};
		old_dlv = max_dlv;
		dlv.assign(8, 0);
		dlv[1] = 30;
		max_dlv = dlv.data();
		dungeon_type = 1;
	}

	void TearDown() override
	{
		for (auto &f : fates) f = fate_record{};
		// The pointer must go back before the fixture's own array is destroyed.
		max_dlv = old_dlv;
		dungeon_type = 0;
		MakeWorld::TearDown();
	}
};

TEST_F(Fates, AFullTableTakesNoMoreAndSaysNothing)
{
	for (auto &f : fates) f.fate = FATE_DIE;
	msg_print("--");
	s16b before = message_num();
	gain_fate(0);
	EXPECT_EQ(message_num(), before);
	for (auto &f : fates) EXPECT_EQ(f.fate, FATE_DIE);
}

TEST_F(Fates, KindsGetTheirDepthsAndSentences)
{
	struct {
		byte kind;
		bool has_depth;
		cptr text;
	} cases[] = {
		{ FATE_NO_DIE_MORTAL, false, "あなたは決して定命の存在の手によって死ぬことはない運命だ。" },
		{ FATE_DIE, true, nullptr },
		{ FATE_FIND_A, true, nullptr },
		{ FATE_FIND_R, true, nullptr },
	};
	// The table starts empty and gain_fate takes the first free slot, so case n lands in slot n.
	int slot = 0;
	for (auto &c : cases) {
		gain_fate(c.kind);
		const fate_record &f = fates[slot];
		EXPECT_EQ(f.fate, c.kind);
		if (c.has_depth) {
			EXPECT_GE(f.level, 10);
			EXPECT_LE(f.level, 50);
		} else {
			EXPECT_EQ(f.level, 0);
		}
		char buf[160];
		fate_desc(buf, slot);
		if (c.text) {
			EXPECT_STREQ(buf, c.text);
		}
		EXPECT_EQ(std::strstr(buf, "地下") != nullptr, c.has_depth) << buf;
		slot++;
	}
	EXPECT_TRUE(p_ptr->immune_mortal);
	// No artifact could be chosen for the artifact fate.
	EXPECT_EQ(fates[2].a_idx, 0);
	char buf[160];
	fate_desc(buf, 2);
	EXPECT_NE(std::strstr(buf, "何か特別なもの"), nullptr);
	EXPECT_NE(std::strstr(buf, "運命だ。"), nullptr);
}

TEST_F(Fates, ArtifactChoiceSkipsMadeSpecialAndDeepOnes)
{
	world.arts[A_ORSEL].tval = TV_AMULET;
	world.arts[A_ORSEL].sval = 10;
	world.arts[A_ORSEL].level = 20;
	EXPECT_EQ(get_artifact_idx(20), A_ORSEL);
	// The depth limit includes the artifact's own level: 20 finds it, 19 yields 0.
	EXPECT_EQ(get_artifact_idx(19), 0);
	world.arts[A_ORSEL].flags4 = TR4_SPECIAL_GENE;
	EXPECT_EQ(get_artifact_idx(50), 0);
	// Each bar is lifted before the next is set, so a refusal has one cause.
	world.arts[A_ORSEL].flags4 = 0;
	world.arts[A_ORSEL].cur_num = 1;
	EXPECT_EQ(get_artifact_idx(50), 0);
}

TEST_F(Fates, OnlyKnownFatesAreDumped)
{
	dump_fates(nullptr);
	gain_fate(FATE_DIE);
	gain_fate(FATE_NO_DIE_MORTAL);
	// Only the second fate is marked known; the first stays hidden, which leaves one line in the
	// dump.
	fates[1].know = 1;
	FILE *fp = tmpfile();
	ASSERT_NE(fp, nullptr);
	dump_fates(fp);
	rewind(fp);
	char line[200];
	int lines = 0;
	while (fgets(line, sizeof(line), fp)) {
		lines++;
		EXPECT_STREQ(line, "あなたは決して定命の存在の手によって死ぬことはない運命だ。\n");
	}
	fclose(fp);
	EXPECT_EQ(lines, 1);
}

} // namespace
