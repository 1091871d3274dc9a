// The ordinary dungeon level, step by step, and the entry that retries it.
//
// Order matters: with seed_dungeon set every draw up to the player's
// placement comes from the quick generator, so a kept level's layout repeats
// while its monsters and objects do not.
#include "map/generate.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/make.h"
#include "object/randart.h"
#include "effects/spells2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "persist/loadsave.h"
#include "game/dungeon.h"
#include "town/quest.h"

dun_plan *dun;

s16b floor_type[100];
s16b fill_type[100];
s16b feat_wall_outer;
s16b feat_wall_inner;

s16b rating;
bool good_item_flag;
s16b feeling;
u32b seed_dungeon;
s16b old_dun_level;

gen_stats gen_count;
bool fate_flag;
int gen_max_attempts = 100;
s32b old_turn;
int level_kind;

// The druids' realm: its casters start each level afresh.
#define REALM_DRUID 14

static inline int rand_floor()
{
	return floor_type[rand_int(100)];
}
static inline int rand_fill() { return fill_type[rand_int(100)]; }

bool get_is_floor(int x, int y)
{
	if (!in_bounds_inner(y, x)) return FALSE;
	return (f_info[cave[y][x].feat].flags1 & FF1_FLOOR) != 0;
}

void set_floor(int x, int y)
{
	if (!in_bounds_inner(y, x)) return;
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	int f = cave[y][x].feat;
	if (f == d_ptr->fill1 || f == d_ptr->fill2 || f == d_ptr->fill3) cave[y][x].feat = (byte)rand_floor();
}

void check_room_boundary(int x1, int y1, int x2, int y2)
{
	int count = 0;
	bool old_is_floor = get_is_floor(x1 - 1, y1);

	// The ring just outside the rectangle, once around.
	for (int x = x1; x <= x2; x++) {
		bool f = get_is_floor(x, y1 - 1);
		if (f != old_is_floor) count++;
		old_is_floor = f;
	}
	for (int y = y1; y <= y2; y++) {
		bool f = get_is_floor(x2 + 1, y);
		if (f != old_is_floor) count++;
		old_is_floor = f;
	}
	for (int x = x2; x >= x1; x--) {
		bool f = get_is_floor(x, y2 + 1);
		if (f != old_is_floor) count++;
		old_is_floor = f;
	}
	for (int y = y2; y >= y1; y--) {
		bool f = get_is_floor(x1 - 1, y);
		if (f != old_is_floor) count++;
		old_is_floor = f;
	}

	// Entering and leaving one open area is harmless; more would cut areas off.
	if (count == 0 || count == 2) return;
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++) set_floor(x, y);
}

bool room_alloc(int x_size, int y_size, bool crowded, int by0, int bx0, int *x_cen, int *y_cen)
{
	if (!dun || x_size <= 0 || y_size <= 0) return FALSE;

	int wb = (x_size - 1) / BLOCK_WID;
	int c2 = bx0 + (wb + 1) / 2;
	int c1 = c2 - wb;
	int hb = (y_size - 1) / BLOCK_HGT;
	int r2 = by0 + (hb + 1) / 2;
	int r1 = r2 - hb;

	if (r1 < 0 || c1 < 0) return FALSE;
	if (r2 >= dun->row_rooms || c2 >= dun->col_rooms) return FALSE;
	for (int y = r1; y <= r2; y++)
		for (int x = c1; x <= c2; x++)
			if (dun->room_map[y][x]) return FALSE;

	*y_cen = ((r1 + r2 + 1) * BLOCK_HGT) / 2;
	*x_cen = ((c1 + c2 + 1) * BLOCK_WID) / 2;

	if (dun->cent_n < CENT_MAX) {
		dun->cent[dun->cent_n].y = (byte)*y_cen;
		dun->cent[dun->cent_n].x = (byte)*x_cen;
		dun->cent_n++;
	}
	for (int y = r1; y <= r2; y++)
		for (int x = c1; x <= c2; x++) dun->room_map[y][x] = TRUE;
	if (crowded) dun->crowded = TRUE;
	if (room_building > 0 && room_building < GEN_ROOM_TYPES) gen_count.rooms[room_building]++;

	check_room_boundary(*x_cen - x_size / 2 - 1, *y_cen - y_size / 2 - 1, *x_cen + x_size / 2 + 1,
	    *y_cen + y_size / 2 + 1);
	return TRUE;
}

// The entry of a mix for depth offset d over span: the two percentages at
// the dungeon's top and bottom, interpolated.
static int mix_percent(const byte pct[2], int d, int span)
{
	if (span) return pct[0] + (pct[1] - pct[0]) * d / span;
	return pct[0] + (pct[1] - pct[0]) * d;
}

static bool cheat_or_precog() { return cheat_room || p_ptr->precognition; }

