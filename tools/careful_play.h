// A careful new player on the first levels, shared by the test that plays a
// few seeds of every class and the tool that plays many (carefulplay).
//
// The game must be started (tables loaded, a headless main window). One run
// makes a new character of a class through the quick start of the creation
// (the previous character's answers with the class changed), puts it on
// level 1 of the first dungeon and plays it with a simple policy, one
// action each time the character may act:
//   - it wields its kit and lights a torch (a weapon its class cannot use
//     well is put away), and changes a torch about to go out for a new one;
//   - learn the spells it may from its books, while nothing awake is close;
//   - fight what it can: a seen monster it kills, by the odds of its blows
//     (or of its shots or its cheapest attack while the ammunition or the
//     mana lasts, when they do more, with the turns the monster needs to
//     come close for free) against the monster's health and armour and of
//     the monster's blows against it, with half its health left is walked
//     up to and struck (one that never moves is walked round instead);
//   - the nearest such monster (or one it cannot get away from) in line of
//     fire is shot at with the launcher and ammunition it has when not
//     adjacent (or when the shots do more than its blows), else has the
//     cheapest known attack that does damage, fails at most two times in
//     five and the mana covers used on it, when that does more than its
//     blows: a spell of its books, a class power whose row in its menu
//     shows damage (the mind powers, the necromancer's), or a power mage's
//     bolt, beam or ball; the game's own commands are given their answers
//     as keys, the target picked at the aim prompt; what a race was seen to
//     resist counts for less, or nothing;
//   - with no attack spell, a spell whose description says it slows the
//     monsters is cast at one awake close by (a song once, while it lasts);
//   - with an attack from afar, a slower monster beside it is stepped back
//     from; ammunition is picked up where it fell, and a second launcher is
//     wielded when the first has nothing left to fire; a character with no
//     weapon (and no art of bare hands) takes up and wields one it sees;
//   - walk away from what it cannot, from three awake at once, from
//     whatever is awake while it is hurt or afraid, and from what strikes it
//     unseen: towards the stairs (any stairs) and off the level, else the
//     step that leaves the nearest farthest; one much faster, or one it is
//     cornered by, is fought where it stands, or a Phase Door or
//     Teleportation scroll read when hurt; an undead form that wears away
//     neither runs nor rests; deep water is kept out of while the burden
//     would drown it;
//   - drink a potion that cures wounds when close to death, and eat when
//     hungry;
//   - rest to full health, and to full mana when it knows an attack spell,
//     while nothing awake is close;
//   - explore towards the nearest unknown grid, digging rubble on the way;
//     when nothing is left to explore, the level has lasted long enough or a
//     swarm (five or more) is in sight, take the stairs: down while the
//     character's level is above the dungeon's and the dungeon's below 3,
//     else up; a level without a way on that can be reached has its dead
//     ends searched for a hidden door and is then left as a scroll of
//     teleport level would leave it.
// The run ends at character level 5, at death, or when its actions are spent.
#pragma once

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/melee2.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "platform/headless/main-hdl.h"
#include "magic/cmd5.h"
#include "magic/cmd5-spell.h"
#include "magic/cmd7.h"
#include "magic/powers.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/panel.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "monster/monster3.h"
#include "persist/loadsave.h"

#include <algorithm>
#include <map>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace careful {

struct result {
	bool reached; // character level 5
	bool died;
	int level; // the character level at the end
	int actions; // the actions taken
	int depth; // the dungeon level at the end
	std::string killer; // what killed it
	int rests = 0; // the actions spent resting
};

// Whether a class can be made: it has a name.
inline bool class_playable(int c)
{
	return c >= 0 && c < max_c_idx && class_info[c].title;
}

// The lowest realm of a choice word pair, 0 for none.
inline s16b first_realm(const u32b *w)
{
	for (int i = 0; i < 64; i++)
		if (w[i / 32] & (1u << (i % 32))) return (s16b)(i + 1);
	return 0;
}

// Makes a new character of class c with the generator at seed: a first
// character through the screens (a human warrior), then the quick start
// with the class changed. FALSE when no character came out.
inline bool make_character(int c, u32b seed)
{
	Rand_state_init(seed);
	Rand_quick = FALSE;
	autoroll = FALSE;
	hdl_feed("baaaaan0\r\x1b\rHero\r\x1b");
	player_birth();
	if (!previous_char.quick_ok) return FALSE;
	previous_char.pclass = (s16b)c;
	const player_class *k = &class_info[c];
	previous_char.realm1 = first_realm(k->Mrealm_choices);
	if (!previous_char.realm1) previous_char.realm1 = first_realm(k->mrealm_choices);
	previous_char.realm2 = 0;
	hdl_feed("y\r\r\x1b");
	player_birth();
	// The quick start keeps the weapon kind a weapon master chose: the
	// class changed under it had none, so it chooses hafted weapons.
	if ((race_class_flags1() & PR1_HACK_WEAPON) && !p_ptr->class_extra[0]) {
		previous_char.class_extra = 21;
		hdl_feed("y\r\r\x1b");
		player_birth();
	}
	// The creation sets the options anew: the messages go by without a
	// key, or a "-more-" would take the first key given to a command, and
	// the stairs are taken without a question.
	auto_more = TRUE;
	confirm_stairs = FALSE;
	return p_ptr->pclass == c && p_ptr->lev == 1;
}

// Whether the character would drown in deep water, by its burden (as the
// character sheet shows it) against what its strength swims with; worked
// out once an action.
inline bool &sinks(void)
{
	static bool heavy = false;
	return heavy;
}

inline void weigh_burden(void)
{
	sinks() = !p_ptr->ffall && !p_ptr->walk_water && calc_total_weight() > (s32b)adj_str_wgt[p_ptr->stat_ind[A_STR]] * 50;
}

inline bool open_grid(int y, int x)
{
	if (!in_bounds_inner(y, x)) return FALSE;
	const cave_grid *c = &cave[y][x];
	int f = c->mimic ? c->mimic : c->feat;
	// Closed doors open when walked into, rubble is dug.
	if ((f >= FEAT_DOOR_HEAD && f <= FEAT_DOOR_TAIL) || f == FEAT_RUBBLE) return TRUE;
	if (f == FEAT_LESS || f == FEAT_MORE) return TRUE;
	// Deep water drowns a character who carries more than it can swim with.
	if (f == FEAT_DEEP_WATER && sinks()) return FALSE;
	return player_can_enter((byte)f) && (f_info[f].flags1 & FF1_FLOOR);
}

