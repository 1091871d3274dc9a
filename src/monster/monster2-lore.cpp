// What the character learns of a race (probing, drops), what a monster
// learns of the character's defences, the words for a monster's pain, and
// the horror of looking at an eldritch monster.
#include "monster/monster2.h"

#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

// Asks for a redraw of the recall window only when it is showing this very race; lore learned of
// another race leaves it alone.
static void lore_window(int r_idx)
{
	if (monster_race_idx == r_idx) p_ptr->window |= PW_MONSTER;
}

// Copies words 1 to 3 whole from the table's own race, without the monster's ego. The memory
// belongs to the race, so one probe teaches about all its monsters.
void lore_do_probe(int m_idx)
{
	monster_race *r_ptr = &r_info[m_list[m_idx].r_idx];
	r_ptr->r_flags1 = r_ptr->flags1;
	r_ptr->r_flags2 = r_ptr->flags2;
	r_ptr->r_flags3 = r_ptr->flags3;
	lore_window(m_list[m_idx].r_idx);
}

// Keeps the largest haul met so far rather than a sum: after 3 items, a drop of 2 changes nothing
// and a drop of 5 stores 5.
void lore_treasure(int m_idx, int num_item, int num_gold)
{
	monster_race *r_ptr = &r_info[m_list[m_idx].r_idx];
	// The counts are bytes: they stop at 255.
	if (num_item > r_ptr->r_drop_item) r_ptr->r_drop_item = (byte)std::min(num_item, 255);
	if (num_gold > r_ptr->r_drop_gold) r_ptr->r_drop_gold = (byte)std::min(num_gold, 255);
	// Learned on any call, even with both counts zero, and only if the race truly has the flag.
	r_ptr->r_flags1 |= (r_ptr->flags1 & (RF1_DROP_GOOD | RF1_DROP_GREAT));
	lore_window(m_list[m_idx].r_idx);
}

// The single resistances learned by codes 6 to 16, in code order.
static s8b player_type::*const single_resist[] = {
	&player_type::resist_neth,
	&player_type::resist_lite,
	&player_type::resist_dark,
	&player_type::resist_fear,
	&player_type::resist_conf,
	&player_type::resist_chaos,
	&player_type::resist_disen,
	&player_type::resist_blind,
	&player_type::resist_nexus,
	&player_type::resist_sound,
	&player_type::resist_shard,
};
// Runs parallel to single_resist: both are indexed by what - DRS_NETH, so an entry added to or
// moved in one needs the same change in the other.
static const u32b single_resist_bit[] = { SM_RES_NETH, SM_RES_LITE, SM_RES_DARK, SM_RES_FEAR, SM_RES_CONF,
	SM_RES_CHAOS, SM_RES_DISEN, SM_RES_BLIND, SM_RES_NEXUS, SM_RES_SOUND, SM_RES_SHARD };

// The four elements of codes 1 to 4: resistance, temporary resistance and
// immunity.
struct element_defence {
	// Pointers to members of player_type, applied to p_ptr when a row is used, so one piece of
	// code serves all four elements.
	s8b player_type::*resist;
	s16b player_type::*oppose;
	s8b player_type::*immune;
	u32b res_bit, opp_bit, imm_bit;
};
// The rows must stay in the order of the codes from DRS_ACID to DRS_COLD, since the index is what
// - DRS_ACID.
static const element_defence elements[] = {
	{ &player_type::resist_acid, &player_type::oppose_acid, &player_type::immune_acid, SM_RES_ACID, SM_OPP_ACID,
	    SM_IMM_ACID },
	{ &player_type::resist_elec, &player_type::oppose_elec, &player_type::immune_elec, SM_RES_ELEC, SM_OPP_ELEC,
	    SM_IMM_ELEC },
	{ &player_type::resist_fire, &player_type::oppose_fire, &player_type::immune_fire, SM_RES_FIRE, SM_OPP_FIRE,
	    SM_IMM_FIRE },
	{ &player_type::resist_cold, &player_type::oppose_cold, &player_type::immune_cold, SM_RES_COLD, SM_OPP_COLD,
	    SM_IMM_COLD },
};

