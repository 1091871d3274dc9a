// The Nether realm (冥界): its spells, one row each in spell order. Invoke
// Spirits rolls on the random effects of the Chaos realm's Wonder above 25.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon-world.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Borrowed body forms (rows of the body-form table).
#define FORM_VAMPIRE 8
#define FORM_WEREWOLF 24
#define FORM_UDUN 25

static void nether_detect_unlife(spell_ctx &c)
{
	// With no numbers to show, the spell leaves at once in info mode; without this line, looking
	// at it would cast it. The other spells that have no text of their own begin the same way.
	if (c.info) return;
	(void)detect_monsters_nonliving();
}

static void nether_detect_evil(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_evil();
}

static void nether_horrify(spell_ctx &c)
{
	// The number is worked out before the info check so that the text and the cast use the same
	// value. The cast to long in the call below is there to match its %ld.
	int power = spell_dam(c, c.L + 5, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	int dir;
	// One direction serves both effects, so the fright and the stun go the same way, and
	// cancelling here prevents both.
	if (!get_aim_dir(&dir)) return;
	(void)fear_monster(dir, power);
	(void)stun_monster(dir, power);
}

static void nether_sleep_i(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)sleep_monster(dir);
}

static void nether_reveal_invisible(spell_ctx &c)
{
	// The setter and the value passed after it must belong to the same counter; mixing two would
	// set one effect from the time left on another.
	spell_timed(c, set_tim_invis, p_ptr->tim_invis, spell_dur(c, 20, 3), 20);
}

static void nether_lethargy(spell_ctx &c)
{
	// The first number gains one for each 4 points of c.L above 5: 5 gives 3, 9 gives 4 and 25
	// gives 8. Below 5 the division rounds toward zero, so c.L 3 also gives 3 and not 2.
	spell_bolt_dice(c, spell_beam_chance(c), GF_OLD_SLOW, (c.L - 5) / 4 + 3, spell_dice(c, 6, 1));
}

static void nether_resist_poison(spell_ctx &c)
{
	spell_timed(c, set_oppose_pois, p_ptr->oppose_pois, spell_dur(c, 20, 3), 20);
}

static void nether_stinking_cloud(spell_ctx &c)
{
	// The base damage grows by one for every two points of c.L: 3 gives 11 and 20 gives 20.
	spell_ball(c, GF_POIS, spell_dam(c, c.L / 2 + 10, 1), spell_dice(c, 2, 1));
}

static void nether_resist_cold(spell_ctx &c)
{
	spell_timed(c, set_oppose_cold, p_ptr->oppose_cold, spell_dam(c, 20, 1), 20);
}

static void nether_black_dart(spell_ctx &c)
{
	// The chance of a beam is ten points lower than that of the other bolts here, so the dart
	// flies on less often. The first number of its roll is 4 at c.L 5 and 5 at c.L 6.
	spell_bolt_dice(c, spell_beam_chance(c) - 10, GF_MISSILE, (c.L - 1) / 5 + 4, spell_dam(c, 6, 1));
}

static void nether_invisibility(spell_ctx &c)
{
	// At c.L 20 the base handed to spell_dur is 10, and the die shown in the text is d20, the same
	// c.L that randint gets below.
	int base = spell_dur(c, c.L / 2, 2);
	if (spell_info_text(c, " 期間:%ld+d%d", (long)base, c.L)) return;
	// The random part is drawn once and v is added to both counters, so being unseen and seeing
	// the unseen are lengthened by the same amount. Drawing twice would make them differ.
	int v = base + randint(c.L);
	(void)set_invis(p_ptr->tim_invisible + v, 35);
	// Seeing the invisible runs on its own counter, so that a longer one
	// already running is never cut short.
	(void)set_tim_invis(p_ptr->tim_invis + v);
}

static void nether_spear_of_phantasms(spell_ctx &c)
{
	// Here the first number of the roll is scaled and the second stays at 7. The spears of
	// darkness, fire and death also let the second one grow with c.L.
	spell_beam_dice(c, GF_TURN_ALL, spell_dice(c, 5, 1), 7);
}

static void nether_levitation(spell_ctx &c)
{
	spell_timed(c, set_tim_ffall, p_ptr->tim_ffall, spell_dur(c, 20, 3), 20);
}

static void nether_sleep_ii(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters_touch();
}

static void nether_nether_bolt(spell_ctx &c)
{
	// The first number is (7 - 1) / 5 + 5 = 6 at c.L 7, and it next goes up at 11.
	spell_bolt_dice(c, spell_beam_chance(c), GF_NETHER, (c.L - 1) / 5 + 5, spell_dice(c, 8, 1));
}

static void nether_enslave_undead(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)control_one_undead(dir, c.L);
}

