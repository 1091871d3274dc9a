// Effects that rebuild or relight whole areas: wiping an area to floor, the
// destruction of an area, the earthquake, and the flood fill that lights or
// darkens a room. No effect here leaves the player or a monster that cannot
// live in rock inside a wall: grids they keep are never turned to rock.
#include "effects/spells2.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

namespace {

// Callers loop over the square around the centre; this trims it to the circle and rejects grids
// off the level, so it has to run before cave is indexed.
bool in_disc(int y1, int x1, int y, int x, int r)
{
	return in_bounds_inner(y, x) && distance(y1, x1, y, x) <= r;
}

void forget_grid(int y, int x)
{
	cave[y][x].info &= ~(CAVE_MEMORISED | CAVE_LIT | CAVE_VAULT | CAVE_IN_ROOM);
}

// Refuses in two ways: a level flagged LF1_NO_GENO tells the player why, while being inside a
// quest refuses without a message.
bool area_refused(void)
{
	if (dungeon_flags1 & LF1_NO_GENO) {
		msg_print("特別な階では不可能です！");
		return TRUE;
	}
	return p_ptr->inside_quest != 0;
}

void area_updates(void)
{
	p_ptr->update |= PU_UN_VIEW | PU_UN_LITE | PU_VIEW | PU_LITE | PU_MONSTERS | PU_FLOW;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
}

// Deletes the grid's monster unless it is a companion; TRUE when a monster
// is left standing there.
bool clear_monster(int y, int x)
{
	int m_idx = cave[y][x].m_idx;
	if (m_idx <= 0) return FALSE;
	if (m_list[m_idx].status == MSTATUS_COMPANION) return TRUE;
	delete_monster(y, x);
	// Reads the grid again after the deletion, so the answer reflects what really stands there
	// now.
	return cave[y][x].m_idx != 0;
}

} // namespace

void wipe(int y1, int x1, int r)
{
	if (area_refused()) return;

	for (int y = y1 - r; y <= y1 + r; y++) {
		for (int x = x1 - r; x <= x1 + r; x++) {
			if (!in_disc(y1, x1, y, x, r)) continue;
			forget_grid(y, x);
			// The result is ignored on purpose of the loop: a companion stays, and its grid still
			// becomes floor, as does the player's, since floor can hold both.
			clear_monster(y, x);
			delete_object(y, x);
			place_floor(y, x);
		}
	}
	area_updates();
}

// Rebuilds the disc at random but leaves three kinds of grid as they are: the player's, the
// centre, and one where a monster still stands. They lose only their map memory, light and room
// flags.
void destroy_area(int y1, int x1, int r, bool)
{
	effect_probe_note(PROBE_RAD, r);
	bool flash = FALSE;
	if (area_refused()) return;

	for (int y = y1 - r; y <= y1 + r; y++) {
		for (int x = x1 - r; x <= x1 + r; x++) {
			if (!in_disc(y1, x1, y, x, r)) continue;
			forget_grid(y, x);
			if (y == py && x == px) {
				flash = TRUE;
				continue;
			}
			if (y == y1 && x == x1) continue;
			if (clear_monster(y, x)) continue;
			// Grids that cave_valid_bold rejects keep both their feature and their objects, so
			// this test must come before delete_object.
			if (!cave_valid_bold(y, x)) continue;

			delete_object(y, x);
			// Out of 200: 0-19 gives granite (10%), 20-69 quartz (25%), 70-99 magma (15%) and
			// 100-199 floor (50%).
			int t = Rand_div(200);
			if (t < 20)
				cave[y][x].feat = FEAT_WALL_EXTRA;
			else if (t < 70)
				cave[y][x].feat = FEAT_QUARTZ;
			else if (t < 100)
				cave[y][x].feat = FEAT_MAGMA;
			else
				cave[y][x].feat = FEAT_FLOOR;
		}
	}

	if (flash) {
		msg_print("燃えるような閃光が発生した！");
		// Either resistance prevents the blindness entirely. Otherwise 11 to 20 turns are added to
		// what is already running.
		if (!p_ptr->resist_blind && !p_ptr->resist_lite) set_blind(p_ptr->blind + 11 + Rand_div(10));
	}
	area_updates();
}

// ---- The earthquake ----

