// The character sheet on the headless front end: every row of every mode
// for a fixture character, with Japanese and with English names, the
// colours of its fields, the ratings, and the character's own flags.
#include "bonus_fixture.h"

#include <cstring>

#include "core/clock.h"
#include "core/z-form.h"
#include "game/cmd4.h"
#include "game/dungeon.h"
#include "magic/tables.h"
#include "player/birth.h"
#include "support/english_words.h"

namespace {

// The colour letters of the data files, by colour number.
const char colour_letters[] = "dwsorgbuDWvyRGBU";

// Draws the character sheet of one fixed character and compares the cells with written-out
// screens. SetUp points the game's global tables at this fixture's own race, class and names,
// dresses the character and runs calc_bonuses; each test then changes what it needs, calls the
// sheet or its helpers, and reads the terminal back. The expected screens all rest on the numbers
// in SetUp, so a change there moves many of them. TearDown puts back the globals kept in the old_
// fields, since the tables they point at meanwhile belong to the fixture and die with it.
struct Sheet : public BonusWorld {
	player_race *old_race_info = nullptr;
	char *old_rp_name = nullptr, *old_c_name = nullptr;
	u16b old_max_rp = 0;
	bool old_eo = false, old_em = false, old_eoth = false;
	byte old_warn = 0;
	s32b old_turn = 0;
	// Holds the race and class names of the fixture. rp_name and c_name point into its text while
	// a test runs, so it has to live as long as they do.
	name_buf names;
	u32b race_en = 0, race_jp = 0;

	// The order matters: the base fixture builds its world first, the globals are kept before any
	// is overwritten, and calc_bonuses comes after the last change to stats, gear and race flags
	// that it has to take in.
	void SetUp() override
	{
		BonusWorld::SetUp();
		old_race_info = race_info;
		old_rp_name = rp_name;
		old_c_name = c_name;
		old_max_rp = max_rp_idx;
		old_eo = english_object;
		old_em = english_monster;
		old_eoth = english_others;
		old_warn = hitpoint_warn;
		old_turn = turn;

		// add returns the offset that title and jname store. Race and class share one buffer, so
		// rp_name and c_name get the same base address, taken only after the last name is added,
		// as a buffer that grows may move.
		race.title = names.add("Human");
		race.jname = names.add("人間");
		cls.title = names.add("Warrior");
		cls.jname = names.add("戦士");
		race_info = &race;
		max_rp_idx = 1;
		rp_name = names.text.data();
		c_name = names.text.data();
		world.races[0].name = world.rn.add("Own body");
		world.races[0].jname = world.rn.add("本来の肉体");
		r_name = world.rn.text.data();

		std::strcpy(player_name, "Tavi");
		p_ptr->psex = 1;
		p_ptr->prace = 0;
		p_ptr->pracem = 0;
		p_ptr->realm1 = 1;
		p_ptr->realm2 = 2;
		p_ptr->age = 20;
		// Height and weight are kept in inches and pounds and shown in metric with the fraction
		// dropped: 70 inches is 177.8 and reads 177cm, 150 pounds is 68.04 and reads 68kg.
		p_ptr->ht = 70;
		p_ptr->wt = 150;
		p_ptr->sc = 30;
		turn = 19468800;
		// Only the current value is lowered, so wisdom counts as drained: its label ends in x, and
		// the row shows 8 and then the full value of 10.
		p_ptr->stat_cur[A_WIS] = 8;
		// Values above 18 carry the percentile on top of 18, so 118 is shown as 18/100. This
		// strength also gives the +6 to damage that the damage tests count on.
		p_ptr->stat_max[A_STR] = p_ptr->stat_cur[A_STR] = 118;
		// Experience stands below its maximum and hit points at half, so that the sheet has to use
		// its colour for reduced values on both.
		p_ptr->exp = 500;
		p_ptr->max_exp = 600;
		p_ptr->expfact = 100;
		p_ptr->au = 1234;
		p_ptr->mhp = 100;
		p_ptr->chp = 50;
		p_ptr->msp = p_ptr->csp = 20;
		p_ptr->loan = 0;
		p_ptr->loan_time = 0;
		hitpoint_warn = 3;
		std::strcpy(history[0], "You are the son of a farmer.");
		// The two empty lines in the middle stay in place on the history page: the fourth line is
		// expected three rows below the first, not directly under it.
		std::strcpy(history[1], "");
		std::strcpy(history[2], "");
		std::strcpy(history[3], "You have brown eyes.");
		// The dagger's +2 and the strength's +6 make the 8 in the damage row. Three blows of 1d4+8
		// then give the total of 3d4+24.
		object_type *w = wear(INVEN_WIELD, K_DAGGER);
		w->weight = 12;
		w->to_h = 3;
		w->to_d = 2;
		// The ring feeds both flag grids: speed marks its column in the first, fire resistance and
		// free action mark it in the second.
		object_type *r = wear(INVEN_RING, K_RING);
		r->art_flags2 = TR2_RES_FIRE | TR2_FREE_ACT;
		r->art_flags1 = TR1_SPEED;
		r->pval = 2;
		r->ident |= IDENT_MENTAL;
		// The race's flags are listed by the level that grants them. The character is level 10, so
		// an entry at index 1 is already in force.
		race.oflags2[1] = TR2_RES_COLD;
		calc_bonuses();
		Term_clear();
	}

