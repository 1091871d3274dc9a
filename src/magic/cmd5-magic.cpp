// The Magic realm (魔法): its spells, one row each in spell order. Its bolts
// become beams now and then (more often for a character with the BEAM flag);
// spells 59 to 63 are blank pages that no book holds.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/levels.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The chance in percent that a bolt of the realm is a beam.
static int magic_beam(const spell_ctx &c)
{
	// With the flag, level 30 gives 40 percent, and without it 15. Several bolts take another 10
	// off, so a character without the flag gets a chance above 0 for those from level 22 on, where
	// 22 / 2 - 10 = 1.
	return (race_class_flags1() & PR1_BEAM) ? c.L + 10 : c.L / 2;
}

// Bolts with n dice of s sides, a beam with the chance.
static void magic_bolt(int chance, int typ, int n, int s)
{
	// This helper has no description check, unlike its Magery counterpart, so the caller must have
	// returned for c.info before coming here. Otherwise reading a description would prompt for a
	// direction and fire.
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_bolt_or_beam(chance, typ, dir, damroll(n, s));
}

// Aims and fires one ball. The damage and the radius are worked out by the caller, which must also
// have dealt with the description text; a refused direction leaves nothing fired.
static void magic_ball(int typ, int dam, int rad)
{
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(typ, dir, dam, rad);
}

// The temporary resistances: the counter, 1d20 and dam(20,1).
static void magic_resist(const spell_ctx &c, bool (*set)(int), const s16b *counter)
{
	// The setter and the counter arrive as two separate arguments, and they must belong to the
	// same resistance. A mismatched pair would extend one resistance by the time left on another.
	int d = spell_dam(c, 20, 1);
	// The counter is read after this check, so a request for the text neither rolls the d20 nor
	// touches the player. With 10 left, a roll of 5 and d at 20, the setter receives 35.
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)set(*counter + randint(20) + d);
}

