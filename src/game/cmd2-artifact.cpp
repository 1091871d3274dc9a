// Fixing an artifact of the player's own design: a marked object that
// gathered experience while worn buys powers with it from a four-page menu,
// takes a power level, and is named.
#include "game/cmd2.h"

#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"

namespace {

#define ART_PAGES 4
#define ART_ROWS 32
// The experience an object needs before it can be fixed.
#define ART_EXP_NEEDED 1000
#define ART_POWER_MAX 5

struct flags_level_row {
	u32b flag; // the bit added to the page's flag word
	s32b level; // the lowest character level that may take it
	cptr text;
	s32b cost; // experience price; 0 ends the page
	bool scales; // the price grows with the power level
};

// Page 0 feeds art_flags1, page 1 art_flags2, page 2 art_flags3, page 3
// art_flags4. A row's menu key is a..z, then 0..5.
constexpr flags_level_row flags_level[ART_PAGES][ART_ROWS] = {
	{
	    { TR1_STR, 40, "腕力", 5000, true },
	    { TR1_INT, 43, "知能", 5000, true },
	    { TR1_WIS, 38, "賢さ", 5000, true },
	    { TR1_DEX, 46, "器用", 5000, true },
	    { TR1_CON, 42, "耐久", 5000, true },
	    { TR1_CHR, 30, "魅力", 5000, true },
	    { TR1_STEALTH, 32, "隠密", 5000, true },
	    { TR1_SEARCH, 29, "探索", 2000, true },
	    { TR1_INFRA, 6, "赤外線視力", 1000, true },
	    { TR1_SPEED, 49, "スピード", 50000, true },
	    { TR1_BLOWS, 38, "攻撃回数", 150000, true },
	    { TR1_VAMPIRIC, 26, "吸血", 60000, false },
	    { TR1_SLAY_ANIMAL, 16, "動物 倍打撃", 1000, false },
	    { TR1_SLAY_EVIL, 25, "邪悪 倍打撃", 2000, false },
	    { TR1_SLAY_UNDEAD, 30, "アンデッド 倍打撃", 2000, false },
	    { TR1_SLAY_DEMON, 40, "デーモン 倍打撃", 1500, false },
	    { TR1_SLAY_ORC, 10, "オーク 倍打撃", 700, false },
	    { TR1_SLAY_TROLL, 16, "トロル 倍打撃", 700, false },
	    { TR1_SLAY_GIANT, 25, "巨人 倍打撃", 900, false },
	    { TR1_SLAY_DRAGON, 33, "ドラゴン 倍打撃", 2000, false },
	    { TR1_KILL_DRAGON, 41, "ドラゴン 倍倍打撃", 5000, false },
	    { TR1_VORPAL, 36, "ヴォーパル", 20000, false },
	    { TR1_BRAND_POIS, 3, "毒属性攻撃", 2000, false },
	    { TR1_BRAND_ACID, 12, "酸属性攻撃", 2000, false },
	    { TR1_BRAND_ELEC, 10, "電撃属性攻撃", 2000, false },
	    { TR1_BRAND_FIRE, 6, "火炎属性攻撃", 2000, false },
	    { TR1_BRAND_COLD, 8, "冷気属性攻撃", 2000, false },
	},
	{
	    { TR2_SUST_STR, 32, "腕力維持", 1000, false },
	    { TR2_SUST_INT, 34, "知能維持", 1000, false },
	    { TR2_SUST_WIS, 28, "賢さ維持", 1000, false },
	    { TR2_SUST_DEX, 36, "器用維持", 1000, false },
	    { TR2_SUST_CON, 36, "耐久維持", 1000, false },
	    { TR2_SUST_CHR, 25, "魅力維持", 1000, false },
	    { TR2_INVIS, 20, "不可視", 15000, true },
	    { TR2_IM_ACID, 49, "酸無効", 500000, false },
	    { TR2_IM_ELEC, 50, "電撃無効", 500000, false },
	    { TR2_IM_FIRE, 49, "炎無効", 500000, false },
	    { TR2_IM_COLD, 50, "冷気無効", 500000, false },
	    { TR2_REFLECT, 38, "反射", 90000, false },
	    { TR2_FREE_ACT, 20, "麻痺無効", 30000, false },
	    { TR2_HOLD_LIFE, 30, "経験値保持", 30000, false },
	    { TR2_RES_ACID, 12, "耐酸", 10000, false },
	    { TR2_RES_ELEC, 15, "耐電撃", 10000, false },
	    { TR2_RES_FIRE, 13, "耐火", 10000, false },
	    { TR2_RES_COLD, 14, "耐冷", 10000, false },
	    { TR2_RES_POIS, 25, "耐毒", 30000, false },
	    { TR2_RES_FEAR, 26, "耐恐怖", 10000, false },
	    { TR2_RES_LITE, 31, "耐光", 60000, false },
	    { TR2_RES_DARK, 33, "耐闇", 60000, false },
	    { TR2_RES_BLIND, 30, "耐盲目", 30000, false },
	    { TR2_RES_CONF, 36, "耐混乱", 30000, false },
	    { TR2_RES_SOUND, 38, "耐轟音", 60000, false },
	    { TR2_RES_SHARDS, 42, "耐破片", 60000, false },
	    { TR2_RES_NETHER, 39, "耐地獄", 60000, false },
	    { TR2_RES_NEXUS, 46, "耐因果混乱", 60000, false },
	    { TR2_RES_CHAOS, 39, "耐カオス", 60000, false },
	    { TR2_RES_DISEN, 47, "耐劣化", 60000, false },
	},
	{
	    { TR3_SH_FIRE, 20, "炎のオーラ", 30000, false },
	    { TR3_SH_ELEC, 25, "電気のオーラ", 30000, false },
	    { TR3_NO_TELE, 29, "防テレポート", 2000, false },
	    { TR3_NO_MAGIC, 34, "反魔法", 2000, false },
	    { TR3_WRAITH, 50, "幽体化", 100000, false },
	    { TR3_FEATHER, 15, "浮遊", 1000, false },
	    { TR3_LITE1, 8, "光源", 1000, false },
	    { TR3_SEE_INVIS, 20, "透明視認", 4000, false },
	    { TR3_REGEN, 32, "急回復", 20000, false },
	    { TR3_TELEPORT, 12, "テレポート", 20000, false },
	},
	{
	    { TR4_PRECOGNITION, 50, "予見", 20000000, false },
	    { TR4_FLY, 40, "飛行", 200000, false },
	},
};

// The rows chosen in the current use of the command.
byte flags_select[ART_PAGES][ART_ROWS];

// The row a menu key names, -1 for none; I and D are taken before this.
int key_row(char c)
{
	if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
	if (c >= 'a' && c <= 'z') return c - 'a';
	if ((byte)c >= '0') return (byte)c - 22;
	return -1;
}

} // namespace

