// The debug routines the game calls outside debug mode too: a monster next
// to the player, the cure of everything, and the hit-point re-roll.
#include "debug/wizard2.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Up to 10 grids next to the player are tried; the race may be a special
// one for the while. A race already allowed (a quest's) stays allowed.
static void wiz_named_aux(int r_idx, bool slp, int status)
{
	if (r_idx <= 0 || r_idx >= max_r_idx - 1) return;
	byte allowed = m_allow_special ? m_allow_special[r_idx] : 0;
	if (m_allow_special) m_allow_special[r_idx] = TRUE;
	for (int i = 0; i < 10; i++) {
		int y, x;
		scatter(&y, &x, py, px, 1, 0);
		if (!in_bounds_full(y, x)) continue;
		cave_grid *c_ptr = &cave[y][x];
		if (!cave_floor_grid(c_ptr) || c_ptr->m_idx || (y == py && x == px)) continue;
		if (place_monster_aux(y, x, r_idx, slp, TRUE, status)) break;
	}
	if (m_allow_special) m_allow_special[r_idx] = allowed;
}

void do_cmd_wiz_named(int r_idx, bool slp)
{
	wiz_named_aux(r_idx, slp, MSTATUS_ENEMY);
}

void do_cmd_wiz_named_friendly(int r_idx, bool slp)
{
	wiz_named_aux(r_idx, slp, MSTATUS_PET);
}

void do_cmd_wiz_cure_all(void)
{
	(void)remove_all_curse();
	static const int stat_order[6] = { A_STR, A_INT, A_WIS, A_CON, A_DEX, A_CHR };
	for (int s : stat_order) (void)res_stat(s);
	(void)restore_level();

	p_ptr->chp = p_ptr->mhp;
	p_ptr->chp_frac = 0;
	p_ptr->csane = p_ptr->msane;
	p_ptr->csane_frac = 0;
	p_ptr->csp = p_ptr->msp;
	p_ptr->csp_frac = 0;
	p_ptr->ctp = p_ptr->mtp;

	// The carried monster is healed as well.
	object_type *o_ptr = &inventory[INVEN_CARRY];
	if (o_ptr->k_idx && o_ptr->pval > 0 && o_ptr->pval < max_r_idx) {
		const monster_race *r_ptr = &r_info[o_ptr->pval];
		o_ptr->pval2 = (s16b)maxroll(r_ptr->hdice, r_ptr->hside);
	}

	cure_every_ailment();
	(void)set_slow(0);

	wiz_redraw_screen();
}

void do_cmd_rerate(void)
{
	// The roll gives up after a bounded number of tries: a hit die whose
	// band is empty (0) would never be satisfied.
	roll_player_hp();
	p_ptr->update |= PU_HP;
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
	handle_stuff();
	int d = p_ptr->hitdie;
	int rank = d ? player_hp[PY_MAX_LEVEL - 1] * 200 / (50 * d) : 0;
	msg_format("現在の生命力ランクは %d/100 です。", rank);
}
