// The random quests of the principal dungeon, at most one per level: a
// princess held in a walled room by monsters of one race, or a band of
// them that stole an adventurer's sword. Quest 5 stands for all of them;
// its words count the kills and remember the room of the current level.
#include <cstdio>

#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "monster/monster3.h"
#include "object/make.h"
#include "object/object2.h"
#include "persist/files.h"
#include "player/player.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Handlers for level generation, level feelings, monster deaths and the character dump carry a
// per-level entry of random_quests from its start to its reward. Generation puts in either a map
// room or a scattered band, and the monsters of the quest's race it places are marked with
// MFLAG_QUEST. The death hook counts marked kills until they equal the entry's type, then runs the
// princess or the hero ending. The type thus picks the kind of quest, names the map and sets the
// kill goal; setting it to 0 closes the entry.
#define RACE_PRINCESS 969
// Random tries of placing the band of a hero quest; the level keeps
// whatever was placed when they run out.
#define HERO_PLACE_TRIES 10000
// Tries of finding a grid next to the player for a rescued adventurer.
#define ADVENTURER_TRIES 20

// The kinds (kill counts) that make a quest a stolen sword, not a princess.
static const int randquest_hero[] = { 20, 13, 15, 16, 9, 17, 18, -1 };

// The random quest of the level, or none.
static random_quest *level_random_quest(void)
{
	if (p_ptr->inside_quest || dun_level < 1 || dun_level >= MAX_RANDOM_QUEST) return nullptr;
	// Levels are numbered alike in every dungeon, so without the DF1_PRINCIPAL test a side dungeon
	// at the same depth would pick up this quest too.
	if (!d_info || dungeon_type >= max_d_idx || !(d_info[dungeon_type].flags1 & DF1_PRINCIPAL)) return nullptr;
	random_quest *q = &random_quests[dun_level];
	return q->type ? q : nullptr;
}

// Compares the type alone and does not look at the dungeon, so the hooks here ask
// level_random_quest first. A closed entry has type 0, which is not in the list and gives FALSE.
bool is_randhero(void)
{
	if (dun_level < 0 || dun_level >= MAX_RANDOM_QUEST) return FALSE;
	int type = random_quests[dun_level].type;
	for (int i = 0; randquest_hero[i] != -1; i++)
		if (randquest_hero[i] == type) return TRUE;
	return FALSE;
}

// Runs for a new level and for a regenerated one: kills go back to 0 and the room counts as not
// yet built, since a level made again has lost both the room and its monsters.
static bool quest_random_turn_hook(cptr)
{
	quest[QUEST_RANDOM].data[0] = 0;
	quest[QUEST_RANDOM].data[1] = 0;
	return FALSE;
}

// Answers TRUE only once the room stands. The data[1] test keeps a second room off the same level,
// and hero quests are turned away because their band is placed at the end of generation.
static bool quest_random_gen_hook(cptr fmt)
{
	s32b by0 = get_next_arg(fmt);
	s32b bx0 = get_next_arg(fmt);
	const random_quest *rq = level_random_quest();
	if (!rq || quest[QUEST_RANDOM].data[1] || is_randhero()) return FALSE;

	char file[40];
	strnfmt(file, sizeof(file), "qrand%d.map", (int)rq->type);
	int y1, x1, ey, ex;
	if (!quest_map_room(file, by0, bx0, &y1, &x1, &ey, &ex)) return FALSE;

	for (int y = y1; y < ey; y++) {
		for (int x = x1; x < ex; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave[y][x].info |= (CAVE_VAULT | CAVE_IN_ROOM);
			// Marker grids in the map are where the captors stand; anyone else the map brings in
			// stays without MFLAG_QUEST and does not count as a kill.
			if (cave[y][x].feat != FEAT_MARKER) continue;
			s16b m_idx = quest_place(y, x, rq->r_idx, MSTATUS_ENEMY);
			if (m_idx) m_list[m_idx].mflag |= MFLAG_QUEST;
		}
	}
	quest[QUEST_RANDOM].data[1] = 1;
	rating += 10;
	return TRUE;
}

