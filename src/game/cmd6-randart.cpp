// The powers random artifacts carry: the table the random-artifact kind
// draws from, and every numbered activation with its recharge.
//
// Held here, in order: activation_info, the attacks (numbers 1 to 25), the
// monster powers (51 to 74), the powers on the player (81 to 126), the
// curse-like powers (127 to 169) and activate_random_artifact.
#include "game/cmd6.h"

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

// What one activation did: a recharge (0 for none), or it was not performed.
#define RA_NOT_DONE ACTIVATION_CANCELLED

// One blow at each neighbour the player can reach.
static void ra_whirlwind(void)
{
	for (int d = 0; d < 8; d++) {
		int y = py + ddy_ddd[d];
		int x = px + ddx_ddd[d];
		if (!in_bounds_full(y, x) || !cave[y][x].m_idx) continue;
		const monster_type *m_ptr = &m_list[cave[y][x].m_idx];
		bool open = (f_info[cave[y][x].feat].flags1 & FF1_FLOOR) && cave[y][x].feat != FEAT_MON_TRAP;
		if (m_ptr->ml || open) py_attack(y, x, -1);
	}
}

// Numbers 1 to 25.
static int ra_attack(int n)
{
	int dir;
	switch (n) {
	case 1:
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		msg_print("太陽光線が放たれた。");
		(void)lite_line(dir);
		return 10;
	case 2: return activation_bolt("眩しいくらいに明るく輝いている...", GF_MISSILE, damroll(2, 6), 2);
	case 3: return activation_ball("それは濃緑色に脈動している...", GF_POIS, 12, 3, randint(4) + 3);
	case 4: return activation_bolt("それは火花に覆われた...", GF_ELEC, damroll(4, 8), randint(6) + 5);
	case 5: return activation_bolt("それは酸に覆われた...", GF_ACID, damroll(5, 8), randint(5) + 4);
	case 6: return activation_bolt("それは霜に覆われた...", GF_COLD, damroll(6, 8), randint(7) + 6);
	case 7: return activation_bolt("それは炎に覆われた...", GF_FIRE, damroll(9, 8), randint(8) + 7);
	case 8: return activation_ball("それは霜に覆われた...", GF_COLD, 48, 2, 400);
	case 9: return activation_ball("赤く激しく輝いた...", GF_FIRE, 72, 2, 400);
	case 10:
		msg_print("黒く輝いた...");
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		// Only a drain that took hold needs the rest.
		return drain_life(dir, 100) ? randint(100) + 99 : 0;
	case 11: return activation_ball("青く激しく輝いた...", GF_COLD, 100, 2, 300);
	case 12: return activation_ball("電気がパチパチ音を立てた...", GF_ELEC, 100, 3, 500);
	case 13:
		msg_print("黒く輝いた...");
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		(void)drain_life(dir, 120);
		return 400;
	case 14: return activation_drains(50, 50, 400);
	case 15: return activation_bolt("魔法のトゲが現れた...", GF_ARROW, 150, randint(90) + 89);
	case 16: return activation_ball("深赤色に輝いた...", GF_FIRE, 120, 3, randint(225) + 224);
	case 17: return activation_ball("明るく白色に輝いた...", GF_COLD, 200, 3, randint(325) + 324);
	case 18: return activation_ball("深青色に輝いた...", GF_ELEC, 250, 3, randint(425) + 424);
	case 19: ra_whirlwind(); return 250;
	case 20: return activation_drains(100, 100, 400);
	case 21:
		msg_print("様々な色の火花を発している...");
		call_chaos();
		return 350;
	case 22:
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		msg_print("ロケットを発射した！");
		(void)fire_ball(GF_ROCKET, dir, 120 + p_ptr->lev, 2);
		return 400;
	case 23:
		msg_print("神聖な雰囲気が充満した...");
		(void)dispel_evil(p_ptr->lev * 5);
		return randint(300) + 299;
	case 24:
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		msg_print("あなたはエレメントのブレスを吐いた。");
		(void)fire_ball(GF_MISSILE, dir, 300, 4);
		return 500;
	case 25:
		msg_print("邪悪な雰囲気が充満した...");
		(void)dispel_good(p_ptr->lev * 5);
		return randint(300) + 299;
	}
	return RA_NOT_DONE;
}

