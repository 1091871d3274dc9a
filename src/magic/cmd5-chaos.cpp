// The Chaos realm (カオス): its spells, one row each in spell order, and the
// random effects of Wonder, which the Nether realm's Invoke Spirits shares.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"

// Runs one long ladder of exclusive upper bounds, so the first test that passes decides: a die of
// 104 fails the test for 104 and lands on destroy_area. The caller supplies the rolled die, the
// direction and, in w, the drain, dispel and heal strengths; the other numbers grow from c.L here.
// There is no info test inside, so a caller must return in info mode before calling, as
// chaos_wonder does.
void wonder_effect(const spell_ctx &c, int die, int dir, const wonder_numbers &w)
{
	// The two weakest bolt groups and the cold bolt use B - 10, the acid and fire bolts the full
	// B, so the better rolls also turn into beams more often.
	const int L = c.L, B = spell_beam_chance(c);
	// chaos_wonder deals with a die below 26 itself, so from there only 26 to 30 arrive at this
	// polymorph. A caller that passes lower dice gets it for those as well.
	if (die < 31) (void)poly_monster(dir);
	else if (die < 36) (void)fire_bolt_or_beam(B - 10, GF_MISSILE, dir, damroll((L - 1) / 5 + 3, 4));
	else if (die < 41) (void)confuse_monster(dir, L);
	else if (die < 46) (void)fire_ball(GF_POIS, dir, L / 2 + 20, 3);
	else if (die < 51) (void)lite_line(dir);
	else if (die < 56) (void)fire_bolt_or_beam(B - 10, GF_ELEC, dir, damroll((L - 5) / 4 + 3, 8));
	else if (die < 61) (void)fire_bolt_or_beam(B - 10, GF_COLD, dir, damroll((L - 5) / 4 + 5, 8));
	else if (die < 66) (void)fire_bolt_or_beam(B, GF_ACID, dir, damroll((L - 5) / 4 + 6, 8));
	else if (die < 71) (void)fire_bolt_or_beam(B, GF_FIRE, dir, damroll((L - 5) / 4 + 8, 8));
	else if (die < 76) (void)drain_life(dir, w.drain_weak);
	else if (die < 81) (void)fire_ball(GF_ELEC, dir, L / 2 + 30, 2);
	else if (die < 86) (void)fire_ball(GF_ACID, dir, L + 40, 2);
	else if (die < 91) (void)fire_ball(GF_ICE, dir, L + 70, 3);
	else if (die < 96) (void)fire_ball(GF_FIRE, dir, L + 80, 3);
	else if (die < 101) (void)drain_life(dir, w.drain_strong);
	else if (die < 104) earthquake(py, px, 12);
	else if (die < 106) destroy_area(py, px, 15, TRUE);
	else if (die < 108) (void)genocide(TRUE);
	else if (die < 110) (void)dispel_monsters(w.dispel);
	else {
		(void)dispel_monsters(w.dispel_best);
		(void)slow_monsters();
		(void)sleep_monsters();
		(void)hp_player(w.heal_best);
	}
}

static void chaos_magic_missile(spell_ctx &c)
{
	// Here the number of dice is scaled and the four sides stay fixed, the reverse of the later
	// bolts. Before scaling, level 1 gives 3d4 and level 50 gives 49 / 5 + 3 = 12, so 12d4.
	spell_bolt_dice(c, spell_beam_chance(c) - 10, GF_MISSILE, spell_dice(c, (c.L - 1) / 5 + 3, 1), 4);
}

static void chaos_trap_door_destruction(spell_ctx &c)
{
	// Info mode only describes the spell. This return keeps the doors from being destroyed when
	// the player merely looks at the entry, and the same guard opens the other routines that have
	// no figure to show.
	if (c.info) return;
	(void)destroy_doors_touch();
}

