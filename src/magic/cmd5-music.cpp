// The Music realm (音楽): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row music_spells[1] = {};

const realm_spells music_realm = { music_spells, 0, nullptr };

void cast_music_spell(int spell, byte level)
{
	run_spell_row(REALM_MUSIC, spell, level);
}
