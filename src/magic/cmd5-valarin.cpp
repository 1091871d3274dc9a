// The Valarin realm (神霊): its spells, one row each in spell order.
//
// Detection and healing, blessings and wards against evil, banishment,
// friendly animals, hounds and angels, and in the later books the storms
// and the Valar's own form. The table is at the end of the file.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Holy Blade's weapon: the kind and the ego it is made with.
#define HOLY_BLADE_SVAL 5
#define HOLY_BLADE_EGO 65
// The mimic forms the realm reads: a body hurt by light, and the Valar's.
#define MIMIC_FORM_LIGHT_HURT 8
#define MIMIC_FORM_DIVINE 23
// Draws of a meteor's grid before the shower gives up.
#define METEOR_TRIES 1000

// Handlers with no figure to show follow this pattern: test c.info, return before touching the
// game, otherwise act. Handlers with a figure call spell_info_text instead, and a true result ends
// them in the same way. Any new effect, message or prompt belongs below that test, or merely
// asking about the spell would set it off.
static void valarin_detect_evil(spell_ctx &c)
{
	if (c.info) return;
	detect_monsters_evil();
}

// Integer division makes the radius base grow in steps: c.L 9 gives 1, c.L 10 gives 2 and c.L 25
// gives 3. The damage is two dice of c.L / 2 sides, rolled only on a real cast, and the info text
// leaves it out.
static void valarin_call_light(spell_ctx &c)
{
	long rad = spell_dice(c, c.L / 10 + 1, 1);
	if (spell_info_text(c, " 半径:%ld", rad)) return;
	lite_area(damroll(2, c.L / 2), (int)rad);
}

// The info text shows the fixed part plus the die, and the die is rolled only after the info test.
// The result is added to the blessing still running: with 5 turns left, d of 20 and a roll of 7,
// the timer is set to 32. The other timed blessings and wards here extend their timers the same
// way.
static void valarin_bless(spell_ctx &c)
{
	long d = spell_dur(c, 12, 3);
	if (spell_info_text(c, " 期間:%ld+d12", d)) return;
	int r = randint(12);
	set_blessed(p_ptr->blessed + r + (int)d);
}

static void valarin_remove_fear(spell_ctx &c)
{
	if (c.info) return;
	set_afraid(0);
}

static void valarin_cure_light(spell_ctx &c)
{
	long n = spell_dice(c, 2, 1);
	// The format has to match the variable's type: n is a long here, so %ld. Handlers that keep
	// the figure in an int use %d, so changing a variable's type means changing its format too.
	if (spell_info_text(c, " 回復:%ldd10", n)) return;
	hp_player(damroll(n, 10));
	// Cuts are only lessened by 10 here, while the stronger cures further down set them to 0.
	set_cut(p_ptr->cut - 10);
}

static void valarin_slow_poison(spell_ctx &c)
{
	if (c.info) return;
	// The halving comes first and c.P is taken off afterwards: a count of 21 with c.P 3 gives 10 -
	// 3 = 7. When c.P is larger than the half, the value passed is negative.
	set_poisoned(p_ptr->poisoned / 2 - c.P);
}

static void valarin_reveal_doors(spell_ctx &c)
{
	if (c.info) return;
	detect_doors();
	detect_stairs();
}

static void valarin_reveal_traps(spell_ctx &c)
{
	if (c.info) return;
	detect_traps();
}

static void valarin_spear_of_light(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	// A false result means no direction was chosen, so the spell ends before its message and beam.
	// The other aimed spells also ask only after the info test, so the info mode never prompts.
	if (!get_aim_dir(&dir)) return;
	msg_print("青く輝く光線が放たれた。");
	lite_line(dir);
}

static void valarin_remove_curse(spell_ctx &c)
{
	if (c.info) return;
	remove_curse();
}

static void valarin_cure_serious(spell_ctx &c)
{
	long n = spell_dice(c, 6, 1);
	if (spell_info_text(c, " 回復:%ldd10", n)) return;
	hp_player(damroll(n, 10));
	set_cut(0);
}

static void valarin_satisfy_hunger(spell_ctx &c)
{
	if (c.info) return;
	// An absolute level, not an addition: the result is the same however hungry or full the caster
	// was.
	set_food(14999);
}

// Uses the same p_ptr->blessed timer as valarin_bless, so the two spells lengthen each other
// instead of running side by side. The differences are the arguments to spell_dur and the larger
// die, d24 against d12.
static void valarin_holy_chant(spell_ctx &c)
{
	int d = spell_dur(c, 12, 1);
	if (spell_info_text(c, " 期間:%d+d24", d)) return;
	int r = randint(24);
	set_blessed(p_ptr->blessed + r + d);
}

