// The level block: the level's header, its grids in eight run-length coded
// layers, its objects and monsters and the companions travelling with the
// player; the object and monster records the pack and stores share; and the
// kept-level files, one level block each.
#include "persist/loadsave.h"

#include "core/defines.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/mapfile.h"
#include "data/paths.h"
#include "game/cmd2.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

#include <climits>
#include <cstring>

// ---- Object records ----

// Kinds whose bonuses and dice are their own rather than the kind's.
static bool wearable_p(const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_MSTAFF:
	case TV_TOOL:
	case TV_RING:
	case TV_TRAPKIT:
	case TV_STAFF:
	case TV_WAND:
	case TV_ROD:
	case TV_ROD_MAIN:
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2:
	case TV_HYPNOS:
	case TV_DAEMON_BOOK: return TRUE;
	}
	if (o_ptr->tval >= TV_INSTRUMENT && o_ptr->tval <= TV_AXE) return TRUE;
	if (o_ptr->tval >= TV_BOOTS && o_ptr->tval <= TV_AMULET) return TRUE;
	return FALSE;
}

// An interned text field: stored as its text, 0 as the empty text.
static void do_quark(u16b *q, int flag)
{
	char buf[128];
	if (flag == LS_SAVE) {
		strnfmt(buf, sizeof(buf), "%s", *q ? quark_str(*q) : "");
		do_string(buf, sizeof(buf), flag);
		return;
	}
	do_string(buf, sizeof(buf), flag);
	*q = buf[0] ? (u16b)quark_add(buf) : 0;
}

// What the object takes again from its kind, artifact or ego on loading.
static void item_from_tables(object_type *o_ptr)
{
	object_kind *k_ptr = &k_info[o_ptr->k_idx];
	o_ptr->tval = k_ptr->tval;
	if (o_ptr->tval != TV_RANDART) o_ptr->sval = k_ptr->sval;

	if (!wearable_p(o_ptr)) {
		o_ptr->to_h = k_ptr->to_h;
		o_ptr->to_d = k_ptr->to_d;
		o_ptr->to_a = k_ptr->to_a;
		o_ptr->ac = k_ptr->ac;
		o_ptr->dd = k_ptr->dd;
		o_ptr->ds = k_ptr->ds;
		return;
	}
	if (o_ptr->name1 && !a_info[o_ptr->name1].name) o_ptr->name1 = 0;
	if (o_ptr->name2 && !e_info[o_ptr->name2].name) o_ptr->name2 = 0;

	byte dd = o_ptr->dd, ds = o_ptr->ds;
	o_ptr->ac = k_ptr->ac;
	o_ptr->dd = k_ptr->dd;
	o_ptr->ds = k_ptr->ds;
	if (o_ptr->name1) {
		artifact_type *a_ptr = &a_info[o_ptr->name1];
		o_ptr->ac = a_ptr->ac;
		o_ptr->dd = a_ptr->dd;
		o_ptr->ds = a_ptr->ds;
		o_ptr->weight = a_ptr->weight;
	}
	if (o_ptr->name2 || o_ptr->art_name) {
		o_ptr->dd = dd;
		o_ptr->ds = ds;
	}
}

// The largest pval, pval2 and pval3 an object keeps: above the packed
// values some kinds hold (two runes, an egg's growth), and small enough
// that a stack's worth of any of them sums within 32 bits.
#define ITEM_PVAL_MAX 16000000L
// The largest bonus to hit, to damage or to armour, and the largest armour.
#define ITEM_BONUS_MAX 1000

