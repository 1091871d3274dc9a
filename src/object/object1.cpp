// Effective flags, flavours and visuals, and the name of an object.
#include "object/object1.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/japanese.h"
#include "core/util.h"
#include "core/z-term.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/prefs.h"
#include "core/option.h"
#include "magic/cmd5.h"
#include "player/birth.h"
#include "object/object2.h"
#include "player/player.h"
#include "object/sets.h"

// Looks up the kind row behind an index without ever returning null. A missing table, an index of
// 0 or below, or one at or past max_k_idx all give the same blank row, so callers such as
// object_flags and object_power read its fields without a check of their own.
static const object_kind *kind_info(int k_idx)
{
	// Static, so the pointer handed out stays valid after the return. Its fields are all zero,
	// which the callers read as no flags, no name and not aware.
	static const object_kind none{};
	if (!k_info || k_idx <= 0 || k_idx >= max_k_idx) return &none;
	return &k_info[k_idx];
}

// ---- Flags ----

bool object_flags_no_set;

// The bonuses of an artifact's set tiers 1 to the worn count, when the
// artifact itself is counted as worn.

// The artifact's words replace what is there; its set, own words and the
// ego's extra power are added.
static void object_flags_rest(const object_type *o_ptr, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5,
    u32b *esp)
{
	// Assignment and not OR: once an artifact's row is found, the kind's flags that the caller put
	// in the words are gone, and a flag both should have must stand in the artifact's own row.
	// With no table or an index past it, the kind's words stay.
	if (o_ptr->name1 && a_info && o_ptr->name1 < max_a_idx) {
		const artifact_type *a_ptr = &a_info[o_ptr->name1];
		*f1 = a_ptr->flags1;
		*f2 = a_ptr->flags2;
		*f3 = a_ptr->flags3;
		*f4 = a_ptr->flags4;
		*f5 = a_ptr->flags5;
		*esp = a_ptr->esp;
		// A set of -1 means the artifact belongs to none. The global switch lets a caller ask for
		// the flags without the set's share.
		if (!object_flags_no_set && a_ptr->set != -1)
			apply_flags_set(o_ptr->name1, a_ptr->set, f1, f2, f3, f4, f5, esp);
	}

	*f1 |= o_ptr->art_flags1;
	*f2 |= o_ptr->art_flags2;
	*f3 |= o_ptr->art_flags3;
	*f4 |= o_ptr->art_flags4;
	*f5 |= o_ptr->art_flags5;
	*esp |= o_ptr->art_esp;

	// An object with a random artifact name carries all its powers in the art_flags words, so the
	// xtra1 and xtra2 roll below is not applied to it.
	if (o_ptr->art_name) return;

	// Indexed by xtra2 % 6 below, so the order of the entries decides which stat an existing
	// object sustains.
	static const u32b sustains[6] = {
		TR2_SUST_STR,
		TR2_SUST_INT,
		TR2_SUST_WIS,
		TR2_SUST_DEX,
		TR2_SUST_CON,
		TR2_SUST_CHR,
	};
	static const u32b high_res[11] = {
		TR2_RES_BLIND,
		TR2_RES_CONF,
		TR2_RES_SOUND,
		TR2_RES_SHARDS,
		TR2_RES_NETHER,
		TR2_RES_NEXUS,
		TR2_RES_CHAOS,
		TR2_RES_DISEN,
		TR2_RES_POIS,
		TR2_RES_DARK,
		TR2_RES_LITE,
	};
	// xtra1 picks the group and xtra2 the power within it by remainder. For example xtra1 = 2 and
	// xtra2 = 13 gives 13 % 11 = 2, which is TR2_RES_SOUND.
	int x = o_ptr->xtra2;
	switch (o_ptr->xtra1) {
	case 1:
		// In C++ the remainder of a negative number is negative or zero, so this test keeps a
		// negative xtra2 from indexing before the table.
		if (x % 6 >= 0) *f2 |= sustains[x % 6];
		break;
	case 2:
		if (x % 11 >= 0) *f2 |= high_res[x % 11];
		break;
	case 3:
		// Needs no range test: a negative remainder matches none of the cases and adds nothing.
		switch (x % 8) {
		case 0: *f3 |= TR3_FEATHER; break;
		case 1: *f3 |= TR3_LITE1; break;
		case 2: *f3 |= TR3_SEE_INVIS; break;
		case 3: *esp |= ESP_ALL; break;
		case 4: *f3 |= TR3_SLOW_DIGEST; break;
		case 5: *f3 |= TR3_REGEN; break;
		case 6: *f2 |= TR2_FREE_ACT; break;
		case 7: *f2 |= TR2_HOLD_LIFE; break;
		}
		break;
	}
}

// Gives the true flags, whether or not the player knows them. The kind's words go in first because
// object_flags_rest either replaces them with an artifact's or adds to them. All six pointers must
// be valid.
void object_flags(const object_type *o_ptr, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	const object_kind *k_ptr = kind_info(o_ptr->k_idx);
	*f1 = k_ptr->flags1;
	*f2 = k_ptr->flags2;
	*f3 = k_ptr->flags3;
	*f4 = k_ptr->flags4;
	*f5 = k_ptr->flags5;
	*esp = k_ptr->esp;
	object_flags_rest(o_ptr, f1, f2, f3, f4, f5, esp);
}

// The player's view of the flags, in three stages: all zero while the object is unknown, the
// kind's words once it is known, and the artifact, ego and extra words as well only after
// IDENT_MENTAL is set.
void object_flags_known(const object_type *o_ptr, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	const object_kind *k_ptr = kind_info(o_ptr->k_idx);
	*f1 = *f2 = *f3 = *f4 = *f5 = *esp = 0;
	// A kind that is easy to know counts as known for each of its objects as soon as the player is
	// aware of it, even without IDENT_KNOWN on the object itself.
	if (!(o_ptr->ident & IDENT_KNOWN) && !(k_ptr->easy_know && k_ptr->aware)) return;

	*f1 = k_ptr->flags1;
	*f2 = k_ptr->flags2;
	*f3 = k_ptr->flags3;
	*f4 = k_ptr->flags4;
	*f5 = k_ptr->flags5;
	*esp = k_ptr->esp;
	if (!(o_ptr->ident & IDENT_MENTAL)) return;
	object_flags_rest(o_ptr, f1, f2, f3, f4, f5, esp);
}

// Finds the activation by priority: kind, first ego, second ego, artifact. -1 stands for none, and
// a later source is asked only while the result is still -1, so a kind with a power of its own
// keeps it even on an artifact.
s16b object_power(const object_type *o_ptr)
{
	s16b power = kind_info(o_ptr->k_idx)->power;
	if (o_ptr->name2 && e_info) {
		if (power == -1 && o_ptr->name2 > 0 && o_ptr->name2 < max_e_idx) power = e_info[o_ptr->name2].power;
		if (o_ptr->name2b && power == -1 && o_ptr->name2b > 0 && o_ptr->name2b < max_e_idx)
			power = e_info[o_ptr->name2b].power;
	}
	if (o_ptr->name1 && power == -1 && a_info && o_ptr->name1 < max_a_idx) power = a_info[o_ptr->name1].power;
	return power;
}

// ---- Flavours ----

struct flavor_row {
	cptr name;
	cptr jname;
	// A terminal colour. The values in the tables below run from 1 to 15, so object_flavor can add
	// one to a class base, the bases being 16 apart, without running into the next class.
	byte col;
};

// The ring flavours before any shuffle.
static const flavor_row ring_flavors_init[MAX_RING_FLAVORS] = {
	{ "Alexandrite", "金緑石の", 5 },
	{ "Amethyst", "アメジストの", 10 },
	{ "Aquamarine", "アクアマリンの", 14 },
	{ "Azurite", "めのうの", 14 },
	{ "Beryl", "緑柱石の", 13 },
	{ "Bloodstone", "血玉随の", 4 },
	{ "Calcite", "方解石の", 1 },
	{ "Carnelian", "赤めのうの", 4 },
	{ "Corundum", "綱玉の", 2 },
	{ "Diamond", "ダイアモンドの", 1 },
	{ "Emerald", "エメラルドの", 5 },
	{ "Fluorite", "ホタル石の", 13 },
	{ "Garnet", "ガーネットの", 4 },
	{ "Granite", "御影石の", 8 },
	{ "Jade", "ひすいの", 13 },
	{ "Jasper", "ジャスパーの", 7 },
	{ "Lapis Lazuli", "青瑠璃の", 6 },
	{ "Malachite", "クジャク石の", 5 },
	{ "Marble", "大理石の", 1 },
	{ "Moonstone", "ムーンストーンの", 9 },
	{ "Onyx", "縞めのうの", 12 },
	{ "Opal", "オパールの", 9 },
	{ "Pearl", "真珠の", 1 },
	{ "Quartz", "水晶の", 9 },
	{ "Quartzite", "石英岩の", 9 },
	{ "Rhodonite", "ザクロ石の", 12 },
	{ "Ruby", "ルビーの", 4 },
	{ "Sapphire", "サファイアの", 6 },
	{ "Tiger Eye", "タイガーアイの", 11 },
	{ "Topaz", "トパーズの", 11 },
	{ "Turquoise", "トルコ石の", 14 },
	{ "Zircon", "ジルコンの", 15 },
	{ "Platinum", "プラチナの", 1 },
	{ "Bronze", "ブロンズの", 15 },
	{ "Gold", "金の", 11 },
	{ "Obsidian", "黒曜石の", 8 },
	{ "Silver", "銀の", 9 },
	{ "Tortoise Shell", "べっ甲の", 5 },
	{ "Mithril", "ミスリルの", 14 },
	{ "Jet", "黒玉の", 8 },
	{ "Engagement", "婚約", 11 },
	{ "Adamantite", "アダマンタイトの", 10 },
	{ "Wire", "針金の", 7 },
	{ "Dilithium", "ディリシウムの", 9 },
	{ "Bone", "骨の", 1 },
	{ "Wooden", "木の", 7 },
	{ "Spikard", "スピカの", 6 },
	{ "Serpent", "蛇の", 5 },
	{ "Wedding", "結婚", 11 },
	{ "Double", "二重の", 3 },
	{ "Plain", "飾りのない", 11 },
	{ "Brass", "青銅の", 3 },
	{ "Scarab", "スカラベの", 13 },
	{ "Shining", "輝く", 11 },
	{ "Rusty", "錆びた", 4 },
	{ "Transparent", "透明な", 1 },
	{ "Copper", "銅の", 7 },
	{ "Black Opal", "黒オパールの", 8 },
	{ "Nickel", "白銅の", 9 },
	{ "Glass", "ガラスの", 1 },
	{ "Fluorspar", "蛍石の", 6 },
	{ "Agate", "めのうの", 9 },
};

