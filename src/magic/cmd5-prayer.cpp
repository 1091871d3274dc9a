// The Prayer realm (祈祷): its spells, one row each in spell order. Spells 58
// to 62 are blank pages that no book holds; there is no spell 63.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/levels.h"
#include "effects/spells2.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// Heals n d10, then the cut becomes what the cure leaves of it.
static void prayer_cure(const spell_ctx &c, int n, bool stun, int cut)
{
	// The text goes out before any die is rolled, so an info request shows the dice, such as 4d10,
	// and neither heals nor draws a random number. The caller has already worked out n, so the
	// dice shown are the dice rolled.
	if (spell_info_text(c, " 回復:%ldd10", (long)n)) return;
	(void)hp_player(damroll(n, 10));
	// Stun is touched only when the caller asks for it, while the cut is set on every cast. The
	// caller therefore passes the final value of the cut, not the amount to take off.
	if (stun) (void)set_stun(0);
	(void)set_cut(cut);
}

// Heals a fixed amount and mends stun and cuts.
static void prayer_heal(const spell_ctx &c, int amount)
{
	// The amount is fixed before this point, so the text shows exactly the number that is handed
	// to hp_player.
	if (spell_info_text(c, " 回復:%ld", (long)amount)) return;
	(void)hp_player(amount);
	(void)set_stun(0);
	(void)set_cut(0);
}

// A blessing of the counter plus 1dN plus d.
static void prayer_bless(const spell_ctx &c, int n, int d)
{
	// The text puts the fixed part first, the reverse of the parameter order: n = 24 and d = 30
	// reads "30+d24". A cast then adds 31 to 54 to the blessing already running, so casting again
	// lengthens it and does not restart it.
	if (spell_info_text(c, " 期間:%ld+d%d", (long)d, n)) return;
	(void)set_blessed(p_ptr->blessed + randint(n) + d);
}

// Shared last step of Portal, Blink and Teleport Self, which differ only in the distance they work
// out. There is no info test here or in those three; c goes on to spell_teleport together with the
// distance.
static void prayer_teleport(const spell_ctx &c, int d)
{
	spell_teleport(c, d);
}

// The simplest form of a row function, used where there is no number to show: an info request
// leaves at once without text, and a cast makes its call and ignores the result.
static void prayer_detect_evil(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_evil();
}

// The dice count also sets how much of the cut goes, so whatever raises n improves both parts of
// the spell.
static void prayer_cure_light_wounds(spell_ctx &c)
{
	int n = spell_dice(c, 2, 1);
	// With n = 2 the cut drops by 12: a cut of 30 becomes 18, and a cut of 5 gives -7, which the
	// setter turns into 0. The current cut is only read here; nothing changes until prayer_cure is
	// past its info test.
	prayer_cure(c, n, FALSE, p_ptr->cut - (n + 10));
}

static void prayer_bless_spell(spell_ctx &c)
{
	// Only the fixed part goes through spell_dur. The random part stays 1d12.
	prayer_bless(c, 12, spell_dur(c, 12, 2));
}

static void prayer_remove_fear(spell_ctx &c)
{
	if (c.info) return;
	(void)set_afraid(0);
}

static void prayer_call_light(spell_ctx &c)
{
	// Both numbers for the cast come from c.L by whole-number division: c.L = 25 gives 2d12 damage
	// and radius 3, and the radius rises by one at each multiple of ten.
	if (c.info) return;
	(void)lite_area(damroll(2, c.L / 2), c.L / 10 + 1);
}

static void prayer_find_traps(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
}

static void prayer_detect_doors_stairs(spell_ctx &c)
{
	// The two searches are independent. Stairs are looked for even when no door was found, because
	// neither result is tested.
	if (c.info) return;
	(void)detect_doors();
	(void)detect_stairs();
}

static void prayer_slow_poison(spell_ctx &c)
{
	// The halving rounds down, so 7 becomes 3 and a last remaining 1 becomes 0, which ends the
	// poison.
	if (c.info) return;
	(void)set_poisoned(p_ptr->poisoned / 2);
}

static void prayer_scare_monster(spell_ctx &c)
{
	// This test has to come before the direction prompt, or merely asking about the spell would
	// make the player choose a target.
	if (c.info) return;
	int dir;
	// A cancelled prompt ends the spell here with no effect on any monster.
	if (!get_aim_dir(&dir)) return;
	(void)fear_monster(dir, c.L);
}

