// Teleportation: the player and monsters moved across the level by random,
// directed and targeted jumps, the player moved to another level, and word
// of recall started or cancelled. Every search for a grid is bounded: the
// banded search by its passes, the spiral search by its radius and draws.
#include "effects/spells1.h"
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "persist/loadsave.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

bool teleport_player_bypass;

void autosave_level_change(void)
{
	if (!autosave_l) return;
	is_autosave = TRUE;
	msg_print("自動セーブ中");
	do_cmd_save_game();
	is_autosave = FALSE;
}

void player_moved_from(int oy, int ox)
{
	lite_spot(oy, ox);
	lite_spot(py, px);
	verify_panel();
	p_ptr->update |= PU_VIEW | PU_LITE | PU_DISTANCE | PU_FLOW;
	p_ptr->window |= PW_OVERHEAD;
	handle_stuff();
}


namespace {

// Draws outside the distance band are drawn again; this many such draws
// count as one failed try, so a pass always ends.
constexpr int BAND_REDRAWS = 1000;

struct band_search {
	int cy, cx; // the centre
	int dis, min; // the first pass
	int passes;
	bool (*legal)(int y, int x);
};

// The banded search: draws around the centre within min..dis, 500 counted
// tries a pass, then half the minimum and twice the radius.
bool banded_search(const band_search &b, int *ry, int *rx)
{
	int d = b.dis, m = b.min;
	for (int pass = 0; pass < b.passes; pass++) {
		if (d > 200) d = 200;
		for (int tries = 0; tries < 500; tries++) {
			int y = 0, x = 0;
			bool in_band = FALSE;
			for (int redraw = 0; redraw < BAND_REDRAWS && !in_band; redraw++) {
				y = b.cy - d + Rand_div(2 * d + 1);
				x = b.cx - d + Rand_div(2 * d + 1);
				int dist = distance(b.cy, b.cx, y, x);
				in_band = dist >= m && dist <= d;
			}
			if (!in_band || !in_bounds_inner(y, x) || !b.legal(y, x)) continue;
			*ry = y;
			*rx = x;
			return TRUE;
		}
		m /= 2;
		d *= 2;
	}
	return FALSE;
}

bool open_floor(int y, int x)
{
	return cave_floor_grid(&cave[y][x]);
}

// The player's own grid is never one: a thing placed there would stand on
// the player, and a teleport there would be none.
bool player_spot(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	return open_floor(y, x) && !cave_feat_flag(y, x, FF1_PERMANENT) && !c_ptr->o_idx && !c_ptr->m_idx &&
	    !(c_ptr->info & CAVE_VAULT) && !(y == py && x == px);
}

bool monster_spot(int y, int x)
{
	int feat = cave[y][x].feat;
	if (!open_floor(y, x) || cave[y][x].m_idx || (y == py && x == px)) return FALSE;
	return feat != FEAT_GLYPH && !(feat >= FEAT_MINOR_GLYPH && feat <= FEAT_PATTERN_XTRA2) && feat != FEAT_SHOP;
}

bool monster_away_spot(int y, int x)
{
	if (!monster_spot(y, x)) return FALSE;
	return !(cave[y][x].info & CAVE_VAULT) || p_ptr->in_arena || p_ptr->inside_quest;
}

bool player_landing(int y, int x)
{
	return open_floor(y, x) && !cave[y][x].o_idx && !cave[y][x].m_idx;
}

bool monster_landing(int y, int x)
{
	return player_landing(y, x) && !cave_feat_flag(y, x, FF1_PERMANENT) && !(y == py && x == px);
}

// The spiral search: rings of growing radius around (y, x), each tried as
// often as it has grids. Past a radius of SPIRAL_RANDOM_MAX the rest of the
// level is scanned instead, and the nearest legal grid taken (one at random
// among the nearest): the search always ends, also on a level with no room.
constexpr int SPIRAL_RANDOM_MAX = 20;

bool spiral_scan(int y, int x, bool (*legal)(int y, int x), int *ry, int *rx)
{
	int best = -1, seen = 0;
	for (int ny = 1; ny < cur_hgt - 1; ny++) {
		for (int nx = 1; nx < cur_wid - 1; nx++) {
			if (!legal(ny, nx)) continue;
			int d = distance(y, x, ny, nx);
			if (best >= 0 && d > best) continue;
			if (d < best || best < 0) seen = 0;
			best = d;
			if (!Rand_div(++seen)) {
				*ry = ny;
				*rx = nx;
			}
		}
	}
	return best >= 0;
}

bool spiral_search(int y, int x, bool (*legal)(int y, int x), int *ry, int *rx)
{
	for (int d = 0; d <= SPIRAL_RANDOM_MAX; d++) {
		int tries = 4 * d * d + 4 * d + 1;
		for (int i = 0; i <= tries; i++) {
			int ny = y - d + Rand_div(2 * d + 1), nx = x - d + Rand_div(2 * d + 1);
			if (!in_bounds_inner(ny, nx) || !legal(ny, nx)) continue;
			*ry = ny;
			*rx = nx;
			return TRUE;
		}
	}
	return spiral_scan(y, x, legal, ry, rx);
}

bool continuum_blocks(void)
{
	if (!p_ptr->resist_continuum) return FALSE;
	msg_print("時空連続体を歪めることはできない。");
	return TRUE;
}

bool anti_tele_blocks(void)
{
	if (!p_ptr->anti_tele) return FALSE;
	msg_print("不思議な力がテレポートを防いだ！");
	return TRUE;
}

bool level_blocks(void)
{
	if (!(dungeon_flags1 & LF1_NO_TELEPORT)) return FALSE;
	msg_print("特別な階ではテレポートできない...");
	return TRUE;
}


bool monster_ok(int m_idx)
{
	return m_idx > 0 && m_idx < m_max && m_list[m_idx].r_idx;
}

// Moves the monster to the free grid (ny, nx).
void move_monster(int m_idx, int ny, int nx)
{
	sound(SOUND_TPOTHER);
	monster_swap(m_list[m_idx].fy, m_list[m_idx].fx, ny, nx);
}

// Awake monsters that can teleport follow the player.
void teleport_followers(int oy, int ox)
{
	for (int x = ox - 1; x <= ox + 1; x++) {
		for (int y = oy - 1; y <= oy + 1; y++) {
			if (!in_bounds_full(y, x)) continue;
			int m_idx = cave[y][x].m_idx;
			if (!monster_ok(m_idx)) continue;
			const monster_type *m_ptr = &m_list[m_idx];
			const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
			if ((r_ptr->flags6 & RF6_TPORT) && !(r_ptr->flags3 & RF3_RES_TELE) && !m_ptr->csleep)
				teleport_to_player(m_idx);
		}
	}
}

} // namespace

