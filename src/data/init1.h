// Text parsers of the data files and the frame they share.
//
// A data file is a list of lines "T:fields": a V: line with the version,
// records opened by N:index:name and filled by the lines after them. The
// frame (init_info_txt) runs the common line loop; a table's parser gives it
// an info_parser with two callbacks: one when an N: line opens a record, one
// for every other line. The helpers below store names and texts, read number
// fields and walk flag lists, all refusing what does not fit.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

// Parser error codes (0 is success).
#define PARSE_ERROR_GENERIC 1 // syntax, a number out of range, a full array
#define PARSE_ERROR_OBSOLETE_FILE 2 // no or a wrong V: line, an index past the limit
#define PARSE_ERROR_MISSING_RECORD_HEADER 3
#define PARSE_ERROR_NON_SEQUENTIAL_RECORDS 4
#define PARSE_ERROR_INVALID_FLAG 5
#define PARSE_ERROR_UNDEFINED_DIRECTIVE 6
#define PARSE_ERROR_OUT_OF_MEMORY 7
#define PARSE_ERROR_MAX 8

// The longest line a data file may hold, terminator included.
#define INFO_LINE_LEN 1024

// The record being parsed and the line number (the first line is 0).
extern s16b error_idx;
extern s16b error_line;

// The last line the frame read, whole (the parsers cut up their buffer).
extern char info_last_line[INFO_LINE_LEN];

// Names of the error codes, by code (entry 0 unused).
extern cptr err_str[PARSE_ERROR_MAX];

// While set, the class, race and realm name lookups stay quiet.
extern bool unknown_shut_up;

// Scratch sizes of the name and text buffers while a file is parsed; 0
// otherwise. Room for about a thousand monster races with both names and
// long Japanese descriptions; a cache keeps only the bytes used.
#define FAKE_NAME_SIZE 131072
#define FAKE_TEXT_SIZE 524288
extern u32b fake_name_size;
extern u32b fake_text_size;

// The colour number of a colour letter of "dwsorgbuDWvyRGBU", -1 for any other.
s16b color_char_to_attr(char c);

// The first c in s that is not the second byte of a double-byte character.
char *_strchr(cptr s, int c);

// Flag-name tables: the name at position i stands for bit i.
extern cptr const k_info_flags1[32];
extern cptr const k_info_flags2[32];
extern cptr const k_info_flags2_trap[32];
extern cptr const k_info_flags3[32];
extern cptr const k_info_flags4[32];
extern cptr const k_info_flags5[32];
extern cptr const esp_flags[32];
extern cptr const ego_flags[32];
extern cptr const f_info_flags1[32];

// Projection types by the names the feature and dungeon files use.
struct dtype_name {
	cptr name;
	int type;
};
extern const dtype_name *const d_info_dtypes;

// ---- The line frame ----

struct info_parser {
	header *head; // version and record_count checked against it; sizes kept in it
	char *name_buf; // null when the file keeps no names
	char *text_buf; // null when the file keeps no texts
	bool strict; // N: indices must rise strictly (else an equal index reopens)
	bool index_only; // N:index with nothing after it taken as a name
	cptr early_tags; // tags allowed before the first N: line (null: none)
	// Before the first line, after the sizes are reset (may be null).
	errr (*start)(void);
	// An N: line opened record idx; name is its stored position, 0 on a reopen.
	errr (*open)(int idx, u32b name);
	// Record idx is complete (the next record opens or the file ends): the
	// place to refuse a record that lacks a required line (may be null).
	errr (*close)(int idx);
	// Any other line; buf[0] is the tag, the fields start at buf + 2; idx is
	// the current record, -1 before the first N: line.
	errr (*line)(char *buf, int idx);
	// At the end of the file, before the sizes count their last terminator.
	errr (*end)(void);
	bool no_end_terminator; // the sizes are left as they are at the end
};

// Runs the common line loop over an open file with the 1024-byte buffer.
// On an error the buffer holds the failing line and error_idx/error_line are set.
errr init_info_txt(FILE *fp, char *buf, const info_parser *p);

