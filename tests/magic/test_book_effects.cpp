// The shared effects of book magic: the ring test, the scroll-or-amulet
// filter, branding and its refusals, the void blast beside a wall, the
// telekinetic fetch with its refusals and the stop at a wall, and the two
// polymorphs.
#include "book_fixture.h"

#include <cstring>

#include "core/z-form.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/target.h"

namespace {

class BookEffects : public BookTest {
  protected:
	static int first_kind(int tval)
	{
		for (int k = 1; k < max_k_idx; k++)
			if (k_info[k].tval == tval) return k;
		return 0;
	}

	// A plain weapon in the first weapon slot.
	object_type *wield_weapon()
	{
		int k = first_kind(TV_SWORD);
		EXPECT_NE(k, 0);
		object_prep(&inventory[INVEN_WIELD], k);
		inventory[INVEN_WIELD].ident |= IDENT_KNOWN;
		equip_cnt = 1;
		return &inventory[INVEN_WIELD];
	}

	// Objects of different kinds, so that a pile does not merge them.
	static s16b drop_at(int y, int x, int tval = TV_SWORD, int weight = 10)
	{
		int k = first_kind(tval);
		s16b o = (s16b)place_test_object(y, x, k);
		EXPECT_NE(o, 0);
		o_list[o].weight = weight;
		return o;
	}
};

TEST_F(BookEffects, RingsAreLookedForOnlyOnRingFingers)
{
	object_type ring{};
	ring.k_idx = 1;
	ring.tval = TV_RING;
	ring.name1 = 7;
	inventory[INVEN_RING + 1] = ring;
	EXPECT_TRUE(check_ring(7));
	EXPECT_FALSE(check_ring(8));
	EXPECT_FALSE(check_ring(0)); // the empty first finger holds nothing

	// A body without rings: the slot is not looked at.
	for (int i = 0; i < 6; i++) p_ptr->body_parts[INVEN_RING - INVEN_WIELD + i] = 0;
	EXPECT_FALSE(check_ring(7));

	struct {
		int tval;
		bool want;
	} cases[] = { { TV_AMULET, true }, { TV_SCROLL, true }, { TV_RING, false }, { TV_POTION, false } };
	for (const auto &c : cases) {
		object_type o{};
		o.tval = (byte)c.tval;
		EXPECT_EQ(item_tester_hook_scroll_amulet(&o), c.want) << c.tval;
	}
}

TEST_F(BookEffects, BrandingRefusesWhatIsAlreadySpecial)
{
	struct {
		cptr what;
		void (*set)(object_type *);
	} cases[] = {
		{ "nothing wielded", [](object_type *o) { *o = object_type{}; } },
		{ "cursed", [](object_type *o) { o->ident |= IDENT_CURSED; } },
		{ "ego", [](object_type *o) { o->name2 = 75; } },
		{ "artifact", [](object_type *o) { o->name1 = 1; } },
		{ "random artifact", [](object_type *o) { o->art_name = 1; } },
		{ "random artifact kind", [](object_type *o) { o->tval = TV_RANDART; } },
		{ "kind of artifacts", [](object_type *o) { k_info[o->k_idx].flags3 |= TR3_NORM_ART; } },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		object_type *o = wield_weapon();
		u32b kind_flags = k_info[o->k_idx].flags3;
		c.set(o);
		object_type before = *o;
		reset_messages();
		brand_weapon(1);
		EXPECT_EQ(last_message(), "属性付加に失敗した。");
		EXPECT_EQ(std::memcmp(&before, o, sizeof(before)), 0);
		if (o->k_idx) k_info[o->k_idx].flags3 = kind_flags;
	}
}

TEST_F(BookEffects, BrandingGivesTheEgoOfTheBrand)
{
	struct {
		int brand;
		int ego, ego2; // either
		int pval_max; // the most the brand draws, 0 none
		cptr tail;
	} cases[] = {
		{ 1, 78, 78, 0, "は純粋なカオスに飲み込まれた。" },
		{ 2, 77, 77, 0, "は毒に覆われた。" },
		{ 3, 97, 97, 0, "は血を求めている！" },
		{ 4, 99, 99, 2, "は非常に不安定になったようだ。" },
		{ 5, 80, 80, 3, "は非常に強力なようだ。" },
		{ 6, 67, 67, 4, "神聖な力で光輝いた。" },
		{ 0, 75, 76, 0, nullptr },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.brand);
		object_type *o = wield_weapon();
		char name[160];
		object_desc(name, o, FALSE, 0);
		reset_messages();
		brand_weapon(c.brand);
		EXPECT_TRUE(o->name2 == c.ego || o->name2 == c.ego2) << o->name2;
		// The ego's own bonus may come on top of the pval drawn.
		if (c.pval_max) {
			EXPECT_GE(o->pval, 1);
		}
		cptr tail = c.tail ? c.tail : (o->name2 == 75 ? "は炎のシールドに覆われた！" : "は深く冷たいブルーに輝いた！");
		EXPECT_TRUE(heard(format("あなたの%s%s", name, tail)));
		EXPECT_EQ(o->discount, 100);
	}
}

