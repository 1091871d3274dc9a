// The player block of the savefile: the character's identity and history,
// the quick-start record of the previous character, every stored field of
// the player record, and the world values that travel with the character
// (plots, random quests, bounties, generated and rune spells, seeds, the
// death and score marks and the turn counters). Derived values are not
// stored; they are worked out again after loading.
#include "persist/loadsave.h"

#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd7.h"
#include "object/object1.h"
#include "map/cave.h"
#include "map/generate.h"
#include "map/wild.h"
#include "persist/files.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/bldg.h"
#include "town/quest.h"

#include <climits>

// What the game lets the character's values reach: stats from 3 to 18/100,
// at most this much gold and a loan, these many mana points, timed effects
// of at most 10000 turns, energy for a few actions, food up to its cap.
#define SF_STAT_MIN 3
// A stat above 18 keeps its percentile on top of the 18, so 18/100 is stored as 118.
#define SF_STAT_MAX (18 + 100)
#define SF_GOLD_MAX 999999999L
#define SF_MANA_MAX 1000000L
#define SF_TIMED_MAX 10000
// Used with both signs: stored energy may lie anywhere from -1000 to 1000.
#define SF_ENERGY_MAX 1000
#define SF_FOOD_MAX 20000
// Grace and favour move by thousands at most; far beyond that they only
// overflow when they move.
#define SF_GRACE_MAX 1000000000L

// Refusals of the block: set by a failed check, read by do_savefile_aux.
static bool extra_refused;

// Only the first reason reaches sf_note; later calls just leave the mark set, so the note names
// the earliest bad field. It does not stop the reading itself: the caller returns, or do_extra
// skips the steps that remain.
static void refuse(cptr why)
{
	if (!extra_refused) sf_note(why);
	extra_refused = TRUE;
}

// ---- Small helpers over the primitives ----

static void do_bool(bool *v, int flag)
{
	// The value crosses a byte in both directions. On saving it comes back unchanged; on loading
	// any nonzero byte counts as TRUE.
	byte b = *v ? 1 : 0;
	do_byte(&b, flag);
	*v = b != 0;
}

// The same as do_bool, but two bytes wide in the file. The two are not interchangeable: with the
// wrong one, every field after it would be read one byte out of place.
static void do_bool16(bool *v, int flag)
{
	u16b b = *v ? 1 : 0;
	do_u16b(&b, flag);
	*v = b != 0;
}

// The bits are carried unchanged through an unsigned byte: -1 is written as 255 and read back as
// -1.
static void do_s8b(s8b *v, int flag)
{
	byte b = (byte)*v;
	do_byte(&b, flag);
	*v = (s8b)b;
}

// The luck a file too old to hold it gets: a fresh draw around the race's.
static s16b default_luck(int race, int race_mod)
{
	// The draw is 0 to 10, and the 5 taken off at the end centres it on the sum of the two race
	// values. With r_luck of 2 and -1 and a draw of 7, the result is 7 + 2 - 1 - 5 = 3.
	s16b luck = (s16b)Rand_div(11);
	// The indices are tested here because do_quick_start_record calls this before it has checked
	// the race fields it just read. An index out of range adds nothing.
	if (race >= 0 && race < max_rp_idx) luck += race_info[race].r_luck;
	if (race_mod >= 0 && race_mod < max_rmp_idx) luck += race_mod_info[race_mod].r_luck;
	return (s16b)(luck - 5);
}

// Each of these numbers but the realms is held below the size of its table, and a realm must be 0
// to 16. The parameters are int so that the signed fields of the quick-start record and the
// unsigned ones of the player record can share one test.
static bool birth_choice_ok(int sex, int race, int race_mod, int pclass, int realm1, int realm2)
{
	return sex >= 0 && sex < MAX_SEXES && race >= 0 && race < max_rp_idx && race_mod >= 0 && race_mod < max_rmp_idx &&
	    pclass >= 0 && pclass < max_c_idx && realm1 >= 0 && realm1 < 17 && realm2 >= 0 && realm2 < 17;
}

