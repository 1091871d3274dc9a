// Quaffing potions and drinking from fountains: the rows of both potion
// classes (the shapes that repeat, then the potions with a routine of their
// own, then the tables by sval), quaff_potion that finds a row, and filling
// an empty bottle at a fountain.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "debug/wizard2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd3.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The fountain's potion: 0..63 a first-class potion, from 64 the second class.
#define FOUNTAIN_SECOND_CLASS 64

// Item-menu filter that lets both potion classes through; find_potion later tells them apart by
// tval.
bool item_tester_hook_quaffable(object_type *o_ptr)
{
	return o_ptr->tval == TV_POTION || o_ptr->tval == TV_POTION2;
}

bool item_tester_hook_fillable(object_type *o_ptr)
{
	return o_ptr->tval == TV_BOTTLE;
}

// The message appears only when there was something to cure; the flag is cleared either way, so a
// healthy player sees nothing.
static void cure_black_breath(void)
{
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
}

// Used as a `resisted` column in the table. Either source is enough: the lasting resistance or the
// timed opposition.
static bool resists_poison(void)
{
	return p_ptr->resist_pois || p_ptr->oppose_pois;
}

static bool resists_blindness(void)
{
	return p_ptr->resist_blind;
}

static bool has_free_action(void)
{
	return p_ptr->free_act;
}

// ---- The shapes that repeat ----

static bool potion_texts(const potion_row &p, int)
{
	msg_print(p.text[0]);
	msg_print(p.text[1]);
	return TRUE;
}

// The setter receives a new total, not an increment, so the current counter is read through the
// member pointer and added in; a second dose therefore extends the first. Row 4, with base 25 and
// plus 15, takes a slow of 0 to between 16 and 40, and a slow of 10 to between 26 and 50.
static bool potion_timed(const potion_row &p, int)
{
	// A null `resisted` means nothing blocks the effect. A resisted potion returns before any
	// roll, leaving the counter alone and telling the player nothing about the potion.
	if (p.resisted && p.resisted()) return FALSE;
	return p.set(p_ptr->*p.counter + randint(p.base) + p.plus);
}

// Zero is the new total for the setter, which ends the effect. The row needs no counter because
// the old value does not matter.
static bool potion_cure(const potion_row &p, int)
{
	return p.set(0);
}

// Fear goes, the timed effect comes and a few hit points with it.
static bool potion_bold(const potion_row &p, int)
{
	// Results are gathered with |= and not ||, because || would stop at the first step that
	// reports a change and skip the remaining effects.
	bool ident = FALSE;
	ident |= set_afraid(0);
	ident |= p.set(p_ptr->*p.counter + randint(p.base) + p.plus);
	ident |= hp_player(use_roll_value(p.amount));
	return ident;
}

static bool potion_heal(const potion_row &p, int)
{
	// Healing and curing both run, and either one noticing a change is enough to identify the
	// potion.
	bool ident = FALSE;
	ident |= hp_player(use_roll_value(p.amount));
	ident |= cure_five();
	return ident;
}

static bool potion_stat_loss(const potion_row &p, int)
{
	return do_dec_stat(p.stat, 2);
}

static bool potion_stat_restore(const potion_row &p, int)
{
	return do_res_stat(p.stat);
}

static bool potion_stat_gain(const potion_row &p, int)
{
	return do_inc_stat(p.stat);
}

static bool potion_call(const potion_row &p, int)
{
	return p.call();
}

static bool potion_sanity(const potion_row &p, int)
{
	return heal_insanity(use_roll_value(p.amount));
}

// The second class's forms: the sval is the form, the pval its duration.
static bool potion_of_mimicry(const potion_row &p, int pval)
{
	// A form already worn blocks the potion before anything is set, so a second draught neither
	// swaps the form nor lengthens it.
	if (p_ptr->mimic_form) return FALSE;
	(void)set_mimic(pval, p.num);
	// The new form shows in the title and alters the bonuses, so both are marked for refresh here.
	p_ptr->redraw |= PR_TITLE;
	p_ptr->update |= PU_BONUS;
	return TRUE;
}

// ---- Potions with a routine of their own ----

static bool potion_of_second_chance(const potion_row &, int)
{
	msg_print("生命の血が体中を駆けめぐるのを感じた！!");
	// A count rather than a flag, so several draughts add up.
	p_ptr->allow_one_death++;
	return TRUE;
}

