// Activating worn objects: the command with its failure roll and recharge,
// and the powers of egos, instruments, eggs, rune-carrying egos, dragon
// armour, rings and an amulet (the fixed artifacts' are in
// cmd6-artifact.cpp, the random artifacts' in cmd6-randart.cpp).
//
// Held here, in order: the command's checks, the recall that artifacts
// share, the ego powers by ego, instruments, dragon armour by sval, the ring
// and amulet powers by sval, the rune spells and do_cmd_activate.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The rune-carrying ego.
#define EGO_RUNES 4
// The instrument that only makes noise.
#define SV_NOISY_INSTRUMENT 7

bool item_tester_hook_activate(object_type *o_ptr)
{
	if (!object_known_p(o_ptr)) return FALSE;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & TR3_ACTIVATE) != 0;
}

static bool has_ego(const object_type *o_ptr, int ego)
{
	return o_ptr->name2 == ego || o_ptr->name2b == ego;
}

void activation_recall(cptr msg)
{
	if (dun_level && max_dlv && dungeon_type < max_d_idx && max_dlv[dungeon_type] > dun_level) {
		if (get_check("ここは最深到達階より浅い階です。この階に戻って来ますか？ ")) max_dlv[dungeon_type] = dun_level;
	}
	msg_print(msg);
	if (!p_ptr->word_recall) {
		p_ptr->word_recall = (s16b)(randint(20) + 15);
		msg_print("回りの大気が張りつめてきた...");
	} else {
		p_ptr->word_recall = 0;
		msg_print("張りつめた大気が流れ去った...");
	}
}

// ---- Egos and instruments ----

static void ego_thunderous_blast(object_type *o_ptr)
{
	(void)fire_ball(o_ptr->pval2, DIR_TARGET, 300, 7);
}

static void ego_unstable(object_type *)
{
	teleport_player(100);
}

static void ego_phasing(object_type *)
{
	teleport_player(10);
}

static void ego_whirling(object_type *)
{
	do_spin();
}

static void ego_prospector(object_type *)
{
	(void)detect_treasure();
}

static void ego_wraith(object_type *)
{
	if (!p_ptr->tim_wraith) (void)set_shadow(randint(20) + 20);
	else (void)set_shadow(p_ptr->tim_wraith + randint(20));
}

// The egos' powers by ego number. An object with two of them uses the one of
// lower rank; the thunderous blast comes before an instrument's song.
// clang-format off
const ego_power_row ego_power_table[] = {
	{ .num = 15,  .rank = 2, .act = ego_phasing,          .recharge = { 10, 10 } },
	{ .num = 23,  .rank = 4, .act = ego_prospector,       .recharge = { 20, 10 } },
	{ .num = 72,  .rank = 3, .act = ego_whirling,         .recharge = { 25, 50 } },
	{ .num = 99,  .rank = 1, .act = ego_unstable,         .recharge = { 50, 50 } },
	{ .num = 102, .rank = 5, .act = ego_wraith,           .recharge = { 50, 50 } },
	{ .num = 130, .rank = 0, .act = ego_thunderous_blast, .recharge = { 0, 100 }, .before_songs = TRUE },
};
// clang-format on
const int ego_power_table_rows = (int)(sizeof(ego_power_table) / sizeof(ego_power_table[0]));

// Of the object's two egos, the power of the one of lower rank.
static const ego_power_row *ego_power_of(const object_type *o_ptr)
{
	static row_index<ego_power_row, 256> index;
	const ego_power_row *a = find_row(index, ego_power_table, ego_power_table_rows, o_ptr->name2);
	const ego_power_row *b = find_row(index, ego_power_table, ego_power_table_rows, o_ptr->name2b);
	if (a && b) return a->rank <= b->rank ? a : b;
	return a ? a : b;
}

static void ego_power_act(const ego_power_row *e, object_type *o_ptr)
{
	e->act(o_ptr);
	o_ptr->timeout = (s16b)use_turns_value(e->recharge);
}

