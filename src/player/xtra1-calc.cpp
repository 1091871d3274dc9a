// The pools recomputed after the bonuses: light radius, hit points, sanity
// and mana. Each keeps the current value within the new maximum and asks
// for the redraws itself.
#include "player/xtra1.h"

#include <vector>

#include "core/message.h"
#include "core/z-term.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "core/option.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "magic/cmd7.h"
#include "magic/tables.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"

// Light from worn objects and temporary effects adds up before the limits are applied, so the
// order of the later steps matters. The view and monster updates are requested only when the final
// radius differs from the last one stored.
void calc_torch(void)
{
	int radius = 0;
	for (int i = INVEN_WIELD; i < INVEN_TOTAL && inventory; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		// An empty lamp gives no light at all.
		if ((f4 & TR4_FUEL_LITE) && o_ptr->timeout <= 0) continue;
		// The three flags are tested separately, so they stack: an object carrying LITE1 and LITE2
		// contributes 3.
		if (f3 & TR3_LITE1) radius += 1;
		if (f4 & TR4_LITE2) radius += 2;
		if (f4 & TR4_LITE3) radius += 3;
	}
	if (p_ptr->tim_lite) radius += 2;
	if (p_ptr->holy) radius += 1;
	if (radius > 5) radius = 5;
	// This fallback comes after the sum, so it lifts total darkness to radius 1 but adds nothing
	// to a character who already has light.
	if (radius == 0 && p_ptr->lite) radius = 1;
	// Running with a short light keeps the screen quiet.
	if (running && view_reduce_lite && radius > 1) radius = 1;

	p_ptr->cur_lite = (s16b)radius;
	if (p_ptr->old_lite != radius) {
		p_ptr->update |= PU_LITE | PU_MONSTERS;
		p_ptr->old_lite = (s16b)radius;
	}
}

// The order of the steps decides the result: flat bonuses added before the percentage step are
// scaled by it, and the disembodied and undead cases come last so that they override or divide
// everything gathered before.
void calc_hitpoints(void)
{
	int lev = p_ptr->lev;
	if (lev < 1) lev = 1;
	if (lev > PY_MAX_LEVEL) lev = PY_MAX_LEVEL;
	// The table is centred on 128, so an entry of 131 at level 10 adds 3 * 10 / 2 = 15 points, and
	// entries below 128 subtract. The level was clamped first because it indexes player_hp.
	s32b mhp = player_hp[lev - 1] + ((int)adj_con_mhp[p_ptr->stat_ind[A_CON]] - 128) * lev / 2;
	if (mhp < lev + 1) mhp = lev + 1;
	if ((race_class_flags1() & PR1_INNATE_SPELLS)) mhp -= mhp / 10;
	mhp += p_ptr->hp_mod;
	if (mhp < 1) mhp = 1;
	if (p_ptr->hero) mhp += 10;
	if (p_ptr->shero) mhp += 30;
	// Each point of to_l is worth a tenth of the total, or a fifth with munchkin_multipliers: 100
	// points with to_l at 2 become 120 or 140.
	mhp += mhp * p_ptr->to_l / (munchkin_multipliers ? 5 : 10);
	if (p_ptr->body_monster && r_info) {
		const monster_race *r_ptr = &r_info[p_ptr->body_monster];
		s32b m = maxroll(r_ptr->hdice, r_ptr->hside);
		// In a monster body the character's own total is only one of three terms divided by 3, so
		// bonuses applied earlier count for a third of their size.
		mhp = (m + sroot(m) + mhp) / 3;
	}
	if (p_ptr->disembodied) mhp = 1;
	if (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) {
		// The divisor grows with level: up to level 7 it is 1 and changes nothing, while at level
		// 20 the maximum is divided by 5. The lower bound also prevents division by zero below
		// level 4.
		int d = lev / 4;
		if (d < 1) d = 1;
		mhp /= d;
		if (mhp < 1) mhp = 1;
	}
	// The total is computed in 32 bits and stored through a 16-bit cast, so it has to be clamped
	// before it reaches mhp or chp.
	if (mhp > 32767) mhp = 32767;
	if (mhp < -32768) mhp = -32768;

	if (p_ptr->mhp != mhp) {
		if (p_ptr->chp >= mhp) {
			p_ptr->chp = (s16b)mhp;
			p_ptr->chp_frac = 0;
		}
		// The message needs the old maximum, so it must come before the assignment to mhp.
		if (level_up == 1 && mhp > p_ptr->mhp)
			msg_format("最大ヒット・ポイントが %d 増加した！", (int)(mhp - p_ptr->mhp));
		p_ptr->mhp = (s16b)mhp;
		p_ptr->redraw |= PR_HP;
		p_ptr->window |= PW_PLAYER;
	}
}

