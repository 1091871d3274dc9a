// Fates and luck.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/options.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

#include <cstdarg>
#include <cstring>

fate_record fates[MAX_FATES];

// Appends formatted text to a sentence of at most max bytes.
static void append(char *out, size_t max, cptr fmt, ...)
{
	size_t n = strlen(out);
	if (n + 1 >= max) return;
	va_list vp;
	va_start(vp, fmt);
	vstrnfmt(out + n, max - n, fmt, vp);
	va_end(vp);
}

int luck(int min, int max)
{
	int l = p_ptr->luck_cur;
	if (l < -30) return min;
	if (l > 30) l = 30;
	return min + (l + 30) * (max - min) / 60;
}

int get_artifact_idx(int level)
{
	if (!a_info || max_a_idx < 2) return 0;
	for (int tries = 0; tries < 1000; tries++) {
		int a = 1 + Rand_div(max_a_idx - 1);
		const artifact_type *a_ptr = &a_info[a];
		if (!a_ptr->tval) continue;
		if (a_ptr->cur_num) continue;
		if (a_ptr->level > level) continue;
		if (a_ptr->flags4 & TR4_SPECIAL_GENE) continue;
		return a;
	}
	return 0;
}

// The deepest level reached in the current dungeon.
static int deepest_level(void)
{
	return max_dlv ? max_dlv[dungeon_type] : 0;
}

// A kind for a fate to find: drawn like any floor object, but never one that
// only exists as an artifact.
static s16b fate_kind(int level)
{
	obj_theme all = { 100, 100, 100, 100 };
	s16b k = 0;
	init_match_theme(all);
	get_obj_num_hook = kind_is_legal;
	get_obj_num_prep();
	// Bounded: a table holding only artifact kinds must not hang the game.
	for (int tries = 0; tries < 1000; tries++) {
		k = get_obj_num(level);
		if (!(k_info[k].flags3 & (TR3_INSTA_ART | TR3_NORM_ART))) break;
		k = 0;
	}
	alloc_kind_table_valid = FALSE;
	return k;
}

void gain_fate(byte type)
{
	int i;
	for (i = 0; i < MAX_FATES; i++) {
		if (!fates[i].fate) break;
	}
	if (i == MAX_FATES) return;

	fate_record *f = &fates[i];
	f->level = 0;

	cmsg_print(TERM_VIOLET, "新たな予言が明らかにされた。");
	cmsg_print(TERM_VIOLET, "すぐに予言者に会いに行くべきだ。");

	if (type) {
		f->fate = type;
	} else {
		int c = Rand_div(18 - luck(0, 1));
		switch (c) {
		case 0: {
			int chance = dun_level / 4;
			if (chance > 50) chance = 50;
			f->fate = (rand_int(100) < chance) ? FATE_NO_DIE_MORTAL : FATE_FIND_O;
			break;
		}
		case 1: case 4: case 5: case 10: case 11: case 12: case 14:
			f->fate = FATE_FIND_R;
			break;
		case 15: case 16:
			f->fate = FATE_FIND_A;
			break;
		case 17:
			f->fate = FATE_DIE;
			break;
		default:
			f->fate = FATE_FIND_O;
			break;
		}
	}

	int deep = deepest_level();
	switch (f->fate) {
	case FATE_FIND_O: case FATE_FIND_A: case FATE_FIND_R: case FATE_DIE: {
		int lev = deep + Rand_div(41) - 20;
		if (lev < 1) lev = 1;
		if (lev > 98) lev = 98;
		f->level = (byte)lev;
		f->know = 0;
		break;
	}
	default: break;
	}

	switch (f->fate) {
	case FATE_FIND_O:
		f->o_idx = fate_kind(deep + Rand_div(10) + 1);
		f->serious = (byte)Rand_div(2);
		if (wizard) msg_format("新しい運命：地下%d階でアイテム(%d)を発見する", f->level, f->o_idx);
		break;
	case FATE_FIND_R:
		get_mon_num_prep();
		f->r_idx = get_mon_num(deep + Rand_div(10) + 1);
		f->serious = (byte)Rand_div(2);
		if (wizard) msg_format("新しい運命：地下%d階でモンスター(%d)に出会う", f->level, f->r_idx);
		break;
	case FATE_FIND_A:
		f->a_idx = (s16b)get_artifact_idx(deep + Rand_div(10) + 1);
		f->serious = 1;
		if (wizard) msg_format("新しい運命：地下%d階でアーティファクト(%d)を発見する", f->level, f->a_idx);
		break;
	case FATE_DIE:
		f->serious = 1;
		if (wizard || p_ptr->precognition) msg_format("新しい運命：地下%d階で死ぬ", f->level);
		break;
	case FATE_NO_DIE_MORTAL:
		f->serious = 1;
		p_ptr->immune_mortal = TRUE;
		if (wizard || p_ptr->precognition) msg_print("新しい運命：決して定命の存在の手によって死ぬことはない。");
		break;
	default: break;
	}
}

void fate_desc(char *out, int i)
{
	char buf[160];
	object_type forge;

	out[0] = '\0';
	if (i < 0 || i >= MAX_FATES) return;
	const fate_record *f = &fates[i];

	strcpy(out, "あなたは");
	switch (f->fate) {
	case FATE_FIND_O:
		object_wipe(&forge);
		object_prep(&forge, f->o_idx);
		object_desc_store(buf, &forge, 1, 0);
		append(out, 160, "地下%d階で%sを発見する", f->level, buf);
		break;
	case FATE_NO_DIE_MORTAL:
		append(out, 160, "決して定命の存在の手によって死ぬことはない");
		break;
	case FATE_FIND_A:
		if (f->a_idx > 0 && f->a_idx < max_a_idx) {
			const artifact_type *a_ptr = &a_info[f->a_idx];
			object_wipe(&forge);
			object_prep(&forge, lookup_kind(a_ptr->tval, a_ptr->sval));
			forge.name1 = (byte)f->a_idx;
			forge.pval = a_ptr->pval;
			forge.ac = a_ptr->ac;
			forge.dd = a_ptr->dd;
			forge.ds = a_ptr->ds;
			forge.to_a = a_ptr->to_a;
			forge.to_h = a_ptr->to_h;
			forge.to_d = a_ptr->to_d;
			forge.weight = a_ptr->weight;
			if (a_ptr->flags3 & TR3_CURSED) forge.ident |= IDENT_CURSED;
			random_artifact_resistance(&forge);
			object_desc_store(buf, &forge, 1, 0);
			append(out, 160, "地下%d階で%sを発見する", f->level, buf);
		} else {
			append(out, 160, "地下%d階で何か特別なものを発見する", f->level);
		}
		break;
	case FATE_FIND_R:
		monster_race_desc(buf, f->r_idx, 0);
		append(out, 160, "地下%d階で%sに出会う", f->level, buf);
		break;
	case FATE_DIE:
		append(out, 160, "地下%d階で死ぬ", f->level);
		break;
	default: break;
	}
	append(out, 160, f->serious ? "運命だ。" : "かもしれない。");
}

void dump_fates(FILE *fp)
{
	char buf[160];
	if (!fp) return;
	for (int i = 0; i < MAX_FATES; i++) {
		if (fates[i].fate && fates[i].know) {
			fate_desc(buf, i);
			fprintf(fp, "%s\n", buf);
		}
	}
}
