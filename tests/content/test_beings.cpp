// The shipped races, classes, monsters, monster egos, dungeons, stores, town
// maps, overland map, level descriptions and preference files: every table
// loads, its cache reads back, and the records the game's code names by
// number or by name are what that code needs.
#include "shipped_fixture.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/option.h"
#include "core/util.h"
#include "data/levels.h"
#include "data/mapfile.h"
#include "data/prefs.h"
#include "data/towns.h"
#include "map/cave.h"
#include "core/z-rand.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "town/quest.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the shipped tables and maps against what the game's code expects of them. The set-up
// loads ten tables into the game's globals; the tests of Beings read those globals, or parse map
// files as text through lines, split and read_map. BeingsMaps derives from it and runs the game's
// own map and level readers, so it swaps a blank player, an overland grid and other globals in
// before each test and puts them back after. Paths are relative, so the tests must run from the
// directory that holds lib.
class Beings : public ShippedTables<Beings> {
  protected:
	static void SetUpTestSuite()
	{
		// BeingsMaps inherits this set-up, so it runs once for each of the two suites. A new
		// scratch directory each time means load finds no cache and gets the rebuild it demands
		// first.
		ASSERT_TRUE(open_scratch("beings"));
		// In the start-up's order: the races name classes, the stores name objects.
		for (const info_table *t : { &p_info_table, &f_info_table, &k_info_table, &r_info_table, &re_info_table,
		         &d_info_table, &ba_info_table, &ow_info_table, &st_info_table, &wf_info_table })
			load(*t);
		// Not reached when the scratch directory could not be made; SetUp then fails each test
		// instead of letting it read empty tables.
		loaded = true;
	}

	// A name is an offset into the shared text, and 0 means that the record is unused, which gives
	// an empty string.
	static std::string rname(int i) { return r_info[i].name ? r_name + r_info[i].name : ""; }
	static std::string cname(int i) { return c_name + class_info[i].title; }

	// Races 1 .. max_r_idx - 2 whose English name equals en, ignoring case (the game's lookup).
	static std::vector<int> races_named(cptr en)
	{
		std::vector<int> found;
		// Stops one short of the end, because the last record belongs to the ghost.
		for (int i = 1; i < max_r_idx - 1; i++)
			if (r_info[i].name && !strcasecmp(r_name + r_info[i].name, en)) found.push_back(i);
		return found;
	}

	// Empty fields are kept so that columns hold their positions: "a::b" gives "a", "" and "b",
	// and a trailing separator adds one empty field.
	static std::vector<std::string> split(const std::string &s, char d)
	{
		std::vector<std::string> out;
		size_t p = 0;
		for (size_t q; (q = s.find(d, p)) != std::string::npos; p = q + 1) out.push_back(s.substr(p, q - p));
		out.push_back(s.substr(p));
		return out;
	}

	// A map file read as the interpreter lays it: letters and their fields, and
	// the rows from the first D: line on.
	struct map_file {
		std::map<char, std::vector<std::string>> letter;
		std::vector<std::string> rows;
		// Stays at -1 when the file has no P: line, so a position test on such a map fails.
		int py = -1, px = -1;
		int field(char c, int i) const
		{
			// An undefined letter, a column past the end of its line and an empty column all read
			// as 0, so a short F: line is allowed.
			auto it = letter.find(c);
			if (it == letter.end() || (int)it->second.size() <= i || it->second[i].empty()) return 0;
			return std::stoi(it->second[i]);
		}
		// Feature and other column of the grid at level (y, x) when drawn from (top, left).
		int at(int y, int x, int col, int top = 2, int left = 2) const
		{
			// Shifts level coordinates to rows of the file. With the default corner of (2, 2),
			// at(4, 24) reads row 2, column 22; outside the drawn rows the answer is -1.
			y -= top;
			x -= left;
			if (y < 0 || y >= (int)rows.size() || x < 0 || x >= (int)rows[y].size()) return -1;
			return field(rows[y][x], col);
		}
		int count(int col, int value) const
		{
			int n = 0;
			for (auto &r : rows)
				for (char c : r)
					if (c != ' ' && field(c, col) == value) n++;
			return n;
		}
	};

	static map_file read_map(const std::string &name)
	{
		map_file m;
		for (auto &l : lines("lib/edit/jp/" + name)) {
			if (!l.compare(0, 2, "F:")) {
				auto f = split(l.substr(2), ':');
				// The letter itself is dropped from the list, so column 0 is the feature.
				m.letter[f[0][0]] = std::vector<std::string>(f.begin() + 1, f.end());
			} else if (!l.compare(0, 2, "D:")) {
				m.rows.push_back(l.substr(2));
			} else if (!l.compare(0, 2, "P:")) {
				// The line gives the row first, then the column.
				auto f = split(l.substr(2), ':');
				m.py = std::stoi(f[0]);
				m.px = std::stoi(f[1]);
			}
		}
		// Checked after the whole file is read, so a letter may be defined below the row that uses
		// it.
		for (auto &r : m.rows)
			for (char c : r) EXPECT_TRUE(c == ' ' || m.letter.count(c)) << name << ": letter " << c;
		return m;
	}

	static bool store_offers(int s, int code)
	{
		// A store's actions are indices into ba_info, so the code is compared with the action of
		// that record and not with the index. Slots holding 0 are skipped.
		for (int a : st_info[s].actions)
			if (a > 0 && a < max_ba_idx && ba_info[a].action == code) return true;
		return false;
	}
};

TEST_F(Beings, LimitsLeaveRoomAboveEveryRecord)
{
	auto highest = [](auto *tab, int n) {
		int h = 0;
		for (int i = 0; i < n; i++)
			if (tab[i].name) h = i;
		return h;
	};
	// With at least 971 records the ghost's slot is 970 or higher, so race 969, the captive of the
	// qrand maps, is an ordinary record.
	EXPECT_GE(max_r_idx, 971);
	EXPECT_LT(highest(r_info, max_r_idx - 1), max_r_idx - 1) << "the last record belongs to the ghost";
	EXPECT_EQ(rname(max_r_idx - 1), "Nobody, the Undefined Ghost");
	EXPECT_GE(max_d_idx, 29);
	// StoresAndBuildings reads stores 0 to 27, which takes 28 records.
	EXPECT_GE(max_st_idx, 28);
	EXPECT_LT(highest(d_info, max_d_idx), max_d_idx);
	EXPECT_LT(highest(st_info, max_st_idx), max_st_idx);
	EXPECT_GE(max_towns, 21);
}

TEST_F(Beings, ClassesInTheirFixedPlaces)
{
	// The position in this list is the class number, so reordering the table breaks it. The check
	// of class 3 below relies on the thief standing there.
	const char *fixed[] = { "Warrior", "Mage", "Priest", "Thief", "Ranger", "Paladin", "Illusionist" };
	for (int i = 0; i < 7; i++) EXPECT_EQ(cname(i), fixed[i]) << "class " << i;
	// Both sets gather values over all named classes and are compared with the wanted ones after
	// the loop, so it does not matter which class supplies a value.
	std::set<int> keys, first_powers;
	for (int i = 0; i < max_c_idx; i++) {
		const player_class &c = class_info[i];
		if (!c.title) continue;
		for (int t = 0; t < 10; t++) EXPECT_NE(c.titles[t], 0u) << cname(i) << " title " << t;
		keys.insert(c.magic_key);
		first_powers.insert(c.powers[0]);
		// These classes need both a book class and at least one realm to choose, in either of the
		// two choice fields.
		if (c.magic_key == 1) {
			EXPECT_NE(c.spell_book, 0) << cname(i);
			EXPECT_TRUE(c.Mrealm_choices[0] || c.mrealm_choices[0]) << cname(i) << " casts from books of no realm";
		}
		// Classes whose magic needs mana without books carry HAS_MANA.
		if (c.magic_key == 2 || c.magic_key == 8 || c.magic_key == 9 || c.magic_key == 11 || c.magic_key == 13) {
			EXPECT_TRUE(c.flags1 & PR1_HAS_MANA) << cname(i);
		}
	}
	for (int k : { 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13 }) EXPECT_TRUE(keys.count(k)) << "no class uses magic key " << k;
	for (int p : { 47, 48, 56 }) EXPECT_TRUE(first_powers.count(p)) << "no class leads with power " << p;
	EXPECT_EQ(class_info[3].powers[0], 56) << "the thief lays traps";
	int hack_weapon = 0;
	for (int i = 0; i < max_c_idx; i++)
		if (class_info[i].title && (class_info[i].flags1 & PR1_HACK_WEAPON)) hack_weapon++;
	EXPECT_GE(hack_weapon, 1);
	int metas = 0;
	// An entry counts when the first byte of its name is not zero, since the name is tested as
	// text here and not as an offset.
	for (int m = 0; m < max_mc_idx; m++)
		if (meta_class_info[m].name[0]) metas++;
	EXPECT_GE(metas, 2);
}

