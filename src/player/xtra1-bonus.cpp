// The bonus computation: every derived value of the character rebuilt from
// race, race modifier, class, shape, deity, corruptions, equipment, timed
// effects, weight, stance and stats.
//
// No sum wraps its field. Every addition to a 16-bit field saturates at the
// field's limits (bonus_add), the byte-sized counters stop at 0..255, and a
// stat bonus applied point by point stops at the highest value a stat can
// hold. The anti-magic field of one object is never negative: bonuses larger
// than the field's strength leave that object without a field.
#include "player/xtra1.h"

#include <climits>
#include <cstddef>
#include <cstring>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "data/init2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/sets.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

// Extra blows and shots gathered from every source of this computation.
static int extra_blows;
// Both counters are plain ints cleared by clear_derived. Blows are spent in weapon_and_blows and
// shots in launcher, so a source that adds later than those steps has no effect.
static int extra_shots;
// The armour is too heavy for martial arts: this computation's verdict, and
// the verdict last announced.
static bool monk_armour_aux;
// Kept from one computation to the next, unlike monk_armour_aux, so a change of verdict is told
// once. Both start false, so a character first found in heavy armour gets the message.
static bool monk_notify_aux;

// The sum is formed in long and then cut to the field: 32760 + 10 gives 32767. Clamping happens at
// each step, so a later -10 counts from 32767 and not from the uncut sum.
void bonus_add(s16b *field, long amount)
{
	long v = (long)*field + amount;
	if (v > SHRT_MAX) v = SHRT_MAX;
	if (v < SHRT_MIN) v = SHRT_MIN;
	*field = (s16b)v;
}

// A byte-sized counter: 0..255.
static void counter_add(byte *field, long amount)
{
	long v = (long)*field + amount;
	if (v > 255) v = 255;
	if (v < 0) v = 0;
	*field = (byte)v;
}

// Raises the true and the displayed value together, for sources the player may see.
// equipment_bonuses adds to the two separately, because an object not yet known must not show its
// bonus.
void bonus_hit(long amount)
{
	bonus_add(&p_ptr->to_h, amount);
	bonus_add(&p_ptr->dis_to_h, amount);
}

void bonus_dam(long amount)
{
	bonus_add(&p_ptr->to_d, amount);
	bonus_add(&p_ptr->dis_to_d, amount);
}

void bonus_armour(long amount)
{
	bonus_add(&p_ptr->to_a, amount);
	bonus_add(&p_ptr->dis_to_a, amount);
}

void bonus_stat(int stat, long amount)
{
	bonus_add(&p_ptr->stat_add[stat], amount);
}

// Lets code elsewhere reach the file's own counter. A call counts only between clear_derived and
// weapon_and_blows in the same computation, for example while HOOK_CALC_BONUS is processed.
void bonus_extra_blows(int n)
{
	extra_blows += n;
}

// One flag word of the race, race modifier and class together.
template <class W>
static u32b race_class_word(W player_race::*r, W player_race_mod::*m, W player_class::*c)
{
	// Member pointers pick the matching word from three separate record types, and a table pointer
	// that is not set adds no bits. Any one of the three sources is enough to grant a rule.
	u32b f = 0;
	if (rp_ptr) f |= rp_ptr->*r;
	if (rmp_ptr) f |= rmp_ptr->*m;
	if (cp_ptr) f |= cp_ptr->*c;
	return f;
}

u32b race_class_flags1(void)
{
	return race_class_word(&player_race::flags1, &player_race_mod::flags1, &player_class::flags1);
}

u32b race_class_flags2(void)
{
	return race_class_word(&player_race::flags2, &player_race_mod::flags2, &player_class::flags2);
}

// The highest value a stat can reach by bonuses.
#define STAT_VALUE_MAX SHRT_MAX

// Applies amount point by point on a scale that changes at 18. 16 raised by 5 spends two points to
// reach 18 and three at ten each, giving 48. 35 lowered by 3 goes to 25, 18 and 17.
s16b modify_stat_value(int value, int amount)
{
	long v = value;
	if (amount > 0) {
		// One point each below 18, ten each from 18 on.
		long below = 18 - v;
		if (below > 0) {
			long n = below < amount ? below : amount;
			v += n;
			amount -= (int)n;
		}
		v += 10L * amount;
		if (v > STAT_VALUE_MAX) v = STAT_VALUE_MAX;
	} else {
		// Lowering stops at 3, and a value already lower is left alone. From 19..27 one point
		// falls straight to 18, so that a step of ten never lands below 18.
		for (int i = 0; i < -amount && v > 3; i++) {
			if (v > 27) v -= 10;
			else if (v > 18) v = 18;
			else v -= 1;
		}
	}
	return (s16b)v;
}

// The index into the stat tables of a value in use.
static s16b stat_index(int use)
{
	// Values up to 3 share index 0, and 18 has index 15. Above that each full ten adds one: 27 is
	// still 15, 28 is 16 and 237 is 36. Larger values share the last index.
	if (use <= 18) return (s16b)(use < 3 ? 0 : use - 3);
	if (use <= 237) return (s16b)((use - 18) / 10 + 15);
	return STAT_IND_MAX - 1;
}

void analyze_blow(int *num, int *wgt, int *mul)
{
	*num = cp_ptr ? cp_ptr->blow_num : 0;
	*wgt = cp_ptr ? cp_ptr->blow_wgt : 0;
	*mul = cp_ptr ? cp_ptr->blow_mul : 0;
}

// Weapon hands: the body-part entries from the first while they are
// weapon slots.
int weapon_hands(void)
{
	int n = 0;
	while (n < PLAYER_BODY_SLOTS && p_ptr->body_parts[n] == INVEN_WIELD) n++;
	return n;
}

// One test for callers: null means no inventory yet, a slot outside the worn range, or an empty
// slot.
static const object_type *worn(int slot)
{
	if (!inventory || slot < INVEN_WIELD || slot >= INVEN_TOTAL) return nullptr;
	const object_type *o_ptr = &inventory[slot];
	return o_ptr->k_idx ? o_ptr : nullptr;
}

static s32b worn_weight(int slot)
{
	const object_type *o_ptr = worn(slot);
	return o_ptr ? o_ptr->weight : 0;
}

// Passes at once for characters without PR1_HACK_WEAPON. For the rest each weapon hand must hold
// the tval kept in class_extra[CLASS_EXTRA_SONG]; an empty hand fails, while a body with no weapon
// hands passes.
bool is_weaponmaster_weapon(void)
{
	if (!(race_class_flags1() & PR1_HACK_WEAPON)) return TRUE;
	for (int i = 0; i < weapon_hands(); i++) {
		const object_type *o_ptr = worn(INVEN_WIELD + i);
		if (!o_ptr || o_ptr->tval != p_ptr->class_extra[CLASS_EXTRA_SONG]) return FALSE;
	}
	return TRUE;
}

