// Spoiler files: plain-text references to the game's data, written into the
// user directory from debug mode.
#pragma once

#include <cstdio>
#include <string>

#include "core/h-basic.h"

// The spoiler menu; returns when Escape is pressed.
void do_cmd_spoilers(void);

// Each writes one file of the user directory: 0, or -1 when the file could
// not be made or written whole (the message says which; a file already
// there keeps its old text).
errr spoil_obj_desc(cptr fname);
errr spoil_artifact(cptr fname);
errr spoil_bateries(cptr fname);
errr spoil_spells(cptr fname);
errr spoil_mon_desc(cptr fname);
errr spoil_mon_info(cptr fname);

// The written halves of two help pages (debug/wizard1-help.cpp), in the
// game's text, each opening with the mark line that ends the page's
// hand-written head: every realm's books and spells with their level, mana
// and failure and the class rows of book magic (spells.txt), and the powers
// of every race, race modifier and class (powers.txt), and the actions of
// every building with their prices (buildings.txt).
#define HELP_PAGE_MARK "///// Everything below is written by the helppages tool."
std::string help_spell_page(void);
std::string help_power_page(void);
std::string help_building_page(void);

// ---- Shared by the writers (debug/wizard1.cpp) ----

// The one open spoiler file; every writer prints through it. It is the
// game's one file pointer, which the savefile code uses too (the two never
// run at once), and is null again once the spoiler file is closed.
extern FILE *fff;

// Opens fname of the user directory for writing into a fresh file beside
// it; false (with the message) when it cannot.
bool spoiler_open(cptr fname);
// Finishes the file begun by spoiler_open and puts it in place; the
// message tells whether that worked.
errr spoiler_close(cptr fname);

// The version numbers the headers print.
#define SPOILER_VERSION_MAJOR 1
#define SPOILER_VERSION_MINOR 0
#define SPOILER_VERSION_PATCH 0

// The text and a newline, then as many "-" as the text has bytes.
void spoiler_underline(cptr str);
void spoiler_blanklines(int n);
void spoiler_out_n_chars(int n, char c);
// A list of texts ended by an empty one, after the header, wrapped at 75
// bytes between items (separator ',' or ';').
void spoiler_outlist(cptr header, const cptr *list, char separator);

// The paragraph writer: adds text to the current paragraph, wrapped at 75
// bytes without splitting a double-byte character and without starting a
// line with "。", "、", "ィ" or "ー"; nullptr ends the paragraph.
void spoil_out(cptr str);

// The first object kind of the class and sval, 0 when there is none (and
// without the debug mode's complaint).
int spoiler_find_kind(int tval, int sval);

// A colour's name for the spoilers ("Icky" for none of the sixteen).
cptr attr_to_text(int a);
