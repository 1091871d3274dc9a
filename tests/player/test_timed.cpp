// Timed effects: starts, ends, clamping, the requests a change leaves, and
// the graded effects stun and cut.
#include "timed_fixture.h"

#include <set>

namespace {

using Timed = TimedWorld;

// Drives the setters of the timed effects and checks four things: the returned notice, the stored
// counter, the messages and the requests left behind. Effects that behave alike are rows of one
// table, run through start, running on, end and a second end. Stun and cuts go by grades and use
// lists of steps, in which each step starts from the value the last one left. clear_requests(),
// mark() and fresh() separate one change from the next, so they have to come before the change
// being judged.
struct Row {
	cptr name;
	bool (*set)(int);
	s16b *counter;
	cptr on;
	cptr off;
	// The update and redraw bits expected at the start and again at the end. refresh tells whether
	// the setter serves requests itself before it returns.
	u32b update;
	u32b redraw;
	bool refresh;
};

// The table is built before any fixture runs, so it takes addresses in p_body itself and does not
// go through p_ptr.
#define P(f) (&p_body.f)
#define SEEING (PU_VIEW | PU_LITE | PU_MONSTERS)

// Setters with further arguments are wrapped in lambdas that fix them. The lambdas capture
// nothing, which lets them convert to the plain function pointer of the row.
const Row rows[] = {
	{ "disrupt_shield", set_disrupt_shield, P(disrupt_shield), "無敵になった気がする。", "それほど無敵ではなくなった。", PU_BONUS, 0, false },
	{ "prob_travel", set_prob_travel, P(prob_travel), "自己の存在が不安定になった気がする。", "自己の存在がより安定した。", PU_BONUS, 0, false },
	{ "invis", [](int v) { return set_invis(v, 30); }, P(tim_invisible), "自分の体が消えてゆくのを感じた。", "もう体は透明でなくなった。", PU_BONUS, 0, false },
	{ "no_breeders", set_no_breeders, &no_breeds, "性欲減衰のオーラを感じた。", "性欲減衰のオーラを感じなくなった。", PU_BONUS, 0, false },
	{ "tim_deadly", set_tim_deadly, P(tim_deadly), "攻撃が正確無比に行えるようになった。", "突然、攻撃はそれほど正確ではなくなった。", PU_BONUS, 0, false },
	{ "tim_ffall", set_tim_ffall, P(tim_ffall), "体がとても軽くなった感じだ。", "急に体が重くなった。", PU_BONUS, 0, false },
	{ "meditation", set_meditation, P(meditation), "瞑想を始めた...", "瞑想を止めた。", PU_BONUS | PU_MANA, 0, false },
	{ "tim_reflect", set_tim_reflect, P(tim_reflect), "周りの世界を反射し始めた。", "もう反射しなくなった。", PU_BONUS, 0, false },
	{ "tim_res_time", set_tim_res_time, P(tim_res_time), "時空の歪みから守られている。", "もう時空の歪みから守られていない。", PU_BONUS, 0, false },
	{ "tim_fire_aura", set_tim_fire_aura, P(tim_fire_aura), "体が炎に包まれた。", "もう炎に包まれていない。", PU_BONUS, 0, false },
	{ "strike", set_strike, P(strike), "攻撃が正確無比に行えるようになった。", "もう攻撃はそれほど正確でなくなった。", PU_BONUS, 0, false },
	{ "oppose_ld", set_oppose_ld, P(oppose_ld), "明るさの変化から守られているような気がする。", "もう明るさの変化から守られていない。", PU_BONUS, 0, false },
	{ "oppose_cc", set_oppose_cc, P(oppose_cc), "純粋なカオスから守られているような気がする。", "もうカオスから守られていない。", PU_BONUS, 0, false },
	{ "oppose_ss", set_oppose_ss, P(oppose_ss), "轟音と破片の猛威から守られているような気がする。", "もう轟音と破片の猛威から守られていない。", PU_BONUS, 0, false },
	{ "oppose_nex", set_oppose_nex, P(oppose_nex), "奇妙な因果混乱の力から守られているような気がする。", "もう奇妙な因果混乱の力から守られていない。", PU_BONUS, 0, false },
	{ "mimic", [](int v) { return set_mimic(v, 3); }, P(tim_mimic), "自分の体が変わってゆくのを感じた。", "変身が解けた。", PU_BONUS | PU_BODY | PU_SANITY, PR_TITLE, false },
	{ "blind", set_blind, P(blind), "目が見えなくなってしまった！", "やっと目が見えるようになった！", PU_UN_VIEW | PU_UN_LITE | SEEING, PR_BLIND | PR_MAP, true },
	{ "lite", set_lite, P(tim_lite), "自分自身が急に明るくなった！", "もうそんなに明るくない。", SEEING, PR_MAP, true },
	{ "confused", set_confused, P(confused), "あなたは混乱した！", "やっと混乱がおさまった。", 0, PR_CONFUSED, true },
	{ "poisoned", set_poisoned, P(poisoned), "毒に冒されてしまった！", "やっと毒の痛みがなくなった。", 0, PR_POISONED, true },
	{ "afraid", set_afraid, P(afraid), "何もかも恐くなってきた！", "やっと恐怖を振り払った。", 0, PR_AFRAID, true },
	{ "paralyzed", set_paralyzed, P(paralyzed), "体が麻痺してしまった！", "やっと動けるようになった。", 0, PR_STATE, true },
	{ "image", set_image, P(image), "ワーオ！何もかも虹色に見える！", "やっとはっきりと物が見えるようになった。", PU_MONSTERS, PR_MAP, true },
	{ "light_speed", set_light_speed, P(lightspeed), "時が止まったようだ！", "時間の流れる速さが元に戻ったようだ。", PU_BONUS, 0, true },
	{ "fast", set_fast, P(fast), "素早く動けるようになった！", "動きの素早さがなくなったようだ。", PU_BONUS, 0, true },
	{ "slow", set_slow, P(slow), "体の動きが遅くなってしまった！", "動きの遅さがなくなったようだ。", PU_BONUS, 0, true },
	{ "shield", [](int v) { return set_shield(v, 50, 1); }, P(shield), "肌が石になった。", "肌が元に戻った。", PU_BONUS, 0, true },
	{ "blessed", set_blessed, P(blessed), "高潔な気分になった！", "高潔な気分が消え失せた。", PU_BONUS, 0, true },
	{ "hero", set_hero, P(hero), "ヒーローになった気がする！", "ヒーローの気分が消え失せた。", PU_BONUS | PU_HP, PR_HP, true },
	{ "holy", set_holy, P(holy), "聖なるオーラに覆われるのを感じた！", "聖なるオーラが消え失せた。", PU_BONUS | PU_LITE, 0, true },
	{ "walk_water", set_walk_water, P(walk_water), "奇妙にも水に沈まなくなったようだ！", "水に浮かなくなったようだ。", PU_BONUS, 0, true },
	{ "shero", set_shero, P(shero), "殺戮マシーンになった気がする！", "野蛮な気持ちが消え失せた。", PU_BONUS | PU_HP | PU_MONSTERS, PR_MAP | PR_HP, true },
	{ "protevil", set_protevil, P(protevil), "邪悪なる存在から守られているような感じがする！", "邪悪なる存在から守られている感じがなくなった。", 0, 0, true },
	{ "protgood", set_protgood, P(protgood), "善良なる存在から守られているような感じがする！", "善良なる存在から守られている感じがなくなった。", 0, 0, true },
	{ "protundead", set_protundead, P(protundead), "アンデッドから守られているような感じがする！", "アンデッドから守られている感じがなくなった。", 0, 0, true },
	{ "shadow", set_shadow, P(tim_wraith), "物質界を離れて幽鬼のような存在になった！", "実体化した。", PU_BONUS | PU_MONSTERS, PR_MAP, true },
	{ "invuln", set_invuln, P(invuln), "無敵だ！", "無敵ではなくなった。", PU_BONUS | PU_MONSTERS, PR_MAP, true },
	{ "tim_esp", set_tim_esp, P(tim_esp), "意識が広がった気がする！", "意識は元に戻った。", PU_BONUS | PU_MONSTERS, 0, true },
	{ "tim_invis", set_tim_invis, P(tim_invis), "目が非常に敏感になった気がする！", "目の敏感さがなくなったようだ。", PU_BONUS | PU_MONSTERS, 0, true },
	{ "tim_infra", set_tim_infra, P(tim_infra), "目がランランと輝き始めた！", "目の輝きがなくなった。", PU_BONUS | PU_MONSTERS, 0, true },
	{ "mental_barrier", set_mental_barrier, P(tim_mental_barrier), "意志の力が増した！", "意志の力はもう強くない。", 0, 0, true },
	{ "oppose_acid", set_oppose_acid, P(oppose_acid), "酸への耐性がついた気がする！", "酸への耐性が薄れた気がする。", 0, 0, true },
	{ "oppose_elec", set_oppose_elec, P(oppose_elec), "電撃への耐性がついた気がする！", "電撃への耐性が薄れた気がする。", 0, 0, true },
	{ "oppose_fire", set_oppose_fire, P(oppose_fire), "火への耐性がついた気がする！", "火への耐性が薄れた気がする。", 0, 0, true },
	{ "oppose_cold", set_oppose_cold, P(oppose_cold), "冷気への耐性がついた気がする！", "冷気への耐性が薄れた気がする。", 0, 0, true },
	{ "oppose_pois", set_oppose_pois, P(oppose_pois), "毒への耐性がついた気がする！", "毒への耐性が薄れた気がする。", 0, 0, true },
};

// The work the character's own calculations serve at once; the map work
// waits while the screen is borrowed and so stays requested.
const u32b served_at_once = PU_BONUS | PU_HP | PU_MANA | PU_SANITY | PU_BODY;

// For a setter that refreshes, the bits served at once are already gone: hero asks for PU_BONUS
// and PU_HP and leaves neither, while shero leaves PU_MONSTERS. For the others the whole request
// is still pending.
void expect_requests(const Row &r, cptr when)
{
	if (r.refresh) {
		EXPECT_EQ(p_ptr->update, r.update & ~served_at_once) << r.name << when;
	} else {
		EXPECT_EQ(p_ptr->update, r.update) << r.name << when;
	}
	EXPECT_EQ(TimedWorld::own_redraw(), r.redraw) << r.name << when;
}

TEST_F(Timed, EveryEffectStartsRunsOnAndEnds)
{
	for (const Row &r : rows) {
		// Dropped first, so that the bits found afterwards come from this change alone.
		clear_requests();
		EXPECT_TRUE(r.set(5)) << r.name;
		EXPECT_EQ(*r.counter, 5) << r.name;
		// Exactly one message is allowed; a second line would fail the comparison too.
		EXPECT_EQ(fresh(), std::vector<std::string>{ r.on }) << r.name;
		expect_requests(r, " start");

		// Running on: stored, nothing said, nothing asked for.
		clear_requests();
		EXPECT_FALSE(r.set(10)) << r.name;
		EXPECT_EQ(*r.counter, 10) << r.name;
		EXPECT_TRUE(fresh().empty()) << r.name;
		EXPECT_EQ(p_ptr->update | p_ptr->redraw | p_ptr->window, 0u) << r.name;

		// The end must leave the same requests as the start, since whatever the effect changed has
		// to be worked out again without it.
		EXPECT_TRUE(r.set(0)) << r.name;
		EXPECT_EQ(*r.counter, 0) << r.name;
		EXPECT_EQ(fresh(), std::vector<std::string>{ r.off }) << r.name;
		expect_requests(r, " end");

		// Already over.
		EXPECT_FALSE(r.set(0)) << r.name;
		EXPECT_TRUE(fresh().empty()) << r.name;
	}
}

TEST_F(Timed, ValuesAreClampedBothWays)
{
	// Values are kept within 0 and 10000. A change is noticed only when it crosses between zero
	// and non-zero, so 7 to the upper limit is stored without a word, while 7 to -3 ends the
	// effect.
	struct {
		int start, v, stored;
		bool noticed;
		size_t said;
	} cases[] = {
		{ 0, 20000, 10000, true, 1 },
		{ 0, 10000, 10000, true, 1 },
		{ 0, 10001, 10000, true, 1 },
		{ 0, -3, 0, false, 0 },
		{ 7, -3, 0, true, 1 },
		{ 7, 1 << 20, 10000, false, 0 },
	};
	for (auto &c : cases) {
		// The start is written directly into the counter, so it causes no message of its own.
		p_ptr->fast = (s16b)c.start;
		mark();
		EXPECT_EQ(set_fast(c.v), c.noticed) << c.start << " -> " << c.v;
		EXPECT_EQ(p_ptr->fast, c.stored) << c.v;
		EXPECT_EQ(fresh().size(), c.said) << c.v;
	}
}

TEST_F(Timed, ANoticedChangeDisturbsOnlyWithTheOption)
{
	for (bool opt : { false, true }) {
		disturb_state = opt;
		// Resting serves as the probe: a disturbance resets it to 0, and otherwise the 5 stays.
		resting = 5;
		set_blind(3);
		EXPECT_EQ(resting, opt ? 0 : 5) << opt;
		// An unnoticed change never disturbs.
		resting = 5;
		set_blind(4);
		EXPECT_EQ(resting, 5) << opt;
		// Sight is restored so that the next round begins with a noticed change again.
		set_blind(0);
	}
}

TEST_F(Timed, SecondValuesFollowTheirCounters)
{
	// Invisibility and the stone skin keep their power while they run and
	// lose it when they end.
	set_invis(10, 40);
	EXPECT_EQ(p_ptr->tim_inv_pow, 40);
	// A new power replaces the old one even though the effect is already running.
	set_invis(20, 45);
	EXPECT_EQ(p_ptr->tim_inv_pow, 45);
	set_invis(0, 45);
	EXPECT_EQ(p_ptr->tim_inv_pow, 0);

	set_shield(10, 50, 2);
	EXPECT_EQ(p_ptr->shield_power, 50);
	EXPECT_EQ(p_ptr->shield_opt, 2);
	// Ending clears the power whatever is passed for it, but the option is stored as given, here
	// 3.
	set_shield(0, 50, 3);
	EXPECT_EQ(p_ptr->shield, 0);
	EXPECT_EQ(p_ptr->shield_power, 0);
	EXPECT_EQ(p_ptr->shield_opt, 3);

	// A running form keeps its shape; the end clears it.
	set_mimic(10, 7);
	EXPECT_EQ(p_ptr->mimic_form, 7);
	// Takes the message of the change away, so the check below sees only what the second call
	// says.
	fresh();
	// Only the duration moves, from 10 to 50; the 3 passed as the shape is ignored while form 7
	// runs.
	EXPECT_FALSE(set_mimic(50, 3));
	EXPECT_EQ(p_ptr->mimic_form, 7);
	EXPECT_EQ(p_ptr->tim_mimic, 50);
	EXPECT_TRUE(fresh().empty());
	EXPECT_TRUE(set_mimic(0, 3));
	EXPECT_EQ(p_ptr->mimic_form, 0);
}

TEST_F(Timed, ParasiteStartsAndEnds)
{
	// No parasite: nothing happens but the race is kept.
	EXPECT_FALSE(set_parasite(0, 12));
	EXPECT_EQ(p_ptr->parasite_r_idx, 12);
	EXPECT_TRUE(fresh().empty());

	clear_requests();
	EXPECT_TRUE(set_parasite(100, 12));
	EXPECT_EQ(fresh(), std::vector<std::string>{ "何かが体の中で成長しているような気がする。" });
	EXPECT_EQ(p_ptr->update, (u32b)PU_BONUS);
	// The race is replaced while the parasite grows, unlike a running form, and the shorter time
	// is stored without notice.
	EXPECT_FALSE(set_parasite(50, 13));
	EXPECT_EQ(p_ptr->parasite, 50);
	EXPECT_EQ(p_ptr->parasite_r_idx, 13);

	// Whether born or dead, the end is noticed; no monster can be placed
	// here, so the only thing ever said is the death.
	p_ptr->food = 5000;
	EXPECT_TRUE(set_parasite(0, 0));
	EXPECT_EQ(p_ptr->parasite, 0);
	EXPECT_EQ(p_ptr->food, 5000);
	// The loop also accepts an empty list, so an end without any message passes.
	for (const std::string &m : fresh()) {
		EXPECT_EQ(m, "体内で成長していたおぞましい存在は死んでしまったようだ。");
	}
}

TEST_F(Timed, RushEndsInParalysisAndSlowness)
{
	p_ptr->lev = 10;
	std::set<int> gaps;
	// Chance decides the lengths, so the bounds are checked over 200 rounds.
	for (int i = 0; i < 200; i++) {
		// Both are emptied each round, so the bounds measure what this one ending brings.
		p_ptr->paralyzed = p_ptr->slow = 0;
		p_ptr->rush = 9;
		EXPECT_TRUE(set_rush(0));
		EXPECT_EQ(p_ptr->rush, 0);
		EXPECT_GE(p_ptr->paralyzed, 40);
		EXPECT_LE(p_ptr->paralyzed, 49);
		// The slowness is made of two shares of 40 to 49, which gives 80 at the least and 98 at
		// the most.
		EXPECT_GE(p_ptr->slow, 80);
		EXPECT_LE(p_ptr->slow, 98);
		gaps.insert(p_ptr->slow - p_ptr->paralyzed);
	}
	// The slowness draws its own second share.
	EXPECT_GT(gaps.size(), 1u);
}

TEST_F(Timed, RushAddsToTheFightingEffects)
{
	p_ptr->lev = 1; // too low for the speed of light or the open mind
	p_ptr->hero = 3;
	EXPECT_TRUE(set_rush(20));
	EXPECT_EQ(p_ptr->rush, 20);
	// The rush is added to what was already running: 3 + 20 = 23.
	EXPECT_EQ(p_ptr->hero, 23);
	EXPECT_EQ(p_ptr->tim_deadly, 20);
	EXPECT_EQ(p_ptr->strike, 20);
	EXPECT_EQ(p_ptr->fast, 20);
	EXPECT_EQ(p_ptr->lightspeed, 0);
	EXPECT_EQ(p_ptr->tim_esp, 0);

	// A huge rush stays a long one.
	EXPECT_TRUE(set_rush(100000));
	// The counter is 16 bits wide, so 100000 is held at its largest value, 32767. The effects it
	// feeds keep their own limit of 10000.
	EXPECT_EQ(p_ptr->rush, 32767);
	EXPECT_EQ(p_ptr->hero, 10000);
}

// Messages of one change of the graded effects, with an optional extra line
// that only chance brings.
struct Step {
	int v;
	bool noticed;
	cptr said; // nullptr for silence
	cptr chance; // a line that may follow
};

// Steps run in order without a reset between them, so moving or removing one changes what the next
// one tests.
void run_steps(TimedWorld &w, bool (*set)(int), s16b *counter, u32b redraw, const Step *steps, size_t n)
{
	for (size_t i = 0; i < n; i++) {
		const Step &s = steps[i];
		w.mark();
		TimedWorld::clear_requests();
		// noticed and said are separate on purpose: a fall to a lower grade is noticed but silent.
		EXPECT_EQ(set(s.v), s.noticed) << "to " << s.v;
		EXPECT_EQ(*counter, s.v) << "to " << s.v;
		std::vector<std::string> m = w.fresh();
		if (!s.said) {
			EXPECT_TRUE(m.empty()) << "to " << s.v;
		} else {
			// An assertion that stops here, because the next line reads the first message.
			ASSERT_FALSE(m.empty()) << "to " << s.v;
			EXPECT_EQ(m[0], s.said);
			// One more line is allowed only where the step names one, and it may be missing.
			ASSERT_LE(m.size(), s.chance ? 2u : 1u) << "to " << s.v;
			if (m.size() == 2) {
				EXPECT_EQ(m[1], s.chance);
			}
		}
		// A noticed step must ask for its own field to be redrawn, and an unnoticed one for
		// nothing.
		EXPECT_EQ(TimedWorld::own_redraw(), s.noticed ? redraw : 0u) << "to " << s.v;
	}
}

TEST_F(Timed, StunGradesSpeakOnTheWayUpAndAtTheEnd)
{
	cptr ache = "割れるような頭痛がする。";
	// 60 to 30 drops a grade without words, 30 to 50 stays within one, and 51 enters the next and
	// speaks. The same happens between 100 and 101.
	const Step steps[] = {
		{ 60, true, "意識がひどくもうろうとしてきた。", ache },
		{ 30, true, nullptr, nullptr },
		{ 50, false, nullptr, nullptr },
		{ 51, true, "意識がひどくもうろうとしてきた。", ache },
		{ 100, false, nullptr, nullptr },
		{ 101, true, "頭がクラクラして意識が遠のいてきた。", ache },
		{ 0, true, "やっと朦朧状態から回復した。", nullptr },
		{ 1, true, "意識がもうろうとしてきた。", ache },
		{ 0, true, "やっと朦朧状態から回復した。", nullptr },
	};
	run_steps(*this, set_stun, &p_ptr->stun, PR_STUN, steps, sizeof(steps) / sizeof(steps[0]));
}

TEST_F(Timed, AHeavyBlowAlwaysBringsTheHeadache)
{
	// Above 1000 the chance is certain.
	EXPECT_TRUE(set_stun(5000));
	// Both lines are required here, where the steps above leave the second one open.
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "頭がクラクラして意識が遠のいてきた。", "割れるような頭痛がする。" }));
}

