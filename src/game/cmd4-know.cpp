// The knowledge menu and its lists: artifacts, uniques, object kinds, kill
// counts, corruptions, pets, quests, fates, traps and the notes. Each list
// but the notes is written to a temporary file, shown in the text viewer
// and deleted.
#include "game/cmd4.h"

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/limits.h"
#include "core/option.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/files.h"
#include "persist/notes.h"
#include "player/player.h"
#include "player/xtra2.h"
#include "town/quest.h"

#include <cstdio>
#include <vector>


// The final quest's boss, always last among the uniques.
#define RACE_FINAL_BOSS 862

// A temporary file for one list; null (and the player told) when none can
// be made or opened.
static FILE *knowledge_open(char *name, size_t size)
{
	// fff stays null on either failure, so the one message below covers both. Callers return at
	// once on null; otherwise they must pass the file and its name to knowledge_show, which closes
	// and deletes it.
	FILE *fff = nullptr;
	if (!path_temp(name, size)) {
		fff = my_fopen(name, "w");
		if (!fff) (void)fd_kill(name);
	}
	if (!fff) msg_print("一時ファイルを作れないので、一覧を表示できません。");
	return fff;
}

// Shows the finished list and deletes its file; the screen is as it was
// afterwards (the character sheet shows the corruptions this way too).
static void knowledge_show(FILE *fff, cptr name, cptr title)
{
	// An empty list says so instead of showing a blank page.
	if (std::ftell(fff) == 0) std::fprintf(fff, "     (まだ一つもない)\n");
	// The file must be closed before show_file opens it by name, so that buffered lines are on
	// disk; the ftell test above needs it still open.
	my_fclose(fff);
	screen_save();
	(void)show_file(name, title, 0, 0);
	screen_load();
	(void)fd_kill(name);
}

// ---- Artifacts ----

// An artifact seen but not identified is not yet known to the list.
static void artifact_unknown(const object_type *o_ptr, std::vector<bool> &okay, std::vector<bool> &okay_k)
{
	// The range test comes first because k_idx indexes k_info below and okay_k in the caller.
	if (o_ptr->k_idx <= 0 || o_ptr->k_idx >= max_k_idx || !artifact_p(o_ptr)) return;
	if (o_ptr->tval == TV_RANDART || (o_ptr->ident & IDENT_KNOWN)) return;
	const object_kind *k_ptr = &k_info[o_ptr->k_idx];
	// A kind that is both aware and easy_know counts as identified even without IDENT_KNOWN on the
	// object.
	if (k_ptr->aware && k_ptr->easy_know) return;
	// Artifacts are tracked in two tables: kinds flagged TR3_NORM_ART by kind index in okay_k, the
	// others by name1 in okay.
	if (k_ptr->flags3 & TR3_NORM_ART) okay_k[o_ptr->k_idx] = false;
	else if (o_ptr->name1 < max_a_idx) okay[o_ptr->name1] = false;
}

// Applies artifact_unknown to every object of a chain.
static void artifact_unknown_chain(s16b o_idx, std::vector<bool> &okay, std::vector<bool> &okay_k)
{
	// Index 0 ends a chain. The step count n stops the walk even if the links should form a loop.
	for (int n = 0; o_idx > 0 && o_idx < o_max && n < max_o_idx; n++) {
		artifact_unknown(&o_list[o_idx], okay, okay_k);
		o_idx = o_list[o_idx].next_o_idx;
	}
}

static void knowledge_artifact_line(FILE *fff, cptr name)
{
	if (english_object) std::fprintf(fff, "     The %s\n", name);
	else std::fprintf(fff, "     %s\n", name);
}

