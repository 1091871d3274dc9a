// Monster traps set by the player: a trap kit loaded with missiles, potions,
// scrolls or a magic device, both lying on a grid of the monster-trap
// feature. A monster stepping there may notice and disarm the trap, or it is
// hit: the missiles fly, or the load is used on it.
//
// The grid's special names the loaded stack and special2 the kit; both are
// checked against the grid's own pile before they are used, since the
// object list may have been compacted or the level read from a file since
// the trap was set.
//
// Holds: the item filters, setting a trap and springing one; the uses of
// each kind of load are in traps-monster-loads.
#include "map/traps.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/target.h"

// Kit svals: what each loads.
#define KIT_SHOTS 1
#define KIT_ARROWS 2
#define KIT_BOLTS 3
#define KIT_POTIONS 4
#define KIT_SCROLLS 5
#define KIT_DEVICES 6

// The kits that rearm themselves take this many missiles or potions.
#define KIT_AUTOMATIC_LOAD 99

bool item_tester_hook_potion(object_type *o_ptr)
{
	return o_ptr->tval == TV_POTION || o_ptr->tval == TV_POTION2;
}

// A rod can go into a kit only as a body with a tip: the tip says which
// effect it gives and the body holds the mana for it.
bool item_tester_hook_device(object_type *o_ptr)
{
	return (o_ptr->tval == TV_ROD_MAIN && o_ptr->pval) || o_ptr->tval == TV_STAFF || o_ptr->tval == TV_WAND;
}

// ---------------------------------------------------------------------------
// Setting a trap

namespace {

// Sets the item filter for the kit's load; FALSE for a kit of no known kind.
bool load_filter(int kit_sval)
{
	switch (kit_sval) {
	case KIT_SHOTS: item_tester_tval = TV_SHOT; return TRUE;
	case KIT_ARROWS: item_tester_tval = TV_ARROW; return TRUE;
	case KIT_BOLTS: item_tester_tval = TV_BOLT; return TRUE;
	case KIT_POTIONS: item_tester_hook = item_tester_hook_potion; return TRUE;
	case KIT_SCROLLS: item_tester_tval = TV_SCROLL; return TRUE;
	case KIT_DEVICES: item_tester_hook = item_tester_hook_device; return TRUE;
	default: return FALSE;
	}
}

// How many of the load the kit takes at most.
int load_most(const object_type *kit)
{
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(kit, &f1, &f2, &f3, &f4, &f5, &esp);
	if (kit->sval == KIT_DEVICES) return 1;
	int most = 1;
	if ((f3 & TR3_XTRA_SHOTS) && kit->pval > 0) most = kit->pval + 1;
	if (f2 & (TRAP2_AUTOMATIC_5 | TRAP2_AUTOMATIC_99)) most = KIT_AUTOMATIC_LOAD;
	return most;
}

bool grid_takes_trap(int y, int x)
{
	const cave_grid *c_ptr = &cave[y][x];
	u32b flags = f_info[c_ptr->feat].flags1;
	if (!(flags & FF1_FLOOR) || (flags & FF1_PERMANENT)) return FALSE;
	return c_ptr->feat != FEAT_MON_TRAP && !c_ptr->o_idx;
}

} // namespace

