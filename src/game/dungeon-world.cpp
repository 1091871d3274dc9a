// The world phase of the game turn: every tenth game turn the clock, the
// day and the night, the autosave, loans and new monsters, regeneration,
// the harm of poison, light, water, walls and cuts, hunger, every timed
// effect running out, corruptions and curses, light fuel, recharging and
// decay, eggs, pseudo-identification and word of recall.
//
// Holds: process_world and its steps in the fixed order, the timed-effect
// table and the corruption table. The upkeep routines the steps call are in
// dungeon-world-upkeep.cpp.
#include "game/dungeon-world.h"

#include <algorithm>
#include <cstring>

#include "core/clock.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/levels.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/melee1.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "object/squeltch.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/bldg.h"
#include "town/store.h"

// Moves the world on by one tick at every tenth game turn. process_world runs a fixed list of
// steps, and a world_tick made afresh carries what they share. Steps that harm the player raise
// cave_no_regen, hunger_and_regen_amount sets the rate, then mana and hit points draw on it, so
// these must keep their order. Songs are renewed before the timed effects are counted down. The
// tick breaks off early when the fading undead form ends the character.
#define DAY_TURNS 115200
#define HALF_DAY 57600

namespace {

// What one tick carries from step to step.
struct world_tick {
	// Raised by the steps that burn, drown or crush the player and by the pattern, and not lowered
	// again within the tick. It stops hit points, not mana.
	bool cave_no_regen = FALSE;
	int regen_amount = 0;
	// The percentage of mana regeneration lost to keeping pets; 0 means no loss.
	int upkeep_factor = 0;
};

const dungeon_kind *current_dungeon(void)
{
	// Callers must be ready for nullptr, which stands for a missing table or an index beyond it.
	if (!d_info || dungeon_type >= max_d_idx) return nullptr;
	return &d_info[dungeon_type];
}

bool every(int k)
{
	// k must not be 0. Ticks come on multiples of ten, so a period that is no multiple of ten
	// fires only where the two meet.
	return turn % k == 0;
}

void autosave_now(void)
{
	// The flag is up only while the save runs, so that a later save by the player is not taken for
	// an automatic one.
	is_autosave = TRUE;
	msg_print("自動セーブ中");
	do_cmd_save_game();
	is_autosave = FALSE;
}

// Step 3: the carried monster may turn on its carrier.
void carried_monster_turns(void)
{
	object_type *o_ptr = &inventory[INVEN_CARRY];
	if (!o_ptr->k_idx) return;
	// The roll is 1 to 1000 and must fall below 60 - lev: at level 10 that is 49 chances in 1000,
	// and from level 59 on there are none.
	if ((int)Rand_div(1000) + 1 >= 60 - p_ptr->lev || (race_class_flags1() & PR1_MOLD_FRIEND)) return;
	msg_print("モンスターはあなたを共生するに足る人物とは思っていない。");
	(void)carried_make_attack_normal(o_ptr->pval);
}

// Step 5: sunrise and sunset on the surface.
void day_and_night(void)
{
	if (dun_level || !every(HALF_DAY)) return;
	// Half days that are also whole days are dawns: turn 115200 is a dawn, turn 172800 a sunset.
	bool dawn = every(DAY_TURNS);
	if (!p_ptr->wild_mode) {
		msg_print(dawn ? "夜が明けた。" : "日が沈んだ。");
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) {
				cave_grid *c_ptr = &cave[y][x];
				if (dawn) {
					c_ptr->info |= CAVE_LIT;
					if (view_perma_grids) c_ptr->info |= CAVE_MEMORISED;
				} else {
					u32b f = f_info[c_ptr->feat].flags1;
					// Sunset darkens and forgets only floor grids without the remember flag; other
					// terrain keeps its light and its place on the map.
					if (!(f & FF1_FLOOR) || (f & FF1_REMEMBER)) continue;
					c_ptr->info &= ~(CAVE_LIT | CAVE_MEMORISED);
				}
				note_spot(y, x);
			}
	}
	p_ptr->update |= PU_MONSTERS;
	p_ptr->redraw |= PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
}

