// The savefile, record by record in its one fixed order: the header and
// counters, the random generator, options, messages, monster and object
// knowledge, towns, quests, the wilderness, random and fixed artifacts,
// fates, traps, inscriptions, the player block, hit points, spells, the
// pack, the stores, the scripts' parts, and the level with the ghost.
//
// Every count is checked against the table it fills before anything is
// read into it; a count beyond a table refuses the file with a note.
#include "persist/loadsave.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/sets.h"
#include "persist/files.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/quest.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

// Moves the whole game state to or from the savefile with one set of functions for both
// directions: the flag says whether a helper such as do_byte writes a variable or fills it. The
// order of these calls is therefore the file format, and a step added, dropped or moved shifts
// what follows it. do_savefile_aux enters, and do_savefile_blocks runs the blocks and stops at the
// first that answers FALSE. Later blocks lean on earlier ones: the stores need the towns marked
// real, and the spell levels need the class. Loading mostly goes through local copies, tested
// before they reach the live tables, while sf_eof tells the loops that the file ran out.
u32b sf_xtra;
u32b sf_when;
u16b sf_lives;
u16b sf_saves;
// The number of key and value pairs the scripts will write. register_savefile raises it, and
// do_script_parts writes it ahead of the pairs, so it has to be complete before a save starts.
s32b extra_savefile_parts;

// Writes save_as, or reads a count into *n and refuses it above the limit or at the end of the
// file. The limit itself passes: with a limit of 20, a count of 20 is taken and 21 refused. A
// smaller count is also taken, and since callers loop to n, the rows beyond it keep what they
// held. The refusal text must hold one conversion for the count.
bool do_count(u16b *n, u16b save_as, u16b limit, cptr refusal, int flag)
{
	*n = save_as;
	do_u16b(n, flag);
	if (flag == LS_LOAD && (*n > limit || sf_eof)) {
		sf_note(format(refusal, *n));
		return FALSE;
	}
	return TRUE;
}

static void fiddle_note(cptr text, int flag)
{
	if (flag == LS_LOAD && arg_fiddle) sf_note(text);
}

// ---- Blocks 2 to 5 ----

static void do_counters(int flag)
{
	// Saving changes the live counters before they go out, so the file counts the save that made
	// it: after four saves the fifth writes 5.
	if (flag == LS_SAVE) {
		sf_saves++;
		sf_when = (u32b)time(nullptr);
		sf_xtra = 0;
	}
	do_u32b(&sf_xtra, flag);
	do_u32b(&sf_when, flag);
	do_u16b(&sf_lives, flag);
	do_u16b(&sf_saves, flag);
}

static bool do_randomizer(int flag)
{
	// The state is read into copies, so a refused place leaves the running generator as it was.
	// The leading zero carries nothing, and what is read into it is dropped, but its two bytes
	// must stay or the place would be read from the wrong spot.
	u16b zero = 0, place = Rand_place;
	u32b state[RAND_DEG];
	std::memcpy(state, Rand_state, sizeof(state));
	do_u16b(&zero, flag);
	do_u16b(&place, flag);
	for (int i = 0; i < RAND_DEG; i++) do_u32b(&state[i], flag);
	if (flag == LS_SAVE) return TRUE;
	// The generator takes the state only when it can use it.
	if (place >= RAND_DEG) {
		sf_note(format("乱数情報が壊れています (%d)！", place));
		return FALSE;
	}
	Rand_place = place;
	std::memcpy(Rand_state, state, sizeof(state));
	Rand_quick = FALSE;
	return TRUE;
}

// The cheat word: bit 0x0002 debug mode, 0x0100 up the cheat switches.
static const u16b cheat_bits[CHEAT_INFO_ROWS] = { 0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000 };

