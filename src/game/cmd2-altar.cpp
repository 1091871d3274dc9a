// The furniture of the gods: bashing an altar or a fountain, and offering an
// object at an altar, by which a character takes a god, changes gods or
// angers one.
#include "game/cmd2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

namespace {

// The grace a grave insult to one's own god leaves.
constexpr s32b GRACE_DAMNED = -200000;
// Favour already spent by a new worshipper.
constexpr s32b FAVOR_NEWCOMER = -60000;
// The value above which an offering at a foreign altar wins its god over.
constexpr s32b CONVERT_VALUE = 2500;

// A body without the strength to bash cannot bash an altar or a fountain.
bool body_cannot_bash(void)
{
	return p_ptr->body_monster && !(race_info_idx(p_ptr->body_monster, 0)->flags2 & RF2_BASH_DOOR);
}

// The god of an altar feature, or 0 when the feature is no altar.
int altar_god(int feat)
{
	if (feat < FEAT_ALTAR_HEAD || feat > FEAT_ALTAR_TAIL) return 0;
	return feat - (FEAT_ALTAR_HEAD - 1);
}

// Grace moved by an amount that may be large: kept within what the record
// holds instead of wrapping round.
void grace_to(s64b v)
{
	if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
	if (v < -0x7FFFFFFFLL) v = -0x7FFFFFFFLL;
	set_grace((s32b)v);
}

} // namespace

bool do_cmd_bash_altar(int y, int x)
{
	int g = altar_god(cave[y][x].feat);
	int roll = 1 + Rand_div(100);

	if (body_cannot_bash()) {
		msg_print("体当たりできない。");
		return FALSE;
	}
	msg_print("祭壇に体当たりした！");

	if (!p_ptr->pgod) {
		if (Rand_div(20) == 9) {
			godly_wrath_blast();
			return FALSE;
		}
		return TRUE;
	}
	if (g == p_ptr->pgod) {
		msg_format("%sの声が轟いた: 「地獄での永遠の生を楽しむがよい、死すべき定めの子よ！」", deity_name(g));
		set_grace(GRACE_DAMNED);
		godly_wrath_blast();
		return FALSE;
	}
	if (roll < 50) return TRUE;
	if (roll < 90) {
		msg_format("%sの声が轟いた: 「汝の身の程を知るがよい、死すべき定めの子よ！」", deity_name(g));
		godly_wrath_blast();
		grace_to((s64b)p_ptr->grace - 1000);
		return FALSE;
	}
	msg_print("古い祭壇が砕け散り、その場所に新しい祭壇が現れた。");
	msg_format("%sは喜んだ！", deity_name(p_ptr->pgod));
	grace_to((s64b)p_ptr->grace + 1000);
	great_side_effect();
	// Only a god with an altar of its own can take this one over.
	if (p_ptr->pgod >= 1 && p_ptr->pgod <= FEAT_ALTAR_TAIL - FEAT_ALTAR_HEAD + 1) cave_set_feat(y, x, FEAT_ALTAR_HEAD - 1 + p_ptr->pgod);
	return FALSE;
}

bool do_cmd_bash_fountain(int y, int x)
{
	if (body_cannot_bash()) {
		msg_print("それはできない。");
		return FALSE;
	}
	energy_use = 100;
	msg_print("泉に体当たりした！");
	int chance = adj_str_blow[p_ptr->stat_ind[A_STR]] - 50;
	if (chance < 1) chance = 1;
	if ((int)Rand_div(200) < chance) {
		msg_print("泉が壊れた！");
		(void)fire_ball(GF_WATER, DIR_TARGET, damroll(6, 8), 2);
		cave_set_feat(y, x, FEAT_DEEP_WATER);
		return FALSE;
	}
	return TRUE;
}

bool item_tester_hook_sacrifice(object_type *o_ptr)
{
	return (s64b)object_value(o_ptr) * o_ptr->number > 0;
}

void do_cmd_sacrifice(void)
{
	int g = altar_god(cave[py][px].feat);
	if (!g) {
		(void)show_god_info(FALSE);
		return;
	}

	item_tester_hook = item_tester_hook_sacrifice;
	int item;
	if (!get_item(&item, "どれを献上しますか? ", "献上するアイテムがありません。", USE_EQUIP | USE_INVEN)) return;
	object_type *o_ptr = &inventory[item];

	energy_use = 100;
	s32b v = object_value(o_ptr);

	if (!p_ptr->pgod) {
		p_ptr->pgod = (byte)g;
		grace_to((s64b)v + 5000);
		p_ptr->god_favor = FAVOR_NEWCOMER;
	} else if (p_ptr->pgod == g) {
		grace_to((s64b)p_ptr->grace + 3 * (s64b)v);
	} else {
		int old = p_ptr->pgod;
		msg_format("あなたの冒涜に%sの怒りの声が轟き渡った！", deity_name(old));
		grace_to((s64b)p_ptr->grace - 10 * (s64b)v);
		(void)do_dec_stat(A_WIS, 2);
		p_ptr->update |= PU_BONUS;
		if (v > CONVERT_VALUE) {
			msg_format("%sに見放されたような気がする。", deity_name(old));
			p_ptr->pgod = (byte)g;
			set_grace(v);
			p_ptr->god_favor = FAVOR_NEWCOMER;
		}
	}

	// One wand of a stack takes its share of the charges along.
	if (o_ptr->tval == TV_WAND && o_ptr->number > 1) o_ptr->pval -= o_ptr->pval / o_ptr->number;

	inven_item_increase(item, -1);
	inven_item_describe(item);
	(void)inven_item_optimize(item);
}
