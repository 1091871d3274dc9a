// Effects on the player, the pack and the player's grid: healing, stat
// loss, restoration and gain, identifying and forgetting the pack, lifting
// curses, restoring experience, alchemy, trees, glyphs, runes and stairs,
// blessing, walking through walls, a new level and the recall destination.
#include "effects/spells2.h"

#include "core/hooks.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/loadsave.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

#include <cstring>

// Applies changes to the player's pools, stats, belongings and grid, and tells the player about
// them. The stat routines put messages and sustain checks around dec_stat, res_stat and inc_stat,
// using these two tables, which are indexed by stat number. Item effects either sweep the whole
// inventory or let the player choose one item, whose index is negative when it lies on the floor.
// Effects on the map build on the grid at py and px or move the player along a line. Most routines
// leave redraw, update and window flags behind rather than refreshing the screen themselves.
cptr const desc_stat_pos[6] = { "強く", "知的に", "賢く", "器用に", "健康に", "美しく" };
cptr const desc_stat_neg[6] = { "弱く", "無知に", "愚かに", "不器用に", "不健康に", "醜く" };

// ---- Healing ----

static cptr heal_text(int num)
{
	// The wording follows the amount offered, not the amount gained: healing 50 with two points
	// missing still gives the strongest line.
	if (num < 5) return "少し気分が良くなった。";
	if (num < 15) return "気分が良くなった。";
	if (num < 35) return "とても気分が良くなった。";
	return "ひじょうに気分が良くなった。";
}

// Raises a pool toward its maximum; FALSE when it was already full.
static bool heal_pool(s16b *cur, s16b max, u16b *frac, int num)
{
	// A full pool returns without a message, and its fraction is left alone.
	if (*cur >= max) return FALSE;
	// A negative amount counts as zero. The sum is held in an int and cut to the maximum before it
	// is stored, so a large amount cannot overflow the s16b.
	int v = *cur + MAX(0, num);
	if (v >= max) {
		v = max;
		*frac = 0;
	}
	*cur = (s16b)v;
	msg_print(heal_text(num));
	return TRUE;
}

bool hp_player(int num)
{
	// Noted before the pool is tested, so a full player still leaves the figure behind.
	effect_probe_note(PROBE_HEAL, num);
	if (!heal_pool(&p_ptr->chp, p_ptr->mhp, &p_ptr->chp_frac, num)) return FALSE;
	p_ptr->redraw |= PR_HP;
	p_ptr->window |= PW_PLAYER;
	return TRUE;
}

bool heal_insanity(int num)
{
	if (!heal_pool(&p_ptr->csane, p_ptr->msane, &p_ptr->csane_frac, num)) return FALSE;
	p_ptr->redraw |= PR_SANITY;
	p_ptr->window |= PW_SPELL | PW_PLAYER;
	return TRUE;
}

// ---- Stats ----

static bool stat_sustained(int stat)
{
	switch (stat) {
	case A_STR: return p_ptr->sustain_str;
	case A_INT: return p_ptr->sustain_int;
	case A_WIS: return p_ptr->sustain_wis;
	case A_DEX: return p_ptr->sustain_dex;
	case A_CON: return p_ptr->sustain_con;
	case A_CHR: return p_ptr->sustain_chr;
	}
	// An unknown stat counts as sustained. do_dec_stat tests the range beforehand, since it also
	// indexes the message table.
	return TRUE;
}

// TRUE means the player noticed something, which includes a sustained stat that lost nothing.
// FALSE means the stat was out of range or could not go lower.
bool do_dec_stat(int stat, int mode)
{
	if (stat < 0 || stat >= 6) return FALSE;
	if (stat_sustained(stat)) {
		msg_format("%sなった気がしたが、すぐに元に戻った。", desc_stat_neg[stat]);
		return TRUE;
	}
	// The amount of 10 costs one point at 18 or below and more above it.
	if (!dec_stat(stat, 10, mode)) return FALSE;
	msg_format("ひどく%sなった気がする。", desc_stat_neg[stat]);
	return TRUE;
}

