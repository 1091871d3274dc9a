// Traps the player sets off: on the floor, on a door being opened and on a
// chest. Each kind's effect is fixed by its number; its name, level and dice
// come from the trap table. The result says whether the effect was plain
// enough for the player to learn the kind.
//
// Holds: the small effects by kind (player_activate_trap_type), the breath,
// missile and pack-dropping families, the thefts, moving and shaping the
// level (stairs, walls, traps around), calling out the level's strongest
// monster, and door traps.
#include "map/traps.h"

#include <algorithm>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd6.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// Draws for a grid to move an object or a staircase to.
#define TRAP_GRID_DRAWS 1000
// The staircases a stair-moving trap keeps track of.
#define TRAP_STAIRS_MAX 24

namespace {

// The depth used for summoning, missile counts and damage comes from this dungeon's max_dlv entry,
// not from the level the player stands on. The current level serves only when the table is not
// there or the dungeon index lies outside it.
int trap_depth(void)
{
	if (!max_dlv || dungeon_type >= max_d_idx) return dun_level;
	return max_dlv[dungeon_type];
}

// Kind 0 and kinds past the table give a null pointer, so callers must test the result before
// reading dice, level or name.
const trap_kind *trap_info(int kind)
{
	if (!t_info || kind <= 0 || kind >= max_t_idx) return nullptr;
	return &t_info[kind];
}

// Names are stored as offsets into the t_name text block. An unknown kind gives an empty text
// rather than null, so the result can go straight into a message or a cause of death.
cptr trap_kind_name(int kind)
{
	const trap_kind *t_ptr = trap_info(kind);
	if (!t_ptr) return "";
	return t_name + (english_others ? t_ptr->name : t_ptr->jname);
}

// Summons up to n at the trap grid: TRUE when any came.
bool trap_summons(int y, int x, int n, int type)
{
	bool any = FALSE;
	// The bound is drawn again before each pass. With n = 3 the first pass is certain, the second
	// needs a draw of 2 or 3, and the third then needs a 3, so lower counts are commoner.
	for (int i = 0; i < randint(n); i++)
		if (summon_specific(y, x, trap_depth(), type)) any = TRUE;
	return any;
}

// Three marks count: a random artifact's tval, a fixed artifact number or an artifact name on the
// object itself. After those the kind's own flag decides, and k_idx is range-checked before it
// indexes k_info.
bool object_is_artifact(const object_type *o_ptr)
{
	if (o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name) return TRUE;
	return o_ptr->k_idx > 0 && o_ptr->k_idx < max_k_idx && (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART);
}

// The One Ring (artifact 13) is never taken or thrown about by a trap.
constexpr int ART_POWER = 13;

// A paralyzed player gets no save. Otherwise the draw runs from 0 to range - 1 and must fall below
// the dexterity entry plus the level: with range 160, a sum of 40 saves 40 times in 160.
bool steal_saved(int range)
{
	return !p_ptr->paralyzed && Rand_div(range) < adj_dex_safe[p_ptr->stat_ind[A_DEX]] + p_ptr->lev;
}

bool trap_steal_items(int y, int x)
{
	if (steal_saved(160)) {
		msg_print("背負い袋が奇妙に震えているようだ！");
		return FALSE;
	}
	bool ident = FALSE;
	// The limit is drawn anew before each pass, from 0 to 9, so one time in ten nothing is tried
	// at all, and a tenth pass cannot happen. Empty slots and artifacts use up a pass without a
	// theft.
	for (int tries = 0; tries < Rand_div(10); tries++) {
		int i = Rand_div(INVEN_PACK);
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || object_is_artifact(o_ptr)) continue;
		char o_name[160];
		object_desc(o_name, o_ptr, TRUE, 3);
		msg_format("%s (%c)が%s盗まれた！", o_name, index_to_label(i), o_ptr->number > 1 ? "一つ" : "");
		// do_trap_teleport_away drops an object but leaves its source alone, so a single piece is
		// copied out first and then taken off the stack here.
		object_type copy;
		object_copy(&copy, o_ptr);
		copy.number = 1;
		(void)do_trap_teleport_away(&copy, y, x);
		inven_item_increase(i, -1);
		inven_item_optimize(i);
		ident = TRUE;
	}
	return ident;
}

bool trap_steal_gold(void)
{
	// A purse of 1000 loses 101 to 125. A purse of 60000 would lose over 5000, so the sum is drawn
	// again as 3001 to 6000. The last cap keeps the purse from going below zero, and an empty one
	// turns the minimum of 2 into 0, which ends in the harmless message and FALSE.
	s32b gold = 1 + Rand_div(25) + p_ptr->au / 10;
	if (gold < 2) gold = 2;
	if (gold > 5000) gold = 1 + Rand_div(3000) + p_ptr->au / 20;
	if (gold > p_ptr->au) gold = p_ptr->au;
	p_ptr->au -= gold;
	p_ptr->redraw |= PR_GOLD;
	if (gold <= 0) {
		msg_print("何かに触られた。");
		return FALSE;
	}
	if (p_ptr->au) {
		msg_print("財布が軽くなった気がする。");
		msg_format("$%ld のお金が盗まれた！", (long)gold);
	} else {
		msg_print("財布が空になった気がする。");
		msg_print("お金がすべて盗まれた！");
	}
	return TRUE;
}

// Works through the pack in one pass, burning some scrolls and resetting some rods. Only when
// neither was found is a running word_recall cancelled.
bool trap_burn_recall(void)
{
	bool ident = FALSE;
	bool burned = FALSE;
	// The extra slot after the pack proper is searched too.
	for (int i = 0; i < INVEN_PACK + 1; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		if (o_ptr->tval == TV_SCROLL && o_ptr->sval == 11) {
			// The first stack burnt gets the long message, later ones the short one. The flag is
			// separate from ident because a rod found earlier also sets ident.
			msg_print(burned ? "火はまだ燃えている。"
			                 : "小さな火が背負い袋の中で燃え上がった。スクロールがいくつか燃えた。");
			burned = TRUE;
			inven_item_increase(i, -999);
			inven_item_optimize(i);
			combine_pack();
			reorder_pack();
			ident = TRUE;
			i--; // the slot now holds what followed
		} else if (o_ptr->tval == TV_ROD_MAIN && o_ptr->pval == 3) {
			o_ptr->timeout = 0;
			if (!ident) msg_print("周囲の空気が安定したような気がする。");
			ident = TRUE;
		}
	}
	if (!ident && p_ptr->word_recall) {
		msg_print("ここに留まっていたい気分になった。");
		p_ptr->word_recall = 0;
		ident = TRUE;
	}
	return ident;
}

