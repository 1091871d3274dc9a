// The borrowed monster powers: one row per spell flag bit with its numbers,
// the menu's cells and keys, what the powers do on the open level and what
// refuses them, the cost rule, and the classes that reach them (the
// possessor's key and the Symbiotic realm).
#include "power_fixture.h"

#include <set>

#include "core/defines.h"
#include "core/option.h"
#include "core/z-rand.h"
#include "data/levels.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd7-monpower.h"

namespace {

class MonsterPowers : public PowerTest {
  protected:
	int r = 0; // the race lent: a plain one given the spell words of a test
	monster_race saved{};
	s32b saved_flags1 = 0;

	void SetUp() override
	{
		PowerTest::SetUp();
		r = plain_race();
		ASSERT_TRUE(r);
		saved = r_info[r];
		saved_flags1 = dungeon_flags1;
		give(0, 0, 0);
		always_show_list = FALSE;
		ring_bell = TRUE;
		hdl_noise = 0;
	}
	void TearDown() override
	{
		r_info[r] = saved;
		dungeon_flags1 = saved_flags1;
		always_show_list = FALSE;
		object_wipe(&inventory[INVEN_CARRY]);
		p_ptr->body_monster = 0;
		PowerTest::TearDown();
	}

	// The race's spell words, level and POWERFUL.
	void give(u32b f4, u32b f5, u32b f6, int level = 0, bool powerful = FALSE)
	{
		monster_race *r_ptr = &r_info[r];
		r_ptr->flags4 = f4;
		r_ptr->flags5 = f5;
		r_ptr->flags6 = f6;
		r_ptr->level = (byte)level;
		if (powerful) r_ptr->flags2 |= RF2_POWERFUL;
		else r_ptr->flags2 &= ~RF2_POWERFUL;
	}
	// The race has exactly the row.
	void give_row(int row) { give(row < 32 ? 1u << row : 0, row / 32 == 1 ? 1u << (row % 32) : 0, row >= 64 ? 1u << (row % 32) : 0); }

	// Uses the race's powers with the keys, each read after the screen was
	// taken (hdl_waits); the count it answers.
	int use_powers(cptr keys, bool great = TRUE, bool no_cost = TRUE)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
		int n = -1;
		run([&] { n = use_symbiotic_power(r, great, FALSE, no_cost); });
		return n;
	}

	static int pets(void)
	{
		int n = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx && m_list[i].status >= MSTATUS_PET) n++;
		return n;
	}
};

TEST_F(MonsterPowers, EveryFlagBitHasOneRowWithItsNumbers)
{
	// Mana by row, and the great rows, as the table of powers gives them.
	// clang-format off
	static const short mana[MONSTER_POWERS] = {
		1, 10, 30, 40, 1, 3, 7, 9, 10, 10, 10, 10, 15, 30, 20, 20, 15, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 40, 30, 40,
		30, 40, 8, 8, 8, 8, 20, 20, 20, 50, 20, 0, 0, 0, 2, 5, 10, 20, 5, 5, 5, 5, 10, 15, 20, 25, 20, 20, 1, 4, 6, 7,
		10, 10, 50, 30, 60, 60, 2, 10, 20, 20, 20, 3, 10, 0, 400, 0, 0, 90, 80, 90, 50, 60, 30, 30, 50, 40, 60, 60, 70,
		70, 90, 90, 90, 0,
	};
	static const std::set<int> great = { 3, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
		29, 30, 31, 36, 37, 38, 39, 40, 46, 47, 52, 53, 54, 55, 56, 57, 65, 67, 70, 72, 74, 76, 79, 81, 83, 86, 87, 88,
		89, 90, 91, 92, 93, 94 };
	static const std::set<int> never = { 41, 42, 43, 75, 77, 78, 95 };
	// clang-format on
	for (int i = 0; i < MONSTER_POWERS; i++) {
		const monster_power_row &row = monster_powers[i];
		SCOPED_TRACE(i);
		EXPECT_EQ(row.mana, mana[i]);
		EXPECT_EQ(row.great, great.count(i) == 1);
		if (never.count(i)) {
			EXPECT_EQ(row.flag, 0u);
			EXPECT_EQ(row.shape, MPS_NONE);
			continue;
		}
		// The row's bit is its place in its word: one row per bit.
		EXPECT_EQ(row.flag, 1u << (i % 32));
		EXPECT_NE(row.shape, MPS_NONE);
		EXPECT_TRUE(row.shape != MPS_OWN || row.run);
		EXPECT_TRUE(row.name && *row.name);
	}
	EXPECT_STREQ(monster_powers[0].name, "エキサイト・モンスター");
	EXPECT_STREQ(monster_powers[76].name, "死者復活");
	EXPECT_STREQ(monster_powers[94].name, "幽鬼召喚");
	EXPECT_EQ(monster_powers[80].type, SUMMON_KIN);
}

