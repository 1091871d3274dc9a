// Summons and breeding: which races a summon type admits, the search for
// a grid near the summoner, hostile and friendly summons, and a breeder's
// child (now and then a mutated one of its kin).
#include "monster/monster2.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "map/cave.h"
#include "player/xtra2.h"
#include "script/script.h"

#include <cstring>

// A summon first finds a free grid, then draws a race, then hands both to place_monster_aux. The
// draw goes through get_mon_num with a filter swapped into get_mon_num_hook. That filter receives
// nothing but a race index, so the type and the kin character reach it through these two globals.
// They must be set before get_mon_num_prep runs, and the table must be prepared again once the old
// hook is back. Breeding looks for its grid the same way and swaps in a filter of its own for a
// mutated child.
int summon_specific_type;
// The display character that SUMMON_KIN and mutate_monster_okay match. summon_race does not set
// it, so whoever asks for kin sets it first.
char summon_kin_type;

static bool race_name_has(const monster_race *r_ptr, cptr part)
{
	return strstr(r_name + r_ptr->name, part) != nullptr;
}

static bool char_is(const monster_race *r_ptr, cptr chars)
{
	// strchr also finds the terminating zero, so without the first test a race with d_char 0 would
	// match every list.
	return r_ptr->d_char && strchr(chars, r_ptr->d_char) != nullptr;
}

// The gentle animals a ranger calls: no breath, no spell, no evil.
static bool ranger_animal(const monster_race *r_ptr)
{
	if (!(r_ptr->flags3 & RF3_ANIMAL) || !char_is(r_ptr, "abcflqrwBCIJKMRS")) return FALSE;
	if (r_ptr->flags3 & (RF3_DRAGON | RF3_DEMON | RF3_UNDEAD | RF3_EVIL)) return FALSE;
	// Any bit in these three words rules the race out, so breeders fail too: RF4_MULTIPLY lives in
	// flags4.
	return !r_ptr->flags4 && !r_ptr->flags5 && !r_ptr->flags6;
}

// What a summon type admits, uniques aside.
static bool summon_kind_ok(const monster_race *r_ptr, int r_idx, int type)
{
	switch (type) {
	case SUMMON_ANT: return r_ptr->d_char == 'a';
	case SUMMON_SPIDER: return r_ptr->d_char == 'S';
	case SUMMON_HOUND: return char_is(r_ptr, "CZ");
	case SUMMON_HYDRA: return r_ptr->d_char == 'M';
	case SUMMON_ANGEL: return r_ptr->d_char == 'A';
	case SUMMON_DEMON: return (r_ptr->flags3 & RF3_DEMON) != 0;
	case SUMMON_UNDEAD: return (r_ptr->flags3 & RF3_UNDEAD) != 0;
	case SUMMON_DRAGON: return (r_ptr->flags3 & RF3_DRAGON) != 0;
	case SUMMON_HI_UNDEAD:
	// Same test as the type above; the two differ in summon_takes_uniques.
	case SUMMON_HI_UNDEAD_NO_UNIQUES: return char_is(r_ptr, "LVW");
	case SUMMON_HI_DRAGON:
	case SUMMON_HI_DRAGON_NO_UNIQUES: return r_ptr->d_char == 'D';
	case SUMMON_WRAITH: return r_ptr->d_char == 'W';
	case SUMMON_UNIQUE: return (r_ptr->flags1 & RF1_UNIQUE) != 0;
	case SUMMON_BIZARRE1: return r_ptr->d_char == 'm';
	case SUMMON_BIZARRE2: return r_ptr->d_char == 'b';
	case SUMMON_BIZARRE3:
	case SUMMON_QUYLTHULG: return r_ptr->d_char == 'Q';
	case SUMMON_BIZARRE4: return r_ptr->d_char == 'v';
	case SUMMON_BIZARRE5: return r_ptr->d_char == '$';
	case SUMMON_BIZARRE6: return char_is(r_ptr, "!?=$|");
	case SUMMON_HI_DEMON: return (r_ptr->flags3 & RF3_DEMON) && r_ptr->d_char == 'U';
	case SUMMON_KIN: return r_ptr->d_char == summon_kin_type;
	case SUMMON_DAWN: return race_name_has(r_ptr, "the Dawn");
	case SUMMON_ANIMAL: return (r_ptr->flags3 & RF3_ANIMAL) != 0;
	case SUMMON_ANIMAL_RANGER: return ranger_animal(r_ptr);
	case SUMMON_NO_UNIQUES: return TRUE;
	case SUMMON_PHANTOM: return race_name_has(r_ptr, "Phantom");
	// strstr minds case, so the first letter is left off to match it as a capital or not.
	case SUMMON_ELEMENTAL: return race_name_has(r_ptr, "lemental");
	case SUMMON_DRAGONRIDER: return (r_ptr->flags3 & RF3_DRAGONRIDER) != 0;
	case SUMMON_BLUE_HORROR: return race_name_has(r_ptr, "lue horror");
	case SUMMON_BUG: return race_name_has(r_ptr, "Software bug");
	case SUMMON_RNG: return race_name_has(r_ptr, "Random Number Generator");
	case SUMMON_MINE: return (r_ptr->flags1 & RF1_NEVER_MOVE) != 0;
	case SUMMON_HUMAN: return r_ptr->d_char == 'p';
	case SUMMON_SHADOWS:
	case SUMMON_GHOST: return r_ptr->d_char == 'G';
	case SUMMON_LUA: return summon_lua_okay(r_idx);
	default: return FALSE;
	}
}