// ---- The quick-start record ----

void do_quick_start_record(int flag)
{
	birther *b = &previous_char;
	do_ver_s16b(&b->psex, 29, 0, flag);
	do_ver_s16b(&b->prace, 29, 0, flag);
	do_ver_s16b(&b->pracem, 29, 0, flag);
	do_ver_s16b(&b->pclass, 29, 0, flag);
	do_ver_byte(&b->quests, 29, 0, flag);
	do_ver_s16b(&b->realm1, 29, 0, flag);
	do_ver_s16b(&b->realm2, 29, 0, flag);
	do_ver_byte(&b->pgod, 29, 0, flag);
	do_ver_s32b(&b->grace, 29, 0, flag);
	do_ver_s32b(&b->god_favor, 29, 0, flag);
	do_ver_s16b(&b->age, 29, 0, flag);
	do_ver_s16b(&b->wt, 29, 0, flag);
	do_ver_s16b(&b->ht, 29, 0, flag);
	do_ver_s16b(&b->sc, 29, 0, flag);
	do_ver_s32b(&b->au, 29, 0, flag);
	for (int i = 0; i < 6; i++) do_ver_s16b(&b->stat[i], 29, 0, flag);
	// The race fields must already be read, since the draw is centred on them. This branch takes
	// no bytes from the file.
	if (flag == LS_LOAD && vernum < 30) b->luck = default_luck(b->prace, b->pracem);
	else do_s16b(&b->luck, flag);
	do_ver_s16b(&b->chaos_patron, 29, 0, flag);
	// The signed field goes through an unsigned word with its bits unchanged, so negative values
	// survive the round trip.
	u32b word = (u32b)b->class_extra;
	do_ver_u32b(&word, 29, 0, flag);
	b->class_extra = (s32b)word;
	byte ok = b->quick_ok ? 1 : 0;
	do_ver_byte(&ok, 29, 0, flag);
	b->quick_ok = ok != 0;
	for (int i = 0; i < HISTORY_LINES; i++) do_ver_string(b->history[i], HISTORY_LEN, 29, "", flag);

	// Worked out in both directions but acted on only when loading. By now the whole record has
	// been read, so a refusal here does not leave the file position in the middle of it.
	bool bad = !birth_choice_ok(b->psex, b->prace, b->pracem, b->pclass, b->realm1, b->realm2) ||
	    b->pgod > MAX_GODS || b->chaos_patron < 0 || b->chaos_patron >= MAX_PATRON;
	if (flag == LS_LOAD && bad) refuse("以前のキャラクターの情報が壊れています！");
}

// ---- Generated and rune spells ----

void do_spells(int i, int flag)
{
	random_spell_entry *s = &random_spells[i];
	do_string(s->name, sizeof(s->name), flag);
	do_string(s->desc, sizeof(s->desc), flag);
	do_s16b(&s->mana, flag);
	do_s16b(&s->cost2, flag);
	do_u32b(&s->flags, flag);
	do_byte(&s->gf, flag);
	do_byte(&s->radius, flag);
	do_byte(&s->dam_sides, flag);
	do_byte(&s->dam_dice, flag);
	do_byte(&s->level, flag);
	do_byte(&s->untried, flag);
	// A type number at or past MAX_GF is refused rather than cut, since a cut number would quietly
	// turn the spell into one of another type.
	if (flag == LS_LOAD && s->gf >= MAX_GF) refuse("ランダム魔法の情報が壊れています！");
	// Only the spells made so far are cast; the slots after them stay as read.
	if (flag == LS_LOAD && i < spell_num) random_spell_cut(s);
}