// Exchanges worn things with pack items that fit the same slot. Each exchange is made in place, so
// no pack slot opens or closes and the loops need no index correction.
bool trap_swap_equipment(void)
{
	bool swapped = FALSE;
	for (int e = INVEN_WIELD; e < INVEN_TOTAL; e++) {
		if (!inventory[e].k_idx) continue;
		for (int i = 0; i < INVEN_PACK + 1; i++) {
			object_type *o_ptr = &inventory[i];
			// A worn slot takes a single object, so stacks are passed over: swapping one in would
			// equip the whole stack.
			if (!o_ptr->k_idx || o_ptr->number != 1 || wield_slot(o_ptr) != e) continue;
			// The chance is 80 in 100 until something has been swapped and 40 in 100 afterwards.
			// One equipment slot can change more than once, since the pack loop runs on after a
			// swap.
			if (Rand_div(100) >= (swapped ? 40 : 80)) continue;
			object_type tmp;
			object_copy(&tmp, o_ptr);
			object_copy(o_ptr, &inventory[e]);
			object_copy(&inventory[e], &tmp);
			swapped = TRUE;
		}
	}
	if (!swapped) {
		msg_print("役に立つアイテムを失ったようだ。");
		return FALSE;
	}
	// Bonuses, light and mana depend on what is worn and must be worked out again after the
	// exchange.
	p_ptr->update |= PU_BONUS | PU_TORCH | PU_MANA;
	msg_print("なんだか別人になった気分だ。");
	return TRUE;
}

bool trap_drain_charges(void)
{
	bool ident = FALSE;
	// Ten random slots are tried; empty slots, other objects and devices without charges waste a
	// try. After a hit there are seven chances in ten of stopping, so several devices can suffer.
	for (int k = 0; k < 10; k++) {
		object_type *o_ptr = &inventory[Rand_div(INVEN_PACK)];
		if (!o_ptr->k_idx || (o_ptr->tval != TV_STAFF && o_ptr->tval != TV_WAND) || !o_ptr->pval) continue;
		// The divisor is 2 to 5: 10 charges become 5, 3, 2 or 2, and a single charge is lost.
		o_ptr->pval /= 2 + Rand_div(4);
		p_ptr->window |= PW_INVEN;
		p_ptr->notice |= PN_COMBINE | PN_REORDER;
		ident = TRUE;
		if (randint(10) > 3) break;
	}
	msg_print(ident ? "背負い袋がひっくり返ったようだ。" : "落胆の泣き声が聞こえた。");
	return ident;
}

bool stair_feature(int feat)
{
	return feat == FEAT_LESS || feat == FEAT_MORE || feat == FEAT_SHAFT_DOWN || feat == FEAT_SHAFT_UP;
}

// A grid's info is swapped along with its feature, so the memorised flag travels too. Where the
// player cannot see the result, the flag is dropped, or the map would give the change away.
void refresh_moved_grid(int y, int x, bool seen)
{
	if (seen) {
		note_spot(y, x);
		lite_spot(y, x);
	} else {
		cave[y][x].info &= ~CAVE_MEMORISED;
	}
}

// Swaps the staircase with a random grid, giving up after ten unsuitable draws. The result tells
// whether either end is in view, not whether a move took place.
bool move_one_stair(int sy, int sx)
{
	for (int tries = 0; tries < 10; tries++) {
		int y = Rand_div(cur_hgt), x = Rand_div(cur_wid);
		// Refusing the same row or column also rules out the staircase's own grid.
		if (y == sy || x == sx || !cave_valid_bold(y, x)) continue;
		cave_grid *c = &cave[y][x];
		if (c->o_idx || (c->info & CAVE_VAULT)) continue;
		cave_grid *s = &cave[sy][sx];
		// This must be worked out before the swap, while c still holds its old feature and flags.
		bool room_wall = (c->info & CAVE_IN_ROOM) && c->feat >= FEAT_WALL_EXTRA && c->feat <= FEAT_PERM_SOLID;
		std::swap(c->feat, s->feat);
		std::swap(c->info, s->info);
		std::swap(c->mimic, s->mimic);
		// The room wall has just come to the staircase's old place, and rubble replaces it there.
		// The staircase itself, now in the wall, is unaffected.
		if (room_wall) s->feat = FEAT_RUBBLE;
		bool seen = player_can_see_bold(y, x) || player_can_see_bold(sy, sx);
		refresh_moved_grid(y, x, player_can_see_bold(y, x));
		refresh_moved_grid(sy, sx, player_can_see_bold(sy, sx));
		return seen;
	}
	return FALSE;
}

bool trap_move_stairs(void)
{
	if (trap_depth() == 99) {
		msg_print("この罠は危険かもしれないという気がする。");
		return FALSE;
	}
	// All positions are gathered before anything moves. Moving during the scan could carry a
	// staircase ahead of it, to be found and moved again.
	int sy[TRAP_STAIRS_MAX], sx[TRAP_STAIRS_MAX], n = 0;
	// Staircases beyond the list's room stay where they are.
	for (int x = 0; x < cur_wid && n < TRAP_STAIRS_MAX; x++)
		for (int y = 0; y < cur_hgt && n < TRAP_STAIRS_MAX; y++)
			if (stair_feature(cave[y][x].feat)) {
				sy[n] = (s16b)y;
				sx[n] = (s16b)x;
				n++;
			}
	if (!n) {
		if (wizard) msg_print("階段のないフロアで階段移動の罠が実行された。");
		return FALSE;
	}
	// One visible move is enough for the player to learn the kind; otherwise there is only the
	// distant noise.
	bool seen = FALSE;
	for (int i = 0; i < n; i++)
		if (move_one_stair(sy[i], sx[i])) seen = TRUE;
	msg_print(seen ? "階段が動くのが見えた。" : "遠くで何かがきしむ音がした。");
	p_ptr->redraw |= PR_MAP;
	return seen;
}

