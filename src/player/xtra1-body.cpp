// The body: which equipment slots exist, and the abilities of a possessed
// body, of a carried monster and of the shapes a character can take.
#include "player/xtra1.h"

#include "core/defines.h"
#include "data/init2.h"
#include "data/limits.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "player/tables.h"

// The most parts of each kind a body can have.
static constexpr int max_body_part[BODY_PART_KINDS] = { 3, 1, 3, 6, 2, 2 };

// Indices into the body_parts counts of races, race modifiers and classes, in the same order as
// max_body_part. The order is part of the data: moving an entry would, for example, give fingers
// the limit of heads.
enum { PART_WEAPON,
	PART_TORSO,
	PART_ARMS,
	PART_FINGERS,
	PART_HEADS,
	PART_LEGS };

// The class whose body state words add limbs.
#define MAGIC_KEY_SHIFTER 6

// Null stands for no usable race: table not loaded, index 0 or negative, or index past the end.
// Callers then skip the race's contribution instead of indexing r_info.
static const monster_race *race_of(int r_idx)
{
	if (!r_info || r_idx <= 0 || r_idx >= max_r_idx) return nullptr;
	return &r_info[r_idx];
}

// Takes an inventory slot but stores at an offset from INVEN_WIELD. The stored kind is the first
// slot of its group, so a second weapon hand also holds INVEN_WIELD, and 0 means the body has no
// such slot.
static void set_part(int slot, int kind)
{
	p_ptr->body_parts[slot - INVEN_WIELD] = (byte)kind;
}

// Works in three passes: limbs are counted per kind, the counts are turned into slot entries, and
// objects left in slots that no longer exist are taken off. Without an inventory the slots are
// still set and only the last pass is skipped.
void calc_body(void)
{
	int count[BODY_PART_KINDS];
	const monster_race *r_ptr = race_of(p_ptr->body_monster);
	for (int i = 0; i < BODY_PART_KINDS; i++) {
		if (p_ptr->body_monster) {
			// A possessed body replaces the limbs of race and race modifier entirely. An index
			// that race_of rejects gives no limbs, not those of the character's own race.
			count[i] = r_ptr ? r_ptr->body_parts[i] : 0;
		} else {
			// A race modifier can take limbs away. Stopping at zero here keeps a shortage from
			// eating the class's share: race 1, modifier -2 and class 1 give 0 + 1 = 1 limb, not
			// 0.
			count[i] = (rp_ptr ? rp_ptr->body_parts[i] : 0) + (rmp_ptr ? rmp_ptr->body_parts[i] : 0);
			if (count[i] < 0) count[i] = 0;
		}
	}
	// The bear has paws, not hands, arms or feet.
	if (!p_ptr->body_monster && p_ptr->mimic_form == 27)
		count[PART_WEAPON] = count[PART_ARMS] = count[PART_LEGS] = 0;

	// Class limbs come after the bear's zeroes, so a class can still give that shape a hand. The
	// upper limit bounds how many neighbouring slots each loop below writes.
	for (int i = 0; i < BODY_PART_KINDS; i++) {
		if (cp_ptr) count[i] += cp_ptr->body_parts[i];
		if (count[i] < 0) count[i] = 0;
		if (count[i] > max_body_part[i]) count[i] = max_body_part[i];
	}

	// The launcher and tool slots need a hand and an arm before the
	// shifting class's limbs are added.
	int hands = count[PART_WEAPON], arms = count[PART_ARMS];
	if (cp_ptr && cp_ptr->magic_key == MAGIC_KEY_SHIFTER) {
		s32b state = p_ptr->class_extra[CLASS_EXTRA_BODY_FLAGS];
		if (state & 64) {
			// The limit of 3 is repeated because the clamp above has already run. hands and arms
			// keep their earlier values, so a character with no hand gains a weapon slot here but
			// no launcher slot.
			if (count[PART_WEAPON] < 3) count[PART_WEAPON]++;
			if (count[PART_ARMS] < 3) count[PART_ARMS]++;
		}
		if ((state & 32) && count[PART_LEGS] < 2) count[PART_LEGS]++;
	}

	// set_part writes only slots that exist, so the old entries must go first or a lost limb would
	// keep its slot.
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++) p_ptr->body_parts[k] = 0;
	// Weapon entries are filled without gaps from the first one, which weapon_hands relies on when
	// it stops counting at the first other kind.
	for (int i = 0; i < count[PART_WEAPON]; i++) set_part(INVEN_WIELD + i, INVEN_WIELD);
	if (hands) set_part(INVEN_BOW, INVEN_BOW);
	for (int i = 0; i < count[PART_TORSO]; i++) {
		set_part(INVEN_LITE + i, INVEN_LITE);
		set_part(INVEN_BODY + i, INVEN_BODY);
		set_part(INVEN_OUTER + i, INVEN_OUTER);
		set_part(INVEN_CARRY + i, INVEN_CARRY);
		set_part(INVEN_AMMO + i, INVEN_AMMO);
	}
	for (int i = 0; i < count[PART_ARMS]; i++) {
		set_part(INVEN_ARM + i, INVEN_ARM);
		set_part(INVEN_HANDS + i, INVEN_HANDS);
	}
	if (arms) set_part(INVEN_TOOL, INVEN_TOOL);
	for (int i = 0; i < count[PART_FINGERS]; i++) set_part(INVEN_RING + i, INVEN_RING);
	for (int i = 0; i < count[PART_HEADS]; i++) {
		set_part(INVEN_HEAD + i, INVEN_HEAD);
		set_part(INVEN_NECK + i, INVEN_NECK);
	}
	for (int i = 0; i < count[PART_LEGS]; i++) set_part(INVEN_FEET + i, INVEN_FEET);

	// What was worn where the body has no slot now goes into the pack (or,
	// when the pack is full, to the floor): nothing is lost.
	if (!inventory) return;
	for (int k = 0; k < PLAYER_BODY_SLOTS; k++)
		if (!p_ptr->body_parts[k] && inventory[INVEN_WIELD + k].k_idx) inven_takeoff(INVEN_WIELD + k, 255, FALSE);
}

