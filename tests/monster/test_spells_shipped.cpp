// The shipped monsters' magic in play: deep casters of every kind of spell
// (breaths, summons, teleports, curses) around a character who cannot act,
// for some hundred game turns; they cast and summon, and the level stays
// whole.
#include "support/world_fixture.h"

#include "core/hooks.h"
#include "core/message.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"

namespace {

class ShippedSpells : public WorldTest {};

// The races of the table that cast, from the deepest down.
std::vector<int> casters(void)
{
	std::vector<int> v;
	for (int r = max_r_idx - 2; r > 0; r--) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name || !(r_ptr->flags4 | r_ptr->flags5 | r_ptr->flags6)) continue;
		if (!(r_ptr->freq_inate | r_ptr->freq_spell)) continue;
		v.push_back(r);
	}
	return v;
}

int deaths;

bool count_death(cptr)
{
	deaths++;
	return FALSE;
}

} // namespace

TEST_F(ShippedSpells, DeepCastersCastAndTheLevelHolds)
{
	ASSERT_EQ(world_tables(), "");
	std::vector<int> races = casters();
	ASSERT_GT(races.size(), 20u);
	for (u32b seed : { 11u, 12u }) {
		reset_world();
		ASSERT_EQ(chase_level_make(66, 198, 20, seed), 20);
		dun_level = 60;
		int placed = 0;
		for (size_t i = 0; i < races.size() && placed < 40; i += 3) {
			int y = py - 8 + (int)(i % 17), x = px - 20 + (int)(i % 41);
			if (!in_bounds_inner(y, x) || !cave_empty_bold(y, x)) continue;
			if (place_awake_monster(y, x, races[i], (placed % 4 == 3) ? MSTATUS_PET : MSTATUS_ENEMY)) placed++;
		}
		ASSERT_GT(placed, 20);
		p_ptr->paralyzed = 10000;
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		inven_cnt = equip_cnt = 0;
		wipe_hooks();
		// The pets and the hunters kill each other as the summons come: the
		// dead count among the monsters the level held.
		int before = m_cnt;
		deaths = 0;
		add_hook(HOOK_MONSTER_DEATH, count_death, "test_count_death");

		reset_messages();
		for (int t = 0; t < 300; t++) {
			p_ptr->mhp = p_ptr->chp = 30000;
			p_ptr->csane = p_ptr->msane;
			p_ptr->paralyzed = 10000;
			// Not blind: the casts are told in their full words.
			p_ptr->blind = p_ptr->image = 0;
			p_ptr->leaving = FALSE;
			death = FALSE;
			dungeon_turn();
			cptr fault = level_integrity_fault();
			ASSERT_EQ(fault, nullptr) << "seed " << seed << " turn " << t << ": " << fault;
		}
		// Every cast is told, seen or not: count the breaths, spells and summons
		// (in a room gone dark a breath is heard and a spell is a mutter).
		int cast = 0, summoned = 0;
		for (const std::string &m : messages()) {
			for (cptr word : { "ブレスを吐", "呪文を唱えた", "つぶやい", "召喚した" }) cast += m.find(word) != std::string::npos;
			summoned += m.find("召喚した") != std::string::npos;
		}
		EXPECT_GT(cast, 20) << "seed " << seed;
		wipe_hooks();
		// The summons came: told, and the level held more than it lost to
		// deaths (some are sent away, not killed).
		EXPECT_GT(summoned, 2) << "seed " << seed;
		EXPECT_GT(m_cnt + deaths, before / 2) << "seed " << seed;
	}
}
