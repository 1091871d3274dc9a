// The powers random artifacts carry: the table the random-artifact kind
// draws from, and every numbered power with its recharge.
//
// Held here, in order: activation_info, the powers with a routine of their
// own, the curse-like ones, the table of powers by number (attacks, powers
// over monsters, powers on the player, curse-like powers) and
// activate_random_artifact.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// An object of the random-artifact kind stores its row's position in pval2, so moving a row
// changes what existing objects do. The last column is the power's number in random_power_table.
// The middle one is the value, a tenth of which becomes the timeout: 1000 gives 100 turns, while 5
// gives 0 by integer division.
const activation_row activation_info[MAX_ACTIVATIONS] = {
	{ "死", 0, 127 },
	{ "破滅", 0, 128 },
	{ "破壊", 0, 129 },
	{ "無知", 0, 130 },
	{ "脆弱", 0, 131 },
	{ "病弱", 0, 132 },
	{ "醜悪", 0, 133 },
	{ "不器用", 0, 134 },
	{ "愚鈍", 0, 135 },
	{ "能力値低下", 0, 136 },
	{ "*能力値低下*", 0, 137 },
	{ "経験値喪失", 0, 138 },
	{ "*経験値喪失*", 0, 139 },
	{ "テレポート", 1000, 125 },
	{ "モンスター召喚", 5, 140 },
	{ "麻痺", 0, 141 },
	{ "幻覚", 100, 142 },
	{ "毒", 0, 143 },
	{ "空腹", 0, 144 },
	{ "気絶", 0, 145 },
	{ "負傷", 0, 146 },
	{ "恐怖", 0, 147 },
	{ "混乱", 0, 148 },
	{ "盲目", 0, 149 },
	{ "ペット召喚", 1010, 150 },
	{ "麻痺回復", 5000, 151 },
	{ "幻覚回復", 1000, 152 },
	{ "毒消し", 1000, 153 },
	{ "空腹回復", 1000, 154 },
	{ "気絶回復", 1000, 155 },
	{ "負傷回復", 1000, 156 },
	{ "恐怖回復", 1000, 157 },
	{ "混乱回復", 1000, 158 },
	{ "盲目回復", 1000, 159 },
	{ "軽傷治癒", 500, 81 },
	{ "重傷治癒", 750, 82 },
	{ "致命傷治癒", 1000, 86 },
	{ "癒し", 1100, 160 },
	{ "抹殺", 5000, 57 },
	{ "周辺抹殺", 10000, 58 },
	{ "全復活", 2000, 85 },
	{ "光", 1000, 111 },
	{ "闇", 0, 161 },
	{ "テレポート", 1000, 125 },
	{ "レベル・テレポート", 500, 162 },
	{ "獲得", 30000, 163 },
	{ "何か奇妙なこと", 50, 164 },
	{ "エキサイト・モンスター", 0, 165 },
	{ "corruption", 100, 166 },
	{ "正気回復", 2000, 167 },
	{ "corruption回復", 2000, 168 },
	{ "光吸収", 800, 169 },
};

// ---- Powers with a routine of their own ----

static int power_sunlight(const power_row &)
{
	// The aim is taken before the message, so a refusal prints nothing.
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	msg_print("太陽光線が放たれた。");
	(void)lite_line(dir);
	return 10;
}

// A drain that fails returns 0, which activate_random_artifact takes as a finished use that sets
// no timeout by itself. One that succeeds returns 100 to 199.
static int power_drain_life(const power_row &)
{
	msg_print("黒く輝いた...");
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	// Only a drain that took hold needs the rest.
	return drain_life(dir, 100) ? randint(100) + 99 : 0;
}

// One blow at each neighbour the player can reach.
static int power_whirlwind(const power_row &)
{
	for (int d = 0; d < 8; d++) {
		int y = py + ddy_ddd[d];
		int x = px + ddx_ddd[d];
		// The bounds test must come first, since it guards the read of cave. A zero m_idx means no
		// monster stands there.
		if (!in_bounds_full(y, x) || !cave[y][x].m_idx) continue;
		const monster_type *m_ptr = &m_list[cave[y][x].m_idx];
		// A monster trap is left out even if its feature carries the floor flag.
		bool open = (f_info[cave[y][x].feat].flags1 & FF1_FLOOR) && cave[y][x].feat != FEAT_MON_TRAP;
		// A visible monster is struck whatever its grid is; an unseen one only on open floor, so
		// no blow lands on something hidden in other terrain.
		if (m_ptr->ml || open) py_attack(y, x, -1);
	}
	return 250;
}

