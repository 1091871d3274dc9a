// The high-score file "scores.raw": at most a hundred records of text
// fields, best first; entering a finished character, predicting where a
// living one would stand, showing the list, and the halls of fame of the
// town buildings.
#include "persist/files.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "persist/loadsave.h"
#include "player/player.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>

int highscore_fd = -1;

// The first turn of the first day: turns are counted from it.
#define FIRST_TURN 19468800L

#define KEY_ESCAPE 27

// ---- The file ----

static void highscore_path(char *path, size_t max)
{
	path_build(path, max, DURNVEL_DIR_APEX, "scores.raw");
}

int highscore_open(void)
{
	char path[1024];
	highscore_path(path, sizeof(path));
	highscore_fd = fd_open(path, O_RDWR);
	return highscore_fd;
}

void highscore_close(void)
{
	if (highscore_fd >= 0) fd_close(highscore_fd);
	highscore_fd = -1;
}

errr highscore_seek(int i)
{
	return fd_seek(highscore_fd, (long)i * (long)sizeof(high_score));
}

// Every field of a record read from the file ends within its width.
static void score_terminate(high_score *s)
{
	char *fields[] = { s->what, s->pts, s->gold, s->turns, s->day, s->who, s->uid, s->sex, s->p_r, s->p_s,
		s->p_c, s->cur_lev, s->cur_dun, s->max_lev, s->max_dun, s->arena_number, s->inside_arena,
		s->inside_quest, s->exit_bldg, s->how };
	size_t widths[] = { sizeof(s->what), sizeof(s->pts), sizeof(s->gold), sizeof(s->turns), sizeof(s->day),
		sizeof(s->who), sizeof(s->uid), sizeof(s->sex), sizeof(s->p_r), sizeof(s->p_s), sizeof(s->p_c),
		sizeof(s->cur_lev), sizeof(s->cur_dun), sizeof(s->max_lev), sizeof(s->max_dun), sizeof(s->arena_number),
		sizeof(s->inside_arena), sizeof(s->inside_quest), sizeof(s->exit_bldg), sizeof(s->how) };
	for (size_t i = 0; i < N_ELEMENTS(fields); i++) fields[i][widths[i] - 1] = '\0';
}

errr highscore_read(high_score *score)
{
	errr r = fd_read(highscore_fd, (char *)score, sizeof(high_score));
	if (!r) score_terminate(score);
	return r;
}

errr highscore_write(const high_score *score)
{
	return fd_write(highscore_fd, (cptr)score, sizeof(high_score));
}

int highscore_where(const high_score *score)
{
	if (highscore_fd < 0) return -1;
	if (highscore_seek(0)) return -1;
	for (int i = 0; i < MAX_HISCORES; i++) {
		high_score the_score;
		if (highscore_read(&the_score)) return i;
		if (std::strcmp(the_score.pts, score->pts) < 0) return i;
	}
	// Below all of a full list: it has no place, and would only push out a
	// better record.
	return MAX_HISCORES;
}

int highscore_add(const high_score *score)
{
	int slot = highscore_where(score);
	if (slot < 0 || slot >= MAX_HISCORES) return -1;

	// Every record from the place on moves one down; the hundredth falls
	// out. The new list is written whole beside the old one and put in its
	// place by one rename, so a full disk or a kill midway leaves the old
	// list as it was rather than a list cut or doubled at the place.
	static high_score list[MAX_HISCORES];
	int n = 0;
	if (highscore_seek(0)) return -1;
	while (n < MAX_HISCORES && !highscore_read(&list[n])) n++;
	if (slot > n) slot = n;
	if (n == MAX_HISCORES) n--;
	std::memmove(&list[slot + 1], &list[slot], sizeof(high_score) * (size_t)(n - slot));
	list[slot] = *score;
	n++;

	char path[1024], temp[1024];
	highscore_path(path, sizeof(path));
	FILE *fp = my_fopen_replace(path, FALSE, temp, sizeof(temp));
	if (fp) (void)std::fwrite(list, sizeof(high_score), (size_t)n, fp);
	if (!fp || my_fclose_replace(fp, temp, path)) {
		msg_print("スコア・ファイルに書き込めません。");
		msg_print(nullptr);
		return -1;
	}
	// The open file is the old list, now without a name: the new one is
	// opened in its place.
	highscore_close();
	if (highscore_open() < 0) return -1;
	return slot;
}

// ---- Showing the list ----

// An index read from a record, or -1 when it names nothing of the table.
static int score_index(cptr field, int limit)
{
	int v = std::atoi(field);
	return (v >= 0 && v < limit) ? v : -1;
}

