// The flood a druid calls down on the next level.
#include "map/generate.h"

#include "core/defines.h"
#include "magic/cmd5-spell.h"
#include "player/player.h"

void druid_flood_floors(void)
{
	if (p_ptr->realm1 != REALM_DRUID && p_ptr->realm2 != REALM_DRUID) return;
	s32b *word = &p_ptr->class_extra[CLASS_EXTRA_SUSTAINED_ARG];
	if (!(*word & DRUID_FLOOD)) return;
	for (int i = 0; i < 100; i++) floor_type[i] = (s16b)(i < 33 ? FEAT_DEEP_WATER : FEAT_SHAL_WATER);
	*word &= ~DRUID_FLOOD;
}