// The grids the player has seen on this level: dark floors are not
// remembered by the game, but a player knows where it has been.
inline std::vector<char> &seen_grids(void)
{
	static std::vector<char> seen;
	return seen;
}

inline void note_seen(void)
{
	std::vector<char> &seen = seen_grids();
	seen.resize((size_t)MAX_HGT * MAX_WID, 0);
	seen[(size_t)py * MAX_WID + px] = 1;
	for (int y = MAX(0, py - 3); y <= MIN(cur_hgt - 1, py + 3); y++)
		for (int x = MAX(0, px - 3); x <= MIN(cur_wid - 1, px + 3); x++)
			if (cave[y][x].info & (CAVE_MEMORISED | CAVE_PLAYER_LIT)) seen[(size_t)y * MAX_WID + x] = 1;
}

// The repeats of the newest message of the history.
inline int newest_repeats(void)
{
	return message__count ? message__count[(message__next + MESSAGE_MAX - 1) % MESSAGE_MAX] : 0;
}

// Whether a message since the history stood at slot next (its newest
// repeated count times) tells of a blow from something unseen ("何かに...").
inline bool struck_unseen_since(int next, int count)
{
	int added = (message__next + MESSAGE_MAX - next) % MESSAGE_MAX;
	if (!added && newest_repeats() != count) added = 1;
	for (int i = 0; i < added && i < 40; i++)
		if (std::strncmp(message_str(i), "何かに", std::strlen("何かに")) == 0) return TRUE;
	return FALSE;
}

// What the policy keeps of the level it is on.
struct level_memory {
	s16b last_hp; // the health at the last action
	int stair_steps; // steps taken towards stairs
	int at[2]; // the grids of the last two actions
	int back_and_forth; // actions that went back to the grid before last
	int pickups; // tries to pick up ammunition or a weapon
	int msg_next; // the message history's next slot at the last action
	int msg_count; // and the repeats of its newest message
};

inline level_memory &level_state(void)
{
	static level_memory m;
	return m;
}

// The dead ends searched for a hidden door on this level.
inline std::vector<char> &searched_grids(void)
{
	static std::vector<char> searched;
	return searched;
}

// A known open grid with at most one open neighbour: where a hidden door
// may go on.
inline bool dead_end(int y, int x);

inline bool known(int y, int x)
{
	std::vector<char> &seen = seen_grids();
	if (cave[y][x].info & CAVE_MEMORISED) return TRUE;
	return !seen.empty() && seen[(size_t)y * MAX_WID + x];
}

inline bool dead_end(int y, int x)
{
	if (!known(y, x) || !open_grid(y, x) || cave[y][x].feat == FEAT_RUBBLE) return FALSE;
	int open = 0;
	for (int i = 0; i < 8; i++) {
		int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
		if (in_bounds_inner(ny, nx) && (!known(ny, nx) || open_grid(ny, nx))) open++;
	}
	return open <= 1;
}

// A grid next to a seen monster that never moves (it strikes what passes).
inline bool near_rooted(int y, int x)
{
	for (int i = 0; i < 8; i++) {
		int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
		if (!in_bounds_full(ny, nx)) continue;
		int m = cave[ny][nx].m_idx;
		if (m > 0 && m_list[m].ml && (race_info_idx(m_list[m].r_idx, m_list[m].ego)->flags1 & RF1_NEVER_MOVE)) return TRUE;
	}
	return FALSE;
}

// The first step of the shortest path over known open grids to a grid that
// want accepts; 0 when none is reachable.
template <class F>
int step_towards(F want)
{
	static std::vector<int> from;
	from.assign((size_t)cur_hgt * cur_wid, -1);
	std::vector<int> queue;
	queue.reserve(4096);
	int start = py * cur_wid + px;
	from[start] = start;
	queue.push_back(start);
	for (size_t q = 0; q < queue.size(); q++) {
		int at = queue[q], y = at / cur_wid, x = at % cur_wid;
		if (at != start && want(y, x)) {
			while (from[at] != start) at = from[at];
			int ty = at / cur_wid, tx = at % cur_wid;
			for (int d = 1; d <= 9; d++)
				if (d != 5 && py + ddy[d] == ty && px + ddx[d] == tx) return d;
			return 0;
		}
		// An unknown grid is a goal, never a way on.
		if (at != start && !known(y, x)) continue;
		for (int i = 0; i < 8; i++) {
			int ny = y + ddy_ddd[i], nx = x + ddx_ddd[i];
			if (!in_bounds_inner(ny, nx)) continue;
			int n = ny * cur_wid + nx;
			if (from[n] >= 0 || (known(ny, nx) && !open_grid(ny, nx) && !want(ny, nx))) continue;
			int m = cave[ny][nx].m_idx;
			if (m > 0 && m_list[m].ml && !want(ny, nx)) continue;
			if (near_rooted(ny, nx) && !want(ny, nx)) continue;
			from[n] = at;
			queue.push_back(n);
		}
	}
	return 0;
}

// A new level at depth d of the first dungeon.
inline void new_level(int d)
{
	dungeon_type = DUNGEON_GLOAMDEEP;
	dun_level = (s16b)d;
	p_ptr->wild_mode = FALSE;
	p_ptr->inside_quest = 0;
	p_ptr->leaving = FALSE;
	wipe_o_list();
	wipe_m_list();
	(void)generate_cave();
	// The panel the level opens on, as the game places it: a monster
	// outside it is never seen.
	panel_bounds();
	verify_panel();
	seen_grids().assign((size_t)MAX_HGT * MAX_WID, 0);
	searched_grids().assign((size_t)MAX_HGT * MAX_WID, 0);
	level_state() = { p_ptr->chp, 0, { -1, -1 }, 0, 0, message__next, newest_repeats() };
	p_ptr->update |= PU_VIEW | PU_LITE | PU_MONSTERS | PU_DISTANCE | PU_BONUS | PU_HP | PU_MANA | PU_SPELLS;
	handle_stuff();
}

// Keys given to a command as its answers; what the command left unread
// (fed, or already in the terminal's queue) is dropped at once, before and
// after it: a flush a command asked for (a failed cast, a bell) drops keys
// at the next key read, which would be the next command's. TRUE when that
// took the turn.
inline void drop_keys(void)
{
	bool kept = hdl_flush_drops;
	hdl_flush_drops = TRUE;
	Term_flush();
	hdl_flush_drops = kept;
	inkey_xtra = false;
}

