// Running a realm spell from its row: the info mode, the spell power and the
// scaling routines every realm's table is written in.
#include "magic/cmd5-spell.h"

#include <cstdarg>

#include "core/defines.h"
#include "core/message.h"
#include "core/z-form.h"
#include "core/z-util.h"
#include "magic/cmd5.h"
#include "player/player.h"
#include "player/xtra1.h"

bool info_spell;
char spell_txt[SPELL_TXT_LEN];

// Indexed by the REALM_ numbers, so the order here must follow them; a swapped pair would run
// another realm's rows.
const realm_spells *const realm_spell_table[MAX_REALM] = {
	nullptr,
	&valarin_realm,
	&magery_realm,
	&shadow_realm,
	&chaos_realm,
	&nether_realm,
	&crusade_realm,
	&sigaldry_realm,
	&symbiotic_realm,
	&music_realm,
	&magic_realm,
	&prayer_realm,
	&illusion_realm,
	&tribal_realm,
	&druid_realm,
	&daemon_realm,
	&spirit_realm,
};

const spell_row *spell_row_find(int realm, int spell)
{
	if (realm <= REALM_NONE || realm >= MAX_REALM) return nullptr;
	const realm_spells *r = realm_spell_table[realm];
	// The realm's own count bounds the index, so a number past its last row gives nullptr and
	// callers must test for it.
	if (!r || spell < 0 || spell >= r->count) return nullptr;
	return &r->rows[spell];
}

void run_spell_row(int realm, int spell, byte level)
{
	spell_ctx c;
	c.realm = realm;
	c.spell = spell;
	c.L = p_ptr->lev;
	// A negative to_s can take this below zero; the scaling routines clamp it.
	c.P = level + p_ptr->to_s;
	c.info = info_spell;
	const spell_row *row = spell_row_find(realm, spell);
	if (!row) {
		spell_not_in_realm(c);
		return;
	}
	if (row->cast) row->cast(c);
}

void spell_not_in_realm(spell_ctx &c)
{
	// Silent in info mode, so a listing leaves spell_txt empty for an unknown number.
	if (c.info) return;
	const realm_spells *r = (c.realm > REALM_NONE && c.realm < MAX_REALM) ? realm_spell_table[c.realm] : nullptr;
	// A realm without the message does nothing at all.
	if (!r || !r->unknown) return;
	msg_format(r->unknown, c.spell);
	msg_print(nullptr);
}

bool spell_info_text(const spell_ctx &c, cptr fmt, ...)
{
	if (!c.info) return FALSE;
	va_list vp;
	va_start(vp, fmt);
	(void)vstrnfmt(spell_txt, sizeof(spell_txt), fmt, vp);
	va_end(vp);
	return TRUE;
}

void spell_info(char *out, int spell, int realm, int)
{
	out[0] = '\0';
	// Bodies without a text return without writing here, so the text of the spell listed before
	// would otherwise show again.
	spell_txt[0] = '\0';
	if (realm <= REALM_NONE || realm >= MAX_REALM) {
		strnfmt(out, SPELL_TXT_LEN, "未知のタイプ: %d.", realm);
		return;
	}
	// The flag is global because the realm bodies take no info argument; run_spell_row copies it
	// into the context. Left set, later casts would write text and not act.
	info_spell = TRUE;
	cast_spell(realm, spell, (byte)(get_spell_level(realm, spell) - 1));
	info_spell = FALSE;
	strnfmt(out, SPELL_TXT_LEN, "%s", spell_txt);
}

static int power_clamp(int power)
{
	return power < 0 ? 0 : (power > 50 ? 50 : power);
}

// Multiplies before dividing, so that small values still grow: a 15, c 1 and power 3 give 15 + 45
// / 10 = 19.
int apply_power_dam(int a, int power, byte c)
{
	power = power_clamp(power);
	return a + (c * power * a) / 10;
}

int apply_power_dice(int a, int power, byte c)
{
	return a + c * power_clamp(power);
}

// When a is below c the quotient is 0 and power adds nothing. A c of 0 would divide by zero.
int apply_power_dur(int a, int power, byte c)
{
	// The quotient first: dur(10,3) at power 10 is 10 + 3 x 10.
	return a + (a / c) * power_clamp(power);
}

int spell_beam_chance(const spell_ctx &c)
{
	// At level 30 this gives 40 with the flag and 15 without.
	return (race_class_flags1() & PR1_BEAM) ? c.L + 10 : c.L / 2;
}

int get_spell_level(int realm, int spell)
{
	// Innate casters get 1 before the range check; spell_info turns that into a level argument of
	// 0, which leaves to_s as the whole power.
	if (race_class_flags1() & PR1_INNATE_SPELLS) return 1;
	if (realm < 0 || realm >= MAX_REALM || spell < 0 || spell >= MAX_REALM_SPELLS) return 0;
	return spell_level[realm][spell];
}

void (*const realm_spell_info[MAX_REALM])(int spell, byte level) = {
	nullptr,
	cast_valarin_spell,
	cast_magery_spell,
	cast_shadow_spell,
	cast_chaos_spell,
	cast_nether_spell,
	cast_crusade_spell,
	cast_sigaldry_spell,
	cast_symbiotic_spell,
	cast_music_spell,
	cast_magic_spell,
	cast_prayer_spell,
	cast_illusion_spell,
	cast_tribal_spell,
	cast_druid_spell,
	cast_daemon_spell,
	cast_spirit_spell,
};

void cast_spell(int realm, int spell, byte level)
{
	if (realm > REALM_NONE && realm < MAX_REALM) {
		realm_spell_info[realm](spell, level);
		return;
	}
	if (info_spell) return;
	msg_format("未知の領域の呪文を唱えた: 領域 %d, 呪文 %d, レベル %d.", realm, spell, level);
	msg_print(nullptr);
}
