// Standing with the deity: the grades, the deity screen; the great, nasty
// and deadly side effects and the wrath blast, which always finds an
// element the worshipper does not resist and gives up chance in time.
#include "gods_fixture.h"

#include "player/xtra2.h"

namespace {

struct Wrath : public GodsWorld {

	void SetUp() override
	{
		GodsWorld::SetUp();
		p_ptr->pgod = 0;
		p_ptr->grace = p_ptr->god_favor = 0;
		dun_level = 10;
		noscore = 0;
		fresh();
	}
	void TearDown() override
	{
		noscore = 0;
		Rand_quick = FALSE;
		GodsWorld::TearDown();
	}

	void resist_everything(bool on)
	{
		p_ptr->immune_acid = p_ptr->immune_elec = on;
		p_ptr->resist_pois = p_ptr->resist_neth = p_ptr->resist_conf = on;
		p_ptr->resist_chaos = p_ptr->resist_shard = p_ptr->resist_disen = on;
	}

	// The deity screen as shown while it waited for its key.
	std::string god_screen(bool ask)
	{
		size_t before = hdl_waits().size();
		hdl_feed_pause(10);
		hdl_feed(" ");
		EXPECT_TRUE(show_god_info(ask));
		EXPECT_EQ(hdl_pending(), 0);
		if (hdl_waits().size() != before + 1) {
			ADD_FAILURE() << "no wait for the key";
			return "";
		}
		std::string all;
		for (const std::string &r : hdl_waits().back()) all += rtrim_cells(r);
		return all;
	}
};

TEST_F(Wrath, GradesOfGraceAndFavour)
{
	struct Case {
		s32b v;
		int grade;
	} cases[] = { { -60001, 0 }, { -60000, 1 }, { -50001, 1 }, { -40001, 2 }, { -30001, 3 }, { -20001, 4 },
		{ -10001, 5 }, { -10000, 6 }, { -1, 6 }, { 0, -1 }, { 1, 7 }, { 5000, 7 }, { 5001, 8 }, { 10001, 9 },
		{ 20000, 9 }, { 20001, 10 } };
	for (const Case &c : cases) {
		p_ptr->grace = c.v;
		p_ptr->god_favor = c.v;
		EXPECT_EQ(interpret_grace(), c.grade) << c.v;
		EXPECT_EQ(interpret_favor(), c.grade) << c.v;
	}
}

TEST_F(Wrath, SettingGraceRecomputesTheBonuses)
{
	p_ptr->pgod = 2;
	set_grace(30000);
	EXPECT_EQ(p_ptr->grace, 30000);
	EXPECT_FALSE(p_ptr->update & PU_BONUS);
	EXPECT_TRUE(p_ptr->resist_pois); // the water god's second favour
}

TEST_F(Wrath, TheDeityScreen)
{
	EXPECT_FALSE(show_god_info(TRUE));
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "神を信仰していない。" }));
	p_ptr->pgod = 200; // from a damaged savefile
	EXPECT_FALSE(show_god_info(TRUE));

	p_ptr->pgod = 4;
	p_ptr->grace = 12000;
	p_ptr->god_favor = -60001;
	std::string s = god_screen(FALSE);
	EXPECT_NE(s.find("あなたは偉大なる闇の神、メルコールを信仰している。"), std::string::npos) << s;
	EXPECT_NE(s.find("メルコールは怒りやすい、そしてあなたは神に好意を持たれている"), std::string::npos) << s;
	EXPECT_EQ(s.find("祈り"), std::string::npos);
	EXPECT_EQ(character_icky, 0);

	// Asking tells the chance, in one sentence; a favour grade above grace
	// reads entry 0.
	s = god_screen(TRUE);
	EXPECT_NE(s.find("神があなたの祈りに応えてくださることはほぼ間違いない。"), std::string::npos) << s;
	EXPECT_EQ(s.find("。。"), std::string::npos) << s;
	p_ptr->grace = 30000;
	s = god_screen(TRUE);
	EXPECT_NE(s.find("てくださることに疑いの余地はない。"), std::string::npos) << s;
	p_ptr->grace = 1;
	p_ptr->god_favor = 30000;
	s = god_screen(TRUE);
	EXPECT_NE(s.find("てくださることは決してない。"), std::string::npos) << s;

	// Debug mode shows the numbers and the chance; grace 0 reads unnoticed.
	noscore = 0x0001;
	p_ptr->grace = 0;
	s = god_screen(FALSE);
	EXPECT_NE(s.find("現在の神の恩寵は 0、賜物は 30000。"), std::string::npos) << s;
	EXPECT_NE(s.find("気づかれていない"), std::string::npos) << s;
	EXPECT_NE(s.find("祈り"), std::string::npos);
}

