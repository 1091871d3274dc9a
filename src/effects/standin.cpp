// Stand-ins for effect routines not built yet: detect_objects_normal,
// detect_objects_gold and their quiet flag (they detect nothing), and
// get_pos_player, do_dec_stat.
#include "effects/spells2.h"

bool hack_no_detect_message; // stand-in
bool detect_objects_normal(void) { return FALSE; } // stand-in
bool detect_objects_gold(void) { return FALSE; } // stand-in

#include "core/defines.h"
#include "core/types.h"
#include "core/z-rand.h"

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

void get_pos_player(int, int *, int *) {} // stand-in: finds nothing, the spot stays
bool do_dec_stat(int, int) { return FALSE; } // stand-in: no stat is lowered yet

#include "effects/spells1.h"

void take_hit(int, cptr)
{} // stand-in: the player takes no damage yet