void do_cmd_set_trap(void)
{
	if (p_ptr->blind) {
		msg_print("目が見えない。");
		return;
	}
	if (no_lite()) {
		msg_print("暗いところで罠を仕掛けるのは危険だ。");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて罠を仕掛けられない。");
		return;
	}
	if (!grid_takes_trap(py, px)) {
		msg_print("ここには罠を仕掛けられない。");
		return;
	}

	int item_kit;
	item_tester_tval = TV_TRAPKIT;
	if (!get_item(&item_kit, "どのトラップ・キットを使用しますか? ", "トラップ・キットがない。", USE_INVEN)) return;
	if (item_kit < 0 || item_kit >= INVEN_PACK) return;
	object_type kit = inventory[item_kit];

	if (!load_filter(kit.sval)) msg_print("Unknown trapping kit type!");
	int item_load;
	if (!get_item(&item_load, "何を仕掛けますか? ", "罠に仕掛けるアイテムがない。", USE_INVEN)) return;
	if (item_load < 0 || item_load >= INVEN_PACK) return;
	object_type *load_ptr = &inventory[item_load];

	int most = load_most(&kit);
	int have = load_ptr->number;
	// The kit itself cannot also be its own load.
	if (item_load == item_kit) have--;
	if (most > have) most = have;
	if (most < 1) return;
	int num = 1;
	if (kit.sval != KIT_DEVICES) {
		char prompt[40];
		strnfmt(prompt, sizeof(prompt), "いくつ(1-%d)? ", most);
		num = get_quantity(prompt, most);
		if (num <= 0) return;
	}

	energy_use = 100;

	object_type load = *load_ptr;
	load.number = (byte)num;
	// A stack of wands shares its charges: the loaded ones take their part.
	s16b charges = 0;
	if (load_ptr->tval == TV_WAND && load_ptr->number) charges = (s16b)(load_ptr->pval * num / load_ptr->number);
	if (load_ptr->tval == TV_WAND) load.pval = charges;
	s16b load_idx = floor_carry(py, px, &load);
	if (!load_idx) return;
	kit.number = 1;
	s16b kit_idx = floor_carry(py, px, &kit);
	if (!kit_idx) {
		delete_object_idx(load_idx);
		return;
	}
	cave[py][px].special = load_idx;
	cave[py][px].special2 = kit_idx;

	inven_item_increase(item_kit, -1);
	inven_item_describe(item_kit);
	if (load_ptr->tval == TV_WAND && num < load_ptr->number) load_ptr->pval -= charges;
	inven_item_increase(item_load, -num);
	inven_item_describe(item_load);
	// The higher slot first, so that the lower one does not move under it.
	(void)inven_item_optimize(item_kit > item_load ? item_kit : item_load);
	if (item_kit != item_load) (void)inven_item_optimize(item_kit > item_load ? item_load : item_kit);

	cave_set_feat(py, px, FEAT_MON_TRAP);
}

// ---------------------------------------------------------------------------
// Springing a trap