// The old trap is cleared before place_trap is called, so the request is for an empty trap grid.
// The grid is redrawn only if the player can see it.
void trap_new_trap(int y, int x)
{
	cave[y][x].t_idx = 0;
	place_trap(y, x);
	if (player_can_see_bold(y, x)) {
		note_spot(y, x);
		lite_spot(y, x);
	}
	msg_print("物音が、そしてその反響音が聞こえた。");
}

// Moves stack i to a free floor grid near the trap grid: TRUE when it went.
bool scatter_one_stack(int i, int y, int x, bool *first)
{
	for (int tries = 0; tries < 10; tries++) {
		// The target lies from 14 grids before to 15 grids after the trap on each axis, and must
		// be an inner floor grid.
		int ty = y - 14 + Rand_div(30), tx = x - 14 + Rand_div(30);
		if (!in_bounds_inner(ty, tx) || !cave_floor_grid(&cave[ty][tx])) continue;
		object_type copy;
		object_copy(&copy, &inventory[i]);
		// The pack is untouched until the floor has accepted the copy, so a failure here leaves
		// the stack with its owner. The name is also taken from the copy, because the slot is
		// about to hold something else.
		if (!floor_carry(ty, tx, &copy)) return FALSE;
		char o_name[160];
		object_desc(o_name, &copy, TRUE, 0);
		// The large negative count is meant to empty the stack whatever its size;
		// inven_item_optimize then closes the slot.
		inven_item_increase(i, -999);
		inven_item_optimize(i);
		p_ptr->notice |= PN_COMBINE | PN_REORDER;
		if (*first) msg_print("足が軽くなった。");
		*first = FALSE;
		if (player_can_see_bold(ty, tx)) {
			note_spot(ty, tx);
			lite_spot(ty, tx);
			msg_format("突然、%sが現れた！", o_name);
		}
		return TRUE;
	}
	return FALSE;
}

bool trap_scatter_pack(int y, int x)
{
	bool first = TRUE, ident = FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		// Each stack has a 70 in 100 chance of being picked. One that finds no grid stays, and the
		// loop moves on.
		if (!inventory[i].k_idx || Rand_div(100) >= 70) continue;
		if (!scatter_one_stack(i, y, x, &first)) continue;
		ident = TRUE;
		i--; // the slot now holds what followed
	}
	return ident;
}

// True when this object has been identified, or when its kind is both easy to know and already
// known to the player. It decides whether a changed wand gives the trap away.
bool object_known_kind(const object_type *o_ptr)
{
	return (o_ptr->ident & IDENT_KNOWN) || (k_info[o_ptr->k_idx].easy_know && k_info[o_ptr->k_idx].aware);
}

bool trap_weaken_wands(void)
{
	bool ident = FALSE;
	for (int i = 0; i < INVEN_PACK; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || o_ptr->tval != TV_WAND) continue;
		// Two chances of one in five, the first to become sval 0 to 2, the second 0 to 3. A wand
		// of sval 10 changes with 36% probability overall. One of sval 3 has only the first
		// chance, and one already weakened to 2 or less fails the second test.
		for (int limit : { 2, 3 }) {
			if (o_ptr->sval <= limit || Rand_div(5)) continue;
			int k_idx = lookup_kind(TV_WAND, Rand_div(limit + 1));
			if (!k_idx) continue;
			// The sval and the kind index name the same kind and must change together, or the
			// object would disagree with its k_info entry.
			o_ptr->sval = k_info[k_idx].sval;
			o_ptr->k_idx = (s16b)k_idx;
			if (object_known_kind(o_ptr)) ident = TRUE;
			p_ptr->notice |= PN_COMBINE | PN_REORDER;
		}
	}
	msg_print(ident ? "自分の背負い袋が信頼できなくなった！" : "怒りの叫び声が響き渡った。");
	return ident;
}

void trap_traps_around(int y, int x)
{
	for (int ty = y - 8; ty <= y + 8; ty++)
		for (int tx = x - 8; tx <= x + 8; tx++) {
			if (!in_bounds_inner(ty, tx)) continue;
			int d = distance(y, x, ty, tx);
			// The draw is below the distance and must exceed 3, so grids 1 to 4 away stay free. At
			// distance 5 the chance is 1 in 5, at 8 it is 1 in 2: the traps thicken outwards.
			if (Rand_div(d) > 3) place_trap(ty, tx);
		}
	msg_print("床が奇妙に振動した。");
}

bool trap_slow_speed_items(void)
{
	// A hit needs a draw from 1 to 100 below this number, and each hit halves it: 75, then 37,
	// then 18. Several items can be spoilt, but each one makes the next less likely.
	int chance = 75;
	bool ident = FALSE;
	for (int i = 0; i < INVEN_TOTAL; i++) {
		// This slot lies between the pack and the equipment and belongs to neither.
		if (i == INVEN_PACK) continue;
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || o_ptr->name1) continue;
		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		if (!(f1 & TR1_SPEED) || randint(100) >= chance) continue;
		// A bonus of 5 becomes 2. A bonus of 1 would become 0 and is made -1 instead, so the item
		// now slows; -1 also stays -1, since the division rounds toward zero.
		o_ptr->pval /= 2;
		if (!o_ptr->pval) o_ptr->pval = -1;
		chance /= 2;
		ident = TRUE;
	}
	if (!ident) {
		msg_print("背負い袋の中の何かが震えている。");
		return FALSE;
	}
	combine_pack();
	reorder_pack();
	msg_print("突然、自己を省みる時間ができたような気がした。");
	p_ptr->update |= PU_BONUS | PU_MANA;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	return TRUE;
}

