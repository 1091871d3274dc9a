// Casting a spell from a book: the cast command with its refusals, the
// failure roll and the failure side effects of the chaos, music and nether
// books, the first-cast experience, the energy and the mana.
#include "magic/cmd5.h"

#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/cmd5-spell.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"
#include "player/tables.h"
#include "player/xtra1.h"
#include "player/xtra2.h"

// The summon kinds of the bizarre monsters wild magic calls.
#define SUMMON_BIZARRE1 33

void wild_magic(int spell)
{
	int type = SUMMON_BIZARRE1 + Rand_div(6);
	int die = Rand_div(spell);
	die += Rand_div(8);
	die += 2;

	switch (die) {
	case 0:
	case 1:
	case 2: teleport_player(10); break;
	case 3:
	case 4:
	case 5: teleport_player(100); break;
	case 6:
	case 7: teleport_player(200); break;
	case 8:
	case 9:
	case 10: (void)unlite_area(10, 3); break;
	case 11:
	case 12:
	case 13: (void)lite_area(damroll(2, 3), 2); break;
	case 14: (void)destroy_doors_touch(); break;
	case 15:
	case 16:
		wall_breaker();
		(void)sleep_monsters_touch();
		break;
	case 17: (void)sleep_monsters_touch(); break;
	case 18:
	case 19: (void)trap_creation(); break;
	case 20:
	case 21: (void)door_creation(); break;
	case 22:
	case 23:
	case 24: aggravate_monsters(1); break;
	case 25:
		if (!is_quest(dun_level) && dun_level) earthquake(py, px, 5);
		break;
	case 26:
	case 27: gain_random_corruption(0); break;
	case 28:
	case 29: (void)apply_disenchant(0); break;
	case 30: (void)lose_all_info(); break;
	case 31: (void)fire_ball(GF_CHAOS, 0, spell + 5, spell / 10 + 1); break;
	case 32: (void)wall_stone(); break;
	case 33:
	case 34:
		for (int i = 0; i < 8; i++) (void)summon_specific(py, px, dun_level * 3 / 2, type);
		break;
	case 35:
	case 36: activate_hi_summon(); break;
	case 37:
		summon_cyber();
		activate_ty_curse();
		break;
	default: activate_ty_curse(); break;
	}
}

void shriek_effect(void)
{
	switch (Rand_div(9)) {
	case 1:
	case 5:
		msg_print("おっと。モンスターを呼びだしてしまった。");
		(void)summon_specific(py, px, max_dlv[dungeon_type], 0);
		break;
	case 2:
	case 6:
		msg_print("ダンジョンが崩壊した！");
		earthquake(py, px, 5);
		break;
	case 3:
		msg_print("ひどく叫びすぎて健康を害してしまった！!");
		take_hit(damroll(p_ptr->lev / 5, 8), "喉からの出血");
		break;
	default:
		msg_print("かん高い金切り声をあげた。");
		aggravate_monsters(1);
		break;
	}
}


// The failure: a flavour line, then the side effect of the book's realm.
static void cast_failed(const object_type *o_ptr, int spell)
{
	char line[1024];
	if (flush_failure) flush();
	if (get_rnd_line("sfail.txt", line)) line[0] = '\0';
	msg_format("%sの雲が頭上に現れた。", line);
	sound(SOUND_FAIL);

	if (o_ptr->tval == TV_CHAOS_BOOK && randint(100) < spell) {
		msg_print("カオス的な効果を発生した！");
		wild_magic(spell);
	} else if (o_ptr->tval == TV_MUSIC_BOOK && randint(100) < spell) {
		msg_print("恐ろしい悲鳴を上げた!");
		shriek_effect();
	} else if (o_ptr->tval == TV_NETHER_BOOK && randint(100) < spell) {
		if (o_ptr->sval == 3 && Rand_div(2) == 0) {
			sanity_blast(nullptr, TRUE);
		} else {
			msg_print("痛い！");
			take_hit(damroll(o_ptr->sval + 1, 6), "冥界の呪文の失敗");
			if (spell > 15 && Rand_div(6) == 0 && !p_ptr->hold_life) lose_exp(spell * 250);
		}
	}
}