static void magic_magic_missile(spell_ctx &c)
{
	// One die is added every five levels, so level 1 gives 3 dice and level 11 gives 10 / 5 + 3 =
	// 5. Both n and s are worked out first because the text and the bolt must use the same
	// figures.
	int n = (c.L - 1) / 5 + 3, s = spell_dice(c, 4, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	// The 10 taken off can push the chance below 0 at low levels. Level 10 without the BEAM flag
	// gives 5 - 10 = -5, which means a plain bolt.
	magic_bolt(magic_beam(c) - 10, GF_MISSILE, n, s);
}

static void magic_detect_monsters(spell_ctx &c)
{
	// Returning here keeps a look at the description from running the detection. The many bodies
	// that have no figure to show begin in the same way.
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void magic_phase_door(spell_ctx &c)
{
	// The distance has base 10 and comes from spell_dice. The description case is left to
	// spell_teleport, which is given the context.
	spell_teleport(c, spell_dice(c, 10, 1));
}

// The radius takes the spell power as it is, below 0 too.
static void magic_light_area(spell_ctx &c)
{
	// Level 30 with power 2 gives 2d15 damage and radius 3 + 1 + 2 = 6. The power changes the
	// radius and not the dice.
	if (c.info) return;
	(void)lite_area(damroll(2, c.L / 2), c.L / 10 + 1 + c.P);
}

// Buried treasure and loose gold are found by two separate calls, and both run whatever the first
// one finds. The table row has 99 and zeros like the blank pages, yet it keeps a book number and
// this body.
static void magic_treasure_detection(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_treasure();
	(void)detect_objects_gold();
}

// The cut closes by the power plus 15; a power below -15 closes nothing
// rather than deepening the cut.
static void magic_cure_light_wounds(spell_ctx &c)
{
	// The sides depend on the spell power through spell_dice, while the number of dice stays at 2
	// whatever the level.
	int s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 回復:2d%ld", (long)s)) return;
	(void)hp_player(damroll(2, s));
	// With power -5 the cut shrinks by 10, so 30 becomes 20. With power -20 the sum is -5, and the
	// test below skips the call, because subtracting -5 would raise the cut.
	int close = c.P + 15;
	if (close > 0) (void)set_cut(p_ptr->cut - close);
}

// The row for this spell also carries 99 and zeros while its book number is real, so the body is
// reached through the table like any other.
static void magic_object_detection(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_objects_normal();
}

// Three detections in a row with their results thrown away, so finding no trap does not stop the
// search for doors and stairs.
static void magic_find_traps_doors(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
}

static void magic_stinking_cloud(spell_ctx &c)
{
	// Half the level plus 10 is the base: level 20 gives 20 and level 21 still gives 20, because
	// the division drops the half.
	int d = spell_dam(c, c.L / 2 + 10, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_POIS, d, spell_dice(c, 2, 1));
}

static void magic_confuse_monster(spell_ctx &c)
{
	// The strength starts from the plain level, where the Magery spell of the same name starts
	// from one and a half times the level.
	int d = spell_dam(c, c.L, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)confuse_monster(dir, d);
}

static void magic_lightning_bolt(spell_ctx &c)
{
	// Level 5 gives 3 dice and every four levels add one, so level 21 gives 7. Below level 5 the
	// division truncates toward zero: level 4 still gives 3 dice, and level 1 gives -1 + 3 = 2.
	int n = (c.L - 5) / 4 + 3, s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	magic_bolt(magic_beam(c) - 10, GF_ELEC, n, s);
}

// Works on the grids around the player, so it asks for no direction and cannot be cancelled once
// cast.
static void magic_trap_door_destruction(spell_ctx &c)
{
	if (c.info) return;
	(void)destroy_doors_touch();
}

static void magic_sleep_i(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)sleep_monster(dir);
}

// The counter is set to 0 outright, so the cure is complete however strong the poison was.
static void magic_cure_poison(spell_ctx &c)
{
	if (c.info) return;
	(void)set_poisoned(0);
}

static void magic_teleport_self(spell_ctx &c)
{
	// The base is five times the level, 35 at level 7 and 150 at level 30, and it goes through
	// spell_dam.
	spell_teleport(c, spell_dam(c, 5 * c.L, 1));
}

static void magic_spear_of_light(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// Printed after the aim has been accepted, so a refused direction leaves no message behind.
	msg_print("青く輝く光線が放たれた。");
	(void)lite_line(dir);
}

static void magic_frost_bolt(spell_ctx &c)
{
	// Two dice more than Lightning Bolt at the same level: level 9 gives 4 / 4 + 5 = 6 here
	// against 4 there.
	int n = (c.L - 5) / 4 + 5, s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	magic_bolt(magic_beam(c) - 10, GF_COLD, n, s);
}

static void magic_stone_to_mud(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)wall_to_mud(dir);
}

// The food counter is set to a fixed value and not raised by an amount, so the result does not
// depend on how hungry the player was.
static void magic_satisfy_hunger(spell_ctx &c)
{
	if (c.info) return;
	(void)set_food(14999);
}

// The strength is the constant 5, with neither level nor spell power added. The two later versions
// of this spell work in the same way with 40 and 100, unlike the Magery spells, which add c.P.
static void magic_recharge_i(spell_ctx &c)
{
	if (c.info) return;
	(void)recharge(5);
}

static void magic_sleep_ii(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters_touch();
}

static void magic_polymorph_other(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)poly_monster(dir);
}

static void magic_identify(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void magic_sleep_iii(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters();
}

static void magic_fire_bolt(spell_ctx &c)
{
	// This starts at 8 dice at level 5 and reaches 10 at level 15, where 10 / 4 is 2. The beam
	// chance is passed on whole, so it becomes a beam more often than the frost and lightning
	// bolts.
	int n = (c.L - 5) / 4 + 8, s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	magic_bolt(magic_beam(c), GF_FIRE, n, s);
}

static void magic_slow_monster(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)slow_monster(dir);
}

static void magic_frost_ball(spell_ctx &c)
{
	// The level is added to a flat 30, so level 20 gives a base of 50. Fire Ball, Acid Ball, Ice
	// Storm and Meteor Swarm have the same form with other constants.
	int d = spell_dam(c, c.L + 30, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_COLD, d, spell_dice(c, 2, 1));
}

static void magic_recharge_ii(spell_ctx &c)
{
	if (c.info) return;
	(void)recharge(40);
}

static void magic_teleport_other(spell_ctx &c)
{
	// This calls teleport_monster with a direction and no distance, while the Magery spell passes
	// the level to a beam.
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)teleport_monster(dir);
}

