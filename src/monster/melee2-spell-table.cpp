// The monster spell table: one row per spell number, in bit order of
// flags4, flags5 and flags6.
#include "monster/melee2-spell.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "monster/monster2.h"

// Keeps the constant data of the monster spells: how each is announced, how hard it hits, what it
// summons and what the caster learns from it. Macros fill the rows so that spells of one family
// share their wording. A caller turns a spell number into a row with monster_spell_row, hands that
// row to monster_spell_damage with the caster's level and hit points, and asks
// monster_spell_arrival what a blind player hears after a summon.
const char ms_mutter[] = "%^sが何かをつぶやいた。";
// One of the two defaults of monster_spell_arrival. RF6_S_ANIMALS also names it outright, because
// its four calls would otherwise give the text for many.
const char ms_arrive_one[] = "何かが間近に現れた音がする。";
const char ms_arrive_many[] = "多くのものが間近に現れた音がする。";

// The quiet texts heard when a fight between monsters is out of sight.
static const char hear_breath[] = "何かがブレスを吐く音が聞こえた。";
static const char hear_mutter[] = "何かが何かをつぶやいた。";
static const char hear_storm[] = "何かが力強くつぶやいた。";
static const char hear_arrow[] = "奇妙な音が聞こえた。";
// The blind text of the two mind spells. Their MSF_BY_SEEN makes announce use it whenever the
// caster is unseen, so a player who isn't blind gets it too from an invisible monster.
static const char mind_unseen[] = "何かがあなたの精神に念を放っているようだ。";
// Takes two names in a fixed order, the caster first and the target second, as the other m_full
// texts with two names do.
static const char mind_at_monster[] = "%^sは%sをじっと睨んだ";
// Serves its row both as the blind text and as m_quiet. It can hold just the one %^s, since
// announce passes a single name for it.
static const char mutter_scare[] = "%^sが何かをつぶやくと、恐ろしげな音が聞こえた。";
static const char mutter_conf[] = "%^sが何かをつぶやくと、頭を悩ます音がした。";
static const char storm_blind[] = "%^sが何かを力強くつぶやいた。";
static const char arrive_mighty[] = "多くの力強いものが間近に現れた音が聞こえる。";

// Damage formulas.
static constexpr mspell_damage by_hp(int div, int cap) { return { (byte)div, (u16b)cap, 0, 0, 0, 0, 0, 0, 0 }; }
// Builds base + n dice of s sides + level * lmul / ldiv. The default ldiv of 1 lets a row give a
// multiplier alone: dice(10, 6, 0, 1) is 10d6 plus the level, while dice(7, 8, 0, 1, 3) is 7d8
// plus a third of it. Arguments are cut to bytes, so a base of 300 would become 44.
static constexpr mspell_damage dice(int n, int s, int base = 0, int lmul = 0, int ldiv = 1)
{
	// The values go in by position, so their order has to match the fields of mspell_damage. The
	// zeros switch off the hit point part and the random level part.
	return { 0, 0, (byte)n, (byte)s, (byte)lmul, (byte)ldiv, 0, 0, (byte)base };
}
// Builds base plus a random part below level * rmul / rdiv. With rand_lev(3, 1, 16) a level 20
// caster gets 16 + rand_int(60), so 16 to 75. The ratios in the table give a bound of at least 1
// even at level 1; a ratio below one would hand rand_int a 0 there.
static constexpr mspell_damage rand_lev(int rmul, int rdiv, int base) { return { 0, 0, 0, 0, 0, 0, (byte)rmul, (byte)rdiv, (byte)base }; }

// A breath: its element's words make all three texts.
#define BREATH(f, g, div, cap, lrn, words) \
	{ \
		.flag = f, .kind = MSK_BREATH, .flags = MSF_SOUND_BREATH, .gf = g, .dam = by_hp(div, cap), .learn = { lrn, 0 }, \
		.blind = "%^sがブレスを吐いた。", .seen = "%^sが" words "のブレスを吐いた。", .rule = MSR_HEAR, \
		.m_full = "%^sが%sに" words "のブレスを吐いた。", .m_quiet = hear_breath \
	}

