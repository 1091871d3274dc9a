// The bonus computation: fixture characters of every kind of source
// (race, class, equipment, shape, body, deity, corruptions, timed effects,
// weight) with the fields they must come out with, the limits no sum may
// pass, the stat arithmetic and the messages of changed states.
#include "bonus_fixture.h"

#include <climits>
#include <functional>

namespace {

using Bonus = BonusWorld;

// The fields a case can name.
enum Field {
	// A failed check prints the enumerator as a number counted from SPEED at 0, so "field 5" means
	// TO_H. A new entry here needs its own case in get().
	SPEED,
	AC,
	DIS_AC,
	TO_A,
	DIS_TO_A,
	TO_H,
	DIS_TO_H,
	TO_D,
	BLOWS,
	SHOTS,
	MIGHT,
	AMMO,
	STL,
	DIS,
	DEV,
	SAV,
	SRH,
	THN,
	DIG,
	INFRA,
	STR_USE,
	DEX_USE,
	CHR_USE,
	CHR_ADD,
	RES_FIRE,
	RES_CONF,
	RES_CHAOS,
	RES_FEAR,
	IM_FIRE,
	FREE_ACT,
	SUST_DEX,
	SUST_CON,
	SEE_INV,
	FFALL,
	FLY,
	LITE,
	REGEN,
	REFLECT,
	IMMOVABLE,
	WRAITH,
	ESP,
	HEAVY_WIELD,
	HEAVY_SHOOT,
	ICKY,
	ANTIMAGIC,
	ANTIMAGIC_DIS,
	INVIS,
	SHERO,
	LUCK,
};

// Widens shorts, flags and bit sets to long so that one Want type can hold any expected value. It
// reads the results as they stand, so calc_bonuses must have run first.
long get(Field f)
{
	switch (f) {
	case SPEED: return p_ptr->pspeed;
	case AC: return p_ptr->ac;
	case DIS_AC: return p_ptr->dis_ac;
	case TO_A: return p_ptr->to_a;
	case DIS_TO_A: return p_ptr->dis_to_a;
	case TO_H: return p_ptr->to_h;
	case DIS_TO_H: return p_ptr->dis_to_h;
	case TO_D: return p_ptr->to_d;
	case BLOWS: return p_ptr->num_blow;
	case SHOTS: return p_ptr->num_fire;
	case MIGHT: return p_ptr->xtra_might;
	case AMMO: return p_ptr->tval_ammo;
	case STL: return p_ptr->skill_stl;
	case DIS: return p_ptr->skill_dis;
	case DEV: return p_ptr->skill_dev;
	case SAV: return p_ptr->skill_sav;
	case SRH: return p_ptr->skill_srh;
	case THN: return p_ptr->skill_thn;
	case DIG: return p_ptr->skill_dig;
	case INFRA: return p_ptr->see_infra;
	case STR_USE: return p_ptr->stat_use[A_STR];
	case DEX_USE: return p_ptr->stat_use[A_DEX];
	case CHR_USE: return p_ptr->stat_use[A_CHR];
	case CHR_ADD: return p_ptr->stat_add[A_CHR];
	case RES_FIRE: return p_ptr->resist_fire;
	case RES_CONF: return p_ptr->resist_conf;
	case RES_CHAOS: return p_ptr->resist_chaos;
	case RES_FEAR: return p_ptr->resist_fear;
	case IM_FIRE: return p_ptr->immune_fire;
	case FREE_ACT: return p_ptr->free_act;
	case SUST_DEX: return p_ptr->sustain_dex;
	case SUST_CON: return p_ptr->sustain_con;
	case SEE_INV: return p_ptr->see_inv;
	case FFALL: return p_ptr->ffall;
	case FLY: return p_ptr->fly;
	case LITE: return p_ptr->lite;
	case REGEN: return p_ptr->regenerate;
	case REFLECT: return p_ptr->reflect;
	case IMMOVABLE: return p_ptr->immovable;
	case WRAITH: return p_ptr->wraith_form;
	// The table casts ESP_ALL to long in the same way, so both sides convert alike whatever the
	// width of long.
	case ESP: return (long)p_ptr->telepathy;
	case HEAVY_WIELD: return p_ptr->heavy_wield;
	case HEAVY_SHOOT: return p_ptr->heavy_shoot;
	case ICKY: return p_ptr->icky_wield;
	case ANTIMAGIC: return p_ptr->antimagic;
	case ANTIMAGIC_DIS: return p_ptr->antimagic_dis;
	case INVIS: return p_ptr->invisibility;
	case SHERO: return p_ptr->shero;
	case LUCK: return p_ptr->luck_cur;
	}
	// Reached when a field has no case above. The 0 would also satisfy a case that expects 0, so a
	// forgotten field can go unnoticed.
	return 0;
}

struct Want {
	Field f;
	long v;
};

// make changes the plain character before anything is computed. It takes the fixture as an
// argument because the table exists before any fixture does. want lists just the fields that
// matter to the case; the others go unchecked.
struct Case {
	cptr name;
	std::function<void(Bonus &)> make;
	std::vector<Want> want;
};

// A monster race for the body tests, at index 1 of the fixture's table.
void body_race(Bonus &w, byte speed, s16b ac, u32b f1, u32b f2, u32b f3, u32b f7)
{
	// A reference into the fixture's table, not a copy, so what is written here lasts until the
	// test loop puts the race back.
	monster_race &r = w.world.races[1];
	r.speed = speed;
	r.ac = ac;
	r.flags1 = f1;
	r.flags2 = f2;
	r.flags3 = f3;
	r.flags7 = f7;
	// The same counts as the plain body, so a case that uses this body keeps the usual slots
	// unless it changes them afterwards.
	const byte parts[BODY_PART_KINDS] = { 1, 1, 1, 2, 1, 1 };
	for (int i = 0; i < BODY_PART_KINDS; i++) r.body_parts[i] = parts[i];
	// Must match the index of the race filled in above.
	p_ptr->body_monster = 1;
}

// The lambdas only set inputs; the expected values come from the calc_body and calc_bonuses calls
// that follow them. Most expectations are easiest to read as a difference from the "bare" row,
// such as speed 110 and one blow.
const Case cases[] = {
	// Skills: race base + level x growth / 10 + the neutral stat rows.
	{ "bare", [](Bonus &) {},
	    { { SPEED, 110 }, { BLOWS, 1 }, { SHOTS, 1 }, { STL, 13 }, { DIS, 21 }, { DEV, 31 }, { SAV, 41 }, { SRH, 20 },
	        { THN, 50 }, { DIG, 5 }, { INFRA, 2 }, { AC, 0 }, { TO_H, 0 }, { TO_A, 0 }, { STR_USE, 10 } } },
	{ "a dagger with extra blows; its to-hit counts only in attacks",
	    [](Bonus &w) {
	        object_type *o = w.wear(INVEN_WIELD, K_DAGGER);
	        o->weight = 12;
	        o->to_h = 5;
	        // With this flag pval counts as blows: 1 of the bare character + 2 = 3. The weight of
	        // 12 keeps the dagger clear of the heavy-weapon penalty, which would blur the result.
	        o->pval = 2;
	        o->art_flags1 = TR1_BLOWS;
	    },
	    { { BLOWS, 3 }, { TO_H, 0 }, { DIS_TO_H, 0 }, { HEAVY_WIELD, 0 } } },
	{ "rings of speed and accuracy, one of them unknown",
	    [](Bonus &w) {
	        object_type *a = w.wear(INVEN_RING, K_RING);
	        a->pval = 10;
	        a->art_flags1 = TR1_SPEED;
	        a->to_h = 3;
	        // put leaves the ring unidentified where wear makes it known. Its 4 enters the real
	        // to-hit, 3 + 4 = 7, but not the displayed one, which stays 3.
	        object_type *b = w.put(INVEN_RING + 1, K_RING);
	        b->to_h = 4;
	    },
	    { { SPEED, 120 }, { TO_H, 7 }, { DIS_TO_H, 3 } } },
	{ "armour known and unknown",
	    [](Bonus &w) {
	        object_type *a = w.wear(INVEN_BODY, K_ROBE);
	        a->to_a = 3;
	        // The base armour of an unknown robe is shown all the same, so AC and DIS_AC agree at
	        // 4, while its magic bonus is hidden: TO_A is 3 + 4 = 7 and DIS_TO_A is 3.
	        object_type *b = w.put(INVEN_OUTER, K_ROBE);
	        b->to_a = 4;
	    },
	    { { AC, 4 }, { DIS_AC, 4 }, { TO_A, 7 }, { DIS_TO_A, 3 } } },
	{ "a weapon too heavy to hold",
	    [](Bonus &w) { w.wear(INVEN_WIELD, K_DAGGER)->weight = 300; },
	    { { HEAVY_WIELD, 1 }, { TO_H, -32 }, { DIS_TO_H, -32 }, { BLOWS, 1 } } },
	{ "a long bow for an archer of level 40",
	    [](Bonus &w) {
	        w.wear(INVEN_BOW, K_BOW)->weight = 30;
	        p_ptr->pclass = 4;
	        p_ptr->lev = 40;
	        w.race.flags1 = PR1_XTRA_MIGHT_BOW;
	    },
	    { { AMMO, TV_ARROW }, { SHOTS, 3 }, { MIGHT, 1 }, { HEAVY_SHOOT, 0 } } },
	{ "a launcher too heavy to draw",
	    [](Bonus &w) { w.wear(INVEN_BOW, K_BOW)->weight = 200; },
	    { { HEAVY_SHOOT, 1 }, { TO_H, -12 }, { SHOTS, 1 }, { AMMO, TV_ARROW } } },
	{ "a sling of sub-kind 4 fires shots", [](Bonus &w) { w.wear(INVEN_BOW, K_BOW)->sval = 4; },
	    { { AMMO, TV_SHOT } } },
	{ "a crossbow of sub-kind 25 fires bolts", [](Bonus &w) { w.wear(INVEN_BOW, K_BOW)->sval = 25; },
	    { { AMMO, TV_BOLT } } },
	{ "an instrument in the launcher's slot fires nothing",
	    [](Bonus &w) {
	        object_type *o = w.wear(INVEN_BOW, K_BOW);
	        // Changing the kind in place leaves the object in the launcher's slot, so a filled
	        // slot alone must not yield an ammunition type.
	        o->tval = TV_INSTRUMENT;
	        o->sval = 2;
	    },
	    { { AMMO, 0 } } },
	{ "a two-handed weapon with a shield loses a quarter",
	    [](Bonus &w) {
	        object_type *o = w.wear(INVEN_WIELD, K_DAGGER);
	        o->weight = 12;
	        o->art_flags4 = TR4_COULD2H;
	        w.wear(INVEN_ARM, K_ROBE);
	        // Gives the penalty something to bite on: a quarter of 8 is 2, which leaves 6. With a
	        // to-hit of 0 the loss could not be seen.
	        w.wear(INVEN_RING, K_RING)->to_h = 8;
	    },
	    { { TO_H, 6 }, { DIS_TO_H, 6 } } },
	{ "timed effects: haste, berserk, blessing, heavy stun, telepathy, chaos ward",
	    [](Bonus &) {
	        // Berserk alone gives 24 to-hit, as the wrath case shows, so blessing and heavy stun
	        // together must take 10 off to reach 14.
	        p_ptr->fast = 10;
	        p_ptr->shero = 10;
	        p_ptr->blessed = 10;
	        p_ptr->stun = 60;
	        p_ptr->tim_esp = 10;
	        p_ptr->oppose_cc = 10;
	    },
	    { { SPEED, 120 }, { TO_H, 14 }, { TO_D, -20 }, { TO_A, -5 }, { RES_FEAR, 1 }, { ESP, (long)ESP_ALL },
	        { RES_CHAOS, 1 }, { RES_CONF, 1 } } },
	{ "slowed, wraith-formed and fleet of foot",
	    [](Bonus &) {
	        p_ptr->slow = 10;
	        p_ptr->tim_wraith = 10;
	        p_ptr->movement = 8;
	    },
	    { { SPEED, 104 }, { TO_A, 50 }, { REFLECT, 1 }, { WRAITH, 1 }, { STL, 3 } } },
	{ "passive corruptions: strength, many legs, fat, scales, illusion",
	    [](Bonus &) {
	        p_ptr->muta3 = 0x1 | 0x8000 | 0x20 | 0x100000 | 0x400 | 0x200;
	    },
	    { { STR_USE, 14 }, { SPEED, 111 }, { TO_A, 10 }, { CHR_ADD, 0 }, { CHR_USE, 28 } } },
	{ "corruptions of regeneration: rot cancels what came before, regeneration after it stands",
	    [](Bonus &w) {
	        // The race grants regeneration first and the corruption then clears it. Without this
	        // line REGEN would be 0 anyway and the case would prove nothing.
	        w.race.oflags3[1] = TR3_REGEN;
	        p_ptr->muta3 = 0x80;
	    },
	    { { REGEN, 0 } } },
	{ "corruptions: wings, fire, iron skin", [](Bonus &) { p_ptr->muta3 = 0x400000 | 0x40000 | 0x200000; },
	    { { FFALL, 1 }, { FLY, 1 }, { LITE, 1 }, { TO_A, 25 }, { DEX_USE, 9 } } },
	{ "burden: 240 over half the limit of 1200 costs 2",
	    [](Bonus &w) {
	        // In the pack and not worn, so it adds weight alone. 840 - 600 = 240, which costs one
	        // point per 120, and 110 - 2 = 108.
	        object_type *o = w.put(0, K_SPIKE);
	        o->weight = 840;
	    },
	    { { SPEED, 108 } } },
	{ "gorged and searching", [](Bonus &) {
	     p_ptr->food = 15000;
	     p_ptr->searching = 1;
	 },
	    { { SPEED, 90 } } },
	{ "the race's own levels", [](Bonus &w) { w.race.oflags2[5] = TR2_RES_FIRE; }, { { RES_FIRE, 1 } } },
	{ "the race's levels beyond the character's level do not count", [](Bonus &w) { w.race.oflags2[11] = TR2_RES_FIRE; }, { { RES_FIRE, 0 } } },
	{ "a wolf's shape instead of the race's gifts", [](Bonus &w) {
	     // The same gift counts in the race's own case above, so a 0 here shows that the shape
	     // replaces it.
	     w.race.oflags2[5] = TR2_RES_FIRE;
	     p_ptr->mimic_form = 2;
	 },
	    { { RES_FIRE, 0 }, { SPEED, 113 }, { TO_H, 7 + 2 }, { DEX_USE, 17 } } }, // 2 from the dexterity of 17
	{ "a dragon's shape flies and gets two more blows", [](Bonus &w) {
	     p_ptr->mimic_form = 16;
	     w.wear(INVEN_WIELD, K_DAGGER)->weight = 12;
	 },
	    { { FLY, 1 }, { FFALL, 1 }, { RES_FIRE, 1 }, { BLOWS, 3 } } },
	{ "a werewolf halves the device skill", [](Bonus &) { p_ptr->mimic_form = 24; }, { { DEV, 11 + 10 }, { TO_H, 20 }, { TO_A, 5 }, { INFRA, 5 } } },
	{ "the black bear's paws", [](Bonus &) { p_ptr->mimic_form = 27; }, { { BLOWS, 2 + 10 / 5 }, { TO_H, -2 }, { TO_D, 5 }, { SPEED, 104 }, { FREE_ACT, 1 } } },
	{ "a possessed body: its speed, armour and gifts", [](Bonus &w) {
	     body_race(w, 120, 30, RF1_NEVER_MOVE, RF2_INVISIBLE, RF3_IM_FIRE, RF7_CAN_FLY);
	     // Must not show up, since the possessed body takes the place of the race's gifts. The
	     // body's own fire immunity arrives as mere resistance, and haste adds to its speed: 120 +
	     // 10 = 130.
	     w.race.oflags2[5] = TR2_RES_CONF;
	     p_ptr->fast = 10;
	 },
	    { { SPEED, 130 }, { AC, 30 }, { IMMOVABLE, 1 }, { RES_FIRE, 1 }, { IM_FIRE, 0 }, { FFALL, 1 }, { INVIS, 20 }, { RES_CONF, 0 } } },
	{ "a disembodied spirit is only a wraith", [](Bonus &w) {
	     body_race(w, 130, 30, 0, 0, RF3_IM_FIRE, 0);
	     // The body keeps its speed of 130, armour of 30 and fire flag, yet none of them may count
	     // once this is set.
	     p_ptr->disembodied = TRUE;
	 },
	    { { SPEED, 110 }, { AC, 0 }, { WRAITH, 1 }, { RES_FIRE, 0 } } },
	{ "a body with no hands fights with its own blows", [](Bonus &w) {
	     body_race(w, 110, 0, 0, 0, 0, 0);
	     // Has to follow body_race, which writes all the part counts and would set the hand back
	     // to 1.
	     w.world.races[1].body_parts[0] = 0;
	 },
	    { { BLOWS, 3 } } },
	{ "the wind's highest favour", [](Bonus &) {
	     p_ptr->pgod = 8;
	     p_ptr->grace = 30000;
	 },
	    { { SPEED, 117 }, { SUST_DEX, 1 }, { FREE_ACT, 1 }, { DEX_USE, 11 } } },
	{ "wrath's favour rages", [](Bonus &) {
	     p_ptr->pgod = 7;
	     p_ptr->grace = 6000;
	 },
	    { { SHERO, 200 }, { RES_FEAR, 1 }, { TO_H, 24 } } },
	{ "the creator's mark", [](Bonus &) {
	     p_ptr->pgod = 10;
	     p_ptr->grace = 6000;
	 },
	    { { TO_H, -50 }, { LITE, 1 }, { REGEN, 1 } } },
	{ "no favour below grade 8", [](Bonus &) {
	     // The deity of the highest-favour case with less grace, so that its speed and free action
	     // are seen to be missing.
	     p_ptr->pgod = 8;
	     p_ptr->grace = 5000;
	 },
	    { { SPEED, 110 }, { FREE_ACT, 0 } } },
	{ "a martial artist of level 30 with empty hands", [](Bonus &w) {
	     w.cls.flags1 = PR1_MONK_SPECIAL;
	     p_ptr->lev = 30;
	 },
	    { { SPEED, 113 }, { FREE_ACT, 1 }, { BLOWS, 4 }, { TO_H, 10 }, { TO_D, 10 }, { DIS_TO_A, 45 + 5 + 7 + 9 + 15 + 10 } } },
	{ "a martial artist in heavy armour", [](Bonus &w) {
	     w.cls.flags1 = PR1_MONK_SPECIAL;
	     p_ptr->lev = 30;
	     // Same class and level as the case above. The weight alone takes away the speed, free
	     // action, to-hit and armour and cuts the blows from 4 to 2.
	     w.wear(INVEN_BODY, K_ROBE)->weight = 300;
	 },
	    { { SPEED, 110 }, { FREE_ACT, 0 }, { BLOWS, 2 }, { TO_H, 0 }, { DIS_TO_A, 0 } } },
	{ "a weapon master with the chosen kind", [](Bonus &w) {
	     w.cls.flags1 = PR1_HACK_WEAPON;
	     p_ptr->lev = 30;
	     // For this class the entry holds the tval of the chosen weapon kind. The dagger is a
	     // sword, so it matches here; TV_AXE in the next case does not, and the bonuses give way
	     // to ICKY.
	     p_ptr->class_extra[CLASS_EXTRA_SONG] = TV_SWORD;
	     w.wear(INVEN_WIELD, K_DAGGER)->weight = 12;
	 },
	    { { BLOWS, 3 }, { TO_H, 15 }, { TO_D, 15 }, { ICKY, 0 } } },
	{ "a weapon master with another kind", [](Bonus &w) {
	     w.cls.flags1 = PR1_HACK_WEAPON;
	     p_ptr->lev = 30;
	     p_ptr->class_extra[CLASS_EXTRA_SONG] = TV_AXE;
	     w.wear(INVEN_WIELD, K_DAGGER)->weight = 12;
	 },
	    { { BLOWS, 1 }, { TO_H, 0 }, { ICKY, 1 } } },
	{ "a priest with an edged weapon", [](Bonus &w) {
	     w.cls.flags1 = PR1_BLESS_WEAPON;
	     w.wear(INVEN_WIELD, K_DAGGER)->weight = 12;
	 },
	    { { TO_H, -15 }, { TO_D, -15 }, { ICKY, 1 } } },
	{ "an innate caster with a weapon", [](Bonus &w) {
	     w.cls.flags1 = PR1_INNATE_SPELLS;
	     w.wear(INVEN_WIELD, K_DAGGER)->weight = 12;
	 },
	    { { TO_H, -200 }, { ICKY, 1 } } },
	{ "armour by level", [](Bonus &w) { w.cls.flags1 = PR1_AC_LEVEL; }, { { TO_A, 22 }, { DIS_TO_A, 22 } } },
	{ "anti-magic of the class and of an object", [](Bonus &w) {
	     w.cls.flags1 = PR1_ANTIMAGIC;
	     object_type *o = w.wear(INVEN_NECK, K_RING);
	     // The object's bonuses weaken its field: 50 - 20 - 10 = 20. The class adds 10, which
	     // makes 30.
	     o->art_flags4 = TR4_ANTIMAGIC_50;
	     o->to_h = 20;
	     o->to_a = 10;
	 },
	    { { ANTIMAGIC, 10 + 20 }, { ANTIMAGIC_DIS, 2 + 3 } } },
	// The field of an object with bonuses beyond its strength is empty,
	// not 256 less what it lacks.
	{ "an anti-magic field weakened to nothing", [](Bonus &w) {
	     object_type *o = w.wear(INVEN_NECK, K_RING);
	     o->art_flags4 = TR4_ANTIMAGIC_30;
	     o->to_h = 40;
	     // 30 - 40 - 40 = -50, which a byte would hold as 206. The field must stop at 0.
	     o->to_d = 40;
	 },
	    { { ANTIMAGIC, 0 }, { ANTIMAGIC_DIS, 0 } } },
	{ "speed that would pass the field's limit stops there", [](Bonus &w) {
	     for (int i = 0; i < 2; i++) {
		     object_type *o = w.wear(INVEN_RING + i, K_RING);
		     // 110 + 2 x 30000 = 60110 is beyond a short and would wrap to a negative speed.
		     // Stealth takes the same pval but stops at its own limit of 30.
		     o->pval = 30000;
		     o->art_flags1 = TR1_SPEED | TR1_STEALTH;
	     }
	 },
	    { { SPEED, SHRT_MAX }, { STL, 30 } } },
	{ "armour and to-hit that would pass the limit stop there", [](Bonus &w) {
	     for (int i = 0; i < 2; i++) {
		     object_type *o = w.wear(INVEN_RING + i, K_RING);
		     o->to_a = 30000;
		     // The opposite sign to the armour bonus, so one case tests both ends of the range.
		     o->to_h = -30000;
	     }
	 },
	    { { TO_A, SHRT_MAX }, { DIS_TO_A, SHRT_MAX }, { TO_H, SHRT_MIN } } },
	{ "a stat raised far past 18/220", [](Bonus &w) {
	     object_type *o = w.wear(INVEN_RING, K_RING);
	     o->pval = 30000;
	     // Eight points lift strength from 10 to 18 and the other 29992 are worth ten each, far
	     // beyond SHRT_MAX.
	     o->art_flags1 = TR1_STR;
	 },
	    { { STR_USE, SHRT_MAX } } },
	{ "luck from an object and from holiness", [](Bonus &w) {
	     p_ptr->luck_base = 3;
	     p_ptr->holy = 5;
	     object_type *o = w.wear(INVEN_RING, K_RING);
	     o->pval = 2;
	     // pval 2 joins the base of 3 and the holiness of 5 to make 10.
	     o->art_flags5 = TR5_LUCK;
	 },
	    { { LUCK, 10 } } },
};

// Runs the whole table on one fixture. State is therefore saved before a case and restored after
// it, or one character's changes would leak into the next.
TEST_F(Bonus, FixtureCharactersComeOutWithTheirFields)
{
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Each character starts from the plain one.
		player_type base = p_body;
		player_race race0 = race;
		player_class cls0 = cls;
		monster_race body0 = world.races[1];
		c.make(*this);
		// Slots come first, because the bonuses depend on which body parts exist.
		calc_body();
		calc_bonuses();
		for (const Want &w : c.want) EXPECT_EQ(get(w.f), w.v) << "field " << w.f;
		// The inventory lies outside the saved player, so restoring p_body does not empty it. Worn
		// slots are cleared before the final calc_body, which would otherwise move gear from
		// vanished slots into the pack.
		for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) inventory[i] = object_type{};
		// Slot 0 is the one pack slot the cases fill. A case that uses another must have it
		// cleared here too.
		inventory[0] = object_type{};
		p_body = base;
		race = race0;
		cls = cls0;
		world.races[1] = body0;
		// Rebuilds the plain body's slots before the next case wears anything.
		calc_body();
	}
}