static bool potion_of_salt_water(const potion_row &, int)
{
	msg_print("うぇ！思わず吐いてしまった。");
	(void)set_food(99);
	(void)set_poisoned(0);
	(void)set_paralyzed(p_ptr->paralyzed + 4);
	return TRUE;
}

static bool potion_of_shadows(const potion_row &, int)
{
	// Rolled once so that both calls below get the same t, 31 to 60, to add to the running
	// counter. Only the first call decides whether the potion is identified.
	int t = randint(30) + 30;
	bool ident = set_invis(p_ptr->tim_invis + t, 35);
	(void)set_tim_invis(p_ptr->tim_invis + t);
	return ident;
}

static bool potion_of_sleep(const potion_row &, int)
{
	// Either resistance stops the whole potion, including the visions and the blackout further
	// down.
	if (p_ptr->resist_conf || p_ptr->resist_chaos) return FALSE;
	bool ident = set_confused(p_ptr->confused + randint(20) + 14);
	// The extras are rolled independently: visions on one draught in two, the blackout on one in
	// thirteen. Within a blackout, one case in three loses all item knowledge and the others
	// darken the map.
	if (!rand_int(2)) ident |= set_image(p_ptr->image + randint(150) + 149);
	if (!rand_int(13)) {
		if (!rand_int(3)) lose_all_info();
		else wiz_dark();
		// The player moves here in the middle of a draught, so callers must not rely on py and px
		// afterwards. The map is darkened again after the move.
		teleport_player(100);
		wiz_dark();
		msg_print("知らない場所で目が醒めた。頭痛がする。");
		msg_print("何も思い出せない。どうやってここへ来たのかも分からない！");
		ident = TRUE;
	}
	return ident;
}

static bool potion_of_mutation(const potion_row &, int)
{
	msg_print("メルコールの暗い堕落が身に忍び寄るのを感じる！");
	(void)gain_random_corruption(0);
	return TRUE;
}

static bool potion_of_learning(const potion_row &, int)
{
	bool innate = (race_class_flags1() & PR1_INNATE_SPELLS) != 0;
	if (p_ptr->realm1 && !innate) {
		// do_cmd_study works from new_spells, so the count is raised by one just for that call and
		// then put back to its old value. The lasting gain is recorded in xtra_spells, and this
		// happens whatever the study command did.
		s16b old = p_ptr->new_spells;
		p_ptr->new_spells++;
		do_cmd_study();
		p_ptr->new_spells = old;
		p_ptr->xtra_spells++;
		return TRUE;
	}
	msg_print(innate ? "呪文は学べない。" : "呪文を学習する必要はない。");
	return FALSE;
}

static bool potion_of_lose_memories(const potion_row &, int)
{
	// Held life protects fully, and with no experience there is nothing to take; both cases return
	// without a message.
	if (p_ptr->hold_life || p_ptr->exp <= 0) return FALSE;
	msg_print("過去の記憶が薄れていく気がする。");
	// A quarter of the current experience goes: 1000 points lose 250.
	lose_exp(p_ptr->exp / 4);
	return TRUE;
}

static bool potion_of_ruination(const potion_row &, int)
{
	msg_print("身も心も弱ってきて、精気が抜けていくようだ。");
	// Ten ten-sided dice, so 10 to 100 damage, dealt before the six stats are lowered.
	take_hit(damroll(10, 10), "破滅の薬");
	const int order[] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
	for (int s : order) (void)dec_stat(s, 25, 1);
	return TRUE;
}

static bool potion_of_detonations(const potion_row &, int)
{
	msg_print("体の中で激しい爆発が起きた！");
	// Fifty twenty-sided dice, so 50 to 1000 damage; the stun and the cut are added on top of
	// those already present.
	take_hit(damroll(50, 20), "爆発の薬");
	(void)set_stun(p_ptr->stun + 75);
	(void)set_cut(p_ptr->cut + 5000);
	return TRUE;
}

static bool potion_of_death(const potion_row &, int)
{
	msg_print("死の予感が体中を駆けめぐった。");
	take_hit(5000, "死の薬");
	return TRUE;
}

