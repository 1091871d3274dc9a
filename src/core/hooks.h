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

// The hook numbers (HOOK_) and their count (MAX_HOOKS)
#include "core/list-hooks.h"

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
