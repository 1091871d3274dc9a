// Eating food, fire stones and corpses, cutting meat and curing it: the
// rows of food and fire stones by sval, what a dead monster's race does to
// whoever eats or cuts it, and the rows of the potions meat is cured in.
//
// Held here, in order: the food shapes, the food and fire-stone tables, the
// corpse effects (blows, glands, taint, benefits), eating corpses and
// do_cmd_eat_food, then cutting meat, the steeping table and
// do_cmd_cure_meat.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <cstring>

// Corpse item svals.
#define SV_CORPSE_CORPSE 1
#define SV_CORPSE_HEAD 3
#define SV_CORPSE_MEAT 5

// Fire stones count as food just for a player whose race or class flags include PR1_TP.
// do_cmd_cure_meat installs this same hook, but narrows it to corpses by tval.
bool item_tester_hook_eatable(object_type *o_ptr)
{
	if (o_ptr->tval == TV_FOOD || o_ptr->tval == TV_CORPSE) return TRUE;
	return o_ptr->tval == TV_FIRESTONE && (race_class_flags1() & PR1_TP);
}

static bool poison_protected(void)
{
	return p_ptr->resist_pois || p_ptr->oppose_pois;
}

// Poison from flesh gone bad: d + a draw below d.
static void bad_flesh(int d)
{
	// With d = 5 this adds 5 to 9 turns. The d <= 0 test also keeps rand_int from being given an
	// empty range, and either form of poison resistance cancels the whole effect.
	if (d <= 0 || poison_protected()) return;
	(void)set_poisoned(p_ptr->poisoned + d + rand_int(d));
}

// A corpse keeps the index of its race in pval2. An index outside r_info gives null, and callers
// must test for it: corpse_effect_aux then does nothing and do_cmd_cut_corpse refuses the item.
static const monster_race *corpse_race(const object_type *o_ptr)
{
	if (!r_info || o_ptr->pval2 < 0 || o_ptr->pval2 >= max_r_idx) return nullptr;
	return &r_info[o_ptr->pval2];
}

// ---- Food ----

static bool resists_blindness(void)
{
	// These one-line tests exist as functions so that a food row can hold a pointer to one. The
	// player's state is then read when the food is eaten, not when the table is built.
	return p_ptr->resist_blind;
}

static bool resists_fear(void)
{
	return p_ptr->resist_fear;
}

static bool resists_confusion(void)
{
	return p_ptr->resist_conf;
}

static bool resists_chaos(void)
{
	return p_ptr->resist_chaos;
}

static bool has_free_action(void)
{
	return p_ptr->free_act;
}

// Lengthens a timer rather than replacing it: the row gives both the player field to read and the
// setter to call. Row 0 (base 10, plus 9) adds 10 to 19 turns, row 1 (200, 199) adds 200 to 399.
static bool food_timed(const food_row &f)
{
	// A resisted food reports FALSE, so it counts as unnoticed. A row with a null test could not
	// be resisted.
	if (f.resisted && f.resisted()) return FALSE;
	return f.set(p_ptr->*f.counter + randint(f.base) + f.plus);
}

static bool food_cure(const food_row &f)
{
	// The setter's own answer becomes the result, so curing something the player does not have can
	// go unnoticed.
	return f.set(0);
}

static bool food_poisoned(const food_row &f)
{
	// The damage comes before the stat loss, and the result is TRUE even if the stat is not
	// lowered.
	take_hit(use_roll_value(f.amount), "毒入り食料");
	(void)do_dec_stat(f.stat, 2);
	return TRUE;
}

static bool food_heal(const food_row &f)
{
	return hp_player(use_roll_value(f.amount));
}

static bool food_restore(const food_row &f)
{
	return do_res_stat(f.stat);
}

static bool food_text(const food_row &f)
{
	msg_print(f.text);
	return TRUE;
}

static bool food_of_restoring(const food_row &)
{
	bool ident = FALSE;
	// The |= keeps calling do_res_stat after the first success; a short-circuiting || would stop
	// at the first stat restored.
	for (int s = A_STR; s <= A_CHR; s++) ident |= do_res_stat(s);
	return ident;
}

static bool food_of_mould_bread(const food_row &f)
{
	msg_print(f.text);
	// rand_int(100) yields 0 to 99, so 0 and 1 pass: a 2 in 100 chance. PU_POWERS asks for the
	// powers to be worked out again after powers_mod has changed.
	if (rand_int(100) <= 1) {
		p_ptr->powers_mod[19] = 1;
		p_ptr->update |= PU_POWERS;
	}
	return TRUE;
}

// The food level is set to 14999 whatever it was before. do_cmd_eat_food still calls nourish
// afterwards, which adds the item's own pval on top.
static bool food_of_honeycake(const food_row &f)
{
	msg_print(f.text);
	(void)set_poisoned(0);
	(void)hp_player(damroll(4, 8));
	(void)set_food(14999);
	return TRUE;
}

static bool food_of_healing_herb(const food_row &f)
{
	msg_print(f.text);
	(void)set_poisoned(0);
	(void)set_stun(0);
	(void)set_cut(0);
	if (p_ptr->black_breath) {
		msg_print("黒い息が打ち破られた！");
		p_ptr->black_breath = FALSE;
	}
	return TRUE;
}

static bool food_of_golden_apple(const food_row &f)
{
	// Each apple adds another 70, with no limit here. PU_HP must be raised for the hit points to
	// be recalculated from hp_mod.
	p_ptr->hp_mod += 70;
	msg_print(f.text);
	p_ptr->update |= PU_HP;
	return TRUE;
}

