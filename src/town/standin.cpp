// Stand-ins for town and quest services not built yet: is_randhero,
// leaving_quest, plots, bounties, total_bounties.
#include "core/h-basic.h"
#include "town/bldg.h"
#include "town/quest.h"

// stand-in: no random quest is a hero quest yet
bool is_randhero(void) { return FALSE; }

s16b leaving_quest; // stand-in

s16b plots[MAX_PLOTS]; // stand-in
s16b bounties[MAX_BOUNTIES][2]; // stand-in
u32b total_bounties; // stand-in
