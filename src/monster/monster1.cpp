// Monster recall: what the character has learned of a race, as one
// Japanese paragraph written at the cursor with word wrap.
//
// The text is made of steps in a fixed order (kills, description, movement,
// experience, auras, companions, ranged attacks, armour, abilities, single
// facts, weaknesses, resistances, alertness, drops, blows); each step reads
// only the "known" flag words, which are the race's flags masked by what the
// player has seen, plus the few facts every player knows.
#include "monster/monster1.h"
#include "monster/monster2.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "core/option.h"
#include "player/player.h"

#include <cstring>

// Pronouns by sex: 0 it, 1 he, 2 she.
static cptr const wd_he[3] = { "それ", "彼", "彼女" };
static cptr const wd_his[3] = { "それの", "彼の", "彼女の" };

// Blow methods by number (RBM_); null where a method has no words.
static cptr const blow_method_text[25] = {
	nullptr,
	"殴る",
	"触る",
	"パンチする",
	"蹴る",
	"ひっかく",
	"噛む",
	"刺す",
	nullptr,
	"角で突く",
	"体当たりする",
	"飲み込む",
	"請求書をよこす",
	"体の上を這い回る",
	"よだれをたらす",
	"つばを吐く",
	"爆発する",
	"にらむ",
	"泣き叫ぶ",
	"胞子を飛ばす",
	nullptr,
	"金をせがむ",
	"侮辱する",
	"うめく",
	"歌う",
};

// Blow effects by number (RBE_).
static cptr const blow_effect_text[34] = {
	nullptr,
	"攻撃する",
	"毒をくらわす",
	"劣化させる",
	"魔力を吸い取る",
	"金を盗む",
	"アイテムを盗む",
	"あなたの食料を食べる",
	"明かりを吸収する",
	"酸を飛ばす",
	"感電させる",
	"燃やす",
	"凍らせる",
	"盲目にする",
	"混乱させる",
	"恐怖させる",
	"麻痺させる",
	"腕力を減少させる",
	"知能を減少させる",
	"賢さを減少させる",
	"器用さを減少させる",
	"耐久力を減少させる",
	"魅力を減少させる",
	"全ステータスを減少させる",
	"粉砕する",
	"経験値を減少(10d6+)させる",
	"経験値を減少(20d6+)させる",
	"経験値を減少(40d6+)させる",
	"経験値を減少(80d6+)させる",
	"病気にする",
	"時間を逆戻りさせる",
	"正気を失わせる",
	"幻覚を引き起こす",
	"寄生する",
};

// One entry of a list the recall may show: a flag of a known word.
struct roff_flag {
	// This number indexes roff_known::flags directly. roff_learned leaves word 8 at zero, so an
	// entry that named it would not show.
	byte word; // 1-9: the flag word
	// One bit in each table here. roff_has accepts an entry when the flag and the known word share
	// any bit, so a mask of several bits would show after just one of them was learned.
	u32b flag;
	cptr text;
	// The colour the item's own text is written in; joiners and endings go through plain roff.
	byte attr;
};

// What one recall knows: the words as the player knows them.
struct roff_known {
	// Slot 0 is unused so that a word's number is also its index.
	u32b flags[10]; // [1]..[9]
	// An index into wd_he and wd_his: 0, 1 or 2. It stays 0 for a race with neither sex flag.
	int msex;
	cptr he() const { return wd_he[msex]; }
};

static bool roff_has(const roff_known &k, const roff_flag &f)
{
	return (k.flags[f.word] & f.flag) != 0;
}

// The known entries of a table, in table order.
static int roff_collect(const roff_known &k, const roff_flag *table, int n, const roff_flag **out)
{
	// The caller must give out room for n pointers, since nothing here checks it. The pointers
	// lead into the table itself, so they stay good after the call.
	int count = 0;
	for (int i = 0; i < n; i++)
		if (roff_has(k, table[i])) out[count++] = &table[i];
	return count;
}

// "%^sは" with the items joined, then the ending: the common frame.
static void roff_joined(const roff_known &k, const roff_flag *table, int n, cptr joiner, cptr ending)
{
	// Room for 64 entries, so a table passed here must not be longer. spell_table is longer, which
	// is why roff_ranged collects it into an array of its own.
	const roff_flag *got[64];
	int count = roff_collect(k, table, n, got);
	// With nothing known the whole sentence is left out, subject included, so callers need no test
	// of their own.
	if (!count) return;
	roff(format("%sは", k.he()));
	for (int i = 0; i < count; i++) {
		if (i) roff(joiner);
		c_roff(got[i]->attr, got[i]->text);
	}
	roff(ending);
}

// Each item but the last turned by jverb (kind) and followed by glue, the
// last as it stands, then the ending.
static void roff_verbs(const roff_known &k, const roff_flag *table, int n, int kind, cptr glue, cptr ending)
{
	// The same limit of 64 entries as in roff_joined.
	const roff_flag *got[64];
	int count = roff_collect(k, table, n, got);
	if (!count) return;
	roff(format("%sは", k.he()));
	for (int i = 0; i < count; i++) {
		// The last verb stays in its plain form because the ending attaches to it. The earlier
		// ones need the linking form that jverb writes into buf.
		if (i < count - 1) {
			char buf[128];
			jverb(got[i]->text, buf, kind);
			c_roff(got[i]->attr, buf);
			roff(glue);
		} else {
			c_roff(got[i]->attr, got[i]->text);
		}
	}
	roff(ending);
}

// The kills needed fall as the level rises. At level 10 a common race needs more than 304 / 14 =
// 21 kills, so 22. A unique also passes on the easier second test: 304 / (38 + 12) = 6, so 7
// kills. Level and kills are read from the race's own record, even when the recall is of an ego.
bool know_armour(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	s32b level = r_ptr->level;
	s32b kills = r_ptr->r_tkills;
	if (kills > 304 / (4 + level)) return TRUE;
	if (!(r_ptr->flags1 & RF1_UNIQUE)) return FALSE;
	return kills > 304 / (38 + (5 * level) / 4);
}