// The amulet flavours before any shuffle.
static const flavor_row amulet_flavors_init[MAX_AMULET_FLAVORS] = {
	{ "Amber", "琥珀の", 11 },
	{ "Driftwood", "流木の", 15 },
	{ "Coral", "サンゴの", 1 },
	{ "Agate", "めのうの", 9 },
	{ "Ivory", "象牙の", 1 },
	{ "Obsidian", "黒曜石の", 8 },
	{ "Bone", "骨の", 1 },
	{ "Brass", "真鍮の", 3 },
	{ "Bronze", "ブロンズの", 15 },
	{ "Pewter", "しろめの", 2 },
	{ "Tortoise Shell", "べっ甲の", 5 },
	{ "Golden", "金の", 11 },
	{ "Azure", "瑠璃の", 14 },
	{ "Crystal", "水晶の", 14 },
	{ "Silver", "銀の", 9 },
	{ "Copper", "銅の", 15 },
	{ "Amethyst", "鉤十字の", 10 },
	{ "Mithril", "ミスリルの", 14 },
	{ "Sapphire", "サファイアの", 6 },
	{ "Dragon Tooth", "竜牙の", 9 },
	{ "Carved Oak", "樫彫刻の", 7 },
	{ "Sea Shell", "貝殻の", 14 },
	{ "Flint Stone", "燧石の", 2 },
	{ "Ruby", "ルビーの", 4 },
	{ "Scarab", "スカラベの", 13 },
	{ "Origami Paper", "折り紙の", 1 },
	{ "Meteoric Iron", "隕鉄の", 8 },
	{ "Platinum", "プラチナの", 9 },
	{ "Glass", "ガラスの", 1 },
	{ "Beryl", "緑柱石の", 13 },
	{ "Malachite", "クジャク石の", 5 },
	{ "Adamantite", "アダマンタイトの", 10 },
	{ "Mother-of-pearl", "真珠貝の", 9 },
	{ "Runed", "ルーンの", 7 },
};

// The staff flavours before any shuffle.
static const flavor_row staff_flavors_init[MAX_STAFF_FLAVORS] = {
	{ "Aspen", "ポプラの", 15 },
	{ "Balsa", "バルサの", 15 },
	{ "Banyan", "バンヤンの", 15 },
	{ "Birch", "カバの", 15 },
	{ "Cedar", "西洋スギの", 15 },
	{ "Cottonwood", "ヤナギの", 15 },
	{ "Cypress", "イトスギの", 15 },
	{ "Dogwood", "ミズキの", 15 },
	{ "Elm", "ニレの", 15 },
	{ "Eucalyptus", "ユーカリの", 15 },
	{ "Hemlock", "ツガの", 15 },
	{ "Hickory", "ブナの", 15 },
	{ "Ironwood", "黒檀の", 7 },
	{ "Locust", "アカシアの", 15 },
	{ "Mahogany", "マホガニーの", 7 },
	{ "Maple", "カエデの", 15 },
	{ "Mulberry", "クワの", 15 },
	{ "Oak", "カシの", 15 },
	{ "Pine", "松の", 15 },
	{ "Redwood", "杉の", 4 },
	{ "Rosewood", "紫檀の", 4 },
	{ "Spruce", "エゾマツの", 15 },
	{ "Sycamore", "イチジクの", 15 },
	{ "Teak", "チークの", 15 },
	{ "Walnut", "クルミの", 7 },
	{ "Mistletoe", "ヤドリギの", 5 },
	{ "Hawthorn", "サンザシの", 15 },
	{ "Bamboo", "竹の", 15 },
	{ "Silver", "銀の", 9 },
	{ "Runed", "ルーンの", 7 },
	{ "Golden", "金の", 11 },
	{ "Ashen", "トネリコの", 2 },
	{ "Gnarled", "瘤だらけの", 7 },
	{ "Ivory", "象牙の", 9 },
	{ "Willow", "柳の", 15 },
};

// The wand flavours before any shuffle.
static const flavor_row wand_flavors_init[MAX_WAND_FLAVORS] = {
	{ "Aluminium", "アルミの", 14 },
	{ "Cast Iron", "鋳鉄の", 8 },
	{ "Chromium", "クロムの", 1 },
	{ "Copper", "銅の", 7 },
	{ "Gold", "金の", 11 },
	{ "Iron", "鉄の", 2 },
	{ "Magnesium", "マグネシウムの", 9 },
	{ "Molybdenum", "モリブデンの", 9 },
	{ "Nickel", "ニッケルの", 9 },
	{ "Rusty", "錆びた", 4 },
	{ "Silver", "銀の", 9 },
	{ "Steel", "鋼鉄の", 9 },
	{ "Tin", "ブリキの", 9 },
	{ "Titanium", "チタンの", 1 },
	{ "Tungsten", "タングステンの", 1 },
	{ "Zirconium", "ジルコンの", 9 },
	{ "Zinc", "亜鉛の", 9 },
	{ "Aluminium-Plated", "アルミメッキの", 14 },
	{ "Copper-Plated", "銅メッキの", 15 },
	{ "Gold-Plated", "金メッキの", 11 },
	{ "Nickel-Plated", "白銅メッキの", 15 },
	{ "Silver-Plated", "銀メッキの", 9 },
	{ "Steel-Plated", "鉄メッキの", 9 },
	{ "Tin-Plated", "スズメッキの", 9 },
	{ "Zinc-Plated", "亜鉛メッキの", 9 },
	{ "Mithril-Plated", "ミスリルメッキの", 14 },
	{ "Mithril", "ミスリルの", 14 },
	{ "Runed", "ルーンが刻まれた", 7 },
	{ "Bronze", "ブロンズの", 15 },
	{ "Brass", "真鍮の", 15 },
	{ "Platinum", "プラチナの", 1 },
	{ "Lead", "鉛の", 2 },
	{ "Lead-Plated", "鉛メッキの", 2 },
	{ "Ivory", "象牙の", 1 },
	{ "Adamantite", "アダマンタイトの", 10 },
	{ "Uridium", "イリヂウムの", 12 },
	{ "Long", "長い", 14 },
	{ "Short", "短い", 6 },
	{ "Hexagonal", "六角形の", 4 },
};

// The food flavours before any shuffle.
static const flavor_row food_flavors_init[MAX_FOOD_FLAVORS] = {
	{ "Blue", "青い", 6 },
	{ "Black", "黒い", 8 },
	{ "Black Spotted", "黒斑の", 8 },
	{ "Brown", "茶色の", 7 },
	{ "Dark Blue", "群青の", 6 },
	{ "Dark Green", "深緑の", 5 },
	{ "Dark Red", "紅色の", 4 },
	{ "Yellow", "黄色い", 11 },
	{ "Furry", "苔むした", 9 },
	{ "Green", "緑の", 5 },
	{ "Grey", "グレーの", 2 },
	{ "Light Blue", "空色の", 14 },
	{ "Light Green", "黄緑の", 13 },
	{ "Violet", "スミレ色の", 10 },
	{ "Red", "赤い", 4 },
	{ "Slimy", "ねばねばした", 2 },
	{ "Tan", "黄褐色の", 15 },
	{ "White", "白い", 1 },
	{ "White Spotted", "白斑の", 1 },
	{ "Wrinkled", "しわしわの", 7 },
};

// The potion flavours before any shuffle.
static const flavor_row potion_flavors_init[MAX_POTION_FLAVORS] = {
	{ "Clear", "透明な", 1 },
	{ "Light Brown", "薄茶色の", 15 },
	{ "Icky Green", "よどんだ緑の", 5 },
	{ "Strangely Phosphorescent", "漆黒の", 10 },
	{ "Azure", "空色の", 14 },
	{ "Blue", "青い", 6 },
	{ "Blue Speckled", "青斑の", 6 },
	{ "Black", "黒い", 8 },
	{ "Brown", "茶色の", 7 },
	{ "Brown Speckled", "茶斑の", 7 },
	{ "Bubbling", "泡だった", 9 },
	{ "Chartreuse", "薄黄緑色の", 13 },
	{ "Cloudy", "濁った", 1 },
	{ "Copper Speckled", "銅斑の", 15 },
	{ "Crimson", "深紅の", 4 },
	{ "Cyan", "シアン色の", 14 },
	{ "Dark Blue", "群青色の", 6 },
	{ "Dark Green", "深緑の", 5 },
	{ "Dark Red", "深い赤色の", 4 },
	{ "Gold Speckled", "金斑の", 11 },
	{ "Green", "緑色の", 5 },
	{ "Green Speckled", "緑斑の", 5 },
	{ "Grey", "グレーの", 2 },
	{ "Grey Speckled", "灰斑の", 2 },
	{ "Hazy", "ぼやけた色の", 9 },
	{ "Indigo", "藍色の", 10 },
	{ "Light Blue", "薄青の", 14 },
	{ "Light Green", "薄緑の", 13 },
	{ "Magenta", "マゼンタの", 4 },
	{ "Metallic Blue", "青く輝く", 6 },
	{ "Metallic Red", "赤く輝く", 4 },
	{ "Metallic Green", "緑に輝く", 5 },
	{ "Metallic Purple", "紫に輝く", 10 },
	{ "Misty", "霧状の", 9 },
	{ "Orange", "オレンジの", 3 },
	{ "Orange Speckled", "オレンジ斑の", 3 },
	{ "Pink", "ピンクの", 12 },
	{ "Pink Speckled", "ピンク斑の", 12 },
	{ "Puce", "黒褐色の", 10 },
	{ "Purple", "深紫色の", 10 },
	{ "Purple Speckled", "深紫斑の", 10 },
	{ "Red", "赤い", 4 },
	{ "Red Speckled", "赤斑の", 4 },
	{ "Silver Speckled", "銀斑の", 9 },
	{ "Smoky", "煙った", 8 },
	{ "Tangerine", "ミカン色の", 3 },
	{ "Violet", "スミレ色の", 10 },
	{ "Vermilion", "朱色の", 4 },
	{ "White", "白い", 1 },
	{ "Yellow", "黄色い", 11 },
	{ "Violet Speckled", "紫斑の", 10 },
	{ "Pungent", "刺激的な色の", 12 },
	{ "Clotted Red", "よどんだ赤の", 4 },
	{ "Viscous Pink", "ドロドロの", 12 },
	{ "Oily Yellow", "ねばった黄色の", 11 },
	{ "Gloopy Green", "暗緑色の", 5 },
	{ "Shimmering", "輝く", 10 },
	{ "Coagulated Crimson", "ねばった深紅の", 4 },
	{ "Yellow Speckled", "黄斑の", 11 },
	{ "Gold", "金色の", 11 },
	{ "Manly", "男臭い", 15 },
	{ "Stinking", "悪臭のする", 7 },
	{ "Oily Black", "黒油色の", 8 },
	{ "Ichor", "膿色の", 4 },
	{ "Ivory White", "象牙色の", 1 },
	{ "Sky Blue", "空色の", 14 },
};

