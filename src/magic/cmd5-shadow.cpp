// The Shadow realm (影): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row shadow_spells[1] = {};

const realm_spells shadow_realm = { shadow_spells, 0, "あなたは不明な影の呪文 %d を唱えた。" };

void cast_shadow_spell(int spell, byte level)
{
	run_spell_row(REALM_SHADOW, spell, level);
}
