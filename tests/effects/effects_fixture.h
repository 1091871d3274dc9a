// The pack fixture's level with monsters: a monster list and a race table of
// its own, the features the effects write, a sturdy level 20 character with
// no resistances, and helpers to put monsters and floor objects down.
#pragma once

#include "../object/pack_fixture.h"

#include "core/message.h"
#include "core/util.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"
#include "player/target.h"
#include "player/tables.h"
#include "player/xtra1.h"

// Race numbers of the fixture table.
enum {
	R_ORC = 1, // a plain hostile race
	R_GHOST, // undead, evil
	R_IMP, // demon
	R_TROLL, // hurt by light and rock
	R_DRAKE, // breathes fire and shards
	R_LORD, // unique
	R_ORB, // magic does not touch it
	R_WORM, // lives in rock
	R_TOTEM, // never moves
	R_RACE_COUNT
};

// More features of the shipped numbering the effects write and read.
enum {
	TF_CLOSED = FEAT_DOOR_HEAD,
	TF_LOCKED = 33,
	TF_MAGMA = FEAT_MAGMA,
	TF_MAGMA_GOLD = FEAT_MAGMA_H,
	TF_TREE = FEAT_TREES,
};

struct EffectsWorld : public PackWorld {
	std::vector<monster_type> mons;
	std::vector<monster_race> erace{ R_RACE_COUNT };
	name_buf ern;
	monster_type *old_m = nullptr;
	s16b old_m_max = 0, old_m_cnt = 0;
	u16b old_max_m = 0;
	byte old_delay = 0;
	s16b old_hp[PY_MAX_LEVEL];

	void SetUp() override
	{
		PackWorld::SetUp();
		reset_input();
		auto_more = TRUE;
		reset_messages();
		extra_features();
		for (auto &f : floor_type) f = FEAT_FLOOR;
		for (auto &d : dungeons) d.floor1 = d.floor2 = d.floor3 = FEAT_FLOOR;

		old_m = m_list;
		old_m_max = m_max;
		old_m_cnt = m_cnt;
		old_max_m = max_m_idx;
		old_delay = delay_factor;
		mons.assign(64, monster_type{});
		m_list = mons.data();
		m_max = 1;
		m_cnt = 0;
		max_m_idx = 64;
		delay_factor = 0;

		races();
		r_info = erace.data();
		r_name = ern.text.data();
		max_r_idx = R_RACE_COUNT;

		// Derived state as the bonus recalculation leaves it, so that the
		// timed effects' redraws keep it.
		p_ptr->lev = 20;
		std::copy(std::begin(player_hp), std::end(player_hp), old_hp);
		for (auto &h : player_hp) h = 1000;
		for (int i = 0; i < 6; i++) p_ptr->stat_cur[i] = p_ptr->stat_max[i] = 15;
		p_ptr->update |= PU_BONUS | PU_HP;
		update_stuff();
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
		p_ptr->chp = p_ptr->mhp;
		p_ptr->msp = p_ptr->csp = 100;
		p_ptr->msane = p_ptr->csane = 500;
		p_ptr->skill_sav = 0;
		death = FALSE;
		died_from[0] = '\0';
		unsafe = FALSE;
		teleport_player_bypass = FALSE;
		dungeon_flags1 = 0;
		hitpoint_warn = 0;
		last_words = FALSE;
		carried_monster_hit = FALSE;
		target_who = 0;
		health_who = 0;
		hdl_delay_total = 0;
		character_icky = 0;
		Rand_state_init(99);
	}

	void TearDown() override
	{
		m_list = old_m;
		m_max = old_m_max;
		m_cnt = old_m_cnt;
		max_m_idx = old_max_m;
		delay_factor = old_delay;
		std::copy(std::begin(old_hp), std::end(old_hp), player_hp);
		death = FALSE;
		unsafe = FALSE;
		dungeon_flags1 = 0;
		PackWorld::TearDown();
	}

	void feature(int n, u32b flags, char c)
	{
		feats[n] = feature_kind{};
		feats[n].flags1 = flags;
		feats[n].x_char = feats[n].d_char = c;
		feats[n].x_attr = feats[n].d_attr = TERM_WHITE;
		feats[n].mimic = (byte)n;
	}

	void extra_features()
	{
		const u32b floor = FF1_FLOOR | FF1_CAN_RUN;
		const u32b wall = FF1_NO_VISION | FF1_WALL | FF1_NO_WALK | FF1_REMEMBER;
		feature(FEAT_GLYPH, floor | FF1_REMEMBER, ';');
		for (int d = FEAT_DOOR_HEAD; d <= FEAT_DOOR_TAIL; d++) feature(d, FF1_NO_VISION | FF1_DOOR | FF1_REMEMBER, '+');
		feature(FEAT_SECRET, wall, '#');
		for (int v = FEAT_MAGMA; v <= FEAT_WALL_SOLID; v++) feature(v, wall, '%');
		feature(FEAT_MINOR_GLYPH, floor | FF1_REMEMBER, ';');
		for (int p = FEAT_PATTERN_START; p <= FEAT_PATTERN_XTRA2; p++) feature(p, floor | FF1_PERMANENT, '*');
		feature(FEAT_SHOP, FF1_REMEMBER, '1');
		feature(FEAT_SHAL_WATER, floor, '~');
		feature(FEAT_DEEP_LAVA, floor, '#');
		feature(FEAT_SHAL_LAVA, floor, '~');
		feature(FEAT_ICE, floor, '.');
		feature(FEAT_DAMAGED_TREE, floor, '.');
		feature(FEAT_SCORCHED, floor, '.');
		feature(TF_TREE, FF1_NO_VISION | FF1_REMEMBER, '%');
		feature(FEAT_SANDWALL, wall, '#');
		feature(FEAT_BETWEEN, floor | FF1_REMEMBER, '0');
		feature(FEAT_DEEP_WATER, floor, '~');
		feature(FEAT_GLASS_WALL, wall, '#');
	}

