// Fractal caves and caverns, random vaults and blob rooms.
#include "map/generate.h"

#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/traps.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "object/make.h"
#include "player/player.h"

#include <cstdlib>
#include <vector>

// The table is indexed by a roll of 0 to 99, so a feature filling 30 of its first 100 entries is
// drawn 30 times in a hundred. rand_fill works the same way for the rock between rooms.
static inline int rand_floor() { return floor_type[rand_int(100)]; }
static inline int rand_fill() { return fill_type[rand_int(100)]; }

// ---- The height map ----

// Heights live in the feature bytes while the map is made; 255 is unset.
static int hmap_y0, hmap_x0, hmap_xhsize, hmap_yhsize, hmap_xsize, hmap_ysize, hmap_cutoff;

// Takes x before y, while cave is indexed by row first. Grid (0, 0) is the top left corner of the
// box and (hmap_xhsize, hmap_yhsize) its centre. There is no bounds test here: generate_hmap tests
// the whole box before its first use.
static inline cave_grid &hgrid(int x, int y)
{
	return cave[hmap_y0 - hmap_yhsize + y][hmap_x0 - hmap_xhsize + x];
}

// The first height written to a grid stays, since any value but 255 counts as set. On the border
// of the box a height at or under the cutoff is lifted just above it, so with a cutoff of 20 a
// border value of 15 becomes 21 and reads as wall.
static void store_height(int x, int y, int val)
{
	if ((x == 0 || y == 0 || x == hmap_xsize || y == hmap_ysize) && val <= hmap_cutoff) val = hmap_cutoff + 1;
	cave_grid &g = hgrid(x, y);
	if (g.feat != 255) return;
	g.feat = (byte)val;
}

// A grid not set yet gets its height: while the steps are coarse a fresh
// one, later the mean of its neighbours moved by a random offset (the
// centre of a square scales its offset its own way).
static void step_height(int x, int y, bool fresh, int maxsize, int mean, int step2, int hstep2, int roug, bool centre)
{
	if (hgrid(x, y).feat != 255) return;
	int v;
	if (fresh) {
		v = randint(maxsize);
	} else {
		int r = randint(step2);
		// With step2 8, hstep2 4 and roug 16 the plain offset runs from -3 to 4. The centre form
		// divides before it multiplies by roug, so it is zero until r is at least 12 away from
		// hstep2.
		v = mean + (centre ? ((r - hstep2) * 22 / 256) * roug : (r - hstep2) * roug / 16);
	}
	// The mask fits the height into a feature byte, and a negative one wraps to a large one: -3 is
	// stored as 253.
	store_height(x, y, v & 0xFF);
}

// Makes the heights by repeated halving: the corners and the centre are seeded, then each round
// sets the points midway between those of the coarser lattice. The heights stay in the feature
// bytes for generate_fracave, which has to be called next with the same box and cutoff.
void generate_hmap(int y0, int x0, int xsiz, int ysiz, int grd, int roug, int cutoff)
{
	// The upper limit keeps coordinates and maxsize within a byte and below the unset mark 255.
	// The sizes are then rounded down to even, so 21 becomes 20, and the centre lies the same
	// distance from both sides.
	if (xsiz > 254) xsiz = 254;
	if (xsiz < 4) xsiz = 4;
	if (ysiz > 254) ysiz = 254;
	if (ysiz < 4) ysiz = 4;

	int xhsize = xsiz / 2, yhsize = ysiz / 2;
	int xsize = xhsize * 2, ysize = yhsize * 2;
	int maxsize = (xsize > ysize) ? xsize : ysize;

	hmap_y0 = y0;
	hmap_x0 = x0;
	hmap_xhsize = xhsize;
	hmap_yhsize = yhsize;
	hmap_xsize = xsize;
	hmap_ysize = ysize;
	hmap_cutoff = cutoff;

	// A map that would leave the level is refused whole (all stays as it is).
	if (y0 - yhsize < 0 || x0 - xhsize < 0 || y0 - yhsize + ysize >= MAX_HGT || x0 - xhsize + xsize >= MAX_WID) return;

	// Both loops include the far edge, so the box covers xsize + 1 by ysize + 1 grids. CAVE_VAULT
	// is cleared because the flood uses it as its visited mark; a grid still carrying it would be
	// skipped.
	for (int i = 0; i <= xsize; i++) {
		for (int j = 0; j <= ysize; j++) {
			cave_grid &g = hgrid(i, j);
			g.feat = 255;
			g.info &= ~CAVE_VAULT;
		}
	}

	// The seeds go in before the rounds because the first write wins. High corners pull the rim
	// towards wall, and height 0 in the middle lies at or below any cutoff that is not negative,
	// which gives the flood an open place to start.
	store_height(0, 0, maxsize);
	store_height(0, ysize, maxsize);
	store_height(xsize, 0, maxsize);
	store_height(xsize, ysize, maxsize);
	store_height(xhsize, yhsize, 0);

	// Steps are kept in 1/256ths of a grid so that halving an uneven size does not lose its
	// fraction. A size of 10 gives half-steps of 5, 2.5, 1.25 and 0.625 grids, and the rounds end
	// once both half-steps are at most one grid.
	int xstep = xsize * 256, xhstep = xsize * 256;
	int ystep = ysize * 256, yhstep = ysize * 256;
	int xxsize = xsize * 256, yysize = ysize * 256;

	auto h = [](int x, int y) { return (int)hgrid(x, y).feat; };

	while (xhstep > 256 || yhstep > 256) {
		xstep = xhstep;
		xhstep /= 2;
		ystep = yhstep;
		yhstep /= 2;
		int xstep2 = xstep / 256, xhstep2 = xhstep / 256;
		int ystep2 = ystep / 256, yhstep2 = yhstep / 256;

		// Points midway along x on the rows of the coarser lattice. The two neighbours averaged
		// here lie a half-step to either side, on points that the corners or earlier rounds have
		// already dealt with.
		for (int i = xhstep; i <= xxsize - xhstep; i += xstep) {
			for (int j = 0; j <= yysize; j += ystep) {
				int jj = j / 256;
				int mean = (h((i - xhstep) / 256, jj) + h((i + xhstep) / 256, jj)) / 2;
				// The grid step grd decides how long heights stay purely random. For xsize 64 and
				// grd 4, the half-steps 32, 16 and 8 draw fresh heights, while 4, 2 and 1 use the
				// mean. A larger grd hands over to the means sooner.
				step_height(i / 256, jj, xhstep2 > grd, maxsize, mean, xstep2, xhstep2, roug, FALSE);
			}
		}

		for (int j = yhstep; j <= yysize - yhstep; j += ystep) {
			for (int i = 0; i <= xxsize; i += xstep) {
				int ii = i / 256;
				int mean = (h(ii, (j - yhstep) / 256) + h(ii, (j + yhstep) / 256)) / 2;
				// Freshness is judged by the x half-step here too, so the three passes of a round
				// change over from fresh heights to means together, even in a box that is not
				// square.
				step_height(ii, j / 256, xhstep2 > grd, maxsize, mean, ystep2, yhstep2, roug, FALSE);
			}
		}

		// The centres of the squares take the mean of four corners, which belong to the coarser
		// lattice and so do not depend on the two passes above.
		for (int i = xhstep; i <= xxsize - xhstep; i += xstep) {
			for (int j = yhstep; j <= yysize - yhstep; j += ystep) {
				int xm = (i - xhstep) / 256, xp = (i + xhstep) / 256;
				int ym = (j - yhstep) / 256, yp = (j + yhstep) / 256;
				int mean = (h(xm, ym) + h(xp, ym) + h(xm, yp) + h(xp, yp)) / 4;
				step_height(i / 256, j / 256, xhstep2 > grd, maxsize, mean, xstep2, xhstep2, roug, TRUE);
			}
		}
	}
}