static void nether_icy_touch(spell_ctx &c)
{
	// There is no minus 1 in this division, so the steps fall on the multiples of 5 themselves:
	// c.L 9 gives 7 and c.L 10 gives 8, where Nether Bolt would wait until 11.
	spell_bolt_dice(c, spell_beam_chance(c), GF_ICE, c.L / 5 + 6, spell_dam(c, 8, 1));
}

static void nether_bloodlust(spell_ctx &c)
{
	int base = spell_dam(c, 25, 1);
	// The text shows one duration for both effects, but each setter below makes its own d25 roll,
	// so fury and blessing usually end at different times. With a base of 25, each gains 26 to 50
	// on top of what is left.
	if (spell_info_text(c, " 期間:%ld+d25", (long)base)) return;
	(void)set_shero(p_ptr->shero + randint(25) + base);
	(void)set_blessed(p_ptr->blessed + randint(25) + base);
}

static void nether_werewolf_form(spell_ctx &c)
{
	int base = spell_dam(c, 25, 5);
	if (spell_info_text(c, " 期間:%ld+d25", (long)base)) return;
	// Only the new duration is passed, without any time left on a form already taken, unlike the
	// counters in Bloodlust.
	spell_take_form(FORM_WEREWOLF, randint(25) + base);
}

static void nether_draining_touch(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The healing depends on drain_life reporting success, so a drain that fails gives nothing
	// back. The amount comes from c.L and not from what the monster lost: at c.L 20 the drain is
	// 40 and the healing 21 to 40.
	if (drain_life(dir, 2 * c.L)) (void)hp_player(c.L + randint(c.L));
}

static void nether_turn_undead(spell_ctx &c)
{
	// The first number of the roll is the scaled one here and the 8 is fixed, the reverse of
	// Nether Bolt.
	spell_bolt_dice(c, spell_beam_chance(c), GF_TURN_UNDEAD, spell_dice(c, 6, 1), 8);
}

static void nether_sleep_iii(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters();
}

static void nether_call_undead(spell_ctx &c)
{
	if (c.info) return;
	msg_print("アンデッド・モンスターの召喚に精神を集中した...");
	// The message is for failure only; when something answers, its arrival is the only sign. The
	// summoning level is c.L here, while Call Demon and Summon Greater Undead go by the depth of
	// the dungeon.
	if (!summon_specific_friendly(py, px, c.L, SUMMON_UNDEAD, TRUE)) msg_print("誰も呼びかけに答えない。");
}

// The monster on a new chasm flies over it or falls in.
static void chasm_monster(int y, int x)
{
	// The caller must have checked that a monster stands on this grid, since an m_idx of 0 would
	// read the entry that belongs to no monster.
	monster_type *m_ptr = &m_list[cave[y][x].m_idx];
	// The flags are looked up for race and ego together, so what the ego brings to the race is
	// counted when flight is tested.
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (r_ptr->flags7 & RF7_CAN_FLY) {
		msg_print("怪物は裂け目を飛び越えた。");
		return;
	}
	if (!(r_ptr->flags1 & RF1_UNIQUE) && !(m_ptr->mflag & MFLAG_QUEST)) msg_print("怪物が裂け目に落ちた。");
	delete_monster(y, x);
}

static void nether_open_chasm(spell_ctx &c)
{
	if (c.info) return;
	int x, y;
	// The helper fills in x before y, the reverse of the order used nearly everywhere else here.
	// Cancelling leaves before the floor is touched.
	if (!tgt_pt(&x, &y)) return;
	cave_set_feat(y, x, FEAT_DARK_PIT);
	msg_print("床に裂け目が現れた！");
	// The monster is dealt with after the floor has changed and before the objects, so the
	// messages follow the order of the fall.
	if (cave[y][x].m_idx) chasm_monster(y, x);

	// Everything but the artifacts falls; the walk is bounded by the list's
	// size, whatever the links say.
	s16b next = 0;
	for (int o_idx = cave[y][x].o_idx, n = 0; o_idx > 0 && o_idx < o_max && n < max_o_idx; o_idx = next, n++) {
		object_type *o_ptr = &o_list[o_idx];
		// The link is read before the object can be deleted. Afterwards the entry no longer
		// belongs to this pile, and following its link could end the walk early or lead it
		// elsewhere.
		next = o_ptr->next_o_idx;
		if (!artifact_p(o_ptr)) {
			delete_object_idx(o_idx);
			continue;
		}
		// Artifacts stay on the grid in either case. Only a marked one is named, so the message
		// does not give away an object that has not been noticed.
		if (!o_ptr->marked) continue;
		char o_name[160];
		object_desc(o_name, o_ptr, FALSE, 0);
		msg_format("%sは裂け目の上に浮かんでいる。", o_name);
	}
}

static void nether_dark_bolt(spell_ctx &c)
{
	// The first number is fixed at 8, so c.L does not enter the roll here except through the
	// helpers that are given c.
	spell_bolt_dice(c, spell_beam_chance(c), GF_DARK, 8, spell_dice(c, 8, 2));
}

