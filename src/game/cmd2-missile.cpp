// Missiles: firing ammunition from the launcher, throwing any object and
// hurling the boomerang; the flight they share, the hit, and what is left
// of the missile afterwards.
#include "game/cmd2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <cstring>

int throw_mult = 1;

// The class that lives by the bow.
#define MAGIC_KEY_ARCHER 10
// How far a missile's target lies along a direction.
#define MISSILE_AIM_STEPS 99

int breakage_chance(const object_type *o_ptr)
{
	int a = 1;
	if (cp_ptr && cp_ptr->magic_key == MAGIC_KEY_ARCHER) a = p_ptr->lev / 10 + 1;
	switch (o_ptr->tval) {
	case TV_SKELETON:
	case TV_LITE:
	case TV_SCROLL: return 50;
	case TV_BOTTLE:
	case TV_FIRESTONE:
	case TV_POTION:
	case TV_POTION2:
	case TV_FLASK:
	case TV_FOOD: return 100;
	case TV_SPIKE:
	case TV_WAND: return 25;
	case TV_SHOT:
	case TV_BOLT: return 25 / a;
	case TV_ARROW: return 50 / a;
	}
	return 10;
}

s16b critical_shot(int weight, int plus, int dam)
{
	int power = weight + (p_ptr->to_h + plus) * 4 + p_ptr->lev * 2 + p_ptr->xtra_crit * 50 + luck(-100, 100);
	if (1 + Rand_div(5000) > power) return (s16b)dam;
	int k = weight + 1 + Rand_div(500);
	long d;
	if (k < 500) {
		msg_print("手ごたえがあった！");
		d = 2L * dam + 5;
	} else if (k < 1000) {
		msg_print("かなりの手ごたえがあった！");
		d = 2L * dam + 10;
	} else {
		msg_print("会心の一撃だ！");
		d = 3L * dam + 15;
	}
	return (s16b)(d > 32767 ? 32767 : d);
}

// ---- The flight ----

enum missile_kind { MISSILE_FIRE,
	MISSILE_THROW,
	MISSILE_BOOMERANG };

struct missile_shot {
	object_type obj; // one object in flight
	missile_kind kind;
	int sy, sx; // where the line starts
	int ty, tx; // where it is aimed
	int y, x; // where it is now
	int range;
	int chance; // to hit, before the distance flown
	int tdam;
	bool reached; // stopped at a monster
	bool hit; // and struck it
	bool hit_wall;
	bool killed;
};

// The point 99 steps along the direction, or the target for direction 5.
static void missile_target(int dir, int *ty, int *tx)
{
	*ty = py + MISSILE_AIM_STEPS * ddy[dir];
	*tx = px + MISSILE_AIM_STEPS * ddx[dir];
	if (dir == DIR_TARGET && target_okay()) {
		*ty = target_row;
		*tx = target_col;
	}
}

static void missile_pause(void)
{
	int d = delay_factor;
	Term_xtra(TERM_XTRA_DELAY, d * d * d);
}

static void draw_missile(const object_type *o_ptr, int y, int x)
{
	if (panel_contains(y, x) && player_can_see_bold(y, x)) {
		byte a;
		char c;
		object_symbol(o_ptr, &a, &c);
		print_rel(c, a, y, x);
		move_cursor_relative(y, x);
		Term_fresh();
		missile_pause();
		lite_spot(y, x);
		Term_fresh();
	} else {
		missile_pause();
	}
}

// A neutral or friendly monster struck by the player turns on it.
static void missile_anger(monster_type *m_ptr)
{
	s32b side = is_friend(m_ptr);
	if (side < 0) return;
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);
	msg_format("%^sは怒った！", m_name);
	if (side == 0) m_ptr->status = MSTATUS_NEUTRAL_M;
	else (void)change_side(m_ptr);
}

static cptr kill_note(const monster_race *r_ptr)
{
	bool dies = (r_ptr->flags3 & (RF3_DEMON | RF3_UNDEAD)) || (r_ptr->flags2 & RF2_STUPID) ||
	    (r_ptr->d_char && std::strchr("Evg", r_ptr->d_char));
	return dies ? "を倒した。" : "は死んだ。";
}

