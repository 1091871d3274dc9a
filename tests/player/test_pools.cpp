// The pools rebuilt after the bonuses: maximum hit points, sanity and mana
// with their level-up and hindrance messages, and the light radius worn.
#include "../object/level_fixture.h"

#include "core/option.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/tables.h"
#include "player/tables.h"
#include "player/xtra1.h"

namespace {

// Runs the pool calculations against race, race modifier and class records owned by the fixture,
// which start zeroed so that each test sets only the fields it needs. The globals these
// calculations read are saved in SetUp and put back in TearDown. A test fills in level, stat
// indices and equipment, calls one calc function, then checks the stored pool, the redraw or
// update requests and the messages.
struct Pools : public LevelWorld {
	player_race race{};
	player_race_mod rmod{};
	player_class cls{};
	player_race *old_rp = nullptr;
	player_race_mod *old_rmp = nullptr;
	player_class *old_cp = nullptr;
	s16b old_hp[PY_MAX_LEVEL];
	s32b old_level_up = 0;
	bool old_munchkin = false, old_reduce = false, old_xtra = false;
	s16b old_running = 0;

	void SetUp() override
	{
		LevelWorld::SetUp();
		old_rp = rp_ptr;
		old_rmp = rmp_ptr;
		old_cp = cp_ptr;
		std::memcpy(old_hp, player_hp, sizeof(old_hp));
		old_level_up = level_up;
		old_munchkin = munchkin_multipliers;
		old_reduce = view_reduce_lite;
		old_xtra = character_xtra;
		old_running = running;
		rp_ptr = &race;
		rmp_ptr = &rmod;
		cp_ptr = &cls;
		// This is a percentage: 100 leaves the mana as computed, while 50 turns 91 into 45.
		rmod.r_mana = 100;
		cls.spell_book = 1;
		cls.spell_stat = A_INT;
		cls.spell_first = 1;
		// Armour above this weight costs mana, one point for each 10 over.
		cls.spell_weight = 300;
		// The table is indexed by level - 1 and grows by 8 a level, so level 10 reads 80 and level
		// 11 reads 88.
		for (int i = 0; i < PY_MAX_LEVEL; i++) player_hp[i] = (s16b)(8 * (i + 1));
		// With no level-up pending, changes of the maximum are not announced.
		level_up = 0;
		munchkin_multipliers = false;
		view_reduce_lite = false;
		character_xtra = false;
		running = 0;
		p_ptr->redraw = p_ptr->update = p_ptr->window = 0;
	}