	// Gives the globals back before the base fixture takes its world down, so none of those kept
	// here is left pointing into a fixture that no longer exists. The history lines are global too
	// and are emptied rather than restored.
	void TearDown() override
	{
		race_info = old_race_info;
		rp_name = old_rp_name;
		c_name = old_c_name;
		max_rp_idx = old_max_rp;
		english_object = old_eo;
		english_monster = old_em;
		english_others = old_eoth;
		hitpoint_warn = old_warn;
		turn = old_turn;
		for (auto &h : history) h[0] = '\0';
		BonusWorld::TearDown();
	}

	// The colours of a row as letters, blanks for blank cells.
	static std::string colours(int y)
	{
		std::string s;
		// The mask keeps the index within the sixteen letters. A blank cell gives a blank whatever
		// its colour, so the result lines up with the text of the row and stray colours behind
		// blanks don't count.
		for (int x = 0; x < 80; x++) s += chr(x, y) == ' ' ? ' ' : colour_letters[attr(x, y) & 0x0F];
		return rtrim_cells(s);
	}

	// Gives the 24 rows as one list, so that a single comparison covers the whole screen and a
	// failure prints all of it.
	static std::vector<std::string> screen_colours()
	{
		std::vector<std::string> out;
		for (int y = 0; y < 24; y++) out.push_back(colours(y));
		return out;
	}

