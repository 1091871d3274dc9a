// The quest table: the records the event hooks, the map files and the
// character code read, the chains that hand quests on, and the init routine
// of every built-in quest, which registers the hook handlers its status
// needs. The quests themselves live one chain per file: quest-main.cpp (the
// Necromancer, the Ring, Sauron, Morgoth), quest-bree.cpp, quest-lorien.cpp,
// quest-gondolin.cpp, quest-world.cpp (the quests found in the world) and
// quest-random.cpp (the princesses and the stolen swords).
//
// The castle offices (castle_quest, town/bldg.h) give quest q by setting it
// TAKEN and calling quest[q].init(q) for a built-in quest (`type` 0); the
// quests' own handlers of HOOK_INIT_QUEST, HOOK_QUEST_FINISH and
// HOOK_QUEST_FAIL refuse, reward and close them.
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

// The built-in quests by number.
#define QUEST_NECRO 1
#define QUEST_SAURON 2
#define QUEST_MORGOTH 3
#define QUEST_THIEVES 4
#define QUEST_RANDOM 5
#define QUEST_HOBBIT 6
#define QUEST_NAZGUL 7
#define QUEST_TROLL 8
#define QUEST_WIGHT 9
#define QUEST_SPIDER 10
#define QUEST_POISON 11
#define QUEST_NARSIL 12
#define QUEST_EOL 13
#define QUEST_NIRNAETH 14
#define QUEST_INVASION 15
#define QUEST_BETWEEN 16
#define QUEST_ONE 17
#define QUEST_SHROOM 18
#define QUEST_THRAIN 19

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

// The quest chains: the quest each chain offers next (0 nothing). The town
// building whose grid `special` is the slot number offers it.
#define MAX_PLOTS 6
#define PLOT_MAIN 0
#define PLOT_BREE 1
#define PLOT_LORIEN 2
#define PLOT_OTHER 3 // quests found in the world; no building offers them
#define PLOT_GONDOLIN 4
#define PLOT_MINAS 5
extern s16b plots[MAX_PLOTS];

// Status 1 to 4: taken, completed, rewarded or failed, not yet closed.
bool quest_active(int q_idx);

// The quest's description on the message line, in yellow.
void quest_describe(int q_idx);
// Cuts the data words of a built-in quest read from outside (a savefile)
// into what its handlers keep there: counts, levels, grids and flags, and
// the hobbit's turn, which may be at most turn_max.
void quest_cut_data(int q_idx, s32b turn_max);

// Whether the random quest of the level is a hero quest.
bool is_randhero(void);

// Enters the quest whose entrance is under the player.
void enter_quest(void);

// The quest level being left, set by the stair commands.
extern s16b leaving_quest;

// The races a random quest may be given (one of the monster subsystem's
// race filters).
bool monster_quest(int r_idx);

// The init routines of the quest rows.
bool quest_null_hook(int q_idx);
bool quest_necro_init_hook(int q_idx);
bool quest_sauron_init_hook(int q_idx);
bool quest_morgoth_init_hook(int q_idx);
bool quest_thieves_init_hook(int q_idx);
bool quest_random_init_hook(int q_idx);
bool quest_hobbit_init_hook(int q_idx);
bool quest_nazgul_init_hook(int q_idx);
bool quest_troll_init_hook(int q_idx);
bool quest_wight_init_hook(int q_idx);
bool quest_spider_init_hook(int q_idx);
bool quest_poison_init_hook(int q_idx);
bool quest_narsil_init_hook(int q_idx);
bool quest_eol_init_hook(int q_idx);
bool quest_nirnaeth_init_hook(int q_idx);
bool quest_invasion_init_hook(int q_idx);
bool quest_between_init_hook(int q_idx);
bool quest_one_init_hook(int q_idx);
bool quest_shroom_init_hook(int q_idx);
bool quest_thrain_init_hook(int q_idx);

// The random quests' rescues, when the last quest monster of the level died.
void princess_death(int m_idx, int r_idx);
void hero_death(int m_idx, int r_idx);

// The race filter while the poisoned cell of the water quest is populated.
bool create_molds_hook(int r_idx);
