// Stand-ins for savefile services not built yet: character_saved,
// player_base, add_note, total_winner, the savefile's name and path, the
// name prompt of the creation screen, loading, kept levels, saving, the help
// index and the birth note.
#include "core/h-basic.h"
#include "persist/files.h"
#include "persist/loadsave.h"
#include "persist/notes.h"

#include <cstring>

#include "core/japanese.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/message.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "player/player.h"

// stand-in: a savefile write succeeded since the program started
bool character_saved = false;

// stand-in: the character's base name
char player_base[32] = "PLAYER";

// stand-in: the notes file is not kept yet
void add_note(cptr, char) {}

bool total_winner; // stand-in

char died_from[80]; // stand-in
void do_cmd_save_game(void) {} // stand-in: nothing is saved yet
char savefile[1024]; // stand-in
u16b panic_save; // stand-in

// stand-in: names of at most 15 bytes without control bytes
cptr player_name_refusal(cptr name)
{
	if (strlen(name) > 15) return format("'%s'という名前は長すぎます！", name);
	for (int i = 0; name[i]; i++) {
		if (iskanji(name[i]) && name[i + 1]) {
			i++;
			continue;
		}
		if ((byte)name[i] < 0x20 || (byte)name[i] == 0x7F) return format("'%s' という名前は不正なコントロールコードを含んでいます。", name);
	}
	return nullptr;
}

// stand-in: the file-name form of the name in player_base
void process_player_name(bool sf)
{
	cptr why = player_name_refusal(player_base);
	if (why) quit(why);
	char out[32];
	int n = 0;
	for (int i = 0; player_base[i] && n < 8;) {
		byte c = (byte)player_base[i];
		if (iskanji(c)) {
			if (!player_base[i + 1] || n + 2 > 8) break;
			out[n++] = player_base[i];
			out[n++] = player_base[i + 1];
			i += 2;
			continue;
		}
		if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xA0 && c <= 0xDF)) out[n++] = (char)c;
		else if (c == '@' || c == '.' || c == ' ' || c == '_') out[n++] = '_';
		i++;
	}
	out[n] = '\0';
	strnfmt(player_base, sizeof(player_base), "%s", n ? out : "PLAYER");
	if (sf) process_player_base();
}

// stand-in: the savefile in the save directory
void process_player_base(void)
{
	path_build(savefile, sizeof(savefile), DURNVEL_DIR_SAVE, player_base);
}

// stand-in: the name is edited until it is one a savefile can be named from
void get_name(void)
{
	for (;;) {
		clear_from(22);
		prt("[上に名前を入力してください。ESCでデフォルト]", 23, 2);
		char tmp[32];
		strnfmt(tmp, sizeof(tmp), "%s", player_name);
		move_cursor(2, 9);
		// Escape keeps the name as it was.
		if (!askfor_aux(tmp, 31)) break;
		cptr why = player_name_refusal(tmp);
		if (!why) {
			strnfmt(player_name, sizeof(player_name), "%s", tmp);
			break;
		}
		msg_print(why);
		msg_print(nullptr);
	}
	strnfmt(player_base, sizeof(player_base), "%s", player_name);
	process_player_name(FALSE);
	c_put_str(TERM_L_BLUE, format("%-31.31s", player_name), 2, 9);
	clear_from(22);
}

bool load_player(void) { return TRUE; } // stand-in: nothing is read yet
void wipe_saved(void) {} // stand-in: no level is kept yet
void do_cmd_help(void) {} // stand-in: no help viewer yet
void add_note_type(int) {} // stand-in
bool load_dungeon(char *) { return FALSE; } // stand-in: no level is kept yet
