// Parsers of the dungeon types (d_info.txt), stores (st_info.txt), building
// actions (ba_info.txt), store owners (ow_info.txt), wilderness terrain
// (wf_info.txt), traps (tr_info.txt) and vaults (v_info.txt).
#include "data/init1b.h"
#include "data/init1b-parse.h"
#include "data/init2.h"
#include "data/limits.h"

#include "core/clock.h"
#include "core/z-file.h"
#include "core/z-util.h"

#include "core/message.h"

// ---- name tables ----

cptr const d_info_flags1[32] = { DF1_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

cptr const st_info_flags1[32] = { SF1_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

cptr const wf_info_flags1[32] = { WF1_FLAG_LIST(LIST_BIT_SPARE_NAME) };

cptr const t_info_flags[32] = { FTRAP_FLAG_LIST(LIST_BIT_DATA_NAME, LIST_BIT_SPARE_NAME) };

// ---- dungeon types ----

// A feature index the level generator may draw.
static bool feat_ok(s32b f)
{
	// Both ends are tested because the number comes straight from a scanned line or a cached
	// record. With max_f_idx at 200, feature 199 passes, while 200 and -1 are refused.
	return f >= 0 && f < max_f_idx;
}

// Sets the named bit in flags1 and returns 0, or shows the unknown name and returns 1. The F: line
// of parse_d_line turns that 1 into PARSE_ERROR_INVALID_FLAG.
errr grab_one_dungeon_flag(dungeon_kind *d_ptr, cptr what)
{
	if (grab_one_flag(&d_ptr->flags1, d_info_flags1, what)) return 0;
	msg_format("未知のダンジョン・フラグ '%s'.", what);
	return 1;
}

// The rule index is used without a test here, so the caller must already have a rule open;
// parse_d_line ensures this by refusing M: lines while d_rule is negative. Basic flags go to words
// 1, 2, 3, 7, 8 and 9 of the rule, and words 4 to 6 are left to the spell flags of S: lines.
errr grab_one_basic_monster_flag(dungeon_kind *d_ptr, cptr what, int rule)
{
	dungeon_rule *r = &d_ptr->rules[rule];
	if (grab_basic_monster_flag(&r->flags1, &r->flags2, &r->flags3, &r->flags7, &r->flags8, &r->flags9, what)) return 0;
	msg_format("未知のモンスター・フラグ '%s'.", what);
	return 1;
}

// Counterpart of grab_one_basic_monster_flag for flag words 4 to 6, with the same need for an open
// rule. The lookup result goes through monster_flag_found, which also gets the name.
errr grab_one_spell_monster_flag(dungeon_kind *d_ptr, cptr what, int rule)
{
	dungeon_rule *r = &d_ptr->rules[rule];
	return monster_flag_found(grab_spell_monster_flag(&r->flags4, &r->flags5, &r->flags6, what), what);
}

// The rule being filled by M: and S: lines (-1: none yet) and its symbol count.
static int d_rule;
static int d_rule_chars;

// Prepares a dungeon record for the lines that follow its N: line. It also resets the file-wide
// rule counters, so rules of the previous dungeon can't be extended by M: or S: lines of this one.
static errr open_d_record(int idx, u32b name)
{
	dungeon_kind *d_ptr = &d_info[idx];
	// Position 0 stands for no name. The Japanese name starts as the same position, so a dungeon
	// without a J: line still has a name to show.
	if (name) d_ptr->name = d_ptr->jname = name;
	// -1 marks the wilderness rectangle as not given; a WILD_ entry on an F: line replaces all
	// four values together.
	d_ptr->wild_x_min = d_ptr->wild_y_min = d_ptr->wild_x_max = d_ptr->wild_y_max = -1;
	for (int i = 0; i < MAX_DUNGEON_RULES; i++) {
		d_ptr->rules[i].mode = 0;
		d_ptr->rules[i].percent = 0;
		memset(d_ptr->rules[i].chars, 0, sizeof(d_ptr->rules[i].chars));
	}
	d_rule = -1;
	d_rule_chars = 0;
	// The four object theme shares start out equal at 20 each and stay so unless an O: line sets
	// them.
	d_ptr->objs.treasure = d_ptr->objs.combat = d_ptr->objs.magic = d_ptr->objs.tools = 20;
	return 0;
}

// Rules take consecutive slices of the hundred rolls in file order; rolls
// past the last slice keep what they held.
static void rebuild_rule_percents(dungeon_kind *d_ptr, int last)
{
	// top[i] is the first roll past the slice of rule i. Rules of 30, 50 and 20 percent give tops
	// of 30, 80 and 100, so rolls 0 to 29 map to rule 0, rolls 30 to 79 to rule 1 and rolls 80 to
	// 99 to rule 2.
	int top[MAX_DUNGEON_RULES];
	int sum = 0;
	for (int i = 0; i <= last; i++) {
		sum += d_ptr->rules[i].percent;
		top[i] = sum;
	}
	for (int r = 0; r < 100; r++) {
		// The first top above the roll wins, which is what makes the slices follow file order. A
		// rule of 0 percent has the same top as the one before it and so gets no roll, and
		// whatever a sum above 100 pushes past roll 99 is lost.
		for (int i = 0; i <= last; i++) {
			if (r < top[i]) {
				d_ptr->rule_percents[r] = (byte)i;
				break;
			}
		}
	}
}

// An E: line, shared in form with the features: "XdY:frequency:type" with
// the type as a number or as a projection name.
static errr add_grid_effect(cptr s, s32b *dice, s32b *sides, s32b *freq, s32b *type)
{
	// A slot is free while both its dice and its sides are 0. An effect written as 0d0 therefore
	// leaves its slot free, and the next E: line overwrites it.
	int slot;
	for (slot = 0; slot < DUNGEON_EFFECTS; slot++) {
		if (!dice[slot] && !sides[slot]) break;
	}
	if (slot == DUNGEON_EFFECTS) return PARSE_ERROR_GENERIC;

	s32b n[4];
	errr e = info_scan_effect(s, n);
	if (e) return e;
	// All tests come before the first store, so a refused line leaves the slot as it was.
	if (!info_in(n[3], 0, MAX_GF - 1)) return PARSE_ERROR_GENERIC;
	// The frequency is multiplied by ten below. The largest value let through, 214748364, becomes
	// 2147483640, which still fits a signed 32-bit number; one more would overflow.
	if (!info_in(n[2], -214748364, 214748364)) return PARSE_ERROR_GENERIC;
	dice[slot] = n[0];
	sides[slot] = n[1];
	freq[slot] = n[2] * 10;
	type[slot] = n[3];
	return 0;
}

// A floor or filler share at both depths, or only at the deepest.
static errr set_shares(byte *p1, byte *p2, byte *p3, const s32b *v, bool both)
{
	byte *p[3] = { p1, p2, p3 };
	for (int i = 0; i < 3; i++) {
		// Entry 0 of each pair is the share at the top and entry 1 the share at the deepest level.
		// The short line form reaches only entry 1.
		if (both) PUT_NUM(p[i][0], v[i]);
		PUT_NUM(p[i][1], v[i]);
	}
	return 0;
}

// Handles the lines of the dungeon opened last. The order of lines matters in two places: R: must
// come before its M: and S: lines, and a three-number L: or A: line must follow the long one it
// refines.
static errr parse_d_line(char *buf, int idx)
{
	dungeon_kind *d_ptr = &d_info[idx];
	s32b n[8];
	switch (buf[0]) {
	case 'J':
		return info_store_name(d_head, d_name, buf + 2, &d_ptr->jname);

	case 'D':
		// The length is tested first so that index 5 lies inside the string. In "D:ABC:text" the
		// three bytes ABC go to short_name and the text starts after the second colon; "D:ABC:"
		// passes with an empty text.
		if (strlen(buf) < 6 || buf[5] != ':') return PARSE_ERROR_GENERIC;
		memcpy(d_ptr->short_name, buf + 2, 3);
		return info_store_text(d_head, d_text, buf + 6, &d_ptr->text);

	case 'W':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d", n, 6) != 6) return PARSE_ERROR_GENERIC;
		PUT_NUM(d_ptr->mindepth, n[0]);
		PUT_NUM(d_ptr->maxdepth, n[1]);
		PUT_NUM(d_ptr->min_plev, n[2]);
		PUT_NUM(d_ptr->next, n[3]);
		d_ptr->base_monster_count = n[4];
		d_ptr->monster_chance = n[5];
		// The link to another dungeon must name an existing record. d_check repeats the upper
		// limit for the finished table.
		if (!info_in(n[3], 0, max_d_idx - 1)) return PARSE_ERROR_GENERIC;
		return 0;

	case 'L':
		// The long form pairs each of three floor features with its share, and is tried first
		// because the short form has only the shares. "L:1:80:2:15:3:5" sets the shares to 80, 15
		// and 5 at both depths. A later "L:60:30:10" then changes only the deepest ones, so the
		// first floor runs from 80 to 60. In the opposite order the long line would wipe out the
		// short one.
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d", n, 6) == 6) {
			if (!feat_ok(n[0]) || !feat_ok(n[2]) || !feat_ok(n[4])) return PARSE_ERROR_GENERIC;
			PUT_NUM(d_ptr->floor1, n[0]);
			PUT_NUM(d_ptr->floor2, n[2]);
			PUT_NUM(d_ptr->floor3, n[4]);
			s32b v[3] = { n[1], n[3], n[5] };
			return set_shares(d_ptr->floor_percent1, d_ptr->floor_percent2, d_ptr->floor_percent3, v, true);
		}
		if (info_scan(buf + 2, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
		return set_shares(d_ptr->floor_percent1, d_ptr->floor_percent2, d_ptr->floor_percent3, n, false);

	case 'A':
		// Works like L: for the filler features, with two more numbers at the end for the outer
		// and inner wall. These are features without a share, so the short form can't change them.
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d:%d:%d", n, 8) == 8) {
			if (!feat_ok(n[0]) || !feat_ok(n[2]) || !feat_ok(n[4]) || !feat_ok(n[6]) || !feat_ok(n[7]))
				return PARSE_ERROR_GENERIC;
			PUT_NUM(d_ptr->fill1, n[0]);
			PUT_NUM(d_ptr->fill2, n[2]);
			PUT_NUM(d_ptr->fill3, n[4]);
			PUT_NUM(d_ptr->outer_wall, n[6]);
			PUT_NUM(d_ptr->inner_wall, n[7]);
			s32b v[3] = { n[1], n[3], n[5] };
			return set_shares(d_ptr->fill_percent1, d_ptr->fill_percent2, d_ptr->fill_percent3, v, true);
		}
		if (info_scan(buf + 2, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
		return set_shares(d_ptr->fill_percent1, d_ptr->fill_percent2, d_ptr->fill_percent3, n, false);

	case 'O':
		return read_theme(buf + 2, &d_ptr->objs);

	case 'E':
		return add_grid_effect(buf + 2, d_ptr->effect_dice, d_ptr->effect_sides, d_ptr->effect_freq, d_ptr->effect_type);

	case 'F':
		return info_name_list(buf + 2, [&](cptr what) -> errr {
			s32b v[4];
			// "WILD_10_20__30_40" gives x 10 to 30 and y 20 to 40. A name that begins with WILD_
			// but doesn't match the whole pattern isn't refused here; it goes on to the lookups
			// below.
			if (!strncmp(what, "WILD_", 5) && info_scan(what, "WILD_%d_%d__%d_%d", v, 4) == 4) {
				d_ptr->wild_x_min = v[0];
				d_ptr->wild_y_min = v[1];
				d_ptr->wild_x_max = v[2];
				d_ptr->wild_y_max = v[3];
				return 0;
			}
			// The reward and the guardian of the last level, each below its table's limit.
			const struct {
				cptr prefix;
				int limit;
				s32b *field;
			} finals[] = {
				{ "FINAL_OBJECT_", max_k_idx, &d_ptr->final_object },
				{ "FINAL_ARTIFACT_", max_a_idx, &d_ptr->final_artifact },
				{ "FINAL_GUARDIAN_", max_r_idx, &d_ptr->final_guardian },
			};
			for (const auto &f : finals) {
				size_t n = strlen(f.prefix);
				// A matching prefix without a number after it also moves on, and in the end
				// reaches the dungeon flag table. Only a number outside the limit of its table is
				// refused at once.
				if (strncmp(what, f.prefix, n) || info_scan(what + n, "%d", v, 1) != 1) continue;
				if (!info_in(v[0], 0, f.limit - 1)) return PARSE_ERROR_GENERIC;
				*f.field = v[0];
				return 0;
			}
			return grab_one_dungeon_flag(d_ptr, what) ? PARSE_ERROR_INVALID_FLAG : 0;
		});

	case 'R':
		// The line is "percent:mode", and both the rule count and the percentage are tested before
		// d_rule moves. A refused R: line therefore leaves the previous rule as the current one.
		if (info_scan(buf + 2, "%d:%d", n, 2) != 2) return PARSE_ERROR_GENERIC;
		if (d_rule + 1 >= MAX_DUNGEON_RULES) return PARSE_ERROR_GENERIC;
		if (!info_in(n[0], 0, 100)) return PARSE_ERROR_GENERIC;
		d_rule++;
		PUT_NUM(d_ptr->rules[d_rule].mode, n[1]);
		d_ptr->rules[d_rule].percent = (byte)n[0];
		d_rule_chars = 0;
		// The roll table is made again after each rule, so it is up to date whichever R: line
		// turns out to be the last.
		rebuild_rule_percents(d_ptr, d_rule);
		return 0;

	case 'M':
		// M: and S: lines belong to the R: line before them.
		if (d_rule < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
		return info_flag_list(buf + 2, [&](cptr what) -> errr {
			if (!strncmp(what, "R_CHAR_", 7) && what[7]) {
				// The character right after the prefix is the monster symbol: "R_CHAR_D" adds D.
				// Symbols beyond RULE_CHARS are dropped without an error, and the counter stops at
				// the limit, which keeps the index inside the array.
				if (d_rule_chars < RULE_CHARS) d_ptr->rules[d_rule].chars[d_rule_chars++] = what[7];
				return 0;
			}
			return grab_one_basic_monster_flag(d_ptr, what, d_rule);
		});

	case 'S':
		if (d_rule < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_spell_monster_flag(d_ptr, what, d_rule); });

	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// Hands the shared reader the buffers of this table and the two callbacks: open_d_record for each
// new record and parse_d_line for the lines in it. The info_parser starts zeroed, so the hooks
// that aren't set here stay null.
errr init_d_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = d_head;
	p.name_buf = d_name;
	p.text_buf = d_text;
	p.open = open_d_record;
	p.line = parse_d_line;
	return init_info_txt(fp, buf, &p);
}

// ---- stores ----

errr grab_one_store_flag(store_kind *st_ptr, cptr what)
{
	if (grab_one_flag(&st_ptr->flags1, st_info_flags1, what)) return 0;
	msg_format("未知の店フラグ '%s'.", what);
	return 1;
}

// Number of stock entries read for the current store. I: and T: lines share it, so both kinds add
// to one table in file order.
static int st_entries;

// Starting the count at zero makes the first I: or T: line of the store write entry 0. The name is
// handled as for dungeons: the Japanese one copies it until a J: line comes.
static errr open_st_record(int idx, u32b name)
{
	store_kind *st_ptr = &st_info[idx];
	if (name) st_ptr->name = st_ptr->jname = name;
	st_entries = 0;
	return 0;
}

static errr parse_st_line(char *buf, int idx)
{
	store_kind *st_ptr = &st_info[idx];
	s32b n[6];
	switch (buf[0]) {
	case 'J':
		return info_store_name(st_head, st_name, buf + 2, &st_ptr->jname);

	case 'I': {
		// The line is "chance:item name". Cutting it at the colon leaves the chance as a string of
		// its own for read_number, and a line without a colon or with nothing after it is refused.
		char *t = _strchr(buf + 2, ':');
		if (!t || !t[1]) return PARSE_ERROR_GENERIC;
		*t++ = '\0';
		if (st_entries >= STORE_TABLE_MAX) return PARSE_ERROR_GENERIC;
		store_table_entry *e = &st_ptr->table[st_entries];
		PUT_NUM(e->chance, read_number(buf + 2));
		e->kind = test_item_name(t);
		// table_num follows the counter after each entry, so the record is complete whenever its
		// last line has been read. The limit was tested above, before the entry was written.
		st_ptr->table_num = (byte)++st_entries;
		return 0;
	}

	case 'T': {
		if (info_scan(buf + 2, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
		if (st_entries >= STORE_TABLE_MAX) return PARSE_ERROR_GENERIC;
		// The item type must fit in 0 to 255 because a whole-type entry is stored as
		// STORE_ANY_TVAL plus the type, and st_check accepts exactly 256 values from there on.
		if (!info_in(n[1], 0, 255) || n[2] < 0) return PARSE_ERROR_GENERIC;
		store_table_entry *e = &st_ptr->table[st_entries];
		PUT_NUM(e->chance, n[0]);
		// A subtype below 256 names one object kind, and 256 or more means any kind of the type.
		// "T:10:75:3" looks up type 75 with subtype 3, while "T:10:75:256" stores STORE_ANY_TVAL +
		// 75.
		e->kind = (n[2] < 256) ? lookup_kind(n[1], n[2]) : (s16b)(STORE_ANY_TVAL + n[1]);
		st_ptr->table_num = (byte)++st_entries;
		return 0;
	}

	case 'G': {
		// Characters come back from info_scan in number slots like the other values, hence the
		// casts. The colour letter is turned into an attribute before anything is stored, so an
		// unknown letter leaves the symbol unchanged too.
		if (info_scan(buf + 2, "%c:%c", n, 2) != 2) return PARSE_ERROR_GENERIC;
		s16b a = color_char_to_attr((char)n[1]);
		if (a < 0) return PARSE_ERROR_GENERIC;
		st_ptr->d_char = (char)n[0];
		st_ptr->d_attr = (byte)a;
		return 0;
	}

	case 'A':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d", n, 6) != 6) return PARSE_ERROR_GENERIC;
		// Each action must be an index into the building action table, so max_ba_idx has to be
		// known before the stores are parsed. The owners on the O: line depend on max_ow_idx in
		// the same way.
		for (int i = 0; i < STORE_ACTIONS; i++) {
			if (!info_in(n[i], 0, max_ba_idx - 1)) return PARSE_ERROR_GENERIC;
			st_ptr->actions[i] = (s16b)n[i];
		}
		return 0;

	case 'O':
		if (info_scan(buf + 2, "%d:%d:%d:%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
		for (int i = 0; i < STORE_OWNERS; i++) {
			if (!info_in(n[i], 0, max_ow_idx - 1)) return PARSE_ERROR_GENERIC;
			st_ptr->owners[i] = (s16b)n[i];
		}
		return 0;

	case 'W':
		if (info_scan(buf + 2, "%d", n, 1) != 1) return PARSE_ERROR_GENERIC;
		// A negative stock size is an error, but one that is too large is cut down to
		// STORE_MAX_KEEP. The cut comes before the cast, so a huge number can't wrap into a small
		// or negative one.
		if (n[0] < 0) return PARSE_ERROR_GENERIC;
		st_ptr->max_obj = (s16b)MIN(n[0], STORE_MAX_KEEP);
		return 0;

	case 'F':
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_store_flag(st_ptr, what); });

	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// The store file has no descriptions, so there is no text buffer, and parse_st_line accepts no tag
// that would need one.
errr init_st_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = st_head;
	p.name_buf = st_name;
	p.text_buf = nullptr;
	p.open = open_st_record;
	p.line = parse_st_line;
	return init_info_txt(fp, buf, &p);
}

// ---- building actions ----

static errr open_ba_record(int idx, u32b name)
{
	if (name) ba_info[idx].name = ba_info[idx].jname = name;
	return 0;
}

// Costs are written hated:neither:liked and kept by store state (hated, liked, neither).
static errr set_costs(s16b *costs, cptr s)
{
	s32b n[3];
	if (info_scan(s, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
	// "C:300:200:100" gives costs[0] 300 for hated, costs[1] 100 for liked and costs[2] 200 for
	// neither: the last two numbers change places. Building actions and store owners both read
	// their C: lines here, so a change of order affects both files.
	PUT_NUM(costs[0], n[0]);
	PUT_NUM(costs[1], n[2]);
	PUT_NUM(costs[2], n[1]);
	return 0;
}

static errr parse_ba_line(char *buf, int idx)
{
	store_action *ba_ptr = &ba_info[idx];
	s32b n[3];
	switch (buf[0]) {
	case 'J':
		return info_store_name(ba_head, ba_name, buf + 2, &ba_ptr->jname);
	case 'C':
		return set_costs(ba_ptr->costs, buf + 2);
	case 'I':
		// The line is "action:restriction:letter", and the letter arrives in a number slot.
		if (info_scan(buf + 2, "%d:%d:%c", n, 3) != 3) return PARSE_ERROR_GENERIC;
		PUT_NUM(ba_ptr->action, n[0]);
		PUT_NUM(ba_ptr->restriction, n[1]);
		ba_ptr->letter = (char)n[2];
		return 0;
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_ba_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = ba_head;
	p.name_buf = ba_name;
	p.text_buf = nullptr;
	p.open = open_ba_record;
	p.line = parse_ba_line;
	return init_info_txt(fp, buf, &p);
}

// ---- store owners ----

errr grab_one_race_flag(store_owner *ow_ptr, int which, cptr what)
{
	// The three lookups' own complaints would be wrong here: a race name is
	// no class, so only the joint failure is reported.
	unknown_shut_up = TRUE;
	// The lookups return 0 when they find the name, hence the negations. They are tried as race,
	// class and realm, and the first hit ends the search, so a name that is both a race and a
	// class sets only the race bit. Race and class names are found by title, which means that the
	// player tables must be loaded before this file.
	bool ok = !grab_one_race_allow_flag(ow_ptr->races[which], what) || !grab_one_class_flag(ow_ptr->classes[which], what) ||
	    !grab_one_player_realm_flag(ow_ptr->realms[which], what);
	// The switch is shared by the whole program and must go off again on success as well as
	// failure, or later unknown names would be refused without a message.
	unknown_shut_up = FALSE;
	if (ok) return 0;
	msg_format("未知の種族/職業/領域フラグ '%s'.", what);
	return 1;
}

static errr open_ow_record(int idx, u32b name)
{
	if (name) ow_info[idx].name = ow_info[idx].jname = name;
	return 0;
}

static errr parse_ow_line(char *buf, int idx)
{
	store_owner *ow_ptr = &ow_info[idx];
	s32b n[5];
	switch (buf[0]) {
	case 'J':
		return info_store_name(ow_head, ow_name, buf + 2, &ow_ptr->jname);
	case 'I':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d", n, 5) != 5) return PARSE_ERROR_GENERIC;
		PUT_NUM(ow_ptr->max_cost, n[0]);
		PUT_NUM(ow_ptr->inflate_first, n[1]);
		PUT_NUM(ow_ptr->inflate_last, n[2]);
		PUT_NUM(ow_ptr->haggle_step, n[3]);
		PUT_NUM(ow_ptr->insult_limit, n[4]);
		return 0;
	case 'C':
		return set_costs(ow_ptr->costs, buf + 2);
	case 'L':
	case 'H': {
		// L: lines fill entry 1 of the race, class and realm sets, H: lines entry 0. These are the
		// liked and hated customers that the C: line sets costs for.
		int which = (buf[0] == 'L') ? 1 : 0;
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_race_flag(ow_ptr, which, what); });
	}
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_ow_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = ow_head;
	p.name_buf = ow_name;
	p.text_buf = nullptr;
	p.open = open_ow_record;
	p.line = parse_ow_line;
	return init_info_txt(fp, buf, &p);
}

// ---- wilderness terrain ----

errr grab_one_wf_info_flag(wilderness_terrain *wf_ptr, cptr what)
{
	if (grab_one_flag(&wf_ptr->flags1, wf_info_flags1, what)) return 0;
	msg_format("未知のモンスター・フラグ '%s'.", what);
	return 1;
}

// True when an overland entrance names nothing, a town or a dungeon type that exists.
bool wild_entrance_ok(s32b entrance)
{
	// Values below WILD_DUNGEON_ENTRANCE are town numbers, and from there on the offset is a
	// dungeon index: WILD_DUNGEON_ENTRANCE + 3 is dungeon 3. Both limits must be set before a W:
	// line is parsed.
	if (entrance == 0) return true;
	if (entrance < WILD_DUNGEON_ENTRANCE) return entrance < max_towns;
	return entrance - WILD_DUNGEON_ENTRANCE < max_d_idx;
}

static errr open_wf_record(int idx, u32b name)
{
	if (name) wf_info[idx].name = wf_info[idx].jname = name;
	return 0;
}

static errr parse_wf_line(char *buf, int idx)
{
	wilderness_terrain *wf_ptr = &wf_info[idx];
	s32b n[MAX_WILD_TERRAIN];
	switch (buf[0]) {
	case 'J':
		return info_store_name(wf_head, wf_name, buf + 2, &wf_ptr->jname);
	case 'D':
		return info_store_text(wf_head, wf_text, buf + 2, &wf_ptr->text);
	case 'W': {
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%c", n, 6) != 6) return PARSE_ERROR_GENERIC;
		PUT_NUM(wf_ptr->level, n[0]);
		PUT_NUM(wf_ptr->entrance, n[1]);
		if (!wild_entrance_ok(n[1])) return PARSE_ERROR_GENERIC;
		PUT_NUM(wf_ptr->road, n[2]);
		if (!info_in(n[3], 0, max_f_idx - 1)) return PARSE_ERROR_GENERIC;
		wf_ptr->feat = (byte)n[3];
		PUT_NUM(wf_ptr->terrain_idx, n[4]);
		// The map letters are plain ASCII; the table has no place for others.
		if (!info_in(n[5], 1, 127)) return PARSE_ERROR_GENERIC;
		// Maps the letter back to this terrain, so that an overland map can be read by character.
		// If two terrains use the same letter, the later one in the file takes it.
		wildc2i[n[5]] = idx;
		return 0;
	}
	case 'X':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d", n, MAX_WILD_TERRAIN) !=
		    MAX_WILD_TERRAIN)
			return PARSE_ERROR_GENERIC;
		for (int i = 0; i < MAX_WILD_TERRAIN; i++) {
			// The terrain list keeps its features as bytes, so the limit is the lower of 255 and
			// the last feature. With 300 features, 255 is accepted and 256 refused, where a plain
			// cast would turn 256 into 0.
			if (!info_in(n[i], 0, MIN(255, max_f_idx - 1))) return PARSE_ERROR_GENERIC;
			wf_ptr->terrain[i] = (byte)n[i];
		}
		return 0;
	case 'F':
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_wf_info_flag(wf_ptr, what); });
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_wf_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = wf_head;
	p.name_buf = wf_name;
	p.text_buf = wf_text;
	p.open = open_wf_record;
	p.line = parse_wf_line;
	return init_info_txt(fp, buf, &p);
}

// ---- traps ----

errr grab_one_trap_type_flag(trap_kind *t_ptr, cptr what)
{
	if (grab_one_flag(&t_ptr->flags, t_info_flags, what)) return 0;
	msg_format("未知のトラップ・フラグ'%s'.", what);
	return 1;
}

// Trap records keep 16-bit positions: a name or text that would start past
// them is refused as a buffer overflow.
static errr put_pos16(u16b *field, u32b pos)
{
	if (pos > 0xFFFF) return PARSE_ERROR_OUT_OF_MEMORY;
	*field = (u16b)pos;
	return 0;
}

static errr open_t_record(int idx, u32b name)
{
	trap_kind *t_ptr = &t_info[idx];
	if (!name) return 0;
	// The name is already in the name buffer; only its position can fail to fit the record.
	// Position 65535 is the last one accepted.
	errr e = put_pos16(&t_ptr->name, name);
	if (e) return e;
	t_ptr->jname = t_ptr->name;
	return 0;
}

static errr parse_t_line(char *buf, int idx)
{
	trap_kind *t_ptr = &t_info[idx];
	s32b n[8];
	switch (buf[0]) {
	case 'J': {
		// The shared helpers write 32-bit positions, so the result goes into a local first and
		// put_pos16 narrows it.
		u32b pos;
		errr e = info_store_name(t_head, t_name, buf + 2, &pos);
		if (e) return e;
		return put_pos16(&t_ptr->jname, pos);
	}
	case 'I': {
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%dd%d:%c", n, 8) != 8) return PARSE_ERROR_GENERIC;
		PUT_NUM(t_ptr->difficulty, n[0]);
		PUT_NUM(t_ptr->probability, n[1]);
		PUT_NUM(t_ptr->extra_a, n[2]);
		PUT_NUM(t_ptr->extra_b, n[3]);
		PUT_NUM(t_ptr->minlevel, n[4]);
		PUT_NUM(t_ptr->dd, n[5]);
		PUT_NUM(t_ptr->ds, n[6]);
		s16b a = color_char_to_attr((char)n[7]);
		// An unknown colour letter isn't an error for traps: it is kept as 255. The store symbol
		// line refuses such a letter instead.
		t_ptr->color = (a < 0) ? 255 : (byte)a;
		return 0;
	}
	case 'D': {
		// The position the trap already has is passed in and the result is written back, since
		// info_store_text works on a 32-bit position and the record holds a 16-bit one.
		u32b pos = t_ptr->text;
		errr e = info_store_text(t_head, t_text, buf + 2, &pos);
		if (e) return e;
		// put_pos16 tests only where the text starts. This test also refuses a text that starts in
		// range but takes the buffer past 65535 bytes.
		if (t_head->texts_size > 0xFFFF) return PARSE_ERROR_OUT_OF_MEMORY;
		return put_pos16(&t_ptr->text, pos);
	}
	case 'F':
		// Only the last F: line of a trap counts.
		t_ptr->flags = 0;
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_trap_type_flag(t_ptr, what); });
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_t_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = t_head;
	p.name_buf = t_name;
	p.text_buf = t_text;
	p.strict = TRUE;
	p.open = open_t_record;
	p.line = parse_t_line;
	return init_info_txt(fp, buf, &p);
}

// ---- vaults ----

// The vault file keeps its own loop: lines starting with "Q" or "T" are
// skipped whatever follows them, even before the version line, and a call
// without start carries on into the tables an earlier call left.
static int read_vault_line(FILE *fp, char *buf)
{
	// Returns 1 at the end of the file, -1 for a line too long for the buffer and 0 for a line
	// ready to use.
	if (!fgets(buf, INFO_LINE_LEN, fp)) {
		buf[0] = '\0';
		return 1;
	}
	size_t len = strlen(buf);
	if (len && buf[len - 1] == '\n') {
		// A full buffer without a newline means that the line goes on. The rest is read and thrown
		// away, so that the next call starts on a fresh line. A last line without a newline is
		// still accepted.
		buf[--len] = '\0';
	} else if (len == INFO_LINE_LEN - 1 && !feof(fp)) {
		int c;
		while ((c = fgetc(fp)) != EOF && c != '\n') {}
		return -1;
	}
	// Comes after the newline is cut, so a file with "\r\n" endings gives the same strings as one
	// with "\n".
	if (len && buf[len - 1] == '\r') buf[--len] = '\0';
	return 0;
}

static bool vault_map_ok(const vault_kind *v);

static bool vault_version_seen;
// Index of the vault that D:, X: and Y: lines fill, or -1 before the first N: line. It outlives
// one call of init_v_info_txt, just as vault_version_seen does.
static int vault_cur;

static errr parse_v_line(char *buf)
{
	s32b n[15];
	if (buf[0] == 'N') {
		char *s = info_split_name(buf + 2);
		if (!s) return PARSE_ERROR_GENERIC;
		s32b idx = read_number(buf + 2);
		// Indices must rise strictly: after vault 5, both 5 and 4 are refused, while a gap such as
		// 7 is allowed. error_idx serves both as the last index seen and as the record named when
		// an error is reported.
		if (idx < 0 || idx <= error_idx) return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
		if (idx >= v_head->record_count) return PARSE_ERROR_OBSOLETE_FILE;
		error_idx = (s16b)idx;
		vault_cur = idx;
		return info_store_name(v_head, v_name, s, &v_info[idx].name);
	}
	if (vault_cur < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
	vault_kind *v_ptr = &v_info[vault_cur];
	switch (buf[0]) {
	case 'D':
		return info_store_text(v_head, v_text, buf + 2, &v_ptr->text);
	case 'X':
		if (info_scan(buf + 2, "%d:%d:%d:%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
		PUT_NUM(v_ptr->type, n[0]);
		PUT_NUM(v_ptr->rating, n[1]);
		PUT_NUM(v_ptr->height, n[2]);
		PUT_NUM(v_ptr->width, n[3]);
		return 0;
	case 'Y':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d:%d", n, 15) != 15) return PARSE_ERROR_GENERIC;
		for (int i = 0; i < 10; i++) PUT_NUM(v_ptr->y_values1[i], n[i]);
		// The fifteen numbers split into ten, three and two: slots 0 to 9 go to y_values1, 10 to
		// 12 to y_values2, and 13 and 14 to the two single fields.
		for (int i = 0; i < 3; i++) v_ptr->y_values2[i] = n[10 + i];
		PUT_NUM(v_ptr->y_value14, n[13]);
		PUT_NUM(v_ptr->y_value15, n[14]);
		return 0;
	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_v_info_txt(FILE *fp, char *buf, bool start)
{
	if (start) {
		error_idx = -1;
		error_line = -1;
		v_head->names_size = 0;
		v_head->texts_size = 0;
		vault_version_seen = FALSE;
		vault_cur = -1;
	}

	while (TRUE) {
		int got = read_vault_line(fp, buf);
		if (got == 1) break;
		if (error_line == 32767) return PARSE_ERROR_GENERIC;
		error_line++;
		// A line that is too long is refused only after it has been counted, so error_line points
		// at that line and not at the one before.
		if (got < 0) return PARSE_ERROR_GENERIC;
		if (!buf[0] || buf[0] == '#' || buf[0] == 'Q' || buf[0] == 'T') continue;
		if (buf[1] != ':') return PARSE_ERROR_GENERIC;
		if (buf[0] == 'V') {
			if (!info_version_ok(buf + 2, v_head)) return PARSE_ERROR_OBSOLETE_FILE;
			vault_version_seen = TRUE;
			continue;
		}
		if (!vault_version_seen) return PARSE_ERROR_OBSOLETE_FILE;
		errr e = parse_v_line(buf);
		if (e) return e;
	}

	// The sizes count the last terminator, so that every string of the cache
	// ends inside its buffer.
	v_head->names_size++;
	v_head->texts_size++;
	if (!vault_version_seen) return PARSE_ERROR_OBSOLETE_FILE;

	// The maps can be tested only now, because the D: lines that hold a map and the X: line that
	// gives its size may come in either order. error_idx is set to the failing vault so that the
	// error names it.
	for (int i = 0; i < v_head->record_count; i++) {
		if (!vault_map_ok(&v_info[i])) {
			error_idx = (s16b)i;
			return PARSE_ERROR_GENERIC;
		}
	}
	return 0;
}

// ---- the tables ----

header *d_head;
dungeon_kind *d_info;
char *d_name;
char *d_text;

header *st_head;
store_kind *st_info;
char *st_name;

header *ba_head;
store_action *ba_info;
char *ba_name;

header *ow_head;
store_owner *ow_info;
char *ow_name;

header *wf_head;
wilderness_terrain *wf_info;
char *wf_name;
char *wf_text;
// Terrain index by map letter. Letters without a W: line stay 0 and so stand for terrain 0, which
// wf_check accepts as long as there is at least one terrain.
s32b wildc2i[256];

header *t_head;
trap_kind *t_info;
char *t_name;
char *t_text;

header *v_head;
vault_kind *v_info;
char *v_name;
char *v_text;

// Holds the finished records to the index limits that the parser uses, and adds fields that no
// line in this parser sets, such as the town list. Name and text positions must lie inside their
// buffers, since they are later added to the buffer start without a test.
static errr d_check(void)
{
	for (int i = 0; i < d_head->record_count; i++) {
		const dungeon_kind *d = &d_info[i];
		INFO_CHECK(info_offset_ok(d->name, d_head->names_size) && info_offset_ok(d->jname, d_head->names_size));
		INFO_CHECK(info_offset_ok(d->text, d_head->texts_size));
		INFO_CHECK(feat_ok(d->floor1) && feat_ok(d->floor2) && feat_ok(d->floor3));
		INFO_CHECK(feat_ok(d->fill1) && feat_ok(d->fill2) && feat_ok(d->fill3));
		INFO_CHECK(feat_ok(d->outer_wall) && feat_ok(d->inner_wall));
		INFO_CHECK(d->next < max_d_idx);
		for (int r = 0; r < 100; r++) INFO_CHECK(d->rule_percents[r] < MAX_DUNGEON_RULES);
		INFO_CHECK(d->final_object >= 0 && d->final_object < max_k_idx);
		INFO_CHECK(d->final_artifact >= 0 && d->final_artifact < max_a_idx);
		INFO_CHECK(d->final_guardian >= 0 && d->final_guardian < max_r_idx);
		for (int j = 0; j < DUNGEON_EFFECTS; j++) INFO_CHECK(d->effect_type[j] >= 0 && d->effect_type[j] < MAX_GF);
		INFO_CHECK(d->t_num >= 0 && d->t_num <= MAX_DUNGEON_TOWNS);
		// With max_towns at 0 the limit becomes 1, so that the unused entries, which hold 0, still
		// pass.
		for (int j = 0; j < MAX_DUNGEON_TOWNS; j++) INFO_CHECK(d->t_idx[j] >= 0 && d->t_idx[j] < MAX(max_towns, 1));
	}
	return 0;
}

static errr st_check(void)
{
	for (int i = 0; i < st_head->record_count; i++) {
		const store_kind *s = &st_info[i];
		INFO_CHECK(info_offset_ok(s->name, st_head->names_size) && info_offset_ok(s->jname, st_head->names_size));
		INFO_CHECK(s->table_num <= STORE_TABLE_MAX);
		for (int j = 0; j < s->table_num; j++) {
			s16b k = s->table[j].kind;
			// An entry is either an object kind or one of the 256 whole-type values made by a T:
			// line. A failed lookup that gave a negative kind is caught here, since the parser
			// stores the result unseen.
			INFO_CHECK((k >= 0 && k < max_k_idx) || (k >= STORE_ANY_TVAL && k < STORE_ANY_TVAL + 256));
		}
		for (int j = 0; j < STORE_OWNERS; j++) INFO_CHECK(s->owners[j] >= 0 && s->owners[j] < max_ow_idx);
		for (int j = 0; j < STORE_ACTIONS; j++) INFO_CHECK(s->actions[j] >= 0 && s->actions[j] < max_ba_idx);
		INFO_CHECK(s->max_obj >= 0 && s->max_obj <= STORE_MAX_KEEP);
	}
	return 0;
}

static errr ba_check(void)
{
	for (int i = 0; i < ba_head->record_count; i++) {
		INFO_CHECK(info_offset_ok(ba_info[i].name, ba_head->names_size) && info_offset_ok(ba_info[i].jname, ba_head->names_size));
	}
	return 0;
}

static errr ow_check(void)
{
	for (int i = 0; i < ow_head->record_count; i++) {
		INFO_CHECK(info_offset_ok(ow_info[i].name, ow_head->names_size) && info_offset_ok(ow_info[i].jname, ow_head->names_size));
	}
	return 0;
}

static errr wf_check(void)
{
	for (int i = 0; i < wf_head->record_count; i++) {
		const wilderness_terrain *w = &wf_info[i];
		INFO_CHECK(info_offset_ok(w->name, wf_head->names_size) && info_offset_ok(w->jname, wf_head->names_size));
		INFO_CHECK(info_offset_ok(w->text, wf_head->texts_size));
		INFO_CHECK(wild_entrance_ok(w->entrance));
		INFO_CHECK(feat_ok(w->feat));
		for (int j = 0; j < MAX_WILD_TERRAIN; j++) INFO_CHECK(feat_ok(w->terrain[j]));
	}
	// The letter table belongs to no single record, so it is tested once after the loop. All 256
	// entries must name an existing terrain, also those for letters that no map uses.
	for (int c = 0; c < 256; c++) INFO_CHECK(wildc2i[c] >= 0 && wildc2i[c] < max_wf_idx);
	return 0;
}

static errr t_check(void)
{
	for (int i = 0; i < t_head->record_count; i++) {
		const trap_kind *t = &t_info[i];
		INFO_CHECK(info_offset_ok(t->name, t_head->names_size) && info_offset_ok(t->jname, t_head->names_size));
		INFO_CHECK(info_offset_ok(t->text, t_head->texts_size));
	}
	return 0;
}

// The generator reads a vault's map by its height and width, so the map
// text must hold that many characters.
static bool vault_map_ok(const vault_kind *v)
{
	// A record without a name is an index the file left out, and a vault with no area needs no
	// map; both pass. Otherwise a vault 10 high and 20 wide needs at least 200 characters of text,
	// and a longer text is accepted.
	if (!v->name) return TRUE;
	size_t need = (size_t)v->height * v->width;
	if (!need) return TRUE;
	return v->text && strlen(v_text + v->text) >= need;
}

static errr v_check(void)
{
	for (int i = 0; i < v_head->record_count; i++) {
		const vault_kind *v = &v_info[i];
		// The offsets must be tested first: vault_map_ok calls strlen at the text position, which
		// would read outside the buffer if the position were bad.
		INFO_CHECK(info_offset_ok(v->name, v_head->names_size) && info_offset_ok(v->text, v_head->texts_size));
		INFO_CHECK(vault_map_ok(v));
	}
	return 0;
}

static size_t wildc2i_size(void)
{
	return sizeof(wildc2i);
}

// Builds the part of an info_table that is the same for files with a single record type: the
// section count of 1 and one section entry. The header variable is made from the prefix, so the
// prefix must match the name of the global, as d does for d_head.
#define ONE_SECTION(prefix, limit, type, info, name, text, unread) \
	1, \
	{ \
		{ \
			(header **)&prefix##_head, &limit, (u16b)sizeof(type), (void **)&info, name, text, unread \
		} \
	}

const info_table d_info_table = {
	"d_info.txt",
	"d_info.raw",
	ONE_SECTION(d, max_d_idx, dungeon_kind, d_info, &d_name, &d_text, FALSE),
	0,
	{},
	init_d_info_txt,
	d_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

// The stores, actions and owners keep no texts: the one terminator the frame
// counts is written as padding and skipped on reading.
const info_table st_info_table = {
	"st_info.txt",
	"st_info.raw",
	ONE_SECTION(st, max_st_idx, store_kind, st_info, &st_name, nullptr, TRUE),
	0,
	{},
	init_st_info_txt,
	st_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table ba_info_table = {
	"ba_info.txt",
	"ba_info.raw",
	ONE_SECTION(ba, max_ba_idx, store_action, ba_info, &ba_name, nullptr, TRUE),
	0,
	{},
	init_ba_info_txt,
	ba_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table ow_info_table = {
	"ow_info.txt",
	"ow_info.raw",
	ONE_SECTION(ow, max_ow_idx, store_owner, ow_info, &ow_name, nullptr, TRUE),
	0,
	{},
	init_ow_info_txt,
	ow_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

// The only table here with an extra block: the letter map is built while parsing but lies outside
// the records, so it has to be listed to travel with them. It is a fixed array, so its address is
// given directly and the slot for a pointer stays null.
const info_table wf_info_table = {
	"wf_info.txt",
	"wf_info.raw",
	ONE_SECTION(wf, max_wf_idx, wilderness_terrain, wf_info, &wf_name, &wf_text, FALSE),
	1,
	{ { wildc2i, nullptr, wildc2i_size } },
	init_wf_info_txt,
	wf_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table t_info_table = {
	"tr_info.txt",
	"tr_info.raw",
	ONE_SECTION(t, max_t_idx, trap_kind, t_info, &t_name, &t_text, FALSE),
	0,
	{},
	init_t_info_txt,
	t_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

// Gives init_v_info_txt the two-argument form that the table needs, and asks for a fresh start
// each time so that nothing from an earlier parse is carried over.
static errr init_v_info_txt_start(FILE *fp, char *buf)
{
	return init_v_info_txt(fp, buf, TRUE);
}

const info_table v_info_table = {
	"v_info.txt",
	"v_info.raw",
	ONE_SECTION(v, max_v_idx, vault_kind, v_info, &v_name, &v_text, FALSE),
	0,
	{},
	init_v_info_txt_start,
	v_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	TRUE,
};

// The entry points only pair a loader with a table. Stores check their entries against the limits
// of actions and owners, and owners look up race and class titles, so the order in which these are
// called matters.
errr init_d_info(void) { return init_info(&d_info_table); }
errr init_st_info(void) { return init_info(&st_info_table); }
errr init_ba_info(void) { return init_info(&ba_info_table); }
errr init_ow_info(void) { return init_info(&ow_info_table); }
errr init_wf_info(void) { return init_info(&wf_info_table); }
errr init_t_info(void) { return init_info(&t_info_table); }
errr init_v_info(void) { return init_info(&v_info_table); }

// The raw variants read a cache through an open file descriptor, using the same table row as the
// text loader, so both ways agree on record sizes and blocks.
errr init_d_info_raw(int fd) { return info_read_cache(&d_info_table, fd); }
errr init_st_info_raw(int fd) { return info_read_cache(&st_info_table, fd); }
errr init_ba_info_raw(int fd) { return info_read_cache(&ba_info_table, fd); }
errr init_ow_info_raw(int fd) { return info_read_cache(&ow_info_table, fd); }
errr init_wf_info_raw(int fd) { return info_read_cache(&wf_info_table, fd); }
errr init_t_info_raw(int fd) { return info_read_cache(&t_info_table, fd); }
errr init_v_info_raw(int fd) { return info_read_cache(&v_info_table, fd); }
