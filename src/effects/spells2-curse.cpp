// Composite effects: the wild chaos blast, the ancient curse and the dark
// lord's curse that fire from cursed equipment, lifting the dark lord's
// curse, the summons of dangerous company, and the random wall breaker.
//
// A curse runs in passes; each pass draws a number that enters a cascade
// of effects at some step and may fall through to the next steps.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// ---------------------------------------------------------------------------
// Chaos.

static const s16b chaos_kinds[] = {
	GF_ELEC,
	GF_POIS,
	GF_ACID,
	GF_COLD,
	GF_FIRE,
	GF_MISSILE,
	GF_ARROW,
	GF_PLASMA,
	GF_HOLY_FIRE,
	GF_WATER,
	GF_LITE,
	GF_DARK,
	GF_FORCE,
	GF_INERTIA,
	GF_MANA,
	GF_METEOR,
	GF_ICE,
	GF_CHAOS,
	GF_NETHER,
	GF_DISENCHANT,
	GF_SHARDS,
	GF_SOUND,
	GF_NEXUS,
	GF_CONFUSION,
	GF_TIME,
	GF_GRAVITY,
	GF_ROCKET,
	GF_NUKE,
	GF_HELL_FIRE,
	GF_DISINTEGRATE,
};

void call_chaos(void)
{
	int typ = chaos_kinds[rand_int((int)(sizeof(chaos_kinds) / sizeof(chaos_kinds[0])))];
	bool line = !rand_int(4);

	if (!rand_int(6)) {
		for (int dir = 1; dir <= 9; dir++) {
			if (dir == 5) continue;
			if (line) fire_beam(typ, dir, 75);
			else fire_ball(typ, dir, 75, 2);
		}
	} else if (!rand_int(3)) {
		// Centred on the player, who is its source and is spared.
		fire_ball(typ, 0, 300, 8);
	} else {
		int dir;
		if (!get_aim_dir(&dir)) return;
		if (line) fire_beam(typ, dir, 150);
		else fire_ball(typ, dir, 150, p_ptr->lev / 35 + 3);
	}
}

// ---------------------------------------------------------------------------
// The curses.

// Passes a curse runs at most; each further pass is already unlikely.
#define CURSE_PASSES 50
// Times one stat can fall in one drain.
#define CURSE_STAT_DRAINS 20

struct curse_run {
	bool stop; // no further pass
	int stat; // the first stat not yet drained by this activation
};

// Every stat not yet drained falls, once and then again half the time.
static void curse_drain_stats(curse_run *run)
{
	for (; run->stat <= A_CHR; run->stat++) {
		int n = 0;
		do {
			do_dec_stat(run->stat, 2);
		} while (++n < CURSE_STAT_DRAINS && !rand_int(2));
	}
}

// The statue: free action may shrug it off through the saving throw.
static void curse_paralysis(curse_run *run)
{
	if (p_ptr->free_act && randint(100) < p_ptr->skill_sav) return;
	msg_print("彫像になった気分だ！");
	set_paralyzed(p_ptr->paralyzed + (p_ptr->free_act ? randint(3) : randint(13)));
	run->stop = TRUE;
}

static void curse_forget(void)
{
	msg_print("ほえ？私は誰？ここで何してる？");
	lose_all_info();
}

// One pass of the ancient curse.
static void ty_curse_pass(curse_run *run)
{
	static const byte entry[27] = { 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 3, 5, 5, 6, 6, 6, 7, 0, 0, 0 };
	int r = rand_int(27);
	int step = entry[r];
	if (!step) {
		if (r == 24 && dun_level > 65 && !run->stop) {
			summon_cyber();
			run->stop = TRUE;
		} else {
			curse_drain_stats(run);
		}
		return;
	}
	for (;; step++) {
		switch (step) {
		case 1: aggravate_monsters(0); break;
		case 2: activate_hi_summon(); break;
		case 3: summon_specific(py, px, dun_level, SUMMON_ANY); break;
		case 4:
			msg_print("生命力が体から吸い取られた気がする！");
			lose_exp(p_ptr->exp / 16);
			break;
		case 5: curse_paralysis(run); break;
		case 6: do_dec_stat(rand_int(6), 2); break;
		case 7: curse_forget(); return;
		}
		if (rand_int(6)) return;
	}
}

// Passes until one stops the curse, each further one 1 time in again.
static void run_curse(void (*pass)(curse_run *run), int again)
{
	curse_run run{};
	int passes = 0;
	do {
		pass(&run);
	} while (++passes < CURSE_PASSES && !run.stop && !rand_int(again));
}

void activate_ty_curse(void) { run_curse(ty_curse_pass, 3); }

