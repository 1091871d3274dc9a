// A whole game world for the savefile tests: the project's library copied
// to a scratch directory and started up for real once per process, a save
// directory emptied before each test, and the means to fill the world with
// a known state, take an image of everything a savefile keeps, wipe it and
// compare two images region by region.
#pragma once

#include "../support/term_fixture.h"
#include "../support/tables.h"

#include "core/message.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/startup.h"
#include "data/towns.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/bldg.h"
#include "town/quest.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// Starts the real game on a scratch copy of the library and works on its global state. A test
// calls fill_world, takes an image(), saves, wipes, loads, takes a second image() and hands both
// to differences(); the saving and loading are its own part. The static members outlive a single
// test, so the copy and the start-up are shared across the process, while SetUp empties the save
// directories and renews the character each time. The images hold raw memory, pointers included,
// so they can be compared only within one process and with the same tables loaded.
class PersistWorld : public TermTest {
  protected:
	// Both are empty until the first SetUp. The trailing slash of root matters, because paths are
	// made by appending straight to it.
	static inline std::string tmp, root;
	// Set only once the copy has succeeded; after a failed one the next test tries again in a new
	// directory.
	static inline bool ready = false;
	// The fingerprint of the tables as the last start-up left them; empty means the game has not
	// been started yet.
	static inline std::vector<uintptr_t> loaded;

	// Returns the raw status of std::system, 0 for success. The command goes through a shell, so
	// callers must quote their paths.
	static int sh(const std::string &cmd) { return std::system(cmd.c_str()); }

	void SetUp() override
	{
		TermTest::SetUp();
		if (!ready) {
			// mkdtemp writes the final name over the X's, so this has to be a writable array and
			// not a literal.
			char tmpl[] = "/tmp/durnvel-persist-XXXXXX";
			ASSERT_NE(mkdtemp(tmpl), nullptr);
			tmp = tmpl;
			root = tmp + "/lib/";
			// The source path is relative, so the tests must run from the directory that holds
			// lib.
			ASSERT_EQ(sh("cp -a lib '" + tmp + "/lib'"), 0);
			// Only by this process: a child a test forks ends through exit too.
			static std::string remove = "rm -rf '" + tmp + "'";
			// atexit takes a plain function, so the lambda cannot capture and both values are
			// static. Being built before the handler is registered, the command string is also
			// destroyed only after the handler has run.
			static pid_t owner = getpid();
			atexit([] {
				if (getpid() == owner) (void)!std::system(remove.c_str());
			});
			ready = true;
		}
		// The library paths are this suite's whatever another suite set. The
		// game is started once, and again only when another suite left other
		// tables (a loaded character's race and class pointers point into
		// them, so a test never sees them change).
		init_file_paths(root.c_str());
		if (loaded.empty() || table_fingerprint() != loaded) {
			// Removes the .raw files first, so that the start-up cannot take up ones left by an
			// earlier start or copied with the library. The pattern stays outside the quotes for
			// the shell to expand.
			sh("rm -f '" + root + "data/jp/'*.raw");
			init_durnvel();
			// Taken after the start-up, so that the next SetUp finds the same value and skips the
			// reload.
			loaded = table_fingerprint();
		}
		// With -f an empty directory is no error, although the pattern then matches nothing.
		for (cptr d : { DURNVEL_DIR_SAVE, DURNVEL_DIR_USER, DURNVEL_DIR_NOTE, DURNVEL_DIR_CMOV }) sh(std::string("rm -f '") + d + "/'*");
		reset_messages();
		new_world();
	}

	// A file in one of the directories the game writes (in the data
	// directory, not the library tree).
	static std::string at(cptr dir, const std::string &name) { return std::string(dir) + PATH_SEP + name; }

	// Binary mode keeps every byte as it is. A missing file reads as an empty string, so the
	// result alone cannot tell it from an empty one.
	static std::string slurp(const std::string &path)
	{
		std::ifstream in(path, std::ios::binary);
		std::stringstream ss;
		ss << in.rdbuf();
		return ss.str();
	}

	// Replaces the whole file. The text may hold zero bytes, since it is written by its length.
	static void put_file(const std::string &path, const std::string &text)
	{
		std::ofstream out(path, std::ios::binary);
		out << text;
	}

	// The first object kind of a class.
	static int first_kind(int tval)
	{
		// Starts at 1 because 0 is the answer when no kind matches; entries without a name are
		// passed over.
		for (int k = 1; k < max_k_idx; k++) {
			if (k_info[k].tval == tval && k_info[k].name) return k;
		}
		return 0;
	}

	// The number is cut to a byte, and a class without any named kind yields an object of kind 0.
	static object_type make_item(int tval, int number = 1)
	{
		object_type o;
		object_wipe(&o);
		object_prep(&o, first_kind(tval));
		o.number = (byte)number;
		return o;
	}

