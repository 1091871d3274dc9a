// Chaos patrons: their names, the stat each prefers, the table of what each
// gives or takes when a servant reaches a new level, and the rewards
// themselves.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd6.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"

// Picks and carries out what a chaos patron does to its servant, either a reward drawn from that
// patron's row or one the caller names. gain_level_reward is the way in: it draws a slot, may turn
// the reward into a mutation, and otherwise hands the reward number to patron_gift and, if that
// declines, to patron_blow. The patron tables share one index, taken through patron_index.
// multi_rew is shared state: once set, further drawn rewards are turned away until code outside
// these functions clears it, while a reward named by the caller passes regardless.
bool multi_rew;

// The position in this list is the patron's number and also selects the Japanese name, the
// preferred stat and the reward row, so an insertion or a swap here must be repeated in all of
// those tables.
cptr const chaos_patrons[MAX_PATRON] = { "Slortar", "Mabelode", "Chardros", "Hionhurn", "Xiombarg", "Pyaray",
	"Balaan", "Arioch", "Eequor", "Narjhan", "Balo", "Khorne", "Slaanesh", "Nurgle", "Tzeentch", "Khaine" };
cptr const J_chaos_patrons[MAX_PATRON] = { "スローター", "マベロード", "チャードロス", "ハイオンハーン",
	"キシオムバーグ", "ピアレー", "バラン", "アリオッチ", "イーカー", "ナージャン", "バロ", "コーン", "スラーネッシュ",
	"ナーグル", "ティーンチ", "カイン" };

// The stat each patron prefers to raise or lower, -1 for none.
const int chaos_stats[MAX_PATRON] = { A_CON, A_CON, A_STR, A_STR, A_STR, A_INT, A_STR, A_INT, A_CON, A_CHR, -1,
	A_STR, A_CHR, A_CON, A_INT, A_STR };

// The rows of chaos_rewards hold these values as bare numbers, so renumbering an entry silently
// changes what patrons give. Zero is a real reward in a row, but as an argument to
// gain_level_reward it means that nothing was chosen.
enum {
	REWARD_POLYMORPH = 0,
	REWARD_GAIN_EXP = 1,
	REWARD_LOSE_EXP = 2,
	REWARD_GOOD_OBJECT = 3,
	REWARD_GREAT_OBJECT = 4,
	REWARD_CHAOS_WEAPON = 5,
	REWARD_GOOD_OBJECTS = 6,
	REWARD_GREAT_OBJECTS = 7,
	REWARD_TY_CURSE = 8,
	REWARD_SUMMON_FOES = 9,
	REWARD_HI_SUMMON = 10,
	REWARD_CALL_CHAOS = 11,
	REWARD_GAIN_STAT = 12,
	REWARD_LOSE_STAT = 13,
	REWARD_RUIN_STATS = 14,
	REWARD_GAIN_ALL_STATS = 15,
	REWARD_POLY_WOUNDS = 16,
	REWARD_RESTORE = 17,
	REWARD_HURT = 18,
	REWARD_CURSE_WEAPON = 19,
	REWARD_CURSE_ARMOR = 20,
	REWARD_PUNISH = 21,
	REWARD_WRATH = 22,
	REWARD_DESTRUCTION = 23,
	REWARD_GENOCIDE = 24,
	REWARD_MASS_GENOCIDE = 25,
	REWARD_DISPEL = 26,
	REWARD_IGNORE = 32,
	REWARD_UNDEAD_SERVANT = 33,
	REWARD_DEMON_SERVANT = 34,
	REWARD_SERVANT = 35,
};

// Both the row width and the bound of the open draw. The restricted draw in gain_level_reward
// spells out its own 15 and 5, which must add up to this number or it would miss slots or run off
// the row.
#define PATRON_REWARDS 20

