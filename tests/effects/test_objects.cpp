// Projections on floor objects: which kinds destroy which objects, what
// protects them, and the potions that burst where they break.
#include "effects_fixture.h"

namespace {

// Objects are dropped on a grid and struck through project_o, or through project for a ball. The
// tests then read the pile on the grid, the object slots and the messages. Expected lines are
// built from a name taken before the blast, since the object may be gone afterwards. The last
// tests follow what a destroyed or used object sets off: a burst potion that hurts monsters, and a
// corpse that rises.
struct FloorObjects : public EffectsWorld {
	void SetUp() override
	{
		EffectsWorld::SetUp();
		place_player(10, 10);
	}

	static std::string name(const object_type *o)
	{
		char buf[80];
		object_desc(buf, o, FALSE, 0);
		return buf;
	}
};

} // namespace

TEST_F(FloorObjects, EachKindDestroysWhatItHates)
{
	struct row {
		int typ, k;
		u32b f2, f3; // the object's own flags
		byte ident;
		cptr note; // null: the object stays
	};
	// Protection must fit the way the kind destroys: ignoring cold saves a potion from cold but
	// not from shards, and ignoring fire saves a scroll from plasma. Holy fire destroys the cursed
	// dagger, while hell fire leaves the uncursed one alone.
	const row rows[] = {
		{ GF_FIRE, K_SCROLL, 0, 0, 0, "燃えてしまった！" },
		{ GF_FIRE, K_POTION, 0, 0, 0, nullptr },
		{ GF_COLD, K_POTION, 0, 0, 0, "砕け散ってしまった！" },
		{ GF_COLD, K_POTION, 0, TR3_IGNORE_COLD, 0, "" },
		{ GF_SHARDS, K_POTION, 0, TR3_IGNORE_COLD, 0, "砕け散ってしまった！" },
		{ GF_ACID, K_DAGGER, 0, 0, 0, "融けてしまった！" },
		{ GF_ACID, K_DAGGER, 0, TR3_IGNORE_ACID, 0, "" },
		{ GF_ELEC, K_RING, 0, 0, 0, "壊れてしまった！" },
		{ GF_ELEC, K_DAGGER, 0, 0, 0, nullptr },
		{ GF_PLASMA, K_WAND, 0, 0, 0, "壊れてしまった！" },
		{ GF_PLASMA, K_SCROLL, 0, TR3_IGNORE_FIRE, 0, "" },
		{ GF_METEOR, K_POTION, 0, 0, 0, "砕け散ってしまった！" },
		{ GF_MANA, K_DAGGER, 0, 0, 0, "壊れてしまった！" },
		{ GF_CHAOS, K_DAGGER, 0, 0, 0, "壊れてしまった！" },
		{ GF_CHAOS, K_DAGGER, TR2_RES_CHAOS, 0, 0, "" },
		{ GF_HOLY_FIRE, K_DAGGER, 0, 0, IDENT_CURSED, "壊れてしまった！" },
		{ GF_HELL_FIRE, K_DAGGER, 0, 0, 0, nullptr },
		{ GF_DISINTEGRATE, K_ROBE, 0, 0, 0, "蒸発してしまった！" },
		{ GF_MISSILE, K_SCROLL, 0, 0, 0, nullptr },
	};
	for (const row &r : rows) {
		int o = drop(r.k, 20, 20);
		o_list[o].art_flags2 = r.f2;
		o_list[o].art_flags3 = r.f3;
		// The bits are added to those the drop already set.
		o_list[o].ident |= r.ident;
		std::string n = name(&o_list[o]);
		mark();
		bool noticed = project_o(WHO_PLAYER, 0, 20, 20, 0, r.typ);
		std::vector<std::string> said = fresh();
		// The note picks one of three outcomes. Null means untouched and silent, an empty note
		// means the object stays and is said to be unaffected, and other text means it is
		// destroyed with those words.
		if (!r.note) {
			EXPECT_FALSE(noticed) << r.typ << "/" << r.k << " " << (said.empty() ? "" : said[0]);
			EXPECT_EQ(cave[20][20].o_idx, o);
			EXPECT_TRUE(said.empty());
		} else if (!*r.note) {
			EXPECT_TRUE(noticed);
			EXPECT_EQ(cave[20][20].o_idx, o) << r.typ << "/" << r.k;
			EXPECT_EQ(said, std::vector<std::string>{ n + "は影響を受けない！" });
		} else {
			EXPECT_TRUE(noticed);
			EXPECT_EQ(cave[20][20].o_idx, 0) << r.typ << "/" << r.k;
			ASSERT_FALSE(said.empty()) << r.typ << "/" << r.k;
			// Only the first line is compared, as a broken potion may cause more messages after
			// it.
			EXPECT_EQ(said[0], n + "は" + r.note);
		}
		delete_object(20, 20);
	}
}

