// Artifact sets: the worn count of each set and the bonuses of its pieces.
#include "object/sets.h"

#include "core/message.h"
#include "core/types.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "player/xtra1.h"

// The set of a set index, or null when there is none (or the index is bad).
static artifact_set *set_of(s16b set_idx)
{
	if (set_idx < 0 || !set_info || set_idx >= max_set_idx) return nullptr;
	return &set_info[set_idx];
}

// The piece of the set that is the artifact, or null.
static set_part *piece_of(artifact_set *s_ptr, s16b a_idx)
{
	for (int i = 0; i < s_ptr->num && i < MAX_SET_PARTS; i++)
		if (s_ptr->arts[i].a_idx == a_idx) return &s_ptr->arts[i];
	return nullptr;
}

static cptr set_name_of(const artifact_set *s_ptr)
{
	return set_name + (english_object ? s_ptr->name : s_ptr->jname);
}

// Tiers beyond the recorded pieces do not exist, whatever the count says.
static int tiers_of(const artifact_set *s_ptr)
{
	int n = s_ptr->num_use;
	return n > MAX_SET_PARTS ? MAX_SET_PARTS : n;
}

bool wield_set(s16b a_idx, s16b set_idx, bool silent)
{
	artifact_set *s_ptr = set_of(set_idx);
	if (!s_ptr) return FALSE;
	set_part *part = piece_of(s_ptr, a_idx);
	if (!part || part->present) return FALSE;
	s_ptr->num_use++;
	part->present = TRUE;
	if (s_ptr->num_use > s_ptr->num)
		msg_print("ERROR!! s_ptr->num_use > s_ptr->use");
	else if (s_ptr->num_use == s_ptr->num && !silent)
		cmsg_format(TERM_GREEN, "%sのアイテムセットが揃った。", set_name_of(s_ptr));
	return TRUE;
}

bool takeoff_set(s16b a_idx, s16b set_idx)
{
	artifact_set *s_ptr = set_of(set_idx);
	if (!s_ptr) return FALSE;
	set_part *part = piece_of(s_ptr, a_idx);
	if (!part || !part->present) return FALSE;
	part->present = FALSE;
	if (s_ptr->num_use == 0)
		msg_print("ERROR!! s_ptr->num_use < 0");
	else
		s_ptr->num_use--;
	if (s_ptr->num_use + 1 == s_ptr->num)
		cmsg_format(TERM_GREEN, "%sのアイテムセットはもう揃っていない。", set_name_of(s_ptr));
	return TRUE;
}

bool apply_set(s16b a_idx, s16b set_idx)
{
	artifact_set *s_ptr = set_of(set_idx);
	if (!s_ptr) return FALSE;
	set_part *part = piece_of(s_ptr, a_idx);
	if (!part || !part->present) return FALSE;
	for (int t = 0; t < tiers_of(s_ptr); t++)
		apply_flags(part->flags1[t], part->flags2[t], part->flags3[t], part->flags4[t], part->flags5[t],
		    part->esp[t], part->pval[t], 0, 0, 0, 0);
	return TRUE;
}

bool apply_flags_set(s16b a_idx, s16b set_idx, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	artifact_set *s_ptr = set_of(set_idx);
	if (!s_ptr) return FALSE;
	set_part *part = piece_of(s_ptr, a_idx);
	if (!part || !part->present) return FALSE;
	for (int t = 0; t < tiers_of(s_ptr); t++) {
		*f1 |= part->flags1[t];
		*f2 |= part->flags2[t];
		*f3 |= part->flags3[t];
		*f4 |= part->flags4[t];
		*f5 |= part->flags5[t];
		*esp |= part->esp[t];
	}
	return TRUE;
}