int teleport_distance(int dis)
{
	return dis > 200 ? 200 : dis;
}

void teleport_player(int dis)
{
	if (!teleport_player_bypass && continuum_blocks()) return;
	if (p_ptr->wild_mode) return;
	if (!teleport_player_bypass && (anti_tele_blocks() || level_blocks())) return;

	dis = teleport_distance(dis);
	effect_probe_note(PROBE_DIST, dis);
	int y, x;
	if (!banded_search({ py, px, dis, dis / 2, 100, player_spot }, &y, &x)) return;

	sound(SOUND_TELEPORT);
	int oy = py, ox = px;
	py = (s16b)y;
	px = (s16b)x;
	lite_spot(oy, ox);
	teleport_followers(oy, ox);
	player_moved_from(oy, ox);
}

void get_pos_player(int dis, int *ny, int *nx)
{
	if (dis > 200) dis = 200;
	int y, x;
	if (!banded_search({ py, px, dis, dis / 2, 100, player_spot }, &y, &x)) return;
	*ny = y;
	*nx = x;
}

namespace {

bool directed_spot(int y, int x)
{
	return open_floor(y, x) && !cave[y][x].m_idx && !(y == py && x == px);
}

// One coordinate of a directed draw: along the step when it runs that way,
// spread a third of r either side otherwise.
int directed_coord(int centre, int step, bool along, int r)
{
	if (!along) return centre - r / 3 + Rand_div(2 * (r / 3) + 1);
	int sign = step > 0 ? 1 : -1;
	int span = (r % 2) ? r : r + 1;
	return centre + Rand_div(span) + (sign * r) / 2 - r / 2;
}

} // namespace