TEST_F(MonsterPowers, DamageAndRadiusFollowTheLevel)
{
	const struct {
		int row, L, lo, hi, rad;
	} cases[] = {
		{ 3, 30, 360, 360, 2 }, // 12L, L/20 + 1
		{ 4, 30, 1, 6, 0 }, // 1d6
		{ 8, 30, 150, 150, 2 }, // 5L breath
		{ 14, 40, 320, 320, 3 }, // 8L
		{ 28, 30, 240, 240, 2 },
		{ 30, 30, 120, 120, 2 }, // radius 2 at any level
		{ 32, 30, 21, 200, 2 }, // 1d(6L) + 20
		{ 36, 30, 12, 24, 2 }, // 12d2
		{ 44, 30, 3, 24, 0 }, // 3d8
		{ 48, 30, 17, 66, 0 }, // 7d8 + L/3
		{ 60, 31, 11, 18, 0 }, // 1d8 + L/3
		{ 65, 30, 40, 110, 0 }, // 10d8 + L
		{ 71, 30, 30, 30, 0 }, // the beam's power is L
		{ 76, 30, 1, 1, 0 },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(k.row);
		const monster_power_row &row = monster_powers[k.row];
		for (int n = 0; n < 50; n++) {
			int d = monster_power_damage_roll(row, k.L);
			EXPECT_GE(d, k.lo);
			EXPECT_LE(d, k.hi);
		}
		if (row.shape == MPS_BALL) {
			EXPECT_EQ(monster_power_radius(row, r, k.L), k.rad);
		}
	}
	// A breath's radius grows faster for a powerful race.
	const monster_power_row &breath = monster_powers[8];
	const struct {
		int L;
		bool powerful;
		int rad;
	} radii[] = { { 40, FALSE, 3 }, { 40, TRUE, 3 }, { 45, FALSE, 3 }, { 45, TRUE, 4 } };
	for (auto &k : radii) {
		give(0, 0, 0, 0, k.powerful);
		EXPECT_EQ(monster_power_radius(breath, r, k.L), k.rad) << k.L << " " << k.powerful;
	}
}