	void TearDown() override
	{
		running = old_running;
		character_xtra = old_xtra;
		view_reduce_lite = old_reduce;
		munchkin_multipliers = old_munchkin;
		level_up = old_level_up;
		std::memcpy(player_hp, old_hp, sizeof(old_hp));
		// These pointers refer to members of this fixture, so they must be put back before it is
		// destroyed.
		rp_ptr = old_rp;
		rmp_ptr = old_rmp;
		cp_ptr = old_cp;
		LevelWorld::TearDown();
	}
};

// Constitution adds half points per level: index 37 gives 27 * 10 / 2 = 135 at level 10, index 10
// gives nothing. The first floor, level + 1, comes before hp_mod: in the second row 1 - 2 is
// raised to 2, then 2 - 20 is raised to 1. Innate spells take a tenth, so 80 becomes 72.
TEST_F(Pools, MaximumHitPointsByLevelConstitutionAndBonuses)
{
	struct Case {
		int lev, rolled, con_ind, hp_mod, hero, shero, to_l, undead, disembodied;
		u32b flags;
		int mhp;
	} cases[] = {
		{ 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2 }, // 1 - 2 raised to level + 1
		{ 1, 1, 0, -20, 0, 0, 0, 0, 0, 0, 1 }, // never below one
		{ 10, 80, 37, 0, 1, 0, 2, 0, 0, 0, 270 }, // (80 + 135 + 10) * 1.2
		{ 10, 80, 10, 0, 0, 0, 0, 0, 0, PR1_INNATE_SPELLS, 72 },
		{ 20, 160, 20, -10, 0, 1, 0, 1, 0, 0, 46 }, // (160 + 50 - 10 + 30) / 5
		{ 5, 40, 4, 0, 0, 0, 0, 0, 1, 0, 1 },
	};
	for (const Case &c : cases) {
		p_ptr->lev = (s16b)c.lev;
		player_hp[c.lev - 1] = (s16b)c.rolled;
		p_ptr->stat_ind[A_CON] = (s16b)c.con_ind;
		p_ptr->hp_mod = (s16b)c.hp_mod;
		p_ptr->hero = (s16b)c.hero;
		p_ptr->shero = (s16b)c.shero;
		p_ptr->to_l = (s16b)c.to_l;
		p_ptr->class_extra[CLASS_EXTRA_STATE] = c.undead ? CLASS_STATE_UNDEAD : 0;
		p_ptr->disembodied = (s8b)c.disembodied;
		p_ptr->body_monster = 0;
		race.flags1 = c.flags;
		// A maximum of 0 makes every row a change, which must request a redraw, and the huge
		// current value must be cut down to the new maximum.
		p_ptr->mhp = 0;
		p_ptr->chp = 9999;
		calc_hitpoints();
		EXPECT_EQ(p_ptr->mhp, c.mhp) << "level " << c.lev;
		EXPECT_EQ(p_ptr->chp, c.mhp) << "level " << c.lev;
		EXPECT_TRUE(p_ptr->redraw & PR_HP);
	}
	EXPECT_TRUE(said().empty());
}

TEST_F(Pools, HitPointGainIsAnnouncedOnlyOnLevelUp)
{
	p_ptr->lev = 10;
	// Index 10 carries no bonus, so the maximum equals the rolled table entry: 80 at level 10, 88
	// at level 11.
	p_ptr->stat_ind[A_CON] = 10;
	p_ptr->mhp = 60;
	p_ptr->chp = 30;
	calc_hitpoints(); // an equipment change: silent, current kept
	EXPECT_EQ(p_ptr->mhp, 80);
	EXPECT_EQ(p_ptr->chp, 30);
	EXPECT_TRUE(said().empty());

	p_ptr->lev = 11;
	level_up = 1;
	calc_hitpoints();
	EXPECT_EQ(p_ptr->mhp, 88);
	EXPECT_EQ(said(), std::vector<std::string>{ "最大ヒット・ポイントが 8 増加した！" });

	p_ptr->redraw = 0;
	calc_hitpoints(); // unchanged: nothing to redraw or say
	EXPECT_EQ(p_ptr->redraw, 0u);
	EXPECT_EQ(said().size(), 1u);
}

// The maximum is the wisdom bonus plus 5 * level + 5, and the current value moves by the same
// amount as the maximum. In the first row the maximum grows from 100 to 190, so 50 becomes 140. In
// the last, 60 + 5 would be 65 and is cut to 55. At level 1 the bonus is -2, not -3, which gives
// 8.
TEST_F(Pools, SanityFollowsWisdomAndKeepsTheLossOrGain)
{
	struct Case {
		int lev, wis_ind, old_max, old_cur, msane, csane;
	} cases[] = {
		{ 10, 37, 100, 50, 190, 140 }, // 27 * 10 / 2 + 55
		{ 1, 0, 0, 0, 8, 8 }, // -5 / 2 rounds toward zero
		{ 10, 37, 200, 200, 190, 190 },
		{ 10, 10, 50, 60, 55, 55 }, // never above the maximum
	};
	for (const Case &c : cases) {
		p_ptr->lev = (s16b)c.lev;
		p_ptr->stat_ind[A_WIS] = (s16b)c.wis_ind;
		p_ptr->msane = (s16b)c.old_max;
		p_ptr->csane = (s16b)c.old_cur;
		p_ptr->redraw = 0;
		calc_sanity();
		EXPECT_EQ(p_ptr->msane, c.msane) << c.lev << "/" << c.wis_ind;
		EXPECT_EQ(p_ptr->csane, c.csane) << c.lev << "/" << c.wis_ind;
		EXPECT_TRUE(p_ptr->redraw & PR_SANITY);
	}
}

// Casting levels run from the first spell level to the current one: with first 5 at level 10 there
// are six, so 4 * 6 / 2 + 1 = 13. PR1_HAS_MANA counts all ten and gives 21. Percentages then apply
// with fractions dropped: 91 * 1.5 = 136.5 is stored as 136.
TEST_F(Pools, ManaByLevelStatClassAndRace)
{
	struct Case {
		int lev, int_ind, first, cls_mana, r_mana, to_m;
		s16b book;
		u32b flags;
		s32b msp;
	} cases[] = {
		{ 10, 37, 1, 0, 100, 0, 1, 0, 91 }, // 18 * 10 / 2 + 1
		{ 10, 37, 1, 20, 100, 0, 1, 0, 109 },
		{ 10, 37, 1, 0, 50, 0, 1, 0, 45 },
		{ 10, 20, 5, 0, 100, 0, 1, 0, 13 }, // six casting levels
		{ 10, 20, 5, 0, 100, 0, 0, PR1_HAS_MANA, 21 }, // every level counts
		{ 10, 37, 1, 0, 100, 5, 1, 0, 136 }, // +50%
		{ 1, 37, 5, 0, 100, 0, 1, 0, 0 }, // below the first level
		{ 10, 37, 1, 0, 100, 0, 0, 0, -1 }, // no magic: untouched
	};
	for (const Case &c : cases) {
		p_ptr->lev = (s16b)c.lev;
		p_ptr->stat_ind[A_INT] = (s16b)c.int_ind;
		cls.spell_first = (s16b)c.first;
		cls.mana = (s16b)c.cls_mana;
		cls.spell_book = c.book;
		rmod.r_mana = (s16b)c.r_mana;
		race.flags1 = c.flags;
		p_ptr->to_m = (s16b)c.to_m;
		// The impossible -1 shows whether the maximum was written at all; a character without
		// magic must leave it as it is.
		p_ptr->msp = -1;
		p_ptr->csp = 9999;
		calc_mana();
		EXPECT_EQ(p_ptr->msp, c.msp) << c.lev << "/" << c.int_ind;
		if (c.msp >= 0) {
			EXPECT_EQ(p_ptr->csp, c.msp);
		}
	}
	EXPECT_TRUE(said().empty());
}

// The steps build on each other, so the order matters: the gloves stay on, weightless, through the
// armour and meditation checks, and each expected message depends on the hindrance left by the
// step before.
TEST_F(Pools, ArmourGlovesAndMeditationHinderOrAddMana)
{
	p_ptr->lev = 10;
	p_ptr->stat_ind[A_INT] = 37;
	race.flags1 = PR1_NO_GLOVES;
	p_ptr->msp = p_ptr->csp = 91;

	put(INVEN_HANDS, K_ROBE)->weight = 0;
	calc_mana();
	EXPECT_EQ(p_ptr->msp, 68); // three quarters
	EXPECT_EQ(said(), std::vector<std::string>{ "手が覆われて呪文が唱えにくい感じがする。" });

	// Gloves that grant free action do not hinder, so the full 91 returns.
	inventory[INVEN_HANDS].art_flags2 = TR2_FREE_ACT;
	reset_messages();
	calc_mana();
	EXPECT_EQ(p_ptr->msp, 91);
	EXPECT_EQ(said(), std::vector<std::string>{ "この手の状態なら、ぐっと呪文が唱えやすい感じだ。" });

	// Only the first shield counts towards the weight.
	put(INVEN_BODY, K_ROBE)->weight = 350;
	put(INVEN_ARM, K_ROBE)->weight = 50;
	// If this second one counted too, the weight would be 900 and the loss 60 instead of 10.
	put(INVEN_ARM + 1, K_ROBE)->weight = 500;
	reset_messages();
	calc_mana();
	EXPECT_EQ(p_ptr->msp, 81); // (400 - 300) / 10 lost
	EXPECT_TRUE(p_ptr->cumber_armor);
	EXPECT_EQ(said(), std::vector<std::string>{ "防具の重さで動きが鈍くなってしまっている。" });

	// Meditation raises the current mana at every recomputation.
	inventory[INVEN_BODY] = object_type{};
	inventory[INVEN_ARM] = object_type{};
	inventory[INVEN_ARM + 1] = object_type{};
	p_ptr->meditation = 1;
	p_ptr->csp = 10;
	reset_messages();
	calc_mana();
	EXPECT_EQ(p_ptr->msp, 141);
	EXPECT_EQ(p_ptr->csp, 60);
	// The maximum does not change on this call, yet the current mana gains another 50, from 60 to
	// 110.
	calc_mana();
	EXPECT_EQ(p_ptr->csp, 110);
	EXPECT_EQ(said(), std::vector<std::string>{ "ぐっと楽に体を動かせるようになった。" });

	p_ptr->meditation = 0;
	p_ptr->lev = 11;
	level_up = 1;
	// The maximum falls from 141 to 100 and the current 110 is cut to match, even though a
	// level-up is pending.
	calc_mana();
	EXPECT_EQ(p_ptr->msp, 100); // 18 * 11 / 2 + 1
	EXPECT_EQ(p_ptr->csp, 100);
	// Messages were last reset before the meditation calls, so the one counted here is the armour
	// message already seen.
	EXPECT_TRUE(said().size() == 1); // a smaller maximum is not announced
}

// Lights add up: an artifact of 3 with the timed light reaches 5, and the timed light with holy
// alone makes 3. Three worn lights with both of those would pass 5 and stop there. A torch counts
// only while it has fuel.
TEST_F(Pools, LightRadiusByWornLights)
{
	enum { NONE,
		TORCH_LIT,
		TORCH_EMPTY,
		ART2,
		ART3,
		TWO_ARTS };
	struct Case {
		int wear, tim_lite, holy, glow, run;
		int radius;
	} cases[] = {
		{ NONE, 0, 0, 0, 0, 0 },
		{ TORCH_LIT, 0, 0, 0, 0, 1 },
		{ TORCH_EMPTY, 0, 0, 0, 0, 0 },
		{ TORCH_EMPTY, 0, 0, 1, 0, 1 }, // a glowing body lights its own grid
		{ NONE, 1, 1, 0, 0, 3 },
		{ ART3, 1, 0, 0, 0, 5 },
		{ TWO_ARTS, 1, 1, 0, 0, 5 }, // capped
		{ ART3, 0, 0, 0, 1, 1 }, // running with the reduced light
		{ ART2, 0, 0, 0, 0, 2 },
	};
	world.kinds[K_TORCH].flags3 = TR3_LITE1;
	// The option is on for all rows but takes effect only while running, where the artifact's 3
	// drops to 1.
	view_reduce_lite = true;
	for (const Case &c : cases) {
		// Lights from several slots are summed, so a leftover from the previous row would raise
		// this one.
		for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
		switch (c.wear) {
		case TORCH_LIT: put(INVEN_LITE, K_TORCH)->timeout = 100; break;
		case TORCH_EMPTY: put(INVEN_LITE, K_TORCH)->timeout = 0; break;
		case ART2: put(INVEN_NECK, K_RING)->art_flags4 = TR4_LITE2; break;
		case ART3: put(INVEN_NECK, K_RING)->art_flags4 = TR4_LITE3; break;
		case TWO_ARTS:
			put(INVEN_NECK, K_RING)->art_flags4 = TR4_LITE3;
			put(INVEN_RING, K_RING)->art_flags4 = TR4_LITE2;
			put(INVEN_LITE, K_TORCH)->timeout = 100;
			break;
		}
		p_ptr->tim_lite = (s16b)c.tim_lite;
		p_ptr->holy = (s16b)c.holy;
		p_ptr->lite = (s8b)c.glow;
		running = (s16b)c.run;
		// No radius equals -1, so the first call must request updates even when the result is 0.
		// The second call finds the same radius and must request none.
		p_ptr->old_lite = -1;
		p_ptr->update = 0;
		calc_torch();
		EXPECT_EQ(p_ptr->cur_lite, c.radius) << "case " << (&c - cases);
		EXPECT_EQ(p_ptr->update & (PU_LITE | PU_MONSTERS), PU_LITE | PU_MONSTERS);
		p_ptr->update = 0;
		calc_torch();
		EXPECT_EQ(p_ptr->update, 0u); // unchanged: no new view work
	}
}

TEST_F(Pools, PowersComeAndGoWithTheirTexts)
{
	std::vector<power_type> table(64);
	std::vector<std::string> texts;
	for (int i = 0; i < 64; i++) texts.push_back("power " + std::to_string(i));
	// Pointers are taken only after all the strings exist, because growing the vector may move
	// them and leave earlier pointers dangling.
	for (int i = 0; i < 64; i++) {
		table[i].gain_text = texts[i].c_str();
		table[i].lose_text = texts[i].c_str();
	}
	std::vector<byte> have(64, 0);
	power_type *old_table = powers_type;
	s16b old_max = power_max;
	byte *old_powers = p_ptr->powers;
	bool old_generated = character_generated;
	powers_type = table.data();
	power_max = 64;
	p_ptr->powers = have.data();
	character_generated = true;
	std::memset(p_ptr->powers_mod, 0, sizeof(p_ptr->powers_mod));
	// Power numbers start at 0, so an unused entry must be -1; the zeroed records would otherwise
	// name power 0.
	for (int i = 0; i < PY_MAX_POWERS; i++) race.powers[i] = rmod.powers[i] = cls.powers[i] = -1;
	race.powers[0] = 9;
	cls.powers[1] = 20;
	p_ptr->muta1 = 1UL << 3;
	p_ptr->tim_mimic = 0;
	p_ptr->body_monster = 0;
	p_ptr->disembodied = 0;
	have[62] = 1; // a scripted power beyond the built-in ones is dropped

	// The flag silences a single recalculation and is cleared by it, so the next call speaks
	// again.
	calc_powers_silent = true;
	calc_powers();
	EXPECT_FALSE(calc_powers_silent);
	EXPECT_TRUE(said().empty());
	std::vector<int> on;
	for (int i = 0; i < 64; i++)
		if (have[i]) on.push_back(i);
	// 3 comes from the mutation bit, 9 from the race and 20 from the class; 52 and 53 are granted
	// without being listed in any of these records.
	EXPECT_EQ(on, (std::vector<int>{ 3, 9, 20, 52, 53 }));

	// A shape replaces the race's power with its own; the mutation stays.
	p_ptr->tim_mimic = 10;
	p_ptr->mimic_form = 12;
	p_ptr->disembodied = 1;
	calc_powers();
	// Gain and loss share one text per power here, so the messages show only which powers changed,
	// in number order; the checks on have tell the direction.
	EXPECT_EQ(said(), (std::vector<std::string>{ "power 9", "power 41", "power 54" }));
	EXPECT_FALSE(have[9]);
	EXPECT_TRUE(have[41] && have[54] && have[3]);

	reset_messages();
	calc_powers(); // nothing changed, nothing said
	EXPECT_TRUE(said().empty());

	// The table and flags live in local vectors, so the globals must be restored before the test
	// returns. The checks above use EXPECT, since a failing ASSERT would leave early and skip
	// this.
	character_generated = old_generated;
	p_ptr->powers = old_powers;
	power_max = old_max;
	powers_type = old_table;
}

TEST_F(Pools, WeightLimitFollowsStrength)
{
	p_ptr->stat_ind[A_STR] = 0;
	s32b weak = weight_limit();
	EXPECT_GT(weak, 0);
	EXPECT_EQ(weak % 100, 0); // whole hundreds of the strength table
	p_ptr->stat_ind[A_STR] = 37;
	EXPECT_GT(weight_limit(), weak);
}

// Extends the pools setup with the global spell tables, saved whole and restored afterwards. Ten
// spells of realm 2 have reachable levels, and the first four start out learned, so tests can
// watch them being lost and regained.
struct Study : public Pools {
	realm_spell_stats old_info[17][MAX_REALM_SPELLS];
	u32b old_learned[17][2], old_forgotten[17][2];
	byte old_level[17][MAX_REALM_SPELLS], old_sorder[MAX_REALM_SPELLS], old_rorder[MAX_REALM_SPELLS];
	cptr old_names[17][MAX_REALM_SPELLS][2];
	s16b old_num = 0;
	bool old_generated = false;
	std::vector<std::string> names;

