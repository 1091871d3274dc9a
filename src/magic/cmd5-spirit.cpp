// The Spirit realm (精神): its spells, one row each in spell order. Book 0
// moves the caster, book 1 gathers knowledge, book 2 handles force, book 3
// works on minds.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/wild.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// A ball around the caster.
#define DIR_CASTER 0

// A timed effect of 1d(sides) + base added to its counter.
static void timed_spell(const spell_ctx &c, bool (*setter)(int), s16b counter, int base, int sides)
{
	// The text is tried before the setter runs, so a listing rolls no die and leaves the counter
	// alone.
	if (spell_info_text(c, " 期間:%ld+d%d", (long)base, sides)) return;
	(void)setter(counter + randint(sides) + base);
}

static void spirit_phase_door(spell_ctx &c)
{
	// The distance grows by 3 for each point of power: at power 5 it is 10 + 15 = 25.
	spell_teleport(c, spell_dice(c, 10, 3));
}

static void spirit_teleport(spell_ctx &c)
{
	// Level counts twice, in the start value and in the step per point of power. At level 20 and
	// power 10 the step is 120 / 15 = 8, so the distance is 120 + 80 = 200.
	spell_teleport(c, spell_dur(c, c.L + 100, 15));
}

static void spirit_teleport_level(spell_ctx &c)
{
	// There is no text to show, but the check must stay: listings run this same body, and without
	// it they would move the player to another level.
	if (c.info) return;
	teleport_player_level();
}

// The recall comes after 4 to 8 turns of its counter, at any power.
static void spirit_fast_recall(spell_ctx &c)
{
	if (spell_info_text(c, " 遅延:3+d5")) return;
	toggle_recall(3, 5);
}

static void spirit_probability_travel(spell_ctx &c)
{
	// Power raises the base and level widens the die. At level 30 and power 10 the base is 10 + 3
	// * 10 = 40 and the die has 40 sides, so a cast adds 41 to 80 turns.
	timed_spell(c, set_prob_travel, p_ptr->prob_travel, spell_dur(c, 10, 3), c.L + 10);
}

// A free action paid with all the mana: the cast command takes the spell's
// cost from what is left here.
static void spirit_energize(spell_ctx &c)
{
	// Each point of power adds 200 / 20 = 10 energy, from 200 at power 0 to 700 at the clamp of
	// 50.
	int d = spell_dur(c, 200, 20);
	if (spell_info_text(c, " 行動力:%ld", (long)d)) return;
	s32b cost = realm_info[REALM_SPIRIT][c.spell].mana;
	// Mana is lowered to the cost and not to zero, because the cost is still to be taken: with 120
	// mana and a cost of 30, 30 stays here. The test keeps a caster who has less than the cost
	// from being raised to it.
	if (p_ptr->csp > cost) p_ptr->csp = cost;
	// Mana is changed directly here, so the display has to be told to redraw it.
	p_ptr->redraw |= PR_MANA;
	p_ptr->energy += d;
}

static void spirit_solidify_continuum(spell_ctx &c)
{
	// At level 40 and power 10 the start value is 40 / 5 + 5 = 13, and the scaling doubles it to
	// 26.
	int d = spell_dam(c, c.L / 5 + 5, 1);
	// Written before the test for a running effect, so a listing shows the duration even while the
	// effect lasts.
	if (spell_info_text(c, " 期間:%ld+d10", (long)d)) return;
	// Nothing while it still runs.
	if (p_ptr->tim_res_time) return;
	(void)set_tim_res_time(randint(10) + d);
}

// A jump through the void to a chosen grid within reach; a failed jump
// costs more time and throws the caster a short way at random.
static void spirit_between_jump(spell_ctx &c)
{
	// jump_to_chosen_grid gets no context and cannot see info mode, so a listing has to be stopped
	// here before it prints a message and asks for a grid.
	if (c.info) return;
	jump_to_chosen_grid(c.L, "間隙を正しく抜け出せなかった!");
}

