// Corruptions: lasting changes of body and mind, one bit each in three
// words. They are gained, lost and listed here; the derived state reads the
// third word and the powers list the first.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "player/player.h"
#include "player/xtra1.h"

// A corruption is a number from 0 up, serving both as index into the table and, split by 32, as
// word and bit in the player record. Gaining and losing pick a number through a weighted slot,
// flip its bit, request PU_BONUS and run handle_stuff, so the derived state has caught up when
// they return. Gaining also walks the exclusions and takes away what cannot stay beside the new
// one. The listing and flag functions only read the bits.
struct corruption {
	byte first_slot; // slots first_slot .. the next corruption's first - 1
	// gain and loss are null in the first 32 entries, so printing them needs a check of the number
	// or the pointer; dump is set in every entry.
	cptr gain, loss, dump;
};

// muta1 (bits 0-31), muta2, muta3, in bit order. The powers of the first
// word announce themselves through the power list and have no texts here.
static const corruption corruptions[CORRUPTIONS] = {
	{ 0, nullptr, nullptr, "あなたは酸を吹きかけることができる。(ダメージ レベルX1)" },
	{ 4, nullptr, nullptr, "あなたは炎のブレスを吐くことができる。(ダメージ レベルX2)" },
	{ 7, nullptr, nullptr, "あなたの睨みは催眠効果をもつ。" },
	{ 9, nullptr, nullptr, "あなたは念動力をもっている。" },
	{ 11, nullptr, nullptr, "あなたは自分の意思でテレポートできる。" },
	{ 14, nullptr, nullptr, "あなたは精神攻撃を行える。" },
	{ 16, nullptr, nullptr, "あなたは自分の意思で強い放射線を発生することができる。" },
	{ 18, nullptr, nullptr, "あなたは吸血鬼のように敵から生命力を吸収することができる。" },
	{ 20, nullptr, nullptr, "あなたは近くにある貴金属をかぎ分けることができる。" },
	{ 23, nullptr, nullptr, "あなたは近くのモンスターの存在をかぎ分けることができる。" },
	{ 27, nullptr, nullptr, "あなたは短い距離をテレポートできる。" },
	{ 30, nullptr, nullptr, "あなたは硬い岩を食べることができる。" },
	{ 32, nullptr, nullptr, "あなたは他の者と場所を入れ替わることができる。" },
	{ 34, nullptr, nullptr, "あなたは身の毛もよだつ叫び声を発することができる。" },
	{ 37, nullptr, nullptr, "あなたは明るい光を放つことができる。" },
	{ 40, nullptr, nullptr, "あなたは邪悪な魔法の危険を感じとることができる。" },
	{ 42, nullptr, nullptr, "あなたは自分の意思で狂乱戦闘状態になることができる。" },
	{ 45, nullptr, nullptr, "あなたは自分の意志で変化できる。" },
	{ 46, nullptr, nullptr, "あなたは通常アイテムを金に変えることができる。" },
	{ 48, nullptr, nullptr, "あなたは周囲にキノコを生やすことができる。" },
	{ 49, nullptr, nullptr, "あなたは元素の攻撃に対して身を硬くすることができる。" },
	{ 52, nullptr, nullptr, "あなたは周囲のダンジョンを崩壊させることができる。" },
	{ 55, nullptr, nullptr, "あなたは魔法のエネルギーを自分の物として使用できる。" },
	{ 56, nullptr, nullptr, "あなたは自分に影響を与える魔法の力を感じることができる。" },
	{ 58, nullptr, nullptr, "あなたは集団的生殖不能を起こすことができる。" },
	{ 59, nullptr, nullptr, "あなたは攻撃した後身を守るため逃げることができる。" },
	{ 61, nullptr, nullptr, "あなたは混乱と盲目を引き起こす放射能を発生することができる。" },
	{ 64, nullptr, nullptr, "あなたは闇のスピアを作り出すことができる。" },
	{ 67, nullptr, nullptr, "あなたは街とダンジョンの間を行き来することができる。" },
	{ 69, nullptr, nullptr, "あなたは邪悪なモンスターを地獄に落とすことができる。" },
	{ 70, nullptr, nullptr, "あなたは敵を触って凍らせることができる。" },
	{ 72, nullptr, nullptr, "あなたはアイテムを力強く投げることができる。" },

	{ 74, "あなたは狂暴化の発作を起こすようになった！", "凶暴化の発作にさらされなくなった！",
	    "あなたは肉体野獣化の発作を起こす。" },
	{ 75, "信じられないくらい臆病になった！", "もう信じがたいほど臆病ではなくなった！", "あなたは時々臆病になる。" },
	{ 76, "あなたの位置は非常に不確定になった。", "あなたの位置はより確定的になった。",
	    "あなたはランダムにテレポートする。" },
	{ 77, "あなたはアルコールを分泌するようになった。", "あなたはアルコールを分泌しなくなった！",
	    "あなたの体はアルコールを分泌する。" },
	{ 78, "あなたは幻覚を引き起こす精神錯乱に冒された。", "幻覚をひき起こす精神障害を起こさなくなった！",
	    "あなたは幻覚を引き起こす精神錯乱に冒されている。" },
	{ 79, "あなたは制御不能な強烈な屁をこくようになった。", "もう強烈な屁はこかなくなった。",
	    "あなたは制御できない強烈な屁をこく。" },
	{ 80, "サソリの尻尾が生えてきた！", "サソリの尻尾がなくなった！", "あなたはサソリの尻尾が生えている。" },
	{ 82, "額から角が生えてきた！", "額から角が消えた！", "あなたは角が生えている。" },
	{ 84, "口が鋭く強いクチバシに変化した！", "口が普通に戻った！", "あなたはクチバシが生えている。" },
	{ 86, "悪魔を引き付けるようになった。", "デーモンを引き寄せなくなった。", "あなたはデーモンを引きつける。" },
	{ 88, "あなたは制御不能な魔法のエネルギーを発生するようになった。",
	    "制御不能な魔法のエネルギーを発生しなくなった。", "あなたは制御不能な魔法のエネルギーを発している。" },
	{ 89, "あなたは躁鬱質になった。", "躁鬱質でなくなった。", "あなたはランダムに早く動いたり遅く動いたりする。" },
	{ 91, "恐ろしい力があなたの背後に潜んでいる気がする。", "背後に恐ろしい力を感じなくなった。",
	    "あなたは時々近くのモンスターを消滅させる。" },
	{ 93, "あなたはウンゴリアントに奇妙な親しみを覚えるようになった。", "世界が明るいと感じる。",
	    "あなたは時々周囲の光を吸収して栄養にする。" },
	{ 94, "あなたの鼻は伸びて象の鼻のようになった。", "鼻が普通の長さに戻った。", "あなたは象のような鼻を持っている。" },
	{ 96, "動物を引き付けるようになった。", "動物を引き寄せなくなった。", "あなたは動物を引きつける。" },
	{ 97, "邪悪な触手が体の両側に生えてきた。", "触手が消えた。", "あなたは邪悪な触手を持っている。" },
	{ 98, "周囲の空間が不安定になった気がする。", "周囲の空間が安定した気がする。",
	    "あなたはしばしば純カオスに包まれる。" },
	{ 99, "あなたは奇妙なほど普通になった気がする。", "普通に奇妙な感じがする。",
	    "あなたは変異していたが、回復してきている。" },
	{ 102, "あなたは幽体化したり実体化したりするようになった。", "あなたは物質世界にしっかり存在している。",
	    "あなたの肉体は幽体化したり実体化したりする。" },
	{ 103, "あなたはカオスの力が古い傷に入り込んでくるのを感じた。", "古い傷からカオスの力が去っていった。",
	    "あなたの健康はカオスの力に影響を受ける。" },
	{ 104, "あなたは突然おぞましい衰弱病にかかった。", "おぞましい衰弱病が治った！",
	    "あなたは衰弱する恐ろしい病気にかかっている。" },
	{ 105, "あなたはドラゴンを引きつけるようになった。", "ドラゴンを引き寄せなくなった。",
	    "あなたはドラゴンを引きつける。" },
	{ 106, "あなたの思考は突然おかしな方向に向き始めた。", "思考が退屈な方向に戻った。",
	    "あなたの精神はランダムに拡大したり縮小したりしている。" },
	{ 108, "胃袋がピクピクしはじめた。", "胃が痙攣しなくなった。", "あなたの胃は非常にむかむかする。" },
	{ 109, "あなたはカオスの守護悪魔の注意を惹くようになった。", "混沌の神々の興味を惹かなくなった。",
	    "あなたはカオスの守護悪魔から褒美をうけとる。" },
	{ 111, "あなたは現実が紙のように薄いと感じるようになった。", "物質世界に捕らわれている気がする。",
	    "あなたはしばしば他の「影」に迷い込む。" },
	{ 112, "あなたは突然パラノイアになった気がする。", "パラノイアでなくなった。", "あなたは敵に関する警告を感じる。" },
	{ 114, "あなたは祝福され、無敵状態になる発作を起こすようになった。", "無敵状態の発作を起こさなくなった。",
	    "あなたは時々負け知らずな気分になる。" },
	{ 115, "魔法の治癒の発作を起こすようになった。", "魔法の治癒の発作に襲われなくなった。",
	    "あなたは時々血が筋肉にどっと流れる。" },
	{ 117, "痛みを伴う精神明瞭化の発作を起こすようになった。", "痛みを伴う精神明瞭化の発作に襲われなくなった。",
	    "あなたは時々頭に血がどっと流れる。" },
	{ 118, "あなたの脚は長さが四倍になった。", "脚が元の大きさに戻った。", "あなたはよくつまづいて物を落とす。" },

	{ 119, "超人的に強くなった！", "筋肉が普通に戻った。", "あなたは超人的に強い。(腕力+4)" },
	{ 122, "筋肉が弱ってしまった...", "筋肉が普通に戻った。", "あなたは虚弱だ。(腕力-4)" },
	{ 125, "あなたの脳は生体コンピュータに進化した！", "脳が普通に戻った。",
	    "あなたの脳は生体コンピュータだ。(知能＆賢さ+4)" },
	{ 128, "脳が萎縮してしまった...", "脳が普通に戻った。", "あなたは精神薄弱だ。(知能＆賢さ-4)" },
	{ 131, "並外れてタフになった。", "普通の丈夫さに戻った。", "あなたは非常にタフだ。(耐久+4)" },
	{ 133, "あなたは気持ち悪いくらい太った！", "奇跡的なダイエットに成功した！",
	    "あなたは極端に太っている。(耐久+2,スピード-2)" },
	{ 135, "アルビノになった！弱くなった気がする...", "アルビノでなくなった！", "あなたはアルビノだ。(耐久-4)" },
	{ 137, "あなたの肉体は腐敗する病気に冒された！", "肉体を腐敗させる病気が治った！",
	    "あなたの肉体は腐敗している。(耐久-2,魅力-1)" },
	{ 140, "声が間抜けなキーキー声になった！", "声質が普通に戻った。", "あなたの声は間抜けなキーキー声だ。(魅力-4)" },
	{ 142, "のっぺらぼうになった！", "顔に目鼻が戻った。", "あなたはのっぺらぼうだ。(魅力-1)" },
	{ 144, "心の安らぐ幻影を映し出すようになった。", "心が安らぐ幻影を映し出さなくなった。", "あなたは幻影に覆われている。" },
	{ 145, "新たに二つの目が出来た！", "余分な目が消えてしまった！", "あなたは余分に二つの目を持っている。(探索+15)" },
	{ 148, "魔法への耐性がついた。", "魔法に弱くなった。", "あなたは魔法への耐性をもっている。" },
	{ 150, "あなたは奇妙な音を立て始めた！", "奇妙な音を立てなくなった！", "あなたは変な音を発している。(隠密-3)" },
	{ 153, "赤外線視力が増した。", "赤外線視力が落ちた。", "あなたは素晴らしい赤外線視力を持っている。(+3)" },
	{ 156, "新たに二本の足が生えてきた！", "余分な脚が消えてしまった！",
	    "あなたは余分に二本の足が生えている。(加速+3)" },
	{ 158, "足が短い突起になってしまった！", "脚の長さが普通に戻った。", "あなたの足は短い突起だ。(加速-3)" },
	{ 160, "血管を電流が流れ始めた！", "体を電流が流れなくなった。", "あなたの血管には電流が流れている。" },
	{ 162, "あなたの体は炎につつまれている。", "体が炎に包まれなくなった。", "あなたの体は炎につつまれている。" },
	{ 164, "気持ち悪いイボイボが体中にできた！", "イボイボが消えた！", "あなたの肌はイボに被われている。(魅力-2, AC+5)" },
	{ 167, "肌が黒い鱗に変わった！", "鱗が消えた！", "あなたの肌は鱗になっている。(魅力-1, AC+10)" },
	{ 170, "あなたの肌は鉄になった！", "肌が肉にもどった！", "あなたの肌は鉄でできている。(器用-1, AC+25)" },
	{ 172, "背中に羽が生えた。", "背中の羽根が取れ落ちた。", "あなたは羽を持っている。" },
	{ 174, "完全に怖れ知らずになった。", "再び恐怖を感じるようになった。", "あなたは完璧に恐れ知らずだ。" },
	{ 177, "急速に回復し始めた。", "急速回復しなくなった。", "あなたには再生能力がある。" },
	{ 179, "テレパシーの能力を得た！", "テレパシーの能力を失った！", "あなたにはテレパシーの能力がある。" },
	{ 181, "筋肉がしなやかになった。", "筋肉が硬くなった。", "あなたの体は非常にしなやかだ。(器用+3)" },
	{ 184, "関節が突然痛み出した。", "関節が痛くなくなった。", "あなたはいつも関節に痛みを感じている。(器用-3)" },
	{ 187, "不死になった気分がする。", "不死でなくなった気がする。", "あなたは時間逆転攻撃から守られている。" },
	{ 188, "妙に無防備になった気がする。", "無防備な感じはなくなった。", "あなたは元素の攻撃に弱い。" },
	{ 189, "体の動作がより正確になった。", "動作の正確さがなくなった。", "あなたの動作は正確で力強い。(隠密+1)" },
	{ 192, "どんな事からでも回復できる気がする。", "何からでも回復できる感じはなくなった。",
	    "あなたはひどいダメージに耐性がある。" },
};

