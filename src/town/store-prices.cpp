// Prices and haggling: the price of an object in the current store, the
// offer dialogue of buying and selling, the owner's patience and the
// bargain counters, and what shopkeepers say.
#include "town/store.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/randline.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"

// Prices an object for the current store and runs the haggle over it until a sum is agreed or the
// talk breaks off. purchase_haggle and sell_haggle work out the opening and final asks, then
// haggle alternates the player's typed offers with the owner's moves, dir (1 or -1) turning the
// comparisons round for selling. Poor offers raise the store's insults, which can shut it, while
// settled haggles feed the deal counters that later make bargaining needless. The globals st_ptr,
// ot_ptr and cur_store_num must already describe the store being visited.
bool allow_inc;
s32b last_inc;

// The deal counters stop here instead of wrapping, and noneedtobargain treats a full good_deals as
// lasting trust.
#define COUNTER_MAX 32767
#define GOLD_MAX 0x7FFFFFFFLL

// Money sums are worked in 64 bits and held to what a 32-bit purse keeps.
static s32b clamp_gold(s64b v)
{
	// Saturates instead of wrapping: 3000000000 becomes 2147483647.
	if (v > GOLD_MAX) return (s32b)GOLD_MAX;
	if (v < -GOLD_MAX) return (s32b)-GOLD_MAX;
	return (s32b)v;
}

// The turn a closing ends, kept inside the turn counter's range.
static s32b turn_plus(s64b add) { return clamp_gold((s64b)turn + add); }

static bool in_black(void) { return cur_store_num == STORE_BLACK; }

// Gives the price of one unit; the haggle callers multiply by the stack. flip is TRUE when the
// store buys from the player. With value 100, greed 175 and an adjust of 200, the store sells at
// 175 (175 + 200 - 200 percent) and buys at 25 (400 - 375 percent).
s32b price_item(object_type *o_ptr, int greed, bool flip)
{
	s64b value = object_value(o_ptr);
	// Only a worthless object is priced 0; anything of value costs at least 1, as the end of the
	// function sees to.
	if (value <= 0) return 0;
	// Liked is tested first and wins if the player matches both lists.
	int state = is_state(st_ptr, STORE_LIKED) ? STORE_LIKED : (is_state(st_ptr, STORE_HATED) ? STORE_HATED : STORE_NORMAL);
	int chr = p_ptr->stat_ind[A_CHR];
	// The index is held inside adj_chr_gold at both ends.
	if (chr < 0) chr = 0;
	if (chr >= STAT_IND_MAX) chr = STAT_IND_MAX - 1;
	s64b adjust = ot_ptr->costs[state] + adj_chr_gold[chr];
	// A lower adjust helps the player both ways: level 40 takes 20 points off the selling
	// percentage and adds 20 to the buying one, before the limits below.
	if (cp_ptr && cp_ptr->magic_key == 12) adjust -= p_ptr->lev / 2;
	bool all_item = (st_info[cur_store_num].flags1 & SF1_ALL_ITEM) != 0;
	s64b factor;
	if (flip) {
		if (tval_is_missile(o_ptr->tval)) value /= 5;
		factor = 400 - (greed + adjust);
		// The store pays no more than the object's value, however good the terms.
		if (factor > 100) factor = 100;
		if (all_item) value /= 2;
	} else {
		factor = greed + adjust - 200;
		// The store sells for no less than the object's value.
		if (factor < 100) factor = 100;
		if (all_item) value *= 2;
	}
	// Adding 50 rounds to the nearest unit: value 33 at 150 percent is 49.5 and becomes 50.
	s64b price = (value * factor + 50) / 100;
	// Small sums can round to nothing: value 1 at 25 percent gives 75 / 100, which is 0, so 1 is
	// asked.
	if (price <= 0) return 1;
	return clamp_gold(price);
}

// ---- Comments ----

static cptr const comment_1[] = { "オーケーだ。", "結構だ。", "そうしよう！", "賛成だ！", "よし！", "わかった！" };
static cptr const comment_1_B[] = { "まあ、それでいいや。", "今日はそれで勘弁してやる。", "分かったよ。", "しょうがない。",
	"それで我慢するよ。", "こんなもんだろう。" };