// Tries the unusual rooms of one attempt; TRUE when one was built.
static bool try_unusual_room(int y, int x, int vault_ok)
{
	int k = ironman_rooms ? 0 : rand_int(100);

	if (ironman_rooms || rand_int(194) < dun_level) {
		if (k < 10) {
			if (vault_ok > 1) {
				if (room_build(y, x, ROOM_GREATER_VAULT)) return TRUE;
			} else if (cheat_room) {
				msg_print("巨大な地下室を却下します。");
			}
		}
		if (k < 25) {
			if (vault_ok > 0) {
				if (room_build(y, x, ROOM_LESSER_VAULT)) return TRUE;
			} else if (cheat_room) {
				msg_print("小さな地下室を却下します。");
			}
		}
		if (k < 40 && room_build(y, x, ROOM_NEST)) return TRUE;
		if (k < 55 && room_build(y, x, ROOM_PIT)) return TRUE;
		if (k < 60 && room_build(y, x, ROOM_RANDOM_VAULT)) return TRUE;
	}

	if (k < 25 && room_build(y, x, ROOM_INNER)) return TRUE;
	if (k < 45 && room_build(y, x, ROOM_CROSS)) return TRUE;
	if (k < 65 && room_build(y, x, ROOM_OVERLAPPING)) return TRUE;
	if (k < 80 && room_build(y, x, ROOM_FRACTAL_CAVE)) return TRUE;
	if (k < 90) {
		if ((d_info[dungeon_type].flags1 & DF1_CIRCULAR_ROOMS) && room_build(y, x, ROOM_NORMAL)) return TRUE;
		if (room_build(y, x, ROOM_CIRCULAR)) return TRUE;
	}
	if (k < 100 && room_build(y, x, ROOM_BLOB)) return TRUE;
	return FALSE;
}

// Repeats a stream while i < randint(n), a fresh draw before every repetition.
static void streams_while(int n, int feat, int killwall)
{
	// randint(n) never exceeds n, so the loop ends by then.
	for (int i = 0; i < randint(n); i++) build_streamer2(feat, killwall);
}

static void water_pair()
{
	streams_while(1, FEAT_SHAL_WATER, FALSE);
	if (randint(20) > 15) streams_while(2, FEAT_DEEP_WATER, TRUE);
}

static void small_streams()
{
	if (dun_level <= 2 && randint(20) > 15) streams_while(2, FEAT_TREES, TRUE);

	if (dun_level <= 19) {
		if (randint(20) > 15) {
			water_pair();
		} else if (randint(20) > 15) {
			water_pair();
		}
	}

	if (dun_level >= 20) {
		if (randint(20) > 15) {
			streams_while(2, FEAT_SHAL_LAVA, FALSE);
			if (randint(20) > 15) streams_while(1, FEAT_DEEP_LAVA, TRUE);
		} else if (randint(20) > 15) {
			water_pair();
		}
	}
}

// A spot for a fated thing: near the player, starting one row below him.
static void fate_spot(int *y, int *x)
{
	*y = py + 1;
	*x = px;
	get_pos_player(10, y, x);
}

