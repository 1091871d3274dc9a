// How each grid looks, and putting it on the terminal: memory, lighting
// shades, found traps, objects, visible monsters, the player, hallucination,
// and the reduced map of the whole level.
#include "map/cave.h"

#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"

// The look of each flavour code, as the preference files set it.
byte misc_to_attr[256];
// Indexed by an object kind's flavor. object_look reads these two tables only when that number is
// not 0, and then even when the data files' own looks are asked for.
char misc_to_char[256];

// Lit but out of view, and remembered but unlit (or blind), by colour.
static const byte dark_attrs[16] = { 0, 9, 8, 3, 4, 5, 6, 7, 8, 2, 10, 11, 4, 5, 6, 7 };
// Both tables are indexed with the low four bits of a colour, so sixteen entries cover every
// index. Colour 4 stays 4 in dark_attrs but becomes 8 here.
static const byte darker_attrs[16] = { 0, 9, 8, 2, 8, 8, 8, 8, 8, 2, 8, 2, 2, 2, 2, 2 };

// The entry count must match the rand_int(7) in get_shimmer_color.
static const byte shimmer_colors[7] = {
	TERM_RED,
	TERM_L_RED,
	TERM_WHITE,
	TERM_L_GREEN,
	TERM_BLUE,
	TERM_L_DARK,
	TERM_GREEN,
};

// The colours of each breath of a race's flags4, by bit; 0 = no colours,
// BREATH_ANY = any colour.
#define BREATH_ANY 255
// flag holds the whole flags4 bit, not its number; breath_lookup shifts the number into a mask
// before comparing.
struct breath_colors {
	u32b flag;
	byte first, second;
};
static const breath_colors breath_to_attr[] = {
	{ RF4_BR_ACID, TERM_SLATE, TERM_L_DARK },
	{ RF4_BR_ELEC, TERM_BLUE, TERM_L_BLUE },
	{ RF4_BR_FIRE, TERM_RED, TERM_L_RED },
	{ RF4_BR_COLD, TERM_WHITE, TERM_L_WHITE },
	{ RF4_BR_POIS, TERM_GREEN, TERM_L_GREEN },
	{ RF4_BR_NETH, TERM_L_GREEN, TERM_GREEN },
	{ RF4_BR_LITE, TERM_YELLOW, TERM_ORANGE },
	{ RF4_BR_DARK, TERM_L_DARK, TERM_SLATE },
	{ RF4_BR_CONF, TERM_L_UMBER, TERM_UMBER },
	{ RF4_BR_SOUN, TERM_YELLOW, TERM_L_UMBER },
	{ RF4_BR_CHAO, BREATH_ANY, BREATH_ANY },
	{ RF4_BR_DISE, TERM_VIOLET, TERM_VIOLET },
	{ RF4_BR_NEXU, TERM_L_RED, TERM_VIOLET },
	{ RF4_BR_TIME, TERM_L_BLUE, TERM_L_BLUE },
	{ RF4_BR_INER, TERM_L_WHITE, TERM_SLATE },
	{ RF4_BR_GRAV, TERM_L_WHITE, TERM_SLATE },
	{ RF4_BR_SHAR, TERM_UMBER, TERM_L_UMBER },
	{ RF4_BR_PLAS, TERM_ORANGE, TERM_RED },
	{ RF4_BR_WALL, TERM_UMBER, TERM_L_UMBER },
	{ RF4_BR_MANA, TERM_L_BLUE, TERM_WHITE },
	{ RF4_BR_NUKE, TERM_GREEN, TERM_L_GREEN },
	{ RF4_BR_DISI, TERM_WHITE, TERM_L_RED },
};

// A flags4 bit without a row gives 0 for both colours, which multi_hued_attr takes as nothing to
// add.
static void breath_lookup(int bit, byte *first, byte *second)
{
	u32b flag = 1UL << bit;
	for (const breath_colors &b : breath_to_attr) {
		if (b.flag == flag) {
			*first = b.first;
			*second = b.second;
			return;
		}
	}
	*first = *second = 0;
}

// A trap kind whose colour shifts with the place (the fourth trap-file flag).
#define TRAP_SHIFTING_COLOR 0x00000008L