TEST_F(BookEffects, TheVoidBlastBesideAWallBringsTheDungeonDown)
{
	struct {
		int feat;
		int depth;
		cptr said;
	} cases[] = {
		{ FEAT_WALL_EXTRA, 5, "ダンジョンが崩壊した..." },
		{ FEAT_MON_TRAP, 5, "ダンジョンが崩壊した..." }, // a monster trap is no open ground
		{ FEAT_DOOR_HEAD, 0, "ダンジョンは大きく揺れた。" }, // on the surface it only shakes
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.said);
		open_level_make(22, 66, 10, 30);
		dun_level = c.depth;
		cave[py - 1][px + 1].feat = (s16b)c.feat;
		p_ptr->chp = 5000;
		reset_messages();
		call_the_();
		EXPECT_TRUE(heard("あなたは呪文を壁に近すぎる場所で唱えてしまった！"));
		EXPECT_TRUE(heard("大きな爆発音があった！"));
		EXPECT_TRUE(heard(c.said));
		EXPECT_GE(5000 - p_ptr->chp, 101);
		EXPECT_LE(5000 - p_ptr->chp, 250);
	}
	// A prayer for the Valarin book class.
	klass.spell_book = TV_VALARIN_BOOK;
	reset_messages();
	call_the_();
	EXPECT_TRUE(heard("あなたは祈りを壁に近すぎる場所で唱えてしまった！"));

	// In open ground the rings of balls spare the caster.
	open_level_make(22, 66, 10, 30);
	p_ptr->chp = 5000;
	reset_messages();
	call_the_();
	EXPECT_FALSE(heard("大きな爆発音があった！"));
	EXPECT_EQ(p_ptr->chp, 5000);
}

TEST_F(BookEffects, FetchPullsTheFirstObjectOfThePathAndStopsAtWalls)
{
	// Pulled from five grids east; a second object of the pile stays.
	s16b far = drop_at(py, px + 5);
	s16b under = drop_at(py, px + 5, TV_HAFTED);
	EXPECT_EQ(cave[py][px + 5].o_idx, under);
	fetch(6, 100, FALSE);
	EXPECT_EQ(cave[py][px].o_idx, under);
	EXPECT_EQ(o_list[under].next_o_idx, 0);
	EXPECT_EQ(o_list[under].iy, py);
	EXPECT_EQ(o_list[under].ix, px);
	EXPECT_EQ(cave[py][px + 5].o_idx, far);
	ASSERT_FALSE(messages().empty());
	std::string said = last_message();
	std::string tail = "があなたの足元に飛んできた。";
	EXPECT_EQ(said.substr(said.size() - tail.size()), tail);
	EXPECT_TRUE(p_ptr->redraw & PR_MAP);

	// Now something lies underfoot.
	reset_messages();
	fetch(6, 100, FALSE);
	EXPECT_EQ(last_message(), "自分の足の下にある物は取れません。");
	EXPECT_EQ(cave[py][px + 5].o_idx, far);
	delete_object_idx(under);

	// Too heavy.
	reset_messages();
	o_list[far].weight = 101;
	fetch(6, 100, FALSE);
	EXPECT_EQ(last_message(), "そのアイテムは重過ぎます。");
	EXPECT_EQ(cave[py][px + 5].o_idx, far);

	// A wall before the object ends the path without a word; so does a
	// direction that goes nowhere.
	o_list[far].weight = 10;
	cave[py][px + 3].feat = FEAT_WALL_EXTRA;
	reset_messages();
	fetch(6, 100, FALSE);
	fetch(5, 100, FALSE);
	fetch(0, 100, FALSE);
	EXPECT_TRUE(messages().empty());
	EXPECT_EQ(cave[py][px + 5].o_idx, far);
	cave[py][px + 3].feat = FEAT_FLOOR;

	// Out of reach along the path.
	s16b beyond = drop_at(py, px - 19);
	reset_messages();
	fetch(4, 100, FALSE);
	EXPECT_EQ(cave[py][px - 19].o_idx, beyond);
	EXPECT_EQ(cave[py][px].o_idx, 0);
}