// The fates of this depth come true on the level.
static void place_fates(void)
{
	for (int i = 0; i < MAX_FATES; i++) {
		fate_record *f = &fates[i];
		if (!f->fate || f->level != dun_level) continue;
		if (!f->serious && rand_int(2)) continue;
		fate_flag = TRUE;

		if (f->fate == FATE_FIND_O) {
			if (f->o_idx <= 0 || f->o_idx >= max_k_idx) continue;
			object_type forge;
			object_prep(&forge, f->o_idx);
			apply_magic(&forge, dun_level, TRUE, TRUE, f->serious != 0);
			int y, x;
			fate_spot(&y, &x);
			drop_near(&forge, -1, y, x);
			f->placed = TRUE;
		} else if (f->fate == FATE_FIND_R) {
			if (f->r_idx <= 0 || f->r_idx >= max_r_idx) continue;
			int y, x;
			fate_spot(&y, &x);
			place_monster_one(y, x, f->r_idx, 0, f->serious != 0, MSTATUS_ENEMY);
			f->placed = TRUE;
		} else if (f->fate == FATE_FIND_A) {
			int y, x;
			fate_spot(&y, &x);
			object_type forge;
			object_wipe(&forge);
			bool made = FALSE;
			if (!f->a_idx) {
				obj_theme theme = { 0, 50, 50, 0 };
				init_match_theme(theme);
				get_obj_num_hook = kind_is_good;
				get_obj_num_prep();
				int lev = ((max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : dun_level) + rand_int(10) + 1;
				int k_idx = 0;
				// Bounded: a table with nothing else good leaves no object.
				for (int tries = 0; tries < 1000; tries++) {
					k_idx = get_obj_num(lev);
					if (!k_idx) break;
					int tv = k_info[k_idx].tval;
					if (tv != TV_ROD_MAIN && (tv < TV_VALARIN_BOOK || tv > TV_SPIRIT_BOOK)) break;
					k_idx = 0;
				}
				get_obj_num_hook = kind_is_legal;
				alloc_kind_table_valid = FALSE;
				if (k_idx) {
					object_prep(&forge, k_idx);
					create_artifact(&forge, FALSE, TRUE);
					made = TRUE;
				}
			} else if (f->a_idx > 0 && f->a_idx < max_a_idx && !a_info[f->a_idx].cur_num) {
				const artifact_type *a_ptr = &a_info[f->a_idx];
				int k_idx = lookup_kind(a_ptr->tval, a_ptr->sval);
				if (k_idx) {
					object_prep(&forge, k_idx);
					forge.name1 = f->a_idx;
					apply_magic(&forge, -1, TRUE, TRUE, TRUE);
					made = TRUE;
				}
			}
			if (made) drop_near(&forge, -1, y, x);
			f->placed = TRUE;
		}
	}

	for (int i = 0; i < MAX_FATES; i++) {
		fate_record *f = &fates[i];
		if (f->fate == FATE_FIND_A && f->a_idx > 0 && f->a_idx < max_a_idx && a_info[f->a_idx].cur_num == 1)
			f->placed = TRUE;
		if (f->fate == FATE_FIND_R && f->r_idx > 0 && f->r_idx < max_r_idx &&
		    (r_info[f->r_idx].flags1 & RF1_UNIQUE) && r_info[f->r_idx].cur_num == 1)
			f->placed = TRUE;
	}
}

// Puts one object at the head of what a monster carries.
static void give_to_monster(int m_idx, const object_type *o_ptr)
{
	s16b o_idx = o_pop();
	if (!o_idx) return;
	object_type *q_ptr = &o_list[o_idx];
	object_copy(q_ptr, o_ptr);
	monster_type *m_ptr = &m_list[m_idx];
	q_ptr->next_o_idx = m_ptr->hold_o_idx;
	q_ptr->held_m_idx = (s16b)m_idx;
	q_ptr->iy = 0;
	q_ptr->ix = 0;
	m_ptr->hold_o_idx = o_idx;
}

// The guardian of the bottom level carries the dungeon's prize.
static void arm_guardian(int m_idx, const dungeon_kind *d_ptr)
{
	if (m_idx <= 0 || m_idx >= m_max) return;

	int a_idx = d_ptr->final_artifact;
	if (a_idx > 0 && a_idx < max_a_idx && !a_info[a_idx].cur_num) {
		artifact_type *a_ptr = &a_info[a_idx];
		int k_idx = lookup_kind(a_ptr->tval, a_ptr->sval);
		if (k_idx && o_max < max_o_idx) {
			if (a_allow_special) a_allow_special[a_idx] = 1;
			object_type forge;
			object_prep_artifact(&forge, k_idx, a_idx);
			if (a_ptr->flags3 & TR3_CURSED) forge.ident |= IDENT_CURSED;
			random_artifact_resistance(&forge);
			a_ptr->cur_num = 1;
			give_to_monster(m_idx, &forge);
			if (a_allow_special) a_allow_special[a_idx] = 0;
		}
	}

	int k_idx = d_ptr->final_object;
	if (k_idx > 0 && k_idx < max_k_idx && !k_info[k_idx].artifact && o_max < max_o_idx) {
		if (k_allow_special) k_allow_special[k_idx] = 1;
		object_type forge;
		object_prep(&forge, k_idx);
		apply_magic(&forge, 1, FALSE, FALSE, FALSE);
		give_to_monster(m_idx, &forge);
		if (k_allow_special) k_allow_special[k_idx] = 0;
	}
}

// The floor and wall mixes of the dungeon at this depth.
static void set_depth_mixes(const dungeon_kind *d_ptr)
{
	int d = dun_level - d_ptr->mindepth;
	int span = d_ptr->maxdepth - d_ptr->mindepth;
	int p1 = mix_percent(d_ptr->floor_percent1, d, span);
	int p2 = p1 + mix_percent(d_ptr->floor_percent2, d, span);
	int w1 = mix_percent(d_ptr->fill_percent1, d, span);
	int w2 = w1 + mix_percent(d_ptr->fill_percent2, d, span);
	for (int i = 0; i < 100; i++) {
		floor_type[i] = (i < p1) ? d_ptr->floor1 : (i < p2) ? d_ptr->floor2
		                                                    : d_ptr->floor3;
		fill_type[i] = (i < w1) ? d_ptr->fill1 : (i < w2) ? d_ptr->fill2
		                                                  : d_ptr->fill3;
	}
}

// Fills the level with walls, or with floor for an empty level; TRUE for an
// empty level (an arena).
static bool fill_level(u32b f1)
{
	bool empty_level = FALSE;
	if (!(f1 & DF1_MAZE) && !rand_int(15) && empty_levels) {
		empty_level = TRUE;
		if (cheat_or_precog()) msg_print("アリーナレベル");
	}

	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++)
			cave[y][x].feat = (byte)((empty_level || (f1 & DF1_EMPTY)) ? rand_floor() : rand_fill());
	return empty_level;
}