void date_and_services(void)
{
	if ((turn + CLOCK_OFFSET) % DAY_TURNS == 0) {
		char year[32];
		strnfmt(year, sizeof(year), "%d", bst(TIME_YEAR, turn) + 2890);
		cmsg_format(TERM_L_GREEN, "今日は第三紀の %s 年、%s です。", year,
		    get_month_name(bst(TIME_DAY, turn), wizard, FALSE));
	}
	if (every(10000)) {
		for (int i = 0; i < PLAYER_SERVICES; i++) p_ptr->service_used[i] = 0;
		if (cheat_xtra) msg_print("報酬をリセット");
		// The roll passes for 0 to 19, so the bounties change in 20 of 100 resets.
		if (Rand_div(100) <= 19) select_bounties();
	}
}

// Repossession: the first of up to 200 random slots that holds an object
// not already marked down loses 70% of its worth.
bool repossess(void)
{
	// The limit on tries ends the search when the inventory is empty or everything in it is
	// already marked down.
	for (int tries = 0; tries < 200; tries++) {
		int i = Rand_div(INVEN_TOTAL);
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || o_ptr->discount > 99) continue;
		// An undiscounted object goes to 70 and the next time to 100, after which the test above
		// passes it over.
		o_ptr->discount = (byte)std::min(100, o_ptr->discount + 70);
		char name[160];
		object_desc(name, o_ptr, TRUE, 0);
		msg_format("借金の形に、%sの値打ちが差し押さえられた。", name);
		(void)inven_item_optimize(i);
		inven_item_describe(i);
		p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
		return TRUE;
	}
	return FALSE;
}

void debt_collectors(void)
{
	int mercenary = test_monster_name("Mean-looking mercenary");
	int agent = test_monster_name("Agent of the black market");
	// At level 30 this gives 15 collectors and an m of 60; m stops growing at 150, from level 75
	// on.
	int n = p_ptr->lev / 3 + 5;
	int m = std::min(2 * p_ptr->lev, 150);
	for (int k = 0; k < n; k++) {
		int y = py, x = px;
		bool found = FALSE;
		for (int tries = 0; tries < 200 && !found; tries++) {
			scatter(&y, &x, py, px, 6, 0);
			found = in_bounds_inner(y, x) && cave_floor_grid(&cave[y][x]);
		}
		if (!found) continue;
		int r_idx = (Rand_div(100) > 79) ? agent : mercenary;
		// A name that the lookup did not turn into a usable race index is dropped here instead of
		// being placed.
		if (r_idx <= 0) continue;
		int m_idx = place_monster_one(y, x, r_idx, 0, FALSE, MSTATUS_ENEMY);
		if (!m_idx) continue;
		// Experience grows with the cube of m: 1296000 for an m of 60 and 20250000 at the cap of
		// 150, which still fits the s32b. The check that follows lets the monster act on its new
		// total.
		m_list[m_idx].exp = (s32b)6 * m * m * m;
		monster_check_experience(m_idx, TRUE);
	}
}

// The turns left on a loan at which the player is reminded of it.
static const s32b loan_reminders[] = { 1000, 100, 10 };

void loan_comes_due(void)
{
	if (!p_ptr->loan) return;
	if (p_ptr->loan_time > 0) {
		p_ptr->loan_time--;
		for (s32b left : loan_reminders)
			if (p_ptr->loan_time == left)
				cmsg_format(TERM_YELLOW, "借金 $%ld の返済期限まであと%ldターンです。", (long)p_ptr->loan, (long)left);
		// This stands inside the countdown branch, so the overdue message comes once, on the tick
		// the time reaches 0.
		if (!p_ptr->loan_time) {
			cmsg_print(TERM_RED, "借金の返済期限が過ぎた！");
			cmsg_print(TERM_RED, "早く返さないと借金が増え、持ち物を差し押さえられる。");
		}
	}
	// An overdue loan is acted on every 5000 game turns, while loan_time above falls once a tick,
	// that is every ten.
	if (!every(5000) || p_ptr->loan_time) return;
	cmsg_print(TERM_RED, "借りた金は返さなければならない...");
	// A twelfth is added each time, so 1200 becomes 1300, and the cap holds the debt at 999999999.
	u32b grown = (u32b)p_ptr->loan + (u32b)p_ptr->loan / 12;
	p_ptr->loan = (s32b)std::min<u32b>(grown, 999999999);
	// On the overland map goods are always seized, since the collectors need a local map to be
	// placed on; elsewhere it is an even chance.
	if (!Rand_div(2) || p_ptr->wild_mode) (void)repossess();
	else debt_collectors();
}