inline bool keyed(const char *keys, void (*command)(void))
{
	drop_keys();
	hdl_feed(keys);
	command();
	drop_keys();
	return energy_use != 0;
}

// A known attack: a spell of a book, a class power or a power mage's
// spell, by the damage its row shows: the keys that reach its aim prompt
// through the command, its mana and the damage it does on average once its
// failures are counted.
struct attack_spell {
	int slot; // the book's pack slot, 0 for a class power; -1 for none
	int letter; // the spell's letter in its book
	int mana;
	double damage;
	char keys[8]; // up to the aim prompt
	void (*command)(void);
};

// The average of a damage text ("XdY" or "N") after the label in text; 0
// when there is none.
inline double damage_text(const char *text, const char *label)
{
	const char *d = std::strstr(text, label);
	if (!d) return 0.0;
	d += std::strlen(label);
	while (*d == ' ') d++;
	if (*d < '0' || *d > '9') return 0.0;
	char *end = nullptr;
	long n = std::strtol(d, &end, 10);
	if (*end == 'd') return n * (std::strtol(end + 1, nullptr, 10) + 1) / 2.0;
	return (double)n;
}

// The average of a spell's damage text (" 損傷:XdY" or " 損傷:N"); 0 for a
// spell that does none.
inline double spell_damage(int realm, int spell)
{
	char info[SPELL_TXT_LEN];
	spell_info(info, spell, realm, 0);
	return damage_text(info, "損傷:");
}

// The character's book of a realm it has, in pack slot i.
inline int own_book_realm(int i)
{
	const object_type *o = &inventory[i];
	if (!o->k_idx || !cp_ptr->spell_book || o->tval != cp_ptr->spell_book) return 0;
	int realm = book_realm(o);
	return realm && (realm == p_ptr->realm1 || realm == p_ptr->realm2) ? realm : 0;
}

// The spells of pack slot i when it is a book of one of the character's
// realms (as many as a menu letter can name), its realm in *realm; 0 else.
inline int own_book_spells(int i, byte *spells, int *realm)
{
	*realm = own_book_realm(i);
	if (!*realm) return 0;
	return std::min(book_spells(*realm, inventory[i].sval, spells), 26);
}

// The class power menus whose rows show what they do (the damage in the
// information text, as the menu's list shows it): the class's magic key or
// the power of the power menu that opens it, the command, and the rows.
// Which command opens which rows no row says: that is this table.
struct power_menu {
	int magic_key; // 0: opened from the power menu
	int power; // the power that opens it there, -1 for none
	void (*command)(void);
	const magic_power *table;
	int count;
	magic_power_info info;
};
inline const power_menu power_menus[] = {
	{ 2, -1, do_cmd_mindcraft, mindcraft_powers, MINDCRAFT_POWERS, mindcraft_info },
	{ 6, -1, do_cmd_mimic, mimic_powers, MIMIC_POWERS, mimic_info },
	{ 0, 48, do_cmd_power, necro_powers, NECRO_POWERS, necro_info },
};

// The letter of a power in the power menu (the powers held, in order), 0
// when it is not held or not on its first page.
inline char power_letter(int power)
{
	if (!p_ptr->powers || power < 0 || power >= power_max || !p_ptr->powers[power]) return 0;
	int n = 0;
	for (int j = 0; j < power; j++)
		if (p_ptr->powers[j]) n++;
	return n < POWER_BATCH ? (char)('a' + n) : 0;
}

// The random spell of the power mage numbered i aims at a monster: a bolt,
// a beam or a ball, as its name's shape word says.
inline bool random_spell_aimed(const random_spell_entry *s)
{
	static const char *const aimed[] = { "ボルト", "光線", "ボール" };
	for (const char *w : aimed)
		if (std::strncmp(s->name, w, std::strlen(w)) == 0) return TRUE;
	return FALSE;
}

// An attack is kept when the mana covers it (any mana: whatever the mana),
// it fails at most two times in five and it costs less than the best so far.
inline bool attack_better(const attack_spell &best, int mana, int fail, double dam, bool any_mana)
{
	if (dam <= 0.0 || fail > 40) return FALSE;
	if (mana > p_ptr->csp && !any_mana) return FALSE;
	return best.slot < 0 || mana < best.mana;
}

// The cheapest known attack spell or class power the mana covers (any
// mana: whatever the mana) and that fails at most two times in five.
inline attack_spell cheapest_attack(bool any_mana = false)
{
	attack_spell best{ -1, 0, 0, 0.0, { 0 }, nullptr };
	if (p_ptr->realm1)
		for (int i = 0; i < INVEN_PACK; i++) {
			byte spells[MAX_REALM_SPELLS];
			int realm, n = own_book_spells(i, spells, &realm);
			for (int j = 0; j < n; j++) {
				int s = spells[j];
				if (!spell_okay(s, TRUE, realm)) continue;
				int mana = realm_info[realm][s].mana, fail = spell_chance(s, realm);
				if (!attack_better(best, mana, fail, 1.0, any_mana)) continue;
				double dam = spell_damage(realm, s);
				if (!attack_better(best, mana, fail, dam, any_mana)) continue;
				best = { i, j, mana, dam * (100 - fail) / 100.0, { (char)('a' + i), (char)('a' + j), 0 }, do_cmd_cast };
			}
		}
	// The class power menus' rows open at the character's level.
	for (const power_menu &k : power_menus) {
		char opener = 0;
		if (k.magic_key ? cp_ptr->magic_key != k.magic_key : !(opener = power_letter(k.power))) continue;
		for (int i = 0; i < k.count && i < 26 && k.table[i].min_lev <= p_ptr->lev; i++) {
			char info[MAGIC_POWER_INFO_LEN] = "";
			k.info(info, i);
			int mana = k.table[i].mana_cost, fail = magic_power_chance(&k.table[i]);
			double dam = damage_text(info, "損傷:");
			if (!attack_better(best, mana, fail, dam, any_mana)) continue;
			best = { 0, i, mana, dam * (100 - fail) / 100.0, { 0 }, k.command };
			int n = 0;
			if (opener) best.keys[n++] = opener;
			best.keys[n++] = (char)('a' + i);
		}
	}
	// The power mage's spells, by the damage their descriptions give.
	if (cp_ptr->magic_key == 8)
		for (int i = 0; i < spell_num && i < MAX_RANDOM_SPELLS; i++) {
			const random_spell_entry *s = &random_spells[i];
			if (!random_spell_aimed(s)) continue;
			int fail = spell_chance_random(s);
			double dam = damage_text(s->desc, "ダメージ:");
			if (!attack_better(best, s->mana, fail, dam, any_mana)) continue;
			best = { 0, i, s->mana, dam * (100 - fail) / 100.0, { (char)('a' + i / 10), (char)('a' + i % 10), 0 },
				do_cmd_powermage };
		}
	return best;
}

