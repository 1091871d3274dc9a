// Reading scrolls and parchments: the effect of every scroll kind, the
// texts and maps of parchments, and the curses on armour and weapons.
#include "game/cmd6.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/randart.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

#include <cstdlib>

// The ego records a curse turns the object into.
#define EGO_CURSED_WEAPON 126
#define EGO_CURSED_ARMOUR 127
// Draws of a fate slot before the fate scroll gives up.
#define FATE_DRAWS 1000
// Parchments from this sval reveal the overland map.
#define PARCHMENT_MAP 200

bool item_tester_hook_readable(object_type *o_ptr)
{
	return o_ptr->tval == TV_SCROLL || o_ptr->tval == TV_PARCHEMENT;
}

// ---- Curses ----

// The dark aura falls on the object in the slot: FALSE when it is empty.
static bool curse_slot(int slot, cptr what, int ego)
{
	object_type *o_ptr = &inventory[slot];
	if (!o_ptr->k_idx) return FALSE;
	char o_name[160];
	object_desc(o_name, o_ptr, FALSE, 3);
	if (artifact_p(o_ptr) && randint(100) <= 50) {
		msg_format("%sが%sを包み込もうとしたが、%sはそれを跳ね返した！", "恐怖の暗黒オーラ", what, o_name);
		return TRUE;
	}
	msg_format("恐怖の暗黒オーラがあなたの%sを包み込んだ！", o_name);
	o_ptr->name1 = 0;
	o_ptr->name2 = (s16b)ego;
	o_ptr->ac = 0;
	o_ptr->dd = o_ptr->ds = 0;
	if (ego == EGO_CURSED_ARMOUR) {
		int a = randint(5);
		int b = randint(5);
		o_ptr->to_a = (s16b) - (a + b);
		o_ptr->to_h = o_ptr->to_d = 0;
	} else {
		int a = randint(5);
		int b = randint(5);
		o_ptr->to_h = (s16b) - (a + b);
		a = randint(5);
		b = randint(5);
		o_ptr->to_d = (s16b) - (a + b);
		o_ptr->to_a = 0;
	}
	o_ptr->art_flags1 = o_ptr->art_flags2 = o_ptr->art_flags3 = o_ptr->art_flags4 = 0;
	o_ptr->ident |= IDENT_CURSED;
	p_ptr->update |= PU_BONUS | PU_MANA;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	return TRUE;
}

bool curse_armor(void)
{
	return curse_slot(INVEN_BODY, "防具", EGO_CURSED_ARMOUR);
}

bool curse_weapon(void)
{
	return curse_slot(INVEN_WIELD, "武器", EGO_CURSED_WEAPON);
}

// ---- Scroll effects ----

void random_text_line(char *out)
{
	int n = randint(20);
	cptr file = n == 1 ? "chainswd.txt" : n == 2 ? "error.txt"
	    : n <= 5                                 ? "death.txt"
	                                             : "rumors.txt";
	if (get_rnd_line(file, out)) out[0] = '\0';
}

static bool summon_hostile(int type, int most)
{
	bool ident = FALSE;
	// The bound is drawn again before each attempt.
	for (int k = 0; k < randint(most); k++)
		if (summon_specific(py, px, dun_level, type)) ident = TRUE;
	return ident;
}

static bool read_fate(void)
{
	for (int n = 0; n < FATE_DRAWS; n++) {
		int i = rand_int(MAX_FATES);
		if (!fates[i].fate || fates[i].know) continue;
		char buf[160];
		msg_print("巻物にメッセージが現れた：");
		msg_print(nullptr);
		fate_desc(buf, i);
		msg_format("%s", buf);
		msg_print(nullptr);
		msg_print("巻物は煙を立てて消え去った！");
		fates[i].know = TRUE;
		return TRUE;
	}
	return FALSE;
}

static void read_rumour(void)
{
	char rumour[1024];
	msg_print("巻物にはメッセージが書かれている:");
	msg_print(nullptr);
	random_text_line(rumour);
	msg_format("%s", rumour);
	msg_print(nullptr);
	msg_print("巻物は煙を立てて消え去った！");
}

static bool elemental_scroll(int typ, int dam, bool resisted, int hurt, cptr killer)
{
	// The ball spares its caster: the reader's share is its own.
	(void)fire_ball(typ, 0, dam, 4);
	if (!resisted) take_hit(hurt, killer);
	return TRUE;
}

