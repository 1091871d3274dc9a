// Stand-ins for monster services of later work: the recall text, the
// messages of fights between monsters, the damage they take, and the
// attacks a monster's turn leads to (blows and spells).
#include "monster/monster2.h"

#include "core/message.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "game/options.h"

#include <cstdarg>

void display_roff(int, int) {} // stand-in

// stand-in: shown while disturb_other is on, else only kept in the history
void monster_msg(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	char buf[1024];
	vstrnfmt(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	if (disturb_other) msg_print(buf);
	else message_add(0, buf, TERM_WHITE);
}

// stand-in: as mon_take_hit
bool mon_take_hit_mon(int, int m_idx, int dam, bool *fear, cptr note)
{
	return mon_take_hit(m_idx, dam, fear, note);
}

#include "monster/melee1.h"

bool carried_make_attack_normal(int) { return FALSE; } // stand-in: the carried monster strikes no blow yet
#include "monster/melee2.h"

bool monst_spell_monst(int) { return FALSE; } // stand-in: no spells at monsters yet

// stand-in: the blows do nothing yet
bool monst_attack_monst(int m_idx, int)
{
	const monster_type *m_ptr = &m_list[m_idx];
	return !(race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags1 & RF1_NEVER_BLOW);
}
