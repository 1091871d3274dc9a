// The mindcrafter's twelve mind powers: their rows, information texts and
// effects, the backlash of a failed one, the displacement gate, and the
// rows of the spell sub-window.
#include "magic/cmd7-frame.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon-world.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// clang-format off
const magic_power mindcraft_powers[MINDCRAFT_POWERS] = {
	{ 1, 1, 15, "Precognition", "霊視", "モンスター、罠、周囲の地形を感知する。高レベルでは周囲を明るくする。" },
	{ 2, 1, 20, "Neural Blast", "神経攻撃", "敵の精神に打撃を与える。" },
	{ 3, 2, 25, "Minor Displacement", "小転移", "短い距離をテレポートする。" },
	{ 7, 6, 35, "Major Displacement", "大転移", "テレポートする。高レベルでは他者もテレポートする。" },
	{ 9, 7, 50, "Domination", "精神支配", "モンスターを魅了する。" },
	{ 11, 7, 30, "Pulverise", "念動音波弾", "純粋な音による攻撃。" },
	{ 13, 12, 50, "Character Armour", "鎧化", "物理/元素の盾を作り出す。" },
	{ 15, 12, 60, "Psychometry", "サイコメトリー", "アイテムの感知/鑑定" },
	{ 18, 10, 45, "Mind Wave", "精神波動", "精神波動を放射し、敵の精神を壊す。" },
	{ 23, 15, 50, "Adrenaline Channeling", "アドレナリン・ドーピング", "自身のダメージや状態を癒し、動きを速める。" },
	{ 25, 10, 40, "Psychic Drain", "サイキック・ドレイン", "敵の生命を吸収し、自らの魔力とする。" },
	{ 28, 20, 45, "Telekinetic Wave", "念動衝撃波", "純粋な念動力による強力な衝撃波。" },
};
// clang-format on

void mindcraft_info(char *buf, int power)
{
	int lev = p_ptr->lev;
	// Powers 0, 4 and 7 have no case below, so their text stays empty and can still be appended to
	// a menu row.
	buf[0] = '\0';
	switch (power) {
	// The dice must stay equal to those mind_neural_blast rolls: at level 30 both give 10d5 (3 +
	// 29 / 4 and 3 + 30 / 15).
	case 1: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%dd%d", 3 + (lev - 1) / 4, 3 + lev / 15); break;
	case 2: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 範囲:%d", lev < 25 ? 10 : lev + 2); break;
	case 3: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 範囲:%d", 5 * lev); break;
	case 5: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%dd8", 8 + (lev - 5) / 4); break;
	case 6: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 期間:%d", lev); break;
	case 8: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%d", lev * ((lev - 5) / 10 + 1)); break;
	case 9: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 期間:11-%d", lev + lev / 2); break;
	case 10: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%dd6", lev / 2); break;
	case 11: strnfmt(buf, MAGIC_POWER_INFO_LEN, " 損傷:%d", lev < 40 ? 3 * lev : 4 * lev); break;
	}
}

