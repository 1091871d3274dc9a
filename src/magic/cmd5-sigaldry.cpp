// The Sigaldry realm (秘術): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row sigaldry_spells[1] = {};

const realm_spells sigaldry_realm = { sigaldry_spells, 0, "あなたは不明な秘術の呪文 %d を唱えた。" };

void cast_sigaldry_spell(int spell, byte level)
{
	run_spell_row(REALM_SIGALDRY, spell, level);
}
