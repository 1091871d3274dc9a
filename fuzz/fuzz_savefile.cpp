// A savefile loaded as the character's own: every record, count and index
// is checked as it is read; a bad file is refused with its message. A file
// that loads then lives through what play does first with its values: the
// bonus calculation, every page of the character sheet and one game turn
// (the character holds still); then what the newer records lead to: a cast
// of a realm spell and of a power-mage spell, the report of every quest at
// its office, and the town's hooks of walking out and back in.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "core/defines.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/paths.h"
#include "core/option.h"
#include "core/hooks.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "town/quest.h"
#include "object/object1.h"
#include "persist/loadsave.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"
#include "player/xtra1.h"

// Keys fed for the turn: far more than the energy a loaded character can
// hold gives it actions.
#define FUZZ_TURN_KEYS 64

static void first_turn(void)
{
	// As the game does before the first level: the flavours follow the
	// file's seed. Drawing them is most of a run's time and they depend on
	// the seed alone, so they are drawn again only for a new seed.
	static bool drawn = FALSE;
	static u32b drawn_seed;
	if (!drawn || seed_flavor != drawn_seed) flavor_init();
	drawn = TRUE;
	drawn_seed = seed_flavor;
	p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SANITY | PU_BODY | PU_SPELLS | PU_POWERS | PU_TORCH;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	deferred_work();
	for (int mode = 0; mode < 9; mode++) display_player(mode);

	bool generated = character_generated;
	character_generated = TRUE;
	alive = TRUE;
	for (int i = 0; i < FUZZ_TURN_KEYS; i++) hdl_feed_key(',');
	if (dungeon_arrive()) (void)dungeon_turn();
	// What the turn did not use is not left for the next input.
	char ch;
	while (hdl_pending() > 0 && !Term_inkey(&ch, FALSE, TRUE)) {
	}
	character_generated = generated;
}

// Keys fed before a command that may ask: the first entries, then no
// direction, then nothing more.
static void feed_answers(void)
{
	hdl_feed("aa\033\033\033\033");
}

static void drain_keys(void)
{
	char ch;
	while (hdl_pending() > 0 && !Term_inkey(&ch, FALSE, TRUE)) {
	}
}

// The spell levels, the random spells and the quests' words come from the
// file: each is used as play would use it.
static void play_records(void)
{
	bool generated = character_generated;
	character_generated = TRUE;
	feed_answers();
	do_cmd_cast();
	drain_keys();
	feed_answers();
	do_cmd_powermage();
	drain_keys();
	energy_use = 0;
	for (int q = 1; q < max_q_idx && q < MAX_Q_BUILTIN; q++) (void)process_hooks(HOOK_QUEST_FINISH, "(d)", q);
	// Out of the town onto the overland map, then back in.
	(void)process_hooks(HOOK_WILD_GEN, "(d)", 1);
	(void)process_hooks(HOOK_WILD_GEN, "(d)", 0);
	drain_keys();
	character_generated = generated;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	fuzz_start();
	std::string path = fuzz_write(&DURNVEL_DIR_SAVE, "save", "fuzz", data, size);
	strnfmt(savefile, sizeof(savefile), "%s", path.c_str());
	// A savefile sets the options too, so an error message may wait for a
	// key: one is fed.
	auto_more = TRUE;
	hdl_feed_key(' ');
	// Only this input's character and level may be played.
	character_loaded = FALSE;
	character_dungeon = FALSE;
	bool ok = load_player();
	if (getenv("FUZZ_VERBOSE")) printf("load_player: %d, character_loaded %d\n", ok, character_loaded);
	// Messages of the turn never wait, whatever the file's options say.
	auto_more = TRUE;
	if (ok && character_loaded && character_dungeon && !death) {
		first_turn();
		if (!death && alive) play_records();
	}
	return 0;
}
