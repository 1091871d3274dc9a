// The Magery realm (魔道): its spells, one row each in spell order.
//
// Bolts, balls and beams of every element, detection and identification,
// teleportation, shields and reflection, earth-shaping, lore and
// destruction. Held here: the shapes the spells share (bolts that may beam,
// aimed bolts and balls, the eight-way volleys), the monster lore that the
// Shadow realm borrows, the spell bodies in spell order and the table.
#include "magic/cmd5-spell.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon-world.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// Draws of Anarchy Force's direction before it gives up on a real one.
#define ANARCHY_DIR_DRAWS 100

// ---- Shared shapes ----

// A bolt that becomes a beam with the given chance: XdY with a computed Y.
static void bolt_or_beam_dice(spell_ctx &c, int prob, int typ, int n, int sides)
{
	// A true result means the call was a request for the description text, so the function ends
	// before the direction prompt and before a die is rolled. The cast to long matches the %ld in
	// the format.
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)sides)) return;
	int dir;
	// A refused direction ends the spell here with nothing rolled or fired.
	if (!get_aim_dir(&dir)) return;
	// The damage is rolled once per call, so a shot that turns into a beam carries one figure
	// along its whole path.
	fire_bolt_or_beam(prob, typ, dir, damroll(n, sides));
}

// A ball the caster aims, or (aimed false) one centred on the caster.
static void magery_ball(spell_ctx &c, cptr fmt, bool aimed, int typ, int dam, int rad)
{
	// The caller's format must hold exactly one %ld, since the damage is handed over as a long.
	// This test comes before the prompt so that asking for the text never asks for a direction.
	if (spell_info_text(c, fmt, (long)dam)) return;
	// Direction 0 stays in place for the unaimed form and makes the ball burst on the caster's own
	// grid.
	int dir = 0;
	// The short circuit matters: with aimed false the prompt is not reached, so a centred ball
	// cannot be cancelled by the player.
	if (aimed && !get_aim_dir(&dir)) return;
	fire_ball(typ, dir, dam, rad);
}

// The eight real directions, 1..9 without 5.
static bool real_dir(int d)
{
	// Loops that run from 1 to 9 use this to skip the middle value 5, which leaves eight shots. It
	// also turns down 0 and 10, which anarchy_dir relies on when it checks its draws.
	return d >= 1 && d <= 9 && d != 5;
}

// Teaches the player about the race of a monster on a neighbouring grid. The opening message is
// supplied by the caller, and it is printed before the direction prompt, so it appears even when
// the prompt is refused or the chosen grid turns out to be empty.
void lore_adjacent_monster(cptr first)
{
	msg_print(first);
	int dir;
	if (!get_rep_dir(&dir)) return;
	// The direction tables turn the keypad direction into an offset of one grid from the player,
	// with y taken from ddy and x from ddx.
	int y = py + ddy[dir], x = px + ddx[dir];
	int m_idx = cave[y][x].m_idx;
	// An index of 0 means that no monster stands there. Going on would read entry 0 of m_list and
	// teach a race that nobody picked.
	if (!m_idx) return;
	// The knowledge goes to the race index and not to this one monster, so it holds for others of
	// the same kind. The closing message follows whether or not there was anything new to learn.
	lore_know_race(m_list[m_idx].r_idx, 0, TRUE);
	msg_print("このモンスターに関する知識が深まった。");
}

// ---- The spells ----

static void magery_magic_missile(spell_ctx &c)
{
	// The dice grow by one every five levels: level 1 gives 0 / 5 + 3 = 3 dice, level 6 gives 4
	// and level 50 gives 12. Taking 10 off the beam chance makes this bolt a beam less often than
	// Fire Bolt, which uses the chance whole.
	bolt_or_beam_dice(c, spell_beam_chance(c) - 10, GF_MISSILE, (c.L - 1) / 5 + 3, spell_dice(c, 4, 1));
}

// There is no test of c.info here. The whole context goes to spell_teleport, which leaves the
// description case to that helper; a body that acts by itself must make the test first.
static void magery_phase_door(spell_ctx &c)
{
	spell_teleport(c, spell_dam(c, 10, 1));
}

static void magery_detect_monsters(spell_ctx &c)
{
	// A spell without a figure to show still has to stop when c.info is set, otherwise merely
	// looking at its description would carry it out.
	if (c.info) return;
	detect_monsters_normal();
}

static void magery_detect_traps(spell_ctx &c)
{
	if (c.info) return;
	detect_traps();
}

static void magery_light_area(spell_ctx &c)
{
	if (c.info) return;
	// Both numbers follow the level with integer division: level 30 gives 2d15 damage and radius
	// 30 / 10 + 1 = 4, while level 9 gives 2d4 and radius 1. The spell power c.P is not used.
	lite_area(damroll(2, c.L / 2), c.L / 10 + 1);
}

static void magery_detect_doors(spell_ctx &c)
{
	if (c.info) return;
	// The two detections are separate calls and neither result is looked at, so stairs are
	// searched for even when no door was found.
	detect_doors();
	detect_stairs();
}