static cptr score_race_name(const high_score *s)
{
	int pr = score_index(s->p_r, max_rp_idx), ps = score_index(s->p_s, max_rmp_idx);
	if (pr < 0 || ps < 0) return "?";
	return get_player_race_name(pr, ps);
}

static cptr score_class_name(const high_score *s)
{
	int pc = score_index(s->p_c, max_c_idx);
	if (pc < 0) return "?";
	return c_name + (english_others ? class_info[pc].title : class_info[pc].jname);
}

static void append(char *buf, cptr s, size_t max)
{
	size_t n = std::strlen(buf);
	if (n + 1 < max) strnfmt(buf + n, max - n, "%s", s);
}

// A field without its leading blanks.
static cptr unpadded(cptr s)
{
	while (*s == ' ') s++;
	return s;
}

// "mm/dd/yy" as a full date; other texts as they are.
static void score_day(char *out, size_t max, cptr day)
{
	if (std::strlen(day) == 8 && day[2] == '/' && day[5] == '/') {
		cptr century = (day[6] == '8' || day[6] == '9') ? "19" : "20";
		strnfmt(out, max, "%s%s/%.5s", century, day + 6, day);
		return;
	}
	strnfmt(out, max, "%s", day);
}

static void show_score_entry(const high_score *s, int place, int j, byte attr)
{
	int clev = std::atoi(s->cur_lev), mlev = std::atoi(s->max_lev);
	int cdun = std::atoi(s->cur_dun), mdun = std::atoi(s->max_dun);
	char out[256];

	strnfmt(out, sizeof(out), "%3d.%9s  %sという名の%sの%s (レベル %d)", place + 1, s->pts, s->who, score_race_name(s), score_class_name(s), clev);
	if (clev < mlev) append(out, format(" (最高%d)", mlev), sizeof(out));
	c_put_str(attr, out, 2 + 4 * j, 0);

	if (streq(s->how, "yet")) strnfmt(out, sizeof(out), "               まだ生きている");
	else if (streq(s->how, "ripe")) strnfmt(out, sizeof(out), "               勝利の後に引退");
	else strnfmt(out, sizeof(out), "               %sに殺された", s->how);
	if (!streq(s->how, "ripe")) {
		char where[64];
		if (std::atoi(s->inside_arena)) strnfmt(where, sizeof(where), " (アリーナ)");
		else if (std::atoi(s->inside_quest)) strnfmt(where, sizeof(where), " (クエスト中)");
		else if (cdun) strnfmt(where, sizeof(where), " (%d%s)", cdun, "階");
		else strnfmt(where, sizeof(where), " (地上)");
		append(out, where, sizeof(out));
		if (cdun < mdun) append(out, format(" (最高%d階)", mdun), sizeof(out));
	}
	c_put_str(attr, out, 3 + 4 * j, 0);

	char day[32];
	score_day(day, sizeof(day), s->day);
	strnfmt(out, sizeof(out), "        (ユーザー:%s, 日付:%s, 所持金:%s, ターン:%s)", unpadded(s->uid), day, unpadded(s->gold), unpadded(s->turns));
	c_put_str(attr, out, 4 + 4 * j, 0);
}

void display_scores_aux(int from, int to, int note, const high_score *score)
{
	if (highscore_fd < 0) return;
	if (from < 0) from = 0;
	if (to < 0) to = 10;
	if (to > MAX_HISCORES) to = MAX_HISCORES;

	if (highscore_seek(0)) return;
	int count = 0;
	for (; count < MAX_HISCORES; count++) {
		high_score tmp;
		if (highscore_read(&tmp)) break;
	}
	if (note == count && score) count++;
	if (count > to) count = to;

	for (int k = from; k < count; k += 5) {
		Term_clear();
		put_str("              ケストルーン: 勇者の殿堂", 0, 0);
		if (k > 0) put_str(format("( %d 位以下 )", k + 1), 0, 40);

		for (int j = 0, place = k; j < 5 && place < count; j++, place++) {
			high_score the_score;
			byte attr = (place == note) ? TERM_YELLOW : TERM_WHITE;
			// A given record takes its place; the stored ones follow it.
			int stored = (score && note >= 0 && place > note) ? place - 1 : place;
			if (score && place == note) {
				the_score = *score;
				attr = TERM_L_GREEN;
			} else {
				if (highscore_seek(stored) || highscore_read(&the_score)) break;
			}
			show_score_entry(&the_score, place, j, attr);
		}

		prt("[ ESCで中断, その他のキーで続けます ]", 23, 21);
		char c = inkey();
		prt("", 23, 0);
		if (c == KEY_ESCAPE) break;
	}
}

// ---- Entering and predicting ----

