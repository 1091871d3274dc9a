// The world tick's rarer events: what the corruptions a character carries
// do now and then, and word of recall taking the character up or down.
#include "game/dungeon-world.h"

#include <algorithm>

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"
#include "town/store.h"

namespace {

// True when a draw from 0 to n-1 comes out 0. Rows below that compare Rand_div with another fixed
// value have the same kind of odds: Rand_div(3000) == 12 is also one chance in 3000.
bool one_in(int n)
{
	return !Rand_div(n);
}

void flush_line(void)
{
	msg_print(nullptr);
}

// One call in friendly_one_in tries for a friendly monster, the others for an ordinary one, with
// the same message either way. When nothing could be placed the event passes silently. A color of
// 0 means the plain message colour.
void summoned_by_corruption(int type, int friendly_one_in, cptr msg, byte color)
{
	bool came = one_in(friendly_one_in) ? summon_specific_friendly(py, px, dun_level, type, TRUE)
	                                    : summon_specific(py, px, dun_level, type);
	if (!came) return;
	if (color) cmsg_print(color, msg);
	else msg_print(msg);
	disturb(0, 0);
}

// Adds to a berserk counter already running instead of restarting it: at level 20 the fit brings
// 11 to 30 more.
void berserk_fit(void)
{
	disturb(0, 0);
	cmsg_print(TERM_L_RED, "ウガァァア！");
	cmsg_print(TERM_L_RED, "激怒の発作に襲われた！");
	(void)set_shero(p_ptr->shero + Rand_div(p_ptr->lev) + 11);
}

void drunken_stupor(void)
{
	disturb(0, 0);
	p_ptr->redraw |= PR_EXTRA;
	msg_print("いひきがもーろーとひてきたきがふる...ヒック！");
	// The blackout replaces the milder effects: it returns before the confusion and hallucination
	// below are reached.
	if (one_in(20)) {
		flush_line();
		if (one_in(3)) (void)lose_all_info();
		else wiz_dark();
		teleport_player(100);
		// Repeated after the teleport, so that it also covers what the new surroundings have
		// shown.
		wiz_dark();
		msg_print("あなたは見知らぬ場所で目が醒めた...頭が痛い。");
		msg_print("何も覚えていない。どうやってここに来たかも分からない！");
		return;
	}
	if (!p_ptr->resist_conf) (void)set_confused(p_ptr->confused + Rand_div(20) + 15);
	if (one_in(3) && !p_ptr->resist_chaos) {
		msg_print("き～れいなちょおちょらとんれいる～");
		(void)set_image(p_ptr->image + Rand_div(150) + 150);
	}
}

// A swing first cancels its opposite: a hasted character who turns sluggish only loses the haste.
// Without an opposite to cancel, 11 to 40 is added to the counter.
void speed_flux(void)
{
	disturb(0, 0);
	if (one_in(2)) {
		cmsg_print(TERM_L_RED, "精力的でなくなった気がする。");
		if (p_ptr->fast) (void)set_fast(0);
		else (void)set_slow(p_ptr->slow + Rand_div(30) + 11);
	} else {
		cmsg_print(TERM_L_GREEN, "精力的になった気がする。");
		if (p_ptr->slow) (void)set_slow(0);
		else (void)set_fast(p_ptr->fast + Rand_div(30) + 11);
	}
	flush_line();
}

void shadow_feeding(void)
{
	msg_print("影につつまれた。");
	flush_line();
	// Has to be tested before unlite_area at the end, which darkens the surroundings.
	if (cave[py][px].info & CAVE_LIT) (void)hp_player(10);
	object_type *o_ptr = &inventory[INVEN_LITE];
	if (o_ptr->k_idx && o_ptr->tval == TV_LITE && o_ptr->timeout > 0) {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		// Only a light that burns fuel is drained. The healing is taken from the fuel before it is
		// halved: 3000 left heals 150 and leaves 1500.
		if (f4 & TR4_FUEL_LITE) {
			(void)hp_player(o_ptr->timeout / 20);
			o_ptr->timeout /= 2;
			msg_print("光源からエネルギーを吸収した！");
			if (o_ptr->timeout < 100 || !(o_ptr->timeout % 100)) p_ptr->window |= PW_EQUIP;
			if (p_ptr->blind) {
				// Halving 1 gives 0; for a blind character the light is held at 1, so it does not
				// go out here and no message is due.
				if (!o_ptr->timeout) o_ptr->timeout = 1;
			} else if (!o_ptr->timeout) {
				disturb(0, 0);
				cmsg_print(TERM_YELLOW, "明かりが消えてしまった！");
			} else if (o_ptr->timeout < 100 && !(o_ptr->timeout % 10)) {
				if (disturb_minor) disturb(0, 0);
				cmsg_print(TERM_YELLOW, "明かりが微かになってきている。");
			}
		}
	}
	(void)unlite_area(50, 10);
}

// Adds up, over all live monsters of the level, pets included, how far each one reaches the
// character's level or passes it. At level 20, monsters of level 20, 25 and 10 give 1 + 6 + 0 = 7,
// which falls in the "over 5" message.
void sense_danger(void)
{
	int danger = 0;
	for (int i = 0; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx || m_ptr->level < p_ptr->lev) continue;
		danger += m_ptr->level - p_ptr->lev + 1;
	}
	cptr msg = danger > 100 ? "非常に恐ろしい感じがする！"
	    : danger > 50       ? "恐ろしい感じがする！"
	    : danger > 20       ? "非常に不安だ！"
	    : danger > 10       ? "何となく不安だ！"
	    : danger > 5        ? "ほとんど安全な気がする。"
	                        : "寂しい気がする。";
	msg_print(msg);
}

