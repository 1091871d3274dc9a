// The small class arts: the archer's ammunition, the unbeliever's field and
// trap sense, the blade master's rush and dodge report, the beastmaster's
// call and the summoner's totems and summons from them.
#include "magic/cmd7.h"

#include <cctype>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/cmd3.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// ---- The shared key prompt ----

// A key of an art's prompt and what it does; a row opens at its level.
struct art_row {
	char key;
	int min_lev;
	void (*run)(void);
};

// Keys that end nothing cannot hold a prompt for ever.
#define ART_KEYS 10000

// Asks until a key of a row open at the character's level is pressed (then
// runs that row) or Escape ends the prompt.
static void art_choose(cptr prompt, const art_row *rows, int n)
{
	for (int keys = 0; keys < ART_KEYS; keys++) {
		char ch;
		if (!get_com(prompt, &ch)) return;
		ch = (char)toupper((unsigned char)ch);
		for (int i = 0; i < n; i++) {
			if (rows[i].key != ch || p_ptr->lev < rows[i].min_lev) continue;
			rows[i].run();
			return;
		}
	}
}

// ---- The archer ----

struct ammo_row {
	int tval;
	int sval_bonus; // the best sub-kind m_bonus may reach at depth
	int sval_base; // added to it
	int number_spread; // the count is 15 plus a draw below this
	cptr made;
};

// clang-format off
static const ammo_row ammo_rows[] = {
	{ TV_SHOT,  2, 0, 16, "スリングの弾を作った。" },
	{ TV_ARROW, 1, 1, 11, "矢を作った。" },
	{ TV_BOLT,  1, 1, 11, "クロスボウの矢を作った。" },
};
// clang-format on

bool item_tester_hook_convertible(object_type *o_ptr)
{
	return o_ptr->tval == TV_SKELETON || o_ptr->tval == TV_JUNK;
}

// A fresh batch of the ammunition, known at sight; FALSE when the data has
// no such kind.
static bool archer_forge(object_type *q, const ammo_row &a)
{
	int k = lookup_kind(a.tval, m_bonus(a.sval_bonus, dun_level) + a.sval_base);
	if (!k) return FALSE;
	object_prep(q, k);
	q->number = (byte)(Rand_div(a.number_spread) + 15);
	object_aware(q);
	object_known(q);
	bool great = Rand_div(100) < 20;
	apply_magic(q, dun_level, TRUE, TRUE, great);
	// An artifact is one of its kind.
	if (artifact_p(q)) q->number = 1;
	return TRUE;
}

static void archer_shots(void)
{
	int dir;
	if (!get_rep_dir(&dir)) return;
	int y = py + ddy[dir], x = px + ddx[dir];
	if (!in_bounds_full(y, x) || cave[y][x].feat != FEAT_RUBBLE) return;
	object_type forge;
	if (!archer_forge(&forge, ammo_rows[0])) return;
	inven_carry_or_drop(&forge);
	msg_print(ammo_rows[0].made);
	(void)wall_to_mud(dir);
	p_ptr->update |= PU_VIEW | PU_LITE | PU_FLOW;
	p_ptr->window |= PW_OVERHEAD;
}

static void archer_convert(const ammo_row &a)
{
	int item;
	item_tester_hook = item_tester_hook_convertible;
	if (!get_item(&item, "どのアイテムから矢を作りますか? ", "矢を作ることのできるアイテムがない。", USE_INVEN | USE_FLOOR))
		return;
	object_type forge;
	if (!archer_forge(&forge, a)) return;
	msg_print(a.made);
	item_use_up(item, -1);
	inven_carry_or_drop(&forge);
}

static void archer_arrows(void)
{
	archer_convert(ammo_rows[1]);
}

static void archer_bolts(void)
{
	archer_convert(ammo_rows[2]);
}

// clang-format off
static const art_row archer_rows[] = {
	{ 'S', 0,  archer_shots },
	{ 'A', 10, archer_arrows },
	{ 'B', 20, archer_bolts },
};
// clang-format on