// A known spell whose description (as browsing the book shows it) says it
// slows the monsters, that the mana covers and that fails at most two times
// in five: its keys through the cast command; slot -1 for none.
inline attack_spell slowing_spell(void)
{
	attack_spell best{ -1, 0, 0, 0.0, { 0 }, nullptr };
	if (!p_ptr->realm1) return best;
	for (int i = 0; i < INVEN_PACK; i++) {
		byte spells[MAX_REALM_SPELLS];
		int realm, n = own_book_spells(i, spells, &realm);
		for (int j = 0; j < n; j++) {
			int s = spells[j];
			const spell_row *row = spell_row_find(realm, s);
			if (!row || !row->jdesc || !std::strstr(row->jdesc, "動きを遅く")) continue;
			if (!spell_okay(s, TRUE, realm) || spell_chance(s, realm) > 40 || realm_info[realm][s].mana > p_ptr->csp)
				continue;
			best = { i, j, realm_info[realm][s].mana, 0.0, { (char)('a' + i), (char)('a' + j), 0 }, do_cmd_cast };
			return best;
		}
	}
	return best;
}

// The base race of what killed a character: the monster's name without
// its ego's words ("...の<ego>", the longest that fits) and without the mark
// of a name seen while hallucinating; other causes as they stand.
inline std::string base_killer(std::string killer)
{
	auto ends_with = [&killer](const std::string &tail) {
		return killer.size() > tail.size() && killer.compare(killer.size() - tail.size(), tail.size(), tail) == 0;
	};
	if (ends_with("(?)")) killer.resize(killer.size() - 3);
	size_t cut = 0;
	for (int e = 1; e < max_re_idx; e++) {
		std::string tail = std::string("の") + (re_name + re_info[e].jname);
		if (re_name[re_info[e].jname] && tail.size() > cut && ends_with(tail)) cut = tail.size();
	}
	killer.resize(killer.size() - cut);
	return killer;
}

// The attack spell of this action (worked out once an action).
inline attack_spell &spell_now(void)
{
	static attack_spell a{ -1, 0, 0, 0.0, { 0 }, nullptr };
	return a;
}

// While the character may learn spells, the first it may learn from its
// books (a new one before raising a known one) is studied. TRUE when that
// took the turn.
inline bool study_spells(void)
{
	if (!p_ptr->realm1 || p_ptr->new_spells <= 0) return FALSE;
	for (int pass = 0; pass < 2; pass++)
		for (int i = 0; i < INVEN_PACK; i++) {
			byte spells[MAX_REALM_SPELLS];
			int realm, n = own_book_spells(i, spells, &realm);
			for (int j = 0; j < n; j++) {
				int s = spells[j];
				if (!spell_okay(s, FALSE, realm)) continue;
				if (pass == 0 && spell_set_has(spell_learned[realm], s)) continue;
				char keys[3] = { (char)('a' + i), (char)('a' + j), 0 };
				return keyed(keys, do_cmd_study);
			}
		}
	return FALSE;
}

// The nearest seen enemy in line of fire, 0 for none.
inline int in_line_of_fire(const std::vector<int> &enemies)
{
	int best = 0, best_d = MAX_RANGE + 1;
	for (int i : enemies) {
		const monster_type *m = &m_list[i];
		int d = distance(py, px, m->fy, m->fx);
		if (d < best_d && projectable(py, px, m->fy, m->fx)) best = i, best_d = d;
	}
	return best;
}

// Ammunition for the wielded launcher: INVEN_AMMO, a pack slot, or -1.
inline int ammunition(void)
{
	if (!inventory[INVEN_BOW].k_idx || !p_ptr->tval_ammo) return -1;
	if (inventory[INVEN_AMMO].k_idx && inventory[INVEN_AMMO].tval == p_ptr->tval_ammo) return INVEN_AMMO;
	for (int i = 0; i < INVEN_PACK; i++)
		if (inventory[i].k_idx && inventory[i].tval == p_ptr->tval_ammo) return i;
	return -1;
}

// The chance that a blow or a shot of the given skill hits a monster's
// armour.
inline double hit_chance(int chance, const monster_race *r)
{
	double hit = chance > 0 ? 1.0 - (r->ac * 3 / 4.0) / chance : 0.0;
	return std::max(0.12, std::min(0.95, hit));
}

// A monster's turns for each of the character's, by their speeds.
inline double monster_turns(const monster_type *m)
{
	int ms = MAX(0, MIN(m->mspeed, 199)), ps = MAX(0, MIN(p_ptr->pspeed, 199));
	return (double)extract_energy[ms] / MAX(1, extract_energy[ps]);
}

// The character's blows a turn against a monster: the chance to hit its
// armour times the weapon's average (bare hands count as 1d4).
inline double blow_damage(const monster_type *m)
{
	const object_type *w = &inventory[INVEN_WIELD];
	const monster_race *r = race_info_idx(m->r_idx, m->ego);
	double dice = w->k_idx ? w->dd * (w->ds + 1) / 2.0 + w->to_d : 2.5;
	int chance = p_ptr->skill_thn + (p_ptr->to_h + (w->k_idx ? w->to_h : 0)) * 3;
	return std::max(1, (int)p_ptr->num_blow) * hit_chance(chance, r) * std::max(1.0, dice + p_ptr->to_d);
}

// The character's shots a turn against a monster at its distance, with the
// wielded launcher and its ammunition: the launcher's multiplier on the
// ammunition's average, times the chance to hit; 0 with nothing to shoot.
inline double shot_damage(const monster_type *m)
{
	int ammo = ammunition();
	if (ammo < 0) return 0.0;
	const object_type *bow = &inventory[INVEN_BOW], *a = &inventory[ammo];
	const monster_race *r = race_info_idx(m->r_idx, m->ego);
	double dam = (a->dd * (a->ds + 1) / 2.0 + a->to_d + bow->to_d) * launcher_multiplier(bow);
	int chance = fire_chance(a, bow) - distance(py, px, m->fy, m->fx);
	return std::max(1, (int)p_ptr->num_fire) * hit_chance(chance, r) * std::max(1.0, dam);
}

