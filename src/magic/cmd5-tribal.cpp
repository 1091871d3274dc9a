// The Tribal realm (部族): its spells, one row each in spell order. Many of
// its attacks are balls around the caster, and its strongest spells are
// paid with the caster's own stats, hit points or experience.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra2.h"

// The spirit forms of the mimic table.
#define FORM_WOLF 2
#define FORM_BEETLE 5
#define FORM_BIRD 6

// A ball around the caster.
#define DIR_CASTER 0

// num dice of sides summed wide: the rolls whose dice grow with the
// unlimited power can pass what one damroll holds. The draws are damroll's.
static s32b wide_roll(s32b num, s32b sides)
{
	s32b sum = 0;
	for (s32b i = 0; i < num; i++) sum += damroll(1, sides);
	return sum;
}

// A spirit form: the form already worn lasts longer; another one ends and
// the new one starts afresh.
static void spirit_form(const spell_ctx &c, int form)
{
	int d = spell_dur(c, 10, 2);
	if (spell_info_text(c, " 期間:%ld+d10", (long)d)) return;
	int turns = d + randint(10);
	if (p_ptr->tim_mimic && p_ptr->mimic_form == form)
		turns += p_ptr->tim_mimic;
	else if (p_ptr->tim_mimic)
		(void)set_mimic(0, 0);
	(void)set_mimic(turns, form);
}

static void tribal_slumber(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 5, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	(void)fire_ball(GF_OLD_SLEEP, DIR_CASTER, d, spell_dice(c, 2, 1));
}

static void tribal_lightning_bolt(spell_ctx &c)
{
	int n = spell_dice(c, 2, 1);
	if (spell_info_text(c, " 損傷:%ldd10", (long)n)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	int dam = damroll(n, 10);
	(void)fire_bolt_or_beam(spell_beam_chance(c) - 10, GF_ELEC, dir, dam);
}

static void tribal_bewilder(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 7, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_OLD_CONF, dir, d, spell_dice(c, 1, 1));
}

static void tribal_song_of_morning(spell_ctx &c)
{
	int d = spell_dam(c, c.L + 10, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)d)) return;
	(void)fire_ball(GF_LITE, DIR_CASTER, d, spell_dice(c, 5, 1));
}

static void tribal_recuperation(spell_ctx &c)
{
	int n = spell_dice(c, 1, 1);
	if (spell_info_text(c, " 回復:%ldd20", (long)n)) return;
	(void)hp_player(damroll(n, 20));
}

// Paralysed for a while, the caster is guarded by glyphs while the mind
// heals, and the monsters in view are sent away.
static void tribal_meditate(spell_ctx &c)
{
	if (spell_info_text(c, " 麻痺:%dd10", c.P + 6)) return;
	(void)set_paralyzed(p_ptr->paralyzed + wide_roll(c.P + 6, 10));
	(void)fire_ball(GF_MAKE_GLYPH, DIR_CASTER, 1, c.P + 2);
	(void)heal_insanity(300 + c.P);
	(void)do_res_stat(A_INT);
	(void)project_hack(GF_AWAY_ALL, c.P + 5);
}

static void tribal_wolf_spirit(spell_ctx &c)
{
	spirit_form(c, FORM_WOLF);
}

static void tribal_dress_wounds(spell_ctx &c)
{
	int n = spell_dice(c, 3, 1);
	if (spell_info_text(c, " 回復:%ldd15", (long)n)) return;
	(void)hp_player(damroll(n, 15));
	(void)set_cut(0);
}

static void tribal_grow_berries(spell_ctx &c)
{
	if (c.info) return;
	(void)set_food(p_ptr->food + 3000);
}

static void tribal_sense_presence(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void tribal_punishment(spell_ctx &c)
{
	int n = spell_dam(c, 25, 1);
	if (spell_info_text(c, " 損傷:%ldd2", (long)n)) return;
	(void)fire_ball(GF_MANA, DIR_CASTER, damroll(n, 2), spell_dice(c, 4, 1));
}

// Strength, constitution and dexterity are lost (about half the time for
// good) before the direction is asked, and stay lost when it is cancelled.
static void tribal_life_drain(spell_ctx &c)
{
	int s = spell_dice(c, 50, 1);
	if (spell_info_text(c, " 損傷:50d%d", s)) return;
	static const int drained[3] = { A_STR, A_CON, A_DEX };
	for (int stat : drained) {
		int mode = Rand_div(100) < 50 ? 2 : 3;
		(void)dec_stat(stat, 5, mode);
	}
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MANA, dir, damroll(50, s), spell_dice(c, 5, 1));
}

