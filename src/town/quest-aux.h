// What the quest files share and nothing else reads: the checks of the
// hooks' arguments, the builders of quest levels and quest rooms from their
// map files, grid searches, the quests' monsters and their rewards.
#pragma once

#include "core/h-basic.h"

struct monster_type;
struct object_type;

// Random tries of a grid search.
#define QUEST_GRID_TRIES 10000

// ---- Arguments ----

// The live monster of a hook's monster argument, or none.
monster_type *quest_monster(int m_idx);
// Whether the monster argument is a live monster of the race with that
// English name.
bool quest_monster_is(int m_idx, cptr name);
// The object of a hook's item argument: a pack or equipment slot, or minus
// an index of the object list; none when it holds nothing.
object_type *quest_object(int item);
// Whether the player is on the quest's own level.
bool quest_level_is(int q_idx);

// ---- Levels and rooms ----

// A quest level from its map file (start (2, 2)), as every quest level is
// built: the whole level permanent wall, the quest's depth, the place's
// monsters; the end row and column the interpreter reached. FALSE when
// the file did not read.
bool quest_level_from_map(int q_idx, cptr file, bool full, int *end_y, int *end_x);
// The rows and columns of a map file drawn from (y0, x0), nothing placed.
void quest_map_size(cptr file, int y0, int x0, int *end_y, int *end_x);
// The map file as a room in place of a plain room near the block: its
// rectangle lit on floor with an outer wall round it, drawn from (*y1, *x1)
// to the end the interpreter reached. FALSE when no room could be reserved.
bool quest_map_room(cptr file, int by0, int bx0, int *y1, int *x1, int *end_y, int *end_x);

// Open floor that is no monster trap, holds no monster and is not the
// player's grid.
bool quest_free_grid(int y, int x);
// Up to QUEST_GRID_TRIES grids at y0 + a draw below ny, x0 + a draw below
// nx, until a free one (out of the player's sight too when unseen) turns
// up: TRUE with it, FALSE with the last grid tried.
bool quest_find_grid(int *yp, int *xp, int y0, int ny, int x0, int nx, bool unseen);
// Every grid of the 3 by 3 block round the grid that lies inside the level
// becomes floor.
void quest_clear_block(int y, int x);

// ---- Monsters ----

// A monster of the race placed awake, without an ego, on the side given,
// allowed where the race is otherwise kept out; its index, or 0.
s16b quest_place(int y, int x, int r_idx, int status);
// The same by English name.
s16b quest_place_named(int y, int x, cptr name, int status);
// The monsters on the level whose side is at most max_status.
int quest_count_sides(int max_status);
// Whether the race of that English name is dead for good.
bool quest_race_dead(cptr name);
// A made object into what the monster carries: FALSE when the object list
// is full (the object is then lost).
bool quest_monster_carry(int m_idx, object_type *forge);

// ---- Rewards ----

// A new object of the kind, one item: FALSE when the kind is missing.
bool quest_object_new(object_type *o_ptr, int tval, int sval);
// Made aware and known, with the given ident bits added.
void quest_object_know(object_type *o_ptr, byte ident);
// Into the pack; when the pack cannot take it, onto the floor at the
// player's feet rather than lost.
void quest_give(object_type *o_ptr);
// A new object of the kind, aware and known with the ident bits, given.
void quest_give_kind(int tval, int sval, int number, byte ident);
// One item less in the pack or equipment slot, the rest described and the
// slot tidied.
void quest_use_one(int item);

// Lines of a building's reply from the row, in the colour.
void quest_bldg_lines(byte attr, int row, cptr const *lines, int n);