// Works by subtraction: marks every artifact that has been generated, then clears those found
// unidentified on the floor, with monsters or on the character. What is still marked gets listed,
// so a generated artifact that lies in none of these places is shown as known.
void do_cmd_knowledge_artifacts(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;

	std::vector<bool> okay(max_a_idx, false), okay_k(max_k_idx, false);
	for (int k = 0; k < max_a_idx; k++)
		if (a_info[k].name && a_info[k].cur_num) okay[k] = true;
	for (int k = 0; k < max_k_idx; k++)
		if ((k_info[k].flags3 & TR3_NORM_ART) && k_info[k].artifact) okay_k[k] = true;

	// Without a level in memory there are no grids to walk, and cave[0] is null.
	if (cave[0]) {
		for (int y = 0; y < cur_hgt; y++)
			for (int x = 0; x < cur_wid; x++) artifact_unknown_chain(cave[y][x].o_idx, okay, okay_k);
	}
	// Monster slots start at 1, and a slot with r_idx 0 is empty, so its hold_o_idx is not
	// followed.
	for (int i = 1; m_list && i < m_max; i++)
		if (m_list[i].r_idx) artifact_unknown_chain(m_list[i].hold_o_idx, okay, okay_k);
	for (int i = 0; inventory && i < INVEN_TOTAL; i++) artifact_unknown(&inventory[i], okay, okay_k);

	for (int k = 0; k < max_a_idx; k++) {
		if (!okay[k]) continue;
		char base_name[160];
		// This placeholder is printed if no object kind matches the artifact's tval and sval.
		strnfmt(base_name, sizeof(base_name), "未知のアーティファクト");
		s16b z = lookup_kind(a_info[k].tval, a_info[k].sval);
		if (z > 0) {
			// The name comes from a throwaway object built for the kind; name1 is set after
			// object_prep so that the setup cannot overwrite it.
			object_type forge{};
			object_prep(&forge, z);
			forge.name1 = (byte)k;
			object_desc_store(base_name, &forge, FALSE, 0);
		}
		knowledge_artifact_line(fff, base_name);
	}
	for (int k = 0; k < max_k_idx; k++) {
		if (!okay_k[k]) continue;
		char base_name[160];
		strnfmt(base_name, sizeof(base_name), "未知のアーティファクト");
		// Kind 0 is not built into an object and would keep the placeholder name.
		if (k > 0) {
			object_type forge{};
			object_prep(&forge, k);
			object_desc_store(base_name, &forge, FALSE, 0);
		}
		knowledge_artifact_line(fff, base_name);
	}
	knowledge_show(fff, file_name, "既知のアーティファクト");
}

// ---- Uniques ----

// The level a unique sorts by.
static int unique_sort_level(int r_idx)
{
	return (r_idx == RACE_FINAL_BOSS) ? 20000 : r_info[r_idx].level;
}

// Inserts r_idx into who, kept in ascending level order, by moving higher entries up one place.
// The caller must provide room for one more entry. Only strictly higher levels move, so equals
// stay in order of insertion: adding a level 20 race to levels 10, 20, 30 puts it after the
// existing 20.
void insert_sort_unique(int *who, int *num, int r_idx)
{
	int level = unique_sort_level(r_idx);
	int i = *num;
	while (i > 0 && unique_sort_level(who[i - 1]) > level) {
		who[i] = who[i - 1];
		i--;
	}
	who[i] = r_idx;
	(*num)++;
}

static cptr race_name(const monster_race *r_ptr)
{
	// name and jname are offsets into the shared text block r_name, not pointers.
	return r_name + (english_monster ? r_ptr->name : r_ptr->jname);
}

void do_cmd_knowledge_uniques(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;

	std::vector<int> who(max_r_idx + 1);
	int n = 0;
	// Entry 0 and the last race entry are left out, here and in the kill counts.
	for (int k = 1; k < max_r_idx - 1; k++)
		if (r_info[k].flags1 & RF1_UNIQUE) insert_sort_unique(who.data(), &n, k);

	for (int i = 0; i < n; i++) {
		const monster_race *r_ptr = &r_info[who[i]];
		// max_num 0 marks a dead unique, which is listed even if r_sights is 0. A living one
		// appears only once seen, or with cheat_know.
		if (r_ptr->max_num == 0) std::fprintf(fff, "#####R %-70s 死亡\n", race_name(r_ptr));
		else if (r_ptr->r_sights || cheat_know) std::fprintf(fff, " %-70s 生存\n", race_name(r_ptr));
	}
	knowledge_show(fff, file_name, "既知のユニーク・モンスター");
}

