// The common frame of the data-file parsers, the flag-name tables, and the
// parsers of the feature, object, artifact, set, ego and random-artifact files.
#include "data/init1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "magic/tables.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "core/z-file.h"
#include "core/z-form.h"

#include <array>
#include <cstring>


// Parses line-based text data files, where each line is a tag letter, a colon and its values, into
// the global record tables. Each init_*_info_txt function fills an info_parser with callbacks and
// hands it to init_info_txt, which checks the V: line, opens a record at each N: line and passes
// other lines to the line callback. Names and texts are appended to shared buffers; records keep
// offsets into them. Progress within a record lives in file statics reset by the start and open
// callbacks, so only one file can be parsed at a time. A nonzero return ends the parse, with
// error_idx and error_line showing where.
s16b error_idx = -1;
s16b error_line = -1;

cptr err_str[PARSE_ERROR_MAX] = {
	"",
	"文法エラー",
	"古いファイル",
	"記録ヘッダがない",
	"不連続レコード",
	"おかしなフラグ存在",
	"未定義命令",
	"メモリ不足",
};

bool unknown_shut_up = FALSE;

char info_last_line[INFO_LINE_LEN];

// Capacities in bytes of the name and text buffers. They must be set before a parse, because while
// they are zero every store fails as out of memory.
u32b fake_name_size = 0;
u32b fake_text_size = 0;

// ---- Flag names ----

// The names the data files give the bits of each flag word, in bit order,
// from the flag lists of core/.