void new_monster(void)
{
	const dungeon_kind *d = current_dungeon();
	if (!d || p_ptr->in_arena || p_ptr->inside_quest || (dungeon_flags1 & LF1_NO_NEW_MONSTER)) return;
	// On each tick that passes the tests, the chance is one in monster_chance, so a larger value
	// means fewer new monsters.
	if (!Rand_div(d->monster_chance)) (void)alloc_monster(25, FALSE);
}

// Step 12: sunlight and a bright light burn the undead; deep water drowns
// a heavy swimmer.
void light_and_water(world_tick &t)
{
	if ((race_class_flags1() & PR1_HURT_LITE) || p_ptr->mimic_form == 8) {
		// The first half of a day is light, in step with day_and_night: turn 50000 is day, turn
		// 60000 is night.
		bool day = (turn / HALF_DAY) % 2 == 0;
		if (!dun_level && !p_ptr->resist_lite && !p_ptr->invuln && day && (cave[py][px].info & CAVE_LIT)) {
			msg_print("日光があなたのアンデッドの肉体を焼き焦がした！");
			take_hit(1, "日光");
			t.cave_no_regen = TRUE;
			drop_from_wild();
		}
		object_type *o_ptr = &inventory[INVEN_LITE];
		if (o_ptr->k_idx && o_ptr->tval == TV_LITE && o_ptr->sval >= 100 && o_ptr->sval <= 106 && o_ptr->sval != 103 &&
		    !p_ptr->resist_lite) {
			char o_name[160], ouch[240];
			object_desc(o_name, o_ptr, FALSE, 0);
			msg_format("%sがあなたのアンデッドの肉体を焼き焦がした！", o_name);
			// Regeneration stops even when invulnerability spares the player the damage below.
			t.cave_no_regen = TRUE;
			object_desc(o_name, o_ptr, TRUE, 0);
			strnfmt(ouch, sizeof(ouch), "%sを装備したダメージ", o_name);
			if (!p_ptr->invuln) take_hit(1, ouch);
		}
		// Characters whom light harms leave here, so the drowning test below is not made for them.
		return;
	}
	if (cave[py][px].feat != FEAT_DEEP_WATER || p_ptr->ffall || p_ptr->walk_water) return;
	if (calc_total_weight() <= (s32b)adj_str_wgt[p_ptr->stat_ind[A_STR]] * 50) return;
	msg_print("溺れている！");
	take_hit(Rand_div(p_ptr->lev) + 1, "溺れ");
	t.cave_no_regen = TRUE;
}

void walls_and_cuts(world_tick &t)
{
	cave_grid *c_ptr = &cave[py][px];
	bool in_floor = cave_floor_grid(c_ptr);
	bool tree_walker = c_ptr->feat == FEAT_TREES && (race_class_flags1() & PR1_PASS_TREE);
	if (!in_floor && !tree_walker && !player_can_enter(c_ptr->feat)) {
		t.cave_no_regen = TRUE;
		// At level 30 this is 7 points a tick. Floor, trees for those who pass them, and terrain
		// the player can enter do not crush.
		take_hit(p_ptr->lev / 5 + 1, "岩に押し潰されたダメージ");
	}
	if (p_ptr->cut && !p_ptr->invuln) {
		// A cut up to 100 costs 1 point a tick, up to 200 costs 2, and a deeper one 3.
		int i = p_ptr->cut > 200 ? 3 : p_ptr->cut > 100 ? 2
		                                                : 1;
		take_hit(i, "致命傷");
	}
}