bool monk_empty_hands(void)
{
	if (!(race_class_flags1() & PR1_MONK_SPECIAL)) return FALSE;
	for (int i = 0; i < weapon_hands(); i++)
		if (worn(INVEN_WIELD + i)) return FALSE;
	return TRUE;
}

s32b armour_weight(void)
{
	// Sixteen-bit arithmetic, as the weight limits are.
	s16b w = 0;
	const int slots[] = { INVEN_BODY, INVEN_OUTER, INVEN_ARM, INVEN_HEAD, INVEN_HANDS, INVEN_FEET };
	// bonus_add stops the sum at 32767; a wrapped negative total would make the heaviest armour
	// look light to monk_heavy_armor.
	for (int slot : slots) bonus_add(&w, worn_weight(slot));
	return w;
}

// The limit grows with level: at level 20 a weight of 180 still passes and 181 is too heavy. The
// answer rests on worn objects, level and flags, not on derived values, so it can be asked at any
// step of the computation.
bool monk_heavy_armor(void)
{
	if (!(race_class_flags1() & PR1_MONK_SPECIAL)) return FALSE;
	return armour_weight() > 100 + 4 * p_ptr->lev;
}

// TRUE means an unsuitable weapon, not a whip: some hand holds something other than the five
// permitted hafted kinds. Empty hands are fine. weapon_and_blows treats the result like a weapon
// that is too heavy.
bool beastmaster_whip(void)
{
	if (!cp_ptr || cp_ptr->powers[0] != 47) return FALSE;
	for (int i = 0; i < weapon_hands(); i++) {
		const object_type *o_ptr = worn(INVEN_WIELD + i);
		if (!o_ptr) continue;
		bool whip = o_ptr->tval == TV_HAFTED &&
		    (o_ptr->sval == 2 || o_ptr->sval == 6 || o_ptr->sval == 12 || o_ptr->sval == 13 || o_ptr->sval == 18);
		if (!whip) return TRUE;
	}
	return FALSE;
}

// The anti-magic field of one source, weakened by its bonuses.
static void antimagic_add(int strength, int dis, int sum, bool dis_weakens)
{
	// sum is the object's combined bonuses. With strength 50, distance 5 and sum 20 the field is
	// 30 and the reach 5 - 20 / 15 = 4. A negative sum makes the field stronger: -10 gives 60.
	int field = strength - sum;
	if (field < 0) field = 0;
	int reach = dis_weakens ? dis - sum / 15 : dis;
	if (reach < 0) reach = 0;
	counter_add(&p_ptr->antimagic, field);
	counter_add(&p_ptr->antimagic_dis, reach);
}

// The common sink for objects, level tables, shapes, bodies and corruptions. Abilities are only
// switched on, so their sources may come in any order, while amounts add up. to_h, to_d and to_a
// serve the anti-magic sum alone; the caller adds them to the character itself.
void apply_flags(u32b f1, u32b f2, u32b f3, u32b f4, u32b f5, u32b esp, s16b pval, s16b tval, s16b to_h, s16b to_d, s16b to_a)
{
	const u32b stat_flags[6] = { TR1_STR, TR1_INT, TR1_WIS, TR1_DEX, TR1_CON, TR1_CHR };
	for (int i = 0; i < 6; i++)
		if (f1 & stat_flags[i]) bonus_stat(i, pval);

	if (f5 & TR5_LUCK) bonus_add(&p_ptr->luck_cur, pval);
	if (f1 & TR1_SPELL) bonus_add(&p_ptr->to_s, pval);
	if (f1 & TR1_MANA) bonus_add(&p_ptr->to_m, pval);
	if (f2 & TR2_LIFE) bonus_add(&p_ptr->to_l, pval);
	if (f1 & TR1_STEALTH) bonus_add(&p_ptr->skill_stl, pval);
	if (f1 & TR1_SEARCH) {
		// Flags scale pval differently: 2 gives +10 to both search skills, +40 to digging and +20
		// to invisibility. The product is formed in long so that bonus_add can limit it.
		bonus_add(&p_ptr->skill_srh, 5L * pval);
		bonus_add(&p_ptr->skill_fos, 5L * pval);
	}
	if (f1 & TR1_INFRA) bonus_add(&p_ptr->see_infra, pval);
	if (f1 & TR1_TUNNEL) bonus_add(&p_ptr->skill_dig, 20L * pval);
	if (f1 & TR1_SPEED) bonus_add(&p_ptr->pspeed, pval);
	if (f1 & TR1_BLOWS) extra_blows += pval;
	if (f5 & TR5_CRIT) bonus_add(&p_ptr->xtra_crit, pval);
	if (f2 & TR2_SENS_FIRE) p_ptr->sensible_fire = TRUE;
	if (f1 & TR1_IMPACT) p_ptr->impact = TRUE;
	if (f2 & TR2_INVIS) bonus_add(&p_ptr->invisibility, 10L * pval);
	// One shot per source, whatever its pval.
	if (f3 & TR3_XTRA_SHOTS) extra_shots++;

	if (f3 & TR3_AGGRAVATE) p_ptr->aggravate = TRUE;
	if (f3 & TR3_TELEPORT) p_ptr->teleport = TRUE;
	if (f3 & TR3_DRAIN_EXP) p_ptr->exp_drain = TRUE;
	if (f3 & TR3_BLESSED) p_ptr->bless_blade = TRUE;
	if (f3 & TR3_SLOW_DIGEST) p_ptr->slow_digest = TRUE;
	if (f3 & TR3_REGEN) p_ptr->regenerate = TRUE;
	if (f5 & TR5_DRAIN_MANA) counter_add(&p_ptr->drain_mana, 1);
	if (f5 & TR5_DRAIN_HP) counter_add(&p_ptr->drain_life, 1);
	if (f3 & TR3_XTRA_MIGHT) counter_add(&p_ptr->xtra_might, pval);
	if (esp) p_ptr->telepathy |= esp;

	// A light source's light is counted by the light radius instead.
	if ((f3 & TR3_LITE1) || (f4 & (TR4_LITE2 | TR4_LITE3)))
		if (tval != TV_LITE) p_ptr->lite = TRUE;

	if (f3 & TR3_SEE_INVIS) p_ptr->see_inv = TRUE;
	if (f2 & TR2_FREE_ACT) p_ptr->free_act = TRUE;
	if (f2 & TR2_HOLD_LIFE) p_ptr->hold_life = TRUE;
	if (f3 & TR3_WRAITH) p_ptr->wraith_form = TRUE;
	if (f3 & TR3_FEATHER) p_ptr->ffall = TRUE;
	if (f4 & TR4_FLY) p_ptr->fly = TRUE;
	if (f4 & TR4_CLIMB) p_ptr->climb = TRUE;

	if (f2 & TR2_IM_FIRE) p_ptr->immune_fire = TRUE;
	if (f2 & TR2_IM_ACID) p_ptr->immune_acid = TRUE;
	if (f2 & TR2_IM_COLD) p_ptr->immune_cold = TRUE;
	if (f2 & TR2_IM_ELEC) p_ptr->immune_elec = TRUE;
	if (f4 & TR4_IM_NETHER) p_ptr->immune_neth = TRUE;

	if (f2 & TR2_RES_ACID) p_ptr->resist_acid = TRUE;
	if (f2 & TR2_RES_ELEC) p_ptr->resist_elec = TRUE;
	if (f2 & TR2_RES_FIRE) p_ptr->resist_fire = TRUE;
	if (f2 & TR2_RES_COLD) p_ptr->resist_cold = TRUE;
	if (f2 & TR2_RES_POIS) p_ptr->resist_pois = TRUE;
	if (f2 & TR2_RES_FEAR) p_ptr->resist_fear = TRUE;
	if (f2 & TR2_RES_CONF) p_ptr->resist_conf = TRUE;
	if (f2 & TR2_RES_SOUND) p_ptr->resist_sound = TRUE;
	if (f2 & TR2_RES_LITE) p_ptr->resist_lite = TRUE;
	if (f2 & TR2_RES_DARK) p_ptr->resist_dark = TRUE;
	if (f2 & TR2_RES_CHAOS) p_ptr->resist_chaos = TRUE;
	if (f2 & TR2_RES_DISEN) p_ptr->resist_disen = TRUE;
	if (f2 & TR2_RES_SHARDS) p_ptr->resist_shard = TRUE;
	if (f2 & TR2_RES_NEXUS) p_ptr->resist_nexus = TRUE;
	if (f2 & TR2_RES_BLIND) p_ptr->resist_blind = TRUE;
	if (f2 & TR2_RES_NETHER) p_ptr->resist_neth = TRUE;

	if (f2 & TR2_REFLECT) p_ptr->reflect = TRUE;
	if (f3 & TR3_SH_FIRE) p_ptr->sh_fire = TRUE;
	if (f3 & TR3_SH_ELEC) p_ptr->sh_elec = TRUE;
	if (f3 & TR3_NO_MAGIC) p_ptr->anti_magic = TRUE;
	if (f3 & TR3_NO_TELE) p_ptr->anti_tele = TRUE;

	if (f2 & TR2_SUST_STR) p_ptr->sustain_str = TRUE;
	if (f2 & TR2_SUST_INT) p_ptr->sustain_int = TRUE;
	if (f2 & TR2_SUST_WIS) p_ptr->sustain_wis = TRUE;
	if (f2 & TR2_SUST_DEX) p_ptr->sustain_dex = TRUE;
	if (f2 & TR2_SUST_CON) p_ptr->sustain_con = TRUE;
	if (f2 & TR2_SUST_CHR) p_ptr->sustain_chr = TRUE;

	if (f4 & TR4_PRECOGNITION) p_ptr->precognition = TRUE;

	int sum = to_d + to_h + pval + to_a;
	if (f4 & TR4_ANTIMAGIC_50) antimagic_add(50, 5, sum, true);
	if (f4 & TR4_ANTIMAGIC_30) antimagic_add(30, 3, sum, true);
	if (f4 & TR4_ANTIMAGIC_20) antimagic_add(20, 2, sum, false);
	if (f4 & TR4_ANTIMAGIC_10) antimagic_add(10, 1, sum, false);

	if (f4 & TR4_AUTO_ID) p_ptr->auto_id = TRUE;
	if (f4 & TR4_BLACK_BREATH) p_ptr->black_breath = TRUE;
	if (f5 & TR5_IMMOVABLE) p_ptr->immovable = TRUE;
}

