// The help pages that state the game's numbers: the pages the helppages
// tool writes hold what the rows give now, every spell line holds its row's
// numbers, and the hand-written quest page gives each quest's danger.
#include "support/world_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/types.h"
#include "data/init2.h"
#include "debug/wizard1.h"
#include "core/list-tvals.h"
#include "data/limits.h"
#include "magic/cmd5-spell.h"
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
			bool shelved = false;
			for (int k = 1; k < max_k_idx; k++) shelved = shelved || (k_info[k].tval == tval && k_info[k].sval == r.book);
			books += shelved && r.level < 99;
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
