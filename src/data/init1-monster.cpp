// Parsers of the monster races (r_info.txt) and monster egos (re_info.txt),
// with the monster flag names and the blow names they share with the
// dungeon file.
#include "data/init1b.h"
#include "data/init1b-parse.h"

#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/z-form.h"

#include "core/message.h"

// ---- name tables ----

cptr const r_info_blow_method[] = {
	"*",
	"HIT",
	"TOUCH",
	"PUNCH",
	"KICK",
	"CLAW",
	"BITE",
	"STING",
	"XXX1",
	"BUTT",
	"CRUSH",
	"ENGULF",
	"CHARGE",
	"CRAWL",
	"DROOL",
	"SPIT",
	"EXPLODE",
	"GAZE",
	"WAIL",
	"SPORE",
	"XXX4",
	"BEG",
	"INSULT",
	"MOAN",
	"SHOW",
	nullptr,
};

// The position of a name is the number stored in a blow's effect: "*" is 0, HURT 1, PARASITE 33.
// Inserting or reordering names changes the meaning of stored numbers. The closing null ends the
// table and is left out of BLOW_EFFECTS.
cptr const r_info_blow_effect[] = {
	"*",
	"HURT",
	"POISON",
	"UN_BONUS",
	"UN_POWER",
	"EAT_GOLD",
	"EAT_ITEM",
	"EAT_FOOD",
	"EAT_LITE",
	"ACID",
	"ELEC",
	"FIRE",
	"COLD",
	"BLIND",
	"CONFUSE",
	"TERRIFY",
	"PARALYZE",
	"LOSE_STR",
	"LOSE_INT",
	"LOSE_WIS",
	"LOSE_DEX",
	"LOSE_CON",
	"LOSE_CHR",
	"LOSE_ALL",
	"SHATTER",
	"EXP_10",
	"EXP_20",
	"EXP_40",
	"EXP_80",
	"DISEASE",
	"TIME",
	"INSANITY",
	"HALLU",
	"PARASITE",
	nullptr,
};

