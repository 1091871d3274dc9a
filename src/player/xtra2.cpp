// Fates and luck; timed effects; food.
#include "player/xtra2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

#include <cstdarg>
#include <cstring>

// Holds the table of fates and the rules that change the character's timed states, nourishment and
// experience. A fate is drawn into the first free slot of a shared array and turned into a
// sentence on request. Most timed states pass through one common setter, which clamps the new
// total, compares it with the old one and asks for messages and recalculation at a start or an
// end; stun, cuts and food compare grades instead. Experience changes end in one routine that
// moves the level. Nearly everything reads and writes p_ptr, where update, redraw and window bits
// collect until handle_stuff runs.
fate_record fates[MAX_FATES];

// Appends formatted text to a sentence of at most max bytes.
static void append(char *out, size_t max, cptr fmt, ...)
{
	// Sentences are built by repeated calls on the same buffer, so out must already hold a
	// terminated string. When no room is left for even one more character the text is dropped
	// silently.
	size_t n = strlen(out);
	if (n + 1 >= max) return;
	va_list vp;
	va_start(vp, fmt);
	vstrnfmt(out + n, max - n, fmt, vp);
	va_end(vp);
}

int luck(int min, int max)
{
	// Luck outside -30..30 counts as the nearest end. The division rounds down, so for luck(0, 1)
	// a current luck of 29 gives 59 / 60 = 0 and only 30 or more gives 1; for luck(0, 100) a luck
	// of 0 gives 50.
	int l = p_ptr->luck_cur;
	if (l < -30) return min;
	if (l > 30) l = 30;
	return min + (l + 30) * (max - min) / 60;
}

int get_artifact_idx(int level)
{
	// Entry 0 stands for no artifact, so a table needs at least two entries before anything can be
	// drawn; this also keeps the argument of Rand_div above zero.
	if (!a_info || max_a_idx < 2) return 0;
	// Rejected draws are repeated up to 1000 times instead of building a list of candidates. The
	// result can therefore be 0 even when a few artifacts would still qualify, and callers have to
	// accept that.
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
	// The theme and the hook are global settings of the object generator and must be in place
	// before get_obj_num_prep builds the table from them.
	obj_theme all = { 100, 100, 100, 100 };
	s16b k = 0;
	init_match_theme(all);
	get_obj_num_hook = kind_is_legal;
	get_obj_num_prep();
	// Bounded: a table holding only artifact kinds must not hang the game.
	for (int tries = 0; tries < 1000; tries++) {
		k = get_obj_num(level);
		if (!(k_info[k].flags3 & (TR3_INSTA_ART | TR3_NORM_ART))) break;
		// Clearing k after a rejected draw makes the function return 0, not the last artifact
		// kind, when all tries fail.
		k = 0;
	}
	// The table now reflects this draw's theme and hook, so it is marked stale to keep later
	// object draws from using it as it stands.
	alloc_kind_table_valid = FALSE;
	return k;
}

