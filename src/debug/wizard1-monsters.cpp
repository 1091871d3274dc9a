// The monster spoilers: "mon-desc.spo", one table line per race, and
// "mon-info.spo", every race described in prose through the paragraph
// writer.
#include "debug/wizard1.h"

#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/list-monster-flags.h"
#include "core/option.h"
#include "core/types.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"

// The races both files walk: 1 to the number of races - 2.
static int spoiler_last_race(void)
{
	// The result is itself a valid index, so callers loop with <=. With max_r_idx 1000 the last
	// race walked is 998.
	return max_r_idx - 2;
}

// Names are stored as offsets into one shared text block, so the result points into that block and
// must not be freed or changed.
static cptr race_ename(const monster_race *r_ptr)
{
	return r_name + r_ptr->name;
}

static cptr race_jname(const monster_race *r_ptr)
{
	return r_name + r_ptr->jname;
}

// The speed as "+n" or "-n" from normal speed.
static void race_speed(char *buf, size_t max, const monster_race *r_ptr)
{
	// Normal speed is 110 and counts as faster or equal: 120 gives "+10", 110 gives "+0" and 100
	// gives "-10". Choosing the branch first keeps the printed difference from going below zero.
	if (r_ptr->speed >= 110) strnfmt(buf, max, "+%d", r_ptr->speed - 110);
	else strnfmt(buf, max, "-%d", 110 - r_ptr->speed);
}

// The hit points as a number when they are fixed, else as dice.
static void race_hp(char *buf, size_t max, const monster_race *r_ptr)
{
	// Dice with one side cannot vary, so 5d1 prints as 5. With RF1_FORCE_MAXHP the maximum is
	// printed, 30d10 as 300; without it the text stays "30d10".
	if ((r_ptr->flags1 & RF1_FORCE_MAXHP) || r_ptr->hside == 1)
		strnfmt(buf, max, "%d", r_ptr->hdice * r_ptr->hside);
	else strnfmt(buf, max, "%dd%d", r_ptr->hdice, r_ptr->hside);
}

// ---- "mon-desc.spo" ----

errr spoil_mon_desc(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	std::fprintf(fff, "Monster Spoilers for Kestrune Version %d.%d.%d\n", SPOILER_VERSION_MAJOR, SPOILER_VERSION_MINOR,
		SPOILER_VERSION_PATCH);
	std::fprintf(fff, "------------------------------------------\n\n");
	// The headings use the same column widths as the rows below, so a change of width has to be
	// made in all three formats.
	std::fprintf(fff, "%-40.40s%4s%4s%6s%8s%4s  %11.11s\n", "Name", "Lev", "Rar", "Spd", "Hp", "Ac", "Visual Info");
	std::fprintf(fff, "%-40.40s%4s%4s%6s%8s%4s  %11.11s\n", "----", "---", "---", "---", "--", "--", "-----------");

	for (int i = 1; i <= spoiler_last_race(); i++) {
		const monster_race *r_ptr = &r_info[i];
		// A zero name offset marks an entry without a name, which gets no line in the table.
		if (!r_ptr->name) continue;

		// Each column is first made into text, so that the row can be printed with the string
		// widths of the headings.
		char nam[160], lev[32], rar[32], spd[32], hp[32], ac[32], vis[80];
		cptr name = english_monster ? race_ename(r_ptr) : race_jname(r_ptr);
		// Both prefixes are four characters wide, so the names line up whether or not the race is
		// unique. The cut below counts the prefix as part of its 39 bytes.
		strnfmt(nam, sizeof(nam), "%s%s", (r_ptr->flags1 & RF1_UNIQUE) ? "[U] " : "    ", name);
		// Cut where a line may break, never inside a double-byte character.
		nam[find_break(nam, 39, false)] = '\0';

		strnfmt(lev, sizeof(lev), "%d", r_ptr->level);
		strnfmt(rar, sizeof(rar), "%d", r_ptr->rarity);
		race_speed(spd, sizeof(spd), r_ptr);
		race_hp(hp, sizeof(hp), r_ptr);
		strnfmt(ac, sizeof(ac), "%d", r_ptr->ac);
		strnfmt(vis, sizeof(vis), "%s '%c'", attr_to_text(r_ptr->d_attr), r_ptr->d_char);

		std::fprintf(fff, "%-40.40s%4s%4s%6s%8s%4s  %12.12s\n", nam, lev, rar, spd, hp, ac, vis);
	}
	std::fprintf(fff, "\n");

	return spoiler_close(fname);
}