// Tougher races give up their damage sooner, and heavier blows later. For a 3d6 blow at level 16,
// d is 18 and the bound 80 * 18 = 1440, so 20 * a must exceed it: a count of 73 does, 72 does not.
// A unique's count weighs double, so 37 is enough. The bound uses the product of dice and sides,
// the blow's maximum.
bool know_damage(int r_idx, int i)
{
	const monster_race *r_ptr = &r_info[r_idx];
	s32b level = r_ptr->level;
	s32b a = r_ptr->r_blows[i];
	s32b d = r_ptr->blow[i].d_dice * r_ptr->blow[i].d_side;
	if ((4 + level) * a > 80 * d) return TRUE;
	if (!(r_ptr->flags1 & RF1_UNIQUE)) return FALSE;
	return (4 + level) * (2 * a) > 80 * d;
}

// Writes full lore into the race record and keeps no copy of what was there; roff_aux saves the
// record first when the change must not last. Kill counts and flag words 7 to 9 are not touched
// here.
void lore_know_race(int r_idx, int ego, bool alertness)
{
	// Race 0 is accepted here, though roff_aux and roff_top refuse it.
	if (r_idx < 0 || r_idx >= max_r_idx) return;
	// With an ego the numbers come from race_info_idx's scratch copy; the
	// memory written is the race record's, where the recall reads it.
	const monster_race *seen = race_info_idx(r_idx, ego);
	monster_race *r_ptr = &r_info[r_idx];
	if (alertness) r_ptr->r_wake = r_ptr->r_ignore = 255;
	// Empty blow slots keep their old count. 255 is the largest value a byte holds.
	for (int m = 0; m < MONSTER_BLOWS; m++)
		if (seen->blow[m].effect || seen->blow[m].method) r_ptr->r_blows[m] = 255;

	u32b f1 = seen->flags1;
	// The most the drop flags can yield, each die at its maximum: 4d2 counts 8, and each
	// percentage flag counts 1. A race with DROP_4D2 and DROP_90 gets 8 + 1 = 9.
	int drops = ((f1 & RF1_DROP_4D2) ? 8 : 0) + ((f1 & RF1_DROP_3D2) ? 6 : 0) + ((f1 & RF1_DROP_2D2) ? 4 : 0) +
	    ((f1 & RF1_DROP_1D2) ? 2 : 0) + ((f1 & RF1_DROP_90) ? 1 : 0) + ((f1 & RF1_DROP_60) ? 1 : 0);
	r_ptr->r_drop_gold = r_ptr->r_drop_item = (byte)drops;
	// These two lines must follow the assignment above, which gives both kinds the full number
	// before one is struck out.
	if (f1 & RF1_ONLY_GOLD) r_ptr->r_drop_item = 0;
	if (f1 & RF1_ONLY_ITEM) r_ptr->r_drop_gold = 0;
	// Together these make 510, well past the 100 roff_ranged asks for before it shows the exact
	// frequency.
	r_ptr->r_cast_inate = r_ptr->r_cast_spell = 255;

	// The words are replaced, not added to: a bit remembered earlier but absent from the form seen
	// is dropped.
	r_ptr->r_flags1 = seen->flags1;
	r_ptr->r_flags2 = seen->flags2;
	r_ptr->r_flags3 = seen->flags3;
	r_ptr->r_flags4 = seen->flags4;
	r_ptr->r_flags5 = seen->flags5;
	r_ptr->r_flags6 = seen->flags6;
}

// Sets the race's lore as if everything were learned (cheat_know): all the
// memory above, the kill count and the flag words past the sixth.
static void roff_know_all(int r_idx)
{
	// Called with ego 0, so the memory is filled from the race without an ego.
	lore_know_race(r_idx, 0, TRUE);
	monster_race *r_ptr = &r_info[r_idx];
	// A count this high passes the tests on r_tkills: depth, experience, kind and armour. It is
	// not a real count, so roff_aux hands roff_kills the saved record instead.
	r_ptr->r_tkills = 32767;
	r_ptr->r_flags7 = r_ptr->flags7;
	r_ptr->r_flags8 = r_ptr->flags8;
	r_ptr->r_flags9 = r_ptr->flags9;
}

// Builds the words the steps read. Masking memory with the race's present flags means a remembered
// bit that the race, or its ego form, does not have is not told.
static roff_known roff_learned(const monster_race *r_ptr)
{
	// The braces zero everything, which the |= lines, the unfilled words and the default sex rely
	// on.
	roff_known k{};
	k.flags[1] = r_ptr->flags1 & r_ptr->r_flags1;
	k.flags[2] = r_ptr->flags2 & r_ptr->r_flags2;
	k.flags[3] = r_ptr->flags3 & r_ptr->r_flags3;
	k.flags[4] = r_ptr->flags4 & r_ptr->r_flags4;
	k.flags[5] = r_ptr->flags5 & r_ptr->r_flags5;
	k.flags[6] = r_ptr->flags6 & r_ptr->r_flags6;
	k.flags[7] = r_ptr->flags7 & r_ptr->r_flags7;
	k.flags[9] = r_ptr->flags9 & r_ptr->r_flags9;

	// Every player knows these.
	k.flags[1] |= r_ptr->flags1 & (RF1_UNIQUE | RF1_MALE | RF1_FEMALE | RF1_FRIEND | RF1_FRIENDS | RF1_ESCORT | RF1_ESCORTS);
	// A race killed once shows what kind of thing it is.
	if (r_ptr->r_tkills) {
		// These bits come from the race's flags, not from memory, so one kill is enough even if
		// they were never noticed. RF7_NAZGUL is not among them and must be learned.
		k.flags[3] |= r_ptr->flags3 & (RF3_ORC | RF3_TROLL | RF3_GIANT | RF3_DRAGON | RF3_DEMON | RF3_UNDEAD | RF3_EVIL | RF3_GOOD | RF3_ANIMAL | RF3_DRAGONRIDER);
		k.flags[7] |= r_ptr->flags7 & RF7_SPIDER;
		// FORCE_MAXHP lets roff_body give hit points as one number in place of dice.
		k.flags[1] |= r_ptr->flags1 & (RF1_FORCE_DEPTH | RF1_FORCE_MAXHP);
	}

	// Read from the race's own flags, as sex is common knowledge. Female is tested first and wins
	// if both flags are set.
	if (r_ptr->flags1 & RF1_FEMALE) k.msex = 2;
	else if (r_ptr->flags1 & RF1_MALE) k.msex = 1;
	return k;
}

