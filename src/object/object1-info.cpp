// What an object does, in words: the activation text of an object and the
// full description screen that lists every ability, sentence by sentence.
//
// Recharge times are written as the activation command rolls them: "N" a
// fixed number of turns, "A+dB" from A to A + B - 1 turns.
#include "object/object1.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/tables.h"
#include "object/levelling.h"
#include "object/object2.h"

// ---- Activation texts ----

// The two rune-spell texts of one object, side by side.
static char rspell[2][80];

// Random-artifact activations by number (0 and the numbers without an
// effect have none).
static cptr const random_activation_text[127] = {
	nullptr,
	"太陽光線 : 10 ターン毎",
	"マジック・ミサイル(2d6) : 2 ターン毎",
	"悪臭雲 (12), 半径 3 : 4+d4 ターン毎",
	"サンダー・ボルト(4d8) : 6+d6 ターン毎",
	"アシッド・ボルト(5d8) : 5+d5 ターン毎",
	"アイス・ボルト(6d8) : 7+d7 ターン毎",
	"ファイア・ボルト(9d8) : 8+d8 ターン毎",
	"コールド・ボール (48) : 400 ターン毎",
	"ファイア・ボール (72) : 400 ターン毎",
	"ヒットポイント吸収 (100) : 100+d100 ターン毎",
	"コールド・ボール (100) : 300 ターン毎",
	"サンダー・ボール (100) : 500 ターン毎",
	"ヒットポイント吸収(120) : 400 ターン毎",
	"吸血ドレイン (3*50) : 400 ターン毎",
	"矢 (150) : 90+d90 ターン毎",
	"ファイア・ボール (120) : 225+d225 ターン毎",
	"コールド・ボール (200) : 325+d325 ターン毎",
	nullptr,
	"カマイタチ : 250 ターン毎",
	"吸血ドレイン (3*100) : 400 ターン毎",
	"混沌招来 : 350 ターン毎",
	"ロケット (120+level) : 400 ターン毎",
	"邪悪退散 (level*5) : 300+d300 ターン毎",
	"エレメントのブレス (300) : 500 ターン毎",
	"善良退散 (level*5) : 300+d300 ターン毎",
	// 26-50
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	"パニック・モンスター : 15 ターン毎",
	"周囲のモンスターを眠らせる : 55 ターン毎",
	"地震 (半径 10) : 50 ターン毎",
	"恐慌 : 3 * (level+10) ターン毎",
	"テレポート・アウェイ : 200 ターン毎",
	"邪悪消滅 : 251+d250 ターン毎",
	"抹殺 : 500 ターン毎",
	"周辺抹殺 : 1000 ターン毎",
	// 59-64
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	"動物魅了 : 300 ターン毎",
	"不死従属 : 333 ターン毎",
	"モンスター魅了 : 400 ターン毎",
	"動物友和 : 500 ターン毎",
	"周辺魅了 : 750 ターン毎",
	"動物召喚 : 201+d300 ターン毎",
	"使い霊召喚 : 201+d200 ターン毎",
	"エレメンタル召喚 : 750 ターン毎",
	"悪魔召喚 : 667+d333 ターン毎",
	"不死召喚 : 667+d333 ターン毎",
	// 75-80
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	"勇気回復 & 30 hp 回復 : 10 ターン毎",
	"4d8 hp & 傷回復 : 3+d3 ターン毎",
	"恐怖除去/毒消し : 5 ターン毎",
	"経験値回復 : 450 ターン毎",
	"全ステータスと経験値回復 : 750 ターン毎",
	"700 hp 回復 : 250 ターン毎",
	"1000 hp 回復 : 888 ターン毎",
	// 88-90
	nullptr,
	nullptr,
	nullptr,
	"一時的な ESP (期間 26+d30) : 200 ターン毎",
	"野獣化と祝福 (期間 51+d50) : 101+d100 ターン毎",
	"対邪悪結界 (期間 level*3+1 + d25) : 225+d225 ターン毎",
	"炎冷酸電毒への耐性 (期間 41+d40) : 200 ターン毎",
	"加速 (期間 21+d20) : 250 ターン毎",
	"加速 (期間 76+d75) : 200+d200 ターン毎",
	"幽体化 (level/2+1 + d(level/2)) : 1000 ターン毎",
	"無敵 (期間 9+d8) : 1000 ターン毎",
	// 99-110
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	"周辺照明 (ダメージ 2d15) : 10+d10 ターン毎",
	"周辺照明 (ダメージ 2d15) & 周辺マップ : 50+d50 ターン毎",
	"全感知 : 55+d55 ターン毎",
	"全感知、探索、*鑑定* : 1000 ターン毎",
	"*鑑定* : 750 ターン毎",
	"鑑定 : 10 ターン毎",
	"爆発ルーン : 200 ターン毎",
	"守りのルーン : 400 ターン毎",
	"空腹充足 : 200 ターン毎",
	"ドア破壊 : 10 ターン毎",
	"岩石溶解 : 5 ターン毎",
	"再充填 : 70 ターン毎",
	"錬金術 : 500 ターン毎",
	"次元の扉 : 100 ターン毎",
	"テレポート (範囲 100) : 45 ターン毎",
	"帰還の詔 : 200 ターン毎",
};

// The standard artifacts' activations by index; a song row stands where
// the artifact plays a song.
struct artifact_activation {
	// A byte limits this table to artifact indexes up to 255. An artifact with no row here is
	// still described if a later rule in kind_text or the script hook covers it.
	byte a_idx;
	cptr text;
	// A row number in music_info. Zero is a valid row, so -1 marks a fixed text; rows that carry a
	// song leave text null.
	int song; // -1 when the text stands
};