static void valarin_sense_surroundings(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void valarin_neutralize_poison(spell_ctx &c)
{
	if (c.info) return;
	set_poisoned(0);
}

static void valarin_resist_fire_cold(spell_ctx &c)
{
	int d = spell_dur(c, 10, 1);
	if (spell_info_text(c, " 期間:%d+d10", d)) return;
	int r = randint(10);
	set_oppose_fire(p_ptr->oppose_fire + r + d);
	// A second draw, so fire and cold resistance can end up to 9 turns apart even when both start
	// from nothing. The info text's d10 stands for each of them separately.
	r = randint(10);
	set_oppose_cold(p_ptr->oppose_cold + r + d);
}

static void valarin_cure_critical(spell_ctx &c)
{
	int n = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 回復:%dd10", n)) return;
	hp_player(damroll(n, 10));
	set_stun(0);
	set_cut(0);
}

// The flat bonus starts from one and a half times c.L, rounded down: c.L 25 gives 25 + 12 = 37.
// The 3d6 is rolled after the aim is settled, so cancelling uses up no roll.
static void valarin_holy_orb(spell_ctx &c)
{
	long bonus = spell_dur(c, c.L + c.L / 2, 1);
	if (spell_info_text(c, " 損傷:3d6+%ld", bonus)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The radius base steps from 2 to 3 once c.L reaches 30. It is not part of the info text.
	int rad = c.L < 30 ? spell_dice(c, 2, 1) : spell_dice(c, 3, 1);
	fire_ball(GF_HOLY_FIRE, dir, damroll(3, 6) + (int)bonus, rad);
}

// There is no c.info test here because the whole context is handed to spell_teleport, along with
// the distance. valarin_haste_self leaves its info handling to spell_haste in the same way.
static void valarin_portal(spell_ctx &c)
{
	spell_teleport(c, spell_dur(c, 200, 10));
}

// The timer is tim_invis, for seeing the invisible. valarin_invisibility uses tim_invisible, for
// being unseen; the names are easy to confuse, and swapping them would still compile.
static void valarin_sense_unseen(spell_ctx &c)
{
	long d = spell_dur(c, 20, 5);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	set_tim_invis(p_ptr->tim_invis + r + (int)d);
}

// Builds the weapon in a local object, step by step, and hands it to the pack at the end.
// object_prep has to come first because the local starts uninitialised and the later lines set
// only a few fields. All changes must be made before inven_carry, since the local is gone once the
// handler returns.
static void valarin_holy_blade(spell_ctx &c)
{
	long d = spell_dur(c, 10, 2);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	object_type blade;
	object_prep(&blade, lookup_kind(TV_HAFTED, HOLY_BLADE_SVAL));
	// The ego is set by hand before apply_magic runs, so the weapon already has its type when the
	// magic is applied. The three FALSE arguments ask for no special treatment in the roll.
	blade.name2 = HOLY_BLADE_EGO;
	blade.number = 1;
	apply_magic(&blade, c.L + c.P, FALSE, FALSE, FALSE);
	// The lifetime is d + 1 to d + 10, the range the info text promises. It is stored in a 16-bit
	// field, hence the cast.
	blade.timeout = (s16b)(d + randint(10));
	// Reports the lifetime as stored in the object, after the cast, so the probe sees the value
	// the game will use.
	effect_probe_note(PROBE_DUR, blade.timeout);
	// Or-ed in, not assigned, so that flag bits already set on the weapon are kept. It comes after
	// apply_magic, so the mark is added to whatever that call left there.
	blade.art_flags5 |= TR5_TEMPORARY;
	// Both calls are needed: object_aware makes the kind known to the player, object_known this
	// particular item. The blade therefore enters the pack fully identified.
	object_aware(&blade);
	object_known(&blade);
	(void)inven_carry(&blade, FALSE);
}

// The dice give the strength of the turning, not damage, so the text is labelled 効果 where damaging
// spells say 損傷.
static void valarin_turn_undead(spell_ctx &c)
{
	long n = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 効果:%ldd10", n)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_beam(GF_TURN_UNDEAD, dir, damroll(n, 10));
}

static void valarin_perception(spell_ctx &c)
{
	if (c.info) return;
	ident_spell();
}

// The duration is plain arithmetic on c.L and c.P, without spell_dur: c.L 20 and c.P 5 give 65,
// then 1 to 25 more. Each ward is extended from its own current timer.
static void valarin_holy_aura(spell_ctx &c)
{
	int d = 3 * c.L + c.P;
	if (spell_info_text(c, " 期間:%d+d25", d)) return;
	// One draw serves both wards, so they end together.
	int r = randint(25);
	set_holy(p_ptr->holy + r + d);
	set_protevil(p_ptr->protevil + r + d);
}

static void valarin_heroism(spell_ctx &c)
{
	long d = spell_dur(c, 20, 8);
	if (spell_info_text(c, " 期間:%ld+d20", d)) return;
	int r = randint(20);
	set_hero(p_ptr->hero + r + (int)d);
}

static void valarin_word_of_recall(spell_ctx &c)
{
	if (c.info) return;
	recall_player();
}

static void valarin_dispel_undead(spell_ctx &c)
{
	long d = spell_dam(c, 60, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_undead((int)d);
}

static void valarin_heal(spell_ctx &c)
{
	long d = spell_dam(c, 150, 1);
	if (spell_info_text(c, " 回復:%ld", d)) return;
	hp_player((int)d);
	set_stun(0);
	set_cut(0);
}

// The figure is the strength of the teleport, not damage, so it is labelled 効果. project_hack
// applies it to the monsters in line of sight, so no direction is asked for.
static void valarin_banish(spell_ctx &c)
{
	long d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	project_hack(GF_AWAY_ALL, (int)d);
}

static void valarin_dispel_evil(spell_ctx &c)
{
	long d = spell_dam(c, 120, 1);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	dispel_evil((int)d);
}

// The one spell here that strikes and heals together. It tests c.info directly, so neither the
// damage nor the healing is shown. The bases are 4 * c.L for the damage, 160 at c.L 40, and a
// fixed 500 for the healing.
static void valarin_holy_word(spell_ctx &c)
{
	if (c.info) return;
	dispel_evil(spell_dam(c, 4 * c.L, 1));
	hp_player(spell_dam(c, 500, 1));
	set_afraid(0);
	set_poisoned(0);
	set_stun(0);
	set_cut(0);
}

static void valarin_animal_taming(spell_ctx &c)
{
	long d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	charm_animal(dir, (int)d);
}

static void valarin_stone_to_mud(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	wall_to_mud(dir);
}

static void valarin_sterilization(spell_ctx &c)
{
	long d = spell_dur(c, 10, 1);
	if (spell_info_text(c, " 期間:%ld+d10", d)) return;
	int r = randint(10);
	// The count being extended is no_breeds, which is read on its own and not through p_ptr like
	// the other timers.
	set_no_breeders(no_breeds + r + (int)d);
}

// The strength of the summons starts from half of c.L, not from the dungeon depth as in
// valarin_call_hounds. The return value tells whether anything came, and the message is printed
// only when nothing did.
static void valarin_summon_animal(spell_ctx &c)
{
	if (c.info) return;
	if (!summon_specific_friendly(py, px, spell_dice(c, c.L / 2, 1), SUMMON_ANIMAL_RANGER, TRUE))
		msg_print("誰も呼びかけに答えない。");
}

static void valarin_haste_self(spell_ctx &c)
{
	spell_haste(c, c.L + c.P, c.L + 20, c.P, 5);
}

// Every blow at each monster standing next to the caster that can be seen
// or stands in the open.
static void whirlwind_attack(void)
{
	// Ten indices less the two that do not move leave the eight neighbouring grids, each visited
	// once. The grid and its monster are looked up afresh on every pass, so a monster that died or
	// moved during an earlier attack is not struck through a stale index.
	for (int d = 0; d < 10; d++) {
		// Indices 0 and 5 step nowhere: the caster's own grid.
		if (!ddy[d] && !ddx[d]) continue;
		int y = py + ddy[d], x = px + ddx[d];
		cave_grid *c_ptr = &cave[y][x];
		// Monster index 0 means the grid is empty, and it must be ruled out before m_list is read
		// with it.
		if (!c_ptr->m_idx) continue;
		// An unseen monster inside a wall fails both tests and is passed over. An unseen one on
		// open floor is still attacked, and so is a visible one inside a wall.
		if (m_list[c_ptr->m_idx].ml || cave_floor_grid(c_ptr)) py_attack(y, x, -1);
	}
}

// Six separate summons, each made at the caster's grid with its strength based on dun_level. Their
// results are not read, and the attack follows even if no hound came. The attack is the same one
// valarin_whirlwind_attack makes.
static void valarin_call_hounds(spell_ctx &c)
{
	if (c.info) return;
	msg_print("ハウンドを召喚した。");
	for (int i = 0; i < 6; i++) summon_specific_friendly(py, px, spell_dice(c, dun_level, 1), SUMMON_HOUND, TRUE);
	whirlwind_attack();
}

static void valarin_whirlwind_attack(spell_ctx &c)
{
	if (c.info) return;
	whirlwind_attack();
}

static void valarin_unbarring_ways(spell_ctx &c)
{
	if (c.info) return;
	destroy_doors_touch();
}

static void valarin_sanctuary(spell_ctx &c)
{
	if (c.info) return;
	sleep_monsters_touch();
}

static void valarin_dispel_curse(spell_ctx &c)
{
	if (c.info) return;
	remove_all_curse();
}

// Here c.L itself is the fixed part and the scaled value is the size of the die, the reverse of
// the other timed spells. With c.L 20 and a die of 25, the cast adds 21 to 45 turns.
static void valarin_tread_waters(spell_ctx &c)
{
	int die = spell_dur(c, c.L, 5);
	if (spell_info_text(c, " 期間:%d+d%d", c.L, die)) return;
	int r = randint(die);
	set_walk_water(p_ptr->walk_water + c.L + r);
}

static void valarin_healing(spell_ctx &c)
{
	long d = spell_dam(c, 300, 1);
	if (spell_info_text(c, " 回復:%ld", d)) return;
	hp_player((int)d);
	set_stun(0);
	set_cut(0);
	set_poisoned(0);
	set_image(0);
	set_afraid(0);
}

static void valarin_bless_weapon(spell_ctx &c)
{
	if (c.info) return;
	brand_weapon(6);
}

static void valarin_glyph_of_warding(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

// The base passed to spell_dice is 0, so the fixed part comes entirely from the scaling, and d24
// is added on top. The current time is read from tim_invisible.
static void valarin_invisibility(spell_ctx &c)
{
	long d = spell_dice(c, 0, 3);
	if (spell_info_text(c, " 期間:%ld+d24", d)) return;
	int r = randint(24);
	set_invis(p_ptr->tim_invisible + r + (int)d, 30);
}

// The same healing and cures as valarin_cure_critical: base 8, ten-sided dice, stun and cuts
// cleared. Only the variable's type and its format differ, so a change to one probably belongs in
// the other.
static void valarin_cure_mortal(spell_ctx &c)
{
	long n = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 回復:%ldd10", n)) return;
	hp_player(damroll(n, 10));
	set_stun(0);
	set_cut(0);
}

static void valarin_mass_sleep(spell_ctx &c)
{
	if (c.info) return;
	sleep_monsters();
}

static void valarin_remembrance(spell_ctx &c)
{
	if (c.info) return;
	restore_level();
}

static void valarin_restoration(spell_ctx &c)
{
	if (c.info) return;
	// Indices 0 to 5 cover the six stats. do_res_stat is called for each one, drained or not, and
	// its result is not used.
	for (int s = 0; s < 6; s++) do_res_stat(s);
}

static void valarin_mass_charm(spell_ctx &c)
{
	long d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", d)) return;
	charm_monsters((int)d);
}

static void valarin_wraithform(spell_ctx &c)
{
	long d = spell_dice(c, c.L / 2, 1);
	if (spell_info_text(c, " 期間:%ld+d%d", d, c.L / 2)) return;
	int r = randint(c.L / 2);
	set_shadow(p_ptr->tim_wraith + r + (int)d);
}

// The number of dice grows by one for every ten of c.L: c.L 32 gives 3 + 5 = 8. The 8 at the front
// of the info text is the number of beams, so it has to follow the loop below. n is an int and
// sides a long, hence the mixed %d and %ld.
static void valarin_chain_lightning(spell_ctx &c)
{
	int n = c.L / 10 + 5;
	long sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:8*%dd%ld", n, sides)) return;
	// The eight real directions: direction 5 would send a ninth beam at the
	// target and 0 a beam at the caster's own grid.
	for (int d = 1; d <= 9; d++) {
		if (d == 5) continue;
		// The damage is rolled inside the loop, so each beam has its own total. With 8 dice of 8
		// sides a beam does 8 to 64.
		fire_beam(GF_ELEC, d, damroll(n, sides));
	}
}

// The storms of the seventh book: a ball the caster aims.
static void aimed_ball(spell_ctx &c, int typ, int dam, int rad)
{
	// Callers work out dam and rad as arguments, so both are computed even in the info mode. Only
	// the damage is shown. The cast to long matches %ld.
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	fire_ball(typ, dir, dam, rad);
}

// The flat 80 is added outside spell_dam, so it is not scaled with the c.L part. The other storms
// are built alike, each with its own flat amount: 70 for the blizzard, 100 for the whirlpool and
// 90 for the lightning.
static void valarin_disintegration(spell_ctx &c)
{
	aimed_ball(c, GF_DISINTEGRATE, spell_dam(c, c.L, 4) + 80, spell_dice(c, 3, 1));
}

static void valarin_blizzard(spell_ctx &c)
{
	aimed_ball(c, GF_COLD, spell_dam(c, c.L, 4) + 70, spell_dice(c, 1, 1));
}

// The radius base grows by one for every 12 of c.L: c.L 32 gives 2 + 1 = 3, and c.L 36 gives 4.
static void valarin_whirlpool(spell_ctx &c)
{
	aimed_ball(c, GF_WATER, spell_dam(c, c.L, 4) + 100, spell_dice(c, c.L / 12 + 1, 1));
}

static void valarin_lightning_storm(spell_ctx &c)
{
	aimed_ball(c, GF_ELEC, spell_dam(c, c.L, 4) + 90, spell_dam(c, c.L / 12 + 1, 1));
}

// A grid in view within 5 of the caster for one meteor; FALSE when none
// was drawn in METEOR_TRIES draws.
static bool meteor_grid(int *yp, int *xp)
{
	// Draws a grid at random and throws it away if it fails a test, so every grid that passes is
	// equally likely. The cap on draws keeps the loop from running on where hardly any grid
	// qualifies. Nothing remembers earlier picks, so several meteors may land on the same grid.
	for (int k = 0; k < METEOR_TRIES; k++) {
		// Rand_div(10) gives 0 to 9, so the offsets run from -4 to +5 on both axes. The distance
		// test then trims the corners of that square.
		int y = py - 4 + Rand_div(10);
		int x = px - 4 + Rand_div(10);
		// The square reaches past the level's edge near the outer wall.
		if (!in_bounds_full(y, x)) continue;
		if (distance(py, px, y, x) > 5) continue;
		// This reads cave[y][x], so it has to stay below the bounds test, which keeps the index
		// inside the array.
		if (!(cave[y][x].info & CAVE_IN_VIEW)) continue;
		*yp = y;
		*xp = x;
		// The outputs are written only on success. On FALSE they are left untouched, so the caller
		// must not use them.
		return TRUE;
	}
	return FALSE;
}

// Each meteor is a separate projection of radius 2 on its own random grid, so a monster where the
// bursts overlap can be hit several times. The count runs from 11 to 20. The info mode prints
// nothing for this spell.
static void valarin_meteor_swarm(spell_ctx &c)
{
	// The count is drawn before the info test, so the info mode draws it too.
	int n = 11 + Rand_div(10);
	if (c.info) return;
	// The halving is applied after spell_dam, to the scaled result, and rounds down. At c.L 35 the
	// base is 105, which if left unscaled gives 52 for each meteor.
	int dam = spell_dam(c, 3 * c.L, 1) / 2;
	for (int i = 0; i < n; i++) {
		int y, x;
		// A failed search ends the whole shower, not just this meteor. The caster does not move
		// during the spell, so another thousand draws would be unlikely to do better.
		if (!meteor_grid(&y, &x)) return;
		// PROJECT_JUMP makes the blast start at the chosen grid instead of travelling there from
		// the caster. The other two flags let it affect objects and monsters.
		project(WHO_PLAYER, 2, y, x, dam, GF_METEOR, PROJECT_JUMP | PROJECT_ITEM | PROJECT_KILL);
	}
}

static void valarin_infusion(spell_ctx &c)
{
	if (c.info) return;
	recharge(spell_dam(c, 2 * c.L, 1));
}

static void valarin_alter_reality(spell_ctx &c)
{
	if (c.info) return;
	alter_reality();
}

// Experience is restored before the healing, so that any levels regained, and the hit points they
// bring, come first. Cuts, stun and poison get no call of their own here, unlike in
// valarin_healing.
static void valarin_restore_life(spell_ctx &c)
{
	long d = spell_dam(c, 3000, 1);
	if (spell_info_text(c, " 回復:%ld", d)) return;
	restore_level();
	hp_player((int)d);
}

// The strength is dun_level + c.P as it stands, not passed through spell_dice as the hounds' is. A
// single summon is made and its result is not read.
static void valarin_call_angel(spell_ctx &c)
{
	if (c.info) return;
	msg_print("天使を召喚した。");
	summon_specific_friendly(py, px, dun_level + c.P, SUMMON_ANGEL, TRUE);
}

static void valarin_earendils_star(spell_ctx &c)
{
	long d = spell_dam(c, 150, 2);
	if (spell_info_text(c, " 損傷:%ld", d)) return;
	// Direction 0 is no step, so the ball bursts on the caster's own grid, and no aim is asked
	// for. The player's own blast does not hurt the caster; any harm comes from the separate test
	// below.
	fire_ball(GF_LITE, 0, (int)d, spell_dice(c, 7, 1));
	wiz_lite();
	// Either the race and class flags or the current mimic form is enough to make the caster
	// vulnerable. Resistance to light cancels both.
	bool hurt = (race_class_flags1() & PR1_HURT_LITE) || p_ptr->mimic_form == MIMIC_FORM_LIGHT_HURT;
	if (hurt && !p_ptr->resist_lite) {
		msg_print("星の光があなたの肉体を焦がした！");
		// A fixed 50 points, however strong the spell was. It comes last, after the burst and the
		// lighting of the level. The text names the cause of death if the hit kills.
		take_hit(50, "星の光");
	}
}

// A first cast, or one made in another form, sets the timer afresh to d + 1 to d + 5. A cast while
// already in this form only adds to the time left. The info text always describes the first case,
// since it is printed before the form is looked at.
static void valarin_divinity(spell_ctx &c)
{
	long d = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 期間:%ld+d5", d)) return;
	if (p_ptr->mimic_form == MIMIC_FORM_DIVINE) {
		int r = randint(2);
		// Adds 2 or 3 turns, 1 plus a roll of 1 or 2, and leaves d unused. With 6 turns left the
		// timer becomes 8 or 9, so repeated casts lengthen the form only slowly.
		set_mimic(p_ptr->tim_mimic + 1 + r, MIMIC_FORM_DIVINE);
	} else {
		int r = randint(5);
		set_mimic((int)d + r, MIMIC_FORM_DIVINE);
	}
}

// clang-format off
static const spell_row valarin_spells[64] = {
	{ 0, "Detect Evil", "邪悪存在感知",
	  "Detects all evil monsters, even invisible ones.",
	  "全ての邪悪なモンスター(透明な存在も含む)を発見する。",
	  0, 1, 1, 10, 4, valarin_detect_evil },
	{ 1, "Call Light", "光の召喚",
	  "Lights up the surrounding area, wider as the caster grows.",
	  "周囲を照らす。術者が成長するほど広い範囲を照らす。",
	  0, 1, 1, 20, 4, valarin_call_light },
	{ 2, "Bless", "祝福",
	  "Blesses the caster for a while, improving armour class and fighting.",
	  "一定時間、祝福を受けてACと命中率が上がる。",
	  0, 1, 2, 15, 4, valarin_bless },
	{ 3, "Remove Fear", "恐怖除去",
	  "Removes all fear.",
	  "恐怖を取り除く。",
	  0, 1, 2, 25, 4, valarin_remove_fear },
	{ 4, "Cure Light Wounds", "軽傷の治癒",
	  "Heals a little damage and lessens cuts.",
	  "少しの体力を回復し、切り傷を軽くする。",
	  0, 3, 2, 25, 4, valarin_cure_light },
	{ 5, "Slow Poison", "減毒",
	  "Halves the poison in the body, and more with greater power.",
	  "体内の毒を半分以下に減らす。",
	  0, 3, 3, 27, 4, valarin_slow_poison },
	{ 6, "Reveal Doors and Stairs", "扉 & 階段発見",
	  "Detects nearby doors and stairs.",
	  "近くの扉と階段を感知する。",
	  0, 3, 3, 27, 4, valarin_reveal_doors },
	{ 7, "Reveal Traps", "罠発見",
	  "Detects nearby traps.",
	  "近くの罠を感知する。",
	  0, 3, 3, 28, 4, valarin_reveal_traps },
	{ 8, "Spear of Light", "光の槍",
	  "Fires a beam of light that lights the corridor and hurts creatures of darkness.",
	  "光線を放って通路を照らし、光に弱いモンスターを傷つける。",
	  1, 5, 4, 29, 4, valarin_spear_of_light },
	{ 9, "Remove Curse", "解呪",
	  "Removes light curses from the equipment.",
	  "装備品にかかった弱い呪いを解く。",
	  1, 5, 4, 30, 4, valarin_remove_curse },
	{ 10, "Cure Serious Wounds", "重傷の治癒",
	  "Heals a fair amount of damage and closes all cuts.",
	  "中程度の体力を回復し、切り傷を完全に治す。",
	  1, 5, 5, 32, 4, valarin_cure_serious },
	{ 11, "Satisfy Hunger", "空腹充足",
	  "Fills the stomach to the brim.",
	  "満腹になる。",
	  1, 5, 5, 34, 4, valarin_satisfy_hunger },
	{ 12, "Holy Chant", "聖唱歌",
	  "Chants a longer blessing.",
	  "より長く続く祝福を唱える。",
	  1, 7, 6, 36, 4, valarin_holy_chant },
	{ 13, "Sense Surroundings", "周辺知覚",
	  "Maps the area around the caster.",
	  "周辺の地形を感知する。",
	  1, 7, 7, 38, 4, valarin_sense_surroundings },
	{ 14, "Neutralize Poison", "毒中和",
	  "Cures all poison.",
	  "毒を完全に中和する。",
	  1, 7, 7, 38, 4, valarin_neutralize_poison },
	{ 15, "Resist Fire and Cold", "耐火＆耐冷",
	  "Grants resistance to fire and cold for a while.",
	  "一定時間、火炎と冷気への耐性を得る。",
	  1, 7, 7, 38, 4, valarin_resist_fire_cold },
	{ 16, "Cure Critical Wounds", "致命傷の治癒",
	  "Heals much damage and cures stunning and cuts.",
	  "多くの体力を回復し、朦朧と切り傷を治す。",
	  2, 9, 6, 38, 4, valarin_cure_critical },
	{ 17, "Holy Orb", "聖なる光球",
	  "Fires an orb of holy force that does extra damage to evil creatures.",
	  "聖なる力の光球を放つ。邪悪なモンスターに大ダメージ。",
	  2, 9, 7, 38, 4, valarin_holy_orb },
	{ 18, "Portal", "ポータル",
	  "Teleports the caster a long distance.",
	  "遠距離のテレポートをする。",
	  2, 9, 7, 40, 4, valarin_portal },
	{ 19, "Sense Unseen", "透明存在感知",
	  "Lets the caster see invisible things for a while.",
	  "一定時間、透明なものが見えるようになる。",
	  2, 11, 8, 42, 4, valarin_sense_unseen },
	{ 20, "Holy Blade", "聖なる剣",
	  "Calls forth a blessed weapon into the pack that vanishes after a while.",
	  "しばらくすると消える聖なる武器を呼び出し、ザックに入れる。",
	  2, 11, 9, 42, 4, valarin_holy_blade },
	{ 21, "Turn Undead", "パニック・アンデッド",
	  "Fires a beam that frightens the undead.",
	  "アンデッドを恐怖させるビームを放つ。",
	  2, 13, 9, 45, 4, valarin_turn_undead },
	{ 22, "Perception", "鑑識",
	  "Identifies an item.",
	  "アイテムを鑑定する。",
	  2, 15, 11, 45, 4, valarin_perception },
	{ 23, "Holy Aura", "聖なるオーラ",
	  "Surrounds the caster with a holy aura that also wards off evil.",
	  "聖なるオーラをまとい、邪悪なモンスターからも守られる。",
	  2, 15, 12, 50, 4, valarin_holy_aura },
	{ 24, "Heroism", "士気高揚",
	  "Makes the caster heroic for a while.",
	  "一定時間、ヒーロー気分になる。",
	  3, 15, 14, 50, 5, valarin_heroism },
	{ 25, "Word of Recall", "帰還の呪文",
	  "Returns the caster to the town or the deepest level after a short delay.",
	  "しばらく後に地上か最深階へ帰還する。",
	  3, 17, 15, 55, 7, valarin_word_of_recall },
	{ 26, "Dispel Undead", "アンデッド退散",
	  "Damages every undead monster in sight.",
	  "視界内の全てのアンデッドにダメージを与える。",
	  3, 21, 16, 60, 7, valarin_dispel_undead },
	{ 27, "Heal", "治癒",
	  "Heals a great deal of damage and cures stunning and cuts.",
	  "大量の体力を回復し、朦朧と切り傷を治す。",
	  3, 23, 20, 65, 9, valarin_heal },
	{ 28, "Banish", "追放",
	  "Teleports away every monster in sight.",
	  "視界内の全てのモンスターをテレポートさせる。",
	  3, 25, 25, 70, 12, valarin_banish },
	{ 29, "Dispel Evil", "邪悪退散",
	  "Damages every evil monster in sight.",
	  "視界内の全ての邪悪なモンスターにダメージを与える。",
	  3, 33, 25, 90, 15, valarin_dispel_evil },
	{ 30, "Holy Word", "聖なる御言葉",
	  "Smites the evil in sight, heals much damage and cures fear, poison, stunning and cuts.",
	  "視界内の邪悪を討ち、大量の体力を回復して恐怖、毒、朦朧、切り傷を治す。",
	  3, 39, 32, 95, 20, valarin_holy_word },
	{ 31, "Animal Taming", "動物習し",
	  "Tries to make an animal a friend.",
	  "動物を手なずけようとする。",
	  4, 7, 5, 30, 4, valarin_animal_taming },
	{ 32, "Stone to Mud", "岩石溶解",
	  "Turns one wall into mud.",
	  "壁を泥に変える。",
	  4, 9, 5, 35, 5, valarin_stone_to_mud },
	{ 33, "Sterilization", "不毛化",
	  "Stops monsters from breeding for a while.",
	  "一定時間、モンスターの増殖を止める。",
	  4, 13, 6, 45, 5, valarin_sterilization },
	{ 34, "Summon Animal", "動物召喚",
	  "Calls friendly animals to the caster's side.",
	  "味方の動物を呼び寄せる。",
	  4, 17, 25, 55, 10, valarin_summon_animal },
	{ 35, "Haste Self", "スピード",
	  "Speeds the caster up for a while.",
	  "一定時間、加速する。",
	  4, 23, 12, 70, 15, valarin_haste_self },
	{ 36, "Call Hounds", "ハウンド召喚",
	  "Calls a pack of friendly hounds, then strikes every adjacent monster.",
	  "味方のハウンドの群れを呼び、隣接する全てのモンスターに攻撃する。",
	  4, 31, 35, 85, 20, valarin_call_hounds },
	{ 37, "Whirlwind Attack", "カマイタチ",
	  "Attacks every adjacent monster.",
	  "隣接する全てのモンスターに攻撃する。",
	  4, 35, 65, 90, 30, valarin_whirlwind_attack },
	{ 38, "Unbarring Ways", "開かれた道",
	  "Destroys the doors around the caster.",
	  "周囲の扉を破壊する。",
	  5, 11, 8, 42, 4, valarin_unbarring_ways },
	{ 39, "Sanctuary", "聖域",
	  "Puts the adjacent monsters to sleep.",
	  "隣接するモンスターを眠らせる。",
	  5, 13, 10, 45, 4, valarin_sanctuary },
	{ 40, "Dispel Curse", "呪い退散",
	  "Removes even heavy curses from the equipment.",
	  "装備品にかかった強力な呪いも解く。",
	  5, 15, 10, 50, 4, valarin_dispel_curse },
	{ 41, "Tread Waters", "水上歩行",
	  "Lets the caster walk on water for a while.",
	  "一定時間、水の上を歩けるようになる。",
	  5, 19, 15, 55, 5, valarin_tread_waters },
	{ 42, "Healing", "体力回復",
	  "Heals a great deal of damage and cures stunning, cuts, poison, hallucination and fear.",
	  "大量の体力を回復し、朦朧、切り傷、毒、幻覚、恐怖を治す。",
	  5, 21, 20, 60, 10, valarin_healing },
	{ 43, "Bless Weapon", "武器祝福",
	  "Imbues the wielded weapon with holy power.",
	  "装備している武器に聖なる力を宿す。",
	  5, 29, 30, 75, 20, valarin_bless_weapon },
	{ 44, "Glyph of Warding", "守護の紋章",
	  "Draws a glyph under the caster that monsters cannot pass.",
	  "足元にモンスターが通れない守りの紋章を描く。",
	  5, 35, 35, 85, 30, valarin_glyph_of_warding },
	{ 45, "Invisibility", "透明化",
	  "Makes the caster invisible for a while.",
	  "一定時間、透明になる。",
	  6, 7, 10, 35, 4, valarin_invisibility },
	{ 46, "Cure Mortal Wounds", "瀕死傷の治癒",
	  "Heals much damage and cures stunning and cuts.",
	  "多くの体力を回復し、朦朧と切り傷を治す。",
	  6, 15, 21, 60, 10, valarin_cure_mortal },
	{ 47, "Mass Sleep", "周辺スリープ",
	  "Tries to put every monster in sight to sleep.",
	  "視界内の全てのモンスターを眠らせようとする。",
	  6, 15, 21, 60, 10, valarin_mass_sleep },
	{ 48, "Remembrance", "回想",
	  "Restores lost experience.",
	  "失った経験値を回復する。",
	  6, 25, 25, 75, 10, valarin_remembrance },
	{ 49, "Restoration", "全復活",
	  "Restores every drained stat.",
	  "全ての減少した能力値を回復する。",
	  6, 30, 25, 85, 10, valarin_restoration },
	{ 50, "Mass Charm", "周辺チャーム",
	  "Tries to charm every monster in sight.",
	  "視界内の全てのモンスターを魅了しようとする。",
	  6, 40, 50, 95, 100, valarin_mass_charm },
	{ 51, "Wraithform", "幽体化",
	  "Turns the caster into a wraith that passes through walls for a while.",
	  "一定時間、壁を通り抜けられる幽体になる。",
	  6, 47, 100, 90, 250, valarin_wraithform },
	{ 52, "Chain Lightning", "連鎖稲妻",
	  "Fires beams of lightning in all eight directions.",
	  "八方向に電撃のビームを放つ。",
	  7, 12, 12, 38, 4, valarin_chain_lightning },
	{ 53, "Disintegration", "原子分解",
	  "Fires a ball that disintegrates everything in its way.",
	  "あらゆるものを分解する球を放つ。",
	  7, 21, 21, 38, 4, valarin_disintegration },
	{ 54, "Blizzard", "ブリザード",
	  "Fires a small ball of frost.",
	  "小さな冷気の球を放つ。",
	  7, 22, 22, 40, 4, valarin_blizzard },
	{ 55, "Whirlpool", "渦潮",
	  "Fires a great ball of water.",
	  "大きな水の球を放つ。",
	  7, 32, 28, 42, 4, valarin_whirlpool },
	{ 56, "Lightning Storm", "稲妻嵐",
	  "Fires a great ball of lightning.",
	  "大きな電撃の球を放つ。",
	  7, 32, 30, 42, 4, valarin_lightning_storm },
	{ 57, "Meteor Swarm", "流星群",
	  "Calls down a shower of meteors around the caster.",
	  "術者の周囲に流星の雨を降らせる。",
	  7, 32, 35, 90, 4, valarin_meteor_swarm },
	{ 58, "Infusion", "魔力注入",
	  "Recharges a wand, staff or rod.",
	  "魔法棒、杖、ロッドに魔力を充填する。",
	  8, 12, 10, 45, 4, valarin_infusion },
	{ 59, "Alter Reality", "現実変容",
	  "Remakes the current level.",
	  "現在の階を再構成する。",
	  8, 20, 25, 60, 10, valarin_alter_reality },
	{ 60, "Restore Life", "生命力復活",
	  "Restores lost experience and heals every wound.",
	  "失った経験値を回復し、全ての傷を癒す。",
	  8, 25, 25, 70, 10, valarin_restore_life },
	{ 61, "Call Angel", "天使召喚",
	  "Calls a friendly angel.",
	  "味方の天使を呼び寄せる。",
	  8, 28, 25, 80, 20, valarin_call_angel },
	{ 62, "Earendil's Star", "エアレンディルの星",
	  "Bursts with starlight that harms all around and lights the whole level.",
	  "星の光を放って周囲を傷つけ、階全体を照らす。",
	  8, 35, 50, 90, 50, valarin_earendils_star },
	{ 63, "Divinity", "神威",
	  "Takes on the form of one of the Valar for a short while.",
	  "短い間、ヴァラの姿をとる。",
	  8, 49, 75, 95, 250, valarin_divinity },
};
// clang-format on

const realm_spells valarin_realm = { valarin_spells, 64, "あなたは不明な神霊の呪文 %d を唱えた。" };

// The entry point for the realm. The spell number is passed on unchecked; the rows above are
// numbered 0 to 63 in order, and each row's first field must stay equal to its position.
void cast_valarin_spell(int spell, byte level)
{
	run_spell_row(REALM_VALARIN, spell, level);
}