// A loaded object's values, cut into the ranges the game makes them in.
static void item_values_in_range(object_type *o_ptr)
{
	sf_range(&o_ptr->number, 1, MAX_STACK_SIZE, LS_LOAD);
	sf_range(&o_ptr->weight, 0, OBJECT_WEIGHT_MAX, LS_LOAD);
	sf_range(&o_ptr->pval, -ITEM_PVAL_MAX, ITEM_PVAL_MAX, LS_LOAD);
	sf_range(&o_ptr->pval3, -ITEM_PVAL_MAX, ITEM_PVAL_MAX, LS_LOAD);
	sf_range(&o_ptr->timeout, 0, SHRT_MAX, LS_LOAD);
	sf_range(&o_ptr->to_h, -ITEM_BONUS_MAX, ITEM_BONUS_MAX, LS_LOAD);
	sf_range(&o_ptr->to_d, -ITEM_BONUS_MAX, ITEM_BONUS_MAX, LS_LOAD);
	sf_range(&o_ptr->to_a, -ITEM_BONUS_MAX, ITEM_BONUS_MAX, LS_LOAD);
	sf_range(&o_ptr->ac, 0, ITEM_BONUS_MAX, LS_LOAD);
	sf_range(&o_ptr->discount, 0, 100, LS_LOAD);
	sf_range(&o_ptr->elevel, 0, PY_MAX_LEVEL, LS_LOAD);
	sf_range(&o_ptr->exp, 0, PY_MAX_EXP, LS_LOAD);
}

bool do_item(object_type *o_ptr, int flag)
{
	do_s16b(&o_ptr->k_idx, flag);
	do_byte(&o_ptr->iy, flag);
	do_byte(&o_ptr->ix, flag);
	do_byte(&o_ptr->tval, flag);
	do_byte(&o_ptr->sval, flag);
	do_s32b(&o_ptr->pval, flag);
	do_s16b(&o_ptr->pval2, flag);
	do_s32b(&o_ptr->pval3, flag);
	do_byte(&o_ptr->discount, flag);
	do_byte(&o_ptr->number, flag);
	do_s32b(&o_ptr->weight, flag);
	do_byte(&o_ptr->name1, flag);
	skip_ver_byte(27, flag);
	do_ver_s16b(&o_ptr->name2, 28, 0, flag);
	do_ver_s16b(&o_ptr->name2b, 28, 0, flag);
	do_s16b(&o_ptr->timeout, flag);
	do_s16b(&o_ptr->to_h, flag);
	do_s16b(&o_ptr->to_d, flag);
	do_s16b(&o_ptr->to_a, flag);
	do_s16b(&o_ptr->ac, flag);
	do_byte(&o_ptr->dd, flag);
	do_byte(&o_ptr->ds, flag);
	do_byte(&o_ptr->ident, flag);
	do_byte(&o_ptr->marked, flag);
	do_u32b(&o_ptr->art_flags1, flag);
	do_u32b(&o_ptr->art_flags2, flag);
	do_u32b(&o_ptr->art_flags3, flag);
	do_u32b(&o_ptr->art_flags4, flag);
	do_ver_u32b(&o_ptr->art_flags5, 18, 0, flag);
	do_ver_u32b(&o_ptr->art_esp, 18, 0, flag);
	do_s16b(&o_ptr->held_m_idx, flag);
	do_byte(&o_ptr->xtra1, flag);
	do_s16b(&o_ptr->xtra2, flag);
	do_byte(&o_ptr->elevel, flag);
	do_s32b(&o_ptr->exp, flag);
	do_byte(&o_ptr->sense, flag);
	do_quark(&o_ptr->note, flag);
	do_quark(&o_ptr->art_name, flag);
	if (flag == LS_SAVE) return TRUE;

	o_ptr->next_o_idx = 0;
	if (o_ptr->k_idx < 0 || o_ptr->k_idx >= max_k_idx) return FALSE;
	if (o_ptr->name1 >= max_a_idx || o_ptr->name2 < 0 || o_ptr->name2 >= max_e_idx) return FALSE;
	if (o_ptr->name2b < 0 || o_ptr->name2b >= max_e_idx) return FALSE;
	if (o_ptr->held_m_idx < 0 || o_ptr->held_m_idx >= max_m_idx) return FALSE;
	if (!o_ptr->k_idx) return TRUE;
	if (k_info[o_ptr->k_idx].tval == TV_RANDART && o_ptr->sval >= MAX_RANDARTS) return FALSE;
	item_from_tables(o_ptr);
	item_values_in_range(o_ptr);
	return TRUE;
}

// ---- Monster records ----

bool monster_blows_ok(const monster_blow *blow)
{
	for (int i = 0; i < MONSTER_BLOWS; i++) {
		if (blow[i].method > RBM_SHOW || blow[i].effect > RBE_PARASITE) return FALSE;
	}
	return TRUE;
}