// A string ends in a zero byte, so the picks from these two use sizeof - 1. The byte tables below
// have no such end and use the full sizeof.
static const char image_monster_hack[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
static const char image_object_hack[] = "?/|\\\"!$()_-=[]{},~";

static const byte image_monster_hack_ibm[] = {
	0x06,
	0x16,
	0x1F,
	0x83,
	0x84,
	0x85,
	0x86,
	0x87,
	0x88,
	0x89,
	0x8A,
	0x8D,
	0x8E,
	0x8F,
	0x90,
	0x91,
	0x92,
	0x95,
	0x96,
	0x99,
	0x9A,
	0x9B,
	0x9C,
	0x9D,
	0x9E,
	0x9F,
	0xA1,
	0xA5,
	0xA8,
	0xA9,
	0xAA,
	0xAF,
	0xB0,
	0xB2,
	0xB3,
	0xB4,
	0xB5,
	0xB6,
	0xB7,
	0xB8,
	0xBE,
	0xC7,
	0xCC,
	0xD1,
	0xD4,
	0xD5,
	0xD7,
	0xD9,
	0xDD,
	0xDE,
	0xDF,
	0xE0,
	0xE1,
	0xE2,
	0xE3,
	0xE5,
	0xE8,
	0xE9,
	0xE6,
	0xEA,
	0xEB,
	0xEC,
	0xED,
	0xEE,
	0xEF,
	0xF0,
	0xF1,
	0xF2,
	0xF3,
	0xF4,
	0xF5,
	0xF6,
	0xF7,
	0xF8,
	0xF9,
	0xFA,
	0xFB,
	0xFC,
	0xFD,
	0xFE,
};
static_assert(sizeof(image_monster_hack_ibm) == 80, "80 hallucinated monster symbols");

static const byte image_object_hack_ibm[] = {
	0x05,
	0x0B,
	0x0C,
	0x0E,
	0x0F,
	0x10,
	0x11,
	0x13,
	0x14,
	0x15,
	0x17,
	0x18,
	0x19,
	0x1C,
	0x1E,
	0x80,
	0x81,
	0x93,
	0x94,
	0x97,
	0xA4,
	0xA6,
	0xAB,
	0xAD,
	0xAE,
	0xBA,
	0xBB,
	0xBC,
	0xBD,
	0xC0,
	0xC1,
	0xC2,
	0xC3,
	0xC4,
	0xC8,
	0xC9,
	0xCA,
	0xCB,
	0xCD,
	0xCE,
	0xD3,
	0xDA,
	0xE7,
};
static_assert(sizeof(image_object_hack_ibm) == 43, "43 hallucinated object symbols");

// The reduced map keeps the most telling grid of each 3x3 block.
struct map_priority {
	byte feat;
	// 0 ends the table. The feature number cannot serve for that, since feature 0 also has a real
	// row with priority 2.
	byte priority;
};
static const map_priority priority_table[] = {
	{ 0, 2 },
	{ 1, 5 },
	{ 48, 10 },
	{ 51, 11 },
	{ 50, 12 },
	{ 49, 13 },
	{ 98, 14 },
	{ 4, 15 },
	{ 5, 15 },
	{ 32, 17 },
	{ 55, 19 },
	{ 54, 19 },
	{ 100, 19 },
	{ 187, 20 },
	{ 84, 20 },
	{ 85, 20 },
	{ 86, 20 },
	{ 88, 20 },
	{ 89, 20 },
	{ 87, 20 },
	{ 96, 20 },
	{ 97, 20 },
	{ 90, 20 },
	{ 91, 20 },
	{ 92, 20 },
	{ 93, 20 },
	{ 94, 20 },
	{ 2, 22 },
	{ 15, 22 },
	{ 6, 25 },
	{ 7, 25 },
	{ 180, 25 },
	{ 179, 25 },
	{ 14, 25 },
	{ 13, 25 },
	{ 0, 0 },
};

byte get_shimmer_color(void)
{
	return shimmer_colors[rand_int(7)];
}

// Gathers the main colour of each breath, without repeats, and picks one at random. Fire and cold
// give red or white; fire alone gives red or light red, because a single breath also lends its
// second colour.
byte multi_hued_attr(const monster_race *r_ptr)
{
	if (!r_ptr->freq_inate) return get_shimmer_color();

	byte allowed[32];
	int allowed_n = 0;
	int stored = 0;
	// Used only when the whole scan finds a single breath.
	byte second_of_first = 0;

	for (int i = 0; i < 32; i++) {
		if (!(r_ptr->flags4 & (1UL << i))) continue;
		byte first, second;
		breath_lookup(i, &first, &second);
		if (!first) continue;
		// randint(15) gives 1 to 15, so colour 0 is not drawn here.
		if (first == BREATH_ANY) return (byte)randint(15);

		stored++;
		// Counts breaths, not distinct colours. The sixth one means any colour will do, so allowed
		// holds at most five entries.
		if (stored == 6) return (byte)randint(15);

		bool seen = false;
		for (int j = 0; j < allowed_n; j++)
			if (allowed[j] == first) seen = true;
		if (!seen) allowed[allowed_n++] = first;

		if (stored == 1) second_of_first = second;
	}

	// Innate attacks without a coloured breath shimmer like a race that has none.
	if (!stored) return get_shimmer_color();
	if (stored == 1) allowed[allowed_n++] = second_of_first;
	return allowed[rand_int(allowed_n)];
}

// Picks a random monster look from one of three sources: race tiles, the symbol bytes of graphics
// mode 2, or plain letters. hack_map_info_default forces the letters, so that the result suits a
// plain text map.
void image_monster(byte *ap, char *cp)
{
	if (use_graphics && !hack_map_info_default && graphics_mode != 2) {
		// Gives 1 to max_r_idx - 2, leaving out race 0 and the last one.
		int n = 1 + rand_int(max_r_idx - 2);
		*cp = r_info[n].x_char;
		*ap = r_info[n].x_attr;
	} else if (graphics_mode == 2 && !hack_map_info_default) {
		*cp = (char)image_monster_hack_ibm[rand_int(sizeof(image_monster_hack_ibm))];
		*ap = (byte)randint(15);
	} else {
		*cp = image_monster_hack[rand_int(sizeof(image_monster_hack) - 1)];
		*ap = (byte)randint(15);
	}
}

void image_object(byte *ap, char *cp)
{
	if (use_graphics && !hack_map_info_default && graphics_mode != 2) {
		// Gives 1 to max_k_idx - 1, so unlike the monster pick the last entry can come up.
		int n = 1 + rand_int(max_k_idx - 1);
		*cp = k_info[n].x_char;
		*ap = k_info[n].x_attr;
	} else if (graphics_mode == 2 && !hack_map_info_default) {
		*cp = (char)image_object_hack_ibm[rand_int(sizeof(image_object_hack_ibm))];
		*ap = (byte)randint(15);
	} else {
		*cp = image_object_hack[rand_int(sizeof(image_object_hack) - 1)];
		*ap = (byte)randint(15);
	}
}

void image_random(byte *ap, char *cp)
{
	// Three times in four a monster, otherwise an object.
	if (rand_int(100) < 75) image_monster(ap, cp);
	else image_object(ap, cp);
}

// The look of a feature, as set by the user or from the data file.
static void feat_look(int f, byte *a, char *c)
{
	// f indexes the table directly, so the caller must pass a feature number below max_f_idx.
	const feature_kind *f_ptr = &f_info[f];
	if (hack_map_info_default) {
		*a = f_ptr->d_attr;
		*c = f_ptr->d_char;
	} else {
		*a = f_ptr->x_attr;
		*c = f_ptr->x_char;
	}
	if ((f_ptr->flags1 & FF1_ATTR_MULTI) && !avoid_other && !use_graphics) {
		// A 0 among the seven shimmer entries keeps the normal colour for this draw.
		byte s = f_ptr->shimmer[rand_int(7)];
		if (s) *a = s;
	}
}

// The trap part of a grid's look, shared by floors and other grids.
static void trap_look(const cave_grid *c_ptr, int f, bool keep_char, byte *a, char *c, byte *eap, char *ecp)
{
	// Without a valid trap number the look already worked out for the terrain stands.
	if (c_ptr->t_idx <= 0 || c_ptr->t_idx >= max_t_idx) return;
	const trap_kind *t_ptr = &t_info[c_ptr->t_idx];

	if (use_graphics && (t_ptr->g_attr || t_ptr->g_char)) {
		// Mode 4 puts the trap in the overlay pair and keeps the terrain tile beneath it; the
		// other tile modes replace the terrain tile.
		if (graphics_mode == 4) {
			*eap = t_ptr->g_attr;
			*ecp = t_ptr->g_char;
		} else {
			*a = t_ptr->g_attr;
			*c = t_ptr->g_char;
		}
		return;
	}
	// Floors turn into '^'. Doors keep their own character, and so does any grid whose caller sets
	// keep_char; these show the trap by colour alone.
	if (!keep_char && !(f_info[f].flags1 & FF1_DOOR)) *c = '^';
	// Worked out from the place, not at random, so redrawing gives the same colour: dungeon 4,
	// level 30, feature 1 makes 35, and 35 % 16 is colour 3.
	if (t_ptr->flags & TRAP_SHIFTING_COLOR) *a = (byte)((dungeon_type + dun_level + c_ptr->feat) % 16);
	else *a = t_ptr->color;
}

// The grid one step from (y, x) towards the player.
static const cave_grid *towards_player(int y, int x)
{
	// Each coordinate moves by at most one, so the step is diagonal when both differ. From (5, 9)
	// with the player at (8, 9) the result is (6, 9); the player's own grid gives itself.
	int yy = (y < py) ? (y + 1) : (y > py) ? (y - 1)
	                                       : y;
	int xx = (x < px) ? (x + 1) : (x > px) ? (x - 1)
	                                       : x;
	return &cave[yy][xx];
}

// The look of an object as the map shows it.
static void object_look(const object_type *o_ptr, byte *a, char *c)
{
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	if (k_ptr->flavor) *c = misc_to_char[k_ptr->flavor];
	else *c = hack_map_info_default ? k_ptr->d_char : k_ptr->x_char;

	if (k_ptr->flavor) *a = misc_to_attr[k_ptr->flavor];
	else *a = hack_map_info_default ? k_ptr->d_attr : k_ptr->x_attr;

	if ((k_ptr->flags5 & TR5_ATTR_MULTI) && !avoid_other && !use_graphics) *a = get_shimmer_color();
	// Comes last, so hallucination replaces even a shimmering colour.
	if (p_ptr->image) image_object(a, c);
}

// The first marked object of a pile, bounded against a damaged link.
static const object_type *first_marked(s16b o_idx)
{
	// A chain that loops back on itself ends after max_o_idx steps.
	for (int guard = 0; o_idx > 0 && o_idx < o_max && guard < max_o_idx; guard++) {
		const object_type *o_ptr = &o_list[o_idx];
		if (o_ptr->marked && o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx) return o_ptr;
		o_idx = o_ptr->next_o_idx;
	}
	return NULL;
}

// The shades every grid shares: darker when blind, yellow in torch light.
// In the new tile mode a shade is a neighbouring tile column instead.
// TRUE when one of them decided the look.
static bool shade_blind_or_torch(const cave_grid *c_ptr, bool mode4, byte *a, char *c)
{
	// Blindness is tested first, so a blind player's grids get the dark shade even where the torch
	// reaches.
	if (p_ptr->blind) {
		if (mode4) (*c)++;
		else *a = darker_attrs[*a & 0xF];
		return TRUE;
	}
	// Answers TRUE even when the yellow option is off or the colour is not white: a torch-lit grid
	// must not fall through to the caller's darkening steps.
	if (c_ptr->info & CAVE_PLAYER_LIT) {
		if (view_yellow_lite) {
			if (mode4) *c += 2;
			else if (*a == TERM_WHITE) *a = TERM_YELLOW;
		}
		return TRUE;
	}
	return FALSE;
}

// Some feature of the level's tables is drawn with this character.
static bool feature_drawn_as(char c)
{
	// Looks at the user-set characters only; map_info asks this before it shows the player as a
	// health digit.
	for (int f = 0; f < max_f_idx; f++)
		if (f_info[f].x_char == c) return TRUE;
	return FALSE;
}

// Builds the look in layers: terrain, trap and shade, then hallucination, object, monster and
// player, each writing over ap and cp. tap and tcp keep the terrain alone, taken before the later
// layers, and eap and ecp hold an overlay or 0.
void map_info(int y, int x, byte *ap, char *cp, byte *tap, char *tcp, byte *eap, char *ecp)
{
	const cave_grid *c_ptr = &cave[y][x];
	// The grid's own mimic wins over the feature's, and the real feature is used when the number
	// lies past the table. From here f decides the look, while c_ptr->feat still decides light
	// support and the trap exception.
	int feat_mimic = c_ptr->mimic ? c_ptr->mimic : f_info[c_ptr->feat].mimic;
	int f = (feat_mimic < max_f_idx) ? feat_mimic : c_ptr->feat;
	const feature_kind *f_ptr = &f_info[f];
	bool mode4 = use_graphics && graphics_mode == 4;
	// In mode 4 a shade is reached by adding to the tile character, so only features flagged for
	// it may be shaded.
	bool own_support = (f_info[c_ptr->feat].flags1 & FF1_SUPPORT_LIGHT) != 0;

	byte a;
	char c;
	*eap = 0;
	*ecp = 0;

	bool trap_found = (c_ptr->info & CAVE_TRAP_FOUND) && c_ptr->t_idx;

	if ((f_ptr->flags1 & FF1_FLOOR) && !(f_ptr->flags1 & FF1_REMEMBER)) {
		// Plain floor shows when remembered, or when seen at this moment: lit by the player, or
		// lit and in view. A blind player sees only the remembered ones.
		bool shown = (c_ptr->info & CAVE_MEMORISED) ||
		    (!p_ptr->blind &&
		        ((c_ptr->info & CAVE_PLAYER_LIT) || ((c_ptr->info & CAVE_LIT) && (c_ptr->info & CAVE_IN_VIEW))));
		if (!shown) {
			feat_look(FEAT_NONE, &a, &c);
		} else {
			feat_look(f, &a, &c);
			if (trap_found) trap_look(c_ptr, f, false, &a, &c, eap, ecp);

			// A found trap keeps its colour, so it skips the shading.
			if (view_special_lite && !p_ptr->wild_mode && !trap_found && (!use_graphics || (mode4 && own_support))) {
				if (shade_blind_or_torch(c_ptr, mode4, &a, &c)) {
				} else if (!(c_ptr->info & CAVE_LIT)) {
					// Remembered but unlit floor takes the darker table.
					if (mode4) c++;
					else a = darker_attrs[a & 0xF];
				} else if (!(c_ptr->info & CAVE_IN_VIEW)) {
					// Lit floor out of view is dimmed only with this option, and with the milder
					// table.
					if (view_bright_lite) {
						if (mode4) c++;
						else a = dark_attrs[a & 0xF];
					}
				}
			}
		}
	} else {
		// Being in view is not enough here, unlike for floors. note_spot must set the memory bit
		// before the grid is drawn, which is why finish_spot_set calls it ahead of lite_spot.
		if (!(c_ptr->info & CAVE_MEMORISED)) {
			feat_look(FEAT_NONE, &a, &c);
		} else {
			feat_look(f, &a, &c);
			// special is the store number on a shop grid, so each store can have its own look; a
			// number out of range keeps the shop feature's look.
			if (f == FEAT_SHOP && c_ptr->special >= 0 && c_ptr->special < max_st_idx) {
				const store_kind *st_ptr = &st_info[c_ptr->special];
				a = hack_map_info_default ? st_ptr->d_attr : st_ptr->x_attr;
				c = hack_map_info_default ? st_ptr->d_char : st_ptr->x_char;
			}
			// On feature 189 a found trap is left out and the grid is shaded as if it had none.
			bool trap_shown = trap_found && c_ptr->feat != 189;
			if (trap_shown) trap_look(c_ptr, f, true, &a, &c, eap, ecp);

			if (view_granite_lite && !p_ptr->wild_mode && !trap_shown && (!use_graphics || (mode4 && own_support))) {
				if (shade_blind_or_torch(c_ptr, mode4, &a, &c)) {
				} else if (view_bright_lite) {
					// Out of view is dimmed in both display styles; the two cases below change
					// only the colour display and leave tiles as they are.
					if (!(c_ptr->info & CAVE_IN_VIEW)) {
						if (mode4) c++;
						else a = dark_attrs[a & 0xF];
					} else if (!(c_ptr->info & CAVE_LIT)) {
						if (!mode4) a = dark_attrs[a & 0xF];
					} else if (!(towards_player(y, x)->info & CAVE_LIT)) {
						// A lit wall seen from a dark side: the neighbour nearer the player is
						// unlit, so the face the player sees is dimmed.
						if (!mode4) a = dark_attrs[a & 0xF];
					}
				}
			}
		}
	}

	// Staircases that lead to another dungeon.
	if (c_ptr->special && (f == FEAT_LESS || f == FEAT_MORE) && (!use_graphics || graphics_mode == 2))
		a = TERM_VIOLET;

	*tap = a;
	*tcp = c;
	*ap = a;
	*cp = c;

	// One draw in 256, and only on features up to 62. The terrain pair is already stored, so it
	// keeps the true look.
	if (p_ptr->image && !rand_int(256) && c_ptr->feat <= 62) image_random(ap, cp);

	// Objects; those of a monster trap are not shown.
	if (f != FEAT_MON_TRAP) {
		// Just one object of a pile is shown, the first marked one; unmarked objects above it are
		// passed over.
		const object_type *o_ptr = first_marked(c_ptr->o_idx);
		if (o_ptr) object_look(o_ptr, ap, cp);
	}

	// A monster.
	if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max) {
		const monster_type *m_ptr = &m_list[c_ptr->m_idx];
		if (m_ptr->r_idx > 0 && m_ptr->r_idx < max_r_idx) {
			const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
			// A mimic is drawn as the object it holds, whether or not the monster itself is
			// visible. Until that object is marked, the layers below show instead.
			if (r_ptr->flags9 & RF9_MIMIC) {
				s16b h = m_ptr->hold_o_idx;
				if (h > 0 && h < o_max && o_list[h].marked && o_list[h].k_idx > 0 && o_list[h].k_idx < max_k_idx)
					object_look(&o_list[h], ap, cp);
			} else if (m_ptr->ml) {
				*eap = 0;
				*ecp = 0;
				// The ego is an overlay tile of its own, drawn over the tile of the base race.
				if (mode4 && m_ptr->ego && m_ptr->ego < max_re_idx) {
					*eap = re_info[m_ptr->ego].g_attr;
					*ecp = re_info[m_ptr->ego].g_char;
				}
				// With tiles the base race gives the picture; otherwise the look comes from the
				// race combined with its ego.
				const monster_race *look = use_graphics ? &r_info[m_ptr->r_idx] : r_ptr;
				byte ma = hack_map_info_default ? look->d_attr : look->x_attr;
				char mc = hack_map_info_default ? look->d_char : look->x_char;

				// The top bit set in both values marks a tile, which is used as it stands: a
				// changed colour would pick a different tile.
				if (avoid_other || ((ma & 0x80) && (mc & 0x80))) {
					*ap = ma;
					*cp = mc;
				} else if (r_ptr->flags1 & RF1_ATTR_MULTI) {
					// A shapechanger gets a new random look at each draw.
					if (r_ptr->flags2 & RF2_SHAPECHANGER) {
						image_random(ap, cp);
					} else {
						*cp = mc;
						*ap = (r_ptr->flags2 & RF2_ATTR_ANY) ? (byte)randint(15) : multi_hued_attr(r_ptr);
					}
				} else if (!(r_ptr->flags1 & (RF1_CHAR_CLEAR | RF1_ATTR_CLEAR))) {
					*ap = ma;
					*cp = mc;
				} else if ((*ap & 0x80) || (*cp & 0x80)) {
					*ap = ma;
					*cp = mc;
				} else {
					// A clear character or colour leaves the value of the layer below, so the
					// monster takes on what it stands on. The case above avoids this when that
					// value has its top bit set, since half a tile cannot be mixed with a plain
					// look.
					if (!(r_ptr->flags1 & RF1_CHAR_CLEAR)) *cp = mc;
					if (!(r_ptr->flags1 & RF1_ATTR_CLEAR)) *ap = ma;
				}
				if (p_ptr->image) image_monster(ap, cp);
			}
		}
	}

	// The player.
	if (y == py && x == px && !(p_ptr->invisibility && !p_ptr->see_inv)) {
		// A body number past the race table falls back to race 0.
		int body = (p_ptr->body_monster < max_r_idx) ? p_ptr->body_monster : 0;
		const monster_race *r_ptr = &r_info[body];
		byte pa = hack_map_info_default ? r_ptr->d_attr : r_ptr->x_attr;
		char pc = hack_map_info_default ? r_ptr->d_char : r_ptr->x_char;
		if ((r_ptr->flags1 & RF1_ATTR_MULTI) && !avoid_other && !use_graphics) pa = get_shimmer_color();

		*eap = 0;
		*ecp = 0;
		if (mode4 && p_ptr->pracem && p_ptr->pracem < max_rmp_idx) {
			*eap = race_mod_info[p_ptr->pracem].g_attr;
			*ecp = race_mod_info[p_ptr->pracem].g_char;
		}

		// mhp is the divisor below, so it must be above 0. A player drawn with anything but '@'
		// keeps that symbol.
		if (!use_graphics && pc == '@' && player_char_health && p_ptr->mhp > 0) {
			// Tenths of full health: 35 of 100 gives 3 and shows '3', while 70 of 100 gives 7 and
			// keeps the '@'.
			int h = p_ptr->chp * 10 / p_ptr->mhp;
			if (h < 0) h = 0;
			// A digit some feature is drawn as (the gates' 0) would hide
			// the player among the map: the own symbol stays.
			if (h <= 6 && !feature_drawn_as((char)('0' + h))) pc = (char)('0' + h);
			// Below three tenths the colour warns too, even when the digit was refused.
			if (h <= 2) pa = TERM_L_RED;
		}
		if (use_graphics && player_symbols && graphics_mode == 3) {
			// The tile is addressed by class and race: class 3 and race 5 give 167 and 133.
			pa = (byte)(164 + p_ptr->pclass);
			pc = (char)(128 + p_ptr->prace);
		}
		*ap = pa;
		*cp = pc;
	}
}