// The cavern, the rooms and the choice of a destroyed level; TRUE when the
// level is to be destroyed.
static bool build_rooms(u32b f1, int town_idx, int vault_ok)
{
	bool destroyed = FALSE;
	bool cavern = FALSE;
	if ((f1 & DF1_CAVERN) && rand_int(dun_level / 2) > 30) {
		cavern = TRUE;
		if (cheat_room) msg_print("洞窟あり。");
		build_cavern();
		gen_count.caverns++;
	}

	if (dun_level > 10 && !rand_int(18) && small_levels) destroyed = TRUE;
	if (is_quest(dun_level) || (f1 & DF1_NO_DESTROY)) destroyed = FALSE;

	dun->row_rooms = cur_hgt / BLOCK_HGT;
	dun->col_rooms = cur_wid / BLOCK_WID;

	for (int i = 0; i < 50; i++) {
		int y = rand_int(dun->row_rooms);
		int x = rand_int(dun->col_rooms);

		if (dungeon_align) {
			if (x % 3 == 0) x++;
			if (x % 3 == 2) x--;
		}

		if (destroyed) {
			int k = randint(100);
			if (k < dun_level && !cavern) {
				room_build(y, x, ROOM_FRACTAL_CAVE);
			} else if (f1 & DF1_CIRCULAR_ROOMS) {
				if (!room_build(y, x, ROOM_CIRCULAR)) room_build(y, x, ROOM_NORMAL);
			} else {
				room_build(y, x, ROOM_NORMAL);
			}
			continue;
		}

		if ((ironman_rooms || rand_int(194) < dun_level) && !town_idx) {
			if (try_unusual_room(y, x, vault_ok)) continue;
		}

		if (f1 & DF1_CAVE) {
			room_build(y, x, ROOM_FRACTAL_CAVE);
		} else if (f1 & DF1_CIRCULAR_ROOMS) {
			if (!room_build(y, x, ROOM_CIRCULAR)) room_build(y, x, ROOM_NORMAL);
		} else {
			room_build(y, x, ROOM_NORMAL);
		}
	}
	return destroyed;
}

// The permanent boundary looks like the dungeon's walls.
static void build_boundary(void)
{
	for (int x = 0; x < cur_wid; x++) {
		cave[0][x].feat = FEAT_PERM_SOLID;
		cave[0][x].mimic = (byte)rand_fill();
		cave[cur_hgt - 1][x].feat = FEAT_PERM_SOLID;
		cave[cur_hgt - 1][x].mimic = (byte)rand_fill();
	}
	for (int y = 1; y < cur_hgt - 1; y++) {
		cave[y][0].feat = FEAT_PERM_SOLID;
		cave[y][0].mimic = (byte)rand_fill();
		cave[y][cur_wid - 1].feat = FEAT_PERM_SOLID;
		cave[y][cur_wid - 1].mimic = (byte)rand_fill();
	}
}

// Tunnels join the room centres in a shuffled order; then doors are tried
// beside the spots the tunnels marked for them.
static void connect_rooms(void)
{
	for (int i = 0; i < dun->cent_n; i++) {
		int pick1 = rand_int(dun->cent_n);
		int pick2 = rand_int(dun->cent_n);
		coord t = dun->cent[pick1];
		dun->cent[pick1] = dun->cent[pick2];
		dun->cent[pick2] = t;
	}

	dun->door_n = 0;
	if (dun->cent_n > 0) {
		int y = dun->cent[dun->cent_n - 1].y;
		int x = dun->cent[dun->cent_n - 1].x;
		for (int i = 0; i < dun->cent_n; i++) {
			build_tunnel(dun->cent[i].y, dun->cent[i].x, y, x, FALSE);
			y = dun->cent[i].y;
			x = dun->cent[i].x;
		}
	}

	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++)
			if (cave[y][x].feat == FEAT_WALL_SOLID) cave[y][x].feat = (byte)rand_fill();

	for (int i = 0; i < dun->door_n; i++) {
		int y = dun->door[i].y;
		int x = dun->door[i].x;
		try_door(y, x - 1);
		try_door(y, x + 1);
		try_door(y - 1, x);
		try_door(y + 1, x);
	}
}

// Magma and quartz streamers, and the sand vein.
static void add_streamers(u32b f1)
{
	if (dungeon_type == DUNGEON_HOLLOW_KEEP || dungeon_type == DUNGEON_DREAD_SPIRE) {
		for (int i = 0; i < 3; i++) build_streamer(FEAT_MAGMA, 90);
		for (int i = 0; i < 2; i++) build_streamer(FEAT_QUARTZ, 40);
	}
	if ((f1 & DF1_SAND_VEIN) && !rand_int(4)) {
		if (cheat_or_precog()) msg_print("砂の鉱脈");
		build_streamer(FEAT_SANDWALL, 10);
	}
}