// ---- "mon-info.spo" ----

// A race flag of word 1..9.
static u32b race_flags(const monster_race *r_ptr, int word)
{
	switch (word) {
	case 1: return r_ptr->flags1;
	case 2: return r_ptr->flags2;
	case 3: return r_ptr->flags3;
	case 4: return r_ptr->flags4;
	case 5: return r_ptr->flags5;
	case 6: return r_ptr->flags6;
	case 7: return r_ptr->flags7;
	case 8: return r_ptr->flags8;
	case 9: return r_ptr->flags9;
	}
	// An unknown word reads as no flags at all, so a table row with a wrong word number never
	// matches.
	return 0;
}

// A phrase a race flag brings.
struct flag_phrase {
	// Which flag word the bit belongs to, as race_flags counts them. It must agree with the digit
	// in the RF constant, because the same bit means something else in another word.
	byte word;
	u32b flag;
	// Stored in the form that can end a sentence or stand before a noun; the callers change verbs
	// through spoil_verb where another phrase follows.
	cptr text;
};

// Room for the longest phrase table (the spells) and the end.
#define MAX_PHRASES 80

// The phrases of the table whose flags the race has, in table order; their
// count.
template <size_t N> static int race_phrases(const monster_race *r_ptr, const flag_phrase (&table)[N], cptr *out)
{
	// Checked when compiling: even a race with every flag of the table fits into an array of
	// MAX_PHRASES, with one entry to spare.
	static_assert(N < MAX_PHRASES);
	int n = 0;
	// Rows with the same text are not merged, so a race with both RF4_ARROW_1 and RF4_ARROW_2 gets
	// that phrase twice.
	for (const flag_phrase &p : table)
		if (race_flags(r_ptr, p.word) & p.flag) out[n++] = p.text;
	// No end marker is stored, so the count is the only sign of how much of out is valid.
	return n;
}

// clang-format off
static const flag_phrase innate_phrases[] = {
	{ 4, RF4_SHRIEK,  "悲鳴で助けを求める" },
	{ 4, RF4_ROCKET,  "ロケットを発射する" },
	{ 4, RF4_ARROW_1, "数回矢を撃つ" },
	{ 4, RF4_ARROW_2, "数回矢を撃つ" },
	{ 4, RF4_ARROW_3, "数回射撃をする" },
	{ 4, RF4_ARROW_4, "数回射撃をする" },
};

// Bare nouns, because the sentence joins them with "や" and puts "のブレスを" after the last.
static const flag_phrase breath_phrases[] = {
	{ 4, RF4_BR_ACID, "酸" }, { 4, RF4_BR_ELEC, "稲妻" }, { 4, RF4_BR_FIRE, "火炎" },
	{ 4, RF4_BR_COLD, "冷気" }, { 4, RF4_BR_POIS, "毒" }, { 4, RF4_BR_NETH, "地獄" },
	{ 4, RF4_BR_LITE, "閃光" }, { 4, RF4_BR_DARK, "暗黒" }, { 4, RF4_BR_CONF, "混乱" },
	{ 4, RF4_BR_SOUN, "轟音" }, { 4, RF4_BR_CHAO, "カオス" }, { 4, RF4_BR_DISE, "劣化" },
	{ 4, RF4_BR_NEXU, "因果混乱" }, { 4, RF4_BR_TIME, "時間逆転" }, { 4, RF4_BR_INER, "遅鈍" },
	{ 4, RF4_BR_GRAV, "重力" }, { 4, RF4_BR_SHAR, "破片" }, { 4, RF4_BR_PLAS, "プラズマ" },
	{ 4, RF4_BR_WALL, "フォース" }, { 4, RF4_BR_MANA, "魔力" }, { 4, RF4_BR_NUKE, "放射性廃棄物" },
	{ 4, RF4_BR_DISI, "分解" },
};