	static std::vector<std::string> screen()
	{
		std::vector<std::string> out;
		for (int y = 0; y < 24; y++) out.push_back(row(y));
		return out;
	}
};

// The whole screen of the skills page, rows and colours.
TEST_F(Sheet, TheSkillsPageInJapanese)
{
	display_player(0);
	const std::vector<std::string> want = {
		"",
		"",
		" 名前  : Tavi                 年齢                20才       腕力:18/100",
		" 性別  : 男性                 身長               177cm       知能:    10",
		" 種族  : 人間                 体重                68kg       賢さx     8     10",
		" 職業  : 戦士                 社会的地位          30         器用:    10",
		" 肉体  : 本来の肉体                                          耐久:    10",
		" 魔法  : 神霊                                                魅力:    10",
		"         魔道",
		" 命中率修正           8     レベル            10         ＨＰ /  最大",
		" ダメージ修正         8     経験値           500           50 /   100",
		" AC 修正              0     最大経験         600         ＭＰ /  最大",
		" 基本 AC              0     次レベル         500           20 /    20",
		"                            所持金          1234    借金                   0",
		"                                                    返済まで(ターン)       0",
		"                              (その他の能力)",
		" 打撃攻撃能力 :大変良い     知覚能力     :普通         打撃回数    : 3",
		" 射撃攻撃能力 :普通         探索能力     :普通         射撃回数    : 1",
		" 魔法防御能力 :大変良い     解除能力     :劣る         合計ダメージ: 3d4+24",
		" 隠密行動能力 :超越         魔法道具使用 :良い         赤外線視力  : 20フィート",
		"                                                       戦術: 普通に",
		"                                                       探索: 普通に",
		"",
		"",
	};
	// Letters follow colour_letters. The reduced values stand out as y: the drained 8 of wisdom,
	// the 500 experience under a maximum of 600, and the 50 of 100 hit points. Unreduced ones such
	// as the level are G.
	const std::vector<std::string> want_colours = {
		"",
		"",
		" wwww  w BBBB                 wwww                BBww       wwwwwGGGGGG",
		" wwww  w BBBB                 wwww               BBBww       wwwww    GG",
		" wwww  w BBBB                 wwww                BBww       wwwww     y     GG",
		" wwww  w BBBB                 wwwwwwwwww          BB         wwwww    GG",
		" wwww  w BBBBBBBBBB                                          wwwww    GG",
		" wwww  w BBBB                                                wwwww    GG",
		"         BBBB",
		" wwwwwwwwww           B     wwwwww            GG         wwww w  wwww",
		" wwwwwwwwwwww         B     wwwwww           yyy           yy w   GGG",
		" ww wwww              B     wwwwwwww         GGG         wwww w  wwww",
		" wwww ww              B     wwwwwwww         GGG           GG w    GG",
		"                            wwwwww          GGGG    wwww                   G",
		"                                                    wwwwwwwwwwwwwwww       G",
		"                              wwwwwwwwwwwwww",
		" wwwwwwwwwwww wyyyyyyyy     wwwwwwww     woooo         wwwwwwww    w B",
		" wwwwwwwwwwww woooo         wwwwwwww     woooo         wwwwwwww    w B",
		" wwwwwwwwwwww wyyyyyyyy     wwwwwwww     wRRRR         wwwwwwwwwwwww BBBBBB",
		" wwwwwwwwwwww wgggg         wwwwwwwwwwww wyyyy         wwwwwwwwww  w BBBBBBBBBB",
		"                                                       wwwww BBBBBB",
		"                                                       wwwww BBBBBB",
		"",
		"",
	};
	EXPECT_EQ(screen(), want);
	EXPECT_EQ(screen_colours(), want_colours);
}

TEST_F(Sheet, TheSkillsPageWithEnglishNames)
{
	// The three switches turn the names of sex, race, class, body and realms to English, while
	// labels and ratings stay Japanese.
	english_object = english_monster = english_others = true;
	display_player(0);
	const std::vector<std::string> want = {
		"",
		"",
		" 名前  : Tavi                 年齢                20才       腕力:18/100",
		" 性別  : Male                 身長               177cm       知能:    10",
		" 種族  : Human                体重                68kg       賢さx     8     10",
		" 職業  : Warrior              社会的地位          30         器用:    10",
		" 肉体  : Own body                                            耐久:    10",
		" 魔法  : Valarin                                             魅力:    10",
		"         Magery",
		" 命中率修正           8     レベル            10         ＨＰ /  最大",
		" ダメージ修正         8     経験値           500           50 /   100",
		" AC 修正              0     最大経験         600         ＭＰ /  最大",
		" 基本 AC              0     次レベル         500           20 /    20",
		"                            所持金          1234    借金                   0",
		"                                                    返済まで(ターン)       0",
		"                              (その他の能力)",
		" 打撃攻撃能力 :大変良い     知覚能力     :普通         打撃回数    : 3",
		" 射撃攻撃能力 :普通         探索能力     :普通         射撃回数    : 1",
		" 魔法防御能力 :大変良い     解除能力     :劣る         合計ダメージ: 3d4+24",
		" 隠密行動能力 :超越         魔法道具使用 :良い         赤外線視力  : 20フィート",
		"                                                       戦術: 普通に",
		"                                                       探索: 普通に",
		"",
		"",
	};
	EXPECT_EQ(screen(), want);
}

TEST_F(Sheet, ABorrowedFormShowsItselfAndItsTurnsLeftInTheBodyRow)
{
	// A form replaces the body's name in the row, and its remaining turns follow the name. The
	// title is picked by english_monster alone, as the second half shows.
	p_ptr->mimic_form = 27;
	p_ptr->tim_mimic = 250;
	p_ptr->mimic_title_en = "[Black Bear]";
	p_ptr->mimic_title_jp = "[黒熊]";
	display_player(0);
	EXPECT_EQ(screen()[6].substr(0, 30), " 肉体  : [黒熊] 残り250       ");
	english_monster = true;
	// The screen isn't cleared in between. The English text is the longer one, so it covers the
	// Japanese one in full.
	display_player(0);
	EXPECT_EQ(screen()[6].substr(0, 30), " 肉体  : [Black Bear] 残り250 ");
	// TearDown doesn't touch these fields, so they are reset here. The checks above are EXPECTs,
	// which let the test run on to this point even when they fail.
	p_ptr->mimic_form = 0;
	p_ptr->tim_mimic = 0;
	p_ptr->mimic_title_en = p_ptr->mimic_title_jp = nullptr;
}

TEST_F(Sheet, TheHistoryPageReplacesTheSkills)
{
	display_player(1);
	const std::vector<std::string> want = {
		"                         (キャラクターの生い立ち)",
		"          You are the son of a farmer.",
		"",
		"",
		"          You have brown eyes.",
		"",
		"",
		"",
		"",
	};
	std::vector<std::string> got = screen();
	// Rows 15 to 23 are the history's part, nine rows in all; the 15 rows above them are compared
	// with a fresh skills page below.
	EXPECT_EQ(std::vector<std::string>(got.begin() + 15, got.end()), want);
	// The top half is the skills page's.
	Term_clear();
	display_player(0);
	std::vector<std::string> skills = screen();
	EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 15),
	    std::vector<std::string>(skills.begin(), skills.begin() + 15));
}

