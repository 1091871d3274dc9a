// Height fields by midpoint displacement. The heights are plain numbers kept
// in the grids' feature bytes; the wilderness turns them into terrain.
//
// A wilderness area needs only one edge of each neighbouring area's field.
// The steps of a fill depend on the rectangle alone, so the steps an edge
// depends on are worked out once; filling the edge then takes only those,
// jumping the quick generator over the draws of the others.
#include "map/generate.h"

#include "core/z-rand.h"
#include "map/cave.h"

#include <vector>

static int clamp_height(int value, int depth_max)
{
	if (value > depth_max) value = depth_max;
	if (value > 255) value = 255;
	if (value < 0) value = 0;
	return value;
}

static int mid_value(int h1, int h2, int h3, int h4)
{
	int s = h1 + h2 + h3 + h4;
	return s / 4 + ((s % 4 >= 2) ? 1 : 0);
}

static int end_value(int h1, int h2, int h3)
{
	int s = h1 + h2 + h3;
	return s / 3 + ((s % 3) ? 1 : 0);
}

void perturb_point_mid(int h1, int h2, int h3, int h4, int x, int y, int rough, int depth_max)
{
	int value = mid_value(h1, h2, h3, h4) + rand_int(2 * rough + 1) - rough;
	cave[y][x].feat = (byte)clamp_height(value, depth_max);
}

void perturb_point_end(int h1, int h2, int h3, int x, int y, int rough, int depth_max)
{
	int value = end_value(h1, h2, h3) + rand_int(2 * rough + 1) - rough;
	cave[y][x].feat = (byte)clamp_height(value, depth_max);
}

static inline int height(int x, int y)
{
	return cave[y][x].feat;
}

// The steps of one fill, in their order: the centre of each rectangle from
// its corners, then its four edge midpoints from their corners and that
// centre, then the four quarters.
template <class Visit>
static void plasma_walk(int x1, int y1, int x2, int y2, Visit &v)
{
	// Narrower than two columns (or reversed) there is nothing inside, and
	// halving would never reach the one-column stop.
	if (x2 <= x1 + 1) return;

	int xmid = x1 + (x2 - x1) / 2;
	int ymid = y1 + (y2 - y1) / 2;

	v.mid(xmid, ymid, x1, y1, x1, y2, x2, y1, x2, y2);
	v.end(xmid, y1, x1, y1, x2, y1);
	v.end(x2, ymid, x2, y1, x2, y2);
	v.end(xmid, y2, x2, y2, x1, y2);
	v.end(x1, ymid, x1, y2, x1, y1);

	plasma_walk(x1, y1, xmid, ymid, v);
	plasma_walk(xmid, y1, x2, ymid, v);
	plasma_walk(x1, ymid, xmid, y2, v);
	plasma_walk(xmid, ymid, x2, y2, v);
}

static bool plasma_rect_ok(int x1, int y1, int x2, int y2)
{
	return x2 > x1 + 1 && x1 >= 0 && x2 < MAX_WID && y1 >= 0 && y2 >= 0 && y1 < MAX_HGT && y2 < MAX_HGT;
}

// Filling the level grid itself.
struct fill_visit {
	int depth_max, rough, centre;

	void mid(int x, int y, int xa, int ya, int xb, int yb, int xc, int yc, int xd, int yd)
	{
		perturb_point_mid(height(xa, ya), height(xb, yb), height(xc, yc), height(xd, yd), x, y, rough, depth_max);
		centre = height(x, y);
	}
	void end(int x, int y, int xa, int ya, int xb, int yb)
	{
		perturb_point_end(height(xa, ya), height(xb, yb), centre, x, y, rough, depth_max);
	}
};

void plasma_recursive(int x1, int y1, int x2, int y2, int depth_max, int rough)
{
	if (!plasma_rect_ok(x1, y1, x2, y2)) return;
	fill_visit v{ depth_max, rough, 0 };
	plasma_walk(x1, y1, x2, y2, v);
}

// ---- Filling one edge ----

// One step of a recorded fill: grid at gets a height from a, b, c and d
// (the centre step) or from a, b and the last centre (an edge step). Grids
// are numbered within the rectangle.
#define PLASMA_CENTRE 0xFFFF
struct plasma_step {
	u16b at, a, b, c, d;
};

struct plasma_plan {
	int x1, y1, x2, y2, edge;
	std::vector<plasma_step> steps; // those the edge depends on, in order
	// The quick generator's jump to each kept step's draw, over the draws
	// of the steps left out before it, and past those after the last.
	std::vector<u32b> jump_mul, jump_add;
	u32b tail_mul, tail_add;
	u32b draws; // draws of the whole fill
};

struct record_visit {
	int x1, y1, w;
	std::vector<plasma_step> *steps;

	u16b at(int x, int y) const { return (u16b)((y - y1) * w + (x - x1)); }
	void mid(int x, int y, int xa, int ya, int xb, int yb, int xc, int yc, int xd, int yd)
	{
		steps->push_back({ at(x, y), at(xa, ya), at(xb, yb), at(xc, yc), at(xd, yd) });
	}
	void end(int x, int y, int xa, int ya, int xb, int yb)
	{
		steps->push_back({ at(x, y), at(xa, ya), at(xb, yb), PLASMA_CENTRE, PLASMA_CENTRE });
	}
};

