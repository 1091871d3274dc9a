// The game's switches: one-byte option flags, the tables that describe them,
// and the content words of the sub-windows.  They sit in the core library so
// that every subsystem, the key and message code included, reads them from
// below.
#pragma once

#include "core/h-basic.h"

// One row of an option table.  A table ends with a row whose variable, key
// and description are all null.
struct option_row {
	bool *var; // the option itself; null for a row that only reserves a bit
	byte norm; // default: 1 on, 0 off
	byte page; // 0-7: the options screen, and the word of option_flag/option_mask
	byte bit; // 0-31: the bit of that word
	cptr key; // name in preference files ("Y:"/"X:") and on screen
	cptr desc; // label shown on screen and in option dumps
};

#define OPT_PAGE_MAX 8 // pages, and words of option_flag/option_mask
#define OPT_WINDOW_MAX 8 // terminals, and words of window_flag/window_mask

// The option table: 105 rows and the terminator.  Pages 1-7 come first in
// page order, page 0 last; screens list a page's rows in table order.
extern option_row option_info[];
#define OPTION_INFO_ROWS 105

// Cheat and autosave switches, kept out of option_info so that preference
// files cannot set them; the savefile carries them itself.
extern option_row cheat_info[];
#define CHEAT_INFO_ROWS 6
extern option_row autosave_info[];
#define AUTOSAVE_INFO_ROWS 2

// Names of the sub-window content kinds (bit n of a window_flag word);
// null for a bit that names no content.
extern cptr window_flag_desc[32];

extern u32b option_flag[OPT_PAGE_MAX];
extern u32b option_mask[OPT_PAGE_MAX];
extern u32b window_flag[OPT_WINDOW_MAX];
extern u32b window_mask[OPT_WINDOW_MAX];

// Page 0: Japanese-edition options.
extern bool always_show_list;
extern bool english_object;
extern bool english_monster;
extern bool english_others;
extern bool use_command_menu;
extern bool old_way_of_jod;
extern bool &old_way_of_kaz; // the same switch under its older name

// Page 1: interface.
extern bool rogue_like_commands;
extern bool quick_messages;
extern bool always_repeat;
extern bool ring_bell;
extern bool use_color;
extern bool other_query_flag;
extern bool carry_query_flag;
extern bool use_old_target;
extern bool always_pickup;
extern bool prompt_pickup_heavy;
extern bool depth_in_feet;
extern bool stack_force_notes;
extern bool stack_force_costs;
extern bool show_labels;
extern bool show_weights;
extern bool show_inven_graph;
extern bool show_equip_graph;
extern bool show_store_graph;
extern bool show_choices;
extern bool show_details;

// Page 2: disturbance.
extern bool find_ignore_stairs;
extern bool find_ignore_doors;
extern bool find_cut;
extern bool find_examine;
extern bool disturb_move;
extern bool disturb_near;
extern bool disturb_panel;
extern bool disturb_state;
extern bool disturb_minor;
extern bool disturb_other;
extern bool alert_hitpoint;
extern bool alert_failure;
extern bool last_words;
extern bool speak_unique;
extern bool auto_destroy;
extern bool wear_confirm; // key "confirm_wear"
extern bool confirm_stairs;
extern bool disturb_pets;
extern bool easy_open;
extern bool easy_disarm;
extern bool easy_tunnel;

// Page 3: game play.
extern bool auto_haggle;
extern bool auto_scum;
extern bool stack_allow_items;
extern bool stack_allow_wands;
extern bool expand_look;
extern bool expand_list;
extern bool view_perma_grids;
extern bool view_torch_grids;
extern bool dungeon_align;
extern bool dungeon_stair;
extern bool flow_by_sound;
extern bool flow_by_smell;
extern bool player_symbols;
extern bool plain_descriptions;
extern bool smart_learn;
extern bool smart_cheat;
extern bool stupid_monsters;
extern bool small_levels;
extern bool empty_levels;

// Page 4: efficiency.
extern bool flush_command;
extern bool fresh_message;
extern bool hilite_player;
extern bool view_reduce_lite;
extern bool view_reduce_view;
extern bool avoid_abort;
extern bool avoid_other;
extern bool flush_failure;
extern bool flush_disturb;
extern bool fresh_before;
extern bool fresh_after;
extern bool compress_savefile;
extern bool view_yellow_lite;
extern bool view_bright_lite;
extern bool view_granite_lite;
extern bool view_special_lite;
extern bool center_player;

// Page 5: program options.  The "ingame_help" row points at the player
// record's ingame_help flag (see option_bind_help).
extern bool auto_more;
extern bool flavored_attacks;
extern bool exp_need;
extern bool autoload_old_colors; // key "old_colors"
extern bool player_char_health;

// Page 6: birth options.
extern bool maximize;
extern bool preserve;
extern bool autoroll;
extern bool point_based;
extern bool permanent_levels;
extern bool ironman_rooms;
extern bool take_notes;
extern bool auto_notes;
extern bool fast_autoroller;
extern bool wexmire_monsters;
extern bool orlimar_monsters;
extern bool mirthwyn_monsters;
extern bool always_small_level; // key "always_small_levels"
extern bool fate_option;
// Read by the game but offered on no options page, so false in every game
// begun here (a savefile carries vanilla_town along): play with the towns
// alone and without the overland map, and let the monsters marked
// VOSKDURNVEL appear.
extern bool vanilla_town;
extern bool vosk_monsters;

// Page 7: stacking.
extern bool testing_stack;
extern bool testing_carry;

// Cheat and autosave switches.
extern bool cheat_peek;
extern bool cheat_hear;
extern bool cheat_room;
extern bool cheat_xtra;
extern bool cheat_know;
extern bool cheat_live;
extern bool autosave_l;
extern bool autosave_t;

// Other settings kept beside the options.
extern bool use_sound; // the front end plays sound events
extern bool wizard; // debug mode
extern u16b noscore; // 0x000F debug use, 0x00F0 special mode, 0xFF00 cheating
extern s16b autosave_freq; // turns between timed autosaves, 0 never
extern byte delay_factor; // 0-9: animations wait its cube in milliseconds
extern byte hitpoint_warn; // 0-9: warn below that many tenths of the maximum

// Points the "ingame_help" row at the flag that really holds it (the player
// record's help_enabled), carrying the current value over.
void option_bind_help(bool *flag);

// The row of option_info whose key is exactly `key`, or null.
option_row *option_find(cptr key);

// Puts every option of the three tables back to its default (variables
// only; option_flag and option_mask are the start-up's business).
void option_reset_defaults();
