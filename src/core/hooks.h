// Event hooks: numbered events that game code announces and that C routines
// or script functions answer.
//
// Firing a hook passes its arguments, described by a format such as "(d,s)",
// to the handlers of that hook type, newest first, until one answers TRUE.
// Format letters: 'd' and 'l' a 32-bit number, 's' a text, 'O' an object
// record; any other character only separates.
#pragma once

#include <cstdint>

#include "core/h-basic.h"

struct object_type;

#define HOOK_MONSTER_DEATH 0
#define HOOK_OPEN 1
#define HOOK_GEN_QUEST 2
#define HOOK_END_TURN 3
#define HOOK_FEELING 4
#define HOOK_NEW_MONSTER 5
#define HOOK_GEN_LEVEL 6
#define HOOK_BUILD_ROOM1 7
#define HOOK_NEW_LEVEL 8
#define HOOK_QUEST_FINISH 9
#define HOOK_QUEST_FAIL 10
#define HOOK_GIVE 11
#define HOOK_CHAR_DUMP 12
#define HOOK_INIT_QUEST 13
#define HOOK_WILD_GEN 14
#define HOOK_DROP 15
#define HOOK_IDENTIFY 16
#define HOOK_MOVE 17
#define HOOK_STAIR 18
#define HOOK_MONSTER_AI 19
#define HOOK_PLAYER_LEVEL 20
#define HOOK_WIELD 21
#define HOOK_INIT 22
#define HOOK_QUAFF 23
#define HOOK_AIM 24
#define HOOK_USE 25
#define HOOK_ACTIVATE 26
#define HOOK_ZAP 27
#define HOOK_READ 28
#define HOOK_CALC_BONUS 29
#define HOOK_PLAYER_FLAGS 30
#define HOOK_KEYPRESS 31
#define HOOK_CHAT 32
#define HOOK_MON_SPEAK 33
#define HOOK_MKEY 34
#define HOOK_BIRTH_OBJECTS 35
#define HOOK_ACTIVATE_DESC 36
#define HOOK_INIT_GAME 37
#define HOOK_ACTIVATE_POWER 38
#define HOOK_ITEM_NAME 39
#define HOOK_SAVE_GAME 40
#define HOOK_LOAD_GAME 41
#define HOOK_LEVEL_REGEN 42
#define HOOK_LEVEL_END_GEN 43

#define MAX_HOOKS 44

// Kinds of handler.
#define HOOK_TYPE_C 0
#define HOOK_TYPE_LUA 1

#define HOOK_NAME_LEN 40 // handler and script names, terminator included
#define MAX_HOOK_ARGS 52 // argument cells of one call
#define MAX_HOOK_RETURN 12 // extra results of script handlers
#define HOOK_RETURN_TEXT 1024 // room for one text result, terminator included

// One argument or result: a number, a text or an object record, each
// widened to a pointer-sized cell.
typedef intptr_t hook_cell;

// A C handler: given the argument format, answers TRUE when it handled the event.
typedef bool (*hook_func)(cptr fmt);

struct hook_record {
	hook_func fn; // none for a script handler
	char name[HOOK_NAME_LEN]; // unique within its hook type
	char script[HOOK_NAME_LEN]; // global script function (script handlers)
	byte type; // HOOK_TYPE_C or HOOK_TYPE_LUA
	hook_record *next; // the next older record of the same type
	u64b serial; // registration order; lists run from high to low
};

extern hook_record *hooks_heads[MAX_HOOKS];
extern hook_cell param_pile[MAX_HOOK_ARGS];
extern int get_next_arg_pos;
extern int get_next_arg_pile_pos;
extern s32b process_hooks_restart;
extern hook_cell process_hooks_return[MAX_HOOK_RETURN];

void wipe_hooks();
void init_hooks();
hook_record *add_hook(int h_idx, hook_func hook, cptr name);
void add_hook_script(int h_idx, cptr script, cptr name);
void del_hook(int h_idx, hook_func hook);
void del_hook_name(int h_idx, cptr name);
bool check_hook(int h_idx);
void dump_hooks();

bool process_hooks(int h_idx, cptr fmt, ...);
bool process_hooks_ret(int h_idx, cptr ret, cptr fmt, ...);

// Argument readers for C handlers, in the order of the format.
s32b get_next_arg(cptr fmt);
cptr get_next_arg_str(cptr fmt);
object_type *get_next_arg_obj(cptr fmt);

// Stores a copy of a script handler's text result in result slot `slot`;
// the copy stays valid until that slot is filled again.
void hook_return_text(int slot, cptr text, size_t len);
