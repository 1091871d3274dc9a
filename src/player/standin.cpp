// Stand-ins for player services not built yet: the derived-state
// calculations, the character sheet, the chaos patron's level-up reward and
// the corruption of corrupt characters, the choice of the current target,
// the character's name, stat bonus points, the deities and the standing
// with them. Each does the least it can until its own code replaces it here.
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

void calc_body(void) {} // stand-in
void calc_bonuses(void) {} // stand-in

void display_player(int) {} // stand-in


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

// stand-in: each bonus point adds 1 below 18 and 10 from 18 on
s16b modify_stat_value(int value, int amount)
{
	if (amount > 0) {
		for (int i = 0; i < amount; i++) value += (value < 18) ? 1 : 10;
	} else {
		for (int i = 0; i < -amount; i++) {
			if (value >= 18 + 10) value -= 10;
			else if (value > 18) value = 18;
			else if (value > 3) value--;
		}
	}
	return (s16b)value;
}

// stand-in: the deities without their names and texts
deity deity_info[MAX_GODS] = {
	{ "", "", "", 2, 0, 255, 255, "" },
	{ "", "", "", 3, 0, 255, 255, "" },
	{ "", "", "", 3, 0, 255, 255, "" },
	{ "", "", "", 9, 0, 255, 255, "" },
	{ "", "", "", 4, 0, 255, 255, "" },
	{ "", "", "", 3, 0, 255, 255, "" },
	{ "", "", "", 8, 0, 255, 255, "" },
	{ "", "", "", 5, 0, 255, 255, "" },
	{ "", "", "", 4, 0, 255, 255, "" },
	{ "", "", "", 2, 1, 255, 255, "" },
	{ "", "", "", 9, 1, 255, 255, "" },
	{ nullptr, nullptr, nullptr, 0, 0, 255, 255, nullptr },
};

// stand-in: the standing is stored; the bonuses follow at the next recalculation
void set_grace(s32b v)
{
	p_ptr->grace = v;
}