// Scatters the band over the whole level. The bounds test on r_idx must come first, as the index
// is used on m_allow_special right after.
static bool quest_random_gen_hero_hook(cptr)
{
	const random_quest *rq = level_random_quest();
	if (!rq || !is_randhero() || rq->r_idx <= 0 || rq->r_idx >= max_r_idx) return FALSE;
	// The permission is raised for these placements and lowered again after the loop, so that it
	// does not stay open for the race afterwards.
	if (m_allow_special) m_allow_special[rq->r_idx] = TRUE;
	int placed = 0;
	for (int i = 0; i < HERO_PLACE_TRIES && placed < rq->type && m_max < max_m_idx; i++) {
		// Keeps off the outermost rows and columns: a height of 66 gives rows 1 to 64. MAX holds
		// the range at 1 or more on a tiny level.
		int y = 1 + (int)Rand_div(MAX(cur_hgt - 2, 1));
		int x = 1 + (int)Rand_div(MAX(cur_wid - 2, 1));
		s16b m_idx = place_monster_one(y, x, rq->r_idx, 0, FALSE, MSTATUS_ENEMY);
		if (!m_idx) continue;
		m_list[m_idx].mflag |= MFLAG_QUEST;
		placed++;
	}
	if (m_allow_special) m_allow_special[rq->r_idx] = FALSE;
	return FALSE;
}

void princess_death(int, int)
{
	cmsg_print(TERM_YELLOW, "偉大で気高いお方、わたくしを救い出してくださいましたのね。");
	msg_print("わたくしは家へ帰ります。たいしたお礼もできませんけれど、これをお受け取りください。");

	int found = 0;
	for (int i = m_max - 1; i >= 1 && !found; i--)
		if (m_list[i].r_idx == RACE_PRINCESS) found = i;
	if (!found) return;

	// Her position is read before the deletion, because her entry in m_list is no good afterwards;
	// the stairs and the reward both depend on it.
	int y = m_list[found].fy, x = m_list[found].fx;
	delete_monster_idx(found);
	quest_clear_block(y, x);
	if (in_bounds_inner(y, x)) cave_set_feat(y, x, FEAT_MORE);

	object_type forge;
	object_wipe(&forge);
	obj_theme theme = { 100, 100, 100, 100 };
	// Aimed one row below her, since her own grid has just become the stairs down.
	if (make_object(&forge, TRUE, TRUE, theme)) (void)drop_near(&forge, -1, y + 1, x);

	random_quest *rq = &random_quests[dun_level];
	rq->type = 0;
	rq->done = TRUE;
}

// A grid near the player an adventurer can stand on.
static bool adventurer_grid(int y, int x)
{
	if (!quest_free_grid(y, x)) return FALSE;
	int feat = cave[y][x].feat;
	if (feat == FEAT_GLYPH || feat == FEAT_BETWEEN) return FALSE;
	return feat < FEAT_MINOR_GLYPH || feat > FEAT_PATTERN_XTRA2;
}

// The entry is closed before any question is asked, so refusing the adventurer, or finding no grid
// for him, still leaves the quest done.
void hero_death(int, int)
{
	random_quest *rq = &random_quests[dun_level];
	rq->type = 0;
	rq->done = TRUE;

	cmsg_print(TERM_YELLOW, "冒険者が闇の中から現れ、自分の剣を拾い上げた。:");
	cmsg_print(TERM_YELLOW, "「ああ！私の剣だ！大切な私の剣！ありがとう。");
	if (!can_create_companion()) {
		msg_print("私も自分の冒険を続けなければ。では、さらば」");
		return;
	}
	msg_print("よかったら、あなたの冒険に手を貸そうか？」");
	if (!get_check("彼を仲間にしますか?")) return;

	int y = py, x = px;
	bool found = FALSE;
	for (int i = 0; i < ADVENTURER_TRIES && !found; i++) {
		// The distance grows with the tries: 1 for the first fifteen, 2 for the last five.
		scatter(&y, &x, py, px, i / 15 + 1, 0);
		found = adventurer_grid(y, x);
	}
	if (!found) {
		msg_print("冒険者は突然何かに恐怖したのか逃げ出した...");
		return;
	}

	s16b m_idx = quest_place_named(y, x, "Adventurer", MSTATUS_COMPANION);
	if (!m_idx) return;
	monster_type *m_ptr = &m_list[m_idx];
	m_ptr->status = MSTATUS_COMPANION;
	// The level is one and a half times the depth plus 1, at most 150, and the experience is six
	// times its cube. Depth 20 gives level 31 and 178746 experience.
	s32b level = MIN(dun_level * 3 / 2 + 1, 150);
	m_ptr->exp = 6 * level * level * level;
	monster_check_experience(m_idx, TRUE);
}

