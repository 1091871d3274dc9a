// Harm to a monster from the player or the world, and what its death leaves:
// the kill message, the player's experience, bounties, the bookkeeping of
// uniques and of the ghost's bones file, the kill counts of the lore, the
// objects it carried, the drops its race is known for, exploding blows and
// the corpse.
//
// Holds: mon_take_hit (damage, fear, death), monster_take_fright,
// kill_experience, monster_death (drops and death effects), place_corpse,
// monster_drop_carried_objects.
#include "monster/monster2.h"

#include <algorithm>
#include <cstring>

#include "core/clock.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/paths.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/melee1.h"
#include "object/levelling.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/randart.h"
#include "persist/notes.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/quest.h"

// The built-in quest whose ring decides whether its lord may die for good.
#define QUEST_ONE_RING 17
// The artifact index a unique's corpse carries.
#define ART_UNIQUE_CORPSE 201
// Lore counters stop here.
#define LORE_KILLS_MAX 32767

// Pays e divided by the highest level reached and carries the remainder in exp_frac as 65536ths of
// a point. With e 250 and max_plv 20 the whole part is 12 and the remainder 10 becomes 32768;
// added to an exp_frac of 40000 that is 72768, so 13 points are gained and 7232 stays. Both parts
// of the sum are below 65536, so one carry is enough.
void kill_experience(s32b e)
{
	s32b div = std::max<s32b>(1, p_ptr->max_plv);
	s32b new_exp = e / div;
	u32b frac = (u32b)((s64b)(e % div) * 0x10000L / div) + p_ptr->exp_frac;
	if (frac >= 0x10000L) {
		new_exp++;
		frac -= 0x10000L;
	}
	p_ptr->exp_frac = (u16b)frac;
	gain_exp(new_exp);
}

