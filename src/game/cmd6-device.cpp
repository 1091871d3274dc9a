// Staves, wands and rods: the three commands with their shared energy and
// failure rules; the rows of staves, wands and rod tips by sval (the shapes
// that repeat, the powers of their own, then the three tables); and
// attaching tips to rod bodies.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/hooks.h"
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
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/store.h"

#define ANTIMAGIC_MSG "反魔法フィールドの中ではあらゆる魔法が使えない。"

bool item_tester_hook_zapable(object_type *o_ptr)
{
	return o_ptr->tval == TV_ROD || o_ptr->tval == TV_ROD_MAIN;
}

bool item_tester_hook_attachable(object_type *o_ptr)
{
	return o_ptr->tval == TV_ROD_MAIN && o_ptr->pval == 0;
}

static u32b flags4_of(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return f4;
}

// What a use of a device costs: less for a class that never fails its magic.
static int device_energy(void)
{
	if ((race_class_flags1() & PR1_ZERO_FAIL) && cp_ptr && cp_ptr->spell_book == TV_MAGERY_BOOK) {
		if (p_ptr->lev > 34) return 33;
		if (p_ptr->lev > 14) return 50;
		return 75;
	}
	return 100;
}

// The failure roll; a failure is said and the command ends.
static bool device_failed(int level, const object_type *o_ptr, cptr msg)
{
	if (!device_fails(device_chance(level, (flags4_of(o_ptr) & TR4_EASY_USE) != 0))) return FALSE;
	device_failure_flush();
	msg_print(msg);
	sound(SOUND_FAIL);
	return TRUE;
}

// Staves and wands with no charge left are marked as found empty.
static bool device_empty(object_type *o_ptr, cptr msg)
{
	if (o_ptr->pval > 0) return FALSE;
	device_failure_flush();
	msg_print(msg);
	o_ptr->ident |= IDENT_EMPTY;
	return TRUE;
}

// The texts of a device that holds charges.
struct charged_device {
	int tval;
	cptr prompt, none, pick_up_first, failed, empty;
};
static const charged_device staff_texts = { TV_STAFF, "どの杖を使いますか? ", "使える杖がない。", "まずは杖を拾わなければ。",
	"杖をうまく使えなかった。", "この杖にはもう魔力が残っていない。" };
static const charged_device wand_texts = { TV_WAND, "どの魔法棒で狙いますか? ", "使える魔法棒がない。",
	"まずは魔法棒を拾わなければ。", "魔法棒をうまく使えなかった。", "この魔法棒にはもう魔力が残っていない。" };

// The steps before a staff or wand acts: anti-magic, the choice, a floor
// stack, the aim (when dir is wanted), the energy, the failure roll and the
// charges. FALSE when the command ends.
static bool charged_device_ready(const charged_device &d, int *item, int *dir)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return FALSE;
	}
	item_tester_tval = (byte)d.tval;
	if (!get_item(item, d.prompt, d.none, USE_INVEN | USE_FLOOR)) return FALSE;
	object_type *o_ptr = get_object(*item);
	if (*item < 0 && o_ptr->number > 1) {
		msg_print(d.pick_up_first);
		return FALSE;
	}
	if (dir && !get_aim_dir(dir)) return FALSE;
	energy_use = device_energy();
	if (device_failed(k_info[o_ptr->k_idx].level, o_ptr, d.failed)) return FALSE;
	if (device_empty(o_ptr, d.empty)) return FALSE;
	return TRUE;
}

// ---- The shapes that repeat ----

static bool device_call(const device_row &d, item_use &)
{
	return d.call();
}

static bool device_call_both(const device_row &d, item_use &)
{
	bool ident = FALSE;
	ident |= d.call();
	ident |= d.call2();
	return ident;
}

// A routine that does not say whether it was seen: it always is.
static bool device_act(const device_row &d, item_use &)
{
	d.act();
	return TRUE;
}

