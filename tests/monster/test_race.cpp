// Which race a new monster is: draws by depth and terrain, the limits on
// uniques and depth-bound races, the dungeon's rules, which terrain a race
// may stand on, and egos laid over a race.
#include "monster_fixture.h"

#include <functional>
#include <set>

namespace {

// Checks who may appear by drawing many times and comparing the set of races that came up, or by
// asking a single rule directly about terrain, modifiers or egos. The tests edit the fixture's
// tables (mraces, egos, dungeons) and the globals that steer a draw, such as dun_level,
// summon_hack and the two get_mon_num hooks. Order matters for the hooks: a new hook counts only
// once get_mon_num_prep has run, so each change is followed by that call before any draw.
struct RaceChoice : MonsterWorld {
	// The races drawn in n tries at the level.
	static std::set<int> drawn(int level, int n = 400)
	{
		std::set<int> out;
		// A draw that finds nobody returns 0, which stays in the set, so callers can tell an empty
		// choice from a narrow one.
		for (int i = 0; i < n; i++) out.insert(get_mon_num(level));
		return out;
	}
};

TEST_F(RaceChoice, DrawsFollowTheDepth)
{
	// The bound is the draw level plus 10, as 3 gives 13 and 20 gives 30, except that level 0 gets
	// no boost at all.
	struct Case {
		int level;
		int deepest; // no race drawn deeper, boosts included
		int wanted; // a race that must turn up
	} cases[] = {
		{ 0, 0, TR_TOWNSMAN },
		{ 3, 13, TR_WORM },
		{ 10, 20, TR_HOUND },
		{ 20, 30, TR_SHADE },
	};
	for (const Case &c : cases) {
		std::set<int> got = drawn(c.level);
		for (int r : got) {
			ASSERT_NE(r, 0) << "level " << c.level;
			EXPECT_LE(mraces[r].level, c.deepest) << "level " << c.level << " drew race " << r;
		}
		EXPECT_TRUE(got.count(c.wanted)) << "level " << c.level;
	}
}

TEST_F(RaceChoice, UniquesDeadOrAliveAndDepthBoundRacesStayOut)
{
	struct Case {
		cptr what;
		int race;
		std::function<void()> make;
		bool drawable;
	} cases[] = {
		{ "a unique still to meet", TR_GRIP, [] {}, TRUE },
		{ "a unique alive", TR_GRIP, [this] { mraces[TR_GRIP].cur_num = 1; }, FALSE },
		{ "a unique of max 0", TR_GRIP, [this] { mraces[TR_GRIP].max_num = 0; }, FALSE },
		{ "a unique dead for good", TR_GRIP, [this] { mraces[TR_GRIP].max_num = -1; }, FALSE },
		{ "deeper than the level", TR_WYRM, [] { dun_level = 29; }, FALSE },
		{ "at its depth", TR_WYRM, [] { dun_level = 30; }, TRUE },
	};
	for (const Case &c : cases) {
		// Every case starts from the same living, unmet unique and the same depth; otherwise the
		// max_num of -1 from one case would spill into the next.
		mraces[TR_GRIP].cur_num = 0;
		mraces[TR_GRIP].max_num = 1;
		dun_level = 10;
		c.make();
		// The draw level of 40 stays the same throughout, so the wyrm's refusal at dun_level 29
		// and its entry at 30 come from dun_level alone. The 2000 tries make it very unlikely that
		// an allowed race is missed.
		EXPECT_EQ(drawn(40, 2000).count(c.race) > 0, c.drawable) << c.what;
	}
}

TEST_F(RaceChoice, TheGridsTerrainFilterChoosesTheDwellers)
{
	struct Case {
		int feat;
		std::set<int> only; // empty: anything
	} cases[] = {
		{ TF_DEEP_WATER, { TR_EEL } },
		{ TF_DEEP_LAVA, { TR_HOUND } },
		{ TF_FLOOR, {} },
	};
	for (const Case &c : cases) {
		cave[20][20].feat = (byte)c.feat;
		// The filter is picked from the grid's feature at this call, so the feature has to be set
		// first.
		set_mon_num2_hook(20, 20);
		get_mon_num_prep();
		std::set<int> got = drawn(20);
		// Takes the terrain filter off again and rebuilds the table, so that the next case starts
		// unfiltered.
		get_mon_num2_hook = nullptr;
		get_mon_num_prep();
		if (c.only.empty()) EXPECT_GT(got.size(), 5u) << "feature " << c.feat;
		else EXPECT_EQ(got, c.only) << "feature " << c.feat;
	}
	// Shallow water takes all but the fiery.
	cave[20][20].feat = TF_SHAL_WATER;
	set_mon_num2_hook(20, 20);
	get_mon_num_prep();
	std::set<int> got = drawn(20);
	EXPECT_FALSE(got.count(TR_HOUND));
	EXPECT_TRUE(got.count(TR_SHADE));
}

TEST_F(RaceChoice, TheDungeonsRulesApplyBelowTheSurfaceOnly)
{
	dungeon_rule *rule = &dungeons[1].rules[0];
	rule->mode = 1;
	rule->chars[0] = 'o';
	// No get_mon_num_prep follows an edit of the rule: the draw itself has to consult it.
	EXPECT_EQ(drawn(10), (std::set<int>{ TR_GOBLIN, TR_CHIEF })) << "all-of a symbol";

	rule->chars[1] = 'C';
	// A race has one symbol and cannot be both 'o' and 'C', so each draw comes back as 0.
	EXPECT_EQ(drawn(10), (std::set<int>{ 0 })) << "two symbols in all-of admit nobody";

	summon_hack = TRUE;
	EXPECT_GT(drawn(10).size(), 3u) << "summons pass the rules";
	summon_hack = FALSE;

	rule->mode = 2;
	// Mode 2 turns the same impossible condition round: nobody matches both symbols, so everybody
	// is admitted.
	EXPECT_FALSE(drawn(10).count(0)) << "none-of-all inverts";

	rule->mode = 3;
	// The symbols are cleared so that the flags alone decide in modes 3 and 4.
	rule->chars[0] = rule->chars[1] = 0;
	rule->flags3 = RF3_UNDEAD | RF3_DRAGON;
	// The wyrm is bound to its depth of 30 and would be missing from the expected set on a
	// shallower level.
	dun_level = 30;
	EXPECT_EQ(drawn(30), (std::set<int>{ TR_WYRM, TR_SHADE })) << "any-of a flag";
	rule->mode = 4;
	std::set<int> rest = drawn(30);
	EXPECT_FALSE(rest.count(TR_WYRM) || rest.count(TR_SHADE)) << "none-of-any";

	// Brings back the rule that admitted nobody, so any race drawn at dun_level 0 proves the rule
	// was not applied.
	rule->mode = 1;
	rule->flags3 = 0;
	rule->chars[0] = 'o';
	rule->chars[1] = 'C';
	dun_level = 0;
	EXPECT_GT(drawn(0).size(), 0u);
	EXPECT_FALSE(drawn(0).count(0)) << "the surface knows no dungeon rules";
}

TEST_F(RaceChoice, WhoStandsOnWhichTerrain)
{
	monster_race walker = {}, fish = {}, flyer = {}, fiery = {}, swimmer = {};
	fish.flags7 = RF7_AQUATIC;
	// The flyer is aquatic as well, to show that flight lifts the ban on dry floor that holds the
	// fish.
	flyer.flags7 = RF7_AQUATIC | RF7_CAN_FLY;
	fiery.flags2 = RF2_AURA_FIRE;
	fiery.flags3 = RF3_IM_FIRE;
	swimmer.flags7 = RF7_CAN_SWIM;
	struct Case {
		const monster_race *r;
		bool floor, deep_water, shallow_water, lava;
	} cases[] = {
		{ &walker, TRUE, FALSE, TRUE, FALSE },
		{ &fish, FALSE, TRUE, TRUE, FALSE },
		{ &flyer, TRUE, TRUE, TRUE, TRUE },
		{ &fiery, TRUE, FALSE, FALSE, TRUE },
		{ &swimmer, TRUE, TRUE, TRUE, FALSE },
	};
	for (size_t i = 0; i < std::size(cases); i++) {
		const Case &c = cases[i];
		EXPECT_EQ(monster_can_cross_terrain(TF_FLOOR, c.r), c.floor) << i;
		EXPECT_EQ(monster_can_cross_terrain(TF_DEEP_WATER, c.r), c.deep_water) << i;
		EXPECT_EQ(monster_can_cross_terrain(TF_SHAL_WATER, c.r), c.shallow_water) << i;
		EXPECT_EQ(monster_can_cross_terrain(TF_DEEP_LAVA, c.r), c.lava) << i;
	}
}

TEST_F(RaceChoice, ModifiersAddSubtractSetAndScale)
{
	// Subtracting a negative adds: 10 - (-3) = 13. Percentages round toward zero: -7 * 50 / 100 is
	// -3, not -4.
	struct Case {
		s32b a, b;
		int kind;
		s32b want;
	} cases[] = {
		{ 10, 3, MEGO_ADD, 13 },
		{ 10, -3, MEGO_SUB, 13 },
		{ 10, 3, MEGO_FIX, 3 },
		{ 110, 50, MEGO_PRCT, 55 },
		{ -7, 50, MEGO_PRCT, -3 },
	};
	for (const Case &c : cases) EXPECT_EQ(modify_aux(c.a, c.b, c.kind), c.want) << c.a << " " << c.kind;
	// An unknown kind gives 0 and a warning, not the unchanged number.
	EXPECT_EQ(modify_aux(10, 3, 7), 0);
	EXPECT_EQ(last_said(), "WARNING, unmatching MEGO(7).");
}

TEST_F(RaceChoice, AnEgoMakesAnEffectiveRaceAndLeavesTheTableAlone)
{
	EXPECT_EQ(race_info_idx(TR_GOBLIN, 0), &mraces[TR_GOBLIN]) << "no ego: the table entry";

	ego(1, "Sluggish", "鈍い", TRUE);
	monster_ego_kind *e = &egos[1];
	// Each packed value joins a number with the way it is applied to the race's own. Several are
	// chosen to overshoot, so that the lower limits on hit dice, level and experience come into
	// play.
	e->hdice = packed(0, MEGO_FIX);
	e->hside = packed(50, MEGO_PRCT);
	e->speed = packed(50, MEGO_PRCT);
	e->ac = packed(-3, MEGO_SUB);
	e->level = packed(-5, MEGO_ADD);
	e->mexp = packed(-9999, MEGO_ADD);
	e->weight = packed(1, MEGO_FIX);
	e->freq_spell = 20;
	// RF3_ORC is both removed and added on purpose: the flag survives only if removal comes first.
	e->remove_flags3 = RF3_ORC;
	e->add_flags3 = RF3_ORC | RF3_UNDEAD;
	e->remove_flags1 = RF1_MALE;
	e->d_char = 'z';
	// Dice and sides have separate modifiers: the race's 1 die plus 2 gives 3, while 0 percent of
	// its sides gives 0.
	e->blow[0] = { 0, RBE_FIRE, 2, 0 };
	e->blow_mod[0][0] = MEGO_ADD;
	e->blow_mod[0][1] = MEGO_PRCT;
	mraces[TR_GOBLIN].ac = 10;

	const monster_race *r = race_info_idx(TR_GOBLIN, 1);
	EXPECT_NE(r, &mraces[TR_GOBLIN]);
	EXPECT_EQ(r->hdice, 1) << "a set hit dice of 0 becomes 1";
	EXPECT_EQ(r->hside, 4);
	EXPECT_EQ(r->speed, 55);
	EXPECT_EQ(r->ac, 13) << "subtracting -3 adds 3";
	EXPECT_EQ(r->level, 1) << "a level below 1 becomes 1";
	EXPECT_EQ(r->mexp, 0);
	EXPECT_EQ(r->weight, 10);
	EXPECT_EQ(r->freq_spell, 20);
	EXPECT_EQ(r->flags3, (u32b)(RF3_ORC | RF3_EVIL | RF3_UNDEAD)) << "removed before added";
	EXPECT_FALSE(r->flags1 & RF1_MALE);
	EXPECT_EQ(r->d_char, 'z');
	EXPECT_EQ(r->x_char, 'z');
	EXPECT_EQ(r->d_attr, TERM_WHITE) << "colour 127 keeps the race's";
	EXPECT_EQ(r->blow[0].method, RBM_HIT) << "method 0 keeps the race's";
	EXPECT_EQ(r->blow[0].effect, RBE_FIRE);
	EXPECT_EQ(r->blow[0].d_dice, 3);
	EXPECT_EQ(r->blow[0].d_side, 0);
	EXPECT_EQ(mraces[TR_GOBLIN].speed, 110) << "the table keeps its own numbers";
	EXPECT_EQ(mraces[TR_GOBLIN].d_char, 'o');

	// 40 percent of 110 is 44, which is raised to the floor of 50. The effective race is fetched
	// again after each edit, since the numbers are worked out from the ego row.
	e->speed = packed(40, MEGO_PRCT);
	EXPECT_EQ(race_info_idx(TR_GOBLIN, 1)->speed, 50) << "speed stops at 50";
	// 110 + 400 = 510 does not fit a byte and would wrap to 254 if stored without the cap.
	e->speed = packed(400, MEGO_ADD);
	EXPECT_EQ(race_info_idx(TR_GOBLIN, 1)->speed, MONSTER_SPEED_MAX) << "speed never wraps its byte";
}

TEST_F(RaceChoice, AnEgoFitsOnlyTheRacesItNames)
{
	ego(1, "Armoured", "鎧の", FALSE);
	monster_ego_kind *e = &egos[1];
	// Needed flags must all be present, so an orc that is no giant fails the third case, whereas
	// one match among the needed symbols is enough.
	struct Case {
		cptr what;
		std::function<void()> make;
		int race;
		bool ok;
	} cases[] = {
		{ "no condition", [] {}, TR_GOBLIN, TRUE },
		{ "a needed flag the race has", [e] { e->need_flags3 = RF3_ORC; }, TR_GOBLIN, TRUE },
		{ "a needed flag it lacks", [e] { e->need_flags3 = RF3_ORC | RF3_GIANT; }, TR_GOBLIN, FALSE },
		{ "a forbidden flag", [e] { e->forbid_flags1 = RF1_MALE; }, TR_GOBLIN, FALSE },
		{ "its symbol allowed", [e] { e->need_char[0] = 'C', e->need_char[1] = 'o'; }, TR_GOBLIN, TRUE },
		{ "its symbol not allowed", [e] { e->need_char[0] = 'C'; }, TR_GOBLIN, FALSE },
		{ "its symbol forbidden", [e] { e->forbid_char[0] = 'o'; }, TR_GOBLIN, FALSE },
	};
	for (const Case &c : cases) {
		// Rewrites row 1 afresh, clearing the conditions of the case before; e still points at
		// that row, so the make functions can use it.
		ego(1, "Armoured", "鎧の", FALSE);
		c.make();
		EXPECT_EQ(mego_ok(c.race, 1), c.ok) << c.what;
	}
	EXPECT_FALSE(mego_ok(TR_GOBLIN, 2)) << "a hole in the ego table";
}

TEST_F(RaceChoice, EgosComeMoreOftenDeeperAndNeverToLevelZeroRaces)
{
	ego(1, "Armoured", "鎧の", FALSE);
	egos[1].level = packed(20, MEGO_ADD);
	auto count = [](int r_idx, int depth) {
		// Depth reaches pick_ego_monster through dun_level, not through an argument.
		dun_level = (s16b)depth;
		int n = 0;
		for (int i = 0; i < 3000; i++) n += (pick_ego_monster(r_idx) != 0);
		return n;
	};
	EXPECT_EQ(count(TR_TOWNSMAN, 50), 0);
	int shallow = count(TR_GOBLIN, 1), deep = count(TR_GOBLIN, 60);
	EXPECT_GT(shallow, 0);
	EXPECT_GT(deep, shallow * 3) << shallow << " shallow, " << deep << " deep";
	// The bound is 600 of 3000, a little above the 540 that 18 in 100 would give, to leave room
	// for chance.
	EXPECT_LT(deep, 3000 * 20 / 100) << "at most 18 in 100 monsters try for an ego";
}

} // namespace

