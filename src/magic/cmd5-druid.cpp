// The Druidic realm (ドルイド): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row druid_spells[1] = {};

const realm_spells druid_realm = { druid_spells, 0, "あなたは不明なドルイドの呪文 %d を唱えた。" };

void cast_druid_spell(int spell, byte level)
{
	run_spell_row(REALM_DRUID, spell, level);
}
