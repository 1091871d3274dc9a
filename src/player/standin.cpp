// Stand-ins for player services not built yet: the derived-state
// calculations, the character sheet, the chaos patron's level-up reward and
// the corruption of corrupt characters, the choice of the current target,
// the random-artifact table and the character's name.
// Each does nothing until its own code replaces it here.
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

void calc_body(void) {} // stand-in
void calc_bonuses(void) {} // stand-in

void display_player(int) {} // stand-in

random_artifact random_artifacts[MAX_RANDARTS]; // stand-in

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

#include <cstring>

#include "core/defines.h"
#include "data/init2.h"
#include "map/cave.h"
#include "player/tables.h"

bool begin_screen(void)
{
	return TRUE;
} // stand-in: always a new character

// stand-in: a plain human warrior of the first level, unhurt and fed
void player_birth(void)
{
	p_ptr->psex = 1;
	p_ptr->prace = 0;
	p_ptr->pracem = 0;
	p_ptr->pclass = 0;
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	std::strcpy(player_name, "Stand-in");

	p_ptr->lev = p_ptr->max_plv = 1;
	p_ptr->exp = p_ptr->max_exp = 0;
	p_ptr->expfact = 100;
	p_ptr->hitdie = (byte)MAX(rp_ptr->r_mhp + rmp_ptr->r_mhp + cp_ptr->c_mhp, 10);
	player_hp[0] = p_ptr->hitdie;
	p_ptr->mhp = p_ptr->chp = p_ptr->hitdie;
	p_ptr->chp_frac = 0;
	for (int i = 0; i < 6; i++) {
		p_ptr->stat_max[i] = p_ptr->stat_cur[i] = p_ptr->stat_use[i] = p_ptr->stat_top[i] = 16;
		p_ptr->stat_ind[i] = 16 - 3;
	}
	p_ptr->pspeed = 110;
	p_ptr->energy = 0;
	p_ptr->food = 5000;
	p_ptr->au = 200;
	p_ptr->pet_follow_distance = 6;
	p_ptr->tactic = p_ptr->movement = 4;
	p_ptr->skill_stl = 2;
	dungeon_type = DUNGEON_GLOAMDEEP;
}

bool gain_random_corruption(int) { return FALSE; } // stand-in: no corruptions yet

// stand-in: no deities yet
const deity deity_info[MAX_GODS] = {};
