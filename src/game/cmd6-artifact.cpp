// The fixed artifacts' activations: the ones with a routine of their own,
// the table of every activating artifact by its index, the ring of power's
// three choices and the branding of bolts.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The fire-bolt ego brand_bolts gives.
#define EGO_FIRE_BOLTS 122

// Does nothing unless autosave_l is set. Its two callers, artifact_shadowslip and ring_of_power,
// call it just before they set p_ptr->leaving, so the save is made while the player still stands
// on the old level.
static void autosave_before_leaving(void)
{
	if (!autosave_l) return;
	// The flag is up only while do_cmd_save_game runs. It must be dropped again afterwards, or a
	// later save by the player would still count as automatic.
	is_autosave = TRUE;
	msg_print("自動セーブ中");
	do_cmd_save_game();
	is_autosave = FALSE;
}

// ---- Fixed artifacts with a routine of their own ----

static int artifact_of_the_evening_star(const power_row &)
{
	msg_print("玻瑠瓶から澄んだ光があふれ出た...");
	(void)lite_area(damroll(2, 15), 3);
	(void)fire_ball(GF_LITE, 0, 10, 5);
	// randint counts from 1, so this gives 10 to 19. A positive result of these routines is the
	// recharge, which do_cmd_activate stores in the object's timeout.
	return randint(10) + 9;
}

// The gate to a grid the player picks.
static int artifact_of_wayfaring(const power_row &)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階ではテレポートできない...");
		// Sets no recharge here: do_cmd_activate goes on to activate_rest, which tries the power
		// of the object's kind.
		return ACTIVATION_BY_KIND;
	}
	int x, y;
	// gate_choose takes y before x. When it reports no choice the activation is cancelled: no
	// timeout is set, though do_cmd_activate has already put energy_use at 100.
	if (!gate_choose(&y, &x)) return ACTIVATION_CANCELLED;
	// A negative y stands for no usable grid. It must be caught before teleport_player_to, and the
	// player gets a random hop of range 10 instead, at the same recharge of 100.
	if (y < 0) teleport_player(10);
	else teleport_player_to(y, x);
	return 100;
}

static int artifact_of_the_burning_heart(const power_row &)
{
	msg_print("指輪は深紅に輝いた...");
	(void)hp_player(500);
	(void)cure_five();
	// 200 to 299 turns.
	return randint(100) + 199;
}

static int artifact_of_the_deep_waters(const power_row &)
{
	msg_print("指輪は白く明るく輝いた...");
	int dir;
	// The question comes before the healing, so backing out here gives neither the 800 points nor
	// a recharge.
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)hp_player(800);
	(void)cure_five();
	return randint(200) + 99;
}

static int artifact_of_the_high_airs(const power_row &)
{
	msg_print("指輪は深いブルーに輝いた...");
	int dir;
	// As with the deep waters, backing out here leaves the player unhealed, the black breath in
	// place and the timeout untouched.
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)hp_player(900);
	(void)cure_five();
	// The message must come before the flag is cleared, since it is shown only to a player who had
	// the black breath.
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
	return randint(200) + 199;
}

static int artifact_of_mastery(const power_row &)
{
	msg_print("指輪は漆黒に輝いた...");
	int t = ring_of_power();
	// ring_of_power gives 0 when the player escapes from its prompt or its aiming. That becomes
	// ACTIVATION_BY_KIND, so the kind's own power is tried instead of a zero recharge being
	// stored.
	return t > 0 ? t : ACTIVATION_BY_KIND;
}

