// Detection: traps, doors, exits, buried treasure, objects and monsters,
// always exactly on the map panel the main window shows. Each detection
// says what it found and answers TRUE when it found anything.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "data/init2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"

#include <cstring>

// While set, detect_objects_gold and detect_objects_normal skip their own object messages; what
// they mark and return is unchanged.
bool hack_no_detect_message = FALSE;

static bool on_panel(int y, int x)
{
	return panel_contains(y, x) && in_bounds_full(y, x);
}

// Calls found (y, x) for every grid of the panel it accepts; TRUE when any.
template <typename F>
static bool scan_panel(F found)
{
	bool any = FALSE;
	// The scan does not stop at the first hit, because the callback also reveals and redraws the
	// grid. The bounds test comes first, so cave is not indexed off the level.
	for (int y = panel_row_min; y <= panel_row_max; y++)
		for (int x = panel_col_min; x <= panel_col_max; x++)
			if (in_bounds_full(y, x) && found(&cave[y][x], y, x)) any = TRUE;
	return any;
}

static void remember_grid(cave_grid *c_ptr, int y, int x)
{
	c_ptr->info |= CAVE_MEMORISED;
	lite_spot(y, x);
}

// Passes the result through, so a detector can report and return in one statement.
static bool say_found(bool found, cptr msg)
{
	if (found) msg_print(msg);
	return found;
}

// ---------------------------------------------------------------------------
// Grids.

bool detect_traps(void)
{
	bool found = scan_panel([](cave_grid *c_ptr, int y, int x) {
		if (!c_ptr->t_idx) return FALSE;
		pick_trap(y, x);
		remember_grid(c_ptr, y, x);
		return TRUE;
	});
	return say_found(found, "トラップの存在を感じとった！");
}

bool detect_doors(void)
{
	bool found = scan_panel([](cave_grid *c_ptr, int y, int x) {
		// A secret door is turned into a plain one first, so it then passes the test below and
		// counts as found.
		if (c_ptr->feat == FEAT_SECRET) {
			cave_set_feat(y, x, FEAT_DOOR_HEAD);
			c_ptr->mimic = 0;
		}
		// Locked and jammed doors stay hidden from this sense.
		if (c_ptr->feat != FEAT_DOOR_HEAD && c_ptr->feat != FEAT_OPEN && c_ptr->feat != FEAT_BROKEN) return FALSE;
		// Clears any disguise on open, broken and plain doors too, before the grid is redrawn.
		c_ptr->mimic = 0;
		remember_grid(c_ptr, y, x);
		return TRUE;
	});
	return say_found(found, "ドアの存在を感じとった！");
}

// Covers stairs, shafts and the ways between levels; nothing is changed except the player's memory
// of the grid.
bool detect_stairs(void)
{
	bool found = scan_panel([](cave_grid *c_ptr, int y, int x) {
		switch (c_ptr->feat) {
		case FEAT_LESS:
		case FEAT_MORE:
		case FEAT_SHAFT_DOWN:
		case FEAT_SHAFT_UP:
		case FEAT_WAY_MORE:
		case FEAT_WAY_LESS: remember_grid(c_ptr, y, x); return TRUE;
		default: return FALSE;
		}
	});
	return say_found(found, "この場所から出ていくための道の存在を感じとった！");
}

bool detect_treasure(void)
{
	bool found = scan_panel([](cave_grid *c_ptr, int y, int x) {
		// The veins show their treasure.
		if (c_ptr->feat == FEAT_MAGMA_H) c_ptr->feat = FEAT_MAGMA_K;
		else if (c_ptr->feat == FEAT_QUARTZ_H) c_ptr->feat = FEAT_QUARTZ_K;
		else if (c_ptr->feat == FEAT_SANDWALL_H) c_ptr->feat = FEAT_SANDWALL_K;
		// Tested after the conversion, so veins revealed just now and veins already showing
		// treasure both count. Repeating the detection therefore still answers TRUE.
		if (c_ptr->feat != FEAT_MAGMA_K && c_ptr->feat != FEAT_QUARTZ_K && c_ptr->feat != FEAT_SANDWALL_K) return FALSE;
		remember_grid(c_ptr, y, x);
		return TRUE;
	});
	return say_found(found, "埋蔵された財宝の存在を感じとった！");
}