// A ball spell of radius r named by its words.
#define BALL(f, g, r, d, lrn, words) \
	{ \
		.flag = f, .kind = MSK_BREATH, .gf = g, .rad = r, .dam = d, .learn = { lrn, 0 }, \
		.seen = "%^sが" words "の呪文を唱えた。", .rule = MSR_HEAR, .m_full = "%^sが%sに向かって" words "の呪文を唱えた。", \
		.m_quiet = hear_mutter \
	}

// A bolt spell named by its words; bolts can be reflected.
#define BOLT(f, g, d, lrn, words) \
	{ \
		.flag = f, .kind = MSK_BOLT, .gf = g, .dam = d, .learn = { lrn, DRS_REFLECT }, .seen = "%^sが" words "の呪文を唱えた。", \
		.rule = MSR_MUTTER, .m_full = "%^sが%sに向かって" words "の呪文を唱えた。" \
	}

// The damage is n six-sided dice with no share of the caster's level: the rows use 1, 3, 5 and 7
// dice, so the strongest does 7 to 42. It flies as a bolt, and the one defence it teaches the
// caster about is reflection.
#define ARROW(f, n) \
	{ \
		.flag = f, .kind = MSK_BOLT, .flags = MSF_SOUND_SHOOT, .gf = GF_ARROW, .dam = dice(n, 6), .learn = { DRS_REFLECT, 0 }, \
		.blind = "%^sが奇妙な音を発した。", .seen = "%^sが矢を放った。", .rule = MSR_HEAR, .m_full = "%^sが%sに矢を放った。", \
		.m_quiet = hear_arrow \
	}

// A summon: calls of the type (a friendly caster's type ft) with its text,
// and the text at a monster when it differs.
#define SUMMON(f, n, t, ft, text, mtext) \
	{ \
		.flag = f, .kind = MSK_SUMMON, .seen = text, .rule = MSR_MUTTER, .calls = n, .type = t, .ftype = ft, .m_summon = mtext \
	}

// A spell with a routine of its own.
#define OTHER(f, fl, lrn, bl, sn, r, full, quiet) \
	{ \
		.flag = f, .kind = MSK_OTHER, .flags = fl, .learn = { lrn, 0 }, .blind = bl, .seen = sn, .rule = r, .m_full = full, \
		.m_quiet = quiet \
	}

// A curse that wounds by its dice.
#define CAUSE(f, n, s, bl, sn, full) \
	{ \
		.flag = f, .kind = MSK_OTHER, .flags = MSF_WAKES, .dam = dice(n, s), .blind = bl, .seen = sn, .rule = MSR_MUTTER, \
		.m_full = full \
	}

// Holds the place of a bit that has no spell behind it. Dropping such a row would shift the later
// ones and pair spell numbers with the wrong rows. cast_at_player returns on MSK_NONE before
// announcing, so choosing one would use up the turn with no text and no effect.
#define NOTHING(f) \
	{ \
		.flag = f, .kind = MSK_NONE, .rule = MSR_NONE \
	}

