// Wishes: the player types the name of an object or a monster and gets it.
// The text is cleaned, read as an object kind with an ego (also for a
// store's order), else as a monster race with an ego and a side. The typed
// text is only ever compared against names; it is never printed, used as a
// format or opened as a file.
#include "player/xtra2.h"

#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

// The wished text: an 80-byte field.
#define WISH_LEN 80
// Room for a full object or monster name in either language.
#define WISH_NAME_LEN 160
// How often a name is rebuilt when the roll gave it an ego or an artifact
// nobody asked for.
#define WISH_REBUILDS 10

void clean_wish_name(char *in, char *out)
{
	strlower(in);
	cptr s = in;
	while (*s == ' ') s++;
	char *o = out;
	for (; *s; s++) {
		if (*s == ' ' && s[1] == ' ') continue;
		*o++ = *s;
	}
	*o = '\0';
	while (o > out && o[-1] == ' ') *--o = '\0';
}

// Set when the object matcher has refused a forbidden object aloud.
static bool wish_refused;

namespace {

// Copies src into dst (size bytes), cut at a character boundary.
void wish_copy(char *dst, cptr src, size_t size)
{
	size_t n = 0;
	while (src[n]) {
		size_t len = (size_t)jchar_len(src + n);
		if (n + len >= size) break;
		n += len;
	}
	std::memcpy(dst, src, n);
	dst[n] = '\0';
}

// Names of one built object in both languages, lower-cased.
struct wish_names {
	char en[WISH_NAME_LEN];
	char ja[WISH_NAME_LEN];
};

void name_object(const object_type *o_ptr, wish_names *n)
{
	bool old_english = english_object;
	english_object = TRUE;
	object_desc(n->en, o_ptr, FALSE, 0);
	english_object = FALSE;
	object_desc(n->ja, o_ptr, FALSE, 0);
	english_object = old_english;
	strlower(n->en);
	strlower(n->ja);
}

// The names of kind k with ego e (0 none), as the player would see them on
// a known object. They depend on the kind and the ego alone, so no object
// is rolled for them: reading a text teaches no flavour, tells nothing of
// the level and uses up no random artifact.
void name_wish_object(object_type *o_ptr, int k, int e, wish_names *n)
{
	bool old_aware = k_info[k].aware;
	object_prep(o_ptr, k);
	o_ptr->name2 = (s16b)e;
	object_aware(o_ptr);
	object_known(o_ptr);
	name_object(o_ptr, n);
	k_info[k].aware = old_aware;
}

// The granted object of kind k with ego e, rolled as a new object of this
// depth would be. A roll that adds an ego of its own or makes an artifact
// would no longer be the object wished for, and is made again; the rolls
// that are thrown away tell nothing of the level and announce nothing.
void roll_wish_object(object_type *o_ptr, int k, int e)
{
	s16b old_rating = rating;
	bool old_good = good_item_flag;
	bool old_peek = cheat_peek;
	s8b old_precog = p_ptr->precognition;
	cheat_peek = FALSE;
	p_ptr->precognition = 0;
	for (int tries = 0; tries < WISH_REBUILDS; tries++) {
		object_prep(o_ptr, k);
		o_ptr->name1 = 0;
		o_ptr->name2 = (s16b)e;
		apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
		if (o_ptr->name2 == e && !o_ptr->name2b && !o_ptr->name1 && !o_ptr->art_name) break;
	}
	rating = old_rating;
	good_item_flag = old_good;
	cheat_peek = old_peek;
	p_ptr->precognition = old_precog;
	object_aware(o_ptr);
	object_known(o_ptr);
}

bool ego_fits_kind(int e, const object_kind *k_ptr)
{
	const ego_item_type *e_ptr = &e_info[e];
	if (!e_ptr->name) return FALSE;
	for (int j = 0; j < MAX_EGO_TVALS; j++) {
		if (e_ptr->tval[j] == k_ptr->tval && e_ptr->min_sval[j] <= k_ptr->sval && k_ptr->sval <= e_ptr->max_sval[j])
			return TRUE;
	}
	return FALSE;
}

// The text names the kind when it holds the kind's plain name in either
// language (at a character boundary).
bool names_contain(cptr text, const wish_names *n)
{
	return (n->en[0] && jstrstr(text, n->en)) || (n->ja[0] && jstrstr(text, n->ja));
}

bool names_equal(cptr text, const wish_names *n)
{
	return (n->en[0] && streq(text, n->en)) || (n->ja[0] && streq(text, n->ja));
}

} // namespace

bool test_object_wish(char *name, object_type *o_ptr, object_type *forge, cptr what)
{
	if (!name || !o_ptr || !forge || !k_info) return FALSE;
	// English names compare without case: the text is lower-cased like them.
	char text[WISH_NAME_LEN];
	wish_copy(text, name, sizeof(text));
	strlower(text);

	wish_names n;
	for (int k = 0; k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		if (!k_ptr->name) continue;
		if (k_ptr->flags3 & (TR3_NORM_ART | TR3_INSTA_ART)) continue;
		if (k_ptr->tval == TV_GOLD) continue;

		name_wish_object(forge, k, 0, &n);
		if (!names_contain(text, &n)) continue;

		if (k_ptr->tval == TV_STAFF && k_ptr->sval == 31) {
			msg_format("新たな願いを%sことはできない!", what);
			wish_refused = TRUE;
			return FALSE;
		}

		// The egos first, the highest number first; the plain kind last.
		for (int e = max_e_idx - 1; e >= 0; e--) {
			if (e > 0 && !ego_fits_kind(e, k_ptr)) continue;
			name_wish_object(forge, k, e, &n);
			if (!names_equal(text, &n)) continue;
			roll_wish_object(forge, k, e);
			if (o_ptr != forge) object_copy(o_ptr, forge);
			return TRUE;
		}
	}
	return FALSE;
}

