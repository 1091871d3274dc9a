// Stand-ins for spell services not built yet: spell_names, J_spell_names.
#include "magic/standin.h"

cptr spell_names[17][MAX_REALM_SPELLS][2];     // stand-in: no spell texts yet
cptr J_spell_names[17][MAX_REALM_SPELLS][2];   // stand-in: no spell texts yet

music_type music_info[MAX_MUSICS];            // stand-in: no songs yet

void display_koff(int) {}                     // stand-in
void display_spell_list(void) {}              // stand-in