// Each text has to read on into the noun "呪文", which the printer puts between the entries and
// after the last one. The rows mix flag words 4, 5 and 6, and their order is the order in the
// sentence.
static const flag_phrase spell_phrases[] = {
	{ 5, RF5_BA_ACID, "アシッド・ボールの" },
	{ 5, RF5_BA_ELEC, "サンダー・ボールの" },
	{ 5, RF5_BA_FIRE, "ファイア・ボールの" },
	{ 5, RF5_BA_COLD, "アイス・ボールの" },
	{ 5, RF5_BA_POIS, "悪臭雲の" },
	{ 5, RF5_BA_NETH, "地獄球の" },
	{ 5, RF5_BA_WATE, "ウォーター・ボールの" },
	{ 4, RF4_BA_NUKE, "放射能球の" },
	{ 5, RF5_BA_MANA, "魔力の嵐の" },
	{ 5, RF5_BA_DARK, "暗黒の嵐の" },
	{ 4, RF4_BA_CHAO, "純カオスの" },
	{ 6, RF6_HAND_DOOM, "破滅の手の" },
	{ 5, RF5_DRAIN_MANA, "魔力を吸い取る" },
	{ 5, RF5_MIND_BLAST, "精神を攻撃する" },
	{ 5, RF5_BRAIN_SMASH, "脳を攻撃する" },
	{ 5, RF5_CAUSE_1, "軽傷を引き起こして呪いをかける" },
	{ 5, RF5_CAUSE_2, "重傷を引き起こして呪いをかける" },
	{ 5, RF5_CAUSE_3, "致命傷を引き起こして呪いをかける" },
	{ 5, RF5_CAUSE_4, "瀕死の傷を負わせる" },
	{ 5, RF5_BO_ACID, "アシッド・ボルトの" },
	{ 5, RF5_BO_ELEC, "サンダー・ボルトの" },
	{ 5, RF5_BO_FIRE, "ファイア・ボルトの" },
	{ 5, RF5_BO_COLD, "アイス・ボルトの" },
	{ 5, RF5_BO_POIS, "ポイズン・ボルトの" },
	{ 5, RF5_BO_NETH, "地獄の矢の" },
	{ 5, RF5_BO_WATE, "ウォーター・ボルトの" },
	{ 5, RF5_BO_MANA, "魔力の矢の" },
	{ 5, RF5_BO_PLAS, "プラズマ・ボルトの" },
	{ 5, RF5_BO_ICEE, "極寒の矢の" },
	{ 5, RF5_MISSILE, "マジックミサイルの" },
	{ 5, RF5_SCARE, "恐怖を呼び起こす" },
	{ 5, RF5_BLIND, "目をくらませる" },
	{ 5, RF5_CONF, "混乱させる" },
	{ 5, RF5_SLOW, "減速させる" },
	{ 5, RF5_HOLD, "麻痺させる" },
	{ 6, RF6_HASTE, "自分を加速する" },
	{ 6, RF6_HEAL, "自分を治癒する" },
	{ 6, RF6_BLINK, "瞬時に消える" },
	{ 6, RF6_TPORT, "テレポートする" },
	{ 6, RF6_S_BUG, "ソフトウェア・バグを召喚する" },
	{ 6, RF6_S_RNG, "ＲＮＧを召喚する" },
	{ 6, RF6_TELE_TO, "テレポートで引き戻す" },
	{ 6, RF6_TELE_AWAY, "テレポートさせる" },
	{ 6, RF6_TELE_LEVEL, "レベル・テレポートする" },
	{ 6, RF6_DARKNESS, "暗闇を作る" },
	{ 6, RF6_TRAPS, "トラップを作る" },
	{ 6, RF6_FORGET, "記憶を消去する" },
	{ 6, RF6_RAISE_DEAD, "死者を甦らせる。" },
	{ 6, RF6_S_DRAGONRIDER, "竜騎士を召喚する" },
	{ 6, RF6_S_MONSTER, "一体のモンスターを召喚する" },
	{ 6, RF6_S_MONSTERS, "複数のモンスターを召喚する" },
	{ 6, RF6_S_KIN, "救援を召喚する" },
	{ 6, RF6_S_ANT, "アリを召喚する" },
	{ 6, RF6_S_SPIDER, "クモを召喚する" },
	{ 6, RF6_S_HOUND, "ハウンドを召喚する" },
	{ 6, RF6_S_HYDRA, "ヒドラを召喚する" },
	{ 6, RF6_S_ANGEL, "一体の天使を召喚する" },
	{ 6, RF6_S_DEMON, "一体のデーモンを召喚する" },
	{ 6, RF6_S_UNDEAD, "一体のアンデッドを召喚する" },
	{ 6, RF6_S_DRAGON, "一体のドラゴンを召喚する" },
	{ 6, RF6_S_HI_UNDEAD, "強力なアンデッドを召喚する" },
	{ 6, RF6_S_HI_DRAGON, "古代ドラゴンを召喚する" },
	{ 6, RF6_S_HI_DEMON, "サイバーデーモンを召喚する" },
	{ 6, RF6_S_WRAITH, "指輪の幽鬼を召喚する" },
	{ 6, RF6_S_UNIQUE, "ユニーク・モンスターを召喚する" },
};