// TRUE when the object's ego or instrument acted.
static bool activate_ego(object_type *o_ptr)
{
	const ego_power_row *e = ego_power_of(o_ptr);
	if (e && e->before_songs) {
		ego_power_act(e, o_ptr);
		return TRUE;
	}
	if (o_ptr->tval == TV_INSTRUMENT) {
		if (o_ptr->sval == SV_NOISY_INSTRUMENT) {
			msg_print("楽器が大きな音を立てた...");
			aggravate_monsters(0);
			o_ptr->timeout = 100;
		} else if (o_ptr->pval2 >= 0 && o_ptr->pval2 < MAX_MUSICS) {
			msg_format("楽器が%sを奏で始めた。", music_info[o_ptr->pval2].desc);
			p_ptr->instrument_tune = (byte)o_ptr->pval2;
			o_ptr->timeout = music_info[o_ptr->pval2].init;
		}
		return TRUE;
	}
	if (!e) return FALSE;
	ego_power_act(e, o_ptr);
	return TRUE;
}

// ---- Kind powers ----

static void breathe(const breath_choice &b, int dir, int dam, int rad, bool stop)
{
	msg_format(stop ? "あなたは%sのブレスを吐いた。" : "あなたは%sのブレスを吐いた", b.name);
	(void)fire_ball(b.gf, dir, dam, rad);
}

// clang-format off
static const breath_choice breath_acid[] = { { GF_ACID, "酸" } };
static const breath_choice breath_lightning[] = { { GF_ELEC, "稲妻" } };
static const breath_choice breath_frost[] = { { GF_COLD, "冷気" } };
static const breath_choice breath_fire[] = { { GF_FIRE, "火炎" } };
static const breath_choice breath_poison[] = { { GF_POIS, "毒ガス" } };
static const breath_choice breath_confusion[] = { { GF_CONFUSION, "混乱" } };
static const breath_choice breath_sound[] = { { GF_SOUND, "轟音" } };
static const breath_choice breath_elements[] = { { GF_MISSILE, "エレメント" } };
static const breath_choice breath_multi_hued[] = { { GF_FIRE, "火炎" }, { GF_ELEC, "稲妻" }, { GF_COLD, "冷気" }, { GF_ACID, "酸" }, { GF_POIS, "毒ガス" } };
static const breath_choice breath_shining[] = { { GF_LITE, "閃光" }, { GF_DARK, "暗黒" } };
static const breath_choice breath_law[] = { { GF_SHARDS, "破片" }, { GF_SOUND, "轟音" } };
static const breath_choice breath_balance[] = { { GF_CHAOS, "カオス" }, { GF_DISENCHANT, "劣化" } };
static const breath_choice breath_power[] = { { GF_CHAOS, "カオス" }, { GF_DISENCHANT, "劣化" }, { GF_SOUND, "轟音" }, { GF_SHARDS, "破片" } };

#define BREATH(n, c, d, r, st, again_r, again_p) { .num = n, .choices = c, .count = (int)(sizeof(c) / sizeof(c[0])), .dam = d, .rad = r, .stop = st, .again = { again_r, again_p } }

// Dragon armour by sval: the breath drawn from its choices, its damage and
// radius, whether its text ends in a stop, and the recharge that replaces
// the one drawn before the breath (none: that one stays).
const dragon_row dragon_table[] = {
	BREATH(1,  breath_acid,       130, 2, TRUE,   0,  0),
	BREATH(2,  breath_lightning,  100, 2, TRUE,   0,  0),
	BREATH(3,  breath_frost,      110, 2, TRUE,   0,  0),
	BREATH(4,  breath_fire,       200, 2, TRUE,   0,  0),
	BREATH(5,  breath_poison,     150, 2, TRUE,   0,  0),
	BREATH(6,  breath_multi_hued, 250, 2, TRUE,  60, 59),
	BREATH(10, breath_shining,    200, 2, TRUE,  90, 59),
	BREATH(12, breath_law,        230, 2, TRUE,  90, 59),
	BREATH(14, breath_confusion,  120, 2, TRUE,   0,  0),
	BREATH(16, breath_sound,      130, 2, TRUE,   0,  0),
	BREATH(18, breath_balance,    220, 2, TRUE,  90, 59),
	BREATH(20, breath_power,      250, 2, FALSE, 90, 59),
	BREATH(30, breath_elements,   300, 3, TRUE,  90, 59),
};

#undef BREATH
// clang-format on
const int dragon_table_rows = (int)(sizeof(dragon_table) / sizeof(dragon_table[0]));