bool do_res_stat(int stat)
{
	// res_stat rejects a stat out of range, so the table lookup below is reached with a valid
	// index.
	if (!res_stat(stat)) return FALSE;
	msg_format("元通りに%sなった気がする。", desc_stat_pos[stat]);
	return TRUE;
}

bool do_inc_stat(int stat)
{
	// The stat is restored first so that the gain starts from the maximum and can raise it. At the
	// ceiling of 118 the gain fails, and a restoration alone is reported instead.
	bool restored = res_stat(stat);
	if (inc_stat(stat))
		msg_format("ワーオ！とても%sなった！", desc_stat_pos[stat]);
	else if (restored)
		msg_format("元通りに%sなった気がする。", desc_stat_pos[stat]);
	else
		return FALSE;
	return TRUE;
}

// ---- Knowledge of the pack ----

void identify_pack(void)
{
	if (!inventory) return;
	// The range runs to INVEN_TOTAL and so takes in worn equipment as well as the pack.
	for (int i = 0; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx) continue;
		object_aware(o_ptr);
		object_known(o_ptr);
		// The hook is called after both knowledge calls, so its handlers find the item already
		// identified.
		process_hooks(HOOK_IDENTIFY, "(d)", i);
	}
}

// Not the same set as object_protected: here the NORM_ART flag of the kind counts and the
// permanent curse does not. k_info is indexed without a range test, so the item must be a real
// one.
static bool is_artifact_for_effects(const object_type *o_ptr)
{
	return o_ptr->tval == TV_RANDART || o_ptr->name1 || o_ptr->art_name ||
	    (k_info[o_ptr->k_idx].flags3 & TR3_NORM_ART);
}

// Lifts curses from the pack and the equipment and returns how many items were freed. Heavy curses
// need all to be set; permanent ones stay in either case.
int remove_curse_aux(int all)
{
	int cnt = 0;
	if (!inventory) return 0;

	for (int i = 0; i < INVEN_TOTAL; i++) {
		object_type *o_ptr = &inventory[i];
		if (!o_ptr->k_idx || !(o_ptr->ident & IDENT_CURSED)) continue;

		u32b f1, f2, f3, f4, f5, esp;
		object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
		if (!all && (f3 & TR3_HEAVY_CURSE)) continue;
		if (f3 & TR3_PERMA_CURSE) continue;

		o_ptr->ident &= ~IDENT_CURSED;
		o_ptr->ident |= IDENT_SENSE;
		// Clears just the item's own flags; those that come from its kind are shared and stay as
		// they are.
		o_ptr->art_flags3 &= ~(TR3_CURSED | TR3_HEAVY_CURSE);
		o_ptr->sense = 10;

		// Now and then the curse takes its penalties with it.
		if (!Rand_div(MAX(1, 55 - p_ptr->lev)) && !is_artifact_for_effects(o_ptr)) {
			// The chance is one in 55 minus the level, so one in 30 at level 25 and certain from
			// level 54. Penalties are turned around, not removed: -5 becomes +5. Artifacts are
			// left out.
			if (o_ptr->to_a < 0) o_ptr->to_a = (s16b)-o_ptr->to_a;
			if (o_ptr->to_h < 0) o_ptr->to_h = (s16b)-o_ptr->to_h;
			if (o_ptr->to_d < 0) o_ptr->to_d = (s16b)-o_ptr->to_d;
			if (o_ptr->pval < 0) o_ptr->pval = -o_ptr->pval;
		}
		p_ptr->update |= PU_BONUS;
		p_ptr->window |= PW_EQUIP;
		cnt++;
	}
	return cnt;
}

int remove_curse(void)
{
	return remove_curse_aux(FALSE);
}

int remove_all_curse(void)
{
	return remove_curse_aux(TRUE);
}