// Verb phrases: all but the last are passed through spoil_verb, so a new row has to end in a verb
// that jverb can change.
static const flag_phrase ability_phrases[] = {
	{ 2, RF2_OPEN_DOOR, "ドアを開ける" },
	{ 2, RF2_BASH_DOOR, "ドアを打ち破る" },
	{ 2, RF2_PASS_WALL, "壁をすり抜ける" },
	{ 2, RF2_KILL_WALL, "壁を掘り進む" },
	{ 2, RF2_MOVE_BODY, "弱いモンスターを押しのける" },
	{ 2, RF2_KILL_BODY, "弱いモンスターを倒す" },
	{ 2, RF2_TAKE_ITEM, "アイテムを拾う" },
	{ 2, RF2_KILL_ITEM, "アイテムを壊す" },
	{ 9, RF9_HAS_LITE, "ダンジョンを照らす" },
};

// Each a sentence of its own after the pronoun.
static const flag_phrase trait_phrases[] = {
	{ 2, RF2_INVISIBLE, "は透明で目に見えない。" },
	{ 2, RF2_COLD_BLOOD, "は冷血動物である。" },
	{ 2, RF2_EMPTY_MIND, "はテレパシーでは感知できない。" },
	{ 2, RF2_WEIRD_MIND, "はまれにテレパシーで感知できる。" },
	{ 4, RF4_MULTIPLY, "は爆発的に増殖する。" },
	{ 2, RF2_REGENERATE, "は素早く体力を回復する。" },
};

static const flag_phrase hurt_phrases[] = {
	{ 3, RF3_HURT_ROCK, "岩を除去するもの" },
	{ 3, RF3_HURT_LITE, "明るい光" },
};
static const flag_phrase suscep_phrases[] = {
	{ 3, RF3_SUSCEP_FIRE, "火" }, { 3, RF3_SUSCEP_COLD, "冷気" }, { 9, RF9_SUSCEP_ACID, "酸" },
	{ 9, RF9_SUSCEP_ELEC, "稲妻" }, { 9, RF9_SUSCEP_POIS, "毒" },
};
// Printed apart from resist_phrases with the same ending, so a race with flags in both tables gets
// two sentences.
static const flag_phrase immune_phrases[] = {
	{ 3, RF3_IM_ACID, "酸" }, { 3, RF3_IM_ELEC, "電撃" }, { 3, RF3_IM_FIRE, "火" },
	{ 3, RF3_IM_COLD, "冷気" }, { 3, RF3_IM_POIS, "毒" },
};
static const flag_phrase resist_phrases[] = {
	{ 3, RF3_RES_NETH, "地獄" }, { 3, RF3_RES_WATE, "水" }, { 3, RF3_RES_PLAS, "プラズマ" },
	{ 3, RF3_RES_NEXU, "因果混乱" }, { 3, RF3_RES_DISE, "劣化" }, { 3, RF3_RES_TELE, "テレポート" },
};
// Negative statements, joined by "し、" and closed by a full stop alone, so they need no ending of
// their own.
static const flag_phrase unaffected_phrases[] = {
	{ 3, RF3_NO_STUN, "朦朧としない" }, { 3, RF3_NO_FEAR, "恐怖を感じない" },
	{ 3, RF3_NO_CONF, "混乱しない" }, { 3, RF3_NO_SLEEP, "眠らされない" },
};

// Blow methods and effects by number; a number without a phrase is "???".
static const cptr blow_methods[] = {
	nullptr, "殴る", "触る", "パンチする", "蹴る", "ひっかく", "噛む", "刺す", nullptr,
	"角で突く", "体当たりする", "飲み込む", "請求書をよこす", "体の上を這い回る", "よだれをたらす",
	"つばを吐く", "爆発する", "にらむ", "泣き叫ぶ", "胞子を飛ばす", nullptr, "金をせがむ", "侮辱する",
	"うめく", "歌う",
};
// The position is the effect number, so rows must not be reordered or removed; a number that falls
// out of use needs a nullptr in its place.
static const cptr blow_effects[] = {
	nullptr, "攻撃する", "毒をくらわす", "劣化させる", "魔力を吸い取る", "金を盗む", "アイテムを盗む",
	"あなたの食料を食べる", "明かりを吸収する", "酸を飛ばす", "感電させる", "燃やす", "凍らせる",
	"盲目にする", "混乱させる", "恐怖させる", "麻痺させる", "腕力を減少させる", "知能を減少させる",
	"賢さを減少させる", "器用さを減少させる", "耐久力を減少させる", "魅力を減少させる",
	"全ステータスを減少させる", "粉砕する", "経験値を減少(10d6+)させる", "経験値を減少(20d6+)させる",
	"経験値を減少(40d6+)させる", "経験値を減少(80d6+)させる", "病気にする", "時間逆転", "正気を失わせる",
	"幻覚を引き起こす。", "寄生する",
};
// clang-format on