// The first flag grid: a column per slot of the body and one for the
// character; the ring's speed shows in its column.
TEST_F(Sheet, TheFlagGridsShowEverySlotOfTheBody)
{
	display_player(2);
	// The letters over the grid are the inventory letters of the slots this body has, with @ for
	// the character, 16 columns starting at column 12. The ring sits under e, the third column,
	// hence the plus after two dots.
	const std::vector<std::string> want = {
		"",
		"",
		"",
		"            adefkmnopsuxz{|@                        adefkmnopsuxz{|@",
		"+腕力     : ................            動物 倍打 : ................",
		"+知能     : ................            邪悪 倍打 : ................",
		"+賢さ     : ................            不死 倍打 : ................",
		"+器用     : ................            悪魔 倍打 : ................",
		"+耐久     : ................            オーク倍打: ................",
		"+魅力     : ................            トロル倍打: ................",
		"最大MP増加: ................            巨人 倍打 : ................",
		"+魔法効果 : ................            龍 倍打   : ................",
		"+隠密行動 : ................            龍 倍倍打 : ................",
		"+探索     : ................            鋭刃      : ................",
		"+赤外線視 : ................            地震発生  : ................",
		"+掘削     : ................            毒属性攻撃: ................",
		"+スピード : ..+.............            酸属性攻撃: ................",
		"+打撃回数 : ................            電属性攻撃: ................",
		"カオス効果: ................            火属性攻撃: ................",
		"吸血      : ................            冷属性攻撃: ................",
		"",
		"",
		"",
		"",
	};
	EXPECT_EQ(screen(), want);
	// A set flag is drawn in white and an unset one in slate, so the speed row reads ssw before
	// the rest of its dots.
	const std::vector<std::string> want_colours = {
		"",
		"",
		"",
		"            wwwwwwwwwwwwwwww                        wwwwwwwwwwwwwwww",
		"wwwww     w ssssssssssssssss            wwww wwww w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwww wwww w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwww wwww w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwww wwww w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwwwwwwwwww ssssssssssssssss            wwww wwww w ssssssssssssssss",
		"wwwwwwwww w ssssssssssssssss            ww wwww   w ssssssssssssssss",
		"wwwwwwwww w ssssssssssssssss            ww wwwwww w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwww      w ssssssssssssssss",
		"wwwwwwwww w ssssssssssssssss            wwwwwwww  w ssssssssssssssss",
		"wwwww     w ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwwwwwwww w sswsssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwwwwwwww w ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwwwwwwwwww ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"wwww      w ssssssssssssssss            wwwwwwwwwww ssssssssssssssss",
		"",
		"",
		"",
		"",
	};
	EXPECT_EQ(screen_colours(), want_colours);

	// The second grid: the ring's resistance and free action, the race's
	// resistance to cold in the character's column.
	Term_clear();
	display_player(3);
	const std::vector<std::string> want2 = {
		"",
		"",
		"",
		"            adefkmnopsuxz{|@                        adefkmnopsuxz{|@",
		"腕力 保持 : ................            耐酸      : ................",
		"知能 保持 : ................            耐電撃    : ................",
		"賢さ 保持 : ................            耐火炎    : ..+.............",
		"器用 保持 : ................            耐冷気    : ...............+",
		"耐久 保持 : ................            耐毒      : ................",
		"魅力 保持 : ................            耐恐怖    : ................",
		"不可視    : ................            耐閃光    : ................",
		"最大HP増加: ................            耐暗黒    : ................",
		"酸免疫    : ................            耐盲目    : ................",
		"電撃免疫  : ................            耐混乱    : ................",
		"火炎免疫  : ................            耐轟音    : ................",
		"冷気免疫  : ................            耐破片    : ................",
		"火炎弱点  : ................            耐地獄    : ................",
		"反射      : ................            耐因混    : ................",
		"耐麻痺    : ..+.............            耐カオ    : ................",
		"経験値保持: ................            耐劣化    : ................",
		"",
		"",
		"",
		"",
	};
	EXPECT_EQ(screen(), want2);

	// Without colour both marks are white.
	use_color = FALSE;
	Term_clear();
	display_player(3);
	EXPECT_EQ(attr(12, 4) & 0x0F, TERM_WHITE);
	use_color = TRUE;
}

