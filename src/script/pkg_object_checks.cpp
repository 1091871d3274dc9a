// The value checks of the object, monster and spell packages.
#include "script/pkg_checks.h"

extern "C" {
#include <lua.h>
}

#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "script/packages.h"

// Decides whether a Lua argument is fit to use as an index, coordinate or amount before game code
// sees it. lb_check_value picks a range for the requested kind, tested here with both ends
// inclusive, while lb_arg_object and lb_arg_monster fetch a record and then test the indices
// stored in it. A failed test ends in a Lua error that names the function and argument. The limits
// are read at call time, so they follow the loaded tables and the current level.
static bool lb_in(s32b v, s32b lo, s32b hi)
{
	return v >= lo && v <= hi;
}

void lb_check_value(lua_State *L, cptr fname, int idx, lb_check check)
{
	s32b v = lb_get_num(L, idx);
	bool ok = true;
	switch (check) {
	case LBC_NUM: break;
	case LBC_ITEM:
		// Inventory slots count up from 0 and floor objects down from -1. With max_o_idx at 5, -4
		// to -1 pass; at 1 the range is 0 to -1, which nothing satisfies.
		ok = (inventory && lb_in(v, 0, INVEN_TOTAL - 1)) || (o_list && lb_in(v, -(max_o_idx - 1), -1));
		break;
	case LBC_SLOT: ok = inventory && lb_in(v, 0, INVEN_TOTAL - 1); break;
	case LBC_O_IDX: ok = o_list && lb_in(v, 1, max_o_idx - 1); break;
	case LBC_M_IDX: ok = m_list && lb_in(v, 1, max_m_idx - 1); break;
	case LBC_WHO: ok = v <= 0 || (m_list && v < max_m_idx); break;
	case LBC_K_IDX: ok = k_info && lb_in(v, 0, max_k_idx - 1); break;
	case LBC_R_IDX: ok = r_info && lb_in(v, 1, max_r_idx - 1); break;
	// With no entries loaded the upper end stays 0, so 0 still passes.
	case LBC_RE_IDX: ok = lb_in(v, 0, max_re_idx ? max_re_idx - 1 : 0); break;
	case LBC_Y:
		lb_need_level(L, fname);
		// The column is the next argument, so one test covers both coordinates; a column error is
		// reported against the row.
		ok = in_bounds_full(v, lb_get_num(L, idx + 1)) && cave[v];
		break;
	case LBC_X: break; // checked with its row
	case LBC_DIR: ok = lb_in(v, 0, 9); break;
	case LBC_GF: ok = gf_info(v)->number != 0; break;
	case LBC_STAT: ok = lb_in(v, 0, 5); break;
	case LBC_DIST: ok = v >= 0; break;
	case LBC_RAD: ok = lb_in(v, 0, LB_RADIUS_MAX); break;
	case LBC_LEVEL: ok = lb_in(v, 0, LB_LEVEL_MAX); break;
	case LBC_STATUS: ok = lb_in(v, MSTATUS_ENEMY, MSTATUS_COMPANION); break;
	case LBC_DAM: ok = lb_in(v, 0, LB_DAMAGE_MAX); break;
	case LBC_AMOUNT: ok = lb_in(v, -LB_AMOUNT_MAX, LB_AMOUNT_MAX); break;
	}
	if (!ok) lb_arg_range_error(L, fname, idx);
}

bool lb_level_ready(void)
{
	// The features, objects and races are read, a level is made and the
	// player stands on it.
	return f_info && max_f_idx > 0 && k_info && r_info && cur_hgt > 0 && cur_wid > 0 && in_bounds_full(py, px) &&
	       cave[py];
}

void lb_need_level(lua_State *L, cptr fname)
{
	if (lb_level_ready()) return;
	lua_pushfstring(L, "error in function '%s'.\n     there is no level yet.", fname);
	lua_error(L);
}

// Raises the function error for a missing record, as the kind check would.
[[noreturn]] static void lb_missing_record(lua_State *L, cptr fname, int idx, cptr type)
{
	lua_pushfstring(L, "error in function '%s'.\n     argument #%d is '%s'; '%s' expected.", fname, idx,
	    lb_kind_name(L, idx), type);
	lua_error(L);
	__builtin_unreachable();
}

object_type *lb_arg_object(lua_State *L, cptr fname, int idx)
{
	object_type *o_ptr = (object_type *)lb_get_rec(L, idx, &lbt_object_type);
	if (!o_ptr) lb_missing_record(L, fname, idx, "object_type");
	// The indices an object holds lead into the tables; scripts can write them.
	bool ok = lb_in(o_ptr->k_idx, 0, max_k_idx - 1) && o_ptr->name1 < MAX(max_a_idx, 1) &&
	          lb_in(o_ptr->name2, 0, MAX(max_e_idx, 1) - 1) && lb_in(o_ptr->name2b, 0, MAX(max_e_idx, 1) - 1) &&
	          lb_in(o_ptr->next_o_idx, 0, MAX(max_o_idx, 1) - 1) && lb_in(o_ptr->held_m_idx, 0, MAX(max_m_idx, 1) - 1);
	if (!ok) lb_arg_range_error(L, fname, idx);
	return o_ptr;
}

monster_type *lb_arg_monster(lua_State *L, cptr fname, int idx)
{
	monster_type *m_ptr = (monster_type *)lb_get_rec(L, idx, &lbt_monster_type);
	if (!m_ptr) lb_missing_record(L, fname, idx, "monster_type");
	// MAX(count, 1) keeps index 0 acceptable while a table is still empty.
	bool ok = lb_in(m_ptr->r_idx, 0, MAX(max_r_idx, 1) - 1) && m_ptr->ego < MAX(max_re_idx, 1) &&
	          lb_in(m_ptr->hold_o_idx, 0, MAX(max_o_idx, 1) - 1);
	if (!ok) lb_arg_range_error(L, fname, idx);
	return m_ptr;
}

cptr lb_arg_text(lua_State *L, int idx)
{
	cptr s = lb_get_str(L, idx);
	// Callers can use the result without a null test.
	return s ? s : "";
}
