// Shapes several realms' spell rows repeat: the aimed bolt, beam and ball
// with their damage texts, a timed effect with its duration text, and taking
// a borrowed body form.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/z-rand.h"
#include "effects/spells2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

void spell_bolt_dice(const spell_ctx &c, int prob, int typ, int num, int sides)
{
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_bolt_or_beam(prob, typ, dir, damroll(num, sides));
}

void spell_beam_dice(const spell_ctx &c, int typ, int num, int sides)
{
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_beam(typ, dir, damroll(num, sides));
}

void spell_ball(const spell_ctx &c, int typ, int dam, int rad)
{
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)fire_ball(typ, dir, dam, rad);
}

void spell_timed(const spell_ctx &c, bool (*set)(int), int counter, int base, int die)
{
	if (spell_info_text(c, " 期間:%ld+d%d", (long)base, die)) return;
	(void)set(counter + randint(die) + base);
}

void spell_take_form(int form, int turns)
{
	if (p_ptr->tim_mimic && p_ptr->mimic_form == form) {
		(void)set_mimic(p_ptr->tim_mimic + turns, form);
		return;
	}
	if (p_ptr->tim_mimic) (void)set_mimic(0, 0);
	(void)set_mimic(turns, form);
}