// One level table (race, race modifier or class) for levels 1..lev.
static void apply_level_flags(const u32b *f1, const u32b *f2, const u32b *f3, const u32b *f4, const u32b *f5,
    const u32b *esp, const s16b *pval)
{
	// Level tables are read from row 1, and the level is cut to the last row. Rows add up: at
	// level 10 rows 1 to 10 all apply, each with its own pval.
	int top = p_ptr->lev < PY_LEVEL_SLOTS ? p_ptr->lev : PY_LEVEL_SLOTS - 1;
	for (int l = 1; l <= top; l++) apply_flags(f1[l], f2[l], f3[l], f4[l], f5[l], esp[l], pval[l], 0, 0, 0, 0);
}

#define LEVEL_FLAGS(r) (r)->oflags1, (r)->oflags2, (r)->oflags3, (r)->oflags4, (r)->oflags5, (r)->oesp, (r)->opval

// Steps 1 and 2: the starting point of every derived value.
static void clear_derived(void)
{
	extra_shots = 0;
	extra_blows = 0;
	for (int i = 0; i < 6; i++) p_ptr->stat_add[i] = 0;
	p_ptr->to_m = p_ptr->to_l = p_ptr->to_s = 0;
	p_ptr->ac = p_ptr->dis_ac = 0;
	p_ptr->to_h = p_ptr->dis_to_h = 0;
	p_ptr->to_d = p_ptr->dis_to_d = 0;
	p_ptr->to_a = p_ptr->dis_to_a = 0;
	p_ptr->xtra_crit = 0;
	// Speed, blows and shots start from a working base and not from 0. The 1 for blows and shots
	// stands when no later case sets a number.
	p_ptr->pspeed = 110;
	p_ptr->num_blow = 1;
	p_ptr->num_fire = 1;
	p_ptr->tval_ammo = 0;
	p_ptr->immovable = FALSE;
	// Every ability flag, from the immunities to the invisibility strength
	// (they are laid out together in the record).
	std::memset(&p_ptr->immune_acid, 0,
	    offsetof(player_type, invisibility) + sizeof(p_ptr->invisibility) - offsetof(player_type, immune_acid));
	p_ptr->precognition = FALSE;
	p_ptr->antimagic = 0;
	p_ptr->antimagic_dis = 0;
}

// Step 3: infravision and the skill bases.
static void base_skills(void)
{
	// Eight sums in one fixed order: dis, dev, sav, stl, srh, fos, thn, thb. The three source
	// arrays and the assignments at the end must all keep it, or a skill would get another's base.
	s16b sum[8] = { 0 };
	if (rp_ptr) {
		p_ptr->see_infra = rp_ptr->r_infra;
		const s16b r[8] = { rp_ptr->r_dis, rp_ptr->r_dev, rp_ptr->r_sav, rp_ptr->r_stl, rp_ptr->r_srh,
			rp_ptr->r_fos, rp_ptr->r_thn, rp_ptr->r_thb };
		for (int i = 0; i < 8; i++) bonus_add(&sum[i], r[i]);
	}
	if (rmp_ptr) {
		bonus_add(&p_ptr->see_infra, rmp_ptr->r_infra);
		const s16b r[8] = { rmp_ptr->r_dis, rmp_ptr->r_dev, rmp_ptr->r_sav, rmp_ptr->r_stl, rmp_ptr->r_srh,
			rmp_ptr->r_fos, rmp_ptr->r_thn, rmp_ptr->r_thb };
		for (int i = 0; i < 8; i++) bonus_add(&sum[i], r[i]);
	}
	if (cp_ptr) {
		const s16b c[8] = { cp_ptr->c_dis, cp_ptr->c_dev, cp_ptr->c_sav, cp_ptr->c_stl, cp_ptr->c_srh,
			cp_ptr->c_fos, cp_ptr->c_thn, cp_ptr->c_thb };
		for (int i = 0; i < 8; i++) bonus_add(&sum[i], c[i]);
	}
	p_ptr->skill_dis = sum[0];
	p_ptr->skill_dev = sum[1];
	p_ptr->skill_sav = sum[2];
	p_ptr->skill_stl = sum[3];
	p_ptr->skill_srh = sum[4];
	p_ptr->skill_fos = sum[5];
	p_ptr->skill_thn = sum[6];
	p_ptr->skill_thb = sum[7];
	p_ptr->skill_tht = sum[7];
	p_ptr->skill_dig = 0;
	p_ptr->luck_cur = p_ptr->luck_base;
}