void do_cmd_archer(void)
{
	int lev = p_ptr->lev;
	cptr prompt = lev >= 20 ? "スリングの弾[S], 矢[A], クロスボウの矢[B] 作成?"
	    : lev >= 10         ? "スリングの弾[S], 矢[A] 作成?"
	                        : "スリングの弾[S] 作成?";
	if (p_ptr->confused) {
		msg_print("混乱していて作成できない！");
		return;
	}
	if (p_ptr->blind) {
		msg_print("目が見えない！");
		return;
	}
	art_choose(prompt, archer_rows, 3);
}

// ---- The unbeliever ----

// The field's bit in the class's body word; the bonuses read it there.
#define UNBELIEVER_FIELD 0x10

void do_cmd_unbeliever_antimagic(void)
{
	if (p_ptr->lev < 20) {
		msg_print("魔法連続体を妨害するにはレベルが20以上でなければなりません。");
		return;
	}
	s32b *word = &p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS];
	if (*word & UNBELIEVER_FIELD) {
		*word &= ~UNBELIEVER_FIELD;
		msg_print("魔法連続体を妨害するのを止めた。");
	} else {
		*word |= UNBELIEVER_FIELD;
		msg_print("魔法連続体の妨害を開始した。");
	}
	p_ptr->update |= PU_BONUS;
}

static void unbeliever_detect(void)
{
	if (p_ptr->lev < 25) {
		msg_print("まだ探知の能力を使用できない。");
		return;
	}
	(void)detect_traps();
	if (p_ptr->lev >= 35) (void)destroy_doors_touch();
}

// The level gates are the rows' own messages, so both rows open at once.
static const art_row unbeliever_rows[] = {
	{ 'C', 0, do_cmd_unbeliever_antimagic },
	{ 'D', 0, unbeliever_detect },
};

void do_cmd_unbeliever(void)
{
	art_choose("[C]魔法連続体の妨害 [D]罠感知", unbeliever_rows, 2);
}

// ---- The blade master ----

void do_cmd_blade(void)
{
	if (p_ptr->rush) {
		msg_format("ラッシュの効果はあと%dターン残っています。", (int)p_ptr->rush);
		return;
	}
	if (!get_check("ラッシュの能力を発動させますか?")) return;
	int lev = p_ptr->lev;
	int spread = Rand_div(lev / 2);
	(void)set_rush(lev / 2 + spread + 3);
}

struct dodge_row {
	int max_chance;
	cptr text;
};

// clang-format off
static const dodge_row dodge_rows[] = {
	{ 4,  "あなたが回避に成功する可能性はほとんど無い。" },
	{ 9,  "あなたが回避に成功する可能性はわずかにある。" },
	{ 19, "あなたが回避に成功する可能性はそれなりにある。" },
	{ 39, "あなたが回避に成功する可能性は高い。" },
	{ 69, "あなたが回避に成功する可能性は非常に高い。" },
};
// clang-format on

void use_ability_blade(void)
{
	int d = p_ptr->dodge_chance;
	for (const auto &row : dodge_rows) {
		if (d > row.max_chance) continue;
		msg_print(row.text);
		return;
	}
	msg_print("あなたはたいていの場合回避に成功する。");
}

// ---- The beastmaster ----

void do_cmd_beastmaster(void)
{
	int lev = p_ptr->lev;
	s32b pets = 0;
	for (int i = m_max - 1; i >= 1; i--)
		if (m_list[i].r_idx && m_list[i].status == MSTATUS_PET) pets++;
	p_ptr->class_extra[CLASS_EXTRA_SONG] = pets;

	if (pets >= 2 * lev) {
		msg_print("これ以上ペットを召喚できない。");
	} else if (Rand_div(80 - p_ptr->stat_use[A_CHR] - lev - p_ptr->to_s) < 20) {
		int type = Rand_div(lev / 2);
		(void)summon_specific_friendly(py, px, lev, type, FALSE);
	}

	energy_use = is_magestaff() ? 80 : 100;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
}

// ---- The summoner ----

// Whether the race number (from an object) names a race of the tables.
static bool summoner_race_ok(int r_idx)
{
	return r_idx > 0 && r_idx < max_r_idx;
}

