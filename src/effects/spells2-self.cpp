// Self knowledge and the report of active magics: everything the character
// knows of itself as a list of fixed lines (the monster body it inhabits,
// corruptions, timed states, intrinsics, telepathy, luck, resistances,
// sustains, equipment and the wielded weapon), shown paged on the screen or
// written into the character dump.
#include "effects/spells2.h"

#include "core/util.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra2.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One line shown when a flag of a word is set.
struct flag_line {
	// Tested with a bitwise AND, so a row with several bits would fire when any one of them is
	// set.
	u32b flag;
	// Lists store this pointer and not a copy, so the text must outlive the report. String
	// literals do.
	cptr text;
};

using line_list = std::vector<cptr>;

// Walks the whole table without stopping at a match, so several lines can come from one word. The
// order of the rows, not of the bits, is the order the player reads.
void add_flags(line_list &info, u32b word, const flag_line *table, size_t n)
{
	for (size_t i = 0; i < n; i++)
		if (word & table[i].flag) info.push_back(table[i].text);
}

// Takes the row count from the array type, so a table can grow without a count to update. It
// accepts real arrays, not pointers. The four-argument call inside picks the plain function above,
// so it does not call itself.
template <size_t N>
void add_flags(line_list &info, u32b word, const flag_line (&table)[N])
{
	add_flags(info, word, table, N);
}

// ---- The monster body ----

void body_form(line_list &info, const monster_race *r)
{
	// Either bit is enough, and a body with both still gets a single line.
	if (r->flags1 & (RF1_CHAR_CLEAR | RF1_ATTR_CLEAR)) info.push_back("あなたは透明だ。");
	// The two flags live in different words, which one table row cannot express, so the test is
	// written out.
	if ((r->flags1 & RF1_CHAR_MULTI) || (r->flags2 & RF2_SHAPECHANGER)) info.push_back("あなたの姿は常に変化している。");
	if (r->flags1 & RF1_ATTR_MULTI) info.push_back("あなたの色は常に変化している。");
	if (r->flags1 & RF1_NEVER_BLOW) info.push_back("あなたには物理的攻撃手段がない。");
	if (r->flags1 & RF1_NEVER_MOVE) info.push_back("あなたは動けない。");
	// The pair must be tested before the single flags. With both bits set, a test of RF1_RAND_50
	// placed first would win and report the middle degree of erratic movement instead of the
	// strongest.
	if ((r->flags1 & RF1_RAND_25) && (r->flags1 & RF1_RAND_50)) info.push_back("あなたはかなり不規則に動く。");
	else if (r->flags1 & RF1_RAND_50) info.push_back("あなたは幾分不規則に動く。");
	else if (r->flags1 & RF1_RAND_25) info.push_back("あなたは少々不規則に動く。");
	// The INT figures here and in the next line are plain text. Nothing in this function changes a
	// stat, so they must be kept in step by hand with the code that does.
	if (r->flags2 & RF2_STUPID) info.push_back("あなたは非常に愚かだ(INT -4)。");
	if (r->flags2 & RF2_SMART) info.push_back("あなたは非常に賢い(INT +4)。");
	// Speech, opening doors and bashing doors are told either way, so any valid body adds at least
	// these three lines.
	info.push_back((r->flags2 & RF2_CAN_SPEAK) ? "あなたはしゃべることができる。" : "あなたはしゃべれない。");
	if (r->flags2 & RF2_COLD_BLOOD) info.push_back("あなたは冷血動物である。");
	if (r->flags2 & RF2_EMPTY_MIND) info.push_back("あなたの頭は空っぽだ。");
	if (r->flags2 & RF2_WEIRD_MIND) info.push_back("あなたの頭はねじくれている。");
	// Breeding is told here among the traits of form, which is why body_flags4 has no row for
	// RF4_MULTIPLY.
	if (r->flags4 & RF4_MULTIPLY) info.push_back("あなたは増殖することができる。");
	if (r->flags2 & RF2_POWERFUL) info.push_back("あなたは強力なブレスを吐くことができる。");
	if (r->flags2 & RF2_ELDRITCH_HORROR) info.push_back("あなたは見るものの狂気を誘う。");
	info.push_back((r->flags2 & RF2_OPEN_DOOR) ? "あなたはドアを開けることができる。" : "あなたはドアを開けることができない。");
	info.push_back(
	    (r->flags2 & RF2_BASH_DOOR) ? "あなたはドアを打ち破ることができる。" : "あなたはドアを打ち破ることができない。");
	if (r->flags2 & RF2_PASS_WALL) info.push_back("あなたは壁をすり抜けることができる。");
	if (r->flags2 & RF2_KILL_WALL) info.push_back("あなたは壁を掘り進むことができる。");
	if (r->flags2 & RF2_MOVE_BODY) info.push_back("あなたは弱いモンスターを押しのけることができる。");
}

// The kinds of blood, the first that applies.
const flag_line body_blood[] = {
	{ RF3_ORC, "あなたの体にはオークの血が流れている。" },
	{ RF3_TROLL, "あなたの体にはトロルの血が流れている。" },
	{ RF3_GIANT, "あなたの体には巨人の血が流れている。" },
	{ RF3_DRAGON, "あなたの体にはドラゴンの血が流れている。" },
	{ RF3_DEMON, "あなたの体にはデーモンの血が流れている。" },
	{ RF3_UNDEAD, "あなたはアンデッドだ。" },
	{ RF3_ANIMAL, "あなたは動物だ。" },
	{ RF3_DRAGONRIDER, "あなたの体には竜騎士の血が流れている。" },
};

