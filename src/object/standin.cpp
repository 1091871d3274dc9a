// Stand-ins for object services not built yet: combine_pack, reorder_pack,
// apply_flags_set, and the generation and floor services object_level,
// apply_magic, place_object, place_gold, random_artifact_resistance and
// drop_near.
#include "object/object2.h"

#include "data/init2.h"
#include "data/limits.h"

void combine_pack(void) {}                // stand-in
void reorder_pack(void) {}                // stand-in

// stand-in: the set bonuses of a worn piece, until the artifact sets are built
bool apply_flags_set(s16b a_idx, s16b set_idx, u32b *f1, u32b *f2, u32b *f3, u32b *f4, u32b *f5, u32b *esp)
{
	if (set_idx < 0 || !set_info || set_idx >= max_set_idx) return FALSE;
	artifact_set *s_ptr = &set_info[set_idx];
	for (int i = 0; i < s_ptr->num && i < MAX_SET_PARTS; i++) {
		const set_part *part = &s_ptr->arts[i];
		if (part->a_idx != a_idx) continue;
		if (!part->present) return FALSE;
		for (int t = 0; t < s_ptr->num_use && t < MAX_SET_PARTS; t++) {
			*f1 |= part->flags1[t];
			*f2 |= part->flags2[t];
			*f3 |= part->flags3[t];
			*f4 |= part->flags4[t];
			*f5 |= part->flags5[t];
			*esp |= part->esp[t];
		}
		return TRUE;
	}
	return FALSE;
}

#include "object/standin.h"

s16b object_level;                        // stand-in

void apply_magic(object_type *, int, bool, bool, bool) {}   // stand-in
void place_object(int, int, bool, bool) {}                 // stand-in
void place_gold(int, int) {}                               // stand-in
void random_artifact_resistance(object_type *) {}          // stand-in

// stand-in: the object vanishes until the floor code exists
s16b drop_near(object_type *, int, int, int)
{
	return 0;
}

u16b lprobs[27][27][27];                  // stand-in
u16b ltotal[27][27];                      // stand-in

// stand-in: a short list of invented words until the artifact namer exists
cptr artifact_names_list =
    "adrannel\nbelemir\ncaladrion\ndurothel\neldarune\nfaenoril\ngilvanor\nhalcarin\n"
    "ithrenel\nlomelindor\nmirathil\nnendolas\norlathen\nquendiel\nrimanor\nsilmaren\n"
    "tarquenil\nuilos\nvanyarith\nyavendel\n";

// stand-in: the counting the artifact namer will own
void build_prob(cptr learn)
{
	int c_prev = 26, c_cur = 26;
	for (cptr s = learn; ; s++) {
		int c = (byte)*s;
		bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
		if (letter) {
			int n = (c | 0x20) - 'a';
			lprobs[c_prev][c_cur][n]++;
			ltotal[c_prev][c_cur]++;
			c_prev = c_cur;
			c_cur = n;
		} else if (c_cur != 26) {
			lprobs[c_prev][c_cur][26]++;
			ltotal[c_prev][c_cur]++;
			c_prev = c_cur = 26;
		}
		if (!c) break;
	}
}