void teleport_player_directed(int dis, int dir)
{
	if (dir < 1 || dir > 9 || dir == 5) {
		teleport_player(dis);
		return;
	}
	effect_probe_note(PROBE_DIST, dis);
	int dy = ddy[dir], dx = ddx[dir];
	int r = dis, m = dis / 4;

	for (;;) {
		if (r > 200) {
			teleport_player(dis);
			return;
		}
		for (int tries = 0; tries < 500; tries++) {
			int y = 0, x = 0;
			bool in_band = FALSE;
			for (int redraw = 0; redraw < BAND_REDRAWS && !in_band; redraw++) {
				y = directed_coord(py, dy, dx == 0, r);
				x = directed_coord(px, dx, dy == 0 && dx != 0, r);
				int d = distance(py, px, y, x);
				in_band = d >= m && d <= r;
			}
			if (!in_band || !in_bounds_inner(y, x) || !directed_spot(y, x)) continue;

			sound(SOUND_TELEPORT);
			teleport_player_to(y, x);
			handle_stuff();
			if (cave[y][x].feat == FEAT_SHOP) {
				disturb(0, 0);
				command_new = '_';
			}
			return;
		}
		m /= 2;
		r = MAX(1, r * 2);
	}
}

void teleport_player_to(int ny, int nx)
{
	if (continuum_blocks() || anti_tele_blocks() || level_blocks()) return;

	int y, x;
	if (!spiral_search(ny, nx, player_landing, &y, &x)) return;

	sound(SOUND_TELEPORT);
	int oy = py, ox = px;
	py = (s16b)y;
	px = (s16b)x;
	player_moved_from(oy, ox);
}

void teleport_monster_to(int m_idx, int ny, int nx)
{
	if (continuum_blocks() || anti_tele_blocks()) return;
	if (!monster_ok(m_idx)) return;

	int y, x;
	if (!spiral_search(ny, nx, monster_landing, &y, &x)) return;
	move_monster(m_idx, y, x);
}

void teleport_away(int m_idx, int dis)
{
	if (continuum_blocks()) return;
	if (!monster_ok(m_idx)) return;

	if (dis > 200) dis = 200;
	const monster_type *m_ptr = &m_list[m_idx];
	int y, x;
	if (!banded_search({ m_ptr->fy, m_ptr->fx, dis, dis / 2, 100, monster_away_spot }, &y, &x)) return;
	move_monster(m_idx, y, x);
}

void teleport_to_player(int m_idx)
{
	if (continuum_blocks()) return;
	if (!monster_ok(m_idx)) return;
	if (randint(100) > m_list[m_idx].level) return;

	int y, x;
	if (!banded_search({ py, px, 2, 1, 499, monster_spot }, &y, &x)) return;
	move_monster(m_idx, y, x);
}

void teleport_player_level(void)
{
	if (p_ptr->in_arena || p_ptr->inside_quest) {
		msg_print("効果がなかった。");
		return;
	}
	if (level_blocks() || continuum_blocks()) return;
	if (dungeon_type == 28 || p_ptr->anti_tele) {
		msg_print("不思議な力がテレポートを防いだ！");
		return;
	}

	bool up = dun_level > 0 && (is_quest(dun_level) || dun_level > 126 || Rand_div(100) < 50);
	msg_print(up ? "あなたは天井を突き破って宙へ浮いていく。" : "あなたは床を突き破って沈んでいく。");

	autosave_level_change();
	dun_level = (s16b)(dun_level + (up ? -1 : 1));
	p_ptr->leaving = TRUE;
	sound(SOUND_TPLEVEL);
}

void recall_player(void)
{
	if (dun_level > 0 && max_dlv && dungeon_type < max_d_idx && dun_level < max_dlv[dungeon_type] &&
	    !p_ptr->inside_quest) {
		if (get_check("ここは最深到達階より浅い階です。この階に戻って来ますか？ ")) max_dlv[dungeon_type] = dun_level;
	}

	toggle_recall(14, 21);
}

void toggle_recall(int base, int die)
{
	if (!p_ptr->word_recall) {
		int wait = base + randint(die);
		effect_probe_note(PROBE_DUR, wait);
		p_ptr->word_recall = (s16b)wait;
		msg_print("回りの大気が張りつめてきた...");
	} else {
		p_ptr->word_recall = 0;
		msg_print("張りつめた大気が流れ去った...");
	}
}
