// Activating worn objects: the command with its failure roll and recharge,
// the powers of fixed artifacts, egos, instruments, eggs, rune-carrying
// egos, dragon armour, rings and an amulet; the ring of power's three
// choices and the branding of bolts.
//
// Held here, in order: the command's checks, the artifact table (split in
// three by index), the ego and instrument powers, the kind powers, the rune
// spells, ring_of_power, brand_bolts and do_cmd_activate.
#include "game/cmd6.h"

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

// What an artifact's row did: a recharge time above 0, or one of these.
#define ART_ENDED ACTIVATION_CANCELLED // the command ends; no recharge
#define ART_NO_ROW (-2) // go on with the kind's own power
// The rune-carrying ego, the ego whose ball follows the target, and the
// fire-bolt ego brand_bolts gives.
#define EGO_RUNES 4
#define EGO_TARGET_BALL 130
#define EGO_FIRE_BOLTS 122
// The song realm; the instrument that only makes noise.
#define REALM_MUSIC 9
#define SV_NOISY_INSTRUMENT 7

bool item_tester_hook_activate(object_type *o_ptr)
{
	if (!object_known_p(o_ptr)) return FALSE;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & TR3_ACTIVATE) != 0;
}

static bool has_ego(const object_type *o_ptr, int ego)
{
	return o_ptr->name2 == ego || o_ptr->name2b == ego;
}

static void all_temporary_resistances(int base, int plus)
{
	(void)set_oppose_acid(p_ptr->oppose_acid + randint(base) + plus);
	(void)set_oppose_elec(p_ptr->oppose_elec + randint(base) + plus);
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(base) + plus);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(base) + plus);
	(void)set_oppose_pois(p_ptr->oppose_pois + randint(base) + plus);
}

static void autosave_before_leaving(void)
{
	if (!autosave_l) return;
	is_autosave = TRUE;
	msg_print("自動セーブ中");
	do_cmd_save_game();
	is_autosave = FALSE;
}

void activation_recall(cptr msg)
{
	if (dun_level && max_dlv && dungeon_type < max_d_idx && max_dlv[dungeon_type] > dun_level) {
		if (get_check("ここは最深到達階より浅い階です。この階に戻って来ますか？ ")) max_dlv[dungeon_type] = dun_level;
	}
	msg_print(msg);
	if (!p_ptr->word_recall) {
		p_ptr->word_recall = (s16b)(randint(20) + 15);
		msg_print("回りの大気が張りつめてきた...");
	} else {
		p_ptr->word_recall = 0;
		msg_print("張りつめた大気が流れ去った...");
	}
}

// ---- Fixed artifacts ----

// The gate to a grid the player picks.
static int artifact_gate(void)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階ではテレポートできない...");
		return ART_NO_ROW;
	}
	int x, y;
	if (!gate_choose(&y, &x)) return ART_ENDED;
	if (y < 0) teleport_player(10);
	else teleport_player_to(y, x);
	return 100;
}

// Everything about the race of a monster the player picks.
static int artifact_lore(void)
{
	int x, y;
	if (!tgt_pt(&x, &y) || !in_bounds_full(y, x) || !cave[y][x].m_idx) return ART_NO_ROW;
	monster_race *r_ptr = &r_info[m_list[cave[y][x].m_idx].r_idx];
	for (int i = 0; i < MONSTER_BLOWS; i++)
		if (r_ptr->blow[i].method || r_ptr->blow[i].effect) r_ptr->r_blows[i] = 255;
	int n = 0;
	if (r_ptr->flags1 & RF1_DROP_4D2) n += 8;
	if (r_ptr->flags1 & RF1_DROP_3D2) n += 6;
	if (r_ptr->flags1 & RF1_DROP_2D2) n += 4;
	if (r_ptr->flags1 & RF1_DROP_1D2) n += 2;
	if (r_ptr->flags1 & RF1_DROP_90) n += 1;
	if (r_ptr->flags1 & RF1_DROP_60) n += 1;
	r_ptr->r_drop_gold = r_ptr->r_drop_item = (byte)n;
	if (r_ptr->flags1 & RF1_ONLY_GOLD) r_ptr->r_drop_item = 0;
	if (r_ptr->flags1 & RF1_ONLY_ITEM) r_ptr->r_drop_gold = 0;
	r_ptr->r_cast_inate = r_ptr->r_cast_spell = 255;
	r_ptr->r_flags1 = r_ptr->flags1;
	r_ptr->r_flags2 = r_ptr->flags2;
	r_ptr->r_flags3 = r_ptr->flags3;
	r_ptr->r_flags4 = r_ptr->flags4;
	r_ptr->r_flags5 = r_ptr->flags5;
	r_ptr->r_flags6 = r_ptr->flags6;
	return randint(200) + 499;
}

