// Terrain features file: fields, defaults, effects and refusals.
#include "data_fixture.h"

#include "magic/tables.h"

#include <cstring>

// The limit of 10 leaves room for the highest number used here, 3, and is set after the base SetUp
// so that it holds during the test.
class Features : public DataDir {
  protected:
	void SetUp() override
	{
		DataDir::SetUp();
		max_f_idx = 10;
	}
};

static const char *FEATURES =
    "# test features\n"
    "V:2.8.1\n"
    "N:0:nothing\n"
    "G: :w\n"
    "N:1:open floor\n"
    "J:床\n"
    "G:.:w\n"
    "F:FLOOR | CAN_FLY\n"
    "N:3:lava\n"
    "G:#:r\n"
    "M:1\n"
    "S:r:o:x:y:r:o:y\n"
    "D:0:hot\n"
    "D:2:too hot\n"
    "E:2d6:10:FIRE\n"
    "E:1d4:5:5\n"
    "F:FLOOR|REMEMBER|\n";

TEST_F(Features, RecordsFromText)
{
	ASSERT_EQ(parse(f_info_table, FEATURES), 0);
	EXPECT_STREQ(f_name + f_info[1].name, "open floor");
	EXPECT_STREQ(f_name + f_info[1].jname, "床");
	EXPECT_EQ(f_info[1].flags1, FF1_FLOOR | FF1_CAN_FLY);
	EXPECT_EQ(f_info[1].d_char, '.');
	EXPECT_EQ(f_info[1].d_attr, 1);
	// Without an M: line a feature mimics itself, so record 1 gets 1.
	EXPECT_EQ(f_info[1].mimic, 1);
	// A feature without D: lines keeps the built-in texts.
	EXPECT_EQ(f_info[1].text, 1u);
	// The built-in texts lie one after another: the second is 8 double-byte characters and a
	// terminator, 17 bytes, so the third starts at 26 + 17 = 43.
	EXPECT_EQ(f_info[1].tunnel, 26u);
	EXPECT_EQ(f_info[1].block, 43u);
	EXPECT_STREQ(f_text + 26, "それは掘れない。");

	const feature_kind *lava = &f_info[3];
	EXPECT_EQ(lava->mimic, 1);
	EXPECT_EQ(lava->flags1, FF1_FLOOR | FF1_REMEMBER);
	EXPECT_STREQ(f_text + lava->text, "hot");
	EXPECT_EQ(lava->tunnel, 26u);
	EXPECT_STREQ(f_text + lava->block, "too hot");
	// The letters r, o and y give 4, 3 and 11; x is no colour, and its -1 becomes 255 in a byte.
	const byte shimmer[7] = { 4, 3, 255, 11, 4, 3, 11 };
	EXPECT_EQ(memcmp(lava->shimmer, shimmer, 7), 0);
	EXPECT_EQ(lava->effect_type[0], GF_FIRE);
	// The second E: line gives its type as the number 5, the first by name.
	EXPECT_EQ(lava->effect_type[1], GF_FIRE);
	EXPECT_EQ(lava->effect_dice[0], 2);
	EXPECT_EQ(lava->effect_sides[0], 6);
	EXPECT_EQ(lava->effect_freq[0], 100);
	// The file's frequency is stored times ten: 10 becomes 100 and 5 becomes 50.
	EXPECT_EQ(lava->effect_freq[1], 50);
	EXPECT_EQ(fake_name_size, 0u);
	EXPECT_EQ(fake_text_size, 0u);
}

TEST_F(Features, TextSizeWithoutDescriptions)
{
	ASSERT_EQ(parse(f_info_table, "V:2.8.1\nN:1:floor\nG:.:w\n"), 0);
	EXPECT_EQ(f_head->texts_size, 68u);
}
