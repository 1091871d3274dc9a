// The preference-file language.
#include "data/prefs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/japanese.h"
#include "core/message.h"
#include "core/util-deps.h"
#include "object/object1.h"
#include "object/object2.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "core/z-virt.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "core/option.h"
#include "core/z-term.h"
#include "player/player.h"

#define PREF_LINE_SIZE 1024

// ---------------------------------------------------------------------------
// Line splitters

s16b tokenize(char *buf, s16b num, char **tokens, char d1, char d2)
{
	// At most num - 1 cuts are made, and the last field keeps any further separators: "a:b/c:d"
	// with num 3 gives "a", "b" and "c:d". The result is the number of fields found, at least 1.
	int i = 0;
	char *s = buf;

	while (i < num - 1) {
		char *t;
		for (t = s; *t; t++) {
			// Both bytes of a two-byte character are stepped over, so the second is never taken
			// for a separator, quote or backslash.
			if (iskanji(*t)) {
				t++;
				if (!*t) break;
				continue;
			}
			// The escaped character cannot end a field. The backslash stays in the text until
			// unescape_token removes it.
			if (*t == '\\') {
				t++;
				if (!*t) break;
				continue;
			}
			if (*t == '\'') {
				// A quoted character, which may itself be an escape; the
				// byte after it becomes the closing quote.
				t++;
				if (*t == '\\') t++;
				if (!*t) break;
				t++;
				if (!*t) break;
				*t = '\'';
				continue;
			}
			if (*t == d1 || *t == d2) break;
		}
		if (!*t) break;
		*t++ = '\0';
		tokens[i++] = s;
		s = t;
	}
	tokens[i++] = s;
	return (s16b)i;
}

char *unescape_token(char *buf)
{
	// Rewrites in place: t never gets ahead of s, as the text can only shrink. "a\:b" becomes
	// "a:b"; a lone backslash or half a two-byte character at the end is dropped.
	char *s = buf;
	char *t = buf;
	while (*s) {
		if (iskanji(*s)) {
			if (!s[1]) break;
			*t++ = *s++;
			*t++ = *s++;
			continue;
		}
		if (*s == '\\') {
			s++;
			if (!*s) break;
		}
		*t++ = *s++;
	}
	*t = '\0';
	return buf;
}

// ---------------------------------------------------------------------------
// Conditions

// The English names of the character's race, race modifier and class, for
// the $RACE, $RACEMOD and $CLASS conditions; empty before they are loaded.
static cptr pref_race_title()
{
	if (!race_info || !rp_name || p_ptr->prace >= max_rp_idx) return "";
	// The title is an offset into the block of names, not a pointer.
	return rp_name + race_info[p_ptr->prace].title;
}

static cptr pref_race_mod_title()
{
	if (!race_mod_info || !rmp_name || p_ptr->pracem >= max_rmp_idx) return "";
	return rmp_name + race_mod_info[p_ptr->pracem].title;
}

static cptr pref_class_title()
{
	if (!class_info || !c_name || p_ptr->pclass >= max_c_idx) return "";
	return c_name + class_info[p_ptr->pclass].title;
}

static cptr pref_variable(cptr name)
{
	if (streq(name, "SYS")) return DURNVEL_SYS ? DURNVEL_SYS : "";
	if (streq(name, "GRAF")) return DURNVEL_GRAF ? DURNVEL_GRAF : "";
	if (streq(name, "RACE")) return pref_race_title();
	if (streq(name, "RACEMOD")) return pref_race_mod_title();
	if (streq(name, "CLASS")) return pref_class_title();
	if (streq(name, "PLAYER")) return player_base;
	return "?o?o?";
}

