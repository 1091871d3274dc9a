// Effects on many monsters at once: one projection on every monster in view
// and its named forms, a shower of explosions around the player, waking and
// enraging the level, removing every monster of a symbol or every monster
// nearby (and striking a symbol with an effect), and probing.
#include "effects/spells2.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "player/player.h"
#include "player/xtra1.h"

// Walks the monster list from index 1 to m_max and acts on the entries that pass a test, skipping
// slots whose r_idx is zero. The named view effects feed a type and a strength to project_hack,
// which projects on each monster in view. The removals share genocide_walk, which takes a test
// function and charges the player per monster; invoke runs its own walk and projects instead of
// deleting. The shower, the waking of the level and probing stand apart but use the same view
// test.
static bool in_view(int y, int x) { return (cave[y][x].info & CAVE_IN_VIEW) != 0; }

// ---------------------------------------------------------------------------
// Every monster in view.

bool project_hack(int typ, int dam)
{
	const int flg = PROJECT_JUMP | PROJECT_KILL | PROJECT_HIDE;
	bool obvious = FALSE;
	// The strength is noted before hush is built; hush then lives until the return and so spans
	// the projections of the loop.
	effect_probe_note(PROBE_POWER, dam);
	effect_probe_hush hush;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		// Position and view are read when the monster's turn comes, so a monster moved by an
		// earlier projection is judged by where it stands now.
		if (!m_ptr->r_idx || !in_view(m_ptr->fy, m_ptr->fx)) continue;
		if (project(WHO_PLAYER, 0, m_ptr->fy, m_ptr->fx, dam, typ, flg)) obvious = TRUE;
	}
	return obvious;
}

// This group uses the player's level as the strength. The forms further down take it from the
// caller, so conf_monsters and confuse_monsters differ in nothing but that number.
bool speed_monsters(void) { return project_hack(GF_OLD_SPEED, p_ptr->lev); }
bool slow_monsters(void) { return project_hack(GF_OLD_SLOW, p_ptr->lev); }
bool conf_monsters(void) { return project_hack(GF_OLD_CONF, p_ptr->lev); }
bool sleep_monsters(void) { return project_hack(GF_OLD_SLEEP, p_ptr->lev); }
bool scare_monsters(void) { return project_hack(GF_FEAR, p_ptr->lev); }
bool turn_undead(void) { return project_hack(GF_TURN_UNDEAD, p_ptr->lev); }
bool deathray_monsters(void) { return project_hack(GF_DEATH_RAY, p_ptr->lev); }
// For the two banishing forms the distance travels in the damage argument of the projection.
bool banish_evil(int dist) { return project_hack(GF_AWAY_EVIL, dist); }
bool banish_monsters(int dist) { return project_hack(GF_AWAY_ALL, dist); }
bool dispel_undead(int dam) { return project_hack(GF_DISP_UNDEAD, dam); }
bool dispel_evil(int dam) { return project_hack(GF_DISP_EVIL, dam); }
bool dispel_good(int dam) { return project_hack(GF_DISP_GOOD, dam); }
bool dispel_monsters(int dam) { return project_hack(GF_DISP_ALL, dam); }
bool dispel_living(int dam) { return project_hack(GF_DISP_LIVING, dam); }
bool dispel_demons(int dam) { return project_hack(GF_DISP_DEMON, dam); }
bool confuse_monsters(int dam) { return project_hack(GF_OLD_CONF, dam); }
bool charm_monsters(int dam) { return project_hack(GF_CHARM, dam); }
bool charm_animals(int dam) { return project_hack(GF_CONTROL_ANIMAL, dam); }
bool charm_demons(int dam) { return project_hack(GF_CONTROL_DEMON, dam); }
bool stun_monsters(int dam) { return project_hack(GF_STUN, dam); }
bool stasis_monsters(int dam) { return project_hack(GF_STASIS, dam); }
bool mindblast_monsters(int dam) { return project_hack(GF_PSI, dam); }
bool turn_evil(int dam) { return project_hack(GF_TURN_EVIL, dam); }
bool turn_monsters(int dam) { return project_hack(GF_TURN_ALL, dam); }

// Grids drawn for one explosion before the shower gives up.
#define METEOR_TRIES 1000

// Sets off n + 1 to 2n explosions of radius 2, each centred on a grid in view near the player; n
// of 5 gives 6 to 10.
void project_meteor(int n, int typ, int dam, u32b flg)
{
	int count = n + 1 + rand_int(n);
	effect_probe_note(PROBE_POWER, dam);
	effect_probe_note(PROBE_RAD, 2);
	effect_probe_hush hush;
	for (int i = 0; i < count; i++) {
		int y = 0, x = 0;
		bool found = FALSE;
		for (int k = 0; k < METEOR_TRIES && !found; k++) {
			// The offsets run from -4 to +5 on both axes, and the distance test then trims the
			// corners of that square.
			x = px - 4 + rand_int(10);
			y = py - 4 + rand_int(10);
			// The bounds test must come first, because in_view indexes the cave.
			found = in_bounds_full(y, x) && distance(py, px, y, x) <= 5 && in_view(y, x);
		}
		// If no grid turns up, the rest of the shower is dropped too, since the surroundings are
		// the same for the next explosion.
		if (!found) return;
		project(WHO_PLAYER, 2, y, x, dam, typ, (int)(flg | PROJECT_JUMP));
	}
}

