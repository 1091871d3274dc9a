// The character sheet: identity, stats, combat values, skills or history,
// the flag grids of what is worn and of the character, and the corruptions;
// and the character's own flags in the object-flag layout.
#include "player/xtra1.h"

#include <cstring>

#include "core/clock.h"
#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/tables.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

// Draws the character sheet page by page from the player record, the worn items and the race,
// class and body tables. display_player clears the screen and picks the page: the identity, stat
// and combat blocks with either the skills or the history below, a flag grid, or the list of
// corruptions. The blocks write to fixed rows and columns through small label-and-number helpers.
// The grids set the flags known of the worn items beside those player_flags gathers for the
// character. Skill ratings pass through likert, which returns the word and leaves its colour in
// the shared likert_color, so the colour must be read after the call and before the next one.
byte likert_color = TERM_WHITE;

// Rates x in steps of y: the whole quotient picks the word and the colour. With x 100 and y 12 the
// quotient is 8, the last one that reads 卓越. A divisor below 1 counts as 1, so the division cannot
// fail, and a negative x gets the lowest word before any division.
cptr likert(int x, int y)
{
	// The text for quotients of 18 and up is built in this one buffer, so it lasts only until the
	// next such rating. The other words are constants.
	static char dummy[32];
	if (y < 1) y = 1;
	if (x < 0) {
		likert_color = TERM_L_DARK;
		return "最低";
	}
	int r = x / y;
	switch (r) {
	case 0:
	case 1: likert_color = TERM_RED; return "悪い";
	case 2: likert_color = TERM_L_RED; return "劣る";
	case 3:
	case 4: likert_color = TERM_ORANGE; return "普通";
	case 5: likert_color = TERM_YELLOW; return "良い";
	case 6: likert_color = TERM_YELLOW; return "大変良い";
	case 7:
	case 8: likert_color = TERM_L_GREEN; return "卓越";
	case 9:
	case 10:
	case 11:
	case 12:
	case 13: likert_color = TERM_GREEN; return "超越";
	case 14:
	case 15:
	case 16:
	case 17: likert_color = TERM_L_GREEN; return "英雄的";
	default:
		likert_color = TERM_L_GREEN;
		// Here r is at least 18, so the bracketed number starts at (90 - 85) / 2 = 2 and grows by
		// about five for every two steps of r.
		strnfmt(dummy, sizeof(dummy), "伝説的[%d]", (r * 5 - 85) / 2);
		return dummy;
	}
}

// A label and a number right after it.
static void prt_lnum(cptr header, long num, int row, int col, byte color)
{
	// The byte length of the label serves as its width in columns, which holds where a
	// double-width character takes two bytes.
	int len = (int)std::strlen(header);
	put_str(header, row, col);
	c_put_str(color, format("%9ld", num), row, col + len);
}

// Three blanks and six digits fill the same nine columns as the number of prt_lnum, so both kinds
// of row line up under labels of equal width.
static void prt_num(cptr header, long num, int row, int col, byte color)
{
	int len = (int)std::strlen(header);
	put_str(header, row, col);
	put_str("   ", row, col + len);
	c_put_str(color, format("%6ld", num), row, col + len + 3);
}

static void prt_num2(cptr header, cptr unit, long num, int row, int col, byte color)
{
	prt_num(header, num, row, col, color);
	// The unit goes right behind the number: 3 and 6 are the blanks and digits that prt_num puts
	// after the label.
	put_str(unit, row, col + (int)std::strlen(header) + 3 + 6);
}

// Lays out a pair such as "  120 /   150": five digits, the slash at offset 6 and five more digits
// from offset 8, each number in its own colour.
static void prt_num_max(long cur, long max, int row, int col, byte color_cur, byte color_max)
{
	c_put_str(color_cur, format("%5ld", cur), row, col);
	put_str("/", row, col + 6);
	c_put_str(color_max, format("%5ld", max), row, col + 8);
}

// The item in a slot, or null when the inventory does not exist yet or the slot is empty (k_idx
// 0). Callers must test the result before they read bonuses or dice.
static const object_type *worn_object(int slot)
{
	if (!inventory) return nullptr;
	const object_type *o_ptr = &inventory[slot];
	return o_ptr->k_idx ? o_ptr : nullptr;
}