	// A character that starts afresh: the player record, the pack, the
	// level and the savefile name.
	static void new_world()
	{
		wipe_world();
		strnfmt(player_name, sizeof(player_name), "Tester");
		strnfmt(player_base, sizeof(player_base), "%s", player_name);
		// Comes after both names are set, since the savefile name is made from them.
		process_player_name(TRUE);
		// Overwrites the wiped record with the least a living character needs: level 1, turn 1 and
		// the alive flag.
		p_ptr->lev = 1;
		p_ptr->max_plv = 1;
		turn = 1;
		alive = TRUE;
	}

	// Wipes everything a savefile restores: the world's wipe, and what of it
	// the start-up owns zeroed too, so that only the file can put it back.
	static void wipe_world()
	{
		world_wipe();
		reset_messages();
		player_name[0] = '\0';
		// Only these two fields are cleared here, because the rest of the map is either left to
		// world_wipe or not part of what the start-up owns.
		for (int y = 0; y < max_wild_y; y++) {
			for (int x = 0; x < max_wild_x; x++) wild_map[y][x].seed = wild_map[y][x].entrance = 0;
		}
		for (int i = 0; i < max_d_idx; i++) {
			std::memset(d_info[i].t_idx, 0, sizeof(d_info[i].t_idx));
			std::memset(d_info[i].t_level, 0, sizeof(d_info[i].t_level));
			d_info[i].t_num = 0;
			max_dlv[i] = 0;
		}
		// The generator is part of the image, so a load has to bring back its table as well as its
		// place in it.
		std::memset(Rand_state, 0, sizeof(Rand_state));
		Rand_place = 0;
		std::memset(option_flag, 0, sizeof(option_flag));
		std::memset(window_flag, 0, sizeof(window_flag));
		// The last race slot holds the ghost, whose name and figures come from the savefile and
		// not from the race table, so each is cleared one by one.
		monster_race *ghost = &r_info[max_r_idx - 1];
		// These are the same 128 bytes that image() takes as the ghost's name.
		std::memset(r_name + ghost->name, 0, 128);
		ghost->d_char = ghost->x_char = 0;
		ghost->d_attr = ghost->x_attr = ghost->level = ghost->rarity = ghost->hdice = ghost->hside = 0;
		ghost->ac = ghost->sleep = 0;
		ghost->aaf = ghost->speed = ghost->freq_inate = ghost->freq_spell = 0;
		ghost->mexp = 0;
		ghost->flags1 = ghost->flags2 = ghost->flags3 = ghost->flags4 = ghost->flags5 = 0;
		ghost->flags6 = ghost->flags7 = ghost->flags8 = ghost->flags9 = 0;
		std::memset(ghost->blow, 0, sizeof(ghost->blow));
		autosave_freq = 0;
		delay_factor = hitpoint_warn = 0;
	}

	// ---- A known world: a full level, monsters, objects, the pack, the
	// character and every table the savefile keeps, each field given a value
	// of its own ----

	static int valid_race(int i) { return 1 + (i * 37) % (max_r_idx - 2); }

	// Gives each grid field its own formula over x and y, so that a field stored in the wrong
	// place or a row shifted by one shows up when images are compared.
	static void fill_level()
	{
		dun_level = 5;
		dungeon_type = 4;
		// The full size, so that the loop below reaches every grid that image() copies.
		cur_hgt = MAX_HGT;
		cur_wid = MAX_WID;
		py = 30;
		px = 100;
		num_repro = 7;
		max_panel_rows = 4;
		max_panel_cols = 6;
		dungeon_flags1 = 0x41;
		for (int i = 0; i < 100; i++) {
			floor_type[i] = (s16b)(1 + i % 3);
			fill_type[i] = (s16b)(56 + i % 2);
		}
		for (int y = 0; y < cur_hgt; y++) {
			for (int x = 0; x < cur_wid; x++) {
				cave_grid *c = &cave[y][x];
				// The border is solid. Inside, every column with x % 17 == 3 is wall except where
				// y is a multiple of 5, which leaves gaps; the player's column 100 gives 15 and
				// stays floor.
				bool wall = y == 0 || x == 0 || y == cur_hgt - 1 || x == cur_wid - 1 || (x % 17 == 3 && y % 5);
				c->feat = wall ? 56 : 1;
				c->info = (u16b)(((x + y) % 4 == 0) ? (CAVE_MEMORISED | CAVE_LIT) : ((x * y) % 7 == 1 ? CAVE_IN_ROOM : 0));
				c->mimic = (x % 31 == 5) ? 2 : 0;
				c->special = (s16b)((x % 11 == 0) ? y * 256 + x : 0);
				// Negative values, so that losing the sign on the way through the file would show.
				c->special2 = (s16b)((y % 13 == 0) ? -x : 0);
				// Ranges from 1 to max_t_idx - 1, so a grid with a trap never names entry 0 or one
				// past the table.
				c->t_idx = (s16b)((x * 3 + y) % 97 == 0 ? 1 + (x % (max_t_idx - 1)) : 0);
				c->inscription = (s16b)((x + 2 * y) % 53 == 0 ? 1 + x % 7 : 0);
				c->mana = (byte)((x * y) % 256);
			}
		}
	}

