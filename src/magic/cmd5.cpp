// The spell records of book magic: the tables filled from the realms' rows,
// the character's spell state, the class adjustment, the discount for
// spells learned, the failure chance and what may be studied or cast.
#include "magic/cmd5.h"

#include <algorithm>

#include "core/defines.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"

cptr spell_names[MAX_REALM][MAX_REALM_SPELLS][2];
cptr J_spell_names[MAX_REALM][MAX_REALM_SPELLS][2];
realm_spell_stats realm_info_base[MAX_REALM][MAX_REALM_SPELLS];
realm_spell_stats realm_info[MAX_REALM][MAX_REALM_SPELLS];
u32b fake_spell_flags[MAX_REALM][BOOK_SVALS][2];

u32b spell_learned[MAX_REALM][2];
u32b spell_forgotten[MAX_REALM][2];
u32b spell_worked[MAX_REALM][2];
byte spell_level[MAX_REALM][MAX_REALM_SPELLS];
byte spell_order[MAX_REALM_SPELLS];
byte realm_order[MAX_REALM_SPELLS];

// The data values of the spell table, straight from the rows. A number no
// realm row holds is a spell that does not exist: it gets level 99, which
// no character reaches, so that it is never counted as one to learn.
static void fill_realm_info_base(void)
{
	for (int r = 0; r < MAX_REALM; r++) {
		for (int s = 0; s < MAX_REALM_SPELLS; s++) {
			const spell_row *row = spell_row_find(r, s);
			realm_spell_stats *st = &realm_info_base[r][s];
			if (row) *st = { row->level, row->mana, row->fail, row->exp };
			else *st = { 99, 0, 0, 0 };
		}
	}
}

void init_spell_tables(void)
{
	for (int r = 0; r < MAX_REALM; r++) {
		for (int b = 0; b < BOOK_SVALS; b++) fake_spell_flags[r][b][0] = fake_spell_flags[r][b][1] = 0;
		for (int s = 0; s < MAX_REALM_SPELLS; s++) {
			const spell_row *row = spell_row_find(r, s);
			spell_names[r][s][0] = row ? row->name : nullptr;
			spell_names[r][s][1] = row ? row->desc : nullptr;
			J_spell_names[r][s][0] = row ? row->jname : nullptr;
			J_spell_names[r][s][1] = row ? row->jdesc : nullptr;
			if (row && row->book < BOOK_SVALS) spell_set_add(fake_spell_flags[r][row->book], s);
		}
	}
	fill_realm_info_base();
	std::copy(&realm_info_base[0][0], &realm_info_base[0][0] + MAX_REALM * MAX_REALM_SPELLS, &realm_info[0][0]);
}

// The table is rebuilt from the rows first, so that a second game in the
// same run is adjusted from the data values, not from the last game's.
void calc_magic(void)
{
	fill_realm_info_base();
	if (!cp_ptr) return;
	for (int realm = 0; realm < MAX_REALM; realm++) {
		for (int spell = 0; spell < MAX_REALM_SPELLS; spell++) {
			realm_spell_stats *s = &realm_info_base[realm][spell];
			// Level 99 marks a spell that cannot be read.
			if (s->level < 99) s->level = (byte)std::clamp(s->level + cp_ptr->spell_lev, 1, 50);
			int mana = s->mana + s->mana * cp_ptr->spell_mana / 100;
			s->mana = (byte)std::clamp(mana, 1, 255);
			int fail = s->fail + s->fail * cp_ptr->spell_fail / 100;
			s->fail = (byte)std::clamp(fail, 5, 95);
		}
	}
}

void calc_magic_bonus(void)
{
	for (int r = 0; r < MAX_REALM; r++) {
		int n = 0;
		for (int s = 0; s < MAX_REALM_SPELLS; s++)
			if (spell_set_has(spell_learned[r], s) && !spell_set_has(spell_forgotten[r], s)) n++;
		for (int s = 0; s < MAX_REALM_SPELLS; s++) {
			realm_spell_stats *st = &realm_info[r][s];
			*st = realm_info_base[r][s];
			st->mana = (byte)std::clamp(st->mana - st->mana * n / 80, 1, 255);
			st->fail = (byte)std::clamp(st->fail - st->fail * n / 100, 5, 95);
		}
	}
}

