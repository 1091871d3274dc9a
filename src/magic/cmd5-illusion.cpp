// The Illusion realm (幻術): its spells, one row each in spell order, and the
// few routines only its spells use (sleep and fear that widen with the
// level, the ammunition brand and the summons of shadows).
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The ego rows of the two ammunition brands.
#define EGO_AMMO_FIRE 122
// brand_ammo writes one of these two rows to name2, which also bars the pile from a second brand.
#define EGO_AMMO_FROST 123

// ---- Routines of this realm ----

// Every monster in view is frightened with the character level as power.
static bool fear_monsters(void)
{
	return project_hack(GF_TURN_ALL, p_ptr->lev);
}

// The adjacent monsters are frightened.
static bool fear_monsters_touch(void)
{
	// A projection of radius 1 centred on the player's own grid reaches just the neighbours.
	// PROJECT_KILL lets it affect monsters, and PROJECT_HIDE keeps it off the screen.
	return project(WHO_PLAYER, 1, py, px, p_ptr->lev, GF_TURN_ALL, PROJECT_KILL | PROJECT_HIDE);
}

// One monster at low level, the adjacent ones from level 15, all in view
// from level 30.
static void do_sleep_monster(void)
{
	// The tiers go by the character level in p_ptr, not by the c.L that the spell handlers use. At
	// levels 1 to 14 a cancelled direction ends the routine with no effect.
	if (p_ptr->lev < 15) {
		int dir;
		if (get_aim_dir(&dir)) (void)sleep_monster(dir);
	} else if (p_ptr->lev < 30) {
		(void)sleep_monsters_touch();
	} else {
		(void)sleep_monsters();
	}
}

// Uses the same level steps as do_sleep_monster: one monster below 15, the neighbours below 30,
// everything in view from 30 on. The character level is also the power of the fear.
static void do_fear_monster(void)
{
	if (p_ptr->lev < 15) {
		int dir;
		if (get_aim_dir(&dir)) (void)fear_monster(dir, p_ptr->lev);
	} else if (p_ptr->lev < 30) {
		(void)fear_monsters_touch();
	} else {
		(void)fear_monsters();
	}
}

// Brand kind 1 is fire, 2 frost, any other either by chance; with
// bolts_only only crossbow bolts are looked at.
static void brand_ammo(int brand, bool bolts_only)
{
	object_type *o_ptr = nullptr;
	// The first pile that qualifies, in pack order, is the one branded; later piles are not
	// considered. Worn and wielded slots lie beyond INVEN_PACK and are not searched.
	for (int i = 0; i < INVEN_PACK; i++) {
		object_type *q_ptr = &inventory[i];
		bool ammo = q_ptr->tval == TV_BOLT || (!bolts_only && (q_ptr->tval == TV_ARROW || q_ptr->tval == TV_SHOT));
		// Artifacts and piles that already have an ego are passed over, since the brand is stored
		// in name2 and would replace what is there.
		if (!ammo || q_ptr->name1 || q_ptr->art_name || q_ptr->name2) continue;
		if (k_info[q_ptr->k_idx].flags3 & TR3_NORM_ART) continue;
		if (q_ptr->ident & IDENT_CURSED) continue;
		o_ptr = q_ptr;
		break;
	}
	// Having no suitable pile and losing the even roll give the same message, so the player cannot
	// tell them apart. randint(100) runs from 1 to 100, so 1 to 50 succeeds.
	if (!o_ptr || randint(100) > 50) {
		if (flush_failure) flush();
		msg_print("魔力の付与に失敗した。");
		return;
	}

	// The choice is folded into one number tested against 50: 0 forces fire, 99 forces frost, and
	// a roll of 0 to 99 gives each an even chance. r is used for both the message and the ego, so
	// the two cannot disagree.
	int r = brand == 1 ? 0 : brand == 2 ? 99
	                                    : Rand_div(100);
	cptr element = r < 50 ? "炎" : "冷気";
	cptr word = o_ptr->tval == TV_BOLT ? "クロスボウの矢" : o_ptr->tval == TV_ARROW ? "矢"
	                                                                                : "弾";
	msg_format("%sが%sのオーラに覆われた！", word, element);
	// The ego has to be set before apply_magic and enchant run, because they work on the pile as
	// it then stands. The enchant strength is 4 to 6.
	o_ptr->name2 = r < 50 ? EGO_AMMO_FIRE : EGO_AMMO_FROST;
	apply_magic(o_ptr, dun_level, FALSE, FALSE, FALSE);
	(void)enchant(o_ptr, 4 + Rand_div(3), ENCH_TOHIT | ENCH_TODAM);
	o_ptr->discount = 100;
}