TEST_F(Timed, CutGradesSpeakOnTheWayUpAndAtTheEnd)
{
	// A race that sustains charisma keeps the scar away.
	player_race race{};
	race.oflags2[1] = TR2_SUST_CHR;
	rp_ptr = &race;
	// The sustain comes from the race's flags and must be worked into the character before the
	// first wound, or the scar's extra line could appear.
	calc_bonuses();
	// Both sides of several bounds are visited: 25 is silent and 26 speaks, 1000 is silent and
	// 1001 speaks. A fall from 1001 to 20 passes several grades and is still silent.
	const Step steps[] = {
		{ 10, true, "かすり傷を負ってしまった。", nullptr },
		{ 11, true, "軽い傷を負ってしまった。", nullptr },
		{ 25, false, nullptr, nullptr },
		{ 26, true, "ひどい傷を負ってしまった。", nullptr },
		{ 51, true, "大変な傷を負ってしまった。", nullptr },
		{ 101, true, "重大な傷を負ってしまった。", nullptr },
		{ 201, true, "ひどい深手を負ってしまった。", nullptr },
		{ 1000, false, nullptr, nullptr },
		{ 1001, true, "致命的な傷を負ってしまった。", nullptr },
		{ 20, true, nullptr, nullptr },
		{ 0, true, "やっと出血が止まった。", nullptr },
		// Straight to the worst: only its own message.
		{ 1001, true, "致命的な傷を負ってしまった。", nullptr },
		{ 0, true, "やっと出血が止まった。", nullptr },
	};
	run_steps(*this, set_cut, &p_ptr->cut, PR_CUT, steps, sizeof(steps) / sizeof(steps[0]));
}