template <size_t N> static cptr blow_phrase(const cptr (&table)[N], int n)
{
	// The range is tested before the table is read, so a number from the race data that is
	// negative, too large or without a phrase still gives printable text.
	return (n >= 0 && n < (int)N && table[n]) ? table[n] : "???";
}

// The phrase in a verb form (jverb kinds 1 to 3) through the writer.
static void spoil_verb(cptr phrase, int kind)
{
	char buf[160];
	// Keeps 11 bytes free for what the verb form adds and the terminator. A phrase of 149 bytes is
	// still changed, as 149 + 11 = 160; a longer one is written unchanged so that it cannot
	// overrun buf.
	if (std::strlen(phrase) + 11 > sizeof(buf)) {
		spoil_out(phrase);
		return;
	}
	jverb(phrase, buf, kind);
	spoil_out(buf);
}

// "<pronoun>は<a><joiner><b>...<ending>" for a list that is not empty.
static void spoil_list(cptr wd, const cptr *items, int n, cptr joiner, cptr ending)
{
	// An empty list writes nothing, not even the pronoun, so callers can pass the result of
	// race_phrases without testing it.
	if (!n) return;
	spoil_out(wd);
	spoil_out("は");
	for (int i = 0; i < n; i++) {
		// The joiner goes before each item but the first, so none is left hanging in front of the
		// ending.
		if (i) spoil_out(joiner);
		spoil_out(items[i]);
	}
	spoil_out(ending);
}

static void spoil_race_kind(const monster_race *r_ptr)
{
	spoil_out("この");
	// These descriptions are independent and add up, while the noun after them is a single choice.
	// An evil dragon begins "この邪悪なるドラゴン".
	if (r_ptr->flags2 & RF2_ELDRITCH_HORROR) spoil_out("狂気を誘う");
	if (r_ptr->flags3 & RF3_ANIMAL) spoil_out("自然界の");
	if (r_ptr->flags3 & RF3_EVIL) spoil_out("邪悪なる");
	if (r_ptr->flags3 & RF3_GOOD) spoil_out("善良な");
	if (r_ptr->flags3 & RF3_UNDEAD) spoil_out("アンデッドの");

	// The first match wins, so a race flagged both as dragon and as demon is called a dragon.
	// Without any of these flags it is simply a monster.
	if (r_ptr->flags3 & RF3_DRAGON) spoil_out("ドラゴン");
	else if (r_ptr->flags3 & RF3_DEMON) spoil_out("デーモン");
	else if (r_ptr->flags3 & RF3_GIANT) spoil_out("ジャイアント");
	else if (r_ptr->flags3 & RF3_TROLL) spoil_out("トロル");
	else if (r_ptr->flags3 & RF3_ORC) spoil_out("オーク");
	else if (r_ptr->flags3 & RF3_DRAGONRIDER) spoil_out("竜騎士");
	else spoil_out("モンスター");

	spoil_out("は");
	// The two flags combine: both together give the strongest wording, RAND_50 alone the middle
	// one and RAND_25 alone the weakest. The pair must be tested first, or it would be taken for
	// RAND_50.
	bool r25 = r_ptr->flags1 & RF1_RAND_25, r50 = r_ptr->flags1 & RF1_RAND_50;
	if (r25 && r50) spoil_out("かなり不規則に");
	else if (r50) spoil_out("幾分不規則に");
	else if (r25) spoil_out("少々不規則に");
	else spoil_out("普通に");
	spoil_out("動いている");
	// Continues the sentence about movement, so it has to come before the full stop.
	if (r_ptr->flags1 & RF1_NEVER_MOVE) spoil_out("が、侵入者を追跡しない");
	spoil_out("。");
}