bool item_tester_hook_artifactized(object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f4 & TR4_ART_EXP) && o_ptr->exp >= ART_EXP_NEEDED;
}

int show_flags(int page, int power)
{
	(void)power;
	Term_clear();
	int i = 0;
	for (; i < ART_ROWS && flags_level[page][i].cost; i++) {
		const flags_level_row &r = flags_level[page][i];
		char buf[80];
		strnfmt(buf, sizeof(buf), "%c) %s(経験値 %ld)", menu_entry_key(i), r.text, (long)r.cost);
		byte attr = (r.level > p_ptr->lev) ? TERM_L_DARK : flags_select[page][i] ? TERM_L_GREEN
		                                                                         : TERM_WHITE;
		if (i < 16) c_prt(attr, buf, i + 5, 5);
		else c_prt(attr, buf, i - 11, 45);
	}
	return i;
}

s32b get_flags_exp(int power)
{
	s32b total = 0;
	for (int page = 0; page < ART_PAGES; page++) {
		for (int i = 0; i < ART_ROWS && flags_level[page][i].cost; i++) {
			const flags_level_row &r = flags_level[page][i];
			if (!flags_select[page][i] || r.level > p_ptr->lev) continue;
			total += r.scales ? r.cost * ((1 << power) - 1) : r.cost;
		}
	}
	return total;
}

namespace {

// Reads keys until the player chooses a row, turns a page, changes the
// power, accepts or cancels: TRUE to draw the menu again, FALSE when done
// (*accepted tells which way).
bool art_menu_key(int *page, int *power, int count, bool *accepted)
{
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "(フラグ %c-%c, +/-=次/前のページ) どのフラグを追加/削除しますか? ", 'a',
	    count <= 26 ? count + 96 : count + 21);
	// Wrong keys only ring the bell; the bound guards a key source that
	// never stops giving them.
	for (int tries = 0; tries < 10000; tries++) {
		char c;
		if (!get_com(prompt, &c)) {
			*accepted = FALSE;
			return FALSE;
		}
		switch (c) {
		case '\r':
		case '\n':
			*accepted = TRUE;
			return FALSE;
		case '+':
			*page = (*page + 1) % ART_PAGES;
			return TRUE;
		case '-':
			*page = (*page + ART_PAGES - 1) % ART_PAGES;
			return TRUE;
		case 'I':
			if (*power < ART_POWER_MAX) (*power)++;
			return TRUE;
		case 'D':
			if (*power > 0) (*power)--;
			return TRUE;
		default:
			break;
		}
		int row = key_row(c);
		if (row >= 0 && row < count && flags_level[*page][row].level <= p_ptr->lev) {
			flags_select[*page][row] = !flags_select[*page][row];
			return TRUE;
		}
		bell();
	}
	*accepted = FALSE;
	return FALSE;
}