// Kills and deaths, then the description.
static void roff_kills(const monster_race *r_ptr, const roff_known &k)
{
	// A unique that is still alive and has killed nobody gets no sentence here; the text goes
	// straight to the description.
	if (k.flags[1] & RF1_UNIQUE) {
		if (r_ptr->r_deaths) {
			roff(format("%sはあなたの先祖を %d 人葬っている", k.he(), r_ptr->r_deaths));
			// max_num at 0 marks the unique as dead, so the deaths are told as avenged; otherwise
			// revenge is still owed.
			roff(r_ptr->max_num == 0 ? "が、すでに仇討ちは果たしている！" : "のに、まだ仇討ちを果たしていない。");
		} else if (r_ptr->max_num == 0) {
			roff("あなたはこの仇敵をすでに葬り去っている。");
		}
	} else if (r_ptr->r_deaths) {
		roff(format("このモンスターはあなたの先祖を %d 人葬っている", r_ptr->r_deaths));
		// The character's own kills take precedence. The total, which is credited to the
		// ancestors, is told only when the character has none.
		if (r_ptr->r_pkills) {
			roff(format("が、あなたはこのモンスターを少なくとも %d 体は倒している。", r_ptr->r_pkills));
		} else if (r_ptr->r_tkills) {
			roff(format("が、%sはこのモンスターを少なくとも %d 体は倒している。", "あなたの先祖", r_ptr->r_tkills));
		} else {
			roff(format("が、まだ%sを倒したことはない。", k.he()));
		}
	} else if (r_ptr->r_pkills) {
		roff(format("あなたはこのモンスターを少なくとも %d 体は殺している。", r_ptr->r_pkills));
	} else if (r_ptr->r_tkills) {
		roff(format("あなたの先祖はこのモンスターを少なくとも %d 体は殺している。", r_ptr->r_tkills));
	} else {
		roff("このモンスターを倒したことはない。");
	}

	// The description is shown at most 2047 bytes long, never cut inside a
	// double-byte character.
	char buf[2048];
	// Without loaded texts the description is empty and the recall goes on.
	cptr text = r_text ? r_text + r_ptr->text : "";
	// n moves on by whole characters and stops while a byte is left for the terminator. At n =
	// 2046 a one-byte character still fits (2047), but a double-byte one would reach 2048 and is
	// left out.
	size_t n = 0;
	while (text[n] && n + jchar_len(text + n) < sizeof(buf)) n += (size_t)jchar_len(text + n);
	std::memcpy(buf, text, n);
	buf[n] = '\0';
	roff(buf);
}

// Where and how it moves: one sentence of clauses.
static void roff_movement(const monster_race *r_ptr, const roff_known &k)
{
	bool old = FALSE;
	// Living in town is told without a kill; a dungeon depth needs at least one.
	if (r_ptr->level == 0) {
		c_roff(TERM_GREEN, format("%sは町に住み", k.he()));
		old = TRUE;
	} else if (r_ptr->r_tkills) {
		// Fifty feet to a level: level 30 reads as 1500 feet.
		if (depth_in_feet) c_roff(TERM_GREEN, format("%sは通常地下 %d フィートで出現し", k.he(), r_ptr->level * 50));
		else c_roff(TERM_GREEN, format("%sは通常地下 %d 階で出現し", k.he(), r_ptr->level));
		old = TRUE;
	}

	// The clause before ended without a full stop, so a comma carries it on; with no such clause
	// the subject has still to be named.
	if (old) roff("、");
	else roff(format("%sは", k.he()));
	old = TRUE;

	bool r50 = (k.flags[1] & RF1_RAND_50) != 0;
	bool r25 = (k.flags[1] & RF1_RAND_25) != 0;
	if (r50 || r25) {
		// The two flags together mean the most erratic movement, RAND_50 alone less, and RAND_25
		// alone the least.
		roff(r50 && r25 ? "かなり" : r50 ? "幾分"
		                                 : "少々");
		roff("不規則に");
		// The "and" links to a slow or fast clause; at normal speed the next words follow
		// directly.
		if (r_ptr->speed != 110) roff("、かつ");
	}

	// 110 is normal speed. The plain word covers 100 to 109 and 111 to 120, the "very" forms 90 to
	// 99 and 121 to 130, and beyond those come the "unbelievably" forms. So 120 is just fast,
	// while 121 is very fast.
	int speed = r_ptr->speed;
	if (speed < 110) {
		if (speed < 90) c_roff(TERM_L_GREEN, "信じ難いほど");
		else if (speed < 100) c_roff(TERM_BLUE, "ひじょうに");
		c_roff(TERM_L_BLUE, "ゆっくりと");
	} else if (speed == 110) {
		roff("普通の速さで");
	} else {
		if (speed > 130) c_roff(TERM_RED, "信じ難いほど");
		else if (speed > 120) c_roff(TERM_ORANGE, "ひじょうに");
		c_roff(TERM_L_RED, "素早く");
	}
	roff("動いている");

	if (k.flags[1] & RF1_NEVER_MOVE) {
		roff(old ? "、しかし" : format("%sは", k.he()));
		roff("侵入者を追跡しない");
	}
	roff("。");
}