// ---- Objects ----

void do_cmd_knowledge_objects(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;

	for (int k = 1; k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		// Only flavored kinds the character is aware of are listed; kinds without a flavor never
		// appear, nor do those flagged TR3_INSTA_ART.
		if (!k_ptr->flavor || !k_ptr->aware || (k_ptr->flags3 & TR3_INSTA_ART)) continue;
		object_type forge{};
		object_prep(&forge, k);
		char o_name[160];
		object_desc_store(o_name, &forge, FALSE, 0);
		std::fprintf(fff, "     %s\n", o_name);
	}
	knowledge_show(fff, file_name, "既知のアイテム");
}

// ---- Kill counts ----

void do_cmd_knowledge_kill_count(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;

	// The total heads the list, so it needs a pass of its own. A dead unique counts as one and
	// other races add r_pkills: two dead uniques and five orcs give 7.
	unsigned long total = 0;
	for (int k = 1; k < max_r_idx - 1; k++) {
		const monster_race *r_ptr = &r_info[k];
		if (r_ptr->flags1 & RF1_UNIQUE) {
			if (r_ptr->max_num == 0) total++;
		} else if (r_ptr->r_pkills > 0) {
			total += (unsigned long)r_ptr->r_pkills;
		}
	}
	if (total == 0) std::fprintf(fff, "あなたはまだ敵を倒していない。\n\n");
	else std::fprintf(fff, "あなたは %lu 体の敵を倒している。\n\n", total);

	// This pass must use the same conditions as the first, or the lines would not add up to the
	// total.
	for (int k = 1; k < max_r_idx - 1; k++) {
		const monster_race *r_ptr = &r_info[k];
		if (r_ptr->flags1 & RF1_UNIQUE) {
			if (r_ptr->max_num == 0) std::fprintf(fff, "     %s\n", race_name(r_ptr));
		} else if (r_ptr->r_pkills > 0) {
			// Symbols 'p' and 't' get the counter word for people, all others the one for
			// creatures.
			bool people = (r_ptr->d_char == 'p' || r_ptr->d_char == 't');
			std::fprintf(fff, "     %3d %s %s\n", r_ptr->r_pkills, people ? "人の" : "体の", race_name(r_ptr));
		}
	}
	std::fprintf(fff, "----------------------------------------------\n");
	std::fprintf(fff, "    合計: %lu 体を倒した。\n", total);
	knowledge_show(fff, file_name, "倒した敵の数");
}

// ---- Corruptions, fates, traps and notes ----

void do_cmd_knowledge_corruptions(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;
	// If nothing is written here, knowledge_show puts in its line for an empty list.
	dump_corruptions(fff);
	knowledge_show(fff, file_name, "突然変異");
}

void do_cmd_knowledge_fates(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;
	dump_fates(fff);
	knowledge_show(fff, file_name, "現在の運命");
}

void do_cmd_knowledge_traps(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;
	for (int k = 0; k < max_t_idx; k++) {
		const trap_kind *t_ptr = &t_info[k];
		// A trap is listed only when it has a name and its ident mark is set.
		if (!t_ptr->name || !t_ptr->ident) continue;
		std::fprintf(fff, "     %s\n", t_name + (english_others ? t_ptr->name : t_ptr->jname));
	}
	knowledge_show(fff, file_name, "既知のトラップ");
}

void do_cmd_knowledge_notes(void)
{
	// The notes file is shown directly because knowledge_show would delete it afterwards.
	screen_save();
	(void)show_file(notes_file(), "メモ", 0, 0);
	screen_load();
}

