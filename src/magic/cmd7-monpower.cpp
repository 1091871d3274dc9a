// The borrowed monster powers: a race's breaths, balls, bolts, curses,
// teleports and summons used as if the player were that monster. The
// Symbiotic realm lends them free, from the symbiote or a targeted enemy;
// the possessor pays for its body's powers in mana by the cost rule.
//
// The file holds, in order: the rows' handlers, the table (one row per bit
// of flags4, flags5 and flags6), the menu and use_symbiotic_power.
#include "magic/cmd7-monpower.h"

#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "debug/wizard2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

namespace {

// ---- The handlers of the rows that need more than a shape ----

void mp_shriek(const monster_power_ctx &)
{
	aggravate_monsters(-1);
}

// A pet of the body the player wears; a player in no body (the symbiote's
// and the enemy's powers) has no race to copy, and nothing happens.
void mp_multiply(const monster_power_ctx &)
{
	int body = p_ptr->body_monster;
	// Zero means no body. The upper bound keeps a damaged body number from reaching the race
	// table.
	if (body < 1 || body >= max_r_idx) return;
	do_cmd_wiz_named_friendly(body, FALSE);
}

void mp_scare(const monster_power_ctx &c)
{
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fear_monster(dir, c.L);
}

// At level 20 a fresh haste lasts 21 to 60 turns. Repeating it while fast adds just 1 to 5, so it
// cannot be stacked cheaply.
void mp_haste(const monster_power_ctx &c)
{
	if (!p_ptr->fast) (void)set_fast(c.L + randint(c.L + 20));
	else (void)set_fast(p_ptr->fast + randint(5));
}

// Heals 8 to 40 points whatever the level, as the context is not used.
void mp_heal(const monster_power_ctx &)
{
	(void)hp_player(damroll(8, 5));
}

void mp_blink(const monster_power_ctx &)
{
	teleport_player(10);
}

// The range grows with the player's level, not the monster's: 100 at level 20.
void mp_teleport(const monster_power_ctx &c)
{
	teleport_player(5 * c.L);
}

void mp_teleport_to(const monster_power_ctx &c)
{
	jump_to_chosen_grid(c.L, "目的地を正しく指示できなかった！");
}

void mp_teleport_level(const monster_power_ctx &)
{
	teleport_player_level();
}

// The burst has radius 3 and damage 0; unlite_room then darkens the room the player stands in.
void mp_darkness(const monster_power_ctx &)
{
	(void)project(-1, 3, py, px, 0, GF_DARK_WEAK, PROJECT_GRID | PROJECT_KILL);
	unlite_room(py, px);
}

void mp_traps(const monster_power_ctx &)
{
	(void)trap_creation();
}

// These texts double as a mark: a row whose no_tele points to one is refused by run_power on
// levels that forbid teleporting, with that text as the message.
const char no_tele_blink[] = "特別な階では不可能です！";
const char no_tele[] = "特別な階ではテレポートできない...";

} // namespace

// ---- The rows ----

// Damage formulas.
static constexpr monster_power_damage dice(int n, int s, int ldiv = 0, int lmul = 0)
{
	// The fields run n, s, rmul, lmul, ldiv, base, while this function takes ldiv before lmul. So
	// dice(7, 8, 3) is 7d8 + L / 3, and dice(10, 8, 0, 1) is 10d8 + L. The casts are needed
	// because a braced list refuses to narrow an int.
	return { (byte)n, (byte)s, 0, (byte)lmul, (byte)ldiv, 0 };
}
// Fixed damage with no roll: per_level(12) gives 360 at level 30.
static constexpr monster_power_damage per_level(int lmul) { return { 0, 0, 0, (byte)lmul, 0, 0 }; }
// 1d(rmul L) + 20
static constexpr monster_power_damage storm(int rmul) { return { 0, 0, (byte)rmul, 0, 0, 20 }; }