static bool food_of_fortune(const food_row &)
{
	char rumour[1024];
	msg_print("これはおいしい。");
	msg_print("クッキーの中にはメッセージが入っていた:");
	msg_print(nullptr);
	random_text_line(rumour);
	// The line goes through "%s" so that a percent sign in the text is not read as a format. The
	// null messages before and after make the player see the pending text first.
	msg_format("%s", rumour);
	msg_print(nullptr);
	return TRUE;
}

// A fire stone feeds the fire inside those who eat them.
static bool eat_firestone(const food_row &f)
{
	if (p_ptr->ctp >= p_ptr->mtp) {
		msg_print("火焔石はこれ以上食べられない！");
		return FALSE;
	}
	p_ptr->ctp += (s16b)f.amount.dice;
	// The sum may overshoot the maximum and is cut back: with ctp 95 and mtp 100, a stone worth 10
	// reaches 105 and ends at 100.
	if (p_ptr->ctp > p_ptr->mtp) p_ptr->ctp = p_ptr->mtp;
	msg_print(f.text);
	p_ptr->redraw |= PR_TANK;
	return TRUE;
}

// clang-format off
#define TIMED(n, fn, field, b, p, res) { .num = n, .eat = food_timed, .set = fn, .counter = &player_type::field, .base = b, .plus = p, .resisted = res }
#define CURE(n, fn)             { .num = n, .eat = food_cure, .set = fn }
#define POISONED(n, d, s, st)   { .num = n, .eat = food_poisoned, .stat = st, .amount = { d, s } }
#define HEAL(n, d, s)           { .num = n, .eat = food_heal, .amount = { d, s } }
#define RESTORE(n, st)          { .num = n, .eat = food_restore, .stat = st }
#define TEXT(n, t)              { .num = n, .eat = food_text, .text = t }
// The text may be null for a routine that never prints it, as with food_of_restoring and
// food_of_fortune.
#define OWN(n, fn, t)           { .num = n, .eat = fn, .text = t }
// The fuel sits in amount.dice, which eat_firestone reads directly without a roll; the second
// number is unused and left at 0.
#define STONE(n, fuel, t)       { .num = n, .eat = eat_firestone, .amount = { fuel, 0 }, .text = t }

// Rows are matched by their num, not by position, so the gaps (20 to 31, and 34) are harmless:
// those svals find no row. A new row must carry the sval of its kind and a set of fields that its
// eat routine reads.
const food_row food_table[] = {
	TIMED(0,  set_poisoned,  poisoned,   10,   9, poison_protected),
	TIMED(1,  set_blind,     blind,     200, 199, resists_blindness),
	TIMED(2,  set_afraid,    afraid,     10,   9, resists_fear),
	TIMED(3,  set_confused,  confused,   10,   9, resists_confusion),
	TIMED(4,  set_image,     image,     250, 249, resists_chaos),
	TIMED(5,  set_paralyzed, paralyzed,  10,   9, has_free_action),
	POISONED(6,   6,  6, A_STR),
	POISONED(7,   6,  6, A_CON),
	POISONED(8,   8,  8, A_INT),
	POISONED(9,   8,  8, A_WIS),
	POISONED(10, 10, 10, A_CON),
	POISONED(11, 10, 10, A_STR),
	CURE(12,  set_poisoned),
	CURE(13,  set_blind),
	CURE(14,  set_afraid),
	CURE(15,  set_confused),
	HEAL(16,  4, 8),
	RESTORE(17, A_STR),
	RESTORE(18, A_CON),
	OWN(19,   food_of_restoring, nullptr),
	TEXT(32,  "甘くてサクサクしてとてもおいしい。"),
	TEXT(33,  "歯ごたえがあっておいしい。"),
	TEXT(35,  "これはおいしい。"),
	OWN(36,   food_of_mould_bread, "これはなんとも形容しがたい味だ。"),
	OWN(37,   food_of_honeycake, "これはひじょうに美味だ。"),
	TEXT(38,  "のどごし爽やかだ。"),
	TEXT(39,  "これはいける。"),
	OWN(40,   food_of_healing_herb, "新鮮で澄んだ気が立ち昇り、傷と毒を追い払った。"),
	OWN(41,   food_of_golden_apple, "食べると、生命の流れが力強くなっていくのを感じる。"),
	OWN(42,   food_of_fortune, nullptr),
};

const food_row firestone_table[] = {
	STONE(3, 10, "グルルルルルル..."),
	STONE(6,  4, "グルルル..."),
};

#undef TIMED
#undef CURE
#undef POISONED
#undef HEAL
#undef RESTORE
#undef TEXT
#undef OWN
#undef STONE
// clang-format on

const int food_table_rows = (int)(sizeof(food_table) / sizeof(food_table[0]));
const int firestone_table_rows = (int)(sizeof(firestone_table) / sizeof(firestone_table[0]));

// What eating the food or fire stone did: nothing noticed for a kind
// without a row.
static bool eat_by_row(int tval, int sval)
{
	// Each table has its own index, kept between calls. Whatever is not TV_FOOD is looked up among
	// the stones, so the caller must pass one of these two tvals, as do_cmd_eat_food does.
	static row_index<food_row, 256> foods, stones;
	const food_row *f = tval == TV_FOOD ? find_row(foods, food_table, food_table_rows, sval)
	                                    : find_row(stones, firestone_table, firestone_table_rows, sval);
	// The row is handed to its own routine, which takes its numbers, text and setter from it.
	return f ? f->eat(*f) : FALSE;
}

// ---- Corpse effects ----