	void race(int r, cptr name, cptr jname, int level, char symbol)
	{
		erace[r] = monster_race{};
		erace[r].name = ern.add(name);
		erace[r].jname = ern.add(jname);
		erace[r].level = (byte)level;
		erace[r].d_char = erace[r].x_char = symbol;
		erace[r].speed = 110;
		erace[r].hdice = 10;
		erace[r].hside = 10;
		erace[r].weight = 100;
	}

	void races()
	{
		race(R_ORC, "Cave orc", "洞窟オーク", 5, 'o');
		erace[R_ORC].flags3 = RF3_ORC | RF3_EVIL;
		race(R_GHOST, "Moaning spirit", "うめく霊", 10, 'G');
		erace[R_GHOST].flags3 = RF3_UNDEAD | RF3_EVIL | RF3_IM_POIS | RF3_NO_SLEEP;
		erace[R_GHOST].flags2 = RF2_PASS_WALL;
		race(R_IMP, "Imp", "インプ", 12, 'u');
		erace[R_IMP].flags3 = RF3_DEMON | RF3_EVIL | RF3_IM_FIRE | RF3_RES_TELE;
		race(R_TROLL, "Stone troll", "ストーン・トロル", 15, 'T');
		erace[R_TROLL].flags3 = RF3_TROLL | RF3_HURT_LITE | RF3_HURT_ROCK | RF3_SUSCEP_COLD;
		race(R_DRAKE, "Fire drake", "火竜", 20, 'd');
		erace[R_DRAKE].flags4 = RF4_BR_FIRE | RF4_BR_SHAR;
		erace[R_DRAKE].flags3 = RF3_IM_FIRE | RF3_DRAGON;
		race(R_LORD, "Orc lord", "オークの王", 30, 'o');
		erace[R_LORD].flags1 = RF1_UNIQUE;
		erace[R_LORD].flags3 = RF3_ORC | RF3_EVIL | RF3_NO_CONF;
		race(R_ORB, "Null orb", "虚無の球", 8, 'e');
		erace[R_ORB].flags2 = RF2_DEATH_ORB;
		race(R_WORM, "Rock worm", "岩虫", 3, 'w');
		erace[R_WORM].flags2 = RF2_KILL_WALL;
		race(R_TOTEM, "Totem", "トーテム", 3, 'g');
		erace[R_TOTEM].flags1 = RF1_NEVER_MOVE;
		erace[R_TOTEM].flags3 = RF3_NONLIVING;
	}

	// A monster of the race on the grid, awake, seen and hostile.
	int place(int r, int y, int x, int hp = 100)
	{
		int i = m_max++;
		monster_type &m = m_list[i];
		m = monster_type{};
		m.r_idx = (s16b)r;
		m.fy = (byte)y;
		m.fx = (byte)x;
		m.hp = m.maxhp = (s16b)hp;
		m.level = erace[r].level;
		m.speed = m.mspeed = 110;
		m.ml = TRUE;
		m.status = MSTATUS_ENEMY;
		m.target = -1;
		cave[y][x].m_idx = (s16b)i;
		m_cnt++;
		return i;
	}

	// Objects of kind k lying on the grid, seen, on top of the pile.
	int drop(int k, int y, int x, int number = 1)
	{
		int i = o_pop();
		o_list[i] = world.make(k, number);
		o_list[i].iy = (byte)y;
		o_list[i].ix = (byte)x;
		o_list[i].marked = TRUE;
		o_list[i].next_o_idx = cave[y][x].o_idx;
		cave[y][x].o_idx = (s16b)i;
		return i;
	}

	// Messages printed since the last call.
	std::vector<std::string> fresh()
	{
		std::vector<std::string> all = messages();
		std::vector<std::string> out(all.begin() + (std::ptrdiff_t)std::min(seen, all.size()), all.end());
		seen = all.size();
		return out;
	}
	size_t seen = 0;

	// A line of its own, so that a repeat of the last message still counts
	// as new.
	void mark()
	{
		msg_print("--");
		fresh();
	}

	// Whether a message printed since the last fresh() is text.
	bool heard(cptr text)
	{
		for (const std::string &m : messages_since())
			if (m == text) return true;
		return false;
	}
	std::vector<std::string> messages_since()
	{
		std::vector<std::string> all = messages();
		return std::vector<std::string>(all.begin() + (std::ptrdiff_t)std::min(seen, all.size()), all.end());
	}

	// A closed room: walls from (y1, x1) to (y2, x2), floor inside, lit.
	static void room(int y1, int x1, int y2, int x2)
	{
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) {
				bool edge = y == y1 || y == y2 || x == x1 || x == x2;
				cave[y][x].feat = (byte)(edge ? TF_GRANITE : TF_FLOOR);
				cave[y][x].info |= CAVE_IN_ROOM | CAVE_LIT;
			}
	}
};