static bool device_power(const device_row &d, item_use &)
{
	return d.on(d.arg);
}

static bool device_aim(const device_row &d, item_use &w)
{
	return d.on(w.dir);
}

static bool device_aim_power(const device_row &d, item_use &w)
{
	return d.aim_with(w.dir, d.arg);
}

static bool device_bolt(const device_row &d, item_use &w)
{
	(void)fire_bolt_or_beam(d.beam, d.gf, w.dir, use_roll_value(d.dam));
	return TRUE;
}

static bool device_ball(const device_row &d, item_use &w)
{
	(void)fire_ball(d.gf, w.dir, use_roll_value(d.dam), d.rad);
	return TRUE;
}

// A routine on an object the player picks: refusing the choice spends no
// charge (no mana, for a rod).
static bool device_on_object(const device_row &d, item_use &w)
{
	if (!d.call()) w.cancelled = TRUE;
	return TRUE;
}

static bool device_teleport(const device_row &d, item_use &)
{
	teleport_player(d.arg);
	return TRUE;
}

static bool device_summon(const device_row &d, item_use &)
{
	bool ident = FALSE;
	// The bound is drawn again before each attempt.
	for (int k = 0; k < randint(d.most); k++)
		if (summon_specific(py, px, dun_level, d.arg)) ident = TRUE;
	return ident;
}

static bool device_timed(const device_row &d, item_use &)
{
	return d.set(p_ptr->*d.counter + randint(d.base) + d.plus);
}

// ---- Powers more than one device has ----

static bool device_light_room(const device_row &, item_use &)
{
	return lite_area(damroll(2, 8), 2);
}

static bool device_light_beam(const device_row &, item_use &w)
{
	msg_print("青く輝く光線が放たれた。");
	(void)lite_line(w.dir);
	return TRUE;
}

static bool device_swiftness(const device_row &, item_use &)
{
	return haste_player(30, 15);
}

static bool device_probing(const device_row &, item_use &)
{
	(void)probing();
	return TRUE;
}

// ---- Staves with a routine of their own ----

static bool staff_of_gloom(const device_row &, item_use &)
{
	if (!p_ptr->resist_blind && !p_ptr->resist_dark) (void)set_blind(p_ptr->blind + 3 + randint(5));
	return unlite_area(10, 3);
}

static bool staff_of_uncursing(const device_row &, item_use &)
{
	if (!remove_curse()) return FALSE;
	if (!p_ptr->blind) msg_print("杖は一瞬ブルーに輝いた...");
	return TRUE;
}

static bool staff_of_starlight(const device_row &, item_use &)
{
	if (!p_ptr->blind) msg_print("杖の先が明るく輝いた...");
	for (int k = 0; k < 8; k++) (void)lite_line(ddd[k]);
	return TRUE;
}

static bool staff_of_mending(const device_row &, item_use &)
{
	return hp_player(randint(8));
}

static bool staff_of_great_healing(const device_row &, item_use &)
{
	bool ident = FALSE;
	ident |= hp_player(300);
	ident |= set_stun(0);
	ident |= set_cut(0);
	return ident;
}

static bool staff_of_the_magi(const device_row &, item_use &)
{
	bool ident = FALSE;
	ident |= do_res_stat(A_INT);
	ident |= restore_mana();
	return ident;
}

static bool staff_of_holiness(const device_row &, item_use &)
{
	bool ident = FALSE;
	ident |= dispel_evil(120);
	int k = 3 * p_ptr->lev;
	ident |= set_protevil(p_ptr->protevil + randint(25) + k);
	ident |= set_poisoned(0);
	ident |= set_afraid(0);
	ident |= set_stun(0);
	ident |= set_cut(0);
	ident |= hp_player(50);
	return ident;
}

static bool staff_of_extermination(const device_row &, item_use &)
{
	(void)genocide(TRUE);
	return TRUE;
}

static bool shallow_or_quest(void)
{
	return is_quest(dun_level) || !dun_level;
}