static bool spell_index_ok(int realm, int spell)
{
	return realm >= 0 && realm < MAX_REALM && spell >= 0 && spell < MAX_REALM_SPELLS;
}

// The stat index of the class's casting stat.
static int casting_stat_ind(void)
{
	int stat = cp_ptr->spell_stat;
	if (stat < 0 || stat > A_CHR) stat = A_INT;
	return p_ptr->stat_ind[stat];
}

s16b spell_chance(int spell, int realm)
{
	if (!cp_ptr || !cp_ptr->spell_book || !spell_index_ok(realm, spell)) return 100;
	const realm_spell_stats *s = &realm_info[realm][spell];
	u32b flags = race_class_flags1();
	int ind = casting_stat_ind();

	int chance = s->fail - 3 * (p_ptr->lev - s->level);
	chance -= 3 * adj_mag_stat[ind] - 3;
	if (s->mana > p_ptr->csp) chance += 5 * (s->mana - p_ptr->csp);

	int minfail = adj_mag_fail[ind];
	if (!(flags & PR1_ZERO_FAIL) && minfail < 5) minfail = 5;
	if ((flags & PR1_BLESS_WEAPON) && p_ptr->icky_wield) chance += 25;
	if (chance < minfail) chance = minfail;

	// The stun counts after the floor: a stunned caster never gets the
	// minimum.
	if (p_ptr->stun > 50) chance += 25;
	else if (p_ptr->stun) chance += 15;

	if (chance > 95) chance = 95;
	return (s16b)chance;
}

bool spell_okay(int spell, bool known, int realm)
{
	if (!spell_index_ok(realm, spell)) return FALSE;
	u32b flags = race_class_flags1();
	bool innate = (flags & PR1_INNATE_SPELLS) != 0;

	if (!(flags & PR1_FULL_ILLUSION) && realm == REALM_ILLUSION && spell > 32) return FALSE;
	if (realm_info[realm][spell].level > p_ptr->lev) return FALSE;
	if (!innate && spell_set_has(spell_forgotten[realm], spell)) return FALSE;
	if (known) return innate || spell_set_has(spell_learned[realm], spell);
	return cp_ptr && (unsigned)get_spell_level(realm, spell) < (unsigned)cp_ptr->max_spell_level;
}

bool is_magestaff(void)
{
	for (int i = 0; i < PLAYER_BODY_SLOTS && INVEN_WIELD + i < INVEN_TOTAL; i++) {
		if (p_ptr->body_parts[i] != INVEN_WIELD) break;
		const object_type *o_ptr = &inventory[INVEN_WIELD + i];
		if (o_ptr->k_idx && o_ptr->tval == TV_MSTAFF) return TRUE;
	}
	return FALSE;
}

int book_realm(const object_type *o_ptr)
{
	if (!o_ptr || o_ptr->tval < TV_VALARIN_BOOK || o_ptr->tval > TV_SPIRIT_BOOK) return REALM_NONE;
	return o_ptr->tval - 110;
}

cptr realm_spell_noun(int realm)
{
	if (realm == REALM_VALARIN || realm == REALM_PRAYER) return "祈り";
	if (realm == REALM_MUSIC) return "歌";
	return "呪文";
}

cptr realm_spell_verb(int realm)
{
	if (realm == REALM_VALARIN || realm == REALM_PRAYER) return "詠唱する";
	if (realm == REALM_MUSIC) return "歌う";
	return "唱える";
}

cptr class_spell_noun(void)
{
	int realm = cp_ptr ? cp_ptr->spell_book - 110 : REALM_NONE;
	return realm_spell_noun(realm);
}

int book_spells(int realm, int sval, byte spells[MAX_REALM_SPELLS])
{
	int num = 0;
	if (realm <= REALM_NONE || realm >= MAX_REALM || sval < 0 || sval >= BOOK_SVALS) return 0;
	for (int s = 0; s < MAX_REALM_SPELLS; s++)
		if (spell_set_has(fake_spell_flags[realm][sval], s)) spells[num++] = (byte)s;
	return num;
}

cptr spell_text(int realm, int spell, int kind)
{
	if (!spell_index_ok(realm, spell) || kind < 0 || kind > 1) return "";
	cptr t = (english_object ? spell_names : J_spell_names)[realm][spell][kind];
	return t ? t : "";
}