static int artifact_stone_of_lore(void)
{
	msg_print("石が隠された謎を明らかにした...");
	if (!ident_spell()) return ART_ENDED;
	if (!p_ptr->realm1) {
		if (p_ptr->csp > 19) {
			p_ptr->csp -= 20;
		} else {
			int lack = 20 - p_ptr->csp;
			p_ptr->csp = 0;
			p_ptr->csp_frac = 0;
			msg_print("石を制御するには力不足だ！");
			(void)set_paralyzed(p_ptr->paralyzed + randint(5 * lack + 1));
			(void)set_confused(p_ptr->confused + randint(5 * lack + 1));
		}
		p_ptr->redraw |= PR_MANA;
	}
	take_hit(randint(12), "危険な秘密");
	if (!rand_int(5)) (void)set_confused(p_ptr->confused + randint(10));
	if (!rand_int(20)) take_hit(damroll(4, 10), "perilous secrets");
	return 1;
}

static int artifact_dragon_riders(void)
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

static int artifact_trickster(void)
{
	switch (rand_int(13)) {
	case 0:
	case 1:
	case 2:
	case 3:
	case 4: teleport_player(10); break;
	case 5:
	case 6:
	case 7:
	case 8:
	case 9: teleport_player(222); break;
	case 10:
	case 11: stair_creation(); break;
	default:
		if (get_check("この階を去りますか？")) {
			autosave_before_leaving();
			p_ptr->leaving = TRUE;
		}
	}
	return 35;
}

static int artifact_song(int row)
{
	if (row < 0 || row >= MAX_MUSICS) return ART_NO_ROW;
	msg_format("楽器が%sを奏で始めた。", music_info[row].desc);
	p_ptr->instrument_tune = (byte)row;
	return music_info[row].init;
}

