// The script packages: each registers its functions, constants, variables
// and record types as globals of the interpreter.
#pragma once

struct lua_State;
struct lb_type;

int tolua_util_open(lua_State *L);
int tolua_player_open(lua_State *L);
int tolua_z_pack_open(lua_State *L);
int tolua_object_open(lua_State *L);
int tolua_monster_open(lua_State *L);
int tolua_spells_open(lua_State *L);
int tolua_quest_open(lua_State *L);
int tolua_jp_open(lua_State *L);
// Not opened by the host: it would show the class records' fields.
int tolua_player_c_open(lua_State *L);

// Record types shared by several packages.
extern const lb_type lbt_object_type;
extern const lb_type lbt_player_type;
extern const lb_type lbt_obj_theme;
extern const lb_type lbt_monster_type;
extern const lb_type lbt_FILE;
// The class record: package player hands it out, package player_c names
// its fields.
extern const lb_type lbt_player_class;

// Records kept for scripts alone (obj_forge, theme_forge, monster_forge).
struct object_type;
struct obj_theme;
struct monster_type;
extern object_type lua_obj_forge;
extern obj_theme lua_obj_theme;
extern monster_type lua_monster_forge;
