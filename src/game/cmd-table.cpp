// The command key table: the one place that binds a key of the standard
// keyset to its command (the roguelike keyset reaches the same codes
// through keymaps). Each row names what may refuse the command before it
// starts; the small handlers below do what a row needs beyond one call.
#include "game/dungeon.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "debug/wizard2.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/cmd4.h"
#include "game/cmd6.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/powers.h"
#include "map/cave.h"
#include "map/wild.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/cmovie.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "town/bldg.h"
#include "town/quest.h"
#include "town/store.h"

#define KTRL(X) ((X)&0x1F)
#define ESCAPE 27

static void cmd_nothing(void) {}

static void cmd_save(void)
{
	is_autosave = FALSE;
	do_cmd_save_game();
}

static void cmd_wizard_toggle(void)
{
	if (wizard) {
		wizard = FALSE;
		msg_print("ウィザードモード解除。");
	} else if (enter_wizard_mode()) {
		wizard = TRUE;
		msg_print("ウィザードモード突入。");
	}
	p_ptr->update |= PU_MONSTERS;
	p_ptr->redraw |= PR_TITLE;
}

static void cmd_save_and_quit(void)
{
	alive = FALSE;
	p_ptr->leaving = TRUE;
}

static void cmd_user(void)
{
	(void)Term_user(0);
}

static void cmd_stay_pickup(void) { do_cmd_stay(always_pickup); }
static void cmd_stay_no_pickup(void) { do_cmd_stay(!always_pickup); }
static void cmd_walk_pickup(void) { do_cmd_walk(always_pickup); }
static void cmd_walk_no_pickup(void) { do_cmd_walk(!always_pickup); }

static u32b player_flags1(void)
{
	return rp_ptr->flags1 | rmp_ptr->flags1 | cp_ptr->flags1;
}

// Up: the stairs in a dungeon, on a quest level or on the overland map;
// on foot on the surface, up onto the overland map.
static void cmd_go_up(void)
{
	if (p_ptr->in_arena) {
		arena_no_stairs();
		return;
	}
	if (p_ptr->wild_mode || dun_level || p_ptr->inside_quest) {
		do_cmd_go_up();
		return;
	}
	if (vanilla_town) return;
	if (ambush_flag) {
		msg_print("襲撃から逃げるにはマップの端まで辿り着かなければならない。");
		return;
	}
	p_ptr->oldpy = py;
	p_ptr->oldpx = px;
	change_wild_mode();
	reveal_wilderness_around_player(p_ptr->wilderness_y, p_ptr->wilderness_x, 0, 3);
}

// Down: the stairs on foot; on the overland map, into the dungeon whose
// entrance lies under the player, else down onto the local area.
static void cmd_go_down(void)
{
	if (p_ptr->in_arena) {
		arena_no_stairs();
		return;
	}
	if (!p_ptr->wild_mode) {
		do_cmd_go_down();
		return;
	}
	if (!wild_map || py < 0 || py >= max_wild_y || px < 0 || px >= max_wild_x) return;
	const wilderness_cell *w = &wild_map[py][px];
	p_ptr->wilderness_x = px;
	p_ptr->wilderness_y = py;
	if (wf_info[w->feat].entrance >= WILD_DUNGEON_ENTRANCE || w->entrance > WILD_DUNGEON_ENTRANCE) {
		p_ptr->wild_mode = FALSE;
		do_cmd_go_down();
		if (!dun_level) {
			p_ptr->wild_mode = !p_ptr->wild_mode;
			return;
		}
		// The way back up comes out on the area's staircase, not on the
		// overland position the stairs recorded; an area without one puts
		// the player where its map says.
		int y, x;
		if (!area_entrance_grid(p_ptr->wilderness_y, p_ptr->wilderness_x, &y, &x)) y = x = 0;
		p_ptr->oldpy = (s16b)y;
		p_ptr->oldpx = (s16b)x;
	} else {
		change_wild_mode();
	}
}