// Indices 1 to 60.
static int artifact_low(int idx)
{
	switch (idx) {
	case 1:
		msg_print("玻瑠瓶から澄んだ光があふれ出た...");
		(void)lite_area(damroll(2, 15), 3);
		(void)fire_ball(GF_LITE, 0, 10, 5);
		return randint(10) + 9;
	case 2:
		msg_print("星が眩しく輝いた...");
		map_area();
		(void)lite_area(damroll(2, 15), 3);
		return randint(50) + 49;
	case 3:
		msg_print("石は深いグリーンに輝いた...");
		(void)detect_all();
		return randint(30) + 29;
	case 4:
		msg_print("アミュレットから鋭い音が流れ出た...");
		(void)set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev);
		return randint(225) + 224;
	case 5:
		msg_print("アミュレットは辺りを善のオーラで満たした...");
		(void)dispel_evil(p_ptr->lev * 5);
		return randint(300) + 299;
	case 7: return artifact_gate();
	case 8:
		msg_print("小生物を駆除した。");
		(void)dispel_monsters(4);
		return randint(55) + 54;
	case 9:
		msg_print("指輪は明るく輝いた...");
		(void)haste_player(75, 75);
		return randint(150) + 149;
	case 10:
		msg_print("指輪は深紅に輝いた...");
		(void)hp_player(500);
		(void)cure_five();
		return randint(100) + 199;
	case 11:
	case 12: {
		msg_print(idx == 11 ? "指輪は白く明るく輝いた..." : "指輪は深いブルーに輝いた...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)hp_player(idx == 11 ? 800 : 900);
		(void)cure_five();
		if (idx == 12) {
			if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
			p_ptr->black_breath = FALSE;
		}
		return randint(200) + (idx == 11 ? 99 : 199);
	}
	case 13: {
		msg_print("指輪は漆黒に輝いた...");
		int t = ring_of_power();
		return t > 0 ? t : ART_NO_ROW;
	}
	case 15: return artifact_stone_of_lore();
	case 16:
		msg_print("鎧が稲妻で覆われた...");
		for (int k = 0; k < 8; k++) (void)fire_ball(GF_ELEC, ddd[k], 150, 3);
		return 1000;
	case 17: (void)set_invuln(p_ptr->invuln + randint(8) + 4); return 800;
	case 18: return activation_ball("スピアが闇に覆われた...", GF_DARK, 150, 3, 100);
	case 19:
		msg_print("鎧が白く明るく輝いた...");
		msg_print("ひじょうに気分がよい...");
		(void)hp_player(1000);
		(void)set_cut(0);
		return 888;
	case 22:
		msg_print("天国の歌が聞こえる...");
		(void)cure_five();
		(void)set_hero(p_ptr->hero + randint(25) + 25);
		(void)hp_player(777);
		return 300;
	case 23:
		msg_print("鎧が深いブルーに輝いた...");
		(void)genocide(TRUE);
		return 500;
	case 25:
		msg_print("鎧が赤く明るく輝いた...");
		(void)destroy_doors_touch();
		return 10;
	case 26: return artifact_dragon_riders();
	case 33:
		(void)haste_player(50, 50);
		(void)hp_player(30);
		(void)set_afraid(0);
		(void)set_shero(p_ptr->shero + randint(50) + 50);
		return randint(200) + 99;
	case 39:
	case 41: (void)turn_monsters(p_ptr->lev + 40); return 3 * p_ptr->lev + 30;
	case 40:
		msg_print("ヘルメットが白く明るく輝いた...");
		msg_print("心にイメージが浮かんできた...");
		(void)detect_all();
		return randint(55) + 54;
	case 42:
		msg_print("王冠が深いブルーに輝いた...");
		msg_print("体内に暖かい鼓動が感じられる...");
		(void)hp_player(700);
		(void)set_cut(0);
		return 250;
	case 43: return artifact_lore();
	case 44:
		msg_print("クロークが様々な色に輝いた...");
		all_temporary_resistances(20, 20);
		return 111;
	case 45:
		msg_print("クロークが深いブルーに輝いた...");
		(void)sleep_monsters_touch();
		return 55;
	case 46:
		msg_print("クロークが黄色く明るく輝いた...");
		(void)recharge(60);
		return 70;
	case 48:
		if (dungeon_flags1 & LF1_NO_TELEPORT) {
			msg_print("特別な階ではテレポートできない...");
			return ART_NO_ROW;
		}
		msg_print("クロークが辺りの空間をゆがませた...");
		teleport_player(100);
		return 45;
	case 49:
		msg_print("クロークが深紅に輝いた...");
		(void)restore_level();
		return 450;
	case 53: return activation_bolt("グローブが眩しいくらいに明るく輝いた...", GF_MISSILE, damroll(2, 6), 2);
	case 54: return activation_bolt("ガントレットが炎に覆われた...", GF_FIRE, damroll(9, 8), randint(8) + 7);
	case 55: return activation_bolt("ガントレットが冷気に覆われた...", GF_COLD, damroll(6, 8), randint(7) + 6);
	case 56: return activation_bolt("ガントレットが火花に覆われた...", GF_ELEC, damroll(4, 8), randint(6) + 5);
	case 57: return activation_bolt("ガントレットが酸に覆われた...", GF_ACID, damroll(5, 8), randint(5) + 4);
	case 59: return activation_bolt("セスタスに魔法のトゲが現れた...", GF_ARROW, 150, randint(90) + 89);
	case 60:
		msg_print("ブーツがグリーンに明るく輝いた...");
		(void)haste_player(20, 20);
		return 200;
	}
	return ART_NO_ROW;
}