// Sized to the 32 bits of the flag word it is looked up for. Race and ego lines share these
// tables, so a name stands for the same flag in both.
cptr const r_info_flags1[32] = { RF1_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags2[32] = { RF2_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags3[32] = { RF3_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags4[32] = { RF4_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags5[32] = { RF5_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags6[32] = { RF6_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags7[32] = { RF7_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags8[32] = { RF8_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

cptr const r_info_flags9[32] = { RF9_FLAG_LIST(LIST_WORD_DATA_NAME, LIST_WORD_SPARE_NAME) };

// ---- lookups shared with the ego and dungeon files ----

bool grab_basic_monster_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f7, u32b *f8, u32b *f9, cptr what)
{
	// The words are tried in order and the search stops at the first hit, so one call changes one
	// word at most. Words 4 to 6 are left to grab_spell_monster_flag, which keeps F: and S: names
	// apart.
	return grab_one_flag(f1, r_info_flags1, what) || grab_one_flag(f2, r_info_flags2, what) ||
	    grab_one_flag(f3, r_info_flags3, what) || grab_one_flag(f7, r_info_flags7, what) ||
	    grab_one_flag(f8, r_info_flags8, what) || grab_one_flag(f9, r_info_flags9, what);
}

bool grab_spell_monster_flag(u32b *f4, u32b *f5, u32b *f6, cptr what)
{
	return grab_one_flag(f4, r_info_flags4, what) || grab_one_flag(f5, r_info_flags5, what) ||
	    grab_one_flag(f6, r_info_flags6, what);
}

// ---- monster races ----

errr grab_one_basic_flag(monster_race *r_ptr, cptr what)
{
	return monster_flag_found(grab_basic_monster_flag(&r_ptr->flags1, &r_ptr->flags2, &r_ptr->flags3,
	                              &r_ptr->flags7, &r_ptr->flags8, &r_ptr->flags9, what),
	    what);
}

errr grab_one_spell_flag(monster_race *r_ptr, cptr what)
{
	return monster_flag_found(grab_spell_monster_flag(&r_ptr->flags4, &r_ptr->flags5, &r_ptr->flags6, what), what);
}

// The "method:effect" start of a B: line: both names looked up, the rest
// after their colon in *rest (null when nothing follows the effect).
static errr read_blow_names(char *s, int *method, int *effect, char **rest)
{
	// Cuts the line in place: "HIT:HURT:1d6" becomes "HIT", then "HURT", and *rest points at
	// "1d6". The caller's buffer is changed, so the line cannot be read again from its start.
	char *t = _strchr(s, ':');
	if (t) *t++ = '\0';
	*method = find_name_in(r_info_blow_method, s);
	// An effect is required: a bare "HIT" with no colon is refused, even though the method itself
	// is known.
	if (*method < 0 || !t) return PARSE_ERROR_GENERIC;
	s = t;
	t = _strchr(s, ':');
	if (t) *t++ = '\0';
	*effect = find_name_in(r_info_blow_effect, s);
	if (*effect < 0) return PARSE_ERROR_GENERIC;
	*rest = t;
	return 0;
}

// Sets the defaults of a new race before its other lines are read: without an O: line the four
// drop shares stay at 20, and without an S: line both frequencies stay 0.
static errr open_r_record(int idx, u32b name)
{
	monster_race *r_ptr = &r_info[idx];
	// The Japanese name starts as the plain one, so a race without a J: line still has a jname to
	// show.
	if (name) r_ptr->name = r_ptr->jname = name;
	r_ptr->drops.treasure = r_ptr->drops.combat = r_ptr->drops.magic = r_ptr->drops.tools = 20;
	r_ptr->freq_inate = r_ptr->freq_spell = 0;
	return 0;
}

// Reads one line of race idx, chosen by its first letter; buf + 2 skips the letter and its colon.
// A nonzero return is a parse error, and fields stored before it keep their new values.
static errr parse_r_line(char *buf, int idx)
{
	monster_race *r_ptr = &r_info[idx];
	s32b n[6];
	switch (buf[0]) {
	case 'J':
		return info_store_name(r_head, r_name, buf + 2, &r_ptr->jname);

	case 'D':
		return info_store_text(r_head, r_text, buf + 2, &r_ptr->text);

	case 'G':
		return info_grab_look(buf, &r_ptr->d_attr, &r_ptr->d_char);

	case 'I':
		// "I:10:5d8:20:30:50" gives speed 10, 5d8 hit dice, aaf 20, ac 30 and sleep 50. All six
		// numbers must be there.
		if (info_scan(buf + 2, "%d:%dd%d:%d:%d:%d", n, 6) != 6)
			return PARSE_ERROR_GENERIC;
		PUT_NUM(r_ptr->speed, n[0]);
		PUT_NUM(r_ptr->hdice, n[1]);
		PUT_NUM(r_ptr->hside, n[2]);
		PUT_NUM(r_ptr->aaf, n[3]);
		PUT_NUM(r_ptr->ac, n[4]);
		PUT_NUM(r_ptr->sleep, n[5]);
		return 0;

	case 'W':
		if (info_scan(buf + 2, "%d:%d:%d:%ld", n, 4) != 4) return PARSE_ERROR_GENERIC;
		// Levels index the 128 level counters of the race allocation table.
		if (!info_in(n[0], 0, 127)) return PARSE_ERROR_GENERIC;
		PUT_NUM(r_ptr->level, n[0]);
		PUT_NUM(r_ptr->rarity, n[1]);
		// A weight of 0 is stored as 100, so no race read from a W: line keeps a zero weight.
		PUT_NUM(r_ptr->weight, n[2] ? n[2] : 100);
		PUT_NUM(r_ptr->mexp, n[3]);
		return 0;

	case 'E':
		if (info_scan(buf + 2, "%d:%d:%d:%d:%d:%d", n, 6) != 6)
			return PARSE_ERROR_GENERIC;
		// The first number counts weapons and the third arms. Two weapons on one arm ends the
		// program through quit instead of returning a parse error, and it does so before any body
		// part is stored.
		if (n[2] < n[0]) quit(format("r_info.txt: モンスター %d の武器の数 %d が腕の数 %d を超えている。", (int)idx, (int)n[0], (int)n[2]));
		// The parts are stored in the order of the line. n holds six numbers, so BODY_PART_KINDS
		// must not grow past six without a longer scan.
		for (int i = 0; i < BODY_PART_KINDS; i++) PUT_NUM(r_ptr->body_parts[i], n[i]);
		return 0;

	case 'O':
		return read_theme(buf + 2, &r_ptr->drops);

	case 'B': {
		int slot;
		// A slot counts as free while its method is 0, so blows fill the slots in file order. One
		// more line than MONSTER_BLOWS is refused.
		for (slot = 0; slot < MONSTER_BLOWS; slot++) {
			if (!r_ptr->blow[slot].method) break;
		}
		if (slot == MONSTER_BLOWS) return PARSE_ERROR_GENERIC;

		int method, effect;
		char *t;
		errr e = read_blow_names(buf + 2, &method, &effect, &t);
		if (e) return e;

		// The dice may be left out: "B:HIT:HURT" stores 0d0. With "2d6" the count comes from the
		// start of the text and the sides from after the 'd'; without a 'd' the sides stay 0.
		s32b dd = 0, ds = 0;
		if (t) {
			cptr d = strchr(t, 'd');
			dd = read_number(t);
			if (d) ds = read_number(d + 1);
		}
		monster_blow *b = &r_ptr->blow[slot];
		PUT_NUM(b->d_dice, dd);
		PUT_NUM(b->d_side, ds);
		b->method = (byte)method;
		b->effect = (byte)effect;
		return 0;
	}

	case 'F':
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_basic_flag(r_ptr, what); });

	case 'S':
		return spell_list(buf + 2, &r_ptr->freq_inate, &r_ptr->freq_spell,
		    [&](cptr what) { return grab_one_spell_flag(r_ptr, what); });

	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

// The texts of the player ghost, written over the last race.
static const char ghost_name[] = "Nobody, the Undefined Ghost";
// Both names must fit 64 bytes with their terminators, and so must the text: end_r_info copies
// them into fixed slots of that size without measuring them.
static const char ghost_jname[] = "見知らぬプレイヤーのゴースト『名無し』";
static const char ghost_text[] = "それには何故だか親しみを感じる...";

// Runs before the frame counts the last terminators, so the ghost's strings
// start one past the current sizes.
static errr end_r_info(void)
{
	header *h = r_head;
	// The ghost needs 128 name bytes and 64 text bytes past the file's own;
	// a file that leaves no room for them is refused rather than overrun.
	if ((u64b)h->names_size + 1 + 128 > (u64b)fake_name_size || (u64b)h->texts_size + 1 + 64 > (u64b)fake_text_size)
		return PARSE_ERROR_OUT_OF_MEMORY;
	// With no record there is no last race to turn into the ghost, and the sizes stay as they
	// were.
	if (!h->record_count) return 0;

	monster_race *g = &r_info[h->record_count - 1];
	// With names_size at 1000 the name goes to 1001 and the Japanese name to 1065. The 128 bytes
	// end at 1128, which is also the new names_size, so the size again points at a terminator, as
	// the frame expects.
	g->name = h->names_size + 1;
	g->jname = g->name + 64;
	g->text = h->texts_size + 1;
	memset(r_name + g->name, 0, 128);
	memset(r_text + g->text, 0, 64);
	memcpy(r_name + g->name, ghost_name, sizeof(ghost_name));
	memcpy(r_name + g->jname, ghost_jname, sizeof(ghost_jname));
	memcpy(r_text + g->text, ghost_text, sizeof(ghost_text));
	h->names_size += 128;
	h->texts_size += 64;
	g->d_attr = g->x_attr = 1;
	g->d_char = g->x_char = 'G';
	// The flags are added to those the last race already had from the file; its other fields not
	// set here also stay.
	g->flags1 |= RF1_UNIQUE | RF1_NEVER_BLOW | RF1_NEVER_MOVE;
	g->hdice = g->hside = 1;
	g->mexp = 1;

	// The file marks the races that stay out of the dungeon; in memory bit 0
	// says the opposite, so that an unmarked race lives in the dungeon.
	for (int i = 1; i < h->record_count; i++) {
		monster_race *p = &r_info[i];
		// The flip must happen once per parse, as a second pass would turn the meaning back.
		// Record 0 is skipped, while the ghost in the last record is flipped like the others.
		p->flags8 ^= RF8_DUNGEON;
		// The dungeon bit is masked out of the test, so a race whose only other flag here is
		// RF8_WILD_TOO gets the dungeon and all four wild places, whatever the file said of the
		// dungeon. One more flag in this word and the race keeps its own set.
		if ((p->flags8 & ~(u32b)RF8_DUNGEON) == (u32b)RF8_WILD_TOO)
			p->flags8 = RF8_DUNGEON | RF8_WILD_TOWN | RF8_WILD_WASTE | RF8_WILD_WOOD | RF8_WILD_GRASS;
	}
	return 0;
}

// Hands the frame the hooks of this table: open_r_record starts a race, parse_r_line takes its
// further lines, and end_r_info adds the ghost and flips the dungeon bits once the file is read.
errr init_r_info_txt(FILE *fp, char *buf)
{
	info_parser p = {};
	p.head = r_head;
	p.name_buf = r_name;
	p.text_buf = r_text;
	p.strict = false;
	p.open = open_r_record;
	p.line = parse_r_line;
	p.end = end_r_info;
	return init_info_txt(fp, buf, &p);
}

// ---- monster egos ----

// The modifier character of an ego number: + add, - subtract, = set, % percent.
byte monster_ego_modify(char c)
{
	switch (c) {
	case '+': return MEGO_ADD;
	case '-': return MEGO_SUB;
	case '=': return MEGO_FIX;
	case '%': return MEGO_PRCT;
	default:
		// An unknown character is only reported and then taken as an addition, so the line goes on
		// being parsed.
		msg_format("未知のエゴ・モンスター修正 '%c'。", c);
		return MEGO_ADD;
	}
}

// Packs value and modifier as value * 4 + code, refusing what the field cannot hold.
template <class T>
static bool put_mod(T &field, s32b c, s32b v)
{
	// The code takes the low two bits, so a value may use only a quarter of the field's range. A
	// byte holds up to 63, as 63 * 4 + 3 is 255; an s16b holds up to 8191. An unsigned field
	// refuses negative values. The product is made in 64 bits so that it cannot overflow before
	// the cast.
	byte code = monster_ego_modify((char)c);
	if (v > (s32b)(std::numeric_limits<T>::max() / 4) || v < (s32b)(std::numeric_limits<T>::min() / 4)) return false;
	field = (T)((s64b)v * 4 + code);
	return true;
}

// Returns from the function that uses it when the value does not fit, so it belongs only in
// functions returning errr.
#define PUT_MOD(field, c, v) \
	do { \
		if (!put_mod((field), (c), (v))) return PARSE_ERROR_GENERIC; \
	} while (0)

// Sets a flag in the words a race must have when need is true, and in those it must not have
// otherwise.
static errr grab_one_ego_flag(monster_ego_kind *re_ptr, cptr what, bool need)
{
	bool ok = need ? grab_basic_monster_flag(&re_ptr->need_flags1, &re_ptr->need_flags2, &re_ptr->need_flags3,
	                     &re_ptr->need_flags7, &re_ptr->need_flags8, &re_ptr->need_flags9, what)
	               : grab_basic_monster_flag(&re_ptr->forbid_flags1, &re_ptr->forbid_flags2, &re_ptr->forbid_flags3,
	                     &re_ptr->forbid_flags7, &re_ptr->forbid_flags8, &re_ptr->forbid_flags9, what);
	return monster_flag_found(ok, what);
}

// With add true the flag goes into the words an ego gives to its race, otherwise into those it
// takes away.
static errr grab_one_basic_ego_flag(monster_ego_kind *re_ptr, cptr what, bool add)
{
	bool ok = add ? grab_basic_monster_flag(&re_ptr->add_flags1, &re_ptr->add_flags2, &re_ptr->add_flags3,
	                    &re_ptr->add_flags7, &re_ptr->add_flags8, &re_ptr->add_flags9, what)
	              : grab_basic_monster_flag(&re_ptr->remove_flags1, &re_ptr->remove_flags2, &re_ptr->remove_flags3,
	                    &re_ptr->remove_flags7, &re_ptr->remove_flags8, &re_ptr->remove_flags9, what);
	return monster_flag_found(ok, what);
}

static errr grab_one_spell_ego_flag(monster_ego_kind *re_ptr, cptr what, bool add)
{
	bool ok = add ? grab_spell_monster_flag(&re_ptr->add_flags4, &re_ptr->add_flags5, &re_ptr->add_flags6, what)
	              : grab_spell_monster_flag(&re_ptr->remove_flags4, &re_ptr->remove_flags5, &re_ptr->remove_flags6, what);
	return monster_flag_found(ok, what);
}

// Counters of the ego being read, reset by its N: line.
static int ego_blows;
static int ego_need_chars;
static int ego_forbid_chars;

// Name lists of F: and H: lines: "R_CHAR_c" names a symbol, anything else a flag.
static errr ego_char_or_flag(monster_ego_kind *re_ptr, cptr what, bool need)
{
	// Only the one byte after "R_CHAR_" is used. A bare "R_CHAR_" names no symbol and falls
	// through to the flag lookup.
	if (!strncmp(what, "R_CHAR_", 7) && what[7]) {
		char *chars = need ? re_ptr->need_char : re_ptr->forbid_char;
		// A reference, so the increment below reaches the static counter and the next name of this
		// ego goes one place further.
		int &count = need ? ego_need_chars : ego_forbid_chars;
		// Symbols past the fifth are dropped: the record has room for five.
		if (count < MEGO_CHARS) chars[count++] = what[7];
		return 0;
	}
	return grab_one_ego_flag(re_ptr, what, need);
}

static errr open_re_record(int idx, u32b name)
{
	monster_ego_kind *re_ptr = &re_info[idx];
	if (name) re_ptr->name = re_ptr->jname = name;
	// Without this reset a new ego would go on filling slots where the last one stopped, and would
	// soon be refused its blows.
	ego_blows = ego_need_chars = ego_forbid_chars = 0;
	memset(re_ptr->need_char, 0, sizeof(re_ptr->need_char));
	memset(re_ptr->forbid_char, 0, sizeof(re_ptr->forbid_char));
	memset(re_ptr->blow, 0, sizeof(re_ptr->blow));
	memset(re_ptr->blow_mod, 0, sizeof(re_ptr->blow_mod));
	return 0;
}

static errr parse_re_line(char *buf, int idx)
{
	monster_ego_kind *re_ptr = &re_info[idx];
	s32b n[12];
	switch (buf[0]) {
	case 'J':
		return info_store_name(re_head, re_name, buf + 2, &re_ptr->jname);

	case 'G':
		// The tests stop at the first missing byte, so a short line is never read past its end.
		// The symbol stands at buf[2] and the colour at buf[4]; "*" in either place stores
		// MEGO_KEEP.
		if (!buf[2] || !buf[3] || !buf[4]) return PARSE_ERROR_GENERIC;
		re_ptr->d_char = (buf[2] == '*') ? (char)MEGO_KEEP : buf[2];
		if (buf[4] == '*') {
			re_ptr->d_attr = MEGO_KEEP;
		} else {
			int a = color_char_to_attr(buf[4]);
			if (a < 0) return PARSE_ERROR_GENERIC;
			re_ptr->d_attr = (byte)a;
		}
		return 0;

	case 'I':
		// Six pairs of modifier and number. In "+10:%50d=8:+0:-5:+0" speed gains 10, the hit dice
		// become 50 percent, their sides are set to 8 and ac loses 5. The speed is stored as 10 *
		// 4 + MEGO_ADD.
		if (info_scan(buf + 2, "%c%d:%c%dd%c%d:%c%d:%c%d:%c%d", n, 12) != 12) return PARSE_ERROR_GENERIC;
		PUT_MOD(re_ptr->speed, n[0], n[1]);
		PUT_MOD(re_ptr->hdice, n[2], n[3]);
		PUT_MOD(re_ptr->hside, n[4], n[5]);
		PUT_MOD(re_ptr->aaf, n[6], n[7]);
		PUT_MOD(re_ptr->ac, n[8], n[9]);
		PUT_MOD(re_ptr->sleep, n[10], n[11]);
		return 0;

	case 'W':
		// Rarity is the one plain number here and carries no modifier. The last letter must be
		// present; 'B' sets before, and any other letter clears it.
		if (info_scan(buf + 2, "%c%d:%d:%c%d:%c%ld:%c", n, 8) != 8) return PARSE_ERROR_GENERIC;
		PUT_MOD(re_ptr->level, n[0], n[1]);
		PUT_NUM(re_ptr->rarity, n[2]);
		PUT_MOD(re_ptr->weight, n[3], n[4]);
		PUT_MOD(re_ptr->mexp, n[5], n[6]);
		re_ptr->before = (n[7] == 'B');
		return 0;

	case 'B': {
		// Slots are counted, not searched for a zero method as with races, so a line whose method
		// is "*" still uses one up.
		if (ego_blows >= MONSTER_BLOWS) return PARSE_ERROR_GENERIC;
		int method, effect;
		char *t;
		errr e = read_blow_names(buf + 2, &method, &effect, &t);
		if (e) return e;
		// The dice may be left out for a race but not for an ego.
		if (!t) return PARSE_ERROR_GENERIC;
		if (info_scan(t, "%c%dd%c%d", n, 4) != 4) return PARSE_ERROR_GENERIC;
		monster_blow *b = &re_ptr->blow[ego_blows];
		PUT_NUM(b->d_dice, n[1]);
		PUT_NUM(b->d_side, n[3]);
		b->method = (byte)method;
		b->effect = (byte)effect;
		// Blow dice keep their numbers plain and their modifiers apart, [0] for the count and [1]
		// for the sides, unlike the packed fields of the I: line.
		re_ptr->blow_mod[ego_blows][0] = monster_ego_modify((char)n[0]);
		re_ptr->blow_mod[ego_blows][1] = monster_ego_modify((char)n[2]);
		ego_blows++;
		return 0;
	}

	case 'F':
	case 'H': {
		bool need = (buf[0] == 'F');
		return info_flag_list(buf + 2, [&](cptr what) { return ego_char_or_flag(re_ptr, what, need); });
	}

	case 'M':
		return info_flag_list(buf + 2, [&](cptr what) { return grab_one_basic_ego_flag(re_ptr, what, true); });

	case 'O':
		return info_flag_list(buf + 2, [&](cptr what) -> errr {
			// MF_ALL marks all six basic words for removal. The spell words 4 to 6 are untouched,
			// as they have their own MF_ALL on the T: line.
			if (streq(what, "MF_ALL")) {
				re_ptr->remove_flags1 = re_ptr->remove_flags2 = re_ptr->remove_flags3 = 0xFFFFFFFFUL;
				re_ptr->remove_flags7 = re_ptr->remove_flags8 = re_ptr->remove_flags9 = 0xFFFFFFFFUL;
				return 0;
			}
			return grab_one_basic_ego_flag(re_ptr, what, false);
		});

	case 'S':
		return spell_list(buf + 2, &re_ptr->freq_inate, &re_ptr->freq_spell,
		    [&](cptr what) { return grab_one_spell_ego_flag(re_ptr, what, true); });

	case 'T':
		return info_flag_list(buf + 2, [&](cptr what) -> errr {
			if (streq(what, "MF_ALL")) {
				re_ptr->remove_flags4 = re_ptr->remove_flags5 = re_ptr->remove_flags6 = 0xFFFFFFFFUL;
				return 0;
			}
			return grab_one_spell_ego_flag(re_ptr, what, false);
		});

	default:
		return PARSE_ERROR_UNDEFINED_DIRECTIVE;
	}
}

errr init_re_info_txt(FILE *fp, char *buf)
{
	// The zeroed parser leaves the end hook null: egos need no work after their last line.
	info_parser p = {};
	p.head = re_head;
	p.name_buf = re_name;
	p.text_buf = nullptr; // the egos keep names only
	p.strict = false;
	p.open = open_re_record;
	p.line = parse_re_line;
	return init_info_txt(fp, buf, &p);
}

// ---- the tables ----

header *r_head;
// These pointers are filled through their addresses in the tables below, and the parsers above
// index them directly, so they must be set up before a line is parsed.
monster_race *r_info;
char *r_name;
char *r_text;

header *re_head;
monster_ego_kind *re_info;
char *re_name;

// One less than the array, for the closing null: 25 methods and 34 effects, so the highest valid
// numbers are 24 and 33.
#define BLOW_METHODS ((int)N_ELEMENTS(r_info_blow_method) - 1)
#define BLOW_EFFECTS ((int)N_ELEMENTS(r_info_blow_effect) - 1)

// Checks every record for values used as offsets or indices. The level bound repeats the 0 to 127
// limit of the W: line, so the two must change together.
static errr r_check(void)
{
	for (int i = 0; i < r_head->record_count; i++) {
		const monster_race *r = &r_info[i];
		INFO_CHECK(info_offset_ok(r->name, r_head->names_size) && info_offset_ok(r->jname, r_head->names_size));
		INFO_CHECK(info_offset_ok(r->text, r_head->texts_size));
		INFO_CHECK(r->d_attr < 16 && r->level < 128);
		for (int j = 0; j < MONSTER_BLOWS; j++) INFO_CHECK(r->blow[j].method < BLOW_METHODS && r->blow[j].effect < BLOW_EFFECTS);
	}
	return 0;
}

static errr re_check(void)
{
	for (int i = 0; i < re_head->record_count; i++) {
		const monster_ego_kind *e = &re_info[i];
		INFO_CHECK(info_offset_ok(e->name, re_head->names_size) && info_offset_ok(e->jname, re_head->names_size));
		// An ego's colour may also be MEGO_KEEP, which lies outside the 16 real ones.
		INFO_CHECK(e->d_attr < 16 || e->d_attr == MEGO_KEEP);
		for (int j = 0; j < MONSTER_BLOWS; j++) {
			INFO_CHECK(e->blow[j].method < BLOW_METHODS && e->blow[j].effect < BLOW_EFFECTS);
			// Relies on MEGO_PRCT being the highest modifier code; a new code above it would be
			// refused here and would no longer fit the two bits put_mod leaves.
			INFO_CHECK(e->blow_mod[j][0] <= MEGO_PRCT && e->blow_mod[j][1] <= MEGO_PRCT);
		}
	}
	return 0;
}

const info_table r_info_table = {
	"r_info.txt",
	"r_info.raw",
	1,
	{ { (header **)&r_head, &max_r_idx, (u16b)sizeof(monster_race), (void **)&r_info, &r_name, &r_text, FALSE } },
	0,
	{},
	init_r_info_txt,
	r_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

// The egos keep no texts: the one terminator the frame counts is written
// as padding and skipped on reading.
const info_table re_info_table = {
	"re_info.txt",
	"re_info.raw",
	1,
	{ { (header **)&re_head, &max_re_idx, (u16b)sizeof(monster_ego_kind), (void **)&re_info, &re_name, nullptr, TRUE } },
	0,
	{},
	init_re_info_txt,
	re_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

errr init_r_info(void)
{
	return init_info(&r_info_table);
}

errr init_re_info(void)
{
	return init_info(&re_info_table);
}

// Loads the races from an already open cache through the same table entry as init_r_info, so both
// ways fill the same pointers.
errr init_r_info_raw(int fd)
{
	return info_read_cache(&r_info_table, fd);
}

errr init_re_info_raw(int fd)
{
	return info_read_cache(&re_info_table, fd);
}