// Records in the monster's smart bits the defences the character has now against the attack code
// what. Bits are only added here, so a temporary resistance stays noted after it has run out.
void update_smart_learn(int m_idx, int what)
{
	if (!smart_learn) return;
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (r_ptr->flags2 & RF2_STUPID) return;
	// A race without RF2_SMART learns from about half of the calls; a smart one goes on each time.
	// The flags include the ego's.
	if (!(r_ptr->flags2 & RF2_SMART) && rand_int(100) < 50) return;

	if (what >= DRS_ACID && what <= DRS_COLD) {
		const element_defence *e = &elements[what - DRS_ACID];
		if (p_ptr->*(e->resist)) m_ptr->smart |= e->res_bit;
		if (p_ptr->*(e->oppose)) m_ptr->smart |= e->opp_bit;
		if (p_ptr->*(e->immune)) m_ptr->smart |= e->imm_bit;
	} else if (what == DRS_POIS) {
		if (p_ptr->resist_pois) m_ptr->smart |= SM_RES_POIS;
		if (p_ptr->oppose_pois) m_ptr->smart |= SM_OPP_POIS;
	} else if (what >= DRS_NETH && what <= DRS_SHARD) {
		if (p_ptr->*single_resist[what - DRS_NETH]) m_ptr->smart |= single_resist_bit[what - DRS_NETH];
	} else if (what == DRS_FREE) {
		if (p_ptr->free_act) m_ptr->smart |= SM_IMM_FREE;
	} else if (what == DRS_MANA) {
		// The reverse of the other tests: the bit is set when msp is zero.
		if (!p_ptr->msp) m_ptr->smart |= SM_IMM_MANA;
	} else if (what == DRS_REFLECT) {
		if (p_ptr->reflect) m_ptr->smart |= SM_IMM_REFLECT;
	}
}

// ---- Pain ----

void message_pain_hook(cptr fmt, ...)
{
	char buf[1024];
	va_list vp;
	va_start(vp, fmt);
	vstrnfmt(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	if (hack_message_pain_may_silent) monster_msg_text(TERM_WHITE, buf);
	else msg_print(buf);
}

// The pain rows, from the least hurt (above 95 per cent left) down.
static const byte pain_floor[] = { 95, 75, 50, 35, 20, 10, 0 };
// Each pain table needs seven texts, mildest first, because message_pain picks one with an index
// from 0 to 6.
static cptr const pain_jelly[] = { "%^sはほとんど気にとめていない。", "%^sはしり込みした。", "%^sは縮こまった。",
	"%^sは痛みに震えた。", "%^sは身もだえした。", "%^sは苦痛で身もだえした。", "%^sはぐにゃぐにゃと痙攣した。" };
static cptr const pain_dog[] = { "%^sは攻撃に肩をすくめた。", "%^sは痛みでうなった。", "%^sは痛みでキャンキャン吠えた。",
	"%^sは痛みで鳴きわめいた。", "%^sは苦痛のあまり鳴きわめいた。", "%^sは苦痛でもだえ苦しんだ。",
	"%^sは弱々しく吠えた。" };
static cptr const pain_beast[] = { "%^sは攻撃を気にとめていない。", "%^sは痛みでうなった。", "%^sは痛みで叫んだ。",
	"%^sは痛みで絶叫した。", "%^sは苦痛のあまり絶叫した。", "%^sは苦痛でもだえ苦しんだ。", "%^sは弱々しく叫んだ。" };
static cptr const pain_other[] = { "%^sは攻撃に肩をすくめた。", "%^sは痛みでうなった。", "%^sは痛みで叫んだ。",
	"%^sは痛みで絶叫した。", "%^sは苦痛のあまり絶叫した。", "%^sは苦痛でもだえ苦しんだ。", "%^sは弱々しく叫んだ。" };

// Call it after the damage has been taken off: the hit points before the blow are worked out as hp
// + dam.
void message_pain(int m_idx, int dam)
{
	const monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);

	if (dam == 0) {
		message_pain_hook("%^sはダメージを受けていない。", m_name);
		return;
	}

	// With 30 points left after 70 damage, before is 100 and percent 30. That is not above 95, 75,
	// 50 or 35 but is above 20, so i stops at 4. Negative hit points give a percent below zero and
	// end at 6, the last text. The test on before avoids dividing by zero.
	s64b left = m_ptr->hp, before = (s64b)m_ptr->hp + dam;
	s64b percent = (before > 0) ? 100 * left / before : 0;

	char c = r_ptr->d_char;
	cptr const *row = pain_other;
	// The test of c matters: strchr finds the closing zero of a string, so a zero symbol would
	// match the first list.
	if (c && strchr("jmvQ", c)) row = pain_jelly;
	else if (c && strchr("CZ", c)) row = pain_dog;
	else if (c && strchr("FIKMRSXabclqrst", c)) row = pain_beast;

	int i = 0;
	while (i < 6 && percent <= pain_floor[i]) i++;
	message_pain_hook(row[i], m_name);
}

// ---- Horror ----

static cptr const horror_desc[] = { "忌まわしい", "底知れぬ", "ぞっとする", "破滅的な", "冒涜的な", "いやな",
	"恐ろしい", "不潔な", "容赦のない", "おぞましい", "地獄の", "身の毛もよだつ", "地獄の", "忌まわしい",
	"悪夢のような", "嫌悪を感じる", "罰当たりな", "恐い", "不浄な", "言うもおぞましい" };