// The state of one corpse being eaten or cut.
struct corpse_work {
	object_type o; // a copy: element damage may move the carried corpse
	const monster_race *r;
	bool cutting;
	// Set when the flesh has poisoned or burnt the player; corpse_effect_aux then withholds
	// corpse_benefits.
	bool tainted;
	int g; // gland potency
	// h is left by the last blow that was rolled and a by the last gland that burst. The confusion
	// gland in corpse_glands reads both, so the order of the steps affects its result.
	int a, h; // working amounts the later steps reuse
};

// Damage reduced by a resistance and again by its temporary form.
static int reduce_twice(int dam, bool resist, bool oppose)
{
	// Adding 2 before dividing rounds up, so a positive amount never drops to 0: 10 becomes 4 with
	// one resistance and 2 with both.
	if (resist) dam = (dam + 2) / 3;
	if (oppose) dam = (dam + 2) / 3;
	return dam;
}

// The three outcomes of a drain the player may partly withstand.
static void drain_life_force(int save_chance, s32b small, s32b full)
{
	// save_chance is a percentage and counts only with hold_life. A failed save costs the small
	// amount; a player without hold_life loses the full one.
	if (p_ptr->hold_life && rand_int(100) < save_chance) {
		msg_print("しかし自己の生命力を守りきった！");
	} else if (p_ptr->hold_life) {
		msg_print("生命力が少し体から抜け落ちた気がする！");
		lose_exp(small);
	} else {
		msg_print("生命力が体から吸い取られた気がする！");
		lose_exp(full);
	}
}

static void blow_element(corpse_work &w, int m, bool immune, bool resist, s16b *oppose, bool (*set_oppose)(int),
    cptr killer)
{
	// Immunity, or a blow too weak to hurt, turns the blow into a gift: the temporary resistance
	// grows by w.h and the corpse is not marked tainted.
	if (immune || m <= 0) {
		(void)set_oppose(*oppose + w.h);
		return;
	}
	take_hit(reduce_twice(m, resist, *oppose != 0), killer);
	w.tainted = TRUE;
}

static void blow_exp_drain(corpse_work &w, int n)
{
	msg_print("黒いオーラが死体を取り巻いた！");
	if (p_ptr->hold_life && rand_int(100) < 50) {
		msg_print("しかし自己の生命力を守りきった！");
	} else {
		// For n = 10 and 5000 experience this is 10d6 + 100, or 110 to 160.
		s32b d = damroll(n, 6) + 2 * (p_ptr->exp / 100);
		// The even chance to withstand the drain was rolled above, so a save chance of 0 is passed
		// here. With hold_life the loss is therefore a tenth of d.
		drain_life_force(0, d / 10, d);
	}
	w.o.pval = 0;
}

// One blow of the race, read from the flesh.
static void corpse_blow(corpse_work &w, const monster_blow &b)
{
	// These methods leave nothing in the flesh. Returning before the dice are rolled also leaves
	// w.h as an earlier blow set it.
	switch (b.method) {
	case RBM_BITE:
	case RBM_STING:
	case RBM_ENGULF:
	case RBM_DROOL:
	case RBM_SPIT:
	case RBM_GAZE:
	case RBM_WAIL:
	case RBM_BEG:
	case RBM_INSULT:
	case RBM_MOAN: return;
	}
	// Half the blow's roll, scaled by the share of the weight that is still good (pval). A roll of
	// 20 with pval 50 and weight 100 gives 5; with pval equal to weight it gives 10.
	int m = (damroll(b.d_dice, b.d_side) * w.o.pval / w.o.weight) / 2;
	int ratio = w.o.weight / w.o.pval;
	// A second, separate roll, multiplied by at least 2 and by more as the flesh decays. A roll of
	// 20 gives 40 when pval equals weight, and 100 when weight is five times pval.
	w.h = (ratio > 2 ? ratio : 2) * damroll(b.d_dice, b.d_side);
	// Twice the highest possible roll, used as a bound by the hallucination tests. For 2d6, t is
	// 24; with m = 5, rand_int(19) fails just on a 0, so the effect comes 18 times in 19.
	int t = 2 * maxroll(b.d_dice, b.d_side);
	switch (b.effect) {
	case RBE_POISON:
		if (!poison_protected()) {
			(void)set_poisoned(p_ptr->poisoned + m + w.h + 10);
			w.tainted = TRUE;
		}
		break;
	case RBE_ACID:
		blow_element(w, m, p_ptr->immune_acid, p_ptr->resist_acid, &p_ptr->oppose_acid, set_oppose_acid, "酸の食料");
		break;
	case RBE_FIRE:
		blow_element(w, m, p_ptr->immune_fire, p_ptr->resist_fire, &p_ptr->oppose_fire, set_oppose_fire, "燃える食べ物");
		break;
	// From this case down no effect marks the corpse tainted, so corpse_benefits may still follow
	// them.
	case RBE_BLIND:
		if (!p_ptr->resist_blind) (void)set_blind(p_ptr->blind + 2 * m + 2 * w.h + 20);
		break;
	case RBE_CONFUSE:
		if (!p_ptr->resist_conf) (void)set_confused(p_ptr->confused + m + w.h + 10);
		if (!p_ptr->resist_chaos && t - m > 0 && rand_int(t - m)) (void)set_image(p_ptr->image + 10 * m + 10 * w.h + 100);
		break;
	case RBE_HALLU:
		if (!p_ptr->resist_chaos && t - m > 0 && rand_int(t - m)) (void)set_image(p_ptr->image + 10 * m + 10 * w.h + 50);
		break;
	case RBE_TERRIFY:
		if (!p_ptr->resist_fear) (void)set_afraid(p_ptr->afraid + m + w.h + 10);
		break;
	case RBE_PARALYZE:
		if (!p_ptr->free_act) (void)set_paralyzed(p_ptr->paralyzed + m + w.h + 10);
		break;
	// The subtraction below needs the six RBE_LOSE_ constants to be consecutive and in the same
	// order as the stats from A_STR.
	case RBE_LOSE_STR:
	case RBE_LOSE_INT:
	case RBE_LOSE_WIS:
	case RBE_LOSE_DEX:
	case RBE_LOSE_CON:
	case RBE_LOSE_CHR: (void)do_dec_stat(b.effect - RBE_LOSE_STR, 2); break;
	case RBE_LOSE_ALL:
		for (int s = A_STR; s <= A_CHR; s++) (void)do_dec_stat(s, 2);
		w.o.pval = 0;
		break;
	case RBE_EXP_10: blow_exp_drain(w, 10); break;
	case RBE_EXP_20: blow_exp_drain(w, 20); break;
	case RBE_EXP_40: blow_exp_drain(w, 40); break;
	case RBE_EXP_80: blow_exp_drain(w, 80); break;
	case RBE_INSANITY:
		msg_print("正気が失われていくような気がする！");
		take_sanity_hit(m, "狂ったモンスターを食べたダメージ");
		break;
	}
}

