// Making a new character and the world it is born into: the creation
// attempt (questions, rolls, history, name), then the dungeon towns, the
// store stock, the overland seeds and the bounties of the new game.
#include "player/birth.h"

#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "persist/loadsave.h"
#include "persist/notes.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "town/bldg.h"
#include "town/store.h"

const player_sex sex_info[MAX_SEXES] = {
	{ "女性", "Female", "女王" },
	{ "男性", "Male", "王" },
	{ "中性", "Neuter", "支配者" },
};

const player_sex *sp_ptr = &sex_info[0];

bool do_quick_start;

// The next town index a random dungeon town takes.
#define FIRST_DUNGEON_TOWN 20
static int next_dungeon_town;

// ---------------------------------------------------------------------------
// Random names

static cptr const human_syllable1[] = {
	"Ab", "Ac", "Ad", "Af", "Agr", "Ast", "As", "Al", "Adw", "Adr", "Ar", "B", "Br", "C", "Cr", "Ch", "Cad",
	"D", "Dr", "Dw", "Ed", "Eth", "Et", "Er", "El", "Eow", "F", "Fr", "G", "Gr", "Gw", "Gal", "Gl", "H",
	"Ha", "Ib", "Jer", "K", "Ka", "Ked", "L", "Loth", "Lar", "Leg", "M", "Mir", "N", "Nyd", "Ol", "Oc",
	"On", "P", "Pr", "R", "Rh", "S", "Sev", "T", "Tr", "Th", "V", "Y", "Z", "W", "Wic"
};

static cptr const human_syllable2[] = {
	"a", "ae", "au", "ao", "are", "ale", "ali", "ay", "ardo", "e", "ei", "ea", "eri", "era", "ela", "eli",
	"enda", "erra", "i", "ia", "ie", "ire", "ira", "ila", "ili", "ira", "igo", "o", "oa", "oi", "oe", "ore",
	"u", "y"
};

static cptr const human_syllable3[] = {
	"a", "and", "b", "bwyn", "baen", "bard", "c", "ctred", "cred", "ch", "can", "d", "dan", "don", "der",
	"dric", "dfrid", "dus", "f", "g", "gord", "gan", "l", "li", "lgrin", "lin", "lith", "lath", "loth", "ld",
	"ldric", "ldan", "m", "mas", "mos", "mar", "mond", "n", "nydd", "nidd", "nnon", "nwan", "nyth", "nad",
	"nn", "nnor", "nd", "p", "r", "ron", "rd", "s", "sh", "seth", "sean", "t", "th", "tha", "tlan", "trem",
	"tram", "v", "vudd", "w", "wan", "win", "wyn", "wyr", "wyr", "wyth"
};

static_assert(N_ELEMENTS(human_syllable1) == 65 && N_ELEMENTS(human_syllable2) == 34 && N_ELEMENTS(human_syllable3) == 70,
    "the random name parts");

void create_random_name(int, char *name)
{
	strnfmt(name, 32, "%s%s%s", human_syllable1[rand_int(N_ELEMENTS(human_syllable1))],
	    human_syllable2[rand_int(N_ELEMENTS(human_syllable2))], human_syllable3[rand_int(N_ELEMENTS(human_syllable3))]);
}

// ---------------------------------------------------------------------------
// The history charts

#define MAX_HISTORY_CHARTS 512

static bool chart_done[MAX_HISTORY_CHARTS];

// Walks one chart and every chart it leads to; the path so far is in path.
static void validate_chart(int chart, const char *path, int depth)
{
	if (chart <= 0 || chart >= MAX_HISTORY_CHARTS || chart_done[chart]) return;
	chart_done[chart] = TRUE;

	char here[1024];
	strnfmt(here, sizeof(here), "%s%d --> ", path, chart);

	bool any = FALSE, complete = FALSE;
	for (int i = 0; i < max_bg_idx; i++) {
		if (bg[i].chart != chart) continue;
		any = TRUE;
		if (bg[i].roll == 100) complete = TRUE;
	}
	if (!any) quit(format("birth: bg[]に%d番目のテーブルが存在しません。\n%s", chart, here));
	if (!complete) quit(format("birth: bg[]に%d番目のテーブルが不完全です。", chart));

	// A chain deeper than there are charts has come round again.
	if (depth >= MAX_HISTORY_CHARTS) return;
	for (int i = 0; i < max_bg_idx; i++)
		if (bg[i].chart == chart) validate_chart(bg[i].next, here, depth + 1);
}

