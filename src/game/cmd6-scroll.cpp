// Reading scrolls and parchments: the curses on armour and weapons, the
// scroll rows by sval (the shapes that repeat, the scrolls with a routine of
// their own, then the table), the texts and maps of parchments, and the
// command that finds a scroll's row and applies what it did.
#include "game/cmd6.h"
#include "game/cmd6-rows.h"

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/option.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/cmd2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "map/wild.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/randart.h"
#include "persist/files.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra2.h"

#include <cstdlib>

// The ego records a curse turns the object into.
#define EGO_CURSED_WEAPON 126
#define EGO_CURSED_ARMOUR 127
// Draws of a fate slot before the fate scroll gives up.
#define FATE_DRAWS 1000
// Parchments from this sval reveal the overland map.
#define PARCHMENT_MAP 200

// Filter for the item prompt: do_cmd_read_scroll stores it in item_tester_hook just before
// get_item, so that only scrolls and parchments are offered.
bool item_tester_hook_readable(object_type *o_ptr)
{
	return o_ptr->tval == TV_SCROLL || o_ptr->tval == TV_PARCHEMENT;
}

// ---- Curses ----

// The dark aura falls on the object in the slot: FALSE when it is empty.
static bool curse_slot(int slot, cptr what, int ego)
{
	// This points at the worn object itself, not a copy, so every change below takes effect on the
	// equipment at once.
	object_type *o_ptr = &inventory[slot];
	if (!o_ptr->k_idx) return FALSE;
	char o_name[160];
	// The name is taken before any field changes, so both messages show the object as it was
	// before the curse.
	object_desc(o_name, o_ptr, FALSE, 3);
	// randint(100) gives 1 to 100, so an artifact throws the curse off half the time. That still
	// returns TRUE, because the player saw it happen; only an empty slot gives FALSE.
	if (artifact_p(o_ptr) && randint(100) <= 50) {
		msg_format("%sが%sを包み込もうとしたが、%sはそれを跳ね返した！", "恐怖の暗黒オーラ", what, o_name);
		return TRUE;
	}
	msg_format("恐怖の暗黒オーラがあなたの%sを包み込んだ！", o_name);
	// Clearing name1 ends the object's identity as a fixed artifact, and the cursed ego takes its
	// place. The base armour value and the damage dice go to zero as well, so nothing of the old
	// worth remains.
	o_ptr->name1 = 0;
	o_ptr->name2 = (s16b)ego;
	o_ptr->ac = 0;
	o_ptr->dd = o_ptr->ds = 0;
	if (ego == EGO_CURSED_ARMOUR) {
		// Two draws of 1 to 5 make a penalty from -2 to -10, with the middle values likelier: 3
		// and 4 give -7. Armour takes it on to_a alone, and its to-hit and to-dam are zeroed.
		int a = randint(5);
		int b = randint(5);
		o_ptr->to_a = (s16b) - (a + b);
		o_ptr->to_h = o_ptr->to_d = 0;
	} else {
		// A weapon draws twice for to-hit and then twice more for to-dam, so the two penalties are
		// independent, each from -2 to -10.
		int a = randint(5);
		int b = randint(5);
		o_ptr->to_h = (s16b) - (a + b);
		a = randint(5);
		b = randint(5);
		o_ptr->to_d = (s16b) - (a + b);
		o_ptr->to_a = 0;
	}
	o_ptr->art_flags1 = o_ptr->art_flags2 = o_ptr->art_flags3 = o_ptr->art_flags4 = 0;
	o_ptr->ident |= IDENT_CURSED;
	// The bonuses and mana were worked out with the old object, so both are flagged for
	// recalculation, and the windows that show them for redrawing.
	p_ptr->update |= PU_BONUS | PU_MANA;
	p_ptr->window |= PW_INVEN | PW_EQUIP | PW_PLAYER;
	return TRUE;
}

bool curse_armor(void)
{
	return curse_slot(INVEN_BODY, "防具", EGO_CURSED_ARMOUR);
}

bool curse_weapon(void)
{
	return curse_slot(INVEN_WIELD, "武器", EGO_CURSED_WEAPON);
}

// ---- Scroll effects ----