// The rows of the counter-offer tables are passed to msg_format as the format itself, so each
// needs exactly one %s and no other conversion.
static cptr const comment_2a[] = { "私の忍耐力を試しているのかい？ $%s が最後だ。", "我慢にも限度があるぞ。 $%s が最後だ。" };
static cptr const comment_2b[] = { " $%s ぐらいは出さなきゃダメだよ。", " $%s なら受け取ってもいいが。", "ハ！ $%s 以下はないね。",
	"何て奴だ！ $%s 以下はあり得ないぞ。", "それじゃ少なすぎる！ $%s は欲しいところだ。", "バカにしている！ $%s はもらわないと。",
	"嘘だろう！ $%s でどうだい？", "おいおい！ $%s を考えてくれないか？", "1000匹のオークのノミに苦しめられるがいい！ $%s だ。",
	"お前の大切なものに災いあれ！ $%s でどうだ。", "モルゴスに賞味されるがいい！本当は $%s なんだろう？",
	"お前の母親はオーガか！ $%s は出すつもりなんだろ？" };
static cptr const comment_2b_B[] = { "いくら俺様がお人好しとはいえ $%s が限界だね。嫌なら帰りな。",
	"金がないのかい、あんた？まずは家に帰って $%s 揃えてきな。", "物の価値が分からん奴だな。これは $%s が普通なんだよ。",
	"俺の付けた値段に文句があるのか？ $%s が限界だ。", "ひょっとして新手の冗談かい？ $%s 持ってないなら帰りな。",
	"うちは他の店とは違うんだよ。$%s ぐらいは出しな。", "買う気がないなら帰りな。 $%s だと言っているんだ。",
	"話にならないね。 $%s くらい持っているんだろ？", "は？なんだそりゃ？ $%s の間違いか、ひょっとして？",
	"出口はあっちだよ。それとも $%s 出せるのかい、あんたに。", "命知らずな奴だな。 $%s 出せば今日の所は勘弁してやるよ。",
	"うちの店は貧乏人お断りだ。 $%s ぐらい出せないのかい？" };
static cptr const comment_3b[] = { "本音を言うと $%s でいいんだろ？", " $%s でどうだい？", " $%s ぐらいなら出してもいいが。",
	" $%s 以上払うなんて考えられないね。", "まあ落ちついて。 $%s でどうだい？", "そのガラクタなら $%s で引き取るよ。",
	"それじゃ高すぎる！ $%s がいいとこだろ。", "どうせいらないんだろ！ $%s でいいだろ？", "だめだめ！ $%s がずっとお似合いだよ。",
	"バカにしている！ $%s がせいぜいだ。", " $%s なら嬉しいところだがなあ。", " $%s 、それ以上はビタ一文出さないよ！" };
static cptr const comment_3b_B[] = { " $%s ってところだね。そのどうしようもないガラクタは。",
	"この俺が $%s って言っているんだから、その通りにした方が身のためだぞ。", "俺の優しさに甘えるのもいい加減にしておけ。 $%s だ。",
	"その品なら $%s で売ってくれているがね、常識ある紳士はみんな。",
	"こりゃまた、がめつい奴だな。いくら俺が温厚とはいえ $%s が限界だ。", " $%s だ。別に俺はそんなガラクタ欲しくはないんだから。",
	"俺の鑑定額が気に入らないのか？ $%s 、嫌なら帰りな。", " $%s で引き取ってやるよ。喜んで受け取りな、貧乏人。",
	"物の価値が分からん奴は始末におえんな。それは $%s なんだよ。", "そんなに金が欲しいのか、あんた？ $%s で満足できんのか？",
	"入る店間違えてんじゃないのか？ $%s で嫌なら他をあたってくれ。",
	"俺の言い値にケチをつける奴がいるとは！ その度胸に免じて $%s だ。" };
static cptr const comment_4a[] = { "もうたくさんだ！何度も私をわずらわせないでくれ！", "うがー！一日の我慢の限度を超えている！",
	"もういい！時間の無駄以外のなにものでもない！", "もうやってられないよ！顔も見たくない！" };
static cptr const comment_4a_B[] = { "なめやがって！温厚な俺様でも限界があるってことを知れ！",
	"俺をここまで怒らせて...命があるだけでもありがたいと思え！", "ふざけてるのか！冷やかしなら相手を見てからにしろ！",
	"いいかげんにしろ！今度こんなまねしたらただじゃおかねえぞ！" };
