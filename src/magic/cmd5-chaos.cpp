// The Chaos realm (カオス): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row chaos_spells[1] = {};

const realm_spells chaos_realm = { chaos_spells, 0, "あなたは不明なカオスの呪文 %d を唱えた。" };

void cast_chaos_spell(int spell, byte level)
{
	run_spell_row(REALM_CHAOS, spell, level);
}