// A stale gland only lends its resistance; a fresh one bursts.
static void gland_element(corpse_work &w, bool (*set_oppose)(int), s16b oppose, cptr msg, bool immune,
    void (*dam)(int, cptr), cptr killer, bool drains_mass)
{
	// No potency is left in a head, in a piece of meat, or in a corpse whose glands were passed
	// over by the draw in corpse_effect_aux. The player then gains 10 to 19 turns of resistance.
	if (w.g <= 0) {
		(void)set_oppose(oppose + randint(10) + 9);
		return;
	}
	// A third of the potency, up to 1600: w.g = 900 gives 300.
	w.a = w.g / 3 > 1600 ? 1600 : w.g / 3;
	msg_print(msg);
	if (drains_mass) {
		// The gland's mass leaves the corpse and all that remains counts as good. w.g itself is
		// not reduced, so each further draining gland takes the same mass off again; the weight is
		// held at 0 or more at the end of corpse_effect_aux.
		w.o.weight -= w.g;
		w.o.pval = w.o.weight;
	} else {
		w.o.pval = 0;
	}
	// An immune player escapes both the damage and the taint, but the corpse has already paid for
	// the burst above.
	if (!immune && w.a > 0) {
		dam(w.a, killer);
		w.tainted = TRUE;
	}
}

static void gland_poison(corpse_work &w)
{
	w.a = w.g / 3 > 800 ? 800 : w.g / 3;
	msg_print("毒ガスに包まれた！!");
	// Resistances are applied before the poisoning and the hit, so they lessen both. A potency of
	// 600 gives 200, then 67 with one resistance and 23 with both.
	w.a = reduce_twice(w.a, p_ptr->resist_pois, p_ptr->oppose_pois);
	// The test on w.a keeps rand_int from an empty range when the potency is under 3.
	if (!poison_protected()) (void)set_poisoned(p_ptr->poisoned + 10 + (w.a > 0 ? rand_int(w.a) : 0));
	take_hit(w.a, "毒ガス");
	w.o.weight -= w.g;
	w.o.pval = w.o.weight;
	w.tainted = TRUE;
}

// A sixth of the potency up to cap, cut by a resistance.
static int gland_sixth(const corpse_work &w, int cap, bool resisted)
{
	int a = w.g / 6 > cap ? cap : w.g / 6;
	// The divisor runs from 7 to 12, so a resistance leaves between six sevenths and a half: 100
	// becomes 85 at most and 50 at least.
	if (resisted) a = 6 * a / (7 + rand_int(6));
	return a;
}

static void gland_nether(corpse_work &w)
{
	msg_print("黒いオーラが死体を取り巻いた！");
	w.a = gland_sixth(w, 550, p_ptr->resist_neth);
	// With 50000 experience the small loss is 300 and the full loss 1200. Nether resistance stops
	// the drain altogether but just lessens the hit that follows.
	if (!p_ptr->resist_neth) drain_life_force(75, 200 + 2 * (p_ptr->exp / 1000), 200 + 2 * (p_ptr->exp / 100));
	take_hit(w.a, "邪悪の一撃");
	w.o.weight -= w.g;
	w.o.pval = w.o.weight;
	w.tainted = TRUE;
}

static void gland_chaos(corpse_work &w)
{
	msg_print("渦巻く雲に取り巻かれた！");
	w.a = gland_sixth(w, 600, p_ptr->resist_chaos);
	if (!p_ptr->resist_conf) (void)set_confused(p_ptr->confused + randint(20) + 9);
	if (!p_ptr->resist_chaos) (void)set_image(p_ptr->image + randint(10));
	// Either of the two resistances is enough to prevent the drain, while the confusion and the
	// visions above each depend on their own.
	if (!p_ptr->resist_neth && !p_ptr->resist_chaos)
		drain_life_force(75, 500 + 2 * (p_ptr->exp / 1000), 5000 + 2 * (p_ptr->exp / 100));
	take_hit(w.a, "カオスの力");
	w.o.pval = 0;
}