static cptr const comment_4b[] = { "店から出て行け！", "俺の前から消え失せろ！", "どっかに行っちまえ！", "出ろ、出ろ、出て行け！" };
static cptr const comment_4b_B[] = { "二度とうちに来るんじゃねえ！！", "とっとと、どっかへ失せろ！！", "今すぐ消え失せろ！！",
	"出ていけ！出ていけ！！" };
static cptr const comment_5[] = { "考え直してくれ。", "そりゃおかしい！", "もっと真面目に言ってくれ！", "交渉する気があるのかい？",
	"冷やかしに来たのか！", "悪い冗談だ！", "我慢くらべかい。", "ふーむ、良い天気だ。" };
static cptr const comment_5_B[] = { "時間の無駄だな、これは。", "厄介なお客様だな！", "話して分かる相手じゃなさそうだ。",
	"痛い目にあいたいらしいな！", "なんて強欲な奴だ！", "話にならん輩だ！", "どうしようもない貧乏人だ！", "喧嘩を売っているのか？" };
static cptr const comment_6[] = { "どうやら聞き間違えたらしい。", "失礼、よく聞こえなかったよ。", "すまない、何だって？",
	"悪い、もう一度言ってくれる？" };
static cptr const comment_7a[] = { "うわああぁぁ！", "なんてこった！", "誰かがむせび泣く声が聞こえる...。", "店主が悔しげにわめいている！" };
static cptr const comment_7b[] = { "くそう！", "この悪魔め！", "店主が恨めしそうに見ている。", "店主が睨んでいる。" };
static cptr const comment_7c[] = { "すばらしい！", "君が天使に見えるよ！", "店主がクスクス笑っている。", "店主が大声で笑っている。" };
static cptr const comment_7d[] = { "やっほぅ！", "こんなおいしい思いをしたら、真面目に働けなくなるなぁ。", "店主は嬉しくて跳ね回っている。",
	"店主は満面に笑みをたたえている。" };

// The row count is taken from the array's type, so rows can be added to a table without changing a
// number elsewhere.
template <size_t N>
static cptr pick(cptr const (&rows)[N]) { return rows[Rand_div(N)]; }

void say_comment_1(void)
{
	msg_print(in_black() ? pick(comment_1_B) : pick(comment_1));
	if (speak_unique && !Rand_div(8)) {
		char rumour[1024];
		msg_print("店主は耳うちした:");
		// The buffer is printed only when a line was really read into it.
		if (get_rnd_line("rumors.txt", rumour) == 0) msg_print(rumour);
	}
}

// The owner's counter-offer, with the amount in place of "%s".
static void say_counter(cptr fmt, s64b value)
{
	char num[32];
	// The amount is made into text first because the rows hold %s, not a number conversion.
	strnfmt(num, sizeof(num), "%ld", (long)value);
	msg_format(fmt, num);
}

static void say_comment_2(s64b value, int annoyed)
{
	// annoyed rises once the ask has hit its final value, so the "last price" rows are used from
	// then on, in the black market too.
	say_counter(annoyed > 0 ? pick(comment_2a) : (in_black() ? pick(comment_2b_B) : pick(comment_2b)), value);
}

static void say_comment_3(s64b value, int annoyed)
{
	// The owner's patience runs out in the same words when buying as when selling.
	say_counter(annoyed > 0 ? pick(comment_2a) : (in_black() ? pick(comment_3b_B) : pick(comment_3b)), value);
}

void say_comment_4(void)
{
	msg_print(in_black() ? pick(comment_4a_B) : pick(comment_4a));
	msg_print(in_black() ? pick(comment_4b_B) : pick(comment_4b));
}

static void say_comment_5(void) { msg_print(in_black() ? pick(comment_5_B) : pick(comment_5)); }

static void say_comment_6(void) { msg_print(pick(comment_6)); }

// Reacts to the price paid against the real value and the apparent one (guess). With guess 100:
// value 0 at price 10 gets the first reaction, value 50 at price 60 the second, value 300 at price
// 150 the third, and value 500 at price 150 the fourth. The last test relies on the one before it
// having taken values under four times the guess.
void purchase_analyze(s32b price, s32b value, s32b guess)
{
	if (value <= 0 && price > value) {
		msg_print(pick(comment_7a));
		sound(SOUND_STORE1);
	} else if (value < guess && price > value) {
		msg_print(pick(comment_7b));
		sound(SOUND_STORE2);
	} else if (value < guess * 4 && value > guess && price < value) {
		msg_print(pick(comment_7c));
		sound(SOUND_STORE3);
	} else if (value > guess && price < value) {
		msg_print(pick(comment_7d));
		sound(SOUND_STORE4);
	}
}

