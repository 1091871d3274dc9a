// The surface: wilderness areas drawn at full size, the reduced overland
// map, travel between the two, and the towns found inside dungeon levels.
//
// A local area is one cell of wild_map drawn over the whole 66 x 198 level
// from a height field seeded by the cell, so it looks the same at every
// visit; its outer ring is permanent wall that mimics the neighbouring
// areas' terrain. The overland map shows one grid per cell.
// drop_from_wild is declared with the level grid (map/cave.h).
#pragma once

#include "core/h-basic.h"
#include "map/cave.h"

// The edges of the eight neighbouring areas, kept while an area is made.
struct border_type {
	byte north[MAX_WID];
	byte south[MAX_WID];
	byte east[MAX_HGT];
	byte west[MAX_HGT];
	byte north_west;
	byte north_east;
	byte south_west;
	byte south_east;
};
extern border_type border;

// The last area made was a random encounter.
extern bool ambush_flag;


// Daylight on the surface (the first half of each day's turns).
bool surface_daylight(void);

// Makes the area at overland row y, column x on the level grid (its
// terrain, town map, roads and entrance) and returns its open floor grids
// (at least 1). A corner area draws only its four corner grids.
int generate_area(int y, int x, bool corner);

// The grid of the staircase into a dungeon in the area at overland row wy,
// column wx; FALSE when the area has none.
bool area_entrance_grid(int wy, int wx, int *y, int *x);

// The wilderness terrain of the overland cell the player is in (on the
// overland map, the one under the player), or none off the surface.
const wilderness_terrain *player_overland_terrain(void);

// The local level of the player's area; with refresh no monsters are added.
void wilderness_gen(int refresh);

// The reduced overland map.
void wilderness_gen_small(void);

// Marks overland cells known: with h 0 the cells closer than w to (y, x),
// else the h by w rectangle from (y, x).
void reveal_wilderness_around_player(int y, int x, int h, int w);

// Switches between the local area and the overland map (the level is made
// again in the new mode).
void change_wild_mode(void);

// Dungeon towns: the store kinds a town may show, into shops (max_st_idx
// entries); returns how many.
int get_shops(int *shops);

// Races a dungeon town's people are drawn from.
bool create_townpeople_hook(int r_idx);

// Towns inside dungeon levels (declared with the generator: town_gen).