bool trap_drop_pack(int kind, int y, int x)
{
	static constexpr int chance[3] = { 20, 90, 70 };
	static constexpr cptr msg[3] = { "突然の物音に驚いた。", "突然の物音にとても驚いた。", "突然の物音に非常に驚いた。" };
	// Kinds 140, 141 and 142 index both tables as 0, 1 and 2, giving 20, 90 and 70 chances in 100
	// per stack. Any other kind would read outside them, so the caller's switch must pass only
	// these three.
	int k = kind - 140;
	// Only kind 142 reaches past the pack into the worn equipment.
	int last = (kind == 142) ? INVEN_TOTAL : INVEN_PACK;
	bool ident = FALSE;
	for (int i = 0; i < last; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || o_ptr->name1 == ART_POWER || Rand_div(100) >= chance[k]) continue;
		// The object is copied because drop_near works on the copy while the slot is emptied
		// below.
		object_type copy;
		object_copy(&copy, o_ptr);
		if (!ident) msg_print(msg[k]);
		ident = TRUE;
		(void)drop_near(&copy, 0, y, x);
		inven_item_increase(i, -999);
		inven_item_optimize(i);
		p_ptr->notice |= PN_COMBINE | PN_REORDER;
		// A pack slot closes up; an equipment slot stays where it is.
		if (i < INVEN_PACK) i--;
	}
	if (!ident) msg_print("突然、奇妙な物音がした。");
	return ident;
}

// Mana must be above zero for the trap to be recognised. With none left, the message depends on
// whether the player has any maximum: without one, it speaks of being glad to be just that class.
bool trap_mana_drain(void)
{
	if (p_ptr->csp > 0) {
		p_ptr->csp = 0;
		p_ptr->csp_frac = 0;
		p_ptr->redraw |= PR_MANA;
		msg_print("非常な疲労感を覚えた。");
		return TRUE;
	}
	if (!p_ptr->msp) msg_format("突然、ただの%sでよかったという気分になった。", c_name + cp_ptr->jname);
	else msg_print("一瞬、頭がクラクラした。");
	return FALSE;
}

// The same scheme as the mana drain, for ctp and mtp, except that the message names the player's
// race instead of the class.
bool trap_tank_drain(void)
{
	if (p_ptr->ctp > 0) {
		p_ptr->ctp = 0;
		p_ptr->redraw |= PR_TANK;
		msg_print("非常な疲労感を覚えた。");
		return TRUE;
	}
	if (!p_ptr->mtp) msg_format("突然、ただの%sでよかったという気分になった。", rp_name + rp_ptr->jname);
	else msg_print("一瞬、頭がぼうっとした。");
	return FALSE;
}

// Gods are numbered from 1 and the table starts at 0. The caller must have ruled out god 0 and
// numbers above MAX_GODS, as trap_anger_deity does.
cptr deity_shown_name(void)
{
	const deity *d = &deity_info[p_ptr->pgod - 1];
	return english_monster ? d->name : d->jname;
}

void trap_anger_deity(int kind)
{
	if (!p_ptr->pgod || p_ptr->pgod > MAX_GODS) {
		msg_format("突然、ただの%sでよかったという気分になった。", c_name + cp_ptr->jname);
		return;
	}
	// Kind 158 costs 3000 grace and nothing else. The other kind sent here, 159, brings a side
	// effect as well and costs 5000. Neither reports back, so the player does not learn the kind
	// from it.
	if (kind == 158) {
		msg_format("%sを怒らせてしまったような気がする。", deity_shown_name());
		set_grace(p_ptr->grace - 3000);
		return;
	}
	msg_format("%sは怒りに震えた: “汝、非常に傲慢なり！”", deity_shown_name());
	nasty_side_effect();
	set_grace(p_ptr->grace - 5000);
}

bool trap_change_body(int kind)
{
	const player_race *r = rp_ptr;
	const player_race_mod *m = rmp_ptr;
	switch (kind) {
	case 150:
	case 151:
	case 152:
		msg_print("ガスが吹き出した…。肉体が変化するのを感じた。");
		// Kinds 150 to 152 map to 0 to 2. sp_ptr must follow at once, since it points at the table
		// entry of the old value.
		p_ptr->psex = (byte)(kind - 150);
		sp_ptr = &sex_info[p_ptr->psex];
		break;
	case 153:
		msg_print("様々な色の火花が周りで煌めいた。記憶が目の前をすぎていく。");
		// Adds from 1 year up to the mean of the two age bases: bases of 20 and 4 add 1 to 12
		// years.
		p_ptr->age = (s16b)(p_ptr->age + 1 + Rand_div((r->age_base + m->age_base) / 2));
		break;
	default: {
		msg_print("濃い煙が吹き出した…。肉体が変化するのを感じた。");
		int base = p_ptr->psex ? r->male_height_base + m->male_height_base
		                       : r->female_height_base + m->female_height_base;
		// The step is at most a quarter of the base height, and the same quarter is the floor when
		// shrinking. With a base of 72 it is 18: a height of 60 grows to 61 to 78 or shrinks to 42
		// to 59, while 20 cannot go below 18.
		int h = base / 4;
		if (kind == 154) p_ptr->ht = (s16b)(p_ptr->ht + 1 + Rand_div(h));
		else p_ptr->ht = (s16b)std::max(h, p_ptr->ht - 1 - (int)Rand_div(h));
		break;
	}
	}
	// The table's dice are rolled last, so these kinds may also hurt on top of the change.
	trap_hit(kind);
	return TRUE;
}

bool trap_mind_blast(void)
{
	lose_exp(p_ptr->exp / 4);
	// The second stat is tried only when the first loss did not take, because || stops at the
	// first success.
	bool ident = dec_stat(A_WIS, 10 + Rand_div(20), 2) || dec_stat(A_INT, 10 + Rand_div(20), 2);
	// Confusion grows by 50 to 149 turns on top of what is left, unless resisted.
	if (!p_ptr->resist_conf && set_confused(p_ptr->confused + 50 + Rand_div(100))) ident = TRUE;
	msg_print(ident ? "突然、自分が何をしていたか忘れてしまった。" : "異質な存在に頭の中を探られるのを感じた。");
	return ident;
}