	// Floor objects in piles and two carried by a monster; the piles are
	// built head first in index order, as a loaded level links them.
	static void fill_objects(int holder)
	{
		// The holder must already be a monster in m_list, so this runs after fill_monsters. Object
		// i takes class i % 8, which makes 0, 8, 16 and 24 the swords.
		const int tvals[] = { TV_SWORD, TV_FOOD, TV_POTION, TV_SOFT_ARMOR, TV_RING, TV_SCROLL, TV_ARROW, TV_WAND };
		for (int i = 0; i < 30; i++) {
			int o_idx = o_pop();
			object_type *o = &o_list[o_idx];
			*o = make_item(tvals[i % 8], 1 + i % 5);
			// Position and the other fields go in after make_item, whose assignment replaces the
			// whole object and would wipe them.
			o->iy = (byte)(10 + i % 7);
			o->ix = (byte)(20 + (i / 2) * 3);
			o->pval2 = (s16b)i;
			o->pval3 = 1000 + i;
			o->discount = (byte)(i % 3 * 10);
			o->timeout = (s16b)(i % 4);
			o->ident = (byte)(i % 2 ? IDENT_KNOWN : IDENT_SENSE);
			o->marked = (byte)(i % 2);
			o->art_flags1 = (u32b)i << 3;
			o->art_flags5 = 0x10;
			o->art_esp = 0x20;
			o->xtra1 = (byte)i;
			o->xtra2 = (s16b)(i * 2);
			o->elevel = (byte)(i % 10);
			o->exp = i * 100;
			o->sense = (byte)(i % 4);
			if (i % 6 == 0) o->note = (u16b)quark_add(format("mark%d", i % 3));
			if (o->tval == TV_SWORD) {
				o->to_h = 3;
				o->to_d = 4;
			}
			// 8 % 8 is 0, so this one is a sword.
			if (i == 8) {
				// A named weapon keeps dice of its own.
				o->art_name = (u16b)quark_add("of the Test");
				o->dd = 9;
			}
			cave_grid *c = &cave[o->iy][o->ix];
			// The new object becomes the head of its grid's list and points at the former head, or
			// at 0 when the grid was empty. The link must be read before the head is replaced.
			o->next_o_idx = c->o_idx;
			c->o_idx = (s16b)o_idx;
		}
		for (int i = 0; i < 2; i++) {
			int o_idx = o_pop();
			object_type *o = &o_list[o_idx];
			*o = make_item(TV_POTION, 2);
			// A carried object has no place on the map; it hangs from the holder's own list, again
			// at the head.
			o->held_m_idx = (s16b)holder;
			o->next_o_idx = m_list[holder].hold_o_idx;
			m_list[holder].hold_o_idx = (s16b)o_idx;
		}
	}

	// Fills the record only. Linking it to a grid and counting it for its race is left to the
	// caller, because km_list entries get neither.
	static void fill_monster(monster_type *m, int i)
	{
		// valid_race yields 1 to max_r_idx - 2, so no monster is of race 0 or of the ghost's race
		// in the last slot. For example, 3 gives 1 + 111 = 112 when the table has more than 113
		// races.
		m->r_idx = (s16b)valid_race(i);
		m->ego = (u16b)(i % 3 == 0 ? 1 : 0);
		m->fy = (byte)(5 + i % 50);
		// One column per monster, so no two of them can end up on the same grid.
		m->fx = (byte)(40 + i);
		m->hp = (s16b)(10 + i);
		m->maxhp = (s16b)(20 + i);
		m->csleep = (s16b)(i % 4);
		m->mspeed = (byte)(110 + i % 5);
		m->energy = (byte)(i * 3);
		m->stunned = (byte)(i % 2);
		m->confused = (byte)(i % 3);
		m->monfear = (byte)(i % 4);
		m->smart = (u32b)i << 5;
		// Runs from -2 to 4, which covers both signs.
		m->status = (s16b)(i % 7 - 2);
		// Only every fifth monster has a possessor, and that is a race index, not a monster index.
		m->possessor = (s16b)(i % 5 ? 0 : valid_race(i + 1));
		m->speed = 110;
		m->level = (byte)(1 + i);
		m->ac = (s16b)(i * 2);
		m->exp = i * 7;
		m->target = (s16b)(i % 2 ? -1 : 0);
		m->bleeding = (s16b)(i % 3);
		m->poisoned = (s16b)(i % 2);
		m->mflag = (byte)(i % 2 ? 0x02 : 0x04);
		for (int b = 0; b < MONSTER_BLOWS; b++) {
			m->blow[b].method = (byte)(1 + b);
			m->blow[b].effect = (byte)(1 + (i + b) % 30);
			m->blow[b].d_dice = (byte)(1 + b);
			m->blow[b].d_side = (byte)(4 + b);
		}
	}