namespace {

struct wish_side {
	cptr word;
	int status;
};

// The words that choose the side of a wished monster, in the order they
// are tried; MSTATUS_COMPANION falls back to a pet when there is no room.
const wish_side wish_sides[] = {
	{ "enemy ", MSTATUS_ENEMY },
	{ "neutral ", MSTATUS_NEUTRAL },
	{ "friendly ", MSTATUS_FRIEND },
	{ "pet ", MSTATUS_PET },
	{ "companion ", MSTATUS_COMPANION },
	{ "敵の", MSTATUS_ENEMY },
	{ "中立の", MSTATUS_NEUTRAL },
	{ "友好的な", MSTATUS_FRIEND },
	{ "ペットの", MSTATUS_PET },
	{ "仲間の", MSTATUS_COMPANION },
};

// The side the text asks for; *rest is left at the monster's name.
int read_wish_side(cptr text, cptr *rest)
{
	*rest = text;
	for (const wish_side &s : wish_sides) {
		if (!prefix(text, s.word)) continue;
		*rest = text + std::strlen(s.word);
		if (s.status != MSTATUS_COMPANION) return s.status;
		return can_create_companion() ? MSTATUS_COMPANION : MSTATUS_PET;
	}
	return MSTATUS_ENEMY;
}

// The race's names, with the ego's (0 none), lower-cased.
void name_monster(int r, int e, wish_names *n)
{
	const monster_race *r_ptr = &r_info[r];
	char race_en[WISH_NAME_LEN];
	wish_copy(race_en, r_name + r_ptr->name, sizeof(race_en));
	cptr race_ja = r_ptr->jname ? r_name + r_ptr->jname : "";
	if (!e) {
		wish_copy(n->en, race_en, sizeof(n->en));
		wish_copy(n->ja, race_ja, sizeof(n->ja));
	} else {
		const monster_ego_kind *re_ptr = &re_info[e];
		cptr ego_en = re_name + re_ptr->name;
		cptr ego_ja = re_ptr->jname ? re_name + re_ptr->jname : "";
		if (re_ptr->before) strnfmt(n->en, sizeof(n->en), "%s %s", ego_en, race_en);
		else strnfmt(n->en, sizeof(n->en), "%s %s", race_en, ego_en);
		if (race_ja[0] && ego_ja[0]) strnfmt(n->ja, sizeof(n->ja), "%sの%s", race_ja, ego_ja);
		else n->ja[0] = '\0';
	}
	strlower(n->en);
	strlower(n->ja);
}

// A grid near the player for the wished monster: open floor inside the
// level when one turns up within 100 draws, else the last grid drawn.
void wish_monster_spot(int *yp, int *xp)
{
	int y = py, x = px;
	for (int tries = 0; tries < 100; tries++) {
		scatter(&y, &x, py, px, 5, 0);
		if (in_bounds_inner(y, x) && cave_floor_grid(&cave[y][x])) break;
	}
	*yp = y;
	*xp = x;
}

// The monster the text names, placed near the player: FALSE when the text
// names no race.
bool wish_monster(cptr text)
{
	if (!r_info || !re_info) return FALSE;
	cptr name;
	int status = read_wish_side(text, &name);

	wish_names n;
	// The last race of the table is never wished for.
	for (int r = 1; r < max_r_idx - 1; r++) {
		const monster_race *r_ptr = &r_info[r];
		if (!r_ptr->name) continue;
		if (r_ptr->flags9 & (RF9_SPECIAL_GENE | RF9_NEVER_GENE)) continue;
		if (r_ptr->flags1 & RF1_UNIQUE) continue;

		name_monster(r, 0, &n);
		if (!names_contain(name, &n)) continue;

		for (int e = max_re_idx - 1; e >= 0; e--) {
			if (e > 0 && (!re_info[e].name || !mego_ok(r, e))) continue;
			name_monster(r, e, &n);
			if (!names_equal(name, &n)) continue;

			int y, x;
			wish_monster_spot(&y, &x);
			if (place_monster_one(y, x, r, e, FALSE, status)) msg_print("願いがかなった！");
			return TRUE;
		}
	}
	return FALSE;
}

} // namespace

void make_wish(void)
{
	char buf[WISH_LEN] = "";
	if (!get_string("何を願う? ", buf, WISH_LEN)) return;

	char text[WISH_LEN];
	clean_wish_name(buf, text);
	if (jstrstr(text, "wish") || jstrstr(text, "願い")) {
		msg_print("新たな願いを願うことはできない！");
		return;
	}

	object_type forge, work;
	object_wipe(&forge);
	object_wipe(&work);
	wish_refused = FALSE;
	if (test_object_wish(text, &forge, &work, "願う")) {
		msg_print("願いがかなった！");
		drop_near(&forge, -1, py, px);
		return;
	}
	// A text that names nothing at all is not passed over in silence (the
	// refusal of a forbidden object has been said already).
	if (!wish_monster(text) && !wish_refused) msg_print("そのようなものはこの世のどこにも見当たらない。");
}