static void prayer_portal(spell_ctx &c)
{
	// The base distance is three times c.L, so c.L = 20 hands 60 to spell_dam.
	prayer_teleport(c, spell_dam(c, 3 * c.L, 1));
}

// The cut is halved less 20 (the setter stops at 0).
static void prayer_cure_serious_wounds(spell_ctx &c)
{
	// A cut of 100 becomes 50 - 20 = 30. The division rounds down, so a cut of 41 gives exactly 0
	// and anything smaller goes negative; 42 is the smallest cut that leaves something behind.
	prayer_cure(c, spell_dice(c, 4, 1), FALSE, p_ptr->cut / 2 - 20);
}

static void prayer_chant(spell_ctx &c)
{
	// Twice the die and twice the base of Bless; Prayer doubles both again to 48.
	prayer_bless(c, 24, spell_dam(c, 24, 1));
}

static void prayer_sanctuary(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters_touch();
}

static void prayer_satisfy_hunger(spell_ctx &c)
{
	// The cast sets the food counter outright and adds nothing to it, so the result is the same
	// however hungry the player was.
	if (c.info) return;
	(void)set_food(14999);
}

static void prayer_remove_curse(spell_ctx &c)
{
	// Dispel Curse calls remove_all_curse instead; that call is the whole difference between the
	// two spells.
	if (c.info) return;
	(void)remove_curse();
}

// Fire and cold, each with its own 1d10.
static void prayer_resist_heat_cold(spell_ctx &c)
{
	// Worked out once and used for both resistances, so they share the fixed part. With d = 10
	// each gains 11 to 20, and since the dice are separate the two can run out at different times.
	int d = spell_dur(c, 10, 2);
	if (spell_info_text(c, " 期間:%ld+d10", (long)d)) return;
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(10) + d);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(10) + d);
}

static void prayer_neutralize_poison(spell_ctx &c)
{
	if (c.info) return;
	(void)set_poisoned(0);
}