// A hasted character only gains a little more.
static void magic_haste_self(spell_ctx &c)
{
	// The level is the base of the first figure and 20 is fixed, which is the reverse of the
	// Magery version, where the level feeds the second one. spell_haste must handle the
	// description case, as nothing here tests c.info.
	spell_haste(c, spell_dam(c, c.L, 1), 20, 0, 5);
}

static void magic_fire_ball(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 55, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_FIRE, d, spell_dice(c, 2, 1));
}

static void magic_word_of_destruction(spell_ctx &c)
{
	if (c.info) return;
	destroy_area(py, px, 15, TRUE);
}

// Rows 32 and 47 of the table both point to this body, so a change here alters two spells. They
// differ in their book and their numbers alone.
static void magic_genocide(spell_ctx &c)
{
	if (c.info) return;
	(void)genocide(TRUE);
}

static void magic_door_creation(spell_ctx &c)
{
	if (c.info) return;
	(void)door_creation();
}

static void magic_stair_creation(spell_ctx &c)
{
	if (c.info) return;
	stair_creation();
}

static void magic_teleport_level(spell_ctx &c)
{
	if (c.info) return;
	teleport_player_level();
}

static void magic_earthquake(spell_ctx &c)
{
	if (c.info) return;
	// The radius is a fixed 10 and does not follow the spell power, which is why this body shows
	// no radius text, while the Magery quake does.
	earthquake(py, px, 10);
}

// Starts a recall, or calls off the one pending.
static void magic_word_of_recall(spell_ctx &c)
{
	if (c.info) return;
	// The flag is tested before the toggle, so on a level that forbids teleporting a pending
	// recall cannot be called off either. The player gets a message and the recall state stays as
	// it was.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階からは帰還できない..");
		return;
	}
	toggle_recall(14, 20);
}

static void magic_acid_bolt(spell_ctx &c)
{
	// Level 10 gives 5 / 4 + 6 = 7 dice and level 25 gives 11. As with Fire Bolt, nothing is taken
	// off the beam chance.
	int n = (c.L - 5) / 4 + 6, s = spell_dam(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", n, (long)s)) return;
	magic_bolt(magic_beam(c), GF_ACID, n, s);
}

static void magic_cloud_kill(spell_ctx &c)
{
	// Ten points more in the base than Stinking Cloud at the same level, 30 against 20 at level
	// 20, and a radius base of 3 instead of 2.
	int d = spell_dam(c, c.L / 2 + 20, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_POIS, d, spell_dice(c, 3, 1));
}

static void magic_acid_ball(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 40, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_ACID, d, spell_dice(c, 2, 1));
}

static void magic_ice_storm(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 70, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_COLD, d, spell_dice(c, 3, 1));
}

static void magic_meteor_swarm(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 65, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_METEOR, d, spell_dice(c, 3, 1));
}

static void magic_mana_storm(spell_ctx &c)
{
	// The level counts twice here: level 42 gives 84 + 300 = 384 as the base for spell_dam.
	int d = spell_dam(c, 2 * c.L + 300, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	magic_ball(GF_MANA, d, spell_dice(c, 3, 1));
}

static void magic_detect_evil(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_evil();
}

static void magic_detect_enchantment(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_objects_magic();
}

static void magic_recharge_iii(spell_ctx &c)
{
	if (c.info) return;
	(void)recharge(100);
}

// Unlike Genocide, whose table text has the player name a kind, this one is described as clearing
// the area near the player.
static void magic_mass_genocide(spell_ctx &c)
{
	if (c.info) return;
	(void)mass_genocide(TRUE);
}

// Each of the four single resistances is one call that pairs a setter with its own counter. There
// is none for lightning; in this realm that resistance comes from Resistence.
static void magic_resist_fire(spell_ctx &c)
{
	magic_resist(c, set_oppose_fire, &p_ptr->oppose_fire);
}

static void magic_resist_cold(spell_ctx &c)
{
	magic_resist(c, set_oppose_cold, &p_ptr->oppose_cold);
}

static void magic_resist_acid(spell_ctx &c)
{
	magic_resist(c, set_oppose_acid, &p_ptr->oppose_acid);
}

static void magic_resist_poison(spell_ctx &c)
{
	magic_resist(c, set_oppose_pois, &p_ptr->oppose_pois);
}

// The five resistances, each with its own 1d20.
static void magic_resistence(spell_ctx &c)
{
	// d is shared by the five timers, but each adds its own d20, so they end at different times.
	// The loop-free form reads each counter right where it is set, which keeps every setter with
	// its own field.
	int d = spell_dam(c, 20, 1);
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)set_oppose_acid(p_ptr->oppose_acid + randint(20) + d);
	(void)set_oppose_elec(p_ptr->oppose_elec + randint(20) + d);
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(20) + d);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(20) + d);
	(void)set_oppose_pois(p_ptr->oppose_pois + randint(20) + d);
}