	// Expects an empty monster list, as wipe_world leaves it. The monsters stand in columns 41 and
	// up, and rows 6 and up.
	static void fill_monsters(int count)
	{
		for (int i = 1; i <= count; i++) {
			int m_idx = m_pop();
			monster_type *m = &m_list[m_idx];
			fill_monster(m, i);
			// Grid and monster must name each other, and the race has to count its living members;
			// all three are kept in step here.
			cave[m->fy][m->fx].m_idx = (s16b)m_idx;
			r_info[m->r_idx].cur_num++;
		}
		// These take numbers 41 and 42, so their contents differ from the monsters on the level.
		for (int i = 1; i <= 2; i++) fill_monster(&km_list[i], 40 + i);
	}

	static void fill_pack()
	{
		const int pack[] = { TV_FOOD, TV_POTION, TV_SCROLL, TV_FLASK, TV_ARROW };
		for (int i = 0; i < 5; i++) {
			inventory[i] = make_item(pack[i], 1 + i);
			// Counts up from the wiped value, so the pack must have been empty before.
			inven_cnt++;
		}
		// Worn items lie in fixed slots beyond the pack and are counted in equip_cnt, not in
		// inven_cnt.
		inventory[INVEN_WIELD] = make_item(TV_SWORD);
		inventory[INVEN_WIELD].to_h = 7;
		inventory[INVEN_BODY] = make_item(TV_SOFT_ARMOR);
		inventory[INVEN_BODY].to_a = 2;
		inventory[INVEN_RING] = make_item(TV_RING);
		inventory[INVEN_RING].pval = 3;
		equip_cnt = 3;
	}

	// Gives neighbouring fields different values wherever their meaning allows it, so that two
	// fields read in the wrong order cannot cancel out. Current values stay below their maxima,
	// such as 150 of 200 hit points.
	static void fill_player()
	{
		player_type *p = p_ptr;
		strnfmt(player_name, sizeof(player_name), "Tester");
		strnfmt(player_base, sizeof(player_base), "%s", player_name);
		process_player_name(TRUE);
		// Text with characters of more than one byte, unlike the player name.
		strnfmt(died_from, sizeof(died_from), "(元気に生きている)");
		for (int i = 0; i < HISTORY_LINES; i++) strnfmt(history[i], HISTORY_LEN, "line %d of a life", i);
		p->prace = 1;
		p->pracem = 1;
		p->pclass = 2;
		p->psex = 1;
		p->realm1 = 2;
		p->realm2 = 5;
		p->mimic_form = 3;
		p->hitdie = 12;
		p->expfact = 125;
		p->age = 30;
		p->ht = 70;
		p->wt = 180;
		for (int i = 0; i < 6; i++) {
			p->stat_max[i] = (s16b)(10 + i);
			p->stat_cur[i] = (s16b)(9 + i);
			p->stat_cnt[i] = (s16b)i;
			p->stat_los[i] = (s16b)(2 * i);
		}
		p->luck_base = 3;
		p->luck_max = 4;
		p->au = 12345;
		p->max_exp = 5000;
		p->exp = 4500;
		p->exp_frac = 77;
		p->lev = 20;
		p->town_num = 2;
		p->arena_wins = 3;
		p->in_arena = 0;
		p->inside_quest = 0;
		p->exit_bldg = TRUE;
		p->oldpx = 11;
		p->oldpy = 12;
		for (int i = 0; i < PLAYER_SERVICES; i++) p->service_used[i] = (s16b)(i % 2);
		p->mhp = 200;
		p->chp = 150;
		p->chp_frac = 9;
		p->hp_mod = 4;
		p->msane = 80;
		p->csane = 70;
		p->csane_frac = 6;
		p->msp = 90;
		p->csp = 60;
		p->csp_frac = 5;
		p->mtp = 8;
		p->ctp = 7;
		p->tp_aux1 = 1;
		p->tp_aux2 = 2;
		// Below zero, to show that the sign survives.
		p->grace = -300;
		p->god_favor = 40;
		p->pgod = 2;
		p->max_plv = 22;
		p->ingame_help = TRUE;
		p->help_shown = 0x55;
		p->sc = 33;
		p->blind = 1;
		p->paralyzed = 2;
		p->confused = 3;
		p->food = 5000;
		p->energy = 60;
		// Listing the timers by address lets one loop hand out 100, 101, 102 and so on, so that
		// any two swapped ones differ. A new timer belongs in this list.
		s16b *timed[] = { &p->fast, &p->slow, &p->afraid, &p->cut, &p->stun, &p->poisoned, &p->image, &p->protevil, &p->protundead, &p->invuln, &p->hero, &p->shero, &p->shield, &p->shield_power, &p->shield_opt, &p->blessed, &p->tim_invis, &p->word_recall, &p->recall_dungeon, &p->see_infra, &p->tim_infra, &p->oppose_fire, &p->oppose_cold, &p->oppose_acid, &p->oppose_elec, &p->oppose_pois, &p->oppose_ld, &p->oppose_cc, &p->oppose_ss, &p->oppose_nex, &p->tim_esp, &p->tim_wraith, &p->tim_ffall, &p->tim_fire_aura, &p->resist_magic, &p->tim_invisible, &p->tim_inv_pow, &p->tim_mimic, &p->lightspeed, &p->tim_lite, &p->holy, &p->walk_water, &p->tim_mental_barrier, &p->immov_cntr, &p->strike, &p->meditation, &p->tim_reflect, &p->tim_res_time, &p->tim_deadly, &p->prob_travel, &p->disrupt_shield, &p->parasite };
		for (size_t i = 0; i < N_ELEMENTS(timed); i++) *timed[i] = (s16b)(100 + i);
		// Has to follow the loop, which gave this entry a counter's value.
		p->recall_dungeon = 4; // a dungeon, not a counter
		p->parasite_r_idx = (s16b)valid_race(3);
		p->loan = 1000;
		p->loan_time = 2000;
		p->chaos_patron = 5;
		p->muta1 = 1;
		p->muta2 = 2;
		p->muta3 = 4;
		p->confusing = 1;
		p->black_breath = 1;
		p->searching = 1;
		p->maximize = 1;
		p->preserve = 1;
		p->special_lvls = 1;
		p->allow_one_death = 1;
		p->xtra_spells = 2;
		p->protgood = 9;
		for (int i = 0; i < PLAYER_CLASS_EXTRA; i++) p->class_extra[i] = 1000 + i;
		p->body_monster = (u16b)valid_race(4);
		p->disembodied = 1;
		p->astral = 1;
		for (int i = 0; i < PLAYER_POWERS_MOD; i++) p->powers_mod[i] = (s8b)(i % 2);
		p->instrument_tune = 255;
		p->tactic = 5;
		p->movement = 3;
		p->companion_killed = 2;
		p->immune_mortal = 1;
		p->pet_follow_distance = 6;
		p->pet_open_doors = 1;
		p->pet_pickup_items = 1;
		p->wilderness_x = 10;
		p->wilderness_y = 20;
		// The two modes are opposite, so reading one into the other would show.
		p->wild_mode = 0;
		p->old_wild_mode = 1;
		for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(10 * (i + 1));
		previous_char.psex = 1;
		previous_char.prace = 2;
		previous_char.pracem = 0;
		previous_char.pclass = 1;
		previous_char.quests = 10;
		previous_char.realm1 = 1;
		previous_char.au = 600;
		previous_char.luck = 2;
		previous_char.class_extra = 5;
		previous_char.quick_ok = TRUE;
		for (int i = 0; i < 6; i++) previous_char.stat[i] = (s16b)(12 + i);
		strnfmt(previous_char.history[0], HISTORY_LEN, "an earlier life");
	}