// What the character has learnt of its attack spells against each race
// (by its messages): the share of the damage that goes through, 1 until a
// cast was resisted ("耐性がある": a third) or did nothing ("完全な耐性":
// none). Forgotten with each new character.
inline std::map<int, double> &spell_resists(void)
{
	static std::map<int, double> resists;
	return resists;
}

inline double spell_share(const monster_type *m)
{
	auto it = spell_resists().find(m->r_idx);
	return it == spell_resists().end() ? 1.0 : it->second;
}

// Reads the messages since the history's slot before for how a cast at m
// went.
inline void learn_resist(const monster_type *m, int before)
{
	int added = (message__next + MESSAGE_MAX - before) % MESSAGE_MAX;
	for (int i = 0; i < added && i < 20; i++) {
		const char *t = message_str(i);
		double share = std::strstr(t, "完全な耐性") || std::strstr(t, "効果がなかった") ? 0.0
		    : std::strstr(t, "耐性がある")                                          ? 1.0 / 3.0
		                                                                            : 1.0;
		if (share < spell_share(m)) spell_resists()[m->r_idx] = share;
	}
}

// The character's best attack from afar on a monster: its shots or its
// attack spell, and how many it has (the ammunition, the casts the mana
// covers). FALSE when neither does more than its blows.
inline bool ranged_attack(const monster_type *m, double *damage, int *uses)
{
	double blows = blow_damage(m), shot = shot_damage(m);
	const attack_spell &a = spell_now();
	double spell = a.slot >= 0 ? a.damage * spell_share(m) : 0.0;
	*damage = 0.0;
	*uses = 0;
	if (shot > blows && shot >= spell) {
		*damage = shot;
		*uses = inventory[ammunition()].number;
	} else if (spell > blows) {
		*damage = spell;
		*uses = p_ptr->csp / MAX(1, a.mana);
	}
	return *uses > 0;
}

// What the character deals a monster a turn: its blows, or its attack from
// afar when that does more.
inline double damage_given(const monster_type *m)
{
	double ranged;
	int uses;
	return ranged_attack(m, &ranged, &uses) ? ranged : blow_damage(m);
}

// A monster's blows against the character for each of the character's turns.
inline double damage_taken(const monster_type *m)
{
	const monster_race *r = race_info_idx(m->r_idx, m->ego);
	if (r->flags1 & RF1_NEVER_BLOW) return 0.0;
	double sum = 0.0;
	for (const monster_blow &b : r->blow) {
		if (!b.method) continue;
		sum += b.d_dice * (b.d_side + 1) / 2.0;
		// Poison goes on hurting for some turns after the blow.
		if ((b.effect == RBE_POISON || b.effect == RBE_DISEASE) && !p_ptr->resist_pois) sum += 5.0;
	}
	double hit = std::max(0.5, std::min(0.95, 0.95 - (p_ptr->ac + p_ptr->to_a) / 200.0));
	return sum * hit * monster_turns(m);
}

// A fight the character wins with half its health left: the turns its
// attacks need against the monster's health, times what the monster deals
// meanwhile. Shots and spells go first while they last, and the turns the
// monster takes to come close are free; blows follow. A monster far above
// the character's level is never taken on.
inline bool beatable(const monster_type *m)
{
	const monster_race *r = race_info_idx(m->r_idx, m->ego);
	if (r->level > p_ptr->lev + 2) return false;
	double blows = blow_damage(m), turns = m->hp / blows, free = 0.0, ranged;
	int uses;
	if (ranged_attack(m, &ranged, &uses)) {
		turns = m->hp <= uses * ranged ? m->hp / ranged : uses + (m->hp - uses * ranged) / blows;
		int dist = distance(py, px, m->fy, m->fx);
		if (dist > 1 && projectable(py, px, m->fy, m->fx)) free = (dist - 1) / std::max(0.1, monster_turns(m));
	}
	return std::max(0.0, turns - free) * damage_taken(m) < p_ptr->chp * 0.5;
}

// The enemy nearest in line of fire is shot at with the launcher when it is
// not adjacent or the shots do more than the character's blows, else the
// attack spell is cast at it when that does more than the blows: the
// nearest target is picked at the aim prompt ("*", then "t"). TRUE when
// that took the turn.
inline bool strike_from_afar(const std::vector<int> &enemies, double blows)
{
	int m = in_line_of_fire(enemies);
	if (!m) return FALSE;
	int dist = distance(py, px, m_list[m].fy, m_list[m].fx);
	command_dir = 0;
	int ammo = ammunition();
	if (ammo >= 0 && (dist > 1 || shot_damage(&m_list[m]) > blows)) {
		char keys[4] = { 0 };
		if (ammo == INVEN_AMMO) std::strcpy(keys, "*t");
		else keys[0] = (char)('a' + ammo), keys[1] = '*', keys[2] = 't';
		if (keyed(keys, do_cmd_fire)) return TRUE;
	}
	const attack_spell &a = spell_now();
	double spell = a.slot >= 0 ? a.damage * spell_share(&m_list[m]) : 0.0;
	if (spell <= 0.0 || (dist <= 1 && spell <= blows)) return FALSE;
	int before = message__next;
	bool took = keyed((std::string(a.keys) + "*t").c_str(), a.command);
	if (m_list[m].r_idx) learn_resist(&m_list[m], before);
	return took;
}

// A monster that never moves is left alone: it is walked round, never fought.
inline bool rooted(const monster_type *m)
{
	return (race_info_idx(m->r_idx, m->ego)->flags1 & RF1_NEVER_MOVE) != 0;
}

// The seen hostile monsters.
inline std::vector<int> seen_enemies(void)
{
	std::vector<int> v;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (!m->r_idx || !m->ml || is_friend(m) > 0) continue;
		// A rooted one counts only when it can reach the player.
		if (rooted(m) && distance(py, px, m->fy, m->fx) > 1) continue;
		v.push_back(i);
	}
	return v;
}

// A grid one step takes at once: open floor or stairs, no door, no rubble
// and nothing standing there.
inline bool plain_step(int y, int x)
{
	if (!open_grid(y, x) || cave[y][x].m_idx) return FALSE;
	int f = cave[y][x].mimic ? cave[y][x].mimic : cave[y][x].feat;
	return !(f >= FEAT_DOOR_HEAD && f <= FEAT_DOOR_TAIL) && f != FEAT_RUBBLE;
}