void random_text_line(char *out)
{
	// Out of twenty, one draw picks chainswd.txt, one error.txt, three (3 to 5) death.txt and
	// fifteen rumors.txt. A nonzero result from get_rnd_line means failure, and the caller then
	// gets an empty string instead of an unset buffer.
	int n = randint(20);
	cptr file = n == 1 ? "chainswd.txt" : n == 2 ? "error.txt"
	    : n <= 5                                 ? "death.txt"
	                                             : "rumors.txt";
	if (get_rnd_line(file, out)) out[0] = '\0';
}

static bool read_fate(void)
{
	// Slots are drawn at random until one holds a fate not yet known; empty and known slots just
	// cost a draw. The cap ends the loop when no such fate is left, and then the FALSE leaves the
	// scroll unnoticed, though it is still used up.
	for (int n = 0; n < FATE_DRAWS; n++) {
		int i = rand_int(MAX_FATES);
		if (!fates[i].fate || fates[i].know) continue;
		char buf[160];
		msg_print("巻物にメッセージが現れた：");
		msg_print(nullptr);
		fate_desc(buf, i);
		msg_format("%s", buf);
		msg_print(nullptr);
		msg_print("巻物は煙を立てて消え去った！");
		// Marking the fate known keeps a later scroll from telling the same one again.
		fates[i].know = TRUE;
		return TRUE;
	}
	return FALSE;
}

static void read_rumour(void)
{
	char rumour[1024];
	msg_print("巻物にはメッセージが書かれている:");
	msg_print(nullptr);
	random_text_line(rumour);
	msg_format("%s", rumour);
	msg_print(nullptr);
	msg_print("巻物は煙を立てて消え去った！");
}

static bool elemental_scroll(int typ, int dam, bool resisted, int hurt, cptr killer)
{
	// The ball spares its caster: the reader's share is its own.
	(void)fire_ball(typ, 0, dam, 4);
	// Resistance cancels the reader's damage entirely instead of reducing it. The callers have
	// already drawn hurt by then, so the draw is made even when it goes unused.
	if (!resisted) take_hit(hurt, killer);
	return TRUE;
}

static void set_recall_depth_message(void)
{
	int d = p_ptr->recall_dungeon;
	// The range tests must come first, since max_dlv[d] is read only once d is known to be a valid
	// index. A dungeon with a recorded depth of zero gets no message.
	if (d < 0 || d >= max_d_idx || !max_dlv) return;
	cptr name = d_name + (english_others ? d_info[d].name : d_info[d].jname);
	msg_format("%sの帰還レベルを %d 階にセット。", name, (int)max_dlv[d]);
}

// ---- The shapes that repeat ----

static bool scroll_call(const scroll_row &s, const object_type &, item_use &)
{
	return s.call();
}

// A routine that does not say whether it was seen: it always is.
static bool scroll_act(const scroll_row &s, const object_type &, item_use &)
{
	s.act();
	return TRUE;
}

// A routine on an object the player picks: refusing the choice keeps the
// scroll.
static bool scroll_on_object(const scroll_row &s, const object_type &, item_use &w)
{
	if (!s.call()) w.used_up = FALSE;
	return TRUE;
}

static bool scroll_enchant(const scroll_row &s, const object_type &, item_use &w)
{
	// All four bonuses come from the table row, so one routine serves svals 16 to 19. A FALSE from
	// enchant_spell keeps the scroll, but the kind still counts as noticed.
	if (!enchant_spell(s.to_h, s.to_d, s.to_a, s.to_pval)) w.used_up = FALSE;
	return TRUE;
}

static bool scroll_teleport(const scroll_row &s, const object_type &, item_use &)
{
	teleport_player(s.dist);
	return TRUE;
}

static bool scroll_summon(const scroll_row &s, const object_type &, item_use &)
{
	// One success is enough to notice the scroll. With most at 3 the first attempt is certain, the
	// second follows with chance 2/3 and the third with 1/3 after that, so all three happen 2
	// times in 9.
	bool ident = FALSE;
	// The bound is drawn again before each attempt.
	for (int k = 0; k < randint(s.most); k++)
		if (summon_specific(py, px, dun_level, s.type)) ident = TRUE;
	return ident;
}

