// Self knowledge and the report of active magics: which lines, in which
// order, into a file or paged on the screen.
#include "effects_fixture.h"

#include "core/z-file.h"

#include <fstream>

namespace {

// Each test sets player fields, a body race or a wielded weapon, runs a report and looks for whole
// lines in it. The helper lines() sends the report to a temporary file and reads it back, which
// shows presence and order without the screen. The paging tests feed their keys first and then
// read the screens recorded at each wait. Since earlier waits may already be recorded, base keeps
// their number, and w[base] is the first screen of the test.
struct Self : public EffectsWorld {
	size_t base = 0;

	void SetUp() override
	{
		EffectsWorld::SetUp();
		base = hdl_waits().size();
	}

	// The lines of the report as written into a file.
	static std::vector<std::string> lines()
	{
		char name[1024];
		EXPECT_EQ(path_temp(name, sizeof(name)), 0);
		FILE *fff = my_fopen(name, "w");
		// An open file gets the plain lines, while a null one makes the report page on the screen.
		self_knowledge(fff);
		// The file must be closed before it is read, or buffered lines could be missing.
		my_fclose(fff);
		std::ifstream in(name);
		std::vector<std::string> out;
		for (std::string l; std::getline(in, l);) out.push_back(l);
		(void)fd_kill(name);
		return out;
	}

	static bool has(const std::vector<std::string> &v, cptr line)
	{
		return std::find(v.begin(), v.end(), line) != v.end();
	}