static void do_rune_spell(int i, int flag)
{
	rune_spell_entry *s = &rune_spells[i];
	do_string(s->name, sizeof(s->name), flag);
	do_s16b(&s->type, flag);
	// The file keeps this as a signed word while the field is unsigned; the casts keep all 16
	// bits, so 65535 goes out as -1 and returns as 65535.
	s16b runes = (s16b)s->runes;
	do_s16b(&runes, flag);
	s->runes = (u16b)runes;
	do_s16b(&s->mana, flag);
	// The type is signed, so unlike gf in do_spells it needs a test at both ends.
	if (flag == LS_LOAD && (s->type < 0 || s->type >= MAX_GF)) refuse("ルーン呪文の情報が壊れています！");
}

// ---- Steps of the block, in file order ----

// Fields 1 to 9: identity and the dungeons' special-level state.
static void do_identity(int flag)
{
	do_string(player_name, sizeof(player_name), flag);
	do_string(died_from, sizeof(died_from), flag);
	for (int i = 0; i < HISTORY_LINES; i++) do_string(history[i], HISTORY_LEN, flag);

	// The count starts as this program's own: saving writes it, and loading replaces it with the
	// file's. A larger count from the file is only noted, not refused.
	byte dtypes = (byte)max_d_idx;
	do_byte(&dtypes, flag);
	if (flag == LS_LOAD && dtypes > max_d_idx) sf_note(format("ダンジョンの種類が多すぎる(%d)", dtypes));
	s16b depths = MAX_SPECIAL_DEPTH;
	do_s16b(&depths, flag);
	if (flag == LS_LOAD && depths > MAX_SPECIAL_DEPTH) sf_note(format("ダンジョンが深すぎる(%d)", depths));

	// These older layouts hold one byte here for each dungeon and depth, so 3 dungeons of 10
	// depths mean 30 bytes to step over. A negative depth count is taken as 0, and the end of the
	// file stops the loop, however large the counts read from it.
	if (flag == LS_LOAD && vernum <= 21) {
		for (long i = 0; i < (long)dtypes * MAX(depths, 0) && !sf_eof; i++) skip_ver_byte(21, flag);
	}
	for (int i = 0; i < 4 * max_d_idx + 1; i++) skip_ver_s32b(25, flag);
	// The file runs dungeon by dungeon, all depths of one before the next, although the array is
	// indexed by depth first. Swapping the loops would change the file's layout.
	for (int d = 0; d < max_d_idx; d++) {
		for (int l = 0; l < MAX_SPECIAL_DEPTH; l++) do_ver_byte(&special_lvl[l][d], 26, 0, flag);
	}
	byte feel = generate_special_feeling ? 1 : 0;
	do_ver_byte(&feel, 32, 0, flag);
	generate_special_feeling = feel != 0;
}

