// The step of a monster's turn: for each chosen direction in turn, what
// stands in the way (runes, trees, walls, webs, doors, gates, inscriptions,
// the player, other monsters, the terrain), then the move itself with what
// lies on the new grid.
#include "monster/melee2-turn.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/traps.h"
#include "monster/melee1.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"

// One direction's try.
struct step_try {
	int oy, ox; // where the monster stands
	int ny, nx; // the grid it tries
	cave_grid *c_ptr;
	bool do_move;
};

static bool grid_in_view(int y, int x)
{
	return (cave[y][x].info & CAVE_IN_VIEW) != 0;
}

static void forget_grid(int y, int x)
{
	cave[y][x].info &= ~CAVE_MEMORISED;
}

// A rune on the way: not passed, unless the monster breaks or disarms it
// (a draw against its level) and the grid becomes floor.
static bool break_rune(int y, int x, int chance, int level, cptr remembered_text)
{
	if ((int)Rand_div(chance) + 1 >= level) return FALSE;
	if (cave[y][x].info & CAVE_MEMORISED) msg_print(remembered_text);
	forget_grid(y, x);
	cave_set_feat(y, x, FEAT_FLOOR);
	return TRUE;
}

// Opens, unlocks or bashes a door; the turn is used whatever happens.
static void try_door(monster_turn *t, step_try *s)
{
	monster_type *m_ptr = t->m_ptr;
	const monster_race *r = &t->r;
	int feat = s->c_ptr->feat;
	bool allowed = is_friend(m_ptr) <= 0 || p_ptr->pet_open_doors;
	bool may_bash = TRUE, opened = FALSE, bashed = FALSE;

	t->do_turn = TRUE;

	if ((r->flags2 & RF2_OPEN_DOOR) && allowed) {
		if (feat == FEAT_DOOR_HEAD || feat == FEAT_SECRET) {
			opened = TRUE;
			may_bash = FALSE;
		} else if (feat < FEAT_STUCK_HEAD) {
			if (feat - FEAT_DOOR_HEAD < (int)Rand_div(m_ptr->hp / 10)) {
				cave_set_feat(s->ny, s->nx, FEAT_DOOR_HEAD);
				may_bash = FALSE;
			}
		}
	}

	if (may_bash && !opened && (r->flags2 & RF2_BASH_DOOR) && allowed) {
		if (((feat - FEAT_DOOR_HEAD) & 7) < (int)Rand_div(m_ptr->hp / 10)) {
			msg_print("ドアを叩き開ける音がした！");
			if (disturb_minor) disturb(0, 0);
			bashed = TRUE;
			s->do_move = TRUE;
		}
	}

	if (!opened && !bashed) return;
	if (opened) t->did_open_door = TRUE;
	if (bashed) t->did_bash_door = TRUE;
	s->c_ptr->mimic = 0;
	if (bashed && Rand_div(100) < 50) cave_set_feat(s->ny, s->nx, FEAT_BROKEN);
	else cave_set_feat(s->ny, s->nx, FEAT_OPEN);
	if (grid_in_view(s->ny, s->nx)) t->do_view = TRUE;
}

// Rule 5: walls, webs and doors, for a grid no simpler rule let through.
static void try_obstacle(monster_turn *t, step_try *s)
{
	const monster_race *r = &t->r;
	u32b ff = f_info[s->c_ptr->feat].flags1;
	int feat = s->c_ptr->feat;
	if (ff & FF1_PERMANENT) return;

	if ((ff & FF1_CAN_LEVITATE) && (r->flags7 & RF7_CAN_FLY)) {
		s->do_move = TRUE;
		return;
	}
	if ((ff & FF1_CAN_PASS) && (r->flags2 & RF2_PASS_WALL)) {
		s->do_move = TRUE;
		t->did_pass_wall = TRUE;
		return;
	}
	if ((ff & FF1_CAN_PASS) && (r->flags2 & RF2_KILL_WALL)) {
		s->do_move = TRUE;
		t->did_kill_wall = TRUE;
		forget_grid(s->ny, s->nx);
		cave_set_feat(s->ny, s->nx, FEAT_FLOOR);
		if (Rand_div(20) == 0) msg_print("ギシギシいう音が聞こえる。");
		if (grid_in_view(s->ny, s->nx)) t->do_view = TRUE;
		return;
	}
	if ((ff & FF1_WEB) && (r->flags7 & RF7_SPIDER)) {
		s->do_move = TRUE;
		return;
	}
	if (feat >= FEAT_DOOR_HEAD && feat <= FEAT_SECRET) try_door(t, s);
}