static bool potion_of_slow_poison(const potion_row &, int)
{
	// Integer halving: a counter of 9 becomes 4, and a counter of 1 becomes 0, which ends the
	// poison.
	return set_poisoned(p_ptr->poisoned / 2);
}

static bool potion_of_haste(const potion_row &, int)
{
	return haste_player(25, 15);
}

static bool potion_of_cure_light_wounds(const potion_row &, int)
{
	bool ident = FALSE;
	ident |= hp_player(damroll(2, 8));
	ident |= set_blind(0);
	// The cut shrinks by a fixed 10, so a cut below 10 hands the setter a negative total.
	ident |= set_cut(p_ptr->cut - 10);
	return ident;
}

static bool potion_of_cure_serious_wounds(const potion_row &, int)
{
	bool ident = FALSE;
	ident |= hp_player(damroll(4, 8));
	ident |= set_blind(0);
	ident |= set_confused(0);
	// Halve first, then take off 50: a cut of 200 becomes 50, and one of 101 or less comes out at
	// zero or below.
	ident |= set_cut((p_ptr->cut / 2) - 50);
	return ident;
}

static bool potion_of_life(const potion_row &, int)
{
	msg_print("体中に生命力が満ちあふれてきた！");
	(void)restore_level();
	(void)hp_player(5000);
	cure_ills();
	// Every stat is restored and the results are dropped, since this potion always identifies
	// itself.
	const int order[] = { A_STR, A_CON, A_DEX, A_WIS, A_INT, A_CHR };
	for (int s : order) (void)do_res_stat(s);
	cure_black_breath();
	return TRUE;
}

static bool potion_of_augmentation(const potion_row &, int)
{
	bool ident = FALSE;
	// Relies on the stat constants running without gaps from A_STR to A_CHR.
	for (int s = A_STR; s <= A_CHR; s++) ident |= do_inc_stat(s);
	return ident;
}

static bool potion_of_enlightenment(const potion_row &, int)
{
	msg_print("自分の置かれている状況が脳裏に浮かんできた...");
	wiz_lite();
	return TRUE;
}

static bool potion_of_star_enlightenment(const potion_row &, int)
{
	msg_print("更なる啓蒙を感じた...");
	// A null message flushes the pending text, so the player reads it before the map and the
	// knowledge displays take over.
	msg_print(nullptr);
	wiz_lite_extra();
	(void)do_inc_stat(A_INT);
	(void)do_inc_stat(A_WIS);
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
	(void)detect_treasure();
	(void)detect_objects_gold();
	(void)detect_objects_normal();
	// The pack is identified before self_knowledge runs, so the report comes after the items are
	// known.
	identify_pack();
	self_knowledge();
	return TRUE;
}

static bool potion_of_self_knowledge(const potion_row &, int)
{
	msg_print("自分自身のことが少しは分かった気がする...");
	msg_print(nullptr);
	self_knowledge();
	return TRUE;
}

static bool potion_of_experience(const potion_row &, int)
{
	// At the experience ceiling the potion does nothing and stays unidentified.
	if (p_ptr->exp > PY_MAX_EXP - 1) return FALSE;
	// Half the current experience plus 10, at most 100000. With 500 points the gain is 260; the
	// cap is reached at 199980 points, and above that the gain no longer grows. The 10 gives a
	// character with no experience something too.
	s32b ee = p_ptr->exp / 2 + 10;
	if (ee > 100000) ee = 100000;
	msg_print("更に経験を積んだような気がする。");
	gain_exp(ee);
	return TRUE;
}

// Each of the five elements gets its own roll of 21 to 40 turns on top of what is left, so they
// can run out at different times.
static bool potion_of_resistance(const potion_row &, int)
{
	(void)set_oppose_acid(p_ptr->oppose_acid + randint(20) + 20);
	(void)set_oppose_elec(p_ptr->oppose_elec + randint(20) + 20);
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(20) + 20);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(20) + 20);
	(void)set_oppose_pois(p_ptr->oppose_pois + randint(20) + 20);
	return TRUE;
}

static bool potion_of_curing(const potion_row &, int)
{
	bool ident = FALSE;
	ident |= hp_player(50);
	ident |= cure_six();
	ident |= heal_insanity(50);
	return ident;
}

static bool potion_of_invulnerability(const potion_row &, int)
{
	(void)set_invuln(p_ptr->invuln + randint(7) + 7);
	return TRUE;
}