// Every flag label of the grids is written in Japanese, as the rest of the sheet.
// Every page of the sheet in the Japanese game: no English word but the
// fixture's own names and history, and the flag grids' row of slot letters.
TEST_F(Sheet, EveryPageInJapaneseHoldsNoEnglish)
{
	// Words that may appear in Latin letters. The last one is the column header of the flag grids
	// and depends on which slots the fixture's body has, so it changes whenever they do.
	const std::set<std::string> own = { "Tavi", "You", "are", "the", "son", "farmer", "have", "brown", "eyes", "adefkmnopsuxz" };
	p_ptr->muta1 = 1; // the corruptions' page too
	for (int mode = 0; mode <= 7; mode++) {
		Term_clear();
		display_player(mode);
		for (const std::string &line : screen()) EXPECT_EQ(joined(english_words(line, own)), "") << "mode " << mode << ": " << line;
	}
}

TEST_F(Sheet, EveryFlagLabelIsJapanese)
{
	for (int i = 0; i < 160; i++) {
		cptr l = object_flag_names[i];
		// Flag numbers without a label have a null entry and are passed over.
		if (!l) continue;
		bool wide = false;
		// One byte of 0x80 or above marks Japanese text, as plain ASCII stays below it. A label
		// may therefore mix in ASCII, as 最大MP増加 does.
		for (cptr c = l; *c; c++) wide |= (byte)*c >= 0x80;
		EXPECT_TRUE(wide) << i << " " << l;
	}
}