// Per patron, the twenty rewards a level-up draws from; the first five are
// reached only by an unrestricted draw.
const s32b chaos_rewards[MAX_PATRON][PATRON_REWARDS] = {
	{ 22, 19, 20, 14, 13, 32, 32, 32, 16, 0, 0, 0, 12, 12, 1, 3, 5, 4, 15, 15 },
	{ 22, 19, 20, 10, 9, 9, 32, 32, 16, 16, 0, 17, 17, 12, 33, 5, 3, 3, 6, 6 },
	{ 22, 22, 18, 21, 10, 9, 32, 32, 23, 33, 24, 25, 25, 26, 3, 5, 6, 6, 15, 15 },
	{ 22, 22, 19, 20, 14, 32, 32, 33, 23, 24, 25, 25, 17, 12, 12, 5, 6, 6, 15, 15 },
	{ 8, 8, 21, 14, 13, 32, 0, 0, 16, 16, 24, 26, 3, 3, 35, 12, 5, 1, 15, 6 },
	{ 22, 8, 21, 10, 10, 32, 32, 32, 16, 0, 0, 34, 17, 12, 12, 5, 11, 3, 4, 7 },
	{ 8, 18, 19, 20, 14, 9, 2, 0, 0, 16, 33, 17, 17, 1, 1, 5, 3, 6, 7, 15 },
	{ 22, 21, 14, 2, 10, 32, 32, 32, 32, 0, 0, 25, 34, 17, 5, 5, 3, 1, 4, 15 },
	{ 22, 8, 21, 19, 14, 32, 32, 0, 0, 16, 3, 3, 35, 17, 1, 12, 5, 6, 4, 15 },
	{ 22, 20, 19, 19, 20, 32, 32, 32, 0, 0, 16, 17, 17, 1, 15, 3, 3, 5, 4, 7 },
	{ 22, 34, 19, 20, 2, 12, 13, 16, 0, 32, 23, 25, 5, 4, 18, 15, 14, 10, 7, 15 },
	{ 22, 18, 18, 10, 10, 32, 32, 32, 35, 34, 0, 16, 17, 3, 3, 5, 6, 6, 4, 7 },
	{ 22, 21, 21, 14, 13, 2, 32, 32, 16, 34, 0, 17, 17, 3, 1, 1, 5, 12, 4, 15 },
	{ 22, 21, 18, 14, 13, 2, 32, 32, 32, 0, 0, 16, 17, 3, 12, 12, 33, 5, 4, 15 },
	{ 22, 19, 20, 14, 13, 2, 32, 0, 0, 0, 0, 16, 17, 5, 4, 12, 12, 1, 1, 15 },
	{ 22, 18, 21, 13, 2, 32, 32, 26, 11, 11, 0, 0, 1, 12, 12, 35, 3, 5, 4, 6 },
};

// The sword a chaos weapon is made of, by a draw below the character's
// level: the first entry whose bound the draw does not exceed.
static const struct {
	// An inclusive bound. The entries must stay in rising order, because the scan stops at the
	// first one that is large enough.
	int upto;
	byte sval;
} chaos_blades[] = {
	{ 0, 4 },
	{ 2, 5 },
	{ 5, 7 },
	{ 7, 8 },
	{ 9, 9 },
	{ 12, 10 },
	{ 14, 11 },
	{ 16, 12 },
	{ 18, 14 },
	{ 19, 15 },
	{ 20, 16 },
	{ 22, 17 },
	{ 24, 18 },
	{ 26, 20 },
	{ 28, 21 },
	{ 29, 22 },
	{ 30, 23 },
	{ 31, 24 },
	{ 32, 25 },
	{ 33, 26 },
	{ 35, 28 },
	{ 36, 29 },
};
#define CHAOS_BLADE_LAST 30 // draws past the list
#define EGO_CHAOS 78

// Summons of one reward; the count is drawn anew before each, so this never
// goes past six.
#define PATRON_SUMMONS_MAX 6

// The patron the record names, kept within the table: a damaged savefile
// must not send the lookups off the end.
static int patron_index(void)
{
	// Read once into a local, so the value tested is the value returned. A number outside the
	// table becomes patron 0, which has a valid entry in each of the lookups.
	int p = p_ptr->chaos_patron;
	return (p >= 0 && p < MAX_PATRON) ? p : 0;
}

static cptr patron_name(void)
{
	int p = patron_index();
	return english_monster ? chaos_patrons[p] : J_chaos_patrons[p];
}

// The three announcing helpers print just the lead-in ending in a colon, so the caller must print
// the spoken line straight after, with no other message between.
static void patron_voice(void)
{
	msg_format("%sの声が響き渡った:", patron_name());
}

static void patron_thunder(void)
{
	msg_format("%sの声が轟き渡った:", patron_name());
}

static void patron_whisper(void)
{
	msg_format("%sの声がささやいた:", patron_name());
}