// The character as a score record; day and cause as given when not none.
static void make_score(high_score *s, cptr day, cptr how)
{
	std::memset(s, 0, sizeof(*s));
	strnfmt(s->what, sizeof(s->what), "%u.%u.%u", 2U, 8U, 1U);
	strnfmt(s->pts, sizeof(s->pts), "%9lu", (unsigned long)total_points());
	strnfmt(s->gold, sizeof(s->gold), "%9lu", (unsigned long)MAX(p_ptr->au, 0));
	strnfmt(s->turns, sizeof(s->turns), "%9lu", (unsigned long)MAX((long)turn - FIRST_TURN, 0L));
	if (day) {
		strnfmt(s->day, sizeof(s->day), "%s", day);
	} else {
		time_t ct = time(nullptr);
		struct tm *lt = localtime(&ct);
		if (lt) strftime(s->day, sizeof(s->day), "%m/%d/%y", lt);
	}
	strnfmt(s->who, sizeof(s->who), "%-.15s", player_name);
	strnfmt(s->uid, sizeof(s->uid), "%7u", 0U);
	strnfmt(s->sex, sizeof(s->sex), "%c", p_ptr->psex ? 'm' : 'f');
	strnfmt(s->p_r, sizeof(s->p_r), "%2d", p_ptr->prace);
	strnfmt(s->p_s, sizeof(s->p_s), "%2d", p_ptr->pracem);
	strnfmt(s->p_c, sizeof(s->p_c), "%2d", p_ptr->pclass);
	strnfmt(s->cur_lev, sizeof(s->cur_lev), "%3d", p_ptr->lev);
	strnfmt(s->cur_dun, sizeof(s->cur_dun), "%3d", dun_level);
	strnfmt(s->max_lev, sizeof(s->max_lev), "%3d", p_ptr->max_plv);
	strnfmt(s->max_dun, sizeof(s->max_dun), "%3d", (max_dlv && dungeon_type < max_d_idx) ? max_dlv[dungeon_type] : 0);
	strnfmt(s->arena_number, sizeof(s->arena_number), "%3d", p_ptr->arena_wins);
	strnfmt(s->inside_arena, sizeof(s->inside_arena), "%3d", p_ptr->in_arena);
	strnfmt(s->inside_quest, sizeof(s->inside_quest), "%3d", p_ptr->inside_quest);
	strnfmt(s->exit_bldg, sizeof(s->exit_bldg), "%3d", p_ptr->exit_bldg);
	strnfmt(s->how, sizeof(s->how), "%-.31s", how ? how : died_from);
}

// The list around place p, p highlighted (with the given record there).
static void show_around(int p, const high_score *given)
{
	if (p > 9) {
		display_scores_aux(0, 5, given ? -1 : p, nullptr);
		display_scores_aux(p - 2, p + 7, p, given);
	} else {
		display_scores_aux(0, 15, p, given);
	}
}

// Why the character's score is not recorded, or none.
static cptr score_refusal(void)
{
	if (noscore & 0x000F) return "ウィザード・モードではスコアが記録されません。";
	if ((noscore & 0x00FF) >= 0x0010) return "ゴルヴァー・モードではスコアが記録されません。";
	if (noscore >= 0x0100) return "詐欺をやった人はスコアが記録されません。";
	if (!total_winner && streq(died_from, "強制終了")) return "強制終了のためスコアが記録されません。";
	if (!total_winner && streq(died_from, "途中終了")) return "途中終了のためスコアが記録されません。";
	return nullptr;
}

errr top_twenty(void)
{
	Term_clear();
	if (highscore_fd < 0) {
		msg_print("スコア・ファイルが使用できません。");
		msg_print(nullptr);
		return 0;
	}

	cptr refusal = score_refusal();
	if (refusal) {
		msg_print(refusal);
		msg_print(nullptr);
		display_scores_aux(0, 10, -1, nullptr);
		return 0;
	}

	high_score the_score;
	make_score(&the_score, nullptr, nullptr);
	fd_lock(highscore_fd, 1);
	int p = highscore_add(&the_score);
	fd_lock(highscore_fd, 0);
	show_around(p, nullptr);
	return 0;
}

errr predict_score(void)
{
	if (highscore_fd < 0) {
		msg_print("スコア・ファイルが使用できません。");
		msg_print(nullptr);
		return 0;
	}
	// A character whose score will not be recorded is not shown among
	// those that were, and is told why.
	cptr refusal = score_refusal();
	if (refusal) {
		Term_clear();
		msg_print(refusal);
		msg_print(nullptr);
		display_scores_aux(0, 10, -1, nullptr);
		return 0;
	}
	high_score the_score;
	make_score(&the_score, "今日", "yet");
	// A character that would not make the list sees its top.
	int p = highscore_where(&the_score);
	show_around(p < MAX_HISCORES ? p : -1, &the_score);
	return 0;
}