// make_scroll_title picks from here by random index, so adding, removing or moving an entry
// changes the scroll titles a given seed yields. The longest entries have four letters, and the
// word buffer there relies on entries staying short.
cptr const syllables[MAX_SYLLABLES] = {
	"a",
	"ab",
	"ag",
	"aks",
	"ala",
	"an",
	"ankh",
	"app",
	"arg",
	"arze",
	"ash",
	"aus",
	"ban",
	"bar",
	"bat",
	"bek",
	"bie",
	"bin",
	"bit",
	"bjor",
	"blu",
	"bot",
	"bu",
	"byt",
	"comp",
	"con",
	"cos",
	"cre",
	"dalf",
	"dan",
	"den",
	"der",
	"doe",
	"dok",
	"eep",
	"el",
	"eng",
	"er",
	"ere",
	"erk",
	"esh",
	"evs",
	"fa",
	"fid",
	"flit",
	"for",
	"fri",
	"fu",
	"gan",
	"gar",
	"glen",
	"gop",
	"gre",
	"ha",
	"he",
	"hyd",
	"i",
	"ing",
	"ion",
	"ip",
	"ish",
	"it",
	"ite",
	"iv",
	"jo",
	"kho",
	"kli",
	"klis",
	"la",
	"lech",
	"man",
	"mar",
	"me",
	"mi",
	"mic",
	"mik",
	"mon",
	"mung",
	"mur",
	"nag",
	"nej",
	"nelg",
	"nep",
	"ner",
	"nes",
	"nis",
	"nih",
	"nin",
	"o",
	"od",
	"ood",
	"org",
	"orn",
	"ox",
	"oxy",
	"pay",
	"pet",
	"ple",
	"plu",
	"po",
	"pot",
	"prok",
	"re",
	"rea",
	"rhov",
	"ri",
	"ro",
	"rog",
	"rok",
	"rol",
	"sa",
	"san",
	"sat",
	"see",
	"sef",
	"seh",
	"shu",
	"ski",
	"sna",
	"sne",
	"snik",
	"sno",
	"so",
	"sol",
	"sri",
	"sta",
	"sun",
	"ta",
	"tab",
	"tem",
	"ther",
	"ti",
	"tox",
	"trol",
	"tue",
	"turs",
	"u",
	"ulk",
	"um",
	"un",
	"uni",
	"ur",
	"val",
	"viv",
	"vly",
	"vom",
	"wah",
	"wed",
	"werg",
	"wex",
	"whon",
	"wun",
	"x",
	"yerg",
	"yp",
	"zun",
	"tri",
	"blaa",
	"jah",
	"bul",
	"on",
	"foo",
	"ju",
	"xuxu",
};


// The flavours in use, filled by flavor_init and indexed by an object's sval. For each class the
// English word, the Japanese word and the colour at one index belong together. The pointers refer
// to string literals in the tables above, so nothing here is to be freed.
cptr ring_adj[MAX_RING_FLAVORS], J_ring_adj[MAX_RING_FLAVORS];
byte ring_col[MAX_RING_FLAVORS];
cptr amulet_adj[MAX_AMULET_FLAVORS], J_amulet_adj[MAX_AMULET_FLAVORS];
byte amulet_col[MAX_AMULET_FLAVORS];
cptr staff_adj[MAX_STAFF_FLAVORS], J_staff_adj[MAX_STAFF_FLAVORS];
byte staff_col[MAX_STAFF_FLAVORS];
cptr wand_adj[MAX_WAND_FLAVORS], J_wand_adj[MAX_WAND_FLAVORS];
byte wand_col[MAX_WAND_FLAVORS];
cptr rod_adj[MAX_ROD_FLAVORS], J_rod_adj[MAX_ROD_FLAVORS];
byte rod_col[MAX_ROD_FLAVORS];
cptr food_adj[MAX_FOOD_FLAVORS], J_food_adj[MAX_FOOD_FLAVORS];
byte food_col[MAX_FOOD_FLAVORS];
cptr potion_adj[MAX_POTION_FLAVORS], J_potion_adj[MAX_POTION_FLAVORS];
byte potion_col[MAX_POTION_FLAVORS];
// Scroll titles are made up at run time, so these rows hold the characters themselves instead of
// pointers to literals.
char scroll_adj[MAX_SCROLL_TITLES][SCROLL_TITLE_LEN];
char J_scroll_adj[MAX_SCROLL_TITLES][SCROLL_TITLE_LEN];
byte scroll_col[MAX_SCROLL_TITLES];

byte tval_to_attr[128];
// Set by reset_visuals from 0 to 4: 0 for plain text, the others for the tile sets it tells apart.
byte graphics_mode;

// One class's three parallel flavour arrays.
struct flavor_set {
	cptr *name;
	cptr *jname;
	byte *col;
	// The number of entries in each of the three arrays. flavor_load reads the same number of rows
	// from its table, so it must not exceed that table's length.
	int n;
};

// Copies pointers, not text, which is enough because the tables and their literals last as long as
// the program.
static void flavor_load(const flavor_set &s, const flavor_row *init)
{
	for (int i = 0; i < s.n; i++) {
		s.name[i] = init[i].name;
		s.jname[i] = init[i].jname;
		s.col[i] = init[i].col;
	}
}

// Moves all three columns together, so that a word keeps its translation and its colour. Equal
// indices leave the entry as it was.
static void flavor_swap(const flavor_set &s, int i, int j)
{
	cptr t = s.name[i];
	s.name[i] = s.name[j];
	s.name[j] = t;
	t = s.jname[i];
	s.jname[i] = s.jname[j];
	s.jname[j] = t;
	byte c = s.col[i];
	s.col[i] = s.col[j];
	s.col[j] = c;
}

// Swaps each entry from `first` on with a random one of the same range.
static void flavor_shuffle(const flavor_set &s, int first)
{
	// The partner is drawn from the whole range and not just from the entries still to come, at
	// one draw per entry. With first = 4 the partner is 4 + Rand_div(n - 4), so entries 0 to 3 are
	// never touched. Another shuffling method, or another number of draws, would give other looks
	// for the same seed.
	for (int i = first; i < s.n; i++) flavor_swap(s, i, first + Rand_div(s.n - first));
}

// The length of the longest start of text within `limit` bytes that ends on
// a character boundary.
static size_t boundary_within(cptr text, size_t limit)
{
	size_t n = 0;
	while (text[n]) {
		size_t w = (size_t)jchar_len(text + n);
		// A character that would cross the limit is left out whole. With two-byte characters and a
		// limit of 3 the result is 2.
		if (n + w > limit) break;
		n += w;
	}
	return n;
}

// Copies text into a row of `size` bytes, cut on a character boundary.
static void copy_bounded(char *dst, cptr src, size_t size)
{
	// One byte is kept for the terminator. size must be at least 1, since size - 1 would wrap
	// round for 0.
	size_t n = boundary_within(src, size - 1);
	std::memcpy(dst, src, n);
	dst[n] = '\0';
}

// Retries of one scroll title before a title sharing its first letters with
// an earlier one is taken anyway; never reached in practice.
#define TITLE_TRIES 1000

// Fills row i of both title tables and its colour. It strings random words together, derives the
// Japanese title from the finished English one, and starts again when the first letters clash with
// an earlier row. Rows must therefore be made in rising order, as flavor_init does.
static void make_scroll_title(int i)
{
	for (int tries = 0; tries < TITLE_TRIES; tries++) {
		char buf[80] = "";
		for (;;) {
			char word[16] = "";
			// Three words in ten have one syllable, the rest two. Two syllables of at most four
			// letters make 8 bytes, well within word.
			int parts = (Rand_div(100) < 30) ? 1 : 2;
			for (int q = 0; q < parts; q++) std::strcat(word, syllables[Rand_div(MAX_SYLLABLES)]);
			// The length counts the leading space of each word, so the text in buf is at most 15
			// bytes and the title at most 14. The first word always fits, as 0 + 1 + 8 = 9, so
			// there is a title behind buf + 1. After two words of four letters buf holds 10 bytes;
			// a third of four makes 15 and still fits.
			if (std::strlen(buf) + 1 + std::strlen(word) > 15) break;
			std::strcat(buf, " ");
			std::strcat(buf, word);
		}
		// Each word was added with a space before it, so the title proper starts one byte in.
		copy_bounded(scroll_adj[i], buf + 1, SCROLL_TITLE_LEN);
		copy_bounded(J_scroll_adj[i], sindarin_to_kana(scroll_adj[i]), SCROLL_TITLE_LEN);

		bool okay = true;
		for (int j = 0; j < i && okay; j++) {
			// Four equal leading characters count as a clash, so that scroll titles can be told
			// apart by their start. Only rows below i are compared, because those above still hold
			// nothing, or the titles of an earlier call.
			if (!std::strncmp(scroll_adj[j], scroll_adj[i], 4)) okay = false;
		}
		if (okay) break;
	}
	scroll_col[i] = TERM_WHITE;
}

// Decides every flavour. It must be set before flavor_init runs, and the same value must come back
// with a saved game for its objects to look the same.
u32b seed_flavor;

// Sets up all flavours in a fixed order: load the built-in tables, seed the generator, shuffle
// class by class, make the scroll titles, then derive each kind's fields from the result. The
// draws come from one sequence, so changing the order or the size of a class changes the looks of
// everything after it. Calling it again with the same seed gives the same tables.
void flavor_init(void)
{
	const flavor_set rings{ ring_adj, J_ring_adj, ring_col, MAX_RING_FLAVORS };
	const flavor_set amulets{ amulet_adj, J_amulet_adj, amulet_col, MAX_AMULET_FLAVORS };
	const flavor_set staffs{ staff_adj, J_staff_adj, staff_col, MAX_STAFF_FLAVORS };
	const flavor_set wands{ wand_adj, J_wand_adj, wand_col, MAX_WAND_FLAVORS };
	const flavor_set rods{ rod_adj, J_rod_adj, rod_col, MAX_ROD_FLAVORS };
	const flavor_set foods{ food_adj, J_food_adj, food_col, MAX_FOOD_FLAVORS };
	const flavor_set potions{ potion_adj, J_potion_adj, potion_col, MAX_POTION_FLAVORS };

	// Always from the built-in order, so that the seed alone decides.
	flavor_load(rings, ring_flavors_init);
	flavor_load(amulets, amulet_flavors_init);
	flavor_load(staffs, staff_flavors_init);
	flavor_load(wands, wand_flavors_init);
	// Rod tips share the wands' table but are shuffled on their own. flavor_load reads
	// MAX_ROD_FLAVORS rows from it, so that count must not exceed MAX_WAND_FLAVORS.
	flavor_load(rods, wand_flavors_init);
	flavor_load(foods, food_flavors_init);
	flavor_load(potions, potion_flavors_init);

	// From here until the mode is switched off, the draws follow from Rand_value alone, apart from
	// the game's normal random sequence. Nothing in between may draw for another purpose.
	Rand_quick = TRUE;
	Rand_value = seed_flavor;

	flavor_shuffle(rings, 0);
	flavor_shuffle(amulets, 0);
	flavor_shuffle(staffs, 0);
	flavor_shuffle(wands, 0);
	flavor_shuffle(rods, 0);
	flavor_shuffle(foods, 0);
	// The first four potions keep their looks.
	flavor_shuffle(potions, 4);

	// Comes after the shuffles because the number of draws a title takes varies with its words and
	// its retries.
	for (int i = 0; i < MAX_SCROLL_TITLES; i++) make_scroll_title(i);

	// Without this, later draws in the game would go on along the sequence fixed by the flavour
	// seed.
	Rand_quick = FALSE;

	// Starts at 1, as index 0 stands for no object, and skips rows without a name. It must follow
	// the shuffles, because object_flavor reads the colour tables they have just arranged.
	for (int k = 1; k < max_k_idx && k_info; k++) {
		object_kind *k_ptr = &k_info[k];
		if (!k_ptr->name) continue;
		k_ptr->flavor = (byte)object_flavor(k);
		// A kind without a flavour has nothing to hide, so the player is aware of it from the
		// start. The rod's main part is the exception and keeps its state.
		if (!k_ptr->flavor && k_ptr->tval != TV_ROD_MAIN) k_ptr->aware = TRUE;
		k_ptr->easy_know = object_easy_know(k);
	}
}

