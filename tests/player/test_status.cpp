// The status column and the bottom rows of the main window, drawn through
// the redraw requests, and the message sub-window.
#include "timed_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/z-form.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/towns.h"
#include "game/dungeon.h"
#include "persist/files.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/tables.h"
#include "player/xtra1.h"

namespace {

// Checks the main window by setting character and world fields, raising redraw or window bits, and
// reading the terminal's cells back as text and colour. The path runs from a field through draw(),
// which raises the bits and calls handle_stuff(), to row(), cells() and colour(). The fixture
// lends the game a small monster list of its own and takes it back in TearDown. Tests that point
// further globals at local tables, such as names, terrain or races, have to undo that themselves
// before those locals go away.
struct Status : public TimedWorld {
	// Four blank records owned by the fixture. m_list points straight into them during a test, so
	// the vector must not be resized while one runs.
	std::vector<monster_type> monsters{ 4 };
	// These hold the former m_list, m_max and hitpoint_warn, which are globals and would otherwise
	// leak into the next test.
	monster_type *old_m = nullptr;
	s16b old_m_max = 0;
	byte old_warn = 0;

	void SetUp() override
	{
		TimedWorld::SetUp();
		// Redraws are held back while the screen counts as borrowed, so with a non-zero value here
		// draw() would leave the cells as they were.
		character_icky = 0;
		old_m = m_list;
		old_m_max = m_max;
		for (auto &m : monsters) m = monster_type{};
		m_list = monsters.data();
		// Slot 1 is the one monster in range, and the health bar test uses it. A health_who of 0
		// tracks nobody.
		m_max = 2;
		health_who = 0;
		old_warn = hitpoint_warn;
		// The warning share in tenths. The pool tests rest on it: with 3, a pool of 100 turns red
		// at 30 and is still yellow at 31.
		hitpoint_warn = 3;
		dun_level = 0;
		dungeon_flags1 = 0;
		p_ptr->searching = 0;
		// 110 is normal speed, at which the speed field is blank.
		p_ptr->pspeed = 110;
		command_rep = 0;
		// row() compares a whole line, so leftovers from an earlier test would spoil it.
		Term_clear();
	}

	// m_list has to leave the vector here, because the fixture object and its records are
	// destroyed after the test.
	void TearDown() override
	{
		m_list = old_m;
		m_max = old_m_max;
		health_who = 0;
		hitpoint_warn = old_warn;
		command_rep = 0;
		dun_level = 0;
		TimedWorld::TearDown();
	}

	// The bits are added to those already pending, and handle_stuff() serves them at once, so the
	// caller can read the cells on its next line.
	static void draw(u32b bits)
	{
		p_ptr->redraw |= bits;
		handle_stuff();
	}

	// The colour of a cell, without the double-byte half marks.
	static byte colour(int x, int y) { return (byte)(attr(x, y) & 0x0F); }