static void set_recall_depth_message(void)
{
	int d = p_ptr->recall_dungeon;
	if (d < 0 || d >= max_d_idx || !max_dlv) return;
	cptr name = d_name + (english_others ? d_info[d].name : d_info[d].jname);
	msg_format("%sの帰還レベルを %d 階にセット。", name, (int)max_dlv[d]);
}

// Svals 0 to 27.
static bool scroll_low(int sval, bool *used_up)
{
	switch (sval) {
	case 0: {
		if (!p_ptr->resist_blind && !p_ptr->resist_dark) (void)set_blind(p_ptr->blind + 3 + randint(5));
		return unlite_area(10, 3);
	}
	case 1:
		msg_print("カン高くうなる様な音が辺りを覆った。");
		aggravate_monsters(0);
		return TRUE;
	case 2: return curse_armor();
	case 3: return curse_weapon();
	case 4: return summon_hostile(0, 3);
	case 5: return summon_hostile(17, 3);
	case 6: return summon_specific_friendly(py, px, dun_level, 53, FALSE);
	case 7: return trap_creation();
	case 8: teleport_player(10); return TRUE;
	case 9: teleport_player(100); return TRUE;
	case 10: teleport_player_level(); return TRUE;
	case 11: recall_player(); return TRUE;
	case 12:
		if (!ident_spell()) *used_up = FALSE;
		return TRUE;
	case 13:
		if (!identify_fully()) *used_up = FALSE;
		return TRUE;
	case 14:
		if (!remove_curse()) return FALSE;
		msg_print("誰かに見守られているような気がする。");
		return TRUE;
	case 15: (void)remove_all_curse(); return TRUE;
	case 16:
		if (!enchant_spell(0, 0, 1, 0)) *used_up = FALSE;
		return TRUE;
	case 17:
		if (!enchant_spell(1, 0, 0, 0)) *used_up = FALSE;
		return TRUE;
	case 18:
		if (!enchant_spell(0, 1, 0, 0)) *used_up = FALSE;
		return TRUE;
	case 19:
		if (!enchant_spell(0, 0, 0, 1)) *used_up = FALSE;
		return TRUE;
	case 20:
		if (!enchant_spell(0, 0, randint(3) + 2, 0)) *used_up = FALSE;
		return TRUE;
	case 21: {
		int h = randint(3);
		int d = randint(3);
		if (!enchant_spell(h, d, 0, 0)) *used_up = FALSE;
		return TRUE;
	}
	case 22:
		if (!recharge(60)) *used_up = FALSE;
		return TRUE;
	case 23:
		if (reset_recall()) set_recall_depth_message();
		return TRUE;
	case 24: return lite_area(damroll(2, 8), 2);
	case 25: map_area(); return TRUE;
	case 26: {
		bool ident = detect_treasure();
		ident |= detect_objects_gold();
		return ident;
	}
	case 27: return detect_objects_normal();
	}
	return FALSE;
}