// The monster race of the current body (race 0 for the own body).
static const monster_race *sheet_body_race(void)
{
	// Null comes back only when the race table is not loaded. A body number beyond the table falls
	// back to race 0.
	if (!r_info || max_r_idx == 0) return nullptr;
	int r = p_ptr->body_monster < max_r_idx ? p_ptr->body_monster : 0;
	return &r_info[r];
}

static cptr sex_title(void)
{
	// A monster body decides the sex by its race flags, and a race with neither flag is neuter.
	// The player's own sex counts only in the own body or without a race table.
	const monster_race *r_ptr = p_ptr->body_monster ? sheet_body_race() : nullptr;
	if (r_ptr) {
		if (r_ptr->flags1 & RF1_MALE) return english_others ? "Male" : "男性";
		if (r_ptr->flags1 & RF1_FEMALE) return english_others ? "Female" : "女性";
		return english_others ? "Neuter" : "中性";
	}
	if (p_ptr->psex >= MAX_SEXES) return "";
	return english_others ? sex_info[p_ptr->psex].etitle : sex_info[p_ptr->psex].title;
}

static cptr realm_name(int realm)
{
	if (realm < 0 || realm >= REALM_ROWS) return "";
	return english_object ? realm_names[realm][0] : J_realm_names[realm][0];
}

// Takes the item type of a weapon and names its group; any other value gives an empty text, so the
// field stays blank.
static cptr weapon_kind_name(s32b tval)
{
	switch (tval) {
	case TV_HAFTED: return english_others ? "Blunt" : "鈍器";
	case TV_POLEARM: return english_others ? "Polearms" : "竿状武器";
	case TV_AXE: return english_others ? "Axes" : "斧";
	case TV_SWORD: return english_others ? "Swords" : "剣";
	default: return "";
	}
}

void show_player_name(void)
{
	char name[NAME_FIELD_COLS + 1];
	strnfmt(name, sizeof(name), "%s", player_name);
	// The name is cut where find_break says, within the field's width, on the copy only;
	// player_name itself keeps its full length.
	name[find_break(name, NAME_FIELD_COLS, FALSE)] = '\0';
	// Padding to the full field lets a shorter name wipe out a longer one drawn before it.
	c_put_str(TERM_L_BLUE, format("%-*s", NAME_FIELD_COLS, name), 2, 9);
}

