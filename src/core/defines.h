// Flag words and numbered kinds shared by code, data files and scripts.
// A flag or a number is defined here once; the flag words and the object
// classes are lists (core/list-*.h) that also give the names the data files
// and scripts know them by.
#pragma once

#include "core/h-basic.h"

// Object flag words (TR1_ to TR5_, TRAP2_, ESP_, ETR_)
#include "core/list-object-flags.h"

// Flag words of terrain features, dungeon types, stores, wilderness terrain
// and traps (FF1_, DF1_, SF1_, FTRAP_)
#include "core/list-place-flags.h"

// Object classes (TV_) and the class questions (tval_is_weapon ...)
#include "core/list-tvals.h"

// Projection kinds, written once: each row expands into the constant GF_<name>
// and into the kind table of the effects code (effects/spells1.h), which gives
// the script name, the handlers that act on the kind (grids, objects,
// monsters, the player), its colour rule and its column in the "new" tiles,
// and into the names the terrain and dungeon files give the kinds of damage
// (data/init1: d_info_dtypes; nullptr for a kind they do not name).
// Numbers missing from the list name no kind.
#define GF_KIND_LIST(X) \
	X(ELEC, 1, GF_ON_O | GF_ON_M | GF_ON_P, C3(WHITE, 5, 7, L_BLUE, 3, 4, BLUE), 2, "ELEC") \
	X(POIS, 2, GF_ON_M | GF_ON_P, C2(L_GREEN, 2, 5, GREEN), 3, "POISON") \
	X(ACID, 3, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(L_GREEN, 3, 5, YELLOW), 4, "ACID") \
	X(COLD, 4, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(L_WHITE, 1, 2, WHITE), 1, "COLD") \
	X(FIRE, 5, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C3(YELLOW, 1, 2, L_RED, 3, 4, RED), 0, "FIRE") \
	X(MISSILE, 10, GF_ON_M | GF_ON_P, C1(SLATE), 15, "MISSILE") \
	X(ARROW, 11, GF_ON_M | GF_ON_P, C1(L_UMBER), 15, "ARROW") \
	X(PLASMA, 12, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(L_RED, 4, 5, RED), 11, "PLASMA") \
	X(WATER, 14, GF_ON_G | GF_ON_M | GF_ON_P, C2(BLUE, 3, 4, L_BLUE), 4, "WATER") \
	X(LITE, 15, GF_ON_G | GF_ON_M | GF_ON_P, C2(YELLOW, 3, 4, ORANGE), 6, "LITE") \
	X(DARK, 16, GF_ON_G | GF_ON_M | GF_ON_P, C2(L_DARK, 3, 4, DARK), 7, "DARK") \
	X(LITE_WEAK, 17, GF_ON_G | GF_ON_M, C2(YELLOW, 2, 3, ORANGE), 6, "LITE_WEAK") \
	X(DARK_WEAK, 18, GF_ON_G, C2(L_DARK, 2, 3, DARK), 7, "LITE_DARK") \
	X(SHARDS, 20, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(UMBER, 2, 5, SLATE), 8, "SHARDS") \
	X(SOUND, 21, GF_ON_O | GF_ON_M | GF_ON_P, C2(WHITE, 3, 4, VIOLET), 9, "SOUND") \
	X(CONFUSION, 22, GF_ON_M | GF_ON_P, MH(4), GF_NEW_MH, "CONFUSION") \
	X(FORCE, 23, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(L_WHITE, 2, 5, ORANGE), 9, "FORCE") \
	X(INERTIA, 24, GF_ON_M | GF_ON_P, C2(L_WHITE, 3, 5, SLATE), 9, "INERTIA") \
	X(MANA, 26, GF_ON_O | GF_ON_M | GF_ON_P, C2(VIOLET, 4, 5, L_BLUE), 14, "MANA") \
	X(METEOR, 27, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(UMBER, 2, 3, RED), 0, "METEOR") \
	X(ICE, 28, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(WHITE, 3, 4, L_BLUE), 1, "ICE") \
	X(CHAOS, 30, GF_ON_O | GF_ON_M | GF_ON_P, MH(15), GF_NEW_MH, "CHAOS") \
	X(NETHER, 31, GF_ON_G | GF_ON_M | GF_ON_P, C2(L_DARK, 3, 4, SLATE), 7, "NETHER") \
	X(DISENCHANT, 32, GF_ON_M | GF_ON_P, C2(L_BLUE, 4, 5, VIOLET), 5, "DISENCHANT") \
	X(NEXUS, 33, GF_ON_G | GF_ON_M | GF_ON_P, C2(VIOLET, 3, 5, L_RED), 12, "NEXUS") \
	X(TIME, 34, GF_ON_G | GF_ON_M | GF_ON_P, C2(L_DARK, 1, 2, WHITE), 9, "TIME") \
	X(GRAVITY, 35, GF_ON_M | GF_ON_P, C2(UMBER, 2, 3, L_UMBER), 9, "GRAVITY") \
	X(KILL_WALL, 40, GF_ON_G | GF_ON_M, C1(WHITE), 1, nullptr) \
	X(KILL_DOOR, 41, GF_ON_G | GF_ON_O, C1(WHITE), 1, nullptr) \
	X(KILL_TRAP, 42, GF_ON_G | GF_ON_O, C1(WHITE), 1, nullptr) \
	X(MAKE_WALL, 45, GF_NONE, C1(WHITE), 1, nullptr) \
	X(MAKE_DOOR, 46, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(MAKE_TRAP, 47, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(OLD_CLONE, 51, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(OLD_POLY, 52, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(OLD_HEAL, 53, GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(OLD_SPEED, 54, GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(OLD_SLOW, 55, GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(OLD_CONF, 56, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(OLD_SLEEP, 57, GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(OLD_DRAIN, 58, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(AWAY_UNDEAD, 61, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(AWAY_EVIL, 62, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(AWAY_ALL, 63, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(TURN_UNDEAD, 64, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(TURN_EVIL, 65, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(TURN_ALL, 66, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(DISP_UNDEAD, 67, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(DISP_EVIL, 68, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(DISP_ALL, 69, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(DISP_DEMON, 70, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(DISP_LIVING, 71, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(ROCKET, 72, GF_ON_M | GF_ON_P, C3(L_RED, 1, 2, L_UMBER, 3, 4, RED), 15, "ROCKET") \
	X(NUKE, 73, GF_ON_G | GF_ON_M | GF_ON_P, MH(2), GF_NEW_MH, "NUKE") \
	X(MAKE_GLYPH, 74, GF_ON_G | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(STASIS, 75, GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(STONE_WALL, 76, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(DEATH_RAY, 77, GF_ON_M | GF_ON_P, C1(L_DARK), 7, nullptr) \
	X(STUN, 78, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(HOLY_FIRE, 79, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(WHITE, 4, 5, ORANGE), 0, "HOLY_FIRE") \
	X(HELL_FIRE, 80, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C2(L_DARK, 5, 6, RED), 0, "HELL_FIRE") \
	X(DISINTEGRATE, 81, GF_ON_G | GF_ON_O | GF_ON_M | GF_ON_P, C3(L_DARK, 2, 3, L_UMBER, 1, 2, ORANGE), 5, "DISINTEGRATE") \
	X(CHARM, 82, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(CONTROL_UNDEAD, 83, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(CONTROL_ANIMAL, 84, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(PSI, 85, GF_ON_M | GF_ON_P, C2(L_BLUE, 2, 3, WHITE), 9, nullptr) \
	X(PSI_DRAIN, 86, GF_ON_M, C2(L_BLUE, 2, 3, WHITE), 9, nullptr) \
	X(TELEKINESIS, 87, GF_ON_M, C2(L_BLUE, 2, 3, WHITE), 9, nullptr) \
	X(JAM_DOOR, 88, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(DOMINATION, 89, GF_ON_M, C2(L_BLUE, 2, 3, WHITE), 9, nullptr) \
	X(DISP_GOOD, 90, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(IDENTIFY, 91, GF_ON_O | GF_ON_M | GF_ON_P, C1(WHITE), 1, nullptr) \
	X(RAISE, 92, GF_ON_O | GF_ON_M | GF_ON_P, C1(WHITE), 1, "RAISE") \
	X(STAR_IDENTIFY, 93, GF_ON_O, C1(WHITE), 1, nullptr) \
	X(DESTRUCTION, 94, GF_ON_G, C1(WHITE), 1, "DESTRUCTION") \
	X(STUN_CONF, 95, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(STUN_DAM, 96, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(CONF_DAM, 98, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(STAR_CHARM, 99, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(IMPLOSION, 100, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(LAVA_FLOW, 101, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(FEAR, 102, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(BETWEEN_GATE, 103, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(WINDS_MANA, 104, GF_ON_G, C1(WHITE), 1, nullptr) \
	X(DEATH, 105, GF_ON_M, C1(L_DARK), 1, nullptr) \
	X(CONTROL_DEMON, 106, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(RAISE_DEMON, 107, GF_ON_O, C1(WHITE), 1, nullptr) \
	X(TRAP_DEMONSOUL, 108, GF_ON_M, C1(WHITE), 1, nullptr) \
	X(ATTACK, 109, GF_ON_M, C1(WHITE), 1, nullptr)

enum gf_kind_number {
#define GF_ENUM_ROW(name, number, ...) GF_##name = number,
	GF_KIND_LIST(GF_ENUM_ROW)
#undef GF_ENUM_ROW
};
#define MAX_GF 110

// Projection flags, written once: the constants PROJECT_<name> and the name
// table scripts read (effects/spells1.h).
#define PROJECT_FLAG_LIST(X) \
	X(JUMP, 0x0001) \
	X(BEAM, 0x0002) \
	X(THRU, 0x0004) \
	X(STOP, 0x0008) \
	X(GRID, 0x0010) \
	X(ITEM, 0x0020) \
	X(KILL, 0x0040) \
	X(HIDE, 0x0080) \
	X(VIEWABLE, 0x0100) \
	X(METEOR_SHOWER, 0x0200) \
	X(BLAST, 0x0400) \
	X(PANEL, 0x0800) \
	X(ALL, 0x1000) \
	X(WALL, 0x2000) \
	X(MANA_PATH, 0x4000) \
	X(ABSORB_MANA, 0x8000)

enum project_flag_bit : u32b {
#define PROJECT_ENUM_ROW(name, bit) PROJECT_##name = bit,
	PROJECT_FLAG_LIST(PROJECT_ENUM_ROW)
#undef PROJECT_ENUM_ROW
};

// Sound events (the number sound() and the front end's sound request take)
#define SOUND_HIT 1
#define SOUND_MISS 2
#define SOUND_FLEE 3
#define SOUND_KILL 5
#define SOUND_DEATH 7
#define SOUND_STUDY 8
#define SOUND_TELEPORT 9
#define SOUND_SHOOT 10
#define SOUND_QUAFF 11
#define SOUND_ZAP 12
#define SOUND_TPOTHER 14
#define SOUND_HITWALL 15
#define SOUND_EAT 16
#define SOUND_STORE1 17
#define SOUND_STORE2 18
#define SOUND_STORE3 19
#define SOUND_STORE4 20
#define SOUND_DIG 21
#define SOUND_OPENDOOR 22
#define SOUND_SHUTDOOR 23
#define SOUND_TPLEVEL 24
#define SOUND_SCROLL 25
#define SOUND_BUY 26
#define SOUND_SELL 27
#define SOUND_WARN 28
#define SOUND_N_KILL 30
#define SOUND_BITE 35
#define SOUND_CLAW 36
#define SOUND_BREATH 39
#define SOUND_TOUCH 44
#define SOUND_STING 45
#define SOUND_CRUSH 46
#define SOUND_SLIME 47
#define SOUND_WAIL 48
#define SOUND_ILLEGAL 54
#define SOUND_FAIL 55
#define SOUND_PAIN 59
#define SOUND_DESTITEM 60
#define SOUND_MOAN 61
#define SOUND_SHOW 62
#define SOUND_EXPLODE 64

// Deferred work: notice word
#define PN_COMBINE 0x00000001L
#define PN_REORDER 0x00000002L

// Deferred work: update word
#define PU_BONUS 0x00000001L
#define PU_TORCH 0x00000002L
#define PU_BODY 0x00000004L
#define PU_SANITY 0x00000008L
#define PU_HP 0x00000010L
#define PU_MANA 0x00000020L
#define PU_SPELLS 0x00000040L
#define PU_POWERS 0x00000080L
#define PU_UN_VIEW 0x00010000L
#define PU_UN_LITE 0x00020000L
#define PU_VIEW 0x00100000L
#define PU_LITE 0x00200000L
#define PU_MONSTERS 0x01000000L
#define PU_DISTANCE 0x02000000L
#define PU_FLOW 0x10000000L

// Deferred work: redraw word
#define PR_MISC 0x00000001L
#define PR_TITLE 0x00000002L
#define PR_LEV 0x00000004L
#define PR_EXP 0x00000008L
#define PR_STATS 0x00000010L
#define PR_ARMOR 0x00000020L
#define PR_HP 0x00000040L
#define PR_MANA 0x00000080L
#define PR_GOLD 0x00000100L
#define PR_DEPTH 0x00000200L
#define PR_HEALTH 0x00000800L
#define PR_CUT 0x00001000L
#define PR_STUN 0x00002000L
#define PR_HUNGER 0x00004000L
#define PR_TANK 0x00008000L
#define PR_BLIND 0x00010000L
#define PR_CONFUSED 0x00020000L
#define PR_AFRAID 0x00040000L
#define PR_POISONED 0x00080000L
#define PR_STATE 0x00100000L
#define PR_SPEED 0x00200000L
#define PR_STUDY 0x00400000L
#define PR_SANITY 0x00800000L
#define PR_EXTRA 0x01000000L
#define PR_BASIC 0x02000000L
#define PR_MAP 0x04000000L
#define PR_WIPE 0x08000000L
#define PR_MH 0x10000000L

// Deferred work: window word
#define PW_INVEN 0x00000001L
#define PW_EQUIP 0x00000002L
#define PW_SPELL 0x00000004L
#define PW_PLAYER 0x00000008L
#define PW_M_LIST 0x00000010L
#define PW_IRC 0x00000020L
#define PW_MESSAGE 0x00000040L
#define PW_OVERHEAD 0x00000080L
#define PW_MONSTER 0x00000100L
#define PW_OBJECT 0x00000200L
#define PW_SNAPSHOT 0x00000800L
#define PW_GOLVAR_1 0x00004000L
#define PW_GOLVAR_2 0x00008000L

// Terrain features the code relies on by number (f_info.txt must match).
#define FEAT_NONE 0 // look of a grid never seen
#define FEAT_FLOOR 1
#define FEAT_FOUNTAIN 2
#define FEAT_GLYPH 3
#define FEAT_OPEN 4
#define FEAT_BROKEN 5
#define FEAT_LESS 6 // up staircase
#define FEAT_MORE 7 // down staircase
#define FEAT_QUEST_ENTER 8
#define FEAT_QUEST_EXIT 9
#define FEAT_SHAFT_DOWN 13
#define FEAT_SHAFT_UP 14
#define FEAT_EMPTY_FOUNTAIN 15
#define FEAT_DOOR_HEAD 32 // closed door; 33-39 locked, 40-47 stuck
#define FEAT_DOOR_TAIL 47
#define FEAT_SECRET 48
#define FEAT_RUBBLE 49
#define FEAT_MAGMA 50
#define FEAT_QUARTZ 51
#define FEAT_MAGMA_H 52
#define FEAT_QUARTZ_H 53
#define FEAT_MAGMA_K 54
#define FEAT_QUARTZ_K 55
#define FEAT_WALL_EXTRA 56 // granite
#define FEAT_WALL_INNER 57
#define FEAT_WALL_OUTER 58
#define FEAT_WALL_SOLID 59 // pierced-wall mark, later fill
#define FEAT_PERM_EXTRA 60
#define FEAT_PERM_INNER 61
#define FEAT_PERM_OUTER 62
#define FEAT_PERM_SOLID 63
#define FEAT_MINOR_GLYPH 64 // explosive rune
#define FEAT_PATTERN_START 65
#define FEAT_PATTERN_1 66
#define FEAT_PATTERN_2 67
#define FEAT_PATTERN_3 68
#define FEAT_PATTERN_4 69
#define FEAT_PATTERN_END 70
#define FEAT_PATTERN_OLD 71
#define FEAT_PATTERN_XTRA1 72
#define FEAT_PATTERN_XTRA2 73
#define FEAT_SHOP 74
#define FEAT_SHAL_WATER 84
#define FEAT_DEEP_LAVA 85
#define FEAT_SHAL_LAVA 86
#define FEAT_DARK_PIT 87 // chasm
#define FEAT_ICE_MELT 88
#define FEAT_FELLED_TREE 89
#define FEAT_ICE 90
#define FEAT_DAMAGED_TREE 92
#define FEAT_SCORCHED 93
#define FEAT_TREES 96
#define FEAT_MOUNTAIN 97
#define FEAT_SANDWALL 98
#define FEAT_SANDWALL_H 99
#define FEAT_SANDWALL_K 100
#define FEAT_BETWEEN 160 // gate; 161-171 altars of the deities
#define FEAT_ALTAR_HEAD 161
#define FEAT_ALTAR_TAIL 171
#define FEAT_MARKER 172
#define FEAT_TAINTED_WATER 174
#define FEAT_MON_TRAP 175
#define FEAT_BETWEEN2 176 // quest gate
#define FEAT_GREAT_FIRE 178
#define FEAT_WAY_MORE 179
#define FEAT_WAY_LESS 180
#define FEAT_FIELD 181
#define FEAT_MAGGOT_FIELD 206 // the farmer's field on the overland map while he waits for it
#define FEAT_WORLD_BORDER 182
#define FEAT_DEEP_WATER 187
#define FEAT_GLASS_WALL 188
#define FEAT_ILLUS_WALL 189
#define FEAT_TOWN 203

// Monster race flags (RF1_ to RF9_)
#include "core/list-monster-flags.h"

// ---- constants of the races, monsters, dungeons, stores and maps ----
// Race, race-modifier and class records
#define PY_LEVEL_SLOTS 51 // object flags by character level 0..50
#define PY_MAX_POWERS 4
#define PY_MAX_TITLES 10
#define PY_MAX_START_OBJ 5
#define BODY_PART_KINDS 6 // weapon hands, torso, arms, fingers, heads, legs

// Race and class abilities (PR1_, PR2_: G: lines of the race and class file)
#include "core/list-player-flags.h"

// Monster races and egos
#define MONSTER_BLOWS 4
#define MEGO_CHARS 5 // symbols an ego may need or forbid
#define MEGO_KEEP 127 // an ego colour or symbol that keeps the race's
// How an ego changes a race's number (the two low bits of a packed value).
#define MEGO_ADD 0
#define MEGO_SUB 1
#define MEGO_FIX 2
#define MEGO_PRCT 3
// Monster blow methods and effects, by their number in the race file.
#define RBM_HIT 1
#define RBM_TOUCH 2
#define RBM_PUNCH 3
#define RBM_KICK 4
#define RBM_CLAW 5
#define RBM_BITE 6
#define RBM_STING 7
#define RBM_BUTT 9
#define RBM_CRUSH 10
#define RBM_ENGULF 11
#define RBM_CHARGE 12
#define RBM_CRAWL 13
#define RBM_DROOL 14
#define RBM_SPIT 15
#define RBM_EXPLODE 16
#define RBM_GAZE 17
#define RBM_WAIL 18
#define RBM_SPORE 19
#define RBM_BEG 21
#define RBM_INSULT 22
#define RBM_MOAN 23
#define RBM_SHOW 24
#define RBE_HURT 1
#define RBE_POISON 2
#define RBE_UN_BONUS 3
#define RBE_UN_POWER 4
#define RBE_EAT_GOLD 5
#define RBE_EAT_ITEM 6
#define RBE_EAT_FOOD 7
#define RBE_EAT_LITE 8
#define RBE_ACID 9
#define RBE_ELEC 10
#define RBE_FIRE 11
#define RBE_COLD 12
#define RBE_BLIND 13
#define RBE_CONFUSE 14
#define RBE_TERRIFY 15
#define RBE_PARALYZE 16
#define RBE_LOSE_STR 17
#define RBE_LOSE_INT 18
#define RBE_LOSE_WIS 19
#define RBE_LOSE_DEX 20
#define RBE_LOSE_CON 21
#define RBE_LOSE_CHR 22
#define RBE_LOSE_ALL 23
#define RBE_SHATTER 24
#define RBE_EXP_10 25
#define RBE_EXP_20 26
#define RBE_EXP_40 27
#define RBE_EXP_80 28
#define RBE_DISEASE 29
#define RBE_TIME 30
#define RBE_INSANITY 31
#define RBE_HALLU 32
#define RBE_PARASITE 33

// Dungeon types
#define MAX_DUNGEON_RULES 5
#define RULE_CHARS 5
#define DUNGEON_EFFECTS 4
#define MAX_DUNGEON_TOWNS 4
// The dungeon types the game singles out by number (rows of d_info.txt).
#define DUNGEON_WILDERNESS 0 // the surface
#define DUNGEON_UNDERCROFT 1 // its floors serve the surface too
#define DUNGEON_HOLLOW_KEEP 2 // magma and quartz streamers
#define DUNGEON_DREAD_SPIRE 3 // magma and quartz streamers; the last foe waits on its level 99
#define DUNGEON_GLOAMDEEP 4 // where every character starts and recalls to
#define DUNGEON_STARFALL_ABYSS 8 // where a star-fallen character wakes
#define DUNGEON_BARROW_FENS 18 // a quest's dungeon, holding levels 26 to 34
#define DUNGEON_IRON_HALLS 23 // a quest's dungeon, at least three levels deep
#define DUNGEON_ROAD_OF_DOOM 28 // the death-fate dungeon: no stairs, objects or gold, fierce monsters

// Stores, owners and towns
#define STORE_TABLE_MAX 56
#define STORE_MAX_KEEP 24 // most objects a store kind may hold
#define STORE_OWNERS 4
#define STORE_ACTIONS 6
#define STORE_ANY_TVAL 10000 // a stock entry of 10000 + tval: any kind of that class
#define MUSEUM_STOCK_FACTOR 50

// Wilderness
#define MAX_WILD_TERRAIN 18
#define WILD_DUNGEON_ENTRANCE 1000 // an entrance of 1000 + n leads to dungeon type n
// ---- end ----

// Item numbers: 0..22 the pack, 23 the overflow slot, 24..51 the equipment
// (several slots of a kind follow each other), a negative number -i the
// floor object i of o_list.
#define INVEN_PACK 23
#define INVEN_WIELD 24 // three weapon slots
#define INVEN_BOW 27
#define INVEN_RING 28 // six
#define INVEN_NECK 34 // two
#define INVEN_LITE 36
#define INVEN_BODY 37
#define INVEN_OUTER 38
#define INVEN_ARM 39 // three
#define INVEN_HEAD 42 // two
#define INVEN_HANDS 44 // three
#define INVEN_FEET 47 // two
#define INVEN_CARRY 49
#define INVEN_AMMO 50
#define INVEN_TOOL 51
#define INVEN_TOTAL 52