static bool staff_of_earthquakes(const device_row &, item_use &)
{
	if (shallow_or_quest()) msg_print("ダンジョンが揺れた。");
	else earthquake(py, px, 10);
	return TRUE;
}

static bool staff_of_devastation(const device_row &, item_use &)
{
	if (shallow_or_quest()) return FALSE;
	destroy_area(py, px, 15, TRUE);
	return TRUE;
}

static bool staff_of_wishing(const device_row &, item_use &)
{
	make_wish();
	return TRUE;
}

static bool staff_of_holy_fire(const device_row &, item_use &)
{
	(void)project_hack(GF_HOLY_FIRE, 150);
	return TRUE;
}

// ---- Wands with a routine of their own ----

static const device_row *find_wand(int sval);

// The wild wand acts as one of the first two dozen wands, drawn now; it is
// itself that is learnt.
static bool wand_of_wonder(const device_row &, item_use &w)
{
	const device_row *d = find_wand(rand_int(24));
	return d && d->use ? d->use(*d, w) : FALSE;
}

// One of five breaths, drawn; each has its own damage.
static bool wand_of_dragons_breath(const device_row &, item_use &w)
{
	static const struct {
		int gf, dam;
	} breaths[] = { { GF_ACID, 100 }, { GF_ELEC, 80 }, { GF_FIRE, 100 }, { GF_COLD, 80 }, { GF_POIS, 60 } };
	int pick = randint(5) - 1;
	(void)fire_ball(breaths[pick].gf, w.dir, breaths[pick].dam, 3);
	return TRUE;
}

static bool wand_of_rockets(const device_row &, item_use &w)
{
	msg_print("ロケットを発射した！");
	(void)fire_ball(GF_ROCKET, w.dir, 75 + randint(50), 2);
	return TRUE;
}

static bool wand_of_wall_building(const device_row &, item_use &w)
{
	(void)project_hook(GF_STONE_WALL, w.dir, 0, PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL);
	return TRUE;
}

// ---- Rod tips with a routine of their own ----

static bool rod_of_detection(const device_row &, item_use &)
{
	(void)detect_all();
	return TRUE;
}

static bool rod_of_rejuvenation(const device_row &, item_use &)
{
	bool ident = FALSE;
	ident |= hp_player(500);
	ident |= set_stun(0);
	ident |= set_cut(0);
	return ident;
}

static bool rod_of_restoration(const device_row &, item_use &)
{
	bool ident = FALSE;
	ident |= restore_level();
	for (int s = A_STR; s <= A_CHR; s++) ident |= do_res_stat(s);
	return ident;
}

// ---- The tables ----

// clang-format off
#define CALL(n, fn)               { .num = n, .use = device_call, .call = fn }
#define CALL2(n, fn, fn2)         { .num = n, .use = device_call_both, .call = fn, .call2 = fn2 }
#define ACT(n, fn)                { .num = n, .use = device_act, .act = fn }
#define POWER(n, fn, a)           { .num = n, .use = device_power, .on = fn, .arg = a }
#define AIM(n, fn)                { .num = n, .use = device_aim, .aimed = TRUE, .on = fn }
#define AIM_POWER(n, fn, a)       { .num = n, .use = device_aim_power, .aimed = TRUE, .aim_with = fn, .arg = a }
#define BOLT(n, chance, g, d, s)  { .num = n, .use = device_bolt, .aimed = TRUE, .gf = g, .dam = { d, s }, .beam = chance }
#define BALL(n, g, d, r)          { .num = n, .use = device_ball, .aimed = TRUE, .gf = g, .dam = { d, 0 }, .rad = r }
#define ON_OBJECT(n, fn)          { .num = n, .use = device_on_object, .call = fn }
#define TELEPORT(n, d)            { .num = n, .use = device_teleport, .arg = d }
#define SUMMON(n, t, m)           { .num = n, .use = device_summon, .arg = t, .most = m }
#define TIMED(n, fn, field, b, p) { .num = n, .use = device_timed, .set = fn, .counter = &player_type::field, .base = b, .plus = p }
#define OWN(n, fn)                { .num = n, .use = fn }
#define OWN_AIMED(n, fn)          { .num = n, .use = fn, .aimed = TRUE }
#define SCRIPTED(n)               { .num = n, .use = nullptr }

