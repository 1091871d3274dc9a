// The spine of a running game: the start (character chosen, made or
// loaded, the per-character set-up) and the level loop that plays one level
// after another until the character dies for good or the player quits.
// The level itself and its game turns are in dungeon-level.cpp, the
// player's turn in dungeon-player.cpp.
#include "game/dungeon.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/menufile.h"
#include "data/prefs.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "persist/notes.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/help.h"
#include "town/quest.h"

bool alive;
bool death;
bool is_autosave;
u32b seed_town;
bool arg_wizard;
bool arg_fiddle;
bool arg_force_original;
bool arg_force_roguelike;

s32b turn;
bool hack_mind;
bool hack_corruption;
bool is_recall;
bool create_up_stair, create_down_stair, create_up_shaft, create_down_shaft;
bool shimmer_objects, repair_objects;

// The turns of dawn and dusk on the first day.
#define TURN_DAWN 19468800L
#define TURN_DUSK 19526400L

// The depth a character who starts among the stars wakes at.
#define ASTRAL_START_DEPTH 98

// ---------------------------------------------------------------------------
// Per-character set-up.

static void load_pref_file_quietly(cptr name)
{
	// A missing file is no fault here: most characters have none.
	(void)process_pref_file(name);
}

void load_all_pref_files(void)
{
	char buf[1024];
	strnfmt(buf, sizeof(buf), "%s.prf", rp_name + rp_ptr->title);
	load_pref_file_quietly(buf);
	strnfmt(buf, sizeof(buf), "%s.prf", c_name + cp_ptr->title);
	load_pref_file_quietly(buf);
	strnfmt(buf, sizeof(buf), "%s.prf", player_name);
	load_pref_file_quietly(buf);
	(void)process_menu_file("menu.prf");

	u16b realms[2] = { p_ptr->realm1, p_ptr->realm2 };
	for (u16b realm : realms) {
		if (realm >= REALM_ROWS) continue;
		cptr name = realm_names[realm][0];
		if (streq(name, "no magic") || streq(name, "unknown")) continue;
		strnfmt(buf, sizeof(buf), "%s.prf", name);
		load_pref_file_quietly(buf);
	}
}

// Every option variable takes its bit of the option words (the savefile's,
// or the defaults).
static void options_from_flags(void)
{
	for (int i = 0; option_info[i].desc; i++) {
		const option_row *o = &option_info[i];
		if (!o->var || o->page >= OPT_PAGE_MAX || o->bit >= 32) continue;
		*o->var = (option_flag[o->page] & (1UL << o->bit)) != 0;
	}
}

static bool character_is_undead(void)
{
	return ((rp_ptr->flags1 | rmp_ptr->flags1 | cp_ptr->flags1) & PR1_UNDEAD) != 0;
}

static void start_new_character(void)
{
	(void)process_hooks(HOOK_INIT, "()");
	character_dungeon = FALSE;
	seed_flavor = Rand_div(0x10000000);
	seed_town = Rand_div(0x10000000);
	player_birth();
	dun_level = p_ptr->astral ? ASTRAL_START_DEPTH : 0;
	p_ptr->inside_quest = 0;
	p_ptr->in_arena = 0;
	turn = character_is_undead() ? TURN_DUSK : TURN_DAWN;
}

// Start-up steps up to the choice of character and its creation: whether a
// new character was made.
static bool play_game_choose(bool new_game)
{
	hack_corruption = FALSE;
	character_icky = TRUE;
	Term_set_cursor(0);

	if (!new_game) new_game = begin_screen();

	if (!load_player()) quit("セーブファイルが壊れています");
	if (!character_loaded) {
		new_game = TRUE;
		character_dungeon = FALSE;
	}
	if (!new_game) process_player_name(FALSE);

	if (Rand_quick) {
		Rand_state_init((u32b)time(nullptr));
		Rand_quick = FALSE;
	}

	options_from_flags();

	if (new_game) start_new_character();
	return new_game;
}

// Start-up steps after the character exists, up to the first level.
static void play_game_prepare(bool new_game)
{
	calc_magic();
	calc_magic_bonus();

	// A message creation left on the top line keeps it: written over, its
	// -more- would stand after the wait line with nothing to read.
	if (!msg_flag) {
		prt("お待ち下さい...", 0, 0);
		Term_fresh();
	}
	calc_powers_silent = TRUE;

	if (arg_wizard && enter_wizard_mode()) wizard = TRUE;

	flavor_init();
	reset_visuals();
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_SPELL | PW_PLAYER | PW_MONSTER;
	window_stuff();

	load_pref_file_quietly("user.prf");
	load_all_pref_files();

	if (arg_force_original) rogue_like_commands = FALSE;
	if (arg_force_roguelike) rogue_like_commands = TRUE;

	if (init_v_info()) quit("建築物初期化不能");

	init_hooks();
	ingame_help(p_ptr->ingame_help);

	Term_xtra(TERM_XTRA_REACT, 0);

	if (!px || !py) px = py = 1;

	if (!new_game && take_notes) add_note_type(4);

	if (!character_dungeon) generate_cave();

	character_generated = TRUE;
	character_icky = FALSE;
	alive = TRUE;
	if (p_ptr->chp < 0) death = TRUE;

	if (autoload_old_colors) load_pref_file_quietly("422color.prf");
}