// Fear is the fallback for when no monster could be brought. Resistance is asked first, then the
// saving throw, and only then is 4 to 43 added to the fear. The fallback returns FALSE even when
// it works, so only an arriving monster identifies the trap.
bool trap_call_out_fear(void)
{
	if (do_player_trap_call_out()) return TRUE;
	if (p_ptr->resist_fear) msg_print("悪夢を見たような気分だ！");
	else if (Rand_div(100) < p_ptr->skill_sav) msg_print("悪夢を思い出した！");
	else if (set_afraid(p_ptr->afraid + 4 + Rand_div(40))) msg_print("強力な敵の姿が心をよぎった。");
	return FALSE;
}

// A trap door drops the player one level, and never below the bottom of
// the dungeon: there it stays shut.
bool trap_door(void)
{
	// Without a dungeon table both tests are false and the fall is treated as in an ordinary
	// dungeon. In a tower the bottom test is ignored, because falling there lowers the level
	// number.
	bool tower = d_info && dungeon_type < max_d_idx && (d_info[dungeon_type].flags1 & DF1_TOWER);
	bool bottom = d_info && dungeon_type < max_d_idx && dun_level >= d_info[dungeon_type].maxdepth;
	if (!tower && bottom) {
		msg_print("落し戸は開かなかった。");
		return FALSE;
	}
	msg_print("落し戸に落ちた！");
	if (p_ptr->ffall) msg_print("下の階に柔らかに着地した。");
	else take_hit(damroll(2, 8), "落し戸");
	// The save is made while dun_level still names the old level, and is skipped if the landing
	// killed the player.
	if (autosave_l && !death) {
		is_autosave = TRUE;
		msg_print("自動セーブ中");
		do_cmd_save_game();
		is_autosave = FALSE;
	}
	// In a tower, level 5 leads to 4; elsewhere 5 leads to 6. Setting leaving asks for the level
	// change, and FALSE is returned although the player fell.
	if (tower) dun_level--;
	else dun_level++;
	p_ptr->leaving = TRUE;
	return FALSE;
}

// The breath and ball kinds: radius and projection by kind, or FALSE.
bool breath_trap_kind(int kind, int *rad, int *type)
{
	static constexpr int twenty_two[22] = { GF_ELEC, GF_POIS, GF_ACID, GF_COLD, GF_FIRE, GF_PLASMA, GF_WATER, GF_LITE,
		GF_DARK, GF_SHARDS, GF_SOUND, GF_CONFUSION, GF_FORCE, GF_INERTIA, GF_MANA, GF_ICE, GF_CHAOS, GF_NETHER,
		GF_DISENCHANT, GF_NEXUS, GF_TIME, GF_GRAVITY };
	// Two runs of the same 22 types: 60 to 81 with radius 1, 82 to 103 with radius 3. Kind 85
	// gives (85 - 60) % 22 = 3, which is GF_COLD at radius 3.
	if (kind >= 60 && kind <= 103) {
		*rad = kind <= 81 ? 1 : 3;
		*type = twenty_two[(kind - 60) % 22];
		return TRUE;
	}
	// These reuse the first five types of the table: kind 173 takes entry 2, GF_ACID.
	if (kind >= 171 && kind <= 175) {
		*rad = 1;
		*type = twenty_two[kind - 171];
		return TRUE;
	}
	switch (kind) {
	case 161: *rad = 1, *type = GF_ROCKET; return TRUE;
	case 162: *rad = 1, *type = GF_NUKE; return TRUE;
	case 164: *rad = 1, *type = GF_HOLY_FIRE; return TRUE;
	case 165: *rad = 1, *type = GF_HELL_FIRE; return TRUE;
	case 166: *rad = 1, *type = GF_PSI; return TRUE;
	case 167: *rad = 1, *type = GF_PSI_DRAIN; return TRUE;
	case 168: *rad = 3, *type = GF_NUKE; return TRUE;
	case 169: *rad = 3, *type = GF_PSI; return TRUE;
	}
	return FALSE;
}

// The missile kinds, by their single-shot kind 110 to 121.
struct missile_trap {
	// These two select the object that is shown flying and later dropped, through lookup_kind.
	byte tval, sval;
	// Damage is rolled from these dice, not from those of the object that is dropped.
	byte dd, ds;
	s16b pois_min, pois_range; // poison drawn once; 0 range none
	cptr name;
};
// The order matters: an entry's place is its kind less 110, and the volley kinds 122 to 133 run
// through the same twelve again.
constexpr missile_trap missile_traps[12] = {
	{ TV_ARROW, 1, 4, 8, 0, 0, "矢の罠" },
	{ TV_BOLT, 1, 5, 8, 0, 0, "クロスボウの矢の罠" },
	{ TV_ARROW, 2, 6, 8, 0, 0, "追跡の矢の罠" },
	{ TV_BOLT, 2, 8, 10, 0, 0, "追跡のクロスボウの矢の罠" },
	{ TV_ARROW, 1, 4, 8, 11, 20, "毒矢の罠" },
	{ TV_BOLT, 1, 5, 8, 16, 30, "クロスボウの毒矢の罠" },
	{ TV_ARROW, 2, 6, 8, 31, 50, "追跡の毒矢の罠" },
	{ TV_BOLT, 2, 8, 10, 41, 70, "追跡のクロスボウの毒矢の罠" },
	{ TV_SWORD, 1, 2, 8, 0, 0, "ダガーの罠" },
	{ TV_SWORD, 4, 3, 8, 0, 0, "ダガーの罠" },
	{ TV_SWORD, 1, 2, 8, 16, 20, "毒の塗られたダガーの罠" },
	{ TV_SWORD, 4, 3, 8, 21, 30, "毒の塗られたダガーの罠" },
};