// The missile meets the monster on its grid; it stops there hit or miss.
static void missile_meets(missile_shot &s, int cur_dis)
{
	int m_idx = cave[s.y][s.x].m_idx;
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool visible = m_ptr->ml;
	s.reached = TRUE;
	if (!test_hit_fire(s.chance - cur_dis, r_ptr->ac, visible)) return;
	s.hit = TRUE;

	char o_name[160], m_name[MONSTER_DESC_MAX];
	object_desc(o_name, &s.obj, FALSE, 3);
	monster_desc(m_name, m_ptr, 0);
	if (s.kind == MISSILE_FIRE && visible) missile_anger(m_ptr);
	if (visible) {
		msg_format("%sが%sに命中した。", o_name, m_name);
		monster_race_track(m_ptr->r_idx, m_ptr->ego);
		health_track(m_idx);
	} else {
		msg_format("%sが敵を捕捉した。", o_name);
	}

	s32b special = 0;
	int dam = tot_dam_aux(&s.obj, s.tdam, m_ptr, &special);
	dam = critical_shot(s.obj.weight, s.obj.to_h, dam);
	if (dam < 0) dam = 0;
	if (wizard)
		msg_format(s.kind == MISSILE_THROW ? "%d/%dのダメージを与えた。" : "%d/%d のダメージを与えた。", dam, m_ptr->hp);

	bool fear = FALSE;
	cptr note = kill_note(r_ptr);
	if (mon_take_hit(m_idx, dam, &fear, note)) {
		s.killed = TRUE;
		return;
	}
	message_pain(m_idx, dam);
	attack_special(m_ptr, special, dam);
	if (fear && m_ptr->ml) {
		sound(SOUND_FLEE);
		msg_format("%^sは恐怖して逃げ出した！", m_name);
	}
	// Thrown and hurled objects anger what they leave alive, seen or not;
	// a potion's kind is the potion's own business.
	bool potion = k_info[s.obj.k_idx].tval == TV_POTION;
	if (s.kind != MISSILE_FIRE && !(s.kind == MISSILE_THROW && potion)) missile_anger(m_ptr);
}

// Grid by grid along the line until the range, the target, a wall or a
// monster ends it.
static void missile_fly(missile_shot &s)
{
	handle_stuff();
	s.reached = s.hit = s.hit_wall = s.killed = FALSE;
	s.y = s.sy;
	s.x = s.sx;
	for (int cur_dis = 0; cur_dis <= s.range && !(s.y == s.ty && s.x == s.tx);) {
		int ny = s.y, nx = s.x;
		mmove2(&ny, &nx, s.sy, s.sx, s.ty, s.tx);
		if (!in_bounds_full(ny, nx) || !(f_info[cave[ny][nx].feat].flags1 & FF1_FLOOR) || cave[ny][nx].feat == FEAT_MON_TRAP) {
			s.hit_wall = TRUE;
			break;
		}
		s.y = ny;
		s.x = nx;
		cur_dis++;
		draw_missile(&s.obj, s.y, s.x);
		if (cave[s.y][s.x].m_idx) {
			missile_meets(s, cur_dis);
			break;
		}
	}
}

// One object of the item leaves the pack or the floor as the missile.
static void split_missile(int item, object_type *q_ptr)
{
	object_type *o_ptr = get_object(item);
	object_copy(q_ptr, o_ptr);
	q_ptr->number = 1;
	if (item >= 0) {
		inven_item_increase(item, -1);
		inven_item_describe(item);
		inven_item_optimize(item);
	} else {
		floor_item_increase(-item, -1);
		floor_item_optimize(-item);
	}
}

// ---- Firing ----

int launcher_multiplier(const object_type *j_ptr)
{
	return launcher_might(j_ptr->sval) + p_ptr->xtra_might;
}

// Whether the first weapon is of the kind the character has trained with.
static bool trained_weapon(void)
{
	return (race_class_flags1() & PR1_HACK_WEAPON) && inventory[INVEN_WIELD].tval == p_ptr->class_extra[CLASS_EXTRA_SONG];
}

int fire_chance(const object_type *q_ptr, const object_type *j_ptr)
{
	int bonus = p_ptr->to_h + q_ptr->to_h + j_ptr->to_h;
	if (trained_weapon()) bonus -= p_ptr->lev / 2;
	else if ((race_class_flags1() & PR1_BLESS_WEAPON) && p_ptr->icky_wield) bonus += 15;
	int chance = p_ptr->skill_thb + bonus * 3 - p_ptr->lev;
	return chance < 5 ? 5 : chance;
}

