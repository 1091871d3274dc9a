// Sentient weapons: rising in level, opening flag groups and learning their
// abilities.
#include "object/levelling.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "object/object1.h"
#include "player/tables.h"

// Raises sentient weapons in level from their experience and gives each new level a random reward.
// check_experience_obj is the entry: it compares exp with the thresholds and calls
// object_gain_level once per level gained. That improves to-hit and to-dam, or adds a point to
// pval2 and may open a flag group, or teaches a flag from an open group and raises pval. Opening a
// group spends pval2 and sets the group's bit in pval3, so a bit number there is an index into
// this table and reordering the entries would change what existing weapons have open. Learned
// flags are stored in the object's art_flags words and art_esp.
const flags_group flags_groups[MAX_FLAG_GROUP] = {
	{ "火炎", "Fire", TERM_L_RED, 1,
	    TR1_SLAY_UNDEAD | TR1_BRAND_FIRE,
	    TR2_RES_FIRE,
	    TR3_SH_FIRE | TR3_LITE1 | TR3_IGNORE_FIRE,
	    0, 0 },
	{ "冷気", "Cold", TERM_WHITE, 1,
	    TR1_SLAY_DEMON | TR1_SLAY_DRAGON | TR1_BRAND_COLD,
	    TR2_INVIS | TR2_RES_COLD,
	    TR3_SLOW_DIGEST | TR3_IGNORE_COLD,
	    0, 0 },
	{ "酸", "Acid", TERM_GREEN, 1,
	    TR1_TUNNEL | TR1_SLAY_ANIMAL | TR1_IMPACT | TR1_BRAND_ACID,
	    TR2_RES_ACID,
	    TR3_IGNORE_ACID,
	    0, 0 },
	{ "電撃", "Lightning", TERM_L_BLUE, 1,
	    TR1_SLAY_EVIL | TR1_BRAND_ELEC,
	    TR2_RES_ELEC,
	    TR3_SH_ELEC | TR3_IGNORE_ELEC | TR3_TELEPORT,
	    0, 0 },
	{ "毒", "Poison", TERM_L_GREEN, 2,
	    TR1_CHR | TR1_VAMPIRIC | TR1_SLAY_ANIMAL | TR1_BRAND_POIS,
	    TR2_SUST_CHR | TR2_RES_POIS,
	    TR3_DRAIN_EXP,
	    0, ESP_TROLL | ESP_GIANT },
	{ "風", "Air", TERM_BLUE, 5,
	    TR1_WIS | TR1_STEALTH | TR1_INFRA | TR1_SPEED,
	    TR2_SUST_WIS | TR2_RES_LITE | TR2_RES_DARK | TR2_RES_BLIND,
	    TR3_FEATHER | TR3_SEE_INVIS | TR3_BLESSED,
	    0, ESP_GOOD },
	{ "大地", "Earth", TERM_L_UMBER, 5,
	    TR1_STR | TR1_CON | TR1_TUNNEL | TR1_BLOWS | TR1_SLAY_TROLL | TR1_SLAY_GIANT | TR1_IMPACT,
	    TR2_SUST_STR | TR2_SUST_CON | TR2_FREE_ACT | TR2_RES_FEAR | TR2_RES_SHARDS,
	    TR3_REGEN,
	    0, ESP_TROLL | ESP_GIANT },
	{ "精神", "Mind", TERM_YELLOW, 7,
	    TR1_INT | TR1_SEARCH,
	    TR2_SUST_INT | TR2_RES_FEAR | TR2_RES_CONF,
	    0,
	    0, ESP_ORC | ESP_TROLL | ESP_GIANT | ESP_DEMON | ESP_ANIMAL | ESP_UNIQUE | ESP_SPIDER },
	{ "盾", "Shield", TERM_RED, 7,
	    TR1_DEX,
	    TR2_SUST_DEX | TR2_INVIS | TR2_REFLECT | TR2_HOLD_LIFE | TR2_RES_SOUND | TR2_RES_NEXUS,
	    TR3_REGEN,
	    0, 0 },
	{ "混沌", "Chaos", TERM_VIOLET, 7,
	    TR1_CHAOTIC | TR1_IMPACT,
	    TR2_RES_CHAOS | TR2_RES_DISEN,
	    TR3_REGEN,
	    0, ESP_ALL },
	{ "魔法", "Magic", TERM_L_BLUE, 10,
	    TR1_MANA | TR1_SPELL,
	    TR2_RES_CHAOS | TR2_RES_DISEN,
	    TR3_WRAITH,
	    TR4_PRECOGNITION | TR4_FLY | TR4_CLONE, 0 },
	{ "反魔法", "Antimagic", TERM_L_DARK, 10,
	    TR1_SPEED | TR1_BLOWS | TR1_CHAOTIC | TR1_VAMPIRIC,
	    TR2_LIFE | TR2_REFLECT | TR2_FREE_ACT | TR2_HOLD_LIFE,
	    TR3_NO_TELE | TR3_NO_MAGIC | TR3_SEE_INVIS,
	    TR4_ANTIMAGIC_20 | TR4_ANTIMAGIC_10, 0 },
};