	void SetUp() override
	{
		Pools::SetUp();
		std::memcpy(old_info, realm_info, sizeof(old_info));
		std::memcpy(old_learned, spell_learned, sizeof(old_learned));
		std::memcpy(old_forgotten, spell_forgotten, sizeof(old_forgotten));
		std::memcpy(old_level, spell_level, sizeof(old_level));
		std::memcpy(old_sorder, spell_order, sizeof(old_sorder));
		std::memcpy(old_rorder, realm_order, sizeof(old_rorder));
		std::memcpy(old_names, J_spell_names, sizeof(old_names));
		old_num = spell_num;
		old_generated = character_generated;
		character_generated = true;
		for (auto &r : realm_info)
			for (auto &sp : r) sp = realm_spell_stats{ 99, 1, 50, 1 };
		// Spell i needs level i + 1, so a character at level 2 can hold spells 0 and 1 but not 2
		// and 3.
		for (int i = 0; i < 10; i++) {
			realm_info[2][i].level = (byte)(i + 1);
			names.push_back("術" + std::to_string(i));
		}
		// A separate loop, because names may move its strings while it grows.
		for (int i = 0; i < 10; i++) J_spell_names[2][i][0] = names[i].c_str();
		std::memset(spell_learned, 0, sizeof(old_learned));
		std::memset(spell_forgotten, 0, sizeof(old_forgotten));
		std::memset(spell_level, 0, sizeof(old_level));
		// 99 marks an unused position in the learning order; 0 would stand for a real spell.
		std::memset(spell_order, 99, sizeof(old_sorder));
		std::memset(realm_order, 99, sizeof(old_rorder));
		// Spells 0..3 of realm 2 learned in that order.
		for (int i = 0; i < 4; i++) {
			spell_learned[2][1] |= 1UL << i;
			spell_level[2][i] = 1;
			spell_order[i] = (byte)i;
			realm_order[i] = 2;
		}
		spell_num = 0;
		cls.magic_max_spell = 50;
		p_ptr->stat_ind[A_INT] = 10; // one study a level
		p_ptr->new_spells = p_ptr->old_spells = p_ptr->xtra_spells = 0;
		english_object = false;
	}