// ---- The flood ----

static int frac_y0, frac_x0, frac_xhsize, frac_yhsize, frac_xsiz, frac_ysiz, frac_cutoff;

// The same mapping as hgrid, but through the flood's own box. The two boxes must agree, or the
// flood would read ordinary features as heights.
static inline cave_grid &fgrid(int x, int y)
{
	return cave[frac_y0 - frac_yhsize + y][frac_x0 - frac_xhsize + x];
}

// Decides a grid once and turns its height into a real feature: with a cutoff of 30, height 30
// becomes floor and 31 outer wall. The CAVE_VAULT mark has to stop a second look, because the byte
// then holds a feature number and comparing that with the cutoff would mean nothing.
static bool hack_isnt_wall(int x, int y)
{
	cave_grid &g = fgrid(x, y);
	if (g.info & CAVE_VAULT) return FALSE;
	g.info |= CAVE_VAULT;
	if (g.feat <= frac_cutoff) {
		g.feat = (byte)rand_floor();
		return TRUE;
	}
	g.feat = (byte)feat_wall_outer;
	return FALSE;
}

// The flood from the centre, with an explicit stack in the order a
// recursive walk would visit the grids.
static void fill_hack(int x0, int y0, int *amount)
{
	// A frame is a grid and the next offset to try around it, j running along the row inside i,
	// both from -1 to 1. The offset 0, 0 is included, which is how the starting grid itself comes
	// to be decided and counted.
	struct frame {
		byte x, y;
		signed char i, j;
	};
	std::vector<frame> stack;
	stack.reserve(512);
	stack.push_back({ (byte)x0, (byte)y0, -1, -1 });
	while (!stack.empty()) {
		frame &f = stack.back();
		if (f.i > 1) {
			stack.pop_back();
			continue;
		}
		int x = f.x + f.j, y = f.y + f.i;
		// The frame is moved on before anything is pushed. push_back may move the vector's storage
		// and leave f dangling, so f must not be touched after it.
		if (++f.j > 1) {
			f.j = -1;
			f.i++;
		}
		// Border grids are marked but not entered, so the flood cannot step outside the box. They
		// keep their height until generate_fracave replaces it.
		if (x == 0 || y == 0 || x == frac_xsiz || y == frac_ysiz) {
			fgrid(x, y).info |= CAVE_VAULT;
		} else if (hack_isnt_wall(x, y)) {
			(*amount)++;
			stack.push_back({ (byte)x, (byte)y, -1, -1 });
		}
	}
}

// Floods the heights left by generate_hmap and settles what the flood reached as cave and the rest
// as rock. FALSE asks the caller for new heights and another try; on that path the box has already
// been refilled.
bool generate_fracave(int y0, int x0, int xsize, int ysize, int cutoff, bool light, bool room)
{
	int xhsize = xsize / 2, yhsize = ysize / 2;
	frac_y0 = y0;
	frac_x0 = x0;
	frac_xhsize = xhsize;
	frac_yhsize = yhsize;
	frac_xsiz = xsize;
	frac_ysiz = ysize;
	frac_cutoff = cutoff;

	// generate_hmap refuses the same boxes. The answer is TRUE although nothing was built, which
	// ends the callers' retry loops: the bounds would fail again on each try.
	if (y0 - yhsize < 0 || x0 - xhsize < 0 || y0 - yhsize + ysize >= MAX_HGT || x0 - xhsize + xsize >= MAX_WID)
		return TRUE;

	int amount = 0;
	fill_hack(xhsize, yhsize, &amount);

	// Nine open grids or fewer count as a failure. The box, border included, is filled with rock
	// and loses its marks, so after the last failed try no height is left behind posing as a
	// feature.
	if (amount < 10) {
		for (int x = 0; x <= xsize; x++) {
			for (int y = 0; y <= ysize; y++) {
				cave_grid &g = fgrid(x, y);
				g.feat = (byte)rand_fill();
				g.info &= ~(CAVE_VAULT | CAVE_IN_ROOM);
			}
		}
		return FALSE;
	}

	u16b mark = (light ? CAVE_LIT : 0) | (room ? CAVE_IN_ROOM : 0);
	// A border grid touched by the flood becomes outer wall when this is a room and plain rock
	// otherwise; an untouched one becomes rock. Its visited mark is dropped in either case.
	auto border = [&](int x, int y) {
		cave_grid &g = fgrid(x, y);
		if (g.info & CAVE_VAULT) {
			g.feat = (byte)feat_wall_outer;
			if (light) g.info |= CAVE_LIT;
			if (room) g.info |= CAVE_IN_ROOM;
			else g.feat = (byte)rand_fill();
		} else {
			g.feat = (byte)rand_fill();
		}
		g.info &= ~CAVE_VAULT;
	};
	for (int x = 0; x <= xsize; x++) {
		border(x, 0);
		border(x, ysize);
	}
	// The corners were settled by the loop above. Visiting them again would find the mark gone and
	// turn a room's outer wall into rock, so this loop leaves them out.
	for (int y = 1; y < ysize; y++) {
		border(0, y);
		border(xsize, y);
	}

	for (int x = 1; x < xsize; x++) {
		for (int y = 1; y < ysize; y++) {
			cave_grid &g = fgrid(x, y);
			bool reached = (g.info & CAVE_VAULT) != 0;
			// Grids the flood missed still hold raw heights, so the reached mark is tested before
			// the feature is trusted. A reached grid whose drawn feature lacks FF1_FLOOR goes to
			// the last branch and becomes rock.
			if (reached && (f_info[g.feat].flags1 & FF1_FLOOR) && g.feat != feat_wall_outer) {
				g.info &= ~CAVE_VAULT;
				g.info |= mark;
			} else if (reached && g.feat == feat_wall_outer) {
				g.info &= ~CAVE_VAULT;
				if (light) g.info |= CAVE_LIT;
				if (room) g.info |= CAVE_IN_ROOM;
				else g.feat = (byte)rand_fill();
			} else {
				g.feat = (byte)rand_fill();
				g.info &= ~(CAVE_VAULT | CAVE_IN_ROOM);
			}
		}
	}
	return TRUE;
}

