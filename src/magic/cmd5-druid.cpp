// The Druidic realm (ドルイド): its spells, one row each in spell order.
// The druid works with the mana held in the grids of the level: a path of
// mana laid step by step, the ground's mana absorbed, winds of mana, bolts
// and beams that follow the path, the land reshaped at the cost of its mana,
// and at last the whole level's mana drained into one shot. The ongoing
// actions run at every world update (gere_class_special).
//
// Holds: the shared refusals and the setter of the ongoing action, the
// tunnel, land shaping and flood, the summons, the dive, then the spells in
// order and their rows.
#include "magic/cmd5-spell.h"

#include <algorithm>

#include "core/clock.h"
#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// A ball around the caster.
#define DIR_CASTER 0

// Mana a grid gives up for each change of its feature.
#define SHAPING_MANA 20

// The tunnel's search: draws a round, rounds before it gives up, and draws
// outside the distance band made again before a draw counts as a miss.
#define TUNNEL_TRIES 500
#define TUNNEL_ROUNDS 300
#define TUNNEL_REDRAWS 1000

// ---- The druid's state ----

static s32b &class_special(void)
{
	return p_ptr->class_extra[CLASS_EXTRA_SUSTAINED];
}

static s32b &druid_word(void)
{
	return p_ptr->class_extra[CLASS_EXTRA_SUSTAINED_ARG];
}

// The refusal of every spell that needs the level's mana once it is drained.
static bool level_drained(void)
{
	if (!p_ptr->class_extra[CLASS_EXTRA_LEVEL_MANA]) return FALSE;
	msg_print("この階の魔力はすでに枯渇している!");
	return TRUE;
}

// Changes the ongoing action. The mana path caps the speed, so the bonuses
// are recomputed whenever it starts or stops, whatever replaces it.
static void set_class_special(s32b v)
{
	if (class_special() == 1 || v == 1) p_ptr->update |= PU_BONUS;
	class_special() = v;
}

// Starts a path or a wind with the amount and the absorbing asked for; the
// stronger absorbing goes with the old settings, a flood asked for stays.
static void set_druid_settings(s32b amount, bool absorb_first)
{
	druid_word() = (druid_word() & DRUID_FLOOD) | (amount & DRUID_AMOUNT) | (absorb_first ? DRUID_ABSORB_FIRST : 0);
}

// ---- Grids ----

