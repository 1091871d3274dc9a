// The reference of the scripts' interface, written from the binding tables
// themselves: every package is opened alone in a fresh interpreter and what
// it registers (record types with their fields, variables, functions with
// their arguments, constants) is listed, so the reference cannot drift from
// what scripts see.
#pragma once

#include <initializer_list>
#include <string>

#include "script/lua_bind.h"

struct lua_State;

// While set, a binding describes its argument list instead of running:
// lb_check_args raises the description as the error text.
extern bool lb_describing;
[[noreturn]] void lb_describe_args(lua_State *L, std::initializer_list<lb_arg> args);

// One package, as the host opens it.
struct script_package {
	cptr name;
	int (*open)(lua_State *L);
};
extern const script_package script_ref_packages[];
extern const int script_ref_package_count;

// The line that ends the hand-written head of the reference file; what
// follows it is written by script_reference.
#define SCRIPT_REF_MARK "///// Everything below is written by the scriptref tool."

// The generated body of the reference.
std::string script_reference();
