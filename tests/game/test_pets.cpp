// The pet menu and its orders, a spirit leaving its body and taking a
// corpse for a new one, and the spin attack.
#include "use_fixture.h"

#include "game/cmd1.h"
#include "game/cmd2.h"
#include "monster/monster2.h"

namespace {

struct Pets : public UseWorld {
	void SetUp() override
	{
		// The base world is set up first, so that the pet settings below are the ones that stand
		// when a test starts.
		UseWorld::SetUp();
		always_show_list = FALSE;
		p_ptr->pet_follow_distance = 6;
		p_ptr->pet_open_doors = FALSE;
		p_ptr->pet_pickup_items = FALSE;
		p_ptr->confused = 0;
	}

	// Despite its name it places neutral and hostile monsters too; the status given replaces
	// whatever the placing set.
	int friend_at(int r, int y, int x, int status)
	{
		int i = place(r, y, x);
		m_list[i].status = (s16b)status;
		return i;
	}

	// An object of kind k carried by monster m.
	void give(int m, int k)
	{
		int o = o_pop();
		o_list[o] = world.make(k, 1);
		o_list[o].held_m_idx = (s16b)m;
		// The object goes to the front of the monster's list. The old head has to be stored here
		// before the next line overwrites it, or the rest of the load is lost.
		o_list[o].next_o_idx = m_list[m].hold_o_idx;
		m_list[m].hold_o_idx = (s16b)o;
	}

	// Keys fed one by one, each after a pause, so that every one is waited for.
	static void slowly(cptr keys)
	{
		for (cptr k = keys; *k; k++) {
			hdl_feed_pause(10);
			hdl_feed_key((byte)*k);
		}
	}

	// The empty log is tested first, so a test that produced no message compares against an empty
	// string.
	static std::string newest() { return message_num() ? message_str(0) : ""; }