static void magery_confuse_monster(spell_ctx &c)
{
	// The multiplication comes before the division, which keeps the half: level 5 gives 15 / 2 =
	// 7, whereas 3 * (5 / 2) would give 6. This base then goes through spell_dam.
	long d = spell_dam(c, 3 * c.L / 2, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	confuse_monster(dir, (int)d);
}

static void magery_scan_object(spell_ctx &c)
{
	if (c.info) return;
	psychometry();
}

static void magery_noxious_cloud(spell_ctx &c)
{
	// The damage base is half the level plus 10, so level 20 passes 20 to spell_dam. The radius
	// comes separately from spell_dice with base 2 and does not show in the text.
	magery_ball(c, " 損傷:%ld", TRUE, GF_POIS, spell_dam(c, c.L / 2 + 10, 3), spell_dice(c, 2, 1));
}

static void magery_teleport(spell_ctx &c)
{
	// The base distance is five times the level, 100 at level 20, and it passes through spell_dur.
	// As with Phase Door, spell_teleport receives the context and has to deal with the description
	// case.
	spell_teleport(c, spell_dur(c, 5 * c.L, 5));
}

static void magery_beam_of_light(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The message waits until a direction is chosen, so a cancelled cast does not announce a beam
	// that never appears.
	msg_print("青く輝く光線が放たれた。");
	lite_line(dir);
}

static void magery_sleep_monster(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	sleep_monster(dir);
}

static void magery_lightning_bolt(spell_ctx &c)
{
	// Level 5 gives 5 dice and each further four levels add one, so level 21 gives 16 / 4 + 5 = 9.
	// Division truncates toward zero: levels 2 to 4 still give 5 dice, and level 1 gives -4 / 4 +
	// 5 = 4.
	bolt_or_beam_dice(c, spell_beam_chance(c) - 10, GF_ELEC, (c.L - 5) / 4 + 5, spell_dice(c, 8, 1));
}

static void magery_stone_to_mud(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	wall_to_mud(dir);
}

static void magery_frost_bolt(spell_ctx &c)
{
	// This has the same growth as Lightning Bolt with one die more at any level: level 9 gives 4 /
	// 4 + 6 = 7 dice here against 6 there.
	bolt_or_beam_dice(c, spell_beam_chance(c) - 10, GF_COLD, (c.L - 5) / 4 + 6, spell_dice(c, 8, 1));
}

static void magery_recharging(spell_ctx &c)
{
	if (c.info) return;
	// The spell power is added directly to the recharge strength, so a power of 10 gives 40 and a
	// negative power weakens the charge. Recharging II differs from this in its base of 40.
	recharge(c.P + 30);
}

// Two effects with different lifetimes: the map is drawn at once, while the sight of invisible
// things runs on a timer.
static void magery_ethereal_eye(spell_ctx &c)
{
	long d = spell_dur(c, 20, 3);
	// The text shows the fixed part d and names the die apart. The real d20 is rolled after this
	// point, so reading the description uses no random numbers.
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	map_area();
	int r = randint(20);
	// The new time is added to what is left on the counter, so casting again extends the effect
	// instead of restarting it. With 12 turns left, a roll of 7 and d at 20, the counter becomes
	// 39.
	set_tim_invis(p_ptr->tim_invis + r + (int)d);
}

static void magery_fire_bolt(spell_ctx &c)
{
	// The full beam chance is used here, without the 10 points that the three weaker bolts give
	// up. Level 13 gives 8 / 4 + 9 = 11 dice.
	bolt_or_beam_dice(c, spell_beam_chance(c), GF_FIRE, (c.L - 5) / 4 + 9, spell_dice(c, 8, 1));
}

static void magery_identification(spell_ctx &c)
{
	if (c.info) return;
	ident_spell();
}

static void magery_typhoon_daze(spell_ctx &c)
{
	// The text label says effect rather than damage, because the number is the strength of the
	// confusion. The ball is unaimed, so casting needs no direction.
	magery_ball(c, " 効果:%ld", FALSE, GF_CONFUSION, spell_dam(c, 30, 10), spell_dice(c, 2, 1));
}

static void magery_time_distortion(spell_ctx &c)
{
	if (c.info) return;
	// No strength is passed, so neither the level nor the spell power in the context changes what
	// this call is given.
	slow_monsters();
}

static void magery_haste_self(spell_ctx &c)
{
	// The flat base of 20 goes through spell_dur, while the level is added to the next argument,
	// which is 50 at level 30. spell_haste gets the context as well and so has to handle the
	// description case itself.
	spell_haste(c, spell_dur(c, 20, 6), c.L + 20, 5, 5);
}

// Written out instead of calling bolt_or_beam_dice four times, since that would prompt for a
// direction four times and show the text of a single bolt. Here one aim serves the four elements.
static void magery_elemental_blast(spell_ctx &c)
{
	int n = (c.L - 5) / 4 + 5;
	int sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The beam chance is fetched once and the same figure goes to the four shots.
	int b = spell_beam_chance(c);
	static const int kinds[4] = { GF_FIRE, GF_COLD, GF_ACID, GF_ELEC };
	for (int typ : kinds) {
		// The dice are thrown anew for each element, so the four hits differ. At level 17 each
		// shot has 12 / 4 + 5 = 8 dice.
		int dam = damroll(n, sides);
		fire_bolt_or_beam(b, typ, dir, dam);
	}
}

static void magery_teleport_away(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The level stands where other beams pass their damage. It does not go through spell_dam, so
	// the spell power has no part in it.
	fire_beam(GF_AWAY_ALL, dir, c.L);
}

static void magery_scan_monster(spell_ctx &c)
{
	if (c.info) return;
	// The text is printed by the helper before it asks for a direction, so the player reads it
	// first and then chooses the neighbour to study.
	lore_adjacent_monster("世界の幾多の生物の伝説を思い出した．．．");
}

static void magery_meditation(spell_ctx &c)
{
	long d = spell_dur(c, 20, 6);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	// The remaining meditation is part of the sum, so a second cast lengthens the state rather
	// than replacing it.
	set_meditation(p_ptr->meditation + r + (int)d);
}

static void magery_gravitic_distortion(spell_ctx &c)
{
	magery_ball(c, " 損傷:%ld", FALSE, GF_GRAVITY, spell_dam(c, 30, 3), spell_dice(c, 2, 1));
}

// Asks for a grid, checks that a monster may stand there and then places the double. Both a
// cancelled choice and an unsuitable grid end the spell with nothing placed, but the second also
// prints a refusal.
static void magery_doppelganger(spell_ctx &c)
{
	if (c.info) return;
	msg_print("ドッペルゲンガーを配置する場所を選んでください。");
	int x, y;
	// tgt_pt fills x first and y second, while cave is indexed [y][x] and place_monster_aux takes
	// y first. Swapping them would check or fill the wrong grid.
	if (!tgt_pt(&x, &y)) return;
	cave_grid *c_ptr = &cave[y][x];
	// Four conditions must hold together: a floor grid, no monster on it, not the caster's own
	// position and not part of a vault. The caster's position is compared by coordinates because
	// m_idx speaks of monsters.
	bool open = cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px) && !(c_ptr->info & CAVE_VAULT);
	if (!open) {
		msg_print("ここにはドッペルゲンガーを配置できない！");
		return;
	}
	// The name is a lookup key and is spelled differently from the spell's name in the table.
	// Changing one to agree with the other would change what test_monster_name searches for.
	place_monster_aux(y, x, test_monster_name("Doppleganger"), FALSE, FALSE, MSTATUS_NEUTRAL_P);
}