// Fields 11 to 25: race and class, stats, money and place.
static void do_character(int flag)
{
	player_type *p = p_ptr;
	do_byte(&p->prace, flag);
	do_byte(&p->pracem, flag);
	do_byte(&p->pclass, flag);
	do_byte(&p->psex, flag);
	do_u16b(&p->realm1, flag);
	do_u16b(&p->realm2, flag);
	do_byte(&p->mimic_form, flag);
	do_byte(&p->hitdie, flag);
	do_u16b(&p->expfact, flag);
	do_s16b(&p->age, flag);
	do_s16b(&p->ht, flag);
	do_s16b(&p->wt, flag);
	for (int i = 0; i < 6; i++) do_s16b(&p->stat_max[i], flag);
	for (int i = 0; i < 6; i++) do_s16b(&p->stat_cur[i], flag);
	for (int i = 0; i < 6; i++) do_s16b(&p->stat_cnt[i], flag);
	for (int i = 0; i < 6; i++) do_s16b(&p->stat_los[i], flag);
	// Checked before anything further is read. Returning early leaves the file position in the
	// middle of the step, which is harmless because do_extra reads no more of the block after a
	// refusal.
	if (flag == LS_LOAD && !birth_choice_ok(p->psex, p->prace, p->pracem, p->pclass, p->realm1, p->realm2)) {
		refuse("キャラクターの種族・職業が壊れています！");
		return;
	}
	// Luck drawn for an old file takes no bytes from it, so the reserved words below follow
	// straight on from the stats.
	if (flag == LS_LOAD && vernum < 30) {
		p->luck_base = default_luck(p->prace, p->pracem);
		p->luck_max = default_luck(p->prace, p->pracem);
	} else {
		do_s16b(&p->luck_base, flag);
		do_s16b(&p->luck_max, flag);
	}
	// Twelve words that hold their place in the layout: written as 0, and dropped when read.
	// Without them the gold and everything after it would shift by 24 bytes.
	for (int i = 0; i < 12; i++) {
		s16b reserved = 0;
		do_s16b(&reserved, flag);
	}
	do_s32b(&p->au, flag);
	do_s32b(&p->max_exp, flag);
	do_s32b(&p->exp, flag);
	do_u16b(&p->exp_frac, flag);
	do_s16b(&p->lev, flag);
	do_s16b(&p->town_num, flag);
	do_s16b(&p->arena_wins, flag);
	do_s16b(&p->in_arena, flag);
	do_s16b(&p->inside_quest, flag);
	do_s8b(&p->exit_bldg, flag);
	byte reserved = 0;
	do_byte(&reserved, flag);
	if (flag != LS_LOAD) return;
	for (int i = 0; i < 6; i++) {
		// The maximum is cut first because it is the upper limit for the current value. A loaded
		// pair of 130 and 125 becomes 118, and then 118 again.
		sf_range(&p->stat_max[i], SF_STAT_MIN, SF_STAT_MAX, flag);
		sf_range(&p->stat_cur[i], SF_STAT_MIN, p->stat_max[i], flag);
		sf_range(&p->stat_cnt[i], 0, 30000, flag);
		sf_range(&p->stat_los[i], 0, 30000, flag);
	}
	sf_range(&p->expfact, 1, 1000, flag);
	sf_range(&p->hitdie, 1, 255, flag);
	sf_range(&p->age, 0, 10000, flag);
	sf_range(&p->ht, 0, 10000, flag);
	sf_range(&p->wt, 0, 10000, flag);
	sf_range(&p->luck_base, -100, 100, flag);
	sf_range(&p->luck_max, -100, 100, flag);
	sf_range(&p->au, 0, SF_GOLD_MAX, flag);
	// The order matters here too: exp is cut to the max_exp already in range, so 700 against a
	// maximum of 500 becomes 500.
	sf_range(&p->max_exp, 0, PY_MAX_EXP, flag);
	sf_range(&p->exp, 0, p->max_exp, flag);
	sf_range(&p->arena_wins, 0, SHRT_MAX, flag);
	// Level, town and quest are refused instead of cut: a number forced into range would put the
	// character in some other town or quest without a word.
	if (p->lev < 1 || p->lev > PY_MAX_LEVEL) refuse(format("レベルが不正です (%d)！", p->lev));
	if (p->town_num < 0 || p->town_num >= max_towns) refuse(format("町の番号が不正です (%d)！", p->town_num));
	if (p->inside_quest < 0 || p->inside_quest >= max_q_idx) refuse(format("クエストの番号が不正です (%d)！", p->inside_quest));
}