// What killing one is worth to this character.
static void roff_experience(const monster_race *r_ptr, const roff_known &k)
{
	// The sentence names the race's kind and worth, so it waits for the first kill.
	if (!r_ptr->r_tkills) return;
	roff("この");
	if (k.flags[2] & RF2_ELDRITCH_HORROR) c_roff(TERM_VIOLET, "狂気を誘う");
	if (k.flags[3] & RF3_ANIMAL) roff("自然界の");
	if (k.flags[3] & RF3_EVIL) roff("邪悪なる");
	if (k.flags[3] & RF3_GOOD) roff("善良なる");
	if (k.flags[3] & RF3_UNDEAD) c_roff(TERM_VIOLET, "アンデッドの");

	// One noun closes the phrase, so the first match wins and the order matters. Undead is an
	// adjective above and can stand before any of these, as in an undead dragon.
	if (k.flags[3] & RF3_DRAGON) roff("ドラゴン");
	else if (k.flags[3] & RF3_DEMON) c_roff(TERM_VIOLET, "デーモン");
	else if (k.flags[3] & RF3_GIANT) roff("ジャイアント");
	else if (k.flags[3] & RF3_TROLL) roff("トロル");
	else if (k.flags[3] & RF3_ORC) roff("オーク");
	else if (k.flags[3] & RF3_DRAGONRIDER) roff("竜騎士");
	else if (k.flags[7] & RF7_SPIDER) roff("蜘蛛");
	else if (k.flags[7] & RF7_NAZGUL) roff("指輪の幽鬼");
	else roff("モンスター");

	// Keeps the divisions below from dividing by zero.
	long lev = p_ptr->lev > 0 ? p_ptr->lev : 1;
	long e = (long)r_ptr->level * (long)r_ptr->mexp;
	roff("を倒すことは");
	roff(format(" %lu レベルのキャラクタにとって", (unsigned long)lev));
	// Two decimals by integer arithmetic, rounded through a third. With level 30, mexp 400 and a
	// character of level 35, e is 12000: 342 with remainder 30, then 30 * 1000 / 35 = 857, plus 5,
	// over 10 gives 86, so 342.86.
	roff(format(" %ld.%02ld ポイントの経験となる。", e / lev, ((e % lev) * 1000 / lev + 5) / 10));
}

// Verb phrases in plain form, as roff_verbs needs so that jverb can inflect them.
static const roff_flag innate_table[] = {
	{ 4, RF4_SHRIEK, "悲鳴で助けを求める", TERM_WHITE },
	{ 4, RF4_ROCKET, "ロケットを発射する", TERM_WHITE },
	{ 4, RF4_ARROW_1, "矢を撃つ", TERM_WHITE },
	{ 4, RF4_ARROW_2, "数回矢を撃つ", TERM_WHITE },
	{ 4, RF4_ARROW_3, "射撃をする", TERM_WHITE },
	{ 4, RF4_ARROW_4, "数回射撃をする", TERM_WHITE },
};

// Bare nouns: roff_ranged adds the words for breathing once, after the last.
static const roff_flag breath_table[] = {
	{ 4, RF4_BR_ACID, "酸", TERM_WHITE },
	{ 4, RF4_BR_ELEC, "稲妻", TERM_WHITE },
	{ 4, RF4_BR_FIRE, "火炎", TERM_WHITE },
	{ 4, RF4_BR_COLD, "冷気", TERM_WHITE },
	{ 4, RF4_BR_POIS, "毒", TERM_WHITE },
	{ 4, RF4_BR_NETH, "地獄", TERM_WHITE },
	{ 4, RF4_BR_LITE, "閃光", TERM_WHITE },
	{ 4, RF4_BR_DARK, "暗黒", TERM_WHITE },
	{ 4, RF4_BR_CONF, "混乱", TERM_WHITE },
	{ 4, RF4_BR_SOUN, "轟音", TERM_WHITE },
	{ 4, RF4_BR_CHAO, "カオス", TERM_WHITE },
	{ 4, RF4_BR_DISE, "劣化", TERM_WHITE },
	{ 4, RF4_BR_NEXU, "因果混乱", TERM_WHITE },
	{ 4, RF4_BR_TIME, "時間逆転", TERM_WHITE },
	{ 4, RF4_BR_INER, "遅鈍", TERM_WHITE },
	{ 4, RF4_BR_GRAV, "重力", TERM_WHITE },
	{ 4, RF4_BR_SHAR, "破片", TERM_WHITE },
	{ 4, RF4_BR_PLAS, "プラズマ", TERM_WHITE },
	{ 4, RF4_BR_WALL, "フォース", TERM_WHITE },
	{ 4, RF4_BR_MANA, "魔力", TERM_WHITE },
	{ 4, RF4_BR_NUKE, "放射性廃棄物", TERM_WHITE },
	{ 4, RF4_BR_DISI, "分解", TERM_WHITE },
};

