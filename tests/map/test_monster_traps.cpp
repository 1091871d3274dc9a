// Monster traps the player sets: the command's refusals and what it puts on
// the grid; a monster on the trap noticing, disarming or being hit; the
// kits' limits and rearming; and the loads' effects.
#include "support/world_fixture.h"

#include <algorithm>
#include <string>

#include "core/message.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/traps.h"
#include "object/make.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/xtra1.h"

namespace {

// Most tests follow one path: set_trap() lays load and kit on the grid, monster_on_trap() puts a
// monster there, and mon_hit_trap() is called directly, without a monster turn. The state is the
// game's globals (cave, o_list, m_list, inventory), so a test that starts a second scene must wipe
// them itself.
class MonsterTraps : public LevelTest {
  protected:
	// Not constant: the helpers read these at each call, and the last test moves the trap next to
	// the player before it calls set_trap().
	int ty = 10, tx = 34; // the trap grid, in view of the player

	// The key strings fed to the command pick items by slot letter, so the pack must start empty
	// for 'a' and 'b' to mean slots 0 and 1.
	void SetUp() override
	{
		LevelTest::SetUp();
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		inven_cnt = equip_cnt = 0;
		energy_use = 0;
	}

	static object_type make(int tval, int sval, int number = 1)
	{
		object_type o{};
		int k = lookup_kind(tval, sval);
		// EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
		EXPECT_GT(k, 0) << tval << "/" << sval;
		object_prep(&o, k);
		o.number = (byte)number;
		return o;
	}

	// Writes the slot directly, with no sorting or stacking. The count goes up by one whatever the
	// slot, so fill the slots from 0 without gaps, each one once.
	static void carry(int slot, const object_type &o)
	{
		inventory[slot] = o;
		inven_cnt++;
	}

	// Compares whole messages: a part of one does not match.
	static bool said(cptr text)
	{
		auto m = messages();
		return std::find(m.begin(), m.end(), text) != m.end();
	}

	// A trap on (ty, tx) as the command leaves it: the load, then the kit.
	void set_trap(object_type kit, object_type load)
	{
		s16b l = floor_carry(ty, tx, &load);
		kit.number = 1;
		s16b k = floor_carry(ty, tx, &kit);
		// An index of 0 means no object was laid. A failed ASSERT leaves only this helper; the
		// calling test goes on.
		ASSERT_GT(l, 0);
		ASSERT_GT(k, 0);
		cave[ty][tx].special = l;
		cave[ty][tx].special2 = k;
		cave_set_feat(ty, tx, FEAT_MON_TRAP);
	}

	// Looks the index up in the grid at every call, so it holds only while the trap is set. Tests
	// that look at the objects after the trap has sprung save the indices first.
	object_type *kit_on_grid(void) { return &o_list[cave[ty][tx].special2]; }
	object_type *load_on_grid(void) { return &o_list[cave[ty][tx].special]; }

	// A visible, awake monster of the race on the trap grid that a few
	// hits do not kill.
	int monster_on_trap(int r_idx, int hp = 30000)
	{
		int m = place_awake_monster(ty, tx, r_idx, MSTATUS_ENEMY);
		EXPECT_GT(m, 0);
		// Current and full hit points are made equal, so a later difference shows that the monster
		// was hurt or healed. The value must fit an s16b, at most 32767.
		m_list[m].hp = m_list[m].maxhp = (s16b)hp;
		update_mon(m, TRUE);
		return m;
	}

