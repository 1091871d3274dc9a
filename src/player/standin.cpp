// Stand-ins for player services not built yet: the character's name.
// Each does the least it can until its own code replaces it here.
#include "player/player.h"
#include "player/xtra2.h"

char player_name[32]; // stand-in

