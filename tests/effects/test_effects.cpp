// Effects on the player, the pack and the player's grid: healing, stat
// changes, curses, experience, forgetting, trees, glyphs, stairs, walking
// through walls and the choice of the recall destination.
#include "effects_fixture.h"

#include <set>

namespace {

// Applies single effects to the player, the pack or the grid underfoot and checks the new state,
// the return value and the message. The player starts at row 20, column 20. Effects return whether
// they changed anything, or how many items they changed, so several tests call twice: the second
// call finds nothing left to do. Prompts are answered by keys that feed() queues before the call.
struct Effects : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(20, 20);
	}
};

} // namespace

TEST_F(Effects, HealingSaysHowMuchWasAskedFor)
{
	p_ptr->chp = p_ptr->mhp;
	mark();
	EXPECT_FALSE(hp_player(3));
	EXPECT_TRUE(fresh().empty());

	struct row {
		int missing, num;
		cptr said;
	};
	// The message follows the amount asked for, not the amount healed: with 10 missing, asking for
	// 50 gives the strongest wording though only 10 are restored. The last two rows sit on either
	// side of the step from 14 to 15.
	for (row r : { row{ 10, 50, "ひじょうに気分が良くなった。" }, row{ 10, 3, "少し気分が良くなった。" },
	         row{ 30, 14, "気分が良くなった。" }, row{ 30, 15, "とても気分が良くなった。" } }) {
		p_ptr->chp = (s16b)(p_ptr->mhp - r.missing);
		p_ptr->chp_frac = 100;
		mark();
		EXPECT_TRUE(hp_player(r.num));
		EXPECT_EQ(fresh(), std::vector<std::string>{ r.said });
		EXPECT_EQ(p_ptr->chp, MIN(p_ptr->mhp, p_ptr->mhp - r.missing + r.num));
		if (r.num >= r.missing) {
			// Reaching the maximum also drops the fraction, so hit points never exceed it by a
			// part of a point.
			EXPECT_EQ(p_ptr->chp_frac, 0);
		}
	}

	p_ptr->csane = p_ptr->msane - 5;
	EXPECT_TRUE(heal_insanity(100));
	EXPECT_EQ(p_ptr->csane, p_ptr->msane);
	EXPECT_FALSE(heal_insanity(100));
}

TEST_F(Effects, StatsAreRestoredAndRaised)
{
	p_ptr->stat_max[A_INT] = 16;
	p_ptr->stat_cur[A_INT] = 12;
	mark();
	EXPECT_TRUE(do_inc_stat(A_INT));
	// The gain starts from the maximum, not from the drained value: 12 of 16 ends at 17 or more,
	// rather than at 13.
	EXPECT_GE(p_ptr->stat_cur[A_INT], 17);
	EXPECT_TRUE(heard("ワーオ！とても知的になった！"));

	p_ptr->stat_max[A_WIS] = p_ptr->stat_cur[A_WIS] = 118;
	// At 118 a stat can rise no further. Once drained to 100, the same call succeeds by restoring
	// it, with a message of its own.
	EXPECT_FALSE(do_inc_stat(A_WIS));
	p_ptr->stat_cur[A_WIS] = 100;
	mark();
	EXPECT_TRUE(do_inc_stat(A_WIS));
	EXPECT_TRUE(heard("元通りに賢くなった気がする。"));
	EXPECT_EQ(p_ptr->stat_cur[A_WIS], 118);

	p_ptr->stat_cur[A_DEX] = p_ptr->stat_max[A_DEX] = 15;
	mark();
	// The second argument is not the size of the loss: 15 falls only to 14.
	EXPECT_TRUE(do_dec_stat(A_DEX, 2));
	EXPECT_TRUE(heard("ひどく不器用になった気がする。"));
	EXPECT_EQ(p_ptr->stat_cur[A_DEX], 14);
}

TEST_F(Effects, CursesLiftedByStrength)
{
	object_type *light = put(INVEN_WIELD, K_DAGGER);
	light->ident |= IDENT_CURSED;
	light->art_flags3 = TR3_CURSED;
	object_type *heavy = put(INVEN_BODY, K_ROBE);
	heavy->ident |= IDENT_CURSED;
	heavy->art_flags3 = TR3_CURSED | TR3_HEAVY_CURSE;
	object_type *perma = put(INVEN_OUTER, K_ROBE);
	perma->ident |= IDENT_CURSED;
	perma->art_flags3 = TR3_CURSED | TR3_PERMA_CURSE;

	// The return value counts the items freed. The weak form lifts just the light curse, the
	// strong one then the heavy curse, and neither touches the permanent one, so the final call
	// returns 0.
	EXPECT_EQ(remove_curse(), 1);
	EXPECT_FALSE(light->ident & IDENT_CURSED);
	EXPECT_TRUE(light->ident & IDENT_SENSE);
	EXPECT_EQ(light->sense, 10);
	EXPECT_FALSE(light->art_flags3 & TR3_CURSED);
	EXPECT_TRUE(heavy->ident & IDENT_CURSED);

	EXPECT_EQ(remove_all_curse(), 1);
	EXPECT_FALSE(heavy->ident & IDENT_CURSED);
	EXPECT_TRUE(perma->ident & IDENT_CURSED);
	EXPECT_EQ(remove_all_curse(), 0);
}