// ---------------------------------------------------------------------------
// Waking the level.

// Sleepers nearer than this wake.
#define AGGRAVATE_RANGE 40

// The monster with index who is left out, so a monster that raises the alarm does not affect
// itself. Waking goes by distance alone, while haste and changing sides need the monster in view.
void aggravate_monsters(int who)
{
	bool sleep = FALSE, speed = FALSE;
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx || i == who) continue;
		int race_speed = race_info_idx(m_ptr->r_idx, m_ptr->ego)->speed;
		if (m_ptr->cdis < AGGRAVATE_RANGE && m_ptr->csleep) {
			m_ptr->csleep = 0;
			sleep = TRUE;
		}
		if (!in_view(m_ptr->fy, m_ptr->fx)) continue;
		// The target is the race's speed plus 10, not the present speed plus 10, so repeated
		// alarms do not stack: a race at 110 is raised to 120 and left there.
		if (m_ptr->mspeed < race_speed + 10) {
			m_ptr->mspeed = (byte)MIN(MONSTER_SPEED_MAX, race_speed + 10);
			speed = TRUE;
		}
		// A friendly monster in view has an even chance of changing sides.
		if (is_friend(m_ptr) != 0 && !rand_int(2)) change_side(m_ptr);
	}
	// One message at most: haste in view takes the place of the distant noise, even when sleepers
	// woke as well.
	if (speed) msg_print("付近で何かが突如興奮したような感じを受けた！");
	else if (sleep) msg_print("何かが突如興奮したような騒々しい音が遠くに聞こえた！");
}

// ---------------------------------------------------------------------------
// Genocide.

// The levels where no removal works.
static bool genocide_refused(void)
{
	// The level flag refuses silently, while the named dungeon explains itself with a message.
	if (dungeon_flags1 & LF1_NO_GENO) return TRUE;
	if (dungeon_type == DUNGEON_ROAD_OF_DOOM) {
		msg_print("謎の力が抹殺を防いだ。");
		return TRUE;
	}
	return FALSE;
}

// Monsters no removal touches.
static bool genocide_spares(const monster_type *m_ptr, const monster_race *r_ptr)
{
	// Uniques and quest monsters are spared by the removals and by invoke alike.
	return (r_ptr->flags1 & RF1_UNIQUE) || (m_ptr->mflag & MFLAG_QUEST);
}

// The player sees each monster go.
static void genocide_pause(u32b redraw)
{
	// The pending redraws are carried out before the delay, so the screen shows the new state
	// while it waits. The delay is the cube of the option: a factor of 5 waits 125.
	move_cursor_relative(py, px);
	p_ptr->redraw |= redraw;
	p_ptr->window |= PW_PLAYER;
	handle_stuff();
	Term_fresh();
	Term_xtra(TERM_XTRA_DELAY, delay_factor * delay_factor * delay_factor);
}

// Grids tried for the copy a death orb makes of itself.
#define ORB_TRIES 500

// The magic turns back on a death orb: one more of its race appears.
static void genocide_turned_back(const monster_type *m_ptr)
{
	char name[MONSTER_DESC_MAX];
	monster_race_desc(name, m_ptr->r_idx, 0);
	int y = -1, x = -1;
	// Takes the first floor grid found within 10 of the orb. If the tries run out, the last grid
	// scattered to is still used, and the bounds test below only rules out a position off the map.
	for (int k = 0; k < ORB_TRIES; k++) {
		scatter(&y, &x, m_ptr->fy, m_ptr->fx, 10, 0);
		if (in_bounds_inner(y, x) && cave_floor_grid(&cave[y][x])) break;
	}
	if (!in_bounds_full(y, x)) return;
	if (place_monster_aux(y, x, m_ptr->r_idx, FALSE, TRUE, MSTATUS_ENEMY))
		cmsg_format(TERM_L_BLUE, "呪文が%sに興味深い効果を及ぼしたようだ…。", name);
}

// Removes each monster the test picks; each removal costs the caster
// 1d(cost) hit points.
static bool genocide_walk(bool player_cast, bool (*picks)(const monster_race *r_ptr, const monster_type *m_ptr, int arg),
    int arg, int cost, cptr killer)
{
	bool result = FALSE;
	// The toll can kill the player, so death is tested before each monster and ends the walk.
	for (int i = 1; i < m_max && !death; i++) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
		// The spared monsters are ruled out before the caller's test, so no test function has to
		// know about them.
		if (genocide_spares(m_ptr, r_ptr) || !picks(r_ptr, m_ptr, arg)) continue;
		if (r_ptr->flags2 & RF2_DEATH_ORB) {
			// A death orb ends the whole walk: it stays, may gain a twin, and matching monsters
			// later in the list are untouched. The answer is TRUE even if nothing was removed
			// before it.
			genocide_turned_back(m_ptr);
			return TRUE;
		}
		delete_monster_idx(i);
		// Only a removal cast by the player costs hit points, rolled anew for each monster, so a
		// crowded level can be deadly to clear.
		if (player_cast) take_hit(randint(cost), killer);
		genocide_pause(PR_HP);
		result = TRUE;
	}
	return result;
}