// A placeholder for a bit the player cannot borrow. It has to keep its place, because
// race_power_word finds the flag word from the row number; the zero flag makes list_powers pass
// over it.
#define NEVER \
	{ \
		.flag = 0, .name = "(none)" \
	}
// Designated initializers must follow the order in which the struct declares its fields. Fields
// left out become zero, so these rows have a null no_tele and are not stopped on special levels.
#define OWN(f, nm, mn, gr, fn) \
	{ \
		.flag = f, .name = nm, .mana = mn, .great = gr, .shape = MPS_OWN, .run = fn \
	}
// OWN plus the refusal text, which makes run_power check the level before it calls the handler.
#define TELE(f, nm, mn, gr, msg, fn) \
	{ \
		.flag = f, .name = nm, .mana = mn, .great = gr, .shape = MPS_OWN, .no_tele = msg, .run = fn \
	}
// Here n is the number of summoning attempts, not a promise of that many monsters.
#define SUMMON(f, nm, mn, gr, n, t) \
	{ \
		.flag = f, .name = nm, .mana = mn, .great = gr, .shape = MPS_SUMMON, .calls = n, .type = t \
	}
#define BOLT(f, nm, mn, gr, g, d) \
	{ \
		.flag = f, .name = nm, .mana = mn, .great = gr, .shape = MPS_BOLT, .gf = g, .dam = d \
	}
// The last argument is either a plain radius or one of the MPR_ marks, which monster_power_radius
// turns into a radius from the level.
#define BALL(f, nm, mn, gr, g, d, r) \
	{ \
		.flag = f, .name = nm, .mana = mn, .great = gr, .shape = MPS_BALL, .gf = g, .dam = d, .rad = r \
	}
// A breath: (k L) damage in a ball of the breath's radius.
#define BREATH(f, nm, mn, gr, g, k) BALL(f, nm, mn, gr, g, per_level(k), MPR_BREATH)

