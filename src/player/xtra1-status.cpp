// The status area of the main window (the left column and the bottom rows)
// and the sub-window refreshers.
#include "player/xtra1.h"

#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/levels.h"
#include "data/limits.h"
#include "data/towns.h"
#include "core/option.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "persist/files.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/panel.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

// Paints the status area of the main window and refreshes the sub-windows. The prt functions read
// the player's state and write it to fixed fields, with blanks or padding to cover what stood
// there before; prt_frame_basic and prt_frame_extra run them as two groups. cnv_stat and
// pool_colour give the stats and the point pools one common look. The fix functions pass a drawing
// routine to fix_each, which makes each matching terminal the current one in turn and restores the
// previous one afterwards, so those routines simply draw to the current terminal.
cptr const J_stat_names[6] = { "腕力 ", "知能 ", "賢さ ", "器用 ", "耐久 ", "魅力 " };
// The x that marks a lowered stat takes the place of the blank in the normal names, so both tables
// are equally wide and the numbers do not shift.
cptr const J_stat_names_reduced[6] = { "腕力x", "知能x", "賢さx", "器用x", "耐久x", "魅力x" };

// Values up to 18 are shown as they are, higher ones as 18/ and the excess: 68 gives 18/50, 118
// gives 18/100, and from 238 on stars stand for the excess. Leading blanks make all these forms
// six characters wide. The buffer must hold at least 32 bytes.
void cnv_stat(int val, char *out_val)
{
	if (val > 18) {
		int bonus = val - 18;
		if (bonus > 219) strnfmt(out_val, 32, "18/%3s", "***");
		else if (bonus >= 100) strnfmt(out_val, 32, "18/%03d", bonus);
		else strnfmt(out_val, 32, " 18/%02d", bonus);
	} else {
		strnfmt(out_val, 32, "    %2d", val);
	}
}

// Full pools are green, pools above the warning level yellow, the rest red.
byte pool_colour(s32b cur, s32b max, byte full, byte fair, byte low)
{
	// A pool with a maximum of 0 and nothing in it counts as full, so it raises no alarm.
	if (cur >= max) return full;
	// The warning level is in tenths of the maximum and rounds down: with 45 points and a setting
	// of 5 the limit is 22, so 23 is still fair and 22 is low.
	if (cur > max * hitpoint_warn / 10) return fair;
	return low;
}

void prt_field(cptr info, int row, int col)
{
	// Blanks the 13 columns first, since the text is not padded and a longer old one would show
	// through.
	c_put_str(TERM_WHITE, "             ", row, col);
	c_put_str(TERM_L_BLUE, info, row, col);
}

// One row serves several titles, and the first that applies wins: the assumed form, wizard mode,
// the winner, then the class title for the level.
void prt_title(void)
{
	cptr p = "";
	if (p_ptr->mimic_form) {
		p = english_monster ? p_ptr->mimic_title_en : p_ptr->mimic_title_jp;
		if (!p) p = "";
	} else if (wizard) {
		p = english_others ? "[=-WIZARD-=]" : "[ウィザード]";
	} else if (total_winner || p_ptr->lev > PY_MAX_LEVEL) {
		p = english_others ? "***WINNER***" : "***勝利者***";
	} else if (cp_ptr && c_text) {
		// A new title comes every ten levels: 1 to 10 give index 0, 27 gives 2. The limits below
		// keep the index inside the class's title table.
		int t = (p_ptr->lev - 1) / 10;
		if (t < 0) t = 0;
		if (t >= PY_MAX_TITLES) t = PY_MAX_TITLES - 1;
		p = c_text + cp_ptr->titles[t];
	}
	prt_field(p, 3, 0);
}

void prt_level(void)
{
	bool low = p_ptr->lev < p_ptr->max_plv;
	put_str(low ? "xレベル" : "レベル ", 4, 0);
	c_put_str(low ? TERM_YELLOW : TERM_L_GREEN, format("%5d", p_ptr->lev), 4, 7);
}