bool missile_trap_kind(int kind)
{
	if (kind < 110 || kind > 133) return FALSE;
	bool volley = kind >= 122;
	const missile_trap &m = missile_traps[(kind - 110) % 12];
	// A volley grows with depth: 2 missiles above depth 15, and 45 / 15 + 2 = 5 at depth 45.
	int num = volley ? trap_depth() / 15 + 2 : 1;
	// For the first poisoned entry this gives 11 to 30, and each missile of a volley then adds the
	// same amount.
	int pdam = m.pois_range ? m.pois_min + Rand_div(m.pois_range) : 0;
	// The volley of the fourth make has a name of its own.
	cptr name = (kind == 125) ? "追跡のクロスボウの矢" : m.name;
	return player_handle_missile_trap(num, m.tval, m.sval, m.dd, m.ds, pdam, name);
}

// The kinds of the table of single effects; FALSE for a kind not there.
bool simple_trap_kind(int kind, int y, int x, object_type *o_ptr, bool *ident)
{
	// The caller starts ident at FALSE, and cases that do not touch it leave the trap unlearned.
	// The return value only says that the kind is handled here, whatever the effect did.
	switch (kind) {
	case 20: *ident = curse_weapon(); return TRUE;
	case 21: *ident = curse_armor(); return TRUE;
	case 22:
		msg_print("罠にふれた瞬間、地面が揺れ始めた。");
		earthquake(y, x, 10);
		*ident = TRUE;
		return TRUE;
	case 23:
		if (!p_ptr->resist_pois && !p_ptr->oppose_pois) {
			msg_print("仕掛けられていた毒針が刺さった。");
			(void)set_poisoned(p_ptr->poisoned + 10 + Rand_div(15));
			*ident = TRUE;
		} else {
			msg_print("仕掛けられていた針が刺さった。");
		}
		return TRUE;
	case 24:
		msg_print("呪文が宙に漂っている。");
		*ident = trap_summons(y, x, 3, SUMMON_ANY);
		return TRUE;
	case 25:
		msg_print("強大な呪文が宙に漂っている。");
		*ident = trap_summons(y, x, 3, SUMMON_UNDEAD);
		return TRUE;
	case 26:
		msg_print("古く邪悪な呪文が宙に漂っている。");
		*ident = trap_summons(y, x, 3, SUMMON_HI_UNDEAD);
		return TRUE;
	case 27:
		msg_print("周りの世界が渦巻いた。");
		teleport_player(201);
		*ident = TRUE;
		return TRUE;
	case 28:
		if (!p_ptr->free_act) {
			msg_print("毒が塗られた部分にふれてしまい、動けなくなった。");
			(void)set_paralyzed(p_ptr->paralyzed + 10 + Rand_div(10));
			*ident = TRUE;
		} else {
			msg_print("仕掛けられていた針に刺された。");
		}
		return TRUE;
	case 29:
		msg_print("隠されていた爆発装置が顔の前で爆発した。");
		take_hit(damroll(5, 8), "爆発");
		*ident = TRUE;
		return TRUE;
	case 30:
		// Each pass removes the first object: the pile shrinks every time.
		for (int guard = 0; cave[y][x].o_idx && guard < max_o_idx; guard++) {
			// The index is held because teleporting drops a copy on a random floor grid, possibly
			// this one, which could change the head of the pile before the original is removed.
			int o_idx = cave[y][x].o_idx;
			*ident = do_trap_teleport_away(&o_list[o_idx], y, x);
			floor_item_increase(o_idx, -o_list[o_idx].number);
			floor_item_optimize(o_idx);
			if (cave[y][x].o_idx == o_idx) delete_object_idx(o_idx);
		}
		return TRUE;
	case 31: *ident = trap_mind_blast(); return TRUE;
	case 32: {
		msg_print("太古のおぞましい呪文が周囲の壁に響き渡った。");
		static constexpr int order[6] = { A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT };
		for (int s : order)
			if (dec_stat(s, 25, 1)) *ident = TRUE;
		return TRUE;
	}
	case 33:
		msg_print("ひどい臭いのガスで胸がムカムカした。");
		(void)set_food(99);
		(void)set_poisoned(0);
		if (!p_ptr->free_act) (void)set_paralyzed(p_ptr->paralyzed + 10 + Rand_div(10));
		*ident = TRUE;
		return TRUE;
	case 34:
		msg_print("強力な魔法で守られていた。");
		if (!p_ptr->resist_blind) {
			(void)set_blind(p_ptr->blind + 100 + Rand_div(100));
			*ident = TRUE;
		}
		if (!p_ptr->resist_conf && set_confused(p_ptr->confused + 15 + Rand_div(20))) *ident = TRUE;
		return TRUE;
	case 35:
		msg_print("空虚な音がダンジョン中に響き渡った。");
		aggravate_monsters(1);
		return TRUE;
	case 36:
		msg_print("カチッという大きな音がした。");
		// The ring is laid around the player, not around the trap's y and x, and grids that
		// already hold a trap keep it.
		for (int ty = py - 1; ty <= py + 1; ty++)
			for (int tx = px - 1; tx <= px + 1; tx++)
				if (in_bounds_inner(ty, tx) && !cave[ty][tx].t_idx) place_trap(ty, tx);
		*ident = TRUE;
		return TRUE;
	case 37: *ident = trap_steal_items(y, x); return TRUE;
	case 38:
		// The slowness comes only with a successful summons, and adds 16 to 40.
		if (trap_summons(y, x, 3, SUMMON_QUYLTHULG)) {
			msg_print("近くに何かが現れた。");
			(void)set_slow(p_ptr->slow + 16 + Rand_div(25));
		}
		return TRUE;
	case TRAP_OF_TRAPDOOR: *ident = trap_door(); return TRUE;
	case 40: *ident = trap_mana_drain(); return TRUE;
	case 41: *ident = trap_steal_gold(); return TRUE;
	case 42: *ident = trap_burn_recall(); return TRUE;
	case 43: *ident = trap_swap_equipment(); return TRUE;
	case 44: *ident = player_handle_trap_of_walls(); return TRUE;
	case 45: *ident = trap_call_out_fear(); return TRUE;
	case 46:
	// These kinds have no effect, but are listed so that they are not reported as unknown.
	case 51: return TRUE;
	case 47: *ident = trap_drain_charges(); return TRUE;
	case 48: *ident = trap_move_stairs(); return TRUE;
	// With a chest, the new trap is placed on the grid the chest lies on, which need not be y and
	// x.
	case 49: trap_new_trap(o_ptr ? o_ptr->iy : y, o_ptr ? o_ptr->ix : x); return TRUE;
	case 50: *ident = trap_scatter_pack(y, x); return TRUE;
	case 52: *ident = trap_weaken_wands(); return TRUE;
	case 53: trap_traps_around(y, x); return TRUE;
	case 54: *ident = trap_slow_speed_items(); return TRUE;
	case 140:
	case 141:
	case 142: *ident = trap_drop_pack(kind, y, x); return TRUE;
	case 150:
	case 151:
	case 152:
	case 153:
	case 154:
	case 155: *ident = trap_change_body(kind); return TRUE;
	case 157: *ident = trap_tank_drain(); return TRUE;
	case 158:
	case 159: trap_anger_deity(kind); return TRUE;
	case 160:
		msg_print("様々な色の火花を見て少しの間クラクラした。");
		(void)set_image(80);
		return TRUE;
	case 170:
		msg_print("罠から何かが落ちた。");
		acquirement(y, x, 1, TRUE, FALSE);
		trap_new_trap(o_ptr ? o_ptr->iy : y, o_ptr ? o_ptr->ix : x);
		return TRUE;
	}
	return FALSE;
}

} // namespace

