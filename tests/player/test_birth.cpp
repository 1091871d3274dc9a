// Character creation driven with keys through the headless front end: whole
// creations of a warrior, a caster with two realms and a worshipper, quick
// start, and the bounds of every loop the creation runs.
#include "birth_fixture.h"

#include <cstring>

#include "core/defines.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-form.h"
#include "data/randline.h"
#include "player/tables.h"
#include "data/towns.h"
#include "game/cmd2.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "monster/monster2.h"
#include "player/xtra1.h"
#include "player/xtra2.h"
#include "town/quest.h"

namespace {

struct Birth : public BirthWorld {
	// The adjustment of stat i from race, modifier and class.
	static int adj(int i) { return rp_ptr->r_adj[i] + rmp_ptr->r_adj[i] + cp_ptr->c_adj[i]; }

	// The stat in use as the roller saw it.
	static int rolled_use(int i)
	{
		return p_ptr->maximize ? modify_stat_value(p_ptr->stat_max[i], adj(i)) : p_ptr->stat_max[i];
	}

	// The least an adjustment can give a rolled value.
	static int lowest_adjust(int v, int amount)
	{
		if (amount < 0) return adjust_stat(v, amount, false);
		for (int i = 0; i < amount; i++) {
			if (v < 18) v++;
			else if (v < 18 + 70) v += 6;
			else if (v < 18 + 90) v += 3;
			else if (v < 18 + 100) v++;
		}
		return v;
	}

	// Every item of the class's own list is carried, in its dice's range.
	void expect_class_kit(const std::string &en)
	{
		std::vector<kit_line> kit = kit_of(en);
		ASSERT_FALSE(kit.empty()) << en;
		for (const kit_line &k : kit) {
			int tval = k.tval;
			if (tval == 112) tval = p_ptr->realm1 + 110;
			if (tval == 115) tval = p_ptr->realm2 + 110;
			int n = carried(tval, k.sval);
			EXPECT_GE(n, k.dd) << en << " " << tval << ":" << k.sval;
			EXPECT_LE(n, k.dd * k.ds + (tval == TV_FOOD ? 7 : 0)) << en << " " << tval << ":" << k.sval;
		}
	}

	// The kit every character of an ordinary race gets: rations and torches.
	void expect_common_kit()
	{
		EXPECT_GE(carried(TV_FOOD, 35), 3);
		int lights = 0;
		for (int i = 0; i < INVEN_TOTAL; i++) {
			const object_type *o = &inventory[i];
			if (!o->k_idx || o->tval != TV_LITE || o->sval != 0) continue;
			lights += o->number;
			EXPECT_GE(o->timeout, 1500);
			EXPECT_LE(o->timeout, 3500);
			EXPECT_EQ(o->timeout % 500, 0);
		}
		EXPECT_GE(lights, 3);
		EXPECT_LE(lights, 7);
		for (int i = 0; i < INVEN_TOTAL; i++) {
			if (inventory[i].k_idx) {
				EXPECT_TRUE(k_info[inventory[i].k_idx].aware) << i;
			}
		}
	}

	// The rolled gold: 6 x social class + 1..100 + 300, less what the stats cost.
	void expect_rolled_gold()
	{
		int base = p_ptr->sc * 6 + 300;
		for (int i = 0; i < 6; i++) {
			int v = rolled_use(i);
			if (v >= 18 + 50) base -= 300;
			else if (v >= 18 + 20) base -= 200;
			else if (v > 18) base -= 150;
			else base -= (v - 8) * 10;
		}
		EXPECT_GE(p_ptr->au, MAX(100, base + 1));
		EXPECT_LE(p_ptr->au, MAX(100, base + 100));
	}