static void do_options(int flag)
{
	do_byte(&delay_factor, flag);
	do_byte(&hitpoint_warn, flag);
	// Clamped after the transfer, so a file that holds 12 gives 9.
	if (delay_factor > 9) delay_factor = 9;
	if (hitpoint_warn > 9) hitpoint_warn = 9;

	u16b c = 0;
	if (flag == LS_SAVE) {
		if (wizard) c |= 0x0002;
		for (int i = 0; i < CHEAT_INFO_ROWS; i++) {
			if (*cheat_info[i].var) c |= cheat_bits[i];
		}
	}
	do_u16b(&c, flag);
	if (flag == LS_LOAD) {
		// A set bit turns debug mode on, but a clear one does not turn it off. The cheat switches
		// below are assigned either way.
		if (c & 0x0002) wizard = TRUE;
		for (int i = 0; i < CHEAT_INFO_ROWS; i++) *cheat_info[i].var = (c & cheat_bits[i]) != 0;
	}
	// The switches travel through a byte, and a loaded value other than 0 counts as TRUE.
	byte b = autosave_l;
	do_byte(&b, flag);
	autosave_l = b != 0;
	b = autosave_t;
	do_byte(&b, flag);
	autosave_t = b != 0;
	do_s16b(&autosave_freq, flag);

	// The option variables are the live values and option_flag is their packed form, so the bits
	// are refreshed before writing. An option at bit 5 of its page becomes 0x20 in that page's
	// word. Rows without a variable, or with a page or bit out of range, have no place in the file
	// and are passed over here and on loading.
	if (flag == LS_SAVE) {
		for (int i = 0; option_info[i].desc; i++) {
			const option_row *o = &option_info[i];
			if (!o->var || o->page >= OPT_PAGE_MAX || o->bit >= 32) continue;
			if (*o->var) option_flag[o->page] |= (1UL << o->bit);
			else option_flag[o->page] &= ~(1UL << o->bit);
		}
	}

	// The file holds the flag words of all pages first and their masks after them, so nothing can
	// be merged until both are read. The local copies keep the current settings intact until then.
	u32b flags[OPT_PAGE_MAX], mask[OPT_PAGE_MAX];
	for (int i = 0; i < OPT_PAGE_MAX; i++) flags[i] = option_flag[i];
	for (int i = 0; i < OPT_PAGE_MAX; i++) do_u32b(&flags[i], flag);
	for (int i = 0; i < OPT_PAGE_MAX; i++) mask[i] = option_mask[i];
	for (int i = 0; i < OPT_PAGE_MAX; i++) do_u32b(&mask[i], flag);
	u32b wflags[OPT_WINDOW_MAX], wmask[OPT_WINDOW_MAX];
	for (int i = 0; i < OPT_WINDOW_MAX; i++) wflags[i] = window_flag[i];
	for (int i = 0; i < OPT_WINDOW_MAX; i++) do_u32b(&wflags[i], flag);
	for (int i = 0; i < OPT_WINDOW_MAX; i++) wmask[i] = window_mask[i];
	for (int i = 0; i < OPT_WINDOW_MAX; i++) do_u32b(&wmask[i], flag);
	if (flag == LS_SAVE) return;

	// Only bits both the file and this program know are taken.
	for (int i = 0; i < OPT_PAGE_MAX; i++) {
		// With a file mask of 0x0F and a program mask of 0x3C, take is 0x0C. Flags of 0x05 from
		// the file then turn a current 0x30 into 0x34: bits 2 and 3 come from the file, the others
		// stay.
		u32b take = mask[i] & option_mask[i];
		option_flag[i] = (option_flag[i] & ~take) | (flags[i] & take);
	}
	for (int i = 0; option_info[i].desc; i++) {
		const option_row *o = &option_info[i];
		if (!o->var || o->page >= OPT_PAGE_MAX || o->bit >= 32) continue;
		u32b bit = 1UL << o->bit;
		// An option the file did not know keeps its present value instead of being switched off.
		if (mask[o->page] & option_mask[o->page] & bit) *o->var = (option_flag[o->page] & bit) != 0;
	}
	for (int i = 0; i < OPT_WINDOW_MAX; i++) {
		u32b take = wmask[i] & window_mask[i];
		window_flag[i] = (window_flag[i] & ~take) | (wflags[i] & take);
	}
}

// With compress_savefile only this many of the newest messages are kept.
#define COMPRESSED_MESSAGES 40

static void do_messages(int flag)
{
	s16b num = message_num();
	if (flag == LS_SAVE && compress_savefile && num > COMPRESSED_MESSAGES) num = COMPRESSED_MESSAGES;
	do_s16b(&num, flag);
	// Walks from the highest index, the oldest message, down to 0, the newest. Loading adds them
	// in that same order, so the newest ends up newest again. A count of zero or less reads
	// nothing.
	for (int i = num - 1; i >= 0 && !sf_eof; i--) {
		char buf[128];
		byte color, type;
		if (flag == LS_SAVE) {
			// Messages longer than 127 bytes are cut to fit the buffer.
			strnfmt(buf, sizeof(buf), "%s", message_str(i));
			color = message_color(i);
			type = message_type(i);
		}
		do_string(buf, sizeof(buf), flag);
		do_byte(&color, flag);
		do_ver_byte(&type, 35, MESSAGE_GAME, flag);
		// The mask keeps the colour within 0 to 15 whatever the file holds.
		if (flag == LS_LOAD) message_add(type, buf, (byte)(color & 0x0F));
	}
}

// ---- Blocks 6 and 7: what the character knows of monsters and objects ----