// Each row stands alone, unlike body_blood where the first match ends the search. Good and evil
// have no rows here because body_powers chooses between them.
const flag_line body_flags3[] = {
	{ RF3_AURA_COLD, "あなたは冷気のオーラに包まれている。" },
	{ RF3_NONLIVING, "あなたは死んでいる。" },
	{ RF3_HURT_LITE, "あなたの目は明るい光りに弱い。" },
	{ RF3_HURT_ROCK, "あなたは岩を除去するものでダメージを受ける。" },
	{ RF3_SUSCEP_FIRE, "あなたは炎に弱い。" },
	{ RF3_SUSCEP_COLD, "あなたは冷気に弱い。" },
	{ RF3_RES_TELE, "あなたはテレポートへの耐性を持っている。" },
	{ RF3_RES_NETH, "あなたは地獄への耐性を持っている。" },
	{ RF3_RES_WATE, "あなたは水への耐性を持っている。" },
	{ RF3_RES_PLAS, "あなたはプラズマへの耐性を持っている。" },
	{ RF3_RES_NEXU, "あなたは因果混乱への耐性を持っている。" },
	{ RF3_RES_DISE, "あなたは病気への耐性を持っている。" },
	{ RF3_NO_SLEEP, "あなたは眠らない。" },
	{ RF3_UNIQUE_4, "あなたは指輪の幽鬼だ。" },
	{ RF3_NO_FEAR, "あなたは恐怖を感じない。" },
	{ RF3_NO_STUN, "あなたは朦朧としない。" },
	{ RF3_NO_CONF, "あなたは混乱しない。" },
	{ RF3_NO_SLEEP, "あなたは眠らされない。" },
};

// The rows are matched against flags4 only. A flag from another word put in this table would
// compile, but it would test an unrelated bit.
const flag_line body_flags4[] = {
	{ RF4_SHRIEK, "あなたはモンスターを興奮させることができる。" },
	{ RF4_ROCKET, "あなたはロケットを発射することができる。" },
	{ RF4_ARROW_1, "あなたは矢を発射することができる。" },
	{ RF4_ARROW_2, "あなたは強力な矢を発射することができる。" },
	{ RF4_ARROW_3, "あなたは射撃することができる。" },
	{ RF4_ARROW_4, "あなたは強力な射撃することができる。" },
	{ RF4_BR_ACID, "あなたは酸のブレスを吐くことができる。" },
	{ RF4_BR_ELEC, "あなたは稲妻のブレスを吐くことができる。" },
	{ RF4_BR_FIRE, "あなたは火炎のブレスを吐くことができる。" },
	{ RF4_BR_COLD, "あなたは冷気のブレスを吐くことができる。" },
	{ RF4_BR_POIS, "あなたは毒のブレスを吐くことができる。" },
	{ RF4_BR_NETH, "あなたは地獄のブレスを吐くことができる。" },
	{ RF4_BR_LITE, "あなたは閃光のブレスを吐くことができる。" },
	{ RF4_BR_DARK, "あなたは暗黒のブレスを吐くことができる。" },
	{ RF4_BR_CONF, "あなたは混乱のブレスを吐くことができる。" },
	{ RF4_BR_SOUN, "あなたは轟音のブレスを吐くことができる。" },
	{ RF4_BR_CHAO, "あなたはカオスのブレスを吐くことができる。" },
	{ RF4_BR_DISE, "あなたは劣化のブレスを吐くことができる。" },
	{ RF4_BR_NEXU, "あなたは因果混乱のブレスを吐くことができる。" },
	{ RF4_BR_TIME, "あなたは時間逆転のブレスを吐くことができる。" },
	{ RF4_BR_INER, "あなたは遅鈍のブレスを吐くことができる。" },
	{ RF4_BR_GRAV, "あなたは重力のブレスを吐くことができる。" },
	{ RF4_BR_SHAR, "あなたは破片のブレスを吐くことができる。" },
	{ RF4_BR_PLAS, "あなたはプラズマのブレスを吐くことができる。" },
	{ RF4_BR_WALL, "あなたはフォースのブレスを吐くことができる。" },
	{ RF4_BR_MANA, "あなたは魔力のブレスを吐くことができる。" },
	{ RF4_BR_NUKE, "あなたは放射性廃棄物のブレスを吐くことができる。" },
	{ RF4_BR_DISI, "あなたは分解のブレスを吐くことができる。" },
};