// ---- Pets ----

// The pets' mana upkeep: the level sum (10 to 100) once they are more
// than the character's level allows for, else nothing.
int pet_upkeep(int count, int level_sum)
{
	// The flag counts whichever of the three sources grants it.
	u32b f1 = rp_ptr->flags1 | rmp_ptr->flags1 | cp_ptr->flags1;
	int divisor = (f1 & PR1_ZERO_FAIL) ? 15 : 20;
	// Integer division sets the free number: at level 30 a divisor of 20 gives 30 / 20 + 1 = 2
	// pets without upkeep, and 15 gives 3. One more pet makes the whole level sum count, not just
	// the excess.
	if (count <= p_ptr->lev / divisor + 1) return 0;
	// A level sum of 6 costs 10, 45 costs 45, and 250 costs 100.
	return MAX(10, MIN(level_sum, 100));
}

void do_cmd_knowledge_pets(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;

	int count = 0, level_sum = 0;
	for (int i = m_max - 1; m_list && i >= 1; i--) {
		const monster_type *m_ptr = &m_list[i];
		// Only statuses above MSTATUS_FRIEND count, so a monster that is merely a friend adds
		// neither to the number nor to the upkeep.
		if (!m_ptr->r_idx || m_ptr->status <= MSTATUS_FRIEND) continue;
		count++;
		level_sum += m_ptr->level;
		char m_name[MONSTER_DESC_MAX];
		monster_desc(m_name, m_ptr, MD_KILLER);
		bool unique = (race_info_idx(m_ptr->r_idx, m_ptr->ego)->flags1 & RF1_UNIQUE) != 0;
		std::fprintf(fff, "%s%s (%s)\n", unique ? "#####G" : "", m_name,
		    m_ptr->status == MSTATUS_COMPANION ? "companion" : "pet");
	}
	std::fprintf(fff, "----------------------------------------------\n");
	std::fprintf(fff, "    合計: %d 匹のペット\n", count);
	std::fprintf(fff, " 維持コスト: %d%% MP\n", pet_upkeep(count, level_sum));
	knowledge_show(fff, file_name, "現在のペット");
}

// ---- Quests ----

void insert_sort_quest(int *order, int *num, int q_idx)
{
	// Same stable insertion as insert_sort_unique, by quest level; order needs room for one more
	// entry.
	int level = quest[q_idx].level;
	int i = *num;
	while (i > 0 && quest[order[i - 1]].level > level) {
		order[i] = order[i - 1];
		i--;
	}
	order[i] = q_idx;
	(*num)++;
}

// The random quest of the level, when one runs here.
#define QUEST_RANDOM 5

static void knowledge_random_quest(FILE *fff)
{
	if (!d_info || dungeon_type >= max_d_idx || !(d_info[dungeon_type].flags1 & DF1_PRINCIPAL)) return;
	// This also keeps dun_level within random_quests, so it must stand before the lookup below.
	if (dun_level <= 0 || dun_level >= MAX_RANDOM_QUEST || p_ptr->inside_quest) return;
	const random_quest *rq = &random_quests[dun_level];
	// type doubles as the number of monsters printed below; zero means no random quest on this
	// level.
	if (!rq->type) return;
	// A race index out of range leaves the name blank instead of reading outside r_info.
	cptr name = (rq->r_idx > 0 && rq->r_idx < max_r_idx) ? race_name(&r_info[rq->r_idx]) : "";
	if (!is_randhero()) {
		std::fprintf(fff, "#####y囚われの姫君！\n");
		std::fprintf(fff, "姫君が囚われの身となり、拷問されています。\n");
		std::fprintf(fff, "恐ろしい%sから彼女を助け出してください。\n", name);
	} else {
		std::fprintf(fff, "#####y奪われた剣！\n");
		std::fprintf(fff, "冒険者が剣を%sの集団に奪われてしまいました。\n", name);
		std::fprintf(fff, "全員を倒し、剣を取り戻してください。\n");
	}
	std::fprintf(fff, "モンスターの数: %d 倒した数: %ld\n", rq->type, (long)quest[QUEST_RANDOM].data[0]);
	std::fprintf(fff, "\n");
}

