// One step of the player: which grids may be entered, the borders of the
// overland areas, the scripts' say on a move, friends pushed past and
// enemies fought, what blocks the way (and opening, digging or disarming
// it), the rules of the pattern, and what happens on arrival.
//
// Holds: player_can_enter, pattern_tile, pattern_seq, move_player and
// move_player_aux in named steps.
#include "game/cmd1.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "town/store.h"

// The shifting class; its body word's bit 0x80 is the wall form.
#define MAGIC_KEY_SHIFTER 6
#define SHIFTER_WALL_FORM 0x80

namespace {

const feature_kind &feat_info(int feat)
{
	return f_info[feat];
}

bool wall_former(void)
{
	return cp_ptr && cp_ptr->magic_key == MAGIC_KEY_SHIFTER &&
	    (p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS] & SHIFTER_WALL_FORM);
}

bool carries_too_much(void)
{
	return calc_total_weight() >= (s32b)adj_str_wgt[p_ptr->stat_ind[A_STR]] * 50;
}

bool pattern_feat(int feat)
{
	return feat >= FEAT_PATTERN_START && feat <= FEAT_PATTERN_XTRA2;
}

// The direction an erratic body or the ice turns the step to.
int random_dir(void)
{
	return Rand_div(9) + 1;
}

bool dazed(void)
{
	return p_ptr->confused || p_ptr->stun || p_ptr->image;
}

} // namespace

bool player_can_enter(byte feat)
{
	bool former = wall_former();
	if (feat == FEAT_DEEP_LAVA || feat == FEAT_SHAL_LAVA) {
		if (!p_ptr->wild_mode) return TRUE;
		return p_ptr->resist_fire || p_ptr->immune_fire || p_ptr->oppose_fire || p_ptr->ffall;
	}
	if (feat == FEAT_DEEP_WATER) {
		if (!p_ptr->wild_mode) return TRUE;
		return !carries_too_much() || p_ptr->ffall;
	}
	if (feat == FEAT_TREES)
		return p_ptr->fly || (race_class_flags1() & PR1_PASS_TREE) || p_ptr->mimic_form == 7;

	u32b f = feat_info(feat).flags1;
	if (p_ptr->climb && (f & FF1_CAN_CLIMB)) return TRUE;
	if (p_ptr->fly && (f & (FF1_CAN_FLY | FF1_CAN_LEVITATE))) return TRUE;
	if (former && (f & FF1_FLOOR)) return FALSE;
	if (p_ptr->ffall && (f & FF1_CAN_LEVITATE)) return TRUE;
	if ((p_ptr->wraith_form || former) && (f & FF1_CAN_PASS)) return TRUE;
	if (f & FF1_NO_WALK) return FALSE;
	if (f & FF1_WEB) {
		return p_ptr->body_monster && (race_info_idx(p_ptr->body_monster, 0)->flags7 & RF7_SPIDER);
	}
	return TRUE;
}

bool pattern_tile(int y, int x)
{
	return pattern_feat(cave[y][x].feat);
}

bool pattern_seq(int c_y, int c_x, int n_y, int n_x)
{
	int cur = cave[c_y][c_x].feat, next = cave[n_y][n_x].feat;
	bool cur_p = pattern_feat(cur), next_p = pattern_feat(next);
	if (!cur_p && !next_p) return TRUE;
	if (next == FEAT_PATTERN_START) {
		if (cur_p || dazed()) return TRUE;
		return get_check("真直の道を歩き始めると、全てを歩かなければなりません。いいですか？");
	}
	if (next == FEAT_PATTERN_END || next == FEAT_PATTERN_OLD || next == FEAT_PATTERN_XTRA2) {
		if (cur_p) return TRUE;
		msg_print("真直の道を歩くにはスタート地点から歩き始めなくてはなりません。");
		return FALSE;
	}
	if (next == FEAT_PATTERN_XTRA1 || cur == FEAT_PATTERN_XTRA1) return TRUE;
	if (cur == FEAT_PATTERN_START) {
		if (next_p) return TRUE;
		msg_print("真直の道は正しい順序で歩かねばなりません。");
		return FALSE;
	}
	if (cur == FEAT_PATTERN_END || cur == FEAT_PATTERN_OLD || cur == FEAT_PATTERN_XTRA2) {
		if (next_p) return TRUE;
		msg_print("真直の道を踏み外してはいけません。");
		return FALSE;
	}
	if (!cur_p) {
		msg_print("真直の道を歩くにはスタート地点から歩き始めなくてはなりません。");
		return FALSE;
	}
	// The four path segments follow one another round.
	int ok_move = (cur == FEAT_PATTERN_4) ? FEAT_PATTERN_1 : cur + 1;
	if (next == ok_move || next == cur) return TRUE;
	msg_print(next_p ? "真直の道は正しい順序で歩かねばなりません。" : "真直の道を踏み外してはいけません。");
	return FALSE;
}