static bool potion_of_new_life(const potion_row &, int)
{
	// The rerating happens for everyone; the part below only concerns a player with at least one
	// mutation.
	do_cmd_rerate();
	if (p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3) {
		msg_print("全ての突然変異が治った。");
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		p_ptr->update |= PU_BONUS;
		// Applies the requested bonus update at once, so the mutations' effects do not linger
		// until the next regular refresh.
		handle_stuff();
	}
	return TRUE;
}

// ---- The tables ----

// clang-format off
#define TEXTS(n, a, b) { .num = n, .quaff = potion_texts, .text = { a, b } }
// The field name becomes a pointer to a player_type member. It must be the counter that `fn` sets,
// or one effect would be given a total based on another. Designated initializers in C++ must
// follow the order in which potion_row declares its members, in this macro and its neighbours.
#define TIMED(n, fn, field, b, p, res) { .num = n, .quaff = potion_timed, .set = fn, .counter = &player_type::field, .base = b, .plus = p, .resisted = res }
#define CURE(n, fn) { .num = n, .quaff = potion_cure, .set = fn }
#define BOLD(n, fn, field, b, p, hp) { .num = n, .quaff = potion_bold, .set = fn, .counter = &player_type::field, .base = b, .plus = p, .amount = { hp, 0 } }
#define HEAL(n, d, s) { .num = n, .quaff = potion_heal, .amount = { d, s } }
#define STAT(n, shape, st) { .num = n, .quaff = shape, .stat = st }
#define CALL(n, fn) { .num = n, .quaff = potion_call, .call = fn }
// For routines that carry their own numbers and read nothing from the row.
#define OWN(n, fn) { .num = n, .quaff = fn }
#define MIMIC(n) { .num = n, .quaff = potion_of_mimicry }
#define SANITY(n, d, s) { .num = n, .quaff = potion_sanity, .amount = { d, s } }
// The null `quaff` makes quaff_potion treat the row like a missing one and pass the potion to the
// hook.
#define SCRIPTED(n) { .num = n, .quaff = nullptr }

// `num` is the sval. Svals 14 and 54 have no row, so quaff_potion sends them to HOOK_QUAFF.
const potion_row potion_table[] = {
	TEXTS(0,   "口の中がさっぱりした。", "のどの渇きが少しおさまった。"),
	TEXTS(1,   "甘くてサッパリとしていて、とてもおいしい。", "のどの渇きが少しおさまった。"),
	TEXTS(2,   "なんとも不気味な味だ。", "のどの渇きが少しおさまった。"),
	OWN(3,     potion_of_second_chance),
	TIMED(4,   set_slow,        slow,         25,  15, nullptr),
	OWN(5,     potion_of_salt_water),
	TIMED(6,   set_poisoned,    poisoned,     15,   9, resists_poison),
	TIMED(7,   set_blind,       blind,       100,  99, resists_blindness),
	OWN(8,     potion_of_shadows),
	OWN(9,     potion_of_sleep),
	OWN(10,    potion_of_mutation),
	TIMED(11,  set_paralyzed,   paralyzed,     4,   3, has_free_action),
	OWN(12,    potion_of_learning),
	OWN(13,    potion_of_lose_memories),
	OWN(15,    potion_of_ruination),
	STAT(16,   potion_stat_loss, A_STR),
	STAT(17,   potion_stat_loss, A_INT),
	STAT(18,   potion_stat_loss, A_WIS),
	STAT(19,   potion_stat_loss, A_DEX),
	STAT(20,   potion_stat_loss, A_CON),
	STAT(21,   potion_stat_loss, A_CHR),
	OWN(22,    potion_of_detonations),
	OWN(23,    potion_of_death),
	TIMED(24,  set_tim_infra,   tim_infra,   100, 100, nullptr),
	TIMED(25,  set_tim_invis,   tim_invis,    12,  12, nullptr),
	OWN(26,    potion_of_slow_poison),
	CURE(27,   set_poisoned),
	CURE(28,   set_afraid),
	OWN(29,    potion_of_haste),
	TIMED(30,  set_oppose_fire, oppose_fire,  10,  10, nullptr),
	TIMED(31,  set_oppose_cold, oppose_cold,  10,  10, nullptr),
	BOLD(32,   set_hero,        hero,         25,  25, 10),
	BOLD(33,   set_shero,       shero,        25,  25, 30),
	OWN(34,    potion_of_cure_light_wounds),
	OWN(35,    potion_of_cure_serious_wounds),
	HEAL(36,      6,   8),
	HEAL(37,    300,   0),
	HEAL(38,   1200,   0),
	OWN(39,    potion_of_life),
	CALL(40,   restore_mana),
	CALL(41,   restore_level),
	STAT(42,   potion_stat_restore, A_STR),
	STAT(43,   potion_stat_restore, A_INT),
	STAT(44,   potion_stat_restore, A_WIS),
	STAT(45,   potion_stat_restore, A_DEX),
	STAT(46,   potion_stat_restore, A_CON),
	STAT(47,   potion_stat_restore, A_CHR),
	STAT(48,   potion_stat_gain, A_STR),
	STAT(49,   potion_stat_gain, A_INT),
	STAT(50,   potion_stat_gain, A_WIS),
	STAT(51,   potion_stat_gain, A_DEX),
	STAT(52,   potion_stat_gain, A_CON),
	STAT(53,   potion_stat_gain, A_CHR),
	OWN(55,    potion_of_augmentation),
	OWN(56,    potion_of_enlightenment),
	OWN(57,    potion_of_star_enlightenment),
	OWN(58,    potion_of_self_knowledge),
	OWN(59,    potion_of_experience),
	OWN(60,    potion_of_resistance),
	OWN(61,    potion_of_curing),
	OWN(62,    potion_of_invulnerability),
	OWN(63,    potion_of_new_life),
};