// A gate carries the monster to its partner's neighbourhood, at a price in
// hit points for those the cold between can hurt.
static void try_gate(monster_turn *t, step_try *s)
{
	monster_type *m_ptr = t->m_ptr;
	int ty = (s->c_ptr->special >> 8) & 0xFF, tx = s->c_ptr->special & 0xFF;
	if (!in_bounds_inner(ty, tx)) {
		s->do_move = FALSE;
		return;
	}
	get_pos_player(10, &ty, &tx);
	if (!in_bounds_inner(ty, tx) || cave[ty][tx].m_idx || (ty == py && tx == px)) {
		s->do_move = FALSE;
		return;
	}
	if (!(t->r.flags3 & RF3_IM_COLD)) {
		int cost = 2 * distance(ty, tx, s->oy, s->ox);
		if (m_ptr->hp - cost < 1) {
			s->do_move = FALSE;
			return;
		}
		m_ptr->hp = (s16b)(m_ptr->hp - cost);
	}
	s->ny = ty;
	s->nx = tx;
	s->c_ptr = &cave[ty][tx];
}

// Rules 1 to 6: whether the way onto the grid is open.
int scripted_goal_m_idx;
int scripted_goal_y, scripted_goal_x;

static void judge_way(monster_turn *t, step_try *s)
{
	const monster_race *r = &t->r;
	int feat = s->c_ptr->feat;
	bool player_grid = (s->ny == py && s->nx == px);

	// A door standing open bars nobody, though its feature is no floor.
	s->do_move = cave_floor_grid(s->c_ptr) || feat == FEAT_MON_TRAP || feat == FEAT_OPEN || feat == FEAT_BROKEN;
	// Nor does the staircase a script sends a monster to: Maeglin makes for
	// the one of Gondolin and stands on it.
	if (t->m_idx == scripted_goal_m_idx && s->ny == scripted_goal_y && s->nx == scripted_goal_x &&
	    (feat == FEAT_LESS || feat == FEAT_MORE))
		s->do_move = TRUE;

	if (feat == FEAT_GLYPH && !(r->flags1 & RF1_NEVER_BLOW)) {
		s->do_move = break_rune(s->ny, s->nx, 550, t->m_ptr->level, "守りのルーンが壊れた！");
	} else if (feat == FEAT_TREES && (r->flags9 & RF9_KILL_TREES)) {
		s->do_move = TRUE;
		forget_grid(s->ny, s->nx);
		cave_set_feat(s->ny, s->nx, FEAT_FELLED_TREE);
	} else if (player_grid || s->c_ptr->m_idx) {
		s->do_move = TRUE;
	} else if (!s->do_move) {
		try_obstacle(t, s);
	}

	if (s->do_move && s->c_ptr->feat == FEAT_MINOR_GLYPH && !(r->flags1 & RF1_NEVER_BLOW))
		s->do_move = break_rune(s->ny, s->nx, 99, t->m_ptr->level, "爆発のルーンは解除された。");

	if (s->do_move && s->c_ptr->feat == FEAT_BETWEEN) try_gate(t, s);

	int ins = s->c_ptr->inscription;
	if (s->do_move && ins > 0 && ins < MAX_INSCRIPTIONS && ins != 6 && (inscription_info[ins].when & INSCRIP_EXEC_MONST)) {
		if (!execute_inscription((byte)ins, (byte)s->ny, (byte)s->nx) && !(s->ny == py && s->nx == px))
			s->do_move = FALSE;
	}
}