void digestion(void)
{
	// An overfull player loses 100 food on every tick; otherwise digestion works only every 100
	// game turns.
	if (p_ptr->food > 14999) {
		(void)set_food(p_ptr->food - 100);
	} else if (every(100)) {
		// The clamp keeps the speed a valid index into extract_energy.
		int speed = std::clamp<int>(p_ptr->pspeed, 0, 199);
		int d = extract_energy[speed] * 2;
		if (p_ptr->regenerate) d += 30;
		if (race_class_flags1() & PR1_TP) d += 15;
		d += p_ptr->invisibility / 2;
		if (p_ptr->invuln) d += 40;
		if (p_ptr->wraith_form) d += 30;
		object_type *w = &inventory[INVEN_WIELD];
		if (w->k_idx) {
			u32b f1, f2, f3, f4, f5, esp;
			object_flags(w, &f1, &f2, &f3, &f4, &f5, &esp);
			if (f2 & TR2_LIFE) d += 5 * w->pval;
		}
		if (p_ptr->slow_digest) d -= 10;
		// Slow digestion or a negative pval on the weapon could bring d to zero or below, which
		// would stop hunger or feed the player.
		if (d < 1) d = 1;
		(void)set_food(p_ptr->food - d);
	}
	// Food of 45 costs 5 hit points a tick; from 91 to 99 the division still gives 0.
	if (p_ptr->food < 100 && !p_ptr->invuln) take_hit((100 - p_ptr->food) / 10, "空腹");
}

void hunger_and_regen_amount(world_tick &t)
{
	int food = p_ptr->food;
	t.regen_amount = food >= 1000 ? 197 : food >= 500 ? 98
	    : food >= 100                                 ? 33
	                                                  : 0;
	// Below 500 food the player faints on 10 of 100 ticks, for 1 to 5 turns. One already paralyzed
	// is passed over, so faints do not pile up.
	if (food < 500 && !p_ptr->paralyzed && Rand_div(100) <= 9) {
		msg_print("あまりにも空腹で気絶してしまった。");
		disturb(1, 0);
		(void)set_paralyzed(p_ptr->paralyzed + Rand_div(5) + 1);
	}
	// Standing on the pattern also forfeits the doubling for regeneration, which would otherwise
	// raise 197 to 394.
	if (pattern_effect()) t.cave_no_regen = TRUE;
	else if (p_ptr->regenerate) t.regen_amount *= 2;
	if (p_ptr->searching || resting) t.regen_amount *= 2;
}

void mana_and_favour(world_tick &t)
{
	int d = (race_class_flags1() & PR1_ZERO_FAIL) ? 15 : 20;
	// At level 30 with a divisor of 20, two friends are free. A third brings in an upkeep of 10 to
	// 100 percent; at 40 a rate of 197 falls to 118.
	if (total_friends > p_ptr->lev / d + 1) t.upkeep_factor = std::clamp<int>(total_friend_levels, 10, 100);
	if (p_ptr->csp < p_ptr->msp)
		regenmana(t.upkeep_factor ? (100 - t.upkeep_factor) * t.regen_amount / 100 : t.regen_amount);

	if (p_ptr->pgod && p_ptr->pgod <= MAX_GODS) {
		int deduction = deity_info[p_ptr->pgod - 1].grace_deduction;
		// With a deduction of 2, grace falls by 7 every 50 game turns, while favour falls by 3
		// every tick, or 6 for a friend of the gods.
		if (every(50)) set_grace(p_ptr->grace - 1 - 3 * deduction);
		if (p_ptr->god_favor > -100000) {
			int fall = (10 - deduction) / 4 + 1;
			if (race_class_flags1() & PR1_GOD_FRIEND) fall *= 2;
			p_ptr->god_favor -= fall;
		}
	}
}

void hit_points_and_stats(world_tick &t)
{
	// The rate is cleared only after mana_and_favour has used it, so poison and cuts do not slow
	// mana. They still leave regenhp its small fixed gain, which cave_no_regen denies.
	if (p_ptr->poisoned || p_ptr->cut || t.cave_no_regen) t.regen_amount = 0;
	if (p_ptr->chp < p_ptr->mhp && !t.cave_no_regen) regenhp(t.regen_amount);
	for (int i = 0; i < 6; i++) {
		if (p_ptr->stat_cnt[i] <= 0) continue;
		if (--p_ptr->stat_cnt[i] == 0) (void)do_res_stat(i);
	}
	if (p_ptr->image) (void)set_image(p_ptr->image - 1);
	if (p_ptr->holy) (void)set_holy(p_ptr->holy - 1);
}