// Indices 61 to 139.
static int artifact_mid(int idx)
{
	switch (idx) {
	case 61:
		msg_print("ブーツが深いブルーに輝いた...");
		(void)set_afraid(0);
		(void)set_poisoned(0);
		return 5;
	case 66: return activation_bolt("ダガーが炎に覆われた...", GF_FIRE, damroll(9, 8), randint(8) + 7);
	case 67: return activation_bolt("ダガーが冷気に覆われた...", GF_COLD, damroll(6, 8), randint(7) + 6);
	case 68: return activation_bolt("ダガーが火花に覆われた...", GF_ELEC, damroll(4, 8), randint(6) + 5);
	case 69: return activation_ball("ダガーが深い緑色に鼓動している...", GF_POIS, 12, 3, randint(4) + 3);
	case 70: return activation_ball("ダガーが冷気に覆われた...", GF_COLD, 48, 2, randint(5) + 4);
	case 82: return activation_ball("ソードが青く激しく輝いた...", GF_COLD, 100, 2, 300);
	case 83: return activation_ball("ソードが赤く激しく輝いた...", GF_FIRE, 72, 2, 400);
	case 84: return artifact_trickster();
	case 93: {
		msg_print("アックスの刃が黒く輝いた...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)drain_life(dir, 120);
		return 400;
	}
	case 97: return activation_ball("あなたの槍は電気でスパークしている...", GF_ELEC, 100, 3, 500);
	case 98: {
		msg_print("スピアが鼓動した...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)wall_to_mud(dir);
		return 5;
	}
	case 102:
		msg_print("アックスからひどく鋭い音が流れ出た...");
		(void)mass_genocide(TRUE);
		return 1000;
	case 104:
		msg_print("バトル・アックスが深紫の光を放射した...");
		(void)hp_player(damroll(4, 8));
		(void)set_cut((p_ptr->cut / 2) - 50);
		return randint(3) + 2;
	case 108: {
		msg_print("トライデントが深紅に輝いた...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)teleport_monster(dir);
		return 150;
	}
	case 109: activation_recall("大鎌が柔らかく白く輝いた..."); return 200;
	case 110:
		msg_print("暁の師団を召喚した。");
		(void)summon_specific_friendly(py, px, dun_level, 41, TRUE);
		return randint(500) + 500;
	case 111:
		msg_print("ハンマーが床に当たった...");
		alter_reality();
		return 100;
	case 112: {
		msg_print("フレイルが様々な色の火花を発した...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)confuse_monster(dir, 20);
		return 15;
	}
	case 115: return activation_ball("モーニングスターから炎が吹き出した...", GF_FIRE, 72, 3, 100);
	case 116:
		msg_print("メイスがグリーンに明るく輝いた...");
		(void)haste_player(20, 20);
		return randint(100) + 99;
	case 119:
		msg_print("クォータースタッフが黄色く輝いた...");
		return ident_spell() ? 10 : ART_ENDED;
	case 120:
		msg_print("クォータースタッフが明るく輝いた...");
		(void)detect_all();
		(void)probing();
		(void)identify_fully();
		return 1000;
	case 122: {
		msg_print("ハンマーが白く輝いた...");
		int dir;
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)drain_life(dir, 90);
		return 70;
	}
	case 126:
		msg_print("クロスボウが深紅に輝いた...");
		(void)brand_bolts();
		return 999;
	case 127:
		msg_print("魔術師の杖が深いブルーに輝いた...");
		if (p_ptr->csp < p_ptr->msp) {
			p_ptr->csp = p_ptr->msp;
			p_ptr->csp_frac = 0;
			msg_print("Your feel your head clear.");
			p_ptr->redraw |= PR_MANA;
			p_ptr->window |= PW_PLAYER | PW_SPELL;
		}
		return 666;
	case 137: return artifact_song(3);
	case 138: return artifact_song(9);
	case 139: return artifact_song(10);
	}
	return ART_NO_ROW;
}

// Indices 140 and above.
static int artifact_high(int idx)
{
	int dir;
	switch (idx) {
	case 140:
		msg_print("つるはしが手の中で震えた。");
		if (!get_aim_dir(&dir)) return ART_ENDED;
		if (passwall(dir, TRUE)) msg_print("開いた通路へ足を踏み入れた。");
		else msg_print("そこには壁はない!");
		return 75;
	case 141:
		msg_print("太鼓が世界の様子を示した。");
		(void)detect_all();
		return 99;
	case 142:
		msg_print("角笛が深い赤色に輝いた。");
		(void)set_afraid(0);
		(void)set_shero(p_ptr->shero + damroll(5, 10) + 30);
		(void)set_afraid(0);
		(void)set_hero(p_ptr->hero + damroll(5, 10) + 30);
		(void)set_fast(p_ptr->fast + damroll(5, 10) + 30);
		(void)hp_player(30);
		return 250;
	case 143: return activation_ball("角笛が大きな音を立てた。", GF_SOUND, 300, 6, 300);
	case 144:
		msg_print("角笛が助けを呼んだ。");
		for (int i = 0; i < 15; i++) (void)summon_specific_friendly(py, px, 3 * p_ptr->lev / 2, 54, TRUE);
		return 1000;
	case 145: return activation_ball("ロッホアーバー・アックスが炎を噴き出した...", GF_FIRE, 300, 4, randint(200) + 199);
	case 147:
		msg_print("ソードが白く激しく輝いた...");
		(void)hp_player(7000);
		(void)heal_insanity(50);
		(void)cure_six();
		return 500;
	case 156:
		msg_print("武器が眩しく輝いた...");
		(void)detect_monsters_xxx(RF3_ORC);
		return 10;
	case 157:
		msg_print("斧が黒いオーラを放った...");
		return activation_drains(100, 100, 250);
	case 158:
		msg_print("斧が血のように赤く輝いた...");
		(void)dispel_monsters(300);
		return randint(200) + 200;
	case 160:
		(void)identify_fully();
		take_sanity_hit(damroll(10, 7), "死者たちの声");
		return randint(200) + 99;
	case 166:
		if (!get_aim_dir(&dir)) return ART_ENDED;
		msg_print("あなたはエレメントのブレスを吐いた。");
		(void)fire_ball(GF_MISSILE, dir, 300, 4);
		msg_print("鎧が様々な色に輝いた...");
		(void)set_afraid(0);
		(void)set_shero(p_ptr->shero + randint(50) + 50);
		(void)hp_player(30);
		(void)set_blessed(p_ptr->blessed + randint(50) + 50);
		all_temporary_resistances(50, 50);
		return 400;
	case 167: (void)set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev); return randint(225) + 224;
	case 169:
		for (int d = 1; d <= 9; d++)
			if (d != 5) (void)fire_beam(GF_LITE, d, 75);
		return randint(75) + 74;
	case 170: (void)set_tim_esp(p_ptr->tim_esp + randint(20) + 20); return randint(50) + 19;
	case 171: return activation_bolt(nullptr, GF_MISSILE, damroll(10, 10), randint(20) + 19);
	case 174:
		if (!get_aim_dir(&dir)) return ART_ENDED;
		(void)wall_to_mud(dir);
		return randint(5) + 6;
	case 175: (void)dispel_evil(4 * p_ptr->lev); return randint(100) + 99;
	case 176:
		(void)set_afraid(0);
		(void)set_shero(p_ptr->shero + randint(25) + 25);
		(void)hp_player(30);
		return randint(50) + 49;
	case 177: destroy_area(py, px, 15, TRUE); return randint(200) + 199;
	case 178: return activation_bolt(nullptr, GF_MANA, damroll(9, 8), randint(7) + 6);
	case 200: {
		msg_print("玻瑠瓶から黒い光があふれ出た...");
		(void)unlite_area(damroll(2, 15), 3);
		take_hit(damroll(10, 10), "不死者の玻璃瓶の発動");
		const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
		for (int s : order) (void)dec_stat(s, 25, 3);
		return randint(10) + 9;
	}
	case 202:
	case 208:
		msg_print("石が深い緑に輝いた...");
		wiz_lite_extra();
		(void)detect_traps();
		(void)detect_doors();
		(void)detect_stairs();
		return randint(100) + 99;
	case 206:
		if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
		p_ptr->black_breath = FALSE;
		(void)hp_player(100);
		return 200;
	case 207: {
		(void)restore_level();
		const int order[] = { A_STR, A_DEX, A_CON, A_INT, A_WIS, A_CHR };
		for (int s : order) (void)do_res_stat(s);
		return 150;
	}
	}
	return ART_NO_ROW;
}

static int activate_artifact(int idx)
{
	if (idx <= 60) return artifact_low(idx);
	if (idx <= 139) return artifact_mid(idx);
	return artifact_high(idx);
}

// ---- Egos and instruments ----

// TRUE when the object's ego or instrument acted.
static bool activate_ego(object_type *o_ptr)
{
	if (has_ego(o_ptr, EGO_TARGET_BALL)) {
		(void)fire_ball(o_ptr->pval2, DIR_TARGET, 300, 7);
		o_ptr->timeout = 100;
		return TRUE;
	}
	if (o_ptr->tval == TV_INSTRUMENT) {
		if (o_ptr->sval == SV_NOISY_INSTRUMENT) {
			msg_print("楽器が大きな音を立てた...");
			aggravate_monsters(0);
			o_ptr->timeout = 100;
		} else if (o_ptr->pval2 >= 0 && o_ptr->pval2 < MAX_MUSICS) {
			msg_format("楽器が%sを奏で始めた。", music_info[o_ptr->pval2].desc);
			p_ptr->instrument_tune = (byte)o_ptr->pval2;
			o_ptr->timeout = music_info[o_ptr->pval2].init;
		}
		return TRUE;
	}
	if (has_ego(o_ptr, 99)) {
		teleport_player(100);
		o_ptr->timeout = (s16b)(randint(50) + 50);
	} else if (has_ego(o_ptr, 15)) {
		teleport_player(10);
		o_ptr->timeout = (s16b)(randint(10) + 10);
	} else if (has_ego(o_ptr, 72)) {
		do_spin();
		o_ptr->timeout = (s16b)(randint(25) + 50);
	} else if (has_ego(o_ptr, 23)) {
		(void)detect_treasure();
		o_ptr->timeout = (s16b)(randint(20) + 10);
	} else if (has_ego(o_ptr, 102)) {
		if (!p_ptr->tim_wraith) (void)set_shadow(randint(20) + 20);
		else (void)set_shadow(p_ptr->tim_wraith + randint(20));
		o_ptr->timeout = (s16b)(randint(50) + 50);
	} else {
		return FALSE;
	}
	return TRUE;
}

// ---- Kind powers ----

struct breath_row {
	int typ;
	cptr name;
};

static void breathe(const breath_row &b, int dir, int dam, int rad, bool stop)
{
	msg_format(stop ? "あなたは%sのブレスを吐いた。" : "あなたは%sのブレスを吐いた", b.name);
	(void)fire_ball(b.typ, dir, dam, rad);
}

static void dragon_breath(object_type *o_ptr, int dir)
{
	static const breath_row multi[] = { { GF_FIRE, "火炎" }, { GF_ELEC, "稲妻" }, { GF_COLD, "冷気" }, { GF_ACID, "酸" },
		{ GF_POIS, "毒ガス" } };
	static const breath_row law[] = { { GF_SHARDS, "破片" }, { GF_SOUND, "轟音" } };
	static const breath_row bal[] = { { GF_CHAOS, "カオス" }, { GF_DISENCHANT, "劣化" } };
	static const breath_row power[] = { { GF_CHAOS, "カオス" }, { GF_DISENCHANT, "劣化" }, { GF_SOUND, "轟音" },
		{ GF_SHARDS, "破片" } };
	static const breath_row light[] = { { GF_LITE, "閃光" }, { GF_DARK, "暗黒" } };
	int recharge = randint(90) + 89;
	switch (o_ptr->sval) {
	case 1: breathe({ GF_ACID, "酸" }, dir, 130, 2, TRUE); break;
	case 2: breathe({ GF_ELEC, "稲妻" }, dir, 100, 2, TRUE); break;
	case 3: breathe({ GF_COLD, "冷気" }, dir, 110, 2, TRUE); break;
	case 4: breathe({ GF_FIRE, "火炎" }, dir, 200, 2, TRUE); break;
	case 5: breathe({ GF_POIS, "毒ガス" }, dir, 150, 2, TRUE); break;
	case 6:
		breathe(multi[rand_int(5)], dir, 250, 2, TRUE);
		recharge = randint(60) + 59;
		break;
	case 10:
		breathe(light[rand_int(2)], dir, 200, 2, TRUE);
		recharge = randint(90) + 59;
		break;
	case 12:
		breathe(law[rand_int(2)], dir, 230, 2, TRUE);
		recharge = randint(90) + 59;
		break;
	case 14: breathe({ GF_CONFUSION, "混乱" }, dir, 120, 2, TRUE); break;
	case 16: breathe({ GF_SOUND, "轟音" }, dir, 130, 2, TRUE); break;
	case 18:
		breathe(bal[rand_int(2)], dir, 220, 2, TRUE);
		recharge = randint(90) + 59;
		break;
	case 20:
		breathe(power[rand_int(4)], dir, 250, 2, FALSE);
		recharge = randint(90) + 59;
		break;
	case 30:
		breathe({ GF_MISSILE, "エレメント" }, dir, 300, 3, TRUE);
		recharge = randint(90) + 59;
		break;
	default: return;
	}
	o_ptr->timeout = (s16b)recharge;
}

static void ring_element(object_type *o_ptr, int dir, int typ, s16b *oppose, bool (*set)(int))
{
	(void)fire_ball(typ, dir, 50, 2);
	(void)set(*oppose + randint(20) + 20);
	o_ptr->timeout = (s16b)(randint(50) + 49);
}

// The powers of a few kinds; TRUE when the kind has one (it may have done
// nothing, as for rings without a power).
static bool activate_kind(object_type *o_ptr, int item)
{
	int dir;
	if (o_ptr->tval == TV_AMULET && o_ptr->sval == 17) {
		if (!get_aim_dir(&dir)) return TRUE;
		msg_print("あなたは毒のブレスを吐いた...");
		(void)fire_ball(GF_POIS, dir, 100, 2);
		o_ptr->timeout = (s16b)(randint(60) + 39);
		return TRUE;
	}
	if (o_ptr->tval == TV_DRAG_ARMOR) {
		if (get_aim_dir(&dir)) dragon_breath(o_ptr, dir);
		return TRUE;
	}
	if (o_ptr->tval != TV_RING) return FALSE;
	switch (o_ptr->sval) {
	case 4:
		if (!get_check("使用すると指輪が破壊されます。続けますか?")) return TRUE;
		msg_print("空間のゆがみに巻き込まれて指輪が爆発した。");
		teleport_player(200);
		take_hit(damroll(2, 10), "爆発した指輪");
		// The ring is gone: nothing is left to recharge.
		inven_item_increase(item, -255);
		inven_item_optimize(item);
		return TRUE;
	case 17:
	case 18:
	case 19:
	case 56:
		if (!get_aim_dir(&dir)) return TRUE;
		if (o_ptr->sval == 17) ring_element(o_ptr, dir, GF_ACID, &p_ptr->oppose_acid, set_oppose_acid);
		else if (o_ptr->sval == 18) ring_element(o_ptr, dir, GF_FIRE, &p_ptr->oppose_fire, set_oppose_fire);
		else if (o_ptr->sval == 19) ring_element(o_ptr, dir, GF_COLD, &p_ptr->oppose_cold, set_oppose_cold);
		else ring_element(o_ptr, dir, GF_ELEC, &p_ptr->oppose_elec, set_oppose_elec);
		return TRUE;
	}
	return TRUE;
}

// ---- Rune spells ----

bool activate_spell(object_type *o_ptr, byte choice)
{
	int shift = choice == 2 ? 16 : 0;
	rune_spell_entry s{};
	s.type = (s16b)((o_ptr->pval >> shift) & 0xFFFF);
	int bit = (int)((o_ptr->pval3 >> shift) & 0xFFFF);
	s.runes = (u16b)(bit < 16 ? 1 << bit : 0);
	s.mana = (s16b)(((u16b)o_ptr->pval2 >> (choice == 2 ? 8 : 0)) & 0xFF);
	(void)rune_exec(&s, 100);
	if (choice == 2) o_ptr->xtra2 = (s16b)(10 * s.mana);
	else o_ptr->timeout = (s16b)(10 * s.mana);
	return TRUE;
}

static void activate_runes(object_type *o_ptr)
{
	// Each key either chooses or is refused; Escape always ends it.
	for (int tries = 0; tries < 10000; tries++) {
		char c;
		if (!get_com("使用する呪文 [1] or [2] ?", &c) || c == 27) return;
		if (c == '1') {
			if (o_ptr->timeout) msg_print("呪文１はまだ充填中です！");
			else (void)activate_spell(o_ptr, 1);
			return;
		}
		if (c == '2') {
			if (o_ptr->xtra2) msg_print("呪文２はまだ充填中です！");
			else (void)activate_spell(o_ptr, 2);
			return;
		}
	}
}

// ---- Single artifacts' routines ----

int ring_of_power(void)
{
	char c = 0;
	for (int tries = 0; tries < 10000; tries++) {
		if (!get_com("幽鬼召喚[S], 世界の支配[R], 強力な魔法攻撃[C]: ", &c) || c == 27) return 0;
		if (c == 'S' || c == 's' || c == 'R' || c == 'r' || c == 'C' || c == 'c') break;
	}
	int lev = p_ptr->lev;
	if (c == 'S' || c == 's') {
		int type = lev > 47 ? 44 : 17;
		bool group = lev > 24 && !rand_int(3);
		if (summon_specific_friendly(py, px, 3 * lev / 2, type, group)) {
			msg_print("冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...");
			msg_print("古えの死せる者共があなたに仕えるため土から甦った！");
		}
		return randint(200) + 199;
	}
	if (c == 'R' || c == 'r') {
		msg_print("指輪の力が世界を破壊した！");
		msg_print("世界が形を変える！");
		autosave_before_leaving();
		p_ptr->leaving = TRUE;
		return randint(250) + 249;
	}
	if (c != 'C' && c != 'c') return 0;
	int dir;
	if (!get_aim_dir(&dir)) return 0;
	if (rand_int(3)) {
		msg_print("指輪が敵の精神を支配しようとした！");
		(void)fire_bolt(GF_CHARM, dir, 600);
	} else {
		msg_print("滅びの山の炎を呼び出した！");
		(void)fire_ball(GF_METEOR, dir, 600, 4);
	}
	return randint(300) + 299;
}

bool brand_bolts(void)
{
	for (int i = 0; i < INVEN_PACK; i++) {
		object_type *o_ptr = &inventory[i];
		if (o_ptr->tval != TV_BOLT || artifact_p(o_ptr) || o_ptr->name2 || (o_ptr->ident & IDENT_CURSED)) continue;
		if (rand_int(100) < 75) continue;
		msg_print("クロスボウの矢が炎のオーラに包まれた！");
		o_ptr->name2 = EGO_FIRE_BOLTS;
		apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
		(void)enchant(o_ptr, randint(3) + 3, ENCH_TOHIT | ENCH_TODAM);
		return TRUE;
	}
	device_failure_flush();
	msg_print("炎で強化するのに失敗した。");
	return TRUE;
}

// ---- The command ----

static int activation_level(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART) return o_ptr->sval < MAX_RANDARTS ? random_artifacts[o_ptr->sval].level : 0;
	if (artifact_p(o_ptr)) return (a_info && o_ptr->name1 < max_a_idx) ? a_info[o_ptr->name1].level : 0;
	return k_info[o_ptr->k_idx].level;
}

static bool activation_fails(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	int chance = device_chance(activation_level(o_ptr), (f4 & TR4_EASY_USE) != 0);
	bool singer = p_ptr->realm1 == REALM_MUSIC || p_ptr->realm2 == REALM_MUSIC;
	// A singer never fails to start a song.
	if (o_ptr->tval == TV_INSTRUMENT && singer) return FALSE;
	return device_fails(chance);
}

// A recharging object: FALSE when the command ends here.
static bool activation_ready(object_type *o_ptr)
{
	if (!o_ptr->timeout) return TRUE;
	if (o_ptr->tval == TV_INSTRUMENT) {
		msg_print("始動を停止した...");
		p_ptr->instrument_tune = 255;
		return FALSE;
	}
	if (o_ptr->tval == TV_EGG) {
		msg_print("卵の成長を再開させた...");
		o_ptr->timeout = 0;
		p_ptr->window |= PW_INVEN | PW_EQUIP;
		return FALSE;
	}
	// A rune-carrying ego may still cast its second spell.
	if (has_ego(o_ptr, EGO_RUNES) && !o_ptr->xtra2) return TRUE;
	msg_print("それは微かに音を立て、輝き、消えた...");
	return FALSE;
}

// What the object's own kind or nature gives when its artifact row did not.
static void activate_rest(object_type *o_ptr, int item)
{
	if (activate_kind(o_ptr, item)) return;
	if (o_ptr->art_name || o_ptr->tval == TV_RANDART) {
		(void)activate_random_artifact(o_ptr);
		return;
	}
	if (!process_hooks(HOOK_ACTIVATE, "(d)", item)) msg_print("おっと、このアイテムは始動できない。");
}

void do_cmd_activate(void)
{
	int item;
	item_tester_hook = item_tester_hook_activate;
	command_wrk = USE_EQUIP;
	command_see = TRUE;
	if (!get_item(&item, "どのアイテムを始動させますか? ", "始動できるアイテムを装備していない。", USE_EQUIP | USE_INVEN))
		return;
	object_type *o_ptr = get_object(item);
	if (item < INVEN_WIELD && o_ptr->tval != TV_RANDART && o_ptr->tval != TV_EGG) {
		msg_print("身につけていなければ始動できない。");
		return;
	}

	energy_use = 100;
	if (activation_fails(o_ptr)) {
		device_failure_flush();
		msg_print("うまく始動させることができなかった。");
		sound(SOUND_FAIL);
		return;
	}
	if (!activation_ready(o_ptr)) return;

	msg_print("始動させた...");
	sound(SOUND_ZAP);

	if (has_ego(o_ptr, EGO_RUNES)) {
		activate_runes(o_ptr);
	} else if (o_ptr->tval == TV_EGG) {
		msg_print("卵の成長を停止させた。");
		o_ptr->timeout = 1;
		p_ptr->window |= PW_INVEN | PW_EQUIP;
		return;
	} else if (o_ptr->name1) {
		int t = activate_artifact(o_ptr->name1);
		if (t == ART_ENDED) return;
		if (t > 0) {
			o_ptr->timeout = (s16b)t;
			p_ptr->window |= PW_INVEN | PW_EQUIP;
			return;
		}
		activate_rest(o_ptr, item);
	} else if (!activate_ego(o_ptr)) {
		activate_rest(o_ptr, item);
	}
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}
