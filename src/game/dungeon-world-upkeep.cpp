// The single duties of the world tick and of the level loop:
// pseudo-identification and the feelings it gives, regeneration of the
// player and of monsters, the songs of instruments and of the music realm,
// the sustained class effects on grid mana, the pattern, the periodic
// effects of terrain, decay, a deity's resurrection and the recharge
// notice.
#include "game/dungeon-world.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Does the separate jobs the world tick calls on, working straight on the player record, the
// inventory and the grids. Feelings run from sense_inventory or psychometry through the
// value_check graders to record_feeling, whose mark on the object keeps it from being felt again.
// Hit points and mana share one fixed-point routine that keeps fractions between calls. Instrument
// tunes and sung songs both end in gere_music, whose short effects must be renewed tick by tick.
// Apart from apply_effect, which tests the turn count itself, the routines leave their timing to
// the caller.
music_type music_info[MAX_MUSICS] = {
	{ "自由の歌を奏でる", 14, 10, 40, 10, 0, 0 },
	{ "魅力的な歌を奏でる", 15, 6, 60, 20, 0, 0 },
	{ "知識の歌を奏でる", 9, 6, 50, 5, 0, 0 },
	{ "*知識*の歌を奏でる", 22, 2, 100, 50, 0, 0 },
	{ "美しい歌を奏でる", 0, 0, 0, 0, 0, 0 },
	{ "隠蔽の歌を奏でる", 18, 20, 50, 8, 0, 0 },
	{ "光の歌を奏でる", 6, 60, 20, 4, 0, 0 },
	{ "実体のない歌を奏でる", 21, 30, 50, 2, 0, 0 },
	{ "善なる歌を奏でる", 17, 20, 100, 20, 0, 0 },
	{ "真の善なる歌を奏でる", 17, 30, 100, 20, 0, 0 },
	{ "非常に魅力的な歌を奏でる", 15, 20, 100, 20, 0, 0 },
};

namespace {

bool artifact_for_feelings(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name) return TRUE;
	// The range test comes first, so an empty or out-of-range kind counts as no artifact instead
	// of indexing outside k_info.
	return o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART);
}

bool cursed(const object_type *o_ptr)
{
	return (o_ptr->ident & IDENT_CURSED) != 0;
}

bool bonus_positive(const object_type *o_ptr)
{
	// To-hit and to-damage are added before the test: +5 and -4 pass, +5 and -6 do not. A positive
	// to_a is enough alone.
	return o_ptr->to_a > 0 || o_ptr->to_h + o_ptr->to_d > 0;
}

bool device_like(int tval)
{
	return tval == TV_STAFF || tval == TV_WAND || tval == TV_ROD || tval == TV_ROD_MAIN || tval == TV_SCROLL ||
	    tval == TV_POTION || tval == TV_POTION2;
}

bool weapon_or_armour(int tval)
{
	return tval == TV_MSTAFF || tval_is_weapon(tval) || tval_is_armour(tval) || tval == TV_TRAPKIT;
}

bool magic_like(int tval)
{
	return device_like(tval) || tval == TV_FOOD;
}

s32b kind_cost(const object_type *o_ptr)
{
	// The price is that of the kind, so an object's own bonuses or curse do not move its grade.
	// k_idx is not checked here.
	return k_info[o_ptr->k_idx].cost;
}

// Nothing new to feel: already felt, known, or known at sight.
bool feeling_known(const object_type *o_ptr)
{
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	return (o_ptr->ident & (IDENT_SENSE | IDENT_KNOWN)) || (k_ptr->easy_know && k_ptr->aware);
}

cptr feeling_text(byte feel)
{
	if (feel >= MAX_SENSE) return "";
	return english_object ? sense_desc[feel] : J_sense_desc[feel];
}

void record_feeling(object_type *o_ptr, byte feel)
{
	o_ptr->ident |= IDENT_SENSE;
	o_ptr->sense = feel;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

} // namespace

byte value_check_aux1(const object_type *o_ptr)
{
	// The order decides the grade: a cursed artifact gives 7 and a cursed name2 object 6, and only
	// a plain cursed object reaches the 1 below.
	if (artifact_for_feelings(o_ptr)) return cursed(o_ptr) ? 7 : 8;
	if (o_ptr->name2) return cursed(o_ptr) ? 6 : 5;
	if (cursed(o_ptr)) return 1;
	if (bonus_positive(o_ptr)) return 4;
	return 2;
}

