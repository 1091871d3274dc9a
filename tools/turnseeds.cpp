// The turn benchmark's seeds one after another in one process: for each
// seed a chase level (as the benchmark makes it), a thousand game turns,
// the time they took and a digest of what they left (the random state,
// every monster, every object, the grids, the player, the pack and the
// whole message history). Two builds that print the same digests played the
// same game; a seed that takes the same time and digest after other seeds
// as alone starts from the same world whatever ran before it.
//
//   turnseeds [-n monsters] [-s first seed] [-c seeds] [-C 1: processor time]
//             [-t N: the digest after each of the first N turns too]
//             [-v 1: the digest after each part]
#include "data/init2.h"
#include "core/message.h"
#include "core/option.h"
#include "core/z-rand.h"
#include "debug/tool-args.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "platform/headless/main-hdl.h"
#include "player/player.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

static clockid_t timer_clock = CLOCK_MONOTONIC;

static double now_ms(void)
{
	timespec t;
	clock_gettime(timer_clock, &t);
	return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// FNV-1a over 64 bits.
struct digest {
	u64b h = 1469598103934665603ULL;
	void bytes(const void *p, size_t n)
	{
		const unsigned char *c = (const unsigned char *)p;
		for (size_t i = 0; i < n; i++) h = (h ^ c[i]) * 1099511628211ULL;
	}
	template <typename T> void add(T v) { bytes(&v, sizeof(v)); }
};

static bool show_parts;

// Shows the digest so far of one part when asked to.
static void part(cptr name, const digest &d)
{
	if (show_parts) printf("  %s %016llx\n", name, (unsigned long long)d.h);
}

static u64b world_digest(void)
{
	digest d;
	d.add(Rand_place);
	d.bytes(Rand_state, sizeof(Rand_state));
	part("random", d);
	d.add(turn);
	d.add(m_max);
	d.add(m_cnt);
	d.add(num_repro);
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		d.add(m->r_idx);
		if (!m->r_idx) continue;
		d.add(m->ego);
		d.add(m->fy), d.add(m->fx), d.add(m->hp), d.add(m->maxhp);
		for (const monster_blow &b : m->blow) d.bytes(&b, sizeof(b));
		d.add(m->speed), d.add(m->level), d.add(m->ac), d.add(m->exp), d.add(m->csleep);
		d.add(m->mspeed), d.add(m->energy), d.add(m->stunned), d.add(m->confused), d.add(m->monfear);
		d.add(m->bleeding), d.add(m->poisoned), d.add(m->cdis), d.add(m->mflag), d.add(m->ml);
		d.add(m->hold_o_idx), d.add(m->smart), d.add(m->status), d.add(m->target), d.add(m->possessor);
	}
	part("monsters", d);
	d.add(o_max);
	for (int i = 1; i < o_max; i++) {
		const object_type *o = &o_list[i];
		d.add(o->k_idx);
		if (!o->k_idx) continue;
		d.add(o->iy), d.add(o->ix), d.add(o->pval), d.add(o->number), d.add(o->held_m_idx), d.add(o->next_o_idx);
	}
	part("objects", d);
	for (int y = 0; y < cur_hgt; y++)
		for (int x = 0; x < cur_wid; x++) {
			const cave_grid *c = &cave[y][x];
			d.add(c->info), d.add(c->feat), d.add(c->o_idx), d.add(c->m_idx), d.add(c->t_idx), d.add(c->mana);
		}
	part("grids", d);
	d.add(py), d.add(px), d.add(dun_level);
	player_type p = *p_ptr;
	p.powers = nullptr;
	d.bytes(&p, sizeof(p));
	part("player", d);
	for (int i = 0; i < INVEN_TOTAL; i++) {
		const object_type *o = &inventory[i];
		d.add(o->k_idx), d.add(o->pval), d.add(o->number);
	}
	part("pack", d);
	int n = message_num();
	d.add(n);
	for (int i = 0; i < n; i++) {
		cptr s = message_str(i);
		d.bytes(s, strlen(s) + 1);
	}
	part("messages", d);
	return d.h;
}

int main(int argc, char **argv)
{
	std::string lib = tool_lib_dir();
	int monsters = 100, seeds = 1, cpu_clock = 0, trace = 0, verbose = 0;
	unsigned long first = 1;
	const tool_option opts[] = {
		{ "-L", &lib, nullptr, nullptr },
		{ "-n", nullptr, &monsters, nullptr },
		{ "-s", nullptr, nullptr, &first },
		{ "-c", nullptr, &seeds, nullptr },
		{ "-C", nullptr, &cpu_clock, nullptr },
		{ "-t", nullptr, &trace, nullptr },
		{ "-v", nullptr, &verbose, nullptr },
	};
	if (!tool_read_args(argc, argv, opts, (int)(sizeof(opts) / sizeof(opts[0]))) || monsters <= 0 || seeds <= 0) {
		fprintf(stderr, "usage: turnseeds [-L lib] [-n monsters] [-s first seed] [-c seeds] [-C 1]\n");
		return 2;
	}
	if (!lib.empty() && lib.back() != '/') lib += '/';
	show_parts = verbose != 0;
	if (cpu_clock) timer_clock = CLOCK_PROCESS_CPUTIME_ID;

	init_hdl(80, 24);
	auto_more = TRUE;
	init_file_paths(lib.c_str());
	cptr what = nullptr;
	errr code = 0;
	info_result r = levelgen_init(&what) ? INFO_NO_TEXT : init_info_quiet(&p_info_table, &code);
	if (r != INFO_FROM_CACHE && r != INFO_REBUILT && r != INFO_PARSED_ONLY) {
		fprintf(stderr, "turnseeds: %s did not load from %s\n", what ? what : "the player table", lib.c_str());
		return 1;
	}
	digest all;
	for (int i = 0; i < seeds; i++) {
		u32b seed = (u32b)(first + i);
		int placed = chase_turns_start(66, 198, monsters, seed);
		long revived = 0;
		if (trace) printf("seed %u start %016llx\n", seed, (unsigned long long)world_digest());
		for (int t = 0; t < trace; t++) {
			chase_turns_play(1, &revived);
			printf("seed %u turn %d %016llx\n", seed, t, (unsigned long long)world_digest());
		}
		double t0 = now_ms();
		int played = chase_turns_play(1000, &revived);
		double took = now_ms() - t0;
		u64b h = world_digest();
		if (verbose > 1)
			for (int j = message_num() - 1; j >= 0; j--) printf("  msg %s\n", message_str(j));
		all.add(h);
		printf("seed %u monsters %d turns %d ms %.2f alive %d breeders %d revived %ld digest %016llx\n", seed, placed, played,
		    took, m_cnt, num_repro, revived, (unsigned long long)h);
	}
	printf("all %016llx\n", (unsigned long long)all.h);
	return 0;
}