TEST_F(Sheet, ABodyOfThreeHandsHasThreeWeaponColumnsAndOneWithoutALauncherNone)
{
	// Three hands give the weapon slots a, b and c ahead of d and e. With no hands both a and d
	// drop out, and the header starts at e. The letters belong to the slots and aren't dealt out
	// anew when some are missing.
	race.body_parts[0] = 3;
	calc_body();
	display_player(6);
	EXPECT_EQ(row(3).substr(11, 6), " abcde");
	race.body_parts[0] = 0;
	calc_body();
	Term_clear();
	display_player(6);
	EXPECT_EQ(row(3).substr(11, 4), " efk");
}

TEST_F(Sheet, ModesWrapOnlyForTheCorrupted)
{
	// Without a corruption, mode 8 leaves row 2 blank. Once one is set, the corruption page counts
	// as a mode too, and 8 comes round to a page that has the name row at the top.
	display_player(8);
	EXPECT_EQ(row(2), "");
	p_ptr->muta3 = 1u << 10;
	calc_bonuses();
	Term_clear();
	display_player(8);
	EXPECT_EQ(row(2).substr(0, 8), " 名前  :");
	// The corruption page is the knowledge menu's viewer; the sheet is cleared.
	display_player(7);
	for (int y = 0; y < 24; y++) EXPECT_EQ(row(y), "") << y;
}

TEST_F(Sheet, RatingsByValueAndDivisor)
{
	// The rating goes by x divided by y, rounded down: 23/12 is 1 and 24/12 is 2, which is where
	// the word changes. A negative x is the lowest rating whatever the divisor, and a divisor of 0
	// counts as 1, so 5 over 0 rates as 5.
	struct {
		int x, y;
		cptr text;
		byte colour;
	} cases[] = {
		{ -1, 1, "最低", TERM_L_DARK },
		{ 0, 0, "悪い", TERM_RED },
		{ 5, 0, "良い", TERM_YELLOW },
		{ 23, 12, "悪い", TERM_RED },
		{ 24, 12, "劣る", TERM_L_RED },
		{ 48, 12, "普通", TERM_ORANGE },
		{ 72, 12, "大変良い", TERM_YELLOW },
		{ 96, 12, "卓越", TERM_L_GREEN },
		{ 13, 1, "超越", TERM_GREEN },
		{ 17, 1, "英雄的", TERM_L_GREEN },
		{ 18, 1, "伝説的[2]", TERM_L_GREEN },
		{ 40, 1, "伝説的[57]", TERM_L_GREEN },
	};
	for (auto &c : cases) {
		EXPECT_STREQ(likert(c.x, c.y), c.text) << c.x << "/" << c.y;
		// likert leaves its colour in a global beside the text it returns, so this must follow the
		// call it belongs to.
		EXPECT_EQ(likert_color, c.colour) << c.x << "/" << c.y;
	}
}