cptr process_pref_file_expr(char **sp, char *fp)
{
	// Evaluates prefix expressions by recursion. In "[EQU $CLASS Mage]" the inner calls return
	// "EQU", the class title and "Mage", the last with f set to ']', which ends the operand loop.
	// Results point into the caller's text, a name table or a constant, so they are not to be
	// freed.
	char *s = *sp;
	char f = ' ';
	cptr v = "?o?o?";

	while (std::isspace((byte)*s)) s++;
	char *b = s;

	if (*s == '[') {
		s++;
		cptr t = process_pref_file_expr(&s, &f);

		if (!*t) {
			// no function name
		} else if (streq(t, "IOR")) {
			v = "0";
			// The operands are read to the end even once the result is settled, because s must end
			// up past the closing bracket. Empty operands do not count.
			while (*s && f != ']') {
				t = process_pref_file_expr(&s, &f);
				if (*t && !streq(t, "0")) v = "1";
			}
		} else if (streq(t, "AND")) {
			v = "1";
			while (*s && f != ']') {
				t = process_pref_file_expr(&s, &f);
				if (*t && streq(t, "0")) v = "0";
			}
		} else if (streq(t, "NOT")) {
			v = "1";
			while (*s && f != ']') {
				t = process_pref_file_expr(&s, &f);
				if (*t && !streq(t, "0")) v = "0";
			}
		} else if (streq(t, "EQU") || streq(t, "LEQ") || streq(t, "GEQ")) {
			int kind = streq(t, "EQU") ? 0 : streq(t, "LEQ") ? 1
			                                                 : 2;
			v = "1";
			if (*s && f != ']') t = process_pref_file_expr(&s, &f);
			// Each operand is compared with the one before it, as text and not as numbers: "10"
			// sorts before "9". Equal neighbours pass all three tests.
			while (*s && f != ']') {
				cptr p = t;
				t = process_pref_file_expr(&s, &f);
				if (!*t) continue;
				int c = std::strcmp(p, t);
				if ((kind == 0 && c != 0) || (kind == 1 && c > 0) || (kind == 2 && c < 0)) v = "0";
			}
		} else {
			while (*s && f != ']') (void)process_pref_file_expr(&s, &f);
		}

		// A missing bracket gives a value other than "0", so pref_control_line takes such a
		// condition as true.
		if (f != ']') v = "?x?x?";

		// The character after the bracket is handed back as the terminator. In "[NOT [NOT 1]]" the
		// inner call thus returns the outer ']' and ends the outer loop too.
		f = *s;
		if (*s) *s++ = '\0';
	} else {
		while (std::isprint((byte)*s) && *s != ' ' && *s != '[' && *s != ']') s++;
		f = *s;
		if (*s) *s++ = '\0';
		v = b;
		if (*b == '$') v = pref_variable(b + 1);
	}

	*fp = f;
	*sp = s;
	return v;
}

// ---------------------------------------------------------------------------
// One line

static long pref_num(cptr s)
{
	// Base 0 accepts "0x41" and "0101" as well as "65"; text without a number gives 0.
	return std::strtol(s, nullptr, 0);
}

// Writes a record's look: only the parts given as nonzero change.
static void set_look(byte *attr, char *chr, long a, long c)
{
	if (a) *attr = (byte)a;
	if (c) *chr = (char)c;
}

// Records a line may change: none while a table is not loaded.
template <typename T>
static long loaded(const T *table, long count)
{
	// A count of 0 makes the callers' range checks refuse any index, so a null table is not
	// touched.
	return table ? count : 0;
}

// The three-field visual lines of the data tables.
static errr pref_visual(char cmd, char *text)
{
	char *zz[3];
	if (tokenize(text, 3, zz, ':', '/') != 3) return 1;
	long i = pref_num(zz[0]);
	long a = pref_num(zz[1]);
	long c = pref_num(zz[2]);

	switch (cmd) {
	case 'R':
		if (i < 0 || i >= loaded(r_info, max_r_idx)) return 1;
		set_look(&r_info[i].x_attr, &r_info[i].x_char, a, c);
		return 0;
	case 'M':
		if (i < 0 || i >= loaded(re_info, max_re_idx)) return 1;
		set_look(&re_info[i].g_attr, &re_info[i].g_char, a, c);
		return 0;
	case 'P':
		if (i < 0 || i >= loaded(race_mod_info, max_rmp_idx)) return 1;
		set_look(&race_mod_info[i].g_attr, &race_mod_info[i].g_char, a, c);
		return 0;
	case 'T':
		if (i < 0 || i >= loaded(t_info, max_t_idx)) return 1;
		set_look(&t_info[i].g_attr, &t_info[i].g_char, a, c);
		return 0;
	case 'K':
		if (i < 0 || i >= loaded(k_info, max_k_idx)) return 1;
		set_look(&k_info[i].x_attr, &k_info[i].x_char, a, c);
		return 0;
	case 'U':
		// Here i is a tval, not an index: all kinds of that tval change, from record 1 on. Finding
		// none is still a success.
		for (long k = 1; k < loaded(k_info, max_k_idx); k++)
			if (k_info[k].tval == i) set_look(&k_info[k].d_attr, &k_info[k].d_char, a, c);
		return 0;
	case 'F':
		if (i < 0 || i >= loaded(f_info, max_f_idx)) return 1;
		set_look(&f_info[i].x_attr, &f_info[i].x_char, a, c);
		return 0;
	case 'B':
		if (i < 0 || i >= loaded(st_info, max_st_idx)) return 1;
		set_look(&st_info[i].x_attr, &st_info[i].x_char, a, c);
		return 0;
	case 'S':
		// Zeros are stored here too, unlike the records that go through set_look.
		misc_to_attr[(byte)i] = (byte)a;
		misc_to_char[(byte)i] = (char)c;
		return 0;
	default:
		return 1;
	}
}

