// Savefiles whose value fields hold what the game never makes: the largest
// and smallest numbers their fields can store, in weights, counts, charges,
// timers, the turn, experience, gold, stats and the rest. Each loads (cut
// into the range the game computes with) and then lives through what the
// first moments of play do with it: the bonus calculation, every page of
// the character sheet and one game turn, with no overflow anywhere.
#include "persist_fixture.h"

#include "core/hooks.h"
#include "game/cmd4.h"
#include "player/xtra1.h"

#include <algorithm>
#include <climits>

namespace {

class HostileValues : public PersistWorld {
  protected:
	// Loads what is on disk as a fresh program would.
	bool load_fresh()
	{
		wipe_world();
		strnfmt(player_base, sizeof(player_base), "Tester");
		process_player_name(TRUE);
		return load_player();
	}

	// What the game does with a loaded character before the player acts:
	// bonuses, the sheet, then one pass of the game turn (the player holds
	// still; a few keys more are fed for whatever asks).
	static void first_turn()
	{
		flavor_init();
		p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SANITY | PU_BODY | PU_SPELLS | PU_POWERS | PU_TORCH;
		p_ptr->notice |= PN_COMBINE | PN_REORDER;
		deferred_work();
		for (int mode = 0; mode < 9; mode++) display_player(mode);
		for (int i = 0; i < 64; i++) feed(",");
		if (dungeon_arrive()) (void)dungeon_turn();
		reset_input();
	}
};

struct hostile_case {
	cptr what;
	void (*set)(void);
};

object_type *pack(int slot)
{
	return &inventory[slot];
}

void every_item(void (*f)(object_type *))
{
	for (int i = 0; i < INVEN_TOTAL; i++)
		if (inventory[i].k_idx) f(&inventory[i]);
	for (int i = 1; i < o_max; i++)
		if (o_list[i].k_idx) f(&o_list[i]);
	for (int t = 1; t < max_towns; t++) {
		if (!town[t].stocked) continue;
		for (int j = 0; j < max_st_idx; j++) {
			town_store *st = &town[t].stores[j];
			for (int k = 0; k < st->item_count; k++) f(&st->items[k]);
		}
	}
}

void every_monster(void (*f)(monster_type *))
{
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) f(&m_list[i]);
	for (int i = 1; i < max_m_idx; i++)
		if (km_list[i].r_idx) f(&km_list[i]);
}

// The timed counters the player block keeps (a dungeon and a race among them
// are indices, not counters, and stay as they are).
s16b *timed_counters[] = { &p_body.fast, &p_body.slow, &p_body.afraid, &p_body.cut, &p_body.stun, &p_body.poisoned,
	&p_body.image, &p_body.protevil, &p_body.protundead, &p_body.invuln, &p_body.hero, &p_body.shero, &p_body.shield,
	&p_body.shield_power, &p_body.shield_opt, &p_body.blessed, &p_body.tim_invis, &p_body.word_recall,
	&p_body.see_infra, &p_body.tim_infra, &p_body.oppose_fire, &p_body.oppose_cold, &p_body.oppose_acid,
	&p_body.oppose_elec, &p_body.oppose_pois, &p_body.oppose_ld, &p_body.oppose_cc, &p_body.oppose_ss,
	&p_body.oppose_nex, &p_body.tim_esp, &p_body.tim_wraith, &p_body.tim_ffall, &p_body.tim_fire_aura,
	&p_body.resist_magic, &p_body.tim_invisible, &p_body.tim_inv_pow, &p_body.tim_mimic, &p_body.lightspeed,
	&p_body.tim_lite, &p_body.holy, &p_body.walk_water, &p_body.tim_mental_barrier, &p_body.immov_cntr,
	&p_body.strike, &p_body.meditation, &p_body.tim_reflect, &p_body.tim_res_time, &p_body.tim_deadly,
	&p_body.prob_travel, &p_body.disrupt_shield, &p_body.parasite, &p_body.blind, &p_body.paralyzed,
	&p_body.confused, &p_body.protgood };