// The types that take uniques as well.
static bool summon_takes_uniques(int type)
{
	// SUMMON_UNIQUE has to be listed here: its own test wants a unique, so refusing uniques first
	// would leave it no race at all.
	switch (type) {
	case SUMMON_HI_UNDEAD:
	case SUMMON_HI_DRAGON:
	case SUMMON_WRAITH:
	case SUMMON_UNIQUE:
	case SUMMON_DRAGONRIDER:
	case SUMMON_MINE:
	case SUMMON_GHOST:
	case SUMMON_LUA: return TRUE;
	default: return FALSE;
	}
}

bool summon_specific_okay(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	if (!(r_ptr->flags8 & RF8_DUNGEON)) return FALSE;
	int type = summon_specific_type;
	// Returns ahead of the unique test, so this type admits uniques as well.
	if (type == SUMMON_ANY) return TRUE;
	if ((r_ptr->flags1 & RF1_UNIQUE) && !summon_takes_uniques(type)) return FALSE;
	return summon_kind_ok(r_ptr, r_idx, type);
}

#define SUMMON_GRID_TRIES 20

// A grid near (y1, x1) for a summon: FALSE when none was found or the
// search met a gate, which stops a summon at once.
static bool summon_grid(int y1, int x1, int *yp, int *xp)
{
	for (int i = 0; i < SUMMON_GRID_TRIES; i++) {
		int y = y1, x = x1;
		// Tries 0 to 14 pass distance 1, tries 15 to 19 pass distance 2.
		scatter(&y, &x, y1, x1, i / 15 + 1, 0);
		if (!cave_empty_bold(y, x)) continue;
		int feat = cave[y][x].feat;
		if (feat == FEAT_GLYPH || feat == FEAT_MINOR_GLYPH) continue;
		if (feat == FEAT_BETWEEN) return FALSE;
		// A range test, so it relies on the pattern features being numbered without a gap.
		if (feat >= FEAT_PATTERN_START && feat <= FEAT_PATTERN_XTRA2) continue;
		*yp = y;
		*xp = x;
		return TRUE;
	}
	return FALSE;
}

