// The Valarin realm (神霊): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row valarin_spells[1] = {};

const realm_spells valarin_realm = { valarin_spells, 0, "あなたは不明な神霊の呪文 %d を唱えた。" };

void cast_valarin_spell(int spell, byte level)
{
	run_spell_row(REALM_VALARIN, spell, level);
}