namespace {

// The state of one springing.
struct trap_spring {
	int m_idx;
	int y, x;
	object_type *kit;
	s16b kit_idx;
	object_type *load;
	s16b load_idx;
	u32b f1, f2, f3;
	bool dead;
	bool remove; // the load ran out
	char m_name[MONSTER_DESC_MAX];
};

// The object of the index when it lies on (y, x), else none.
object_type *pile_object(s16b o_idx, int y, int x)
{
	if (o_idx <= 0 || o_idx >= o_max) return nullptr;
	object_type *o_ptr = &o_list[o_idx];
	if (!o_ptr->k_idx || o_ptr->held_m_idx || o_ptr->iy != y || o_ptr->ix != x) return nullptr;
	return o_ptr;
}

// Finds the kit and the load of the trap on (y, x): the grid's indices when
// they still name objects of the pile, else the pile's kit and the first
// other object in it. FALSE when the trap has no kit or no load left.
bool find_trap_objects(trap_spring &t)
{
	cave_grid *c_ptr = &cave[t.y][t.x];
	t.kit_idx = c_ptr->special2;
	t.kit = pile_object(t.kit_idx, t.y, t.x);
	if (t.kit && t.kit->tval != TV_TRAPKIT) t.kit = nullptr;
	t.load_idx = c_ptr->special;
	t.load = t.load_idx != t.kit_idx ? pile_object(t.load_idx, t.y, t.x) : nullptr;

	s16b next = 0;
	for (s16b o_idx = c_ptr->o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max && !(t.kit && t.load);
	     o_idx = next, guard++) {
		object_type *o_ptr = &o_list[o_idx];
		next = o_ptr->next_o_idx;
		if (!t.kit && o_ptr->tval == TV_TRAPKIT && o_idx != t.load_idx) {
			t.kit = o_ptr;
			t.kit_idx = o_idx;
		} else if (!t.load && o_idx != t.kit_idx) {
			t.load = o_ptr;
			t.load_idx = o_idx;
		}
	}
	if (t.kit && t.load && t.kit_idx == t.load_idx) t.load = nullptr;
	if (t.kit) c_ptr->special2 = t.kit_idx;
	if (t.load) c_ptr->special = t.load_idx;
	return t.kit && t.load;
}

// The trap goes; kit and load stay on the grid as ordinary objects.
void remove_trap(int y, int x)
{
	cave_set_feat(y, x, FEAT_FLOOR);
	cave[y][x].special = 0;
	cave[y][x].special2 = 0;
}

// Whether the kit's limits leave the monster alone.
bool trap_ignores(const trap_spring &t, const monster_race *r)
{
	if ((r->flags2 & RF2_PASS_WALL) && !(t.f2 & TRAP2_KILL_GHOST)) return TRUE;
	u32b only = t.f2 & (TRAP2_ONLY_DRAGON | TRAP2_ONLY_DEMON | TRAP2_ONLY_ANIMAL | TRAP2_ONLY_UNDEAD | TRAP2_ONLY_EVIL);
	if (!only) return FALSE;
	if ((only & TRAP2_ONLY_DRAGON) && (r->flags3 & RF3_DRAGON)) return FALSE;
	if ((only & TRAP2_ONLY_DEMON) && (r->flags3 & RF3_DEMON)) return FALSE;
	if ((only & TRAP2_ONLY_ANIMAL) && (r->flags3 & RF3_ANIMAL)) return FALSE;
	if ((only & TRAP2_ONLY_UNDEAD) && (r->flags3 & RF3_UNDEAD)) return FALSE;
	if ((only & TRAP2_ONLY_EVIL) && (r->flags3 & RF3_EVIL)) return FALSE;
	return TRUE;
}

bool monster_notices(const trap_spring &t, const monster_type *m_ptr, const monster_race *r)
{
	int skill = p_ptr->lev;
	if (t.f1 & TR1_STEALTH) skill += 10 * t.kit->pval;
	int difficulty = r->level;
	if (r->flags2 & RF2_SMART) difficulty += 10;
	if (m_ptr->smart & SM_NOTE_TRAP) difficulty += 20;
	if (r->flags2 & (RF2_STUPID | RF2_EMPTY_MIND)) difficulty -= 150;
	return randint(300) > skill - difficulty + 150;
}

bool monster_disarms(const trap_spring &t, const monster_race *r)
{
	int power = t.kit->to_a + t.kit->ac;
	int difficulty = r->level / 5;
	if (r->flags2 & RF2_SMART) difficulty *= 2;
	if (r->flags2 & RF2_STUPID) difficulty -= 150;
	if ((r->flags3 & RF3_ANIMAL) && !(r->flags2 & RF2_SMART)) difficulty -= 150;
	return randint(120) > power - difficulty + 80;
}

// One of the load leaves it; the last one takes the load away.
void load_used(trap_spring &t)
{
	if (t.load->number > 1) {
		t.load->number--;
		return;
	}
	delete_object_idx(t.load_idx);
	t.load = nullptr;
	t.load_idx = 0;
	cave[t.y][t.x].special = 0;
	t.remove = TRUE;
}

cptr missile_note(const monster_race *r)
{
	bool destroyed = (r->flags3 & (RF3_DEMON | RF3_UNDEAD)) || (r->flags2 & RF2_STUPID) ||
	    r->d_char == 'E' || r->d_char == 'v' || r->d_char == 'g';
	return destroyed ? "は破壊された。" : "は死んだ。";
}

// One missile of the load at the monster; it lands near the grid after.
void fire_missile(trap_spring &t, const monster_race *r)
{
	monster_type *m_ptr = &m_list[t.m_idx];
	int mult = t.kit->sval == KIT_SHOTS ? 2 : t.kit->sval == KIT_ARROWS ? 3
	                                                                    : 4;
	if (t.f3 & TR3_XTRA_MIGHT) mult += t.kit->pval;
	if (mult < 0) mult = 0;
	int dam = damroll(t.load->dd, t.load->ds);
	dam += t.load->to_d + t.kit->to_d;
	dam *= mult;

	int chance = 3 * (t.load->to_h + t.kit->to_h + 20);
	if (test_hit_fire(chance, r->ac, TRUE)) {
		if (m_ptr->ml) msg_format("%^sに弾が命中した。", t.m_name);
		s32b special = 0;
		dam = tot_dam_aux(t.load, dam, m_ptr, &special);
		dam = critical_shot(t.load->weight, t.load->to_h, dam);
		if (dam < 0) dam = 0;
		bool fear = FALSE;
		if (mon_take_hit(t.m_idx, dam, &fear, missile_note(r))) {
			t.dead = TRUE;
		} else {
			message_pain(t.m_idx, dam);
			attack_special(m_ptr, special, dam);
			if (fear && m_ptr->ml) msg_format("%^sは恐怖して逃げ出した！", t.m_name);
		}
	}

	object_type missile = *t.load;
	missile.number = 1;
	load_used(t);
	(void)drop_near(&missile, breakage_chance(&missile), t.y, t.x);
}

// Whether the monster is gone from the trap (dead, or moved away by the
// effect).
bool monster_gone(const trap_spring &t)
{
	return !m_list[t.m_idx].r_idx || cave[t.y][t.x].m_idx != t.m_idx;
}

void use_device(trap_spring &t, int uses)
{
	object_type *dev = t.load;
	if (dev->tval == TV_ROD_MAIN) {
		t.dead = mon_hit_trap_aux_rod(t.m_idx, dev);
		return;
	}
	if (uses > dev->pval) uses = dev->pval;
	for (int i = 0; i < uses && !t.dead; i++) {
		dev->pval--;
		if (dev->tval == TV_WAND) t.dead = mon_hit_trap_aux_wand(t.m_idx, dev->sval);
		else if (dev->tval == TV_STAFF) t.dead = mon_hit_trap_aux_staff(t.m_idx, dev->sval);
		if (monster_gone(t)) t.dead = TRUE;
	}
}

// The kit's uses on the monster.
void spring_load(trap_spring &t, const monster_race *r)
{
	int uses = 1;
	if (t.f3 & TR3_XTRA_SHOTS) uses = t.kit->pval + 1;
	if (uses < 1) uses = 1;
	if (t.kit->sval == KIT_DEVICES) {
		use_device(t, uses);
		return;
	}
	if (uses > t.load->number) uses = t.load->number;

	for (int i = 0; i < uses && !t.dead && t.load; i++) {
		switch (t.kit->sval) {
		case KIT_SHOTS:
		case KIT_ARROWS:
		case KIT_BOLTS: fire_missile(t, r); break;
		case KIT_POTIONS:
			if (m_list[t.m_idx].ml) msg_format("%^sは煙に巻き込まれた。", t.m_name);
			t.dead = mon_hit_trap_aux_potion(t.m_idx, t.load);
			load_used(t);
			break;
		case KIT_SCROLLS:
			if (m_list[t.m_idx].ml) msg_format("%^sが呪文を発動させた！", t.m_name);
			t.dead = mon_hit_trap_aux_scroll(t.m_idx, t.load->sval);
			load_used(t);
			break;
		default: msg_print("oops! nonexisting trap!"); return;
		}
		if (monster_gone(t)) t.dead = TRUE;
	}
}

} // namespace