static void spirit_detect_monsters(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void spirit_knowledge(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void spirit_reveal_secrets(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
	(void)detect_doors();
	(void)detect_stairs();
	(void)detect_treasure();
	(void)detect_objects_normal();
}

static void spirit_probe(spell_ctx &c)
{
	if (c.info) return;
	(void)probing();
}

static void spirit_reveal_wilderness(spell_ctx &c)
{
	// Level and power add separately: level 30 gives 30 / 10 + 3 = 6, and power 12 brings the
	// radius to 18.
	int r = spell_dice(c, c.L / 10 + 3, 1);
	if (spell_info_text(c, " 半径:%ld", (long)r)) return;
	reveal_wilderness_around_player(p_ptr->wilderness_y, p_ptr->wilderness_x, 0, r);
}

static void spirit_self_knowledge(spell_ctx &c)
{
	if (c.info) return;
	self_knowledge();
}

static void spirit_greater_knowledge(spell_ctx &c)
{
	if (c.info) return;
	(void)identify_fully();
}

static void spirit_clairvoyance(spell_ctx &c)
{
	if (c.info) return;
	wiz_lite();
}

// Eight beams, one in each direction but the centre.
static void spirit_radiate_force(spell_ctx &c)
{
	// This is the damage of one beam, and each of the eight carries it in full, hence the 8* in
	// the text. At level 20 and power 5 it is 30 + 2 * 5 * 30 / 10 = 60.
	int d = spell_dam(c, c.L + 10, 2);
	if (spell_info_text(c, " 損傷:8*%ld", (long)d)) return;
	// Directions are the keypad digits, so 5 is the middle key and no way to aim a beam.
	for (int dir = 1; dir <= 9; dir++)
		if (dir != 5) (void)fire_beam(GF_FORCE, dir, d);
}

static void spirit_telekinesis(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// Reach of the spell depends on the level alone; power is not passed on.
	fetch(dir, c.L, FALSE);
}

static void spirit_gravitic_hole(spell_ctx &c)
{
	// The text shows this damage but not the radius, which is worked out below in the call. At
	// level 30 and power 10 the damage is 50 + 50 = 100 and the radius 6 + 10 = 16.
	int d = spell_dam(c, c.L + 20, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)fire_ball(GF_GRAVITY, DIR_CASTER, d, spell_dice(c, c.L / 10 + 3, 1));
}

// The radius of Project Force: past 4 it grows at half the rate.
static int project_force_radius(const spell_ctx &c)
{
	int r = spell_dice(c, c.L / 12 + 2, 1);
	// Integer division makes the first step past 4 count for nothing: 5 gives 4 and 6 gives 5. At
	// level 36 and power 5 the raw radius is 3 + 2 + 5 = 10, which becomes 6 / 2 + 4 = 7.
	return r > 4 ? (r - 4) / 2 + 4 : r;
}

static void spirit_project_force(spell_ctx &c)
{
	// The level is a small part of the start value: at power 10, level 25 gives 250 and level 50
	// gives 300.
	int d = spell_dam(c, c.L + 100, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)fire_ball(GF_FORCE, DIR_CASTER, d, project_force_radius(c));
}

// Five resistances, each with a 1d20 of its own.
static void spirit_elemental_shield(spell_ctx &c)
{
	// Worked out once and shared by the five setters, so one text serves them all. Power 5 gives
	// 20 + 10 * 5 = 70, and each resistance gains 71 to 90 turns.
	int d = spell_dur(c, 20, 2);
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)set_oppose_acid(p_ptr->oppose_acid + randint(20) + d);
	(void)set_oppose_elec(p_ptr->oppose_elec + randint(20) + d);
	(void)set_oppose_fire(p_ptr->oppose_fire + randint(20) + d);
	(void)set_oppose_cold(p_ptr->oppose_cold + randint(20) + d);
	(void)set_oppose_pois(p_ptr->oppose_pois + randint(20) + d);
}

static void spirit_wipe(spell_ctx &c)
{
	if (c.info) return;
	// The radius comes from the level alone, 8 at level 36, and no text announces it.
	wipe(py, px, c.L / 10 + 5);
}

static void spirit_inertia_wave(spell_ctx &c)
{
	// At level 40 and power 10 the strength is 180 + 180 = 360.
	int d = spell_dam(c, 2 * c.L + 100, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)project_hack(GF_INERTIA, d);
}

// The counter is set, not added to.
static void spirit_disruption_shield(spell_ctx &c)
{
	// Power 6 gives 4 + 6 = 10, so the setter receives 11 to 16 whatever time was left from an
	// earlier cast.
	int d = spell_dice(c, 4, 1);
	if (spell_info_text(c, " 期間:%ld+d6", (long)d)) return;
	(void)set_disrupt_shield(randint(6) + d);
}

static void spirit_charm_monster(spell_ctx &c)
{
	// The strength is the level at power 0 and twice the level at power 10.
	int d = spell_dam(c, c.L, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	int dir;
	// Cancelling the aim ends the body without any effect, but the mana is not handled here.
	if (!get_aim_dir(&dir)) return;
	(void)charm_monster(dir, d);
}

static void spirit_disrupt_mind(spell_ctx &c)
{
	// Both bolts carry this full strength; it is not split between them. At level 20 and power 5
	// it is 160 + 80 = 240.
	int d = spell_dam(c, 3 * c.L + 100, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	int dir;
	// Asked once for both bolts, so a cancelled aim fires neither.
	if (!get_aim_dir(&dir)) return;
	(void)fire_bolt(GF_OLD_CONF, dir, d);
	(void)fire_bolt(GF_STUN, dir, d);
}

static void spirit_sleep(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters();
}

static void spirit_awareness(spell_ctx &c)
{
	// Each point of power adds 25 / 5 = 5 turns to the base. At power 10 that is 75, and with the
	// die of 30 a cast adds 76 to 105 turns.
	timed_spell(c, set_tim_esp, p_ptr->tim_esp, spell_dur(c, 25, 5), 30);
}

static void spirit_psychic_surgery(spell_ctx &c)
{
	// The restoring calls below change the character at once, so a listing must not get past this
	// line.
	if (c.info) return;
	(void)restore_level();
	(void)set_afraid(0);
	(void)do_res_stat(A_WIS);
	(void)do_res_stat(A_INT);
}

static void spirit_mass_charm(spell_ctx &c)
{
	// The start value is fixed, so level has no direct part in it: each point of power adds 20,
	// which gives 400 at power 10.
	int d = spell_dam(c, 200, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	(void)charm_monsters(d);
}

static void spirit_disrupt_minds(spell_ctx &c)
{
	// One strength serves both waves, and each gets the whole of it. At level 35 and power 10 it
	// is 170 + 170 = 340.
	int d = spell_dam(c, 2 * c.L + 100, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)project_hack(GF_OLD_CONF, d);
	(void)project_hack(GF_STUN, d);
}

static void spirit_mental_blast(spell_ctx &c)
{
	// With a factor of 2 each point of power adds a fifth of the start value: at level 40 and
	// power 10, 280 + 2 * 10 * 280 / 10 = 840.
	int d = spell_dam(c, 2 * c.L + 200, 2);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)project_hack(GF_PSI, d);
}

// clang-format off
static const spell_row spirit_spells[32] = {
	{ 0, "Phase Door", "フェイズ・ドア", "Moves you a short distance away.", "近くの場所へ瞬時に移動する。", 0, 1, 1, 10, 4, spirit_phase_door },
	{ 1, "Teleport", "テレポート", "Moves you a medium distance away, farther as your level grows.", "レベルに応じた中距離の場所へ瞬時に移動する。", 0, 5, 6, 18, 4, spirit_teleport },
	{ 2, "Teleport Level", "レベル・テレポート", "Moves you a level up or down.", "一つ上か下の階へ移動する。", 0, 12, 8, 26, 10, spirit_teleport_level },
	{ 3, "Fast Recall", "高速帰還", "Recalls you to the town or the depths after a very short delay, or cancels a recall.", "ごく短い時間の後に町か迷宮へ帰還する。帰還を取り消すこともできる。", 0, 20, 18, 30, 15, spirit_fast_recall },
	{ 4, "Probability Travel", "確率移動", "Lets you pass up and down through floors and ceilings for a while.", "しばらくの間、床や天井を抜けて上下の階へ移動できる。", 0, 26, 25, 45, 26, spirit_probability_travel },
	{ 5, "Energize", "活力転換", "Gives you two free turns or more (more with greater power), at the cost of all your mana.", "２ターン以上(魔力が高いほど長く)自由に行動できる。ただし全MP消費。", 0, 32, 30, 68, 50, spirit_energize },
	{ 6, "Solidify Continuum", "連続体凝固", "Protects you from time and keeps the continuum still for a while.", "しばらくの間、時間逆転から身を守り、時空を固める。", 0, 37, 50, 80, 70, spirit_solidify_continuum },
	{ 7, "Between Jump", "間隙ジャンプ", "Jumps through the void to a grid you choose.", "間隙を抜けて選んだ場所へ跳ぶ。", 0, 43, 65, 95, 90, spirit_between_jump },
	{ 8, "Detect Monsters", "モンスター感知", "Shows the visible monsters nearby.", "近くの見えるモンスターを感知する。", 1, 1, 1, 10, 4, spirit_detect_monsters },
	{ 9, "Knowledge", "知識", "Identifies an object.", "アイテムを一つ鑑定する。", 1, 7, 7, 18, 8, spirit_knowledge },
	{ 10, "Reveal Secrets", "秘密看破", "Shows the traps, doors, stairs, treasure and objects nearby.", "近くの罠、扉、階段、財宝、アイテムを感知する。", 1, 14, 10, 28, 14, spirit_reveal_secrets },
	{ 11, "Probe", "調査", "Reveals the nature of the monsters in view.", "視界内のモンスターの能力を調べる。", 1, 22, 18, 38, 24, spirit_probe },
	{ 12, "Reveal Wilderness", "荒野看破", "Maps the wilderness around you.", "周囲の荒野の地図を知る。", 1, 28, 25, 48, 23, spirit_reveal_wilderness },
	{ 13, "Self Knowledge", "自己知識", "Tells you what you know of yourself.", "自分自身の能力を知る。", 1, 35, 32, 58, 45, spirit_self_knowledge },
	{ 14, "*Knowledge*", "*知識*", "Reveals everything about an object.", "アイテムの全ての能力を知る。", 1, 40, 42, 68, 68, spirit_greater_knowledge },
	{ 15, "Clairvoyance", "千里眼", "Lights and maps the whole level.", "階全体を照らし、地図を知る。", 1, 42, 50, 78, 95, spirit_clairvoyance },
	{ 16, "Radiate Force", "フォース放射", "Projects beams of force in all directions.", "全ての方向にフォースのビームを放射する。", 2, 5, 3, 10, 4, spirit_radiate_force },
	{ 17, "Telekinesis", "念動力", "Pulls a light object to your feet.", "軽いアイテムを足元に引き寄せる。", 2, 9, 7, 18, 7, spirit_telekinesis },
	{ 18, "Gravitic Hole", "重力の穴", "Opens a hole of gravity around you.", "周囲に重力の穴を開ける。", 2, 18, 12, 28, 14, spirit_gravitic_hole },
	{ 19, "Project Force", "フォース投射", "Bursts force around you.", "周囲に力場を炸裂させる。", 2, 25, 15, 38, 24, spirit_project_force },
	{ 20, "Elemental Shield", "元素の盾", "Gives resistance to the five elements for a while.", "しばらくの間、五つの元素への耐性を得る。", 2, 31, 20, 58, 34, spirit_elemental_shield },
	{ 21, "Wipe", "抹消", "Wipes away everything around you.", "周囲の全てを消し去る。", 2, 36, 30, 68, 54, spirit_wipe },
	{ 22, "Inertia Wave", "遅鈍の波", "Slows the monsters in view with a wave of inertia.", "遅鈍の波で視界内のモンスターを減速させる。", 2, 42, 42, 78, 64, spirit_inertia_wave },
	{ 23, "Disruption Shield", "崩壊の盾", "Lets your mana take the blows meant for your body.", "体に受けるはずの打撃を魔力で受け止める。", 2, 48, 50, 95, 74, spirit_disruption_shield },
	{ 24, "Charm Monster", "魅了", "Charms one monster into serving you.", "モンスター一体を魅了して従わせる。", 3, 5, 3, 10, 4, spirit_charm_monster },
	{ 25, "Disrupt Mind", "精神撹乱", "Confuses and stuns one monster.", "モンスター一体を混乱させ、朦朧とさせる。", 3, 12, 7, 18, 12, spirit_disrupt_mind },
	{ 26, "Sleep", "スリープ", "Puts the monsters in view to sleep.", "視界内のモンスターを眠らせる。", 3, 18, 12, 28, 24, spirit_sleep },
	{ 27, "Awareness", "モンスター知覚", "Lets you sense minds for a while.", "しばらくの間、心を感じ取れるようになる。", 3, 25, 20, 38, 34, spirit_awareness },
	{ 28, "Psychic Surgery", "心霊手術", "Restores your experience, wisdom and intelligence, and removes fear.", "経験値と賢さと知能を回復し、恐怖を取り除く。", 3, 28, 25, 58, 44, spirit_psychic_surgery },
	{ 29, "Mass Charm", "周辺チャーム", "Charms the monsters in view.", "視界内のモンスターを魅了する。", 3, 32, 30, 68, 54, spirit_mass_charm },
	{ 30, "Disrupt Minds", "精神群撹乱", "Confuses and stuns the monsters in view.", "視界内のモンスターを混乱させ、朦朧とさせる。", 3, 35, 33, 78, 64, spirit_disrupt_minds },
	{ 31, "Mental Blast", "精神波", "Blasts the minds of the monsters in view.", "視界内のモンスターの精神を打ち砕く。", 3, 40, 50, 88, 74, spirit_mental_blast },
};
// clang-format on

const realm_spells spirit_realm = { spirit_spells, 32, "未知の精神呪文を唱えた: %d." };

// Reached through realm_spell_info at the REALM_SPIRIT entry. The realm number passed on must be
// this realm's own, since it selects the rows and the message for an unknown number. The level
// argument is the power before to_s is added, not the character level.
void cast_spirit_spell(int spell, byte level)
{
	run_spell_row(REALM_SPIRIT, spell, level);
}