static void dragon_breath(object_type *o_ptr, int dir)
{
	// The recharge is drawn before the breath, even for scales without one.
	int recharge = randint(90) + 89;
	static row_index<dragon_row, 256> index;
	const dragon_row *d = find_row(index, dragon_table, dragon_table_rows, o_ptr->sval);
	if (!d) return;
	breathe(d->choices[rand_int(d->count)], dir, d->dam, d->rad, d->stop);
	if (d->again.rand) recharge = use_turns_value(d->again);
	o_ptr->timeout = (s16b)recharge;
}

static void amulet_of_the_serpent(const kind_power_row &, object_type *o_ptr, int)
{
	int dir;
	if (!get_aim_dir(&dir)) return;
	msg_print("あなたは毒のブレスを吐いた...");
	(void)fire_ball(GF_POIS, dir, 100, 2);
	o_ptr->timeout = (s16b)(randint(60) + 39);
}

static void ring_of_wandering(const kind_power_row &, object_type *, int item)
{
	if (!get_check("使用すると指輪が破壊されます。続けますか?")) return;
	msg_print("空間のゆがみに巻き込まれて指輪が爆発した。");
	teleport_player(200);
	take_hit(damroll(2, 10), "爆発した指輪");
	// The ring is gone: nothing is left to recharge.
	inven_item_increase(item, -255);
	inven_item_optimize(item);
}

// A ball of the ring's element, and a while of resisting it.
static void ring_element(const kind_power_row &k, object_type *o_ptr, int)
{
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(k.gf, dir, 50, 2);
	(void)k.set(p_ptr->*k.counter + randint(20) + 20);
	o_ptr->timeout = (s16b)(randint(50) + 49);
}

// clang-format off
#define ELEMENT(n, g, fn, field) { .num = n, .act = ring_element, .gf = g, .set = fn, .counter = &player_type::field }

const kind_power_row amulet_power_table[] = {
	{ .num = 17, .act = amulet_of_the_serpent },
};

const kind_power_row ring_power_table[] = {
	{ .num = 4, .act = ring_of_wandering },
	ELEMENT(17, GF_ACID, set_oppose_acid, oppose_acid),
	ELEMENT(18, GF_FIRE, set_oppose_fire, oppose_fire),
	ELEMENT(19, GF_COLD, set_oppose_cold, oppose_cold),
	ELEMENT(56, GF_ELEC, set_oppose_elec, oppose_elec),
};

#undef ELEMENT
// clang-format on
const int amulet_power_table_rows = (int)(sizeof(amulet_power_table) / sizeof(amulet_power_table[0]));
const int ring_power_table_rows = (int)(sizeof(ring_power_table) / sizeof(ring_power_table[0]));

// The powers of a few kinds; TRUE when the kind has one (it may have done
// nothing, as for rings without a power).
static bool activate_kind(object_type *o_ptr, int item)
{
	static row_index<kind_power_row, 256> amulets, rings;
	const kind_power_row *k;
	switch (o_ptr->tval) {
	case TV_AMULET:
		k = find_row(amulets, amulet_power_table, amulet_power_table_rows, o_ptr->sval);
		if (!k) return FALSE;
		k->act(*k, o_ptr, item);
		return TRUE;
	case TV_DRAG_ARMOR: {
		int dir;
		if (get_aim_dir(&dir)) dragon_breath(o_ptr, dir);
		return TRUE;
	}
	case TV_RING:
		k = find_row(rings, ring_power_table, ring_power_table_rows, o_ptr->sval);
		if (k) k->act(*k, o_ptr, item);
		return TRUE;
	}
	return FALSE;
}

// ---- Rune spells ----

bool activate_spell(object_type *o_ptr, byte choice)
{
	int shift = choice == 2 ? 16 : 0;
	rune_spell_entry s{};
	s.type = (s16b)((o_ptr->pval >> shift) & 0xFFFF);
	int bit = (int)((o_ptr->pval3 >> shift) & 0xFFFF);
	s.runes = (u16b)(bit < 16 ? 1 << bit : 0);
	s.mana = (s16b)(((u16b)o_ptr->pval2 >> (choice == 2 ? 8 : 0)) & 0xFF);
	(void)rune_exec(&s, 100);
	if (choice == 2) o_ptr->xtra2 = (s16b)(10 * s.mana);
	else o_ptr->timeout = (s16b)(10 * s.mana);
	return TRUE;
}

