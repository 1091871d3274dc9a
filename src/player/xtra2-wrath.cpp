// What a deity does to its worshipper beyond the standing: the great help,
// the nasty and the deadly side effects, and the blast of wrath from the sky.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/clock.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd6.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "player/player.h"
#include "player/target.h"
#include "player/tables.h"
#include "player/xtra1.h"

// The race the forest deity sends to help.
#define ENT_NAME "Ent"
// The form the creator deity gives.
#define MIMIC_VALA 23

// ---------------------------------------------------------------------------
// Great side effects

static bool favoured(int pgod)
{
	// Deity numbers start at 1 and the table at 0, so deity 1 reads entry 0. There is no range
	// check here: great_side_effect tests the number before it calls deity_gift.
	const deity *d_ptr = &deity_info[pgod - 1];
	return p_ptr->prace == d_ptr->race1 || p_ptr->prace == d_ptr->race2;
}

static void summoned_or_not(bool came)
{
	msg_print(came ? "何もないところから何かが現れた。" : "妙にちくちくする感じがしたが、すぐに治まった。");
}

static void send_ents(int count)
{
	// Looked up by name, so the race may sit anywhere in the monster table. An index outside the
	// table sends no one, though the message has been printed by then.
	s16b ent = test_monster_name(ENT_NAME);
	if (ent <= 0 || ent >= max_r_idx) return;
	for (int i = 0; i < count; i++) {
		int y, x;
		// Each helper gets one grid and one attempt. A failed placement is not repeated, so the
		// count is an upper limit.
		scatter(&y, &x, py, px, 5, 0);
		(void)place_monster_one(y, x, ent, 0, FALSE, MSTATUS_FRIEND);
	}
}

// Every floor grid within the radius, the player's own included, becomes
// deep water.
static void flood_around(int o)
{
	for (int y = py - o; y <= py + o; y++)
		for (int x = px - o; x <= px + o; x++) {
			// The loops cover a square and the distance test trims it to a disc. The bounds test
			// has to come first, because the next line reads the cave grid at these coordinates.
			if (!in_bounds_full(y, x) || distance(py, px, y, x) > o) continue;
			if (!(f_info[cave[y][x].feat].flags1 & FF1_FLOOR)) continue;
			cave_set_feat(y, x, FEAT_DEEP_WATER);
		}
	// The new terrain may change what is seen and lit, so both are marked for recalculation once,
	// after the whole area is done.
	p_ptr->update |= PU_VIEW | PU_LITE;
}

static void enlighten(bool more)
{
	wiz_lite_extra();
	if (more) (void)detect_all();
}

// The gift of the worshipper's own deity, stronger for its favoured races.
static void deity_gift(int pgod)
{
	bool fav = favoured(pgod);
	// Numbers 1 to 10 have their own gift; any other number the caller lets through takes the
	// default.
	switch (pgod) {
	case 1:
		msg_print("ヤヴァンナがあなたを助けるべくエントを召喚した！");
		send_ents(fav ? 10 : 5);
		break;
	case 2:
		msg_print("ウルモの力が周囲に溢れた！");
		flood_around(fav ? 10 : 7);
		break;
	case 3:
		msg_print("鍛冶の司アウレがこの階を作り直した！");
		alter_reality();
		break;
	case 4: {
		msg_print("メルコールの力が闇の嵐に集中した！");
		int dir;
		// If no direction is given, the storm is not released, yet the gift counts as given.
		if (get_aim_dir(&dir)) (void)fire_ball(GF_DARK, dir, fav ? 400 : 200, fav ? 5 : 3);
		break;
	}
	case 5:
		msg_print("ティリオンの力で啓蒙を受けた！");
		enlighten(fav);
		break;
	case 6:
		msg_print("アリエンの力で啓蒙を受けた！");
		enlighten(fav);
		break;
	case 7:
		msg_print("タルカスの力が体に流れ込んだ！");
		(void)set_invuln(fav ? 24 : 16);
		break;
	case 8:
		msg_print("突然、西方からの風が周囲に吹き荒れた！");
		(void)mass_genocide(FALSE);
		break;
	case 9:
		msg_print("ヴァルダの力で啓蒙を受けた！");
		enlighten(fav);
		break;
	case 10:
		msg_print("エル・イルヴァタールがあなたをヴァラに変えた！");
		(void)set_mimic(fav ? 20 : 10, MIMIC_VALA);
		break;
	default:
		msg_print("ＲＮＧの力があなたをランダム化した！");
		for (int i = 0; i < 6; i++) {
			// A separate coin for each stat, so the mix varies: all six rise together one time in
			// 64.
			if (rand_int(2)) (void)do_dec_stat(i, 2);
			else (void)do_inc_stat(i);
		}
		break;
	}
}

