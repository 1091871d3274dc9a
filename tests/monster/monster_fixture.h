// A small world for the monster tests: the map fixture's open level with a
// few more features (water, lava, glyph, gate, pattern), a race table of its
// own with names in both languages, an ego table, the allocation table
// built from the races, and short monster and object lists; the tests do
// not depend on the shipped content.
#pragma once

#include "../map/map_fixture.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/target.h"
#include "player/xtra2.h"
#include "support/monster_check.h"

#include <string>
#include <vector>

// Races of the fixture table.
enum {
	TR_GOBLIN = 1, // 'o', level 1, male orc
	TR_SPIDER, // 'S', level 2, comes in groups
	TR_CHIEF, // 'o', level 8, leads goblins
	TR_EEL, // 'l', level 5, lives in water
	TR_HOUND, // 'C', level 10, fire, groups
	TR_GRIP, // 'C', level 5, a unique
	TR_WYRM, // 'd', level 30, never shallower than its depth
	TR_SHADE, // 'G', level 12, invisible and cold
	TR_HUSK, // 'h', level 15, empty mind
	TR_WORM, // 'w', level 3, breeds
	TR_LADY, // 'p', level 4, female
	TR_TOWNSMAN, // 'p', level 0, lives in town only
	TR_NEVER, // 'x', never made
	TR_SPECIAL, // 'x', made only by special placement
	TR_GHOST, // the last race, kept for the player's ghost
	TR_COUNT,
};

// Features the fixture adds.
enum {
	TF_GLYPH = FEAT_GLYPH,
	TF_SHAL_WATER = FEAT_SHAL_WATER,
	TF_DEEP_LAVA = FEAT_DEEP_LAVA,
	TF_DEEP_WATER = FEAT_DEEP_WATER,
	TF_GATE = FEAT_BETWEEN,
	TF_PATTERN = FEAT_PATTERN_START,
};

struct MonsterWorld : public MapFixture {
	std::vector<monster_race> mraces{ TR_COUNT };
	std::vector<monster_ego_kind> egos{ 8 };
	std::vector<alloc_row> rows;
	std::vector<monster_type> mons;
	std::vector<object_type> objs{ 64 };
	std::vector<byte> allow;
	std::string rnames{ std::string(1, '\0') };
	std::string enames{ std::string(1, '\0') };

	monster_ego_kind *old_re = nullptr;
	char *old_rn = nullptr, *old_ren = nullptr;
	alloc_row *old_rows = nullptr;
	s16b old_rows_n = 0;
	monster_type *old_m = nullptr;
	object_type *old_o = nullptr;
	byte *old_allow = nullptr;
	u16b old_max_re = 0, old_max_m = 0, old_max_o = 0;

	void SetUp() override
	{
		MapFixture::SetUp();
		reset_messages();
		Rand_state_init(4242);
		Rand_quick = FALSE;

		auto set = [&](int n, u32b flags, char c) {
			feats[n].flags1 = flags;
			feats[n].x_char = feats[n].d_char = c;
			feats[n].x_attr = feats[n].d_attr = TERM_WHITE;
			feats[n].mimic = (byte)n;
		};
		set(TF_GLYPH, FF1_FLOOR | FF1_REMEMBER, ';');
		set(TF_SHAL_WATER, FF1_FLOOR, '~');
		set(TF_DEEP_LAVA, FF1_FLOOR, '#');
		set(TF_DEEP_WATER, FF1_FLOOR, '~');
		set(TF_GATE, FF1_FLOOR | FF1_REMEMBER, '%');
		set(TF_PATTERN, FF1_FLOOR | FF1_REMEMBER, '*');

		old_re = re_info;
		old_rn = r_name;
		old_ren = re_name;
		old_rows = alloc_race_table;
		old_rows_n = alloc_race_size;
		old_m = m_list;
		old_o = o_list;
		old_allow = m_allow_special;
		old_max_re = max_re_idx;
		old_max_m = max_m_idx;
		old_max_o = max_o_idx;

		// Room for the dungeon types the code names.
		dungeons.assign(32, dungeon_kind{});
		d_info = dungeons.data();
		max_d_idx = 32;

		make_races();
		for (auto &e : egos) e = monster_ego_kind{};
		use_egos();
		build_alloc();
		set_list_size(64);
		for (auto &o : objs) o = object_type{};
		o_list = objs.data();
		max_o_idx = (u16b)objs.size();
		o_max = 1;
		o_cnt = 0;

		dungeon_type = 1;
		dun_level = 10;
		monster_level = 10;
		hack_m_idx = 0;
		target_who = 0;
		health_who = 0;
		no_breeds = 0;
		get_mon_num_hook = nullptr;
		get_mon_num2_hook = nullptr;
		get_mon_num_prep();
		place_player(30, 100);
	}

