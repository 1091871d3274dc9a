// Chaos patrons: one reward between two world updates, the chance of the
// harsh draws by level, what the rewards say and do, and what a damaged
// record or an unknown code leaves alone.
#include "gods_fixture.h"

#include "player/xtra2.h"

#include <set>

namespace {

struct Patron : public GodsWorld {

	void SetUp() override
	{
		GodsWorld::SetUp();
		p_ptr->chaos_patron = 2; // Chardros, who prefers strength
		multi_rew = FALSE;
		dun_level = 10;
		fresh();
	}
	void TearDown() override
	{
		multi_rew = FALSE;
		GodsWorld::TearDown();
	}

	// Rock everywhere but the player's grid: nothing can be summoned.
	void entomb()
	{
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++)
				if (y != py || x != px) cave[y][x].feat = TF_GRANITE;
	}

	int monsters() const
	{
		int n = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx) n++;
		return n;
	}
};

TEST_F(Patron, OneRewardBetweenTwoWorldUpdates)
{
	gain_level_reward(0);
	EXPECT_TRUE(multi_rew);
	EXPECT_FALSE(fresh().empty());
	// The next level before the update: nothing at all, not even a draw.
	u16b place = Rand_place;
	gain_level_reward(0);
	EXPECT_TRUE(fresh().empty());
	EXPECT_EQ(Rand_place, place);

	// A chosen reward neither looks at the mark nor sets it.
	gain_level_reward(32);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "チャードロスはあなたを無視した。" }));
	multi_rew = FALSE;
	gain_level_reward(32);
	EXPECT_FALSE(multi_rew);
}

TEST_F(Patron, TheHarshDrawsComeOftenerAtSomeLevels)
{
	struct Case {
		int lev, n;
	} cases[] = { { 13, 2 }, { 26, 3 }, { 39, 3 }, { 14, 12 }, { 28, 12 }, { 42, 12 }, { 1, 6 }, { 27, 6 }, { 50, 6 } };
	for (const Case &c : cases) EXPECT_EQ(patron_open_draw(c.lev), c.n) << c.lev;
}

TEST_F(Patron, TheNamesFollowTheOption)
{
	gain_level_reward(26);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "チャードロスの力が敵を攻撃するのを感じた！" }));
	english_monster = TRUE;
	p_ptr->chaos_patron = 15;
	gain_level_reward(26);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "Khaineの力が敵を攻撃するのを感じた！" }));
}

TEST_F(Patron, DestructionSparesTheSurfaceAndQuestsSilently)
{
	dun_level = 0;
	gain_level_reward(23);
	EXPECT_TRUE(fresh().empty());
	EXPECT_EQ(cave[py][px + 3].feat, TF_FLOOR);
	dun_level = 10;
	p_ptr->inside_quest = 1;
	gain_level_reward(23);
	p_ptr->inside_quest = 0;
	EXPECT_TRUE(fresh().empty());
}

TEST_F(Patron, StatRewardsPreferThePatronsStat)
{
	struct Case {
		int patron;
		bool only_random;
	} cases[] = { { 2, false }, { 10, true } };
	for (const Case &c : cases) {
		p_ptr->chaos_patron = (s16b)c.patron;
		int raised[6] = {};
		for (int i = 0; i < 300; i++) {
			for (int s = 0; s < 6; s++) p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 10;
			gain_level_reward(12);
			for (int s = 0; s < 6; s++)
				if (p_ptr->stat_cur[s] > 10) raised[s]++;
		}
		for (int s = 0; s < 6; s++) EXPECT_GT(raised[s], 0) << c.patron << " stat " << s;
		// Strength: a third of the time as the favourite, a sixth of the rest.
		if (c.only_random) EXPECT_LT(raised[A_STR], 100) << c.patron;
		else EXPECT_GT(raised[A_STR], 100) << c.patron;
	}
	EXPECT_TRUE(said("の声が鳴り響いた:"));
}

TEST_F(Patron, ServantsThatCannotComeAreToldOf)
{
	entomb();
	struct Case {
		int code;
		cptr first;
	} cases[] = {
		{ 33, "チャードロスは褒美としてアンデッドの使いをよこした。" },
		{ 34, "チャードロスは褒美として悪魔の使いをよこした！" },
		{ 35, "チャードロスは褒美として使いをよこした！" },
	};
	for (const Case &c : cases) {
		gain_level_reward(c.code);
		EXPECT_EQ(fresh(), (std::vector<std::string>{ c.first, "何も現れなかった..." })) << c.code;
	}
	EXPECT_EQ(monsters(), 0);
}