// A summons that may turn on the player one time in three.
static void ra_risky_summon(int type_hostile, int type_friendly, cptr arrive, cptr hostile, cptr friendly, bool group)
{
	int lev = 3 * p_ptr->lev / 2;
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

static int ra_aimed_power(bool (*power)(int, int), int arg)
{
	int dir;
	if (!get_aim_dir(&dir)) return RA_NOT_DONE;
	(void)power(dir, arg);
	return 0;
}

// Numbers 51 to 74.
static int ra_monsters(int n)
{
	int dir;
	int lev = p_ptr->lev;
	switch (n) {
	case 51:
		msg_print("様々な色の火花を発している...");
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		(void)confuse_monster(dir, 20);
		return 15;
	case 52:
		msg_print("深青色に輝いている...");
		(void)sleep_monsters_touch();
		return 55;
	case 53:
		if (is_quest(dun_level) || !dun_level) return 0;
		earthquake(py, px, 10);
		return 50;
	case 54: (void)turn_monsters(lev + 40); return 3 * lev + 30;
	case 55:
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		(void)fire_beam(GF_AWAY_ALL, dir, lev);
		return 200;
	case 56:
		if (banish_evil(100)) msg_print("アーティファクトの力が邪悪を打ち倒した！");
		return randint(250) + 250;
	case 57:
		msg_print("深青色に輝いた...");
		(void)genocide(TRUE);
		return 500;
	case 58:
		msg_print("ひどく鋭い音が流れ出た...");
		(void)mass_genocide(TRUE);
		return 1000;
	case 65: return ra_aimed_power(charm_animal, lev) == RA_NOT_DONE ? RA_NOT_DONE : 300;
	case 66: return ra_aimed_power(control_one_undead, lev) == RA_NOT_DONE ? RA_NOT_DONE : 333;
	case 67: return ra_aimed_power(charm_monster, lev) == RA_NOT_DONE ? RA_NOT_DONE : 400;
	case 68: (void)charm_animals(lev * 2); return 500;
	case 69: (void)charm_monsters(lev * 2); return 750;
	case 70: (void)summon_specific_friendly(py, px, lev, 43, TRUE); return randint(300) + 200;
	case 71:
		msg_print("幻霊を召喚した。");
		(void)summon_specific_friendly(py, px, dun_level, 47, TRUE);
		return randint(200) + 200;
	case 72:
		ra_risky_summon(48, 48, "エレメンタルが現れた...", "それをコントロールできなかった！", "あなたに服従しているようだ。",
		    lev == 50);
		return 750;
	case 73:
		ra_risky_summon(16, 16, "硫黄の悪臭が充満した。", "「卑しき者よ、我は汝の下僕にあらず！魂を頂くぞ！」",
		    "「ご用でございますか、ご主人様」", lev == 50);
		return randint(333) + 666;
	case 74:
		ra_risky_summon(lev > 47 ? 21 : 17, lev > 47 ? 44 : 17,
		    "冷たい風があなたの周りに吹き始めた。それは腐敗臭を運んでいる...",
		    "死者が甦った。眠りを妨げるあなたを罰するために！", "古えの死せる者共があなたに仕えるため土から甦った！",
		    lev > 24 && !rand_int(3));
		return randint(333) + 666;
	}
	return RA_NOT_DONE;
}

static int ra_gates(void)
{
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階では不可能です！");
		return 0;
	}
	int x, y;
	if (!gate_choose(&y, &x)) return RA_NOT_DONE;
	if (y < 0) {
		get_pos_player(10, &y, &x);
		// Nowhere to open the far end: the gate does not form.
		if (!in_bounds_inner(y, x) || (y == py && x == px)) return 100;
	}
	// Each end of the gate leads to the other.
	cave_set_feat(py, px, FEAT_BETWEEN);
	cave_set_feat(y, x, FEAT_BETWEEN);
	cave[py][px].special = (s16b)(y * 256 + x);
	cave[y][x].special = (s16b)(py * 256 + px);
	return 100;
}

