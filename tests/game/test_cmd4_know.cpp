// The knowledge menu and its lists in the text viewer, and the symbol query
// with its sorting and browsing, all from a few races' lore.
#include "cmd4_fixture.h"

#include "core/z-form.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "town/quest.h"

namespace {

enum { KR_GRIP = 1,
	KR_JACKAL,
	KR_WOLF,
	KR_THIEF,
	KR_LAST,
	KR_COUNT };

struct Know : public Screens {
	std::vector<monster_race> races{ KR_COUNT };
	name_buf rn;
	std::vector<object_type> inv{ INVEN_TOTAL };
	object_type *old_inv = nullptr;
	std::vector<trap_kind> traps{ 3 };
	name_buf tn;
	trap_kind *old_t = nullptr;
	char *old_tn = nullptr;
	u16b old_max_t = 0;
	player_race blank_race{};
	player_race_mod blank_mod{};
	player_class blank_cls{};
	player_race *old_rp = nullptr;
	player_race_mod *old_rmp = nullptr;
	player_class *old_cp = nullptr;

	void race(int r, cptr en, cptr jp, char c, int level, u32b f1 = 0)
	{
		races[r] = monster_race{};
		races[r].name = rn.add(en);
		races[r].jname = rn.add(jp);
		races[r].d_char = races[r].x_char = c;
		races[r].d_attr = races[r].x_attr = TERM_WHITE;
		races[r].level = (byte)level;
		races[r].flags1 = f1;
		races[r].speed = 110;
		races[r].max_num = 1;
	}

	void SetUp() override
	{
		Screens::SetUp();
		race(KR_GRIP, "Grip", "グリップ", 'C', 2, RF1_UNIQUE);
		race(KR_JACKAL, "Jackal", "ジャッカル", 'C', 1);
		race(KR_WOLF, "Wolf", "狼", 'C', 5);
		race(KR_THIEF, "Cutpurse", "スリ", 'p', 2);
		race(KR_LAST, "Ghost", "幽霊", 'C', 9);
		r_info = races.data();
		r_name = rn.text.data();
		max_r_idx = KR_COUNT;

		old_inv = inventory;
		inventory = inv.data();
		old_t = t_info;
		old_tn = t_name;
		old_max_t = max_t_idx;
		traps[1].name = (u16b)tn.add("Pit");
		traps[1].jname = (u16b)tn.add("落とし穴");
		traps[2].name = (u16b)tn.add("Rune");
		traps[2].jname = (u16b)tn.add("ルーン");
		t_info = traps.data();
		t_name = tn.text.data();
		max_t_idx = 3;
		take_notes = FALSE;
		cheat_know = FALSE;
		expand_list = FALSE;
		old_rp = rp_ptr;
		old_rmp = rmp_ptr;
		old_cp = cp_ptr;
	}

	// A race, race modifier and class with nothing set, for the lists that
	// read the pets' upkeep; the fixture's own come back at tear-down.
	void blank_race_and_class()
	{
		rp_ptr = &blank_race;
		rmp_ptr = &blank_mod;
		cp_ptr = &blank_cls;
	}

	void TearDown() override
	{
		inventory = old_inv;
		t_info = old_t;
		t_name = old_tn;
		max_t_idx = old_max_t;
		rp_ptr = old_rp;
		rmp_ptr = old_rmp;
		cp_ptr = old_cp;
		Screens::TearDown();
	}

