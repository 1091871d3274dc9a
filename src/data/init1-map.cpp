// The map-file interpreter: letters, map rows, the overland map, the
// player's start, includes and the "?:" expression language.
#include "data/mapfile.h"

#include "core/clock.h"
#include "core/util-deps.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init1.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "map/wild.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/make.h"
#include "core/z-term.h"
#include "player/player.h"
#include "town/quest.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

map_letter letter[MAX_LETTER];
int init_flags;
bool meta_sleep = TRUE;
bool process_dungeon_file_full;

// How deep the file being read is included (0: the top-level file), and
// how many files the top-level file has included.
static int map_depth;
// The undefined letters the file being read has been warned of: each once
// per file, however many times its rows use it.
static bool map_warned[256];
static int map_includes;
// The widest row drawn since the top-level file began.
static int map_widest;

// Numbers are decimal; what is not a number reads as 0.
static s32b map_num(cptr s)
{
	long v = std::strtol(s, nullptr, 10);
	if (v > INT_MAX) return INT_MAX;
	if (v < INT_MIN) return INT_MIN;
	return (s32b)v;
}

// The level of the quest the character is in (quest 0 outside quests).
static int map_quest_level(void)
{
	int q = p_ptr->inside_quest;
	if (!quest || q < 0 || q >= max_q_idx) return 0;
	return quest[q].level;
}

static s16b map_level(s32b v)
{
	if (v > SHRT_MAX) return SHRT_MAX;
	if (v < SHRT_MIN) return SHRT_MIN;
	return (s16b)v;
}

// ---------------------------------------------------------------------------
// Letters

// A letter column read into its field; a leading "*" sets the random bit.
// limit >= 0 bounds the value to 0 .. limit - 1 (0 always passes), after a
// "*" too: the number there is still placed as an index.
static bool map_letter_field(cptr s, s32b *field, s32b *random, s32b bit, s32b limit)
{
	if (bit && s[0] == '*') {
		*random |= bit;
		if (s[1]) *field = map_num(s + 1);
	} else {
		*field = map_num(s);
	}
	if (limit >= 0 && *field != 0 && (*field < 0 || *field >= limit)) return FALSE;
	return TRUE;
}

// A letter as no line defined it: places nothing.
static void map_clear_letter(map_letter *l)
{
	l->feature = l->monster = l->object = l->ego = l->artifact = l->trap = 0;
	l->cave_info = l->special = l->random = l->mimic = 0;
	l->defined = FALSE;
	l->explicit_ = FALSE;
}

static errr map_define_letter(char *line)
{
	char *zz[10];
	int num = tokenize(line, 10, zz, ':', '/');
	if (num < 2) return 1;

	// The maps are ASCII; a byte past it has no letter.
	byte c = (byte)zz[0][0];
	if (!c || c >= 128) return 1;
	map_letter *l = &letter[c];

	l->feature = l->monster = l->object = l->ego = l->artifact = l->trap = 0;
	l->cave_info = l->special = l->random = l->mimic = 0;
	l->defined = TRUE;
	l->explicit_ = TRUE;

	// A random monster or object column is a level bonus, not an index.
	bool ok = TRUE;
	if (num > 1) ok &= map_letter_field(zz[1], &l->feature, &l->random, LETTER_RANDOM_FEATURE, max_f_idx);
	if (num > 2) l->cave_info = map_num(zz[2]) & 0xFFFF;
	if (num > 3) {
		ok &= map_letter_field(zz[3], &l->monster, &l->random, LETTER_RANDOM_MONSTER,
		    zz[3][0] == '*' ? -1 : max_r_idx);
	}
	if (num > 4) {
		ok &= map_letter_field(zz[4], &l->object, &l->random, LETTER_RANDOM_OBJECT,
		    zz[4][0] == '*' ? -1 : max_k_idx);
	}
	if (num > 5) ok &= map_letter_field(zz[5], &l->ego, &l->random, LETTER_RANDOM_EGO, max_e_idx);
	// An artifact's index is kept in a byte of the object record.
	if (num > 6) {
		ok &= map_letter_field(zz[6], &l->artifact, &l->random, LETTER_RANDOM_ARTIFACT,
		    MIN((s32b)max_a_idx, 256));
	}
	if (num > 7) ok &= map_letter_field(zz[7], &l->trap, &l->random, LETTER_RANDOM_TRAP, max_t_idx);
	if (num > 8) {
		l->special = map_num(zz[8]);
		if (l->special < -1 || l->special > SHRT_MAX) ok = FALSE;
	}
	if (num > 9) ok &= map_letter_field(zz[9], &l->mimic, &l->random, 0, MIN((s32b)max_f_idx, 256));
	if (ok) return 0;
	// A refused definition leaves nothing behind for later rows or files.
	map_clear_letter(l);
	return 1;
}