// For example, a draw of 3 passes the bounds 0 and 2, stops at 5 and yields 7; a draw of 34 stops
// at 35 and yields 28; a draw of 37 or more leaves the loop and yields CHAOS_BLADE_LAST.
byte chaos_blade_sval(int s)
{
	for (const auto &b : chaos_blades)
		if (s <= b.upto) return b.sval;
	return CHAOS_BLADE_LAST;
}

static void chaos_weapon(void)
{
	// The draw runs from 0 to the level less one. A level 1 character can thus get just the first
	// blade, while at level 50 the thirteen draws 37 to 49 all give the last one. When the object
	// table has no such sword, no weapon is dropped.
	s16b k_idx = lookup_kind(TV_SWORD, chaos_blade_sval(rand_int(p_ptr->lev)));
	if (!k_idx) return;
	object_type forge{};
	object_prep(&forge, k_idx);
	// The remainder keeps each bonus between 3 and 12 however deep the level is. At depth 5 the
	// inner sum is 1 to 5, giving 4 to 8; a bonus of 3 needs a sum divisible by 10, so it first
	// appears at depth 10.
	forge.to_h = (s16b)(3 + (rand_int(dun_level) + 1) % 10);
	forge.to_d = (s16b)(3 + (rand_int(dun_level) + 1) % 10);
	random_resistance(&forge, FALSE, rand_int(34) + 5);
	// The chaotic ego only when the table has it.
	if (EGO_CHAOS < max_e_idx) forge.name2 = EGO_CHAOS;
	apply_magic(&forge, dun_level, FALSE, FALSE, FALSE);
	(void)drop_near(&forge, -1, py, px);
}

// The patron's stat with one chance in three, else any.
static int patron_stat(void)
{
	int favourite = chaos_stats[patron_index()];
	// The fallback draw can also land on the favourite, so its full chance is 1/3 + 2/3 × 1/6 =
	// 4/9. A patron marked -1 fails the second test and leaves the six stats equally likely.
	if (rand_int(3) == 0 && favourite >= 0) return favourite;
	return rand_int(6);
}

// Each of the six stats gets its own amount from 11 to 25. The mode goes straight through to
// dec_stat: the wrath passes 0, the other callers 1.
static void ruin_stats(int mode)
{
	for (int i = 0; i < 6; i++) (void)dec_stat(i, rand_int(15) + 11, mode);
}

// The text is used as a format and must hold exactly one %s, for the patron's name.
static void patron_servant(cptr text, int type)
{
	msg_format(text, patron_name());
	if (!summon_specific_friendly(py, px, dun_level, type, FALSE)) msg_print("何も現れなかった...");
}

static void patron_restores(void)
{
	patron_voice();
	msg_print("「立ち上がれ、我が下僕よ！」");
	(void)restore_level();
	cure_ills();
	(void)hp_player(5000);
	for (int i = 0; i < 6; i++) (void)do_res_stat(i);
}

static void patron_punishes(void)
{
	patron_whisper();
	msg_print("「我を怒りしめた罪を償うべし。」");
	// Four equal chances, the third split again by a coin, so armour and weapon are each cursed
	// one time in eight.
	switch (rand_int(4)) {
	case 0: activate_ty_curse(); break;
	case 1: activate_hi_summon(); break;
	case 2:
		if (rand_int(2)) (void)curse_armor();
		else (void)curse_weapon();
		break;
	default: ruin_stats(1); break;
	}
}

// Unlike patron_punishes, which picks one penalty, this applies them in a row. The hit is four
// times the level, 120 at level 30, and the two closing curses are tossed separately, so both or
// neither may fall, each with chance 1/4.
static void patron_wrath(cptr killer)
{
	patron_thunder();
	msg_print("「死ぬがよい、下僕よ！」");
	take_hit(4 * p_ptr->lev, killer);
	ruin_stats(0);
	activate_hi_summon();
	activate_ty_curse();
	if (rand_int(2) == 0) (void)curse_weapon();
	if (rand_int(2) == 0) (void)curse_armor();
}

