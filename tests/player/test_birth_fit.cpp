// The menus of character creation on an 80x24 screen: every entry of every
// menu shows its whole name in its own cell, and every prompt fits the row,
// in both languages; the name is asked without wiping the sheet beside it.
#include "birth_fixture.h"

#include <set>
#include <string>

#include "core/japanese.h"
#include "magic/tables.h"
#include "player/xtra2.h"

namespace {

struct BirthFit : public BirthWorld {
	std::set<std::string> names;
	int races = 0;

	void add_name(cptr s)
	{
		if (!s || !*s) return;
		names.insert(s);
		names.insert(std::string("(") + s + ")");
	}

	// Every name a creation menu can show, in the language in use.
	void collect_names()
	{
		for (int i = 0; i < MAX_SEXES; i++) add_name(english_others ? sex_info[i].etitle : sex_info[i].title);
		for (int i = 0; i < max_rp_idx; i++) add_name(rp_name + (english_others ? race_info[i].title : race_info[i].jname));
		for (int i = 0; i < max_rmp_idx; i++) add_name(rmp_name + (english_others ? race_mod_info[i].title : race_mod_info[i].jname));
		add_name("普通");
		for (int i = 0; i < max_mc_idx; i++) add_name(meta_class_info[i].name);
		for (int i = 0; i < max_c_idx; i++)
			if (class_info[i].title) add_name(c_name + (english_others ? class_info[i].title : class_info[i].jname));
		add_name("無信仰");
		for (int i = 0; i < MAX_GODS; i++) add_name(english_monster ? deity_info[i].name : deity_info[i].jname);
		for (int r = 1; r < REALM_ROWS; r++) add_name(english_object ? realm_names[r][0] : J_realm_names[r][0]);
	}

	static bool is_label(const std::string &row, size_t i)
	{
		if (i + 2 >= row.size()) return false;
		char open = row[i], l = row[i + 1], close = row[i + 2];
		bool letter = (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9');
		return letter && ((open == '[' && close == ']') || (open == ' ' && close == ')'));
	}

	static std::string trim(std::string s)
	{
		while (!s.empty() && s.back() == ' ') s.pop_back();
		size_t b = s.find_first_not_of(' ');
		return b == std::string::npos ? "" : s.substr(b);
	}

	// Every entry of a menu row, cut where the next label begins.
	static std::vector<std::string> entries(const std::string &row)
	{
		std::vector<size_t> at;
		std::string r = " " + row;
		for (size_t i = 0; i < r.size(); i += jchar_len(r.c_str() + i))
			if (is_label(r, i)) at.push_back(i);
		std::vector<std::string> out;
		for (size_t k = 0; k < at.size(); k++) {
			size_t from = at[k] + 3, to = k + 1 < at.size() ? at[k + 1] : r.size();
			out.push_back(trim(r.substr(from, to - from)));
		}
		return out;
	}

	// A creation that visits the menu of every race's modifiers and every
	// class group, then makes a priest with a deity and two realms.
	void visit_every_menu()
	{
		autoroll = FALSE;
		races = 0;
		for (int i = 0; i < max_rp_idx; i++)
			if (race_info[i].title) races = i + 1;
		std::string keys = "a";
		for (int r = 0; r < races && r < 26; r++) keys += std::string(1, (char)('a' + r)) + "S" + "a";
		keys += "aa";
		for (int m = 0; m < max_mc_idx && m < 26; m++)
			if (meta_class_info[m].name[0]) keys += std::string(1, (char)('a' + m)) + "22224";
		keys += "ca" "b" "aa" "n" "3\r";
		keys += "\x1b\rAldo\r\x1b";
		// A pause before each key, so the screen is seen waiting for it.
		for (char k : keys) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)k);
		}
		player_birth();
	}

	void check_every_wait()
	{
		collect_names();
		int menus = 0;
		bool named = false;
		for (auto &screen : hdl_waits()) {
			bool menu = false;
			for (size_t y = 0; y < screen.size(); y++) {
				const std::string &row = screen[y];
				ASSERT_LE(row.size(), 80u);
				for (auto &e : entries(row)) {
					menu = true;
					EXPECT_TRUE(names.count(e)) << "cut or run into: \"" << e << "\" in\n" << row;
				}
				// A prompt ends in its colon, whole, with the cursor's cell
				// free; one broken after a comma goes on in the next row.
				std::string t = trim(row);
				if (t.find("'*'") != std::string::npos && t.find("選") != std::string::npos) {
					std::string end = t;
					if (t.back() == ',' && y + 1 < screen.size()) end = trim(screen[y + 1]);
					EXPECT_EQ(end.back(), ':') << row;
					EXPECT_LT(row.find_last_not_of(' '), 78u) << row;
				}
			}
			menus += menu;
			// The name is edited in its field: the age's label stays.
			if (screen[23].find("上に名前を入力") != std::string::npos) {
				EXPECT_NE(screen[2].find("年齢"), std::string::npos) << screen[2];
				named = true;
			}
		}
		EXPECT_GT(menus, races);
		EXPECT_TRUE(named);
		EXPECT_EQ(hdl_starved, 0);
	}
};

TEST_F(BirthFit, EveryMenuFitsTheScreenInJapanese)
{
	visit_every_menu();
	check_every_wait();
}

TEST_F(BirthFit, EveryMenuFitsTheScreenWithEnglishNames)
{
	english_others = english_monster = english_object = TRUE;
	visit_every_menu();
	check_every_wait();
	english_others = english_monster = english_object = FALSE;
}

} // namespace