// ---------------------------------------------------------------------------
// Map rows

static void map_place_objects(const map_letter *l, int y, int x)
{
	bool obj = (l->random & LETTER_RANDOM_OBJECT) != 0;
	bool trp = (l->random & LETTER_RANDOM_TRAP) != 0;

	if (obj && trp) {
		s16b old = object_level;
		object_level = map_level(map_quest_level());
		if (Rand_div(100) < 75) {
			place_object(y, x, FALSE, FALSE);
		} else {
			place_trap(y, x);
		}
		object_level = old;
	} else if (obj) {
		s16b old = object_level;
		if (l->object) object_level = map_level((s32b)l->object + map_quest_level());
		if (Rand_div(100) < 75) {
			place_object(y, x, FALSE, FALSE);
		} else if (Rand_div(100) < 80) {
			place_object(y, x, TRUE, FALSE);
		} else {
			place_object(y, x, TRUE, TRUE);
		}
		object_level = old;
	} else if (trp) {
		place_trap(y, x);
	} else if (l->object) {
		object_type forge;
		if (k_allow_special) k_allow_special[l->object] = TRUE;
		object_prep(&forge, l->object);
		apply_magic(&forge, dun_level, FALSE, TRUE, FALSE);
		if (k_allow_special) k_allow_special[l->object] = FALSE;
		drop_near(&forge, -1, y, x);
	}
}

static void map_place_artifact(int a_idx, int y, int x)
{
	artifact_type *a_ptr = &a_info[a_idx];
	s16b k_idx = lookup_kind(a_ptr->tval, a_ptr->sval);
	// An artifact whose base kind is missing cannot be made; it stays unmade.
	if (!k_idx) return;

	if (a_allow_special) a_allow_special[a_idx] = TRUE;
	object_type forge;
	object_prep_artifact(&forge, k_idx, a_idx);
	random_artifact_resistance(&forge);
	a_ptr->cur_num = 1;
	if (a_allow_special) a_allow_special[a_idx] = FALSE;
	drop_near(&forge, -1, y, x);
}

static void map_place_grid(map_letter *l, int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	c_ptr->feat = (byte)l->feature;
	c_ptr->mimic = (byte)l->mimic;
	c_ptr->info = (u16b)l->cave_info;

	if (l->random & LETTER_RANDOM_MONSTER) {
		s16b old = monster_level;
		monster_level = map_level((s32b)l->monster + map_quest_level());
		place_monster(y, x, meta_sleep, FALSE);
		monster_level = old;
	} else if (l->monster) {
		if (m_allow_special) m_allow_special[l->monster] = TRUE;
		place_monster_aux(y, x, l->monster, meta_sleep, FALSE, MSTATUS_ENEMY);
		if (m_allow_special) m_allow_special[l->monster] = FALSE;
	}

	map_place_objects(l, y, x);

	if (l->artifact) map_place_artifact(l->artifact, y, x);

	if (l->special == -1) {
		if (!l->gate_x) {
			l->gate_x = x;
			l->gate_y = y;
		} else {
			c_ptr->special = (s16b)(l->gate_y * 256 + l->gate_x);
			cave[l->gate_y][l->gate_x].special = (s16b)(y * 256 + x);
		}
	} else {
		c_ptr->special = (s16b)l->special;
	}
}

static errr map_draw_row(cptr s, int *yval, int *xval, int xmin, int ymax, int xmax)
{
	int y = *yval;
	// Rows past the area or the grid are refused, never drawn.
	int width = MIN(xmax, MAX_WID);
	if (y < 0 || y >= MIN(ymax, MAX_HGT) || xmin < 0 || xmin >= width) return 1;

	// Every byte of the row is checked before anything is placed.
	for (cptr t = s; *t; t++) {
		if ((byte)*t >= 128) return 1;
	}

	int x = xmin;
	*xval = xmin;
	for (; x < width && *s; x++, s++) {
		byte c = (byte)*s;
		map_letter *l = &letter[c];
		if (!l->defined && !map_warned[c]) {
			map_warned[c] = TRUE;
			msg_format("警告 '%c'は定義されていないが使用されている。", c);
		}
		if (init_flags & INIT_GET_SIZE) continue;
		if (c == ' ' && !(dun_level > 0 && l->explicit_)) continue;
		map_place_grid(l, y, x);
	}

	if (process_dungeon_file_full) {
		if (x > map_widest) map_widest = x;
		*xval = map_widest;
	}
	(*yval)++;
	return 0;
}

