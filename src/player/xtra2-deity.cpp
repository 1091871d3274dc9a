// Deities: their records, the favours a high standing grants on every bonus
// computation, and the anger a low standing risks in the dungeon.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells1.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

// A deity is a number from 1 up, used less one as the index into the records, the gift flags and
// the gift texts. god_effect turns grades 8 to 10 into favour levels 1 to 3 for god_bonus, which
// adds the gifts to the character, and hands 0 to 7 to deity_anger, which may punish. old_badness
// carries the last grade between calls, so texts tied to a change of grade are not repeated.
// deity_flags reads the same gift flags into a caller's array without touching the character.
const deity deity_info[MAX_GODS] = {
	{ "Yavanna", "ヤヴァンナ", "森", 2, 0, 255, 255, "木々を司るヴァラ。彼女は信奉者を寒さから守ります。" },
	{ "Ulmo", "ウルモ", "水", 3, 0, 255, 255, "海を司るヴァラ。彼は守るに足る人物を毒と轟音から守ります。" },
	{ "Aule", "アウレ", "大地", 3, 0, 255, 255,
	    "鍛冶を司るヴァラであり、大地と関連があります。彼の信奉者は大地を自由\n"
	    "に歩くことができ、大地の破片により危害を受けることはありません。" },
	{ "Melkor", "メルコール", "闇", 9, 0, 255, 255,
	    "そう、かれこそモルゴスであり、あなたが倒そうとしている敵です。\n"
	    "それでも彼を信仰することはできます。彼の信奉者は能力を保持することが\n"
	    "でき、さまざまな闇の力から守られます。" },
	{ "Tilion", "ティリオン", "月", 4, 0, 255, 255,
	    "月の舵を取るマイア。彼の信奉者は闇や闇に住まう者を恐れることはありま\n"
	    "せん。" },
	{ "Arien", "アリエン", "太陽", 3, 0, 255, 255,
	    "太陽の船を航海させるマイア。彼女の信奉者は昼の間、何も恐れることはあ\n"
	    "りません。" },
	{ "Tulkas", "トゥルカス", "怒り", 8, 0, 255, 255,
	    "怒れるヴァラ。彼の信奉者は強力な戦士であり、戦において惑わされること\n"
	    "はありません。" },
	{ "Manwe", "マンウェ", "風", 5, 0, 255, 255,
	    "風を司るヴァラ。彼の信奉者は超自然的な優雅さと素早さをもって動くこと\n"
	    "ができます。" },
	{ "Varda", "ヴァルダ", "星", 4, 0, 255, 255, "星々の妃と呼ばれるヴァラ。彼女の信奉者は鋭く明晰な精神を持ちます。" },
	{ "Iluvatar", "イルヴァタール", "存在", 2, 1, 255, 255,
	    "イルヴァタールという名でも知られている彼こそ創造者であり、存在の神で\n"
	    "す。彼の信奉者は死ぬべき定めの存在を超えた知識を与えられます。しかし\n"
	    "生命と強く結びつけられるため、直接的に他の存在を殺すことは困難になり\n"
	    "ます。" },
	{ "The RNG", "ＲＮＧ", "無秩序", 9, 1, 255, 255,
	    "混沌の神。彼は転がるさいころの目と同じくらい予知不可能で\n"
	    "不合理な存在です。" },
	{ nullptr, nullptr, nullptr, 0, 0, 255, 255, nullptr },
};

// The grade seen by the last call; the first call always counts as a change.
static int old_badness = -1000;