// Parameter draws stop somewhere: a cave that never floods is left as wall.
#define CAVE_TRIES 1000

void build_cavern(void)
{
	// On level 5 the cavern is lit for rolls 5 to 25, that is 21 times in 25. Level 1 is lit every
	// time and levels below 25 stay dark.
	bool light = dun_level <= randint(25);
	// The half sizes double as the centre, so the box starts at row and column 0. A 198 by 66
	// level gives halves 98 and 32 and a box reaching column 196 and row 64, just inside the
	// level.
	int xhsize = (cur_wid - 1) / 2, yhsize = (cur_hgt - 1) / 2;
	int xsize = xhsize * 2, ysize = yhsize * 2;
	int cutoff = xsize / 2;

	bool done = FALSE;
	for (int tries = 0; !done && tries < CAVE_TRIES; tries++) {
		// The caret is exclusive or, not a power: 5, 6, 7 and 8 become 7, 4, 5 and 10.
		int grd = (rand_int(4) + 5) ^ 2;
		int r1 = randint(8);
		int r2 = randint(4);
		generate_hmap(yhsize, xhsize, xsize, ysize, grd, r1 * r2, cutoff);
		done = generate_fracave(yhsize, xhsize, xsize, ysize, cutoff, light, FALSE);
	}
}

// One try at a cave room in its box, with the grid step grd: the roughness
// and the water line are drawn for it.
static bool try_room_cave(int y0, int x0, int xsize, int ysize, int grd, bool light, bool room)
{
	int r1 = randint(8);
	int r2 = randint(4);
	// Each range is a quarter of a side, so a side must be at least 4 for the draws to have a
	// range. A 40 by 20 box gives a cutoff between 4 and 30; the higher it is, the more of the box
	// is open.
	int c1 = rand_int(xsize / 4);
	int c2 = rand_int(ysize / 4);
	int c3 = rand_int(xsize / 4);
	int c4 = rand_int(ysize / 4);
	int cutoff = c1 + c2 + c3 + c4 + 4;
	generate_hmap(y0, x0, xsize, ysize, grd, r1 * r2, cutoff);
	return generate_fracave(y0, x0, xsize, ysize, cutoff, light, room);
}

void build_type10(int by0, int bx0)
{
	// Widths are the even numbers 8 to 50 and heights 8 to 36. Being even, they pass unchanged
	// through the rounding in generate_hmap, while generate_fracave uses the sizes as given.
	int xsize = 2 * rand_int(22) + 8;
	int ysize = 2 * rand_int(15) + 8;

	int x0, y0;
	// One more than each size is asked for because the cave covers both edges of its box, 0 to
	// xsize inclusive.
	if (!room_alloc(xsize + 1, ysize + 1, FALSE, by0, bx0, &x0, &y0)) return;

	bool light = dun_level <= randint(25);
	bool done = FALSE;
	for (int tries = 0; !done && tries < CAVE_TRIES; tries++) {
		// Exclusive or again: the rolls 1, 2, 3 and 4 give the grid steps 3, 0, 1 and 6.
		int grd = randint(4) ^ 2;
		done = try_room_cave(y0, x0, xsize, ysize, grd, light, TRUE);
	}
}

// ---- Random vaults ----

static void vault_monster_at(int y, int x, int lev)
{
	// The level is a global shared with the rest of monster placement, so it is raised for this
	// one call and put back straight after; left raised, it would carry over to later placements.
	s16b old = monster_level;
	monster_level = (s16b)(dun_level + lev);
	(void)place_monster(y, x, TRUE, TRUE);
	monster_level = old;
}

static void vault_object_at(int y, int x, int lev, bool good, bool great)
{
	s16b old = object_level;
	object_level = (s16b)(dun_level + lev);
	place_object(y, x, good, great);
	object_level = old;
}

// Stocks the open grids of a box by distance from its centre: low values, near the middle, bring
// the strongest monsters and good objects, and higher ones milder contents. Mind the argument
// order, both x bounds before both y bounds.
void fill_treasure(int x1, int x2, int y1, int y2, int difficulty)
{
	int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
	// Dividing by the sum of the sides makes the rings scale with the box. In a 20 by 10 box the
	// corner lies at distance 12 of 30, hence 40 before the roll and the difficulty. The floor of
	// 1 avoids dividing by zero for a single grid.
	int size = abs(x2 - x1) + abs(y2 - y1);
	if (size < 1) size = 1;

	for (int x = x1; x <= x2; x++) {
		for (int y = y1; y <= y2; y++) {
			int value = distance(cy, cx, y, x) * 100 / size + randint(10) - difficulty;
			// Some grids ignore their distance and fall into the band of traps and plain objects.
			// At difficulty 5 that takes a roll of 65 or more, 35 in a hundred; at difficulty 10
			// it is 20 in a hundred.
			if (rand_int(100) - difficulty * 3 + 1 > 50) value = 20;

			if (!in_bounds_full(y, x)) continue;
			int feat = cave[y][x].feat;
			if (!((f_info[feat].flags1 & FF1_FLOOR) && in_bounds_inner(y, x)) && feat != FEAT_SHAL_WATER &&
			    feat != FEAT_SHAL_LAVA)
				continue;

			// A negative value needs a difficulty above the 1 to 10 roll, and so occurs near the
			// centre. Here the monster is drawn 40 levels deeper and the object 20 levels deeper
			// than the dungeon level.
			if (value < 0) {
				vault_monster_at(y, x, 40);
				vault_object_at(y, x, 20, TRUE, FALSE);
			} else if (value < 5) {
				vault_monster_at(y, x, 20);
				vault_object_at(y, x, 10, TRUE, FALSE);
			} else if (value < 10) {
				vault_monster_at(y, x, 9);
			} else if (value < 17) {
				// Nothing: a quiet belt between the rings.
			} else if (value < 23) {
				if (rand_int(100) < 25) place_object(y, x, FALSE, FALSE);
				else place_trap(y, x);
			} else if (value < 30) {
				vault_monster_at(y, x, 5);
				place_trap(y, x);
			} else if (value < 40) {
				if (rand_int(100) < 50) vault_monster_at(y, x, 3);
				if (rand_int(100) < 50) vault_object_at(y, x, 7, FALSE, FALSE);
			} else if (value < 50) {
				place_trap(y, x);
			} else {
				// The rolls are chained, so the shares are 20% monster, 40% trap, 20% object and
				// 20% nothing.
				if (rand_int(100) < 20) (void)place_monster(y, x, TRUE, TRUE);
				else if (rand_int(100) < 50) place_trap(y, x);
				else if (rand_int(100) < 50) place_object(y, x, FALSE, FALSE);
			}
		}
	}
}