// The step away from the threats that leaves the nearest farthest; 0 for
// none better than standing.
inline int step_away(const std::vector<int> &threats)
{
	auto nearest = [&](int y, int x) {
		int best = 999;
		for (int i : threats) best = std::min(best, (int)distance(y, x, m_list[i].fy, m_list[i].fx));
		return best;
	};
	int best_d = 0, best = nearest(py, px);
	for (int d = 1; d <= 9; d++) {
		if (d == 5) continue;
		int y = py + ddy[d], x = px + ddx[d];
		if (!plain_step(y, x)) continue;
		int n = nearest(y, x);
		if (n > best) best = n, best_d = d;
	}
	return best_d;
}

// A step; a closed door on the way is opened, a stuck one bashed, and
// rubble dug.
inline void walk(int dir)
{
	command_dir = (s16b)dir;
	int y = py + ddy[dir], x = px + ddx[dir];
	int f = cave[y][x].feat;
	if (f == FEAT_RUBBLE && !cave[y][x].m_idx) {
		do_cmd_tunnel();
		return;
	}
	if (f >= FEAT_DOOR_HEAD && f <= FEAT_DOOR_TAIL && !cave[y][x].m_idx) {
		if (f < FEAT_DOOR_HEAD + 8) do_cmd_open();
		else do_cmd_bash();
		return;
	}
	do_cmd_walk(FALSE);
}

// Takes the stairs underfoot; TRUE when that took the turn or left the level.
// Running away, any stairs will do: a deeper level is better than a death
// on the stairs.
inline bool take_stairs(void)
{
	int f = cave[py][px].feat;
	if (f == FEAT_MORE) do_cmd_go_down();
	else if (f == FEAT_LESS) do_cmd_go_up();
	else return FALSE;
	return energy_use || p_ptr->leaving;
}

inline int nearest_of(const std::vector<int> &v, int y, int x)
{
	int best = 999;
	for (int i : v) best = std::min(best, (int)distance(y, x, m_list[i].fy, m_list[i].fx));
	return best;
}

// Pack slot i given to an item command (wield, quaff, eat) as its answer.
// TRUE when that took the turn.
inline bool use_pack_item(int i, void (*command)(void))
{
	char key[2] = { (char)('a' + i), 0 };
	return keyed(key, command);
}

// A light about to go out is changed for a fresh one of the same kind
// from the pack. TRUE when that took the turn.
inline bool fresh_light(void)
{
	const object_type *lit = &inventory[INVEN_LITE];
	if (!lit->k_idx || lit->timeout >= 100) return FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (o->k_idx != lit->k_idx || o->timeout < 100) continue;
		return use_pack_item(i, do_cmd_wield);
	}
	return FALSE;
}

// A potion that cures wounds is drunk when the character is close to death
// with a monster at it, or bleeding or poisoned. TRUE when that took the turn.
inline bool cure_wounds(bool pressed)
{
	if (p_ptr->chp * 100 >= p_ptr->mhp * 35 || !(pressed || p_ptr->poisoned || p_ptr->cut)) return FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (!o->k_idx || o->tval != TV_POTION || !k_info[o->k_idx].name) continue;
		std::string name = k_name + k_info[o->k_idx].name;
		if (name.rfind("Cure", 0) != 0 || name.find("Wounds") == std::string::npos) continue;
		return use_pack_item(i, do_cmd_quaff_potion);
	}
	return FALSE;
}

// A scroll that takes the character away (Phase Door, Teleportation) is
// read when it is hurt and cannot get away on foot from what is at it.
// TRUE when that took the turn.
inline bool escape_scroll(void)
{
	if (p_ptr->chp * 2 >= p_ptr->mhp || p_ptr->blind || p_ptr->confused || no_lite()) return FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (!o->k_idx || o->tval != TV_SCROLL || !k_info[o->k_idx].name || !k_info[o->k_idx].aware) continue;
		std::string name = k_name + k_info[o->k_idx].name;
		if (name != "Phase Door" && name != "Teleportation") continue;
		return use_pack_item(i, do_cmd_read_scroll);
	}
	return FALSE;
}

// Food is eaten once the character is hungry. TRUE when that took the turn.
inline bool eat_when_hungry(void)
{
	if (p_ptr->food >= 2000) return FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		if (!inventory[i].k_idx || inventory[i].tval != TV_FOOD) continue;
		return use_pack_item(i, do_cmd_eat_food);
	}
	return FALSE;
}

inline void wield_kit(void);

// A launcher in the pack that fires ammunition the pack holds is wielded
// once the wielded one has nothing left to fire. TRUE when that took the
// turn.
inline bool other_launcher(void)
{
	if (ammunition() >= 0) return FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		const object_type *o = &inventory[i];
		if (!o->k_idx || o->tval != TV_BOW) continue;
		int fires = launcher_ammo(o->sval);
		for (int j = 0; j < INVEN_PACK; j++)
			if (fires && inventory[j].k_idx && inventory[j].tval == fires) return use_pack_item(i, do_cmd_wield);
	}
	return FALSE;
}

// A seen grid holding ammunition the launcher fires.
inline bool ammunition_at(int y, int x)
{
	if (!p_ptr->tval_ammo || !inventory[INVEN_BOW].k_idx) return FALSE;
	for (s16b o = cave[y][x].o_idx; o > 0 && o < o_max; o = o_list[o].next_o_idx)
		if (o_list[o].marked && o_list[o].tval == p_ptr->tval_ammo) return TRUE;
	return FALSE;
}

// A seen grid holding a light weapon for a character who fights with its
// bare hands and has no art of them.
inline bool weapon_at(int y, int x)
{
	if (inventory[INVEN_WIELD].k_idx || (race_class_flags1() & PR1_MONK_SPECIAL)) return FALSE;
	for (s16b o = cave[y][x].o_idx; o > 0 && o < o_max; o = o_list[o].next_o_idx) {
		const object_type *w = &o_list[o];
		bool melee = w->tval == TV_HAFTED || w->tval == TV_POLEARM || w->tval == TV_SWORD || w->tval == TV_AXE;
		if (w->marked && melee && w->weight <= 150) return TRUE;
	}
	return FALSE;
}

inline bool worth_taking(int y, int x)
{
	return ammunition_at(y, x) || weapon_at(y, x);
}

// Ammunition the launcher fires is picked up from where it fell, and a
// weapon lying about by a character with none (wielded at once, or put
// away when its class cannot use it well). TRUE when that took the turn.
inline bool gather_kit(void)
{
	level_memory &mem = level_state();
	if (mem.pickups > 100) return FALSE;
	if (worth_taking(py, px)) {
		mem.pickups++;
		bool weapon = weapon_at(py, px);
		bool took = keyed("", [] { do_cmd_stay(TRUE); });
		if (weapon) wield_kit();
		return took;
	}
	int d = step_towards([](int y, int x) { return worth_taking(y, x) && !cave[y][x].m_idx; });
	if (!d) return FALSE;
	mem.pickups++;
	walk(d);
	return energy_use != 0;
}