TEST_F(FloorObjects, AFireBallBurnsWholeStacksButNoArtifact)
{
	int art = drop(K_SCROLL, 20, 20);
	o_list[art].name1 = A_ORSEL;
	// The stack of twenty lies on top of the artifact, so burning it must relink the pile to leave
	// the artifact first and alone.
	drop(K_SCROLL, 20, 20, 20);
	int unseen = drop(K_SCROLL, 20, 21, 5);
	// An unmarked object is one the player does not know of, so its loss gives no message.
	o_list[unseen].marked = FALSE;
	std::string art_name = name(&o_list[art]);

	fresh();
	project(WHO_PLAYER, 1, 20, 20, 50, GF_FIRE, PROJECT_JUMP | PROJECT_ITEM);
	EXPECT_EQ(cave[20][20].o_idx, art);
	EXPECT_EQ(o_list[art].next_o_idx, 0);
	EXPECT_EQ(cave[20][21].o_idx, 0); // gone without a word
	std::vector<std::string> said = fresh();
	// One line is for the burnt stack and one for the artifact. The third object adds none.
	ASSERT_EQ(said.size(), 2u);
	EXPECT_EQ(said[1], art_name + "は影響を受けない！");
}

TEST_F(FloorObjects, BrokenPotionsBurstWhereTheyLie)
{
	// Water (sval 6) bursts into a small poison cloud.
	int at = place(R_ORC, 20, 20, 100);
	int near = place(R_ORC, 20, 21, 100);
	drop(K_WATER, 20, 20);
	project_o(WHO_PLAYER, 0, 20, 20, 0, GF_COLD);
	// The cloud does 3 at its centre and (3 + 1) / 2 = 2 one grid away.
	EXPECT_EQ(m_list[at].hp, 100 - 3);
	EXPECT_EQ(m_list[near].hp, 100 - 2);

	struct row {
		int sval;
		bool ident;
	};
	// The result says whether the effect gives the potion away. An sval without an effect, such as
	// 99, gives FALSE.
	for (row r : { row{ 6, TRUE }, row{ 0, TRUE }, row{ 24, FALSE }, row{ 34, FALSE }, row{ 3, FALSE }, row{ 99, FALSE } })
		EXPECT_EQ(potion_smash_effect(WHO_PLAYER, 30, 30, r.sval), r.ident) << r.sval;
}

TEST_F(FloorObjects, KnowledgeAndTheRaisedDead)
{
	int dagger = drop(K_DAGGER, 20, 20);
	int corpse = drop(K_CORPSE, 20, 20);
	mark();
	// pval2 holds the race that will rise, so it must be set before the projection.
	o_list[corpse].pval2 = R_ORC;
	project_o(WHO_PLAYER, 0, 20, 20, 0, GF_RAISE);
	EXPECT_EQ(cave[20][20].o_idx, dagger); // the corpse is used up, the dagger stays
	EXPECT_EQ(o_list[dagger].next_o_idx, 0);
	int raised = 0;
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx == R_ORC) {
			raised++;
			EXPECT_EQ(m_list[i].status, MSTATUS_PET);
			EXPECT_FALSE(m_list[i].fy == py && m_list[i].fx == px);
			// The raised orc appears near the player at (10, 10), not beside the corpse at (20,
			// 20).
			EXPECT_LE(distance(py, px, m_list[i].fy, m_list[i].fx), 7);
		}
	EXPECT_EQ(raised, 1);
	EXPECT_TRUE(heard("モンスターが墓からよみがえった！"));

	project_o(WHO_PLAYER, 0, 20, 20, 0, GF_STAR_IDENTIFY);
	// The stronger identify has to set both marks: known, and fully known.
	EXPECT_TRUE(object_known_p(&o_list[dagger]));
	EXPECT_TRUE(o_list[dagger].ident & IDENT_MENTAL);
}