// A loaded monster's values, cut into the ranges the game makes them in:
// speeds index the energy table.
static void monster_values_in_range(monster_type *m_ptr)
{
	sf_range(&m_ptr->maxhp, 1, SHRT_MAX, LS_LOAD);
	sf_range(&m_ptr->hp, 0, m_ptr->maxhp, LS_LOAD);
	sf_range(&m_ptr->csleep, 0, SHRT_MAX, LS_LOAD);
	sf_range(&m_ptr->mspeed, 0, EXTRACT_ENERGY_MAX - 1, LS_LOAD);
	sf_range(&m_ptr->speed, 0, EXTRACT_ENERGY_MAX - 1, LS_LOAD);
	sf_range(&m_ptr->ac, 0, SHRT_MAX, LS_LOAD);
	sf_range(&m_ptr->exp, 0, PY_MAX_EXP, LS_LOAD);
	sf_range(&m_ptr->bleeding, 0, SHRT_MAX, LS_LOAD);
	sf_range(&m_ptr->poisoned, 0, SHRT_MAX, LS_LOAD);
}

bool do_monster(monster_type *m_ptr, int flag)
{
	do_s16b(&m_ptr->r_idx, flag);
	do_u16b(&m_ptr->ego, flag);
	do_byte(&m_ptr->fy, flag);
	do_byte(&m_ptr->fx, flag);
	do_s16b(&m_ptr->hp, flag);
	do_s16b(&m_ptr->maxhp, flag);
	do_s16b(&m_ptr->csleep, flag);
	do_byte(&m_ptr->mspeed, flag);
	do_byte(&m_ptr->energy, flag);
	do_byte(&m_ptr->stunned, flag);
	do_byte(&m_ptr->confused, flag);
	do_byte(&m_ptr->monfear, flag);
	do_u32b(&m_ptr->smart, flag);
	do_s16b(&m_ptr->status, flag);
	do_s16b(&m_ptr->possessor, flag);
	do_byte(&m_ptr->speed, flag);
	do_byte(&m_ptr->level, flag);
	do_s16b(&m_ptr->ac, flag);
	do_s32b(&m_ptr->exp, flag);
	do_s16b(&m_ptr->target, flag);
	do_ver_s16b(&m_ptr->bleeding, 27, 0, flag);
	do_ver_s16b(&m_ptr->poisoned, 27, 0, flag);
	do_ver_byte(&m_ptr->mflag, 21, 0, flag);
	for (int i = 0; i < MONSTER_BLOWS; i++) {
		do_byte(&m_ptr->blow[i].method, flag);
		do_byte(&m_ptr->blow[i].effect, flag);
		do_byte(&m_ptr->blow[i].d_dice, flag);
		do_byte(&m_ptr->blow[i].d_side, flag);
	}
	if (flag == LS_SAVE) return TRUE;

	m_ptr->mflag &= 0x06;
	// An empty record (a hole in a list) stays as it was.
	if (m_ptr->r_idx) monster_values_in_range(m_ptr);
	if (m_ptr->r_idx < 0 || m_ptr->r_idx >= max_r_idx || m_ptr->ego >= max_re_idx) return FALSE;
	if (m_ptr->possessor < 0 || m_ptr->possessor >= max_r_idx) return FALSE;
	if (m_ptr->target < -1 || m_ptr->target >= max_m_idx) return FALSE;
	if (m_ptr->status < MSTATUS_ENEMY || m_ptr->status > MSTATUS_COMPANION) return FALSE;
	return monster_blows_ok(m_ptr->blow);
}

// ---- Grid layers ----

// One layer, by its width (1 or 2 bytes) and its field's accessors.
struct grid_layer {
	int width;
	u16b (*get)(const cave_grid *c);
	void (*set)(cave_grid *c, u16b v);
};

