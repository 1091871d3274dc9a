// The Daemon realm (悪魔): its spells, one row each in spell order: unholy
// blessings and sight, fire and lava, the demons it calls, charms and traps,
// pets that explode, and the demon form.
#include "magic/cmd5-spell.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// A ball around the caster.
#define DIR_CASTER 0

// The demon form of the mimic table.
#define FORM_DEMON 26

// A direction, then a ball.
static void aimed_ball(const spell_ctx &c, int typ, int dam, int rad)
{
	// A true result ends the cast here, so asking for the damage text never prompts for a
	// direction or fires anything.
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	// dir holds no value until get_aim_dir succeeds, so a refusal has to leave before fire_ball
	// reads it.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(typ, dir, dam, rad);
}

// A timed effect of 1d(sides) + base added to its counter.
static void timed_spell(const spell_ctx &c, bool (*setter)(int), s16b counter, int base, int sides)
{
	// The text shows the base and the die, while the setter below gets the new total and not the
	// increase. A counter of 12 with base 20 and sides 20 is set to between 33 and 52.
	if (spell_info_text(c, " 期間:%ld+d%d", (long)base, sides)) return;
	(void)setter(counter + randint(sides) + base);
}

static void daemon_detect_good(spell_ctx &c)
{
	// Spells with a figure to show stop at spell_info_text; those without one, like this, test
	// c.info themselves. Either way the check has to come before the first effect, or asking for
	// information would cast the spell.
	if (c.info) return;
	(void)detect_monsters_good();
}

static void daemon_phase_door(spell_ctx &c)
{
	// There is no c.info test in this function: the whole context goes along with the distance,
	// which leaves the information case to spell_teleport.
	spell_teleport(c, spell_dice(c, 10, 1));
}

static void daemon_resist_fire(spell_ctx &c)
{
	// dur(10, 2) to 9 more turns.
	spell_timed(c, set_oppose_fire, p_ptr->oppose_fire, spell_dur(c, 10, 2) - 1, 10);
}

static void daemon_unearthly_blessing(spell_ctx &c)
{
	int d = spell_dice(c, 8, 4);
	if (spell_info_text(c, " 期間:%ld+d8", (long)d)) return;
	// One roll serves both counters, so the blessing and the shield are each extended by the same
	// d + 1 to d + 8. It comes after the text check, so an information request does not use it up.
	int t = d + randint(8);
	(void)set_blessed(p_ptr->blessed + t);
	(void)set_shield(p_ptr->shield + t, c.P + 10, 0);
	(void)set_afraid(0);
}

static void daemon_steal_thoughts(spell_ctx &c)
{
	// The division drops the remainder: a c.L of 23 gives 23 / 5 + 2 = 6 as the first argument,
	// and 24 gives the same. The text shows the resulting number of five-sided dice, not the
	// radius, which is worked out only when the ball is fired.
	int n = spell_dice(c, c.L / 5 + 2, 1);
	if (spell_info_text(c, " 損傷:%ldd5", (long)n)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_CONFUSION, dir, damroll(n, 5), spell_dice(c, c.L / 10 + 3, 1));
}

// The duration is drawn before the information text is written.
static void daemon_demon_eyes(spell_ctx &c)
{
	int d = spell_dur(c, 14, 3);
	// This roll is made even when only the text is wanted. Moving it below the check would change
	// how many random numbers an information request uses, and so the rolls that follow it.
	int t = randint(14) + d;
	if (spell_info_text(c, " 期間:%ld+d14", (long)d)) return;
	(void)set_tim_invis(p_ptr->tim_invis + t);
	(void)set_tim_esp(p_ptr->tim_esp + t);
}

static void daemon_mend_flesh(spell_ctx &c)
{
	// Only the number of dice is settled here, for the text; the dice themselves are rolled on a
	// real cast. With n at 4 the healing asked for is 4 to 40.
	int n = spell_dice(c, 4, 1);
	if (spell_info_text(c, " 回復:%ldd10", (long)n)) return;
	(void)hp_player(damroll(n, 10));
	(void)set_cut(0);
}