// Fields 26 to 29: plots, random quests, the old position and daily services.
static void do_world_rows(int flag)
{
	// A file with fewer plots than MAX_PLOTS is accepted, and the slots past its count keep what
	// they held. A larger count is refused before any slot is read, so the loop cannot run off the
	// array.
	byte n = MAX_PLOTS;
	do_byte(&n, flag);
	if (n > MAX_PLOTS) {
		refuse("プロットが多すぎる");
		return;
	}
	for (int i = 0; i < n; i++) {
		do_s16b(&plots[i], flag);
		// A slot names the quest its chain offers next.
		if (flag == LS_LOAD && (plots[i] < 0 || plots[i] >= max_q_idx)) refuse("プロットの情報が壊れています！");
	}

	// The same variable now carries the count of random quests, under the same rule as the plots.
	n = MAX_RANDOM_QUEST;
	do_byte(&n, flag);
	if (n > MAX_RANDOM_QUEST) {
		refuse("ランダム・クエストが多すぎる");
		return;
	}
	for (int i = 0; i < n; i++) {
		random_quest *q = &random_quests[i];
		do_byte(&q->type, flag);
		do_s16b(&q->r_idx, flag);
		do_bool(&q->done, flag);
		if (flag == LS_LOAD && (q->r_idx < 0 || q->r_idx >= max_r_idx)) refuse("ランダム・クエストの情報が壊れています！");
	}

	do_s16b(&p_ptr->oldpx, flag);
	do_s16b(&p_ptr->oldpy, flag);

	// Unlike the two counts above, one too large is only noted. The surplus words are still read,
	// so that the next field starts in the right place, and a negative count reads none.
	s16b services = PLAYER_SERVICES;
	do_s16b(&services, flag);
	if (flag == LS_LOAD && services > PLAYER_SERVICES) sf_note(format("建物が多すぎる(%d)", services));
	for (int i = 0; i < services && !sf_eof; i++) {
		// Entries past the array go through v alone: they are read and dropped, and never index
		// service_used.
		s16b v = i < PLAYER_SERVICES ? p_ptr->service_used[i] : 0;
		do_s16b(&v, flag);
		sf_range(&v, 0, SHRT_MAX, flag);
		if (i < PLAYER_SERVICES) p_ptr->service_used[i] = v;
	}
}

// Fields 30 to 44: pools, deity and the deepest levels.
static void do_pools(int flag)
{
	player_type *p = p_ptr;
	do_s16b(&p->mhp, flag);
	do_s16b(&p->chp, flag);
	do_u16b(&p->chp_frac, flag);
	do_s16b(&p->hp_mod, flag);
	do_s16b(&p->msane, flag);
	do_s16b(&p->csane, flag);
	do_u16b(&p->csane_frac, flag);
	// The 16-bit words of the older layouts are stepped over, and msp, csp and csp_frac are read
	// as 32-bit values from layout 31 on.
	skip_ver_s16b(30, flag);
	skip_ver_s16b(30, flag);
	skip_ver_u16b(30, flag);
	do_ver_s32b(&p->msp, 31, 0, flag);
	do_ver_s32b(&p->csp, 31, 0, flag);
	do_ver_s32b(&p->csp_frac, 31, 0, flag);
	do_s16b(&p->mtp, flag);
	do_s16b(&p->ctp, flag);
	do_s16b(&p->tp_aux1, flag);
	do_s16b(&p->tp_aux2, flag);
	do_s32b(&p->grace, flag);
	do_s32b(&p->god_favor, flag);
	do_byte(&p->pgod, flag);
	do_s16b(&p->max_plv, flag);

	// The file repeats the dungeon count here. Surplus depths are read and dropped; if the file
	// has fewer, the remaining max_dlv entries keep their present values.
	byte dtypes = (byte)max_d_idx;
	do_byte(&dtypes, flag);
	for (int i = 0; i < dtypes && !sf_eof; i++) {
		s16b v = i < max_d_idx ? max_dlv[i] : 0;
		do_s16b(&v, flag);
		if (i < max_d_idx) max_dlv[i] = v;
	}
	// The highest level reached cannot lie below the present one: with lev 20 and a stored 12 it
	// becomes 20. The level itself was checked in do_character, so only a stored maximum that is
	// too high can fail the next test.
	if (flag == LS_LOAD && p->max_plv < p->lev) p->max_plv = p->lev;
	if (flag == LS_LOAD && (p->max_plv > PY_MAX_LEVEL || p->pgod > MAX_GODS)) refuse("キャラクターの情報が壊れています！");

	byte help = p->ingame_help ? 1 : 0;
	do_ver_byte(&help, 15, 1, flag);
	p->ingame_help = help != 0;
	// The flag word passes through a signed value with its bits unchanged, the top bit included.
	s32b shown = (s32b)p->help_shown;
	do_ver_s32b(&shown, 15, 0, flag);
	p->help_shown = (u32b)shown;
	do_s16b(&p->sc, flag);
	if (flag != LS_LOAD) return;
	// Each maximum is cut before the value it limits. Hit points and sanity may be stored below
	// zero, so only their maximums have a floor of 1; mana and ctp stop at 0.
	sf_range(&p->mhp, 1, SHRT_MAX, flag);
	sf_range(&p->chp, -SHRT_MAX, p->mhp, flag);
	sf_range(&p->msane, 1, SHRT_MAX, flag);
	sf_range(&p->csane, -SHRT_MAX, p->msane, flag);
	sf_range(&p->msp, 0, SF_MANA_MAX, flag);
	sf_range(&p->csp, 0, p->msp, flag);
	sf_range(&p->csp_frac, 0, 0xFFFF, flag);
	sf_range(&p->mtp, 0, SHRT_MAX, flag);
	sf_range(&p->ctp, 0, p->mtp, flag);
	sf_range(&p->grace, -SF_GRACE_MAX, SF_GRACE_MAX, flag);
	sf_range(&p->god_favor, -SF_GRACE_MAX, SF_GRACE_MAX, flag);
	sf_range(&p->sc, 0, 100, flag);
}

