// Orders to the player's friends, a spirit leaving its body and taking a
// corpse for a new one, and the whirling attack on every neighbour.
//
// The pet menu is a lettered list read with get_com; it never takes game
// time, whatever is chosen.
#include "game/cmd2.h"

#include <cctype>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/clock.h"
#include "data/init2.h"
#include "game/cmd1.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

// How far pets may stray from the character.
#define PET_CLOSE_BY 1
#define PET_FOLLOW_ME 6
#define PET_SEEK_AND_DESTROY 255

// A whole corpse (the other corpse kinds are remains, heads and meat).
#define SV_CORPSE_BODY 1
// The artifact mark of a unique monster's corpse.
#define ART_UNIQUE_BODY 201

namespace {

// ---- The lettered menu ----

// The last row the list may use.
#define MENU_LAST_ROW 19

void menu_show(cptr const *entries, int num)
{
	Term_save();
	prt("", 1, 0);
	int row = 2;
	for (int i = 0; i < num && row < MENU_LAST_ROW; i++, row++) prt(format("%c) %s", menu_entry_key(i), entries[i]), row, 0);
	prt("", row, 0);
}

struct menu_list {
	cptr const *entries;
	int num;
};

// The entry chosen, -1 when the player left the menu.
int menu_choose(cptr const *entries, int num)
{
	if (num <= 0) return -1;
	char prompt[160];
	strnfmt(prompt, sizeof(prompt), "(コマンド %c-%c、'*'=一覧、ESC=終了) コマンドを選んでください: ", menu_entry_key(0),
	    menu_entry_key(num - 1));
	static const menu_key_shape shape = {
		[](void *ctx) { menu_show(((menu_list *)ctx)->entries, ((menu_list *)ctx)->num); },
		[] { Term_load(); },
		[](int i, void *ctx) { return ((menu_list *)ctx)->entries[i]; },
		"%sを使いますか？ ",
	};
	menu_list list = { entries, num };
	return menu_key_choose(prompt, num, &shape, &list);
}

// ---- The orders ----

enum pet_order {
	PET_DISMISS_PETS,
	PET_DISMISS_COMPANIONS,
	PET_STAY_CLOSE,
	PET_FOLLOW,
	PET_SEEK,
	PET_DOORS,
	PET_PICKUP,
	PET_TARGET_ONE,
	PET_TARGET_ALL,
	PET_FORGET_TARGET,
	PET_ORDERS
};

bool is_commanded(const monster_type *m_ptr) { return m_ptr->r_idx && m_ptr->status > MSTATUS_FRIEND; }

// Lets go of every friend of the sides given (low..high) that can be let go.
void dismiss(int low, int high, cptr all_q, cptr done_fmt)
{
	bool all = get_check(all_q);
	int count = 0;
	for (int i = m_max - 1; i >= 1; i--) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx || m_ptr->status < low || m_ptr->status > high) continue;
		if (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags7 & RF7_NO_DEATH) continue;
		if (!all) {
			char m_name[MONSTER_DESC_MAX];
			monster_desc(m_name, m_ptr, MD_ASSUME_VISIBLE);
			if (!get_check(format("%sを放しますか？ ", m_name))) continue;
		}
		delete_monster_idx(i);
		count++;
	}
	msg_format(done_fmt, count);
}

// The monster on a grid the player picks, 0 for none; -1 when cancelled.
int pick_monster(cptr prompt)
{
	msg_print(prompt);
	int x, y;
	if (!tgt_pt(&x, &y)) return -1;
	if (!in_bounds_full(y, x)) return 0;
	return cave[y][x].m_idx;
}

void target_all(void)
{
	int t = pick_monster("目標を選択してください:");
	if (t < 0) return;
	if (!t) {
		msg_print("これは正しい目標ではありません。");
		return;
	}
	msg_print("目標を選択しました。");
	for (int i = 1; i < m_max; i++)
		if (is_commanded(&m_list[i])) m_list[i].target = (s16b)t;
}

