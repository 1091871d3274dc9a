// Powers written into an object's own flag words: the curse of a cursed
// random artifact, and one resistance chosen by a number.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "object/object2.h"

// A bonus that was not 0 turns bad, and 1 to 4 larger: +5 becomes -6 to -9,
// -3 becomes 2 to -1.
static void curse_bonus(s32b *v)
{
	if (*v) *v = -(*v + rand_int(4)) - 1;
}

static void curse_bonus(s16b *v)
{
	s32b w = *v;
	curse_bonus(&w);
	*v = (s16b)w;
}

void curse_artifact(object_type *o_ptr)
{
	curse_bonus(&o_ptr->pval);
	curse_bonus(&o_ptr->to_a);
	curse_bonus(&o_ptr->to_h);
	curse_bonus(&o_ptr->to_d);
	o_ptr->art_flags3 |= TR3_HEAVY_CURSE | TR3_CURSED;
	if (!rand_int(4)) o_ptr->art_flags3 |= TR3_PERMA_CURSE;
	if (!rand_int(3)) o_ptr->art_flags3 |= TR3_TY_CURSE;
	if (!rand_int(2)) o_ptr->art_flags3 |= TR3_AGGRAVATE;
	if (!rand_int(3)) o_ptr->art_flags3 |= TR3_DRAIN_EXP;
	if (!rand_int(3)) o_ptr->art_flags4 |= TR4_BLACK_BREATH;
	if (!rand_int(2)) o_ptr->art_flags3 |= TR3_TELEPORT;
	else if (!rand_int(3)) o_ptr->art_flags3 |= TR3_NO_TELE;
	o_ptr->ident |= IDENT_CURSED;
}

void random_resistance(object_type *o_ptr, bool, int specific)
{
	// By specific - 5: the four base elements three times each, light and
	// dark once, every other resistance twice.
	static const u32b by_number[34] = {
		TR2_RES_ACID,
		TR2_RES_ACID,
		TR2_RES_ELEC,
		TR2_RES_ELEC,
		TR2_RES_FIRE,
		TR2_RES_FIRE,
		TR2_RES_COLD,
		TR2_RES_COLD,
		TR2_RES_ACID,
		TR2_RES_ELEC,
		TR2_RES_FIRE,
		TR2_RES_COLD,
		TR2_RES_POIS,
		TR2_RES_POIS,
		TR2_RES_FEAR,
		TR2_RES_FEAR,
		TR2_RES_LITE,
		TR2_RES_DARK,
		TR2_RES_BLIND,
		TR2_RES_BLIND,
		TR2_RES_CONF,
		TR2_RES_CONF,
		TR2_RES_SOUND,
		TR2_RES_SOUND,
		TR2_RES_SHARDS,
		TR2_RES_SHARDS,
		TR2_RES_NETHER,
		TR2_RES_NETHER,
		TR2_RES_NEXUS,
		TR2_RES_NEXUS,
		TR2_RES_CHAOS,
		TR2_RES_CHAOS,
		TR2_RES_DISEN,
		TR2_RES_DISEN,
	};
	// No caller asks outside 5..38; such a number adds nothing.
	if (specific < 5 || specific > 38) return;
	o_ptr->art_flags2 |= by_number[specific - 5];
}