// clang-format off
const monster_power_row monster_powers[MONSTER_POWERS] = {
	// ---- flags4 ----
	OWN(RF4_SHRIEK, "エキサイト・モンスター", 1, FALSE, mp_shriek),
	OWN(RF4_MULTIPLY, "増殖", 10, FALSE, mp_multiply),
	SUMMON(RF4_S_ANIMAL, "動物召喚", 30, FALSE, 1, SUMMON_ANIMAL),
	BALL(RF4_ROCKET, "ロケット発射", 40, TRUE, GF_ROCKET, per_level(12), MPR_LEVEL),
	BOLT(RF4_ARROW_1, "矢1", 1, FALSE, GF_ARROW, dice(1, 6)),
	BOLT(RF4_ARROW_2, "矢2", 3, FALSE, GF_ARROW, dice(3, 6)),
	BOLT(RF4_ARROW_3, "矢3", 7, TRUE, GF_ARROW, dice(5, 6)),
	BOLT(RF4_ARROW_4, "矢4", 9, TRUE, GF_ARROW, dice(7, 6)),
	BREATH(RF4_BR_ACID, "酸のブレス", 10, FALSE, GF_ACID, 5),
	BREATH(RF4_BR_ELEC, "稲妻のブレス", 10, FALSE, GF_ELEC, 5),
	BREATH(RF4_BR_FIRE, "火炎のブレス", 10, FALSE, GF_FIRE, 5),
	BREATH(RF4_BR_COLD, "冷気のブレス", 10, FALSE, GF_COLD, 5),
	BREATH(RF4_BR_POIS, "毒のブレス", 15, TRUE, GF_POIS, 5),
	BREATH(RF4_BR_NETH, "地獄のブレス", 30, TRUE, GF_NETHER, 5),
	BREATH(RF4_BR_LITE, "閃光のブレス", 20, TRUE, GF_LITE, 8),
	BREATH(RF4_BR_DARK, "暗黒のブレス", 20, TRUE, GF_DARK, 8),
	BREATH(RF4_BR_CONF, "混乱のブレス", 15, TRUE, GF_CONFUSION, 8),
	BREATH(RF4_BR_SOUN, "轟音のブレス", 30, TRUE, GF_SOUND, 8),
	BREATH(RF4_BR_CHAO, "カオスのブレス", 30, TRUE, GF_CHAOS, 7),
	BREATH(RF4_BR_DISE, "劣化のブレス", 30, TRUE, GF_DISENCHANT, 7),
	BREATH(RF4_BR_NEXU, "因果混乱のブレス", 30, TRUE, GF_NEXUS, 5),
	BREATH(RF4_BR_TIME, "時間逆転のブレス", 30, TRUE, GF_TIME, 3),
	BREATH(RF4_BR_INER, "遅鈍のブレス", 30, TRUE, GF_INERTIA, 4),
	BREATH(RF4_BR_GRAV, "重力のブレス", 30, TRUE, GF_GRAVITY, 4),
	BREATH(RF4_BR_SHAR, "破片のブレス", 30, TRUE, GF_SHARDS, 8),
	BREATH(RF4_BR_PLAS, "プラズマのブレス", 30, TRUE, GF_PLASMA, 3),
	BREATH(RF4_BR_WALL, "フォースのブレス", 30, TRUE, GF_FORCE, 4),
	BREATH(RF4_BR_MANA, "魔力のブレス", 40, TRUE, GF_MANA, 5),
	BALL(RF4_BA_NUKE, "放射能球", 30, TRUE, GF_NUKE, per_level(8), MPR_LEVEL),
	BALL(RF4_BR_NUKE, "放射性廃棄物のブレス", 40, TRUE, GF_NUKE, per_level(8), MPR_LEVEL),
	BALL(RF4_BA_CHAO, "カオス・ボール", 30, TRUE, GF_CHAOS, per_level(4), 2),
	BALL(RF4_BR_DISI, "分解のブレス", 40, TRUE, GF_DISINTEGRATE, per_level(5), MPR_LEVEL),
	// ---- flags5 ----
	BALL(RF5_BA_ACID, "アシッド・ボール", 8, FALSE, GF_ACID, storm(6), 2),
	BALL(RF5_BA_ELEC, "サンダー・ボール", 8, FALSE, GF_ELEC, storm(3), 2),
	BALL(RF5_BA_FIRE, "ファイア・ボール", 8, FALSE, GF_FIRE, storm(7), 2),
	BALL(RF5_BA_COLD, "アイス・ボール", 8, FALSE, GF_COLD, storm(3), 2),
	BALL(RF5_BA_POIS, "悪臭雲", 20, TRUE, GF_POIS, dice(12, 2), 2),
	BALL(RF5_BA_NETH, "地獄球", 20, TRUE, GF_NETHER, storm(4), 2),
	BALL(RF5_BA_WATE, "ウォーター・ボール", 20, TRUE, GF_WATER, storm(4), 2),
	BALL(RF5_BA_MANA, "魔力の嵐", 50, TRUE, GF_MANA, storm(3), 2),
	BALL(RF5_BA_DARK, "暗黒の嵐", 20, TRUE, GF_DARK, storm(3), 2),
	NEVER, // DRAIN_MANA
	NEVER, // MIND_BLAST
	NEVER, // BRAIN_SMASH
	BOLT(RF5_CAUSE_1, "軽傷", 2, FALSE, GF_MANA, dice(3, 8)),
	BOLT(RF5_CAUSE_2, "重傷", 5, FALSE, GF_MANA, dice(8, 8)),
	BOLT(RF5_CAUSE_3, "致命傷", 10, TRUE, GF_MANA, dice(10, 15)),
	BOLT(RF5_CAUSE_4, "瀕死傷", 20, TRUE, GF_MANA, dice(15, 15)),
	BOLT(RF5_BO_ACID, "アシッド・ボルト", 5, FALSE, GF_ACID, dice(7, 8, 3)),
	BOLT(RF5_BO_ELEC, "サンダー・ボルト", 5, FALSE, GF_ELEC, dice(4, 8, 3)),
	BOLT(RF5_BO_FIRE, "ファイア・ボルト", 5, FALSE, GF_FIRE, dice(9, 8, 3)),
	BOLT(RF5_BO_COLD, "アイス・ボルト", 5, FALSE, GF_COLD, dice(6, 8, 3)),
	BOLT(RF5_BO_POIS, "ポイズン・ボルト", 10, TRUE, GF_POIS, dice(7, 8, 3)),
	BOLT(RF5_BO_NETH, "地獄の矢", 15, TRUE, GF_NETHER, dice(5, 5, 3)),
	BOLT(RF5_BO_WATE, "ウォーター・ボルト", 20, TRUE, GF_WATER, dice(10, 10, 3)),
	BOLT(RF5_BO_MANA, "魔力の矢", 25, TRUE, GF_MANA, dice(3, 8, 3)),
	BOLT(RF5_BO_PLAS, "プラズマ・ボルト", 20, TRUE, GF_PLASMA, dice(8, 8, 3)),
	BOLT(RF5_BO_ICEE, "極寒の矢", 20, TRUE, GF_ICE, dice(6, 6, 3)),
	BOLT(RF5_MISSILE, "マジックミサイル", 1, FALSE, GF_MISSILE, dice(2, 6, 3)),
	OWN(RF5_SCARE, "恐怖", 4, FALSE, mp_scare),
	BOLT(RF5_BLIND, "目くらまし", 6, FALSE, GF_CONFUSION, dice(1, 8, 3)),
	BOLT(RF5_CONF, "混乱", 7, FALSE, GF_CONFUSION, dice(7, 8, 3)),
	BOLT(RF5_SLOW, "減速", 10, FALSE, GF_OLD_SLOW, dice(6, 8, 3)),
	BOLT(RF5_HOLD, "麻痺", 10, FALSE, GF_OLD_SLEEP, dice(5, 8, 3)),
	// ---- flags6 ----
	OWN(RF6_HASTE, "加速", 50, FALSE, mp_haste),
	BOLT(RF6_HAND_DOOM, "破滅の手", 30, TRUE, GF_MANA, dice(10, 8, 0, 1)),
	OWN(RF6_HEAL, "治癒", 60, FALSE, mp_heal),
	SUMMON(RF6_S_ANIMALS, "複数動物召喚", 60, TRUE, 4, SUMMON_ANIMAL),
	TELE(RF6_BLINK, "ショートテレポート", 2, FALSE, no_tele_blink, mp_blink),
	TELE(RF6_TPORT, "テレポート", 10, FALSE, no_tele, mp_teleport),
	TELE(RF6_TELE_TO, "テレポートバック", 20, TRUE, no_tele, mp_teleport_to),
	{ .flag = RF6_TELE_AWAY, .name = "テレポートアウェイ", .mana = 20, .great = FALSE, .shape = MPS_BEAM,
	  .gf = GF_AWAY_ALL, .dam = per_level(1), .no_tele = no_tele },
	TELE(RF6_TELE_LEVEL, "レベル・テレポート", 20, TRUE, no_tele, mp_teleport_level),
	OWN(RF6_DARKNESS, "暗闇", 3, FALSE, mp_darkness),
	OWN(RF6_TRAPS, "トラップ生成", 10, TRUE, mp_traps),
	NEVER, // FORGET
	BALL(RF6_RAISE_DEAD, "死者復活", 400, TRUE, GF_RAISE, (monster_power_damage{ 0, 0, 0, 0, 0, 1 }), 0),
	NEVER, // S_BUG
	NEVER, // S_RNG
	SUMMON(RF6_S_DRAGONRIDER, "竜騎士召喚", 90, TRUE, 1, SUMMON_DRAGONRIDER),
	SUMMON(RF6_S_KIN, "救援召喚", 80, FALSE, 6, SUMMON_KIN),
	SUMMON(RF6_S_HI_DEMON, "強力なデーモン召喚", 90, TRUE, 1, SUMMON_HI_DEMON),
	SUMMON(RF6_S_MONSTER, "モンスター一体召喚", 50, FALSE, 1, SUMMON_ANY),
	SUMMON(RF6_S_MONSTERS, "モンスター複数召喚", 60, TRUE, 6, SUMMON_ANY),
	SUMMON(RF6_S_ANT, "アリ召喚", 30, FALSE, 6, SUMMON_ANT),
	SUMMON(RF6_S_SPIDER, "クモ召喚", 30, FALSE, 6, SUMMON_SPIDER),
	SUMMON(RF6_S_HOUND, "ハウンド召喚", 50, TRUE, 6, SUMMON_HOUND),
	SUMMON(RF6_S_HYDRA, "ヒドラ召喚", 40, TRUE, 6, SUMMON_HYDRA),
	SUMMON(RF6_S_ANGEL, "天使一体召喚", 60, TRUE, 1, SUMMON_ANGEL),
	SUMMON(RF6_S_DEMON, "デーモン一体召喚", 60, TRUE, 1, SUMMON_DEMON),
	SUMMON(RF6_S_UNDEAD, "アンデッド一体召喚", 70, TRUE, 1, SUMMON_UNDEAD),
	SUMMON(RF6_S_DRAGON, "ドラゴン一体召喚", 70, TRUE, 1, SUMMON_DRAGON),
	SUMMON(RF6_S_HI_UNDEAD, "強力なアンデッド召喚", 90, TRUE, 8, SUMMON_HI_UNDEAD_NO_UNIQUES),
	SUMMON(RF6_S_HI_DRAGON, "古代ドラゴン召喚", 90, TRUE, 8, SUMMON_HI_DRAGON_NO_UNIQUES),
	SUMMON(RF6_S_WRAITH, "幽鬼召喚", 90, TRUE, 8, SUMMON_WRAITH),
	NEVER, // S_UNIQUE
};
// clang-format on

