// Corruptions: gaining by slot or by chance with the steering of vampires
// and mould friends, the exclusions, losing, the dump lines, the selection
// table, and the powers the first word grants.
#include "bonus_fixture.h"

#include <cstdio>

#include "magic/tables.h"

namespace {

using Corrupt = BonusWorld;

// Slot numbers as the callers name them: the k of slot k - 1.
int k_of_slot(int slot)
{
	// The shift keeps 0 free, since a k of 0 asks for a draw by chance; slot 74 is passed as 75.
	return slot + 1;
}

TEST_F(Corrupt, EverySlotNamesACorruptionAndEachOwnsItsShare)
{
	std::vector<int> share(CORRUPTIONS, 0);
	for (int s = 0; s < CORRUPTION_SLOTS; s++) {
		int c = corruption_of_slot(s);
		// A fatal check, because a negative number would index outside share on the next line.
		ASSERT_GE(c, 0) << s;
		share[c]++;
	}
	EXPECT_EQ(corruption_of_slot(CORRUPTION_SLOTS), -1);
	EXPECT_EQ(corruption_of_slot(-1), -1);
	for (int c = 0; c < CORRUPTIONS; c++) {
		EXPECT_GE(share[c], 1) << c;
		EXPECT_LE(share[c], 4) << c;
	}
	// Spot checks of the table: slots 0-3, 74, 99-101, 192-193.
	EXPECT_EQ(share[0], 4);
	EXPECT_EQ(corruption_of_slot(74), 32);
	// Corruptions are numbered 32 to a word: 32 + 18 is bit 18 of muta2, and 64 + 31 below is bit
	// 31 of muta3.
	EXPECT_EQ(share[32 + 18], 3);
	EXPECT_EQ(corruption_of_slot(193), 64 + 31);
}

TEST_F(Corrupt, AGainBySlotSpeaksAndASecondTryFindsNothing)
{
	EXPECT_TRUE(gain_random_corruption(k_of_slot(74)));
	// Slot 74 names corruption 32, which is bit 0 of the second word, hence the value 1.
	EXPECT_EQ(p_ptr->muta2, 1u);
	EXPECT_EQ(said(), (std::vector<std::string>{ "メルコールの暗黒の力に堕落させられた！", "あなたは狂暴化の発作を起こすようになった！" }));

	reset_messages();
	EXPECT_FALSE(gain_random_corruption(k_of_slot(74)));
	EXPECT_EQ(said(), (std::vector<std::string>{ "普通になった気がする。" }));
	EXPECT_FALSE(gain_random_corruption(CORRUPTION_SLOTS + 1)); // a slot past the table names nothing
}

TEST_F(Corrupt, ExclusionsRemoveTheOppositeWithTheirMessages)
{
	// Each row gives the second and third words before the gain, the slot gained, both words
	// afterwards, and the lines expected after the general one.
	struct {
		cptr name;
		u32b m2, m3;
		int slot;
		u32b want2, want3;
		std::vector<std::string> said;
	} cases[] = {
		{ "strong replaces weak", 0, 1u << 1, 119, 0, 1u << 0,
		    { "超人的に強くなった！", "あなたはもう虚弱ではない！" } },
		{ "rot ends iron skin and regeneration", 0, (1u << 21) | (1u << 24), 137, 0, 1u << 7,
		    { "あなたの肉体は腐敗する病気に冒された！", "あなたの肌はもう鉄ではない。", "急速回復しなくなった。" } },
		{ "iron skin ends scales, rot and warts", 0, (1u << 20) | (1u << 7) | (1u << 19), 170, 0, 1u << 21,
		    { "あなたの肌は鉄になった！", "鱗がなくなった。", "肉体が腐乱しなくなった。", "肌のイボイボがなくなった。" } },
		{ "fearlessness ends cowardice", 1u << 1, 0, 174, 0, 1u << 23,
		    { "完全に怖れ知らずになった。", "臆病でなくなった。" } },
		{ "a trunk ends the beak", 1u << 8, 0, 94, 1u << 14, 0,
		    { "あなたの鼻は伸びて象の鼻のようになった。", "硬いクチバシがなくなった。" } },
		{ "nothing to remove", 0, 0, 181, 0, 1u << 26, { "筋肉がしなやかになった。" } },
	};
	for (auto &c : cases) {
		p_ptr->muta2 = c.m2;
		p_ptr->muta3 = c.m3;
		reset_messages();
		EXPECT_TRUE(gain_random_corruption(k_of_slot(c.slot))) << c.name;
		// Whole words are compared, so a bit left behind fails as surely as a missing one: the rot
		// row starts with bits 21 and 24 of muta3 and must end with bit 7 alone.
		EXPECT_EQ(p_ptr->muta2, c.want2) << c.name;
		EXPECT_EQ(p_ptr->muta3, c.want3) << c.name;
		std::vector<std::string> want{ "メルコールの暗黒の力に堕落させられた！" };
		want.insert(want.end(), c.said.begin(), c.said.end());
		EXPECT_EQ(said(), want) << c.name;
	}
}

TEST_F(Corrupt, LosingSpeaksOnceAndNothingToLoseGainsInstead)
{
	EXPECT_FALSE(lose_corruption(0));
	EXPECT_EQ(said(), (std::vector<std::string>{ "奇妙なくらい普通になった気がする。" }));

	p_ptr->muta2 = 1u << 6;
	reset_messages();
	EXPECT_TRUE(lose_corruption(k_of_slot(81)));
	EXPECT_EQ(p_ptr->muta2, 0u);
	EXPECT_EQ(said(), (std::vector<std::string>{ "サソリの尻尾がなくなった！" }));

	// A power of the first word goes without a word of its own.
	p_ptr->muta1 = 1u << 4;
	reset_messages();
	EXPECT_TRUE(lose_corruption(k_of_slot(12)));
	EXPECT_EQ(p_ptr->muta1, 0u);
	EXPECT_TRUE(said().empty());

	for (int i = 0; i < 10; i++) {
		// With all three words empty there is nothing to lose, so every call has to end with some
		// corruption held.
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		corrupt_corrupted();
		EXPECT_TRUE(p_ptr->muta1 | p_ptr->muta2 | p_ptr->muta3) << i;
	}
}

TEST_F(Corrupt, VampiresAreDrawnToTheirBite)
{
	race.flags1 = PR1_VAMPIRE;
	int bites = 0;
	// Six in ten of 300 is 180; the bounds of 150 and 210 leave room for chance on both sides.
	const int tries = 300;
	for (int i = 0; i < tries; i++) {
		// Start each draw from nothing, or a bite gained earlier would be counted again.
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		gain_random_corruption(0);
		if (p_ptr->muta1 & (1u << 2)) bites++;
	}
	// Six in ten, plus the draws that picked it anyway.
	EXPECT_GT(bites, tries * 5 / 10);
	EXPECT_LT(bites, tries * 7 / 10);

	// The bite is a power: only the general line is said.
	p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
	reset_messages();
	gain_random_corruption(k_of_slot(7));
	EXPECT_EQ(said(), (std::vector<std::string>{ "メルコールの暗黒の力に堕落させられた！" }));
}

TEST_F(Corrupt, EveryCorruptionHeldWritesOneDumpLine)
{
	// One bit from each word, so the three lines also show that the dump goes through the words in
	// order.
	p_ptr->muta1 = 1u << 0;
	p_ptr->muta2 = 1u << 6;
	p_ptr->muta3 = 1u << 31;
	std::FILE *f = std::tmpfile();
	ASSERT_TRUE(f);
	dump_corruptions(f);
	// A null file is accepted and must add nothing to the lines read back below.
	dump_corruptions(nullptr);
	// The stream was just written, and C requires a reposition before reading from it.
	std::rewind(f);
	char buf[512];
	std::vector<std::string> lines;
	while (std::fgets(buf, sizeof(buf), f)) lines.push_back(buf);
	std::fclose(f);
	EXPECT_EQ(lines, (std::vector<std::string>{ " あなたは酸を吹きかけることができる。(ダメージ レベルX1)\n", " あなたはサソリの尻尾が生えている。\n", " あなたはひどいダメージに耐性がある。\n" }));
}

TEST_F(Corrupt, PowersOfTheFirstWordJoinThePowerList)
{
	std::vector<power_type> table(64);
	std::vector<byte> have(64, 0);
	// The game's pointers are lent local tables for this test, so the old values are kept for the
	// end.
	power_type *old_table = powers_type;
	s16b old_max = power_max;
	byte *old_powers = p_ptr->powers;
	powers_type = table.data();
	power_max = 64;
	p_ptr->powers = have.data();
	std::memset(p_ptr->powers_mod, 0, sizeof(p_ptr->powers_mod));

	gain_random_corruption(k_of_slot(9)); // telekinesis, power 3
	EXPECT_TRUE(have[3]);
	// Slots 9 and 10 share one corruption, so losing by the second takes away what the first gave.
	lose_corruption(k_of_slot(10));
	EXPECT_FALSE(have[3]);

	// Put the pointers back before the local vectors go out of scope. The checks above are EXPECT,
	// so a failed one still reaches these lines.
	p_ptr->powers = old_powers;
	powers_type = old_table;
	power_max = old_max;
}

} // namespace