bool mon_hit_trap(int m_idx)
{
	if (m_idx <= 0 || m_idx >= m_max || !m_list[m_idx].r_idx) return FALSE;
	monster_type *m_ptr = &m_list[m_idx];
	trap_spring t{};
	t.m_idx = m_idx;
	t.y = m_ptr->fy;
	t.x = m_ptr->fx;
	if (!in_bounds_full(t.y, t.x) || cave[t.y][t.x].feat != FEAT_MON_TRAP) return FALSE;

	// A trap that lost its kit or its load is only objects on the floor.
	if (!find_trap_objects(t)) {
		remove_trap(t.y, t.x);
		return FALSE;
	}

	const monster_race *r = &r_info[m_ptr->r_idx];
	u32b f4, f5, esp;
	object_flags(t.kit, &t.f1, &t.f2, &t.f3, &f4, &f5, &esp);
	if (trap_ignores(t, r)) return FALSE;
	monster_desc(t.m_name, m_ptr, 0);

	if (monster_notices(t, m_ptr, r)) {
		m_ptr->smart |= SM_NOTE_TRAP;
		if (monster_disarms(t, r)) {
			if (m_ptr->ml) msg_format("%^sが罠を解除した！", t.m_name);
			remove_trap(t.y, t.x);
			return FALSE;
		}
	}

	if (m_ptr->ml) msg_format("%^sが罠に引っかかった！", t.m_name);
	if (randint(100) <= 79) m_ptr->smart |= SM_NOTE_TRAP;

	spring_load(t, r);

	bool remove;
	if (t.f2 & TRAP2_AUTOMATIC_5) remove = !rand_int(5);
	else if (t.f2 & TRAP2_AUTOMATIC_99) remove = t.remove;
	else remove = TRUE;

	if ((t.f2 & TRAP2_TELEPORT_TO) && !t.dead && !monster_gone(t)) teleport_monster_to(m_idx, py, px);
	if (remove) remove_trap(t.y, t.x);
	return t.dead;
}
