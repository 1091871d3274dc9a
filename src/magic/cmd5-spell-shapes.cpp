// Shapes several realms' spell rows repeat: the aimed bolt, beam and ball
// with their damage texts, a timed effect with its duration text, taking
// a borrowed body form, and the jump through the void to a chosen grid.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

void spell_bolt_dice(const spell_ctx &c, int prob, int typ, int num, int sides)
{
	// In info mode the text is written and the body ends here, before a direction is asked or a
	// die rolled; moved lower, a spell listing would prompt the player.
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

void spell_teleport(const spell_ctx &c, int dis)
{
	if (spell_info_text(c, " 範囲:%d", teleport_distance(dis))) return;
	teleport_player(dis);
}

void spell_haste(const spell_ctx &c, int base, int die, int more_base, int more_die)
{
	// The numbers are picked before the text is written, so a listing shows the extension numbers
	// while haste runs and the starting ones otherwise.
	bool running = p_ptr->fast > 0;
	int b = running ? more_base : base, d = running ? more_die : die;
	if (spell_info_text(c, " 期間:%d+d%d", b, d)) return;
	int r = randint(d);
	(void)set_fast(p_ptr->fast + r + b);
}

void spell_take_form(int form, int turns)
{
	// With 12 turns left in the same form, a cast for 20 sets the counter to 32.
	if (p_ptr->tim_mimic && p_ptr->mimic_form == form) {
		(void)set_mimic(p_ptr->tim_mimic + turns, form);
		return;
	}
	if (p_ptr->tim_mimic) (void)set_mimic(0, 0);
	(void)set_mimic(turns, form);
}

void jump_to_chosen_grid(int L, cptr fail)
{
	msg_print("間隙に入った。");
	int x, y;
	// Cancelling returns before the energy change, so it costs no energy here.
	if (!tgt_pt(&x, &y)) return;
	// Charged before the grid is checked, so a bad pick pays twice: at level 40 this takes 20 and
	// the failure below takes 100 more.
	p_ptr->energy += L - 60;
	// Bounds come first because cave[y][x] may be read only for a grid inside the map.
	bool ok = in_bounds_full(y, x);
	if (ok) {
		const cave_grid *c_ptr = &cave[y][x];
		ok = cave_floor_grid(c_ptr) && !c_ptr->m_idx && !(y == py && x == px) && !(c_ptr->info & CAVE_VAULT) &&
		    distance(py, px, y, x) <= 20 * L + 2;
	}
	if (ok) {
		teleport_player_to(y, x);
		return;
	}
	msg_print(fail);
	p_ptr->energy -= 100;
	teleport_player(10);
}