static void nether_vampiric_form(spell_ctx &c)
{
	int base = spell_dam(c, 20, 3);
	if (spell_info_text(c, " 期間:%ld+d15", (long)base)) return;
	spell_take_form(FORM_VAMPIRE, randint(15) + base);
}

static void nether_spear_of_darkness(spell_ctx &c)
{
	// The second number is c.L / 5 + 8, which is 12 at c.L 23 and 13 at c.L 25. Raise Dead calls
	// this function too, so a change here also changes that spell.
	spell_beam_dice(c, GF_DARK, spell_dice(c, 8, 1), c.L / 5 + 8);
}

static void nether_raise_dead(spell_ctx &c)
{
	// Info mode stops here and never reaches the spear at the end, so the spear's numbers are not
	// shown for this spell.
	if (c.info) return;
	int dir;
	// Cancelling gives up the spear as well, because it is thrown only after this line. The ball
	// itself has strength 1 and radius 0: it is there to carry the raising, not to do damage.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_RAISE, dir, 1, 0);
	// Then the Spear of Darkness, which asks for its direction again (the
	// one chosen stands for the rest of the command).
	nether_spear_of_darkness(c);
}

static void nether_banish(spell_ctx &c)
{
	// The product is taken before the halving, which keeps the odd half: c.L 25 gives 75 / 2 = 37,
	// where 3 * (25 / 2) would give 36.
	if (c.info) return;
	(void)banish_monsters(3 * c.L / 2);
}

static void nether_dispel_good(spell_ctx &c)
{
	// At c.L 33 the base is 132. Dispel Life uses the same sum and differs only in which monsters
	// it hurts.
	int dam = spell_dam(c, 4 * c.L, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	(void)dispel_good(dam);
}

static void nether_genocide(spell_ctx &c)
{
	if (c.info) return;
	(void)genocide(TRUE);
}

static void nether_detect_monsters(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void nether_hypnotic_gaze(spell_ctx &c)
{
	// The charm is tried at the full c.L; Thralldom below takes the same steps but calls a
	// different charm at half that strength.
	if (c.info) return;
	msg_print("催眠眼の能力を得た...");
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)charm_monster(dir, c.L);
}

static void nether_piercing_gaze(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void nether_sense_magic(spell_ctx &c)
{
	if (c.info) return;
	(void)psychometry();
}

static void nether_detection(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_all();
}

static void nether_telepathy(spell_ctx &c)
{
	spell_timed(c, set_tim_esp, p_ptr->tim_esp, spell_dur(c, 25, 5), 30);
}

static void nether_clairvoyance(spell_ctx &c)
{
	if (c.info) return;
	wiz_lite();
}

static void nether_resist_fire(spell_ctx &c)
{
	spell_timed(c, set_oppose_fire, p_ptr->oppose_fire, spell_dam(c, 20, 1), 20);
}

static void nether_fiery_aura(spell_ctx &c)
{
	spell_timed(c, set_tim_fire_aura, p_ptr->tim_fire_aura, spell_dam(c, 10, 1), 10);
}

static void nether_spear_of_fire(spell_ctx &c)
{
	// The second number goes up at the multiples of 5: c.L 15 gives 3 + 8 = 11.
	spell_beam_dice(c, GF_FIRE, spell_dice(c, 7, 1), c.L / 5 + 8);
}

static void nether_fireball(spell_ctx &c)
{
	// Both damage and radius start from c.L: at 21 the bases are 101 and 21 / 10 + 2 = 4.
	spell_ball(c, GF_FIRE, spell_dam(c, c.L + 80, 1), spell_dice(c, c.L / 10 + 2, 1));
}

static void nether_call_demon(spell_ctx &c)
{
	// The demon's level comes from dun_level and not from c.L, so the same caster gets stronger
	// help deeper down.
	if (c.info) return;
	msg_print("デーモンを召喚した。");
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_DEMON, TRUE);
}

static void nether_flame_of_udun(spell_ctx &c)
{
	int base = spell_dur(c, 20, 3);
	if (spell_info_text(c, " 期間:%ld+d15", (long)base)) return;
	// The text above promises d15 and the roll here must match it; the base is shared, but the die
	// is written out in both places.
	spell_take_form(FORM_UDUN, randint(15) + base);
}

static void nether_hellfire(spell_ctx &c)
{
	int dam = spell_dam(c, 666, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	// A cancelled aim leaves here, before the ball and before the price, so it costs no hit
	// points.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_HELL_FIRE, dir, dam, spell_dice(c, 3, 1));
	// The caster loses 51 to 100 hit points, an amount the info text does not mention. The ball
	// has already been fired by then, so it goes off even if this hit kills the caster, and the
	// string then names the cause of death.
	take_hit(50 + randint(50), "地獄の劫火の呪文を唱えた疲労");
}

static void nether_confuse(spell_ctx &c)
{
	// The product comes first here too: c.L 5 gives 15 / 2 = 7 as the base.
	int power = spell_dam(c, 3 * c.L / 2, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)confuse_monster(dir, power);
}

static void nether_thralldom(spell_ctx &c)
{
	// The strength passed is c.L / 2, rounded down, so c.L 9 tries with only 4. That is the price
	// for a bond meant to last, compared with Hypnotic Gaze.
	if (c.info) return;
	msg_print("催眠眼の能力を得た。");
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)star_charm_monster(dir, c.L / 2);
}

static void nether_polymorph_other(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)poly_monster(dir);
}

