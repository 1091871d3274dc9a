// The script host: the game's one Lua interpreter, its start-up, running
// script files and strings, and printing script errors on the message line.
#pragma once

#include "core/h-basic.h"
#include "core/hooks.h"
#include "core/util-deps.h" // script_call_hook

struct lua_State;

// The interpreter, made by init_lua and kept until the program ends.
extern lua_State *L;

// Opens the interpreter and the game's script packages, then runs "init.lua"
// from the script directory. Always 0.
int init_lua();

// Runs a script file of the script directory; a missing file is skipped.
int vosk_dofile(cptr name);

// Runs a string of script code; its results are discarded.
int exec_lua(cptr text);

// The most instructions one call into the scripts (a file, a string, a
// handler, with every call it makes) runs before it ends with a script
// error naming where it was; every script loop is bounded by it.
#define SCRIPT_INSTRUCTION_MAX 20000000L
extern long script_instruction_max;

// Prints an error report, one violet "LUA: " message per line.
void vosk_errormessage(cptr text);

// Whole-number helpers that scripts reach through package util.
s32b intMod(s32b a, s32b b);
s32b intAnd(s32b a, s32b b);
s32b intOr(s32b a, s32b b);
s32b intXor(s32b a, s32b b);
s32b intShiftl(s32b a, s32b n);
s32b intShiftr(s32b a, s32b n);
s32b intBitNot(s32b a);

// Calls the script function fn with the number arg and copies the text it
// gives into buf (size bytes); an error or a result that is no text leaves
// buf empty. Whether a text came back.
bool script_call_text(cptr fn, s32b arg, char *buf, size_t size);

// Whether the script's summon filter admits the race (summon type 58).
bool summon_lua_okay(int r_idx);
