// Small files of the race, monster and place tables, and a scratch library
// sized for them.
#pragma once

#include "data_fixture.h"

#include "core/option.h"
#include "magic/tables.h"

class DataB : public DataDir {
  protected:
	void SetUp() override
	{
		// The base fixture must come first, as it creates the directories and misc.txt. The limits
		// follow init_misc so that these small sizes have the last word.
		DataDir::SetUp();
		init_misc();
		max_rp_idx = max_rmp_idx = max_c_idx = 4;
		max_mc_idx = 3;
		max_bg_idx = 10;
		// A limit is one more than the highest index: 8 gives records 0 to 7, and 7 is the last N
		// index in R_INFO. A record added beyond it needs a larger limit here.
		max_r_idx = max_re_idx = 8;
		max_f_idx = max_k_idx = max_a_idx = 20;
		max_d_idx = 6;
		max_st_idx = max_ba_idx = max_ow_idx = 6;
		max_wf_idx = 6;
		max_t_idx = 8;
		max_v_idx = 6;
		max_towns = 8;
		max_real_towns = 2;
	}
};

// One text holds several groups, told apart by the first letter. Later lines refer to earlier
// entries by name, as R:C does with Warrior and Mage and S:A with Human, so rename them together;
// OW_INFO uses Human, Mage and Elf too. F lines stand on both sides of R:20:3, and sorting them
// would lose that case. The closing H line has a colon inside its text, so splitting at every
// colon would cut it to "text with".
static const char *const P_INFO =
    "V:2.8.1\n"
    "C:N:0:Warrior\n"
    "C:J:戦士\n"
    "C:D:0:first\n"
    "C:D:0:second\n"
    "C:D:1:Rookie\n"
    "C:D:1:Soldier\n"
    "C:D:2:magic one\n"
    "C:D:2:magic two\n"
    "C:S:3:-2:-2:2:2:-1:10:4\n"
    "C:K:25:18:18:1:14:2:70:55\n"
    "C:X:10:7:10:0:0:0:45:45\n"
    "C:P:9:20\n"
    "C:C:H:n:9000:40:10000\n"
    "C:B:6:30:5\n"
    "C:A:1:Magery Chaos\n"
    "C:A:3:112:wis:1:2:3:4:300:20:64\n"
    "C:M:5:T\n"
    "C:Y:1:2\n"
    "C:E:1:0:0:0:0:0\n"
    "C:O:23:16:1d3\n"
    "C:Z:blink\n"
    "C:G:BEAM | ASTRAL\n"
    "C:F:SPEED\n"
    "C:R:20:3\n"
    "C:F:STR\n"
    "C:N:1:Mage\n"
    "I:\n"
    "R:N:0:Human\n"
    "R:J:人間\n"
    "R:D:first\n"
    "R:D:second\n"
    "R:S:1:2:3:4:5:6:-1\n"
    "R:K:1:2:3:4:5:6:7:8\n"
    "R:P:10:100:2:1\n"
    "R:M:14:6:72:6:180:25:66:4:150:20\n"
    "R:C:Warrior Mage\n"
    "R:G:UNDEAD\n"
    "R:E:1:1:1:2:1:1\n"
    "R:F:SEE_INVIS\n"
    "R:R:20:3\n"
    "R:F:FREE_ACT\n"
    "R:Z:blink\n"
    "R:N:1:Elf\n"
    "I:\n"
    "S:N:0:Winged\n"
    "S:D:A:wings\n"
    "S:S:-1:0:1:2:-1:1:0:100\n"
    "S:P:-1:40:0\n"
    "S:E:0:0:-1:0:0:0\n"
    "S:A:Human\n"
    "S:C:A:Mage\n"
    "S:C:X:Warrior\n"
    "I:\n"
    "M:N:0:y:Fighters\n"
    "M:C:warrior\n"
    "M:N:1:x:Casters\n"
    "H:1:50:1:2:55:text with: colon\n";

// Indexes 5 and 6 are left out on purpose of the numbering, so the table has records without text
// between 4 and 7. The S lines cover a spell without a rate, a rate with a spell, and a rate
// alone. One B line has no dice.
static const char *const R_INFO =
    "V:2.8.1\n"
    "N:1:Scruffy dog\n"
    "J:野良犬\n"
    "G:C:U\n"
    "I:110:1d3:20:1:5\n"
    "W:1:1:0:30\n"
    "E:0:1:0:0:1:4\n"
    "O:10:20:30:40\n"
    "B:BITE:HURT:1d3\n"
    "B:*:HURT:1d1\n"
    "B:CLAW:POISON\n"
    "F:ANIMAL | WILD_ONLY | WILD_TOWN\n"
    "D:A dog\n"
    "D: that barks.\n"
    "N:2:Wizard\n"
    "G:p:r\n"
    "W:10:2:80:100\n"
    "S:BLINK\n"
    "N:3:Witch\n"
    "G:p:v\n"
    "W:12:2:80:100\n"
    "S:1_IN_4 | BLINK\n"
    "F:WILD_TOO\n"
    "N:4:Seer\n"
    "G:p:b\n"
    "W:12:1:80:100\n"
    "S:1_IN_3\n"
    "F:WILD_ONLY | WILD_TOO | UNIQUE\n"
    "N:7:Overwritten\n"
    "G:x:w\n"
    "W:1:1:1:1\n";