// There is no range check: anything from 64 up lands in muta3, so callers must pass a number
// already known to be in the table.
static u32b *corruption_word(int c)
{
	switch (c / 32) {
	case 0: return &p_ptr->muta1;
	case 1: return &p_ptr->muta2;
	default: return &p_ptr->muta3;
	}
}

// The remainder picks the bit: corruption 85 is bit 21 of muta3, 0x200000. A negative c would make
// the shift undefined.
static u32b corruption_bit(int c)
{
	return 1UL << (c % 32);
}

bool has_corruption(int c)
{
	if (c < 0 || c >= CORRUPTIONS) return false;
	return (*corruption_word(c) & corruption_bit(c)) != 0;
}

// Returns -1 for a slot out of range. The width of a slot range is the corruption's weight in a
// random draw: slots 4, 5 and 6 all give corruption 1, so it comes up three times as often as
// corruption 45, which owns slot 93 alone.
int corruption_of_slot(int slot)
{
	if (slot < 0 || slot >= CORRUPTION_SLOTS) return -1;
	// Scans down to the first entry that starts at or below the slot: slot 8 passes entry 3, which
	// starts at 9, and stops at entry 2, which starts at 7. This relies on first_slot rising
	// through the table and on entry 0 starting at 0.
	int c = CORRUPTIONS - 1;
	while (c > 0 && corruptions[c].first_slot > slot) c--;
	return c;
}