// Identifies an object, then takes its price: mana from a player without a first realm, and a
// wound from everyone. The recharge is a single turn, so the price is what limits its use.
static int artifact_of_unquiet_thought(const power_row &)
{
	msg_print("石が隠された謎を明らかにした...");
	// Checked before the price is taken: when ident_spell reports failure, the player loses no
	// mana or hit points.
	if (!ident_spell()) return ACTIVATION_CANCELLED;
	if (!p_ptr->realm1) {
		if (p_ptr->csp > 19) {
			p_ptr->csp -= 20;
		} else {
			// The shortfall sets how long the stun lasts. With 5 mana left, lack is 15, and
			// paralysis and confusion each grow by their own roll of 1 to 76.
			int lack = 20 - p_ptr->csp;
			p_ptr->csp = 0;
			p_ptr->csp_frac = 0;
			msg_print("石を制御するには力不足だ！");
			(void)set_paralyzed(p_ptr->paralyzed + randint(5 * lack + 1));
			(void)set_confused(p_ptr->confused + randint(5 * lack + 1));
		}
		p_ptr->redraw |= PR_MANA;
	}
	// Paid with or without a realm: 1 to 12 damage, then one chance in five of 1 to 10 more turns
	// of confusion, and one in twenty of a further 4 to 40 damage.
	take_hit(randint(12), "危険な秘密");
	if (!rand_int(5)) (void)set_confused(p_ptr->confused + randint(10));
	if (!rand_int(20)) take_hit(damroll(4, 10), "危うい秘密");
	return 1;
}

static int artifact_of_the_storm_guard(const power_row &)
{
	msg_print("鎧が稲妻で覆われた...");
	// One ball for each of the first eight entries of ddd, so no aim is asked and nothing can be
	// cancelled.
	for (int k = 0; k < 8; k++) (void)fire_ball(GF_ELEC, ddd[k], 150, 3);
	return 1000;
}

static int artifact_of_the_mending_hand(const power_row &)
{
	msg_print("天国の歌が聞こえる...");
	(void)cure_five();
	(void)set_hero(p_ptr->hero + randint(25) + 25);
	(void)hp_player(777);
	return 300;
}

// Calls a dragon rider at one and a half times the player's level, rounded down: level 25 gives
// 37. One time in three it comes as an enemy, otherwise as a friend. The recharge is 1000 even
// when nobody appears.
static int artifact_of_the_riders_call(const power_row &)
{
	int lev = 3 * p_ptr->lev / 2;
	if (!rand_int(3)) {
		if (summon_specific(py, px, lev, 49)) {
			msg_print("竜騎士が間隙から現れた！");
			msg_print("「おまえを燃やしてやる」");
		}
	} else if (summon_specific_friendly(py, px, lev, 49, p_ptr->lev == 50)) {
		msg_print("竜騎士が間隙から現れた！");
		msg_print("「大変そうですね。力を貸しましょう。」");
	}
	return 1000;
}

static int artifact_of_the_raging_bull(const power_row &)
{
	(void)haste_player(50, 50);
	(void)hp_player(30);
	(void)set_afraid(0);
	(void)set_shero(p_ptr->shero + randint(50) + 50);
	// 100 to 299 turns.
	return randint(200) + 99;
}

// Everything about the race of a monster the player picks.
static int artifact_of_the_beastlore(const power_row &)
{
	int x, y;
	// The order of the tests matters: the grid must be known to lie in bounds before cave is
	// indexed with it. Without a target, or on a grid without a monster, the power of the kind is
	// tried instead.
	if (!tgt_pt(&x, &y) || !in_bounds_full(y, x) || !cave[y][x].m_idx) return ACTIVATION_BY_KIND;
	// The artifact teaches what the race does, not how watchful it is.
	lore_know_race(m_list[cave[y][x].m_idx].r_idx, 0, FALSE);
	return randint(200) + 499;
}

static int artifact_of_the_vanishing_road(const power_row &)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階ではテレポートできない...");
		return ACTIVATION_BY_KIND;
	}
	msg_print("クロークが辺りの空間をゆがませた...");
	teleport_player(100);
	// A fixed recharge, set only when the teleport took place; on a level that forbids it the
	// routine has already returned.
	return 45;
}