static void do_lore(monster_race *r_ptr, int flag)
{
	// Fills the live record directly, field by field. The number of blows is not stored, so
	// MONSTER_BLOWS is part of the format: another value would shift the records that follow.
	do_s16b(&r_ptr->r_sights, flag);
	do_s16b(&r_ptr->r_deaths, flag);
	do_s16b(&r_ptr->r_pkills, flag);
	do_s16b(&r_ptr->r_tkills, flag);
	do_byte(&r_ptr->r_wake, flag);
	do_byte(&r_ptr->r_ignore, flag);
	do_byte(&r_ptr->r_xtra1, flag);
	do_byte(&r_ptr->r_xtra2, flag);
	do_byte(&r_ptr->r_drop_gold, flag);
	do_byte(&r_ptr->r_drop_item, flag);
	do_byte(&r_ptr->r_cast_inate, flag);
	do_byte(&r_ptr->r_cast_spell, flag);
	for (int i = 0; i < MONSTER_BLOWS; i++) do_byte(&r_ptr->r_blows[i], flag);
	do_u32b(&r_ptr->r_flags1, flag);
	do_u32b(&r_ptr->r_flags2, flag);
	do_u32b(&r_ptr->r_flags3, flag);
	do_u32b(&r_ptr->r_flags4, flag);
	do_u32b(&r_ptr->r_flags5, flag);
	do_u32b(&r_ptr->r_flags6, flag);
	do_u32b(&r_ptr->r_flags7, flag);
	do_u32b(&r_ptr->r_flags8, flag);
	do_u32b(&r_ptr->r_flags9, flag);
	do_s16b(&r_ptr->max_num, flag);
	byte saved = r_ptr->on_saved ? 1 : 0;
	do_byte(&saved, flag);
	r_ptr->on_saved = saved != 0;
	if (flag != LS_LOAD) return;
	// A record empty when the file was written held a plain race's count: a
	// unique added there since is still met only as often as it may be.
	r_ptr->max_num = std::min(r_ptr->max_num, race_max_num(r_ptr));
	// The memory never claims a flag the race lacks.
	r_ptr->r_flags1 &= r_ptr->flags1;
	r_ptr->r_flags2 &= r_ptr->flags2;
	r_ptr->r_flags3 &= r_ptr->flags3;
	r_ptr->r_flags4 &= r_ptr->flags4;
	r_ptr->r_flags5 &= r_ptr->flags5;
	r_ptr->r_flags6 &= r_ptr->flags6;
}

static void do_xtra(object_kind *k_ptr, int flag)
{
	// One byte per kind: three knowledge bits, four bits for squeltch 1 to 4, and the top bit for
	// artifact. Squeltch 1 is 0x08, 2 is 0x10, 3 is 0x20 and 4 is 0x40, so an aware kind with
	// squeltch 3 is stored as 0x21.
	byte b = 0;
	if (flag == LS_SAVE) {
		if (k_ptr->aware) b |= 0x01;
		if (k_ptr->tried) b |= 0x02;
		if (k_ptr->know) b |= 0x04;
		if (k_ptr->squeltch >= 1 && k_ptr->squeltch <= 4) b |= (byte)(0x08 << (k_ptr->squeltch - 1));
		if (k_ptr->artifact) b |= 0x80;
	}
	do_byte(&b, flag);
	if (flag != LS_LOAD) return;
	k_ptr->aware = (b & 0x01) != 0;
	k_ptr->tried = (b & 0x02) != 0;
	k_ptr->know = (b & 0x04) != 0;
	k_ptr->artifact = (b & 0x80) != 0;
	// Tried from the highest level down, so if a byte has several of these bits the highest wins:
	// 0x18 gives 2.
	for (int s = 4; s >= 1; s--) {
		if (b & (0x08 << (s - 1))) {
			k_ptr->squeltch = (byte)s;
			break;
		}
	}
}

// What a file does not hold of the character's place starts from here.
static void load_defaults(void)
{
	// The seeds are drawn, but the generator goes on from where the file
	// left it, so a game continues exactly as it was saved.
	u16b place = Rand_place;
	u32b state[RAND_DEG];
	std::memcpy(state, Rand_state, sizeof(state));
	p_ptr->exit_bldg = TRUE;
	p_ptr->arena_wins = 0;
	p_ptr->in_arena = 0;
	p_ptr->inside_quest = 0;
	p_ptr->town_num = 1;
	p_ptr->wilderness_x = 4;
	p_ptr->wilderness_y = 4;
	// These seeds stand where the file's map does not reach. do_wilderness runs later and replaces
	// those of the cells the file covers.
	for (int y = 0; y < max_wild_y; y++) {
		for (int x = 0; x < max_wild_x; x++) wild_map[y][x].seed = (u32b)Rand_div(0x10000000);
	}
	Rand_place = place;
	std::memcpy(Rand_state, state, sizeof(state));
}