static void gland_plasma(corpse_work &w)
{
	msg_print("噴き上がった炎に死体が包まれた！");
	w.a = w.g / 6 > 150 ? 150 : w.g / 6;
	if (p_ptr->resist_fire || p_ptr->oppose_fire) w.a = (w.a + 2) / 3;
	if (!p_ptr->resist_sound) {
		// The cap meets the formula at 40, where 3 * 40 / 4 + 5 is also 35. Fire resistance has
		// already cut w.a, so it shortens the stun too, which adds 1 to k turns.
		int k = w.a > 40 ? 35 : 3 * w.a / 4 + 5;
		(void)set_stun(p_ptr->stun + 1 + rand_int(k));
	}
	take_hit(w.a, "爆発");
	w.o.pval = 0;
	w.tainted = TRUE;
}

// The four basic elements come first because gland_element has an effect even without potency. The
// flags are not exclusive: a race with several breaths sets off each in turn, on the same weight
// and pval.
static void corpse_glands(corpse_work &w)
{
	u32b f4 = w.r->flags4;
	if (f4 & RF4_BR_ACID)
		gland_element(w, set_oppose_acid, p_ptr->oppose_acid, "酸が噴き出した！", p_ptr->immune_acid, acid_dam,
		    "噴き出した酸", FALSE);
	if (f4 & RF4_BR_ELEC)
		gland_element(w, set_oppose_elec, p_ptr->oppose_elec, "電気ショックを受けた！", p_ptr->immune_elec, elec_dam,
		    "電気ショック", TRUE);
	if (f4 & RF4_BR_FIRE)
		gland_element(w, set_oppose_fire, p_ptr->oppose_fire, "噴き出した炎に包まれた！", p_ptr->immune_fire,
		    fire_dam, "爆発", FALSE);
	if (f4 & RF4_BR_COLD)
		gland_element(w, set_oppose_cold, p_ptr->oppose_cold, "非常に冷たい液体が噴き出した！", p_ptr->immune_cold,
		    cold_dam, "a chilling blast", TRUE);
	if (w.g <= 0) return;
	if (f4 & RF4_BR_POIS) gland_poison(w);
	if (f4 & RF4_BR_NETH) gland_nether(w);
	if (f4 & RF4_BR_CONF) {
		msg_print("奇妙な液体が飛び散った！");
		// w.a comes from whichever gland burst before this one and w.h from the last blow. With no
		// earlier gland and no blow rolled, as can happen when cutting, both are 0 and the
		// confusion grows by 10.
		if (!p_ptr->resist_conf) (void)set_confused(p_ptr->confused + w.a + w.h + 10);
		w.o.weight -= w.g;
		w.o.pval = w.o.weight;
	}
	if (f4 & RF4_BR_CHAO) gland_chaos(w);
	if (f4 & RF4_BR_DISE) {
		msg_print("純粋な魔力の一撃を受けた！");
		w.a = gland_sixth(w, 500, p_ptr->resist_disen);
		if (!p_ptr->resist_disen) (void)apply_disenchant(0);
		take_hit(w.a, "純粋な魔力");
		w.o.pval = 0;
	}
	if (f4 & RF4_BR_PLAS) gland_plasma(w);
}

// Runs for cutting as well as eating, and marks the corpse tainted even if the player's immunity
// or resistance prevented the harm. A race can meet both conditions and suffer both.
static void corpse_taint(corpse_work &w)
{
	const monster_race *r = w.r;
	if (r->d_char == 'j' && (r->flags3 & RF3_IM_ACID)) {
		if (!p_ptr->immune_acid) take_hit(reduce_twice(damroll(8, 8), p_ptr->resist_acid, p_ptr->oppose_acid), "酸の食料");
		w.tainted = TRUE;
	}
	// The test of d_char itself is needed because strchr finds the terminating zero too, and a
	// race with no symbol would otherwise match.
	if (r->d_char && std::strchr("ijkmS,", r->d_char) && (r->flags3 & RF3_IM_POIS)) {
		if (!poison_protected()) (void)set_poisoned(p_ptr->poisoned + randint(15) + 9);
		w.tainted = TRUE;
	}
}

static void friendly_summon(int type, int count = 1)
{
	for (int i = 0; i < count; i++) (void)summon_specific_friendly(py, px, dun_level, type, FALSE);
}