// Step 25: the undead form wears away; TRUE when it ended the character.
bool undead_form_fades(void)
{
	if (!(p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD)) return FALSE;
	int warn = hitpoint_warn * p_ptr->mhp / 10;
	int before = p_ptr->chp;
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
	p_ptr->chp--;
	// The form lasts through 0 hit points and ends only below it.
	if (p_ptr->chp < 0) {
		sound(SOUND_DEATH);
		// Keys typed before are no answers to the death screens.
		flush();
		char line[1024];
		// get_rnd_line gives 0 on success, so the plain message also serves when the file yields
		// no line.
		if (last_words && !get_rnd_line("death.txt", line)) {
			msg_print(line);
		} else {
			msg_print("あなたは死にました。");
			msg_print(nullptr);
		}
		strnfmt(died_from, sizeof(died_from), "%s", p_ptr->image ? "長すぎた不死の身(?)" : "長すぎた不死の身");
		total_winner = FALSE;
		p_ptr->leaving = TRUE;
		death = TRUE;
		if (get_check("画面を保存しますか？")) do_cmd_save_screen();
		return TRUE;
	}
	if (p_ptr->chp < warn) {
		if (alert_hitpoint && before > warn) bell();
		sound(SOUND_WARN);
		msg_print("*** 警告:低デッド・ポイント！ ***");
		msg_print(nullptr);
	}
	return FALSE;
}

// Step 26: each running counter falls by one through its setter.
void timed_effects_run_out(void)
{
	player_type *p = p_ptr;
	auto down = [](s16b v) { return v - 1; };
	if (p->walk_water) (void)set_walk_water(down(p->walk_water));
	if (p->strike) (void)set_strike(down(p->strike));
	if (p->meditation) (void)set_meditation(down(p->meditation));
	if (p->disrupt_shield) (void)set_disrupt_shield(down(p->disrupt_shield));
	// Setters that take more than a duration are handed the current value back, so the countdown
	// does not change the race, form or power in force.
	if (p->parasite) (void)set_parasite(down(p->parasite), p->parasite_r_idx);
	if (p->tim_reflect) (void)set_tim_reflect(down(p->tim_reflect));
	if (p->prob_travel) (void)set_prob_travel(down(p->prob_travel));
	if (p->tim_res_time) (void)set_tim_res_time(down(p->tim_res_time));
	if (p->tim_ffall) (void)set_tim_ffall(down(p->tim_ffall));
	if (p->tim_fire_aura) (void)set_tim_fire_aura(down(p->tim_fire_aura));
	if (p->tim_lite) (void)set_lite(down(p->tim_lite));
	if (p->blind) (void)set_blind(down(p->blind));
	if (no_breeds) (void)set_no_breeders(down(no_breeds));
	if (p->tim_mimic) (void)set_mimic(down(p->tim_mimic), p->mimic_form);
	// This counter has no setter and runs out without a message.
	if (p->immov_cntr) p->immov_cntr--;
	if (p->tim_invisible) (void)set_invis(down(p->tim_invisible), p->tim_inv_pow);
	if (p->tim_invis) (void)set_tim_invis(down(p->tim_invis));
	multi_rew = FALSE;
	if (p->tim_esp) (void)set_tim_esp(down(p->tim_esp));
	if (p->tim_infra) (void)set_tim_infra(down(p->tim_infra));
	if (p->paralyzed) (void)set_paralyzed(down(p->paralyzed));
	if (p->confused) (void)set_confused(down(p->confused));
	if (p->afraid) (void)set_afraid(down(p->afraid));
	if (p->fast) (void)set_fast(down(p->fast));
	if (p->lightspeed) (void)set_light_speed(down(p->lightspeed));
	if (p->slow) (void)set_slow(down(p->slow));
	if (p->protevil) (void)set_protevil(down(p->protevil));
	if (p->protgood) (void)set_protgood(down(p->protgood));
	if (p->protundead) (void)set_protundead(down(p->protundead));
	if (p->invuln) (void)set_invuln(down(p->invuln));
	if (p->tim_wraith) (void)set_shadow(down(p->tim_wraith));
	if (p->hero) (void)set_hero(down(p->hero));
	if (p->shero) (void)set_shero(down(p->shero));
	if (p->blessed) (void)set_blessed(down(p->blessed));
	if (p->shield) (void)set_shield(down(p->shield), p->shield_power, p->shield_opt);
	if (p->oppose_acid) (void)set_oppose_acid(down(p->oppose_acid));
	if (p->oppose_elec) (void)set_oppose_elec(down(p->oppose_elec));
	if (p->oppose_fire) (void)set_oppose_fire(down(p->oppose_fire));
	if (p->oppose_cold) (void)set_oppose_cold(down(p->oppose_cold));
	if (p->oppose_pois) (void)set_oppose_pois(down(p->oppose_pois));
	if (p->oppose_ld) (void)set_oppose_ld(down(p->oppose_ld));
	if (p->oppose_cc) (void)set_oppose_cc(down(p->oppose_cc));
	if (p->oppose_ss) (void)set_oppose_ss(down(p->oppose_ss));
	if (p->oppose_nex) (void)set_oppose_nex(down(p->oppose_nex));
	if (p->tim_mental_barrier) (void)set_mental_barrier(down(p->tim_mental_barrier));
	if (p->rush) (void)set_rush(down(p->rush));
}

