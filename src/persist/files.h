// Character records, the text viewer, the end of the game and the scores.
//
// files-dump.cpp: the character dump and the HTML screen dump.
// files-viewer.cpp: the text viewer with its markup and the help command.
// files-death.cpp: suicide and retirement, the tombstone, the last look, the
//   crown and close_game.
// files-scores.cpp: the high-score file, its list, the predicted place and
//   the halls of fame; the score itself.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

// ---- The end of the game (files-death.cpp) ----

// The character has won the game.
extern bool total_winner;
// Replaces the built-in tombstone when set and answering TRUE.
extern bool (*tombstone_aux)(void);

void close_game(void);
void do_cmd_suicide(void);
void print_tomb(void);
void show_info(void);
void kingly(void);
// The text centred in a field of 31 columns.
void center_string(char *buf, cptr str);
u32b total_points(void);

// ---- The character dump (files-dump.cpp) ----

// The open dump while the HOOK_CHAR_DUMP handlers write their sections.
extern FILE *hook_file;

// 0 when written, -1 otherwise (said, and an old file of the name is left as
// it was); full writes the character's self-knowledge (the death screen)
// instead of the extra sheet pages.
errr file_character(cptr name, bool full);
// The main screen with its colours as an HTML page in the user directory:
// 0 when written, -1 when it cannot be written whole (nothing is left then).
errr html_screenshot(cptr name);

// ---- The text viewer (files-viewer.cpp) ----

// Shows a text file: TRUE when left with "?", Backspace or Delete (or the
// file could not be opened), FALSE when left with Escape. A line below 0
// starts at the anchor of minus that number. Without a caption the name is
// looked for in the help, info and file directories.
bool show_file(cptr name, cptr what, int line, int mode);
// The help index.
void do_cmd_help(void);

// ---- High scores (files-scores.cpp) ----

// One record of "scores.raw": text fields, each NUL-ended and padded.
struct high_score {
	char what[8]; // version
	char pts[10]; // points
	char gold[10];
	char turns[10];
	char day[10];
	char who[16]; // the character's name
	char uid[8];
	char sex[2];
	char p_r[3]; // race
	char p_s[3]; // race modifier
	char p_c[3]; // class
	char cur_lev[4];
	char cur_dun[4];
	char max_lev[4];
	char max_dun[4];
	char arena_number[4];
	char inside_arena[4];
	char inside_quest[4];
	char exit_bldg[4];
	char how[32]; // the cause of death
};
static_assert(sizeof(high_score) == 147, "a score record is 147 bytes on disk");

#define MAX_HISCORES 100

// The open score file, -1 when closed.
extern int highscore_fd;

errr highscore_seek(int i);
errr highscore_read(high_score *score);
errr highscore_write(const high_score *score);
// The place the record belongs at: the first stored record it beats, or the
// end of a list shorter than MAX_HISCORES; MAX_HISCORES when the list is
// full and beats it everywhere; -1 when the file cannot be read.
int highscore_where(const high_score *score);
// Inserts the record at its place, the last one falling out of a full list;
// a record without a place is not entered. The place, or -1.
int highscore_add(const high_score *score);
void display_scores_aux(int from, int to, int note, const high_score *score);
// Opens the score file for reading and writing; -1 when it cannot be.
int highscore_open(void);
void highscore_close(void);
errr top_twenty(void);
errr predict_score(void);
void show_highclass(int building);
void race_score(int race_num);
void race_legends(void);
