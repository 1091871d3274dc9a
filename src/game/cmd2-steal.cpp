// The commands aimed at a monster next to the character: stealing one of
// the objects it carries, giving it an object, and talking to it. Gifts and
// words mean something only to the scripts that answer their hooks.
#include "game/cmd2.h"

#include <algorithm>
#include <cstring>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#ifndef ESCAPE
#define ESCAPE 27
#endif

namespace {

// The monster in the grid the player points at, or 0: cancelled, or none
// there, which is said with the text given.
int adjacent_monster(cptr none_there)
{
	int dir;
	if (!get_rep_dir(&dir)) return 0;
	int y = py + ddy[dir], x = px + ddx[dir];
	int m_idx = in_bounds_full(y, x) ? cave[y][x].m_idx : 0;
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx) {
		msg_print(none_there);
		return 0;
	}
	return m_idx;
}

} // namespace

bool scan_monst(int *items, int *item_num, int m_idx)
{
	*item_num = 0;
	if (m_idx <= 0 || m_idx >= m_max) return FALSE;
	int num = 0;
	// The chain is walked no further than the list holds objects.
	for (int i = m_list[m_idx].hold_o_idx, guard = 0; i > 0 && i < o_max && guard < o_max && num < MONSTER_INVEN_MAX;
	     guard++) {
		items[num++] = i;
		i = o_list[i].next_o_idx;
	}
	*item_num = num;
	return num > 0;
}

int show_monster_inven(int m_idx, int *monst_list)
{
	int lim = show_weights ? 67 : 76;
	int wid = 29;
	int num;
	scan_monst(monst_list, &num, m_idx);

	char names[MONSTER_INVEN_MAX][160];
	byte attrs[MONSTER_INVEN_MAX];
	for (int i = 0; i < num; i++) {
		const object_type *o_ptr = &o_list[monst_list[i]];
		object_desc(names[i], o_ptr, TRUE, 3);
		// Cut to the row without splitting a character.
		names[i][find_break(names[i], lim, FALSE)] = '\0';
		attrs[i] = tval_to_attr[o_ptr->tval & 0x7f];
		int l = (int)std::strlen(names[i]) + 5;
		if (show_weights) l += 14;
		wid = std::max(wid, l);
	}

	int col = (wid > 76) ? 0 : 79 - wid;
	for (int i = 0; i < num; i++) {
		const object_type *o_ptr = &o_list[monst_list[i]];
		prt("", i + 1, col ? col - 2 : col);
		char label[8];
		strnfmt(label, sizeof(label), "%c)", index_to_label(i));
		put_str(label, i + 1, col);
		c_put_str(attrs[i], names[i], i + 1, col + 3);
		if (show_weights) {
			int w = o_ptr->number * o_ptr->weight;
			char wt[32];
			strnfmt(wt, sizeof(wt), "%3d.%02d kg", w / 20, (w * 5) % 100);
			put_str(wt, i + 1, 70);
		}
	}
	if (num > 0 && num < MONSTER_INVEN_MAX) prt("", num + 1, col ? col - 2 : col);
	return num;
}