static void magic_heroism(spell_ctx &c)
{
	// The text shows nothing, although healing and time both depend on the power. With power 0 the
	// time added is 26 to 50 turns, and it goes on top of any heroism still running. Healing comes
	// first and fear is cleared last.
	if (c.info) return;
	(void)hp_player(spell_dice(c, 10, 2));
	(void)set_hero(p_ptr->hero + randint(25) + 25 + c.P);
	(void)set_afraid(0);
}

static void magic_shield(spell_ctx &c)
{
	// The description shows this duration alone. The second value given to set_shield is the power
	// plus 50 as it stands, so power 5 gives 55.
	int d = spell_dam(c, 30, 1);
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)set_shield(p_ptr->shield + randint(20) + d, c.P + 50, 0);
}

// Follows the same three steps as Heroism, with a healing base of 30 from spell_dam and the shero
// counter instead of hero. The added time of 1d25 + 25 plus the power is the same in both.
static void magic_berserker(spell_ctx &c)
{
	if (c.info) return;
	(void)hp_player(spell_dam(c, 30, 1));
	(void)set_shero(p_ptr->shero + randint(25) + 25 + c.P);
	(void)set_afraid(0);
}

// A hasted character only gains a little more.
static void magic_essence_of_speed(spell_ctx &c)
{
	// The same helper as Haste Self with larger numbers: the first base is the level plus 30, 60
	// at level 30, and the two constants after it are raised from 20 to 30 and from 5 to 10.
	spell_haste(c, spell_dam(c, c.L + 30, 1), 30, 0, 10);
}

static void magic_globe_of_invulnerability(spell_ctx &c)
{
	// The duration is kept short by a base of 5 and a d8 where the other timers use a d20. If d is
	// 5, one cast adds 6 to 13 turns to whatever is left.
	int d = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 期間:%ld+d8", (long)d)) return;
	(void)set_invuln(p_ptr->invuln + randint(8) + d);
}