// Numbers 81 to 126.
static int ra_player(int n)
{
	int dir;
	switch (n) {
	case 81:
		(void)set_afraid(0);
		(void)hp_player(30);
		return 10;
	case 82:
		msg_print("深紫の光を放射した...");
		(void)hp_player(damroll(4, 8));
		(void)set_cut((p_ptr->cut / 2) - 50);
		return randint(3) + 2;
	case 83:
		msg_print("深青色に輝いた...");
		(void)set_afraid(0);
		(void)set_poisoned(0);
		return 5;
	case 84:
		msg_print("深紅に輝いた...");
		(void)restore_level();
		return 450;
	case 85:
		msg_print("濃緑色に輝いた...");
		for (int s = A_STR; s <= A_CHR; s++) (void)do_res_stat(s);
		(void)restore_level();
		return 750;
	case 86:
		msg_print("深青色に輝いた...");
		msg_print("体内に暖かい鼓動が感じられる...");
		(void)hp_player(700);
		(void)set_cut(0);
		return 250;
	case 87:
		msg_print("白く明るく輝いた...");
		msg_print("ひじょうに気分がよい...");
		(void)hp_player(1000);
		(void)set_cut(0);
		return 888;
	case 91: (void)set_tim_esp(p_ptr->tim_esp + randint(30) + 25); return 200;
	case 92:
		(void)set_shero(p_ptr->shero + randint(50) + 50);
		(void)set_blessed(p_ptr->blessed + randint(50) + 50);
		return randint(100) + 100;
	case 93:
		msg_print("鋭い音が流れ出た...");
		(void)set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev);
		return randint(225) + 224;
	case 94:
		msg_print("様々な色に輝いた...");
		(void)set_oppose_acid(p_ptr->oppose_acid + randint(40) + 40);
		(void)set_oppose_elec(p_ptr->oppose_elec + randint(40) + 40);
		(void)set_oppose_fire(p_ptr->oppose_fire + randint(40) + 40);
		(void)set_oppose_cold(p_ptr->oppose_cold + randint(40) + 40);
		(void)set_oppose_pois(p_ptr->oppose_pois + randint(40) + 40);
		return 200;
	case 95:
	case 96:
		msg_print(n == 95 ? "明るく緑色に輝いた..." : "明るく輝いた...");
		if (n == 95) (void)haste_player(20, 20);
		else (void)haste_player(75, 75);
		return n == 95 ? 250 : randint(200) + 199;
	case 97: (void)set_shadow(p_ptr->tim_wraith + randint(p_ptr->lev / 2) + p_ptr->lev / 2); return 1000;
	case 98: (void)set_invuln(p_ptr->invuln + randint(8) + 8); return 1000;
	case 111:
		msg_print("澄んだ光があふれ出た...");
		(void)lite_area(damroll(2, 15), 3);
		return randint(10) + 9;
	case 112:
		msg_print("眩しく輝いた...");
		map_area();
		(void)lite_area(damroll(2, 15), 3);
		return randint(50) + 49;
	case 113:
		msg_print("白く明るく輝いた...");
		msg_print("心にイメージが浮かんできた...");
		(void)detect_all();
		return randint(55) + 54;
	case 114:
		msg_print("明るく輝いた...");
		(void)detect_all();
		(void)probing();
		(void)identify_fully();
		return 1000;
	case 115:
		msg_print("黄色に輝いた...");
		(void)identify_fully();
		return 750;
	case 116: return ident_spell() ? 10 : RA_NOT_DONE;
	case 117:
		msg_print("明るい赤色に輝いた...");
		explosive_rune();
		return 200;
	case 118:
		msg_print("ブルーに明るく輝いた...");
		warding_glyph();
		return 400;
	case 119: (void)set_food(14999); return 200;
	case 120:
		msg_print("明るい赤色に輝いた...");
		(void)destroy_doors_touch();
		return 10;
	case 121:
		msg_print("鼓動している...");
		if (!get_aim_dir(&dir)) return RA_NOT_DONE;
		(void)wall_to_mud(dir);
		return 5;
	case 122: (void)recharge(60); return 70;
	case 123:
		msg_print("明るい黄色に輝いた...");
		(void)alchemy();
		return 500;
	case 124: return ra_gates();
	case 125:
		msg_print("周りの空間が歪んでいく...");
		teleport_player(100);
		return 45;
	case 126: activation_recall("やわらかな白色に輝いた..."); return 200;
	}
	return RA_NOT_DONE;
}

// The light around the player is drawn into a bolt.
static int ra_absorb_light(void)
{
	int count = 0;
	for (int y = py - 6; y <= py + 6; y++)
		for (int x = px - 6; x <= px + 6; x++) {
			if (!in_bounds_inner(y, x) || distance(py, px, y, x) > 6) continue;
			cave_grid *c_ptr = &cave[y][x];
			if (!(c_ptr->info & CAVE_LIT)) continue;
			count++;
			c_ptr->info &= ~(CAVE_LIT | CAVE_TEMP_MARK);
			u32b f1 = f_info[c_ptr->feat].flags1;
			if ((f1 & FF1_FLOOR) && !(f1 & FF1_REMEMBER)) {
				c_ptr->info &= ~CAVE_MEMORISED;
				note_spot(y, x);
			}
			if (c_ptr->m_idx) update_mon(c_ptr->m_idx, FALSE);
			lite_spot(y, x);
		}
	int dir;
	if (!get_aim_dir(&dir)) return RA_NOT_DONE;
	msg_print("周囲の光が吸収された... そして強力な矢となって飛び出した！");
	(void)fire_bolt(GF_LITE, dir, damroll(count, p_ptr->lev));
	return 0;
}

