// Looking and targeting: one loop steps through the interesting grids of
// the panel, nearest first, or moves a free cursor; each grid is told on the
// top line in Japanese sentence order (monster, what it carries, objects,
// trap, terrain), one line per key.
#include "player/target.h"

#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/xtra1.h"

#include <cstring>

#define ESCAPE 27

// The sort and pick distance: a step along the major axis costs 1, along
// the minor one 2.
static int target_distance(int ky, int kx)
{
	return (kx > ky) ? ky + 2 * kx : kx + 2 * ky;
}

static int grid_distance_from_player(byte y, byte x)
{
	return target_distance(ABS(y - py), ABS(x - px));
}

bool durn_sort_comp_distance(void *u, void *v, int a, int b)
{
	byte *xs = (byte *)u;
	byte *ys = (byte *)v;
	return grid_distance_from_player(ys[a], xs[a]) <= grid_distance_from_player(ys[b], xs[b]);
}

void durn_sort_swap_distance(void *u, void *v, int a, int b)
{
	byte *xs = (byte *)u;
	byte *ys = (byte *)v;
	byte t = xs[a];
	xs[a] = xs[b];
	xs[b] = t;
	t = ys[a];
	ys[a] = ys[b];
	ys[b] = t;
}

// The first marked object of a chain of objects.
static bool pile_has_marked(s16b o_idx)
{
	for (int n = 0; o_idx > 0 && o_idx < o_max && n < max_o_idx; n++) {
		const object_type *o_ptr = &o_list[o_idx];
		if (o_ptr->marked) return TRUE;
		o_idx = o_ptr->next_o_idx;
	}
	return FALSE;
}

bool target_set_accept(int y, int x)
{
	if (y == py && x == px) return TRUE;
	if (p_ptr->image) return FALSE;

	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max && m_list[c_ptr->m_idx].ml) return TRUE;
	if (pile_has_marked(c_ptr->o_idx)) return TRUE;
	if (!(c_ptr->info & CAVE_MEMORISED)) return FALSE;
	if (c_ptr->info & CAVE_TRAP_FOUND) return TRUE;
	return (f_info[c_ptr->feat].flags1 & FF1_NOTICE) != 0;
}

void target_set_prepare(int mode)
{
	temp_n = 0;
	for (int y = panel_row_min; y <= panel_row_max; y++) {
		for (int x = panel_col_min; x <= panel_col_max; x++) {
			if (!in_bounds_full(y, x)) continue;
			if (!expand_look && !(cave[y][x].info & CAVE_IN_VIEW)) continue;
			if (!target_set_accept(y, x)) continue;
			if ((mode & TARGET_KILL) && !target_able(cave[y][x].m_idx)) continue;
			if (temp_n >= TEMP_MAX) continue;
			temp_x[temp_n] = (byte)x;
			temp_y[temp_n] = (byte)y;
			temp_n++;
		}
	}
	durn_sort_comp = durn_sort_comp_distance;
	durn_sort_swap = durn_sort_swap_distance;
	durn_sort(temp_x, temp_y, temp_n);
}

int target_pick(int y1, int x1, int dy, int dx)
{
	int b_i = -1, b_v = 9999;
	for (int i = 0; i < temp_n; i++) {
		int ex = temp_x[i] - x1;
		int ey = temp_y[i] - y1;
		// Only grids that lie in the direction.
		if (dx && ex * dx <= 0) continue;
		if (dy && ey * dy <= 0) continue;
		ex = ABS(ex);
		ey = ABS(ey);
		if (dx == 0 && ex > ey) continue;
		if (dy == 0 && ey > ex) continue;
		int v = target_distance(ey, ex);
		if (b_i >= 0 && v >= b_v) continue;
		b_i = i;
		b_v = v;
	}
	return b_i;
}

