// The Shadow realm (影): its spells, one row each in spell order.
//
// Darkness bolts, balls and storms, light absorbed into mana, shields and
// invisibility, the shadows of ghosts, dragons, undead and demons, between
// gates, a tunnel to another level and the spells of the rings of power.
// Held here: light absorption, the between gates, the tunnel, the ring
// forging, the spell bodies in spell order and the table.
#include "magic/cmd5-spell.h"

#include <cstdlib>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/quest.h"

// The rings the ring spells forge from and ask for.
#define RING_SVAL_PLAIN 50
#define ART_NARYA 10
#define ART_NENYA 11
#define ART_VILYA 12
#define ART_ONE_RING 13

// ---- Shared shapes ----

// A ball the caster aims, or (aimed false) one centred on the caster.
static void shadow_ball(spell_ctx &c, cptr fmt, bool aimed, int typ, int dam, int rad)
{
	// In info mode the description is all that is wanted, so the function leaves here, before any
	// prompt or projection. The spells built on this helper therefore need no info test of their
	// own.
	if (spell_info_text(c, fmt, (long)dam)) return;
	// Direction 0 is what centres the ball on the caster; it stays 0 unless the aim prompt below
	// replaces it. The between maze and the One Ring's first ball pass the same 0 directly.
	int dir = 0;
	// The short circuit keeps the prompt away from unaimed balls. A cancelled prompt fires
	// nothing.
	if (aimed && !get_aim_dir(&dir)) return;
	fire_ball(typ, dir, dam, rad);
}

// n times a friendly summon of the type at level L + P, with groups.
static void shadow_summon(spell_ctx &c, int type, int n)
{
	if (c.info) return;
	// The result of each summon is ignored, so a failed one is not retried. The count n is a
	// number of attempts, not of monsters: a group may bring several and a failure none.
	for (int i = 0; i < n; i++) summon_specific_friendly(py, px, c.L + c.P, type, TRUE);
}

// Draws the light out of every lit grid within 6 of the caster; the
// number of grids it darkened.
static int absorb_light(void)
{
	// Counts darkened grids for the two callers, which turn it into mana or into damage dice.
	int n = 0;
	// The loops walk a 13 by 13 square, and the distance test below trims it to a rough circle
	// that still includes distance 6.
	for (int y = py - 6; y <= py + 6; y++) {
		for (int x = px - 6; x <= px + 6; x++) {
			// The bounds test has to stand before the cave array is indexed, since near the edge
			// of the level the square reaches outside it.
			if (!in_bounds_inner(y, x) || distance(py, px, y, x) >= 7) continue;
			cave_grid *c_ptr = &cave[y][x];
			// Grids without the flag are neither counted nor changed. As the flag is cleared
			// below, a second absorption on the same spot yields nothing until something lights
			// the grids again.
			if (!(c_ptr->info & CAVE_LIT)) continue;
			n++;
			c_ptr->info &= ~(CAVE_LIT | CAVE_TEMP_MARK);
			// Only plain floor is forgotten as well as darkened; other features keep their
			// memorised flag, so known doors or walls stay on the map. The call to note_spot comes
			// after the flags change, so that it judges the grid as it now is.
			if (cave_plain_floor_grid(c_ptr)) {
				c_ptr->info &= ~CAVE_MEMORISED;
				note_spot(y, x);
			}
			// A monster seen only by the light of its grid may now be out of sight, so its
			// visibility is worked out again once the light is gone and before the grid is
			// redrawn.
			if (c_ptr->m_idx) update_mon(c_ptr->m_idx, FALSE);
			lite_spot(y, x);
		}
	}
	return n;
}

// ---- The spells ----