// Ammunition carrying a projection bursts where it stops.
static void missile_burst(const missile_shot &s)
{
	static const struct {
		int mult, rad;
	} burst[] = { { 1, 2 }, { 2, 3 }, { 4, 4 } };
	int mult = s.obj.sval < 3 ? burst[s.obj.sval].mult : 2;
	int rad = s.obj.sval < 3 ? burst[s.obj.sval].rad : 0;
	int dam = (damroll(s.obj.dd, s.obj.ds) + s.obj.to_d) * mult;
	(void)project(WHO_PLAYER, rad, s.y, s.x, dam, s.obj.pval2,
	    PROJECT_JUMP | PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

static bool item_tester_hook_nothing(object_type *)
{
	return FALSE;
}

// The ammunition to fire: the quiver when it holds the right kind, else
// one chosen from the pack or the floor.
static bool fire_ammunition(int *item)
{
	const object_type *q = &inventory[INVEN_AMMO];
	if (q->k_idx && p_ptr->tval_ammo && q->tval == p_ptr->tval_ammo) {
		*item = INVEN_AMMO;
		return TRUE;
	}
	// A launcher that fires nothing offers nothing to fire.
	if (p_ptr->tval_ammo) item_tester_tval = p_ptr->tval_ammo;
	else item_tester_hook = item_tester_hook_nothing;
	// With ammunition in the pack or underfoot the prompt asks for it at
	// once: the empty quiver is worth a word only when none is at hand, as
	// "not equipped" before a shot that then flies reads as a refusal.
	bool at_hand = FALSE;
	for (int i = 0; i < INVEN_PACK && !at_hand; i++) at_hand = inventory[i].k_idx && item_tester_okay(&inventory[i]);
	int floor_first[1], floor_num = 0;
	if (!at_hand) at_hand = scan_floor(floor_first, &floor_num, py, px, 0x01 | 0x04);
	if (!at_hand) msg_print("発射されるアイテムを装備していません。");
	return get_item(item, "どれを撃ちますか? ", "発射されるアイテムがありません。", USE_INVEN | USE_FLOOR);
}

static void fire_flights(missile_shot &s, int ricochets)
{
	// Each ricochet is used up before the next flight: the loop ends.
	for (;;) {
		missile_fly(s);
		bool explosive = s.obj.pval2 != 0;
		if (explosive) missile_burst(s);
		int chance = s.reached ? breakage_chance(&s.obj) : 0;
		bool broken = explosive || rand_int(100) < chance;
		if (!broken && s.reached && ricochets > 0 && rand_int(100) < p_ptr->lev + 45) {
			ricochets--;
			int dir;
			do {
				dir = rand_int(10);
			} while (dir == 5);
			s.ty = py + MISSILE_AIM_STEPS * ddy[dir];
			s.tx = px + MISSILE_AIM_STEPS * ddx[dir];
			char o_name[160];
			object_desc(o_name, &s.obj, FALSE, 3);
			msg_format("%sが跳ねた！", o_name);
			s.sy = s.y;
			s.sx = s.x;
			continue;
		}
		(void)drop_near(&s.obj, broken ? 100 : -1, s.y, s.x);
		return;
	}
}

void do_cmd_fire(void)
{
	object_type *j_ptr = &inventory[INVEN_BOW];
	if (!j_ptr->k_idx) {
		msg_print("射撃用の武器を持っていない。");
		return;
	}
	int item;
	if (!fire_ammunition(&item)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;

	missile_shot s{};
	s.kind = MISSILE_FIRE;
	split_missile(item, &s.obj);
	sound(SOUND_SHOOT);

	int mult = launcher_multiplier(j_ptr);
	s.tdam = (damroll(s.obj.dd, s.obj.ds) + s.obj.to_d + j_ptr->to_d) * mult;
	s.range = 10 + 5 * mult;
	s.chance = fire_chance(&s.obj, j_ptr);
	energy_use = 100 / (p_ptr->num_fire > 0 ? p_ptr->num_fire : 1);

	int ricochets = 0;
	if (cp_ptr && cp_ptr->magic_key == MAGIC_KEY_ARCHER) ricochets = p_ptr->lev / 10 - 1 > 0 ? p_ptr->lev / 10 - 1 : 0;
	s.sy = py;
	s.sx = px;
	missile_target(dir, &s.ty, &s.tx);
	fire_flights(s, ricochets);
}

// ---- Throwing ----

static int throw_range(const object_type *o_ptr)
{
	int m = 10 + 2 * (throw_mult - 1);
	int d = o_ptr->weight > 10 ? o_ptr->weight : 10;
	int range = (adj_str_blow[p_ptr->stat_ind[A_STR]] + 20) * m / d;
	return range > m ? m : range;
}

// A throw's range, damage and chance by the thrower's strength and skill,
// and its flight from the thrower.
static void throw_flight(missile_shot &s, int dir, int to_h)
{
	s.range = throw_range(&s.obj);
	s.tdam = (damroll(s.obj.dd, s.obj.ds) + s.obj.to_d) * throw_mult;
	s.chance = p_ptr->skill_tht + to_h * 3;
	energy_use = 100;
	s.sy = py;
	s.sx = px;
	missile_target(dir, &s.ty, &s.tx);
	missile_fly(s);
}

// Where a thrown object comes down: a potion shatters on a monster or a
// wall (or by chance) and spills its effect.
static void throw_lands(missile_shot &s)
{
	int chance = s.reached ? breakage_chance(&s.obj) : 0;
	if (k_info[s.obj.k_idx].tval != TV_POTION) {
		(void)drop_near(&s.obj, chance, s.y, s.x);
		return;
	}
	if (!s.reached && !s.hit_wall && 1 + rand_int(100) >= chance) {
		(void)drop_near(&s.obj, 0, s.y, s.x);
		return;
	}
	char o_name[160];
	object_desc(o_name, &s.obj, FALSE, 3);
	msg_format("%sは砕け散った！", o_name);
	if (potion_smash_effect(WHO_PLAYER, s.y, s.x, s.obj.sval) && cave[s.y][s.x].m_idx)
		missile_anger(&m_list[cave[s.y][s.x].m_idx]);
}

void do_cmd_throw(void)
{
	int item;
	if (!get_item(&item, "どのアイテムを投げますか? ", "投げるアイテムがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if ((o_ptr->ident & IDENT_CURSED) && (f4 & TR4_CURSE_NO_DROP)) {
		msg_print("ふーむ、どうやらこのアイテムを投げることはできないようだ。");
		return;
	}
	int dir;
	if (!get_aim_dir(&dir)) return;

	missile_shot s{};
	s.kind = MISSILE_THROW;
	// A thrown wand takes its share of the stack's charges.
	s32b share = (o_ptr->tval == TV_WAND && o_ptr->number) ? o_ptr->pval / o_ptr->number : 0;
	if (o_ptr->tval == TV_WAND && o_ptr->number > 1) o_ptr->pval -= share;
	split_missile(item, &s.obj);
	if (s.obj.tval == TV_WAND) s.obj.pval = share;

	int to_h = trained_weapon() ? p_ptr->to_h - p_ptr->lev / 2 : p_ptr->to_h;
	throw_flight(s, dir, to_h);
	throw_lands(s);
}

// ---- The boomerang ----

void do_cmd_boomerang(void)
{
	object_type *o_ptr = &inventory[INVEN_BOW];
	// The key comes here only for a boomerang; with none left there is nothing to hurl.
	if (o_ptr->tval != TV_BOOMERANG) {
		msg_print("射撃用の武器を持っていない。");
		return;
	}
	int dir;
	if (!get_aim_dir(&dir)) return;

	missile_shot s{};
	s.kind = MISSILE_BOOMERANG;
	object_copy(&s.obj, o_ptr);
	s.obj.number = 1;
	throw_flight(s, dir, p_ptr->to_h);

	// It may break on what it struck; otherwise it flies back.
	if (s.hit && !artifact_p(o_ptr) && rand_int(100) < breakage_chance(o_ptr)) {
		char o_name[160];
		object_desc(o_name, o_ptr, FALSE, 3);
		msg_format("%sが壊れた。", o_name);
		inven_item_increase(INVEN_BOW, -1);
		inven_item_optimize(INVEN_BOW);
		return;
	}
	int ty = s.ty, tx = s.tx;
	for (int step = 0; step <= s.range && !(s.y == py && s.x == px); step++) {
		mmove2(&s.y, &s.x, ty, tx, py, px);
		draw_missile(&s.obj, s.y, s.x);
	}
}
