// Stand-ins for monster services of later work: the recall text and the
// messages of fights between monsters.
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

void curse_equipment_vael(int, int) {} // stand-in: no curse is laid yet
bool carried_make_attack_normal(int) { return FALSE; } // stand-in: the carried monster strikes no blow yet