// Identity, age and size, and the stats.
static void display_player_top(void)
{
	u32b pf1 = race_class_flags1();
	put_str("名前  :", 2, 1);
	put_str("性別  :", 3, 1);
	put_str("種族  :", 4, 1);
	put_str("職業  :", 5, 1);
	put_str("肉体  :", 6, 1);
	if (p_ptr->realm1) put_str("魔法  :", 7, 1);
	// Shares row 7 with the realm label and is drawn later, so it wins when a character has both.
	// The value further down follows the same precedence.
	if (pf1 & PR1_HACK_WEAPON) put_str("専門  :", 7, 1);
	if (pf1 & PR1_CHAOS_GOD) put_str("守護魔神  :", 8, 1);

	show_player_name();
	c_put_str(TERM_L_BLUE, sex_title(), 3, 9);
	// Both indices are checked against their tables before the name is built; a subrace of 0 means
	// none and needs no check.
	if (race_info && p_ptr->prace < max_rp_idx && (!p_ptr->pracem || p_ptr->pracem < max_rmp_idx))
		c_put_str(TERM_L_BLUE, get_player_race_name(p_ptr->prace, p_ptr->pracem), 4, 9);
	if (cp_ptr) c_put_str(TERM_L_BLUE, c_name + (english_others ? cp_ptr->title : cp_ptr->jname), 5, 9);
	const monster_race *r_ptr = sheet_body_race();
	cptr form = english_monster ? p_ptr->mimic_title_en : p_ptr->mimic_title_jp;
	if (!p_ptr->body_monster && p_ptr->mimic_form && p_ptr->tim_mimic && form) {
		// The own body in a borrowed form: the form, and the turns until
		// it ends by itself, cut to the field.
		char buf[64];
		strnfmt(buf, sizeof(buf), "%s 残り%d", form, p_ptr->tim_mimic);
		buf[find_break(buf, 20, FALSE)] = '\0';
		c_put_str(TERM_L_BLUE, buf, 6, 9);
	} else if (r_ptr) {
		c_put_str(TERM_L_BLUE, r_name + (english_monster ? r_ptr->name : r_ptr->jname), 6, 9);
	}
	// For these characters this slot of class_extra holds the item type of the chosen weapon
	// group.
	if (pf1 & PR1_HACK_WEAPON) c_put_str(TERM_L_BLUE, weapon_kind_name(p_ptr->class_extra[CLASS_EXTRA_SONG]), 7, 9);
	else if (p_ptr->realm1) c_put_str(TERM_L_BLUE, realm_name(p_ptr->realm1), 7, 9);
	// Row 8 holds either the patron or the second realm. A character with a patron never shows
	// realm2, even when the patron number is out of range and nothing is drawn.
	if (pf1 & PR1_CHAOS_GOD) {
		int pat = p_ptr->chaos_patron;
		if (pat >= 0 && pat < MAX_PATRON)
			c_put_str(TERM_L_BLUE, english_monster ? chaos_patrons[pat] : J_chaos_patrons[pat], 8, 9);
	} else if (p_ptr->realm2) {
		c_put_str(TERM_L_BLUE, realm_name(p_ptr->realm2), 8, 9);
	}

	prt_num2("年齢         ", "才", p_ptr->age + bst(TIME_YEAR, turn - 19468800), 2, 30, TERM_L_BLUE);
	// Inches to centimetres in whole numbers: 70 * 254 / 100 gives 177. Multiplying before
	// dividing keeps the precision.
	prt_num2("身長         ", "cm", p_ptr->ht * 254L / 100, 3, 30, TERM_L_BLUE);
	// Pounds to kilograms: 150 * 4536 / 10000 gives 68.
	prt_num2("体重         ", "kg", p_ptr->wt * 4536L / 10000, 4, 30, TERM_L_BLUE);
	prt_num("社会的地位   ", p_ptr->sc, 5, 30, TERM_L_BLUE);

	for (int i = 0; i < 6; i++) {
		char buf[32];
		// A lowered stat shows two values: the one in use at column 66 and, in green at column 73,
		// the one it would have if restored. Orange instead of yellow marks a stat whose stat_cnt
		// is not zero.
		if (p_ptr->stat_cur[i] < p_ptr->stat_max[i]) {
			put_str(format("%s: ", J_stat_names_reduced[i]), 2 + i, 61);
			cnv_stat(p_ptr->stat_use[i], buf);
			c_put_str(p_ptr->stat_cnt[i] ? TERM_ORANGE : TERM_YELLOW, buf, 2 + i, 66);
			cnv_stat(p_ptr->stat_top[i], buf);
			c_put_str(TERM_L_GREEN, buf, 2 + i, 73);
		} else {
			// The status column's names carry a blank for its maximum mark.
			char name[16];
			strnfmt(name, sizeof(name), "%s", J_stat_names[i]);
			// Trims the trailing blanks on a local copy, since the name table is shared with the
			// status column.
			for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; n--) name[n - 1] = '\0';
			put_str(format("%s: ", name), 2 + i, 61);
			cnv_stat(p_ptr->stat_use[i], buf);
			c_put_str(TERM_L_GREEN, buf, 2 + i, 66);
		}
	}
}

static bool undead_form(void)
{
	return (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) != 0;
}