void calc_sanity(void)
{
	int lev = p_ptr->lev;
	// With a table entry of 130 at level 20 this gives 2 * 20 / 2 + 5 * 21 = 125. The next line
	// keeps at least one point per level plus one.
	int msane = ((int)adj_con_mhp[p_ptr->stat_ind[A_WIS]] - 128) * lev / 2 + 5 * (lev + 1);
	if (msane < lev + 1) msane = lev + 1;
	if (p_ptr->msane != msane) {
		// Current sanity moves by the same amount as the maximum, so the loss already suffered is
		// kept: 40 of 50 becomes 50 of 60. Hit points, by contrast, are only cut down to a lower
		// maximum.
		p_ptr->csane = (s16b)(p_ptr->csane + (msane - p_ptr->msane));
		p_ptr->msane = (s16b)msane;
		if (p_ptr->csane >= msane) {
			p_ptr->csane = (s16b)msane;
			p_ptr->csane_frac = 0;
		}
		p_ptr->redraw |= PR_SANITY;
		p_ptr->window |= PW_PLAYER | PW_SPELL;
	}
}

// Builds the maximum from level and casting stat, then applies race and class percentages, gloves,
// bonuses and armour weight in turn. Integer division rounds at each stage, so reordering them
// changes the result. A class with neither a spell book nor PR1_HAS_MANA leaves early with its
// stored values untouched.
void calc_mana(void)
{
	if (!cp_ptr) return;
	bool has_mana = (race_class_flags1() & PR1_HAS_MANA);
	if (!cp_ptr->spell_book && !has_mana) return;

	int stat = cp_ptr->spell_stat;
	if (stat < 0 || stat > 5) stat = A_INT;
	// Without PR1_HAS_MANA, levels count from the first casting level: if spell_first is 5, level
	// 5 counts as 1 and level 4 as 0.
	int levels = has_mana ? p_ptr->lev : p_ptr->lev - cp_ptr->spell_first + 1;
	if (levels < 0) levels = 0;
	// The product is formed before halving, so a table value of 3 over 5 levels gives 7, which the
	// next line raises to 8. A zero result stays zero.
	s32b msp = adj_mag_mana[p_ptr->stat_ind[stat]] * levels / 2;
	if (msp) msp++;

	// For this magic key the stat-based figure is discarded. A body with freq_spell 20 gives 21 -
	// 5 = 16, and a frequency of zero is replaced by 100, which gives 20 and avoids dividing by
	// zero.
	if (cp_ptr->magic_key == 11) {
		int freq = 0;
		if (p_ptr->body_monster && r_info) freq = r_info[p_ptr->body_monster].freq_spell;
		if (freq == 0) freq = 100;
		msp = 21 - 100 / freq;
		if (msp < 1) msp = 1;
	}

	// r_mana is a full percentage while the class value is an extra one: 50 points with r_mana 120
	// become 60, and a class mana of 30 then makes them 78.
	if (rmp_ptr) msp = msp * rmp_ptr->r_mana / 100;
	msp += msp * cp_ptr->mana / 100;

	p_ptr->cumber_glove = FALSE;
	if ((race_class_flags1() & PR1_NO_GLOVES) && inventory) {
		// Any worn glove that neither frees the hands nor adds dexterity
		// gets in the way of the casting gestures.
		for (int i = INVEN_HANDS; i < INVEN_HANDS + 3; i++) {
			object_type *o_ptr = &inventory[i];
			if (!o_ptr->k_idx) continue;
			u32b f1, f2, f3, f4, f5, esp;
			object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
			if (!(f2 & TR2_FREE_ACT) && !((f1 & TR1_DEX) && o_ptr->pval > 0)) {
				p_ptr->cumber_glove = TRUE;
				msp = 3 * msp / 4;
				// One hindering glove is enough; stopping here keeps the quarter from being taken
				// again for another hand.
				break;
			}
		}
	}

	if (p_ptr->to_m) msp += msp * p_ptr->to_m / (munchkin_multipliers ? 5 : 10);

	p_ptr->cumber_armor = FALSE;
	if (inventory) {
		static const int slots[6] = { INVEN_BODY, INVEN_OUTER, INVEN_ARM, INVEN_HEAD, INVEN_HANDS, INVEN_FEET };
		// Each entry is one past the last slot of the matching kind in slots, so the two arrays
		// must stay in step.
		static const int ends[6] = { INVEN_BODY + 1, INVEN_OUTER + 1, INVEN_ARM + 3, INVEN_HEAD + 2, INVEN_HANDS + 3, INVEN_FEET + 2 };
		s32b cur_wgt = 0;
		// Only the first object of each kind of armour counts.
		for (int k = 0; k < 6; k++) {
			for (int i = slots[k]; i < ends[k]; i++) {
				if (!inventory[i].k_idx) continue;
				cur_wgt += inventory[i].weight;
				break;
			}
		}
		// Every full 10 units over the class allowance cost one point: 350 against 300 takes 5. An
		// excess of 9 or less rounds to zero and sets no encumbrance.
		s32b excess = (cur_wgt - cp_ptr->spell_weight) / 10;
		if (excess > 0) {
			msp -= excess;
			p_ptr->cumber_armor = TRUE;
		}
	}

	if (p_ptr->meditation) {
		p_ptr->csp += 50;
		msp += 50;
	}
	if (msp < 0) msp = 0;

	if (p_ptr->msp != msp) {
		if (p_ptr->csp >= msp) {
			p_ptr->csp = msp;
			p_ptr->csp_frac = 0;
		}
		if (level_up == 1 && msp > p_ptr->msp)
			msg_format("最大マジック・ポイントが %d 増加した！", (int)(msp - p_ptr->msp));
		p_ptr->msp = msp;
		p_ptr->redraw |= PR_MANA;
		p_ptr->window |= PW_PLAYER | PW_SPELL;
	}

	// Returning before the old flags are updated keeps a change pending, so it is reported by a
	// later call made when character_xtra is clear.
	if (character_xtra) return;
	if (p_ptr->cumber_glove != p_ptr->old_cumber_glove) {
		if (p_ptr->cumber_glove) msg_print("手が覆われて呪文が唱えにくい感じがする。");
		else msg_print("この手の状態なら、ぐっと呪文が唱えやすい感じだ。");
		p_ptr->old_cumber_glove = p_ptr->cumber_glove;
	}
	if (p_ptr->cumber_armor != p_ptr->old_cumber_armor) {
		if (p_ptr->cumber_armor) msg_print("防具の重さで動きが鈍くなってしまっている。");
		else msg_print("ぐっと楽に体を動かせるようになった。");
		p_ptr->old_cumber_armor = p_ptr->cumber_armor;
	}
}