// The draws of a search that only counts when it succeeds early enough:
// the last two draws of the allowance never do.
#define GROUP_DRAWS 1000
#define FLAG_DRAWS 1000
#define GROUP_FLAG_DRAWS 20000

// The bonus never rises past this through levelling.
#define LEVEL_PVAL_MAX 5

static bool group_open(const object_type *o_ptr, int grp)
{
	return (o_ptr->pval3 & (1L << grp)) != 0;
}

// The numbering of w is shared with the array in get_flag and the switch in gain_flag_group_flag;
// all three must agree, with 4 standing for the ESP word.
static u32b group_mask(int grp, int w)
{
	const flags_group &g = flags_groups[grp];
	switch (w) {
	case 0: return g.flags1;
	case 1: return g.flags2;
	case 2: return g.flags3;
	case 3: return g.flags4;
	case 4: return g.esp;
	}
	return 0;
}

static void bare_name(char *buf, const object_type *o_ptr)
{
	object_desc(buf, o_ptr, FALSE, 0);
}

// Draws groups at random until one is both closed and affordable. With pval2 at 1, only the four
// groups priced 1 can be opened; with pval2 at 0 nothing can, and the object stays unchanged.
void gain_flag_group(object_type *o_ptr, bool silent)
{
	int grp = 0;
	int tries;
	for (tries = 0; tries < GROUP_DRAWS; tries++) {
		grp = Rand_div(MAX_FLAG_GROUP);
		if (!group_open(o_ptr, grp) && flags_groups[grp].price <= o_ptr->pval2) break;
	}
	if (tries >= GROUP_DRAWS - 2) return;

	o_ptr->pval2 -= flags_groups[grp].price;
	o_ptr->pval3 |= 1L << grp;
	if (!silent) {
		char o_name[160];
		bare_name(o_name, o_ptr);
		msg_format("%sは%sの領域の力を得た。", o_name, flags_groups[grp].ename);
	}
}

// Returns a single bit that the group offers in word w and the object lacks, or 0. The caller has
// to store it.
u32b get_flag(const object_type *o_ptr, int grp, int w)
{
	if (grp < 0 || grp >= MAX_FLAG_GROUP) return 0;
	u32b mask = group_mask(grp, w);
	if (!mask) return 0;

	u32b f[5];
	u32b f5;
	// The effective flags are asked for, so an ability the object already has is not drawn again.
	// The fifth flag word goes into a variable of its own because no group grants from it.
	object_flags(o_ptr, &f[0], &f[1], &f[2], &f[3], &f5, &f[4]);
	u32b have = f[w];

	u32b b = 0;
	int tries;
	for (tries = 0; tries < FLAG_DRAWS; tries++) {
		b = 1UL << Rand_div(32);
		if ((mask & b) && !(have & b)) break;
	}
	if (tries >= FLAG_DRAWS - 2) return 0;
	return b;
}