TEST_F(Sheet, DamageByBodyAndWeapon)
{
	// Dice and bonus are both multiplied by the three blows. With 2d5 and -6 the strength cancels
	// the penalty and 6d5 is left; with -8 it is -2 a blow, so 6d5-6. Without dice, +6 three times
	// is 18.
	struct {
		cptr name;
		int dd, ds, to_d;
		bool no_hands, never_blow;
		cptr text;
	} cases[] = {
		{ "weapon, no bonus", 2, 5, -6, false, false, "6d5" }, // 3 blows; the strength gives +6
		{ "weapon, minus", 2, 5, -8, false, false, "6d5-6" },
		{ "no weapon dice, no bonus", 0, 0, -6, false, false, "なし" },
		{ "no weapon dice", 0, 0, 0, false, false, "18" },
		{ "no hands", 0, 0, -6, true, false, "3-12" },
		{ "no hands, cannot hit", 0, 0, -6, true, true, "なし" },
	};
	for (auto &c : cases) {
		object_type *w = &inventory[INVEN_WIELD];
		w->dd = (byte)c.dd;
		w->ds = (byte)c.ds;
		w->to_d = (s16b)c.to_d;
		// Without hands the body's own blows count instead of the weapon. 1d4 and 2d4 together
		// give at least 1+2 and at most 4+8, so 3-12; a body that never strikes shows なし.
		monster_race &r = world.races[0];
		r.body_parts[0] = c.no_hands ? 0 : 1;
		r.flags1 = c.never_blow ? RF1_NEVER_BLOW : 0;
		r.blow[0].d_dice = 1;
		r.blow[0].d_side = 4;
		r.blow[1].d_dice = 2;
		r.blow[1].d_side = 4;
		Term_clear();
		display_player(0);
		// Column 69 is where the text after the damage label begins, and everything to the end of
		// the row is compared, so leftovers behind a shorter text would show up.
		EXPECT_EQ(row(18).substr(69), c.text) << c.name;
	}
}

// Lives outside the fixture because the hook is a plain function and has no access to a test's
// members.
bool flags_seen;
TEST_F(Sheet, TheCharactersFlagsFromEverySource)
{
	u32b f1, f2, f3, f4, f5, esp;
	p_ptr->astral = TRUE;
	// Index 10 is exactly the character's level, so this checks that the level itself is included;
	// index 2 below lies well under it.
	cls.oflags3[10] = TR3_SEE_INVIS;
	cls.oesp[2] = ESP_ORC;
	p_ptr->muta3 = 0x80 | 0x1000000 | 0x8000; // rot, then regeneration; legs
	p_ptr->pgod = 1;
	p_ptr->grace = 30000;
	p_ptr->black_breath = TRUE;
	race.oflags3[1] = TR3_REGEN;
	player_flags(&f1, &f2, &f3, &f4, &f5, &esp);
	EXPECT_EQ(f1, (u32b)TR1_SPEED);
	// The ring's fire resistance and free action are absent here: player_flags tells what the
	// character has without the worn items.
	EXPECT_EQ(f2, (u32b)(TR2_RES_COLD | TR2_IM_COLD));
	EXPECT_EQ(f3, (u32b)(TR3_WRAITH | TR3_SEE_INVIS | TR3_REGEN));
	EXPECT_EQ(f4, (u32b)TR4_BLACK_BREATH);
	EXPECT_EQ(esp, (u32b)ESP_ORC);

	// A shape's abilities instead of the race's; a possessed body's by its race.
	p_ptr->muta3 = 0;
	p_ptr->mimic_form = 6;
	player_flags(&f1, &f2, &f3, &f4, &f5, &esp);
	// Regeneration came from the race and the corruptions, and both are out of play now. The
	// class's sight of the invisible stays, and the shape adds its own flag.
	EXPECT_EQ(f3, (u32b)(TR3_WRAITH | TR3_SEE_INVIS | TR3_FEATHER));
	p_ptr->mimic_form = 0;
	// The monster's flags are translated into item flags: immunity to poison arrives as resistance
	// to it, and not sleeping as free action. They are added to the character's cold flags.
	world.races[1].flags3 = RF3_IM_POIS | RF3_NO_SLEEP;
	p_ptr->body_monster = 1;
	player_flags(&f1, &f2, &f3, &f4, &f5, &esp);
	EXPECT_EQ(f2, (u32b)(TR2_RES_POIS | TR2_FREE_ACT | TR2_RES_COLD | TR2_IM_COLD));
}