// Shows either the experience gained or, with exp_need set, what is missing for the next level; at
// the highest level stars stand for the latter. The x and the yellow mark drained experience in
// both displays.
void prt_exp(void)
{
	char buf[32];
	bool low = p_ptr->exp < p_ptr->max_exp;
	if (!exp_need) {
		strnfmt(buf, sizeof(buf), "%7ld", (long)p_ptr->exp);
	} else if (p_ptr->lev >= PY_MAX_LEVEL) {
		strnfmt(buf, sizeof(buf), "********");
	} else {
		// A level below 1 counts as 1 so that the threshold lookup gets a sensible level. With a
		// threshold of 50 and 30 points gained, 20 is shown.
		int l = p_ptr->lev < 1 ? 1 : p_ptr->lev;
		long need = (long)exp_for_level(l + 1) - (long)p_ptr->exp;
		strnfmt(buf, sizeof(buf), "%7ld", need);
	}
	put_str(low ? "x経験" : "経験 ", 5, 0);
	c_put_str(low ? TERM_YELLOW : TERM_L_GREEN, buf, 5, 5);
}

void prt_gold(void)
{
	put_str("＄ ", 6, 0);
	c_put_str(TERM_L_GREEN, format("%9ld", (long)p_ptr->au), 6, 3);
}

void prt_stat(int stat)
{
	// Other numbers are ignored, as they would read past the six stats and write into rows of
	// other fields.
	if (stat < 0 || stat >= 6) return;
	char buf[32];
	cnv_stat(p_ptr->stat_use[stat], buf);
	int row = 8 + stat;
	if (p_ptr->stat_cur[stat] < p_ptr->stat_max[stat]) {
		put_str(format("%s: ", J_stat_names_reduced[stat]), row, 0);
		// The same colours as on the character sheet: orange when stat_cnt is set, otherwise
		// yellow.
		c_put_str(p_ptr->stat_cnt[stat] ? TERM_ORANGE : TERM_YELLOW, buf, row, 6);
	} else {
		put_str(format("%s: ", J_stat_names[stat]), row, 0);
		c_put_str(TERM_L_GREEN, buf, row, 6);
	}
	// The natural maximum is reached: nothing but magic raises it further.
	if (p_ptr->stat_max[stat] == 18 + 100) put_str("!", row, 5);
}

void prt_ac(void)
{
	put_str("ＡＣ   ", 14, 0);
	// A single total here; the character sheet lists the base and the bonus separately.
	c_put_str(TERM_L_GREEN, format("%5d", p_ptr->dis_ac + p_ptr->dis_to_a), 14, 7);
}

void prt_hp(void)
{
	// The player's symbol shows health, so it changes with the hit points.
	if (player_char_health && character_dungeon) lite_spot(py, px);

	bool undead = (p_ptr->class_extra[CLASS_EXTRA_STATE] & CLASS_STATE_UNDEAD) != 0;
	byte a = undead ? pool_colour(p_ptr->chp, p_ptr->mhp, TERM_L_BLUE, TERM_VIOLET, TERM_L_RED)
	                : pool_colour(p_ptr->chp, p_ptr->mhp, TERM_L_GREEN, TERM_YELLOW, TERM_RED);
	put_str(undead ? "DP " : "HP ", 15, 0);
	c_put_str(a, format("%4d/%4d", p_ptr->chp, p_ptr->mhp), 15, 3);
}

void prt_sane(void)
{
	// A maximum of 0 counts as full health of mind, which also avoids a division by zero.
	int perc = p_ptr->msane ? p_ptr->csane * 100 / p_ptr->msane : 100;
	byte a = TERM_RED;
	if (perc >= 100) a = TERM_L_GREEN;
	else if (perc > 10 * hitpoint_warn) a = TERM_YELLOW;
	put_str("SN ", 16, 0);
	c_put_str(a, format("%4d/%4d", p_ptr->csane, p_ptr->msane), 16, 3);
}