// clang-format off
static const spell_row magic_spells[64] = {
	{ 0, "Magic Missile", "マジック・ミサイル",
	  "Creates a small energy projectile speeding toward your target.",
	  "目標へ向かって飛んでいくエネルギーの塊を作り出す。",
	  0, 1, 1, 22, 4, magic_magic_missile },
	{ 1, "Detect Monsters", "モンスター感知",
	  "Shows the visible monsters nearby.",
	  "近くの目に見えるモンスターを感知する。",
	  0, 1, 1, 23, 4, magic_detect_monsters },
	{ 2, "Phase Door", "フェイズ・ドア",
	  "Teleports you a short distance.",
	  "近距離のテレポートをする。",
	  0, 1, 2, 24, 4, magic_phase_door },
	{ 3, "Light Area", "ライト・エリア",
	  "Lights up the room or the area around you.",
	  "周囲の部屋や辺りを明るく照らす。",
	  0, 1, 2, 26, 4, magic_light_area },
	{ 4, "Treasure Detection", "財宝感知",
	  "Shows the treasure and the gold nearby.",
	  "近くの財宝と金貨を感知する。",
	  0, 99, 0, 0, 0, magic_treasure_detection },
	{ 5, "Cure Light Wounds", "軽傷の治癒",
	  "Heals a little damage and closes cuts.",
	  "体力を少し回復させ、切り傷を治す。",
	  0, 3, 3, 25, 3, magic_cure_light_wounds },
	{ 6, "Object Detection", "アイテム感知",
	  "Shows the objects lying nearby.",
	  "近くに落ちているアイテムを感知する。",
	  0, 99, 0, 0, 0, magic_object_detection },
	{ 7, "Find Hidden Traps/Doors", "トラップ/ドア感知",
	  "Shows the traps, doors and stairs nearby.",
	  "近くのトラップ、ドア、階段を感知する。",
	  0, 3, 3, 25, 1, magic_find_traps_doors },
	{ 8, "Stinking Cloud", "悪臭雲",
	  "Fires a ball of poison gas.",
	  "毒の球を放つ。",
	  0, 3, 3, 27, 3, magic_stinking_cloud },
	{ 9, "Confuse Monster", "パニック・モンスター",
	  "Tries to confuse a monster.",
	  "モンスター1体を混乱させようと試みる。",
	  1, 3, 4, 30, 1, magic_confuse_monster },
	{ 10, "Lightning Bolt", "サンダー・ボルト",
	  "Fires a bolt of lightning that sometimes becomes a beam.",
	  "電撃のボルトを放つ。ときどきビームになる。",
	  1, 5, 4, 30, 4, magic_lightning_bolt },
	{ 11, "Trap/Door Destruction", "トラップ/ドア破壊",
	  "Destroys the traps and doors beside you.",
	  "隣接するトラップとドアを破壊する。",
	  1, 5, 5, 30, 6, magic_trap_door_destruction },
	{ 12, "Sleep I", "スリープ(I)",
	  "Tries to put a monster to sleep.",
	  "モンスター1体を眠らせようと試みる。",
	  1, 5, 5, 30, 4, magic_sleep_i },
	{ 13, "Cure Poison", "解毒",
	  "Cures poison.",
	  "毒を体内から完全に取り除く。",
	  1, 5, 5, 35, 4, magic_cure_poison },
	{ 14, "Teleport Self", "テレポート",
	  "Teleports you a medium distance that grows with your level.",
	  "レベルに応じた中距離のテレポートをする。",
	  1, 7, 6, 35, 5, magic_teleport_self },
	{ 15, "Spear of Light", "ライト・スピア",
	  "Fires a beam of light that lights up its path.",
	  "通り道を照らす光の光線を放つ。",
	  1, 7, 6, 30, 5, magic_spear_of_light },
	{ 16, "Frost Bolt", "アイス・ボルト",
	  "Fires a bolt of frost that sometimes becomes a beam.",
	  "冷気のボルトを放つ。ときどきビームになる。",
	  1, 7, 6, 40, 6, magic_frost_bolt },
	{ 17, "Turn Stone to Mud", "岩石溶解",
	  "Turns one wall into mud.",
	  "壁を一つ溶かして泥にする。",
	  1, 9, 7, 44, 8, magic_stone_to_mud },
	{ 18, "Satisfy Hunger", "空腹充足",
	  "Fills your stomach.",
	  "満腹になる。",
	  2, 9, 7, 45, 8, magic_satisfy_hunger },
	{ 19, "Recharge Item I", "魔力充填(I)",
	  "Recharges a staff, wand or rod a little.",
	  "杖、魔法棒、ロッドに少しだけ魔力を充填する。",
	  2, 9, 7, 75, 9, magic_recharge_i },
	{ 20, "Sleep II", "スリープ(II)",
	  "Tries to put to sleep the monsters beside you.",
	  "隣接するモンスターを眠らせようと試みる。",
	  2, 9, 7, 45, 8, magic_sleep_ii },
	{ 21, "Polymorph Other", "チェンジ・モンスター",
	  "Tries to change a monster into another one.",
	  "モンスター1体を別のモンスターに変身させようと試みる。",
	  2, 11, 7, 45, 9, magic_polymorph_other },
	{ 22, "Identify", "鑑定",
	  "Identifies an object.",
	  "アイテムを一つ鑑定する。",
	  2, 11, 7, 75, 6, magic_identify },
	{ 23, "Sleep III", "スリープ(III)",
	  "Tries to put to sleep every monster in sight.",
	  "視界内の全てのモンスターを眠らせようと試みる。",
	  2, 13, 7, 50, 6, magic_sleep_iii },
	{ 24, "Fire Bolt", "ファイア・ボルト",
	  "Fires a bolt of fire that sometimes becomes a beam.",
	  "火炎のボルトを放つ。ときどきビームになる。",
	  2, 15, 9, 50, 6, magic_fire_bolt },
	{ 25, "Slow Monster", "スロウ・モンスター",
	  "Tries to slow a monster down.",
	  "モンスター1体を減速させようと試みる。",
	  2, 17, 9, 50, 7, magic_slow_monster },
	{ 26, "Frost Ball", "アイス・ボール",
	  "Fires a ball of frost.",
	  "冷気の球を放つ。",
	  3, 19, 12, 55, 8, magic_frost_ball },
	{ 27, "Recharge Item II", "魔力充填(II)",
	  "Recharges a staff, wand or rod.",
	  "杖、魔法棒、ロッドに魔力を充填する。",
	  3, 21, 12, 90, 8, magic_recharge_ii },
	{ 28, "Teleport Other", "テレポート・アウェイ",
	  "Teleports a monster away.",
	  "モンスター1体をテレポートさせる。",
	  3, 23, 12, 60, 8, magic_teleport_other },
	{ 29, "Haste Self", "スピード",
	  "Hastes you for a while.",
	  "しばらくの間、加速する。",
	  3, 25, 12, 65, 10, magic_haste_self },
	{ 30, "Fire Ball", "ファイア・ボール",
	  "Fires a ball of fire.",
	  "火炎の球を放つ。",
	  3, 29, 18, 65, 12, magic_fire_ball },
	{ 31, "Word of Destruction", "破壊の呪文",
	  "Destroys everything around you.",
	  "周辺の全てを破壊する。",
	  3, 33, 21, 80, 15, magic_word_of_destruction },
	{ 32, "Genocide", "抹殺",
	  "Removes every monster of a kind you name from the level.",
	  "指定した種類のモンスターを全てその階から消し去る。",
	  3, 37, 25, 95, 21, magic_genocide },
	{ 33, "Door Creation", "ドア創造",
	  "Creates doors all around you.",
	  "周囲にドアを作り出す。",
	  5, 7, 7, 20, 28, magic_door_creation },
	{ 34, "Stair Creation", "階段創造",
	  "Creates a staircase under your feet.",
	  "足元に階段を作り出す。",
	  5, 9, 12, 40, 44, magic_stair_creation },
	{ 35, "Teleport Level", "レベル・テレポート",
	  "Takes you one level up or down at once.",
	  "瞬時に一つ上か下の階へ移動する。",
	  5, 15, 17, 60, 29, magic_teleport_level },
	{ 36, "Earthquake", "地震",
	  "Shakes the dungeon around you.",
	  "周囲のダンジョンを揺らして崩す。",
	  5, 20, 18, 60, 24, magic_earthquake },
	{ 37, "Word of Recall", "帰還の呪文",
	  "Takes you between the town and the dungeon after a while.",
	  "しばらくすると、街とダンジョンの間を移動する。",
	  5, 25, 25, 75, 19, magic_word_of_recall },
	{ 38, "Acid Bolt", "アシッド・ボルト",
	  "Fires a bolt of acid that sometimes becomes a beam.",
	  "酸のボルトを放つ。ときどきビームになる。",
	  8, 10, 6, 50, 12, magic_acid_bolt },
	{ 39, "Cloud Kill", "殺戮雲",
	  "Fires a large ball of poison gas.",
	  "大きな毒の球を放つ。",
	  8, 12, 9, 60, 16, magic_cloud_kill },
	{ 40, "Acid Ball", "アシッド・ボール",
	  "Fires a ball of acid.",
	  "酸の球を放つ。",
	  8, 20, 15, 70, 20, magic_acid_ball },
	{ 41, "Ice Storm", "極寒の嵐",
	  "Fires a large ball of frost.",
	  "大きな冷気の球を放つ。",
	  8, 27, 25, 75, 29, magic_ice_storm },
	{ 42, "Meteor Swarm", "流星群",
	  "Fires a large ball of meteors.",
	  "大きな隕石の球を放つ。",
	  8, 35, 35, 85, 34, magic_meteor_swarm },
	{ 43, "Mana Storm", "魔力の嵐",
	  "Fires a huge ball of pure mana.",
	  "強大な純粋魔力の球を放つ。",
	  8, 42, 45, 95, 200, magic_mana_storm },
	{ 44, "Detect Evil", "邪悪存在感知",
	  "Shows the evil monsters nearby.",
	  "近くの邪悪なモンスターを感知する。",
	  6, 5, 5, 50, 8, magic_detect_evil },
	{ 45, "Detect Enchantment", "強化アイテム感知",
	  "Shows the magical objects nearby.",
	  "近くの魔法のアイテムを感知する。",
	  6, 10, 10, 70, 40, magic_detect_enchantment },
	{ 46, "Recharge Item III", "魔力充填(III)",
	  "Recharges a staff, wand or rod strongly.",
	  "杖、魔法棒、ロッドに強力に魔力を充填する。",
	  6, 25, 30, 95, 160, magic_recharge_iii },
	{ 47, "Genocide", "抹殺",
	  "Removes every monster of a kind you name from the level.",
	  "指定した種類のモンスターを全てその階から消し去る。",
	  6, 30, 50, 70, 40, magic_genocide },
	{ 48, "Mass Genocide", "周辺抹殺",
	  "Removes every monster near you.",
	  "周辺の全てのモンスターを消し去る。",
	  6, 40, 75, 80, 100, magic_mass_genocide },
	{ 49, "Resist Fire", "耐火",
	  "Gives a resistance to fire for a while.",
	  "一定時間、火炎への耐性を得る。",
	  4, 4, 5, 50, 20, magic_resist_fire },
	{ 50, "Resist Cold", "耐冷",
	  "Gives a resistance to cold for a while.",
	  "一定時間、冷気への耐性を得る。",
	  4, 4, 5, 50, 20, magic_resist_cold },
	{ 51, "Resist Acid", "耐酸",
	  "Gives a resistance to acid for a while.",
	  "一定時間、酸への耐性を得る。",
	  4, 4, 5, 50, 20, magic_resist_acid },
	{ 52, "Resist Poison", "耐毒",
	  "Gives a resistance to poison for a while.",
	  "一定時間、毒への耐性を得る。",
	  4, 8, 10, 75, 40, magic_resist_poison },
	{ 53, "Resistence", "全耐性",
	  "Gives resistances to acid, lightning, fire, cold and poison for a while.",
	  "一定時間、酸、電撃、火炎、冷気、毒への耐性を得る。",
	  4, 15, 20, 85, 60, magic_resistence },
	{ 54, "Heroism", "士気高揚",
	  "Heals a little, removes fear and makes you heroic for a while.",
	  "体力を少し回復させ、恐怖を取り除き、一定時間ヒーロー気分になる。",
	  7, 5, 5, 50, 80, magic_heroism },
	{ 55, "Shield", "シールド",
	  "Raises a magical shield that improves your armour class for a while.",
	  "一定時間、AC を上げる魔法の盾を張る。",
	  7, 10, 12, 75, 120, magic_shield },
	{ 56, "Berserker", "肉体野獣化",
	  "Heals you, removes fear and sends you into a berserk rage.",
	  "体力を回復させ、恐怖を取り除き、狂戦士化する。",
	  7, 15, 20, 80, 200, magic_berserker },
	{ 57, "Essence of Speed", "スピードの神髄",
	  "Hastes you greatly for a long while.",
	  "長い間、加速する。",
	  7, 22, 30, 50, 250, magic_essence_of_speed },
	{ 58, "Globe of Invulnerability", "無傷の球",
	  "Makes you rarely damage from any source..",
	  "あらゆるダメージから術者を守ります。",
	  7, 45, 70, 75, 250, magic_globe_of_invulnerability },
	{ 59, "(blank)", "(白紙)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 60, "(blank)", "(白紙)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 61, "(blank)", "(白紙)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 62, "(blank)", "(白紙)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 63, "(blank)", "(白紙)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
};
// clang-format on

const realm_spells magic_realm = { magic_spells, 64, "未知の魔法を唱えた: %d." };

// Sends the realm constant with the number and the level to the shared runner. Numbers 59 to 63
// are valid positions too: their rows point to spell_not_in_realm, so the table has a handler in
// each of its 64 places.
void cast_magic_spell(int spell, byte level)
{
	run_spell_row(REALM_MAGIC, spell, level);
}
