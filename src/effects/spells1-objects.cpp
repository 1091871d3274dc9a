// Projections on the objects lying on a grid: which kinds destroy which
// objects, chests opened by door and trap removal, identification, raising
// corpses, and the small projections of shattered potions.
#include "effects/spells1.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/make.h"
#include "core/clock.h"
#include "player/player.h"

namespace {

// The undead egos a raised corpse may walk with.
constexpr int raise_ego[10] = { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 };

// The demon a corpse of that level may call up, by ten-level steps from 10.
constexpr cptr raise_demon_names[] = { "Manes", "Tengu", "Imp", "Arch-vile", "Bodak", "Erynies", "Vrock", "Hezrou",
	"Glabrezu", "Nalfeshnee", "Marilith", "Nycadaemon" };

// What one kind does to one object.
struct po_result {
	// An object can be marked for destruction and immune at once; project_o then reports it as
	// unaffected.
	bool destroy; // the kind destroys it
	bool ignore; // its flags make it immune
	cptr note; // said after its name when it goes
};

// TRUE when any bit of the mask is set, so a mask of 0 gives FALSE for every object.
bool has3(const object_type *o_ptr, u32b flag)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	return (f3 & flag) != 0;
}

// An object that does not hate the element leaves res untouched. One that does overwrites all
// three fields, so after two calls in a row the last element that matched decides the note and the
// immunity.
void po_element(po_result &res, const object_type *o_ptr, bool (*hates)(const object_type *), u32b ignore, cptr note)
{
	if (!hates(o_ptr)) return;
	res.destroy = TRUE;
	res.note = note;
	res.ignore = has3(o_ptr, ignore);
}

bool is_corpse(const object_type *o_ptr)
{
	return o_ptr->tval == TV_CORPSE;
}

// A positive pval is a chest still locked; the sign is flipped, so 5 becomes -5 and a second call
// does nothing. The result is TRUE only for a chest the player has marked, though others are
// opened as well.
bool po_unlock_chest(object_type *o_ptr)
{
	if (o_ptr->tval != TV_CHEST || o_ptr->pval <= 0) return FALSE;
	o_ptr->pval = -o_ptr->pval;
	object_known(o_ptr);
	if (!o_ptr->marked) return FALSE;
	msg_print("カチッと音がした！");
	return TRUE;
}

void po_identify(int o_idx, bool fully)
{
	object_type *o_ptr = &o_list[o_idx];
	object_aware(o_ptr);
	object_known(o_ptr);
	if (fully) o_ptr->ident |= IDENT_MENTAL;
	// Hands the hook the floor index negated.
	process_hooks(HOOK_IDENTIFY, "(d)", -o_idx);
}

int raise_status(int who)
{
	return who == WHO_PLAYER ? MSTATUS_PET : MSTATUS_ENEMY;
}

// Brings the race stored in pval2 back under a random undead ego. The caller destroys the corpse
// whether or not this succeeds.
void po_raise(const object_type *o_ptr, int who)
{
	int r_idx = o_ptr->pval2;
	if (r_idx <= 0 || r_idx >= max_r_idx) return;
	// Starting from -1 makes the bounds check reject the position if the search leaves it unset.
	int y = -1, x = -1;
	get_pos_player(7, &y, &x);
	if (!in_bounds_full(y, x)) return;
	if (place_monster_one(y, x, r_idx, raise_ego[Rand_div(10)], FALSE, raise_status(who)))
		msg_print("モンスターが墓からよみがえった！");
}

void po_raise_demon(const object_type *o_ptr, int who, int y, int x)
{
	int r_idx = o_ptr->pval2;
	if (r_idx <= 0 || r_idx >= max_r_idx) return;
	int level = r_info[r_idx].level;
	// A corpse 30 levels above the player succeeds on a randint of 31 or more, 70 in 100. One at
	// or below the player's level never fails.
	if (level - p_ptr->lev >= randint(100)) return;

	// Levels below 10 take the first name, 10 to 17 the second, 18 to 25 the third, and from 90 on
	// the last. The cap of 11 keeps higher levels inside the table.
	int step = (level < 10) ? 0 : MIN(11, (level - 10) / 8 + 1);
	int demon = test_monster_name(raise_demon_names[step]);
	if (demon && place_monster_one(y, x, demon, 0, FALSE, raise_status(who)))
		msg_print("デーモンが地獄から現れた！");
}