// Lets the player learn what a grid in sight holds: objects are marked, and the terrain is
// remembered if the rules below allow it. Nothing is drawn, so callers follow it with lite_spot.
void note_spot(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];

	if (p_ptr->blind) return;
	if (!(c_ptr->info & CAVE_PLAYER_LIT) && !((c_ptr->info & CAVE_IN_VIEW) && (c_ptr->info & CAVE_LIT))) return;

	for (int guard = 0, o = c_ptr->o_idx; o > 0 && o < o_max && guard < max_o_idx; guard++) {
		o_list[o].marked = 1;
		o = o_list[o].next_o_idx;
	}
	if (c_ptr->m_idx > 0 && c_ptr->m_idx < m_max) {
		const monster_type *m_ptr = &m_list[c_ptr->m_idx];
		// map_info draws a mimic only through its marked object, so that object is marked here
		// like one on the floor.
		if (m_ptr->r_idx > 0 && m_ptr->r_idx < max_r_idx &&
		    (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags9 & RF9_MIMIC) && m_ptr->hold_o_idx > 0 &&
		    m_ptr->hold_o_idx < o_max)
			o_list[m_ptr->hold_o_idx].marked = 1;
	}

	// Placed after the object steps, so that things dropped on a grid already remembered are still
	// noticed.
	if (c_ptr->info & CAVE_MEMORISED) return;

	bool remember = false;
	u32b ff = f_info[c_ptr->feat].flags1;
	if (c_ptr->info & CAVE_TRAP_FOUND) {
		remember = true;
	} else if ((ff & FF1_FLOOR) && !(ff & FF1_REMEMBER)) {
		// Plain floor is remembered by option: torch-lit grids with one, permanently lit grids
		// with the other.
		remember = (view_torch_grids && (c_ptr->info & CAVE_PLAYER_LIT)) || (view_perma_grids && (c_ptr->info & CAVE_LIT));
	} else if (!(ff & FF1_NO_VISION)) {
		remember = true;
	} else {
		// A grid that blocks sight is learned when the torch lights it or the neighbour towards
		// the player is lit. Its own light is not enough, as that may fall on the far side.
		remember = (c_ptr->info & CAVE_PLAYER_LIT) || (towards_player(y, x)->info & CAVE_LIT);
	}
	if (remember) c_ptr->info |= CAVE_MEMORISED;
}

