// What an object looks like and is: its effective flags, the flavours of
// unidentified kinds, the display visuals and the object's name.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

// ---- Flags ----
// While set, artifact-set bonuses are left out of the flag queries.
extern bool object_flags_no_set;
void object_flags(const object_type *o_ptr, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp);
void object_flags_known(const object_type *o_ptr, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp);
s16b object_power(const object_type *o_ptr);

// ---- Flavours ----
#define MAX_RING_FLAVORS 62
#define MAX_AMULET_FLAVORS 34
#define MAX_STAFF_FLAVORS 35
#define MAX_WAND_FLAVORS 39
#define MAX_ROD_FLAVORS 39
#define MAX_FOOD_FLAVORS 20
#define MAX_POTION_FLAVORS 66
#define MAX_SCROLL_TITLES 55
#define SCROLL_TITLE_LEN 48
#define MAX_SYLLABLES 164

extern cptr ring_adj[MAX_RING_FLAVORS], J_ring_adj[MAX_RING_FLAVORS];
extern byte ring_col[MAX_RING_FLAVORS];
extern cptr amulet_adj[MAX_AMULET_FLAVORS], J_amulet_adj[MAX_AMULET_FLAVORS];
extern byte amulet_col[MAX_AMULET_FLAVORS];
extern cptr staff_adj[MAX_STAFF_FLAVORS], J_staff_adj[MAX_STAFF_FLAVORS];
extern byte staff_col[MAX_STAFF_FLAVORS];
extern cptr wand_adj[MAX_WAND_FLAVORS], J_wand_adj[MAX_WAND_FLAVORS];
extern byte wand_col[MAX_WAND_FLAVORS];
extern cptr rod_adj[MAX_ROD_FLAVORS], J_rod_adj[MAX_ROD_FLAVORS];
extern byte rod_col[MAX_ROD_FLAVORS];
extern cptr food_adj[MAX_FOOD_FLAVORS], J_food_adj[MAX_FOOD_FLAVORS];
extern byte food_col[MAX_FOOD_FLAVORS];
extern cptr potion_adj[MAX_POTION_FLAVORS], J_potion_adj[MAX_POTION_FLAVORS];
extern byte potion_col[MAX_POTION_FLAVORS];
extern char scroll_adj[MAX_SCROLL_TITLES][SCROLL_TITLE_LEN];
extern char J_scroll_adj[MAX_SCROLL_TITLES][SCROLL_TITLE_LEN];
extern byte scroll_col[MAX_SCROLL_TITLES];
extern cptr const syllables[MAX_SYLLABLES];

// The seed the flavours are shuffled from; kept in the savefile.
extern u32b seed_flavor;
// Shuffles the flavours from seed_flavor, makes the scroll titles and marks
// the flavourless kinds aware. Once per game start.
void flavor_init(void);
// Restores every table's display attribute and character and reads the font
// or tile preference file.
void reset_visuals(void);
s16b object_flavor(int k_idx);
bool object_easy_know(int k_idx);

// The colour of each class in item lists (preference files change it).
extern byte tval_to_attr[128];

// ---- Names ----
// Sensing words by object_type::sense.
#define MAX_SENSE 10
extern cptr const sense_desc[MAX_SENSE];
extern cptr const J_sense_desc[MAX_SENSE];
// Mana and life percentages shown at twice the scale; always on.
extern bool munchkin_multipliers;

// Writes the name of the object into buf (at least 80 bytes): pref writes a
// count or article in front; mode 0..3 adds combat numbers, charges and
// notes in braces.
void object_desc(char *buf, const object_type *o_ptr, int pref, int mode);
// The same as if the object were known and its kind aware.
void object_desc_store(char *buf, object_type *o_ptr, int pref, int mode);

char *object_desc_chr(char *t, char c);
char *object_desc_str(char *t, cptr s);
char *object_desc_num(char *t, int n);
char *object_desc_int(char *t, int v);