// The rivers of water and lava.
static void add_rivers(u32b f1)
{
	if ((f1 & DF1_WATER_RIVER) && !rand_int(4)) {
		if (cheat_or_precog()) msg_print("川");
		add_river(FEAT_DEEP_WATER, FEAT_SHAL_WATER);
	}
	if ((f1 & DF1_LAVA_RIVER) && !rand_int(4)) {
		if (cheat_or_precog()) msg_print("溶岩流");
		add_river(FEAT_DEEP_LAVA, FEAT_SHAL_LAVA);
	}
	if (f1 & DF1_WATER_RIVERS) {
		int max = rand_int(2) + 3;
		bool said = FALSE;
		for (int i = 0; i < max; i++) {
			if (rand_int(3)) continue;
			if (!said && cheat_or_precog()) msg_print("川");
			said = TRUE;
			add_river(FEAT_DEEP_WATER, FEAT_SHAL_WATER);
		}
	}
	if (f1 & DF1_LAVA_RIVERS) {
		int max = rand_int(2) + 2;
		bool said = FALSE;
		for (int i = 0; i < max; i++) {
			if (rand_int(3)) continue;
			if (!said && cheat_or_precog()) msg_print("溶岩流");
			said = TRUE;
			add_river(FEAT_DEEP_LAVA, FEAT_SHAL_LAVA);
		}
	}
}

// The branch stairs and the ordinary stairs and shafts; the depth of the
// branch up, which the player's spot takes.
static int place_level_stairs(const dungeon_kind *d_ptr, u32b f1)
{
	int fbranch = get_fbranch();
	if (int branch = get_branch()) alloc_stairs(FEAT_MORE, 5, 3, branch);
	if (fbranch) alloc_stairs(FEAT_LESS, 5, 3, fbranch);

	if (dun_level < d_ptr->maxdepth || (dun_level == d_ptr->maxdepth && (f1 & DF1_FORCE_DOWN))) {
		int n = rand_int(2) + 3;
		alloc_stairs((f1 & DF1_FLAT) ? FEAT_WAY_MORE : FEAT_MORE, n, 3, 0);
		n = rand_int(2);
		alloc_stairs((f1 & DF1_FLAT) ? FEAT_WAY_MORE : FEAT_SHAFT_DOWN, n, 3, 0);
	}
	if (dun_level > d_ptr->mindepth || (dun_level == d_ptr->mindepth && !(f1 & DF1_NO_UP))) {
		int n = rand_int(2) + 1;
		alloc_stairs((f1 & DF1_FLAT) ? FEAT_WAY_LESS : FEAT_LESS, n, 3, 0);
		n = rand_int(2);
		alloc_stairs((f1 & DF1_FLAT) ? FEAT_WAY_LESS : FEAT_SHAFT_UP, n, 3, 0);
	}
	return fbranch;
}

// Monsters, fates, traps, rubble, objects and gold, altars, gates and
// fountains.
static void populate_level(const dungeon_kind *d_ptr)
{
	int k = dun_level / 3;
	if (k > 10) k = 10;
	if (k < 2) k = 2;

	int n = d_ptr->base_monster_count;
	if (cur_hgt < MAX_HGT || cur_wid < MAX_WID) {
		int m = (n * cur_hgt / MAX_HGT) * cur_wid / MAX_WID + 1;
		if (m <= n) {
			if (cheat_hear) msg_format("モンスター数基本値を %d から %d に減らします", n, m);
			n = m;
		}
	}
	int count = n + rand_int(8) + 1 + k;
	for (int i = 0; i < count; i++) (void)alloc_monster(0, TRUE);

	place_fates();

	alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_TRAP, randint(k * 2));
	alloc_object(ALLOC_SET_CORR, ALLOC_TYP_RUBBLE, randint(k));

	if (dungeon_type != DUNGEON_ROAD_OF_DOOM) {
		alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_OBJECT, randnor(9, 3));
		alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_OBJECT, randnor(3, 3));
		alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_GOLD, randnor(3, 3));
	}
	alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_ALTAR, randnor(3, 3));
	alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_BETWEEN, randnor(2, 3));
	alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_FOUNTAIN, randnor(1, 3));
}