static void nether_polymorph_self(spell_ctx &c)
{
	if (c.info) return;
	do_poly_self();
}

static void nether_plague(spell_ctx &c)
{
	// The spell asks for no direction: project_hack strikes the monsters in view with the same
	// damage.
	int dam = spell_dam(c, 130, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	(void)project_hack(GF_POIS, dam);
}

static void nether_ravage_soul(spell_ctx &c)
{
	// At c.L 31 this is 31 / 10 + 8 = 11 dice. The radius of the ball is 0, so only the grid it
	// lands on is struck.
	int num = c.L / 10 + 8, sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_NETHER, dir, damroll(num, sides), 0);
}

static void nether_absorb_light(spell_ctx &c)
{
	// The healing is rolled whether or not there was any light to put out. At c.L 10 it is 3d8, so
	// between 3 and 24 hit points.
	if (c.info) return;
	(void)unlite_area(10, c.P + 5);
	(void)hp_player(damroll(c.L / 5 + 1, 8));
}

// Draining a device: a rod body holds its mana in its timeout, which fills
// back up with time, so an empty one is still recharging; a staff or wand
// gives its charges times the level of its kind.
static void nether_drain_magic(spell_ctx &c)
{
	if (c.info) return;
	// The hook must be set right before the prompt, since it is what limits the choice to items
	// that can be recharged, and the code below relies on that limit.
	item_tester_hook = item_tester_hook_recharge;
	int item;
	// Nothing has changed yet, so cancelling or having no fitting item costs nothing here. The
	// choice may come from the pack or the floor, and get_object resolves both.
	if (!get_item(&item, "どのアイテムから吸収しますか? ", "吸収できるアイテムを持っていない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->tval == TV_ROD_MAIN) {
		if (o_ptr->timeout < 1) {
			msg_print("充填中のロッドからは吸収できない。");
		} else {
			// The timeout is taken as mana one for one and then cleared, so the rod must fill up
			// from nothing.
			p_ptr->csp += o_ptr->timeout;
			o_ptr->timeout = 0;
		}
	} else {
		if (o_ptr->pval < 1) {
			msg_print("魔力が残っていない！");
		} else {
			// Five charges in a kind of level 20 give 100 mana. The gain is added before the
			// charges are cleared on the next line, as the sum needs them.
			p_ptr->csp += o_ptr->pval * k_info[o_ptr->k_idx].level;
			o_ptr->pval = 0;
		}
		// The mark is set for a staff or wand that was already empty as well, since the message
		// has just told the player so. Rods do not get it.
		o_ptr->ident |= IDENT_EMPTY;
	}
	// The cap is applied once, after either branch, and what does not fit is lost: 30 mana of 80
	// plus 100 drained makes 130 and is cut to 80.
	if (p_ptr->csp > p_ptr->msp) p_ptr->csp = p_ptr->msp;
	// A drained item may now match another in the pack, so combining and reordering are asked for,
	// and the inventory window is redrawn to show the change.
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN;
}

static void nether_spear_of_death(spell_ctx &c)
{
	// Compared with Spear of Darkness, both numbers start one step or more lower: at c.L 15 the
	// second is 3 + 7 = 10.
	spell_beam_dice(c, GF_NETHER, spell_dice(c, 5, 1), c.L / 5 + 7);
}

static void nether_restore_life(spell_ctx &c)
{
	// The number shown is only the healing. The lost experience is restored as well, whatever the
	// hit points are.
	int heal = spell_dam(c, 300, 1);
	if (spell_info_text(c, " 回復:%ld", (long)heal)) return;
	(void)restore_level();
	(void)hp_player(heal);
}

static void nether_nightfall(spell_ctx &c)
{
	spell_ball(c, GF_DARK, spell_dam(c, 200, 1), spell_dice(c, 5, 1));
}

static void nether_blood_curse(spell_ctx &c)
{
	// The value is worked out once, from the hit points before the cast, and used for both the
	// ball and the price. Reading chp again later could make the two differ. With 101 hit points
	// the base is 50, and the info text changes as the caster is hurt or healed.
	int v = spell_dam(c, p_ptr->chp / 2, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)v)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MISSILE, dir, v, 0);
	// The price is paid after the ball has been fired, so the blow lands even if it kills the
	// caster too. A cancelled aim never gets this far.
	take_hit(v, "血の呪いの詠唱");
}