TEST_F(Bonus, StatValuesMoveByPointsAndTensAndIndexTheTables)
{
	// Below 18 a point is worth 1, from 18 upward it is worth 10. So 15 + 5 goes 16, 17, 18, 28,
	// 38. Going down, 20 - 1 stops at 18 instead of falling to 10, and nothing falls below 3.
	// 32700 + 10 points would be 32800, so it is held at SHRT_MAX.
	struct {
		int value, amount, result;
	} cases[] = {
		{ 18, 1, 28 },
		{ 28, -1, 18 },
		{ 20, -1, 18 },
		{ 3, -5, 3 },
		{ 15, 5, 38 },
		{ 10, 0, 10 },
		{ 118, -3, 88 },
		{ 4, -3, 3 },
		{ 30000, 10, 30100 },
		{ 32700, 10, SHRT_MAX },
	};
	for (auto &c : cases) EXPECT_EQ(modify_stat_value(c.value, c.amount), c.result) << c.value << " " << c.amount;

	// Above 18 ten values share an index: 18 to 27 give 15, and 237 gives 15 + 219 / 10 = 36. From
	// 238, which is 18/220, the index stays at 37, the end of the tables.
	struct {
		int use, ind;
	} inds[] = { { 3, 0 }, { 18, 15 }, { 19, 15 }, { 27, 15 }, { 28, 16 }, { 237, 36 }, { 238, 37 }, { 400, 37 } };
	for (auto &c : inds) {
		// The maximum is raised along with the current value so that the two never disagree.
		p_ptr->stat_cur[A_DEX] = p_ptr->stat_max[A_DEX] = (s16b)c.use;
		calc_bonuses();
		EXPECT_EQ(p_ptr->stat_ind[A_DEX], c.ind) << c.use;
	}

	char buf[32];
	// The part after the slash is the value less 18: 118 gives 100 and 25 gives 07, padded on the
	// left. 240 would give 222, which is past 220 and shown as stars.
	cnv_stat(118, buf);
	EXPECT_STREQ(buf, "18/100");
	cnv_stat(240, buf);
	EXPECT_STREQ(buf, "18/***");
	cnv_stat(25, buf);
	EXPECT_STREQ(buf, " 18/07");
}