// Step 27: the shape-shifter's bought limbs and wall form run out.
void mimic_boosts_run_out(void)
{
	if (!(race_class_flags1() & PR1_HACK_MIMIC)) return;
	s32b *word = &p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS];
	u32b w = (u32b)*word;
	if (!(w & 0xE0)) return;
	// The high 16 bits hold the ticks left and the low bits the boosts: 0x00030060 means legs and
	// arms for three more ticks and becomes 0x00020060.
	u32b ticks = w >> 16;
	if (ticks) ticks--;
	if (!ticks) {
		if (w & 0x20) msg_print("魔法で作り出した一組の脚を失った。");
		if (w & 0x40) msg_print("魔法で作り出した一組の腕を失った");
		if (w & 0x80) msg_print("壁に親しみを覚えなくなった。");
		// Only the three boost bits are cleared; the other low bits of the word must survive.
		w &= ~0xE0u;
		if (disturb_state) disturb(0, 0);
	}
	*word = (s32b)((w & 0xFFFF) | (ticks << 16));
	p_ptr->update |= PU_BODY;
}

void recovery(void)
{
	int adjust = adj_con_fix[p_ptr->stat_ind[A_CON]] + 1;
	if (p_ptr->poisoned) (void)set_poisoned(p_ptr->poisoned - adjust);
	if (p_ptr->stun) (void)set_stun(p_ptr->stun - adjust);
	// Cuts above 1000 do not close by themselves and keep bleeding until something else treats
	// them.
	if (p_ptr->cut && p_ptr->cut <= 1000) (void)set_cut(p_ptr->cut - adjust);
}

// Step 29: the dungeon's own periodic harm over its grids.
void dungeon_effects(void)
{
	const dungeon_kind *d = current_dungeon();
	if (!dun_level || !d || !d->effect_freq[0]) return;
	bool everywhere = (d->flags1 & DF1_DAMAGE_FEAT) != 0;
	for (int e = 0; e < DUNGEON_EFFECTS; e++) {
		if (!d->effect_freq[e] || turn % d->effect_freq[e]) continue;
		if (!d->effect_dice[e] && !d->effect_sides[e]) continue;
		for (int y = 0; y < cur_hgt - 1; y++)
			for (int x = 0; x < cur_wid - 1; x++) {
				const cave_grid *c_ptr = &cave[y][x];
				if (!everywhere && !c_ptr->o_idx && y != py && x != px) continue;
				// Occupied grids are passed over, so monsters are not the target of these effects
				// on their own grids.
				if (c_ptr->m_idx) continue;
				int dam = 0;
				// Damage is rolled anew for each grid. With no sides set, a die counts as 1.
				for (int k = 0; k < d->effect_dice[e]; k++) dam += Rand_div(std::max<s32b>(1, d->effect_sides[e])) + 1;
				(void)project(WHO_DUNGEON, 0, y, x, dam, d->effect_type[e], PROJECT_KILL | PROJECT_ITEM | PROJECT_HIDE);
			}
	}
}

bool wears_black_breath_ward(void)
{
	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
		if (!inventory[i].k_idx) continue;
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(&inventory[i], &f1, &f2, &f3, &f4, &f5, &esp);
		if (f4 & TR4_BLACK_BREATH) return TRUE;
	}
	return FALSE;
}

// The fuel the warning of a fading light was last given at, 0 when none
// stands: the warning is given once as a light falls below 100 turns (and
// again for a fuller light put in its place), not every tick after, so that
// it stops a rest or a run once and not each one that follows.
static s32b light_warned_at = 0;