// Searched from the top by artifact_text, so the first row with a matching index wins and the
// ascending order is only for the reader. Gaps in the numbering are allowed.
static const artifact_activation artifact_activations[] = {
	{ 1, "イルミネーション : 10+d10 ターン毎", -1 },
	{ 2, "魔法の地図と光 : 50+d50 ターン毎", -1 },
	{ 3, "全感知 : 30+d30 ターン毎", -1 },
	{ 4, "対邪悪結界 : 225+d225 ターン毎", -1 },
	{ 5, "邪悪退散(x5) : 300+d300 ターン毎", -1 },
	{ 7, "次元の扉 : 100 ターン毎", -1 },
	{ 8, "小生物退散 : 55+d55 ターン毎", -1 },
	{ 9, "スピード(76+d75ターン) : 150+d150 ターン毎", -1 },
	{ 10, "治癒 (500) : 200+d100 ターン毎", -1 },
	{ 11, "治癒 (800) : 100+d200 ターン毎", -1 },
	{ 12, "大治癒 (900) : 200+d200 ターン毎", -1 },
	{ 13, "幽鬼召喚/世界の支配/強力な魔法攻撃 : 200+d200/250+d250/300+d300 ターン毎", -1 },
	{ 15, "危険な鑑定 : 毎ターン", -1 },
	{ 16, "スター・ボール(150) : 1000 ターン毎", -1 },
	{ 17, "無敵 (期間 5+d8) : 800 ターン毎", -1 },
	{ 18, "暗黒球 (150) : 100 ターン毎", -1 },
	{ 19, "体力回復(1000) : 888 ターン毎", -1 },
	{ 22, "回復 (777)、癒し、ヒーロー気分 : 300 ターン毎", -1 },
	{ 23, "抹殺 : 500 ターン毎", -1 },
	{ 25, "ドア/トラップ粉砕 : 10 ターン毎", -1 },
	{ 26, "竜騎士召喚 : 1000 ターン毎", -1 },
	{ 33, "肉体野獣化、加速 (期間 51+d50) : 100+d200 ターン毎", -1 },
	{ 39, "全方向への恐怖の光線 : 3 * (level+10) ターン毎", -1 },
	{ 40, "全感知 : 55+d55 ターン毎", -1 },
	{ 41, "全方向への恐怖の光線 : 3 * (level+10) ターン毎", -1 },
	{ 42, "体力回復(700) : 250 ターン毎", -1 },
	{ 43, "モンスター分析 : 500+d200 ターン毎", -1 },
	{ 44, "全耐性(21+d20ターン) : 111 ターン毎", -1 },
	{ 45, "スリープ(II) : 55 ターン毎", -1 },
	{ 46, "魔力充填(I) : 70 ターン毎", -1 },
	{ 48, "テレポート : 45 ターン毎", -1 },
	{ 49, "生命力復活 : 450 ターン毎", -1 },
	{ 53, "マジック・ミサイル(2d6) : 2 ターン毎", -1 },
	{ 54, "ファイア・ボルト(9d8) : 8+d8 ターン毎", -1 },
	{ 55, "アイス・ボルト(6d8) : 7+d7 ターン毎", -1 },
	{ 56, "サンダー・ボルト(4d8) : 6+d6 ターン毎", -1 },
	{ 57, "アシッド・ボルト(5d8) : 5+d5 ターン毎", -1 },
	{ 59, "魔法の矢(150) : 90+d90 ターン毎", -1 },
	{ 60, "スピード(21+d20ターン) : 200 ターン毎", -1 },
	{ 61, "恐怖除去/毒消し : 5 ターン毎", -1 },
	{ 66, "ファイア・ボルト(9d8) : 8+d8 ターン毎", -1 },
	{ 67, "アイス・ボルト(6d8) : 7+d7 ターン毎", -1 },
	{ 68, "サンダー・ボルト(4d8) : 6+d6 ターン毎", -1 },
	{ 69, "悪臭雲(12) : 4+d4 ターン毎", -1 },
	{ 70, "アイス・ボール(48) : 5+d5 ターン毎", -1 },
	{ 82, "アイス・ボール(100) : 300 ターン毎", -1 },
	{ 83, "ファイア・ボール(72) : 400 ターン毎", -1 },
	{ 84, "逃走 : 35 ターン毎", -1 },
	{ 93, "ヒットポイント吸収(120) : 400 ターン毎", -1 },
	{ 97, "サンダー・ボール (100) : 500 ターン毎", -1 },
	{ 98, "岩石溶解 : 5 ターン毎", -1 },
	{ 102, "周辺抹殺 : 1000 ターン毎", -1 },
	{ 104, "傷の治癒(4d8) : 3+d3 ターン毎", -1 },
	{ 108, "テレポート・アウェイ : 150 ターン毎", -1 },
	{ 109, "帰還の詔 : 200 ターン毎", -1 },
	{ 110, "暁の師団召喚 : 501+d500 ターン毎", -1 },
	{ 111, "現実変容 : 100 ターン毎", -1 },
	{ 112, "パニック・モンスター : 15 ターン毎", -1 },
	{ 115, "巨大ファイア・ボール(72) : 100 ターン毎", -1 },
	{ 116, "スピード(21+d20ターン) : 100+d100 ターン毎", -1 },
	{ 119, "鑑定 : 10 ターン毎", -1 },
	{ 120, "探索、全感知、全鑑定 : 1000 ターン毎", -1 },
	{ 122, "ヒットポイント吸収(90) : 70 ターン毎", -1 },
	{ 126, "クロスボウの矢に炎の属性を付ける : 999 ターン毎", -1 },
	{ 127, "魔力回復 : 666 ターン毎", -1 },
	{ 137, nullptr, 3 },
	{ 138, nullptr, 9 },
	{ 139, nullptr, 10 },
	{ 140, "秘密の通路を開く : 75 ターン毎", -1 },
	{ 141, "全感知 : 99 ターン毎", -1 },
	{ 142, "ヒーロー気分、肉体野獣化、スピード : 250 ターン毎", -1 },
	{ 143, "轟音球 (300) : 300 ターン毎", -1 },
	{ 144, "大勢の人間召喚 : 1000 ターン毎", -1 },
	{ 145, "ファイア・ボール (300) : 200+d200 ターン毎", -1 },
	{ 147, "治癒 (7000)、癒し : 500 ターン毎", -1 },
	{ 156, "オークを感知する : 10 ターン毎", -1 },
	{ 157, "吸血ドレイン (3*100) : 250 ターン毎", -1 },
	{ 158, "モンスター退散 (300) : 201+d200 ターン毎", -1 },
	{ 160, "whispers from beyond 100+d200 turns", -1 },
	{ 166, "エレメントのブレス (300), 野獣化、祝福、耐性 : 400 ターン毎", -1 },
	{ 167, "対邪悪結界 (期間 level*3+1 + d25) : 225+d225 ターン毎", -1 },
	{ 169, "スターライト (75) : 75+d75 ターン毎", -1 },
	{ 170, "一時的な ESP (期間 21+d20) : 20+d50 ターン毎", -1 },
	{ 171, "魔法の矢 (10d10) : 20+d20 ターン毎", -1 },
	{ 174, "岩石溶解 : 7+d5 ターン毎", -1 },
	{ 175, "邪悪退散(x4) : 100+d100 ターン毎", -1 },
	{ 176, "野獣化 : 50+d50 ターン毎", -1 },
	{ 177, "破壊 : 200+d200 ターン毎", -1 },
	{ 178, "魔力の矢 (9d8) : 7+d7 ターン毎", -1 },
	{ 200, "破滅 : 10+d10 ターン毎", -1 },
	{ 202, "千里眼 : 100+d100 ターン毎", -1 },
	{ 206, "体力回復、黒い息の治癒 : 200 ターン毎", -1 },
	{ 207, "回復 : 150 ターン毎", -1 },
	{ 208, "千里眼 : 100+d100 ターン毎", -1 },
};