// The energy of a cast: the daemon books are quick from the weapon hand and
// slow from the pack, and every spell level takes 3% off.
static s16b cast_energy(int item, int book_tval, int realm, int spell)
{
	bool staff = is_magestaff();
	int base = staff ? 80 : 100;
	if ((p_ptr->realm1 == REALM_DAEMON || p_ptr->realm2 == REALM_DAEMON) && book_tval == TV_DAEMON_BOOK) {
		if (item == INVEN_WIELD) base = staff ? 26 : 33;
		else base = staff ? 400 : 500;
	}
	return (s16b)(base * (103 - 3 * get_spell_level(realm, spell)) / 100);
}

// Mana spent beyond what the caster had knocks it out.
static void cast_pay(int mana)
{
	if (mana <= p_ptr->csp) {
		p_ptr->csp -= mana;
		return;
	}
	int deficit = mana - p_ptr->csp;
	p_ptr->csp = 0;
	p_ptr->csp_frac = 0;
	msg_print("精神を集中しすぎて気を失ってしまった！");
	(void)set_paralyzed(p_ptr->paralyzed + 1 + Rand_div(5 * deficit + 1));
	if (Rand_div(100) < 50) {
		bool perm = Rand_div(100) < 25;
		msg_print("体を悪くしてしまった！");
		(void)dec_stat(A_CON, 15 + randint(10), perm);
	}
}

void do_cmd_cast(void)
{
	if (p_ptr->antimagic) {
		msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
		return;
	}
	if (!p_ptr->realm1) {
		msg_print("呪文を唱えられない！");
		return;
	}
	if (p_ptr->blind || no_lite()) {
		msg_print("目が見えない！");
		return;
	}
	if (p_ptr->confused) {
		msg_print("混乱して唱えられない！");
		return;
	}

	int item;
	item_tester_tval = (byte)cp_ptr->spell_book;
	if (!get_item(&item, "どの呪文書を使いますか? ", "呪文書がない！", USE_INVEN | USE_EQUIP | USE_FLOOR)) return;
	object_type *o_ptr = get_object(item);
	// A class whose book tval is none would let any object through.
	int realm = book_realm(o_ptr);
	if (!realm) return;
	object_kind_track(o_ptr->k_idx);
	handle_stuff();

	cptr noun = realm_spell_noun(realm);
	cptr verb = realm_spell_verb(realm);
	int spell;
	if (!get_spell(&spell, verb, o_ptr->sval, TRUE, o_ptr, TRUE)) {
		if (spell == -2) msg_format("その本には知っている%sがない。", noun);
		return;
	}

	const realm_spell_stats *s_ptr = &realm_info[realm][spell];
	if (s_ptr->mana > p_ptr->csp) {
		msg_format("その%sを%sのに十分なマジックポイントがない。", noun, verb);
		if (!get_check("それでも挑戦しますか? ")) return;
	}

	// The spell may use up or move the book: what the energy needs of it is
	// taken first.
	int book_tval = o_ptr->tval;
	int chance = spell_chance(spell, realm);
	if (Rand_div(100) < chance) {
		cast_failed(o_ptr, spell);
	} else {
		cast_spell(realm, spell, (byte)(get_spell_level(realm, spell) - 1));
		if (!spell_set_has(spell_worked[realm], spell) && !(race_class_flags1() & PR1_INNATE_SPELLS)) {
			spell_set_add(spell_worked[realm], spell);
			gain_exp(s_ptr->exp * s_ptr->level);
		}
	}

	energy_use = cast_energy(item, book_tval, realm, spell);
	cast_pay(s_ptr->mana);

	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
}