	// An ordinary race: neither stupid, mindless, smart, a ghost nor an
	// animal, none of a kind.
	static int plain_race(void)
	{
		// Takes the first race that fits, so the choice follows the race table. Returns 0 if none
		// does.
		for (int r = 1; r < max_r_idx; r++) {
			const monster_race *p = &r_info[r];
			if (!p->name || !p->speed || (p->flags1 & RF1_UNIQUE)) continue;
			if (p->flags2 & (RF2_STUPID | RF2_EMPTY_MIND | RF2_SMART | RF2_PASS_WALL)) continue;
			if (p->flags3 & (RF3_ANIMAL | RF3_DRAGON)) continue;
			return r;
		}
		return 0;
	}
};

TEST_F(MonsterTraps, SettingIsRefusedWhereItCannotBeDone)
{
	// The order of the checks is tested too: the blind, confused and bad-grid rows have an empty
	// pack, yet expect their own message and not the one about the missing kit.
	const struct {
		void (*set)(MonsterTraps *);
		cptr said;
	} cases[] = {
		{ [](MonsterTraps *) { p_ptr->blind = 5; }, "目が見えない。" },
		{ [](MonsterTraps *) { p_ptr->confused = 5; }, "混乱していて罠を仕掛けられない。" },
		{ [](MonsterTraps *) {
		     (void)place_test_object(py, px, lookup_kind(TV_FOOD, 1));
		 },
		    "ここには罠を仕掛けられない。" },
		{ [](MonsterTraps *) { cave_set_feat(py, px, FEAT_MON_TRAP); }, "ここには罠を仕掛けられない。" },
		{ [](MonsterTraps *) { cave_set_feat(py, px, FEAT_RUBBLE); }, "ここには罠を仕掛けられない。" },
		{ [](MonsterTraps *) {}, "トラップ・キットがない。" },
		{ [](MonsterTraps *) { carry(0, make(TV_TRAPKIT, 2)); }, "罠に仕掛けるアイテムがない。" },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.said);
		// Each row starts afresh, because the one before may have left blindness, an object or
		// another feature behind, and that would be refused first.
		open_level_make(22, 66, 10, 30);
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		inven_cnt = 0;
		wipe_o_list();
		p_ptr->blind = p_ptr->confused = 0;
		reset_messages();
		energy_use = 0;
		c.set(this);
		feed("aa");
		do_cmd_set_trap();
		EXPECT_TRUE(said(c.said));
		EXPECT_EQ(energy_use, 0);
	}

	// In the dark the hands cannot see what they set.
	open_level_make(22, 66, 10, 30);
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) cave[y][x].info &= ~(CAVE_LIT | CAVE_MEMORISED);
	// The flags only ask for the work; update_stuff() does it. SetUp() emptied the equipment slots
	// as well, so the player has no light of his own when the view is worked out again.
	p_ptr->update |= PU_VIEW | PU_LITE;
	update_stuff();
	reset_messages();
	do_cmd_set_trap();
	EXPECT_TRUE(said("暗いところで罠を仕掛けるのは危険だ。"));
}

TEST_F(MonsterTraps, SettingPutsTheLoadAndTheKitOnTheGrid)
{
	object_type kit = make(TV_TRAPKIT, 2);
	kit.art_flags2 = TRAP2_AUTOMATIC_99;
	carry(0, kit);
	carry(1, make(TV_ARROW, 1, 10));
	reset_messages();
	// 'a' picks the kit, 'b' the arrows, and "3" with Return answers how many. Three of the ten go
	// on the grid, which leaves seven.
	feed("ab3\r");
	do_cmd_set_trap();
	const cave_grid *c = &cave[py][px];
	EXPECT_EQ(c->feat, FEAT_MON_TRAP);
	EXPECT_EQ(energy_use, 100);
	ASSERT_GT(c->special, 0);
	ASSERT_GT(c->special2, 0);
	EXPECT_EQ(o_list[c->special].tval, TV_ARROW);
	EXPECT_EQ(o_list[c->special].number, 3);
	EXPECT_EQ(o_list[c->special2].tval, TV_TRAPKIT);
	EXPECT_EQ(o_list[c->special2].number, 1);
	// The kit is gone from the pack, seven arrows are left.
	EXPECT_EQ(inventory[0].tval, TV_ARROW);
	EXPECT_EQ(inventory[0].number, 7);
	EXPECT_EQ(inventory[1].k_idx, 0);

	// A plain kit takes one; a device kit takes one without asking.
	const struct {
		int kit_sval, tval, sval;
		cptr keys;
	} cases[] = {
		{ 1, TV_SHOT, 0, "ab\r" },
		{ 6, TV_WAND, 0, "ab" },
	};
	for (const auto &k : cases) {
		open_level_make(22, 66, 10, 30);
		wipe_o_list();
		for (int i = 0; i < INVEN_TOTAL; i++) object_wipe(&inventory[i]);
		inven_cnt = 0;
		carry(0, make(TV_TRAPKIT, k.kit_sval));
		object_type load{};
		for (int kk = 1; kk < max_k_idx; kk++)
			if (k_info[kk].tval == k.tval && k_info[kk].name) {
				object_prep(&load, kk);
				break;
			}
		ASSERT_TRUE(load.k_idx);
		load.number = 1;
		// Five shots are carried, so the single one found on the grid is the kit's limit and not
		// all there was.
		if (k.tval == TV_SHOT) load.number = 5;
		carry(1, load);
		feed(k.keys);
		do_cmd_set_trap();
		EXPECT_EQ(cave[py][px].feat, FEAT_MON_TRAP) << k.kit_sval;
		EXPECT_EQ(o_list[cave[py][px].special].number, 1) << k.kit_sval;
	}
}