namespace {

// Mapping starts at level 20 and becomes wiz_lite from 45; detect_all replaces the separate
// detections from 30; timed ESP is added from 25 to 39.
bool mind_precognition(int lev)
{
	bool found = FALSE;
	if (lev > 44) wiz_lite();
	else if (lev > 19) map_area();
	if (lev > 29) {
		found = detect_all();
	} else {
		found = detect_monsters_normal();
		// The level test stands first, so a detection not yet earned is not run. A miss leaves an
		// earlier hit in found.
		if (lev > 14 && detect_monsters_invis()) found = TRUE;
		if (lev > 4 && detect_traps()) found = TRUE;
	}
	if (lev >= 25 && lev <= 39) set_tim_esp(p_ptr->tim_esp + lev);
	// Mapping and ESP do not count as finds: this can follow a fully mapped level.
	if (!found) msg_print("安全な気がする。");
	return TRUE;
}

bool mind_neural_blast(int lev)
{
	int dir;
	// FALSE goes back before anything has been rolled or fired, so a cancelled aim leaves no
	// effect behind.
	if (!get_aim_dir(&dir)) return FALSE;
	int d = damroll(3 + (lev - 1) / 4, 3 + lev / 15);
	// A beam 2 x lev times in 100: always from level 50.
	if (Rand_div(100) < 2 * lev) fire_beam(GF_PSI, dir, d);
	else fire_ball(GF_PSI, dir, d, 0);
	return TRUE;
}

// Where the far end of the gate may open: free floor outside vaults, in
// reach, and not missed by the roll.
bool mind_gate_grid(int y, int x, int lev)
{
	// Must come first: the next line indexes cave with these coordinates.
	if (!in_bounds_inner(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr) || c_ptr->m_idx) return FALSE;
	if (y == py && x == px) return FALSE;
	if (c_ptr->info & CAVE_VAULT) return FALSE;
	// With to_s 10 at level 30 the reach is 30 + 2 + 30 = 62 grids.
	if (distance(y, x, py, px) > 3 * p_ptr->to_s + 2 + lev) return FALSE;
	// One miss in lev * lev / 2, so 1 in 312 at level 25. The divisor would be 0 at level 1, but
	// mind_minor_displacement calls the gate from level 25 up.
	return Rand_div(lev * lev / 2) != 0;
}

// Opens a gate under the player whose far end is the chosen grid, or a
// random one near the player when the choice fails.
bool mind_gate(int lev)
{
	// Refusing with TRUE means the attempt still costs mana and time, unlike leaving the target
	// prompt below.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階では不可能です！");
		return TRUE;
	}
	msg_print("間隙への扉が開いた。目的地を選んで下さい。");
	int x, y;
	if (!tgt_pt(&x, &y)) return FALSE;
	// Charged after the prompt, so that cancelling is free. At level 25 the gate takes 35 energy
	// beyond the turn, at level 50 only 10.
	p_ptr->energy += lev - 60;
	if (!mind_gate_grid(y, x, lev)) {
		msg_print("間隙を正しく抜け出せなかった!");
		p_ptr->energy -= 100;
		// The -1 pair fails in_bounds_inner, so a search that leaves the coordinates unset is
		// caught below before they index the cave.
		y = x = -1;
		get_pos_player(10 + p_ptr->to_s / 2, &y, &x);
		// Nowhere near to open the far end: the gate does not form.
		if (!in_bounds_inner(y, x) || (y == py && x == px)) return TRUE;
	}
	cave_set_feat(py, px, FEAT_BETWEEN);
	cave_set_feat(y, x, FEAT_BETWEEN);
	// Each end stores the other's position as y * 256 + x: row 10, column 30 becomes 2590. The
	// s16b holds this for rows up to 127.
	cave[py][px].special = (s16b)(y * 256 + x);
	cave[y][x].special = (s16b)(py * 256 + px);
	return TRUE;
}

bool mind_minor_displacement(int lev)
{
	if (lev < 25) {
		teleport_player(10);
		return TRUE;
	}
	return mind_gate(lev);
}

bool mind_major_displacement(int lev)
{
	// Done before the teleport, so it works from the place the player is leaving.
	if (lev > 29) banish_monsters(lev);
	teleport_player(5 * lev);
	return TRUE;
}

bool mind_domination(int lev)
{
	// From level 30 there is no aim to cancel, so the power is spent once chosen.
	if (lev > 29) {
		charm_monsters(2 * lev);
		return TRUE;
	}
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	fire_ball(GF_DOMINATION, dir, lev, 0);
	return TRUE;
}

bool mind_pulverise(int lev)
{
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	// Radius 0 up to level 20, 1 from 21, 2 from 28, 3 from 36.
	int rad = lev < 21 ? 0 : (lev - 20) / 8 + 1;
	fire_ball(GF_SOUND, dir, damroll(8 + (lev - 5) / 4, 8), rad);
	return TRUE;
}

// Durations add to what is still running. Acid joins the shield at level 15, then fire, cold,
// electricity and poison at 20, 25, 30 and 35.
bool mind_character_armour(int lev)
{
	set_shield(p_ptr->shield + lev, 50, 0);
	if (lev > 14) set_oppose_acid(p_ptr->oppose_acid + lev);
	if (lev > 19) set_oppose_fire(p_ptr->oppose_fire + lev);
	if (lev > 24) set_oppose_cold(p_ptr->oppose_cold + lev);
	if (lev > 29) set_oppose_elec(p_ptr->oppose_elec + lev);
	if (lev > 34) set_oppose_pois(p_ptr->oppose_pois + lev);
	return TRUE;
}

bool mind_psychometry(int lev)
{
	if (lev > 39) ident_spell();
	else psychometry();
	return TRUE;
}

bool mind_wave(int lev)
{
	msg_print("精神を捻じ曲げる波動を発生させた！");
	// At level 25 this is 25 * 3 = 75. The weaker form below it is a burst around the player:
	// radius 3 and 27 damage at level 18.
	if (lev > 24) mindblast_monsters(lev * ((lev - 5) / 10 + 1));
	else project(WHO_PLAYER, 2 + lev / 10, py, px, 3 * lev / 2, GF_PSI, PROJECT_KILL);
	return TRUE;
}

