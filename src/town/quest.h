// The quest table: the records the event hooks, the map files and the
// character code read. The quests themselves register hook handlers.
#pragma once

#include "core/h-basic.h"

#define QUEST_STATUS_IGNORED -1
#define QUEST_STATUS_UNTAKEN 0
#define QUEST_STATUS_TAKEN 1
#define QUEST_STATUS_COMPLETED 2
#define QUEST_STATUS_REWARDED 3
#define QUEST_STATUS_FAILED 4
#define QUEST_STATUS_FINISHED 5
#define QUEST_STATUS_FAILED_DONE 6

#define MAX_Q_BUILTIN 20 // built-in quests, index 0 the empty one
#define QUEST_NAME_LEN 40
#define QUEST_DESC_LINES 10
#define QUEST_DESC_LEN 80

// A quest's init routine: registers the handlers its status needs.
typedef bool (*quest_init_func)(int q_idx);

struct quest_type {
	s8b silent; // never listed on the quest screen
	char name[QUEST_NAME_LEN];
	char desc[QUEST_DESC_LINES][QUEST_DESC_LEN]; // the first empty line ends it
	s16b status; // QUEST_STATUS_
	s16b level;
	s16b *plot; // the chain slot, or none
	byte type; // 0 built in, 1 added by a script
	quest_init_func init;
	s32b data[4]; // per-quest values kept in the savefile
};

extern quest_type *quest;
extern s16b max_q_idx;
extern const quest_type quest_init[MAX_Q_BUILTIN];

bool quest_null_hook(int q_idx);

// Whether the random quest of the level is a hero quest.
bool is_randhero(void);

// Enters the quest whose entrance is under the player.
void enter_quest(void);

// The quest level being left, set by the stair commands.
extern s16b leaving_quest;

// The quest chains: the quest each chain offers next (0 nothing).
#define MAX_PLOTS 6
extern s16b plots[MAX_PLOTS];

// Registers the handlers of the random quests.
bool quest_random_init_hook(int q_idx);
// The races a random quest may be given (one of the monster subsystem's
// race filters).
bool monster_quest(int r_idx);