// The filter states kept while a level is made and copied back give what
// asking every race gives, and the same draws as the first time; a row
// changed from outside is seen.
TEST_F(RaceChoice, KeptFilterStatesGiveWhatAskingEveryRaceGives)
{
	// Keeping is switched on for this test only and off again at its end, so later tests build
	// their filters afresh.
	get_mon_num_keep(TRUE);
	using hook = bool (*)(int);
	// Works out the expected row weights without the kept states: prob_base where both hooks
	// agree, else 0, with a null hook allowing every race.
	auto asked = [](hook h1, hook h2) {
		std::vector<int> v;
		for (int i = 0; i < alloc_race_size; i++) {
			const alloc_row &r = alloc_race_table[i];
			v.push_back(((!h1 || h1(r.index)) && (!h2 || h2(r.index))) ? r.prob_base : 0);
		}
		return v;
	};
	auto allowed = [] {
		std::vector<int> v;
		for (int i = 0; i < alloc_race_size; i++) v.push_back(alloc_race_table[i].prob_allowed);
		return v;
	};
	auto draws = [](u32b seed) {
		// Resets the whole generator, not just the seed, so that equal filter states must give
		// equal draws.
		Rand_quick = FALSE;
		Rand_place = 0;
		Rand_state_init(seed);
		std::vector<int> v;
		for (int i = 0; i < 60; i++) v.push_back(get_mon_num(20));
		return v;
	};
	struct {
		hook h1, h2;
	} states[] = {
		{ nullptr, nullptr },
		{ monster_dungeon, nullptr },
		{ monster_dungeon, monster_deep_water },
		{ monster_town, nullptr },
	};
	std::vector<std::vector<int>> first;
	// The first pass builds each state and records its draws; the second returns to it after the
	// others have been in use and must match.
	for (int pass = 0; pass < 2; pass++) {
		for (size_t s = 0; s < std::size(states); s++) {
			get_mon_num_hook = states[s].h1;
			get_mon_num2_hook = states[s].h2;
			get_mon_num_prep();
			EXPECT_EQ(allowed(), asked(states[s].h1, states[s].h2)) << "pass " << pass << " state " << s;
			std::vector<int> d = draws(77 + (u32b)s);
			if (!pass) first.push_back(d);
			else EXPECT_EQ(d, first[s]) << "state " << s;
		}
	}

	get_mon_num_hook = monster_dungeon;
	get_mon_num2_hook = nullptr;
	get_mon_num_prep();
	// Changes a row behind the back of the kept state. The next prep must notice it, or the
	// shade's old weight would return from the copy.
	for (int i = 0; i < alloc_race_size; i++)
		if (alloc_race_table[i].index == TR_SHADE) alloc_race_table[i].prob_base = 0;
	get_mon_num_prep();
	EXPECT_EQ(allowed(), asked(monster_dungeon, nullptr));
	EXPECT_FALSE(drawn(25, 2000).count(TR_SHADE));
	get_mon_num_hook = nullptr;
	get_mon_num_keep(FALSE);
}