// Friendly monsters of the summon type come, a little deeper than the level.
static void summon_monster(int type)
{
	// Nothing is summoned in the arena. The msg_print(nullptr) call flushes the message line, so
	// the text is shown before the routine returns.
	if (p_ptr->in_arena) {
		msg_print("この場所には他に生き物はいないようだ。");
		msg_print(nullptr);
		return;
	}
	// The depth asked for is 1 to 5 below the current one: on level 10 it is 11 to 15. The call
	// for help is reported either way, and the result decides only which wording is used.
	if (summon_specific_friendly(py, px, dun_level + randint(5), type, TRUE))
		msg_print("助けを呼んだ。");
	else
		msg_print("助けを呼んだ。だが誰も現れなかった。");
}

// ---- The shapes the attacks take ----

// How a dice attack flies: a bolt, a beam, or a beam by a chance in percent
// (any value from 0 up).
#define FLY_BOLT (-1)
#define FLY_BEAM (-2)

// A direction, then n dice of s sides as a bolt or a beam.
static void dice_attack(const spell_ctx &c, int fly, int typ, int n, int s)
{
	// A true result means that only the text was wanted, so the routine must end before it asks
	// for a direction or rolls anything.
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The dice are rolled only once a direction is known; a cancelled prompt uses no damage roll.
	int dam = damroll(n, s);
	// The two negative values are tested first; any other value of fly is handed on as the beam
	// chance in percent.
	if (fly == FLY_BOLT)
		(void)fire_bolt(typ, dir, dam);
	else if (fly == FLY_BEAM)
		(void)fire_beam(typ, dir, dam);
	else
		(void)fire_bolt_or_beam(fly, typ, dir, dam);
}

// A direction, then a ball.
static void aimed_ball(const spell_ctx &c, int typ, int dam, int rad)
{
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(typ, dir, dam, rad);
}

// A resistance that adds 1d20 + dur(20,4) to its counter.
static void resistance(const spell_ctx &c, bool (*setter)(int), s16b counter)
{
	int d = spell_dur(c, 20, 4);
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)setter(counter + randint(20) + d);
}

// ---- The spells ----

static void illusion_confusion_bolt(spell_ctx &c)
{
	// Integer division adds one die for every five steps of c.L: 2 dice at 1, 3 at 6 and 6 at 21.
	// The beam chance is 10 points under the one that other bolts here use.
	dice_attack(c, spell_beam_chance(c) - 10, GF_CONFUSION, (c.L - 1) / 5 + 2, spell_dice(c, 4, 1));
}