// A request to skip the gain and loss messages for one recalculation; calc_powers clears it when
// it runs to the end, but its early returns leave it set.
bool calc_powers_silent = false;

// The powers a shape grants in place of the race's own.
static int mimic_power(int form)
{
	switch (form) {
	case 7: return 40;
	case 8: return 7;
	case 10: return 4;
	case 11: return 1;
	case 12: return 41;
	case 13: return 42;
	case 15: return 38;
	case 16: return 43;
	case 17: return 1;
	case 19: return 47;
	case 23: return 44;
	case 26: return 1;
	default: return -1;
	}
}

// Out-of-range numbers are ignored, so callers can pass -1 for "no power" without checking first.
static void set_power(int n)
{
	if (n >= 0 && n < power_max) p_ptr->powers[n] = TRUE;
}

// Saves the present powers, rebuilds the list from its sources, then compares the two to announce
// differences. Because the rebuild starts afresh, a power disappears once no source grants it.
void calc_powers(void)
{
	if (!character_generated || character_xtra) return;
	if (!p_ptr->powers || power_max <= 0) return;

	std::vector<byte> old(p_ptr->powers, p_ptr->powers + power_max);

	for (int i = 0; i < power_max; i++)
		p_ptr->powers[i] = (i < PLAYER_POWERS_MOD) ? (byte)p_ptr->powers_mod[i] : 0;

	for (int n = 0; n < 32; n++)
		if (p_ptr->muta1 & (1UL << n)) set_power(n);

	for (int i = INVEN_WIELD; i < INVEN_TOTAL && inventory; i++) {
		if (!inventory[i].k_idx) continue;
		set_power(object_power(&inventory[i]));
	}

	// Race powers apply only in the character's own shape. Otherwise mimic_form selects the power,
	// and a form without an entry adds none.
	if (!p_ptr->tim_mimic && !p_ptr->body_monster) {
		for (int i = 0; i < PY_MAX_POWERS; i++) {
			if (rp_ptr) set_power(rp_ptr->powers[i]);
			if (rmp_ptr) set_power(rmp_ptr->powers[i]);
		}
	} else {
		set_power(mimic_power(p_ptr->mimic_form));
	}

	if (cp_ptr)
		for (int i = 0; i < PY_MAX_POWERS; i++) set_power(cp_ptr->powers[i]);
	set_power(52);
	set_power(53);
	if (p_ptr->disembodied) set_power(54);

	if (!calc_powers_silent) {
		for (int i = 0; i < power_max; i++) {
			const power_type *pw = &powers_type[i];
			if (p_ptr->powers[i] > old[i] && pw->gain_text) cmsg_print(TERM_GREEN, pw->gain_text);
			else if (p_ptr->powers[i] < old[i] && pw->lose_text) cmsg_print(TERM_RED, pw->lose_text);
		}
	}
	calc_powers_silent = false;
}