// ---- Halls of fame ----

static cptr race_name_of(int r)
{
	if (r < 0 || r >= max_rp_idx) return "?";
	return rp_name + (english_others ? race_info[r].title : race_info[r].jname);
}

// Opens the file for reading for a hall of fame; FALSE with the message.
static bool open_for_reading(void)
{
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_APEX, "scores.raw");
	highscore_fd = fd_open(path, O_RDONLY);
	if (highscore_fd < 0) {
		msg_print("スコア・ファイルが使用できません。");
		msg_print(nullptr);
		return FALSE;
	}
	return highscore_seek(0) == 0;
}

void show_highclass(int building)
{
	struct hall {
		int kind;
		cptr title;
	};
	const hall halls[] = {
		{ 1, "               偉大なる王たちの胸像" },
		{ 2, "               銘板 - 闘技場の偉大なる覇者たち" },
		{ 10, "               銘板 - 偉大なる戦士たち" },
		{ 11, "               尖塔 - 偉大なる魔術師たち" },
		{ 12, "               偉大なる僧侶たちの胸像" },
		{ 13, "               壁の刻銘 - 偉大なる盗賊たち" },
		{ 14, "               銘板 - 偉大なる野伏たち" },
		{ 15, "               銘板 - 偉大なる聖騎士たち" },
		{ 16, "               尖塔 - 偉大なる幻術師たち" },
	};
	cptr title = nullptr;
	for (const hall &h : halls) {
		if (h.kind == building) title = h.title;
	}
	if (!title) bell();
	else prt(title, 5, 0);

	if (!open_for_reading()) return;
	int shown = 0, last_level = 0;
	for (int i = 0; i < MAX_HISCORES && shown < 9; i++) {
		high_score s;
		if (highscore_read(&s)) break;
		int lev = std::atoi(s.cur_lev);
		last_level = lev;
		bool match = (building == 1 && lev > 49) || (building == 2 && std::atoi(s.arena_number) > 29) ||
		    (building >= 10 && building <= 16 && std::atoi(s.p_c) == building - 10);
		if (!match) continue;
		prt(format("   %3d) %sの%s (レベル %2d)", shown + 1, race_name_of(score_index(s.p_r, max_rp_idx)), s.who, lev), 7 + shown, 0);
		shown++;
	}
	bool me = (building == 1 && p_ptr->lev > 49) || (building == 2 && p_ptr->arena_wins > 29) ||
	    (building >= 10 && building <= 16 && p_ptr->pclass == building - 10 && p_ptr->lev > last_level);
	if (me) prt(format("あなた) %sの%s (レベル %2d)", race_name_of(p_ptr->prace), player_name, p_ptr->lev), 8 + shown, 0);
	highscore_close();
	msg_print("任意のキーで継続");
	msg_print(nullptr);
	for (int y = 5; y <= 17; y++) prt("", y, 0);
}

void race_score(int race_num)
{
	prt(format("最高の%s", race_name_of(race_num)), 5, 15);
	if (!open_for_reading()) return;
	int shown = 0, last_level = 0;
	for (int i = 0; i < MAX_HISCORES && shown < 10; i++) {
		high_score s;
		if (highscore_read(&s)) break;
		if (std::atoi(s.p_r) != race_num) continue;
		last_level = std::atoi(s.cur_lev);
		prt(format("   %3d) %sの%s (レベル %2d)", shown + 1, race_name_of(race_num), s.who, last_level), 7 + shown, 0);
		shown++;
	}
	if (p_ptr->prace == race_num && p_ptr->lev >= last_level)
		prt(format("あなた) %sの%s (レベル %2d)", race_name_of(race_num), player_name, p_ptr->lev), 8 + shown, 0);
	highscore_close();
}

// Races without a name are empty rows of the table, no race to tell of.
static bool race_has_name(int r)
{
	return r >= 0 && r < max_rp_idx && race_name_of(r)[0];
}

void race_legends(void)
{
	int pages = 0;
	for (int i = 0; i < max_rp_idx; i++)
		if (race_has_name(i)) pages++;
	int page = 0;
	for (int i = 0; i < max_rp_idx; i++) {
		if (!race_has_name(i)) continue;
		for (int y = 4; y <= 18; y++) prt("", y, 0);
		race_score(i);
		page++;
		prt(format("(%d/%d) 何かキーを押すと次の種族へ、ESCで終わります。", page, pages), 0, 0);
		char k = inkey();
		prt("", 0, 0);
		if (k == KEY_ESCAPE) break;
	}
	for (int y = 4; y <= 18; y++) prt("", y, 0);
}