// Steps 4 to 11: shape, deity, class levels, class rules, scripts and the
// race's own levels.
static void body_class_and_race(void)
{
	u32b pf1 = race_class_flags1();
	int lev = p_ptr->lev;

	// Must stay ahead of other speed sources, because calc_body_bonus assigns the speed. A shape
	// hides the possessed body: with both set only calc_mimic runs.
	if (p_ptr->mimic_form) extra_blows += calc_mimic();
	else calc_body_bonus();
	calc_wield_monster();

	if (p_ptr->pgod) god_effect(p_ptr->pgod, interpret_grace());

	if (cp_ptr) apply_level_flags(LEVEL_FLAGS(cp_ptr));

	if (pf1 & PR1_MONK_SPECIAL) {
		bool heavy = monk_heavy_armor();
		// One point of speed per ten levels, so 3 at level 30, and free action from level 25;
		// armour that is too heavy takes both away.
		if (!heavy) bonus_add(&p_ptr->pspeed, lev / 10);
		if (lev > 24 && !heavy) p_ptr->free_act = TRUE;
	}

	if (pf1 & PR1_ANTIMAGIC) {
		counter_add(&p_ptr->antimagic, lev);
		counter_add(&p_ptr->antimagic_dis, lev / 10 + 1);
		if (p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS] & 16) {
			p_ptr->anti_magic = TRUE;
			p_ptr->anti_tele = TRUE;
			p_ptr->resist_continuum = TRUE;
		}
	}

	if (p_ptr->astral) p_ptr->wraith_form = TRUE;

	// Scripts see only a partial result here: shape or body, deity and class are in, while the
	// race's levels, corruptions and equipment are still to come.
	process_hooks(HOOK_CALC_BONUS, "()");

	// Another shape or a possessed body puts the race's own level abilities aside; those of the
	// class were applied above and stay.
	if (!p_ptr->mimic_form && !p_ptr->body_monster) {
		if (rp_ptr) apply_level_flags(LEVEL_FLAGS(rp_ptr));
		if (rmp_ptr) apply_level_flags(LEVEL_FLAGS(rmp_ptr));
	}
	if (pf1 & PR1_TP) {
		long mtp = 5L * lev;
		p_ptr->mtp = (s16b)(mtp > SHRT_MAX ? SHRT_MAX : mtp);
		if (p_ptr->ctp > p_ptr->mtp) p_ptr->ctp = p_ptr->mtp;
		p_ptr->redraw |= PR_TANK;
	}

	if (p_ptr->maximize) {
		for (int i = 0; i < 6; i++) {
			if (rp_ptr) bonus_stat(i, rp_ptr->r_adj[i]);
			if (rmp_ptr) bonus_stat(i, rmp_ptr->r_adj[i]);
			if (cp_ptr) bonus_stat(i, cp_ptr->c_adj[i]);
		}
	}
}

// Step 13: the passive corruptions.
static void passive_corruptions(void)
{
	u32b m = p_ptr->muta3;
	int lev = p_ptr->lev;
	if (!m) return;

	if (m & 0x1) bonus_stat(A_STR, 4);
	if (m & 0x2) bonus_stat(A_STR, -4);
	if (m & 0x4) {
		bonus_stat(A_INT, 4);
		bonus_stat(A_WIS, 4);
	}
	if (m & 0x8) {
		bonus_stat(A_INT, -4);
		bonus_stat(A_WIS, -4);
	}
	if (m & 0x10) bonus_stat(A_CON, 4);
	if (m & 0x20) {
		bonus_stat(A_CON, 2);
		bonus_add(&p_ptr->pspeed, -2);
	}
	if (m & 0x40) bonus_stat(A_CON, -4);
	// Regeneration from shape, race or class is lost, but equipment_bonuses runs afterwards and
	// can give it back.
	if (m & 0x80) {
		bonus_stat(A_CON, -2);
		bonus_stat(A_CHR, -1);
		// A rotting body cancels the regeneration given so far.
		p_ptr->regenerate = FALSE;
	}
	if (m & 0x100) bonus_stat(A_CHR, -4);
	if (m & 0x200) bonus_stat(A_CHR, -1);
	if (m & 0x800) {
		bonus_add(&p_ptr->skill_srh, 15);
		bonus_add(&p_ptr->skill_fos, 15);
	}
	if (m & 0x1000) bonus_add(&p_ptr->skill_sav, 15 + lev / 2);
	if (m & 0x2000) bonus_add(&p_ptr->skill_stl, -3);
	if (m & 0x4000) bonus_add(&p_ptr->see_infra, 3);
	if (m & 0x8000) bonus_add(&p_ptr->pspeed, 3);
	if (m & 0x10000) bonus_add(&p_ptr->pspeed, -3);
	if (m & 0x80000) {
		bonus_stat(A_CHR, -2);
		bonus_armour(5);
	}
	if (m & 0x100000) {
		bonus_stat(A_CHR, -1);
		bonus_armour(10);
	}
	if (m & 0x200000) {
		bonus_stat(A_DEX, -1);
		bonus_armour(25);
	}
	if (m & 0x4000000) bonus_stat(A_DEX, 3);
	if (m & 0x8000000) bonus_stat(A_DEX, -3);
	if (m & 0x40000000) bonus_add(&p_ptr->skill_stl, 1);

	// The abilities, the same words the character sheet shows.
	u32b f[6] = { 0 };
	corruption_flags(f);
	apply_flags(f[0], f[1], f[2], f[3], f[4], f[5], 0, 0, 0, 0, 0);

	// An illusion hides the face whatever was added before.
	if (m & 0x400) p_ptr->stat_add[A_CHR] = 0;
}

static bool slot_is_combat(int slot)
{
	int kind = p_ptr->body_parts[slot - INVEN_WIELD];
	return kind == INVEN_WIELD || kind == INVEN_BOW || kind == INVEN_AMMO || kind == INVEN_TOOL;
}

