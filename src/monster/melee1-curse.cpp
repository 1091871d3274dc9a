// Curses laid on the worn weapons, rings and amulets by monster curses and
// the dark lord's curse.
#include "monster/melee1.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "object/object1.h"
#include "object/object2.h"

// Only the weapon, bow, ring and neck slots are ever chosen.
#define CURSE_SLOTS 12

static void curse_equipment_aux(int chance, int heavy_chance, bool vael)
{
	object_type *o_ptr = &inventory[INVEN_WIELD + rand_int(CURSE_SLOTS)];
	if (rand_int(100) + 1 > chance) return;
	if (!o_ptr->k_idx) return;

	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if ((f3 & TR3_BLESSED) && rand_int(888) + 1 > chance) {
		char o_name[80];
		object_desc(o_name, o_ptr, FALSE, 0);
		msg_format("%sは呪いを跳ね返した！", o_name);
		return;
	}

	bool changed;
	if (rand_int(100) + 1 <= heavy_chance && (o_ptr->name1 || o_ptr->name2 || o_ptr->art_name)) {
		changed = !(f3 & TR3_HEAVY_CURSE);
		o_ptr->art_flags3 |= TR3_HEAVY_CURSE | TR3_CURSED;
	} else {
		changed = !(o_ptr->ident & IDENT_CURSED);
		o_ptr->art_flags3 |= TR3_CURSED;
	}
	o_ptr->ident |= IDENT_CURSED;
	if (vael) o_ptr->art_flags4 |= TR4_VAEL_CURSE;

	if (!changed) return;
	msg_print("悪意に満ちた黒いオーラがあなたをとりまいた...");
	if (o_ptr->note && streq(quark_str(o_ptr->note), "呪いなし")) o_ptr->note = 0;
}

void curse_equipment(int chance, int heavy_chance) { curse_equipment_aux(chance, heavy_chance, FALSE); }

void curse_equipment_vael(int chance, int heavy_chance) { curse_equipment_aux(chance, heavy_chance, TRUE); }
