// The records of the level block and what loading takes again from the
// tables; kept levels; the savefile's name; message compression; store
// stock limits.
#include "persist_fixture.h"

#include "data/levels.h"
#include "core/hooks.h"
#include "data/mapfile.h"
#include "object/object1.h"

class Records : public PersistWorld {
  protected:
	FILE *old = nullptr;

	void open_scratch()
	{
		old = fff;
		fff = std::tmpfile();
		ASSERT_NE(fff, nullptr);
		sf_eof = false;
		vernum = SAVEFILE_VERSION;
	}

	void close_scratch()
	{
		std::fclose(fff);
		fff = old;
	}

	// An object written and read back through the object record.
	object_type through_file(const object_type &in)
	{
		open_scratch();
		object_type o = in;
		do_item(&o, LS_SAVE);
		std::rewind(fff);
		object_type back;
		object_wipe(&back);
		EXPECT_TRUE(do_item(&back, LS_LOAD));
		close_scratch();
		return back;
	}
};

TEST_F(Records, LoadingTakesKindValuesForPlainObjects)
{
	// A plain weapon gets the kind's dice whatever the file says; an ego
	// weapon keeps its own. A potion keeps its to-hit (potions count as
	// wearable); food takes its kind's.
	object_type sword = make_item(TV_SWORD);
	const object_kind *k = &k_info[sword.k_idx];
	sword.dd = (byte)(k->dd + 3);
	EXPECT_EQ(through_file(sword).dd, k->dd);
	int ego = 0;
	for (int e = 1; e < max_e_idx && !ego; e++) {
		if (e_info[e].name) ego = e;
	}
	ASSERT_NE(ego, 0);
	sword.name2 = (s16b)ego;
	EXPECT_EQ(through_file(sword).dd, k->dd + 3);

	object_type potion = make_item(TV_POTION);
	potion.to_h = 7;
	EXPECT_EQ(through_file(potion).to_h, 7);
	object_type food = make_item(TV_FOOD);
	food.to_h = 7;
	EXPECT_EQ(through_file(food).to_h, k_info[food.k_idx].to_h);

	// The class always comes from the kind.
	food.tval = TV_SWORD;
	EXPECT_EQ(through_file(food).tval, TV_FOOD);
}

TEST_F(Records, ObjectsNamingOutsideTheTablesAreRefused)
{
	struct bad_case {
		cptr what;
		void (*spoil)(object_type *);
	};
	const bad_case cases[] = {
		{ "kind", [](object_type *o) { o->k_idx = (s16b)max_k_idx; } },
		{ "artifact", [](object_type *o) { o->name1 = (byte)max_a_idx; } },
		{ "ego", [](object_type *o) { o->name2 = (s16b)max_e_idx; } },
		{ "holder", [](object_type *o) { o->held_m_idx = (s16b)max_m_idx; } },
	};
	for (const bad_case &c : cases) {
		object_type o = make_item(TV_SWORD);
		c.spoil(&o);
		open_scratch();
		do_item(&o, LS_SAVE);
		std::rewind(fff);
		object_type back;
		object_wipe(&back);
		EXPECT_FALSE(do_item(&back, LS_LOAD)) << c.what;
		close_scratch();
	}
}

TEST_F(Records, UniformLayersAreRunsOf255)
{
	cur_hgt = MAX_HGT;
	cur_wid = MAX_WID;
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) cave[y][x].feat = 1;
	}
	open_scratch();
	do_grid(LS_SAVE);
	long size = std::ftell(fff);
	close_scratch();
	// info (2-byte runs): 52 runs of zeroes; feat: the empty run, then 51 of
	// 255 and one of 63; the other six layers zero.
	const long zero_word_layer = 52 * 3, zero_byte_layer = 52 * 2;
	const long feat_layer = 2 + 52 * 2;
	EXPECT_EQ(size, zero_word_layer + feat_layer + zero_byte_layer + 4 * zero_word_layer + zero_byte_layer);
	EXPECT_EQ(MAX_HGT * MAX_WID, 51 * 255 + 63);
}