byte value_check_aux2(const object_type *o_ptr)
{
	// Here the curse is tested first, so it hides an artifact: a cursed one gives 1, where
	// value_check_aux1 gives 7. The final 0 means no feeling.
	if (cursed(o_ptr)) return 1;
	if (artifact_for_feelings(o_ptr) || o_ptr->name2) return 3;
	if (bonus_positive(o_ptr)) return 3;
	return 0;
}

byte value_check_aux1_magic(const object_type *o_ptr)
{
	s32b cost = kind_cost(o_ptr);
	if (device_like(o_ptr->tval)) {
		// A kind that costs nothing gets 7 even when it is an artifact, as this test comes first.
		// Otherwise price decides: 2 gives 6, 50 gives 2, 150 gives 4 and 10000 gives 5.
		if (!cost) return 7;
		if (artifact_for_feelings(o_ptr)) return 8;
		if (cost <= 2) return 6;
		if (cost <= 99) return 2;
		if (cost <= 9999) return 4;
		return 5;
	}
	if (o_ptr->tval == TV_FOOD) {
		if (!cost) return 7;
		if (artifact_for_feelings(o_ptr)) return 8;
		return cost <= 10 ? 2 : 4;
	}
	return 0;
}

byte value_check_aux2_magic(const object_type *o_ptr)
{
	s32b cost = kind_cost(o_ptr);
	if (device_like(o_ptr->tval) || o_ptr->tval == TV_FOOD) {
		if (!cost) return 1;
		if (artifact_for_feelings(o_ptr)) return 3;
		// Food has the lower bound: at a cost of 50 a potion gives 2, but food gives 3.
		return cost <= (o_ptr->tval == TV_FOOD ? 10 : 99) ? 2 : 3;
	}
	return 0;
}

void sense_inventory(void)
{
	if (p_ptr->confused || !cp_ptr) return;
	s32b div = (s32b)p_ptr->lev * cp_ptr->sense_pl + cp_ptr->sense_plus;
	// One roll decides for the whole inventory. With sense_base 9000 and div 90 it passes one time
	// in 100, so a higher div means more frequent feelings. The div test also prevents division by
	// zero.
	if (div <= 0 || Rand_div(cp_ptr->sense_base / div)) return;

	for (int i = 0; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		bool armoury = weapon_or_armour(o_ptr->tval), magic = magic_like(o_ptr->tval);
		if (!armoury && !magic) continue;
		if (feeling_known(o_ptr)) continue;
		// Pack objects pass this roll one time in five, while worn ones skip it and are felt
		// sooner.
		if (i < INVEN_WIELD && Rand_div(5)) continue;
		byte feel;
		if (armoury) feel = cp_ptr->sense_heavy ? value_check_aux1(o_ptr) : value_check_aux2(o_ptr);
		else feel = cp_ptr->sense_heavy_magic ? value_check_aux1_magic(o_ptr) : value_check_aux2_magic(o_ptr);
		// Nothing is recorded for a grade of 0, so the object stays open to later attempts.
		if (!feel) continue;

		if (disturb_minor) disturb(0, 0);
		char o_name[160];
		object_desc(o_name, o_ptr, FALSE, 0);
		if (i >= INVEN_WIELD)
			msg_format("%s%s(%c)は%sという感じがする...", describe_use(i), o_name, index_to_label(i), feeling_text(feel));
		else msg_format("ザックの中の%s(%c)は%sという感じがする...", o_name, index_to_label(i), feeling_text(feel));
		record_feeling(o_ptr, feel);
	}
}

