// Artifacts, egos and good objects made while the kind tables stand make the
// same draws, in the same order, as when every table is walked anew.
#include "make_fixture.h"

#include <tuple>

namespace {

struct MakeIndex : public MakeWorld {
	void SetUp() override
	{
		MakeWorld::SetUp();

		// Artifacts: four on the dagger (one deep, one already made, one
		// without a name), two instant ones and one on the robe.
		world.arts.resize(9);
		struct {
			const char *name;
			byte tval, sval, level, rarity;
			bool insta;
		} arts[] = {
			{ "of Ash", TV_SWORD, 4, 5, 3, false },
			{ "of Birch", TV_SWORD, 4, 40, 2, false },
			{ "of Cedar", TV_SWORD, 4, 1, 4, false },
			{ nullptr, TV_SWORD, 4, 1, 1, false },
			{ "of Elm", TV_SOFT_ARMOR, 2, 3, 2, false },
			{ "of Fir", TV_POTION, 5, 8, 3, true },
			{ "of Gum", TV_POTION, 6, 30, 2, true },
			{ "of Hazel", TV_SWORD, 4, 2, 2, false },
		};
		for (size_t i = 0; i < std::size(arts); i++) {
			artifact_type &a = world.arts[i + 1];
			a = artifact_type{};
			a.name = arts[i].name ? world.an.add(arts[i].name) : 0;
			a.tval = arts[i].tval;
			a.sval = arts[i].sval;
			a.level = arts[i].level;
			a.rarity = arts[i].rarity;
			a.set = -1;
			a.power = -1;
			if (arts[i].insta) a.flags3 |= TR3_INSTA_ART;
		}
		world.arts[3].cur_num = 1;
		a_info = world.arts.data();
		a_name = world.an.text.data();
		max_a_idx = (u16b)world.arts.size();

		// Egos: good and bad ones on swords by sval ranges, one on armour,
		// one naming the sword in two slots.
		world.egos.resize(9);
		struct {
			const char *name;
			byte tval0, lo0, hi0, tval1, lo1, hi1, level, rarity, mrarity;
			s32b cost;
		} egos[] = {
			{ "of Oak", TV_SWORD, 0, 10, 255, 0, 0, 5, 10, 40, 100 },
			{ "of Pine", TV_SWORD, 5, 10, 255, 0, 0, 1, 1, 2, 200 },
			{ "of Rue", TV_SOFT_ARMOR, 0, 9, TV_SWORD, 0, 9, 30, 3, 9, 300 },
			{ "of Sloe", TV_SWORD, 0, 3, TV_SWORD, 4, 9, 2, 5, 8, 400 },
			{ "of Tare", TV_SWORD, 0, 20, 255, 0, 0, 1, 2, 5, 0 },
			{ "of Vetch", TV_SWORD, 0, 20, 255, 0, 0, 50, 1, 3, 0 },
			{ nullptr, TV_SWORD, 0, 20, 255, 0, 0, 1, 1, 1, 500 },
			{ "of Yew", TV_HAFTED, 0, 20, 255, 0, 0, 1, 1, 1, 500 },
		};
		for (size_t i = 0; i < std::size(egos); i++) {
			ego_item_type &e = world.egos[i + 1];
			e = ego_item_type{};
			e.name = egos[i].name ? world.en.add(egos[i].name) : 0;
			for (int j = 0; j < MAX_EGO_TVALS; j++) e.tval[j] = 255;
			e.tval[0] = egos[i].tval0;
			e.min_sval[0] = egos[i].lo0;
			e.max_sval[0] = egos[i].hi0;
			e.tval[1] = egos[i].tval1;
			e.min_sval[1] = egos[i].lo1;
			e.max_sval[1] = egos[i].hi1;
			e.level = egos[i].level;
			e.rarity = egos[i].rarity;
			e.mrarity = egos[i].mrarity;
			e.cost = egos[i].cost;
			e.power = -1;
		}
		e_info = world.egos.data();
		e_name = world.en.text.data();
		max_e_idx = (u16b)world.egos.size();

		allow({ K_DAGGER, K_ROBE, K_POTION, K_WATER, K_ARROW, K_BOW, K_SCROLL });
		stand();
	}

	// Makes the kind tables anew with one ordinary object.
	void stand()
	{
		alloc_kind_table_valid = FALSE;
		object_type o;
		object_wipe(&o);
		ASSERT_TRUE(make_object(&o, FALSE, FALSE, obj_theme{}));
		ASSERT_TRUE(alloc_kind_table_valid);
		a_info[o.name1].cur_num = 0;
		world.arts[3].cur_num = 1;
	}

	// The same random sequence for the same seed, wherever it stood.
	static void reseed(u32b seed)
	{
		Rand_place = 0;
		Rand_state_init(seed);
	}