void do_cmd_summoner_extract(void)
{
	if (p_ptr->blind || no_lite()) {
		msg_print("目が見えない！");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱している！");
		return;
	}
	int item;
	item_tester_tval = TV_CORPSE;
	if (!get_item(&item, "どの死体を使いますか? ", "使える死体がない。", USE_INVEN | USE_FLOOR)) return;
	int r_idx = get_object(item)->pval2;
	// A corpse of no known race makes nothing and costs nothing.
	if (!summoner_race_ok(r_idx)) {
		msg_print("トーテムの生成に失敗した。");
		return;
	}
	const monster_race *r_ptr = &r_info[r_idx];
	bool complete = (r_ptr->flags1 & RF1_UNIQUE) || !get_check("不完全なトーテムを作成しますか?");
	item_use_up(item, -1);

	if (Rand_div(100) < r_ptr->level - p_ptr->lev) {
		msg_print("トーテムの生成に失敗した。");
	} else {
		int k = lookup_kind(TV_TOTEM, complete ? 2 : 1);
		if (k) {
			object_type totem;
			object_prep(&totem, k);
			totem.pval = r_idx;
			totem.pval2 = 0;
			totem.number = 1;
			inven_carry_or_drop(&totem);
			msg_print("モンスターの死体からトーテムを作り出した。");
		}
	}
	energy_use += 100;
}

// Tries for an open grid near the character to summon on.
#define SUMMON_GRID_TRIES 40

static bool summoner_grid(int *y, int *x)
{
	for (int i = 0; i < SUMMON_GRID_TRIES; i++) {
		int ty = py + Rand_div(8) - 4;
		int tx = px + Rand_div(8) - 4;
		if (!in_bounds_inner(ty, tx)) continue;
		const cave_grid *c_ptr = &cave[ty][tx];
		if (!cave_floor_grid(c_ptr) || c_ptr->m_idx || (ty == py && tx == px)) continue;
		*y = ty;
		*x = tx;
		return TRUE;
	}
	msg_print("召喚できるスペースがない。");
	return FALSE;
}

// Places the race awake with the side, whatever its population limit: the
// monster's slot, 0 when it failed.
static s16b summoner_place(int y, int x, int r_idx, int status)
{
	bypass_r_ptr_max_num = TRUE;
	s16b m = place_monster_one(y, x, r_idx, 0, FALSE, status);
	bypass_r_ptr_max_num = FALSE;
	if (!m) msg_print("召喚に失敗した。");
	return m;
}

void summon_true(int race, int item)
{
	if (!summoner_race_ok(race)) return;
	const monster_race *r_ptr = &r_info[race];
	int lev = p_ptr->lev > 0 ? p_ptr->lev : 1;
	int c;
	bool use_up;
	if (r_ptr->flags1 & RF1_UNIQUE) {
		c = 70 * lev;
		use_up = TRUE;
	} else {
		c = 130 * lev;
		use_up = Rand_div(100) < r_ptr->level * 25 / lev;
	}
	int status = Rand_div(100) < c / (r_ptr->level + 1) ? MSTATUS_PET : MSTATUS_ENEMY;

	int k_idx = get_object(item)->k_idx;
	int y, x;
	if (!summoner_grid(&y, &x)) return;
	s16b m = summoner_place(y, x, race, status);
	if (m) m_list[m].status = (s16b)status;
	if (use_up) item_use_one(item, k_idx);
}

void do_cmd_summoner_summon(void)
{
	int item;
	item_tester_tval = TV_TOTEM;
	if (!get_item(&item, "どのトーテムから召喚しますか?", "召喚するためのトーテムがない!", USE_INVEN | USE_FLOOR)) return;
	energy_use = 100;
	const object_type *o_ptr = get_object(item);
	int race = o_ptr->pval;
	if (!summoner_race_ok(race)) {
		msg_print("召喚に失敗した。");
		return;
	}
	if (o_ptr->sval == 2) {
		summon_true(race, item);
		return;
	}
	// An incomplete totem calls a pet the character's mana keeps, and stays.
	int y, x;
	if (!summoner_grid(&y, &x)) return;
	s16b m = summoner_place(y, x, race, MSTATUS_PET);
	if (m) m_list[m].mflag |= MFLAG_UPKEEP;
}

static const art_row summoner_rows[] = {
	{ 'E', 0, do_cmd_summoner_extract },
	{ 'S', 0, do_cmd_summoner_summon },
};

void do_cmd_summoner(void)
{
	art_choose("[E]トーテム生成, [S]召喚", summoner_rows, 2);
}
