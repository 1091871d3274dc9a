// The end of the game: suicide and retirement, the winner's crown, the
// tombstone, the last look at the character and its belongings, the score,
// and close_game, which ties them together when the game loop ends.
#include "persist/cmovie.h"
#include "persist/files.h"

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
#include "data/towns.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/wild.h"
#include "object/object1.h"
#include "object/object2.h"
#include "persist/loadsave.h"
#include "persist/notes.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "town/bldg.h"
#include "town/quest.h"

#include <cstring>
#include <ctime>

// Ends a game, from the player's decision to quit through to the closing of the score file.
// do_cmd_suicide only sets the death flags and the cause in died_from; close_game later does the
// work. For a dead character it crowns a winner, saves, draws the tombstone, shows the belongings
// and ends with the score list; for a living one it saves and may predict the score. died_from
// links the steps, since print_tomb compares it with the two special causes defined below.
// total_points computes the score from the character, quests, known kinds and kills.
bool total_winner;
bool (*tombstone_aux)(void) = nullptr;

#define KEY_ESCAPE 27
#define STORE_HOME 7
#define HOME_PAGE 12

// Causes of death with a meaning of their own.
#define DIED_QUIT "途中終了"
// kingly writes this over any earlier cause, so a winner who retired with DIED_QUIT still gets the
// retirement text on the tombstone.
#define DIED_RIPE "ripe"

// ---- Suicide and retirement ----

void do_cmd_suicide(void)
{
	// Drops waiting keys, so that one typed earlier cannot answer the question.
	flush();
	if (total_winner) {
		if (!get_check("引退しますか? ")) return;
	} else {
		if (!get_check("本当に自殺しますか？")) return;
	}
	// Any key but '@' cancels with nothing changed. Winners and characters with noscore set skip
	// this second check.
	if (!total_winner && !noscore) {
		prt("確認のため '@' を押して下さい。", 0, 0);
		flush();
		char i = inkey();
		prt("", 0, 0);
		if (i != '@') return;
	}
	alive = FALSE;
	death = TRUE;
	p_ptr->leaving = TRUE;
	strnfmt(died_from, sizeof(died_from), DIED_QUIT);
}

// ---- The score ----

u32b total_points(void)
{
	// The multiplier is a percentage put together from the birth options: preserve and maximize
	// alone give 95 - 5 = 90.
	s64b mult = p_ptr->preserve ? 95 : 100;
	if (p_ptr->maximize) mult -= 5;
	if (auto_scum) mult -= 20;
	if (stupid_monsters) mult -= 50;
	if (small_levels) mult += always_small_level ? 20 : 50;
	if (empty_levels) mult += 10;
	if (smart_learn) mult += 20;
	if (smart_cheat) mult += 20;
	if (mult < 10) mult = 10;

	s64b deepest = 0;
	for (int d = 0; d < max_d_idx; d++) deepest = MAX(deepest, (s64b)max_dlv[d]);
	s64b lev = p_ptr->lev;
	// lev is 64 bits wide, so its fourth power is too. Level 30, depth 20, 50000 experience and
	// 10000 gold give 810000 + 2000 + 10000 + 2000 = 824000, and a multiplier of 90 makes that
	// 741600.
	s64b base = lev * lev * lev * lev + 100 * deepest + p_ptr->max_exp / 5 + p_ptr->au / 5;
	s64b points = mult * base / 100;
	for (int i = 0; i < max_q_idx; i++) {
		if (quest[i].status > QUEST_STATUS_TAKEN) points += 2000 + 100 * (s64b)quest[i].level;
	}
	// Integer division: up to 4 dead companions change nothing (8 / 5 is 1), and 5 halve the
	// points. Only what has been added so far is divided; kinds, kills and bounties come later and
	// count in full.
	s64b div = 2 * p_ptr->companion_killed / 5;
	if (div > 0) points /= div;

	for (int k = 1; k < max_k_idx; k++) {
		const object_kind *k_ptr = &k_info[k];
		// Each flavored kind the player has learnt adds the value of a freshly prepared object of
		// that kind.
		if (!k_ptr->flavor || !k_ptr->aware || (k_ptr->flags3 & TR3_INSTA_ART)) continue;
		object_type forge;
		object_prep(&forge, k);
		points += object_value_real(&forge);
	}

	s64b kills = 0;
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race *r = &r_info[i];
		if (r->flags1 & RF1_UNIQUE) {
			// A unique whose max_num has dropped to 0 counts as 50 kills, so it brings 50 * 50 =
			// 2500 points.
			if (!r->max_num) kills += 50;
		} else if (r->r_pkills > 0) {
			kills += r->r_pkills;
		}
	}
	points += 50 * kills;
	points += 100 * (s64b)total_bounties;
	if (total_winner) points += 1000000;
	// The sum is held within the unsigned 32-bit range before the cast, which would otherwise wrap
	// it round.
	if (points < 0) points = 0;
	if (points > 0xFFFFFFFFLL) points = 0xFFFFFFFFLL;
	return (u32b)points;
}

