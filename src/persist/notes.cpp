// The character's notes file: one line per notable event, a block at birth,
// at the start and end of each game and at victory. Entries are only ever
// added after the old ones.
#include "persist/notes.h"

#include "core/clock.h"
#include "core/japanese.h"
#include "core/message.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "magic/tables.h"
#include "map/cave.h"
#include "persist/loadsave.h"
#include "player/player.h"

#include <cstring>
#include <ctime>

// The bytes of the character's name that name the file.
#define NOTES_NAME_LEN 8
// The bytes of an event's text that are kept.
#define NOTE_TEXT_LEN 80

cptr notes_file(void)
{
	static char path[500];
	char name[NOTES_NAME_LEN + 1];
	strnfmt(name, sizeof(name), "%s", player_name);
	name[find_break(name, NOTES_NAME_LEN, FALSE)] = '\0';
	// A name that would lead out of the notes directory uses the savefile's
	// base name, which never can.
	if (!name[0] || std::strchr(name, PATH_SEPC) || path_refusal(name)) strnfmt(name, sizeof(name), "%s", player_base);
	char file[40];
	strnfmt(file, sizeof(file), "%s.nte", name);
	path_build(path, sizeof(path), DURNVEL_DIR_NOTE, file);
	return path;
}

void output_note(cptr note)
{
	// The new text goes at the diary's end, whole or not at all: a disk that
	// fills midway never cuts an entry, old or new.
	if (my_fappend_whole(notes_file(), note)) msg_print("ノート・ファイルに書き込めません。");
}

// The hour on a twelve-hour clock (0 is 12) and the half of the day.
static int clock_hour(int hour)
{
	int h = hour % 12;
	return h ? h : 12;
}

void add_note(cptr note, char code)
{
	int minute = bst(TIME_MINUTE, turn), hour = bst(TIME_HOUR, turn), day = bst(TIME_DAY, turn);
	char when[80];
	strnfmt(when, sizeof(when), "%ld:%02ld %s, %s", (long)clock_hour(hour), (long)minute, hour < 12 ? "AM" : "PM", get_month_name(day, FALSE, FALSE));

	char where[32];
	if (!dun_level) strnfmt(where, sizeof(where), "  地上");
	else if (depth_in_feet) strnfmt(where, sizeof(where), "%4dft", dun_level * 50);
	else strnfmt(where, sizeof(where), " %3d階", dun_level);

	char text[NOTE_TEXT_LEN + 1];
	strnfmt(text, sizeof(text), "%s", note);
	text[find_break(text, NOTE_TEXT_LEN, FALSE)] = '\0';
	output_note(format("%-20s %s %c: %s\n", when, where, code, text));
}

static cptr realm_name(int r)
{
	if (r <= 0 || r >= REALM_ROWS) return "";
	cptr n = english_object ? realm_names[r][0] : J_realm_names[r][0];
	return n ? n : "";
}

void add_note_type(int note_number)
{
	char real[40] = "";
	time_t ct = time(nullptr);
	struct tm *lt = localtime(&ct);
	if (lt) strftime(real, sizeof(real), "%Y-%m-%d %H:%M:%S", lt);

	int hour = bst(TIME_HOUR, turn);
	char game[160];
	strnfmt(game, sizeof(game), "第三紀の%ld年、%s%s%ld:%02ld", (long)bst(TIME_YEAR, turn) + 2890, get_month_name(bst(TIME_DAY, turn), FALSE, FALSE), hour < 12 ? "午前" : "午後", (long)clock_hour(hour), (long)bst(TIME_MINUTE, turn));

	switch (note_number) {
	case 1: {
		char desc[256];
		strnfmt(desc, sizeof(desc), "%s", get_player_race_name(p_ptr->prace, p_ptr->pracem));
		size_t n = std::strlen(desc);
		if (p_ptr->realm1) {
			strnfmt(desc + n, sizeof(desc) - n, "の%s", realm_name(p_ptr->realm1));
			n = std::strlen(desc);
			if (p_ptr->realm2) strnfmt(desc + n, sizeof(desc) - n, "と%s", realm_name(p_ptr->realm2));
			n = std::strlen(desc);
		}
		cptr cls = (class_info && p_ptr->pclass < max_c_idx) ? c_name + (english_others ? class_info[p_ptr->pclass].title : class_info[p_ptr->pclass].jname) : "";
		strnfmt(desc + n, sizeof(desc) - n, "の%s", cls);
		output_note(format("\n================================================\n%s、%s\n%sに生まれる\n================================================\n\n", desc, player_name, real));
		break;
	}
	case 2:
		output_note(format("%s、%sはモルゴスを葬り去った。\n%sに栄えあれ！\n================================================\n", game, player_name, player_name));
		break;
	case 3: output_note(format("\nゲーム終了: %s\n", real)); break;
	case 4: output_note(format("================================================\nゲーム開始: %s\n\n", real)); break;
	default: break;
	}
}