errr process_pref_file_aux(char *buf)
{
	// Returns 0 for a line carried out or ignored and nonzero for a refused one. The text is cut
	// in place, so a line can be run only once.
	char *zz[16];

	if (!buf[0] || std::isspace((byte)buf[0]) || buf[0] == '#') return 0;

	// The two-letter tile lines also come as "GM:", "GP:" and "GT:".
	if (buf[0] == 'G' && buf[1] && std::strchr("MPT", buf[1]) && buf[2] == ':')
		return pref_visual(buf[1], buf + 3);

	if (buf[1] != ':') return 1;

	if (buf[0] == '%') return process_pref_file(buf + 2);

	switch (buf[0]) {
	case 'R':
	case 'K':
	case 'U':
	case 'F':
	case 'B':
	case 'S':
		return pref_visual(buf[0], buf + 2);

	case 'G':
		// strchr also finds the terminating zero, so an empty letter is turned away first.
		if (!buf[2] || !std::strchr("MPT", buf[2]) || buf[3] != ':') return 1;
		return pref_visual(buf[2], buf + 4);

	case 'E': {
		if (tokenize(buf + 2, 2, zz, ':', '/') != 2) return 1;
		long j = pref_num(zz[0]);
		long a = pref_num(zz[1]);
		// The index wraps into 0 to 127, so 130 sets entry 2. A zero colour changes nothing.
		if (a) tval_to_attr[j & 0x7F] = (byte)a;
		return 0;
	}

	case 'A':
		// The action waits in macro__buf for the P: and C: lines after it, so an A: line must come
		// before them; one action may serve several keys.
		text_to_ascii(macro__buf, buf + 2);
		return 0;

	case 'P': {
		char tmp[PREF_LINE_SIZE];
		text_to_ascii(tmp, buf + 2);
		return macro_add(tmp, macro__buf) ? 1 : 0;
	}

	case 'C': {
		if (tokenize(buf + 2, 2, zz, ':', '/') != 2) return 1;
		long mode = pref_num(zz[0]);
		if (mode < 0 || mode >= KEYMAP_MODES) return 1;
		char tmp[PREF_LINE_SIZE];
		text_to_ascii(tmp, zz[1]);
		// The trigger must convert to exactly one byte, as it indexes the keymap.
		if (!tmp[0] || tmp[1]) return 1;
		byte key = (byte)tmp[0];
		string_free(keymap_act[mode][key]);
		// The keymap needs its own string, because the next A: line overwrites macro__buf.
		keymap_act[mode][key] = string_make(macro__buf);
		return 0;
	}

	case 'V': {
		if (tokenize(buf + 2, 5, zz, ':', '/') != 5) return 1;
		byte i = (byte)pref_num(zz[0]);
		for (int n = 0; n < 4; n++) durnvel_color_table[i][n] = (byte)pref_num(zz[n + 1]);
		return 0;
	}

	case 'W': {
		if (tokenize(buf + 2, 3, zz, ':', '/') != 3) return 1;
		long win = pref_num(zz[0]);
		long flag = pref_num(zz[1]);
		long value = pref_num(zz[2]);
		if (win <= 0 || win >= OPT_WINDOW_MAX) return 1;
		if (flag < 0 || flag >= 32) return 1;
		// A flag without a description is accepted but ignored, so the file goes on.
		if (!window_flag_desc[flag]) return 0;
		if (value) window_flag[win] |= (1UL << flag);
		else window_flag[win] &= ~(1UL << flag);
		return 0;
	}

	case 'X':
	case 'Y': {
		option_row *r = option_find(buf + 2);
		if (!r) return 1;
		*r->var = (buf[0] == 'Y');
		return 0;
	}

	case 'Q': {
		if (tokenize(buf + 2, 2, zz, ':', '/') != 2) return 1;
		long i = pref_num(zz[0]);
		long v = pref_num(zz[1]);
		// Codes 2 and 3 tell a bad index from a bad value in the reader's error message.
		if (i < 0 || i >= loaded(k_info, max_k_idx)) return 2;
		if (v < 0 || v > 255) return 3;
		k_info[i].squeltch = (byte)v;
		return 0;
	}

	default:
		return 1;
	}
}