static void tribal_beetle_spirit(spell_ctx &c)
{
	spirit_form(c, FORM_BEETLE);
}

static void tribal_call_nature(spell_ctx &c)
{
	if (c.info) return;
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_ANT, FALSE);
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_SPIDER, FALSE);
}

static void tribal_bird_spirit(spell_ctx &c)
{
	spirit_form(c, FORM_BIRD);
}

// A storm around the caster, then a second ball aimed.
static void tribal_winters_fury(spell_ctx &c)
{
	int n = spell_dice(c, 5, 1);
	if (spell_info_text(c, " 損傷:%dd10/%dd18", n, n)) return;
	int dam = damroll(n, 10);
	(void)fire_ball(GF_COLD, DIR_CASTER, dam, spell_dice(c, 2, 1) + 2);
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_COLD, dir, damroll(n, 18), spell_dice(c, 2, 1));
}

static void tribal_stun(spell_ctx &c)
{
	int n = spell_dice(c, 5, 1);
	// Confusion, sleep and slowness do no damage: the dice are their strength.
	if (spell_info_text(c, " 効果:%dd5", n)) return;
	static const int kinds[3] = { GF_OLD_CONF, GF_OLD_SLEEP, GF_OLD_SLOW };
	for (int typ : kinds) (void)fire_ball(typ, DIR_CASTER, damroll(n, 5), spell_dice(c, 6, 1));
}

static void tribal_remove_evil(spell_ctx &c)
{
	if (c.info) return;
	(void)remove_curse();
}

static void tribal_destroy_traps(spell_ctx &c)
{
	if (c.info) return;
	(void)fire_ball(GF_KILL_TRAP, DIR_CASTER, 1, c.P + 2);
}

static void tribal_lore(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void tribal_invoked_destruction(spell_ctx &c)
{
	int s = spell_dice(c, 2, 3);
	if (spell_info_text(c, " 損傷:75d%ld", (long)s)) return;
	(void)invoke(damroll(75, s), GF_FIRE);
}

static void tribal_ruins(spell_ctx &c)
{
	// The destruction takes what it reaches whatever its number.
	int d = spell_dam(c, 180, 1), rad = spell_dice(c, 6, 1);
	if (spell_info_text(c, " 半径:%d", rad)) return;
	(void)fire_ball(GF_DESTRUCTION, DIR_CASTER, d, rad);
}

static void tribal_fright(spell_ctx &c)
{
	if (c.info) return;
	(void)scare_monsters();
}

static void tribal_winds_of_displacement(spell_ctx &c)
{
	int d = spell_dam(c, 180, 1);
	if (spell_info_text(c, " 効果:%ld", (long)d)) return;
	(void)fire_ball(GF_AWAY_ALL, DIR_CASTER, d, spell_dice(c, 1, 1));
}

// Every cast costs four stats and 25 hit points, then a mana storm around
// the caster and a ball aimed.
static void tribal_death_chant(spell_ctx &c)
{
	int n = spell_dice(c, 40, 2), storm = spell_dam(c, 200, 1);
	if (spell_info_text(c, " 損傷:%dd4/%dd20", storm, n)) return;
	static const int lost[4] = { A_STR, A_CON, A_DEX, A_INT };
	for (int stat : lost) (void)dec_stat(stat, 15, 0);
	take_hit(25, "死の唱歌の詠唱");
	(void)fire_ball(GF_MANA, DIR_CASTER, damroll(storm, 4), 4);
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MANA, dir, damroll(n, 20), 2);
}

static void tribal_storms_fury(spell_ctx &c)
{
	int n = spell_dice(c, 1, 1);
	if (spell_info_text(c, " 損傷:%ldd150", (long)n)) return;
	project_meteor(3, GF_ELEC, damroll(n, 150), PROJECT_THRU | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}

static void tribal_call_hydras(spell_ctx &c)
{
	if (c.info) return;
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_HYDRA, TRUE);
}