// Puts every attribute and character back to its default and then reads the preference file for
// the current display. The reset has to come first, or it would wipe out what the file sets.
// Tables that are not loaded are passed over.
void reset_visuals(void)
{
	for (int i = 0; f_info && i < max_f_idx; i++) {
		f_info[i].x_attr = f_info[i].d_attr;
		f_info[i].x_char = f_info[i].d_char;
	}
	for (int i = 0; st_info && i < max_st_idx; i++) {
		st_info[i].x_attr = st_info[i].d_attr;
		st_info[i].x_char = st_info[i].d_char;
	}
	for (int i = 0; k_info && i < max_k_idx; i++) {
		k_info[i].x_attr = k_info[i].d_attr;
		k_info[i].x_char = k_info[i].d_char;
	}
	for (int i = 0; r_info && i < max_r_idx; i++) {
		r_info[i].x_attr = r_info[i].d_attr;
		r_info[i].x_char = r_info[i].d_char;
	}
	// For race egos, race modifiers and traps, zero is the default graphic, where the tables above
	// copy a d_ pair.
	for (int i = 0; re_info && i < max_re_idx; i++) {
		re_info[i].g_attr = 0;
		re_info[i].g_char = 0;
	}
	for (int i = 0; race_mod_info && i < max_rmp_idx; i++) {
		race_mod_info[i].g_attr = 0;
		race_mod_info[i].g_char = 0;
	}
	for (int i = 0; t_info && i < max_t_idx; i++) {
		t_info[i].g_attr = 0;
		t_info[i].g_char = 0;
	}

	if (use_graphics) {
		process_pref_file("graf.prf");
		// The system name is tested before the graphics name, so "ibm" gives mode 2 even when
		// DURNVEL_GRAF is "new" or "old". With neither name matched the mode is 1.
		if (DURNVEL_SYS && streq(DURNVEL_SYS, "ibm")) graphics_mode = 2;
		else if (DURNVEL_GRAF && streq(DURNVEL_GRAF, "new")) graphics_mode = 4;
		else if (DURNVEL_GRAF && streq(DURNVEL_GRAF, "old")) graphics_mode = 3;
		else graphics_mode = 1;
	} else {
		process_pref_file("font.prf");
		graphics_mode = 0;
	}
}

// The colour of a flavour entry, or none when the sub-kind lies past the table.
static int flavor_col(const byte *col, int n, int sval)
{
	// -1 marks the missing entry because 0 could be a colour. Only the upper end is checked, so
	// sval must not be negative.
	return (sval < n) ? col[sval] : -1;
}

// Turns a kind into one code that tells both its class and its colour, or 0 for a kind without a
// flavour. Each class has a base of its own, 16 apart, from 128 for amulets to 240 for mushrooms.
// flavor_init must have filled the colour tables before.
s16b object_flavor(int k_idx)
{
	const object_kind *k_ptr = kind_info(k_idx);
	int base, col;
	switch (k_ptr->tval) {
	case TV_AMULET:
		base = 128;
		col = flavor_col(amulet_col, MAX_AMULET_FLAVORS, k_ptr->sval);
		break;
	case TV_RING:
		base = 144;
		col = flavor_col(ring_col, MAX_RING_FLAVORS, k_ptr->sval);
		break;
	case TV_STAFF:
		base = 160;
		col = flavor_col(staff_col, MAX_STAFF_FLAVORS, k_ptr->sval);
		break;
	case TV_WAND:
		base = 176;
		col = flavor_col(wand_col, MAX_WAND_FLAVORS, k_ptr->sval);
		break;
	case TV_ROD:
		base = 192;
		col = flavor_col(rod_col, MAX_ROD_FLAVORS, k_ptr->sval);
		break;
	case TV_SCROLL:
		base = 208;
		col = flavor_col(scroll_col, MAX_SCROLL_TITLES, k_ptr->sval);
		break;
	case TV_POTION:
	case TV_POTION2:
		base = 224;
		col = flavor_col(potion_col, MAX_POTION_FLAVORS, k_ptr->sval);
		break;
	case TV_FOOD:
		// Food above 31 is ordinary food and not a mushroom. desc_flavoured_name tests the same
		// limit, and the two must agree.
		if (k_ptr->sval > 31) return 0;
		base = 240;
		col = flavor_col(food_col, MAX_FOOD_FLAVORS, k_ptr->sval);
		break;
	default: return 0;
	}
	// A sub-kind past its class's table has no flavour of its own.
	if (col < 0) return 0;
	// The code is passed through a signed byte, so it comes out negative: a ring of colour 5 gives
	// 144 + 5 = 149, returned as -107. flavor_init casts it back to byte and stores 149.
	return (s16b)(signed char)(byte)((base + col) & 0xFF);
}

// Tells whether being aware of the kind is enough to know each object of it. The first group needs
// no condition, the second excludes kinds marked as normal artifacts, the third needs the kind's
// own TR3_EASY_KNOW flag, and other classes give FALSE. object_flags_known uses the stored result.
bool object_easy_know(int k_idx)
{
	const object_kind *k_ptr = kind_info(k_idx);
	switch (k_ptr->tval) {
	case TV_SKELETON:
	case TV_BOTTLE:
	case TV_FIRESTONE:
	case TV_SPIKE:
	case TV_CORPSE:
	case TV_EGG:
	case TV_JUNK:
	case TV_FLASK:
	case TV_HYPNOS:
	case TV_VALARIN_BOOK:
	case TV_MAGERY_BOOK:
	case TV_SHADOW_BOOK:
	case TV_CHAOS_BOOK:
	case TV_NETHER_BOOK:
	case TV_CRUSADE_BOOK:
	case TV_SIGALDRY_BOOK:
	case TV_SYMBIOTIC_BOOK:
	case TV_MUSIC_BOOK:
	case TV_MAGIC_BOOK:
	case TV_PRAYER_BOOK:
	case TV_ILLUSION_BOOK:
	case TV_TRIBAL_BOOK:
	case TV_DRUID_BOOK:
	case TV_SPIRIT_BOOK:
		return TRUE;
	case TV_BATERIE:
	case TV_ROD:
	case TV_ROD_MAIN:
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2:
	case TV_FOOD:
		return !(k_ptr->flags3 & TR3_NORM_ART);
	case TV_LITE:
	case TV_AMULET:
	case TV_RING:
		return (k_ptr->flags3 & TR3_EASY_KNOW) != 0;
	}
	return FALSE;
}

// ---- Names ----

cptr const sense_desc[MAX_SENSE] = {
	"whoops",
	"cursed",
	"average",
	"good",
	"good",
	"excellent",
	"worthless",
	"terrible",
	"special",
	"broken",
};
// Runs parallel to sense_desc: both are indexed by an object's sense value, so an entry added to
// one needs its counterpart here at the same place.
cptr const J_sense_desc[MAX_SENSE] = {
	"おっと",
	"呪われている",
	"並",
	"上質",
	"上質",
	"高級品",
	"無価値",
	"恐ろしい",
	"特別製",
	"壊れている",
};

// Chooses the percentage shown per point of pval for mana and life in desc_combat: 20 when set, 10
// otherwise.
bool munchkin_multipliers = TRUE;

// This and the three functions below append at t and return the new end, where the terminator
// stands, so that calls can be chained. None of them knows the size of the buffer; the caller must
// have left room.
char *object_desc_chr(char *t, char c)
{
	*t++ = c;
	*t = '\0';
	return t;
}

char *object_desc_str(char *t, cptr s)
{
	while (*s) *t++ = *s++;
	*t = '\0';
	return t;
}

char *object_desc_num(char *t, int n)
{
	// Room enough: a 32-bit int takes at most 11 characters with its sign, plus the terminator.
	char buf[16];
	std::snprintf(buf, sizeof(buf), "%d", n);
	return object_desc_str(t, buf);
}

char *object_desc_int(char *t, int v)
{
	char buf[16];
	// The plus flag writes a sign for zero as well, so a bonus of 0 reads "+0".
	std::snprintf(buf, sizeof(buf), "%+d", v);
	return object_desc_str(t, buf);
}

// A text under construction that never grows past its room and is only ever
// cut between characters.
struct desc_text {
	// Belongs to the caller, who also sets len to 0 and cap to the real size. cap must be at least
	// 1.
	char *buf;
	size_t len;
	size_t cap; // bytes of room, the terminator included

	void put(cptr s, size_t n)
	{
		size_t i = 0;
		while (i < n && s[i]) {
			// A two-byte character is taken whole when both its bytes lie within n, otherwise one
			// byte is copied at a time.
			size_t w = (iskanji(s[i]) && i + 1 < n && s[i + 1]) ? 2 : 1;
			// With cap = 160 at most 159 bytes of text fit. At len 158 a two-byte character is
			// refused while a single byte still goes in. The rest of this piece is dropped, but a
			// later, shorter piece may still be added.
			if (len + w > cap - 1) break;
			std::memcpy(buf + len, s + i, w);
			len += w;
			i += w;
		}
		buf[len] = '\0';
	}
	void str(cptr s)
	{
		// Null counts as empty text, so callers can pass a name that may be absent.
		if (s) put(s, std::strlen(s));
	}
	// Passes a single byte, so a two-byte character has to go through str or put instead.
	void chr(char c) { put(&c, 1); }
	void num(int n)
	{
		char tmp[16];
		object_desc_num(tmp, n);
		str(tmp);
	}
	void sgn(int n)
	{
		char tmp[16];
		object_desc_int(tmp, n);
		str(tmp);
	}
	char last() const { return len ? buf[len - 1] : '\0'; }
};


// Names live in one block of text and rows hold offsets into it, 0 meaning no name. Japanese falls
// back to the English name when its offset is 0, and a missing block or name gives an empty
// string, so the result is never null.
static cptr name_of(cptr names, u32b name, u32b jname, bool english)
{
	static const char empty[] = "";
	if (!names) return empty;
	if (!english && jname) return names + jname;
	return name ? names + name : empty;
}

