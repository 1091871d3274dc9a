// The small class arts on the open level: each class's magic key reaches
// its art, and each art's main paths and refusals (the archer's ammunition,
// the unbeliever's field and trap sense, the blade master's rush and dodge
// report, the beastmaster's call, the summoner's totems and summons).
#include "power_fixture.h"

#include "core/z-form.h"
#include "core/z-rand.h"
#include "effects/spells1.h"

namespace {

class Arts : public PowerTest {
  public:
	static void as(cptr title)
	{
		cp_ptr = class_named(title);
		ASSERT_NE(cp_ptr, nullptr) << title;
	}

	// Puts number objects of the kind into pack slot 0.
	static object_type *carry(int tval, int sval, int number = 1)
	{
		object_type *o_ptr = &inventory[0];
		object_prep(o_ptr, kind(tval, sval));
		o_ptr->number = (byte)number;
		inven_cnt = 1;
		return o_ptr;
	}

	// The pack slot holding the class of object, -1 when none does.
	static int slot_of(int tval)
	{
		for (int i = 0; i < INVEN_PACK; i++)
			if (inventory[i].k_idx && inventory[i].tval == tval) return i;
		return -1;
	}

	static int pets(void)
	{
		int n = 0;
		for (int i = 1; i < m_max; i++)
			if (m_list[i].r_idx && m_list[i].status == MSTATUS_PET) n++;
		return n;
	}

	// Row 0 where the game last waited for a key.
	static std::string prompt_row(void) { return waited_row(0); }

	// Keys the game takes only when it waits for one, so that every prompt
	// is seen.
	static void feed_waiting(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(1);
			hdl_feed_key((byte)*k);
		}
	}
};