// Reached when a corpse or head is eaten, not cut, and nothing has tainted it. The flags are
// tested one by one, so the gifts add up: a race with both RF3_IM_FIRE and RF3_RES_PLAS lengthens
// fire resistance twice.
static void corpse_benefits(const monster_race *r)
{
	u32b f3 = r->flags3;
	if (f3 & RF3_IM_ACID) (void)set_oppose_acid(p_ptr->oppose_acid + randint(10) + 9);
	if (f3 & RF3_IM_ELEC) (void)set_oppose_elec(p_ptr->oppose_elec + randint(10) + 9);
	if (f3 & RF3_IM_FIRE) (void)set_oppose_fire(p_ptr->oppose_fire + randint(10) + 9);
	if (f3 & RF3_IM_COLD) (void)set_oppose_cold(p_ptr->oppose_cold + randint(10) + 9);
	if (f3 & RF3_IM_POIS) (void)set_oppose_pois(p_ptr->oppose_pois + randint(10) + 9);
	// A race of level 30 adds 90 to 114 turns.
	if (f3 & RF3_RES_NETH) (void)set_protevil(p_ptr->protevil + 3 * r->level + rand_int(25));
	if (f3 & RF3_RES_PLAS) (void)set_oppose_fire(p_ptr->oppose_fire + randint(20) + 19);
	if (r->flags2 & RF2_SHAPECHANGER) (void)set_mimic(20, rand_int(23));
	if (f3 & RF3_DEMON) (void)set_mimic(30, 17);
	if (f3 & RF3_UNDEAD) (void)set_mimic(30, 8);
	if (f3 & RF3_NO_FEAR) (void)set_afraid(0);
	if (f3 & RF3_NO_STUN) (void)set_stun(0);
	if (f3 & RF3_NO_CONF) (void)set_confused(0);

	// A type2 of 0 means no second summons, whereas a type of 0 is still passed on as it stands.
	// Here just RF6_S_DEMON uses type2, calling 16 and then 40.
	static const struct {
		u32b flag;
		int type, type2, count;
	} summons[] = {
		{ RF6_S_DRAGONRIDER, 49, 0, 1 },
		{ RF6_S_DEMON, 16, 40, 1 },
		{ RF6_S_HI_DEMON, 39, 0, 1 },
		{ RF6_S_MONSTER, 0, 0, 1 },
		{ RF6_S_MONSTERS, 0, 0, 8 },
		{ RF6_S_UNDEAD, 17, 0, 1 },
		{ RF6_S_DRAGON, 18, 0, 1 },
		{ RF6_S_ANT, 11, 0, 1 },
		{ RF6_S_SPIDER, 12, 0, 1 },
		{ RF6_S_HOUND, 13, 0, 1 },
		{ RF6_S_HYDRA, 14, 0, 1 },
		{ RF6_S_ANGEL, 15, 0, 1 },
		{ RF6_S_HI_DRAGON, 22, 0, 1 },
		{ RF6_S_HI_UNDEAD, 21, 0, 1 },
		{ RF6_S_WRAITH, 31, 0, 1 },
		{ RF6_S_UNIQUE, 32, 0, 1 },
	};
	// Every matching flag brings its own summons, so one corpse may call several groups.
	for (const auto &s : summons) {
		if (!(r->flags6 & s.flag)) continue;
		friendly_summon(s.type, s.count);
		if (s.type2) friendly_summon(s.type2);
	}
}

// Where the corpse the pointer named is now: element damage destroys pack
// objects below it and closes the gaps, but never a corpse, so it keeps its
// place among the corpses carried.
static int corpse_rank(const object_type *o_ptr)
{
	// -1 marks an object that is not in the pack, such as one on the floor; corpse_by_rank then
	// hands back the same pointer.
	if (!inventory || o_ptr < inventory || o_ptr >= inventory + INVEN_PACK + 1) return -1;
	// The rank is the number of corpses in earlier slots. A corpse in slot 3 behind one in slot 1
	// has rank 1; if the item in slot 2 burns, it moves to slot 2 and is still rank 1.
	int rank = 0;
	for (const object_type *p = inventory; p < o_ptr; p++)
		if (p->k_idx && p->tval == TV_CORPSE) rank++;
	return rank;
}

static object_type *corpse_by_rank(object_type *o_ptr, int rank)
{
	if (rank < 0) return o_ptr;
	for (int i = 0; i <= INVEN_PACK; i++) {
		if (!inventory[i].k_idx || inventory[i].tval != TV_CORPSE) continue;
		// The rank is tested before it is lowered, so rank 0 takes the first corpse met and rank 1
		// the second.
		if (!rank--) return &inventory[i];
	}
	return o_ptr;
}

// The race acts on the player; the corpse (which may have moved in the
// pack) is returned.
static object_type *corpse_effect_aux(object_type *o_ptr, bool cutting)
{
	corpse_work w{};
	object_copy(&w.o, o_ptr);
	w.r = corpse_race(o_ptr);
	if (!w.r) return o_ptr;
	w.cutting = cutting;
	// The rank must be taken before any blow or gland acts, while o_ptr still points at the
	// corpse.
	int rank = corpse_rank(o_ptr);

	s32b rw = w.r->weight;
	if (w.o.pval > rw) {
		// A race of weight 1000 and a corpse with pval 1100 give a potency of 20. The cap of a
		// fifth of the race's weight, 200 here, is reached at pval 2000.
		w.g = (w.o.pval - rw) / 5;
		if (w.g > rw / 5) w.g = rw / 5;
	}
	// Both values are divisors in corpse_blow, so they are raised to at least 1 before the blows
	// begin.
	if (w.o.weight < 1) w.o.weight = 1;
	if (w.o.pval < 1) w.o.pval = 1;
	// Only a corpse keeps its glands, and one eaten only now and then.
	if (w.o.sval != SV_CORPSE_CORPSE) w.g = 0;
	else if (!cutting && w.o.weight / 5 > 0 && rand_int(w.o.weight / 5)) w.g = 0;

	if (!cutting)
		for (const monster_blow &b : w.r->blow)
			if (b.method) corpse_blow(w, b);
	corpse_glands(w);
	corpse_taint(w);
	// This has to come last, since the blows, the glands and corpse_taint each may set tainted.
	if (!cutting && !w.tainted && w.o.sval != SV_CORPSE_MEAT) corpse_benefits(w.r);

	// Nothing can weigh less than nothing.
	if (w.o.weight < 0) w.o.weight = 0;
	// The changed copy must go back to the slot the corpse holds now; through the old pointer it
	// could overwrite another object that moved there.
	o_ptr = corpse_by_rank(o_ptr, rank);
	object_copy(o_ptr, &w.o);
	return o_ptr;
}

void corpse_effect(object_type *o_ptr, bool cutting)
{
	(void)corpse_effect_aux(o_ptr, cutting);
}

// ---- Eating ----