// One friend is told whom to hunt.
void target_one(void)
{
	int f = pick_monster("友好的なモンスターを選んでください。:");
	if (f <= 0) return;
	if (!is_commanded(&m_list[f])) {
		msg_print("このモンスターに命令することはできません。");
		return;
	}
	int t = pick_monster("目標を選択してください:");
	if (t < 0) return;
	if (!t || t == f) {
		msg_print("これは正しい目標ではありません。");
		return;
	}
	msg_print("目標を選択しました。");
	m_list[f].target = (s16b)t;
}

void forget_target(void)
{
	int f = pick_monster("友好的なモンスターを選んでください。:");
	if (f <= 0) return;
	if (!is_commanded(&m_list[f])) {
		msg_print("このモンスターに命令することはできません。");
		return;
	}
	m_list[f].target = -1;
}

void toggle_pickup(void)
{
	p_ptr->pet_pickup_items = !p_ptr->pet_pickup_items;
	if (p_ptr->pet_pickup_items) return;
	for (int i = 1; i < m_max; i++)
		if (is_commanded(&m_list[i])) monster_drop_carried_objects(&m_list[i]);
}

void pet_order_run(int order)
{
	switch (order) {
	case PET_DISMISS_PETS:
		dismiss(MSTATUS_FRIEND, MSTATUS_PET, "すべてのペットを放しますか？", "%d 匹のペットを放しました。");
		break;
	case PET_DISMISS_COMPANIONS:
		dismiss(MSTATUS_COMPANION, MSTATUS_COMPANION, "すべての仲間を放しますか？", "%d 匹の仲間を放しました。");
		break;
	case PET_STAY_CLOSE: p_ptr->pet_follow_distance = PET_CLOSE_BY; break;
	case PET_FOLLOW: p_ptr->pet_follow_distance = PET_FOLLOW_ME; break;
	case PET_SEEK: p_ptr->pet_follow_distance = PET_SEEK_AND_DESTROY; break;
	case PET_DOORS: p_ptr->pet_open_doors = !p_ptr->pet_open_doors; break;
	case PET_PICKUP: toggle_pickup(); break;
	case PET_TARGET_ONE: target_one(); break;
	case PET_TARGET_ALL: target_all(); break;
	case PET_FORGET_TARGET: forget_target(); break;
	}
}

// ---- Bodies ----

bool corpse_filter(object_type *o_ptr) { return o_ptr->tval == TV_CORPSE; }

// The corpse of the body the spirit leaves, at the player's feet.
void drop_body_corpse(void)
{
	int k_idx = lookup_kind(TV_CORPSE, SV_CORPSE_BODY);
	int r_idx = p_ptr->body_monster;
	// Race 0 is the character's own body, which it may come back to.
	if (!k_idx || !r_info || r_idx < 0 || r_idx >= max_r_idx) return;
	const monster_race *r_ptr = &r_info[r_idx];
	object_type forge;
	object_prep(&forge, k_idx);
	forge.number = 1;
	forge.pval = 0;
	forge.pval2 = (s16b)r_idx;
	forge.pval3 = p_ptr->chp;
	s32b w = r_ptr->weight;
	forge.weight = (s32b)(Rand_div(w) / 10 + w + 1);
	object_aware(&forge);
	object_known(&forge);
	forge.ident |= IDENT_STORE;
	if (r_ptr->flags1 & RF1_UNIQUE) forge.name1 = ART_UNIQUE_BODY;
	(void)drop_near(&forge, -1, py, px);
}

// The new body's slots, hit points and abilities take hold at once, so
// that what the old body wore in slots the new one lacks goes to the pack
// (or the floor) now, and the hit points never exceed the new maximum.
void body_changed(void)
{
	p_ptr->update |= PU_BODY | PU_BONUS | PU_HP | PU_MANA | PU_SANITY | PU_VIEW | PU_LITE;
	p_ptr->redraw |= PR_HP | PR_MANA | PR_STATE | PR_TITLE | PR_BASIC;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	update_stuff();
	if (p_ptr->chp > p_ptr->mhp) {
		p_ptr->chp = p_ptr->mhp;
		p_ptr->chp_frac = 0;
	}
	do_cmd_redraw();
}

} // namespace

