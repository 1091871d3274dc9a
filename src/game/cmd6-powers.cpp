// The shapes of activation rows, shared by the fixed artifacts' table and
// the random-artifact powers' table: bolts, balls, drains, aimed powers,
// routines with their texts, timed effects, cures, hastes, resistances and
// heals, each giving its recharge; then the powers both tables carry with
// texts of their own.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// A zero rand skips the draw, so a fixed time uses up no random number. With { 90, 89 } the result
// runs from 90 to 179; with { 0, 400 } it is 400.
int use_turns_value(use_turns t)
{
	return t.rand ? randint(t.rand) + t.plus : t.plus;
}

// Each resistance makes its own draw on top of the turns it has left, so the five can run out at
// different times. With base 40 and plus 40 each gains 41 to 80 turns.
void all_temporary_resistances(int base, int plus)
{
	(void)set_oppose_acid(p_ptr->oppose_acid + randint(base) + plus);
	(void)set_oppose_elec(p_ptr->oppose_elec + randint(base) + plus);
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(base) + plus);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(base) + plus);
	(void)set_oppose_pois(p_ptr->oppose_pois + randint(base) + plus);
}

// Either text may be null, and rows that give none print nothing.
static void power_texts(const power_row &p)
{
	if (p.text) msg_print(p.text);
	if (p.text2) msg_print(p.text2);
}

// ---- The shapes that repeat ----

int power_bolt(const power_row &p)
{
	// The recharge is drawn before the damage, and both before the aim.
	int recharge = use_turns_value(p.recharge);
	// Kept in its own statement because C++ does not fix the order in which call arguments are
	// evaluated.
	int dam = use_roll_value(p.dam);
	return activation_bolt(p.text, p.gf, dam, recharge);
}

int power_ball(const power_row &p)
{
	int recharge = use_turns_value(p.recharge);
	return activation_ball(p.text, p.gf, use_roll_value(p.dam), p.rad, recharge);
}

// POWER_DRAINS rows hold flat damage and a flat recharge, so the order in which these arguments
// are evaluated does not matter.
int power_drains(const power_row &p)
{
	power_texts(p);
	return activation_drains(use_roll_value(p.dam), p.arg, use_turns_value(p.recharge));
}

// The text comes before the prompt, so it is seen even when the player then refuses to aim.
int power_aimed(const power_row &p)
{
	power_texts(p);
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)p.on(dir);
	return use_turns_value(p.recharge);
}

int power_aimed_power(const power_row &p)
{
	power_texts(p);
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)p.aim_with(dir, p.arg);
	return use_turns_value(p.recharge);
}

// An aimed power as strong as the character's level.
int power_aimed_at_level(const power_row &p)
{
	int lev = p_ptr->lev;
	int dir;
	if (!get_aim_dir(&dir)) return ACTIVATION_CANCELLED;
	(void)p.aim_with(dir, lev);
	return use_turns_value(p.recharge);
}

// The routine's result is dropped: the recharge is the same whether or not it had any effect.
int power_call(const power_row &p)
{
	power_texts(p);
	(void)p.call();
	return use_turns_value(p.recharge);
}

int power_deed(const power_row &p)
{
	power_texts(p);
	p.deed();
	return use_turns_value(p.recharge);
}

// Here the routine takes the row's arg instead of a direction, so nothing is asked first.
int power_with(const power_row &p)
{
	power_texts(p);
	(void)p.on(p.arg);
	return use_turns_value(p.recharge);
}

// The new time is added to what the counter already holds, so repeated uses add up. Base 30 and
// plus 25 give 26 to 55 more turns.
int power_timed(const power_row &p)
{
	(void)p.set(p_ptr->*p.counter + randint(p.base) + p.plus);
	return use_turns_value(p.recharge);
}

// POWER_CURE leaves recharge at zero, so these rows return 0.
int power_cure(const power_row &p)
{
	(void)p.set(0);
	return use_turns_value(p.recharge);
}

int power_haste(const power_row &p)
{
	power_texts(p);
	(void)haste_player(p.base, p.plus);
	return use_turns_value(p.recharge);
}

int power_resist(const power_row &p)
{
	power_texts(p);
	all_temporary_resistances(p.base, p.plus);
	return use_turns_value(p.recharge);
}

int power_heal(const power_row &p)
{
	power_texts(p);
	(void)hp_player(use_roll_value(p.dam));
	(void)set_cut(0);
	return use_turns_value(p.recharge);
}

int power_recall(const power_row &p)
{
	activation_recall(p.text);
	return use_turns_value(p.recharge);
}

int power_by_kind(const power_row &)
{
	return ACTIVATION_BY_KIND;
}

// ---- Powers both tables carry ----

int power_map_and_light(const power_row &p)
{
	power_texts(p);
	map_area();
	(void)lite_area(damroll(2, 15), 3);
	return randint(50) + 49;
}

// At level 30 this adds 91 to 115 turns.
int power_protection(const power_row &p)
{
	power_texts(p);
	(void)set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev);
	return randint(225) + 224;
}

int power_dispel_evil(const power_row &p)
{
	power_texts(p);
	(void)dispel_evil(p_ptr->lev * 5);
	return randint(300) + 299;
}

int power_genocide(const power_row &p)
{
	power_texts(p);
	(void)genocide(TRUE);
	return 500;
}

int power_mass_genocide(const power_row &p)
{
	power_texts(p);
	(void)mass_genocide(TRUE);
	return 1000;
}

int power_turn_monsters(const power_row &)
{
	(void)turn_monsters(p_ptr->lev + 40);
	return 3 * p_ptr->lev + 30;
}

// The cut is halved and then lowered by 50: 200 becomes 50, and 100 or less comes out at zero or
// below.
int power_cure_wounds(const power_row &p)
{
	power_texts(p);
	(void)hp_player(damroll(4, 8));
	(void)set_cut((p_ptr->cut / 2) - 50);
	return randint(3) + 2;
}

int power_cure_fear_and_poison(const power_row &p)
{
	power_texts(p);
	(void)set_afraid(0);
	(void)set_poisoned(0);
	return 5;
}

// The routine's result decides here: a false one counts as a refusal and costs no recharge.
int power_identify(const power_row &p)
{
	power_texts(p);
	return ident_spell() ? 10 : ACTIVATION_CANCELLED;
}

int power_wayfinding(const power_row &p)
{
	power_texts(p);
	(void)detect_all();
	(void)probing();
	(void)identify_fully();
	return 1000;
}
