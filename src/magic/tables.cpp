// The built-in power table, the realm names and small spell-side helpers.
#include "magic/tables.h"

#include "core/z-util.h"

// Holds the fixed data behind the power menu and the magic realms, with two small helpers.
// powers_type_init gives the starting rows, while the running game reads powers through
// powers_type and power_max, so the list in use can be longer than the built-in one. The two realm
// tables are parallel, English and Japanese, and share the realm number as their row. find_realm
// turns an English name back into that number, and sroot gives whole-number square roots. These
// stat numbers serve the power rows below and index stat_cur when a power is rolled.
#define P_STR 0
#define P_INT 1
#define P_WIS 2
#define P_DEX 3
#define P_CON 4
// The highest stat number the power roll accepts, since power_roll treats 6 and above as a stat of
// nothing.
#define P_CHR 5

// A row's position is the power's number, used to index p_ptr->powers and to find the effect, so
// rows must not be reordered or inserted in the middle. Each row holds the English and Japanese
// names, a description, the texts for gaining and losing the power, then level, cost, stat and
// difficulty. Eat rock is row 11: level 8, cost 12, constitution, difficulty 18. Its payment is 7
// to 12 points. At character level 20, unstunned, the difficulty drops by (20 - 8) / 3 = 4 to 14.
// Rows with cost 0 skip the gates, payment and roll in power_chance.
const power_type powers_type_init[POWER_MAX_INIT] = {
	{ "spit acid", "酸の唾", "あなたは酸を吹きかけることができる。", "酸を吐く能力を得た。", "酸を吐く能力を失った。", 9, 9, P_DEX, 15 },
	{ "fire breath", "炎のブレス", "あなたは炎のブレスを吐くことができる。", "炎のブレスを吐く能力を得た。", "炎のブレスを吐く能力を失った。", 20, 10, P_CON, 18 },
	{ "hypnotic gaze", "催眠眼", "あなたは睨みつけて相手を眠らせることができる。", "催眠眼の能力を得た。", "催眠眼の能力を失った。", 12, 12, P_CHR, 18 },
	{ "telekinesis", "念動力", "あなたは念動力で物を引き寄せることができる。", "念動力の能力を得た。", "念動力の能力を失った。", 9, 9, P_WIS, 14 },
	{ "teleport", "テレポート", "あなたは自分の意思でテレポートできる。", "自分の意思でテレポートする能力を得た。", "自分の意思でテレポートする能力を失った。", 7, 7, P_WIS, 15 },
	{ "mind blast", "精神攻撃", "あなたは精神の力で敵を攻撃できる。", "精神攻撃の能力を得た。", "精神攻撃の能力を失った。", 5, 3, P_WIS, 15 },
	{ "emit radiation", "放射能", "あなたは放射能を発することができる。", "放射能を発する能力を得た。", "放射能を発する能力を失った。", 15, 15, P_CON, 14 },
	{ "vampiric drain", "吸血ドレイン", "あなたは敵から生命力を吸い取ることができる。", "生命力を吸い取る能力を得た。", "生命力を吸い取る能力を失った。", 4, 5, P_CON, 9 },
	{ "smell metal", "金属嗅覚", "あなたは近くの金属の匂いを嗅ぎ分けられる。", "金属の匂いを嗅ぎ分ける能力を得た。", "金属の匂いを嗅ぎ分ける能力を失った。", 3, 2, P_INT, 12 },
	{ "smell monsters", "敵臭嗅覚", "あなたは近くのモンスターの匂いを嗅ぎ分けられる。", "モンスターの匂いを嗅ぎ分ける能力を得た。", "モンスターの匂いを嗅ぎ分ける能力を失った。", 5, 4, P_INT, 15 },
	{ "blink", "短距離テレポート", "あなたは短い距離をテレポートできる。", "短い距離をテレポートする能力を得た。", "短い距離をテレポートする能力を失った。", 3, 3, P_WIS, 12 },
	{ "eat rock", "岩食い", "あなたは硬い岩を食べることができる。", "岩を食べる能力を得た。", "岩を食べる能力を失った。", 8, 12, P_CON, 18 },
	{ "swap position", "位置交換", "あなたは他の者と場所を入れ替わることができる。", "他人の靴で一マイル歩くような気分がする。", "あなたは自分の靴に留まる感じがする。", 15, 12, P_DEX, 16 },
	{ "shriek", "叫び", "あなたは身の毛もよだつ叫び声を上げることができる。", "叫び声を上げる能力を得た。", "叫び声を上げる能力を失った。", 4, 4, P_CON, 6 },
	{ "illuminate", "照明", "あなたは辺りを明るく照らすことができる。", "辺りを照らす能力を得た。", "辺りを照らす能力を失った。", 3, 2, P_INT, 10 },
	{ "detect curses", "呪い感知", "あなたは呪いを感じ取ることができる。", "呪いを感じ取る能力を得た。", "呪いを感じ取る能力を失った。", 7, 14, P_WIS, 14 },
	{ "berserk", "肉体野獣化", "あなたは狂戦士のように戦うことができる。", "野獣のように暴れる能力を得た。", "野獣のように暴れる能力を失った。", 8, 8, P_STR, 14 },
	{ "polymorph", "変身", "あなたは自分の姿を変えることができる。", "自分の姿を変える能力を得た。", "自分の姿を変える能力を失った。", 18, 20, P_CON, 18 },
	{ "midas touch", "ミダス王の手", "あなたは物を金に変えることができる。", "物を金に変える能力を得た。", "物を金に変える能力を失った。", 10, 5, P_INT, 12 },
	{ "grow mold", "カビ発生", "あなたは周りにカビを生やすことができる。", "カビを生やす能力を得た。", "カビを生やす能力を失った。", 1, 6, P_CON, 14 },
	{ "resist elements", "元素耐性", "あなたは元素の攻撃に一時的に耐えられる。", "元素に耐える能力を得た。", "元素に耐える能力を失った。", 10, 12, P_CON, 12 },
	{ "earthquake", "地震", "あなたは地震を起こすことができる。", "地震を起こす能力を得た。", "地震を起こす能力を失った。", 12, 12, P_STR, 16 },
	{ "eat magic", "魔力食い", "あなたは魔法の道具から魔力を吸い取ることができる。", "魔力を食べる能力を得た。", "魔力を食べる能力を失った。", 17, 1, P_WIS, 15 },
	{ "weigh magic", "魔力感知", "あなたは持ち物の魔力を感じ取ることができる。", "魔力を感じ取る能力を得た。", "魔力を感じ取る能力を失った。", 6, 6, P_INT, 10 },
	{ "sterilize", "増殖阻止", "あなたは周りの生き物の増殖を止めることができる。", "増殖を止める能力を得た。", "増殖を止める能力を失った。", 20, 40, P_CHR, 18 },
	{ "panic hit", "ヒット＆アウェイ", "あなたは攻撃してすぐに逃げることができる。", "攻撃して逃げる能力を得た。", "攻撃して逃げる能力を失った。", 10, 12, P_DEX, 14 },
	{ "dazzle", "眩惑", "あなたは周りの者の目をくらませることができる。", "目をくらませる能力を得た。", "目をくらませる能力を失った。", 7, 15, P_CHR, 8 },
	{ "spear of darkness", "闇のスピア", "あなたは闇の槍を放つことができる。", "闇の槍を放つ能力を得た。", "闇の槍を放つ能力を失った。", 7, 10, P_WIS, 9 },
	{ "recall", "帰還", "あなたは町とダンジョンの間を帰還できる。", "帰還する能力を得た。", "帰還する能力を失った。", 17, 50, P_INT, 16 },
	{ "banish evil", "邪悪消滅", "あなたは邪悪な者を消し去ることができる。", "邪悪を消し去る能力を得た。", "邪悪を消し去る能力を失った。", 25, 25, P_WIS, 18 },
	{ "cold touch", "凍結の手", "あなたは触れた相手を凍らせることができる。", "触れたものを凍らせる能力を得た。", "触れたものを凍らせる能力を失った。", 2, 2, P_CON, 11 },
	{ "throw object", "アイテム投げ", "あなたは物を力強く投げることができる。", "物を力強く投げる能力を得た。", "物を力強く投げる能力を失った。", 1, 10, P_STR, 6 },
	{ "find secret passages", "隠し通路発見", "あなたは隠された通路を見つけることができる。", "隠し通路を見つける能力を得た。", "隠し通路を見つける能力を失った。", 15, 15, P_DEX, 12 },
	{ "detect doors and traps", "ドアと罠感知", "あなたは近くのドアと罠を感じ取ることができる。", "ドアと罠を感じ取る能力を得た。", "ドアと罠を感じ取る能力を失った。", 5, 5, P_WIS, 10 },
	{ "create food", "食糧生成", "あなたは食糧を作り出すことができる。", "食糧を作り出す能力を得た。", "食糧を作り出す能力を失った。", 15, 10, P_INT, 10 },
	{ "remove fear", "恐怖除去", "あなたは恐怖を振り払うことができる。", "恐怖を振り払う能力を得た。", "恐怖を振り払う能力を失った。", 3, 5, P_WIS, 8 },
	{ "set explosive rune", "爆発のルーン", "あなたは爆発のルーンを描くことができる。", "爆発のルーンを描く能力を得た。", "爆発のルーンを描く能力を失った。", 25, 35, P_INT, 15 },
	{ "stone to mud", "岩石溶解", "あなたは岩を泥に変えることができる。", "岩を泥に変える能力を得た。", "岩を泥に変える能力を失った。", 20, 10, P_STR, 12 },
	{ "poison dart", "毒のダーツ", "あなたは毒のダーツを投げることができる。", "毒のダーツを投げる能力を得た。", "毒のダーツを投げる能力を失った。", 12, 8, P_DEX, 14 },
	{ "magic missile", "マジック・ミサイル", "あなたはマジック・ミサイルを放つことができる。", "マジック・ミサイルを放つ能力を得た。", "マジック・ミサイルを放つ能力を失った。", 2, 2, P_INT, 9 },
	{ "grow trees", "樹木成長", "あなたは周りに木を生やすことができる。", "木を生やす能力を得た。", "木を生やす能力を失った。", 2, 6, P_CHR, 3 },
	{ "cold breath", "冷気のブレス", "あなたは冷気のブレスを吐くことができる。", "冷気のブレスを吐く能力を得た。", "冷気のブレスを吐く能力を失った。", 20, 10, P_CON, 18 },
	{ "chaos breath", "カオスのブレス", "あなたはカオスのブレスを吐くことができる。", "カオスのブレスを吐く能力を得た。", "カオスのブレスを吐く能力を失った。", 20, 10, P_CON, 18 },
	{ "elemental breath", "エレメントのブレス", "あなたはエレメントのブレスを吐くことができる。", "エレメントのブレスを吐く能力を得た。", "エレメントのブレスを吐く能力を失った。", 20, 10, P_CON, 18 },
	{ "change the world", "世界変化", "あなたは周りの世界を作り変えることができる。", "世界を作り変える能力を得た。", "世界を作り変える能力を失った。", 1, 30, P_CHR, 6 },
	{ "scare monster", "モンスター恐慌", "あなたはモンスターを怯えさせることができる。", "モンスターを怯えさせる能力を得た。", "モンスターを怯えさせる能力を失った。", 4, 3, P_INT, 3 },
	{ "restore life", "経験値回復", "あなたは失った経験値を取り戻すことができる。", "経験値を取り戻す能力を得た。", "経験値を取り戻す能力を失った。", 30, 30, P_WIS, 18 },
	{ "summon monsters", "モンスター召喚", "あなたはモンスターを呼び出すことができる。", "モンスターを呼び出す能力を得た。", "モンスターを呼び出す能力を失った。", 0, 0, P_STR, 0 },
	{ "necromantic powers", "死霊魔術", "あなたは死霊魔術を使うことができる。", "死霊魔術を使う能力を得た。", "死霊魔術を使う能力を失った。", 0, 0, P_STR, 0 },
	{ "Rohan's Knight's Powers", "ローハンの騎士の能力", "あなたはローハンの騎士の力を使うことができる。", "ローハンの騎士の力を使う能力を得た。", "ローハンの騎士の力を使う能力を失った。", 0, 0, P_STR, 0 },
	{ "Dragon's Powers", "竜の能力", "あなたはヴォスクの竜の力を使うことができる。", "ヴォスクの竜の力を使う能力を得た。", "ヴォスクの竜の力を使う能力を失った。", 0, 0, P_STR, 0 },
	{ "Death Mold's Powers", "デス・モルドの能力", "あなたはデス・モルドの力を使うことができる。", "デス・モルドの力を使う能力を得た。", "デス・モルドの力を使う能力を失った。", 0, 0, P_STR, 0 },
	{ "Hypnotize Pet", "ペット催眠", "あなたはペットを催眠状態にすることができる。", "ペットを催眠状態にする能力を得た。", "ペットを催眠状態にする能力を失った。", 0, 0, P_STR, 0 },
	{ "Awaken hypnotized pet", "ペットを催眠から起こす", "あなたは催眠状態のペットを起こすことができる。", "催眠状態のペットを起こす能力を得た。", "催眠状態のペットを起こす能力を失った。", 0, 0, P_STR, 0 },
	{ "Incarnate", "憑依", "あなたは他の肉体に憑依することができる。", "肉体が手に入れなければという気分になった。", "新しい肉体が欲しいという気分が消えた。", 0, 0, P_STR, 0 },
	{ "magic map", "魔法の地図", "あなたは周囲の地形を感じ取ることができる。", "周囲の地形を感じ取る能力を得た。", "周囲の地形を感じ取る能力を失った。", 7, 10, P_WIS, 15 },
	{ "lay trap", "罠設置", "あなたは罠を仕掛けることができる。", "罠を仕掛ける能力を得た。", "罠を仕掛ける能力を失った。", 1, 1, P_DEX, 1 },
	{ "Merchant abilities", "商人の能力", "あなたは商人の技を使うことができる。", "商人の技を使う能力を得た。", "商人の技を使う能力を失った。", 0, 0, P_STR, 0 },
	{ "turn pet into companion", "ペットを仲間に変える", "あなたはペットを仲間にすることができる。", "ペットを仲間にする能力を得た。", "ペットを仲間にする能力を失った。", 2, 10, P_CHR, 10 },
	{ "turn into a bear", "熊変身", "あなたは熊に姿を変えることができる(しばらくすると元の姿に戻る)。", "突然、熊人の能力を得た。", "熊人の能力を失った。", 2, 5, P_CON, 5 },
	{ "sense dodge sucess", "回避率感知", "あなたは攻撃をかわせる見込みを感じ取ることができる。", "回避の見込みを感じ取る能力を得た。", "回避の見込みを感じ取る能力を失った。", 0, 0, P_STR, 0 },
};