namespace {

// Matches any part of the race's name, case included, so a short word such as "the Dawn" catches
// each race whose name contains it.
bool name_has(const monster_race *r_ptr, cptr part)
{
	return strstr(r_name + r_ptr->name, part) != nullptr;
}

// The race of that English name is still alive somewhere in the game.
bool race_still_lives(cptr name)
{
	int r = test_monster_name(name);
	return r > 0 && r_info[r].max_num != 0;
}

// The last words of a speaking monster and, sometimes, the price on its head.
void monster_last_words(const monster_type *m_ptr, const monster_race *r_ptr, cptr m_name)
{
	if (!speak_unique || !(r_ptr->flags2 & RF2_CAN_SPEAK)) return;
	char line[1024];
	// A nonzero result from get_rnd_line skips the message, so line, which starts uninitialised,
	// is printed only after a successful read.
	if (!get_rnd_line("mondeath.txt", line)) msg_format("%^s: %s", m_name, line);
	if (Rand_div(10)) return;

	msg_format("%sの首には賞金がかかっていた。", m_name);
	if (!get_rnd_line("crime.txt", line)) msg_format("%^sは%sの罪で指名手配されていた。", m_name, line);
	// A level 30 victim pays 6500 to 8750; at level 1 a low roll gives a negative product, which
	// the clamp lifts to 250.
	s32b reward = (Rand_div(10) - 4 + m_ptr->level) * 250L;
	reward = std::clamp<s32b>(reward, 250, 32000);
	msg_format("$%d の報酬を受けとった。", (int)reward);
	p_ptr->au += reward;
	p_ptr->redraw |= PR_GOLD;
}

// A note replaces the whole verb. Otherwise an unseen victim is just killed, and the last two
// wordings separate living monsters from demons, undead, nonliving or stupid ones and the glyphs
// E, v and g.
void monster_kill_message(const monster_type *m_ptr, const monster_race *r_ptr, cptr m_name, cptr note)
{
	sound(SOUND_KILL);
	if (note) {
		msg_format("%s%s", m_name, note);
	} else if (!m_ptr->ml) {
		cmsg_format(TERM_L_RED, "%sを殺した。", m_name);
	} else if (!(r_ptr->flags3 & (RF3_DEMON | RF3_UNDEAD | RF3_NONLIVING)) && !(r_ptr->flags2 & RF2_STUPID) &&
	    !strchr("Evg", r_ptr->d_char)) {
		cmsg_format(TERM_L_RED, "%sを葬り去った。", m_name);
	} else {
		cmsg_format(TERM_L_RED, "%sを倒した。", m_name);
	}
}

// Experience of a kill for the character, unless the victim was on its side.
void monster_kill_experience(const monster_type *m_ptr, const monster_race *r_ptr)
{
	if (m_ptr->status >= MSTATUS_FRIEND) return;
	kill_experience((s32b)m_ptr->level * r_ptr->mexp);
}

// Trains a wielded weapon that has TR4_LEVELS, at half the character's rate and with no fraction
// kept: a level 20 victim worth 90 gives 1800 / 60 = 30 at max_plv 30, where the character gets
// 60. The total is capped at MAX_OBJ_EXP before check_experience_obj looks at it.
void weapon_kill_experience(const monster_type *m_ptr, const monster_race *r_ptr)
{
	object_type *o_ptr = &inventory[INVEN_WIELD];
	if (!o_ptr->k_idx) return;
	u32b f1, f2, f3, f4, f5, esp;
	object_flags(o_ptr, &f1, &f2, &f3, &f4, &f5, &esp);
	if (!(f4 & TR4_LEVELS)) return;
	s32b div = std::max<s32b>(1, 2 * p_ptr->max_plv);
	o_ptr->exp = std::min<s32b>(MAX_OBJ_EXP, o_ptr->exp + (s32b)m_ptr->level * r_ptr->mexp / div);
	check_experience_obj(o_ptr);
}

// A unique stays dead, except the two whose end hangs on something else.
void unique_stays_dead(monster_race *base)
{
	if (!(base->flags1 & RF1_UNIQUE)) return;
	bool sorcerer = streq(r_name + base->name, "Sauron, the Sorcerer");
	// The Sorcerer is left out of this test because his own max_num is still set at this point; he
	// would otherwise count as the living master who keeps himself from dying.
	if ((base->flags7 & RF7_NAZGUL) && !sorcerer && race_still_lives("Sauron, the Sorcerer")) {
		msg_print("何となく彼はまだ完全に滅んではいないような気がする…。");
		base->max_num = 1;
	} else if (sorcerer && quest && QUEST_ONE_RING < max_q_idx &&
	    quest[QUEST_ONE_RING].status <= QUEST_STATUS_FAILED) {
		msg_print("一つの指輪を破壊するか用いるかしない限り、サウロンを永遠に滅ぼすことはできない…。");
		base->max_num = 1;
	} else {
		// race_still_lives reads this zero as death, so once the Sorcerer is gone for good the
		// Nazgul can be killed for good too.
		base->max_num = 0;
	}
}

// The ghost may walk again; its bones for this level are gone.
void ghost_laid_to_rest(int r_idx)
{
	// The ghost is the last entry of the race table. Setting max_num to 1 here undoes the zero
	// unique_stays_dead may just have written, so this has to run after it.
	if (r_idx != max_r_idx - 1) return;
	r_info[r_idx].max_num = 1;
	char path[1024];
	// The name is padded to three digits on each side: dungeon type 4, level 27 gives bone004.027.
	// If the path cannot be built, no file is removed.
	if (path_build(path, sizeof(path), DURNVEL_DIR_BONE, format("bone%03d.%03d", dungeon_type, dun_level))) return;
	(void)fd_kill(path);
}

// Takes race and ego from the monster slot, so mon_take_hit calls it before delete_monster_idx.
// The visible flag is passed in because it was read before the death effects ran.
void kill_bookkeeping(int m_idx, monster_race *base, bool visible)
{
	int r_idx = m_list[m_idx].r_idx;
	if (base->flags1 & RF1_UNIQUE) {
		for (int i = 0; i < MAX_RANDOM_QUEST; i++) {
			random_quest *q = &random_quests[i];
			// Only unfinished random quests for this unique are cancelled; finished ones keep
			// their type.
			if (q->type && !q->done && q->r_idx == r_idx) q->type = 0;
		}
	}
	ghost_laid_to_rest(r_idx);
	if ((base->flags1 & RF1_UNIQUE) && take_notes && auto_notes) {
		cptr name = english_monster ? r_name + base->name : r_name + base->jname;
		add_note(format("%sを殺した", name), 'U');
	}
	// Uniques enter the lore even when killed unseen; other races need to have been visible.
	if (visible || (base->flags1 & RF1_UNIQUE)) {
		if (base->r_pkills < LORE_KILLS_MAX) base->r_pkills++;
		if (base->r_tkills < LORE_KILLS_MAX) base->r_tkills++;
		monster_race_track(r_idx, m_list[m_idx].ego);
	}
}

} // namespace

