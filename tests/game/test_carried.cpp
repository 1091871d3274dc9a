// The blows of a race struck for the character: the carried monster after
// each melee attack, and a possessed body that has no weapon hands.
#include "use_fixture.h"

#include "game/cmd1.h"

namespace {

// Strikes an orc with another race's blows, either those of the monster carried in INVEN_CARRY or
// those of the body the character has taken, and checks the messages and the harm. The blows
// helper writes the attacking race's table, and carried or incarnate then runs one round. Both
// mark the message history first, so said and messages_since cover the latest round only and must
// be read before the next one.
struct RaceBlows : public UseWorld {
	int target = 0;

	void SetUp() override
	{
		UseWorld::SetUp();
		p_ptr->chp = p_ptr->mhp = 5000;
		p_ptr->to_d = 0;
		// Enough hit points to outlast the rounds; the test that needs a death lowers them itself.
		target = place(R_ORC, 10, 11, 30000);
		m_list[target].ac = 0;
	}

	void blows(int r, std::initializer_list<monster_blow> list)
	{
		monster_blow *b = erace[r].blow;
		// Every slot is cleared first, so a short list leaves no blows from an earlier call. The
		// list may hold at most MONSTER_BLOWS entries.
		for (int i = 0; i < MONSTER_BLOWS; i++) b[i] = monster_blow{};
		int i = 0;
		for (const monster_blow &x : list) b[i++] = x;
	}

	void carry_monster(int r)
	{
		object_type *o = put(INVEN_CARRY, K_ODD);
		// The carried object's pval is the race whose blows are used.
		o->pval = (s16b)r;
	}

	void carried(void)
	{
		bool fear = FALSE, dead = FALSE;
		mark();
		carried_monster_attack(target, &fear, &dead, 10, 11);
	}

	void incarnate(void)
	{
		bool fear = FALSE, dead = FALSE;
		mark();
		incarnate_monster_attack(target, &fear, &dead, 10, 11);
	}

