// Before each creation attempt the character and everything that belongs to
// one character's world go back to their start values; after the character
// is accepted it gets its starting kit, and the random quests get their
// monsters.
#include "player/birth.h"

#include <cstring>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/randline.h"
#include "data/towns.h"
#include "core/option.h"
#include "game/cmd2.h"
#include "game/cmd6.h"
#include "map/wild.h"
#include "persist/files.h"
#include "object/object1.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "town/bldg.h"
#include "player/xtra2.h"
#include "town/quest.h"

random_artifact random_artifacts[MAX_RANDARTS];

const byte random_quests_types[RANDOM_QUEST_TYPES] = {
	1, 5, 6, 10, 11, 12, 14,
	1, 5, 6, 10, 11, 12, 14,
	1, 5, 6, 10, 11, 12, 14,
	20, 13, 15, 16, 9, 17, 18
};

// ---------------------------------------------------------------------------
// The reset

// The world state that goes with one character: special levels, dungeon
// towns, quests and rune spells.
static void wipe_world(void)
{
	if (special_lvl)
		for (int y = 0; y < MAX_SPECIAL_DEPTH; y++)
			for (int d = 0; d < max_d_idx; d++) special_lvl[y][d] = 0;
	if (town)
		for (int t = max_real_towns + 1; t < max_towns; t++) town[t].real = FALSE;
	if (quest)
		for (int q = 0; q < MAX_Q_BUILTIN && q < max_q_idx; q++) {
			quest[q].status = QUEST_STATUS_UNTAKEN;
			for (s32b &d : quest[q].data) d = 0;
		}
	rune_num = 0;
	for (rune_spell_entry &r : rune_spells) r = rune_spell_entry{};
}

// What the character knows of objects, artifacts and monsters.
static void wipe_knowledge(void)
{
	for (int i = 0; a_info && i < max_a_idx; i++) a_info[i].cur_num = 0;
	for (int i = 1; k_info && i < max_k_idx; i++) {
		object_kind *k = &k_info[i];
		k->aware = k->tried = k->know = FALSE;
		k->squeltch = 0;
		k->artifact = FALSE;
	}
	for (int i = 1; r_info && i < max_r_idx; i++) {
		r_info[i].r_pkills = 0;
	}
	reset_race_numbers();
}

static void wipe_spells(void)
{
	for (int r = 0; r < 17; r++) {
		spell_learned[r][0] = spell_learned[r][1] = 0;
		spell_worked[r][0] = spell_worked[r][1] = 0;
		spell_forgotten[r][0] = spell_forgotten[r][1] = 0;
		for (byte &l : spell_level[r]) l = 0;
	}
	for (int i = 0; i < MAX_REALM_SPELLS; i++) realm_order[i] = spell_order[i] = 99;
	spell_num = 0;
}

static void wipe_game_flags(void)
{
	cheat_peek = cheat_hear = cheat_room = cheat_xtra = cheat_know = cheat_live = FALSE;
	total_winner = FALSE;
	panic_save = 0;
	noscore = 0;
	for (fate_record &f : fates) f = fate_record{};
	total_bounties = 0;
}

void player_wipe_state(void)
{
	// The record, but its power table.
	byte *powers = p_ptr->powers;
	*p_ptr = player_type{};
	p_ptr->powers = powers;
	for (auto &line : history) {
		memset(line, ' ', HISTORY_LEN - 1);
		line[HISTORY_LEN - 1] = '\0';
	}

	wipe_world();

	inven_cnt = equip_cnt = 0;
	for (int i = 0; inventory && i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);

	wipe_knowledge();

	p_ptr->food = 9999;
	p_ptr->instrument_tune = 255;
	p_ptr->pet_follow_distance = 6;

	wipe_spells();
	wipe_game_flags();

	wipe_m_list();
	doppleganger = 0;
	for (int d = 0; max_dlv && d < max_d_idx; d++) max_dlv[d] = 0;
	if (max_dlv && max_d_idx > 4) max_dlv[4] = 1;
	// The floor inscriptions are learned again; row 0, no inscription, is
	// always known.
	for (int i = 1; i < MAX_INSCRIPTIONS; i++) inscription_info[i].know = FALSE;
	for (int i = 0; t_info && i < max_t_idx; i++) {
		t_info[i].ident = FALSE;
		t_info[i].known = 0;
	}
}