static const monster_race *desc_race(int r_idx)
{
	static const monster_race none{};
	// Unlike desc_ego, index 0 is accepted here as a row of the table. The blank row has name
	// offsets of 0, so race_name gives an empty string for it.
	if (!r_info || r_idx < 0 || r_idx >= max_r_idx) return &none;
	return &r_info[r_idx];
}

static const ego_item_type *desc_ego(int e_idx)
{
	static const ego_item_type none{};
	if (!e_info || e_idx <= 0 || e_idx >= max_e_idx) return &none;
	return &e_info[e_idx];
}

static cptr ego_name(int e_idx, bool english)
{
	const ego_item_type *e_ptr = desc_ego(e_idx);
	return name_of(e_name, e_ptr->name, e_ptr->jname, english);
}

static cptr race_name(const monster_race *r_ptr, bool english)
{
	return name_of(r_name, r_ptr->name, r_ptr->jname, english);
}

// The flavour word for a sval in the language of object names. A sval past the table gives an
// empty word, which leaves the '#' of the template blank.
static cptr flavor_word(cptr const *english, cptr const *japanese, int n, int sval)
{
	if (sval >= n) return "";
	return english_object ? english[sval] : japanese[sval];
}

// A name that the Japanese word order places after the base name.
static bool stands_after(cptr s)
{
	// Names opening with one of these brackets follow the base name, all others go before it.
	// japanese_names applies the test to each name.
	return prefix(s, "『") || prefix(s, "(");
}

// The Japanese name of what the object is (random artifact, artifact or ego).
static cptr japanese_object_name(const object_type *o_ptr)
{
	// One name at most, by priority: random artifact, artifact, first ego, second ego. A second
	// ego is thus not named in Japanese when there is a first one, while the English path names
	// both.
	if (o_ptr->art_name) return quark_str(o_ptr->art_name);
	if (o_ptr->name1) {
		if (!a_info || o_ptr->name1 >= max_a_idx) return nullptr;
		const artifact_type *a_ptr = &a_info[o_ptr->name1];
		return name_of(a_name, a_ptr->name, a_ptr->jname, false);
	}
	// The ego of a rod is written by desc_expand at the '#' of the template, so naming it here
	// would show it twice.
	if (o_ptr->tval == TV_ROD_MAIN) return nullptr;
	if (o_ptr->name2) return ego_name(o_ptr->name2, false);
	if (o_ptr->name2b) return ego_name(o_ptr->name2b, false);
	return nullptr;
}

// The Japanese names that go before (after = false) or after the base name.
static void japanese_names(desc_text &t, const object_type *o_ptr, bool after)
{
	// Called twice for each known object, from desc_expand with after = false and from
	// desc_names_after with true. A name passes the test in just one of the two calls, so it
	// appears once.
	cptr note = o_ptr->note ? quark_str(o_ptr->note) : nullptr;
	cptr hash = note ? std::strchr(note, '#') : nullptr;
	// The part of an inscription behind '#' is a name given to the object. For "keep#Fang" the
	// name is "Fang", and desc_notes shows "keep" in the braces.
	if (hash) {
		cptr s = e_to_j(hash + 1);
		if (stands_after(s) == after) t.str(s);
	}
	cptr name = japanese_object_name(o_ptr);
	if (name && *name) {
		cptr s = e_to_j(name);
		if (stands_after(s) == after) t.str(s);
	}
}

// DESC_WORK is the room while building, DESC_MAX the bytes object_desc finally keeps, and
// DESC_NOTE_COL the length up to which notes may fill the text. The first exceeds the second so
// that the cut to length is made once, at the end.
#define DESC_WORK 160
#define DESC_NOTES 256
#define DESC_MAX 79
#define DESC_NOTE_COL 75

// What the steps of naming an object share.
struct desc_state {
	const object_kind *k_ptr;
	bool english;
	// The true flags from object_flags, not the player's view, so a step that must not give one
	// away has to test known beside it.
	u32b f1, f2, f3, f4, f5, esp;
	// art_like leaves out random artifact names, which are tested through art_name. plain drops
	// the flavour from the description.
	bool aware, known, art_like, plain;
	cptr kname_e; // the kind's English name
	cptr kname; // the kind's name in the language of the names
	// May point into tmpl below, so the state is passed by reference; in a copy this pointer would
	// still refer to the first one's buffer.
	cptr basenm; // the template: '&' article, '~' plural, '#' modstr, '%' kind
	cptr modstr;
	cptr joiner; // what follows the kind's name at '%'
	bool show_weapon, show_armour, append_name, full_name_ok;
	char tmpl[DESC_WORK]; // room for a template made here
};

// Sets the defaults that the class steps change afterwards. It must run first, since those steps
// read aware, known and kname.
static void desc_start(desc_state &d, const object_type *o_ptr)
{
	d.k_ptr = kind_info(o_ptr->k_idx);
	d.english = english_object;

	object_flags(o_ptr, &d.f1, &d.f2, &d.f3, &d.f4, &d.f5, &d.esp);

	d.aware = d.k_ptr->aware;
	d.known = object_known_p(o_ptr);
	d.art_like = o_ptr->tval == TV_RANDART || o_ptr->name1 || (d.k_ptr->flags3 & TR3_NORM_ART);
	// Objects in a store are described without their flavour whatever the option says; elsewhere
	// the option works only for kinds the player is aware of.
	d.plain = (plain_descriptions && d.aware) || (o_ptr->ident & IDENT_STORE);

	d.kname_e = name_of(k_name, d.k_ptr->name, 0, true);
	d.kname = name_of(k_name, d.k_ptr->name, d.k_ptr->jname, d.english);

	// By default the kind's own name is the template, so classes without a special wording need no
	// further step.
	d.basenm = d.kname;
	d.modstr = "";
	d.joiner = "の";
	d.show_weapon = false;
	d.show_armour = false;
	d.append_name = false;
	d.full_name_ok = true;
}

// A flavoured kind: the flavour stands at '#', the kind's name follows once known.
static void desc_flavoured(desc_state &d, cptr word)
{
	d.modstr = word;
	if (d.aware) d.append_name = true;
}

// The template by plain descriptions, language and awareness.
static void desc_pick(desc_state &d, cptr plain_e, cptr plain_j, cptr e, cptr j_aware, cptr j_unaware)
{
	// English needs one template for both states, as the kind's name is added at the end as " of
	// ...". Japanese puts it in the middle at '%', which explains the separate wordings for aware
	// and unaware.
	if (d.plain) d.basenm = d.english ? plain_e : plain_j;
	else d.basenm = d.english ? e : (d.aware ? j_aware : j_unaware);
}

// Corpses, eggs, totems and captured monsters: named from their monster race.
static void desc_body_name(desc_state &d, const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_CORPSE: {
		// Corpses and eggs keep the race in pval2, totems and captured monsters in pval. The name
		// becomes part of the template and passes through desc_expand with it.
		const monster_race *r_ptr = desc_race(o_ptr->pval2);
		d.modstr = d.kname;
		if (d.english) {
			// The kind's name goes in at '#'. For a race called Foo and a kind called corpse this
			// gives "Foo's corpse" for a unique and "a Foo corpse" otherwise; desc_prefix leaves
			// out the article for the unique.
			std::snprintf(d.tmpl, sizeof(d.tmpl), (r_ptr->flags1 & RF1_UNIQUE) ? "& %s's #~" : "& %s #~",
			    race_name(r_ptr, true));
		} else {
			std::snprintf(d.tmpl, sizeof(d.tmpl), "& %sの#~", race_name(r_ptr, english_monster));
		}
		d.basenm = d.tmpl;
		break;
	}

	case TV_EGG: {
		const monster_race *r_ptr = desc_race(o_ptr->pval2);
		d.modstr = d.kname;
		if (d.english) std::snprintf(d.tmpl, sizeof(d.tmpl), "& %s #~", race_name(r_ptr, true));
		else std::snprintf(d.tmpl, sizeof(d.tmpl), "& %sの#~", race_name(r_ptr, english_monster));
		d.basenm = d.tmpl;
		break;
	}

	case TV_TOTEM: {
		const monster_race *r_ptr = desc_race(o_ptr->pval);
		d.modstr = d.kname;
		// Here pval2 is the race's ego, 0 for none. Its before field decides whether the ego
		// stands ahead of the race name or behind it.
		if (o_ptr->pval2 && re_info && o_ptr->pval2 > 0 && o_ptr->pval2 < max_re_idx) {
			const monster_ego_kind *re_ptr = &re_info[o_ptr->pval2];
			cptr ego_e = name_of(re_name, re_ptr->name, 0, true);
			if (d.english) {
				cptr r = race_name(r_ptr, true);
				if (re_ptr->before) std::snprintf(d.tmpl, sizeof(d.tmpl), "& #~ of %s %s", ego_e, r);
				else std::snprintf(d.tmpl, sizeof(d.tmpl), "& #~ of %s %s", r, ego_e);
			} else {
				std::snprintf(d.tmpl, sizeof(d.tmpl), "& %sの%sの#", race_name(r_ptr, false),
				    name_of(re_name, re_ptr->name, re_ptr->jname, false));
			}
		} else if (d.english) {
			std::snprintf(d.tmpl, sizeof(d.tmpl), "& #~ of %s", race_name(r_ptr, true));
		} else {
			std::snprintf(d.tmpl, sizeof(d.tmpl), "& %sの#", race_name(r_ptr, false));
		}
		d.basenm = d.tmpl;
		break;
	}

	case TV_HYPNOS: {
		const monster_race *r_ptr = desc_race(o_ptr->pval);
		d.modstr = d.kname;
		if (d.english) std::snprintf(d.tmpl, sizeof(d.tmpl), "& %s~ (%d hp)", race_name(r_ptr, true), o_ptr->pval2);
		else std::snprintf(d.tmpl, sizeof(d.tmpl), "& %s (%d hp)", race_name(r_ptr, english_monster), o_ptr->pval2);
		d.basenm = d.tmpl;
		break;
	}
	}
}