static bool scroll_timed(const scroll_row &s, const object_type &, item_use &)
{
	// The row names the player's counter through a member pointer, and the new time is added to
	// what is left, so reading again extends the effect. Sval 33, with base 12 and plus 6, adds 7
	// to 18.
	return s.set(p_ptr->*s.counter + randint(s.base) + s.plus);
}

// ---- Scrolls with a routine of their own ----

static bool scroll_of_darkness(const scroll_row &, const object_type &, item_use &)
{
	// Either resistance prevents the blindness, which otherwise grows by 4 to 8. Only the result
	// of unlite_area decides whether the scroll was noticed.
	if (!p_ptr->resist_blind && !p_ptr->resist_dark) (void)set_blind(p_ptr->blind + 3 + randint(5));
	return unlite_area(10, 3);
}

static bool scroll_of_aggravate_monster(const scroll_row &, const object_type &, item_use &)
{
	msg_print("カン高くうなる様な音が辺りを覆った。");
	aggravate_monsters(0);
	return TRUE;
}

static bool scroll_of_summon_guardian(const scroll_row &, const object_type &, item_use &)
{
	return summon_specific_friendly(py, px, dun_level, 53, FALSE);
}

static bool scroll_of_remove_curse(const scroll_row &, const object_type &, item_use &)
{
	if (!remove_curse()) return FALSE;
	msg_print("誰かに見守られているような気がする。");
	return TRUE;
}

static bool scroll_of_star_remove_curse(const scroll_row &, const object_type &, item_use &)
{
	(void)remove_all_curse();
	return TRUE;
}

static bool scroll_of_star_enchant_armour(const scroll_row &, const object_type &, item_use &w)
{
	// The armour bonus passed on is 3 to 5, against the fixed 1 of the plain scroll at sval 16.
	if (!enchant_spell(0, 0, randint(3) + 2, 0)) w.used_up = FALSE;
	return TRUE;
}

static bool scroll_of_star_enchant_weapon(const scroll_row &, const object_type &, item_use &w)
{
	// Separate statements fix the order of the draws, to-hit first; C++ leaves the order open for
	// calls written as arguments of one call.
	int h = randint(3);
	int d = randint(3);
	if (!enchant_spell(h, d, 0, 0)) w.used_up = FALSE;
	return TRUE;
}

static bool scroll_of_recharging(const scroll_row &, const object_type &, item_use &w)
{
	if (!recharge(60)) w.used_up = FALSE;
	return TRUE;
}

static bool scroll_of_reset_recall(const scroll_row &, const object_type &, item_use &)
{
	if (reset_recall()) set_recall_depth_message();
	return TRUE;
}

static bool scroll_of_light(const scroll_row &, const object_type &, item_use &)
{
	return lite_area(damroll(2, 8), 2);
}

static bool scroll_of_treasure_detection(const scroll_row &, const object_type &, item_use &)
{
	bool ident = detect_treasure();
	// The |= makes both detections run; a || would skip the gold objects whenever buried treasure
	// had been found.
	ident |= detect_objects_gold();
	return ident;
}

static bool scroll_of_door_stair_location(const scroll_row &, const object_type &, item_use &)
{
	bool ident = FALSE;
	ident |= detect_doors();
	ident |= detect_stairs();
	return ident;
}

static bool scroll_of_fate_reading(const scroll_row &, const object_type &, item_use &)
{
	return read_fate();
}

static bool scroll_of_satisfy_hunger(const scroll_row &, const object_type &, item_use &)
{
	return set_food(14999);
}

static bool scroll_of_monster_confusion(const scroll_row &, const object_type &, item_use &)
{
	// With the glow already waiting, a second scroll adds nothing and goes unnoticed, yet it is
	// still used up.
	if (p_ptr->confusing) return FALSE;
	msg_print("手が輝き始めた。");
	p_ptr->confusing = TRUE;
	return TRUE;
}

static bool scroll_of_protection_from_evil(const scroll_row &, const object_type &, item_use &)
{
	// The level weighs more than the draw: at level 20 the scroll adds 61 to 85 to the time left.
	return set_protevil(p_ptr->protevil + randint(25) + 3 * p_ptr->lev);
}

