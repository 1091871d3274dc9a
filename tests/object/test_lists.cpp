// Item letters, the slot an object is worn in, slot labels and the pack and
// equipment lists on the main screen and in a sub-window.
#include "pack_fixture.h"

#include "core/z-term.h"
#include "core/z-util.h"
#include "player/tables.h"

namespace {

using Lists = PackWorld;

TEST_F(Lists, LettersOfItemsAndItemsOfLetters)
{
	// Slots 0 to 23 run from a to x and slot 24 starts again at a. Slot 49 is therefore z, 25
	// letters on, and 50 and 51 take the two characters that follow z.
	struct {
		int i;
		char c;
	} labels[] = { { 0, 'a' }, { 22, 'w' }, { 23, 'x' }, { 24, 'a' }, { 49, 'z' }, { 50, '{' }, { 51, '|' } };
	for (auto &l : labels) EXPECT_EQ(index_to_label(l.i), l.c) << l.i;

	// A letter answers only for a slot that holds something: b would be slot 1 or 25, and both are
	// left empty.
	put(0, K_POTION);
	put(23, K_SPIKE);
	put(24, K_DAGGER);
	put(50, K_ARROW);
	put(51, K_SPIKE);
	// One letter may name a pack slot and an equipment slot, as a does with 0 and 24. Capitals are
	// not folded, and the character just before a is refused in both lists.
	struct {
		int c;
		s16b inven, equip;
	} keys[] = {
		{ 'a', 0, 24 },
		{ 'b', -1, -1 },
		{ 'x', 23, -1 },
		{ 'y', -1, -1 },
		{ '{', -1, 50 },
		{ '|', -1, 51 },
		{ '}', -1, -1 },
		{ 'A', -1, -1 },
		{ '`', -1, -1 },
		{ '0', -1, -1 },
	};
	for (auto &k : keys) {
		EXPECT_EQ(label_to_inven(k.c), k.inven) << (char)k.c;
		EXPECT_EQ(label_to_equip(k.c), k.equip) << (char)k.c;
	}
}

TEST_F(Lists, WieldSlotFollowsTheBodyAndTheLauncher)
{
	// Two weapon hands: the second weapon takes the free hand, a third
	// replaces the first.
	part(25, INVEN_WIELD);
	object_type dagger = world.make(K_DAGGER);
	EXPECT_EQ(wield_slot(&dagger), 24);
	put(24, K_DAGGER);
	EXPECT_EQ(wield_slot(&dagger), 25);
	put(25, K_DAGGER);
	EXPECT_EQ(wield_slot(&dagger), 24);

	// Ammunition needs the launcher that shoots it.
	object_type arrow = world.make(K_ARROW);
	object_type shot = world.make(K_ARROW);
	// The same arrow with another tval serves as shot or bolt, since the class is what the
	// launcher is matched with.
	shot.tval = TV_SHOT;
	object_type bolt = world.make(K_ARROW);
	bolt.tval = TV_BOLT;
	// An sval of -1 stands for an empty launcher slot. Of the others, 2 takes only shots, 12 and
	// 19 only arrows and 23 only bolts.
	struct {
		int bow_sval;
		s16b arrow, shot, bolt;
	} launchers[] = {
		{ -1, -1, -1, -1 },
		{ 2, -1, 50, -1 },
		{ 12, 50, -1, -1 },
		{ 19, 50, -1, -1 },
		{ 23, -1, -1, 50 },
	};
	for (auto &l : launchers) {
		// Wiped for each case, so that the first has no launcher and none inherits the one before
		// it.
		object_wipe(&inventory[INVEN_BOW]);
		if (l.bow_sval >= 0) {
			inventory[INVEN_BOW] = world.make(K_BOW);
			inventory[INVEN_BOW].sval = (byte)l.bow_sval;
		}
		EXPECT_EQ(wield_slot(&arrow), l.arrow) << l.bow_sval;
		EXPECT_EQ(wield_slot(&shot), l.shot) << l.bow_sval;
		EXPECT_EQ(wield_slot(&bolt), l.bolt) << l.bow_sval;
	}

	// Two fingers fill up, then the first ring is replaced; no fingers, no ring.
	object_type ring = world.make(K_RING);
	EXPECT_EQ(wield_slot(&ring), 28);
	put(28, K_RING);
	EXPECT_EQ(wield_slot(&ring), 29);
	put(29, K_RING);
	EXPECT_EQ(wield_slot(&ring), 28);
	part(28, 0);
	part(29, 0);
	// Both rings are still in their slots, but without the fingers the slots do not count.
	EXPECT_EQ(wield_slot(&ring), -1);

	struct {
		int k;
		s16b slot;
	} others[] = {
		{ K_ROBE, 37 },
		{ K_TORCH, 36 },
		{ K_AMULET_ART, 34 },
		{ K_BOW, 27 },
		{ K_POTION, -1 },
		{ K_SPIKE, -1 },
	};
	for (auto &o : others) {
		object_type obj = world.make(o.k);
		EXPECT_EQ(wield_slot(&obj), o.slot) << o.k;
	}
	// A body without a head wears no helm.
	object_type helm = world.make(K_ROBE);
	// The robe itself would go to slot 37; with the class of a helm it goes to 42.
	helm.tval = TV_HELM;
	EXPECT_EQ(wield_slot(&helm), 42);
	part(42, 0);
	EXPECT_EQ(wield_slot(&helm), -1);
}

TEST_F(Lists, SlotLabelsAndPhrases)
{
	// Several slots share a text. Slots 50 and 51 have labels of their own but the same phrase as
	// slot 3 in the pack.
	struct {
		int slot;
		const char *label, *phrase;
	} uses[] = {
		{ 24, "打撃用", "打撃用に装備している" },
		{ 26, "打撃用", "打撃用に装備している" },
		{ 27, "射撃用", "射撃用に装備している" },
		{ 33, "  指", "指にはめている" },
		{ 35, "  首", "首にかけている" },
		{ 36, " 光源", "光源にしている" },
		{ 37, "  体", "体に着ている" },
		{ 38, "体の上", "身にまとっている" },
		{ 41, "  腕", "腕につけている" },
		{ 43, "  頭", "頭にかぶっている" },
		{ 46, "  手", "手につけている" },
		{ 48, "  足", "足にはいている" },
		{ 49, "運搬中", "運搬中の" },
		{ 50, " 矢筒", "ザックに入っている" },
		{ 51, " 道具", "ザックに入っている" },
		{ 3, "ザック", "ザックに入っている" },
	};
	for (auto &u : uses) {
		EXPECT_STREQ(mention_use(u.slot), u.label) << u.slot;
		EXPECT_STREQ(describe_use(u.slot), u.phrase) << u.slot;
	}

	// Too heavy for the strength: the weapon and the launcher are only carried.
	int hold = adj_str_hold[p_ptr->stat_ind[0]];
	// Weights are in tenths and only whole units are compared with the limit. With a hold of 5, a
	// weight of 59 counts as 5 and is still wielded, while 60 counts as 6 and is too heavy.
	put(24, K_DAGGER)->weight = (s16b)(hold * 10 + 9);
	put(27, K_BOW)->weight = (s16b)(hold * 10 + 9);
	EXPECT_STREQ(mention_use(24), "打撃用");
	EXPECT_STREQ(mention_use(27), "射撃用");
	inventory[24].weight = inventory[27].weight = (s16b)((hold + 1) * 10);
	EXPECT_STREQ(mention_use(24), "運搬中");
	// Weapon and launcher share the label when too heavy, but their phrases differ.
	EXPECT_STREQ(describe_use(24), "運搬中の");
	EXPECT_STREQ(mention_use(27), "運搬中");
	EXPECT_STREQ(describe_use(27), "持つだけで精一杯の");
}

TEST_F(Lists, LetterColours)
{
	// -1 means the artifact belongs to no set. 0 is a real set, so it must not be taken for none.
	world.arts[A_ORSEL].set = -1;
	// Colour needs full knowledge: an ego that is merely known stays white. With IDENT_MENTAL an
	// ego is light blue and an artifact yellow, a set turns the artifact green, and the ultimate
	// flag wins over the set.
	struct {
		byte ident;
		int name1, name2;
		s16b set;
		u32b f4;
		byte colour;
	} cases[] = {
		{ IDENT_KNOWN, 0, E_MARCH, -1, 0, TERM_WHITE },
		{ IDENT_MENTAL, 0, 0, -1, 0, TERM_WHITE },
		{ IDENT_MENTAL, 0, E_MARCH, -1, 0, TERM_L_BLUE },
		{ IDENT_MENTAL, A_ORSEL, 0, -1, 0, TERM_YELLOW },
		{ IDENT_MENTAL, A_ORSEL, 0, 0, 0, TERM_GREEN },
		{ IDENT_MENTAL, A_ORSEL, 0, 0, TR4_ULTIMATE, TERM_VIOLET },
	};
	for (auto &c : cases) {
		object_type o = world.make(K_DAGGER);
		o.ident = c.ident;
		o.name1 = (byte)c.name1;
		o.name2 = (s16b)c.name2;
		world.arts[A_ORSEL].set = c.set;
		world.arts[A_ORSEL].flags4 = c.f4;
		EXPECT_EQ(get_item_letter_color(&o), c.colour) << (int)c.ident << " " << c.name1 << " " << c.name2;
	}
	// The last case left a set and the ultimate flag on the table entry, so both are cleared
	// before the random artifact is looked at.
	world.arts[A_ORSEL].set = -1;
	world.arts[A_ORSEL].flags4 = 0;
	object_type r = world.make(K_RANDART);
	r.ident = IDENT_MENTAL;
	EXPECT_EQ(get_item_letter_color(&r), TERM_YELLOW);
}

// Saves the display options that shift columns or add text, and starts each test with them off and
// no item filter, so that the columns expected below hold.
struct ListScreen : public PackWorld {
	bool old_w = false, old_l = false, old_ig = false, old_eg = false;
	void SetUp() override
	{
		PackWorld::SetUp();
		old_w = show_weights;
		old_l = show_labels;
		old_ig = show_inven_graph;
		old_eg = show_equip_graph;
		show_weights = show_labels = show_inven_graph = show_equip_graph = false;
		item_tester_tval = 0;
		item_tester_hook = nullptr;
		item_tester_full = false;
		Term_clear();
	}
	void TearDown() override
	{
		show_weights = old_w;
		show_labels = old_l;
		show_inven_graph = old_ig;
		show_equip_graph = old_eg;
		item_tester_tval = 0;
		PackWorld::TearDown();
	}
	// The text of a row from a column on.
	static std::string from(int y, int x)
	{
		// substr throws when its start lies past the end, so a row shorter than x gives an empty
		// string.
		std::string r = row(y);
		return r.size() > (size_t)x ? r.substr(x) : "";
	}
};

TEST_F(ListScreen, PackBesideTheMapAndInAWindow)
{
	// Something drawn on the map beside the list is cleared with the row.
	for (int y = 0; y < 5; y++) Term_putstr(40, y, -1, TERM_WHITE, "##########");
	put(0, K_POTION, 2);
	put(1, K_SPIKE, 3);
	put(2, K_DAGGER);
	item_tester_tval = TV_SPIKE;
	show_inven(FALSE);
	// Only the spikes pass; the short list stands at column 50 from row 1,
	// lettered by its slot, and the row under it is cleared.
	EXPECT_EQ(row(0), std::string(40, ' ') + "##########");
	// The marks fill columns 40 to 49 and eight of them survive, so a listed row is cleared from
	// column 48, two before its letter.
	EXPECT_EQ(row(1), std::string(40, ' ') + "########  b) " + name_of(&inventory[1]));
	EXPECT_EQ(row(2), std::string(40, ' ') + "########");
	EXPECT_EQ(row(3), std::string(40, ' ') + "##########");
	// Letter, bracket and space take columns 50 to 52, so the name begins at 53 in the colour of
	// its class.
	EXPECT_EQ(attr(53, 1), tval_to_attr[TV_SPIKE]);

	// Weights in kilograms at column 71: three spikes of 10 tenths of a pound.
	item_tester_tval = 0;
	show_weights = TRUE;
	inventory[1].weight = 10;
	Term_clear();
	show_inven(FALSE);
	size_t longest = 0;
	for (int i = 0; i < 3; i++) longest = std::max(longest, name_of(&inventory[i]).size());
	// The list ends at column 79 and is at least 29 wide. The 12 beside the name are three for the
	// letter and nine for the weight; a name of 20 makes 32, which puts the list at 47.
	int col = 79 - (int)std::max<size_t>(29, longest + 12);
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(from(i + 1, col).substr(0, 3 + name_of(&inventory[i]).size()), std::string(1, (char)('a' + i)) + ") " + name_of(&inventory[i]));
	}
	// Three spikes of 10 make 30 tenths, or three pounds, and the list shows half of that in
	// kilograms.
	EXPECT_EQ(from(2, 71), "  1.50 kg");