TEST_F(Arts, EachClassKeyReachesItsArt)
{
	struct {
		cptr cls;
		cptr shown; // the prompt the art waits at, or the message it gives
	} cases[] = {
		{ "Unbeliever", "[C]魔法連続体の妨害 [D]罠感知" },
		{ "Blademaster", "ラッシュの能力を発動させますか?[y/n]" },
		{ "Archer", "スリングの弾[S], 矢[A], クロスボウの矢[B] 作成?" },
		{ "Summoner", "[E]トーテム生成, [S]召喚" },
		{ "Forcemage", "唱えられる呪文がない。" },
	};
	for (const auto &c : cases) {
		fresh();
		as(c.cls);
		spell_num = 0;
		// Nothing fed: the prompt waits and is given Escape.
		command_cmd = 'm';
		process_command();
		EXPECT_TRUE(prompt_row() == c.shown || said(c.shown)) << c.cls << ": " << prompt_row();
	}

	// The beastmaster's call and the blade master's sense are racial powers.
	fresh();
	p_ptr->dodge_chance = 50;
	use(60);
	EXPECT_EQ(last_message(), "あなたが回避に成功する可能性は非常に高い。");
	p_ptr->lev = 1;
	p_ptr->class_extra[CLASS_EXTRA_SONG] = 9;
	use(47);
	EXPECT_EQ(p_ptr->class_extra[CLASS_EXTRA_SONG], 0);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Arts, TheArcherMakesShotsFromRubbleAndArrowsFromBones)
{
	as("Archer");
	// Level 9 knows no arrows: A asks again.
	p_ptr->lev = 9;
	carry(TV_SKELETON, 1, 2);
	size_t w0 = hdl_waits().size();
	feed_waiting("a\x1b");
	run(do_cmd_archer);
	EXPECT_EQ(hdl_waits().size(), w0 + 2);
	EXPECT_EQ(prompt_row(), "スリングの弾[S] 作成?");
	EXPECT_EQ(inventory[0].number, 2);

	// Shots from the rubble next door, which goes.
	cave_set_feat(10, 31, FEAT_RUBBLE);
	run(do_cmd_archer, "s6");
	EXPECT_TRUE(said("スリングの弾を作った。"));
	EXPECT_NE(cave[10][31].feat, FEAT_RUBBLE);
	int s = slot_of(TV_SHOT);
	ASSERT_GE(s, 0);
	EXPECT_TRUE(inventory[s].number == 1 || (inventory[s].number >= 15 && inventory[s].number <= 30));
	EXPECT_EQ(energy_use, 0);

	// Open floor makes nothing.
	reset_messages();
	run(do_cmd_archer, "s4");
	EXPECT_TRUE(messages().empty());

	// Arrows from one of the two skeletons, at level 10; bolts at 20.
	struct {
		int lev;
		cptr keys;
		int tval;
		cptr said;
	} cases[] = {
		{ 10, "aa", TV_ARROW, "矢を作った。" },
		{ 20, "ba", TV_BOLT, "クロスボウの矢を作った。" },
	};
	for (const auto &c : cases) {
		fresh();
		as("Archer");
		p_ptr->lev = (s16b)c.lev;
		carry(TV_SKELETON, 1, 2);
		run(do_cmd_archer, c.keys);
		EXPECT_TRUE(said(c.said)) << c.said;
		int k = slot_of(TV_SKELETON);
		ASSERT_GE(k, 0);
		EXPECT_EQ(inventory[k].number, 1);
		int a = slot_of(c.tval);
		ASSERT_GE(a, 0) << c.said;
		EXPECT_TRUE(inventory[a].number == 1 || (inventory[a].number >= 15 && inventory[a].number <= 25));
		EXPECT_EQ(energy_use, 0);
	}

	// A pack with no room left drops the arrows at the archer's feet.
	fresh();
	as("Archer");
	carry(TV_SKELETON, 1, 2);
	for (int i = 1; i <= INVEN_PACK; i++) object_prep(&inventory[i], kind(TV_SWORD, 1 + i % 5));
	inven_cnt = INVEN_PACK + 1;
	run(do_cmd_archer, "aa");
	EXPECT_TRUE(said("矢を作った。"));
	int o = cave[py][px].o_idx;
	ASSERT_GT(o, 0);
	EXPECT_EQ(o_list[o].tval, TV_ARROW);

	struct {
		void (*set)(void);
		cptr keys;
		cptr said;
	} refusals[] = {
		{ [] { p_ptr->confused = 3; }, "", "混乱していて作成できない！" },
		{ [] { p_ptr->blind = 3; }, "", "目が見えない！" },
		{ [] { inven_cnt = 0; }, "a", "矢を作ることのできるアイテムがない。" },
	};
	for (const auto &r : refusals) {
		fresh();
		as("Archer");
		r.set();
		run(do_cmd_archer, r.keys);
		EXPECT_TRUE(said(r.said)) << r.said;
		EXPECT_EQ(hdl_pending(), 0) << r.said;
		EXPECT_EQ(slot_of(TV_ARROW), -1);
		p_ptr->confused = p_ptr->blind = 0;
	}
}

TEST_F(Arts, TheUnbelieverSwitchesItsFieldAndSensesTraps)
{
	as("Unbeliever");
	struct {
		int lev;
		cptr keys;
		cptr said;
		bool field;
	} cases[] = {
		{ 19, "c", "魔法連続体を妨害するにはレベルが20以上でなければなりません。", FALSE },
		{ 20, "xc", "魔法連続体の妨害を開始した。", TRUE },
		{ 20, "c", "魔法連続体を妨害するのを止めた。", FALSE },
		{ 24, "d", "まだ探知の能力を使用できない。", FALSE },
	};
	for (const auto &c : cases) {
		reset_messages();
		p_ptr->lev = (s16b)c.lev;
		p_ptr->update = 0;
		run(do_cmd_unbeliever, c.keys);
		EXPECT_EQ(last_message(), c.said);
		EXPECT_EQ((p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS] & 0x10) != 0, c.field) << c.said;
		EXPECT_EQ(energy_use, 0);
	}

	// With the field on the bonuses shield the character from magic.
	run(do_cmd_unbeliever, "c");
	update_stuff();
	EXPECT_TRUE(p_ptr->anti_magic);
	run(do_cmd_unbeliever, "c");
	update_stuff();
	EXPECT_FALSE(p_ptr->anti_magic);

	// Trap sense, and from level 35 the doors around go too.
	cave_set_feat(10, 31, FEAT_DOOR_HEAD);
	p_ptr->lev = 25;
	run(do_cmd_unbeliever, "d");
	EXPECT_EQ(cave[10][31].feat, FEAT_DOOR_HEAD);
	p_ptr->lev = 35;
	run(do_cmd_unbeliever, "d");
	EXPECT_NE(cave[10][31].feat, FEAT_DOOR_HEAD);
}