bool panel_contains(int y, int x)
{
	return y >= panel_row_min && y <= panel_row_max && x >= panel_col_min && x <= panel_col_max;
}

// The way to redraw one grid; grids outside the panel are ignored, so callers need not check.
void lite_spot(int y, int x)
{
	if (!panel_contains(y, x)) return;

	byte a, ta, ea;
	char c, tc, ec;
	map_info(y, x, &a, &c, &ta, &tc, &ea, &ec);
	Term_queue_char(x - panel_col_prt, y - panel_row_prt, a, c, ta, tc, ea, ec);
}

void prt_map(void)
{
	bool v;
	(void)Term_get_cursor(&v);
	(void)Term_set_cursor(FALSE);

	// The panel may reach past a small level, so the loops stop at the last real row and column.
	int ymax = MIN((int)panel_row_max, cur_hgt - 1);
	int xmax = MIN((int)panel_col_max, cur_wid - 1);
	for (int y = panel_row_min; y <= ymax; y++) {
		for (int x = panel_col_min; x <= xmax; x++) {
			byte a, ta, ea;
			char c, tc, ec;
			map_info(y, x, &a, &c, &ta, &tc, &ea, &ec);
			Term_queue_char(x - panel_col_prt, y - panel_row_prt, a, c, ta, tc, ea, ec);
		}
	}
	lite_spot(py, px);
	(void)Term_set_cursor(v);
}

