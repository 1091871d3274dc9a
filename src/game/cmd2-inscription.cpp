// Floor inscriptions: the eight magic words a grid may carry, what each does
// when it acts (paid from the grid's own mana), and engraving one.
#include "game/cmd2.h"

#include <cstring>

#include "core/clock.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/init2.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "player/player.h"

// The words are matched byte for byte: they must stay exactly as written.
inscription_type inscription_info[MAX_INSCRIPTIONS] = {
	{ "", 0, 1, 0 },
	{ "ure nimir", INSCRIP_EXEC_ENGRAVE | INSCRIP_EXEC_WALK | INSCRIP_EXEC_MONST, 0, 30 },
	{ "lomi gimli", INSCRIP_EXEC_ENGRAVE | INSCRIP_EXEC_WALK | INSCRIP_EXEC_MONST, 0, 10 },
	{ "dulgi bawiba", INSCRIP_EXEC_ENGRAVE | INSCRIP_EXEC_WALK | INSCRIP_EXEC_MONST, 0, 40 },
	{ "pedo mellon a minno", INSCRIP_EXEC_MONST, 0, 8 },
	{ "Baruk Khazad! Khazad aimenu!", INSCRIP_EXEC_ENGRAVE, 0, 100 },
	{ "dunna hrassa", INSCRIP_EXEC_MONST, 0, 50 },
	{ "burz ghash ronk", INSCRIP_EXEC_ENGRAVE | INSCRIP_EXEC_WALK | INSCRIP_EXEC_MONST, 0, 60 },
};

// The inscriptions' own rows.
enum {
	INSCRIP_LIGHT = 1,
	INSCRIP_DARK = 2,
	INSCRIP_STORM = 3,
	INSCRIP_BAR = 4,
	INSCRIP_DWARF = 5,
	INSCRIP_CHASM = 6,
	INSCRIP_HELLFIRE = 7,
};

// What the inscriptions' blasts strike.
#define INSCRIP_BLAST (PROJECT_JUMP | PROJECT_STOP | PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL)

namespace {

// The warrior the dwarven words call, by the English name of its race.
void call_dwarf(int y, int x)
{
	int ny = y, nx = x;
	scatter(&ny, &nx, y, x, 3, 0);
	s16b r_idx = test_monster_name("Dwarven Warrior");
	if (r_idx > 0 && r_idx < max_r_idx) (void)place_monster_one(ny, nx, r_idx, 0, FALSE, MSTATUS_FRIEND);
}

// The grid becomes a chasm: what stands on it falls, unless it flies or is
// one of a kind; what lies on it falls, unless it is an artifact.
void open_chasm(int y, int x)
{
	cave_set_feat(y, x, FEAT_DARK_PIT);
	msg_print("床に裂け目が現れた！");

	cave_grid *c_ptr = &cave[y][x];
	int m_idx = c_ptr->m_idx;
	if (m_idx > 0 && m_idx < m_max && m_list[m_idx].r_idx) {
		const monster_type *m_ptr = &m_list[m_idx];
		const monster_race *r_ptr = race_info_idx(m_ptr->r_idx, m_ptr->ego);
		if (r_ptr->flags7 & RF7_CAN_FLY) {
			msg_print("怪物は裂け目を飛び越えた。");
		} else if (!(r_ptr->flags1 & RF1_UNIQUE)) {
			msg_print("怪物が裂け目に落ちた。");
			delete_monster_idx(m_idx);
		}
	}

	// A pile never holds more objects than the list has slots.
	s16b next = 0;
	for (s16b o_idx = c_ptr->o_idx, guard = 0; o_idx > 0 && o_idx < o_max && guard < o_max; o_idx = next, guard++) {
		object_type *o_ptr = &o_list[o_idx];
		next = o_ptr->next_o_idx;
		if (o_ptr->name1) {
			if (o_ptr->marked) {
				char o_name[80];
				object_desc(o_name, o_ptr, FALSE, 0);
				msg_format("%sは裂け目の上に浮かんでいる。", o_name);
			}
			continue;
		}
		delete_object_idx(o_idx);
	}
	lite_spot(y, x);
}

} // namespace

bool execute_inscription(byte i, byte y, byte x)
{
	if (i >= MAX_INSCRIPTIONS || !in_bounds_full(y, x)) return TRUE;
	cave_grid *c_ptr = &cave[y][x];
	const inscription_type *ins = &inscription_info[i];

	if (c_ptr->mana < ins->mana) return TRUE;
	c_ptr->mana -= ins->mana;

	switch (i) {
	case INSCRIP_LIGHT:
		msg_print("銘が明るく輝いた！");
		lite_room(y, x);
		break;
	case INSCRIP_DARK:
		msg_print("銘が闇のオーラに包まれた！");
		unlite_room(y, x);
		break;
	case INSCRIP_STORM: {
		msg_print("銘から強力な嵐が解き放たれた！");
		int dam = damroll(10, 10);
		(void)project(0, 3, y, x, dam, GF_ELEC, INSCRIP_BLAST);
		break;
	}
	case INSCRIP_BAR: return FALSE;
	case INSCRIP_DWARF: call_dwarf(y, x); break;
	case INSCRIP_CHASM: open_chasm(y, x); break;
	case INSCRIP_HELLFIRE:
		msg_print("銘から地獄の炎が解き放たれた！");
		(void)project(0, 3, y, x, 200, GF_HELL_FIRE, INSCRIP_BLAST);
		break;
	default: break;
	}
	return TRUE;
}

void do_cmd_engrave(void)
{
	cave_grid *c_ptr = &cave[py][px];
	int old = c_ptr->inscription;
	if (old < 0 || old >= MAX_INSCRIPTIONS) old = 0;

	char buf[sizeof(inscription_info[0].text) + 1];
	strnfmt(buf, sizeof(buf), "%s", inscription_info[old].text);
	// Escape keeps what stood there.
	if (!get_string("何と刻みますか? ", buf, sizeof(buf)))
		strnfmt(buf, sizeof(buf), "%s", inscription_info[old].text);

	for (int i = 0; i < MAX_INSCRIPTIONS; i++) {
		if (std::strcmp(inscription_info[i].text, buf)) continue;
		if (inscription_info[i].know) c_ptr->inscription = (s16b)i;
		else msg_print("まだこの銘は使えません。");
	}

	int now = c_ptr->inscription;
	if (now >= 0 && now < MAX_INSCRIPTIONS && (inscription_info[now].when & INSCRIP_EXEC_ENGRAVE))
		(void)execute_inscription((byte)now, (byte)py, (byte)px);

	energy_use += 300;
}