bool psychometry(void)
{
	// FALSE means that no object was chosen. An object with nothing new to tell still gives TRUE.
	int item;
	if (!get_item(&item, "どのアイテムを霊視しますか？", "調べるアイテムがありません。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	if (!o_ptr) return FALSE;
	if (feeling_known(o_ptr)) {
		msg_print("何も新しいことは判らなかった。");
		return TRUE;
	}
	// The magic grader gives 0 for anything but devices and food, which sends weapons and armour
	// on to value_check_aux1. The player's class plays no part here.
	byte feel = value_check_aux1_magic(o_ptr);
	if (!feel) feel = value_check_aux1(o_ptr);
	char o_name[160];
	object_desc(o_name, o_ptr, FALSE, 0);
	if (!feel) {
		msg_format("%sからは特に変わった事は感じとれなかった。", o_name);
		return TRUE;
	}
	msg_format("%sは%sという感じがする...", o_name, feeling_text(feel));
	record_feeling(o_ptr, feel);
	p_ptr->window |= PW_PLAYER;
	return TRUE;
}

namespace {

// One pool's 16.16 gain; TRUE when the whole part changed.
template <class Pool, class Frac>
bool regen_pool(Pool *cur, Frac *frac, s32b max, int percent, s32b bias)
{
	Pool old = *cur;
	// The high 16 bits of gain are whole points and the low 16 a fraction. With max 200, percent
	// 197 and bias 1442, gain is 40842: the first call only stores it, the second reaches 81684,
	// adds a point and keeps 16148.
	s32b gain = max * percent + bias;
	s32b next = (s32b)*cur + (gain >> 16);
	if (*cur > 0 && next < 0) next = 32767;
	*cur = (Pool)next;
	u32b f = (u32b)(*frac & 0xFFFF) + (u32b)(gain & 0xFFFF);
	if (f >= 0x10000) {
		*cur = (Pool)(*cur + 1);
		f &= 0xFFFF;
	}
	*frac = (Frac)f;
	// A full pool drops its fraction, so no surplus waits for the next loss. A pool above max
	// would be cut down to it here.
	if (*cur >= max) {
		*cur = (Pool)max;
		*frac = 0;
	}
	return *cur != old;
}

} // namespace

void regenhp(int percent)
{
	// undead_form_fades counts these hit points down as the form's remaining time, so healing them
	// would prolong it.
	if (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) return;
	// The bias works even at percent 0: 1442 a call adds up to a whole point by the 46th call.
	if (regen_pool(&p_ptr->chp, &p_ptr->chp_frac, p_ptr->mhp, percent, 1442)) {
		p_ptr->redraw |= PR_HP;
		p_ptr->window |= PW_PLAYER;
	}
}

void regenmana(int percent)
{
	if (regen_pool(&p_ptr->csp, &p_ptr->csp_frac, p_ptr->msp, percent, 524)) {
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_PLAYER | PW_SPELL;
	}
}

void regen_monsters(void)
{
	object_type *c_ptr = &inventory[INVEN_CARRY];
	// The carried monster is an inventory object: pval is its race and pval2 its current hit
	// points. The range test guards r_info.
	if (c_ptr->k_idx && c_ptr->pval > 0 && c_ptr->pval < max_r_idx) {
		const monster_race *r_ptr = &r_info[c_ptr->pval];
		int max = maxroll(r_ptr->hdice, r_ptr->hside);
		if (c_ptr->pval2 < max) {
			int frac = std::max(1, max / 100);
			if (r_ptr->flags2 & RF2_REGENERATE) frac *= 2;
			c_ptr->pval2 = (s16b)std::min(max, c_ptr->pval2 + frac);
			p_ptr->redraw |= PR_MH;
		}
	}
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		// Bleeding or poisoned monsters do not heal. Those at or above maxhp are passed over, so
		// an excess is not cut down.
		if (!m_ptr->r_idx || m_ptr->bleeding || m_ptr->poisoned || m_ptr->hp >= m_ptr->maxhp) continue;
		int frac = std::max(1, m_ptr->maxhp / 100);
		if (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags2 & RF2_REGENERATE) frac *= 2;
		m_ptr->hp = (s16b)std::min<int>(m_ptr->maxhp, m_ptr->hp + frac);
		if (health_who == i) p_ptr->redraw |= PR_HEALTH;
	}
}

void check_music(void)
{
	if (p_ptr->instrument_tune != 255) {
		object_type *o_ptr = &inventory[INVEN_BOW];
		int row = p_ptr->instrument_tune;
		if (row >= MAX_MUSICS) {
			p_ptr->instrument_tune = 255;
		} else if (o_ptr->k_idx && o_ptr->tval == TV_INSTRUMENT) {
			const music_type &m = music_info[row];
			// The instrument's timeout climbs while the tune plays, and equipment_acts takes one
			// off later in the tick. With init 10, length 40 and step 10 the limit is 410 and a
			// tick adds 9 net.
			if (o_ptr->timeout < m.init + m.length * m.step) {
				o_ptr->timeout = (s16b)(o_ptr->timeout + m.step);
				gere_music(m.song);
			} else {
				msg_print("楽器が奏でる曲が止まった。");
				p_ptr->instrument_tune = 255;
			}
		} else {
			msg_print("楽器を装備から外したために曲が止まった。");
			p_ptr->instrument_tune = 255;
		}
	}

	s32b song = p_ptr->class_extra[CLASS_EXTRA_SONG];
	if ((p_ptr->realm1 != REALM_MUSIC && p_ptr->realm2 != REALM_MUSIC) || !song) return;
	s32b spell = p_ptr->class_extra[CLASS_EXTRA_SONG_SPELL];
	int cost = (spell >= 0 && spell < MAX_REALM_SPELLS) ? realm_info[REALM_MUSIC][spell].mana : 0;
	if (p_ptr->csp < cost) {
		msg_print("歌うのをやめた。");
		p_ptr->class_extra[CLASS_EXTRA_SONG] = 0;
	} else {
		p_ptr->csp -= cost;
		p_ptr->redraw |= PR_MANA;
	}
	// The field is read again because the song may have just been stopped; the 0 then falls to the
	// default case and does nothing.
	gere_music(p_ptr->class_extra[CLASS_EXTRA_SONG]);
}

void gere_music(s32b music)
{
	// The timed songs set a duration of 2 because timed_effects_run_out takes one off later in the
	// same tick. The effect thus lasts until the next call and lapses soon after the song stops.
	int lev = p_ptr->lev;
	switch (music) {
	case 1: (void)slow_monsters(); break;
	case 3: (void)stun_monsters(damroll(lev / 10, 2)); break;
	case 4: (void)hp_player(damroll(2, 8)); break;
	case 5: (void)set_tim_esp(2); break;
	case 6: (void)set_lite(2); break;
	case 7: (void)set_hero(2); break;
	case 8: (void)detect_objects_magic(); break;
	case 9: (void)fire_explosion(py, px, GF_IDENTIFY, 1, 1); break;
	case 10: (void)conf_monsters(); break;
	case 11: (void)fire_explosion(py, px, GF_KILL_WALL, 1, 1); break;
	case 12:
		(void)set_oppose_acid(2);
		(void)set_oppose_elec(2);
		(void)set_oppose_fire(2);
		(void)set_oppose_cold(2);
		(void)set_oppose_pois(2);
		break;
	case 13: (void)set_fast(2); break;
	case 14: teleport_player(20); break;
	case 15: (void)project_hack(GF_CHARM, damroll(song_d6_dice(lev), 6)); break;
	case 16: (void)project_hack(GF_SOUND, damroll(song_d6_dice(lev), 6)); break;
	case 17: (void)set_mimic(2, 23); break;
	case 18: (void)set_invis(2, 40); break;
	case 19: (void)set_invuln(2); break;
	case 20: (void)fire_explosion(py, px, GF_RAISE, 1, 1); break;
	case 21: (void)set_shadow(2); break;
	case 22: (void)fire_explosion(py, px, GF_STAR_IDENTIFY, 1, 1); break;
	default: break;
	}
}

void gere_class_special(void)
{
	s32b *effect = &p_ptr->class_extra[CLASS_EXTRA_SUSTAINED];
	s32b *arg = &p_ptr->class_extra[CLASS_EXTRA_SUSTAINED_ARG];
	// The argument word packs the mana amount together with the option bits tested below, so the
	// amount must be masked out.
	int cost = *arg & DRUID_AMOUNT;
	byte *mana = &cave[py][px].mana;
	switch (*effect) {
	case 1:
		if (p_ptr->csp < cost) {
			// The path's settings go; a flood asked for still comes.
			*arg &= DRUID_FLOOD;
			*effect = 0;
			msg_print("霊脈を敷くのを中止した。");
			p_ptr->update |= PU_BONUS;
			return;
		}
		p_ptr->csp -= cost;
		// Absorbing takes a fiftieth of the grid's mana, 4 points from 200, and then resets the
		// grid to cost. Otherwise cost piles up, held at 255 because the grid stores a byte.
		if (*arg & DRUID_ABSORB_FIRST) {
			p_ptr->csp = std::min(p_ptr->msp, p_ptr->csp + *mana / 50);
			*mana = (byte)cost;
		} else {
			*mana = (byte)std::min(255, *mana + cost);
		}
		break;
	case 2:
		// This effect costs nothing and empties the grid: 200 grid mana returns 10 points, or 20
		// with the rune.
		p_ptr->csp = std::min(p_ptr->msp, p_ptr->csp + *mana / ((*arg & DRUID_RUNE) ? 10 : 20));
		*mana = 0;
		break;
	case 3:
		if (p_ptr->csp < cost) {
			*effect = 0;
			msg_print("吹き渡る魔力の風を止めた。");
			return;
		}
		p_ptr->csp -= cost;
		(void)fire_explosion(py, px, GF_WINDS_MANA, 2, (*arg & DRUID_ABSORB_FIRST) ? cost + 256 : cost);
		break;
	default: return;
	}
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER;
}

bool pattern_effect(void)
{
	cave_grid *c_ptr = &cave[py][px];
	int feat = c_ptr->feat;
	if (feat < FEAT_PATTERN_START || feat > FEAT_PATTERN_XTRA2) return FALSE;
	switch (feat) {
	case FEAT_PATTERN_END:
		(void)set_poisoned(0);
		(void)set_image(0);
		(void)set_stun(0);
		(void)set_cut(0);
		(void)set_blind(0);
		(void)set_afraid(0);
		for (int i = 0; i < 6; i++) (void)do_res_stat(i);
		(void)restore_level();
		(void)hp_player(1000);
		// The grid turns into a spent one, so the full healing cannot be had again by staying or
		// returning.
		cave_set_feat(py, px, FEAT_PATTERN_OLD);
		msg_print("真直の道のこの部分は他の部分より強力でないようだ。");
		break;
	case FEAT_PATTERN_OLD: break;
	case FEAT_PATTERN_XTRA1: pattern_teleport(); break;
	case FEAT_PATTERN_XTRA2:
		if (!p_ptr->invuln) take_hit(200, "壊れた真直の道を歩いたダメージ");
		break;
	default:
		if (!p_ptr->invuln) take_hit(damroll(1, 3), "真直の道を歩いたダメージ");
		break;
	}
	return TRUE;
}

void pattern_teleport(void)
{
	if (!get_check("レベル・テレポートしますか？")) {
		if (get_check("通常テレポート？")) teleport_player(200);
		return;
	}
	char buf[16];
	strnfmt(buf, sizeof(buf), "%d", dun_level);
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "テレポート先:(0-%d)", 99);
	if (!get_string(prompt, buf, 11)) return;
	// Text that is no number reads as 0, the surface, and larger or negative entries are pulled
	// into 0 to 99.
	int lev = std::clamp(atoi(buf), 0, 99);
	command_arg = (s16b)lev;
	msg_format("%d 階にテレポートしました。", lev);
	// The save is made before dun_level changes, so it still holds the level being left.
	if (autosave_l) {
		is_autosave = TRUE;
		msg_print("自動セーブ中");
		do_cmd_save_game();
		is_autosave = FALSE;
	}
	dun_level = (s16b)lev;
	p_ptr->leaving = TRUE;
}

