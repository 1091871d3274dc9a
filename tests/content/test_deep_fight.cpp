// Each deep race in a fight: placed awake three steps from a sturdy
// character on a small open level, it takes its turns (blows, breaths,
// spells, summons), most races wound the character, and the monster list
// stays sound.
#include "support/monster_check.h"
#include "support/world_fixture.h"

#include "core/defines.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DeepFight : public LevelTest {
  protected:
	// The character survives anything one pass of the monsters does.
	static void restore_player()
	{
		p_ptr->lev = p_ptr->max_plv = 50;
		p_ptr->mhp = p_ptr->chp = 30000;
		p_ptr->msane = p_ptr->csane = 30000;
		p_ptr->paralyzed = 0;
		death = FALSE;
		alive = TRUE;
	}
};

} // namespace

TEST_F(DeepFight, EveryDeepRaceTakesItsTurns)
{
	int fought = 0, wounding = 0;
	for (int r = 1; r < max_r_idx - 1; r++) {
		const monster_race &race = r_info[r];
		if (!race.name || !race.rarity || race.level < 41 || (race.flags1 & RF1_UNIQUE)) continue;
		if (race.flags9 & (RF9_SPECIAL_GENE | RF9_NEVER_GENE)) continue;
		if (race.flags7 & RF7_AQUATIC) continue;
		std::string name = r_name + race.name;
		SCOPED_TRACE(name);

		wipe_m_list();
		wipe_o_list();
		open_level_make(22, 66, 10, 30);
		restore_player();
		p_ptr->leaving = FALSE;
		dun_level = race.level;
		int m = place_awake_monster(10, 33, r, MSTATUS_ENEMY);
		ASSERT_GT(m, 0) << name << " could not be placed";
		fought++;
		bool wounded = false;
		for (int pass = 0; pass < 60 && !p_ptr->leaving; pass++) {
			process_monsters();
			wounded |= p_ptr->chp < p_ptr->mhp;
			restore_player();
		}
		wounding += wounded;
		std::string faults = monster_list_faults(false);
		EXPECT_TRUE(faults.empty()) << name << ":\n"
		                            << faults;
	}
	EXPECT_GT(fought, 200);
	// Slow walkers and casters of curses that do not wound may spare the
	// character in a short fight; most do not.
	EXPECT_GE(wounding * 4, fought * 3) << wounding << " of " << fought << " races wounded the character";
	wipe_m_list();
	wipe_o_list();
}