// The list in use, null until it is set up; power_activate checks for that before indexing. It is
// not const, unlike the starting table, so its records can be changed or added to.
power_type *powers_type;
// The number of records in powers_type, and the bound that the menu and the command check a
// power's number against. It has to agree with the length of that list, and p_ptr->powers must
// have as many entries, because select_power reads it up to this count.
s16b power_max;

// The row is the realm number, the first column the name and the second the description. Row 0
// stands for having no realm. Names fill rows 0 to 16, and the three rows after them are null, so
// code walking the table must stop before them or test for null. find_realm matches against these
// names, so changing one changes what a lookup accepts.
cptr const realm_names[REALM_ROWS][2] = {
	{ "no magic", "" },
	{ "Valarin", "Major realm.\nValarin realm powers comes from the valar, they are aimed at self protection\n and fighting evil." },
	{ "Magery", "Major realm.\nMagery realm is the most used realm of Middle Eearth, it provides a broad\nrange of spells to choose from." },
	{ "Shadow", "Major realm.\nShadow realm draws its powers from the night.\nIt contains lots of attack and utility spells." },
	{ "Chaos", "Minor realm.\nChaos realm main(and only) goal is attack spells, and it does them well." },
	{ "Nether", "Major realm.\nNether realm draws its powers from the foul corruptions of melkor.\nIt contains deadly spells." },
	{ "Crusade", "Minor realm.\nCrusade realm is aimed at enhancing fighting abilities against evil." },
	{ "Sigaldry", "Minor realm.\nSigaldry is a all-in-one realm, with bits of everything, plus some\nspecific spells." },
	{ "Symbiotic", "Specific realm.\n" },
	{ "Music", "Specific realm.\n" },
	{ "Magic", "Major realm.\nMagic realm is a derivate of Magery." },
	{ "Prayer", "Major realm.\nPrayer realm is a derivate of Valarin." },
	{ "Illusion", "Major realm.\nIllusion realm tries to confuse and trick monsters." },
	{ "Tribal", "Minor realm.\nTribal realm calls upon the forces of nature. But it sometimes comes\nat a cost." },
	{ "Druidic", "Specific realm.\n" },
	{ "Daemon", "Specific realm.\n" },
	{ "Spirit", "Minor realm.\nSpirit realm is the realm of the mind, it enhances powers of the mind over\nother minds or even matter." },
	{ nullptr, nullptr },
	{ nullptr, nullptr },
	{ nullptr, nullptr },
};