namespace {

// The centre sits at index 16, so a quake of radius 12 uses indices 4 to 28, and the neighbours
// tested as refuges reach 3 to 29. Raising the radius limit to 16 or more would push damaged grids
// off the map.
#define QUAKE_MAP 32
#define QUAKE_MAX_RAD 12

struct quake_map {
	int cy, cx;
	bool hurt[QUAKE_MAP][QUAKE_MAP];

	// Grids outside the map count as damaged, so nobody flees there.
	bool damaged(int y, int x) const
	{
		int my = QUAKE_MAP / 2 + y - cy, mx = QUAKE_MAP / 2 + x - cx;
		if (my < 0 || my >= QUAKE_MAP || mx < 0 || mx >= QUAKE_MAP) return TRUE;
		return hurt[my][mx];
	}
	void set(int y, int x, bool v)
	{
		int my = QUAKE_MAP / 2 + y - cy, mx = QUAKE_MAP / 2 + x - cx;
		if (my < 0 || my >= QUAKE_MAP || mx < 0 || mx >= QUAKE_MAP) return;
		hurt[my][mx] = v;
	}
};

// A random one of the safe grids around (y, x), each as likely.
bool pick_safe_spot(const quake_map &qm, int y, int x, bool (*safe)(int y, int x), int *sy, int *sx)
{
	// Picks in one pass: the nth safe grid replaces the choice with chance 1/n. With three, the
	// first survives with 1 x 1/2 x 2/3 = 1/3, like the others. With none, *sy and *sx are left
	// untouched.
	int seen = 0;
	for (int i = 0; i < 8; i++) {
		int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
		if (!in_bounds_full(ny, nx) || qm.damaged(ny, nx) || !safe(ny, nx)) continue;
		seen++;
		if (!Rand_div(seen)) {
			*sy = ny;
			*sx = nx;
		}
	}
	return seen > 0;
}

bool player_safe(int y, int x)
{
	return cave_floor_grid(&cave[y][x]) && !cave[y][x].m_idx;
}

// Stricter than player_safe: it also excludes the player's own grid, glyphs and the pattern range,
// so a fleeing monster never lands on those.
bool monster_safe(int y, int x)
{
	int feat = cave[y][x].feat;
	return cave_floor_grid(&cave[y][x]) && !cave[y][x].m_idx && !(y == py && x == px) && feat != FEAT_GLYPH &&
	    !(feat >= FEAT_MINOR_GLYPH && feat <= FEAT_PATTERN_XTRA2);
}

// Moves the player to a safe neighbour or, when there is none, deals 300 damage on the spot. With
// a refuge, one roll in three avoids damage altogether; the other two cost 10d4 and add 1 to 50
// stun.
void quake_player(quake_map &qm)
{
	int sy = py, sx = px;
	int damage = 0;
	bool safe = pick_safe_spot(qm, py, px, player_safe, &sy, &sx);

	switch (Rand_div(3)) {
	case 0: msg_print("ダンジョンの壁が崩れた！"); break;
	case 1: msg_print("ダンジョンの床が不自然にねじ曲がった！"); break;
	default: msg_print("ダンジョンが揺れた！崩れた岩が頭に降ってきた！"); break;
	}

	if (!safe) {
		msg_print("あなたはひどい怪我を負った！");
		damage = 300;
	} else {
		switch (Rand_div(3)) {
		case 0: msg_print("降り注ぐ岩をうまく避けた！"); break;
		case 1:
			msg_print("岩石があなたに直撃した!");
			damage = damroll(10, 4);
			set_stun(p_ptr->stun + 1 + Rand_div(50));
			break;
		default:
			msg_print("あなたは床と壁との間に挟まれてしまった！");
			damage = damroll(10, 4);
			set_stun(p_ptr->stun + 1 + Rand_div(50));
			break;
		}
		int oy = py, ox = px;
		py = (s16b)sy;
		px = (s16b)sx;
		lite_spot(oy, ox);
		lite_spot(py, px);
		verify_panel();
	}

	// Matters when the player could not move: the mark on their grid is cleared. After a move the
	// new grid was already unmarked, and the one left behind stays marked for quake_rubble.
	qm.set(py, px, FALSE);
	if (damage > 0) take_hit(damage, "地震");
}

void quake_monster(quake_map &qm, int y, int x)
{
	int m_idx = cave[y][x].m_idx;
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	// Monsters that pass or kill walls are unhurt and stay put. Their grid keeps its mark, so it
	// may become rock around them.
	if (r_ptr->flags2 & (RF2_PASS_WALL | RF2_KILL_WALL)) return;

	int sy = y, sx = x;
	// A monster that never moves counts as having no refuge, so it takes the 200 damage instead of
	// 4d8.
	bool safe = !(r_ptr->flags1 & RF1_NEVER_MOVE) && pick_safe_spot(qm, y, x, monster_safe, &sy, &sx);

	char m_name[80];
	monster_desc(m_name, m_ptr, 0);
	msg_format("%^sは痛みで泣き叫んだ!", m_name);

	int damage = safe ? damroll(4, 8) : 200;
	m_ptr->csleep = 0;
	m_ptr->hp = (s16b)(m_ptr->hp - damage);
	// Exactly 0 hit points still survives; only a negative total kills. The name was fetched
	// earlier because the monster is gone after the deletion.
	if (m_ptr->hp < 0) {
		msg_format("%^sは岩の下敷きになった!", m_name);
		delete_monster(y, x);
		return;
	}
	if (!safe) {
		// A survivor with nowhere to go keeps its grid open.
		qm.set(y, x, FALSE);
		return;
	}

	// The refuge is an undamaged grid, so the scan in earthquake cannot hurt the same monster
	// twice.
	monster_swap(y, x, sy, sx);
}

// Swaps open and solid: a grid that was not floor opens up, while a floor grid becomes 20%
// granite, 50% quartz or 30% magma. Objects are deleted in both cases.
void quake_rubble(int y, int x)
{
	if (!cave_valid_bold(y, x)) return;
	delete_object(y, x);
	if (!cave_floor_grid(&cave[y][x])) {
		cave[y][x].feat = FEAT_FLOOR;
		return;
	}
	int t = Rand_div(100);
	if (t < 20)
		cave[y][x].feat = FEAT_WALL_EXTRA;
	else if (t < 70)
		cave[y][x].feat = FEAT_QUARTZ;
	else
		cave[y][x].feat = FEAT_MAGMA;
}

} // namespace

