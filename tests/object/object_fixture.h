// A small world of object kinds, egos, artifacts and races for the object
// tests, independent of the shipped content. Every global the object code
// reads is saved on set-up and put back on tear-down.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/z-rand.h"
#include "core/types.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/birth.h"
#include "support/tables.h"

// Kind numbers of the fixture table.
enum {
	// Numbers start at 1, so row 0 of the kind table stays blank and a k_idx of 0 can mean no
	// object. K_COUNT comes out as 24, the table's size with that blank row; a new kind goes
	// before it and needs its own kind() call in setup().
	K_POTION = 1,
	K_WATER,
	K_DAGGER,
	K_ROBE,
	K_WAND,
	K_RING,
	K_AMULET_ART,
	K_SCROLL,
	K_RATION,
	K_TORCH,
	K_GOLD,
	K_ARROW,
	K_BOW,
	K_BOOK,
	K_CHEST,
	K_CORPSE,
	K_STAFF,
	K_RANDART,
	K_ODD,
	K_ROD_TIP,
	K_SPIKE,
	K_RUNE,
	K_CHEST_DEEP,
	K_COUNT
};
// Egos, artifacts and races.
enum { E_MARCH = 1,
	E_ELVISH = 2,
	E_FREE = 3,
	E_COUNT };
enum { A_ORSEL = 1,
	A_COUNT };
enum { R_GRIP = 1,
	R_JACKAL = 2,
	R_COUNT };

// Name buffer of one table: offset 0 is "no name".
struct name_buf {
	// The single NUL makes offset 0 read as an empty string, and the first name added lands at
	// offset 1.
	std::string text{ std::string(1, '\0') };
	// Appends a terminated copy and returns where it begins: in a fresh buffer "Water" gets offset
	// 1 and the next name offset 7. Offsets stay good as the text grows, but an append may move
	// the storage, so a pointer from text.data() has to be taken again afterwards. A null name
	// gives 0, the empty name.
	u32b add(const char *s)
	{
		if (!s) return 0;
		u32b off = (u32b)text.size();
		text += s;
		text.push_back('\0');
		return off;
	}
};

// Calls to setup() and teardown() must come in pairs, since the globals point straight into the
// vectors and name buffers held here. Resizing a vector or adding a name after setup() calls for
// setting the matching pointer and count again.
struct object_world {
	std::vector<object_kind> kinds{ K_COUNT };
	std::vector<ego_item_type> egos{ E_COUNT };
	std::vector<artifact_type> arts{ A_COUNT };
	std::vector<monster_race> races{ R_COUNT };
	name_buf kn, en, an, rn;

	object_kind *old_k = nullptr;
	char *old_kn = nullptr;
	ego_item_type *old_e = nullptr;
	char *old_en = nullptr;
	artifact_type *old_a = nullptr;
	char *old_an = nullptr;
	monster_race *old_r = nullptr;
	char *old_rn = nullptr;
	u16b old_max_k = 0, old_max_e = 0, old_max_a = 0, old_max_r = 0;
	bool old_eng = false, old_plain = false, old_kaz = false, old_emon = false;
	bool old_force_notes = false, old_force_costs = false, old_allow_items = false;
	player_class *old_cp = nullptr;
	bool old_quick = false;

	// Wipes and fills row k and appends both names to the shared kind name buffer. k must already
	// lie inside the vector, as nothing here makes it longer.
	void kind(int k, byte tval, byte sval, const char *name, const char *jname, s32b cost = 10)
	{
		object_kind &k_ptr = kinds[k];
		k_ptr = object_kind{};
		k_ptr.tval = tval;
		k_ptr.sval = sval;
		k_ptr.name = kn.add(name);
		k_ptr.jname = kn.add(jname);
		k_ptr.cost = cost;
		// -1 stands for no power, which lets object_power go on to the ego and the artifact.
		k_ptr.power = -1;
	}