// Unknown kinds do no harm. The trap's name is passed on as the cause of the damage.
void trap_hit(int kind)
{
	const trap_kind *t_ptr = trap_info(kind);
	if (!t_ptr) return;
	take_hit(damroll(t_ptr->dd, t_ptr->ds), trap_kind_name(kind));
}

// Finds the kind and offers it to each family in turn: stat losses, breaths, missiles, then single
// effects. Their number ranges do not overlap, so a kind reaches one effect at most.
bool player_activate_trap_type(int y, int x, object_type *o_ptr, int item)
{
	(void)item;
	// A chest keeps its trap kind in pval; otherwise the grid's t_idx is used. A position out of
	// bounds gives 0, which no family accepts and which ends in the unknown-trap message.
	int kind = o_ptr ? o_ptr->pval : (in_bounds_full(y, x) ? cave[y][x].t_idx : 0);
	// Three kinds per stat: kind 8 gives stat 7 / 3 = 2 and mode 7 % 3 + 1 = 2.
	if (kind >= 1 && kind <= 18) return do_dec_stat((kind - 1) / 3, (kind - 1) % 3 + 1);

	int rad = 0, type = 0;
	if (breath_trap_kind(kind, &rad, &type)) return player_handle_breath_trap(rad, type, kind);
	if (missile_trap_kind(kind)) return TRUE;

	bool ident = FALSE;
	if (!simple_trap_kind(kind, y, x, o_ptr, &ident)) msg_format("未知の罠(%d)が実行された。", kind);
	return ident;
}

bool player_handle_missile_trap(int num, int tval, int sval, int dd, int ds, int pdam, cptr name)
{
	int k_idx = lookup_kind(tval, sval);
	object_type forge;
	object_wipe(&forge);
	if (k_idx) {
		object_prep(&forge, k_idx);
		// The stack is kept within 1 and MAX_STACK_SIZE, while the loop below still strikes num
		// times.
		forge.number = (byte)std::clamp(num, 1, MAX_STACK_SIZE);
		apply_magic(&forge, trap_depth(), FALSE, FALSE, FALSE);
		char o_name[160];
		object_desc(o_name, &forge, TRUE, 3);
		msg_format("急に%sが飛んできた！", o_name);
	}
	// The hits do not depend on the object: if lookup_kind found none, the damage and poison still
	// come and only the flying message and the drop are left out.
	for (int i = 0; i < num; i++) {
		take_hit(damroll(dd, ds), name);
		redraw_stuff();
		if (pdam > 0 && !p_ptr->resist_pois && !p_ptr->oppose_pois) (void)set_poisoned(p_ptr->poisoned + pdam);
	}
	if (k_idx) (void)drop_near(&forge, -1, py, px);
	return TRUE;
}

bool player_handle_breath_trap(int rad, int type, int kind)
{
	const trap_kind *t_ptr = trap_info(kind);
	int dd = t_ptr ? t_ptr->dd : 0, ds = t_ptr ? t_ptr->ds : 0;
	int depth = trap_depth();
	// Deep dungeons strengthen shallow traps. With a minimum level of 10 and depth 45, 45 / 15 = 3
	// is added to both numbers, so 4d6 becomes 7d9. A kind without a table entry keeps 0 dice.
	if (t_ptr && depth > 2 * t_ptr->minlevel) {
		dd += depth / 15;
		ds += depth / 15;
	}
	// The blast is centred on the player, wherever the trap itself lies, and the result is what
	// project reports.
	return project(WHO_TRAP, rad, py, px, damroll(dd, ds), type, PROJECT_KILL | PROJECT_JUMP);
}

