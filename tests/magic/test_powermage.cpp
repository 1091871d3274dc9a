// The power mage's random spells: what the maker makes from a seed, the
// limits of its numbers, the failure chance, the two-step menu with its
// renaming, and casting each shape at a monster (an aimed spell flies its
// whole range), with the refusals.
#include "power_fixture.h"

#include <cstdio>

#include "core/option.h"
#include "core/z-rand.h"
#include "effects/spells1.h"

namespace {

class PowerMage : public PowerTest {
  public:
	void SetUp() override
	{
		PowerTest::SetUp();
		forcemage();
	}

	// A power mage whose intelligence makes every roll (index 37: no
	// failure at all), with no spells yet.
	static void forcemage(int ind = 37)
	{
		cp_ptr = class_named("Forcemage");
		ASSERT_NE(cp_ptr, nullptr);
		ASSERT_EQ(cp_ptr->magic_key, 8);
		p_ptr->stat_ind[cp_ptr->spell_stat] = (s16b)ind;
		spell_num = 0;
		std::memset(random_spells, 0, sizeof(random_spells));
	}

	// One spell of the shape made by hand as spell a of group a.
	static random_spell_entry *spell(u32b shape, int gf, int radius, int dice, int sides, int mana = 10)
	{
		random_spell_entry *s = &random_spells[spell_num++];
		*s = random_spell_entry{};
		s->flags = PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL | shape;
		s->gf = (byte)gf;
		s->radius = (byte)radius;
		s->dam_dice = (byte)dice;
		s->dam_sides = (byte)sides;
		s->mana = (s16b)mana;
		s->level = 1;
		s->untried = 1;
		name_spell(s);
		return s;
	}

	// Keys the game takes only when it waits for one, so that every prompt
	// is seen.
	static void feed_waiting(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}

	static std::string waits_row(size_t wait, int y)
	{
		auto &w = hdl_waits();
		if (wait >= w.size() || y >= (int)w[wait].size()) return "";
		return rtrim_cells(w[wait][y]);
	}