TEST_F(Arts, TheBladeMasterRushesAndKnowsItsDodge)
{
	as("Blademaster");
	p_ptr->lev = 30;
	run(do_cmd_blade, "n");
	EXPECT_EQ(p_ptr->rush, 0);
	run(do_cmd_blade, "y");
	EXPECT_GE(p_ptr->rush, 18);
	EXPECT_LE(p_ptr->rush, 32);
	EXPECT_EQ(energy_use, 0);
	int left = p_ptr->rush;
	run(do_cmd_blade, "y");
	EXPECT_EQ(last_message(), format("ラッシュの効果はあと%dターン残っています。", left));
	EXPECT_EQ(p_ptr->rush, left);

	struct {
		int d;
		cptr said;
	} dodges[] = {
		{ 0, "あなたが回避に成功する可能性はほとんど無い。" },
		{ 4, "あなたが回避に成功する可能性はほとんど無い。" },
		{ 5, "あなたが回避に成功する可能性はわずかにある。" },
		{ 19, "あなたが回避に成功する可能性はそれなりにある。" },
		{ 20, "あなたが回避に成功する可能性は高い。" },
		{ 69, "あなたが回避に成功する可能性は非常に高い。" },
		{ 70, "あなたはたいていの場合回避に成功する。" },
	};
	for (const auto &c : dodges) {
		reset_messages();
		p_ptr->dodge_chance = (s16b)c.d;
		use_ability_blade();
		EXPECT_EQ(last_message(), c.said) << c.d;
	}
}