	// Fills what lasts beyond a single level: monster memory, kinds, quests, the wilderness, towns
	// and spells. It runs before fill_monsters, since it does not touch the count of living
	// monsters.
	static void fill_tables()
	{
		for (int i = 1; i < 40; i++) {
			monster_race *r = &r_info[valid_race(i)];
			r->r_sights = (s16b)i;
			r->r_deaths = 1;
			r->r_pkills = (s16b)(i * 2);
			r->r_tkills = (s16b)(i * 3);
			r->r_wake = r->r_ignore = 3;
			r->r_xtra1 = r->r_xtra2 = 1;
			r->r_drop_gold = r->r_drop_item = 2;
			r->r_cast_inate = r->r_cast_spell = 4;
			for (int b = 0; b < MONSTER_BLOWS; b++) r->r_blows[b] = (byte)b;
			// Known flags copy the race's own, so the memory holds nothing the race does not have.
			r->r_flags1 = r->flags1;
			r->r_flags4 = r->flags4;
			r->r_flags7 = 0x8;
			r->r_flags9 = 0x1;
			r->on_saved = TRUE;
		}
		// The cap keeps the number within what the race allows: race 5 asks for 2, but a race
		// limited to one gets 1. The loop covers the ghost too, whose own value is therefore set
		// after it.
		for (int i = 1; i < max_r_idx; i++) r_info[i].max_num = std::min<s16b>((s16b)(i % 3), race_max_num(&r_info[i]));
		monster_race *ghost = &r_info[max_r_idx - 1];
		ghost->max_num = 1;
		// Writes straight into the shared name text at the ghost's offsets, so the room kept there
		// must hold 64 bytes for each name.
		strnfmt(r_name + ghost->name, 64, "Ghost of Old Tester");
		strnfmt(r_name + ghost->jname, 64, "Ghost of Old Tester");
		ghost->d_char = ghost->x_char = 'G';
		ghost->d_attr = ghost->x_attr = 3;
		ghost->level = 20;
		ghost->rarity = 1;
		ghost->hdice = 10;
		ghost->hside = 12;
		ghost->ac = 30;
		ghost->sleep = 5;
		ghost->aaf = 20;
		ghost->speed = 120;
		ghost->mexp = 500;
		ghost->freq_inate = 4;
		ghost->freq_spell = 5;
		ghost->flags1 = 0x1;
		ghost->flags2 = 0x2;
		ghost->flags3 = 0x4;
		ghost->flags9 = 0x8;
		ghost->blow[0] = monster_blow{ 1, 1, 2, 6 };
		for (int k = 1; k < max_k_idx; k += 5) {
			k_info[k].aware = TRUE;
			k_info[k].tried = k % 2;
			k_info[k].know = k % 3 == 0;
			k_info[k].squeltch = (byte)(k % 5);
			k_info[k].artifact = k % 7 == 0;
		}
		for (int a = 1; a < max_a_idx; a += 9) a_info[a].cur_num = 1;
		for (int t = 1; t < max_t_idx; t += 4) t_info[t].ident = TRUE;
		inscription_info[0].know = 1;
		inscription_info[3].know = 1;
		fates[0].fate = FATE_FIND_O;
		fates[0].level = 10;
		fates[0].serious = 1;
		fates[0].o_idx = (s16b)first_kind(TV_SWORD);
		fates[0].count = 1;
		fates[0].time = 2;
		fates[0].know = 1;
		// Slots 1 to 4 stay empty, so a load that closed the gap would be noticed. This fate names
		// a monster race, where the first one names an object kind.
		fates[5].fate = FATE_FIND_R;
		fates[5].level = 20;
		fates[5].r_idx = (s16b)valid_race(9);
		fates[5].count = 3;
		strnfmt(random_artifacts[0].name_full, 80, "the Lamp of Tests");
		strnfmt(random_artifacts[0].name_short, 80, "a lamp");
		random_artifacts[0].level = 30;
		random_artifacts[0].attr = 5;
		random_artifacts[0].cost = 9999;
		random_artifacts[0].activation = 7;
		random_artifacts[0].generated = TRUE;
		for (int q = 0; q < MAX_Q_BUILTIN; q++) {
			quest[q].status = (s16b)(q % 5);
			for (int j = 0; j < 4; j++) quest[q].data[j] = q * 10 + j;
		}
		for (int i = 0; i < MAX_PLOTS; i++) plots[i] = (s16b)(i * 3);
		for (int i = 0; i < MAX_RANDOM_QUEST; i++) {
			random_quests[i].type = (byte)(i % 3);
			// A quest of type 0 has no monster, hence race 0; the other types get a real one.
			random_quests[i].r_idx = (s16b)(i % 3 ? valid_race(i) : 0);
			random_quests[i].done = i % 4 == 0;
		}
		for (int i = 0; i < MAX_BOUNTIES; i++) {
			bounties[i][0] = (s16b)valid_race(i + 50);
			bounties[i][1] = (s16b)(100 + i);
		}
		total_bounties = 17;
		for (int y = 0; y < max_wild_y; y++) {
			for (int x = 0; x < max_wild_x; x++) {
				// The added 1 keeps every seed above 0, so each square differs from its wiped
				// state.
				wild_map[y][x].seed = (u32b)(y * 1000 + x + 1);
				// Values from 1000 up stand for a dungeon, lower ones for a town, and 0 for
				// nothing. The square x = 40, y = 0 gets a dungeon, while x = 3, y = 17 multiplies
				// to 51 and gets town 18.
				wild_map[y][x].entrance = (u16b)((x + y) % 40 == 0 ? 1000 + (x % max_d_idx) : ((x * y) % 50 == 1 ? 1 + y % (max_towns - 1) : 0));
				wild_map[y][x].known = (x + y) % 3 == 0;
			}
		}
		for (int d = 0; d < max_d_idx; d++) {
			d_info[d].t_num = (s16b)(d % 3);
			// Fills just as many entries as t_num says, none to two; the rest stay zero from the
			// wipe. A dungeon with two gets the depths 5 and 10.
			for (int j = 0; j < d % 3; j++) {
				d_info[d].t_idx[j] = (s16b)(20 + j);
				d_info[d].t_level[j] = (s16b)(5 * (j + 1));
			}
			max_dlv[d] = (s16b)(d % 9);
			special_lvl[d % MAX_SPECIAL_DEPTH][d] = 2;
		}
		// This town is made real by hand and needs its store count before its stock is created.
		town[20].seed = 4242;
		town[20].store_count = 3;
		town[20].real = TRUE;
		create_stores_stock(20);
		for (int t = 1; t <= max_real_towns; t++) create_stores_stock(t);
		// The stores are used only after create_stores_stock has run for their town.
		town_store *st = &town[1].stores[0];
		st->closed_until = 100;
		st->insults = 2;
		st->owner = 1;
		st->good_deals = 3;
		st->bad_deals = 1;
		st->visited_turn = 5000;
		// Appends behind what the store already has, and item_count has to move along with each
		// item. The bound on capacity holds if the stock was empty before.
		for (int i = 0; i < 3 && i < st->capacity; i++) st->items[st->item_count++] = make_item(TV_POTION, 1 + i);
		town_store *home = &town[2].stores[7];
		for (int i = 0; i < 13 && i < home->capacity; i++) home->items[home->item_count++] = make_item(TV_SCROLL, 1 + i % 3);
		for (int r = 0; r < 17; r++) {
			spell_learned[r][0] = (u32b)r;
			spell_learned[r][1] = (u32b)(r << 8);
			spell_worked[r][1] = 1;
			spell_forgotten[r][0] = 2;
			for (int i = 0; i < MAX_REALM_SPELLS; i += 9) spell_level[r][i] = (byte)(1 + r);
		}
		for (int i = 0; i < 5; i++) {
			spell_order[i] = (byte)(i * 2);
			realm_order[i] = (byte)(1 + i % 2);
		}
		// Must equal the number of entries the loop fills, as rune_num below must for the runes.
		spell_num = 2;
		for (int i = 0; i < 2; i++) {
			random_spell_entry *rs = &random_spells[i];
			strnfmt(rs->name, 30, "spell %d", i);
			strnfmt(rs->desc, 30, "desc %d", i);
			rs->mana = (s16b)(5 + i);
			rs->flags = 0x10;
			rs->gf = 1;
			rs->radius = 2;
			rs->dam_sides = 6;
			rs->dam_dice = 3;
			rs->level = 10;
			rs->untried = 1;
		}
		rune_num = 1;
		strnfmt(rune_spells[0].name, 30, "rune one");
		rune_spells[0].type = 3;
		rune_spells[0].runes = 0x22;
		rune_spells[0].mana = 12;
		seed_dungeon = 0xABCD;
		seed_flavor = 0x1234;
		seed_town = 0x5678;
		feeling = 3;
		// Lies before turn, 31200 game turns earlier.
		old_turn = 19468800;
		turn = 19500000;
		fate_flag = TRUE;
		ambush_flag = TRUE;
		no_breeds = 4;
		generate_special_feeling = TRUE;
		sf_lives = 2;
	}