// The symbol travels through the walk's int argument and is cast back, so both sides compare as
// char.
static bool of_symbol(const monster_race *r_ptr, const monster_type *, int symbol) { return r_ptr->d_char == (char)symbol; }

static bool nearby(const monster_race *, const monster_type *m_ptr, int dis) { return m_ptr->cdis <= dis; }

// Goes straight to the walk without asking genocide_refused; genocide makes that check before
// coming here. Each removal costs 1d4.
bool genocide_aux(bool player_cast, char typ)
{
	return genocide_walk(player_cast, of_symbol, typ, 4, "抹殺の呪文を唱えた疲労");
}

static char genocide_symbol(void)
{
	char typ;
	// Cancelling does not stop the caller. It goes on with a symbol that finds nothing and so ends
	// with FALSE.
	if (!get_com("どの種類(文字)のモンスターを抹殺しますか: ", &typ)) typ = '\033'; // matches no monster
	return typ;
}

bool genocide(bool player_cast)
{
	// Refusal comes before the prompt, so the player is not asked for a symbol on a level where it
	// would be useless.
	if (genocide_refused()) return FALSE;
	return genocide_aux(player_cast, genocide_symbol());
}

// The farthest a mass removal reaches.
#define MASS_GENOCIDE_RANGE 20

bool mass_genocide(bool player_cast)
{
	if (genocide_refused()) return FALSE;
	// Takes monsters up to and including distance 20, in view or not, at 1d3 hit points each.
	return genocide_walk(player_cast, nearby, MASS_GENOCIDE_RANGE, 3, "周辺抹殺の呪文を唱えた疲労");
}

// Strikes a chosen symbol with an effect, anywhere on the level. Unlike genocide it costs the
// caster no hit points and gives death orbs no special treatment.
bool invoke(int dam, int typ)
{
	effect_probe_note(PROBE_POWER, dam);
	if (genocide_refused()) return FALSE;
	char symbol = genocide_symbol();
	bool result = FALSE;
	for (int i = 1; i < m_max; i++) {
		monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
		if (genocide_spares(m_ptr, r_ptr) || r_ptr->d_char != symbol) continue;
		project_m(WHO_PLAYER, 0, m_ptr->fy, m_ptr->fx, dam, typ);
		// No hit points were spent, so no extra redraw is asked for.
		genocide_pause(0);
		// TRUE means a matching monster was struck at; the answer of project_m is not consulted.
		result = TRUE;
	}
	return result;
}

// ---------------------------------------------------------------------------
// Probing.

void do_probe(int m_idx)
{
	// The index is used unchecked, so the caller must pass a live monster. Wizard mode and
	// companions get the full sheet, others just their hit points; the lore is updated in both
	// cases.
	monster_type *m_ptr = &m_list[m_idx];
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, MD_INDEF_HIDDEN);

	if (wizard || m_ptr->status == MSTATUS_COMPANION) {
		// Speed is shown relative to 110, so 120 reads as 10.
		msg_format("%^sは HP が %d(%d) あり、AC は %d、速度は %d だ。", m_name, m_ptr->hp, m_ptr->maxhp, m_ptr->ac,
		    m_ptr->mspeed - 110);
		msg_format("%^s の攻撃は:", m_name);
		for (int j = 0; j < MONSTER_BLOWS; j++)
			msg_format("    攻撃 %d: %dd%d", j, m_ptr->blow[j].d_dice, m_ptr->blow[j].d_side);
		char t_name[MONSTER_DESC_MAX];
		// Target 0 stands for the player and a positive one for a monster. A negative index, or
		// one whose monster is gone, is shown as no target.
		int t = m_ptr->target;
		if (t > 0 && t < m_max && m_list[t].r_idx) monster_desc(t_name, &m_list[t], 0);
		else strnfmt(t_name, sizeof(t_name), "%s", t == 0 ? "あなた" : "ない");
		msg_format("%^sのターゲットは%s。", m_name, t_name);
		msg_format("%^s は %ld 点の経験値を持ち、あと %ld 点でレベルがあがる。", m_name, (long)m_ptr->exp,
		    (long)monster_exp_of_level(m_ptr->level + 1));
	} else {
		msg_format("%^sは HP が %d ある。", m_name, m_ptr->hp);
	}
	lore_do_probe(m_idx);
}

bool probing(void)
{
	bool probe = FALSE;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		// Being in view is not enough: ml must be set too. The opening and closing messages appear
		// only if at least one monster qualifies.
		if (!m_ptr->r_idx || !in_view(m_ptr->fy, m_ptr->fx) || !m_ptr->ml) continue;
		if (!probe) msg_print("調査中...");
		do_probe(i);
		probe = TRUE;
	}
	if (probe) msg_print("これで全部です。");
	return probe;
}