// The order here is the order on screen, and it mixes words 4, 5 and 6, so the word number must
// match the flag's prefix in each row.
static const roff_flag spell_table[] = {
	{ 5, RF5_BA_ACID, "アシッド・ボール", TERM_WHITE },
	{ 5, RF5_BA_ELEC, "サンダー・ボール", TERM_WHITE },
	{ 5, RF5_BA_FIRE, "ファイア・ボール", TERM_WHITE },
	{ 5, RF5_BA_COLD, "アイス・ボール", TERM_WHITE },
	{ 5, RF5_BA_POIS, "ポイズン・ボール", TERM_WHITE },
	{ 5, RF5_BA_NETH, "地獄球", TERM_WHITE },
	{ 5, RF5_BA_WATE, "ウォーター・ボール", TERM_WHITE },
	{ 4, RF4_BA_NUKE, "放射能球", TERM_WHITE },
	{ 5, RF5_BA_MANA, "魔力の嵐", TERM_WHITE },
	{ 5, RF5_BA_DARK, "暗黒の嵐", TERM_WHITE },
	{ 4, RF4_BA_CHAO, "純カオス", TERM_WHITE },
	{ 6, RF6_HAND_DOOM, "破滅の手", TERM_WHITE },
	{ 5, RF5_DRAIN_MANA, "魔力吸収", TERM_WHITE },
	{ 5, RF5_MIND_BLAST, "精神攻撃", TERM_WHITE },
	{ 5, RF5_BRAIN_SMASH, "脳攻撃", TERM_WHITE },
	{ 5, RF5_CAUSE_1, "軽傷＋呪い", TERM_WHITE },
	{ 5, RF5_CAUSE_2, "重傷＋呪い", TERM_WHITE },
	{ 5, RF5_CAUSE_3, "致命傷＋呪い", TERM_WHITE },
	{ 5, RF5_CAUSE_4, "瀕死傷", TERM_WHITE },
	{ 5, RF5_BO_ACID, "アシッド・ボルト", TERM_WHITE },
	{ 5, RF5_BO_ELEC, "サンダー・ボルト", TERM_WHITE },
	{ 5, RF5_BO_FIRE, "ファイア・ボルト", TERM_WHITE },
	{ 5, RF5_BO_COLD, "アイス・ボルト", TERM_WHITE },
	{ 5, RF5_BO_POIS, "ポイズン・ボルト", TERM_WHITE },
	{ 5, RF5_BO_NETH, "地獄の矢", TERM_WHITE },
	{ 5, RF5_BO_WATE, "ウォーター・ボルト", TERM_WHITE },
	{ 5, RF5_BO_MANA, "魔力の矢", TERM_WHITE },
	{ 5, RF5_BO_PLAS, "プラズマ・ボルト", TERM_WHITE },
	{ 5, RF5_BO_ICEE, "極寒の矢", TERM_WHITE },
	{ 5, RF5_MISSILE, "マジックミサイル", TERM_WHITE },
	{ 5, RF5_SCARE, "恐怖", TERM_WHITE },
	{ 5, RF5_BLIND, "盲目", TERM_WHITE },
	{ 5, RF5_CONF, "混乱", TERM_WHITE },
	{ 5, RF5_SLOW, "減速", TERM_WHITE },
	{ 5, RF5_HOLD, "麻痺", TERM_WHITE },
	{ 6, RF6_HASTE, "加速", TERM_WHITE },
	{ 6, RF6_HEAL, "治癒", TERM_WHITE },
	{ 6, RF6_BLINK, "ショートテレポート", TERM_WHITE },
	{ 6, RF6_TPORT, "テレポート", TERM_WHITE },
	{ 6, RF6_S_BUG, "ソフトウェア・バグ召喚", TERM_WHITE },
	{ 6, RF6_S_RNG, "RNG召喚", TERM_WHITE },
	{ 6, RF6_TELE_TO, "テレポートバック", TERM_WHITE },
	{ 6, RF6_TELE_AWAY, "テレポートアウェイ", TERM_WHITE },
	{ 6, RF6_TELE_LEVEL, "レベル・テレポート", TERM_WHITE },
	{ 6, RF6_S_DRAGONRIDER, "竜騎士召喚", TERM_WHITE },
	{ 6, RF6_DARKNESS, "暗闇", TERM_WHITE },
	{ 6, RF6_TRAPS, "トラップ", TERM_WHITE },
	{ 6, RF6_FORGET, "記憶消去", TERM_WHITE },
	{ 6, RF6_RAISE_DEAD, "死者復活", TERM_WHITE },
	{ 6, RF6_S_MONSTER, "モンスター一体召喚", TERM_WHITE },
	{ 6, RF6_S_MONSTERS, "モンスター複数召喚", TERM_WHITE },
	{ 6, RF6_S_KIN, "救援召喚", TERM_WHITE },
	{ 6, RF6_S_ANT, "アリ召喚", TERM_WHITE },
	{ 6, RF6_S_SPIDER, "クモ召喚", TERM_WHITE },
	{ 6, RF6_S_HOUND, "ハウンド召喚", TERM_WHITE },
	{ 6, RF6_S_HYDRA, "ヒドラ召喚", TERM_WHITE },
	{ 6, RF6_S_ANGEL, "天使一体召喚", TERM_WHITE },
	{ 6, RF6_S_DEMON, "デーモン一体召喚", TERM_WHITE },
	{ 6, RF6_S_UNDEAD, "アンデッド一体召喚", TERM_WHITE },
	{ 6, RF6_S_DRAGON, "ドラゴン一体召喚", TERM_WHITE },
	{ 4, RF4_S_ANIMAL, "動物一体召喚", TERM_WHITE },
	{ 6, RF6_S_ANIMALS, "動物複数召喚", TERM_WHITE },
	{ 6, RF6_S_HI_UNDEAD, "強力なアンデッド召喚", TERM_WHITE },
	{ 6, RF6_S_HI_DRAGON, "古代ドラゴン召喚", TERM_WHITE },
	{ 6, RF6_S_HI_DEMON, "強力なデーモン召喚", TERM_WHITE },
	{ 6, RF6_S_WRAITH, "幽鬼召喚", TERM_WHITE },
	{ 6, RF6_S_UNIQUE, "ユニーク・モンスター召喚", TERM_WHITE },
};

// Works on real arrays only; given a pointer it would divide the wrong size. The cast to int
// avoids mixing signed and unsigned in the index tests below.
#define N_ELEMS(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Shrieks and missiles, breaths, spells and how often it uses them.
static void roff_ranged(const monster_race *r_ptr, const roff_known &k)
{
	// This sentence ends itself, so missiles and shrieks alone lead to the early return below and
	// show no frequency.
	roff_verbs(k, innate_table, N_ELEMS(innate_table), 3, "り、", "ことがある。");

	// Sized for spell_table, the longer table, and used first for the shorter breath_table just to
	// learn whether anything is known.
	const roff_flag *got[N_ELEMS(spell_table)];
	bool breath = roff_collect(k, breath_table, N_ELEMS(breath_table), got) > 0;
	// The ending stops in mid-word on purpose. The spell part completes it with "り、なおかつ", or, with
	// no spells known, the "る" further down does.
	roff_joined(k, breath_table, N_ELEMS(breath_table), "や", "のブレスを吐くことがあ");

	int spells = roff_collect(k, spell_table, N_ELEMS(spell_table), got);
	if (spells) {
		roff(breath ? "り、なおかつ" : format("%sは", k.he()));
		if (k.flags[2] & RF2_SMART) c_roff(TERM_YELLOW, "的確に");
		roff("魔法を使うことができ、");
		for (int i = 0; i < spells; i++) {
			if (i) roff("、");
			c_roff(got[i]->attr, got[i]->text);
		}
		roff("の呪文を唱えることがある");
	} else if (breath) {
		roff("る");
	}
	if (!breath && !spells) return;

	// A race whose two frequencies average 0 never casts by choice: no
	// frequency is shown for it.
	int n = r_ptr->r_cast_inate + r_ptr->r_cast_spell;
	// Past 100 casts seen the exact rate is shown, before that one rounded up to the next ten per
	// cent. For m = 15 the rough form is 100 / 20, or 1/5, and the exact one 100 / 15, or 1/6.
	int m = (r_ptr->freq_inate + r_ptr->freq_spell) / 2;
	if (m > 0 && n > 100) {
		roff(format("(確率:1/%d)", 100 / m));
	} else if (m > 0 && n > 0) {
		roff(format("(確率:約 1/%d)", 100 / (((m + 9) / 10) * 10)));
	}
	roff("。");
}

