// The Spirit realm (精神): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row spirit_spells[1] = {};

const realm_spells spirit_realm = { spirit_spells, 0, nullptr };

void cast_spirit_spell(int spell, byte level)
{
	run_spell_row(REALM_SPIRIT, spell, level);
}
