// The deferred work: notice, update, redraw and window requests served in a
// fixed order.
//
// Each routine re-reads its word before every test and clears a bit before
// doing its work, so work that requests more is served in the same pass when
// it comes later in the order and in the next call otherwise.
#include "player/xtra1.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

void notice_stuff(void)
{
	if (!p_ptr->notice) return;
	if (p_ptr->notice & PN_COMBINE) {
		p_ptr->notice &= ~PN_COMBINE;
		combine_pack();
	}
	if (p_ptr->notice & PN_REORDER) {
		p_ptr->notice &= ~PN_REORDER;
		reorder_pack();
	}
}

// Serve one bit of a word: clear it first, then run the work.
#define SERVE(word, bit, work) \
	do { \
		if (p_ptr->word & (bit)) { \
			p_ptr->word &= ~(bit); \
			work; \
		} \
	} while (0)

void update_stuff(void)
{
	if (!p_ptr->update) return;

	SERVE(update, PU_BODY, calc_body());
	if (p_ptr->update & PU_BONUS) {
		p_ptr->update &= ~(PU_BONUS | PU_POWERS);
		calc_bonuses();
		calc_powers();
	}
	SERVE(update, PU_TORCH, calc_torch());
	SERVE(update, PU_HP, calc_hitpoints());
	SERVE(update, PU_SANITY, calc_sanity());
	SERVE(update, PU_MANA, calc_mana());
	SERVE(update, PU_SPELLS, calc_spells());
	SERVE(update, PU_POWERS, calc_powers());

	// The map work waits while there is no character or the screen is borrowed.
	if (!character_generated) return;
	if (character_icky) return;

	SERVE(update, PU_UN_LITE, forget_lite());
	SERVE(update, PU_UN_VIEW, forget_view());
	SERVE(update, PU_VIEW, update_view());
	SERVE(update, PU_LITE, update_lite());
	SERVE(update, PU_FLOW, update_flow());
	if (p_ptr->update & PU_DISTANCE) {
		p_ptr->update &= ~(PU_DISTANCE | PU_MONSTERS);
		update_monsters(TRUE);
	}
	SERVE(update, PU_MONSTERS, update_monsters(FALSE));
}

void redraw_stuff(void)
{
	if (!p_ptr->redraw) return;
	if (!character_generated) return;
	if (character_icky) return;

	if (p_ptr->redraw & PR_WIPE) {
		p_ptr->redraw &= ~PR_WIPE;
		msg_print(NULL);
		Term_clear();
	}
	SERVE(redraw, PR_MAP, prt_map());
	if (p_ptr->redraw & PR_BASIC) {
		p_ptr->redraw &= ~(PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA |
		    PR_GOLD | PR_DEPTH | PR_HEALTH | PR_TANK | PR_BASIC | PR_MH);
		prt_frame_basic();
	}
	SERVE(redraw, PR_MISC, prt_misc());
	SERVE(redraw, PR_TITLE, prt_title());
	SERVE(redraw, PR_LEV, prt_level());
	SERVE(redraw, PR_EXP, prt_exp());
	if (p_ptr->redraw & PR_STATS) {
		p_ptr->redraw &= ~PR_STATS;
		for (int i = 0; i < 6; i++) prt_stat(i);
	}
	SERVE(redraw, PR_ARMOR, prt_ac());
	SERVE(redraw, PR_HP, prt_hp());
	SERVE(redraw, PR_MANA, prt_sp());
	SERVE(redraw, PR_TANK, prt_tp());
	SERVE(redraw, PR_MH, prt_mh());
	SERVE(redraw, PR_GOLD, prt_gold());
	SERVE(redraw, PR_DEPTH, prt_depth());
	SERVE(redraw, PR_HEALTH, health_redraw());
	if (p_ptr->redraw & PR_EXTRA) {
		p_ptr->redraw &= ~(PR_CUT | PR_STUN | PR_HUNGER | PR_BLIND | PR_CONFUSED | PR_AFRAID | PR_POISONED |
		    PR_STATE | PR_SPEED | PR_STUDY | PR_EXTRA);
		prt_frame_extra();
	}
	SERVE(redraw, PR_CUT, prt_cut());
	SERVE(redraw, PR_STUN, prt_stun());
	SERVE(redraw, PR_HUNGER, prt_hunger());
	SERVE(redraw, PR_BLIND, prt_blind());
	SERVE(redraw, PR_CONFUSED, prt_confused());
	SERVE(redraw, PR_AFRAID, prt_afraid());
	SERVE(redraw, PR_POISONED, prt_poisoned());
	SERVE(redraw, PR_STATE, prt_state());
	SERVE(redraw, PR_SPEED, prt_speed());
	SERVE(redraw, PR_STUDY, prt_study());
	SERVE(redraw, PR_SANITY, prt_sane());
}

void request_message_window(void)
{
	p_ptr->window |= PW_MESSAGE;
}

void window_stuff(void)
{
	if (!p_ptr->window) return;

	// Requests for kinds no open window shows are dropped, not kept.
	u32b mask = 0;
	for (int j = 0; j < DURNVEL_TERM_MAX; j++)
		if (durnvel_term[j]) mask |= window_flag[j];
	p_ptr->window &= mask;
	if (!p_ptr->window) return;

	SERVE(window, PW_INVEN, fix_inven());
	SERVE(window, PW_EQUIP, fix_equip());
	SERVE(window, PW_SPELL, fix_spell());
	SERVE(window, PW_PLAYER, fix_player());
	SERVE(window, PW_M_LIST, fix_m_list());
	SERVE(window, PW_MESSAGE, fix_message());
	SERVE(window, PW_IRC, fix_irc_message());
	SERVE(window, PW_OVERHEAD, fix_overhead());
	SERVE(window, PW_MONSTER, fix_monster());
	SERVE(window, PW_OBJECT, fix_object());
}

void handle_stuff(void)
{
	if (p_ptr->update) update_stuff();
	if (p_ptr->redraw) redraw_stuff();
	if (p_ptr->window) window_stuff();
}
