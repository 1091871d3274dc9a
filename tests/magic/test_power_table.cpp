// The power families as tables: one effect row per built-in power, the
// built-in power records, and the three class power tables, each row as the
// game defines it.
#include "power_fixture.h"

namespace {

// Equal counts, numbers in range and a tally of one for each number together show that the row
// numbers are exactly 0 to POWER_MAX_INIT - 1. The rows may stand in any order, because the lookup
// is then checked by number and not by position.
TEST(PowerTable, EveryBuiltInPowerHasExactlyOneEffectRow)
{
	ASSERT_EQ(power_effect_count, POWER_MAX_INIT);
	std::vector<int> seen(POWER_MAX_INIT, 0);
	for (int i = 0; i < power_effect_count; i++) {
		int num = power_effects[i].num;
		// The range is asserted, not just expected, because num is the index into seen on the next
		// step and a stray number would write outside the vector.
		ASSERT_GE(num, 0);
		ASSERT_LT(num, POWER_MAX_INIT);
		seen[num]++;
		EXPECT_NE(power_effects[i].use, nullptr) << num;
	}
	// This pass goes by number, where the first went by row: a power left out shows as 0 and one
	// entered twice as 2. The lookup must then return a row that carries the number asked for.
	for (int n = 0; n < POWER_MAX_INIT; n++) {
		EXPECT_EQ(seen[n], 1) << "power " << n;
		const power_effect_row *row = power_effect_find(n);
		ASSERT_NE(row, nullptr) << n;
		EXPECT_EQ(row->num, n);
	}
	// Numbers past the built-in rows belong to the scripts that add them.
	EXPECT_EQ(power_effect_find(-1), nullptr);
	// The first number past the end is the boundary case: the last valid power is POWER_MAX_INIT -
	// 1.
	EXPECT_EQ(power_effect_find(POWER_MAX_INIT), nullptr);
	EXPECT_EQ(power_effect_find(1000), nullptr);
}

TEST(PowerTable, BuiltInRecordsHoldTheirNamesLevelsCostsStatsAndDifficulties)
{
	const struct {
		int num;
		cptr name, jname;
		// The four numbers of a row stand in this order, so power 0 reads level 9, cost 9, stat 3
		// and difficulty 15. Rows 47 to 54, 57 and 60 expect zero in all four.
		int level, cost, stat, diff;
	} rows[] = {
		{ 0, "spit acid", "酸の唾", 9, 9, 3, 15 },
		{ 1, "fire breath", "炎のブレス", 20, 10, 4, 18 },
		{ 2, "hypnotic gaze", "催眠眼", 12, 12, 5, 18 },
		{ 3, "telekinesis", "念動力", 9, 9, 2, 14 },
		{ 4, "teleport", "テレポート", 7, 7, 2, 15 },
		{ 5, "mind blast", "精神攻撃", 5, 3, 2, 15 },
		{ 6, "emit radiation", "放射能", 15, 15, 4, 14 },
		{ 7, "vampiric drain", "吸血ドレイン", 4, 5, 4, 9 },
		{ 8, "smell metal", "金属嗅覚", 3, 2, 1, 12 },
		{ 9, "smell monsters", "敵臭嗅覚", 5, 4, 1, 15 },
		{ 10, "blink", "短距離テレポート", 3, 3, 2, 12 },
		{ 11, "eat rock", "岩食い", 8, 12, 4, 18 },
		{ 12, "swap position", "位置交換", 15, 12, 3, 16 },
		{ 13, "shriek", "叫び", 4, 4, 4, 6 },
		{ 14, "illuminate", "照明", 3, 2, 1, 10 },
		{ 15, "detect curses", "呪い感知", 7, 14, 2, 14 },
		{ 16, "berserk", "肉体野獣化", 8, 8, 0, 14 },
		{ 17, "polymorph", "変身", 18, 20, 4, 18 },
		{ 18, "midas touch", "ミダス王の手", 10, 5, 1, 12 },
		{ 19, "grow mold", "カビ発生", 1, 6, 4, 14 },
		{ 20, "resist elements", "元素耐性", 10, 12, 4, 12 },
		{ 21, "earthquake", "地震", 12, 12, 0, 16 },
		{ 22, "eat magic", "魔力食い", 17, 1, 2, 15 },
		{ 23, "weigh magic", "魔力感知", 6, 6, 1, 10 },
		{ 24, "sterilize", "増殖阻止", 20, 40, 5, 18 },
		{ 25, "panic hit", "ヒット＆アウェイ", 10, 12, 3, 14 },
		{ 26, "dazzle", "眩惑", 7, 15, 5, 8 },
		{ 27, "spear of darkness", "闇のスピア", 7, 10, 2, 9 },
		{ 28, "recall", "帰還", 17, 50, 1, 16 },
		{ 29, "banish evil", "邪悪消滅", 25, 25, 2, 18 },
		{ 30, "cold touch", "凍結の手", 2, 2, 4, 11 },
		{ 31, "throw object", "アイテム投げ", 1, 10, 0, 6 },
		{ 32, "find secret passages", "隠し通路発見", 15, 15, 3, 12 },
		{ 33, "detect doors and traps", "ドアと罠感知", 5, 5, 2, 10 },
		{ 34, "create food", "食糧生成", 15, 10, 1, 10 },
		{ 35, "remove fear", "恐怖除去", 3, 5, 2, 8 },
		{ 36, "set explosive rune", "爆発のルーン", 25, 35, 1, 15 },
		{ 37, "stone to mud", "岩石溶解", 20, 10, 0, 12 },
		{ 38, "poison dart", "毒のダーツ", 12, 8, 3, 14 },
		{ 39, "magic missile", "マジック・ミサイル", 2, 2, 1, 9 },
		{ 40, "grow trees", "樹木成長", 2, 6, 5, 3 },
		{ 41, "cold breath", "冷気のブレス", 20, 10, 4, 18 },
		{ 42, "chaos breath", "カオスのブレス", 20, 10, 4, 18 },
		{ 43, "elemental breath", "エレメントのブレス", 20, 10, 4, 18 },
		{ 44, "change the world", "世界変化", 1, 30, 5, 6 },
		{ 45, "scare monster", "モンスター恐慌", 4, 3, 1, 3 },
		{ 46, "restore life", "経験値回復", 30, 30, 2, 18 },
		{ 47, "summon monsters", "モンスター召喚", 0, 0, 0, 0 },
		{ 48, "necromantic powers", "死霊魔術", 0, 0, 0, 0 },
		{ 49, "Rohan's Knight's Powers", "ローハンの騎士の能力", 0, 0, 0, 0 },
		{ 50, "Dragon's Powers", "竜の能力", 0, 0, 0, 0 },
		{ 51, "Death Mold's Powers", "デス・モルドの能力", 0, 0, 0, 0 },
		{ 52, "Hypnotize Pet", "ペット催眠", 0, 0, 0, 0 },
		{ 53, "Awaken hypnotized pet", "ペットを催眠から起こす", 0, 0, 0, 0 },
		{ 54, "Incarnate", "憑依", 0, 0, 0, 0 },
		{ 55, "magic map", "魔法の地図", 7, 10, 2, 15 },
		{ 56, "lay trap", "罠設置", 1, 1, 3, 1 },
		{ 57, "Merchant abilities", "商人の能力", 0, 0, 0, 0 },
		{ 58, "turn pet into companion", "ペットを仲間に変える", 2, 10, 5, 10 },
		{ 59, "turn into a bear", "熊変身", 2, 5, 4, 5 },
		{ 60, "sense dodge sucess", "回避率感知", 0, 0, 0, 0 },
	};
	// A built-in power added to the game needs a row here too, or this stops the test before any
	// record is compared.
	ASSERT_EQ(sizeof(rows) / sizeof(rows[0]), (size_t)POWER_MAX_INIT);
	for (auto &r : rows) {
		// The power number is used directly as the index, so a record moved to another place in
		// powers_type_init fails here even if its contents are unchanged.
		const power_type *p = &powers_type_init[r.num];
		EXPECT_STREQ(p->name, r.name) << r.num;
		EXPECT_STREQ(p->jname, r.jname) << r.num;
		EXPECT_EQ(p->level, r.level) << r.num;
		EXPECT_EQ(p->cost, r.cost) << r.num;
		EXPECT_EQ(p->stat, r.stat) << r.num;
		EXPECT_EQ(p->diff, r.diff) << r.num;
		// The three texts need only be present; their wording is not compared.
		EXPECT_TRUE(p->desc_text && p->gain_text && p->lose_text) << r.num;
	}
}

// The expected columns of one class power, in the order the tables below write them. The field
// mana is compared with mana_cost; the others share their names with magic_power.
struct class_row {
	int min_lev, mana, fail;
	cptr name, jname, desc;
};

// Compares a class table with the expected rows, position by position, so both content and order
// count. The caller passes the game's own count and, separately, the number of rows written in the
// test.
void expect_rows(const magic_power *table, int count, const class_row *want, int want_count)
{
	// Must come before the loop: i runs to count but also indexes want, so a longer game table
	// would read past the expected rows. A failed assertion leaves only this helper, which is
	// enough to skip the loop.
	ASSERT_EQ(count, want_count);
	for (int i = 0; i < count; i++) {
		EXPECT_EQ(table[i].min_lev, want[i].min_lev) << i;
		EXPECT_EQ(table[i].mana_cost, want[i].mana) << i;
		EXPECT_EQ(table[i].fail, want[i].fail) << i;
		EXPECT_STREQ(table[i].name, want[i].name) << i;
		EXPECT_STREQ(table[i].jname, want[i].jname) << i;
		EXPECT_STREQ(table[i].desc, want[i].desc) << i;
		// The menu offers the leading rows the level reaches.
		if (i) {
			// Levels may repeat but not fall. In the mind powers, for example, i = 3 compares 3
			// with 7 and passes; swapping those two rows would fail, as a menu that takes leading
			// rows could then hide a power already reached.
			EXPECT_LE(table[i - 1].min_lev, table[i].min_lev) << i;
		}
	}
}

TEST(ClassPowerTable, MindPowersRunInTheirOrder)
{
	static const class_row want[] = {
		{ 1, 1, 15, "Precognition", "霊視", "モンスター、罠、周囲の地形を感知する。高レベルでは周囲を明るくする。" },
		{ 2, 1, 20, "Neural Blast", "神経攻撃", "敵の精神に打撃を与える。" },
		{ 3, 2, 25, "Minor Displacement", "小転移", "短い距離をテレポートする。" },
		{ 7, 6, 35, "Major Displacement", "大転移", "テレポートする。高レベルでは他者もテレポートする。" },
		{ 9, 7, 50, "Domination", "精神支配", "モンスターを魅了する。" },
		{ 11, 7, 30, "Pulverise", "念動音波弾", "純粋な音による攻撃。" },
		{ 13, 12, 50, "Character Armour", "鎧化", "物理/元素の盾を作り出す。" },
		{ 15, 12, 60, "Psychometry", "サイコメトリー", "アイテムの感知/鑑定" },
		{ 18, 10, 45, "Mind Wave", "精神波動", "精神波動を放射し、敵の精神を壊す。" },
		{ 23, 15, 50, "Adrenaline Channeling", "アドレナリン・ドーピング", "自身のダメージや状態を癒し、動きを速める。" },
		{ 25, 10, 40, "Psychic Drain", "サイキック・ドレイン", "敵の生命を吸収し、自らの魔力とする。" },
		{ 28, 20, 45, "Telekinetic Wave", "念動衝撃波", "純粋な念動力による強力な衝撃波。" },
	};
	// The literal 12 is the length of want and has to change along with its rows.
	expect_rows(mindcraft_powers, MINDCRAFT_POWERS, want, 12);
}

// With levels 1, 5, 25, 30 and 35, a character of level 25 reaches the first three rows.
TEST(ClassPowerTable, NecromancyRunsInItsOrder)
{
	static const class_row want[] = {
		{ 1, 2, 10, "Call Darkness", "闇召喚", "周囲に闇を作り出し、敵を傷つける。" },
		{ 5, 6, 20, "Raise Dead", "死者蘇生", "死んだ敵を様々なアンデッドとして蘇らせる。" },
		{ 25, 10, 25, "Summon Undead", "アンデッド召喚", "アンデッドを召喚し助けを得る。" },
		{ 30, 15, 20, "Vampirism", "吸血", "敵の生命力を吸収し、自らのものとする。" },
		{ 35, 100, 25, "Death", "死", "敵を即死させ、自分自身はアンデッドとなる。" },
	};
	expect_rows(necro_powers, NECRO_POWERS, want, 5);
}

// The first row expects a failure value of 0, unlike the first rows of the other two tables.
TEST(ClassPowerTable, MimicPowersRunInTheirOrder)
{
	static const class_row want[] = {
		{ 1, 2, 0, "Mimic", "ミミック", "ミミックのクロークの力を使うことができる。" },
		{ 10, 6, 20, "Invisibility", "不可視", "自身の姿を見えなくする。" },
		{ 25, 20, 25, "Legs Mimicry", "多足ミミック", "一時的に一組の足をはやす。" },
		{ 30, 40, 30, "Wall Mimicry", "壁ミミック", "壁の中のみを移動できるようにする。" },
		{ 35, 100, 40, "Arms Mimicry", "多腕ミミック", "一時的に一組の腕をはやす。" },
	};
	expect_rows(mimic_powers, MIMIC_POWERS, want, 5);
}

} // namespace