TEST_F(Arts, TheBeastmasterCallsUntilItHasTwicePetsAsLevels)
{
	// Level 10 with 20 pets: no more, and the turn is spent.
	p_ptr->lev = 10;
	for (int i = 0; i < 20; i++) ASSERT_GT(monster_at(2 + i % 8, 40 + i / 8 * 2, MSTATUS_PET), 0);
	run(do_cmd_beastmaster);
	EXPECT_EQ(last_message(), "これ以上ペットを召喚できない。");
	EXPECT_EQ(p_ptr->class_extra[CLASS_EXTRA_SONG], 20);
	EXPECT_EQ(energy_use, 100);

	// Fewer pets: a charming caller is always answered, sooner or later by
	// a kind of animal that lives here.
	fresh();
	p_ptr->lev = 30;
	p_ptr->stat_use[A_CHR] = 200;
	Rand_state_init(7);
	for (int i = 0; i < 30 && !pets(); i++) run(do_cmd_beastmaster);
	EXPECT_GT(pets(), 0);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Arts, TheSummonerMakesTotemsAndSummonsFromThem)
{
	as("Summoner");
	int plain = plain_race();
	ASSERT_GT(plain, 0);
	int unique = 0;
	for (int r = 1; r < max_r_idx && !unique; r++)
		if ((r_info[r].flags1 & RF1_UNIQUE) && r_info[r].level >= 1 && r_info[r].level <= 20 && r_info[r].speed) unique = r;
	ASSERT_GT(unique, 0);

	struct {
		int race;
		cptr keys;
		int sval;
	} made[] = {
		{ plain, "eay", 1 }, // incomplete by choice
		{ plain, "ean", 2 },
		{ unique, "ea", 2 }, // never asked
	};
	for (const auto &c : made) {
		fresh();
		as("Summoner");
		carry(TV_CORPSE, 1)->pval2 = (s16b)c.race;
		run(do_cmd_summoner, c.keys);
		EXPECT_TRUE(said("モンスターの死体からトーテムを作り出した。")) << c.keys;
		EXPECT_EQ(slot_of(TV_CORPSE), -1);
		int t = slot_of(TV_TOTEM);
		ASSERT_GE(t, 0);
		EXPECT_EQ(inventory[t].sval, c.sval);
		EXPECT_EQ(inventory[t].pval, c.race);
		EXPECT_EQ(energy_use, 100);
	}

	struct {
		void (*set)(void);
		cptr keys;
		cptr said;
		int energy;
	} refusals[] = {
		{ [] { p_ptr->blind = 3; }, "e", "目が見えない！", 0 },
		{ [] { p_ptr->confused = 3; }, "e", "混乱している！", 0 },
		{ [] { inventory[0] = object_type{}; inven_cnt = 0; }, "e", "使える死体がない。", 0 },
		// A corpse of a race the tables lack is kept.
		{ [] { inventory[0].pval2 = 30000; }, "ea", "トーテムの生成に失敗した。", 0 },
		{ [] { inventory[0] = object_type{}; inven_cnt = 0; }, "s", "召喚するためのトーテムがない!", 0 },
	};
	for (const auto &r : refusals) {
		fresh();
		as("Summoner");
		carry(TV_CORPSE, 1)->pval2 = (s16b)plain;
		r.set();
		run(do_cmd_summoner, r.keys);
		EXPECT_TRUE(said(r.said)) << r.said;
		EXPECT_EQ(energy_use, r.energy) << r.said;
		EXPECT_EQ(hdl_pending(), 0) << r.said;
		p_ptr->blind = p_ptr->confused = 0;
	}

	// An incomplete totem calls a pet the mana keeps, and stays.
	fresh();
	as("Summoner");
	carry(TV_TOTEM, 1)->pval = plain;
	run(do_cmd_summoner, "sa");
	EXPECT_EQ(energy_use, 100);
	EXPECT_EQ(inventory[0].number, 1);
	int m = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx == plain) m = i;
	ASSERT_GT(m, 0);
	EXPECT_EQ(m_list[m].status, MSTATUS_PET);
	EXPECT_TRUE(m_list[m].mflag & MFLAG_UPKEEP);
	EXPECT_LE(std::abs(m_list[m].fy - py), 4);
	EXPECT_LE(std::abs(m_list[m].fx - px), 4);

	// A complete totem of a unique is always used up.
	fresh();
	as("Summoner");
	carry(TV_TOTEM, 2, 2)->pval = unique;
	run(do_cmd_summoner, "sa");
	EXPECT_EQ(inventory[0].number, 1);
	EXPECT_EQ(energy_use, 100);

	// Walled in: no room, and the totem is kept.
	fresh();
	as("Summoner");
	carry(TV_TOTEM, 2, 2)->pval = unique;
	for (int y = py - 4; y <= py + 4; y++)
		for (int x = px - 4; x <= px + 4; x++)
			if (y != py || x != px) cave_set_feat(y, x, FEAT_WALL_EXTRA);
	run(do_cmd_summoner, "sa");
	EXPECT_TRUE(said("召喚できるスペースがない。"));
	EXPECT_EQ(inventory[0].number, 2);
	EXPECT_EQ(energy_use, 100);
}

TEST_F(Arts, ACompleteTotemIsSpentAndTamedAtItsOdds)
{
	// A level-50 race called at level 25: used up 50 times in 100, a pet
	// (130 x 25) / 51 = 63 times in 100.
	as("Summoner");
	int race = 0;
	for (int r = 1; r < max_r_idx && !race; r++)
		if (r_info[r].level == 50 && !(r_info[r].flags1 & RF1_UNIQUE) && r_info[r].speed) race = r;
	ASSERT_GT(race, 0);
	int spent = 0, tamed = 0, called = 0;
	const int tries = 400;
	for (int i = 0; i < tries; i++) {
		// The world's reset seeds the generator alike each time.
		fresh();
		Rand_state_init(1000 + i);
		as("Summoner");
		p_ptr->lev = 25;
		carry(TV_TOTEM, 2, 2)->pval = race;
		run(do_cmd_summoner, "sa");
		if (inventory[0].number == 1) spent++;
		for (int k = 1; k < m_max; k++) {
			if (m_list[k].r_idx != race) continue;
			called++;
			if (m_list[k].status == MSTATUS_PET) tamed++;
		}
	}
	EXPECT_NEAR(spent, tries / 2, 50);
	ASSERT_GT(called, tries * 3 / 4);
	EXPECT_NEAR(tamed * 100 / called, 63, 9);
}

} // namespace
