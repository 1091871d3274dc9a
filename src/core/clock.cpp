// The game clock and calendar, name lookups and the gamma table.
#include "core/clock.h"

#include <cstring>

#include "core/japanese.h"
#include "core/types.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "core/util-deps.h"

const int month_day[9] = { 0, 1, 55, 127, 181, 184, 238, 310, 364 };

cptr const month_name[9] = {
	"イエスタレ",
	"トゥイレ",
	"ライレ",
	"ヤヴィエ",
	"エンデリ",
	"クウェルレ",
	"フリヴェ",
	"コイレ",
	"メトタレ",
};

byte gamma_table[256];

// 256 * ln(i / 256), rounded; entry 0 unused.
const s16b gamma_helper[256] = {
	0,
	-1420,
	-1242,
	-1138,
	-1065,
	-1008,
	-961,
	-921,
	-887,
	-857,
	-830,
	-806,
	-783,
	-763,
	-744,
	-726,
	-710,
	-694,
	-680,
	-666,
	-653,
	-640,
	-628,
	-617,
	-606,
	-596,
	-585,
	-576,
	-567,
	-558,
	-549,
	-540,
	-532,
	-524,
	-517,
	-509,
	-502,
	-495,
	-488,
	-482,
	-475,
	-469,
	-463,
	-457,
	-451,
	-445,
	-439,
	-434,
	-429,
	-423,
	-418,
	-413,
	-408,
	-403,
	-398,
	-394,
	-389,
	-385,
	-380,
	-376,
	-371,
	-367,
	-363,
	-359,
	-355,
	-351,
	-347,
	-343,
	-339,
	-336,
	-332,
	-328,
	-325,
	-321,
	-318,
	-314,
	-311,
	-308,
	-304,
	-301,
	-298,
	-295,
	-291,
	-288,
	-285,
	-282,
	-279,
	-276,
	-273,
	-270,
	-268,
	-265,
	-262,
	-259,
	-256,
	-254,
	-251,
	-248,
	-246,
	-243,
	-241,
	-238,
	-236,
	-233,
	-231,
	-228,
	-226,
	-223,
	-221,
	-219,
	-216,
	-214,
	-212,
	-209,
	-207,
	-205,
	-203,
	-200,
	-198,
	-196,
	-194,
	-192,
	-190,
	-188,
	-186,
	-184,
	-181,
	-179,
	-177,
	-175,
	-173,
	-172,
	-170,
	-168,
	-166,
	-164,
	-162,
	-160,
	-158,
	-156,
	-155,
	-153,
	-151,
	-149,
	-147,
	-146,
	-144,
	-142,
	-140,
	-139,
	-137,
	-135,
	-133,
	-132,
	-130,
	-128,
	-127,
	-125,
	-124,
	-122,
	-120,
	-119,
	-117,
	-116,
	-114,
	-112,
	-111,
	-109,
	-108,
	-106,
	-105,
	-103,
	-102,
	-100,
	-99,
	-97,
	-96,
	-94,
	-93,
	-92,
	-90,
	-89,
	-87,
	-86,
	-85,
	-83,
	-82,
	-80,
	-79,
	-78,
	-76,
	-75,
	-74,
	-72,
	-71,
	-70,
	-68,
	-67,
	-66,
	-64,
	-63,
	-62,
	-61,
	-59,
	-58,
	-57,
	-56,
	-54,
	-53,
	-52,
	-51,
	-49,
	-48,
	-47,
	-46,
	-45,
	-43,
	-42,
	-41,
	-40,
	-39,
	-38,
	-36,
	-35,
	-34,
	-33,
	-32,
	-31,
	-30,
	-29,
	-27,
	-26,
	-25,
	-24,
	-23,
	-22,
	-21,
	-20,
	-19,
	-18,
	-17,
	-15,
	-14,
	-13,
	-12,
	-11,
	-10,
	-9,
	-8,
	-7,
	-6,
	-5,
	-4,
	-3,
	-2,
	-1,
};

int bst(s32b what, s32b t)
{
	s64b turns = (s64b)t + CLOCK_OFFSET;
	switch (what) {
	case TIME_MINUTE: return (int)((turns / 80) % 60);
	case TIME_HOUR: return (int)((turns / 4800) % 24);
	case TIME_DAY: return (int)((turns / 115200) % 365);
	case TIME_YEAR: return (int)(turns / 42048000);
	default: return 0;
	}
}