TEST_F(Timed, AMortalWoundScarsUnlessCharismaIsSustained)
{
	EXPECT_TRUE(set_cut(1001));
	// The same wound as in the steps above, but without the sustain: the second line appears.
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "致命的な傷を負ってしまった。", "ほとんど死にそうな怪我だ。" }));
}

TEST_F(Timed, RacesWithoutStunOrCutAreSpared)
{
	// Static: the fixture puts the record pointers back after the test.
	static player_race race;
	static player_class cls;
	race = player_race{};
	cls = player_class{};
	rp_ptr = &race;
	cp_ptr = &cls;
	cptr stun_over = "やっと朦朧状態から回復した。";
	cptr cut_over = "やっと出血が止まった。";
	// One row for each pairing of race or class with stun or cut, since the flag in either record
	// is enough.
	struct {
		u32b *flags;
		u32b flag;
		bool (*set)(int);
		s16b *counter;
		cptr over;
	} cases[] = {
		{ &race.flags1, PR1_NO_STUN, set_stun, &p_body.stun, stun_over },
		{ &cls.flags1, PR1_NO_STUN, set_stun, &p_body.stun, stun_over },
		{ &race.flags1, PR1_NO_CUT, set_cut, &p_body.cut, cut_over },
		{ &cls.flags1, PR1_NO_CUT, set_cut, &p_body.cut, cut_over },
	};
	for (auto &c : cases) {
		mark();
		// Both records are emptied before one flag is set, so each case depends on a single
		// source.
		race.flags1 = cls.flags1 = 0;
		*c.flags = c.flag;
		// The new value is refused outright: no notice, no message, and the counter stays at 0.
		EXPECT_FALSE(c.set(100));
		EXPECT_EQ(*c.counter, 0);
		EXPECT_TRUE(fresh().empty());
		// One already hurt is healed by the next change.
		*c.counter = 40;
		// The 40 was planted past the setter. Asking for 100 then gives 0, and the usual message
		// of recovery is heard.
		EXPECT_TRUE(c.set(100));
		EXPECT_EQ(*c.counter, 0);
		EXPECT_EQ(fresh(), std::vector<std::string>{ c.over });
	}
}

TEST_F(Timed, GradeBounds)
{
	// The last value of a grade stands beside the first of the next, as with 50 and 51. Stun stops
	// at grade 3 from 101 on, while cuts have further bounds at 201 and 1001 and end at 7.
	struct {
		int v, stun, cut;
	} cases[] = {
		{ 0, 0, 0 },
		{ 1, 1, 1 },
		{ 10, 1, 1 },
		{ 11, 1, 2 },
		{ 25, 1, 2 },
		{ 26, 1, 3 },
		{ 50, 1, 3 },
		{ 51, 2, 4 },
		{ 100, 2, 4 },
		{ 101, 3, 5 },
		{ 200, 3, 5 },
		{ 201, 3, 6 },
		{ 1000, 3, 6 },
		{ 1001, 3, 7 },
		{ 10000, 3, 7 },
	};
	for (auto &c : cases) {
		EXPECT_EQ(stun_grade(c.v), c.stun) << c.v;
		EXPECT_EQ(cut_grade(c.v), c.cut) << c.v;
	}
}

} // namespace
