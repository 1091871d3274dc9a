// The effects of the 61 built-in powers, one named handler per power and
// one row each in power order. The handlers that open a sub-menu or ask
// for an item live in powers-menus.cpp.
#include "magic/powers-effects.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

namespace {

// The breaths: a message, a direction and a ball.
bool breath(cptr msg, int typ, int dam, int rad)
{
	// The message comes before the aim, so it shows even when the direction is then cancelled, and
	// the result is TRUE either way.
	msg_print(msg);
	int dir;
	if (!get_aim_dir(&dir)) return TRUE;
	fire_ball(typ, dir, dam, rad);
	return TRUE;
}

bool power_spit_acid(power_ctx &c)
{
	// Level 30 gives 30 damage at radius 2; below it the radius is 1.
	return breath("酸を吐きかけた...", GF_ACID, c.lev, c.lev / 30 + 1);
}

bool power_fire_breath(power_ctx &c)
{
	return breath("火炎のブレスを吐いた...", GF_FIRE, 2 * c.lev, c.lev / 20 + 1);
}

bool power_hypnotic_gaze(power_ctx &c)
{
	msg_print("あなたの目は幻惑的になった...");
	int dir;
	if (get_aim_dir(&dir)) charm_monster(dir, c.lev);
	return TRUE;
}

bool power_telekinesis(power_ctx &c)
{
	msg_print("集中している...");
	int dir;
	if (get_aim_dir(&dir)) fetch(dir, 10 * c.lev, TRUE);
	return TRUE;
}

bool power_teleport(power_ctx &c)
{
	msg_print("集中している...");
	teleport_player(4 * c.lev + 10);
	return TRUE;
}

bool power_mind_blast(power_ctx &c)
{
	msg_print("集中している...");
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	// The dice grow by one every five levels from level 1: 3d3 at level 1, 4d3 at level 6, 12d3 at
	// level 46.
	fire_bolt(GF_PSI, dir, damroll(3 + (c.lev - 1) / 5, 3));
	return TRUE;
}

bool power_emit_radiation(power_ctx &c)
{
	msg_print("体から放射能が発生した！");
	// Direction 0 centres the ball on the player's own grid. Level 40 gives 80 damage at radius 5.
	fire_ball(GF_NUKE, 0, 2 * c.lev, c.lev / 20 + 3);
	return TRUE;
}

bool power_vampiric_drain(power_ctx &c)
{
	int dir, y, x;
	// The order of the two calls matters: power_adjacent needs the direction and fills y and x,
	// which may be read only after it succeeds.
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return TRUE;
	if (!cave[y][x].m_idx) {
		msg_print("何もない場所に噛みついた！");
		return TRUE;
	}
	msg_print("あなたはニヤリとして牙をむいた...");
	// At level 30 this is 30 + (1..30) * 3, so 33 to 120. MAX keeps the factor at 1 below level
	// 10, where the division gives 0.
	int a = c.lev + randint(c.lev) * MAX(1, c.lev / 10);
	if (!drain_life(dir, a)) {
		msg_print("げぇ。ひどい味だ。");
		return TRUE;
	}
	// A character with food above 9999 is not healed but may still be fed below, as the two limits
	// are separate.
	if (p_ptr->food > 9999) msg_print("今は空腹ではない。");
	else hp_player(a);
	// A drain of 33 feeds 3300, and one of 50 or more the full 5000. From food 12000 that would
	// make 17000, so it stops at 14999; food already above 14999 is left alone rather than
	// lowered.
	if (p_ptr->food <= 14999) set_food(MIN(p_ptr->food + MIN(100 * a, 5000), 14999));
	return TRUE;
}

bool power_smell_metal(power_ctx &)
{
	detect_treasure();
	return TRUE;
}

bool power_smell_monsters(power_ctx &)
{
	detect_monsters_normal();
	return TRUE;
}

bool power_blink(power_ctx &)
{
	teleport_player(10);
	return TRUE;
}

bool power_swap_position(power_ctx &)
{
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	teleport_swap(dir);
	return TRUE;
}

bool power_shriek(power_ctx &c)
{
	fire_ball(GF_SOUND, 0, 4 * c.lev, 8);
	aggravate_monsters(0);
	return TRUE;
}

bool power_illuminate(power_ctx &c)
{
	lite_area(damroll(2, c.lev / 2), c.lev / 10 + 1);
	return TRUE;
}

// The curses of the pack and the equipment are sensed, silently.
bool power_detect_curses(power_ctx &)
{
	for (int i = 0; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		// An item that already has a sense keeps it, so an earlier feeling is not overwritten.
		if ((o_ptr->ident & IDENT_CURSED) && !o_ptr->sense) o_ptr->sense = 1;
	}
	return TRUE;
}

bool power_berserk(power_ctx &c)
{
	msg_print("うがぁぁ！");
	set_afraid(0);
	// The new turns are added to those still running: level 20 adds 11 to 30.
	set_shero(p_ptr->shero + randint(c.lev) + 10);
	hp_player(30);
	return TRUE;
}

bool power_polymorph(power_ctx &)
{
	do_poly_self();
	return TRUE;
}

bool power_midas_touch(power_ctx &)
{
	alchemy();
	return TRUE;
}

bool power_grow_mold(power_ctx &c)
{
	for (int i = 0; i < 8; i++) summon_specific_friendly(py, px, c.lev, SUMMON_BIZARRE1, FALSE);
	return TRUE;
}

// Up to lev / 10 of the five resistances, the rarer ones tried first.
bool power_resist_elements(power_ctx &c)
{
	// One roll of 21 to 40 serves every resistance given, each added to what is left of its own
	// timer.
	int t = randint(20) + 20;
	int n = c.lev / 10;
	// Each test picks with a chance of n over the resistances still to come, and a pick lowers n.
	// With n = 2 acid has 2 in 5, then electricity 1 in 4 if acid was picked or 2 in 4 if not.
	// This gives each the same chance and hands out exactly n of them, so the divisors 5, 4, 3, 2
	// must follow the order of the steps.
	if (Rand_div(5) < n) {
		set_oppose_acid(p_ptr->oppose_acid + t);
		n--;
	}
	if (Rand_div(4) < n) {
		set_oppose_elec(p_ptr->oppose_elec + t);
		n--;
	}
	if (Rand_div(3) < n) {
		set_oppose_fire(p_ptr->oppose_fire + t);
		n--;
	}
	if (Rand_div(2) < n) {
		set_oppose_cold(p_ptr->oppose_cold + t);
		n--;
	}
	// Whatever is still owed falls to poison without a roll: at level 50 n starts at 5, every test
	// passes and 1 is left here. Below level 10 n is 0 and nothing is given.
	if (n) set_oppose_pois(p_ptr->oppose_pois + t);
	return TRUE;
}

bool power_earthquake(power_ctx &)
{
	// On level 0 and on quest levels nothing happens, yet the result is still TRUE.
	if (!is_quest(dun_level) && dun_level) earthquake(py, px, 10);
	return TRUE;
}

bool power_weigh_magic(power_ctx &)
{
	report_magics();
	return TRUE;
}

bool power_sterilize(power_ctx &)
{
	msg_print("突然頭が痛くなった！");
	take_hit(randint(30) + 30, "禁欲を強いた疲労");
	// No monster is touched: breeding is held back by inflating the counter of breeders.
	num_repro += 100;
	return TRUE;
}

bool power_panic_hit(power_ctx &)
{
	int dir, y, x;
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return FALSE;
	if (!cave[y][x].m_idx) {
		msg_print("その方向にはモンスターはいません。");
		// A null message flushes the line, so the player sees it before play goes on.
		msg_print(nullptr);
		return TRUE;
	}
	py_attack(y, x, -1);
	// The teleport follows the attack whether or not the blow landed.
	teleport_player(30);
	return TRUE;
}

bool power_dazzle(power_ctx &c)
{
	stun_monsters(4 * c.lev);
	confuse_monsters(4 * c.lev);
	turn_monsters(4 * c.lev);
	return TRUE;
}

bool power_spear_of_darkness(power_ctx &c)
{
	int dir;
	if (!get_aim_dir(&dir)) return FALSE;
	fire_beam(GF_LITE, dir, 2 * c.lev);
	return TRUE;
}

bool power_recall(power_ctx &)
{
	// The question comes last in the chain, so it is asked only below the surface and above the
	// deepest level reached. With a deepest level of 25, a yes on level 10 lowers the record to
	// 10, even when the step below then cancels a running recall.
	if (dun_level && max_dlv && max_dlv[dungeon_type] > dun_level &&
	    get_check("ここは最深到達階より浅い階です。この階に戻って来ますか？"))
		max_dlv[dungeon_type] = dun_level;
	if (!p_ptr->word_recall) {
		// The delay is 15 to 35; using the power again while it runs sets it back to 0 and so
		// cancels the recall.
		p_ptr->word_recall = (s16b)(15 + Rand_div(21));
		msg_print("回りの大気が張りつめてきた...");
	} else {
		p_ptr->word_recall = 0;
		msg_print("回りの大気の張りつめた感じは無くなった...");
	}
	return TRUE;
}

bool power_banish_evil(power_ctx &)
{
	int dir, y, x;
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return FALSE;
	int m_idx = cave[y][x].m_idx;
	if (!m_idx) {
		msg_print("邪悪な存在を感じとれません！");
		return TRUE;
	}
	const monster_type *m_ptr = &m_list[m_idx];
	// The race is looked up together with the monster's ego, so the flags tested are those of the
	// combination.
	if (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags3 & RF3_EVIL) {
		// The monster is removed outright, without damage or a saving roll. Its slot is gone
		// afterwards, so m_ptr must not be read past this point.
		delete_monster_idx(m_idx);
		msg_print("その邪悪なモンスターは硫黄臭い煙とともに消え去った！");
	} else {
		msg_print("祈りは効果がなかった！");
	}
	return TRUE;
}

bool power_cold_touch(power_ctx &c)
{
	int dir, y, x;
	if (!get_rep_dir(&dir) || !power_adjacent(dir, &y, &x)) return FALSE;
	if (!cave[y][x].m_idx) {
		msg_print("あなたは何もない場所で手を振った。");
		return TRUE;
	}
	fire_bolt(GF_COLD, dir, 2 * c.lev);
	return TRUE;
}

bool power_throw_object(power_ctx &c)
{
	// throw_mult is shared state that has to be set before the throw command runs: level 32 gives
	// 4. It goes back to 1 afterwards even if the throw was cancelled, or later throws would keep
	// the bonus.
	throw_mult = c.lev / 16 + 2;
	do_cmd_throw();
	throw_mult = 1;
	return TRUE;
}

bool power_find_secret_passages(power_ctx &)
{
	int dir;
	if (!get_aim_dir(&dir)) return TRUE;
	if (passwall(dir, TRUE)) msg_print("開いた通路へ足を踏み入れた。");
	else msg_print("そこには壁はない!");
	return TRUE;
}

bool power_detect_doors_traps(power_ctx &)
{
	msg_print("周囲を調べた。");
	detect_traps();
	detect_doors();
	detect_stairs();
	return TRUE;
}

// The ration of food, kind 21 of the kind table.
#define POWER_FOOD_KIND 21

bool power_create_food(power_ctx &)
{
	// With a kind table too short to hold the ration no item is made, though the message still
	// appears.
	if (POWER_FOOD_KIND < max_k_idx) {
		object_type forge;
		object_prep(&forge, POWER_FOOD_KIND);
		drop_near(&forge, -1, py, px);
	}
	msg_print("料理して食事を作った。");
	return TRUE;
}

bool power_remove_fear(power_ctx &)
{
	msg_print("勇気を出した。");
	set_afraid(0);
	return TRUE;
}

bool power_explosive_rune(power_ctx &)
{
	msg_print("爆発のルーンを慎重に仕掛けた...");
	explosive_rune();
	return TRUE;
}

bool power_stone_to_mud(power_ctx &)
{
	int dir;
	// The aim is asked before the message here, so a cancelled direction prints nothing.
	if (!get_aim_dir(&dir)) return TRUE;
	msg_print("石の壁を叩きつけた。");
	wall_to_mud(dir);
	return TRUE;
}

bool power_poison_dart(power_ctx &c)
{
	int dir;
	if (!get_aim_dir(&dir)) return TRUE;
	msg_print("毒のダーツを投げた。");
	fire_bolt(GF_POIS, dir, c.lev);
	return TRUE;
}

bool power_magic_missile(power_ctx &c)
{
	int dir;
	if (!get_aim_dir(&dir)) return TRUE;
	msg_print("マジック・ミサイルを放った。");
	// The first argument is the percent chance of a beam instead of a bolt. The dice run from 3d4
	// at level 1 to 12d4 at level 46.
	fire_bolt_or_beam(10, GF_MISSILE, dir, damroll(3 + (c.lev - 1) / 5, 4));
	return TRUE;
}

bool power_grow_trees(power_ctx &c)
{
	msg_print("木を成長させた！");
	// MAX keeps at least 1 below level 8; level 40 gives 5.
	grow_trees(MAX(1, c.lev / 8));
	return TRUE;
}

bool power_cold_breath(power_ctx &c)
{
	return breath("冷気のブレスを吐いた...", GF_COLD, 2 * c.lev, c.lev / 20 + 1);
}

bool power_chaos_breath(power_ctx &c)
{
	return breath("カオスのブレスを吐いた...", GF_CHAOS, 2 * c.lev, c.lev / 20 + 1);
}

bool power_elemental_breath(power_ctx &c)
{
	int dir;
	// breath() is not used because it prints its message before asking for the direction; here the
	// direction comes first. Level 30 gives 60 damage at radius 3.
	if (!get_aim_dir(&dir)) return TRUE;
	msg_print("元素のブレスを吐いた。");
	fire_ball(GF_MISSILE, dir, 2 * c.lev, c.lev / 15 + 1);
	return TRUE;
}

// A new level is made; the game is saved first when the option asks.
bool power_change_world(power_ctx &)
{
	msg_print("エル・イルヴァタールの力があなたを通して流れ出した！");
	msg_print("世界が変わった！");
	autosave_level_change();
	// Only the flag is raised here; the level itself is replaced once control is back in the
	// dungeon loop.
	p_ptr->leaving = TRUE;
	return TRUE;
}

bool power_scare_monster(power_ctx &c)
{
	msg_print("あなたはおどろおどろしい叫び声をあげた！");
	int dir;
	if (get_aim_dir(&dir)) fear_monster(dir, c.lev);
	return TRUE;
}

bool power_restore_life(power_ctx &)
{
	msg_print("失われた生命エネルギーを回復させようとした。");
	restore_level();
	return TRUE;
}

bool power_summon_monsters(power_ctx &)
{
	// The command returns nothing, so the result is TRUE even when its menu was cancelled; the
	// same holds for the necromancer's and the dodge handlers.
	do_cmd_beastmaster();
	return TRUE;
}

bool power_necromancy(power_ctx &)
{
	do_cmd_necromancer();
	return TRUE;
}

bool power_death_mold(power_ctx &)
{
	do_cmd_immovable_special();
	return TRUE;
}

bool power_incarnate(power_ctx &)
{
	do_cmd_integrate_body();
	return TRUE;
}

bool power_magic_map(power_ctx &)
{
	msg_print("周囲の世界を感知した。");
	map_area();
	return TRUE;
}

bool power_lay_trap(power_ctx &)
{
	do_cmd_set_trap();
	return TRUE;
}

// Mimic form 27.
#define MIMIC_FORM_BEAR 27

bool power_bear(power_ctx &c)
{
	// Level 20 gives 350 turns.
	int turns = 10 * c.lev + 150;
	// A form already running keeps its own form and takes the new count.
	bool bear = !p_ptr->tim_mimic || p_ptr->mimic_form == MIMIC_FORM_BEAR;
	// The test for bear has to come before this call, which may itself change the timer and the
	// form that the test reads.
	set_mimic(turns, MIMIC_FORM_BEAR);
	// There is no way back but the time: the player is told how long, and
	// what paws cannot hold.
	if (bear)
		msg_format("熊の姿は%dターンほどで解ける。それまでは武器も盾も小手も靴も身につけられない。", turns);
	return TRUE;
}

bool power_sense_dodge(power_ctx &)
{
	use_ability_blade();
	return TRUE;
}

} // namespace

