// The Symbiotic realm (共生): its spells, one row each in spell order.
//
// The realm works through the monster carried as a symbiote: it heals it,
// gives it the caster's own life or mana, calls monsters that never move,
// and lends the caster the symbiote's or an enemy's powers. Only the first
// seven spells of the first book and six of the third are written; the other
// numbers are illegible rows. The table is at the end of the file.
#include "magic/cmd5-spell.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/types.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/limits.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/target.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The carried symbiote, or nullptr when the slot is empty or holds a race
// the tables do not have.
static object_type *symbiote(void)
{
	object_type *o_ptr = &inventory[INVEN_CARRY];
	if (!o_ptr->k_idx) return nullptr;
	if (o_ptr->pval < 1 || o_ptr->pval >= max_r_idx) return nullptr;
	return o_ptr;
}

// The symbiote, or nullptr after the message of its absence.
static object_type *need_symbiote(void)
{
	object_type *o_ptr = symbiote();
	if (!o_ptr) msg_print("共生していない。");
	return o_ptr;
}

// Heals the symbiote by h, never above the largest roll of its race's hit dice.
static void heal_symbiote(object_type *o_ptr, int h)
{
	const monster_race *r_ptr = &r_info[o_ptr->pval];
	s32b most = maxroll(r_ptr->hdice, r_ptr->hside);
	effect_probe_note(PROBE_HEAL, h);
	o_ptr->pval2 += h;
	if (o_ptr->pval2 > most) o_ptr->pval2 = most;
}

// Minor and Major symbiotic healing: (n)d(sides) for the symbiote.
static void symbiotic_heal_dice(spell_ctx &c, int n, int sides)
{
	if (spell_info_text(c, " モンスター回復:%ldd%d", (long)n, sides)) return;
	object_type *o_ptr = need_symbiote();
	if (!o_ptr) return;
	heal_symbiote(o_ptr, damroll(n, sides));
	msg_print("モンスターは癒された。");
	p_ptr->redraw |= PR_MH;
}

// Life transfer and Mana healing: (n)d15 from the caster's pool to the
// symbiote, refused when the pool would be left empty. Answers the amount
// moved, 0 when nothing moved.
static int symbiotic_transfer(spell_ctx &c, s32b pool, u32b redraw)
{
	object_type *o_ptr = need_symbiote();
	if (!o_ptr) return 0;
	int h = damroll(spell_dice(c, 6, 1), 15);
	if (pool - h <= 0) {
		msg_print("今の衰弱した状態ではそれはできない。");
		return 0;
	}
	heal_symbiote(o_ptr, h);
	msg_print("モンスターは癒された。");
	p_ptr->redraw |= PR_MH | redraw;
	p_ptr->window |= PW_PLAYER;
	return h;
}

// Summon never-moving pet(s): one friendly monster that never moves.
static void summon_never_moving(void)
{
	(void)summon_specific_friendly(py, px, dun_level, SUMMON_MINE, FALSE);
}

static void symbiotic_minor_healing(spell_ctx &c)
{
	symbiotic_heal_dice(c, spell_dice(c, 2, 1), 6);
}

static void symbiotic_tangled_creepers(spell_ctx &c)
{
	if (c.info) return;
	(void)slow_monsters();
}

static void symbiotic_vampiric_healing(spell_ctx &c)
{
	long n = spell_dur(c, c.L, 2);
	if (spell_info_text(c, " 損傷:%ld+d%ld", n, n)) return;
	int dir;
	if (!get_aim_dir(&dir)) return;
	int h = (int)n + randint((int)n);
	if (!drain_life(dir, h)) return;
	// Heals whatever is carried; an empty slot has nothing to heal.
	object_type *o_ptr = symbiote();
	if (o_ptr) heal_symbiote(o_ptr, h);
	p_ptr->redraw |= PR_MH;
}

static void symbiotic_life_transfer(spell_ctx &c)
{
	if (spell_info_text(c, " 体力譲渡:%ldd15", (long)spell_dice(c, 6, 1))) return;
	int h = symbiotic_transfer(c, p_ptr->chp, PR_HP);
	if (h) p_ptr->chp = (s16b)(p_ptr->chp - h);
}

static void symbiotic_satisfy_hunger(spell_ctx &c)
{
	if (c.info) return;
	(void)set_food(14999);
}

static void symbiotic_minor_powers(spell_ctx &c)
{
	if (c.info) return;
	object_type *o_ptr = need_symbiote();
	if (!o_ptr) return;
	(void)use_symbiotic_power((int)o_ptr->pval, FALSE, FALSE, TRUE);
}

static void symbiotic_summon_pet(spell_ctx &c)
{
	if (c.info) return;
	summon_never_moving();
}

static void symbiotic_mana_healing(spell_ctx &c)
{
	if (spell_info_text(c, " 魔力譲渡:%ldd15", (long)spell_dice(c, 6, 1))) return;
	int h = symbiotic_transfer(c, p_ptr->csp, PR_MANA);
	if (h) p_ptr->csp -= h;
}

static void symbiotic_summon_pets(spell_ctx &c)
{
	if (c.info) return;
	for (int i = 0; i < 6; i++) summon_never_moving();
}

static void symbiotic_major_healing(spell_ctx &c)
{
	symbiotic_heal_dice(c, spell_dice(c, 3, 1), 60);
}

static void symbiotic_healing(spell_ctx &c)
{
	long n = spell_dice(c, 2, 1);
	if (spell_info_text(c, " 回復:%ldd40", n)) return;
	(void)hp_player(damroll((int)n, 40));
}