// Stores a name (N:, J: lines) and gives its position through pos.
errr info_store_name(header *head, char *buf, cptr s, u32b *pos);

// Appends a text line to a record's description; *pos 0 starts a new one.
errr info_store_text(header *head, char *buf, cptr s, u32b *pos);

// Stores a text as a new string each time, its position in *pos.
errr info_store_string(header *head, char *buf, cptr s, u32b *pos);

// Reads number fields by a scan pattern of "%d", "%ld", "%c" and literal
// characters (a "%d" skips leading blanks and takes an optional sign).
// Returns how many values were read into out (at most max); a number outside
// the signed 32-bit range ends the scan there.
int info_scan(cptr s, cptr pat, s32b *out, int max);

// True when lo <= v <= hi.
inline bool info_in(s32b v, s32b lo, s32b hi) { return v >= lo && v <= hi; }

// Sets the lowest bit of *flags whose name in the table equals what; true when found.
bool grab_one_flag(u32b *flags, cptr const names[32], cptr what);

// Looks a name up in the object flag tables in their fixed order (first
// word, second word, trap-kit names, third, fourth, fifth, telepathy) and
// sets its bit in f[0]..f[5] (flags1..flags5, esp). True when found.
bool grab_object_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp, cptr what);

// The object flags of one race, class or set level: six words.
errr grab_one_race_kind_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp, cptr what);

// The index of the power named (any letter case), -1 when none.
s16b info_find_power(cptr name);

// The projection type of a name of d_info_dtypes, -1 when none.
int info_find_dtype(cptr name);

// Walks a name list in place ("A | B C|"), calling grab (name) for each name
// and passing on the first code other than 0 it gives, so that a list can
// refuse a name with a code of its own.
template <class F>
errr info_name_list(char *s, F &&grab)
{
	while (*s) {
		char *t = s;
		while (*t && *t != ' ' && *t != '|') t++;
		if (*t) {
			*t++ = '\0';
			while (*t == ' ' || *t == '|') t++;
		}
		errr e = grab(s);
		if (e) return e;
		s = t;
	}
	return 0;
}

// Walks a flag list like info_name_list; grab returns 0 when it knows the
// name. Returns 5 at the first unknown one.
template <class F>
errr info_flag_list(char *s, F grab)
{
	return info_name_list(s, [&](cptr what) -> errr { return grab(what) ? PARSE_ERROR_INVALID_FLAG : 0; });
}

// Cuts "index:name" at its first colon (never inside a double-byte
// character); the name, or null when there is no colon or nothing after it.
char *info_split_name(char *s);

// True when a V: line's fields ("major.minor.patch") are the header's version.
bool info_version_ok(cptr s, const header *head);

// A G: line (buf is the whole line): symbol at the third character, colour
// letter at the fifth. Fails unless both are there and the letter is a colour.
errr info_grab_look(cptr buf, byte *attr, char *chr);

// The fields of an E: line of the feature and dungeon files, "XdY:frequency:type"
// with the type as a number or as a projection name (-1 when no name fits),
// into v[0..3]; PARSE_ERROR_GENERIC when they do not scan.
errr info_scan_effect(cptr s, s32b v[4]);

// ---- The parsers of the object and feature files ----
errr init_f_info_txt(FILE *fp, char *buf);
errr init_k_info_txt(FILE *fp, char *buf);
errr init_a_info_txt(FILE *fp, char *buf);
errr init_set_info_txt(FILE *fp, char *buf);
errr init_e_info_txt(FILE *fp, char *buf);
errr init_ra_info_txt(FILE *fp, char *buf);

errr grab_one_feature_flag(feature_kind *f_ptr, cptr what);
errr grab_one_kind_flag(object_kind *k_ptr, cptr what);
errr grab_one_artifact_flag(artifact_type *a_ptr, cptr what);
bool grab_one_ego_item_flag(ego_item_type *e_ptr, cptr what, int slot);
bool grab_one_randart_item_flag(randart_part *ra_ptr, cptr what, char kind);

// ---- The parsers of the races, monsters, dungeons, stores and maps ----
#include "data/init1b.h"
// ---- end ----