// Monster race flags that give a body's abilities, with the object flag
// that stands for the same ability (word 0..4 for flags1..flags5, 5 esp).
struct body_ability {
	int rword; // 1..9: flags1..flags9 of the race
	u32b rflag;
	int oword;
	u32b oflag;
};

static constexpr body_ability body_abilities[] = {
	{ 2, RF2_REFLECTING, 1, TR2_REFLECT },
	{ 2, RF2_REGENERATE, 2, TR3_REGEN },
	{ 2, RF2_AURA_FIRE, 2, TR3_SH_FIRE },
	{ 2, RF2_AURA_ELEC, 2, TR3_SH_ELEC },
	{ 2, RF2_PASS_WALL, 2, TR3_WRAITH },
	{ 3, RF3_SUSCEP_FIRE, 1, TR2_SENS_FIRE },
	// Immune monsters make resistant characters.
	{ 3, RF3_IM_ACID, 1, TR2_RES_ACID },
	{ 3, RF3_IM_ELEC, 1, TR2_RES_ELEC },
	{ 3, RF3_IM_FIRE, 1, TR2_RES_FIRE },
	{ 3, RF3_IM_POIS, 1, TR2_RES_POIS },
	{ 3, RF3_IM_COLD, 1, TR2_RES_COLD },
	{ 3, RF3_RES_NETH, 1, TR2_RES_NETHER },
	{ 3, RF3_RES_NEXU, 1, TR2_RES_NEXUS },
	{ 3, RF3_RES_DISE, 1, TR2_RES_DISEN },
	{ 3, RF3_NO_FEAR, 1, TR2_RES_FEAR },
	{ 3, RF3_NO_SLEEP, 1, TR2_FREE_ACT },
	{ 3, RF3_NO_CONF, 1, TR2_RES_CONF },
	{ 7, RF7_CAN_FLY, 2, TR3_FEATHER },
};

// Only words 1, 2, 3 and 7 are served. A table row naming another word reads 0 and can never
// match, so such a row needs a new case here first.
static u32b race_word(const monster_race *r_ptr, int w)
{
	switch (w) {
	case 1: return r_ptr->flags1;
	case 2: return r_ptr->flags2;
	case 3: return r_ptr->flags3;
	case 7: return r_ptr->flags7;
	default: return 0;
	}
}

// Bits are added to f and none are cleared, so the caller must start from zeroed words or from
// flags it wants to keep. Race flag RF2_REGENERATE, for example, sets TR3_REGEN in f[2]. Without a
// possessed body f stays as it was.
void body_flags(u32b f[6])
{
	const monster_race *r_ptr = race_of(p_ptr->body_monster);
	if (!r_ptr) return;
	for (const body_ability &b : body_abilities)
		if (race_word(r_ptr, b.rword) & b.rflag) f[b.oword] |= b.oflag;
}