TEST_F(Bonus, ChangesAskForTheirRedrawsAndWork)
{
	// Wipes requests left from the setup, so that any flag seen later comes from the calls below.
	p_ptr->update = p_ptr->redraw = p_ptr->window = 0;
	calc_bonuses();
	EXPECT_EQ(p_ptr->redraw, 0u) << "nothing changed";

	p_ptr->fast = 10;
	// Changes the constitution index as well as the stat, which is why hit points must be worked
	// out again.
	p_ptr->stat_cur[A_CON] = p_ptr->stat_max[A_CON] = 18;
	wear(INVEN_BODY, K_ROBE);
	// A change in what the player can see is what calls for the monsters to be updated.
	p_ptr->tim_invis = 5;
	calc_bonuses();
	EXPECT_TRUE(p_ptr->redraw & PR_SPEED);
	EXPECT_TRUE(p_ptr->redraw & PR_STATS);
	EXPECT_TRUE(p_ptr->redraw & PR_ARMOR);
	EXPECT_TRUE(p_ptr->update & PU_HP);
	EXPECT_TRUE(p_ptr->update & PU_MONSTERS);
	EXPECT_TRUE(p_ptr->window & PW_PLAYER);
}

TEST_F(Bonus, ChangedStatesAreToldOnceOutsideBirth)
{
	object_type *o = wear(INVEN_WIELD, K_DAGGER);
	o->weight = 300;
	calc_bonuses();
	// The second call finds the state already told and must add no message.
	calc_bonuses();
	EXPECT_EQ(said(), (std::vector<std::string>{ "こんな重い武器を装備しているのは大変だ。" }));

	reset_messages();
	inventory[INVEN_WIELD] = object_type{};
	calc_bonuses();
	EXPECT_EQ(said(), (std::vector<std::string>{ "重い武器を装備からはずして体が楽になった。" }));

	// While loading nothing is said and the last told state stays.
	reset_messages();
	character_xtra = true;
	o = wear(INVEN_BOW, K_BOW);
	o->weight = 500;
	calc_bonuses();
	EXPECT_TRUE(said().empty());
	// Had the old state been updated in silence, the call after loading would see no change and
	// the player would never be told.
	EXPECT_EQ(p_ptr->old_heavy_shoot, 0);
	character_xtra = false;
	calc_bonuses();
	EXPECT_EQ(said(), (std::vector<std::string>{ "こんな重い弓を装備しているのは大変だ。" }));

	// A martial artist hears about the balance once each way (the first
	// computation settles what was last told).
	cls.flags1 = PR1_MONK_SPECIAL;
	inventory[INVEN_BOW] = object_type{};
	calc_bonuses();
	// Taking off the heavy bow has a message of its own; computing before this reset keeps it out
	// of the list checked below.
	reset_messages();
	wear(INVEN_BODY, K_ROBE)->weight = 500;
	calc_bonuses();
	calc_bonuses();
	inventory[INVEN_BODY] = object_type{};
	calc_bonuses();
	EXPECT_EQ(said(), (std::vector<std::string>{ "装備が重くてバランスを取れない。", "バランスがとれるようになった。" }));
}

TEST_F(Bonus, FireResistanceEndsFireSensitivity)
{
	p_ptr->mimic_form = 7; // the tree shape fears fire
	calc_bonuses();
	EXPECT_TRUE(p_ptr->sensible_fire);
	// The tree shape stays on, so the sensitivity has to be cancelled by the resistance and not by
	// the loss of its source.
	p_ptr->oppose_fire = 5;
	calc_bonuses();
	EXPECT_FALSE(p_ptr->sensible_fire);
}

// At namespace scope because the hook is a plain function and cannot reach the fixture.
bool flag_hook_ran;
bool on_calc_bonus(cptr)
{
	flag_hook_ran = true;
	// Set in the middle of calc_bonuses. It survives only if the hook runs after the fields have
	// been reset, which the test checks.
	p_ptr->see_inv = TRUE;
	return FALSE;
}

TEST_F(Bonus, ScriptsAddBonusesThroughTheHook)
{
	// Cleared here because the variable outlives a single run of the test.
	flag_hook_ran = false;
	add_hook(HOOK_CALC_BONUS, on_calc_bonus, "test");
	calc_bonuses();
	EXPECT_TRUE(flag_hook_ran);
	EXPECT_TRUE(p_ptr->see_inv);
}

} // namespace
