// The wipe of the world: everything a savefile holds and everything a game
// in progress leaves behind, back to what a new game finds before its
// character is made (the character's own wipe, player_wipe_state, is one
// step of it). A load starts from it; the tools, the fuzz targets and the
// tests start from it too, so that one game never sees what another left.
//
// What the start-up itself sets (the tables from the data files, the
// option words, the scripts and their hooks, the front end's settings, the
// player's name and savefile) is not the world's and is left alone.
#include "persist/loadsave.h"

#include <cstring>

#include "core/message.h"
#include "core/option.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "magic/cmd7.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/wild.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/files.h"
#include "player/birth.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/bldg.h"
#include "town/quest.h"
#include "town/store.h"

// Objects: the floor list emptied whole, the artifacts of the last game
// not yet generated.
static void wipe_objects(void)
{
	wipe_o_list();
	for (int i = 0; o_list && i < max_o_idx; i++) object_wipe(&o_list[i]);
	std::memset((void *)random_artifacts, 0, sizeof(random_artifacts));
	get_obj_num_hook = nullptr;
	// The object draw keeps the kind tables it rolled for its themes while
	// the kind table stands: a game begun or loaded after another rolls
	// them again, as a fresh program does.
	alloc_kind_table_valid = FALSE;
	match_theme = obj_theme{ 0, 0, 0, 0 };
	item_tester_tval = 0;
	item_tester_hook = nullptr;
	item_tester_full = FALSE;
	opening_chest = FALSE;
}

// What the character has learned of a race (the new character of a dead
// one's savefile keeps it, so the character's wipe leaves it).
static void wipe_lore(monster_race *r)
{
	r->r_sights = r->r_deaths = r->r_pkills = r->r_tkills = 0;
	r->r_wake = r->r_ignore = r->r_xtra1 = r->r_xtra2 = 0;
	r->r_drop_gold = r->r_drop_item = r->r_cast_inate = r->r_cast_spell = 0;
	std::memset(r->r_blows, 0, sizeof(r->r_blows));
	r->r_flags1 = r->r_flags2 = r->r_flags3 = r->r_flags4 = r->r_flags5 = 0;
	r->r_flags6 = r->r_flags7 = r->r_flags8 = r->r_flags9 = 0;
	r->total_visible = 0;
}

// Monsters: the level's list, the companions kept between levels, the
// lore and the placement's passing state.
static void wipe_monsters(void)
{
	wipe_m_list();
	for (int i = 0; r_info && i < max_r_idx; i++) wipe_lore(&r_info[i]);
	if (m_list) std::memset((void *)m_list, 0, sizeof(monster_type) * max_m_idx);
	if (km_list) std::memset((void *)km_list, 0, sizeof(monster_type) * max_m_idx);
	hack_m_idx = hack_m_idx_ii = 0;
	doppleganger = 0;
	total_friends = total_friend_levels = 0;
	shimmer_monsters = repair_monsters = FALSE;
	hack_message_pain_may_silent = FALSE;
	get_mon_num_hook = get_mon_num2_hook = nullptr;
	summon_hack = FALSE;
	bypass_r_ptr_max_num = FALSE;
	monster_level = 0;
	place_monster_idx = 0;
	noise = 0;
}

