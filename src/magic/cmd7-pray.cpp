// Prayer: the deity answers by the character's standing with help in great
// danger, a boon, indifference or a punishment, and is less inclined to
// answer the next prayer.
#include "magic/cmd7.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Poison, blindness, confusion, hallucination, stun and cuts.
static void pray_cures(void)
{
	set_poisoned(0);
	set_blind(0);
	set_confused(0);
	set_image(0);
	set_stun(0);
	set_cut(0);
}

void help_side_effect(void)
{
	int lev = p_ptr->lev;
	int r = randint(100);
	if (r <= 10) {
		// Between 5 and 15 levels deeper than the current one.
		int depth = dun_level + Rand_div(11) + 5;
		if (summon_specific_friendly(py, px, depth, damroll(4, 6), FALSE)) msg_print("何もないところから何かが現れた。");
		else msg_print("妙にちくちくする感じがしたが、すぐに治まった。");
	} else if (r <= 20) {
		fire_explosion(py, px, GF_AWAY_ALL, 9, 0);
	} else if (r <= 30) {
		// At level 30 this heals 30d20; the next band doubles the sides to 30d40, with the same
		// cures.
		hp_player(damroll(lev, 20));
		pray_cures();
	} else if (r <= 40) {
		hp_player(damroll(lev, 40));
		pray_cures();
	} else if (r <= 50) {
		fire_explosion(py, px, GF_MAKE_GLYPH, 9, 0);
	} else if (r <= 60) {
		fire_explosion(py, px, GF_MISSILE, 6, 0);
	} else if (r <= 70) {
		fire_explosion(py, px, GF_DESTRUCTION, 8, 0);
	} else if (r <= 80) {
		fire_explosion(py, px, GF_MISSILE, 9, 0);
	} else if (r <= 90) {
		msg_print("神の力がダンジョンを変化させた！");
		alter_reality();
		hp_player(5000);
		pray_cures();
		static const int stats[6] = { A_STR, A_CON, A_DEX, A_WIS, A_INT, A_CHR };
		for (int s : stats) do_res_stat(s);
	} else {
		msg_print("我、汝を助けん！");
		// At character level 30 on dungeon level 20 this does 30 + 60 = 90.
		project_hack(GF_MISSILE, lev + 3 * dun_level);
	}
}

// The standing less the deity's annoyance, 0..10; a friend of the gods
// sometimes finds one grade more.
static int pray_grade(void)
{
	int g = interpret_grace() - interpret_favor();
	// True for rolls 0 to 29, so 30 times in 100. The extra grade is added before the clamp, so it
	// cannot lift a grade past 10.
	if ((race_class_flags1() & PR1_GOD_FRIEND) && Rand_div(100) <= 29) g++;
	return MAX(0, MIN(g, 10));
}

void do_cmd_pray(void)
{
	// Having no deity, or declining the question below, ends the command before energy_use is set.
	if (!p_ptr->pgod) {
		msg_print("一生懸命祈れば祈りは神に届くだろう。");
		return;
	}
	if (!get_check("本当に神を煩わせるつもりですか? ")) return;

	int g = pray_grade();
	energy_use = 100;
	cptr name = deity_name(p_ptr->pgod);

	// Integer division: with a maximum of 95, help needs fewer than 9 hit points. This test comes
	// first so that danger overrides the milder answers, but a grade of 5 or less is punished even
	// then.
	if (p_ptr->chp < p_ptr->mhp / 10 && g > 5) {
		msg_format("%sの声が轟き渡った: 「汝、非常なる危機にあり。我、助けを与えん」", name);
		help_side_effect();
	} else if (g <= 2) {
		msg_format("%sが囁いた: 「死に備えるがよい、死すべき子よ」", name);
		deadly_side_effect(TRUE);
		set_grace(p_ptr->grace - 20000);
	} else if (g <= 5) {
		msg_format("%sは怒りに震えた。: 「汝、非常に傲慢なり！」", name);
		nasty_side_effect();
		set_grace(p_ptr->grace - 5000);
	} else if (g <= 7) {
		msg_format("%sが言った: 「我を邪魔するな、死すべき子よ！」", name);
		// Grades 6 and 7 lose standing in 30 prayers of 100; grades 8 to 10 lose none.
		if (Rand_div(100) < 30) set_grace(p_ptr->grace - 1000);
	} else {
		msg_format("%sの声が轟き渡った: 「汝、過去に我を喜ばせり」", name);
		great_side_effect();
	}
	// Added after any answer, good or bad. The grade was taken earlier, so this weighs on later
	// prayers and not on the present one.
	p_ptr->god_favor += 25000;
}