	// n cells of row y from column x, as bytes.
	static std::string cells(int y, int x, int n)
	{
		std::string s;
		for (int i = 0; i < n; i++) s += chr(x + i, y);
		return s;
	}
};

// One stat's value in use, its current and maximum values and its counter, with the row and value
// colour they should give.
struct StatCase {
	s16b use, cur, max, cnt;
	cptr row;
	byte colour;
};

TEST_F(Status, StatsShowTheirFormsAndDrains)
{
	// Up to 18 the number is plain; above it the part over 18 is shown, so 25 gives 18/07 and 118
	// gives 18/100. At 240 the part would be 222, and stars stand in for it. The '!' appears for a
	// maximum of 118 but not for 117 or 237. A current value below the maximum brings the 'x', in
	// yellow, or in orange when the counter is running.
	const StatCase cases[] = {
		{ 15, 15, 15, 0, "腕力 :    15", TERM_L_GREEN },
		{ 3, 3, 3, 0, "腕力 :     3", TERM_L_GREEN },
		{ 18, 18, 18, 0, "腕力 :    18", TERM_L_GREEN },
		{ 25, 25, 25, 0, "腕力 : 18/07", TERM_L_GREEN },
		{ 117, 117, 117, 0, "腕力 : 18/99", TERM_L_GREEN },
		{ 118, 118, 118, 0, "腕力 !18/100", TERM_L_GREEN },
		{ 237, 237, 237, 0, "腕力 :18/219", TERM_L_GREEN },
		{ 240, 240, 240, 0, "腕力 :18/***", TERM_L_GREEN },
		{ 12, 12, 16, 0, "腕力x:    12", TERM_YELLOW },
		{ 12, 12, 16, 5, "腕力x:    12", TERM_ORANGE },
		{ 30, 30, 118, 0, "腕力x! 18/12", TERM_YELLOW },
	};
	for (const StatCase &c : cases) {
		p_ptr->stat_use[0] = c.use;
		p_ptr->stat_cur[0] = c.cur;
		p_ptr->stat_max[0] = c.max;
		p_ptr->stat_cnt[0] = c.cnt;
		draw(PR_STATS);
		EXPECT_EQ(row(8), c.row) << c.use << "/" << c.max;
		// Column 11 is the last digit of the value. The label at column 0 stays white even when
		// the stat is drained.
		EXPECT_EQ(colour(11, 8), c.colour) << c.use;
		EXPECT_EQ(colour(0, 8), TERM_WHITE);
	}
	// Stat 0 is on row 8, so stat 5 lands on row 13.
	p_ptr->stat_use[5] = p_ptr->stat_cur[5] = p_ptr->stat_max[5] = 10;
	draw(PR_STATS);
	EXPECT_EQ(row(13), "魅力 :    10");
}

struct PoolCase {
	s16b cur, max;
	bool undead;
	cptr label;
	byte colour;
};

TEST_F(Status, HitPointsColourByFraction)
{
	// Full or overfull is the first colour, anything down to just above the warning share the
	// second, and the share itself or less the third. The undead state changes both the label and
	// the three colours.
	const PoolCase cases[] = {
		{ 100, 100, false, "HP ", TERM_L_GREEN },
		{ 120, 100, false, "HP ", TERM_L_GREEN },
		{ 31, 100, false, "HP ", TERM_YELLOW },
		{ 30, 100, false, "HP ", TERM_RED },
		{ -5, 100, false, "HP ", TERM_RED },
		{ 100, 100, true, "DP ", TERM_L_BLUE },
		{ 99, 100, true, "DP ", TERM_VIOLET },
		{ 30, 100, true, "DP ", TERM_L_RED },
	};
	for (const PoolCase &c : cases) {
		p_ptr->chp = c.cur;
		p_ptr->mhp = c.max;
		// The whole field is overwritten, so the undead state of one case cannot carry over to the
		// next.
		p_ptr->class_extra[CLASS_EXTRA_STATE] = c.undead ? CLASS_STATE_UNDEAD : 0;
		draw(PR_HP);
		EXPECT_EQ(cells(15, 0, 3), c.label);
		// format() returns a buffer that later calls reuse, hence the copy into a string.
		EXPECT_EQ(cells(15, 3, 9), std::string(format("%4d/%4d", c.cur, c.max)));
		EXPECT_EQ(colour(3, 15), c.colour) << c.cur << (c.undead ? " undead" : "");
	}
}

TEST_F(Status, SanityWithoutMaximumCountsAsFull)
{
	// 0 of 0 is at its maximum and at the warning share at the same time. Green means that being
	// full is decided first.
	p_ptr->csane = 0;
	p_ptr->msane = 0;
	draw(PR_SANITY);
	EXPECT_EQ(row(16), "SN    0/   0");
	EXPECT_EQ(colour(3, 16), TERM_L_GREEN);
	p_ptr->msane = 100;
	p_ptr->csane = 30;
	draw(PR_SANITY);
	EXPECT_EQ(colour(3, 16), TERM_RED);
	p_ptr->csane = 31;
	draw(PR_SANITY);
	EXPECT_EQ(colour(3, 16), TERM_YELLOW);
}

TEST_F(Status, ManaRowIsLeftAloneWithoutMagic)
{
	// The marker shows that nothing at all is written to the row, not even blanks.
	put_str("marker", 17, 0);
	p_ptr->csp = 5;
	p_ptr->msp = 10;
	draw(PR_MANA);
	EXPECT_EQ(row(17), "marker");

	player_class cls{};
	// A non-zero spell book is what makes the row appear. 5 of 10 is half, between the warning
	// share and full, hence yellow.
	cls.spell_book = 90;
	cp_ptr = &cls;
	draw(PR_MANA);
	EXPECT_EQ(row(17), "MP    5/  10");
	EXPECT_EQ(colour(3, 17), TERM_YELLOW);
	// cls is a local, so the global pointer must drop it before the test returns.
	cp_ptr = nullptr;
}

TEST_F(Status, LevelExperienceGoldAndArmour)
{
	p_ptr->lev = 5;
	p_ptr->max_plv = 5;
	p_ptr->exp = 90;
	p_ptr->max_exp = 90;
	p_ptr->au = 1234;
	p_ptr->dis_ac = 10;
	p_ptr->dis_to_a = 3;
	// Armour is shown as one sum, 10 + 3 = 13.
	draw(PR_LEV | PR_EXP | PR_GOLD | PR_ARMOR);
	EXPECT_EQ(row(4), "レベル     5");
	EXPECT_EQ(colour(11, 4), TERM_L_GREEN);
	EXPECT_EQ(row(5), "経験      90");
	EXPECT_EQ(row(6), "＄      1234");
	EXPECT_EQ(row(14), "ＡＣ      13");

	// Level and experience below their best get the 'x' in front and turn yellow. The label moves
	// one cell right and the number keeps its last column.
	p_ptr->max_plv = 7;
	p_ptr->max_exp = 200;
	draw(PR_LEV | PR_EXP);
	EXPECT_EQ(row(4), "xレベル    5");
	EXPECT_EQ(colour(11, 4), TERM_YELLOW);
	EXPECT_EQ(row(5), "x経験     90");
	EXPECT_EQ(colour(11, 5), TERM_YELLOW);

	bool old_need = exp_need;
	exp_need = TRUE;
	// At a factor of 100 the table entry counts unscaled, so level 5 needs player_exp[4] in total
	// and the row shows that less the 90 already earned.
	p_ptr->expfact = 100;
	draw(PR_EXP);
	EXPECT_EQ(row(5), std::string("x経験") + format("%7ld", (long)(player_exp[4] - 90)));
	// At the top level there is no next one to count towards, so stars fill the field.
	p_ptr->lev = PY_MAX_LEVEL;
	draw(PR_EXP);
	EXPECT_EQ(row(5), "x経験********");
	exp_need = old_need;
}

TEST_F(Status, DepthOnTheSurfaceAndBelow)
{
	// A one-cell overland map whose terrain has a name of each language.
	char wnames[32] = "\0Plains\0草原\0";
	wilderness_terrain wf[2]{};
	// Names are byte offsets into wnames: byte 0 is empty, Plains fills 1 to 6, its terminator is
	// byte 7, and 草原 starts at 8.
	wf[1].name = 1;
	wf[1].jname = 8;
	wilderness_cell cell{};
	cell.feat = 1;
	// The map is an array of row pointers. With one row of one cell, the character's wilderness
	// position must be 0, 0.
	wilderness_cell *rows_[1] = { &cell };
	wilderness_terrain *old_wf = wf_info;
	char *old_wn = wf_name;
	wilderness_cell **old_map = wild_map;
	u16b old_wx = max_wild_x, old_wy = max_wild_y, old_mwf = max_wf_idx;
	wf_info = wf;
	wf_name = wnames;
	wild_map = rows_;
	max_wild_x = max_wild_y = 1;
	max_wf_idx = 2;
	p_ptr->wilderness_x = p_ptr->wilderness_y = 0;
	memcpy(d_info[0].short_name, "Abc", 3);
	// In Japanese the dungeon shows its own name; the three letters are English.
	static char dnames[64];
	cptr shortj = "深き淵", longj = "とても長い名前の迷宮";
	memset(dnames, 0, sizeof(dnames));
	strcpy(dnames + 1, shortj);
	// The short name starts at byte 1 and is followed by its terminator, so the next free byte is
	// 2 plus its length: 2 + 6 = 8.
	u32b long_at = 2 + (u32b)strlen(shortj);
	strcpy(dnames + long_at, longj);
	char *old_dn = d_name;
	u32b old_dj = d_info[0].jname;
	d_name = dnames;
	d_info[0].jname = 1;

	struct Case {
		s16b depth;
		bool feet, tower, english;
		s16b arena, quest;
		cptr text;
	};
	// A level is 50 feet, so 5 gives 250 ft, and a tower turns the sign: 12 gives -600 ft. The
	// arena and quest words replace the name and the depth together.
	const Case cases[] = {
		{ 0, false, false, false, 0, 0, "草原" },
		{ 0, false, false, true, 0, 0, "Plains" },
		{ 5, false, false, false, 0, 0, "深き淵 5 階" },
		{ 5, true, false, false, 0, 0, "深き淵 250 ft" },
		{ 5, false, true, false, 0, 0, "深き淵 -5 階" },
		{ 5, false, false, true, 0, 0, "Abc 5 階" },
		{ 12, true, true, true, 0, 0, "Abc -600 ft" },
		{ 5, false, false, false, 1, 0, "アリーナ" },
		{ 5, false, false, false, 0, 3, "クエスト" },
	};
	bool old_feet = depth_in_feet, old_eng = english_others;
	for (const Case &c : cases) {
		dun_level = c.depth;
		depth_in_feet = c.feet;
		english_others = c.english;
		d_info[0].flags1 = c.tower ? DF1_TOWER : 0;
		p_ptr->in_arena = c.arena;
		p_ptr->inside_quest = c.quest;
		draw(PR_DEPTH);
		std::string want = c.text;
		// The text is set flush right in 13 cells. 深き淵 250 ft fills them exactly, 6 + 1 + 6.
		EXPECT_EQ(cells(23, 66, 13), std::string(13 - want.size(), ' ') + want) << c.text;
	}
	// A name that leaves no room for the depth gives way to it.
	english_others = FALSE;
	depth_in_feet = FALSE;
	d_info[0].flags1 = 0;
	p_ptr->in_arena = p_ptr->inside_quest = 0;
	// The long name takes 20 bytes, more than the field holds, so the general word for underground
	// stands in and the depth stays readable.
	d_info[0].jname = long_at;
	draw(PR_DEPTH);
	EXPECT_EQ(cells(23, 66, 13), std::string(13 - strlen("地下 5 階"), ' ') + "地下 5 階");
	d_info[0].jname = old_dj;
	d_name = old_dn;

	dun_level = 3;
	p_ptr->in_arena = p_ptr->inside_quest = 0;
	// A special level shows its own word in place of the depth.
	dungeon_flags1 = LF1_SPECIAL;
	draw(PR_DEPTH);
	EXPECT_EQ(cells(23, 66, 13), "         特別");

	// The terrain, its names and the map are locals of this test, so the globals have to be put
	// back before it ends.
	depth_in_feet = old_feet;
	english_others = old_eng;
	d_info[0].flags1 = 0;
	wf_info = old_wf;
	wf_name = old_wn;
	wild_map = old_map;
	max_wild_x = old_wx;
	max_wild_y = old_wy;
	max_wf_idx = old_mwf;
}

// The pointer picks which counter a case writes, so one table serves hunger, stun and cuts.
struct GradeCase {
	s16b *field;
	s16b value;
	u32b bit;
	int y, x, width;
	cptr text;
	byte colour;
};

TEST_F(Status, HungerStunAndCutGrades)
{
	s16b *food = &p_ptr->food, *stun = &p_ptr->stun, *cut = &p_ptr->cut;
	// The values sit at the edges of the grades. Food 499 and 500 share a word and differ in
	// colour. Food 2000 follows a case that drew a word, so its blanks also show that old text is
	// wiped.
	const GradeCase cases[] = {
		{ food, 0, PR_HUNGER, 23, 0, 6, "衰弱  ", TERM_RED },
		{ food, 499, PR_HUNGER, 23, 0, 6, "衰弱  ", TERM_RED },
		{ food, 500, PR_HUNGER, 23, 0, 6, "衰弱  ", TERM_ORANGE },
		{ food, 1999, PR_HUNGER, 23, 0, 6, "空腹  ", TERM_YELLOW },
		{ food, 2000, PR_HUNGER, 23, 0, 6, "      ", TERM_WHITE },
		{ food, 10000, PR_HUNGER, 23, 0, 6, "満腹  ", TERM_L_GREEN },
		{ food, 15000, PR_HUNGER, 23, 0, 6, "食過ぎ", TERM_GREEN },
		{ stun, 0, PR_STUN, 22, 0, 12, "            ", TERM_WHITE },
		{ stun, 1, PR_STUN, 22, 0, 12, "朦朧        ", TERM_ORANGE },
		{ stun, 51, PR_STUN, 22, 0, 12, "ひどく朦朧  ", TERM_ORANGE },
		{ stun, 101, PR_STUN, 22, 0, 12, "意識不明瞭  ", TERM_RED },
		{ cut, 0, PR_CUT, 21, 0, 12, "            ", TERM_WHITE },
		{ cut, 10, PR_CUT, 21, 0, 12, "かすり傷    ", TERM_YELLOW },
		{ cut, 11, PR_CUT, 21, 0, 12, "軽傷        ", TERM_YELLOW },
		{ cut, 26, PR_CUT, 21, 0, 12, "ひどい傷    ", TERM_ORANGE },
		{ cut, 51, PR_CUT, 21, 0, 12, "大変な傷    ", TERM_ORANGE },
		{ cut, 101, PR_CUT, 21, 0, 12, "重傷        ", TERM_RED },
		{ cut, 201, PR_CUT, 21, 0, 12, "ひどい深手  ", TERM_RED },
		{ cut, 1001, PR_CUT, 21, 0, 12, "致命傷      ", TERM_L_RED },
	};
	for (const GradeCase &c : cases) {
		*c.field = c.value;
		draw(c.bit);
		EXPECT_EQ(cells(c.y, c.x, c.width), c.text) << c.value;
		EXPECT_EQ(colour(c.x, c.y), c.colour) << c.value;
	}
}

// The words the bottom rows give the timed effects, set and ended through
// the setters as play does: each shows while its effect lasts and is gone
// with it.
TEST_F(Status, TimedEffectsShowTheirWordsWhileTheyLast)
{
	p_ptr->resist_blind = p_ptr->resist_conf = p_ptr->resist_fear = p_ptr->resist_pois = p_ptr->free_act = FALSE;
	// The fields of row 23 lie side by side: hunger from column 0, blindness 7, confusion 13, fear
	// 22, poison 29, state 38, speed 49 and depth 66. A word wider than its field would run into
	// its neighbour.
	struct {
		bool (*set)(int);
		int on;
		int y, x, width;
		cptr word;
		byte colour;
	} cases[] = {
		{ set_blind, 10, 23, 7, 5, "盲目 ", TERM_ORANGE },
		{ set_confused, 10, 23, 13, 8, "混乱状態", TERM_ORANGE },
		{ set_afraid, 10, 23, 22, 6, "恐怖  ", TERM_ORANGE },
		{ set_poisoned, 10, 23, 29, 8, "毒      ", TERM_ORANGE },
		{ set_paralyzed, 10, 23, 38, 10, "麻痺状態！", TERM_RED },
		{ set_stun, 10, 22, 0, 12, "朦朧        ", TERM_ORANGE },
		{ set_cut, 10, 21, 0, 12, "かすり傷    ", TERM_YELLOW },
	};
	for (auto &c : cases) {
		// Brings the fields up to date before the effect starts, so the word that follows comes
		// from the setter's own request.
		draw(PR_EXTRA);
		c.set(c.on);
		// No bit is raised here: the setter must have asked for the redraw itself, or the old
		// cells would remain.
		handle_stuff();
		EXPECT_EQ(cells(c.y, c.x, c.width), c.word) << c.word;
		EXPECT_EQ(colour(c.x, c.y), c.colour) << c.word;
		c.set(0);
		handle_stuff();
		EXPECT_EQ(cells(c.y, c.x, c.width), std::string(c.width, ' ')) << c.word;
	}
}

TEST_F(Status, StateAndSpeedFields)
{
	struct Case {
		s16b rest, rep;
		byte searching, paralyzed;
		cptr text;
	};
	// -1 and -2 are open-ended rests and show symbols for a number. 12345 loses its last two
	// digits and reads 12300. In the last case a rest and paralysis hold together, and paralysis
	// wins.
	const Case cases[] = {
		{ 0, 0, 0, 0, "          " },
		{ -1, 0, 0, 0, "休息 *****" },
		{ -2, 0, 0, 0, "休息 &&&&&" },
		{ 5, 0, 0, 0, "休息     5" },
		{ 42, 0, 0, 0, "休息    42" },
		{ 999, 0, 0, 0, "休息   999" },
		{ 1000, 0, 0, 0, "休息  1000" },
		{ 12345, 0, 0, 0, "休息 12300" },
		{ 0, 7, 0, 0, "回数     7" },
		{ 0, 1500, 0, 0, "回数  1500" },
		{ 0, 0, 1, 0, "探索中    " },
		{ 5, 0, 0, 1, "麻痺状態！" },
	};
	for (const Case &c : cases) {
		resting = c.rest;
		command_rep = c.rep;
		p_ptr->searching = c.searching;
		p_ptr->paralyzed = c.paralyzed;
		draw(PR_STATE);
		EXPECT_EQ(cells(23, 38, 10), c.text) << c.text;
		EXPECT_EQ(colour(38, 23), c.paralyzed ? TERM_RED : TERM_WHITE);
	}
	// SetUp does not reset resting, so it is cleared here for later tests.
	resting = 0;
	p_ptr->paralyzed = 0;

	struct Speed {
		s16b speed;
		byte searching;
		cptr text;
		byte colour;
	};
	// The field shows the distance from 110. While searching, 10 is added back first, so 100
	// counts as normal and 105 reads +5 where it would otherwise read -5.
	const Speed speeds[] = {
		{ 110, 0, "          ", TERM_WHITE },
		{ 100, 1, "          ", TERM_WHITE },
		{ 120, 0, "加速 (+10)", TERM_L_GREEN },
		{ 105, 0, "減速 (-5) ", TERM_L_UMBER },
		{ 105, 1, "加速 (+5) ", TERM_L_GREEN },
	};
	for (const Speed &s : speeds) {
		p_ptr->pspeed = s.speed;
		p_ptr->searching = s.searching;
		draw(PR_SPEED);
		EXPECT_EQ(cells(23, 49, 10), s.text) << s.speed;
		EXPECT_EQ(colour(49, 23), s.colour) << s.speed;
	}
}

TEST_F(Status, HealthBarOfTheTrackedMonster)
{
	struct Case {
		s16b hp;
		bool ml;
		s16b sleep;
		byte fear;
		cptr bar;
		int stars;
		byte colour;
	};
	// Below 90 percent the stars are the tenths plus one: 89 gives 8 + 1 = 9, and 24 gives 2 + 1 =
	// 3. From 90 up all ten show, and even 0 keeps one. Fear overrides the colour for health, and
	// sleep overrides fear.
	const Case cases[] = {
		{ 100, true, 0, 0, "[**********]", 10, TERM_L_GREEN },
		{ 90, true, 0, 0, "[**********]", 10, TERM_YELLOW },
		{ 89, true, 0, 0, "[*********-]", 9, TERM_YELLOW },
		{ 50, true, 0, 0, "[******----]", 6, TERM_ORANGE },
		{ 24, true, 0, 0, "[***-------]", 3, TERM_L_RED },
		{ 9, true, 0, 0, "[*---------]", 1, TERM_RED },
		{ 0, true, 0, 0, "[*---------]", 1, TERM_RED },
		{ 50, true, 0, 1, "[******----]", 6, TERM_VIOLET },
		{ 50, true, 5, 1, "[******----]", 6, TERM_BLUE },
		{ 50, false, 0, 0, "[----------]", 0, TERM_WHITE },
	};
	// An index into m_list, which selects the record filled in below.
	health_who = 1;
	for (const Case &c : cases) {
		monster_type &m = m_list[1];
		m.maxhp = 100;
		m.hp = c.hp;
		m.ml = c.ml;
		m.csleep = c.sleep;
		m.monfear = c.fear;
		draw(PR_HEALTH);
		EXPECT_EQ(cells(20, 0, 12), c.bar) << c.hp;
		if (c.stars) {
			EXPECT_EQ(colour(1, 20), c.colour) << c.hp;
		}
		EXPECT_EQ(colour(0, 20), TERM_WHITE);
	}
	m_list[1].ml = true;
	// Hallucination hides a visible monster's health just as being out of sight does.
	p_ptr->image = 10;
	draw(PR_HEALTH);
	EXPECT_EQ(cells(20, 0, 12), "[----------]");
	p_ptr->image = 0;
	// With nobody tracked the brackets go too, and the row is empty.
	health_who = 0;
	draw(PR_HEALTH);
	EXPECT_EQ(row(20), "");
}

TEST_F(Status, MessageWindowShowsTheNewestAtTheBottom)
{
	u32b old_flag = window_flag[0];
	// The main terminal plays the message window here, so that row() can read what is drawn.
	window_flag[0] = PW_MESSAGE;
	msg_print("first line");
	msg_print("second line");
	// A NULL message flushes the message line, so nothing is left waiting there.
	msg_print(NULL);
	p_ptr->window |= PW_MESSAGE;
	handle_stuff();
	EXPECT_EQ(row(23), "second line");
	EXPECT_EQ(row(22), "first line");
	window_flag[0] = old_flag;
}

} // namespace

