// The Nether realm (冥界): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row nether_spells[1] = {};

const realm_spells nether_realm = { nether_spells, 0, "あなたは不明な冥界の呪文 %d を唱えた。" };

void cast_nether_spell(int spell, byte level)
{
	run_spell_row(REALM_NETHER, spell, level);
}