// Of thirteen rolls: five a short hop, five a long one, two a stair, and
// one the way off the level.
static int artifact_shadowslip(const power_row &)
{
	// rand_int counts from 0, so the rolls are 0 to 12: 0-4 hop, 5-9 long jump, 10-11 stair, 12
	// the question about leaving.
	int roll = rand_int(13);
	if (roll < 5) {
		teleport_player(10);
	} else if (roll < 10) {
		teleport_player(222);
	} else if (roll < 12) {
		stair_creation();
	} else if (get_check("この階を去りますか？")) {
		autosave_before_leaving();
		p_ptr->leaving = TRUE;
	}
	// The recharge is the same for each outcome, also when the player declines to leave.
	return 35;
}

static int artifact_dawns_herald(const power_row &)
{
	msg_print("暁の師団を召喚した。");
	(void)summon_specific_friendly(py, px, dun_level, 41, TRUE);
	// 501 to 1000 turns, whether or not anyone answered the summons.
	return randint(500) + 500;
}

static int artifact_wellspring(const power_row &)
{
	msg_print("魔術師の杖が深いブルーに輝いた...");
	// With full mana nothing is restored and no message follows, yet the recharge of 666 is still
	// spent.
	if (p_ptr->csp < p_ptr->msp) {
		p_ptr->csp = p_ptr->msp;
		p_ptr->csp_frac = 0;
		msg_print("頭がハッキリとした。");
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_PLAYER | PW_SPELL;
	}
	return 666;
}

// A song of the music table, the row the artifact's arg names.
static int artifact_song(const power_row &p)
{
	// Guards the index into music_info, as activate_ego does for an instrument's pval2. The
	// table's rows pass 3, 9 and 10.
	if (p.arg < 0 || p.arg >= MAX_MUSICS) return ACTIVATION_BY_KIND;
	msg_format("楽器が%sを奏で始めた。", music_info[p.arg].desc);
	p_ptr->instrument_tune = (byte)p.arg;
	// The song's init value becomes the timeout. While that runs, activating an instrument again
	// does not restart it: activation_ready sets instrument_tune to 255 and ends the command.
	return music_info[p.arg].init;
}

static int artifact_earthshaper(const power_row &)
{
	int dir;
	msg_print("つるはしが手の中で震えた。");
	// Cancelling here leaves the wall and the timeout as they were; once a direction is given the
	// recharge is 75, whatever passwall returns.
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	if (passwall(dir, TRUE)) msg_print("開いた通路へ足を踏み入れた。");
	else msg_print("そこには壁はない!");
	return 75;
}

// Berserk, heroism and speed each get their own roll of 5d10 + 30, that is 35 to 80 turns, added
// to what is left of the effect, so a second use prolongs it.
static int artifact_of_valour(const power_row &)
{
	msg_print("角笛が深い赤色に輝いた。");
	(void)set_afraid(0);
	(void)set_shero(p_ptr->shero + damroll(5, 10) + 30);
	(void)set_afraid(0);
	(void)set_hero(p_ptr->hero + damroll(5, 10) + 30);
	(void)set_fast(p_ptr->fast + damroll(5, 10) + 30);
	(void)hp_player(30);
	return 250;
}

static int artifact_of_the_muster(const power_row &)
{
	msg_print("角笛が助けを呼んだ。");
	// Fifteen separate summons, each asking for a group, at one and a half times the player's
	// level: level 30 gives 45. The result of each is ignored, so a crowded spot simply yields
	// fewer helpers.
	for (int i = 0; i < 15; i++) (void)summon_specific_friendly(py, px, 3 * p_ptr->lev / 2, 54, TRUE);
	return 1000;
}

static int artifact_mercy(const power_row &)
{
	msg_print("ソードが白く激しく輝いた...");
	(void)hp_player(7000);
	(void)heal_insanity(50);
	(void)cure_six();
	return 500;
}

static int artifact_orc_warden(const power_row &)
{
	msg_print("武器が眩しく輝いた...");
	(void)detect_monsters_xxx(RF3_ORC);
	return 10;
}

static int artifact_of_whispers(const power_row &)
{
	(void)identify_fully();
	// The sanity loss of 10 to 70 follows even when the player identified nothing, unlike
	// artifact_of_unquiet_thought, which cancels in that case.
	take_sanity_hit(damroll(10, 7), "死者たちの声");
	return randint(200) + 99;
}