	// Inhabits race r of the fixture table (its flags set by the test).
	void inhabit(int r) { p_ptr->body_monster = (s16b)r; }
};

TEST_F(Self, AnUnaffectedCharacterStillHasItsLuck)
{
	std::vector<std::string> l = lines();
	// The title and a blank line come first, so entry i of the report is at index i + 2.
	ASSERT_GE(l.size(), 3u);
	EXPECT_EQ(l[0], "        あなたの能力:");
	EXPECT_EQ(l[1], "");
	EXPECT_TRUE(has(l, "あなたの運は普通だ。"));

	p_ptr->blind = 5;
	p_ptr->afraid = 2;
	l = lines();
	// The timed states come first when there is no body and no corruption.
	EXPECT_EQ(l[2], "あなたは目が見えない。");
	EXPECT_EQ(l[3], "あなたは恐怖に冒されている。");
}

TEST_F(Self, TheBodyItInhabits)
{
	// Speech and opening doors are given, breaking doors is not, so that ability must be told as
	// missing.
	erace[R_ORB].flags2 = RF2_CAN_SPEAK | RF2_OPEN_DOOR;
	erace[R_ORB].flags3 = RF3_NO_SLEEP | RF3_UNDEAD | RF3_ORC;
	// This flag works the other way round: the line about having no lifespan shows up when it is
	// absent.
	erace[R_ORB].flags7 = RF7_MORTAL;
	inhabit(R_ORB);
	std::vector<std::string> l = lines();
	EXPECT_TRUE(has(l, "あなたはしゃべることができる。"));
	EXPECT_TRUE(has(l, "あなたはドアを開けることができる。"));
	EXPECT_TRUE(has(l, "あなたはドアを打ち破ることができない。"));
	// Only the first kind of blood.
	EXPECT_TRUE(has(l, "あなたの体にはオークの血が流れている。"));
	EXPECT_FALSE(has(l, "あなたはアンデッドだ。"));
	// Both sleep lines for one flag.
	EXPECT_TRUE(has(l, "あなたは眠らない。"));
	EXPECT_TRUE(has(l, "あなたは眠らされない。"));
	EXPECT_FALSE(has(l, "あなたは寿命を持たない存在だ。"));

	// Without the flags the same abilities are told in the negative and not left out.
	erace[R_ORB].flags2 = 0;
	erace[R_ORB].flags7 = 0;
	l = lines();
	EXPECT_TRUE(has(l, "あなたはしゃべれない。"));
	EXPECT_TRUE(has(l, "あなたはドアを開けることができない。"));
	EXPECT_TRUE(has(l, "あなたは寿命を持たない存在だ。"));
}

TEST_F(Self, OneLinePerElementAndCorruptionsInTheirOrder)
{
	// The strongest protection hides the weaker ones. Fire has immunity, resistance and a timed
	// resistance and tells only the immunity; acid has the last two and is called strong; cold has
	// just the timed one and is called plain.
	p_ptr->immune_fire = TRUE;
	p_ptr->resist_fire = TRUE;
	p_ptr->oppose_fire = 10;
	p_ptr->resist_acid = TRUE;
	p_ptr->oppose_acid = 10;
	p_ptr->oppose_cold = 10;
	p_ptr->sensible_fire = TRUE;
	std::vector<std::string> l = lines();
	EXPECT_TRUE(has(l, "あなたは火に対する完全なる免疫を持っている。"));
	EXPECT_FALSE(has(l, "あなた火への強力な耐性を持っている。"));
	EXPECT_TRUE(has(l, "あなたは酸への強力な耐性を持っている。"));
	EXPECT_TRUE(has(l, "あなたは冷気への耐性を持っている。."));
	auto fire = std::find(l.begin(), l.end(), "あなたは火に対する完全なる免疫を持っている。");
	ASSERT_NE(fire, l.end());
	// Weakness is a separate matter: it is told even beside an immunity, on the very next line.
	EXPECT_EQ(*(fire + 1), "あなたは火に弱い。");

	// Bit 10 of the second corruption word is told before bits 9 and 6.
	p_ptr->muta2 = (1u << 6) | (1u << 9) | (1u << 10);
	l = lines();
	auto a = std::find(l.begin(), l.end(), "あなたは制御不能な魔法のエネルギーを発している。");
	auto b = std::find(l.begin(), l.end(), "あなたはデーモンを引きつける。");
	auto c = std::find(l.begin(), l.end(), "あなたはサソリの尻尾が生えている。(毒、ダメージ 3d7)");
	// Checking c is enough here: if a or b were missing it would equal end(), and one of the
	// comparisons below would fail.
	ASSERT_NE(c, l.end());
	EXPECT_LT(a, b);
	EXPECT_LT(b, c);
}

TEST_F(Self, WhatTheWieldedWeaponDoes)
{
	inventory[INVEN_WIELD] = world.make(K_DAGGER);
	// Strength is told as an effect of the equipment, the brand and the slaying as properties of
	// the weapon, though all three flags sit on the same object.
	inventory[INVEN_WIELD].art_flags1 = TR1_BRAND_FIRE | TR1_STR;
	inventory[INVEN_WIELD].art_flags5 = TR5_KILL_UNDEAD;
	std::vector<std::string> l = lines();
	EXPECT_TRUE(has(l, "あなたの腕力は装備によって影響を受けている。"));
	EXPECT_TRUE(has(l, "あなたの武器は敵を燃やす。"));
	EXPECT_TRUE(has(l, "あなたの武器はアンデッドの天敵である。"));
}

TEST_F(Self, TheScreenPagesAfterTwentyLines)
{
	// Twenty-one lines: the luck line and twenty states.
	std::vector<std::string> l = lines();
	// The title and the blank line are not entries.
	size_t n = l.size() - 2;
	s16b *states[] = { &p_ptr->blind, &p_ptr->confused, &p_ptr->afraid, &p_ptr->cut, &p_ptr->stun, &p_ptr->poisoned,
		&p_ptr->image, &p_ptr->blessed, &p_ptr->hero, &p_ptr->shero, &p_ptr->protevil, &p_ptr->protgood,
		&p_ptr->shield, &p_ptr->invuln, &p_ptr->word_recall };
	// The count comes to 21 exactly: one line for luck, 15 timed states here and five lasting
	// abilities below. One entry more than a page holds is the smallest report that needs two
	// pages.
	for (s16b *s : states)
		if (n < 21) {
			*s = 5;
			n++;
		}
	p_ptr->see_inv = TRUE;
	p_ptr->free_act = TRUE;
	p_ptr->regenerate = TRUE;
	p_ptr->slow_digest = TRUE;
	p_ptr->ffall = TRUE;
	l = lines();
	ASSERT_EQ(l.size() - 2, 21u);

	// One key for each page, fed ahead because the report waits inside the call.
	for (int i = 0; i < 2; i++) {
		hdl_feed_pause(10);
		feed(" ");
	}
	self_knowledge(nullptr);
	const auto &w = hdl_waits();
	ASSERT_EQ(w.size(), base + 2);
	EXPECT_EQ(rtrim_cells(w[base][1]).substr(15), "        あなたの能力:");
	EXPECT_EQ(rtrim_cells(w[base][2]).substr(15), l[2]);
	// Rows 2 to 21 hold the twenty entries l[2] to l[21], and row 22 the prompt to go on. The last
	// entry, l[22], starts again at row 2 of the second page.
	EXPECT_EQ(rtrim_cells(w[base][21]).substr(15), l[21]);
	EXPECT_EQ(rtrim_cells(w[base][22]).substr(15), "-- 続く --");
	EXPECT_EQ(rtrim_cells(w[base + 1][2]).substr(15), l[22]);
	// The rows below must be wiped, or entries of the first page would show through.
	EXPECT_EQ(rtrim_cells(w[base + 1][3]), "");
	EXPECT_EQ(rtrim_cells(w[base + 1][0]).substr(23), "[何かキーを押すとゲームに戻ります]");
	// The counter is back at zero, so the report has left its saved screen properly.
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Self, TheActiveMagics)
{
	struct {
		// The pairs sit on the edges of the steps, whose upper ends belong to the lower step: 5
		// gives 0 and 6 gives 1, 200 gives 5 and 201 gives 6.
		int dur, index;
	} cases[] = { { 1, 0 }, { 5, 0 }, { 6, 1 }, { 10, 1 }, { 20, 2 }, { 50, 3 }, { 100, 4 }, { 200, 5 }, { 201, 6 } };
	for (const auto &c : cases) EXPECT_EQ(report_magics_aux(c.dur), c.index) << c.dur;

	p_ptr->blind = 3;
	// This state has no turn count, so its line says it lasts until a monster is attacked. The
	// other two are worded by length: 3 turns fall in the shortest step, and 150 in the one that
	// ends at 200.
	p_ptr->confusing = TRUE;
	p_ptr->oppose_fire = 150;
	hdl_feed_pause(10);
	feed(" ");
	report_magics();
	const auto &w = hdl_waits();
	ASSERT_EQ(w.size(), base + 1);
	const std::vector<std::string> &s = w[base];
	EXPECT_EQ(rtrim_cells(s[1]).substr(15), "           魔法        :");
	EXPECT_EQ(rtrim_cells(s[2]).substr(15), "あなたはごく短い間あなたは目が見えない。");
	EXPECT_EQ(rtrim_cells(s[3]).substr(15), "あなたはモンスターを攻撃するまであなたの手は赤く輝いている。");
	EXPECT_EQ(rtrim_cells(s[4]).substr(15), "あなたは非常に長い間あなたは火への耐性を持っている。");
	EXPECT_EQ(rtrim_cells(s[5]).substr(13), "[何かキーを押すとゲームに戻ります]");
}

} // namespace