static void daemon_vision(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void daemon_detect_angels_demons(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_xxx(RF3_DEMON);
	(void)detect_monsters_xxx(RF3_GOOD);
}

static void daemon_protection_from_good(spell_ctx &c)
{
	// If spell_dur returns 35, the text reads 35+d20 and the counter is raised by 36 to 55.
	timed_spell(c, set_protgood, p_ptr->protgood, spell_dur(c, c.L + 5, 1), 20);
}

static void daemon_invisibility(spell_ctx &c)
{
	// set_invis takes a second argument and so does not fit the setter type of timed_spell; the
	// same steps are written out here instead.
	int d = spell_dur(c, 5, 1);
	if (spell_info_text(c, " 期間:%ld+d25", (long)d)) return;
	(void)set_invis(p_ptr->tim_invisible + randint(25) + d, 25);
}

// One try a fifth of the level: a manes near the caster, awake and leaning
// friendly.
static void daemon_manes_summoning(spell_ctx &c)
{
	if (c.info) return;
	int r_idx = test_monster_name("Manes");
	// The race is looked up by name on every cast. A name that is not found ends the spell
	// silently, before the index can reach place_monster_aux.
	if (r_idx <= 0) return;
	// A c.L of 34 gives six tries, and below 5 there are none. The result of each placement is
	// ignored and a failure is not made up for, so fewer manes may appear than there are tries.
	for (int i = 0; i < c.L / 5; i++) {
		// Set back to the caster's grid on each pass, because scatter writes its chosen grid into
		// y and x.
		int y = py, x = px;
		scatter(&y, &x, py, px, 5, 0);
		(void)place_monster_aux(y, x, r_idx, FALSE, FALSE, MSTATUS_NEUTRAL_P);
	}
}

// The duration is drawn before the information text is written.
static void daemon_demoncloak(spell_ctx &c)
{
	int d = spell_dur(c, 20, 7);
	// The same t is added to four separate counters. An effect that was already running keeps its
	// head start, so the four need not end together.
	int t = randint(20) + d;
	if (spell_info_text(c, " 期間:%ld+d20", (long)d)) return;
	(void)set_oppose_fire(p_ptr->oppose_fire + t);
	(void)set_oppose_cold(p_ptr->oppose_cold + t);
	(void)set_shield(p_ptr->shield + t, c.P + 40, 0);
	(void)set_lite(p_ptr->tim_lite + t);
	(void)set_afraid(0);
}

static void daemon_breath_fire(spell_ctx &c)
{
	// Both arguments are worked out before aimed_ball is entered, so the radius is computed for an
	// information request too, though the text shows only the damage. A c.L of 32 gives 32 / 6 +
	// 40 = 45 as the base damage.
	aimed_ball(c, GF_FIRE, spell_dam(c, c.L / 6 + 40, 1), spell_dice(c, 3, 1));
}

// The duration is drawn before the information text is written; the haste
// is set to it, not added to.
static void daemon_fire_blade(spell_ctx &c)
{
	int d = spell_dam(c, 15, 1);
	// With d at 15 and a roll of 10, t is 25: a hero counter standing at 30 is set to 55, while
	// the haste is set to 25.
	int t = randint(25) + d;
	if (spell_info_text(c, " 期間:%ld+d25", (long)d)) return;
	(void)set_tim_fire_aura(p_ptr->tim_fire_aura + t);
	(void)set_fast(t);
	(void)set_blessed(p_ptr->blessed + t);
	(void)set_hero(p_ptr->hero + t);
}

static void daemon_circle_of_madness(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 20, 1);
	if (spell_info_text(c, " 損傷:3*%ld", (long)d)) return;
	// Drawn once, so the three balls share one radius as well as one strength.
	int r = spell_dice(c, 2, 1);
	static const int kinds[3] = { GF_CHAOS, GF_CONF_DAM, GF_CHARM };
	// The order matters: the charm comes last and meets only what the chaos and confusion balls
	// have left.
	for (int typ : kinds) (void)fire_ball(typ, DIR_CASTER, d, r);
}

static void daemon_control_demons(spell_ctx &c)
{
	int d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	(void)charm_demons(d);
}

// The ball carries a strength of only 1; what grows is its radius. A c.L of 30 adds 6 to the fixed
// 2 and c.P.
static void daemon_revive(spell_ctx &c)
{
	if (c.info) return;
	(void)fire_ball(GF_RAISE_DEMON, DIR_CASTER, 1, c.P + 2 + c.L / 5);
}

