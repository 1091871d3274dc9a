// Parser of the races, race modifiers, classes, meta classes and history
// charts (p_info.txt), with the race and class ability names and the
// race, class and realm name lookups the store-owner file uses too.
#include "data/init1b.h"
#include "data/init1b-parse.h"
#include "data/init2.h"
#include "data/limits.h"

#include "core/z-form.h"
#include "core/z-util.h"
#include "magic/tables.h"

#include "core/message.h"

// ---- name tables ----

cptr const player_race_flags1[32] = { PR1_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const player_race_flags2[32] = { PR2_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

// The casting-stat letters of the A:3: line, in stat order.
static cptr const info_stat_names[6] = { "STR", "INT", "WIS", "DEX", "CON", "CHR" };

// ---- lookups ----

errr grab_one_player_race_flag(u32b *f1, u32b *f2, cptr what)
{
	// The second word is tried only when the first table doesn't have the name, so a name present
	// in both tables would set only the first bit.
	if (grab_one_flag(f1, player_race_flags1, what) || grab_one_flag(f2, player_race_flags2, what)) return 0;
	msg_format("(2)未知の種族フラグ '%s'.", what);
	return 1;
}

// Sets the bit of the record whose English title is what in a two-word set;
// false when none is (or the table is not made yet).
template <class R>
static bool choose_titled(u32b *choice, const header *head, const R *info, cptr names, cptr what)
{
	// A missing header or table ends the loop before the first pass and gives the same answer as
	// an unknown name. Records without a title are skipped, since position 0 means that none has
	// been stored.
	for (int i = 0; head && info && i < head->record_count; i++) {
		if (info[i].title && streq(names + info[i].title, what)) {
			// Record 35 sets bit 3 of word 1. The record index is thus the bit number, so
			// reordering races or classes changes the meaning of stored sets.
			choice[i / 32] |= (1UL << (i % 32));
			return TRUE;
		}
	}
	return FALSE;
}

errr grab_one_class_flag(u32b *choice, cptr what)
{
	// Before the classes exist (no race file read) no name is a class.
	if (choose_titled(choice, c_head, class_info, c_name, what)) return 0;
	if (!unknown_shut_up) msg_format("未知の職業フラグ '%s'.", what);
	return 1;
}

// Finds a race by its English title, so the race must have been opened by an R:N: line or loaded
// from the cache before it can be named. The message is held back while unknown_shut_up is set, as
// when the store owners try several tables in turn.
errr grab_one_race_allow_flag(u32b *choice, cptr what)
{
	if (choose_titled(choice, rp_head, race_info, rp_name, what)) return 0;
	if (!unknown_shut_up) msg_format("(1)未知の種族フラグ '%s'.", what);
	return 1;
}

// Realm 0 is skipped and realm r uses bit r - 1, so realm 3 sets the value 4. All realms share the
// first word of the set, and the names come from a fixed table, so this lookup needs no parsed
// file.
errr grab_one_player_realm_flag(u32b *choice, cptr what)
{
	for (int r = 1; r < MAX_REALM; r++) {
		if (realm_names[r][0] && streq(realm_names[r][0], what)) {
			choice[0] |= (1UL << (r - 1));
			return 0;
		}
	}
	if (!unknown_shut_up) msg_format("未知の領域名 '%s'.", what);
	return 1;
}

// ---- the parser ----

// The current record of each kind, -1 before its first N: line, with the
// counters the lines after it use.
static int cur_race, cur_rmod, cur_class, cur_meta;
static int race_powers, race_level;
static int rmod_powers, rmod_level;
static int class_powers, class_level, class_titles;
static int meta_classes;

// Runs before the first line. Only the race header is handed to the reader, so the sizes of the
// other two pairs of buffers are reset here by hand.
static errr start_p_info(void)
{
	cur_race = cur_rmod = cur_class = cur_meta = -1;
	rmp_head->names_size = rmp_head->texts_size = 0;
	c_head->names_size = c_head->texts_size = 0;
	// All class lists lie in one block, with max_c_idx entries for each meta class: with 40
	// classes, the list of meta class 2 starts at entry 80. The pointers must be set before the M:
	// lines write through them.
	for (int i = 0; i < max_mc_idx; i++) meta_class_info[i].classes = meta_class_lists + (size_t)i * max_c_idx;
	return 0;
}

// Runs after the last line, when nothing more will be added, and adds the final terminator to the
// sizes that start_p_info cleared.
static errr end_p_info(void)
{
	// The frame counts the last terminator of the race buffers itself.
	rmp_head->names_size++;
	rmp_head->texts_size++;
	c_head->names_size++;
	c_head->texts_size++;
	return 0;
}

// A description joined with line breaks: the first line starts the text.
static errr add_desc_line(header *head, char *texts, cptr s, u32b *desc)
{
	// Position 0 means that the record has no description yet. Two D: lines "one" and "two" become
	// "one\ntwo" in a single string.
	if (!*desc) return info_store_string(head, texts, s, desc);
	errr e = info_store_text(head, texts, "\n", desc);
	if (e) return e;
	return info_store_text(head, texts, s, desc);
}

// Sets the next power slot from a Z: line.
static errr add_power(s16b *powers, int *count, cptr name)
{
	s16b p = info_find_power(name);
	// Both tests come before the store, so the used slots stay together at the front and the rest
	// keep the -1 that open_titled put there.
	if (p < 0) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	if (*count >= PY_MAX_POWERS) return PARSE_ERROR_GENERIC;
	powers[(*count)++] = p;
	return 0;
}

// An R: line "level:value": the value of the level's flags, and the level
// that the next F: lines fill.
static errr set_level_value(cptr s, s16b *opval, int *level)
{
	s32b n[2];
	if (info_scan(s, "%d:%d", n, 2) != 2) return PARSE_ERROR_GENERIC;
	// The level is used as an index here and again by set_level_flags, so it must be tested before
	// either. It stays in force until the next R: or N: line of the same kind of record.
	if (!info_in(n[0], 0, PY_LEVEL_SLOTS - 1)) return PARSE_ERROR_GENERIC;
	PUT_NUM(opval[n[0]], n[1]);
	*level = n[0];
	return 0;
}

// The ten age, height and weight bytes of an M: line.
template <class R>
static errr set_body_sizes(R *r, cptr s)
{
	s32b n[10];
	if (info_scan(s, "%d:%d:%d:%d:%d:%d:%d:%d:%d:%d", n, 10) != 10) return PARSE_ERROR_GENERIC;
	PUT_NUM(r->age_base, n[0]);
	PUT_NUM(r->age_mod, n[1]);
	PUT_NUM(r->male_height_base, n[2]);
	PUT_NUM(r->male_height_mod, n[3]);
	PUT_NUM(r->male_weight_base, n[4]);
	PUT_NUM(r->male_weight_mod, n[5]);
	PUT_NUM(r->female_height_base, n[6]);
	PUT_NUM(r->female_height_mod, n[7]);
	PUT_NUM(r->female_weight_base, n[8]);
	PUT_NUM(r->female_weight_mod, n[9]);
	return 0;
}

// The eight skill numbers of a K: or X: line.
static errr set_skills(cptr s, s16b *dis, s16b *dev, s16b *sav, s16b *stl, s16b *srh, s16b *fos, s16b *thn, s16b *thb)
{
	s32b n[8];
	if (info_scan(s, "%d:%d:%d:%d:%d:%d:%d:%d", n, 8) != 8) return PARSE_ERROR_GENERIC;
	// The numbers are stored strictly in the order of the parameters. Races and modifiers pass
	// their r_ fields, while classes pass c_ fields for K: and x_ fields for X:.
	PUT_NUM(*dis, n[0]);
	PUT_NUM(*dev, n[1]);
	PUT_NUM(*sav, n[2]);
	PUT_NUM(*stl, n[3]);
	PUT_NUM(*srh, n[4]);
	PUT_NUM(*fos, n[5]);
	PUT_NUM(*thn, n[6]);
	PUT_NUM(*thb, n[7]);
	return 0;
}

// A template because the element type of the part counts is left to the record; PUT_NUM stores
// into whatever type that is. Races, modifiers and classes all use it for their E: lines.
template <class T>
static errr set_body_parts(T *parts, cptr s)
{
	s32b n[BODY_PART_KINDS];
	if (info_scan(s, "%d:%d:%d:%d:%d:%d", n, BODY_PART_KINDS) != BODY_PART_KINDS) return PARSE_ERROR_GENERIC;
	for (int i = 0; i < BODY_PART_KINDS; i++) PUT_NUM(parts[i], n[i]);
	return 0;
}

// Object flags of one level, from an F: line.
template <class R>
static errr set_level_flags(R *r, int level, char *s)
{
	return info_flag_list(s, [&](cptr what) {
		// The level comes from open_titled, which sets 1, or from set_level_value, which tests its
		// range, so it is used here as it is. Each level has its own six flag words.
		return grab_one_race_kind_flag(&r->oflags1[level], &r->oflags2[level], &r->oflags3[level], &r->oflags4[level],
		    &r->oflags5[level], &r->oesp[level], what);
	});
}

// An R:N:, S:N: or C:N: line "index:name": the record opens with its
// powers cleared, and keeps the title of its first N: line. *cur is the
// record, and the level of the F: lines after it starts at 1.
template <class R>
static errr open_titled(char *s, header *head, char *names, R *info, int *cur, int *powers, int *level)
{
	char *name = info_split_name(s);
	if (!name) return PARSE_ERROR_GENERIC;
	s32b idx = read_number(s);
	// Unlike the vaults, an index equal to the last one is allowed. Going back to a lower one
	// needs an I: line in between, which sets error_idx to -1.
	if (idx < 0 || idx < error_idx) return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
	if (idx >= head->record_count) return PARSE_ERROR_OBSOLETE_FILE;
	error_idx = (s16b)idx;
	*cur = idx;
	R *r = &info[idx];
	// A record may be opened again, for instance when the names are listed first so that other
	// records can refer to them and the details follow later. The first title is kept then and
	// isn't stored twice, but the powers below start over.
	if (!r->title) {
		errr e = info_store_name(head, names, name, &r->title);
		if (e) return e;
		r->jname = r->title;
	}
	for (int i = 0; i < PY_MAX_POWERS; i++) r->powers[i] = -1;
	*powers = 0;
	*level = 1;
	return 0;
}

// A line whose text starts at the seventh character ("S:D:A:text").
static bool long_enough(cptr buf)
{
	// The length test guarantees that index 5 is inside the string. A line that ends right at that
	// colon passes with an empty text.
	return strlen(buf) >= 6 && buf[5] == ':';
}

// H: one history line, "H:index:roll:chart:next:bonus:text".
static errr parse_history_line(char *buf)
{
	char *f[6];
	char *s = buf + 2;
	// Cuts the line at its first five colons. "H:3:50:1:2:60:Text: more" gives index 3, roll 50,
	// chart 1, next 2 and bonus 60. The sixth piece isn't searched, so the text may contain colons
	// itself.
	for (int i = 0; i < 5; i++) {
		f[i] = s;
		char *t = _strchr(s, ':');
		if (!t) return PARSE_ERROR_GENERIC;
		*t = '\0';
		s = t + 1;
	}
	f[5] = s;
	s32b idx = read_number(f[0]);
	// History lines don't touch error_idx, so they may come in any order and between other
	// records. Only the range of the index is tested.
	if (!info_in(idx, 0, max_bg_idx - 1)) return PARSE_ERROR_OBSOLETE_FILE;
	history_entry *h = &bg[idx];
	PUT_NUM(h->roll, read_number(f[1]));
	PUT_NUM(h->chart, read_number(f[2]));
	PUT_NUM(h->next, read_number(f[3]));
	PUT_NUM(h->bonus, read_number(f[4]));
	// History texts have no buffer of their own and share the one of the races, which is why
	// p_check tests them against the size in rp_head.
	return info_store_string(rp_head, rp_text, f[5], &h->text);
}

// R: the lines of one race.
static errr parse_race_line(char *buf, char *s)
{
	s32b n[12];

	if (buf[2] == 'N') return open_titled(s, rp_head, rp_name, race_info, &cur_race, &race_powers, &race_level);
	// Each kind of record has its own current index, so an R: line can't be taken for the class or
	// modifier opened last.
	if (cur_race < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
	player_race *rp = &race_info[cur_race];
	switch (buf[2]) {
	case 'J': return info_store_name(rp_head, rp_name, s, &rp->jname);
	case 'D': return add_desc_line(rp_head, rp_text, s, &rp->desc);
	case 'E': return set_body_parts(rp->body_parts, s);
	case 'R': return set_level_value(s, rp->opval, &race_level);
	case 'S':
		if (info_scan(s, "%d:%d:%d:%d:%d:%d:%d", n, 7) != 7) return PARSE_ERROR_GENERIC;
		// Six stat changes in the order of info_stat_names are followed by luck as the seventh
		// number.
		for (int i = 0; i < 6; i++) PUT_NUM(rp->r_adj[i], n[i]);
		PUT_NUM(rp->r_luck, n[6]);
		return 0;
	case 'Z': return add_power(rp->powers, &race_powers, s);
	case 'K':
		return set_skills(s, &rp->r_dis, &rp->r_dev, &rp->r_sav, &rp->r_stl, &rp->r_srh, &rp->r_fos, &rp->r_thn,
		    &rp->r_thb);
	case 'M': return set_body_sizes(rp, s);
	case 'P':
		if (info_scan(s, "%d:%d:%d:%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
		PUT_NUM(rp->r_mhp, n[0]);
		PUT_NUM(rp->r_exp, n[1]);
		PUT_NUM(rp->r_infra, n[2]);
		PUT_NUM(rp->chart, n[3]);
		return 0;
	case 'G':
		return info_flag_list(s, [&](cptr what) { return grab_one_player_race_flag(&rp->flags1, &rp->flags2, what); });
	case 'F': return set_level_flags(rp, race_level, s);
	// Class names are looked up among the titles already stored, so the classes must have been
	// opened before this line is read.
	case 'C': return info_flag_list(s, [&](cptr what) { return grab_one_class_flag(rp->choice, what); });
	default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// S: the lines of one race modifier.
static errr parse_race_mod_line(char *buf, char *s)
{
	s32b n[12];

	if (buf[2] == 'N') return open_titled(s, rmp_head, rmp_name, race_mod_info, &cur_rmod, &rmod_powers, &rmod_level);
	if (cur_rmod < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
	player_race_mod *rmp = &race_mod_info[cur_rmod];
	switch (buf[2]) {
	case 'J': return info_store_name(rmp_head, rmp_name, s, &rmp->jname);
	case 'D':
		if (!long_enough(buf)) return PARSE_ERROR_GENERIC;
		// "S:D:A:text" sets place, and any other letter clears it. Each D: line sets it again, so
		// the last line of a description decides for the whole text.
		rmp->place = (buf[4] == 'A');
		return add_desc_line(rmp_head, rmp_text, buf + 6, &rmp->desc);
	case 'E': return set_body_parts(rmp->body_parts, s);
	case 'R': return set_level_value(s, rmp->opval, &rmod_level);
	case 'S':
		// One number more than for a race: luck is seventh and mana eighth.
		if (info_scan(s, "%d:%d:%d:%d:%d:%d:%d:%d", n, 8) != 8) return PARSE_ERROR_GENERIC;
		for (int i = 0; i < 6; i++) PUT_NUM(rmp->r_adj[i], n[i]);
		PUT_NUM(rmp->r_luck, n[6]);
		PUT_NUM(rmp->r_mana, n[7]);
		return 0;
	case 'Z': return add_power(rmp->powers, &rmod_powers, s);
	case 'K':
		return set_skills(s, &rmp->r_dis, &rmp->r_dev, &rmp->r_sav, &rmp->r_stl, &rmp->r_srh, &rmp->r_fos,
		    &rmp->r_thn, &rmp->r_thb);
	case 'M': return set_body_sizes(rmp, s);
	case 'P':
		if (info_scan(s, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
		PUT_NUM(rmp->r_mhp, n[0]);
		PUT_NUM(rmp->r_exp, n[1]);
		PUT_NUM(rmp->r_infra, n[2]);
		return 0;
	case 'G':
		return info_flag_list(s, [&](cptr what) { return grab_one_player_race_flag(&rmp->flags1, &rmp->flags2, what); });
	case 'F': return set_level_flags(rmp, rmod_level, s);
	case 'A': return info_flag_list(s, [&](cptr what) { return grab_one_race_allow_flag(rmp->choice, what); });
	case 'C': {
		if (!long_enough(buf)) return PARSE_ERROR_GENERIC;
		// Gather first, so that a bad name leaves both words as they were.
		u32b got[2] = { 0, 0 };
		errr e = info_flag_list(buf + 6, [&](cptr what) { return grab_one_class_flag(got, what); });
		if (e) return e;
		// The letter A picks pclass and any other letter mclass. The bits are added to what is
		// there, so several C: lines for one modifier build up a single set.
		u32b *dst = (buf[4] == 'A') ? rmp->pclass : rmp->mclass;
		dst[0] |= got[0];
		dst[1] |= got[1];
		return 0;
	}
	default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// C:A: the realms a class may choose and its spell casting.
static errr parse_class_magic(char *buf, player_class *cp)
{
	s32b n[12];

	if (!long_enough(buf)) return PARSE_ERROR_GENERIC;
	switch (buf[4]) {
	case '1':
		return info_flag_list(buf + 6, [&](cptr what) { return grab_one_player_realm_flag(cp->Mrealm_choices, what); });
	case '2':
		return info_flag_list(buf + 6, [&](cptr what) { return grab_one_player_realm_flag(cp->mrealm_choices, what); });
	case '3': {
		// The three stat letters take a slot each, so eleven values come from nine fields. In
		// "90:INT:1:30" the letters land in slots 1 to 3 and the 1 in slot 4.
		if (info_scan(buf + 6, "%d:%c%c%c:%d:%d:%d:%d:%d:%d:%d", n, 11) != 11) return PARSE_ERROR_GENERIC;
		char stat[4] = { (char)n[1], (char)n[2], (char)n[3], '\0' };
		int st = -1;
		for (int i = 0; i < 6; i++) {
			// Case is ignored, so "int" and "INT" both give stat 1. The stat is settled before the
			// first store, and an unknown one leaves the class unchanged.
			if (!stricmp(stat, info_stat_names[i])) {
				st = i;
				break;
			}
		}
		if (st < 0) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
		PUT_NUM(cp->spell_book, n[0]);
		cp->spell_stat = (s16b)st;
		PUT_NUM(cp->spell_lev, n[4]);
		PUT_NUM(cp->spell_fail, n[5]);
		PUT_NUM(cp->spell_mana, n[6]);
		PUT_NUM(cp->spell_first, n[7]);
		PUT_NUM(cp->spell_weight, n[8]);
		PUT_NUM(cp->max_spell_level, n[9]);
		PUT_NUM(cp->magic_max_spell, n[10]);
		return 0;
	}
	default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// C: the lines of one class.
static errr parse_class_line(char *buf, char *s)
{
	s32b n[12];

	if (buf[2] == 'N') {
		// Opening a class also resets its title and starting object counts, so when a class is
		// opened a second time, its D:1: and O: lines fill the lists from the start again.
		errr e = open_titled(s, c_head, c_name, class_info, &cur_class, &class_powers, &class_level);
		if (e) return e;
		class_titles = 0;
		class_info[cur_class].obj_num = 0;
		return 0;
	}
	if (cur_class < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
	player_class *cp = &class_info[cur_class];
	switch (buf[2]) {
	case 'J': return info_store_name(c_head, c_name, s, &cp->jname);
	case 'D':
		if (!long_enough(buf)) return PARSE_ERROR_GENERIC;
		switch (buf[4]) {
		case '0': return add_desc_line(c_head, c_text, buf + 6, &cp->desc);
		case '1':
			// Each D:1: line is one title, stored in file order. D:0: lines, by contrast, are
			// joined into one description.
			if (class_titles >= PY_MAX_TITLES) return PARSE_ERROR_GENERIC;
			return info_store_string(c_head, c_text, buf + 6, &cp->titles[class_titles++]);
		case '2': return info_store_string(c_head, c_text, buf + 6, &cp->magic_desc);
		default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
		}
	case 'O':
		if (info_scan(s, "%d:%d:%dd%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
		// The count is tested before it is used as an index and raised only after all four numbers
		// are stored. "23:4:1d6" gives type 23, subtype 4 and dice 1d6.
		if (cp->obj_num >= PY_MAX_START_OBJ) return PARSE_ERROR_GENERIC;
		PUT_NUM(cp->obj_tval[cp->obj_num], n[0]);
		PUT_NUM(cp->obj_sval[cp->obj_num], n[1]);
		PUT_NUM(cp->obj_dd[cp->obj_num], n[2]);
		PUT_NUM(cp->obj_ds[cp->obj_num], n[3]);
		cp->obj_num++;
		return 0;
	case 'E': return set_body_parts(cp->body_parts, s);
	case 'R': return set_level_value(s, cp->opval, &class_level);
	case 'S':
		if (info_scan(s, "%d:%d:%d:%d:%d:%d:%d:%d", n, 8) != 8) return PARSE_ERROR_GENERIC;
		for (int i = 0; i < 6; i++) PUT_NUM(cp->c_adj[i], n[i]);
		PUT_NUM(cp->mana, n[6]);
		PUT_NUM(cp->extra_blows, n[7]);
		return 0;
	case 'Z': return add_power(cp->powers, &class_powers, s);
	case 'K':
		return set_skills(s, &cp->c_dis, &cp->c_dev, &cp->c_sav, &cp->c_stl, &cp->c_srh, &cp->c_fos, &cp->c_thn,
		    &cp->c_thb);
	case 'X':
		return set_skills(s, &cp->x_dis, &cp->x_dev, &cp->x_sav, &cp->x_stl, &cp->x_srh, &cp->x_fos, &cp->x_thn,
		    &cp->x_thb);
	case 'Y':
		if (info_scan(s, "%d:%d", n, 2) != 2) return PARSE_ERROR_GENERIC;
		PUT_NUM(cp->max_companion, n[0]);
		PUT_NUM(cp->max_companion_plus, n[1]);
		return 0;
	case 'M':
		if (info_scan(s, "%d:%c", n, 2) != 2) return PARSE_ERROR_GENERIC;
		PUT_NUM(cp->magic_key, n[0]);
		// Only a capital T counts as true; any other character means false and isn't an error. The
		// two H tests of the C: line work the same way.
		cp->magic_disrupt = (n[1] == 'T');
		return 0;
	case 'P':
		if (info_scan(s, "%d:%d", n, 2) != 2) return PARSE_ERROR_GENERIC;
		PUT_NUM(cp->c_mhp, n[0]);
		PUT_NUM(cp->c_exp, n[1]);
		return 0;
	case 'C':
		if (info_scan(s, "%c:%c:%ld:%ld:%ld", n, 5) != 5) return PARSE_ERROR_GENERIC;
		cp->sense_heavy = (n[0] == 'H');
		cp->sense_heavy_magic = (n[1] == 'H');
		cp->sense_base = n[2];
		cp->sense_pl = n[3];
		cp->sense_plus = n[4];
		return 0;
	case 'B':
		if (info_scan(s, "%d:%d:%d", n, 3) != 3) return PARSE_ERROR_GENERIC;
		PUT_NUM(cp->blow_num, n[0]);
		PUT_NUM(cp->blow_wgt, n[1]);
		PUT_NUM(cp->blow_mul, n[2]);
		return 0;
	case 'G':
		return info_flag_list(s, [&](cptr what) { return grab_one_player_race_flag(&cp->flags1, &cp->flags2, what); });
	case 'F': return set_level_flags(cp, class_level, s);
	case 'A': return parse_class_magic(buf, cp);
	default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// M: the meta classes, groups of classes on the class menu.
static errr parse_meta_line(char *buf, char *s)
{
	if (buf[2] == 'N') {
		// "M:N:index:letter:name"
		char *t = _strchr(s, ':');
		if (!t) return PARSE_ERROR_GENERIC;
		*t++ = '\0';
		// Asks for one letter, a colon and at least one character of name. The tests run from left
		// to right, so none reads past the end of the string.
		if (!t[0] || t[1] != ':' || !t[2]) return PARSE_ERROR_GENERIC;
		s32b idx = read_number(s);
		if (idx < 0 || idx < error_idx) return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
		if (idx >= max_mc_idx) return PARSE_ERROR_OBSOLETE_FILE;
		// The name is copied into a fixed array, so it must be shorter than the array to leave
		// room for the terminator. The test must stay ahead of the strcpy.
		if (strlen(t + 2) >= sizeof(meta_class_info[0].name)) return PARSE_ERROR_GENERIC;
		error_idx = (s16b)idx;
		cur_meta = idx;
		meta_class *mc = &meta_class_info[idx];
		strcpy(mc->name, t + 2);
		s16b a = color_char_to_attr(t[0]);
		mc->color = (a < 0) ? 255 : (byte)a;
		// -1 marks the end of a class list, and filling the whole slice also removes the entries
		// of an earlier opening.
		for (int i = 0; i < max_c_idx; i++) mc->classes[i] = -1;
		meta_classes = 0;
		return 0;
	}
	if (cur_meta < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
	if (buf[2] == 'C') {
		meta_class *mc = &meta_class_info[cur_meta];
		for (int i = 0; i < c_head->record_count; i++) {
			// The class is found by English title with case ignored, unlike the exact match in
			// choose_titled. Classes must therefore come before the meta classes that list them.
			if (class_info[i].title && !stricmp(c_name + class_info[i].title, s)) {
				// One entry always stays -1, so the list ends inside its array.
				if (meta_classes >= max_c_idx - 1) return PARSE_ERROR_GENERIC;
				mc->classes[meta_classes++] = (s16b)i;
				return 0;
			}
		}
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
	return PARSE_ERROR_UNDEFINED_DIRECTIVE;
}

static errr parse_p_line(char *buf, int)
{
	// An I: line starts a new section. Races, modifiers, classes and meta classes share error_idx
	// for their order test, so without it a class 0 after race 30 would be refused as out of
	// order.
	if (buf[0] == 'I') {
		error_idx = -1;
		return 0;
	}

	// History lines have no second tag letter, so they must leave before the test for a colon at
	// index 3.
	if (buf[0] == 'H') return parse_history_line(buf);

	if (!strchr("RSCM", buf[0])) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	// The other lines are "kind:tag:rest", as in "R:N:5:name". The second test is reached only if
	// index 2 holds a character, and the rest starts at index 4.
	if (!buf[2] || buf[3] != ':') return PARSE_ERROR_GENERIC;
	char *s = buf + 4;

	switch (buf[0]) {
	case 'R': return parse_race_line(buf, s);
	case 'S': return parse_race_mod_line(buf, s);
	case 'C': return parse_class_line(buf, s);
	default: return parse_meta_line(buf, s);
	}
}

// The file has no plain N: lines; one would be a tag this file does not know.
static errr open_p_plain(int, u32b)
{
	return PARSE_ERROR_UNDEFINED_DIRECTIVE;
}

errr init_player_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = rp_head;
	p.name_buf = rp_name;
	p.text_buf = rp_text;
	// No line opens a plain record, so every tag reaches parse_p_line, which
	// knows its own kinds and refuses the rest.
	static char every_tag[128];
	// The list is built on the first call only; being static, it starts as zeros. The characters
	// from '!' to '~' number 94, so leaving out N and V gives 92 tags, and the untouched zeros
	// after them end the string.
	if (!every_tag[0]) {
		int n = 0;
		for (int c = '!'; c <= '~'; c++) {
			if (c != 'N' && c != 'V') every_tag[n++] = (char)c;
		}
	}
	p.early_tags = every_tag;
	p.start = start_p_info;
	p.open = open_p_plain;
	p.line = parse_p_line;
	p.end = end_p_info;
	return init_info_txt(fp, buf, &p);
}

// ---- the table ----

header *rp_head;
player_race *race_info;
char *rp_name;
char *rp_text;

header *rmp_head;
player_race_mod *race_mod_info;
char *rmp_name;
char *rmp_text;

header *c_head;
player_class *class_info;
char *c_name;
char *c_text;

history_entry *bg;
meta_class *meta_class_info;
// One block behind all the classes pointers of the meta classes. The lists are slices of it, so
// they have no storage of their own to release.
s16b *meta_class_lists;

static size_t bg_size(void)
{
	// A negative count is treated as 0, since converting it to size_t would give a huge size.
	return (size_t)MAX(max_bg_idx, 0) * sizeof(history_entry);
}

static size_t meta_class_size(void)
{
	return (size_t)max_mc_idx * sizeof(meta_class);
}

static size_t meta_class_lists_size(void)
{
	// The cast on the first factor makes the whole product use size_t rather than int.
	return (size_t)max_mc_idx * max_c_idx * sizeof(s16b);
}

// -1 is the mark for an empty slot and the only negative value allowed. power_max is exclusive.
static bool powers_ok(const s16b *powers)
{
	for (int i = 0; i < PY_MAX_POWERS; i++) {
		if (powers[i] < -1 || powers[i] >= power_max) return FALSE;
	}
	return TRUE;
}

static errr p_check(void)
{
	for (int i = 0; i < rp_head->record_count; i++) {
		const player_race *r = &race_info[i];
		INFO_CHECK(info_offset_ok(r->jname, rp_head->names_size) && info_offset_ok(r->title, rp_head->names_size));
		INFO_CHECK(info_offset_ok(r->desc, rp_head->texts_size));
		INFO_CHECK(powers_ok(r->powers));
	}
	for (int i = 0; i < rmp_head->record_count; i++) {
		const player_race_mod *r = &race_mod_info[i];
		INFO_CHECK(info_offset_ok(r->jname, rmp_head->names_size) && info_offset_ok(r->title, rmp_head->names_size));
		INFO_CHECK(info_offset_ok(r->desc, rmp_head->texts_size));
		INFO_CHECK(powers_ok(r->powers));
	}
	for (int i = 0; i < c_head->record_count; i++) {
		const player_class *c = &class_info[i];
		INFO_CHECK(info_offset_ok(c->jname, c_head->names_size) && info_offset_ok(c->title, c_head->names_size));
		INFO_CHECK(info_offset_ok(c->desc, c_head->texts_size) && info_offset_ok(c->magic_desc, c_head->texts_size));
		for (int j = 0; j < PY_MAX_TITLES; j++) INFO_CHECK(info_offset_ok(c->titles[j], c_head->texts_size));
		INFO_CHECK(powers_ok(c->powers));
		INFO_CHECK(c->spell_stat >= 0 && c->spell_stat < 6);
		INFO_CHECK(c->obj_num >= 0 && c->obj_num <= PY_MAX_START_OBJ);
	}
	// Tested against the race texts, because parse_history_line stores there.
	for (int i = 0; i < max_bg_idx; i++) INFO_CHECK(info_offset_ok(bg[i].text, rp_head->texts_size));

	// The class lists come from their own block; the references the cache
	// holds belonged to the build that wrote it.
	for (int i = 0; i < max_mc_idx; i++) {
		meta_class *mc = &meta_class_info[i];
		// The name is used as a C string, so a terminator must lie somewhere inside the array.
		INFO_CHECK(memchr(mc->name, '\0', sizeof(mc->name)) != nullptr);
		mc->classes = meta_class_lists + (size_t)i * max_c_idx;
		// Reads through the pointer that was set on the line above, so the two steps can't change
		// places.
		for (int j = 0; j < max_c_idx; j++) INFO_CHECK(mc->classes[j] >= -1 && mc->classes[j] < max_c_idx);
	}
	return 0;
}

// Three record types share this file, each with its own header, names and texts. The three extra
// blocks hold the history, the meta classes and their lists; each gives the address of a pointer
// and a function for its size, since the sizes depend on limits known only at run time.
const info_table p_info_table = {
	"p_info.txt",
	"p_info.raw",
	3,
	{
	    { (header **)&rp_head, &max_rp_idx, (u16b)sizeof(player_race), (void **)&race_info, &rp_name, &rp_text, FALSE },
	    { (header **)&rmp_head, &max_rmp_idx, (u16b)sizeof(player_race_mod), (void **)&race_mod_info, &rmp_name,
	        &rmp_text, FALSE },
	    { (header **)&c_head, &max_c_idx, (u16b)sizeof(player_class), (void **)&class_info, &c_name, &c_text, FALSE },
	},
	3,
	{
	    { nullptr, (void **)&bg, bg_size },
	    { nullptr, (void **)&meta_class_info, meta_class_size },
	    { nullptr, (void **)&meta_class_lists, meta_class_lists_size },
	},
	init_player_info_txt,
	p_check,
	TRUE,
	nullptr,
	"Cannot load 'p_info.raw' file.",
	"Cannot parse 'p_info.raw' file.",
	FALSE,
};

errr init_player_info(void)
{
	return init_info(&p_info_table);
}

errr init_player_info_raw(int fd)
{
	return info_read_cache(&p_info_table, fd);
}
