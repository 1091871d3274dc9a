// Object creation and the object editor: the class and kind menus, the
// editor's display, its copy that only an accept puts back, the quantity,
// the field editor, the re-rolls and the statistics run.
#include "debug/debug_fixture.h"

#include "core/message.h"
#include "core/option.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"

#include <cstdio>
#include <map>

namespace {

class DebugObject : public DebugTest {
  protected:
	size_t base = 0;
	void SetUp() override
	{
		DebugTest::SetUp();
		base = hdl_waits().size();
	}
	// Runs a debug key with every key typed after a pause, so that each
	// one is read by a wait that keeps the screen it saw.
	static void debug_key_seen(char key, const std::string &keys)
	{
		for (char c : std::string(1, key) + keys) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)c);
		}
		command_arg = 0;
		do_cmd_debug();
	}
	// The screen at the i-th wait for a key since the test began.
	std::vector<std::string> wait(size_t i) const
	{
		const auto &w = hdl_waits();
		return base + i < w.size() ? w[base + i] : std::vector<std::string>{};
	}
	// The menu text of entry i as the screen holds it.
	static std::string entry_at(const std::vector<std::string> &screen, int i)
	{
		int row = i % 20 + 2, col = (i / 20) * 30;
		if ((int)screen.size() <= row || (int)screen[row].size() <= col) return "";
		std::string s = screen[row].substr(col, 30);
		return rtrim_cells(s);
	}
};

int first_kind(int tval)
{
	for (int k = 1; k < max_k_idx; k++)
		if (k_info[k].tval == tval) return k;
	return 0;
}

int floor_objects_count(void)
{
	int n = 0;
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx) n++;
	return n;
}

TEST(DebugMenus, TheClassTableHoldsFiftySevenClassesThenItsEnd)
{
	int n = 0;
	while (wiz_tvals[n].tval) n++;
	EXPECT_EQ(n, 57);
	EXPECT_EQ(wiz_tvals[0].tval, TV_SWORD);
	EXPECT_EQ(wiz_tvals[56].tval, TV_TRAPKIT);
	EXPECT_EQ(wiz_tvals[57].desc, nullptr);
}

TEST_F(DebugObject, TheClassMenuHasThreeColumnsAndCutsLongNamesWhole)
{
	debug_key_seen('c', "\x1b");
	auto screen = wait(1);
	EXPECT_EQ(entry_at(screen, 0), "[a] 剣");
	EXPECT_EQ(entry_at(screen, 19), "[t] アミュレット");
	EXPECT_EQ(entry_at(screen, 20), "[A] 光源");
	EXPECT_EQ(entry_at(screen, 40), "[0] 祈祷書");
	EXPECT_EQ(entry_at(screen, 56), "[@] Trapping Kit");
	// Twenty-eight bytes: the last twenty-four, on a character boundary.
	EXPECT_EQ(entry_at(screen, 14), "[o] ゴン・スケール・アーマー");
	EXPECT_EQ(floor_objects_count(), 0);
}

TEST_F(DebugObject, TheKindMenuLeavesOutArtifactKinds)
{
	// A class holding a kind that is always an artifact.
	int tval = 0;
	for (int k = 1; k < max_k_idx && !tval; k++)
		if (k_info[k].flags3 & TR3_INSTA_ART) tval = k_info[k].tval;
	ASSERT_GT(tval, 0);
	int row = 0;
	while (wiz_tvals[row].tval && wiz_tvals[row].tval != tval) row++;
	ASSERT_NE(wiz_tvals[row].tval, 0) << tval;
	const char letters[] = "abcdefghijklmnopqrstABCDEFGHIJKLMNOPQRST0123456789:;<=>?@";
	debug_key_seen('c', std::string(1, letters[row]) + "\x1b");
	auto screen = wait(2);
	int i = 0;
	for (int k = 1; k < max_k_idx && i < 60; k++) {
		if (k_info[k].tval != tval || (k_info[k].flags3 & TR3_INSTA_ART)) continue;
		char name[80];
		strip_name(name, k);
		std::string shown = entry_at(screen, i);
		EXPECT_EQ(shown.substr(0, 4), std::string("[") + letters[i] + "] ") << k;
		std::string tail = name;
		EXPECT_NE(tail.find(shown.substr(4)), std::string::npos) << k << " " << shown;
		i++;
	}
	EXPECT_EQ(entry_at(screen, i), "");
}