void calc_body_bonus(void)
{
	if (!p_ptr->body_monster) return;
	// A disembodied character gets wraith form only: the early return keeps the armour, speed and
	// flags of body_monster out.
	if (p_ptr->disembodied) {
		p_ptr->wraith_form = TRUE;
		return;
	}
	const monster_race *r_ptr = race_of(p_ptr->body_monster);
	if (!r_ptr) return;

	bonus_add(&p_ptr->ac, r_ptr->ac);
	// Assigned, not added: the race's speed replaces the 110 set by clear_derived.
	// body_class_and_race therefore calls this before any other source of speed; a later call
	// would wipe out their bonuses.
	p_ptr->pspeed = r_ptr->speed;
	if (r_ptr->flags1 & RF1_NEVER_MOVE) p_ptr->immovable = TRUE;
	if (r_ptr->flags2 & RF2_STUPID) bonus_stat(A_INT, -1);
	if (r_ptr->flags2 & RF2_SMART) bonus_stat(A_INT, 1);
	if (r_ptr->flags2 & RF2_INVISIBLE) bonus_add(&p_ptr->invisibility, 20);

	u32b f[6] = { 0 };
	body_flags(f);
	apply_flags(f[0], f[1], f[2], f[3], f[4], f[5], 0, 0, 0, 0, 0);
}

// The carried object's pval is a race index, checked by race_of. Three traits of that race pass to
// the character, whatever body or shape is in use; an invisible carried monster adds its 20 to
// that of an invisible possessed body, making 40.
void calc_wield_monster(void)
{
	if (!inventory) return;
	const object_type *o_ptr = &inventory[INVEN_CARRY];
	if (!o_ptr->k_idx) return;
	const monster_race *r_ptr = race_of((int)o_ptr->pval);
	if (!r_ptr) return;
	if (r_ptr->flags2 & RF2_INVISIBLE) bonus_add(&p_ptr->invisibility, 20);
	if (r_ptr->flags2 & RF2_REFLECTING) p_ptr->reflect = TRUE;
	if (r_ptr->flags7 & RF7_CAN_FLY) p_ptr->ffall = TRUE;
}

// One shape: its titles, stat changes, speed, extra blows, the abilities it
// gives (flags1..flags5 and esp, as objects carry them) and the abilities
// the character sheet lists for it.
struct mimic_form {
	cptr title_en, title_jp;
	s8b stat[6]; // STR INT WIS DEX CON CHR
	s8b speed;
	byte blows;
	// What apply_flags receives. calc_mimic passes a pval of 0, so a flag that scales with pval
	// would add nothing here; amounts belong in stat, speed, blows or the switch in calc_mimic.
	u32b gives[6];
	// Read by mimic_flags alone and kept apart from gives because effects can come by another way.
	// The hound's TR1_SPEED stands for its speed field of 5, and the sparrow's TR3_FEATHER for the
	// TR4_FLY that timed_effects turns into ffall.
	u32b shows[6];
};

#define RES_ALL16 \
	(TR2_RES_ACID | TR2_RES_ELEC | TR2_RES_FIRE | TR2_RES_COLD | TR2_RES_POIS | TR2_RES_CONF | TR2_RES_SOUND | \
	    TR2_RES_LITE | TR2_RES_DARK | TR2_RES_CHAOS | TR2_RES_DISEN | TR2_RES_SHARDS | TR2_RES_NEXUS | TR2_RES_BLIND | \
	    TR2_RES_NETHER | TR2_RES_FEAR)
#define SUST_ALL (TR2_SUST_STR | TR2_SUST_INT | TR2_SUST_WIS | TR2_SUST_DEX | TR2_SUST_CON | TR2_SUST_CHR)
#define IM_FOUR (TR2_IM_ACID | TR2_IM_ELEC | TR2_IM_FIRE | TR2_IM_COLD)