void light_fades(object_type *o_ptr)
{
	if (o_ptr->timeout < 100 || !(o_ptr->timeout % 100)) p_ptr->window |= PW_EQUIP;
	if (o_ptr->timeout >= 100) light_warned_at = 0;
	if (p_ptr->blind) {
		// Fuel is held at 1 while the player is blind, so the light goes out, with its message,
		// only once sight is back.
		if (!o_ptr->timeout) o_ptr->timeout = 1;
	} else if (!o_ptr->timeout) {
		disturb(0, 0);
		cmsg_print(TERM_YELLOW, "明かりが消えてしまった！");
		light_warned_at = 0;
	} else if (o_ptr->timeout < 100) {
		// After a warning at 40, a light with 30 turns left stays silent, but one put in its place
		// with 80 warns again.
		if (!light_warned_at || o_ptr->timeout >= light_warned_at) {
			if (disturb_minor) disturb(0, 0);
			cmsg_print(TERM_YELLOW, "明かりが微かになってきている。");
			light_warned_at = o_ptr->timeout;
		}
		// The overland is walked only with light to spare: say why the
		// journey stops here.
		if (p_ptr->old_wild_mode && p_ptr->wild_mode && !dun_level)
			msg_print("明かりが尽きかけているので、広域マップの旅を中断した。");
		drop_from_wild();
	}
}

void light_fuel(void)
{
	object_type *o_ptr = &inventory[INVEN_LITE];
	if (!o_ptr->k_idx || o_ptr->tval != TV_LITE) return;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	// A spent light stops here, so the message that it went out is not repeated.
	if (!(f4 & TR4_FUEL_LITE) || o_ptr->timeout <= 0) return;
	// The fuel must drop before light_fades, which judges the new amount.
	o_ptr->timeout--;
	light_fades(o_ptr);
	p_ptr->update |= PU_TORCH;
}

void drains(void)
{
	if (p_ptr->black_breath) {
		int chance = (race_class_flags1() & PR1_RESIST_BLACK_BREATH) ? 2 : 5;
		if (Rand_div(100) < chance && p_ptr->exp > 0) {
			s32b loss = 1 + p_ptr->lev / 5;
			p_ptr->exp = std::max<s32b>(0, p_ptr->exp - loss);
			// The maximum falls too, so the loss is lasting. At level 30 it is 7 points.
			p_ptr->max_exp = std::max<s32b>(0, p_ptr->max_exp - loss);
			(void)do_dec_stat(Rand_div(6), 2);
			check_experience();
		}
	}
	if (p_ptr->drain_mana && p_ptr->csp) {
		p_ptr->csp -= p_ptr->drain_mana;
		if (Rand_div(100) <= 29) p_ptr->csp -= p_ptr->drain_mana;
		if (p_ptr->csp < 0) p_ptr->csp = 0;
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_PLAYER;
	}
	if (p_ptr->summon_upkeep) {
		// The upkeep is kept in hundredths of a mana point: 250 takes 2 a tick, and anything under
		// 100 takes nothing.
		p_ptr->csp = std::max<s32b>(0, p_ptr->csp - (s32b)((u32b)p_ptr->summon_upkeep / 100));
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_PLAYER;
	}
	if (p_ptr->drain_life) {
		// The drain is capped at the hit points left, so it can bring the player to 0 but not
		// below.
		int d = std::min<int>(p_ptr->chp, Rand_div(p_ptr->mhp / 100) + p_ptr->drain_life);
		p_ptr->chp = (s16b)(p_ptr->chp - d);
		p_ptr->redraw |= PR_HP;
		p_ptr->window |= PW_PLAYER;
	}
	if (p_ptr->exp_drain && Rand_div(100) <= 9 && p_ptr->exp > 0) {
		p_ptr->exp--;
		p_ptr->max_exp = std::max<s32b>(0, p_ptr->max_exp - 1);
		check_experience();
	}
}

bool ego_of(const object_type *o_ptr, int ego)
{
	return o_ptr->name2 == ego || o_ptr->name2b == ego;
}