void stumble(void)
{
	disturb(0, 0);
	msg_print("足がもつれて転んだ！");
	take_hit(Rand_div(p_ptr->wt / 6) + 1, "転倒");
	flush_line();
	if (inventory[INVEN_WIELD].k_idx) {
		msg_print("武器を落してしまった！");
		inven_drop(INVEN_WIELD, 1, py, px, FALSE);
	}
}

// The table's order is the stat numbering, strength first and charisma last, and has to match the
// index dec_stat gets. stat must be 0 to 5.
bool stat_sustained(int stat)
{
	const s8b player_type::*sus[6] = { &player_type::sustain_str, &player_type::sustain_int, &player_type::sustain_wis,
		&player_type::sustain_dex, &player_type::sustain_con, &player_type::sustain_chr };
	return p_ptr->*sus[stat];
}

// The first half of the corruption table, by its bits in order.
void corruptions_low(u32b m, bool no_magic)
{
	// In every row the corruption's bit is tested before the draw, so a corruption the character
	// lacks uses up no random number.
	if ((m & 0x00000001L) && one_in(3000)) berserk_fit();
	if ((m & 0x00000002L) && Rand_div(3000) == 12 && !p_ptr->resist_fear && !p_ptr->hero && !p_ptr->shero) {
		disturb(0, 0);
		msg_print("とても暗い... とても恐い！");
		p_ptr->redraw |= PR_AFRAID;
		// Written straight into the counter, 14 to 39 at a time; the cap of 10000 keeps the sum
		// within an s16b.
		p_ptr->afraid = (s16b)std::min(10000, p_ptr->afraid + 14 + (int)Rand_div(26));
	}
	if ((m & 0x00000004L) && Rand_div(5000) == 87 && !p_ptr->resist_nexus && !(p_ptr->muta1 & 0x10) &&
	    !p_ptr->anti_tele) {
		disturb(0, 0);
		msg_print("あなたの位置は突然ひじょうに不確定になった...");
		flush_line();
		teleport_player(40);
	}
	if ((m & 0x00000008L) && Rand_div(6400) == 320 && !p_ptr->resist_chaos && !p_ptr->resist_conf) drunken_stupor();
	if ((m & 0x00000010L) && Rand_div(6400) == 41 && !p_ptr->resist_chaos) {
		disturb(0, 0);
		p_ptr->redraw |= PR_EXTRA;
		(void)set_image(p_ptr->image + Rand_div(50) + 20);
	}
	if ((m & 0x00000020L) && Rand_div(3000) == 12) {
		disturb(0, 0);
		msg_print("ブゥーーッ！おっと。");
		flush_line();
		(void)fire_ball(GF_POIS, 0, p_ptr->lev, 3);
	}
	if ((m & 0x00000400L) && one_in(9000) && !no_magic) {
		disturb(0, 0);
		msg_print("魔法のエネルギーが突然あなたの中に流れ込んできた！エネルギーを解放しなければならない！");
		// Drops keys typed ahead, so that none of them is taken as the answer to the direction
		// prompt.
		flush();
		flush_line();
		int dir = 0;
		(void)get_hack_dir(&dir);
		(void)fire_ball(GF_MANA, dir, p_ptr->lev * 2, 3);
	}
	// Runs after the 0x400 row; swapping the two would change the sequence of random draws.
	if ((m & 0x00000200L) && Rand_div(6666) == 665 && !no_magic)
		summoned_by_corruption(SUMMON_DEMON, 6, "あなたはデーモンを引き寄せた！", TERM_VIOLET);
	if ((m & 0x00000800L) && one_in(6000)) speed_flux();
	if ((m & 0x00001000L) && one_in(9000)) {
		disturb(0, 0);
		msg_print("突然ほとんど孤独になった気がする。");
		(void)banish_monsters(100);
		// Shops are shuffled only at depth 0, and only if there are any to draw from.
		if (!dun_level && max_st_idx) {
			msg_print("店の主人が丘に向かって走っている！");
			store_shuffle(Rand_div(max_st_idx));
		}
		flush_line();
	}
	if ((m & 0x00002000L) && one_in(3000)) shadow_feeding();
	if ((m & 0x00008000L) && one_in(7000) && !no_magic) summoned_by_corruption(SUMMON_ANIMAL, 3, "動物を引き寄せた！", 0);
}