// The timed counters, in the order the file keeps them.
static s16b player_type::*const timed_fields[53] = {
	&player_type::fast,
	&player_type::slow,
	&player_type::afraid,
	&player_type::cut,
	&player_type::stun,
	&player_type::poisoned,
	&player_type::image,
	&player_type::protevil,
	&player_type::protundead,
	&player_type::invuln,
	&player_type::hero,
	&player_type::shero,
	&player_type::shield,
	&player_type::shield_power,
	&player_type::shield_opt,
	&player_type::blessed,
	&player_type::tim_invis,
	&player_type::word_recall,
	&player_type::recall_dungeon,
	&player_type::see_infra,
	&player_type::tim_infra,
	&player_type::oppose_fire,
	&player_type::oppose_cold,
	&player_type::oppose_acid,
	&player_type::oppose_elec,
	&player_type::oppose_pois,
	&player_type::oppose_ld,
	&player_type::oppose_cc,
	&player_type::oppose_ss,
	&player_type::oppose_nex,
	&player_type::tim_esp,
	&player_type::tim_wraith,
	&player_type::tim_ffall,
	&player_type::tim_fire_aura,
	&player_type::resist_magic,
	&player_type::tim_invisible,
	&player_type::tim_inv_pow,
	&player_type::tim_mimic,
	&player_type::lightspeed,
	&player_type::tim_lite,
	&player_type::holy,
	&player_type::walk_water,
	&player_type::tim_mental_barrier,
	&player_type::immov_cntr,
	&player_type::strike,
	&player_type::meditation,
	&player_type::tim_reflect,
	&player_type::tim_res_time,
	&player_type::tim_deadly,
	&player_type::prob_travel,
	&player_type::disrupt_shield,
	&player_type::parasite,
	&player_type::parasite_r_idx,
};