// Dragon armours' breaths by sval.
static const struct {
	// Compared exactly with the armour's sval. An armour whose sval has no row falls through
	// kind_text to the script hook.
	byte sval;
	cptr text;
} dragon_breaths[] = {
	{ 1, "酸のブレス(130) : 90+d90 ターン毎" },
	{ 2, "稲妻のブレス(100) : 90+d90 ターン毎" },
	{ 3, "冷気のブレス(110) : 90+d90 ターン毎" },
	{ 4, "火炎のブレス(200) : 90+d90 ターン毎" },
	{ 5, "毒のガスのブレス(150) : 90+d90 ターン毎" },
	{ 6, "万色のブレス(250) : 60+d60 ターン毎" },
	{ 10, "閃光/暗黒のブレス(200) : 60+d90 ターン毎" },
	{ 12, "轟音/破片のブレス(230) : 60+d90 ターン毎" },
	{ 14, "混乱のブレス(120) : 90+d90 ターン毎" },
	{ 16, "轟音のブレス(130) : 90+d90 ターン毎" },
	{ 18, "カオス/劣化のブレス(220) : 60+d90 ターン毎" },
	{ 20, "バランスのブレス(250) : 60+d90 ターン毎" },
	{ 30, "エレメントのブレス(300) : 60+d90 ターン毎" },
};

// Works on real arrays only; on a pointer it would divide the pointer's size instead. The result
// is unsigned, so compare it with a signed index through a cast, as item_activation does.
#define ELEMS(t) (sizeof(t) / sizeof(t[0]))

// An object can carry two egos at once, and either slot counts. Pass a non-zero ego number: zero
// would match every object that has an empty slot.
static bool has_ego(const object_type *o_ptr, int ego)
{
	return o_ptr->name2 == ego || o_ptr->name2b == ego;
}

// A song's description, or none for a row the table does not have.
static cptr song_text(int song)
{
	// The range is checked before indexing because the number may come straight from an
	// instrument's pval2. A null result makes item_activation go on to the later rules for an
	// artifact, but ends the search for an instrument.
	if (song < 0 || song >= MAX_MUSICS) return nullptr;
	return music_info[song].desc;
}

// The raw name of a rune kind, or "" when there is none.
static cptr rune_name(int tval, int sval)
{
	// lookup_kind gives 0 for a pair with no kind. The empty string returned then, or before the
	// kind tables are loaded, can still be passed to a %s format, which a null could not.
	s16b k = lookup_kind(tval, sval);
	if (!k || !k_info || !k_name) return "";
	// The kind record holds offsets into the shared k_name text, one for each language, so the
	// result points into that table and must not be freed.
	return k_name + (english_object ? k_info[k].name : k_info[k].jname);
}

// Two spells are packed into three numbers: the low halves of pval and pval3 and the low byte of
// pval2 belong to slot 0, the high parts to slot 1. With pval 0x00020005 and pval2 0x0A03, slot 0
// has first rune 5 and power 3, while slot 1 has first rune 2 and power 10.
static cptr rune_spell_text(const object_type *o_ptr, int slot)
{
	int first, second, power;
	// Unsigned copies keep the shifts below from dragging a sign bit down into the extracted
	// halves.
	u32b pval = (u32b)o_ptr->pval, pval3 = (u32b)o_ptr->pval3;
	u16b pval2 = (u16b)o_ptr->pval2;
	if (slot == 0) {
		first = (int)(pval & 0xFFFF);
		second = (int)(pval3 & 0xFFFF);
		power = pval2 & 0xFF;
	} else {
		first = (s16b)(pval >> 16);
		second = (s16b)(pval3 >> 16);
		power = (pval2 >> 8) & 0xFF;
	}
	// Each slot has its own static buffer, so the texts for slots 0 and 1 can be held together.
	// Another call for the same slot overwrites the earlier text, whichever object it was for.
	char *buf = rspell[slot ? 1 : 0];
	// The recharge time is ten turns per point of power, so a power of 3 reads as 30 turns. The
	// size passed is that of one row of rspell, which keeps a long rune name out of the
	// neighbouring slot.
	strnfmt(buf, sizeof(rspell[0]), "ルーン呪文(%s, %s, %d) : %d ターン毎", rune_name(TV_RUNE1, first),
	    rune_name(TV_RUNE2, second), power, power * 10);
	return buf;
}

static cptr artifact_text(int a_idx)
{
	for (const artifact_activation &a : artifact_activations) {
		if (a.a_idx != a_idx) continue;
		// Artifact 137, for instance, has song 3 and takes its text from music_info[3], while
		// artifact 1 has song -1 and returns its own text.
		return a.song >= 0 ? song_text(a.song) : a.text;
	}
	// Null here means only that this table is silent; item_activation then tries the rules for the
	// object's kind.
	return nullptr;
}

// The rules of kinds and egos after the artifacts: eggs, thunderstorm egos,
// instruments, the egos that activate, rings, amulets and dragon armour;
// *found is cleared when none applies.
static cptr kind_text(const object_type *o_ptr, bool *found)
{
	*found = true;
	// The tests run in order and the first match returns, so moving one changes which text wins.
	// Found stays true for every return before the last one, including those that return null.
	if (o_ptr->tval == TV_EGG) return "卵の成長を止める/再開する";
	if (has_ego(o_ptr, 130)) {
		// This ego keeps its element in pval2. For another value the break leaves only the switch,
		// and the object goes on to the tests below.
		switch (o_ptr->pval2) {
		case 1: return "巨大サンダー・ボール (300) : 100 ターン毎";
		case 3: return "巨大アシッド・ボール (300) : 100 ターン毎";
		case 4: return "巨大アイス・ボール (300) : 100 ターン毎";
		case 5: return "巨大ファイア・ボール (300) : 100 ターン毎";
		default: break;
		}
	}
	if (o_ptr->tval == TV_INSTRUMENT) {
		// One sval has a fixed effect and is tested first; for the other instruments pval2 is a
		// song number.
		if (o_ptr->sval == 7) return "エキサイト・モンスター : 100 ターン毎";
		// Instruments return here, so the ego tests below do not apply to them. A bad song number
		// gives null with found still true, which also keeps the script hook from being asked.
		return song_text(o_ptr->pval2);
	}
	if (has_ego(o_ptr, 99)) return "テレポート : 51+d50 ターン毎";
	if (has_ego(o_ptr, 15)) return "フェイズ・ドア : 11+d10 ターン毎";
	if (has_ego(o_ptr, 72)) return "回転攻撃 : 51+d25 ターン毎";
	if (has_ego(o_ptr, 23)) return "財宝感知 : 11+d20 ターン毎";
	if (has_ego(o_ptr, 102)) return "幽体化 : 51+d50 ターン毎";
	if (o_ptr->tval == TV_RING) {
		switch (o_ptr->sval) {
		case 4: return "テレポート発動(指輪は破壊される)";
		case 17: return "アシッド・ボール(50)と酸への耐性 : 50+d50 ターン毎";
		case 18: return "ファイア・ボール(50)と火への耐性 : 50+d50 ターン毎";
		case 19: return "コールド・ボール(50)と冷気への耐性 : 50+d50 ターン毎";
		case 56: return "サンダー・ボール(50)と電撃への耐性 : 50+d50 ターン毎";
		// A ring without a listed sval counts as settled: found remains true and item_activation
		// returns null without calling the hook.
		default: return nullptr;
		}
	}
	// As with rings, an amulet of another sval ends the search with no text.
	if (o_ptr->tval == TV_AMULET) return o_ptr->sval == 17 ? "毒のブレス(100) : 40+d60 ターン毎" : nullptr;
	// Unlike rings and amulets, an armour missing from the table drops out of the loop and clears
	// found, which leaves the hook a chance to describe it.
	if (o_ptr->tval == TV_DRAG_ARMOR)
		for (const auto &d : dragon_breaths)
			if (d.sval == o_ptr->sval) return d.text;
	*found = false;
	return nullptr;
}