// At level 30 the rocket does 150 damage.
static int power_rocket(const power_row &)
{
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	msg_print("ロケットを発射した！");
	(void)fire_ball(GF_ROCKET, dir, 120 + p_ptr->lev, 2);
	return 400;
}

static int power_elemental_breath(const power_row &)
{
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	msg_print("あなたはエレメントのブレスを吐いた。");
	(void)fire_ball(GF_MISSILE, dir, 300, 4);
	return 500;
}

static int power_dispel_good(const power_row &)
{
	msg_print("邪悪な雰囲気が充満した...");
	(void)dispel_good(p_ptr->lev * 5);
	return randint(300) + 299;
}

static int power_earthquake(const power_row &)
{
	// Quest levels and depth 0 are left unshaken. Returning 0 still counts as a completed use, but
	// asks for no recharge.
	if (is_quest(dun_level) || !dun_level) return 0;
	earthquake(py, px, 10);
	return 50;
}

static int power_teleport_other(const power_row &)
{
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)fire_beam(GF_AWAY_ALL, dir, p_ptr->lev);
	return 200;
}

static int power_banish_evil(const power_row &)
{
	// The message depends on the routine reporting success; the recharge of 251 to 500 turns is
	// due either way.
	if (banish_evil(100)) msg_print("アーティファクトの力が邪悪を打ち倒した！");
	return randint(250) + 250;
}

static int power_charm_animals(const power_row &)
{
	(void)charm_animals(p_ptr->lev * 2);
	return 500;
}

static int power_charm_monsters(const power_row &)
{
	(void)charm_monsters(p_ptr->lev * 2);
	return 750;
}

static int power_summon_animal(const power_row &)
{
	(void)summon_specific_friendly(py, px, p_ptr->lev, 43, TRUE);
	return randint(300) + 200;
}

// This summons goes by the current dungeon depth, where power_summon_animal goes by the
// character's level. The message does not wait for the summons to succeed.
static int power_summon_phantom(const power_row &)
{
	msg_print("幻霊を召喚した。");
	(void)summon_specific_friendly(py, px, dun_level, 47, TRUE);
	return randint(200) + 200;
}

// A summons that may turn on the player one time in three.
static void risky_summon(int type_hostile, int type_friendly, cptr arrive, cptr hostile, cptr friendly, bool group)
{
	// Multiplying before dividing keeps the half level until the end: level 25 gives 37, not 36.
	int lev = 3 * p_ptr->lev / 2;
	// rand_int(3) yields 0, 1 or 2, and only 0 takes the hostile branch. Both branches print their
	// texts only if something was summoned, and group affects the friendly one alone.
	if (!rand_int(3)) {
		if (summon_specific(py, px, lev, type_hostile)) {
			msg_print(arrive);
			msg_print(hostile);
		}
	} else if (summon_specific_friendly(py, px, lev, type_friendly, group)) {
		msg_print(arrive);
		msg_print(friendly);
	}
}

static int power_summon_elemental(const power_row &)
{
	int lev = p_ptr->lev;
	// The friendly summons asks for a group only when the level is exactly 50.
	risky_summon(48, 48, "エレメンタルが現れた...", "それをコントロールできなかった！", "あなたに服従しているようだ。", lev == 50);
	return 750;
}

static int power_summon_demon(const power_row &)
{
	int lev = p_ptr->lev;
	risky_summon(16, 16, "硫黄の悪臭が充満した。", "「卑しき者よ、我は汝の下僕にあらず！魂を頂くぞ！」",
	    "「ご用でございますか、ご主人様」", lev == 50);
	return randint(333) + 666;
}