// One step of the dark lord's curse: the chance in n that the cascade
// falls through to the next step, 0 when the pass ends here.
static int vael_curse_step(int step, curse_run *run)
{
	switch (step) {
	case 1: aggravate_monsters(0); return 8;
	case 2:
		msg_print("うわっ！呪いがそれ自身を複製したようだ！");
		curse_equipment_vael(100, 50 * (1 + rand_int(2)));
		return 8;
	case 3: curse_equipment(100, 50 * (1 + rand_int(2))); return 8;
	case 4:
		msg_print("生命力が体から吸い取られた気がする！");
		lose_exp(p_ptr->exp / 12);
		if (!rand_int(2)) {
			msg_print("黒い息の冷気に攻撃されるのを感じた！!");
			p_ptr->black_breath = TRUE;
		}
		return 8;
	case 5: curse_paralysis(run); return 7;
	case 6:
		msg_print("うわぁ！１０人の小さなモルゴスが目の前で踊っている！");
		set_confused(p_ptr->confused + randint(26));
		if (!rand_int(2)) run->stop = TRUE;
		return 7;
	case 7: do_dec_stat(rand_int(6), 3); return 7;
	default: curse_forget(); return 0;
	}
}

// One pass of the dark lord's curse.
static void vael_curse_pass(curse_run *run)
{
	static const byte entry[30] = { 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 3, 6, 6, 7, 7, 7, 8, 0, 0, 0, 0, 0, 0 };
	int r = rand_int(30);
	if (entry[r]) {
		for (int step = entry[r]; step <= 8; step++) {
			int n = vael_curse_step(step, run);
			if (!n || rand_int(n)) return;
		}
		return;
	}
	if (r >= 26 && r <= 28) {
		object_type *o_ptr = &inventory[INVEN_WIELD];
		if (!o_ptr->k_idx) return;
		msg_print("武器が使い物にならなくなったようだ...");
		o_ptr->art_flags4 = TR4_NEVER_BLOW;
		return;
	}
	if (r == 24 && dun_level > 25 && !run->stop) {
		msg_print("うわっ！邪悪な竜騎士の注意を引いてしまった！");
		summon_dragon_riders();
		if (!rand_int(2)) run->stop = TRUE;
		return;
	}
	curse_drain_stats(run);
}

void activate_vael_curse(void) { run_curse(vael_curse_pass, 4); }

void remove_vael_curse(void)
{
	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || !(o_ptr->art_flags4 & TR4_VAEL_CURSE)) continue;
		o_ptr->art_flags4 &= ~TR4_VAEL_CURSE;
		o_ptr->art_flags3 &= ~(TR3_CURSED | TR3_HEAVY_CURSE);
		msg_print("モルゴスの呪いが消えてゆく。");
	}
}

// ---------------------------------------------------------------------------
// Special summons.

void activate_hi_summon(void)
{
	// The summon type by the draw (0..24); higher draws call anything, deeper.
	static const byte types[25] = { SUMMON_ANT, SUMMON_ANT, SUMMON_SPIDER, SUMMON_SPIDER, SUMMON_HOUND, SUMMON_HOUND,
		SUMMON_HYDRA, SUMMON_HYDRA, SUMMON_ANGEL, SUMMON_ANGEL, SUMMON_UNDEAD, SUMMON_UNDEAD, SUMMON_DRAGON,
		SUMMON_DRAGON, SUMMON_DEMON, SUMMON_DEMON, SUMMON_WRAITH, SUMMON_UNIQUE, SUMMON_UNIQUE, SUMMON_HI_UNDEAD,
		SUMMON_HI_UNDEAD, SUMMON_HI_DRAGON, SUMMON_HI_DRAGON, SUMMON_HI_DEMON, SUMMON_HI_DEMON };
	// A fresh bound is drawn before each summon.
	for (int i = 0; i < randint(9) + dun_level / 40; i++) {
		int r = rand_int(26) + dun_level / 20;
		if (r > 24) summon_specific(py, px, dun_level * 3 / 2 + 5, SUMMON_ANY);
		else if (types[r] == SUMMON_HI_DEMON) summon_specific(py, px, 100, SUMMON_HI_DEMON);
		else summon_specific(py, px, dun_level, types[r]);
	}
}

// n summons of the type at level 100 around the player.
static void summon_band(int type)
{
	int n = rand_int(6) + dun_level / 50 + 1;
	for (int i = 0; i < n; i++) summon_specific(py, px, 100, type);
}

void summon_cyber(void) { summon_band(SUMMON_HI_DEMON); }

void summon_dragon_riders(void) { summon_band(SUMMON_DRAGONRIDER); }

// ---------------------------------------------------------------------------
// The wall breaker.

void wall_breaker(void)
{
	if (randint(p_ptr->lev + 80) < 70) {
		int dir = 5;
		// Redrawn until it is no centre; the bound is never met in practice.
		for (int k = 0; k < 1000 && dir == 5; k++) dir = randint(9);
		if (dir != 5) wall_to_mud(dir);
	} else if (randint(100) <= 30) {
		for (int dir = 1; dir <= 9; dir++)
			if (dir != 5) wall_to_mud(dir);
	} else if (!is_quest(dun_level) && dun_level) {
		earthquake(py, px, 1);
	}
}