static inline bool floor_at(int y, int x)
{
	return in_bounds_full(y, x) && (f_info[cave[y][x].feat].flags1 & FF1_FLOOR);
}

static inline bool outer_at(int y, int x)
{
	return in_bounds_full(y, x) && cave[y][x].feat == feat_wall_outer;
}

// Puts a secret door in an outer wall that has floor on both sides and runs on past the grid in
// line. Callers throw many random spots at it, and a spot that does not fit is left unchanged.
// Takes x before y.
void add_door(int x, int y)
{
	if (!outer_at(y, x)) return;
	if (floor_at(y - 1, x) && floor_at(y + 1, x) && outer_at(y, x - 1) && outer_at(y, x + 1)) {
		place_secret_door(y, x);
		// The wall on either side becomes rock. Where that differs from feat_wall_outer, a later
		// try on the neighbouring grid fails its test, so doors do not stand side by side.
		cave[y][x - 1].feat = (byte)rand_fill();
		cave[y][x + 1].feat = (byte)rand_fill();
	} else if (outer_at(y - 1, x) && outer_at(y + 1, x) && floor_at(y, x - 1) && floor_at(y, x + 1)) {
		place_secret_door(y, x);
		cave[y - 1][x].feat = (byte)rand_fill();
		cave[y + 1][x].feat = (byte)rand_fill();
	}
}

// A bent distance that gives vaults irregular outlines, mirrored about both axes since it works on
// absolute differences. Near an axis the shorter side is weighted by h1 / h2; between them 128 /
// 181 stands for one over the square root of two, so 10 by 10 gives 14 before the h4 term. h2 and
// h3 must not be zero.
int dist2(int y1, int x1, int y2, int x2, int h1, int h2, int h3, int h4)
{
	int dx = abs(x2 - x1);
	int dy = abs(y2 - y1);
	if (dy >= 2 * dx) return dy + (dx * h1) / h2;
	if (dx >= 2 * dy) return dx + (dy * h1) / h2;
	// Neither dx nor dy can be zero here: a zero side satisfies one of the two tests above, so the
	// divisions hold.
	return ((dx + dy) * 128) / 181 + h4 * ((dx * dx) / (dy * h3) + (dy * dy) / (dx * h3));
}

void add_outer_wall(int x, int y, int light, int x1, int y1, int x2, int y2)
{
	// An explicit stack in place of one call per grid; the set reached is
	// the same.
	struct spot {
		byte x, y;
	};
	std::vector<spot> stack;
	stack.push_back({ (byte)x, (byte)y });
	while (!stack.empty()) {
		spot s = stack.back();
		stack.pop_back();
		int sx = s.x, sy = s.y;
		if (!in_bounds_inner(sy, sx)) continue;
		cave_grid *c_ptr = &cave[sy][sx];
		// CAVE_IN_ROOM is the visited mark, so a caller must clear it over the area first; a start
		// grid that still has it ends the walk at once.
		if (c_ptr->info & CAVE_IN_ROOM) continue;
		c_ptr->info |= CAVE_IN_ROOM;

		// The walk spreads through floor alone. Walls are reached and marked but not passed, which
		// gives the room an outline one grid thick; features outside the three cases take the room
		// mark and no light.
		if (f_info[c_ptr->feat].flags1 & FF1_FLOOR) {
			for (int i = -1; i <= 1; i++) {
				for (int j = -1; j <= 1; j++) {
					int nx = sx + i, ny = sy + j;
					if (nx >= x1 && nx <= x2 && ny >= y1 && ny <= y2) stack.push_back({ (byte)nx, (byte)ny });
				}
			}
			if (light) c_ptr->info |= CAVE_LIT;
		} else if (c_ptr->feat == FEAT_WALL_EXTRA) {
			c_ptr->feat = (byte)feat_wall_outer;
			if (light) c_ptr->info |= CAVE_LIT;
		} else if (c_ptr->feat == FEAT_PERM_OUTER) {
			if (light) c_ptr->info |= CAVE_LIT;
		}
	}
}

// Scatters ten centres and raises rock along the lines where a grid is about equally far from its
// two nearest ones, which leaves a bubble of floor around each centre.
void build_bubble_vault(int x0, int y0, int xsize, int ysize)
{
	const int BUBBLENUM = 10;
	int cx[BUBBLENUM], cy[BUBBLENUM];
	int xhsize = xsize / 2, yhsize = ysize / 2;

	if (cheat_room) msg_print("Bubble Vault");
	if (xsize < 4 || ysize < 4) return;

	cx[0] = rand_int(xsize - 3) + 2;
	cy[0] = rand_int(ysize - 3) + 2;
	for (int i = 1; i < BUBBLENUM; i++) {
		bool done = FALSE;
		for (int l = 0; !done; l++) {
			// No two centres may share a row or a column, so a narrow box can run out of choices.
			// Nothing has been drawn yet at this point, and giving up leaves the level unchanged.
			if (l >= 1999) return;
			cx[i] = rand_int(xsize - 3) + 2;
			cy[i] = rand_int(ysize - 3) + 2;
			done = TRUE;
			for (int j = 0; j < i; j++)
				if (cx[i] == cx[j] || cy[i] == cy[j]) done = FALSE;
		}
	}

	build_rectangle(y0 - yhsize, x0 - xhsize, y0 - yhsize + ysize - 1, x0 - xhsize + xsize - 1, feat_wall_outer,
	    CAVE_IN_ROOM | CAVE_VAULT);

	for (int x = 1; x < xsize - 1; x++) {
		for (int y = 1; y < ysize - 1; y++) {
			int gy = y0 - yhsize + y, gx = x0 - xhsize + x;
			if (!in_bounds_full(gy, gx)) continue;
			int min1 = distance(y, x, cy[0], cx[0]);
			int min2 = distance(y, x, cy[1], cx[1]);
			if (min1 > min2) {
				int t = min1;
				min1 = min2;
				min2 = t;
			}
			// min1 and min2 hold the nearest and second nearest distances so far. A new nearest
			// has to push the old one into min2 before it is overwritten.
			for (int i = 2; i < BUBBLENUM; i++) {
				int t = distance(y, x, cy[i], cx[i]);
				if (t < min1) {
					min2 = min1;
					min1 = t;
				} else if (t < min2) {
					min2 = t;
				}
			}
			cave_grid *c_ptr = &cave[gy][gx];
			c_ptr->info |= CAVE_IN_ROOM | CAVE_VAULT;
			// Distances 8 and 10 give rock, 8 and 11 give floor. Grids closer than 3 to a centre
			// are floor whatever the second distance, so two near centres do not wall each other
			// up.
			c_ptr->feat = (byte)((min2 - min1 > 2 || min1 < 3) ? rand_floor() : rand_fill());
		}
	}

	for (int i = 0; i < 500; i++) {
		int x = x0 - xhsize + 2 + rand_int(xsize - 3);
		int y = y0 - yhsize + 2 + rand_int(ysize - 3);
		add_door(x, y);
	}

	fill_treasure(x0 - xhsize + 1, x0 - xhsize + xsize - 2, y0 - yhsize + 1, y0 - yhsize + ysize - 2, randint(5));
}