void do_cmd_pet(void)
{
	if (p_ptr->confused) {
		msg_print("混乱していてペットに命令できない。");
		return;
	}
	int friends = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx && m_list[i].status >= MSTATUS_FRIEND) friends++;
	if (!friends) {
		msg_print("ペット/仲間がいない。");
		return;
	}

	cptr entries[PET_ORDERS] = {
		"ペットを放す",
		"仲間を放す",
		"ペットを呼ぶ",
		"ついて来い",
		"敵を見つけて倒せ",
		p_ptr->pet_open_doors ? "ドアを開けさせない" : "ドアを開けさせる",
		p_ptr->pet_pickup_items ? "アイテムを拾わせない" : "アイテムを拾わせる",
		"目標を指定する",
		"全員に目標を指定する",
		"目標を忘れさせる",
	};
	int order = menu_choose(entries, PET_ORDERS);
	if (order >= 0) pet_order_run(order);
	energy_use = 0;
}

bool do_cmd_integrate_body(void)
{
	if (!p_ptr->disembodied) {
		msg_print("すでに憑依している。");
		return FALSE;
	}
	int item;
	item_tester_hook = corpse_filter;
	if (!get_item(&item, "どの体に憑依しますか? ", "憑依する死体がない。", USE_FLOOR)) return FALSE;
	if (item >= 0) return FALSE;
	object_type *o_ptr = get_object(item);
	if (!o_ptr || o_ptr->tval != TV_CORPSE || o_ptr->sval != SV_CORPSE_BODY) {
		msg_print("死体を選んでください。");
		return FALSE;
	}
	// The race comes from the object: a savefile may hold anything.
	if (!r_info || o_ptr->pval2 < 0 || o_ptr->pval2 >= max_r_idx) {
		msg_print("死体を選んでください。");
		return FALSE;
	}

	p_ptr->body_monster = (u16b)o_ptr->pval2;
	// A body with no life left in it still holds the spirit by a thread.
	s32b hp = o_ptr->pval3;
	p_ptr->chp = (s16b)(hp < 1 ? 1 : hp > 32767 ? 32767
	                                            : hp);
	p_ptr->chp_frac = 0;
	floor_item_increase(-item, -1);
	floor_item_describe(-item);
	floor_item_optimize(-item);
	msg_print("新しい体に憑依した。");
	p_ptr->wraith_form = FALSE;
	p_ptr->disembodied = FALSE;
	body_changed();
	return TRUE;
}

bool do_cmd_leave_body(bool drop_corpse)
{
	if (p_ptr->disembodied) {
		msg_print("すでに肉体を離れている。");
		return FALSE;
	}
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++) {
		if (!p_ptr->body_parts[k]) continue;
		const object_type *o_ptr = &inventory[INVEN_WIELD + k];
		if (o_ptr->k_idx && (o_ptr->ident & IDENT_CURSED)) {
			msg_print("アイテムの呪いが幽体離脱を邪魔した。");
			return FALSE;
		}
	}

	if (drop_corpse) drop_body_corpse();
	msg_print("精神が肉体を離れた。");
	p_ptr->disembodied = TRUE;
	// Without a lost soul in the race table the spirit keeps the own body's
	// shape, which still has slots for everything.
	p_ptr->body_monster = (u16b)test_monster_name("Lost soul");
	body_changed();
	return TRUE;
}

void do_spin(void)
{
	msg_print("ぐるぐる回り始めた...");
	for (int y = py - 1; y <= py + 1; y++)
		for (int x = px - 1; x <= px + 1; x++) {
			if (y <= 0 || y >= cur_hgt - 1 || x <= 0 || x >= cur_wid - 1) continue;
			if (cave[y][x].m_idx) py_attack(y, x, 1);
		}
}