cptr look_mon_desc(int m_idx)
{
	const monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool living = !((r_ptr->flags3 & (RF3_DEMON | RF3_UNDEAD | RF3_NONLIVING)) || (r_ptr->d_char && std::strchr("Egv", r_ptr->d_char)));

	if (m_ptr->hp >= m_ptr->maxhp) return living ? "無傷" : "無ダメージ";
	s32b perc = m_ptr->maxhp > 0 ? 100L * m_ptr->hp / m_ptr->maxhp : 0;
	if (perc >= 60) return living ? "軽傷" : "小ダメージ";
	if (perc >= 25) return living ? "負傷" : "中ダメージ";
	if (perc >= 10) return living ? "重傷" : "大ダメージ";
	return living ? "半死半生" : "倒れかけ";
}

// The subject, particle and verb of the sentences about one grid.
struct look_words {
	cptr s1, s2, s3;
};

// The last key read about the grid being described (a blank before any).
static int look_query;

// Shows one line about the grid and reads the key that answers it.
static int look_line(int y, int x, cptr line)
{
	prt(line, 0, 0);
	move_cursor_relative(y, x);
	look_query = (byte)inkey();
	return look_query;
}

static bool look_goes_on(int query, int mode)
{
	return query == '\r' || query == '\n' || (query == ' ' && (mode & TARGET_LOOK));
}

bool target_object(int y, int x, int mode, cptr info, bool *boring, object_type *o_ptr, char *out_val, cptr *s1,
    cptr *s2, cptr *s3, int *query)
{
	char o_name[160];
	*boring = FALSE;
	object_desc(o_name, o_ptr, TRUE, 3);
	strnfmt(out_val, 160, "%s%s%s%s[%s]", *s1, o_name, *s2, *s3, info);
	*query = look_line(y, x, out_val);
	if (!look_goes_on(*query, mode)) return TRUE;
	*s1 = (o_ptr->number != 1) ? "それらは" : "それは";
	*s2 = "の上";
	*s3 = "にある";
	return FALSE;
}

// The side a monster shows on the look line.
static cptr look_side(const monster_type *m_ptr)
{
	switch (m_ptr->status) {
	case MSTATUS_NEUTRAL_M:
	case MSTATUS_NEUTRAL:
	case MSTATUS_NEUTRAL_P: return "(中立)";
	case MSTATUS_FRIEND: return "(友好)";
	case MSTATUS_PET: return "(ペット)";
	case MSTATUS_COMPANION: return "(仲間)";
	default: return " ";
	}
}

// A visible monster: its line (or its recall) until a key other than "r".
static int look_monster_line(int y, int x, int m_idx, cptr info, const look_words &w)
{
	const monster_type *m_ptr = &m_list[m_idx];
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, MD_NO_OWNER);
	monster_race_track(m_ptr->r_idx, m_ptr->ego);
	health_track(m_idx);
	handle_stuff();

	bool recall = FALSE;
	for (;;) {
		int query;
		if (recall) {
			screen_save();
			screen_roff(m_ptr->r_idx, m_ptr->ego, FALSE);
			Term_addstr(-1, TERM_WHITE, format("  [r思 %s]", info));
			query = (byte)inkey();
			screen_load();
		} else {
			query = look_line(y, x,
			    format("%s%s(レベル%d,%s%s)%s%s%s%s[r思 %s]", w.s1, m_name, m_ptr->level, look_mon_desc(m_idx),
			        (m_ptr->mflag & MFLAG_QUEST) ? ", quest" : "", w.s2, w.s3,
			        (m_ptr->smart & SM_CLONED) ? " (clone)" : "", look_side(m_ptr), info));
		}
		if (query != 'r') return query;
		recall = !recall;
	}
}