// A race of the summon type; the dungeon's rules apply only to friendly
// summons.
static s16b summon_race(int lev, int type, bool hostile)
{
	bool (*old_hook)(int) = get_mon_num_hook;
	int old_type = summon_specific_type;
	summon_specific_type = type;
	get_mon_num_hook = summon_specific_okay;
	// Works the table's rows out for the new filter; the terrain filter in get_mon_num2_hook still
	// applies beside it.
	get_mon_num_prep();
	if (hostile) summon_hack = TRUE;
	// Midway between dungeon depth and lev, plus 5: depth 20 and lev 30 give 30, before
	// get_mon_num's own chance boosts.
	s16b r_idx = get_mon_num((dun_level + lev) / 2 + 5);
	summon_hack = FALSE;
	summon_specific_type = old_type;
	get_mon_num_hook = old_hook;
	// Without this second preparation later draws would still be limited to this summon's races.
	get_mon_num_prep();
	return r_idx;
}

bool summon_specific(int y1, int x1, int lev, int type)
{
	int y, x;
	// y and x are filled in only on success, so they must not be read after a FALSE.
	if (!summon_grid(y1, x1, &y, &x)) return FALSE;
	s16b r_idx = summon_race(lev, type, TRUE);
	if (!r_idx) return FALSE;
	bool group = (type != SUMMON_DAWN && type != SUMMON_BLUE_HORROR);
	return place_monster_aux(y, x, r_idx, FALSE, group, MSTATUS_ENEMY);
}

bool summon_specific_friendly(int y1, int x1, int lev, int type, bool group_ok)
{
	int y, x;
	if (!summon_grid(y1, x1, &y, &x)) return FALSE;
	s16b r_idx = summon_race(lev, type, FALSE);
	if (!r_idx) return FALSE;
	return place_monster_aux(y, x, r_idx, FALSE, group_ok, MSTATUS_PET);
}

bool mutate_monster_okay(int r_idx)
{
	const monster_race *r_ptr = &r_info[r_idx];
	return (r_ptr->flags8 & RF8_DUNGEON) && r_ptr->d_char == summon_kin_type && !(r_ptr->flags1 & RF1_UNIQUE) &&
	    r_ptr->level >= dun_level;
}

// A mutated child: a race of the parent's kin, of this depth or deeper.
static s16b mutated_race(const monster_type *m_ptr)
{
	summon_kin_type = race_info_idx(m_ptr->r_idx, m_ptr->ego)->d_char;
	bool (*old_hook)(int) = get_mon_num_hook;
	get_mon_num_hook = mutate_monster_okay;
	get_mon_num_prep();
	// The filter wants at least dun_level and the draw reaches 5 deeper: at depth 10, levels 10 to
	// 15 unless boosted.
	s16b r_idx = get_mon_num(dun_level + 5);
	get_mon_num_hook = old_hook;
	get_mon_num_prep();
	return r_idx;
}

#define BREED_TRIES 18

bool multiply_monster(int m_idx, bool friendly, bool clone)
{
	if (no_breeds) {
		msg_print("それは増殖しようとしたが失敗した！");
		return FALSE;
	}
	const monster_type *m_ptr = &m_list[m_idx];
	bool result = FALSE;
	for (int i = 0; i < BREED_TRIES; i++) {
		int y = m_ptr->fy, x = m_ptr->fx;
		scatter(&y, &x, m_ptr->fy, m_ptr->fx, 1, 0);
		if (!cave_empty_bold(y, x)) continue;

		int r_idx = m_ptr->r_idx;
		// A 3 in 100 chance; a clone keeps its parent's race.
		if (rand_int(100) < 3 && !clone) r_idx = mutated_race(m_ptr);
		result = place_monster_aux(y, x, r_idx, FALSE, FALSE, friendly ? MSTATUS_PET : MSTATUS_ENEMY);
		// The first empty grid settles it, even if placing fails there; further tries are for
		// occupied grids.
		break;
	}
	if (result && clone) m_list[hack_m_idx_ii].smart |= SM_CLONED;
	return result;
}