static void magery_firestorm(spell_ctx &c)
{
	magery_ball(c, " 損傷:%ld", TRUE, GF_FIRE, spell_dam(c, 100, 2), spell_dice(c, 2, 1));
}

static void magery_force_shield(spell_ctx &c)
{
	long d = spell_dur(c, 30, 3);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	// The second spell_dur, with base 50, is a separate value handed to set_shield beside the
	// time. The description shows the duration alone, so a change to that value is not seen there.
	set_shield(p_ptr->shield + r + (int)d, spell_dur(c, 50, 10), 0);
}

static void magery_crippling_gaze(spell_ctx &c)
{
	long d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// Two projections share one aim and one strength: the first stuns and confuses, the second
	// slows. Radius 0 keeps each to a single grid, and the second is fired whatever the first
	// achieved.
	fire_ball(GF_STUN_CONF, dir, (int)d, 0);
	fire_ball(GF_OLD_SLOW, dir, (int)d, 0);
}

static void magery_collapse_ceiling(spell_ctx &c)
{
	long rad = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 半径:%ld", rad)) return;
	int x, y;
	if (!tgt_pt(&x, &y)) return;
	// The quake is centred on the chosen point, not on the caster as in Earthquake, although both
	// take their radius from spell_dice with the same arguments. The order here is y, then x.
	earthquake(y, x, (int)rad);
}

static void magery_gravitic_beam(spell_ctx &c)
{
	long d = spell_dam(c, 20, 4);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_beam(GF_GRAVITY, dir, (int)d);
}

static void magery_sanctuary(spell_ctx &c)
{
	if (c.info) return;
	wall_stone();
}

static void magery_starburst(spell_ctx &c)
{
	long d = spell_dam(c, 90, 3);
	// The damage was worked out once before the loop, so the eight beams are equally strong and
	// the text can state it as 8 times one number.
	if (spell_info_text(c, " 損傷:8*%ld", d)) return;
	for (int dir = 1; dir <= 9; dir++)
		if (real_dir(dir)) fire_beam(GF_LITE, dir, (int)d);
}