namespace {

TEST_F(Status, TitleFollowsFormDebugAndWinning)
{
	char texts[64] = "\0Novice\0Veteran\0";
	char *old_text = c_text;
	c_text = texts;
	player_class cls{};
	// Offsets into texts again: Novice starts at 1 and Veteran at 8. Only the first slot is
	// Novice, so the change between levels 10 and 11 marks the step to another slot.
	for (int i = 0; i < PY_MAX_TITLES; i++) cls.titles[i] = 8;
	cls.titles[0] = 1;
	cp_ptr = &cls;
	bool old_wizard = wizard, old_eng = english_others;

	struct Case {
		s16b lev;
		bool wiz, winner, eng;
		cptr text;
	};
	const Case cases[] = {
		{ 1, false, false, false, "Novice" },
		{ 10, false, false, false, "Novice" },
		{ 11, false, false, false, "Veteran" },
		{ 11, true, false, false, "[ウィザード]" },
		{ 11, true, false, true, "[=-WIZARD-=]" },
		{ 11, false, true, false, "***勝利者***" },
		{ 11, false, true, true, "***WINNER***" },
	};
	for (const Case &c : cases) {
		p_ptr->lev = c.lev;
		wizard = c.wiz;
		total_winner = c.winner;
		english_others = c.eng;
		// Fifteen letters lie under a field of 13 cells. The title must blank the rest of its
		// field and leave column 13 alone.
		put_str("xxxxxxxxxxxxxxx", 3, 0);
		draw(PR_TITLE);
		std::string want = c.text;
		EXPECT_EQ(cells(3, 0, 13), want + std::string(13 - want.size(), ' ')) << c.text;
		EXPECT_EQ(colour(0, 3), TERM_L_BLUE);
		EXPECT_EQ(chr(13, 3), 'x');
	}
	wizard = old_wizard;
	english_others = old_eng;
	total_winner = FALSE;

	// In a changed form the title is the form's own text, not the class's.
	p_ptr->mimic_form = 2;
	p_ptr->mimic_title_jp = "狼";
	draw(PR_TITLE);
	EXPECT_EQ(rtrim_cells(cells(3, 0, 13)), "狼");
	p_ptr->mimic_form = 0;
	p_ptr->mimic_title_jp = nullptr;
	cp_ptr = nullptr;
	c_text = old_text;
}

TEST_F(Status, MonsterWindowCountsRacesAndFlowsIntoColumns)
{
	const int races_n = 30;
	std::vector<monster_race> races(races_n);
	std::vector<monster_type> mons(races_n);
	// Each race owns 8 bytes, enough for three characters and a terminator, so race i's name is at
	// offset i * 8 and offset 0 stays empty.
	std::vector<char> names(races_n * 8, '\0');
	for (int i = 1; i < races_n; i++) {
		races[i] = monster_race{};
		races[i].jname = (u32b)(i * 8);
		snprintf(&names[(size_t)i * 8], 8, "m%02d", i);
		mons[i] = monster_type{};
		mons[i].r_idx = (s16b)i;
		mons[i].hp = 5;
		// Monsters 1 to 25 are in view. With the second one of race 1 in slot 26 the heading
		// counts 26.
		mons[i].ml = i <= 25;
	}
	// Race 1 seen twice; race 2 unique and never killed; race 3 killed and
	// deeper than here; race 4 killed and shallow.
	mons[26].r_idx = 1;
	mons[26].hp = 5;
	mons[26].ml = true;
	races[2].flags1 = RF1_UNIQUE;
	races[3].r_tkills = 1;
	races[3].level = 20;
	races[4].r_tkills = 1;
	races[4].level = 1;
	// A dead one does not count.
	mons[27].r_idx = 5;
	mons[27].hp = -1;
	mons[27].ml = true;

	monster_race *old_r = r_info;
	u16b old_max = max_r_idx;
	char *old_name = r_name;
	r_info = races.data();
	max_r_idx = races_n;
	r_name = names.data();
	m_list = mons.data();
	// Slots 1 to 27 are in range, which takes in the dead one at 27 and leaves out the last two.
	m_max = 28;
	dun_level = 5;
	u32b old_flag = window_flag[0];
	window_flag[0] = PW_M_LIST;

	p_ptr->window |= PW_M_LIST;
	handle_stuff();
	EXPECT_EQ(row(0), "26 体のモンスターが見える。");
	EXPECT_EQ(cells(1, 0, 8), "m01 (x2)");
	EXPECT_EQ(colour(0, 1), TERM_GREEN);
	EXPECT_EQ(colour(0, 2), TERM_L_BLUE);
	EXPECT_EQ(colour(0, 3), TERM_VIOLET);
	EXPECT_EQ(colour(0, 4), TERM_SLATE);
	EXPECT_EQ(row(5), "m05");
	EXPECT_EQ(row(23), "m23");
	// The 24th and 25th races go to the second column.
	EXPECT_EQ(row(1), "m01 (x2)" + std::string(18, ' ') + "m24");
	// The second column starts at 26 on both rows: 8 + 18 and 3 + 23. It is needed because only
	// rows 1 to 23 are free below the heading.
	EXPECT_EQ(row(2), "m02" + std::string(23, ' ') + "m25");

	p_ptr->image = 5;
	// Drawing uses up the request, so it is raised again for each new picture.
	p_ptr->window |= PW_M_LIST;
	handle_stuff();
	EXPECT_EQ(row(0), "何か奇妙なものが見える。");
	EXPECT_EQ(row(1), "");
	p_ptr->image = 0;

	for (auto &m : mons) m.ml = false;
	p_ptr->window |= PW_M_LIST;
	handle_stuff();
	EXPECT_EQ(row(0), "視界内にモンスターはいない。");

	window_flag[0] = old_flag;
	r_info = old_r;
	max_r_idx = old_max;
	r_name = old_name;
	// mons ends with this test, so the list goes back to the fixture's records, and TearDown then
	// restores the game's.
	m_list = monsters.data();
}

} // namespace

