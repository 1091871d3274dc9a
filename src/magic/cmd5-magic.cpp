// The Magic realm (魔法): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row magic_spells[1] = {};

const realm_spells magic_realm = { magic_spells, 0, nullptr };

void cast_magic_spell(int spell, byte level)
{
	run_spell_row(REALM_MAGIC, spell, level);
}