// Healing of body and mind, paid with a sixth of the experience.
static void tribal_lifeblood(spell_ctx &c)
{
	if (c.info) return;
	(void)hp_player(wide_roll(1000, c.P + 2));
	(void)heal_insanity(wide_roll(110, c.P + 2));
	(void)set_cut(0);
	(void)set_poisoned(0);
	(void)set_stun(0);
	(void)set_shield(p_ptr->shield + 10 + randint(10) + c.P, c.P + 50, 0);
	for (int stat = 0; stat < 6; stat++) (void)do_res_stat(stat);
	lose_exp(p_ptr->exp / 6);
}

static void tribal_invoke_winds(spell_ctx &c)
{
	if (c.info) return;
	(void)invoke(randint(200), GF_AWAY_ALL);
}

// A holy ball of twice the dispelling, then the dispelling itself.
static void tribal_dispel_evil(spell_ctx &c)
{
	int d = spell_dam(c, 100, 1);
	if (spell_info_text(c, " 損傷:%d/%d", 2 * d, d)) return;
	(void)fire_ball(GF_HOLY_FIRE, DIR_CASTER, 2 * d, spell_dice(c, 10, 1));
	(void)dispel_evil(d);
}

// A lightning storm around the caster, then mana and ice aimed. Its radii
// grow with the unlimited power (a ball's radius stops at 16).
static void tribal_mystic_forces(spell_ctx &c)
{
	if (spell_info_text(c, " 損傷:100d%d/%dd400/%dd100", c.P + 10, c.P + 1, c.P + 1)) return;
	(void)fire_ball(GF_ELEC, DIR_CASTER, wide_roll(100, c.P + 10), c.P + 10);
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(GF_MANA, dir, wide_roll(c.P + 1, 400), c.P + 5);
	(void)fire_beam(GF_ICE, dir, wide_roll(c.P + 1, 100));
}