// Stat order in the table: STR INT WIS DEX CON CHR.
static constexpr mimic_form mimic_forms[28] = {
	{ nullptr, nullptr, {}, 0, 0, {}, {} },
	{ "[Abomination]", "[異形]", { -12, -12, -12, -12, -12, -12 }, -9, 0, {}, {} },
	{ "[Wolf]", "[狼]", { -1, -1, 0, 7, 0, -4 }, 3, 0, {}, {} },
	{ "[Ape]", "[猿]", { 1, -2, 0, 7, 0, -1 }, 0, 0, {}, {} },
	{ "[Goat]", "[山羊]", { 2, -5, 0, 0, 0, -4 }, 1, 0, { 0, 0, TR3_SLOW_DIGEST }, { 0, 0, TR3_SLOW_DIGEST } },
	{ "[Insect]", "[昆虫]", { -2, 5, 5, 0, -5, -4 }, 4, 0, { 0, 0, 0, 0, 0, ESP_ANIMAL },
	    { 0, 0, 0, 0, 0, ESP_ANIMAL } },
	{ "[Sparrow]", "[すずめ]", { -2, -1, -1, 0, -1, 6 }, 6, 0, { 0, 0, 0, TR4_FLY }, { 0, 0, TR3_FEATHER } },
	{ "[Ent]", "[エント]", { 10, -4, -4, -5, 12, 0 }, -5, 0, { 0, TR2_SENS_FIRE }, { 0, TR2_SENS_FIRE } },
	{ "[Vampire]", "[吸血鬼]", { 2, 4, -4, 5, 3, -4 }, 0, 0,
	    { 0, TR2_HOLD_LIFE | TR2_RES_DARK | TR2_RES_NEXUS | TR2_RES_BLIND, TR3_LITE1 },
	    { 0, TR2_HOLD_LIFE | TR2_RES_DARK | TR2_RES_NEXUS | TR2_RES_BLIND, TR3_LITE1 } },
	{ "[Spider]", "[蜘蛛]", { -2, 4, 4, 6, -1, -2 }, 0, 0, { 0, TR2_RES_FEAR | TR2_RES_POIS },
	    { 0, TR2_RES_POIS | TR2_RES_FEAR } },
	{ "[Mana Ball]", "[魔力の塊]", { -2, 8, 4, 8, -5, -5 }, 0, 0, { 0, TR2_RES_DISEN, TR3_FEATHER | TR3_TELEPORT },
	    { 0, TR2_INVIS | TR2_RES_DISEN, TR3_FEATHER | TR3_TELEPORT } },
	{ "[Fire Cloud]", "[炎の雲]", { -2, 0, 0, 6, -1, -2 }, 0, 0, { 0, TR2_RES_LITE | TR2_IM_FIRE, TR3_SH_FIRE },
	    { 0, TR2_RES_LITE | TR2_IM_FIRE, TR3_SH_FIRE } },
	{ "[Cold Cloud]", "[冷気の雲]", { 2, 0, 0, 6, 1, -2 }, 0, 0,
	    { 0, TR2_RES_LITE | TR2_IM_COLD, TR3_SH_ELEC | TR3_REGEN, 0, 0, ESP_EVIL },
	    { 0, TR2_RES_LITE | TR2_IM_COLD, TR3_SH_ELEC | TR3_REGEN, 0, 0, ESP_EVIL } },
	{ "[Chaos Cloud]", "[混沌の雲]", { 2, 1, 1, 6, 1, 2 }, 0, 0,
	    { 0, TR2_RES_DISEN | TR2_RES_CHAOS | TR2_RES_LITE | TR2_IM_FIRE | TR2_IM_COLD, TR3_SH_FIRE | TR3_SH_ELEC },
	    { 0, TR2_RES_DISEN | TR2_RES_CHAOS | TR2_RES_LITE | TR2_IM_COLD | TR2_IM_FIRE, TR3_SH_FIRE | TR3_SH_ELEC } },
	{ "[Ghost]", "[ゴースト]", { -4, 1, 1, 6, 2, -4 }, 0, 0, { 0, TR2_HOLD_LIFE, TR3_WRAITH },
	    { 0, TR2_HOLD_LIFE, TR3_WRAITH } },
	{ "[Kobold]", "[コボルド]", { 3, -3, -2, 0, 3, -2 }, 0, 0, { 0, TR2_RES_POIS }, { 0, TR2_RES_POIS } },
	{ "[Dragon]", "[ドラゴン]", { 6, 1, 1, -3, 6, -4 }, 0, 2,
	    { 0, TR2_RES_FIRE | TR2_RES_COLD | TR2_RES_ELEC | TR2_RES_DARK, 0, TR4_FLY },
	    { 0, TR2_RES_ELEC | TR2_RES_FIRE | TR2_RES_COLD | TR2_RES_DARK, TR3_FEATHER } },
	{ "[Demon]", "[デーモン]", { 2, 4, -8, 6, 6, -6 }, 0, 2, { 0, TR2_HOLD_LIFE | TR2_RES_CHAOS | TR2_RES_NETHER },
	    { 0, TR2_HOLD_LIFE | TR2_RES_CHAOS | TR2_RES_NETHER } },
	{ "[Hound]", "[ハウンド]", { 5, -1, -1, -1, 3, -2 }, 5, 0, { 0, TR2_RES_LITE | TR2_RES_DARK },
	    { TR1_SPEED, TR2_RES_LITE | TR2_RES_DARK } },
	{ "[Beckoner]", "[招き肉塊]", { 2, 6, -6, 7, 5, -7 }, 0, 0, { 0, 0, TR3_SEE_INVIS, 0, TR5_IMMOVABLE },
	    { 0, 0, TR3_SEE_INVIS } },
	{ "[Maiar]", "[マイア]", { 15, 15, 15, 15, 15, 15 }, 0, 3,
	    { 0, IM_FOUR | TR2_RES_POIS | TR2_RES_LITE | TR2_RES_DARK | TR2_RES_CHAOS | TR2_HOLD_LIFE,
	        TR3_FEATHER | TR3_REGEN },
	    { 0, IM_FOUR | TR2_HOLD_LIFE | TR2_RES_POIS | TR2_RES_LITE | TR2_RES_DARK | TR2_RES_CHAOS,
	        TR3_FEATHER | TR3_REGEN } },
	{ "[Serpent]", "[サーペント]", { -1, 3, 3, 6, 1, -2 }, 10, 0, {}, { TR1_SPEED } },
	{ "[Giant]", "[巨人]", { 8, 1, 1, 1, 9, -2 }, 7, 1,
	    { 0, TR2_RES_ACID | TR2_RES_ELEC | TR2_RES_FIRE | TR2_RES_COLD | TR2_RES_POIS | TR2_RES_CONF | TR2_RES_SOUND | TR2_RES_LITE | TR2_RES_DARK | TR2_RES_NEXUS | TR2_RES_FEAR | TR2_REFLECT },
	    { 0, TR2_REFLECT | TR2_RES_ACID | TR2_RES_ELEC | TR2_RES_FIRE | TR2_RES_COLD | TR2_RES_POIS | TR2_RES_FEAR | TR2_RES_LITE | TR2_RES_DARK | TR2_RES_CONF | TR2_RES_SOUND | TR2_RES_NEXUS } },
	{ "[Valar]", "[ヴァラール]", { 36, 36, 36, 36, 36, 36 }, 15, 5,
	    { 0, TR2_FREE_ACT | TR2_HOLD_LIFE | SUST_ALL | RES_ALL16 | TR2_REFLECT | IM_FOUR,
	        TR3_SEE_INVIS | TR3_SLOW_DIGEST | TR3_REGEN | TR3_FEATHER | TR3_LITE1 | TR3_SH_FIRE | TR3_SH_ELEC, 0, 0,
	        ESP_ALL },
	    { 0, TR2_FREE_ACT | TR2_HOLD_LIFE | SUST_ALL | TR2_REFLECT | RES_ALL16 | IM_FOUR,
	        TR3_SEE_INVIS | TR3_FEATHER | TR3_SLOW_DIGEST | TR3_REGEN | TR3_LITE1 | TR3_SH_FIRE | TR3_SH_ELEC, 0, 0,
	        ESP_ALL } },
	{ "[Werewolf]", "[ワーウルフ]", { 2, 0, 0, 0, 0, -5 }, 0, 0, { 0, 0, TR3_REGEN | TR3_AGGRAVATE },
	    { 0, 0, TR3_REGEN | TR3_AGGRAVATE } },
	{ "[Flamefiend]", "[炎魔]", { 15, 5, -15, 5, 15, -15 }, 0, 1,
	    { 0, TR2_IM_FIRE | TR2_IM_ELEC | TR2_IM_ACID | TR2_RES_POIS | TR2_RES_DARK | TR2_RES_CHAOS | TR2_HOLD_LIFE,
	        TR3_FEATHER | TR3_REGEN | TR3_SH_FIRE },
	    { 0, TR2_IM_ACID | TR2_IM_ELEC | TR2_IM_FIRE | TR2_HOLD_LIFE | TR2_RES_POIS | TR2_RES_DARK | TR2_RES_CHAOS,
	        TR3_FEATHER | TR3_REGEN } },
	{ "[Demon Lord]", "[魔王]", { 20, 20, 20, 20, 20, 20 }, 15, 4,
	    { 0, TR2_FREE_ACT | TR2_HOLD_LIFE | (RES_ALL16 & ~TR2_RES_COLD) | TR2_REFLECT | TR2_IM_ACID | TR2_IM_ELEC | TR2_IM_FIRE,
	        TR3_SEE_INVIS | TR3_REGEN | TR3_FEATHER | TR3_SH_FIRE, 0, 0, ESP_DEMON | ESP_EVIL | ESP_GOOD },
	    { 0, TR2_FREE_ACT | TR2_HOLD_LIFE | TR2_REFLECT | (RES_ALL16 & ~TR2_RES_COLD) | TR2_IM_ACID | TR2_IM_ELEC | TR2_IM_FIRE,
	        TR3_SEE_INVIS | TR3_FEATHER | TR3_REGEN | TR3_SH_FIRE, 0, 0, ESP_DEMON | ESP_EVIL | ESP_GOOD } },
	{ "[Black Bear]", "[黒熊]", {}, 0, 0, {}, {} },
};

