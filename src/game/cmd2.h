// The commands of doors, tunnels, traps and floor inscriptions; stairs,
// walking, resting and searching; missiles; altars; pets and the commands
// aimed at a monster.
#pragma once

#include "core/h-basic.h"

// The eight magic inscriptions a grid may carry (row 0 none).
#define MAX_INSCRIPTIONS 8
struct inscription_type {
	char text[40]; // the words to engrave
	byte when; // 0x01 engraved, 0x02 walked on, 0x04 walked on by a monster
	byte know; // the character has learned it
	byte mana; // grid mana each activation costs
};
extern inscription_type inscription_info[MAX_INSCRIPTIONS];

// What sets an inscription off (inscription_type::when).
#define INSCRIP_EXEC_ENGRAVE 0x01
#define INSCRIP_EXEC_WALK 0x02
#define INSCRIP_EXEC_MONST 0x04

// Inscription i acts on its grid; FALSE only where it bars the way.
bool execute_inscription(byte i, byte y, byte x);
void do_cmd_engrave(void);

void do_cmd_go_up(void);
void do_cmd_go_down(void);
void do_cmd_walk(int pickup);
void do_cmd_stay(int pickup);
void do_cmd_run(void);
void do_cmd_rest(void);
void do_cmd_search(void);
void do_cmd_toggle_search(void);

void do_cmd_open(void);
void do_cmd_close(void);
void do_cmd_bash(void);
void do_cmd_spike(void);
void do_cmd_tunnel(void);
void do_cmd_disarm(void);
void do_cmd_alter(void);

void do_cmd_fire(void);
void do_cmd_throw(void);
void do_cmd_boomerang(void);

void do_cmd_sacrifice(void);
void do_cmd_pet(void);
void do_cmd_chat(void);
void do_cmd_steal(void);
void do_cmd_give(void);