// Works in strict order: mark the damaged grids, move the player, move or kill monsters, then
// change the terrain. Refuges are chosen against the finished marks, and rock falls only once the
// grids have been vacated.
void earthquake(int cy, int cx, int r)
{
	if (p_ptr->inside_quest) return;
	if (r > QUAKE_MAX_RAD) r = QUAKE_MAX_RAD;
	effect_probe_note(PROBE_RAD, r);

	quake_map qm{};
	qm.cy = cy;
	qm.cx = cx;
	bool hurt_player = FALSE;

	for (int y = cy - r; y <= cy + r; y++) {
		for (int x = cx - r; x <= cx + r; x++) {
			if (!in_disc(cy, cx, y, x, r)) continue;
			forget_grid(y, x);
			if (y == cy && x == cx) continue;
			// Rolls 85 to 99 pass, so about 15% of the grids are damaged; the centre never is.
			if (Rand_div(100) > 84) {
				qm.set(y, x, TRUE);
				if (y == py && x == px) hurt_player = TRUE;
			}
		}
	}

	if (hurt_player) quake_player(qm);

	for (int y = cy - r; y <= cy + r; y++) {
		for (int x = cx - r; x <= cx + r; x++) {
			if (!in_disc(cy, cx, y, x, r) || !qm.damaged(y, x)) continue;
			int m_idx = cave[y][x].m_idx;
			if (m_idx > 0 && m_idx < m_max && m_list[m_idx].r_idx) quake_monster(qm, y, x);
		}
	}

	for (int y = cy - r; y <= cy + r; y++) {
		for (int x = cx - r; x <= cx + r; x++) {
			if (!in_disc(cy, cx, y, x, r) || !qm.damaged(y, x)) continue;
			if (y == py && x == px) continue;
			quake_rubble(y, x);
		}
	}

	// Hit points and positions may have changed, so distances and the health bar are refreshed
	// besides the view and the map.
	p_ptr->update |= PU_UN_VIEW | PU_UN_LITE | PU_VIEW | PU_LITE | PU_DISTANCE | PU_FLOW;
	p_ptr->redraw |= PR_MAP | PR_HEALTH;
	p_ptr->window |= PW_OVERHEAD;
}

// ---- Room light ----