// Every race with every modifier reads as one phrase, also with the class
// the sheet and the dump join after it ("頑健な石巨人の射手").
TEST_F(Beings, ARaceAndItsModifierReadAsOnePhrase)
{
	// The test switches this global for each pair, so the caller's language is kept and put back
	// at the end.
	bool kept = english_others;
	// Pieces that show a joining particle put after an ending that already joins, such as "なの" or
	// "のの". One of them anywhere in the phrase fails it.
	static cptr const broken[] = { "なの", "たの", "しの", "るの", "のの" };
	// Starts at 1 because modifier 0 is the plain one, which adds no word to join.
	for (int m = 1; m < max_rmp_idx; m++) {
		if (!race_mod_info[m].title) continue;
		std::string mj = rmp_name + race_mod_info[m].jname, me = rmp_name + race_mod_info[m].title;
		for (int r = 0; r < max_rp_idx; r++) {
			if (!race_info[r].title) continue;
			std::string rj = rp_name + race_info[r].jname, re = rp_name + race_info[r].title;
			english_others = FALSE;
			std::string ja = std::string(get_player_race_name(r, m)) + "の射手";
			// Both names must survive whole in the phrase; their order is not tested in Japanese.
			EXPECT_TRUE(ja.find(rj) != std::string::npos && ja.find(mj) != std::string::npos) << ja;
			for (cptr b : broken) EXPECT_EQ(ja.find(b), std::string::npos) << ja;
			english_others = TRUE;
			std::string en = get_player_race_name(r, m);
			// In English the modifier may stand before or after the race, but with exactly one
			// space and nothing else.
			EXPECT_TRUE(en == me + " " + re || en == re + " " + me) << en;
		}
	}
	english_others = kept;
}

TEST_F(Beings, RacesModifiersAndHistories)
{
	int races = 0, mods = 0;
	for (int i = 0; i < max_rp_idx; i++)
		if (race_info[i].title) {
			races++;
			// The choice bits span two words, and a bit in either will do.
			EXPECT_TRUE(race_info[i].choice[0] || race_info[i].choice[1]) << rp_name + race_info[i].title;
		}
	for (int i = 0; i < max_rmp_idx; i++)
		if (race_mod_info[i].title) {
			mods++;
			// Mana is scaled by the modifier's percentage: 0 would leave casters without mana.
			EXPECT_GT(race_mod_info[i].r_mana, 0) << rmp_name + race_mod_info[i].title;
		}
	EXPECT_GE(races, 15);
	EXPECT_GE(mods, 10);
	// Bit i % 32 of word i / 32 stands for race i, so race 33 is bit 1 of word 1. The count of
	// named races serves as the limit, which relies on them filling the table from 0 without gaps.
	for (int i = 0; i < races; i++)
		EXPECT_TRUE(race_mod_info[0].choice[i / 32] & (1u << (i % 32))) << "the plain modifier fits race " << i;

	// Every chart reached from a race has entries, ends with a roll of 100, and
	// the longest text drawn fits the four 59-byte history lines.
	std::map<int, std::vector<int>> charts;
	// Entries are gathered in table order, which the check of the last roll below depends on.
	for (int i = 0; i < max_bg_idx; i++)
		if (bg[i].text) charts[bg[i].chart].push_back(i);
	std::map<int, int> longest;
	// Returns the length of the longest text that can be drawn from chart c on: for each entry its
	// own text plus the longest of the chart it leads to. Results are kept in longest, so a chart
	// shared by several races is walked once.
	std::function<int(int)> walk = [&](int c) -> int {
		// Chart 0 ends a history.
		if (!c) return 0;
		if (longest.count(c)) return longest[c];
		// Set before the recursion, so charts that lead back to each other end with 0 there
		// instead of recursing for ever.
		longest[c] = 0;
		// Asked before charts[c] is used below, since that would create the missing chart as an
		// empty one.
		EXPECT_TRUE(charts.count(c)) << "chart " << c << " has no entry";
		int best = 0, last_roll = 0;
		for (int e : charts[c]) {
			// Only the roll of the last entry remains after the loop. It must be 100 so that a
			// roll from 1 to 100 always finds an entry; an empty chart leaves 0 and fails as well.
			last_roll = bg[e].roll;
			best = std::max(best, (int)strlen(rp_text + bg[e].text) + walk(bg[e].next));
		}
		EXPECT_EQ(last_roll, 100) << "chart " << c;
		return longest[c] = best;
	};
	// Four lines of 59 bytes make 236, measured in bytes and not in characters.
	for (int i = 0; i < races; i++) EXPECT_LE(walk(race_info[i].chart), 4 * 59) << rp_name + race_info[i].title;
}

TEST_F(Beings, MonsterRacesTheCodeNamesByNumber)
{
	// A row with zero flags and a null name asks only that the record exists.
	struct {
		int idx;
		u32b flags1;
		u32b flags9;
		cptr name;
	} rows[] = {
		{ 0, 0, 0, nullptr },
		{ 2, 0, 0, nullptr },
		{ 5, 0, 0, nullptr },
		{ 20, 0, 0, nullptr },
		{ 819, RF1_UNIQUE, 0, nullptr },
		{ 825, RF1_UNIQUE, 0, "Maeglin, the Traitor of Gondolin" },
		{ 860, RF1_UNIQUE, 0, "Sauron, the Sorcerer" },
		{ 862, RF1_UNIQUE | RF1_DROP_CHOSEN, 0, "Morgoth, Lord of Darkness" },
		{ 940, 0, RF9_HAS_EGG, nullptr },
		{ 969, 0, 0, nullptr },
	};
	for (auto &r : rows) {
		ASSERT_NE(r_info[r.idx].name, 0u) << "race " << r.idx;
		// Masked with the wanted flags, so a race may carry more than the row lists.
		EXPECT_EQ(r_info[r.idx].flags1 & r.flags1, r.flags1) << r.idx;
		EXPECT_EQ(r_info[r.idx].flags9 & r.flags9, r.flags9) << r.idx;
		if (r.name) {
			EXPECT_EQ(rname(r.idx), r.name);
		}
	}
	EXPECT_EQ(r_info[0].rarity, 0) << "the own body is never drawn";
	EXPECT_FALSE(r_info[860].flags9 & RF9_SPECIAL_GENE) << "the ring's quest places him without special leave";

	// The arena's opponents, fought in this order, awake and alone.
	const int arena[] = { 30, 43, 102, 118, 126, 149, 173, 183, 188, 191, 216, 230, 238, 244, 255,
		262, 293, 297, 321, 349, 372, 401, 415, 454, 464, 485, 538, 631, 641 };
	int last_level = 0;
	for (int a : arena) {
		const monster_race &r = r_info[a];
		ASSERT_NE(r.name, 0u) << "arena race " << a;
		EXPECT_FALSE(r.flags1 & (RF1_UNIQUE | RF1_NEVER_MOVE)) << rname(a);
		// Levels may repeat but never fall along the list, so reordering the races or changing a
		// level can break the sequence.
		EXPECT_GE(r.level, last_level) << rname(a);
		last_level = r.level;
	}
}

