// Reading: a table of scroll kinds with what each visibly does and whether
// it teaches the kind; kept scrolls, refusals, parchments and the curses.
#include "use_fixture.h"

#include "core/hooks.h"
#include "game/cmd2.h"
#include "player/xtra2.h"

namespace {

// Drives the read command with scripted keys and checks what changed in the player, equipment,
// monsters and messages. A table covers the scroll kinds, with a preparation and a check per row;
// separate tests take refusals, fates, parchments, the alchemist's blank and the armour curse.
// Level, player and kind flags are shared globals, so the table loop sets them afresh before each
// row.
struct Scrolls : public UseWorld {
	void SetUp() override
	{
		UseWorld::SetUp();
		dun_level = 5;
	}
};

// The functions get the fixture as an argument because lambdas without captures could not
// otherwise call its helpers, such as put, place and heard.
struct scroll_case {
	int sval;
	void (*before)(Scrolls *);
	bool (*effect)(Scrolls *);
	int noticed; // -1: not checked
	bool kept;
};

TEST_F(Scrolls, EveryKindDoesWhatItSays)
{
	const scroll_case cases[] = {
		{ 0, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->blind > 0; }, -1, false },
		{ 1, [](Scrolls *) {}, [](Scrolls *) { return TRUE; }, 1, false },
		{ 2, [](Scrolls *w) { w->put(INVEN_BODY, K_ROBE); },
		    [](Scrolls *) { return inventory[INVEN_BODY].to_a < 0 && (inventory[INVEN_BODY].ident & IDENT_CURSED); }, 1, false },
		{ 2, [](Scrolls *) {}, [](Scrolls *) { return TRUE; }, 0, false }, // nothing worn: nothing seen
		{ 3, [](Scrolls *w) { w->put(INVEN_WIELD, K_DAGGER); },
		    [](Scrolls *) { return inventory[INVEN_WIELD].to_h < 0 && inventory[INVEN_WIELD].to_d < 0; }, 1, false },
		{ 8, [](Scrolls *) {}, [](Scrolls *) { return py != 10 || px != 10; }, 1, false },
		{ 9, [](Scrolls *) {}, [](Scrolls *) { return py != 10 || px != 10; }, 1, false },
		// A cancelled identification keeps the scroll but teaches it.
		{ 12, [](Scrolls *) {}, [](Scrolls *) { return TRUE; }, 1, true },
		{ 32, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->food == 14999; }, 1, false },
		{ 33, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->blessed >= 7 && p_ptr->blessed <= 18; }, 1, false },
		{ 35, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->blessed >= 25 && p_ptr->blessed <= 72; }, 1, false },
		{ 36, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->confusing == 1; }, 1, false },
		{ 36, [](Scrolls *) { p_ptr->confusing = 1; }, [](Scrolls *) { return TRUE; }, 0, false },
		{ 37, [](Scrolls *) {}, [](Scrolls *) { return p_ptr->protevil > 60; }, 1, false },
		{ 41, [](Scrolls *) { dun_level = 0; }, [](Scrolls *w) { return w->heard("ダンジョンが揺れた..."); }, 1, false },
		{ 43, [](Scrolls *w) { w->erace[R_LORD].max_num = 0; }, [](Scrolls *w) { return w->erace[R_LORD].max_num == 1; }, 1, false },
		{ 48, [](Scrolls *w) { w->place(R_ORC, 10, 12); },
		    [](Scrolls *) { return m_list[1].hp < 100 && p_ptr->chp < p_ptr->mhp; }, 1, false },
		{ 51, [](Scrolls *) {}, [](Scrolls *w) { return w->heard("巻物にはメッセージが書かれている:"); }, 1, false },
		{ 53, [](Scrolls *) {}, [](Scrolls *) { return TRUE; }, 0, false }, // for the scripts
		{ 54, [](Scrolls *) {}, [](Scrolls *) { return TRUE; }, 0, false },
	};
	player_type saved = p_body;
	for (const auto &c : cases) {
		p_body = saved;
		// Set again for each row, since the row for sval 41 moves the character to level 0.
		dun_level = 5;
		reset_case();
		world.kinds[K_USE_SCROLL].aware = world.kinds[K_USE_SCROLL].tried = false;
		carry(K_USE_SCROLL, c.sval);
		c.before(this);
		mark();
		run(do_cmd_read_scroll, "a");
		SCOPED_TRACE(testing::Message() << "sval " << c.sval);
		EXPECT_TRUE(c.effect(this));
		if (c.noticed >= 0) {
			EXPECT_EQ(aware(K_USE_SCROLL), c.noticed == 1);
		}
		EXPECT_TRUE(tried(K_USE_SCROLL));
		EXPECT_EQ(energy_use, 100);
		// Looks at the kind in the first slot, so a kept scroll must still lie there; only the
		// cancelled identification expects that.
		EXPECT_EQ(inventory[0].k_idx == K_USE_SCROLL, c.kept);
	}
}