static void chaos_flash_of_light(spell_ctx &c)
{
	// Nothing here is scaled by power. At level 50 the light does 2d25 with radius 6, at level 10
	// it does 2d5 with radius 2.
	if (c.info) return;
	(void)lite_area(damroll(2, c.L / 2), c.L / 10 + 1);
}

static void chaos_touch_of_confusion(spell_ctx &c)
{
	if (c.info) return;
	// The glow is a flag and not a counter, so a second cast adds nothing and prints nothing.
	// do_cmd_cast still charges energy and mana, because it does not ask whether the spell had any
	// effect.
	if (p_ptr->confusing) return;
	msg_print("あなたの手は光り始めた。");
	p_ptr->confusing = 1;
}

static void chaos_mana_burst(spell_ctx &c)
{
	// Races or classes with PR1_ZERO_FAIL add half their level instead of a quarter: at level 40
	// that is 60 against 50, before scaling.
	int plus = (race_class_flags1() & PR1_ZERO_FAIL) ? spell_dam(c, c.L + c.L / 2, 2) : spell_dam(c, c.L + c.L / 4, 2);
	int rad = c.L >= 30 ? spell_dice(c, 3, 1) : spell_dice(c, 2, 1);
	// The 3d5 is written into the text by hand and must be kept equal to the damroll(3, 5) below.
	// A true result ends the routine before a direction is asked for or damage is rolled.
	if (spell_info_text(c, " 損傷:3d5+%ld", (long)plus)) return;
	int dir;
	// Giving up the aim ends the spell without effect, but control goes back to do_cmd_cast, which
	// takes the energy and mana all the same.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MISSILE, dir, damroll(3, 5) + plus, rad);
}

static void chaos_fire_bolt(spell_ctx &c)
{
	// The dice count follows the level and the power only widens the sides. Level 13 gives 8 / 4 +
	// 8 = 10 dice, level 45 gives 18.
	spell_bolt_dice(c, spell_beam_chance(c), GF_FIRE, (c.L - 5) / 4 + 8, spell_dice(c, 8, 1));
}

static void chaos_fist_of_force(spell_ctx &c)
{
	int num = (c.L - 5) / 4 + 8, sides = spell_dice(c, 8, 1);
	// The format mixes %d and %ld, so num goes in as an int and sides is cast to long. Changing
	// either type means changing the format with it.
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	int dir;
	// The blast is a ball of radius 0, which keeps it to the grid where it lands and never makes a
	// beam of it.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_FORCE, dir, damroll(num, sides), 0);
}

static void chaos_teleport_self(spell_ctx &c)
{
	// The base distance is five times the level, so 75 at level 15 and 250 at level 50, before
	// scaling.
	spell_teleport(c, spell_dur(c, 5 * c.L, 15));
}

static void chaos_wonder(spell_ctx &c)
{
	// The die is drawn in info mode too.
	int die = randint(100) + c.P + c.L / 5;
	// This test has to stay below the draw. Moving it up would change how many random numbers a
	// look at the spell uses.
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The message marks the dice that lie past the ordinary 1 to 100, which are the rolls that get
	// earthquake or better in wonder_effect.
	if (die > 100) msg_print("あなたは力がみなぎるのを感じた！");
	// The lowest rolls help the monster: below 8 clones it, 8 to 13 hastes it, 14 to 25 heals it.
	// Level shifts the die upwards, so with c.P at 0 a level 35 caster rolls at least 1 + 7 = 8
	// and can no longer clone.
	if (die < 8) (void)clone_monster(dir);
	else if (die < 14) (void)speed_monster(dir);
	else if (die < 26) (void)heal_monster(dir);
	else {
		// The values are matched to the fields by position, so a change of field order in
		// wonder_numbers must be repeated here. At level 30 with c.P at 0 they are 75, 130, 120,
		// 150 and 300.
		const wonder_numbers w = { 75 + 2 * c.P, c.L + 100, 120 + 2 * c.P, 150 + 2 * c.P, 300 + 3 * c.P };
		wonder_effect(c, die, dir, w);
	}
}