TEST_F(Beings, MonsterNamesTheCodeSearches)
{
	// Exactly one match is wanted: none would leave the search empty-handed, and two would make
	// the result depend on the order of the table.
	for (cptr n : { "Sauron, the Sorcerer", "Great Wyrm of Power", "Ent", "Lost soul", "Dwarven Warrior",
	         "Mean-looking mercenary", "Agent of the black market", "Doppleganger", "Air elemental",
	         "Aquatic golem", "Water elemental", "Manes", "Tengu", "Imp", "Arch-vile", "Bodak", "Erynies", "Vrock",
	         "Hezrou", "Glabrezu", "Nalfeshnee", "Marilith", "Nycadaemon", "Adventurer", "Ar-Pharazon the Golden",
	         "Shelob, Spider of Darkness", "The Watcher in the Water", "Glaurung, Father of the Dragons",
	         "Feagwath, the Undead Sorcerer", "Tom the Stone Troll", "Stone troll", "Forest troll",
	         "The Wight-King of the Barrow-downs", "Uvatha the Horseman", "Eol, the Dark Elf",
	         "Maeglin, the Traitor of Gondolin", "Melinda Proudfoot", "Merton Proudfoot, the lost hobbit",
	         "Farmer Maggot", "Grip, Farmer Maggot's dog", "Wolf, Farmer Maggot's dog", "Fang, Farmer Maggot's dog",
	         "Thrain, the King Under the Mountain", "Dwar, Dog Lord of Waw", "Hoarmurath of Dir" })
		EXPECT_EQ(races_named(n).size(), 1u) << n;

	// Substrings the death, drop and summon code looks for; "needs" marks the
	// flag the matching race must carry for that code to act.
	struct {
		// Matched with strstr, which heeds case. Pieces such as "riest" and "lue horror" leave out
		// the first letter and so match it in either case.
		cptr part;
		bool non_unique;
		u32b flags1;
	} subs[] = {
		{ "Stormbringer", false, 0 },
		{ "the Dawn", true, 0 },
		{ "Unmaker", false, 0 },
		{ "Raal's Kestrune of Destruction", false, 0 },
		{ "ink horror", false, 0 },
		{ "Morgoth, Lord of Darkness", false, RF1_DROP_CHOSEN },
		{ "Smeagol", false, RF1_DROP_CHOSEN },
		{ "T'ron , the rebel DragonRider", false, RF1_DROP_CHOSEN },
		{ "Mardra, rider of the Gold Loranth", false, RF1_DROP_CHOSEN },
		{ "Saruman of Many Colours", false, RF1_DROP_CHOSEN },
		{ "Hagen, son of Alberich", false, RF1_DROP_CHOSEN },
		{ "Muar, the Balrog", false, RF1_DROP_CHOSEN },
		{ "Gothmog, the High Captain of Balrogs", false, RF1_DROP_CHOSEN },
		{ "Eol, the Dark Elf", false, RF1_DROP_CHOSEN },
		{ "Thessamy, the Science Student", false, 0 },
		{ "black market", false, 0 },
		{ "Fafner", false, 0 },
		{ "riest", true, 0 },
		{ "Phantom", true, 0 },
		{ "lemental", true, 0 },
		{ "lue horror", true, 0 },
		{ "Software bug", true, 0 },
		{ "Random Number Generator", true, 0 },
		{ " copper ", false, 0 },
		{ " silver ", false, 0 },
		{ " gold ", false, 0 },
		{ " mithril ", false, 0 },
		{ " adamantite ", false, 0 },
	};
	// A single race has to meet all the conditions of the row: contain the text, be no unique
	// where that is asked, and carry the listed flags. Two races that each meet half do not count.
	for (auto &s : subs) {
		bool found = false;
		for (int i = 1; i < max_r_idx - 1; i++) {
			const monster_race &r = r_info[i];
			if (!r.name || !strstr(r_name + r.name, s.part)) continue;
			if (s.non_unique && (r.flags1 & RF1_UNIQUE)) continue;
			if ((r.flags1 & s.flags1) != s.flags1) continue;
			found = true;
		}
		EXPECT_TRUE(found) << s.part;
	}
	// The spaces around the word keep out names where it begins, ends or is part of another word.
	// Each race that does match must have the coin symbol.
	for (int i = 1; i < max_r_idx - 1; i++)
		if (r_info[i].name && strstr(r_name + r_info[i].name, " copper ")) {
			EXPECT_EQ(r_info[i].d_char, '$');
		}
	for (cptr n : { "Uvatha the Horseman", "Dwar, Dog Lord of Waw", "Hoarmurath of Dir" }) {
		int i = races_named(n).front();
		EXPECT_TRUE((r_info[i].flags7 & RF7_NAZGUL) && (r_info[i].flags1 & RF1_DROP_CHOSEN)) << n;
	}
}

TEST_F(Beings, SummonsNestsAndTownsfolkFindTheirRaces)
{
	std::map<char, int> drawn;
	int dragonriders = 0, eggs = 0, demons_u = 0, town_level = 0, uniques = 0, named = 0;
	int per_band[10] = {};
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race &r = r_info[i];
		if (!r.name) continue;
		// Counts above the rarity test include races that are never drawn; those below it take
		// only races that can be.
		named++;
		if (r.flags1 & RF1_UNIQUE) uniques++;
		if (r.flags3 & RF3_DRAGONRIDER) dragonriders++;
		if (r.flags9 & RF9_HAS_EGG) eggs++;
		if (!r.rarity) continue;
		drawn[r.d_char]++;
		if (r.d_char == 'U' && (r.flags3 & RF3_DEMON)) demons_u++;
		if (r.d_char == 't' && r.level == 0) town_level++;
		// These bands start at 0: levels 0 to 9 are band 0 and 90 to 99 are band 9. Level 100 and
		// deeper are not counted, which also keeps the index inside the array.
		if (r.level < 100) per_band[r.level / 10]++;
	}
	// A symbol no race has reads as 0 from the map, so a missing entry fails like an empty one.
	for (char c : std::string("aSCZMALVWDmbQv$!?=|UpGtoTPdij,E"))
		EXPECT_GT(drawn[c], 0) << "no race of symbol " << c << " can be drawn";
	int tame_animals = 0; // the animal summons: these symbols, ANIMAL, neither evil nor casting
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race &r = r_info[i];
		// The symbol, the ANIMAL flag, the absence of the four forbidden kinds and a spell
		// frequency of 0 must all hold for the same race.
		if (r.name && r.rarity && strchr("abcflqrwBCIJKMRS", r.d_char) && (r.flags3 & RF3_ANIMAL) &&
		    !(r.flags3 & (RF3_EVIL | RF3_UNDEAD | RF3_DEMON | RF3_DRAGON)) && !r.freq_spell)
			tame_animals++;
	}
	EXPECT_GT(tame_animals, 10);
	for (char c : std::string("abcflqrwBCIJKMRS")) EXPECT_GT(drawn[c], 0) << "no animal of symbol " << c;
	EXPECT_GT(dragonriders, 0);
	EXPECT_GT(eggs, 0);
	EXPECT_GT(demons_u, 0);
	EXPECT_GT(town_level, 0) << "dungeon towns need townspeople of level 0";
	EXPECT_GE(named, 450);
	EXPECT_GE(uniques, 30);
	for (int b = 0; b < 10; b++) EXPECT_GE(per_band[b], 5) << "levels " << b * 10 << "-" << b * 10 + 9;
}

TEST_F(Beings, MonsterEgos)
{
	int n = 0;
	// Record 0 is passed over, because 0 stands for no ego.
	for (int i = 1; i < max_re_idx; i++)
		if (re_info[i].name) n++;
	EXPECT_GE(n, 30);
	// The undead egos the raise-dead effect draws from forbid the undead already.
	for (int i = 11; i <= 20; i++) {
		ASSERT_NE(re_info[i].name, 0u) << i;
		// Either is enough: the ego turns its bearer undead itself, or it refuses bearers that are
		// undead.
		EXPECT_TRUE((re_info[i].add_flags3 & RF3_UNDEAD) || (re_info[i].forbid_flags3 & RF3_UNDEAD)) << re_name + re_info[i].name;
	}
}

