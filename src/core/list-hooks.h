// The event hooks, written once: HOOK(number, name) expands into the
// constant HOOK_<name> and the script constant of the same name. Numbers run
// from 0 without a gap; MAX_HOOKS is their count.
#pragma once

// clang-format off
#define HOOK_LIST(HOOK) \
	HOOK(0, MONSTER_DEATH) \
	HOOK(1, OPEN) \
	HOOK(2, GEN_QUEST) \
	HOOK(3, END_TURN) \
	HOOK(4, FEELING) \
	HOOK(5, NEW_MONSTER) \
	HOOK(6, GEN_LEVEL) \
	HOOK(7, BUILD_ROOM1) \
	HOOK(8, NEW_LEVEL) \
	HOOK(9, QUEST_FINISH) \
	HOOK(10, QUEST_FAIL) \
	HOOK(11, GIVE) \
	HOOK(12, CHAR_DUMP) \
	HOOK(13, INIT_QUEST) \
	HOOK(14, WILD_GEN) \
	HOOK(15, DROP) \
	HOOK(16, IDENTIFY) \
	HOOK(17, MOVE) \
	HOOK(18, STAIR) \
	HOOK(19, MONSTER_AI) \
	HOOK(20, PLAYER_LEVEL) \
	HOOK(21, WIELD) \
	HOOK(22, INIT) \
	HOOK(23, QUAFF) \
	HOOK(24, AIM) \
	HOOK(25, USE) \
	HOOK(26, ACTIVATE) \
	HOOK(27, ZAP) \
	HOOK(28, READ) \
	HOOK(29, CALC_BONUS) \
	HOOK(30, PLAYER_FLAGS) \
	HOOK(31, KEYPRESS) \
	HOOK(32, CHAT) \
	HOOK(33, MON_SPEAK) \
	HOOK(34, MKEY) \
	HOOK(35, BIRTH_OBJECTS) \
	HOOK(36, ACTIVATE_DESC) \
	HOOK(37, INIT_GAME) \
	HOOK(38, ACTIVATE_POWER) \
	HOOK(39, ITEM_NAME) \
	HOOK(40, SAVE_GAME) \
	HOOK(41, LOAD_GAME) \
	HOOK(42, LEVEL_REGEN) \
	HOOK(43, LEVEL_END_GEN)
// clang-format on

#define HOOK_CONSTANT(number, name) inline constexpr int HOOK_##name = number;
HOOK_LIST(HOOK_CONSTANT)
#undef HOOK_CONSTANT

#define HOOK_COUNT(number, name) +1
inline constexpr int MAX_HOOKS = 0 HOOK_LIST(HOOK_COUNT);
#undef HOOK_COUNT

constexpr bool hooks_numbered_in_order()
{
	int want = 0;
#define HOOK_IN_ORDER(number, name) \
	if (number != want++) return false;
	HOOK_LIST(HOOK_IN_ORDER)
#undef HOOK_IN_ORDER
	return true;
}
static_assert(hooks_numbered_in_order());

// Script constant rows ({ "HOOK_OPEN", HOOK_OPEN }).
#define HOOK_SCRIPT_CONSTANT(number, name) { "HOOK_" #name, HOOK_##name },
