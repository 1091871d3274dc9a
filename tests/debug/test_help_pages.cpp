// The help pages that state the game's numbers: the pages the helppages
// tool writes hold what the rows give now, every spell line holds its row's
// numbers, and the hand-written pages give each quest's danger, each town's
// buildings, each dungeon's depths and each class's realms as the game has
// them.
#include "support/world_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/types.h"
#include "data/init2.h"
#include "debug/wizard1.h"
#include "debug/wizard2.h"
#include "core/japanese.h"
#include "core/list-tvals.h"
#include "data/limits.h"
#include "magic/cmd5-spell.h"
#include "magic/tables.h"
#include "player/xtra2.h"
#include "town/quest.h"

namespace {

// The built page (Shift-JIS, as the game reads it) from its mark line on.
std::string shipped_body(const std::string &page)
{
	std::ifstream in("lib/help/jp/" + page, std::ios::binary);
	std::stringstream all;
	all << in.rdbuf();
	std::string text = all.str();
	size_t mark = text.find(HELP_PAGE_MARK);
	return mark == std::string::npos ? std::string() : text.substr(mark);
}

} // namespace

class HelpPages : public WorldTest {};

TEST_F(HelpPages, ShippedPagesMatchTheRows)
{
	struct page {
		cptr file;
		std::string (*make)(void);
	};
	for (const page &p : { page{ "spells.txt", help_spell_page }, page{ "powers.txt", help_power_page },
	         page{ "buildings.txt", help_building_page } }) {
		std::string shipped = shipped_body(p.file);
		ASSERT_FALSE(shipped.empty()) << p.file << " lacks its mark line";
		EXPECT_TRUE(shipped == p.make()) << "lib/help/" << p.file << " is out of date: run build/debug/helppages";
	}
}

// Read as a player reads it: every spell line of the shipped page names a
// spell of its realm with that spell's level, mana and failure, and every
// spell a book holds has its line.
TEST_F(HelpPages, EverySpellLineHoldsItsRowsNumbers)
{
	std::istringstream in(shipped_body("spells.txt"));
	int realm = 0, lines = 0;
	for (std::string l; std::getline(in, l);) {
		if (!l.compare(0, 5, "~~~~~")) realm = atoi(l.c_str() + 5) - 10;
		char mark, letter, rest[160];
		int lev, mana, fail;
		// "   * a) name ... Lv MP fail%"
		if (realm < 1 || realm >= MAX_REALM || l.size() < 40 || l.compare(0, 3, "   ")) continue;
		if (sscanf(l.c_str() + 3, "%c %c) %159[^\n]", &mark, &letter, rest) != 3) continue;
		std::string name(l, 8, 30);
		name.erase(name.find_last_not_of(' ') + 1);
		if (sscanf(l.c_str() + 38, "%d %d %d%%", &lev, &mana, &fail) != 3) continue;
		lines++;
		bool found = false;
		const realm_spells *rs = realm_spell_table[realm];
		for (int s = 0; s < rs->count; s++) {
			const spell_row &r = rs->rows[s];
			if (name != r.jname) continue;
			found = found || (r.level == lev && r.mana == mana && r.fail == fail);
		}
		EXPECT_TRUE(found) << "realm " << realm << ": " << l;
	}
	int books = 0;
	for (int realm = 1; realm < MAX_REALM; realm++) {
		const realm_spells *rs = realm_spell_table[realm];
		for (int s = 0; s < rs->count; s++) {
			const spell_row &r = rs->rows[s];
			int tval = TV_VALARIN_BOOK - REALM_VALARIN + realm;
			books += spoiler_find_kind(tval, r.book) && r.level < 99;
		}
	}
	EXPECT_EQ(lines, books);
	EXPECT_GT(lines, 600);
}

// The quest page is written by hand: each danger it states is the quest's
// own, and every quest a player can be given is on it once.
TEST_F(HelpPages, QuestPageGivesEachQuestsDanger)
{
	std::ifstream in("lib/help/jp/quests.txt", std::ios::binary);
	ASSERT_TRUE(in.good());
	std::map<std::string, int> stated;
	const std::string danger = "危険度 ";
	for (std::string l; std::getline(in, l);) {
		size_t at = l.find(danger);
		if (at == std::string::npos || !l.compare(0, 5, "/////")) continue;
		std::string name = l.substr(0, at);
		name.erase(0, name.find_first_not_of(' '));
		name.erase(name.find_last_not_of(' ') + 1);
		EXPECT_TRUE(stated.emplace(name, atoi(l.c_str() + at + danger.size())).second) << l;
	}
	for (int q = 1; q < MAX_Q_BUILTIN; q++) {
		if (q == QUEST_RANDOM) continue;
		auto it = stated.find(quest[q].name);
		if (it == stated.end()) {
			ADD_FAILURE() << "quest " << q << " is not on the page";
			continue;
		}
		EXPECT_EQ(it->second, quest[q].level) << "quest " << q;
		stated.erase(it);
	}
	EXPECT_TRUE(stated.empty()) << stated.size() << " names on the page are no quest";
}

