// The Crusade realm (戦闘): its spells, one row each in spell order.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// Borrowed body forms (rows of the body-form table).
#define FORM_WOLF 2
// Both form numbers go straight to spell_take_form, so they must be changed together with the rows
// they point at.
#define FORM_DRAGON 16

static void crusade_boldness(spell_ctx &c)
{
	// Info mode must leave the player's fear alone. Past this point the timer is set to 0
	// outright, however long it had to run.
	if (c.info) return;
	(void)set_afraid(0);
}

static void crusade_blessing(spell_ctx &c)
{
	// The last two arguments are a fixed part and a die, so an unscaled cast gives 12 + d12, or 13
	// to 24 turns. The counter is passed beside its setter and the two must belong to the same
	// effect.
	spell_timed(c, set_blessed, p_ptr->blessed, spell_dur(c, 12, 2), 12);
}

// With level 50 and c.P at 2 the radius is 5 + 1 + 2 = 8, and the light does 2d25.
static void crusade_light_area(spell_ctx &c)
{
	if (c.info) return;
	// The radius takes the spell's power as it stands, without the cap of
	// the scaling routines.
	(void)lite_area(damroll(2, c.L / 2), c.L / 10 + 1 + c.P);
}

static void crusade_see_invisible(spell_ctx &c)
{
	spell_timed(c, set_tim_invis, p_ptr->tim_invis, spell_dur(c, 12, 3), 12);
}

static void crusade_touch_of_confusion(spell_ctx &c)
{
	if (c.info) return;
	// The flag is the same one chaos_touch_of_confusion sets, so a glow from either realm makes
	// the other's cast do nothing until it is used up.
	if (p_ptr->confusing) return;
	msg_print("あなたの手は光り始めた。");
	p_ptr->confusing = 1;
}