// Fields 45 to 61: states, timed effects, loans, corruptions and options.
static void do_states(int flag)
{
	player_type *p = p_ptr;
	do_s16b(&p->blind, flag);
	do_s16b(&p->paralyzed, flag);
	do_s16b(&p->confused, flag);
	do_s16b(&p->food, flag);
	do_s32b(&p->energy, flag);
	// Each entry is a pointer to a 16-bit member, read or written in table order. The table is
	// therefore part of the file layout: moving an entry would load one effect's turns into
	// another without any error.
	for (auto f : timed_fields) do_s16b(&(p->*f), flag);
	do_ver_s32b(&p->loan, 19, 0, flag);
	do_ver_s32b(&p->loan_time, 19, 0, flag);
	do_s16b(&p->chaos_patron, flag);
	do_u32b(&p->muta1, flag);
	do_u32b(&p->muta2, flag);
	do_u32b(&p->muta3, flag);
	do_byte(&p->confusing, flag);
	do_s8b(&p->black_breath, flag);
	do_bool(&fate_flag, flag);
	do_byte(&p->searching, flag);
	do_byte(&p->maximize, flag);
	do_byte(&p->preserve, flag);
	do_byte(&p->special_lvls, flag);
	skip_ver_byte(24, flag);
	byte ambush = ambush_flag ? 1 : 0;
	do_ver_byte(&ambush, 20, 0, flag);
	ambush_flag = ambush != 0;
	do_byte(&p->allow_one_death, flag);
	do_s16b(&p->xtra_spells, flag);
	do_bool(&vanilla_town, flag);
	do_s16b(&no_breeds, flag);
	do_s16b(&p->protgood, flag);
	// recall_dungeon and parasite_r_idx came in with the timed table but are a dungeon and a
	// monster race. They are refused when out of range, as cutting them would name a different
	// one.
	bool bad = p->parasite_r_idx < 0 || p->parasite_r_idx >= max_r_idx || p->recall_dungeon < 0 ||
	    p->recall_dungeon >= max_d_idx || p->chaos_patron < 0 || p->chaos_patron >= MAX_PATRON;
	if (flag == LS_LOAD && bad) refuse("キャラクターの状態が壊れています！");
	if (flag != LS_LOAD) return;
	// The counters run down as the timed effects' own setters keep them;
	// two of the fields beside them are indices, checked above.
	for (auto f : timed_fields) {
		if (f == &player_type::recall_dungeon || f == &player_type::parasite_r_idx) continue;
		sf_range(&(p->*f), 0, SF_TIMED_MAX, flag);
	}
	// These four are counters too, but the file keeps them outside the table, so they need naming
	// here to get the same limit.
	for (s16b *t : { &p->blind, &p->paralyzed, &p->confused, &p->protgood }) sf_range(t, 0, SF_TIMED_MAX, flag);
	sf_range(&p->food, 0, SF_FOOD_MAX, flag);
	sf_range(&p->energy, -SF_ENERGY_MAX, SF_ENERGY_MAX, flag);
	sf_range(&p->loan, 0, SF_GOLD_MAX, flag);
	sf_range(&p->loan_time, 0, SF_TURN_MAX, flag);
	sf_range(&p->xtra_spells, 0, SHRT_MAX, flag);
	sf_range(&no_breeds, 0, SHRT_MAX, flag);
}

// Fields 62 to 71: class state, body, powers, tactics and bounties.
static void do_class_state(int flag)
{
	player_type *p = p_ptr;
	for (int i = 0; i < PLAYER_CLASS_EXTRA; i++) {
		u32b w = (u32b)p->class_extra[i];
		do_u32b(&w, flag);
		p->class_extra[i] = (s32b)w;
	}
	do_u16b(&p->body_monster, flag);
	do_s8b(&p->disembodied, flag);
	do_s8b(&p->astral, flag);
	skip_ver_s16b(32, flag);
	skip_ver_s32b(32, flag);
	skip_ver_s32b(32, flag);

	// A file too old to hold this count gets the full one, so the loop still visits every slot and
	// gives each its default of 0. A count that is too large is noted and its surplus bytes are
	// read and dropped.
	s16b powers = PLAYER_POWERS_MOD;
	do_ver_s16b(&powers, 33, PLAYER_POWERS_MOD, flag);
	if (flag == LS_LOAD && powers > PLAYER_POWERS_MOD) sf_note(format("パワーが多すぎる(%d)", powers));
	for (int i = 0; i < powers && !sf_eof; i++) {
		byte v = i < PLAYER_POWERS_MOD ? (byte)p->powers_mod[i] : 0;
		do_ver_byte(&v, 33, 0, flag);
		if (i < PLAYER_POWERS_MOD) p->powers_mod[i] = (s8b)v;
	}

	do_byte(&p->instrument_tune, flag);
	do_byte(&p->tactic, flag);
	do_byte(&p->movement, flag);
	do_s16b(&p->companion_killed, flag);
	do_s8b(&p->immune_mortal, flag);
	for (int i = 0; i < MAX_BOUNTIES; i++) {
		do_s16b(&bounties[i][0], flag);
		do_s16b(&bounties[i][1], flag);
	}
	do_u32b(&total_bounties, flag);
	if (flag != LS_LOAD) return;
	sf_range(&p->companion_killed, 0, SHRT_MAX, flag);
	// Only the second number of each pair can be cut. The first is a monster race, and is refused
	// further down if the race table lacks it.
	for (int i = 0; i < MAX_BOUNTIES; i++) sf_range(&bounties[i][1], 0, SHRT_MAX, flag);
	// The field is unsigned, so only the upper end needs a test.
	if (p->body_monster >= max_r_idx) refuse(format("肉体の種族が不正です (%d)！", p->body_monster));
	// Both are bytes, so the accepted values are 0 to 8.
	if (p->tactic > 8 || p->movement > 8) refuse("キャラクターの戦術が壊れています！");
	for (int i = 0; i < MAX_BOUNTIES; i++) {
		if (bounties[i][0] < 0 || bounties[i][0] >= max_r_idx) refuse("賞金首の情報が壊れています！");
	}
}