// ---- Slots, labels and item lists ----
// The letter of an item number: the pack a.., the equipment a.. then { and |.
char index_to_label(int i);
// The pack or equipment item of a letter, or -1 when that slot is empty.
s16b label_to_inven(int c);
s16b label_to_equip(int c);
// The slot the object would be worn in, -1 when it cannot be worn.
s16b wield_slot(const object_type *o_ptr);
// What a launcher of a sub-kind fires, read as the quiver reads it: below 10
// shots, 10 to 19 arrows, 20 up bolts; and its multiplier, the units (at
// least 1).
byte launcher_ammo(int sval);
int launcher_might(int sval);
// A free slot of a slot kind, else the kind's first slot; -1 when the body
// has no part of that kind.
s16b get_slot(int slot);
// A slot's short label and its phrase ("...している").
cptr mention_use(int i);
cptr describe_use(int i);
byte get_item_letter_color(const object_type *o_ptr);
// How the object looks on the map and in lists (a blank for an empty slot).
void object_symbol(const object_type *o_ptr, byte *a, char *c);
// The lists: mirror draws into a sub-window from its top-left corner, else
// beside the map on the main screen.
void show_inven(bool mirror);
void show_equip(bool mirror);
void display_inven(void);
void display_equip(void);
// Sub-windows showing the pack show the equipment and the other way round.
void toggle_inven_equip(void);

// ---- Full description ----
// Lists what a fully known object does, on screen or into a file; TRUE
// when it showed or wrote a line.
bool identify_fully_aux(object_type *o_ptr, FILE *fff);
// The sentence of the full description on the light an object gives, from
// its third and fourth flag words: a light source's radius and whether it
// burns fuel (written into buf), the glow of anything else that shines, or
// none for an object that gives no light.
cptr object_light_text(char *buf, size_t n, int tval, u32b f3, u32b f4);
// The class description broken into lines of 60 bytes, stored from lines[i];
// the next free index.
int grab_tval_desc(int tval, cptr *lines, int i);
// What activating the object does and how often, or none. slot picks rune
// spell 0 or 1 of a rune-carrying object; the two texts stay side by side.
cptr item_activation(object_type *o_ptr, byte slot);

// ---- Item selection ----
// Item prompts: where the item may come from, and the tester that limits the
// choice (get_item clears it).
#define USE_EQUIP 0x01
#define USE_INVEN 0x02
#define USE_FLOOR 0x04
extern byte item_tester_tval;
extern bool (*item_tester_hook)(object_type *o_ptr);
// Every slot passes, empty ones too (full inventory displays).
extern bool item_tester_full;
// Whether the object passes the tester.
bool item_tester_okay(const object_type *o_ptr);
// Asks for an item: TRUE with its item number in *cp, FALSE when there was
// no choice (str is then shown) or the player declined. The tester is
// cleared before it returns.
bool get_item(int *cp, cptr pmt, cptr str, int mode);
bool get_item_floor(int *cp, cptr pmt, cptr str, int mode);
// Whether the character can read books of the class.
bool check_book_realm(int book_tval);
// A pack or equipment slot (0..51) that passes the tester.
bool get_item_okay(int i);
// FALSE when the player refuses an item whose inscription guards it
// against the current command ("!" and the key, or "!*").
bool get_item_allow(int item);
// Asks "<prompt><name>ですか? ".
bool verify(cptr prompt, int item);
// The lowest slot inscribed "@<tag>" or "@<command><tag>".
bool get_tag(int *cp, char tag);
// The pile at a grid, at most 23 objects: mode 1 passes the tester, 2 only
// objects the player has noticed, 4 only the first. TRUE when any.
bool scan_floor(int *items, int *item_num, int y, int x, int mode);
// The pile under the character as a lettered list beside the map.
void show_floor(int y, int x);

// ---- Picking up ----
// What fits into the pack (and a hypnotised monster only for those who
// carry monsters).
bool item_tester_hook_getable(object_type *o_ptr);
// FALSE when picking the object up would slow the character more (only
// asked with prompt_pickup_heavy).
bool can_carry_heavy(const object_type *o_ptr);
// Adds the object to the stack in its slot (the quiver); the slot, or -1
// when it has none (no launcher).
int wear_ammo(object_type *o_ptr);
// Floor ammunition that stacks with the quiver's joins it.
void pickup_ammo(void);