TEST_F(MonsterTraps, AWandTakenFromAStackTakesItsShareOfTheCharges)
{
	carry(0, make(TV_TRAPKIT, 6));
	object_type wands = make(TV_WAND, 9, 2);
	// pval holds the charges of the whole stack: 10 for two wands, so the one taken gets 10 * 1 /
	// 2 = 5 and the other keeps 5.
	wands.pval = 10;
	carry(1, wands);
	feed("ab");
	do_cmd_set_trap();
	ASSERT_EQ(cave[py][px].feat, FEAT_MON_TRAP);
	const object_type *loaded = &o_list[cave[py][px].special];
	EXPECT_EQ(loaded->number, 1);
	EXPECT_EQ(loaded->pval, 5);
	ASSERT_EQ(inventory[0].tval, TV_WAND);
	EXPECT_EQ(inventory[0].number, 1);
	EXPECT_EQ(inventory[0].pval, 5);
}

TEST_F(MonsterTraps, AGhostPassesUnlessTheKitKillsGhosts)
{
	int ghost = find_race(0, RF2_PASS_WALL, 0, RF1_UNIQUE);
	ASSERT_GT(ghost, 0);
	// A kit too stealthy to be noticed, with a potion of speed.
	object_type kit = make(TV_TRAPKIT, 4);
	kit.art_flags1 = TR1_STEALTH;
	kit.pval = 40;
	set_trap(kit, make(TV_POTION, 29, 1));
	int m = monster_on_trap(ghost);
	// Speed is the witness here: the potion raises it, so an unchanged speed shows the load never
	// reached the monster.
	int speed = m_list[m].mspeed;
	reset_messages();
	EXPECT_FALSE(mon_hit_trap(m));
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_MON_TRAP);
	EXPECT_EQ(m_list[m].mspeed, speed);

	// Same monster, same trap: only this flag differs, so it alone accounts for the trap going off
	// now.
	kit_on_grid()->art_flags2 = TRAP2_KILL_GHOST;
	(void)mon_hit_trap(m);
	EXPECT_GT(m_list[m].mspeed, speed);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
}

TEST_F(MonsterTraps, AKitForDragonsLeavesOthersAlone)
{
	int plain = plain_race();
	ASSERT_GT(plain, 0);
	object_type kit = make(TV_TRAPKIT, 2);
	// plain_race() skips dragons. A monster the kit is not meant for passes without a message, and
	// the trap stays set for the next one.
	kit.art_flags2 = TRAP2_ONLY_DRAGON | TRAP2_ONLY_UNDEAD;
	set_trap(kit, make(TV_ARROW, 1, 1));
	int m = monster_on_trap(plain);
	reset_messages();
	EXPECT_FALSE(mon_hit_trap(m));
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_MON_TRAP);
}