static const grid_layer grid_layers[8] = {
	{ 2, [](const cave_grid *c) -> u16b { return c->info; }, [](cave_grid *c, u16b v) { c->info = v; } },
	{ 1, [](const cave_grid *c) -> u16b { return c->feat; }, [](cave_grid *c, u16b v) { c->feat = (byte)v; } },
	{ 1, [](const cave_grid *c) -> u16b { return c->mimic; }, [](cave_grid *c, u16b v) { c->mimic = (byte)v; } },
	{ 2, [](const cave_grid *c) -> u16b { return (u16b)c->special; }, [](cave_grid *c, u16b v) { c->special = (s16b)v; } },
	{ 2, [](const cave_grid *c) -> u16b { return (u16b)c->special2; }, [](cave_grid *c, u16b v) { c->special2 = (s16b)v; } },
	{ 2, [](const cave_grid *c) -> u16b { return (u16b)c->t_idx; }, [](cave_grid *c, u16b v) { c->t_idx = (s16b)v; } },
	{ 2, [](const cave_grid *c) -> u16b { return (u16b)c->inscription; }, [](cave_grid *c, u16b v) { c->inscription = (s16b)v; } },
	{ 1, [](const cave_grid *c) -> u16b { return c->mana; }, [](cave_grid *c, u16b v) { c->mana = (byte)v; } },
};

static void do_run_value(u16b *v, int width, int flag)
{
	if (width == 2) {
		do_u16b(v, flag);
		return;
	}
	byte b = (byte)*v;
	do_byte(&b, flag);
	*v = b;
}

static void save_layer(const grid_layer *l)
{
	byte count = 0;
	u16b prev = 0;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			u16b v = l->get(&cave[y][x]);
			if (v != prev || count == 255) {
				do_byte(&count, LS_SAVE);
				do_run_value(&prev, l->width, LS_SAVE);
				prev = v;
				count = 1;
			} else {
				count++;
			}
		}
	}
	if (count) {
		do_byte(&count, LS_SAVE);
		do_run_value(&prev, l->width, LS_SAVE);
	}
}

static void load_layer(const grid_layer *l)
{
	int total = cur_hgt * cur_wid;
	int done = 0;
	// Every run costs at least two bytes, so the end of the file ends this.
	while (done < total && !sf_eof) {
		byte count = 0;
		u16b v = 0;
		do_byte(&count, LS_LOAD);
		do_run_value(&v, l->width, LS_LOAD);
		for (int i = 0; i < count && done < total; i++, done++) {
			l->set(&cave[done / cur_wid][done % cur_wid], v);
		}
	}
}

void do_grid(int flag)
{
	for (const grid_layer &l : grid_layers) {
		if (flag == LS_SAVE) save_layer(&l);
		else load_layer(&l);
	}
}

// After the layers are read: every feature, trap and inscription a grid
// names must exist.
static bool grid_values_ok(void)
{
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			const cave_grid *c = &cave[y][x];
			if (c->feat >= max_f_idx || c->mimic >= max_f_idx) return FALSE;
			if (c->t_idx < 0 || c->t_idx >= max_t_idx) return FALSE;
			if (c->inscription < 0 || c->inscription >= MAX_INSCRIPTIONS) return FALSE;
		}
	}
	return TRUE;
}

// ---- The level block ----

// Clears what the level block rebuilds: grid links, objects and monsters.
static void clear_level_links(void)
{
	wipe_o_list();
	wipe_m_list();
	for (int y = 0; y < MAX_HGT; y++) {
		if (!cave[y]) continue;
		for (int x = 0; x < MAX_WID; x++) {
			cave[y][x].o_idx = 0;
			cave[y][x].m_idx = 0;
		}
	}
}

static bool load_objects(void)
{
	u16b limit = 0;
	if (!do_count(&limit, 0, max_o_idx, "アイテムの配列が大きすぎる(%d)！", LS_LOAD)) return FALSE;
	for (int i = 1; i < limit; i++) {
		int o_idx = o_pop();
		if (o_idx != i) {
			sf_note(format("アイテム配置エラー (%d <> %d)", i, o_idx));
			return FALSE;
		}
		object_type *o_ptr = &o_list[o_idx];
		object_wipe(o_ptr);
		// A refused record leaves nothing behind that a wipe would follow.
		if (!do_item(o_ptr, LS_LOAD) || sf_eof) {
			object_wipe(o_ptr);
			sf_note(format("アイテム配置エラー (%d <> %d)", i, o_idx));
			return FALSE;
		}
		if (!o_ptr->k_idx) {
			// A hole another program left in its list.
			o_cnt--;
			continue;
		}
		if (o_ptr->held_m_idx) {
			monster_type *m_ptr = &m_list[o_ptr->held_m_idx];
			o_ptr->next_o_idx = m_ptr->hold_o_idx;
			m_ptr->hold_o_idx = (s16b)o_idx;
			continue;
		}
		if (o_ptr->iy >= cur_hgt || o_ptr->ix >= cur_wid) {
			object_wipe(o_ptr);
			sf_note(format("アイテム配置エラー (%d <> %d)", i, o_idx));
			return FALSE;
		}
		cave_grid *c_ptr = &cave[o_ptr->iy][o_ptr->ix];
		o_ptr->next_o_idx = c_ptr->o_idx;
		c_ptr->o_idx = (s16b)o_idx;
	}
	return TRUE;
}