// ---------------------------------------------------------------------------
// Objects.

// Marks every object the test keeps on the panel; TRUE when any. An object
// a monster carries counts only when the monster is a mimic, at its grid.
static bool detect_objects(bool (*keeps)(const object_type *o_ptr))
{
	bool found = FALSE;
	for (int i = 1; i < o_max; i++) {
		object_type *o_ptr = &o_list[i];
		// Slots without a kind are unused entries of the object list.
		if (!o_ptr->k_idx) continue;
		int y = o_ptr->iy, x = o_ptr->ix;
		if (o_ptr->held_m_idx) {
			// The index is checked against the monster list before it is used to read from it.
			if (o_ptr->held_m_idx < 0 || o_ptr->held_m_idx >= m_max) continue;
			const monster_type *m_ptr = &m_list[o_ptr->held_m_idx];
			if (!m_ptr->r_idx || !(race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags9 & RF9_MIMIC)) continue;
			// The monster's position replaces the object's own, so the panel test and the redraw
			// both use the grid where the mimic stands.
			y = m_ptr->fy;
			x = m_ptr->fx;
		}
		if (!on_panel(y, x) || !keeps(o_ptr)) continue;
		o_ptr->marked = TRUE;
		lite_spot(y, x);
		found = TRUE;
	}
	return found;
}

static bool is_gold(const object_type *o_ptr) { return o_ptr->tval == TV_GOLD; }

static bool is_not_gold(const object_type *o_ptr) { return o_ptr->tval != TV_GOLD; }

// Artifacts, egos and the listed kinds count whatever their bonuses; anything else needs a
// positive bonus.
static bool is_magical(const object_type *o_ptr)
{
	int tv = o_ptr->tval;
	if (tv == TV_RANDART || o_ptr->name1 || o_ptr->art_name || o_ptr->name2) return TRUE;
	if (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART) return TRUE;
	switch (tv) {
	case TV_BATERIE:
	case TV_AMULET:
	case TV_RING:
	case TV_STAFF:
	case TV_WAND:
	case TV_ROD:
	case TV_ROD_MAIN:
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2:
	case TV_DAEMON_BOOK:
	case TV_SPIRIT_BOOK: return TRUE;
	}
	// Relies on the book types between these two constants being numbered consecutively.
	if (tv >= TV_VALARIN_BOOK && tv <= TV_MUSIC_BOOK) return TRUE;
	// Hit and damage are judged by their sum: +5 and -3 gives 2 and counts, +2 and -4 gives -2 and
	// does not. Armour bonus counts by itself.
	return o_ptr->to_a > 0 || o_ptr->to_h + o_ptr->to_d > 0;
}

// Runs the object and monster passes both times, whatever the first one found, since each marks
// its own finds.
bool detect_objects_gold(void)
{
	bool found = detect_objects(is_gold);
	if (found && !hack_no_detect_message) msg_print("財宝の存在を感じとった！");
	// Creatures that look like coins and gems.
	if (detect_monsters_string("$*")) found = TRUE;
	return found;
}

bool detect_objects_normal(void)
{
	bool found = detect_objects(is_not_gold);
	if (found && !hack_no_detect_message) msg_print("アイテムの存在を感じとった！");
	// Symbols of creatures that pass for items; a find here alone is enough to answer TRUE.
	if (detect_monsters_string("!=?|")) found = TRUE;
	return found;
}

bool detect_objects_magic(void) { return say_found(detect_objects(is_magical), "魔法のアイテムの存在を感じとった！"); }

// ---------------------------------------------------------------------------
// Monsters.