// Fields 72 to 80: spells, seeds, marks and turns.
static void do_spells_and_turns(int flag)
{
	// The count has to come before the slots, because do_spells compares each slot with it to
	// decide which ones to pass to random_spell_cut.
	do_s16b(&spell_num, flag);
	// All slots are stored, used or not, so the block's length does not depend on spell_num. That
	// is why the count can wait until the end of the step to be checked: a bad one cannot upset
	// the reading.
	for (int i = 0; i < MAX_RANDOM_SPELLS; i++) do_spells(i, flag);
	do_s16b(&rune_num, flag);
	for (int i = 0; i < MAX_RUNES; i++) do_rune_spell(i, flag);
	do_u32b(&seed_dungeon, flag);
	do_u32b(&seed_flavor, flag);
	do_u32b(&seed_town, flag);
	do_u16b(&panic_save, flag);
	do_bool16(&total_winner, flag);
	do_u16b(&noscore, flag);
	do_bool(&death, flag);
	// Only the low byte of the feeling is kept, so values from 0 to 255 survive a save and a load.
	byte feel = (byte)feeling;
	do_byte(&feel, flag);
	feeling = feel;
	do_s32b(&old_turn, flag);
	do_s32b(&turn, flag);
	if (flag != LS_LOAD) return;
	// A turn of 0 is refused by the loader; one before it or past the end
	// of the counter's room is cut into the game's range.
	if (turn) sf_range(&turn, 1, SF_TURN_MAX, flag);
	sf_range(&old_turn, 0, SF_TURN_MAX, flag);
	// A count equal to the maximum is valid and means that every slot is in use.
	if (spell_num < 0 || spell_num > MAX_RANDOM_SPELLS) refuse(format("ランダム魔法が多すぎる(%d)！", spell_num));
	if (rune_num < 0 || rune_num > MAX_RUNES) refuse(format("ルーン呪文が多すぎる(%d)！", rune_num));
}

// Reads or writes the whole block; the order of the steps is the file's layout. After a refusal
// the remaining steps are skipped, both because the file position can no longer be relied on and
// because later steps use values checked earlier, as do_pools does with the level. Nothing refuses
// while saving. A TRUE result does not mean that the file was long enough: sf_eof is only used
// here to end counted loops.
bool do_extra(int flag)
{
	// The mark is static and outlives a call, so without this reset one refused load would make
	// the next call skip most of the block.
	extra_refused = FALSE;
	do_identity(flag);
	do_quick_start_record(flag);
	if (!extra_refused) do_character(flag);
	if (!extra_refused) do_world_rows(flag);
	if (!extra_refused) do_pools(flag);
	if (!extra_refused) do_states(flag);
	if (!extra_refused) do_class_state(flag);
	if (!extra_refused) do_spells_and_turns(flag);
	return !extra_refused;
}