static bool scroll_of_leave_body(const scroll_row &, const object_type &, item_use &w)
{
	if (!get_check("肉体から離れますか(肉体は破壊されるかもしれません) ?")) {
		// Refusing keeps the scroll and teaches nothing, but the turn is spent, because the
		// command sets energy_use before the effect runs.
		w.used_up = FALSE;
		return FALSE;
	}
	(void)do_cmd_leave_body(FALSE);
	return TRUE;
}

static bool scroll_of_star_destruction(const scroll_row &, const object_type &, item_use &)
{
	// On quest levels and at depth zero the area is left alone and only a message appears; the
	// scroll is noticed either way.
	if (is_quest(dun_level) || !dun_level) msg_print("ダンジョンが揺れた...");
	else destroy_area(py, px, 15, TRUE);
	return TRUE;
}

static bool scroll_of_dispel_undead(const scroll_row &, const object_type &, item_use &)
{
	return dispel_undead(60);
}

static bool scroll_of_awaken_the_fallen(const scroll_row &, const object_type &, item_use &)
{
	msg_print("死者たちの魂がマンドスの館から戻ってくるのを感じた。");
	// Every unique gets its allowance of one back, whether or not it had been killed, so the dead
	// ones can be generated again.
	for (int r = 0; r < max_r_idx; r++)
		if (r_info[r].flags1 & RF1_UNIQUE) r_info[r].max_num = 1;
	return TRUE;
}

static bool scroll_of_genocide(const scroll_row &, const object_type &, item_use &)
{
	(void)genocide(TRUE);
	return TRUE;
}

static bool scroll_of_mass_genocide(const scroll_row &, const object_type &, item_use &)
{
	(void)mass_genocide(TRUE);
	return TRUE;
}

static bool scroll_of_acquirement(const scroll_row &, const object_type &, item_use &)
{
	acquirement(py, px, 1, TRUE, FALSE);
	return TRUE;
}

static bool scroll_of_star_acquirement(const scroll_row &, const object_type &, item_use &)
{
	acquirement(py, px, randint(2) + 1, TRUE, FALSE);
	return TRUE;
}

// The elemental scrolls draw the reader's share before the ball bursts.
static bool scroll_of_fire(const scroll_row &, const object_type &, item_use &)
{
	bool resisted = p_ptr->oppose_fire || p_ptr->resist_fire || p_ptr->immune_fire;
	// The reader's share is 51 to 100, or 71 to 120 when sensitive to fire. Any one of the three
	// protections above cancels it, the extra 20 included.
	int hurt = 50 + randint(50) + (p_ptr->sensible_fire ? 20 : 0);
	return elemental_scroll(GF_FIRE, 150, resisted, hurt, "炎の巻物");
}

static bool scroll_of_ice(const scroll_row &, const object_type &, item_use &)
{
	bool resisted = p_ptr->oppose_cold || p_ptr->resist_cold || p_ptr->immune_cold;
	int hurt = 100 + randint(100);
	return elemental_scroll(GF_ICE, 175, resisted, hurt, "氷の巻物");
}

static bool scroll_of_chaos(const scroll_row &, const object_type &, item_use &)
{
	// The share is 112 to 222, and resist_chaos is the only protection that counts here.
	int hurt = 111 + randint(111);
	return elemental_scroll(GF_CHAOS, 222, p_ptr->resist_chaos, hurt, "カオスの巻物");
}

static bool scroll_of_rumour(const scroll_row &, const object_type &, item_use &)
{
	read_rumour();
	return TRUE;
}

static bool scroll_of_artifact_creation(const scroll_row &, const object_type &, item_use &)
{
	(void)artifact_scroll();
	return TRUE;
}

// The spell written on it: its realm and number are the scroll's values.
static bool scroll_of_spell(const scroll_row &, const object_type &scroll, item_use &)
{
	cast_spell(scroll.pval, scroll.pval2, 0);
	// Always FALSE, so casting the spell never makes the player aware of the scroll kind.
	return FALSE;
}

// ---- The table ----