void display_player_middle(void)
{
	const object_type *w = worn_object(INVEN_WIELD);
	bool known = w && object_known_p(w);
	// The weapon's bonuses are added only once the item is known, so the sheet does not give away
	// those of an unidentified weapon.
	long show_tohit = p_ptr->dis_to_h + (known ? w->to_h : 0);
	long show_todam = p_ptr->dis_to_d + (known ? w->to_d : 0);
	prt_num("命中率修正   ", show_tohit, 9, 1, TERM_L_BLUE);
	prt_num("ダメージ修正 ", show_todam, 10, 1, TERM_L_BLUE);
	prt_num("AC 修正      ", p_ptr->dis_to_a, 11, 1, TERM_L_BLUE);
	prt_num("基本 AC      ", p_ptr->dis_ac, 12, 1, TERM_L_BLUE);

	prt_num("レベル     ", p_ptr->lev, 9, 28, TERM_L_GREEN);
	prt_lnum("経験値     ", p_ptr->exp, 10, 28, p_ptr->exp < p_ptr->max_exp ? TERM_YELLOW : TERM_L_GREEN);
	prt_lnum("最大経験   ", p_ptr->max_exp, 11, 28, TERM_L_GREEN);
	// At the highest level there is no further threshold to look up, so stars fill the nine
	// columns of the number.
	if (p_ptr->lev >= PY_MAX_LEVEL) {
		put_str("次レベル   ", 12, 28);
		c_put_str(TERM_L_GREEN, "    *****", 12, 39);
	} else {
		// This is the total experience at which the next level begins, not the amount still
		// missing that prt_exp can show.
		prt_lnum("次レベル   ", (long)exp_for_level(p_ptr->lev + 1), 12, 28, TERM_L_GREEN);
	}
	prt_lnum("所持金     ", p_ptr->au, 13, 28, TERM_L_GREEN);

	bool undead = undead_form();
	put_str(undead ? "     ＤＰ /  最大    " : "     ＨＰ /  最大    ", 9, 52);
	// The undead state keeps its points in the same chp and mhp; only the label and the colours
	// differ.
	byte hp = undead ? pool_colour(p_ptr->chp, p_ptr->mhp, TERM_L_BLUE, TERM_VIOLET, TERM_RED)
	                 : pool_colour(p_ptr->chp, p_ptr->mhp, TERM_L_GREEN, TERM_YELLOW, TERM_RED);
	prt_num_max(p_ptr->chp, p_ptr->mhp, 10, 56, hp, TERM_L_GREEN);
	put_str("     ＭＰ /  最大    ", 11, 52);
	prt_num_max(p_ptr->csp, p_ptr->msp, 12, 56,
	    pool_colour(p_ptr->csp, p_ptr->msp, TERM_L_GREEN, TERM_YELLOW, TERM_RED), TERM_L_GREEN);
	prt_lnum("借金           ", p_ptr->loan, 13, 52, TERM_L_GREEN);
	// The due count is in player turns; its number stands under the loan's.
	put_str("返済まで(ターン)", 14, 52);
	// Eight digits from column 68 end in the same column as the nine of the loan, whose number
	// starts one column earlier.
	c_put_str(TERM_L_GREEN, format("%8ld", (long)p_ptr->loan_time), 14, 68);
}

// The damage of one round of blows as text.
static void damage_text(char *buf, size_t len)
{
	const object_type *w = worn_object(INVEN_WIELD);
	long d = melee_known_to_d(w);
	int blows = p_ptr->num_blow;
	const monster_race *r_ptr = sheet_body_race();

	// A body whose first body part count is 0 fights with its race's own blows, so the result is a
	// range instead of dice.
	if (r_ptr && r_ptr->body_parts[0] == 0) {
		if (r_ptr->flags1 & RF1_NEVER_BLOW) {
			strnfmt(buf, len, "なし");
			return;
		}
		long lo = 0, hi = 0;
		// The number of blows is capped by the size of the race's blow table. Only a positive
		// bonus is added, once per blow: two blows of 1d6 with a bonus of 3 give 8-18.
		for (int i = 0; i < blows && i < MONSTER_BLOWS; i++) {
			lo += r_ptr->blow[i].d_dice + (d > 0 ? d : 0);
			hi += (long)r_ptr->blow[i].d_dice * r_ptr->blow[i].d_side + (d > 0 ? d : 0);
		}
		strnfmt(buf, len, "%ld-%ld", lo, hi);
	} else if (!w || !w->dd || !w->ds) {
		// Without weapon dice only the bonus does damage, so a bonus of zero or less leaves
		// nothing to show.
		if (d <= 0) strnfmt(buf, len, "なし");
		else strnfmt(buf, len, "%ld", blows * d);
	} else if (d == 0) {
		strnfmt(buf, len, "%dd%d", blows * w->dd, w->ds);
	} else {
		// Dice count and bonus are both multiplied by the blows: three blows of 2d5 with +4 read
		// 6d5+12. A negative total brings its own minus sign, so only the plus is added by hand.
		strnfmt(buf, len, "%dd%d%s%ld", blows * w->dd, w->ds, d > 0 ? "+" : "", blows * d);
	}
}