void player_wipe(void)
{
	wipe_saved();
	player_wipe_state();
	// Nothing else of the wipe draws a random number, so the artifacts are
	// rolled from the same state wherever they stand in it.
	init_randart();
}

// Row i of the random artifacts from the two name files; a file that ends
// early leaves the name empty.
static void copy_rart_name(char *out, cptr file, int i)
{
	cptr line = get_line(file, DURNVEL_DIR_FILE, i);
	strnfmt(out, 80, "%s", line ? line : "");
}

errr init_randart(void)
{
	for (int i = 0; i < MAX_RANDARTS; i++) {
		random_artifact *ra = &random_artifacts[i];
		copy_rart_name(ra->name_short, "rart_s.txt", i);
		copy_rart_name(ra->name_full, "rart_f.txt", i);
		ra->attr = (byte)(1 + rand_int(15));
		ra->activation = (byte)rand_int(MAX_ACTIVATIONS);
		ra->generated = FALSE;
		s32b cost = randnor(0, 250);
		ra->cost = MAX(0, cost);
	}
	return 0;
}

// ---------------------------------------------------------------------------
// The starting kit

// One item of the kit: made, known and carried. FALSE when the kind does not
// exist in the object file.
static bool outfit(int tval, int sval, int number, bool store_mark, object_type *made = nullptr)
{
	int k_idx = lookup_kind(tval, sval);
	if (!k_idx || number < 1) return FALSE;
	object_type forge;
	if (made) forge = *made;
	else object_prep(&forge, k_idx);
	forge.number = (byte)MIN(number, 99);
	object_aware(&forge);
	object_known(&forge);
	if (store_mark) forge.ident |= IDENT_STORE;
	(void)inven_carry(&forge, FALSE);
	return TRUE;
}

// An item with magic applied at level 1 (good, great as asked, no artifact).
static void outfit_magic(int tval, int sval, bool great)
{
	int k_idx = lookup_kind(tval, sval);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	apply_magic(&forge, 1, FALSE, TRUE, great);
	outfit(tval, sval, forge.number ? forge.number : 1, TRUE, &forge);
}

// The class's own starting objects, with the book classes of its realms.
static void outfit_class_objects(void)
{
	for (int i = 0; i < cp_ptr->obj_num && i < PY_MAX_START_OBJ; i++) {
		int tval = cp_ptr->obj_tval[i];
		int sval = cp_ptr->obj_sval[i];
		if (tval == 112 || tval == 115) {
			int realm = (tval == 112) ? p_ptr->realm1 : p_ptr->realm2;
			if (!realm) continue;
			tval = realm + 110;
		}
		int number = damroll(cp_ptr->obj_dd[i], cp_ptr->obj_ds[i]);
		int k_idx = lookup_kind(tval, sval);
		if (!k_idx) continue;
		object_type forge;
		object_prep(&forge, k_idx);
		if (tval == TV_CHEST && cp_ptr->magic_key == 12) {
			forge.pval = -5;
			forge.pval2 = 6;
		}
		outfit(tval, sval, number, TRUE, &forge);
	}
}

