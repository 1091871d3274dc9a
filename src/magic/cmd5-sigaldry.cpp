// The Sigaldry realm (秘術): its spells, one row each in spell order, with
// the realm's item magic (keeping a corpse fresh, draining scrolls and
// amulets, scribing a spell onto a blank scroll, infusing a blank amulet)
// and the linked pair of between gates.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/levels.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon-world.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra2.h"

// The svals the item spells read and write.
#define SV_SCROLL_BLANK 53
#define SV_SCROLL_SPELL 54 // pval the realm, pval2 the spell
#define SV_AMULET_NO_DRAIN 13
#define SV_AMULET_BLANK 16

// The spell number of Scribe Scroll, whose own cost adds to the scribed one.
#define SIGALDRY_SCRIBE_SCROLL 28

static void sigaldry_detect_monsters(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_monsters_normal();
}

static void sigaldry_wizard_lock(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)wizard_lock(dir);
}

static void sigaldry_illuminate(spell_ctx &c)
{
	if (c.info) return;
	// The power as it stands, without the cap of the scaling routines.
	(void)lite_area(damroll(c.P + 2, c.L / 2), c.L / 10 + 1 + c.P);
}

static void sigaldry_locate_doors_stairs(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_doors();
	(void)detect_stairs();
}

static void sigaldry_locate_traps(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_traps();
}

// A ball of radius 0 that mostly strikes as a missile, but with a chance
// that grows with the level (1dn below L) stuns, confuses or does both.
static void sigaldry_disruption(const spell_ctx &c, int n, int a, int sides)
{
	int num = spell_dice(c, a, 1);
	if (spell_info_text(c, " 損傷:%ldd%d+%d", (long)num, sides, c.L / 5)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	int typ = GF_MISSILE;
	if (randint(n) < c.L) {
		int r = Rand_div(100);
		typ = r < 40 ? GF_STUN_DAM : (r < 80 ? GF_CONF_DAM : GF_STUN_CONF);
	}
	(void)fire_ball(typ, dir, damroll(num, sides) + c.L / 5, 0);
}

static void sigaldry_disruption_i(spell_ctx &c)
{
	sigaldry_disruption(c, 100, 5, 4);
}

static void sigaldry_blink(spell_ctx &c)
{
	spell_teleport(c, spell_dice(c, 10, 1));
}

static void sigaldry_detect_treasure(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_treasure();
}

static void sigaldry_detect_objects(spell_ctx &c)
{
	if (c.info) return;
	(void)detect_objects_normal();
	(void)detect_objects_gold();
}

static void sigaldry_warding(spell_ctx &c)
{
	// The turns added are dur(L + 5, 2) to 4 more.
	int base = spell_dur(c, c.L + 5, 2) - 1;
	if (spell_info_text(c, " 期間:%d+d5", base)) return;
	int r = randint(5);
	(void)set_shield(p_ptr->shield + r + base, c.P + 50, 0);
}

static void sigaldry_trap_door_destruction(spell_ctx &c)
{
	if (c.info) return;
	(void)destroy_doors_touch();
}

static void sigaldry_sleep_i(spell_ctx &c)
{
	if (c.info) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)sleep_monster(dir);
}

static void sigaldry_preservation(spell_ctx &c)
{
	if (c.info) return;
	item_tester_tval = TV_CORPSE;
	int item;
	if (!get_item(&item, "どの死体を保存しますか? ", "保存する死体がない。", USE_INVEN | USE_FLOOR)) return;
	// The decay counter, full again.
	get_object(item)->pval = 65535;
	msg_print("死体が新鮮になったようだ。");
}

static void sigaldry_confuse(spell_ctx &c)
{
	int power = spell_dam(c, 3 * c.L / 2, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)confuse_monster(dir, power);
}

static void sigaldry_magic_aura(spell_ctx &c)
{
	spell_timed(c, set_holy, p_ptr->holy, spell_dur(c, 10, 3), 5);
}

static void sigaldry_appraise_item(spell_ctx &c)
{
	if (c.info) return;
	(void)psychometry();
}

// The two resistances add 0..19 turns to their base, though the text says d20.
static void sigaldry_resistance(const spell_ctx &c, bool (*set)(int), int counter)
{
	// dam(10, 2) to 19 more turns.
	spell_timed(c, set, counter, spell_dam(c, 10, 2) - 1, 20);
}