void prt_sp(void)
{
	// Characters without any magic keep the row for nothing else to use.
	if (!(cp_ptr && cp_ptr->spell_book) && !(race_class_flags1() & PR1_HAS_MANA)) return;
	put_str("MP ", 17, 0);
	c_put_str(pool_colour(p_ptr->csp, p_ptr->msp, TERM_L_GREEN, TERM_YELLOW, TERM_RED),
	    format("%4ld/%4ld", (long)p_ptr->csp, (long)p_ptr->msp), 17, 3);
}

void prt_tp(void)
{
	if (!(race_class_flags1() & PR1_TP)) return;
	put_str("TP ", 18, 0);
	c_put_str(pool_colour(p_ptr->ctp, p_ptr->mtp, TERM_L_GREEN, TERM_YELLOW, TERM_RED),
	    format("%4d/%4d", p_ptr->ctp, p_ptr->mtp), 18, 3);
}

// Shows the hit points of the monster in the carry slot. The item's pval is its race and pval2 its
// current points; with pval2 at 0 the row is blanked.
void prt_mh(void)
{
	const object_type *o = inventory ? &inventory[INVEN_CARRY] : nullptr;
	if (!o || !o->pval2) {
		put_str("             ", 19, 0);
		return;
	}
	int max = 0;
	// The maximum is the race's highest roll, 24 for 3d8. A race number outside the table leaves
	// it at 0.
	if (r_info && o->pval > 0 && o->pval < max_r_idx) max = r_info[o->pval].hdice * r_info[o->pval].hside;
	put_str("MH ", 19, 0);
	c_put_str(pool_colour(o->pval2, max, TERM_L_GREEN, TERM_YELLOW, TERM_RED),
	    format("%4d/%4d", (int)o->pval2, max), 19, 3);
}

// The first case that applies names the place: arena, a level with its own name, special level,
// quest, the terrain on the surface, and last the dungeon with its depth.
void prt_depth(void)
{
	char name[LEVEL_TEXT_LEN];
	char depths[LEVEL_TEXT_LEN + 8];

	if (p_ptr->in_arena) {
		strnfmt(depths, sizeof(depths), "アリーナ");
	} else if (get_dungeon_name(name)) {
		strnfmt(depths, sizeof(depths), "%s", name);
	} else if (dungeon_flags1 & LF1_SPECIAL) {
		strnfmt(depths, sizeof(depths), "特別");
	} else if (p_ptr->inside_quest) {
		strnfmt(depths, sizeof(depths), "クエスト");
	} else if (!dun_level) {
		const wilderness_terrain *wf = wf_name ? player_overland_terrain() : nullptr;
		strnfmt(depths, sizeof(depths), "%s", wf ? wf_name + (english_others ? wf->name : wf->jname) : "");
	} else {
		// Exactly three characters without a terminator, so they are printed one by one and must
		// not be used as a string.
		char s[3] = { ' ', ' ', ' ' };
		bool tower = false;
		if (d_info && dungeon_type < max_d_idx) {
			memcpy(s, d_info[dungeon_type].short_name, 3);
			tower = (d_info[dungeon_type].flags1 & DF1_TOWER) != 0;
		}
		// A level counts as 50 feet, so level 7 is shown as 350 ft.
		int depth = depth_in_feet ? dun_level * 50 : dun_level;
		cptr unit = depth_in_feet ? "ft" : "階";
		if (english_others || !d_info || !d_name || dungeon_type >= max_d_idx) {
			// A tower puts a minus before the number, as its levels go up instead of down.
			strnfmt(depths, sizeof(depths), tower ? "%c%c%c -%d %s" : "%c%c%c %d %s", s[0], s[1], s[2], depth, unit);
		} else {
			// The three letters are English: in Japanese the dungeon's own
			// name, when it leaves room for the depth in the 13 columns.
			strnfmt(depths, sizeof(depths), tower ? "%s -%d %s" : "%s %d %s", d_name + d_info[dungeon_type].jname, depth, unit);
			if (strlen(depths) > 13) strnfmt(depths, sizeof(depths), tower ? "塔 -%d %s" : "地下 %d %s", depth, unit);
		}
	}
	// Right-aligned in 13 columns, so the padding on the left clears what remains of a longer
	// name.
	prt(format("%13s", depths), ROW_BOTTOM, 66);
}