// Amulets, rings, staffs, wands, rod tips, scrolls, potions and mushrooms.
static void desc_flavoured_name(desc_state &d, const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_AMULET:
		desc_flavoured(d, flavor_word(amulet_adj, J_amulet_adj, MAX_AMULET_FLAVORS, o_ptr->sval));
		// A known artifact-like amulet goes by its own name without a flavour. One with a random
		// artifact name keeps the ordinary wording, and desc_names_after adds the name.
		if (d.known && !o_ptr->art_name && d.art_like) d.basenm = d.kname;
		else desc_pick(d, "& Amulet~", "& %アミュレット", "& # Amulet~", "& #%アミュレット", "& #%アミュレット");
		break;

	case TV_RING:
		desc_flavoured(d, flavor_word(ring_adj, J_ring_adj, MAX_RING_FLAVORS, o_ptr->sval));
		// This sval has a fixed look while the player is unaware of it, in place of the word the
		// shuffle gave it.
		if (!d.aware && o_ptr->sval == 37) d.modstr = d.english ? "Plain Gold" : "飾りのない金の";
		if (d.known && !o_ptr->art_name && d.art_like) d.basenm = d.kname;
		else desc_pick(d, "& Ring~", "& %指輪", "& # Ring~", "& #%指輪", "& #%指輪");
		break;

	case TV_STAFF:
		desc_flavoured(d, flavor_word(staff_adj, J_staff_adj, MAX_STAFF_FLAVORS, o_ptr->sval));
		desc_pick(d, "& Staff~", "& %杖", "& # Staff~", "& #%杖", "& #%杖");
		break;

	case TV_WAND:
		desc_flavoured(d, flavor_word(wand_adj, J_wand_adj, MAX_WAND_FLAVORS, o_ptr->sval));
		desc_pick(d, "& Wand~", "& %魔法棒", "& # Wand~", "& #%魔法棒", "& #魔法棒");
		break;

	case TV_ROD:
		desc_flavoured(d, flavor_word(rod_adj, J_rod_adj, MAX_ROD_FLAVORS, o_ptr->sval));
		if (o_ptr->sval == 30) {
			// The name says what it is; the kind name is not repeated after it.
			d.basenm = "& Great Rod Tip~ of Home Summoning";
			d.append_name = false;
			// Keeps object_desc from putting the kind's full name back in place of this wording.
			d.full_name_ok = false;
		} else {
			desc_pick(d, "& Rod Tip~", "& %ロッドチップ", "& # Rod Tip~", "& #%ロッドチップ", "& #ロッドチップ");
		}
		break;

	case TV_SCROLL:
		// The titles are rows of characters and not arrays of pointers, so flavor_word cannot be
		// used, and its range check is repeated here.
		d.modstr = (o_ptr->sval < MAX_SCROLL_TITLES) ? (d.english ? scroll_adj[o_ptr->sval] : J_scroll_adj[o_ptr->sval])
		                                             : "";
		if (d.aware) d.append_name = true;
		desc_pick(d, "& Scroll~", "& %巻物", "& Scroll~ titled \"#\"", "& \"#\"と書かれた%巻物", "& \"#\"と書かれた巻物");
		break;

	case TV_POTION:
	case TV_POTION2:
		desc_flavoured(d, flavor_word(potion_adj, J_potion_adj, MAX_POTION_FLAVORS, o_ptr->sval));
		desc_pick(d, "& Potion~", "& %薬", "& # Potion~", "& #%薬", "& #薬");
		if (!d.english && d.aware) {
			// Passing 0 for the English offset makes the result the Japanese name or an empty
			// string, which matches none of the words below.
			cptr j = name_of(k_name, 0, d.k_ptr->jname, false);
			if (streq(j, "水") || streq(j, "塩水") || streq(j, "酒")) {
				// The joiner stays, so the kind 水 reads 水の入ったビン. With an empty joiner 毒 reads 毒薬,
				// and the two juices stand alone without the word for potion. These replace the
				// template desc_pick chose, flavour included.
				d.basenm = "& %入ったビン";
			} else if (streq(j, "毒")) {
				d.joiner = "";
			} else if (streq(j, "リンゴジュース") || streq(j, "スライムモルドジュース")) {
				d.basenm = "& %";
				d.joiner = "";
			}
		}
		break;

	case TV_FOOD:
		if (o_ptr->sval > 31) break;
		desc_flavoured(d, flavor_word(food_adj, J_food_adj, MAX_FOOD_FLAVORS, o_ptr->sval));
		desc_pick(d, "& Mushroom~", "& %キノコ", "& # Mushroom~", "& #%キノコ", "& #キノコ");
		if (!d.english && d.aware && streq(name_of(k_name, 0, d.k_ptr->jname, false), "毒")) d.joiner = "";
		break;
	}
}

// The spell books of each realm.
static void desc_book_name(desc_state &d, const object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_VALARIN_BOOK:
	case TV_MAGERY_BOOK:
	case TV_SHADOW_BOOK:
	case TV_CHAOS_BOOK:
	case TV_NETHER_BOOK:
	case TV_CRUSADE_BOOK:
	case TV_SIGALDRY_BOOK:
	case TV_SYMBIOTIC_BOOK:
	case TV_SPIRIT_BOOK: {
		static cptr const jp[9] = {
			"& 神霊の魔法書#",
			"& 魔道の魔法書#",
			"& 影の魔法書#",
			"& カオスの魔法書#",
			"& 冥界の魔法書#",
			"& 戦闘の魔法書#",
			"& 秘術の魔法書#",
			"& 共生の魔法書#",
			"& 精神の魔法書#",
		};
		static cptr const book_of[9] = {
			"& Book~ of Valarin Magic #",
			"& Book~ of Magery #",
			"& Book~ of Shadow Magic #",
			"& Book~ of Chaos Magic #",
			"& Book~ of Nether Magic #",
			"& Crusade Book~ #",
			"& Book~ of Sigaldry Magic #",
			"& Book~ of Symbiotic Magic #",
			"& Book~ of Spirit Magic #",
		};
		static cptr const spellbook[9] = {
			"& Valarin Spellbook~ #",
			"& Magery Spellbook~ #",
			"& Shadow Spellbook~ #",
			"& Chaos Spellbook~ #",
			"& Nether Spellbook~ #",
			"& Crusade Spellbook~ #",
			"& Sigaldry Spellbook~ #",
			"& Symbiotic Spellbook~ #",
			"& Spirit Spellbook~ #",
		};
		// The three tables above follow the order of the tval constants from TV_VALARIN_BOOK on,
		// with the spirit book last. Its tval is handled apart, so it gets index 8 directly. A new
		// realm needs an entry in all three.
		int b = (o_ptr->tval == TV_SPIRIT_BOOK) ? 8 : o_ptr->tval - TV_VALARIN_BOOK;
		d.modstr = d.kname;
		if (!d.english) d.basenm = jp[b];
		else if (cp_ptr && cp_ptr->spell_book == TV_VALARIN_BOOK) d.basenm = book_of[b];
		else d.basenm = spellbook[b];
		break;
	}

	case TV_MUSIC_BOOK:
	case TV_MAGIC_BOOK:
	case TV_PRAYER_BOOK:
	case TV_ILLUSION_BOOK:
	case TV_TRIBAL_BOOK:
	case TV_DRUID_BOOK: {
		static cptr const en[6] = {
			"& Songbook~ #",
			"& Book~ of Magic Spells #",
			"& Holy Book~ of Prayers #",
			"& Book~ of Illusions #",
			"& Tribal Spellbook~ #",
			"& Elemental Stone~ #",
		};
		static cptr const jp[6] = {
			"& 歌集#",
			"& 呪文書#",
			"& 祈祷書#",
			"& 幻影の書#",
			"& 部族の魔法書#",
			"& エレメンタルの石#",
		};
		// Both tables must keep the order of the tval constants starting at TV_MUSIC_BOOK.
		int b = o_ptr->tval - TV_MUSIC_BOOK;
		d.modstr = d.kname;
		d.basenm = d.english ? en[b] : jp[b];
		break;
	}

	case TV_DAEMON_BOOK:
		d.modstr = d.kname;
		d.basenm = d.english ? "& Daemon Blade~ #" : "& 悪魔の刃#";
		d.show_weapon = true;
		break;
	}
}

// The template and what it names, by class; FALSE when buf already holds the
// whole name.
static bool desc_base_name(desc_state &d, const object_type *o_ptr, char *buf)
{
	// A class with a bare break keeps the defaults of desc_start. The others set the template and
	// modstr, switch on the weapon or armour figures, or hand over to one of the helpers above.
	switch (o_ptr->tval) {
	case TV_SKELETON:
	case TV_BOTTLE:
	case TV_FIRESTONE:
	case TV_SPIKE:
	case TV_CHEST:
	case TV_JUNK:
	case TV_TOOL:
	case TV_INSTRUMENT:
	case TV_LITE:
	case TV_FLASK:
		break;

	case TV_MSTAFF:
	case TV_BOOMERANG:
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
	case TV_BOW:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
		d.show_weapon = true;
		break;

	case TV_BOOTS:
	case TV_GLOVES:
	case TV_HELM:
	case TV_CROWN:
	case TV_SHIELD:
	case TV_SOFT_ARMOR:
	case TV_HARD_ARMOR:
	case TV_DRAG_ARMOR:
		d.show_armour = true;
		break;

	case TV_CLOAK:
		d.show_armour = true;
		if (o_ptr->sval >= 100) {
			d.modstr = d.kname;
			d.basenm = d.english ? "& Cloak~ of Mimicry #" : "& ミミックのクローク#";
		}
		break;

	case TV_BATERIE:
		d.modstr = d.kname;
		d.basenm = d.english ? "& Essence~ of #" : "& #のエッセンス";
		break;

	case TV_PARCHEMENT:
		d.modstr = d.kname;
		d.basenm = d.english ? "& Parchment~ - #" : "& 羊皮紙 - #";
		break;

	case TV_TRAPKIT:
		d.modstr = d.kname;
		d.basenm = "& #トラップ・セット";
		break;

	case TV_ROD_MAIN: {
		// pval holds the sval of the tip fitted to the rod. Outside 1 to 255, or when no such kind
		// is found, tip is 0 and modstr stays empty, which desc_expand takes as a rod without a
		// tip.
		s16b tip = (o_ptr->pval > 0 && o_ptr->pval < 256) ? lookup_kind(TV_ROD, o_ptr->pval) : 0;
		if (tip) {
			const object_kind *t_ptr = kind_info(tip);
			d.modstr = name_of(k_name, t_ptr->name, t_ptr->jname, d.english);
		}
		break;
	}

	case TV_GOLD: {
		// Gold is just its name, without count, article or notes, so it goes straight to the
		// caller's buffer. The cut keeps the same limit of 79 bytes that object_desc applies.
		size_t n = boundary_within(d.kname, DESC_MAX);
		std::memcpy(buf, d.kname, n);
		buf[n] = '\0';
		return false;
	}

	case TV_RANDART:
		d.modstr = d.kname;
		if (o_ptr->sval < MAX_RANDARTS) {
			const random_artifact *ra = &random_artifacts[o_ptr->sval];
			// The full name is given away only once the object is known. A sval past the table
			// leaves the kind's name as the template.
			d.basenm = d.known ? ra->name_full : ra->name_short;
		}
		break;

	case TV_RUNE1:
	case TV_RUNE2:
		d.modstr = d.kname;
		if (o_ptr->tval == TV_RUNE1 || o_ptr->sval != 255) d.basenm = d.english ? "& Rune~ [#]" : "& ルーン [#]";
		break;

	case TV_CORPSE:
	case TV_EGG:
	case TV_TOTEM:
	case TV_HYPNOS:
		desc_body_name(d, o_ptr);
		break;

	case TV_AMULET:
	case TV_RING:
	case TV_STAFF:
	case TV_WAND:
	case TV_ROD:
	case TV_SCROLL:
	case TV_POTION:
	case TV_POTION2:
	case TV_FOOD:
		desc_flavoured_name(d, o_ptr);
		break;

	case TV_VALARIN_BOOK:
	case TV_MAGERY_BOOK:
	case TV_SHADOW_BOOK:
	case TV_CHAOS_BOOK:
	case TV_NETHER_BOOK:
	case TV_CRUSADE_BOOK:
	case TV_SIGALDRY_BOOK:
	case TV_SYMBIOTIC_BOOK:
	case TV_SPIRIT_BOOK:
	case TV_MUSIC_BOOK:
	case TV_MAGIC_BOOK:
	case TV_PRAYER_BOOK:
	case TV_ILLUSION_BOOK:
	case TV_TRIBAL_BOOK:
	case TV_DRUID_BOOK:
	case TV_DAEMON_BOOK:
		desc_book_name(d, o_ptr);
		break;

	default:
		// Other classes are offered to the hooks, which may return a new template and modstr. The
		// template is copied into the state and cut to its room; modstr stays a pointer and has to
		// remain valid until desc_expand has used it. Null becomes an empty text.
		if (process_hooks_ret(HOOK_ITEM_NAME, "ss", "(O,s,s)", const_cast<object_type *>(o_ptr), d.basenm, d.modstr)) {
			cptr b = (cptr)process_hooks_return[0];
			cptr m = (cptr)process_hooks_return[1];
			copy_bounded(d.tmpl, b ? b : "", sizeof(d.tmpl));
			d.basenm = d.tmpl;
			d.modstr = m ? m : "";
			break;
		}
		std::strcpy(buf, d.english ? "(nothing)" : "(なし)");
		return false;
	}
	return true;
}