bool restore_level(void)
{
	if (p_ptr->exp >= p_ptr->max_exp) return FALSE;
	msg_print("生命力が戻ってきた気がする。");
	p_ptr->exp = p_ptr->max_exp;
	// Must follow the assignment, as it works from the experience just restored.
	check_experience();
	return TRUE;
}

// Items marked IDENT_MENTAL keep their knowledge. The map is darkened even without an inventory,
// and the answer is TRUE in either case.
bool lose_all_info(void)
{
	if (inventory) {
		for (int i = 0; i < INVEN_TOTAL; i++) {
			object_type *o_ptr = &inventory[i];
			if (!o_ptr->k_idx || (o_ptr->ident & IDENT_MENTAL)) continue;
			o_ptr->sense = 0;
			o_ptr->ident &= ~(IDENT_SENSE | IDENT_EMPTY | IDENT_KNOWN);
		}
	}
	p_ptr->update |= PU_BONUS;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	wiz_dark();
	return TRUE;
}

// ---- Alchemy ----

static void alchemy_refuse(object_type *o_ptr, cptr o_name)
{
	msg_format("%sを金に変えることに失敗した。", o_name);
	// The failed attempt still tells the player something: the item is marked as sensed, with a
	// value that depends on whether it is cursed.
	o_ptr->sense = (o_ptr->ident & IDENT_CURSED) ? 7 : 8;
	o_ptr->ident |= IDENT_SENSE;
	p_ptr->notice |= PN_COMBINE;
	p_ptr->window |= PW_INVEN | PW_EQUIP;
}

// A negative item is a floor object stored under its negated index. The remainder is described
// before the slot is tidied, because tidying may empty it.
static void alchemy_use_up(int item, int amt)
{
	if (item >= 0) {
		inven_item_increase(item, -amt);
		inven_item_describe(item);
		inven_item_optimize(item);
	} else {
		floor_item_increase(-item, -amt);
		floor_item_describe(-item);
		floor_item_optimize(-item);
	}
}

bool alchemy(void)
{
	// A command count skips the confirmation.
	bool force = command_arg > 0;
	int item;

	if (!get_item(&item, "どのアイテムを金に変えますか？", "金に変えられる物がありません。", USE_INVEN | USE_FLOOR))
		return FALSE;
	object_type *o_ptr = get_object(item);
	if (!o_ptr || !o_ptr->k_idx) return FALSE;

	int amt = 1;
	if (o_ptr->number > 1) {
		// The player may convert part of a stack; zero or less cancels before anything has
		// changed.
		amt = (int)get_quantity(nullptr, o_ptr->number);
		if (amt <= 0) return FALSE;
	}

	char o_name[80];
	int old_number = o_ptr->number;
	// The stack is set to the chosen amount for a moment so that the name shows it, then put back
	// at once, as the later steps count from the true number.
	o_ptr->number = (byte)amt;
	object_desc(o_name, o_ptr, TRUE, 3);
	o_ptr->number = (byte)old_number;

	// The question is also skipped for worthless items when auto_destroy is on.
	if (!force && (!auto_destroy || object_value(o_ptr) > 0)) {
		if (!get_check(format("本当に%sを金に変えますか？", o_name))) return FALSE;
	}
	if (is_artifact_for_effects(o_ptr)) {
		alchemy_refuse(o_ptr, o_name);
		return FALSE;
	}

	s32b price = object_value_real(o_ptr);
	if (price <= 0) {
		// A worthless item brings no gold but is still used up below.
		msg_format("%sをニセの金に変えた。", o_name);
	} else {
		// The third is rounded down per unit before multiplying: five items worth 10 bring 3 * 5 =
		// 15, not 16. An item worth 1 or 2 brings nothing.
		price /= 3;
		if (amt > 1) price *= amt;
		msg_format("%sを＄%d の金に変えた。", o_name, (int)price);
		p_ptr->au += price;
		p_ptr->redraw |= PR_GOLD;
		p_ptr->window |= PW_PLAYER;
	}
	alchemy_use_up(item, amt);
	return TRUE;
}

