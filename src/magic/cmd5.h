// Book magic: the realm spell records, what the character knows of them and
// the spell lists.
#pragma once

#include "core/h-basic.h"
#include "magic/tables.h"

#define MAX_REALM_SPELLS 64

// Spell texts by realm, spell and kind (0 name, 1 description).
extern cptr spell_names[MAX_REALM][MAX_REALM_SPELLS][2];
extern cptr J_spell_names[MAX_REALM][MAX_REALM_SPELLS][2];

// The four numbers of one realm spell.
struct realm_spell_stats {
	byte level;
	byte mana;
	byte fail;
	byte exp;
};
// The spell table in use, by realm and spell.
extern realm_spell_stats realm_info[MAX_REALM][MAX_REALM_SPELLS];

// The spells each book holds, by realm and book sval (words as spell_learned).
#define BOOK_SVALS 9
extern u32b fake_spell_flags[MAX_REALM][BOOK_SVALS][2];

// What the character knows, by realm: word 1 spells 0..31, word 0 spells 32..63.
extern u32b spell_learned[MAX_REALM][2];
extern u32b spell_forgotten[MAX_REALM][2];
// The level each spell was raised to by study (0 never studied).
extern byte spell_level[MAX_REALM][MAX_REALM_SPELLS];
// Spells and realms in the order first learned; 99 marks a free slot.
extern byte spell_order[MAX_REALM_SPELLS];
extern byte realm_order[MAX_REALM_SPELLS];

// Draws the kind's name and its spells on the current term (0: erase only).
void display_koff(int k_idx);
// Draws the character's spell list on the current term.
void display_spell_list(void);

// Spells cast at least once, by realm (words as spell_learned).
extern u32b spell_worked[MAX_REALM][2];
// Set while the caster's projection may hurt the player too.
extern bool unsafe;

// Changes the player's body at random.
void do_poly_self(void);
// The spell table as the data give it, before the class's changes.
extern realm_spell_stats realm_info_base[MAX_REALM][MAX_REALM_SPELLS];
// Fills spell_names, J_spell_names, realm_info_base (its class adjustment
// undone), realm_info and fake_spell_flags from the realms' rows.
void init_spell_tables(void);
// Rebuilds realm_info from realm_info_base and the spells learned.
void calc_magic_bonus(void);
// The failure chance of a spell in percent (0..95; 100 for a class without
// book magic).
s16b spell_chance(int spell, int realm);
// Known: whether the spell may be cast; else whether it may be studied
// (learned, or raised one level).
bool spell_okay(int spell, bool known, int realm);
// A mage staff in one of the weapon slots.
bool is_magestaff(void);

// A spell's bit in a realm's pair of words (word 1 spells 0..31, word 0
// spells 32..63). The spell is 0..63.
inline bool spell_set_has(const u32b words[2], int spell)
{
	return (words[spell < 32 ? 1 : 0] & (1UL << (spell % 32))) != 0;
}
inline void spell_set_add(u32b words[2], int spell)
{
	words[spell < 32 ? 1 : 0] |= 1UL << (spell % 32);
}

// The realm of a book object (its tval - 110), 0 for anything else.
struct object_type;
int book_realm(const object_type *o_ptr);
// What a realm's book calls its spells ("祈り" for the gods' and the
// priests' books, "歌" for the bard's, "呪文" for the rest) and the verb of
// casting one; the class's words are those of the class's own book.
cptr realm_spell_noun(int realm);
cptr realm_spell_verb(int realm);
cptr class_spell_noun(void);
// The spells of a book of the realm and sval in spell order; their count.
int book_spells(int realm, int sval, byte spells[MAX_REALM_SPELLS]);
// A spell's name (kind 0) or description (kind 1) in the language shown;
// "" for a spell without one.
cptr spell_text(int realm, int spell, int kind);
// The spell level: 1 for every spell with innate spells, else the level
// studied (0 never studied).
int get_spell_level(int realm, int spell);

void do_cmd_cast(void);
// The failure side effects of the chaos and the music books.
void wild_magic(int spell);
void shriek_effect(void);
// Casts a spell of a realm (1..16) at a level, as a book or a scroll does.
void cast_spell(int realm, int spell, byte level);
void do_cmd_pray(void);
void do_cmd_study(void);
void do_cmd_browse(void);
// Shows one book's spells and, on request, their descriptions.
void do_cmd_browse_aux(object_type *o_ptr);
// While set, get_spell lets every spell of the book be chosen (browsing).
extern bool get_spell_all_hack;
// Asks for a spell of the book with the verb (a dictionary form: "唱える"):
// TRUE with *sn set; FALSE with *sn -2 when the book holds nothing to
// choose, -1 when the player cancelled.
bool get_spell(int *sn, cptr prompt, int sval, bool known, object_type *o_ptr, bool allow_list);
// Draws the spell table of the spells from (row, col); the row after it.
int print_spells(const byte *spells, int num, int row, int col, int realm);
// The player's wounds change: cuts heal into lighter ones, or a new one opens.
void do_poly_wounds(void);
// Pulls an object from up to 18 grids away in the direction to the
// player's feet when it weighs no more than max_weight.
void fetch(int dir, int max_weight, bool require_view);

// Whether a ring slot holds the artifact (false on a body without rings).
bool check_ring(int artifact);
// Scrolls and amulets.
bool item_tester_hook_scroll_amulet(object_type *o_ptr);
// Brands the wielded weapon by brand kind (1 chaos .. 6 holy, others fire or cold).
void brand_weapon(int brand);
// The void blast: rings of balls in open ground, a collapse beside walls.
void call_the_(void);
// Offers the powers of a monster race to use as the monster would (only the
// lesser ones unless great); with count_only it only counts them, with
// no_cost no mana is charged. The number of powers offered.
int use_symbiotic_power(int r_idx, bool great, bool count_only, bool no_cost);