TEST_F(Effects, LostExperienceReturns)
{
	p_ptr->max_exp = 5000;
	p_ptr->exp = 1000;
	mark();
	EXPECT_TRUE(restore_level());
	EXPECT_EQ(p_ptr->exp, 5000);
	EXPECT_TRUE(heard("生命力が戻ってきた気がする。"));
	// Experience now equals its maximum, so there is nothing to restore.
	EXPECT_FALSE(restore_level());
}

TEST_F(Effects, ForgettingSparesWhatIsFullyKnown)
{
	object_type *a = put(0, K_DAGGER);
	a->ident = IDENT_KNOWN | IDENT_SENSE;
	a->sense = 3;
	object_type *b = put(1, K_ROBE);
	b->ident = IDENT_KNOWN | IDENT_MENTAL;
	// IDENT_MENTAL protects the robe. The dagger, merely known, loses its flags and its feeling.
	EXPECT_TRUE(lose_all_info());
	EXPECT_EQ(a->ident, 0);
	EXPECT_EQ(a->sense, 0);
	EXPECT_EQ(b->ident, IDENT_KNOWN | IDENT_MENTAL);
}

TEST_F(Effects, TreesGlyphsAndRunesUnderfoot)
{
	// Radius 0 confines the growth to the player's own grid.
	grow_trees(0);
	EXPECT_EQ(cave[20][20].feat, TF_TREE);

	cave[20][20].feat = TF_FLOOR;
	warding_glyph();
	EXPECT_EQ(cave[20][20].feat, FEAT_GLYPH);

	cave[20][20].feat = TF_FLOOR;
	drop(K_DAGGER, 20, 20);
	mark();
	explosive_rune();
	EXPECT_EQ(cave[20][20].feat, TF_FLOOR);
	EXPECT_TRUE(heard("床上のアイテムが呪文を跳ね返した。"));
	// The rune needs a bare grid; with the dagger gone the same call succeeds.
	delete_object(20, 20);
	explosive_rune();
	EXPECT_EQ(cave[20][20].feat, FEAT_MINOR_GLYPH);
}

TEST_F(Effects, StairsByDepth)
{
	struct row {
		int level;
		std::set<int> made;
	};
	for (row r : { row{ 0, { TF_MORE } }, row{ 127, { TF_LESS } }, row{ 10, { TF_LESS, TF_MORE } } }) {
		dun_level = (s16b)r.level;
		std::set<int> seen;
		for (int i = 0; i < 40; i++) {
			// The stair from the round before has to go, so that each try begins on floor.
			cave[20][20].feat = TF_FLOOR;
			stair_creation();
			seen.insert(cave[20][20].feat);
		}
		// Comparing sets demands both directions at level 10 and forbids the wrong one at levels 0
		// and 127.
		EXPECT_EQ(seen, r.made) << r.level;
	}

	// In the arena the objects go but no stair comes.
	cave[20][20].feat = TF_FLOOR;
	drop(K_DAGGER, 20, 20);
	p_ptr->in_arena = 1;
	mark();
	stair_creation();
	EXPECT_EQ(cave[20][20].feat, TF_FLOOR);
	EXPECT_EQ(cave[20][20].o_idx, 0);
	EXPECT_TRUE(heard("効果がなかった。"));
	p_ptr->in_arena = 0;

	dungeon_flags1 = LF1_SPECIAL;
	mark();
	stair_creation();
	EXPECT_TRUE(heard("特別な階には階段を作ることができない..."));
}