const device_row staff_table[] = {
	OWN(0,        staff_of_gloom),
	TIMED(1,      set_slow, slow, 30, 15),
	CALL(2,       speed_monsters),
	SUMMON(3,     0, 4),
	TELEPORT(4,   100),
	ON_OBJECT(5,  ident_spell),
	OWN(6,        staff_of_uncursing),
	OWN(7,        staff_of_starlight),
	OWN(8,        device_light_room),
	ACT(9,        map_area),
	CALL2(10,     detect_treasure, detect_objects_gold),
	CALL(11,      detect_objects_normal),
	CALL(12,      detect_traps),
	CALL2(13,     detect_doors, detect_stairs),
	CALL(14,      detect_monsters_invis),
	CALL(15,      detect_monsters_evil),
	OWN(16,       staff_of_mending),
	CALL(17,      cure_six),
	OWN(18,       staff_of_great_healing),
	OWN(19,       staff_of_the_magi),
	CALL(20,      sleep_monsters),
	CALL(21,      slow_monsters),
	OWN(22,       device_swiftness),
	OWN(23,       device_probing),
	POWER(24,     dispel_evil, 60),
	POWER(25,     dispel_monsters, 120),
	OWN(26,       staff_of_holiness),
	OWN(27,       staff_of_extermination),
	OWN(28,       staff_of_earthquakes),
	OWN(29,       staff_of_devastation),
	SCRIPTED(30), // plain wood
	OWN(31,       staff_of_wishing),
	OWN(32,       staff_of_holy_fire),
};

const device_row wand_table[] = {
	AIM(0,        heal_monster),
	AIM(1,        speed_monster),
	AIM(2,        clone_monster),
	AIM(3,        teleport_monster),
	AIM(4,        disarm_trap),
	AIM(5,        destroy_door),
	AIM(6,        wall_to_mud),
	OWN_AIMED(7,  device_light_beam),
	AIM(8,        sleep_monster),
	AIM(9,        slow_monster),
	AIM_POWER(10, confuse_monster, 10),
	AIM_POWER(11, fear_monster, 10),
	AIM_POWER(12, drain_life, 75),
	AIM(13,       poly_monster),
	BALL(14,      GF_POIS,  12, 2),
	BOLT(15, 20,  GF_MISSILE, 2, 6),
	BOLT(16, 20,  GF_ACID,    3, 8),
	AIM_POWER(17, charm_monster, 45),
	BOLT(18, 20,  GF_FIRE,    6, 8),
	BOLT(19, 20,  GF_COLD,    3, 8),
	BALL(20,      GF_ACID,  60, 2),
	BALL(21,      GF_ELEC,  32, 2),
	BALL(22,      GF_FIRE,  72, 2),
	BALL(23,      GF_COLD,  48, 2),
	OWN_AIMED(24, wand_of_wonder),
	AIM_POWER(25, drain_life, 125),
	BALL(26,      GF_FIRE, 100, 3),
	BALL(27,      GF_COLD,  80, 3),
	OWN_AIMED(28, wand_of_dragons_breath),
	OWN_AIMED(29, wand_of_rockets),
	SCRIPTED(30), // bare wood
	OWN_AIMED(31, wand_of_wall_building),
	AIM(32,       wall_to_mud),
};

