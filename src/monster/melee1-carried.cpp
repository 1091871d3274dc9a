// The monster the player carries turns on its carrier: the blows of its
// race strike as a hostile monster's would, but there is no monster on the
// level behind them, so nothing is stolen or drained into it, it never
// dodges, dies or flees, and the player's auras only teach its lore.
#include "monster/melee1.h"
#include "monster/melee1-blow.h"

#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"

using namespace melee_parts;

namespace {

// What the carried monster is called in its blows' messages.
constexpr cptr CARRIED_NAME = "あなたのモンスター";
constexpr cptr CARRIED_KILLER = "運搬しているモンスター";

void carried_blow_lands(attack_state &a, const monster_blow &b, monster_race *r_ptr)
{
	// An exploding carried monster only says so: it is not on the level to die.
	blow_method_message(a, b.method, r_ptr);
	byte marks = blow_marks(b.method);

	a.obvious = TRUE;
	a.dice = b.d_dice;
	a.sides = b.d_side;
	a.dam = (s16b)damroll(b.d_dice, b.d_side);
	a.learn = 0;
	blow_effect(a, b.effect, r_ptr);
	cut_and_stun(a, marks);

	if (!(marks & BLOW_TOUCH)) return;
	if (p_ptr->sh_fire) r_ptr->r_flags3 |= RF3_IM_FIRE;
	if (p_ptr->sh_elec) r_ptr->r_flags3 |= RF3_IM_ELEC;
}

} // namespace

bool carried_make_attack_normal(int r_idx)
{
	// The race comes from the carried object: a savefile may hold anything.
	if (!r_info || r_idx <= 0 || r_idx >= max_r_idx) return FALSE;
	monster_race *r_ptr = &r_info[r_idx];
	if (r_ptr->flags1 & RF1_NEVER_BLOW) return FALSE;

	attack_state a;
	a.m_idx = 0;
	a.m_ptr = nullptr;
	a.carried = TRUE;
	a.r_idx = r_idx;
	a.level = r_ptr->level ? r_ptr->level : 1;
	a.armour = p_ptr->ac + p_ptr->to_a;
	strnfmt(a.m_name, sizeof(a.m_name), "%s", CARRIED_NAME);
	strnfmt(a.ddesc, sizeof(a.ddesc), "%s", CARRIED_KILLER);

	for (int ap_cnt = 0; ap_cnt < MONSTER_BLOWS; ap_cnt++) {
		const monster_blow b = r_ptr->blow[ap_cnt];
		if (!b.method || death || p_ptr->leaving) break;
		a.obvious = FALSE;
		a.dam = 0;

		if (!b.effect || check_hit(monster_blow_power(b.effect), a.level)) {
			disturb(1, 0);
			// The race is always seen being turned aside.
			if (blow_repelled(a, r_ptr, r_ptr)) continue;
			carried_blow_lands(a, b, r_ptr);
		} else if (b.method <= RBM_CHARGE) {
			disturb(1, 0);
			msg_print("あなたのモンスターの攻撃をかわした。");
		}

		byte *lore = &r_ptr->r_blows[ap_cnt];
		if ((a.obvious || a.dam || *lore > 10) && *lore < 255) (*lore)++;
	}
	return TRUE;
}