TEST_F(MonsterPowers, TheListShowsLabelsCostsAndNamesInTwoColumns)
{
	// Rows 0..25 and haste: 27 entries, the 27th labelled '0'.
	give(0x03FFFFFF, 0, RF6_HASTE);
	p_ptr->msp = 4;
	always_show_list = TRUE;
	EXPECT_EQ(use_powers("\x1b", TRUE, FALSE), 27);
	auto left = [](int y) { return rtrim_cells(waited_row(y).substr(0, 40)); };
	auto right = [](int y) {
		std::string w = waited_row(y);
		return w.size() > 40 ? w.substr(40) : std::string();
	};
	EXPECT_EQ(waited_row(0), "(能力 a-0, '*'=一覧, ESC=終了) モンスターのどの能力を使いますか?");
	EXPECT_EQ(waited_row(1), "");
	EXPECT_EQ(left(2), " a)  1 エキサイト・モンスター");
	EXPECT_EQ(left(3), " b)  1 増殖"); // 10 / 10
	EXPECT_EQ(left(5), " d)  4 ロケット発射");
	EXPECT_EQ(left(6), " e)  1 矢1"); // at least 1
	EXPECT_EQ(left(18), " q)  1 混乱のブレス");
	// The 18th entry starts the second column; costs stop at the most mana.
	EXPECT_EQ(right(2), " r)  3 轟音のブレス");
	EXPECT_EQ(right(11), " 0)  4 加速");
	EXPECT_EQ(right(12), "");
	EXPECT_EQ(waited_row(19), "");
	// Leaving puts the map back.
	EXPECT_EQ(character_icky, 0);

	// Free powers show no cost; a short list ends with an empty line.
	give(RF4_ARROW_1, 0, RF6_S_KIN);
	EXPECT_EQ(use_powers("\x1b", TRUE, TRUE), 2);
	EXPECT_EQ(waited_row(0), "(能力 a-b, '*'=一覧, ESC=終了) モンスターのどの能力を使いますか?");
	EXPECT_EQ(waited_row(2), " a) 矢1");
	EXPECT_EQ(waited_row(3), " b) 救援召喚");

	// Raise dead costs 40, or what mana there is at most.
	give(0, 0, RF6_RAISE_DEAD);
	p_ptr->msp = 100;
	use_powers("\x1b", TRUE, FALSE);
	EXPECT_EQ(waited_row(2), " a) 40 死者復活");
	EXPECT_EQ(monster_power_cost(monster_powers[76]), 40);
	p_ptr->msp = 5;
	EXPECT_EQ(monster_power_cost(monster_powers[76]), 5);

	// Every bit: 89 powers, of which the menu has labels for 36; the list
	// stays on the screen and its empty line below the second column.
	give(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
	EXPECT_EQ(use_powers("\x1b"), 89);
	EXPECT_EQ(waited_row(0), "(能力 a-9, '*'=一覧, ESC=終了) モンスターのどの能力を使いますか?");
	EXPECT_EQ(right(20), " 9) アイス・ボール");
	EXPECT_EQ(waited_row(21), "");
}

TEST_F(MonsterPowers, MenuKeysChooseAskOrRing)
{
	const struct {
		u32b f4, f6;
		cptr keys;
		bool hasted; // the choice was haste
		int bells;
		cptr asked; // a question shown, or nullptr
	} cases[] = {
		{ 0x03FFFFFF, RF6_HASTE, "0", TRUE, 0, nullptr }, // the 27th entry by '0'
		{ 0, RF6_HASTE, "\r", TRUE, 0, nullptr }, // Return takes a lone entry
		{ RF4_SHRIEK, RF6_HASTE, "\r\x1b", FALSE, 1, nullptr }, // not among two
		{ RF4_SHRIEK, RF6_HASTE, "c!%\x1b", FALSE, 3, nullptr }, // outside the list
		{ 0x03FFFFFF, RF6_HASTE, "!\x1b", FALSE, 1, nullptr }, // no label, though entry 12 exists
		{ RF4_SHRIEK, RF6_HASTE, "Bn\x1b", FALSE, 0, "加速を使いますか? [y/n]" }, // no: back to the menu
		{ RF4_SHRIEK, RF6_HASTE, "By", TRUE, 0, "加速を使いますか? [y/n]" },
		{ RF4_SHRIEK, RF6_HASTE, "**b", TRUE, 0, nullptr }, // the list opens and closes
	};
	for (auto &k : cases) {
		SCOPED_TRACE(k.keys);
		fresh();
		give(k.f4, 0, k.f6);
		p_ptr->fast = 0;
		ring_bell = TRUE;
		hdl_noise = 0;
		use_powers(k.keys);
		EXPECT_EQ(p_ptr->fast != 0, k.hasted);
		EXPECT_EQ(hdl_noise, k.bells);
		if (k.asked) {
			bool seen = false;
			for (auto &w : hdl_waits())
				if (!w.empty() && rtrim_cells(w[0]) == k.asked) seen = true;
			EXPECT_TRUE(seen);
		}
		EXPECT_EQ(character_icky, 0);
	}
}

TEST_F(MonsterPowers, RacesWithoutOfferedPowersAndTheCount)
{
	// Great powers only: nothing for the minor powers.
	give(RF4_BR_POIS, 0, RF6_S_DRAGON);
	EXPECT_EQ(use_powers("", FALSE), 0);
	EXPECT_EQ(last_message(), "使える特殊能力がない。");
	// Rows never offered count for nothing.
	give(0, RF5_DRAIN_MANA | RF5_MIND_BLAST | RF5_BRAIN_SMASH, RF6_FORGET | RF6_S_BUG | RF6_S_RNG | RF6_S_UNIQUE);
	reset_messages();
	EXPECT_EQ(use_powers(""), 0);
	EXPECT_EQ(last_message(), "使える特殊能力がない。");

	// Counting shows no menu and reads no key.
	give(RF4_BR_POIS | RF4_BR_ACID, 0, RF6_HASTE);
	int pending = hdl_pending();
	EXPECT_EQ(use_symbiotic_power(r, TRUE, TRUE, TRUE), 3);
	EXPECT_EQ(use_symbiotic_power(r, FALSE, TRUE, TRUE), 2);
	EXPECT_EQ(hdl_pending(), pending);

	// Escape: the count, and nothing else.
	p_ptr->redraw = 0;
	p_ptr->fast = 0;
	EXPECT_EQ(use_powers("\x1b", TRUE, FALSE), 3);
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_FALSE(p_ptr->redraw & PR_MANA);

	// A race number outside the table offers nothing.
	for (int bad : { 0, -1, (int)max_r_idx, 30000 }) {
		reset_messages();
		EXPECT_EQ(use_symbiotic_power(bad, TRUE, FALSE, TRUE), 0) << bad;
		EXPECT_EQ(last_message(), "使える特殊能力がない。");
	}
}

TEST_F(MonsterPowers, PowersActOnTheLevel)
{
	// A bolt, a beam and a ball to the east, at a monster three grids off.
	const struct {
		int row;
	} aimed[] = { { 48 }, { 8 }, { 65 } };
	for (auto &k : aimed) {
		SCOPED_TRACE(k.row);
		fresh();
		give_row(k.row);
		int m = monster_at(py, px + 3);
		ASSERT_TRUE(m);
		command_dir = 6;
		use_powers("a");
		EXPECT_TRUE(hurt(m));
	}
	// The beam sends it away.
	fresh();
	give_row(71);
	int m = monster_at(py, px + 3);
	command_dir = 6;
	use_powers("a");
	EXPECT_FALSE(m_list[m].fy == py && m_list[m].fx == px + 3);

	// A cancelled direction does nothing.
	fresh();
	give_row(48);
	m = monster_at(py, px + 3);
	use_powers("a\x1b");
	EXPECT_FALSE(hurt(m));

	// Summons come as pets.
	fresh();
	give_row(82);
	use_powers("a");
	EXPECT_GE(pets(), 1);
	fresh();
	give_row(84); // six calls of ants, each may bring a group
	use_powers("a");
	EXPECT_GE(pets(), 1);
	for (int i = 1; i < m_max; i++) {
		if (!m_list[i].r_idx) continue;
		EXPECT_GE(m_list[i].status, MSTATUS_PET);
	}

	// Haste from nothing and on top of a running one; healing.
	fresh();
	give_row(64);
	p_ptr->fast = 0;
	use_powers("a");
	EXPECT_GE(p_ptr->fast, 31);
	EXPECT_LE(p_ptr->fast, 80);
	int was = p_ptr->fast;
	use_powers("a");
	EXPECT_GE(p_ptr->fast, was + 1);
	EXPECT_LE(p_ptr->fast, was + 5);
	give_row(66);
	p_ptr->chp = 100;
	use_powers("a");
	EXPECT_GE(p_ptr->chp, 108);
	EXPECT_LE(p_ptr->chp, 140);

	// A blink moves the player.
	fresh();
	give_row(68);
	int oy = py, ox = px;
	use_powers("a");
	EXPECT_FALSE(py == oy && px == ox);
	EXPECT_LE(distance(oy, ox, py, px), 10);
}

TEST_F(MonsterPowers, TheJumpTakesTheChosenGridOrThrowsThePlayer)
{
	give_row(70);
	s32b energy = p_ptr->energy = 1000;
	int ox = px, oy = py;
	use_powers("a666 ");
	EXPECT_TRUE(said("間隙に入った。"));
	EXPECT_EQ(px, ox + 3);
	EXPECT_EQ(py, oy);
	EXPECT_EQ(p_ptr->energy, energy + 30 - 60);

	// The player's own grid is refused.
	fresh();
	give_row(70);
	p_ptr->energy = 1000;
	use_powers("a ");
	EXPECT_TRUE(said("目的地を正しく指示できなかった！"));
	EXPECT_EQ(p_ptr->energy, energy + 30 - 60 - 100);

	// Cancelling the pick ends it before any energy changes.
	fresh();
	give_row(70);
	p_ptr->energy = 1000;
	use_powers("a\x1b");
	EXPECT_EQ(p_ptr->energy, 1000);
}

TEST_F(MonsterPowers, NoTeleportLevelsOnlyTellTheirMessage)
{
	const struct {
		int row;
		cptr msg;
	} cases[] = {
		{ 68, "特別な階では不可能です！" },
		{ 69, "特別な階ではテレポートできない..." },
		{ 70, "特別な階ではテレポートできない..." },
		{ 71, "特別な階ではテレポートできない..." },
		{ 72, "特別な階ではテレポートできない..." },
	};
	for (auto &k : cases) {
		SCOPED_TRACE(k.row);
		fresh();
		dungeon_flags1 |= LF1_NO_TELEPORT;
		give_row(k.row);
		int m = monster_at(py, px + 3);
		int oy = py, ox = px, depth = dun_level;
		command_dir = 6;
		use_powers("a");
		EXPECT_EQ(last_message(), k.msg);
		EXPECT_EQ(py, oy);
		EXPECT_EQ(px, ox);
		EXPECT_EQ(dun_level, depth);
		EXPECT_FALSE(p_ptr->leaving);
		EXPECT_EQ(m_list[m].fx, px + 3);
	}
}

TEST_F(MonsterPowers, TheCostRuleChargesByTheRaceLevelAndMayGoBelowZero)
{
	// Healing (mana 60) changes no derived state that would cap the mana.
	int bonus = adj_str_wgt[class_spell_ind()] / 2;
	ASSERT_GE(bonus, 10);

	// Never charged when L + the bonus passes race level + mana - 1.
	p_ptr->lev = 50;
	give(0, 0, RF6_HEAL, 50 + bonus - 60);
	for (int n = 0; n < 30; n++) {
		use_powers("a", TRUE, FALSE);
		ASSERT_EQ(p_ptr->csp, 100);
	}
	// The free flag never charges, whatever the level.
	give(0, 0, RF6_HEAL, 255);
	for (int n = 0; n < 30; n++) use_powers("a", TRUE, TRUE);
	EXPECT_EQ(p_ptr->csp, 100);

	// A deep race is charged nearly always (Rand_div(315) from 14 up), the
	// cost at most the most mana, and the pool may run below zero.
	p_ptr->lev = 1;
	p_ptr->msp = 3;
	p_ptr->csp = 0;
	for (int n = 0; n < 30; n++) use_powers("a", TRUE, FALSE);
	EXPECT_LT(p_ptr->csp, 0);
	EXPECT_EQ(p_ptr->csp % 3, 0);
	EXPECT_TRUE(p_ptr->redraw & PR_MANA);
	EXPECT_TRUE(p_ptr->window & PW_SPELL);
}

TEST_F(MonsterPowers, ThePossessorUsesItsBodyThroughItsKey)
{
	cp_ptr = class_named("Possessor");
	ASSERT_NE(cp_ptr, nullptr);
	give(0, 0, RF6_HASTE);
	p_ptr->body_monster = (u16b)r;
	p_ptr->fast = 0;
	run(do_cmd_possessor, "Ra");
	EXPECT_GT(p_ptr->fast, 0);
	EXPECT_EQ(energy_use, 100);
	EXPECT_FALSE(p_ptr->disembodied);
}

TEST_F(MonsterPowers, TheSymbioteLendsOnlyWhatItsSpellAllows)
{
	object_type *o_ptr = &inventory[INVEN_CARRY];
	object_wipe(o_ptr);
	o_ptr->k_idx = 1;
	o_ptr->pval = (s16b)r;
	give(0, 0, RF6_HASTE | RF6_S_DRAGON);
	p_ptr->fast = 0;
	// Minor powers: haste only, so 'b' is outside the list.
	run([] { cast_symbiotic_spell(5, 30); }, "b\x1b");
	EXPECT_EQ(hdl_noise, 1);
	EXPECT_EQ(p_ptr->fast, 0);
	run([] { cast_symbiotic_spell(5, 30); }, "a");
	EXPECT_GT(p_ptr->fast, 0);
	// Great only: nothing to lend to the minor powers.
	give(0, 0, RF6_S_DRAGON);
	reset_messages();
	run([] { cast_symbiotic_spell(5, 30); }, "a");
	EXPECT_EQ(last_message(), "使える特殊能力がない。");
	// The major powers lend it, free of mana.
	int was = pets();
	run([] { cast_symbiotic_spell(20, 30); }, "a");
	EXPECT_EQ(p_ptr->csp, 100);
	EXPECT_GE(pets(), was);
}

} // namespace