// clang-format off
#define CALL(n, fn)          { .num = n, .read = scroll_call, .call = fn }
#define ACT(n, fn)           { .num = n, .read = scroll_act, .act = fn }
#define ON_OBJECT(n, fn)     { .num = n, .read = scroll_on_object, .call = fn }
#define ENCHANT(n, h, d, a, p) { .num = n, .read = scroll_enchant, .to_h = h, .to_d = d, .to_a = a, .to_pval = p }
#define TELEPORT(n, d)       { .num = n, .read = scroll_teleport, .dist = d }
#define SUMMON(n, t, m)      { .num = n, .read = scroll_summon, .type = t, .most = m }
// The field argument becomes a pointer to a player_type member, which lets scroll_timed read
// whichever counter the row names.
#define TIMED(n, fn, field, b, p) { .num = n, .read = scroll_timed, .set = fn, .counter = &player_type::field, .base = b, .plus = p }
#define OWN(n, fn)           { .num = n, .read = fn }
// A row without a read routine is passed over by do_cmd_read_scroll, which then calls the
// HOOK_READ hooks, just as for an sval with no row.
#define SCRIPTED(n)          { .num = n, .read = nullptr }

const scroll_row scroll_table[] = {
	OWN(0,        scroll_of_darkness),
	OWN(1,        scroll_of_aggravate_monster),
	CALL(2,       curse_armor),
	CALL(3,       curse_weapon),
	SUMMON(4,      0, 3),
	SUMMON(5,     17, 3),
	OWN(6,        scroll_of_summon_guardian),
	CALL(7,       trap_creation),
	TELEPORT(8,    10),
	TELEPORT(9,   100),
	ACT(10,       teleport_player_level),
	ACT(11,       recall_player),
	ON_OBJECT(12, ident_spell),
	ON_OBJECT(13, identify_fully),
	OWN(14,       scroll_of_remove_curse),
	OWN(15,       scroll_of_star_remove_curse),
	ENCHANT(16,   0, 0, 1, 0),
	ENCHANT(17,   1, 0, 0, 0),
	ENCHANT(18,   0, 1, 0, 0),
	ENCHANT(19,   0, 0, 0, 1),
	OWN(20,       scroll_of_star_enchant_armour),
	OWN(21,       scroll_of_star_enchant_weapon),
	OWN(22,       scroll_of_recharging),
	OWN(23,       scroll_of_reset_recall),
	OWN(24,       scroll_of_light),
	ACT(25,       map_area),
	OWN(26,       scroll_of_treasure_detection),
	CALL(27,      detect_objects_normal),
	CALL(28,      detect_traps),
	OWN(29,       scroll_of_door_stair_location),
	CALL(30,      detect_monsters_invis),
	OWN(31,       scroll_of_fate_reading),
	OWN(32,       scroll_of_satisfy_hunger),
	TIMED(33,     set_blessed, blessed, 12,  6),
	TIMED(34,     set_blessed, blessed, 24, 12),
	TIMED(35,     set_blessed, blessed, 48, 24),
	OWN(36,       scroll_of_monster_confusion),
	OWN(37,       scroll_of_protection_from_evil),
	ACT(38,       warding_glyph),
	CALL(39,      destroy_doors_touch),
	OWN(40,       scroll_of_leave_body),
	OWN(41,       scroll_of_star_destruction),
	OWN(42,       scroll_of_dispel_undead),
	OWN(43,       scroll_of_awaken_the_fallen),
	OWN(44,       scroll_of_genocide),
	OWN(45,       scroll_of_mass_genocide),
	OWN(46,       scroll_of_acquirement),
	OWN(47,       scroll_of_star_acquirement),
	OWN(48,       scroll_of_fire),
	OWN(49,       scroll_of_ice),
	OWN(50,       scroll_of_chaos),
	OWN(51,       scroll_of_rumour),
	OWN(52,       scroll_of_artifact_creation),
	SCRIPTED(53), // the blank an alchemist keeps
	OWN(54,       scroll_of_spell),
};

#undef CALL
#undef ACT
#undef ON_OBJECT
#undef ENCHANT
#undef TELEPORT
#undef SUMMON
#undef TIMED
#undef OWN
#undef SCRIPTED
// clang-format on