void move_cursor_relative(int y, int x)
{
	Term_gotoxy(x - panel_col_prt, y - panel_row_prt);
}

void print_rel(char c, byte a, int y, int x)
{
	if (!panel_contains(y, x)) return;
	Term_draw(x - panel_col_prt, y - panel_row_prt, a, c);
}

#define MAP_HGT 24
// Both sizes include the border. The 22 by 66 cells inside, at 3x3 grids each, cover 66 rows and
// 198 columns; grids beyond that are left out.
#define MAP_WID 68

// Hands back the screen cell of the player, counted with the border: a player at (30, 100) is in
// row 11, column 34.
void display_map(int *cy, int *cx)
{
	bool old_special = view_special_lite;
	bool old_granite = view_granite_lite;
	// Shading must be off: the priority search compares colours with the features' plain ones, and
	// a dimmed grid would not match its row.
	view_special_lite = FALSE;
	view_granite_lite = FALSE;

	byte ma[MAP_HGT][MAP_WID];
	char mc[MAP_HGT][MAP_WID];
	byte mp[MAP_HGT][MAP_WID];
	for (int y = 0; y < MAP_HGT; y++) {
		for (int x = 0; x < MAP_WID; x++) {
			ma[y][x] = TERM_WHITE;
			mc[y][x] = ' ';
			mp[y][x] = 0;
		}
	}

	for (int x = 0; x < cur_wid; x++) {
		for (int y = 0; y < cur_hgt; y++) {
			int row = y / 3 + 1, col = x / 3 + 1;
			if (row >= MAP_HGT - 1 || col >= MAP_WID - 1) continue;

			byte a, ta, ea;
			char c, tc, ec;
			map_info(y, x, &a, &c, &ta, &tc, &ea, &ec);

			// A look without a row, such as that of most objects and monsters, counts as 20, so
			// features of 22 or 25 still win over them.
			byte tp = 20;
			for (const map_priority *p = priority_table; p->priority; p++) {
				if (p->feat >= max_f_idx) continue;
				const feature_kind *f_ptr = &f_info[p->feat];
				// Matched by look and not by feature number, so a grid covered by an object is not
				// ranked as the floor below it.
				if (f_ptr->x_attr == a && f_ptr->x_char == c) {
					tp = p->priority;
					break;
				}
			}
			// Higher than every table value, so the player's block always shows the player.
			if (y == py && x == px) tp = 255;

			// Strictly lower, so among equals the grid met first stays. Empty cells start at 0 and
			// accept any grid.
			if (mp[row][col] < tp) {
				ma[row][col] = a;
				mc[row][col] = c;
				mp[row][col] = tp;
			}
		}
	}

	for (int x = 1; x < MAP_WID - 1; x++) {
		mc[0][x] = '-';
		mc[MAP_HGT - 1][x] = '-';
	}
	for (int y = 1; y < MAP_HGT - 1; y++) {
		mc[y][0] = '|';
		mc[y][MAP_WID - 1] = '|';
	}
	mc[0][0] = mc[0][MAP_WID - 1] = mc[MAP_HGT - 1][0] = mc[MAP_HGT - 1][MAP_WID - 1] = '+';
	ma[0][0] = ma[0][MAP_WID - 1] = ma[MAP_HGT - 1][0] = ma[MAP_HGT - 1][MAP_WID - 1] = TERM_WHITE;

	for (int y = 0; y < MAP_HGT; y++) {
		Term_gotoxy(0, y);
		for (int x = 0; x < MAP_WID; x++) Term_addch(ma[y][x], mc[y][x]);
	}

	*cy = py / 3 + 1;
	*cx = px / 3 + 1;

	view_special_lite = old_special;
	view_granite_lite = old_granite;
}