void corruptions_high(u32b m, bool no_magic)
{
	if ((m & 0x00020000L) && one_in(8000) && !no_magic) {
		disturb(0, 0);
		msg_print("周りの空間が歪んでいる気がする！");
		flush_line();
		(void)fire_ball(GF_CHAOS, 0, p_ptr->lev, 8);
	}
	// m is a copy, so a corruption lost here can still act in the rows below until the next call.
	if ((m & 0x00040000L) && one_in(5000)) (void)lose_corruption(0);
	if ((m & 0x00080000L) && Rand_div(3000) == 12 && !no_magic) {
		disturb(0, 0);
		msg_print("非物質化した！");
		flush_line();
		(void)set_shadow(p_ptr->tim_wraith + Rand_div(p_ptr->lev / 2) + 1 + p_ptr->lev / 2);
	}
	if ((m & 0x00100000L) && one_in(3000)) do_poly_wounds();
	if ((m & 0x00200000L) && Rand_div(3000) == 12) {
		int stat = Rand_div(6);
		// The stat is drawn first, so a sustained one means nothing happens, not that another is
		// picked.
		if (!stat_sustained(stat)) {
			disturb(0, 0);
			msg_print("自分が衰弱していくのが分かる！");
			flush_line();
			(void)dec_stat(stat, Rand_div(6) + 7, Rand_div(3) == 0);
		}
	}
	if ((m & 0x00400000L) && Rand_div(3000) == 12 && !no_magic)
		summoned_by_corruption(SUMMON_DRAGON, 5, "ドラゴンを引き寄せた！", 0);
	if ((m & 0x00800000L) && one_in(3000) && !no_magic) {
		if (p_ptr->tim_esp) {
			msg_print("精神にもやがかかった！");
			(void)set_tim_esp(0);
		} else {
			msg_print("精神が広がった！");
			(void)set_tim_esp(p_ptr->lev);
		}
	}
	if ((m & 0x01000000L) && one_in(9000) && !p_ptr->slow_digest) {
		disturb(0, 0);
		msg_print("胃が痙攣した！食べた物を戻してしまった！");
		flush_line();
		(void)set_food(1000);
	}
	if ((m & 0x04000000L) && one_in(12000) && !no_magic) alter_reality();
	if ((m & 0x08000000L) && one_in(1000)) sense_danger();
	if ((m & 0x10000000L) && one_in(5000) && !no_magic) {
		disturb(0, 0);
		cmsg_print(TERM_L_GREEN, "無敵な気分だ！");
		flush_line();
		(void)set_invuln(p_ptr->invuln + Rand_div(8) + 9);
	}
	// Mana pays for the healing one for one, up to the smaller of the two amounts: with 30 hit
	// points missing and 12 mana, 12 are healed and no mana is left.
	if ((m & 0x20000000L) && one_in(2000) && p_ptr->mhp > p_ptr->chp) {
		int h = std::min<int>(p_ptr->csp, p_ptr->mhp - p_ptr->chp);
		(void)hp_player(h);
		p_ptr->csp -= h;
	}
	if ((m & 0x40000000L) && one_in(4000) && !no_magic && p_ptr->msp > p_ptr->csp) {
		// Capped at the current hit points, so the damage asked for never exceeds what the
		// character has.
		int k = std::min<int>(p_ptr->chp, p_ptr->msp - p_ptr->csp);
		p_ptr->csp += k;
		take_hit(k, "頭に昇った血");
	}
	if ((m & 0x80000000L) && one_in(10000)) stumble();
}

} // namespace