// The radius grows by one from character level 30 on.
static void prayer_orb_of_draining(spell_ctx &c)
{
	// One and a half times c.L, with the half rounded down: c.L = 25 gives 25 + 12 = 37 as the
	// base.
	int d = spell_dam(c, c.L + c.L / 2, 2);
	// The 3d6 appears as dice because it is rolled only on a real cast, after a direction has been
	// chosen. The radius is not part of the text.
	if (spell_info_text(c, " 損傷:3d6+%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The step lies between c.L = 29, with base 2, and c.L = 30, with base 3. Either base still
	// passes through spell_dice.
	int rad = c.L < 30 ? spell_dice(c, 2, 1) : spell_dice(c, 3, 1);
	(void)fire_ball(GF_HOLY_FIRE, dir, damroll(3, 6) + d, rad);
}

static void prayer_cure_critical_wounds(spell_ctx &c)
{
	// Passing 0 closes any cut, however deep. Stun is left alone, which sets this apart from Cure
	// Mortal Wounds.
	prayer_cure(c, spell_dice(c, 6, 1), FALSE, 0);
}

static void prayer_sense_invisible(spell_ctx &c)
{
	int d = spell_dam(c, 24, 1);
	if (spell_info_text(c, " 期間:%ld+d24", (long)d)) return;
	(void)set_tim_invis(p_ptr->tim_invis + randint(24) + d);
}

static void prayer_protection_from_evil(spell_ctx &c)
{
	// With c.L = 20 the base is 60; if spell_dam leaves it at that, a cast adds 61 to 85 to the
	// protection already running.
	int d = spell_dam(c, 3 * c.L, 1);
	if (spell_info_text(c, " 期間:%ld+d25", (long)d)) return;
	(void)set_protevil(p_ptr->protevil + randint(25) + d);
}

static void prayer_earthquake(spell_ctx &c)
{
	if (c.info) return;
	// Centred on the player, with the row before the column. The radius is a fixed 10 and does not
	// grow with c.L.
	earthquake(py, px, 10);
}

static void prayer_sense_surroundings(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

// Serves two rows of the table, 23 and 37. Their healing is identical, so a change here alters
// both spells; only the numbers in the rows differ. It is also the one caller that asks
// prayer_cure to clear stun.
static void prayer_cure_mortal_wounds(spell_ctx &c)
{
	prayer_cure(c, spell_dice(c, 8, 1), TRUE, 0);
}

static void prayer_turn_undead(spell_ctx &c)
{
	if (c.info) return;
	(void)turn_undead();
}

static void prayer_prayer(spell_ctx &c)
{
	prayer_bless(c, 48, spell_dam(c, 48, 1));
}

// Takes a finished damage figure, so the two Dispel Undead spells differ only in the multiple of
// c.L they pass: 3 for row 26 and 4 for row 41.
static void prayer_dispel_undead(const spell_ctx &c, int d)
{
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)dispel_undead(d);
}

// The counterpart for evil monsters, shared in the same way by rows 28 and 42.
static void prayer_dispel_evil(const spell_ctx &c, int d)
{
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)dispel_evil(d);
}

static void prayer_dispel_undead_3(spell_ctx &c)
{
	prayer_dispel_undead(c, spell_dam(c, 3 * c.L, 1));
}

static void prayer_heal_spell(spell_ctx &c)
{
	// Healing uses the same helper with a base of 2000, so both spells also clear stun and cuts.
	prayer_heal(c, spell_dam(c, 300, 1));
}

static void prayer_dispel_evil_3(spell_ctx &c)
{
	prayer_dispel_evil(c, spell_dam(c, 3 * c.L, 1));
}

static void prayer_glyph_of_warding(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

// Smites evil and heals exactly 1000 whatever the power.
static void prayer_holy_word(spell_ctx &c)
{
	int d = spell_dam(c, 4 * c.L, 1);
	// Only the damage is shown. The healing and the cures that follow do not appear in the text.
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)dispel_evil(d);
	(void)hp_player(1000);
	(void)set_afraid(0);
	(void)set_poisoned(0);
	(void)set_stun(0);
	(void)set_cut(0);
}

static void prayer_detect_monsters(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void prayer_detection(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_all();
}

static void prayer_perception(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void prayer_probing(spell_ctx &c)
{
	if (c.info) return;
	(void)probing();
}

static void prayer_clairvoyance(spell_ctx &c)
{
	if (c.info) return;
	wiz_lite();
}

// The later book's cure closes the cut completely.
static void prayer_cure_serious_wounds_ii(spell_ctx &c)
{
	prayer_cure(c, spell_dice(c, 4, 1), FALSE, 0);
}

static void prayer_healing(spell_ctx &c)
{
	prayer_heal(c, spell_dam(c, 2000, 1));
}

static void prayer_restoration(spell_ctx &c)
{
	if (c.info) return;
	// Tries all six stats, 0 to 5. The result is ignored, so a stat that needs no restoring does
	// not stop the loop.
	for (int i = 0; i < 6; i++) (void)do_res_stat(i);
}

static void prayer_remembrance(spell_ctx &c)
{
	if (c.info) return;
	(void)restore_level();
}

static void prayer_dispel_undead_4(spell_ctx &c)
{
	prayer_dispel_undead(c, spell_dam(c, 4 * c.L, 1));
}

static void prayer_dispel_evil_4(spell_ctx &c)
{
	prayer_dispel_evil(c, spell_dam(c, 4 * c.L, 1));
}

static void prayer_banishment(spell_ctx &c)
{
	int d = spell_dam(c, 100, 1);
	// The label here means effect, not damage: d is the strength handed to banish_evil, and the
	// spell takes no hit points itself.
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	// The message depends on the return value, so a cast that banish_evil reports as having done
	// nothing stays silent.
	if (banish_evil(d)) msg_print("神の御力が邪悪を打ち倒した！");
}

static void prayer_word_of_destruction(spell_ctx &c)
{
	if (c.info) return;
	// Centred on the player like Earthquake, with a larger fixed radius of 15.
	destroy_area(py, px, 15, TRUE);
}

static void prayer_annihilation(spell_ctx &c)
{
	// The base is a flat 200 that does not depend on c.L, unlike the Dispel spells.
	int d = spell_dam(c, 200, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)drain_life(dir, d);
}

static void prayer_unbarring_ways(spell_ctx &c)
{
	if (c.info) return;
	(void)destroy_doors_touch();
}

static void prayer_recharging(spell_ctx &c)
{
	// The strength is a constant 15, so neither c.L nor the spell_ helpers affect it.
	if (c.info) return;
	(void)recharge(15);
}

static void prayer_dispel_curse(spell_ctx &c)
{
	if (c.info) return;
	(void)remove_all_curse();
}

// To-hit is drawn before to-damage.
static void prayer_enchant_weapon(spell_ctx &c)
{
	if (c.info) return;
	// Each draw gives 1 to 4. They are held in variables because C++ does not fix the order in
	// which arguments are evaluated; with both randint calls inside the enchant_spell call, the
	// two draws could change places.
	int hit = randint(4);
	int dam = randint(4);
	(void)enchant_spell(hit, dam, 0, 0);
}

static void prayer_enchant_armour(spell_ctx &c)
{
	// Rand_div(3) gives 0 to 2, so the armour value passed is 2 to 4. The zeros for to-hit and
	// to-damage keep this apart from Enchant Weapon, which fills those two and leaves the armour
	// at 0.
	if (c.info) return;
	(void)enchant_spell(0, 0, 2 + Rand_div(3), 0);
}

static void prayer_elemental_brand(spell_ctx &c)
{
	if (c.info) return;
	brand_weapon(0);
}

static void prayer_blink(spell_ctx &c)
{
	// A base of 10 with no c.L in it, so the distance asked for does not grow by level as it does
	// for Portal and Teleport Self.
	prayer_teleport(c, spell_dice(c, 10, 1));
}

static void prayer_teleport_self(spell_ctx &c)
{
	// Eight times c.L against three for Portal: c.L = 20 gives a base of 160 instead of 60.
	prayer_teleport(c, spell_dam(c, 8 * c.L, 1));
}

static void prayer_teleport_other(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)teleport_monster(dir);
}

static void prayer_teleport_level(spell_ctx &c)
{
	if (c.info) return;
	// Tested after the info check, so asking about the spell on such a level prints no refusal.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("この特別な階ではテレポートできない...");
		return;
	}
	teleport_player_level();
}

// Starts a recall, or calls off the one pending.
static void prayer_word_of_recall(spell_ctx &c)
{
	if (c.info) return;
	// This stands before the toggle, so on a level with the flag the spell can neither start a
	// recall nor call off one already pending.
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階からは帰還できない...");
		return;
	}
	toggle_recall(14, 20);
}