namespace {

// The list entry the player picks, -1 for none. Looking costs the turn
// whatever is chosen.
int choose_monster_item(const int *items, int count)
{
	char out[80];
	strnfmt(out, sizeof(out), "どのアイテムを盗みますか? (a-%c), ESC:", 'a' + count - 1);
	// A key is read until one names a row; the bound only guards a key
	// source that never runs dry of wrong keys.
	for (int tries = 0; tries < 10000; tries++) {
		prt(out, 0, 0);
		char c = inkey();
		if (c == ESCAPE) return -1;
		bool upper = (c >= 'A' && c <= 'Z');
		int which = (upper ? c - 'A' : c - 'a');
		if ((upper || (c >= 'a' && c <= 'z')) && which < count) {
			if (upper && !verify("Try", -items[which])) return -1;
			return which;
		}
		bell();
	}
	return -1;
}

// Takes object o_idx out of the chain the monster carries.
void unlink_held_object(monster_type *m_ptr, int o_idx)
{
	object_type *o_ptr = &o_list[o_idx];
	if (m_ptr->hold_o_idx == o_idx) {
		m_ptr->hold_o_idx = o_ptr->next_o_idx;
	} else {
		for (int i = m_ptr->hold_o_idx, guard = 0; i > 0 && i < o_max && guard < o_max; guard++) {
			if (o_list[i].next_o_idx == o_idx) {
				o_list[i].next_o_idx = o_ptr->next_o_idx;
				break;
			}
			i = o_list[i].next_o_idx;
		}
	}
	o_ptr->next_o_idx = 0;
	o_ptr->held_m_idx = 0;
}

void steal_object(monster_type *m_ptr, int o_idx)
{
	unlink_held_object(m_ptr, o_idx);
	object_type *o_ptr = &o_list[o_idx];
	bool backstab = (race_class_flags1() & PR1_BACKSTAB) != 0;
	if (backstab) {
		s32b base = o_ptr->weight / 2 + 10 * m_ptr->level;
		s32b part = (Rand_div(base) + 1) / 2;
		gain_exp(part + base / 2);
		if (get_check("フェイズ・ドアで逃げますか?")) teleport_player(10);
	}
	if (o_ptr->tval == TV_GOLD) {
		p_ptr->au += o_ptr->pval;
		p_ptr->redraw |= PR_GOLD;
		p_ptr->window |= PW_PLAYER;
	} else {
		object_type forge;
		object_copy(&forge, o_ptr);
		// A full pack lets the loot fall at the thief's feet.
		inven_carry_or_drop(&forge);
	}
	object_wipe(o_ptr);
	o_cnt--;
}

} // namespace

void do_cmd_steal(void)
{
	int m_idx = adjacent_monster("そこにはモンスターがいない！");
	if (!m_idx) return;
	monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->hold_o_idx) {
		msg_print("モンスターはアイテムを持っていない！");
		return;
	}

	screen_save();
	int items[MONSTER_INVEN_MAX];
	int count = show_monster_inven(m_idx, items);
	int which = count ? choose_monster_item(items, count) : -1;
	energy_use = 100;
	if (which < 0) {
		screen_load();
		return;
	}

	int o_idx = items[which];
	s32b w = o_list[o_idx].weight;
	bool backstab = (race_class_flags1() & PR1_BACKSTAB) != 0;
	s32b chance = 40 - p_ptr->stat_ind[A_DEX] + (backstab ? w / 20 : w + 30) - (m_ptr->csleep ? 10 : 0) + m_ptr->level;
	if (Rand_div(chance) > 1 + p_ptr->lev / 2) {
		m_ptr->csleep = 0;
		m_ptr->mspeed = (byte)std::min(MONSTER_SPEED_MAX, m_ptr->mspeed + 5);
		screen_load();
		msg_print("しまった！モンスターをひどく怒らせた。");
		return;
	}
	steal_object(m_ptr, o_idx);
	screen_load();
}

void do_cmd_give(void)
{
	int m_idx = adjacent_monster("そこにはモンスターがいない。");
	if (!m_idx) return;
	int item;
	if (!get_item(&item, "どのアイテムを渡しますか? ", "渡せるアイテムがない。", USE_INVEN)) return;
	if (process_hooks(HOOK_GIVE, "(d,d)", m_idx, item)) return;
	msg_print("モンスターはそのアイテムが欲しくないようだ。");
}

void do_cmd_chat(void)
{
	int m_idx = adjacent_monster("そこにはモンスターがいない。");
	if (!m_idx) return;
	if (process_hooks(HOOK_CHAT, "(d)", m_idx)) return;
	msg_print("モンスターは話をしたくないようだ。");
}
