// The Symbiotic spells: their information texts, the healing of the carried
// symbiote and its limit, the transfers from the caster's own pools, the
// spells refused without a symbiote, and the illegible numbers.
#include "realm_cast_fixture.h"

#include "core/defines.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "object/object2.h"

namespace {

class Symbiotic : public RealmCast {
  protected:
	void TearDown() override
	{
		object_wipe(&inventory[INVEN_CARRY]);
		RealmCast::TearDown();
	}

	// Carries a symbiote of the plain race with the hit points; its maximum.
	static int carry(int hp)
	{
		int r = plain_race();
		object_type *o_ptr = &inventory[INVEN_CARRY];
		object_wipe(o_ptr);
		o_ptr->k_idx = 1;
		o_ptr->pval = r;
		o_ptr->pval2 = hp;
		return maxroll(r_info[r].hdice, r_info[r].hside);
	}

	// What damroll(6 + 0, 15) gives next, the generator left as it was.
	static int next_transfer(void)
	{
		u16b place = Rand_place;
		u32b state[RAND_DEG];
		std::copy(Rand_state, Rand_state + RAND_DEG, state);
		int h = damroll(6, 15);
		Rand_place = place;
		std::copy(state, state + RAND_DEG, Rand_state);
		return h;
	}
};

TEST_F(Symbiotic, InfoTextsShowTheNumbersOfTheCast)
{
	const struct {
		int spell, L, P;
		cptr want;
	} cases[] = {
		{ 0, 10, 0, " モンスター回復:2d6" },
		{ 0, 10, 5, " モンスター回復:7d6" },
		{ 1, 10, 5, "" },
		{ 2, 30, 0, " 損傷:30+d30" },
		{ 2, 30, 4, " 損傷:90+d90" },
		{ 3, 10, 2, " 体力譲渡:8d15" },
		{ 4, 10, 2, "" },
		{ 5, 20, 2, "" },
		{ 6, 20, 2, "" },
		{ 16, 30, 0, " 魔力譲渡:6d15" },
		{ 17, 30, 0, "" },
		{ 18, 30, 3, " モンスター回復:6d60" },
		{ 19, 40, 10, " 回復:12d40" },
		{ 19, 40, 90, " 回復:52d40" }, // the power stops at 50
		{ 20, 40, 0, "" },
		{ 21, 50, 0, "" },
	};
	for (auto &k : cases) EXPECT_EQ(info(REALM_SYMBIOTIC, k.spell, k.L, k.P), k.want) << "spell " << k.spell;
}

TEST_F(Symbiotic, HealingStopsAtTheLargestRollOfTheRaceDice)
{
	int most = carry(1);
	ASSERT_GT(most, 1);
	cast_symbiotic_spell(18, 50);
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, most);
	EXPECT_TRUE(said("モンスターは癒された。"));
	EXPECT_TRUE(p_ptr->redraw & PR_MH);

	inventory[INVEN_CARRY].pval2 = 1;
	cast_symbiotic_spell(0, 0);
	EXPECT_GE(inventory[INVEN_CARRY].pval2, std::min(3, most));
	EXPECT_LE(inventory[INVEN_CARRY].pval2, std::min(13, most));
}

TEST_F(Symbiotic, SpellsOnTheSymbioteRefuseAnEmptySlot)
{
	object_wipe(&inventory[INVEN_CARRY]);
	for (int spell : { 0, 3, 16, 18, 20 }) {
		reset_messages();
		int chp = p_ptr->chp, csp = p_ptr->csp;
		cast_symbiotic_spell(spell, 0);
		EXPECT_TRUE(said("共生していない。")) << "spell " << spell;
		EXPECT_EQ(p_ptr->chp, chp);
		EXPECT_EQ(p_ptr->csp, csp);
	}
	reset_messages();
	cast_symbiotic_spell(5, 0);
	EXPECT_TRUE(said("共生していない。"));
}