	// In a window the list starts at the top-left and the rest is erased.
	show_weights = FALSE;
	// Text is put in all the rows first, so anything the list failed to erase would show.
	for (int y = 0; y < 24; y++) Term_putstr(0, y, -1, TERM_WHITE, "zzzz");
	display_inven();
	EXPECT_EQ(row(0), "a) " + name_of(&inventory[0]));
	EXPECT_EQ(row(2), "c) " + name_of(&inventory[2]));
	for (int y = 3; y < 24; y++) EXPECT_EQ(row(y), "") << y;
}

TEST_F(ListScreen, WideListsMoveLeftButNeverPastColumnFive)
{
	put(0, K_SPIKE);
	// Lengthen the name with an inscription until it is exactly n bytes.
	auto name_of_length = [&](size_t n) {
		std::string note = "x";
		inventory[0].note = (u16b)quark_add(note.c_str());
		note += std::string(n - name_of(&inventory[0]).size(), 'x');
		inventory[0].note = (u16b)quark_add(note.c_str());
		ASSERT_EQ(name_of(&inventory[0]).size(), n);
	};
	struct {
		size_t len;
		// Without weights the width is the name plus three. A name of 26 just fits the smallest
		// width of 29, 30 gives 79 - 33 = 46, and 71 gives 5. At 72 the result would be 4, and the
		// list goes to column 0 instead.
		int col;
	} cases[] = { { 20, 50 }, { 26, 50 }, { 30, 46 }, { 71, 5 }, { 72, 0 } };
	for (auto &c : cases) {
		name_of_length(c.len);
		Term_clear();
		show_inven(FALSE);
		EXPECT_EQ(from(1, c.col).substr(0, 3), "a) ") << c.len;
		if (c.col) {
			EXPECT_EQ(row(1).substr(0, c.col), std::string(c.col, ' ')) << c.len;
		}
	}
}