// Rewards that give things or take them away.
static bool patron_gift(int effect)
{
	switch (effect) {
	case REWARD_GAIN_EXP:
		patron_voice();
		msg_print("「汝は良く行いたり！続けよ！」");
		if (p_ptr->exp < PY_MAX_EXP) {
			// Half the present experience plus 10: 1000 gives 510. The cap is reached at 199980
			// and holds the gain at 100000 from there on. Someone already at PY_MAX_EXP hears the
			// voice but gains nothing.
			s32b ee = p_ptr->exp / 2 + 10;
			if (ee > 100000L) ee = 100000L;
			msg_print("更に経験を積んだような気がする。");
			gain_exp(ee);
		}
		return true;
	case REWARD_LOSE_EXP:
		patron_voice();
		msg_print("「下僕よ、汝それに値せず。」");
		lose_exp(p_ptr->exp / 6);
		return true;
	case REWARD_GOOD_OBJECT:
		patron_whisper();
		msg_print("「余が与えし物を賢明に使うべし。」");
		acquirement(py, px, 1, FALSE, FALSE);
		return true;
	case REWARD_GREAT_OBJECT:
		patron_voice();
		msg_print("「我が与えし物を賢明に使うべし。」");
		acquirement(py, px, 1, TRUE, FALSE);
		return true;
	case REWARD_CHAOS_WEAPON:
		patron_voice();
		msg_print("「汝の行いは貴き剣に値せり。」");
		chaos_weapon();
		return true;
	case REWARD_GOOD_OBJECTS:
		patron_voice();
		msg_print("「汝の行いは貴き報いに値せり。」");
		// Two or three objects.
		acquirement(py, px, rand_int(2) + 2, FALSE, FALSE);
		return true;
	case REWARD_GREAT_OBJECTS:
		patron_voice();
		msg_print("「下僕よ、汝の献身への我が惜しみ無き報いを見るがよい。」");
		acquirement(py, px, rand_int(2) + 2, TRUE, FALSE);
		return true;
	case REWARD_GAIN_STAT:
		msg_format("%sの声が鳴り響いた:", patron_name());
		msg_print("「留まるのだ、下僕よ。余が汝の肉体を鍛えん。」");
		(void)do_inc_stat(patron_stat());
		return true;
	case REWARD_LOSE_STAT:
		patron_voice();
		msg_print("「下僕よ、余は汝に飽みたり。」");
		(void)do_dec_stat(patron_stat(), 2);
		return true;
	case REWARD_RUIN_STATS:
		patron_thunder();
		msg_print("「汝、謙虚たることを学ぶべし！」");
		msg_print("あなたは以前より弱くなった！");
		ruin_stats(1);
		return true;
	case REWARD_GAIN_ALL_STATS:
		patron_voice();
		msg_print("「我がささやかなる賜物を受けとるがよい！」");
		for (int i = 0; i < 6; i++) (void)do_inc_stat(i);
		return true;
	case REWARD_RESTORE: patron_restores(); return true;
	case REWARD_UNDEAD_SERVANT: patron_servant("%sは褒美としてアンデッドの使いをよこした。", SUMMON_UNDEAD); return true;
	case REWARD_DEMON_SERVANT: patron_servant("%sは褒美として悪魔の使いをよこした！", SUMMON_DEMON); return true;
	case REWARD_SERVANT: patron_servant("%sは褒美として使いをよこした！", SUMMON_NO_UNIQUES); return true;
	// False means the number is not a gift; the caller then offers it to patron_blow.
	default: return false;
	}
}