// Numbers 127 to 169: mostly harm, never a recharge of their own.
static int ra_curse_like(int n)
{
	switch (n) {
	case 127: take_hit(5000, "死の呪文の始動"); break;
	case 128: {
		msg_print("身も心も弱ってきて、精気が抜けていくようだ。");
		take_hit(damroll(10, 10), "破滅の薬");
		const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
		for (int s : order) (void)dec_stat(s, 25, 1);
		break;
	}
	case 129: earthquake(py, px, 12); break;
	case 130: (void)dec_stat(A_INT, 25, 0); break;
	case 131: (void)dec_stat(A_STR, 25, 0); break;
	case 132: (void)dec_stat(A_CON, 25, 0); break;
	case 133: (void)dec_stat(A_CHR, 25, 0); break;
	case 134: (void)dec_stat(A_DEX, 25, 0); break;
	case 135: (void)dec_stat(A_WIS, 25, 0); break;
	case 136:
	case 137:
		for (int s = A_STR; s <= A_CHR; s++) (void)dec_stat(s, n == 136 ? 15 : 25, 0);
		break;
	case 138: lose_exp(p_ptr->exp / 20); break;
	case 139: lose_exp(p_ptr->exp / 10); break;
	case 140:
	case 150: {
		int depth = (max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : dun_level;
		if (n == 140) (void)summon_specific(py, px, depth, 0);
		else (void)summon_specific_friendly(py, px, depth, 0, FALSE);
		break;
	}
	case 141: (void)set_paralyzed(p_ptr->paralyzed + randint(10) + 20); break;
	case 142: (void)set_image(p_ptr->image + randint(10) + 20); break;
	case 143: (void)set_poisoned(p_ptr->poisoned + randint(10) + 20); break;
	case 144: (void)set_food(1000); break;
	case 145: (void)set_stun(p_ptr->stun + randint(10) + 20); break;
	case 146: (void)set_cut(p_ptr->cut + randint(10) + 20); break;
	case 147: (void)set_confused(p_ptr->confused + randint(10) + 30); break;
	case 148: (void)set_confused(p_ptr->confused + randint(10) + 20); break;
	case 149: (void)set_blind(p_ptr->blind + randint(10) + 20); break;
	case 151:
	case 158: (void)set_confused(0); break;
	case 152: (void)set_image(0); break;
	case 153: (void)set_poisoned(0); break;
	case 154: (void)set_food(14999); break;
	case 155: (void)set_stun(0); break;
	case 156: (void)set_cut(0); break;
	case 157: (void)set_afraid(0); break;
	case 159: (void)set_blind(0); break;
	case 160: (void)cure_six(); break;
	case 161: (void)unlite_area(damroll(2, 10), 10); break;
	case 162: teleport_player_level(); break;
	case 163: acquirement(py, px, 1, FALSE, FALSE); break;
	case 164: break;
	case 165: aggravate_monsters(0); break;
	case 166: (void)gain_random_corruption(0); break;
	case 167: (void)heal_insanity(damroll(10, 10)); break;
	case 168:
		if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) {
			msg_print("全てのcorruptionsが治った。");
			p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
			p_ptr->update |= PU_BONUS;
			handle_stuff();
		}
		break;
	case 169: return ra_absorb_light();
	default: return RA_NOT_DONE;
	}
	return 0;
}

static int random_activation(int n)
{
	if (n >= 1 && n <= 25) return ra_attack(n);
	if (n >= 51 && n <= 74) return ra_monsters(n);
	if (n >= 81 && n <= 126) return ra_player(n);
	if (n >= 127 && n <= 169) return ra_curse_like(n);
	return RA_NOT_DONE;
}

// Numbers with no power at all.
static bool activation_unknown(int n)
{
	return n < 1 || n > 169 || (n >= 26 && n <= 50) || (n >= 59 && n <= 64) || (n >= 75 && n <= 80) ||
	    (n >= 88 && n <= 90) || (n >= 99 && n <= 110);
}

bool activate_random_artifact(object_type *o_ptr)
{
	int n;
	bool randart_kind = o_ptr->tval == TV_RANDART;
	if (randart_kind) {
		if (o_ptr->pval2 < 0 || o_ptr->pval2 >= MAX_ACTIVATIONS) return FALSE;
		n = activation_info[o_ptr->pval2].activation;
	} else if (o_ptr->art_name) {
		n = o_ptr->xtra2;
	} else {
		return FALSE;
	}
	if (activation_unknown(n)) {
		msg_format("未知の始動効果: %d.", o_ptr->xtra2);
		return FALSE;
	}
	int recharge = random_activation(n);
	if (recharge == RA_NOT_DONE) return FALSE;
	if (recharge > 0) o_ptr->timeout = (s16b)recharge;
	// The random-artifact kind recharges by its row, whatever the power said.
	if (randart_kind) o_ptr->timeout = (s16b)(activation_info[o_ptr->pval2].value / 10);
	return TRUE;
}
