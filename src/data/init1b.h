// Parsers of the races and classes, monster races and egos, dungeon types,
// stores, building actions, store owners, wilderness terrain, traps and
// vaults, with the flag-name tables and name lookups they share.
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

#include <cstdio>

// ---- Flag and blow names ----
extern cptr const player_race_flags1[32];
extern cptr const player_race_flags2[32];
extern cptr const r_info_flags1[32];
extern cptr const r_info_flags2[32];
extern cptr const r_info_flags3[32];
extern cptr const r_info_flags4[32];
extern cptr const r_info_flags5[32];
extern cptr const r_info_flags6[32];
extern cptr const r_info_flags7[32];
extern cptr const r_info_flags8[32];
extern cptr const r_info_flags9[32];
extern cptr const d_info_flags1[32];
extern cptr const st_info_flags1[32];
extern cptr const wf_info_flags1[32];
extern cptr const t_info_flags[32];

// Blow methods and effects by number, each list ended by a null entry.
extern cptr const r_info_blow_method[];
extern cptr const r_info_blow_effect[];

// ---- The parsers ----
errr init_player_info_txt(FILE *fp, char *buf);
errr init_r_info_txt(FILE *fp, char *buf);
errr init_re_info_txt(FILE *fp, char *buf);
errr init_d_info_txt(FILE *fp, char *buf);
errr init_st_info_txt(FILE *fp, char *buf);
errr init_ba_info_txt(FILE *fp, char *buf);
errr init_ow_info_txt(FILE *fp, char *buf);
errr init_wf_info_txt(FILE *fp, char *buf);
errr init_t_info_txt(FILE *fp, char *buf);
// With start the parse begins afresh; without it, it carries on into the
// tables an earlier call left.
errr init_v_info_txt(FILE *fp, char *buf, bool start);

// ---- Name lookups (0, or 1 after their message) ----

// The race and class ability names of G: lines into two words.
errr grab_one_player_race_flag(u32b *f1, u32b *f2, cptr what);
// A class, race or realm by its English name, exactly, into a two-word set.
errr grab_one_class_flag(u32b *choice, cptr what);
errr grab_one_race_allow_flag(u32b *choice, cptr what);
errr grab_one_player_realm_flag(u32b *choice, cptr what);

// Monster flag names of the words 1, 2, 3, 7, 8, 9 and of the spell words
// 4, 5, 6 into the given words; true when found (no message).
bool grab_basic_monster_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f7, u32b *f8, u32b *f9, cptr what);
bool grab_spell_monster_flag(u32b *f4, u32b *f5, u32b *f6, cptr what);

errr grab_one_basic_flag(monster_race *r_ptr, cptr what);
errr grab_one_spell_flag(monster_race *r_ptr, cptr what);

// The code of an ego modifier character (+ - = %); 0 after a message for any other.
byte monster_ego_modify(char c);

errr grab_one_dungeon_flag(dungeon_kind *d_ptr, cptr what);
errr grab_one_basic_monster_flag(dungeon_kind *d_ptr, cptr what, int rule);
errr grab_one_spell_monster_flag(dungeon_kind *d_ptr, cptr what, int rule);
errr grab_one_store_flag(store_kind *st_ptr, cptr what);
// which: 1 for the liked (L:) lists, 0 for the hated (H:) ones.
errr grab_one_race_flag(store_owner *ow_ptr, int which, cptr what);
errr grab_one_wf_info_flag(wilderness_terrain *wf_ptr, cptr what);
errr grab_one_trap_type_flag(trap_kind *t_ptr, cptr what);

// True when an overland entrance is 0, an existing town or an existing dungeon type.
bool wild_entrance_ok(s32b entrance);

// ---- A service of the objects the store file uses ----

// The first object kind with that class and sub-kind, 0 when none.
s16b lookup_kind(int tval, int sval);