// Finds the text by trying sources from the most specific to the most general: rune ego, random
// artifact item, random activation, standard artifact, kind and ego, then the script hook. Slot
// matters only for the rune ego. The caller does not own the result, which may lie in a buffer
// reused by later calls, and must be ready for null.
cptr item_activation(object_type *o_ptr, byte slot)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// The flag decides, not the tables: an object that has a matching row but lacks TR3_ACTIVATE
	// gets no text.
	if (!(f3 & TR3_ACTIVATE)) return nullptr;

	if (has_ego(o_ptr, 4)) return rune_spell_text(o_ptr, slot);
	if (o_ptr->tval == TV_RANDART) {
		// For this tval pval2 is an index into activation_info, so it is checked at both ends
		// before use.
		if (o_ptr->pval2 < 0 || o_ptr->pval2 >= MAX_ACTIVATIONS) return nullptr;
		return activation_info[o_ptr->pval2].name;
	}
	// xtra2 is read as an activation number only when the object has no artifact index, no first
	// ego and no xtra1. With any of those set, the later rules decide instead.
	if (!o_ptr->name1 && !o_ptr->name2 && !o_ptr->xtra1 && o_ptr->xtra2) {
		int n = o_ptr->xtra2;
		// Both an index past the table and a null row end in the fallback text: 26 is inside the
		// table but has no entry, and 200 is outside it. Either way the search stops here.
		cptr text = (n > 0 && n < (int)ELEMS(random_activation_text)) ? random_activation_text[n] : nullptr;
		return text ? text : "未定義";
	}
	if (o_ptr->name1) {
		cptr text = artifact_text(o_ptr->name1);
		// An artifact without a row, or with a song that has no description, is treated by its
		// kind next. An artifact ring of sval 17 would then get the acid ball text.
		if (text) return text;
	}
	bool found;
	cptr text = kind_text(o_ptr, &found);
	// Test found rather than text: a null text with found set is a final answer, and going on
	// would let the hook describe an object these rules have already settled.
	if (found) return text;

	// The hook receives the four numbers that identify the object and is expected to hand back one
	// string. The return slot is read only when the call reports success.
	if (process_hooks_ret(HOOK_ACTIVATE_DESC, "s", "(d,d,d,d)", o_ptr->tval, o_ptr->sval, o_ptr->name1, o_ptr->name2))
		return (cptr)process_hooks_return[0];
	return nullptr;
}

// ---- The full description ----

// What each class of object is, shown on the screen before the rest.
static const struct {
	// A zero ends the list for the search in grab_tval_desc, so new rows belong before the last
	// one.
	int tval;
	cptr desc;
} tval_descs[] = {
	{ TV_SKELETON, "骨や骸骨は、かつてこのダンジョンで生きていた何者かの名残だ。" },
	{ TV_BOTTLE, "空の瓶は薬を飲み干したあとに残る入れ物だ。" },
	{ TV_JUNK, "がらくたは、たいていの冒険者には何の役にも立たない物だ。" },
	{ TV_SPIKE, "くさびは扉に打ち込んで、扉が開かないようにするのに使う。投げつけることもできる。" },
	{ TV_CHEST, "箱には財宝や品物が入っていることがあるが、罠が仕掛けられていることもある。" },
	{ TV_SHOT, "弾はスリングで放つ小さな石や金属の塊だ。" },
	{ TV_ARROW, "矢は弓につがえて放つ。弓がなければ役に立たない。" },
	{ TV_BOLT, "ボルトはクロスボウで放つ短く重い矢だ。" },
	{ TV_BOW, "射撃用の武器は、矢や弾やボルトを遠くの敵へ放つのに使う。" },
	{ TV_DIGGING, "掘削道具は岩や鉱脈を掘り進むための道具だ。武器としても振るえる。" },
	{ TV_HAFTED, "鈍器は殴りつけて敵を打ち砕く武器だ。" },
	{ TV_POLEARM, "竿状武器は長い柄の先に刃や穂先をつけた武器だ。" },
	{ TV_SWORD, "刀剣は鋭い刃で斬りつけ、突き刺す武器だ。" },
	{ TV_AXE, "斧は重い刃を振り下ろして叩き切る武器だ。" },
	{ TV_BOOTS, "靴は足を守る防具だ。" },
	{ TV_GLOVES, "手袋は手を守る防具だ。呪文を唱えるのを妨げることもある。" },
	{ TV_HELM, "兜は頭を守る防具だ。" },
	{ TV_CROWN, "冠は頭に戴く物で、守りは薄いが不思議な力を秘めていることが多い。" },
	{ TV_SHIELD, "盾は腕に構えて攻撃を防ぐ防具だ。" },
	{ TV_CLOAK, "クロークは鎧の上に羽織る外套だ。" },
	{ TV_SOFT_ARMOR, "軟らかい鎧は布や革でできた、動きやすい鎧だ。" },
	{ TV_HARD_ARMOR, "硬い鎧は金属でできた、重く頑丈な鎧だ。" },
	{ TV_DRAG_ARMOR, "ドラゴンの鱗でできた鎧は軽く頑丈で、ドラゴンの息を吐き出す力を宿している。" },
	{ TV_LITE, "光源は暗いダンジョンで周囲を照らすのに使う。" },
	{ TV_AMULET, "アミュレットは首にかける装身具で、魔法の力を持つ。" },
	{ TV_RING, "指輪は指にはめる装身具で、魔法の力を持つ。" },
	{ TV_STAFF, "杖は振るうことで魔法の力を解き放つ。充填された回数だけ使える。" },
	{ TV_WAND, "魔法棒は狙った方向へ魔法を放つ。充填された回数だけ使える。" },
	{ TV_ROD, "ロッドは使うたびに時間をかけて力を取り戻す魔法の道具だ。" },
	{ TV_SCROLL, "巻物は読み上げることで、書かれた魔法が一度だけ発動する。" },
	{ TV_POTION, "薬は飲むことで効き目が現れる。" },
	{ TV_FLASK, "油つぼはランタンに油を足したり、火をつけて投げつけたりするのに使う。" },
	{ TV_FOOD, "食べ物は空腹を満たす。中には不思議な効き目を持つものもある。" },
	{ 0, nullptr },
};