void move_player(int dir, int do_pickup)
{
	move_player_aux(dir, do_pickup, FALSE, TRUE);
}

namespace {

// Step 1 and 2: an erratic body and the ice turn the step.
int erratic_direction(int dir)
{
	if (p_ptr->body_monster && !p_ptr->disembodied) {
		u32b f1 = race_info_idx(p_ptr->body_monster, 0)->flags1;
		int chance = 0;
		if ((f1 & RF1_RAND_25) && (f1 & RF1_RAND_50)) chance = 74;
		else if (f1 & RF1_RAND_50) chance = 49;
		else if (f1 & RF1_RAND_25) chance = 24;
		if (chance && Rand_div(100) < chance) dir = random_dir();
	}
	if (cave[py][px].feat == FEAT_ICE && !p_ptr->fly && !p_ptr->ffall &&
	    (int)Rand_div(100) < 70 - p_ptr->lev) {
		dir = random_dir();
		msg_print("氷の床で足を滑らせた。");
	}
	return dir;
}

// Step 5: stepping off a local area onto the next one of the overland map.
bool leave_overland_area(int y, int x)
{
	if (dun_level || p_ptr->wild_mode || p_ptr->inside_quest) return FALSE;
	bool top = y == 0, bottom = y == cur_hgt - 1, left = x == 0, right = x == cur_wid - 1;
	if (!top && !bottom && !left && !right) return FALSE;
	if (!in_bounds_full(y, x) || !player_can_enter(cave[y][x].mimic)) return FALSE;

	int wy = 0, wx = 0, oy = y, ox = x;
	if (top) wy = -1, oy = cur_hgt - 2;
	if (bottom) wy = 1, oy = 1;
	if (left) wx = -1, ox = cur_wid - 2;
	if (right) wx = 1, ox = 1;
	p_ptr->wilderness_y += wy;
	p_ptr->wilderness_x += wx;
	p_ptr->oldpy = (s16b)oy;
	p_ptr->oldpx = (s16b)ox;
	ambush_flag = FALSE;
	p_ptr->leaving = TRUE;
	return TRUE;
}

bool weapon_is_black_blade(void)
{
	const object_type *w = &inventory[INVEN_WIELD];
	return w->k_idx && w->art_name && streq(quark_str(w->art_name), "'Stormbringer'");
}

enum move_outcome { MOVE_STAND,
	MOVE_STOP,
	MOVE_GO,
	MOVE_PUSHED,
	MOVE_END };

// Step 7: a friend is pushed past (MOVE_PUSHED) or stands in the way
// (MOVE_STOP); anyone else is fought (MOVE_STAND).
move_outcome monster_in_the_way(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	monster_type *m_ptr = &m_list[c_ptr->m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool berserk = (p_ptr->muta2 & 0x00000001L) && p_ptr->shero;
	if (is_friend(m_ptr) > 0 && m_ptr->ml && !dazed() && !berserk && pattern_seq(py, px, y, x) &&
	    player_can_enter(c_ptr->feat)) {
		m_ptr->csleep = 0;
		monster_race_track(m_ptr->r_idx, m_ptr->ego);
		health_track(c_ptr->m_idx);
		if (weapon_is_black_blade() && (int)Rand_div(1000) + 1 > 666) {
			py_attack(y, x, -1);
			return MOVE_STAND;
		}
		char m_name[MONSTER_DESC_MAX];
		monster_desc(m_name, m_ptr, 0);
		if (cave_floor_grid(&cave[py][px]) || (r_ptr->flags2 & RF2_PASS_WALL)) {
			msg_format("%sを押し退けた。", m_name);
			int m_idx = c_ptr->m_idx;
			m_ptr->fy = (byte)py;
			m_ptr->fx = (byte)px;
			cave[py][px].m_idx = (s16b)m_idx;
			c_ptr->m_idx = 0;
			update_mon(m_idx, TRUE);
			return MOVE_PUSHED;
		}
		msg_format("%^sが邪魔だ！", m_name);
		energy_use = 0;
		return MOVE_STOP;
	}
	py_attack(y, x, -1);
	return MOVE_STAND;
}

// The text a feature blocks the way with: the one it is shown as.
cptr blocking_text(const cave_grid *c_ptr)
{
	int shown = c_ptr->mimic ? c_ptr->mimic : f_info[c_ptr->feat].mimic;
	if (!shown) shown = c_ptr->feat;
	return f_text + f_info[shown].block;
}

void keep_turn_unless_dazed(void)
{
	if (!dazed()) energy_use = 0;
}

// Step 8, the grid refused: it is felt in the dark, or known and opened,
// dug or reported. MOVE_END when an action took over.
move_outcome walk_into_obstacle(int y, int x, int dir)
{
	cave_grid *c_ptr = &cave[y][x];
	int feat = c_ptr->feat;
	disturb(0, 0);
	if (p_ptr->prob_travel && passwall(dir, TRUE)) return MOVE_END;

	// Felt, not seen: blind, out of sight, or in sight but without light.
	if (!(c_ptr->info & CAVE_MEMORISED) && !player_can_see_bold(y, x)) {
		if (feat == FEAT_RUBBLE) msg_print("岩石が行く手をはばんでいるようだ。");
		else if (feat <= FEAT_DOOR_TAIL) msg_print("ドアが行く手をはばんでいるようだ。");
		else msg_format("%sようだ。", blocking_text(c_ptr));
		c_ptr->info |= CAVE_MEMORISED;
		lite_spot(y, x);
	} else if (feat == FEAT_RUBBLE) {
		if (easy_tunnel) {
			(void)do_cmd_tunnel_aux(y, x, dir);
			return MOVE_END;
		}
		msg_print("岩石が行く手をはばんでいる。");
		keep_turn_unless_dazed();
	} else if (feat <= FEAT_DOOR_TAIL) {
		if (easy_open) {
			if (easy_open_door(y, x)) return MOVE_END;
		} else {
			msg_print("ドアが行く手をはばんでいる。");
			keep_turn_unless_dazed();
		}
	} else if (easy_tunnel) {
		(void)do_cmd_tunnel_aux(y, x, dir);
		return MOVE_END;
	} else {
		msg_format("%s。", blocking_text(c_ptr));
		keep_turn_unless_dazed();
	}
	sound(SOUND_HITWALL);
	return MOVE_STOP;
}

// A grid whose only object is a corpse.
static bool lone_corpse(const cave_grid *c_ptr)
{
	s16b o = c_ptr->o_idx;
	if (o <= 0 || o >= o_max) return FALSE;
	const object_type *o_ptr = &o_list[o];
	return o_ptr->tval == TV_CORPSE && !o_ptr->next_o_idx;
}

// Step 10: what the player finds on the new grid.
void arrive(int oy, int ox, int do_pickup, int run)
{
	lite_spot(oy, ox);
	lite_spot(py, px);
	verify_panel();
	if (dun_level && d_info && (d_info[dungeon_type].flags1 & DF1_FORGET)) wiz_dark();
	p_ptr->update |= PU_VIEW | PU_LITE | PU_FLOW | PU_DISTANCE;
	if (!run) p_ptr->window |= PW_OVERHEAD;

	cave_grid *c_ptr = &cave[py][px];
	int shown = c_ptr->mimic ? c_ptr->mimic : c_ptr->feat;
	if (shown == FEAT_MORE && c_ptr->special && d_info && c_ptr->special < max_d_idx)
		msg_format("%sがある。", d_text + d_info[c_ptr->special].text);
	else if (f_info[shown].text > F_TEXT_BUILTIN && f_text[f_info[shown].text])
		msg_print(f_text + f_info[shown].text);

	if (p_ptr->skill_fos > 49 || !Rand_div(50 - p_ptr->skill_fos)) search();
	if (p_ptr->searching) search();
	// Stepping over a body takes it only when asked for (staying or the
	// pickup key): picking up on foot would gather every corpse of a fight
	// until the character is slowed.
	if (lone_corpse(c_ptr)) do_pickup = FALSE;
	carry(do_pickup);

	if (c_ptr->feat == FEAT_SHOP || castle_office_store(c_ptr->feat) >= 0) {
		disturb(0, 0);
		command_new = '_';
	} else if (c_ptr->feat >= FEAT_ALTAR_HEAD && c_ptr->feat <= FEAT_ALTAR_TAIL) {
		const feature_kind *f = &f_info[c_ptr->feat];
		msg_format("%sがある。", f_name + (english_others ? f->name : f->jname));
	} else if (c_ptr->t_idx && !(f_info[c_ptr->feat].flags1 & FF1_DOOR)) {
		disturb(0, 0);
		if (!(c_ptr->info & CAVE_TRAP_FOUND)) {
			msg_print("トラップだ！");
			pick_trap(py, px);
		}
		hit_trap();
	} else if (c_ptr->inscription > 0 && c_ptr->inscription < MAX_INSCRIPTIONS) {
		const inscription_type *ins = &inscription_info[c_ptr->inscription];
		msg_format("銘が刻まれている: %s", ins->text);
		if (ins->when & INSCRIP_EXEC_WALK) (void)execute_inscription((byte)c_ptr->inscription, (byte)py, (byte)px);
	}
}

} // namespace

void move_player_aux(int dir, int do_pickup, int run, bool disarm)
{
	if (dir < 1 || dir > 9) return;
	dir = erratic_direction(dir);
	int y = py + ddy[dir], x = px + ddx[dir];

	if (p_ptr->wild_mode) {
		p_ptr->oldpy = (s16b)(ddy[dir] > 0 ? 1 : ddy[dir] < 0 ? 64
		                                                      : 33);
		p_ptr->oldpx = (s16b)(ddx[dir] > 0 ? 1 : ddx[dir] < 0 ? 196
		                                                      : 99);
	}
	if (leave_overland_area(y, x)) return;
	if (!in_bounds_full(y, x)) return;
	if (process_hooks(HOOK_MOVE, "(d,d)", y, x)) return;

	cave_grid *c_ptr = &cave[y][x];
	move_outcome outcome = MOVE_GO;
	if (c_ptr->m_idx && (m_list[c_ptr->m_idx].ml || player_can_enter(c_ptr->feat))) {
		outcome = monster_in_the_way(y, x);
	} else if (c_ptr->feat == FEAT_DARK_PIT && !p_ptr->ffall) {
		msg_print("裂け目を横切ることはできません。");
		running = 0;
		return;
	} else if (easy_disarm && disarm && c_ptr->t_idx && (c_ptr->info & CAVE_TRAP_FOUND)) {
		(void)do_cmd_disarm_aux(y, x, dir, do_pickup);
		return;
	} else if (!player_can_enter(c_ptr->feat)) {
		outcome = walk_into_obstacle(y, x, dir);
	}
	if (outcome == MOVE_END) return;

	// The push past asked the pattern already; every other outcome asks now.
	if (outcome != MOVE_PUSHED && !pattern_seq(py, px, y, x)) {
		keep_turn_unless_dazed();
		disturb(0, 0);
	} else if (outcome == MOVE_PUSHED || outcome == MOVE_GO) {
		int oy = py, ox = px;
		py = (s16b)y;
		px = (s16b)x;
		arrive(oy, ox, do_pickup, run);
	}
	if (p_ptr->wild_mode) {
		if (wizard) msg_format("y:%d, x:%d", py, px);
		reveal_wilderness_around_player(py, px, 0, 3);
		// The depth line names the area under the player.
		p_ptr->redraw |= PR_DEPTH;
	}
}