static const roff_flag ability_table[] = {
	{ 2, RF2_OPEN_DOOR, "ドアを開ける", TERM_WHITE },
	{ 2, RF2_BASH_DOOR, "ドアを打ち破る", TERM_WHITE },
	{ 2, RF2_PASS_WALL, "壁をすり抜ける", TERM_WHITE },
	{ 2, RF2_KILL_WALL, "壁を掘り進む", TERM_WHITE },
	{ 2, RF2_MOVE_BODY, "弱いモンスターを押しのける", TERM_WHITE },
	{ 2, RF2_KILL_BODY, "弱いモンスターを倒す", TERM_WHITE },
	{ 2, RF2_TAKE_ITEM, "アイテムを拾う", TERM_WHITE },
	{ 2, RF2_KILL_ITEM, "アイテムを壊す", TERM_WHITE },
	{ 9, RF9_HAS_LITE, "ダンジョンを照らす", TERM_WHITE },
};

// Whole predicates with their own full stop, since each is written as a separate sentence.
static const roff_flag single_table[] = {
	{ 2, RF2_INVISIBLE, "透明で目に見えない。", TERM_WHITE },
	{ 2, RF2_COLD_BLOOD, "冷血動物である。", TERM_WHITE },
	{ 2, RF2_EMPTY_MIND, "テレパシーでは感知できない。", TERM_WHITE },
	{ 2, RF2_WEIRD_MIND, "まれにテレパシーで感知できる。", TERM_WHITE },
	{ 4, RF4_MULTIPLY, "爆発的に増殖する。", TERM_L_UMBER },
	{ 2, RF2_REGENERATE, "素早く体力を回復する。", TERM_L_WHITE },
};

static const roff_flag hurt_table[] = {
	{ 3, RF3_HURT_ROCK, "岩を除去するもの", TERM_UMBER },
	{ 3, RF3_HURT_LITE, "明るい光", TERM_YELLOW },
};

static const roff_flag suscep_table[] = {
	{ 3, RF3_SUSCEP_FIRE, "炎", TERM_RED },
	{ 3, RF3_SUSCEP_COLD, "冷気", TERM_L_WHITE },
	{ 9, RF9_SUSCEP_ACID, "酸", TERM_GREEN },
	{ 9, RF9_SUSCEP_ELEC, "稲妻", TERM_L_BLUE },
	{ 9, RF9_SUSCEP_POIS, "毒", TERM_L_GREEN },
};

static const roff_flag immune_table[] = {
	{ 3, RF3_IM_ACID, "酸", TERM_GREEN },
	{ 3, RF3_IM_ELEC, "稲妻", TERM_L_BLUE },
	{ 3, RF3_IM_FIRE, "炎", TERM_RED },
	{ 3, RF3_IM_COLD, "冷気", TERM_L_WHITE },
	{ 3, RF3_IM_POIS, "毒", TERM_L_GREEN },
};

static const roff_flag resist_table[] = {
	{ 3, RF3_RES_NETH, "地獄", TERM_WHITE },
	{ 3, RF3_RES_WATE, "水", TERM_WHITE },
	{ 3, RF3_RES_PLAS, "プラズマ", TERM_WHITE },
	{ 3, RF3_RES_NEXU, "因果混乱", TERM_WHITE },
	{ 3, RF3_RES_DISE, "劣化", TERM_WHITE },
	{ 3, RF3_RES_TELE, "テレポート", TERM_WHITE },
};

// Negative forms, which is why they are joined by "し、" and closed with a bare full stop.
static const roff_flag unaffected_table[] = {
	{ 3, RF3_NO_STUN, "朦朧としない", TERM_WHITE },
	{ 3, RF3_NO_FEAR, "恐怖を感じない", TERM_WHITE },
	{ 3, RF3_NO_CONF, "混乱しない", TERM_WHITE },
	{ 3, RF3_NO_SLEEP, "眠らされない", TERM_WHITE },
};

// Armour, abilities, single facts, lifespan, weaknesses and resistances.
static void roff_body(int r_idx, const monster_race *r_ptr, const roff_known &k)
{
	// know_armour looks at the race's record, while the figures printed come from r_ptr, which may
	// be an ego's.
	if (know_armour(r_idx)) {
		roff(format("%sは AC%d の防御力と", k.he(), r_ptr->ac));
		// With FORCE_MAXHP the hit points are the full product: 10d10 is told as 100.
		if (k.flags[1] & RF1_FORCE_MAXHP) roff(format(" %d の体力がある。", r_ptr->hdice * r_ptr->hside));
		else roff(format(" %dd%d の体力がある。", r_ptr->hdice, r_ptr->hside));
	}

	roff_verbs(k, ability_table, N_ELEMS(ability_table), 1, "、", "ことができる。");

	for (const roff_flag &f : single_table)
		if (roff_has(k, f)) c_roff(f.attr, format("%sは%s", k.he(), f.text));

	// Read from the race's flags, not the known words, so one of the two sentences appears even
	// for a race never met.
	if (r_ptr->flags7 & RF7_MORTAL) c_roff(TERM_RED, format("%sは定命の存在だ。", k.he()));
	else c_roff(TERM_L_BLUE, format("%sは寿命を持たない。", k.he()));

	roff_joined(k, hurt_table, N_ELEMS(hurt_table), "や", "でダメージを与えられる。");
	roff_joined(k, suscep_table, N_ELEMS(suscep_table), "や", "で大きなダメージを与えられる。");
	roff_joined(k, immune_table, N_ELEMS(immune_table), "と", "の耐性を持っている。");
	roff_joined(k, resist_table, N_ELEMS(resist_table), "と", "の耐性を持っている。");
	roff_joined(k, unaffected_table, N_ELEMS(unaffected_table), "し、", "。");
}