// What a new character meets on the first levels: a breeding swarm stays one
// kind (vermin take no ego but the lesser one), and an ego that drains
// experience, or that gives a shallow monster what kills a new character at
// a distance or out of reach (a bolt, a ball, a breath, paralysis, a summons,
// a wound spell, or a great burst of speed), is rare there.
TEST_F(Beings, ShallowMonstersRarelyCarryEgos)
{
	// Looked up by name so that its number may change; 0 means it was not found and ends the test.
	int lesser = 0;
	for (int e = 1; e < max_re_idx; e++)
		if (re_info[e].name && !strcmp(re_name + re_info[e].name, "Lesser")) lesser = e;
	ASSERT_GT(lesser, 0);
	auto drains = [](int e) {
		// Relies on the experience-draining effects having consecutive numbers, so that one range
		// covers them.
		for (const monster_blow &b : re_info[e].blow)
			if (b.effect >= RBE_EXP_10 && b.effect <= RBE_EXP_80) return true;
		return false;
	};
	// Compares the race with and without the ego, so what a shallow monster already has by itself
	// is not counted against the ego.
	auto deadly = [](int r, int e) {
		// Taken by value, so nothing race_info_idx does can change the record it is compared with.
		const monster_race base = r_info[r];
		const monster_race *eff = race_info_idx(r, e);
		// The masks for flags5 cover bits 0 to 8, 13 to 15, 16 to 25 and 31.
		const u32b balls = 0x1FFu, wounds = 7u << 13, bolts = 0x3FFu << 16, hold = 1u << 31;
		// Bit 3 and bits 13 to 31 of flags6.
		const u32b summons = (1u << 3) | (0x7FFFFu << 13);
		// "new & ~old" leaves only the flags the ego adds. Any addition to flags4 counts, while
		// flags5 and flags6 count only under the masks; a gain of 10 in speed also counts.
		return (eff->flags4 & ~base.flags4) || (eff->flags5 & ~base.flags5 & (balls | wounds | bolts | hold)) ||
		       (eff->flags6 & ~base.flags6 & summons) || eff->speed >= base.speed + 10;
	};
	s16b kept = dun_level;
	// A fixed seed makes the draws repeat from run to run, so the limits below do not pass or fail
	// by chance.
	Rand_state_init(41);
	int breeders = 0, picks = 0, drained = 0, deadlier = 0;
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || r_ptr->level < 1 || r_ptr->level > 3 || (r_ptr->flags1 & RF1_UNIQUE)) continue;
		for (int depth = 1; depth <= 2; depth++) {
			// pick_ego_monster is given only the race, so the depth is passed through the global.
			dun_level = (s16b)depth;
			// Each race gets 300 draws at each of two depths, and picks grows with them to give
			// 600 per race.
			for (int i = 0; i < 300; i++, picks++) {
				int e = pick_ego_monster(r);
				if (e && drains(e)) drained++;
				if (e && deadly(r, e)) deadlier++;
				if (r_ptr->flags4 & RF4_MULTIPLY) {
					// A breeder may draw no ego at all or the lesser one, nothing else.
					EXPECT_TRUE(e == 0 || e == lesser) << r_name + r_ptr->name << " " << re_name + re_info[e].name;
				}
			}
		}
		if (r_ptr->flags4 & RF4_MULTIPLY) breeders++;
	}
	dun_level = kept;
	EXPECT_GT(breeders, 2);
	// Written as products to stay in whole numbers. With 30 races there are 18000 picks: drained *
	// 1000 must stay below 36000, so at most 35 draws may drain, and at most 179 may be deadly.
	EXPECT_LT(drained * 1000, picks * 2) << drained << " of " << picks; // under 2 in 1000
	EXPECT_LT(deadlier * 100, picks) << deadlier << " of " << picks; // under 1 in 100
}

// The races of the first three levels, and the kin a breeding swarm there
// mutates into (its own symbol, drawn five levels deeper: up to level 8
// before a level boost), give a new character nothing it cannot yet answer:
// no unseen body, no breeder that bores through the walls to flood the
// level, and no breeder whose bite poisons on the first two levels.
TEST_F(Beings, TheFirstLevelsHoldNothingUnseenOrFlooding)
{
	// The first loop collects the symbols of the shallow breeders, which the second loop needs
	// complete before it can judge their deeper kin.
	std::set<char> swarms;
	int shallow = 0;
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || !r_ptr->rarity || r_ptr->level < 1 || r_ptr->level > 3 || (r_ptr->flags1 & RF1_UNIQUE)) continue;
		shallow++;
		cptr name = r_name + r_ptr->name;
		EXPECT_FALSE(r_ptr->flags2 & RF2_INVISIBLE) << name;
		if (!(r_ptr->flags4 & RF4_MULTIPLY)) continue;
		// Entered before the level test, so a breeder of level 3 still adds its symbol although
		// its bite is not checked.
		swarms.insert(r_ptr->d_char);
		if (r_ptr->level > 2) continue;
		for (const monster_blow &b : r_ptr->blow)
			EXPECT_FALSE(b.effect == RBE_POISON || b.effect == RBE_DISEASE) << name;
	}
	EXPECT_GT(shallow, 20);
	EXPECT_GE(swarms.size(), 2u);
	for (int r = 1; r < max_r_idx; r++) {
		const monster_race *r_ptr = &r_info[r];
		// Unlike the first loop this one includes uniques and races of level 0, and looks only at
		// symbols of shallow breeders.
		if (!r_ptr->name || !r_ptr->rarity || r_ptr->level > 8 || !swarms.count(r_ptr->d_char)) continue;
		EXPECT_FALSE((r_ptr->flags4 & RF4_MULTIPLY) && (r_ptr->flags2 & RF2_KILL_WALL)) << r_name + r_ptr->name;
	}
}

TEST_F(Beings, DungeonsTheCodeNamesByNumber)
{
	// The highest named dungeon number is the limit, so each record from 0 up to it must be
	// filled.
	for (int d = 0; d <= DUNGEON_ROAD_OF_DOOM; d++) EXPECT_NE(d_info[d].name, 0u) << "dungeon " << d;
	EXPECT_EQ(d_info[DUNGEON_GLOAMDEEP].mindepth, 1) << "every character starts there";
	EXPECT_GE(d_info[DUNGEON_DREAD_SPIRE].maxdepth, 99);
	EXPECT_TRUE(d_info[DUNGEON_STARFALL_ABYSS].mindepth <= 98 && d_info[DUNGEON_STARFALL_ABYSS].maxdepth >= 98) << "star-fallen characters wake at 98";
	EXPECT_EQ(d_info[DUNGEON_STARFALL_ABYSS].wild_x_min, 45);
	EXPECT_EQ(d_info[DUNGEON_STARFALL_ABYSS].wild_y_min, 19);
	// The dungeon has to contain the whole range from 26 to 34; it may reach further either way.
	EXPECT_TRUE(d_info[DUNGEON_BARROW_FENS].mindepth <= 26 && d_info[DUNGEON_BARROW_FENS].maxdepth >= 34);
	// A difference of 2 means at least three levels, both ends included.
	EXPECT_GE(d_info[DUNGEON_IRON_HALLS].maxdepth - d_info[DUNGEON_IRON_HALLS].mindepth, 2);
	bool principal = false;
	int random_towns = 0, named = 0, guardians = 0;
	for (int d = 0; d < max_d_idx; d++) {
		const dungeon_kind &k = d_info[d];
		if (!k.name) continue;
		named++;
		// One dungeon has to meet all three conditions, running from the first level down to 98 or
		// deeper.
		if ((k.flags1 & DF1_PRINCIPAL) && k.mindepth <= 1 && k.maxdepth >= 98) principal = true;
		if (k.flags1 & DF1_RANDOM_TOWNS) {
			random_towns++;
			// At least five levels, so that there is depth to place the towns in.
			EXPECT_GE(k.maxdepth - k.mindepth, 4) << d;
		}
		if (k.final_guardian) {
			guardians++;
			EXPECT_TRUE(r_info[k.final_guardian].flags1 & RF1_UNIQUE) << d;
			// A guardian may be up to 10 levels above the dungeon's deepest level: with a bottom
			// of 30, level 40 passes and 41 fails.
			EXPECT_LE(r_info[k.final_guardian].level, k.maxdepth + 10) << "guardian of " << d << " out of its depth";
		}
		for (int side = 0; side < 2; side++) {
			// The shares are kept in two columns, and each must add up to 100 by itself; a correct
			// sum over both would not show an error in one.
			EXPECT_EQ(k.floor_percent1[side] + k.floor_percent2[side] + k.floor_percent3[side], 100) << d;
			EXPECT_EQ(k.fill_percent1[side] + k.fill_percent2[side] + k.fill_percent3[side], 100) << d;
		}
		for (int f : { k.floor1, k.fill1, k.outer_wall, k.inner_wall }) EXPECT_NE(f_info[f].name, 0u) << d;
	}
	EXPECT_TRUE(principal);
	EXPECT_GE(named, 20);
	EXPECT_GE(guardians, 20);
	// Counts four town numbers past 20 for each dungeon with random towns, so two such dungeons
	// need max_towns to be 28 or more.
	EXPECT_LE(20 + 4 * random_towns, max_towns);
	EXPECT_EQ(d_info[23].final_guardian, 819); // the Necromancer keeps the tower where the prisoner is held
}