bool mind_adrenaline(int lev)
{
	set_afraid(0);
	set_stun(0);
	hp_player(lev);
	// One roll serves both heroism and speed: 11 to 44 turns at level 23.
	int t = 10 + randint(3 * lev / 2);
	if (lev > 34) set_shero(p_ptr->shero + t);
	else set_hero(p_ptr->hero + t);
	if (p_ptr->fast) set_fast(p_ptr->fast + t);
	else set_fast(t);
	return TRUE;
}

bool mind_psychic_drain(int lev)
{
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	// The radius is 0 until level 35, then 1, and 2 from 45. A ball that reports an effect costs
	// up to 150 energy on top of the turn.
	if (fire_ball(GF_PSI_DRAIN, dir, damroll(lev / 2, 6), (lev - 25) / 10)) p_ptr->energy -= randint(150);
	return TRUE;
}

bool mind_telekinetic_wave(int lev)
{
	msg_print("念動力の波動を周囲に発生させた！");
	// Unlike mind_wave's burst, this one also carries the grid and item flags. Damage jumps from
	// 117 at level 39 to 160 at 40.
	project(WHO_PLAYER, 3 + lev / 10, py, px, lev < 40 ? 3 * lev : 4 * lev, GF_TELEKINESIS,
	    PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
	return TRUE;
}

// Indexed by row number, so the order must match mindcraft_powers and the cases of mindcraft_info.
bool (*const mind_effects[MINDCRAFT_POWERS])(int lev) = {
	mind_precognition,
	mind_neural_blast,
	mind_minor_displacement,
	mind_major_displacement,
	mind_domination,
	mind_pulverise,
	mind_character_armour,
	mind_psychometry,
	mind_wave,
	mind_adrenaline,
	mind_psychic_drain,
	mind_telekinetic_wave,
};

bool mind_effect(int power)
{
	if (power < 0 || power >= MINDCRAFT_POWERS) {
		msg_print("なに？");
		return TRUE;
	}
	return mind_effects[power](p_ptr->lev);
}

// The released power strikes the player's own grid. It is the player's own
// mind power that hurts the player, so the player is its source, with the
// projection let through to the player; no monster takes the blame or the
// kills, nor is spared.
void mind_backlash(void)
{
	int lev = p_ptr->lev;
	int r = randint(100);
	if (class_backlash_mind(r)) return;
	// Rolls 45 to 89 stun; the remaining 11 in 100 release the blast.
	if (r <= 89) {
		set_stun(p_ptr->stun + randint(8));
		return;
	}
	msg_print("精神の力が制御できない氾流となって解放された！");
	// The old value is put back after the blast, so the flag does not leak into later projections.
	bool was_unsafe = unsafe;
	unsafe = TRUE;
	project(WHO_PLAYER, 2 + lev / 10, py, px, 2 * lev, GF_MANA, PROJECT_JUMP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
	unsafe = was_unsafe;
	// Lost on top of the power's own cost: 90 at level 30, 9 at level 9. The MAX stops it at zero.
	p_ptr->csp = MAX(0, p_ptr->csp - lev * MAX(1, lev / 10));
}

} // namespace

void do_cmd_mindcraft(void)
{
	static const class_power_kind mind = {
		mindcraft_powers,
		MINDCRAFT_POWERS,
		mindcraft_info,
		"混乱していて魔法が使えない。",
		A_WIS,
		"精神に損傷を受けた！",
		mind_effect,
		mind_backlash,
		FALSE,
	};
	class_power_command(mind);
}

void display_mind_powers(void)
{
	Term_putstr(6, 1, -1, TERM_WHITE, "名前");
	Term_putstr(36, 1, -1, TERM_WHITE, "Lv   MP 失率 効果");
	for (int i = 0; i < MINDCRAFT_POWERS; i++) {
		const magic_power *spell = &mindcraft_powers[i];
		// Stopping at the first row out of reach relies on the table being sorted by level.
		if (spell->min_lev > p_ptr->lev) break;
		char comment[MAGIC_POWER_INFO_LEN];
		mindcraft_info(comment, i);
		char out[160];
		// Printed from column 1, the five characters before the name put it at column 6 and the
		// level at 36, under the two headings.
		strnfmt(out, sizeof(out), "  %c) %-30s%2d %4d %3d%%%s", (char)('a' + i), english_others ? spell->name : spell->jname,
		    (int)spell->min_lev, (int)spell->mana_cost, magic_power_chance(spell), comment);
		// Orange warns that mana is short; it does not mark the power as unusable.
		byte attr = (p_ptr->csp < spell->mana_cost) ? TERM_ORANGE : TERM_WHITE;
		Term_putstr(1, i + 2, -1, attr, out);
	}
}
