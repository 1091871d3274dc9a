// The Illusion realm (幻術): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row illusion_spells[1] = {};

const realm_spells illusion_realm = { illusion_spells, 0, nullptr };

void cast_illusion_spell(int spell, byte level)
{
	run_spell_row(REALM_ILLUSION, spell, level);
}