// The marks of a known artifact: "The " and the stars.
static bool desc_artifact_marks(const desc_state &d, const object_type *o_ptr, desc_text &t)
{
	// The result tells whether the object is a known artifact, even when nothing was written, as
	// for an English TV_RANDART. desc_prefix relies on this to leave out the article.
	if (!d.known) return false;
	if (o_ptr->tval == TV_RANDART) {
		if (!d.english) t.str("☆");
		return true;
	}
	if (o_ptr->art_name) {
		t.str(d.english ? "The " : "☆");
		return true;
	}
	if (d.art_like) {
		t.str(d.english ? "The " : "★");
		return true;
	}
	return false;
}

// The count or the article in front.
static void desc_prefix(const desc_state &d, const object_type *o_ptr, desc_text &t, cptr s, bool has_amp)
{
	// More than one object gets the count, a single one an article or the artifact marks, and none
	// at all a mere space. For three the English text starts with "3 ".
	if (o_ptr->number == 0) {
		t.chr(' ');
	} else if (o_ptr->number > 1) {
		t.num(o_ptr->number);
		if (!d.english && !old_way_of_kaz) {
			t.str(jnumsuffix(o_ptr));
			t.str("の");
		}
		t.chr(' ');
	} else if (has_amp) {
		bool unique_body = (o_ptr->tval == TV_CORPSE && (desc_race(o_ptr->pval2)->flags1 & RF1_UNIQUE)) ||
		    (o_ptr->tval == TV_HYPNOS && (desc_race(o_ptr->pval)->flags1 & RF1_UNIQUE));
		// The order of the tests matters. desc_artifact_marks writes as it is tested, so a
		// unique's body must stop before it, and the language test must come last, or Japanese
		// artifacts would lose their star.
		if (!unique_body && !desc_artifact_marks(d, o_ptr, t) && d.english) {
			cptr ego_prefix = nullptr;
			if (d.known && (o_ptr->name2 || o_ptr->name2b) && o_ptr->tval != TV_ROD_MAIN) {
				if (o_ptr->name2 && desc_ego(o_ptr->name2)->before) ego_prefix = ego_name(o_ptr->name2, true);
				else if (o_ptr->name2b && desc_ego(o_ptr->name2b)->before)
					ego_prefix = ego_name(o_ptr->name2b, true);
			}
			bool vowel;
			// The article must suit the word that will follow it: an ego's prefix, else the
			// flavour when the template opens with '#', else the template itself. "& # Ring~" with
			// Amethyst gives "an Amethyst Ring".
			if (ego_prefix) vowel = is_a_vowel((byte)ego_prefix[0]);
			else if (s[0] == '#') vowel = is_a_vowel((byte)d.modstr[0]);
			else vowel = is_a_vowel((byte)s[0]);
			t.str(vowel ? "an " : "a ");
		}
	} else {
		desc_artifact_marks(d, o_ptr, t);
	}
}

// The names standing before the base name, the template spelled out, and the
// kind's name and the scroll's spell after it.
static void desc_expand(const desc_state &d, const object_type *o_ptr, desc_text &t, cptr s)
{
	if (d.english && d.known && (o_ptr->name2 || o_ptr->name2b) && o_ptr->tval != TV_ROD_MAIN) {
		// The first ego comes before the second, the same order in which desc_prefix looks for the
		// word to fit the article to.
		for (int e : { (int)o_ptr->name2, (int)o_ptr->name2b }) {
			if (e && desc_ego(e)->before) {
				t.str(ego_name(e, true));
				t.chr(' ');
			}
		}
	}

	if (!d.english && d.known) japanese_names(t, o_ptr, false);

	// The kind's name is added only for ordinary objects. An artifact's own name takes its place.
	const bool kind_follows = d.append_name && !d.art_like && !o_ptr->art_name;
	for (cptr p = s; *p; p++) {
		// A two-byte character is copied in one piece, so its second byte is never taken for one
		// of the marks below.
		if (iskanji(*p) && p[1]) {
			t.put(p, 2);
			p++;
		} else if (*p == '~') {
			if (d.english && o_ptr->number > 1) {
				// Plural for English only, judged by the last letter written so far: "Torch"
				// becomes "Torches" and "Ring" becomes "Rings". The template "# Ring~" with two
				// Amethyst rings gives "Amethyst Rings", and the kind's name follows after the
				// loop.
				char k = t.last();
				t.str((k == 's' || k == 'h') ? "es" : "s");
			}
		} else if (*p == '#') {
			// The languages order a rod's parts differently: Japanese writes the tip, の and then
			// the ego, English a space, the ego and then the tip. modstr is therefore written at
			// one of two places.
			if (!d.english) t.str(d.modstr);
			if (o_ptr->tval == TV_ROD_MAIN) {
				// A rod without a tip has nothing to join to its name.
				if (d.english || *d.modstr) t.str(d.english ? " " : "の");
				if (d.known && o_ptr->name2) t.str(ego_name(o_ptr->name2, d.english));
			}
			if (d.english) t.str(d.modstr);
		} else if (*p == '%') {
			if (kind_follows) {
				t.str(d.kname);
				t.str(d.joiner);
			}
		} else {
			t.chr(*p);
		}
	}

	if (kind_follows && d.english) {
		t.str(" of ");
		t.str(d.kname_e);
	}
	if (o_ptr->tval == TV_SCROLL && o_ptr->sval == 54 && d.aware) {
		// pval picks the row and pval2 the spell within it. Both are checked before the table is
		// read, and values outside leave the brackets out.
		if (o_ptr->pval >= 0 && o_ptr->pval < 17 && o_ptr->pval2 >= 0 && o_ptr->pval2 < MAX_REALM_SPELLS) {
			cptr spell = (d.english ? spell_names : J_spell_names)[o_ptr->pval][o_ptr->pval2][0];
			t.str("[");
			t.str(spell ? spell : "");
			t.str("]");
		}
	}
}

// The names of a known object after the base name: the inscribed name, the
// artifact's or the egos'.
static void desc_names_after(const desc_state &d, const object_type *o_ptr, desc_text &t)
{
	// English names follow after a space: first the inscribed one, then the random artifact name,
	// the artifact's name, or those egos that desc_expand did not put in front. The caller has
	// made sure the object is known.
	if (d.english) {
		cptr note = o_ptr->note ? quark_str(o_ptr->note) : nullptr;
		cptr hash = note ? std::strchr(note, '#') : nullptr;
		if (hash) {
			t.chr(' ');
			t.str(hash + 1);
		}
		if (o_ptr->art_name) {
			cptr art = quark_str(o_ptr->art_name);
			if (art && *art) {
				t.chr(' ');
				t.str(art);
			}
		} else if (o_ptr->name1) {
			if (o_ptr->tval != TV_CORPSE && a_info && o_ptr->name1 < max_a_idx) {
				t.chr(' ');
				t.str(name_of(a_name, a_info[o_ptr->name1].name, 0, true));
			}
		} else if (o_ptr->tval != TV_ROD_MAIN) {
			for (int e : { (int)o_ptr->name2, (int)o_ptr->name2b }) {
				if (e && !desc_ego(e)->before) {
					t.chr(' ');
					t.str(ego_name(e, true));
				}
			}
		}
	} else {
		japanese_names(t, o_ptr, true);
	}
}

// Mode 1 on: experience, the chest's state, dice, multipliers, to-hit,
// to-dam and armour, the mana and life bonuses.
static void desc_combat(const desc_state &d, const object_type *o_ptr, desc_text &t)
{
	if (d.known && (d.f4 & TR4_LEVELS)) {
		t.str(" (E:");
		t.num(o_ptr->exp);
		t.str(", L:");
		t.num(o_ptr->elevel);
		t.str(")");
	}
	if (d.known && (d.f4 & TR4_ART_EXP)) {
		t.str(" (Exp:");
		t.num(o_ptr->exp);
		t.str(")");
	}
	if (o_ptr->tval == TV_CHEST && d.known) {
		// A chest's pval holds its state: 0 is empty, a negative value disarmed, a positive one
		// the index of its trap. The trap's name appears only after the player has identified that
		// trap; until then it is just "trapped".
		if (o_ptr->pval == 0) {
			t.str(d.english ? " (empty)" : "(空)");
		} else if (o_ptr->pval < 0) {
			t.str(d.english ? " (disarmed)" : "(解除済)");
		} else {
			t.str(d.english ? " (" : "(");
			if (t_info && o_ptr->pval < max_t_idx && t_info[o_ptr->pval].ident) {
				const trap_kind *tr = &t_info[o_ptr->pval];
				t.str(name_of(t_name, tr->name, tr->jname, english_others));
			} else {
				t.str(d.english ? "trapped" : "トラップ");
			}
			t.str(")");
		}
	}

	// Bonuses to hit and to damage are shown as a pair for weapons, for objects flagged to show
	// them, and whenever both are nonzero. An object with any base armour shows its armour
	// likewise.
	const bool show_weapon = d.show_weapon || (d.f3 & TR3_SHOW_MODS) || (o_ptr->to_h && o_ptr->to_d);
	const bool show_armour = d.show_armour || o_ptr->ac;

	auto dice = [&]() {
		t.str(" (");
		t.num(o_ptr->dd);
		t.chr('d');
		t.num(o_ptr->ds);
		t.chr(')');
	};
	// Dice and launcher strength are written for unknown objects too; the bonuses further down
	// wait until the object is known.
	switch (o_ptr->tval) {
	case TV_SHOT:
	case TV_ARROW:
	case TV_BOLT:
		if (o_ptr->pval2) t.str("(爆発)");
		dice();
		break;
	case TV_MSTAFF:
	case TV_BOOMERANG:
	case TV_DIGGING:
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_DAEMON_BOOK:
		dice();
		break;
	case TV_BOW: {
		int power = launcher_might(o_ptr->sval);
		if (d.f3 & TR3_XTRA_MIGHT) power += o_ptr->pval;
		t.str(" (x");
		t.num(power);
		t.chr(')');
		break;
	}
	}

	if (d.known) {
		// The pair is written even when it is zero, as "(+0,+0)". Outside the weapon case a single
		// nonzero bonus stands alone, for example "(+3)".
		if (show_weapon) {
			t.str(" (");
			t.sgn(o_ptr->to_h);
			t.chr(',');
			t.sgn(o_ptr->to_d);
			t.chr(')');
		} else if (o_ptr->to_h) {
			t.str(" (");
			t.sgn(o_ptr->to_h);
			t.chr(')');
		} else if (o_ptr->to_d) {
			t.str(" (");
			t.sgn(o_ptr->to_d);
			t.chr(')');
		}
		if (show_armour) {
			t.str(" [");
			t.num(o_ptr->ac);
			t.chr(',');
			t.sgn(o_ptr->to_a);
			t.chr(']');
		} else if (o_ptr->to_a) {
			t.str(" [");
			t.sgn(o_ptr->to_a);
			t.chr(']');
		}
	} else if (show_armour) {
		t.str(" [");
		t.num(o_ptr->ac);
		t.chr(']');
	}

	// With a pval of 2 the text reads "(40%)" at 20 per point and "(20%)" at 10. Mana is shown
	// only for a positive pval, while life is shown for zero and negative values too.
	int scale = munchkin_multipliers ? 20 : 10;
	if (d.known && (d.f1 & TR1_MANA) && o_ptr->pval > 0) {
		t.chr('(');
		t.num(o_ptr->pval * scale);
		t.str("%)");
	}
	if (d.known && (d.f2 & TR2_LIFE)) {
		t.chr('(');
		t.num(o_ptr->pval * scale);
		t.str("%)");
	}
}

