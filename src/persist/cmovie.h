// Screen recordings: recording the main screen while playing, and playing a
// recording back at a speed the player sets, fluid or step by step.
#pragma once

#include "core/h-basic.h"

// The movie command: asks for a name, then whether to record or play.
void do_start_cmovie(void);
void do_record_cmovie(cptr cmovie);
void do_stop_cmovie(void);
// 0 when played to its end or stopped, -1 when the file does not open, -2
// when a line is damaged (the playback then ends with a message).
int do_play_cmovie(cptr cmovie);