static bool load_monsters(void)
{
	u16b limit = 0;
	if (!do_count(&limit, 0, max_m_idx, "モンスターの配列が大きすぎる(%d)！", LS_LOAD)) return FALSE;
	for (int i = 1; i < limit; i++) {
		int m_idx = m_pop();
		if (m_idx != i) {
			sf_note(format("モンスター配置エラー (%d <> %d)", i, m_idx));
			return FALSE;
		}
		monster_type *m_ptr = &m_list[m_idx];
		// The objects read before it already name it as their holder.
		s16b held = m_ptr->hold_o_idx;
		*m_ptr = monster_type{};
		m_ptr->hold_o_idx = held;
		bool ok = do_monster(m_ptr, LS_LOAD) && !sf_eof;
		if (ok && !m_ptr->r_idx) {
			m_cnt--;
			ok = !held;
			if (ok) continue;
		}
		if (ok) ok = m_ptr->fy < cur_hgt && m_ptr->fx < cur_wid && !cave[m_ptr->fy][m_ptr->fx].m_idx;
		if (!ok) {
			*m_ptr = monster_type{};
			sf_note(format("モンスター配置エラー (%d <> %d)", i, m_idx));
			return FALSE;
		}
		cave[m_ptr->fy][m_ptr->fx].m_idx = (s16b)m_idx;
		monster_race *r_ptr = &r_info[m_ptr->r_idx];
		if (r_ptr->cur_num < 255) r_ptr->cur_num++;
	}
	// Every carried object must have found its monster.
	for (int i = 1; i < o_max; i++) {
		s16b who = o_list[i].held_m_idx;
		if (o_list[i].k_idx && who && (who >= m_max || !m_list[who].r_idx)) {
			object_wipe(&o_list[i]);
			sf_note(format("アイテム配置エラー (%d <> %d)", i, who));
			return FALSE;
		}
	}
	return TRUE;
}

static bool load_companions(void)
{
	u16b limit = 0;
	if (!do_count(&limit, 0, max_m_idx, "モンスターの配列が大きすぎる(%d)！", LS_LOAD)) return FALSE;
	for (int i = 1; i < limit; i++) {
		km_list[i] = monster_type{};
		if (!do_monster(&km_list[i], LS_LOAD) || sf_eof) {
			km_list[i] = monster_type{};
			sf_note(format("モンスター配置エラー (%d <> %d)", i, i));
			return FALSE;
		}
	}
	return TRUE;
}

static void save_lists(void)
{
	compact_objects(0);
	compact_monsters(0);
	u16b n = (u16b)o_max;
	do_u16b(&n, LS_SAVE);
	for (int i = 1; i < o_max; i++) do_item(&o_list[i], LS_SAVE);
	n = (u16b)m_max;
	do_u16b(&n, LS_SAVE);
	for (int i = 1; i < m_max; i++) do_monster(&m_list[i], LS_SAVE);
	n = max_m_idx;
	do_u16b(&n, LS_SAVE);
	for (int i = 1; i < max_m_idx; i++) do_monster(&km_list[i], LS_SAVE);
}

// The header of the block: where the level is and how large.
struct level_header {
	s16b dun_level;
	byte dungeon_type;
	s16b num_repro, py, px, cur_hgt, cur_wid, max_panel_rows, max_panel_cols;
	s32b dungeon_flags1;
	s16b floor_type[100], fill_type[100];
};

