// Stealing from, giving to and talking with the monster next to the
// character, through the keys of the headless front end: the list of what
// it carries, the chance, the chain it is taken from, and the hooks that
// alone decide what a gift or a word does.
#include "level_pack_fixture.h"

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "platform/headless/main-hdl.h"

namespace {

class Steal : public LevelPackTest {
  protected:
	int m_idx = 0;
	int kind = 0;

	void SetUp() override
	{
		LevelPackTest::SetUp();
		p_ptr->stat_ind[A_DEX] = 10;
		kind = plain_kind();
		ASSERT_TRUE(kind);
		int r = find_race(0, 0, 0, RF1_UNIQUE);
		ASSERT_TRUE(r);
		// East of the player, awake.
		m_idx = place_monster_one(py, px + 1, r, 0, FALSE, MSTATUS_ENEMY);
		ASSERT_TRUE(m_idx);
		m_list[m_idx].csleep = 0;
		m_list[m_idx].level = 0;
	}

	// A kind of no flavour for carried objects.
	static int plain_kind()
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].name && k_info[k].tval == TV_SPIKE) return k;
		return 0;
	}

	// An object at the end of the monster's chain: its o_list index.
	int give_monster(int weight, int tval = 0, int pval = 0)
	{
		s16b o_idx = o_pop();
		object_type *o = &o_list[o_idx];
		object_prep(o, kind);
		o->weight = weight;
		if (tval) o->tval = (byte)tval;
		o->pval = pval;
		o->held_m_idx = (s16b)m_idx;
		monster_type *m = &m_list[m_idx];
		if (!m->hold_o_idx) m->hold_o_idx = o_idx;
		else {
			int i = m->hold_o_idx;
			while (o_list[i].next_o_idx) i = o_list[i].next_o_idx;
			o_list[i].next_o_idx = o_idx;
		}
		return o_idx;
	}

	std::vector<int> chain() const
	{
		std::vector<int> v;
		for (int i = m_list[m_idx].hold_o_idx; i && v.size() < 100; i = o_list[i].next_o_idx) v.push_back(i);
		return v;
	}

	// A command with its keys, as the key table would start it.
	static void run(void (*cmd)(void), cptr keys)
	{
		feed(keys);
		energy_use = 0;
		repeat__cnt = repeat__idx = 0;
		command_dir = 0;
		cmd();
		EXPECT_EQ(hdl_pending(), 0) << keys;
	}

	static std::string newest() { return messages().empty() ? "" : messages().back(); }

	// A thief who never fails: high level, a sleeping victim, a light object.
	void sure_thief()
	{
		p_ptr->lev = 50;
		p_ptr->stat_ind[A_DEX] = 37;
		m_list[m_idx].csleep = 100;
	}
};

TEST_F(Steal, NobodyThereOrEmptyHandsCostNothing)
{
	run(do_cmd_steal, "4");
	EXPECT_EQ(newest(), "そこにはモンスターがいない！");
	EXPECT_EQ(energy_use, 0);
	run(do_cmd_steal, "6");
	EXPECT_EQ(newest(), "モンスターはアイテムを持っていない！");
	EXPECT_EQ(energy_use, 0);
	reset_messages();
	run(do_cmd_steal, "\x1b");
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Steal, LookingAtTheListCostsTheTurnAndWrongKeysRingTheBell)
{
	give_monster(10);
	give_monster(10);
	run(do_cmd_steal, "6");
	EXPECT_EQ(energy_use, 100);
	run(do_cmd_steal, "6cz\x1b"); // only a and b are listed
	EXPECT_EQ(hdl_noise, 2);
	EXPECT_EQ(chain().size(), 2u);
	EXPECT_EQ(energy_use, 100);
	// An upper-case letter asks first; no is no steal, and the turn is gone.
	run(do_cmd_steal, "6An");
	EXPECT_EQ(chain().size(), 2u);
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inven_cnt, 0);
}

TEST_F(Steal, TheListShowsTheFirstTwentyThreeOnly)
{
	for (int i = 0; i < 30; i++) give_monster(10);
	int items[MONSTER_INVEN_MAX];
	int n = 0;
	EXPECT_TRUE(scan_monst(items, &n, m_idx));
	EXPECT_EQ(n, MONSTER_INVEN_MAX);
	EXPECT_EQ(items[22], chain()[22]);
	// The 24th letter names nothing.
	hdl_noise = 0;
	run(do_cmd_steal, "6x\x1b");
	EXPECT_EQ(hdl_noise, 1);
	screen_save();
	EXPECT_EQ(show_monster_inven(m_idx, items), MONSTER_INVEN_MAX);
	EXPECT_NE(row(23).find("w)"), std::string::npos);
	screen_load();
}