// Fills res for kind typ and the object; raising and identifying happen
// here, before the object is judged.
po_result po_kind(int typ, int o_idx, int who, int y, int x, bool *obvious)
{
	object_type *o_ptr = &o_list[o_idx];
	po_result res{ FALSE, FALSE, nullptr };

	switch (typ) {
	case GF_ELEC: po_element(res, o_ptr, hates_elec, TR3_IGNORE_ELEC, "壊れてしまった！"); break;
	case GF_ACID: po_element(res, o_ptr, hates_acid, TR3_IGNORE_ACID, "融けてしまった！"); break;
	case GF_COLD: po_element(res, o_ptr, hates_cold, TR3_IGNORE_COLD, "砕け散ってしまった！"); break;
	case GF_FIRE: po_element(res, o_ptr, hates_fire, TR3_IGNORE_FIRE, "燃えてしまった！"); break;
	// Both elements are tried, so an object that hates both ends with the words and the ignore
	// flag of electricity.
	case GF_PLASMA:
		po_element(res, o_ptr, hates_fire, TR3_IGNORE_FIRE, "燃えてしまった！");
		po_element(res, o_ptr, hates_elec, TR3_IGNORE_ELEC, "壊れてしまった！");
		break;
	case GF_METEOR:
		po_element(res, o_ptr, hates_fire, TR3_IGNORE_FIRE, "燃えてしまった！");
		po_element(res, o_ptr, hates_cold, TR3_IGNORE_COLD, "砕け散ってしまった！");
		break;
	case GF_SHARDS:
	case GF_SOUND:
	case GF_FORCE:
	// The mask of 0 means that ignoring cold does not help against these blows; object_protected
	// can still save the object.
	case GF_ICE: po_element(res, o_ptr, hates_cold, 0, "砕け散ってしまった！"); break;
	case GF_MANA: res = { TRUE, FALSE, "壊れてしまった！" }; break;
	case GF_CHAOS: {
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		// Chaos destroys whatever it touches, and the resistance flag alone counts as immunity.
		res = { TRUE, (f2 & TR2_RES_CHAOS) != 0, "壊れてしまった！" };
		break;
	}
	case GF_HOLY_FIRE:
	case GF_HELL_FIRE:
		if (o_ptr->ident & IDENT_CURSED) res = { TRUE, FALSE, "壊れてしまった！" };
		break;
	case GF_DISINTEGRATE: res = { TRUE, FALSE, "蒸発してしまった！" }; break;
	case GF_KILL_DOOR:
	case GF_KILL_TRAP:
		if (po_unlock_chest(o_ptr)) *obvious = TRUE;
		break;
	case GF_IDENTIFY: po_identify(o_idx, FALSE); break;
	case GF_STAR_IDENTIFY: po_identify(o_idx, TRUE); break;
	case GF_RAISE:
		if (!is_corpse(o_ptr)) break;
		po_raise(o_ptr, who);
		// The note stays null, so a corpse used up by the raising goes without a message.
		res.destroy = TRUE;
		break;
	case GF_RAISE_DEMON:
		if (!is_corpse(o_ptr)) break;
		po_raise_demon(o_ptr, who, y, x);
		res.destroy = TRUE;
		break;
	}
	return res;
}

} // namespace