static void sigaldry_resist_fire(spell_ctx &c)
{
	sigaldry_resistance(c, set_oppose_fire, p_ptr->oppose_fire);
}

static void sigaldry_resist_cold(spell_ctx &c)
{
	sigaldry_resistance(c, set_oppose_cold, p_ptr->oppose_cold);
}

static void sigaldry_finger_of_pain(spell_ctx &c)
{
	int num = c.L / 5 + 5, sides = spell_dice(c, 8, 1);
	if (spell_info_text(c, " 損傷:%dd%ld", num, (long)sides)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	(void)project_hook(GF_MISSILE, dir, damroll(num, sides), PROJECT_JUMP | PROJECT_STOP | PROJECT_KILL);
}

static void sigaldry_recharge_i(spell_ctx &c)
{
	int power = spell_dam(c, 20, 1);
	if (spell_info_text(c, " 効果:%ld", (long)power)) return;
	(void)recharge(power);
}

static void sigaldry_magic_mapping(spell_ctx &c)
{
	if (c.info) return;
	map_area();
}

static void sigaldry_sleep_ii(spell_ctx &c)
{
	if (c.info) return;
	(void)sleep_monsters_touch();
}

static void sigaldry_teleport_self(spell_ctx &c)
{
	spell_teleport(c, spell_dam(c, 200, 1));
}

static void sigaldry_identify(spell_ctx &c)
{
	if (c.info) return;
	(void)ident_spell();
}

static void sigaldry_true_strike(spell_ctx &c)
{
	spell_timed(c, set_strike, p_ptr->strike, spell_dam(c, 25, 1), 25);
}

// Whether the far gate cannot stand at (y, x): a wall, a monster trap, a
// monster, the player, a vault, too far, or the unlucky draw that grows
// rarer with the level.
static bool gate_misplaced(const spell_ctx &c, int y, int x)
{
	const cave_grid *g = &cave[y][x];
	if (!cave_floor_grid(g) || g->m_idx || (y == py && x == px) || (g->info & CAVE_VAULT)) return TRUE;
	if (distance(py, px, y, x) > c.L + 2 + c.P) return TRUE;
	return !Rand_div(c.L * c.L / 2);
}

static void sigaldry_between_gate(spell_ctx &c)
{
	if (c.info) return;
	if (dungeon_flags1 & LF1_NO_TELEPORT) {
		msg_print("特別な階では不可能です！");
		return;
	}
	msg_print("間隙への扉が開いた。目的地を選んで下さい。");
	int x, y;
	if (!tgt_pt(&x, &y)) return;
	p_ptr->energy += c.L - 60;
	if (gate_misplaced(c, y, x)) {
		msg_print("間隙を正しく抜け出せなかった!");
		p_ptr->energy -= 100;
		get_pos_player(c.P + 10, &y, &x);
	}
	// Each gate holds the other's position; stepping on one uses it.
	cave_set_feat(py, px, FEAT_BETWEEN);
	cave[py][px].special = (s16b)(y * 256 + x);
	cave_set_feat(y, x, FEAT_BETWEEN);
	cave[y][x].special = (s16b)(py * 256 + px);
}

static void sigaldry_disruption_ii(spell_ctx &c)
{
	sigaldry_disruption(c, 60, 10, 10);
}

// The item of a pack slot or the floor shown again after it changed.
static void item_describe_again(int item)
{
	if (item >= 0) inven_item_describe(item);
	else floor_item_describe(-item);
}

// The object becomes the kind of its tval with the sval; a kind the data
// lack leaves it as it was, so that no carried object loses its kind.
static void object_become(object_type *o_ptr, int sval)
{
	s16b k_idx = lookup_kind(o_ptr->tval, sval);
	if (!k_idx) return;
	o_ptr->sval = (byte)sval;
	o_ptr->k_idx = k_idx;
}

// What changing an item leaves for the pack and its window.
static void item_changed(void)
{
	if (p_ptr->csp > p_ptr->msp) p_ptr->csp = p_ptr->msp;
	p_ptr->notice |= PN_COMBINE | PN_REORDER;
	p_ptr->window |= PW_INVEN;
}

static void sigaldry_drain_magic(spell_ctx &c)
{
	if (c.info) return;
	item_tester_hook = item_tester_hook_scroll_amulet;
	int item;
	if (!get_item(&item, "Drain which item? ", "You have nothing to drain.", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	int k = k_info[o_ptr->k_idx].level;
	bool scroll = o_ptr->tval == TV_SCROLL;
	if (randint(100) < 50) {
		if (scroll && o_ptr->sval != SV_SCROLL_BLANK) {
			p_ptr->csp += k;
			object_become(o_ptr, SV_SCROLL_BLANK);
		} else if (!scroll && o_ptr->sval != SV_AMULET_BLANK && o_ptr->sval != SV_AMULET_NO_DRAIN) {
			p_ptr->csp += 2 * k;
			object_become(o_ptr, SV_AMULET_BLANK);
		} else {
			msg_print("そのアイテムからエネルギーを吸収することはできない。");
		}
	} else {
		msg_print("アイテムが破壊された。");
		object_become(o_ptr, scroll ? SV_SCROLL_BLANK : SV_AMULET_BLANK);
	}
	item_describe_again(item);
	item_changed();
}

static void sigaldry_scribe_scroll(spell_ctx &c)
{
	if (c.info) return;
	item_tester_tval = TV_SCROLL;
	int item;
	if (!get_item(&item, "どの巻物を使いますか? ", "使える巻物がない。", USE_INVEN | USE_FLOOR)) return;
	object_type *scroll = get_object(item);
	if (scroll->sval != SV_SCROLL_BLANK) {
		msg_print("白紙の巻物を使わなければならない。");
		return;
	}
	if (scroll->number > 1) {
		msg_print("複数の巻物に書き込むことはできない。");
		return;
	}

	// A class without books (one reading the spell from a scroll) has no
	// book to choose: an empty tester would offer every item.
	int book_tval = cp_ptr ? cp_ptr->spell_book : 0;
	int book_item = 0;
	if (book_tval) {
		item_tester_tval = (byte)book_tval;
		if (!get_item(&book_item, "どの呪文書を使いますか? ", "呪文書がない！", USE_INVEN | USE_FLOOR)) return;
	}
	object_type *book = book_tval ? get_object(book_item) : nullptr;
	int realm = book ? book->tval - 110 : 0;
	if (realm <= REALM_NONE || realm >= MAX_REALM) {
		msg_print("呪文書がない！");
		return;
	}

	int spell;
	if (!get_spell(&spell, "書き込む", book->sval, TRUE, book, TRUE)) {
		if (spell == -2) msg_print("その本には知っている呪文がない。");
		return;
	}
	if (spell < 0 || spell >= MAX_REALM_SPELLS) return;
	int cost = realm_info[realm][spell].mana + realm_info[REALM_SIGALDRY][SIGALDRY_SCRIBE_SCROLL].mana;
	if (p_ptr->csp < cost) {
		msg_print("ＭＰが足りない。");
		return;
	}

	object_become(scroll, SV_SCROLL_SPELL);
	if (scroll->sval != SV_SCROLL_SPELL) return;
	scroll->pval = realm;
	scroll->pval2 = (s16b)spell;
	p_ptr->csp -= cost;
	object_aware(scroll);
	item_describe_again(item);
	item_changed();
}

// The amulet a roll of 1d100 infuses: rows up to a roll, in order.
struct infusion_row {
	byte top;
	byte sval;
};
static const infusion_row infusions[] = {
	{ 2, 28 },
	{ 12, 7 },
	{ 22, 5 },
	{ 32, 1 },
	{ 42, 3 },
	{ 52, 4 },
	{ 62, 2 },
	{ 67, 8 },
	{ 77, 0 },
	{ 78, 9 },
	{ 88, 13 },
	{ 98, 14 },
	{ 100, 15 },
};

static void sigaldry_infuse_amulet(spell_ctx &c)
{
	// The roll is drawn in info mode too.
	int r = randint(100);
	if (c.info) return;
	item_tester_tval = TV_AMULET;
	int item;
	if (!get_item(&item, "どのアミュレットを使いますか? ", "使えるアミュレットがない。", USE_INVEN | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	if (o_ptr->sval != SV_AMULET_BLANK) {
		msg_print("無のアミュレットを使わなければならない。");
		return;
	}
	int sval = infusions[0].sval;
	for (const infusion_row &row : infusions) {
		sval = row.sval;
		if (r <= row.top) break;
	}
	// The amulet takes its new kind, and the kind's own bonus, before the
	// magic is made, which reads both.
	object_become(o_ptr, sval);
	if (o_ptr->sval != sval) return;
	o_ptr->pval = k_info[o_ptr->k_idx].pval;
	apply_magic(o_ptr, dun_level, TRUE, TRUE, FALSE);
	item_changed();
}

static void sigaldry_glyph_of_warding(spell_ctx &c)
{
	if (c.info) return;
	warding_glyph();
}

static void sigaldry_implosion(spell_ctx &c)
{
	int dam = spell_dam(c, 200, 1);
	if (spell_info_text(c, " 損傷:%ld", (long)dam)) return;
	(void)fire_ball(GF_IMPLOSION, 0, dam, spell_dice(c, 2, 1));
}

// clang-format off
static const spell_row sigaldry_spells[32] = {
	{ 0, "Detect Monsters", "モンスター感知",
		"Detects the visible monsters near you.",
		"近くの見えるモンスターを感知する。",
		0, 1, 1, 20, 4, sigaldry_detect_monsters },
	{ 1, "Wizard Lock", "魔法の錠前",
		"Locks the doors in a line with magic.",
		"一直線上の扉を魔法で施錠する。",
		0, 1, 2, 25, 4, sigaldry_wizard_lock },
	{ 2, "Illuminate", "照明",
		"Lights up the area around you, the wider the greater your power.",
		"周囲を照らし出す。魔力が高いほど広い範囲を照らす。",
		0, 1, 2, 25, 4, sigaldry_illuminate },
	{ 3, "Locate Doors/Stairs", "ドア/階段感知",
		"Detects the doors and stairs near you.",
		"近くの扉と階段を感知する。",
		0, 3, 2, 25, 5, sigaldry_locate_doors_stairs },
	{ 4, "Locate Traps", "罠感知",
		"Detects the traps near you.",
		"近くの罠を感知する。",
		0, 3, 2, 25, 5, sigaldry_locate_traps },
	{ 5, "Disruption I", "崩壊 I",
		"Strikes a monster with a burst of force that may stun or confuse it.",
		"敵一体に力を炸裂させる。朦朧や混乱を与えることもある。",
		0, 3, 2, 30, 5, sigaldry_disruption_i },
	{ 6, "Blink", "ショート・テレポート",
		"Teleports you a short distance.",
		"近距離のテレポートをする。",
		0, 5, 3, 30, 6, sigaldry_blink },
	{ 7, "Detect Treasure", "財宝感知",
		"Detects the gold and the veins of treasure near you.",
		"近くの金貨と鉱脈を感知する。",
		0, 5, 3, 35, 6, sigaldry_detect_treasure },
	{ 8, "Detect Objects", "アイテム感知",
		"Detects the objects and the gold lying near you.",
		"近くに落ちているアイテムと金貨を感知する。",
		1, 5, 3, 35, 6, sigaldry_detect_objects },
	{ 9, "Warding", "守護",
		"Wraps you in a magical ward that turns blows aside.",
		"攻撃をそらす魔法の守りで身を包む。",
		1, 7, 5, 40, 7, sigaldry_warding },
	{ 10, "Trap/Door Destruction", "罠/ドア 破壊",
		"Destroys the traps and doors next to you.",
		"隣接する罠と扉を破壊する。",
		1, 7, 5, 41, 7, sigaldry_trap_door_destruction },
	{ 11, "Sleep I", "スリープ I",
		"Puts a monster to sleep.",
		"敵一体を眠らせる。",
		1, 7, 5, 42, 8, sigaldry_sleep_i },
	{ 12, "Preservation", "保存",
		"Keeps a corpse fresh, as if it had just fallen.",
		"死体を倒したばかりのような新鮮な状態に保つ。",
		1, 9, 7, 44, 5, sigaldry_preservation },
	{ 13, "Confuse", "パニック",
		"Confuses a monster.",
		"敵一体を混乱させる。",
		1, 9, 7, 45, 8, sigaldry_confuse },
	{ 14, "Magic Aura", "魔法のオーラ",
		"Surrounds you with a holy aura for a while.",
		"一定時間、聖なるオーラに包まれる。",
		1, 9, 9, 46, 8, sigaldry_magic_aura },
	{ 15, "Appraise Item", "アイテム評価",
		"Senses whether an item is good or bad.",
		"アイテムの良し悪しを感じ取る。",
		1, 11, 9, 48, 9, sigaldry_appraise_item },
	{ 16, "Resist Fire", "耐火",
		"Gives you resistance to fire for a while.",
		"一定時間、火炎への耐性を得る。",
		2, 11, 5, 49, 5, sigaldry_resist_fire },
	{ 17, "Resist Cold", "耐冷",
		"Gives you resistance to cold for a while.",
		"一定時間、冷気への耐性を得る。",
		2, 11, 5, 50, 5, sigaldry_resist_cold },
	{ 18, "Finger of Pain", "苦痛の指",
		"Makes a monster writhe in sudden pain.",
		"敵一体を突然の苦痛で悶えさせる。",
		2, 13, 9, 51, 9, sigaldry_finger_of_pain },
	{ 19, "Recharge I", "再充填 I",
		"Recharges a wand, staff or rod.",
		"魔法棒、杖、ロッドに魔力を充填する。",
		2, 13, 11, 53, 9, sigaldry_recharge_i },
	{ 20, "Magic Mapping", "魔法の地図",
		"Maps the dungeon around you.",
		"周囲のダンジョンの地形を知る。",
		2, 15, 11, 55, 9, sigaldry_magic_mapping },
	{ 21, "Sleep II", "スリープ II",
		"Puts the monsters next to you to sleep.",
		"隣接する敵を眠らせる。",
		2, 15, 7, 57, 10, sigaldry_sleep_ii },
	{ 22, "Teleport Self", "テレポート",
		"Teleports you far away across the level.",
		"同じ階の遠く離れた場所へテレポートする。",
		2, 17, 11, 59, 10, sigaldry_teleport_self },
	{ 23, "Identify", "鑑定",
		"Identifies an item.",
		"アイテムを一つ鑑定する。",
		2, 17, 15, 60, 12, sigaldry_identify },
	{ 24, "True Strike", "必中の一撃",
		"Makes your blows land with unerring accuracy for a while.",
		"一定時間、攻撃が正確無比に当たるようになる。",
		3, 19, 11, 62, 12, sigaldry_true_strike },
	{ 25, "Between Gate", "間隙の門",
		"Opens a between gate to let you travel from one spot to another.",
		"間隙を開き、別の場所へ移動する。",
		3, 21, 11, 65, 15, sigaldry_between_gate },
	{ 26, "Disruption II", "崩壊 II",
		"Strikes a monster with a great burst of force that may stun or confuse it.",
		"敵一体に強力な力を炸裂させる。朦朧や混乱を与えることもある。",
		3, 23, 13, 67, 15, sigaldry_disruption_ii },
	{ 27, "Drain Magic", "魔法吸収",
		"Drains the magic of a scroll or an amulet into your own mana, leaving it blank.",
		"巻物やアミュレットの魔力を吸い取って自分の魔力にし、白紙や無地に戻す。",
		3, 25, 15, 69, 15, sigaldry_drain_magic },
	{ 28, "Scribe Scroll", "巻物作成",
		"Creates a spell scroll, containing a magic spell.",
		"魔法の呪文が書き込まれた巻物を作成する。",
		3, 25, 20, 71, 20, sigaldry_scribe_scroll },
	{ 29, "Infuse Amulet", "アミュレット作成",
		"Infuses a blank amulet with a random magic.",
		"無地のアミュレットにランダムな魔力を込める。",
		3, 29, 20, 75, 30, sigaldry_infuse_amulet },
	{ 30, "Glyph of Warding", "守護の紋章",
		"Inscribes a glyph on the floor that monsters cannot pass.",
		"モンスターが通り抜けられない守りの紋章を床に描く。",
		3, 35, 39, 85, 40, sigaldry_glyph_of_warding },
	{ 31, "Implosion", "内破",
		"Crushes the monsters around you inward on themselves.",
		"周囲の敵を内側から押しつぶす。",
		3, 42, 45, 90, 50, sigaldry_implosion },
};
// clang-format on

const realm_spells sigaldry_realm = { sigaldry_spells, 32, "あなたは不明な秘術の呪文 %d を唱えた。" };

void cast_sigaldry_spell(int spell, byte level)
{
	run_spell_row(REALM_SIGALDRY, spell, level);
}