void gain_fate(byte type)
{
	int i;
	// The first slot whose fate is 0 is taken. With all slots in use the call ends before any
	// message, so the player hears nothing of a fate that was not stored.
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
		// Normally this draws 0..17. At a luck of 30 or more luck(0, 1) is 1 and the draw stops at
		// 16, which puts case 17, the fate of death, out of reach.
		int c = Rand_div(18 - luck(0, 1));
		switch (c) {
		case 0: {
			// The rare protection from mortal hands becomes likelier with depth: dun_level 40
			// gives 10 in 100, and from 200 on it would stay at 50. Otherwise the fate is an
			// ordinary find.
			int chance = dun_level / 4;
			if (chance > 50) chance = 50;
			f->fate = (rand_int(100) < chance) ? FATE_NO_DIE_MORTAL : FATE_FIND_O;
			break;
		}
		case 1:
		case 4:
		case 5:
		case 10:
		case 11:
		case 12:
		case 14:
			f->fate = FATE_FIND_R;
			break;
		case 15:
		case 16:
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
	case FATE_FIND_O:
	case FATE_FIND_A:
	case FATE_FIND_R:
	case FATE_DIE: {
		// The depth lies within 20 levels of the deepest one reached, then is forced into 1..98.
		// With a deepest level of 10 the draw spans -10..30, so every result below 1 becomes level
		// 1.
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
		// The object is drawn for 1 to 10 levels below the deepest level reached, independently of
		// f->level, the depth at which it is to be found. The monster and artifact cases do the
		// same.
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
		// May store 0 when no artifact was drawn; fate_desc then speaks of something special
		// instead of naming one.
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
		// This fate takes effect at once, unlike the others, which are tied to a depth.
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

	// Emptied before the index check, so a bad index leaves the caller with a valid empty string.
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
		// The stored index is checked before it is used on a_info, which covers both the 0 of a
		// failed draw and an index past the current table.
		if (f->a_idx > 0 && f->a_idx < max_a_idx) {
			const artifact_type *a_ptr = &a_info[f->a_idx];
			object_wipe(&forge);
			object_prep_artifact(&forge, lookup_kind(a_ptr->tval, a_ptr->sval), f->a_idx);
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
	// Must hold 160 bytes, the limit fate_desc hands to append whatever the caller's real size.
	char buf[160];
	if (!fp) return;
	for (int i = 0; i < MAX_FATES; i++) {
		if (fates[i].fate && fates[i].know) {
			fate_desc(buf, i);
			fprintf(fp, "%s\n", buf);
		}
	}
}

// Timed effects.

#include "effects/spells1.h"
#include "effects/spells2.h"
#include "player/tables.h"
#include "player/xtra1.h"

// Lives outside p_ptr, but still goes through set_timed, which takes a pointer to its counter.
s16b no_breeds;

// One row of the common setter: the messages and the work a start or an end
// asks for.
struct timed_row {
	cptr on;
	cptr off;
	// The update, redraw and window masks are ORed into the p_ptr fields of the same names, for
	// the start and the end of the state alike.
	u32b update;
	u32b redraw;
	u32b window;
	bool refresh; // computed and drawn at once
};

// Callers often pass the current counter plus an increment, so 9990 + 50 arrives as 10040 and is
// held at 10000. The range also fits an s16b, which makes the later casts lossless.
static int clamp_timed(int v)
{
	if (v > 10000) return 10000;
	if (v < 0) return 0;
	return v;
}

// The work every noticed change shares.
static void timed_notice(u32b update, u32b redraw, u32b window, bool refresh)
{
	if (disturb_state) disturb(0, 0);
	p_ptr->update |= update;
	p_ptr->redraw |= redraw;
	p_ptr->window |= window;
	// Without refresh the bits stay pending in p_ptr until something else calls handle_stuff.
	if (refresh) handle_stuff();
}

// Reacts to the crossing between zero and non-zero: 0 to 20 announces a start and 20 to 0 an end,
// while 20 to 30 stores the new value silently and returns FALSE. The counter must still hold the
// old value during these tests, so it is written after them.
static bool set_timed(s16b *counter, int v, const timed_row &row)
{
	v = clamp_timed(v);
	// Measured after clamping, so the probe receives the gain really stored: from 9990 a request
	// for 10040 notes 10, not 50.
	if (v > *counter) effect_probe_note(PROBE_DUR, v - *counter);
	bool notice = FALSE;
	if (v && !*counter) {
		msg_print(row.on);
		notice = TRUE;
	} else if (!v && *counter) {
		msg_print(row.off);
		notice = TRUE;
	}
	*counter = (s16b)v;
	if (!notice) return FALSE;
	timed_notice(row.update, row.redraw, row.window, row.refresh);
	return TRUE;
}

// Each use defines one function with its own constant row. The field is pasted in as a member of
// p_ptr and its address goes to set_timed, so it has to be an s16b.
#define TIMED_SETTER(name, field, on, off, upd, red, win, refresh) \
	bool name(int v) \
	{ \
		static const timed_row row = { on, off, upd, red, win, refresh }; \
		return set_timed(&p_ptr->field, v, row); \
	}

#define PU_SEEING (PU_VIEW | PU_LITE | PU_MONSTERS)

// The setters from here to set_oppose_nex pass FALSE for refresh and leave their recalculation
// pending; those made by the macro from set_blind on pass TRUE and have it done before they
// return.
TIMED_SETTER(set_disrupt_shield, disrupt_shield, "無敵になった気がする。", "それほど無敵ではなくなった。",
    PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_prob_travel, prob_travel, "自己の存在が不安定になった気がする。", "自己の存在がより安定した。",
    PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_tim_deadly, tim_deadly, "攻撃が正確無比に行えるようになった。",
    "突然、攻撃はそれほど正確ではなくなった。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_tim_ffall, tim_ffall, "体がとても軽くなった感じだ。", "急に体が重くなった。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_meditation, meditation, "瞑想を始めた...", "瞑想を止めた。", PU_BONUS | PU_MANA, 0, 0, FALSE)
TIMED_SETTER(set_tim_reflect, tim_reflect, "周りの世界を反射し始めた。", "もう反射しなくなった。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_tim_res_time, tim_res_time, "時空の歪みから守られている。", "もう時空の歪みから守られていない。",
    PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_tim_fire_aura, tim_fire_aura, "体が炎に包まれた。", "もう炎に包まれていない。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_strike, strike, "攻撃が正確無比に行えるようになった。", "もう攻撃はそれほど正確でなくなった。",
    PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_oppose_ld, oppose_ld, "明るさの変化から守られているような気がする。",
    "もう明るさの変化から守られていない。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_oppose_cc, oppose_cc, "純粋なカオスから守られているような気がする。", "もうカオスから守られていない。",
    PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_oppose_ss, oppose_ss, "轟音と破片の猛威から守られているような気がする。",
    "もう轟音と破片の猛威から守られていない。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_oppose_nex, oppose_nex, "奇妙な因果混乱の力から守られているような気がする。",
    "もう奇妙な因果混乱の力から守られていない。", PU_BONUS, 0, 0, FALSE)
TIMED_SETTER(set_blind, blind, "目が見えなくなってしまった！", "やっと目が見えるようになった！",
    PU_UN_VIEW | PU_UN_LITE | PU_SEEING, PR_BLIND | PR_MAP, PW_OVERHEAD, TRUE)
TIMED_SETTER(set_lite, tim_lite, "自分自身が急に明るくなった！", "もうそんなに明るくない。", PU_SEEING, PR_MAP,
    PW_OVERHEAD, TRUE)
TIMED_SETTER(set_confused, confused, "あなたは混乱した！", "やっと混乱がおさまった。", 0, PR_CONFUSED, 0, TRUE)
TIMED_SETTER(set_poisoned, poisoned, "毒に冒されてしまった！", "やっと毒の痛みがなくなった。", 0, PR_POISONED, 0, TRUE)
TIMED_SETTER(set_afraid, afraid, "何もかも恐くなってきた！", "やっと恐怖を振り払った。", 0, PR_AFRAID, 0, TRUE)
// A paralysis that ends marks the player's next turn as owed: no paralysing
// blow takes hold again before the player has moved (see process_player).
bool set_paralyzed(int v)
{
	static const timed_row row = { "体が麻痺してしまった！", "やっと動けるようになった。", 0, PR_STATE, 0, TRUE };
	// Read before set_timed overwrites the counter. Because of it, clearing a paralysis that was
	// not running leaves paralysis_spent untouched.
	bool was = p_ptr->paralyzed > 0;
	bool notice = set_timed(&p_ptr->paralyzed, v, row);
	if (was && !p_ptr->paralyzed) p_ptr->paralysis_spent = TRUE;
	return notice;
}
TIMED_SETTER(set_image, image, "ワーオ！何もかも虹色に見える！", "やっとはっきりと物が見えるようになった。",
    PU_MONSTERS, PR_MAP, PW_M_LIST | PW_OVERHEAD, TRUE)
TIMED_SETTER(set_light_speed, lightspeed, "時が止まったようだ！", "時間の流れる速さが元に戻ったようだ。", PU_BONUS, 0,
    0, TRUE)
TIMED_SETTER(set_fast, fast, "素早く動けるようになった！", "動きの素早さがなくなったようだ。", PU_BONUS, 0, 0, TRUE)
TIMED_SETTER(set_slow, slow, "体の動きが遅くなってしまった！", "動きの遅さがなくなったようだ。", PU_BONUS, 0, 0, TRUE)
TIMED_SETTER(set_blessed, blessed, "高潔な気分になった！", "高潔な気分が消え失せた。", PU_BONUS, 0, 0, TRUE)
TIMED_SETTER(set_hero, hero, "ヒーローになった気がする！", "ヒーローの気分が消え失せた。", PU_BONUS | PU_HP, 0, 0, TRUE)
TIMED_SETTER(set_holy, holy, "聖なるオーラに覆われるのを感じた！", "聖なるオーラが消え失せた。", PU_BONUS | PU_LITE, 0,
    0, TRUE)
TIMED_SETTER(set_walk_water, walk_water, "奇妙にも水に沈まなくなったようだ！", "水に浮かなくなったようだ。", PU_BONUS,
    0, 0, TRUE)
TIMED_SETTER(set_shero, shero, "殺戮マシーンになった気がする！", "野蛮な気持ちが消え失せた。",
    PU_BONUS | PU_HP | PU_MONSTERS, PR_MAP, PW_OVERHEAD, TRUE)
TIMED_SETTER(set_protevil, protevil, "邪悪なる存在から守られているような感じがする！",
    "邪悪なる存在から守られている感じがなくなった。", 0, 0, 0, TRUE)
TIMED_SETTER(set_protgood, protgood, "善良なる存在から守られているような感じがする！",
    "善良なる存在から守られている感じがなくなった。", 0, 0, 0, TRUE)
TIMED_SETTER(set_protundead, protundead, "アンデッドから守られているような感じがする！",
    "アンデッドから守られている感じがなくなった。", 0, 0, 0, TRUE)
TIMED_SETTER(set_shadow, tim_wraith, "物質界を離れて幽鬼のような存在になった！", "実体化した。",
    PU_BONUS | PU_MONSTERS, PR_MAP, PW_OVERHEAD, TRUE)
TIMED_SETTER(set_invuln, invuln, "無敵だ！", "無敵ではなくなった。", PU_BONUS | PU_MONSTERS, PR_MAP, PW_OVERHEAD, TRUE)
TIMED_SETTER(set_tim_esp, tim_esp, "意識が広がった気がする！", "意識は元に戻った。", PU_BONUS | PU_MONSTERS, 0, 0, TRUE)
TIMED_SETTER(set_tim_invis, tim_invis, "目が非常に敏感になった気がする！", "目の敏感さがなくなったようだ。",
    PU_BONUS | PU_MONSTERS, 0, 0, TRUE)
TIMED_SETTER(set_tim_infra, tim_infra, "目がランランと輝き始めた！", "目の輝きがなくなった。", PU_BONUS | PU_MONSTERS, 0,
    0, TRUE)
TIMED_SETTER(set_mental_barrier, tim_mental_barrier, "意志の力が増した！", "意志の力はもう強くない。", 0, 0, 0, TRUE)
TIMED_SETTER(set_oppose_acid, oppose_acid, "酸への耐性がついた気がする！", "酸への耐性が薄れた気がする。", 0, 0, 0, TRUE)
TIMED_SETTER(set_oppose_elec, oppose_elec, "電撃への耐性がついた気がする！", "電撃への耐性が薄れた気がする。", 0, 0, 0,
    TRUE)
TIMED_SETTER(set_oppose_fire, oppose_fire, "火への耐性がついた気がする！", "火への耐性が薄れた気がする。", 0, 0, 0, TRUE)
TIMED_SETTER(set_oppose_cold, oppose_cold, "冷気への耐性がついた気がする！", "冷気への耐性が薄れた気がする。", 0, 0, 0,
    TRUE)
TIMED_SETTER(set_oppose_pois, oppose_pois, "毒への耐性がついた気がする！", "毒への耐性が薄れた気がする。", 0, 0, 0, TRUE)

bool set_no_breeders(int v)
{
	// Written out by hand because the macro reaches only members of p_ptr.
	static const timed_row row = { "性欲減衰のオーラを感じた。", "性欲減衰のオーラを感じなくなった。", PU_BONUS, 0, 0,
		FALSE };
	return set_timed(&no_breeds, v, row);
}

// The strength p replaces the old one on each call, even when the call merely lengthens a running
// invisibility; strengths do not add up.
bool set_invis(int v, int p)
{
	static const timed_row row = { "自分の体が消えてゆくのを感じた。", "もう体は透明でなくなった。", PU_BONUS, 0, 0,
		FALSE };
	// An ended invisibility keeps no strength behind.
	if (clamp_timed(v) == 0 && p_ptr->tim_invisible) p = 0;
	if (v > p_ptr->tim_invisible) effect_probe_note(PROBE_POWER, p);
	p_ptr->tim_inv_pow = (s16b)p;
	return set_timed(&p_ptr->tim_invisible, v, row);
}

bool set_shield(int v, int p, s16b o)
{
	static const timed_row row = { "肌が石になった。", "肌が元に戻った。", PU_BONUS, 0, 0, TRUE };
	if (clamp_timed(v) == 0 && p_ptr->shield) p = 0;
	// Strength and option are stored before set_timed, because a start or an end there calls
	// handle_stuff at once and the new bonuses must be computed from the new values.
	p_ptr->shield_power = (s16b)p;
	p_ptr->shield_opt = o;
	return set_timed(&p_ptr->shield, v, row);
}

bool set_mimic(int v, int p)
{
	static const timed_row row = { "自分の体が変わってゆくのを感じた。", "変身が解けた。",
		PU_BONUS | PU_BODY | PU_SANITY, PR_TITLE, 0, FALSE };
	// Clamped before the tests below, so that a negative total counts as an end and clears the
	// form.
	v = clamp_timed(v);
	// A form already running is kept; only a fresh start takes the new one.
	if (v && !p_ptr->tim_mimic) p_ptr->mimic_form = (byte)p;
	else if (!v && p_ptr->tim_mimic) p_ptr->mimic_form = 0;
	return set_timed(&p_ptr->tim_mimic, v, row);
}

// A non-zero v starts the rush and lengthens several other states by v; a v of 0 ends it and makes
// the character pay with paralysis and slowness.
bool set_rush(int v)
{
	int lev = p_ptr->lev;
	if (!v) {
		p_ptr->rush = 0;
		// Higher levels can recover sooner. At level 20 r is 0..19, giving a paralysis of 30..49
		// and a slowness of 60..98; at level 50 both can come down to 0. These are new totals, not
		// additions to what is running.
		int r = Rand_div(lev);
		set_paralyzed(49 - r);
		set_slow(49 - r + 49 - Rand_div(lev));
		return TRUE;
	}
	// No turn limit, but the counter must not wrap round to a negative one.
	p_ptr->rush = (s16b)MIN(v, 32767);
	// These states keep their own counters and their own limit of 10000, so they run and end
	// independently of the rush counter.
	set_hero(p_ptr->hero + v);
	set_tim_deadly(p_ptr->tim_deadly + v);
	set_strike(p_ptr->strike + v);
	// Half the level is the percentage: at level 40 there is a 20 in 100 chance of light speed,
	// otherwise ordinary haste. The telepathy below has the same odds but its own draw.
	if (Rand_div(100) < lev / 2) set_light_speed(p_ptr->lightspeed + v);
	else set_fast(p_ptr->fast + v);
	if (Rand_div(100) < lev / 2) set_tim_esp(p_ptr->tim_esp + v);
	return TRUE;
}

// The parasite comes out on an open floor grid near the character.
static void parasite_birth(int r_idx)
{
	char name[80];
	monster_race_desc(name, r_idx, 0);
	// If none of the 500 spots suits, the function ends without a birth, a message or a loss of
	// food.
	for (int tries = 0; tries < 500; tries++) {
		int y = 0, x = 0;
		scatter(&y, &x, py, px, 10, 0);
		// Has to come before the cave lookup, since a scattered position may lie outside the
		// usable map.
		if (!in_bounds_inner(y, x)) continue;
		if (!cave_floor_grid(&cave[y][x])) continue;
		// A refused placement gives up the birth altogether instead of trying another grid.
		if (!place_monster_one(y, x, r_idx, 0, FALSE, MSTATUS_ENEMY)) return;
		cmsg_format(TERM_L_BLUE, "体が震え、体内から%sが生まれてきた。", name);
		// The birth costs nourishment but never leaves the character fainting;
		// one already that low loses nothing more.
		if (p_ptr->food > 100) p_ptr->food = (s16b)MAX(100, p_ptr->food - 750);
		return;
	}
}

bool set_parasite(int v, int r)
{
	v = clamp_timed(v);
	bool notice = FALSE;
	if (v && !p_ptr->parasite) {
		msg_print("何かが体の中で成長しているような気がする。");
		notice = TRUE;
	} else if (!v && p_ptr->parasite) {
		// The race comes from the stored field and not from r, so this must run before the fields
		// are overwritten below. A birth is attempted 80 times in 100; otherwise the parasite dies
		// inside.
		if (Rand_div(100) < 80) parasite_birth(p_ptr->parasite_r_idx);
		else cmsg_print(TERM_L_BLUE, "体内で成長していたおぞましい存在は死んでしまったようだ。");
		notice = TRUE;
	}
	p_ptr->parasite = (s16b)v;
	p_ptr->parasite_r_idx = (s16b)r;
	if (!notice) return FALSE;
	timed_notice(PU_BONUS, 0, 0, FALSE);
	return TRUE;
}

int stun_grade(int v)
{
	if (v > 100) return 3;
	if (v > 50) return 2;
	if (v > 0) return 1;
	return 0;
}

bool set_stun(int v)
{
	// Indexed by the new grade. The empty first entry is not printed, because a worsening state
	// has a grade of at least 1.
	static cptr const worse[] = { "", "意識がもうろうとしてきた。", "意識がひどくもうろうとしてきた。",
		"頭がクラクラして意識が遠のいてきた。" };
	v = clamp_timed(v);
	// Forcing the total to 0 does more than block new stun: it also ends any stun the character
	// already had.
	if (race_class_flags1() & PR1_NO_STUN) v = 0;
	int old_aux = stun_grade(p_ptr->stun);
	int new_aux = stun_grade(v);
	bool notice = FALSE;
	if (new_aux > old_aux) {
		msg_print(worse[new_aux]);
		// Rolled when the grade rises, not on each increase. A total of 100 passes the first test
		// 99 times in 1000, and the second adds a flat 1 in 16 when the first fails.
		if (1 + Rand_div(1000) < v || Rand_div(16) == 0) {
			msg_print("割れるような頭痛がする。");
			bool lose_int, lose_wis;
			// One time in three both stats are at risk, otherwise exactly one. A sustained stat is
			// spared, though the headache message has already appeared.
			if (Rand_div(3) == 0) {
				lose_int = lose_wis = TRUE;
			} else {
				lose_int = Rand_div(2) == 0;
				lose_wis = !lose_int;
			}
			if (lose_int && !p_ptr->sustain_int) do_dec_stat(A_INT, 2);
			if (lose_wis && !p_ptr->sustain_wis) do_dec_stat(A_WIS, 2);
		}
		notice = TRUE;
	} else if (new_aux < old_aux) {
		if (new_aux == 0) {
			msg_print("やっと朦朧状態から回復した。");
			if (disturb_state) disturb(0, 0);
		}
		// A partial recovery, such as 60 to 40, prints nothing but still counts as a change, so
		// the bonuses and the status display follow the new grade.
		notice = TRUE;
	}
	p_ptr->stun = (s16b)v;
	if (!notice) return FALSE;
	timed_notice(PU_BONUS, PR_STUN, 0, TRUE);
	return TRUE;
}

int cut_grade(int v)
{
	if (v > 1000) return 7;
	if (v > 200) return 6;
	if (v > 100) return 5;
	if (v > 50) return 4;
	if (v > 25) return 3;
	if (v > 10) return 2;
	if (v > 0) return 1;
	return 0;
}

bool set_cut(int v)
{
	static cptr const worse[] = { "", "かすり傷を負ってしまった。", "軽い傷を負ってしまった。",
		"ひどい傷を負ってしまった。", "大変な傷を負ってしまった。",
		"重大な傷を負ってしまった。", "ひどい深手を負ってしまった。",
		"致命的な傷を負ってしまった。" };
	v = clamp_timed(v);
	if (race_class_flags1() & PR1_NO_CUT) v = 0;
	int old_aux = cut_grade(p_ptr->cut);
	int new_aux = cut_grade(v);
	bool notice = FALSE;
	if (new_aux > old_aux) {
		msg_print(worse[new_aux]);
		notice = TRUE;
		// A total of 300 passes the first test 299 times in 1000, and one above 1000 passes it
		// every time. Sustained charisma suppresses the message as well as the loss.
		if ((1 + Rand_div(1000) < v || Rand_div(16) == 0) && !p_ptr->sustain_chr) {
			msg_print("ほとんど死にそうな怪我だ。");
			do_dec_stat(A_CHR, 2);
		}
	} else if (new_aux < old_aux) {
		if (new_aux == 0) {
			msg_print("やっと出血が止まった。");
			if (disturb_state) disturb(0, 0);
		}
		notice = TRUE;
	}
	p_ptr->cut = (s16b)v;
	if (!notice) return FALSE;
	timed_notice(PU_BONUS, PR_CUT, 0, TRUE);
	return TRUE;
}

// Food.

int food_grade(int v)
{
	if (v < 500) return 0;
	if (v < 1000) return 1;
	if (v < 2000) return 2;
	if (v < 10000) return 3;
	if (v < 15000) return 4;
	return 5;
}

// The message belongs to the grade arrived at, so a fall across several grades prints one line:
// 12000 to 400 goes from grade 4 to 0 and reports just the fainting.
bool set_food(int v)
{
	static cptr const fuller[] = { "", "まだ空腹で倒れそうだ。", "まだ空腹だ。", "空腹感がおさまった。", "満腹だ！",
		"食べ過ぎだ！" };
	// Has five entries, for grades 0 to 4, because grade 5 cannot be reached by falling.
	static cptr const emptier[] = { "あまりにも空腹で気を失ってしまった！", "お腹が空いて倒れそうだ。",
		"お腹が空いてきた。", "満腹感がなくなった。", "やっとお腹がきつくなくなった。" };
	if (v > 20000) v = 20000;
	if (v < 0) v = 0;
	int old_aux = food_grade(p_ptr->food);
	int new_aux = food_grade(v);
	bool notice = FALSE;
	if (new_aux > old_aux) {
		msg_print(fuller[new_aux]);
		notice = TRUE;
	} else if (new_aux < old_aux) {
		msg_print(emptier[new_aux]);
		// A character too weak to walk on cannot keep travelling overland.
		if (new_aux <= 1) drop_from_wild();
		notice = TRUE;
	}
	p_ptr->food = (s16b)v;
	if (!notice) return FALSE;
	timed_notice(PU_BONUS, PR_HUNGER, 0, TRUE);
	return TRUE;
}

// Works through the setters so that each state that was running announces its end and requests its
// own recalculation. The food total of 14999 is the top of grade 4, one short of gorged, and it
// also brings a gorged character down.
void cure_every_ailment(void)
{
	(void)set_blind(0);
	(void)set_confused(0);
	(void)set_poisoned(0);
	(void)set_afraid(0);
	(void)set_paralyzed(0);
	(void)set_image(0);
	(void)set_stun(0);
	(void)set_cut(0);
	p_ptr->black_breath = FALSE;
	(void)set_food(14999);
}

// ---- Experience and levels ----

#include "core/hooks.h"
#include "core/util.h"
#include "persist/notes.h"

// The corruption that draws a chaos patron's attention.
#define MUT2_PATRON_ATTENTION 0x02000000L
// The sound event of a new level.
#define SOUND_LEVEL 6

// Worked in 64 bits, so that a large experience factor cannot turn a
// threshold negative.
s64b exp_for_level(int lev)
{
	// Level 2 uses entry 0, so lev must be at least 2. A table value of 100 with an expfact of 150
	// gives a threshold of 150.
	return (s64b)player_exp[lev - 2] * p_ptr->expfact / 100;
}

// Objects that share the experience keep it within the same bounds.
static s32b clamp_exp(s64b v)
{
	if (v < 0) return 0;
	if (v > PY_MAX_EXP) return PY_MAX_EXP;
	return (s32b)v;
}

// The gain is divided by one plus the number of sharing objects. For 90 points and one such
// object, n is 2: the object receives 180 / 6 = 30 and the character 90 / 2 = 45. With none, the
// character receives all 90.
void gain_exp(s32b amount)
{
	// Worn objects that feed on experience take a share of every gain.
	object_type *sharing[INVEN_TOTAL - INVEN_WIELD];
	int n_share = 0;
	// A null inventory ends the loop at once. The array above has one place for each worn slot, so
	// it cannot overflow.
	for (int i = INVEN_WIELD; i < INVEN_TOTAL && inventory; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		if (f4 & TR4_ART_EXP) sharing[n_share++] = o_ptr;
	}
	s64b n = 1 + n_share;
	for (int i = 0; i < n_share; i++)
		sharing[i]->exp = clamp_exp(sharing[i]->exp + (2 * (s64b)amount) / (3 * n));

	// The test for a positive max_exp keeps Rand_div from being called with 0 for a character
	// without experience.
	if (p_ptr->max_exp > 0 && (race_class_flags1() & PR1_CORRUPT)) {
		// The larger the gain is against max_exp, the likelier the change: 100 points at a max_exp
		// of 1000 succeed 99 times in 1000. The second roll adds a small chance that does not
		// depend on max_exp.
		if (1 + Rand_div(p_ptr->max_exp) < amount || 1 + Rand_div(12000000) < amount) {
			msg_print("何かが変わった気がする...");
			corrupt_corrupted();
		}
	}

	// Whole-number division discards the rest, so 1 point shared with one object adds nothing
	// here.
	p_ptr->exp = clamp_exp(p_ptr->exp + amount / n);
	// Drained experience comes back faster than it was first earned.
	if (p_ptr->exp < p_ptr->max_exp) p_ptr->max_exp = clamp_exp(p_ptr->max_exp + (s64b)amount / 5);
	check_experience();
}

void lose_exp(s32b amount)
{
	// Capping the loss stops exp at 0. As max_exp is left alone, exp falls below it, the state in
	// which gain_exp also raises max_exp by a fifth of each gain.
	if (amount > p_ptr->exp) amount = p_ptr->exp;
	p_ptr->exp = clamp_exp((s64b)p_ptr->exp - amount);
	check_experience();
}

// Brings the stored values into range first, then moves the level one step at a time until it
// matches exp. Both loops test the level before calling exp_for_level, which keeps its table index
// valid.
void check_experience(void)
{
	p_ptr->exp = clamp_exp(p_ptr->exp);
	p_ptr->max_exp = clamp_exp(p_ptr->max_exp);
	// From here on exp is at most max_exp, and a new peak is recorded at once.
	if (p_ptr->exp > p_ptr->max_exp) p_ptr->max_exp = p_ptr->exp;
	// The ladder has rungs for levels 1 to 50 only.
	if (p_ptr->lev < 1) p_ptr->lev = 1;
	if (p_ptr->lev > PY_MAX_LEVEL) p_ptr->lev = PY_MAX_LEVEL;

	p_ptr->redraw |= PR_EXP;
	handle_stuff();

	const u32b changed_update = PU_BONUS | PU_HP | PU_MANA | PU_SPELLS | PU_SANITY;
	const u32b changed_redraw = PR_TITLE | PR_LEV | PR_EXP;

	// Lost levels go quietly.
	while (p_ptr->lev > 1 && p_ptr->exp < exp_for_level(p_ptr->lev)) {
		// The highest level reached, max_plv, is not lowered, so climbing back to a lost level
		// brings no second reward.
		p_ptr->lev--;
		lite_spot(py, px);
		p_ptr->update |= changed_update;
		p_ptr->redraw |= changed_redraw;
		p_ptr->window |= PW_PLAYER;
		handle_stuff();
	}

	// Having exactly the threshold is enough. A large gain passes through here once per level,
	// each with its own message, note and possible reward.
	while (p_ptr->lev < PY_MAX_LEVEL && p_ptr->exp >= exp_for_level(p_ptr->lev + 1)) {
		bool reward = false, corrupt = false;
		p_ptr->lev++;
		lite_spot(py, px);

		// Only a level never reached before interests a patron or the
		// forces of corruption.
		if (p_ptr->lev > p_ptr->max_plv) {
			p_ptr->max_plv = p_ptr->lev;
			u32b f = race_class_flags1();
			if ((f & PR1_CHAOS_GOD) || (p_ptr->muta2 & MUT2_PATRON_ATTENTION)) reward = true;
			if ((f & PR1_CORRUPT) && Rand_div(3) == 0) corrupt = true;
		}

		sound(SOUND_LEVEL);
		cmsg_format(TERM_L_GREEN, "レベル %d にようこそ。", p_ptr->lev);
		if (take_notes && auto_notes) {
			char note[80];
			strnfmt(note, sizeof(note), "レベルが %d にあがった。", p_ptr->lev);
			add_note(note, 'L');
		}

		p_ptr->update |= changed_update;
		p_ptr->redraw |= changed_redraw;
		p_ptr->window |= PW_PLAYER | PW_SPELL;
		handle_stuff();

		// Carried out after handle_stuff, so the reward and the corruption meet a character whose
		// bonuses already belong to the new level.
		if (reward) gain_level_reward(0);
		if (corrupt) {
			msg_print("何かが変わった気がする...");
			corrupt_corrupted();
		}
	}

	// Runs on every call, whether or not the level changed.
	process_hooks(HOOK_PLAYER_LEVEL, "()");
}