// Draws the health bar of the tracked monster. Without a valid index the 12 columns are erased.
void health_redraw(void)
{
	if (health_who <= 0 || !m_list || health_who >= m_max) {
		Term_erase(0, 20, 12);
		return;
	}
	const monster_type *m = &m_list[health_who];
	// An unseen monster, or any monster while the player hallucinates, gets an empty bar, so its
	// real health is not revealed.
	if (!m->ml || p_ptr->image) {
		Term_putstr(0, 20, 12, TERM_WHITE, "[----------]");
		return;
	}
	int pct = m->maxhp > 0 ? 100L * m->hp / m->maxhp : 0;
	byte a = TERM_RED;
	// Each later test overrides the earlier ones, so the order is the priority: conditions beat
	// the health colours, and bleeding beats poison, sleep and fear.
	if (pct >= 10) a = TERM_L_RED;
	if (pct >= 25) a = TERM_ORANGE;
	if (pct >= 60) a = TERM_YELLOW;
	if (pct >= 100) a = TERM_L_GREEN;
	if (m->monfear) a = TERM_VIOLET;
	if (m->csleep) a = TERM_BLUE;
	if (m->poisoned) a = TERM_GREEN;
	if (m->bleeding) a = TERM_RED;
	// Turns the percentage into 1 to 10 stars: 9 gives 1, 55 gives 6, 90 and above give 10. A
	// monster almost dead still shows one star.
	int len = pct < 10 ? 1 : pct >= 90 ? 10
	                                   : pct / 10 + 1;
	Term_putstr(0, 20, 12, TERM_WHITE, "[----------]");
	Term_putstr(1, 20, len, a, "**********");
}

// Tests run from the worst wound down and each limit belongs to the milder grade: 120 is 重傷,
// exactly 100 is 大変な傷. Without a cut the padded empty text clears the field.
void prt_cut(void)
{
	int c = p_ptr->cut;
	cptr t = "";
	byte a = TERM_WHITE;
	if (c > 1000) t = "致命傷", a = TERM_L_RED;
	else if (c > 200) t = "ひどい深手", a = TERM_RED;
	else if (c > 100) t = "重傷", a = TERM_RED;
	else if (c > 50) t = "大変な傷", a = TERM_ORANGE;
	else if (c > 25) t = "ひどい傷", a = TERM_ORANGE;
	else if (c > 10) t = "軽傷", a = TERM_YELLOW;
	else if (c > 0) t = "かすり傷", a = TERM_YELLOW;
	c_put_str(a, format("%-12s", t), 21, 0);
}

void prt_stun(void)
{
	int s = p_ptr->stun;
	cptr t = "";
	byte a = TERM_WHITE;
	if (s > 100) t = "意識不明瞭", a = TERM_RED;
	else if (s > 50) t = "ひどく朦朧", a = TERM_ORANGE;
	else if (s > 0) t = "朦朧", a = TERM_ORANGE;
	c_put_str(a, format("%-12s", t), 22, 0);
}