// The necromancer's undead form, which the status shows: its health falls
// every turn until it has made its kills.
inline bool undead_form(void)
{
	return (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) != 0;
}

// One action of the policy; sets energy_use.
inline void act(int &level_actions)
{
	energy_use = 0;
	note_seen();
	weigh_burden();
	// Health lost since the last action with nothing in sight, or a blow
	// from something unseen told: something unseen is at it.
	level_memory &seen_mem = level_state();
	s16b &last_hp = seen_mem.last_hp;
	bool unseen_harm = p_ptr->chp < last_hp && (!(p_ptr->poisoned || p_ptr->cut) ||
	                                               struck_unseen_since(seen_mem.msg_next, seen_mem.msg_count));
	last_hp = p_ptr->chp;
	seen_mem.msg_next = message__next;
	seen_mem.msg_count = newest_repeats();
	spell_now() = cheapest_attack();
	if (fresh_light() || eat_when_hungry() || other_launcher()) return;
	// Going back and forth between two grids for long is given up: the
	// level is left.
	level_memory &mem = level_state();
	int grid = py * MAX_WID + px;
	if (grid == mem.at[1] && grid != mem.at[0]) mem.back_and_forth++;
	else if (grid != mem.at[0]) mem.back_and_forth = 0;
	mem.at[1] = mem.at[0];
	mem.at[0] = grid;
	if (mem.back_and_forth > 40) {
		energy_use = 100;
		p_ptr->leaving = TRUE;
		return;
	}
	std::vector<int> enemies = seen_enemies();
	if (!enemies.empty()) unseen_harm = false;
	bool hurt = p_ptr->chp * 10 < p_ptr->mhp * 6 && !undead_form();
	// Threats: what it cannot beat (a sleeping one only when close), and,
	// while hurt, whatever is awake; the rest is prey.
	std::vector<int> threats, prey;
	bool awake_near = false;
	int pack = 0;
	for (int i : enemies)
		if (!m_list[i].csleep && !rooted(&m_list[i]) && distance(py, px, m_list[i].fy, m_list[i].fx) <= 5) pack++;
	// Afraid, it cannot strike; three awake at once are too many.
	bool outmatched = p_ptr->afraid || pack >= 3;
	for (int i : enemies) {
		const monster_type *m = &m_list[i];
		int dist = distance(py, px, m->fy, m->fx);
		bool awake = !m->csleep && !rooted(m);
		if (awake && dist <= 6) awake_near = true;
		if (rooted(m) || !beatable(m) || (outmatched && awake && dist <= 6)) {
			if (dist <= (m->csleep ? 2 : 6)) threats.push_back(i);
		} else if (hurt && awake && dist <= 6) {
			threats.push_back(i);
		} else {
			prey.push_back(i);
		}
	}
	bool pressed = false;
	for (int i : enemies)
		if (!rooted(&m_list[i]) && distance(py, px, m_list[i].fy, m_list[i].fx) <= 1) pressed = true;
	if (cure_wounds(pressed)) return;
	// Spells are learned while nothing awake is close.
	if (!awake_near && study_spells()) return;
	if (!threats.empty()) {
		// The stairs are the way out; one faster than the character, or one
		// it is cornered by, is fought where it stands.
		if (take_stairs()) return;
		int now = nearest_of(threats, py, px);
		int d = step_towards([](int y, int x) { return cave[y][x].feat == FEAT_MORE || cave[y][x].feat == FEAT_LESS; });
		if (d && nearest_of(threats, py + ddy[d], px + ddx[d]) < MIN(now, 2)) d = 0;
		if (d && !plain_step(py + ddy[d], px + ddx[d])) d = 0;
		if (!d) d = step_away(threats);
		bool faster = false;
		for (int i : threats)
			if (distance(py, px, m_list[i].fy, m_list[i].fx) <= 1 && !rooted(&m_list[i]) && m_list[i].mspeed >= p_ptr->pspeed + 5)
				faster = true;
		if (d && !faster) {
			walk(d);
			if (energy_use) return;
		}
		if (pressed && escape_scroll()) return;
	}
	// With no attack spell, a spell that slows the monsters is cast at an
	// awake one close by and in line of fire: a song once (it goes on
	// while the mana lasts), another spell at one not yet slowed.
	if (spell_now().slot < 0) {
		std::vector<int> awake;
		for (int i : enemies)
			if (!m_list[i].csleep && !rooted(&m_list[i]) && distance(py, px, m_list[i].fy, m_list[i].fx) <= 5) awake.push_back(i);
		int m = in_line_of_fire(awake);
		attack_spell slow = m ? slowing_spell() : attack_spell{ -1, 0, 0, 0.0, { 0 }, nullptr };
		bool song = slow.slot >= 0 && own_book_realm(slow.slot) == REALM_MUSIC;
		bool slowed = song ? p_ptr->class_extra[CLASS_EXTRA_SONG] != 0
		                   : m && m_list[m].mspeed < race_info_idx(m_list[m].r_idx, m_list[m].ego)->speed;
		if (slow.slot >= 0 && !slowed) {
			command_dir = 0;
			if (keyed((std::string(slow.keys) + "*t").c_str(), slow.command)) return;
		}
	}
	// With an attack from afar, a slower enemy beside the character is
	// stepped back from, to be shot or cast at again.
	for (int i : prey) {
		const monster_type *m = &m_list[i];
		double ranged;
		int uses;
		if (m->csleep || distance(py, px, m->fy, m->fx) > 1 || monster_turns(m) >= 1.0) continue;
		if (!ranged_attack(m, &ranged, &uses)) continue;
		int d = step_away({ i });
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// What is in line of fire is shot or cast at; an adjacent monster is
	// struck, unless fear forbids it.
	std::vector<int> targets;
	for (int i : enemies)
		if (!rooted(&m_list[i]) && (!m_list[i].csleep || std::find(prey.begin(), prey.end(), i) != prey.end()))
			targets.push_back(i);
	if (int m = in_line_of_fire(targets)) {
		if (strike_from_afar(targets, blow_damage(&m_list[m]))) return;
	}
	for (int i : enemies) {
		if (p_ptr->afraid) break;
		const monster_type *m = &m_list[i];
		if (distance(py, px, m->fy, m->fx) > 1) continue;
		for (int d = 1; d <= 9; d++)
			if (py + ddy[d] == m->fy && px + ddx[d] == m->fx) {
				walk(d);
				if (energy_use) return;
			}
	}
	// Struck by what it cannot see, it does not stay: it makes for the
	// stairs and leaves.
	if (unseen_harm) {
		if (take_stairs()) return;
		int d = step_towards([](int y, int x) { return cave[y][x].feat == FEAT_MORE || cave[y][x].feat == FEAT_LESS; });
		if (!d) d = step_towards([](int y, int x) { return !known(y, x); });
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// Rest to full health and mana before going on, while nothing awake is
	// close.
	// An undead form loses health every turn until its kills are made:
	// resting only shortens it.
	bool casts = p_ptr->csp < p_ptr->msp && cheapest_attack(true).slot >= 0;
	if ((p_ptr->chp < p_ptr->mhp || casts) && !awake_near && !undead_form()) {
		resting = 1;
		energy_use = 100;
		return;
	}
	if (!awake_near && gather_kit()) return;
	if (!prey.empty() && enemies.size() < 5) {
		int d = step_towards([](int y, int x) {
			int m = cave[y][x].m_idx;
			return m > 0 && m_list[m].ml && is_friend(&m_list[m]) <= 0 && !rooted(&m_list[m]) && beatable(&m_list[m]);
		});
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// A swarm is not fought: the level is done; so is one that has lasted
	// long enough with a way on known.
	auto stair = [](int y, int x) { return cave[y][x].feat == FEAT_MORE || cave[y][x].feat == FEAT_LESS; };
	bool on_stair = stair(py, px);
	bool done = level_actions > 1200 || enemies.size() >= 5 || (level_actions > 400 && (on_stair || step_towards(stair)));
	if (!done) {
		int d = step_towards([](int y, int x) { return !known(y, x); });
		if (d) {
			walk(d);
			if (energy_use) return;
		}
	}
	// The level is done: its stairs, down on levels 1 and 2 once the
	// character's level is above the dungeon's, else up.
	int want = dun_level < 3 && p_ptr->lev > dun_level ? FEAT_MORE : FEAT_LESS;
	if (cave[py][px].feat == want && take_stairs()) return;
	int d = step_towards([want](int y, int x) { return cave[y][x].feat == want; });
	if (!d) d = step_towards(stair);
	// A way to the stairs that never arrives is given up.
	if (d && ++level_state().stair_steps > 400) d = 0;
	if (d) {
		walk(d);
		if (energy_use) return;
	}
	if (take_stairs()) return;
	// No way on from what can be reached: each dead end is searched for a
	// hidden door, and then the level is left as a scroll of teleport level
	// would leave it.
	std::vector<char> &searched = searched_grids();
	if (level_state().stair_steps > 400) std::fill(searched.begin(), searched.end(), 10);
	char &here = searched[(size_t)py * MAX_WID + px];
	if (dead_end(py, px) && here < 10) {
		here++;
		do_cmd_search();
		if (energy_use) return;
	}
	d = step_towards([&searched](int y, int x) { return dead_end(y, x) && searched[(size_t)y * MAX_WID + x] < 10; });
	if (d) {
		walk(d);
		if (energy_use) return;
	}
	energy_use = 100;
	p_ptr->leaving = TRUE;
}

// A careful player wields its kit and lights a torch first; a weapon the
// class cannot use well is put away: bare hands do better.
inline void wield_kit(void)
{
	for (int tries = 0; tries < INVEN_PACK; tries++) {
		int pick = -1;
		for (int i = 0; i < INVEN_PACK && pick < 0; i++) {
			const object_type *o = &inventory[i];
			if (!o->k_idx || o->tval == TV_SHOT || o->tval == TV_ARROW || o->tval == TV_BOLT) continue;
			int slot = wield_slot(o);
			if (slot >= INVEN_WIELD && slot < INVEN_TOTAL && !inventory[slot].k_idx) pick = i;
		}
		if (pick < 0) break;
		(void)use_pack_item(pick, do_cmd_wield);
	}
	p_ptr->update |= PU_BONUS;
	handle_stuff();
	if (p_ptr->icky_wield && inventory[INVEN_WIELD].k_idx) {
		(void)inven_takeoff(INVEN_WIELD, 255, FALSE);
		p_ptr->update |= PU_BONUS;
		handle_stuff();
	}
}

// Plays one character of class c at seed until level 5, death or the
// actions are spent.
inline result run(int c, u32b seed, int max_actions)
{
	result r{};
	bool kept_more = auto_more, kept_stairs = confirm_stairs;
	auto_more = TRUE;
	confirm_stairs = FALSE;
	if (!make_character(c, seed)) {
		r.killer = "(no character)";
		return r;
	}
	wield_kit();
	spell_resists().clear();
	character_generated = TRUE;
	character_dungeon = TRUE;
	alive = TRUE;
	death = FALSE;
	new_level(1);
	int level_actions = 0;
	for (long passes = 0; r.actions < max_actions && passes < 40L * max_actions; passes++) {
		int speed = MAX(0, MIN(p_ptr->pspeed, 199));
		p_ptr->energy += extract_energy[speed];
		while (p_ptr->energy >= 100 && !death && !p_ptr->leaving) {
			if (p_ptr->paralyzed || p_ptr->stun >= 100) {
				energy_use = 100;
			} else {
				p_ptr->paralysis_spent = FALSE;
				resting = 0;
				act(level_actions);
				r.rests += resting != 0;
				r.actions++;
				level_actions++;
				if (!energy_use) energy_use = 100; // nothing taken: the turn passes
			}
			p_ptr->energy -= energy_use;
			handle_stuff();
		}
		if (death) break;
		if (!p_ptr->leaving) {
			process_monsters();
			handle_stuff();
		}
		if (death) break;
		if (!p_ptr->leaving) {
			process_world();
			handle_stuff();
		}
		if (death) break;
		if (p_ptr->leaving) {
			int d = dun_level;
			if (d < 1) d = 1;
			if (d > 3) d = 3;
			new_level(d);
			level_actions = 0;
		}
		turn++;
		if (p_ptr->lev >= 5) break;
	}
	r.level = p_ptr->lev;
	r.depth = dun_level;
	r.reached = p_ptr->lev >= 5;
	r.died = death;
	if (death) r.killer = died_from;
	character_generated = FALSE;
	auto_more = kept_more;
	confirm_stairs = kept_stairs;
	return r;
}

} // namespace careful