	void TearDown() override
	{
		wipe_m_list();
		get_mon_num_hook = get_mon_num2_hook = nullptr;
		character_dungeon = FALSE;
		wipe_hooks();
		re_info = old_re;
		r_name = old_rn;
		re_name = old_ren;
		alloc_race_table = old_rows;
		alloc_race_size = old_rows_n;
		m_list = old_m;
		o_list = old_o;
		m_allow_special = old_allow;
		max_re_idx = old_max_re;
		max_m_idx = old_max_m;
		max_o_idx = old_max_o;
		m_max = 1;
		m_cnt = 0;
		o_max = 1;
		o_cnt = 0;
		MapFixture::TearDown();
	}

	// A fresh monster list of n slots.
	void set_list_size(int n)
	{
		mons.assign(n, monster_type{});
		m_list = mons.data();
		max_m_idx = (u16b)n;
		m_max = 1;
		m_cnt = 0;
		num_repro = 0;
	}

	// Puts a name (English, then Japanese) into the race name buffer.
	void name_race(int r, cptr en, cptr jp)
	{
		mraces[r].name = (u32b)rnames.size();
		rnames += en;
		rnames.push_back('\0');
		mraces[r].jname = (u32b)rnames.size();
		rnames += jp;
		rnames.push_back('\0');
	}

	void race(int r, cptr en, cptr jp, char c, int level, u32b f1, u32b f2, u32b f3)
	{
		monster_race *p = &mraces[r];
		*p = monster_race{};
		name_race(r, en, jp);
		p->d_char = p->x_char = c;
		p->d_attr = p->x_attr = TERM_WHITE;
		p->level = (byte)level;
		p->rarity = 1;
		p->hdice = 3;
		p->hside = 8;
		p->speed = 110;
		p->aaf = 20;
		p->sleep = 10;
		p->max_num = 100;
		p->flags1 = f1;
		p->flags2 = f2;
		p->flags3 = f3;
		p->flags8 = RF8_DUNGEON;
		p->blow[0] = { RBM_HIT, RBE_HURT, 1, 6 };
	}