// There are 32 rows to a flag word, so row 32 is bit 0 of flags5 and row 64 is bit 0 of flags6. A
// new spell has to take the row of its bit. Fields a row leaves out are zero or null, and that has
// a meaning: no rad lets breath_radius pick by race, a null blind text means ms_mutter while an
// empty one means the seen text, no type2 means a single round of summons, and no arrival leaves
// the choice to monster_spell_arrival. The seen text of an MSF_KIN row needs a second %s, which
// announce fills.
const monster_spell monster_spells[MS_COUNT] = {
	// ---- flags4 ----
	OTHER(RF4_SHRIEK, MSF_WAKES, 0, "", "%^sがかん高い金切り声をあげた。", MSR_OWN, "%^sが%sに向かって叫んだ。.", "叫び声が聞こえた。"),
	NOTHING(RF4_MULTIPLY),
	SUMMON(RF4_S_ANIMAL, 1, SUMMON_ANIMAL, SUMMON_ANIMAL, "%^sが魔法で動物を召喚した！", nullptr),
	{ .flag = RF4_ROCKET, .kind = MSK_BREATH, .gf = GF_ROCKET, .rad = 2, .dam = by_hp(4, 800), .learn = { DRS_SHARD, 0 }, .blind = "%^sが何かを射った。", .seen = "%^sがロケットを発射した。", .rule = MSR_HEAR, .m_full = "%^sが%sにロケットを発射した。", .m_quiet = "爆発音が聞こえた！" },
	ARROW(RF4_ARROW_1, 1),
	ARROW(RF4_ARROW_2, 3),
	ARROW(RF4_ARROW_3, 5),
	ARROW(RF4_ARROW_4, 7),
	BREATH(RF4_BR_ACID, GF_ACID, 3, 1600, DRS_ACID, "酸"),
	BREATH(RF4_BR_ELEC, GF_ELEC, 3, 1600, DRS_ELEC, "稲妻"),
	BREATH(RF4_BR_FIRE, GF_FIRE, 3, 1600, DRS_FIRE, "火炎"),
	BREATH(RF4_BR_COLD, GF_COLD, 3, 1600, DRS_COLD, "冷気"),
	BREATH(RF4_BR_POIS, GF_POIS, 3, 800, DRS_POIS, "ガス"),
	BREATH(RF4_BR_NETH, GF_NETHER, 6, 550, DRS_NETH, "地獄"),
	BREATH(RF4_BR_LITE, GF_LITE, 6, 400, DRS_LITE, "閃光"),
	BREATH(RF4_BR_DARK, GF_DARK, 6, 400, DRS_DARK, "暗黒"),
	BREATH(RF4_BR_CONF, GF_CONFUSION, 6, 400, DRS_CONF, "混乱"),
	BREATH(RF4_BR_SOUN, GF_SOUND, 6, 400, DRS_SOUND, "轟音"),
	BREATH(RF4_BR_CHAO, GF_CHAOS, 6, 600, DRS_CHAOS, "カオス"),
	BREATH(RF4_BR_DISE, GF_DISENCHANT, 6, 500, DRS_DISEN, "劣化"),
	BREATH(RF4_BR_NEXU, GF_NEXUS, 3, 250, DRS_NEXUS, "因果混乱"),
	BREATH(RF4_BR_TIME, GF_TIME, 3, 150, 0, "時間逆転"),
	BREATH(RF4_BR_INER, GF_INERTIA, 6, 200, 0, "遅鈍"),
	BREATH(RF4_BR_GRAV, GF_GRAVITY, 3, 200, 0, "重力"),
	BREATH(RF4_BR_SHAR, GF_SHARDS, 6, 400, DRS_SHARD, "破片"),
	BREATH(RF4_BR_PLAS, GF_PLASMA, 6, 150, 0, "プラズマ"),
	BREATH(RF4_BR_WALL, GF_FORCE, 6, 200, 0, "フォース"),
	BREATH(RF4_BR_MANA, GF_MANA, 3, 250, 0, "魔力"),
	{ .flag = RF4_BA_NUKE, .kind = MSK_BREATH, .flags = MSF_SOUND_BREATH, .gf = GF_NUKE, .rad = 2, .dam = dice(10, 6, 0, 1), .learn = { DRS_POIS, 0 }, .seen = "%^sが放射能球を放った。", .rule = MSR_HEAR, .m_full = "%^sが%sに放射能球を放った。", .m_quiet = hear_mutter },
	BREATH(RF4_BR_NUKE, GF_NUKE, 3, 800, DRS_POIS, "放射性廃棄物"),
	{ .flag = RF4_BA_CHAO, .kind = MSK_BREATH, .flags = MSF_SOUND_BREATH, .gf = GF_CHAOS, .rad = 4, .dam = dice(10, 10, 0, 2), .learn = { DRS_CHAOS, 0 }, .blind = "%^sが恐ろしげにつぶやいた。", .seen = "%^sが純粋なカオスを放った。", .rule = MSR_HEAR, .m_full = "%^sが%sに純粋なカオスを放った。", .m_quiet = "何かが恐ろしげにつぶやいた。" },
	BREATH(RF4_BR_DISI, GF_DISINTEGRATE, 3, 300, 0, "分解"),

	// ---- flags5 ----
	BALL(RF5_BA_ACID, GF_ACID, 2, rand_lev(3, 1, 16), DRS_ACID, "アシッド・ボール"),
	BALL(RF5_BA_ELEC, GF_ELEC, 2, rand_lev(3, 2, 9), DRS_ELEC, "サンダー・ボール"),
	BALL(RF5_BA_FIRE, GF_FIRE, 2, rand_lev(7, 2, 11), DRS_FIRE, "ファイア・ボール"),
	BALL(RF5_BA_COLD, GF_COLD, 2, rand_lev(3, 2, 11), DRS_COLD, "アイス・ボール"),
	BALL(RF5_BA_POIS, GF_POIS, 2, dice(12, 2), DRS_POIS, "悪臭雲"),
	BALL(RF5_BA_NETH, GF_NETHER, 2, dice(10, 10, 50, 1), DRS_NETH, "地獄球"),
	{ .flag = RF5_BA_WATE, .kind = MSK_BREATH, .gf = GF_WATER, .rad = 4, .dam = rand_lev(5, 2, 51), .seen = "%^sが流れるような身振りをした。", .rule = MSR_HEAR, .m_full = "%^sが%sに対して流れるような身振りをした。", .m_quiet = hear_mutter, .then = "あなたは渦巻きに飲み込まれた。", .m_then = "%^sは渦巻に飲み込まれた。" },
	{ .flag = RF5_BA_MANA, .kind = MSK_BREATH, .gf = GF_MANA, .rad = 4, .dam = dice(10, 10, 0, 5), .blind = storm_blind, .seen = "%^sが魔力の嵐の呪文を念じた。", .rule = MSR_HEAR, .m_full = "%^sが%sに対して魔力の嵐の呪文を念じた。", .m_quiet = hear_storm },
	{ .flag = RF5_BA_DARK, .kind = MSK_BREATH, .gf = GF_DARK, .rad = 4, .dam = dice(10, 10, 0, 5), .learn = { DRS_DARK, 0 }, .blind = storm_blind, .seen = "%^sが暗黒の嵐の呪文を念じた。", .rule = MSR_HEAR, .m_full = "%^sが%sに対して暗黒の嵐の呪文を念じた。", .m_quiet = hear_storm },
	OTHER(RF5_DRAIN_MANA, MSF_OWN_TEXT | MSF_WAKES, DRS_MANA, "", "%^sに精神エネルギーを吸い取られてしまった！", MSR_OWN,
	    "%^sは精神エネルギーを%sから吸いとった。", nullptr),
	OTHER(RF5_MIND_BLAST, MSF_BY_SEEN | MSF_WAKES, 0, mind_unseen, "%^sがあなたの瞳をじっとにらんでいる。", MSR_OWN,
	    mind_at_monster, nullptr),
	OTHER(RF5_BRAIN_SMASH, MSF_BY_SEEN | MSF_WAKES, 0, mind_unseen, "%^sがあなたの瞳をじっと見ている。", MSR_OWN,
	    mind_at_monster, nullptr),
	CAUSE(RF5_CAUSE_1, 3, 8, nullptr, "%^sがあなたを指さして呪った。", "%^sは%sを指さして呪いをかけた。"),
	CAUSE(RF5_CAUSE_2, 8, 8, nullptr, "%^sがあなたを指さして恐ろしげに呪った。", "%^sは%sを指さして恐ろしげに呪いをかけた。"),
	CAUSE(RF5_CAUSE_3, 10, 15, "%^sが何かを大声で叫んだ。", "%^sがあなたを指さして恐ろしげに呪文を唱えた！",
	    "%^sは%sを指さし、恐ろしげに呪文を唱えた！"),
	CAUSE(RF5_CAUSE_4, 15, 15, "%^sが「死ね！」と叫んだ。", "%^sがあなたを指さして「死ね！」と叫んだ。",
	    "%^sが%sを指差し、「死ね！」と叫んだ。"),
	BOLT(RF5_BO_ACID, GF_ACID, dice(7, 8, 0, 1, 3), DRS_ACID, "アシッド・ボルト"),
	BOLT(RF5_BO_ELEC, GF_ELEC, dice(4, 8, 0, 1, 3), DRS_ELEC, "サンダー・ボルト"),
	BOLT(RF5_BO_FIRE, GF_FIRE, dice(9, 8, 0, 1, 3), DRS_FIRE, "ファイア・ボルト"),
	BOLT(RF5_BO_COLD, GF_COLD, dice(6, 8, 0, 1, 3), DRS_COLD, "アイス・ボルト"),
	NOTHING(RF5_BO_POIS),
	BOLT(RF5_BO_NETH, GF_NETHER, dice(5, 5, 30, 3, 2), DRS_NETH, "地獄の矢"),
	{ .flag = RF5_BO_WATE, .kind = MSK_BOLT, .gf = GF_WATER, .dam = dice(10, 10, 0, 1), .learn = { DRS_REFLECT, 0 }, .seen = "%^sがウォーター・ボルトの呪文を唱えた。", .rule = MSR_MUTTER, .m_full = "%^sが%sに向かってウォーター・ボルトの呪文を唱えた。" },
	{ .flag = RF5_BO_MANA, .kind = MSK_BOLT, .gf = GF_MANA, .dam = rand_lev(7, 2, 51), .learn = { DRS_REFLECT, 0 }, .seen = "%^sが魔力の矢の呪文を唱えた。", .rule = MSR_MUTTER, .m_full = "%^sが%sに向かって魔力の矢の呪文を唱えた。" },
	{ .flag = RF5_BO_PLAS, .kind = MSK_BOLT, .gf = GF_PLASMA, .dam = dice(8, 7, 10, 1), .learn = { DRS_REFLECT, 0 }, .seen = "%^sがプラズマ・ボルトの呪文を唱えた。", .rule = MSR_MUTTER, .m_full = "%^sが%sに向かってプラズマ・ボルトの呪文を唱えた。" },
	BOLT(RF5_BO_ICEE, GF_ICE, dice(6, 6, 0, 1), DRS_COLD, "極寒の矢"),
	{ .flag = RF5_MISSILE, .kind = MSK_BOLT, .gf = GF_MISSILE, .dam = dice(2, 6, 0, 1, 3), .learn = { DRS_REFLECT, 0 }, .seen = "%^sがマジック・ミサイルの呪文を唱えた。", .rule = MSR_MUTTER, .m_full = "%^sが%sに向かってマジック・ミサイルの呪文を唱えた。" },
	OTHER(RF5_SCARE, MSF_WAKES, DRS_FEAR, mutter_scare, "%^sが恐ろしげな幻覚を作り出した。", MSR_MUTTER,
	    "%^sが%sに向かって恐ろしげな幻覚を作り出した。", mutter_scare),
	OTHER(RF5_BLIND, MSF_WAKES, DRS_BLIND, nullptr, "%^sが呪文を唱えてあなたの目をくらました！", MSR_MUTTER,
	    "%sは呪文を唱えて%sの目を焼き付かせた。", nullptr),
	OTHER(RF5_CONF, MSF_WAKES, DRS_CONF, mutter_conf, "%^sが誘惑的な幻覚を作り出した。", MSR_MUTTER,
	    "%^sが%sの前に幻惑的な幻をつくり出した。", mutter_conf),
	OTHER(RF5_SLOW, MSF_WAKES, DRS_FREE, "", "%^sがあなたの筋力を吸い取ろうとした！", MSR_OWN, "%sが%sの筋肉から力を吸いとった。",
	    nullptr),
	OTHER(RF5_HOLD, MSF_WAKES, DRS_FREE, nullptr, "%^sがあなたの目をじっと見つめた！", MSR_OWN, "%^sは%sをじっと見つめた。",
	    nullptr),

	// ---- flags6 ----
	OTHER(RF6_HASTE, 0, 0, nullptr, "%^sが自分の体に念を送った。", MSR_MUTTER, "%^sが自分の体に念を送った。", nullptr),
	OTHER(RF6_HAND_DOOM, MSF_WAKES, 0, "", "%^sが破滅の手を放った！", MSR_OWN, "%^sが%sに<破滅の手>を放った。",
	    "何者かが<破滅の手>を放つのが聞こえた！"),
	OTHER(RF6_HEAL, 0, 0, nullptr, "%^sが自分の傷に集中した。", MSR_MUTTER, "%^sは自分の傷に念を集中した。", nullptr),
	{ .flag = RF6_S_ANIMALS, .kind = MSK_SUMMON, .seen = "%^sが魔法で動物を召喚した！", .rule = MSR_MUTTER, .calls = 4, .type = SUMMON_ANIMAL, .ftype = SUMMON_ANIMAL, .arrival = ms_arrive_one, .m_summon = "%^sが魔法で複数の動物を召喚した！" },
	OTHER(RF6_BLINK, 0, 0, "", "%^sが瞬時に消えた。", MSR_OWN, "%^sが瞬時に消えた。", nullptr),
	OTHER(RF6_TPORT, 0, 0, "", "%^sがテレポートした。", MSR_OWN, "%^sがテレポートした。", nullptr),
	OTHER(RF6_TELE_TO, 0, 0, "", "%^sがあなたを引き戻した。", MSR_NONE, nullptr, nullptr),
	OTHER(RF6_TELE_AWAY, 0, 0, "", "%^sにテレポートさせられた。", MSR_OWN, "%^sは%sをテレポートさせた。", nullptr),
	OTHER(RF6_TELE_LEVEL, 0, DRS_NEXUS, "%^sが何か奇妙な言葉をつぶやいた。", "%^sがあなたの足を指さした。", MSR_NONE, nullptr,
	    nullptr),
	OTHER(RF6_DARKNESS, 0, 0, nullptr, "%^sが暗闇の中で手を振った。", MSR_OWN, "%^sが暗闇の中で手を振った。", nullptr),
	OTHER(RF6_TRAPS, 0, 0, "%^sが何かをつぶやきいて邪悪に微笑んだ。", "%^sが呪文を唱えて邪悪に微笑んだ。", MSR_NONE, nullptr,
	    nullptr),
	OTHER(RF6_FORGET, 0, 0, "", "%^sがあなたの記憶を消去しようとしている。", MSR_NONE, nullptr, nullptr),
	NOTHING(RF6_RAISE_DEAD),
	SUMMON(RF6_S_BUG, 6, SUMMON_BUG, SUMMON_BUG, "%^sは魔法でソフトウェア・バグをプログラムした。",
	    "%^sが魔法でソフトウェア・バグをコーディングした！"),
	SUMMON(RF6_S_RNG, 6, SUMMON_RNG, SUMMON_RNG, "%^sは魔法でＲＮＧをプログラムした。", "%^sが魔法でＲＮＧをコーディングした！"),
	SUMMON(RF6_S_DRAGONRIDER, 1, SUMMON_DRAGONRIDER, SUMMON_DRAGONRIDER, "%^sは魔法で竜騎士を召喚した。",
	    "%^sが魔法で竜騎士を召喚した！"),
	{ .flag = RF6_S_KIN, .kind = MSK_SUMMON, .flags = MSF_KIN, .seen = "%^sは魔法で%sを召喚した。", .rule = MSR_MUTTER, .calls = 6, .type = SUMMON_KIN, .ftype = SUMMON_KIN },
	{ .flag = RF6_S_HI_DEMON, .kind = MSK_SUMMON, .flags = MSF_CYBER, .seen = "%^sが強力なデーモンを召喚した！", .rule = MSR_MUTTER, .calls = 1, .type = SUMMON_HI_DEMON, .ftype = SUMMON_HI_DEMON, .m_summon = "%^sが魔法で強力なデーモンを召喚した！" },
	SUMMON(RF6_S_MONSTER, 1, SUMMON_ANY, SUMMON_NO_UNIQUES, "%^sが魔法で仲間を召喚した！", nullptr),
	SUMMON(RF6_S_MONSTERS, 8, SUMMON_ANY, SUMMON_NO_UNIQUES, "%^sが魔法でモンスターを召喚した！", nullptr),
	SUMMON(RF6_S_ANT, 6, SUMMON_ANT, SUMMON_ANT, "%^sが魔法でアリを召喚した。", "%^sが魔法でアリを召喚した！"),
	SUMMON(RF6_S_SPIDER, 6, SUMMON_SPIDER, SUMMON_SPIDER, "%^sが魔法でクモを召喚した。", "%^sが魔法でクモを召喚した！"),
	SUMMON(RF6_S_HOUND, 6, SUMMON_HOUND, SUMMON_HOUND, "%^sが魔法でハウンドを召喚した。", "%^sが魔法でハウンドを召喚した！"),
	SUMMON(RF6_S_HYDRA, 6, SUMMON_HYDRA, SUMMON_HYDRA, "%^sが魔法でヒドラを召喚した。", "%^sが魔法でヒドラを召喚した！"),
	SUMMON(RF6_S_ANGEL, 1, SUMMON_ANGEL, SUMMON_ANGEL, "%^sが魔法で天使を召喚した！", nullptr),
	SUMMON(RF6_S_DEMON, 1, SUMMON_DEMON, SUMMON_DEMON, "%^sは魔法で混沌の宮廷から悪魔を召喚した！",
	    "%^sが魔法で混沌の宮廷から悪魔を召喚した！"),
	SUMMON(RF6_S_UNDEAD, 1, SUMMON_UNDEAD, SUMMON_UNDEAD, "%^sが魔法でアンデッドの強敵を召喚した！", nullptr),
	SUMMON(RF6_S_DRAGON, 1, SUMMON_DRAGON, SUMMON_DRAGON, "%^sが魔法でドラゴンを召喚した！", nullptr),
	{ .flag = RF6_S_HI_UNDEAD, .kind = MSK_SUMMON, .seen = "%^sが魔法で強力なアンデッドを召喚した！", .rule = MSR_MUTTER, .calls = 8, .type = SUMMON_HI_UNDEAD, .ftype = SUMMON_HI_UNDEAD_NO_UNIQUES, .arrival = "間近で何か多くのものが這い回る音が聞こえる。" },
	{ .flag = RF6_S_HI_DRAGON, .kind = MSK_SUMMON, .seen = "%^sが魔法で古代ドラゴンを召喚した！", .rule = MSR_MUTTER, .calls = 8, .type = SUMMON_HI_DRAGON, .ftype = SUMMON_HI_DRAGON_NO_UNIQUES, .arrival = arrive_mighty },
	{ .flag = RF6_S_WRAITH, .kind = MSK_SUMMON, .flags = MSF_HOSTILE, .seen = "%^sが魔法で幽鬼を召喚した！", .rule = MSR_MUTTER, .calls = 8, .type = SUMMON_WRAITH, .ftype = SUMMON_WRAITH, .arrival = "不死の者が近くに現れるのが聞こえた。" },
	{ .flag = RF6_S_UNIQUE, .kind = MSK_SUMMON, .seen = "%^sが魔法で特別な強敵を召喚した！", .rule = MSR_MUTTER, .calls = 8, .type = SUMMON_UNIQUE, .ftype = SUMMON_HI_UNDEAD_NO_UNIQUES, .type2 = SUMMON_HI_UNDEAD, .arrival = arrive_mighty },
};