	// The power of a made spell, read back from its description.
	static int power_of(const random_spell_entry *s)
	{
		int d, n, p;
		if (std::sscanf(s->desc, "%*[^:]: %dd%d, %*[^:]: %d", &d, &n, &p) != 3) return -1;
		return p;
	}
};

TEST_F(PowerMage, OneSeedMakesTheSameSpellsAndTheFirstIsAStrongEnoughBolt)
{
	auto make = [] {
		spell_num = 0;
		std::memset(random_spells, 0, sizeof(random_spells));
		Rand_state_init(4242);
		Rand_quick = FALSE;
		generate_spell(1);
		for (int i = 1; i < 60; i++) generate_spell(1 + i % 50);
	};
	make();
	std::vector<random_spell_entry> first(random_spells, random_spells + MAX_RANDOM_SPELLS);
	make();
	EXPECT_EQ(std::memcmp(first.data(), random_spells, sizeof(random_spells)), 0);
	EXPECT_EQ(spell_num, 60);

	const random_spell_entry *s = &random_spells[0];
	EXPECT_EQ(s->level, 1);
	EXPECT_EQ(s->flags, (u32b)(PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL | PROJECT_STOP));
	EXPECT_EQ(s->radius, 0);
	EXPECT_GE(s->dam_dice, 2);
	EXPECT_GE(s->dam_sides, 4);
	EXPECT_EQ(s->untried, 1);
	char element[32];
	describe_attack_fully(s->gf, element);
	EXPECT_EQ(std::string(s->name), std::string("ボルト - ") + element);
}

TEST_F(PowerMage, EveryMadeSpellKeepsTheLimitsOfItsLevelAndShape)
{
	Rand_state_init(99);
	Rand_quick = FALSE;
	const byte destructive[] = { GF_KILL_WALL, GF_STONE_WALL, GF_DESTRUCTION };
	int shapes_seen = 0;
	for (int lev : { 5, 50 }) {
		spell_num = 0;
		for (int i = 0; i < MAX_RANDOM_SPELLS; i++) generate_spell(lev);
		ASSERT_EQ(spell_num, MAX_RANDOM_SPELLS);
		for (int i = 1; i < MAX_RANDOM_SPELLS; i++) {
			const random_spell_entry *s = &random_spells[i];
			int p = power_of(s);
			ASSERT_GE(p, 0) << s->desc;
			ASSERT_LE(p, 14);
			int dice = std::clamp(lev / 5 + p / 5, 1, 10), sides = std::clamp(p / 2 + 2 * lev, 1, 100);
			EXPECT_EQ(s->mana, std::max(1, lev + lev * p / 8));
			EXPECT_EQ(s->level, lev);
			bool bad_element = std::find(std::begin(destructive), std::end(destructive), s->gf) != std::end(destructive);
			if (s->flags & PROJECT_BLAST) {
				shapes_seen |= 1;
				EXPECT_TRUE(bad_element);
				EXPECT_EQ(s->radius, sides / 3);
			} else if (s->flags & PROJECT_METEOR_SHOWER) {
				shapes_seen |= 2;
				EXPECT_GE(s->radius, 4);
			} else if ((s->flags & PROJECT_STOP) && s->radius) {
				shapes_seen |= 4;
				EXPECT_EQ(s->radius, dice);
				EXPECT_EQ(s->dam_dice, sides);
				EXPECT_EQ(s->dam_sides, 1);
			} else {
				EXPECT_FALSE(bad_element);
				EXPECT_EQ(s->dam_dice, dice);
				EXPECT_EQ(s->dam_sides, sides);
			}
			if (lev == 50 && p == 14) {
				// Cut to 10d100 and 137 mana.
				EXPECT_EQ(std::string(s->desc), "ダメージ: 10d100, パワー: 14");
				EXPECT_EQ(s->mana, 137);
			}
		}
	}
	EXPECT_EQ(shapes_seen, 7);

	// A full book takes no more, and says nothing of one.
	reset_messages();
	random_spell_entry last = random_spells[MAX_RANDOM_SPELLS - 1];
	generate_spell(30);
	EXPECT_EQ(spell_num, MAX_RANDOM_SPELLS);
	EXPECT_EQ(std::memcmp(&last, &random_spells[MAX_RANDOM_SPELLS - 1], sizeof(last)), 0);
	EXPECT_TRUE(messages().empty());
}

TEST_F(PowerMage, TheFailureChanceFollowsLevelStatManaAndStun)
{
	forcemage(18); // adj_mag_stat 3, adj_mag_fail 5
	random_spell_entry *s = spell(PROJECT_STOP, GF_FIRE, 0, 2, 4, 10);
	struct {
		int spell_lev, lev, csp, stun, chance;
	} cases[] = {
		{ 10, 10, 100, 0, 29 }, // 25 + 10 - 6
		{ 10, 20, 100, 0, 5 }, // 30 below the floor
		{ 10, 10, 4, 0, 59 }, // six mana short
		{ 10, 10, 100, 60, 54 }, // heavily stunned
		{ 10, 10, 100, 10, 44 },
		{ 40, 10, 0, 60, 95 },
	};
	for (const auto &c : cases) {
		s->level = (byte)c.spell_lev;
		p_ptr->lev = (s16b)c.lev;
		p_ptr->csp = (s16b)c.csp;
		p_ptr->stun = (s16b)c.stun;
		EXPECT_EQ(spell_chance_random(s), c.chance) << c.spell_lev << " " << c.lev << " " << c.csp << " " << c.stun;
	}
	p_ptr->stun = 0;
}

TEST_F(PowerMage, TheMenuPicksAGroupThenASpellAndRenamesOnTheWay)
{
	for (int i = 0; i < 12; i++) spell(PROJECT_STOP, GF_FIRE, 0, 2, 4);
	ring_bell = TRUE;
	always_show_list = FALSE;

	// Two groups: Enter is no group, c is none either; b has two spells.
	int bells = hdl_noise;
	size_t w0 = hdl_waits().size();
	feed_waiting("\rcbb");
	EXPECT_EQ(select_spell(FALSE), &random_spells[11]);
	EXPECT_EQ(hdl_noise, bells + 2);
	EXPECT_EQ(waits_row(w0, 0), "(a-b) パワーのグループを選んで下さい:");

	// Renaming: a letter past the listed spells rings, a listed one is
	// renamed; describing likewise; Escape then leaves the menu.
	bells = hdl_noise;
	w0 = hdl_waits().size();
	feed_waiting("b/c/bArc\r-aSoft\r*\x1b");
	EXPECT_EQ(select_spell(FALSE), nullptr);
	EXPECT_EQ(hdl_noise, bells + 1);
	EXPECT_STREQ(random_spells[11].name, "Arc");
	EXPECT_STREQ(random_spells[10].desc, "Soft");
	EXPECT_EQ(waits_row(w0 + 1, 0), "(a-b, '*'で一覧, '/'で名前変更, '-'で説明変更) パワーを選んで下さい:");
	std::string last_row = waits_row(hdl_waits().size() - 1, 3);
	EXPECT_NE(last_row.find("b) Arc"), std::string::npos) << last_row;
	EXPECT_NE(last_row.find("(未使用呪文)"), std::string::npos) << last_row;
	EXPECT_EQ(character_icky, 0);

	// One group of one spell: Enter takes it at both steps.
	spell_num = 1;
	hdl_feed("\r\r");
	EXPECT_EQ(select_spell(FALSE), &random_spells[0]);
}

TEST_F(PowerMage, EveryShapeReachesItsMonster)
{
	struct {
		u32b shape;
		int radius, my, mx;
		cptr keys;
	} cases[] = {
		{ PROJECT_STOP, 0, 10, 40, "aa6" }, // a bolt flies on past the next grid
		{ PROJECT_BEAM, 0, 10, 45, "aa6" },
		{ PROJECT_STOP, 2, 10, 40, "aa6" }, // a ball
		{ PROJECT_BLAST, 3, 12, 31, "aa" }, // around the caster
		{ PROJECT_VIEWABLE, 0, 14, 20, "aa" },
	};
	for (const auto &c : cases) {
		fresh();
		forcemage();
		random_spell_entry *s = spell(c.shape, GF_MISSILE, c.radius, 5, 5, 10);
		int m = monster_at(c.my, c.mx);
		ASSERT_GT(m, 0);
		run(do_cmd_powermage, c.keys);
		EXPECT_TRUE(hurt(m)) << s->name;
		EXPECT_EQ(p_ptr->csp, 90) << s->name;
		EXPECT_EQ(energy_use, 100) << s->name;
		EXPECT_EQ(s->untried, 0) << s->name;
	}
}

TEST_F(PowerMage, RefusalsAndCancelsCostWhatTheyShould)
{
	struct {
		void (*set)(void);
		cptr keys;
		cptr said;
		int csp, energy;
	} cases[] = {
		// Refused before any key is read.
		{ [] { p_ptr->antimagic = 50; }, "", "反魔法フィールドの中ではあらゆる魔法が使えない。", 100, 0 },
		{ [] { spell_num = 0; }, "", "唱えられる呪文がない。", 100, 0 },
		{ [] { p_ptr->confused = 5; }, "", "混乱していて能力が使えない！", 100, 0 },
		{ [] { p_ptr->csp = 9; }, "aa", "ＭＰが足りません。", 9, 0 },
		{ [] {}, "\x1b", nullptr, 100, 0 },
		{ [] {}, "a\x1b", nullptr, 100, 0 },
		// A cancelled aim keeps the mana spent but takes no time.
		{ [] {}, "aa\x1b", nullptr, 90, 0 },
	};
	for (const auto &c : cases) {
		fresh();
		forcemage();
		spell(PROJECT_STOP, GF_MISSILE, 0, 5, 5, 10);
		c.set();
		run(do_cmd_powermage, c.keys);
		if (c.said) {
			EXPECT_TRUE(said(c.said)) << c.said;
		}
		EXPECT_EQ(p_ptr->csp, c.csp) << c.keys;
		EXPECT_EQ(energy_use, c.energy) << c.keys;
		EXPECT_EQ(hdl_pending(), 0) << "keys left over";
		p_ptr->antimagic = 0;
		p_ptr->confused = 0;
	}
}

TEST_F(PowerMage, AFailedCastShowsTheCloudAndStillCosts)
{
	forcemage(3); // every roll is at 95
	random_spell_entry *s = spell(PROJECT_STOP, GF_MISSILE, 0, 5, 5, 10);
	s->level = 50;
	p_ptr->lev = 1;
	bool failed = FALSE;
	for (int i = 0; i < 20 && !failed; i++) {
		reset_messages();
		p_ptr->csp = 100;
		run(do_cmd_powermage, "aa6");
		for (auto &m : messages())
			if (m.find("の雲が頭上に現れた。") != std::string::npos) failed = TRUE;
		EXPECT_EQ(p_ptr->csp, 90);
		EXPECT_EQ(energy_use, 100);
	}
	EXPECT_TRUE(failed);
}

TEST_F(PowerMage, TheMagicKeyCastsAndTheBrowseKeyReads)
{
	spell(PROJECT_STOP, GF_MISSILE, 0, 5, 5, 10);
	int m = monster_at(10, 40);
	hdl_feed("aa6");
	command_cmd = 'm';
	energy_use = 0;
	process_command();
	EXPECT_TRUE(hurt(m));
	EXPECT_EQ(energy_use, 100);

	reset_messages();
	std::strcpy(random_spells[0].desc, "note");
	hdl_feed("aa");
	do_cmd_browse();
	EXPECT_EQ(last_message(), std::string(random_spells[0].name) + " : note");
}

} // namespace