// The gifts of any deity, by r 1-100.
static void general_gift(int r)
{
	// Ten bands of ten, so each gift has one chance in ten.
	if (r <= 10) {
		// The summon type is a plain number from 4 to 24, and four dice favour the middle: 14
		// comes up about 11 times in 100, 4 or 24 less than once in 1000. Rolling it in its own
		// statement also fixes the order of the random draws, which C++ leaves open between
		// arguments of one call.
		int type = damroll(4, 6);
		summoned_or_not(summon_specific_friendly(py, px, dun_level + rand_int(11) + 5, type, FALSE));
	} else if (r <= 20) {
		msg_print("何かが足下に置かれるのを感じた。");
		acquirement(py, px, 1, TRUE, TRUE);
	} else if (r <= 30) {
		(void)enchant_spell(0, 0, rand_int(3) + 3, 0);
	} else if (r <= 40) {
		// Drawn ahead of the call for the same reason: the first number belongs to the first
		// argument, the second to the other. Both are 1 to 3, while the branch above passes 3 to 5
		// as its third argument.
		int h = rand_int(3) + 1;
		(void)enchant_spell(h, rand_int(3) + 1, 0, 0);
	} else if (r <= 50) {
		(void)fire_explosion(py, px, GF_MAKE_GLYPH, 9, 0);
	} else if (r <= 60) {
		(void)recharge(100);
	} else if (r <= 70) {
		msg_print("誰かが重荷を取り除いてくれたような気がする。");
		(void)remove_all_curse();
	} else if (r <= 80) {
		(void)identify_fully();
	} else if (r <= 90) {
		msg_print("神の力があなたを回復させた！");
		(void)hp_player(5000);
		cure_ills();
		static const int order[6] = { A_STR, A_CON, A_DEX, A_WIS, A_INT, A_CHR };
		for (int s : order) (void)do_res_stat(s);
	} else {
		msg_print("神の力が満ちあふれるのを感じた！");
		for (int i = 0; i < 6; i++) (void)do_inc_stat(i);
	}
}

// Relief comes before gifts: a worshipper low on health or mana has one of them refilled and gets
// nothing more. Otherwise a coin decides between the deity's own gift and a general one, and the
// general gift also stands in when the deity number is not usable.
void great_side_effect(void)
{
	// Percentages of the maximum. A maximum of zero counts as 100, which avoids a division by zero
	// and keeps a character without mana from looking drained.
	int hp = p_ptr->mhp > 0 ? p_ptr->chp * 100 / p_ptr->mhp : 100;
	int mana = p_ptr->msp > 0 ? p_ptr->csp * 100 / p_ptr->msp : 100;
	int r = randint(100);

	if (hp < 40 || mana < 20) {
		// The lower percentage is refilled, whichever of the two raised the alarm: at 35% health
		// and 30% mana it is the mana. A tie goes to health.
		if (mana < hp) {
			p_ptr->csp = p_ptr->msp;
			p_ptr->csp_frac = 0;
			msg_print("頭がハッキリとした。");
			p_ptr->redraw |= PR_MANA;
			p_ptr->window |= PW_SPELL | PW_PLAYER;
		} else {
			p_ptr->chp = p_ptr->mhp;
			p_ptr->chp_frac = 0;
			msg_print("体が癒された。");
			p_ptr->redraw |= PR_HP;
			p_ptr->window |= PW_PLAYER;
		}
		return;
	}

	int pgod = p_ptr->pgod;
	bool own = rand_int(100) < 50;
	// A deity number out of the table has no gift of its own.
	if (own && pgod >= 1 && pgod < MAX_GODS && deity_info[pgod - 1].name) deity_gift(pgod);
	else general_gift(r);
}

// ---------------------------------------------------------------------------
// Nasty and deadly side effects

static void hostile_summon(int level_bonus)
{
	int type = damroll(4, 6);
	summoned_or_not(summon_specific(py, px, dun_level + level_bonus, type));
}

// The effects are added to the time already running, so repeated calls pile up. The bands are not
// quite even: poison covers 1 to 9, the others ten values each, and a roll of 100 matches no
// branch, so nothing happens.
void nasty_side_effect(void)
{
	int r = randint(100);
	if (r <= 9) {
		(void)set_poisoned(p_ptr->poisoned + rand_int(10) + 11);
	} else if (r <= 19) {
		(void)set_confused(p_ptr->confused + rand_int(10) + 11);
	} else if (r <= 29) {
		(void)set_blind(p_ptr->blind + rand_int(10) + 11);
	} else if (r <= 39) {
		(void)set_slow(p_ptr->slow + rand_int(10) + 11);
	} else if (r <= 49) {
		(void)set_cut(p_ptr->cut + rand_int(100) + 11);
	} else if (r <= 59) {
		(void)set_stun(p_ptr->stun + rand_int(110) + 1);
	} else if (r <= 69) {
		msg_print("大きな叫び声が聞こえた！");
		aggravate_monsters(1);
	} else if (r <= 79) {
		(void)set_image(p_ptr->image + rand_int(20) + 21);
	} else if (r <= 89) {
		// Three of the single effects at once, each with its own draw of 11 to 20.
		msg_print("とても気分が悪くなった。");
		(void)set_slow(p_ptr->slow + rand_int(10) + 11);
		(void)set_confused(p_ptr->confused + rand_int(10) + 11);
		(void)set_poisoned(p_ptr->poisoned + rand_int(10) + 11);
	} else if (r <= 99) {
		int type = damroll(4, 6);
		summoned_or_not(summon_specific(py, px, dun_level + rand_int(7) + 1, type));
	}
}