// One skill rating with its label.
static void skill_row(cptr label, int value, int divisor, int row, int col)
{
	put_str(label, row, col);
	// The rating is fetched in a statement of its own because it sets likert_color. Within a
	// single call, the colour argument could be read before likert had changed it.
	cptr desc = likert(value, divisor);
	c_put_str(likert_color, desc, row, col + 14);
}

void display_player_various(void)
{
	u32b pf1 = race_class_flags1();
	const object_type *w = worn_object(INVEN_WIELD);
	const object_type *b = worn_object(INVEN_BOW);

	int thn = p_ptr->skill_thn + 3 * (p_ptr->to_h + (w ? w->to_h : 0));
	// The weapon's own bonuses do not help the launcher.
	int tohit_b = p_ptr->to_h + (b ? b->to_h : 0);
	// Takes the weaponmaster's level bonus out of the launcher's rating; at level 30 that is 15,
	// or 45 points of skill after the factor of 3.
	if ((pf1 & PR1_HACK_WEAPON) && is_weaponmaster_weapon()) tohit_b -= p_ptr->lev / 2;
	// Gives the 15 back when an unsuitable wielded weapon is set against the character, as it has
	// no bearing on shooting.
	if ((pf1 & PR1_BLESS_WEAPON) && p_ptr->icky_wield) tohit_b += 15;
	int thb = p_ptr->skill_thb + 3 * tohit_b;

	// The divisor sets the scale of each rating. Stealth uses 1, so each point is a step of its
	// own, while the fighting skills need 12 points for a step.
	skill_row("打撃攻撃能力 :", thn, 12, 16, 1);
	skill_row("射撃攻撃能力 :", thb, 12, 17, 1);
	skill_row("魔法防御能力 :", p_ptr->skill_sav, 6, 18, 1);
	skill_row("隠密行動能力 :", p_ptr->skill_stl, 1, 19, 1);
	skill_row("知覚能力     :", p_ptr->skill_fos, 6, 16, 28);
	skill_row("探索能力     :", p_ptr->skill_srh, 6, 17, 28);
	skill_row("解除能力     :", p_ptr->skill_dis, 8, 18, 28);
	skill_row("魔法道具使用 :", p_ptr->skill_dev, 6, 19, 28);

	int extra = 0;
	const u32b attacks[] = { 0x40, 0x80, 0x100, 0x4000, 0x10000 };
	// Each of these corruption bits that is set counts as one extra attack, shown apart from the
	// normal blows, as in 2+1.
	for (u32b a : attacks)
		if (p_ptr->muta2 & a) extra++;
	put_str("打撃回数    :", 16, 55);
	c_put_str(TERM_L_BLUE, extra ? format("%d+%d", p_ptr->num_blow, extra) : format("%d", p_ptr->num_blow), 16, 69);
	put_str("射撃回数    :", 17, 55);
	c_put_str(TERM_L_BLUE, format("%d", p_ptr->num_fire), 17, 69);
	char dam[64];
	damage_text(dam, sizeof(dam));
	put_str("合計ダメージ:", 18, 55);
	c_put_str(TERM_L_BLUE, dam, 18, 69);
	put_str("赤外線視力  :", 19, 55);
	c_put_str(TERM_L_BLUE, format("%dフィート", p_ptr->see_infra * 10), 19, 69);

	put_str("戦術:", 20, 55);
	if (p_ptr->tactic < 9) c_put_str(TERM_L_BLUE, tactic_info[p_ptr->tactic].name, 20, 61);
	put_str("探索:", 21, 55);
	if (p_ptr->movement < 9) c_put_str(TERM_L_BLUE, move_info[p_ptr->movement].name, 21, 61);
}