// A whole level is a cavern only deep down (one level in two past 62 gives
// the chance), so at least some dungeons that reach that far carry the flag.
TEST_F(Beings, DeepDungeonsHaveTheirCaverns)
{
	std::vector<int> deep_caverns;
	for (int d = 0; d < max_d_idx; d++)
		if (d_info[d].name && (d_info[d].flags1 & DF1_CAVERN) && d_info[d].maxdepth / 2 - 1 > 30) deep_caverns.push_back(d);
	EXPECT_GE(deep_caverns.size(), 3u);
}

TEST_F(Beings, StoresAndBuildings)
{
	// Stops the test at the first gap, since the checks below read these numbers directly.
	for (int s = 0; s <= 27; s++) ASSERT_NE(st_info[s].name, 0u) << "store " << s;
	EXPECT_TRUE(st_info[6].flags1 & SF1_ALL_ITEM);
	EXPECT_TRUE(store_offers(7, 43) && store_offers(7, 44)) << "the home takes and gives";
	for (int s = 0; s <= 6; s++) EXPECT_TRUE(store_offers(s, 43) && store_offers(s, 44) && store_offers(s, 45)) << s;
	// One of the three codes is enough for each of these buildings.
	for (int s = 10; s <= 16; s++) EXPECT_TRUE(store_offers(s, 5) || store_offers(s, 11) || store_offers(s, 22)) << s;
	// Any named store may offer the action; moving it from one building to another keeps this
	// passing.
	for (int code : { 6, 47, 48, 49, 8, 10, 17, 38, 39, 42, 35, 52, 53 }) {
		bool any = false;
		for (int s = 0; s < max_st_idx; s++) any |= st_info[s].name && store_offers(s, code);
		EXPECT_TRUE(any) << "no building offers action " << code;
	}
	bool random = false, museum = false;
	for (int s = 0; s < max_st_idx; s++) {
		const store_kind &k = st_info[s];
		if (!k.name) continue;
		random |= (k.flags1 & SF1_RANDOM) != 0;
		museum |= (k.flags1 & SF1_MUSEUM) != 0;
		// Two pages of the store screen, at 12 entries each.
		EXPECT_LE(k.max_obj, 24);
		// The game falls back to the first owner record when an index is too high, so a bad number
		// would not show in play and has to be caught here.
		for (int o : k.owners) EXPECT_TRUE(o >= 0 && o < max_ow_idx && ow_info[o].name) << "store " << s;
		std::set<char> keys;
		for (int a : k.actions) {
			EXPECT_TRUE(a >= 0 && a < max_ba_idx && ba_info[a].name) << "store " << s;
			// A command key may appear once per store. insert reports FALSE for a letter already
			// seen; action 0 and the letter '.' are exempt.
			if (a && ba_info[a].letter != '.') {
				EXPECT_TRUE(keys.insert(ba_info[a].letter).second) << "store " << s << " key " << ba_info[a].letter;
			}
		}
	}
	EXPECT_TRUE(random);
	EXPECT_TRUE(museum);
}

TEST_F(Beings, OverlandMapMatchesTheDungeons)
{
	std::vector<std::string> rows;
	std::map<std::pair<int, int>, int> entrances; // (x, y) -> dungeon
	for (auto &l : lines("lib/edit/jp/w_info.txt")) {
		if (!l.compare(0, 4, "W:D:")) rows.push_back(l.substr(4));
		if (!l.compare(0, 4, "W:E:")) {
			auto f = split(l.substr(4), ':');
			ASSERT_EQ(f.size(), 3u) << l;
			// The line gives dungeon, row and column in that order, while the map's key is column
			// first.
			entrances[{ std::stoi(f[2]), std::stoi(f[1]) }] = std::stoi(f[0]);
		}
	}
	// Row count and row lengths are asserted, because terrain below indexes the rows without a
	// range check.
	ASSERT_EQ(rows.size(), (size_t)max_wild_y);
	for (auto &r : rows) {
		ASSERT_EQ(r.size(), (size_t)max_wild_x) << r;
		// The cast keeps a byte above 127 from becoming a negative index. A 0 in wildc2i means
		// that no area uses the letter.
		for (char c : r) EXPECT_TRUE(wildc2i[(unsigned char)c] > 0 && wf_info[wildc2i[(unsigned char)c]].name) << c;
	}
	auto terrain = [&](int x, int y) -> const wilderness_terrain & { return wf_info[wildc2i[(unsigned char)rows[y][x]]]; };
	// First of two directions: each entrance drawn on the map must agree with the coordinates in
	// the dungeon's record. The loop after it starts from the records and finds dungeons without
	// an entrance.
	for (auto &[pos, d] : entrances) {
		EXPECT_TRUE(pos.first < max_wild_x && pos.second < max_wild_y) << d;
		ASSERT_TRUE(d > 0 && d < max_d_idx && d_info[d].name) << d;
		EXPECT_EQ(d_info[d].wild_x_min, pos.first) << d;
		EXPECT_EQ(d_info[d].wild_y_min, pos.second) << d;
	}
	for (int d = 1; d < max_d_idx; d++)
		if (d_info[d].name && d_info[d].wild_x_min >= 0) {
			EXPECT_EQ((entrances[{ d_info[d].wild_x_min, d_info[d].wild_y_min }]), d) << "dungeon " << d << " has no entrance";
		}
	for (int d : { 3, 4, 8, 18, 23 }) EXPECT_GE(d_info[d].wild_x_min, 0) << d;
	EXPECT_EQ(terrain(49, 11).entrance, 2) << "the hidden city";
	EXPECT_EQ(terrain(60, 56).entrance, 4) << "the white city, where the gate from the hidden city leads";
	// The pairs are row first, but terrain takes the column first.
	for (auto [y, x] : { std::pair{ 32, 49 }, { 32, 48 }, { 33, 48 }, { 34, 48 } }) {
		const wilderness_terrain &w = terrain(x, y);
		bool water = false;
		// One grid of either feature among the area's terrain is enough.
		for (byte f : w.terrain) water |= f == 84 || f == 187;
		EXPECT_TRUE(water) << "poisoned-water cell " << y << "," << x;
	}
	std::set<int> towns;
	for (int y = 0; y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) {
			int e = terrain(x, y).entrance;
			// Entrances from 1 to 999 are towns. Dungeons are stored as 1000 plus their number, so
			// they are left out here.
			if (e >= 1 && e <= 999) towns.insert(e);
		}
	for (int t = 1; t <= max_real_towns; t++) EXPECT_TRUE(towns.count(t)) << "town " << t << " is on no area";
	EXPECT_TRUE(terrain(33, 21).entrance == 0) << "the farmer's field is open country";

	// Every kind of area on the map can bring forth a monster of its depth.
	const std::map<int, u32b> wild_flag = { { 1, RF8_WILD_TOWN }, { 2, RF8_WILD_OCEAN }, { 3, RF8_WILD_SHORE },
		{ 5, RF8_WILD_WASTE }, { 6, RF8_WILD_GRASS }, { 7, RF8_WILD_WOOD },
		{ 9, RF8_WILD_VOLCANO }, { 10, RF8_WILD_VOLCANO }, { 11, RF8_WILD_MOUNTAIN } };
	std::set<char> seen;
	// Gathers only letters that are drawn, so an area defined but absent from the map needs no
	// monster.
	for (auto &r : rows) seen.insert(r.begin(), r.end());
	for (char c : seen) {
		const wilderness_terrain &w = wf_info[wildc2i[(unsigned char)c]];
		auto f = wild_flag.find(w.terrain_idx);
		// Kinds of terrain without an entry in wild_flag are not checked.
		if (f == wild_flag.end()) continue;
		// One race must be drawable, carry the flag of the terrain and be no deeper than the area
		// itself, or the area would stay empty of its own monsters.
		bool any = false;
		for (int i = 1; i < max_r_idx - 1; i++)
			any |= r_info[i].name && r_info[i].rarity && (r_info[i].flags8 & f->second) && r_info[i].level <= w.level;
		EXPECT_TRUE(any) << "no monster for the areas of letter " << c;
	}
}

