// The object classes (tval), written once, with the class each belongs to.
// The list expands into the constants TV_<name>, the class questions below
// and the script constants.
//
//   TV(number, name, classes, scripts)
//
// classes: TVC_ bits. A weapon is what is fought or shot with (boomerangs,
// shots, arrows, bolts, bows, diggers, hafted weapons, polearms, swords and
// axes); a missile is ammunition (also a weapon); an armour is worn for
// armour class (boots to dragon armour). Mage staffs and daemon books fight
// like weapons too, but belong to no class: the few callers that treat
// them as weapons say so. scripts: S when scripts have the constant.
#pragma once

#include "core/h-basic.h"
#include "core/list-flags.h"

#include <array>

inline constexpr byte TVC_WEAPON = 0x01;
inline constexpr byte TVC_MISSILE = 0x02;
inline constexpr byte TVC_ARMOUR = 0x04;

// clang-format off
#define TVAL_LIST(TV) \
	TV(1, SKELETON, 0, S) \
	TV(2, BOTTLE, 0, S) \
	TV(3, FIRESTONE, 0, S) \
	TV(4, BATERIE, 0, S) \
	TV(5, SPIKE, 0, S) \
	TV(6, MSTAFF, 0, S) \
	TV(7, CHEST, 0, S) \
	TV(8, PARCHEMENT, 0, S) \
	TV(9, CORPSE, 0, S) \
	TV(10, EGG, 0, S) \
	TV(11, JUNK, 0, S) \
	TV(12, TOOL, 0, S) \
	TV(14, INSTRUMENT, 0, S) \
	TV(15, BOOMERANG, TVC_WEAPON, S) \
	TV(16, SHOT, TVC_WEAPON | TVC_MISSILE, S) \
	TV(17, ARROW, TVC_WEAPON | TVC_MISSILE, S) \
	TV(18, BOLT, TVC_WEAPON | TVC_MISSILE, S) \
	TV(19, BOW, TVC_WEAPON, S) \
	TV(20, DIGGING, TVC_WEAPON, S) \
	TV(21, HAFTED, TVC_WEAPON, S) \
	TV(22, POLEARM, TVC_WEAPON, S) \
	TV(23, SWORD, TVC_WEAPON, S) \
	TV(24, AXE, TVC_WEAPON, S) \
	TV(30, BOOTS, TVC_ARMOUR, S) \
	TV(31, GLOVES, TVC_ARMOUR, S) \
	TV(32, HELM, TVC_ARMOUR, S) \
	TV(33, CROWN, TVC_ARMOUR, S) \
	TV(34, SHIELD, TVC_ARMOUR, S) \
	TV(35, CLOAK, TVC_ARMOUR, S) \
	TV(36, SOFT_ARMOR, TVC_ARMOUR, S) \
	TV(37, HARD_ARMOR, TVC_ARMOUR, S) \
	TV(38, DRAG_ARMOR, TVC_ARMOUR, S) \
	TV(39, LITE, 0, S) \
	TV(40, AMULET, 0, S) \
	TV(45, RING, 0, S) \
	TV(46, TRAPKIT, 0, S) \
	TV(54, TOTEM, 0, N) \
	TV(55, STAFF, 0, S) \
	TV(65, WAND, 0, S) \
	TV(66, ROD, 0, S) \
	TV(67, ROD_MAIN, 0, S) \
	TV(70, SCROLL, 0, S) \
	TV(71, POTION, 0, S) \
	TV(72, POTION2, 0, S) \
	TV(77, FLASK, 0, S) \
	TV(80, FOOD, 0, S) \
	TV(99, HYPNOS, 0, S) \
	TV(100, GOLD, 0, S) \
	TV(102, RANDART, 0, S) \
	TV(104, RUNE1, 0, S) \
	TV(105, RUNE2, 0, S) \
	TV(111, VALARIN_BOOK, 0, S) \
	TV(112, MAGERY_BOOK, 0, S) \
	TV(113, SHADOW_BOOK, 0, S) \
	TV(114, CHAOS_BOOK, 0, S) \
	TV(115, NETHER_BOOK, 0, S) \
	TV(116, CRUSADE_BOOK, 0, S) \
	TV(117, SIGALDRY_BOOK, 0, S) \
	TV(118, SYMBIOTIC_BOOK, 0, S) \
	TV(119, MUSIC_BOOK, 0, S) \
	TV(120, MAGIC_BOOK, 0, S) \
	TV(121, PRAYER_BOOK, 0, S) \
	TV(122, ILLUSION_BOOK, 0, S) \
	TV(123, TRIBAL_BOOK, 0, S) \
	TV(124, DRUID_BOOK, 0, S) \
	TV(125, DAEMON_BOOK, 0, S) \
	TV(126, SPIRIT_BOOK, 0, S)
// clang-format on

#define TV_CONSTANT(number, name, classes, scripts) inline constexpr int TV_##name = number;
TVAL_LIST(TV_CONSTANT)
#undef TV_CONSTANT

// The classes of every tval (0 for a number that names no class).
inline constexpr std::array<byte, 256> tval_classes = [] {
	std::array<byte, 256> t{};
#define TV_CLASSES(number, name, classes, scripts) t[number] = (byte)(classes);
	TVAL_LIST(TV_CLASSES)
#undef TV_CLASSES
	return t;
}();

constexpr byte tval_class(int tval) { return tval >= 0 && tval < 256 ? tval_classes[(size_t)tval] : 0; }
constexpr bool tval_is_weapon(int tval) { return tval_class(tval) & TVC_WEAPON; }
constexpr bool tval_is_missile(int tval) { return tval_class(tval) & TVC_MISSILE; }
constexpr bool tval_is_armour(int tval) { return tval_class(tval) & TVC_ARMOUR; }

// Script constant rows ({ "TV_SWORD", TV_SWORD }) of the classes scripts see.
#define TV_SCRIPT_CONSTANT(number, name, classes, scripts) LIST_SCRIPT_##scripts("TV_" #name, TV_##name)
