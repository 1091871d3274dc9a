// The pack and equipment commands, the portable hole and the command line
// (looking is with the other telling commands in game/cmd4.h).
#pragma once

#include "core/h-basic.h"

struct object_type;

// The chosen item (a pack or equipment slot, or minus the index of a floor
// object) changes by num, says what is left and leaves its slot when it is
// used up.
void item_use_up(int item, int num);

// The item testers of wielding and refuelling.
bool item_tester_hook_wear(object_type *o_ptr);
bool item_tester_refill_lantern(object_type *o_ptr);
bool item_tester_refill_torch(object_type *o_ptr);
void do_cmd_refill_lamp(void);
void do_cmd_refill_torch(void);

// What a portable hole weighs for the class that carries things in it.
s32b portable_hole_weight(void);
// Every portable hole of the game (stores, the level, the pack) takes that weight.
void set_portable_hole_weight(void);

void do_cmd_inven(void);
void do_cmd_equip(void);
void do_cmd_wield(void);
void do_cmd_takeoff(void);
void do_cmd_drop(void);
void do_cmd_destroy(void);
void do_cmd_observe(void);
void do_cmd_inscribe(void);
void do_cmd_uninscribe(void);
void do_cmd_refill(void);
void do_cmd_portable_hole(void);
void do_cmd_cli(void);
// Reads the command line into buf (at most len bytes), completing command
// words on Tab; FALSE on Escape.
bool get_string_cli(cptr prompt, char *buf, int len);
void do_cmd_cli_help(void);