// The building page's list of towns is written by hand: each town's line
// names the buildings its map places, no more and no fewer.
TEST_F(HelpPages, BuildingPageNamesTheBuildingsOfEachTown)
{
	// The town maps: which store kind each entrance letter opens, and the
	// letters of each town's own map (the blocks that need a quest are ways
	// into quests, not buildings).
	std::map<char, int> kind_of;
	std::map<int, std::set<int>> built;
	std::ifstream maps("lib/edit/jp/t_info.txt", std::ios::binary);
	ASSERT_TRUE(maps.good());
	int town = 0;
	for (std::string l; std::getline(maps, l);) {
		int k = 0;
		char c = 0;
		if (sscanf(l.c_str(), "F:%c:74:3:0:0:0:0:0:%d", &c, &k) == 2) kind_of[c] = k;
		if (!l.compare(0, 2, "?:")) town = sscanf(l.c_str(), "?:[EQU $TOWN %d]", &k) == 1 ? k : 0;
		if (town && !l.compare(0, 2, "D:"))
			for (char ch : l.substr(2))
				if (kind_of.count(ch) && kind_of[ch] >= 10) built[town].insert(kind_of[ch]);
	}
	ASSERT_EQ(built.size(), 6u);

	// The towns' names, from the overland areas that lead into them.
	std::map<int, std::string> names;
	for (int w = 1; w < max_wf_idx; w++)
		if (built.count(wf_info[w].entrance)) names[wf_info[w].entrance] = wf_name + wf_info[w].jname;
	ASSERT_EQ(names.size(), built.size());

	// The page's lines: a town's name, then its buildings (going on over
	// the lines that follow), up to a blank line.
	std::ifstream in("lib/help/jp/buildings.txt", std::ios::binary);
	std::map<int, std::string> listed;
	int current = 0;
	for (std::string l; std::getline(in, l);) {
		if (l.empty() || !l.compare(0, 5, "~~~~~")) current = 0;
		for (auto &[t, name] : names) {
			if (l.compare(0, name.size() + 2, "  " + name)) continue;
			current = t;
			l = l.substr(name.size() + 2);
		}
		if (current) listed[current] += l;
	}
	for (auto &[t, kinds] : built) {
		ASSERT_TRUE(listed.count(t)) << names[t] << " is not on the page";
		// Split at "、", a character at a time.
		std::set<std::string> words;
		std::string word;
		const std::string &text = listed[t];
		for (size_t i = 0; i <= text.size();) {
			size_t n = i < text.size() && iskanji(text[i]) ? 2 : 1;
			if (i == text.size() || !text.compare(i, n, "、")) {
				if (!word.empty()) words.insert(word);
				word.clear();
			} else if (text[i] != ' ') {
				word += text.substr(i, n);
			}
			i += n;
		}
		std::set<std::string> expected;
		for (int k : kinds) expected.insert(st_name + st_info[k].jname);
		EXPECT_EQ(words, expected) << names[t];
	}
}

// The table of dungeons is written by hand: each depth range it gives is the
// dungeon's own.
TEST_F(HelpPages, DungeonTableGivesEachDungeonsDepths)
{
	std::ifstream in("lib/help/jp/dungeons.txt", std::ios::binary);
	ASSERT_TRUE(in.good());
	int rows = 0;
	for (std::string l; std::getline(in, l);) {
		for (int d = 1; d < max_d_idx; d++) {
			cptr jname = d_name + d_info[d].jname;
			std::string name = std::string("  ") + jname + " ";
			if (!jname[0] || l.compare(0, name.size(), name)) continue;
			int lo = 0, hi = 0;
			ASSERT_EQ(sscanf(l.c_str() + name.size(), "%d - %d", &lo, &hi), 2) << l;
			EXPECT_EQ(lo, d_info[d].mindepth) << l;
			EXPECT_EQ(hi, d_info[d].maxdepth) << l;
			rows++;
		}
	}
	EXPECT_GE(rows, 20);
}