static void spoil_race_habits(const monster_race *r_ptr, cptr wd)
{
	// Level 0 gives the same sentence as the depth flag. Each line of this function is a full
	// sentence with its own pronoun, so they can be added or dropped independently.
	if (!r_ptr->level || (r_ptr->flags1 & RF1_FORCE_DEPTH))
		spoil_out(format("%sが通常より深い階に現れることはない。", wd));
	if (r_ptr->flags1 & RF1_FORCE_SLEEP) spoil_out(format("%sは生成時には不活発である。", wd));
	if (r_ptr->flags2 & RF2_AURA_FIRE) spoil_out(format("%sは炎に包まれている。", wd));
	if (r_ptr->flags2 & RF2_AURA_ELEC) spoil_out(format("%sはスパークに包まれている。", wd));
	if (r_ptr->flags2 & RF2_REFLECTING) spoil_out(format("%sは矢の呪文を跳ね返す。", wd));
	if (r_ptr->flags1 & RF1_ESCORT) spoil_out(format("%sは通常護衛を伴って現れる。", wd));
	if (r_ptr->flags1 & (RF1_FRIEND | RF1_FRIENDS)) spoil_out(format("%sは通常集団で現れる。", wd));
}

// Innate attacks, breaths and spells, with the chance of using one.
static void spoil_race_magic(const monster_race *r_ptr, cptr wd)
{
	// Used for three lists in turn. Each list is written out before the next race_phrases call
	// overwrites it; only the counts are kept.
	cptr vp[MAX_PHRASES];

	int n = race_phrases(r_ptr, innate_phrases, vp);
	if (n) {
		spoil_out(wd);
		spoil_out("は");
		for (int i = 0; i < n; i++) {
			// All but the last verb take form 3 followed by "り、"; the last keeps its plain form
			// because "ことができる" follows it.
			if (i < n - 1) {
				spoil_verb(vp[i], 3);
				spoil_out("り、");
			} else spoil_out(vp[i]);
		}
		spoil_out("ことができる。");
	}

	int breaths = race_phrases(r_ptr, breath_phrases, vp);
	if (breaths) {
		spoil_out(wd);
		spoil_out("は");
		for (int i = 0; i < breaths; i++) {
			if (i) spoil_out("や");
			spoil_out(vp[i]);
		}
		spoil_out("のブレスを");
		if (r_ptr->flags2 & RF2_POWERFUL) spoil_out("強力に");
		// Stops in the middle of the word on purpose: either the spell part goes on with "り、なおかつ"
		// or the last block closes it with "る".
		spoil_out("吐くことがあ");
	}

	int spells = race_phrases(r_ptr, spell_phrases, vp);
	if (spells) {
		// With breaths already written the sentence simply continues; otherwise it needs its own
		// pronoun and particle.
		if (breaths) spoil_out("り、なおかつ");
		else {
			spoil_out(wd);
			spoil_out("は");
		}
		if (r_ptr->flags2 & RF2_SMART) spoil_out("的確に");
		spoil_out("魔法を使うことができ、");
		for (int i = 0; i < spells; i++) {
			// The noun is put between spells here and after the last one below, so each spell
			// phrase is followed by it exactly once.
			if (i) spoil_out("呪文、");
			spoil_out(vp[i]);
		}
		spoil_out("呪文を唱えることがあ");
	}

	// Finishes the sentence that the breath part, the spell part or both left open. Innate attacks
	// have closed theirs already and do not count here.
	if (breaths || spells) {
		// A race that casts with neither frequency set has no chance to give.
		int freq = r_ptr->freq_inate + r_ptr->freq_spell;
		// The chance is taken from the average of two percentages: 20 and 20 give 200 / 40 = 5, so
		// about one turn in 5. The division drops fractions, and the test above it keeps a sum of
		// zero from being divided by.
		if (freq > 0) spoil_out(format("る(確率:約1/%d)。", 200 / freq));
		else spoil_out("る。");
	}
}

