// Stand-ins for spell services not built yet: spell_num, generate_spell,
// the random spells, the rune spells with their casting, the class magic
// commands, the beastmaster's call, the blade master's dodge report and the
// borrowed monster spells.
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/powers.h"

bool unsafe; // stand-in