TEST_F(Beings, TownMapsPlaceWhatTheQuestsNeed)
{
	struct grid {
		int feat, special;
	};
	std::map<char, grid> letter;
	std::map<int, std::vector<std::string>> map;
	std::map<int, bool> arrival;
	// 0 means outside a town's block, where map rows and arrival lines are ignored.
	int town = 0;
	for (auto &l : lines("lib/edit/jp/t_info.txt")) {
		if (!l.compare(0, 2, "F:")) {
			auto f = split(l.substr(2), ':');
			ASSERT_GE(f.size(), 2u) << l;
			// Here the letter is still field 0, so the feature is field 1 and the special value
			// field 8. Lines without a ninth field give 0. One table serves all towns, so a letter
			// defined again replaces its earlier meaning.
			letter[f[0][0]] = { std::stoi(f[1]), f.size() > 8 ? std::stoi(f[8]) : 0 };
		} else if (!l.compare(0, 13, "?:[EQU $TOWN ")) {
			// The prefix is 13 characters long, and stoi stops at the first character that is no
			// digit, so "?:[EQU $TOWN 3]" gives 3.
			town = std::stoi(l.substr(13));
		} else if (!l.compare(0, 2, "?:")) {
			town = 0; // the end of a town's map, or a block drawn only under a further condition
		} else if (!l.compare(0, 2, "D:") && town) {
			map[town].push_back(l.substr(2));
		} else if (!l.compare(0, 2, "P:") && town) {
			arrival[town] = true;
		}
	}
	// Tells only that such a grid is drawn at least once; the exact counts are tested in
	// TownsDrawnByTheInterpreter.
	auto placed = [&](int t, int feat, int special) {
		for (auto &row : map[t])
			for (char c : row)
				if (c != ' ' && letter.count(c) && letter[c].feat == feat && letter[c].special == special) return true;
		return false;
	};
	for (int t = 1; t <= max_real_towns; t++) {
		// Creates an empty entry for a town the file lacks, which then fails as a town without a
		// map.
		ASSERT_FALSE(map[t].empty()) << "town " << t << " has no map";
		EXPECT_TRUE(arrival[t]) << t;
		EXPECT_TRUE(placed(t, 74, 7)) << "town " << t << " has no home";
		for (auto &row : map[t]) {
			EXPECT_LE(row.size(), 198u);
			for (char c : row) {
				if (c == ' ') continue;
				ASSERT_TRUE(letter.count(c)) << "town " << t << " letter " << c;
				// Feature 74 is a store entrance whose special value is the store number, so it
				// must name a filled record.
				if (letter[c].feat == 74) {
					EXPECT_TRUE(letter[c].special < max_st_idx && st_info[letter[c].special].name);
				}
			}
		}
		EXPECT_LE(map[t].size(), 66u);
	}
	struct {
		int town, feat, special;
		cptr what;
	} need[] = {
		{ 1, 75, 1, "office of the first chain" },
		{ 1, 74, 20, "hall offering the first office's quests" },
		{ 2, 117, 4, "office of the hidden city" },
		{ 2, 74, 27, "the king's hall" },
		{ 3, 116, 2, "office of the forest town" },
		{ 3, 74, 23, "the lady's pavilion" },
		{ 4, 118, 5, "office of the white city" },
		{ 4, 74, 24, "the steward's hall" },
		{ 4, 74, 14, "the lodge" },
	};
	for (auto &n : need) EXPECT_TRUE(placed(n.town, n.feat, n.special)) << "town " << n.town << ": " << n.what;
	// The hidden city's grids where the quests set the player down are open ground.
	for (auto [y, x] : { std::pair{ 24, 117 }, { 25, 119 } }) {
		ASSERT_LT((size_t)y, map[2].size());
		ASSERT_LT((size_t)x, map[2][y].size());
		char c = map[2][y][x];
		ASSERT_TRUE(letter.count(c)) << c;
		EXPECT_TRUE(f_info[letter[c].feat].flags1 & FF1_FLOOR) << "grid " << y << "," << x;
	}
}

TEST_F(Beings, QuestMapsHoldWhatTheirQuestsLookFor)
{
	// Columns of a letter after its name: 0 feature, 1 grid info, 2 monster, 7 special, 8 mimic.
	map_file thieves = read_map("thieves.map");
	EXPECT_TRUE(f_info[thieves.at(4, 24, 0)].flags1 & FF1_FLOOR) << "the loot heap";
	EXPECT_EQ(thieves.at(17, 22, 0), 32) << "the door the player opens";
	// Two rows of four cells: rows 14 and 20, columns 8 to 20 in steps of 4.
	for (auto [y, x] : { std::pair{ 14, 8 }, { 14, 12 }, { 14, 16 }, { 14, 20 }, { 20, 8 }, { 20, 12 }, { 20, 16 }, { 20, 20 } })
		EXPECT_TRUE(f_info[thieves.at(y, x, 0)].flags1 & FF1_DOOR) << "cell door " << y << "," << x;
	EXPECT_TRUE(f_info[thieves.at(23, 4, 0)].flags1 & FF1_FLOOR) << "the hidden stair's grid";
	// The bounds are strict, so the start lies in rows 16 to 18 and columns 23 to 25.
	EXPECT_TRUE(thieves.py > 15 && thieves.py < 19 && thieves.px > 22 && thieves.px < 26) << "the player wakes in the cell";

	// A race of 0 means that there is no boss to look for; the marker count is checked in every
	// row.
	struct {
		cptr file;
		int markers;
		int race_a, race_b;
	} boss[] = {
		{ "trolls.map", 1, 0, 0 },
		{ "wights.map", 1, 0, 0 },
		{ "maeglin.map", 1, 825, 0 },
		{ "thrain.map", 1, 822, 823 },
	};
	for (auto &b : boss) {
		map_file m = read_map(b.file);
		EXPECT_EQ(m.count(0, 172), b.markers) << b.file;
		for (int r : { b.race_a, b.race_b }) {
			if (r) {
				EXPECT_EQ(m.count(2, r), 1) << b.file << " race " << r;
			}
		}
	}
	// count compares the whole field, so a grid whose info holds further bits is not counted. The
	// file has to write the value in decimal, 1024, because stoi reads base ten.
	EXPECT_GT(read_map("trolls.map").count(1, 0x400), 0) << "the ambush grids";
	EXPECT_TRUE(f_info[read_map("trolls.map").at(3, 3, 0)].flags1 & FF1_FLOOR) << "where Tom's stair appears";
	EXPECT_GT(read_map("thrain.map").count(8, 61), 0) << "the walls that are not walls";
	// Levels whose quest makes no stair of its own carry one.
	for (cptr f : { "spiders.map", "nirnaeth.map" }) EXPECT_GE(read_map(f).count(0, 6), 1) << f;
	for (cptr f : { "spiders.map", "nirnaeth.map", "between.map" }) {
		map_file m = read_map(f);
		int monsters = 0;
		for (auto &[c, v] : m.letter)
			if (v.size() > 2 && !v[2].empty() && std::stoi(v[2]) > 0) monsters += m.count(2, std::stoi(v[2]));
		EXPECT_GE(monsters, 2) << f;
	}
	for (int n : { 1, 5, 6, 10, 11, 12, 14 }) {
		map_file m = read_map("qrand" + std::to_string(n) + ".map");
		// The number in the file's name is also the number of guard markers: qrand5.map must hold
		// five.
		EXPECT_EQ(m.count(0, 172), n) << "qrand" << n << " guards";
		EXPECT_EQ(m.count(2, 969), 1) << "qrand" << n << " captive";
	}
}