// Matched against flags5. Moving a row changes nothing but its place in the report.
const flag_line body_flags5[] = {
	{ RF5_BA_ACID, "あなたはアシッド・ボールの呪文を唱えることができる。" },
	{ RF5_BA_ELEC, "あなたはサンダー・ボールの呪文を唱えることができる。" },
	{ RF5_BA_FIRE, "あなたはファイア・ボールの呪文を唱えることができる。" },
	{ RF5_BA_COLD, "あなたはアイス・ボールの呪文を唱えることができる。" },
	{ RF5_BA_POIS, "あなたは悪臭雲の呪文を唱えることができる。" },
	{ RF5_BA_NETH, "あなたは地獄球の呪文を唱えることができる。" },
	{ RF5_BA_WATE, "あなたはウォーター・ボールの呪文を唱えることができる。" },
	{ RF5_DRAIN_MANA, "あなたは魔力を吸収することができる。" },
	{ RF5_MIND_BLAST, "あなたは精神を攻撃することができる。" },
	{ RF5_BRAIN_SMASH, "あなたは脳を攻撃することができる。" },
	{ RF5_CAUSE_1, "あなたは軽傷を負わせることができる。" },
	{ RF5_CAUSE_2, "あなたは重傷を負わせることができる。" },
	{ RF5_CAUSE_3, "あなたは致命傷を負わせることができる。" },
	{ RF5_CAUSE_4, "あなたは瀕死の傷を負わせることができる。" },
	{ RF5_BO_ACID, "あなたはアシッド・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_ELEC, "あなたはサンダー・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_FIRE, "あなたはファイア・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_COLD, "あなたはアイス・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_POIS, "あなたはポイズン・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_NETH, "あなたは地獄の矢の呪文を唱えることができる。" },
	{ RF5_BO_WATE, "あなたはウォーター・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_MANA, "あなたは魔力の矢の呪文を唱えることができる。" },
	{ RF5_BO_PLAS, "あなたはプラズマ・ボルトの呪文を唱えることができる。" },
	{ RF5_BO_ICEE, "あなたは極寒の矢の呪文を唱えることができる。" },
	{ RF5_MISSILE, "あなたはマジックミサイルの呪文を唱えることができる。" },
	{ RF5_SCARE, "あなたは恐怖を呼び起こすことができる。" },
	{ RF5_BLIND, "あなたは目をくらませることができる。" },
	{ RF5_CONF, "あなたは混乱させることができる。" },
	{ RF5_SLOW, "あなたは減速させる呪文を唱えることができる。" },
	{ RF5_HOLD, "あなたは相手をさわって麻痺させることができる。" },
};

// Matched against flags6. The summoning rows stand last, so they close the part on spells before
// body_powers goes on to flags7.
const flag_line body_flags6[] = {
	{ RF6_HASTE, "あなたは自分を加速することができる。" },
	{ RF6_HAND_DOOM, "あなたは破滅の手の呪文を唱えることができる。" },
	{ RF6_HEAL, "あなたは自分を治癒することができる。" },
	{ RF6_BLINK, "あなたは瞬時に消えることができる。" },
	{ RF6_TPORT, "あなたはテレポートすることができる。" },
	{ RF6_TELE_TO, "あなたは間隙へはいることができる。" },
	{ RF6_TELE_AWAY, "あなたは相手をテレポートさせることができる。" },
	{ RF6_TELE_LEVEL, "あなたはレベル・テレポートすることができる。" },
	{ RF6_DARKNESS, "あなたは暗闇を作ることができる。" },
	{ RF6_TRAPS, "あなたはトラップを作ることができる。" },
	{ RF6_FORGET, "あなたは記憶を消去することができる。" },
	{ RF6_RAISE_DEAD, "あなたは死者を甦らせることができる。" },
	{ RF6_S_BUG, "あなたはソフトウェア・バグを召喚することができる。" },
	{ RF6_S_RNG, "あなたはＲＮＧを召喚することができる。" },
	{ RF6_S_DRAGONRIDER, "あなたは竜騎士を召喚することができる。" },
	{ RF6_S_KIN, "あなたは救援を召喚することができる。" },
	{ RF6_S_HI_DEMON, "あなたは強力なデーモンを召喚することができる。" },
	{ RF6_S_MONSTER, "あなたは一体のモンスターを召喚することができる。" },
	{ RF6_S_MONSTERS, "あなたは複数のモンスターを召喚することができる。" },
	{ RF6_S_ANT, "あなたはアリを召喚することができる。" },
	{ RF6_S_SPIDER, "あなたはクモを召喚することができる。" },
	{ RF6_S_HOUND, "あなたはハウンドを召喚することができる。" },
	{ RF6_S_HYDRA, "あなたはヒドラを召喚することができる。" },
	{ RF6_S_ANGEL, "あなたは一体の天使を召喚することができる。" },
	{ RF6_S_DEMON, "あなたは一体のデーモンを召喚することができる。" },
	{ RF6_S_UNDEAD, "あなたは一体のアンデッドを召喚することができる。" },
	{ RF6_S_DRAGON, "あなたは一体のドラゴンを召喚することができる。" },
	{ RF6_S_HI_UNDEAD, "あなたは強力なアンデッドを召喚することができる。" },
	{ RF6_S_HI_DRAGON, "あなたは古代ドラゴンを召喚することができる。" },
	{ RF6_S_WRAITH, "あなたは指輪の幽鬼を召喚することができる。" },
	{ RF6_S_UNIQUE, "あなたはユニーク・モンスターを召喚することができる。" },
};

const flag_line body_flags8[] = {
	{ RF8_WILD_TOWN, "あなたは街に現れる。" },
	{ RF8_WILD_SHORE, "あなたは岸辺に現れる。" },
	{ RF8_WILD_OCEAN, "あなたは海に現れる。" },
	{ RF8_WILD_WASTE, "あなたはwasteに現れる。" },
	{ RF8_WILD_WOOD, "あなたは森に現れる。" },
	{ RF8_WILD_VOLCANO, "あなたは火山に現れる。" },
	{ RF8_WILD_MOUNTAIN, "あなたは山に現れる。" },
	{ RF8_WILD_GRASS, "あなたは草原に現れる。" },
};

const flag_line body_flags9[] = {
	{ RF9_SUSCEP_ACID, "あなたは酸の攻撃に弱い。" },
	{ RF9_SUSCEP_ELEC, "あなたは電撃の攻撃に弱い。" },
	{ RF9_SUSCEP_POIS, "あなたは毒の攻撃に弱い。" },
	{ RF9_KILL_TREES, "あなたは木を食べることができる。" },
	{ RF9_WYRM_PROTECT, "あなたはパワー・ワイアームの庇護の元にある。" },
};

// Goes through the race's words from flags3 to flags9 in order. Plain "bit set, tell line" cases
// go through tables, while exclusive or inverted cases are tested by hand between them.
void body_powers(line_list &info, const monster_race *r)
{
	// The row order is a priority. A race flagged both RF3_DRAGON and RF3_UNDEAD gets the dragon
	// line alone, since that row comes first and the break ends the loop.
	for (const flag_line &f : body_blood)
		if (r->flags3 & f.flag) {
			info.push_back(f.text);
			break;
		}
	// Evil is tested first, so a race carrying both flags is called evil, and one with neither
	// gets no line.
	if (r->flags3 & RF3_EVIL) info.push_back("あなたは生まれつき邪悪だ。");
	else if (r->flags3 & RF3_GOOD) info.push_back("あなたは生まれつき善良だ。");
	add_flags(info, r->flags3, body_flags3);
	add_flags(info, r->flags4, body_flags4);
	add_flags(info, r->flags5, body_flags5);
	add_flags(info, r->flags6, body_flags6);
	// This word is tested by hand because one of its lines depends on a clear bit, and the tables
	// can tell only bits that are set.
	if (r->flags7 & RF7_AQUATIC) info.push_back("あなたは水棲だ。");
	if (r->flags7 & RF7_CAN_SWIM) info.push_back("あなたは泳ぐことができる。");
	if (r->flags7 & RF7_CAN_FLY) info.push_back("あなたは飛ぶことができる。");
	// Inverted test: the line appears when RF7_MORTAL is missing, so a race with no flags7 at all
	// is told to be ageless.
	if (!(r->flags7 & RF7_MORTAL)) info.push_back("あなたは寿命を持たない存在だ。");
	if (r->flags7 & RF7_NAZGUL) info.push_back("あなたは指輪の幽鬼だ。");
	if (r->flags7 & RF7_SPIDER) info.push_back("あなたは蜘蛛だ。");
	add_flags(info, r->flags8, body_flags8);
	add_flags(info, r->flags9, body_flags9);
}

// ---- Corruptions ----

// The lines of muta2 in the order they are told (not bit order).
const flag_line muta2_lines[] = {
	{ 1u << 0, "あなたは肉体野獣化の発作を起こす。" },
	{ 1u << 1, "あなたは時々臆病になる。" },
	{ 1u << 2, "あなたはランダムにテレポートする。" },
	{ 1u << 3, "あなたの体はアルコールを分泌する。" },
	{ 1u << 4, "あなたは幻覚を引き起こす精神錯乱に冒されている。" },
	{ 1u << 5, "あなたは制御できない強烈な屁をこく。" },
	{ 1u << 10, "あなたは制御不能な魔法のエネルギーを発している。" },
	{ 1u << 9, "あなたはデーモンを引きつける。" },
	{ 1u << 6, "あなたはサソリの尻尾が生えている。(毒、ダメージ 3d7)" },
	{ 1u << 7, "あなたは角が生えている。(ダメージ 2d6)" },
	{ 1u << 8, "あなたはクチバシが生えている。(ダメージ 2d4)" },
	{ 1u << 11, "あなたはランダムに早く動いたり遅く動いたりする。" },
	{ 1u << 12, "あなたは時々近くのモンスターを消滅させる。" },
	{ 1u << 13, "あなたは時々周囲の光を吸収して栄養にする。" },
	{ 1u << 14, "あなたは象のような鼻を持っている。(ダメージ 1d4)" },
	{ 1u << 15, "あなたは動物を引きつける。" },
	{ 1u << 16, "あなたは邪悪な触手を持っている。(ダメージ 2d5)" },
	{ 1u << 17, "あなたはしばしば純カオスに包まれる。" },
	{ 1u << 18, "あなたは変異していたが、回復してきている。" },
	{ 1u << 19, "あなたの肉体は幽体化したり実体化したりする。" },
	{ 1u << 20, "あなたの健康はカオスの力に影響を受ける。" },
	{ 1u << 21, "あなたは衰弱する恐ろしい病気にかかっている。" },
	{ 1u << 22, "あなたはドラゴンを引きつける。" },
	{ 1u << 23, "あなたの精神はランダムに拡大したり縮小したりしている。" },
	{ 1u << 24, "あなたの胃は非常にむかむかする。" },
	{ 1u << 25, "あなたはカオスの守護悪魔から褒美をうけとる。" },
	{ 1u << 26, "あなたはしばしば他の「影」に迷い込む。" },
	{ 1u << 27, "あなたは敵に関する警告を感じる。" },
	{ 1u << 28, "あなたは時々負け知らずな気分になる。" },
	{ 1u << 29, "あなたは時々血が筋肉にどっと流れる。" },
	{ 1u << 30, "あなたは時々頭に血がどっと流れる。" },
	{ 1u << 31, "あなたはよくつまづいて物を落とす。" },
};

// muta3 is told in bit order with the corruptions' own texts, except the
// fiery body, fearlessness, regeneration, telepathy and toughness.
constexpr u32b MUTA3_UNTOLD = (1u << 18) | (1u << 23) | (1u << 24) | (1u << 25) | (1u << 31);

// Takes its texts from corruption_dump_text instead of a table. The returned pointers go into the
// list uncopied, so they must stay valid until the report has been printed.
void add_muta3(line_list &info)
{
	// Corruption numbers run on across the words at 32 per word, so bit b of muta3 is number 64 +
	// b: bit 0 asks for 64 and bit 17 for 81. Bits in MUTA3_UNTOLD are masked off first, so
	// numbers 82, 87, 88, 89 and 95 are never asked for. The unsigned 1u keeps the shift by 31
	// well defined.
	for (int b = 0; b < 32; b++)
		if ((p_ptr->muta3 & ~MUTA3_UNTOLD) & (1u << b)) info.push_back(corruption_dump_text(64 + b));
}

// ---- The character's own state ----

// One line for a non-zero field of the player record.
struct state_line {
	// A function instead of a member pointer, so a row does not depend on the type of the field it
	// reads. The lambdas capture nothing, which is what lets them convert to this plain pointer.
	bool (*set)(const player_type *p);
	cptr text;
};

// Builds one row from a field name and its line. The test is "not zero", so a negative value
// counts as set just as a positive one does. The macro is undefined after the last table to keep
// its short name from leaking.
#define STATE(field, text) \
	{ \
		[](const player_type *p) { return p->field != 0; }, text \
	}

// Told right after the corruptions. A timer gives the same line at 1 as at 1000 here; how long an
// effect lasts is the business of report_magics.
const state_line player_states[] = {
	STATE(allow_one_death, "生命の血が体を流れている。"),
	STATE(blind, "あなたは目が見えない。"),
	STATE(confused, "あなたは混乱している。"),
	STATE(afraid, "あなたは恐怖に冒されている。"),
	STATE(cut, "あなたは出血している。"),
	STATE(stun, "あなたは朦朧としている。"),
	STATE(poisoned, "あなたは毒に冒されている。."),
	STATE(image, "あなたは幻覚を見ている。"),
	STATE(aggravate, "あなたはモンスターを怒らせている。"),
	STATE(teleport, "あなたの位置はひじょうに不安定だ。"),
	STATE(blessed, "あなたは公正さを感じている。."),
	STATE(hero, "あなたはヒーロー気分だ。"),
	STATE(shero, "あなたは戦闘狂だ。."),
	STATE(protevil, "あなたは邪悪なる存在から守られている。"),
	STATE(protgood, "あなたは善良なる存在から守られている。"),
	STATE(shield, "あなたは神秘のシールドで守られている。"),
	STATE(invuln, "あなたは現在傷つかない。"),
	STATE(confusing, "あなたの手は赤く輝いている。"),
	STATE(searching, "あなたはひじょうに注意深く周囲を見渡している。"),
	STATE(new_spells, "あなたは呪文や祈りを学ぶことができる。"),
	STATE(word_recall, "あなたはすぐに帰還するだろう。"),
	STATE(see_infra, "あなたの瞳は赤外線に敏感である。"),
	STATE(see_inv, "あなたは透明なモンスターを見ることができる。"),
	STATE(ffall, "あなたは飛ぶことができる。"),
	STATE(climb, "あなたは高い山に登ることができる。"),
	STATE(free_act, "あなたは麻痺知らずの効果を持っている。"),
	STATE(regenerate, "あなたは素早く体力を回復する。"),
	STATE(slow_digest, "あなたは食欲が少ない。"),
};

// Kept apart from player_states because the telepathy and luck lines are told between the two.
const state_line player_intrinsics[] = {
	STATE(auto_id, "あなたは全てを知っている。"),
	STATE(hold_life, "あなたは自己の生命力をしっかりと維持する。"),
	STATE(reflect, "あなたは矢やボルトを反射する。"),
	STATE(sh_fire, "あなたは炎のオーラに包まれている。"),
	STATE(sh_elec, "あなたは電気に包まれている。"),
	STATE(antimagic, "あなたは反魔法フィールドに包まれている。"),
	STATE(anti_magic, "あなたは反魔法シールドに包まれている。"),
	STATE(wraith_form, "あなたは幽体化している。"),
	STATE(anti_tele, "あなたはテレポートできない。"),
	STATE(lite, "あなたは永久光源を持っている。"),
};

// Kept apart from player_sustains so that the nether line, which has an immune and a resistant
// form, can stand between them.
const state_line player_high_resists[] = {
	STATE(resist_lite, "あなたは閃光への耐性を持っている。"),
	STATE(resist_dark, "あなたは暗黒への耐性を持っている。"),
	STATE(resist_conf, "あなたは混乱への耐性を持っている。"),
	STATE(resist_sound, "あなたは音波の衝撃への耐性を持っている。"),
	STATE(resist_disen, "あなたは劣化への耐性を持っている。"),
	STATE(resist_chaos, "あなたはカオスの力への耐性を持っている。"),
	STATE(resist_shard, "あなたは破片の攻撃への耐性を持っている。"),
	STATE(resist_nexus, "あなたは因果混乱の攻撃への耐性を持っている。"),
};

// Closes the part on resistances. Besides the sustains it holds a few other single-field lines
// whose place in the report is here.
const state_line player_sustains[] = {
	STATE(resist_fear, "あなたは全く恐怖を感じない。"),
	STATE(resist_blind, "あなたの目は盲目への耐性を持っている。"),
	STATE(resist_continuum, "あなたの周囲では時空連続体を歪めることはできない。"),
	STATE(sustain_str, "あなたの腕力は維持されている。"),
	STATE(sustain_int, "あなたの知能は維持されている。"),
	STATE(sustain_wis, "あなたの賢さは維持されている。"),
	STATE(sustain_con, "あなたの耐久力は維持されている。"),
	STATE(sustain_dex, "あなたの器用さは維持されている。"),
	STATE(sustain_chr, "あなたの魅力は維持されている。"),
	STATE(black_breath, "あなたは黒い息に冒されている"),
};

#undef STATE

// Reads the fields through p_ptr at the moment of the call, so the list is a snapshot and does not
// follow later changes.
template <size_t N>
void add_states(line_list &info, const state_line (&table)[N])
{
	for (const state_line &s : table)
		if (s.set(p_ptr)) info.push_back(s.text);
}

// Consulted only when ESP_ALL is not set; see self_knowledge_lines.
const flag_line esp_lines[] = {
	{ ESP_ORC, "あなたはオークの存在を感知することができる。" },
	{ ESP_TROLL, "あなたはトロルの存在を感知することができる。" },
	{ ESP_DRAGON, "あなたはドラゴンの存在を感知することができる。" },
	{ ESP_SPIDER, "あなたは蜘蛛の存在を感知することができる。" },
	{ ESP_GIANT, "あなたは巨人の存在を感知することができる。" },
	{ ESP_DEMON, "あなたは悪魔の存在を感知することができる。" },
	{ ESP_UNDEAD, "あなたはアンデッドの存在を感知することができる。" },
	{ ESP_EVIL, "あなたは邪悪な存在を感知することができる。" },
	{ ESP_ANIMAL, "あなたは動物の存在を感知することができる。" },
	{ ESP_DRAGONRIDER, "あなたは竜騎士の存在を感知することができる。" },
	{ ESP_GOOD, "あなたは善良な存在を感知することができる。" },
	{ ESP_NONLIVING, "あなたは生物でないモンスターの存在を感知することができる。" },
	{ ESP_UNIQUE, "あなたはユニークの存在を感知することができる。" },
};

// Adds exactly one line whatever the value, as the ladder ends in a plain else.
void add_luck(line_list &info)
{
	// The steps below are cut for a scale from -100 to 100 and would need changing with these
	// arguments.
	int l = luck(-100, 100);
	// Each side is tested from its extreme inwards, so the order matters. A value of -75 fails the
	// test below -90 and stops at the one below -60. The bounds are strict: -30 and 30 both get
	// the mildest wording of their side, and the last else covers 1 to 30.
	if (l == 0) info.push_back("あなたの運は普通だ。");
	else if (l < -90) info.push_back("あなたは信じ難いほど不運だ。");
	else if (l < -60) info.push_back("あなたは非常に不運だ。");
	else if (l < -30) info.push_back("あなたはとても不運だ。");
	else if (l < 0) info.push_back("あなたは不運だ。");
	else if (l > 90) info.push_back("あなたは信じ難いほど幸運だ。");
	else if (l > 60) info.push_back("あなたは非常に幸運だ。");
	else if (l > 30) info.push_back("あなたはとても幸運だ。");
	else info.push_back("あなたは幸運だ。");
}

// One base element: immunity, else both resistances, else either.
void add_element(line_list &info, bool immune, bool resist, bool oppose, cptr imm, cptr both, cptr one)
{
	// One line at most. Immunity hides the other two, and a lasting resistance together with a
	// temporary one gives the stronger wording; either alone gives the plain one.
	if (immune) info.push_back(imm);
	else if (resist && oppose) info.push_back(both);
	else if (resist || oppose) info.push_back(one);
}

// Goes through the base elements, then the high resistances, nether and the sustains. Lasting and
// temporary protection are merged per element, so a line does not show which of the two gave it.
void add_resistances(line_list &info)
{
	const player_type *p = p_ptr;
	add_element(info, p->immune_acid, p->resist_acid, p->oppose_acid, "あなたは酸に対する完全なる免疫を持っている。",
	    "あなたは酸への強力な耐性を持っている。", "あなたは酸への耐性を持っている。");
	add_element(info, p->immune_elec, p->resist_elec, p->oppose_elec, "あなたは電撃に対する完全なる免疫を持っている。",
	    "あなたは電撃への強力な耐性を持っている。", "あなたは電撃への耐性を持っている。");
	add_element(info, p->immune_fire, p->resist_fire, p->oppose_fire, "あなたは火に対する完全なる免疫を持っている。",
	    "あなた火への強力な耐性を持っている。", "あなたは火への耐性を持っている。.");
	// Independent of the ladder above, so the character can be told of a resistance to fire and a
	// weakness to it in the same report.
	if (p->sensible_fire) info.push_back("あなたは火に弱い。");
	add_element(info, p->immune_cold, p->resist_cold, p->oppose_cold, "あなたは冷気に対する完全なる免疫を持っている。",
	    "あなたは冷気への強力な耐性を持っている。", "あなたは冷気への耐性を持っている。.");
	// Poison passes false for immunity, so the immune text can never be chosen and only the two
	// resistance wordings matter.
	add_element(info, false, p->resist_pois, p->oppose_pois, "", "あなたは毒への強力な耐性を持っている。",
	    "あなたは毒への耐性を持っている。");
	add_states(info, player_high_resists);
	// Immunity replaces the resistance line, so a character with both reads only the stronger one.
	if (p->immune_neth) info.push_back("あなたは地獄の力に対する完全なる免疫を持っている。");
	else if (p->resist_neth) info.push_back("あなたは地獄の力への耐性を持っている。");
	add_states(info, player_sustains);
}

// ---- Equipment ----

const flag_line equip_flags1[] = {
	{ TR1_STR, "あなたの腕力は装備によって影響を受けている。" },
	{ TR1_INT, "あなたの知能は装備によって影響を受けている。" },
	{ TR1_WIS, "あなたの賢さは装備によって影響を受けている。" },
	{ TR1_DEX, "あなたの器用さは装備によって影響を受けている。" },
	{ TR1_CON, "あなたの耐久力は装備によって影響を受けている。" },
	{ TR1_CHR, "あなたの魅力は装備によって影響を受けている。" },
	{ TR1_STEALTH, "あなたの隠密行動能力は装備によって影響を受けている。" },
	{ TR1_SEARCH, "あなたの探索能力は装備によって影響を受けている。" },
	{ TR1_INFRA, "あなたの赤外線視力は装備によって影響を受けている。" },
	{ TR1_TUNNEL, "あなたの採掘能力は装備によって影響を受けている。" },
	{ TR1_SPEED, "あなたのスピードは装備によって影響を受けている。" },
	{ TR1_BLOWS, "あなたの攻撃速度は装備によって影響を受けている。" },
};

// Matched against the wielded weapon's own flags, not the sum over the equipment, since each line
// speaks of the weapon.
const flag_line weapon_flags1[] = {
	{ TR1_CHAOTIC, "あなたの武器はカオスの徴の属性をもつ。" },
	{ TR1_IMPACT, "あなたの武器は打撃で地震を発生することができる。" },
	{ TR1_VORPAL, "あなたの武器は非常に鋭い。" },
	{ TR1_VAMPIRIC, "あなたの武器は敵から生命力を吸収する。" },
	{ TR1_BRAND_ACID, "あなたの武器は敵を溶かす。" },
	{ TR1_BRAND_ELEC, "あなたの武器は敵を感電させる。" },
	{ TR1_BRAND_FIRE, "あなたの武器は敵を燃やす。" },
	{ TR1_BRAND_COLD, "あなたの武器は敵を凍らせる。" },
	{ TR1_BRAND_POIS, "あなたの武器は敵を毒で冒す。" },
	{ TR1_SLAY_ANIMAL, "あなたの武器は動物に対して強い力を発揮する。" },
	{ TR1_SLAY_EVIL, "あなたの武器は邪悪なる存在に対して強い力を発揮する。" },
	{ TR1_SLAY_UNDEAD, "あなたの武器はアンデッドに対して神聖なる力を発揮する。" },
	{ TR1_SLAY_DEMON, "あなたの武器はデーモンに対して神聖なる力を発揮する。" },
	{ TR1_SLAY_ORC, "あなたの武器はオークに対して特に強い力を発揮する。" },
	{ TR1_SLAY_TROLL, "あなたの武器はトロルに対して特に強い力を発揮する。" },
	{ TR1_SLAY_GIANT, "あなたの武器はジャイアントに対して特に強い力を発揮する。" },
	{ TR1_SLAY_DRAGON, "あなたの武器はドラゴンに対して特に強い力を発揮する。" },
	{ TR1_KILL_DRAGON, "あなたの武器はドラゴンの天敵である。" },
};

// Here f1 and f5 are the flags of all worn items joined together. The weapon is read again by
// itself, so that a slay or brand on some other item is not told as the weapon's.
void add_equipment(line_list &info, u32b f1, u32b f5)
{
	add_flags(info, f1, equip_flags1);
	if (f5 & TR5_CRIT) info.push_back("あなたがクリティカルヒットを出す確率は装備によって影響を受けている。");

	const object_type *o_ptr = &inventory[INVEN_WIELD];
	// An empty slot has a k_idx of zero. This return ends the function, so a line that does not
	// concern the weapon must be added before it.
	if (!o_ptr->k_idx) return;
	u32b w1, w2, w3, w4, w5, esp;
	// Fills six words in one call; the lines below draw on the first, third and fifth.
	object_flags(o_ptr, &w1, &w2, &w3, &w4, &w5, &esp);
	if (w3 & TR3_BLESSED) info.push_back("あなたの武器は神の祝福を受けている。");
	add_flags(info, w1, weapon_flags1);
	if (w5 & TR5_KILL_DEMON) info.push_back("あなたの武器はデーモンの天敵である。");
	if (w5 & TR5_KILL_UNDEAD) info.push_back("あなたの武器はアンデッドの天敵である。");
}

// Builds the full list once for both the screen and the dump, so the two cannot differ in content.
// The order of the calls here is the order of the report.
line_list self_knowledge_lines(void)
{
	line_list info;

	// Must start at zero, because the loop only ever adds bits to them.
	u32b f1 = 0, f5 = 0;
	// The pointer may be null, in which case the report simply leaves out its equipment lines.
	if (inventory) {
		// Starts at the weapon slot, so things merely carried in the pack do not count. The flags
		// are joined with OR: two rings that both change speed still give one line.
		for (int k = INVEN_WIELD; k < INVEN_TOTAL; k++) {
			const object_type *o_ptr = &inventory[k];
			if (!o_ptr->k_idx) continue;
			u32b t1, t2, t3, t4, t5, esp;
			object_flags(o_ptr, &t1, &t2, &t3, &t4, &t5, &esp);
			f1 |= t1;
			f5 |= t5;
		}
	}

	// The index is checked at both ends before it is used on r_info. Zero or less means no monster
	// lines at all.
	if (p_ptr->body_monster > 0 && p_ptr->body_monster < max_r_idx) {
		const monster_race *r = &r_info[p_ptr->body_monster];
		body_form(info, r);
		body_powers(info, r);
	}
	add_flags(info, p_ptr->muta2, muta2_lines);
	add_muta3(info);

	add_states(info, player_states);
	// General telepathy replaces the list of single kinds, so a character with ESP_ALL and ESP_ORC
	// gets one line and not two.
	if (p_ptr->telepathy & ESP_ALL) info.push_back("あなたは精神感応力を持っている。");
	else add_flags(info, p_ptr->telepathy, esp_lines);
	add_luck(info);
	add_states(info, player_intrinsics);
	add_resistances(info);
	// The null check has to be repeated here because add_equipment indexes the inventory without
	// one.
	if (inventory) add_equipment(info, f1, f5);
	return info;
}

// Shows lines from row 2, column 15, paging every 20 lines; then the last
// line of the report at (end_row or the row after the last line, end_col).
void show_report(cptr title, int title_col, const line_list &info, int end_row, int end_col)
{
	// Saves what is on the screen before anything is drawn. It pairs with the load at the end, so
	// an early return added between them would leave the report on the screen.
	screen_save();
	// Blanks rows 1 to 23 from column 13, two columns left of the text, which gives the report a
	// margin over the map.
	for (int k = 1; k < 24; k++) prt("", k, 13);
	prt(title, 1, title_col);

	// The next free row. Row 1 holds the title.
	int k = 2;
	for (size_t j = 0; j < info.size(); j++) {
		prt(info[j], k++, 15);
		// Rows 2 to 21 hold 20 lines, so reaching 22 means a full page. The second test avoids a
		// pause with nothing behind it: a list of 20 lines goes straight to the closing prompt,
		// while one of 21 pauses and prints its last line on row 2 of a fresh page.
		if (k == 22 && j + 1 < info.size()) {
			prt("-- 続く --", k, 15);
			(void)inkey();
			// Wipes upwards from the prompt's row to row 3 and leaves k at 2. Row 2 need not be
			// wiped, because the pause happens only when another line follows and overwrites it.
			for (; k > 2; k--) prt("", k, 15);
		}
	}
	// A negative end_row means "right below the text". With an empty list that is row 2, under the
	// title.
	prt("[何かキーを押すとゲームに戻ります]", end_row >= 0 ? end_row : k, end_col);
	(void)inkey();
	screen_load();
}

} // namespace

// A null file selects the paged screen; otherwise the lines go to the file without any pause or
// key press. The file is left open for the caller.
void self_knowledge(FILE *fff)
{
	line_list info = self_knowledge_lines();
	if (fff) {
		// A dead character's state is told before its abilities, not as one.
		if (death) std::fprintf(fff, "        あなたは死んでいる。\n\n");
		std::fprintf(fff, "        あなたの能力:\n\n");
		for (cptr line : info) std::fprintf(fff, "%s\n", line);
		return;
	}
	// The closing prompt goes to row 0, above the title, so it never competes with the text for a
	// row.
	show_report("        あなたの能力:", 15, info, 0, 23);
}

// Indexed by the result of report_magics_aux for entries 0 to 6. Entry 7 is chosen by
// report_magics itself for an effect that has no count.
cptr const report_magic_durations[8] = {
	"ごく短い間",
	"少しの間",
	"しばらくの間",
	"多少長い間",
	"長い間",
	"非常に長い間",
	"信じ難いほど長い間",
	"モンスターを攻撃するまで",
};

// Turns a count of turns into an index of report_magic_durations. The bounds are inclusive: 5
// gives 0, 6 gives 1, 20 gives 2, 21 gives 3, and anything above 200 gives 6. It never returns 7.
int report_magics_aux(int dur)
{
	if (dur <= 5) return 0;
	if (dur <= 10) return 1;
	if (dur <= 20) return 2;
	if (dur <= 50) return 3;
	if (dur <= 100) return 4;
	if (dur <= 200) return 5;
	return 6;
}

// Tells the running effects with a rough length instead of a number. It always goes to the screen,
// through the same pager as self knowledge.
void report_magics(void)
{
	// One effect, with its value copied from the player record when the table is built.
	struct timed_line {
		s32b value;
		// The tail of the sentence, placed after the duration. An invulnerability of 8 becomes
		// "あなたは少しの間無敵でいられる。".
		cptr text;
		bool until_blow = false; // a flag that lasts until the next blow, not a count
	};
	const player_type *p = p_ptr;
	const timed_line timed[] = {
		{ p->blind, "あなたは目が見えない。" },
		{ p->confused, "あなたは混乱している。" },
		{ p->afraid, "あなたは恐怖に冒されている。" },
		{ p->poisoned, "あなたは毒に冒されている。" },
		{ p->image, "あなたは幻覚を見ている。" },
		{ p->blessed, "あなたは公正さを感じている。" },
		{ p->hero, "あなたはヒーロー気分だ。" },
		{ p->shero, "あなたは戦闘狂だ。" },
		{ p->protevil, "あなたは邪悪なる存在から守られている。" },
		{ p->protgood, "あなたは善良なる存在から守られている。" },
		{ p->shield, "あなたは神秘のシールドで守られている。" },
		{ p->invuln, "無敵でいられる。" },
		{ p->tim_wraith, "幽体化している。" },
		{ p->confusing, "あなたの手は赤く輝いている。", true },
		{ p->word_recall, "の後帰還の詔を発動する。" },
		{ p->oppose_acid, "あなたは酸への耐性を持っている。" },
		{ p->oppose_elec, "あなたは電撃への耐性を持っている。" },
		{ p->oppose_fire, "あなたは火への耐性を持っている。" },
		{ p->oppose_cold, "あなたは冷気への耐性を持っている。" },
		{ p->oppose_pois, "あなたは毒への耐性を持っている。" },
	};

	// The texts are kept for the screen, so each line lives in the list.
	std::vector<std::string> lines;
	for (const timed_line &t : timed) {
		// Zero means the effect is not running, and it gets no line.
		if (!t.value) continue;
		// The flag must bypass the scale: its value is no count, and a 1 read as one would come
		// out as the shortest duration instead of "until you strike a monster".
		int dur = t.until_blow ? 7 : report_magics_aux(t.value);
		lines.push_back(std::string("あなたは") + report_magic_durations[dur] + t.text);
	}
	// The pointers are taken in a second loop, once lines has stopped growing. Taken during the
	// first, they could dangle, since a growing vector moves its strings. For the same reason
	// lines must not change until show_report returns.
	line_list info;
	for (const std::string &s : lines) info.push_back(s.c_str());
	// Passing -1 puts the closing prompt directly under the last effect.
	show_report("           魔法        :", 15, info, -1, 13);
}