// Walks the pile of the grid, lets po_kind judge each object and destroys those it marks. Returns
// TRUE when the player had a marked object affected, or heard a chest open.
bool project_o(int who, int, int y, int x, int, int typ)
{
	if (!in_bounds_full(y, x)) return FALSE;
	bool obvious = FALSE;
	// Counts the steps so that a pile linked in a circle cannot hold the loop forever.
	int guard = 0;

	for (s16b this_o_idx = cave[y][x].o_idx, next_o_idx; this_o_idx; this_o_idx = next_o_idx) {
		if (this_o_idx < 0 || this_o_idx >= o_max || ++guard > o_max) break;
		object_type *o_ptr = &o_list[this_o_idx];
		// Read before the object is judged, since a deletion would take the link with it.
		next_o_idx = o_ptr->next_o_idx;

		po_result res = po_kind(typ, this_o_idx, who, y, x, &obvious);
		if (!res.destroy) continue;

		char o_name[80] = "";
		bool seen = o_ptr->marked != 0;
		if (seen) {
			obvious = TRUE;
			// The name has to be made while the object exists; the messages below use it.
			object_desc(o_name, o_ptr, FALSE, 0);
		}
		if (object_protected(o_ptr) || res.ignore) {
			if (seen) msg_format("%sは影響を受けない！", o_name);
			continue;
		}
		if (seen && res.note) msg_format("%sは%s", o_name, res.note);

		// Copied out ahead of the deletion for the potion test.
		int tval = k_info[o_ptr->k_idx].tval, sval = k_info[o_ptr->k_idx].sval;
		// The potion must be gone before it bursts: the burst projects on items too and comes back
		// to this grid, where it would otherwise meet the same potion again.
		delete_object_idx(this_o_idx);
		if (tval == TV_POTION || tval == TV_POTION2) potion_smash_effect(who, y, x, sval);
		lite_spot(y, x);
	}
	return obvious;
}

namespace {

struct smash_row {
	int typ;
	int dice, sides; // damage damroll(dice, sides); 0 dice for none
	// A negative radius stands for no projection at all.
	int rad;
	// Handed back by potion_smash_effect as its result, independent of what the projection does.
	bool ident;
};

// Maps the sval of a broken potion to the burst it makes. Rows with no dice project with 0 damage
// and rely on the kind itself; 5 dice of 1 side are a fixed 5.
smash_row smash_effect(int sval)
{
	switch (sval) {
	case 0:
	case 1:
	case 2:
	case 5:
	case 13:
	case 16:
	case 17:
	case 18:
	case 19:
	case 20:
	case 21: return { 0, 0, 0, -1, TRUE };
	case 4: return { GF_OLD_SLOW, 5, 1, 2, TRUE };
	case 6: return { GF_POIS, 3, 1, 2, TRUE };
	case 7: return { GF_DARK, 0, 0, 2, TRUE };
	case 9: return { GF_OLD_CONF, 0, 0, 2, TRUE };
	case 11: return { GF_OLD_SLEEP, 0, 0, 2, TRUE };
	case 15:
	case 22: return { GF_SHARDS, 25, 25, 2, TRUE };
	case 23: return { GF_DEATH_RAY, 0, 0, 1, TRUE };
	case 29: return { GF_OLD_SPEED, 0, 0, 2, FALSE };
	case 34: return { GF_OLD_HEAL, 2, 3, 2, FALSE };
	case 35: return { GF_OLD_HEAL, 4, 3, 2, FALSE };
	case 36:
	case 61: return { GF_OLD_HEAL, 6, 3, 2, FALSE };
	case 37: return { GF_OLD_HEAL, 10, 10, 2, FALSE };
	case 38:
	case 39: return { GF_OLD_HEAL, 50, 50, 1, FALSE };
	case 40: return { GF_MANA, 10, 10, 1, FALSE };
	default:
		// These potions break without a burst and without a TRUE result. Svals named nowhere, such
		// as 3 or 54, go on to the last row, which projects kind 0 with no damage.
		if ((sval >= 24 && sval <= 28) || (sval >= 30 && sval <= 33) || (sval >= 41 && sval <= 53) ||
		    (sval >= 55 && sval <= 60) || sval == 62 || sval == 63)
			return { 0, 0, 0, -1, FALSE };
		return { 0, 0, 0, 2, FALSE };
	}
}

} // namespace

// Can set off a chain: the projection reaches objects in its radius, and a potion destroyed there
// bursts through project_o in turn.
bool potion_smash_effect(int who, int y, int x, int sval)
{
	smash_row row = smash_effect(sval);
	if (row.rad < 0) return row.ident;

	int dam = row.dice ? damroll(row.dice, row.sides) : 0;
	project(who, row.rad, y, x, dam, row.typ, PROJECT_JUMP | PROJECT_ITEM | PROJECT_KILL);
	return row.ident;
}