// ---------------------------------------------------------------------------
// The overland map

static errr map_wild_line(char *buf, int *yval)
{
	char *zz[3];
	switch (buf[2]) {
	case 'D': {
		if (buf[3] != ':') return 1;
		cptr s = buf + 4;
		int y = *yval;
		if (!wild_map || y < 0 || y >= max_wild_y) return 1;
		if (std::strlen(s) < max_wild_x) return 1;
		for (int i = 0; i < max_wild_x; i++) {
			s32b w = wildc2i[(byte)s[i]];
			if (w < 0 || w >= max_wf_idx) return 1;
			wild_map[y][i].feat = w;
		}
		(*yval)++;
		return 0;
	}
	case 'M': {
		if (buf[3] != ':' || tokenize(buf + 4, 2, zz, ':', '/') != 2) return 1;
		s32b n = map_num(zz[1]);
		if (n < -MAX_HGT * 100 || n > MAX_HGT * 100) return 1;
		if (map_num(zz[0])) {
			*yval += n;
		} else {
			*yval -= n;
		}
		return 0;
	}
	case 'P': {
		if (buf[3] != ':' || tokenize(buf + 4, 2, zz, ':', '/') != 2) return 1;
		s32b x = map_num(zz[0]), y = map_num(zz[1]);
		if (x < 0 || x >= max_wild_x || y < 0 || y >= max_wild_y) return 1;
		if (!p_ptr->wilderness_x && !p_ptr->wilderness_y) {
			p_ptr->wilderness_x = x;
			p_ptr->wilderness_y = y;
		}
		return 0;
	}
	case 'E': {
		if (buf[3] != ':' || tokenize(buf + 4, 3, zz, ':', '/') != 3) return 1;
		s32b d = map_num(zz[0]), y = map_num(zz[1]), x = map_num(zz[2]);
		if (!wild_map || x < 0 || x >= max_wild_x || y < 0 || y >= max_wild_y) return 1;
		if (d < 0 || d >= max_d_idx) return 1;
		wild_map[y][x].entrance = (u16b)(d + 1000);
		return 0;
	}
	}
	return 1;
}

// ---------------------------------------------------------------------------
// Lines and files

static errr map_file_read(cptr name, int *yval, int *xval, int ymax, int xmax);

// Line num of file from includes name.
static void map_include(cptr file, int num, cptr name, int *yval, int *xval, int ymax, int xmax)
{
	if (map_depth + 1 >= MAPFILE_INCLUDE_DEPTH) {
		msg_format("ファイル%sの取り込みが深すぎます。", name);
		return;
	}
	if (!include_allowed(&map_includes, file, num)) return;
	map_depth++;
	(void)map_file_read(name, yval, xval, ymax, xmax);
	map_depth--;
}

errr process_dungeon_file_aux(char *buf, int *yval, int *xval, int xmin, int ymax, int xmax)
{
	if (!buf[0] || buf[1] != ':') return 1;

	switch (buf[0]) {
	case '%':
		// A line given alone has no file of its own to name.
		map_include("", 0, buf + 2, yval, xval, ymax, xmax);
		return 0;
	case 'F':
		return map_define_letter(buf + 2);
	case 'D':
		return map_draw_row(buf + 2, yval, xval, xmin, ymax, xmax);
	case 'M':
		// Limits are read from misc.txt before the tables are made; a map
		// that raised one afterwards would let its letters index past them.
		msg_print("制限値(M:)はmisc.txtにしか書けません。");
		return 1;
	case 'N': {
		char *zz[1];
		if (tokenize(buf + 2, 1, zz, ':', '/') < 1) return 1;
		meta_sleep = map_num(zz[0]) != 0;
		return 0;
	}
	case 'P': {
		char *zz[2];
		if (tokenize(buf + 2, 2, zz, ':', '/') != 2) return 0;
		if (!(init_flags & INIT_CREATE_DUNGEON)) return 0;
		s32b y = map_num(zz[0]), x = map_num(zz[1]);
		if (y < 0 || y >= MAX_HGT || x < 0 || x >= MAX_WID) return 1;
		if (p_ptr->inside_quest || (init_flags & INIT_POSITION)) {
			py = (s16b)y;
			px = (s16b)x;
		} else if (!p_ptr->oldpy && !p_ptr->oldpx) {
			p_ptr->oldpy = (s16b)y;
			p_ptr->oldpx = (s16b)x;
		}
		return 0;
	}
	case 'W':
		return map_wild_line(buf, yval);
	}
	return 1;
}