// The menu: TRUE when the player accepted the powers at *power.
bool art_menu(const object_type *o_ptr, int *power)
{
	int page = 0;
	*power = 1;
	bool accepted = FALSE;
	// Each pass is one change the player made; they end with Return or Escape.
	for (int passes = 0; passes < 10000; passes++) {
		int count = show_flags(page, *power);
		s32b left = o_ptr->exp - get_flags_exp(*power);
		char buf[80];
		strnfmt(buf, sizeof(buf), "残経験値: %ld", (long)left);
		c_prt(left > 0 ? TERM_L_GREEN : TERM_L_RED, buf, 2, 0);
		prt("リターンで決定, ESCでキャンセル", 1, 0);
		strnfmt(buf, sizeof(buf), "パワー(I/D:増加/減少): %d", *power);
		c_prt(TERM_L_BLUE, buf, 3, 0);
		if (!art_menu_key(&page, power, count, &accepted)) break;
	}
	return accepted;
}

// The chosen powers go into the object, which becomes a named artifact.
void make_own_artifact(object_type *o_ptr, int power)
{
	o_ptr->pval = power;
	o_ptr->art_flags4 &= ~TR4_ART_EXP;
	o_ptr->exp = 0;
	o_ptr->art_flags3 |= TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD;
	u32b *words[ART_PAGES] = { &o_ptr->art_flags1, &o_ptr->art_flags2, &o_ptr->art_flags3, &o_ptr->art_flags4 };
	for (int page = 0; page < ART_PAGES; page++) {
		for (int i = 0; i < ART_ROWS && flags_level[page][i].cost; i++) {
			if (flags_select[page][i]) *words[page] |= flags_level[page][i].flag;
		}
	}

	(void)identify_fully_aux(o_ptr, nullptr);
	o_ptr->ident |= IDENT_STORE;

	char answer[80] = "何かの";
	char name[160];
	// The typed name is only ever an argument, never the format.
	if (get_string("このアーティファクトを何と名付けますか？", answer, sizeof(answer)))
		strnfmt(name, sizeof(name), "《%s》という名の", answer);
	else
		strnfmt(name, sizeof(name), "%s", "錬金術師の");

	object_aware(o_ptr);
	object_known(o_ptr);
	o_ptr->ident |= IDENT_MENTAL;
	o_ptr->art_name = (u16b)quark_add(name);
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

} // namespace

bool artifact_ready(int item, object_type *o_ptr)
{
	char o_name[160];
	object_desc(o_name, o_ptr, FALSE, 0);
	if (artifact_p(o_ptr)) {
		msg_format("%sはすでにアーティファクトです！", o_name);
		return FALSE;
	}
	if (o_ptr->name2) {
		msg_format("%sはすでに名のあるアイテムです！", o_name);
		return FALSE;
	}
	if (o_ptr->number > 1) {
		msg_print("複数のアイテムを強化するにはエネルギーが足りない！");
		msg_format("%d%sの%sが壊れた！", o_ptr->number - 1, jnumsuffix(o_ptr), o_name);
		if (item >= 0) inven_item_increase(item, 1 - o_ptr->number);
		else floor_item_increase(-item, 1 - o_ptr->number);
		p_ptr->window |= PW_INVEN;
	}
	return TRUE;
}

void do_cmd_create_artifact(void)
{
	// Every way out, a cancelled prompt too, costs the turn.
	energy_use = 100;

	item_tester_hook = item_tester_hook_artifactized;
	int item;
	if (!get_item(&item, "どのアイテムの能力を固定しますか？", "能力を固定するアイテムがない。", USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	if (!artifact_ready(item, o_ptr)) return;

	std::memset(flags_select, 0, sizeof(flags_select));
	character_icky = TRUE;
	Term_save();
	int power;
	bool accepted = art_menu(o_ptr, &power);
	Term_load();
	character_icky = FALSE;
	if (!accepted) return;
	if (o_ptr->exp - get_flags_exp(power) < 0) return;
	make_own_artifact(o_ptr, power);
}