TEST_F(Beings, LevelDescriptionsNameRealThings)
{
	const std::set<std::string> flags = { "NO_TELEPORT", "ASK_LEAVE", "NO_STAIR", "SPECIAL", "NO_NEW_MONSTER", "DESC", "NO_GENO" };
	DIR *dir = opendir("lib/dngn/jp");
	ASSERT_NE(dir, nullptr);
	int files = 0;
	bool great_fire = false;
	for (dirent *e; (e = readdir(dir));) {
		int d, lev;
		// Both numbers have to be read, so "dun3.5" gives dungeon 3 and offset 5, while other
		// names in the directory are passed over.
		if (sscanf(e->d_name, "dun%d.%d", &d, &lev) != 2) continue;
		files++;
		ASSERT_TRUE(d > 0 && d < max_d_idx && d_info[d].name) << e->d_name;
		// The number after the dot counts from the dungeon's first level: with mindepth 10, offset
		// 5 is level 15.
		EXPECT_LE(d_info[d].mindepth + lev, d_info[d].maxdepth) << e->d_name;
		for (auto &l : lines(std::string("lib/dngn/jp/") + e->d_name)) {
			if (l.size() < 2 || l[0] == '#') continue;
			std::string v = l.substr(2);
			if (l[0] == 'F') {
				for (auto &w : split(v, '|')) {
					// Trims blanks on both sides, since the flags are compared as whole words and
					// " SPECIAL " would not match.
					std::string t = w.substr(w.find_first_not_of(' '));
					t = t.substr(0, t.find_last_not_of(' ') + 1);
					EXPECT_TRUE(flags.count(t)) << e->d_name << ": " << t;
				}
			} else if (l[0] == 'U') {
				auto map = lines("lib/edit/jp/" + v);
				// lines returns an empty list for a file that cannot be opened, so this also
				// catches a wrong map name.
				EXPECT_FALSE(map.empty()) << v;
				// Here the line is split with its "F:" still on, so the feature is field 2:
				// "F:x:178" gives F, x and 178.
				for (auto &m : map) great_fire |= !m.compare(0, 2, "F:") && split(m, ':').size() > 2 && split(m, ':')[2] == "178";
			} else if (l[0] == 'B' || l[0] == 'A') {
				int b = std::stoi(v);
				// The line names another dungeon by number, which must be a filled record other
				// than 0.
				EXPECT_TRUE(b > 0 && b < max_d_idx && d_info[b].name) << e->d_name;
			}
		}
	}
	closedir(dir);
	EXPECT_GT(files, 0);
	EXPECT_TRUE(great_fire) << "the ring's quest needs the great fire on some map";
}

TEST_F(Beings, PreferenceFilesApplyCleanly)
{
	cptr old_pref = DURNVEL_DIR_PREF, old_user = DURNVEL_DIR_USER;
	DURNVEL_DIR_PREF = "lib/pref";
	// The user directory is the suite's scratch directory, so preference files in a player's own
	// directory play no part.
	DURNVEL_DIR_USER = scratch.c_str();
	for (cptr f : { "pref.prf", "pref-gcu.prf", "pref-win.prf", "font.prf" }) EXPECT_EQ(process_pref_file(f), 0) << f;
	struct {
		int mode;
		unsigned char key;
		cptr act;
	} maps[] = {
		{ 0, '1', ";1" },
		{ 0, '5', "," },
		{ 0, '9', ";9" },
		{ 1, 'h', ";4" },
		{ 1, 'J', ".2" },
		{ 1, 'l', ";6" },
		{ 1, 'x', "l" },
		{ 1, 'P', "b" },
		{ 1, 8, "T4" },
	};
	for (auto &m : maps) {
		// Stops on an unbound key, because the comparison after it needs a string to read.
		ASSERT_NE(keymap_act[m.mode][m.key], nullptr) << m.mode << " " << (int)m.key;
		EXPECT_STREQ(keymap_act[m.mode][m.key], m.act);
	}
	DURNVEL_DIR_PREF = old_pref;
	DURNVEL_DIR_USER = old_user;

	// The command menu: at most 13 menus of 12 entries; only the top menu opens sub-menus.
	int entries[13] = {};
	for (auto &l : lines("lib/pref/menu.prf")) {
		if (l.compare(0, 2, "C:")) continue;
		auto f = split(l.substr(2), ':');
		ASSERT_GE(f.size(), 4u) << l;
		int m = std::stoi(f[0]);
		ASSERT_TRUE(m >= 0 && m < 13) << l;
		// The counter is raised first and the old value tested: the twelfth entry compares 11 and
		// passes, the thirteenth 12 and fails.
		EXPECT_LT(++entries[m] - 1, 12) << l;
		// A 0 in the third field marks an entry that opens a sub-menu, named in the fourth. Only
		// menu 0 may hold one, and it cannot open itself.
		if (f[2] == "0") {
			EXPECT_EQ(m, 0) << l;
			int sub = std::stoi(f[3]);
			EXPECT_TRUE(sub > 0 && sub < 13) << l;
		}
	}
	EXPECT_GT(entries[0], 0);
}

// The same maps read by the game's own interpreter: every line accepted, and
// the grids and areas the quests rely on drawn as the text tests above expect.
class BeingsMaps : public Beings {
  protected:
	player_type old_player{};
	wilderness_cell **old_wild = nullptr;
	s16b old_level = 0;
	byte old_type = 0;
	bool old_generated = FALSE;
	cptr old_dngn = nullptr;
	// cells owns the overland grid, and rows holds a pointer to the start of each row, the shape
	// that wild_map expects.
	std::vector<wilderness_cell> cells;
	std::vector<wilderness_cell *> rows;

	void SetUp() override
	{
		Beings::SetUp();
		old_player = *p_ptr;
		old_wild = wild_map;
		old_level = dun_level;
		old_type = dungeon_type;
		old_generated = character_generated;
		old_dngn = DURNVEL_DIR_DNGN;
		character_generated = TRUE;
		DURNVEL_DIR_DNGN = "lib/dngn/jp";
		// A blank character that keeps its power table (the start-up's).
		byte *powers = p_ptr->powers;
		*p_ptr = player_type{};
		// The pointer was saved just before the reset, which would otherwise lose it.
		p_ptr->powers = powers;
		dun_level = 0;
		// Given its full size before any address is taken; growing it later would leave the row
		// pointers dangling.
		cells.assign((size_t)max_wild_x * max_wild_y, wilderness_cell{});
		for (int y = 0; y < max_wild_y; y++) rows.push_back(&cells[(size_t)y * max_wild_x]);
		wild_map = rows.data();
		clear();
	}

	void TearDown() override
	{
		clear();
		*p_ptr = old_player;
		// wild_map points into this fixture's vectors, which die with it, so it has to be turned
		// back before the next test.
		wild_map = old_wild;
		dun_level = old_level;
		dungeon_type = old_type;
		character_generated = old_generated;
		DURNVEL_DIR_DNGN = old_dngn;
		// These two are set by the tests themselves, and go back to zero rather than to a saved
		// value.
		init_flags = 0;
		process_dungeon_file_full = FALSE;
	}

	static void clear()
	{
		// Empties the whole level, since a smaller map drawn next would leave old grids around it
		// for grids() to count.
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) cave[y][x] = cave_grid{};
	}

	static int grids(int feat, int special)
	{
		int n = 0;
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) n += cave[y][x].feat == feat && cave[y][x].special == special;
		return n;
	}
};