void validate_bg(void)
{
	for (bool &d : chart_done) d = FALSE;
	for (int r = 0; r < max_rp_idx; r++)
		if (race_info[r].title) validate_chart(race_info[r].chart, "", 0);
}

// ---------------------------------------------------------------------------
// One attempt

// Quick start: the previous character's rolls with fresh hit points.
static void quick_start_rolls(void)
{
	load_prev_data(FALSE);
	get_extra();
	p_ptr->update |= PU_BONUS | PU_BODY | PU_HP | PU_MANA;
	update_stuff();
	p_ptr->chp = p_ptr->mhp;
	p_ptr->csp = p_ptr->msp;
}

bool player_birth_aux(void)
{
	if (!player_birth_aux_ask()) return FALSE;

	if (do_quick_start) quick_start_rolls();
	else if (point_based ? !player_birth_aux_point() : !player_birth_aux_auto()) return FALSE;

	edit_history();
	get_name();

	prt("[ 'Q' で中断, 'S' で初めから, ESC でゲーム開始 ]", 23, 14);
	char c = inkey();
	if (c == 'Q') quit(nullptr);
	if (c == 'S') return FALSE;

	save_prev_data();
	previous_char.quick_ok = TRUE;
	return TRUE;
}

// ---------------------------------------------------------------------------
// The new world

void init_town(int t_idx)
{
	if (!town || t_idx <= 0 || t_idx >= max_towns) return;
	town[t_idx].real = TRUE;
	town[t_idx].store_count = 8;
	town[t_idx].seed = (u32b)(rand_int(0x10000000) + 1);
}

// Draws before the level of a new dungeon town is taken from the free ones.
#define TOWN_LEVEL_TRIES 100

// A level for a new town of the dungeon that no earlier town has, or -1 when
// the dungeon's depths have no free level left.
static int dungeon_town_level(const dungeon_kind *d, int made)
{
	int span = d->maxdepth - d->mindepth;
	auto taken = [&](int lev) {
		for (int k = 0; k < made; k++)
			if (d->t_level[k] == lev) return TRUE;
		return FALSE;
	};
	if (span <= 0) return taken(d->mindepth) ? -1 : d->mindepth;
	for (int tries = 0; tries < TOWN_LEVEL_TRIES; tries++) {
		int lev = d->mindepth + rand_int(span);
		if (!taken(lev)) return lev;
	}
	// Most levels taken: the first free one, if any is left.
	for (int lev = d->mindepth; lev < d->maxdepth; lev++)
		if (!taken(lev)) return lev;
	return -1;
}

void birth_dungeon_towns(void)
{
	next_dungeon_town = FIRST_DUNGEON_TOWN;
	for (int i = 0; d_info && i < max_d_idx; i++) {
		dungeon_kind *d = &d_info[i];
		d->t_num = 0;
		for (int j = 0; j < MAX_DUNGEON_TOWNS; j++) d->t_idx[j] = d->t_level[j] = 0;
		if (!(d->flags1 & DF1_RANDOM_TOWNS)) continue;

		for (int j = 0; j < MAX_DUNGEON_TOWNS; j++) {
			if (rand_int(100) >= 50 - 10 * j) break;
			if (next_dungeon_town >= max_towns) break;
			int lev = dungeon_town_level(d, j);
			if (lev < 0) break;
			d->t_idx[j] = (s16b)next_dungeon_town++;
			d->t_level[j] = (s16b)lev;
			if (wizard) msg_format("Random dungeon town: d_idx:%d, lev:%d", i, lev);
			init_town(d->t_idx[j]);
			d->t_num = (s16b)(j + 1);
		}
	}
}

static void stock_towns(void)
{
	for (int t = 1; town && t < max_towns; t++) {
		if (!town[t].real) continue;
		create_stores_stock(t);
		for (int j = 0; j < max_st_idx; j++) store_init(t, j);
	}
}

static void seed_overland(void)
{
	for (int y = 0; wild_map && y < max_wild_y; y++)
		for (int x = 0; x < max_wild_x; x++) {
			wild_map[y][x].seed = (u32b)rand_int(0x10000000);
			wild_map[y][x].entrance = 0;
			wild_map[y][x].known = FALSE;
		}
}

void player_birth(void)
{
	validate_bg();

	for (;;) {
		player_wipe();
		if (player_birth_aux()) break;
	}

	if (take_notes) add_note_type(1);

	static cptr const rule[5] = { " ", "  ", "====================", "  ", " " };
	for (cptr line : rule) message_add(MESSAGE_GAME, line, TERM_L_BLUE);

	player_outfit();
	birth_dungeon_towns();
	stock_towns();
	seed_overland();
	select_bounties();
}