void apply_effect(int y, int x)
{
	const feature_kind *f = &f_info[cave[y][x].feat];
	// An empty first slot ends the search, so a terrain's effects must be filled in from slot 0.
	if (!f->effect_freq[0]) return;
	for (int i = 0; i < 4; i++) {
		// The zero test guards the modulo. As the world tick comes on multiples of ten, a
		// frequency of 15 fires every 30 turns.
		if (!f->effect_freq[i] || turn % f->effect_freq[i]) continue;
		if (!f->effect_dice[i] && !f->effect_sides[i]) continue;
		// -1 stands for the player's level: at level 20, dice -1 with 3 sides rolls 20 dice for 20
		// to 60 damage.
		int dice = f->effect_dice[i] == -1 ? p_ptr->lev : f->effect_dice[i];
		int sides = f->effect_sides[i] == -1 ? p_ptr->lev : f->effect_sides[i];
		int dam = 0;
		for (int k = 0; k < dice; k++) dam += Rand_div(std::max(1, sides)) + 1;
		(void)project(WHO_DUNGEON, 0, y, x, dam, f->effect_type[i], PROJECT_KILL | PROJECT_HIDE);
	}
}

bool decays(const object_type *o_ptr)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & TR3_DECAY) != 0;
}

bool granted_resurrection(void)
{
	return p_ptr->pgod && p_ptr->grace > 300000 && Rand_div(100) < 70;
}

void recharged_notice(const object_type *o_ptr)
{
	// Only objects with "!!" in their inscription are announced; the rest recharge silently.
	if (!o_ptr->note || !strstr(quark_str(o_ptr->note), "!!")) return;
	char o_name[160];
	object_desc(o_name, o_ptr, FALSE, 0);
	msg_format("%sは再充填された。", o_name);
}