TEST_F(Records, AKeptLevelComesBackAndTheDepthStays)
{
	fill_world();
	char level_file[40];
	get_level_file_name(level_file, sizeof(level_file));
	std::string level_path = root + "dngn/jp/" + level_file;
	ASSERT_TRUE(slurp(level_path).empty());
	put_file(level_path, "S:keep\n");
	std::vector<region> before = image();
	save_dungeon();
	std::string path = at(DURNVEL_DIR_SAVE, "Tester.keep");
	ASSERT_FALSE(slurp(path).empty());

	wipe_o_list();
	wipe_m_list();
	for (int y = 0; y < MAX_HGT; y++) std::memset((void *)cave[y], 0, sizeof(cave_grid) * MAX_WID);
	dun_level = 7;
	dungeon_type = 3;
	char name[] = "keep";
	ASSERT_TRUE(load_dungeon(name));
	EXPECT_EQ(dun_level, 7);
	EXPECT_EQ(dungeon_type, 3);
	dun_level = 5;
	dungeon_type = 4;
	std::vector<region> after = image();
	for (size_t i = 0; i < before.size(); i++) {
		const std::string &n = before[i].name;
		bool level_part = n.rfind("cave row", 0) == 0 || n == "o_list" || n == "m_list" || n == "km_list" || n == "level numbers";
		if (level_part) {
			EXPECT_TRUE(before[i].bytes == after[i].bytes) << n;
		}
	}

	// A kept file another program wrote has no layout mark; it is read with
	// the loaded savefile's layout.
	std::string ours = slurp(path);
	put_file(path, ours.substr(4));
	vernum = SAVEFILE_VERSION;
	ASSERT_TRUE(load_dungeon(name));
	EXPECT_EQ(m_max, 21);

	// A damaged one is not used, and no half level is left.
	put_file(path, ours.substr(0, ours.size() / 2));
	EXPECT_FALSE(load_dungeon(name));
	EXPECT_EQ(m_max, 1);
	EXPECT_EQ(o_max, 1);

	// Death removes every kept level.
	put_file(path, ours);
	wipe_saved();
	EXPECT_TRUE(slurp(path).empty());
	EXPECT_FALSE(load_dungeon(name));
	::unlink(level_path.c_str());
}

TEST_F(Records, CarriedObjectsGoBackToTheirMonster)
{
	fill_world();
	ASSERT_TRUE(save_player());
	wipe_world();
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());
	int held = 0;
	for (int o = m_list[3].hold_o_idx; o; o = o_list[o].next_o_idx) {
		EXPECT_EQ(o_list[o].held_m_idx, 3);
		held++;
	}
	EXPECT_EQ(held, 2);
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			for (int o = cave[y][x].o_idx; o; o = o_list[o].next_o_idx) EXPECT_EQ(o_list[o].held_m_idx, 0);
		}
	}
}

TEST_F(Records, SavefileNamesFromCharacterNames)
{
	struct name_case {
		cptr name;
		cptr base;
	};
	const name_case cases[] = {
		{ "Brave Hero", "Brave_He" },
		{ "!!!", "PLAYER" },
		{ "a.b@c", "a_b_c" },
		{ "\x83\x41\x83\x43\x83\x45\x83\x47", "\x83\x41\x83\x43\x83\x45\x83\x47" },
		{ "\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49", "\x83\x41\x83\x43\x83\x45\x83\x47" },
		{ "x\x83\x41\x83\x43\x83\x45\x83\x47", "x\x83\x41\x83\x43\x83\x45" },
	};
	for (const name_case &c : cases) {
		strnfmt(player_base, sizeof(player_base), "%s", c.name);
		process_player_name(TRUE);
		EXPECT_STREQ(player_base, c.base) << c.name;
	}
	EXPECT_EQ(std::string(savefile), at(DURNVEL_DIR_SAVE, "x\x83\x41\x83\x43\x83\x45"));
	EXPECT_NE(player_name_refusal("abcdefghijklmnop"), nullptr);
	EXPECT_NE(player_name_refusal("ab\x01"), nullptr);
	EXPECT_EQ(player_name_refusal("abcdefghijklmno"), nullptr);
	// The byte after a lead byte is checked as its partner: a "/" there made
	// every save fail, a newline split the line of the character list.
	for (cptr bad : { "a\x82/", "a\x82\n", "a\x82\x01", "a\x82" }) EXPECT_NE(player_name_refusal(bad), nullptr) << bad;
	EXPECT_EQ(player_name_refusal("\x83\x5C\x82\xA0"), nullptr);
}

TEST_F(Records, ATypedNameTheFileCannotTakeIsAskedAgain)
{
	strnfmt(player_name, sizeof(player_name), "Old");
	savefile[0] = '\0';
	// Too long (the message waits for a key), then a good one.
	feed("abcdefghijklmnopqrst\r ");
	feed("Ginny\r");
	get_name();
	EXPECT_STREQ(player_name, "Ginny");
	EXPECT_STREQ(player_base, "Ginny");

	// A savefile already named on the start screen keeps its name, so the
	// list of known characters still leads to it.
	strnfmt(player_base, sizeof(player_base), "Zed");
	process_player_name(TRUE);
	feed("Lara\r");
	get_name();
	EXPECT_STREQ(player_name, "Lara");
	EXPECT_STREQ(player_base, "Zed");
	EXPECT_EQ(std::string(savefile), at(DURNVEL_DIR_SAVE, "Zed"));
}

