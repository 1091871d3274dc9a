// Stand-ins for effect routines not built yet: detect_objects_normal,
// detect_objects_gold and their quiet flag. They detect nothing.
#include "effects/spells2.h"

bool hack_no_detect_message;              // stand-in
bool detect_objects_normal(void) { return FALSE; }   // stand-in
bool detect_objects_gold(void) { return FALSE; }     // stand-in