static void cmd_study(void)
{
	if (player_flags1() & PR1_INNATE_SPELLS) msg_print("呪文を学習する必要はない!");
	else do_cmd_study();
}

static void cmd_drink_fountain(void)
{
	int feat = cave[py][px].feat;
	if (feat == FEAT_FOUNTAIN || feat == FEAT_EMPTY_FOUNTAIN) do_cmd_drink_fountain();
	else msg_print("そこには泉はない。");
}

static void cmd_sacrifice(void)
{
	if (player_flags1() & PR1_NO_GOD) msg_print("あなたは神を信仰することができない。");
	else do_cmd_sacrifice();
}

static void cmd_fire(void)
{
	if (inventory[INVEN_BOW].k_idx && inventory[INVEN_BOW].tval == TV_BOOMERANG) do_cmd_boomerang();
	else do_cmd_fire();
}

// The take-off refuses on the overland map; the redraw asked for does not.
static void cmd_takeoff(void)
{
	if (!p_ptr->wild_mode) do_cmd_takeoff();
	p_ptr->redraw |= PR_MH;
}

static void cmd_sense_and_engrave(void)
{
	do_cmd_sense_grid_mana();
	do_cmd_engrave();
}

static void cmd_movie(void)
{
	if (do_movies == 1) {
		do_stop_cmovie();
		msg_print("画面の記録を停止しました。");
	} else {
		do_start_cmovie();
	}
}

// The class magic commands by the class's magic key; other keys go to the
// scripts.
static void (*const class_magic[])(void) = {
	nullptr,
	do_cmd_cast,
	do_cmd_mindcraft,
	do_cmd_unbeliever,
	do_cmd_blade,
	do_cmd_alchemist,
	do_cmd_mimic,
	nullptr,
	do_cmd_powermage,
	do_cmd_runecrafter,
	do_cmd_archer,
	do_cmd_possessor,
	do_cmd_portable_hole,
	do_cmd_summoner,
};
#define CLASS_MAGIC_KEYS ((int)(sizeof(class_magic) / sizeof(class_magic[0])))

static void cmd_class_magic(void)
{
	s32b key = cp_ptr->magic_key;
	if (!key) return;
	if (p_ptr->anti_magic && cp_ptr->magic_disrupt) {
		msg_format("反魔法バリアが%sを邪魔した！", c_text + cp_ptr->magic_desc);
		return;
	}
	if (key > 0 && key < CLASS_MAGIC_KEYS && class_magic[key]) class_magic[key]();
	else (void)process_hooks(HOOK_MKEY, "(d)", key);
}

#define T CMD_TRAVEL
#define AM CMD_ARENA_MAGIC
#define AX CMD_ARENA_MISSILE