// Each limit is the last value of its grade. From 2000 to 9999 the field is blanked, as the
// character is neither hungry nor full. The fields of the bottom row stand close together, here
// columns 0 to 5 with blindness from 7, so a text must keep to its width.
void prt_hunger(void)
{
	int f = p_ptr->food;
	if (f <= 499) c_put_str(TERM_RED, "衰弱  ", ROW_BOTTOM, 0);
	else if (f <= 999) c_put_str(TERM_ORANGE, "衰弱  ", ROW_BOTTOM, 0);
	else if (f <= 1999) c_put_str(TERM_YELLOW, "空腹  ", ROW_BOTTOM, 0);
	else if (f <= 9999) put_str("      ", ROW_BOTTOM, 0);
	else if (f <= 14999) c_put_str(TERM_L_GREEN, "満腹  ", ROW_BOTTOM, 0);
	else c_put_str(TERM_GREEN, "食過ぎ", ROW_BOTTOM, 0);
}

// Both branches write the same five columns, so the warning vanishes as soon as the blindness
// ends. The next three fields work the same way.
void prt_blind(void)
{
	if (p_ptr->blind) c_put_str(TERM_ORANGE, "盲目 ", ROW_BOTTOM, 7);
	else put_str("     ", ROW_BOTTOM, 7);
}

void prt_confused(void)
{
	if (p_ptr->confused) c_put_str(TERM_ORANGE, "混乱状態", ROW_BOTTOM, 13);
	else put_str("        ", ROW_BOTTOM, 13);
}

void prt_afraid(void)
{
	if (p_ptr->afraid) c_put_str(TERM_ORANGE, "恐怖  ", ROW_BOTTOM, 22);
	else put_str("      ", ROW_BOTTOM, 22);
}

void prt_poisoned(void)
{
	if (p_ptr->poisoned) c_put_str(TERM_ORANGE, "毒      ", ROW_BOTTOM, 29);
	else put_str("        ", ROW_BOTTOM, 29);
}

// One field of ten columns for what holds the character up, most urgent first: paralysis, rest, a
// repeated command, searching.
void prt_state(void)
{
	char text[16];
	if (p_ptr->paralyzed) {
		c_put_str(TERM_RED, "麻痺状態！", ROW_BOTTOM, 38);
		return;
	}
	if (resting) {
		strnfmt(text, sizeof(text), "休息      ");
		int n = resting;
		// The two special negative values have no count, so a pattern fills the five places
		// instead.
		if (n == -1) {
			memcpy(text + 5, "*****", 5);
		} else if (n == -2) {
			memcpy(text + 5, "&&&&&", 5);
		} else if (n > 0) {
			// Long rests show their hundreds, so the field never overflows.
			int shown = n;
			int pos = 9;
			// A rest of 1234 turns becomes 12 with two fixed zeros behind it and reads 1200. The
			// cap at 999 hundreds keeps the number within its five places.
			if (n >= 1000) {
				shown = n / 100;
				if (shown > 999) shown = 999;
				text[9] = text[8] = '0';
				pos = 7;
			}
			// Writes the digits from right to left and stops when none are left, so no leading
			// zeros appear. At most three are written, which protects the label.
			for (int d = 0; d < 3 && (d == 0 || shown > 0); d++) {
				text[pos - d] = (char)('0' + shown % 10);
				shown /= 10;
			}
		}
	} else if (command_rep) {
		// The same shortening as for rests: 1234 repeats read 1200.
		if (command_rep > 999) strnfmt(text, sizeof(text), "回数 %3d00", command_rep / 100);
		else strnfmt(text, sizeof(text), "回数   %3d", command_rep);
	} else if (p_ptr->searching) {
		strnfmt(text, sizeof(text), "探索中    ");
	} else {
		strnfmt(text, sizeof(text), "          ");
	}
	put_str(text, ROW_BOTTOM, 38);
}