// Drops a copy of the object on a random floor grid. The original is not touched, so the caller
// has to take it from the pack or the pile, or there would be two.
bool do_trap_teleport_away(object_type *o_ptr, int y, int x)
{
	if (!o_ptr || !o_ptr->k_idx || o_ptr->name1 == ART_POWER) return FALSE;
	object_type copy;
	object_copy(&copy, o_ptr);
	// The links belong to the pile or monster the original was with and must not follow the copy.
	copy.next_o_idx = 0;
	copy.held_m_idx = 0;

	// One drop: drop_near either lands the copy or loses it, so a second
	// drop could only make a twin.
	int ty = y, tx = x;
	// If no draw hits a floor grid, the trap's own grid remains the target.
	for (int draws = 0; draws < TRAP_GRID_DRAWS; draws++) {
		int dy = Rand_div(cur_hgt), dx = Rand_div(cur_wid);
		if (!(f_info[cave[dy][dx].feat].flags1 & FF1_FLOOR)) continue;
		ty = dy;
		tx = dx;
		break;
	}
	char o_name[160];
	object_desc(o_name, &copy, FALSE, 0);
	s16b o_idx = drop_near(&copy, 0, ty, tx);
	// drop_near may settle on a neighbouring grid, so the real position is read back for the
	// visibility test. A zero index means the copy was lost, and the drawn grid is kept.
	if (o_idx) {
		ty = o_list[o_idx].iy;
		tx = o_list[o_idx].ix;
	}
	if (p_ptr->blind) {
		msg_print("何かが動く音が聞こえた。");
		return FALSE;
	}
	note_spot(y, x);
	lite_spot(y, x);
	if (player_can_see_bold(ty, tx)) {
		lite_spot(ty, tx);
		msg_format("%sが突然離れた場所に現れた。", o_name);
	} else {
		msg_format("%sが突然見えなくなった。", o_name);
	}
	return TRUE;
}

bool player_handle_trap_of_walls(void)
{
	// Changes are marked in a first pass and made in a second. Indices are shifted by 2, so the
	// player stands at [2][2], which is not marked and keeps its feature.
	bool change[5][5] = {};
	int depth = trap_depth();
	for (int dy = -2; dy <= 2; dy++)
		for (int dx = -2; dx <= 2; dx++) {
			int y = py + dy, x = px + dx;
			// Grids with a monster are left unmarked, so none gets walled in.
			if (!in_bounds_inner(y, x) || cave[y][x].m_idx) continue;
			cave[y][x].info &= ~(CAVE_MEMORISED | CAVE_LIT | CAVE_VAULT | CAVE_IN_ROOM);
			// The chance is depth + 10 in 100: 40 at depth 30, and certain from depth 90.
			if ((dy || dx) && randint(100) <= depth + 10) change[dy + 2][dx + 2] = TRUE;
		}
	for (int dy = -2; dy <= 2; dy++)
		for (int dx = -2; dx <= 2; dx++) {
			int y = py + dy, x = px + dx;
			if (!change[dy + 2][dx + 2] || !in_bounds_full(y, x) || !cave_valid_bold(y, x)) continue;
			// Objects on a changing grid are destroyed, as a wall may be about to take their
			// place.
			delete_object(y, x);
			// Floor becomes wall and anything else becomes floor, so the area is turned inside out
			// where it was marked.
			cave[y][x].feat = (f_info[cave[y][x].feat].flags1 & FF1_FLOOR) ? FEAT_WALL_OUTER : FEAT_FLOOR;
		}
	p_ptr->update |= PU_UN_VIEW | PU_VIEW | PU_DISTANCE | PU_FLOW;
	p_ptr->redraw |= PR_HEALTH | PR_MAP;
	p_ptr->window |= PW_OVERHEAD;
	handle_stuff();
	msg_print("突然、周りの洞窟が動いた。空気がよどんできた！");
	return TRUE;
}

bool do_player_trap_call_out(void)
{
	// Index 0 stands for no monster, which is why the scan starts at 1. On equal levels the later
	// index wins.
	int best = 0;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		if (!m_ptr->r_idx) continue;
		if (!best || m_ptr->level >= m_list[best].level) best = i;
	}
	if (!best) return FALSE;

	// South-west, south, south-east, west, east and north-west of the player.
	static constexpr int dirs[6] = { 1, 2, 3, 4, 6, 7 };
	int cy[6], cx[6], n = 0;
	for (int d : dirs) {
		int y = py + ddy[d], x = px + ddx[d];
		if (!in_bounds_inner(y, x) || !cave_valid_bold(y, x) || cave[y][x].feat == FEAT_GLYPH) continue;
		// A grid holds one monster, and a monster is never put inside rock.
		if (cave[y][x].m_idx && cave[y][x].m_idx != best) continue;
		if (!cave_floor_grid(&cave[y][x])) continue;
		cy[n] = y;
		cx[n] = x;
		n++;
	}
	// Without a usable grid nothing has been moved yet, and FALSE lets trap_call_out_fear use its
	// fallback.
	if (!n) return FALSE;
	int k = Rand_div(n);
	monster_type *m_ptr = &m_list[best];
	// The old grid is released before the new one is claimed. If the monster already stands on the
	// chosen grid, the reverse order would wipe its entry.
	cave[m_ptr->fy][m_ptr->fx].m_idx = 0;
	lite_spot(m_ptr->fy, m_ptr->fx);
	cave[cy[k]][cx[k]].m_idx = (s16b)best;
	m_ptr->fy = (byte)cy[k];
	m_ptr->fx = (byte)cx[k];
	// Distance and visibility are worked out from the new position, before the monster is redrawn
	// and named.
	update_mon(best, TRUE);
	lite_spot(m_ptr->fy, m_ptr->fx);
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, MD_NO_OWNER);
	msg_format("泣き叫ぶ声が急に近づき、%sが現れた！", m_name);
	return TRUE;
}

void player_activate_door_trap(int y, int x)
{
	if (!in_bounds_full(y, x)) return;
	cave_grid *c_ptr = &cave[y][x];
	// The grid needs both a trap and a door feature; otherwise nothing happens, not even a
	// disturbance.
	if (!c_ptr->t_idx || !(f_info[c_ptr->feat].flags1 & FF1_DOOR)) return;
	disturb(0, 0);
	msg_print("トラップだ！");
	pick_trap(y, x);
	// An effect the player could not recognise ends here, leaving the kind unlearned.
	if (!player_activate_trap_type(y, x, nullptr, -1)) return;
	// The grid is read after the effect has run, and trap_info filters out a zero or invalid index
	// before t_info is written.
	int kind = cave[y][x].t_idx;
	if (!trap_info(kind)) return;
	t_info[kind].ident = TRUE;
	msg_format("この罠は%sだ。", trap_kind_name(kind));
}