// The abilities of each favour level by deity (flags1..flags5, esp); the
// levels add up.
static constexpr u32b deity_gifts[MAX_GODS][3][6] = {
	{ { 0, TR2_RES_COLD }, {}, { 0, TR2_IM_COLD } },
	{ { 0, 0, TR3_SLOW_DIGEST }, { 0, TR2_RES_POIS }, { 0, TR2_RES_SOUND } },
	{ { 0, TR2_FREE_ACT, TR3_FEATHER }, { 0, 0, TR3_REGEN }, { 0, TR2_RES_SHARDS } },
	{ { 0, TR2_RES_DARK | TR2_SUST_STR | TR2_SUST_CON | TR2_HOLD_LIFE, TR3_AGGRAVATE },
	    { 0, 0, TR3_SEE_INVIS, 0, 0,
	        ESP_ORC | ESP_TROLL | ESP_DEMON | ESP_UNDEAD | ESP_EVIL | ESP_GOOD | ESP_SPIDER },
	    { 0, TR2_RES_DISEN | TR2_RES_CHAOS } },
	{ { 0, 0, TR3_LITE1 }, { 0, TR2_RES_DARK }, { 0, TR2_HOLD_LIFE } },
	{ { 0, 0, TR3_LITE1 }, { 0, TR2_RES_LITE }, { 0, 0, TR3_REGEN } },
	{ {}, {}, { 0, TR2_FREE_ACT | TR2_RES_BLIND | TR2_RES_CONF } },
	{ { 0, TR2_SUST_DEX | TR2_RES_SOUND | TR2_FREE_ACT }, {}, {} },
	{ { 0, TR2_SUST_INT | TR2_SUST_WIS, 0, 0, 0, ESP_ALL }, {}, { 0, TR2_RES_BLIND | TR2_RES_CONF | TR2_RES_FEAR } },
	{ { 0, 0, TR3_LITE1 | TR3_REGEN }, { 0, 0, TR3_LITE1 | TR3_REGEN }, { 0, 0, TR3_LITE1 | TR3_REGEN } },
	{},
	{},
};

// What each favour level says when it is granted ("" for nothing).
static cptr const deity_gift_text[MAX_GODS][3] = {
	{ "あなたの体は寒さに強くなった。", "", "あなたの体は寒さに非常に強くなった。" },
	{ "体が少し変化した。", "毒から身を守られている。", "轟音から身を守られている。" },
	{ "大地と一つになるのを感じた。", "再生能力が高まった。", "破片への耐性を得た。" },
	{ "邪悪が心の中に浸透するのを感じた。", "獲物の存在を感じる。", "体が丈夫になった。" },
	{ "銀色の光を体から発するようになった。", "闇への耐性が高まるのを感じた。", "生命の力が強くなるのを感じた。" },
	{ "聖なるオーラを体から発するようになった。", "光への耐性が高まるのを感じた。", "再生能力が高まった。" },
	{ "怒りがわき上がるのを感じた。", "より力強く、素早くなった。", "敵の小細工から身を守れるようになった。" },
	{ "風と一つになるのを感じた。", "器用になった。", "素早くなった。" },
	{ "精神に新たな分析の力が芽生えた。", "知性が高まり、賢明になった。", "明鏡止水の境地に到達した。" },
	{ "永遠の存在たる印を付けられた。", "", "" },
	{ "ランダム化された。", "", "" },
	{ "", "", "" },
};

// Levels above 3 count as 3, and a level of 0 or below leaves f as it was. Deity 2 at level 2
// gives slow digestion from its first row and poison resistance from its second.
void deity_flags(int pgod, int level, u32b f[6])
{
	if (pgod < 1 || pgod > MAX_GODS) return;
	for (int l = 0; l < level && l < 3; l++)
		for (int w = 0; w < 6; w++) f[w] |= deity_gifts[pgod - 1][l][w];
}

// The stat and combat gifts of one favour level.
static void deity_numbers(int pgod, int l)
{
	// l is a single level, not the total, because god_bonus calls this once for each level
	// reached. Deity 8 at level 3 thus gets dexterity +1 from the second call and speed +7 from
	// the third.
	switch (pgod) {
	case 7:
		if (l == 1) bonus_add(&p_ptr->shero, 200);
		if (l == 2) {
			bonus_stat(A_STR, 1);
			bonus_stat(A_DEX, 1);
		}
		break;
	case 8:
		if (l == 2) bonus_stat(A_DEX, 1);
		if (l == 3) bonus_add(&p_ptr->pspeed, 7);
		break;
	case 9:
		if (l == 2) {
			bonus_stat(A_INT, 1);
			bonus_stat(A_WIS, 1);
		}
		break;
	default: break;
	}
}

// The numbers are added to what is already there, so repeated calls pile up unless the bonuses are
// reset in between. verbose affects only the texts.
void god_bonus(int pgod, int level, bool verbose)
{
	if (pgod < 1 || pgod > 11) return;
	// The creator and the chaos god give the same at every level.
	if (pgod == 10) {
		if (verbose) msg_print(deity_gift_text[9][0]);
		// This branch does not read deity_gifts, where the same two abilities stand as flags for
		// deity_flags; a change here must be made there too.
		p_ptr->lite = TRUE;
		p_ptr->regenerate = TRUE;
		bonus_stat(A_INT, 15);
		bonus_stat(A_WIS, 15);
		bonus_stat(A_CHR, 15);
		bonus_hit(-50);
		bonus_dam(-50);
		return;
	}
	if (pgod == 11) {
		if (verbose) msg_print(deity_gift_text[10][0]);
		const int order[6] = { A_STR, A_DEX, A_CON, A_INT, A_WIS, A_CHR };
		// Rand_div(6) gives 0 to 5, so each stat moves by -3 to +2, rolled anew on every call.
		for (int s : order) bonus_stat(s, Rand_div(6) - 3);
		return;
	}
	for (int l = 1; l <= level && l <= 3; l++) {
		cptr text = deity_gift_text[pgod - 1][l - 1];
		if (verbose && *text) msg_print(text);
		const u32b *f = deity_gifts[pgod - 1][l - 1];
		apply_flags(f[0], f[1], f[2], f[3], f[4], f[5], 0, 0, 0, 0, 0);
		deity_numbers(pgod, l);
	}
}