int monster_power_damage_roll(const monster_power_row &row, int L)
{
	// Each part counts only when its field is set, so one formula serves every row. At level 30
	// storm(6) gives 20 + 1d180, so 21 to 200, and dice(7, 8, 3) gives 7d8 + 10, so 17 to 66.
	const monster_power_damage &d = row.dam;
	int dam = d.base + d.lmul * L;
	if (d.n) dam += damroll(d.n, d.s);
	if (d.rmul) dam += randint(d.rmul * L);
	// The test also keeps rows without this part from dividing by zero.
	if (d.ldiv) dam += L / d.ldiv;
	return dam;
}

int monster_power_radius(const monster_power_row &row, int r_idx, int L)
{
	// Level 30 gives radius 2, level 40 radius 3.
	if (row.rad == MPR_LEVEL) return L / 20 + 1;
	if (row.rad != MPR_BREATH) return row.rad;
	// The index is checked before r_info is read; a race out of range simply breathes as an
	// ordinary one. At level 30 a powerful race gets radius 3, the others 2.
	bool powerful = r_idx > 0 && r_idx < max_r_idx && (r_info[r_idx].flags2 & RF2_POWERFUL);
	return powerful ? L / 15 + 1 : L / 20 + 1;
}

int monster_power_cost(const monster_power_row &row)
{
	// A tenth of the row's mana, at least 1: a row of 400 costs 40, a row of 3 costs 1. Capping it
	// at the player's maximum means a player with 12 mana pays no more than 12, and one with none
	// pays nothing.
	s32b cost = MAX(row.mana / 10, 1);
	return (int)MIN(cost, p_ptr->msp);
}