static bool do_knowledge(int flag)
{
	u16b n;
	if (!do_count(&n, max_r_idx, max_r_idx, "モンスターの種族が多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) do_lore(&r_info[i], flag);
	fiddle_note("モンスターの思い出をロードしました", flag);

	if (!do_count(&n, max_k_idx, max_k_idx, "アイテムの種類が多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) do_xtra(&k_info[i], flag);
	fiddle_note("アイテムの記録をロードしました", flag);
	// Must come after do_randomizer, whose state it preserves, and before do_wilderness, whose
	// position and seeds it would otherwise overwrite.
	if (flag == LS_LOAD) load_defaults();
	return TRUE;
}

// ---- Blocks 8 to 12: towns, quests and the wilderness ----

// The first town made at random rather than by the town file.
#define FIRST_RANDOM_TOWN 20

static bool do_towns(int flag)
{
	u16b n;
	if (!do_count(&n, max_towns, max_towns, "町が多すぎる(%u)！", flag)) return FALSE;
	u16b base = FIRST_RANDOM_TOWN;
	do_u16b(&base, flag);
	// The records below start at the constant, not at the number read, so a file with another base
	// would put its towns in the wrong rows.
	if (flag == LS_LOAD && base != FIRST_RANDOM_TOWN) {
		sf_note(format("ランダムタウンのベースが違う (%u)!", base));
		return FALSE;
	}
	for (int i = FIRST_RANDOM_TOWN; i < n && !sf_eof; i++) {
		town_record *t = &town[i];
		do_u32b(&t->seed, flag);
		do_byte(&t->store_count, flag);
		byte real = t->real ? 1 : 0;
		do_byte(&real, flag);
		if (flag == LS_LOAD) {
			t->real = real != 0;
			// The stores are made now because do_stores later reads the saved stock into them.
			if (t->real) create_stores_stock(i);
		}
	}

	if (!do_count(&n, max_d_idx, max_d_idx, "ダンジョンの種類が多すぎる (%u)!", flag)) return FALSE;
	u16b per;
	if (!do_count(&per, MAX_DUNGEON_TOWNS, MAX_DUNGEON_TOWNS, "ダンジョンあたりの街が多すぎる (%u)!", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) {
		dungeon_kind *d_ptr = &d_info[i];
		// Starts from the present values, so when the file has fewer towns per dungeon than the
		// table, the remaining slots keep theirs. The dungeon's record is changed only after its
		// indexes and its count have passed.
		s16b t_idx[MAX_DUNGEON_TOWNS], t_level[MAX_DUNGEON_TOWNS];
		for (int j = 0; j < MAX_DUNGEON_TOWNS; j++) {
			t_idx[j] = d_ptr->t_idx[j];
			t_level[j] = d_ptr->t_level[j];
		}
		for (int j = 0; j < per; j++) {
			do_s16b(&t_idx[j], flag);
			do_s16b(&t_level[j], flag);
			if (flag == LS_LOAD && (t_idx[j] < 0 || t_idx[j] >= max_towns)) {
				// The cast matches %u, so an index of -1 is reported as 65535.
				sf_note(format("町が多すぎる(%u)！", (u16b)t_idx[j]));
				return FALSE;
			}
		}
		s16b t_num = d_ptr->t_num;
		do_s16b(&t_num, flag);
		// This is a count and not an index, so MAX_DUNGEON_TOWNS itself is allowed.
		if (flag == LS_LOAD && (t_num < 0 || t_num > MAX_DUNGEON_TOWNS)) {
			sf_note(format("ダンジョンあたりの街が多すぎる (%u)!", (u16b)t_num));
			return FALSE;
		}
		for (int j = 0; j < MAX_DUNGEON_TOWNS; j++) {
			d_ptr->t_idx[j] = t_idx[j];
			d_ptr->t_level[j] = t_level[j];
		}
		d_ptr->t_num = t_num;
	}
	return TRUE;
}

static bool do_quests(int flag)
{
	u16b n;
	u16b limit = (u16b)MIN(MAX_Q_BUILTIN, max_q_idx);
	if (!do_count(&n, MAX_Q_BUILTIN, limit, "クエストが多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) {
		quest_type *q = &quest[i];
		do_s16b(&q->status, flag);
		for (int j = 0; j < 4; j++) do_s32b(&q->data[j], flag);
		if (flag == LS_LOAD) quest_cut_data(i, SF_TURN_MAX);
		// Both ends of the status range are valid. The test comes before the quest's init, so
		// handlers are not registered for a refused status.
		if (flag == LS_LOAD && (q->status < QUEST_STATUS_IGNORED || q->status > QUEST_STATUS_FAILED_DONE)) {
			sf_note(format("クエストの状態が不正です (%d, %d)！", i, q->status));
			return FALSE;
		}
		// A built-in quest registers its handlers again.
		if (flag == LS_LOAD && q->type == 0 && q->init) q->init(i);
	}
	return TRUE;
}

static bool do_wilderness(int flag)
{
	// The position waits in locals until it is known to lie on the map, and a refusal leaves the
	// old one. The two modes are signed and travel as a byte: -1 is stored as 255 and cast back to
	// -1.
	s32b wx = p_ptr->wilderness_x, wy = p_ptr->wilderness_y;
	do_s32b(&wx, flag);
	do_s32b(&wy, flag);
	byte m = (byte)p_ptr->wild_mode;
	do_byte(&m, flag);
	p_ptr->wild_mode = (s8b)m;
	m = (byte)p_ptr->old_wild_mode;
	do_byte(&m, flag);
	p_ptr->old_wild_mode = (s8b)m;
	if (flag == LS_LOAD && (wx < 0 || wx >= max_wild_x || wy < 0 || wy >= max_wild_y)) {
		sf_note(format("荒野の位置が不正です (%d, %d)！", wx, wy));
		return FALSE;
	}
	p_ptr->wilderness_x = wx;
	p_ptr->wilderness_y = wy;

	s32b wid = max_wild_x, hgt = max_wild_y;
	do_s32b(&wid, flag);
	do_s32b(&hgt, flag);
	// A file's map may be smaller than the present one. Cells outside it keep the seeds from
	// load_defaults.
	if (flag == LS_LOAD && (wid > max_wild_x || hgt > max_wild_y || wid < 0 || hgt < 0)) {
		sf_note(format("荒野が大きすぎる(%u/%u)！", (u32b)wid, (u32b)hgt));
		return FALSE;
	}
	// The file goes column by column although the array is indexed by row first. Swapping the
	// loops would scatter the cells of existing savefiles.
	for (int x = 0; x < wid && !sf_eof; x++) {
		for (int y = 0; y < hgt; y++) {
			wilderness_cell *w = &wild_map[y][x];
			u16b entrance = w->entrance;
			do_u32b(&w->seed, flag);
			do_u16b(&entrance, flag);
			byte known = w->known ? 1 : 0;
			do_byte(&known, flag);
			w->known = known != 0;
			// An entrance of 0 is none, a number below 1000 is checked as a town, and one from
			// 1000 on as a dungeon plus 1000: 1003 needs a dungeon row 3.
			if (flag == LS_LOAD && entrance && (entrance < 1000 ? entrance >= max_towns : entrance - 1000 >= max_d_idx)) {
				sf_note(format("荒野の入口が不正です (%d)！", entrance));
				return FALSE;
			}
			w->entrance = entrance;
		}
	}
	fiddle_note("クエスト情報をロードしました", flag);
	return TRUE;
}

// ---- Blocks 13 to 17: artifacts, fates, traps, inscriptions ----

static bool do_artifacts(int flag)
{
	u16b n;
	if (!do_count(&n, MAX_RANDARTS, MAX_RANDARTS, "ランダム・アーティファクトが多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) {
		random_artifact *ra = &random_artifacts[i];
		do_string(ra->name_full, sizeof(ra->name_full), flag);
		do_string(ra->name_short, sizeof(ra->name_short), flag);
		do_byte(&ra->activation, flag);
		do_byte(&ra->attr, flag);
		do_s32b(&ra->cost, flag);
		do_byte(&ra->level, flag);
		byte gen = ra->generated ? 1 : 0;
		do_byte(&gen, flag);
		ra->generated = gen != 0;
	}

	if (!do_count(&n, max_a_idx, max_a_idx, "アーティファクトが多すぎる(%u)！", flag)) return FALSE;
	// Only the current number of each fixed artifact is in the file; this block leaves the rest of
	// its row alone.
	for (int i = 0; i < n; i++) do_byte(&a_info[i].cur_num, flag);
	fiddle_note("アーティファクトをロードしました", flag);
	return TRUE;
}

static bool fate_ok(const fate_record *f)
{
	// Every index must fall inside its table, as other code may use it to look up a row.
	// MAX(max_v_idx, 1) lets index 0 through even when the vault table is empty.
	return f->fate <= FATE_DIE && f->o_idx >= 0 && f->o_idx < max_k_idx && f->e_idx >= 0 && f->e_idx < max_e_idx &&
	    f->a_idx >= 0 && f->a_idx < max_a_idx && f->v_idx >= 0 && f->v_idx < MAX(max_v_idx, 1) && f->r_idx >= 0 &&
	    f->r_idx < max_r_idx;
}

static void do_fate(fate_record *f, int flag)
{
	do_byte(&f->fate, flag);
	do_byte(&f->level, flag);
	do_byte(&f->serious, flag);
	do_s16b(&f->o_idx, flag);
	do_s16b(&f->e_idx, flag);
	do_s16b(&f->a_idx, flag);
	do_s16b(&f->v_idx, flag);
	do_s16b(&f->r_idx, flag);
	do_s16b(&f->count, flag);
	do_s16b(&f->time, flag);
	do_byte(&f->know, flag);
	sf_range(&f->count, 0, SHRT_MAX, flag);
	sf_range(&f->time, 0, SHRT_MAX, flag);
}

static bool do_fates_traps(int flag)
{
	u16b n;
	if (!do_count(&n, MAX_FATES, MAX_FATES, "運命が多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n && !sf_eof; i++) {
		// Read into a copy and stored only when fate_ok agrees, so a broken record does not reach
		// the table. On saving the copy is written and put back unchanged.
		fate_record f = fates[i];
		do_fate(&f, flag);
		if (flag == LS_LOAD && !fate_ok(&f)) {
			sf_note(format("運命の情報が壊れています (%d)！", i));
			return FALSE;
		}
		fates[i] = f;
	}
	fiddle_note("運命をロードしました", flag);

	if (!do_count(&n, max_t_idx, max_t_idx, "トラップが多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n; i++) {
		byte known = t_info[i].ident ? 1 : 0;
		do_byte(&known, flag);
		t_info[i].ident = known != 0;
	}
	fiddle_note("トラップをロードしました", flag);

	if (!do_count(&n, MAX_INSCRIPTIONS, MAX_INSCRIPTIONS, "銘が多すぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n; i++) do_byte(&inscription_info[i].know, flag);
	fiddle_note("銘をロードしました", flag);
	return TRUE;
}

// ---- Blocks 19 to 21: hit points, spells and the pack ----

static bool do_hp_spells(int flag)
{
	u16b n;
	if (!do_count(&n, PY_MAX_LEVEL, PY_MAX_LEVEL, "ヒットポイント配列が大きすぎる(%u)！", flag)) return FALSE;
	for (int i = 0; i < n; i++) {
		do_s16b(&player_hp[i], flag);
		sf_range(&player_hp[i], 0, SHRT_MAX, flag);
	}
	if (flag == LS_LOAD) {
		// Set here because the spell levels below are bounded by cp_ptr's max_spell_level. The
		// sex, race, modifier and class in p_ptr must therefore be in place before this block.
		sp_ptr = &sex_info[p_ptr->psex];
		rp_ptr = &race_info[p_ptr->prace];
		rmp_ptr = &race_mod_info[p_ptr->pracem];
		cp_ptr = &class_info[p_ptr->pclass];
	}

	if (!do_count(&n, 17, 17, "魔法の領域が多すぎる(%u)！", flag)) return FALSE;
	for (int r = 0; r < n; r++) {
		for (int w = 0; w < 2; w++) do_u32b(&spell_learned[r][w], flag);
		for (int w = 0; w < 2; w++) do_u32b(&spell_worked[r][w], flag);
		for (int w = 0; w < 2; w++) do_u32b(&spell_forgotten[r][w], flag);
	}
	for (int i = 0; i < MAX_REALM_SPELLS; i++) {
		byte realm = realm_order[i], spell = spell_order[i];
		do_byte(&realm, flag);
		do_byte(&spell, flag);
		// A spell of 99 passes with any realm. Otherwise both numbers must lie inside the spell
		// tables, so spell 99 has to be tested for before realm_order is used.
		if (flag == LS_LOAD && spell != 99 && (spell >= MAX_REALM_SPELLS || realm >= 17)) {
			sf_note("呪文の情報が壊れています！");
			return FALSE;
		}
		realm_order[i] = realm;
		spell_order[i] = spell;
	}
	// Unlike the three bit tables above, this one has no count of its own in the file: 17 realms
	// of MAX_REALM_SPELLS bytes are read regardless of n.
	for (int r = 0; r < 17; r++) {
		for (int i = 0; i < MAX_REALM_SPELLS; i++) {
			do_byte(&spell_level[r][i], flag);
			// Study raises a level only while it is below the class's most.
			sf_range(&spell_level[r][i], 0, cp_ptr ? cp_ptr->max_spell_level : 0, flag);
		}
	}
	do_byte(&p_ptr->pet_follow_distance, flag);
	byte b = (byte)p_ptr->pet_open_doors;
	do_byte(&b, flag);
	p_ptr->pet_open_doors = (s8b)b;
	b = (byte)p_ptr->pet_pickup_items;
	do_byte(&b, flag);
	p_ptr->pet_pickup_items = (s8b)b;
	return TRUE;
}

// Stands where the next slot number would be and ends the list, since the pack has no count. No
// real slot may reach this number.
#define PACK_END 0xFFFF

// Rebuilds the pack and equipment from nothing, counting items as they arrive. Pack items are
// placed in file order whatever their slot number, so slots 0, 2 and 5 become 0, 1 and 2.
// Equipment keeps its exact slot, and a second item for a filled slot refuses the file.
static bool load_inventory(void)
{
	for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
	inven_cnt = 0;
	equip_cnt = 0;
	int slot = 0;
	for (;;) {
		u16b n = 0;
		do_u16b(&n, LS_LOAD);
		if (n == PACK_END) return TRUE;
		object_type forge;
		object_wipe(&forge);
		// The end of the file is tested first, so no item is read past it. An item without a kind,
		// or one marked as held by a monster, cannot be in the pack and refuses the file.
		if (sf_eof || !do_item(&forge, LS_LOAD) || !forge.k_idx || forge.held_m_idx) return FALSE;
		if (n < INVEN_WIELD) {
			if (slot >= INVEN_PACK) {
				sf_note("持ち物の中のアイテムが多すぎる！");
				return FALSE;
			}
			object_copy(&inventory[slot++], &forge);
			inven_cnt++;
			continue;
		}
		if (n >= INVEN_TOTAL || inventory[n].k_idx) return FALSE;
		object_copy(&inventory[n], &forge);
		equip_cnt++;
		// Copying an item into its slot does not count it towards its set, so worn artifacts that
		// belong to one are passed to wield_set. A set of -1 means none.
		if (forge.name1 && a_info[forge.name1].set != -1) wield_set(forge.name1, a_info[forge.name1].set, TRUE);
	}
}

static bool do_inventory(int flag)
{
	if (flag == LS_LOAD) return load_inventory();
	for (u16b i = 0; i < INVEN_TOTAL; i++) {
		if (!inventory[i].k_idx) continue;
		// The loop's own counter is handed over. That works because this part runs only when
		// saving, where the helper leaves the variable as it is.
		do_u16b(&i, flag);
		do_item(&inventory[i], flag);
	}
	u16b end = PACK_END;
	do_u16b(&end, flag);
	return TRUE;
}

// ---- Block 22: the stores of every real town ----

// Items a museum keeps from a file (an ordinary store keeps STORE_MAX_KEEP).
#define MUSEUM_MAX_KEEP 176

static bool do_store(town_store *st, int flag)
{
	do_s32b(&st->closed_until, flag);
	do_s16b(&st->insults, flag);
	do_u16b(&st->owner, flag);
	// The number of items stands in the middle of the header and the items come after it, so it is
	// held here until they are read.
	byte num = st->item_count;
	do_byte(&num, flag);
	do_s16b(&st->good_deals, flag);
	do_s16b(&st->bad_deals, flag);
	do_s32b(&st->visited_turn, flag);
	if (flag == LS_SAVE) {
		for (int i = 0; i < num; i++) do_item(&st->items[i], flag);
		return TRUE;
	}
	// The owner is an index into the owner table, so one beyond it refuses the store before any
	// item is read.
	if (st->owner >= max_ow_idx) return FALSE;
	sf_range(&st->closed_until, 0, SF_TURN_MAX, flag);
	sf_range(&st->visited_turn, 0, SF_TURN_MAX, flag);
	sf_range(&st->insults, 0, SHRT_MAX, flag);
	sf_range(&st->good_deals, 0, SHRT_MAX, flag);
	sf_range(&st->bad_deals, 0, SHRT_MAX, flag);
	// The kind is checked before it indexes st_info. The store's own capacity has the last word,
	// since items must not outgrow the array.
	int keep = (st->kind < max_st_idx && (st_info[st->kind].flags1 & SF1_MUSEUM)) ? MUSEUM_MAX_KEEP : STORE_MAX_KEEP;
	if (keep > st->capacity) keep = st->capacity;
	st->item_count = 0;
	for (int i = 0; i < num; i++) {
		object_type forge;
		object_wipe(&forge);
		if (sf_eof || !do_item(&forge, LS_LOAD)) return FALSE;
		// Surplus items have already been read and are simply not stored: with 30 in the file and
		// room for 24, all 30 are consumed. Stopping at 24 would leave the next store starting in
		// the middle of the stock.
		if (!forge.k_idx || st->item_count >= keep) continue;
		object_copy(&st->items[st->item_count++], &forge);
	}
	return TRUE;
}

static bool do_stores(int flag)
{
	u16b towns, stores;
	if (!do_count(&towns, max_towns, max_towns, "町が多すぎる(%u)！", flag)) return FALSE;
	if (!do_count(&stores, max_st_idx, max_st_idx, "店が多すぎる(%u)！", flag)) return FALSE;
	for (int i = 1; i < towns; i++) {
		town_record *t = &town[i];
		// Nothing in this block says which towns were written, so the same towns must be real on
		// loading as on saving. do_towns has restored that mark for the random ones by now.
		if (!t->real) continue;
		if (!t->stocked) create_stores_stock(i);
		for (int j = 0; j < stores; j++) {
			if (!do_store(&t->stores[j], flag)) {
				sf_note(format("店の情報が壊れています (%d, %d)！", i, j));
				return FALSE;
			}
		}
	}
	return TRUE;
}

// ---- Block 23: the scripts' parts ----

void register_savefile(int num)
{
	// Numbers of zero or less are ignored, so the total never falls this way. A script must
	// announce exactly as many pairs as it writes: with too few written, the loader would take the
	// bytes that follow for keys.
	if (num > 0) extra_savefile_parts += num;
}

// Writes a length byte, the key without its NUL, and the value as four bytes: "gold" takes nine
// bytes. Keys are cut at 255, the most the length byte can tell. For handlers of HOOK_SAVE_GAME.
void save_number_key(char *key, s32b val)
{
	size_t len = std::strlen(key);
	if (len > 255) len = 255;
	byte n = (byte)len;
	do_byte(&n, LS_SAVE);
	for (size_t i = 0; i < len; i++) sf_put((byte)key[i]);
	u32b v = (u32b)val;
	do_u32b(&v, LS_SAVE);
}

// The key buffer must hold 256 bytes, as the length may be 255 and a NUL is added. The value
// passes through an unsigned word, so -1 comes back as -1.
void load_number_key(char *key, s32b *val)
{
	byte n = 0;
	do_byte(&n, LS_LOAD);
	for (int i = 0; i < n; i++) key[i] = (char)sf_get();
	key[n] = '\0';
	u32b v = 0;
	do_u32b(&v, LS_LOAD);
	*val = (s32b)v;
}

static bool do_script_parts(int flag)
{
	// A copy, so loading does not replace the number the present scripts have registered.
	s32b n = extra_savefile_parts;
	do_ver_s32b(&n, 34, 0, flag);
	if (flag == LS_SAVE) {
		process_hooks(HOOK_SAVE_GAME, "()");
		return TRUE;
	}
	if (n < 0) {
		sf_note(format("スクリプトの情報が壊れています (%d)！", n));
		return FALSE;
	}
	for (s32b i = 0; i < n && !sf_eof; i++) {
		char key[256];
		s32b val = 0;
		load_number_key(key, &val);
		process_hooks(HOOK_LOAD_GAME, "(s,l)", key, val);
	}
	return TRUE;
}

// ---- Block 24: the ghost ----

static bool do_ghost(int flag)
{
	// The ghost lives in the last monster record. Unlike the other races, whose knowledge alone is
	// saved, it has its whole description in the file.
	monster_race *r_ptr = &r_info[max_r_idx - 1];
	do_string(r_name + r_ptr->name, 64, flag);
	// Both names get the same 64 bytes, so the name areas at both offsets must be at least that
	// long.
	if (flag == LS_LOAD) std::memcpy(r_name + r_ptr->jname, r_name + r_ptr->name, 64);
	do_byte((byte *)&r_ptr->d_char, flag);
	do_byte(&r_ptr->d_attr, flag);
	do_byte(&r_ptr->level, flag);
	do_byte(&r_ptr->rarity, flag);
	do_byte(&r_ptr->hdice, flag);
	do_byte(&r_ptr->hside, flag);
	do_s16b(&r_ptr->ac, flag);
	do_s16b(&r_ptr->sleep, flag);
	do_byte(&r_ptr->aaf, flag);
	do_byte(&r_ptr->speed, flag);
	do_s32b(&r_ptr->mexp, flag);
	do_byte(&r_ptr->freq_inate, flag);
	do_byte(&r_ptr->freq_spell, flag);
	do_u32b(&r_ptr->flags1, flag);
	do_u32b(&r_ptr->flags2, flag);
	do_u32b(&r_ptr->flags3, flag);
	do_u32b(&r_ptr->flags4, flag);
	do_u32b(&r_ptr->flags5, flag);
	do_u32b(&r_ptr->flags6, flag);
	do_u32b(&r_ptr->flags7, flag);
	do_u32b(&r_ptr->flags8, flag);
	do_u32b(&r_ptr->flags9, flag);
	for (int i = 0; i < MONSTER_BLOWS; i++) {
		do_byte(&r_ptr->blow[i].method, flag);
		do_byte(&r_ptr->blow[i].effect, flag);
		do_byte(&r_ptr->blow[i].d_dice, flag);
		do_byte(&r_ptr->blow[i].d_side, flag);
	}
	if (flag == LS_LOAD) {
		r_ptr->x_attr = r_ptr->d_attr;
		r_ptr->x_char = r_ptr->d_char;
	}
	if (flag == LS_SAVE || monster_blows_ok(r_ptr->blow)) return TRUE;
	// Blows that failed the check are wiped before the refusal, so they do not stay behind in the
	// monster table.
	std::memset(r_ptr->blow, 0, sizeof(r_ptr->blow));
	return FALSE;
}

static bool do_level_and_ghost(int flag)
{
	// A dead character has neither level nor ghost in the file. When loading, death must already
	// be settled by this point, or the blocks would be looked for where there are none.
	if (death) return TRUE;
	if (flag == LS_LOAD) sf_note("ダンジョン復元中...");
	if (!do_dungeon(flag)) {
		sf_note("ダンジョンデータ読み込み失敗");
		return FALSE;
	}
	my_sentinel("Before ghost data", 435, flag);
	if (!do_ghost(flag)) {
		sf_note("ゴーストの情報が壊れています！");
		return FALSE;
	}
	my_sentinel("After ghost data", 320, flag);
	return TRUE;
}

// ---- The whole file ----

long sf_block_end[SF_BLOCK_MAX];
// How many entries of sf_block_end are filled. A save starts it again at 0 and a load leaves it
// alone, so the record stays that of the last save.
int sf_blocks;

// Where the block just written ends, for the record of the last save.
static void block_done(int flag)
{
	if (flag == LS_SAVE && fff && sf_blocks < SF_BLOCK_MAX) sf_block_end[sf_blocks++] = std::ftell(fff);
}

// The blocks in file order; each FALSE is a refusal.
static bool do_savefile_blocks(int flag)
{
	if (flag == LS_SAVE) sf_blocks = 0;
	u32b version = SAVEFILE_VERSION;
	// The draw comes before do_randomizer, so the state that is saved already includes it and a
	// resumed game goes on from the same point.
	byte key = flag == LS_SAVE ? (byte)Rand_div(256) : 0;
	do_u32b(&version, flag);
	do_byte(&key, flag);
	block_done(flag);
	do_counters(flag);
	block_done(flag);
	if (!do_randomizer(flag)) return FALSE;
	block_done(flag);
	fiddle_note("乱数情報をロードしました", flag);
	do_options(flag);
	block_done(flag);
	fiddle_note("オプションをロードしました", flag);
	do_messages(flag);
	block_done(flag);
	fiddle_note("メッセージをロードしました", flag);
	// The order here is the order in the file. do_knowledge has to be first, as it sets the
	// defaults that the later tables overwrite.
	bool (*const tables[])(int) = { do_knowledge, do_towns, do_quests, do_wilderness, do_artifacts, do_fates_traps };
	for (auto table : tables) {
		if (!table(flag)) return FALSE;
		block_done(flag);
	}
	if (!do_extra(flag)) return FALSE;
	block_done(flag);
	fiddle_note("特別情報をロードしました", flag);
	if (!do_hp_spells(flag)) return FALSE;
	block_done(flag);
	if (!do_inventory(flag)) {
		sf_note("持ち物情報を読み込むことができません");
		return FALSE;
	}
	block_done(flag);
	if (!do_stores(flag)) return FALSE;
	block_done(flag);
	if (!do_script_parts(flag)) return FALSE;
	block_done(flag);
	if (!do_level_and_ghost(flag)) return FALSE;
	block_done(flag);
	if (flag == LS_SAVE) {
		// Written as a last byte after the recorded blocks; loading stops before it and does not
		// read it.
		byte end = 0;
		do_byte(&end, flag);
	}
	return TRUE;
}

bool do_savefile_aux(int flag)
{
	bool ok = do_savefile_blocks(flag);
	// The ghost's count went through do_lore like any other race's, so it is put back to 1 after a
	// save or a load, refused or not. The test keeps an empty table from being indexed at -1.
	if (max_r_idx) r_info[max_r_idx - 1].max_num = 1;
	return ok;
}