	// What one making gave: its result, the object and where the random
	// sequence stands after it.
	using outcome = std::tuple<bool, int, int, int, s32b>;

	template <class F> static outcome once(F make)
	{
		object_type o;
		bool made = make(&o);
		return { made, o.k_idx, o.name1, o.name2, rand_int(1 << 20) };
	}

	// The same making from the same seeds with the tables walked and with
	// them standing.
	template <class F> void same_both_ways(F make, const char *what)
	{
		for (u32b seed = 1; seed <= 300; seed++) {
			alloc_kind_table_valid = FALSE;
			reseed(seed);
			outcome walked = once(make);
			alloc_kind_table_valid = TRUE;
			reseed(seed);
			outcome kept = once(make);
			ASSERT_EQ(walked, kept) << what << " seed " << seed;
		}
	}
};

} // namespace

TEST_F(MakeIndex, ArtifactsAndEgosDrawAsTheWalkOverEveryRow)
{
	for (int k : { K_DAGGER, K_ROBE, K_POTION, K_BOW }) {
		same_both_ways(
		    [&](object_type *o) {
			    *o = world.make(k);
			    return make_artifact(o);
		    },
		    "artifact");
		for (bool good : { true, false }) {
			same_both_ways(
			    [&](object_type *o) {
				    *o = world.make(k);
				    return make_ego_item(o, good);
			    },
			    good ? "good ego" : "bad ego");
		}
	}
	for (int level : { 5, 40 }) {
		object_level = level;
		same_both_ways(
		    [&](object_type *o) {
			    object_wipe(o);
			    return make_artifact_special(o);
		    },
		    "instant artifact");
	}
	// Some seeds do make each: the comparison is not between two failures.
	int made = 0, egos = 0;
	for (u32b seed = 1; seed <= 300; seed++) {
		reseed(seed);
		object_type o = world.make(K_DAGGER);
		made += make_artifact(&o);
		o = world.make(K_DAGGER);
		egos += make_ego_item(&o, TRUE);
	}
	EXPECT_GT(made, 0);
	EXPECT_GT(egos, 0);
}

TEST_F(MakeIndex, ANewKindTableSeesRowsChangedByHand)
{
	// The dagger's artifacts and egos move to the bow, and one more ego
	// names the dagger; the next kind table is made after the change.
	for (int i : { 1, 2, 3, 8 }) world.arts[i].tval = TV_BOW;
	world.kinds[K_BOW].sval = 4;
	world.egos[1].tval[0] = TV_BOW;
	world.egos[8].tval[0] = TV_SWORD;
	world.egos[8].mrarity = 4;
	stand();
	for (int k : { K_DAGGER, K_BOW }) {
		same_both_ways(
		    [&](object_type *o) {
			    *o = world.make(k);
			    return make_artifact(o);
		    },
		    "artifact");
		same_both_ways(
		    [&](object_type *o) {
			    *o = world.make(k);
			    return make_ego_item(o, TRUE);
		    },
		    "ego");
	}
	int bow = 0, yew = 0;
	for (u32b seed = 1; seed <= 300; seed++) {
		reseed(seed);
		object_type o = world.make(K_BOW);
		if (make_artifact(&o)) bow += (o.name1 == 1 || o.name1 == 2 || o.name1 == 8);
		o = world.make(K_DAGGER);
		if (make_ego_item(&o, TRUE)) yew += (o.name2 == 8);
	}
	EXPECT_GT(bow, 0) << "the artifacts moved to the bow are made on it";
	EXPECT_GT(yew, 0) << "the ego moved to the dagger is chosen for it";
}

TEST_F(MakeIndex, GoodObjectsMakeTheSameWhetherTheirSumsAreKept)
{
	// With no theme the legal kinds take no draw, so making the tables anew
	// before each object changes nothing but what is kept.
	auto run = [&](bool anew) {
		std::vector<outcome> out;
		reseed(77);
		for (int i = 0; i < 120; i++) {
			if (anew) alloc_kind_table_valid = FALSE;
			object_type o;
			object_wipe(&o);
			bool made = make_object(&o, i % 3 != 2, i % 7 == 0, obj_theme{});
			if (o.name1) world.arts[o.name1].cur_num = 0;
			out.emplace_back(made, o.k_idx, o.name1, o.name2, o.to_h * 1000 + o.to_d * 10 + o.pval);
		}
		out.emplace_back(true, 0, 0, 0, rand_int(1 << 20));
		return out;
	};
	std::vector<outcome> anew = run(true);
	stand();
	std::vector<outcome> kept = run(false);
	EXPECT_EQ(anew, kept);
	// The legal table is back in place after them.
	for (const alloc_row &r : rows) EXPECT_EQ(r.prob_allowed, r.prob_base) << "kind " << r.index;
}