TEST_F(MonsterTraps, ARearmingKitFiresOneArrowAMonsterUntilTheLastIsGone)
{
	int stupid = find_race(0, RF2_STUPID, 0, RF1_UNIQUE);
	ASSERT_GT(stupid, 0);
	object_type kit = make(TV_TRAPKIT, 2);
	kit.art_flags2 = TRAP2_AUTOMATIC_99;
	set_trap(kit, make(TV_ARROW, 1, 3));
	// Saved now, because the grid is plain floor once the last arrow is gone.
	s16b kit_idx = cave[ty][tx].special2;
	// Three arrows, three monsters: the trap is still set with 2 and then 1 left, and turns to
	// floor at 0. Each monster is deleted at the end of its round to free the grid for the next.
	for (int left = 2; left >= 0; left--) {
		SCOPED_TRACE(left);
		int m = monster_on_trap(stupid);
		reset_messages();
		EXPECT_FALSE(mon_hit_trap(m));
		char name[MONSTER_DESC_MAX];
		monster_desc(name, &m_list[m], 0);
		// A stupid monster never notices; it is caught every time.
		EXPECT_EQ(messages().front(), std::string(name) + "が罠に引っかかった！");
		EXPECT_EQ(cave[ty][tx].feat, left ? FEAT_MON_TRAP : FEAT_FLOOR);
		if (left) {
			EXPECT_EQ(load_on_grid()->number, left);
		}
		delete_monster_idx(m);
	}
	// The kit stays behind as an ordinary object.
	EXPECT_EQ(o_list[kit_idx].tval, TV_TRAPKIT);
	EXPECT_EQ(cave[ty][tx].o_idx, kit_idx);
	// The kit is both first and last in the grid's pile, so the used-up load has been unlinked
	// from it.
	EXPECT_EQ(o_list[kit_idx].next_o_idx, 0);
}

TEST_F(MonsterTraps, ASprungTrapLeavesKitAndWhatIsLeftOfTheLoad)
{
	int plain = plain_race();
	object_type wand = make(TV_WAND, 9, 1); // slow monster
	wand.pval = 5;
	set_trap(make(TV_TRAPKIT, 6), wand);
	s16b wand_idx = cave[ty][tx].special, kit_idx = cave[ty][tx].special2;
	// Caught for certain: the kit's stealth puts it beyond noticing.
	kit_on_grid()->art_flags1 = TR1_STEALTH;
	kit_on_grid()->pval = 40;
	int m = monster_on_trap(plain);
	int speed = m_list[m].mspeed;
	(void)mon_hit_trap(m);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
	EXPECT_EQ(o_list[wand_idx].pval, 4);
	EXPECT_EQ(o_list[kit_idx].tval, TV_TRAPKIT);
	// Not strictly less: the monster may withstand the slowing. The charge spent, 5 down to 4, is
	// what proves the wand was used.
	EXPECT_LE(m_list[m].mspeed, speed);

	// A wand without charges does nothing at all.
	open_level_make(22, 66, 10, 30);
	wipe_o_list();
	wipe_m_list();
	// set_trap() took its own copy, so this wand still had its 5 charges.
	wand.pval = 0;
	set_trap(make(TV_TRAPKIT, 6), wand);
	kit_on_grid()->art_flags1 = TR1_STEALTH;
	kit_on_grid()->pval = 40;
	m = monster_on_trap(plain);
	speed = m_list[m].mspeed;
	s16b hp = m_list[m].hp;
	EXPECT_FALSE(mon_hit_trap(m));
	EXPECT_EQ(m_list[m].mspeed, speed);
	EXPECT_EQ(m_list[m].hp, hp);
}

TEST_F(MonsterTraps, AMonsterThatNoticesTurnsWaryAndMayDisarm)
{
	int animal = 0;
	for (int r = 1; r < max_r_idx && !animal; r++) {
		const monster_race *p = &r_info[r];
		if (p->name && p->speed && (p->flags3 & RF3_ANIMAL) && !(p->flags1 & RF1_UNIQUE) &&
		    !(p->flags2 & (RF2_SMART | RF2_STUPID | RF2_EMPTY_MIND | RF2_PASS_WALL)))
			animal = r;
	}
	ASSERT_GT(animal, 0);
	object_type kit = make(TV_TRAPKIT, 2);
	kit.art_flags2 = TRAP2_AUTOMATIC_99;
	// A kit that cannot be missed: its stealth counts against it.
	kit.art_flags1 = TR1_STEALTH;
	kit.pval = -40;
	// Twenty monsters can use up twenty arrows at most, so with 99 the trap cannot turn to floor
	// for want of a load. If it does, a monster disarmed it.
	set_trap(kit, make(TV_ARROW, 1, 99));

	// An animal is too clumsy to disarm a kit of ordinary strength.
	for (int i = 0; i < 20; i++) {
		int m = monster_on_trap(animal);
		reset_messages();
		(void)mon_hit_trap(m);
		EXPECT_TRUE(m_list[m].smart & SM_NOTE_TRAP);
		EXPECT_EQ(cave[ty][tx].feat, FEAT_MON_TRAP);
		delete_monster_idx(m);
	}

	// A kit of very low strength it takes apart.
	kit_on_grid()->to_a = -400;
	int m = monster_on_trap(animal);
	reset_messages();
	EXPECT_FALSE(mon_hit_trap(m));
	char name[MONSTER_DESC_MAX];
	monster_desc(name, &m_list[m], 0);
	EXPECT_TRUE(said((std::string(name) + "が罠を解除した！").c_str()));
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
	// Unhurt, so the trap was taken apart without also firing.
	EXPECT_EQ(m_list[m].hp, m_list[m].maxhp);
}