// ---- The player's grid ----

// Open floor for building underfoot: FLOOR, not the monster trap, not
// permanent, nothing lying there.
static bool open_floor_here(int y, int x)
{
	return cave_floor_grid(&cave[y][x]) && !cave_feat_flag(y, x, FF1_PERMANENT) && !cave[y][x].o_idx;
}

void grow_trees(int rad)
{
	if (rad < 0) rad = 0;
	// These are attempts, not trees: radius 3 makes 20, and those that land on unsuitable grids
	// are not repeated.
	for (int i = 0; i < rad * rad + 11; i++) {
		int a = Rand_div(2 * rad + 1), b = Rand_div(2 * rad + 1);
		// Averaging two rolls gives offsets from -rad to rad that gather near the middle, so the
		// growth is thickest around the player. The player's own grid can be chosen too.
		int dy = (a + b - 2 * rad) / 2;
		a = Rand_div(2 * rad + 1);
		b = Rand_div(2 * rad + 1);
		int dx = (a + b - 2 * rad) / 2;
		int y = py + dy, x = px + dx;
		// The bounds test protects the cave lookups inside open_floor_here.
		if (in_bounds_inner(y, x) && open_floor_here(y, x)) cave_set_feat(y, x, FEAT_TREES);
	}
}

static void mark_underfoot(int feat)
{
	// The same message covers every refusal, including a grid that is not open floor or is
	// permanent.
	if (open_floor_here(py, px))
		cave_set_feat(py, px, feat);
	else
		msg_print("床上のアイテムが呪文を跳ね返した。");
}

void warding_glyph(void)
{
	mark_underfoot(FEAT_GLYPH);
}

void explosive_rune(void)
{
	mark_underfoot(FEAT_MINOR_GLYPH);
}

void stair_creation(void)
{
	if (!cave_valid_bold(py, px)) {
		msg_print("床上のアイテムが呪文を跳ね返した。");
		return;
	}
	// The pointer and range tests come before the flag lookup, which would otherwise read outside
	// d_info.
	if (d_info && dungeon_type < max_d_idx && (d_info[dungeon_type].flags1 & DF1_FLAT)) {
		msg_print("ダンジョンでない場所には階段を作ることができない...");
		return;
	}
	if (dungeon_flags1 & LF1_SPECIAL) {
		msg_print("特別な階には階段を作ることができない...");
		return;
	}
	delete_object(py, px);
	if (p_ptr->in_arena || p_ptr->inside_quest) {
		msg_print("効果がなかった。");
		return;
	}

	int feat;
	// The surface can only lead down. A quest level, or one deeper than 126, can only lead up, so
	// the stairs give no way past it. Elsewhere the two kinds are equally likely.
	if (!dun_level)
		feat = FEAT_MORE;
	else if (is_quest(dun_level) || dun_level > 126)
		feat = FEAT_LESS;
	else
		feat = (Rand_div(100) > 49) ? FEAT_LESS : FEAT_MORE;
	cave_set_feat(py, px, feat);
}

// ---- Blessing ----

// A lowered bonus of an artifact that hates the blessing; TRUE when lowered.
static bool bless_lower(s16b *v)
{
	if (*v <= 0) return FALSE;
	(*v)--;
	// A second point goes on rolls 0 to 32 if the bonus is still above 5: 8 may fall to 6, while 6
	// stops at 5.
	if (*v > 5 && Rand_div(100) <= 32) (*v)--;
	return TRUE;
}