TEST_F(ListScreen, EquipmentWithLabelsAndTheTwoHandedArm)
{
	show_labels = TRUE;
	world.kinds[K_DAGGER].flags4 = TR4_MUST2H;
	put(24, K_DAGGER);
	put(37, K_ROBE);
	display_equip();
	std::string weapon = name_of(&inventory[24]);
	EXPECT_EQ(row(0), "a) 打撃用 : " + weapon);
	EXPECT_EQ(row(1), "n)   体   : " + name_of(&inventory[37]));
	// Slot 39, lettered p, is empty. It is listed all the same because the weapon needs both
	// hands, and it repeats the weapon's name.
	EXPECT_EQ(row(2), "p)   腕   : (両手持ち) " + weapon);
	// Letter, label and colon take twelve columns, so this is the first column of the two-handed
	// mark.
	EXPECT_EQ(attr(12, 2), TERM_L_RED);
	EXPECT_EQ(row(3), "");

	// A slot the body lacks is never listed, even with every slot passing.
	item_tester_full = TRUE;
	show_labels = FALSE;
	display_equip();
	int listed = 0;
	for (int y = 0; y < 24; y++)
		if (!row(y).empty()) listed++;
	EXPECT_EQ(listed, 15);
	// The robe is still in slot 37, but its row goes with the body part.
	part(37, 0);
	display_equip();
	// The letter follows the slot and not the row: o is the fifteenth letter, so slot 38.
	EXPECT_EQ(row(6), "o) " + name_of(&inventory[38]));
	item_tester_full = FALSE;
}