TEST_F(MonsterTraps, AKitThatPullsBringsTheSurvivorToThePlayer)
{
	int plain = plain_race();
	object_type kit = make(TV_TRAPKIT, 4);
	kit.art_flags1 = TR1_STEALTH;
	kit.pval = 40;
	kit.art_flags2 = TRAP2_TELEPORT_TO;
	set_trap(kit, make(TV_POTION, 29, 1)); // speed
	int m = monster_on_trap(plain);
	(void)mon_hit_trap(m);
	// A dead monster's position would mean nothing, so it must be alive before the distance is
	// measured.
	ASSERT_TRUE(m_list[m].r_idx);
	EXPECT_LE(distance(py, px, m_list[m].fy, m_list[m].fx), 1);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
}

TEST_F(MonsterTraps, TheTrapFindsItsObjectsAfterTheListMoved)
{
	int plain = plain_race();
	object_type kit = make(TV_TRAPKIT, 5);
	kit.art_flags1 = TR1_STEALTH;
	kit.pval = 40;
	set_trap(kit, make(TV_SCROLL, 28, 1)); // the monster turns wary
	// Indices that no longer name the trap's objects.
	cave[ty][tx].special = 0;
	// One index says no object, the other lies past the end of the list. Both objects still lie on
	// the grid, and the trap must find them there without these numbers.
	cave[ty][tx].special2 = (s16b)(o_max + 5);
	int m = monster_on_trap(plain);
	// Cleared so that the mark tested below can only come from this trap. The kit cannot be
	// noticed, so it is the scroll that sets it.
	m_list[m].smart = 0;
	(void)mon_hit_trap(m);
	EXPECT_TRUE(m_list[m].smart & SM_NOTE_TRAP);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);

	// A trap whose kit is gone is only a floor.
	open_level_make(22, 66, 10, 30);
	wipe_o_list();
	wipe_m_list();
	set_trap(kit, make(TV_SCROLL, 28, 1));
	// The load stays on the grid; only the kit is taken away.
	delete_object_idx(cave[ty][tx].special2);
	m = monster_on_trap(plain);
	reset_messages();
	EXPECT_FALSE(mon_hit_trap(m));
	EXPECT_EQ(message_num(), 0);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
}

