// The script packages: each registers its functions, constants, variables
// and record types as globals of the interpreter.
#pragma once

struct lua_State;
struct lb_type;

int tolua_util_open(lua_State *L);

// Record types shared by several packages.
extern const lb_type lbt_object_type;
