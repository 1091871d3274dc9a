// The Symbiotic realm (共生): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row symbiotic_spells[1] = {};

const realm_spells symbiotic_realm = { symbiotic_spells, 0, "あなたは不明な共生の呪文 %d を唱えた。" };

void cast_symbiotic_spell(int spell, byte level)
{
	run_spell_row(REALM_SYMBIOTIC, spell, level);
}