void bless_weapon(void)
{
	int item;
	// Limits the choice below to weapons and must be set before get_item is called.
	item_tester_hook = item_tester_hook_weapon;
	if (!get_item(&item, "どのアイテムを祝福しますか？", "祝福できる武器がありません。", USE_EQUIP | USE_INVEN | USE_FLOOR))
		return;
	object_type *o_ptr = get_object(item);
	if (!o_ptr || !o_ptr->k_idx) return;

	char o_name[80];
	object_desc(o_name, o_ptr, FALSE, 0);
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);

	if (o_ptr->ident & IDENT_CURSED) {
		// A heavy curse resists 32 times in 100 and a permanent one without a roll. Past this
		// point the curse is lifted and the blessing goes on with the same item.
		if (((f3 & TR3_HEAVY_CURSE) && randint(100) <= 32) || (f3 & TR3_PERMA_CURSE)) {
			msg_format("%sを覆う黒いオーラは祝福を跳ね返した！", o_name);
			return;
		}
		msg_format("%s から邪悪なオーラが消えた。", o_name);
		o_ptr->sense = 10;
		o_ptr->ident &= ~IDENT_CURSED;
		o_ptr->ident |= IDENT_SENSE;
		p_ptr->update |= PU_BONUS;
		p_ptr->window |= PW_EQUIP;
	}
	if (f3 & TR3_BLESSED) {
		msg_format("%s は既に祝福されている。", o_name);
		// A curse lifted above stays lifted even though the blessing itself stops here.
		return;
	}

	// Two times in three an artifact rejects the blessing and may lose bonuses; otherwise it is
	// blessed like an ordinary weapon.
	if ((o_ptr->name1 || o_ptr->art_name) && Rand_div(3)) {
		msg_print("そのアーティファクトは祝福を嫌っている！");
		bool lowered = bless_lower(&o_ptr->to_h);
		// Separate statements rather than one joined by ||, which would stop at the first bonus
		// lowered and spare the rest.
		if (bless_lower(&o_ptr->to_d)) lowered = TRUE;
		if (bless_lower(&o_ptr->to_a)) lowered = TRUE;
		if (lowered) {
			msg_print("周囲が凡庸な雰囲気で満ちた...");
			msg_format("%s は劣化した！", o_name);
		}
	} else {
		msg_format("%s は輝いた！", o_name);
		o_ptr->art_flags3 |= TR3_BLESSED;
	}
	p_ptr->update |= PU_BONUS;
	p_ptr->window |= PW_EQUIP | PW_PLAYER;
}

// ---- Walking through walls ----

static bool on_border(int y, int x)
{
	return y <= 0 || x <= 0 || y >= cur_hgt - 1 || x >= cur_wid - 1;
}

// Walks from the player through rock to the first open grid in direction dir, a keypad digit other
// than 5. With rock at x 6 to 8 and floor at 9, a player at 5 heading east ends at 9. TRUE means
// the attempt was allowed, even if the player could not move.
bool passwall(int dir, bool safe)
{
	if (p_ptr->wild_mode || p_ptr->inside_quest || (dungeon_flags1 & LF1_NO_TELEPORT)) return FALSE;
	if (dir < 1 || dir > 9 || dir == 5) return FALSE;

	int oy = py, ox = px;
	int ly = py, lx = px; // the last grid the player could end on
	int y = py, x = px;

	// The step limit is longer than a straight line across the largest map, so the loop is sure to
	// end.
	for (int steps = 0; steps < MAX_HGT + MAX_WID; steps++) {
		y += ddy[dir];
		x += ddx[dir];
		// The level's edge ends the walk in the rock; it is never crossed.
		if (on_border(y, x) && (cave_feat_flag(y, x, FF1_PERMANENT) || cave_feat_flag(y, x, FF1_WALL))) {
			if (!safe) {
				// No open grid was found before the edge. Without safe this costs 10d8, between 10
				// and 80 points, and the player ends on the last rock grid, which is turned into
				// floor.
				msg_print("壁の中に出てしまった！");
				take_hit(damroll(10, 8), "壁と一体化したダメージ");
			}
			// Only rock is cleared: a start next to the edge keeps its grid.
			if (!cave_feat_flag(ly, lx, FF1_FLOOR)) cave_set_feat(ly, lx, FEAT_FLOOR);
			break;
		}
		// Occupied and vault grids are passed over without becoming a landing place, even when
		// they are open floor, so the walk goes on behind them.
		if (cave[y][x].m_idx || (cave[y][x].info & CAVE_VAULT)) continue;
		ly = y;
		lx = x;
		if (!cave_feat_flag(y, x, FF1_WALL) || on_border(y, x)) break;
	}

	// The new position is stored first, and player_moved_from is then told where the player came
	// from.
	py = (s16b)ly;
	px = (s16b)lx;
	player_moved_from(oy, ox);
	return TRUE;
}

