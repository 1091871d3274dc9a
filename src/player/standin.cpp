// Stand-ins for player services not built yet: the derived-state
// calculations, the character sheet, the chaos patron's level-up reward and
// the corruption of corrupt characters, the choice of the current target,
// the random-artifact table, the character's name and history, the
// quick-start record, the random-quest count and the list of known
// characters.
// Each does nothing until its own code replaces it here.
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

void calc_body(void) {} // stand-in
void calc_bonuses(void) {} // stand-in

void display_player(int) {} // stand-in

random_artifact random_artifacts[MAX_RANDARTS]; // stand-in
char history[HISTORY_LINES][HISTORY_LEN]; // stand-in
s16b max_quests; // stand-in
birther previous_char; // stand-in
void save_savefile_names(void) {} // stand-in

char player_name[32]; // stand-in

void apply_flags(u32b, u32b, u32b, u32b, u32b, u32b, s16b, s16b, s16b, s16b, s16b) {} // stand-in

bool multi_rew; // stand-in

// stand-in: a level-up draw only marks the reward as given
void gain_level_reward(int chosen_reward)
{
	if (chosen_reward == 0) multi_rew = true;
}

void corrupt_corrupted(void) {} // stand-in

#include "player/target.h"

// stand-in: no target can be chosen yet
bool target_set(int) { return FALSE; }