// The lines gathered for one description.
#define INFO_LINES_MAX 400
// The text array holds borrowed pointers, some of them into store. A copy of this struct would
// still point into the original's buffers, so pass it by reference.
struct info_lines {
	cptr text[INFO_LINES_MAX];
	byte color[INFO_LINES_MAX];
	int n = 0;
	// Room for the lines of broken texts.
	std::vector<std::vector<char>> store;

	// Only the pointer is kept, so the text must outlive the list: a literal, a game table, a
	// static buffer or a buffer in store. Once 400 lines are held, further ones are dropped
	// silently.
	void add(cptr t, byte c = TERM_WHITE)
	{
		if (n >= INFO_LINES_MAX) return;
		text[n] = t;
		color[n++] = c;
	}

	// Breaks a text into lines of at most 60 bytes; the number added.
	int add_text(cptr t, byte c = TERM_WHITE)
	{
		// Null and empty texts add nothing and report 0, which lets callers skip the blank line
		// that would follow.
		if (!t || !*t) return 0;
		// Each text gets a buffer of its own. When store grows, the inner vectors are moved and
		// their heap blocks stay where they are, so line pointers taken earlier remain valid.
		// Twice the length plus two leaves room for the line ends.
		store.emplace_back(std::strlen(t) * 2 + 2);
		char *buf = store.back().data();
		roff_to_buf(t, 60, buf);
		int added = 0;
		// The buffer holds the lines one after another, each ended by a zero byte, with an empty
		// line as the end mark. Stepping over a line's length plus one reaches the next.
		for (char *p = buf; *p; p += std::strlen(p) + 1) {
			add(p, c);
			// Counts the lines produced, including those add drops because the list is full.
			added++;
		}
		return added;
	}
};

// Writes line pointers from index i onward and returns the next free index, which equals i when
// the tval has no description. The lines live in one static buffer, so the next call that finds a
// description makes the earlier pointers invalid.
int grab_tval_desc(int tval, cptr *lines, int i)
{
	for (int d = 0; tval_descs[d].tval; d++) {
		if (tval_descs[d].tval != tval) continue;
		static std::vector<char> buf;
		cptr t = tval_descs[d].desc;
		buf.assign(std::strlen(t) * 2 + 2, '\0');
		roff_to_buf(t, 60, buf.data());
		// Stops at the same limit as info_lines, so the array passed in must have room for
		// INFO_LINES_MAX pointers.
		for (char *p = buf.data(); *p && i < INFO_LINES_MAX; p += std::strlen(p) + 1) lines[i++] = p;
		break;
	}
	return i;
}

// Steps 1 to 9: texts, levels, activation, power and light.
static void gather_texts(const object_type *o_ptr, bool screen, info_lines &info, u32b f[6])
{
	if (screen) {
		// grab_tval_desc fills only the text array, so the starting index is kept in order to
		// colour exactly the lines it added.
		int first = info.n;
		info.n = grab_tval_desc(o_ptr->tval, info.text, info.n);
		for (int i = first; i < info.n; i++) info.color[i] = TERM_L_BLUE;
		if (info.n > first) info.add("", TERM_L_BLUE);
	}

	if (k_info && k_text && o_ptr->k_idx < max_k_idx) {
		// add_text stands first in the condition so that it runs for file output too; only the
		// blank separator depends on the screen.
		if (info.add_text(k_text + k_info[o_ptr->k_idx].text) && screen) info.add("");
	}
	if (o_ptr->name1 && a_info && a_text && o_ptr->name1 < max_a_idx) {
		const artifact_type *a_ptr = &a_info[o_ptr->name1];
		if (info.add_text(a_text + a_ptr->text) && screen) info.add("");
		// A negative set number means the artifact belongs to no set. The other tests guard the
		// lookup against absent tables and an index past their end.
		if (a_ptr->set >= 0 && set_info && set_text && a_ptr->set < max_set_idx) {
			info.add_text(set_text + set_info[a_ptr->set].text);
			info.add("");
		}
	}

	if (f[3] & TR4_LEVELS) {
		// On a sentient object pval3 is a bit mask of opened groups; zero selects the sentence
		// that introduces no list.
		info.add(o_ptr->pval3 ? "それには意識があり、以下の領域の力を持つ:" : "それには意識がある。", TERM_VIOLET);
		for (int g = 0; g < MAX_FLAG_GROUP; g++) {
			// Bit g stands for flags_groups[g], so a pval3 of 5 lists groups 0 and 2.
			if (!(o_ptr->pval3 & (1L << g))) continue;
			info.add(english_others ? flags_groups[g].ename : flags_groups[g].name, flags_groups[g].color);
		}
		info.add("");
	}
	if (f[3] & TR4_ULTIMATE) {
		// The slot the object would be worn in chooses between the weapon and the armour sentence.
		int slot = wield_slot(o_ptr);
		info.add(slot == INVEN_WIELD || slot == INVEN_BOW ? "それは三つの究極の武器の一つだ。" : "それは究極の鎧だ。",
		    TERM_VIOLET);
	}
	if (f[3] & TR4_COULD2H) info.add("それは両手で持つことができる。");
	if (f[3] & TR4_MUST2H) info.add("それは両手で持たなければならない。");

	if (f[2] & TR3_ACTIVATE) {
		// The cast is needed only because item_activation takes a non-const pointer.
		object_type *o = const_cast<object_type *>(o_ptr);
		info.add("始動したときの効果...");
		// Nothing describes it: the line is still there.
		cptr unknown = "不明";
		if (has_ego(o_ptr, 4)) {
			// The rune ego has two spells, shown one after the other. Both pointers sit in the
			// list until it is printed, which works because each slot writes to a separate buffer.
			cptr a = item_activation(o, 0);
			info.add(a ? a : unknown);
			info.add("そして...");
			a = item_activation(o, 1);
			info.add(a ? a : unknown);
		} else {
			cptr a = item_activation(o, 0);
			info.add(a ? a : unknown);
		}
		if (o_ptr->tval != TV_RANDART) info.add("...ただし装備していなければならない。");
	}

	s16b power = object_power(o_ptr);
	// The range test also rejects negative results from object_power, for which no lines are
	// added.
	if (power >= 0 && power < power_max && powers_type) {
		info.add("以下の力を授ける...");
		info.add(english_others ? powers_type[power].name : powers_type[power].jname);
		info.add("...ただし装備していなければならない。");
	}

	if (o_ptr->tval == TV_LITE) {
		// The sentence is formatted at run time, so its buffer goes into store and lives as long
		// as the list does.
		info.store.emplace_back(128);
		char *buf = info.store.back().data();
		info.add(object_light_text(buf, 128, o_ptr->tval, f[2], f[3]));
	}
}