static int artifact_of_the_wyrmslayer(const power_row &)
{
	int dir;
	// Asked before the breath and the blessings, so cancelling costs none of them and sets no
	// recharge.
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	msg_print("あなたはエレメントのブレスを吐いた。");
	(void)fire_ball(GF_MISSILE, dir, 300, 4);
	msg_print("鎧が様々な色に輝いた...");
	(void)set_afraid(0);
	(void)set_shero(p_ptr->shero + randint(50) + 50);
	(void)hp_player(30);
	(void)set_blessed(p_ptr->blessed + randint(50) + 50);
	all_temporary_resistances(50, 50);
	return 400;
}

static int artifact_of_the_starlit_hall(const power_row &)
{
	// Directions are numbered as on the keypad. The middle key, 5, is no direction of its own and
	// is skipped, which leaves eight beams of 75.
	for (int d = 1; d <= 9; d++)
		if (d != 5) (void)fire_beam(GF_LITE, d, 75);
	return randint(75) + 74;
}

// The strength grows with the player: level 30 dispels with 120. The recharge is 100 to 199 turns.
static int artifact_censer(const power_row &)
{
	(void)dispel_evil(4 * p_ptr->lev);
	return randint(100) + 99;
}

static int artifact_of_the_berserker(const power_row &)
{
	(void)set_afraid(0);
	(void)set_shero(p_ptr->shero + randint(25) + 25);
	(void)hp_player(30);
	return randint(50) + 49;
}

static int artifact_of_final_ruin(const power_row &)
{
	destroy_area(py, px, 15, TRUE);
	return randint(200) + 199;
}

static int artifact_of_starless_night(const power_row &)
{
	msg_print("玻瑠瓶から黒い光があふれ出た...");
	(void)unlite_area(damroll(2, 15), 3);
	// The price comes after the darkness: 10 to 100 damage first, then a dec_stat on each of the
	// six stats.
	take_hit(damroll(10, 10), "不死者の玻璃瓶の発動");
	const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
	for (int s : order) (void)dec_stat(s, 25, 3);
	return randint(10) + 9;
}

// Serves two rows of the table, 202 and 208, so a change here alters both artifacts.
static int artifact_of_far_seeing(const power_row &)
{
	msg_print("石が深い緑に輝いた...");
	wiz_lite_extra();
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
	return randint(100) + 99;
}

static int artifact_of_the_healers_lamp(const power_row &)
{
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
	(void)hp_player(100);
	return 200;
}

static int artifact_of_renewal(const power_row &)
{
	(void)restore_level();
	// The six stats, each restored after the lost experience.
	const int order[] = { A_STR, A_DEX, A_CON, A_INT, A_WIS, A_CHR };
	for (int s : order) (void)do_res_stat(s);
	return 150;
}

// ---- The fixed artifacts' table ----