namespace {

// A row's flag word of the race.
u32b race_power_word(const monster_race *r_ptr, int row)
{
	// Rows 0 to 31 belong to flags4, 32 to 63 to flags5 and the rest to flags6. The same bit value
	// occurs in more than one word, so adding or dropping a row in the table would test later
	// flags against the wrong word.
	if (row < 32) return r_ptr->flags4;
	if (row < 64) return r_ptr->flags5;
	return r_ptr->flags6;
}

// The rows the race offers under the great rule, in row order: their count.
int list_powers(const monster_race *r_ptr, bool great, int *rows)
{
	// The caller's array needs room for MONSTER_POWERS entries, as no limit is checked here. What
	// is stored are table row numbers, which the menu later maps its entries back to.
	int num = 0;
	for (int i = 0; i < MONSTER_POWERS; i++) {
		const monster_power_row &row = monster_powers[i];
		if (!row.flag || !(race_power_word(r_ptr, i) & row.flag)) continue;
		// Without the great right the stronger rows are left out of the list altogether rather
		// than refused after being picked.
		if (row.great && !great) continue;
		rows[num++] = i;
	}
	return num;
}

// Nothing is returned, so use_symbiotic_power goes on to the payment whichever way this ends.
void run_power(const monster_power_row &row, const monster_power_ctx &c)
{
	// Tested before the shape is looked at, so the player is not asked for a direction on a level
	// where the power is barred. It covers the teleport-away beam as well as the rows with
	// handlers.
	if (row.no_tele && (dungeon_flags1 & LF1_NO_TELEPORT)) {
		msg_print(row.no_tele);
		return;
	}
	switch (row.shape) {
	case MPS_BOLT:
	case MPS_BEAM: {
		int dir;
		if (!get_aim_dir(&dir)) return;
		// Rolled after the aim is settled, so a cancelled prompt uses no random numbers.
		int dam = monster_power_damage_roll(row, c.L);
		if (row.shape == MPS_BEAM) (void)fire_beam(row.gf, dir, dam);
		else (void)fire_bolt(row.gf, dir, dam);
		return;
	}
	case MPS_BALL: {
		// The ball goes through the spell code, which wants a context: this one names no realm and
		// carries the player's level in both number fields.
		const spell_ctx sc = { REALM_NONE, 0, c.L, c.L, FALSE };
		spell_ball(sc, row.gf, monster_power_damage_roll(row, c.L), monster_power_radius(row, c.r_idx, c.L));
		return;
	}
	case MPS_SUMMON:
		// A kin summons matches on this global, so it must be set to the race's own letter before
		// the first attempt. The race index was already checked by use_symbiotic_power.
		if (row.type == SUMMON_KIN) summon_kin_type = r_info[c.r_idx].d_char;
		// Uses the monster's level, where damage and radius use the player's. Results are dropped,
		// so fewer may arrive than there are attempts.
		for (int i = 0; i < row.calls; i++) (void)summon_specific_friendly(py, px, c.rlev, row.type, TRUE);
		return;
	case MPS_OWN:
		if (row.run) row.run(c);
		return;
	default:
		return;
	}
}

// ---- The menu ----

// The list's columns: the first holds this many entries.
#define MENU_COLUMN_ROWS 17

void show_powers(const int *rows, int num, bool no_cost)
{
	// Paired with the screen_load callback in choose_power; the menu code has to call the two in
	// turn.
	screen_save();
	prt("", 1, 0);
	for (int i = 0; i < num; i++) {
		const monster_power_row &row = monster_powers[rows[i]];
		char line[80];
		if (no_cost) strnfmt(line, sizeof(line), " %c) %s", menu_entry_key(i), row.name);
		else strnfmt(line, sizeof(line), " %c) %2d %s", menu_entry_key(i), monster_power_cost(row), row.name);
		// Entries 0 to 16 fill rows 2 to 18 on the left. Entry 17 starts the right column at row
		// 17 - 15 = 2.
		if (i < MENU_COLUMN_ROWS) prt(line, i + 2, 0);
		else prt(line, i - 15, 40);
	}
	// An empty line below the longer column (the second one's last entry
	// is on row num - 16).
	prt("", MAX(MIN(num, MENU_COLUMN_ROWS) + 2, num - 15), 0);
}

// Carries choose_power's arguments to the menu callbacks through their void pointer. It borrows
// the rows array, which lives in use_symbiotic_power for as long as the menu is open.
struct power_menu {
	const int *rows;
	int num;
	bool no_cost;
};

// The entry chosen, -1 when the player left the menu.
int choose_power(const int *rows, int num, bool no_cost)
{
	char prompt[160];
	// Needs at least one entry, since the last key is taken from num - 1; the caller has already
	// returned on an empty list.
	strnfmt(prompt, sizeof(prompt), "(能力 %c-%c, '*'=一覧, ESC=終了) モンスターのどの能力を使いますか? ", menu_entry_key(0),
	    menu_entry_key(num - 1));
	// Lambdas without captures can become plain function pointers, and that lets the shape be
	// static and shared by all calls. What differs from call to call goes through ctx.
	static const menu_key_shape shape = {
		[](void *ctx) {
			const power_menu *m = (const power_menu *)ctx;
			show_powers(m->rows, m->num, m->no_cost);
		},
		[] { screen_load(); },
		[](int i, void *ctx) { return monster_powers[((const power_menu *)ctx)->rows[i]].name; },
		"%sを使いますか? ",
	};
	power_menu menu = { rows, num, no_cost };
	return menu_key_choose(prompt, num, &shape, &menu);
}

// The cost rule: a draw below the level and the spell stat's share lets
// the power go free; otherwise it costs its mana, even past zero.
void charge_power(const monster_race *r_ptr, const monster_power_row &row)
{
	// With a level 30 race, a row of 30 mana, player level 30 and a bonus of 5, the draw is 0 to
	// 59 and 35 of the 60 values are free. Once level and bonus reach the sum of race level and
	// mana, the power never costs anything.
	int bonus = adj_str_wgt[class_spell_ind()] / 2;
	if (Rand_div(r_ptr->level + row.mana) < p_ptr->lev + bonus) return;
	// May leave csp negative. The possessor's command depends on that: it reads a value below zero
	// as losing hold of the body, so clamping here would disable that check.
	p_ptr->csp -= monster_power_cost(row);
}

} // namespace