	static int objects_on_floor()
	{
		int n = 0;
		// Counting starts at 1 because index 0 stands for no object. Things carried by a monster
		// sit in the same list and are told apart by held_m_idx.
		for (int i = 1; i < o_max; i++)
			if (o_list[i].k_idx && !o_list[i].held_m_idx) n++;
		return n;
	}
};

TEST_F(Pets, TheMenuNeedsAClearHeadAndAFriend)
{
	p_ptr->confused = 5;
	// A pet is present, so confusion is the one reason left for the refusal.
	friend_at(R_ORC, 10, 12, MSTATUS_PET);
	run(do_cmd_pet, "");
	EXPECT_EQ(newest(), "混乱していてペットに命令できない。");

	p_ptr->confused = 0;
	// The pet of the first half must be gone, for it would open the menu. A neutral monster and an
	// enemy do not count as friends.
	reset_case();
	friend_at(R_ORC, 10, 12, MSTATUS_NEUTRAL_P);
	friend_at(R_ORC, 10, 13, MSTATUS_ENEMY);
	run(do_cmd_pet, "");
	EXPECT_EQ(newest(), "ペット/仲間がいない。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Pets, RangeAndDoorOrdersTakeNoTime)
{
	friend_at(R_ORC, 10, 12, MSTATUS_PET);
	// The rows build on one another. Range 6 is also the starting value, so d shows something only
	// because c has just set 1, and f and Fn still see the 255 that e left.
	const struct {
		cptr keys;
		int range;
		bool doors;
	} cases[] = {
		{ "c", 1, FALSE },
		{ "d", 6, FALSE },
		{ "e", 255, FALSE },
		{ "f", 255, TRUE },
		{ "Fn", 255, TRUE }, // asked and declined: nothing changes
	};
	for (const auto &c : cases) {
		run(do_cmd_pet, c.keys);
		EXPECT_EQ(p_ptr->pet_follow_distance, c.range) << c.keys;
		EXPECT_EQ(!!p_ptr->pet_open_doors, c.doors) << c.keys;
		EXPECT_EQ(energy_use, 0) << c.keys;
	}
}

TEST_F(Pets, TheMenuPromptListAndBadKeys)
{
	friend_at(R_ORC, 10, 12, MSTATUS_PET);
	hdl_noise = 0;
	// The menu ends at j, so z and k both make a noise and leave it open for the Escape.
	run(do_cmd_pet, "zk\033");
	EXPECT_EQ(hdl_noise, 2);
	EXPECT_EQ(energy_use, 0);

	// '*' shows the list under the prompt, a second '*' hides it again.
	p_ptr->pet_open_doors = TRUE;
	// The recorded waits pile up through the whole test, so this call's screens are found by
	// counting on from here.
	size_t base = hdl_waits().size();
	slowly("**\033");
	run(do_cmd_pet, "");
	const auto &w = hdl_waits();
	// Three keys make three waits: the bare prompt, the prompt with the list, and the prompt with
	// the list gone. It is an ASSERT because the lines below index these screens.
	ASSERT_EQ(w.size(), base + 3);
	EXPECT_EQ(rtrim_cells(w[base][0]), "(コマンド a-j、'*'=一覧、ESC=終了) コマンドを選んでください:");
	EXPECT_EQ(rtrim_cells(w[base + 1][2]), "a) ペットを放す");
	// The entry offers the opposite of the present state: doors are allowed, so f forbids them,
	// while g offers the picking up that is still off.
	EXPECT_EQ(rtrim_cells(w[base + 1][7]), "f) ドアを開けさせない");
	EXPECT_EQ(rtrim_cells(w[base + 1][8]), "g) アイテムを拾わせる");
	EXPECT_EQ(rtrim_cells(w[base + 1][11]), "j) 目標を忘れさせる");
	// Ten entries from row 2 fill rows 2 to 11, so row 12 must be blank.
	EXPECT_EQ(rtrim_cells(w[base + 1][12]), "");
	// The row under the prompt has to look as it did before the list was drawn, which shows that
	// the screen was restored.
	EXPECT_EQ(rtrim_cells(w[base + 2][2]), rtrim_cells(w[base][2]));

	// The list shown from the start by the option; Return does not pick
	// among ten entries.
	always_show_list = TRUE;
	base = hdl_waits().size();
	slowly("\r\033");
	run(do_cmd_pet, "");
	ASSERT_EQ(hdl_waits().size(), base + 2);
	EXPECT_EQ(rtrim_cells(hdl_waits()[base][2]), "a) ペットを放す");
	EXPECT_EQ(p_ptr->pet_follow_distance, 6);

	// An upper-case letter asks first.
	run(do_cmd_pet, "Cy");
	// The capital stands for the same order as the small c, here confirmed with y, so the range
	// drops from 6 to 1.
	EXPECT_EQ(p_ptr->pet_follow_distance, 1);
}

TEST_F(Pets, DismissingAllPetsKeepsCompanionsAndTheUndying)
{
	int pet = friend_at(R_ORC, 10, 12, MSTATUS_PET);
	int pal = friend_at(R_ORC, 10, 13, MSTATUS_FRIEND);
	int companion = friend_at(R_ORC, 10, 14, MSTATUS_COMPANION);
	// The flag belongs to the race and is set before the totem is placed. It makes this pet stay
	// where an ordinary one is let go.
	erace[R_TOTEM].flags7 = RF7_NO_DEATH;
	int totem = friend_at(R_TOTEM, 10, 15, MSTATUS_PET);
	int enemy = friend_at(R_ORC, 10, 16, MSTATUS_ENEMY);
	run(do_cmd_pet, "ay");
	EXPECT_EQ(m_list[pet].r_idx, 0);
	EXPECT_EQ(m_list[pal].r_idx, 0);
	EXPECT_EQ(m_list[companion].r_idx, R_ORC);
	EXPECT_EQ(m_list[totem].r_idx, R_TOTEM);
	EXPECT_EQ(m_list[enemy].r_idx, R_ORC);
	// The two are the pet and the friend: MSTATUS_FRIEND is dismissed along with MSTATUS_PET,
	// while companions are left out.
	EXPECT_EQ(newest(), "2 匹のペットを放しました。");
	EXPECT_EQ(energy_use, 0);
}

TEST_F(Pets, DismissingOneByOneAsksForEach)
{
	int a = friend_at(R_ORC, 10, 12, MSTATUS_COMPANION);
	int b = friend_at(R_IMP, 10, 13, MSTATUS_COMPANION);
	// From the highest slot down: the imp first, then the orc.
	run(do_cmd_pet, "bnyn");
	// The first n answers a question that comes before the two monsters; then y lets the imp go
	// and the last n keeps the orc.
	EXPECT_EQ(m_list[b].r_idx, 0);
	EXPECT_EQ(m_list[a].r_idx, R_ORC);
	EXPECT_EQ(newest(), "1 匹の仲間を放しました。");
}

TEST_F(Pets, PickUpOffDropsEveryLoadAtOnce)
{
	int pet = friend_at(R_ORC, 10, 12, MSTATUS_PET);
	int companion = friend_at(R_ORC, 10, 14, MSTATUS_COMPANION);
	int pal = friend_at(R_ORC, 10, 16, MSTATUS_FRIEND);
	give(pet, K_DAGGER);
	give(companion, K_RING);
	give(pal, K_POTION);

	run(do_cmd_pet, "g"); // on: nothing is dropped
	EXPECT_TRUE(p_ptr->pet_pickup_items);
	EXPECT_EQ(objects_on_floor(), 0);
	EXPECT_NE(m_list[pet].hold_o_idx, 0);

	run(do_cmd_pet, "g"); // off: pets and companions let go
	EXPECT_FALSE(p_ptr->pet_pickup_items);
	EXPECT_EQ(m_list[pet].hold_o_idx, 0);
	EXPECT_EQ(m_list[companion].hold_o_idx, 0);
	// A friend keeps its load although it is dismissed together with the pets, so two of the three
	// objects reach the floor.
	EXPECT_NE(m_list[pal].hold_o_idx, 0);
	EXPECT_EQ(objects_on_floor(), 2);
}

TEST_F(Pets, TargetsAreGivenToAllAndForgottenOneByOne)
{
	int pet = friend_at(R_ORC, 10, 8, MSTATUS_PET);
	int companion = friend_at(R_ORC, 9, 8, MSTATUS_COMPANION);
	int pal = friend_at(R_ORC, 11, 8, MSTATUS_FRIEND);
	int foe = friend_at(R_IMP, 10, 12, MSTATUS_ENEMY);

	// The cursor starts on the player at row 10, column 10; each 6 moves it one grid east to the
	// imp at column 12, and the space accepts.
	run(do_cmd_pet, "i66 ");
	EXPECT_EQ(newest(), "目標を選択しました。");
	EXPECT_EQ(m_list[pet].target, foe);
	EXPECT_EQ(m_list[companion].target, foe);
	// A target of -1 means none. The order reaches pets and companions but not a mere friend.
	EXPECT_EQ(m_list[pal].target, -1);

	// One step east is an empty grid. The refusal must leave the targets given before as they
	// were, for the companion's is checked again below.
	run(do_cmd_pet, "i6 ");
	EXPECT_EQ(newest(), "これは正しい目標ではありません。");

	// Two steps west lies the pet. Forgetting is for the chosen monster alone, so the companion
	// keeps its target.
	run(do_cmd_pet, "j44 ");
	EXPECT_EQ(m_list[pet].target, -1);
	EXPECT_EQ(m_list[companion].target, foe);

	// West and then southwest leads to row 11, column 8, where the friend stands that takes no
	// orders.
	run(do_cmd_pet, "j41 ");
	EXPECT_EQ(newest(), "このモンスターに命令することはできません。");

	// One friend alone, by the menu's own entry.
	run(do_cmd_pet, "h47 66 ");
	EXPECT_EQ(m_list[companion].target, foe);
	EXPECT_EQ(m_list[pet].target, -1);
}

// ---- Bodies ----

struct Bodies : public Pets {
	void SetUp() override
	{
		Pets::SetUp();
		erace[R_GHOST].name = ern.add("Lost soul");
		// Adding a name can move the text in memory, so the game's pointer is taken afresh.
		r_name = ern.text.data();
		// The spirit gets no body parts at all, which is why worn things find no slot once the
		// body is left.
		for (auto &b : erace[R_GHOST].body_parts) b = 0;
		// The orc's body has a hand, a torso, arms, two fingers, a head and legs.
		const byte orc[BODY_PART_KINDS] = { 1, 1, 1, 2, 1, 1 };
		for (int i = 0; i < BODY_PART_KINDS; i++) erace[R_ORC].body_parts[i] = orc[i];
		erace[R_ORC].weight = 150;
		erace[R_LORD].weight = 200;
		for (int i = 0; i < BODY_PART_KINDS; i++) erace[R_LORD].body_parts[i] = orc[i];
		cp_ptr = nullptr;
		// This comes last because it recalculates the body from the parts and weights filled in
		// above.
		possess(R_ORC, 40);
	}

	static void possess(int r, int hp)
	{
		p_ptr->body_monster = (u16b)r;
		p_ptr->disembodied = FALSE;
		// The new body takes effect through the game's own recalculation: the flags ask for it and
		// update_stuff carries it out at once.
		p_ptr->update |= PU_BODY | PU_BONUS | PU_HP;
		update_stuff();
		// The hit points are set after the recalculation, so that the number asked for is the one
		// the test starts with.
		p_ptr->chp = (s16b)hp;
		// Nothing may stay pending, or a later update in the test would mix this setup with what
		// the command itself asked for.
		p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	}

	// Every object of the pack, the equipment and the floor.
	static int objects_anywhere()
	{
		// Numbers are added up rather than records, so the total stays the same when stacks merge
		// or move between pack and floor.
		int n = 0;
		for (int i = 0; i < INVEN_TOTAL; i++)
			if (inventory[i].k_idx) n += inventory[i].number;
		for (int i = 1; i < o_max; i++)
			if (o_list[i].k_idx) n += o_list[i].number;
		return n;
	}

	int corpse(int r, int sval, s32b hp)
	{
		int o = drop(K_CORPSE, py, px);
		// An sval of 1 is a whole corpse that can be entered and 2 is one that cannot. pval2 holds
		// the race and pval3 the life left in it.
		o_list[o].sval = (byte)sval;
		o_list[o].pval2 = (s16b)r;
		o_list[o].pval3 = hp;
		return o;
	}
};

TEST_F(Bodies, LeavingAUniqueBodyLeavesItsMarkedCorpse)
{
	possess(R_LORD, 33);
	// TRUE leaves the old body behind as a corpse; FALSE, used further down, leaves none.
	ASSERT_TRUE(do_cmd_leave_body(TRUE));
	ASSERT_NE(cave[py][px].o_idx, 0);
	const object_type &c = o_list[cave[py][px].o_idx];
	EXPECT_EQ(c.tval, TV_CORPSE);
	EXPECT_EQ(c.sval, 1);
	EXPECT_EQ(c.pval2, R_LORD);
	// The corpse keeps the hit points of the moment the spirit left, so that they can be given
	// back to whoever enters it.
	EXPECT_EQ(c.pval3, 33);
	EXPECT_EQ(c.name1, 201);
	// The weight is the race's 200 with 1 to 21 added, so a range is checked instead of one value.
	EXPECT_GE(c.weight, 201);
	EXPECT_LE(c.weight, 221);
	EXPECT_TRUE(c.ident & IDENT_KNOWN);
	EXPECT_TRUE(p_ptr->disembodied);
	EXPECT_EQ(p_ptr->body_monster, R_GHOST);
	EXPECT_TRUE(heard("精神が肉体を離れた。"));

	// The log is emptied so that the message below can come only from the second call.
	reset_messages();
	EXPECT_FALSE(do_cmd_leave_body(TRUE));
	EXPECT_EQ(newest(), "すでに肉体を離れている。");
}

TEST_F(Bodies, ACurseOnAWornSlotHoldsTheSpiritIn)
{
	object_type *w = put(INVEN_WIELD, K_DAGGER);
	w->ident |= IDENT_CURSED;
	EXPECT_FALSE(do_cmd_leave_body(TRUE));
	EXPECT_EQ(newest(), "アイテムの呪いが幽体離脱を邪魔した。");
	EXPECT_FALSE(p_ptr->disembodied);
	// The refusal must come before anything is changed: the character keeps its body and no corpse
	// lies on the floor.
	EXPECT_EQ(cave[py][px].o_idx, 0);
}

// A destroyed body (no corpse left) takes nothing worn with it: what the
// spirit has no slot for goes to the pack, or to the floor once the pack is
// full, and the spirit's hit points fit its new maximum.
TEST_F(Bodies, ADestroyedBodyLosesNothingWorn)
{
	for (bool full : { false, true }) {
		// The first round leaves the character a spirit, so the world and the body are built anew
		// before the full pack is tried.
		reset_case();
		possess(R_ORC, 40);
		if (full)
			for (int i = 0; i < INVEN_PACK; i++) put(i, K_SCROLL);
		put(INVEN_WIELD, K_DAGGER);
		put(INVEN_BODY, K_ROBE);
		put(INVEN_RING, K_RING);
		// Counted after the last put; from here on things may change places but none may vanish or
		// double.
		int before = objects_anywhere();
		ASSERT_TRUE(do_cmd_leave_body(FALSE)) << full;
		EXPECT_EQ(objects_anywhere(), before) << full;
		for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) EXPECT_EQ(inventory[i].k_idx, 0) << full << " slot " << i;
		EXPECT_TRUE(p_ptr->disembodied);
		EXPECT_EQ(p_ptr->mhp, 1);
		// The orc had 40 hit points and the spirit's maximum is 1, so the old value has to be cut
		// down.
		EXPECT_LE(p_ptr->chp, p_ptr->mhp);
		EXPECT_GE(p_ptr->chp, 0);
	}
}

TEST_F(Bodies, ASpiritTakesAWholeCorpseOnly)
{
	EXPECT_FALSE(do_cmd_integrate_body());
	EXPECT_EQ(newest(), "すでに憑依している。");

	ASSERT_TRUE(do_cmd_leave_body(FALSE));
	int bones = corpse(R_IMP, 2, 0);
	// The lambda lets the returned value be checked while the command runs with its key.
	run([] { EXPECT_FALSE(do_cmd_integrate_body()); }, "a");
	EXPECT_EQ(newest(), "死体を選んでください。");
	EXPECT_TRUE(p_ptr->disembodied);
	// The refused remains are removed so that the letter a stands for the corpse dropped next.
	delete_object_idx(bones);

	corpse(R_IMP, 1, 25);
	run([] { EXPECT_TRUE(do_cmd_integrate_body()); }, "a");
	EXPECT_TRUE(heard("新しい体に憑依した。"));
	EXPECT_EQ(p_ptr->body_monster, R_IMP);
	EXPECT_FALSE(p_ptr->disembodied);
	EXPECT_FALSE(p_ptr->wraith_form);
	// The body starts with the corpse's 25 hit points, or with its own maximum where that is
	// lower.
	EXPECT_EQ(p_ptr->chp, std::min<int>(25, p_ptr->mhp));
	EXPECT_EQ(cave[py][px].o_idx, 0);
}

TEST_F(Bodies, ACorpseFromADamagedRecordIsRefused)
{
	ASSERT_TRUE(do_cmd_leave_body(FALSE));
	// The three values fall outside the race list in different ways: just past its end, below zero
	// and far beyond. Each must be refused before it is used to look up a race.
	for (s16b bad : { (s16b)R_RACE_COUNT, (s16b)-4, (s16b)30000 }) {
		reset_messages();
		int o = corpse(R_IMP, 1, 25);
		o_list[o].pval2 = bad;
		run([] { EXPECT_FALSE(do_cmd_integrate_body()); }, "a");
		EXPECT_EQ(newest(), "死体を選んでください。") << bad;
		EXPECT_TRUE(p_ptr->disembodied);
		// A corpse left lying would still answer to a in the next round and hide the one under
		// test.
		delete_object_idx(o);
	}
	// A corpse with no life left still gives a body that lives.
	corpse(R_IMP, 1, -50);
	run([] { EXPECT_TRUE(do_cmd_integrate_body()); }, "a");
	// The stored -50 is raised to 1, since a body entered with less would be dead at once.
	EXPECT_EQ(p_ptr->chp, 1);
}

TEST_F(Bodies, TheOwnBodyIsLeftBehindAndTakenBack)
{
	// Race 0 is the character's own body. It is a valid value in a corpse too, so a check on the
	// race must let 0 through while it refuses -4.
	possess(0, 30);
	ASSERT_TRUE(do_cmd_leave_body(TRUE));
	ASSERT_NE(cave[py][px].o_idx, 0);
	EXPECT_EQ(o_list[cave[py][px].o_idx].pval2, 0);
	EXPECT_EQ(o_list[cave[py][px].o_idx].pval3, 30);
	run([] { EXPECT_TRUE(do_cmd_integrate_body()); }, "a");
	EXPECT_EQ(p_ptr->body_monster, 0);
	EXPECT_FALSE(p_ptr->disembodied);
}

TEST_F(Bodies, NoCorpseNoNewBody)
{
	ASSERT_TRUE(do_cmd_leave_body(FALSE));
	reset_messages();
	// With nothing to choose from, the command ends before it reads a key.
	run([] { EXPECT_FALSE(do_cmd_integrate_body()); }, "");
	EXPECT_EQ(newest(), "憑依する死体がない。");
}

// ---- The spin ----

TEST_F(Pets, TheSpinStrikesEachNeighbourOnce)
{
	int n = place(R_ORC, 9, 9, 30000);
	int e = place(R_ORC, 10, 11, 30000);
	int far = place(R_ORC, 10, 13, 30000);
	// Sleep serves as the witness: a monster that is struck wakes and drops from 100 to 0. The
	// third orc stands three grids away and must sleep on.
	m_list[n].csleep = m_list[e].csleep = m_list[far].csleep = 100;
	do_spin();
	EXPECT_TRUE(heard("ぐるぐる回り始めた..."));
	EXPECT_EQ(m_list[n].csleep, 0);
	EXPECT_EQ(m_list[e].csleep, 0);
	EXPECT_EQ(m_list[far].csleep, 100);
}

} // namespace