TEST_F(BeingsMaps, TownsDrawnByTheInterpreter)
{
	s16b old_status = quest[16].status;
	// The gates depend on this quest, so it is put in its untaken state for the first pass and
	// restored at the end.
	quest[16].status = 0;
	for (int t = 1; t <= max_real_towns; t++) {
		clear();
		// One file holds every town's map, and the town number chooses the part that is drawn, so
		// it is set before the call.
		p_ptr->town_num = t;
		// Zeroed for each town, so that an arrival grid left by the previous one cannot pass the
		// check below.
		p_ptr->oldpy = p_ptr->oldpx = 0;
		init_flags = INIT_CREATE_DUNGEON;
		int y = 0, x = 0;
		ASSERT_EQ(process_dungeon_file("t_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0) << "town " << t;
		EXPECT_TRUE(p_ptr->oldpy > 0 && p_ptr->oldpx > 0) << "town " << t << " sets the arrival grid";
		EXPECT_TRUE(f_info[cave[p_ptr->oldpy][p_ptr->oldpx].feat].flags1 & FF1_FLOOR) << "town " << t;
		EXPECT_EQ(grids(74, 7), 1) << "town " << t << " has one home";
		switch (t) {
		case 1:
			EXPECT_EQ(grids(75, 1), 1);
			break;
		case 2:
			EXPECT_TRUE(f_info[cave[24][117].feat].flags1 & FF1_FLOOR);
			EXPECT_TRUE(f_info[cave[25][119].feat].flags1 & FF1_FLOOR);
			EXPECT_EQ(grids(117, 4), 1);
			EXPECT_EQ(grids(74, 27), 1);
			break;
		case 3:
			EXPECT_EQ(grids(116, 2), 1);
			EXPECT_EQ(grids(74, 23), 1);
			break;
		case 4:
			EXPECT_EQ(grids(118, 5), 1);
			EXPECT_EQ(grids(74, 14), 1);
			break;
		}
		EXPECT_EQ(grids(176, 0) + grids(176, 1), 0) << "town " << t << ": the gates wait for the last alliance";
		// Feature 8 with a quest's number as its special value is the way into that quest. With no
		// quest taken, no town may show one.
		for (int q = 1; q < max_q_idx; q++) EXPECT_EQ(grids(8, q), 0) << "town " << t << ": quest " << q << " not taken";
	}

	// Once the last alliance is made the two gates stand open: the hidden city's
	// leads out (row 1 of the gate table), and where it sets the player down, in
	// the white city at grid (35, 10), stands the one that leads back in (row 0).
	for (s16b status : { 2, 5 }) {
		// Tested with two later states of the quest, so the gates must stay open after the first
		// of them.
		quest[16].status = status;
		for (int t : { 2, 4 }) {
			clear();
			p_ptr->town_num = t;
			init_flags = INIT_CREATE_DUNGEON;
			int y = 0, x = 0;
			ASSERT_EQ(process_dungeon_file("t_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);
			if (t == 2) {
				EXPECT_EQ(grids(176, 1), 1);
			} else {
				EXPECT_EQ(cave[35][10].feat, 176);
				EXPECT_EQ(cave[35][10].special, 0);
			}
		}
	}
	quest[16].status = old_status;

	// A quest's way in is there while the quest is taken, in the town that gives it.
	struct {
		int q, town;
	} doors[] = { { 4, 1 }, { 8, 1 }, { 9, 1 }, { 10, 3 }, { 13, 2 }, { 14, 2 }, { 15, 2 } };
	// Kept in the order of doors, so the loop at the end can restore by index.
	std::vector<s16b> saved;
	for (auto &d : doors) saved.push_back(quest[d.q].status);
	// All seven are taken at once, so each town is also shown to leave out the ways that belong to
	// the others.
	for (auto &d : doors) quest[d.q].status = 1;
	for (int t = 1; t <= 4; t++) {
		clear();
		p_ptr->town_num = t;
		init_flags = INIT_CREATE_DUNGEON;
		int y = 0, x = 0;
		ASSERT_EQ(process_dungeon_file("t_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);
		for (auto &d : doors) EXPECT_EQ(grids(8, d.q), d.town == t ? 1 : 0) << "quest " << d.q << " in town " << t;
		EXPECT_EQ(grids(74, 7), 1) << "drawing the ways in moves nothing else";
	}
	for (size_t i = 0; i < saved.size(); i++) quest[doors[i].q].status = saved[i];
}

TEST_F(BeingsMaps, OverlandMapDrawnByTheInterpreter)
{
	int y = 0, x = 0;
	ASSERT_EQ(process_dungeon_file("w_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);
	// y went in as 0, so it comes back as the number of rows read.
	EXPECT_EQ(y, max_wild_y);
	EXPECT_EQ(p_ptr->wilderness_x, 35);
	EXPECT_EQ(p_ptr->wilderness_y, 21);
	// The grid is indexed row first, so this is the start position checked just above.
	EXPECT_EQ(wf_info[wild_map[21][35].feat].entrance, 1) << "a new character starts on the first town";
	for (int d = 1; d < max_d_idx; d++) {
		const dungeon_kind &k = d_info[d];
		if (!k.name || k.wild_x_min < 0) continue;
		// Dungeon d is stored as 1000 + d, which keeps it apart from the town numbers.
		EXPECT_EQ(wild_map[k.wild_y_min][k.wild_x_min].entrance, 1000 + d) << "dungeon " << d;
	}
}

TEST_F(BeingsMaps, QuestAndSpecialMapsReadWhole)
{
	// The corner each map is drawn from, so the size check sees the map where it will lie on the
	// level.
	struct {
		cptr file;
		int top, left;
	} maps[] = {
		{ "thieves.map", 2, 2 },
		{ "trolls.map", 2, 2 },
		{ "wights.map", 2, 2 },
		{ "spiders.map", 2, 2 },
		{ "nirnaeth.map", 2, 2 },
		{ "maeglin.map", 2, 2 },
		{ "between.map", 2, 2 },
		{ "mtdoom.map", 2, 2 },
		{ "thrain.map", 0, 0 },
		{ "qrand1.map", 0, 0 },
		{ "qrand5.map", 0, 0 },
		{ "qrand6.map", 0, 0 },
		{ "qrand10.map", 0, 0 },
		{ "qrand11.map", 0, 0 },
		{ "qrand12.map", 0, 0 },
		{ "qrand14.map", 0, 0 },
	};
	for (auto &m : maps) {
		// Asks the reader for the size of the map: y and x go in as the corner and come back moved
		// by the map's extent.
		init_flags = INIT_GET_SIZE;
		process_dungeon_file_full = TRUE;
		int y = m.top, x = m.left;
		EXPECT_EQ(process_dungeon_file(m.file, &y, &x, MAX_HGT, MAX_WID, TRUE), 0) << m.file;
		EXPECT_LT(y, MAX_HGT) << m.file;
		EXPECT_LT(x, MAX_WID) << m.file;
		// A file that holds no rows would pass the upper limits, so y must also have moved.
		EXPECT_GT(y, m.top) << m.file;
	}
	process_dungeon_file_full = FALSE;
	init_flags = 0;
}

TEST_F(BeingsMaps, LevelDescriptionsReadByTheGame)
{
	char buf[LEVEL_TEXT_LEN];
	// A null special means that the level must have no map of its own, and branch 0 that no other
	// dungeon starts there.
	struct {
		int d, depth;
		cptr special;
		int branch;
	} levels[] = {
		{ 3, 99, "mtdoom.map", 0 },
		{ 4, 25, nullptr, 14 },
		{ 2, 70, nullptr, 0 },
		{ 3, 100, nullptr, 0 },
	};
	for (auto &l : levels) {
		// The readers take dungeon and depth from these globals, so both are set before each group
		// of calls.
		dungeon_type = l.d;
		dun_level = l.depth;
		// Cleared so that flags read for the row before do not carry over.
		dungeon_flags1 = 0;
		EXPECT_EQ(get_level_flags(), 0) << l.d << "/" << l.depth;
		EXPECT_TRUE(get_dungeon_name(buf)) << l.d << "/" << l.depth;
		EXPECT_EQ(get_dungeon_special(buf), l.special != nullptr);
		if (l.special) {
			EXPECT_STREQ(buf, l.special);
			EXPECT_TRUE(get_dungeon_save(buf)) << "the great fire's level is kept";
		}
		EXPECT_EQ(get_branch(), l.branch);
	}
	// Every guardian's hall has a name; the flags of every level file are known.
	for (int d = 1; d < max_d_idx; d++) {
		if (!d_info[d].name) continue;
		// Visits each depth of the dungeon, including those without a description, which must also
		// give 0.
		for (int lev = d_info[d].mindepth; lev <= d_info[d].maxdepth; lev++) {
			dungeon_type = d;
			dun_level = lev;
			EXPECT_EQ(get_level_flags(), 0) << d << "/" << lev;
		}
		if (d_info[d].final_guardian) {
			// dungeon_type still holds d from the loop above; only the depth is set to the bottom,
			// where the guardian waits.
			dun_level = d_info[d].maxdepth;
			EXPECT_TRUE(get_dungeon_name(buf)) << "guardian's hall of dungeon " << d;
		}
	}
}

} // namespace