// Entry 0 is blank, so 28 entries mean valid shapes 1..27. The cast to int keeps comparisons with
// the int form signed.
#define MIMIC_FORMS ((int)(sizeof(mimic_forms) / sizeof(mimic_forms[0])))
const int max_mimic_forms = MIMIC_FORMS;

void mimic_flags(int form, u32b f[6])
{
	if (form < 1 || form >= MIMIC_FORMS) return;
	for (int w = 0; w < 6; w++) f[w] |= mimic_forms[form].shows[w];
}

// Applies the current shape to the character and returns its extra blows for the caller to add to
// the running count. An invalid shape returns 0 and leaves the titles as they were.
byte calc_mimic(void)
{
	int form = p_ptr->mimic_form;
	if (form < 1 || form >= MIMIC_FORMS) return 0;
	const mimic_form *m = &mimic_forms[form];
	p_ptr->mimic_title_en = m->title_en;
	p_ptr->mimic_title_jp = m->title_jp;
	for (int i = 0; i < 6; i++) bonus_stat(i, m->stat[i]);
	bonus_add(&p_ptr->pspeed, m->speed);
	apply_flags(m->gives[0], m->gives[1], m->gives[2], m->gives[3], m->gives[4], m->gives[5], 0, 0, 0, 0, 0);

	int lev = p_ptr->lev;
	// Holds what the table has no field for: hit and damage, infravision, and effects that depend
	// on level. The case numbers are row indices of mimic_forms, so inserting a row in the middle
	// would shift them.
	switch (form) {
	case 1:
		bonus_hit(-7);
		bonus_dam(-7);
		break;
	case 2: bonus_hit(7); break;
	case 3: bonus_hit(14); break;
	case 10:
		bonus_add(&p_ptr->invisibility, 20);
		bonus_add(&p_ptr->to_s, 1);
		break;
	case 21: bonus_add(&p_ptr->see_infra, 100); break;
	case 24:
		bonus_add(&p_ptr->see_infra, 3);
		bonus_armour(5);
		bonus_hit(20);
		bonus_dam(20);
		// Halves only the base from base_skills, say 30 to 15; what final_skills adds for
		// intelligence and level comes later and stays whole.
		p_ptr->skill_dev /= 2;
		break;
	// The bear's row is blank because its changes depend on level. At level 33, lev / 11 is 3:
	// strength and constitution +3, intelligence and wisdom -3, and speed -(5 + 3) = -8.
	case 27:
		bonus_stat(A_STR, lev / 11);
		bonus_stat(A_INT, -(lev / 11));
		bonus_stat(A_WIS, -(lev / 11));
		bonus_stat(A_DEX, -1);
		bonus_stat(A_CON, lev / 11);
		bonus_stat(A_CHR, -15);
		bonus_add(&p_ptr->pspeed, -(5 + lev / 10));
		if (lev >= 10) p_ptr->free_act = TRUE;
		if (lev >= 20) p_ptr->regenerate = TRUE;
		if (lev >= 30) p_ptr->resist_conf = TRUE;
		if (lev >= 35) p_ptr->resist_nexus = TRUE;
		break;
	default: break;
	}
	return m->blows;
}