// Above level 47 both summons types change, and the hostile and friendly ones then differ. The
// group needs a level above 24 and a one in three roll, which is not made at lower levels. That
// roll is an argument, so it comes before the one inside risky_summon that picks hostile or
// friendly.
static int power_summon_undead(const power_row &)
{
	int lev = p_ptr->lev;
	risky_summon(lev > 47 ? 21 : 17, lev > 47 ? 44 : 17, "冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...",
	    "死者が甦った。眠りを妨げるあなたを罰するために！", "古えの死せる者共があなたに仕えるため土から甦った！",
	    lev > 24 && !rand_int(3));
	return randint(333) + 666;
}

static int power_cure_light_wounds(const power_row &)
{
	(void)set_afraid(0);
	(void)hp_player(30);
	return 10;
}

static int power_restore_all(const power_row &)
{
	msg_print("濃緑色に輝いた...");
	// The loop relies on the stat numbers running without a gap from A_STR to A_CHR.
	for (int s = A_STR; s <= A_CHR; s++) (void)do_res_stat(s);
	(void)restore_level();
	return 750;
}

// Each effect has a draw of its own and gains 51 to 100 turns on top of what is left, so the two
// may end at different times.
static int power_berserk_and_bless(const power_row &)
{
	(void)set_shero(p_ptr->shero + randint(50) + 50);
	(void)set_blessed(p_ptr->blessed + randint(50) + 50);
	return randint(100) + 100;
}

// Half the level is both the random and the fixed part: level 30 adds 16 to 30 turns to those
// left.
static int power_wraith_form(const power_row &)
{
	(void)set_shadow(p_ptr->tim_wraith + randint(p_ptr->lev / 2) + p_ptr->lev / 2);
	return 1000;
}

static int power_light(const power_row &)
{
	msg_print("澄んだ光があふれ出た...");
	(void)lite_area(damroll(2, 15), 3);
	return randint(10) + 9;
}

// The food counter is set to this amount outright, not raised by it.
static int power_satisfy_hunger(const power_row &)
{
	(void)set_food(14999);
	return 200;
}

static int power_gates(const power_row &)
{
	// A level that bars teleporting bars gates too. The use still counts as done, with no recharge
	// asked for.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階では不可能です！");
		return 0;
	}
	int x, y;
	// The prompt comes before any change to the map, so a refusal leaves no half-made gate. Note
	// that y is passed before x.
	if (!gate_choose(&y, &x)) return ACTIVATION_CANCELLED;
	// A negative y means no grid was picked by hand, so get_pos_player supplies one.
	if (y < 0) {
		get_pos_player(10, &y, &x);
		// Nowhere to open the far end: the gate does not form.
		if (!in_bounds_inner(y, x) || (y == py && x == px)) return 100;
	}
	// Each end of the gate leads to the other.
	cave_set_feat(py, px, FEAT_BETWEEN);
	cave_set_feat(y, x, FEAT_BETWEEN);
	// The far grid is packed into one number as y * 256 + x, so y 20 and x 70 give 5190. The
	// column must stay below 256 and the row below 128 for the result to fit a signed 16-bit
	// value. Code that reads special on these grids must unpack it in the same way.
	cave[py][px].special = (s16b)(y * 256 + x);
	cave[y][x].special = (s16b)(py * 256 + px);
	return 100;
}

static int power_teleport(const power_row &)
{
	msg_print("周りの空間が歪んでいく...");
	teleport_player(100);
	return 45;
}

// ---- The curse-like powers: mostly harm, never a recharge of their own ----

static int power_death(const power_row &)
{
	// The text names the cause of death.
	take_hit(5000, "死の呪文の始動");
	return 0;
}

static int power_ruination(const power_row &)
{
	msg_print("身も心も弱ってきて、精気が抜けていくようだ。");
	take_hit(damroll(10, 10), "破滅の薬");
	// The stats are lowered in this listed order, which is not their numeric order, so
	// power_all_stats_loss's loop could not replace it unchanged. The last argument of dec_stat
	// differs as well: 1 here, 0 there.
	const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
	for (int s : order) (void)dec_stat(s, 25, 1);
	return 0;
}

static int power_destruction(const power_row &)
{
	earthquake(py, px, 12);
	return 0;
}