static void daemon_trap_demonsoul(spell_ctx &c)
{
	// A c.L of 45 gives (45 - 5) / 4 + 20 = 30 dice; s is the number of sides, not a second count
	// of dice.
	int n = (c.L - 5) / 4 + 20, s = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 効果:%dd%ld", n, (long)s)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// Rolled in its own statement so that it is settled before spell_beam_chance is called. Inside
	// the argument list the language would not fix the order of the two.
	int dam = damroll(n, s);
	(void)fire_bolt_or_beam(spell_beam_chance(c), GF_TRAP_DEMONSOUL, dir, dam);
}

// Every pet (companions are spared) explodes: it dies, and a plasma ball of
// half the hit points it had bursts where it stood. What the blast needs is
// read before the pet's slot is emptied.
static void daemon_discharge_minions(spell_ctx &c)
{
	if (c.info) return;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		// Each slot is tested when the loop reaches it, so a pet that an earlier blast has already
		// killed is skipped and does not explode again.
		if (!m_ptr->r_idx || m_ptr->status != MSTATUS_PET) continue;
		// A pet with 90 hit points at level 45 gives a radius of 4 and a blast of 45. The killing
		// hit is h + 1, enough to take the hit points below zero.
		int h = m_ptr->hp, y = m_ptr->fy, x = m_ptr->fx, rad = m_ptr->level / 20 + 2;
		bool fear = FALSE;
		(void)mon_take_hit(i, h + 1, &fear, "は爆発した。");
		(void)project(WHO_PLAYER, rad, y, x, h / 2, GF_PLASMA, PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
	}
}

// The level passed on is computed from left to right: 3 * 45 / 2 is 67. Writing 3 / 2 * c.L would
// round the factor down to 1.
static void daemon_summon_demons(spell_ctx &c)
{
	if (c.info) return;
	(void)summon_specific_friendly(py, px, 3 * c.L / 2, SUMMON_DEMON, FALSE);
}

static void daemon_rain_of_lava(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 40, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	// The fire and the lava share this radius. The lava's own strength, 13 plus c.P at a c.L of
	// 40, does not appear in the text.
	int r = spell_dice(c, 2, 1);
	(void)fire_ball(GF_FIRE, DIR_CASTER, d, r);
	(void)fire_ball(GF_LAVA_FLOW, DIR_CASTER, c.L / 5 + 5 + c.P, r);
}

// The kiss costs the caster 50 hit points after its ball.
static void daemon_kiss_of_the_succubus(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 150, 3);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_NEXUS, dir, d, spell_dice(c, 3, 1));
	// Reached only once a direction has been given, so a cancelled cast costs no hit points. The
	// loss is a flat 50 whatever the ball did.
	take_hit(50, "サキュバスの接吻");
}

static void daemon_immortality(spell_ctx &c)
{
	timed_spell(c, set_tim_res_time, p_ptr->tim_res_time, spell_dam(c, 30, 1), 30);
}

static void daemon_glyph(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

static void daemon_lava_storm(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 60, 6);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int r = spell_dice(c, 4, 1);
	int dir;
	// Cancelling here stops the lava as well, although it is centred on the caster and needs no
	// direction.
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_FIRE, dir, d, r);
	(void)fire_ball(GF_LAVA_FLOW, DIR_CASTER, c.L / 2 + 10 + c.P, r);
}

// The counter running is always extended, whatever form it belongs to.
static void daemon_demonform(spell_ctx &c)
{
	// With d at 15 and a tim_mimic of 10, the new total is between 26 and 40.
	int d = spell_dur(c, 15, 3);
	if (spell_info_text(c, " 期間:%ld+d15", (long)d)) return;
	(void)set_mimic(p_ptr->tim_mimic + randint(15) + d, FORM_DEMON);
}

static void daemon_unholy_word(spell_ctx &c)
{
	// The text shows only the healing. The strength against the living is worked out on a real
	// cast, from a base of 4 * c.L, or 180 at a c.L of 45.
	int d = spell_dam(c, 1000, 1);
	if (spell_info_text(c, " 回復:%ld", (long)d)) return;
	(void)dispel_living(spell_dam(c, 4 * c.L, 1));
	(void)hp_player(d);
	(void)set_afraid(0);
	(void)set_poisoned(0);
	(void)set_stun(0);
	(void)set_cut(0);
}