// Indexes the table by the distance from MS_FIRST, which holds only while the rows keep bit order.
// A number outside the table gives nullptr; rule that out before passing the result on, as
// monster_spell_damage and monster_spell_arrival read the row unchecked.
const monster_spell *monster_spell_row(int spell)
{
	if (spell < MS_FIRST || spell >= MS_FIRST + MS_COUNT) return nullptr;
	// For example, MS_FIRST + 37 gives row 37, which is bit 5 of flags5, RF5_BA_NETH.
	return &monster_spells[spell - MS_FIRST];
}

// Adds up the parts a row has. A part whose leading field is zero is skipped, so a row without
// damage gives 0 and draws no random numbers. cast_at_player passes the caster's current hit
// points, so a wounded breather hits softer. RF5_BO_NETH, which is 30 + 5d5 + level * 3 / 2, does
// 80 to 100 from a level 30 caster.
int monster_spell_damage(const monster_spell *s, int rlev, int hp)
{
	const mspell_damage &d = s->dam;
	int dam = d.base;
	// Divides first, then caps: with 3 and 1600 a breath does 300 at 900 hit points, and 1600
	// rather than 2000 at 6000.
	if (d.hdiv) dam += MIN(hp / d.hdiv, (int)d.hcap);
	if (d.dn) dam += damroll(d.dn, d.ds);
	// Multiplying before dividing loses less to rounding: 3 / 2 at level 5 gives 15 / 2 = 7, where
	// dividing first would give 6. The lmul test also guards the division, as by_hp and rand_lev
	// leave ldiv at 0.
	if (d.lmul) dam += rlev * d.lmul / d.ldiv;
	// The bound itself is never added, as rand_int(n) gives 0 to n - 1. The rmul test keeps a zero
	// rdiv out of the division.
	if (d.rmul) dam += rand_int(rlev * d.rmul / d.rdiv);
	return dam;
}

cptr monster_spell_arrival(const monster_spell *s)
{
	if (s->arrival) return s->arrival;
	// Goes by the calls tried, not by how many came: a six-call summon that brought one monster
	// still sounds like many.
	return s->calls > 1 ? ms_arrive_many : ms_arrive_one;
}