// Step 39: what worn objects do by themselves.
void equipment_acts(void)
{
	bool changed = FALSE;
	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		// The zeroes keep an empty slot from passing the flag tests below, which come before the
		// k_idx check.
		u32b f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, esp = 0;
		if (o_ptr->k_idx) object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		if ((f3 & TR3_TY_CURSE) && !Rand_div(100)) activate_ty_curse();
		if ((f4 & TR4_VAEL_CURSE) && !Rand_div(50)) {
			activate_vael_curse();
			o_ptr->ident |= IDENT_CURSED;
		}
		if ((f3 & TR3_AUTO_CURSE) && !Rand_div(15)) o_ptr->ident |= IDENT_CURSED;
		if (o_ptr->k_idx && o_ptr->name1 == 85 && !Rand_div(100)) {
			char line[1024];
			if (!get_rnd_line("chainswd.txt", line)) msg_print(line);
			disturb(0, 0);
		}
		if ((f3 & TR3_TELEPORT) && !Rand_div(100)) {
			bool cursed = (o_ptr->ident & IDENT_CURSED) != 0;
			// A cursed object teleports without asking. Otherwise, or when teleport is blocked by
			// anti_tele, the player is asked, unless on the overland map or the inscription holds
			// a dot.
			if (cursed && !p_ptr->anti_tele) {
				disturb(0, 0);
				teleport_player(40);
			} else if (!p_ptr->wild_mode && !(o_ptr->note && strchr(quark_str(o_ptr->note), '.')) &&
			    get_check("テレポートしますか？")) {
				disturb(0, 0);
				teleport_player(50);
			}
		}
		if (!o_ptr->k_idx) continue;
		// A fuelled light's timeout is its fuel, burnt by the light step
		// alone: counted down here too it would burn twice as fast and go
		// out without a word.
		bool fuel = o_ptr->tval == TV_LITE && (f4 & TR4_FUEL_LITE);
		if (o_ptr->timeout > 0 && !fuel) {
			o_ptr->timeout--;
			// The notice comes once, on the step from 1 to 0; an object already at 0 does not
			// enter this branch.
			if (!o_ptr->timeout) {
				recharged_notice(o_ptr);
				changed = TRUE;
			}
		}
		if (ego_of(o_ptr, 4) && o_ptr->xtra2 > 0) {
			if (o_ptr->xtra2 == 1) changed = TRUE;
			o_ptr->xtra2--;
		}
	}
	if (changed) p_ptr->window |= PW_EQUIP;
}

} // namespace

void process_world(void)
{
	// The periods used in the steps are in game turns, although the steps themselves run only on
	// every tenth.
	if (turn % 10) return;
	world_tick t;

	// Songs come first: the effects they set to 2 are counted down to 1 further on and renewed at
	// the next tick before they lapse.
	check_music();
	gere_class_special();
	if (fate_option && Rand_div(50000) == 665 && p_ptr->lev > 10) gain_fate(0);
	carried_monster_turns();
	// The frequency is counted in ticks and tested for 0 first, since every would otherwise divide
	// by it.
	if (autosave_t && autosave_freq && every(autosave_freq * 10)) autosave_now();
	day_and_night();
	date_and_services();
	loan_comes_due();
	new_monster();
	if (every(100)) regen_monsters();

	if (p_ptr->poisoned && !p_ptr->invuln) take_hit(1, "毒");
	light_and_water(t);
	walls_and_cuts(t);
	digestion();
	hunger_and_regen_amount(t);
	mana_and_favour(t);
	hit_points_and_stats(t);
	// Nothing after this may run for a dead character, so the tick ends here.
	if (undead_form_fades()) return;
	timed_effects_run_out();
	mimic_boosts_run_out();
	recovery();
	dungeon_effects();
	apply_effect(py, px);
	// One worn object with the ward flag is enough to prevent this; objects in the pack do not
	// count.
	if (every(3000) && p_ptr->black_breath && !wears_black_breath_ward()) {
		cmsg_print(TERM_L_DARK, "黒の息が精神を弱らせた！");
		disturb(0, 0);
	}
	light_fuel();
	if (p_ptr->muta2 && !p_ptr->wild_mode && dun_level) process_corruptions();
	drains();
	equipment_acts();
	// This pass covers the worn slots as well as the pack and may remove objects, so the inventory
	// can differ for the steps that follow.
	process_carried_objects();
	sense_inventory();
	squeltch_grid();
	squeltch_inventory();
	process_floor_objects();
	process_recall();
}