	void make_races()
	{
		rnames.assign(1, '\0');
		race(TR_GOBLIN, "goblin", "ゴブリン", 'o', 1, RF1_MALE, 0, RF3_ORC | RF3_EVIL);
		race(TR_SPIDER, "cave spider", "洞窟蜘蛛", 'S', 2, RF1_FRIENDS, 0, RF3_ANIMAL);
		race(TR_CHIEF, "goblin chief", "ゴブリンの長", 'o', 8, RF1_MALE | RF1_ESCORT, 0, RF3_ORC | RF3_EVIL);
		race(TR_EEL, "eel", "ウナギ", 'l', 5, 0, 0, RF3_ANIMAL);
		mraces[TR_EEL].flags7 = RF7_AQUATIC;
		race(TR_HOUND, "fire hound", "炎の猟犬", 'C', 10, RF1_FRIENDS, RF2_AURA_FIRE, RF3_ANIMAL | RF3_IM_FIRE);
		race(TR_GRIP, "Grip", "グリップ", 'C', 5, RF1_UNIQUE | RF1_MALE, 0, RF3_ANIMAL);
		mraces[TR_GRIP].max_num = 1;
		race(TR_WYRM, "deep wyrm", "深淵の竜", 'd', 30, RF1_FORCE_DEPTH, 0, RF3_DRAGON);
		race(TR_SHADE, "shade", "影", 'G', 12, 0, RF2_INVISIBLE | RF2_COLD_BLOOD, RF3_UNDEAD);
		race(TR_HUSK, "husk", "抜け殻", 'h', 15, 0, RF2_EMPTY_MIND, 0);
		race(TR_WORM, "worm mass", "ワームの群れ", 'w', 3, 0, RF2_STUPID, RF3_ANIMAL);
		mraces[TR_WORM].flags4 = RF4_MULTIPLY;
		race(TR_LADY, "lady", "貴婦人", 'p', 4, RF1_FEMALE, 0, 0);
		race(TR_TOWNSMAN, "townsman", "町人", 'p', 0, RF1_MALE, 0, 0);
		mraces[TR_TOWNSMAN].flags8 = RF8_WILD_TOWN;
		race(TR_NEVER, "never", "無", 'x', 1, 0, 0, 0);
		mraces[TR_NEVER].flags9 = RF9_NEVER_GENE;
		mraces[TR_NEVER].rarity = 0;
		race(TR_SPECIAL, "special", "特別", 'x', 1, 0, 0, 0);
		mraces[TR_SPECIAL].flags9 = RF9_SPECIAL_GENE;
		mraces[TR_SPECIAL].rarity = 0;
		race(TR_GHOST, "ghost", "幽霊", 'G', 1, RF1_UNIQUE, 0, 0);
		mraces[TR_GHOST].rarity = 0;
		r_name = rnames.data();
		r_info = mraces.data();
		max_r_idx = TR_COUNT;
		allow.assign(TR_COUNT, 0);
		m_allow_special = allow.data();
	}

	// Gives ego e the names; packed modifiers are set by the test.
	void ego(int e, cptr en, cptr jp, bool before)
	{
		monster_ego_kind *p = &egos[e];
		*p = monster_ego_kind{};
		p->name = (u32b)enames.size();
		enames += en;
		enames.push_back('\0');
		p->jname = (u32b)enames.size();
		enames += jp;
		enames.push_back('\0');
		p->before = before;
		p->rarity = 1;
		p->d_char = (char)MEGO_KEEP;
		p->d_attr = MEGO_KEEP;
		use_egos();
	}

	void use_egos()
	{
		re_info = egos.data();
		re_name = enames.data();
		max_re_idx = (u16b)egos.size();
	}

	// The allocation table of the races, sorted by level.
	void build_alloc()
	{
		rows.clear();
		for (int lev = 0; lev < 128; lev++)
			for (int i = 1; i < TR_COUNT - 1; i++) {
				const monster_race *r = &mraces[i];
				if (!r->rarity || r->level != lev) continue;
				byte p = (byte)(100 / r->rarity);
				rows.push_back({ (s16b)i, r->level, p, p, p });
			}
		alloc_race_table = rows.data();
		alloc_race_size = (s16b)rows.size();
	}

	// Takes a race out of the random draws.
	void undrawable(int r)
	{
		mraces[r].rarity = 0;
		build_alloc();
		get_mon_num_prep();
	}

	// The newest message, without the count of its repeats.
	static std::string last_said()
	{
		std::vector<std::string> all = messages();
		if (all.empty()) return "";
		std::string s = all.back();
		size_t at = s.rfind(" <");
		if (at != std::string::npos && s.back() == '>') s.erase(at);
		return s;
	}

	// A packed ego modifier.
	static s32b packed(int value, int kind) { return value * 4 + kind; }

	// What the grid and the list say about every live monster: empty when
	// they agree.
	static std::string list_faults() { return monster_list_faults(FALSE); }

	// Walls all around (y, x) at distance 1..r, leaving the centre open.
	static void wall_in(int y, int x, int r)
	{
		fill(y - r, x - r, y + r, x + r, TF_GRANITE);
		cave[y][x].feat = TF_FLOOR;
	}

	// Lights and puts in view every grid of the level, as a lit room seen
	// whole.
	static void light_all()
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) cave[y][x].info |= (CAVE_IN_VIEW | CAVE_LIT);
	}
};