// ---------------------------------------------------------------------------
// The level loop.

// A death fate for the level about to be entered sends the player down the
// death-fate dungeon instead.
static void apply_death_fates(void)
{
	for (int i = 0; i < MAX_FATES; i++) {
		fate_record *f = &fates[i];
		if (!f->fate || f->level != dun_level) continue;
		if (!f->serious && Rand_div(2) != 0) continue;
		if (f->fate != FATE_DIE) continue;
		cmsg_print(TERM_L_DARK, "あなたはここで死ぬ運命だ。死ね！");
		dungeon_type = DUNGEON_ROAD_OF_DOOM;
		dun_level = 1;
		f->fate = 0;
	}
}

// The first resurrection that applies, or FALSE.
static bool find_resurrection(void)
{
	if (granted_resurrection()) {
		p_ptr->grace = -100000;
		cptr name = "";
		if (p_ptr->pgod >= 1 && p_ptr->pgod <= MAX_GODS) {
			const deity *d = &deity_info[p_ptr->pgod - 1];
			name = (english_monster ? d->name : d->jname);
			if (!name) name = "";
		}
		cmsg_format(TERM_L_GREEN, "%sの力で死から甦った!", name);
		msg_print(nullptr);
		return TRUE;
	}
	if (p_ptr->allow_one_death) {
		p_ptr->allow_one_death--;
		cmsg_print(TERM_L_GREEN, "生命の血の効果で命が助かった！");
		msg_print(nullptr);
		return TRUE;
	}
	if ((wizard || cheat_live) && !get_check("死にますか? ")) {
		if (p_ptr->sc) p_ptr->age = p_ptr->sc = 0;
		p_ptr->age++;
		noscore |= 0x0001;
		msg_print("ウィザードモードに念を送り、死を欺いた。");
		msg_print(nullptr);
		return TRUE;
	}
	return FALSE;
}

// The character is whole again and leaves for a new level of the same depth.
static void restore_resurrected(void)
{
	p_ptr->chp_frac = 0;
	p_ptr->csane_frac = 0;
	p_ptr->csp_frac = 0;
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csane = p_ptr->msane;
	p_ptr->csp = p_ptr->msp;
	p_ptr->ctp = p_ptr->mtp;
	cure_every_ailment();
	if (p_ptr->word_recall) {
		msg_print("張りつめた大気が流れ去った...");
		msg_print(nullptr);
		p_ptr->word_recall = 0;
	}
	strnfmt(died_from, sizeof(died_from), "死の欺き");
	death = FALSE;
	p_ptr->in_arena = 0;
	leaving_quest = 0;
	p_ptr->inside_quest = 0;
	p_ptr->leaving = TRUE;
}

// One level of the loop; FALSE when the game is over.
static bool play_one_level(void)
{
	old_dun_level = dun_level;
	p_ptr->old_wild_mode = p_ptr->wild_mode;

	if (p_ptr->astral && !dun_level) {
		p_ptr->astral = FALSE;
		cmsg_print(TERM_L_GREEN, "よくやった！街にたどり着いた！これでまたダンジョンを降りていくことができる。");
	}

	p_ptr->window |= PW_M_LIST;
	dungeon();

	// The level just left is kept under its own depth.
	s16b new_level = dun_level;
	dun_level = old_dun_level;
	save_dungeon();
	dun_level = new_level;

	apply_death_fates();
	deferred_work();

	target_who = 0;
	health_track(0);
	forget_lite();
	forget_view();

	if (!alive && !death) return FALSE;

	wipe_o_list();
	msg_print(nullptr);

	if (!alive) return FALSE;

	if (death) {
		if (!find_resurrection()) return FALSE;
		restore_resurrected();
	}

	if (dun_level) p_ptr->wild_mode = FALSE;

	(void)process_hooks(HOOK_NEW_LEVEL, "(d)", is_quest(dun_level));
	generate_cave();
	return TRUE;
}

void play_game(bool new_game)
{
	play_game_prepare(play_game_choose(new_game));

	while (play_one_level()) {
	}

	close_game();
	quit(nullptr);
}
