// Whether the character sees each monster (sight, light, infravision,
// telepathy, detection) and what follows when that changes; and the words
// that name a monster or a race in messages.
#include "monster/monster2.h"

#include "core/japanese.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "data/randline.h"
#include "core/option.h"
#include "map/cave.h"
#include "player/panel.h"
#include "player/player.h"

#include <algorithm>
#include <cstdlib>

// Monsters farther than this are never seen, however bright their grid.
#define MAX_SIGHT 20
// The class that senses what monsters carry.
#define MAGIC_KEY_TREASURE_SENSE 12
#define TREASURE_SENSE_LEVEL 20

// What one look at a monster found, and what the look taught.
struct sight_result {
	bool flag; // seen or sensed
	bool easy; // seen directly
	bool telepathy; // sensed by the mind
	u32b learn2; // race flags of word 2 the look met
};

static bool in_panel(int y, int x)
{
	return y >= panel_row_min && y <= panel_row_max && x >= panel_col_min && x <= panel_col_max;
}

// The race's mind answers the character's telepathy bits.
static bool esp_matches(const monster_race *r_ptr, u32b esp)
{
	if (esp & ESP_ALL) return TRUE;
	static const struct {
		u32b esp;
		u32b flag3;
	} kinds[] = {
		{ ESP_ORC, RF3_ORC },
		{ ESP_TROLL, RF3_TROLL },
		{ ESP_DRAGON, RF3_DRAGON },
		{ ESP_GIANT, RF3_GIANT },
		{ ESP_DEMON, RF3_DEMON },
		{ ESP_UNDEAD, RF3_UNDEAD },
		{ ESP_EVIL, RF3_EVIL },
		{ ESP_ANIMAL, RF3_ANIMAL },
		{ ESP_DRAGONRIDER, RF3_DRAGONRIDER },
		{ ESP_GOOD, RF3_GOOD },
		{ ESP_NONLIVING, RF3_NONLIVING },
		{ ESP_UNIQUE, RF3_UNIQUE_4 },
	};
	for (const auto &k : kinds)
		if ((esp & k.esp) && (r_ptr->flags3 & k.flag3)) return TRUE;
	if ((esp & ESP_UNIQUE) && (r_ptr->flags1 & RF1_UNIQUE)) return TRUE;
	if ((esp & ESP_SPIDER) && (r_ptr->flags7 & RF7_SPIDER)) return TRUE;
	return FALSE;
}

static void look_by_eye(const monster_type *m_ptr, const monster_race *r_ptr, sight_result *s)
{
	int fy = m_ptr->fy, fx = m_ptr->fx;
	if (!(cave[fy][fx].info & CAVE_IN_VIEW) || p_ptr->blind) return;
	if (m_ptr->cdis <= p_ptr->see_infra) {
		if (r_ptr->flags2 & RF2_COLD_BLOOD) s->learn2 |= RF2_COLD_BLOOD;
		else s->easy = s->flag = TRUE;
	}
	if (player_can_see_bold(fy, fx)) {
		if (r_ptr->flags2 & RF2_INVISIBLE) {
			s->learn2 |= RF2_INVISIBLE;
			if (p_ptr->see_inv) s->easy = s->flag = TRUE;
		} else {
			s->easy = s->flag = TRUE;
		}
	}
}

static void look_by_mind(const monster_type *m_ptr, const monster_race *r_ptr, sight_result *s)
{
	if (p_ptr->telepathy) {
		if (r_ptr->flags2 & RF2_EMPTY_MIND) {
			s->learn2 |= RF2_EMPTY_MIND;
		} else if (esp_matches(r_ptr, p_ptr->telepathy)) {
			bool sensed = TRUE;
			if (r_ptr->flags2 & RF2_WEIRD_MIND) {
				s->learn2 |= RF2_WEIRD_MIND;
				sensed = (rand_int(100) < 10);
			}
			if (sensed) s->flag = s->telepathy = TRUE;
		}
	}
	if (cp_ptr && cp_ptr->magic_key == MAGIC_KEY_TREASURE_SENSE && p_ptr->lev >= TREASURE_SENSE_LEVEL &&
	    m_ptr->hold_o_idx)
		s->flag = TRUE;
	if ((m_ptr->mflag & MFLAG_DETECT_MARK) || wizard) s->flag = TRUE;
}