TEST_F(DebugObject, NamesLoseArticlesAndPluralMarks)
{
	english_object = TRUE;
	char name[80];
	for (int k = 1; k < max_k_idx; k++) {
		if (!k_info[k].name) continue;
		strip_name(name, k);
		std::string s = name;
		EXPECT_EQ(s.find('~'), std::string::npos) << k;
		EXPECT_NE(s[0], '&') << k;
		EXPECT_NE(s[0], ' ') << k;
	}
	english_object = FALSE;
	strip_name(name, max_k_idx);
	EXPECT_STREQ(name, "");
}

TEST_F(DebugObject, TheEditorShowsTheRecordAndItsFlags)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	o->to_h = 4;
	debug_key_seen('o', "a\x1b");
	auto screen = wait(2);
	ASSERT_GT(screen.size(), 23u);
	char line[120];
	strnfmt(line, sizeof(line), "kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", o->k_idx, k_info[o->k_idx].level,
	    o->tval, o->sval);
	EXPECT_EQ(rtrim_cells(screen[4].substr(13)), rtrim_cells(line));
	EXPECT_EQ(screen[6].substr(13, 40).find("tohit = 4"), 28u);
	EXPECT_EQ(screen[10].substr(13, 32), "+------------FLAGS1------------+");
	EXPECT_EQ(screen[17].substr(13, 32), "+------------FLAGS2------------+");
	EXPECT_EQ(screen[10].substr(45, 32), "+------------FLAGS3------------+");
	u32b f[6];
	object_flags(o, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
	for (int b = 0; b < 32; b++) {
		EXPECT_EQ(screen[16][13 + b], (f[0] >> b) & 1 ? '*' : '-') << b;
		EXPECT_EQ(screen[23][13 + b], (f[1] >> b) & 1 ? '*' : '-') << b;
		EXPECT_EQ(screen[19][45 + b], (f[2] >> b) & 1 ? '*' : '-') << b;
	}
	EXPECT_EQ(last_message(), "Changes ignored.");
}

TEST_F(DebugObject, OnlyAnAcceptPutsTheCopyBack)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	// Escape during the field editor keeps the answers given, in the copy.
	debug_key('o', 0, "at5\r3\r\x1b\x1b");
	EXPECT_EQ(o->pval, 0);
	EXPECT_EQ(last_message(), "Changes ignored.");
	p_ptr->update = p_ptr->notice = p_ptr->window = 0;
	debug_key('o', 0, "at5\r3\r\x1b" "a");
	EXPECT_EQ(o->pval, 5);
	EXPECT_EQ(o->pval2, 3);
	EXPECT_EQ(o->pval3, 0);
	EXPECT_EQ(last_message(), "Changes accepted.");
	EXPECT_TRUE(p_ptr->update & PU_BONUS);
	EXPECT_EQ(p_ptr->notice & (PN_COMBINE | PN_REORDER), PN_COMBINE | PN_REORDER);
	EXPECT_TRUE(p_ptr->window & PW_EQUIP);
}

TEST_F(DebugObject, TweakedNumbersOutsideTheirTablesAreRefused)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	int sval = o->sval;
	// pval2 above its field, an ego past the table, an sval with no kind.
	debug_key('o', 0, "at\r99999\r\r\r\r\r9999\r7\r255\r\r\r" "a");
	EXPECT_EQ(o->pval2, 0);
	EXPECT_EQ(o->name2, 0);
	EXPECT_EQ(o->name2b, 7 < max_e_idx ? 7 : 0);
	EXPECT_EQ(o->sval, lookup_kind(o->tval, 255) ? 255 : sval);
	EXPECT_EQ(last_message(), "Changes accepted.");
}

TEST_F(DebugObject, QuantityStaysBetweenOneAndNinetyNine)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	debug_key('o', 0, "aq0\r" "a");
	EXPECT_EQ(o->number, 1);
	debug_key('o', 0, "aq99\r" "a");
	EXPECT_EQ(o->number, 99);
	debug_key('o', 0, "aq7\r\x1b");
	EXPECT_EQ(o->number, 99);
}