cptr corruption_dump_text(int c)
{
	return (c >= 0 && c < CORRUPTIONS) ? corruptions[c].dump : "";
}

// Muta numbers of the corruptions named by the exclusions.
#define M2(b) (32 + (b))
#define M3(b) (64 + (b))

// Gaining the first removes the second, with the message.
static const struct {
	// Each pair stands in both directions, so whichever of the two comes later wins; with one
	// direction missing, both could be held at once. One gain may match several rows: 85 removes
	// 84, 71 and 83.
	int gained, removed;
	cptr text;
} exclusions[] = {
	{ M3(1), M3(0), "あなたはもう超人的に強くはない！" },
	{ M3(0), M3(1), "あなたはもう虚弱ではない！" },
	{ M3(3), M3(2), "あなたの脳はもう生体コンピュータではない。" },
	{ M3(2), M3(3), "あなたはもう精神薄弱ではない。" },
	{ M3(21), M3(20), "鱗がなくなった。" },
	{ M3(21), M3(7), "肉体が腐乱しなくなった。" },
	{ M3(21), M3(19), "肌のイボイボがなくなった。" },
	{ M3(19), M3(21), "あなたの肌はもう鉄ではない。" },
	{ M3(20), M3(21), "あなたの肌はもう鉄ではない。" },
	{ M3(7), M3(21), "あなたの肌はもう鉄ではない。" },
	{ M3(7), M3(24), "急速回復しなくなった。" },
	{ M3(23), M2(1), "臆病でなくなった。" },
	{ M3(24), M3(7), "肉体が腐乱しなくなった。" },
	{ M3(26), M3(27), "関節が痛くなくなった。" },
	{ M3(27), M3(26), "あなたはしなやかでなくなった。" },
	{ M2(1), M3(23), "恐れ知らずでなくなった。" },
	{ M2(8), M2(14), "あなたの鼻はもう象の鼻のようではなくなった。" },
	{ M2(14), M2(8), "硬いクチバシがなくなった。" },
};