static void spoil_race_abilities(const monster_race *r_ptr, cptr wd)
{
	cptr vp[MAX_PHRASES];
	int n = race_phrases(r_ptr, ability_phrases, vp);
	if (n) {
		spoil_out(wd);
		spoil_out("は");
		for (int i = 0; i < n; i++) {
			// Form 1 links a verb to the next one; the last verb stays plain, as it ends the
			// sentence.
			if (i < n - 1) {
				spoil_verb(vp[i], 1);
				spoil_out("、");
			} else spoil_out(vp[i]);
		}
		spoil_out("。");
	}

	// These rows carry their own particle and full stop, so each is written after a fresh pronoun
	// without any joining.
	n = race_phrases(r_ptr, trait_phrases, vp);
	for (int i = 0; i < n; i++) {
		spoil_out(wd);
		spoil_out(vp[i]);
	}

	// From here on vp and n are refilled before each spoil_list call, so the two lines of a pair
	// must stay together and in this order.
	n = race_phrases(r_ptr, hurt_phrases, vp);
	spoil_list(wd, vp, n, "や", "でダメージを与えられる。");
	n = race_phrases(r_ptr, suscep_phrases, vp);
	spoil_list(wd, vp, n, "や", "で特に大きなダメージを与えられる。");
	n = race_phrases(r_ptr, immune_phrases, vp);
	spoil_list(wd, vp, n, "と", "の耐性を持っている。");
	n = race_phrases(r_ptr, resist_phrases, vp);
	spoil_list(wd, vp, n, "と", "の耐性を持っている。");
	n = race_phrases(r_ptr, unaffected_phrases, vp);
	spoil_list(wd, vp, n, "し、", "。");
}

static void spoil_race_alertness(const monster_race *r_ptr, cptr wd)
{
	spoil_out(wd);
	spoil_out("は侵入者");
	// The limits are strict and tested from the top: 200 falls into the second wording and 201
	// into the first, while 0 reaches the last and most alert one. A new step has to go in at its
	// place in the falling order.
	int s = r_ptr->sleep;
	if (s > 200) spoil_out("を無視しがちであるが");
	else if (s > 95) spoil_out("に対してほとんど注意を払わないが");
	else if (s > 75) spoil_out("に対してあまり注意を払わないが");
	else if (s > 45) spoil_out("を見過ごしがちであるが");
	else if (s > 25) spoil_out("をほんの少しは見ており");
	else if (s > 10) spoil_out("をしばらくは見ており");
	else if (s > 5) spoil_out("を幾分注意深く見ており");
	else if (s > 3) spoil_out("を注意深く見ており");
	else if (s > 1) spoil_out("をかなり注意深く見ており");
	else if (s > 0) spoil_out("を警戒しており");
	else spoil_out("をかなり警戒しており");
	// The noticing distance is kept in units of ten feet, so an aaf of 20 prints 200. The wordings
	// above end in a linking form because this clause follows them.
	spoil_out(format("、 %d フィート先から侵入者に気付くことがある。", 10 * r_ptr->aaf));
}

static void spoil_race_drops(const monster_race *r_ptr, cptr wd)
{
	u32b f1 = r_ptr->flags1;
	// Adds up the most items each drop flag can bring, as the flags may be combined: RF1_DROP_90
	// with RF1_DROP_4D2 gives 2 + 8 = 10.
	int n = 0;
	if (f1 & RF1_DROP_60) n += 1;
	if (f1 & RF1_DROP_90) n += 2;
	if (f1 & RF1_DROP_1D2) n += 2;
	if (f1 & RF1_DROP_2D2) n += 4;
	if (f1 & RF1_DROP_3D2) n += 6;
	if (f1 & RF1_DROP_4D2) n += 8;
	// Without a drop flag nothing is said, even if a quality flag such as RF1_DROP_GOOD is set.
	if (!n) return;

	spoil_out(wd);
	spoil_out("は");
	// One and two have wordings of their own; from three on the number is given as an upper limit.
	// The counter changes after 8, so 8 takes "つ" and 10 takes "個".
	if (n == 1) spoil_out("一つの");
	else if (n == 2) spoil_out("一つか二つの");
	else spoil_out(format(" %d %sまでの", n, n > 8 ? "個" : "つ"));

	// The best quality wins, and quality outranks the kind of drop: a race with both RF1_DROP_GOOD
	// and RF1_ONLY_ITEM gets the wording for good items.
	if (f1 & RF1_DROP_GREAT) spoil_out("特別なアイテム");
	else if (f1 & RF1_DROP_GOOD) spoil_out("上質なアイテム");
	else if (f1 & RF1_DROP_USEFUL) spoil_out("役に立つなアイテム");
	else if (f1 & RF1_ONLY_ITEM) spoil_out("アイテム");
	else if (f1 & RF1_ONLY_GOLD) spoil_out("財宝");
	else spoil_out("アイテムか財宝");
	spoil_out("を");
	if (f1 & RF1_DROP_CHOSEN) spoil_out("、選ばれたアイテムに加えて");
	spoil_out("持っていることがある。");
}