	// Saves the old table pointers, counts and options before replacing them. A second call
	// without teardown() in between would save this fixture's own tables as the old ones and lose
	// the program's.
	void setup()
	{
		old_k = k_info;
		old_kn = k_name;
		old_max_k = max_k_idx;
		old_e = e_info;
		old_en = e_name;
		old_max_e = max_e_idx;
		old_a = a_info;
		old_an = a_name;
		old_max_a = max_a_idx;
		old_r = r_info;
		old_rn = r_name;
		old_max_r = max_r_idx;
		old_eng = english_object;
		old_plain = plain_descriptions;
		old_kaz = old_way_of_kaz;
		old_emon = english_monster;
		old_force_notes = stack_force_notes;
		old_force_costs = stack_force_costs;
		old_allow_items = stack_allow_items;
		old_cp = cp_ptr;
		old_quick = Rand_quick;
		cp_ptr = nullptr;

		kind(K_POTION, TV_POTION, 5, "Cure Light Wounds", "軽傷の治癒", 20);
		kind(K_WATER, TV_POTION, 6, "Water", "水", 1);
		// In the English names & marks the place of the article or count and ~ that of the plural
		// ending: "& Dagger~" is shown as "a Dagger", "3 Daggers" or, without a prefix, "Dagger".
		kind(K_DAGGER, TV_SWORD, 4, "& Dagger~", "ダガー", 10);
		kinds[K_DAGGER].dd = 1;
		kinds[K_DAGGER].ds = 4;
		kind(K_ROBE, TV_SOFT_ARMOR, 2, "& Robe~", "ローブ", 4);
		kinds[K_ROBE].ac = 2;
		kind(K_WAND, TV_WAND, 0, "Magic Missile", "マジック・ミサイル", 100);
		kind(K_RING, TV_RING, 3, "Protection", "守り", 500);
		kind(K_AMULET_ART, TV_AMULET, 10, "& Amulet~", "アミュレット", 0);
		kind(K_SCROLL, TV_SCROLL, 0, "Light", "光", 15);
		kind(K_RATION, TV_FOOD, 40, "& Ration~ of Food", "食糧", 3);
		kind(K_TORCH, TV_LITE, 0, "& Wooden Torch~", "松明", 1);
		kinds[K_TORCH].flags4 = TR4_FUEL_LITE;
		kind(K_GOLD, TV_GOLD, 1, "copper", "銅", 0);
		kind(K_ARROW, TV_ARROW, 1, "& Arrow~", "矢", 1);
		kinds[K_ARROW].dd = 1;
		kinds[K_ARROW].ds = 4;
		kind(K_BOW, TV_BOW, 12, "& Long Bow~", "ロング・ボウ", 80);
		kind(K_BOOK, TV_MAGERY_BOOK, 0, "[Magic for Beginners]", "[初級魔法]", 25);
		kind(K_CHEST, TV_CHEST, 1, "& Small wooden chest~", "小さな木箱", 20);
		kind(K_CORPSE, TV_CORPSE, 1, "Corpse", "死体", 0);
		kind(K_STAFF, TV_STAFF, 0, "Light", "ライト", 250);
		kind(K_RANDART, TV_RANDART, 0, "Random artifact", "ランダムアーティファクト", 0);
		// The naming code has no class for tval 200, so this kind is expected to be named
		// "(nothing)".
		kind(K_ODD, 200, 0, "Oddity", "奇妙な物", 0);
		kind(K_ROD_TIP, TV_ROD, 1, "Fire Bolt", "火炎の矢", 300);
		kind(K_SPIKE, TV_SPIKE, 0, "& Iron Spike~", "鉄のくさび", 1);
		kind(K_RUNE, TV_RUNE1, 1, "Fire", "火", 1);
		kind(K_CHEST_DEEP, TV_CHEST, 2, "& Iron chest~", "鉄の箱", 50);
		kinds[K_CHEST_DEEP].level = 20;

		for (auto &e : egos) e = ego_item_type{};
		egos[E_MARCH].name = en.add("of the Marches");
		egos[E_MARCH].jname = en.add("辺境の");
		egos[E_MARCH].cost = 1000;
		egos[E_MARCH].power = -1;
		egos[E_ELVISH].name = en.add("Elvish");
		egos[E_ELVISH].jname = en.add("エルフの");
		// Puts the ego's name ahead of the kind's, where it also decides the article: "an Elvish
		// Dagger".
		egos[E_ELVISH].before = true;
		egos[E_ELVISH].cost = 500;
		egos[E_ELVISH].power = 7;
		egos[E_FREE].name = en.add("of Nothing");
		egos[E_FREE].jname = en.add("無の");
		egos[E_FREE].cost = 0;
		egos[E_FREE].power = -1;

		for (auto &a : arts) a = artifact_type{};
		arts[A_ORSEL].name = an.add("of Orsel");
		arts[A_ORSEL].jname = an.add("『オルセル』");
		arts[A_ORSEL].cost = 90000;
		// -1 means the artifact belongs to no set; a test of set bonuses puts a set number here.
		arts[A_ORSEL].set = -1;
		arts[A_ORSEL].power = -1;
		arts[A_ORSEL].flags2 = TR2_RES_POIS;

		for (auto &r : races) r = monster_race{};
		races[R_GRIP].name = rn.add("Grip");
		races[R_GRIP].jname = rn.add("グリップ");
		races[R_GRIP].flags1 = RF1_UNIQUE;
		races[R_GRIP].level = 2;
		races[R_JACKAL].name = rn.add("Jackal");
		races[R_JACKAL].jname = rn.add("ジャッカル");
		races[R_JACKAL].level = 1;

		// The pointers are taken only now, after the last name went in, because adding a name may
		// move its buffer and leave an earlier pointer dangling.
		k_info = kinds.data();
		k_name = kn.text.data();
		max_k_idx = K_COUNT;
		e_info = egos.data();
		e_name = en.text.data();
		max_e_idx = E_COUNT;
		a_info = arts.data();
		a_name = an.text.data();
		max_a_idx = A_COUNT;
		r_info = races.data();
		r_name = rn.text.data();
		max_r_idx = R_COUNT;

		// Names come out in Japanese until a test turns english_object on.
		english_object = false;
		plain_descriptions = false;
		old_way_of_kaz = false;
		english_monster = false;
		stack_force_notes = true;
		stack_force_costs = false;
		stack_allow_items = true;

		// Flavours in their built-in places for the words the tests read.
		potion_adj[5] = "Blue";
		// Flavours are indexed by sval: 5 is the sval K_POTION was given above.
		J_potion_adj[5] = "青い";
		potion_adj[6] = "Clear";
		J_potion_adj[6] = "透明な";
		wand_adj[0] = "Aluminium";
		J_wand_adj[0] = "アルミの";
		ring_adj[3] = "Azurite";
		J_ring_adj[3] = "めのうの";
		amulet_adj[10] = "Tortoise Shell";
		J_amulet_adj[10] = "べっ甲の";
		staff_adj[0] = "Aspen";
		J_staff_adj[0] = "ポプラの";
		rod_adj[1] = "Cast Iron";
		J_rod_adj[1] = "鋳鉄の";
		std::strcpy(scroll_adj[0], "abra ka");
		std::strcpy(J_scroll_adj[0], "アブラカ");

		random_artifacts[0] = random_artifact{};
		// The full name is shown once the object is known, the short one before that.
		std::strcpy(random_artifacts[0].name_full, "the Blade of Foo");
		std::strcpy(random_artifacts[0].name_short, "a Strange Blade");
		random_artifacts[0].cost = 12345;
	}

