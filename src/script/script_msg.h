// The message-line routines the script host prints through.
#pragma once

#include "core/message.h"
#include "core/z-term.h"