	void TearDown() override
	{
		character_generated = old_generated;
		spell_num = old_num;
		// These entries point into the fixture's own strings and must be replaced before those are
		// destroyed.
		std::memcpy(J_spell_names, old_names, sizeof(old_names));
		std::memcpy(realm_order, old_rorder, sizeof(old_rorder));
		std::memcpy(spell_order, old_sorder, sizeof(old_sorder));
		std::memcpy(spell_level, old_level, sizeof(old_level));
		std::memcpy(spell_forgotten, old_forgotten, sizeof(old_forgotten));
		std::memcpy(spell_learned, old_learned, sizeof(old_learned));
		std::memcpy(realm_info, old_info, sizeof(old_info));
		Pools::TearDown();
	}

	static bool learned(int s) { return spell_learned[2][1] & (1UL << s); }
	static bool forgotten(int s) { return spell_forgotten[2][1] & (1UL << s); }
};

// Each step starts from the spells the previous one left. At level 5 five may be held and four are
// known, so one can be studied. Dropping to level 2 forgets 3 before 2, and returning to 5 recalls
// them in learning order, 2 before 3. With the weaker index 5, only two fit at level 5.
TEST_F(Study, SpellsAreForgottenAndRememberedWithTheLevel)
{
	struct Step {
		int lev, int_ind;
		int new_spells;
		std::vector<std::string> said;
		std::vector<int> known;
	} steps[] = {
		{ 5, 10, 1, { "あと 1 つの呪文を学べる。" }, { 0, 1, 2, 3 } },
		{ 5, 10, 1, {}, { 0, 1, 2, 3 } }, // unchanged: said once only
		{ 2, 10, 0, { "術3の呪文を忘れてしまった。", "術2の呪文を忘れてしまった。" }, { 0, 1 } },
		{ 5, 10, 1, { "術2の呪文を思い出した。", "術3の呪文を思い出した。", "あと 1 つの呪文を学べる。" }, { 0, 1, 2, 3 } },
		// A weaker mind holds fewer: the latest learned go first.
		{ 5, 5, 0, { "術3の呪文を忘れてしまった。", "術2の呪文を忘れてしまった。" }, { 0, 1 } },
	};
	for (const Step &st : steps) {
		reset_messages();
		p_ptr->lev = (s16b)st.lev;
		p_ptr->stat_ind[A_INT] = (s16b)st.int_ind;
		calc_spells();
		EXPECT_EQ(p_ptr->new_spells, st.new_spells) << "level " << st.lev;
		EXPECT_EQ(said(), st.said) << "level " << st.lev;
		std::vector<int> known;
		for (int i = 0; i < 10; i++) {
			if (learned(i)) known.push_back(i);
			// Forgetting must move a spell from one set to the other, never leave it in both.
			EXPECT_FALSE(learned(i) && forgotten(i)) << i;
		}
		EXPECT_EQ(known, st.known) << "level " << st.lev;
	}
}

// With this magic key the number of random spells follows the level: 10 at level 10, then 3 more
// at level 13.
TEST_F(Study, RandomSpellsAndInnateMagic)
{
	cls.magic_key = 8;
	p_ptr->lev = 10;
	calc_spells();
	EXPECT_EQ(spell_num, 10);
	EXPECT_EQ(said(), std::vector<std::string>{ "10 個の新しい力を得た。" });
	p_ptr->lev = 13;
	calc_spells();
	EXPECT_EQ(spell_num, 13);
	EXPECT_EQ(said().back(), "3 つの新しい力を得た。");
	// A count already above the level is neither raised nor lowered.
	spell_num = 100;
	p_ptr->lev = 50;
	calc_spells();
	EXPECT_EQ(spell_num, 100);

	cls.magic_key = 0;
	race.flags1 = PR1_INNATE_SPELLS;
	// A stale count must be cleared, as innate casters have nothing to study.
	p_ptr->new_spells = 7;
	calc_spells();
	EXPECT_EQ(p_ptr->new_spells, 0);
}

} // namespace