// A light source gets its radius written into buf. Any other object gets a fixed sentence or null
// and buf is not touched, so such callers may pass null with size 0.
cptr object_light_text(char *buf, size_t n, int tval, u32b f3, u32b f4)
{
	// The three flags add up instead of the largest winning: LITE1 with LITE3 gives a radius of 4.
	int r = ((f3 & TR3_LITE1) ? 1 : 0) + ((f4 & TR4_LITE2) ? 2 : 0) + ((f4 & TR4_LITE3) ? 3 : 0);
	if (tval == TV_LITE) {
		strnfmt(buf, n,
		    (f4 & TR4_FUEL_LITE) ? "それは燃料補給によって明かり(半径 %d)を授ける。" : "それは永遠なる明かり(半径 %d)を授ける。",
		    r);
		return buf;
	}
	return r ? "それは明かりを授ける。" : nullptr;
}

// One sentence per ability: which word, which bit, and the sentence.
struct info_flag {
	// Indexes the array filled in identify_fully_aux, so flags3 is word 2 and esp is word 5. A
	// wrong index still compiles and tests an unrelated ability.
	int word; // 0..4 flags1..flags5, 5 esp
	u32b bit;
	cptr text;
};

// Relies on a variable named f in the calling function, holding the six flag words.
#define TEST(w, b) (f[(w)] & (b))

// The line of every ability of the list the words hold, in list order.
template <size_t N>
static void add_lines(info_lines &info, const u32b f[6], const info_flag (&list)[N])
{
	for (const info_flag &x : list)
		if (TEST(x.word, x.bit)) info.add(x.text);
}