static bool on_edge(int edge, int x, int y, int x1, int y1, int x2, int y2)
{
	switch (edge) {
	case PLASMA_EDGE_TOP:
		return y == y1;
	case PLASMA_EDGE_BOTTOM:
		return y == y2;
	case PLASMA_EDGE_LEFT:
		return x == x1;
	default:
		return x == x2;
	}
}

// Works backwards from the edge: a step is kept when a grid it writes is
// read later by a kept step (or is on the edge); what it reads is then
// needed in turn. An edge step needs its rectangle's centre step.
static void plan_edge(plasma_plan *p)
{
	int w = p->x2 - p->x1 + 1, h = p->y2 - p->y1 + 1;
	std::vector<plasma_step> all;
	record_visit rv{ p->x1, p->y1, w, &all };
	plasma_walk(p->x1, p->y1, p->x2, p->y2, rv);
	p->draws = (u32b)all.size();

	std::vector<bool> needed((size_t)w * h, false);
	for (int y = p->y1; y <= p->y2; y++)
		for (int x = p->x1; x <= p->x2; x++)
			if (on_edge(p->edge, x, y, p->x1, p->y1, p->x2, p->y2)) needed[(size_t)(y - p->y1) * w + (x - p->x1)] = true;

	std::vector<bool> keep(all.size(), false);
	bool centre_needed = false;
	for (size_t i = all.size(); i-- > 0;) {
		const plasma_step &s = all[i];
		if (s.c == PLASMA_CENTRE) {
			if (!needed[s.at]) continue;
			keep[i] = true;
			needed[s.at] = false;
			needed[s.a] = needed[s.b] = true;
			centre_needed = true;
		} else {
			if (needed[s.at] || centre_needed) {
				keep[i] = true;
				needed[s.at] = false;
				needed[s.a] = needed[s.b] = needed[s.c] = needed[s.d] = true;
			}
			centre_needed = false;
		}
	}

	u32b gap = 0, mul, add;
	for (size_t i = 0; i < all.size(); i++) {
		if (!keep[i]) {
			gap++;
			continue;
		}
		p->steps.push_back(all[i]);
		Rand_quick_jump(gap + 1, &mul, &add);
		p->jump_mul.push_back(mul);
		p->jump_add.push_back(add);
		gap = 0;
	}
	Rand_quick_jump(gap, &p->tail_mul, &p->tail_add);
}

static const plasma_plan *edge_plan(int x1, int y1, int x2, int y2, int edge)
{
	static std::vector<plasma_plan> plans;
	for (const plasma_plan &p : plans)
		if (p.x1 == x1 && p.y1 == y1 && p.x2 == x2 && p.y2 == y2 && p.edge == edge) return &p;
	// The wilderness asks for four edges of one rectangle; anything else
	// is a test, and the plans need not pile up.
	if (plans.size() >= 16) plans.clear();
	plans.push_back(plasma_plan{ x1, y1, x2, y2, edge, {}, {}, {}, 0, 0, 0 });
	plan_edge(&plans.back());
	return &plans.back();
}

void plasma_edge(int x1, int y1, int x2, int y2, int edge, int depth_max, int rough)
{
	if (!plasma_rect_ok(x1, y1, x2, y2)) return;
	const plasma_plan *p = edge_plan(x1, y1, x2, y2, edge);
	int m = 2 * rough + 1;

	// The main generator, or a draw that would be drawn again, cannot be
	// jumped over: fill the whole rectangle instead.
	if (m > 1 && (!Rand_quick || !Rand_quick_clean(Rand_value, p->draws, m))) {
		plasma_recursive(x1, y1, x2, y2, depth_max, rough);
		return;
	}

	int w = x2 - x1 + 1, h = y2 - y1 + 1;
	static byte buf[MAX_HGT * MAX_WID];
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) buf[y * w + x] = cave[y1 + y][x1 + x].feat;

	u32b state = Rand_value;
	int centre = 0;
	for (size_t i = 0; i < p->steps.size(); i++) {
		const plasma_step &s = p->steps[i];
		int r = 0;
		if (m > 1) {
			state = state * p->jump_mul[i] + p->jump_add[i];
			r = Rand_quick_value(state, m);
		}
		if (s.c == PLASMA_CENTRE) {
			buf[s.at] = (byte)clamp_height(end_value(buf[s.a], buf[s.b], centre) + r - rough, depth_max);
		} else {
			buf[s.at] = (byte)clamp_height(mid_value(buf[s.a], buf[s.b], buf[s.c], buf[s.d]) + r - rough, depth_max);
			centre = buf[s.at];
		}
	}
	if (m > 1) Rand_value = state * p->tail_mul + p->tail_add;

	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			if (on_edge(edge, x1 + x, y1 + y, x1, y1, x2, y2)) cave[y1 + y][x1 + x].feat = buf[y * w + x];
}