	static void fill_messages_and_options()
	{
		// Every third message is of the chat type and the colours run through 0 to 15, so text,
		// type and colour each vary on their own.
		for (int i = 0; i < 60; i++) message_add((byte)(i % 3 ? MESSAGE_GAME : MESSAGE_CHAT), format("message number %d", i), (byte)(i % 16));
		compress_savefile = FALSE;
		english_object = TRUE;
		rogue_like_commands = TRUE;
		ring_bell = FALSE;
		cheat_peek = TRUE;
		autosave_l = TRUE;
		autosave_freq = 50;
		delay_factor = 4;
		hitpoint_warn = 3;
		// The mask drops bits this window does not offer, which might not come back from a load.
		window_flag[1] = window_mask[1] & 0x5;
		// Seeded in the last of the filling steps, so nothing the earlier ones drew leaves a trace
		// in the saved state.
		Rand_state_init(777);
		Rand_quick = FALSE;
	}

	// The order matters. The wipe comes first because the counters and lists are added to, the
	// tables come before the monsters, and the monsters before the objects, since two objects are
	// carried by monster 3.
	static void fill_world()
	{
		wipe_world();
		fill_player();
		fill_tables();
		fill_level();
		fill_monsters(20);
		fill_objects(3);
		fill_pack();
		fill_messages_and_options();
		character_dungeon = TRUE;
	}