// Rule 9: into another monster. Returns 1 when the turn ended, 0 when the
// step may go on (s->do_move tells whether it still stands).
static int meet_monster(monster_turn *t, step_try *s)
{
	monster_type *m_ptr = t->m_ptr;
	const monster_race *r = &t->r;
	int t_idx = s->c_ptr->m_idx;
	monster_type *y_ptr = &m_list[t_idx];
	s32b y_mexp = race_info_idx(y_ptr->r_idx, y_ptr->ego)->mexp;

	if ((r->flags2 & RF2_KILL_BODY) && y_mexp < r->mexp && cave_floor_grid(s->c_ptr) &&
	    !(is_friend(m_ptr) > 0 && is_friend(y_ptr) > 0)) {
		t->did_kill_body = TRUE;
		delete_monster(s->ny, s->nx);
		return 0;
	}
	if (!is_enemy(m_ptr, y_ptr) && !m_ptr->confused) {
		if ((r->flags2 & RF2_MOVE_BODY) && y_mexp < r->mexp && cave_floor_grid(s->c_ptr) &&
		    cave_floor_grid(&cave[s->oy][s->ox]))
			t->did_move_body = TRUE;
		else
			s->do_move = FALSE;
		return 0;
	}

	s->do_move = FALSE;
	if (y_ptr->hp < 0) return 0;
	hack_message_pain_may_silent = TRUE;
	bool attacked = monst_attack_monst(t->m_idx, t_idx);
	hack_message_pain_may_silent = FALSE;
	return attacked ? 1 : 0;
}

// What lies on the new grid: a monster trap, then the pile in order. TRUE
// when the turn ended (the monster died or took a body).
static bool items_on_grid(monster_turn *t, step_try *s);

// Rule 11: the move itself, swapping with a pushed monster.
static bool make_move(monster_turn *t, step_try *s)
{
	monster_type *m_ptr = t->m_ptr;
	int other = s->c_ptr->m_idx;

	t->do_turn = TRUE;
	monster_swap(s->oy, s->ox, s->ny, s->nx);
	// A monster pushed past wakes up.
	if (other) m_list[other].csleep = 0;

	if (s->c_ptr->inscription == 6 && (inscription_info[6].when & INSCRIP_EXEC_MONST)) {
		execute_inscription(6, (byte)s->ny, (byte)s->nx);
		if (!m_ptr->r_idx) return TRUE;
	}

	if (m_ptr->ml && (disturb_move || ((m_ptr->mflag & MFLAG_IN_VIEW) && disturb_near)) &&
	    (is_friend(m_ptr) < 0 || disturb_pets))
		disturb(0, 0);

	return items_on_grid(t, s);
}

// Whether the object is too precious, or too deadly to the race, to touch.
static bool monster_refuses(const monster_race *r, const object_type *o_ptr)
{
	if (artifact_p(o_ptr)) return TRUE;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	u32b hated = 0;
	if (f1 & TR1_SLAY_ORC) hated |= RF3_ORC;
	if (f1 & TR1_SLAY_TROLL) hated |= RF3_TROLL;
	if (f1 & TR1_SLAY_GIANT) hated |= RF3_GIANT;
	if (f1 & TR1_SLAY_DRAGON) hated |= RF3_DRAGON;
	if (f1 & TR1_SLAY_DEMON) hated |= RF3_DEMON;
	if (f1 & TR1_SLAY_UNDEAD) hated |= RF3_UNDEAD;
	if (f1 & TR1_SLAY_ANIMAL) hated |= RF3_ANIMAL;
	if (f1 & TR1_SLAY_EVIL) hated |= RF3_EVIL;
	if (f5 & TR5_KILL_DEMON) hated |= RF3_DEMON;
	if (f5 & TR5_KILL_UNDEAD) hated |= RF3_UNDEAD;
	return (r->flags3 & hated) != 0;
}

// A taker keeps the object (while monsters carry things) at the head of
// its chain.
static void monster_carry(monster_type *m_ptr, int m_idx, int o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	if (!testing_carry) {
		delete_object_idx(o_idx);
		return;
	}
	excise_object_idx(o_idx);
	o_ptr->held_m_idx = (s16b)m_idx;
	o_ptr->iy = o_ptr->ix = 0;
	o_ptr->marked = 0;
	o_ptr->next_o_idx = m_ptr->hold_o_idx;
	m_ptr->hold_o_idx = (s16b)o_idx;
}