// A spell's bit in its realm's pair of words: word 1 holds spells 0..31.
static u32b *spell_word(u32b (*set)[2], int realm, int spell)
{
	return &set[realm][spell < 32 ? 1 : 0];
}

// Position within the word picked by spell_word: spell 40 lies in word 0 at bit 8.
static u32b spell_bit(int spell)
{
	return 1UL << (spell % 32);
}

static bool spell_in(u32b (*set)[2], int realm, int spell)
{
	return (*spell_word(set, realm, spell) & spell_bit(spell)) != 0;
}

static cptr spell_name(int realm, int spell)
{
	cptr name = english_object ? spell_names[realm][spell][0] : J_spell_names[realm][spell][0];
	return name ? name : "";
}

static cptr count_word(int n)
{
	return (n < 10) ? "つ" : "個";
}

// Moves one spell of the study order from learned to forgotten.
static void forget_spell(int j, cptr p)
{
	int realm = realm_order[j], spell = spell_order[j];
	*spell_word(spell_forgotten, realm, spell) |= spell_bit(spell);
	*spell_word(spell_learned, realm, spell) &= ~spell_bit(spell);
	msg_format("%sの%sを忘れてしまった。", spell_name(realm, spell), p);
	p_ptr->new_spells++;
}

// Works out how many spells may be known, then forgets or recalls entries of the study order until
// new_spells fits. Innate casters and magic key 8 leave before that bookkeeping.
void calc_spells(void)
{
	if (!cp_ptr) return;
	cptr p = class_spell_noun();
	int stat = cp_ptr->spell_stat;
	if (stat < 0 || stat > 5) stat = A_INT;
	int lev = p_ptr->lev;

	if ((race_class_flags1() & PR1_INNATE_SPELLS)) {
		p_ptr->new_spells = 0;
		return;
	}

	if (cp_ptr->magic_key == 8) {
		if (spell_num > 99) return;
		// Only the shortfall is generated: a table value of 4 at level 10 allows 20, so with
		// spell_num at 17 three more are made.
		int n = adj_mag_study[p_ptr->stat_ind[stat]] * lev / 2 - spell_num;
		if (n > 0) {
			// The maker stops by itself at the limit; the bound only guards it.
			for (int i = 0; i < n && i < 100; i++) generate_spell(lev);
			msg_format("%d %sの新しい力を得た。", n, count_word(n));
		}
		return;
	}

	if (!cp_ptr->spell_book || !character_generated || character_xtra) return;

	int levels = lev - cp_ptr->spell_first + 1;
	if (levels < 0) levels = 0;
	int allowed = adj_mag_study[p_ptr->stat_ind[stat]] * levels / 2;
	if (allowed > cp_ptr->magic_max_spell) allowed = cp_ptr->magic_max_spell;

	int known = 0;
	for (int r = 0; r < 17; r++)
		for (int s = 0; s < MAX_REALM_SPELLS; s++)
			if (!spell_in(spell_forgotten, r, s)) known += spell_level[r][s];

	// Negative means too much is known and drives the forgetting below; positive is room for
	// recalling or studying.
	p_ptr->new_spells = (s16b)(allowed - (known - p_ptr->xtra_spells));

	// Spells now beyond the character's level slip away, latest first.
	for (int j = MAX_REALM_SPELLS - 1; j >= 0; j--) {
		int realm = realm_order[j], spell = spell_order[j];
		// Entries of 99 or more hold no spell. Scanning from the end may meet them before real
		// ones, so they are skipped here, whereas the forward scan stops at the first.
		if (spell >= 99 || realm >= 17 || spell >= MAX_REALM_SPELLS) continue;
		if (realm_info[realm][spell].level <= lev) continue;
		if (!spell_in(spell_learned, realm, spell)) continue;
		forget_spell(j, p);
	}

	// Too many known for the mind that holds them.
	for (int j = MAX_REALM_SPELLS - 1; j >= 0 && p_ptr->new_spells < 0; j--) {
		int realm = realm_order[j], spell = spell_order[j];
		if (spell >= 99 || realm >= 17 || spell >= MAX_REALM_SPELLS) continue;
		if (!spell_in(spell_learned, realm, spell)) continue;
		forget_spell(j, p);
	}

	// Room again: forgotten spells come back in the order first learned.
	for (int j = 0; j < MAX_REALM_SPELLS && p_ptr->new_spells > 0; j++) {
		int realm = realm_order[j], spell = spell_order[j];
		if (spell >= 99) break;
		if (realm >= 17 || spell >= MAX_REALM_SPELLS) continue;
		if (realm_info[realm][spell].level > lev) continue;
		if (!spell_in(spell_forgotten, realm, spell)) continue;
		*spell_word(spell_forgotten, realm, spell) &= ~spell_bit(spell);
		*spell_word(spell_learned, realm, spell) |= spell_bit(spell);
		msg_format("%sの%sを思い出した。", spell_name(realm, spell), p);
		p_ptr->new_spells--;
	}

	int learnable = 0;
	for (int r = 0; r < 17; r++)
		for (int s = 0; s < MAX_REALM_SPELLS; s++)
			if (realm_info[r][s].level <= lev && !spell_in(spell_learned, r, s)) learnable++;
	// Study slots cannot exceed what is left to learn at this level, so the player is not offered
	// spells that do not exist.
	if (learnable > cp_ptr->magic_max_spell) learnable = cp_ptr->magic_max_spell;
	if (p_ptr->new_spells > learnable) p_ptr->new_spells = (s16b)learnable;
	if (p_ptr->new_spells < 0) p_ptr->new_spells = 0;

	// Comparing with old_spells keeps repeated recalculations from printing the same notice; a
	// drop to zero redraws without a message.
	if (p_ptr->new_spells != p_ptr->old_spells) {
		if (p_ptr->new_spells)
			msg_format("あと %d %sの%sを学べる。", p_ptr->new_spells, count_word(p_ptr->new_spells), p);
		p_ptr->old_spells = p_ptr->new_spells;
		p_ptr->redraw |= PR_STUDY;
	}
}

// Strength table entry scaled by 100, so an entry of 30 gives 3000.
s32b weight_limit(void)
{
	return (s32b)adj_str_wgt[p_ptr->stat_ind[A_STR]] * 100;
}