TEST_F(Records, CompressionKeepsTheNewestForty)
{
	fill_world();
	for (bool compress : { true, false }) {
		reset_messages();
		for (int i = 0; i < 500; i++) message_add(MESSAGE_GAME, format("line %d", i), TERM_WHITE);
		compress_savefile = compress;
		ASSERT_TRUE(save_player());
		reset_messages();
		strnfmt(player_base, sizeof(player_base), "Tester");
		process_player_name(TRUE);
		ASSERT_TRUE(load_player());
		std::vector<std::string> m = messages();
		ASSERT_EQ(m.size(), compress ? 40u : 500u);
		EXPECT_EQ(m.front(), compress ? "line 460" : "line 0");
		EXPECT_EQ(m.back(), "line 499");
	}
}

TEST_F(Records, AStoreKeepsTwentyFourItemsAMuseumAll)
{
	fill_world();
	int museum = -1, plain = -1;
	for (int j = 0; j < max_st_idx; j++) {
		if ((st_info[j].flags1 & SF1_MUSEUM) && museum < 0) museum = j;
		if (!(st_info[j].flags1 & SF1_MUSEUM) && plain < 0) plain = j;
	}
	ASSERT_GE(plain, 0);
	// A file from a program whose store held more than this one keeps.
	town_store *st = &town[1].stores[plain];
	std::vector<object_type> roomy(30);
	struct restore {
		town_store *st;
		object_type *items;
		s16b capacity;
		~restore()
		{
			st->items = items;
			st->capacity = capacity;
			st->item_count = 0;
		}
	} keep{ st, st->items, st->capacity };
	st->items = roomy.data();
	st->capacity = 30;
	st->item_count = 0;
	for (int i = 0; i < 30; i++) st->items[st->item_count++] = make_item(TV_FOOD, 1 + i % 9);
	if (museum >= 0) {
		town_store *mu = &town[1].stores[museum];
		mu->item_count = 0;
		for (int i = 0; i < 30; i++) mu->items[mu->item_count++] = make_item(TV_FOOD, 1);
	}
	ASSERT_TRUE(save_player());
	ASSERT_TRUE(load_player());
	EXPECT_EQ(town[1].stores[plain].item_count, 24);
	if (museum >= 0) {
		EXPECT_EQ(town[1].stores[museum].item_count, 30);
	}
}

TEST_F(Records, ATownLevelComesBackOverItsMapFiles)
{
	fill_world();
	dun_level = 0;
	p_ptr->inside_quest = 0;
	p_ptr->town_num = 1;
	// The overland file gives the cells their terrain and entrances, as a
	// game's would be; the level's own grids then come from the file.
	int y = 0, x = 0;
	ASSERT_EQ(process_dungeon_file("w_info.txt", &y, &x, cur_hgt, cur_wid, TRUE), 0);
	ASSERT_TRUE(save_player());
	std::vector<region> before = image();
	wipe_world();
	strnfmt(player_base, sizeof(player_base), "Tester");
	process_player_name(TRUE);
	ASSERT_TRUE(load_player());
	EXPECT_EQ(differences(before, image()), "");
}

// Script handlers of the save and load events, as a script would register.
static std::vector<std::pair<std::string, s32b>> script_loaded;

static bool save_two_parts(cptr)
{
	char a[] = "quest_counter", b[] = "\x8A\xBF\x8E\x9A"; // a Shift-JIS key
	save_number_key(a, 42);
	save_number_key(b, -7);
	return FALSE;
}

static bool load_one_part(cptr fmt)
{
	cptr key = get_next_arg_str(fmt);
	s32b value = get_next_arg(fmt);
	script_loaded.emplace_back(key ? key : "", value);
	return FALSE;
}

TEST_F(Records, ScriptPartsTravelAsKeysAndValues)
{
	fill_world();
	s32b keep = extra_savefile_parts;
	register_savefile(2);
	register_savefile(-5);
	EXPECT_EQ(extra_savefile_parts, keep + 2);
	add_hook(HOOK_SAVE_GAME, save_two_parts, "test_save_parts");
	add_hook(HOOK_LOAD_GAME, load_one_part, "test_load_parts");
	script_loaded.clear();
	ASSERT_TRUE(save_player());
	ASSERT_TRUE(load_player());
	del_hook(HOOK_SAVE_GAME, save_two_parts);
	del_hook(HOOK_LOAD_GAME, load_one_part);
	extra_savefile_parts = keep;
	ASSERT_EQ(script_loaded.size(), 2u);
	EXPECT_EQ(script_loaded[0], std::make_pair(std::string("quest_counter"), 42));
	EXPECT_EQ(script_loaded[1], std::make_pair(std::string("\x8A\xBF\x8E\x9A"), -7));
}