void prt_speed(void)
{
	int i = p_ptr->pspeed;
	// Searching slows the character; the slowdown is not worth a warning.
	if (p_ptr->searching) i += 10;
	char buf[32] = "";
	byte a = TERM_WHITE;
	// 110 is normal speed and leaves the field blank; 120 reads +10.
	if (i > 110) {
		a = TERM_L_GREEN;
		strnfmt(buf, sizeof(buf), "加速 (+%d)", i - 110);
	} else if (i < 110) {
		a = TERM_L_UMBER;
		strnfmt(buf, sizeof(buf), "減速 (-%d)", 110 - i);
	}
	c_put_str(a, format("%-10s", buf), ROW_BOTTOM, 49);
}

void prt_study(void)
{
	put_str(p_ptr->new_spells ? "学習 " : "     ", ROW_BOTTOM, 60);
}

void prt_misc(void)
{
	if (rp_ptr) prt_field(rp_name + (english_others ? rp_ptr->title : rp_ptr->jname), 1, 0);
	if (cp_ptr) prt_field(c_name + (english_others ? cp_ptr->title : cp_ptr->jname), 2, 0);
}

// Redraws the left column from row 1 to the health bar in row 20, and the depth on the bottom row.
// Each call has its own field, so their order does not matter.
void prt_frame_basic(void)
{
	prt_misc();
	prt_title();
	prt_level();
	prt_exp();
	for (int i = 0; i < 6; i++) prt_stat(i);
	prt_ac();
	prt_hp();
	prt_sane();
	prt_sp();
	prt_tp();
	prt_mh();
	prt_gold();
	prt_depth();
	health_redraw();
}

// Redraws the wounds and stun rows under the health bar and the conditions along the bottom row.
void prt_frame_extra(void)
{
	prt_cut();
	prt_stun();
	prt_hunger();
	prt_blind();
	prt_confused();
	prt_afraid();
	prt_poisoned();
	prt_state();
	prt_speed();
	prt_study();
}

// Draws into every open terminal that shows the kind, then gives the
// previous terminal back. A drawing that returns FALSE stops the round.
static void fix_each(u32b bit, bool (*draw)(void))
{
	term *old = Term;
	// The index has to fit both the terminal list and the window options, so the smaller limit
	// ends the loop.
	for (int j = 0; j < DURNVEL_TERM_MAX && j < OPT_WINDOW_MAX; j++) {
		if (!durnvel_term[j]) continue;
		if (!(window_flag[j] & bit)) continue;
		Term_activate(durnvel_term[j]);
		// The result is kept until the old terminal is active again, so stopping early never
		// leaves output directed at a sub-window.
		bool more = draw();
		Term_fresh();
		Term_activate(old);
		if (!more) break;
	}
}

void fix_inven(void)
{
	fix_each(PW_INVEN, [] { display_inven(); return true; });
}

void fix_equip(void)
{
	fix_each(PW_EQUIP, [] { display_equip(); return true; });
}

void fix_spell(void)
{
	fix_each(PW_SPELL, [] { display_spell_list(); return true; });
}

void fix_player(void)
{
	// Mode 0 is the page with the skills.
	fix_each(PW_PLAYER, [] { display_player(0); return true; });
}