TEST_F(MonsterTraps, PotionsActOnTheMonsterDirectly)
{
	int plain = plain_race();
	// "before" puts the monster in the state the potion should change, and "check" looks at it
	// afterwards. The potion's effect is called directly, so neither a kit nor noticing plays a
	// part.
	const struct {
		int sval;
		bool (*check)(const monster_type *);
		void (*before)(monster_type *);
	} cases[] = {
		{ 29, [](const monster_type *m) { return m->mspeed > r_info[m->r_idx].speed; }, nullptr },
		{ 28, [](const monster_type *m) { return m->monfear == 0; }, [](monster_type *m) { m->monfear = 20; } },
		{ 32, [](const monster_type *m) { return m->monfear == 0 && m->hp > 100; },
		    [](monster_type *m) {
		        m->monfear = 20;
		        // Far below the full 30000, so there is room for healing to show.
		        m->hp = 100;
		    } },
		{ 59, [](const monster_type *m) { return m->level > 1; }, [](monster_type *m) { m->level = 1; } },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.sval);
		wipe_m_list();
		int m = monster_on_trap(plain);
		// The first check compares with the race's own speed, so the monster has to start at
		// exactly that.
		m_list[m].mspeed = r_info[plain].speed;
		if (c.before) c.before(&m_list[m]);
		object_type potion = make(TV_POTION, c.sval);
		EXPECT_FALSE(mon_hit_trap_aux_potion(m, &potion));
		EXPECT_TRUE(c.check(&m_list[m]));
	}
	// A potion of the second class does nothing.
	wipe_m_list();
	int m = monster_on_trap(plain);
	object_type other{};
	other.tval = TV_POTION2;
	// The same sval as the potion of speed above, so only the tval can tell the two apart.
	other.sval = 29;
	int speed = m_list[m].mspeed;
	EXPECT_FALSE(mon_hit_trap_aux_potion(m, &other));
	EXPECT_EQ(m_list[m].mspeed, speed);
}

TEST_F(MonsterTraps, ScrollsThatRemoveMonsters)
{
	int plain = plain_race();
	// Deleted outright.
	int m = monster_on_trap(plain);
	// TRUE tells the caller that the monster is gone and its index must not be used any more.
	EXPECT_TRUE(mon_hit_trap_aux_scroll(m, 10));
	EXPECT_EQ(cave[ty][tx].m_idx, 0);

	// Everything around but north and north-east.
	wipe_m_list();
	m = monster_on_trap(plain);
	// All the neighbours are of one race, so only their position can decide who goes. North-west
	// shares the row of the two that are spared, and is still removed.
	int north = place_awake_monster(ty - 1, tx, plain, MSTATUS_ENEMY);
	int north_east = place_awake_monster(ty - 1, tx + 1, plain, MSTATUS_ENEMY);
	int south = place_awake_monster(ty + 1, tx, plain, MSTATUS_ENEMY);
	int north_west = place_awake_monster(ty - 1, tx - 1, plain, MSTATUS_ENEMY);
	EXPECT_TRUE(mon_hit_trap_aux_scroll(m, 45));
	EXPECT_EQ(m_list[m].r_idx, 0);
	EXPECT_NE(m_list[north].r_idx, 0);
	EXPECT_NE(m_list[north_east].r_idx, 0);
	EXPECT_EQ(m_list[south].r_idx, 0);
	EXPECT_EQ(m_list[north_west].r_idx, 0);

	// An unknown scroll does nothing.
	wipe_m_list();
	m = monster_on_trap(plain);
	EXPECT_FALSE(mon_hit_trap_aux_scroll(m, 99));
	EXPECT_NE(m_list[m].r_idx, 0);
}

TEST_F(MonsterTraps, AMonsterWalkingOntoTheTrapSpringsIt)
{
	// The only way to the player leads over the trap.
	int stupid = find_race(0, RF2_STUPID, 0, RF1_UNIQUE | RF1_NEVER_MOVE);
	ASSERT_GT(stupid, 0);
	// Must come before set_trap(), which lays the trap wherever these point.
	ty = py;
	tx = px + 1;
	for (int dy : { -1, 1 })
		for (int dx : { 1, 2 }) cave_set_feat(py + dy, px + dx, FEAT_PERM_SOLID);
	object_type kit = make(TV_TRAPKIT, 4);
	set_trap(kit, make(TV_POTION, 29, 1));
	int m = place_awake_monster(py, px + 2, stupid, MSTATUS_ENEMY);
	ASSERT_GT(m, 0);
	update_mon(m, TRUE);
	int speed = m_list[m].mspeed;
	// Stops as soon as the monster stands on the trap, so it takes no further turn there. The
	// limit of 20 keeps a monster that never arrives from hanging the test.
	for (int i = 0; i < 20 && m_list[m].fx != tx; i++) process_monster(m);
	ASSERT_EQ(m_list[m].fx, tx);
	EXPECT_GT(m_list[m].mspeed, speed);
	EXPECT_EQ(cave[ty][tx].feat, FEAT_FLOOR);
}

} // namespace
