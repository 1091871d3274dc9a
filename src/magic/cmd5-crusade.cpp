// The Crusade realm (戦闘): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row crusade_spells[1] = {};

const realm_spells crusade_realm = { crusade_spells, 0, "あなたは不明な戦闘の呪文 %d を唱えた。" };

void cast_crusade_spell(int spell, byte level)
{
	run_spell_row(REALM_CRUSADE, spell, level);
}