static void activate_runes(object_type *o_ptr)
{
	// Each key either chooses or is refused; Escape always ends it.
	for (int tries = 0; tries < 10000; tries++) {
		char c;
		if (!get_com("使用する呪文 [1] or [2] ?", &c) || c == 27) return;
		if (c == '1') {
			if (o_ptr->timeout) msg_print("呪文１はまだ充填中です！");
			else (void)activate_spell(o_ptr, 1);
			return;
		}
		if (c == '2') {
			if (o_ptr->xtra2) msg_print("呪文２はまだ充填中です！");
			else (void)activate_spell(o_ptr, 2);
			return;
		}
	}
}

// ---- The command ----

static int activation_level(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART) return o_ptr->sval < MAX_RANDARTS ? random_artifacts[o_ptr->sval].level : 0;
	if (artifact_p(o_ptr)) return (a_info && o_ptr->name1 < max_a_idx) ? a_info[o_ptr->name1].level : 0;
	return k_info[o_ptr->k_idx].level;
}

static bool activation_fails(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	int chance = device_chance(activation_level(o_ptr), (f4 & TR4_EASY_USE) != 0);
	bool singer = p_ptr->realm1 == REALM_MUSIC || p_ptr->realm2 == REALM_MUSIC;
	// A singer never fails to start a song.
	if (o_ptr->tval == TV_INSTRUMENT && singer) return FALSE;
	return device_fails(chance);
}

// A recharging object: FALSE when the command ends here.
static bool activation_ready(object_type *o_ptr)
{
	if (!o_ptr->timeout) return TRUE;
	if (o_ptr->tval == TV_INSTRUMENT) {
		msg_print("始動を停止した...");
		p_ptr->instrument_tune = 255;
		return FALSE;
	}
	if (o_ptr->tval == TV_EGG) {
		msg_print("卵の成長を再開させた...");
		o_ptr->timeout = 0;
		p_ptr->window |= PW_INVEN | PW_EQUIP;
		return FALSE;
	}
	// A rune-carrying ego may still cast its second spell.
	if (has_ego(o_ptr, EGO_RUNES) && !o_ptr->xtra2) return TRUE;
	msg_print("それは微かに音を立て、輝き、消えた...");
	return FALSE;
}

// What the object's own kind or nature gives when its artifact row did not.
static void activate_rest(object_type *o_ptr, int item)
{
	if (activate_kind(o_ptr, item)) return;
	if (o_ptr->art_name || o_ptr->tval == TV_RANDART) {
		(void)activate_random_artifact(o_ptr);
		return;
	}
	if (!process_hooks(HOOK_ACTIVATE, "(d)", item)) msg_print("おっと、このアイテムは始動できない。");
}

void do_cmd_activate(void)
{
	int item;
	item_tester_hook = item_tester_hook_activate;
	command_wrk = USE_EQUIP;
	command_see = TRUE;
	if (!get_item(&item, "どのアイテムを始動させますか? ", "始動できるアイテムを装備していない。", USE_EQUIP | USE_INVEN))
		return;
	object_type *o_ptr = get_object(item);
	if (item < INVEN_WIELD && o_ptr->tval != TV_RANDART && o_ptr->tval != TV_EGG) {
		msg_print("身につけていなければ始動できない。");
		return;
	}

	energy_use = 100;
	if (activation_fails(o_ptr)) {
		device_failure_flush();
		msg_print("うまく始動させることができなかった。");
		sound(SOUND_FAIL);
		return;
	}
	if (!activation_ready(o_ptr)) return;

	msg_print("始動させた...");
	sound(SOUND_ZAP);

	if (has_ego(o_ptr, EGO_RUNES)) {
		activate_runes(o_ptr);
	} else if (o_ptr->tval == TV_EGG) {
		msg_print("卵の成長を停止させた。");
		o_ptr->timeout = 1;
		p_ptr->window |= PW_INVEN | PW_EQUIP;
		return;
	} else if (o_ptr->name1) {
		int t = activate_fixed_artifact(o_ptr->name1);
		if (t == ACTIVATION_CANCELLED) return;
		if (t > 0) {
			o_ptr->timeout = (s16b)t;
			p_ptr->window |= PW_INVEN | PW_EQUIP;
			return;
		}
		activate_rest(o_ptr, item);
	} else if (!activate_ego(o_ptr)) {
		activate_rest(o_ptr, item);
	}
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}
