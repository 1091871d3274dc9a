// The player record and its companion globals.
#include "player/player.h"

player_type p_body;
player_type *const p_ptr = &p_body;

player_race *rp_ptr;
player_race_mod *rmp_ptr;
player_class *cp_ptr;

s16b player_hp[PY_MAX_LEVEL];

bool character_generated;
bool character_xtra;
bool character_dungeon;
s32b level_up;

random_quest random_quests[MAX_RANDOM_QUEST];
byte max_quests;

char history[4][60];

// The in-game help option lives in the player record.
#include "core/option.h"
static const bool help_option_bound = (option_bind_help(&p_body.ingame_help), true);

// What the command reader asks of the character.
#include "map/cave.h"

int player_class_number(void)
{
	return p_ptr->pclass;
}

int player_place_kind(void)
{
	if (dun_level || p_ptr->in_arena || p_ptr->inside_quest) return 3;
	if (p_ptr->wild_mode) return 1;
	return 2;
}