char *get_day(int day)
{
	static char buf[20];
	strnfmt(buf, sizeof(buf), "%d", day);
	return buf;
}

char *get_month_name(int day, bool full, bool compact)
{
	static char buf[160];
	int p = 0;
	for (int i = 1; i < 9; i++) {
		if (month_day[i] <= day) p = i;
	}
	char num[20], total[20];
	strnfmt(total, sizeof(total), "%d", day + 1);
	if (p == 0 || p == 8) {
		if (full) strnfmt(buf, sizeof(buf), "%s (%s 日目)", month_name[p], total);
		else strnfmt(buf, sizeof(buf), "%s", month_name[p]);
		return buf;
	}
	strnfmt(num, sizeof(num), "%d", day - month_day[p] + 1);
	if (full) strnfmt(buf, sizeof(buf), "%sの月、第 %s 日(%s 日目)", month_name[p], num, total);
	else if (compact) strnfmt(buf, sizeof(buf), "%sの月、第 %s 日", month_name[p], num);
	else strnfmt(buf, sizeof(buf), "%sの %s 日", month_name[p], num);
	return buf;
}

// The first record from 1 up to (not including) end whose English name is
// name in any letter case, or whose Japanese name is name exactly; 0 when
// none or the table is not loaded.
template <class T>
static s16b find_named(const T *info, cptr names, int end, cptr name)
{
	if (!info || !names) return 0;
	for (int i = 1; i < end; i++) {
		const T *t = &info[i];
		if (!t->name) continue;
		if (!stricmp(name, names + t->name) || streq(name, names + t->jname)) return (s16b)i;
	}
	return 0;
}

s16b test_item_name(cptr name)
{
	return find_named(k_info, k_name, max_k_idx, name);
}

void build_gamma_table(int gamma)
{
	gamma_table[0] = 0;
	gamma_table[255] = 255;
	int g = gamma - 256;
	for (int i = 1; i < 255; i++) {
		// i * (i / 256) ^ (g / 256) by its power series, in integers so the
		// table is the same on every machine.
		s64b value = 65536;
		s64b n = 1;
		s64b term = (s64b)gamma_helper[i] * g;
		while (term) {
			value += term;
			n++;
			term = ((term / 256) * gamma_helper[i] * g) / (n * 256);
		}
		s64b v = (i * (value / 256)) / 256;
		gamma_table[i] = (byte)MAX(0, MIN(255, v));
	}
}

// A Japanese name that ends as a word qualifying a noun ("頑健な", "穢れた",
// "星渡りの"): a modifier named so stands before its race.
static bool qualifies_noun(cptr name)
{
	static cptr const endings[] = { "の", "な", "た", "し", "る" };
	cptr last = name;
	for (cptr s = name; *s; s += jchar_len(s)) last = s;
	for (cptr e : endings)
		if (!strcmp(last, e)) return TRUE;
	return FALSE;
}

cptr get_player_race_name(int pr, int ps)
{
	static char buf[160];
	const player_race *rp = &race_info[pr];
	if (!ps) {
		strnfmt(buf, sizeof(buf), "%s", rp_name + (english_others ? rp->title : rp->jname));
		return buf;
	}
	const player_race_mod *rmp = &race_mod_info[ps];
	if (!english_others) {
		// "石巨人の魔の申し子", but "頑健な石巨人": the joined name, and the
		// class after it, read as one phrase.
		cptr race = rp_name + rp->jname, mod = rmp_name + rmp->jname;
		if (qualifies_noun(mod)) strnfmt(buf, sizeof(buf), "%s%s", mod, race);
		else strnfmt(buf, sizeof(buf), "%sの%s", race, mod);
	} else if (rmp->place) {
		strnfmt(buf, sizeof(buf), "%s %s", rp_name + rp->title, rmp_name + rmp->title);
	} else {
		strnfmt(buf, sizeof(buf), "%s %s", rmp_name + rmp->title, rp_name + rp->title);
	}
	return buf;
}

s16b test_monster_name(cptr name)
{
	// The last race of the table is never matched.
	return find_named(r_info, r_name, max_r_idx - 1, name);
}

s16b test_mego_name(cptr name)
{
	return find_named(re_info, re_name, max_re_idx, name);
}