void build_room(int x1, int x2, int y1, int y2)
{
	// Equal bounds on either axis would leave no inside, and the random corners from
	// build_room_vault do coincide at times. Bounds given in reverse are swapped below.
	if (x1 == x2 || y1 == y2) return;
	if (x1 > x2) {
		int t = x1;
		x1 = x2;
		x2 = t;
	}
	if (y1 > y2) {
		int t = y1;
		y1 = y2;
		y2 = t;
	}
	build_rectangle(y1, x1, y2, x2, feat_wall_outer, CAVE_IN_ROOM | CAVE_VAULT);
	for (int x = x1 + 1; x < x2; x++) {
		for (int y = y1 + 1; y < y2; y++) {
			if (!in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			// Just the backdrop laid by build_room_vault is carved, so other features left by an
			// earlier overlapping room survive.
			if (c_ptr->feat == FEAT_WALL_OUTER) c_ptr->feat = (byte)rand_floor();
			c_ptr->info |= CAVE_IN_ROOM | CAVE_VAULT;
		}
	}
}

void convert_extra(int y1, int x1, int y2, int x2)
{
	for (int x = x1; x <= x2; x++)
		for (int y = y1; y <= y2; y++)
			if (in_bounds_full(y, x) && cave[y][x].feat == FEAT_WALL_OUTER) cave[y][x].feat = (byte)rand_fill();
}

void build_room_vault(int x0, int y0, int xsize, int ysize)
{
	int xhsize = xsize / 2, yhsize = ysize / 2;
	int x1 = x0 - xhsize, y1 = y0 - yhsize;
	int x2 = x1 + xsize, y2 = y1 + ysize;

	if (cheat_room) msg_print("Room Vault");

	for (int x = x1; x <= x2; x++) {
		for (int y = y1; y <= y2; y++) {
			if (!in_bounds_full(y, x)) continue;
			cave[y][x].feat = FEAT_WALL_OUTER;
			cave[y][x].info &= ~CAVE_VAULT;
		}
	}

	for (int i = 0; i < 10; i++) {
		// Corners fall on every second grid, so walls of different rooms tend to share lines
		// instead of running side by side.
		int a = rand_int(xhsize);
		int b = rand_int(xhsize);
		int c = rand_int(yhsize);
		int d = rand_int(yhsize);
		build_room(x1 + 2 + 2 * a, x1 + 2 + 2 * b, y1 + 2 + 2 * c, y1 + 2 + 2 * d);
	}

	// The leftover backdrop becomes rock only after the last room, since build_room carves floor
	// out of that very feature.
	convert_extra(y1, x1, y2, x2);

	for (int i = 0; i < 500; i++) {
		int x = x1 + 2 + rand_int(xsize - 2);
		int y = y1 + 2 + rand_int(ysize - 2);
		add_door(x, y);
	}

	fill_treasure(x1 + 1, x2 - 1, y1 + 1, y2 - 1, rand_int(5) + 6);
}

void build_cave_vault(int x0, int y0, int xsiz, int ysiz)
{
	int xhsize = xsiz / 2, yhsize = ysiz / 2;
	int xsize = xhsize * 2, ysize = yhsize * 2;

	if (cheat_room) msg_print("Cave Vault");

	bool light = FALSE, room = TRUE;
	bool done = FALSE;
	for (int tries = 0; !done && tries < CAVE_TRIES; tries++) {
		// Grid steps of 1, 2, 4 or 8.
		int grd = 1 << rand_int(4);
		done = try_room_cave(y0, x0, xsize, ysize, grd, light, room);
	}
	if (!done) return;

	// The vault mark can go on only now: the flood uses the same bit as its visited mark and
	// clears it when it finishes.
	for (int x = 0; x <= xsize; x++) {
		for (int y = 0; y <= ysize; y++) {
			int gy = y0 - yhsize + y, gx = x0 - xhsize + x;
			if (in_bounds_full(gy, gx)) cave[gy][gx].info |= CAVE_VAULT;
		}
	}

	fill_treasure(x0 - xhsize + 1, x0 + xhsize - 1, y0 - yhsize + 1, y0 + yhsize - 1, randint(5));
}

// The maze carver: an explicit stack in the order the recursive walk visits.
void r_visit(int y1, int x1, int y2, int x2, int node, int dir, int *visited)
{
	// The maze has m cells across and n down, two grids apart. With x1 5 and x2 15, m is 6 and
	// node 8 is row 1, column 2, at x 9. visited must hold m * n zeros, and the box must lie on
	// the level, as carving tests no bounds.
	int m = (x2 - x1) / 2 + 1;
	int n = (y2 - y1) / 2 + 1;

	struct frame {
		int node;
		int dir;
		int order[4];
		int next;
	};
	std::vector<frame> stack;

	auto enter = [&](int nd, int d) {
		visited[nd] = 1;
		int y = y1 + 2 * (nd / m), x = x1 + 2 * (nd % m);
		cave[y][x].feat = (byte)rand_floor();

		frame f{ nd, d, { 0, 1, 2, 3 }, 0 };
		// Usually the walk keeps its heading; the cell below is then tried
		// only when that heading is downward.
		if (rand_int(3)) {
			f.order[0] = d;
			for (int i = 1; i < 4; i++) {
				int j = 1 + rand_int(3);
				int t = f.order[i];
				f.order[i] = f.order[j];
				f.order[j] = t;
			}
		} else {
			for (int i = 0; i < 4; i++) {
				int j = rand_int(4);
				int t = f.order[i];
				f.order[i] = f.order[j];
				f.order[j] = t;
			}
			// After a free shuffle the first direction becomes the new heading, which the cells
			// entered from here inherit.
			f.dir = f.order[0];
		}
		stack.push_back(f);
	};

	enter(node, dir);
	while (!stack.empty()) {
		frame &f = stack.back();
		if (f.next >= 4) {
			stack.pop_back();
			continue;
		}
		int d = f.order[f.next++];
		int nd = f.node;
		int row = nd / m, col = nd % m;
		int to = -1;
		switch (d) {
		case 0:
			if (row < n - 1) to = nd + m;
			break;
		case 1:
			if (row > 0) to = nd - m;
			break;
		case 2:
			if (col < m - 1) to = nd + 1;
			break;
		case 3:
			if (col > 0) to = nd - 1;
			break;
		}
		if (to < 0 || visited[to]) continue;
		int ay = y1 + 2 * row, ax = x1 + 2 * col;
		int by = y1 + 2 * (to / m), bx = x1 + 2 * (to % m);
		// Linked cells are two grids apart in one row or column, so their mean is exactly the wall
		// between them: 5 and 7 give 6.
		cave[(ay + by) / 2][(ax + bx) / 2].feat = (byte)rand_floor();
		// The heading is read before the call because enter pushes onto the stack, which may move
		// the frames and make f invalid.
		int fd = f.dir;
		enter(to, fd);
	}
}

void build_maze_vault(int x0, int y0, int xsize, int ysize)
{
	if (cheat_room) msg_print("Maze Vault");

	bool light = dun_level <= randint(25);
	int xhsize = xsize / 2, yhsize = ysize / 2;
	u16b info = CAVE_IN_ROOM | CAVE_VAULT | (light ? CAVE_LIT : 0);

	for (int y = y0 - yhsize; y <= y0 + yhsize; y++) {
		for (int x = x0 - xhsize; x <= x0 + xhsize; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->info |= info;
			bool edge = (x == x0 - xhsize || y == y0 - yhsize || x == x0 + xhsize || y == y0 + yhsize);
			c_ptr->feat = (byte)(edge ? feat_wall_outer : feat_wall_inner);
		}
	}

	int x1 = x0 - xhsize + 1, y1 = y0 - yhsize + 1;
	int x2 = x0 + xhsize - 1, y2 = y0 + yhsize - 1;
	// The inner box spans 2 * xhsize - 1 by 2 * yhsize - 1 grids, so r_visit works out the same
	// xhsize by yhsize cells and stays within visited.
	int cells = xhsize * yhsize;
	if (cells < 1) return;
	std::vector<int> visited((size_t)cells, 0);
	r_visit(y1, x1, y2, x2, rand_int(cells), 0, visited.data());

	fill_treasure(x1, x2, y1, y2, randint(5));
}

void build_mini_c_vault(int x0, int y0, int xsize, int ysize)
{
	if (cheat_room) msg_print("Mini Checker Board Vault");

	int xhsize = xsize / 2, yhsize = ysize / 2;
	int x1 = x0 - xhsize + 1, y1 = y0 - yhsize + 1;
	int x2 = x0 + xhsize - 1, y2 = y0 + yhsize - 1;

	for (int y = y0 - yhsize; y <= y0 + yhsize; y++) {
		for (int x = x0 - xhsize; x <= x0 + xhsize; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave[y][x].info |= CAVE_IN_ROOM | CAVE_VAULT;
			cave[y][x].feat = FEAT_PERM_INNER;
		}
	}

	int cells = xhsize * yhsize;
	if (cells < 1) return;
	std::vector<int> visited((size_t)cells, 0);
	r_visit(y1, x1, y2, x2, rand_int(cells), 0, visited.data());

	// Cells lie at even offsets from the corner, while the opening between two cells has one odd
	// offset. The odd sums therefore wall the openings up again with inner wall, set among
	// permanent walls: cells at 0 and 2 stay floor and the grid at 1 is closed.
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			if ((f_info[cave[y][x].feat].flags1 & FF1_FLOOR) && ((x - x1) + (y - y1)) % 2)
				cave[y][x].feat = (byte)feat_wall_inner;

	if (rand_int(2)) {
		// The permanent edge is swapped for outer wall at the same column above and below. For
		// xhsize 12 that column lies between x1 + 6 and x1 + 16, in the middle part of a span
		// ending at x1 + 22.
		int x = x1 + rand_int(xhsize - 1) + (xhsize - 1) / 2 + 1;
		if (in_bounds_full(y0 - yhsize, x)) cave[y0 - yhsize][x].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y0 + yhsize, x)) cave[y0 + yhsize][x].feat = (byte)feat_wall_outer;
	} else {
		int y = y1 + rand_int(yhsize - 1) + (yhsize - 1) / 2 + 1;
		if (in_bounds_full(y, x0 - xhsize)) cave[y][x0 - xhsize].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y, x0 + xhsize)) cave[y][x0 + xhsize].feat = (byte)feat_wall_outer;
	}

	fill_treasure(x1, x2, y1, y2, 10);
}