static void nether_wraithworld(spell_ctx &c)
{
	// The scaled number is the size of the die and not a fixed time: at c.L 42 its base is 21. The
	// 5 is certain, and as randint gives at least 1, a cast adds 6 or more to the time left.
	int sides = spell_dur(c, c.L / 2, 1);
	if (spell_info_text(c, " 期間:5+d%ld", (long)sides)) return;
	(void)set_shadow(p_ptr->tim_wraith + 5 + randint(sides));
}

static void nether_invoke_spirits(spell_ctx &c)
{
	// The die is drawn in info mode too; the spell's power does not count.
	int die = randint(100) + c.L / 5;
	if (c.info) return;
	int dir;
	// The direction is asked for before the result is known, even though the first three outcomes
	// do not use it. Cancelling escapes a bad roll without revealing it.
	if (!get_aim_dir(&dir)) return;
	msg_print("あなたは死者たちの力を招集した...");
	if (die > 100) msg_print("あなたはおどろおどろしい力のうねりを感じた！");
	// The tests run upwards, each taking what the ones before left: up to 7, 8 to 13, 14 to 25,
	// then the rest. As c.L / 5 is added to the die, the lowest roll climbs: at c.L 35 it is 8, so
	// this branch can no longer come up. At c.L 40 the range is 9 to 108.
	if (die < 8) {
		msg_print("なんてこった！あなたの周りの地面から朽ちた人影が立ち上がってきた！");
		(void)summon_specific(py, px, dun_level, SUMMON_UNDEAD);
	} else if (die < 14) {
		// The fright lasts 5 to 8 more turns on top of what is left, and the confusion in the next
		// branch follows the same sum.
		msg_print("名状し難い邪悪な存在があなたの心を通り過ぎて行った...");
		(void)set_afraid(p_ptr->afraid + 4 + randint(4));
	} else if (die < 26) {
		msg_print("あなたの頭に大量の幽霊たちの騒々しい声が押し寄せてきた...");
		(void)set_confused(p_ptr->confused + 4 + randint(4));
	} else {
		// These are this spell's own strengths for the shared effects, in the order the struct
		// expects. With c.L 20 and c.P 5 they are 75, 130, 120, 150 and 310. The die goes along
		// unchanged, so the shared function sees only values from 26 up.
		const wonder_numbers w = { 75, c.L + 100 + 2 * c.P, 120, 150, 300 + 2 * c.P };
		wonder_effect(c, die, dir, w);
	}
	// The limit is 31 and not 26, so the voice is heard after the three bad outcomes and also
	// after the lowest of the shared effects, from 26 to 30.
	if (die < 31) msg_print("陰欝な声がクスクス笑う。「もうすぐおまえは我々の仲間になるだろう。弱き者よ。」");
}

static void nether_vampiric_branding(spell_ctx &c)
{
	if (c.info) return;
	brand_weapon(3);
}

static void nether_dispel_life(spell_ctx &c)
{
	int dam = spell_dam(c, 4 * c.L, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	(void)dispel_living(dam);
}

static void nether_word_of_destruction(spell_ctx &c)
{
	if (c.info) return;
	// The radius is 15, against 10 for The Horns of Ylmir in the Music realm, which calls the same
	// function.
	destroy_area(py, px, 15, TRUE);
}

static void nether_summon_greater_undead(spell_ctx &c)
{
	// As with Call Demon the level is that of the dungeon, but the summon type leaves out uniques.
	if (c.info) return;
	msg_print("強力なアンデッドを召喚した。");
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_HI_UNDEAD_NO_UNIQUES, TRUE);
}

static void nether_mass_genocide(spell_ctx &c)
{
	if (c.info) return;
	(void)mass_genocide(TRUE);
}