	int said(cptr text)
	{
		int n = 0;
		// A repeated message is kept once with its count: "text <3x>".
		std::string t = text;
		// A line counts if it is the text alone or the text with a count. For "text <3x>" the
		// offset of size plus 2 skips the space and the bracket, and atoi reads 3 and stops at the
		// x.
		for (const std::string &m : messages_since()) {
			if (m == t) n++;
			else if (m.rfind(t + " <", 0) == 0) n += atoi(m.c_str() + t.size() + 2);
		}
		return n;
	}
};

TEST_F(RaceBlows, TheCarriedMonsterStrikesWithItsRacesBlows)
{
	// The bite has no effect and no dice, so it shows purely as a message, while the hit does the
	// damage.
	blows(R_IMP, { { RBM_HIT, RBE_HURT, 5, 1 }, { RBM_BITE, 0, 0, 0 } });
	carried();
	EXPECT_TRUE(messages_since().empty()); // nothing carried

	carry_monster(R_IMP);
	carried();
	EXPECT_EQ(said("あなたのモンスターは洞窟オークを噛んだ。"), 1);
	EXPECT_LT(m_list[target].hp, 30000);

	erace[R_IMP].flags1 = RF1_NEVER_BLOW;
	carried();
	EXPECT_TRUE(messages_since().empty());
}

TEST_F(RaceBlows, ATargetGoneEndsTheRun)
{
	carry_monster(R_IMP);
	// The first bite lands, then the hit's 50 dice of one side kill a target with 5 hit points.
	// The last two bites must not be struck, so one bite is counted, not three.
	blows(R_IMP, { { RBM_BITE, 0, 0, 0 }, { RBM_HIT, RBE_HURT, 50, 1 }, { RBM_BITE, 0, 0, 0 }, { RBM_BITE, 0, 0, 0 } });
	m_list[target].hp = 5;
	carried();
	EXPECT_EQ(m_list[target].r_idx, 0);
	EXPECT_EQ(said("あなたのモンスターは洞窟オークを噛んだ。"), 1);
}

TEST_F(RaceBlows, ABodyStrikesAtMostItsFourBlowSlots)
{
	p_ptr->body_monster = R_TROLL;
	p_ptr->num_blow = 6;
	blows(R_TROLL, { { RBM_KICK, 0, 0, 0 }, { RBM_KICK, 0, 0, 0 }, { RBM_KICK, 0, 0, 0 }, { RBM_KICK, 0, 0, 0 } });
	// These counters record the blows seen of the race; from zero, each of the four slots must
	// reach exactly 1.
	for (auto &b : erace[R_TROLL].r_blows) b = 0;
	incarnate();
	EXPECT_EQ(said("洞窟オークを蹴った。"), 4);
	for (int i = 0; i < MONSTER_BLOWS; i++) EXPECT_EQ(erace[R_TROLL].r_blows[i], 1) << i;

	p_ptr->num_blow = 2;
	incarnate();
	EXPECT_EQ(said("洞窟オークを蹴った。"), 2);

	// The body's own words for a touch, and for a miss.
	p_ptr->num_blow = 1;
	blows(R_TROLL, { { RBM_TOUCH, RBE_HURT, 1, 1 } });
	// Armour this high makes nearly every blow miss. A few may still land, so more than 5 misses
	// in 10 are asked for, not all 10.
	m_list[target].ac = 30000;
	int missed = 0;
	for (int i = 0; i < 10; i++) {
		incarnate();
		missed += said("ミス！ 洞窟オークにかわされた。");
	}
	EXPECT_GT(missed, 5);
	m_list[target].ac = 0;
	blows(R_TROLL, { { RBM_TOUCH, 0, 0, 0 } });
	incarnate();
	EXPECT_EQ(said("洞窟オークを触った。"), 1);
}

TEST_F(RaceBlows, AnUnseenTargetIsOnlyHeard)
{
	p_ptr->body_monster = R_TROLL;
	p_ptr->num_blow = 1;
	blows(R_TROLL, { { RBM_KICK, 0, 0, 0 } });
	m_list[target].ml = FALSE;
	incarnate();
	// The whole list is compared, so a kick message naming the orc would fail the test.
	EXPECT_EQ(messages_since(), std::vector<std::string>{ "なにかが聞こえた。" });
}

TEST_F(RaceBlows, ABurningTargetBurnsUnlessTheRaceIsImmune)
{
	erace[R_ORC].flags2 = RF2_AURA_FIRE;
	carry_monster(R_TROLL);
	blows(R_TROLL, { { RBM_HIT, 0, 0, 0 } });
	erace[R_TROLL].flags3 = 0;
	carried();
	EXPECT_EQ(said("突然とても熱くなった！"), 1);
	// The burn falls on the character, not on the carried monster.
	EXPECT_LT(p_ptr->chp, 5000);
	// Being burnt also records the aura in what is remembered of the orc's race.
	EXPECT_TRUE(erace[R_ORC].r_flags2 & RF2_AURA_FIRE);

	// A gaze does not touch; a fire-proof race is not burnt.
	p_ptr->chp = 5000;
	blows(R_TROLL, { { RBM_GAZE, 0, 0, 0 } });
	carried();
	EXPECT_EQ(said("突然とても熱くなった！"), 0);
	blows(R_TROLL, { { RBM_HIT, 0, 0, 0 } });
	erace[R_TROLL].flags3 = RF3_IM_FIRE;
	carried();
	EXPECT_EQ(said("突然とても熱くなった！"), 0);
	// Hit points were last reset before the gaze, so this covers both the gaze and the fire-proof
	// hit.
	EXPECT_EQ(p_ptr->chp, 5000);
}

TEST_F(RaceBlows, AThievingBlowMaySendTheCharacterOff)
{
	p_ptr->body_monster = R_TROLL;
	p_ptr->num_blow = 1;
	blows(R_TROLL, { { RBM_TOUCH, RBE_EAT_GOLD, 1, 1 } });
	int ran = 0;
	for (int i = 0; i < 20; i++) {
		// A successful theft moves the character away, so each try starts from the square beside
		// the orc.
		place_player(10, 10);
		incarnate();
		if (said("あなたは笑って逃げた！")) {
			ran++;
			EXPECT_FALSE(py == 10 && px == 10);
		}
	}
	// The escape is a matter of chance, so anything from 3 to 17 of the 20 tries passes; never and
	// always both fail.
	EXPECT_GT(ran, 2);
	EXPECT_LT(ran, 18);
	EXPECT_EQ(m_list[target].hp, 30000); // stealing does no harm
}

} // namespace