// The ball flies in the direction and again in the opposite one; at a
// target (direction 5) it strikes twice.
static void daemon_hellfire(spell_ctx &c)
{
	int d = spell_dam(c, 250, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	// One draw keeps the two balls the same size. Directions follow the keypad, where opposite
	// keys add up to ten: 10 - dir turns 7 into 3 and 4 into 6, and leaves 5 as it is.
	int r = spell_dice(c, 3, 1);
	(void)fire_ball(GF_HELL_FIRE, dir, d, r);
	(void)fire_ball(GF_HELL_FIRE, 10 - dir, d, r);
}

static void daemon_armageddon(spell_ctx &c)
{
	if (c.info) return;
	(void)mass_genocide(TRUE);
}

static void daemon_shield_of_the_damned(spell_ctx &c)
{
	// If spell_dur returns 10, the counter rises by 11 to 20.
	timed_spell(c, set_invuln, p_ptr->invuln, spell_dur(c, 10, 5), 10);
}

// clang-format off
static const spell_row daemon_spells[32] = {
	{ 0, "Detect Good", "善良感知", "Shows the good monsters nearby.", "近くの善良なモンスターを感知する。", 0, 1, 1, 10, 4, daemon_detect_good },
	{ 1, "Phase Door", "フェイズ・ドア", "Moves you a short distance away.", "近くの場所へ瞬時に移動する。", 0, 2, 2, 12, 4, daemon_phase_door },
	{ 2, "Resist Fire", "耐火", "Gives resistance to fire for a while.", "しばらくの間、火炎への耐性を得る。", 0, 3, 4, 16, 6, daemon_resist_fire },
	{ 3, "Unearthly Blessing", "邪なる祝福", "Blesses you and shields you with unholy power, and removes fear.", "邪な力で祝福と盾を授かり、恐怖を取り除く。", 0, 3, 7, 20, 8, daemon_unearthly_blessing },
	{ 4, "Steal Thoughts", "思考奪取", "Fires a ball that confuses the minds it touches.", "触れた心を混乱させる球を放つ。", 0, 4, 4, 22, 8, daemon_steal_thoughts },
	{ 5, "Demon Eyes", "悪魔の目", "Lets you see invisible things and sense minds for a while.", "しばらくの間、透明なものが見え、心を感じ取れるようになる。", 0, 5, 8, 25, 8, daemon_demon_eyes },
	{ 6, "Mend Flesh", "肉体治癒", "Heals wounds and closes cuts.", "傷を癒し、切り傷をふさぐ。", 0, 7, 9, 28, 10, daemon_mend_flesh },
	{ 7, "Vision", "ビジョン", "Maps the area around you.", "周辺の地形を知る。", 0, 12, 10, 32, 15, daemon_vision },
	{ 8, "Detect Angels and Demons", "天使 & 悪魔感知", "Shows the demons and the good monsters nearby.", "近くの悪魔と善良なモンスターを感知する。", 1, 3, 2, 15, 6, daemon_detect_angels_demons },
	{ 9, "Protection from Good", "対善良結界", "Keeps good monsters from striking you for a while.", "しばらくの間、善良なモンスターの攻撃を防ぐ。", 1, 5, 6, 18, 8, daemon_protection_from_good },
	{ 10, "Invisibility", "透明化", "Makes you invisible for a while.", "しばらくの間、透明になる。", 1, 6, 6, 20, 10, daemon_invisibility },
	{ 11, "Manes Summoning", "古代の死霊召喚", "Calls manes to your side, more as you grow.", "マーネスを呼び寄せる。レベルが上がるほど多くなる。", 1, 10, 14, 30, 12, daemon_manes_summoning },
	{ 12, "Demoncloak", "悪魔のクローク", "Cloaks you against fire and cold, shields you and lights you, and removes fear.", "火炎と冷気から身を守る外套と盾と光をまとい、恐怖を取り除く。", 1, 12, 8, 34, 14, daemon_demoncloak },
	{ 13, "Breath Fire", "ファイア・ブレス", "Breathes a ball of fire.", "炎の球を吐く。", 1, 16, 12, 36, 16, daemon_breath_fire },
	{ 14, "Fire Blade", "炎の刃", "Wraps you in fire and makes you fast, blessed and heroic for a while.", "しばらくの間、炎をまとい、加速し、祝福され、勇敢になる。", 1, 18, 16, 40, 18, daemon_fire_blade },
	{ 15, "Circle of Madness", "狂気の円環", "Bursts chaos, confusion and charm around you.", "周囲にカオスと混乱と魅了を炸裂させる。", 1, 20, 18, 50, 19, daemon_circle_of_madness },
	{ 16, "Bladecalm", "静刃", "This spell has no effect.", "この呪文には何の効果もない。", 2, 20, 25, 55, 45, nullptr },
	{ 17, "Control Demons", "デーモン支配", "Charms the demons in view.", "視界内の悪魔を魅了する。", 2, 25, 20, 60, 52, daemon_control_demons },
	{ 18, "Revive", "蘇生", "Raises the dead around you as demons.", "周囲の死者を悪魔として蘇らせる。", 2, 28, 25, 64, 55, daemon_revive },
	{ 19, "Trap Demonsoul", "悪魔魂捕獲", "Fires a bolt that traps the soul of a demon.", "悪魔の魂を捕らえるボルトを放つ。", 2, 32, 44, 68, 59, daemon_trap_demonsoul },
	{ 20, "Discharge Minions", "下僕爆破", "Makes all your pets explode like powerful bombs.", "全てのペットを強力な爆弾のように爆発させる。", 2, 38, 35, 72, 65, daemon_discharge_minions },
	{ 21, "Summon Demons", "デーモン召喚", "Calls friendly demons.", "友好的な悪魔を呼び寄せる。", 2, 44, 75, 85, 80, daemon_summon_demons },
	{ 22, "Rain of Lava", "溶岩の雨", "Rains fire and lava around you.", "周囲に炎と溶岩を降らせる。", 3, 22, 18, 50, 50, daemon_rain_of_lava },
	{ 23, "Kiss of the Succubus", "サキュバスの接吻", "Fires a ball of nexus at the cost of your own blood.", "自らの血と引き替えに因果混乱の球を放つ。", 3, 25, 25, 60, 65, daemon_kiss_of_the_succubus },
	{ 24, "Immortality", "不滅の肉体", "Protects you from time for a while.", "しばらくの間、時間逆転から身を守る。", 3, 26, 18, 55, 55, daemon_immortality },
	{ 25, "Glyph of Warding", "守護の紋章", "Inscribes a warding glyph under you.", "足元に守りの紋章を刻む。", 3, 30, 28, 63, 67, daemon_glyph },
	{ 26, "Lava Storm", "溶岩の嵐", "Fires a great ball of fire and floods the ground around you with lava.", "巨大な炎の球を放ち、周囲を溶岩で満たす。", 3, 38, 34, 70, 75, daemon_lava_storm },
	{ 27, "Demonform", "悪魔変化", "Takes the form of a demon for a while.", "しばらくの間、悪魔の姿をとる。", 3, 45, 72, 85, 110, daemon_demonform },
	{ 28, "Unholy word", "不浄なる言葉", "Dispels the living in view, heals you greatly and cures you.", "視界内の生物を退散させ、大きく回復し、状態を治す。", 4, 40, 35, 90, 120, daemon_unholy_word },
	{ 29, "Hellfire", "地獄の業火", "Fires hellfire forwards and backwards.", "前と後ろに地獄の業火を放つ。", 4, 42, 58, 92, 130, daemon_hellfire },
	{ 30, "Armageddon", "ハルマゲドン", "Removes every monster near you, at the cost of your hit points.", "体力と引き替えに近くの全てのモンスターを消し去る。", 4, 45, 40, 94, 140, daemon_armageddon },
	{ 31, "Shield of the Damned", "呪われし者の盾", "Makes you invulnerable for a while.", "しばらくの間、無敵になる。", 4, 48, 60, 95, 150, daemon_shield_of_the_damned },
};
// clang-format on

const realm_spells daemon_realm = { daemon_spells, 32, "未知の悪魔の呪文を唱えた: %d." };

// Passes the spell number and level on unchanged, with no range check of its own. The rows are
// reached through daemon_realm, whose count has to match the table. Row 16 holds a null pointer in
// place of a function, so a row's function cannot be called without testing it first.
void cast_daemon_spell(int spell, byte level)
{
	run_spell_row(REALM_DAEMON, spell, level);
}