static void do_level_header_fields(level_header *h, int flag)
{
	do_s16b(&h->dun_level, flag);
	do_byte(&h->dungeon_type, flag);
	do_s16b(&h->num_repro, flag);
	do_s16b(&h->py, flag);
	do_s16b(&h->px, flag);
	do_s16b(&h->cur_hgt, flag);
	do_s16b(&h->cur_wid, flag);
	do_s16b(&h->max_panel_rows, flag);
	do_s16b(&h->max_panel_cols, flag);
	do_ver_s32b(&h->dungeon_flags1, 24, 0, flag);
	for (int i = 0; i < 100; i++) {
		do_ver_s16b(&h->floor_type[i], 17, 1, flag);
		do_ver_s16b(&h->fill_type[i], 17, 56, flag);
	}
}

// The refusal of a header that names something the tables lack, or none.
static cptr level_header_refusal(const level_header *h)
{
	if (h->dun_level < 0 || h->dun_level >= MAX_SPECIAL_DEPTH) return format("ダンジョンの階が不正です (%d)！", h->dun_level);
	if (h->dungeon_type >= max_d_idx) return format("ダンジョンの種類が不正です (%d)！", h->dungeon_type);
	if (h->cur_hgt < 1 || h->cur_hgt > MAX_HGT || h->cur_wid < 1 || h->cur_wid > MAX_WID)
		return format("ダンジョンの大きさが不正です (%d x %d)！", h->cur_wid, h->cur_hgt);
	if (h->py < 0 || h->py >= h->cur_hgt || h->px < 0 || h->px >= h->cur_wid) return format("プレイヤーの位置が不正です (%d, %d)！", h->px, h->py);
	for (int i = 0; i < 100; i++) {
		if (h->floor_type[i] < 0 || h->floor_type[i] >= max_f_idx || h->fill_type[i] < 0 || h->fill_type[i] >= max_f_idx)
			return format("ダンジョンの地形が不正です (%d)！", i);
	}
	return nullptr;
}

static bool do_level_header(int flag)
{
	level_header h;
	h.dun_level = dun_level;
	h.dungeon_type = dungeon_type;
	h.num_repro = num_repro;
	h.py = py;
	h.px = px;
	h.cur_hgt = cur_hgt;
	h.cur_wid = cur_wid;
	h.max_panel_rows = max_panel_rows;
	h.max_panel_cols = max_panel_cols;
	h.dungeon_flags1 = dungeon_flags1;
	std::memcpy(h.floor_type, floor_type, sizeof(h.floor_type));
	std::memcpy(h.fill_type, fill_type, sizeof(h.fill_type));
	do_level_header_fields(&h, flag);
	if (flag == LS_SAVE) return TRUE;

	cptr why = level_header_refusal(&h);
	if (why) {
		sf_note(why);
		return FALSE;
	}
	dun_level = h.dun_level;
	dungeon_type = h.dungeon_type;
	num_repro = h.num_repro;
	py = h.py;
	px = h.px;
	cur_hgt = h.cur_hgt;
	cur_wid = h.cur_wid;
	max_panel_rows = h.max_panel_rows;
	max_panel_cols = h.max_panel_cols;
	dungeon_flags1 = h.dungeon_flags1;
	std::memcpy(floor_type, h.floor_type, sizeof(h.floor_type));
	std::memcpy(fill_type, h.fill_type, sizeof(h.fill_type));
	return TRUE;
}

// A town level: the map files rebuild what the layers do not hold.
static void rebuild_town(void)
{
	int ystart = 0, xstart = 0;
	init_flags = 0;
	process_dungeon_file("w_info.txt", &ystart, &xstart, cur_hgt, cur_wid, TRUE);
	ystart = 0;
	xstart = 0;
	init_flags = 0;
	process_dungeon_file("t_info.txt", &ystart, &xstart, cur_hgt, cur_wid, TRUE);
}

bool do_dungeon(int flag)
{
	my_sentinel("Before do_dungeon", 324, flag);
	if (flag == LS_LOAD) clear_level_links();
	if (!do_level_header(flag)) return FALSE;

	if (flag == LS_SAVE) {
		do_grid(flag);
		save_lists();
		return TRUE;
	}

	if (!dun_level && !p_ptr->inside_quest) rebuild_town();
	do_grid(flag);
	if (sf_eof || !grid_values_ok()) {
		// No grid keeps a feature, trap or inscription the tables lack.
		for (int y = 0; y < cur_hgt; y++) std::memset((void *)cave[y], 0, sizeof(cave_grid) * cur_wid);
		sf_note("ダンジョンの地形が壊れています！");
		return FALSE;
	}
	if (!load_objects() || !load_monsters() || !load_companions()) return FALSE;
	character_dungeon = TRUE;
	return TRUE;
}