TEST_F(Steal, ATakenObjectLeavesTheChainWhole)
{
	sure_thief();
	int a = give_monster(1), b = give_monster(1), c = give_monster(1);
	run(do_cmd_steal, "6b"); // the middle one
	EXPECT_EQ(chain(), (std::vector<int>{ a, c }));
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_EQ(inventory[0].k_idx, kind);
	EXPECT_EQ(inventory[0].held_m_idx, 0);
	EXPECT_EQ(o_list[b].k_idx, 0);
	EXPECT_EQ(energy_use, 100);
	run(do_cmd_steal, "6b"); // the last one
	EXPECT_EQ(chain(), (std::vector<int>{ a }));
	EXPECT_EQ(o_list[a].next_o_idx, 0);
	run(do_cmd_steal, "6a"); // the only one
	EXPECT_TRUE(chain().empty());
	EXPECT_EQ(m_list[m_idx].hold_o_idx, 0);
	EXPECT_EQ(o_cnt, 0);
}

TEST_F(Steal, StolenGoldGoesToThePurse)
{
	sure_thief();
	give_monster(1, TV_GOLD, 250);
	p_ptr->au = 100;
	run(do_cmd_steal, "6a");
	EXPECT_EQ(p_ptr->au, 350);
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_TRUE(p_ptr->redraw & PR_GOLD);
}

TEST_F(Steal, AFailedStealAngersTheMonster)
{
	// Level 1 succeeds only on a roll of 0 or 1 out of some thirty thousand.
	int o = give_monster(30000);
	m_list[m_idx].csleep = 50;
	byte speed = m_list[m_idx].mspeed;
	Rand_state_init(7);
	run(do_cmd_steal, "6a");
	EXPECT_EQ(newest(), "しまった！モンスターをひどく怒らせた。");
	EXPECT_EQ(m_list[m_idx].csleep, 0);
	EXPECT_EQ(m_list[m_idx].mspeed, speed + 5);
	EXPECT_EQ(chain(), (std::vector<int>{ o }));
	EXPECT_EQ(energy_use, 100);
	// The speed never wraps past the top.
	m_list[m_idx].mspeed = 253;
	Rand_state_init(7);
	run(do_cmd_steal, "6a");
	EXPECT_EQ(m_list[m_idx].mspeed, 255);
}

TEST_F(Steal, TheChanceFollowsTheFormula)
{
	// Level 42 succeeds on any roll up to 22, so a chance of 23 never fails:
	// 40 - 37 (dexterity) + 0 (weight) + 30 - 10 (asleep) + 0 (level).
	p_ptr->lev = 42;
	p_ptr->stat_ind[A_DEX] = 37;
	m_list[m_idx].csleep = 10;
	for (int i = 0; i < 20; i++) give_monster(0);
	for (int i = 0; i < 20; i++) run(do_cmd_steal, "6a");
	EXPECT_TRUE(chain().empty());
	// With BACKSTAB a light object adds nothing for its weight and no 30;
	// the thief gains experience for the work.
	rp_ptr->flags1 |= PR1_BACKSTAB;
	p_ptr->lev = 1;
	p_ptr->stat_ind[A_DEX] = 37;
	m_list[m_idx].csleep = 10;
	give_monster(19); // 40 - 37 + 0 - 10 + 0: a chance of -7 never fails
	s32b exp = p_ptr->exp;
	run(do_cmd_steal, "6an"); // no phase door
	rp_ptr->flags1 &= ~PR1_BACKSTAB;
	EXPECT_TRUE(chain().empty());
	EXPECT_GT(p_ptr->exp, exp);
}

TEST_F(Steal, AGiftNoScriptWantsStaysInThePack)
{
	run(do_cmd_give, "4");
	EXPECT_EQ(newest(), "そこにはモンスターがいない。");
	run(do_cmd_give, "6");
	EXPECT_EQ(newest(), "渡せるアイテムがない。");
	object_prep(&inventory[0], kind);
	inven_cnt = 1;
	run(do_cmd_give, "6a");
	EXPECT_EQ(newest(), "モンスターはそのアイテムが欲しくないようだ。");
	EXPECT_EQ(inventory[0].k_idx, kind);
	EXPECT_EQ(energy_use, 0);
}

int hook_args[3];
bool take_gift(cptr fmt)
{
	hook_args[0] = get_next_arg(fmt);
	hook_args[1] = get_next_arg(fmt);
	return true;
}
bool hear_word(cptr fmt)
{
	hook_args[2] = get_next_arg(fmt);
	return true;
}

TEST_F(Steal, AHookTakesTheGiftOrTheWord)
{
	object_prep(&inventory[0], kind);
	object_prep(&inventory[1], kind);
	inventory[1].weight = 7; // not stacked with the first
	inven_cnt = 2;
	add_hook(HOOK_GIVE, take_gift, "gift");
	add_hook(HOOK_CHAT, hear_word, "word");
	reset_messages();
	run(do_cmd_give, "6b");
	EXPECT_EQ(hook_args[0], m_idx);
	EXPECT_EQ(hook_args[1], 1);
	run(do_cmd_chat, "6");
	EXPECT_EQ(hook_args[2], m_idx);
	EXPECT_TRUE(messages().empty());
}

TEST_F(Steal, AWordNobodyAnswersIsRefused)
{
	run(do_cmd_chat, "4");
	EXPECT_EQ(newest(), "そこにはモンスターがいない。");
	run(do_cmd_chat, "6");
	EXPECT_EQ(newest(), "モンスターは話をしたくないようだ。");
	EXPECT_EQ(energy_use, 0);
}

} // namespace
