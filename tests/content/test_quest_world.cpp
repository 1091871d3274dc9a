// What the quests' own words say of the world, read against the shipped data:
// the places a quest names and the way to them from the town that gives it,
// the monsters it names and what they carry, the lands of the overland map
// and its roads.
#include "shipped_fixture.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "data/mapfile.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "data/towns.h"
#include "map/cave.h"
#include "player/player.h"
#include "town/quest.h"

#include <strings.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class QuestWorld : public ShippedTables<QuestWorld> {
  protected:
	player_type old_player{};
	wilderness_cell **old_wild = nullptr;
	bool old_generated = FALSE;
	std::vector<wilderness_cell> cells;
	std::vector<wilderness_cell *> rows;

	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("questworld"));
		for (const info_table *t : { &p_info_table, &f_info_table, &k_info_table, &a_info_table, &r_info_table,
		         &re_info_table, &d_info_table, &ba_info_table, &ow_info_table, &st_info_table, &wf_info_table })
			load(*t);
		loaded = true;
	}

	void SetUp() override
	{
		ShippedTables::SetUp();
		old_player = *p_ptr;
		old_wild = wild_map;
		old_generated = character_generated;
		character_generated = TRUE;
		byte *powers = p_ptr->powers;
		*p_ptr = player_type{};
		p_ptr->powers = powers;
		cells.assign((size_t)max_wild_x * max_wild_y, wilderness_cell{});
		for (int y = 0; y < max_wild_y; y++) rows.push_back(&cells[(size_t)y * max_wild_x]);
		wild_map = rows.data();
		int y = 0, x = 0;
		init_flags = 0;
		ASSERT_EQ(process_dungeon_file("w_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);
		clear();
	}

	void TearDown() override
	{
		clear();
		*p_ptr = old_player;
		wild_map = old_wild;
		character_generated = old_generated;
		init_flags = 0;
	}

	static void clear()
	{
		for (int y = 0; y < MAX_HGT; y++)
			for (int x = 0; x < MAX_WID; x++) cave[y][x] = cave_grid{};
	}

	// The quest's description as one text.
	static std::string text(int q)
	{
		std::string t;
		for (int i = 0; i < QUEST_DESC_LINES && quest_init[q].desc[i][0]; i++) t += quest_init[q].desc[i];
		return t;
	}

	static bool says(const std::string &text, cptr words) { return jstrstr(text.c_str(), words) != nullptr; }

	static const wilderness_terrain &land(int y, int x) { return wf_info[wild_map[y][x].feat]; }

	struct spot {
		int y = -1, x = -1;
	};

	static spot town_area(int t)
	{
		for (int y = 0; y < max_wild_y; y++)
			for (int x = 0; x < max_wild_x; x++)
				if (land(y, x).entrance == t) return { y, x };
		return {};
	}

	// The compass point from one grid or area to another, as the texts name it.
	static std::string compass(spot from, spot to)
	{
		static cptr point[8] = { "東", "北東", "北", "北西", "西", "南西", "南", "南東" };
		double a = std::atan2((double)(from.y - to.y), (double)(to.x - from.x));
		int s = (int)std::lround(a / (M_PI / 4));
		return point[(s + 8) % 8];
	}

	// Town t's map drawn with the quests of its ways in taken; where the player
	// arrives, and the grid of quest q's way in.
	struct drawn_town {
		spot arrival, door;
		int top = MAX_HGT, bottom = -1, left = MAX_WID, right = -1; // the town wall
	};

	static drawn_town draw_town(int t, int q)
	{
		drawn_town d;
		s16b old = quest[q].status;
		quest[q].status = QUEST_STATUS_TAKEN;
		clear();
		p_ptr->town_num = (s16b)t;
		p_ptr->oldpy = p_ptr->oldpx = 0;
		init_flags = INIT_CREATE_DUNGEON;
		int y = 0, x = 0;
		EXPECT_EQ(process_dungeon_file("t_info.txt", &y, &x, MAX_HGT, MAX_WID, TRUE), 0);
		quest[q].status = old;
		d.arrival = { p_ptr->oldpy, p_ptr->oldpx };
		for (int gy = 0; gy < MAX_HGT; gy++)
			for (int gx = 0; gx < MAX_WID; gx++) {
				const cave_grid &c = cave[gy][gx];
				if (c.feat == 8 && c.special == q) d.door = { gy, gx };
				if (c.feat && (f_info[c.feat].flags1 & FF1_PERMANENT) && !(f_info[c.feat].flags1 & FF1_FLOOR)) {
					d.top = std::min(d.top, gy);
					d.bottom = std::max(d.bottom, gy);
					d.left = std::min(d.left, gx);
					d.right = std::max(d.right, gx);
				}
			}
		return d;
	}

	// The races a quest map places (the monster column of the letters it draws).
	static std::set<int> map_races(const std::string &file)
	{
		std::map<char, int> race;
		std::set<int> out;
		for (auto &l : lines("lib/edit/jp/" + file)) {
			if (!l.compare(0, 2, "F:")) {
				std::vector<std::string> f;
				size_t p = 2;
				for (size_t e; (e = l.find(':', p)) != std::string::npos; p = e + 1) f.push_back(l.substr(p, e - p));
				f.push_back(l.substr(p));
				if (f.size() > 3 && !f[3].empty() && f[3] != "*") race[f[0][0]] = std::stoi(f[3]);
			} else if (!l.compare(0, 2, "D:")) {
				for (char c : l.substr(2))
					if (race.count(c) && race[c] > 0) out.insert(race[c]);
			}
		}
		return out;
	}

	static int race_named(cptr en)
	{
		for (int i = 1; i < max_r_idx - 1; i++)
			if (r_info[i].name && !strcasecmp(r_name + r_info[i].name, en)) return i;
		return 0;
	}

	static std::string jname(int r) { return r_name + r_info[r].jname; }
};

// The dungeons a quest names are the game's dungeons of that name, kept by the
// monster the quest sends the player after, and lie in the land it names.
TEST_F(QuestWorld, NamedDungeonsAreWhereTheQuestsSay)
{
	struct {
		int q;
		cptr name;
		int d;
		int guardian; // 0 = the quest names nobody at its bottom
		cptr land;    // the overland terrain its entrance stands in, or none
	} named[] = {
		{ 1, "ドル・グルドゥア", 23, 819, "闇の森" },
		{ 19, "ドル・グルドゥア", 23, 0, nullptr },
		{ 3, "ダーンヴェル", 3, 862, nullptr },
	};
	for (auto &n : named) {
		SCOPED_TRACE(n.q);
		EXPECT_TRUE(says(text(n.q), n.name));
		EXPECT_STREQ(d_name + d_info[n.d].jname, n.name);
		if (n.guardian) {
			EXPECT_EQ(d_info[n.d].final_guardian, n.guardian);
		}
		if (n.land) {
			EXPECT_TRUE(says(text(n.q), n.land));
			EXPECT_STREQ(wf_name + land(d_info[n.d].wild_y_min, d_info[n.d].wild_x_min).jname, n.land);
		}
	}
}

// The way a quest points lies that way from the town that gives it: on the
// overland map for a dungeon, a town or the poisoned pool; on the town's own
// map, from where one arrives, for a way into a quest level.
TEST_F(QuestWorld, QuestsPointTheRightWay)
{
	enum { DUNGEON, POOL, DOOR, TOWN };
	struct {
		int q;
		cptr words, way;
		int what, which, town;
	} ways[] = {
		{ 6, "西にある迷宮", "西", DUNGEON, 18, 1 },
		{ 11, "西に向かい", "西", POOL, 0, 3 },
		{ 8, "南東にある打ち捨てられた森", "南東", DOOR, 8, 1 },
		{ 13, "東の山脈", "東", DOOR, 13, 2 },
		{ 16, "ゴンドリンへ旅し", "北", TOWN, 2, 4 },
		{ 10, "町の東にある入口", "東", DOOR, 10, 3 },
	};
	const spot pool[] = { { 32, 49 }, { 32, 48 }, { 33, 48 }, { 34, 48 } };
	for (auto &w : ways) {
		SCOPED_TRACE(w.q);
		EXPECT_TRUE(says(text(w.q), w.words));
		spot from = town_area(w.town);
		ASSERT_GE(from.y, 0);
		switch (w.what) {
		case DUNGEON:
			EXPECT_EQ(compass(from, { d_info[w.which].wild_y_min, d_info[w.which].wild_x_min }), w.way);
			break;
		case POOL:
			for (spot p : pool) EXPECT_EQ(compass(from, p), w.way) << p.y << "," << p.x;
			break;
		case TOWN:
			EXPECT_EQ(compass(from, town_area(w.which)), w.way);
			break;
		case DOOR: {
			drawn_town t = draw_town(w.town, w.q);
			ASSERT_GE(t.door.y, 0);
			EXPECT_EQ(compass(t.arrival, t.door), w.way);
			break;
		}
		}
	}
}

// The robbers live outside the town wall, as their quest says.
TEST_F(QuestWorld, TheRobbersMoundLiesOutsideTheWall)
{
	EXPECT_TRUE(says(text(4), "囲いの外"));
	drawn_town t = draw_town(1, 4);
	ASSERT_GE(t.door.y, 0);
	ASSERT_GE(t.bottom, 0);
	EXPECT_FALSE(t.door.y >= t.top && t.door.y <= t.bottom && t.door.x >= t.left && t.door.x <= t.right);
}

// The poisoned pool lies up the streams that run from it into the forest
// town's wood: a chain of water areas joins the town to every candidate cell.
TEST_F(QuestWorld, ThePoisonedPoolLiesUpTheStreams)
{
	EXPECT_TRUE(says(text(11), "遡り"));
	auto water = [&](int y, int x) {
		for (byte f : land(y, x).terrain)
			if (f == 84 || f == 187) return true;
		return false;
	};
	spot town = town_area(3);
	std::vector<std::vector<bool>> seen(max_wild_y, std::vector<bool>(max_wild_x, false));
	std::vector<spot> todo{ town };
	seen[town.y][town.x] = true;
	while (!todo.empty()) {
		spot s = todo.back();
		todo.pop_back();
		for (int dy = -1; dy <= 1; dy++)
			for (int dx = -1; dx <= 1; dx++) {
				int y = s.y + dy, x = s.x + dx;
				if (y < 0 || y >= max_wild_y || x < 0 || x >= max_wild_x || seen[y][x] || !water(y, x)) continue;
				seen[y][x] = true;
				todo.push_back({ y, x });
			}
	}
	for (auto [y, x] : { std::pair{ 32, 49 }, { 32, 48 }, { 33, 48 }, { 34, 48 } })
		EXPECT_TRUE(seen[y][x]) << y << "," << x;
}

// The people and monsters a quest names go by those names, and the sword
// the trolls' quest asks for is the one their leader is given to carry.
TEST_F(QuestWorld, NamedMonstersAndTheirSword)
{
	struct {
		int q;
		cptr words;
		int race;    // by number, or
		cptr english; // by the name the quest code looks up
	} who[] = {
		{ 1, "死霊術師", 819, nullptr },
		{ 2, "サウロン", 860, nullptr },
		{ 3, "モルゴス", 862, nullptr },
		{ 6, "足高家のマートン", 0, "Merton Proudfoot, the lost hobbit" },
		{ 8, "トロル", 0, "Forest troll" },
		{ 8, "トム", 0, "Tom the Stone Troll" },
		{ 9, "塚山", 0, "The Wight-King of the Barrow-downs" },
		{ 15, "マエグリン", 825, nullptr },
	};
	for (auto &w : who) {
		SCOPED_TRACE(w.words);
		EXPECT_TRUE(says(text(w.q), w.words));
		int r = w.race ? w.race : race_named(w.english);
		ASSERT_GT(r, 0);
		EXPECT_TRUE(says(jname(r), w.words)) << jname(r);
	}

	// Tom is given artifact 73 on a sword of kind 16; the text names it.
	const artifact_type &sword = a_info[73];
	EXPECT_EQ(sword.tval, TV_SWORD);
	EXPECT_EQ(sword.sval, 16);
	EXPECT_TRUE(says(text(8), a_name + sword.jname)) << a_name + sword.jname;
	EXPECT_TRUE(says(r_text + r_info[race_named("Tom the Stone Troll")].text, a_name + sword.jname));
}

// The host that comes against the hidden city is the one its quest names.
TEST_F(QuestWorld, TheSackOfTheHiddenCityBringsWhatItSays)
{
	std::set<int> host = map_races("maeglin.map");
	for (cptr kind : { "ドラゴン", "炎魔", "マエグリン" }) {
		EXPECT_TRUE(says(text(15), kind)) << kind;
		bool met = false;
		for (int r : host) met |= says(jname(r), kind);
		EXPECT_TRUE(met) << kind;
	}
}

// Every place, person and building a quest's text names is one of the world:
// a town, a dungeon, a land of the overland map, a building drawn on the
// named town's map, a level's own name, a monster, an artifact. Each quest
// has its row, and no text names a place the world does not have.
TEST_F(QuestWorld, EveryNameInAQuestTextIsOfTheWorld)
{
	enum { TOWN, DUNGEON, LAND, BUILDING, LEVEL, RACE, ARTIFACT };
	struct name {
		int kind;
		cptr words;
		int which = 0; // town, dungeon, building, race or artifact number
		int where = 0; // the town a building stands in; a level's depth
		cptr english = nullptr; // a race by the name the quest code looks up
	};
	struct {
		int q;
		std::vector<name> names;
	} quests[] = {
		{ 1, { { DUNGEON, "ドル・グルドゥア", 23 }, { LAND, "闇の森" }, { RACE, "死霊術師", 819 } } },
		{ 2, { { RACE, "サウロン", 860 }, { RACE, "モルゴス", 862 } } },
		{ 3, { { DUNGEON, "ダーンヴェル", 3 }, { RACE, "モルゴス", 862 } } },
		{ 4, {} },
		{ 6, { { RACE, "足高家のマートン", 0, 0, "Merton Proudfoot, the lost hobbit" } } },
		{ 7, {} },
		{ 8, { { RACE, "トム", 0, 0, "Tom the Stone Troll" }, { ARTIFACT, "トロル斬り", 73 } } },
		{ 9, { { LAND, "塚山丘陵" } } },
		{ 10, { { LAND, "闇の森" } } },
		{ 11, { { TOWN, "ロスローリエン", 3 } } },
		{ 12, { { ARTIFACT, "ナルシル", 164 }, { TOWN, "ミナス・アノール", 4 }, { BUILDING, "野伏の山荘", 14, 4 } } },
		{ 13, { { TOWN, "ゴンドリン", 2 }, { RACE, "闇エルフのエオル", 263 } } },
		{ 14, {} },
		{ 15, { { RACE, "マエグリン", 825 } } },
		{ 16, { { TOWN, "ゴンドリン", 2 }, { BUILDING, "王の館", 27, 2 } } },
		{ 17, { { DUNGEON, "ダーンヴェル", 3 }, { LEVEL, "滅びの火口", 3, 99 }, { RACE, "サウロン", 860 } } },
		{ 18, { { RACE, "マゴット", 0, 0, "Farmer Maggot" } } },
		{ 19, { { DUNGEON, "ドル・グルドゥア", 23 } } },
	};
	// Names of other tales, once written here, that no map or table has.
	static cptr const nowhere[] = { "モルドール", "滅びの山", "アラゴルン", "ロスロリエン", "ニムロデル", "ケレブラネ",
		"エホリアス", "スランドゥイル", "宝石店" };
	std::set<int> rowed;
	for (auto &row : quests) {
		SCOPED_TRACE(row.q);
		rowed.insert(row.q);
		std::string t = text(row.q);
		for (const name &n : row.names) {
			SCOPED_TRACE(n.words);
			EXPECT_TRUE(says(t, n.words));
			switch (n.kind) {
			case TOWN: {
				spot s = town_area(n.which);
				ASSERT_GE(s.y, 0);
				EXPECT_TRUE(says(wf_name + land(s.y, s.x).jname, n.words));
				break;
			}
			case DUNGEON: EXPECT_STREQ(d_name + d_info[n.which].jname, n.words); break;
			case LAND: {
				bool found = false;
				for (int i = 1; i < max_wf_idx; i++)
					found |= wf_info[i].name && !std::strcmp(wf_name + wf_info[i].jname, n.words);
				EXPECT_TRUE(found);
				break;
			}
			case BUILDING: {
				EXPECT_STREQ(st_name + st_info[n.which].jname, n.words);
				draw_town(n.where, row.q);
				bool drawn = false;
				for (int y = 0; y < MAX_HGT; y++)
					for (int x = 0; x < MAX_WID; x++) drawn |= cave[y][x].feat == FEAT_SHOP && cave[y][x].special == n.which;
				EXPECT_TRUE(drawn) << "in town " << n.where;
				break;
			}
			case LEVEL: {
				std::string file = "lib/dngn/jp/dun" + std::to_string(n.which) + "." +
				    std::to_string(n.where - d_info[n.which].mindepth);
				std::string level_name;
				for (auto &l : lines(file))
					if (!l.compare(0, 2, "N:") && level_name.empty()) level_name = l.substr(2);
				EXPECT_EQ(level_name, n.words) << file;
				break;
			}
			case RACE: {
				int r = n.which ? n.which : race_named(n.english);
				ASSERT_GT(r, 0);
				EXPECT_TRUE(says(jname(r), n.words)) << jname(r);
				break;
			}
			case ARTIFACT: EXPECT_TRUE(says(a_name + a_info[n.which].jname, n.words)); break;
			}
		}
		for (cptr w : nowhere) EXPECT_FALSE(says(t, w)) << w;
	}
	for (int q = 1; q < MAX_Q_BUILTIN; q++)
		if (q != QUEST_RANDOM) {
			EXPECT_TRUE(rowed.count(q)) << "quest " << q << " has no row";
		}

	// The black rider's recall says where and when he is met: in the town of
	// Bree, at any hour, as the quest places him.
	std::string rider = r_text + r_info[race_named("Uvatha the Horseman")].text;
	EXPECT_TRUE(says(rider, "ブリー")) << rider;
	EXPECT_FALSE(says(rider, "夜道")) << rider;
}

// A quest that ends when the player does a particular thing (gives an item,
// drops one, takes a staircase) names the key of that command in its text,
// and the quests help page names it too; no other quest waits on a gift or
// a drop.
TEST_F(QuestWorld, AQuestEndedByACommandNamesItsKey)
{
	struct {
		int q, hook;
		char key;
		void (*command)(void); // what the key's row runs
	} ended[] = {
		{ 6, HOOK_GIVE, 'y', do_cmd_give },
		{ 18, HOOK_GIVE, 'y', do_cmd_give },
		{ 11, HOOK_DROP, 'd', do_cmd_drop },
		{ 17, HOOK_DROP, 'd', do_cmd_drop },
		// The key's row runs a wrapper of do_cmd_go_up of the table's own.
		{ 14, HOOK_STAIR, '<', nullptr },
	};
	std::string help;
	for (auto &l : lines("lib/help/jp/quests.txt")) help += l;
	for (int q = 1; q < MAX_Q_BUILTIN; q++) {
		if (q == QUEST_RANDOM) continue;
		SCOPED_TRACE(q);
		s16b old = quest[q].status;
		wipe_hooks();
		quest[q].status = QUEST_STATUS_TAKEN;
		(void)quest[q].init(q);
		bool waits[MAX_HOOKS] = {};
		for (int h : { HOOK_GIVE, HOOK_DROP, HOOK_STAIR }) waits[h] = hooks_heads[h] != nullptr;
		wipe_hooks();
		quest[q].status = old;
		bool listed = false;
		for (auto &e : ended) {
			if (e.q != q) continue;
			listed = true;
			EXPECT_TRUE(waits[e.hook]);
			const command_row *row = command_find(e.key);
			ASSERT_NE(row, nullptr);
			if (e.command) {
				EXPECT_EQ(row->handler, e.command);
			}
			std::string key = std::string(1, e.key) + " キー";
			EXPECT_TRUE(says(text(q), key.c_str())) << key;
			if (e.hook != HOOK_STAIR) {
				EXPECT_TRUE(says(help, key.c_str())) << key;
			}
		}
		if (!listed) {
			EXPECT_FALSE(waits[HOOK_GIVE]);
			EXPECT_FALSE(waits[HOOK_DROP]);
		}
	}
}

// Every kind of overland terrain lies somewhere on the map.
TEST_F(QuestWorld, EveryTerrainKindIsPlaced)
{
	std::set<int> placed;
	for (int y = 0; y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) placed.insert(wild_map[y][x].feat);
	for (int i = 1; i < max_wf_idx; i++)
		if (wf_info[i].name) {
			EXPECT_TRUE(placed.count(i)) << wf_name + wf_info[i].name;
		}
}

// Every road leads on: each side a road area opens to meets a road that opens
// back, a town, a dungeon's entrance, or one area (a ford, a field) that the
// road crosses to go on beyond it.
TEST_F(QuestWorld, RoadsLeadOn)
{
	struct {
		byte bit, back;
		int dy, dx;
	} side[] = { { 1, 2, -1, 0 }, { 2, 1, 1, 0 }, { 4, 8, 0, 1 }, { 8, 4, 0, -1 } };
	auto inside = [](int y, int x) { return y >= 0 && y < max_wild_y && x >= 0 && x < max_wild_x; };
	int roads = 0;
	for (int y = 0; y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) {
			byte road = land(y, x).road;
			if (!road) continue;
			roads++;
			for (auto &s : side) {
				if (!(road & s.bit)) continue;
				int ny = y + s.dy, nx = x + s.dx;
				ASSERT_TRUE(inside(ny, nx)) << y << "," << x;
				const wilderness_terrain &n = land(ny, nx);
				bool on = (n.road & s.back) || (n.entrance >= 1 && n.entrance <= 999) || wild_map[ny][nx].entrance >= 1000;
				if (!on && !n.road && inside(ny + s.dy, nx + s.dx)) on = land(ny + s.dy, nx + s.dx).road & s.back;
				EXPECT_TRUE(on) << "the road at " << y << "," << x << " ends at " << ny << "," << nx;
			}
		}
	EXPECT_GT(roads, 0);
}

} // namespace