static cptr const funny_desc[] = { "間抜けな", "滑稽な", "ばからしい", "無味乾燥な", "馬鹿げた", "笑える",
	"ばかばかしい", "ぶっとんだ", "いかした", "ポストモダンな", "ファンタスティックな", "ダダイズム的な",
	"キュビズム的な", "宇宙的な", "卓越した", "理解不能な", "ものすごい", "驚くべき", "信じられない",
	"カオティックな", "野性的な", "非常識な" };
static cptr const funny_comments[] = { "最高だぜ！", "うひょー！", "いかすぜ！", "すんばらしい！", "ぶっとびー！" };

// Corruptions the horror can leave.
#define MUT3_HYPER_INT 0x00000004L
// The prefix names the word that holds the bit: MUT3_ for muta3, MUT2_ for muta2.
#define MUT3_MORONIC 0x00000008L
#define MUT3_FEARLESS 0x00800000L
#define MUT2_BERS_RAGE 0x00000001L
#define MUT2_COWARDICE 0x00000002L
#define MUT2_HALLU 0x00000010L

// The borrowed form of the walking dead, which shrugs off some horror.
#define MIMIC_FORM_UNDEAD 8

// Losing a stat again and again while the saving throw fails stops here.
#define HORROR_DRAIN_MAX 100

// The size of the die in horror_save. It must be set before the first save, by horror_look for a
// monster or by sanity_blast for the book.
static int horror_power;

// Rolls 1 to horror_power and saves when the roll is below skill_sav. With power 40 and skill 31,
// rolls 1 to 30 save: three in four.
static bool horror_save(void)
{
	return rand_int(horror_power) + 1 < p_ptr->skill_sav;
}

// Adds 4 to 7 turns to the confusion already there, so repeated horrors pile up.
static void horror_confuse(void)
{
	if (!p_ptr->resist_conf) (void)set_confused(p_ptr->confused + 4 + rand_int(4));
}

static void horror_hallucinate(void)
{
	(void)set_image(p_ptr->image + 150 + rand_int(250));
}

// Tells whether corruption 1 to 4 can still be given: the character must lack it, and resistance
// to fear bars 2 as resistance to chaos bars 3. The numbers must agree with give_corruption.
static bool corruption_open(int which)
{
	switch (which) {
	case 1: return !(p_ptr->muta3 & MUT3_MORONIC);
	case 2: return !(p_ptr->muta2 & MUT2_COWARDICE) && !p_ptr->resist_fear;
	case 3: return !(p_ptr->muta2 & MUT2_HALLU) && !p_ptr->resist_chaos;
	default: return !(p_ptr->muta2 & MUT2_BERS_RAGE);
	}
}

// Corruptions 1 and 2 first remove their opposite, so that the two are not held together. Any
// number but 1 to 3 gives the last one, so callers must pass a real choice.
static void give_corruption(int which)
{
	switch (which) {
	case 1:
		msg_print("あなたは完璧な馬鹿になった！");
		if (p_ptr->muta3 & MUT3_HYPER_INT) {
			msg_print("あなたの脳はもはや生体コンピュータではない。");
			p_ptr->muta3 &= ~MUT3_HYPER_INT;
		}
		p_ptr->muta3 |= MUT3_MORONIC;
		break;
	case 2:
		msg_print("あなたはパラノイアになった！");
		if (p_ptr->muta3 & MUT3_FEARLESS) {
			msg_print("あなたはもう恐れ知らずではない。");
			p_ptr->muta3 &= ~MUT3_FEARLESS;
		}
		p_ptr->muta2 |= MUT2_COWARDICE;
		break;
	case 3:
		msg_print("幻覚をひき起こす精神錯乱に陥った！");
		p_ptr->muta2 |= MUT2_HALLU;
		break;
	default:
		msg_print("激烈な感情の発作におそわれるようになった！");
		p_ptr->muta2 |= MUT2_BERS_RAGE;
		break;
	}
}

// The worst of the horror: a random corruption the character lacks.
static void horror_corrupt(void)
{
	// Without this check a character with nothing open would leave which at 0, and give_corruption
	// would treat that as the fourth corruption.
	bool any = FALSE;
	for (int i = 1; i <= 4; i++) any = any || corruption_open(i);
	if (any) {
		int which = 0;
		// Each draw takes one of four; the open ones are met soon.
		for (int tries = 0; tries < 1000 && !which; tries++) {
			int w = randint(4);
			if (corruption_open(w)) which = w;
		}
		// Should the draws all miss, the first open corruption is taken, so which is never 0
		// below.
		for (int i = 1; i <= 4 && !which; i++)
			if (corruption_open(i)) which = i;
		give_corruption(which);
	}
	p_ptr->update |= PU_BONUS;
	handle_stuff();
}