// Numbers here carry an operator in front, and a dice field carries one for each half: +1d=4 is +1
// and =4. The second F line has no spaces around its bars, unlike the first, so both spellings get
// read.
static const char *const RE_INFO =
    "V:2.8.1\n"
    "N:1:Shaman\n"
    "J:呪術師\n"
    "G:*:*\n"
    "I:+5:%150d-2:=20:+-2:x1\n"
    "W:+1:5:-10:%200:B\n"
    "B:HIT:FIRE:+1d=4\n"
    "F:R_CHAR_o | R_CHAR_T | ORC\n"
    "H:R_CHAR_p | UNIQUE\n"
    "M:EVIL\n"
    "O:MF_ALL\n"
    "S:1_IN_5 | BLINK\n"
    "T:MF_ALL\n"
    "N:2:Ghost\n"
    "G:G:W\n"
    "F:R_CHAR_a|R_CHAR_b|R_CHAR_c|R_CHAR_d|R_CHAR_e|R_CHAR_f\n"
    "S:HEAL\n";

// Some flags hold numbers inside the word, such as the 3 in FINAL_GUARDIAN_3, so they cannot be
// matched as fixed names alone. The R lines of the first record add up to 100 (70 and 30), as does
// the single one of the second.
static const char *const D_INFO =
    "V:2.8.1\n"
    "N:1:Mines\n"
    "J:鉱山\n"
    "D:Min:first part\n"
    "D:Min: second\n"
    "W:1:40:5:0:14:160\n"
    "L:1:80:2:20:3:0\n"
    "L:50:40:10\n"
    "A:4:70:5:30:6:0:7:8\n"
    "O:10:20:30:40\n"
    "E:2d6:10:FIRE\n"
    "F:CAVE | WILD_10_5__12_7 | FINAL_GUARDIAN_3 | FINAL_OBJECT_2 | FINAL_ARTIFACT_4\n"
    "R:70:1\n"
    "M:R_CHAR_o | ORC\n"
    "R:30:3\n"
    "S:BLINK\n"
    "N:2:Tower\n"
    "D:Tow:\n"
    "W:1:10:1:0:10:100\n"
    "R:100:0\n";

static const char *const ST_INFO =
    "V:2.8.1\n"
    "N:1:General Store\n"
    "J:雑貨屋\n"
    "I:40:Dagger\n"
    "I:10:no such thing\n"
    "T:30:23:4\n"
    "T:20:70:300\n"
    "G:1:U\n"
    "A:1:2:0:0:0:0\n"
    "O:1:2:3:4\n"
    "W:40\n"
    "F:COMMON | MUSEUM\n"
    "N:2:Home\n"
    "W:20\n";

static const char *const BA_INFO =
    "V:2.8.1\n"
    "N:1:Sell\n"
    "J:売る\n"
    "C:10:20:5\n"
    "I:43:1:s\n";

static const char *const OW_INFO =
    "V:2.8.1\n"
    "N:1:Bilbo\n"
    "J:ビルボ\n"
    "I:5000:170:108:5:15\n"
    "C:10:20:5\n"
    "L:Human | Mage Magery\n"
    "H:Elf\n";

// Records 1 and 4 have the same W line under different names, so a search by those values finds
// two candidates.
static const char *const WF_INFO =
    "V:2.8.1\n"
    "N:1:Grass\n"
    "J:草原\n"
    "D:grass\n"
    "W:3:0:0:1:6:.\n"
    "X:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1\n"
    "F:XXX1\n"
    "N:2:Town\n"
    "W:0:1:15:2:1:T\n"
    "N:3:Dungeon\n"
    "W:5:1003:0:3:5:D\n"
    "N:4:Other grass\n"
    "W:3:0:0:1:6:.\n";

static const char *const TR_INFO =
    "V:2.8.1\n"
    "N:1:Trap door\n"
    "J:落とし戸\n"
    "I:5:80:1:2:3:2d8:r\n"
    "D:You fall\n"
    "D: through.\n"
    "F:FLOOR | DOOR\n"
    "F:CHEST | LEVEL2\n"
    "N:2:Odd trap\n"
    "I:1:1:0:0:1:1d1:x\n";

// Q lines and a line without a colon are mixed in, one even before the version line, and must be
// skipped. The last two X numbers give the map's size: 2:3 fits the two rows of three characters.
// The Q line between those rows must not end the map.
static const char *const V_INFO =
    "Q:anything at all\n"
    "V:2.8.1\n"
    "T no colon either\n"
    "N:1:Lesser box\n"
    "X:7:5:2:3\n"
    "Y:1:2:3:4:5:6:7:8:9:10:100000:200000:300000:14:15\n"
    "D:###\n"
    "Q:ignored\n"
    "D:#.#\n"
    "N:2:Greater box\n"
    "X:8:10:1:1\n"
    "D:*\n";