// Tips 0 to 11, 28 and 29 need no direction; home summoning (30) asks for
// one like the aimed tips.
const device_row rod_tip_table[] = {
	SCRIPTED(0), // nothing
	CALL2(1,      detect_doors, detect_stairs),
	ON_OBJECT(2,  ident_spell),
	ACT(3,        recall_player),
	OWN(4,        device_light_room),
	ACT(5,        map_area),
	OWN(6,        rod_of_detection),
	OWN(7,        device_probing),
	CALL(8,       cure_six),
	OWN(9,        rod_of_rejuvenation),
	OWN(10,       rod_of_restoration),
	OWN(11,       device_swiftness),
	AIM(13,       teleport_monster),
	AIM(14,       disarm_trap),
	OWN_AIMED(15, device_light_beam),
	AIM(16,       sleep_monster),
	AIM(17,       slow_monster),
	AIM_POWER(18, drain_life, 75),
	AIM(19,       poly_monster),
	BOLT(20, 10,  GF_ACID, 6, 8),
	BOLT(21, 10,  GF_ELEC, 3, 8),
	BOLT(22, 10,  GF_FIRE, 8, 8),
	BOLT(23, 10,  GF_COLD, 5, 8),
	BALL(24,      GF_ACID, 60, 2),
	BALL(25,      GF_ELEC, 32, 2),
	BALL(26,      GF_FIRE, 72, 2),
	BALL(27,      GF_COLD, 48, 2),
	ACT(28,       call_chaos),
	CALL(29,      detect_traps),
	{ .num = 30, .use = device_act, .aimed = TRUE, .act = do_cmd_home_trump },
};

#undef CALL
#undef CALL2
#undef ACT
#undef POWER
#undef AIM
#undef AIM_POWER
#undef BOLT
#undef BALL
#undef ON_OBJECT
#undef TELEPORT
#undef SUMMON
#undef TIMED
#undef OWN
#undef OWN_AIMED
#undef SCRIPTED
// clang-format on

const int staff_table_rows = (int)(sizeof(staff_table) / sizeof(staff_table[0]));
const int wand_table_rows = (int)(sizeof(wand_table) / sizeof(wand_table[0]));
const int rod_tip_table_rows = (int)(sizeof(rod_tip_table) / sizeof(rod_tip_table[0]));

static const device_row *find_staff(int sval)
{
	static row_index<device_row, 256> index;
	return find_row(index, staff_table, staff_table_rows, sval);
}

static const device_row *find_wand(int sval)
{
	static row_index<device_row, 256> index;
	return find_row(index, wand_table, wand_table_rows, sval);
}

static const device_row *find_rod_tip(int tip)
{
	static row_index<device_row, 256> index;
	return find_row(index, rod_tip_table, rod_tip_table_rows, tip);
}

// The row runs, or the scripts give the kind its effect (noticed or not,
// it is never learnt then).
static void device_run(const device_row *d, item_use &w, int hook, const object_type &o)
{
	if (d && d->use) {
		w.ident = d->use(*d, w);
		return;
	}
	(void)process_hooks(hook, "(d,d)", o.tval, o.sval);
	w.ident = FALSE;
}

// ---- Staves ----

// A staff taken from a stack in the pack leaves the others their charge.
static void staff_use_charge(int item)
{
	object_type *o_ptr = get_object(item);
	o_ptr->pval--;
	if (item >= 0 && o_ptr->number > 1) {
		object_type forge;
		object_copy(&forge, o_ptr);
		forge.number = 1;
		o_ptr->pval++;
		o_ptr->number--;
		item = inven_carry(&forge, FALSE);
		msg_print("杖をまとめなおした。");
		if (item < 0) {
			inven_carry_or_drop(&forge);
			return;
		}
	}
	if (item >= 0) inven_item_charges(item);
	else floor_item_charges(-item);
}

void do_cmd_use_staff(void)
{
	int item;
	if (!charged_device_ready(staff_texts, &item, nullptr)) return;
	object_type *o_ptr = get_object(item);
	int lev = k_info[o_ptr->k_idx].level;
	sound(SOUND_ZAP);
	object_type staff;
	object_copy(&staff, o_ptr);
	item_use w{};
	device_run(find_staff(staff.sval), w, HOOK_USE, staff);

	object_used(&staff, w.ident, lev);
	if (!w.cancelled && item_is(item, staff.k_idx)) staff_use_charge(item);
}