// What a visible monster carries. 0 when every object was passed with a
// key that goes on, else the key that ended it.
static int look_monster_carries(int y, int x, int mode, cptr info, const monster_type *m_ptr, look_words *w)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	w->s1 = (r_ptr->flags1 & RF1_FEMALE) ? "彼女は" : (r_ptr->flags1 & RF1_MALE) ? "彼は"
	                                                                             : "それは";
	w->s2 = "を";
	w->s3 = "持っている";
	s16b o_idx = m_ptr->hold_o_idx;
	for (int n = 0; o_idx > 0 && o_idx < o_max && n < max_o_idx; n++) {
		object_type *o_ptr = &o_list[o_idx];
		o_idx = o_ptr->next_o_idx;
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 3);
		int query = look_line(y, x, format("%s%s%s%s[%s]", w->s1, o_name, w->s2, w->s3, info));
		if (!look_goes_on(query, mode)) return query;
		w->s2 = "をまた";
	}
	w->s2 = "の上";
	w->s3 = "にいる";
	return 0;
}

// The name of the terrain the grid shows.
static cptr look_feature_name(int y, int x, int feat)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (feat == 0) return "未知の地形";
	// The arena's one shop entrance is its gate out.
	if (feat == FEAT_SHOP && p_ptr->in_arena) return "闘技場の門";
	if (feat == FEAT_SHOP && c_ptr->special >= 0 && c_ptr->special < max_st_idx) {
		const store_kind *st = &st_info[c_ptr->special];
		return st_name + (english_others ? st->name : st->jname);
	}
	if (feat == FEAT_MORE && c_ptr->special > 0 && c_ptr->special < max_d_idx) return d_text + d_info[c_ptr->special].text;

	// On the overland map a grid is a whole area: it is named by the
	// wilderness terrain of that area.
	if (p_ptr->wild_mode && feat == 203 && wild_map && y < max_wild_y && x < max_wild_x) {
		s32b w = wild_map[y][x].feat;
		if (w >= 0 && w < max_wf_idx) {
			const wilderness_terrain *wf = &wf_info[w];
			return format("%s(%s)", wf_name + (english_others ? wf->name : wf->jname), wf_text + wf->text);
		}
	}
	const feature_kind *f = &f_info[feat];
	return f_name + (english_others ? f->name : f->jname);
}

// The particle that puts the subject at, in or beside the terrain.
static cptr look_feature_particle(int feat, cptr s2)
{
	if (feat == FEAT_SHOP) return p_ptr->in_arena ? s2 : "の入口";
	if (!*s2) return s2;
	if ((feat >= 64 && feat <= 73) || feat == 88 || feat == 89 || feat == 199) return "の上";
	if (feat == 202) return "のそば";
	if (feat > 31) return "の中";
	return s2;
}

// The known contents of a fountain, for the bracket.
static cptr look_fountain(const cave_grid *c_ptr)
{
	s16b k = (c_ptr->special <= 63) ? lookup_kind(TV_POTION, c_ptr->special) : lookup_kind(TV_POTION2, c_ptr->special - 63);
	if (k <= 0 || k >= max_k_idx) return nullptr;
	return k_name + (english_object ? k_info[k].name : k_info[k].jname);
}

// Outcomes of one step of a grid's description.
#define LOOK_NEXT -1 // go on with the next step
#define LOOK_AGAIN -2 // start the grid's description again

// The objects of the grid's pile.
static int look_pile(int y, int x, int mode, cptr info, bool *boring, look_words *w)
{
	s16b o_idx = cave[y][x].o_idx;
	for (int n = 0; o_idx > 0 && o_idx < o_max && n < max_o_idx; n++) {
		object_type *o_ptr = &o_list[o_idx];
		o_idx = o_ptr->next_o_idx;
		if (!o_ptr->marked) continue;
		char out_val[160];
		int query;
		if (target_object(y, x, mode, info, boring, o_ptr, out_val, &w->s1, &w->s2, &w->s3, &query)) return query;
	}
	return LOOK_NEXT;
}