// The far edges x2 and y2 are left out, so a box of zero width changes nothing.
static void inner_wall_box(int x1, int y1, int x2, int y2)
{
	for (int y = y1; y < y2; y++)
		for (int x = x1; x < x2; x++)
			if (in_bounds_full(y, x)) cave[y][x].feat = (byte)feat_wall_inner;
}

// Draws walls over a box by choosing between a walled keep (1), a split across x (2) or y (3), and
// an inner room (4). power steers the choice: low power in a big box gives a keep, splits lower it
// by 2, and rooms raise it by 3.
void build_recursive_room(int x1, int y1, int x2, int y2, int power)
{
	// Each call either stops or recurses into strictly smaller boxes, so the
	// depth stays below the level's size.
	int xsize = x2 - x1, ysize = y2 - y1;
	if (xsize < 0 || ysize < 0) return;

	int choice;
	if (power < 3 && xsize > 12 && ysize > 12) {
		choice = 1;
	} else if (power >= 10) {
		choice = randint(3) + 1;
	} else if (randint(10) > 2 && xsize < 8 && ysize < 8) {
		choice = 4;
	} else {
		choice = randint(2) + 1;
	}

	auto set_feat = [](int y, int x, int feat) {
		if (in_bounds_full(y, x)) cave[y][x].feat = (byte)feat;
	};

	if (choice == 1) {
		for (int x = x1; x <= x2; x++) {
			set_feat(y1, x, feat_wall_outer);
			set_feat(y2, x, feat_wall_outer);
		}
		for (int y = y1 + 1; y < y2; y++) {
			set_feat(y, x1, feat_wall_outer);
			set_feat(y, x2, feat_wall_outer);
		}
		if (rand_int(2)) {
			int x = x1 + 1 + rand_int(xsize);
			set_feat(y1, x, rand_floor());
			x = x1 + 1 + rand_int(xsize);
			set_feat(y2, x, rand_floor());
		} else {
			int y = y1 + 1 + rand_int(ysize);
			set_feat(y, x1, rand_floor());
			y = y1 + 1 + rand_int(ysize);
			set_feat(y, x2, rand_floor());
		}
		// Each cut stays within a third of its side. For xsize 15, t3 is 1 to 5 past x1 and t4 1
		// to 5 short of x2, so the cuts cannot cross and a middle remains.
		int t1 = y1 + 1 + rand_int(ysize / 3);
		int t2 = y2 - 1 - rand_int(ysize / 3);
		int t3 = x1 + 1 + rand_int(xsize / 3);
		int t4 = x2 - 1 - rand_int(xsize / 3);
		build_recursive_room(x1 + 1, y1 + 1, x2 - 1, t1, power + 1);
		build_recursive_room(x1 + 1, t2, x2 - 1, y2, power + 1);
		build_recursive_room(x1 + 1, t1 + 1, t3, t2 - 1, power + 3);
		build_recursive_room(t4, t1 + 1, x2 - 1, t2 - 1, power + 3);
		// The four bands around the middle are done; the variables now describe the middle box,
		// and choice 4 makes the switch below build a room in it without another call.
		x1 = t3;
		x2 = t4;
		y1 = t1;
		y2 = t2;
		xsize = x2 - x1;
		ysize = y2 - y1;
		power += 2;
		choice = 4;
		if (xsize < 0 || ysize < 0) return;
	}

	switch (choice) {
	case 4:
		if (xsize < 3 || ysize < 3) {
			inner_wall_box(x1, y1, x2, y2);
			return;
		}
		// The wall ring stands one grid inside the box, leaving a passage around it, and gets one
		// opening on its left or right side. With ysize 8 the opening lies 2 to 6 below y1, clear
		// of the ring's corners.
		for (int x = x1 + 1; x <= x2 - 1; x++) {
			set_feat(y1 + 1, x, feat_wall_inner);
			set_feat(y2 - 1, x, feat_wall_inner);
		}
		for (int y = y1 + 1; y <= y2 - 1; y++) {
			set_feat(y, x1 + 1, feat_wall_inner);
			set_feat(y, x2 - 1, feat_wall_inner);
		}
		{
			int y = y1 + 2 + rand_int(ysize - 3);
			if (rand_int(2)) set_feat(y, x2 - 1, rand_floor());
			else set_feat(y, x1 + 1, rand_floor());
		}
		build_recursive_room(x1 + 2, y1 + 2, x2 - 2, y2 - 2, power + 3);
		break;
	case 2:
		if (xsize < 3) {
			inner_wall_box(x1, y1, x2, y2);
			return;
		}
		{
			// The first part keeps column t and the second starts at t + 1, so no grid belongs to
			// both. No wall is drawn here; that is left to the calls below.
			int t = x1 + 2 + rand_int(xsize - 2);
			build_recursive_room(x1, y1, t, y2, power - 2);
			build_recursive_room(t + 1, y1, x2, y2, power - 2);
		}
		break;
	case 3:
		if (ysize < 3) {
			inner_wall_box(x1, y1, x2, y2);
			return;
		}
		{
			int t = y1 + 2 + rand_int(ysize - 2);
			build_recursive_room(x1, y1, x2, t, power - 2);
			build_recursive_room(x1, t + 1, x2, y2, power - 2);
		}
		break;
	}
}

