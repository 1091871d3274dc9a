// The Prayer realm (祈祷): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row prayer_spells[1] = {};

const realm_spells prayer_realm = { prayer_spells, 0, nullptr };

void cast_prayer_spell(int spell, byte level)
{
	run_spell_row(REALM_PRAYER, spell, level);
}