static void magery_stasis_cage(spell_ctx &c)
{
	// Sleep travels as a ball of radius 0, which limits it to one grid, and base 100 is its
	// strength. A cancelled aim is handled inside magery_ball.
	magery_ball(c, " 損傷:%ld", TRUE, GF_OLD_SLEEP, spell_dam(c, 100, 3), 0);
}

static void magery_elemental_shield(spell_ctx &c)
{
	long d = spell_dur(c, 20, 3);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	set_oppose_acid(p_ptr->oppose_acid + r + (int)d);
	// A new roll is made for each resistance, so the five run out at different times. With d at 20
	// and empty counters, rolls of 3 and 17 leave one at 23 and the next at 37.
	r = randint(20);
	set_oppose_elec(p_ptr->oppose_elec + r + (int)d);
	r = randint(20);
	set_oppose_fire(p_ptr->oppose_fire + r + (int)d);
	r = randint(20);
	set_oppose_cold(p_ptr->oppose_cold + r + (int)d);
	r = randint(20);
	set_oppose_pois(p_ptr->oppose_pois + r + (int)d);
}

static void magery_mirror_guard(spell_ctx &c)
{
	// The duration comes from spell_dice with base 10 and a d10, so the reflection is much shorter
	// than the shields above, which start from 20 or 30 and add a d20.
	long d = spell_dice(c, 10, 3);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	int r = randint(10);
	set_tim_reflect(p_ptr->tim_reflect + (int)d + r);
}

static void magery_sunfire(spell_ctx &c)
{
	long d = spell_dam(c, c.L + 200, 2);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// fire_ball_beam is used instead of fire_ball so that the grids on the way are burned too. The
	// damage base is the level plus 200, 240 at level 40, and the radius comes from spell_dice
	// with base 3.
	fire_ball_beam(GF_LITE, dir, (int)d, spell_dice(c, 3, 1));
}

static void magery_force_of_elements(spell_ctx &c)
{
	int sides = spell_dice(c, 8, 3);
	if (spell_info_text(c, " 損傷:8*4*14d%ld", (long)sides)) return;
	// The number of dice depends on the element. Their mean is (15 + 14 + 12 + 18) / 4 = 14.75,
	// and the description gives this as 14; keep that text in step when the numbers change.
	static const struct {
		int typ, n;
	} bolts[4] = { { GF_FIRE, 15 }, { GF_COLD, 14 }, { GF_ELEC, 12 }, { GF_ACID, 18 } };
	for (int dir = 1; dir <= 9; dir++) {
		if (!real_dir(dir)) continue;
		for (auto &b : bolts) {
			// Rand_div(100) yields 0 to 99, so half of the 32 possible bolts are dropped and about
			// 16 fly on average. A dropped bolt rolls no damage.
			if (Rand_div(100) >= 50) continue;
			int dam = damroll(b.n, sides);
			fire_bolt(b.typ, dir, dam);
		}
	}
}

static void magery_earthquake(spell_ctx &c)
{
	long rad = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 半径:%ld", rad)) return;
	earthquake(py, px, (int)rad);
}

static void magery_polymorph(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	poly_monster(dir);
}

static void magery_wall_of_stone(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// PROJECT_BEAM spreads the effect over the whole line and PROJECT_GRID lets it change the
	// terrain, without which no wall would rise. The 1 merely fills the damage argument.
	project_hook(GF_STONE_WALL, dir, 1, PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL);
}

static void magery_warp_space(spell_ctx &c)
{
	// The same shape as Gravitic Distortion with larger bases: 60 against 30 for the damage and 4
	// against 2 for the radius.
	magery_ball(c, " 損傷:%ld", FALSE, GF_GRAVITY, spell_dam(c, 60, 3), spell_dice(c, 4, 1));
}

static void magery_chaos_blast(spell_ctx &c)
{
	magery_ball(c, " 損傷:%ld", FALSE, GF_CHAOS, spell_dam(c, c.L + 100, 2), spell_dice(c, 5, 1));
}

static void magery_lava_flow(spell_ctx &c)
{
	// The beam's number only makes the lava deep (above 1); it hurts no one.
	long d = spell_dur(c, c.L / 7 + 5, 5);
	// No figure is shown for d, because it is not damage. At level 35 its base is 35 / 7 + 5 = 10.
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	project_hook(GF_LAVA_FLOW, dir, (int)d, PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL);
}

static void magery_pyrrhic_blast(spell_ctx &c)
{
	long d = spell_dam(c, 600, 2);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	fire_ball(GF_MANA, 0, (int)d, spell_dice(c, 3, 1));
	// The caster's own loss is a flat 200 that does not depend on d and is missing from the text.
	// It comes after the blast, so the ball goes off even if the heat kills the caster.
	take_hit(200, "捨て身の爆発の熱");
}

static void magery_word_of_destruction(spell_ctx &c)
{
	if (c.info) return;
	destroy_area(py, px, 15, TRUE);
}

static void magery_radiate_fear(spell_ctx &c)
{
	magery_ball(c, " 効果:%ld", FALSE, GF_FEAR, spell_dam(c, c.L + 20, 2), spell_dice(c, 10, 1));
}