namespace {

TEST_F(Status, CarriedMonsterRowShowsItsHitPointsOrBlanks)
{
	std::vector<object_type> pack(INVEN_TOTAL);
	object_type *old_inv = inventory;
	inventory = pack.data();
	// 4 dice of 10 sides give the maximum of 40 shown on the row.
	r_info[1].hdice = 4;
	r_info[1].hside = 10;

	put_str("xxxxxxxxxxxxxxx", 19, 0);
	// With nothing carried, 13 cells are blanked and the two letters beyond them survive.
	draw(PR_MH);
	EXPECT_EQ(row(19), "             xx");

	// pval holds the race and pval2 the hit points left. Three tenths of 40 is 12, so 13 is still
	// yellow and 12 is red.
	pack[INVEN_CARRY].pval = 1;
	pack[INVEN_CARRY].pval2 = 40;
	draw(PR_MH);
	EXPECT_EQ(row(19), "MH   40/  40 xx");
	EXPECT_EQ(colour(3, 19), TERM_L_GREEN);
	pack[INVEN_CARRY].pval2 = 13;
	draw(PR_MH);
	EXPECT_EQ(colour(3, 19), TERM_YELLOW);
	pack[INVEN_CARRY].pval2 = 12;
	draw(PR_MH);
	EXPECT_EQ(colour(3, 19), TERM_RED);

	// pack is a local, so the game must stop pointing at it before the test returns.
	inventory = old_inv;
}

} // namespace