// clang-format off
static const spell_row tribal_spells[32] = {
	{ 0, "Slumber", "誘眠", "Lulls the monsters around you to sleep.", "周囲のモンスターを眠りに誘う。", 0, 1, 1, 10, 4, tribal_slumber },
	{ 1, "Lightning Bolt", "サンダー・ボルト", "Fires a bolt of lightning that may go on as a beam.", "ビームとなることもある電撃のボルトを放つ。", 0, 2, 2, 12, 4, tribal_lightning_bolt },
	{ 2, "Bewilder", "困惑", "Fires a small ball that confuses.", "混乱させる小さな球を放つ。", 0, 2, 1, 16, 4, tribal_bewilder },
	{ 3, "Song of Morning", "暁の歌", "Bursts the light of dawn around you.", "周囲に夜明けの光を炸裂させる。", 0, 3, 3, 18, 4, tribal_song_of_morning },
	{ 4, "Recuperation", "賦活", "Heals a few wounds.", "わずかな傷を癒す。", 0, 3, 4, 18, 4, tribal_recuperation },
	{ 5, "Meditate", "瞑想", "Paralyses you for a long while, guarded by glyphs, while the monsters in view are sent away and your mind heals.", "長い間麻痺して動けなくなる。その間は守りの紋章に守られ、視界内のモンスターは遠ざけられ、精神が癒される。", 0, 4, 1, 20, 6, tribal_meditate },
	{ 6, "Wolf Spirit", "狼霊変化", "Takes the form of a wolf spirit for a while.", "しばらくの間、狼の霊の姿をとる。", 0, 5, 7, 22, 7, tribal_wolf_spirit },
	{ 7, "Dress Wounds", "傷口閉鎖", "Heals wounds and closes cuts.", "傷を癒し、切り傷をふさぐ。", 0, 7, 9, 25, 7, tribal_dress_wounds },
	{ 8, "Grow Berries", "果実生成", "Grows berries that feed you.", "腹を満たす木の実を実らせる。", 1, 8, 4, 26, 8, tribal_grow_berries },
	{ 9, "Sense Presence", "存在感知", "Senses the visible monsters nearby.", "近くの見えるモンスターの存在を感じ取る。", 1, 9, 10, 28, 9, tribal_sense_presence },
	{ 10, "Punishment", "制裁", "Bursts raw mana around you.", "周囲に純粋な魔力を炸裂させる。", 1, 11, 13, 30, 9, tribal_punishment },
	{ 11, "Life Drain", "活力放出", "Spends your own vigour on a ball of mana.", "自らの活力を費やして魔力の球を放つ。", 1, 12, 10, 34, 10, tribal_life_drain },
	{ 12, "Beetle Spirit", "虫霊変化", "Takes the form of a beetle spirit for a while.", "しばらくの間、甲虫の霊の姿をとる。", 1, 14, 7, 36, 13, tribal_beetle_spirit },
	{ 13, "Call Nature", "動物召喚", "Calls friendly ants and spiders.", "友好的な蟻と蜘蛛を呼び寄せる。", 1, 16, 5, 38, 15, tribal_call_nature },
	{ 14, "Bird Spirit", "鳥霊変化", "Takes the form of a bird spirit for a while.", "しばらくの間、鳥の霊の姿をとる。", 1, 16, 7, 42, 16, tribal_bird_spirit },
	{ 15, "Winter's Fury", "冬の猛威", "Bursts frost around you and fires a ball of cold.", "周囲に冷気を炸裂させ、冷気の球を放つ。", 1, 18, 18, 43, 17, tribal_winters_fury },
	{ 16, "Stun", "気絶", "Confuses, lulls and slows the monsters around you.", "周囲のモンスターを混乱させ、眠らせ、減速させる。", 2, 20, 8, 45, 18, tribal_stun },
	{ 17, "Remove Evil", "邪悪除去", "Removes ordinary curses from your equipment.", "装備の通常の呪いを解く。", 2, 20, 30, 48, 20, tribal_remove_evil },
	{ 18, "Destroy Traps", "罠破壊", "Destroys the traps around you.", "周囲の罠を破壊する。", 2, 22, 5, 50, 22, tribal_destroy_traps },
	{ 19, "Lore", "伝承知識", "Identifies an object.", "アイテムを一つ鑑定する。", 2, 25, 25, 52, 25, tribal_lore },
	{ 20, "Invoked Destruction", "破壊の祈願", "Burns every monster of a kind you name.", "指定した種類の全てのモンスターを焼き尽くす。", 2, 27, 35, 54, 28, tribal_invoked_destruction },
	{ 21, "Ruins", "破滅", "Brings ruin down on everything around you.", "周囲の全てに破滅をもたらす。", 2, 32, 25, 55, 30, tribal_ruins },
	{ 22, "Fright", "畏怖", "Frightens the monsters in view.", "視界内のモンスターを怖がらせる。", 2, 34, 10, 56, 34, tribal_fright },
	{ 23, "Winds of Displacement", "転移の風", "Blows the monsters around you far away.", "周囲のモンスターを遠くへ吹き飛ばす。", 2, 36, 20, 70, 37, tribal_winds_of_displacement },
	{ 24, "Death Chant", "死の唱歌", "Spends your body and blood on storms of mana.", "自らの体と血を費やして魔力の嵐を起こす。", 3, 40, 50, 80, 45, tribal_death_chant },
	{ 25, "Storm's Fury", "嵐の猛威", "Calls lightning down on the grids around you.", "周囲に電撃を降らせる。", 3, 41, 70, 85, 50, tribal_storms_fury },
	{ 26, "Call Hydras", "ヒドラ召喚", "Calls friendly hydras.", "友好的なヒドラを呼び寄せる。", 3, 43, 25, 86, 53, tribal_call_hydras },
	{ 27, "Lifeblood", "命の血潮", "Uses caster's experience to heal and restore their body.", "術者の経験値と引き替えに傷を癒し、回復させる。", 3, 45, 25, 87, 55, tribal_lifeblood },
	{ 28, "Invoke Winds", "風の祈願", "Blows away every monster of a kind you name.", "指定した種類の全てのモンスターを吹き飛ばす。", 3, 46, 35, 88, 60, tribal_invoke_winds },
	{ 29, "Dispel Evil", "邪悪退散", "Bursts holy fire around you and dispels the evil in view.", "周囲に聖なる炎を炸裂させ、視界内の邪悪を退散させる。", 3, 48, 90, 89, 70, tribal_dispel_evil },
	{ 30, "Mystic Forces", "神秘の力", "Unleashes storms of lightning, mana and ice.", "電撃と魔力と氷の嵐を解き放つ。", 3, 50, 90, 90, 78, tribal_mystic_forces },
	{ 31, "", "", "", "", 3, 99, 0, 92, 80, nullptr },
};
// clang-format on

const realm_spells tribal_realm = { tribal_spells, 32, "あなたは不明な部族の呪文(%d)を唱えた。" };

void cast_tribal_spell(int spell, byte level)
{
	run_spell_row(REALM_TRIBAL, spell, level);
}