// Two extremes of every field: the largest and the smallest it can store.
template <class T>
void extreme(T *v, bool high)
{
	*v = high ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

void items_to(bool high)
{
	static bool h;
	h = high;
	every_item([](object_type *o) {
		extreme(&o->weight, h);
		extreme(&o->number, h);
		extreme(&o->pval, h);
		extreme(&o->pval2, h);
		extreme(&o->pval3, h);
		extreme(&o->timeout, h);
		extreme(&o->to_h, h);
		extreme(&o->to_d, h);
		extreme(&o->to_a, h);
		extreme(&o->ac, h);
		extreme(&o->dd, h);
		extreme(&o->ds, h);
		extreme(&o->discount, h);
		extreme(&o->xtra1, h);
		extreme(&o->xtra2, h);
		extreme(&o->elevel, h);
		extreme(&o->exp, h);
	});
}

void monsters_to(bool high)
{
	static bool h;
	h = high;
	every_monster([](monster_type *m) {
		extreme(&m->hp, h);
		extreme(&m->maxhp, h);
		extreme(&m->csleep, h);
		extreme(&m->mspeed, h);
		extreme(&m->energy, h);
		extreme(&m->stunned, h);
		extreme(&m->confused, h);
		extreme(&m->monfear, h);
		extreme(&m->speed, h);
		extreme(&m->level, h);
		extreme(&m->ac, h);
		extreme(&m->exp, h);
		extreme(&m->bleeding, h);
		extreme(&m->poisoned, h);
		for (int b = 0; b < MONSTER_BLOWS; b++) {
			extreme(&m->blow[b].d_dice, h);
			extreme(&m->blow[b].d_side, h);
		}
	});
}

void player_to(bool high)
{
	player_type *p = p_ptr;
	for (int i = 0; i < 6; i++) {
		extreme(&p->stat_max[i], high);
		extreme(&p->stat_cur[i], high);
		extreme(&p->stat_cnt[i], high);
		extreme(&p->stat_los[i], high);
	}
	extreme(&p->luck_base, high);
	extreme(&p->luck_max, high);
	extreme(&p->au, high);
	extreme(&p->max_exp, high);
	extreme(&p->exp, high);
	extreme(&p->exp_frac, high);
	extreme(&p->age, high);
	extreme(&p->ht, high);
	extreme(&p->wt, high);
	extreme(&p->expfact, high);
	extreme(&p->hitdie, high);
	extreme(&p->arena_wins, high);
	extreme(&p->mhp, high);
	extreme(&p->chp, high);
	extreme(&p->chp_frac, high);
	extreme(&p->hp_mod, high);
	extreme(&p->msane, high);
	extreme(&p->csane, high);
	extreme(&p->csane_frac, high);
	extreme(&p->msp, high);
	extreme(&p->csp, high);
	extreme(&p->csp_frac, high);
	extreme(&p->mtp, high);
	extreme(&p->ctp, high);
	extreme(&p->grace, high);
	extreme(&p->god_favor, high);
	extreme(&p->food, high);
	extreme(&p->energy, high);
	for (s16b *t : timed_counters) extreme(t, high);
	extreme(&p->loan, high);
	extreme(&p->loan_time, high);
	extreme(&p->xtra_spells, high);
	extreme(&p->companion_killed, high);
	extreme(&p->sc, high);
	for (int i = 0; i < PY_MAX_LEVEL; i++) extreme(&player_hp[i], high);
	for (int i = 0; i < MAX_BOUNTIES; i++) extreme(&bounties[i][1], high);
	extreme(&no_breeds, high);
}

void clock_to(bool high)
{
	extreme(&turn, high);
	extreme(&old_turn, high);
	for (int t = 1; t < max_towns; t++) {
		if (!town[t].stocked) continue;
		for (int j = 0; j < max_st_idx; j++) {
			extreme(&town[t].stores[j].visited_turn, high);
			extreme(&town[t].stores[j].closed_until, high);
			extreme(&town[t].stores[j].insults, high);
			extreme(&town[t].stores[j].good_deals, high);
			extreme(&town[t].stores[j].bad_deals, high);
		}
	}
	for (int i = 0; i < MAX_FATES; i++) {
		extreme(&fates[i].count, high);
		extreme(&fates[i].time, high);
	}
}

const hostile_case cases[] = {
	{ "items at their largest", [] { items_to(true); } },
	{ "items at their smallest", [] { items_to(false); } },
	{ "monsters at their largest", [] { monsters_to(true); } },
	{ "monsters at their smallest", [] { monsters_to(false); } },
	{ "the character at its largest", [] { player_to(true); } },
	{ "the character at its smallest", [] { player_to(false); } },
	{ "the clock at its latest", [] { clock_to(true); } },
	{ "the clock at its earliest", [] { clock_to(false); } },
};

} // namespace

TEST_F(HostileValues, EachLoadsAndLivesThroughTheFirstTurn)
{
	for (const hostile_case &c : cases) {
		SCOPED_TRACE(c.what);
		fill_world();
		c.set();
		ASSERT_TRUE(save_player());
		ASSERT_TRUE(load_fresh());
		first_turn();
	}
}

