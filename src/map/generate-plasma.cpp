// Height fields by midpoint displacement. The heights are plain numbers kept
// in the grids' feature bytes; the wilderness turns them into terrain.
#include "map/generate.h"

#include "core/z-rand.h"
#include "map/cave.h"

static void set_height(int x, int y, int value, int depth_max)
{
	if (value > depth_max) value = depth_max;
	if (value > 255) value = 255;
	if (value < 0) value = 0;
	cave[y][x].feat = (byte)value;
}

void perturb_point_mid(int h1, int h2, int h3, int h4, int x, int y, int rough, int depth_max)
{
	int s = h1 + h2 + h3 + h4;
	int value = s / 4 + ((s % 4 >= 2) ? 1 : 0);
	value += rand_int(2 * rough + 1) - rough;
	set_height(x, y, value, depth_max);
}

void perturb_point_end(int h1, int h2, int h3, int x, int y, int rough, int depth_max)
{
	int s = h1 + h2 + h3;
	int value = s / 3 + ((s % 3) ? 1 : 0);
	value += rand_int(2 * rough + 1) - rough;
	set_height(x, y, value, depth_max);
}

static inline int height(int x, int y)
{
	return cave[y][x].feat;
}

void plasma_recursive(int x1, int y1, int x2, int y2, int depth_max, int rough)
{
	// Narrower than two columns (or reversed) there is nothing inside, and
	// halving would never reach the one-column stop.
	if (x2 <= x1 + 1) return;
	if (x1 < 0 || x2 >= MAX_WID || y1 < 0 || y2 < 0 || y1 >= MAX_HGT || y2 >= MAX_HGT) return;

	int xmid = x1 + (x2 - x1) / 2;
	int ymid = y1 + (y2 - y1) / 2;

	perturb_point_mid(height(x1, y1), height(x1, y2), height(x2, y1), height(x2, y2), xmid, ymid, rough, depth_max);

	int centre = height(xmid, ymid);
	perturb_point_end(height(x1, y1), height(x2, y1), centre, xmid, y1, rough, depth_max);
	perturb_point_end(height(x2, y1), height(x2, y2), centre, x2, ymid, rough, depth_max);
	perturb_point_end(height(x2, y2), height(x1, y2), centre, xmid, y2, rough, depth_max);
	perturb_point_end(height(x1, y2), height(x1, y1), centre, x1, ymid, rough, depth_max);

	plasma_recursive(x1, y1, xmid, ymid, depth_max, rough);
	plasma_recursive(xmid, y1, x2, ymid, depth_max, rough);
	plasma_recursive(x1, ymid, xmid, y2, depth_max, rough);
	plasma_recursive(xmid, ymid, x2, y2, depth_max, rough);
}