// ---- Patience and bargains ----

bool increase_insults(void)
{
	st_ptr->insults++;
	// The limit itself is still tolerated: with insult_limit 5 the sixth insult shuts the store.
	if (st_ptr->insults <= ot_ptr->insult_limit) return FALSE;
	say_comment_4();
	st_ptr->insults = 0;
	// The bargaining record is wiped too, so trust has to be earned again after the closing.
	st_ptr->good_deals = st_ptr->bad_deals = 0;
	// Shut for 25001 to 50000 turns from now.
	st_ptr->closed_until = turn_plus(25001 + Rand_div(25000));
	say_store_shut();
	return TRUE;
}

void say_store_shut(void)
{
	s64b left = (s64b)st_ptr->closed_until - turn;
	if (left < 0) return;
	// Rounds up, so a part of an hour counts as a whole one.
	s64b hour = TIME_HOUR * 10, hours = (left + hour - 1) / hour;
	// From 48 hours on the time is given in days, also rounded up: 49 hours reads as 3 days.
	if (hours >= 48) msg_format("店はおよそ%ld日のあいだ閉まる。", (long)((hours + 23) / 24));
	else msg_format("店はおよそ%ld時間のあいだ閉まる。", (long)hours);
}

void decrease_insults(void)
{
	if (st_ptr->insults) st_ptr->insults--;
}

static bool haggle_insults(void)
{
	// increase_insults has already spoken when it shuts the store, so the milder remark is only
	// for a store that stays open.
	if (increase_insults()) return TRUE;
	say_comment_5();
	return FALSE;
}

bool noneedtobargain(s32b minprice)
{
	s64b good = st_ptr->good_deals, bad = st_ptr->bad_deals;
	// Cheap goods are not haggled over, and updatebargain leaves them out of the record by the
	// same limit.
	if (minprice < 10) return TRUE;
	if (good == COUNTER_MAX) return TRUE;
	// Dearer goods need more trust: at minprice 500 with no bad deals it takes 16 good ones (more
	// than 5 + 10), and two bad deals raise that to 22.
	return good > 3 * bad + 5 + minprice / 50;
}

void updatebargain(s32b price, s32b minprice)
{
	// Prices settled with auto_haggle on say nothing about the player's bargaining, so they are
	// not counted.
	if (auto_haggle || minprice < 10) return;
	// Only settling at exactly the final ask counts as good; any other agreed price is a bad deal.
	if (price == minprice) {
		if (st_ptr->good_deals < COUNTER_MAX) st_ptr->good_deals++;
	} else if (st_ptr->bad_deals < COUNTER_MAX)
		st_ptr->bad_deals++;
}

// ---- Offers ----

// Reads one offer: FALSE on Escape.
static bool get_haggle(cptr pmt, s64b *poffer, s64b price, bool final)
{
	// last_inc outlives a haggle, so a step from the previous one must be dropped before the first
	// offer.
	if (!allow_inc) last_inc = 0;
	char buf[160];
	if (final) strnfmt(buf, sizeof(buf), "%s [承諾] ", pmt);
	else if (last_inc < 0) strnfmt(buf, sizeof(buf), "%s [-$%ld] ", pmt, (long)-last_inc);
	else if (last_inc > 0) strnfmt(buf, sizeof(buf), "%s [+$%ld] ", pmt, (long)last_inc);
	else strnfmt(buf, sizeof(buf), "%s ", pmt);
	msg_print(NULL);

	// Bounds the retries on unusable input; running out of them counts as Escape.
	for (int tries = 0; tries < 1000; tries++) {
		char out_val[80] = "";
		if (!get_string(buf, out_val, 33)) return FALSE;
		cptr p = out_val;
		while (*p == ' ') p++;
		// An empty line accepts the price when it is final; otherwise it repeats the last step, so
		// after +50 an offer of 300 becomes 350. With no step to repeat it is refused.
		if (!*p) {
			if (final) {
				*poffer = price;
				last_inc = 0;
				return TRUE;
			}
			if (allow_inc && last_inc) {
				*poffer += last_inc;
				return TRUE;
			}
		} else if (*p == '+' || *p == '-') {
			// A signed number is a change to the previous offer, so it is refused until there has
			// been one.
			if (allow_inc) {
				// strtoll stops at its own limits on an overlong number, and the clamp then brings
				// it into 32 bits.
				s32b step = clamp_gold(strtoll(p, nullptr, 10));
				*poffer += step;
				last_inc = step;
				return TRUE;
			}
		} else {
			*poffer = clamp_gold(strtoll(p, nullptr, 10));
			last_inc = 0;
			return TRUE;
		}
		msg_print("値がおかしいです。");
		msg_print(NULL);
	}
	return FALSE;
}