static void illusion_detect_monsters(spell_ctx &c)
{
	// A handler also runs when only its text is wanted, and then nothing in the game may change.
	// Spells without figures to show simply leave, here and in the handlers below.
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void illusion_phase_door(spell_ctx &c)
{
	// The context is passed on whole and there is no c.info test here, so spell_teleport has to
	// deal with the text as well as the move.
	spell_teleport(c, spell_dice(c, 10, 2));
}

static void illusion_light_area(spell_ctx &c)
{
	// The test has to come before the damage roll and the lighting. At c.L 20 the call is 2d10
	// damage with radius 3.
	if (c.info) return;
	(void)lite_area(damroll(2, c.L / 2), c.L / 10 + 1);
}

static void illusion_treasure_detection(spell_ctx &c)
{
	// Two detections are needed because treasure inside walls and gold lying on the floor are
	// found by separate routines.
	if (c.info) return;
	(void)detect_treasure();
	(void)detect_objects_gold();
}

static void illusion_fear(spell_ctx &c)
{
	if (c.info) return;
	do_fear_monster();
}

static void illusion_object_detection(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_objects_normal();
}

static void illusion_find_traps_doors(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
}

static void illusion_stinking_cloud(spell_ctx &c)
{
	// The halving rounds down, so c.L 9 gives a base of 14 before spell_dam is applied. The radius
	// comes from spell_dice with a base of 2.
	aimed_ball(c, GF_POIS, spell_dam(c, c.L / 2 + 10, 1), spell_dice(c, 2, 1));
}

static void illusion_infravision(spell_ctx &c)
{
	// The text is handled before the running counter is looked at, so the duration can be read
	// even while infravision is active. Unlike the other timed spells here, a new cast does not
	// lengthen it.
	int d = spell_dur(c, 200, 5);
	if (spell_info_text(c, " 期間:%ld+d100", (long)d)) return;
	// Infravision already running is left as it is.
	if (p_ptr->tim_infra) return;
	(void)set_tim_infra(randint(100) + d);
}

static void illusion_sleep(spell_ctx &c)
{
	if (c.info) return;
	do_sleep_monster();
}

static void illusion_trap_door_destruction(spell_ctx &c)
{
	if (c.info) return;
	(void)destroy_doors_touch();
}

static void illusion_fog_cloud(spell_ctx &c)
{
	// c.L counts in full here and not halved as in illusion_stinking_cloud: at c.L 20 the bases
	// are 30 and 20.
	aimed_ball(c, GF_POIS, spell_dam(c, c.L + 10, 1), spell_dice(c, 3, 1));
}

static void illusion_cure_poison(spell_ctx &c)
{
	if (c.info) return;
	(void)set_poisoned(0);
}

static void illusion_satisfy_hunger(spell_ctx &c)
{
	// The food value is set to 14999 outright, whatever it was before, so a second cast adds
	// nothing.
	if (c.info) return;
	(void)set_food(14999);
}

static void illusion_shadow_door(spell_ctx &c)
{
	if (c.info) return;
	(void)door_creation();
}

static void illusion_shadow_monster(spell_ctx &c)
{
	// With FLY_BOLT it cannot become a beam. The dice go up by one for every four steps of c.L: 5
	// at 6, 8 at 18. Below 6 the division rounds toward zero, so c.L 1 gives 4.
	dice_attack(c, FLY_BOLT, GF_FORCE, (c.L - 6) / 4 + 5, spell_dice(c, 8, 1));
}

static void illusion_stone_to_mud(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	// A cancelled direction ends the spell before any rock is touched.
	if (!get_aim_dir(&dir)) return;
	(void)wall_to_mud(dir);
}

static void illusion_detect_invisible(spell_ctx &c)
{
	// The remaining turns are added to the new ones, so repeated casts build up. The random part
	// is 1 to 24.
	int d = spell_dam(c, 24, 1);
	if (spell_info_text(c, " 期間:%ld+d24", (long)d)) return;
	(void)set_tim_invis(p_ptr->tim_invis + randint(24) + d);
}

// The text shows dam(2L,1) while the recharge is made with strength 2L.
static void illusion_recharge_item(spell_ctx &c)
{
	// A single value feeds both the text and the recharge, so the strength shown is the one used:
	// c.L 20 gives 40 in both places.
	int power = 2 * c.L;
	if (spell_info_text(c, " 効果:%d", power)) return;
	(void)recharge(power);
}

static void illusion_brand_ammo(spell_ctx &c)
{
	if (c.info) return;
	// Kind 1 fixes the brand as fire, and FALSE admits shots and arrows as well as bolts.
	brand_ammo(1, FALSE);
}

static void illusion_spear_of_light(spell_ctx &c)
{
	// The number of dice is settled before the text so that both uses agree; c.L 13 gives 4.
	int n = (c.L - 5) / 4 + 2, s = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The order below matters. hush is created after fire_beam and lives until the function ends,
	// so it covers lite_line alone; declared any earlier, it would cover the beam's damage too.
	msg_print("青く輝く光線が放たれた。");
	(void)fire_beam(GF_LITE, dir, damroll(n, s));
	// The light along the line does no damage of its own to count.
	effect_probe_hush hush;
	(void)lite_line(dir);
}

static void illusion_chaos(spell_ctx &c)
{
	aimed_ball(c, GF_CHAOS, spell_dam(c, c.L + 25, 1), spell_dice(c, 2, 1));
}

static void illusion_mental_barrier(spell_ctx &c)
{
	// There is no random part, so the text shows the exact number of turns that a cast adds to the
	// counter.
	int d = spell_dam(c, 70, 1);
	if (spell_info_text(c, " 期間:%ld", (long)d)) return;
	(void)set_mental_barrier(p_ptr->tim_mental_barrier + d);
	msg_print("あなたの知能と賢さを変えることは何者にもできない！");
}

static void illusion_true_sight(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

// Shared by two rows of the table, 25 and 42, so a change here alters both spells.
static void illusion_slow_monster(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)slow_monster(dir);
}

static void illusion_shadow_ball(spell_ctx &c)
{
	aimed_ball(c, GF_DARK, spell_dam(c, c.L + 35, 1), spell_dice(c, 2, 1));
}

static void illusion_bolt_of_darkness(spell_ctx &c)
{
	// Dice grow by one for every four steps of c.L, from 8 at 5 to 12 at 21.
	dice_attack(c, spell_beam_chance(c), GF_DARK, (c.L - 5) / 4 + 8, spell_dice(c, 7, 1));
}

// The text shows dur(5,1) while the cast adds the level and 1d10.
static void illusion_shadow_form(spell_ctx &c)
{
	// Text and cast both use c.L as it stands. The counter that set_shadow extends is tim_wraith:
	// from 0, c.L 25 gives 26 to 35 turns.
	if (spell_info_text(c, " 期間:%d+d10", c.L)) return;
	(void)set_shadow(p_ptr->tim_wraith + randint(10) + c.L);
}

static void illusion_haste_self(spell_ctx &c)
{
	spell_haste(c, spell_dam(c, c.L, 1), 20, 0, 5);
}

// Rows 30 and 39 of the table both lead here, so the two spells differ only in their table
// entries.
static void illusion_glyph(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

// A ball at the target (or around the caster without one), then a beam in
// the chosen direction.
static void illusion_prismatic_spray(spell_ctx &c)
{
	// d is the damage of the ball and n the number of eight-sided dice of the beam, shown together
	// as d/nd8. At c.L 33 the base of d is 73 and n is 15.
	int d = spell_dam(c, c.L + 40, 1), n = (c.L - 5) / 4 + 8;
	if (spell_info_text(c, " 損傷:%d/%dd8", d, n)) return;
	int dir;
	// Cancelling here stops both attacks. The answer steers only the beam, as the ball is sent to
	// DIR_TARGET.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_LITE, DIR_TARGET, d, spell_dice(c, 2, 1));
	(void)fire_beam(GF_LITE, dir, damroll(n, 8));
}

static void illusion_chromatic_shield(spell_ctx &c)
{
	// New turns are added to those left on the shield. The second argument of set_shield rises
	// with c.P and has no part in the text.
	int d = spell_dam(c, 30, 1);
	if (spell_info_text(c, " 期間:%ld+d30", (long)d)) return;
	(void)set_shield(p_ptr->shield + randint(30) + d, c.P + 50, 0);
}

static void illusion_wizard_lock(spell_ctx &c)
{
	if (c.info) return;
	// The spell runs the ordinary spike command, so all prompting and checking is left to that
	// command.
	do_cmd_spike();
}

static void illusion_bedlam(spell_ctx &c)
{
	aimed_ball(c, GF_CHAOS, spell_dam(c, c.L + 50, 1), spell_dice(c, 5, 1));
}

static void illusion_word_of_recall(spell_ctx &c)
{
	if (c.info) return;
	recall_player();
}

static void illusion_detect_enchantment(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_objects_magic();
}

static void illusion_probing(spell_ctx &c)
{
	if (c.info) return;
	(void)probing();
}

static void illusion_sunfire(spell_ctx &c)
{
	// The damage formula is the same as in illusion_bedlam; the element differs and the radius
	// base is 10 instead of 5.
	aimed_ball(c, GF_LITE, spell_dam(c, c.L + 50, 1), spell_dice(c, 10, 1));
}

// The four striking hands share a base of eight sides and gain a die for every four steps of c.L.
// At c.L 25 they roll 7, 11, 15 and 17 dice, in the order they stand here.
static void illusion_phantom_hand(spell_ctx &c)
{
	dice_attack(c, spell_beam_chance(c), GF_CONFUSION, (c.L - 5) / 4 + 2, spell_dice(c, 8, 1));
}

static void illusion_forceful_hand(spell_ctx &c)
{
	dice_attack(c, spell_beam_chance(c), GF_FORCE, (c.L - 5) / 4 + 6, spell_dice(c, 8, 1));
}

static void illusion_clenched_fist(spell_ctx &c)
{
	// FLY_BEAM makes this one a beam every time, while the two hands before it are beams only by
	// chance.
	dice_attack(c, FLY_BEAM, GF_FORCE, (c.L - 5) / 4 + 10, spell_dice(c, 8, 1));
}

static void illusion_crushing_hand(spell_ctx &c)
{
	// FLY_BOLT keeps this to a single bolt, whatever the beam chance may be.
	dice_attack(c, FLY_BOLT, GF_GRAVITY, (c.L - 5) / 4 + 12, spell_dice(c, 8, 1));
}

// Asked a direction, then a ball at the target (around the caster without one).
static void illusion_force_blast(spell_ctx &c)
{
	int d = spell_dam(c, 2 * c.L + 30, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	// dir is not passed to the ball. The prompt still matters, because cancelling it ends the
	// spell and because a target can be picked there for DIR_TARGET to use.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_FORCE, DIR_TARGET, d, spell_dice(c, 3, 1));
}

// First of six balls built alike, with a base of 6 times c.L plus a constant and a radius base of
// 2. At c.L 20 the bases are 150, 155, 160, 165, 170 and, for the explosion, 200.
static void illusion_sphere_of_light(spell_ctx &c)
{
	aimed_ball(c, GF_LITE, spell_dam(c, 6 * c.L + 30, 1), spell_dice(c, 2, 1));
}

static void illusion_sphere_of_darkness(spell_ctx &c)
{
	aimed_ball(c, GF_DARK, spell_dam(c, 6 * c.L + 35, 1), spell_dice(c, 2, 1));
}

static void illusion_sphere_of_confusion(spell_ctx &c)
{
	aimed_ball(c, GF_CONFUSION, spell_dam(c, 6 * c.L + 40, 1), spell_dice(c, 2, 1));
}

static void illusion_sphere_of_chaos(spell_ctx &c)
{
	aimed_ball(c, GF_CHAOS, spell_dam(c, 6 * c.L + 45, 1), spell_dice(c, 2, 1));
}

static void illusion_sphere_of_sound(spell_ctx &c)
{
	aimed_ball(c, GF_SOUND, spell_dam(c, 6 * c.L + 50, 1), spell_dice(c, 2, 1));
}

static void illusion_explosion(spell_ctx &c)
{
	aimed_ball(c, GF_SHARDS, spell_dam(c, 6 * c.L + 80, 1), spell_dice(c, 2, 1));
}

static void illusion_remove_fear(spell_ctx &c)
{
	if (c.info) return;
	(void)set_afraid(0);
}

static void illusion_resist_light_dark(spell_ctx &c)
{
	// The setter and the counter must belong to the same resistance; a mixed pair would write one
	// resistance's remaining turns into another. The same holds for the four handlers like this
	// one.
	resistance(c, set_oppose_ld, p_ptr->oppose_ld);
}

static void illusion_resist_poison(spell_ctx &c)
{
	resistance(c, set_oppose_pois, p_ptr->oppose_pois);
}

static void illusion_resist_chaos_confusion(spell_ctx &c)
{
	resistance(c, set_oppose_cc, p_ptr->oppose_cc);
}

static void illusion_resist_sound_shards(spell_ctx &c)
{
	resistance(c, set_oppose_ss, p_ptr->oppose_ss);
}

static void illusion_resist_nexus(spell_ctx &c)
{
	resistance(c, set_oppose_nex, p_ptr->oppose_nex);
}

static void illusion_invisibility(spell_ctx &c)
{
	// The text gives d plus the random 1 to 24; the turns still running are added only in the
	// cast.
	int d = spell_dur(c, 24, 4);
	if (spell_info_text(c, " 期間:%ld+d24", (long)d)) return;
	(void)set_invis(p_ptr->tim_invisible + randint(24) + d, 30);
}

// Asked a direction, a ball of darkness at the target (around the caster
// without one), then a beam of force in the direction.
static void illusion_shadow_monsters(spell_ctx &c)
{
	// At c.L 25 the ball has a base of 105 and the beam rolls 11d8.
	int d = spell_dam(c, 3 * c.L + 30, 1), n = (c.L - 5) / 4 + 6;
	if (spell_info_text(c, " 損傷:%d/%dd8", d, n)) return;
	int dir;
	// One prompt serves both attacks, so cancelling it means that neither is fired.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_DARK, DIR_TARGET, d, spell_dice(c, 10, 1));
	(void)fire_beam(GF_FORCE, dir, damroll(n, 8));
}

static void illusion_greater_shadow_ball(spell_ctx &c)
{
	// At c.L 15 the damage base is 115, against 50 from the formula of illusion_shadow_ball.
	aimed_ball(c, GF_DARK, spell_dam(c, 5 * c.L + 40, 1), spell_dice(c, 3, 1));
}

// Hit points into mana. The amount is cut to the room left in the mana pool
// (never below nothing: a pool already over its maximum takes no points).
static void illusion_shadow_sacrifices(spell_ctx &c)
{
	if (c.info) return;
	// Zero or less counts as a refusal and leaves everything unchanged.
	s32b n = get_quantity("ＭＰの量は?", 999);
	if (n <= 0) return;
	// The amount asked for is tested, not the amount after the cut below, so a request above the
	// current hit points is refused even when the pool has little room.
	if (p_ptr->chp < n) {
		msg_print("生命力が不足している！");
		return;
	}
	// With 40 of 50 points in the pool, a request for 30 becomes 10, and only 10 hit points are
	// paid.
	if (p_ptr->csp + n > p_ptr->msp) n = p_ptr->msp - p_ptr->csp;
	// At 55 of 50, a request for 5 would come out as -5, which would drain mana and pass a
	// negative hit to take_hit.
	if (n < 0) n = 0;
	p_ptr->csp += n;
	p_ptr->redraw |= PR_MANA;
	// The hit uses the cut value of n, so hit points lost match mana gained; moving it above the
	// cut would overcharge the player.
	take_hit(n, "呪文詠唱");
	msg_print("生命力を魔力に変換した。");
}

static void illusion_shadow_gate(spell_ctx &c)
{
	// The distance base is seven times c.L, so 154 at c.L 22, compared with a fixed 10 for the
	// phase door.
	spell_teleport(c, spell_dam(c, 7 * c.L, 1));
}

static void illusion_summon_shadows(spell_ctx &c)
{
	if (c.info) return;
	summon_monster(SUMMON_SHADOWS);
}

// clang-format off
static const spell_row illusion_spells[64] = {
	{ 0, "Confusion Bolt", "パニック・ボルト", "Fires a bolt that confuses what it strikes.", "当たったものを混乱させるボルトを放つ。", 0, 1, 1, 22, 4, illusion_confusion_bolt },
	{ 1, "Detect Monsters", "モンスター感知", "Shows the visible monsters nearby.", "近くの見えるモンスターを感知する。", 0, 1, 1, 23, 4, illusion_detect_monsters },
	{ 2, "Phase Door", "フェイズ・ドア", "Moves you a short distance away.", "近くの場所へ瞬時に移動する。", 0, 1, 2, 24, 4, illusion_phase_door },
	{ 3, "Light Area", "ライト・エリア", "Lights up the room or the area around you.", "周囲の部屋や辺りを明るく照らす。", 0, 1, 2, 26, 4, illusion_light_area },
	{ 4, "Treasure Detection", "財宝感知", "Shows veins of treasure and gold lying nearby.", "近くの財宝の鉱脈と落ちている金を感知する。", 0, 1, 2, 25, 3, illusion_treasure_detection },
	{ 5, "Fear", "恐怖", "Frightens one monster, the adjacent ones at higher level, all in view later still.", "一体のモンスターを、レベルが上がれば隣の、さらには視界内の全てを怖がらせる。", 0, 3, 3, 25, 3, illusion_fear },
	{ 6, "Object Detection", "物体感知", "Shows the objects lying nearby.", "近くに落ちている物体を感知する。", 0, 3, 3, 26, 3, illusion_object_detection },
	{ 7, "Find Hidden Traps/Doors", "トラップ・ドア発見", "Shows the traps, doors and stairs nearby.", "近くの罠と扉と階段を感知する。", 0, 3, 3, 25, 1, illusion_find_traps_doors },
	{ 8, "Stinking Cloud", "悪臭雲", "Fires a small ball of poison gas.", "小さな毒ガスの球を放つ。", 0, 3, 3, 27, 3, illusion_stinking_cloud },
	{ 9, "Infravision", "赤外線視力", "Lets you see warm bodies in the dark for a while.", "しばらくの間、暗闇で温かい体が見えるようになる。", 1, 3, 4, 30, 1, illusion_infravision },
	{ 10, "Sleep", "スリープ", "Puts one monster to sleep, the adjacent ones at higher level, all in view later still.", "一体のモンスターを、レベルが上がれば隣の、さらには視界内の全てを眠らせる。", 1, 5, 4, 30, 4, illusion_sleep },
	{ 11, "Trap/Door Destruction", "トラップ/ドア破壊", "Destroys the traps and doors next to you.", "隣接する罠と扉を破壊する。", 1, 5, 5, 30, 6, illusion_trap_door_destruction },
	{ 12, "Fog Cloud", "毒霧", "Fires a ball of poisonous fog.", "毒の霧の球を放つ。", 1, 5, 5, 30, 4, illusion_fog_cloud },
	{ 13, "Cure Poison", "解毒", "Cures poisoning.", "毒を治す。", 1, 5, 5, 35, 4, illusion_cure_poison },
	{ 14, "Satisfy Hunger", "空腹充足", "Fills your stomach.", "満腹になる。", 1, 7, 6, 35, 5, illusion_satisfy_hunger },
	{ 15, "Shadow Door", "シャドウ・ドア", "Raises doors of shadow around you.", "周囲に影の扉を作り出す。", 1, 7, 6, 30, 5, illusion_shadow_door },
	{ 16, "Shadow Monster", "影のモンスター", "Sends a shadowy monster to strike with force.", "影のモンスターを送り込み、力場で打ち据える。", 1, 7, 6, 40, 6, illusion_shadow_monster },
	{ 17, "Turn Stone to Mud", "岩石溶解", "Melts a line of rock into mud.", "一列の岩を泥に変える。", 1, 9, 7, 44, 8, illusion_stone_to_mud },
	{ 18, "Detect Invisible", "透明物体探知", "Lets you see invisible things for a while.", "しばらくの間、透明なものが見えるようになる。", 2, 9, 7, 45, 8, illusion_detect_invisible },
	{ 19, "Recharge Item", "魔力充填", "Puts charges back into a wand, a staff or a rod.", "魔法棒、杖、ロッドに魔力を充填する。", 2, 9, 7, 75, 9, illusion_recharge_item },
	{ 20, "Brand Ammo", "矢玉強化", "Fire/Frost brands a pile of ammunition.", "ひとまとまりの火炎/冷気の力を付与する。", 2, 9, 7, 45, 8, illusion_brand_ammo },
	{ 21, "Spear of Light", "ライト・スピア", "Fires a beam of light that lights its path.", "通り道を照らす光のビームを放つ。", 2, 11, 7, 45, 9, illusion_spear_of_light },
	{ 22, "Chaos", "カオス", "Fires a ball of raw chaos.", "カオスの球を放つ。", 2, 11, 7, 75, 6, illusion_chaos },
	{ 23, "Mental Barrier", "精神障壁", "Guards your intelligence and wisdom from being changed.", "知能と賢さを変化から守る。", 2, 13, 7, 50, 6, illusion_mental_barrier },
	{ 24, "True Sight", "真実の視覚", "Maps the area around you.", "周辺の地形を知る。", 2, 15, 9, 50, 6, illusion_true_sight },
	{ 25, "Slow Monster", "スロウ・モンスター", "Slows one monster.", "モンスター一体を減速させる。", 2, 17, 9, 50, 7, illusion_slow_monster },
	{ 26, "Shadow Ball", "シャドウ・ボール", "Fires a ball of darkness.", "暗黒の球を放つ。", 3, 19, 12, 55, 8, illusion_shadow_ball },
	{ 27, "Bolt of Darkness", "暗黒の矢", "Fires a bolt of darkness that may go on as a beam.", "ビームとなることもある暗黒のボルトを放つ。", 3, 21, 12, 90, 8, illusion_bolt_of_darkness },
	{ 28, "Shadow Form", "影変化", "Turns your body into shadow, which walks through walls.", "体を影に変え、壁を通り抜けられるようにする。", 3, 23, 12, 60, 8, illusion_shadow_form },
	{ 29, "Haste Self", "スピード", "Makes you faster for a while.", "しばらくの間、加速する。", 3, 25, 12, 65, 10, illusion_haste_self },
	{ 30, "Prismatic Wall", "プリズムの壁", "Inscribes a warding glyph under you.", "足元に守りの紋章を刻む。", 3, 29, 18, 65, 12, illusion_glyph },
	{ 31, "Prismatic Spray", "プリズムスプレー", "Bursts light at your target and fires a beam of light.", "目標に光を炸裂させ、光のビームを放つ。", 3, 33, 21, 80, 15, illusion_prismatic_spray },
	{ 32, "Chromatic Shield", "色彩の盾", "Surrounds you with a shield of shifting colours.", "移ろう色彩の盾で身を包む。", 3, 37, 25, 95, 21, illusion_chromatic_shield },
	{ 33, "Wizard Lock", "魔法の施錠", "Jams a door shut.", "扉を動かないように固定する。", 5, 7, 7, 20, 28, illusion_wizard_lock },
	{ 34, "Bedlam", "狂乱", "Fires a wide ball of chaos.", "広いカオスの球を放つ。", 5, 9, 12, 40, 44, illusion_bedlam },
	{ 35, "Word of Recall", "帰還の詔", "Takes you to the town or back to the depths after a short delay.", "少し後に町へ、あるいは迷宮の深みへ戻る。", 5, 15, 17, 60, 29, illusion_word_of_recall },
	{ 36, "Detect Enchantment", "強化アイテム感知", "Shows the magical objects nearby.", "近くの魔法のアイテムを感知する。", 5, 20, 18, 60, 24, illusion_detect_enchantment },
	{ 37, "Probing", "調査", "Reveals the nature of the monsters in view.", "視界内のモンスターの能力を調べる。", 5, 25, 25, 75, 19, illusion_probing },
	{ 38, "Sunfire", "日輪の炎", "Fires a huge ball of blazing light.", "巨大な輝く光の球を放つ。", 5, 45, 50, 60, 30, illusion_sunfire },
	{ 39, "Bigby's Interposing Hand", "遮りの魔手", "Raises a hand of force that keeps monsters from your grid.", "力場の手を掲げ、モンスターを足元に寄せつけない。", 8, 10, 6, 50, 12, illusion_glyph },
	{ 40, "Bigby's Phantom Hand", "幻影の魔手", "A phantom hand strikes and confuses.", "幻の手が打ちかかり、混乱させる。", 8, 12, 9, 60, 16, illusion_phantom_hand },
	{ 41, "Bigby's Forceful Hand", "強力の魔手", "A hand of force strikes hard.", "力場の手が強く打ちかかる。", 8, 20, 15, 70, 20, illusion_forceful_hand },
	{ 42, "Bigby's Grasping Hand", "掴みの魔手", "A hand grasps a monster and slows it.", "手がモンスターを掴んで減速させる。", 8, 27, 25, 75, 29, illusion_slow_monster },
	{ 43, "Bigby's Clenched Fist", "握り拳の魔手", "A fist of force smashes through a line of monsters.", "力場の拳が一列のモンスターを打ち抜く。", 8, 35, 35, 85, 34, illusion_clenched_fist },
	{ 44, "Bigby's Crushing Hand", "粉砕の魔手", "A hand crushes one monster with gravity.", "手が重力で一体のモンスターを押し潰す。", 8, 40, 40, 80, 50, illusion_crushing_hand },
	{ 45, "Force Blast", "力場の爆発", "Bursts force at your target.", "目標に力場を炸裂させる。", 8, 42, 45, 95, 200, illusion_force_blast },
	{ 46, "Sphere of Light", "光の空間", "Fires a ball of light.", "光の球を放つ。", 6, 5, 5, 50, 8, illusion_sphere_of_light },
	{ 47, "Sphere of Darkness", "闇の空間", "Fires a ball of darkness.", "暗黒の球を放つ。", 6, 10, 10, 70, 40, illusion_sphere_of_darkness },
	{ 48, "Sphere of Confusion", "混乱の空間", "Fires a ball of confusion.", "混乱の球を放つ。", 6, 15, 20, 80, 50, illusion_sphere_of_confusion },
	{ 49, "Sphere of Chaos", "混沌の空間", "Fires a ball of chaos.", "カオスの球を放つ。", 6, 25, 30, 95, 160, illusion_sphere_of_chaos },
	{ 50, "Sphere of Sound", "轟音の空間", "Fires a ball of sound.", "轟音の球を放つ。", 6, 30, 50, 70, 40, illusion_sphere_of_sound },
	{ 51, "Explosion", "爆発", "Fires an exploding ball of shards.", "破片を撒き散らす爆発の球を放つ。", 6, 40, 75, 80, 100, illusion_explosion },
	{ 52, "Remove Fear", "恐怖除去", "Removes fear.", "恐怖を取り除く。", 4, 4, 5, 50, 20, illusion_remove_fear },
	{ 53, "Resist Light & Dark", "耐光耐暗", "Gives resistance to light and darkness for a while.", "しばらくの間、閃光と暗黒への耐性を得る。", 4, 4, 5, 50, 20, illusion_resist_light_dark },
	{ 54, "Resist Poison", "耐毒", "Gives resistance to poison for a while.", "しばらくの間、毒への耐性を得る。", 4, 4, 5, 50, 20, illusion_resist_poison },
	{ 55, "Resist Chaos & Confusion", "耐カオス耐混乱", "Gives resistance to chaos and confusion for a while.", "しばらくの間、カオスと混乱への耐性を得る。", 4, 8, 10, 75, 40, illusion_resist_chaos_confusion },
	{ 56, "Resist Sound & Shards", "耐轟音耐破片", "Gives resistance to sound and shards for a while.", "しばらくの間、轟音と破片への耐性を得る。", 4, 15, 15, 90, 45, illusion_resist_sound_shards },
	{ 57, "Resist Nexus", "耐因果混乱", "Gives resistance to nexus for a while.", "しばらくの間、因果混乱への耐性を得る。", 4, 15, 20, 85, 60, illusion_resist_nexus },
	{ 58, "Invisibility", "透明化", "Makes you invisible for a while.", "しばらくの間、透明になる。", 7, 5, 5, 50, 80, illusion_invisibility },
	{ 59, "Shadow Monsters", "影の群れ", "Bursts darkness at your target and sends a beam of force.", "目標に暗黒を炸裂させ、力場のビームを放つ。", 7, 10, 12, 75, 120, illusion_shadow_monsters },
	{ 60, "Shadow Ball", "シャドウ・ボール", "Fires a great ball of darkness.", "巨大な暗黒の球を放つ。", 7, 15, 20, 80, 200, illusion_greater_shadow_ball },
	{ 61, "Shadow Sacrifices", "命を魔力に", "Sacrifices your lifeforce to increase your magic.", "生命力を犠牲にして魔力を増加させる。", 7, 20, 30, 50, 75, illusion_shadow_sacrifices },
	{ 62, "Shadow Gate", "影の門", "Moves you through the shadows a medium distance that grows with your level.", "影を通って、レベルに応じた中距離を移動する。", 7, 22, 30, 50, 250, illusion_shadow_gate },
	{ 63, "Summon Shadows", "影召喚", "Calls friendly creatures of shadow to your side.", "友好的な影の存在を呼び寄せる。", 7, 45, 70, 75, 250, illusion_summon_shadows },
};
// clang-format on

const realm_spells illusion_realm = { illusion_spells, 64, nullptr };

// Casting enters the realm here, and the row's last column names the handler for the spell. The
// table length stands both in the array bound and in illusion_realm, so a new row means changing
// both.
void cast_illusion_spell(int spell, byte level)
{
	run_spell_row(REALM_ILLUSION, spell, level);
}