// The level: every grid, its size and place, what the generator noted of
// it, the view and light lists, and what the player looks at on it.
static void wipe_level(void)
{
	for (int y = 0; y < MAX_HGT; y++)
		if (cave[y]) std::memset((void *)cave[y], 0, sizeof(cave_grid) * MAX_WID);
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	py = px = 0;
	dun_level = old_dun_level = 0;
	dungeon_type = 0;
	dungeon_flags1 = 0;
	std::memset(floor_type, 0, sizeof(floor_type));
	std::memset(fill_type, 0, sizeof(fill_type));
	rating = 0;
	good_item_flag = FALSE;
	feeling = 0;
	seed_dungeon = 0;
	fate_flag = generate_special_feeling = FALSE;
	ambush_flag = vanilla_town = FALSE;
	view_n = lite_n = temp_n = 0;
	border = border_type{};
	// The map-file reader's and the generator's passing state.
	init_flags = 0;
	meta_sleep = TRUE;
	process_dungeon_file_full = FALSE;
	start_line = 0;
	std::memset((void *)letter, 0, sizeof(letter));
	room_building = 0;
	template_race = 0;
	vault_aux_dragon_mask4 = 0;
	level_kind = 0;
	for (int y = 0; wild_map && y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) wild_map[y][x].known = FALSE;

	target_who = target_row = target_col = 0;
	health_who = 0;
	monster_race_idx = monster_ego_idx = object_kind_idx = 0;
	panel_row_min = panel_row_max = panel_col_min = panel_col_max = 0;
	panel_row_prt = panel_col_prt = 0;
	max_panel_rows = max_panel_cols = 0;
	is_recall = FALSE;
	create_up_stair = create_down_stair = create_up_shaft = create_down_shaft = FALSE;
	shimmer_objects = repair_objects = FALSE;
}

// The stores: every stock emptied and every counter back to zero; the
// stock arrays themselves stay, as a town stocked again would make them.
static void wipe_stores(void)
{
	for (int t = 1; town && t < max_towns; t++) {
		town_record *tr = &town[t];
		if (t > max_real_towns) tr->seed = tr->store_count = 0;
		if (!tr->stocked) continue;
		for (int j = 0; j < max_st_idx; j++) {
			town_store *st = &tr->stores[j];
			for (int i = 0; i < st->capacity; i++) object_wipe(&st->items[i]);
			st->owner = 0;
			st->insults = st->good_deals = st->bad_deals = 0;
			st->closed_until = st->visited_turn = 0;
			st->item_count = 0;
		}
	}
	cur_store_num = 0;
	st_ptr = nullptr;
	ot_ptr = nullptr;
	store_top = 0;
	leave_store = FALSE;
}

// Quests, plots and bounties beyond what the character's wipe resets.
static void wipe_quests(void)
{
	std::memset(random_quests, 0, sizeof(random_quests));
	std::memset(plots, 0, sizeof(plots));
	std::memset(bounties, 0, sizeof(bounties));
	leaving_quest = 0;
}

// The character's game beyond its record: the turn, its life, the
// savefile's own counters and the random spells.
static void wipe_game(void)
{
	turn = old_turn = 0;
	alive = death = FALSE;
	hack_mind = hack_corruption = FALSE;
	character_generated = character_dungeon = character_loaded = FALSE;
	character_xtra = character_saved = FALSE;
	level_up = 0;
	multi_rew = FALSE;
	no_breeds = 0;
	seed_flavor = seed_town = 0;
	std::memset(player_hp, 0, sizeof(player_hp));
	previous_char = birther{};
	died_from[0] = '\0';
	std::memset(random_spells, 0, sizeof(random_spells));
	sf_lives = sf_saves = 0;
	sf_when = sf_xtra = 0;
	panicload = FALSE;
	wizard = FALSE;
	// No race or class is chosen yet; the tables they point into may not
	// even be the ones loaded next.
	rp_ptr = nullptr;
	rmp_ptr = nullptr;
	cp_ptr = nullptr;
	sp_ptr = &sex_info[0];
	// The power table is the start-up's; which of them the character has is
	// the character's.
	if (p_ptr->powers && power_max > 0) std::memset(p_ptr->powers, 0, (size_t)power_max);
	calc_powers_silent = FALSE;
}

void world_wipe(void)
{
	// The lists first: wiping them reads the grids and the artifacts.
	wipe_objects();
	wipe_monsters();
	wipe_turn_state();
	player_wipe_state();
	wipe_level();
	wipe_stores();
	wipe_quests();
	wipe_game();
	option_reset_defaults();
	message_wipe();
}