// The corruption of slot k - 1, or of a random slot when k is 0 (20 tries),
// that the character has (want TRUE) or lacks.
static int pick_corruption(int k, bool want)
{
	// A named slot gives the same answer on each try, so one is enough. The 20 random tries can
	// run out although a fitting corruption exists, so callers must expect -1.
	int tries = k ? 1 : 20;
	for (int t = 0; t < tries; t++) {
		int slot = k ? k - 1 : rand_int(CORRUPTION_SLOTS);
		int c = corruption_of_slot(slot);
		// The test for c >= 0 matters when want is false: has_corruption(-1) is false too, and a
		// bad slot would otherwise pass as a corruption the character lacks.
		if (c >= 0 && has_corruption(c) == want) return c;
	}
	return -1;
}

// FALSE means that the named slot is invalid or its corruption already held, or that all the
// random draws missed. The PU_BONUS request then stays pending, since handle_stuff is not reached.
bool gain_random_corruption(int k)
{
	p_ptr->update |= PU_BONUS;
	int c = pick_corruption(k, false);
	if (c < 0) {
		msg_print("普通になった気がする。");
		return FALSE;
	}

	u32b pf1 = race_class_flags1();
	// The replacement comes after a successful pick and applies to a named slot as well.
	// rand_int(10) < 6 holds for 0 to 5, six times in ten. The mold test comes second, so it
	// overrides the gaze when both succeed.
	if ((pf1 & PR1_VAMPIRE) && !has_corruption(2) && rand_int(10) < 6) c = 2;
	if ((pf1 & PR1_MOLD_FRIEND) && !has_corruption(19) && rand_int(10) < 6) c = 19;

	msg_print("You get corrupted by the dark powers of Morgoth!");
	if (c >= 32) msg_print(corruptions[c].gain);
	*corruption_word(c) |= corruption_bit(c);
	p_ptr->update |= PU_BONUS;
	// This pass brings the new corruption into the derived state while an excluded one is still
	// held, before the removal texts appear.
	handle_stuff();

	for (const auto &e : exclusions) {
		if (e.gained != c || !has_corruption(e.removed)) continue;
		msg_print(e.text);
		*corruption_word(e.removed) &= ~corruption_bit(e.removed);
	}

	// The first handle_stuff has cleared PU_BONUS, so it must be requested again for the removals
	// to reach the derived state.
	p_ptr->update |= PU_BONUS;
	handle_stuff();
	return TRUE;
}