void deadly_side_effect(bool godly)
{
	// Both functions take the same five integers, so the choice is made once here. It matters to
	// the time, disenchantment and trap branches; the rest act alike for either value of godly.
	bool (*explode)(int, int, int, int, int) = godly ? fire_godly_wrath : fire_explosion;
	int r = randint(100);
	if (r <= 10) {
		hostile_summon(20);
	} else if (r <= 20) {
		activate_ty_curse();
	} else if (r <= 30) {
		msg_print("世界が歪んだ！");
		destroy_area(py, px, 9, FALSE);
	} else if (r <= 40) {
		msg_print("身も心も弱ってきて、精気が抜けていくようだ。");
		for (int i = 0; i < 6; i++) (void)dec_stat(i, 5, 1);
	} else if (r <= 50) {
		msg_print("何となく未熟になった感じがする...");
		p_ptr->exp -= p_ptr->exp / 4;
		p_ptr->max_exp -= p_ptr->exp / 4;
		// Has to follow the changes to experience, since it brings the character's level into line
		// with them.
		check_experience();
	} else if (r <= 60) {
		msg_print("これまでの全人生が目の前に浮かんだ。");
		(void)explode(py, px, GF_TIME, 5, 100);
	} else if (r <= 70) {
		msg_print("すべてが灰色っぽくなったような気がする…。");
		(void)explode(py, px, GF_DISENCHANT, 5, 100);
	} else if (r <= 80) {
		msg_print("カチッという大きな音がした...");
		(void)explode(py, px, GF_MAKE_TRAP, 9, 0);
	} else if (r <= 90) {
		msg_print("何かがあなたの脳を破壊しようとした！");
		take_sanity_hit(damroll(10, 10), "怒れる神による精神破壊");
	} else {
		godly_wrath_blast();
	}
}

// ---------------------------------------------------------------------------
// The wrath blast

static const struct {
	// The position in this table is the roll that wrath_resisted switches on, so the order of the
	// entries and the case numbers there must change together.
	int typ;
	cptr text;
} wrath_kinds[10] = {
	{ GF_ACID, "空から酸が降ってきた！" },
	{ GF_ELEC, "空から降ってきた巨大な雷に吹き飛ばされた！" },
	{ GF_POIS, "毒の雲が空から降りてくる！" },
	{ GF_NETHER, "死の力があなたを取り巻いた！" },
	{ GF_WATER, "大量の水が空から降ってきた！" },
	{ GF_CHAOS, "混沌の突風に吹き飛ばされた！" },
	{ GF_SHARDS, "大量の破片が空から落ちてきた！" },
	{ GF_DISENCHANT, "魔法のオーラが弱くなった気がする！" },
	{ GF_TIME, "目まぐるしく点滅する点が一斉に空から降ってきた！" },
	{ GF_METEOR, "巨大な隕石が空から降ってきた！" },
};

// Draws before the blast stops looking for an unresisted element by chance.
#define WRATH_DRAWS_MAX 20

// Water has no resistance of its own here: protection from confusion or from sound counts for it.
// Poison also counts temporary opposition. The default covers rolls 8 and 9 and must stay false,
// or wrath_element could end up with an empty list.
static bool wrath_resisted(int roll)
{
	switch (roll) {
	case 0: return p_ptr->immune_acid;
	case 1: return p_ptr->immune_elec;
	case 2: return p_ptr->resist_pois || p_ptr->oppose_pois;
	case 3: return p_ptr->resist_neth;
	case 4: return p_ptr->resist_conf || p_ptr->resist_sound;
	case 5: return p_ptr->resist_chaos;
	case 6: return p_ptr->resist_shard;
	case 7: return p_ptr->resist_disen;
	default: return FALSE;
	}
}

// Draws until an element gets through, which makes the unresisted ones equally likely. In the
// worst case two of the ten are open, a draw fails with chance 0.8, and all twenty fail about once
// in 87 calls; the list built afterwards then holds at least two entries, so the last draw has a
// valid range.
int wrath_element(void)
{
	for (int i = 0; i < WRATH_DRAWS_MAX; i++) {
		int roll = rand_int(10);
		if (!wrath_resisted(roll)) return roll;
	}
	// Out of draws: one of the unresisted elements alike, as the draws
	// would have found in the end (time and meteors are never resisted).
	int open[10], n = 0;
	for (int roll = 0; roll < 10; roll++)
		if (!wrath_resisted(roll)) open[n++] = roll;
	return open[rand_int(n)];
}

void godly_wrath_blast(void)
{
	int roll = wrath_element();
	msg_print(wrath_kinds[roll].text);
	// Four dice with a third of the level as sides, at least 5. Up to level 17 that is 4 to 20
	// damage; level 50 gives 16 sides and 4 to 64.
	int sides = p_ptr->lev / 3;
	if (sides < 5) sides = 5;
	(void)project(WHO_GOD, 1, py, px, damroll(4, sides), wrath_kinds[roll].typ, PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
}