// Must keep the same row order as realm_names, since one realm number indexes both: row 2 is
// Magery there and 魔道 here. The null rows sit at the same places too. find_realm does not look in
// this table, so a Japanese name is not found by it.
cptr const J_realm_names[REALM_ROWS][2] = {
	{ "魔法なし", "" },
	{ "神霊", "大領域。.\nValarin realm powers comes from the valar, they are aimed at self protection\n and fighting evil." },
	{ "魔道", "大領域。\nMagery realm is the most used realm of Middle Eearth, it provides a broad\nrange of spells to choose from." },
	{ "影", "大領域。\nShadow realm draws its powers from the night. \nIt contains lots of attack and utility spells." },
	{ "カオス", "小領域。\nChaos realm main(and only) goal is attack spells, and it does them well." },
	{ "冥界", "大領域。\nNether realm draws its powers from the foul corruptions of melkor.\nIt contains deadly spells." },
	{ "戦闘", "小領域。\nCrusade realm is aimed at enhancing fighting abilities against evil." },
	{ "秘術", "小領域。\nSigaldry is a all-in-one realm, with bits of everything, plus some\nspecific spells." },
	{ "共生", "特別領域。\n" },
	{ "音楽", "特別領域。\n" },
	{ "魔法", "大領域。\nMagic realm is a derivate of Magery." },
	{ "祈祷", "大領域。\nPrayer realm is a derivate of Valarin." },
	{ "幻術", "大領域。\nIllusion realm tries to confuse and trick monsters." },
	{ "部族", "小領域。\nTribal realm calls upon the forces of nature. But it sometimes comes\nat a cost." },
	{ "ドルイド", "特別領域。\n" },
	{ "悪魔", "特別領域。\n" },
	{ "精神", "小領域。\nSpirit realm is the realm of the mind, it enhances powers of the mind over\nother minds or even matter." },
	{ nullptr, nullptr },
	{ nullptr, nullptr },
	{ nullptr, nullptr },
};