	// The whole screen at wait n, one line per row.
	std::string screen(size_t n) const
	{
		std::string all;
		for (int y = 0; y < 24; y++) all += at(n, y) + "\n";
		return all;
	}
};

TEST_F(Know, TheMenuFirstPageWithAndWithoutNotes)
{
	ring_bell = TRUE;
	int rung = hdl_noise;
	keys("0\033");
	do_cmd_knowledge();
	EXPECT_EQ(at(0, 2), "現在の知識を確認する");
	EXPECT_EQ(at(0, 4), "     (1) 既知の アーティファクト     の一覧");
	EXPECT_EQ(at(0, 12), "     (9) 既知の トラップ             の一覧");
	EXPECT_EQ(at(0, 13), "");
	EXPECT_EQ(at(0, 18), "コマンド:");
	EXPECT_EQ(hdl_noise, rung + 1);

	take_notes = TRUE;
	keys("\033");
	do_cmd_knowledge();
	EXPECT_EQ(at(waits() - 1, 13), "     (0) メモ                        の一覧");
}

TEST_F(Know, TheScreenBeforeTheMenuComesBackAfterAList)
{
	Term_clear();
	Term_putstr(0, 5, -1, TERM_WHITE, "the map");
	keys("2\033\033");
	do_cmd_knowledge();
	EXPECT_EQ(row(5), "the map");
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Know, KillCountsCountPeopleAndBeasts)
{
	races[KR_GRIP].max_num = 0; // dead, though never seen
	races[KR_JACKAL].r_pkills = 3;
	races[KR_THIEF].r_pkills = 2;
	races[KR_LAST].r_pkills = 9; // the last race is never counted
	keys("\033");
	do_cmd_knowledge_kill_count();
	ASSERT_EQ(waits(), 1u);
	std::string all = screen(0);
	EXPECT_NE(all.find("あなたは 6 体の敵を倒している。\n\n"), std::string::npos) << all;
	EXPECT_NE(all.find("     グリップ\n"), std::string::npos) << all;
	EXPECT_NE(all.find("       3 体の ジャッカル\n"), std::string::npos) << all;
	EXPECT_NE(all.find("       2 人の スリ\n"), std::string::npos) << all;
	EXPECT_NE(all.find("    合計: 6 体を倒した。"), std::string::npos) << all;
	EXPECT_EQ(all.find("幽霊"), std::string::npos) << all;
}

TEST_F(Know, UniquesDeadOrSeen)
{
	race(KR_WOLF, "Fenwolf", "沼狼", 'C', 1, RF1_UNIQUE);
	races[KR_GRIP].max_num = 0;
	keys("\033");
	do_cmd_knowledge_uniques();
	std::string all = screen(0);
	EXPECT_NE(all.find("グリップ"), std::string::npos) << all;
	EXPECT_NE(all.find("死亡"), std::string::npos) << all;
	EXPECT_EQ(all.find("沼狼"), std::string::npos) << all; // alive and never seen
	races[KR_WOLF].r_sights = 1;
	keys("\033");
	do_cmd_knowledge_uniques();
	all = screen(1);
	EXPECT_NE(all.find(format(" %-70s 生存", "沼狼")), std::string::npos) << all;
	// The lowest level first.
	EXPECT_LT(all.find("沼狼"), all.find("グリップ"));

	int who[4], n = 0;
	insert_sort_unique(who, &n, KR_WOLF);
	insert_sort_unique(who, &n, KR_GRIP);
	insert_sort_unique(who, &n, KR_THIEF); // level 2 like Grip: after it
	EXPECT_EQ(n, 3);
	EXPECT_EQ(who[0], KR_WOLF);
	EXPECT_EQ(who[1], KR_GRIP);
	EXPECT_EQ(who[2], KR_THIEF);
}

TEST_F(Know, TrapsAndArtifactsOnlyOnceIdentified)
{
	traps[2].ident = TRUE;
	keys("\033");
	do_cmd_knowledge_traps();
	std::string all = screen(0);
	EXPECT_NE(all.find("     ルーン\n"), std::string::npos) << all;
	EXPECT_EQ(all.find("落とし穴"), std::string::npos) << all;

	// A made artifact is known, unless the character carries it unknown.
	world.arts[A_ORSEL].tval = TV_AMULET;
	world.arts[A_ORSEL].sval = 10;
	world.arts[A_ORSEL].cur_num = 1;
	keys("\033");
	do_cmd_knowledge_artifacts();
	all = screen(1);
	EXPECT_NE(all.find("『オルセル』"), std::string::npos) << all;

	inv[0] = world.make(K_AMULET_ART);
	inv[0].name1 = A_ORSEL;
	keys("\033");
	do_cmd_knowledge_artifacts();
	all = screen(2);
	EXPECT_EQ(all.find("『オルセル』"), std::string::npos) << all;
	inv[0].ident |= 0x08;
	keys("\033");
	do_cmd_knowledge_artifacts();
	all = screen(3);
	EXPECT_NE(all.find("『オルセル』"), std::string::npos) << all;
}

TEST_F(Know, ThePetsUpkeep)
{
	blank_race_and_class();
	p_ptr->lev = 40;
	struct {
		int count, levels, upkeep;
	} cases[] = { { 3, 200, 0 }, { 4, 5, 10 }, { 5, 60, 60 }, { 5, 400, 100 } };
	for (const auto &c : cases) EXPECT_EQ(pet_upkeep(c.count, c.levels), c.upkeep) << c.count << " " << c.levels;
	// Casters who never fail are allowed fewer: 40 / 15 + 1 = 3.
	blank_cls.flags1 = PR1_ZERO_FAIL;
	EXPECT_EQ(pet_upkeep(3, 50), 0);
	p_ptr->lev = 30;
	EXPECT_EQ(pet_upkeep(4, 50), 50);
}

TEST_F(Know, TheQuestList)
{
	std::vector<quest_type> quests(3);
	quest_type *old_q = quest;
	s16b old_max = max_q_idx;
	for (auto &q : quests) q = quest_type{};
	std::strcpy(quests[1].name, "Thieves' den");
	quests[1].status = QUEST_STATUS_TAKEN;
	quests[1].level = 8;
	std::strcpy(quests[1].desc[0], "Clear out the den.");
	std::strcpy(quests[2].name, "Old well");
	quests[2].status = QUEST_STATUS_COMPLETED;
	quests[2].level = 3;
	quest = quests.data();
	max_q_idx = 3;
	keys("\033");
	do_cmd_checkquest();
	quest = old_q;
	max_q_idx = old_max;
	std::string all = screen(0);
	EXPECT_NE(all.find("Old well クエスト達成 - まだ報酬を受けとってないい。"), std::string::npos) << all;
	EXPECT_NE(all.find("Thieves' den (危険度:8階相当)\nClear out the den.\n"), std::string::npos) << all;
	EXPECT_LT(all.find("Old well"), all.find("Thieves' den"));
	EXPECT_EQ(character_icky, 0);
}

TEST_F(Know, ObjectsOnceTheirFlavourIsKnown)
{
	world.kinds[K_POTION].flavor = 1;
	world.kinds[K_POTION].aware = TRUE;
	world.kinds[K_RING].flavor = 2; // not yet known
	world.kinds[K_SCROLL].flavor = 3;
	world.kinds[K_SCROLL].aware = TRUE;
	world.kinds[K_SCROLL].flags3 |= TR3_INSTA_ART; // never listed
	world.kinds[K_DAGGER].aware = TRUE; // no flavour: nothing to learn
	keys("\033");
	do_cmd_knowledge_objects();
	std::string all = screen(0);
	EXPECT_NE(all.find("軽傷の治癒の薬\n"), std::string::npos) << all;
	EXPECT_EQ(all.find("守り"), std::string::npos) << all;
	EXPECT_EQ(all.find("光"), std::string::npos) << all;
	EXPECT_EQ(all.find("ダガー"), std::string::npos) << all;
}

TEST_F(Know, PetsAndCompanionsWithTheirUpkeep)
{
	blank_race_and_class();
	std::vector<monster_type> mons(4);
	monster_type *old_m = m_list;
	s16b old_m_max = m_max;
	m_list = mons.data();
	m_max = 4;
	auto mon = [&](int i, int r, int status, int level) {
		mons[i] = monster_type{};
		mons[i].r_idx = (s16b)r;
		mons[i].status = (s8b)status;
		mons[i].level = (byte)level;
		mons[i].ml = TRUE;
	};
	mon(1, KR_GRIP, MSTATUS_PET, 7);
	mon(2, KR_WOLF, MSTATUS_COMPANION, 5);
	mon(3, KR_JACKAL, MSTATUS_FRIEND, 1); // friendly, not a pet
	p_ptr->lev = 1; // one pet is allowed for free
	keys("\033");
	do_cmd_knowledge_pets();
	m_list = old_m;
	m_max = old_m_max;

	std::string all = screen(0);
	// The list runs from the highest slot down.
	size_t wolf = all.find("狼 (companion)\n");
	size_t grip = all.find("グリップ (pet)\n");
	EXPECT_NE(wolf, std::string::npos) << all;
	EXPECT_NE(grip, std::string::npos) << all;
	EXPECT_LT(wolf, grip);
	EXPECT_EQ(all.find("ジャッカル"), std::string::npos) << all;
	EXPECT_NE(all.find("    合計: 2 匹のペット\n 維持コスト: 12% MP\n"), std::string::npos) << all;
}

TEST_F(Know, EveryListOfTheMenuOpensUnderItsTitle)
{
	cptr const titles[] = { "既知のアーティファクト", "既知のユニーク・モンスター", "既知のアイテム", "倒した敵の数",
		"突然変異", "現在のペット", "クエスト達成状況", "現在の運命", "既知のトラップ" };
	// With nothing to list, a list says so instead of showing a blank page.
	const bool empty[] = { true, true, false, false, true, false, false, true, true };
	std::vector<monster_type> mons(1);
	monster_type *old_m = m_list;
	s16b old_m_max = m_max;
	m_list = mons.data();
	m_max = 1;
	blank_race_and_class();
	for (int i = 0; i < 9; i++) {
		char k[4] = { (char)('1' + i), '\033', '\033', '\0' };
		size_t start = waits();
		keys(k);
		do_cmd_knowledge();
		ASSERT_EQ(waits(), start + 3) << i;
		EXPECT_EQ(at(start + 1, 0).find(format("[Kestrune 1.0.0, %s, ", titles[i])), 0u) << at(start + 1, 0);
		if (empty[i]) {
			EXPECT_NE(screen(start + 1).find("(まだ一つもない)"), std::string::npos) << titles[i];
		}
		// The menu is drawn again after the list.
		EXPECT_EQ(at(start + 2, 2), "現在の知識を確認する") << i;
	}
	m_list = old_m;
	m_max = old_m_max;
}

// ---- The symbol query ----

TEST_F(Know, ASymbolNoRaceUsesEndsAfterTheHeading)
{
	english_monster = TRUE;
	keys("z");
	do_cmd_query_symbol();
	EXPECT_EQ(waits(), 1u);
	EXPECT_EQ(row(0), "z - Zombie or mummy");
	keys("x");
	do_cmd_query_symbol();
	EXPECT_EQ(row(0), "x - 無効な文字");
	english_monster = FALSE;
	keys("p");
	do_cmd_query_symbol(); // the thief has never been seen
	EXPECT_EQ(row(0), "p - 人間");
}

TEST_F(Know, TheSymbolTablesHaveEveryRowInOrder)
{
	cptr symbols = " !\"#$%'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMOPQRSTUVWXYZ[\\]^_abcdefghijklmnopqrstuvwyz{|}~";
	ASSERT_EQ(std::strlen(symbols), (size_t)IDENT_INFO_ROWS);
	for (int i = 0; i < IDENT_INFO_ROWS; i++) {
		ASSERT_NE(ident_info[i], nullptr) << i;
		ASSERT_NE(J_ident_info[i], nullptr) << i;
		EXPECT_EQ(ident_info[i][0], symbols[i]) << i;
		EXPECT_EQ(J_ident_info[i][0], symbols[i]) << i;
		EXPECT_EQ(ident_info[i][1], ':');
		EXPECT_EQ(J_ident_info[i][1], ':');
	}
	EXPECT_EQ(ident_info[IDENT_INFO_ROWS], nullptr);
	EXPECT_STREQ(J_ident_info[9 + 15], "9:書店の入口");
	EXPECT_STREQ(ident_info[16], "1:Entrance to General Store");
}

TEST_F(Know, SeenRacesAreBrowsedFromTheLastOfTheList)
{
	for (int r = 1; r < KR_COUNT; r++) races[r].r_sights = 1;
	races[KR_JACKAL].r_pkills = 5;
	races[KR_WOLF].r_pkills = 1;
	// "p" sorts by level: jackal 1, Grip 2, wolf 5; the browse starts at
	// the wolf and any key but "-" goes towards the jackal.
	keys("Cp"
	     "xx"
	     "x");
	do_cmd_query_symbol();
	ASSERT_EQ(waits(), 5u);
	EXPECT_EQ(at(1, 0), format("%-36s%s", "C - 犬", "思い出を見ますか? (k:殺害順/p:階数順/y/n):"));
	EXPECT_EQ(at(2, 0), "狼 ('C')/('C'): ['r'思い出, ESC]");
	EXPECT_EQ(at(3, 0), "グリップ ('C')/('C'): ['r'思い出, ESC]");
	EXPECT_EQ(at(4, 0), "ジャッカル ('C')/('C'): ['r'思い出, ESC]");
	// Past the first entry the browse ends without expand_list.
	EXPECT_EQ(row(0), "C - 犬");

	// "k" sorts by kills: the jackal (5) is last and shown first; with
	// expand_list "-" past the end wraps to the first.
	expand_list = TRUE;
	size_t from = waits();
	keys("Ck"
	     "-"
	     "\033");
	do_cmd_query_symbol();
	EXPECT_EQ(at(from + 2, 0), "ジャッカル ('C')/('C'): ['r'思い出, ESC]");
	EXPECT_EQ(at(from + 3, 0), "グリップ ('C')/('C'): ['r'思い出, ESC]");
}

TEST_F(Know, RecallFromTheQueryAndTheNameSearch)
{
	races[KR_WOLF].r_sights = 1;
	keys("Cyr\033");
	do_cmd_query_symbol();
	ASSERT_EQ(waits(), 4u);
	EXPECT_EQ(at(3, 0), "狼 ('C')/('C'): ['r'思い出, ESC]");
	EXPECT_EQ(at(3, 1).substr(0, 4), "この");

	// Name search in either language, with every race when cheating.
	cheat_know = TRUE;
	keys("\rjack\ry\033");
	do_cmd_query_symbol();
	EXPECT_EQ(row(0), "名前:jackにマッチ");
	EXPECT_EQ(at(waits() - 1, 0), "ジャッカル ('C')/('C'): ['r'思い出, ESC]");
	keys("\r幽霊\r");
	do_cmd_query_symbol(); // the last race is never listed
	EXPECT_EQ(row(0), "名前:幽霊にマッチ");
	cheat_know = FALSE;
}

TEST_F(Know, TheSortHooks)
{
	races[KR_JACKAL].r_pkills = 2;
	races[KR_WOLF].r_pkills = 2;
	races[KR_WOLF].r_tkills = 3;
	u16b who[3] = { KR_WOLF, KR_JACKAL, KR_GRIP };
	u16b by_kills = 4, by_level = 2;
	EXPECT_FALSE(durn_sort_comp_hook(who, &by_kills, 0, 1)); // same kills, more total kills
	EXPECT_TRUE(durn_sort_comp_hook(who, &by_kills, 2, 1)); // Grip has none
	EXPECT_FALSE(durn_sort_comp_hook(who, &by_level, 0, 2)); // level 5 after level 2
	races[KR_WOLF].level = 2;
	EXPECT_FALSE(durn_sort_comp_hook(who, &by_level, 0, 2)); // equal: the higher index after
	EXPECT_TRUE(durn_sort_comp_hook(who, &by_level, 2, 0));
	durn_sort_swap_hook(who, &by_level, 0, 2);
	EXPECT_EQ(who[0], KR_GRIP);
	EXPECT_EQ(who[2], KR_WOLF);
}

TEST_F(Know, ResearchShowsTheFullRecallOfAnUnseenRace)
{
	keys("Cr");
	EXPECT_FALSE(research_mon());
	EXPECT_FALSE(cheat_know);
	// The recall stays on the screen for the building to clear.
	EXPECT_EQ(row(0), "狼 ('C')/('C'):");
	EXPECT_EQ(races[KR_WOLF].r_sights, 1);
	EXPECT_EQ(races[KR_WOLF].r_tkills, 0);
	EXPECT_EQ(races[KR_WOLF].r_flags1, races[KR_WOLF].flags1);
	character_icky = 0;
	Term_load();

	keys("C\033");
	EXPECT_TRUE(research_mon());
	keys("q");
	EXPECT_TRUE(research_mon());
}

} // namespace