static void handle_object(monster_turn *t, step_try *s, int o_idx)
{
	monster_type *m_ptr = t->m_ptr;
	const monster_race *r = &t->r;
	object_type *o_ptr = &o_list[o_idx];
	bool seen = grid_in_view(s->ny, s->nx);
	char m_name[80], o_name[160];
	monster_desc(m_name, m_ptr, 0x04);
	object_desc(o_name, o_ptr, TRUE, 3);

	if (monster_refuses(r, o_ptr)) {
		if ((r->flags2 & RF2_TAKE_ITEM) && seen && m_ptr->ml)
			msg_format("%^sは%sを拾おうとしたが、だめだった。", m_name, o_name);
	} else if (r->flags2 & RF2_TAKE_ITEM) {
		t->did_take_item = TRUE;
		if (seen) msg_format("%^sが%sを拾った。", m_name, o_name);
		monster_carry(m_ptr, t->m_idx, o_idx);
	} else {
		t->did_kill_item = TRUE;
		if (seen) msg_format("%^sが%sを押し潰した。", m_name, o_name);
		delete_object_idx(o_idx);
	}
}

static bool items_on_grid(monster_turn *t, step_try *s)
{
	monster_type *m_ptr = t->m_ptr;
	const monster_race *r = &t->r;
	if (s->c_ptr->feat == FEAT_MON_TRAP && mon_hit_trap(t->m_idx)) return TRUE;
	if (!m_ptr->r_idx) return TRUE;

	// A pile never holds more objects than the list has slots.
	s16b next = 0;
	for (s16b o_idx = s->c_ptr->o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max;
	     o_idx = next, guard++) {
		object_type *o_ptr = &o_list[o_idx];
		next = o_ptr->next_o_idx;
		if (o_ptr->tval == TV_GOLD) continue;
		if (o_ptr->tval == TV_CORPSE && (r->flags7 & RF7_POSSESSOR) && ai_possessor(t->m_idx, o_idx)) return TRUE;
		if ((r->flags2 & (RF2_TAKE_ITEM | RF2_KILL_ITEM)) && is_friend(m_ptr) <= 0) handle_object(t, s, o_idx);
	}
	return FALSE;
}

// One direction: 1 when the turn ended at once, else 0 (t->do_turn says
// whether the try used the turn).
static int try_direction(monster_turn *t, int d)
{
	monster_type *m_ptr = t->m_ptr;
	if (d == 5) d = ddd[Rand_div(8)];

	step_try s{};
	s.oy = m_ptr->fy;
	s.ox = m_ptr->fx;
	s.ny = s.oy + ddy[d];
	s.nx = s.ox + ddx[d];
	if (!in_bounds_full(s.ny, s.nx)) return 0;
	s.c_ptr = &cave[s.ny][s.nx];

	judge_way(t, &s);

	if (s.do_move && s.ny == py && s.nx == px) {
		s.do_move = FALSE;
		if (!(t->r.flags1 & RF1_NEVER_BLOW)) {
			(void)make_attack_normal(t->m_idx, 1);
			t->do_turn = TRUE;
		}
	}

	int feat = s.c_ptr->feat;
	if (s.do_move && feat >= FEAT_PATTERN_START && feat <= FEAT_PATTERN_XTRA2 && !t->do_turn) s.do_move = FALSE;

	if (s.do_move && s.c_ptr->m_idx && meet_monster(t, &s)) return 1;

	if (s.do_move && (!monster_can_cross_terrain(s.c_ptr->feat, &t->r) || (t->r.flags1 & RF1_NEVER_MOVE)))
		s.do_move = FALSE;

	t->do_move = s.do_move;
	if (s.do_move && make_move(t, &s)) return 1;
	return 0;
}

bool monster_try_directions(monster_turn *t)
{
	for (int i = 0; i < 8 && t->mm[i]; i++) {
		if (try_direction(t, t->mm[i])) return TRUE;
		// A death during the try frees the slot.
		if (!t->m_ptr->r_idx) return TRUE;
		if (t->do_turn) break;
	}
	return FALSE;
}