static void magery_probing(spell_ctx &c)
{
	if (c.info) return;
	probing();
}

static void magery_forceful_gaze(spell_ctx &c)
{
	long d = spell_dur(c, 50, 3);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// fire_bolt never turns into a beam, so the gaze strikes one monster. Its strength goes
	// through spell_dur although it is not a time.
	fire_bolt(GF_STUN, dir, (int)d);
}

static void magery_recharging_ii(spell_ctx &c)
{
	if (c.info) return;
	recharge(c.P + 40);
}

static void magery_transmutation(spell_ctx &c)
{
	if (c.info) return;
	alchemy();
}

static void magery_self_scan(spell_ctx &c)
{
	if (c.info) return;
	self_knowledge(nullptr);
	identify_pack();
	// Freshly identified items may now stack or sort differently, so combining and reordering are
	// requested through the notice flags. The |= keeps requests that are already pending.
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
}

static void magery_identify_ii(spell_ctx &c)
{
	if (c.info) return;
	identify_fully();
}

static void magery_clairvoyance(spell_ctx &c)
{
	if (c.info) return;
	wiz_lite_extra();
}

static void magery_volcano_flow(spell_ctx &c)
{
	int sides = spell_dice(c, 7, 1);
	if (spell_info_text(c, " 損傷:2*15d%ld", (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The lava is laid first and the beams follow along the same line from one aim. Here the spell
	// power is added as it is: level 35 with power 2 gives 5 + 9 + 2 = 16.
	project_hook(GF_LAVA_FLOW, dir, c.L / 7 + 9 + c.P, PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL);
	// Each beam rolls its own 15 dice, which is what the 2* in the description stands for.
	for (int i = 0; i < 2; i++) fire_beam(GF_PLASMA, dir, damroll(15, sides));
}

static void magery_plasma_eruption(spell_ctx &c)
{
	magery_ball(c, " 損傷:%ld", FALSE, GF_PLASMA, spell_dam(c, 400, 1), spell_dice(c, 6, 1));
}

static void magery_annihilate(spell_ctx &c)
{
	long d = spell_dam(c, 500, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// One heavy bolt with fixed damage from base 500. No dice are thrown and no beam chance
	// applies.
	fire_bolt(GF_MISSILE, dir, (int)d);
}

static void magery_oblivion_blast(spell_ctx &c)
{
	if (c.info) return;
	mass_genocide(TRUE);
}

static void magery_mana_spin(spell_ctx &c)
{
	int sides = spell_dice(c, 10, 1);
	if (spell_info_text(c, " 損傷:8*3*10d%ld", (long)sides)) return;
	for (int dir = 1; dir <= 9; dir++) {
		if (!real_dir(dir)) continue;
		// Three bolts leave in one direction before the loop turns to the next, 24 in total, and
		// each has its own roll of 10 dice.
		for (int i = 0; i < 3; i++) fire_bolt(GF_MANA, dir, damroll(10, sides));
	}
}

static void magery_tidal_wave(spell_ctx &c)
{
	magery_ball(c, " 損傷:%ld", TRUE, GF_WATER, spell_dam(c, 450, 1), spell_dice(c, 3, 1));
}

// A real direction for one of Anarchy Force's balls: 5 would aim at the
// target and 10 lies past the direction tables (a burst on the caster's own
// grid), so both are drawn again.
static int anarchy_dir(void)
{
	int d = 1 + Rand_div(10);
	// The loop count is bounded so that an unlucky run cannot hang the game. Eight of the ten
	// possible values are accepted, so one or two draws are nearly always enough.
	for (int k = 0; k < ANARCHY_DIR_DRAWS && !real_dir(d); k++) d = 1 + Rand_div(10);
	// If the draws run out, 0 is returned and that ball bursts on the caster's grid.
	return real_dir(d) ? d : 0;
}

static void magery_anarchy_force(spell_ctx &c)
{
	long d = spell_dam(c, 250, 1);
	if (spell_info_text(c, " 損傷:5*%ld", d)) return;
	int rad = spell_dice(c, 3, 1);
	// The direction is drawn afresh for each ball, so several may fly the same way. Damage and
	// radius are fixed before the loop and shared by the five.
	for (int i = 0; i < 5; i++) fire_ball(GF_CHAOS, anarchy_dir(), (int)d, rad);
}

static void magery_mana_strike(spell_ctx &c)
{
	// Despite the single target this is a ball, with radius 0, and base 1200 makes it the
	// strongest hit in the realm.
	magery_ball(c, " 損傷:%ld", TRUE, GF_MANA, spell_dam(c, 1200, 1), 0);
}

// clang-format off
static const spell_row magery_spells[64] = {
	{ 0, "Magic Missile", "マジック・ミサイル",
	  "The very basic of spells, this hurls a magical missile towards a target.",
	  "最も基本的な呪文。魔法の矢を目標に投射する。",
	  0, 1, 1, 10, 4, magery_magic_missile },
	{ 1, "Phase Door", "フェイズ・ドア",
	  "Teleports the caster a short distance.",
	  "近距離のテレポートをする。",
	  0, 1, 1, 12, 4, magery_phase_door },
	{ 2, "Detect Monsters", "モンスター感知",
	  "Detects the visible monsters nearby.",
	  "近くの見えるモンスターを感知する。",
	  0, 2, 2, 12, 4, magery_detect_monsters },
	{ 3, "Detect Traps", "罠感知",
	  "Detects nearby traps.",
	  "近くの罠を感知する。",
	  0, 2, 2, 12, 4, magery_detect_traps },
	{ 4, "Light Area", "ライト・エリア",
	  "Lights up the room or the area around the caster.",
	  "術者の周囲や部屋を明るく照らす。",
	  0, 3, 2, 14, 4, magery_light_area },
	{ 5, "Detect Doors/Stairs", "ドア/階段感知",
	  "Detects nearby doors and stairs.",
	  "近くの扉と階段を感知する。",
	  0, 3, 3, 14, 6, magery_detect_doors },
	{ 6, "Confuse Monster", "パニック・モンスター",
	  "Tries to confuse a monster.",
	  "モンスターを混乱させようとする。",
	  0, 4, 3, 15, 8, magery_confuse_monster },
	{ 7, "Scan Object", "物体調査",
	  "Senses whether an item is good or bad.",
	  "アイテムの良し悪しを感じ取る。",
	  0, 5, 6, 25, 12, magery_scan_object },
	{ 8, "Noxious Cloud", "毒ガス雲",
	  "Fires a ball of poison gas.",
	  "毒ガスの球を放つ。",
	  1, 6, 5, 18, 10, magery_noxious_cloud },
	{ 9, "Teleport", "テレポート",
	  "Teleports the caster a medium distance that grows with the level.",
	  "レベルに応じた中距離のテレポートをする。",
	  1, 6, 6, 20, 12, magery_teleport },
	{ 10, "Beam of Light", "閃光",
	  "Fires a beam of light that lights the corridor and hurts creatures of darkness.",
	  "光線を放って通路を照らし、光に弱いモンスターを傷つける。",
	  1, 7, 7, 22, 15, magery_beam_of_light },
	{ 11, "Sleep Monster", "スリープ・モンスター",
	  "Tries to put a monster to sleep.",
	  "モンスターを眠らせようとする。",
	  1, 7, 7, 22, 15, magery_sleep_monster },
	{ 12, "Lightning Bolt", "サンダー・ボルト",
	  "Fires a bolt or a beam of lightning.",
	  "電撃のボルトかビームを放つ。",
	  1, 8, 7, 25, 16, magery_lightning_bolt },
	{ 13, "Stone to Mud", "岩石溶解",
	  "Turns one wall into mud.",
	  "壁を泥に変える。",
	  1, 8, 9, 30, 16, magery_stone_to_mud },
	{ 14, "Frost Bolt", "アイス・ボルト",
	  "Fires a bolt or a beam of frost.",
	  "冷気のボルトかビームを放つ。",
	  1, 9, 8, 35, 18, magery_frost_bolt },
	{ 15, "Recharging", "魔力充填",
	  "Recharges a wand, staff or rod.",
	  "魔法棒、杖、ロッドに魔力を充填する。",
	  1, 10, 10, 50, 20, magery_recharging },
	{ 16, "Ethereal Eye", "天界の目",
	  "Maps the area around the caster and lets it see invisible things for a while.",
	  "周辺の地形を感知し、一定時間透明なものが見えるようになる。",
	  2, 11, 8, 40, 25, magery_ethereal_eye },
	{ 17, "Fire Bolt", "ファイア・ボルト",
	  "Fires a bolt or a beam of fire.",
	  "火炎のボルトかビームを放つ。",
	  2, 12, 9, 35, 35, magery_fire_bolt },
	{ 18, "Identification", "鑑定",
	  "Identifies an item.",
	  "アイテムを鑑定する。",
	  2, 13, 10, 70, 50, magery_identification },
	{ 19, "Typhoon Daze", "幻惑の台風",
	  "Releases a whirling ball of confusion around the caster.",
	  "術者を中心に混乱の渦を巻き起こす。",
	  2, 13, 15, 45, 37, magery_typhoon_daze },
	{ 20, "Time Distortion", "時間歪曲",
	  "Tries to slow every monster in sight.",
	  "視界内の全てのモンスターを減速させようとする。",
	  2, 14, 15, 45, 39, magery_time_distortion },
	{ 21, "Haste Self", "スピード",
	  "Speeds the caster up for a while.",
	  "一定時間、加速する。",
	  2, 16, 18, 50, 43, magery_haste_self },
	{ 22, "Elemental Blast", "エレメンタル・ブラスト",
	  "Fires four bolts at once: fire, frost, acid and lightning.",
	  "火炎、冷気、酸、電撃のボルトを一度に放つ。",
	  2, 17, 13, 40, 35, magery_elemental_blast },
	{ 23, "Teleport Away", "テレポート・アウェイ",
	  "Fires a beam that teleports monsters away.",
	  "モンスターをテレポートさせるビームを放つ。",
	  2, 18, 15, 50, 45, magery_teleport_away },
	{ 24, "Scan Monster", "モンスター調査",
	  "Learns everything about an adjacent monster's kind.",
	  "隣接するモンスターの種族について全てを知る。",
	  3, 20, 30, 65, 50, magery_scan_monster },
	{ 25, "Meditation", "瞑想",
	  "Meditates for a while.",
	  "一定時間、瞑想する。",
	  3, 22, 5, 30, 25, magery_meditation },
	{ 26, "Gravitic Distortion", "重力歪曲",
	  "Releases a ball of gravity around the caster.",
	  "術者を中心に重力の球を発生させる。",
	  3, 23, 13, 50, 40, magery_gravitic_distortion },
	{ 27, "Doppelganger", "ドッペルゲンガー",
	  "Places a double on a chosen grid.",
	  "指定した場所にドッペルゲンガーを配置する。",
	  3, 24, 20, 55, 50, magery_doppelganger },
	{ 28, "Firestorm", "ファイア・ストーム",
	  "Fires a large ball of fire.",
	  "大きな火炎の球を放つ。",
	  3, 25, 21, 50, 40, magery_firestorm },
	{ 29, "Force Shield", "フォース・シールド",
	  "Raises a shield of force that hardens the skin for a while.",
	  "一定時間、力場の盾で肌を硬くする。",
	  3, 25, 25, 55, 50, magery_force_shield },
	{ 30, "Crippling Gaze", "麻痺の凝視",
	  "Stuns, confuses and slows a monster with a gaze.",
	  "視線でモンスターを朦朧、混乱、減速させる。",
	  3, 27, 35, 75, 75, magery_crippling_gaze },
	{ 31, "Collapse Ceiling", "天井崩壊",
	  "Brings the ceiling down on a chosen place.",
	  "指定した場所の天井を崩す。",
	  3, 27, 28, 60, 65, magery_collapse_ceiling },
	{ 32, "Gravitic Beam", "重力ビーム",
	  "Fires a beam of gravity.",
	  "重力のビームを放つ。",
	  4, 24, 25, 45, 75, magery_gravitic_beam },
	{ 33, "Sanctuary", "聖域",
	  "Raises walls of stone around the caster.",
	  "術者の周囲に石の壁を作る。",
	  4, 30, 15, 44, 90, magery_sanctuary },
	{ 34, "Starburst", "スターバースト",
	  "Fires beams of light in all eight directions.",
	  "八方向に閃光のビームを放つ。",
	  4, 33, 24, 50, 90, magery_starburst },
	{ 35, "Stasis Cage", "停滞の檻",
	  "Puts a monster to sleep in a cage of stasis.",
	  "停滞の檻でモンスターを眠らせる。",
	  4, 35, 25, 75, 100, magery_stasis_cage },
	{ 36, "Elemental Shield", "元素の盾",
	  "Grants resistance to acid, lightning, fire, frost and poison for a while.",
	  "一定時間、酸、電撃、火炎、冷気、毒への耐性を得る。",
	  4, 35, 26, 35, 75, magery_elemental_shield },
	{ 37, "Mirror Guard", "ミラーガード",
	  "Reflects bolts for a while.",
	  "一定時間、ボルトを反射する。",
	  4, 36, 33, 65, 140, magery_mirror_guard },
	{ 38, "Sunfire", "サンファイア",
	  "Fires a blazing ball of light that burns everything along its path.",
	  "通り道の全てを焼く強烈な光の球を放つ。",
	  4, 38, 24, 50, 100, magery_sunfire },
	{ 39, "Force of the Elements", "元素の力",
	  "Fires random bolts of the four elements in all eight directions.",
	  "八方向に四元素のボルトを無作為に放つ。",
	  4, 40, 28, 66, 125, magery_force_of_elements },
	{ 40, "Earthquake", "地震",
	  "Shakes the dungeon around the caster.",
	  "術者の周囲のダンジョンを揺らす。",
	  5, 16, 12, 35, 40, magery_earthquake },
	{ 41, "Polymorph", "変身",
	  "Tries to change a monster into another.",
	  "モンスターを別のものに変えようとする。",
	  5, 18, 14, 44, 50, magery_polymorph },
	{ 42, "Wall of Stone", "石の壁",
	  "Raises a line of stone walls.",
	  "石の壁を一直線に作る。",
	  5, 23, 24, 48, 75, magery_wall_of_stone },
	{ 43, "Warp Space", "空間歪曲",
	  "Warps space into a ball of gravity around the caster.",
	  "術者の周囲の空間を歪めて重力の球を作る。",
	  5, 24, 10, 30, 50, magery_warp_space },
	{ 44, "Chaos Blast", "カオス・ブラスト",
	  "Releases a great ball of chaos around the caster.",
	  "術者を中心に大きなカオスの球を放つ。",
	  5, 28, 27, 55, 100, magery_chaos_blast },
	{ 45, "Lava Flow", "溶岩流",
	  "Pours out a stream of lava.",
	  "溶岩の流れを作り出す。",
	  5, 35, 40, 65, 150, magery_lava_flow },
	{ 46, "Pyrrhic Blast", "捨て身の爆発",
	  "Releases a huge ball of mana that also burns the caster.",
	  "巨大な魔力の球を放つが、術者自身も焼かれる。",
	  5, 38, 25, 10, 175, magery_pyrrhic_blast },
	{ 47, "Word of Destruction", "破壊の言葉",
	  "Destroys everything around the caster.",
	  "術者の周囲の全てを破壊する。",
	  5, 44, 50, 65, 250, magery_word_of_destruction },
	{ 48, "Radiate Fear", "恐怖放射",
	  "Radiates fear to the monsters around the caster.",
	  "周囲のモンスターに恐怖を放つ。",
	  6, 10, 12, 22, 25, magery_radiate_fear },
	{ 49, "Probing", "調査",
	  "Probes every monster in sight.",
	  "視界内の全てのモンスターを調べる。",
	  6, 15, 16, 30, 45, magery_probing },
	{ 50, "Forceful Gaze", "威圧の凝視",
	  "Stuns a monster with a gaze.",
	  "視線でモンスターを朦朧とさせる。",
	  6, 18, 20, 45, 60, magery_forceful_gaze },
	{ 51, "Recharging II", "魔力充填(II)",
	  "Recharges a wand, staff or rod with more power.",
	  "魔法棒、杖、ロッドにより強く魔力を充填する。",
	  6, 22, 26, 65, 80, magery_recharging_ii },
	{ 52, "Transmutation", "物質変性",
	  "Turns an item into gold.",
	  "アイテムを金に変える。",
	  6, 28, 50, 35, 100, magery_transmutation },
	{ 53, "Self-Scan", "自己調査",
	  "Reveals the caster's own abilities and identifies the pack.",
	  "自分の能力を知り、ザックの中身を鑑定する。",
	  6, 33, 35, 50, 150, magery_self_scan },
	{ 54, "Identify II", "鑑定(II)",
	  "Learns everything about an item.",
	  "アイテムの全ての能力を知る。",
	  6, 36, 32, 85, 200, magery_identify_ii },
	{ 55, "Clairvoyance", "千里眼",
	  "Maps and lights the whole level and detects all on it.",
	  "階全体を照らして地図を作り、そこにある全てを感知する。",
	  6, 45, 60, 88, 210, magery_clairvoyance },
	{ 56, "Volcano Flow", "火山流",
	  "Pours out lava and fires two beams of plasma after it.",
	  "溶岩を流し、続けて二本のプラズマのビームを放つ。",
	  7, 32, 28, 50, 220, magery_volcano_flow },
	{ 57, "Plasma Eruption", "プラズマ噴出",
	  "Erupts a great ball of plasma around the caster.",
	  "術者を中心に大きなプラズマの球を噴出させる。",
	  7, 36, 44, 55, 230, magery_plasma_eruption },
	{ 58, "Annihilate", "絶滅",
	  "Fires a mighty magic missile.",
	  "強力な魔法の矢を放つ。",
	  7, 39, 50, 65, 235, magery_annihilate },
	{ 59, "Oblivion Blast", "忘却の爆風",
	  "Wipes out every monster near the caster.",
	  "術者の近くの全てのモンスターを消し去る。",
	  7, 42, 65, 50, 240, magery_oblivion_blast },
	{ 60, "Mana Spin", "マナ・スピン",
	  "Fires bolts of mana in all eight directions.",
	  "八方向に魔力のボルトを放つ。",
	  7, 44, 45, 70, 245, magery_mana_spin },
	{ 61, "Tidal Wave", "津波",
	  "Fires a huge ball of water.",
	  "巨大な水の球を放つ。",
	  7, 45, 50, 65, 250, magery_tidal_wave },
	{ 62, "Anarchy Force", "無秩序の力",
	  "Hurls five balls of chaos in random directions.",
	  "無作為な方向に五つのカオスの球を投げつける。",
	  7, 47, 66, 75, 253, magery_anarchy_force },
	{ 63, "Mana Strike", "マナ・ストライク",
	  "Strikes a monster with a huge bolt of pure mana.",
	  "純粋な魔力の巨大な一撃をモンスターに叩き込む。",
	  7, 49, 70, 95, 255, magery_mana_strike },
};
// clang-format on

const realm_spells magery_realm = { magery_spells, 64, "あなたは不明な魔道の呪文 %d を唱えた。" };

// Passes on the realm constant, the spell number and the level, and names neither the table nor a
// spell body. The number is an index in spell order, which is why the rows must stay in that
// order.
void cast_magery_spell(int spell, byte level)
{
	run_spell_row(REALM_MAGERY, spell, level);
}