// Step 14: what is worn.
static void equipment_bonuses(void)
{
	for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
		const object_type *o_ptr = worn(i);
		if (!o_ptr) continue;
		u32b f1, f2, f3, f4, f5, esp;
		// The global switch is raised for this one call and must be lowered again, because
		// weapon_suitability calls object_flags without it.
		object_flags_no_set = TRUE;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		object_flags_no_set = FALSE;

		if (o_ptr->name1 == 14) p_ptr->resist_continuum = TRUE;

		// pval is wider than the parameter of apply_flags. Cutting it to the limits keeps the
		// sign; a plain cast would turn 40000 into -25536.
		s16b pval = (s16b)(o_ptr->pval > SHRT_MAX ? SHRT_MAX : o_ptr->pval < SHRT_MIN ? SHRT_MIN
		                                                                              : o_ptr->pval);
		apply_flags(f1, f2, f3, f4, f5, esp, pval, o_ptr->tval, o_ptr->to_h, o_ptr->to_d, o_ptr->to_a);

		if (o_ptr->name1 && a_info && o_ptr->name1 < max_a_idx) {
			const artifact_type *a_ptr = &a_info[o_ptr->name1];
			if (a_ptr->set != -1) apply_set(o_ptr->name1, a_ptr->set);
		}

		bool known = object_known_p(o_ptr);
		// Base armour is shown even for an object not yet known; its magic bonus reaches only the
		// true value until then.
		bonus_add(&p_ptr->ac, o_ptr->ac);
		bonus_add(&p_ptr->dis_ac, o_ptr->ac);
		bonus_add(&p_ptr->to_a, o_ptr->to_a);
		if (known) bonus_add(&p_ptr->dis_to_a, o_ptr->to_a);

		// Weapon, launcher, ammunition and tool bonuses count only in attacks.
		if (slot_is_combat(i)) continue;
		bonus_add(&p_ptr->to_h, o_ptr->to_h);
		bonus_add(&p_ptr->to_d, o_ptr->to_d);
		if (known) {
			bonus_add(&p_ptr->dis_to_h, o_ptr->to_h);
			bonus_add(&p_ptr->dis_to_d, o_ptr->to_d);
		}
	}
}

// The first slot of a kind the body has, or -1.
static int first_slot_of(int kind)
{
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++)
		if (p_ptr->body_parts[k] == kind) return INVEN_WIELD + k;
	return -1;
}

// Step 15: martial artists are protected where nothing is worn.
static void monk_armour(void)
{
	// Heavy armour forfeits all of it. At level 30 with every listed slot present and empty the
	// bonuses are 45 + 5 + 7 + 9 + 15 + 10 = 91.
	if (!(race_class_flags1() & PR1_MONK_SPECIAL) || monk_heavy_armor()) return;
	int lev = p_ptr->lev;
	struct {
		int kind, bonus;
	} parts[] = {
		{ INVEN_BODY, lev * 3 / 2 },
		{ INVEN_OUTER, lev > 15 ? (lev - 13) / 3 : 0 },
		{ INVEN_ARM, lev > 10 ? (lev - 8) / 3 : 0 },
		{ INVEN_HEAD, lev > 4 ? (lev - 2) / 3 : 0 },
		{ INVEN_HANDS, lev / 2 },
		{ INVEN_FEET, lev / 3 },
	};
	for (const auto &p : parts) {
		int slot = first_slot_of(p.kind);
		if (slot >= 0 && !worn(slot)) bonus_armour(p.bonus);
	}
}

// Step 17: the stats in use and their table indices.
static void stats_in_use(void)
{
	// stat_top is built from stat_max and stat_use from stat_cur, with the same stat_add, so
	// stat_add must be complete by now. Redraw and update bits are raised only for what changed.
	for (int i = 0; i < 6; i++) {
		s16b top = modify_stat_value(p_ptr->stat_max[i], p_ptr->stat_add[i]);
		if (p_ptr->stat_top[i] != top) {
			p_ptr->stat_top[i] = top;
			p_ptr->redraw |= PR_STATS;
			p_ptr->window |= PW_PLAYER;
		}

		s16b use = modify_stat_value(p_ptr->stat_cur[i], p_ptr->stat_add[i]);
		if (i == A_CHR && (p_ptr->muta3 & 0x400)) {
			// passive_corruptions zeroed the charisma bonus, though equipment may have added to it
			// since. The illusion then holds the stat at 8 + 2 * level or more: 48 at level 20.
			long least = 8L + 2L * p_ptr->lev;
			if (use < least) use = (s16b)least;
		}
		if (p_ptr->stat_use[i] != use) {
			p_ptr->stat_use[i] = use;
			p_ptr->redraw |= PR_STATS;
			p_ptr->window |= PW_PLAYER;
		}

		// The updates below depend on the index, not the value. A change from 18 to 25 keeps index
		// 15 and so asks for no new hit points, sanity or mana.
		s16b ind = stat_index(use);
		if (p_ptr->stat_ind[i] != ind) {
			p_ptr->stat_ind[i] = ind;
			if (i == A_CON) p_ptr->update |= PU_HP;
			if (i == A_WIS) p_ptr->update |= PU_SANITY;
			if (cp_ptr && i == cp_ptr->spell_stat) p_ptr->update |= PU_MANA | PU_SPELLS;
			p_ptr->window |= PW_PLAYER;
		}
	}
}

// Step 18: stance and movement style.
static void stance_and_style(void)
{
	if (p_ptr->tactic < 9) {
		const tactic_info_type *t = &tactic_info[p_ptr->tactic];
		bonus_hit(t->to_hit);
		bonus_dam(t->to_dam);
		bonus_armour(t->to_ac);
		bonus_add(&p_ptr->skill_stl, t->to_stealth);
		bonus_add(&p_ptr->skill_dis, t->to_disarm);
		bonus_add(&p_ptr->skill_sav, t->to_saving);
	}
	if (p_ptr->movement < 9) {
		const move_info_type *m = &move_info[p_ptr->movement];
		bonus_add(&p_ptr->pspeed, m->to_speed);
		bonus_add(&p_ptr->skill_srh, m->to_search);
		bonus_add(&p_ptr->skill_fos, m->to_percep);
		bonus_add(&p_ptr->skill_stl, m->to_stealth);
	}
}