// ---- Kept levels ----

// Kept-level files begin with the layout they were written in, so a file
// written before an older savefile was brought up to date is still read
// right. A file without it begins with the level block's sentinel and is of
// the savefile's own layout.
#define LEVEL_FILE_OLD_MARK 324

static bool kept_level_path(char *path, size_t max, cptr save_name)
{
	char name[128];
	strnfmt(name, sizeof(name), "%s.%s", player_base, save_name);
	return path_build_lib(path, max, DURNVEL_DIR_SAVE, name) == 0;
}

void save_dungeon(void)
{
	char save_name[LEVEL_TEXT_LEN], path[1024];
	if (!dun_level || !get_dungeon_save(save_name)) return;
	if (!kept_level_path(path, sizeof(path), save_name)) return;

	// The level is written whole under a name of its own and then takes
	// the kept file's name, so a kill midway never leaves half a level. A
	// level that cannot be written is simply not kept.
	char temp[1100];
	strnfmt(temp, sizeof(temp), "%s.new", path);
	fd_kill(temp);
	FILE *fp = sf_create(temp);
	if (!fp) {
		fd_kill(path);
		return;
	}
	FILE *old = fff;
	fff = fp;
	bz_prep(LS_SAVE);
	u32b layout = SAVEFILE_VERSION;
	do_u32b(&layout, LS_SAVE);
	do_dungeon(LS_SAVE);
	bz_done(LS_SAVE);
	bool bad = std::fflush(fff) != 0 || std::ferror(fff) != 0;
	if (my_fclose(fff)) bad = true;
	fff = old;
	if (bad || fd_move(temp, path)) {
		fd_kill(temp);
		fd_kill(path);
	}
}

bool load_dungeon(char *s)
{
	char path[1024];
	if (!kept_level_path(path, sizeof(path), s)) return FALSE;

	s16b old_dun = dun_level;
	byte old_type = dungeon_type;
	FILE *old = fff;
	fff = my_fopen(path, "rb");
	if (!fff) {
		fff = old;
		return FALSE;
	}

	u32b keep_ver = vernum;
	bool old_eof = sf_eof;
	sf_eof = false;
	bz_prep(LS_LOAD);
	u16b lo = 0, hi = 0;
	do_u16b(&lo, LS_LOAD);
	bool ok = true;
	if (lo == LEVEL_FILE_OLD_MARK) {
		ok = std::fseek(fff, 0, SEEK_SET) == 0;
	} else {
		do_u16b(&hi, LS_LOAD);
		vernum = (u32b)lo | ((u32b)hi << 16);
		ok = vernum >= 1 && vernum <= SAVEFILE_VERSION;
	}
	if (ok) ok = do_dungeon(LS_LOAD) && !sf_eof && !std::ferror(fff);
	bz_done(LS_LOAD);
	my_fclose(fff);
	fff = old;
	vernum = keep_ver;
	sf_eof = old_eof;

	dun_level = old_dun;
	dungeon_type = old_type;
	if (!ok) {
		// Whatever half-read level is left goes; the caller makes a new one.
		clear_level_links();
		character_dungeon = FALSE;
	}
	return ok;
}

void wipe_saved(void)
{
	s16b old_dun = dun_level;
	byte old_type = dungeon_type;
	for (int d = 0; d < max_d_idx; d++) {
		dungeon_kind *d_ptr = &d_info[d];
		dungeon_type = (byte)d;
		for (int l = d_ptr->mindepth; l <= d_ptr->maxdepth; l++) {
			char save_name[LEVEL_TEXT_LEN], path[1024];
			dun_level = (s16b)l;
			if (!get_dungeon_save(save_name)) continue;
			if (kept_level_path(path, sizeof(path), save_name)) fd_kill(path);
		}
	}
	dun_level = old_dun;
	dungeon_type = old_type;
}