void gain_flag_group_flag(object_type *o_ptr, bool silent)
{
	// With no group open every draw below would be skipped, so this saves the full 20000 rounds.
	if (!(o_ptr->pval3 & ((1L << MAX_FLAG_GROUP) - 1))) return;

	int w = 0, grp = 0;
	u32b b = 0;
	int tries;
	for (tries = 0; tries < GROUP_FLAG_DRAWS; tries++) {
		w = Rand_div(5);
		grp = Rand_div(MAX_FLAG_GROUP);
		if (!group_open(o_ptr, grp)) continue;
		b = get_flag(o_ptr, grp, w);
		if (b) break;
	}
	if (tries >= GROUP_FLAG_DRAWS - 2) return;

	switch (w) {
	case 0: o_ptr->art_flags1 |= b; break;
	case 1: o_ptr->art_flags2 |= b; break;
	case 2: o_ptr->art_flags3 |= b; break;
	case 3: o_ptr->art_flags4 |= b; break;
	case 4: o_ptr->art_esp |= b; break;
	}
	if (!silent) {
		char o_name[160];
		bare_name(o_name, o_ptr);
		msg_format("%sは%sの領域から新しい能力を得た。", o_name, flags_groups[grp].ename);
	}
}

// The weapon's ability bonus: a first point for nothing, further ones ever
// less likely.
static void raise_pval(object_type *o_ptr)
{
	// From 1 on, a further step has a chance of 18 in 100, then 16 from 2, 14 from 3 and 12 from
	// 4.
	if (o_ptr->pval == 0) {
		o_ptr->pval = 1;
		return;
	}
	// Each step raises pval, and no draw is below 20 - 2 * pval once pval
	// reaches 10, so this ends.
	int pval = o_ptr->pval;
	while (Rand_div(100) < 20 - 2 * pval) pval++;
	// The loop can run past the limit, since at 5 a step still succeeds 10 times in 100.
	if (pval > LEVEL_PVAL_MAX) pval = LEVEL_PVAL_MAX;
	o_ptr->pval = (s16b)pval;
}

void object_gain_level(object_type *o_ptr)
{
	switch (o_ptr->tval) {
	case TV_HAFTED:
	case TV_POLEARM:
	case TV_SWORD:
	case TV_AXE:
	case TV_MSTAFF:
		break;
	// Other kinds of object still rise in elevel through check_experience_obj but get no reward.
	default:
		return;
	}

	int r = Rand_div(100);
	if (r < 33) {
		o_ptr->to_d += 1;
		o_ptr->to_h += (s16b)(1 + Rand_div(2));
	} else if (r < 66) {
		o_ptr->to_h += 1;
		// The point is added before the 40 in 100 chance of a new group, so it can help pay for
		// that group at once.
		o_ptr->pval2 += 1;
		if (Rand_div(100) <= 39) gain_flag_group(o_ptr, FALSE);
	} else {
		// A first group has to be open before a flag can be learned. If none is affordable, the
		// flag step does nothing either and only pval can change.
		if (!(o_ptr->pval3 & ((1L << MAX_FLAG_GROUP) - 1))) gain_flag_group(o_ptr, FALSE);
		gain_flag_group_flag(o_ptr, FALSE);
		raise_pval(o_ptr);
	}
}

void check_experience_obj(object_type *o_ptr)
{
	if (o_ptr->exp < 0) o_ptr->exp = 0;
	if (o_ptr->exp > MAX_OBJ_EXP) o_ptr->exp = MAX_OBJ_EXP;

	// The ladder starts at level 1: an object below it has no threshold to
	// reach and so never rises.
	while (o_ptr->elevel >= 1 && o_ptr->elevel <= 49 &&
	    o_ptr->exp >= player_exp[o_ptr->elevel - 1] * 5 / 2) {
		// Experience is compared as a total and not used up, so one large gain can pass several
		// thresholds in a single call. Raising elevel moves the test to the next threshold; the
		// last rise is from 49 to 50.
		o_ptr->elevel++;
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 0);
		cmsg_format(TERM_L_BLUE, "%sのレベルが上がった！", o_name);
		object_gain_level(o_ptr);
	}
}