// Step 19: timed effects.
static void timed_effects(void)
{
	if (p_ptr->stun > 50) {
		bonus_hit(-20);
		bonus_dam(-20);
	} else if (p_ptr->stun) {
		bonus_hit(-5);
		bonus_dam(-5);
	}
	if (p_ptr->invuln) bonus_armour(100);
	if (p_ptr->tim_wraith) {
		if (p_ptr->disembodied) {
			bonus_armour(10);
		} else {
			bonus_armour(50);
			p_ptr->reflect = TRUE;
		}
		p_ptr->wraith_form = TRUE;
	}
	if (p_ptr->holy) {
		p_ptr->hold_life = TRUE;
		bonus_add(&p_ptr->luck_cur, 5);
	}
	if (p_ptr->blessed) {
		bonus_armour(5);
		bonus_hit(10);
	}
	if (p_ptr->tim_invisible) bonus_add(&p_ptr->invisibility, p_ptr->tim_inv_pow);
	if (p_ptr->shield) bonus_armour(p_ptr->shield_power);
	if (p_ptr->hero) bonus_hit(12);
	if (p_ptr->shero) {
		bonus_hit(24);
		bonus_armour(-10);
	}
	if (p_ptr->strike) {
		bonus_dam(15);
		bonus_hit(15);
	}
	if (p_ptr->meditation) {
		bonus_dam(-25);
		bonus_hit(-25);
	}
	if (p_ptr->tim_reflect) p_ptr->reflect = TRUE;
	if (p_ptr->tim_res_time) p_ptr->resist_continuum = TRUE;
	if (p_ptr->tim_ffall) p_ptr->ffall = TRUE;
	if (p_ptr->tim_fire_aura) p_ptr->sh_fire = TRUE;
	if (p_ptr->oppose_ld) p_ptr->resist_lite = p_ptr->resist_dark = TRUE;
	if (p_ptr->oppose_cc) p_ptr->resist_chaos = p_ptr->resist_conf = TRUE;
	if (p_ptr->oppose_ss) p_ptr->resist_sound = p_ptr->resist_shard = TRUE;
	if (p_ptr->oppose_nex) p_ptr->resist_nexus = TRUE;
	if (p_ptr->tim_mental_barrier) p_ptr->sustain_int = p_ptr->sustain_wis = TRUE;
	if (p_ptr->fast) bonus_add(&p_ptr->pspeed, 10);
	if (p_ptr->lightspeed) bonus_add(&p_ptr->pspeed, 50);
	if (p_ptr->slow) bonus_add(&p_ptr->pspeed, -10);
	if (p_ptr->tim_esp) p_ptr->telepathy |= ESP_ALL;
	if (p_ptr->tim_invis) p_ptr->see_inv = TRUE;
	if (p_ptr->tim_infra) bonus_add(&p_ptr->see_infra, 1);

	// Abilities implied by others come last, after shape, levels, equipment and timers have been
	// counted. Flight from the sparrow shape becomes ffall here.
	if (p_ptr->fly) p_ptr->ffall = TRUE;
	if (p_ptr->resist_chaos) p_ptr->resist_conf = TRUE;
	if (p_ptr->hero || p_ptr->shero) p_ptr->resist_fear = TRUE;
}

// Step 22: burden, hunger, searching and the speed cap of one class state.
static void burden(void)
{
	long j = calc_total_weight();
	long i = weight_limit();
	// One point of speed is lost for each tenth of the limit above half of it: limit 1000 and load
	// 800 give 300 / 100 = 3. The test of i / 10 prevents a division by zero when the limit is
	// below 10.
	if (j > i / 2 && i / 10 > 0) bonus_add(&p_ptr->pspeed, -((j - i / 2) / (i / 10)));
	if (p_ptr->food > 14999) bonus_add(&p_ptr->pspeed, -10);
	if (p_ptr->searching) bonus_add(&p_ptr->pspeed, -10);
	// Kept at the end because no later step of calc_bonuses changes the speed; a bonus added after
	// the cap would get past it.
	if (p_ptr->class_extra[CLASS_EXTRA_COUNTER] == 1 && p_ptr->pspeed > 110) p_ptr->pspeed = 110;
}

static int stat_at(int stat)
{
	// Cuts the index into 0..STAT_IND_MAX - 1 for the adjustment tables. The indices belong to
	// this computation only once stats_in_use has run.
	int ind = p_ptr->stat_ind[stat];
	return ind < 0 ? 0 : ind >= STAT_IND_MAX ? STAT_IND_MAX - 1
	                                         : ind;
}

// Step 24: the launcher and the shots.
static void launcher(void)
{
	int hold = adj_str_hold[stat_at(A_STR)];
	const object_type *o_ptr = worn(INVEN_BOW);
	long w10 = o_ptr ? o_ptr->weight / 10 : 0;
	p_ptr->heavy_shoot = hold < w10;
	// Each unit above what the strength holds costs 2 to hit: hold 10 and weight 150 give 2 * (10
	// - 15) = -10.
	if (p_ptr->heavy_shoot) bonus_hit(2 * (hold - w10));
	if (!o_ptr) return;

	// Only a launcher fires: a boomerang or an instrument in the slot does not.
	if (o_ptr->tval == TV_BOW) p_ptr->tval_ammo = launcher_ammo(o_ptr->sval);
	// A launcher that is too heavy still has its ammunition kind set, but stays at one shot and
	// gets none of the might added below.
	if (p_ptr->heavy_shoot) return;

	int lev = p_ptr->lev;
	u32b pf1 = race_class_flags1();
	int shots = p_ptr->num_fire;
	if (p_ptr->pclass == 4 && p_ptr->tval_ammo == TV_ARROW) {
		if (lev > 19) shots++;
		if (lev > 39) shots++;
	}
	if (cp_ptr && cp_ptr->magic_key == 10) {
		if (lev > 14) shots++;
		if (lev > 29) shots++;
		if (lev > 44) shots++;
		if (lev > 24) counter_add(&p_ptr->xtra_might, 1);
	}
	if (lev > 24) {
		if ((pf1 & PR1_XTRA_MIGHT_BOW) && p_ptr->tval_ammo == TV_ARROW) counter_add(&p_ptr->xtra_might, 1);
		if ((pf1 & PR1_XTRA_MIGHT_XBOW) && p_ptr->tval_ammo == TV_BOLT) counter_add(&p_ptr->xtra_might, 1);
		if ((pf1 & PR1_XTRA_MIGHT_SLING) && p_ptr->tval_ammo == TV_SHOT) counter_add(&p_ptr->xtra_might, 1);
	}
	shots += extra_shots;
	if (shots < 1) shots = 1;
	p_ptr->num_fire = (s16b)(shots > SHRT_MAX ? SHRT_MAX : shots);
}

// The race of the current body: the possessed race, or race 0 for the own.
static const monster_race *body_race(void)
{
	if (!r_info || max_r_idx <= 0) return nullptr;
	int r = p_ptr->body_monster < max_r_idx ? p_ptr->body_monster : 0;
	return &r_info[r];
}

static void set_blows(long blows)
{
	if (blows < 1) blows = 1;
	p_ptr->num_blow = (s16b)(blows > SHRT_MAX ? SHRT_MAX : blows);
}