TEST_F(BookEffects, FetchToATargetChecksReachObjectAndView)
{
	s16b o = drop_at(py, px + 19);
	target_who = -1;
	struct {
		int y, x;
		bool view;
		cptr said;
	} cases[] = {
		{ 10, 49, false, "そんなに遠くにある物は取れません！" },
		{ 10, 40, false, "そこには何もありません。" },
		{ 10, 49, true, "そんなに遠くにある物は取れません！" },
	};
	for (const auto &c : cases) {
		target_row = (s16b)c.y;
		target_col = (s16b)c.x;
		reset_messages();
		fetch(5, 100, c.view);
		EXPECT_EQ(last_message(), c.said);
	}
	EXPECT_EQ(cave[py][px + 19].o_idx, o);

	s16b near = drop_at(py + 3, px + 3);
	target_row = (s16b)(py + 3);
	target_col = (s16b)(px + 3);
	cave[py + 3][px + 3].info &= ~CAVE_IN_VIEW;
	reset_messages();
	fetch(5, 100, TRUE);
	EXPECT_EQ(last_message(), "そこはあなたの視界に入っていません。");
	// Without the view asked for it comes, past anything in the way.
	cave[py + 2][px + 2].feat = FEAT_WALL_EXTRA;
	fetch(5, 100, FALSE);
	EXPECT_EQ(cave[py][px].o_idx, near);
}

TEST_F(BookEffects, PolymorphedWoundsHealOrOpenANewOne)
{
	p_ptr->lev = 10;
	int nasty = 0;
	for (u32b seed = 1; seed <= 200; seed++) {
		Rand_state_init(seed);
		p_ptr->cut = 0;
		p_ptr->chp = p_ptr->mhp;
		reset_messages();
		do_poly_wounds();
		if (messages().empty()) continue;
		// Unhurt, only a new wound shows.
		ASSERT_TRUE(heard("新たな傷ができた！")) << seed;
		EXPECT_TRUE(heard("傷がより軽いものに変化した。"));
		EXPECT_GE(p_ptr->cut, 10);
		EXPECT_LE(p_ptr->cut, 50);
		nasty++;
	}
	EXPECT_GT(nasty, 20);
	EXPECT_LT(nasty, 70);

	// A cut heals by half the change.
	int lighter = 0;
	for (u32b seed = 1; seed <= 50; seed++) {
		Rand_state_init(seed);
		p_ptr->cut = 100;
		reset_messages();
		do_poly_wounds();
		if (heard("新たな傷ができた！")) continue;
		EXPECT_GE(p_ptr->cut, 100 - 25);
		EXPECT_LE(p_ptr->cut, 100 - 5);
		lighter++;
	}
	EXPECT_GT(lighter, 25);
}

TEST_F(BookEffects, ALevelOneBodyChangesLittle)
{
	p_ptr->lev = p_ptr->max_plv = 1;
	p_ptr->exp = p_ptr->max_exp = 0;
	p_ptr->cut = 10; // the wounds step always shows
	const s16b stats[6] = { 10, 11, 12, 13, 14, 15 };
	int races = 0, wounds = 0, swaps = 0;
	const int runs = 1200;
	Rand_state_init(42);
	for (int i = 0; i < runs; i++) {
		p_ptr->prace = 0;
		rp_ptr = &race_info[0];
		p_ptr->cut = 10;
		for (int s = 0; s < 6; s++) p_ptr->stat_cur[s] = p_ptr->stat_max[s] = stats[s];
		p_ptr->lev = 1;
		reset_messages();
		do_poly_self();
		ASSERT_TRUE(heard("あなたは変化の訪れを感じた..."));
		int moved = 0;
		for (int s = 0; s < 6; s++) moved += (p_ptr->stat_max[s] != stats[s]);
		bool raced = false;
		for (const std::string &m : messages())
			if (m.rfind("あなたは", 0) == 0 && m.find("に変化した！") != std::string::npos) raced = true;
		bool healed = heard("傷がより軽いものに変化した。");
		if (raced) {
			// The power is spent: nothing further.
			races++;
			EXPECT_FALSE(healed) << i;
			EXPECT_EQ(moved, 0) << i;
		} else if (healed) {
			wounds++;
			EXPECT_EQ(moved, 0) << i;
		} else if (!heard("内臓の構成が変化した！")) {
			// corrupt_player once at most: two stats trade places.
			EXPECT_TRUE(moved == 0 || moved == 2) << i;
			swaps += (moved == 2);
		}
	}
	// 1 in 60, about 1 in 5 of the rest, and the rest nearly always.
	EXPECT_GT(races, runs / 60 / 3);
	EXPECT_LT(races, runs / 60 * 3);
	EXPECT_GT(wounds, runs / 5 * 2 / 3);
	EXPECT_LT(wounds, runs / 5 * 4 / 3);
	EXPECT_GT(swaps, runs * 2 / 3);
}

} // namespace