static bool quest_random_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	const random_quest *rq = level_random_quest();
	const monster_type *m_ptr = quest_monster(m_idx);
	// Race and mark must both fit, so a wandering monster of the same race adds nothing to the
	// count.
	if (!rq || !m_ptr || m_ptr->r_idx != rq->r_idx || !(m_ptr->mflag & MFLAG_QUEST)) return FALSE;
	s32b *kills = &quest[QUEST_RANDOM].data[0];
	(*kills)++;
	// Testing for equality runs the ending on exactly one kill, even if more marked monsters are
	// left.
	if (*kills != rq->type) return FALSE;
	if (is_randhero()) hero_death(m_idx, m_ptr->r_idx);
	else princess_death(m_idx, m_ptr->r_idx);
	return FALSE;
}

static bool quest_random_feeling_hook(cptr)
{
	const random_quest *rq = level_random_quest();
	if (!rq || rq->r_idx <= 0 || rq->r_idx >= max_r_idx) return FALSE;
	// The range test above guards this lookup; the name itself is an offset into r_name, chosen by
	// the language option.
	const monster_race *r_ptr = &r_info[rq->r_idx];
	cptr name = r_name + (english_monster ? r_ptr->name : r_ptr->jname);
	if (is_randhero()) {
		cmsg_print(TERM_YELLOW, "黒い衣服に身を包んだ見知らぬ男が闇の中から現れた:");
		cmsg_format(TERM_YELLOW, "「助けてくれ！私の剣が%sの奴らに盗まれた！私にはあの剣がないと…」", name);
	} else {
		cmsg_format(TERM_YELLOW, "誰かの叫び声が聞こえた。「放しなさい！馬鹿な%s」", name);
	}
	return FALSE;
}

static bool quest_random_dump_hook(cptr)
{
	if (!hook_file) return FALSE;
	int saved = 0;
	for (const random_quest &rq : random_quests)
		if (rq.done) saved++;
	if (saved >= 2) std::fprintf(hook_file, "\n あなたは %d 人の姫君を救い出した。", saved);
	else if (saved == 1) std::fprintf(hook_file, "\n あなたは一人の姫君を救い出した。");
	else std::fprintf(hook_file, "\n あなたは一人の姫君も救い出していない。");
	return FALSE;
}

// Room building and the end of generation have separate hooks because the princess needs a room of
// her own while the band is spread over the finished level.
bool quest_random_init_hook(int)
{
	add_hook(HOOK_MONSTER_DEATH, quest_random_death_hook, "rand_death");
	add_hook(HOOK_NEW_LEVEL, quest_random_turn_hook, "rand_new_lvl");
	add_hook(HOOK_LEVEL_REGEN, quest_random_turn_hook, "rand_regen_lvl");
	add_hook(HOOK_LEVEL_END_GEN, quest_random_gen_hero_hook, "rand_gen_hero");
	add_hook(HOOK_BUILD_ROOM1, quest_random_gen_hook, "rand_gen");
	add_hook(HOOK_FEELING, quest_random_feeling_hook, "rand_feel");
	add_hook(HOOK_CHAR_DUMP, quest_random_dump_hook, "rand_dump");
	return FALSE;
}