// clang-format off
const power_row artifact_power_table[] = {
	POWER_OWN(1,      artifact_of_the_evening_star),
	POWER_SHARED(2,   power_map_and_light, "星が眩しく輝いた..."),
	POWER_CALL(3,     "石は深いグリーンに輝いた...", nullptr, detect_all, 30, 29),
	POWER_SHARED(4,   power_protection, "アミュレットから鋭い音が流れ出た..."),
	POWER_SHARED(5,   power_dispel_evil, "アミュレットは辺りを善のオーラで満たした..."),
	POWER_OWN(7,      artifact_of_wayfaring),
	POWER_WITH(8,     "小生物を駆除した。", dispel_monsters, 4, 55, 54),
	POWER_HASTE(9,    "指輪は明るく輝いた...", 75, 75, 150, 149),
	POWER_OWN(10,     artifact_of_the_burning_heart),
	POWER_OWN(11,     artifact_of_the_deep_waters),
	POWER_OWN(12,     artifact_of_the_high_airs),
	POWER_OWN(13,     artifact_of_mastery),
	POWER_OWN(15,     artifact_of_unquiet_thought),
	POWER_OWN(16,     artifact_of_the_storm_guard),
	POWER_TIMED(17,   set_invuln, invuln, 8, 4, 0, 800),
	POWER_BALL(18,    "スピアが闇に覆われた...", GF_DARK, 150, 3, 0, 100),
	POWER_HEAL(19,    "鎧が白く明るく輝いた...", "ひじょうに気分がよい...", 1000, 888),
	POWER_OWN(22,     artifact_of_the_mending_hand),
	POWER_SHARED(23,  power_genocide, "鎧が深いブルーに輝いた..."),
	POWER_CALL(25,    "鎧が赤く明るく輝いた...", nullptr, destroy_doors_touch, 0, 10),
	POWER_OWN(26,     artifact_of_the_riders_call),
	POWER_OWN(33,     artifact_of_the_raging_bull),
	POWER_OWN(39,     power_turn_monsters),
	POWER_CALL(40,    "ヘルメットが白く明るく輝いた...", "心にイメージが浮かんできた...", detect_all, 55, 54),
	POWER_OWN(41,     power_turn_monsters),
	POWER_HEAL(42,    "王冠が深いブルーに輝いた...", "体内に暖かい鼓動が感じられる...", 700, 250),
	POWER_OWN(43,     artifact_of_the_beastlore),
	POWER_RESIST(44,  "クロークが様々な色に輝いた...", 20, 20, 111),
	POWER_CALL(45,    "クロークが深いブルーに輝いた...", nullptr, sleep_monsters_touch, 0, 55),
	POWER_WITH(46,    "クロークが黄色く明るく輝いた...", recharge, 60, 0, 70),
	POWER_OWN(48,     artifact_of_the_vanishing_road),
	POWER_CALL(49,    "クロークが深紅に輝いた...", nullptr, restore_level, 0, 450),
	POWER_BOLT(53,    "グローブが眩しいくらいに明るく輝いた...", GF_MISSILE, 2, 6, 0, 2),
	POWER_BOLT(54,    "ガントレットが炎に覆われた...", GF_FIRE, 9, 8, 8, 7),
	POWER_BOLT(55,    "ガントレットが冷気に覆われた...", GF_COLD, 6, 8, 7, 6),
	POWER_BOLT(56,    "ガントレットが火花に覆われた...", GF_ELEC, 4, 8, 6, 5),
	POWER_BOLT(57,    "ガントレットが酸に覆われた...", GF_ACID, 5, 8, 5, 4),
	POWER_BOLT(59,    "セスタスに魔法のトゲが現れた...", GF_ARROW, 150, 0, 90, 89),
	POWER_HASTE(60,   "ブーツがグリーンに明るく輝いた...", 20, 20, 0, 200),
	POWER_SHARED(61,  power_cure_fear_and_poison, "ブーツが深いブルーに輝いた..."),
	POWER_BOLT(66,    "ダガーが炎に覆われた...", GF_FIRE, 9, 8, 8, 7),
	POWER_BOLT(67,    "ダガーが冷気に覆われた...", GF_COLD, 6, 8, 7, 6),
	POWER_BOLT(68,    "ダガーが火花に覆われた...", GF_ELEC, 4, 8, 6, 5),
	POWER_BALL(69,    "ダガーが深い緑色に鼓動している...", GF_POIS, 12, 3, 4, 3),
	POWER_BALL(70,    "ダガーが冷気に覆われた...", GF_COLD, 48, 2, 5, 4),
	POWER_BALL(82,    "ソードが青く激しく輝いた...", GF_COLD, 100, 2, 0, 300),
	POWER_BALL(83,    "ソードが赤く激しく輝いた...", GF_FIRE, 72, 2, 0, 400),
	POWER_OWN(84,     artifact_shadowslip),
	POWER_AIMED_WITH(93,  "アックスの刃が黒く輝いた...", drain_life, 120, 400),
	POWER_BALL(97,    "あなたの槍は電気でスパークしている...", GF_ELEC, 100, 3, 0, 500),
	POWER_AIMED(98,   "スピアが鼓動した...", wall_to_mud, 0, 5),
	POWER_SHARED(102, power_mass_genocide, "アックスからひどく鋭い音が流れ出た..."),
	POWER_SHARED(104, power_cure_wounds, "バトル・アックスが深紫の光を放射した..."),
	POWER_AIMED(108,  "トライデントが深紅に輝いた...", teleport_monster, 0, 150),
	POWER_RECALL(109, "大鎌が柔らかく白く輝いた...", 200),
	POWER_OWN(110,    artifact_dawns_herald),
	POWER_DEED(111,   "ハンマーが床に当たった...", alter_reality, 100),
	POWER_AIMED_WITH(112, "フレイルが様々な色の火花を発した...", confuse_monster, 20, 15),
	POWER_BALL(115,   "モーニングスターから炎が吹き出した...", GF_FIRE, 72, 3, 0, 100),
	POWER_HASTE(116,  "メイスがグリーンに明るく輝いた...", 20, 20, 100, 99),
	POWER_SHARED(119, power_identify, "クォータースタッフが黄色く輝いた..."),
	POWER_SHARED(120, power_wayfinding, "クォータースタッフが明るく輝いた..."),
	POWER_AIMED_WITH(122, "ハンマーが白く輝いた...", drain_life, 90, 70),
	POWER_CALL(126,   "クロスボウが深紅に輝いた...", nullptr, brand_bolts, 0, 999),
	POWER_OWN(127,    artifact_wellspring),
	{ .num = 137, .act = artifact_song, .arg = 3 },
	{ .num = 138, .act = artifact_song, .arg = 9 },
	{ .num = 139, .act = artifact_song, .arg = 10 },
	POWER_OWN(140,    artifact_earthshaper),
	POWER_CALL(141,   "太鼓が世界の様子を示した。", nullptr, detect_all, 0, 99),
	POWER_OWN(142,    artifact_of_valour),
	POWER_BALL(143,   "角笛が大きな音を立てた。", GF_SOUND, 300, 6, 0, 300),
	POWER_OWN(144,    artifact_of_the_muster),
	POWER_BALL(145,   "ロッホアーバー・アックスが炎を噴き出した...", GF_FIRE, 300, 4, 200, 199),
	POWER_OWN(147,    artifact_mercy),
	POWER_OWN(156,    artifact_orc_warden),
	POWER_DRAINS(157, "斧が黒いオーラを放った...", 100, 100, 250),
	POWER_WITH(158,   "斧が血のように赤く輝いた...", dispel_monsters, 300, 200, 200),
	POWER_OWN(160,    artifact_of_whispers),
	POWER_OWN(166,    artifact_of_the_wyrmslayer),
	POWER_SHARED(167, power_protection, nullptr),
	POWER_OWN(169,    artifact_of_the_starlit_hall),
	POWER_TIMED(170,  set_tim_esp, tim_esp, 20, 20, 50, 19),
	POWER_BOLT(171,   nullptr, GF_MISSILE, 10, 10, 20, 19),
	POWER_AIMED(174,  nullptr, wall_to_mud, 5, 6),
	POWER_OWN(175,    artifact_censer),
	POWER_OWN(176,    artifact_of_the_berserker),
	POWER_OWN(177,    artifact_of_final_ruin),
	POWER_BOLT(178,   nullptr, GF_MANA, 9, 8, 7, 6),
	POWER_OWN(200,    artifact_of_starless_night),
	POWER_OWN(202,    artifact_of_far_seeing),
	POWER_OWN(206,    artifact_of_the_healers_lamp),
	POWER_OWN(207,    artifact_of_renewal),
	POWER_OWN(208,    artifact_of_far_seeing),
	POWER_OWN(227,    power_by_kind), // the dragon's scales breathe as their kind does
};
// clang-format on