static void shadow_dark_hand(spell_ctx &c)
{
	// Integer division adds one die per five levels: level 1 gives 0 + 3 = 3 dice, level 6 gives 4
	// and level 50 gives 9 + 3 = 12.
	int n = (c.L - 1) / 5 + 3;
	long sides = spell_dice(c, 4, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The beam chance is 10 below what the shared helper gives. The damage is rolled here, after
	// the aim is confirmed, so neither the info text nor a cancelled aim draws from the dice.
	fire_bolt_or_beam(spell_beam_chance(c) - 10, GF_DARK, dir, damroll(n, sides));
}

static void shadow_sense_unseen(spell_ctx &c)
{
	if (c.info) return;
	detect_monsters_invis();
}

static void shadow_dark_light(spell_ctx &c)
{
	if (c.info) return;
	lite_room(py, px);
}

static void shadow_armor_of_void(spell_ctx &c)
{
	long d = spell_dur(c, 10, 3);
	if (spell_info_text(c, " 期間:%ld+d5", d)) return;
	// Rolled after the info test, so that merely showing the description does not advance the
	// random numbers. The other timed spells here keep the same order.
	int r = randint(5);
	// The new turns are added to those left, so recasting extends the shield: with 12 turns left,
	// d = 20 and a roll of 3, the counter becomes 35. The strength passed is P + 10 and is not
	// part of the info text.
	set_shield(p_ptr->shield + r + (int)d, c.P + 10, 0);
}

static void shadow_fear_of_shadows(spell_ctx &c)
{
	long d = spell_dam(c, c.L, 3);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The scaled figure is the power of the scare, not damage, which is why the text above labels
	// it as an effect.
	fear_monster(dir, (int)d);
}

static void shadow_sense_shadows(spell_ctx &c)
{
	if (c.info) return;
	detect_objects_normal();
}

static void shadow_spikes(spell_ctx &c)
{
	long d = spell_dam(c, c.L + 10, 3);
	if (spell_info_text(c, " 損傷:8*%ld", d)) return;
	// The directions follow the numeric keypad, where 5 is the middle and no compass direction.
	// Skipping it leaves the eight beams promised by the 8*d in the text, each with the full d.
	for (int dir = 1; dir <= 9; dir++)
		if (dir != 5) fire_beam(GF_DARK, dir, (int)d);
}

static void shadow_hiding(spell_ctx &c)
{
	long d = spell_dur(c, 5, 1);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	int r = randint(10);
	// The first argument is the total duration, old turns included; the second, a flat 30, does
	// not grow with the caster.
	set_invis(p_ptr->tim_invisible + r + (int)d, 30);
}

static void shadow_illusory_ball(spell_ctx &c)
{
	// The radius starts from L / 20 + 2 in whole numbers before scaling: base 2 below level 20, 3
	// from level 20 and 4 from level 40.
	shadow_ball(c, " 損傷:%ld", TRUE, GF_OLD_CONF, spell_dam(c, 13, 3), spell_dam(c, c.L / 20 + 2, 1));
}

static void shadow_darkness_storm(spell_ctx &c)
{
	// Unaimed, so it bursts around the caster. Its base radius is one more than that of the
	// illusory ball at the same level.
	shadow_ball(c, " 損傷:%ld", FALSE, GF_DARK, spell_dam(c, 20, 3), spell_dam(c, c.L / 20 + 3, 1));
}

static void shadow_energies_channeling(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void shadow_immaterial_beings(spell_ctx &c)
{
	// One attempt only, though a group may still answer it.
	shadow_summon(c, SUMMON_GHOST, 1);
}

static void shadow_enlightenment(spell_ctx &c)
{
	if (c.info) return;
	ident_spell();
}

static void shadow_dissolve_matter(spell_ctx &c)
{
	// The radius is scaled from a base of 0, unlike the other balls here, while the base damage
	// grows by one per level from 50.
	shadow_ball(c, " 損傷:%ld", TRUE, GF_FORCE, spell_dam(c, c.L + 50, 1), spell_dam(c, 0, 1));
}

static void shadow_invoke_night(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	sleep_monster(dir);
}

static void shadow_resist_light_dark(spell_ctx &c)
{
	long d = spell_dur(c, 10, 2);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	int r = randint(10);
	set_oppose_ld(p_ptr->oppose_ld + r + (int)d);
}

static void shadow_teleportation(spell_ctx &c)
{
	// No info test is needed here: the whole context goes to spell_teleport, which describes the
	// range or makes the jump. The portal spell works the same way with a base of 10 instead of
	// 200.
	spell_teleport(c, spell_dam(c, 200, 1));
}

static void shadow_absorb_light(spell_ctx &c)
{
	// This test must stay ahead of absorb_light, which changes the map; otherwise reading the
	// description would darken the room.
	if (c.info) return;
	int n = absorb_light();
	msg_print("周囲の光を吸収した…。光は魔力へ変わった！");
	// Each darkened grid is worth P + 5 points: 20 grids at P = 3 give 20 * 8 = 160. With no lit
	// grid nearby the gain is 0, though the messages still appear.
	p_ptr->csp += n * (c.P + 5);
	if (p_ptr->csp > p_ptr->msp) {
		// The fraction is cleared along with the cap, so that mana does not sit a part of a point
		// above its maximum.
		p_ptr->csp = p_ptr->msp;
		p_ptr->csp_frac = 0;
	}
	// Redrawn whether capped or not: a gain below the maximum shows too.
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
	msg_print("頭がはっきりした。");
}

static void shadow_regeneration(spell_ctx &c)
{
	// Level 25 gives 25 / 5 + 5 = 10 dice and level 50 gives 15. The level decides the number of
	// dice, and the scaling helper their sides.
	int n = c.L / 5 + 5;
	long sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 回復:%dd%ld", n, sides)) return;
	hp_player(damroll(n, sides));
}

static void shadow_steal_shadow(spell_ctx &c)
{
	long d = spell_dam(c, c.L + 60, 5);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_monsters((int)d);
	// The price is a flat 60 points, paid after the monsters are hit. It is taken even when
	// nothing was in sight, and the info text shows only the damage dealt.
	take_hit(60, "影盗みの代償");
}

static void shadow_storm_in_shadows(spell_ctx &c)
{
	// Here the scaled value is the number of dice and the sides are fixed at 20, the reverse of
	// Dark Hand.
	long n = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 損傷:%ldd20", n)) return;
	// The dice are thrown once, before the call, so a single damage figure is handed over for the
	// whole storm.
	project_meteor(3, GF_DARK, damroll(n, 20), PROJECT_THRU | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

static void shadow_of_life(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// Radius 0 confines the effect to the grid where the ball ends, and the damage of 1 does not
	// scale with the caster.
	fire_ball(GF_RAISE, dir, 1, 0);
}

static void shadow_of_dragon(spell_ctx &c)
{
	shadow_summon(c, SUMMON_DRAGON, 1);
}

static void shadow_banish_shadows(spell_ctx &c)
{
	// Although it comes from the dice helper, this is a flat amount: nothing is rolled, and the
	// text shows exactly what is passed on.
	long d = spell_dice(c, 180, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_monsters((int)d);
}

static void shadow_feelings_of_darkness(spell_ctx &c)
{
	if (c.info) return;
	probing();
}

static void shadow_dark_bolt(spell_ctx &c)
{
	// spell_dur serves here purely as a scaling formula; the result is damage, not turns. Comet
	// and Sphere of Void use it in the same way.
	long d = spell_dur(c, 230, 15);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_bolt(GF_DARK, dir, (int)d);
}

static void shadow_orb(spell_ctx &c)
{
	shadow_ball(c, " 損傷:%ld", TRUE, GF_DARK, spell_dam(c, c.L + 200, 1), spell_dice(c, 2, 1));
}

static void shadow_of_undead(spell_ctx &c)
{
	shadow_summon(c, SUMMON_UNDEAD, 1);
}

static void shadow_rain(spell_ctx &c)
{
	// n is the number of bursts and d the damage of each, so the text's n*d is the sum thrown over
	// the level, not what one monster will take.
	long n = spell_dam(c, 500, 1);
	long d = spell_dam(c, 50, 1);
	if (spell_info_text(c, " 損傷:%ld*%ld", n, d)) return;
	// The jump flag makes each burst start at its own grid instead of travelling from the caster,
	// so walls between the two do not matter.
	u32b flg = PROJECT_JUMP | PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL;
	for (long i = 0; i < n; i++) {
		// Row and column are drawn independently from 0 up to the level's size less one. A burst
		// may land inside rock, and the same grid may be drawn more than once.
		int y = Rand_div(cur_hgt);
		int x = Rand_div(cur_wid);
		// Radius 1 lets neighbouring bursts overlap, so a monster can be struck several times in
		// one casting.
		project(WHO_PLAYER, 1, y, x, (int)d, GF_DARK, flg);
	}
}

static void shadow_mirror(spell_ctx &c)
{
	long d = spell_dur(c, 5, 2);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	int r = randint(10);
	set_tim_reflect(p_ptr->tim_reflect + r + (int)d);
}

static void shadow_comet(spell_ctx &c)
{
	shadow_ball(c, " 損傷:%ld", TRUE, GF_FORCE, spell_dur(c, 150, 15), spell_dice(c, 2, 1));
}

static void shadow_call_the_void(spell_ctx &c)
{
	if (c.info) return;
	call_the_();
}

static void shadow_examine(spell_ctx &c)
{
	if (c.info) return;
	lore_adjacent_monster("世界の幾多の生物の伝説を思い出した…。");
}

static void shadow_star_enlightenment(spell_ctx &c)
{
	if (c.info) return;
	identify_fully();
}

static void shadow_remove_curse(spell_ctx &c)
{
	if (c.info) return;
	remove_curse();
}

static void shadow_star_remove_curse(spell_ctx &c)
{
	if (c.info) return;
	remove_all_curse();
}

static void shadow_form(spell_ctx &c)
{
	long d = spell_dur(c, 5, 2);
	if (spell_info_text(c, " 期間:%ld+d5", d)) return;
	int r = randint(5);
	// The turns live in tim_wraith, although the setter speaks of shadow; the time left must be
	// read from that same counter for a recast to extend it.
	set_shadow(p_ptr->tim_wraith + r + (int)d);
}

static void shadow_portal(spell_ctx &c)
{
	spell_teleport(c, spell_dam(c, 10, 1));
}

static void shadow_warping_rift(spell_ctx &c)
{
	shadow_ball(c, " 損傷:%ld", FALSE, GF_GRAVITY, spell_dam(c, 200, 1), spell_dice(c, 4, 1));
}

static void shadow_void_jumping(spell_ctx &c)
{
	if (c.info) return;
	recall_player();
}

static void shadow_distortion(spell_ctx &c)
{
	shadow_ball(c, " 損傷:%ld", TRUE, GF_GRAVITY, spell_dam(c, 100, 1), spell_dice(c, 1, 1));
}

// Two linked gates: one on the caster's grid, one where the caster chose
// (or at random, when the jump goes astray). The caster stays put.
static void shadow_between_jump(spell_ctx &c)
{
	// Nothing about the gates is scaled for display, so info mode leaves without any text.
	if (c.info) return;
	// Bit 0 of the level flags: the levels that bar teleportation.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階では不可能です！");
		return;
	}
	// Shown before the target prompt because it tells the player to choose. Cancelling the prompt
	// leaves both the map and the caster's energy untouched.
	msg_print("間隙への扉が開いた。目的地を選んで下さい。");
	int x, y;
	if (!tgt_pt(&x, &y)) return;
	// An energy cost that shrinks with level: level 32 changes energy by -28 and level 50 by -10.
	p_ptr->energy += c.L - 60;
	cave_grid *c_ptr = &cave[y][x];
	// The jump goes astray for a non-floor grid, a monster on it, the caster's own grid, a vault,
	// or a distance above L + 2. Last comes bad luck, drawn only when the rest passed: one chance
	// in L * L / 2, which is 1 in 512 at level 32 and 1 in 1250 at level 50.
	bool astray = !cave_floor_grid(c_ptr) || c_ptr->m_idx || (y == py && x == px) || (c_ptr->info & CAVE_VAULT) ||
	    distance(py, px, y, x) > c.L + 2 || !Rand_div(c.L * c.L / 2);
	if (astray) {
		msg_print("間隙を正しく抜け出せなかった!");
		// Comes on top of the first charge, so at level 50 an astray jump costs 110 energy in all.
		// It is charged even when no substitute grid turns up.
		p_ptr->energy -= 100;
		// The -1 marks "nothing found": it survives if get_pos_player does not fill in a grid, and
		// the test below relies on that.
		int ny = -1, nx = -1;
		get_pos_player(10, &ny, &nx);
		// With no free grid anywhere near, no far gate is made: the chosen
		// grid may be a wall, a vault or the caster's own.
		if (ny < 0) return;
		y = ny;
		x = nx;
	}
	// Both features are laid before either link is written, and past this point nothing can stop
	// the spell, so one gate is never left without its partner.
	cave_set_feat(py, px, FEAT_BETWEEN);
	cave_set_feat(y, x, FEAT_BETWEEN);
	// Each gate stores the other's position as row * 256 + column: a far gate at row 20, column
	// 100 is kept as 5220. The column must stay below 256 for the two parts to come apart again.
	cave[py][px].special = (s16b)(y * 256 + x);
	cave[y][x].special = (s16b)(py * 256 + px);
}

static void shadow_between_maze(spell_ctx &c)
{
	if (c.info) return;
	// Direction 0 centres the ball on the caster. The radius is P + 2 without the scaling helpers,
	// so P = 5 covers a radius of 7.
	fire_ball(GF_BETWEEN_GATE, 0, 1, c.P + 2);
}

static void shadow_dispel_living(spell_ctx &c)
{
	long d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_living((int)d);
}

static void shadow_conjure_dragons(spell_ctx &c)
{
	// Makes P + 5 separate attempts, so 5 at P = 0 and 10 at P = 5, where Shadow of Dragon makes
	// one. The undead and demon versions count alike.
	shadow_summon(c, SUMMON_DRAGON, c.P + 5);
}

static void shadow_dispel_undead(spell_ctx &c)
{
	long d = spell_dam(c, c.L + 120, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_undead((int)d);
}

static void shadow_conjure_undead(spell_ctx &c)
{
	shadow_summon(c, SUMMON_UNDEAD, c.P + 5);
}

static void shadow_dispel_demons(spell_ctx &c)
{
	long d = spell_dam(c, c.L + 180, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_demons((int)d);
}

static void shadow_conjure_demons(spell_ctx &c)
{
	shadow_summon(c, SUMMON_DEMON, c.P + 5);
}

static void shadow_recharge_i(spell_ctx &c)
{
	long d = spell_dam(c, 20, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	// The figure shown is the strength handed to recharge. The second recharge spell differs only
	// in its base of 40 instead of 20.
	recharge((int)d);
}

static void shadow_sphere_of_void(spell_ctx &c)
{
	shadow_ball(c, " 損傷:%ld", FALSE, GF_DISINTEGRATE, spell_dur(c, 320, 15), spell_dice(c, 3, 1));
}

static void shadow_alteration(spell_ctx &c)
{
	if (c.info) return;
	alter_reality();
}

static void shadow_recharge_ii(spell_ctx &c)
{
	long d = spell_dam(c, 40, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	recharge((int)d);
}

static void shadow_concentrate_light(spell_ctx &c)
{
	if (c.info) return;
	// The absorption is a lasting change to the map, so it may run only after the info test above.
	int n = absorb_light();
	// A cancelled aim after the absorption wastes the light.
	int dir;
	if (!get_aim_dir(&dir)) return;
	msg_print("周囲の光を吸収した…。光は強力な矢となって放たれた！");
	// The grids darkened are the number of dice and a third of the level their sides: 20 grids at
	// level 34 roll 20d11. Without any lit grid there are no dice, and the bolt carries no damage.
	fire_bolt(GF_LITE, dir, damroll(n, c.L / 3));
}

static void shadow_shield_of_darkness(spell_ctx &c)
{
	long d = spell_dur(c, 30, 1);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	// Shares the p_ptr->shield counter with Armor of Void, so casting either adds to the turns
	// left by the other. The strength passed is scaled from 50 instead of being P + 10.
	set_shield(p_ptr->shield + r + (int)d, spell_dice(c, 50, 3), 0);
}

// The tunnel's range: P + 5 levels either side of the current one, within
// the dungeon's own depths.
static void tunnel_range(const spell_ctx &c, int *low, int *high)
{
	// A dungeon type beyond the loaded table falls back to entry 0, which keeps the lookup inside
	// the array.
	const dungeon_kind *d_ptr = &d_info[dungeon_type < max_d_idx ? dungeon_type : 0];
	*low = MAX(dun_level - (c.P + 5), d_ptr->mindepth);
	*high = MIN(dun_level + c.P + 5, d_ptr->maxdepth);
	// The two limits can cross when the current level lies outside the dungeon's own depths. At
	// level 0 with P = 3 and a minimum depth of 12, low is 12 and high is 8; high is raised to 12,
	// leaving a range of one level.
	if (*high < *low) *high = *low;
}

static void shadow_tunnel(spell_ctx &c)
{
	int low, high;
	// Only reads the current state, so it can run ahead of the info test.
	tunnel_range(c, &low, &high);
	if (c.info) return;
	// Ten characters at most; the editor writes its terminator after them.
	char buf[11];
	// The prompt starts out filled with the current level. Accepting it unchanged still goes
	// through the level change below when that level is in range.
	strnfmt(buf, sizeof(buf), "%d", dun_level);
	if (!get_string(format("指定階へ移動 (%d-%d): ", low, high), buf, sizeof(buf))) return;
	// The shown range is the range kept to.
	int depth = std::atoi(buf);
	// Text that is not a number reads as 0 and so ends up at the low limit. With a range of 25-35,
	// typing 50 leads to 35 and typing 3 to 25.
	if (depth < low) depth = low;
	if (depth > high) depth = high;
	msg_format("影のトンネルが %d 階へ開いた。", depth);
	// Called while dun_level still names the level being left; the depth changes only afterwards.
	autosave_level_change();
	dun_level = (s16b)depth;
	p_ptr->in_arena = 0;
	// The quest number has to be copied before the next line clears it, or the record of which
	// quest was left would be lost.
	leaving_quest = p_ptr->inside_quest;
	p_ptr->inside_quest = 0;
	// Raised last, once depth, arena and quest state are settled. The flag asks for the level to
	// be left; nothing here builds the new one.
	p_ptr->leaving = TRUE;
}

static void shadow_genocide(spell_ctx &c)
{
	if (c.info) return;
	genocide(TRUE);
}

static void shadow_enslave_undead(spell_ctx &c)
{
	// The first figure is the strength of the attempt at control, not damage, so the text labels
	// it as an effect.
	shadow_ball(c, " 効果:%ld", FALSE, GF_CONTROL_UNDEAD, spell_dam(c, 150, 1), spell_dice(c, 4, 1));
}

// The ring a plain band becomes, by a roll of 1..100.
static int forged_ring_sval(int r)
{
	// Each row holds the highest roll of its band, so the chance is the gap to the row before:
	// rolls 1-2 give sval 4, rolls 3-12 give sval 7 (10 in 100), and 78 alone gives sval 49.
	static const struct {
		int top, sval;
	} bands[] = {
		{ 2, 4 }, { 12, 7 }, { 22, 16 }, { 32, 21 }, { 42, 29 }, { 52, 30 }, { 62, 31 },
		{ 67, 41 }, { 77, 44 }, { 78, 49 }, { 88, 53 }, { 98, 54 }, { 100, 51 },
	};
	// The first row whose top reaches the roll wins, so the tops must stay in rising order. A roll
	// of 77 stops at sval 44 and 78 moves on to 49.
	for (auto &b : bands)
		if (r <= b.top) return b.sval;
	return 51;
}

static void shadow_create_minor_ring(spell_ctx &c)
{
	// The roll comes before the info test, so the info mode draws it too.
	int r = randint(100);
	if (c.info) return;
	// Limits the prompt to rings, but not to plain ones; that is checked after the choice, and
	// picking another ring ends the spell with nothing changed.
	item_tester_tval = TV_RING;
	int item;
	if (!get_item(&item, "どの指輪を使いますか? ", "使える指輪がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->sval != RING_SVAL_PLAIN) {
		msg_print("無の指輪を使わなければならない。");
		return;
	}
	o_ptr->sval = (byte)forged_ring_sval(r);
	apply_magic(o_ptr, dun_level, FALSE, TRUE, TRUE);
	o_ptr->k_idx = lookup_kind(TV_RING, o_ptr->sval);
	// A changed ring may now sort or stack differently, so the pack is asked to combine and
	// reorder.
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN;
}

static void shadow_three_rings(spell_ctx &c)
{
	if (c.info) return;
	// All three must be worn together; the first one missing ends the spell before any of its
	// effects.
	if (!check_ring(ART_NARYA) || !check_ring(ART_NENYA) || !check_ring(ART_VILYA)) {
		msg_print("この呪文を使うには三つの力の指輪(ナルヤ,ネンヤ,ヴィルヤ)を身につけていなければならない。");
		return;
	}
	msg_print("エルフの指輪の力が解き放たれた！過ぎゆく時から守られるようになった。");
	int r = randint(30);
	// Adds 20 + 1d30 + 2P turns to those left: with P = 10 and a roll of 15, 55 more. Unlike most
	// timed spells here, this one shows no duration in info mode.
	set_tim_res_time(p_ptr->tim_res_time + 20 + r + 2 * c.P);
	restore_level();
	// The message is tied to an actual cure, while the flag below is cleared either way.
	if (p_ptr->black_breath) msg_print("黒い息が打ち破られた！");
	p_ptr->black_breath = FALSE;
	remove_vael_curse();
}

static void shadow_protection_from_undead(spell_ctx &c)
{
	long d = spell_dur(c, 20, 1);
	if (spell_info_text(c, " 期間:%ld+d30", d)) return;
	// Placed after the info test, so that reading the description cannot cure the caster.
	if (p_ptr->black_breath) {
		msg_print("黒い息から癒された！");
		p_ptr->black_breath = FALSE;
	}
	int r = randint(30);
	set_protundead(p_ptr->protundead + r + (int)d);
}

static void shadow_mass_genocide(spell_ctx &c)
{
	if (c.info) return;
	mass_genocide(TRUE);
}

static void shadow_hellfire(spell_ctx &c)
{
	long d = spell_dam(c, 666, 2);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_ball(GF_HELL_FIRE, dir, (int)d, spell_dice(c, 3, 1));
	int r = randint(50);
	// The caster loses 51 to 100 points after the ball is fired. A cancelled aim leaves earlier
	// and costs none, and the info text does not mention the loss.
	take_hit(50 + r, "地獄の劫火の呪文を唱えた疲労");
}

static void shadow_control_the_ring(spell_ctx &c)
{
	// A fixed text without numbers, given before the ring is looked for, so the description can be
	// read without wearing it.
	if (spell_info_text(c, " 大ダメージ")) return;
	if (!check_ring(ART_ONE_RING)) {
		msg_print("この呪文を使うには一つの指輪である力の指輪を身につけていなければならない。");
		return;
	}
	// The first of three strikes, centred on the caster and fired before any prompt. Cancelling
	// the first aim forgoes the two that follow, and cancelling the second only the bolt; what was
	// already fired stands.
	fire_ball(GF_MANA, 0, spell_dam(c, 1000, 1), spell_dice(c, 5, 1));
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_ball(GF_DARK, dir, spell_dam(c, 750, 1), spell_dice(c, 2, 1));
	// A second prompt of its own, so the bolt may go in another direction than the ball of
	// darkness.
	if (!get_aim_dir(&dir)) return;
	fire_bolt(GF_FORCE, dir, spell_dam(c, 500, 1));
}

// clang-format off
static const spell_row shadow_spells[64] = {
	{ 0, "Dark Hand", "闇の手",
	  "Fires a bolt of darkness that sometimes becomes a beam.",
	  "闇のボルトを放つ。時々ビームになる。",
	  0, 1, 1, 10, 4, shadow_dark_hand },
	{ 1, "Sense the Unseen", "透明存在感知",
	  "Detects the invisible monsters nearby.",
	  "近くの透明なモンスターを感知する。",
	  0, 1, 2, 10, 4, shadow_sense_unseen },
	{ 2, "Dark Light", "闇の光",
	  "Lights up the room the caster stands in.",
	  "術者のいる部屋を照らす。",
	  0, 2, 2, 11, 4, shadow_dark_light },
	{ 3, "Armor of Void", "虚無の鎧",
	  "Wraps the caster in an armour of void for a while.",
	  "一定時間、虚無の鎧をまとう。",
	  0, 2, 4, 15, 5, shadow_armor_of_void },
	{ 4, "Fear of the Shadows", "影の恐怖",
	  "Tries to frighten a monster with shadows.",
	  "影でモンスターを恐怖させようとする。",
	  0, 3, 4, 18, 6, shadow_fear_of_shadows },
	{ 5, "Sense Shadows", "影感知",
	  "Detects the objects nearby.",
	  "近くのアイテムを感知する。",
	  0, 3, 4, 20, 7, shadow_sense_shadows },
	{ 6, "Shadow Spikes", "影のスパイク",
	  "Fires beams of darkness in all eight directions.",
	  "八方向に闇のビームを放つ。",
	  0, 4, 6, 22, 7, shadow_spikes },
	{ 7, "Shadow hiding", "影隠身",
	  "Hides the caster in the shadows, invisible for a while.",
	  "影に身を隠し、一定時間透明になる。",
	  0, 5, 8, 30, 8, shadow_hiding },
	{ 8, "Illusory Ball", "幻影球",
	  "Fires a ball of illusions that confuses monsters.",
	  "モンスターを混乱させる幻影の球を放つ。",
	  1, 7, 10, 30, 10, shadow_illusory_ball },
	{ 9, "Darkness Storm", "闇の嵐",
	  "Raises a storm of darkness around the caster.",
	  "術者の周囲に闇の嵐を起こす。",
	  1, 9, 15, 32, 12, shadow_darkness_storm },
	{ 10, "Energies Channeling", "エネルギー導引",
	  "Channels the shadows' energies to map the area around the caster.",
	  "影の力を導いて周辺の地形を感知する。",
	  1, 10, 15, 35, 15, shadow_energies_channeling },
	{ 11, "Immaterial Beings", "無形の従者",
	  "Calls friendly ghosts.",
	  "味方の幽霊を呼び寄せる。",
	  1, 12, 18, 38, 19, shadow_immaterial_beings },
	{ 12, "Shadow Enlightenment", "影の啓蒙",
	  "Identifies an item.",
	  "アイテムを鑑定する。",
	  1, 14, 23, 39, 24, shadow_enlightenment },
	{ 13, "Dissolve Matter", "物質溶解",
	  "Dissolves a target with a pinpoint burst of force.",
	  "一点に集めた力で目標を溶かす。",
	  1, 15, 23, 40, 28, shadow_dissolve_matter },
	{ 14, "Invoke the Night", "夜の到来",
	  "Tries to put a monster to sleep.",
	  "モンスターを眠らせようとする。",
	  1, 17, 24, 43, 30, shadow_invoke_night },
	{ 15, "Resist Light & Dark", "耐光耐暗",
	  "Grants resistance to light and darkness for a while.",
	  "一定時間、閃光と暗黒への耐性を得る。",
	  1, 19, 25, 46, 31, shadow_resist_light_dark },
	{ 16, "Teleportation", "テレポート",
	  "Teleports the caster a long distance.",
	  "遠距離のテレポートをする。",
	  2, 21, 25, 50, 40, shadow_teleportation },
	{ 17, "Absorb Light", "光吸収",
	  "Drinks the light around the caster and turns it into mana.",
	  "周囲の光を吸収して魔力に変える。",
	  2, 23, 0, 53, 45, shadow_absorb_light },
	{ 18, "Shadow Regeneration", "影再生",
	  "Heals wounds with the strength of the shadows.",
	  "影の力で傷を癒す。",
	  2, 25, 30, 56, 52, shadow_regeneration },
	{ 19, "Steal Shadow", "影盗み",
	  "Steals the shadows of every monster in sight at the cost of the caster's own.",
	  "自分の影を代償に、視界内の全てのモンスターの影を奪う。",
	  2, 28, 32, 60, 59, shadow_steal_shadow },
	{ 20, "Storm in the Shadows", "影の嵐",
	  "Brings down bursts of darkness around the caster.",
	  "術者の周囲に闇の爆発を降らせる。",
	  2, 30, 34, 62, 63, shadow_storm_in_shadows },
	{ 21, "Shadow of Life", "生命の影",
	  "Raises the dead on a target grid.",
	  "目標の場所の死者を蘇らせる。",
	  2, 31, 36, 64, 68, shadow_of_life },
	{ 22, "Shadow of Dragon", "ドラゴンの影",
	  "Calls a friendly dragon out of the shadows.",
	  "影から味方のドラゴンを呼び出す。",
	  2, 32, 36, 68, 70, shadow_of_dragon },
	{ 23, "Banish Shadows", "影追放",
	  "Damages every monster in sight.",
	  "視界内の全てのモンスターにダメージを与える。",
	  2, 34, 45, 70, 75, shadow_banish_shadows },
	{ 24, "Feelings of Darkness", "闇の感覚",
	  "Probes every monster in sight.",
	  "視界内の全てのモンスターを調べる。",
	  3, 36, 30, 73, 80, shadow_feelings_of_darkness },
	{ 25, "Dark Bolt", "闇の矢",
	  "Fires a mighty bolt of darkness.",
	  "強力な闇のボルトを放つ。",
	  3, 38, 36, 78, 92, shadow_dark_bolt },
	{ 26, "Shadow Orb", "影のオーブ",
	  "Fires a great orb of darkness.",
	  "大きな闇の球を放つ。",
	  3, 40, 39, 81, 100, shadow_orb },
	{ 27, "Shadow of Undead", "アンデッドの影",
	  "Calls a friendly undead out of the shadows.",
	  "影から味方のアンデッドを呼び出す。",
	  3, 43, 45, 84, 112, shadow_of_undead },
	{ 28, "Shadow Rain", "影の雨",
	  "Rains bursts of darkness all over the level.",
	  "階全体に闇の爆発を雨のように降らせる。",
	  3, 45, 56, 86, 123, shadow_rain },
	{ 29, "Mirror of Shadow", "影の鏡",
	  "Reflects bolts for a while.",
	  "一定時間、ボルトを反射する。",
	  3, 47, 70, 90, 135, shadow_mirror },
	{ 30, "Comet from the Void", "虚無からの彗星",
	  "Hurls a comet of force out of the void.",
	  "虚無から力の彗星を投げつける。",
	  3, 48, 80, 92, 145, shadow_comet },
	{ 31, "Call the Void", "虚無召来",
	  "Calls the void down around the caster, a disaster next to walls.",
	  "周囲に虚無を呼び寄せる。壁の近くで唱えると大惨事になる。",
	  3, 49, 100, 93, 200, shadow_call_the_void },
	{ 32, "Examine Shadow", "影調査",
	  "Learns everything about an adjacent monster's kind.",
	  "隣接するモンスターの種族について全てを知る。",
	  4, 21, 35, 50, 90, shadow_examine },
	{ 33, "*Shadow Enlightenment*", "*影の啓蒙*",
	  "Learns everything about an item.",
	  "アイテムの全ての能力を知る。",
	  4, 25, 48, 59, 100, shadow_star_enlightenment },
	{ 34, "Remove Curse", "解呪",
	  "Removes light curses from the equipment.",
	  "装備品にかかった弱い呪いを解く。",
	  4, 26, 49, 62, 102, shadow_remove_curse },
	{ 35, "*Remove Curse*", "*解呪*",
	  "Removes even heavy curses from the equipment.",
	  "装備品にかかった強力な呪いも解く。",
	  4, 40, 60, 75, 112, shadow_star_remove_curse },
	{ 36, "Shadow Form", "影変化",
	  "Turns the caster into a shadow that passes through walls for a while.",
	  "一定時間、壁を通り抜けられる影になる。",
	  4, 50, 70, 92, 220, shadow_form },
	{ 37, "Shadow Portal", "影の入口",
	  "Teleports the caster a short distance.",
	  "近距離のテレポートをする。",
	  5, 3, 1, 12, 5, shadow_portal },
	{ 38, "Warping Rift", "空間断裂",
	  "Tears a rift of gravity around the caster.",
	  "術者の周囲に重力の裂け目を作る。",
	  5, 8, 12, 21, 10, shadow_warping_rift },
	{ 39, "Void Jumping", "虚無への跳躍",
	  "Returns the caster to the town or the deepest level after a short delay.",
	  "しばらく後に地上か最深階へ帰還する。",
	  5, 15, 20, 35, 21, shadow_void_jumping },
	{ 40, "Shadow Distortion", "影歪曲",
	  "Fires a ball of gravity.",
	  "重力の球を放つ。",
	  5, 25, 36, 52, 35, shadow_distortion },
	{ 41, "Between Jump", "間隙への跳躍",
	  "Opens a pair of gates between the caster's grid and a chosen place.",
	  "術者のいる場所と選んだ場所を結ぶ一対の門を開く。",
	  5, 32, 40, 68, 45, shadow_between_jump },
	{ 42, "Between Maze", "間隙の迷宮",
	  "Fills the area around the caster with gates between.",
	  "術者の周囲を間隙の門で満たす。",
	  5, 41, 100, 80, 122, shadow_between_maze },
	{ 43, "Dispel Living", "生者退散",
	  "Damages every living monster in sight.",
	  "視界内の全ての生きているモンスターにダメージを与える。",
	  6, 25, 40, 50, 40, shadow_dispel_living },
	{ 44, "Conjure Dragons", "ドラゴン召喚",
	  "Calls many friendly dragons.",
	  "多数の味方のドラゴンを呼び寄せる。",
	  6, 30, 45, 55, 50, shadow_conjure_dragons },
	{ 45, "Dispel Undead", "アンデッド退散",
	  "Damages every undead monster in sight.",
	  "視界内の全てのアンデッドにダメージを与える。",
	  6, 35, 50, 60, 60, shadow_dispel_undead },
	{ 46, "Conjure Undead", "アンデッド召喚",
	  "Calls many friendly undead.",
	  "多数の味方のアンデッドを呼び寄せる。",
	  6, 40, 55, 65, 70, shadow_conjure_undead },
	{ 47, "Dispel Demons", "悪魔退散",
	  "Damages every demon in sight.",
	  "視界内の全ての悪魔にダメージを与える。",
	  6, 45, 60, 70, 80, shadow_dispel_demons },
	{ 48, "Conjure Demons", "悪魔召喚",
	  "Calls many friendly demons.",
	  "多数の味方の悪魔を呼び寄せる。",
	  6, 50, 65, 75, 90, shadow_conjure_demons },
	{ 49, "Recharge I", "再充填(I)",
	  "Recharges a wand, staff or rod.",
	  "魔法棒、杖、ロッドに魔力を充填する。",
	  7, 13, 11, 53, 9, shadow_recharge_i },
	{ 50, "Sphere of Void", "虚無空間",
	  "Opens a sphere of void around the caster that disintegrates everything.",
	  "術者の周囲に全てを分解する虚無の球を開く。",
	  7, 20, 19, 60, 13, shadow_sphere_of_void },
	{ 51, "Shadow Alteration", "闇の変容",
	  "Remakes the current level.",
	  "現在の階を再構成する。",
	  7, 26, 26, 63, 18, shadow_alteration },
	{ 52, "Recharge II", "再充填(II)",
	  "Recharges a wand, staff or rod with more power.",
	  "魔法棒、杖、ロッドにより強く魔力を充填する。",
	  7, 29, 34, 69, 23, shadow_recharge_ii },
	{ 53, "Concentrate Light", "集中光",
	  "Drinks the light around the caster and fires it as a bolt.",
	  "周囲の光を吸収し、光の矢にして放つ。",
	  7, 34, 45, 75, 45, shadow_concentrate_light },
	{ 54, "Shield of Darkness", "闇の盾",
	  "Raises a strong shield of darkness for a while.",
	  "一定時間、強固な闇の盾をまとう。",
	  7, 38, 50, 80, 56, shadow_shield_of_darkness },
	{ 55, "Tunnel of Shadow", "影のトンネル",
	  "Opens a tunnel to a nearby level of the dungeon.",
	  "ダンジョンの近くの階へのトンネルを開く。",
	  7, 46, 67, 86, 95, shadow_tunnel },
	{ 56, "Genocide", "抹殺",
	  "Removes every monster of a chosen symbol from the level.",
	  "指定した文字のモンスターを階から消し去る。",
	  8, 30, 32, 68, 70, shadow_genocide },
	{ 57, "Enslave Undead", "アンデッド従属",
	  "Tries to enslave the undead around the caster.",
	  "周囲のアンデッドを従属させようとする。",
	  8, 32, 35, 70, 80, shadow_enslave_undead },
	{ 58, "Create Minor Ring", "力の指輪生成",
	  "Forges a plain band into a ring of power.",
	  "無の指輪を力ある指輪に鍛え直す。",
	  8, 34, 38, 73, 89, shadow_create_minor_ring },
	{ 59, "Control the Three Rings", "三つの指輪の支配",
	  "Frees the power of the three elven rings when all are worn.",
	  "三つのエルフの指輪を全て身につけている時、その力を解き放つ。",
	  8, 38, 42, 80, 98, shadow_three_rings },
	{ 60, "Protection from the Undead", "対アンデッド結界",
	  "Cures the black breath and wards off the undead for a while.",
	  "黒い息を癒し、一定時間アンデッドから守られる。",
	  8, 42, 43, 83, 105, shadow_protection_from_undead },
	{ 61, "Mass Genocide", "周辺抹殺",
	  "Removes every monster near the caster.",
	  "術者の近くの全てのモンスターを消し去る。",
	  8, 45, 44, 84, 116, shadow_mass_genocide },
	{ 62, "Hellfire", "地獄の業火",
	  "Fires a ball of hellfire that also wearies the caster.",
	  "地獄の業火の球を放つが、術者も疲労する。",
	  8, 47, 50, 86, 129, shadow_hellfire },
	{ 63, "Control The Ring", "指輪支配",
	  "Unleashes the power of the One Ring when it is worn.",
	  "一つの指輪を身につけている時、その力を解き放つ。",
	  8, 50, 59, 90, 150, shadow_control_the_ring },
};
// clang-format on

const realm_spells shadow_realm = { shadow_spells, 64, "あなたは不明な影の呪文 %d を唱えた。" };

// The way in from outside: the spell functions above are static and are reached through the last
// column of the table. This only adds the realm number and leaves picking and running the row to
// the shared runner.
void cast_shadow_spell(int spell, byte level)
{
	run_spell_row(REALM_SHADOW, spell, level);
}