void player_outfit(void)
{
	u32b f1 = birth_flags1();

	if (!vanilla_town) outfit(TV_PARCHEMENT, 20, 1, FALSE);

	process_hooks(HOOK_BIRTH_OBJECTS, "()");

	if (f1 & PR1_HACK_WEAPON) {
		switch (p_ptr->class_extra[0]) {
		case 21: outfit(TV_HAFTED, 5, 1, TRUE); break;
		case 22: outfit(TV_POLEARM, 8, 1, TRUE); break;
		case 23: outfit(TV_SWORD, 16, 1, TRUE); break;
		case 24: outfit(TV_AXE, 8, 1, TRUE); break;
		}
	}

	if (f1 & PR1_NO_FOOD) outfit(TV_SCROLL, 32, rand_int(4) + 2, TRUE);
	else outfit(TV_FOOD, 35, rand_int(5) + 3, FALSE);

	if (f1 & PR1_HURT_LITE) {
		outfit(TV_SCROLL, 24, rand_int(5) + 3, TRUE);
		outfit(TV_SCROLL, 0, rand_int(6) + 10, TRUE);
	} else {
		int k_idx = lookup_kind(TV_LITE, 0);
		if (k_idx) {
			object_type forge;
			object_prep(&forge, k_idx);
			forge.timeout = (s16b)(500 * (3 + rand_int(5)));
			outfit(TV_LITE, 0, rand_int(5) + 3, FALSE, &forge);
		}
	}

	if (p_ptr->astral) outfit(TV_SCROLL, 12, rand_int(16) + 30, TRUE);

	if (f1 & PR1_TP) {
		outfit(TV_FIRESTONE, 6, rand_int(8) + 8, TRUE);
		p_ptr->ctp = 4;
		p_ptr->tp_aux1 = 4;
	}

	if (p_ptr->realm1 == 9 || p_ptr->realm2 == 9) outfit_magic(TV_EGG, 1, FALSE);
	if (cp_ptr->magic_key == 5) outfit_magic(TV_GLOVES, 1, TRUE);
	if (cp_ptr->magic_key == 10) {
		outfit(TV_SHOT, 1, rand_int(6) + 15, TRUE);
		outfit(TV_ARROW, 1, rand_int(6) + 15, TRUE);
	}
	if (cp_ptr->powers[0] == 56) {
		static const int traps[3] = { 23, 64, 118 };
		for (int t : traps) {
			if (!t_info || t >= max_t_idx) continue;
			t_info[t].ident = TRUE;
			t_info[t].known = (s16b)(rand_int(50) + 51);
		}
		outfit(TV_SHOT, 1, rand_int(11) + 5, TRUE);
	}
	if (cp_ptr->magic_key == 12) outfit_magic(TV_WAND, 17, FALSE);

	outfit_class_objects();

	if (cp_ptr->magic_key == 8) generate_spell(1);
}

// ---------------------------------------------------------------------------
// Random quests

// Whether a drawn race may be the monster of a random quest of the kind on
// the level.
static bool quest_race_okay(int r_idx, int type, int level)
{
	if (r_idx <= 0 || r_idx >= max_r_idx) return FALSE;
	const monster_race *r = &r_info[r_idx];
	if (r->flags9 & (RF9_SPECIAL_GENE | RF9_NEVER_GENE)) return FALSE;
	if (r->flags4 & RF4_MULTIPLY) return FALSE;
	if (r->flags8 & RF8_MIRTHWYN) return FALSE;
	if (r->flags7 & (RF7_PET | RF7_NAZGUL)) return FALSE;
	if (r->flags3 & RF3_GOOD) return FALSE;
	for (const monster_blow &b : r->blow)
		if (b.method == RBM_EXPLODE) return FALSE;
	if (r->flags1 & RF1_UNIQUE) {
		if (type != 1 || r->max_num == -1) return FALSE;
	} else if (type == 1) {
		return FALSE;
	}
	return r->level > MIN(level, 49);
}

void gen_random_quests(int n)
{
	n = MAX(1, MIN(MAX_RANDOM_QUEST - 1, n));
	int step = 98000 / n;
	int acc = step / 2;
	if (quest && max_q_idx > 5) quest[5].status = QUEST_STATUS_TAKEN;

	for (int i = 0; i < n; i++, acc += step) {
		int lvl = acc / 1000 + 1;
		if (lvl >= MAX_RANDOM_QUEST) break;
		random_quest *q = &random_quests[lvl];
		q->type = random_quests_types[rand_int(RANDOM_QUEST_TYPES)];

		// A level no race fits gets no quest rather than an endless draw.
		int r_idx = 0;
		for (int tries = 0; tries < RANDOM_QUEST_TRIES && !r_idx; tries++) {
			int drawn = get_mon_num(lvl + 5 + rand_int(6));
			if (quest_race_okay(drawn, q->type, lvl)) r_idx = drawn;
		}
		if (!r_idx) {
			q->type = 0;
			q->r_idx = 0;
			q->done = FALSE;
			continue;
		}

		q->r_idx = (s16b)r_idx;
		if (r_info[r_idx].flags1 & RF1_UNIQUE) r_info[r_idx].max_num = -1;
		q->done = FALSE;
		if (wizard) message_add(MESSAGE_GAME, format("Quest for %d on lvl %d", r_idx, lvl), TERM_WHITE);
	}
}
