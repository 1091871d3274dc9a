// The Daemon realm (悪魔): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

// stand-in: the realm's spells are not written yet
static const spell_row daemon_spells[1] = {};

const realm_spells daemon_realm = { daemon_spells, 0, nullptr };

void cast_daemon_spell(int spell, byte level)
{
	run_spell_row(REALM_DAEMON, spell, level);
}