// The dungeon's last guardian waits on its bottom level.
static void place_final_guardian(const dungeon_kind *d_ptr)
{
	if (!(d_ptr->final_guardian > 0 && d_ptr->final_guardian < max_r_idx && dun_level == d_ptr->maxdepth)) return;
	int y = 3, x = 3;
	for (int tries = 0; tries < 10000; tries++) {
		y = rand_int(cur_hgt - 4) + 3;
		x = rand_int(cur_wid - 4) + 3;
		const cave_grid *c_ptr = &cave[y][x];
		// The guardian must be able to stand there: water or lava would
		// refuse it and leave the dungeon without its last foe.
		if (cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px) &&
		    monster_can_cross_terrain(c_ptr->feat, &r_info[d_ptr->final_guardian]))
			break;
	}
	if (m_allow_special) m_allow_special[d_ptr->final_guardian] = 1;
	place_monster_one(y, x, d_ptr->final_guardian, 0, FALSE, MSTATUS_ENEMY);
	if (m_allow_special) m_allow_special[d_ptr->final_guardian] = 0;
	if (!cave[y][x].m_idx) {
		if (wizard) cmsg_print(TERM_L_RED, "WARNING: COUlD not place guardian");
	} else {
		arm_guardian(cave[y][x].m_idx, d_ptr);
	}
}

// A level made at half size becomes full size: every grid becomes four, and
// each object pile and monster goes to one of its four.
static void double_level(void)
{
	for (int y = cur_hgt - 1; y >= 0; y--) {
		for (int x = cur_wid - 1; x >= 0; x--) {
			cave_grid c = cave[y][x];
			int ob = c.o_idx;
			int mb = c.m_idx;
			c.o_idx = 0;
			c.m_idx = 0;
			for (int i = 0; i < 4; i++) {
				int dy = i / 2, dx = i % 2;
				cave_grid *d = &cave[2 * y + dy][2 * x + dx];
				*d = c;
				if (c.feat == FEAT_BETWEEN) {
					int ty = c.special >> 8, tx = c.special & 0xFF;
					d->special = (s16b)(((2 * ty + dy) << 8) + 2 * tx + dx);
				}
			}
			if (ob) {
				int i = rand_int(4);
				int ny = 2 * y + i / 2, nx = 2 * x + i % 2;
				cave[ny][nx].o_idx = (s16b)ob;
				for (int o = ob, guard = 0; o > 0 && o < o_max && guard < max_o_idx; guard++) {
					o_list[o].iy = (byte)ny;
					o_list[o].ix = (byte)nx;
					o = o_list[o].next_o_idx;
				}
			}
			if (mb) {
				int i = rand_int(4);
				int ny = 2 * y + i / 2, nx = 2 * x + i % 2;
				cave[ny][nx].m_idx = (s16b)mb;
				if (mb < m_max) {
					m_list[mb].fy = (byte)ny;
					m_list[mb].fx = (byte)nx;
				}
			}
		}
	}
	cur_wid *= 2;
	cur_hgt *= 2;
	py *= 2;
	px *= 2;
}

bool cave_gen(void)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	u32b f1 = d_ptr->flags1;

	dun_plan dun_body{};

	if (f1 & DF1_DOUBLE) {
		cur_wid /= 2;
		cur_hgt /= 2;
	}

	// A dungeon town at this depth: the last matching entry wins.
	int town_idx = 0;
	for (int i = 0; i < MAX_DUNGEON_TOWNS; i++)
		if (d_ptr->t_level[i] == dun_level) town_idx = d_ptr->t_idx[i];

	set_depth_mixes(d_ptr);
	druid_flood_floors();

	feat_wall_outer = d_ptr->outer_wall;
	feat_wall_inner = d_ptr->inner_wall;
	set_mon_num_hook();
	get_mon_num_prep();
	dun = &dun_body;

	int vault_ok = 2;
	if (!max_panel_rows) vault_ok--;
	if (!max_panel_cols) vault_ok--;

	bool empty_level = fill_level(f1);
	bool destroyed = FALSE;
	if (!(f1 & (DF1_MAZE | DF1_LIFE_LEVEL))) destroyed = build_rooms(f1, town_idx, vault_ok);
	build_boundary();

	if (f1 & DF1_MAZE) {
		generate_maze();
	} else if (f1 & DF1_LIFE_LEVEL) {
		gen_life_level();
	} else {
		connect_rooms();
		add_streamers(f1);
		if (destroyed) destroy_level();
		if (town_idx) town_gen(town_idx);
		add_rivers(f1);
		small_streams();
	}

	int fbranch = place_level_stairs(d_ptr, f1);

	process_hooks(HOOK_GEN_LEVEL, "(d)", is_quest(dun_level));

	if (!new_player_spot(fbranch)) {
		dun = nullptr;
		return FALSE;
	}

	if (seed_dungeon) Rand_quick = FALSE;

	populate_level(d_ptr);
	place_final_guardian(d_ptr);

	if (empty_level) {
		bool dark = (rand_int(5) == 0 && randint(100) <= dun_level);
		if (!dark) wiz_lite();
	}

	if (f1 & DF1_DOUBLE) double_level();

	dun = nullptr;
	return TRUE;
}