// The monster of the grid, a sleeping mimic as the object it holds.
static int look_monster(int y, int x, int mode, cptr info, bool *boring, look_words *w)
{
	int m_idx = cave[y][x].m_idx;
	if (m_idx <= 0 || m_idx >= m_max) return LOOK_NEXT;
	const monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->r_idx) return LOOK_NEXT;
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);

	if ((r_ptr->flags9 & RF9_MIMIC) && m_ptr->csleep) {
		s16b o_idx = m_ptr->hold_o_idx;
		if (o_idx > 0 && o_idx < o_max && o_list[o_idx].marked) {
			char out_val[160];
			int query;
			if (target_object(y, x, mode, info, boring, &o_list[o_idx], out_val, &w->s1, &w->s2, &w->s3, &query))
				return query;
		}
		return LOOK_NEXT;
	}
	if (!m_ptr->ml) return LOOK_NEXT;

	*boring = FALSE;
	w->s3 = "";
	int query = look_monster_line(y, x, m_idx, info, *w);
	if (!look_goes_on(query, mode)) return query;
	query = look_monster_carries(y, x, mode, info, m_ptr, w);
	return query ? query : LOOK_NEXT;
}

// The found trap of the grid.
static int look_trap(int y, int x, const look_words &w)
{
	const cave_grid *c_ptr = &cave[y][x];
	if (!(c_ptr->info & CAVE_TRAP_FOUND)) return LOOK_NEXT;
	cptr name = "未知のトラップ";
	if (c_ptr->t_idx > 0 && c_ptr->t_idx < max_t_idx && t_info[c_ptr->t_idx].ident) {
		const trap_kind *t = &t_info[c_ptr->t_idx];
		name = t_name + (english_others ? t->name : t->jname);
	}
	int query = look_line(y, x, format("%s%s%s%s[%s]", w.s1, "トラップ", w.s2, w.s3, name));
	return (query == '\r' || query == '\n') ? LOOK_AGAIN : query;
}

// The terrain, when nothing more telling was said or it is worth saying.
static int look_terrain(int y, int x, cptr *info, bool boring, const look_words &w)
{
	const cave_grid *c_ptr = &cave[y][x];
	int feat = c_ptr->mimic ? c_ptr->mimic : f_info[c_ptr->feat].mimic;
	if (!(c_ptr->info & CAVE_MEMORISED) && !player_can_see_bold(y, x)) feat = 0;
	if (feat >= max_f_idx) feat = 0;
	if (!boring && feat <= 2) return LOOK_NEXT;

	cptr name = look_feature_name(y, x, feat);
	cptr s2 = look_feature_particle(feat, w.s2);
	if (feat == FEAT_FOUNTAIN && (c_ptr->info & CAVE_FOUNTAIN_KNOWN)) {
		cptr potion = look_fountain(c_ptr);
		if (potion) *info = potion;
	}

	char line[320];
	if (wizard) {
		strnfmt(line, sizeof(line), "%s%s%s%s[%s] (%d:%d:%d)", w.s1, name, s2, w.s3, *info, c_ptr->feat, c_ptr->mimic,
		    c_ptr->special);
	} else {
		strnfmt(line, sizeof(line), "%s%s%s%s[%s]", w.s1, name, s2, w.s3, *info);
	}
	int query = look_line(y, x, line);
	return (query == '\r' || query == '\n') ? LOOK_AGAIN : query;
}

int target_set_aux(int y, int x, int mode, cptr info)
{
	for (;;) {
		bool boring = TRUE;
		look_words w = { "", "", "がある。" };
		if (y == py && x == px) w = { "あなたは", "の上", "にいる" };

		if (p_ptr->image) {
			int query = look_line(y, x, format("%s%s%s%s [%s]", w.s1, "何か奇妙な物", w.s2, w.s3, info));
			if (query == '\r' || query == '\n') continue;
			return query;
		}

		look_query = ' ';
		int r = look_monster(y, x, mode, info, &boring, &w);
		if (r >= 0) return r;
		r = look_pile(y, x, mode, info, &boring, &w);
		if (r >= 0) return r;
		r = look_trap(y, x, w);
		if (r == LOOK_AGAIN) continue;
		if (r >= 0) return r;

		r = look_terrain(y, x, &info, boring, w);
		if (r == LOOK_AGAIN) continue;
		if (r >= 0) return r;
		// Nothing more to say: a line ended with Enter starts the grid again.
		if (look_query == '\r' || look_query == '\n') continue;
		return look_query;
	}
}