// The quest list into an open file.
static void knowledge_quest_lines(FILE *fff)
{
	// The size is at least one, even when there are no quests.
	std::vector<int> order(max_q_idx > 0 ? max_q_idx : 1);
	int n = 0;
	for (int i = 0; i < max_q_idx; i++) insert_sort_quest(order.data(), &n, i);

	for (int z = 0; z < n; z++) {
		int i = order[z];
		// The random quest takes its place in the order by its quest entry's level, but its text
		// depends on the current level, so the silent and status tests below are skipped for it.
		if (i == QUEST_RANDOM) {
			knowledge_random_quest(fff);
			continue;
		}
		const quest_type *q = &quest[i];
		if (q->silent) continue;
		// Only taken and completed quests are written; any other status leaves no line.
		if (q->status == QUEST_STATUS_TAKEN) {
			std::fprintf(fff, "#####y%s (危険度:%d階相当)\n", q->name, q->level);
			for (int j = 0; j < QUEST_DESC_LINES; j++)
				if (q->desc[j][0]) std::fprintf(fff, "%s\n", q->desc[j]);
			std::fprintf(fff, "\n");
		} else if (q->status == QUEST_STATUS_COMPLETED) {
			std::fprintf(fff, "#####G%s クエスト達成 - まだ報酬を受けとってないい。\n", q->name);
			std::fprintf(fff, "\n");
		}
	}
}

void do_cmd_knowledge_quests(void)
{
	char file_name[1024];
	FILE *fff = knowledge_open(file_name, sizeof(file_name));
	if (!fff) return;
	knowledge_quest_lines(fff);
	knowledge_show(fff, file_name, "クエスト達成状況");
}

void do_cmd_checkquest(void)
{
	// knowledge_show saves and restores the screen itself, so the two pairs nest here.
	screen_save();
	do_cmd_knowledge_quests();
	screen_load();
}

// ---- The menu ----

static void knowledge_menu_draw(void)
{
	Term_clear();
	prt("現在の知識を確認する", 2, 0);
	static cptr const rows[] = {
		"(1) 既知の アーティファクト     の一覧",
		"(2) 既知の ユニーク・モンスター の一覧",
		"(3) 既知の アイテム             の一覧",
		"(4) 倒した敵の数                の一覧",
		"(5) 突然変異                    の一覧",
		"(6) 現在のペット                の一覧",
		"(7) 実行中のクエスト            の一覧",
		"(8) 現在の運命                  の一覧",
		"(9) 既知の トラップ             の一覧",
	};
	for (int i = 0; i < 9; i++) prt(rows[i], 4 + i, 5);
	if (take_notes) prt("(0) メモ                        の一覧", 13, 5);
	prt("コマンド:", 18, 0);
}

static bool knowledge_menu_key(char i)
{
	// The order must match the numbered rows in knowledge_menu_draw, since the key picks the
	// entry: '1' calls index 0, '9' index 8.
	static void (*const lists[9])(void) = {
		do_cmd_knowledge_artifacts,
		do_cmd_knowledge_uniques,
		do_cmd_knowledge_objects,
		do_cmd_knowledge_kill_count,
		do_cmd_knowledge_corruptions,
		do_cmd_knowledge_pets,
		do_cmd_knowledge_quests,
		do_cmd_knowledge_fates,
		do_cmd_knowledge_traps,
	};
	if (i >= '1' && i <= '9') lists[i - '1']();
	else if (i == '0' && take_notes) do_cmd_knowledge_notes();
	else return FALSE;
	return TRUE;
}

void do_cmd_knowledge(void)
{
	run_screen_menu(knowledge_menu_draw, knowledge_menu_key);
}