// The level size of an ordinary level, with the panel limits that go with it.
static void choose_level_size(void)
{
	u32b f1 = d_info[dungeon_type].flags1;

	if ((f1 & DF1_SMALLEST) && !(f1 & DF1_BIG)) {
		cur_hgt = SCREEN_HGT;
		cur_wid = SCREEN_WID;
		max_panel_rows = max_panel_cols = 1;
		panel_row_min = 11;
		panel_col_min = 33;
		if (cheat_or_precog()) msg_print("小さなフロア");
		if (cheat_room) msg_print("X:1, Y:1.");
		return;
	}

	bool roll = (rand_int(3) == 0);
	if (!(f1 & DF1_BIG) && ((roll && small_levels) || always_small_level || (f1 & DF1_SMALL))) {
		if (cheat_or_precog()) msg_print("小さなフロア");
		int h = rand_int(3) + 1;
		int w = rand_int(3) + 1;
		cur_hgt = (s16b)(SCREEN_HGT * h);
		cur_wid = (s16b)(SCREEN_WID * w);
		max_panel_rows = (s16b)((cur_hgt / SCREEN_HGT) * 2 - 2);
		max_panel_cols = (s16b)((cur_wid / SCREEN_WID) * 2 - 2);
		panel_row_min = (s16b)(max_panel_rows * 11);
		panel_col_min = (s16b)(max_panel_cols * 33);
		if (cheat_room) msg_format("X:%d, Y:%d.", max_panel_cols, max_panel_rows);
		return;
	}

	set_full_level_size();
}

static int feeling_of(int r)
{
	if (r > 100) return 2;
	if (r > 80) return 3;
	if (r > 60) return 4;
	if (r > 40) return 5;
	if (r > 30) return 6;
	if (r > 20) return 7;
	if (r > 10) return 8;
	if (r > 0) return 9;
	return 10;
}

static bool boring(int attempt)
{
	if (!auto_scum || attempt >= 100 || is_quest(dun_level) || !dun_level) return FALSE;
	return feeling > 9 || (dun_level >= 5 && feeling > 8) || (dun_level >= 10 && feeling > 7) ||
	    (dun_level >= 20 && feeling > 6) || (dun_level >= 40 && feeling > 5);
}

void set_full_level_size(void)
{
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	max_panel_rows = max_panel_cols = 4;
	panel_row_min = 44;
	panel_col_min = 132;
}

// The dungeon town of this depth (the last matching entry wins), or 0.
static int level_town(void)
{
	const dungeon_kind *d_ptr = &d_info[dungeon_type];
	int town_idx = 0;
	for (int i = 0; i < MAX_DUNGEON_TOWNS; i++)
		if (d_ptr->t_level[i] == dun_level) town_idx = d_ptr->t_idx[i];
	if (town_idx <= 0 || town_idx >= max_towns || !town) return 0;
	return town_idx;
}

// Every grid of the whole map emptied; a kept level's grids start as
// permanent wall, a made level's keep their special values and mana.
static void clear_map(bool kept)
{
	for (int y = 0; y < MAX_HGT; y++) {
		for (int x = 0; x < MAX_WID; x++) {
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->info = 0;
			c_ptr->feat = kept ? FEAT_PERM_INNER : 0;
			c_ptr->o_idx = 0;
			c_ptr->m_idx = 0;
			c_ptr->t_idx = 0;
			c_ptr->mimic = 0;
			c_ptr->inscription = 0;
			c_ptr->flow_cost = 0;
			c_ptr->flow_stamp = 0;
		}
	}
}

// The kept level of this depth from its file; FALSE when there is none to
// load (it is then made anew).
static bool load_kept_level(void)
{
	char name[LEVEL_TEXT_LEN];
	if (!get_dungeon_save(name)) return FALSE;
	clear_map(TRUE);
	return load_dungeon(name);
}

static void reset_attempt(void)
{
	o_max = 1;
	clear_map(FALSE);
	py = px = 0;
	panel_row_min = panel_row_max = panel_col_min = panel_col_max = 0;

	monster_level = dun_level;
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM) monster_level = (s16b)(2 * p_ptr->lev + 10 + rand_int(40));
	good_item_flag = FALSE;
	object_level = dun_level;
	rating = 0;
	ambush_flag = FALSE;
	fate_flag = FALSE;
}

// Makes one level of the kind the player's place asks for; a reason for
// rejecting it, or 0.
static int make_level(void)
{
	if (p_ptr->in_arena) {
		level_kind = LEVEL_KIND_ARENA;
		arena_gen();
	} else if (p_ptr->inside_quest) {
		level_kind = LEVEL_KIND_QUEST;
		// A quest no handler builds a level for has none: the next attempt
		// makes the place the player came from.
		if (!quest_gen()) {
			leaving_quest = p_ptr->inside_quest;
			p_ptr->inside_quest = 0;
			dun_level = 0;
			return GEN_REASON_NO_SPOT;
		}
	} else if (build_special_level()) {
		level_kind = LEVEL_KIND_SPECIAL;
	} else if (!dun_level) {
		set_full_level_size();
		if (p_ptr->wild_mode) {
			level_kind = LEVEL_KIND_OVERLAND;
			wilderness_gen_small();
			return 0;
		}
		level_kind = LEVEL_KIND_SURFACE;
		wilderness_gen(0);
	} else {
		level_kind = LEVEL_KIND_DUNGEON;
		choose_level_size();
		if (!cave_gen()) return GEN_REASON_NO_SPOT;
		level_reach reach;
		level_reach_of(&reach);
		if (!level_way_on(&reach, level_kind)) return GEN_REASON_NO_WAY;
	}

	// A quest handler or a map that placed nobody leaves the player outside
	// the level.
	if (!in_bounds_inner(py, px)) return GEN_REASON_NO_SPOT;
	return 0;
}