TEST_F(Effects, WalkingThroughWallsStopsAtTheFirstOpening)
{
	// Two wall grids, then a corridor.
	cave[20][21].feat = TF_GRANITE;
	cave[20][22].feat = TF_GRANITE;
	EXPECT_TRUE(passwall(6, FALSE));
	EXPECT_EQ(py, 20);
	EXPECT_EQ(px, 23);

	// Rock to the level's edge: the last wall grid becomes floor, at a cost.
	place_player(20, 5);
	// Columns 4 to 1 are rock and column 0 is the level's edge, so the walk has no opening to end
	// in.
	fill(20, 1, 20, 4, TF_GRANITE);
	p_ptr->chp = p_ptr->mhp;
	mark();
	EXPECT_TRUE(passwall(4, FALSE));
	EXPECT_EQ(px, 1);
	EXPECT_EQ(cave[20][1].feat, TF_FLOOR);
	EXPECT_LT(p_ptr->chp, p_ptr->mhp);
	EXPECT_TRUE(heard("壁の中に出てしまった！"));

	// Safely: no harm; and never past the edge.
	place_player(20, 5);
	// The first walk opened column 1. It is filled again so that this walk also ends in rock and
	// the second argument is really tested.
	fill(20, 1, 20, 4, TF_GRANITE);
	p_ptr->chp = p_ptr->mhp;
	EXPECT_TRUE(passwall(4, TRUE));
	EXPECT_EQ(px, 1);
	EXPECT_EQ(p_ptr->chp, p_ptr->mhp);

	// Direction 5 leads nowhere, so the call fails; on a level that forbids teleporting it fails
	// in any direction.
	EXPECT_FALSE(passwall(5, FALSE));
	dungeon_flags1 = LF1_NO_TELEPORT;
	EXPECT_FALSE(passwall(6, FALSE));
}

TEST_F(Effects, ANewLevelAndTheRecallDestination)
{
	alter_reality();
	EXPECT_TRUE(p_ptr->leaving);

	name_buf dn;
	dungeons[1].name = dn.add("Mirkfen Caves");
	dungeons[1].jname = dn.add("ミルクフェン洞窟");
	dungeons[1].mindepth = 5;
	dungeons[1].maxdepth = 127;
	dungeons[2].name = dn.add("Sealed Vault");
	dungeons[2].jname = dn.add("封印の宝物庫");
	dungeons[2].flags1 = DF1_NO_RECALL;
	dungeons[3].name = dn.add("High Caves");
	dungeons[3].jname = dn.add("高い洞窟");
	dungeons[3].min_plev = 40;
	char *old_d_name = d_name;
	// The name pointer is set after the last add(), as a growing buffer may move its text.
	d_name = dn.text.data();
	std::vector<s16b> dlv(4, 0);
	s16b *old_dlv = max_dlv;
	max_dlv = dlv.data();

	feed("mirk\r100\r");
	EXPECT_TRUE(reset_recall());
	EXPECT_EQ(p_ptr->recall_dungeon, 1);
	// A depth of 100 is cut to 98, although this dungeon goes down to 127.
	EXPECT_EQ(max_dlv[1], 98);

	// Part of a name is enough, from the middle as well: "fen" finds Mirkfen Caves.
	feed("fen\r2\r");
	EXPECT_TRUE(reset_recall());
	EXPECT_EQ(max_dlv[1], 5); // raised to the shallowest level

	// Unknown, unreachable and too deep for the character: asked again.
	mark();
	// The first two names are refused, one dungeon barring recall and the other asking for
	// character level 40. "cave" fits dungeons 1 and 3 and settles on 1.
	feed("vault\rhigh\rcave\r3\r");
	EXPECT_TRUE(reset_recall());
	EXPECT_TRUE(heard("そんなダンジョンは知らない！"));
	EXPECT_TRUE(heard("まだそこへは行けない！"));
	EXPECT_EQ(p_ptr->recall_dungeon, 1);

	feed("\x1b");
	EXPECT_FALSE(reset_recall());

	// The globals point into local buffers that end with this test, so the old pointers must
	// return first.
	d_name = old_d_name;
	max_dlv = old_dlv;
}

TEST_F(Effects, AlchemyTurnsObjectsIntoGold)
{
	object_type *books = put(0, K_BOOK, 5);
	// The value is read before the call, which uses up the stack.
	s32b each = object_value_real(books);
	ASSERT_GT(each, 0);
	p_ptr->au = 0;
	feed("a5\ry");
	EXPECT_TRUE(alchemy());
	// Each piece is divided by three and rounded down before multiplying: at a value of 25, five
	// books would give 8 * 5 = 40, not 41.
	EXPECT_EQ(p_ptr->au, each / 3 * 5);
	EXPECT_FALSE(inventory[0].k_idx);

	// An artifact refuses and shows what it is.
	object_type *art = put(0, K_SCROLL);
	art->name1 = A_ORSEL;
	mark();
	// A single object asks for no quantity, so the item key is followed straight by the
	// confirmation.
	feed("ay");
	EXPECT_FALSE(alchemy());
	EXPECT_TRUE(inventory[0].k_idx);
	EXPECT_EQ(inventory[0].sense, 8);
	EXPECT_TRUE(inventory[0].ident & IDENT_SENSE);

	// Escape keeps everything.
	feed("\x1b");
	EXPECT_FALSE(alchemy());
	EXPECT_TRUE(inventory[0].k_idx);
}