void build_castle_vault(int x0, int y0, int xsize, int ysize)
{
	int xhsize = xsize / 2, yhsize = ysize / 2;
	int y1 = y0 - yhsize, y2 = y0 + yhsize, x1 = x0 - xhsize, x2 = x0 + xhsize;

	if (cheat_room) msg_print("Castle Vault");

	// The floor has to be laid first, as the recursion mainly adds walls and relies on finding
	// open ground between them.
	for (int y = y1; y <= y2; y++) {
		for (int x = x1; x <= x2; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave[y][x].info |= CAVE_IN_ROOM | CAVE_VAULT;
			cave[y][x].feat = (byte)rand_floor();
		}
	}

	build_recursive_room(x1 + 1, y1 + 1, x2 - 1, y2 - 1, randint(5));
	fill_treasure(x1 + 1, x2 - 1, y1 + 1, y2 - 1, randint(3));
}

void build_target_vault(int x0, int y0, int xsize, int ysize)
{
	int h1 = rand_int(32) - 15;
	int h2 = rand_int(16) + 1;
	int h3 = rand_int(32) + 1;
	int h4 = rand_int(32) - 15;

	if (cheat_room) msg_print("Target Vault");

	int rad = ((xsize < ysize) ? xsize : ysize) / 2;

	for (int x = x0 - rad; x <= x0 + rad; x++) {
		for (int y = y0 - rad; y <= y0 + rad; y++) {
			if (!in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			// Cleared so that add_outer_wall can use the bit as its visited mark. Grids outside
			// the shape get FEAT_WALL_EXTRA, the feature which that walk turns into outer wall
			// where it touches floor.
			c_ptr->info &= ~CAVE_IN_ROOM;
			c_ptr->info |= CAVE_VAULT;
			c_ptr->feat = (byte)((dist2(y0, x0, y, x, h1, h2, h3, h4) > rad - 1) ? FEAT_WALL_EXTRA : rand_floor());
		}
	}
	for (int x = x0 - rad; x <= x0 + rad; x++) {
		if (in_bounds_full(y0 - rad, x)) cave[y0 - rad][x].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y0 + rad, x)) cave[y0 + rad][x].feat = (byte)feat_wall_outer;
	}
	for (int y = y0 - rad; y <= y0 + rad; y++) {
		if (in_bounds_full(y, x0 - rad)) cave[y][x0 - rad].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y, x0 + rad)) cave[y][x0 + rad].feat = (byte)feat_wall_outer;
	}

	// This must come before the inner walls are drawn: the walk passes through floor only, and the
	// cross and ring below would cut it off.
	add_outer_wall(x0, y0, FALSE, x0 - rad - 1, y0 - rad - 1, x0 + rad + 1, y0 + rad + 1);

	int h = rad / 2;
	for (int x = x0 - h; x <= x0 + h; x++)
		for (int y = y0 - h; y <= y0 + h; y++)
			if (in_bounds_full(y, x) && dist2(y0, x0, y, x, h1, h2, h3, h4) == h)
				cave[y][x].feat = (byte)feat_wall_inner;

	auto inner = [](int y, int x) {
		if (in_bounds_full(y, x)) cave[y][x].feat = (byte)feat_wall_inner;
	};
	for (int x = x0 - rad; x <= x0 + rad; x++) inner(y0, x);
	for (int y = y0 - rad; y <= y0 + rad; y++) inner(y, x0);
	for (int y = y0 - 1; y <= y0 + 1; y++) {
		inner(y, x0 - 1);
		inner(y, x0 + 1);
	}
	for (int x = x0 - 1; x <= x0 + 1; x++) {
		inner(y0 - 1, x);
		inner(y0 + 1, x);
	}
	// The centre was covered by both arms of the cross and is opened again last.
	cave[y0][x0].feat = (byte)rand_floor();

	// For rad 8 this gives l 2, h 4 and hh 6, so the spots tried lie on both sides of the ring on
	// each arm. add_door still applies its own tests to them.
	int l = (rad - 2) / 4 + 1;
	int hh = h + l;
	add_door(x0 + l, y0);
	add_door(x0 + hh, y0);
	add_door(x0 - l, y0);
	add_door(x0 - hh, y0);
	add_door(x0, y0 + l);
	add_door(x0, y0 + hh);
	add_door(x0, y0 - l);
	add_door(x0, y0 - hh);

	fill_treasure(x0 - rad, x0 + rad, y0 - rad, y0 + rad, rand_int(3) + 4);
}