static errr map_file_read(cptr name, int *yval, int *xval, int ymax, int xmax)
{
	char path[1024];
	char buf[1024];
	char line[1024];

	if (path_build_lib(path, sizeof(path), DURNVEL_DIR_EDIT, name) || !path[0]) {
		msg_format("%sにファイル%sが存在しません。", DURNVEL_DIR_EDIT ? DURNVEL_DIR_EDIT : "", name);
		return -1;
	}
	FILE *fp = my_fopen(path, "r");
	if (!fp) {
		msg_format("%sにファイル%sが存在しません。", path, name);
		return -1;
	}

	int xmin = *xval;
	int num = -1;
	errr err = 0;
	bool bypass = FALSE;
	line[0] = '\0';
	// An included file has its own warnings; the including one's come back after it.
	bool warned[256];
	std::memcpy(warned, map_warned, sizeof(warned));
	std::memset(map_warned, 0, sizeof(map_warned));

	for (;;) {
		errr r = my_fgets(fp, buf, sizeof(buf));
		if (r > 0) break;
		num++;
		if (r < 0) {
			// A line too long or broken to take cannot be read as meant.
			err = 1;
			break;
		}
		if (!buf[0] || std::isspace((byte)buf[0]) || buf[0] == '#') continue;

		strnfmt(line, sizeof(line), "%s", buf);

		if (buf[0] == '?' && buf[1] == ':') {
			char *s = buf + 2;
			char f;
			cptr v = process_dungeon_file_expr(&s, &f);
			bypass = streq(v, "0");
			continue;
		}
		if (bypass) continue;

		if (buf[0] == '%') {
			map_include(name, num, buf[1] ? buf + 2 : buf + 1, yval, xval, ymax, xmax);
			continue;
		}

		err = process_dungeon_file_aux(buf, yval, xval, xmin, ymax, xmax);
		if (err) break;
	}

	if (err) {
		msg_format("ファイル'%s'の%d行でエラー番号%dのエラー.", name, num, err);
		msg_format("'%s'を解析中。", line);
	}
	my_fclose(fp);
	std::memcpy(map_warned, warned, sizeof(warned));
	return err;
}

errr process_dungeon_file(cptr name, int *yval, int *xval, int ymax, int xmax, bool init)
{
	if (init) {
		meta_sleep = TRUE;
		for (int i = 0; i < MAX_LETTER; i++) {
			letter[i].defined = (i == ' ');
			letter[i].explicit_ = FALSE;
			letter[i].gate_x = 0;
			letter[i].gate_y = 0;
		}
	}
	// Each call is a file of its own: includes count their depth from it.
	int old_depth = map_depth, old_widest = map_widest, old_includes = map_includes;
	map_depth = 0;
	map_widest = 0;
	map_includes = 0;
	errr err = map_file_read(name, yval, xval, ymax, xmax);
	map_depth = old_depth;
	map_widest = old_widest;
	map_includes = old_includes;
	return err;
}

// ---------------------------------------------------------------------------
// Expressions

// Number variables each get their own buffer for the life of the expression
// line, so that two of them can be compared; the ring is longer than any
// condition line could use.
static cptr map_number_text(s32b v)
{
	static char ring[32][16];
	static int next;
	char *b = ring[next];
	next = (next + 1) % 32;
	strnfmt(b, 16, "%ld", (long)v);
	return b;
}

static cptr map_race_title(void)
{
	if (!race_info || !rp_name || p_ptr->prace >= max_rp_idx) return "";
	return rp_name + race_info[p_ptr->prace].title;
}

static cptr map_race_mod_title(void)
{
	if (!race_mod_info || !rmp_name || p_ptr->pracem >= max_rmp_idx) return "";
	return rmp_name + race_mod_info[p_ptr->pracem].title;
}