// k has the same meaning as in gaining, but the exclusions play no part: losing a corruption
// brings back none that it displaced.
bool lose_corruption(int k)
{
	p_ptr->update |= PU_BONUS;
	int c = pick_corruption(k, true);
	if (c < 0) {
		msg_print("奇妙なくらい普通になった気がする。");
		return FALSE;
	}
	if (corruptions[c].loss) msg_print(corruptions[c].loss);
	*corruption_word(c) &= ~corruption_bit(c);
	p_ptr->update |= PU_BONUS;
	handle_stuff();
	return TRUE;
}

void corrupt_corrupted(void)
{
	// One call in three tries a loss first. If that finds nothing, its message has already been
	// shown and the call still goes on to a gain.
	if (!rand_int(3) && lose_corruption(0)) return;
	gain_random_corruption(0);
}

void dump_corruptions(FILE *fff)
{
	if (!fff) return;
	for (int c = 0; c < CORRUPTIONS; c++)
		if (has_corruption(c)) fprintf(fff, " %s\n", corruptions[c].dump);
}

void corruption_flags(u32b f[6])
{
	u32b m = p_ptr->muta3;
	int lev = p_ptr->lev;
	// Cancels regeneration that f already holds, so the result depends on call order: a source
	// ORed in later would bring it back. The regeneration corruption, tested further down, would
	// win over this one, but the exclusions keep the two apart.
	if (m & 0x80) f[2] &= ~TR3_REGEN;
	if (m & (0x20 | 0x8000 | 0x10000)) f[0] |= TR1_SPEED;
	if (m & 0x20000) f[2] |= TR3_SH_ELEC;
	if (m & 0x40000) f[2] |= TR3_SH_FIRE | TR3_LITE1;
	if (m & 0x400000) {
		f[2] |= TR3_FEATHER;
		f[3] |= TR4_FLY;
	}
	if (m & 0x800000) f[1] |= TR2_RES_FEAR;
	if (m & 0x1000000) f[2] |= TR3_REGEN;
	if (m & 0x2000000) {
		if (lev >= 50) {
			f[5] |= ESP_ALL;
		} else {
			// The low telepathy bits 0 .. level x 32 / 50.
			int top = lev * 32 / 50;
			// At level 25 top is 16, which sets bits 0 to 16. At level 49 top is 31, and b < 31
			// keeps the highest bit out.
			for (int b = 0; b <= top && b < 31; b++) f[5] |= 1UL << b;
		}
	}
	if (m & 0x40000000) f[1] |= TR2_FREE_ACT;
	// The thresholds add up: level 25 sustains constitution, strength and dexterity.
	if (m & 0x80000000) {
		f[1] |= TR2_SUST_CON;
		if (lev >= 10) f[1] |= TR2_SUST_STR;
		if (lev >= 20) f[1] |= TR2_SUST_DEX;
		if (lev >= 30) f[1] |= TR2_SUST_WIS;
		if (lev >= 40) f[1] |= TR2_SUST_INT;
		if (lev >= 50) f[1] |= TR2_SUST_CHR;
	}
}