// Both halves work from one reading of the corruption bits and of anti_magic, so an effect in the
// first half cannot change which rows the second considers.
void process_corruptions(void)
{
	u32b m = p_ptr->muta2;
	bool no_magic = p_ptr->anti_magic;
	corruptions_low(m, no_magic);
	corruptions_high(m, no_magic);
}

// Counts word_recall down by one per call and acts when it reaches 0. The two refusals at the top
// clear the counter, so that recall is lost, not postponed.
void process_recall(void)
{
	if (!p_ptr->word_recall) return;
	if (p_ptr->astral) {
		msg_print("天界の存在であるあなたは帰還できない。");
		p_ptr->word_recall = 0;
		return;
	}
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM) {
		cmsg_print(TERM_L_DARK, "ここで死ぬ運命だ。命懸けで戦え！");
		p_ptr->word_recall = 0;
		return;
	}
	// Saves on the last step while the counter is still 1, so the saved game has its recall still
	// to come.
	if (autosave_l && p_ptr->word_recall == 1) {
		is_autosave = TRUE;
		msg_print("自動セーブ中");
		do_cmd_save_game();
		is_autosave = FALSE;
	}
	if (--p_ptr->word_recall) return;

	disturb(0, 0);
	if (p_ptr->inside_quest) {
		msg_print("強力な魔力によって帰還が取り消された!");
	} else if (dun_level) {
		msg_print("上に引っ張りあげられる感じがする！");
		// Remembered so that the next recall from the surface leads back to this dungeon.
		p_ptr->recall_dungeon = dungeon_type;
		dun_level = 0;
		// Makes dungeon_leave skip its minimum depth rule, which would otherwise take depth 0 for
		// walking out and move the character to the dungeon's entrance.
		is_recall = TRUE;
		p_ptr->inside_quest = 0;
		p_ptr->leaving = TRUE;
	} else {
		msg_print("下に引きずり降ろされる感じがする！");
		// An index out of range leaves the current dungeon_type in place.
		if (p_ptr->recall_dungeon >= 0 && p_ptr->recall_dungeon < max_d_idx) dungeon_type = (byte)p_ptr->recall_dungeon;
		// The deepest level reached there, but at least 1: a depth of 0 would mean the surface.
		dun_level = std::max<s16b>(1, max_dlv ? max_dlv[dungeon_type] : 1);
		p_ptr->oldpy = py;
		p_ptr->oldpx = px;
		// Needed on the way down too: a first visit arrives at depth 1, and in a dungeon starting
		// at 10 dungeon_leave would otherwise send the character back to the wilderness.
		is_recall = TRUE;
		p_ptr->leaving = TRUE;
		p_ptr->wild_mode = FALSE;
	}
	sound(SOUND_TPLEVEL);
}