// The feeling of the level just made.
static s16b level_feeling(void)
{
	s16b f = (s16b)feeling_of(rating);
	if (good_item_flag && !p_ptr->preserve) f = 1;
	if (turn - old_turn <= 999) f = 0;
	if (!dun_level) f = 0;
	return f;
}

// The attempts of one level until one is accepted; their number, or -1.
static int generate_attempts(int town_idx, bool seeded)
{
	static cptr const reasons[GEN_REASONS] = { nullptr, "プレイヤーを配置できない", "アイテムが多すぎる",
		"モンスターが多すぎる", "どの階段にも行けない" };

	for (int attempt = 0; attempt < gen_max_attempts; attempt++) {
		// A seeded level's layout goes on from its own sequence, so a
		// rejected attempt is followed by the same next one at every visit.
		if (seeded) Rand_quick = TRUE;
		reset_attempt();

		int reason = make_level();
		feeling = level_feeling();
		if (o_max >= max_o_idx) reason = GEN_REASON_OBJECTS;
		if (m_max >= max_m_idx) reason = GEN_REASON_MONSTERS;

		// A dungeon town is kept whatever it holds, as long as the player
		// stands in it and can walk on from it.
		bool layout_fault = (reason == GEN_REASON_NO_SPOT || reason == GEN_REASON_NO_WAY);
		if (town_idx && !layout_fault) return attempt;

		cptr why = reasons[reason];
		if (!reason && boring(attempt)) {
			if (cheat_room || cheat_hear || cheat_peek || cheat_xtra || p_ptr->precognition) why = "退屈な階";
			reason = -1;
		}
		if (!reason) return attempt;

		if (reason > 0) gen_count.reasons[reason]++;
		if (why) msg_format("生成やり直し(%s)", why);
		wipe_o_list();
		wipe_m_list();
		for (int i = 0; i < MAX_FATES; i++) fates[i].placed = FALSE;
		wipe_special_level();
	}
	return -1;
}

// The fates that came true on this level are used up.
static void use_up_fates(void)
{
	for (int i = 0; i < MAX_FATES; i++) {
		fate_record *f = &fates[i];
		if (!f->placed) continue;
		if (f->fate == FATE_FIND_A && f->a_idx > 0 && f->a_idx < max_a_idx) a_info[f->a_idx].cur_num = 1;
		f->fate = 0;
		f->placed = FALSE;
	}
}

int generate_cave(void)
{
	get_mon_num_keep(TRUE);
	level_files_keep(TRUE);
	u32b old_seed = seed_dungeon;
	character_dungeon = FALSE;
	generate_special_feeling = FALSE;
	dungeon_flags1 = 0;

	int town_idx = level_town();

	save_all_friends();
	wipe_m_list();

	bool seeded = FALSE;
	if (seed_dungeon) {
		seeded = TRUE;
		Rand_quick = TRUE;
		Rand_value = seed_dungeon + dun_level;
	}
	if (town_idx) {
		seeded = TRUE;
		Rand_quick = TRUE;
		seed_dungeon = Rand_value = town[town_idx].seed;
	}

	int attempts = 0;
	if (load_kept_level()) {
		level_kind = LEVEL_KIND_KEPT;
	} else {
		if (!special_level_marked()) (void)get_level_flags();
		attempts = generate_attempts(town_idx, seeded);
		gen_count.attempts = attempts < 0 ? gen_max_attempts : attempts;
		if (attempts < 0) gen_count.failures++;
		generate_grid_mana();
	}

	if (!p_ptr->wild_mode) replace_all_friends();
	if (p_ptr->realm1 == REALM_DRUID || p_ptr->realm2 == REALM_DRUID) p_ptr->class_extra[CLASS_EXTRA_LEVEL_MANA] = 0;
	use_up_fates();
	finalise_special_level();

	character_dungeon = TRUE;
	old_turn = turn;
	if (seeded) {
		Rand_quick = FALSE;
		seed_dungeon = old_seed;
	}
	if (p_ptr->astral && dun_level) wiz_lite_extra();
	p_ptr->energy = 100;
	get_mon_num_keep(FALSE);
	level_files_keep(FALSE);
	return attempts;
}