// TRUE when the haggle ends without a deal (Escape or a closed store).
static bool receive_offer(cptr pmt, s64b *poffer, s64b last_offer, int factor, s64b price, bool final)
{
	for (;;) {
		if (!get_haggle(pmt, poffer, price, final)) return TRUE;
		// An offer may stand still or move towards the owner, not back. Selling (factor -1) after
		// asking 300, a new 320 gives -320 against -300 and counts as an insult, after which the
		// last offer is restored.
		if (*poffer * factor >= last_offer * factor) return FALSE;
		if (haggle_insults()) return TRUE;
		*poffer = last_offer;
	}
}

// The state of one haggle: what the owner asks, the least it will take,
// the player's last offer, and how far the player has tried the owner.
struct haggle_state {
	// The asks start as unit prices and are multiplied by the stack before haggle runs; last_offer
	// is a stack total from the start.
	s64b cur_ask, final_ask, last_offer, offer;
	cptr pmt;
	bool final;
	// Counts the owner's moves that would have gone past final_ask; the fourth ends the haggle.
	int annoyed;
};

static void haggle_final(haggle_state *h, cptr pmt, cptr msg)
{
	msg_print(msg);
	msg_print(NULL);
	h->cur_ask = h->final_ask;
	h->pmt = pmt;
	// From here on an empty line at the prompt accepts the ask.
	h->final = TRUE;
}

// One haggle in either direction (dir 1 buying, -1 selling): TRUE when it
// was cancelled, else the agreed total in *price.
static bool haggle(haggle_state *h, int dir, cptr offer_pmt, cptr final_pmt, cptr last_fmt, s32b *price)
{
	// Percentages of the remaining gap: a step below min_per insults the owner, one above max_per
	// is partly discounted.
	int min_per = ot_ptr->haggle_step, max_per = min_per * 3;
	h->offer = 0;
	allow_inc = FALSE;
	h->annoyed = 0;
	bool cancel = FALSE, done = FALSE;
	while (!done) {
		// The player's offer, until it is below (buying) or above (selling) the ask.
		for (;;) {
			prt(format("%s :  %ld", h->pmt, (long)h->cur_ask), 1, 0);
			if (receive_offer(offer_pmt, &h->offer, h->last_offer, dir, h->cur_ask, h->final)) {
				cancel = done = TRUE;
				break;
			}
			// An offer better for the owner than the ask is taken as a slip: no insult, the
			// previous offer comes back and the question is repeated.
			if (h->offer * dir > h->cur_ask * dir) {
				say_comment_6();
				h->offer = h->last_offer;
			} else if (h->offer == h->cur_ask) {
				done = TRUE;
				*price = clamp_gold(h->offer);
				break;
			} else
				break;
		}
		if (done) break;

		// The share of the gap the player has closed: ask 200, last offer 100 and offer 120 give
		// 20. The divisor cannot be 0, since the offer is now short of the ask and no worse than
		// the last offer.
		s64b x1 = 100 * (h->offer - h->last_offer) * dir / ((h->cur_ask - h->last_offer) * dir);
		if (x1 < min_per) {
			if (haggle_insults()) cancel = done = TRUE;
		} else if (x1 > max_per) {
			// Large steps are answered less than fully, but not below max_per: with a max_per of
			// 30, 60 becomes 45, and 36 becomes 27 and is raised to 30.
			x1 = x1 * 3 / 4;
			if (x1 < max_per) x1 = max_per;
		}
		// Varies the owner's answer by up to two points either way.
		s64b x2 = x1 + Rand_div(5) - 2;
		// Ask 200, offer 120 and x2 20 move the ask by 80 * 20 / 100 + 1 = 17, to 183. The added 1
		// keeps the ask moving when the percentage rounds to nothing.
		s64b x3 = (h->cur_ask - h->offer) * dir * x2 / 100 + 1;
		// A tiny step can make x2 negative; the ask must not move away from the player.
		if (x3 < 0) x3 = 0;
		h->cur_ask -= x3 * dir;

		if (h->cur_ask * dir < h->final_ask * dir) {
			h->final = TRUE;
			// The owner never goes past final_ask, so the ask is held there and the player is told
			// it is final.
			h->cur_ask = h->final_ask;
			h->pmt = final_pmt;
			h->annoyed++;
			if (h->annoyed > 3) {
				(void)increase_insults();
				cancel = done = TRUE;
			}
		} else if (!done && h->offer * dir >= h->cur_ask * dir) {
			// The owner's move has met or passed the offer, so the deal closes at the player's
			// figure, not at the ask.
			done = TRUE;
			*price = clamp_gold(h->offer);
		}

		if (!done) {
			// Becomes the limit that receive_offer holds the next offer to, and the base for a
			// signed step.
			h->last_offer = h->offer;
			allow_inc = TRUE;
			prt("", 1, 0);
			prt(format(last_fmt, (long)h->last_offer), 1, 39);
			if (dir > 0) say_comment_2(h->cur_ask, h->annoyed);
			else say_comment_3(h->cur_ask, h->annoyed);
		}
	}
	if (cancel) return TRUE;
	// Reached only with an agreed price, so a broken-off haggle leaves the deal counters alone.
	// Both sums are totals for the stack.
	updatebargain(*price, clamp_gold(h->final_ask));
	return FALSE;
}