static void crusade_invoke_fear(spell_ctx &c)
{
	// The figure is the strength of the scare, not damage: level 3 gives 8 before scaling.
	int power = spell_dam(c, c.L + 5, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fear_monster(dir, power);
}

// The two resistances add 0..9 turns to their base, though the text says d10.
static void crusade_resistance(const spell_ctx &c, bool (*set)(int), int counter, int base)
{
	// base to base + 9 turns.
	spell_timed(c, set, counter, base - 1, 10);
}

static void crusade_resist_fire(spell_ctx &c)
{
	// An unscaled base of 10 gives 10 to 19 turns. The shared routine takes one off the base
	// because the die starts at 1.
	crusade_resistance(c, set_oppose_fire, p_ptr->oppose_fire, spell_dur(c, 10, 2));
}

static void crusade_resist_cold(spell_ctx &c)
{
	// Two turns longer than the fire version: 12 to 21 turns before scaling.
	crusade_resistance(c, set_oppose_cold, p_ptr->oppose_cold, spell_dur(c, 12, 2));
}

static void crusade_spear_of_light(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The message waits for the aim, so giving up the direction leaves no trace of a beam on
	// screen.
	msg_print("青く輝く光線が放たれた。");
	(void)lite_line(dir);
}

static void crusade_heroism(spell_ctx &c)
{
	// The fixed part is scaled with spell_dam here, not spell_dur. Unscaled it lasts 20 + d20, or
	// 21 to 40 turns.
	spell_timed(c, set_hero, p_ptr->hero, spell_dam(c, 20, 3), 20);
}

static void crusade_holy_chant(spell_ctx &c)
{
	// Uses the same counter as crusade_blessing with a larger die: 13 to 36 turns against 13 to 24
	// before scaling, so a poor roll can still fall short of a good Blessing.
	spell_timed(c, set_blessed, p_ptr->blessed, spell_dam(c, 12, 3), 24);
}

static void crusade_sense_foes(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void crusade_jam_doors(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)wizard_lock(dir);
}

static void crusade_cure_wounds_poison(spell_ctx &c)
{
	if (c.info) return;
	(void)set_poisoned(0);
	(void)set_cut(0);
}

static void crusade_wolvish_hunger(spell_ctx &c)
{
	int base = spell_dam(c, 10, 1);
	// The d8 in the text is typed by hand and must match the randint(8) below. Unscaled, the form
	// lasts 11 to 18 turns.
	if (spell_info_text(c, " 期間:%ld+d8", (long)base)) return;
	spell_take_form(FORM_WOLF, base + randint(8));
}

static void crusade_berserker_rage(spell_ctx &c)
{
	// Rage and blessing share this base but roll their own d35, so they usually end on different
	// turns. Each adds 251 to 285 turns, before scaling, to what was left.
	int base = spell_dur(c, 250, 1);
	if (spell_info_text(c, " 期間:%ld+d35", (long)base)) return;
	(void)set_shero(p_ptr->shero + randint(35) + base);
	(void)set_blessed(p_ptr->blessed + randint(35) + base);
}

static void crusade_vision(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void crusade_fiery_aura(spell_ctx &c)
{
	// Unscaled this is 15 + d10, or 16 to 25 turns.
	spell_timed(c, set_tim_fire_aura, p_ptr->tim_fire_aura, spell_dam(c, 15, 1), 10);
}

static void crusade_holy_aura(spell_ctx &c)
{
	// The turns are added to p_ptr->shield, the counter crusade_counterstrike also uses, so the
	// two spells build on each other's time. The strength of 50 takes c.P directly and does not
	// pass through the scaling routines.
	int base = spell_dam(c, 30, 1);
	if (spell_info_text(c, " 期間:%ld+d20", (long)base)) return;
	(void)set_shield(p_ptr->shield + randint(20) + base, c.P + 50, 0);
}

static void crusade_mend_wounds(spell_ctx &c)
{
	// The 30 hit points are scaled with spell_dur, while crusade_healing scales its 400 with
	// spell_dam; a change to one scaling routine reaches only one of the two heals.
	int heal = spell_dur(c, 30, 1);
	if (spell_info_text(c, " 回復:%ld", (long)heal)) return;
	(void)hp_player(heal);
	(void)set_cut(0);
}

static void crusade_haste_self(spell_ctx &c)
{
	// Level feeds two of the numbers, 15 and 35 at level 15, and only the first is scaled by
	// power.
	spell_haste(c, spell_dur(c, c.L, 3), c.L + 20, 0, 5);
}

static void crusade_thunders_wrath(spell_ctx &c)
{
	int dam = spell_dam(c, 30, 1);
	// dam is an int and is printed twice with %d, so it needs no cast here. The 10d5 must be kept
	// equal to the confusion roll below.
	if (spell_info_text(c, " 損傷:%d/%d/10d5", dam, dam)) return;
	int dir;
	// The aim is asked before anything bursts, so cancelling it also stops the sound and force,
	// which need no direction. Their radius is 2 below level 25, 3 from there and 4 at level 50.
	if (!get_aim_dir(&dir)) return;
	// Sound and force burst around the caster; only the confusion flies.
	(void)fire_ball(GF_SOUND, 0, dam, c.L / 25 + 2);
	(void)fire_ball(GF_FORCE, 0, dam, c.L / 25 + 2);
	(void)fire_ball(GF_CONFUSION, dir, damroll(10, 5), 0);
}

static void crusade_counterstrike(spell_ctx &c)
{
	// Ten turns plus d10, added to the shield time already running, with a fixed strength of 10
	// that neither level nor power raises.
	int base = spell_dam(c, 10, 1);
	if (spell_info_text(c, " 期間:%ld+d10", (long)base)) return;
	// Option 1: a monster that hits in melee strikes the shield and is hurt.
	(void)set_shield(p_ptr->shield + randint(10) + base, 10, 1);
}

static void crusade_whirlwind_attack(spell_ctx &c)
{
	if (c.info) return;
	// Indices 0 and 5 of the direction tables are the player's own grid,
	// which never holds a monster.
	for (int d = 0; d < 10; d++) {
		int y = py + ddy[d], x = px + ddx[d];
		// The test must come before cave is indexed, since a neighbour of a player at the map's
		// edge can lie outside the array.
		if (!in_bounds_full(y, x)) continue;
		const cave_grid *g = &cave[y][x];
		// An m_idx of 0 means an empty grid. A visible monster is struck wherever it stands, an
		// unseen one only on a floor grid, so the sweep does not swing at something hidden inside
		// a wall.
		if (g->m_idx && (m_list[g->m_idx].ml || cave_floor_grid(g))) py_attack(y, x, -1);
	}
}

static void crusade_call_thunder(spell_ctx &c)
{
	// Same burst as chaos_sonic_boom, centred on the caster without an aim: level 19 gives 64
	// damage and radius 3 before scaling.
	int dam = spell_dam(c, c.L + 45, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	msg_print("ドーン！部屋が揺れた！");
	(void)project(WHO_PLAYER, spell_dice(c, c.L / 10 + 2, 1), py, px, dam, GF_SOUND, PROJECT_ITEM | PROJECT_KILL);
}

static void crusade_mass_charm(spell_ctx &c)
{
	int power = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	(void)charm_monsters(power);
}

static void crusade_true_strike(spell_ctx &c)
{
	// Unscaled this is 25 + d25, or 26 to 50 turns.
	spell_timed(c, set_strike, p_ptr->strike, spell_dur(c, 25, 5), 25);
}

static void crusade_deadly_blow(spell_ctx &c)
{
	// Level 25 gives 25 / 15 + 1 = 2 blows and level 45 gives 4, before scaling. Casting again
	// while some are left does not add them up.
	int blows = spell_dice(c, c.L / 15 + 1, 1);
	if (spell_info_text(c, " 回数:%ld", (long)blows)) return;
	// A count of blows, set rather than added to.
	(void)set_tim_deadly(blows);
}

static void crusade_healing(spell_ctx &c)
{
	// A flat 400 before scaling, whatever the caster's level. Cuts are closed as a separate step
	// after the hit points.
	int heal = spell_dam(c, 400, 1);
	if (spell_info_text(c, " 回復:%ld", (long)heal)) return;
	(void)hp_player(heal);
	(void)set_cut(0);
}

static void crusade_dragons_wrath(spell_ctx &c)
{
	// Unscaled the dragon form lasts 15 + d10, or 16 to 25 turns.
	int base = spell_dur(c, 15, 3);
	if (spell_info_text(c, " 期間:%ld+d10", (long)base)) return;
	spell_take_form(FORM_DRAGON, base + randint(10));
}

static void crusade_summon_angel(spell_ctx &c)
{
	if (c.info) return;
	// This is printed before the summon and its result is dropped, so the player sees the message
	// even when no angel arrives; chaos_summon_demon speaks only on success.
	msg_print("魔法で天使を召喚した。");
	// The level takes the spell's power as it stands, without the cap.
	(void)summon_specific_friendly(py, px, dun_level + c.P, SUMMON_ANGEL, TRUE);
}

static void crusade_wave_of_power(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_bolt(GF_ATTACK, dir, 1);
}

// clang-format off
static const spell_row crusade_spells[32] = {
	{ 0, "Boldness", "勇気",
		"Drives all fear from your heart.",
		"恐怖を取り除く。",
		0, 1, 1, 20, 4, crusade_boldness },
	{ 1, "Blessing", "祝福",
		"Blesses you for a while, bettering your armour class and your aim.",
		"一定時間、祝福を受けて AC と命中率が上がる。",
		0, 1, 2, 25, 4, crusade_blessing },
	{ 2, "Light Area", "赤外線視力",
		"Lights up the room around you.",
		"周囲の部屋を照らし出す。",
		0, 1, 2, 25, 4, crusade_light_area },
	{ 3, "See Invisible", "透明視認",
		"Lets you see invisible things for a while.",
		"一定時間、透明なものが見えるようになる。",
		0, 3, 2, 25, 5, crusade_see_invisible },
	{ 4, "Touch of Confusion", "混乱の手",
		"Makes your hands glow so that your next blow confuses the monster it hits.",
		"手を光らせ、次に殴った敵を混乱させる。",
		0, 3, 2, 25, 5, crusade_touch_of_confusion },
	{ 5, "Invoke Fear", "恐怖喚起",
		"Strikes fear into a monster.",
		"敵一体を恐怖させる。",
		0, 3, 2, 30, 5, crusade_invoke_fear },
	{ 6, "Resist Fire", "耐火",
		"Gives you resistance to fire for a while.",
		"一定時間、火炎への耐性を得る。",
		0, 5, 3, 30, 6, crusade_resist_fire },
	{ 7, "Resist Cold", "耐冷",
		"Gives you resistance to cold for a while.",
		"一定時間、冷気への耐性を得る。",
		0, 5, 3, 35, 6, crusade_resist_cold },
	{ 8, "Spear of Light", "ライト・スピア",
		"Fires a beam of light that lights the corridor it runs along.",
		"光のビームを放ち、通った通路を明るく照らす。",
		1, 5, 3, 35, 6, crusade_spear_of_light },
	{ 9, "Heroism", "士気高揚",
		"Makes you a hero for a while: braver and better in a fight.",
		"一定時間、ヒーロー気分になり恐怖を感じず戦いに強くなる。",
		1, 7, 5, 40, 7, crusade_heroism },
	{ 10, "Holy Chant", "聖唱歌",
		"Blesses you for a longer while than Blessing.",
		"祝福よりも長い時間、祝福を受ける。",
		1, 7, 5, 41, 7, crusade_holy_chant },
	{ 11, "Sense Foes", "敵感知",
		"Detects the visible monsters near you.",
		"近くの見えるモンスターを感知する。",
		1, 7, 5, 42, 8, crusade_sense_foes },
	{ 12, "Jam Doors", "扉封じ",
		"Locks the doors in a line with magic.",
		"一直線上の扉を魔法で施錠する。",
		1, 9, 7, 44, 5, crusade_jam_doors },
	{ 13, "Cure Wounds & Poison", "傷と毒治療",
		"Cures your cuts and your poisoning.",
		"切り傷と毒を治す。",
		1, 9, 7, 45, 8, crusade_cure_wounds_poison },
	{ 14, "Wolvish Hunger", "餓狼",
		"Turns you into a wolf for a short while.",
		"少しの間、狼に変身する。",
		1, 9, 9, 46, 8, crusade_wolvish_hunger },
	{ 15, "Berserker Rage", "狂戦士の怒り",
		"Fills you with a long, blessed berserk rage.",
		"長い時間、狂戦士の怒りと祝福を得る。",
		1, 11, 9, 48, 9, crusade_berserker_rage },
	{ 16, "Vision", "ビジョン",
		"Maps the dungeon around you.",
		"周囲のダンジョンの地形を知る。",
		2, 11, 5, 49, 5, crusade_vision },
	{ 17, "Fiery Aura", "炎のオーラ",
		"Wraps you in an aura of fire that burns your attackers.",
		"攻撃してきた敵を焼く炎のオーラを身にまとう。",
		2, 11, 5, 50, 5, crusade_fiery_aura },
	{ 18, "Holy Aura", "聖なるオーラ",
		"Surrounds you with a holy shield that turns blows aside.",
		"攻撃を防ぐ聖なる盾で身を包む。",
		2, 13, 9, 51, 9, crusade_holy_aura },
	{ 19, "Mend Wounds", "傷の手当て",
		"Heals some of your wounds and closes your cuts.",
		"傷を少し回復し、切り傷を治す。",
		2, 13, 11, 53, 9, crusade_mend_wounds },
	{ 20, "Haste Self", "スピード",
		"Makes you move faster for a while.",
		"一定時間、加速する。",
		2, 15, 11, 55, 9, crusade_haste_self },
	{ 21, "Thunder's Wrath", "雷神の怒り",
		"Bursts sound and force around you and hurls a ball of confusion.",
		"周囲に轟音と衝撃を炸裂させ、混乱の球を投げつける。",
		2, 15, 7, 57, 10, crusade_thunders_wrath },
	{ 22, "Counterstrike", "反撃",
		"Reflects part of the damage done to you back to your foes.",
		"受けたダメージの一部を敵に跳ね返す。",
		2, 17, 11, 59, 10, crusade_counterstrike },
	{ 23, "Whirlwind Attack", "旋風攻撃",
		"Attacks every monster next to you.",
		"隣接する全ての敵に攻撃する。",
		2, 17, 15, 60, 12, crusade_whirlwind_attack },
	{ 24, "Call Thunder", "召雷",
		"Shakes everything around you with a deafening clap of thunder.",
		"耳をつんざく雷鳴で周囲のすべてを揺さぶる。",
		3, 19, 11, 62, 12, crusade_call_thunder },
	{ 25, "Mass Charm", "周辺魅了",
		"Charms every monster in sight.",
		"視界内の全ての敵を魅了する。",
		3, 21, 11, 65, 15, crusade_mass_charm },
	{ 26, "True Strike", "必中の一撃",
		"Makes your blows land with unerring accuracy for a while.",
		"一定時間、攻撃が正確無比に当たるようになる。",
		3, 23, 13, 67, 15, crusade_true_strike },
	{ 27, "Deadly Blow", "致命の一撃",
		"Makes your next few blows strike with deadly accuracy.",
		"次の数回の攻撃が致命的な正確さで当たるようになる。",
		3, 25, 15, 69, 15, crusade_deadly_blow },
	{ 28, "Healing", "体力回復",
		"Heals a great many of your wounds and closes your cuts.",
		"体力を大幅に回復し、切り傷を治す。",
		3, 25, 20, 71, 20, crusade_healing },
	{ 29, "Dragon's Wrath", "ドラゴンの激怒",
		"Turns you into a dragon for a short while.",
		"少しの間、ドラゴンに変身する。",
		3, 29, 20, 75, 30, crusade_dragons_wrath },
	{ 30, "Summon Angel", "天使召喚",
		"Calls up angels to fight at your side.",
		"共に戦う天使を召喚する。",
		3, 35, 39, 85, 40, crusade_summon_angel },
	{ 31, "Wave of Power", "力の波",
		"It allows you to project a melee attack to a distant monster.",
		"離れた敵に対して近接攻撃ができるようにする。",
		3, 42, 45, 90, 50, crusade_wave_of_power },
};
// clang-format on

const realm_spells crusade_realm = { crusade_spells, 32, "あなたは不明な戦闘の呪文 %d を唱えた。" };

// Entry to the realm, the counterpart of cast_chaos_spell. It differs only in the realm number,
// which has to agree with the table the spell index is meant for.
void cast_crusade_spell(int spell, byte level)
{
	run_spell_row(REALM_CRUSADE, spell, level);
}