// Step 10: one line per ability, in the order of the table.
static void gather_flags(const object_type *o_ptr, info_lines &info, u32b f[6])
{
	// Some bits are worded differently on a trap kit, so the kind is settled once, before the
	// lists are walked.
	bool kit = o_ptr->tval == TV_TRAPKIT;
	// Tied to the artifact's index, not to a flag, so it cannot be a row in the tables below.
	if (o_ptr->name1 == 14) info.add("それは時空連続体が歪められるのを邪魔する。");
	// The four strengths share one sentence, so an object with several of these bits still gets a
	// single line.
	if (TEST(3, TR4_ANTIMAGIC_50 | TR4_ANTIMAGIC_30 | TR4_ANTIMAGIC_20 | TR4_ANTIMAGIC_10))
		info.add("それは反魔法フィールドを生成する。");

	static const info_flag first[] = {
		{ 0, TR1_STR, "それは腕力に影響を及ぼす。" },
		{ 0, TR1_INT, "それは知能に影響を及ぼす。" },
		{ 0, TR1_WIS, "それは賢さに影響を及ぼす。" },
		{ 0, TR1_DEX, "それは器用さに影響を及ぼす。" },
		{ 0, TR1_CON, "それは耐久力に影響を及ぼす。" },
		{ 0, TR1_CHR, "それは魅力に影響を及ぼす。" },
	};
	add_lines(info, f, first);
	if (TEST(0, TR1_STEALTH)) info.add(kit ? "それは見つかりにくい。" : "それは隠密能力に影響を及ぼす。");

	static const info_flag second[] = {
		{ 0, TR1_SEARCH, "それは探索能力に影響を及ぼす。" },
		{ 0, TR1_INFRA, "それは赤外線視力に影響を及ぼす。" },
		{ 0, TR1_TUNNEL, "それは採掘能力に影響を及ぼす。" },
		{ 0, TR1_SPEED, "それはスピードに影響を及ぼす。" },
		{ 0, TR1_BLOWS, "それは打撃回数に影響を及ぼす。" },
		{ 4, TR5_CRIT, "それはクリティカルヒットの確率に影響を及ぼす。" },
		{ 4, TR5_LUCK, "それは幸運に影響を及ぼす。" },
		{ 0, TR1_BRAND_ACID, "それは酸によって大きなダメージを与える。" },
		{ 0, TR1_BRAND_ELEC, "それは電撃によって大きなダメージを与える。" },
		{ 0, TR1_BRAND_FIRE, "それは火炎によって大きなダメージを与える。" },
		{ 0, TR1_BRAND_COLD, "それは冷気によって大きなダメージを与える。" },
		{ 0, TR1_BRAND_POIS, "それは敵を毒する。" },
		{ 0, TR1_CHAOTIC, "それはカオス的な効果を及ぼす。" },
		{ 0, TR1_VAMPIRIC, "それは敵からヒットポイントを吸収する。" },
		{ 0, TR1_IMPACT, "それは地震を起こすことができる。" },
		{ 0, TR1_VORPAL, "それは非常に切れ味が鋭く敵を切断することができる。" },
		{ 4, TR5_WOUNDING, "それは非常に切れ味が鋭く敵を出血させることができる。" },
	};
	add_lines(info, f, second);

	// The stronger form hides the weaker: an object with both dragon bits gets only the first
	// sentence. Demons and undead follow the same pattern below, except that their stronger bits
	// are in word 4.
	if (TEST(0, TR1_KILL_DRAGON)) info.add("それはドラゴンにとっての天敵である。");
	else if (TEST(0, TR1_SLAY_DRAGON)) info.add("それはドラゴンに対して特に恐るべき力を発揮する。");
	if (TEST(0, TR1_SLAY_ORC)) info.add("それはオークに対して特に恐るべき力を発揮する。");
	if (TEST(0, TR1_SLAY_TROLL)) info.add("それはトロルに対して特に恐るべき力を発揮する。");
	if (TEST(0, TR1_SLAY_GIANT)) info.add("それはジャイアントに対して特に恐るべき力を発揮する。");
	if (TEST(4, TR5_KILL_DEMON)) info.add("それはデーモンにとっての天敵である。");
	else if (TEST(0, TR1_SLAY_DEMON)) info.add("それはデーモンに対して聖なる力を発揮する。");
	if (TEST(4, TR5_KILL_UNDEAD)) info.add("それはアンデッドにとっての天敵である。");
	else if (TEST(0, TR1_SLAY_UNDEAD)) info.add("それはアンデッドに対して聖なる力を発揮する。");
	if (TEST(0, TR1_SLAY_EVIL)) info.add("それは邪悪なる存在に対して聖なる力で攻撃する。");
	if (TEST(0, TR1_SLAY_ANIMAL)) info.add("それは自然界の動物に対して特に恐るべき力を発揮する。");
	if (TEST(0, TR1_MANA)) info.add("それはあなたの最大ＭＰに影響を与える。");
	if (TEST(0, TR1_SPELL)) info.add("それはあなたの呪文の効果に影響を与える。");
	if (TEST(1, TR2_INVIS)) info.add("それはあなたを透明にする。");
	if (TEST(1, TR2_LIFE)) info.add("それはあなたの最大ＨＰに影響を与える。");

	// The second word means other things on a trap kit.
	static const info_flag worn[] = {
		{ 1, TR2_SUST_STR, "それはあなたの腕力を維持する。" },
		{ 1, TR2_SUST_INT, "それはあなたの知能を維持する。" },
		{ 1, TR2_SUST_WIS, "それはあなたの賢さを維持する。" },
		{ 1, TR2_SUST_DEX, "それはあなたの器用さを維持する。" },
		{ 1, TR2_SUST_CON, "それはあなたの耐久力を維持する。" },
		{ 1, TR2_SUST_CHR, "それはあなたの魅力を維持する。" },
		{ 1, TR2_IM_ACID, "それは酸に対する完全な免疫を授ける。" },
		{ 1, TR2_IM_ELEC, "それは電撃に対する完全な免疫を授ける。" },
		{ 1, TR2_IM_FIRE, "それは火に対する完全な免疫を授ける。" },
	};
	static const info_flag trap[] = {
		{ 1, TRAP2_AUTOMATIC_5, "It can rearm itself." },
		{ 1, TRAP2_AUTOMATIC_99, "It rearms itself." },
		{ 1, TRAP2_KILL_GHOST, "それは幽霊に効果的である。" },
		{ 1, TRAP2_TELEPORT_TO, "それはモンスターをあなたのそばへ引き寄せる。" },
		{ 1, TRAP2_ONLY_DRAGON, "それはドラゴンにしか効果がない。" },
		{ 1, TRAP2_ONLY_DEMON, "それは悪魔にしか効果がない。" },
		{ 1, TRAP2_ONLY_UNDEAD, "それはアンデッドにしか効果がない。" },
		{ 1, TRAP2_ONLY_ANIMAL, "それは動物にしか効果がない。" },
		{ 1, TRAP2_ONLY_EVIL, "それは邪悪なモンスターにしか効果がない。" },
	};
	// The two tables read the same word, so only one of them may be applied to an object; the kit
	// test chooses which.
	if (!kit) {
		add_lines(info, f, worn);
	} else {
		add_lines(info, f, trap);
	}

	static const info_flag third[] = {
		{ 1, TR2_IM_COLD, "それは寒さに対する完全な免疫を授ける。" },
		{ 1, TR2_FREE_ACT, "それは麻痺に対する完全な免疫を授ける。" },
		{ 1, TR2_HOLD_LIFE, "それは生命力吸収に対する耐性を授ける。" },
		{ 1, TR2_RES_FEAR, "それは恐怖への完全な耐性を授ける。" },
		{ 1, TR2_RES_ACID, "それは酸への耐性を授ける。" },
		{ 1, TR2_RES_ELEC, "それは電撃への耐性を授ける。" },
		{ 1, TR2_RES_FIRE, "それは火への耐性を授ける。" },
		{ 1, TR2_RES_COLD, "それは寒さへの耐性を授ける。" },
		{ 1, TR2_RES_POIS, "それは毒への耐性を授ける。" },
		{ 1, TR2_RES_LITE, "それは閃光への耐性を授ける。" },
		{ 1, TR2_RES_DARK, "それは暗黒への耐性を授ける。" },
		{ 1, TR2_RES_BLIND, "それは盲目への耐性を授ける。" },
		{ 1, TR2_RES_CONF, "それは混乱への耐性を授ける。" },
		{ 1, TR2_RES_SOUND, "それは轟音への耐性を授ける。" },
		{ 1, TR2_RES_SHARDS, "それは破片への耐性を授ける。" },
		{ 3, TR4_IM_NETHER, "それは地獄に対する完全な免疫を授ける。" },
		{ 1, TR2_RES_NETHER, "それは地獄への耐性を授ける。" },
		{ 1, TR2_RES_NEXUS, "それは因果混乱への耐性を授ける。" },
		{ 1, TR2_RES_CHAOS, "それはカオスへの耐性を授ける。" },
		{ 1, TR2_RES_DISEN, "それは劣化への耐性を授ける。" },
		{ 2, TR3_WRAITH, "それはあなたを幽体化する。" },
		{ 2, TR3_FEATHER, "それは宙に浮くことを可能にする。" },
		{ 3, TR4_FLY, "それは空を飛ぶことを可能にする。" },
		{ 3, TR4_CLIMB, "それは高い山に登ることを可能にする。" },
	};
	add_lines(info, f, third);

	// Light sources already received their radius line in gather_texts, and this test keeps them
	// from getting a second one.
	if (o_ptr->tval != TV_LITE) {
		cptr glow = object_light_text(nullptr, 0, o_ptr->tval, f[2], f[3]);
		if (glow) info.add(glow);
	}
	if (TEST(2, TR3_SEE_INVIS)) info.add("それは透明なモンスターを見ることを可能にする。");

	static const info_flag esp[] = {
		{ 5, ESP_ORC, "それはオークの存在を感知する能力を授ける。" },
		{ 5, ESP_TROLL, "それはトロルの存在を感知する能力を授ける。" },
		{ 5, ESP_DRAGON, "それはドラゴンの存在を感知する能力を授ける。" },
		{ 5, ESP_SPIDER, "それは蜘蛛の存在を感知する能力を授ける。" },
		{ 5, ESP_GIANT, "それは巨人の存在を感知する能力を授ける。" },
		{ 5, ESP_DEMON, "それは悪魔の存在を感知する能力を授ける。" },
		{ 5, ESP_UNDEAD, "それはアンデッドの存在を感知する能力を授ける。" },
		{ 5, ESP_EVIL, "それは邪悪な存在を感知する能力を授ける。" },
		{ 5, ESP_ANIMAL, "それは動物の存在を感知する能力を授ける。" },
		{ 5, ESP_DRAGONRIDER, "それは竜騎士の存在を感知する能力を授ける。" },
		{ 5, ESP_GOOD, "それは善良な存在を感知する能力を授ける。" },
		{ 5, ESP_NONLIVING, "それは生物でないモンスターの存在を感知する能力を授ける。" },
		{ 5, ESP_UNIQUE, "それはユニークの存在を感知する能力を授ける。" },
	};
	// Full telepathy replaces the list of separate senses, even when some of those bits are also
	// set.
	if (TEST(5, ESP_ALL)) {
		info.add("それはテレパシー能力を授ける。");
	} else {
		add_lines(info, f, esp);
	}

	static const info_flag fourth[] = {
		{ 2, TR3_SLOW_DIGEST, "それはあなたの新陳代謝を遅くする。" },
		{ 2, TR3_REGEN, "それは体力回復力を強化する。" },
		{ 1, TR2_REFLECT, "それは矢やボルトを反射する。" },
		{ 2, TR3_SH_FIRE, "それは炎のバリアを張る。" },
		{ 2, TR3_SH_ELEC, "それは電気のバリアを張る。" },
		{ 2, TR3_NO_MAGIC, "それは反魔法バリアを張る。" },
		{ 2, TR3_NO_TELE, "それはテレポートを邪魔する。" },
		{ 2, TR3_XTRA_MIGHT, "それは矢／ボルト／弾をより強力に発射することができる。" },
		{ 2, TR3_XTRA_SHOTS, "それは矢／ボルト／弾を非常に早く発射することができる。" },
		{ 4, TR5_DRAIN_MANA, "それは魔力を吸収する。" },
		{ 4, TR5_DRAIN_HP, "それは生命力を吸収する。" },
		{ 2, TR3_DRAIN_EXP, "それは経験値を吸い取る。" },
		{ 2, TR3_TELEPORT, "それはランダムなテレポートを引き起こす。" },
		{ 2, TR3_AGGRAVATE, "それは付近のモンスターを怒らせる。" },
		{ 2, TR3_BLESSED, "それは神に祝福されている。" },
		{ 3, TR4_AUTO_ID, "それは全てのアイテムを鑑定する。" },
		{ 3, TR4_NEVER_BLOW, "それは攻撃できない。" },
		{ 3, TR4_BLACK_BREATH, "それはあなたを黒い息で満たす。" },
	};
	add_lines(info, f, fourth);

	// The identity bit must be set before a curse strength is named, so an object that has the
	// permanent or heavy flag but is not cursed now gets none of these lines. The strongest form
	// that applies is shown alone.
	if (o_ptr->ident & IDENT_CURSED) {
		if (TEST(2, TR3_PERMA_CURSE)) info.add("それは永遠の呪いがかけられている。");
		else if (TEST(2, TR3_HEAVY_CURSE)) info.add("それは強力な呪いがかけられている。");
		else info.add("それは呪われている。");
	}

	static const info_flag fifth[] = {
		{ 2, TR3_TY_CURSE, "それは太古の忌まわしい呪いがかかっている。" },
		{ 3, TR4_VAEL_CURSE, "それは太古のモルゴスの呪いがかかっている。" },
		{ 3, TR4_CLONE, "それはモンスターのクローンを作る。" },
		{ 3, TR4_CURSE_NO_DROP, "それは呪われていると手放すことができない。" },
		{ 2, TR3_AUTO_CURSE, "それはそれ自身に呪いをかけなおすことができる。" },
		{ 3, TR4_CAPACITY, "それはより多くの魔力を蓄えることができる。" },
		{ 3, TR4_CHEAPNESS, "それはより少ない魔力で魔法を使うことができる。" },
		{ 3, TR4_FAST_CAST, "それはより速く魔法を使うことができる。" },
		{ 3, TR4_CHARGING, "それは魔力を回復するのが速い。" },
	};
	add_lines(info, f, fifth);

	const u32b ignore_all = TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD;
	// Comparing with the whole mask requires all four bits; a plain non-zero test would pass with
	// one. An object with three of them takes the other branch and gets three separate lines.
	if ((f[2] & ignore_all) == ignore_all) {
		info.add("それは酸、冷気、電撃、火炎では傷つかない。");
	} else {
		if (TEST(2, TR3_IGNORE_ACID)) info.add("それは酸では傷つかない。");
		if (TEST(2, TR3_IGNORE_ELEC)) info.add("それは電撃では傷つかない。");
		if (TEST(2, TR3_IGNORE_FIRE)) info.add("それは火炎では傷つかない。");
		if (TEST(2, TR3_IGNORE_COLD)) info.add("それは冷気では傷つかない。");
	}
}

