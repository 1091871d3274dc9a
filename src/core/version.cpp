/*
 * Holds the program's name; the header's extern gives this const external linkage.
 */
#include "core/version.h"

cptr const durnvel_name = "Kestrune";