// How soon it notices an intruder.
static void roff_alertness(const monster_race *r_ptr, const roff_known &k)
{
	// The square makes light sleepers quick to learn: for sleep 80, nine noticed wakings are
	// enough (81) and eight are not (64). An ignore count of 255 also does, as do ten kills of a
	// race with sleep 0.
	s32b wake = r_ptr->r_wake;
	if (!(wake * wake > r_ptr->sleep || r_ptr->r_ignore == 255 || (r_ptr->sleep == 0 && r_ptr->r_tkills > 9)))
		return;

	int s = r_ptr->sleep;
	cptr act;
	// A higher sleep value means a less watchful monster. The tests run downward, so a new band
	// must go in at its place by size.
	if (s > 200) act = "を無視しがちであるが";
	else if (s > 95) act = "に対してほとんど注意を払わないが";
	else if (s > 75) act = "に対してあまり注意を払わないが";
	else if (s > 45) act = "を見過ごしがちであるが";
	else if (s > 25) act = "をほんの少しは見ており";
	else if (s > 10) act = "をしばらくは見ており";
	else if (s > 5) act = "を幾分注意深く見ており";
	else if (s > 3) act = "を注意深く見ており";
	else if (s > 1) act = "をかなり注意深く見ており";
	else if (s > 0) act = "を警戒しており";
	else act = "をかなり警戒しており";
	// aaf counts grids, told at ten feet each: 20 becomes 200 feet.
	roff(format("%sは侵入者%s、 %d フィート先から侵入者に気付くことがある。", k.he(), act, 10 * r_ptr->aaf));
}

// What it has been seen to carry.
static void roff_drops(const monster_race *r_ptr, const roff_known &k)
{
	if (!r_ptr->r_drop_gold && !r_ptr->r_drop_item) return;
	roff(format("%sは", k.he()));
	// The larger of the two counts, not their sum.
	int n = MAX(r_ptr->r_drop_gold, r_ptr->r_drop_item);
	if (n == 1) roff("一つの");
	else if (n == 2) roff("一つか二つの");
	else roff(format(" %d 個までの", n));

	cptr sp = nullptr;
	// Great outranks good when both are known.
	if (k.flags[1] & RF1_DROP_GREAT) sp = "特別な";
	else if (k.flags[1] & RF1_DROP_GOOD) sp = "上質な";
	if (r_ptr->r_drop_item) {
		if (sp) roff(sp);
		roff("アイテム");
		// From here sp is the joiner, so the quality word is not repeated before the treasure.
		// When no item was seen it still holds the quality word, if any.
		sp = "や";
	}
	if (r_ptr->r_drop_gold) {
		if (sp) roff(sp);
		roff("財宝");
	}
	roff("を持っていることがある。");
}

// The blows it has been seen to strike.
static void roff_blows(int r_idx, const monster_race *r_ptr, const roff_known &k)
{
	// A blow like the one before it (method, effect and dice) is told once,
	// with the times it is struck.
	auto same_as_before = [&](int m) {
		// Looks one slot back, so equal blows merge only when adjacent: A A B A is told as A
		// twice, B, A. The slot before must itself have been seen, or its twin would vanish from
		// the text.
		if (m == 0 || !r_ptr->r_blows[m - 1]) return false;
		const monster_blow *a = &r_ptr->blow[m - 1], *b = &r_ptr->blow[m];
		return a->method == b->method && a->effect == b->effect && a->d_dice == b->d_dice && a->d_side == b->d_side;
	};
	// Counts runs, not blows. It must skip exactly what the loop below skips, because r < known
	// decides whether a blow gets a linking form or closes the sentence.
	int known = 0;
	for (int m = 0; m < MONSTER_BLOWS; m++)
		if (r_ptr->blow[m].method && r_ptr->r_blows[m] && !same_as_before(m)) known++;

	int r = 0;
	for (int m = 0; m < MONSTER_BLOWS; m++) {
		const monster_blow *b = &r_ptr->blow[m];
		if (!b->method || !r_ptr->r_blows[m] || same_as_before(m)) continue;
		int times = 1;
		while (m + times < MONSTER_BLOWS && r_ptr->blow[m + times].method && r_ptr->r_blows[m + times] && same_as_before(m + times))
			times++;

		// A number past the table and a null entry are treated alike: the method falls back to
		// "something strange", and an effect is simply left out.
		cptr p = b->method < N_ELEMS(blow_method_text) ? blow_method_text[b->method] : nullptr;
		if (!p) p = "何か奇妙なことをする";
		cptr q = b->effect < N_ELEMS(blow_effect_text) ? blow_effect_text[b->effect] : nullptr;

		if (r == 0) roff(format("%sは", k.he()));
		// Damage is judged by the count of the run's first blow and stands for the whole run.
		if (b->d_dice && b->d_side && know_damage(r_idx, m)) {
			roff(format(" %dd%d ", b->d_dice, b->d_side));
			roff("のダメージで");
		}

		char buf[128];
		// last points to table text, not into buf, so buf can be used again below once the method
		// has been written.
		cptr last = p;
		if (q) {
			jverb(p, buf, 2);
			roff(buf);
			last = q;
		}
		r++;
		// More blows follow, so this one ends in a linking form and a comma; the final one keeps
		// its plain form for the full stop after the loop.
		if (r < known) {
			jverb(last, buf, 1);
			roff(buf);
			if (times > 1) roff(format("(%d回)", times));
			roff("、");
		} else {
			roff(last);
			if (times > 1) roff(format("(%d回)", times));
		}
	}

	// With no blow seen, the race is called harmless in melee only if NEVER_BLOW has been learned;
	// otherwise the text admits ignorance.
	if (known) roff("。");
	else if (k.flags[1] & RF1_NEVER_BLOW) roff(format("%sは物理的な攻撃方法を持たない。", k.he()));
	else roff(format("%s攻撃については何も知らない。", wd_his[k.msex]));
}