// Steps 26 and 27: the weapon, its weight and the blows.
static void weapon_and_blows(void)
{
	int lev = p_ptr->lev;
	u32b pf1 = race_class_flags1();
	u32b pf2 = race_class_flags2();
	int str = stat_at(A_STR), dex = stat_at(A_DEX);
	int hold = adj_str_hold[str];
	const object_type *o_ptr = worn(INVEN_WIELD);
	long w10 = o_ptr ? o_ptr->weight / 10 : 0;
	bool whip = beastmaster_whip();

	// An unsuitable weapon from beastmaster_whip counts as heavy even when light, and costs a
	// tenth of its weight to hit: 15 for weight 150.
	p_ptr->heavy_wield = hold < w10 || whip;
	if (p_ptr->heavy_wield) {
		if (whip) bonus_hit(-w10);
		else bonus_hit(2 * (hold - w10));
	}

	int num, wgt, mul;
	const monster_race *r_ptr = body_race();
	// The cases exclude one another: usable weapon, body without weapon hands, bear, empty-handed
	// martial artist. If none fits, num_blow keeps the 1 from clear_derived.
	if (o_ptr && !p_ptr->heavy_wield) {
		analyze_blow(&num, &wgt, &mul);
		// A weapon lighter than wgt counts as wgt, so very light weapons bring no further gain:
		// weight 30 with wgt 50 divides by 50.
		long div = o_ptr->weight > wgt ? o_ptr->weight : wgt;
		if (div < 1) div = 1;
		long str_index = adj_str_blow[str] * (long)mul / div;
		if (str_index > 11) str_index = 11;
		if (str_index < 0) str_index = 0;
		int dex_index = adj_dex_blow[dex] > 11 ? 11 : adj_dex_blow[dex];
		long blows = blows_table[str_index][dex_index];
		// The class limit cuts the table value only; extra blows come on top. With num 5, a table
		// value of 6 and one extra blow the result is 6.
		if (blows > num) blows = num;
		blows += extra_blows;
		blows += lev * (long)(cp_ptr ? cp_ptr->extra_blows : 0) / 50;
		// Replaces the whole sum, extras included, so it must follow the additions above; the
		// PR1_HACK_WEAPON rule comes after it.
		if (pf2 & PR2_BLADE_SPECIAL) blows = 1;
		if (pf1 & PR1_HACK_WEAPON) {
			if (!is_weaponmaster_weapon()) blows = 1;
			else blows += lev / 15;
		}
		set_blows(blows);
	} else if (r_ptr && r_ptr->body_parts[0] == 0) {
		analyze_blow(&num, &wgt, &mul);
		// Weapon weight plays no part here; a fixed 3 takes its place as divisor. The limit of 4
		// covers the extra blows too, unlike the class limit for weapons.
		long str_index = adj_str_blow[str] * (long)mul / 3;
		if (str_index > 11) str_index = 11;
		if (str_index < 0) str_index = 0;
		int dex_index = adj_dex_blow[dex] > 11 ? 11 : adj_dex_blow[dex];
		long blows = blows_table[str_index][dex_index] + (long)extra_blows;
		if (blows > 4) blows = 4;
		set_blows(blows);
	} else if (!p_ptr->body_monster && p_ptr->mimic_form == 27) {
		set_blows(2L + extra_blows + lev / 5);
		bonus_hit(-(lev / 5));
		bonus_dam(lev / 2);
	} else if ((pf1 & PR1_MONK_SPECIAL) && monk_empty_hands()) {
		bool heavy = monk_heavy_armor();
		long blows = 0;
		if (lev >= 10) blows++;
		const int steps[] = { 19, 29, 34, 39, 44, 49 };
		for (int s : steps)
			if (lev > s) blows++;
		// Only the blows from level are halved, before the first blow and the extras join. At
		// level 50 they are 7, so light armour gives 8 and heavy 7 / 2 + 1 = 4.
		if (heavy) blows /= 2;
		blows += 1 + extra_blows;
		set_blows(blows);
		if (!heavy) {
			bonus_hit(lev / 3);
			bonus_dam(lev / 3);
		}
	}
}

// Steps 28 to 30: whether the weapons suit the character.
static void weapon_suitability(void)
{
	int lev = p_ptr->lev;
	u32b pf1 = race_class_flags1();
	p_ptr->icky_wield = FALSE;
	monk_armour_aux = false;
	if (pf1 & PR1_HACK_WEAPON) {
		if (!is_weaponmaster_weapon()) {
			p_ptr->icky_wield = TRUE;
		} else {
			bonus_hit(lev / 2);
			bonus_dam(lev / 2);
		}
	}

	if (race_class_flags2() & PR2_BLADE_SPECIAL) {
		long a = armour_weight();
		int str = stat_at(A_STR), dex = stat_at(A_DEX);
		// Armour and then the total load divide the chance, and the + 1 keeps a weight of zero
		// from making a zero divisor. With lev 30 and holds adding to 60, no armour gives 1800 and
		// armour weight 10 gives 1800 / 401 = 4 before the load is counted.
		long d = (long)lev * (adj_str_hold[str] + adj_str_hold[dex]) / (40 * a + 1);
		d = d * adj_str_wgt[str] / (50L * calc_total_weight() + 1);
		p_ptr->dodge_chance = (s16b)(d > SHRT_MAX ? SHRT_MAX : d);
	} else {
		p_ptr->dodge_chance = 0;
	}

	for (int i = 0; i < weapon_hands(); i++) {
		const object_type *o_ptr = worn(INVEN_WIELD + i);
		// Hand i is paired with arm slot i. Everything gathered so far is cut to three quarters,
		// so the place of this step among the other bonuses matters; a second such pair cuts
		// again, 16 to 12 to 9.
		if (o_ptr && worn(INVEN_ARM + i)) {
			u32b f1, f2, f3, f4, f5, esp;
			object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
			if (f4 & TR4_COULD2H) {
				p_ptr->to_h = (s16b)(p_ptr->to_h * 3 / 4);
				p_ptr->dis_to_h = (s16b)(p_ptr->dis_to_h * 3 / 4);
				p_ptr->to_d = (s16b)(p_ptr->to_d * 3 / 4);
				p_ptr->dis_to_d = (s16b)(p_ptr->dis_to_d * 3 / 4);
			}
		}
		if ((pf1 & PR1_BLESS_WEAPON) && !p_ptr->bless_blade && o_ptr &&
		    (o_ptr->tval == TV_POLEARM || o_ptr->tval == TV_SWORD || o_ptr->tval == TV_AXE)) {
			bonus_hit(-15);
			bonus_dam(-15);
			p_ptr->icky_wield = TRUE;
		}
		if (pf1 & PR1_INNATE_SPELLS) {
			// A staff or an empty hand costs 10, any other weapon 200, counted for each weapon
			// hand.
			if (o_ptr && o_ptr->tval != TV_MSTAFF) {
				p_ptr->icky_wield = TRUE;
				bonus_hit(-200);
				bonus_dam(-200);
			} else {
				bonus_hit(-10);
				bonus_dam(-10);
			}
		}
	}
}