// A name from a savefile holding a newline behind a lead byte loads without
// it, so the list of characters written at the next save keeps one line per
// character and the start screen lists them.
TEST_F(HostileValues, ANameWithAControlByteKeepsTheListWhole)
{
	fill_world();
	strnfmt(player_name, sizeof(player_name), "Te\x82\nster");
	ASSERT_TRUE(save_player());
	ASSERT_TRUE(load_fresh());
	EXPECT_STREQ(player_name, "Tester");
	ASSERT_TRUE(save_player());
	std::string list = slurp(at(DURNVEL_DIR_SAVE, "global.svg"));
	EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1) << list;
	EXPECT_EQ(load_savefile_names(), 1);
}

// A chain slot names a quest and a quest's status is one of its kinds:
// either outside its table refuses the file.
TEST_F(HostileValues, QuestSlotsAndStatesOutsideTheirTablesAreRefused)
{
	fill_world();
	plots[2] = 30000;
	ASSERT_TRUE(save_player());
	EXPECT_FALSE(load_fresh());

	fill_world();
	quest[3].status = 99;
	ASSERT_TRUE(save_player());
	EXPECT_FALSE(load_fresh());

	fill_world();
	ASSERT_TRUE(save_player());
	EXPECT_TRUE(load_fresh());
}

// The two the issue was found with: a weight that overflowed the pack's
// total on the first bonus calculation, and a turn counter before the first
// turn that overflowed the age on the character sheet.
TEST_F(HostileValues, WeightsAndTheTurnAreCutIntoTheirRanges)
{
	fill_world();
	pack(0)->weight = INT_MAX;
	pack(0)->number = 99;
	turn = INT_MIN;
	ASSERT_TRUE(save_player());
	ASSERT_TRUE(load_fresh());
	EXPECT_LE(pack(0)->weight, OBJECT_WEIGHT_MAX);
	EXPECT_GE(turn, 1);
	first_turn();
	EXPECT_GE(calc_total_weight(), 0);
}

// The values the newer records trust: a spell level past the class's most
// (255 made a cast cost negative energy), a power-mage spell's mana, radius,
// dice and level past what the maker gives (mana -32768 gave mana for each
// cast), and quest words at the end of their range (which overflowed in the
// quests' sums). Each is cut on load, and the character plays on.
TEST_F(HostileValues, SpellLevelsRandomSpellsAndQuestWordsAreCut)
{
	fill_world();
	for (auto &realm : spell_level)
		for (byte &l : realm) l = 255;
	spell_num = MAX_RANDOM_SPELLS;
	for (random_spell_entry &s : random_spells) {
		s.mana = SHRT_MIN;
		s.radius = s.dam_dice = s.dam_sides = s.level = 255;
	}
	for (int i = 0; i < std::min((int)max_q_idx, MAX_Q_BUILTIN); i++)
		for (s32b &w : quest[i].data) w = INT_MAX;
	// The two whose handlers overflowed: the hobbit's town hook and the
	// Nirnaeth reward.
	quest[QUEST_HOBBIT].status = QUEST_STATUS_TAKEN;
	quest[QUEST_NIRNAETH].status = QUEST_STATUS_COMPLETED;
	ASSERT_TRUE(save_player());
	ASSERT_TRUE(load_fresh());

	for (auto &realm : spell_level)
		for (byte l : realm) EXPECT_LE(l, cp_ptr->max_spell_level);
	for (const random_spell_entry &s : random_spells) {
		EXPECT_GE(s.mana, 1);
		EXPECT_LE(s.mana, 137);
		EXPECT_LE(s.radius, 33);
		EXPECT_LE(s.dam_dice, 100);
		EXPECT_LE(s.dam_sides, 100);
		EXPECT_LE(s.level, PY_MAX_LEVEL);
	}
	for (int i = 0; i < std::min((int)max_q_idx, MAX_Q_BUILTIN); i++) {
		for (int j = 0; j < 4; j++) {
			s32b most = (i == QUEST_HOBBIT && j == 1) ? SF_TURN_MAX : 1000000;
			EXPECT_LE(quest[i].data[j], most) << i << " " << j;
		}
	}
	first_turn();
	(void)process_hooks(HOOK_WILD_GEN, "(d)", 1);
	(void)process_hooks(HOOK_WILD_GEN, "(d)", 0);
	(void)process_hooks(HOOK_QUEST_FINISH, "(d)", QUEST_NIRNAETH);
}