// ---- Wands ----

void do_cmd_aim_wand(void)
{
	int item, dir;
	if (!charged_device_ready(wand_texts, &item, &dir)) return;
	object_type *o_ptr = get_object(item);
	int lev = k_info[o_ptr->k_idx].level;
	sound(SOUND_ZAP);
	object_type wand;
	object_copy(&wand, o_ptr);
	item_use w{};
	w.dir = dir;
	device_run(find_wand(wand.sval), w, HOOK_AIM, wand);

	object_used(&wand, w.ident, lev);
	// The charge is the whole stack's: one less for all of it.
	if (!item_is(item, wand.k_idx)) return;
	get_object(item)->pval--;
	if (item >= 0) inven_item_charges(item);
	else floor_item_charges(-item);
}

// ---- Rods ----

// Whether zapping the rod asks for a direction: only when the player does
// not know it needs none.
static bool rod_needs_aim(const object_type *o_ptr)
{
	if (!k_info[o_ptr->k_idx].aware) return TRUE;
	// The body's own sval, not its tip's: no body of the data has it.
	if (o_ptr->sval == 30) return FALSE;
	const device_row *d = find_rod_tip(o_ptr->pval);
	// A tip no row knows asks for one, unless its number is below all tips.
	if (!d) return o_ptr->pval >= 0;
	return d->aimed;
}

void do_cmd_zap_rod(void)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return;
	}
	int item;
	item_tester_hook = item_tester_hook_zapable;
	if (!get_item(&item, "どのロッドを振りますか? ", "使えるロッドがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->tval == TV_ROD) {
		zap_combine_rod_tip(o_ptr, item);
		return;
	}

	int dir = 0;
	if (rod_needs_aim(o_ptr) && !get_aim_dir(&dir)) return;

	u32b f4 = flags4_of(o_ptr);
	energy_use = device_energy();
	if (f4 & TR4_FAST_CAST) energy_use /= 2;

	// A body without a tip finds the empty kind record: level 0, cost 0.
	s16b tip_k = lookup_kind(TV_ROD, o_ptr->pval);
	const object_kind *tip_kind = &k_info[tip_k];
	int lev = tip_kind->level;
	if (device_failed(lev, o_ptr, "うまくロッドを使えなかった。")) return;

	int cost = tip_kind->pval;
	if (f4 & TR4_CHEAPNESS) cost /= 2;
	if (o_ptr->timeout < cost) {
		msg_print("ロッドにはまだ十分な魔力がない。");
		return;
	}
	o_ptr->timeout -= (s16b)cost;

	sound(SOUND_ZAP);
	object_type rod;
	object_copy(&rod, o_ptr);
	item_use w{};
	w.dir = dir;
	device_run(find_rod_tip(rod.pval), w, HOOK_ZAP, rod);

	object_used(&rod, w.ident, lev);
	// A cancelled effect gives its mana back.
	if (w.cancelled && item_is(item, rod.k_idx)) get_object(item)->timeout += (s16b)cost;
}

void zap_combine_rod_tip(object_type *q_ptr, int tip_item)
{
	if (p_ptr->antimagic) {
		msg_print(ANTIMAGIC_MSG);
		return;
	}
	int item;
	item_tester_hook = item_tester_hook_attachable;
	if (!get_item(&item, "どのロッドと組み合わせますか? ", "組み合わせるロッドがない。", USE_INVEN)) return;
	object_type *o_ptr = get_object(item);
	int cost = q_ptr->pval;
	if (flags4_of(o_ptr) & TR4_CHEAPNESS) cost /= 2;
	if (o_ptr->pval2 < cost) {
		msg_print("このロッドは魔力が低い。");
		return;
	}
	o_ptr->pval = q_ptr->sval;
	item_use_up(tip_item, -1);
}