	// ---- Images of the world ----

	struct region {
		// Used in the report only; regions are paired by their place in the image, not by name.
		std::string name;
		std::vector<byte> bytes;
	};

	// Copies n elements as raw memory, so padding and pointers inside them count too. A null
	// pointer gives n elements of zero bytes, which keeps the region and its size in place.
	template <class T>
	static void add(std::vector<region> &img, const std::string &name, const T *p, size_t n = 1)
	{
		region r{ name, std::vector<byte>(sizeof(T) * n) };
		if (p && n) std::memcpy(r.bytes.data(), (const void *)p, sizeof(T) * n);
		img.push_back(std::move(r));
	}

	// Takes only the characters of the text, so whatever lies behind the terminator in a fixed
	// buffer is not compared.
	static void add_text(std::vector<region> &img, const std::string &name, const std::string &s)
	{
		img.push_back(region{ name, std::vector<byte>(s.begin(), s.end()) });
	}

	// Everything a savefile keeps, as bytes; the regions are in a fixed
	// order, so two images compare region by region.
	static std::vector<region> image()
	{
		std::vector<region> img;
		add(img, "player", &p_body);
		add(img, "inventory", inventory, INVEN_TOTAL);
		// Covers the whole array and not just the used part, so stale data in a free slot counts
		// as a difference.
		add(img, "o_list", o_list, max_o_idx);
		add(img, "m_list", m_list, max_m_idx);
		add(img, "km_list", km_list, max_m_idx);
		// One region for each row, so that a difference names the row it lies in.
		for (int y = 0; y < MAX_HGT; y++) add(img, "cave row " + std::to_string(y), cave[y], MAX_WID);
		// Gathers globals of several types into one array of equal width, which makes the byte
		// offset in a report easy to turn into an entry: offset 9 is in entry 2, dun_level.
		s32b level[] = { cur_hgt, cur_wid, dun_level, dungeon_type, py, px, num_repro, max_panel_rows, max_panel_cols, dungeon_flags1, o_max, o_cnt, m_max, m_cnt, inven_cnt, equip_cnt };
		add(img, "level numbers", level, N_ELEMENTS(level));
		add(img, "floor_type", floor_type, 100);
		add(img, "fill_type", fill_type, 100);
		add(img, "r_info", r_info, max_r_idx);
		add(img, "ghost name", r_name + r_info[max_r_idx - 1].name, 128);
		add(img, "k_info", k_info, max_k_idx);
		add(img, "a_info", a_info, max_a_idx);
		add(img, "t_info", t_info, max_t_idx);
		add(img, "d_info", d_info, max_d_idx);
		add(img, "inscription_info", inscription_info, MAX_INSCRIPTIONS);
		add(img, "fates", fates, MAX_FATES);
		add(img, "random_artifacts", random_artifacts, MAX_RANDARTS);
		add(img, "quest", quest, max_q_idx);
		add(img, "plots", plots, MAX_PLOTS);
		add(img, "random_quests", random_quests, MAX_RANDOM_QUEST);
		add(img, "bounties", bounties, MAX_BOUNTIES);
		for (int y = 0; y < max_wild_y; y++) add(img, "wild row " + std::to_string(y), wild_map[y], max_wild_x);
		for (int t = 1; t < max_towns; t++) {
			add(img, "town " + std::to_string(t), &town[t]);
			// An unstocked town adds no store regions, so the number of regions depends on which
			// towns are stocked.
			if (!town[t].stocked) continue;
			for (int j = 0; j < max_st_idx; j++) {
				town_store *st = &town[t].stores[j];
				add(img, "store " + std::to_string(t) + "/" + std::to_string(j), st);
				// The items are copied apart from the store record, up to the full capacity and so
				// with the unused slots.
				add(img, "stock " + std::to_string(t) + "/" + std::to_string(j), st->items, st->capacity);
			}
		}
		add(img, "max_dlv", max_dlv, max_d_idx);
		for (int l = 0; l < MAX_SPECIAL_DEPTH; l++) add(img, "special_lvl " + std::to_string(l), special_lvl[l], max_d_idx);
		add(img, "spell_learned", &spell_learned);
		add(img, "spell_worked", &spell_worked);
		add(img, "spell_forgotten", &spell_forgotten);
		add(img, "spell_level", &spell_level);
		add(img, "spell_order", spell_order, MAX_REALM_SPELLS);
		add(img, "realm_order", realm_order, MAX_REALM_SPELLS);
		add(img, "random_spells", random_spells, MAX_RANDOM_SPELLS);
		add(img, "rune_spells", rune_spells, MAX_RUNES);
		add(img, "player_hp", player_hp, PY_MAX_LEVEL);
		add(img, "previous_char", &previous_char);
		add(img, "history", &history);
		add_text(img, "player_name", player_name);
		add_text(img, "died_from", died_from);
		u32b words[] = { seed_dungeon, seed_flavor, seed_town, panic_save, total_winner, noscore, death, (u32b)feeling, (u32b)old_turn, (u32b)turn, fate_flag, ambush_flag, vanilla_town, generate_special_feeling, (u32b)no_breeds, sf_lives, sf_saves, sf_when, sf_xtra, total_bounties, (u32b)spell_num, (u32b)rune_num, Rand_place };
		add(img, "world words", words, N_ELEMENTS(words));
		add(img, "Rand_state", Rand_state, RAND_DEG);
		add(img, "option_flag", option_flag, OPT_PAGE_MAX);
		add(img, "window_flag", window_flag, OPT_WINDOW_MAX);
		std::string opts;
		for (option_row *t : { option_info, cheat_info, autosave_info }) {
			// Each list ends at the row without a description. A row that has no variable counts
			// as off, so every row still yields one character.
			for (option_row *r = t; r->desc; r++) opts += (r->var && *r->var) ? '1' : '0';
		}
		add_text(img, "option variables", opts);
		s32b settings[] = { wizard, autosave_freq, delay_factor, hitpoint_warn };
		add(img, "settings", settings, N_ELEMENTS(settings));
		std::string msgs;
		// Number 0 is the newest message, so counting down lists them from oldest to newest.
		for (int i = message_num() - 1; i >= 0; i--) {
			msgs += std::string(message_str(i)) + "|" + std::to_string(message_color(i)) + "|" + std::to_string(message_type(i)) + "\n";
		}
		add_text(img, "messages", msgs);
		return img;
	}

	// Empty when the two images agree; otherwise each region that differs,
	// with its first differing byte.
	static std::string differences(const std::vector<region> &a, const std::vector<region> &b)
	{
		std::string out;
		// Different counts mean the regions no longer pair up, for instance when other towns are
		// stocked, so nothing further is compared.
		if (a.size() != b.size()) return "images of different shapes";
		for (size_t i = 0; i < a.size(); i++) {
			if (a[i].bytes == b[i].bytes) continue;
			// Text regions may differ in length, so the search stops at the end of the shorter
			// one. "Tester" against an empty name reports byte 0 of 6, the size being that of the
			// first image.
			size_t n = MIN(a[i].bytes.size(), b[i].bytes.size()), at = 0;
			while (at < n && a[i].bytes[at] == b[i].bytes[at]) at++;
			out += a[i].name + ": first difference at byte " + std::to_string(at) + " of " + std::to_string(a[i].bytes.size()) + "\n";
		}
		return out;
	}
};
