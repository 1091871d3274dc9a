// The quests over the whole game: the persist fixture's started world (the
// shipped library, the save directory), a plain character born into the
// quest chains as a new character is, the town of Bree made from its map,
// and the few moves a quest needs: an office that gives and rewards a
// quest as the castle does, entering a quest's level by its entrance,
// killing a monster for real, and saving and loading in the middle.
#pragma once

#include "../persist/persist_fixture.h"

#include "core/clock.h"
#include "core/hooks.h"
#include "data/mapfile.h"
#include "game/cmd4.h"
#include "monster/melee1.h"
#include "object/make.h"
#include "object/pack.h"
#include "player/xtra1.h"
#include "town/bldg.h"
#include "town/quest-aux.h"

#include <string>
#include <vector>

class QuestWorld : public PersistWorld {
  protected:
	void SetUp() override
	{
		PersistWorld::SetUp();
		// Messages do not wait for a key: fed keys answer questions.
		auto_more = TRUE;
		wipe_hooks();
		born();
		Rand_state_init(7);
	}

	void TearDown() override
	{
		wipe_hooks();
		PersistWorld::TearDown();
	}

	// A new character as the birth code leaves it: a plain warrior of
	// level 30 in Bree, the chains at their first quests, every handler
	// registered.
	static void born()
	{
		player_wipe();
		strnfmt(player_name, sizeof(player_name), "Quester");
		strnfmt(player_base, sizeof(player_base), "%s", player_name);
		process_player_name(TRUE);
		player_type *p = p_ptr;
		p->psex = 1;
		p->prace = 1;
		p->pracem = 1;
		p->pclass = 2;
		p->realm1 = 2;
		p->realm2 = 5;
		sp_ptr = &sex_info[1];
		rp_ptr = &race_info[1];
		rmp_ptr = &race_mod_info[1];
		cp_ptr = &class_info[2];
		p->lev = p->max_plv = 30;
		p->exp = p->max_exp = 100000;
		p->mhp = p->chp = 2000;
		p->msane = p->csane = 500;
		for (int i = 0; i < 6; i++) p->stat_cur[i] = p->stat_max[i] = p->stat_use[i] = 18;
		for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(10 * (i + 1));
		p->hitdie = 10;
		p->pspeed = 110;
		p->food = 5000;
		p->au = 1000;
		p->town_num = 1;
		p->wilderness_x = 35;
		p->wilderness_y = 21;
		turn = 1;
		alive = TRUE;
		death = FALSE;
		dungeon_type = 4;
		dun_level = 0;
		wizard = FALSE;
		character_generated = TRUE;

		static const s16b chains[MAX_PLOTS] = { 1, 4, 10, 0, 13, 16 };
		for (int i = 0; i < MAX_PLOTS; i++) plots[i] = chains[i];
		quest[QUEST_NECRO].status = QUEST_STATUS_TAKEN;
		init_hooks();
	}

	// The handlers registered afresh from the statuses, as a load does.
	static void rehook()
	{
		wipe_hooks();
		init_hooks();
	}

	// ---- Levels ----

	// The level of the place the player stands at, made as the level loop
	// makes it.
	static void make_level()
	{
		wipe_o_list();
		(void)process_hooks(HOOK_NEW_LEVEL, "(d)", is_quest(dun_level));
		ASSERT_GE(generate_cave(), 0);
		p_ptr->leaving = FALSE;
	}

	// Bree, from its town map.
	static void in_bree()
	{
		dun_level = 0;
		p_ptr->inside_quest = 0;
		p_ptr->wild_mode = FALSE;
		p_ptr->wilderness_x = 35;
		p_ptr->wilderness_y = 21;
		p_ptr->oldpy = p_ptr->oldpx = 0;
		make_level();
	}

	// The town of that number, from its map (the overland map read first).
	static void in_town(int t)
	{
		in_bree();
		for (int y = 0; y < max_wild_y; y++)
			for (int x = 0; x < max_wild_x; x++) {
				const wilderness_cell &w = wild_map[y][x];
				int e = (w.feat >= 0 && w.feat < max_wf_idx) ? wf_info[w.feat].entrance : 0;
				if (!e) e = w.entrance;
				if (e != t) continue;
				at_wilderness(y, x);
				return;
			}
		FAIL() << "no town " << t;
	}

	// The full-size area of a wilderness cell.
	static void at_wilderness(int wy, int wx)
	{
		dun_level = 0;
		p_ptr->inside_quest = 0;
		p_ptr->wild_mode = FALSE;
		p_ptr->wilderness_y = wy;
		p_ptr->wilderness_x = wx;
		p_ptr->oldpy = p_ptr->oldpx = 0;
		make_level();
	}

	// A level of a dungeon.
	static void in_dungeon(int d, int level)
	{
		dungeon_type = (byte)d;
		dun_level = (s16b)level;
		p_ptr->inside_quest = 0;
		make_level();
	}