// Svals overlap with the first table, so a row is identified only by tval and sval together. For
// the MIMIC rows `num` is also the form handed to set_mimic.
const potion_row potion2_table[] = {
	MIMIC(1), MIMIC(2), MIMIC(3), MIMIC(4), MIMIC(5), MIMIC(6), MIMIC(7),
	MIMIC(8), MIMIC(9), MIMIC(10), MIMIC(11), MIMIC(12), MIMIC(13),
	SANITY(14,    4,   8),
	SANITY(15,    8,   8),
	SANITY(16,   12,   8),
	SANITY(17,   10, 100),
	SCRIPTED(18),
};

#undef TEXTS
#undef TIMED
#undef CURE
#undef BOLD
#undef HEAL
#undef STAT
#undef CALL
#undef OWN
#undef MIMIC
#undef SANITY
#undef SCRIPTED
// clang-format on

const int potion_table_rows = (int)(sizeof(potion_table) / sizeof(potion_table[0]));
const int potion2_table_rows = (int)(sizeof(potion2_table) / sizeof(potion2_table[0]));

// The two indexes are static, so they persist between calls. Each table needs its own, because
// sval 1 for instance names a different potion in each class. Any other tval yields null.
static const potion_row *find_potion(int tval, int sval)
{
	static row_index<potion_row, 256> first, second;
	if (tval == TV_POTION) return find_row(first, potion_table, potion_table_rows, sval);
	if (tval == TV_POTION2) return find_row(second, potion2_table, potion2_table_rows, sval);
	return nullptr;
}

// Returns whether the player learned what the potion is; using up the item or the draught is left
// to the caller. The row is passed to its own routine so that one shape can serve many rows, and
// pval matters only to the mimicry rows.
bool quaff_potion(int tval, int sval, int pval)
{
	const potion_row *p = find_potion(tval, sval);
	if (!p || !p->quaff) {
		// Scripts give these kinds their effects; drinking never teaches them.
		(void)process_hooks(HOOK_QUAFF, "(d,d,d)", tval, sval, pval);
		return FALSE;
	}
	return p->quaff(*p, pval);
}

void do_cmd_quaff_potion(void)
{
	int item;
	item_tester_hook = item_tester_hook_quaffable;
	if (!get_item(&item, "どの薬を飲みますか? ", "飲める薬がない。", USE_INVEN | USE_FLOOR)) return;
	object_type potion;
	// Work on a copy, since drinking can change the pack or the item's knowledge while kind, pval
	// and level are still needed below.
	object_copy(&potion, get_object(item));

	sound(SOUND_QUAFF);
	// Set only after an item was chosen, so backing out of the menu costs no turn.
	energy_use = 100;
	int lev = k_info[potion.k_idx].level;

	bool ident = quaff_potion(potion.tval, potion.sval, potion.pval);

	object_used(&potion, ident, lev);
	// An alchemist keeps the bottle.
	if (cp_ptr && cp_ptr->magic_key == 5 && item >= 0) give_known_object(TV_BOTTLE, 1);
	(void)set_food(p_ptr->food + potion.pval);
	// The potion is spent last, after its effects and a possible new bottle may have changed the
	// pack; the kind is passed along with the slot.
	item_use_one(item, potion.k_idx);
}