// The row supplies both the stat and the amount; STAT_LOSS sets the amount to 25.
static int power_stat_loss(const power_row &p)
{
	(void)dec_stat(p.stat, p.arg, 0);
	return 0;
}

static int power_all_stats_loss(const power_row &p)
{
	for (int s = A_STR; s <= A_CHR; s++) (void)dec_stat(s, p.arg, 0);
	return 0;
}

static int power_lose_experience(const power_row &p)
{
	// The row's arg is a divisor and must not be zero. With 1000 experience, 20 takes 50 and 10
	// takes 100; less experience than the divisor takes nothing, as the division rounds down.
	lose_exp(p_ptr->exp / p.arg);
	return 0;
}

// The depth a summons comes from: the deepest of this dungeon.
static int summons_depth(void)
{
	// The recorded depth is used only if the array exists and the dungeon's index is inside it;
	// otherwise the current depth stands in.
	return (max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : dun_level;
}

static int power_summon_monster(const power_row &)
{
	(void)summon_specific(py, px, summons_depth(), 0);
	return 0;
}

static int power_summon_pet(const power_row &)
{
	(void)summon_specific_friendly(py, px, summons_depth(), 0, FALSE);
	return 0;
}

static int power_hunger(const power_row &)
{
	(void)set_food(1000);
	return 0;
}

// The effect is that of power_satisfy_hunger, but it returns no recharge, while that one asks for
// 200 turns.
static int power_satiation(const power_row &)
{
	(void)set_food(14999);
	return 0;
}

static int power_darkness(const power_row &)
{
	(void)unlite_area(damroll(2, 10), 10);
	return 0;
}

static int power_acquirement(const power_row &)
{
	acquirement(py, px, 1, FALSE, FALSE);
	return 0;
}

// Its row has to exist all the same: without one, activate_random_artifact would report an unknown
// power and return FALSE.
static int power_nothing(const power_row &)
{
	return 0;
}

static int power_excite_monsters(const power_row &)
{
	aggravate_monsters(0);
	return 0;
}

static int power_corruption(const power_row &)
{
	(void)gain_random_corruption(0);
	return 0;
}

static int power_restore_sanity(const power_row &)
{
	(void)heal_insanity(damroll(10, 10));
	return 0;
}

static int power_cure_corruptions(const power_row &)
{
	// The test keeps the message from appearing when there is nothing to cure.
	if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) {
		msg_print("全ての突然変異が治った。");
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		// The bonuses may have depended on the cleared flags, so they are marked stale, and
		// handle_stuff brings them up to date at once instead of at some later point.
		p_ptr->update |= PU_BONUS;
		handle_stuff();
	}
	return 0;
}

// The light around the player is drawn into a bolt.
static int power_absorb_light(const power_row &)
{
	// The number of lit grids becomes the number of dice, each with as many sides as the
	// character's level. With 30 lit grids at level 20 the bolt does 30d20, from 30 to 600 damage.
	int count = 0;
	for (int y = py - 6; y <= py + 6; y++)
		for (int x = px - 6; x <= px + 6; x++) {
			// The loops cover a 13 by 13 square, which the distance test trims to a radius of 6.
			// The bounds test comes first so that cave is never read outside the map.
			if (!in_bounds_inner(y, x) || distance(py, px, y, x) > 6) continue;
			cave_grid *c_ptr = &cave[y][x];
			if (!(c_ptr->info & CAVE_LIT)) continue;
			// Counted before the flag is cleared, so each lit grid adds one die.
			count++;
			c_ptr->info &= ~(CAVE_LIT | CAVE_TEMP_MARK);
			u32b f1 = f_info[c_ptr->feat].flags1;
			// Plain floor is forgotten along with its light, while grids whose feature carries
			// FF1_REMEMBER stay on the player's map. note_spot runs after the flag is cleared, so
			// it judges the grid in its new state.
			if ((f1 & FF1_FLOOR) && !(f1 & FF1_REMEMBER)) {
				c_ptr->info &= ~CAVE_MEMORISED;
				note_spot(y, x);
			}
			// Losing the light can change whether the monster here is seen, so its visibility is
			// worked out again before the grid is redrawn.
			if (c_ptr->m_idx) update_mon(c_ptr->m_idx, FALSE);
			lite_spot(y, x);
		}
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	msg_print("周囲の光が吸収された... そして強力な矢となって飛び出した！");
	(void)fire_bolt(GF_LITE, dir, damroll(count, p_ptr->lev));
	return 0;
}