// A handler that sees the words and answers with its own six.
bool on_player_flags(cptr fmt)
{
	// The first argument is the first flag word. It is compared as a whole, so the race's TR1_STR
	// must be the only flag in it.
	flags_seen = get_next_arg(fmt) == (s32b)TR1_STR;
	// The results stand in the order f1 to f5, then esp, so slot 1 becomes f2 and slot 5 esp.
	// Clearing all six first keeps values of an earlier hook from being read as flags.
	for (int i = 0; i < 6; i++) process_hooks_return[i] = 0;
	process_hooks_return[1] = (hook_cell)TR2_RES_FIRE;
	process_hooks_return[5] = (hook_cell)(s32b)ESP_ALL;
	return TRUE;
}

TEST_F(Sheet, AHandlersSixResultsReplaceTheWords)
{
	race.oflags1[1] = TR1_STR;
	// Starts out false, so a handler that is never called fails the test as well.
	flags_seen = false;
	add_hook(HOOK_PLAYER_FLAGS, on_player_flags, "test");
	u32b f1, f2, f3, f4, f5, esp;
	player_flags(&f1, &f2, &f3, &f4, &f5, &esp);
	EXPECT_TRUE(flags_seen);
	EXPECT_EQ(f1, 0u);
	EXPECT_EQ(f2, (u32b)TR2_RES_FIRE);
	EXPECT_EQ(esp, (u32b)ESP_ALL);
}

TEST_F(Sheet, TheSheetCommandStepsItsModesAndChangesTacticsOnTheFirst)
{
	reset_input();
	// Waits may have been recorded before this test, so the indices used by at count from here.
	size_t base = hdl_waits().size();
	// Gives row y of the screen as it stood at the nth wait for a key. If the command ended too
	// early, it returns a text that matches no expected row instead of reading past the end.
	auto at = [&](size_t n, int y) {
		const auto &w = hdl_waits();
		return base + n < w.size() ? rtrim_cells(w[base + n][y]) : std::string("(no wait)");
	};
	p_ptr->tactic = 4;
	p_ptr->movement = 4;
	// The bell has to be on for the refused keys to be counted in hdl_noise.
	ring_bell = TRUE;
	int rung = hdl_noise;
	// "T" raises the tactic on the first mode; on the history page "t" and
	// "e" only ring; six "h" more reach the corruption list, which gives the
	// first mode back once it is closed.
	for (cptr k = "TEhtehhhhhh\033\033"; *k; k++) {
		// The pause before each key makes the command come to a wait of its own for it. The 13
		// keys thus give 13 waits, and wait n shows the screen just before key n is read.
		hdl_feed_pause(10);
		hdl_feed_key((byte)*k);
	}
	do_cmd_change_name();
	const cptr keys_line = "      ['c'で名前変更, 'f'でファイルへ書出, 'h'でモード変更, ESCで終了]";
	EXPECT_EQ(at(0, 22), keys_line);
	EXPECT_EQ(at(0, 23), "                ['t/T'で戦術変更, 'e/E'で移動方法変更]");
	// Only the capital letters on the first mode took effect, from 4 to 5. Had the small t and e
	// on the history page worked, both values would be back at 4.
	EXPECT_EQ(p_ptr->tactic, 5);
	EXPECT_EQ(p_ptr->movement, 5);
	// Wait 3 comes after T, E and h, on the history page: the line about tactics is gone and the
	// key line has moved down to the last row.
	EXPECT_EQ(at(3, 23), keys_line);
	EXPECT_EQ(at(3, 22), "");
	EXPECT_EQ(hdl_noise, rung + 2);
	// The first escape, at wait 11, closes the corruption list. At wait 12 the key line is in row
	// 22 again, as on the first mode, and the second escape leaves the sheet.
	EXPECT_EQ(at(12, 22), keys_line);
	EXPECT_EQ(hdl_waits().size(), base + 13);
	// Back at zero, so each screen the command saved over the map has been given back.
	EXPECT_EQ(character_icky, 0);
}

} // namespace