// Finds a realm's number from its English name, ignoring case: "Magery" and "magery" both give 2.
// The first match wins, so names need to stay distinct.
int find_realm(cptr name)
{
	// Starts at 1 because row 0 is the answer for no match. MAX_REALM must not go beyond 17, or
	// the comparison would be handed one of the null names.
	for (int r = 1; r < MAX_REALM; r++) {
		if (!stricmp(name, realm_names[r][0])) return r;
	}
	// An unknown name and "no magic" both end here, so a caller cannot tell them apart by the
	// result.
	return 0;
}

// The square root rounded down, in whole numbers, by Newton's method. For 17 the guesses run 17,
// 9, 5, 4; the next step gives 4 again, so the loop stops and returns 4.
s32b sroot(s32b n)
{
	// 0 and 1 are their own roots, and a negative number comes back unchanged. From here on n is
	// at least 2, so the guess stays at 1 or more and the division below never meets a zero.
	if (n < 2) return n;
	// Newton's step from above never overshoots below the root.
	s64b x = n, y = (x + 1) / 2;
	// Goes on only while the guess falls. Testing for a difference instead could loop for ever:
	// for 3 the guesses go 3, 2, 1 and then back up to 2, and the answer is the 1 held in x.
	while (y < x) {
		x = y;
		// The average of the guess and n divided by it. The sums are in 64 bits because the first
		// one, n + 1, would overflow 32 bits at the largest n.
		y = (x + n / x) / 2;
	}
	// The result is never larger than n, so narrowing it back to 32 bits loses nothing.
	return (s32b)x;
}