bool purchase_haggle(object_type *o_ptr, s32b *price)
{
	*price = 0;
	haggle_state h = {};
	h.cur_ask = price_item(o_ptr, ot_ptr->inflate_first, FALSE);
	h.final_ask = price_item(o_ptr, ot_ptr->inflate_last, FALSE);
	h.pmt = "提示価格";
	// Trust is tested before auto_haggle, so a trusted player gets the plain final price while
	// auto_haggle adds a tenth: 200 becomes 220.
	if (noneedtobargain(clamp_gold(h.final_ask))) haggle_final(&h, "最終提示価格", "結局この金額にまとまった。");
	else if (auto_haggle) {
		h.final_ask += h.final_ask / 10;
		haggle_final(&h, "最終提示価格", "すんなりとこの金額にまとまった。");
	}
	s64b n = o_ptr->number;
	// Multiplied only now, because noneedtobargain above judges the price of one unit.
	h.cur_ask *= n;
	h.final_ask *= n;
	// The imagined first offer lies as far below the value as the opening markup lies above it:
	// two units worth 100 at inflate_first 150 start from 100.
	h.last_offer = (s64b)object_value(o_ptr) * n * (200 - ot_ptr->inflate_first) / 100;
	if (h.last_offer <= 0) h.last_offer = 1;
	return haggle(&h, 1, "提示する金額? ", "最終提示価格", "前回の提示金額: $%ld", price);
}

bool sell_haggle(object_type *o_ptr, s32b *price)
{
	*price = 0;
	haggle_state h = {};
	h.cur_ask = price_item(o_ptr, ot_ptr->inflate_first, TRUE);
	h.final_ask = price_item(o_ptr, ot_ptr->inflate_last, TRUE);
	h.pmt = "提示金額";
	// Compared before the stack is multiplied in, so max_cost limits the price of one unit.
	s32b purse = ot_ptr->max_cost;
	if (h.final_ask >= purse) {
		h.final_ask = purse;
		haggle_final(&h, "最終提示金額", "即座にこの金額にまとまった。");
	} else if (noneedtobargain(clamp_gold(h.final_ask)))
		haggle_final(&h, "最終提示金額", "結局この金額にまとまった。");
	else if (auto_haggle) {
		// Selling without haggling costs the player a tenth: 200 becomes 180.
		h.final_ask -= h.final_ask / 10;
		haggle_final(&h, "最終提示金額", "すんなりとこの金額にまとまった。");
	}
	s64b n = o_ptr->number;
	h.cur_ask *= n;
	h.final_ask *= n;
	// Selling starts from above and comes down: two units worth 100 at inflate_first 150 start
	// from 300.
	h.last_offer = (s64b)object_value(o_ptr) * n * ot_ptr->inflate_first / 100;
	return haggle(&h, -1, "提示する価格? ", "最終提示金額", "前回の提示価格 $%ld", price);
}
