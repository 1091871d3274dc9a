// Class powers: the power-mage's random spells.
#pragma once

#include "core/h-basic.h"

// Random spells made so far (at most 100), and the maker of one more.
extern s16b spell_num;
void generate_spell(int plev);