// A grid the land shaping and the flood may change: inside the level's edge,
// holding the mana the change costs, open floor that is not permanent, with
// no object and no monster, and not the caster's own.
static bool shaping_grid(int y, int x)
{
	if (!in_bounds_inner(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->mana < SHAPING_MANA || !cave_floor_grid(c_ptr) || cave_feat_flag(y, x, FF1_PERMANENT)) return FALSE;
	return !c_ptr->o_idx && !c_ptr->m_idx && !(y == py && x == px);
}

static void shape_grid(int y, int x, int feat)
{
	cave[y][x].mana = (byte)(cave[y][x].mana - SHAPING_MANA);
	cave_set_feat(y, x, feat);
}

// Every grid the shaping may change within distance r of the caster becomes
// the feature.
static void shape_land(int r, int feat)
{
	for (int y = std::max(0, py - r); y <= std::min<int>(cur_hgt - 1, py + r); y++)
		for (int x = std::max(0, px - r); x <= std::min<int>(cur_wid - 1, px + r); x++)
			if (distance(py, px, y, x) <= r && shaping_grid(y, x)) shape_grid(y, x, feat);
}

// ---- The tunnel ----

// An exit the tunnel may open on: open floor inside the edge, not permanent,
// empty, outside vaults, with the mana asked for (exactly, when asked).
static bool tunnel_exit(int y, int x, int m, bool exact)
{
	if (!in_bounds_inner(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (!cave_floor_grid(c_ptr) || cave_feat_flag(y, x, FF1_PERMANENT)) return FALSE;
	if (c_ptr->o_idx || c_ptr->m_idx || (c_ptr->info & CAVE_VAULT)) return FALSE;
	return exact ? c_ptr->mana == m : c_ptr->mana >= m;
}

// The search for the exit: rounds of draws in a band round the caster, the
// band widening each round; FALSE when the rounds run out.
static bool tunnel_search(int d, int m, bool exact, int *ry, int *rx)
{
	int dis = std::min(d, 200), min = dis;
	for (int count = 1;; count++) {
		min /= 2;
		if (dis > 200) dis = 200;
		for (int tries = 0; tries < TUNNEL_TRIES; tries++) {
			int y = 0, x = 0;
			bool in_band = FALSE;
			for (int redraw = 0; redraw < TUNNEL_REDRAWS && !in_band; redraw++) {
				y = py - dis + Rand_div(2 * dis + 1);
				x = px - dis + Rand_div(2 * dis + 1);
				int dist = distance(py, px, y, x);
				in_band = dist >= min && dist <= dis;
			}
			if (!in_band || !tunnel_exit(y, x, m, exact)) continue;
			*ry = y;
			*rx = x;
			return TRUE;
		}
		if (count > TUNNEL_ROUNDS) return FALSE;
		dis *= 2;
	}
}

// Awake monsters beside the old grid that can teleport, and do not resist
// it, follow the caster.
static void tunnel_followers(int oy, int ox)
{
	for (int y = oy - 1; y <= oy + 1; y++) {
		for (int x = ox - 1; x <= ox + 1; x++) {
			if (!in_bounds_full(y, x)) continue;
			int m_idx = cave[y][x].m_idx;
			if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx || m_list[m_idx].csleep) continue;
			const monster_race *r_ptr = race_info_idx(m_list[m_idx].r_idx, m_list[m_idx].ego);
			if ((r_ptr->flags6 & RF6_TPORT) && !(r_ptr->flags3 & RF3_RES_TELE)) teleport_to_player(m_idx);
		}
	}
}

// ---- Summons and the dive ----

// A monster of the named race near the caster, awake and leaning friendly.
static void summon_named(cptr race, bool group)
{
	int r_idx = test_monster_name(race);
	if (r_idx <= 0) return;
	int y = py, x = px;
	scatter(&y, &x, py, px, 6, 0);
	(void)place_monster_aux(y, x, r_idx, FALSE, group, MSTATUS_NEUTRAL_P);
}

static bool water_feat(int feat)
{
	return feat == FEAT_DEEP_WATER || feat == FEAT_SHAL_WATER;
}

// ---- The spells ----

// A direction, then n dice of s sides: a bolt, a beam, or a path bolt or
// beam.
static void dice_shot(const spell_ctx &c, bool (*fire)(int, int, int), int typ, int n, int s)
{
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire(typ, dir, damroll(n, s));
}

// A timed effect of 1d(sides) + base added to its counter.
static void timed_spell(const spell_ctx &c, bool (*setter)(int), s16b counter, int base, int sides)
{
	if (spell_info_text(c, " 期間:%ld+d%d", (long)base, sides)) return;
	(void)setter(counter + randint(sides) + base);
}

// The exit grid gives the caster mana for the tunnel: what was asked, at
// most the spell's own cost, and never past the caster's maximum.
static void druid_tunnel(spell_ctx &c)
{
	int d = spell_dice(c, 10, 2);
	if (spell_info_text(c, " 範囲:%ld", (long)d)) return;
	if (level_drained()) return;
	// Each question has its meaning on the row below it while it is asked.
	screen_save();
	prt("地中の霊脈をたどって離れた床へ抜ける。出口の床に求める魔力の量(0で問わない):", 1, 0);
	int m = get_quantity("トンネルの向こうに必要な魔力の最低量は?", 255);
	prt(format("y: 魔力がちょうど%dの床にだけ抜ける  n: %d以上の床ならどこへでも抜ける", m, m), 1, 0);
	bool exact = get_check("魔力は指定した量と一致していなければなりませんか?");
	screen_load();
	if (p_ptr->resist_continuum) {
		msg_print("時空連続体を歪めることはできない。");
		return;
	}
	if (p_ptr->anti_tele) {
		msg_print("不思議な力がテレポートを防いだ！");
		return;
	}
	int y, x;
	if (!tunnel_search(d, m, exact, &y, &x)) {
		msg_print("抜け出せる床が見つからなかった。");
		return;
	}

	sound(SOUND_TELEPORT);
	int oy = py, ox = px;
	py = (s16b)y;
	px = (s16b)x;
	int k = std::min<int>(m, realm_info[REALM_DRUID][c.spell].mana);
	cave[y][x].mana = (byte)(cave[y][x].mana - k);
	p_ptr->csp += std::min<s32b>(k, std::max<s32b>(0, p_ptr->msp - p_ptr->csp));
	p_ptr->redraw |= PR_MANA;
	lite_spot(oy, ox);
	tunnel_followers(oy, ox);
	player_moved_from(oy, ox);
	msg_print("霊脈をたどって岩の中を抜け、離れた床に出た。");
}

// Absorbing the ground's mana, on and off; the stronger rate is the rune's.
static void toggle_absorbing(bool rune)
{
	if (class_special() == 2) {
		set_class_special(0);
		msg_print("大地の霊気を吸収するのを止めた。");
		return;
	}
	msg_print("大地の霊気を体の中に集中しはじめた。");
	set_class_special(2);
	if (rune) druid_word() |= DRUID_RUNE;
}

static void druid_canalize_mana(spell_ctx &c)
{
	if (c.info) return;
	toggle_absorbing(FALSE);
}

static void druid_acid_bolt(spell_ctx &c)
{
	dice_shot(c, fire_bolt, GF_ACID, (c.L - 5) / 4 + 3, spell_dice(c, 4, 1));
}

static void druid_mana_path(spell_ctx &c)
{
	if (c.info) return;
	if (level_drained()) return;
	if (class_special() == 1) {
		set_class_special(0);
		msg_print("霊脈を敷くのを中止した。");
		return;
	}
	msg_print("霊脈を敷き始めた。");
	s32b n = get_quantity("一歩ごとにどれだけの魔力を置きますか?", 255);
	if (!n) return;
	bool a = get_check("すでにある霊脈の魔力を吸収ししてから魔力を置きますか?");
	set_class_special(1);
	set_druid_settings(n, a);
}

static void druid_forest_generation(spell_ctx &c)
{
	if (c.info) return;
	shape_land(c.P + c.L / 25 + 2, FEAT_TREES);
}

static void druid_acid_beam(spell_ctx &c)
{
	dice_shot(c, fire_druid_beam, GF_ACID, (c.L - 5) / 4 + 5, spell_dice(c, 4, 1));
}

static void druid_raise_mountains(spell_ctx &c)
{
	if (c.info) return;
	shape_land(c.P + c.L / 25 + 2, FEAT_MOUNTAIN);
}

static void druid_stone_skin(spell_ctx &c)
{
	int d = spell_dur(c, 10, 3);
	if (spell_info_text(c, " 期間:%ld+d10", (long)d)) return;
	(void)set_shield(p_ptr->shield + randint(10) + d, 2 * c.P + 30, 0);
}

static void druid_infravision(spell_ctx &c)
{
	timed_spell(c, set_tim_infra, p_ptr->tim_infra, spell_dur(c, 10, 2), 15);
}

static void druid_fire_bolt(spell_ctx &c)
{
	dice_shot(c, fire_bolt, GF_FIRE, (c.L - 5) / 4 + 6, spell_dice(c, 7, 1));
}

static void druid_fire_ball(spell_ctx &c)
{
	int d = spell_dam(c, 40, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_FIRE, dir, d, spell_dice(c, 2, 1));
}

static void druid_uncover_traps(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
}

static void druid_fire_beam(spell_ctx &c)
{
	dice_shot(c, fire_beam, GF_FIRE, (c.L - 5) / 4 + 7, spell_dice(c, 8, 1));
}

static void druid_path_fire_bolt(spell_ctx &c)
{
	int n = (c.L - 5) / 4 + 7, s = spell_dice(c, 8, 1);
	if (!c.info && level_drained()) return;
	dice_shot(c, fire_druid_bolt, GF_FIRE, n, s);
}

static void druid_path_fire_beam(spell_ctx &c)
{
	int n = (c.L - 5) / 4 + 7, s = spell_dice(c, 8, 1);
	if (!c.info && level_drained()) return;
	dice_shot(c, fire_druid_beam, GF_FIRE, n, s);
}

static void druid_create_lava(spell_ctx &c)
{
	if (c.info) return;
	shape_land(c.P + c.L / 25 + 2, FEAT_DEEP_LAVA);
}

static void druid_winds_of_mana(spell_ctx &c)
{
	if (c.info) return;
	if (level_drained()) return;
	if (class_special() == 3) {
		set_class_special(0);
		msg_print("吹き渡る魔力の風を止めた。");
		return;
	}
	msg_print("魔力の風を吹かせ始めた。");
	s32b n = get_quantity("一歩毎にどれだけの魔力を置きますか?", 255);
	if (!n) return;
	bool a = get_check("以前の霊脈の魔力を吸収しますか?");
	set_class_special(3);
	set_druid_settings(n, a);
}

static void druid_summon_air_elemental(spell_ctx &c)
{
	if (c.info) return;
	msg_print("風のエレメンタルを召喚した。");
	summon_named("Air elemental", FALSE);
}

static void druid_whispers(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void druid_winds_of_manwe(spell_ctx &c)
{
	int d = spell_dur(c, 10, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)fire_ball(GF_GRAVITY, DIR_CASTER, d, spell_dice(c, 4, 1));
}

static void druid_bird_view(spell_ctx &c)
{
	if (c.info) return;
	wiz_lite_extra();
}

static void druid_greater_whispers(spell_ctx &c)
{
	if (c.info) return;
	(void)identify_fully();
}

static void druid_windy_speed(spell_ctx &c)
{
	timed_spell(c, set_fast, p_ptr->fast, spell_dam(c, 5, 1), 5);
}

// Lightning in a beam, or sound along the mana path when the caster asks.
static void druid_thunders_of_manwe(spell_ctx &c)
{
	int n = (c.L - 5) / 4 + 10, s = spell_dam(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	bool path = get_check("霊脈に沿って攻撃しますか?");
	if (path && level_drained()) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	if (path)
		(void)fire_druid_beam(GF_SOUND, dir, damroll(n, s));
	else
		(void)fire_beam(GF_ELEC, dir, damroll(n, s));
}

static void druid_summon_aquatic_golems(spell_ctx &c)
{
	if (c.info) return;
	msg_print("水棲ゴーレムを召喚した。");
	summon_named("Aquatic golem", TRUE);
}

static void druid_walk_over_water(spell_ctx &c)
{
	timed_spell(c, set_walk_water, p_ptr->walk_water, spell_dur(c, 50, 1), 40);
}

// Deep water within the radius, shallow water on the ring just outside it.
static void druid_flood(spell_ctx &c)
{
	if (c.info) return;
	int r = c.P + c.L / 25 + 3;
	for (int y = std::max(0, py - r - 1); y <= std::min<int>(cur_hgt - 1, py + r + 1); y++) {
		for (int x = std::max(0, px - r - 1); x <= std::min<int>(cur_wid - 1, px + r + 1); x++) {
			int d = distance(py, px, y, x);
			if (d > r + 1 || !shaping_grid(y, x)) continue;
			shape_grid(y, x, d <= r ? FEAT_DEEP_WATER : FEAT_SHAL_WATER);
		}
	}
}

static void druid_summon_water_elementals(spell_ctx &c)
{
	if (c.info) return;
	msg_print("魔法で水のエレメンタルを召喚した。.");
	summon_named("Water elemental", TRUE);
}

static void druid_purification(spell_ctx &c)
{
	int d = spell_dur(c, 300, 5);
	if (spell_info_text(c, " 回復:%ld", (long)d)) return;
	(void)hp_player(d);
	(void)set_blind(0);
	(void)set_confused(0);
	(void)set_poisoned(0);
	(void)set_stun(0);
	(void)set_cut(0);
}

// From water, through water, to remembered water within reach; a failed
// dive costs more time and throws the caster a short way at random.
static void druid_call_of_the_deep(spell_ctx &c)
{
	if (c.info) return;
	if (!water_feat(cave[py][px].feat)) {
		msg_print("水のある場所にいる必要があります。");
		return;
	}
	msg_print("水の中に潜った。目的地を選んで下さい。");
	int x, y;
	if (!tgt_pt(&x, &y)) return;
	p_ptr->energy += c.L - 60;
	bool ok = in_bounds_full(y, x);
	if (ok) {
		const cave_grid *c_ptr = &cave[y][x];
		ok = cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px) && !(c_ptr->info & CAVE_VAULT) &&
		    distance(py, px, y, x) <= 10 * c.L + 2 && (c_ptr->info & CAVE_MEMORISED) && water_feat(c_ptr->feat);
	}
	if (ok) {
		teleport_player_to(y, x);
		return;
	}
	msg_print("うまく潜れなかった！");
	p_ptr->energy -= 100;
	teleport_player(10);
}

static void druid_tidal_wave(spell_ctx &c)
{
	int d = spell_dam(c, 400, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_WATER, dir, d, spell_dice(c, 4, 1));
}

// The next level generated is flooded (druid_flood_floors).
static void druid_flood_level(spell_ctx &c)
{
	if (c.info) return;
	msg_print("世界が水で溢れた！");
	druid_word() |= DRUID_FLOOD;
	alter_reality();
}

static void druid_glyph(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

static void druid_orb_of_mana(spell_ctx &c)
{
	int s = spell_dice(c, 10, 1);
	if (spell_info_text(c, " 損傷:45d%ld+%d", (long)s, 2 * c.L)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MANA, dir, damroll(45, s) + 2 * c.L, spell_dice(c, 2, 1));
}

// Not made yet: it only refuses on a drained level.
static void druid_gather_mana(spell_ctx &c)
{
	if (c.info) return;
	(void)level_drained();
}

static void druid_mirror_of_mana(spell_ctx &c)
{
	timed_spell(c, set_tim_reflect, p_ptr->tim_reflect, spell_dice(c, 10, 1), 10);
}

static void druid_rune_of_mana(spell_ctx &c)
{
	if (c.info) return;
	if (level_drained()) return;
	toggle_absorbing(TRUE);
}

static void druid_five_elements(spell_ctx &c)
{
	int n = (c.L - 5) / 4 + 10, s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:5*%dd%ld", n, (long)s)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	static const int kinds[5] = { GF_FIRE, GF_COLD, GF_ACID, GF_ELEC, GF_MANA };
	int beam = spell_beam_chance(c);
	for (int typ : kinds) {
		int dam = damroll(n, s);
		(void)fire_bolt_or_beam(beam, typ, dir, dam);
	}
}

static void druid_shield_of_mana(spell_ctx &c)
{
	int d = spell_dur(c, 20, 3);
	if (spell_info_text(c, " 期間:%ld+d10", (long)d)) return;
	(void)set_shield(p_ptr->shield + randint(10) + d, 2 * c.P + 100, 0);
}

// The level's mana in one bolt; the grids keep it, but no spell may draw on
// the level again. A cancelled direction still drains it.
static void druid_drain_level_mana(spell_ctx &c)
{
	long total = 0;
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) total += cave[y][x].mana / 60;
	int d = std::min(spell_dam(c, (int)total, 1), 5000);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	if (level_drained()) return;
	p_ptr->class_extra[CLASS_EXTRA_LEVEL_MANA] = 1;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_bolt(GF_MANA, dir, d);
}

// clang-format off
static const spell_row druid_spells[40] = {
	{ 0, "Tunnel", "トンネル", "Opens a way through the ground to a nearby grid holding the mana you ask for.", "望む魔力を持つ近くの場所へ大地を抜けて移動する。", 0, 1, 1, 10, 4, druid_tunnel },
	{ 1, "Canalize Mana", "霊気吸収", "Draws the mana of the ground under you into your body, step by step.", "足元の大地の霊気を一歩ごとに体に取り込む。", 0, 2, 0, 15, 6, druid_canalize_mana },
	{ 2, "Acid Bolt", "アシッド・ボルト", "Fires a bolt of acid.", "酸のボルトを放つ。", 0, 4, 4, 18, 8, druid_acid_bolt },
	{ 3, "Mana Path", "霊脈生成／生成停止", "Imbues your feet with magic energy, infusing the earth with magic with each step.", "足元に霊気を吹き込み、一歩ごとに霊脈を敷く。", 0, 5, 2, 20, 10, druid_mana_path },
	{ 4, "Forest Generation", "森林生成", "Grows a forest on the ground around you, paid with its mana.", "周囲の大地の霊気を使って森を育てる。", 0, 6, 8, 24, 13, druid_forest_generation },
	{ 5, "Druidic Acid Beam", "霊脈アシッド・ビーム", "Fires a beam of acid along the mana path.", "霊脈に沿って酸のビームを放つ。", 0, 8, 9, 26, 16, druid_acid_beam },
	{ 6, "Raise Mountains", "山脈隆起", "Raises mountains around you, paid with the ground's mana.", "大地の霊気を使って周囲に山を隆起させる。", 0, 9, 10, 28, 20, druid_raise_mountains },
	{ 7, "Stone Skin", "肌石化", "Hardens your skin into stone for a while.", "しばらくの間、肌を石のように硬くする。", 0, 10, 12, 34, 25, druid_stone_skin },
	{ 8, "Infravision", "赤外線視力", "Lets you see warm bodies in the dark for longer.", "暗闇で温かい体が見える時間を延ばす。", 1, 11, 11, 30, 30, druid_infravision },
	{ 9, "Fire Bolt", "ファイア・ボルト", "Fires a bolt of fire.", "炎のボルトを放つ。", 1, 12, 10, 35, 38, druid_fire_bolt },
	{ 10, "Fire Ball", "ファイア・ボール", "Fires a ball of fire.", "炎の球を放つ。", 1, 14, 14, 38, 42, druid_fire_ball },
	{ 11, "Uncover Traps", "罠啓蒙", "Shows the traps nearby.", "近くの罠を感知する。", 1, 15, 12, 40, 46, druid_uncover_traps },
	{ 12, "Fire Beam", "ファイア・ビーム", "Fires a beam of fire.", "炎のビームを放つ。", 1, 16, 18, 45, 49, druid_fire_beam },
	{ 13, "Druidic Fire Bolt", "霊脈ファイア・ボルト", "Fires a bolt of fire along the mana path.", "霊脈に沿って炎のボルトを放つ。", 1, 18, 19, 46, 55, druid_path_fire_bolt },
	{ 14, "Druidic Fire Beam", "霊脈ファイア・ビーム", "Fires a beam of fire along the mana path.", "霊脈に沿って炎のビームを放つ。", 1, 19, 20, 48, 58, druid_path_fire_beam },
	{ 15, "Create Lava", "溶岩生成", "Turns the ground around you into lava, paid with its mana.", "大地の霊気を使って周囲を溶岩に変える。", 1, 20, 22, 54, 62, druid_create_lava },
	{ 16, "Winds of Mana", "マナの風", "Blows a wind of mana around you with each step.", "一歩ごとに周囲へ魔力の風を吹かせる。", 2, 21, 8, 57, 68, druid_winds_of_mana },
	{ 17, "Summon Air Elemental", "風霊召喚", "Calls an air elemental to your side.", "風のエレメンタルを呼び寄せる。", 2, 22, 26, 60, 75, druid_summon_air_elemental },
	{ 18, "Whispers from Afar", "彼方からの囁き", "Identifies an object.", "アイテムを一つ鑑定する。", 2, 24, 26, 62, 78, druid_whispers },
	{ 19, "The Winds of Manwe", "マンウェの風", "Crushes everything around you with a storm of gravity.", "重力の嵐で周囲の全てを押し潰す。", 2, 25, 30, 65, 82, druid_winds_of_manwe },
	{ 20, "Bird View", "鳥瞰", "Shows you the whole level from above.", "上空から階全体を見渡す。", 2, 26, 35, 68, 85, druid_bird_view },
	{ 21, "*Whispers from Afar*", "*彼方からの囁き*", "Reveals everything about an object.", "アイテムの全ての能力を知る。", 2, 28, 38, 70, 90, druid_greater_whispers },
	{ 22, "Windy Speed", "疾風迅雷", "Makes you faster for longer.", "加速している時間を延ばす。", 2, 29, 41, 73, 93, druid_windy_speed },
	{ 23, "The Thunders of Manwe", "マンウェの雷鳴", "Fires a beam of lightning, or of thunder along the mana path.", "電撃のビームを、または霊脈に沿って雷鳴のビームを放つ。", 2, 30, 43, 75, 96, druid_thunders_of_manwe },
	{ 24, "Summon Aquatic Golems", "水棲ゴーレム召喚", "Calls a group of aquatic golems to your side.", "水棲ゴーレムの群れを呼び寄せる。", 3, 31, 45, 80, 100, druid_summon_aquatic_golems },
	{ 25, "Walk over Water", "水上歩行", "Lets you walk over water for longer.", "水の上を歩ける時間を延ばす。", 3, 32, 46, 82, 103, druid_walk_over_water },
	{ 26, "Flood", "洪水", "Floods the ground around you, paid with its mana.", "大地の霊気を使って周囲を水で満たす。", 3, 34, 50, 83, 110, druid_flood },
	{ 27, "Summon Water Elementals", "水霊召喚", "Calls a group of water elementals to your side.", "水のエレメンタルの群れを呼び寄せる。", 3, 35, 51, 85, 115, druid_summon_water_elementals },
	{ 28, "Purification", "浄化", "Heals you and cures blindness, confusion, poison, stunning and cuts.", "傷を癒し、盲目、混乱、毒、朦朧、切り傷を治す。", 3, 36, 53, 86, 119, druid_purification },
	{ 29, "Call of the Deep", "潜水", "Dives from water to remembered water nearby.", "水に潜り、覚えている近くの水辺へ移動する。", 3, 38, 60, 89, 123, druid_call_of_the_deep },
	{ 30, "Tidal Wave", "津波", "Fires a huge ball of water.", "巨大な水の球を放つ。", 3, 39, 65, 90, 128, druid_tidal_wave },
	{ 31, "Flood Level", "大洪水", "Changes the level, and floods the next one.", "階を作り変え、次の階を水で溢れさせる。", 3, 40, 80, 91, 130, druid_flood_level },
	{ 32, "Glyph of Warding", "守護の紋章", "Inscribes a warding glyph under you.", "足元に守りの紋章を刻む。", 4, 41, 80, 92, 130, druid_glyph },
	{ 33, "Orb of Mana", "マナの球", "Fires a ball of pure mana.", "純粋な魔力の球を放つ。", 4, 42, 86, 93, 135, druid_orb_of_mana },
	{ 34, "Gather Mana", "霊気集積", "This spell has no effect.", "この呪文には何の効果もない。", 4, 44, 20, 94, 145, druid_gather_mana },
	{ 35, "Mirror of Mana", "マナの鏡", "Makes you reflect bolts for longer.", "ボルトを反射する時間を延ばす。", 4, 45, 90, 95, 165, druid_mirror_of_mana },
	{ 36, "Activate Rune of Mana", "マナのルーン始動", "Draws the ground's mana into your body at a stronger rate.", "大地の霊気をより強く体に取り込む。", 4, 46, 2, 95, 180, druid_rune_of_mana },
	{ 37, "Combine the 5 Elements", "五元素結合", "Fires fire, cold, acid, lightning and mana one after another.", "炎、冷気、酸、電撃、魔力を次々に放つ。", 4, 48, 100, 95, 200, druid_five_elements },
	{ 38, "Shield of Mana", "マナの盾", "Surrounds you with a strong shield of mana.", "強力な魔力の盾で身を包む。", 4, 49, 105, 95, 210, druid_shield_of_mana },
	{ 39, "Drain Level Mana", "霊脈集結", "Gathers all the mana of the level into one bolt.", "階の全ての霊気を集めて一つのボルトにする。", 4, 50, 255, 95, 220, druid_drain_level_mana },
};
// clang-format on

const realm_spells druid_realm = { druid_spells, 40, "あなたは不明なドルイドの呪文 %d を唱えた。" };

void cast_druid_spell(int spell, byte level)
{
	run_spell_row(REALM_DRUID, spell, level);
}