TEST_F(Symbiotic, TransfersMoveTheRollAndKeepThePoolAboveZero)
{
	carry(0);
	// Life: a pool of exactly the roll is refused.
	int h = next_transfer();
	p_ptr->chp = (s16b)h;
	cast_symbiotic_spell(3, 0);
	EXPECT_TRUE(said("今の衰弱した状態ではそれはできない。"));
	EXPECT_EQ(p_ptr->chp, h);
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, 0);

	// One more point lets it through, down to 1.
	h = next_transfer();
	p_ptr->chp = (s16b)(h + 1);
	p_ptr->redraw = 0;
	cast_symbiotic_spell(3, 0);
	EXPECT_EQ(p_ptr->chp, 1);
	EXPECT_GT(inventory[INVEN_CARRY].pval2, 0);
	EXPECT_TRUE((p_ptr->redraw & (PR_MH | PR_HP)) == (PR_MH | PR_HP));

	// Mana the same way.
	inventory[INVEN_CARRY].pval2 = 0;
	h = next_transfer();
	p_ptr->csp = h;
	reset_messages();
	cast_symbiotic_spell(16, 0);
	EXPECT_TRUE(said("今の衰弱した状態ではそれはできない。"));
	EXPECT_EQ(p_ptr->csp, h);
	h = next_transfer();
	p_ptr->csp = h + 5;
	cast_symbiotic_spell(16, 0);
	EXPECT_EQ(p_ptr->csp, 5);
	EXPECT_TRUE(p_ptr->redraw & PR_MANA);
}

TEST_F(Symbiotic, TheSummonsCallOnlyRacesThatNeverMove)
{
	dun_level = 40;
	int before = m_max;
	cast_symbiotic_spell(17, 0);
	for (int i = before; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		EXPECT_TRUE(r_info[m_list[i].r_idx].flags1 & RF1_NEVER_MOVE) << "slot " << i;
	}
}

TEST_F(Symbiotic, IllegibleNumbersCastNothingAndSayTheyAreUnknown)
{
	int most = carry(1);
	(void)most;
	for (int spell : { 7, 8, 15, 22, 31, 32 }) {
		if (spell < 32) {
			const spell_row *row = spell_row_find(REALM_SYMBIOTIC, spell);
			ASSERT_NE(row, nullptr);
			EXPECT_EQ(row->level, 99);
			EXPECT_STREQ(row->name, "");
			EXPECT_STREQ(row->jname, "");
		}
		EXPECT_EQ(info(REALM_SYMBIOTIC, spell, 50, 10), "");
		reset_messages();
		cast_symbiotic_spell(spell, 10);
		EXPECT_EQ(messages(), std::vector<std::string>{ format("あなたは不明な共生の呪文 %d を唱えた。", spell) }) << "spell " << spell;
		EXPECT_EQ(inventory[INVEN_CARRY].pval2, 1);
	}
}

// Vampiric healing heals the symbiote by what it drained, and with the
// slot empty it drains all the same.
TEST_F(Symbiotic, VampiricHealingHealsTheSymbioteByTheDrain)
{
	int most = carry(0);
	int m = monster_at(py, px + 2);
	ASSERT_GT(m, 0);
	m_list[m].hp = m_list[m].maxhp = 30000;
	command_dir = 6;
	cast_symbiotic_spell(2, 0); // 30 + 1d30 at level 30
	int lost = 30000 - m_list[m].hp;
	if (lost > 0) {
		EXPECT_GE(lost, 31);
		EXPECT_LE(lost, 60);
		EXPECT_EQ(inventory[INVEN_CARRY].pval2, std::min(lost, most));
	}

	object_wipe(&inventory[INVEN_CARRY]);
	m_list[m].hp = 30000;
	p_ptr->redraw = 0;
	cast_symbiotic_spell(2, 0);
	EXPECT_EQ(inventory[INVEN_CARRY].pval2, 0);
	if (m_list[m].hp < 30000) {
		EXPECT_TRUE(p_ptr->redraw & PR_MH);
	}
}

// Cancelled, or aimed at an empty grid, it shows nothing past the prompt.
TEST_F(Symbiotic, EnemyPowersNeedAMonsterOnThePickedGrid)
{
	for (cptr keys : { "\033", "6 " }) {
		reset_messages();
		feed(keys);
		cast_symbiotic_spell(21, 0);
		EXPECT_EQ(messages(), std::vector<std::string>{ "場所を選んでスペースキーを押して下さい。" }) << keys;
	}
}

} // namespace