static void symbiotic_major_powers(spell_ctx &c)
{
	if (c.info) return;
	object_type *o_ptr = need_symbiote();
	if (!o_ptr) return;
	(void)use_symbiotic_power((int)o_ptr->pval, TRUE, FALSE, TRUE);
}

static void symbiotic_enemy_powers(spell_ctx &c)
{
	if (c.info) return;
	int x, y;
	if (!tgt_pt(&x, &y)) return;
	if (!in_bounds_full(y, x)) return;
	int m_idx = cave[y][x].m_idx;
	if (!m_idx) return;
	(void)use_symbiotic_power(m_list[m_idx].r_idx, TRUE, FALSE, TRUE);
}

// A number no book of the realm can teach.
#define SYMBIOTIC_ILLEGIBLE(n, book) { n, "", "", "", "", book, 99, 0, 0, 0, spell_not_in_realm }

// clang-format off
static const spell_row symbiotic_spells[32] = {
	{ 0, "Minor symbiotic healing", "共生治癒",
	  "Heals a few wounds of your symbiote.",
	  "共生しているモンスターの傷を少し癒す。",
	  0, 1, 2, 25, 4, symbiotic_minor_healing },
	{ 1, "Tangled Creepers", "蔦絡み",
	  "Creepers grow up around the monsters in sight and slow them.",
	  "蔦を伸ばして視界内のモンスターに絡みつかせ、動きを鈍らせる。",
	  0, 3, 3, 30, 5, symbiotic_tangled_creepers },
	{ 2, "Vampiric healing", "吸血治癒",
	  "Drains the life of a monster to heal your symbiote.",
	  "モンスターの生命力を吸い取り、共生しているモンスターを癒す。",
	  0, 6, 7, 35, 7, symbiotic_vampiric_healing },
	{ 3, "Life transfer", "体力譲渡",
	  "Transfers from your life-force to your pet's",
	  "術者自身の生命力をペットに渡す",
	  0, 9, 10, 40, 10, symbiotic_life_transfer },
	{ 4, "Satisfy Hunger", "空腹充足",
	  "Fills your stomach completely.",
	  "満腹になる。",
	  0, 12, 15, 50, 15, symbiotic_satisfy_hunger },
	{ 5, "Minor symbiotic powers", "共生術",
	  "Lets you use one of the lesser powers of your symbiote.",
	  "共生しているモンスターの、強力でない能力を一つ使う。",
	  0, 16, 17, 55, 20, symbiotic_minor_powers },
	{ 6, "Summon never-moving pet", "動かないペット召喚",
	  "Calls a friendly monster that never moves.",
	  "その場から動かない味方のモンスターを一体呼び寄せる。",
	  0, 20, 26, 40, 15, symbiotic_summon_pet },
	SYMBIOTIC_ILLEGIBLE(7, 0),
	SYMBIOTIC_ILLEGIBLE(8, 1),
	SYMBIOTIC_ILLEGIBLE(9, 1),
	SYMBIOTIC_ILLEGIBLE(10, 1),
	SYMBIOTIC_ILLEGIBLE(11, 1),
	SYMBIOTIC_ILLEGIBLE(12, 1),
	SYMBIOTIC_ILLEGIBLE(13, 1),
	SYMBIOTIC_ILLEGIBLE(14, 1),
	SYMBIOTIC_ILLEGIBLE(15, 1),
	{ 16, "Mana healing", "魔力譲渡",
	  "Gives some of your mana to your symbiote as healing.",
	  "術者自身の魔力を共生しているモンスターの体力に変えて渡す。",
	  2, 24, 30, 60, 36, symbiotic_mana_healing },
	{ 17, "Summon never-moving pets", "動かないペット複数召喚",
	  "Calls several friendly monsters that never move.",
	  "その場から動かない味方のモンスターを何体も呼び寄せる。",
	  2, 26, 35, 60, 30, symbiotic_summon_pets },
	{ 18, "Major symbiotic healing", "*共生治癒*",
	  "Heals many wounds of your symbiote.",
	  "共生しているモンスターの傷を大きく癒す。",
	  2, 30, 40, 60, 40, symbiotic_major_healing },
	{ 19, "Healing", "体力回復",
	  "Heals your own wounds.",
	  "術者自身の傷を癒す。",
	  2, 35, 43, 63, 50, symbiotic_healing },
	{ 20, "Major Symbiotic powers", "*共生術*",
	  "Lets you use any of the powers of your symbiote.",
	  "共生しているモンスターの能力をどれでも一つ使う。",
	  2, 36, 90, 40, 100, symbiotic_major_powers },
	{ 21, "Use Enemy's Powers", "敵能力の行使",
	  "Allows you to turn the powers of your enemies against them",
	  "敵の能力を敵自身に作用させることができる",
	  2, 50, 100, 50, 200, symbiotic_enemy_powers },
	SYMBIOTIC_ILLEGIBLE(22, 2),
	SYMBIOTIC_ILLEGIBLE(23, 2),
	SYMBIOTIC_ILLEGIBLE(24, 3),
	SYMBIOTIC_ILLEGIBLE(25, 3),
	SYMBIOTIC_ILLEGIBLE(26, 3),
	SYMBIOTIC_ILLEGIBLE(27, 3),
	SYMBIOTIC_ILLEGIBLE(28, 3),
	SYMBIOTIC_ILLEGIBLE(29, 3),
	SYMBIOTIC_ILLEGIBLE(30, 3),
	SYMBIOTIC_ILLEGIBLE(31, 3),
};
// clang-format on

const realm_spells symbiotic_realm = { symbiotic_spells, 32, "あなたは不明な共生の呪文 %d を唱えた。" };

void cast_symbiotic_spell(int spell, byte level)
{
	run_spell_row(REALM_SYMBIOTIC, spell, level);
}
