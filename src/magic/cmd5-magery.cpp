// The Magery realm (魔道): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row magery_spells[1] = {};

const realm_spells magery_realm = { magery_spells, 0, "あなたは不明な魔道の呪文 %d を唱えた。" };

void cast_magery_spell(int spell, byte level)
{
	run_spell_row(REALM_MAGERY, spell, level);
}