// clang-format off
const power_effect_row power_effects[] = {
	{ 0, power_spit_acid },
	{ 1, power_fire_breath },
	{ 2, power_hypnotic_gaze },
	{ 3, power_telekinesis },
	{ 4, power_teleport },
	{ 5, power_mind_blast },
	{ 6, power_emit_radiation },
	{ 7, power_vampiric_drain },
	{ 8, power_smell_metal },
	{ 9, power_smell_monsters },
	{ 10, power_blink },
	{ 11, power_eat_rock },
	{ 12, power_swap_position },
	{ 13, power_shriek },
	{ 14, power_illuminate },
	{ 15, power_detect_curses },
	{ 16, power_berserk },
	{ 17, power_polymorph },
	{ 18, power_midas_touch },
	{ 19, power_grow_mold },
	{ 20, power_resist_elements },
	{ 21, power_earthquake },
	{ 22, power_eat_magic },
	{ 23, power_weigh_magic },
	{ 24, power_sterilize },
	{ 25, power_panic_hit },
	{ 26, power_dazzle },
	{ 27, power_spear_of_darkness },
	{ 28, power_recall },
	{ 29, power_banish_evil },
	{ 30, power_cold_touch },
	{ 31, power_throw_object },
	{ 32, power_find_secret_passages },
	{ 33, power_detect_doors_traps },
	{ 34, power_create_food },
	{ 35, power_remove_fear },
	{ 36, power_explosive_rune },
	{ 37, power_stone_to_mud },
	{ 38, power_poison_dart },
	{ 39, power_magic_missile },
	{ 40, power_grow_trees },
	{ 41, power_cold_breath },
	{ 42, power_chaos_breath },
	{ 43, power_elemental_breath },
	{ 44, power_change_world },
	{ 45, power_scare_monster },
	{ 46, power_restore_life },
	{ 47, power_summon_monsters },
	{ 48, power_necromancy },
	{ 49, power_knight },
	{ 50, power_dragon },
	{ 51, power_death_mold },
	{ 52, power_hypnotize_pet },
	{ 53, power_awaken_pet },
	{ 54, power_incarnate },
	{ 55, power_magic_map },
	{ 56, power_lay_trap },
	{ 57, power_merchant },
	{ 58, power_companion },
	{ 59, power_bear },
	{ 60, power_sense_dodge },
};
// clang-format on

const int power_effect_count = (int)(sizeof(power_effects) / sizeof(power_effects[0]));
// This checks only the number of rows, not their order; a new power needs its row at the index
// equal to its number.
static_assert(sizeof(power_effects) / sizeof(power_effects[0]) == POWER_MAX_INIT, "one effect row per built-in power");

const power_effect_row *power_effect_find(int power)
{
	if (power < 0 || power >= power_effect_count) return nullptr;
	const power_effect_row *row = &power_effects[power];
	// The table is indexed directly, so a row out of place would run the wrong power; comparing
	// num turns that into nullptr, the same answer as for a number out of range. Callers must be
	// ready for it.
	return row->num == power ? row : nullptr;
}