// Svals 28 to 54.
static bool scroll_high(int sval, int pval, int pval2, bool *used_up)
{
	bool ident = FALSE;
	switch (sval) {
	case 28: return detect_traps();
	case 29:
		ident |= detect_doors();
		ident |= detect_stairs();
		return ident;
	case 30: return detect_monsters_invis();
	case 31: return read_fate();
	case 32: return set_food(14999);
	case 33: return set_blessed(p_ptr->blessed + randint(12) + 6);
	case 34: return set_blessed(p_ptr->blessed + randint(24) + 12);
	case 35: return set_blessed(p_ptr->blessed + randint(48) + 24);
	case 36:
		if (p_ptr->confusing) return FALSE;
		msg_print("手が輝き始めた。");
		p_ptr->confusing = TRUE;
		return TRUE;
	case 37: return set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev);
	case 38: warding_glyph(); return TRUE;
	case 39: return destroy_doors_touch();
	case 40:
		if (!get_check("肉体から離れますか(肉体は破壊されるかもしれません) ?")) {
			*used_up = FALSE;
			return FALSE;
		}
		(void)do_cmd_leave_body(FALSE);
		return TRUE;
	case 41:
		if (is_quest(dun_level) || !dun_level) msg_print("ダンジョンが揺れた...");
		else destroy_area(py, px, 15, TRUE);
		return TRUE;
	case 42: return dispel_undead(60);
	case 43:
		msg_print("死者たちの魂がマンドスの館から戻ってくるのを感じた。");
		for (int r = 0; r < max_r_idx; r++)
			if (r_info[r].flags1 & RF1_UNIQUE) r_info[r].max_num = 1;
		return TRUE;
	case 44: (void)genocide(TRUE); return TRUE;
	case 45: (void)mass_genocide(TRUE); return TRUE;
	case 46: acquirement(py, px, 1, TRUE, FALSE); return TRUE;
	case 47: acquirement(py, px, randint(2) + 1, TRUE, FALSE); return TRUE;
	case 48:
		return elemental_scroll(GF_FIRE, 150, p_ptr->oppose_fire || p_ptr->resist_fire || p_ptr->immune_fire,
		    50 + randint(50) + (p_ptr->sensible_fire ? 20 : 0), "炎の巻物");
	case 49:
		return elemental_scroll(GF_ICE, 175, p_ptr->oppose_cold || p_ptr->resist_cold || p_ptr->immune_cold,
		    100 + randint(100), "氷の巻物");
	case 50: return elemental_scroll(GF_CHAOS, 222, p_ptr->resist_chaos, 111 + randint(111), "カオスの巻物");
	case 51: read_rumour(); return TRUE;
	case 52: (void)artifact_scroll(); return TRUE;
	case 54: cast_spell(pval, pval2, 0); return FALSE;
	}
	return FALSE;
}

static bool scroll_is_built_in(int sval)
{
	return sval <= 52 || sval == 54;
}

// Parchments: texts to read again, taught inscriptions and map pieces.
static bool read_parchment(int sval, bool *used_up)
{
	char name[40];
	strnfmt(name, sizeof(name), "book-%d.txt", sval);
	if (sval < PARCHMENT_MAP) {
		*used_up = FALSE;
		screen_save();
		(void)show_file(name, nullptr, 0, 0);
		screen_load();
		if (sval >= 100 && sval - 100 < MAX_INSCRIPTIONS) inscription_info[sval - 100].know = TRUE;
		return FALSE;
	}
	// A count, then that many numbers: x, y, w, h of each piece of the map.
	cptr line = get_line(name, DURNVEL_DIR_FILE, -1);
	int n = line ? std::atoi(line) : 0;
	for (int i = 0; i + 3 < n; i += 4) {
		int v[4];
		for (int j = 0; j < 4; j++) {
			line = get_line(name, DURNVEL_DIR_FILE, i + j);
			// A file shorter than its count ends the map there.
			if (!line) return FALSE;
			v[j] = std::atoi(line);
		}
		reveal_wilderness_around_player(v[1], v[0], v[3], v[2]);
	}
	return FALSE;
}

void do_cmd_read_scroll(void)
{
	if (p_ptr->blind) {
		msg_print("目が見えない。");
		return;
	}
	if (no_lite()) {
		msg_print("明かりがないので、暗くて読めない。");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて読めない。");
		return;
	}

	int item;
	item_tester_hook = item_tester_hook_readable;
	if (!get_item(&item, "どの巻物を読みますか? ", "読める巻物がない。", USE_INVEN | USE_FLOOR)) return;
	object_type scroll;
	object_copy(&scroll, get_object(item));

	energy_use = 100;
	bool used_up = TRUE;
	int lev = k_info[scroll.k_idx].level;

	bool ident;
	if (scroll.tval == TV_PARCHEMENT) {
		ident = read_parchment(scroll.sval, &used_up);
	} else if (!scroll_is_built_in(scroll.sval)) {
		(void)process_hooks(HOOK_READ, "(d,d)", scroll.tval, scroll.sval);
		ident = FALSE;
	} else if (scroll.sval < 28) {
		ident = scroll_low(scroll.sval, &used_up);
	} else {
		ident = scroll_high(scroll.sval, scroll.pval, scroll.pval2, &used_up);
	}

	object_used(&scroll, ident, lev);

	if (!used_up) return;
	sound(SOUND_SCROLL);
	item_use_one(item, scroll.k_idx);
	// An alchemist keeps the blank.
	if (cp_ptr && cp_ptr->magic_key == 5 && item >= 0) give_known_object(TV_SCROLL, 53);
}