const int artifact_power_table_rows = (int)(sizeof(artifact_power_table) / sizeof(artifact_power_table[0]));

// Runs the row of the artifact with this index. A positive result is the recharge to store,
// ACTIVATION_CANCELLED ends the command without one, and ACTIVATION_BY_KIND, also given for an
// index without a row, sends do_cmd_activate on to activate_rest.
int activate_fixed_artifact(int idx)
{
	static row_index<power_row, 256> index;
	const power_row *p = find_row(index, artifact_power_table, artifact_power_table_rows, idx);
	// The row is handed to its own routine, so one routine can serve several artifacts:
	// artifact_song reads arg from it and plays song 3 for row 137 but song 9 for row 138.
	return p ? p->act(*p) : ACTIVATION_BY_KIND;
}

// ---- Single artifacts' routines ----

int ring_of_power(void)
{
	char c = 0;
	// Other keys ask again. The bound keeps a stream of wrong keys from holding the game here for
	// good.
	for (int tries = 0; tries < 10000; tries++) {
		if (!get_com("幽鬼召喚[S], 世界の支配[R], 強力な魔法攻撃[C]: ", &c) || c == 27) return 0;
		if (c == 'S' || c == 's' || c == 'R' || c == 'r' || c == 'C' || c == 'c') break;
	}
	int lev = p_ptr->lev;
	if (c == 'S' || c == 's') {
		// Above level 47 the stronger call is made with type 44, below that with 17. A group needs
		// level 25 and then one chance in three; at lower levels the roll is not even drawn.
		int type = lev > 47 ? 44 : 17;
		bool group = lev > 24 && !rand_int(3);
		if (summon_specific_friendly(py, px, 3 * lev / 2, type, group)) {
			msg_print("冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...");
			msg_print("古えの死せる者共があなたに仕えるため土から甦った！");
		}
		// 200 to 399 turns, also when nothing rose.
		return randint(200) + 199;
	}
	if (c == 'R' || c == 'r') {
		msg_print("指輪の力が世界を破壊した！");
		msg_print("世界が形を変える！");
		// The save must come before leaving is set, as in artifact_shadowslip.
		autosave_before_leaving();
		p_ptr->leaving = TRUE;
		return randint(250) + 249;
	}
	// Reached with another key only when the loop above ran out of tries; it then counts as an
	// escape.
	if (c != 'C' && c != 'c') return 0;
	int dir;
	// Cancelling the aim gives 0 like the escape above, which artifact_of_mastery turns into
	// ACTIVATION_BY_KIND.
	if (!get_aim_dir(&dir)) return 0;
	// Two times in three the roll is not zero and a charm bolt flies; otherwise it is a meteor
	// ball of radius 4. Both have strength 600.
	if (rand_int(3)) {
		msg_print("指輪が敵の精神を支配しようとした！");
		(void)fire_bolt(GF_CHARM, dir, 600);
	} else {
		msg_print("滅びの山の炎を呼び出した！");
		(void)fire_ball(GF_METEOR, dir, 600, 4);
	}
	return randint(300) + 299;
}