void cave_temp_room_aux(int y, int x)
{
	if (!in_bounds_full(y, x)) return;
	cave_grid *c_ptr = &cave[y][x];
	// The mark keeps a grid from being listed twice. It stays set until cave_temp_room_lite or
	// cave_temp_room_unlite clears it, so each fill must be followed by one of them.
	if (c_ptr->info & CAVE_TEMP_MARK) return;
	if (!(c_ptr->info & CAVE_IN_ROOM)) return;
	if (temp_n >= TEMP_MAX) return;

	c_ptr->info |= CAVE_TEMP_MARK;
	temp_y[temp_n] = (byte)y;
	temp_x[temp_n] = (byte)x;
	temp_n++;
}

// Fills the list with the room around (y1, x1); walls join it but do not
// spread it further.
static void cave_temp_room_fill(int y1, int x1)
{
	static const int fill_dy[8] = { 1, -1, 0, 0, 1, -1, -1, 1 };
	static const int fill_dx[8] = { 0, 0, 1, -1, 1, -1, 1, -1 };

	cave_temp_room_aux(y1, x1);
	// temp_n grows while the loop runs, which makes the list its own queue. A start grid outside
	// any room leaves it empty, and nothing happens.
	for (int i = 0; i < temp_n; i++) {
		int y = temp_y[i], x = temp_x[i];
		if (!cave_floor_grid(&cave[y][x])) continue;
		for (int k = 0; k < 8; k++) cave_temp_room_aux(y + fill_dy[k], x + fill_dx[k]);
	}
}

static void wake_in_light(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->csleep) return;
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	// A smart monster always wakes, a stupid one in 10% of cases and the rest in 25%; smart wins
	// if both flags are set.
	int chance = (r_ptr->flags2 & RF2_SMART) ? 100 : (r_ptr->flags2 & RF2_STUPID) ? 10
	                                                                              : 25;
	if (Rand_div(100) >= chance) return;
	m_ptr->csleep = 0;
	if (m_ptr->ml) {
		char m_name[80];
		monster_desc(m_name, m_ptr, 0);
		msg_format("%^sが目を覚ました。", m_name);
	}
}

void cave_temp_room_lite(void)
{
	for (int i = 0; i < temp_n; i++) {
		int y = temp_y[i], x = temp_x[i];
		cave_grid *c_ptr = &cave[y][x];
		c_ptr->info &= ~CAVE_TEMP_MARK;
		c_ptr->info |= CAVE_LIT;
		if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max && m_list[c_ptr->m_idx].r_idx) {
			// Updated before the waking roll, because wake_in_light reads ml to decide whether the
			// player gets a message.
			update_mon(c_ptr->m_idx, FALSE);
			wake_in_light(c_ptr->m_idx);
		}
		note_spot(y, x);
		lite_spot(y, x);
	}
	temp_n = 0;
}

void cave_temp_room_unlite(void)
{
	for (int i = 0; i < temp_n; i++) {
		int y = temp_y[i], x = temp_x[i];
		cave_grid *c_ptr = &cave[y][x];
		c_ptr->info &= ~(CAVE_TEMP_MARK | CAVE_LIT);
		// Only plain floor is forgotten; doors, walls and other features of the room stay on the
		// player's map.
		if (c_ptr->feat == FEAT_FLOOR) {
			c_ptr->info &= ~CAVE_MEMORISED;
			note_spot(y, x);
		}
		if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max && m_list[c_ptr->m_idx].r_idx) update_mon(c_ptr->m_idx, FALSE);
		lite_spot(y, x);
	}
	temp_n = 0;
}

void lite_room(int y1, int x1)
{
	cave_temp_room_fill(y1, x1);
	cave_temp_room_lite();
}

void unlite_room(int y1, int x1)
{
	cave_temp_room_fill(y1, x1);
	cave_temp_room_unlite();
}

// The projection is limited by rad, but lite_room then lights the whole connected room whatever
// its size. The answer is TRUE even if nothing changed.
bool lite_area(int dam, int rad)
{
	if (!p_ptr->blind) msg_print("白い光が辺りを覆った。");
	project(WHO_PLAYER, rad, py, px, dam, GF_LITE_WEAK, PROJECT_GRID | PROJECT_KILL);
	lite_room(py, px);
	return TRUE;
}

bool unlite_area(int dam, int rad)
{
	if (!p_ptr->blind) msg_print("暗闇が辺りを覆った。");
	project(WHO_PLAYER, rad, py, px, dam, GF_DARK_WEAK, PROJECT_GRID | PROJECT_KILL);
	unlite_room(py, px);
	return TRUE;
}