// Labels in bit order, 32 to a group, found as page * 32 + bit: entry 35 is bit 3 of flags2. The
// fifth group is the esp word, not flags5, and display_player_tovik_one relies on that. A null
// entry keeps its place but gets no row, so entries must not be removed or moved.
cptr const object_flag_names[160] = {
	// flags1
	"+腕力",
	"+知能",
	"+賢さ",
	"+器用",
	"+耐久",
	"+魅力",
	"最大MP増加",
	"+魔法効果",
	"+隠密行動",
	"+探索",
	"+赤外線視",
	"+掘削",
	"+スピード",
	"+打撃回数",
	"カオス効果",
	"吸血",
	"動物 倍打",
	"邪悪 倍打",
	"不死 倍打",
	"悪魔 倍打",
	"オーク倍打",
	"トロル倍打",
	"巨人 倍打",
	"龍 倍打",
	"龍 倍倍打",
	"鋭刃",
	"地震発生",
	"毒属性攻撃",
	"酸属性攻撃",
	"電属性攻撃",
	"火属性攻撃",
	"冷属性攻撃",
	// flags2
	"腕力 保持",
	"知能 保持",
	"賢さ 保持",
	"器用 保持",
	"耐久 保持",
	"魅力 保持",
	"不可視",
	"最大HP増加",
	"酸免疫",
	"電撃免疫",
	"火炎免疫",
	"冷気免疫",
	"火炎弱点",
	"反射",
	"耐麻痺",
	"経験値保持",
	"耐酸",
	"耐電撃",
	"耐火炎",
	"耐冷気",
	"耐毒",
	"耐恐怖",
	"耐閃光",
	"耐暗黒",
	"耐盲目",
	"耐混乱",
	"耐轟音",
	"耐破片",
	"耐地獄",
	"耐因混",
	"耐カオ",
	"耐劣化",
	// flags3
	"火炎オーラ",
	"電気オーラ",
	nullptr,
	nullptr,
	"防テレポ",
	"反魔法",
	"幽体化",
	"邪悪な怨念",
	"簡易鑑定",
	"効果非表示",
	"修正値表示",
	"特別神器",
	"浮遊",
	"光源",
	"透明視認",
	nullptr,
	"遅消化",
	"急回復",
	"強力射撃",
	"高速射撃",
	"無傷 酸",
	"無傷 電",
	"無傷 火",
	"無傷 冷",
	"始動",
	"経験吸収",
	"テレポート",
	"反感",
	"祝福",
	"呪い",
	"重い呪い",
	"永遠の呪い",
	// flags4
	"打撃無",
	"予知",
	"黒い息",
	"再充填",
	"飛行",
	"モルゴス呪",
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	"登攀",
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
	"地獄免疫",
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	// esp
	"オーク ESP",
	"トロル ESP",
	"龍 ESP",
	"巨人 ESP",
	"悪魔 ESP",
	"不死 ESP",
	"邪悪 ESP",
	"動物 ESP",
	"竜騎士 ESP",
	"善良 ESP",
	"無生物 ESP",
	"ユニ ESP",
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
	"完全 ESP",
};

// The level table of one record for levels 1..lev, ORed.
static void level_flags(const u32b *f1, const u32b *f2, const u32b *f3, const u32b *f4, const u32b *f5,
    const u32b *esp, u32b f[6])
{
	// The tables are indexed by level, so the last usable index is PY_LEVEL_SLOTS - 1 and higher
	// levels stop there. Index 0 is not read.
	int top = p_ptr->lev < PY_LEVEL_SLOTS ? p_ptr->lev : PY_LEVEL_SLOTS - 1;
	for (int l = 1; l <= top; l++) {
		f[0] |= f1[l];
		f[1] |= f2[l];
		f[2] |= f3[l];
		f[3] |= f4[l];
		f[4] |= f5[l];
		f[5] |= esp[l];
	}
}

// Passes the six tables of a record in the order level_flags expects. The argument is expanded six
// times, so it should be a plain pointer without side effects.
#define RECORD_LEVELS(r) (r)->oflags1, (r)->oflags2, (r)->oflags3, (r)->oflags4, (r)->oflags5, (r)->oesp