// Returns how many powers the race offers, not whether one was used: leaving the menu gives the
// same number as using a power, and 0 means there was nothing to choose.
int use_symbiotic_power(int r_idx, bool great, bool count_only, bool no_cost)
{
	// A race the table lacks (a damaged record) offers nothing.
	const monster_race *r_ptr = (r_idx > 0 && r_idx < max_r_idx) ? &r_info[r_idx] : nullptr;
	int rows[MONSTER_POWERS];
	int num = r_ptr ? list_powers(r_ptr, great, rows) : 0;
	if (!num) {
		msg_print("使える特殊能力がない。");
		return 0;
	}
	// Placed after the empty check, so a caller that just counts still shows the message when
	// there are none.
	if (count_only) return num;

	// The menu shows no more entries than it has room for, while the returned count stays that of
	// the full list.
	int i = choose_power(rows, MIN(num, MONSTER_POWER_MENU_MAX), no_cost);
	if (i < 0) return num;

	const monster_power_row &row = monster_powers[rows[i]];
	// The monster's level is raised to at least 1 for the summons. charge_power reads the race's
	// own level instead, and stays above zero because each usable row has a mana value.
	const monster_power_ctx c = { r_idx, MAX((int)r_ptr->level, 1), p_ptr->lev };
	run_power(row, c);
	// Paid after the effect, so the price is capped by the maximum mana as it stands once the
	// power has run.
	if (!no_cost) charge_power(r_ptr, row);
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
	return num;
}