cptr const k_info_flags1[32] = { TR1_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const k_info_flags2[32] = { TR2_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

// A second set of names for the flags2 word: grab_object_flag tries it after k_info_flags2 and
// sets the bit in the same word.
cptr const k_info_flags2_trap[32] = { TRAP2_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

cptr const k_info_flags3[32] = { TR3_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const k_info_flags4[32] = { TR4_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const k_info_flags5[32] = { TR5_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const esp_flags[32] = { ESP_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

cptr const ego_flags[32] = { ETR_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

cptr const f_info_flags1[32] = { FF1_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

// The kinds the list gives a data name, in the list's order, and a null name
// at the end.
#define GF_DATA_NAME(name, number, acts, colour, tile, data) { data, GF_##name },
static constexpr dtype_name gf_data_rows[] = { GF_KIND_LIST(GF_DATA_NAME) };
#undef GF_DATA_NAME
// Counts the rows with a name at compile time, so that the array below can be sized exactly.
static constexpr size_t gf_data_named = [] {
	size_t n = 0;
	for (const dtype_name &d : gf_data_rows) n += d.name != nullptr;
	return n;
}();
static constexpr std::array<dtype_name, gf_data_named + 1> gf_data_names = [] {
	// Value-initialised, so the one entry the loop does not fill keeps a null name, which is where
	// info_find_dtype stops.
	std::array<dtype_name, gf_data_named + 1> t{};
	size_t n = 0;
	for (const dtype_name &d : gf_data_rows)
		if (d.name) t[n++] = d;
	return t;
}();
const dtype_name *const d_info_dtypes = gf_data_names.data();

// ---- Small helpers ----

s16b color_char_to_attr(char c)
{
	// The position of a letter is its attribute: 'd' is 0, 'w' is 1, 'r' is 4 and 'U' is 15.
	// Reordering the string changes the colours read from the data files.
	static const char letters[] = "dwsorgbuDWvyRGBU";
	// strchr also matches the terminator, so without this test a zero character would come back as
	// attribute 16.
	if (!c) return -1;
	cptr p = strchr(letters, c);
	return p ? (s16b)(p - letters) : -1;
}

// Finds a single-byte character in text that may hold two-byte characters. Unlike strchr, it does
// not find the terminator: a search for 0 gives null.
char *_strchr(cptr s, int c)
{
	if (!c) return nullptr;
	for (; *s; s++) {
		// Both sides are cut to a byte, so a character above 127 matches whether or not plain char
		// is signed.
		if ((byte)*s == (byte)c) return (char *)s;
		// The byte after a lead byte is the second half of a pair, never a match.
		if (iskanji(*s) && s[1]) s++;
	}
	return nullptr;
}

// Works like a small sscanf that knows %c, %d and %ld. It returns how many values were stored and
// stops at the first mismatch, so callers compare the result with the count they need. Text left
// over after the pattern ends is ignored. For example, "2d6" with "%dd%d" stores 2 and 6 and
// returns 2.
int info_scan(cptr s, cptr pat, s32b *out, int max)
{
	int n = 0;
	while (*pat) {
		if (pat[0] == '%' && pat[1] == 'c') {
			// %c takes the next byte as it is, blanks included, and stores it as 0 to 255.
			if (!*s || n >= max) return n;
			out[n++] = (byte)*s++;
			pat += 2;
			continue;
		}
		if (pat[0] == '%' && (pat[1] == 'd' || (pat[1] == 'l' && pat[2] == 'd'))) {
			pat += (pat[1] == 'd') ? 2 : 3;
			while (*s == ' ' || *s == '\t') s++;
			bool neg = false;
			if (*s == '+' || *s == '-') neg = (*s++ == '-');
			// A sign with no digit after it, or a full output array, ends the scan before anything
			// is stored for this conversion.
			if (*s < '0' || *s > '9' || n >= max) return n;
			s64b v = 0;
			while (*s >= '0' && *s <= '9') {
				v = v * 10 + (*s++ - '0');
				// Tested after each digit, so v cannot overflow its 64 bits however long the
				// number is. 2147483648 itself has to pass here, because with a minus sign it is
				// the lowest 32-bit value; the test after the loop refuses it when positive.
				if (v > 2147483648LL) return n;
			}
			if (neg) v = -v;
			if (v > 2147483647LL) return n;
			out[n++] = (s32b)v;
			continue;
		}
		if (*s != *pat) return n;
		s++;
		pat++;
	}
	return n;
}

// The index at the start of an N: line, read like the C library's atoi but
// without overflow: anything past 99999 reads as 99999.
static s32b info_index(cptr s)
{
	while (*s == ' ' || *s == '\t') s++;
	bool neg = false;
	if (*s == '+' || *s == '-') neg = (*s++ == '-');
	s32b v = 0;
	while (*s >= '0' && *s <= '9') {
		// The value before the multiplication is at most 99998, so the result stays below a
		// million before it is clamped. "123456" reaches 12345, then 123456, and becomes 99999;
		// further digits are only skipped. Text without digits reads as 0.
		if (v < 99999) v = v * 10 + (*s - '0');
		if (v > 99999) v = 99999;
		s++;
	}
	return neg ? -v : v;
}

// Cuts "5:name" at the first colon, leaving "5" in s, and returns the part after it. Gives null
// when there is no colon or nothing follows it. The result points into s, so it lasts only as long
// as the line buffer does.
char *info_split_name(char *s)
{
	char *name = _strchr(s, ':');
	if (!name) return nullptr;
	*name++ = '\0';
	return *name ? name : nullptr;
}

bool info_version_ok(cptr s, const header *head)
{
	s32b v[3];
	// All three numbers must equal the header's; a newer file is refused just like an older one.
	return info_scan(s, "%d.%d.%d", v, 3) == 3 && v[0] == head->version_major && v[1] == head->version_minor &&
	    v[2] == head->version_patch;
}

// Appends a string and gives its offset in *pos. names_size holds the offset of the last
// terminator, so the next string starts one past it. From 0, a four-letter name takes offsets 1 to
// 4, its terminator 5, and names_size becomes 5. Offset 0 is never handed out, which lets 0 mean
// that no string is stored.
errr info_store_name(header *head, char *buf, cptr s, u32b *pos)
{
	size_t len = strlen(s);
	// The sum is made in 64 bits so it cannot wrap, and the 8 spare bytes cover the leading offset
	// and the terminator.
	if (!buf || (u64b)head->names_size + len + 8 > fake_name_size) return PARSE_ERROR_OUT_OF_MEMORY;
	*pos = head->names_size + 1;
	memcpy(buf + *pos, s, len + 1);
	head->names_size += (u32b)len + 1;
	return 0;
}

// The same layout as info_store_name, kept in texts_size. It starts a new string at each call,
// whatever *pos held before.
errr info_store_string(header *head, char *buf, cptr s, u32b *pos)
{
	size_t len = strlen(s);
	if (!buf || (u64b)head->texts_size + len + 8 > fake_text_size) return PARSE_ERROR_OUT_OF_MEMORY;
	*pos = head->texts_size + 1;
	memcpy(buf + *pos, s, len + 1);
	head->texts_size += (u32b)len + 1;
	return 0;
}

// The first call for a record stores a new string; later calls extend it and leave *pos alone.
// With "abc" at offsets 1 to 3 and texts_size 4, adding "de" writes offsets 4 and 5, moves the
// terminator to 6 and sets texts_size to 6. No space or line break is put between the pieces.
errr info_store_text(header *head, char *buf, cptr s, u32b *pos)
{
	if (!*pos) return info_store_string(head, buf, s, pos);
	size_t len = strlen(s);
	if (!buf || (u64b)head->texts_size + len + 8 > fake_text_size) return PARSE_ERROR_OUT_OF_MEMORY;
	// The record's text is the last string stored: join over its terminator.
	memcpy(buf + head->texts_size, s, len + 1);
	head->texts_size += (u32b)len;
	return 0;
}

// Sets the bit whose position equals the name's index in the table and leaves the other bits as
// they were, so repeated calls gather flags in one word.
bool grab_one_flag(u32b *flags, cptr const names[32], cptr what)
{
	for (int i = 0; i < 32; i++) {
		if (streq(what, names[i])) {
			*flags |= (1UL << i);
			return TRUE;
		}
	}
	return FALSE;
}

bool grab_object_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp, cptr what)
{
	// The tables are tried in this order and the first match ends the search, so a name found in
	// two tables sets only the earlier bit.
	return grab_one_flag(f1, k_info_flags1, what) || grab_one_flag(f2, k_info_flags2, what) ||
	    grab_one_flag(f2, k_info_flags2_trap, what) || grab_one_flag(f3, k_info_flags3, what) ||
	    grab_one_flag(f4, k_info_flags4, what) || grab_one_flag(f5, k_info_flags5, what) ||
	    grab_one_flag(esp, esp_flags, what);
}

// 0 when an object or feature flag name was found, else 1 after the message naming it.
static errr item_flag_found(bool found, cptr what)
{
	if (found) return 0;
	msg_format("未知のアイテム・フラグ '%s'。", what);
	return 1;
}

errr grab_one_race_kind_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp, cptr what)
{
	return item_flag_found(grab_object_flag(f1, f2, f3, f4, f5, esp, what), what);
}

s16b info_find_power(cptr name)
{
	for (int i = 0; i < power_max; i++) {
		// Entries without a name are skipped. Case is ignored here, while info_find_dtype needs an
		// exact match.
		if (powers_type[i].name && !stricmp(name, powers_type[i].name)) return (s16b)i;
	}
	return -1;
}

int info_find_dtype(cptr name)
{
	for (int i = 0; d_info_dtypes[i].name; i++) {
		if (streq(name, d_info_dtypes[i].name)) return d_info_dtypes[i].type;
	}
	return -1;
}

// ---- The line frame ----

// Reads one line without its line end (EUC-JP text converted, tabs
// expanded): 0, 1 at the end of the file, -1 for a line too long for the
// buffer or a damaged one.
static int info_getline(FILE *fp, char *buf)
{
	errr got = my_fgets(fp, buf, INFO_LINE_LEN);
	return (got == 0) ? 0 : (got == 1) ? 1
	                                   : -1;
}

// The shared parse loop. Callbacks run in a fixed order: start once, then open, the lines and
// close for each record, then end once. close and end run only if no earlier step failed.
errr init_info_txt(FILE *fp, char *buf, const info_parser *p)
{
	header *head = p->head;
	bool version = FALSE;
	// Index of the record now open, or -1 before the first N: line.
	int cur = -1;
	errr err;

	error_idx = -1;
	error_line = -1;
	info_last_line[0] = '\0';
	// Emptied before start runs, because start may already store strings, as f_start does.
	head->names_size = 0;
	head->texts_size = 0;
	if (p->start && (err = p->start()) != 0) return err;

	while (TRUE) {
		int got = info_getline(fp, buf);
		if (got == 1) break;
		// Line numbers are 16-bit; a longer file is refused rather than misreported.
		if (error_line == 32767) return PARSE_ERROR_GENERIC;
		// Blank and comment lines are counted too. Counting begins at -1, so the first line of the
		// file is 0.
		error_line++;
		if (got < 0) return PARSE_ERROR_GENERIC;

		if (!buf[0] || buf[0] == '#') continue;
		// Parsers cut the line up as they read it; the report shows it whole.
		memcpy(info_last_line, buf, strlen(buf) + 1);
		// A tag is exactly one letter. A line of a single character also fails here, since its
		// second byte is the terminator.
		if (buf[1] != ':') return PARSE_ERROR_GENERIC;

		if (buf[0] == 'V') {
			if (!info_version_ok(buf + 2, head)) return PARSE_ERROR_OBSOLETE_FILE;
			version = TRUE;
			continue;
		}
		// The V: line has to come before all other tags, so nothing is stored from a file of
		// another version.
		if (!version) return PARSE_ERROR_OBSOLETE_FILE;

		if (buf[0] == 'N') {
			char *name = nullptr;
			// The split has to come first: it ends the number at the colon and yields the name.
			// Parsers with index_only skip it, and then info_index just stops at the first
			// character that is no digit.
			if (!p->index_only && !(name = info_split_name(buf + 2))) return PARSE_ERROR_GENERIC;
			s32b idx = info_index(buf + 2);
			// Indices may leave gaps but may not go down. A strict parser also refuses the same
			// index twice. error_idx is -1 at the start, so record 0 can come first.
			if (idx < 0 || idx < error_idx || (p->strict && idx == error_idx))
				return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
			if (idx >= head->record_count) return PARSE_ERROR_OBSOLETE_FILE;
			// In a file that is not strict, an N: line may repeat the current index. The record is
			// then not closed, the name is not stored again, and open gets offset 0 so that it can
			// keep what it has.
			bool reopen = (idx == error_idx);
			// Closing comes before error_idx moves on, so a record found incomplete is reported
			// under its own index and not the next one.
			if (cur >= 0 && !reopen && p->close && (err = p->close(cur)) != 0) return err;
			error_idx = (s16b)idx;
			cur = idx;
			u32b pos = 0;
			if (name && !reopen && (err = info_store_name(head, p->name_buf, name, &pos)) != 0) return err;
			if ((err = p->open(idx, pos)) != 0) return err;
			continue;
		}

		// Tags listed in early_tags may appear before any record. The line callback then receives
		// index -1 and must not use it on its table.
		if (cur < 0 && !(p->early_tags && strchr(p->early_tags, buf[0]))) return PARSE_ERROR_MISSING_RECORD_HEADER;
		if ((err = p->line(buf, cur)) != 0) return err;
	}

	// No N: line follows the last record, so it is closed here.
	if (cur >= 0 && p->close && (err = p->close(cur)) != 0) return err;
	if (p->end && (err = p->end()) != 0) return err;
	// Until now the sizes were offsets of the last terminator. One more makes them byte counts: a
	// last terminator at 5 means 6 bytes in use.
	if (!p->no_end_terminator) {
		head->names_size++;
		head->texts_size++;
	}
	// A file holding nothing but blank lines and comments gets this far without a version and is
	// refused.
	return version ? 0 : PARSE_ERROR_OBSOLETE_FILE;
}

// Reads exactly n numbers by the pattern into v, or fails with a syntax error.
#define SCAN_OR_FAIL(s, pat, v, n) \
	do { \
		if (info_scan((s), (pat), (v), (n)) != (n)) return PARSE_ERROR_GENERIC; \
	} while (0)

// Refuses a number outside the width of the field it goes to.
#define RANGE_OR_FAIL(v, lo, hi) \
	do { \
		if (!info_in((v), (lo), (hi))) return PARSE_ERROR_GENERIC; \
	} while (0)

// Takes the symbol from the third byte and the colour letter from the fifth: "G:#:w" gives '#' and
// attribute 1. The bytes are tested from left to right, so a short line is not read past its end.
errr info_grab_look(cptr buf, byte *attr, char *chr)
{
	if (!buf[2] || !buf[3] || !buf[4]) return PARSE_ERROR_GENERIC;
	s16b a = color_char_to_attr(buf[4]);
	if (a < 0) return PARSE_ERROR_GENERIC;
	*chr = buf[2];
	*attr = (byte)a;
	return 0;
}

errr info_scan_effect(cptr s, s32b v[4])
{
	// The last field may be a number or the name of an effect kind. If four numbers do not fit,
	// the first three are read again and the text after the second colon is looked up.
	if (info_scan(s, "%dd%d:%d:%d", v, 4) == 4) return 0;
	if (info_scan(s, "%dd%d:%d", v, 3) != 3) return PARSE_ERROR_GENERIC;
	cptr t = _strchr(s, ':');
	if (t) t = _strchr(t + 1, ':');
	if (!t) return PARSE_ERROR_GENERIC;
	// An unknown name leaves -1 here and the function still returns 0, so the caller has to check
	// the range of v[3].
	v[3] = info_find_dtype(t + 1);
	return 0;
}

// A Z: line: the power named, -1 when none.
static errr info_grab_power(cptr s, s16b *power)
{
	s16b p = info_find_power(s);
	if (p < 0) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	*power = p;
	return 0;
}

// A P: line of the kinds and artifacts: armour class, damage dice and the
// three bonuses.
template <class T>
static errr info_grab_combat(cptr s, T *p)
{
	// Every range is checked before the first assignment, so a refused line leaves the record
	// untouched. "5:2d6:1:3:-2" gives ac 5, dice 2d6, to_h 1, to_d 3 and to_a -2.
	s32b v[6];
	SCAN_OR_FAIL(s, "%d:%dd%d:%d:%d:%d", v, 6);
	RANGE_OR_FAIL(v[0], -32768, 32767);
	RANGE_OR_FAIL(v[1], 0, 255);
	RANGE_OR_FAIL(v[2], 0, 255);
	for (int i = 3; i < 6; i++) RANGE_OR_FAIL(v[i], -32768, 32767);
	p->ac = (s16b)v[0];
	p->dd = (byte)v[1];
	p->ds = (byte)v[2];
	p->to_h = (s16b)v[3];
	p->to_d = (s16b)v[4];
	p->to_a = (s16b)v[5];
	return 0;
}

// A T: line of the egos and random-artifact parts: one more class with its
// sub-kind range, after the *count of the max the record holds.
template <class T>
static errr info_grab_kinds(cptr s, T *p, int *count, int max)
{
	s32b v[3];
	SCAN_OR_FAIL(s, "%d:%d:%d", v, 3);
	// Checked before writing, so *count never exceeds the arrays. The open callbacks set the count
	// back to 0 and fill tval with 255, which remains in unused entries.
	if (*count >= max) return PARSE_ERROR_GENERIC;
	for (int i = 0; i < 3; i++) RANGE_OR_FAIL(v[i], 0, 255);
	p->tval[*count] = (byte)v[0];
	p->min_sval[*count] = (byte)v[1];
	p->max_sval[*count] = (byte)v[2];
	(*count)++;
	return 0;
}

// A C: line of the egos and random-artifact parts: the largest bonuses.
template <class T>
static errr info_grab_max_bonus(cptr s, T *p)
{
	s32b v[4];
	SCAN_OR_FAIL(s, "%d:%d:%d:%d", v, 4);
	for (int i = 0; i < 3; i++) RANGE_OR_FAIL(v[i], -32768, 32767);
	p->max_to_h = (s16b)v[0];
	p->max_to_d = (s16b)v[1];
	p->max_to_a = (s16b)v[2];
	p->max_pval = v[3];
	return 0;
}

// Whether an object kind with this class and sub-kind exists (the kinds load
// before the files that name them).
static bool info_kind_exists(int tval, int sval)
{
	// With no kinds loaded the answer is no, and then no artifact's I: line can be accepted.
	if (!k_info || !k_head) return FALSE;
	for (int k = 1; k < k_head->record_count; k++) {
		if (k_info[k].tval == tval && k_info[k].sval == sval) return TRUE;
	}
	return FALSE;
}

// ---- Terrain features ----

errr grab_one_feature_flag(feature_kind *f_ptr, cptr what)
{
	return item_flag_found(grab_one_flag(&f_ptr->flags1, f_info_flags1, what), what);
}

// Offsets of the three fallback sentences. f_start stores each one once, and features without
// their own D: lines share them.
static u32b f_default_text[3];
// Set by a G: line and tested in f_close: a feature without a look is refused.
static bool f_has_look;

static errr f_start(void)
{
	errr err;
	if ((err = info_store_string(f_head, f_text, "壁が行く手をふさいでいる", &f_default_text[0])) != 0) return err;
	if ((err = info_store_string(f_head, f_text, "それは掘れない。", &f_default_text[1])) != 0) return err;
	return info_store_string(f_head, f_text, "壁が行く手をふさいでいる", &f_default_text[2]);
}

static errr f_open(int idx, u32b name)
{
	feature_kind *f_ptr = &f_info[idx];
	// A feature mimics itself by default, and mimic is one byte wide.
	if (idx > 255) return PARSE_ERROR_OBSOLETE_FILE;
	// Both names share one string until a J: line gives jname its own.
	f_ptr->name = f_ptr->jname = name;
	f_ptr->text = f_default_text[0];
	f_ptr->tunnel = f_default_text[1];
	f_ptr->block = f_default_text[2];
	f_ptr->mimic = (byte)idx;
	f_has_look = FALSE;
	return 0;
}

static errr f_close(int)
{
	return f_has_look ? 0 : PARSE_ERROR_GENERIC;
}

static errr f_line(char *buf, int idx)
{
	feature_kind *f_ptr = &f_info[idx];
	s32b v[7];
	errr err;

	switch (buf[0]) {
	case 'J':
		return info_store_name(f_head, f_name, buf + 2, &f_ptr->jname);
	case 'D': {
		u32b *field;
		switch (buf[2]) {
		case '0': field = &f_ptr->text; break;
		case '1': field = &f_ptr->tunnel; break;
		case '2': field = &f_ptr->block; break;
		default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
		}
		if (buf[3] != ':') return PARSE_ERROR_GENERIC;
		// info_store_text would not work here: the field already holds the offset of a default, so
		// the new words would be joined to whatever string was stored last.
		return info_store_string(f_head, f_text, buf + 4, field);
	}
	case 'M':
		SCAN_OR_FAIL(buf + 2, "%d", v, 1);
		// The mimic has to fit in a byte and name an existing record: with 200 features the
		// highest value accepted is 199.
		RANGE_OR_FAIL(v[0], 0, MIN(255, f_head->record_count - 1));
		f_ptr->mimic = (byte)v[0];
		return 0;
	case 'S':
		SCAN_OR_FAIL(buf + 2, "%c:%c:%c:%c:%c:%c:%c", v, 7);
		for (int i = 0; i < 7; i++) {
			s16b a = color_char_to_attr((char)v[i]);
			// A letter that is no colour is stored as 255 and is not an error, unlike in a G:
			// line.
			f_ptr->shimmer[i] = (a < 0) ? 255 : (byte)a;
		}
		return 0;
	case 'G':
		if ((err = info_grab_look(buf, &f_ptr->d_attr, &f_ptr->d_char)) != 0) return err;
		f_has_look = TRUE;
		return 0;
	case 'E': {
		int slot;
		for (slot = 0; slot < 4; slot++) {
			// A slot counts as free while its dice and sides are both zero. f_open does not clear
			// them, so the table has to be zeroed before the parse. With all four slots taken,
			// another E: line is refused.
			if (!f_ptr->effect_dice[slot] && !f_ptr->effect_sides[slot]) break;
		}
		if (slot == 4) return PARSE_ERROR_GENERIC;
		if ((err = info_scan_effect(buf + 2, v)) != 0) return err;
		int type = v[3];
		// Also catches the -1 that info_scan_effect leaves for an unknown name.
		RANGE_OR_FAIL(type, 1, MAX_GF - 1);
		RANGE_OR_FAIL(v[0], -1, 32767);
		RANGE_OR_FAIL(v[1], -1, 32767);
		RANGE_OR_FAIL(v[2], 0, 100000);
		f_ptr->effect_dice[slot] = v[0];
		f_ptr->effect_sides[slot] = v[1];
		// Stored at ten times the file's number, so 30 becomes 300. The limit of 100000 keeps the
		// product at or below 1000000.
		f_ptr->effect_freq[slot] = v[2] * 10;
		f_ptr->effect_type[slot] = type;
		return 0;
	}
	case 'F':
		return info_flag_list(buf + 2, [&](cptr s) { return grab_one_feature_flag(f_ptr, s); });
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_f_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = f_head;
	p.name_buf = f_name;
	p.text_buf = f_text;
	p.strict = TRUE;
	p.start = f_start;
	p.open = f_open;
	p.close = f_close;
	p.line = f_line;
	return init_info_txt(fp, buf, &p);
}

// ---- Object kinds ----

errr grab_one_kind_flag(object_kind *k_ptr, cptr what)
{
	return grab_one_race_kind_flag(&k_ptr->flags1, &k_ptr->flags2, &k_ptr->flags3, &k_ptr->flags4, &k_ptr->flags5,
	    &k_ptr->esp, what);
}

// Set by the I: and G: lines; k_close refuses a kind that lacks either one.
static bool k_has_kind, k_has_look;

static errr k_open(int idx, u32b name)
{
	object_kind *k_ptr = &k_info[idx];
	k_ptr->name = k_ptr->jname = name;
	k_ptr->esp = 0;
	// -1 stands for no power and stays unless a Z: line names one.
	k_ptr->power = -1;
	k_has_kind = k_has_look = FALSE;
	return 0;
}

static errr k_close(int)
{
	return (k_has_kind && k_has_look) ? 0 : PARSE_ERROR_GENERIC;
}

// An A: line: up to four depth/chance pairs.
static errr k_grab_alloc(object_kind *k_ptr, cptr s)
{
	for (int i = 0; *s; i++) {
		if (i >= 4) return PARSE_ERROR_GENERIC;
		s32b v[2];
		if (info_scan(s, "%d", v, 1) != 1) return PARSE_ERROR_GENERIC;
		// Depths index the 128 per-level counters of the allocation table.
		RANGE_OR_FAIL(v[0], 0, 127);
		k_ptr->locale[i] = (byte)v[0];
		k_ptr->chance[i] = 1;
		cptr end = strchr(s, ':');
		cptr slash = strchr(s, '/');
		// The slash belongs to this pair only if it comes before the next colon. "10/2:20" gives
		// depth 10 with chance 2, then depth 20 with chance 1. A missing chance or a chance of 0
		// leaves the 1 set above.
		if (slash && (!end || slash < end)) {
			if (info_scan(slash + 1, "%d", v + 1, 1) != 1) return PARSE_ERROR_GENERIC;
			RANGE_OR_FAIL(v[1], 0, 255);
			if (v[1] > 0) k_ptr->chance[i] = (byte)v[1];
		}
		if (!end) break;
		s = end + 1;
	}
	return 0;
}

static errr k_line(char *buf, int idx)
{
	object_kind *k_ptr = &k_info[idx];
	s32b v[6];
	errr err;

	switch (buf[0]) {
	case 'J':
		return info_store_name(k_head, k_name, buf + 2, &k_ptr->jname);
	case 'D':
		return info_store_text(k_head, k_text, buf + 2, &k_ptr->text);
	case 'G':
		if ((err = info_grab_look(buf, &k_ptr->d_attr, &k_ptr->d_char)) != 0) return err;
		k_has_look = TRUE;
		return 0;
	case 'I':
		// The fourth number is optional: if all four do not fit, three are read and pval2 is 0.
		if (info_scan(buf + 2, "%d:%d:%d:%d", v, 4) != 4) {
			SCAN_OR_FAIL(buf + 2, "%d:%d:%d", v, 3);
			v[3] = 0;
		}
		RANGE_OR_FAIL(v[0], 1, 255);
		RANGE_OR_FAIL(v[1], 0, 255);
		k_ptr->tval = (byte)v[0];
		k_ptr->sval = (byte)v[1];
		k_ptr->pval = v[2];
		k_ptr->pval2 = v[3];
		k_has_kind = TRUE;
		return 0;
	case 'W':
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d:%ld", v, 4);
		RANGE_OR_FAIL(v[0], 0, 255);
		RANGE_OR_FAIL(v[1], 0, 255);
		RANGE_OR_FAIL(v[2], 0, 2147483647);
		k_ptr->level = (byte)v[0];
		k_ptr->extra = (byte)v[1];
		k_ptr->weight = v[2];
		k_ptr->cost = v[3];
		return 0;
	case 'T':
		SCAN_OR_FAIL(buf + 2, "%d:%d", v, 2);
		RANGE_OR_FAIL(v[0], 0, 255);
		RANGE_OR_FAIL(v[1], 0, 255);
		k_ptr->btval = (byte)v[0];
		k_ptr->bsval = (byte)v[1];
		return 0;
	case 'Z':
		return info_grab_power(buf + 2, &k_ptr->power);
	case 'A':
		return k_grab_alloc(k_ptr, buf + 2);
	case 'P':
		return info_grab_combat(buf + 2, k_ptr);
	case 'F':
		return info_flag_list(buf + 2, [&](cptr s) { return grab_one_kind_flag(k_ptr, s); });
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_k_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = k_head;
	p.name_buf = k_name;
	p.text_buf = k_text;
	// No index may repeat, so k_open can reset the record without asking whether it was opened
	// before.
	p.strict = TRUE;
	p.open = k_open;
	p.close = k_close;
	p.line = k_line;
	return init_info_txt(fp, buf, &p);
}

// ---- Artifacts ----

errr grab_one_artifact_flag(artifact_type *a_ptr, cptr what)
{
	if (grab_object_flag(&a_ptr->flags1, &a_ptr->flags2, &a_ptr->flags3, &a_ptr->flags4, &a_ptr->flags5,
	        &a_ptr->esp, what))
		return 0;
	msg_format("未知のアーティファクト・フラグ '%s'。", what);
	return 1;
}

static bool a_has_kind;

static errr a_open(int idx, u32b name)
{
	artifact_type *a_ptr = &a_info[idx];
	// A first opening brings a nonzero offset. Zero means the same index was opened again: the
	// names stay, and an I: line already seen still counts for a_close.
	if (name) {
		a_ptr->name = a_ptr->jname = name;
		a_has_kind = FALSE;
	}
	// Added to every artifact, so the data file need not list these four flags.
	a_ptr->flags3 |= (TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD);
	a_ptr->esp = 0;
	a_ptr->power = -1;
	return 0;
}

static errr a_close(int)
{
	return a_has_kind ? 0 : PARSE_ERROR_GENERIC;
}

static errr a_line(char *buf, int idx)
{
	artifact_type *a_ptr = &a_info[idx];
	s32b v[6];

	switch (buf[0]) {
	case 'J':
		return info_store_name(a_head, a_name, buf + 2, &a_ptr->jname);
	case 'D':
		return info_store_text(a_head, a_text, buf + 2, &a_ptr->text);
	case 'I':
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d", v, 3);
		RANGE_OR_FAIL(v[0], 0, 255);
		RANGE_OR_FAIL(v[1], 0, 255);
		RANGE_OR_FAIL(v[2], -32768, 32767);
		a_ptr->tval = (byte)v[0];
		a_ptr->sval = (byte)v[1];
		a_ptr->pval = (s16b)v[2];
		// An artifact has to build on an object kind that is already loaded. If it does not, the
		// parse ends and a_has_kind is not set.
		if (!info_kind_exists(v[0], v[1])) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
		a_has_kind = TRUE;
		return 0;
	case 'W':
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d:%ld", v, 4);
		RANGE_OR_FAIL(v[0], 0, 255);
		RANGE_OR_FAIL(v[1], 0, 255);
		RANGE_OR_FAIL(v[2], 0, 32767);
		a_ptr->level = (byte)v[0];
		a_ptr->rarity = (byte)v[1];
		a_ptr->weight = (s16b)v[2];
		a_ptr->cost = v[3];
		return 0;
	case 'P':
		return info_grab_combat(buf + 2, a_ptr);
	case 'Z':
		return info_grab_power(buf + 2, &a_ptr->power);
	case 'F':
		return info_flag_list(buf + 2, [&](cptr s) { return grab_one_artifact_flag(a_ptr, s); });
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_a_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = a_head;
	p.name_buf = a_name;
	p.text_buf = a_text;
	// strict stays false from the empty initialiser, so an index may be repeated; a_open handles
	// that case.
	p.open = a_open;
	p.close = a_close;
	p.line = a_line;
	return init_info_txt(fp, buf, &p);
}

// ---- Artifact sets ----

// The part and the number of worn parts the F: lines fill, kept across records.
static int set_cur_part, set_cur_count;
// Cleared for each record. Because the part and count above outlive a record, this is what stops
// an F: line from using those of the previous set.
static bool set_has_part;

static errr set_start(void)
{
	set_cur_part = 0;
	set_cur_count = 1;
	return 0;
}

static errr set_open(int idx, u32b name)
{
	artifact_set *s_ptr = &set_info[idx];
	// The string offsets are saved because the memset below wipes the whole record. Keeping text
	// nonzero on a repeated index lets further D: lines extend the text already stored.
	u32b keep_name = s_ptr->name, keep_jname = s_ptr->jname, keep_text = s_ptr->text;
	memset(s_ptr, 0, sizeof(*s_ptr));
	if (name) {
		s_ptr->name = s_ptr->jname = name;
	} else {
		s_ptr->name = keep_name;
		s_ptr->jname = keep_jname;
	}
	s_ptr->text = keep_text;
	set_has_part = FALSE;
	return 0;
}

static errr set_line(char *buf, int idx)
{
	artifact_set *s_ptr = &set_info[idx];
	s32b v[3];

	switch (buf[0]) {
	case 'J':
		return info_store_name(set_head, set_name, buf + 2, &s_ptr->jname);
	case 'D':
		return info_store_text(set_head, set_text, buf + 2, &s_ptr->text);
	case 'P': {
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d", v, 3);
		RANGE_OR_FAIL(v[0], 1, max_a_idx - 1);
		RANGE_OR_FAIL(v[1], 1, MAX_SET_PARTS);
		RANGE_OR_FAIL(v[2], -32768, 32767);
		int part;
		// Several P: lines may name the same artifact, one for each number of worn parts.
		// "P:12:2:1" then "P:12:3:2" use one part and set pval[1] to 1 and pval[2] to 2. The F:
		// lines after each fill the flags for that same count.
		for (part = 0; part < s_ptr->num; part++) {
			if (s_ptr->arts[part].a_idx == v[0]) break;
		}
		if (part == s_ptr->num) {
			if (s_ptr->num >= MAX_SET_PARTS) return PARSE_ERROR_GENERIC;
			s_ptr->arts[part].a_idx = (s16b)v[0];
			s_ptr->num++;
		}
		s_ptr->arts[part].pval[v[1] - 1] = (s16b)v[2];
		set_cur_part = part;
		set_cur_count = v[1];
		set_has_part = TRUE;
		return 0;
	}
	case 'F': {
		// Flags belong to a part: a record's F: lines must follow its P: line.
		if (!set_has_part) return PARSE_ERROR_GENERIC;
		set_part *p = &s_ptr->arts[set_cur_part];
		int c = set_cur_count - 1;
		return info_flag_list(buf + 2, [&](cptr s) {
			return grab_one_race_kind_flag(&p->flags1[c], &p->flags2[c], &p->flags3[c], &p->flags4[c],
			    &p->flags5[c], &p->esp[c], s);
		});
	}
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_set_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = set_head;
	p.name_buf = set_name;
	p.text_buf = set_text;
	p.start = set_start;
	p.open = set_open;
	p.line = set_line;
	return init_info_txt(fp, buf, &p);
}

// ---- Egos ----

bool grab_one_ego_item_flag(ego_item_type *e_ptr, cptr what, int slot)
{
	// The result is inverted compared with grab_one_flag: FALSE means the name was found, TRUE
	// that it is unknown and was reported. The callers turn it into the 0 or 1 of an error code.
	if (grab_object_flag(&e_ptr->flags1[slot], &e_ptr->flags2[slot], &e_ptr->flags3[slot], &e_ptr->flags4[slot],
	        &e_ptr->flags5[slot], &e_ptr->esp[slot], what) ||
	    grab_one_flag(&e_ptr->fego[slot], ego_flags, what))
		return FALSE;
	msg_format("未知の名のあるアイテム・フラグ '%s'。", what);
	return TRUE;
}

// e_types counts the T: lines read for this ego. e_slot is the slot opened by the latest R: line,
// or -1 before the first.
static int e_types, e_slot;

static errr e_open(int idx, u32b name)
{
	ego_item_type *e_ptr = &e_info[idx];
	if (name) e_ptr->name = e_ptr->jname = name;
	e_ptr->power = -1;
	for (int i = 0; i < MAX_EGO_TVALS; i++) e_ptr->tval[i] = 255;
	for (int i = 0; i < MAX_EGO_SLOTS; i++) {
		e_ptr->rar[i] = 0;
		e_ptr->flags1[i] = e_ptr->flags2[i] = e_ptr->flags3[i] = 0;
		e_ptr->flags4[i] = e_ptr->flags5[i] = e_ptr->esp[i] = e_ptr->fego[i] = 0;
	}
	e_types = 0;
	e_slot = -1;
	return 0;
}

static errr e_line(char *buf, int idx)
{
	ego_item_type *e_ptr = &e_info[idx];
	s32b v[4];

	switch (buf[0]) {
	case 'J':
		return info_store_name(e_head, e_name, buf + 2, &e_ptr->jname);
	case 'T':
		return info_grab_kinds(buf + 2, e_ptr, &e_types, MAX_EGO_TVALS);
	case 'R':
		SCAN_OR_FAIL(buf + 2, "%d", v, 1);
		// Each R: line opens the next slot and the F: lines after it fill that slot. The test
		// comes before the increment, so e_slot stays a valid index.
		if (e_slot + 1 >= MAX_EGO_SLOTS) return PARSE_ERROR_GENERIC;
		RANGE_OR_FAIL(v[0], 0, 100);
		e_slot++;
		e_ptr->rar[e_slot] = (byte)v[0];
		return 0;
	case 'X':
		SCAN_OR_FAIL(buf + 2, "%c:%d:%d", v, 3);
		RANGE_OR_FAIL(v[2], 0, 255);
		// Any letter other than 'B' is accepted and stored as false.
		e_ptr->before = (v[0] == 'B');
		e_ptr->rating = (byte)v[2];
		return 0;
	case 'W':
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d:%ld", v, 4);
		for (int i = 0; i < 3; i++) RANGE_OR_FAIL(v[i], 0, 255);
		e_ptr->level = (byte)v[0];
		e_ptr->rarity = (byte)v[1];
		e_ptr->mrarity = (byte)v[2];
		e_ptr->cost = v[3];
		return 0;
	case 'C':
		return info_grab_max_bonus(buf + 2, e_ptr);
	case 'Z':
		return info_grab_power(buf + 2, &e_ptr->power);
	case 'F': {
		// Without an R: line there is no slot to hold the flags, and -1 must not be used as an
		// index.
		if (e_slot < 0) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
		int slot = e_slot;
		return info_flag_list(buf + 2, [&](cptr s) { return grab_one_ego_item_flag(e_ptr, s, slot) ? 1 : 0; });
	}
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_e_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = e_head;
	p.name_buf = e_name;
	// e_line accepts no D: lines, so no text buffer is needed.
	p.text_buf = nullptr;
	p.open = e_open;
	p.line = e_line;
	return init_info_txt(fp, buf, &p);
}

// ---- Random-artifact parts ----

bool grab_one_randart_item_flag(randart_part *ra_ptr, cptr what, char kind)
{
	// A: lines fill the separate aflags words and accept object flags only; F: lines fill the
	// plain words and accept ego flags as well. As with egos, FALSE means success.
	if (kind == 'A') {
		if (grab_object_flag(&ra_ptr->aflags1, &ra_ptr->aflags2, &ra_ptr->aflags3, &ra_ptr->aflags4,
		        &ra_ptr->aflags5, &ra_ptr->aesp, what))
			return FALSE;
	} else {
		if (grab_object_flag(&ra_ptr->flags1, &ra_ptr->flags2, &ra_ptr->flags3, &ra_ptr->flags4,
		        &ra_ptr->flags5, &ra_ptr->esp, what) ||
		    grab_one_flag(&ra_ptr->fego, ego_flags, what))
			return FALSE;
	}
	msg_format("未知の名のあるアイテム・フラグ '%s'.", what);
	return TRUE;
}

// ra_types starts over with each record. ra_gens runs through the whole file, since the G: lines
// fill one table shared by all parts.
static int ra_types, ra_gens;

static errr ra_start(void)
{
	ra_gens = 0;
	return 0;
}

static errr ra_open(int idx, u32b)
{
	randart_part *ra_ptr = &ra_info[idx];
	ra_ptr->power = -1;
	for (int i = 0; i < MAX_RA_TVALS; i++) ra_ptr->tval[i] = 255;
	ra_ptr->flags1 = ra_ptr->flags2 = ra_ptr->flags3 = ra_ptr->flags4 = ra_ptr->flags5 = 0;
	ra_ptr->esp = ra_ptr->fego = 0;
	ra_types = 0;
	return 0;
}

static errr ra_line(char *buf, int idx)
{
	s32b v[4];

	// Handled before ra_info is indexed, because a G: line may come ahead of the first record,
	// with idx at -1.
	if (buf[0] == 'G') {
		SCAN_OR_FAIL(buf + 2, "%d:%dd%d:%d", v, 4);
		// The last entry stays empty: it ends the list.
		if (ra_gens >= MAX_RA_GEN - 1) return PARSE_ERROR_GENERIC;
		ra_gen[ra_gens].active = v[0];
		ra_gen[ra_gens].dd = v[1];
		ra_gen[ra_gens].ds = v[2];
		ra_gen[ra_gens].plus = v[3];
		ra_gens++;
		return 0;
	}
	if (idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;

	randart_part *ra_ptr = &ra_info[idx];
	switch (buf[0]) {
	case 'T':
		return info_grab_kinds(buf + 2, ra_ptr, &ra_types, MAX_RA_TVALS);
	case 'X':
		SCAN_OR_FAIL(buf + 2, "%d:%d", v, 2);
		RANGE_OR_FAIL(v[1], -32768, 32767);
		ra_ptr->value = v[0];
		ra_ptr->max = (s16b)v[1];
		return 0;
	case 'W':
		SCAN_OR_FAIL(buf + 2, "%d:%d:%d", v, 3);
		for (int i = 0; i < 3; i++) RANGE_OR_FAIL(v[i], 0, 255);
		ra_ptr->level = (byte)v[0];
		ra_ptr->rarity = (byte)v[1];
		ra_ptr->mrarity = (byte)v[2];
		return 0;
	case 'C':
		return info_grab_max_bonus(buf + 2, ra_ptr);
	case 'Z':
		return info_grab_power(buf + 2, &ra_ptr->power);
	case 'F':
	case 'A': {
		char kind = buf[0];
		return info_flag_list(buf + 2, [&](cptr s) { return grab_one_randart_item_flag(ra_ptr, s, kind) ? 1 : 0; });
	}
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_ra_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = ra_head;
	p.strict = FALSE;
	// The N: lines carry only a number here, so nothing is stored as a name and ra_open ignores
	// its offset argument.
	p.index_only = TRUE;
	p.early_tags = "G";
	p.start = ra_start;
	p.open = ra_open;
	p.line = ra_line;
	// No strings are stored, so the sizes stay 0 and there is no last terminator to count.
	p.no_end_terminator = TRUE;
	return init_info_txt(fp, buf, &p);
}