// ---- The table ----

// clang-format off
#define STAT_LOSS(n, st) { .num = n, .act = power_stat_loss, .arg = 25, .stat = st }
// Designated initialisers must follow the order of the fields in power_row, here num, act, arg.
// The recharge is left out and so stays zero.
#define WITH_ARG(n, fn, a) { .num = n, .act = fn, .arg = a }

// Rows are found by their number, not their position, so the gaps between the groups do no harm.
// Numbers must be unique, because find_row keeps the last row with a given number, and they must
// lie below the index size of 256 in find_random_power. In a bolt row such as 5, the figures 5, 8,
// 5, 4 mean 5d8 damage and a recharge of 5 to 9 turns. Rows that use a routine of their own carry
// no recharge column, since the routine returns it.
const power_row random_power_table[] = {
	// Attacks.
	POWER_OWN(1,     power_sunlight),
	POWER_BOLT(2,    "眩しいくらいに明るく輝いている...", GF_MISSILE, 2, 6, 0, 2),
	POWER_BALL(3,    "それは濃緑色に脈動している...", GF_POIS, 12, 3, 4, 3),
	POWER_BOLT(4,    "それは火花に覆われた...", GF_ELEC, 4, 8, 6, 5),
	POWER_BOLT(5,    "それは酸に覆われた...", GF_ACID, 5, 8, 5, 4),
	POWER_BOLT(6,    "それは霜に覆われた...", GF_COLD, 6, 8, 7, 6),
	POWER_BOLT(7,    "それは炎に覆われた...", GF_FIRE, 9, 8, 8, 7),
	POWER_BALL(8,    "それは霜に覆われた...", GF_COLD, 48, 2, 0, 400),
	POWER_BALL(9,    "赤く激しく輝いた...", GF_FIRE, 72, 2, 0, 400),
	POWER_OWN(10,    power_drain_life),
	POWER_BALL(11,   "青く激しく輝いた...", GF_COLD, 100, 2, 0, 300),
	POWER_BALL(12,   "電気がパチパチ音を立てた...", GF_ELEC, 100, 3, 0, 500),
	POWER_AIMED_WITH(13, "黒く輝いた...", drain_life, 120, 400),
	POWER_DRAINS(14, nullptr, 50, 50, 400),
	POWER_BOLT(15,   "魔法のトゲが現れた...", GF_ARROW, 150, 0, 90, 89),
	POWER_BALL(16,   "深赤色に輝いた...", GF_FIRE, 120, 3, 225, 224),
	POWER_BALL(17,   "明るく白色に輝いた...", GF_COLD, 200, 3, 325, 324),
	POWER_BALL(18,   "深青色に輝いた...", GF_ELEC, 250, 3, 425, 424),
	POWER_OWN(19,    power_whirlwind),
	POWER_DRAINS(20, nullptr, 100, 100, 400),
	POWER_DEED(21,   "様々な色の火花を発している...", call_chaos, 350),
	POWER_OWN(22,    power_rocket),
	POWER_SHARED(23, power_dispel_evil, "神聖な雰囲気が充満した..."),
	POWER_OWN(24,    power_elemental_breath),
	POWER_OWN(25,    power_dispel_good),

	// Powers over monsters.
	POWER_AIMED_WITH(51, "様々な色の火花を発している...", confuse_monster, 20, 15),
	POWER_CALL(52,   "深青色に輝いている...", nullptr, sleep_monsters_touch, 0, 55),
	POWER_OWN(53,    power_earthquake),
	POWER_OWN(54,    power_turn_monsters),
	POWER_OWN(55,    power_teleport_other),
	POWER_OWN(56,    power_banish_evil),
	POWER_SHARED(57, power_genocide, "深青色に輝いた..."),
	POWER_SHARED(58, power_mass_genocide, "ひどく鋭い音が流れ出た..."),
	POWER_AIMED_AT_LEVEL(65, charm_animal, 300),
	POWER_AIMED_AT_LEVEL(66, control_one_undead, 333),
	POWER_AIMED_AT_LEVEL(67, charm_monster, 400),
	POWER_OWN(68,    power_charm_animals),
	POWER_OWN(69,    power_charm_monsters),
	POWER_OWN(70,    power_summon_animal),
	POWER_OWN(71,    power_summon_phantom),
	POWER_OWN(72,    power_summon_elemental),
	POWER_OWN(73,    power_summon_demon),
	POWER_OWN(74,    power_summon_undead),

	// Powers on the player.
	POWER_OWN(81,    power_cure_light_wounds),
	POWER_SHARED(82, power_cure_wounds, "深紫の光を放射した..."),
	POWER_SHARED(83, power_cure_fear_and_poison, "深青色に輝いた..."),
	POWER_CALL(84,   "深紅に輝いた...", nullptr, restore_level, 0, 450),
	POWER_OWN(85,    power_restore_all),
	POWER_HEAL(86,   "深青色に輝いた...", "体内に暖かい鼓動が感じられる...", 700, 250),
	POWER_HEAL(87,   "白く明るく輝いた...", "ひじょうに気分がよい...", 1000, 888),
	POWER_TIMED(91,  set_tim_esp, tim_esp, 30, 25, 0, 200),
	POWER_OWN(92,    power_berserk_and_bless),
	POWER_SHARED(93, power_protection, "鋭い音が流れ出た..."),
	POWER_RESIST(94, "様々な色に輝いた...", 40, 40, 200),
	POWER_HASTE(95,  "明るく緑色に輝いた...", 20, 20, 0, 250),
	POWER_HASTE(96,  "明るく輝いた...", 75, 75, 200, 199),
	POWER_OWN(97,    power_wraith_form),
	POWER_TIMED(98,  set_invuln, invuln, 8, 8, 0, 1000),
	POWER_OWN(111,   power_light),
	POWER_SHARED(112, power_map_and_light, "眩しく輝いた..."),
	POWER_CALL(113,  "白く明るく輝いた...", "心にイメージが浮かんできた...", detect_all, 55, 54),
	POWER_SHARED(114, power_wayfinding, "明るく輝いた..."),
	POWER_CALL(115,  "黄色に輝いた...", nullptr, identify_fully, 0, 750),
	POWER_SHARED(116, power_identify, nullptr),
	POWER_DEED(117,  "明るい赤色に輝いた...", explosive_rune, 200),
	POWER_DEED(118,  "ブルーに明るく輝いた...", warding_glyph, 400),
	POWER_OWN(119,   power_satisfy_hunger),
	POWER_CALL(120,  "明るい赤色に輝いた...", nullptr, destroy_doors_touch, 0, 10),
	POWER_AIMED(121, "鼓動している...", wall_to_mud, 0, 5),
	POWER_WITH(122,  nullptr, recharge, 60, 0, 70),
	POWER_CALL(123,  "明るい黄色に輝いた...", nullptr, alchemy, 0, 500),
	POWER_OWN(124,   power_gates),
	POWER_OWN(125,   power_teleport),
	POWER_RECALL(126, "やわらかな白色に輝いた...", 200),

	// Curse-like powers.
	POWER_OWN(127,   power_death),
	POWER_OWN(128,   power_ruination),
	POWER_OWN(129,   power_destruction),
	STAT_LOSS(130,   A_INT),
	STAT_LOSS(131,   A_STR),
	STAT_LOSS(132,   A_CON),
	STAT_LOSS(133,   A_CHR),
	STAT_LOSS(134,   A_DEX),
	STAT_LOSS(135,   A_WIS),
	WITH_ARG(136,    power_all_stats_loss, 15),
	WITH_ARG(137,    power_all_stats_loss, 25),
	WITH_ARG(138,    power_lose_experience, 20),
	WITH_ARG(139,    power_lose_experience, 10),
	POWER_OWN(140,   power_summon_monster),
	POWER_TIMED(141, set_paralyzed, paralyzed, 10, 20, 0, 0),
	POWER_TIMED(142, set_image,     image,     10, 20, 0, 0),
	POWER_TIMED(143, set_poisoned,  poisoned,  10, 20, 0, 0),
	POWER_OWN(144,   power_hunger),
	POWER_TIMED(145, set_stun,      stun,      10, 20, 0, 0),
	POWER_TIMED(146, set_cut,       cut,       10, 20, 0, 0),
	POWER_TIMED(147, set_confused,  confused,  10, 30, 0, 0),
	POWER_TIMED(148, set_confused,  confused,  10, 20, 0, 0),
	POWER_TIMED(149, set_blind,     blind,     10, 20, 0, 0),
	POWER_OWN(150,   power_summon_pet),
	POWER_CURE(151,  set_confused),
	POWER_CURE(152,  set_image),
	POWER_CURE(153,  set_poisoned),
	POWER_OWN(154,   power_satiation),
	POWER_CURE(155,  set_stun),
	POWER_CURE(156,  set_cut),
	POWER_CURE(157,  set_afraid),
	POWER_CURE(158,  set_confused),
	POWER_CURE(159,  set_blind),
	POWER_CALL(160,  nullptr, nullptr, cure_six, 0, 0),
	POWER_OWN(161,   power_darkness),
	POWER_DEED(162,  nullptr, teleport_player_level, 0),
	POWER_OWN(163,   power_acquirement),
	POWER_OWN(164,   power_nothing),
	POWER_OWN(165,   power_excite_monsters),
	POWER_OWN(166,   power_corruption),
	POWER_OWN(167,   power_restore_sanity),
	POWER_OWN(168,   power_cure_corruptions),
	POWER_OWN(169,   power_absorb_light),
};

