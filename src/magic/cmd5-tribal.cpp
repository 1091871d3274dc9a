// The Tribal realm (部族): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row tribal_spells[1] = {};

const realm_spells tribal_realm = { tribal_spells, 0, "あなたは不明な部族の呪文(%d)を唱えた。" };

void cast_tribal_spell(int spell, byte level)
{
	run_spell_row(REALM_TRIBAL, spell, level);
}