// ---------------------------------------------------------------------------
// Files

// How deep the includes now nest, and how many the top-level file has made.
static int pref_depth;
// Kept outside process_pref_file, because nested calls share both counts.
static int pref_includes;

FILE *pref_file_open(cptr name, char *buf, size_t size)
{
	// The user directory comes first, so a player's file replaces the shipped one of the same
	// name. On return buf holds the last path tried.
	path_build(buf, size, DURNVEL_DIR_USER, name);
	FILE *fp = my_fopen(buf, "r");
	if (!fp) {
		path_build(buf, size, DURNVEL_DIR_PREF, name);
		fp = my_fopen(buf, "r");
	}
	return fp;
}

bool include_allowed(int *includes, cptr file, int num)
{
	// Depth alone would not bound the work: a file that includes itself twice doubles the reads at
	// each level. This count covers the whole tree of includes.
	if (*includes < INCLUDE_FILES_MAX) {
		(*includes)++;
		return true;
	}
	// Said once; the count stays past the bound so the next ones are quiet.
	if (*includes == INCLUDE_FILES_MAX) {
		msg_format("ファイル'%s'の%d行: 取り込むファイルが多すぎます(%d個まで)。", file, num, INCLUDE_FILES_MAX);
		(*includes)++;
	}
	return false;
}

bool pref_control_line(char *buf, cptr file, int num, bool *bypass, int *includes, void (*include)(cptr name))
{
	// Conditions are tested before the bypass, or a false one could never be ended. They do not
	// nest: each replaces the last, and "?:1" turns reading back on.
	if (buf[0] == '?' && buf[1] == ':') {
		char f;
		char *s = buf + 2;
		cptr v = process_pref_file_expr(&s, &f);
		*bypass = streq(v, "0");
		return true;
	}
	if (*bypass) return true;
	if (buf[0] != '%') return false;

	// A lone "%" gives an empty name instead of a pointer past the terminator.
	cptr inc = buf[1] ? buf + 2 : buf + 1;
	// A name from a file never leaves the preference directories.
	cptr why = path_refusal(inc);
	if (why) {
		msg_format("ファイル'%s'の%d行: %s", file, num, why);
	} else if (include_allowed(includes, file, num)) {
		// The callback lets preference and menu files share this code while each includes through
		// its own reader.
		include(inc);
	}
	return true;
}

errr process_pref_file(cptr name)
{
	char buf[PREF_LINE_SIZE];

	if (pref_depth >= PREF_INCLUDE_DEPTH) {
		msg_format("ファイル'%s'の読み込みが深すぎます。", name);
		return 1;
	}

	FILE *fp = pref_file_open(name, buf, sizeof(buf));
	if (!fp) return -1;

	if (!pref_depth) pref_includes = 0;
	pref_depth++;

	errr err = 0;
	int num = -1;
	bool bypass = false;

	while (true) {
		errr got = my_fgets(fp, buf, sizeof(buf));
		if (got == 1) break;
		num++;

		// A damaged line is reported and passed over; the lines after it
		// still count.
		if (got) {
			msg_format("ファイル'%s'の%d行は読めません。", name, num);
			continue;
		}

		if (!buf[0] || std::isspace((byte)buf[0]) || buf[0] == '#') continue;

		// The result of an include is dropped, so an error inside it does not stop this file.
		if (pref_control_line(buf, name, num, &bypass, &pref_includes, [](cptr inc) { (void)process_pref_file(inc); })) continue;

		err = process_pref_file_aux(buf);
		if (err) break;
	}

	if (err) {
		msg_format("ファイル'%s'の%d行でエラー番号%dのエラー.", name, num, (int)err);
		// The line may already be cut at its first separator: "K:99999:1:2" shows as "K:99999".
		msg_format("('%s'を解析中)", buf);
	}

	// Every way out of the loop leads here. A return from inside it would leave the file open and
	// pref_depth raised, until later files were refused as too deep.
	my_fclose(fp);
	pref_depth--;
	// The files' actions went through the macro work buffer; the macro
	// screen must not offer the last of them as the player's own.
	if (!pref_depth) macro__buf[0] = '\0';
	return err;
}
