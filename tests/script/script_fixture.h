// A fresh interpreter per test, with every error report kept for the test.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/hooks.h"
#include "data/paths.h"
#include "script/script.h"

// Every report since the error sink was replaced by script_keep_reports,
// in order.
inline std::vector<std::string> script_reports()
{
	std::vector<std::string> out;
	int top = lua_gettop(L);
	lua_getglobal(L, "reports");
	lua_Integer n = lua_istable(L, -1) ? luaL_len(L, -1) : 0;
	for (lua_Integer i = 1; i <= n; i++) {
		lua_geti(L, -1, i);
		out.push_back(lua_tostring(L, -1) ? lua_tostring(L, -1) : "");
		lua_pop(L, 1);
	}
	lua_settop(L, top);
	return out;
}

// Keeps every error report in the script table `reports`.
inline void script_keep_reports()
{
	exec_lua("reports = {} _ALERT = function(s) reports[#reports + 1] = s end");
}

// The first line of the only report, or "" when there was not exactly one.
inline std::string script_error_line()
{
	auto r = script_reports();
	if (r.size() != 1) return "";
	return r[0].substr(0, r[0].find('\n'));
}

// Runs a snippet and gives the global `result` as text ("nil" when unset).
inline std::string script_run(const std::string &code)
{
	exec_lua("result = nil");
	exec_lua(code.c_str());
	int top = lua_gettop(L);
	lua_getglobal(L, "result");
	std::string s = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
	lua_settop(L, top);
	return s;
}

struct ScriptTest : ::testing::Test {
	void SetUp() override
	{
		init_file_paths("./lib/");
		wipe_hooks();
		process_hooks_restart = 0;
		init_lua();
		exec_lua("reports = {} _ALERT = function(s) reports[#reports + 1] = s end");
	}

	void TearDown() override { wipe_hooks(); }

	// Every report since the start of the test, in order.
	std::vector<std::string> reports()
	{
		std::vector<std::string> out;
		int top = lua_gettop(L);
		lua_getglobal(L, "reports");
		lua_Integer n = luaL_len(L, -1);
		for (lua_Integer i = 1; i <= n; i++) {
			lua_geti(L, -1, i);
			out.push_back(lua_tostring(L, -1) ? lua_tostring(L, -1) : "");
			lua_pop(L, 1);
		}
		lua_settop(L, top);
		return out;
	}

	// The first line of the only report (the error itself), or "" when
	// there was not exactly one.
	std::string error_line()
	{
		auto r = reports();
		if (r.size() != 1) return "";
		return r[0].substr(0, r[0].find('\n'));
	}

	// The reports a snippet alone gives.
	std::vector<std::string> reports_of(const std::string &code)
	{
		exec_lua("reports = {}");
		exec_lua(code.c_str());
		return reports();
	}

	// Runs a snippet and gives the global `result` as text ("nil" when unset).
	std::string run(const std::string &code)
	{
		exec_lua("result = nil");
		exec_lua(code.c_str());
		int top = lua_gettop(L);
		lua_getglobal(L, "result");
		std::string s = lua_isnil(L, -1) ? "nil" : luaL_tolstring(L, -1, nullptr);
		lua_settop(L, top);
		return s;
	}
};