// The level is left (saved first with autosave_l) and a new one made.
static void prayer_alter_reality(spell_ctx &c)
{
	if (c.info) return;
	alter_reality();
}

// clang-format off
static const spell_row prayer_spells[63] = {
	{ 0, "Detect Evil", "邪悪存在感知",
	  "Shows the evil monsters nearby.",
	  "近くの邪悪なモンスターを感知する。",
	  0, 1, 1, 10, 4, prayer_detect_evil },
	{ 1, "Cure Light Wounds", "軽傷の治癒",
	  "Heals a little damage and closes light cuts.",
	  "体力を少し回復させ、軽い切り傷を治す。",
	  0, 1, 2, 15, 4, prayer_cure_light_wounds },
	{ 2, "Bless", "祝福",
	  "Blesses you for a while, improving your armour class and to-hit.",
	  "一定時間、祝福を受けて AC と命中率が上がる。",
	  0, 1, 2, 20, 4, prayer_bless_spell },
	{ 3, "Remove Fear", "恐怖除去",
	  "Removes your fear.",
	  "恐怖を取り除く。",
	  0, 1, 2, 25, 4, prayer_remove_fear },
	{ 4, "Call Light", "光の召喚",
	  "Lights up the room or the area around you.",
	  "周囲の部屋や辺りを明るく照らす。",
	  0, 3, 2, 25, 1, prayer_call_light },
	{ 5, "Find Traps", "トラップ発見",
	  "Shows the traps nearby.",
	  "近くのトラップを感知する。",
	  0, 3, 3, 27, 2, prayer_find_traps },
	{ 6, "Detect Doors/Stairs", "ドア/階段感知",
	  "Shows the doors and stairs nearby.",
	  "近くのドアと階段を感知する。",
	  0, 3, 3, 27, 2, prayer_detect_doors_stairs },
	{ 7, "Slow Poison", "減毒",
	  "Halves the poison in your body.",
	  "体内の毒を半分に減らす。",
	  0, 3, 3, 28, 4, prayer_slow_poison },
	{ 8, "Scare Monster", "モンスター恐慌",
	  "Tries to frighten a monster.",
	  "モンスター1体を恐怖させようと試みる。",
	  1, 5, 4, 29, 3, prayer_scare_monster },
	{ 9, "Portal", "入口",
	  "Teleports you a medium distance.",
	  "中距離のテレポートをする。",
	  1, 5, 4, 30, 4, prayer_portal },
	{ 10, "Cure Serious Wounds", "重傷の治癒",
	  "Heals some damage and lessens cuts.",
	  "体力をいくらか回復させ、切り傷を軽くする。",
	  1, 5, 4, 32, 4, prayer_cure_serious_wounds },
	{ 11, "Chant", "聖歌",
	  "Blesses you for a longer while.",
	  "より長い間、祝福を受ける。",
	  1, 5, 5, 34, 4, prayer_chant },
	{ 12, "Sanctuary", "聖域",
	  "Tries to put to sleep the monsters beside you.",
	  "隣接するモンスターを眠らせようと試みる。",
	  1, 7, 5, 36, 3, prayer_sanctuary },
	{ 13, "Satisfy Hunger", "空腹充足",
	  "Fills your stomach.",
	  "満腹になる。",
	  1, 7, 5, 38, 4, prayer_satisfy_hunger },
	{ 14, "Remove Curse", "解呪",
	  "Removes the light curses from your equipment.",
	  "装備品にかかった弱い呪いを解除する。",
	  1, 7, 6, 38, 5, prayer_remove_curse },
	{ 15, "Resist Heat and Cold", "耐熱耐寒",
	  "Gives resistances to fire and cold for a while.",
	  "一定時間、火炎と冷気への耐性を得る。",
	  1, 7, 7, 38, 5, prayer_resist_heat_cold },
	{ 16, "Neutralize Poison", "毒消し",
	  "Cures poison.",
	  "毒を体内から完全に取り除く。",
	  2, 9, 6, 38, 4, prayer_neutralize_poison },
	{ 17, "Orb of Draining", "吸収のオーブ",
	  "A devastating orb which smites evil, destroys cursed objects, but may still hurt any who opposes the caster.",
	  "邪悪を打ち据え、呪われたアイテムを破壊する強力な球。術者に敵対する者なら誰でも傷つけうる。",
	  2, 9, 7, 38, 4, prayer_orb_of_draining },
	{ 18, "Cure Critical Wounds", "致命傷の治癒",
	  "Heals a lot of damage and closes every cut.",
	  "体力を大きく回復させ、切り傷を全て治す。",
	  2, 9, 7, 40, 4, prayer_cure_critical_wounds },
	{ 19, "Sense Invisible", "透明物体感知",
	  "Lets you see invisible monsters for a while.",
	  "一定時間、透明なモンスターが見えるようになる。",
	  2, 11, 8, 42, 4, prayer_sense_invisible },
	{ 20, "Protection from Evil", "対邪悪結界",
	  "Keeps evil monsters from striking you for a while.",
	  "一定時間、邪悪なモンスターの攻撃を防ぐ結界を張る。",
	  2, 11, 8, 42, 4, prayer_protection_from_evil },
	{ 21, "Earthquake", "地震",
	  "Shakes the dungeon around you.",
	  "周囲のダンジョンを揺らして崩す。",
	  2, 11, 9, 55, 5, prayer_earthquake },
	{ 22, "Sense Surroundings", "周辺感知",
	  "Maps the area around you.",
	  "周辺の地形を感知する。",
	  2, 13, 10, 45, 4, prayer_sense_surroundings },
	{ 23, "Cure Mortal Wounds", "瀕死傷の治癒",
	  "Heals a great deal of damage and cures stun and cuts.",
	  "体力を大幅に回復させ、朦朧と切り傷を治す。",
	  2, 13, 11, 45, 4, prayer_cure_mortal_wounds },
	{ 24, "Turn Undead", "パニック・アンデッド",
	  "Tries to frighten the undead in sight.",
	  "視界内のアンデッドを恐怖させようと試みる。",
	  2, 15, 12, 50, 5, prayer_turn_undead },
	{ 25, "Prayer", "祈り",
	  "Blesses you for a long while.",
	  "長い間、祝福を受ける。",
	  3, 15, 14, 50, 5, prayer_prayer },
	{ 26, "Dispel Undead", "アンデッド退散",
	  "Damages every undead monster in sight.",
	  "視界内の全てのアンデッドにダメージを与える。",
	  3, 17, 14, 55, 7, prayer_dispel_undead_3 },
	{ 27, "Heal", "体力回復",
	  "Heals a great deal of damage and cures stun and cuts.",
	  "体力を大幅に回復させ、朦朧と切り傷を治す。",
	  3, 21, 16, 60, 7, prayer_heal_spell },
	{ 28, "Dispel Evil", "邪悪退散",
	  "Damages every evil monster in sight.",
	  "視界内の全ての邪悪なモンスターにダメージを与える。",
	  3, 25, 20, 70, 12, prayer_dispel_evil_3 },
	{ 29, "Glyph of Warding", "守護の紋章",
	  "Draws a glyph under you that monsters cannot pass.",
	  "モンスターが通れない守りの紋章を足元に描く。",
	  3, 33, 55, 90, 15, prayer_glyph_of_warding },
	{ 30, "Holy Word", "聖なる御言葉",
	  "Damages the evil in sight, heals you greatly and cures fear, poison, stun and cuts.",
	  "視界内の邪悪なモンスターにダメージを与え、体力を大きく回復させ、恐怖、毒、朦朧、切り傷を治す。",
	  3, 39, 32, 95, 20, prayer_holy_word },
	{ 31, "Detect Monsters", "モンスター感知",
	  "Shows the visible monsters nearby.",
	  "近くの目に見えるモンスターを感知する。",
	  5, 3, 3, 50, 2, prayer_detect_monsters },
	{ 32, "Detection", "全感知",
	  "Shows the monsters, traps, doors, stairs, treasure and objects nearby.",
	  "近くのモンスター、トラップ、ドア、階段、財宝、アイテムを感知する。",
	  5, 10, 10, 80, 20, prayer_detection },
	{ 33, "Perception", "鑑識",
	  "Identifies an object.",
	  "アイテムを一つ鑑定する。",
	  5, 20, 20, 80, 20, prayer_perception },
	{ 34, "Probing", "調査",
	  "Tells you about the monsters in sight.",
	  "視界内のモンスターの能力を調べる。",
	  5, 25, 10, 80, 150, prayer_probing },
	{ 35, "Clairvoyance", "千里眼",
	  "Lights up and maps the whole level.",
	  "その階全体を照らし、地形を知る。",
	  5, 35, 50, 80, 230, prayer_clairvoyance },
	{ 36, "Cure Serious Wounds", "重傷の治癒",
	  "Heals some damage and closes every cut.",
	  "体力をいくらか回復させ、切り傷を全て治す。",
	  6, 15, 5, 50, 25, prayer_cure_serious_wounds_ii },
	{ 37, "Cure Mortal Wounds", "瀕死傷の治癒",
	  "Heals a great deal of damage and cures stun and cuts.",
	  "体力を大幅に回復させ、朦朧と切り傷を治す。",
	  6, 17, 7, 60, 45, prayer_cure_mortal_wounds },
	{ 38, "Healing", "体力回復",
	  "Heals you almost completely and cures stun and cuts.",
	  "体力をほぼ完全に回復させ、朦朧と切り傷を治す。",
	  6, 30, 50, 80, 130, prayer_healing },
	{ 39, "Restoration", "全復活",
	  "Restores all your drained stats.",
	  "減少した全ての能力値を元に戻す。",
	  6, 35, 70, 90, 230, prayer_restoration },
	{ 40, "Remembrance", "回想",
	  "Restores your lost experience.",
	  "失った経験値を取り戻す。",
	  6, 35, 70, 90, 250, prayer_remembrance },
	{ 41, "Dispel Undead", "アンデッド退散",
	  "Strongly damages every undead monster in sight.",
	  "視界内の全てのアンデッドに大きなダメージを与える。",
	  8, 15, 7, 70, 25, prayer_dispel_undead_4 },
	{ 42, "Dispel Evil", "邪悪退散",
	  "Strongly damages every evil monster in sight.",
	  "視界内の全ての邪悪なモンスターに大きなダメージを与える。",
	  8, 20, 10, 75, 60, prayer_dispel_evil_4 },
	{ 43, "Banishment", "追放",
	  "Teleports away every evil monster in sight.",
	  "視界内の全ての邪悪なモンスターをテレポートさせる。",
	  8, 25, 25, 80, 250, prayer_banishment },
	{ 44, "Word of Destruction", "破壊の言葉",
	  "Destroys everything around you.",
	  "周辺の全てを破壊する。",
	  8, 35, 35, 80, 115, prayer_word_of_destruction },
	{ 45, "Annihilation", "全滅",
	  "Drains the life of a living monster.",
	  "生きているモンスター1体の生命力を吸い取る。",
	  8, 45, 60, 75, 250, prayer_annihilation },
	{ 46, "Unbarring Ways", "開かれた道",
	  "Destroys the traps and doors beside you.",
	  "隣接するトラップとドアを破壊する。",
	  7, 5, 6, 50, 40, prayer_unbarring_ways },
	{ 47, "Recharging", "魔力充填",
	  "Recharges a staff, wand or rod.",
	  "杖、魔法棒、ロッドに魔力を充填する。",
	  7, 15, 20, 80, 25, prayer_recharging },
	{ 48, "Dispel Curse", "呪い退散",
	  "Removes even the heavy curses from your equipment.",
	  "装備品にかかった強力な呪いも解除する。",
	  7, 25, 40, 80, 160, prayer_dispel_curse },
	{ 49, "Enchant Weapon", "武器強化",
	  "Raises the to-hit and to-damage bonuses of a weapon.",
	  "武器の命中率修正とダメージ修正を上げる。",
	  7, 35, 50, 80, 230, prayer_enchant_weapon },
	{ 50, "Enchant Armour", "防具強化",
	  "Raises the armour class bonus of a piece of armour.",
	  "防具の防御修正を上げる。",
	  7, 37, 60, 85, 250, prayer_enchant_armour },
	{ 51, "Elemental Brand", "精霊の剣",
	  "Brands the weapon you wield with fire or frost.",
	  "装備している武器に炎か冷気の属性をつける。",
	  7, 45, 95, 85, 250, prayer_elemental_brand },
	{ 52, "Blink", "ショート・テレポート",
	  "Teleports you a short distance.",
	  "近距離のテレポートをする。",
	  4, 3, 3, 50, 6, prayer_blink },
	{ 53, "Teleport Self", "テレポート",
	  "Teleports you a medium distance that grows with your level.",
	  "レベルに応じた中距離のテレポートをする。",
	  4, 10, 10, 50, 8, prayer_teleport_self },
	{ 54, "Teleport Other", "テレポート・アウェイ",
	  "Teleports a monster away.",
	  "モンスター1体をテレポートさせる。",
	  4, 20, 20, 80, 16, prayer_teleport_other },
	{ 55, "Teleport Level", "レベル・テレポート",
	  "Takes you one level up or down at once.",
	  "瞬時に一つ上か下の階へ移動する。",
	  4, 30, 40, 75, 133, prayer_teleport_level },
	{ 56, "Word of Recall", "帰還の詔",
	  "Takes you between the town and the dungeon after a while.",
	  "しばらくすると、街とダンジョンの間を移動する。",
	  4, 35, 50, 75, 11, prayer_word_of_recall },
	{ 57, "Alter Reality", "現実変容",
	  "Leaves this level for a newly made one.",
	  "今いる階を離れ、新しく作られた階へ移る。",
	  4, 40, 60, 75, 250, prayer_alter_reality },
	{ 58, "(blank)", "(空白)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 59, "(blank)", "(空白)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 60, "(blank)", "(空白)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 61, "(blank)", "(空白)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
	{ 62, "(blank)", "(空白)", "", "", SPELL_NO_BOOK, 99, 0, 0, 0, spell_not_in_realm },
};
// clang-format on

const realm_spells prayer_realm = { prayer_spells, 63, "未知の祈りを唱えた: %d." };

// Entry point for casting by number. It adds only the realm and tests neither argument itself;
// run_spell_row does the rest. The row functions above are static and are named only in the last
// column of the table, so a new spell needs its row there to be reachable.
void cast_prayer_spell(int spell, byte level)
{
	run_spell_row(REALM_PRAYER, spell, level);
}