void do_cmd_view_map(void)
{
	// While this is raised the map area does not hold the normal map, and clean80_map_cell gives
	// no cells.
	character_icky++;
	Term_save();
	prt("お待ち下さい...", 0, 0);
	Term_fresh();
	Term_clear();

	int cy, cx;
	display_map(&cy, &cx);
	// Row 23 is the bottom border of the map, so the prompt covers no map cell.
	prt("何かキーを押すとゲームに戻ります", 23, 19);
	move_cursor(cy, cx);
	(void)inkey();

	Term_load();
	if (character_icky) character_icky--;
}

// Screen recordings take the map area from the grids, in the data files'
// own looks, so that they hold plain characters where the window may show
// tiles.
static bool clean80_map_cell(int row, int col, byte *ap, char *cp)
{
	// FALSE leaves the cell unanswered; ap and cp are then untouched.
	if (!hack_map_info_default || character_icky) return FALSE;
	// The reverse of the subtraction in lite_spot: from screen cell back to level grid.
	int y = row + panel_row_prt, x = col + panel_col_prt;
	if (!in_bounds_full(y, x) || !f_info) return FALSE;

	byte ta, ea;
	char tc, ec;
	map_info(y, x, ap, cp, &ta, &tc, &ea, &ec);
	return TRUE;
}
// The comma expression sets the hook while static objects are initialised; the bool exists only to
// make that happen.
static const bool clean80_hook_ready = (clean80_map_hook = clean80_map_cell, true);