// One step of the free cursor, kept inside the panel and off the level's
// outer ring (which debug mode may reach).
static void target_free_step(int *y, int *x, int d)
{
	*x += ddx[d];
	*y += ddy[d];
	int lo = wizard ? 0 : 1;
	int hi_x = wizard ? cur_wid : cur_wid - 1;
	int hi_y = wizard ? cur_hgt : cur_hgt - 1;
	if (*x >= hi_x || *x > panel_col_max) (*x)--;
	else if (*x < lo || *x < panel_col_min) (*x)++;
	if (*y >= hi_y || *y > panel_row_max) (*y)--;
	else if (*y < lo || *y < panel_row_min) (*y)++;
}

// The loop over the list of interesting grids: TRUE when done, *flag
// cleared when free mode starts at (*y, *x).
static bool target_set_interesting(int mode, int *m, int *y, int *x, bool *flag)
{
	*y = temp_y[*m];
	*x = temp_x[*m];
	int m_idx = cave[*y][*x].m_idx;
	bool able = target_able(m_idx);
	cptr info = able ? "q止 t決 p自 o現 +次 -前 <方向>" : "q止 p自 o現 +次 -前 <方向>";
	int query = target_set_aux(*y, *x, mode, info);

	switch (query) {
	case ESCAPE:
	case 'q': return TRUE;
	// Past either end the list wraps round when expand_list is on; else the
	// look stays on the end grid with the bell, so that a key pressed once
	// too often is never read as the command it means outside the look.
	case ' ':
	case '*':
	case '+':
		if (*m + 1 < temp_n) (*m)++;
		else if (expand_list) *m = 0;
		else bell();
		return FALSE;
	case '-':
		if (*m > 0) (*m)--;
		else if (expand_list) *m = temp_n - 1;
		else bell();
		return FALSE;
	case '.':
	case '0':
	case '5':
	case 't':
		if (!able) {
			bell();
			return FALSE;
		}
		health_track(m_idx);
		target_who = (s16b)m_idx;
		target_row = (s16b)*y;
		target_col = (s16b)*x;
		return TRUE;
	case 'm': return FALSE;
	case 'p':
		*y = py;
		*x = px;
		*flag = FALSE;
		return FALSE;
	case 'o': *flag = FALSE; return FALSE;
	default: {
		int d = get_keymap_dir((char)query);
		if (!d) {
			bell();
			return FALSE;
		}
		int i = target_pick(temp_y[*m], temp_x[*m], ddy[d], ddx[d]);
		if (i >= 0) *m = i;
		return FALSE;
	}
	}
}

// The free cursor: TRUE when done, *flag set when the list takes over.
static bool target_set_free(int mode, int *y, int *x, bool *flag)
{
	int query = target_set_aux(*y, *x, mode | TARGET_LOOK, "q止 t決 p自 m近 +次 -前 <方向>");
	switch (query) {
	case ESCAPE:
	case 'q': return TRUE;
	case ' ':
	case '*':
	case '+':
	case '-':
	case 'o': return FALSE;
	case '.':
	case '0':
	case '5':
	case 't':
		target_who = -1;
		target_row = (s16b)*y;
		target_col = (s16b)*x;
		return TRUE;
	case 'm': *flag = TRUE; return FALSE;
	case 'p':
		*y = py;
		*x = px;
		return FALSE;
	default: {
		int d = get_keymap_dir((char)query);
		if (!d) bell();
		else target_free_step(y, x, d);
		return FALSE;
	}
	}
}

bool target_set(int mode)
{
	int y = py, x = px, m = 0;
	bool flag = TRUE, done = FALSE;
	target_who = 0;
	target_set_prepare(mode);

	while (!done) {
		if (flag && temp_n) done = target_set_interesting(mode, &m, &y, &x, &flag);
		else done = target_set_free(mode, &y, &x, &flag);
	}

	temp_n = 0;
	prt("", 0, 0);
	return target_who != 0;
}