// ---- The crown and the tombstone ----

void kingly(void)
{
	dun_level = 0;
	strnfmt(died_from, sizeof(died_from), DIED_RIPE);
	// Lost experience and levels are given back here, before close_game saves and draws the
	// tombstone, so both use the restored values.
	p_ptr->exp = p_ptr->max_exp;
	p_ptr->au += 10000000L;
	p_ptr->lev = p_ptr->max_plv;

	Term_clear();
	const struct {
		int row, col;
		cptr text;
	} crown[] = {
		{ 1, 34, "#" },
		{ 2, 32, "#####" },
		{ 3, 34, "#" },
		{ 4, 28, ",,,  $$$  ,,," },
		{ 5, 24, ",,=$   \"$$$$$\"   $=,," },
		{ 6, 22, ",$$        $$$        $$," },
		{ 7, 22, "*>         <*>         <*" },
		{ 8, 22, "$$         $$$         $$" },
		{ 9, 22, "\"$$        $$$        $$\"" },
		{ 10, 23, "\"$$       $$$       $$\"" },
		{ 11, 24, "*#########*#########*" },
		{ 12, 24, "*#########*#########*" },
		{ 15, 26, "Veni, Vidi, Vici!" },
		{ 16, 25, "来た、見た、勝った！" },
	};
	for (const auto &c : crown) put_str(c.text, c.row, c.col);
	cptr title = p_ptr->psex < MAX_SEXES ? sex_info[p_ptr->psex].winner : "";
	put_str(format("偉大なる%s万歳！", title), 17, 22);
	flush();
	pause_line(23);
}

void center_string(char *buf, cptr str)
{
	// Pads the text to 31 columns: a length of 10 gets 10 spaces before and 11 after. Longer text
	// gets no padding and is not cut to 31. buf must hold 160 bytes.
	int len = (int)std::strlen(str);
	int before = MAX(15 - len / 2, 0);
	int after = MAX(16 - len + len / 2, 0);
	strnfmt(buf, 160, "%*s%s%*s", before, "", str, after, "");
}

// The title the tombstone gives the character.
static cptr tomb_title(void)
{
	if (total_winner || p_ptr->lev > PY_MAX_LEVEL) return english_others ? "Magnificent" : "偉大なる者";
	// Each title covers five levels: 1 to 5 give band 0, 6 to 10 give band 1. The clamp keeps
	// higher levels on the last title.
	int band = MAX(p_ptr->lev - 1, 0) / 5;
	if (band >= PY_MAX_TITLES) band = PY_MAX_TITLES - 1;
	return c_text + class_info[p_ptr->pclass].titles[band];
}

