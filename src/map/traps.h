// Choosing trap kinds for the floor, doors and chests.
//
// A trap on the map is the index of its kind (t_info) in a grid's t_idx; a
// trap on a chest is that index in the chest's pval. Kind 0 is "no trap".
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// The trap door: it drops the player, so it never goes where there is no
// level below.
#define TRAP_OF_TRAPDOOR 39

// Up to this many draws before a placement gives up.
#define TRAP_PLACE_TRIES 100

// Whether the grid's feature can hold a trap: open floor or a door.
bool cave_trappable_bold(int y, int x);

// May give the floor or door grid a random kind fit for the depth.
void place_trap(int y, int x);

// May give the chest a random chest kind fit for the depth.
void place_trap_object(object_type *o_ptr);

// Sets the grid's trap to the kind when the grid can hold one.
void wiz_place_trap(int y, int x, int trap);

// ---- Monster traps the player sets ----

// The player sets a loaded trap kit on his grid.
void do_cmd_set_trap(void);
// A monster on a player-set monster trap: TRUE when it died.
bool mon_hit_trap(int m_idx);
// One use of a trap's load on the monster at its grid: TRUE when no monster
// stands there afterwards.
bool mon_hit_trap_aux_potion(int m_idx, object_type *o_ptr);
bool mon_hit_trap_aux_scroll(int m_idx, int sval);
bool mon_hit_trap_aux_wand(int m_idx, int sval);
bool mon_hit_trap_aux_staff(int m_idx, int sval);
bool mon_hit_trap_aux_rod(int m_idx, object_type *o_ptr);
// The loads of the potion kit and of the device kit.
bool item_tester_hook_potion(object_type *o_ptr);
bool item_tester_hook_device(object_type *o_ptr);

// ---- Traps the player sets off ----

// The trap of the grid, or of the chest o_ptr (item its o_list index, -1
// for floor and door traps), acts on the player: TRUE when the effect made
// the kind plain, so that the caller marks it identified.
bool player_activate_trap_type(int y, int x, object_type *o_ptr, int item);
// A trapped door being opened, closed or broken sets its trap off.
void player_activate_door_trap(int y, int x);
// The kind's damage dice, its name the cause of death.
void trap_hit(int kind);
// num missiles of kind (tval, sval) hit the player for ddds each, with
// pdam more poison each; they end on the player's grid.
bool player_handle_missile_trap(int num, int tval, int sval, int dd, int ds, int pdam, cptr name);
// A ball of the projection type centred on the player, the kind's dice.
bool player_handle_breath_trap(int rad, int type, int kind);
// A copy of the object lands on a random floor grid of the level; TRUE
// when the player saw it go.
bool do_trap_teleport_away(object_type *o_ptr, int y, int x);
// The walls around the player are made anew.
bool player_handle_trap_of_walls(void);
// The strongest monster of the level is brought next to the player; TRUE
// when it came.
bool do_player_trap_call_out(void);
