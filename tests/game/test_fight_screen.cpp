// A fight played from keys on the headless front end: the character strikes
// with the direction key, the monster strikes back, and after every round
// the message line and the hit points on the status area are read back cell
// by cell.
#include "../effects/effects_fixture.h"

#include "core/z-form.h"
#include "game/cmd1.h"
#include "monster/melee1.h"
#include "player/xtra1.h"

namespace {

struct FightScreen : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		p_ptr->num_blow = 1;
		p_ptr->to_h = p_ptr->to_d = 0;
		p_ptr->skill_thn = 1000;
		p_ptr->afraid = 0;
		p_ptr->xtra_crit = 0;
		// Experience where the character's level begins.
		p_ptr->expfact = 100;
		p_ptr->exp = p_ptr->max_exp = player_exp[p_ptr->lev - 2];
		erace[R_ORC].mexp = 10;
		erace[R_ORC].blow[0] = monster_blow{ RBM_HIT, RBE_HURT, 1, 4 };
		inventory[INVEN_WIELD] = world.make(K_DAGGER, 1);
		// Messages on the top line, as the player reads them.
		auto_more = FALSE;
	}

	// What the status area shows of the hit points, as the game draws it.
	static std::string hp_row() { return row(15); }
	static std::string hp_text() { return rtrim_cells(std::string(format("HP %4d/%4d", p_ptr->chp, p_ptr->mhp))); }
};

TEST_F(FightScreen, BlowsBothWaysUntilTheOrcFalls)
{
	int m = place(R_ORC, py, px + 1, 12);
	m_list[m].blow[0] = erace[R_ORC].blow[0];
	p_ptr->redraw |= PR_HP;
	redraw_stuff();
	ASSERT_EQ(hp_row(), hp_text());
	const s16b full = p_ptr->chp;
	const s32b exp_before = p_ptr->exp;

	bool struck_back = false;
	int rounds = 0;
	for (; rounds < 30 && m_list[m].r_idx; rounds++) {
		mark();
		// The character's turn: walking east (the walk command, as the
		// keymaps make of the digit key) strikes the orc.
		feed(";6");
		p_ptr->energy = 100;
		process_player();
		EXPECT_EQ(hdl_pending(), 0);
		std::vector<std::string> said = messages_since();
		ASSERT_FALSE(said.empty()) << "round " << rounds;
		for (const std::string &s : said)
			EXPECT_TRUE(s.find("洞窟オーク") != std::string::npos) << s;
		// The line shows what was said this turn, the last message last.
		EXPECT_NE(row(0).find(said.back()), std::string::npos) << row(0) << "|" << row(1);
		if (!m_list[m].r_idx) break;

		// The orc's turn: its blows, and the hit points drawn anew.
		mark();
		s16b before = p_ptr->chp;
		(void)make_attack_normal(m, 1);
		redraw_stuff();
		if (p_ptr->chp < before) {
			struck_back = true;
			EXPECT_TRUE(heard("洞窟オークに殴られた。")) << row(0);
		}
		EXPECT_EQ(hp_row(), hp_text()) << "round " << rounds;
	}

	// The orc fell to the blows within bounds, paying its experience; the
	// status area still shows exactly the hit points left.
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_EQ(cave[py][px + 1].m_idx, 0);
	EXPECT_GT(p_ptr->exp, exp_before);
	EXPECT_TRUE(heard("洞窟オークを葬り去った。")) << row(0);
	EXPECT_NE(row(0).find("洞窟オークを葬り去った。"), std::string::npos) << row(0);
	EXPECT_TRUE(struck_back) << rounds << " rounds";
	EXPECT_LT(p_ptr->chp, full);
	p_ptr->redraw |= PR_HP;
	redraw_stuff();
	EXPECT_EQ(hp_row(), hp_text());
}

} // namespace