static s32b edible_limit(const monster_race *r)
{
	// For a race of weight 1000 the inedible remainder is 600 with RF9_DROP_SKELETON and 350
	// without. A corpse at or below it can be neither eaten nor cut.
	if (r->flags9 & RF9_DROP_SKELETON) return r->weight * 3 / 5;
	return r->weight * 7 / 20;
}

// What a corpse item gives: FALSE when too little is left to eat.
static bool eat_corpse(object_type **op, item_use &w, s32b *fval)
{
	object_type *o_ptr = *op;
	const monster_race *r = corpse_race(o_ptr);
	// A corpse or head loses 10 and stays; meat leaves used_up as the caller set it, so one piece
	// is consumed.
	switch (o_ptr->sval) {
	case SV_CORPSE_CORPSE:
		if (r && o_ptr->weight <= edible_limit(r)) {
			msg_print("食べられる部分がほとんどない。");
			return FALSE;
		}
		msg_print(o_ptr->timeout ? "これはおいしい。" : "うげっ！生肉だ！");
		// Taking the same 10 from pval and weight leaves the spoiled part, weight minus pval,
		// unchanged.
		o_ptr->pval -= 10;
		o_ptr->weight -= 10;
		w.ident = TRUE;
		w.used_up = FALSE;
		break;
	case SV_CORPSE_HEAD:
		msg_print("何となく気分が悪くなった。");
		o_ptr->pval -= 10;
		o_ptr->weight -= 10;
		w.ident = TRUE;
		w.used_up = FALSE;
		break;
	case SV_CORPSE_MEAT:
		msg_print(o_ptr->timeout ? "これはおいしい。" : "急いで肉を飲み込んだ。");
		w.ident = TRUE;
		// Uncured meat poisons for any spoiled part at all, while the later check after the corpse
		// effects allows 10.
		if (!o_ptr->timeout && o_ptr->weight > o_ptr->pval) bad_flesh(o_ptr->weight - o_ptr->pval);
		break;
	}
	o_ptr = corpse_effect_aux(o_ptr, FALSE);
	*op = o_ptr;
	*fval = o_ptr->timeout ? 2000 : 2500;
	// Measured again because a gland may have changed pval. If it was set to 0, the whole
	// remaining weight counts as spoiled.
	if (!o_ptr->timeout && o_ptr->weight - o_ptr->pval > 10) bad_flesh(o_ptr->weight - o_ptr->pval);
	// Eating into the preserved part uses the preservation up faster.
	if (o_ptr->timeout < o_ptr->weight && o_ptr->weight > 0)
		o_ptr->timeout = (s16b)(o_ptr->timeout * (o_ptr->timeout * 100 / o_ptr->weight) / 100);
	return TRUE;
}

static void nourish(s32b fval)
{
	u32b f1 = race_class_flags1();
	// This test comes before PR1_NO_FOOD, so a player with both flags gets a tenth, not a
	// twentieth: 250 rather than 125 from a raw corpse worth 2500.
	if ((f1 & PR1_VAMPIRE) || p_ptr->mimic_form == 8) {
		(void)set_food(p_ptr->food + fval / 10);
		msg_print("あなたのような者にとって食糧など僅かな栄養にしかならない。");
		// Read after set_food, so the warning takes this meal into account.
		if (p_ptr->food < 2000) msg_print("あなたの飢えは新鮮な血によってのみ満たされる！");
	} else if (f1 & PR1_NO_FOOD) {
		msg_print((f1 & PR1_UNDEAD) ? "生者の食物はあなたにとってほとんど栄養にならない。" : "食物はあなたにとってほとんど栄養にならない。");
		(void)set_food(p_ptr->food + fval / 20);
	} else {
		(void)set_food(p_ptr->food + fval);
	}
}

