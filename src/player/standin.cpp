// Stand-ins for player services not built yet: the derived-state
// calculations, the status-area printers, the sub-window refreshers, the
// chaos patron's level-up reward and the corruption of corrupt characters.
// Each does nothing until its own code replaces it here.
#include "player/xtra1.h"

void calc_body(void) {}                   // stand-in
void calc_bonuses(void) {}                // stand-in
void calc_powers(void) {}                 // stand-in
void calc_torch(void) {}                  // stand-in
void calc_hitpoints(void) {}              // stand-in
void calc_sanity(void) {}                 // stand-in
void calc_mana(void) {}                   // stand-in
void calc_spells(void) {}                 // stand-in

void prt_frame_basic(void) {}             // stand-in
void prt_frame_extra(void) {}             // stand-in
void prt_field(cptr, int, int) {}         // stand-in
void prt_title(void) {}                   // stand-in
void prt_level(void) {}                   // stand-in
void prt_exp(void) {}                     // stand-in
void prt_stat(int) {}                     // stand-in
void prt_ac(void) {}                      // stand-in
void prt_hp(void) {}                      // stand-in
void prt_sp(void) {}                      // stand-in
void prt_tp(void) {}                      // stand-in
void prt_mh(void) {}                      // stand-in
void prt_gold(void) {}                    // stand-in
void prt_depth(void) {}                   // stand-in
void health_redraw(void) {}               // stand-in
void prt_cut(void) {}                     // stand-in
void prt_stun(void) {}                    // stand-in
void prt_hunger(void) {}                  // stand-in
void prt_blind(void) {}                   // stand-in
void prt_confused(void) {}                // stand-in
void prt_afraid(void) {}                  // stand-in
void prt_poisoned(void) {}                // stand-in
void prt_state(void) {}                   // stand-in
void prt_speed(void) {}                   // stand-in
void prt_study(void) {}                   // stand-in
void prt_sane(void) {}                    // stand-in

void fix_inven(void) {}                   // stand-in
void fix_equip(void) {}                   // stand-in
void fix_spell(void) {}                   // stand-in
void fix_player(void) {}                  // stand-in
void fix_m_list(void) {}                  // stand-in
void fix_message(void) {}                 // stand-in
void fix_irc_message(void) {}             // stand-in
void fix_overhead(void) {}                // stand-in
void fix_monster(void) {}                 // stand-in
void fix_object(void) {}                  // stand-in

#include "player/standin.h"

random_artifact random_artifacts[MAX_RANDARTS];   // stand-in

u32b seed_flavor;                         // stand-in

char player_name[32];                     // stand-in

void apply_flags(u32b, u32b, u32b, u32b, u32b, u32b, s16b, s16b, s16b, s16b, s16b) {}   // stand-in

bool multi_rew;                           // stand-in

// stand-in: a level-up draw only marks the reward as given
void gain_level_reward(int chosen_reward)
{
	if (chosen_reward == 0) multi_rew = true;
}

void corrupt_corrupted(void) {}           // stand-in