	// The first grid of the level with the feature (and special), or (0, 0).
	static bool find_feat(int feat, int special, int *yp, int *xp)
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++)
				if (cave[y][x].feat == feat && (special < 0 || cave[y][x].special == special)) {
					*yp = y;
					*xp = x;
					return true;
				}
		*yp = *xp = 0;
		return false;
	}

	// The player on the quest's entrance of the current level, then down
	// it and onto the quest's own level.
	static void enter(int q)
	{
		int y, x;
		if (!find_feat(FEAT_QUEST_ENTER, q, &y, &x)) {
			// A place without the town's entrance gets one under the player.
			y = py;
			x = px;
			cave[y][x].feat = FEAT_QUEST_ENTER;
			cave[y][x].special = (s16b)q;
		}
		move_to(y, x);
		do_cmd_go_down();
		ASSERT_TRUE(p_ptr->leaving);
		ASSERT_EQ(p_ptr->inside_quest, q);
		make_level();
	}

	// The player set down on a grid, without a move.
	static void move_to(int y, int x)
	{
		if (in_bounds_full(py, px) && cave[py][px].m_idx < 0) cave[py][px].m_idx = 0;
		py = (s16b)y;
		px = (s16b)x;
	}

	// ---- The castle's offices ----

	// The office of the quest's chain on the current level.
	static bool office_here(int q, int *yp, int *xp)
	{
		int slot = quest[q].plot ? (int)(quest[q].plot - plots) : -1;
		for (int feat : { 75, 116, 117, 118 })
			if (slot > 0 && find_feat(feat, slot, yp, xp)) return true;
		return false;
	}

	// The player in the town whose office runs the quest's chain, at it.
	static bool at_office(int q, int *yp, int *xp)
	{
		if (office_here(q, yp, xp)) return true;
		for (int t = 1; t <= max_real_towns; t++) {
			in_town(t);
			if (office_here(q, yp, xp)) return true;
		}
		return false;
	}

	// The office asked for the quest its chain offers: TRUE when it was
	// given.
	static bool office_give(int q)
	{
		int y, x;
		if (!at_office(q, &y, &x)) {
			ADD_FAILURE() << "no office for quest " << q;
			return false;
		}
		EXPECT_EQ(plots[quest[q].plot - plots], q);
		EXPECT_EQ(quest[q].status, QUEST_STATUS_UNTAKEN);
		return castle_quest(y, x) && quest[q].status == QUEST_STATUS_TAKEN;
	}

	// The quest reported at its office: a completed one rewarded, a failed
	// one closed.
	static void office_report(int q)
	{
		int y, x;
		if (!at_office(q, &y, &x)) {
			ADD_FAILURE() << "no office for quest " << q;
			return;
		}
		(void)castle_quest(y, x);
	}

	// ---- Monsters ----

	static int race(cptr name) { return test_monster_name(name); }

	// The first monster of the race on the level, or 0.
	static int find_monster(int r_idx)
	{
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx == r_idx) return i;
		return 0;
	}

	static int count_race(int r_idx)
	{
		int n = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx == r_idx) n++;
		return n;
	}

	// A monster killed by the player, through the whole death.
	static void kill(int m_idx)
	{
		ASSERT_GT(m_idx, 0);
		bool fear = false;
		m_list[m_idx].hp = 0;
		ASSERT_TRUE(mon_take_hit(m_idx, 32000, &fear, nullptr));
	}

	// A monster put on the level for the test: its index.
	static int put_monster(int r_idx, int y, int x, int status = MSTATUS_ENEMY)
	{
		if (m_allow_special) m_allow_special[r_idx] = TRUE;
		int m_idx = place_monster_one(y, x, r_idx, 0, FALSE, status);
		if (m_allow_special) m_allow_special[r_idx] = FALSE;
		return m_idx;
	}

	// A free floor grid near the player.
	static void free_grid_near(int *yp, int *xp)
	{
		for (int d = 1; d < 40; d++)
			for (int y = py - d; y <= py + d; y++)
				for (int x = px - d; x <= px + d; x++) {
					if (!in_bounds_inner(y, x) || cave[y][x].m_idx || (y == py && x == px)) continue;
					if (!(f_info[cave[y][x].feat].flags1 & FF1_FLOOR)) continue;
					*yp = y;
					*xp = x;
					return;
				}
		*yp = *xp = 0;
	}

	// Every monster of a side at most `status` killed.
	static void kill_all(int status = MSTATUS_NEUTRAL_P)
	{
		for (int i = m_max - 1; i >= 1; i--)
			if (m_list[i].r_idx && m_list[i].status <= status) kill(i);
	}

	// ---- The pack ----

	static int give_item(int tval, int sval, int number = 1)
	{
		object_type o;
		object_wipe(&o);
		object_prep(&o, lookup_kind(tval, sval));
		o.number = (byte)number;
		object_aware(&o);
		object_known(&o);
		return inven_carry(&o, FALSE);
	}

	static int pack_slot_of(int tval, int sval)
	{
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval && inventory[i].sval == sval) return i;
		return -1;
	}

	static int pack_count(int tval, int sval)
	{
		int n = 0;
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval && inventory[i].sval == sval) n += inventory[i].number;
		return n;
	}

	// ---- Messages ----

	static bool said(const std::string &text)
	{
		for (const std::string &m : messages())
			if (m.find(text) != std::string::npos) return true;
		return false;
	}

	// ---- Saving ----

	// Saved, the world wiped, the program's hooks cleared, and loaded back
	// as a game starts: the handlers come only from what the file held.
	void save_and_load()
	{
		// A game is saved on a level.
		if (!character_dungeon) in_bree();
		ASSERT_TRUE(save_player());
		wipe_world();
		wipe_hooks();
		strnfmt(player_base, sizeof(player_base), "Quester");
		process_player_name(TRUE);
		ASSERT_TRUE(load_player());
		init_hooks();
		character_generated = TRUE;
		alive = TRUE;
	}

	// Whether a handler of that name is registered for the hook.
	static int handlers_named(int h_idx, cptr name)
	{
		int n = 0;
		for (hook_record *h = hooks_heads[h_idx]; h; h = h->next)
			if (streq(h->name, name)) n++;
		return n;
	}
};
