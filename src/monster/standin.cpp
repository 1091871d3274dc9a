// Stand-ins for the monster list until the monster subsystem is built:
// m_list and its counters, race_info_idx, update_mon, update_monsters.
#include "monster/monster2.h"

#include "data/init2.h"

monster_type *m_list;                     // stand-in
s16b m_max = 1, m_cnt;                    // stand-in
monster_type *km_list;                    // stand-in

// stand-in: egos are not applied yet
const monster_race *race_info_idx(int r_idx, int)
{
	return &r_info[r_idx];
}

void update_mon(int, bool) {}             // stand-in
void update_monsters(bool) {}             // stand-in

s16b monster_level;                       // stand-in

// stand-in: no monster is placed until the monster subsystem exists
bool place_monster(int, int, bool, bool)
{
	return FALSE;
}

// stand-in: no monster is placed until the monster subsystem exists
bool place_monster_aux(int, int, int, bool, bool, int)
{
	return FALSE;
}
