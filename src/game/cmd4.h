// The options, macros and knowledge screens.
#pragma once

#include "core/h-basic.h"

// The character's corruptions in the text viewer.
void do_cmd_knowledge_corruptions(void);
