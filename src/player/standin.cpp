// Stand-ins for player services not built yet: the character's name and
// wishes.
// Each does the least it can until its own code replaces it here.
#include "player/player.h"
#include "player/xtra2.h"

char player_name[32]; // stand-in

// stand-in: no wished-for name is understood yet
bool test_object_wish(char *, object_type *, object_type *, cptr) { return FALSE; }
void make_wish(void) {} // stand-in: no wish is granted yet