	// The history: lines of whole characters, begun by a text of the race's
	// first chart.
	void expect_history()
	{
		for (auto &line : history) {
			EXPECT_LE(strlen(line), (size_t)HISTORY_LEN - 1);
			for (int i = 0; line[i]; i += jchar_len(line + i)) EXPECT_FALSE(iskanji(line[i]) && !line[i + 1]) << line;
		}
		std::string text = history_text();
		bool found = false;
		for (int i = 0; i < max_bg_idx; i++) {
			if (bg[i].chart != rp_ptr->chart) continue;
			std::string t = rp_text + bg[i].text;
			if (!t.empty() && text.compare(0, t.size(), t) == 0) found = true;
		}
		EXPECT_TRUE(found) << text;
		EXPECT_GE(p_ptr->sc, 1);
		EXPECT_LE(p_ptr->sc, 100);
	}
};

TEST_F(Birth, AWarriorIsRolledAgainstAMinimumAndCarriesItsKit)
{
	autoroll = TRUE;
	maximize = TRUE;
	// Male, human, no modifier, the warrior group, warrior, no deity, keep
	// the options, no random quests; strength at least 15.
	feed("baaaaan0\r15\r\r\r\r\r\r");
	// The roller polls the keyboard: what follows waits until it is asked for.
	hdl_feed_pause(1);
	feed("\x1b\rHero\r\x1b");
	player_birth();

	EXPECT_EQ(p_ptr->psex, 1);
	EXPECT_EQ(p_ptr->prace, 0);
	EXPECT_EQ(p_ptr->pclass, class_named("Warrior"));
	EXPECT_EQ(p_ptr->realm1, 0);
	EXPECT_EQ(p_ptr->pgod, 0);
	EXPECT_EQ(p_ptr->grace, 8000);
	EXPECT_EQ(p_ptr->god_favor, -20000);
	EXPECT_STREQ(player_name, "Hero");
	EXPECT_EQ(max_quests, 0);
	for (int i = 0; i < 6; i++) {
		EXPECT_GE(p_ptr->stat_max[i], 8) << i;
		EXPECT_LE(p_ptr->stat_max[i], 17) << i;
		EXPECT_EQ(p_ptr->stat_cur[i], p_ptr->stat_max[i]) << i;
	}
	EXPECT_GE(rolled_use(A_STR), 15);
	EXPECT_EQ(p_ptr->lev, 1);
	EXPECT_GE(p_ptr->hitdie, 1);
	EXPECT_EQ(player_hp[0], p_ptr->hitdie);

	expect_class_kit("Warrior");
	expect_common_kit();
	EXPECT_EQ(carried(TV_PARCHEMENT, 20), 1);
	expect_rolled_gold();
	expect_history();
	EXPECT_TRUE(previous_char.quick_ok);
	EXPECT_EQ(previous_char.pclass, p_ptr->pclass);
	EXPECT_EQ(hdl_starved, 0) << screen();
}

TEST_F(Birth, ACasterTakesTwoRealmsAndBuysItsStats)
{
	point_based = TRUE;
	maximize = FALSE;
	// Female, human, no modifier, the caster group, mage, no deity, the first
	// offered realm twice, keep the options, Escape for no random quests.
	feed("aaaba"
	     "a"
	     "aa"
	     "n\x1b");
	// Strength bought up to 18 (30 points), intelligence to 16 (16 points).
	feed("66666666"
	     "2"
	     "666666"
	     "\x1b");
	// The history as it is; a name too long is refused and asked again.
	feed("\r"
	     "ABCDEFGHIJKLMNOPQ\r"
	     "\r"
	     "Maia\r"
	     "\x1b");
	player_birth();

	ASSERT_EQ(p_ptr->pclass, class_named("Mage")) << screen();
	EXPECT_STREQ(player_name, "Maia");
	ASSERT_NE(p_ptr->realm1, 0);
	ASSERT_NE(p_ptr->realm2, 0);
	EXPECT_NE(p_ptr->realm1, p_ptr->realm2);
	auto in = [](const u32b *mask, int r) { return (mask[(r - 1) / 32] >> ((r - 1) % 32)) & 1; };
	EXPECT_TRUE(in(cp_ptr->Mrealm_choices, p_ptr->realm1));
	EXPECT_TRUE(in(cp_ptr->mrealm_choices, p_ptr->realm2));

	// Bought: 10 everywhere but strength 18 and intelligence 16, adjusted by
	// race and class; 2 points left give 300 gold.
	EXPECT_EQ(p_ptr->stat_max[A_STR], modify_stat_value(18, rp_ptr->r_adj[A_STR] + cp_ptr->c_adj[A_STR]));
	EXPECT_EQ(p_ptr->stat_max[A_INT], modify_stat_value(16, rp_ptr->r_adj[A_INT] + cp_ptr->c_adj[A_INT]));
	EXPECT_EQ(p_ptr->stat_max[A_WIS], modify_stat_value(10, rp_ptr->r_adj[A_WIS] + cp_ptr->c_adj[A_WIS]));
	EXPECT_EQ(p_ptr->au, 300);

	expect_class_kit("Mage");
	EXPECT_GE(carried(p_ptr->realm1 + 110, 0), 1);
	expect_common_kit();
	expect_history();
	EXPECT_EQ(hdl_starved, 0) << screen();
}

TEST_F(Birth, AWorshipperStartsWithItsDeitysStanding)
{
	autoroll = FALSE;
	maximize = FALSE;
	// Male, human, no modifier, the priestly group, priest, the first deity,
	// the first realms offered, keep the options, three random quests.
	feed("baaca"
	     "b"
	     "aa"
	     "n"
	     "3\r");
	// Roll once more, swap back to the first roll, take it.
	feed("rp\x1b"
	     "\r"
	     "Aldo\r"
	     "\x1b");
	player_birth();

	ASSERT_EQ(p_ptr->pclass, class_named("Priest")) << screen();
	EXPECT_EQ(p_ptr->pgod, 1);
	const deity *d = &deity_info[0];
	bool liked = d->race1 == p_ptr->prace || d->race2 == p_ptr->prace;
	EXPECT_EQ(p_ptr->grace, liked ? 50000 : 8000);
	EXPECT_EQ(p_ptr->god_favor, liked ? -60000 : -20000);
	EXPECT_NE(p_ptr->realm1, 0);
	EXPECT_EQ(max_quests, 3);
	EXPECT_EQ(quest[5].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(quest[1].status, QUEST_STATUS_TAKEN);
	EXPECT_EQ(plots[0], 1);
	EXPECT_EQ(plots[5], 16);

	// Rolled without a roller: each stat is a roll of 8..17 adjusted, each
	// point from 18 on worth 6 to 20 (3 to 8 from 18/70).
	for (int i = 0; i < 6; i++) {
		EXPECT_GE(p_ptr->stat_max[i], lowest_adjust(8, adj(i))) << i;
		EXPECT_LE(p_ptr->stat_max[i], adjust_stat(17, adj(i), true)) << i;
	}
	expect_class_kit("Priest");
	expect_common_kit();
	expect_rolled_gold();
	expect_history();
	EXPECT_EQ(hdl_starved, 0) << screen();
}

TEST_F(Birth, QuickStartRepeatsThePreviousCharacter)
{
	autoroll = FALSE;
	feed("baaaaan0\r\x1b\rHero\r\x1b");
	player_birth();
	ASSERT_TRUE(previous_char.quick_ok);
	birther first = previous_char;
	s16b stats[6];
	memcpy(stats, p_ptr->stat_max, sizeof(stats));

	// Yes to quick start; the history and the name as they are.
	feed("y\r\r\x1b");
	player_birth();
	EXPECT_EQ(p_ptr->psex, first.psex);
	EXPECT_EQ(p_ptr->prace, first.prace);
	EXPECT_EQ(p_ptr->pclass, first.pclass);
	EXPECT_EQ(p_ptr->au, first.au);
	EXPECT_EQ(memcmp(p_ptr->stat_max, stats, sizeof(stats)), 0);
	EXPECT_STREQ(player_name, "Hero");
	EXPECT_EQ(p_ptr->lev, 1);
	EXPECT_EQ(player_hp[0], p_ptr->hitdie);
	expect_class_kit("Warrior");
	EXPECT_EQ(hdl_starved, 0) << screen();
}

TEST_F(Birth, RestartAtAQuestionAsksFromTheFirstAgain)
{
	autoroll = FALSE;
	// 'S' at the race menu, then a whole creation.
	feed("bS"
	     "aaaaaan0\r\x1b\rHero\r\x1b");
	player_birth();
	EXPECT_EQ(p_ptr->psex, 0);
	EXPECT_EQ(p_ptr->pclass, class_named("Warrior"));
}

// ---------------------------------------------------------------------------
// The rolls

TEST_F(Birth, StatAdjustmentsFollowTheStatScale)
{
	struct {
		int value, amount;
		bool maximize;
		int want;
	} cases[] = {
		{ 18, 1, false, 38 }, // 18 to 18/20 for the roller
		{ 25, -1, false, 18 },
		{ 40, -1, false, 30 },
		{ 3, -5, false, 3 },
		{ 10, 3, false, 13 },
		{ 17, 2, false, 38 }, // 18, then 18/20
		{ 90, 1, false, 98 },
		{ 110, 1, false, 111 },
		{ 118, 3, false, 118 },
		{ 18, 2, true, 38 }, // 18/10 a point when maximized
	};
	for (auto &c : cases) {
		p_ptr->maximize = c.maximize;
		EXPECT_EQ(adjust_stat(c.value, c.amount, true), c.want) << c.value << " " << c.amount;
	}
}

TEST_F(Birth, HitDiceOfNothingStillGiveASeries)
{
	player_race race = race_info[0];
	player_race_mod mod = race_mod_info[0];
	player_class cls = class_info[0];
	race.r_mhp = 0;
	mod.r_mhp = 0;
	cls.c_mhp = 0;
	rp_ptr = &race;
	rmp_ptr = &mod;
	cp_ptr = &cls;
	get_extra();
	EXPECT_EQ(p_ptr->hitdie, 1);
	EXPECT_EQ(player_hp[PY_MAX_LEVEL - 1], 50);
	for (int i = 1; i < PY_MAX_LEVEL; i++) EXPECT_GE(player_hp[i], player_hp[i - 1]);

	// A die too big for the field is cut to the largest.
	cls.c_mhp = 400;
	get_extra();
	EXPECT_EQ(p_ptr->hitdie, 255);
	EXPECT_GE(player_hp[PY_MAX_LEVEL - 1], 50 + 150 * 254 / 8);
	EXPECT_LE(player_hp[PY_MAX_LEVEL - 1], 50 + 250 * 254 / 8);
}

TEST_F(Birth, HistoryTextsThatLoopOrOverflowStayInFourLines)
{
	// Chart 1 leads back to itself with a double-byte text longer than the
	// whole history can hold.
	std::string text = "\x01";
	for (int i = 0; i < 60; i++) text += "長い";
	text += "。";
	std::vector<char> buf(text.begin(), text.end());
	buf.push_back('\0');
	history_entry entry[1] = { { 1, 100, 1, 1, 55 } };
	history_entry *old_bg = bg;
	char *old_text = rp_text;
	s32b old_max = max_bg_idx;
	bg = entry;
	rp_text = buf.data();
	max_bg_idx = 1;
	player_race race = race_info[0];
	race.chart = 1;
	rp_ptr = &race;

	get_history();

	bg = old_bg;
	rp_text = old_text;
	max_bg_idx = old_max;
	// One step through the chart for each history line, then the chain ends.
	EXPECT_GE(p_ptr->sc, 1 + 5 * 2);
	EXPECT_LE(p_ptr->sc, 4 + 5 * 2);
	int filled = 0;
	for (auto &line : history) {
		EXPECT_LE(strlen(line), (size_t)HISTORY_LEN - 1);
		for (int i = 0; line[i]; i += jchar_len(line + i)) ASSERT_TRUE(!iskanji(line[i]) || line[i + 1]) << line;
		if (line[0]) filled++;
	}
	EXPECT_EQ(filled, HISTORY_LINES);
	EXPECT_EQ(std::string(history[0]).substr(0, 4), "長い");
}

TEST_F(Birth, HistoryLinesBreakBetweenCharacters)
{
	struct {
		std::string text;
		std::vector<std::string> lines;
	} cases[] = {
		{ "  short", { "short", "", "", "" } },
		{ std::string(59, 'a'), { std::string(59, 'a'), "", "", "" } },
		{ std::string(60, 'a'), { std::string(58, 'a'), "aa", "", "" } },
		{ std::string(57, 'a') + "漢字", { std::string(57, 'a'), "漢字", "", "" } },
	};
	for (auto &c : cases) {
		birth_split_history(c.text.c_str());
		for (int i = 0; i < HISTORY_LINES; i++) EXPECT_EQ(history[i], c.lines[i]) << c.text << " line " << i;
	}
}

TEST_F(Birth, PreviousRollSwapsBackAndForth)
{
	p_ptr->age = 20;
	p_ptr->au = 500;
	p_ptr->stat_max[A_STR] = 15;
	strcpy(history[0], "first");
	save_prev_data();
	p_ptr->age = 30;
	p_ptr->au = 700;
	p_ptr->stat_max[A_STR] = 12;
	strcpy(history[0], "second");

	load_prev_data(TRUE);
	EXPECT_EQ(p_ptr->age, 20);
	EXPECT_EQ(p_ptr->au, 500);
	EXPECT_EQ(p_ptr->stat_cur[A_STR], 15);
	EXPECT_STREQ(history[0], "first");
	EXPECT_EQ(previous_char.age, 30);

	load_prev_data(TRUE);
	EXPECT_EQ(p_ptr->age, 30);
	EXPECT_EQ(p_ptr->stat_max[A_STR], 12);
	EXPECT_STREQ(history[0], "second");
}

TEST_F(Birth, PointBuyCannotSpendMoreThanItHas)
{
	p_ptr->maximize = TRUE;
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	// Everything raised as far as it goes: 18 costs 30, so the second stat
	// stops where the points run out.
	feed("66666666"
	     "2"
	     "66666666"
	     "\x1b");
	EXPECT_TRUE(player_birth_aux_point());
	EXPECT_EQ(p_ptr->stat_max[A_STR], 18);
	EXPECT_EQ(p_ptr->stat_max[A_INT], 16); // 30 + 16 = 46, and 18 more for 17
	EXPECT_EQ(p_ptr->au, 300);

	// Nothing bought: all 600 gold.
	feed("\x1b");
	EXPECT_TRUE(player_birth_aux_point());
	EXPECT_EQ(p_ptr->au, 600);
	feed("S");
	EXPECT_FALSE(player_birth_aux_point());
}

TEST_F(Birth, AnAutoRollerThatCannotMeetItsMinimumsStopsAndAsksAgain)
{
	p_ptr->maximize = FALSE;
	autoroll = TRUE;
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	autoroll_max_rounds = 500;
	// Every stat at the most it can reach: no roll gives all six at once.
	for (int i = 0; i < 6; i++) {
		int m = adjust_stat(17, adj(i), true);
		if (m > 18) feed(format("18/%02d\r", m - 18));
		else feed(format("%d\r", m));
	}
	hdl_feed_pause(1);
	// The message, then lower minimums, then the roll is taken.
	feed("\r"
	     "\r\r\r\r\r\r");
	hdl_feed_pause(1);
	feed("\x1b");
	EXPECT_TRUE(player_birth_aux_auto());
	// The message waited on the top line for its key.
	bool told = false;
	for (const auto &rows : hdl_waits())
		if (rows[0].find("最小値を満たす能力値が出ませんでした") != std::string::npos) told = true;
	EXPECT_TRUE(told) << screen();
	EXPECT_EQ(hdl_starved, 0) << screen();
}

// ---------------------------------------------------------------------------
// The reset, the kit and the world

TEST_F(Birth, TheResetClearsTheCharacterAndItsWorld)
{
	p_ptr->au = 999;
	p_ptr->lev = 30;
	k_info[1].aware = TRUE;
	max_dlv[4] = 20;
	int unique = 0, unique4 = 0;
	for (int i = 1; i < max_r_idx; i++) {
		if ((r_info[i].flags1 & RF1_UNIQUE) && !(r_info[i].flags3 & RF3_UNIQUE_4) && !unique) unique = i;
		if ((r_info[i].flags3 & RF3_UNIQUE_4) && !unique4) unique4 = i;
	}
	if (unique) r_info[unique].max_num = -1;
	spell_worked[3][1] = 5;
	spell_order[0] = 7;
	rune_num = 4;
	inscription_info[2].know = TRUE;
	inscription_info[0].know = TRUE;
	fates[0].fate = FATE_DIE;
	cheat_peek = TRUE;

	player_wipe();
	EXPECT_EQ(p_ptr->au, 0);
	EXPECT_EQ(p_ptr->lev, 0);
	EXPECT_EQ(p_ptr->food, 9999);
	EXPECT_EQ(p_ptr->instrument_tune, 255);
	EXPECT_FALSE(k_info[1].aware);
	EXPECT_EQ(max_dlv[4], 1);
	EXPECT_EQ(history[0], std::string(HISTORY_LEN - 1, ' '));
	if (unique) {
		EXPECT_EQ(r_info[unique].max_num, 1);
	}
	if (unique4) {
		EXPECT_EQ(r_info[unique4].max_num, 4);
	}
	EXPECT_EQ(inven_cnt, 0);
	EXPECT_EQ(spell_worked[3][1], 0u);
	EXPECT_EQ(spell_order[0], 99);
	EXPECT_EQ(rune_num, 0);
	EXPECT_FALSE(inscription_info[2].know);
	EXPECT_TRUE(inscription_info[0].know);
	EXPECT_EQ(fates[0].fate, 0);
	EXPECT_FALSE(cheat_peek);

	// Random artifacts: names from the two name files, within their ranges.
	cptr first = get_line("rart_s.txt", DURNVEL_DIR_FILE, 0);
	ASSERT_NE(first, nullptr);
	EXPECT_STREQ(random_artifacts[0].name_short, first);
	for (const random_artifact &ra : random_artifacts) {
		EXPECT_GE(ra.attr, 1);
		EXPECT_LE(ra.attr, 15);
		EXPECT_LT(ra.activation, 52);
		EXPECT_GE(ra.cost, 0);
		EXPECT_FALSE(ra.generated);
	}
}

TEST_F(Birth, RacesThatNeedNoFoodOrShunLightGetScrolls)
{
	struct {
		u32b flag;
		int tval, sval;
		bool food, light;
	} cases[] = {
		{ PR1_NO_FOOD, TV_SCROLL, 32, false, true },
		{ PR1_HURT_LITE, TV_SCROLL, 24, true, false },
	};
	for (auto &c : cases) {
		player_wipe();
		player_race race = race_info[0];
		race.flags1 |= c.flag;
		rp_ptr = &race;
		rmp_ptr = &race_mod_info[0];
		cp_ptr = &class_info[class_named("Warrior")];
		player_outfit();
		EXPECT_GE(carried(c.tval, c.sval), 2) << c.flag;
		EXPECT_EQ(carried(TV_FOOD, 35) > 0, c.food) << c.flag;
		EXPECT_EQ(carried(TV_LITE, 0) > 0, c.light) << c.flag;
	}
}

static bool refuse_every_race(int)
{
	return FALSE;
}

TEST_F(Birth, RandomQuestsWithoutAFittingMonsterAreLeftOut)
{
	get_mon_num_hook = refuse_every_race;
	get_mon_num_prep();
	for (random_quest &q : random_quests) q = random_quest{ 7, 3, true };
	gen_random_quests(98);
	for (int l = 1; l < MAX_RANDOM_QUEST; l++) EXPECT_EQ(random_quests[l].type, 0) << l;
	EXPECT_EQ(quest[5].status, QUEST_STATUS_TAKEN);
	get_mon_num_hook = nullptr;
	get_mon_num_prep();
}

TEST_F(Birth, RandomQuestsLieEvenlyAndTakeFittingMonsters)
{
	get_mon_num_hook = monster_quest;
	get_mon_num_prep();
	for (random_quest &q : random_quests) q = random_quest{};
	gen_random_quests(3);
	// 98000 / 3 = 32666 apart from 16333: levels 17, 49 and 82.
	int made = 0;
	for (int l = 1; l < MAX_RANDOM_QUEST; l++) {
		const random_quest &q = random_quests[l];
		if (!q.type) continue;
		made++;
		EXPECT_TRUE(l == 17 || l == 49 || l == 82) << l;
		ASSERT_GT(q.r_idx, 0);
		const monster_race *r = &r_info[q.r_idx];
		EXPECT_GT(r->level, MIN(l, 49)) << l;
		EXPECT_FALSE(r->flags4 & RF4_MULTIPLY);
		EXPECT_EQ((r->flags1 & RF1_UNIQUE) != 0, q.type == 1) << l;
		if (r->flags1 & RF1_UNIQUE) {
			EXPECT_EQ(r->max_num, -1);
		}
	}
	EXPECT_GT(made, 0);
	get_mon_num_hook = nullptr;
	get_mon_num_prep();
}

TEST_F(Birth, DungeonTownsKeepToTheirDepthsAndNeverRepeatALevel)
{
	// A dungeon of one level can hold one town; one of two levels two.
	int narrow = -1, pair = -1;
	for (int i = 1; i < max_d_idx; i++) {
		if (!d_info[i].name) continue;
		if (narrow < 0) narrow = i;
		else if (pair < 0) pair = i;
	}
	ASSERT_GE(pair, 0);
	d_info[narrow].flags1 |= DF1_RANDOM_TOWNS;
	d_info[narrow].mindepth = d_info[narrow].maxdepth = 10;
	d_info[pair].flags1 |= DF1_RANDOM_TOWNS;
	d_info[pair].mindepth = 5;
	d_info[pair].maxdepth = 7;

	int most = 0;
	for (int run = 0; run < 300; run++) {
		for (int t = max_real_towns + 1; t < max_towns; t++) town[t].real = FALSE;
		birth_dungeon_towns();
		for (int i = 0; i < max_d_idx; i++) {
			const dungeon_kind *d = &d_info[i];
			if (!(d->flags1 & DF1_RANDOM_TOWNS)) {
				EXPECT_EQ(d->t_num, 0);
				continue;
			}
			ASSERT_LE(d->t_num, MAX_DUNGEON_TOWNS);
			for (int j = 0; j < d->t_num; j++) {
				EXPECT_GE(d->t_idx[j], 20);
				EXPECT_LT(d->t_idx[j], max_towns);
				EXPECT_TRUE(town[d->t_idx[j]].real);
				EXPECT_EQ(town[d->t_idx[j]].store_count, 8);
				EXPECT_GE(d->t_level[j], d->mindepth);
				EXPECT_LE(d->t_level[j], MAX(d->mindepth, d->maxdepth - 1));
				for (int k = 0; k < j; k++) EXPECT_NE(d->t_level[j], d->t_level[k]);
			}
		}
		EXPECT_LE(d_info[narrow].t_num, 1);
		EXPECT_LE(d_info[pair].t_num, 2);
		most = MAX(most, d_info[pair].t_num);
	}
	EXPECT_EQ(most, 2);
}

TEST_F(Birth, TheShippedHistoryChartsAreWhole)
{
	validate_bg();
	// A race whose chart does not exist stops the program.
	race_info[0].chart = 499;
	EXPECT_EXIT(validate_bg(), testing::ExitedWithCode(255), "");
}

// ---------------------------------------------------------------------------
// The history editor

TEST_F(Birth, TheHistoryEditorOverwritesWholeCharacters)
{
	// The editor draws over the sheet of a character just made.
	rp_ptr = &race_info[0];
	rmp_ptr = &race_mod_info[0];
	cp_ptr = &class_info[0];
	p_ptr->lev = p_ptr->max_plv = 1;
	strcpy(history[0], "あいう");
	strcpy(history[1], "abc");
	history[2][0] = history[3][0] = '\0';
	// 'X' over the first half of "あ": its other half becomes a blank; then a
	// double-byte character over "c" (and the blank after it).
	feed("X"
	     "2"
	     "6"
	     "漢"
	     "\r");
	edit_history();
	EXPECT_STREQ(history[0], "X いう");
	EXPECT_STREQ(history[1], "ab漢");

	// Escape gives back the text as it was.
	feed("ZZZ\x1b");
	edit_history();
	EXPECT_STREQ(history[0], "X いう");

	// Left from the start of a line goes to its last column, where a
	// double-byte character has no room and goes to the next line.
	feed("2"
	     "4"
	     "漢"
	     "\r");
	edit_history();
	EXPECT_STREQ(history[1], "ab漢");
	EXPECT_STREQ(history[2], "漢");
	EXPECT_EQ(hdl_starved, 0);
}

} // namespace
