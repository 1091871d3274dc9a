// The projection kind table, the flag names, and the colours and pictures
// projections are drawn in.
#include "effects/spells1.h"

#include <array>

#include "core/util-deps.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "core/option.h"

namespace {

// Each macro fills the eight fields from first to mh; a zero n1 or n2 ends the draw there, so C1
// gives its one colour every time.
#define C1(a) TERM_##a, 0, 0, TERM_##a, 0, 0, TERM_##a, 0
#define C2(a, k, n, b) TERM_##a, k, n, TERM_##b, 0, 0, TERM_##b, 0
#define C3(a, k, n, b, k2, n2, c) TERM_##a, k, n, TERM_##b, k2, n2, TERM_##c, 0
#define MH(n) TERM_WHITE, 0, 0, TERM_WHITE, 0, 0, TERM_WHITE, n

constexpr gf_kind gf_rows[] = {
#define GF_TABLE_ROW(name, number, acts, colour, tile, data) { number, "GF_" #name, (byte)(acts), colour, tile },
	GF_KIND_LIST(GF_TABLE_ROW)
#undef GF_TABLE_ROW
};

#undef C1
#undef C2
#undef C3
#undef MH

// The rows by number, with an empty row for every number that names no kind.
constexpr std::array<gf_kind, MAX_GF> gf_by_number = [] {
	std::array<gf_kind, MAX_GF> t{};
	// This runs at compile time, so a number outside the array fails the build; of two rows
	// sharing a number, the later one wins.
	for (const gf_kind &k : gf_rows) t[(size_t)k.number] = k;
	return t;
}();

const gf_kind gf_none{};

// The multi-hue order.
constexpr byte mh_order[] = { TERM_RED, TERM_GREEN, TERM_BLUE, TERM_YELLOW, TERM_ORANGE, TERM_VIOLET,
	TERM_L_RED, TERM_L_GREEN, TERM_L_BLUE, TERM_UMBER, TERM_L_UMBER, TERM_SLATE, TERM_WHITE, TERM_L_WHITE,
	TERM_L_DARK };

} // namespace

const project_flag_name project_flag_names[] = {
#define PROJECT_NAME_ROW(name, bit) { "PROJECT_" #name, bit },
	PROJECT_FLAG_LIST(PROJECT_NAME_ROW)
#undef PROJECT_NAME_ROW
};
const int project_flag_count = (int)(sizeof(project_flag_names) / sizeof(project_flag_names[0]));

const gf_kind *gf_info(int typ)
{
	// The result is never null; callers recognise an unknown kind by number 0.
	if (typ <= 0 || typ >= MAX_GF) return &gf_none;
	return &gf_by_number[(size_t)typ];
}

int gf_lookup(cptr name)
{
	if (!name) return 0;
	for (const gf_kind &k : gf_rows)
		if (streq(k.name, name)) return k.number;
	return 0;
}

byte mh_attr(int n)
{
	int k = Rand_div(n);
	// n may exceed the 15 listed colours: with n = 20, draws 15 to 19 come out white.
	if (k >= (int)sizeof(mh_order)) return TERM_WHITE;
	return mh_order[k];
}

byte spell_color(int type)
{
	const gf_kind *k = gf_info(type);

	// The "new" tiles are tested before use_color, so multi-hued kinds go on to the colour rules
	// below even with colour off.
	if (DURNVEL_GRAF && streq(DURNVEL_GRAF, "new")) {
		if (!k->number) return TERM_WHITE;
		if (k->tile != GF_NEW_MH) return (byte)k->tile;
	} else if (!use_color)
		return TERM_WHITE;

	if (!k->number) return TERM_WHITE;
	if (k->mh) return mh_attr(k->mh);
	if (!k->n1) return k->first;
	// The second draw happens only when the first fails: 1 in 4, then 1 in 3, gives 1/4, 1/4 and
	// 1/2.
	if (Rand_div(k->n1) < k->k1) return k->first;
	if (!k->n2) return k->second;
	if (Rand_div(k->n2) < k->k2) return k->second;
	return k->third;
}

u16b bolt_pict(int y, int x, int ny, int nx, int typ)
{
	int base;

	// Each base starts a run of 16 pictures, one per colour: (5, 5) to (4, 6) takes base 96, and
	// colour 3 picks entry 99.
	if (ny == y && nx == x)
		base = 48;
	else if (nx == x)
		base = 64;
	else if (ny == y)
		base = 80;
	else if (ny - y == x - nx)
		base = 96;
	else if (ny - y == nx - x)
		base = 112;
	else
		base = 48;

	int k = base + spell_color(typ);
	// The byte cast keeps a negative char from sign-extending over the attribute.
	return (u16b)((misc_to_attr[k] << 8) | (byte)misc_to_char[k]);
}
