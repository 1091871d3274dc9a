// Stand-ins for effect routines not built yet: detect_objects_normal,
// detect_objects_gold and their quiet flag (they detect nothing), the
// random resistances and curses of random artifacts, the artifact scroll's
// and the blessing's item testers, self knowledge, the other detections, and
// identifying, enchanting and recharging.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/types.h"
#include "core/z-rand.h"

bool hack_no_detect_message; // stand-in
bool detect_objects_normal(void) { return FALSE; } // stand-in
bool detect_objects_gold(void) { return FALSE; } // stand-in
bool detect_objects_magic(void) { return FALSE; } // stand-in

// stand-in: the basic element resistances and the first high ones only
void random_resistance(object_type *o_ptr, bool, int specific)
{
	static const u32b res[] = { TR2_RES_ACID, TR2_RES_ELEC, TR2_RES_FIRE, TR2_RES_COLD, TR2_RES_POIS,
		TR2_RES_LITE, TR2_RES_DARK, TR2_RES_BLIND, TR2_RES_CONF, TR2_RES_SOUND };
	int n = (int)(sizeof(res) / sizeof(res[0]));
	int i = specific ? (specific - 1) % n : rand_int(n);
	o_ptr->art_flags2 |= res[i];
}

// stand-in: the curse flags only, no penalties
void curse_artifact(object_type *o_ptr)
{
	o_ptr->art_flags3 |= TR3_CURSED | TR3_HEAVY_CURSE;
	o_ptr->ident |= 0x40;
}

// stand-in: weapons, armour, rings and amulets
bool item_tester_hook_artifactable(object_type *o_ptr)
{
	int t = o_ptr->tval;
	return t == TV_MSTAFF || (t >= TV_BOOMERANG && t <= TV_AXE) || t == TV_DAEMON_BOOK ||
	    (t >= TV_BOOTS && t <= TV_DRAG_ARMOR) || t == TV_RING || t == TV_AMULET;
}

// stand-in: the classes of weapons
bool item_tester_hook_weapon(object_type *o_ptr)
{
	int t = o_ptr->tval;
	return t == TV_MSTAFF || (t >= TV_BOOMERANG && t <= TV_AXE);
}

void self_knowledge(FILE *) {} // stand-in: tells nothing

bool detect_traps(void) { return FALSE; } // stand-in: nothing is detected yet
bool detect_doors(void) { return FALSE; } // stand-in
bool detect_stairs(void) { return FALSE; } // stand-in
bool detect_treasure(void) { return FALSE; } // stand-in
bool detect_monsters_invis(void) { return FALSE; } // stand-in
bool detect_monsters_evil(void) { return FALSE; } // stand-in
bool detect_monsters_xxx(u32b) { return FALSE; } // stand-in
bool detect_all(void) { return FALSE; } // stand-in
bool ident_spell(void) { return FALSE; } // stand-in: no object is chosen yet
bool identify_fully(void) { return FALSE; } // stand-in: no object is chosen yet
bool enchant_spell(int, int, int, int) { return FALSE; } // stand-in: no object is chosen yet
bool recharge(int) { return FALSE; } // stand-in: no object is chosen yet
bool enchant(object_type *, int, int) { return FALSE; } // stand-in: no bonus rises yet