// Step 31: the skills from stats and level.
static void final_skills(void)
{
	int lev = p_ptr->lev;
	u32b pf1 = race_class_flags1();
	if (monk_heavy_armor()) monk_armour_aux = true;
	if ((pf1 & PR1_BACKSTAB) && !p_ptr->aggravate) bonus_add(&p_ptr->skill_stl, lev / 5);
	bonus_add(&p_ptr->skill_stl, 1);

	bonus_add(&p_ptr->skill_dis, adj_dex_dis[stat_at(A_DEX)] + adj_int_dis[stat_at(A_INT)]);
	bonus_add(&p_ptr->skill_dev, adj_int_dev[stat_at(A_INT)]);
	bonus_add(&p_ptr->skill_sav, adj_wis_sav[stat_at(A_WIS)]);
	bonus_add(&p_ptr->skill_dig, adj_str_dig[stat_at(A_STR)]);
	if (cp_ptr) {
		// Class gains are per ten levels, worked out on the product: 12 at level 25 gives 300 / 10
		// = 30.
		bonus_add(&p_ptr->skill_dis, (long)cp_ptr->x_dis * lev / 10);
		bonus_add(&p_ptr->skill_dev, (long)cp_ptr->x_dev * lev / 10);
		bonus_add(&p_ptr->skill_sav, (long)cp_ptr->x_sav * lev / 10);
		bonus_add(&p_ptr->skill_stl, (long)cp_ptr->x_stl * lev / 10);
		bonus_add(&p_ptr->skill_srh, (long)cp_ptr->x_srh * lev / 10);
		bonus_add(&p_ptr->skill_fos, (long)cp_ptr->x_fos * lev / 10);
		bonus_add(&p_ptr->skill_thn, (long)cp_ptr->x_thn * lev / 10);
		bonus_add(&p_ptr->skill_thb, (long)cp_ptr->x_thb * lev / 10);
		bonus_add(&p_ptr->skill_tht, (long)cp_ptr->x_thb * lev / 10);
	}
	// Limits come after every addition. Stealth ends in 0..30, digging is at least 1, and
	// anti_magic lifts the saving throw to 95 or more.
	if (p_ptr->skill_stl > 30) p_ptr->skill_stl = 30;
	if (p_ptr->skill_stl < 0) p_ptr->skill_stl = 0;
	if (p_ptr->skill_dig < 1) p_ptr->skill_dig = 1;
	if (p_ptr->anti_magic && p_ptr->skill_sav < 95) p_ptr->skill_sav = 95;
}

// Step 32: what changed is told, outside birth and loading.
static void announce_changes(void)
{
	// Done before the early return, so it also holds while character_xtra is set. Resistance,
	// immunity or timed opposition cancels the fire weakness.
	if (p_ptr->resist_fire || p_ptr->oppose_fire || p_ptr->immune_fire) p_ptr->sensible_fire = FALSE;
	// The old_ fields stay as they are too, so a change that happened meanwhile is told by the
	// first later call.
	if (character_xtra) return;

	if (p_ptr->old_heavy_shoot != p_ptr->heavy_shoot) {
		if (p_ptr->heavy_shoot) msg_print("こんな重い弓を装備しているのは大変だ。");
		else if (worn(INVEN_BOW)) msg_print("この弓なら装備していても辛くない。");
		else msg_print("重い弓を装備からはずして体が楽になった。");
		p_ptr->old_heavy_shoot = p_ptr->heavy_shoot;
	}
	if (p_ptr->old_heavy_wield != p_ptr->heavy_wield) {
		if (p_ptr->heavy_wield) msg_print("こんな重い武器を装備しているのは大変だ。");
		else if (worn(INVEN_WIELD)) msg_print("この武器なら装備していても辛くない。");
		else msg_print("重い武器を装備からはずして体が楽になった。");
		p_ptr->old_heavy_wield = p_ptr->heavy_wield;
	}
	if (p_ptr->old_icky_wield != p_ptr->icky_wield) {
		if (p_ptr->icky_wield) {
			if (race_class_flags1() & PR1_HACK_WEAPON) msg_print("好みの武器以外は自分にふさわしくない気がする。");
			else msg_print("今の武器はどうも自分にふさわしくない気がする。");
		} else if (worn(INVEN_WIELD)) {
			msg_print("今の武器は自分にふさわしい気がする。");
		} else {
			msg_print("武器を装備からはずしたら随分と気が楽になった。");
		}
		p_ptr->old_icky_wield = p_ptr->icky_wield;
	}
	if ((race_class_flags1() & PR1_MONK_SPECIAL) && monk_armour_aux != monk_notify_aux) {
		if (monk_armour_aux) msg_print("装備が重くてバランスを取れない。");
		else msg_print("バランスがとれるようになった。");
		monk_notify_aux = monk_armour_aux;
	}
}

// The order carries the result: sources fill stat_add, stats_in_use turns it into indices, and
// only then can the steps that use stat_at work with the stats of this computation. The old values
// are saved first because clear_derived wipes them.
void calc_bonuses(void)
{
	s16b old_speed = p_ptr->pspeed;
	u32b old_telepathy = p_ptr->telepathy;
	s8b old_see_inv = p_ptr->see_inv;
	s16b old_dis_ac = p_ptr->dis_ac;
	s16b old_dis_to_a = p_ptr->dis_to_a;

	clear_derived();
	base_skills();
	body_class_and_race();
	passive_corruptions();
	if (inventory) equipment_bonuses();
	if (inventory) monk_armour();

	if (p_ptr->sh_fire) p_ptr->lite = TRUE;
	if (race_class_flags1() & PR1_AC_LEVEL) bonus_armour(20 + p_ptr->lev / 5);

	stats_in_use();
	stance_and_style();
	timed_effects();

	// Waits for timed_effects, which can grant both senses. Only a real change asks for the
	// monsters to be updated.
	if (p_ptr->telepathy != old_telepathy || p_ptr->see_inv != old_see_inv) p_ptr->update |= PU_MONSTERS;

	burden();
	if (p_ptr->pspeed != old_speed) p_ptr->redraw |= PR_SPEED;

	// These tables are stored with 128 as zero: an entry of 130 means +2 and 125 means -3.
	bonus_armour(adj_dex_ta[stat_at(A_DEX)] - 128);
	bonus_dam(adj_str_td[stat_at(A_STR)] - 128);
	bonus_hit((adj_dex_th[stat_at(A_DEX)] - 128) + (adj_str_th[stat_at(A_STR)] - 128));
	if (p_ptr->dis_ac != old_dis_ac || p_ptr->dis_to_a != old_dis_to_a) {
		p_ptr->redraw |= PR_ARMOR;
		p_ptr->window |= PW_PLAYER;
	}

	launcher();
	const object_type *tool = worn(INVEN_TOOL);
	if (tool && tool->tval == TV_DIGGING) bonus_add(&p_ptr->skill_dig, tool->weight / 10);
	// weapon_suitability scales the hit and damage totals, so weapon_and_blows has to finish its
	// own changes first.
	weapon_and_blows();
	weapon_suitability();
	final_skills();
	announce_changes();
}