// Gives the fire ego to at most one stack of bolts in the pack, the first that qualifies and
// passes its roll. It returns TRUE on failure too, so the result does not tell whether a stack was
// branded.
bool brand_bolts(void)
{
	for (int i = 0; i < INVEN_PACK; i++) {
		object_type *o_ptr = &inventory[i];
		// Passes over stacks that are artifacts, already have an ego or are cursed, so an existing
		// ego is not overwritten.
		if (o_ptr->tval != TV_BOLT || artifact_p(o_ptr) || o_ptr->name2 || (o_ptr->ident & IDENT_CURSED)) continue;
		// Each stack that qualifies has one chance in four. With three such stacks the chance that
		// one is branded is 1 - 0.75 cubed, about 58 percent.
		if (rand_int(100) < 75) continue;
		msg_print("クロスボウの矢が炎のオーラに包まれた！");
		// The whole stack takes the ego, and enchant is then called with a count of 4 to 6 for
		// both hit and damage.
		o_ptr->name2 = EGO_FIRE_BOLTS;
		apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
		(void)enchant(o_ptr, randint(3) + 3, ENCH_TOHIT | ENCH_TODAM);
		return TRUE;
	}
	// Reached when no stack qualified or when each one that did lost its roll.
	device_failure_flush();
	msg_print("炎で強化するのに失敗した。");
	return TRUE;
}