static cptr map_class_title(void)
{
	if (!class_info || !c_name || p_ptr->pclass >= max_c_idx) return "";
	return c_name + class_info[p_ptr->pclass].title;
}

static bool map_prefix(cptr s, cptr p)
{
	return !std::strncmp(s, p, std::strlen(p));
}

static cptr map_variable(cptr name)
{
	if (streq(name, "SYS")) return DURNVEL_SYS ? DURNVEL_SYS : "";
	if (streq(name, "GRAF")) return DURNVEL_GRAF ? DURNVEL_GRAF : "";
	if (streq(name, "RACE")) return map_race_title();
	if (streq(name, "RACEMOD")) return map_race_mod_title();
	if (streq(name, "CLASS")) return map_class_title();
	if (streq(name, "PLAYER")) return player_base;
	if (streq(name, "TOWN")) return map_number_text(p_ptr->town_num);
	if (streq(name, "QUEST_NUMBER")) return map_number_text(p_ptr->inside_quest);
	if (streq(name, "LEAVING_QUEST")) return map_number_text(leaving_quest);
	if (map_prefix(name, "DAYTIME")) {
		int hour = bst(TIME_HOUR, turn);
		return (hour >= 6 && hour < 18) ? "1" : "0";
	}
	if (map_prefix(name, "QUEST")) {
		s32b q = map_num(name + 5);
		// A quest the table does not hold has no status to compare.
		if (!quest || q < 0 || q >= max_q_idx) return "?o?o?";
		return map_number_text(quest[q].status);
	}
	if (streq(name, "VARIANT")) return "VOSKDURNVEL";
	if (streq(name, "WILDERNESS")) return vanilla_town ? "NONE" : "NORMAL";
	return "?o?o?";
}

// A token runs over printable characters other than the space and the
// brackets; a double-byte character is taken whole, whatever its second byte.
static char *map_token_end(char *s)
{
	while (*s) {
		byte c = (byte)*s;
		if (iskanji(c) && s[1]) {
			s += 2;
			continue;
		}
		if (c < 128 && (!std::isprint(c) || c == ' ' || c == '[' || c == ']')) break;
		s++;
	}
	return s;
}

cptr process_dungeon_file_expr(char **sp, char *fp)
{
	char *s = *sp;
	char f = ' ';
	cptr v = "?o?o?";

	while (*s && std::isspace((byte)*s)) s++;

	if (*s == '[') {
		s++;
		cptr t = process_dungeon_file_expr(&s, &f);
		cptr p;

		if (!*t) {
			while (*s && f != ']') (void)process_dungeon_file_expr(&s, &f);
		} else if (streq(t, "IOR")) {
			v = "0";
			while (*s && f != ']') {
				t = process_dungeon_file_expr(&s, &f);
				if (*t && !streq(t, "0")) v = "1";
			}
		} else if (streq(t, "AND")) {
			v = "1";
			while (*s && f != ']') {
				t = process_dungeon_file_expr(&s, &f);
				if (*t && streq(t, "0")) v = "0";
			}
		} else if (streq(t, "NOT")) {
			v = "1";
			while (*s && f != ']') {
				t = process_dungeon_file_expr(&s, &f);
				if (*t && streq(t, "1")) v = "0";
			}
		} else if (streq(t, "EQU") || streq(t, "LEQ") || streq(t, "GEQ")) {
			int op = t[0];
			v = "1";
			if (*s && f != ']') t = process_dungeon_file_expr(&s, &f);
			while (*s && f != ']') {
				p = t;
				t = process_dungeon_file_expr(&s, &f);
				if (!*t) continue;
				int c = std::strcmp(p, t);
				if (op == 'E' && c != 0) v = "0";
				if (op == 'L' && c > 0) v = "0";
				if (op == 'G' && c < 0) v = "0";
			}
		} else {
			while (*s && f != ']') (void)process_dungeon_file_expr(&s, &f);
		}

		if (f != ']') v = "?x?x?";
		f = *s;
		if (*s) *s++ = '\0';
	} else {
		char *b = s;
		s = map_token_end(s);
		f = *s;
		if (*s) *s++ = '\0';
		v = (b[0] == '$') ? map_variable(b + 1) : b;
	}

	*fp = f;
	*sp = s;
	return v;
}