// Where the character died: the arena, a quest's level, a dungeon's
// depth, a town, or the wilderness terrain of its area.
static cptr tomb_place(bool quit_game)
{
	cptr how = quit_game ? "で死んだ" : "で殺された";
	cptr to = quit_game ? "" : "に";
	// The first match wins, so a death in the arena or in a quest is reported as such even when
	// dun_level is set.
	if (p_ptr->in_arena) return format("%sアリーナ%s", to, how);
	if (p_ptr->inside_quest) return format("%sクエスト中%s", to, quit_game ? "に死んだ" : "に殺された");
	if (dun_level) return format("%s地下 %d 階%s", to, (int)dun_level, how);
	const wilderness_terrain *wf = wf_name ? player_overland_terrain() : nullptr;
	cptr land = wf ? wf_name + (english_others ? wf->name : wf->jname) : "";
	// Terrain without a name, or with an entrance number from 1 up to just below
	// WILD_DUNGEON_ENTRANCE, is reported as a town.
	if (!*land || (wf->entrance > 0 && wf->entrance < WILD_DUNGEON_ENTRANCE)) return format("%s町%s", to, how);
	return format("%s%s%s", to, land, how);
}

void print_tomb(void)
{
	// A hook that returns TRUE has taken over the whole tombstone, and nothing more is drawn here.
	if (tombstone_aux && tombstone_aux()) return;
	Term_clear();
	char path[1024];
	path_build(path, sizeof(path), DURNVEL_DIR_FILE, "dead.txt");
	FILE *fp = my_fopen(path, "r");
	// Without the picture file the lines below are still written, on the cleared screen.
	if (fp) {
		char line[1024];
		for (int y = 0; y < 24 && my_fgets(fp, line, sizeof(line)) <= 0; y++) {
			display_message(0, y, (int)std::strlen(line), TERM_WHITE, line);
		}
		my_fclose(fp);
	}

	char buf[160];
	auto centred = [&](int row, cptr text) {
		center_string(buf, text);
		put_str(buf, row, 11);
	};
	centred(6, player_name);
	centred(8, tomb_title());
	centred(10, c_name + (english_others ? class_info[p_ptr->pclass].title : class_info[p_ptr->pclass].jname));
	centred(11, format("レベル: %d", (int)p_ptr->lev));
	centred(12, format("経験値: %ld", (long)p_ptr->exp));
	centred(13, format("所持金: %ld", (long)p_ptr->au));
	bool quit_game = streq(died_from, DIED_QUIT), ripe = streq(died_from, DIED_RIPE);
	if (quit_game) centred(14, "<自殺>");
	else if (ripe) centred(14, "引退後に天寿を全う");
	else centred(14, died_from);
	// A retired winner died of old age, so no place of death is given.
	if (!ripe) centred(15, tomb_place(quit_game));
	time_t ct = time(nullptr);
	const struct tm *lt = localtime(&ct);
	if (lt)
		centred(17, format("%d年%d月%d日 %02d:%02d:%02d", lt->tm_year + 1900, lt->tm_mon + 1, lt->tm_mday, lt->tm_hour,
		                lt->tm_min, lt->tm_sec));
}

// ---- The last look ----

static bool wait_unless_escape(cptr prompt, int row)
{
	prt(prompt, row, 0);
	return inkey() != KEY_ESCAPE;
}

static void make_known(object_type *o_ptr)
{
	if (!o_ptr->k_idx) return;
	object_aware(o_ptr);
	object_known(o_ptr);
}

// The home of each town, page by page.
static bool show_homes(void)
{
	for (int t = 1; t < max_towns; t++) {
		// The home is store 7, so the store count must be above 7 before that entry is used. Towns
		// never stocked are passed over.
		if (!town[t].stocked || max_st_idx <= STORE_HOME) continue;
		town_store *home = &town[t].stores[STORE_HOME];
		// A home with 30 items takes three pages of 12, 12 and 6, and an empty home shows none.
		// Page numbers start again in each town.
		for (int k = 0, page = 1; k < home->item_count; k += HOME_PAGE, page++) {
			Term_clear();
			for (int i = 0; i < HOME_PAGE && k + i < home->item_count; i++) {
				object_type *o_ptr = &home->items[k + i];
				char name[160];
				object_desc(name, o_ptr, TRUE, 3);
				put_str(format("%c) ", 'a' + i), 2 + i, 4);
				c_put_str(tval_to_attr[o_ptr->tval & 0x7F], name, 2 + i, 7);
			}
			if (!wait_unless_escape(format("我が家に置いてあったアイテム ( %d ページ): -続く-", page), 0)) return FALSE;
		}
	}
	return TRUE;
}