// Lists the monsters in view, counted by race. While the player hallucinates it shows one line and
// returns false, which makes fix_each skip the remaining windows of this kind.
static bool draw_m_list(void)
{
	int w, h;
	Term_get_size(&w, &h);
	Term_clear();
	if (p_ptr->image) {
		c_prt(TERM_WHITE, "何か奇妙なものが見える。", 0, 0);
		return false;
	}
	if (!r_info) return true;
	// The counts live in the race records themselves and still hold the last round's numbers, so
	// they are reset before counting.
	for (int i = 1; i < max_r_idx; i++) r_info[i].total_visible = 0;

	int n = 0;
	for (int i = 1; m_list && i < m_max; i++) {
		const monster_type *m = &m_list[i];
		if (m->hp < 0) continue;
		if (m->r_idx <= 0 || m->r_idx >= max_r_idx) continue;
		monster_race *r = &r_info[m->r_idx];
		bool seen;
		// A mimic is seen through the object it poses as: it counts once that object is marked,
		// whatever its own visibility flag says.
		if (r->flags9 & RF9_MIMIC)
			seen = o_list && m->hold_o_idx > 0 && m->hold_o_idx < o_max && o_list[m->hold_o_idx].marked;
		else
			seen = m->ml;
		if (!seen) continue;
		// The count per race stops at 255, while n goes on counting every monster for the heading.
		if (r->total_visible < 255) r->total_visible++;
		n++;
	}

	if (!n) {
		c_prt(TERM_WHITE, "視界内にモンスターはいない。", 0, 0);
		return true;
	}
	c_prt(TERM_WHITE, format("%d 体のモンスターが見える。", n), 0, 0);

	// Row 0 belongs to the heading. At least one row is assumed, since the placement below divides
	// by this number.
	int rows = h - 1 > 0 ? h - 1 : 1;
	int k = 0;
	for (int i = 1; i < max_r_idx; i++) {
		const monster_race *r = &r_info[i];
		if (!r->total_visible) continue;
		bool unique = (r->flags1 & RF1_UNIQUE) != 0;
		byte a;
		// Races never killed in this game's record have their own colours; among the others, those
		// native to deeper levels stand out. Uniques are coloured apart in each case.
		if (!r->r_tkills) a = unique ? TERM_L_BLUE : TERM_GREEN;
		else if (r->level > dun_level) a = unique ? TERM_RED : TERM_VIOLET;
		else a = unique ? TERM_L_BLUE : TERM_SLATE;
		cptr name = r_name + (english_monster ? r->name : r->jname);
		cptr text = r->total_visible > 1 ? format("%s (x%d)", name, r->total_visible) : name;
		// Fills a column from top to bottom, then moves 26 columns right: with 23 rows, entry 25
		// goes to row 3 of the second column.
		c_prt(a, text, k % rows + 1, 26 * (k / rows));
		k++;
	}
	return true;
}

void fix_m_list(void)
{
	fix_each(PW_M_LIST, draw_m_list);
}

// Draws message i of the history at row h - 1 - i, newest at the bottom;
// only messages of the given type when type is not 0.
static void draw_messages(int type)
{
	int w, h;
	Term_get_size(&w, &h);
	int num = message_num();
	for (int i = 0; i < h; i++) {
		int row = h - 1 - i;
		if (type) {
			// With a type given, the end of the history or a message of type 0 ends the drawing,
			// and a message of another type leaves its row untouched. The caller therefore has to
			// clear the window first.
			if (i >= num || !message_type(i)) break;
			if (message_type(i) != type) continue;
		}
		// Colour codes make the drawn width shorter than the text: clear first.
		Term_erase(0, row, 255);
		// Rows beyond the oldest message are only erased.
		if (i >= num) continue;
		cptr msg = message_str(i);
		display_message(0, row, (int)strlen(msg), message_color(i), msg);
	}
}

void fix_message(void)
{
	fix_each(PW_MESSAGE, [] { draw_messages(0); return true; });
}

void fix_irc_message(void)
{
	// Cleared first because the filtered drawing skips rows without erasing them.
	fix_each(PW_IRC, [] { Term_clear(); draw_messages(2); return true; });
}

void fix_overhead(void)
{
	fix_each(PW_OVERHEAD, [] {
		// display_map needs somewhere to store a position; it is not used here.
		int cy, cx;
		display_map(&cy, &cx);
		return true;
	});
}

void fix_monster(void)
{
	fix_each(PW_MONSTER, [] {
		// With no race selected the window keeps its old content. fix_object treats the selected
		// kind the same way.
		if (monster_race_idx) display_roff(monster_race_idx, monster_ego_idx);
		return true;
	});
}

void fix_object(void)
{
	fix_each(PW_OBJECT, [] {
		if (object_kind_idx) display_koff(object_kind_idx);
		return true;
	});
}