const int scroll_table_rows = (int)(sizeof(scroll_table) / sizeof(scroll_table[0]));

static const scroll_row *find_scroll(int sval)
{
	// The index is static, so it lasts from one reading to the next. The result can be null, and
	// the caller tests for that before using the row.
	static row_index<scroll_row, 256> index;
	return find_row(index, scroll_table, scroll_table_rows, sval);
}

// Parchments: texts to read again, taught inscriptions and map pieces.
static bool read_parchment(int sval, bool *used_up)
{
	char name[40];
	// The sval names the file for texts and maps alike: sval 12 reads book-12.txt.
	strnfmt(name, sizeof(name), "book-%d.txt", sval);
	if (sval < PARCHMENT_MAP) {
		*used_up = FALSE;
		screen_save();
		(void)show_file(name, nullptr, 0, 0);
		screen_load();
		// Svals from 100 up to the map range also teach an inscription: 103 marks number 3 as
		// known. The bound keeps the index inside inscription_info.
		if (sval >= 100 && sval - 100 < MAX_INSCRIPTIONS) inscription_info[sval - 100].know = TRUE;
		return FALSE;
	}
	// A count, then that many numbers: x, y, w, h of each piece of the map.
	cptr line = get_line(name, DURNVEL_DIR_FILE, -1);
	// Position -1 asks for the count at the head of the file. With no line there the count is 0,
	// the loop never runs, and the parchment is still used up, since only the texts clear used_up.
	int n = line ? std::atoi(line) : 0;
	// Only whole groups of four are used: a count of 10 gives the pieces at 0 and 4, and the last
	// two numbers are ignored.
	for (int i = 0; i + 3 < n; i += 4) {
		int v[4];
		for (int j = 0; j < 4; j++) {
			line = get_line(name, DURNVEL_DIR_FILE, i + j);
			// A file shorter than its count ends the map there.
			if (!line) return FALSE;
			v[j] = std::atoi(line);
		}
		// The file gives x before y and width before height, while the call takes y, x, height,
		// width, hence the swapped indices.
		reveal_wilderness_around_player(v[1], v[0], v[3], v[2]);
	}
	return FALSE;
}

void do_cmd_read_scroll(void)
{
	// Blindness, darkness and confusion are checked before energy_use is set, so a refused attempt
	// costs no turn; neither does leaving the item prompt.
	if (p_ptr->blind) {
		msg_print("目が見えない。");
		return;
	}
	if (no_lite()) {
		msg_print("明かりがないので、暗くて読めない。");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて読めない。");
		return;
	}

	int item;
	item_tester_hook = item_tester_hook_readable;
	if (!get_item(&item, "どの巻物を読みますか? ", "読める巻物がない。", USE_INVEN | USE_FLOOR)) return;
	// The effect may move or destroy the object, so everything afterwards works from this copy and
	// never from the original.
	object_type scroll;
	object_copy(&scroll, get_object(item));

	energy_use = 100;
	item_use w{};
	// Using the scroll up is the default; only a routine that clears this flag keeps it.
	w.used_up = TRUE;
	int lev = k_info[scroll.k_idx].level;

	if (scroll.tval == TV_PARCHEMENT) {
		w.ident = read_parchment(scroll.sval, &w.used_up);
	} else if (const scroll_row *row = find_scroll(scroll.sval); row && row->read) {
		w.ident = row->read(*row, scroll, w);
	} else {
		(void)process_hooks(HOOK_READ, "(d,d)", scroll.tval, scroll.sval);
		w.ident = FALSE;
	}

	// Learning comes before the used_up test, so a scroll that is kept still marks its kind as
	// tried.
	object_used(&scroll, w.ident, lev);

	if (!w.used_up) return;
	sound(SOUND_SCROLL);
	// The kind is passed along so that nothing is removed if the effect already took the object
	// away. The blank below is given only for pack items, as floor items have negative numbers.
	item_use_one(item, scroll.k_idx);
	// An alchemist keeps the blank.
	if (cp_ptr && cp_ptr->magic_key == 5 && item >= 0) give_known_object(TV_SCROLL, 53);
}
