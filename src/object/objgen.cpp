// The object maker for the developer tool, tests and benchmarks.
#include "object/objgen.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "object/make.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/birth.h"

// Prepares the data object generation reads, then makes a seeded run of objects, tallies them and
// prints the tally. objgen_init goes first: it loads the limits, the info tables, the arrays and
// the allocation tables in that order, stopping at the first failure with what still naming the
// culprit; on success what is null. objgen_run then resets the game state that generation depends
// on and fills the summary, which objgen_print turns into text.
errr objgen_init(cptr *what)
{
	*what = "misc.txt";
	if (init_misc()) return -1;

	const info_table *tables[] = { &f_info_table, &k_info_table, &a_info_table, &set_info_table, &e_info_table,
		&ra_info_table, &r_info_table, &d_info_table, &t_info_table };
	for (const info_table *t : tables) {
		errr code = 0;
		*what = t->txt;
		info_result r = init_info_quiet(t, &code);
		if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) return -1;
	}
	*what = "arrays";
	if (init_other()) return -1;
	*what = "allocation tables";
	if (init_alloc()) return -1;
	*what = nullptr;
	return 0;
}

// Every artifact may be made again.
void objgen_run(int level, int count, u32b seed, objgen_summary *s)
{
	*s = objgen_summary{};
	forget_made_artifacts();

	// The stirring starts where the generator stands: start it at one place.
	Rand_quick = FALSE;
	Rand_place = 0;
	Rand_state_init(seed);
	dungeon_type = 1 < max_d_idx ? 1 : 0;
	dun_level = (s16b)level;
	object_level = (s16b)level;
	rating = 0;
	good_item_flag = FALSE;
	hack_apply_magic_power = 0;
	coin_type = 0;
	// A fresh theme: the first object prepares the kind table.
	match_theme = obj_theme{ 0, 0, 0, 0 };
	// Marking the table invalid keeps chances left by an earlier run from leaking into this one.
	alloc_kind_table_valid = FALSE;

	obj_theme theme = d_info ? d_info[dungeon_type].objs : obj_theme{ 0, 0, 0, 0 };

	for (int i = 0; i < count; i++) {
		object_type forge;
		object_wipe(&forge);
		s->asked++;
		// A failed attempt still counts as asked, so made may be smaller than count.
		if (!make_object(&forge, FALSE, FALSE, theme)) continue;
		s->made++;
		s->per_tval[forge.tval]++;
		// An object with both egos counts once.
		if (forge.name2 || forge.name2b) s->egos++;
		if (forge.name1) s->artifacts++;
		if (forge.art_name || forge.tval == TV_RANDART) s->randarts++;
		if (forge.ident & IDENT_CURSED) s->cursed++;
		// The whole stack is valued: 20 pieces worth 3 each add 60. The sum is a double so that
		// long runs don't overflow 32 bits.
		s->value_sum += (double)object_value_real(&forge) * forge.number;
	}
}

void objgen_print(FILE *fp, const objgen_summary *s)
{
	fprintf(fp, "objects %ld of %ld\n", (long)s->made, (long)s->asked);
	for (int t = 0; t < 256; t++) {
		if (s->per_tval[t]) fprintf(fp, "tval %3d: %ld\n", t, (long)s->per_tval[t]);
	}
	fprintf(fp, "egos %ld\n", (long)s->egos);
	fprintf(fp, "artifacts %ld\n", (long)s->artifacts);
	fprintf(fp, "random artifacts %ld\n", (long)s->randarts);
	fprintf(fp, "cursed %ld\n", (long)s->cursed);
	// The mean is per made object, stacks taken whole, and 0 when nothing was made.
	fprintf(fp, "mean value %.2f\n", s->made ? s->value_sum / s->made : 0.0);
}