// Mode 2 on: charges, fuel, the bonus of the pval and recharging.
static void desc_charges(const desc_state &d, const object_type *o_ptr, desc_text &t)
{
	// A wand or staff with one charge reads "(1 charge)" and with three "(3 charges)"; zero takes
	// the plural.
	if (d.known && (o_ptr->tval == TV_STAFF || o_ptr->tval == TV_WAND)) {
		t.str(" (");
		t.num(o_ptr->pval);
		if (d.english) {
			t.str(" charge");
			if (o_ptr->pval != 1) t.chr('s');
		} else {
			t.str("回分");
		}
		t.chr(')');
	} else if (d.known && o_ptr->tval == TV_ROD_MAIN) {
		t.str(" (");
		t.num(o_ptr->timeout);
		t.chr('/');
		t.num(o_ptr->pval2);
		t.chr(')');
	} else if (d.known && o_ptr->tval == TV_ROD) {
		t.str(" (消費 ");
		t.num(o_ptr->pval);
		// The fuel of a light is shown whether or not the object is known.
		t.chr(')');
	} else if (o_ptr->tval == TV_LITE && (d.f4 & TR4_FUEL_LITE)) {
		if (d.english) {
			t.str(" (with ");
			t.num(o_ptr->timeout);
			t.str(" turns of light)");
		} else {
			t.chr('(');
			t.num(o_ptr->timeout);
			t.str("ターンの寿命)");
		}
	}

	// One pval serves all these flags, so the figure is printed once if any of them is set.
	const u32b pval_bits = TR1_STR | TR1_INT | TR1_WIS | TR1_DEX | TR1_CON | TR1_CHR | TR1_MANA | TR1_SPELL |
	    TR1_STEALTH | TR1_SEARCH | TR1_INFRA | TR1_TUNNEL | TR1_SPEED | TR1_BLOWS;
	if (d.known && ((d.f1 & pval_bits) || (d.f5 & (TR5_CRIT | TR5_LUCK)))) {
		t.str(" (");
		t.sgn(o_ptr->pval);
		// At most one effect is named, the first that matches in this order, so an object with
		// both speed and stealth reads "to speed". TR3_HIDE_TYPE leaves the bare number.
		if (!(d.f3 & TR3_HIDE_TYPE)) {
			if (d.f1 & TR1_SPEED) {
				t.str(d.english ? " to speed" : "加速");
			} else if (d.f1 & TR1_BLOWS) {
				t.str(d.english ? " attack" : "攻撃");
				if (d.english && o_ptr->pval != 1 && o_ptr->pval != -1) t.chr('s');
			} else if (d.f5 & TR5_CRIT) {
				t.str(d.english ? "% of critical hits" : "% クリティカル");
			} else if (d.f1 & TR1_STEALTH) {
				t.str(d.english ? " to stealth" : "隠密");
			} else if (d.f1 & TR1_SEARCH) {
				t.str(d.english ? " to searching" : "探索");
			} else if (d.f1 & TR1_INFRA) {
				t.str(d.english ? " to infravision" : "赤外線視力");
			}
		}
		t.chr(')');
	}

	if (d.known && (d.f3 & TR3_ACTIVATE) && o_ptr->timeout) t.str(d.english ? " (charging)" : "(充填中)");
	if (d.known && o_ptr->timeout && o_ptr->tval == TV_EGG) t.str(d.english ? " (stoped)" : "(停止中)");
	// For this ego, timeout and xtra2 are the waiting times of two separate spells, and each is
	// reported while it is not zero.
	bool spell_ego = o_ptr->name2 == 4 || o_ptr->name2b == 4;
	if (d.known && spell_ego && o_ptr->tval != TV_EGG) {
		if (o_ptr->timeout) t.str(d.english ? " (charging spell1)" : "(呪文1 充填中)");
		if (o_ptr->xtra2) t.str(d.english ? " (charging spell2)" : "(呪文2 充填中)");
	}
}

// Mode 3: the notes in braces.
static void desc_notes(const desc_state &d, const object_type *o_ptr, desc_text &t)
{
	char notes[DESC_NOTES];
	notes[0] = '\0';
	// The notes are gathered in a buffer of their own. Its length tells sep whether a comma is
	// needed, and the code at the end whether there are braces to write at all.
	desc_text n{ notes, 0, sizeof(notes) };
	auto sep = [&]() {
		if (n.len) n.str(", ");
	};

	if ((o_ptr->ident & IDENT_SENSE) && o_ptr->sense < MAX_SENSE)
		n.str(d.english ? sense_desc[o_ptr->sense] : J_sense_desc[o_ptr->sense]);
	// Added only if nothing was written before, so the curse is not told twice when the sense
	// already describes the object.
	if ((o_ptr->ident & IDENT_CURSED) && d.known && !n.len) n.str(d.english ? "cursed" : "呪われている");
	cptr note = o_ptr->note ? quark_str(o_ptr->note) : nullptr;
	if (note) {
		cptr hash = std::strchr(note, '#');
		// Takes the inscription up to '#', since the rest is a name shown elsewhere. An
		// inscription that begins with '#' adds nothing here.
		size_t len = hash ? (size_t)(hash - note) : std::strlen(note);
		if (len) {
			sep();
			n.put(note, len);
		}
	}
	if (!d.known && (o_ptr->ident & IDENT_EMPTY)) {
		sep();
		n.str(d.english ? "empty" : "空");
	}
	if (!d.aware && d.k_ptr->tried) {
		sep();
		n.str(d.english ? "tried" : "未判明");
	}
	// The discount appears only when there is no other note.
	if (o_ptr->discount && !n.len) {
		n.num(o_ptr->discount);
		n.str(d.english ? "% off" : "%引き");
	}

	if (n.len) {
		// Text and notes together are held to 75 bytes, and " {" and "}" add 3, so 78 bytes pass
		// the final cut at 79 with the closing brace in place. For a text of 60 bytes the notes
		// get 15. From 75 on the room is 0.
		size_t used = (t.len < DESC_NOTE_COL) ? t.len : DESC_NOTE_COL;
		size_t room = boundary_within(notes, DESC_NOTE_COL - used);
		t.str(" {");
		t.put(notes, room);
		t.str("}");
	}
}

// Builds the name from left to right: template, prefix, expanded template, names, then the figures
// that mode asks for, where each higher mode adds to the lower ones. All steps append to one
// working text, so their order here is the order on screen. buf needs at least 80 bytes.
void object_desc(char *buf, const object_type *o_ptr, int pref, int mode)
{
	desc_state d;
	desc_start(d, o_ptr);
	if (!desc_base_name(d, o_ptr, buf)) return;

	// Some kinds go by their full name once known, which replaces the template but leaves modstr
	// and the joiner as they were.
	if (d.known && d.full_name_ok && (d.k_ptr->flags5 & TR5_FULL_NAME)) d.basenm = d.kname;

	char work[DESC_WORK];
	work[0] = '\0';
	desc_text t{ work, 0, sizeof(work) };

	cptr s = d.basenm;
	bool has_amp = (s[0] == '&');
	// The '&' and its space only mark where an article may go, so they are taken off before the
	// text is expanded, whether or not pref asks for a prefix.
	if (has_amp) {
		s++;
		if (*s == ' ') s++;
	}

	if (pref) desc_prefix(d, o_ptr, t, s, has_amp);
	desc_expand(d, o_ptr, t, s);
	if (d.known) desc_names_after(d, o_ptr, t);
	if (mode >= 1) desc_combat(d, o_ptr, t);
	if (mode >= 2) desc_charges(d, o_ptr, t);
	if (mode >= 3) desc_notes(d, o_ptr, t);

	// The cut to 79 bytes falls between characters, so a two-byte character at the edge is dropped
	// whole.
	size_t cut = boundary_within(work, DESC_MAX);
	std::memcpy(buf, work, cut);
	buf[cut] = '\0';
}

// Describes the object as if the player were aware of its kind and knew it. It sets both marks,
// calls object_desc and puts them back, so the object and the kind's shared row are changed during
// the call, and no early return may come in between.
void object_desc_store(char *buf, object_type *o_ptr, int pref, int mode)
{
	// The row is looked up directly, because kind_info gives a const row and aware has to be
	// written. An index without a row gives null, and then only the object's own bit is changed.
	object_kind *k_ptr = (k_info && o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx) ? &k_info[o_ptr->k_idx] : nullptr;
	bool was_aware = k_ptr ? k_ptr->aware : false;
	bool was_known = (o_ptr->ident & IDENT_KNOWN) != 0;

	if (k_ptr) k_ptr->aware = TRUE;
	o_ptr->ident |= IDENT_KNOWN;
	object_desc(buf, o_ptr, pref, mode);
	if (k_ptr) k_ptr->aware = was_aware;
	// Clears just the bit that was added; an object known before keeps it.
	if (!was_known) o_ptr->ident &= ~IDENT_KNOWN;
}
