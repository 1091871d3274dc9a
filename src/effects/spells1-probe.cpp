// The notes of what the player's effects were handed (see effect_probe_on).
#include "effects/spells1.h"

bool effect_probe_on;
int effect_notes_n;
effect_note effect_notes[MAX_EFFECT_NOTES];

static int probe_hush_depth;

void effect_probe_note(int kind, s32b value)
{
	if (!effect_probe_on || probe_hush_depth || effect_notes_n >= MAX_EFFECT_NOTES) return;
	effect_notes[effect_notes_n].kind = (byte)kind;
	effect_notes[effect_notes_n].value = value;
	effect_notes_n++;
}

effect_probe_hush::effect_probe_hush()
{
	probe_hush_depth++;
}

effect_probe_hush::~effect_probe_hush()
{
	probe_hush_depth--;
}