static void spoil_race_blows(const monster_race *r_ptr, cptr wd)
{
	// Gathers the blows that have a method, skipping empty slots, so that the last one is known
	// and the sentence can end correctly. The pointers lead into the race's own record.
	const monster_blow *blows[MONSTER_BLOWS];
	int n = 0;
	for (int i = 0; i < MONSTER_BLOWS; i++)
		if (r_ptr->blow[i].method) blows[n++] = &r_ptr->blow[i];

	if (!n) {
		// Said only when the flag confirms that the race never strikes; a race with no blows and
		// no flag gets no sentence.
		if (r_ptr->flags1 & RF1_NEVER_BLOW) spoil_out(format("%sには物理的な攻撃手段がない。", wd));
		return;
	}

	spoil_out(wd);
	spoil_out("は");
	for (int i = 0; i < n; i++) {
		const monster_blow *b = blows[i];
		bool last = (i == n - 1);
		// The damage is left out when either number is zero. One side means a fixed amount, so 5d1
		// prints as 5 and 2d6 stays as it is.
		if (b->d_dice && b->d_side) {
			if (b->d_side == 1) spoil_out(format(" %d", b->d_dice));
			else spoil_out(format(" %dd%d", b->d_dice, b->d_side));
			spoil_out("のダメージで");
		}
		cptr method = blow_phrase(blow_methods, b->method);
		// With an effect to follow, the method takes form 2 to lead into it. Without one the
		// method ends the clause itself: form 1 if another blow comes, the plain form if it is the
		// last.
		if (b->effect) spoil_verb(method, 2);
		else if (!last) spoil_verb(method, 1);
		else spoil_out(method);
		if (b->effect) {
			cptr effect = blow_phrase(blow_effects, b->effect);
			// The effect is the end of its clause, so it follows the same rule: linked before
			// another blow, plain before the full stop.
			if (!last) spoil_verb(effect, 1);
			else spoil_out(effect);
		}
		if (!last) spoil_out("、");
	}
	spoil_out("。");
}

static void spoil_race(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	// The pronoun is chosen once and handed to the parts that need it, so the whole description
	// agrees. The female flag is tested first, and a race with neither flag is "それ".
	cptr wd = (r_ptr->flags1 & RF1_FEMALE) ? "彼女" : (r_ptr->flags1 & RF1_MALE) ? "彼" : "それ";
	char buf[32];

	if (r_ptr->flags1 & RF1_UNIQUE) spoil_out("[U] ");
	spoil_out(format("%s/%s  (", race_jname(r_ptr), race_ename(r_ptr)));
	spoil_out(attr_to_text(r_ptr->d_attr));
	spoil_out(format(" '%c')\n", r_ptr->d_char));

	spoil_out("=== ");
	spoil_out(format("番号:%d  ", r_idx));
	spoil_out(format("階:%d  ", r_ptr->level));
	spoil_out(format("稀少度:%d  ", r_ptr->rarity));
	// buf serves for speed and then hit points; each text is written out before the next one
	// replaces it.
	race_speed(buf, sizeof(buf), r_ptr);
	spoil_out(format("スピード:%s  ", buf));
	race_hp(buf, sizeof(buf), r_ptr);
	spoil_out(format("HP:%s  ", buf));
	spoil_out(format("AC:%d  ", r_ptr->ac));
	spoil_out(format("経験値:%ld\n", (long)r_ptr->mexp));

	spoil_out(r_text + r_ptr->text);
	// The order of these calls is the order of the text. The first one names the race by its kind,
	// and the others can then refer back to it with wd.
	spoil_race_kind(r_ptr);
	spoil_race_habits(r_ptr, wd);
	spoil_race_magic(r_ptr, wd);
	spoil_race_abilities(r_ptr, wd);
	spoil_race_alertness(r_ptr, wd);
	spoil_race_drops(r_ptr, wd);
	spoil_race_blows(r_ptr, wd);

	// A null pointer in place of text tells the paragraph writer that this race is finished, so it
	// has to follow the last sentence and come before the next race.
	spoil_out(nullptr);
}

errr spoil_mon_info(cptr fname)
{
	if (!spoiler_open(fname)) return -1;

	spoil_out(format("Monster Spoilers for Kestrune Version %d.%d.%d\n", SPOILER_VERSION_MAJOR, SPOILER_VERSION_MINOR,
		SPOILER_VERSION_PATCH));
	// The title goes through the same writer as the race texts and not straight to fff, so the two
	// keep their order in the file.
	spoil_out("------------------------------------------\n\n");

	for (int i = 1; i <= spoiler_last_race(); i++) spoil_race(i);

	return spoiler_close(fname);
}