// ---- A new level and the recall destination ----

void alter_reality(void)
{
	msg_print("世界が変わった！");
	autosave_level_change();
	// Only raises the flag; the new level is not made here. The autosave call comes first.
	p_ptr->leaving = TRUE;
}

static cptr dungeon_name(int d)
{
	// The two name fields are offsets into the shared text d_name, so d must be a valid index.
	return d_name + (english_others ? d_info[d].name : d_info[d].jname);
}

// The first dungeon in table order whose name holds the answer.
static int find_recall_dungeon(cptr answer)
{
	// Entry 0 is skipped, which leaves 0 free to mean that nothing matched.
	for (int d = 1; d < max_d_idx; d++) {
		if (d_info[d].flags1 & DF1_NO_RECALL) continue;
		// The English name is lowered in a local copy, because d_name is shared. The answer must
		// arrive in lower case already; reset_recall sees to that.
		char english[80];
		strnfmt(english, sizeof(english), "%s", d_name + d_info[d].name);
		strlower(english);
		if (strstr(english, answer) || jstrstr(d_name + d_info[d].jname, answer)) return d;
	}
	return 0;
}

bool reset_recall(void)
{
	int d = 0;
	char buf[80];

	// Each refusal asks again; the player leaves with Escape.
	for (int asked = 0; asked < 100 && !d; asked++) {
		// An invalid stored dungeon counts as none. The current one is offered as the default
		// again on each round, since the last answer has overwritten buf.
		int cur = (p_ptr->recall_dungeon > 0 && p_ptr->recall_dungeon < max_d_idx) ? p_ptr->recall_dungeon : 0;
		strnfmt(buf, sizeof(buf), "%s", cur ? dungeon_name(cur) : "");
		if (!get_string("どのダンジョン? ", buf, sizeof(buf))) return FALSE;
		strlower(buf);

		d = find_recall_dungeon(buf);
		if (!d) {
			msg_print("そんなダンジョンは知らない！");
			msg_print(nullptr);
		} else if (d_info[d].min_plev > p_ptr->lev) {
			msg_print("まだそこへは行けない！");
			msg_print(nullptr);
			// Cleared so that the loop asks again; a dungeon above the player's level would
			// otherwise be accepted.
			d = 0;
		}
	}
	if (!d) return FALSE;

	const dungeon_kind *d_ptr = &d_info[d];
	int depth = (int)get_quantity(format("%sの何階(%d-%d)? ", dungeon_name(d), d_ptr->mindepth, d_ptr->maxdepth),
	    d_ptr->maxdepth);
	if (depth < 1) return FALSE;
	// A depth too shallow is raised, not refused: 3 in a dungeon that starts at 10 becomes 10.
	if (depth < d_ptr->mindepth) depth = d_ptr->mindepth;
	// Comes after the raise, so a minimum of 99 or 100 is also turned into 98.
	if (depth == 99 || depth == 100) depth = 98;

	p_ptr->recall_dungeon = (s16b)d;
	// Replaces the recorded depth, so it can go down as well as up. dec_stat reads the same table
	// for the length of its countdowns.
	max_dlv[d] = (s16b)depth;
	return TRUE;
}