TEST_F(ListScreen, SymbolColumnShowsEachObjectsLook)
{
	show_inven_graph = TRUE;
	world.kinds[K_SPIKE].x_char = '~';
	world.kinds[K_SPIKE].x_attr = TERM_UMBER;
	world.kinds[K_SPIKE].d_char = '-';
	world.kinds[K_SPIKE].d_attr = TERM_SLATE;
	put(0, K_SPIKE);
	object_type *r = put(1, K_RANDART);
	// For a random artifact the colour comes from its own table, found by sval, while the
	// character still comes from the kind.
	r->sval = 3;
	random_artifacts[3].attr = TERM_VIOLET;
	world.kinds[K_RANDART].x_char = '|';
	bool old_default = hack_map_info_default;
	struct {
		bool dflt;
		char c;
		byte a;
	} looks[] = { { false, '~', TERM_UMBER }, { true, '-', TERM_SLATE } };
	// The flag chooses between the two looks of a kind: x_char and x_attr when off, d_char and
	// d_attr when on.
	for (auto &l : looks) {
		hack_map_info_default = l.dflt;
		display_inven();
		EXPECT_EQ(chr(3, 0), l.c);
		EXPECT_EQ(attr(3, 0), l.a);
		// The symbol stands at column 3 after the letter, and the name moves from column 3 to 5.
		EXPECT_EQ(row(0).substr(5), name_of(&inventory[0]));
	}
	hack_map_info_default = false;
	display_inven();
	EXPECT_EQ(chr(3, 1), '|');
	EXPECT_EQ(attr(3, 1), TERM_VIOLET);
	hack_map_info_default = old_default;
	// This table is global and outlives the fixture's world, so the entry is cleared for later
	// tests.
	random_artifacts[3] = random_artifact{};
}

TEST_F(ListScreen, ToggleSwapsThePackAndEquipmentWindows)
{
	u32b old[OPT_WINDOW_MAX];
	// The flags of all the windows are saved, since the toggle may change more than the first.
	std::memcpy(old, window_flag, sizeof(old));
	window_flag[0] = PW_INVEN;
	toggle_inven_equip();
	EXPECT_EQ(window_flag[0], (u32b)PW_EQUIP);
	// Changing the flags alone would leave the old contents on screen, so the toggle must also ask
	// for a redraw of the new list.
	EXPECT_TRUE(p_ptr->window & PW_EQUIP);
	toggle_inven_equip();
	EXPECT_EQ(window_flag[0], (u32b)PW_INVEN);
	EXPECT_TRUE(p_ptr->window & PW_INVEN);
	std::memcpy(window_flag, old, sizeof(old));
}

} // namespace