void do_cmd_eat_food(void)
{
	int item;
	item_tester_hook = item_tester_hook_eatable;
	if (!get_item(&item, "どれを食べますか? ", "食べ物がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);

	sound(SOUND_EAT);
	energy_use = 100;
	int lev = k_info[o_ptr->k_idx].level;
	item_use w{};
	w.used_up = TRUE;
	s32b fval = 0;
	object_type kind;
	// The effects may change or move the object, so its identification, food value and kind are
	// taken from this copy afterwards.
	object_copy(&kind, o_ptr);

	if (o_ptr->tval == TV_FOOD || o_ptr->tval == TV_FIRESTONE) {
		w.ident = eat_by_row(o_ptr->tval, o_ptr->sval);
	} else if (!eat_corpse(&o_ptr, w, &fval)) {
		// Too little left: the turn is spent and nothing else happens.
		return;
	}

	object_used(&kind, w.ident, lev);
	// eat_corpse gives 2000 or 2500, so 0 here means food or a fire stone, whose value is its
	// pval.
	if (!fval) fval = kind.pval;
	nourish(fval);
	if (!w.used_up) return;
	// eat_corpse may have moved o_ptr to another pack slot, so the index is worked out again from
	// the pointer. A floor item keeps its negative index.
	if (item >= 0 && o_ptr >= inventory && o_ptr < inventory + INVEN_TOTAL) item = (int)(o_ptr - inventory);
	item_use_one(item, kind.k_idx);
}

// ---- Cutting and curing meat ----

void do_cmd_cut_corpse(void)
{
	int item;
	item_tester_tval = TV_CORPSE;
	if (!get_item(&item, "どの死体から肉をとりますか? ", "死体がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	const monster_race *r = corpse_race(o_ptr);
	// The yield is computed from the race's weight, so an item without a valid race has to be
	// refused along with meat and other svals.
	if ((o_ptr->sval != SV_CORPSE_CORPSE && o_ptr->sval != SV_CORPSE_HEAD) || !r) {
		msg_print("そこから肉はとれない。");
		return;
	}
	s32b wgt = r->weight;
	s32b limit, meat;
	if (o_ptr->sval == SV_CORPSE_CORPSE) {
		limit = edible_limit(r);
		// A race of weight 1000 without RF9_DROP_SKELETON gives 1000 + 100 - 350 = 750, later
		// capped at 100.
		meat = wgt + wgt / 10 - limit;
	} else {
		limit = wgt / 150;
		// A head of a race of weight 3000 gives 100 + 10 - 20 = 90, which makes nine pieces.
		meat = wgt / 30 + wgt / 300 - wgt / 150;
	}
	// Below 10 the division by 10 further down would make a stack of no pieces.
	if (o_ptr->weight <= limit || meat < 10) {
		msg_print("十分な肉が残っていない。");
		return;
	}
	if (meat > 100) meat = 100;
	energy_use = 100;
	o_ptr->weight -= meat;
	o_ptr->pval -= meat;
	msg_print("死体から肉をとった。");
	// Kept before corpse_effect, which can shift the pack and does not report where the corpse
	// went; o_ptr must not be used after it.
	int race = o_ptr->pval2;
	// Cutting skips the blows and the benefits, but glands with potency burst without the draw
	// that eating makes, and corpse_taint applies.
	corpse_effect(o_ptr, TRUE);

	s16b k = lookup_kind(TV_CORPSE, SV_CORPSE_MEAT);
	if (!k) return;
	object_type forge;
	object_prep(&forge, k);
	forge.number = (byte)(meat / 10);
	forge.pval2 = (s16b)race;
	forge.pval = 999 + randint(1000);
	if (inven_carry_okay(&forge)) (void)inven_carry(&forge, FALSE);
	else (void)drop_near(&forge, -1, py, px);
}

// Meat steeped in a potion, by the potion's sval: what each potion of it
// adds to the meat's keeping, and what spoils it (its good part divided,
// and cut to its weight divided by cap when that is still more).
// clang-format off
const steep_row steep_table[] = {
	{ .num = 5,  .per = 200, .text = "肉を塩漬けにした。" },
	{ .num = 6,  .divide = 2,  .cap = 1, .text = "肉を毒にひたした。" },
	{ .num = 9,  .per = 80,  .text = "肉を酒漬けにした。" },
	{ .num = 23, .divide = 10, .cap = 2, .text = "肉がだめになった。" },
	{ .num = 26, .per = 20 },
	{ .num = 27, .per = 45 },
};
// clang-format on
const int steep_table_rows = (int)(sizeof(steep_table) / sizeof(steep_table[0]));

// How much c potions preserve meat steeped in them, and what it says.
static s32b steep_meat(object_type *o_ptr, const object_type *q_ptr, int c)
{
	static row_index<steep_row, 256> index;
	const steep_row *st = find_row(index, steep_table, steep_table_rows, q_ptr->sval);
	cptr plain = "肉を薬にひたした。";
	s32b add = 0;
	cptr msg = plain;
	if (st) {
		// Three potions of a row with per 200 give 600. Rows that spoil the meat have no per and
		// add nothing.
		add = st->per * c;
		if (st->divide) {
			o_ptr->pval /= st->divide;
			// A row that sets divide must set cap as well, since cap is a divisor. With divide 10
			// and cap 2, pval 1500 becomes 150; at weight 10 that is still too much, so it becomes
			// 5.
			if (o_ptr->pval > o_ptr->weight) o_ptr->pval = o_ptr->weight / st->cap;
		}
		if (st->text) msg = st->text;
	}
	// The player cannot tell what an unknown potion did.
	if (!object_known_p(q_ptr)) msg = plain;
	msg_print(msg);
	return add;
}

void do_cmd_cure_meat(void)
{
	int item;
	item_tester_tval = TV_CORPSE;
	item_tester_hook = item_tester_hook_eatable;
	if (!get_item(&item, "どの肉を保存加工しますか? ", "肉を持っていない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);

	int pot;
	item_tester_tval = TV_POTION;
	if (!get_item(&pot, "どの薬を使いますか? ", "使える薬がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *q_ptr = get_object(pot);
	int c = 1;
	if (q_ptr->number > 1) {
		get_count(1, q_ptr->number);
		c = command_arg;
		// Cleared so that the number of potions does not remain as the argument of a later
		// command.
		command_arg = 0;
		// Leaving here costs neither energy nor potions, since both are spent further down.
		if (c <= 0) return;
	}

	energy_use = 100;
	s32b add = steep_meat(o_ptr, q_ptr, c);
	// Judged after steep_meat, because a harmful potion has just lowered pval. Meat is bad with
	// any spoiled part, other corpse items with more than 10.
	bool bad = (o_ptr->sval == SV_CORPSE_MEAT && o_ptr->weight > o_ptr->pval) || o_ptr->weight - o_ptr->pval > 10;
	// Bad flesh takes the cure poorly: 200 with pval 50 and weight 100 leaves 200 * 50 / 2000 = 5.
	if (bad && o_ptr->weight > 0) add = add * o_ptr->pval / (o_ptr->weight * 20);
	// The gain is shared by the stack: 600 over three pieces is 200 each.
	s32b t = o_ptr->timeout + add / (o_ptr->number ? o_ptr->number : 1);
	// Preservation may not exceed the good part of the flesh, and the next line also holds it
	// within what an s16b can store.
	if (t > o_ptr->pval) t = o_ptr->pval;
	o_ptr->timeout = (s16b)(t > 32767 ? 32767 : t);
	item_use_up(pot, -c);
}