	// Has to run before this struct is destroyed, as the globals point into its vectors until
	// then.
	void teardown()
	{
		k_info = old_k;
		k_name = old_kn;
		max_k_idx = old_max_k;
		e_info = old_e;
		e_name = old_en;
		max_e_idx = old_max_e;
		a_info = old_a;
		a_name = old_an;
		max_a_idx = old_max_a;
		r_info = old_r;
		r_name = old_rn;
		max_r_idx = old_max_r;
		english_object = old_eng;
		plain_descriptions = old_plain;
		old_way_of_kaz = old_kaz;
		english_monster = old_emon;
		stack_force_notes = old_force_notes;
		stack_force_costs = old_force_costs;
		stack_allow_items = old_allow_items;
		cp_ptr = old_cp;
		Rand_quick = old_quick;
	}

	// Needs setup() first, because object_prep works from the installed kind table. The result is
	// a plain value, in neither the floor list nor the pack. The count is narrowed to a byte, so
	// 256 would become 0.
	object_type make(int k, int number = 1)
	{
		object_type o;
		object_prep(&o, k);
		o.number = (byte)number;
		return o;
	}
};

// The test library builds a new fixture object for each test, so a test may change rows freely
// without the next one seeing it.
struct ObjectWorld : public ::testing::Test, public object_world {
	void SetUp() override
	{
		// Only the tables made here: none that another suite loaded.
		forget_tables();
		setup();
	}
	void TearDown() override { teardown(); }
};