// Rewards that strike the servant or the level.
static bool patron_blow(int effect, cptr killer)
{
	switch (effect) {
	case REWARD_POLYMORPH:
		patron_voice();
		msg_print("「汝、新たなる姿を必要とせり！」");
		do_poly_self();
		return true;
	case REWARD_TY_CURSE:
		patron_thunder();
		msg_print("「下僕よ、汝傲慢なり。」");
		activate_ty_curse();
		return true;
	case REWARD_SUMMON_FOES:
		patron_voice();
		msg_print("「我が下僕たちよ、かの傲慢なる者を倒すべし！」");
		// The fresh count of 2 to 6 is compared at every pass, so two summons are certain and a
		// third follows with chance 4/5, then 3/5, 2/5 and 1/5. All six come about 4 times in 100,
		// far less often than one draw made before the loop would give.
		for (int n = 0; n < PATRON_SUMMONS_MAX && n < rand_int(5) + 2; n++) (void)summon_specific(py, px, dun_level, SUMMON_ANY);
		return true;
	case REWARD_HI_SUMMON:
		patron_voice();
		msg_print("「汝、より強き敵を必要とせり！」");
		activate_hi_summon();
		return true;
	case REWARD_CALL_CHAOS:
		patron_voice();
		msg_print("「死と破壊こそ我が喜びなり！」");
		call_chaos();
		return true;
	case REWARD_POLY_WOUNDS:
		msg_format("%sの力が触れるのを感じた。", patron_name());
		do_poly_wounds();
		return true;
	case REWARD_HURT:
		patron_voice();
		msg_print("「苦しむがよい、無能な愚か者よ！」");
		(void)fire_ball(GF_DISINTEGRATE, 0, 4 * p_ptr->lev, 4);
		// A separate hit on top of the ball, for the same amount: at level 25 both are 100.
		take_hit(4 * p_ptr->lev, killer);
		return true;
	case REWARD_CURSE_WEAPON:
		patron_voice();
		msg_print("「汝、武器に頼ることなかれ。」");
		(void)curse_weapon();
		return true;
	case REWARD_CURSE_ARMOR:
		patron_voice();
		msg_print("「汝、防具に頼ることなかれ。」");
		(void)curse_armor();
		return true;
	case REWARD_PUNISH: patron_punishes(); return true;
	case REWARD_WRATH: patron_wrath(killer); return true;
	// A spared level still returns true: the reward is used up without a word instead of falling
	// through to the stammer.
	case REWARD_DESTRUCTION:
		// Quest levels and the surface are never laid waste.
		if (is_quest(dun_level) || p_ptr->inside_quest || !dun_level) return true;
		patron_voice();
		msg_print("「死と破壊こそ我が喜びなり！」");
		destroy_area(py, px, 25, TRUE);
		return true;
	case REWARD_GENOCIDE:
		patron_voice();
		msg_print("「我、汝の敵を抹殺せん！」");
		(void)genocide(FALSE);
		return true;
	case REWARD_MASS_GENOCIDE:
		patron_voice();
		msg_print("「我、汝の敵を抹殺せん！」");
		(void)mass_genocide(FALSE);
		return true;
	case REWARD_DISPEL:
		msg_format("%sの力が敵を攻撃するのを感じた！", patron_name());
		(void)dispel_monsters(4 * p_ptr->lev);
		return true;
	case REWARD_IGNORE: msg_format("%sはあなたを無視した。", patron_name()); return true;
	default: return false;
	}
}

// 1 in n draws reach the whole row, n by the new level.
int patron_open_draw(int lev)
{
	// 13 must be tested before the multiples of 13, since it is one itself. So 13 gives 2, 26 and
	// 39 give 3, 14 and 28 give 12, and a level such as 20 gives 6.
	if (lev == 13) return 2;
	if (lev % 13 == 0) return 3;
	if (lev % 14 == 0) return 12;
	return 6;
}

void gain_level_reward(int chosen_reward)
{
	if (!chosen_reward) {
		// Applies to drawn rewards alone. The flag is set before anything is handed out, so a
		// level gained through the reward itself cannot draw another one.
		if (multi_rew) return;
		multi_rew = TRUE;
	}

	// Slots count from 1: the open draw gives 1 to 20, the other 6 to 20. At level 20 one of the
	// first five slots comes up with chance 1/6 × 5/20 = 1/24, at level 13 with 1/8.
	int type = rand_int(patron_open_draw(p_ptr->lev)) == 0 ? randint(PATRON_REWARDS) : randint(15) + 5;
	int drawn = chaos_rewards[patron_index()][type - 1];

	char killer[80];
	strnfmt(killer, sizeof(killer), "%sの怒り", patron_name());

	// One drawn reward in six becomes a mutation, and the slot already drawn is dropped. The die
	// is rolled before chosen_reward is looked at, so a chosen reward uses up the same random
	// number.
	if (rand_int(6) == 0 && !chosen_reward) {
		msg_format("%^sは褒美としてあなたを突然変異させた。", patron_name());
		(void)gain_random_corruption(0);
		return;
	}

	int effect = chosen_reward ? chosen_reward : drawn;
	if (patron_gift(effect) || patron_blow(effect, killer)) return;
	// Reached when neither function knows the number. Every number in the rows has a case, so this
	// takes a chosen one such as 27; the figures printed are those of the unused draw, not the
	// chosen number.
	msg_format("%sの声がどもった:", patron_name());
	msg_format("「あー、あー、答えは %d/%d。質問は何？」", type - 1, drawn);
}