TEST_F(DebugObject, RerollRemakesPlainObjectsAndLeavesArtifacts)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	o->to_h = 99;
	debug_key('o', 0, "arnaa");
	EXPECT_NE(o->to_h, 99);
	EXPECT_EQ(last_message(), "Changes accepted.");

	// Escape from the re-roll keeps the editor's copy as it was.
	o->to_h = 99;
	debug_key('o', 0, "arn\x1b" "a");
	EXPECT_EQ(o->to_h, 99);

	// An artifact offers no re-roll: the next key is the editor's.
	o->name1 = 1;
	reset_messages();
	debug_key('o', 0, "ara");
	EXPECT_EQ(o->to_h, 99);
	EXPECT_EQ(last_message(), "Changes accepted.");
}

TEST_F(DebugObject, ApplyMagicKeepsTheEgos)
{
	object_type *o = put_pack(first_kind(TV_SWORD));
	o->to_d = 77;
	o->name2b = 3;
	debug_key('o', 0, "ama");
	EXPECT_NE(o->to_d, 77);
	EXPECT_EQ(o->name2b, 3);
}

TEST_F(DebugObject, AKeyStopsTheStatisticsAndShowsTheCounts)
{
	put_pack(first_kind(TV_SWORD));
	debug_key('o', 0, "asnx\x1b\x1b");
	auto m = messages();
	bool creating = false;
	for (const auto &s : m)
		if (s.find("Creating a lot of normal items. Base level = 1.") != std::string::npos) creating = true;
	EXPECT_TRUE(creating);
	ASSERT_GE(m.size(), 2u);
	EXPECT_EQ(m[m.size() - 2], "Rolls: 0, Matches: 0, Better: 0, Worse: 0, Other: 0");
	EXPECT_EQ(m.back(), "Changes ignored.");
}

// The whole run counts the objects of the kind it made against the one
// edited: set below every roll, each counts better (or the same); above
// every roll, worse.
TEST_F(DebugObject, TheStatisticsCountTheKindAgainstTheObject)
{
	struct side {
		int bonus;
		cptr counted; // the one count that may be above 0
	} sides[] = { { -30000, "Better" }, { 30000, "Worse" } };
	// The kind made most often at this depth.
	std::map<int, int> made;
	obj_theme theme = { 20, 20, 20, 20 };
	for (int i = 0; i < 2000; i++) {
		object_type q{};
		if (make_object(&q, FALSE, FALSE, theme) && !q.name1 && q.tval != TV_RANDART) made[q.k_idx]++;
	}
	int common = 0;
	for (auto &[k, n] : made)
		if (!common || n > made[common]) common = k;
	ASSERT_GT(common, 0);
	for (const side &k : sides) {
		object_type *o = put_pack(common);
		o->pval = o->to_a = o->to_h = o->to_d = (s16b)k.bonus;
		reset_messages();
		// The Escapes come only once the run waits: none stops it early.
		drop_keys();
		feed("oasn");
		for (int i = 0; i < 2; i++) {
			hdl_feed_pause(1);
			hdl_feed_key(27);
		}
		command_arg = 0;
		do_cmd_debug();
		auto m = messages();
		ASSERT_GE(m.size(), 2u);
		long rolls = -1, counts[4] = { -1, -1, -1, -1 };
		ASSERT_EQ(std::sscanf(m[m.size() - 2].c_str(), "Rolls: %ld, Matches: %ld, Better: %ld, Worse: %ld, Other: %ld", &rolls,
		              &counts[0], &counts[1], &counts[2], &counts[3]),
		    5)
		    << m[m.size() - 2];
		EXPECT_EQ(rolls, 100000) << m[m.size() - 2];
		cptr names[4] = { "Matches", "Better", "Worse", "Other" };
		// Every object of the kind is counted once: about as many as the
		// kind's share of the sample.
		double share = 100000.0 * made[common] / 2000;
		for (int i = 0; i < 4; i++) {
			if (std::string(names[i]) != k.counted) EXPECT_EQ(counts[i], 0) << names[i];
			else {
				EXPECT_GT(counts[i], share * 0.7) << names[i];
				EXPECT_LT(counts[i], share * 1.3) << names[i];
			}
		}
		inventory[0] = object_type{};
	}
}

TEST_F(DebugObject, NothingToEditSaysSo)
{
	debug_key('o', 0, "");
	EXPECT_EQ(last_message(), "変更するアイテムがない。");
}

} // namespace