static void chaos_chaos_bolt(spell_ctx &c)
{
	// Same shape as chaos_fire_bolt with two more dice: level 19 gives 14 / 4 + 10 = 13 dice.
	spell_bolt_dice(c, spell_beam_chance(c), GF_CHAOS, (c.L - 5) / 4 + 10, spell_dice(c, 8, 1));
}

static void chaos_sonic_boom(spell_ctx &c)
{
	// The damage is worked out before the info test because the text needs it. The radius is left
	// to the project call, where level 21 gives 4 and level 50 gives 7 before scaling.
	int dam = spell_dam(c, c.L + 45, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	msg_print("ドーン！部屋が揺れた！");
	(void)project(WHO_PLAYER, spell_dice(c, c.L / 10 + 2, 1), py, px, dam, GF_SOUND, PROJECT_ITEM | PROJECT_KILL);
}

static void chaos_doom_bolt(spell_ctx &c)
{
	// This is a beam at every cast, so no beam chance is passed. Level 23 gives 18 / 4 + 11 = 15
	// dice.
	spell_beam_dice(c, GF_MANA, (c.L - 5) / 4 + 11, spell_dice(c, 8, 1));
}

static void chaos_fire_ball(spell_ctx &c)
{
	spell_ball(c, GF_FIRE, spell_dam(c, c.L + 55, 1), spell_dice(c, 2, 1));
}

static void chaos_teleport_other(spell_ctx &c)
{
	int dam = spell_dam(c, c.L, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	// The level, scaled by power, goes to the beam as its strength. The aim is asked only after
	// the info text has had its chance to end the routine.
	if (!get_aim_dir(&dir)) return;
	(void)fire_beam(GF_AWAY_ALL, dir, dam);
}

static void chaos_word_of_destruction(spell_ctx &c)
{
	if (c.info) return;
	destroy_area(py, px, 15, TRUE);
}

static void chaos_invoke_chaos(spell_ctx &c)
{
	// Damage and radius both grow with level: 101 and 7 at level 35, 116 and 10 at level 50,
	// before scaling.
	spell_ball(c, GF_CHAOS, spell_dam(c, c.L + 66, 1), spell_dice(c, c.L / 5, 1));
}

static void chaos_polymorph_other(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)poly_monster(dir);
}

static void chaos_chain_lightning(spell_ctx &c)
{
	// One roll of these dice is made per beam, so the ten beams differ in damage and the info text
	// shows the dice of a single one. Level 15 gives 6d8, level 50 gives 10d8, before scaling.
	int num = c.L / 10 + 5, sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	// Every index of the direction tables, as they stand: 0 and 5 lie on
	// the player's grid, and 5 aims at the target when there is one.
	for (int dir = 0; dir < 10; dir++) (void)fire_beam(GF_ELEC, dir, damroll(num, sides));
}

static void chaos_arcane_binding(spell_ctx &c)
{
	if (c.info) return;
	(void)recharge(40);
}

static void chaos_disintegrate(spell_ctx &c)
{
	// Integer division keeps the base radius at 3 up to level 39 and makes it 4 from level 40.
	spell_ball(c, GF_DISINTEGRATE, spell_dam(c, c.L + 80, 1), spell_dice(c, c.L / 40 + 3, 1));
}

static void chaos_alter_reality(spell_ctx &c)
{
	if (c.info) return;
	msg_print("世界が変わった！");
	autosave_level_change();
	// The flag only asks for a new level; the current one stays in place while this routine
	// returns and do_cmd_cast finishes the energy and mana.
	p_ptr->leaving = TRUE;
}

static void chaos_polymorph_self(spell_ctx &c)
{
	if (c.info) return;
	do_poly_self();
}

static void chaos_chaos_branding(spell_ctx &c)
{
	if (c.info) return;
	brand_weapon(1);
}

static void chaos_summon_demon(spell_ctx &c)
{
	if (c.info) return;
	// The summoning level is one and a half times the caster's, rounded down: 141 / 2 = 70 at
	// level 47.
	int lev = 3 * c.L / 2;
	// One cast in three goes to the hostile summon. Both branches speak only after a demon has
	// really come, so a failed summon is silent.
	if (!Rand_div(3)) {
		if (!summon_specific(py, px, lev, SUMMON_DEMON)) return;
		msg_print("硫黄の悪臭が充満した。");
		msg_print("「卑しき者よ、我は汝の下僕にあらず！魂を頂くぞ！」");
		return;
	}
	// The last argument is true at level 50 and at no other level, while crusade_summon_angel
	// passes TRUE throughout.
	if (!summon_specific_friendly(py, px, lev, SUMMON_DEMON, c.L == 50)) return;
	msg_print("硫黄の悪臭が充満した。");
	msg_print("「ご用でございますか、ご主人様」");
}

static void chaos_beam_of_gravity(spell_ctx &c)
{
	spell_beam_dice(c, GF_GRAVITY, (c.L - 5) / 4 + 9, spell_dice(c, 8, 1));
}

static void chaos_meteor_swarm(spell_ctx &c)
{
	// This is the damage of one meteor, 52 at level 35 before scaling. The text multiplies it by
	// the number of meteors.
	int dam = spell_dam(c, 3 * c.L / 2, 1);
	if (c.info) {
		// The number of meteors is drawn in info mode too.
		(void)Rand_div(10);
		(void)spell_info_text(c, " 損傷:(10+d10)*%ld", (long)dam);
		return;
	}
	project_meteor(10, GF_METEOR, dam, PROJECT_ITEM | PROJECT_KILL);
}

static void chaos_flame_strike(spell_ctx &c)
{
	// Level 37 gives 2 * 37 + 150 = 224 before scaling. No aim is asked, because the ball is fired
	// with direction 0 and bursts around the caster.
	int dam = spell_dam(c, 2 * c.L + 150, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	(void)fire_ball(GF_FIRE, 0, dam, spell_dice(c, 8, 1));
}

static void chaos_call_chaos(spell_ctx &c)
{
	if (c.info) return;
	call_chaos();
}

static void chaos_magic_rocket(spell_ctx &c)
{
	int dam = spell_dam(c, c.L + 120, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// The launch is announced after the aim is settled, so a cancelled aim prints nothing.
	msg_print("ロケット発射！");
	(void)fire_ball(GF_ROCKET, dir, dam, spell_dice(c, 2, 1));
}

static void chaos_mana_storm(spell_ctx &c)
{
	spell_ball(c, GF_MANA, spell_dam(c, 2 * c.L + 300, 1), spell_dice(c, 4, 1));
}

static void chaos_breathe_chaos(spell_ctx &c)
{
	// Current hit points are read at the moment of the cast, so a wounded caster breathes more
	// weakly, and the info figure falls with them.
	spell_ball(c, GF_CHAOS, spell_dam(c, p_ptr->chp, 1), spell_dice(c, 2, 1));
}

static void chaos_call_the_void(spell_ctx &c)
{
	if (c.info) return;
	call_the_();
}

// clang-format off
static const spell_row chaos_spells[32] = {
	{ 0, "Magic Missile", "マジック・ミサイル",
		"Fires a weak bolt of raw magic that now and then flies on as a beam.",
		"弱い魔法の矢を放つ。時にはビームとなって敵を貫く。",
		0, 1, 1, 20, 4, chaos_magic_missile },
	{ 1, "Trap / Door Destruction", "トラップ/ドア破壊",
		"Destroys the traps and doors next to you.",
		"隣接するトラップとドアを破壊する。",
		0, 1, 2, 22, 4, chaos_trap_door_destruction },
	{ 2, "Flash of Light", "閃光",
		"Lights up the room around you with a sudden flash.",
		"閃光で周囲の部屋を照らし出す。",
		0, 2, 2, 25, 4, chaos_flash_of_light },
	{ 3, "Touch of Confusion", "混乱の手",
		"Makes your hands glow so that your next blow confuses the monster it hits.",
		"手を光らせ、次に殴った敵を混乱させる。",
		0, 5, 5, 30, 1, chaos_touch_of_confusion },
	{ 4, "Mana Burst", "魔力炸裂",
		"Fires a ball of raw mana that bursts on the first monster it meets.",
		"魔力の球を放ち、最初に当たった敵の所で炸裂させる。",
		0, 9, 6, 50, 1, chaos_mana_burst },
	{ 5, "Fire Bolt", "ファイア・ボルト",
		"Fires a bolt or a beam of fire.",
		"炎のボルトもしくはビームを放つ。",
		0, 13, 9, 45, 6, chaos_fire_bolt },
	{ 6, "Fist of Force", "力の拳",
		"Strikes a single monster with a blast of pure force.",
		"純粋な力の塊を一体の敵に叩きつける。",
		0, 14, 9, 45, 6, chaos_fist_of_force },
	{ 7, "Teleport Self", "テレポート",
		"Teleports you across the level, a medium distance that grows with your level.",
		"同じ階の、レベルに応じた中距離の場所へテレポートする。",
		0, 15, 9, 35, 5, chaos_teleport_self },
	{ 8, "Wonder", "ワンダー",
		"Unleashes a random effect, the better the higher your level and power.",
		"ランダムな効果を引き起こす。レベルと魔力が高いほど良い効果が出やすい。",
		1, 17, 10, 25, 5, chaos_wonder },
	{ 9, "Chaos Bolt", "カオス・ボルト",
		"Fires a bolt or a beam of raw chaos.",
		"カオスのボルトもしくはビームを放つ。",
		1, 19, 12, 45, 9, chaos_chaos_bolt },
	{ 10, "Sonic Boom", "ソニック・ブーム",
		"Shakes everything around you with a deafening blast of sound.",
		"耳をつんざく轟音で周囲のすべてを揺さぶる。",
		1, 21, 13, 45, 10, chaos_sonic_boom },
	{ 11, "Doom Bolt", "破滅の矢",
		"Fires a beam of pure mana that pierces every monster in its path.",
		"純粋な魔力のビームを放ち、射線上の敵をすべて貫く。",
		1, 23, 15, 50, 11, chaos_doom_bolt },
	{ 12, "Fire Ball", "ファイア・ボール",
		"Fires a ball of fire.",
		"炎の球を放つ。",
		1, 25, 16, 50, 12, chaos_fire_ball },
	{ 13, "Teleport Other", "テレポート・アウェイ",
		"Fires a beam that teleports away every monster it touches.",
		"触れた敵をすべてテレポートさせるビームを放つ。",
		1, 25, 18, 60, 8, chaos_teleport_other },
	{ 14, "Word of Destruction", "破壊の言葉",
		"Shatters the dungeon around you, burying the monsters near you.",
		"周囲のダンジョンを粉々にし、近くの敵を消し去る。",
		1, 30, 20, 80, 15, chaos_word_of_destruction },
	{ 15, "Invoke Chaos", "カオス発動",
		"Fires a great ball of raw chaos.",
		"巨大なカオスの球を放つ。",
		1, 35, 40, 85, 40, chaos_invoke_chaos },
	{ 16, "Polymorph Other", "他者変容",
		"Turns a monster into a monster of another kind.",
		"敵を別の種類のモンスターに変える。",
		2, 11, 7, 45, 9, chaos_polymorph_other },
	{ 17, "Chain Lightning", "連鎖稲妻",
		"Fires beams of lightning in every direction at once.",
		"全方向に同時に電撃のビームを放つ。",
		2, 15, 15, 80, 35, chaos_chain_lightning },
	{ 18, "Arcane Binding", "金縛秘術",
		"Binds fresh magic into a wand, staff or rod.",
		"魔法棒、杖、ロッドに魔力を封じ込めて充填する。",
		2, 16, 14, 80, 35, chaos_arcane_binding },
	{ 19, "Disintegrate", "粉砕",
		"Fires a ball that grinds to dust whatever it touches, walls as well.",
		"壁も含め、触れたものすべてを塵に変える球を放つ。",
		2, 25, 25, 85, 100, chaos_disintegrate },
	{ 20, "Alter Reality", "現実変容",
		"Remakes the world around you as a new level.",
		"周囲の世界を作り変え、新たな階にする。",
		2, 30, 25, 85, 150, chaos_alter_reality },
	{ 21, "Polymorph Self", "自己変容",
		"Changes your own body in ways no one can foresee.",
		"自分の肉体を予想のつかない形に変化させる。",
		2, 42, 50, 85, 250, chaos_polymorph_self },
	{ 22, "Chaos Branding", "カオスの刃",
		"Steeps your wielded weapon in raw chaos.",
		"装備している武器を純粋なカオスに浸す。",
		2, 45, 90, 80, 250, chaos_chaos_branding },
	{ 23, "Summon Demon", "悪魔召喚",
		"Calls up a demon to serve you, though now and then it turns on you.",
		"悪魔を呼び出して従わせる。ただし時には襲いかかってくる。",
		2, 47, 100, 90, 250, chaos_summon_demon },
	{ 24, "Beam of Gravity", "重力ビーム",
		"Fires a beam of crushing gravity.",
		"押しつぶすような重力のビームを放つ。",
		3, 20, 20, 66, 8, chaos_beam_of_gravity },
	{ 25, "Meteor Swarm", "流星群",
		"Brings a shower of meteors down on the grids around you.",
		"周囲に流星の雨を降らせる。",
		3, 35, 32, 85, 35, chaos_meteor_swarm },
	{ 26, "Flame Strike", "焔の一撃",
		"Engulfs everything around you in a great burst of flame.",
		"巨大な炎の爆発で周囲のすべてを包み込む。",
		3, 37, 34, 75, 40, chaos_flame_strike },
	{ 27, "Call Chaos", "カオス招来",
		"Calls down blasts of random elements all around you.",
		"ランダムな属性の爆発を周囲に呼び起こす。",
		3, 41, 42, 85, 100, chaos_call_chaos },
	{ 28, "Magic Rocket", "魔法のロケット",
		"Launches a magical rocket that explodes where it hits.",
		"命中した所で爆発する魔法のロケットを発射する。",
		3, 43, 44, 80, 150, chaos_magic_rocket },
	{ 29, "Mana Storm", "魔力の嵐",
		"Fires a huge ball of pure mana.",
		"純粋な魔力の巨大な球を放つ。",
		3, 45, 48, 85, 200, chaos_mana_storm },
	{ 30, "Breathe Chaos", "カオスのブレス",
		"Breathes chaos whose strength follows your current hit points.",
		"現在の体力に応じた威力のカオスのブレスを吐く。",
		3, 47, 75, 80, 200, chaos_breathe_chaos },
	{ 31, "Call the Void", "虚無招来",
		"Rings you with blasts in the open, but brings the dungeon down when cast beside a wall.",
		"開けた場所では周囲に爆発の輪を起こすが、壁の近くで唱えるとダンジョンが崩壊する。",
		3, 49, 100, 85, 250, chaos_call_the_void },
};
// clang-format on

const realm_spells chaos_realm = { chaos_spells, 32, "あなたは不明なカオスの呪文 %d を唱えた。" };

// Entry to the realm. The spell number is the row index in chaos_spells, 0 to 31, so a row that
// moves in the table changes which spell a number casts.
void cast_chaos_spell(int spell, byte level)
{
	run_spell_row(REALM_CHAOS, spell, level);
}