// clang-format off
static const spell_row nether_spells[64] = {
	{ 0, "Detect Unlife", "無生命感知",
		"Detects the monsters near you that have no life in them.",
		"近くの生命を持たないモンスターを感知する。",
		0, 1, 1, 10, 4, nether_detect_unlife },
	{ 1, "Detect Evil", "邪悪探知",
		"Detects the evil monsters near you.",
		"近くの邪悪なモンスターを感知する。",
		0, 1, 1, 20, 4, nether_detect_evil },
	{ 2, "Horrify", "恐慌",
		"Frightens and stuns a monster.",
		"敵一体を恐怖させ、朦朧とさせる。",
		0, 1, 2, 15, 4, nether_horrify },
	{ 3, "Sleep I", "スリープ(I)",
		"Puts a monster to sleep.",
		"敵一体を眠らせる。",
		0, 1, 2, 25, 4, nether_sleep_i },
	{ 4, "Reveal Invisible", "透明存在看破",
		"Lets you see invisible things for a while.",
		"一定時間、透明なものが見えるようになる。",
		0, 3, 2, 25, 4, nether_reveal_invisible },
	{ 5, "Lethargy", "倦怠",
		"Fires a bolt or a beam that slows monsters down.",
		"敵を減速させるボルトもしくはビームを放つ。",
		0, 3, 3, 27, 4, nether_lethargy },
	{ 6, "Resist Poison", "耐毒",
		"Gives you resistance to poison for a while.",
		"一定時間、毒への耐性を得る。",
		0, 3, 3, 27, 4, nether_resist_poison },
	{ 7, "Stinking Cloud", "悪臭雲",
		"Fires a ball of poisonous gas.",
		"毒ガスの球を放つ。",
		0, 3, 3, 28, 4, nether_stinking_cloud },
	{ 8, "Resist Cold", "耐冷",
		"Gives you resistance to cold for a while.",
		"一定時間、冷気への耐性を得る。",
		1, 5, 4, 29, 4, nether_resist_cold },
	{ 9, "Black Dart", "黒い矢",
		"Fires a dart of dark magic that now and then flies on as a beam.",
		"暗黒の魔力の矢を放つ。時にはビームとなって敵を貫く。",
		1, 5, 4, 30, 4, nether_black_dart },
	{ 10, "Invisibility", "透明化",
		"Makes you invisible and lets you see invisible things for a while.",
		"一定時間、透明になり、透明なものも見えるようになる。",
		1, 5, 5, 32, 4, nether_invisibility },
	{ 11, "Spear of Phantasms", "幻影のスピア",
		"Fires a beam of phantasms that fills monsters with terror.",
		"敵を恐怖に陥れる幻影のビームを放つ。",
		1, 5, 5, 34, 4, nether_spear_of_phantasms },
	{ 12, "Levitation", "浮遊",
		"Lets you float above the ground for a while.",
		"一定時間、宙に浮かぶことができる。",
		1, 7, 6, 36, 4, nether_levitation },
	{ 13, "Sleep II", "スリープ(II)",
		"Puts the monsters next to you to sleep.",
		"隣接する敵を眠らせる。",
		1, 7, 7, 38, 4, nether_sleep_ii },
	{ 14, "Nether Bolt", "地獄の矢",
		"Fires a bolt or a beam of nether.",
		"地獄のボルトもしくはビームを放つ。",
		1, 7, 7, 38, 4, nether_nether_bolt },
	{ 15, "Enslave Undead", "アンデッド従属",
		"Bends an undead monster to your will.",
		"アンデッド一体を自分の意のままに従わせる。",
		1, 7, 7, 38, 4, nether_enslave_undead },
	{ 16, "Icy Touch", "氷の手",
		"Fires a bolt or a beam of ice.",
		"氷のボルトもしくはビームを放つ。",
		2, 9, 6, 38, 4, nether_icy_touch },
	{ 17, "Bloodlust", "血の渇き",
		"Fills you with a blessed berserk fury for a while.",
		"一定時間、狂戦士の怒りと祝福を得る。",
		2, 9, 7, 38, 4, nether_bloodlust },
	{ 18, "Werewolf Form", "人狼変化",
		"Turns you into a werewolf for a while.",
		"一定時間、人狼に変身する。",
		2, 9, 7, 40, 4, nether_werewolf_form },
	{ 19, "Draining Touch", "吸収の手",
		"Drains the life of a monster and heals you with it.",
		"敵の生命力を吸い取り、自分の体力を回復する。",
		2, 11, 8, 42, 4, nether_draining_touch },
	{ 20, "Turn Undead", "パニック・アンデッド",
		"Fires a bolt or a beam that makes undead monsters flee.",
		"アンデッドを恐怖させて逃げ出させるボルトもしくはビームを放つ。",
		2, 11, 9, 42, 4, nether_turn_undead },
	{ 21, "Sleep III", "スリープ(III)",
		"Puts every monster in sight to sleep.",
		"視界内の全ての敵を眠らせる。",
		2, 13, 9, 45, 4, nether_sleep_iii },
	{ 22, "Call Undead", "アンデッド召喚",
		"Calls up undead monsters to serve you.",
		"自分に仕えるアンデッドを召喚する。",
		2, 15, 11, 45, 4, nether_call_undead },
	{ 23, "Open Chasm", "亀裂",
		"Opens a chasm in the floor that swallows what does not fly over it.",
		"床に裂け目を開き、飛び越えられないものを飲み込む。",
		2, 15, 12, 50, 4, nether_open_chasm },
	{ 24, "Dark Bolt", "闇の矢",
		"Fires a bolt or a beam of darkness.",
		"暗黒のボルトもしくはビームを放つ。",
		3, 15, 14, 50, 5, nether_dark_bolt },
	{ 25, "Vampiric Form", "吸血鬼変化",
		"Turns you into a vampire for a while.",
		"一定時間、吸血鬼に変身する。",
		3, 17, 15, 55, 7, nether_vampiric_form },
	{ 26, "Raise Dead", "死者蘇生",
		"Raises the corpses ahead of you as your servants, then hurls a spear of darkness.",
		"前方の死体を自分のしもべとして蘇らせ、続けて闇の槍を放つ。",
		3, 21, 16, 60, 7, nether_raise_dead },
	{ 27, "Spear of Darkness", "闇の槍",
		"Fires a beam of darkness.",
		"暗黒のビームを放つ。",
		3, 23, 20, 65, 9, nether_spear_of_darkness },
	{ 28, "Banish", "消滅",
		"Sends the monsters around you far away.",
		"周囲の敵を遠くへ消し去る。",
		3, 25, 25, 70, 12, nether_banish },
	{ 29, "Dispel Good", "善良退散",
		"Hurts every good monster in sight.",
		"視界内の全ての善良なモンスターにダメージを与える。",
		3, 33, 25, 90, 15, nether_dispel_good },
	{ 30, "Genocide", "抹殺",
		"Removes every monster of a chosen symbol from the level, at a cost in hit points.",
		"指定した文字のモンスターを現在の階から消し去る。体力を消耗する。",
		3, 39, 32, 95, 20, nether_genocide },
	{ 31, "Detect Monsters", "モンスター感知",
		"Detects the visible monsters near you.",
		"近くの見えるモンスターを感知する。",
		4, 1, 1, 10, 4, nether_detect_monsters },
	{ 32, "Hypnotic Gaze", "催眠眼",
		"Charms a monster with your gaze.",
		"眼差しで敵一体を魅了する。",
		4, 9, 5, 35, 4, nether_hypnotic_gaze },
	{ 33, "Piercing Gaze", "透視眼",
		"Maps the dungeon around you.",
		"周囲のダンジョンの地形を知る。",
		4, 11, 7, 45, 4, nether_piercing_gaze },
	{ 34, "Sense Magic", "魔法感知",
		"Senses whether an item is good or bad.",
		"アイテムの良し悪しを感じ取る。",
		4, 15, 10, 55, 4, nether_sense_magic },
	{ 35, "Detection", "感知",
		"Detects the monsters, traps, doors, stairs and treasure near you.",
		"近くのモンスター、罠、扉、階段、財宝を感知する。",
		4, 20, 10, 60, 4, nether_detection },
	{ 36, "Telepathy", "テレパシー",
		"Lets you sense the minds around you for a while.",
		"一定時間、周囲の心を感じ取ることができる。",
		4, 25, 20, 70, 4, nether_telepathy },
	{ 37, "Clairvoyance", "千里眼",
		"Lights up and maps the whole level.",
		"現在の階全体を照らし、地形を知る。",
		4, 35, 50, 85, 4, nether_clairvoyance },
	{ 38, "Resist Fire", "耐火",
		"Gives you resistance to fire for a while.",
		"一定時間、火炎への耐性を得る。",
		5, 5, 4, 30, 4, nether_resist_fire },
	{ 39, "Fiery Aura", "炎のオーラ",
		"Wraps you in an aura of fire that burns your attackers.",
		"攻撃してきた敵を焼く炎のオーラを身にまとう。",
		5, 7, 5, 35, 4, nether_fiery_aura },
	{ 40, "Spear of Fire", "火炎の槍",
		"Fires a beam of fire.",
		"炎のビームを放つ。",
		5, 15, 8, 45, 4, nether_spear_of_fire },
	{ 41, "Fireball", "ファイア・ボール",
		"Fires a ball of fire.",
		"炎の球を放つ。",
		5, 21, 13, 55, 4, nether_fireball },
	{ 42, "Call Demon", "悪魔召喚",
		"Calls up demons to serve you.",
		"自分に仕える悪魔を召喚する。",
		5, 25, 20, 60, 10, nether_call_demon },
	{ 43, "Flame of Udun", "ウドゥンの火焔",
		"Clothes you in the shape of a fiery demon for a while.",
		"一定時間、炎の悪魔の姿に変身する。",
		5, 39, 50, 90, 50, nether_flame_of_udun },
	{ 44, "Hellfire", "地獄の業火",
		"Fires a huge ball of hellfire that exhausts you badly.",
		"巨大な地獄の業火の球を放つ。自分もひどく疲労する。",
		5, 45, 75, 95, 50, nether_hellfire },
	{ 45, "Confuse", "パニック",
		"Confuses a monster.",
		"敵一体を混乱させる。",
		6, 5, 4, 30, 4, nether_confuse },
	{ 46, "Thralldom", "隷属",
		"Binds a monster to you as a lasting companion.",
		"敵一体を隷属させ、永続的な仲間にする。",
		6, 9, 7, 40, 4, nether_thralldom },
	{ 47, "Polymorph Other", "チェンジ・モンスター",
		"Turns a monster into a monster of another kind.",
		"敵を別の種類のモンスターに変える。",
		6, 19, 12, 55, 4, nether_polymorph_other },
	{ 48, "Polymorph Self", "自己変容",
		"Changes your own body in ways no one can foresee.",
		"自分の肉体を予想のつかない形に変化させる。",
		6, 21, 12, 60, 10, nether_polymorph_self },
	{ 49, "Plague", "疫病",
		"Poisons every monster in sight.",
		"視界内の全ての敵を毒で冒す。",
		6, 23, 15, 65, 10, nether_plague },
	{ 50, "Ravage Soul", "魂破壊",
		"Tears at the soul of a monster with a burst of nether.",
		"地獄の力を炸裂させ、敵一体の魂を引き裂く。",
		6, 31, 20, 80, 10, nether_ravage_soul },
	{ 51, "Absorb Light", "光吸収",
		"Darkens the area around you and heals you with the light it drinks.",
		"周囲を暗くし、吸い取った光で体力を回復する。",
		7, 3, 5, 30, 4, nether_absorb_light },
	{ 52, "Drain Magic", "魔法吸収",
		"Drains the magic of a wand, staff or rod into your own mana.",
		"魔法棒、杖、ロッドの魔力を吸い取り、自分の魔力にする。",
		7, 7, 5, 40, 4, nether_drain_magic },
	{ 53, "Spear of Death", "デス・スピア",
		"Fires a beam of nether.",
		"地獄のビームを放つ。",
		7, 15, 10, 55, 4, nether_spear_of_death },
	{ 54, "Restore Life", "生命力復活",
		"Restores your lost experience and heals you.",
		"失った経験値を回復し、体力も回復する。",
		7, 23, 25, 65, 10, nether_restore_life },
	{ 55, "Nightfall", "逢魔ヶ刻",
		"Fires a great ball of darkness.",
		"巨大な暗黒の球を放つ。",
		7, 31, 30, 80, 15, nether_nightfall },
	{ 56, "Blood Curse", "血の呪い",
		"Strikes a monster with half your hit points, which you lose as well.",
		"自分の体力の半分の威力で敵を攻撃する。自分も同じだけ傷つく。",
		7, 39, 40, 90, 20, nether_blood_curse },
	{ 57, "Wraithworld", "幽鬼界",
		"Turns you into a wraith that can pass through walls for a while.",
		"一定時間、壁を通り抜けられる幽体になる。",
		7, 42, 50, 95, 20, nether_wraithworld },
	{ 58, "Invoke Spirits", "悪霊召喚",
		"Calls on the spirits of the dead for a random effect, which may turn against you.",
		"死者の霊を呼び出してランダムな効果を起こす。自分に災いが及ぶこともある。",
		8, 11, 10, 40, 4, nether_invoke_spirits },
	{ 59, "Vampiric Branding", "吸血属性付与",
		"Makes your wielded weapon thirst for the blood of your foes.",
		"装備している武器に敵の血を吸う力を与える。",
		8, 21, 15, 50, 6, nether_vampiric_branding },
	{ 60, "Dispel Life", "生者退散",
		"Hurts every living monster in sight.",
		"視界内の全ての生命あるモンスターにダメージを与える。",
		8, 25, 25, 60, 8, nether_dispel_life },
	{ 61, "Word of Destruction", "破壊の言葉",
		"Shatters the dungeon around you, burying the monsters near you.",
		"周囲のダンジョンを粉々にし、近くの敵を消し去る。",
		8, 33, 30, 70, 10, nether_word_of_destruction },
	{ 62, "Summon Greater Undead", "*アンデッド召喚*",
		"Calls up powerful undead to serve you.",
		"自分に仕える強力なアンデッドを召喚する。",
		8, 39, 60, 90, 35, nether_summon_greater_undead },
	{ 63, "Mass Genocide", "周辺抹殺",
		"Removes every monster near you, at a cost in hit points.",
		"周囲の全てのモンスターを消し去る。体力を消耗する。",
		8, 44, 60, 95, 30, nether_mass_genocide },
};
// clang-format on

const realm_spells nether_realm = { nether_spells, 64, "あなたは不明な冥界の呪文 %d を唱えた。" };

// The spell number is the row's place in nether_spells, so rows must stay in order and the 64 in
// nether_realm must match the table. The realm constant has to be the one whose table is meant,
// since the number alone would fit a row in another realm as well.
void cast_nether_spell(int spell, byte level)
{
	run_spell_row(REALM_NETHER, spell, level);
}