// Marks every monster on the panel whose effective race passes; the race
// learns learn2 or learn3 of its flags. TRUE when any.
template <typename P>
static bool detect_monsters(P passes, u32b learn2, u32b learn3, bool recall)
{
	bool found = FALSE;
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx || !on_panel(m_ptr->fy, m_ptr->fx)) continue;
		// The test sees the race with its ego applied, while the knowledge below is stored under
		// the base race.
		if (!passes(race_info_idx(m_ptr->r_idx, m_ptr->ego))) continue;
		r_info[m_ptr->r_idx].r_flags2 |= learn2;
		r_info[m_ptr->r_idx].r_flags3 |= learn3;
		// Refreshes the recall window only when it is showing this very race, since its known
		// flags may just have grown.
		if (recall && monster_race_idx == m_ptr->r_idx) p_ptr->window |= PW_MONSTER;
		m_ptr->mflag |= MFLAG_DETECT_SHOW | MFLAG_DETECT_MARK;
		// Makes the monster visible at once, so the redraw that follows shows it even without line
		// of sight.
		m_ptr->ml = TRUE;
		repair_monsters = TRUE;
		lite_spot(m_ptr->fy, m_ptr->fx);
		found = TRUE;
	}
	return found;
}

// One matching bit of flags is enough. learn is separate, so a caller can search without teaching
// the race anything.
static bool of_flags3(u32b flags, u32b learn)
{
	return detect_monsters([flags](const monster_race *r_ptr) { return (r_ptr->flags3 & flags) != 0; }, 0, learn, TRUE);
}

bool detect_monsters_normal(void)
{
	// Invisible monsters are included only if the player can see them, through the lasting ability
	// or the timed one.
	auto seeable = [](const monster_race *r_ptr) {
		return !(r_ptr->flags2 & RF2_INVISIBLE) || p_ptr->see_inv || p_ptr->tim_invis;
	};
	return say_found(detect_monsters(seeable, 0, 0, FALSE), "モンスターの存在を感じとった！");
}

bool detect_monsters_invis(void)
{
	auto invisible = [](const monster_race *r_ptr) { return (r_ptr->flags2 & RF2_INVISIBLE) != 0; };
	return say_found(detect_monsters(invisible, RF2_INVISIBLE, 0, TRUE), "透明な生物の存在を感じとった！");
}

bool detect_monsters_evil(void) { return say_found(of_flags3(RF3_EVIL, RF3_EVIL), "邪悪なる生物の存在を感じとった！"); }

bool detect_monsters_nonliving(void)
{
	// Learns nothing: a match on a mask of three flags does not tell which of them the monster
	// has.
	return say_found(of_flags3(RF3_NONLIVING | RF3_UNDEAD | RF3_DEMON, 0), "自然でないモンスターの存在を感じた！");
}

bool detect_monsters_string(cptr chars)
{
	// The d_char test is needed because strchr also finds the terminating zero, so a race without
	// a symbol would match any string.
	auto of_symbol = [chars](const monster_race *r_ptr) { return r_ptr->d_char && strchr(chars, r_ptr->d_char); };
	return say_found(detect_monsters(of_symbol, 0, 0, TRUE), "モンスターの存在を感じとった！");
}

bool detect_monsters_xxx(u32b match_flag)
{
	if (!of_flags3(match_flag, match_flag)) return FALSE;
	// The name is chosen by exact comparison, so a mask combining several flags gets the general
	// wording.
	cptr desc = match_flag == RF3_DEMON ? "デーモン" : match_flag == RF3_UNDEAD ? "アンデッド"
	    : match_flag == RF3_GOOD                                                ? "善"
	                                                                            : "変なモンスター";
	msg_format("%sの存在を感じとった！", desc);
	msg_print(nullptr);
	return TRUE;
}

bool detect_monsters_good(void) { return detect_monsters_xxx(RF3_GOOD); }

// Calls each detector in its own statement; joining them with || would stop at the first find and
// leave the rest of the panel unrevealed.
bool detect_all(void)
{
	bool found = FALSE;
	if (detect_traps()) found = TRUE;
	if (detect_doors()) found = TRUE;
	if (detect_stairs()) found = TRUE;
	if (detect_treasure()) found = TRUE;
	if (detect_objects_gold()) found = TRUE;
	if (detect_objects_normal()) found = TRUE;
	if (detect_monsters_invis()) found = TRUE;
	if (detect_monsters_normal()) found = TRUE;
	return found;
}