// The fountain's potion kind.
static void fountain_kind(const cave_grid *c_ptr, int *tval, int *sval)
{
	// Special 63 is sval 63 of the first class, 64 is sval 1 of the second and 81 is sval 18. The
	// second class thus starts at 1, which matches its table.
	if (c_ptr->special < FOUNTAIN_SECOND_CLASS) {
		*tval = TV_POTION;
		*sval = c_ptr->special;
	} else {
		*tval = TV_POTION2;
		*sval = c_ptr->special - (FOUNTAIN_SECOND_CLASS - 1);
	}
}

// One draught less; the last one leaves the fountain dry.
static void fountain_draught_taken(int y, int x)
{
	cave_grid *c_ptr = &cave[y][x];
	// Noted before the count drops. Both callers turn away a count of zero or less first, so 1 is
	// the value that means this is the final draught.
	bool last = c_ptr->special2 == 1;
	c_ptr->special2--;
	if (last) cave_set_feat(y, x, FEAT_EMPTY_FOUNTAIN);
}

void do_cmd_drink_fountain(void)
{
	// The draught may move the player (a blackout): the fountain stays put.
	int fy = py, fx = px;
	cave_grid *c_ptr = &cave[fy][fx];
	// Answering no is not a plain cancel: it goes on to offer filling a bottle, which does its own
	// check for a dry fountain.
	if (!get_check("泉の水を飲みますか?")) {
		do_cmd_fill_bottle();
		return;
	}
	if (c_ptr->special2 <= 0) {
		msg_print("泉は干上がっている。");
		return;
	}
	int tval, sval;
	fountain_kind(c_ptr, &tval, &sval);
	// A fountain has no item to read pval from, so it comes from the first matching object kind.
	// The mimicry potions need it as their duration; without a match it stays 0.
	int pval = 0;
	for (int k = 0; k < max_k_idx; k++) {
		if (k_info[k].tval == tval && k_info[k].sval == sval) {
			pval = k_info[k].pval;
			break;
		}
	}
	bool ident = quaff_potion(tval, sval, pval);
	// The draught is used up whether or not the potion was recognised.
	fountain_draught_taken(fy, fx);
	// Remembered on the fountain's own grid, so that bottles filled here later come out
	// identified. Potions handled by the hook never set it, since quaff_potion returns FALSE for
	// them.
	if (ident) c_ptr->info |= CAVE_FOUNTAIN_KNOWN;
}

void do_cmd_fill_bottle(void)
{
	cave_grid *c_ptr = &cave[py][px];
	if (c_ptr->special2 <= 0) {
		msg_print("泉は干上がっている。");
		return;
	}
	int tval, sval;
	fountain_kind(c_ptr, &tval, &sval);

	// Zero means no such kind exists; it is tested only after the bottle prompt, before a bottle
	// is used up.
	s16b k = lookup_kind(tval, sval);

	int item;
	item_tester_hook = item_tester_hook_fillable;
	if (!get_item(&item, "どのビンに汲みますか？", "水を入れるビンを持っていない。", USE_INVEN | USE_FLOOR)) return;
	// A fountain of a potion the data do not have fills nothing.
	if (!k) return;
	// The empty bottle goes before the full one is carried, so a slot it frees is available for
	// the potion.
	item_use_up(item, -1);

	object_type forge;
	object_prep(&forge, k);
	forge.number = 1;
	// Without this flag the potion is handed over unidentified, as the player has not yet learned
	// from drinking what flows here.
	if (c_ptr->info & CAVE_FOUNTAIN_KNOWN) {
		object_aware(&forge);
		object_known(&forge);
	}
	inven_carry_or_drop(&forge);
	// Nothing in filling moves the player, so the current position still names the fountain here,
	// unlike after drinking.
	fountain_draught_taken(py, px);
}