void show_info(void)
{
	// Everything carried or stored at home is identified first, so that the character file and the
	// lists below show full names. The bonuses are then recalculated before anything is displayed.
	for (int i = 0; i < INVEN_TOTAL; i++) make_known(&inventory[i]);
	for (int t = 1; t < max_towns; t++) {
		if (!town[t].stocked || max_st_idx <= STORE_HOME) continue;
		town_store *home = &town[t].stores[STORE_HOME];
		for (int i = 0; i < home->item_count; i++) make_known(&home->items[i]);
	}
	p_ptr->update |= PU_BONUS;
	handle_stuff();
	flush();
	msg_print(nullptr);

	prt("キャラクターの記録をファイルに書き出すことができます。", 21, 0);
	prt("リターンキーでキャラクターを見ます。ESCで中断します。", 22, 0);
	// Asked until an empty name; bounded so a closed input cannot keep us.
	for (int tries = 0;; tries++) {
		if (tries >= 1000) return;
		char out[61] = "";
		prt("ファイルネーム: ", 23, 0);
		// Escape here leaves the whole last look, while an empty name only ends the file prompts
		// and goes on to the character.
		if (!askfor_aux(out, sizeof(out))) return;
		if (!out[0]) break;
		screen_save();
		character_icky++;
		file_character(out, TRUE);
		character_icky--;
		screen_load();
	}

	display_player(0);
	if (!wait_unless_escape("何かキーを押すとさらに情報が続きます (ESCで中断): ", 23)) return;
	if (equip_cnt) {
		Term_clear();
		item_tester_full = TRUE;
		show_equip(FALSE);
		if (!wait_unless_escape("装備していたアイテム: -続く-", 0)) return;
	}
	if (inven_cnt) {
		Term_clear();
		item_tester_full = TRUE;
		show_inven(FALSE);
		if (!wait_unless_escape("持っていたアイテム: -続く-", 0)) return;
	}
	show_homes();
}

// ---- The end ----

// The last line to the chat, when a chat client is installed.
static void chat_quit(cptr reason)
{
	if (chat_quit_hook) chat_quit_hook(reason);
}

void close_game(void)
{
	// A recording still running ends with the game.
	do_stop_cmovie();
	handle_stuff();
	msg_print(nullptr);
	flush();
	character_icky++;
	// The score file stays open through both branches and is closed at the end, so a new way out
	// of this function must close it too.
	highscore_open();

	if (death) {
		if (total_winner) {
			if (take_notes) add_note_type(2);
			chat_quit(format("Retired; Kestrune %d.%d.%d J%d.%d.%d rules", 1, 0, 0, 0, 5, 1));
			kingly();
		} else {
			chat_quit(format("Killed by %s; Kestrune %d.%d.%d J%d.%d.%d rules", died_from, 1, 0, 0, 0, 5, 1));
		}
		wipe_saved();
		// Saved after kingly, so the file holds the crowned character, but before show_info
		// identifies the belongings. A failed save is reported and the ending goes on.
		if (!save_player()) msg_print("セーブ失敗！");
		print_tomb();
		show_info();
		if (take_notes) {
			// The time stays an empty string when localtime gives null, and the note is still
			// written.
			char when[40] = "";
			time_t ct = time(nullptr);
			struct tm *lt = localtime(&ct);
			if (lt) strftime(when, sizeof(when), "%Y-%m-%d %H:%M:%S", lt);
			output_note(format("\n%s: %sは%sに殺された。\n", when, player_name, died_from));
		}
		top_twenty();
	} else {
		is_autosave = FALSE;
		do_cmd_save_game();
		if (take_notes) add_note_type(3);
		chat_quit(format("Alive... for the time being; Kestrune %d.%d.%d J%d.%d.%d rules", 1, 0, 0, 0, 5, 1));
		prt("リターンキーか ESC キーを押して下さい。", 0, 40);
		// Escape skips the predicted score; any other key shows it.
		if (inkey() != KEY_ESCAPE) predict_score();
	}
	highscore_close();
}