TEST_F(Wrath, HurtWorshippersAreHealedFirst)
{
	p_ptr->pgod = 1;
	p_ptr->msp = 100;
	struct Case {
		int hp_pct, sp_pct;
		bool mana;
	} cases[] = { { 30, 50, false }, { 30, 10, true }, { 90, 10, true }, { 30, 30, false }, { 10, 15, false } };
	for (const Case &c : cases) {
		p_ptr->chp = p_ptr->mhp * c.hp_pct / 100;
		p_ptr->csp = p_ptr->msp * c.sp_pct / 100;
		s16b chp = p_ptr->chp, csp = p_ptr->csp;
		mark();
		great_side_effect();
		EXPECT_EQ(fresh(), (std::vector<std::string>{ c.mana ? "頭がハッキリとした。" : "体が癒された。" })) << c.hp_pct << "/" << c.sp_pct;
		EXPECT_EQ(p_ptr->csp, c.mana ? p_ptr->msp : csp);
		EXPECT_EQ(p_ptr->chp, c.mana ? chp : p_ptr->mhp);
	}
	// Without mana only the hit points count.
	p_ptr->msp = p_ptr->csp = 0;
	p_ptr->chp = 1;
	great_side_effect();
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
}

TEST_F(Wrath, TheWaterGodFloodsTheFullCircle)
{
	p_ptr->pgod = 2;
	p_ptr->prace = 0;
	bool flooded = false;
	for (int i = 0; i < 400 && !flooded; i++) {
		room(1, 1, 20, 40);
		wipe_m_list();
		p_ptr->chp = p_ptr->mhp;
		p_ptr->csp = p_ptr->msp;
		fresh();
		hdl_feed("\033");
		great_side_effect();
		hdl_flush_drops = TRUE;
		flush();
		hdl_flush_drops = FALSE;
		flooded = said("ウルモの力が周囲に溢れた！");
	}
	ASSERT_TRUE(flooded);
	for (int y = 2; y < 20; y++)
		for (int x = 2; x < 40; x++) {
			bool in = distance(py, px, y, x) <= 7;
			EXPECT_EQ(cave[y][x].feat == FEAT_DEEP_WATER, in) << y << "," << x;
		}
	EXPECT_EQ(cave[1][1].feat, TF_GRANITE);
}

TEST_F(Wrath, NastyEffectsAddToWhatIsThere)
{
	bool any = false;
	for (int i = 0; i < 200; i++) {
		wipe_m_list();
		set_poisoned(5);
		set_confused(0);
		set_slow(0);
		s16b before = p_ptr->poisoned;
		nasty_side_effect();
		if (p_ptr->poisoned != before) {
			any = true;
			EXPECT_GE(p_ptr->poisoned, before + 11);
			EXPECT_LE(p_ptr->poisoned, before + 20);
		}
	}
	EXPECT_TRUE(any);
}

TEST_F(Wrath, DeadlyEffectsTakeAQuarterOfTheExperience)
{
	for (int i = 0; i < 400; i++) {
		wipe_m_list();
		room(1, 1, 20, 40);
		p_ptr->chp = p_ptr->mhp = 30000;
		p_ptr->csane = p_ptr->msane;
		p_ptr->exp = p_ptr->max_exp = 100000;
		fresh();
		hdl_feed("\033");
		deadly_side_effect(TRUE);
		hdl_flush_drops = TRUE;
		flush();
		hdl_flush_drops = FALSE;
		if (said("何となく未熟になった感じがする...")) {
			EXPECT_EQ(p_ptr->exp, 75000);
			EXPECT_EQ(p_ptr->max_exp, 100000 - 75000 / 4);
			return;
		}
	}
	FAIL() << "no loss of experience in 400 tries";
}

TEST_F(Wrath, TheBlastStrikesOnlyWithWhatIsNotResisted)
{
	resist_everything(true);
	for (int i = 0; i < 300; i++) {
		int e = wrath_element();
		EXPECT_TRUE(e == 8 || e == 9) << e;
	}
	resist_everything(false);
	p_ptr->oppose_pois = 10;
	p_ptr->resist_sound = TRUE;
	for (int i = 0; i < 300; i++) {
		int e = wrath_element();
		EXPECT_NE(e, 2);
		EXPECT_NE(e, 4);
	}

	// The blast itself: the element's words and damage from the sky.
	resist_everything(true);
	p_ptr->lev = 30;
	p_ptr->chp = p_ptr->mhp = 30000;
	godly_wrath_blast();
	std::vector<std::string> got = fresh();
	ASSERT_FALSE(got.empty());
	EXPECT_TRUE(got[0] == "目まぐるしく点滅する点が一斉に空から降ってきた！" || got[0] == "巨大な隕石が空から降ってきた！") << got[0];
	EXPECT_LT(p_ptr->chp, 30000);
}

TEST_F(Wrath, TheBlastStopsDrawingAfterTwentyMisses)
{
	// Find a quick-generator state whose first 30 draws all name resisted
	// elements: an endless search would draw past the 21st.
	resist_everything(true);
	Rand_quick = TRUE;
	u32b start = 0;
	for (u32b s = 1; s < 2000000 && !start; s++) {
		Rand_value = s;
		bool all = true;
		for (int i = 0; i < 30 && all; i++) all = rand_int(10) < 8;
		if (all) start = s;
	}
	ASSERT_NE(start, 0u);
	// The same draws by hand: twenty misses and one pick among the two left.
	Rand_value = start;
	for (int i = 0; i < 20; i++) (void)rand_int(10);
	int want = 8 + rand_int(2);
	u32b after = Rand_value;

	Rand_value = start;
	EXPECT_EQ(wrath_element(), want);
	EXPECT_EQ(Rand_value, after);
	Rand_quick = FALSE;
}

} // namespace