#undef STAT_LOSS
#undef WITH_ARG
// clang-format on

const int random_power_table_rows = (int)(sizeof(random_power_table) / sizeof(random_power_table[0]));

static const power_row *find_random_power(int n)
{
	// Being static, the index starts zeroed, which find_row depends on: built is false until the
	// first search fills it, and numbers without a row stay null. Later searches are a single
	// array read.
	static row_index<power_row, 256> index;
	return find_row(index, random_power_table, random_power_table_rows, n);
}

// Finds the power's number, runs its row and sets the object's timeout. For example, pval2 13
// leads to the row with value 1000 and power 125; power_teleport returns 45, which is stored first
// and then replaced by 1000 / 10 = 100. Any FALSE return leaves the timeout as it was.
bool activate_random_artifact(object_type *o_ptr)
{
	int n;
	bool randart_kind = o_ptr->tval == TV_RANDART;
	if (randart_kind) {
		// Both ends are checked because pval2 is used as an index into activation_info, here and
		// again for the timeout.
		if (o_ptr->pval2 < 0 || o_ptr->pval2 >= MAX_ACTIVATIONS) return FALSE;
		n = activation_info[o_ptr->pval2].activation;
	} else if (o_ptr->art_name) {
		// Other objects with an artifact name hold the power's number directly, without going
		// through activation_info, and keep the recharge the power returns.
		n = o_ptr->xtra2;
	} else {
		return FALSE;
	}
	const power_row *p = find_random_power(n);
	// A number outside the index and one without a row both come back null, so this test must come
	// before the call through p.
	if (!p) {
		msg_format("未知の始動効果: %d.", o_ptr->xtra2);
		return FALSE;
	}
	// The row is passed to its own handler, which is how one shape such as power_bolt serves many
	// numbers.
	int recharge = p->act(*p);
	// This has to come before both writes to timeout, so that a refused prompt costs nothing, even
	// for the random-artifact kind with its fixed recharge.
	if (recharge == ACTIVATION_CANCELLED) return FALSE;
	// A result of 0 leaves the present timeout alone instead of clearing it.
	if (recharge > 0) o_ptr->timeout = (s16b)recharge;
	// The random-artifact kind recharges by its row, whatever the power said.
	if (randart_kind) o_ptr->timeout = (s16b)(activation_info[o_ptr->pval2].value / 10);
	// Reached also when the power returned 0, so a power without a recharge still counts as used.
	return TRUE;
}