// The look itself: what the character sees of the monster, and whether the
// horror reaches the mind at all. FALSE when nothing more happens.
static bool horror_look(const monster_type *m_ptr)
{
	// The power is set before any return because the later saves in sanity_blast use it too. A
	// level 30 unique gives (30 + 10) * 2 = 80; a level 30 race that comes in groups gives 20.
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	int level = r_ptr->level;
	horror_power = level + 10;
	if (r_ptr->flags1 & RF1_UNIQUE) horror_power *= 2;
	if (r_ptr->flags1 & RF1_FRIENDS) horror_power /= 2;

	if (!hack_mind || !m_ptr->ml || !(r_ptr->flags2 & RF2_ELDRITCH_HORROR)) return FALSE;
	// A friendly monster horrifies in only one look out of eight.
	if (is_friend(m_ptr) > 0 && rand_int(8) != 0) return FALSE;
	if (horror_save()) return FALSE;

	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);
	// A hallucinating character sees something comical instead: the hallucination lengthens, the
	// race's horror is not learned and the worse effects are skipped.
	if (p_ptr->image) {
		msg_format("%s%sの顔を見てしまった！", funny_desc[rand_int(N_ELEMENTS(funny_desc))], m_name);
		if (rand_int(3) == 0) msg_print(funny_comments[rand_int(N_ELEMENTS(funny_comments))]);
		(void)set_image(p_ptr->image + 1 + rand_int(level));
		return FALSE;
	}

	msg_format("%s%sの顔を見てしまった！", horror_desc[rand_int(N_ELEMENTS(horror_desc))], m_name);
	r_info[m_ptr->r_idx].r_flags2 |= RF2_ELDRITCH_HORROR;

	// Each of the three pointers may be null and then adds no flags.
	u32b pf1 = (rp_ptr ? rp_ptr->flags1 : 0) | (rmp_ptr ? rmp_ptr->flags1 : 0) | (cp_ptr ? cp_ptr->flags1 : 0);
	// The undead shrug it off more often as they rise: at level 35 rolls 1 to 59 of 100 do, and
	// from level 76 every roll does.
	if (((pf1 & PR1_UNDEAD) || p_ptr->mimic_form == MIMIC_FORM_UNDEAD) && rand_int(100) + 1 < p_ptr->lev + 25)
		return FALSE;
	return TRUE;
}

// Works as a ladder: the first save that succeeds decides the harm and ends the call, and each
// failure leads to a worse step, down to a corruption after five. A monster's horror has already
// beaten one save in horror_look; the book skips that look and needs no m_ptr.
void sanity_blast(const monster_type *m_ptr, bool necro)
{
	if (!necro) {
		if (!m_ptr || !horror_look(m_ptr)) return;
	} else {
		horror_power = 100;
		msg_print("ネクロノミコンを読んで正気を失った！");
	}

	if (horror_save()) {
		horror_confuse();
		if (!p_ptr->resist_chaos && rand_int(3) == 0) horror_hallucinate();
		return;
	}
	if (horror_save()) {
		(void)do_dec_stat(A_INT, 2);
		(void)do_dec_stat(A_WIS, 2);
		return;
	}
	if (horror_save()) {
		horror_confuse();
		if (!p_ptr->free_act) (void)set_paralyzed(p_ptr->paralyzed + 4 + rand_int(4));
		// Each roll above skill_sav costs another drain. With skill 40, rolls 41 to 99 go on, so
		// 59 in 100; the first roll may already end it with no loss.
		for (int i = 0; i < HORROR_DRAIN_MAX && rand_int(100) > p_ptr->skill_sav; i++) (void)do_dec_stat(A_INT, 2);
		for (int i = 0; i < HORROR_DRAIN_MAX && rand_int(100) > p_ptr->skill_sav; i++) (void)do_dec_stat(A_WIS, 2);
		if (!p_ptr->resist_chaos) horror_hallucinate();
		return;
	}
	if (horror_save()) {
		// For good: the maximum falls too.
		bool lost_int = dec_stat(A_INT, 10, 3);
		// Both stats are drained before the test, since calling dec_stat inside the || would spare
		// wisdom whenever intelligence fell.
		bool lost_wis = dec_stat(A_WIS, 10, 3);
		if (lost_int || lost_wis) msg_print("以前より正気でなくなった気がする。");
		return;
	}
	if (horror_save()) {
		if (lose_all_info()) msg_print("あまりの恐怖に全てのことを忘れてしまった！");
		return;
	}
	horror_corrupt();
}