const command_row command_table[] = {
	{ 0, 0, cmd_nothing },
	{ KTRL('M'), 0, cmd_nothing },
	{ ESCAPE, 0, cmd_nothing },
	{ ' ', 0, cmd_nothing },
	{ KTRL('A'), CMD_DEBUG, do_cmd_debug },
	{ KTRL('F'), T, do_cmd_feeling },
	{ KTRL('I'), 0, toggle_inven_equip },
	{ KTRL('O'), 0, do_cmd_message_one },
	{ KTRL('P'), 0, do_cmd_messages },
	{ KTRL('Q'), 0, do_cmd_checkquest },
	{ KTRL('R'), 0, do_cmd_redraw },
	{ KTRL('S'), 0, cmd_save },
	{ KTRL('T'), 0, do_cmd_time },
	{ KTRL('W'), 0, cmd_wizard_toggle },
	{ KTRL('X'), 0, cmd_save_and_quit },
	{ '!', 0, cmd_user },
	{ '"', 0, do_cmd_pref },
	{ '#', 0, do_cmd_cli },
	{ '%', 0, do_cmd_visuals },
	{ '&', 0, do_cmd_colors },
	{ '*', T, do_cmd_target },
	{ '+', T, do_cmd_alter },
	{ ',', 0, cmd_stay_pickup },
	{ '-', 0, cmd_walk_no_pickup },
	{ '.', T, do_cmd_run },
	{ '/', 0, do_cmd_query_symbol },
	{ ':', 0, do_cmd_note },
	{ ';', 0, cmd_walk_pickup },
	{ '<', 0, cmd_go_up },
	{ '=', 0, do_cmd_options },
	{ '>', 0, cmd_go_down },
	{ '?', 0, do_cmd_help },
	{ '@', 0, do_cmd_macros },
	{ 'A', T | AM, do_cmd_activate },
	{ 'B', T, do_cmd_bash },
	{ 'C', 0, do_cmd_change_name },
	{ 'D', T, do_cmd_disarm },
	{ 'E', 0, do_cmd_eat_food },
	{ 'F', 0, do_cmd_refill },
	{ 'G', 0, cmd_study },
	{ 'H', 0, cmd_drink_fountain },
	{ 'I', 0, do_cmd_observe },
	{ 'K', 0, do_cmd_cure_meat },
	{ 'L', 0, do_cmd_locate },
	{ 'M', 0, do_cmd_view_map },
	{ 'O', T, cmd_sacrifice },
	{ 'P', T, do_cmd_pet },
	{ 'Q', 0, do_cmd_suicide },
	{ 'R', 0, do_cmd_rest },
	{ 'S', 0, do_cmd_toggle_search },
	{ 'T', T, do_cmd_tunnel },
	{ 'U', T | AM, do_cmd_power },
	{ 'V', 0, do_cmd_version },
	{ 'Y', T, do_cmd_chat },
	{ 'Z', T, do_cmd_steal },
	{ '_', T, do_cmd_store },
	{ 'a', T | AM, do_cmd_aim_wand },
	{ 'b', 0, do_cmd_browse },
	{ 'c', T, do_cmd_close },
	{ 'd', T, do_cmd_drop },
	{ 'e', 0, do_cmd_equip },
	{ 'f', T | AX, cmd_fire },
	{ 'g', 0, cmd_stay_no_pickup },
	{ 'h', T, do_cmd_cut_corpse },
	{ 'i', 0, do_cmd_inven },
	{ 'j', T, do_cmd_spike },
	{ 'k', 0, do_cmd_destroy },
	{ 'l', 0, do_cmd_look },
	{ 'm', T | AM, cmd_class_magic },
	{ 'o', T, do_cmd_open },
	{ 'p', T, do_cmd_pray },
	{ 'q', T | AM, do_cmd_quaff_potion },
	{ 'r', T | AM, do_cmd_read_scroll },
	{ 's', 0, do_cmd_search },
	{ 't', 0, cmd_takeoff },
	{ 'u', T | AM, do_cmd_use_staff },
	{ 'v', T | AX, do_cmd_throw },
	{ 'w', T, do_cmd_wield },
	{ 'x', T, cmd_sense_and_engrave },
	{ 'y', T, do_cmd_give },
	{ 'z', T | AM, do_cmd_zap_rod },
	{ '{', 0, do_cmd_inscribe },
	{ '|', 0, cmd_movie },
	{ '}', 0, do_cmd_uninscribe },
	{ '~', 0, do_cmd_knowledge },
};

#undef T
#undef AM
#undef AX

const int command_table_rows = (int)(sizeof(command_table) / sizeof(command_table[0]));

const command_row *command_find(int key)
{
	// Codes above 126 are never commands.
	if (key < 0 || key > 126) return nullptr;
	static const command_row *by_key[127];
	static bool indexed = FALSE;
	if (!indexed) {
		for (const command_row &row : command_table) by_key[row.key] = &row;
		indexed = TRUE;
	}
	return by_key[key];
}