// The lines on the screen, page by page, until the player has seen them.
static void show_info(const info_lines &info)
{
	// Over a store or another screen the key goes back there, not to the map.
	byte old_icky = character_icky;
	// Taken from the saved value, because character_icky is about to be set and would then always
	// read as true.
	bool over_screen = old_icky != 0;
	character_icky = TRUE;
	// Paired with Term_load below. Any exit added between the two must restore the screen as well.
	Term_save();
	Term_clear();
	prt("アイテムの能力:", 1, 31);
	// Text fills rows 2 to 21, so a page holds 20 lines and 45 lines take pages of 20, 20 and 5.
	int k = 2;
	for (int i = 0; i < info.n; i++) {
		c_prt(info.color[i], info.text[i], k++, 10);
		// The second test avoids an empty last page: with exactly 20 lines the closing prompt goes
		// on row 22 without a pause before it.
		if (k == 22 && i + 1 < info.n) {
			prt("-- 続く --", k, 15);
			inkey();
			// Blanks rows 22 down to 3 and leaves k at 2, ready for the next page; row 2 is
			// overwritten by that page's first line.
			for (; k > 2; k--) prt("", k, 0);
		}
	}
	prt(over_screen ? "[何かキーを押すと戻ります]" : "[何かキーを押すとゲームに戻ります]", k, 26);
	inkey();
	Term_load();
	// Restores the earlier value instead of clearing it, so a store or other screen underneath
	// keeps its own state.
	character_icky = old_icky;
}

// Collects all lines first and then sends them to one of two outputs: the given file, or the
// screen when fff is null. The result is FALSE only when there was nothing to say, and in that
// case neither output is touched.
bool identify_fully_aux(object_type *o_ptr, FILE *fff)
{
	u32b f[6];
	// The order of these arguments fixes the word numbers used by TEST and info_flag, with esp
	// last.
	object_flags(o_ptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
	info_lines info;
	// The texts come before the ability lines simply because this call comes first; both functions
	// append to the same list. The second argument turns on the kind description and some of the
	// blank separators, which a file does without.
	gather_texts(o_ptr, !fff, info, f);
	gather_flags(o_ptr, info, f);
	if (!info.n) return FALSE;

	if (fff) {
		// Colours have no place in a file, so only the text is written, indented by three spaces.
		for (int i = 0; i < info.n; i++) std::fprintf(fff, "   %s\n", info.text[i]);
		return TRUE;
	}
	show_info(info);
	return TRUE;
}