// The realms page's table of classes is written by hand: each class's first
// and second realms are the ones its row offers.
TEST_F(HelpPages, RealmTableGivesEachClassItsRealms)
{
	auto realms_of = [](const u32b mask[2]) {
		std::set<std::string> out;
		for (int r = 1; r < MAX_REALM; r++)
			if ((mask[0] | mask[1]) & (1UL << (r - 1))) out.insert(J_realm_names[r][0]);
		return out;
	};
	// "、" between names, a character at a time; "なし" is none.
	auto words = [](const std::string &text) {
		std::set<std::string> out;
		std::string word;
		for (size_t i = 0; i <= text.size();) {
			size_t n = i < text.size() && iskanji(text[i]) ? 2 : 1;
			if (i == text.size() || !text.compare(i, n, "、")) {
				if (!word.empty() && word != "なし") out.insert(word);
				word.clear();
			} else if (text[i] != ' ') {
				word += text.substr(i, n);
			}
			i += n;
		}
		return out;
	};
	std::ifstream in("lib/help/jp/realms.txt", std::ios::binary);
	ASSERT_TRUE(in.good());
	int rows = 0;
	for (std::string l; std::getline(in, l);) {
		for (int c = 0; c < max_c_idx; c++) {
			const player_class *cp = &class_info[c];
			if (!cp->title) continue;
			std::string name = std::string("  ") + (c_name + cp->jname);
			// The columns: the class at 2, its first realms at 15, the second at 40.
			if (l.size() < 40 || l.compare(0, name.size(), name) || l.find_first_not_of(' ', name.size()) != 15)
				continue;
			EXPECT_EQ(words(l.substr(15, 25)), realms_of(cp->Mrealm_choices)) << c_name + cp->title;
			EXPECT_EQ(words(l.substr(40)), realms_of(cp->mrealm_choices)) << c_name + cp->title;
			rows++;
		}
	}
	int casters = 0;
	for (int c = 0; c < max_c_idx; c++) {
		const player_class *cp = &class_info[c];
		casters += cp->title && (cp->Mrealm_choices[0] | cp->Mrealm_choices[1] | cp->mrealm_choices[0] | cp->mrealm_choices[1]);
	}
	EXPECT_EQ(rows, casters);
}

// The debug page lists every key of the debug command table (those that
// do nothing aside), each once, as "  <key>  what it does".
TEST_F(HelpPages, DebugPageListsEveryDebugKey)
{
	std::ifstream in("lib/help/jp/debug.txt", std::ios::binary);
	ASSERT_TRUE(in.good());
	std::map<char, int> listed;
	for (std::string l; std::getline(in, l);)
		if (l.size() > 8 && l.compare(0, 2, "  ") == 0 && l[2] != ' ' && l.compare(3, 5, "     ") == 0) listed[l[2]]++;
	int keys = 0;
	for (int i = 0; i < debug_table_rows; i++) {
		const debug_row &r = debug_table[i];
		if (!std::strcmp(r.name, "nothing")) continue;
		keys++;
		EXPECT_EQ(listed[r.key], 1) << "key " << r.key << " (" << r.name << ")";
	}
	EXPECT_EQ((int)listed.size(), keys);
}

// The gods and the class arts have pages of their own, reached from the
// index: the gods' page names each god, and the arts' page has a section
// for each class whose art is no book of spells, and for the arts that come
// with a book (the necromancer's, the beastmaster's and the symbiont's).
TEST_F(HelpPages, GodsAndClassArtsHaveTheirPages)
{
	auto page = [](const std::string &name) {
		std::ifstream in("lib/help/jp/" + name, std::ios::binary);
		std::stringstream all;
		all << in.rdbuf();
		return all.str();
	};
	std::string index = page("help.hlp"), gods = page("gods.txt"), arts = page("arts.txt");
	EXPECT_NE(index.find("gods.txt*0["), std::string::npos);
	EXPECT_NE(index.find("arts.txt*0["), std::string::npos);
	EXPECT_NE(index.find("debug.txt*0["), std::string::npos);
	for (int g = 0; g < MAX_GODS; g++) {
		if (deity_info[g].jname) {
			EXPECT_NE(gods.find(deity_info[g].jname), std::string::npos) << deity_info[g].name;
		}
	}
	int sections = 0;
	for (int c = 0; c < max_c_idx; c++) {
		const player_class &k = class_info[c];
		cptr jname = c_name + k.jname;
		bool art = k.magic_key >= 2 || !std::strcmp(c_name + k.title, "Necromancer") ||
		    !std::strcmp(c_name + k.title, "Beastmaster") || !std::strcmp(c_name + k.title, "Symbiont");
		if (!art) continue;
		sections++;
		EXPECT_NE(arts.find(std::string("#####G■ ") + jname + "の"), std::string::npos) << c_name + k.title;
	}
	EXPECT_GE(sections, 14);
}