// Collects the character's own flags in six words, then copies them out. The class always counts;
// after it exactly one source applies: the assumed form, else the monster body, else race and
// subrace. Worn items are not included. All six output pointers must be valid.
void player_flags(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	u32b f[6] = { 0 };
	if (p_ptr->astral) f[2] |= TR3_WRAITH;
	if (cp_ptr) level_flags(RECORD_LEVELS(cp_ptr), f);
	if (p_ptr->mimic_form) {
		mimic_flags(p_ptr->mimic_form, f);
	} else if (p_ptr->body_monster) {
		body_flags(f);
	} else {
		if (rp_ptr) level_flags(RECORD_LEVELS(rp_ptr), f);
		if (rmp_ptr) level_flags(RECORD_LEVELS(rmp_ptr), f);
	}

	if (check_hook(HOOK_PLAYER_FLAGS)) {
		// The returned words replace all six rather than being ORed in, so a handler has to hand
		// back the flags it wants kept. Corruptions, the deity and the black breath follow later
		// and are not among the words it receives.
		process_hooks_ret(HOOK_PLAYER_FLAGS, "dddddd", "(l,l,l,l,l,l)", f[0], f[1], f[2], f[3], f[4], f[5]);
		for (int i = 0; i < 6; i++) f[i] = (u32b)(s32b)process_hooks_return[i];
	}

	corruption_flags(f);
	int grade = interpret_grace();
	// Grace counts from grade 8 on and is passed on counted from 1, so grade 9 becomes 2.
	if (p_ptr->pgod && grade > 7) deity_flags(p_ptr->pgod, grade - 7, f);
	if (p_ptr->black_breath) f[3] |= TR4_BLACK_BREATH;

	*f1 = f[0];
	*f2 = f[1];
	*f3 = f[2];
	*f4 = f[3];
	*f5 = f[4];
	*esp = f[5];
}

// One flag page: the words of the existing slots and of the character.
static void display_player_tovik_one(int page)
{
	// Word of the page: flags1..flags4, then esp.
	int word = page < 4 ? page : 5;
	// One word for each possible slot and a last one for the character.
	u32b words[PLAYER_BODY_SLOTS + 1];
	int slots[PLAYER_BODY_SLOTS];
	int n = 0;
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++) {
		// Slots the current body lacks get no column. An existing but empty slot keeps its column
		// with all flags off.
		if (!p_ptr->body_parts[k]) continue;
		u32b f[6] = { 0 };
		const object_type *o_ptr = worn_object(INVEN_WIELD + k);
		if (o_ptr) object_flags_known(o_ptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
		slots[n] = k;
		words[n++] = f[word];
	}
	u32b pf[6];
	player_flags(&pf[0], &pf[1], &pf[2], &pf[3], &pf[4], &pf[5]);
	words[n] = pf[word];

	char header[PLAYER_BODY_SLOTS + 3];
	int h = 0;
	header[h++] = ' ';
	// Each letter comes from the slot number, not the column, so a body with only slots 0 and 2
	// reads "ac@" and letters stay tied to their slots.
	for (int i = 0; i < n; i++) header[h++] = (char)('a' + slots[i]);
	header[h++] = '@';
	header[h] = '\0';
	// The leading blank puts the first letter in column 12, above the first mark. The copy at
	// column 51 serves the right half, which is shifted by 40.
	put_str(header, 3, 11);
	put_str(header, 3, 51);

	byte off = use_color ? TERM_SLATE : TERM_WHITE;
	for (int bit = 0; bit < 32; bit++) {
		cptr label = object_flag_names[page * 32 + bit];
		if (!label) continue;
		// The low 16 bits fill the left half and the high 16 the right, both from row 4: bit 20
		// lands in row 8 at column 40.
		int col = bit < 16 ? 0 : 40;
		int row = 4 + bit % 16;
		put_str(label, row, col);
		put_str(":", row, col + 10);
		// Runs through n inclusive, because the character's word stands behind those of the slots.
		for (int i = 0; i <= n; i++) {
			bool on = (words[i] >> bit) & 1;
			Term_putstr(col + 12 + i, row, 1, on ? TERM_WHITE : off, on ? "+" : ".");
		}
	}
}

void display_player(int mode)
{
	// With any corruption the page number wraps after 7, so 8 shows the first page again.
	if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) mode %= 8;
	clear_from(0);

	if (mode == 0 || mode == 1) {
		display_player_top();
		display_player_middle();
		if (mode == 1) {
			put_str("(キャラクターの生い立ち)", 15, 25);
			for (int i = 0; i < HISTORY_LINES; i++) put_str(history[i], 16 + i, 10);
		} else {
			put_str("     (その他の能力)     ", 15, 25);
			display_player_various();
		}
	} else if (mode >= 2 && mode <= 6) {
		display_player_tovik_one(mode - 2);
	} else if (mode == 7) {
		do_cmd_knowledge_corruptions();
	}
}