// Writes the whole recall at the cursor. Under cheat_know the race record holds full lore while
// the text is made, because know_armour and know_damage read the record and not a copy.
void roff_aux(int r_idx, int ego, bool remember)
{
	if (r_idx <= 0 || r_idx >= max_r_idx) return;
	monster_race *base = &r_info[r_idx];

	monster_race save;
	if (cheat_know) {
		// The whole record is kept, both to be put back at the end and to give roff_kills the true
		// counts.
		save = *base;
		roff_know_all(r_idx);
	}

	// Must come after the lore is filled in: for an ego this is a scratch copy, which later
	// changes to the record would not reach.
	const monster_race *r_ptr = race_info_idx(r_idx, ego);
	roff_known k = roff_learned(r_ptr);

	// Knowing all of a race tells its ways, not kills that never were: the
	// counts are those remembered.
	if (show_details) roff_kills(cheat_know ? &save : r_ptr, k);
	// Taken from the race's flags, so it needs no learning.
	if (r_ptr->flags7 & RF7_PET) c_roff(TERM_L_BLUE, format("%sはあなたに友好的だ。", k.he()));
	roff_movement(r_ptr, k);
	roff_experience(r_ptr, k);

	if ((k.flags[2] & RF2_AURA_FIRE) && (k.flags[2] & RF2_AURA_ELEC))
		c_roff(TERM_VIOLET, format("%sは炎とスパークに包まれている。", k.he()));
	else if (k.flags[2] & RF2_AURA_FIRE) c_roff(TERM_RED, format("%sは炎に包まれている。", k.he()));
	else if (k.flags[2] & RF2_AURA_ELEC) c_roff(TERM_L_BLUE, format("%sはスパークに包まれている。", k.he()));

	if (k.flags[2] & RF2_REFLECTING) roff(format("%sは矢の呪文を跳ね返す。", k.he()));

	// An escort takes precedence: a race with both kinds of flag is told only as coming with
	// guards.
	if (k.flags[1] & (RF1_ESCORT | RF1_ESCORTS)) roff(format("%sは通常護衛を伴って現れる。", k.he()));
	else if (k.flags[1] & (RF1_FRIEND | RF1_FRIENDS)) roff(format("%sは通常集団で現れる。", k.he()));

	roff_ranged(r_ptr, k);
	roff_body(r_idx, r_ptr, k);
	roff_alertness(r_ptr, k);
	roff_drops(r_ptr, k);
	roff_blows(r_idx, r_ptr, k);
	roff("\n");

	// With remember set, the full lore stays in the record, the count of 32767 included. Without
	// cheat_know nothing was changed and remember has no effect.
	if (cheat_know && !remember) *base = save;
}

void roff_top(int r_idx, int ego)
{
	if (r_idx <= 0 || r_idx >= max_r_idx) return;
	const monster_race *r_ptr = race_info_idx(r_idx, ego);
	// Names come from the race record, since the ego's part is added separately below; the symbols
	// and the unique test use r_ptr.
	cptr rname = r_name + r_info[r_idx].name;
	cptr rjname = r_name + r_info[r_idx].jname;

	Term_erase(0, 0, 255);
	Term_gotoxy(0, 0);
	// The article is for English names of common races; a unique's name stands alone.
	if (english_monster && !(r_ptr->flags1 & RF1_UNIQUE)) Term_addstr(-1, TERM_WHITE, "The ");

	// An ego number out of range is treated as no ego, which also guards the re_info lookup.
	if (ego <= 0 || ego >= max_re_idx) {
		Term_addstr(-1, TERM_WHITE, english_monster ? rname : rjname);
	} else {
		const monster_ego_kind *re = &re_info[ego];
		if (!english_monster) {
			Term_addstr(-1, TERM_WHITE, format("%sの%s", rjname, re_name + re->jname));
		} else if (re->before) {
			// In English the ego's word goes before or after the race name as its entry says; the
			// Japanese form has a single order.
			Term_addstr(-1, TERM_WHITE, format("%s %s", re_name + re->name, rname));
		} else {
			Term_addstr(-1, TERM_WHITE, format("%s %s", rname, re_name + re->name));
		}
	}

	byte a1 = use_color ? r_ptr->d_attr : TERM_WHITE;
	byte a2 = use_color ? r_ptr->x_attr : TERM_WHITE;
	Term_addstr(-1, TERM_WHITE, " ('");
	Term_addch(a1, r_ptr->d_char);
	Term_addstr(-1, TERM_WHITE, "')");
	Term_addstr(-1, TERM_WHITE, "/('");
	Term_addch(a2, r_ptr->x_char);
	Term_addstr(-1, TERM_WHITE, "'):");
}

// The text starts on row 1, leaving row 0 for the heading. roff_top comes last because it moves
// the cursor to row 0, and text written after it would run on from the heading.
void screen_roff(int r_idx, int ego, bool remember)
{
	msg_print(nullptr);
	Term_erase(0, 1, 255);
	roff_aux(r_idx, ego, remember);
	roff_top(r_idx, ego);
}

// The same recall for a window of its own: all rows are cleared first, and remember is FALSE, so
// showing a race here never leaves it fully known.
void display_roff(int r_idx, int ego)
{
	int w, h;
	Term_get_size(&w, &h);
	for (int y = 0; y < h; y++) Term_erase(0, y, 255);
	// The text is written at the cursor, so it has to be set below the heading row after the
	// erasing.
	Term_gotoxy(0, 1);
	roff_aux(r_idx, ego, FALSE);
	roff_top(r_idx, ego);
}