TEST_F(Patron, FoesComeTwoToSix)
{
	std::set<int> counts;
	for (int i = 0; i < 60; i++) {
		wipe_m_list();
		gain_level_reward(9);
		counts.insert(monsters());
	}
	EXPECT_GE(*counts.begin(), 2);
	EXPECT_LE(*counts.rbegin(), 6);
	EXPECT_GT(counts.size(), 2u);
}

TEST_F(Patron, TheHurtIsFourPerLevelWithThePatronsName)
{
	p_ptr->chp = p_ptr->mhp;
	gain_level_reward(18);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp - 4 * p_ptr->lev);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "チャードロスの声が響き渡った:", "「苦しむがよい、無能な愚か者よ！」" }));

	p_ptr->chp = 10;
	gain_level_reward(18);
	EXPECT_TRUE(death);
	EXPECT_STREQ(died_from, "チャードロスの怒り");
}

TEST_F(Patron, ExperienceStopsAtTheTop)
{
	p_ptr->exp = p_ptr->max_exp = 1000;
	gain_level_reward(1);
	EXPECT_EQ(p_ptr->exp, 1000 + 510);
	EXPECT_TRUE(said("更に経験を積んだような気がする。"));
	fresh();
	p_ptr->exp = p_ptr->max_exp = PY_MAX_EXP;
	gain_level_reward(1);
	EXPECT_EQ(p_ptr->exp, PY_MAX_EXP);
	EXPECT_EQ(fresh(), (std::vector<std::string>{ "チャードロスの声が響き渡った:", "「汝は良く行いたり！続けよ！」" }));
}

TEST_F(Patron, TheChaosBladeByLevel)
{
	struct Case {
		int s;
		byte sval;
	} cases[] = { { 0, 4 }, { 1, 5 }, { 2, 5 }, { 3, 7 }, { 19, 15 }, { 29, 22 }, { 36, 29 }, { 37, 30 }, { 49, 30 } };
	for (const Case &c : cases) EXPECT_EQ(chaos_blade_sval(c.s), c.sval) << c.s;

	// The fixture's dagger is sval 4: a first-level servant always gets it.
	p_ptr->lev = 1;
	gain_level_reward(5);
	s16b o = cave[py][px].o_idx;
	ASSERT_NE(o, 0);
	EXPECT_EQ(o_list[o].tval, TV_SWORD);
	EXPECT_GE(o_list[o].to_h, 3);
	EXPECT_LE(o_list[o].to_h, 12);
}

TEST_F(Patron, UnknownCodesAndRecordsOnlyStammer)
{
	for (int code : { 27, 31, 36, 999, -4 }) {
		gain_level_reward(code);
		std::vector<std::string> got = fresh();
		ASSERT_EQ(got.size(), 2u) << code;
		EXPECT_EQ(got[0], "チャードロスの声がどもった:");
		EXPECT_EQ(got[1].rfind("「あー、あー、答えは ", 0), 0u);
	}
	// A patron number from a damaged savefile reads the first patron's row.
	for (s16b bad : { (s16b)16, (s16b)-1, (s16b)30000 }) {
		p_ptr->chaos_patron = bad;
		gain_level_reward(32);
		EXPECT_EQ(fresh(), (std::vector<std::string>{ "スローターはあなたを無視した。" }));
		multi_rew = FALSE;
		gain_level_reward(0);
		fresh();
	}
}

TEST_F(Patron, LevelUpsDrawFromThePatronsRow)
{
	// Patron 10 has every kind of reward; many level-ups must never stammer
	// and must sometimes mutate instead.
	p_ptr->chaos_patron = 10;
	int mutated = 0;
	for (int i = 0; i < 200; i++) {
		multi_rew = FALSE;
		p_ptr->chp = p_ptr->mhp;
		death = FALSE;
		wipe_m_list();
		p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = 0;
		gain_level_reward(0);
		if (said("褒美としてあなたを突然変異させた。")) mutated++;
		EXPECT_FALSE(said("の声がどもった:"));
		fresh();
	}
	EXPECT_GT(mutated, 10);
	EXPECT_LT(mutated, 70);
}

} // namespace
