// Every flag list ties each bit to its constant and to the name the data
// files give it; the few bits whose data name is not the constant's keep
// the names the data files have always used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defines.h"
#include "data/init1.h"
#include "data/init1b.h"

namespace {

// One bit of a list, seen from both sides: the constant the code uses and the name the data files
// use. A spare bit has value 0 but still carries a data name to check.
struct flag_row {
	std::string constant; // "" for a spare bit
	int word, bit;
	long value;
	cptr data;
};

// The rows of all words stand one after another, 32 to a word, while tables has one entry per
// word. Subtracting first_word from a row's word gives its index in tables.
struct flag_list {
	cptr what;
	std::vector<flag_row> rows;
	std::vector<cptr const *> tables; // the data files' name table of each word, from word 1 (or 0)
	int first_word;
};

// The row macros turn a list entry into a flag_row: # makes the constant's name as text and ##
// makes the constant itself, so word 1 with STR gives "TR1_STR" and TR1_STR. The scripts argument
// is dropped.
#define TR_ROW(w, b, name, data, scripts) { "TR" #w "_" #name, w, b, TR##w##_##name, data },
#define RF_ROW(w, b, name, data, scripts) { "RF" #w "_" #name, w, b, RF##w##_##name, data },
#define PR_ROW(w, b, name, data) { "PR" #w "_" #name, w, b, PR##w##_##name, data },
#define WORD_SPARE(w, b, data) { "", w, b, 0, data },
// Lists of a single word have no word argument, so their rows carry word 0 and their first_word is
// 0 as well.
#define TRAP2_ROW(b, name, data) { "TRAP2_" #name, 0, b, TRAP2_##name, data },
#define ESP_ROW(b, name, data) { "ESP_" #name, 0, b, ESP_##name, data },
#define ETR_ROW(b, name, data) { "ETR_" #name, 0, b, ETR_##name, data },
#define FF1_ROW(b, name, data) { "FF1_" #name, 0, b, FF1_##name, data },
#define DF1_ROW(b, name, data) { "DF1_" #name, 0, b, DF1_##name, data },
#define SF1_ROW(b, name, data) { "SF1_" #name, 0, b, SF1_##name, data },
#define FTRAP_ROW(b, name, data) { "FTRAP_" #name, 0, b, FTRAP_##name, data },
#define BIT_SPARE(b, data) { "", 0, b, 0, data },

const std::vector<flag_list> &flag_lists()
{
	// Built at the first call and shared by the tests. The two PR lists are joined into one run of
	// 64 rows, and WF1 has spare rows only, so just its data names are compared.
	static const std::vector<flag_list> lists = {
		{ "TR", { TR_FLAG_LIST(TR_ROW, WORD_SPARE) },
		    { k_info_flags1, k_info_flags2, k_info_flags3, k_info_flags4, k_info_flags5 }, 1 },
		{ "TRAP2", { TRAP2_FLAG_LIST(TRAP2_ROW, BIT_SPARE) }, { k_info_flags2_trap }, 0 },
		{ "ESP", { ESP_FLAG_LIST(ESP_ROW, BIT_SPARE) }, { esp_flags }, 0 },
		{ "ETR", { ETR_FLAG_LIST(ETR_ROW, BIT_SPARE) }, { ego_flags }, 0 },
		{ "RF", { RF_FLAG_LIST(RF_ROW, WORD_SPARE) },
		    { r_info_flags1, r_info_flags2, r_info_flags3, r_info_flags4, r_info_flags5, r_info_flags6,
		        r_info_flags7, r_info_flags8, r_info_flags9 },
		    1 },
		{ "PR", { PR1_FLAG_LIST(PR_ROW, WORD_SPARE) PR2_FLAG_LIST(PR_ROW, WORD_SPARE) },
		    { player_race_flags1, player_race_flags2 }, 1 },
		{ "FF1", { FF1_FLAG_LIST(FF1_ROW, BIT_SPARE) }, { f_info_flags1 }, 0 },
		{ "DF1", { DF1_FLAG_LIST(DF1_ROW, BIT_SPARE) }, { d_info_flags1 }, 0 },
		{ "SF1", { SF1_FLAG_LIST(SF1_ROW, BIT_SPARE) }, { st_info_flags1 }, 0 },
		{ "WF1", { WF1_FLAG_LIST(BIT_SPARE) }, { wf_info_flags1 }, 0 },
		{ "FTRAP", { FTRAP_FLAG_LIST(FTRAP_ROW, BIT_SPARE) }, { t_info_flags }, 0 },
	};
	return lists;
}

TEST(FlagLists, EveryBitHasItsDataNameAndConstant)
{
	for (const flag_list &l : flag_lists()) {
		// This is an ASSERT because the loop below picks a table by word and would run past the
		// end if the counts did not agree.
		ASSERT_EQ(l.rows.size(), 32 * l.tables.size()) << l.what;
		for (size_t i = 0; i < l.rows.size(); i++) {
			const flag_row &r = l.rows[i];
			SCOPED_TRACE(std::string(l.what) + " word " + std::to_string(r.word) + " bit " + std::to_string(r.bit));
			// Rows must come in bit order without gaps: row 45 of TR has to be word 2, bit 13,
			// since 45 / 32 is 1 and the rest is 13.
			ASSERT_EQ(r.word - l.first_word, (int)(i / 32));
			ASSERT_EQ(r.bit, (int)(i % 32));
			EXPECT_STREQ(l.tables[(size_t)(r.word - l.first_word)][r.bit], r.data);
			if (!r.constant.empty()) {
				// The shift is done in long, so where long has 64 bits, bit 31 gives 2147483648
				// and not a negative number.
				EXPECT_EQ(r.value, 1L << r.bit) << r.constant;
			}
		}
	}
}

// The parser's lookup finds every named bit by its data name.
TEST(FlagLists, DataNamesFindTheirBits)
{
	for (const flag_list &l : flag_lists()) {
		for (const flag_row &r : l.rows) {
			if (r.constant.empty()) continue;
			// The word starts empty for each row, so the equality below also shows that no other
			// bit was set.
			u32b f = 0;
			EXPECT_TRUE(grab_one_flag(&f, l.tables[(size_t)(r.word - l.first_word)], r.data)) << r.constant;
			EXPECT_EQ(f, (u32b)r.value) << r.constant;
		}
	}
}

TEST(FlagLists, NamesThatDifferBetweenDataAndCode)
{
	struct known {
		long constant;
		cptr const *table;
		int bit;
		cptr data;
	};
	// Some data names are wholly different from the constant, as WILD_ONLY for RF8_DUNGEON. Others
	// test the prefix: ESP_ALL keeps it in the data, while TR5_IMMOVABLE is plain IMMOVABLE.
	const known cases[] = {
		{ RF8_DUNGEON, r_info_flags8, 0, "WILD_ONLY" },
		{ RF8_DURNVEL, r_info_flags8, 16, "Granveld" },
		{ RF6_RAISE_DEAD, r_info_flags6, 12, "ANIM_DEAD" },
		{ RF8_WEXMIRE, r_info_flags8, 12, "Wexmire" },
		{ ESP_ALL, esp_flags, 31, "ESP_ALL" },
		{ TR5_IMMOVABLE, k_info_flags5, 10, "IMMOVABLE" },
		{ RF7_NEUTRAL, r_info_flags7, 14, "NEUTRAL" },
		{ RF8_NO_CUT, r_info_flags8, 11, "NO_CUT" },
		{ RF8_WILD_SWAMP, r_info_flags8, 30, "WILD_SWAMP" },
	};
	for (const known &k : cases) {
		EXPECT_EQ(k.constant, 1L << k.bit) << k.data;
		EXPECT_STREQ(k.table[k.bit], k.data);
	}
	// The old names are no flag at all.
	u32b f = 0;
	EXPECT_FALSE(grab_one_flag(&f, r_info_flags8, "DUNGEON"));
	EXPECT_FALSE(grab_one_flag(&f, r_info_flags8, "DURNVEL"));
	EXPECT_FALSE(grab_one_flag(&f, r_info_flags6, "RAISE_DEAD"));
	// A failed lookup must leave the flag word as it was.
	EXPECT_EQ(f, 0u);
}

TEST(FlagLists, DamageNamesOfTheTerrainAndDungeonFiles)
{
	struct named {
		cptr data;
		int type;
	};
	const named cases[] = {
		{ "ELEC", GF_ELEC }, { "POISON", GF_POIS }, { "LITE_DARK", GF_DARK_WEAK }, { "LITE_WEAK", GF_LITE_WEAK },
		{ "DESTRUCTION", GF_DESTRUCTION }, { "RAISE", GF_RAISE }, { "HELL_FIRE", GF_HELL_FIRE },
	};
	for (const named &n : cases) EXPECT_EQ(info_find_dtype(n.data), n.type) << n.data;
	// Names cut from the constants do not work: GF_POIS is found as POISON, never as POIS.
	for (cptr none : { "POIS", "DARK_WEAK", "OLD_HEAL", "ATTACK", "" }) EXPECT_EQ(info_find_dtype(none), -1) << none;
	int count = 0;
	while (d_info_dtypes[count].name) count++;
	EXPECT_EQ(count, 34);
}

TEST(TvalClasses, WeaponsMissilesAndArmour)
{
	// The loop goes one step past the byte range on both sides, so values outside 0 to 255 must be
	// refused too. The weapon and armour ranges include both ends and depend on the order of the
	// TV_ constants.
	for (int t = -1; t <= 256; t++) {
		SCOPED_TRACE(t);
		EXPECT_EQ(tval_is_weapon(t), t >= TV_BOOMERANG && t <= TV_AXE);
		EXPECT_EQ(tval_is_missile(t), t == TV_SHOT || t == TV_ARROW || t == TV_BOLT);
		EXPECT_EQ(tval_is_armour(t), t >= TV_BOOTS && t <= TV_DRAG_ARMOR);
	}
	// The fighting tools outside the classes.
	for (int t : { TV_MSTAFF, TV_DAEMON_BOOK, TV_TRAPKIT, TV_LITE, TV_AMULET, TV_RING }) {
		EXPECT_FALSE(tval_is_weapon(t)) << t;
		EXPECT_FALSE(tval_is_armour(t)) << t;
	}
}

} // namespace