// Works in two steps: damage first shakes off part of an existing fright, then a monster that is
// not, or no longer, afraid may take a new one. It expects hp to be already reduced by dam, as
// mon_take_hit does, and fear may be null.
void monster_take_fright(monster_type *m_ptr, const monster_race *r_ptr, int dam, bool *fear)
{
	if (m_ptr->monfear && dam > 0) {
		// The cut lies between 1 and dam. With monfear 12, a hit for 8 leaves 4 to 11; a hit for
		// 20 that rolls 15 ends the fright, and the checks below may then start another.
		int cut = 1 + Rand_div(dam);
		if (cut < m_ptr->monfear) {
			m_ptr->monfear = (byte)(m_ptr->monfear - cut);
		} else {
			m_ptr->monfear = 0;
			if (fear) *fear = FALSE;
		}
	}
	// The maxhp test also guards the division that follows.
	if (m_ptr->monfear || (r_ptr->flags3 & RF3_NO_FEAR) || m_ptr->maxhp <= 0) return;

	int percent = 100L * m_ptr->hp / m_ptr->maxhp;
	bool low = percent <= 10 && Rand_div(10) < percent;
	// Compares the damage with what is left after the hit: from 50 points, a blow of 30 leaves 20,
	// and 30 >= 20 gives an 80 percent chance of fright.
	bool heavy = dam >= m_ptr->hp && Rand_div(100) < 80;
	if (!low && !heavy) return;
	if (fear) *fear = TRUE;
	// A heavy hit that leaves more than 7 percent gives 20, stored as 21 to 30. The other formula
	// is reached only at 10 percent or less, so it stays positive: 4 percent gives 35, stored as
	// 36 to 45.
	int turns = (dam >= m_ptr->hp && percent > 7) ? 20 : (11 - percent) * 5;
	m_ptr->monfear = (byte)std::min(255, turns + 1 + (int)Rand_div(10));
}