TEST_F(Scrolls, ReadersWhoCannotSeeTheWordsAreRefused)
{
	carry(K_USE_SCROLL, 8);
	struct {
		void (*set)();
		cptr msg;
	} cases[] = {
		{ [] { p_ptr->blind = 5; }, "目が見えない。" },
		{ [] { p_ptr->confused = 5; }, "混乱していて読めない。" },
	};
	for (const auto &c : cases) {
		// Both are cleared first so that one refusal cannot hide the other.
		p_ptr->blind = p_ptr->confused = 0;
		c.set();
		// No keys are fed: the refusal has to come before any question about which scroll. The
		// turn and the scroll are not spent, so one scroll serves both cases.
		run(do_cmd_read_scroll, "");
		EXPECT_STREQ(message_str(0), c.msg);
		EXPECT_EQ(energy_use, 0);
		EXPECT_EQ(inven_cnt, 1);
	}
}

TEST_F(Scrolls, AFateIsReadOnce)
{
	// With all other records blank, entry 7 is the one fate there is to learn, and the second
	// reading finds none left.
	for (auto &f : fates) f = fate_record{};
	fates[7].fate = FATE_FIND_O;
	fates[7].level = 3;
	carry(K_USE_SCROLL, 31);
	mark();
	run(do_cmd_read_scroll, "a");
	EXPECT_TRUE(fates[7].know);
	EXPECT_TRUE(aware(K_USE_SCROLL));
	EXPECT_TRUE(heard("巻物は煙を立てて消え去った！"));

	// Every fate known: nothing shows, and the scroll is still used up.
	world.kinds[K_USE_SCROLL].aware = false;
	carry(K_USE_SCROLL, 31);
	run(do_cmd_read_scroll, "a");
	EXPECT_FALSE(aware(K_USE_SCROLL));
	EXPECT_EQ(inven_cnt, 0);
	fates[7] = fate_record{};
}

TEST_F(Scrolls, AParchmentOfAnInscriptionTeachesItAndStays)
{
	inscription_info[3].know = FALSE;
	// Sval 103 stands for inscription 3, the entry whose know flag is cleared above and checked
	// below.
	carry(K_PARCHMENT, 103);
	run(do_cmd_read_scroll, "a\033");
	EXPECT_TRUE(inscription_info[3].know);
	EXPECT_EQ(inven_cnt, 1);
	EXPECT_FALSE(aware(K_PARCHMENT));
	inscription_info[3].know = FALSE;
}

TEST_F(Scrolls, AnAlchemistKeepsTheBlankOfAPackScrollOnly)
{
	// Registers a scroll kind with sval 53, the blank that the alchemist should be left with.
	world.kind(K_WATER, TV_SCROLL, 53, "Blank", "白紙", 0);
	// Adding a kind's name may move the text buffer, so the global pointer is taken anew.
	k_name = world.kn.text.data();
	player_class alchemist{};
	alchemist.magic_key = 5;
	cp_ptr = &alchemist;
	carry(K_USE_SCROLL, 32);
	run(do_cmd_read_scroll, "a");
	ASSERT_EQ(inven_cnt, 1);
	EXPECT_EQ(inventory[0].k_idx, K_WATER);

	for (int i = 0; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
	inven_cnt = 0;
	int o = drop(K_USE_SCROLL, py, px);
	// The dropped object needs its sval set by hand, as drop takes none.
	o_list[o].sval = 32;
	run(do_cmd_read_scroll, "-");
	EXPECT_EQ(inven_cnt, 0);
	cp_ptr = nullptr;
}

TEST_F(Scrolls, AnArtifactShrugsOffACurseHalfTheTime)
{
	int resisted = 0;
	for (int i = 0; i < 200; i++) {
		// A fresh robe each round, because a curse that takes hold strips name1, which is what the
		// count goes by.
		inventory[INVEN_BODY] = world.make(K_ROBE);
		inventory[INVEN_BODY].name1 = A_ORSEL;
		(void)curse_armor();
		if (inventory[INVEN_BODY].name1 == A_ORSEL) resisted++;
	}
	// At even odds 200 tries average 100 with a standard deviation of about 7, so bounds 30 away
	// leave room for more than four deviations and chance failures are very rare.
	EXPECT_GT(resisted, 70);
	EXPECT_LT(resisted, 130);
}

} // namespace