// Whether a change in what the character sees of the monster disturbs.
static bool disturbs(const monster_type *m_ptr, bool option)
{
	return option && (is_friend(m_ptr) <= 0 || disturb_pets);
}

static void learn_from_look(monster_race *lore, const sight_result *s)
{
	if (s->telepathy) lore->r_flags2 |= (lore->flags2 & (RF2_SMART | RF2_STUPID));
	lore->r_flags2 |= s->learn2;
}

void update_mon(int m_idx, bool full)
{
	monster_type *m_ptr = &m_list[m_idx];
	if (!m_ptr->r_idx) return;
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	monster_race *lore = &r_info[m_ptr->r_idx];
	int fy = m_ptr->fy, fx = m_ptr->fx;

	if (full) {
		int dy = std::abs(py - fy), dx = std::abs(px - fx);
		int d = (dy > dx) ? (dy + (dx >> 1)) : (dx + (dy >> 1));
		m_ptr->cdis = (byte)std::min(d, 255);
	}

	sight_result s = {};
	if (m_ptr->cdis <= MAX_SIGHT) {
		if (in_panel(fy, fx)) {
			look_by_eye(m_ptr, r_ptr, &s);
			look_by_mind(m_ptr, r_ptr, &s);
		}
	} else if (m_ptr->ml && (m_ptr->mflag & MFLAG_DETECT_MARK)) {
		// A marked monster stays shown however far it goes.
		return;
	}

	bool newly_seen = FALSE;
	if (s.flag) {
		if (!m_ptr->ml) {
			m_ptr->ml = TRUE;
			newly_seen = TRUE;
			lite_spot(fy, fx);
			if (health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
			p_ptr->window |= PW_M_LIST;
			if (lore->r_sights < 32767) lore->r_sights++;
			if (disturbs(m_ptr, disturb_move)) disturb(1, 0);
		}
		learn_from_look(lore, &s);
	} else if (m_ptr->ml) {
		m_ptr->ml = FALSE;
		lite_spot(fy, fx);
		if (health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
		if (disturbs(m_ptr, disturb_move)) disturb(1, 0);
	}

	if (s.easy) {
		if (newly_seen && (r_ptr->flags2 & RF2_ELDRITCH_HORROR)) sanity_blast(m_ptr, FALSE);
		if (!(m_ptr->mflag & MFLAG_IN_VIEW)) {
			m_ptr->mflag |= MFLAG_IN_VIEW;
			if (disturbs(m_ptr, disturb_near)) disturb(1, 0);
		}
	} else if (m_ptr->mflag & MFLAG_IN_VIEW) {
		m_ptr->mflag &= ~MFLAG_IN_VIEW;
		p_ptr->window |= PW_M_LIST;
		if (disturbs(m_ptr, disturb_near)) disturb(1, 0);
	}
}

void update_monsters(bool full)
{
	for (int i = 1; i < m_max; i++)
		if (m_list[i].r_idx) update_mon(i, full);
}

// ---- Names ----

static cptr race_name(const monster_race *r_ptr)
{
	return r_name + (english_monster ? r_ptr->name : r_ptr->jname);
}

static cptr ego_name(const monster_ego_kind *re_ptr)
{
	return re_name + (english_monster ? re_ptr->name : re_ptr->jname);
}

// A description made of up to three pieces, as the formatter would write
// "%s%s%s" into MONSTER_DESC_MAX bytes: whole characters while they fit (a
// lead byte its piece's end cut off is left out, and the next piece goes
// on), nothing more once one does not. A monster is named for nearly every
// message of every turn, so the names are joined here without the
// formatter's pass over a format.
static void desc_join(char *out, cptr a, cptr b = "", cptr c = "")
{
	size_t n = 0;
	for (cptr piece : { a, b, c }) {
		bool full = FALSE;
		for (cptr s = piece; *s && !full;) {
			if (iskanji(*s) && !s[1]) break;
			size_t w = iskanji(*s) ? 2 : 1;
			if (n + w > MONSTER_DESC_MAX - 1) full = TRUE;
			else for (size_t i = 0; i < w; i++) out[n++] = *s++;
		}
		if (full) break;
	}
	out[n] = '\0';
}

// Enough tries to meet a race that is not unique in any sane table.
#define SILLY_NAME_TRIES 1000

// A name the hallucinating character sees instead of the monster's.
static void silly_name(char *name)
{
	if (rand_int(2) == 0 && max_r_idx > 2) {
		for (int i = 0; i < SILLY_NAME_TRIES; i++) {
			const monster_race *r_ptr = &r_info[1 + rand_int(max_r_idx - 2)];
			if ((r_ptr->flags1 & RF1_UNIQUE) || !r_ptr->name) continue;
			desc_join(name, race_name(r_ptr));
			return;
		}
	}
	char buf[1024];
	desc_join(name, get_rnd_line("silly.txt", buf) == 0 ? buf : "何か");
}

// The pronoun or hidden word for (mode & 7) plus 0x10 for a male, 0x20 for
// a female race when a pronoun is wanted.
static cptr hidden_word(int kind)
{
	switch (kind) {
	case 0x02:
	case 0x06: return "何かの";
	case 0x03: return "何か自身";
	case 0x07: return "それ自身";
	case 0x10:
	case 0x11: return "彼";
	case 0x12: return "彼の";
	case 0x13:
	case 0x17: return "彼自身";
	case 0x14:
	case 0x15:
	case 0x24:
	case 0x25: return "誰か";
	case 0x16:
	case 0x26: return "誰かの";
	case 0x20:
	case 0x21: return "彼女";
	case 0x22: return "彼女の";
	case 0x23:
	case 0x27: return "彼女自身";
	default: return "何か";
	}
}

void monster_desc(char *desc, const monster_type *m_ptr, int mode)
{
	const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
	bool female = (r_ptr->flags1 & RF1_FEMALE) != 0;
	bool male = (r_ptr->flags1 & RF1_MALE) != 0;
	bool unique = (r_ptr->flags1 & RF1_UNIQUE) != 0;

	char name[MONSTER_DESC_MAX];
	if (m_ptr->ego && m_ptr->ego < max_re_idx) desc_join(name, race_name(r_ptr), "の", ego_name(&re_info[m_ptr->ego]));
	else desc_join(name, race_name(r_ptr));
	if (p_ptr->image) silly_name(name);

	bool seen = (mode & MD_ASSUME_VISIBLE) || (!(mode & MD_ASSUME_HIDDEN) && m_ptr->ml);
	bool pron = (seen && (mode & MD_PRON_VISIBLE)) || (!seen && (mode & MD_PRON_HIDDEN));

	if (!seen || pron) {
		int gender = !pron ? 0 : female ? 0x20
		    : male                      ? 0x10
		                                : 0;
		desc_join(desc, hidden_word((mode & 0x07) + gender));
		return;
	}
	if ((mode & (MD_OBJECTIVE | MD_POSSESSIVE)) == (MD_OBJECTIVE | MD_POSSESSIVE)) {
		desc_join(desc, female ? "彼女自身" : male ? "彼自身" : "それ自身");
		return;
	}

	bool owned = !(unique && !p_ptr->image) && !(mode & MD_NO_OWNER) &&
	    (m_ptr->status == MSTATUS_PET || m_ptr->status == MSTATUS_COMPANION);
	desc_join(desc, owned ? "あなたの" : "", name, (mode & MD_POSSESSIVE) ? "の" : "");
}

void monster_race_desc(char *desc, int r_idx, int ego)
{
	desc[0] = '\0';
	if (!r_info || r_idx <= 0 || r_idx >= max_r_idx) return;
	const monster_race *r_ptr = &r_info[r_idx];
	if (ego <= 0 || ego >= max_re_idx) {
		desc_join(desc, race_name(r_ptr));
		return;
	}
	const monster_ego_kind *re_ptr = &re_info[ego];
	if (!english_monster) {
		desc_join(desc, r_name + r_ptr->jname, "の", re_name + re_ptr->jname);
	} else if (re_ptr->before) {
		desc_join(desc, re_name + re_ptr->name, " ", r_name + r_ptr->name);
	} else {
		desc_join(desc, r_name + r_ptr->name, " ", re_name + re_ptr->name);
	}
}