// Returns TRUE only when the monster died and its slot was deleted, after which the caller must
// not use m_idx for it. A survivor, a race with RF7_NO_DEATH and a possessor all give FALSE. The
// flag behind fear is changed only by a fright starting or ending, or by death, so the caller has
// to initialise it.
bool mon_take_hit(int m_idx, int dam, bool *fear, cptr note)
{
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	if (health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
	// Leaves before any change, so such a monster neither loses hit points nor wakes.
	if (r_ptr->flags7 & RF7_NO_DEATH) return FALSE;

	m_ptr->csleep = 0;
	// Zero hit points is still alive: 5 points less 5 damage survives, less 6 dies. The floor of
	// -32000 keeps the result within s16b.
	m_ptr->hp = (s16b)std::max(-32000, m_ptr->hp - dam);
	if (m_ptr->hp >= 0) {
		monster_take_fright(m_ptr, r_ptr, dam, fear);
		return FALSE;
	}
	// A possessor loses its body instead of dying, so there is no experience, drop or kill count.
	if (m_ptr->possessor) {
		ai_deincarnate(m_idx);
		return FALSE;
	}

	// The race record itself: the ego's copy is scratch.
	monster_race *base = &r_info[m_ptr->r_idx];
	bool vael = (r_ptr->flags7 & RF7_VAEL_CURSE) != 0;
	bool visible = m_ptr->ml;
	char m_name[MONSTER_DESC_MAX];
	monster_desc(m_name, m_ptr, 0);

	if (vael && !Rand_div(2)) {
		cmsg_format(TERM_VIOLET, "%^sは恐ろしいモルゴスの呪いをあなたにかけた！", m_name);
		// A chance of 100 always passes the first roll in curse_equipment_aux, though an empty
		// slot still escapes and a blessed item repels the curse in 788 of 888 cases. The heavy
		// curse has a 50 percent chance and needs an artifact, ego or named item.
		curse_equipment_vael(100, 50);
		int n = 3 + Rand_div(5);
		for (int i = 0; i < n; i++) activate_vael_curse();
	}
	// The curse may have moved things about; the scratch race is read again.
	r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	monster_last_words(m_ptr, r_ptr, m_name);
	monster_kill_message(m_ptr, r_ptr, m_name, note);
	monster_kill_experience(m_ptr, r_ptr);
	if (!note) weapon_kill_experience(m_ptr, r_ptr);
	// Has to precede kill_bookkeeping, whose ghost step sets max_num again.
	unique_stays_dead(base);

	// The drops and the kill counts both read the monster's slot, so the deletion comes last.
	monster_death(m_idx);
	kill_bookkeeping(m_idx, base, visible);
	delete_monster_idx(m_idx);
	if (fear) *fear = FALSE;
	return TRUE;
}

namespace {

struct drop_count {
	int items = 0;
	int gold = 0;
};

// Counts objects, not pieces: a stack of 15 firestones adds one item.
void count_drop(drop_count *n, const object_type *o_ptr)
{
	if (o_ptr->tval == TV_GOLD) n->gold++;
	else n->items++;
}

// Every carried object, in chain order, goes to the floor near the grid.
void drop_carried(monster_type *m_ptr, int y, int x, bool clear_marks, drop_count *n)
{
	// The head of the chain is read afresh each round, because deleting the object moves it on.
	// The guard ends the loop after o_max rounds should the chain ever fail to shrink.
	for (int guard = 0; m_ptr->hold_o_idx > 0 && m_ptr->hold_o_idx < o_max && guard < o_max; guard++) {
		int o_idx = m_ptr->hold_o_idx;
		object_type copy;
		// The copy is taken first because the deletion gives up the object's slot; its links are
		// then cleared so that the floor object points neither to the monster nor into the old
		// chain.
		object_copy(&copy, &o_list[o_idx]);
		// Deleting it while still held takes it off the holder's chain.
		delete_object_idx(o_idx);
		copy.held_m_idx = 0;
		copy.next_o_idx = 0;
		if (clear_marks && artifact_p(&copy) && !object_known_p(&copy)) release_artifact(&copy);
		if (n) count_drop(n, &copy);
		(void)drop_near(&copy, -1, y, x);
	}
	// Leaves the monster empty-handed even when the loop stopped at an index out of range.
	m_ptr->hold_o_idx = 0;
}

// A grid within dis of (cy, cx) for a summon: strictly inside the level,
// open floor.
bool summon_spot_near(int cy, int cx, int dis, int *ry, int *rx)
{
	for (int tries = 0; tries < 100; tries++) {
		int y = cy, x = cx;
		scatter(&y, &x, cy, cx, dis, 0);
		// The bounds are tested first, since the scattered grid is used to index cave. After 100
		// misses the caller gets FALSE and its coordinates stay unset.
		if (!in_bounds_inner(y, x) || !cave_floor_grid(&cave[y][x])) continue;
		*ry = y;
		*rx = x;
		return TRUE;
	}
	return FALSE;
}

void drop_made(object_type *o_ptr, int y, int x, drop_count *n)
{
	count_drop(n, o_ptr);
	(void)drop_near(o_ptr, -1, y, x);
}

void make_stormbringer(int y, int x, drop_count *n)
{
	int k_idx = lookup_kind(TV_SWORD, 30);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	forge.art_name = (u16b)quark_add("'Stormbringer'");
	forge.to_h = forge.to_d = 16;
	forge.dd = forge.ds = 6;
	forge.pval = 2;
	forge.ident |= IDENT_CURSED;
	forge.art_flags1 |= TR1_STR | TR1_CON | TR1_BLOWS | TR1_VAMPIRIC;
	forge.art_flags2 |= TR2_FREE_ACT | TR2_HOLD_LIFE | TR2_RES_CONF | TR2_RES_NETHER | TR2_RES_NEXUS | TR2_RES_CHAOS;
	forge.art_flags3 |= TR3_NO_TELE | TR3_IGNORE_ACID | TR3_IGNORE_ELEC | TR3_IGNORE_FIRE | TR3_IGNORE_COLD |
	    TR3_CURSED | TR3_HEAVY_CURSE;
	forge.art_flags3 |= Rand_div(2) ? TR3_DRAIN_EXP : TR3_AGGRAVATE;
	drop_made(&forge, y, x, n);
}

// Comes in 19 of 20 cases, near the player rather than the fallen monster, and takes the fallen
// one's side: a friend's successor is summoned as friendly.
void summon_dawn_warrior(const monster_type *m_ptr)
{
	if (Rand_div(20) == 12) return;
	int y, x;
	if (!summon_spot_near(py, px, 20, &y, &x)) return;
	bool came = (is_friend(m_ptr) > 0) ? summon_specific_friendly(y, x, 100, SUMMON_DAWN, FALSE)
	                                   : summon_specific(y, x, 100, SUMMON_DAWN);
	if (came && player_can_see_bold(y, x)) msg_print("新たな戦士が現れた！");
}

void summon_blue_horrors(void)
{
	for (int i = 0; i < 2; i++) {
		int y, x;
		if (!summon_spot_near(py, px, 3, &y, &x)) continue;
		if (summon_specific(y, x, 100, SUMMON_BLUE_HORROR) && player_can_see_bold(y, x))
			msg_print("ブルーホラーが現れた!");
	}
}

void drop_great(int tval, int sval, int a_idx, int y, int x, drop_count *n)
{
	int k_idx = lookup_kind(tval, sval);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	// An index of 0 makes no fixed artifact. The index is set before apply_magic so that the
	// object is already that artifact when it is worked on.
	if (a_idx) forge.name1 = (byte)a_idx;
	apply_magic(&forge, -1, TRUE, TRUE, TRUE);
	drop_made(&forge, y, x, n);
}

void drop_ring_of_the_wraith(const monster_race *r_ptr, int y, int x, drop_count *n)
{
	int k_idx = lookup_kind(TV_RING, 5);
	if (!k_idx) return;
	object_type forge;
	object_prep(&forge, k_idx);
	apply_magic(&forge, -1, TRUE, TRUE, TRUE);
	(void)create_artifact(&forge, FALSE, FALSE);
	// Set after create_artifact so that this name replaces any it gave the ring.
	forge.art_name = (u16b)quark_add(format("of %s", r_name + r_ptr->jname));
	drop_made(&forge, y, x, n);
}

// The artifact some chosen uniques carry, with its chance in percent.
struct chosen_artifact {
	cptr race;
	int a_idx;
	int chance;
};
constexpr chosen_artifact chosen_artifacts[] = {
	{ "T'ron , the rebel DragonRider", 27, 75 },
	{ "Mardra, rider of the Gold Loranth", 26, 50 },
	{ "Saruman of Many Colours", 2, 30 },
	{ "Hagen, son of Alberich", 99, 66 },
	{ "Muar, the Balrog", 71, 60 },
	{ "Gothmog, the High Captain of Balrogs", 123, 50 },
	{ "Eol, the Dark Elf", 84, 50 },
};

// The first name that matches decides: a failed roll or an artifact already in the game ends the
// search without a drop.
void drop_chosen_artifact(const monster_race *r_ptr, int y, int x, drop_count *n)
{
	for (const chosen_artifact &c : chosen_artifacts) {
		if (!name_has(r_ptr, c.race)) continue;
		if (c.a_idx >= max_a_idx) return;
		artifact_type *a_ptr = &a_info[c.a_idx];
		// The roll runs from 1 to 99 and must be below the chance, so an entry of 75 succeeds in
		// 74 of 99 cases; wizard mode skips the roll.
		bool lucky = wizard || (int)Rand_div(99) + 1 < c.chance;
		if (!lucky || a_ptr->cur_num) return;
		int k_idx = lookup_kind(a_ptr->tval, a_ptr->sval);
		if (!k_idx) return;
		object_type forge;
		object_prep_artifact(&forge, k_idx, c.a_idx);
		if (a_ptr->flags3 & TR3_CURSED) forge.ident |= IDENT_CURSED;
		random_artifact_resistance(&forge);
		// Marks the artifact as existing, which the cur_num test above relies on to prevent a
		// second copy.
		a_ptr->cur_num = 1;
		drop_made(&forge, y, x, n);
		return;
	}
}

// The wyrm appears within 6 grids of the death and inherits the dead monster's status, so a
// friend's protector is a friend too. Without a free grid only the message is seen.
void wyrm_protection(const monster_type *m_ptr, int y, int x)
{
	cmsg_print(TERM_VIOLET, "このモンスターはパワー・ワイアームの庇護の元にあった！");
	int wyrm = test_monster_name("Great Wyrm of Power");
	int wy, wx;
	if (wyrm <= 0 || !summon_spot_near(y, x, 6, &wy, &wx)) return;
	(void)place_monster_one(wy, wx, wyrm, 0, FALSE, m_ptr->status);
}

// The drops that depend on the race: the first rule that matches.
void race_drops(int m_idx, const monster_type *m_ptr, const monster_race *r_ptr, int y, int x, drop_count *n)
{
	if (name_has(r_ptr, "Stormbringer")) return make_stormbringer(y, x, n);
	if (name_has(r_ptr, "the Dawn")) return summon_dawn_warrior(m_ptr);
	if (name_has(r_ptr, "Unmaker")) {
		(void)project(m_idx, 6, y, x, 100, GF_CHAOS, PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
		return;
	}
	// When the 20 percent roll fails, the race goes on to the rules below.
	if (name_has(r_ptr, "Raal's Kestrune of Destruction") && Rand_div(100) < 20) {
		int k_idx = lookup_kind(TV_MAGIC_BOOK, 8);
		if (!k_idx) return;
		object_type forge;
		object_prep(&forge, k_idx);
		return drop_made(&forge, y, x, n);
	}
	if (name_has(r_ptr, "ink horror")) return summon_blue_horrors();
	// Races without RF1_DROP_CHOSEN end here, with firestones (10 to 20), a protecting wyrm or
	// nothing; the named treasures below are only for those that have it.
	if (!(r_ptr->flags1 & RF1_DROP_CHOSEN)) {
		if (r_ptr->flags3 & RF3_DRAGONRIDER) {
			int k_idx = lookup_kind(TV_FIRESTONE, 3);
			if (!k_idx) return;
			object_type forge;
			object_prep(&forge, k_idx);
			forge.number = (byte)(10 + Rand_div(11));
			return drop_made(&forge, y, x, n);
		}
		if (r_ptr->flags9 & RF9_WYRM_PROTECT) wyrm_protection(m_ptr, y, x);
		return;
	}
	if (name_has(r_ptr, "Morgoth, Lord of Darkness")) {
		drop_great(TV_HAFTED, 50, 111, y, x, n);
		drop_great(TV_CROWN, 50, 34, y, x, n);
		return;
	}
	if (name_has(r_ptr, "Smeagol")) return drop_great(TV_RING, 53, 0, y, x, n);
	if (r_ptr->flags7 & RF7_NAZGUL) return drop_ring_of_the_wraith(r_ptr, y, x, n);
	drop_chosen_artifact(r_ptr, y, x, n);
}

int explosion_kind(int effect)
{
	switch (effect) {
	case RBE_POISON:
	case RBE_DISEASE: return GF_POIS;
	case RBE_UN_BONUS: return GF_DISENCHANT;
	case RBE_ACID: return GF_ACID;
	case RBE_ELEC: return GF_ELEC;
	case RBE_FIRE: return GF_FIRE;
	case RBE_COLD: return GF_COLD;
	case RBE_CONFUSE:
	case RBE_HALLU: return GF_CONFUSION;
	case RBE_SHATTER: return GF_ROCKET;
	case RBE_TIME: return GF_TIME;
	default: return GF_MISSILE;
	}
}

} // namespace

// Runs the death effects but leaves the slot for mon_take_hit to delete. The grid and whether the
// monster was seen are read at the start, since later effects may change the slot.
void monster_death(int m_idx)
{
	monster_type *m_ptr = &m_list[m_idx];
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	int y = m_ptr->fy, x = m_ptr->fx;
	bool seen = m_ptr->ml || (r_ptr->flags1 & RF1_UNIQUE);

	(void)process_hooks(HOOK_MONSTER_DEATH, "(d)", m_idx);
	if (m_ptr->status == MSTATUS_COMPANION) p_ptr->companion_killed++;

	s32b *state = &p_ptr->class_extra[CLASS_EXTRA_STATE];
	s32b *left = &p_ptr->class_extra[CLASS_EXTRA_UNDEAD_KILLS];
	if ((*state & CLASS_STATE_UNDEAD) && *left > 0) {
		// Counts down the kills owed by an undead character: from 3 it reports 2 left, from 1 it
		// reaches 0, ends the state and has the hit points recalculated.
		if (--*left <= 0) {
			msg_print("死への報復を終え、生ける存在へ戻った。");
			*state &= ~CLASS_STATE_UNDEAD;
			p_ptr->update |= PU_HP;
			p_ptr->redraw |= PR_HP;
			p_ptr->window |= PW_PLAYER;
		} else {
			msg_format("あと%d体のモンスターを殺さなければならない。", (int)*left);
		}
	}
	if (p_ptr->in_arena) {
		p_ptr->exit_bldg = TRUE;
		msg_print("勝利！チャンピオンへの道を進んでいる。");
		p_ptr->arena_wins++;
	}
	if (r_ptr->flags9 & RF9_DOPPLEGANGER) doppleganger = 0;

	drop_count n;
	drop_carried(m_ptr, y, x, FALSE, &n);

	// The race's drops are made at the mean of dungeon and monster level: level 21 and a level 30
	// monster give 25. The dungeon level is restored right after, so later objects are not
	// affected.
	object_level = (s16b)((dun_level + m_ptr->level) / 2);
	race_drops(m_idx, m_ptr, r_ptr, y, x, &n);
	object_level = dun_level;

	for (int i = 0; i < MONSTER_BLOWS; i++) {
		const monster_blow *b = &m_ptr->blow[i];
		// Only the first exploding blow goes off. It follows the drops, so objects just left on
		// the floor lie within the blast.
		if (b->method != RBM_EXPLODE) continue;
		int dam = damroll(b->d_dice, b->d_side);
		(void)project(m_idx, 3, y, x, dam, explosion_kind(b->effect), PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL);
		break;
	}

	// The explosion may have cleared the slot; the race was read before.
	if (!get_coin_type(r_ptr) && (int)Rand_div(100) + 1 < 50) place_corpse(m_ptr);
	// The tally covers carried and race drops; the corpse is not part of it.
	if (seen && (n.items || n.gold)) lore_treasure(m_idx, n.items, n.gold);
}

// The corpse flag wins over the skeleton flag, and a race with neither leaves nothing. The race
// index goes into pval2 so that the remains can be traced to their race.
void place_corpse(monster_type *m_ptr)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool unique = (r_ptr->flags1 & RF1_UNIQUE) != 0;
	object_type forge;
	if (r_ptr->flags9 & RF9_DROP_CORPSE) {
		int k_idx = lookup_kind(TV_CORPSE, 1);
		if (!k_idx) return;
		object_prep(&forge, k_idx);
		s32b w = r_ptr->weight;
		// For a weight of 1800, pval falls between 1800 and 3599 and the object's weight between
		// 1801 and 1980.
		forge.pval = w + Rand_div(w);
		forge.weight = w + Rand_div(w) / 10 + 1;
		forge.pval2 = m_ptr->r_idx;
		// Starts from the mean of the race's highest hit points and the player's maximum, then
		// takes off up to a third: 200 and 100 give 150, which ends between 100 and 150.
		s32b food = (maxroll(r_ptr->hdice, r_ptr->hside) + p_ptr->mhp) / 2;
		food -= (1 + Rand_div(food)) / 3;
		forge.pval3 = food;
	} else if (r_ptr->flags9 & RF9_DROP_SKELETON) {
		int k_idx = lookup_kind(TV_CORPSE, 2);
		if (!k_idx) return;
		object_prep(&forge, k_idx);
		s32b w = r_ptr->weight;
		forge.pval = 0;
		// About a quarter of the body's weight: 1800 gives 451 to 495.
		forge.weight = w / 4 + Rand_div(w) / 40 + 1;
		forge.pval2 = m_ptr->r_idx;
	} else {
		return;
	}
	if (unique) {
		object_aware(&forge);
		forge.name1 = ART_UNIQUE_CORPSE;
	}
	(void)drop_near(&forge, -1, m_ptr->fy, m_ptr->fx);
}

// Only empties the monster's hands, with no tally and no death effects. With preserve on,
// artifacts the player has not identified are passed to release_artifact before they are dropped.
void monster_drop_carried_objects(monster_type *m_ptr)
{
	drop_carried(m_ptr, m_ptr->fy, m_ptr->fx, preserve, nullptr);
}
