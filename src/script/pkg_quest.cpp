// Package quest: the quest table, and quests that scripts add and run
// through hook handlers.
extern "C" {
#include <lua.h>
}

#include "script/lua_bind.h"
#include "script/packages.h"
#include "town/quest.h"

// Gives scripts the quest table as records with a few plain fields, plus calls to look a quest up,
// add one and describe one. The lookup pushes its element through the same table row that is
// registered as the variable quest_aux, so both ways of reaching a quest share one element type
// and one count. The opener registers the record type, the constants, the variables and the
// functions in turn.
static const lb_field quest_type_fields[] = {
	LB_FIELD(quest_type, silent),
	LB_FIELD(quest_type, status),
	LB_FIELD(quest_type, level),
	LB_FIELD(quest_type, type),
};
static const lb_type lbt_quest_type = { "quest_type", sizeof(quest_type), quest_type_fields,
	(int)N_ELEMENTS(quest_type_fields) };

static const lb_const quest_constants[] = {
	{ "QUEST_STATUS_IGNORED", QUEST_STATUS_IGNORED },
	{ "QUEST_STATUS_UNTAKEN", QUEST_STATUS_UNTAKEN },
	{ "QUEST_STATUS_TAKEN", QUEST_STATUS_TAKEN },
	{ "QUEST_STATUS_COMPLETED", QUEST_STATUS_COMPLETED },
	{ "QUEST_STATUS_REWARDED", QUEST_STATUS_REWARDED },
	{ "QUEST_STATUS_FAILED", QUEST_STATUS_FAILED },
	{ "QUEST_STATUS_FINISHED", QUEST_STATUS_FINISHED },
	{ "QUEST_STATUS_FAILED_DONE", QUEST_STATUS_FAILED_DONE },
};

// The count grows only through new_quest: the table is that long.
// References to quests follow the table, which moves as scripts add quests.
static const lb_field quest_variables[] = {
	LB_RO(LB_VAR(max_q_idx)),
	lb_array_ptr<decltype(quest)>("quest_aux", 0, (void *)&quest, &lbt_quest_type, &max_q_idx),
};

static int toluaI_quest_quest00(lua_State *L)
{
	lb_check_args(L, "quest", { { LB_ARG_NUM, nullptr } });
	s32b q = lb_get_num(L, 1);
	// Row 1 of quest_variables is the quest_aux array, so the order of that table matters here: a
	// row put in ahead of it would make this push from a different variable.
	lb_push_element(L, &quest_variables[1], q);
	return 1;
}

static int toluaI_quest_new_quest00(lua_State *L)
{
	lb_check_args(L, "new_quest", { { LB_ARG_STR, nullptr } });
	s16b q = add_new_quest(lb_get_str(L, 1));
	// A negative index means that no quest was added, and the script gets an error in place of a
	// number; zero and above go back as the new quest's index.
	if (q < 0) lb_error(L, "error in function 'new_quest'.\n     the quest table is full.");
	lb_push_num(L, q);
	return 1;
}

static int toluaI_quest_quest_desc00(lua_State *L)
{
	lb_check_args(L, "quest_desc", { { LB_ARG_NUM, nullptr }, { LB_ARG_NUM, nullptr }, { LB_ARG_STR, nullptr } });
	desc_quest(lb_get_num(L, 1), lb_get_num(L, 2), lb_get_str(L, 3));
	return 0;
}

static const lb_func quest_functions[] = {
	{ "quest", toluaI_quest_quest00 },
	{ "new_quest", toluaI_quest_new_quest00 },
	{ "quest_desc", toluaI_quest_quest_desc00 },
};

int tolua_quest_open(lua_State *L)
{
	lb_register_type(L, &lbt_quest_type);
	lb_register_constants(L, quest_constants, (int)N_ELEMENTS(quest_constants));
	lb_register_variables(L, quest_variables, (int)N_ELEMENTS(quest_variables));
	lb_register_functions(L, quest_functions, (int)N_ELEMENTS(quest_functions));
	return 1;
}