// "The voice of the god rang out:"
static void deity_voice(cptr name)
{
	msg_format("%sの声が響き渡った:", name);
}

// A low standing: the deity may strike while the character is in a dungeon.
static void deity_anger(int grade, cptr name, bool changed)
{
	switch (grade) {
	case 7:
		if (changed) {
			deity_voice(name);
			msg_format("我に仕えたいと申すか、%sよ？よかろう、精励せよ！", player_name);
		}
		break;
	case 6:
		// The roll is made only when the grade has changed. From grade 5 down every call rolls,
		// with the odds rising from 1 in 1500 to 1 in 100 at grade 0.
		if (changed && !rand_int(2000)) {
			deity_voice(name);
			msg_format("%sよ、今こそ名誉ある義務を果たす時だ！", player_name);
		}
		break;
	case 5:
		if (!rand_int(1500)) {
			deity_voice(name);
			msg_format("%sよ、汝が我を無視し続けるのは気に入らぬ！", player_name);
			take_hit(5, "神の怒り");
		}
		break;
	case 4:
		if (!rand_int(1000)) {
			msg_format("%sが怠慢の罪であなたを打ち据えた！", name);
			godly_wrath_blast();
		}
		break;
	case 3:
		if (!rand_int(800)) {
			msg_format("%sの悪意に攻撃された！", name);
			bonus_add(&p_ptr->paralyzed, 10);
			bonus_add(&p_ptr->confused, 10);
			p_ptr->redraw |= PR_CONFUSED | PR_STATE;
			// Shows the new state at once. update_stuff clears PU_BONUS before it runs the bonus
			// work, so a call from within that work does not start it again unless the bit has
			// been set anew.
			handle_stuff();
		}
		break;
	case 2:
		if (!rand_int(500)) {
			msg_print("恐ろしい考えが頭を満たし、精神が歪んだ。");
			bonus_add(&p_ptr->paralyzed, 15);
			bonus_add(&p_ptr->confused, 15);
			bonus_add(&p_ptr->stun, 15);
			bonus_add(&p_ptr->image, 15);
			p_ptr->redraw |= PR_STUN | PR_CONFUSED | PR_STATE;
			handle_stuff();
		}
		break;
	case 1:
		if (!rand_int(200)) {
			deity_voice(name);
			msg_format("軽率な汝には呪いこそふさわしい、%s！", player_name);
			take_hit(damroll(5, 5), "神の怒り.");
		}
		break;
	case 0:
		if (!rand_int(100)) {
			deity_voice(name);
			msg_format("汝が我を選びしは我を捨てんがためか、%s？ならば死ね！", player_name);
			deadly_side_effect(TRUE);
		}
		break;
	default: break;
	}
}

cptr deity_name(int pgod)
{
	// The limit of 11 keeps out the null record that closes the table; a number without a deity
	// gives an empty string.
	if (pgod < 1 || pgod > 11) return "";
	return english_monster ? deity_info[pgod - 1].name : deity_info[pgod - 1].jname;
}

// Favours hold on the surface too; only grades 0 to 7 depend on dun_level. Their early return
// leaves old_badness alone, so a fall from 8 to 7 on the surface still counts as a change on the
// first call in the dungeon and brings the greeting then. A grade outside 0 to 10 has no effect
// but is recorded.
void god_effect(int pgod, int grade)
{
	cptr name = deity_name(pgod);
	bool changed = grade != old_badness;
	if (grade >= 8 && grade <= 10) {
		god_bonus(pgod, grade - 7, changed);
	} else if (grade >= 0 && grade <= 7) {
		// On the surface the deity neither strikes nor notes the grade.
		if (!dun_level) return;
		deity_anger(grade, name, changed);
	}
	old_badness = grade;
}