void build_type11(int by0, int bx0)
{
	int xsize = rand_int(22) + 23;
	int ysize = rand_int(11) + 12;

	int x0, y0;
	if (!room_alloc(xsize + 1, ysize + 1, FALSE, by0, bx0, &x0, &y0)) return;

	rating += 10;
	// Certain down to level 50. Below that the chance falls with depth: 399 in 401 on level 60,
	// but 399 in 3601 on level 100.
	if (dun_level <= 50 || randint((dun_level - 40) * (dun_level - 40) + 1) < 400) good_item_flag = TRUE;

	int shape = rand_int(8);
	gen_count.rvaults[shape]++;
	switch (shape) {
	case 0: build_bubble_vault(x0, y0, xsize, ysize); break;
	case 1: build_room_vault(x0, y0, xsize, ysize); break;
	case 2: build_cave_vault(x0, y0, xsize, ysize); break;
	case 3: build_maze_vault(x0, y0, xsize, ysize); break;
	case 4: build_mini_c_vault(x0, y0, xsize, ysize); break;
	case 5: build_castle_vault(x0, y0, xsize, ysize); break;
	case 6: build_target_vault(x0, y0, xsize, ysize); break;
	default: break; // the space and the rating stay, empty
	}
}

// Writes a 3 by 3 block without bounds tests, so the caller must know that it lies on the level.
// The door goes in the middle of a side, after the walls, or they would cover it.
void build_small_room(int x0, int y0)
{
	for (int y = y0 - 1; y <= y0 + 1; y++) {
		cave[y][x0 - 1].feat = (byte)feat_wall_inner;
		cave[y][x0 + 1].feat = (byte)feat_wall_inner;
	}
	for (int x = x0 - 1; x <= x0 + 1; x++) {
		cave[y0 - 1][x].feat = (byte)feat_wall_inner;
		cave[y0 + 1][x].feat = (byte)feat_wall_inner;
	}
	switch (rand_int(4)) {
	case 0: place_secret_door(y0, x0 - 1); break;
	case 1: place_secret_door(y0, x0 + 1); break;
	case 2: place_secret_door(y0 - 1, x0); break;
	case 3: place_secret_door(y0 + 1, x0); break;
	}
	cave[y0][x0].feat = (byte)rand_floor();
}

void build_type12(int by0, int bx0)
{
	int h1 = rand_int(32) - 15;
	int h2 = rand_int(16) + 1;
	int h3 = rand_int(32) + 1;
	int h4 = rand_int(32) - 15;
	// Levels 1 to 5 are always lit, level 10 half the time, level 50 one time in ten.
	bool light = randint(dun_level) <= 5;
	int rad = rand_int(9);

	int x0, y0;
	// The shape and its rim reach rad + 1 from the centre and add_outer_wall is allowed one
	// further, so 2 * (rad + 2) + 1 grids are needed on each side.
	if (!room_alloc(rad * 2 + 5, rad * 2 + 5, FALSE, by0, bx0, &x0, &y0)) return;

	for (int x = x0 - rad - 1; x <= x0 + rad + 1; x++) {
		for (int y = y0 - rad - 1; y <= y0 + rad + 1; y++) {
			if (!in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			c_ptr->info &= ~CAVE_IN_ROOM;
			// Grids within distance 2 become floor whatever dist2 says, so a strongly bent shape
			// still has an open middle before the rim is drawn.
			if (dist2(y0, x0, y, x, h1, h2, h3, h4) > rad && distance(y0, x0, y, x) > 2)
				c_ptr->feat = (byte)feat_wall_outer;
			else
				c_ptr->feat = (byte)rand_floor();
		}
	}
	for (int x = x0 - rad - 1; x <= x0 + rad + 1; x++) {
		if (in_bounds_full(y0 - rad - 1, x)) cave[y0 - rad - 1][x].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y0 + rad + 1, x)) cave[y0 + rad + 1][x].feat = (byte)feat_wall_outer;
	}
	for (int y = y0 - rad - 1; y <= y0 + rad + 1; y++) {
		if (in_bounds_full(y, x0 - rad - 1)) cave[y][x0 - rad - 1].feat = (byte)feat_wall_outer;
		if (in_bounds_full(y, x0 + rad + 1)) cave[y][x0 + rad + 1].feat = (byte)feat_wall_outer;
	}

	add_outer_wall(x0, y0, light, x0 - rad - 2, y0 - rad - 2, x0 + rad + 2, y0 + rad + 2);

	// The inner room needs a clear 5 by 5 area on the level. With rad 0 or 1 the rim lies inside
	// that area, so such small rooms stay without one.
	bool open_centre = TRUE;
	for (int y = y0 - 2; y <= y0 + 2 && open_centre; y++)
		for (int x = x0 - 2; x <= x0 + 2; x++)
			if (!in_bounds_inner(y, x) || !(f_info[cave[y][x].feat].flags1 & FF1_FLOOR)) open_centre = FALSE;

	if (open_centre && rand_int(2) == 0) {
		build_small_room(x0, y0);
		place_object(y0, x0, FALSE, FALSE);
		vault_monsters(y0, x0, rand_int(2) + 3);
		vault_traps(y0, x0, 4, 4, rand_int(3) + 2);
	}
}
