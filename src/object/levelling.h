// Sentient weapons: the levels they rise through with their experience, and
// the flag groups (domains such as fire or magic) whose abilities they learn.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#define MAX_FLAG_GROUP 12

// One domain a weapon can open: what it costs in points and the abilities
// it can teach, word by word.
struct flags_group {
	char name[30]; // shown in Japanese
	char ename[30]; // shown in English (and in the learning messages)
	byte color; // TERM_ colour
	byte price; // points of pval2 it costs to open
	u32b flags1;
	u32b flags2;
	u32b flags3;
	u32b flags4;
	u32b esp;
};

extern const flags_group flags_groups[MAX_FLAG_GROUP];

// Highest experience an object can hold.
#define MAX_OBJ_EXP 99999999L

// One level's improvement of a weapon of a levelling class.
void object_gain_level(object_type *o_ptr);
// Opens one new group the weapon can afford with its points.
void gain_flag_group(object_type *o_ptr, bool silent);
// Teaches one ability of an open group.
void gain_flag_group_flag(object_type *o_ptr, bool silent);
// One ability bit of the group's mask for word w (0 flags1, 1 flags2,
// 2 flags3, 3 flags4, 4 esp) that the object lacks, or 0.
u32b get_flag(const object_type *o_ptr, int grp, int w);
// Raises the object's elevel as far as its experience allows.
void check_experience_obj(object_type *o_ptr);
