// Saving and loading the character: the savefile's name from the
// character's, the safe write (a new file flushed to disk, then put in place
// of the old one by one atomic rename), the emergency copy, reading a
// savefile back, and the save command.
//
// Whatever moment a save is cut short at, the savefile is whole: either the
// previous one or the new one. The new file is complete and on disk before
// its name replaces the old one's, and a rename replaces atomically. The
// ".old" name holds the previous savefile while the names change; a loader
// that finds no savefile but an ".old" reads that.
#include "persist/loadsave.h"

#include "core/japanese.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "map/cave.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

char player_name[32];
char player_base[32] = "PLAYER";
char savefile[1024];
u16b panic_save;
bool panicload;
bool character_loaded;
bool character_saved;
char died_from[80];

// ---- The name ----

// The longest name a savefile can be named from.
#define PLAYER_NAME_MAX 15

cptr player_name_refusal(cptr name)
{
	static char why[160];
	if (std::strlen(name) > PLAYER_NAME_MAX) {
		strnfmt(why, sizeof(why), "'%s'という名前は長すぎます！", name);
		return why;
	}
	// A double-byte character is checked as a pair: a lead byte must not
	// carry a control byte, a separator or the end of the name with it.
	if (!sjis_pairs_ok(name)) {
		strnfmt(why, sizeof(why), "その名前は壊れた全角文字を含んでいます。");
		return why;
	}
	for (cptr s = name; *s; s++) {
		if (iskanji(*s)) {
			s++;
			continue;
		}
		if ((byte)*s < 0x20 || *s == 0x7F) {
			strnfmt(why, sizeof(why), "'%s' という名前は不正なコントロールコードを含んでいます。", name);
			return why;
		}
	}
	return nullptr;
}

void process_player_name(bool sf)
{
	// The caller has put the name in player_base; it becomes the base here.
	char name[sizeof(player_base)];
	strnfmt(name, sizeof(name), "%s", player_base);
	cptr why = player_name_refusal(name);
	if (why) quit_fmt("%s", why);

	char base[sizeof(player_base)];
	int k = 0;
	for (int i = 0; name[i] && k < (int)sizeof(base) - 2; i++) {
		byte c = (byte)name[i];
		if (iskanji(c)) {
			// A lead byte without a partner ends the name.
			if (!iskanji_trail(name[i + 1])) break;
			base[k++] = (char)c;
			base[k++] = name[++i];
		} else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0xA0 && c <= 0xDF)) {
			base[k++] = (char)c;
		} else if (c == '@' || c == '.' || c == ' ' || c == '_') {
			base[k++] = '_';
		}
	}
	base[k] = '\0';
	base[find_break(base, 8, FALSE)] = '\0';
	strnfmt(player_base, sizeof(player_base), "%s", base[0] ? base : "PLAYER");
	if (sf) process_player_base();
}

void process_player_base(void)
{
	path_build(savefile, sizeof(savefile), DURNVEL_DIR_SAVE, player_base);
}

void get_name(void)
{
	char tmp[32];
	strnfmt(tmp, sizeof(tmp), "%s", player_name);
	// Asked again until the savefile can be named from it; bounded so that
	// a closed input cannot keep us here.
	for (int tries = 0; tries < 1000; tries++) {
		clear_from(22);
		prt("[上に名前を入力してください。ESCでデフォルト]", 23, 2);
		Term_gotoxy(9, 2);
		char buf[32];
		strnfmt(buf, sizeof(buf), "%s", tmp);
		if (!askfor_aux(buf, NAME_FIELD_COLS + 1)) strnfmt(buf, sizeof(buf), "%s", tmp);
		cptr why = player_name_refusal(buf);
		if (!why) {
			strnfmt(player_name, sizeof(player_name), "%s", buf);
			break;
		}
		msg_print(why);
		msg_print(nullptr);
	}
	if (player_name_refusal(player_name)) player_name[0] = '\0';
	// A savefile named on the start screen keeps its name: the list of
	// known characters finds the character by it, and kept levels go by it.
	if (!savefile[0]) {
		strnfmt(player_base, sizeof(player_base), "%s", player_name);
		process_player_name(FALSE);
	}
	show_player_name();
	clear_from(22);
}

bool file_exist(cptr buf)
{
	FILE *fp = my_fopen(buf, "rb");
	if (!fp) return FALSE;
	my_fclose(fp);
	return TRUE;
}

// ---- Writing ----

// The directory part of a path, so its entries reach the disk too.
static void sync_directory_of(cptr path)
{
	char dir[1024];
	strnfmt(dir, sizeof(dir), "%s", path);
	char *slash = std::strrchr(dir, PATH_SEPC);
	if (!slash) strnfmt(dir, sizeof(dir), ".");
	else *slash = '\0';
	int fd = open(dir[0] ? dir : PATH_SEP, O_RDONLY);
	if (fd < 0) return;
	(void)fsync(fd);
	close(fd);
}

FILE *sf_create(cptr path)
{
	int fd = fd_make(path, 0644);
	if (fd < 0) return nullptr;
	fd_close(fd);
	FILE *fp = my_fopen(path, "wb");
	if (!fp) fd_kill(path);
	return fp;
}

// Writes the whole savefile to a new file at path. Nothing is left behind
// when it fails.
static bool save_player_aux(cptr path)
{
	FILE *fp = sf_create(path);
	if (!fp) return FALSE;
	FILE *old = fff;
	fff = fp;
	static char buffer[1 << 16];
	std::setvbuf(fff, buffer, _IOFBF, sizeof(buffer));
	bz_prep(LS_SAVE);
	bool ok = do_savefile_aux(LS_SAVE);
	bz_done(LS_SAVE);
	if (std::fflush(fff) || std::ferror(fff)) ok = FALSE;
	if (ok && fsync(fileno(fff))) ok = FALSE;
	if (my_fclose(fff)) ok = FALSE;
	fff = old;
	if (!ok) {
		fd_kill(path);
		return FALSE;
	}
	character_saved = TRUE;
	return TRUE;
}

bool save_player(void)
{
	char safe[1100], temp[1100];
	if (!savefile[0]) process_player_base();
	if (panic_save) {
		strnfmt(safe, sizeof(safe), "%s.pnc", savefile);
		fd_kill(safe);
		return save_player_aux(safe);
	}

	strnfmt(safe, sizeof(safe), "%s.new", savefile);
	fd_kill(safe);
	// A save that failed leaves the list of characters alone too.
	if (!save_player_aux(safe)) return FALSE;

	// The previous savefile stays reachable as ".old" until the new one has
	// its name; the rename itself replaces the old file in one step.
	strnfmt(temp, sizeof(temp), "%s.old", savefile);
	if (file_exist(savefile)) {
		fd_kill(temp);
		(void)!link(savefile, temp);
	}
	if (fd_move(safe, savefile)) {
		fd_kill(safe);
		return FALSE;
	}
	sync_directory_of(savefile);
	fd_kill(temp);
	character_loaded = TRUE;
	(void)save_savefile_names();
	return TRUE;
}

// ---- Reading ----

// Reads the version and key at the start of the file.
static bool read_version(cptr path)
{
	FILE *fp = my_fopen(path, "rb");
	if (!fp) return FALSE;
	byte b[5];
	bool ok = std::fread(b, 1, 5, fp) == 5;
	my_fclose(fp);
	if (!ok) return FALSE;
	vernum = (u32b)b[0] | ((u32b)b[1] << 8) | ((u32b)b[2] << 16) | ((u32b)b[3] << 24);
	sf_extra = b[4];
	return TRUE;
}

// Reads the whole file: 0, or the error text.
static cptr rd_savefile(cptr path)
{
	if (!read_version(path)) return "セーブファイルを解析出来ません。";
	sf_note(format("バージョン %lu のセーブファイルをロード中… キー (%d)", (unsigned long)vernum, sf_extra));
	sf_extra = 0;
	if (vernum < 1 || vernum > SAVEFILE_VERSION) {
		sf_note(format("バージョン %lu のセーブファイルは読めません！", (unsigned long)vernum));
		return "セーブファイルを解析出来ません。";
	}
	FILE *old = fff;
	fff = my_fopen(path, "rb");
	if (!fff) {
		fff = old;
		return "セーブファイルを解析出来ません。";
	}
	static char buffer[1 << 16];
	std::setvbuf(fff, buffer, _IOFBF, sizeof(buffer));
	sf_eof = false;
	bz_prep(LS_LOAD);
	bool ok = do_savefile_aux(LS_LOAD);
	bz_done(LS_LOAD);
	if (std::ferror(fff)) ok = FALSE;
	if (sf_eof) {
		sf_note("セーブファイルが途中で切れています！");
		ok = FALSE;
	}
	my_fclose(fff);
	fff = old;
	sf_eof = false;
	if (!ok) return "セーブファイルを解析出来ません。";
	if (!turn) return "セーブファイルが破損しています。";
	return nullptr;
}

// What the start-up set before a savefile was read and a file's options
// block overwrites: put back whole when the file is refused, so that no
// option, window or setting of a refused file stays switched.
struct load_settings {
	u32b options[OPT_PAGE_MAX];
	u32b windows[OPT_WINDOW_MAX];
	byte delay, warn;
	s16b freq;
};

static load_settings settings_now(void)
{
	load_settings k;
	std::memcpy(k.options, option_flag, sizeof(k.options));
	std::memcpy(k.windows, window_flag, sizeof(k.windows));
	k.delay = delay_factor;
	k.warn = hitpoint_warn;
	k.freq = autosave_freq;
	return k;
}

// A refused file leaves nothing of itself: the world is wiped again (the
// options back to their defaults, debug mode off) and the settings are the
// start-up's.
static void forget_refused_file(const load_settings &k)
{
	world_wipe();
	std::memcpy(option_flag, k.options, sizeof(k.options));
	std::memcpy(window_flag, k.windows, sizeof(k.windows));
	delay_factor = k.delay;
	hitpoint_warn = k.warn;
	autosave_freq = k.freq;
}

// The load error is drawn on the top line and waits for a key whatever the
// refused file said of messages: the caller ends the program next.
static void show_load_error(cptr what, cptr path)
{
	bool more = auto_more;
	auto_more = FALSE;
	msg_format("エラー(%s)がバージョン%d.%d.%d 用セーブファイル読み込中に発生。", what, sf_major, sf_minor, sf_patch);
	msg_format("(%s)", path);
	msg_print(nullptr);
	auto_more = more;
}

bool load_player(void)
{
	char panic[1100], prev[1100];
	panicload = FALSE;
	strnfmt(panic, sizeof(panic), "%s.pnc", savefile);
	strnfmt(prev, sizeof(prev), "%s.old", savefile);
	world_wipe();

	if (!savefile[0]) return TRUE;
	bool have_main = file_exist(savefile);
	bool have_old = !have_main && file_exist(prev);
	// Nothing to read yet is a new character, not a fault: it is not
	// greeted with the path of a file it has not made.
	if (!have_main && !have_old && !file_exist(panic)) return TRUE;

	sf_major = 2;
	sf_minor = 8;
	sf_patch = 1;
	if (durnvel_term[0]) {
		term *t = Term;
		Term_activate(durnvel_term[0]);
		Term_clear();
		if (t) Term_activate(t);
	}

	const load_settings before = settings_now();
	cptr what = nullptr;
	cptr path = panic;
	if (file_exist(panic)) {
		panicload = TRUE;
		what = rd_savefile(panic);
		// A broken emergency copy gives way to the savefile itself.
		if (what && (have_main || have_old)) {
			// Whatever it put in place before it failed goes too.
			forget_refused_file(before);
			what = nullptr;
		}
	}
	if (!panicload) {
		path = have_main ? savefile : prev;
		if (!have_main && !have_old) what = "セーブファイルを開けません。";
		else what = rd_savefile(path);
	}

	if (!what && death) {
		death = FALSE;
		// The next character keeps the dead one's world, not its messages.
		message_wipe();
		if (arg_wizard) {
			character_loaded = TRUE;
			return TRUE;
		}
		sf_lives++;
		old_turn = 0;
		turn = 0;
		return TRUE;
	}
	if (!what) {
		character_loaded = TRUE;
		if (p_ptr->chp >= 0) strnfmt(died_from, sizeof(died_from), "(元気に生きている)");
		if (panicload) fd_kill(panic);
		return TRUE;
	}
	forget_refused_file(before);
	show_load_error(what, path);
	return FALSE;
}

// ---- The save command and the emergency exit ----

void do_cmd_save_game(void)
{
	panic_save = 0;
	save_dungeon();
	if (!is_autosave) disturb(1, 0);
	msg_print(nullptr);
	handle_stuff();
	prt("ゲームをセーブしています...", 0, 0);
	Term_fresh();
	strnfmt(died_from, sizeof(died_from), "(セーブ)");
	if (save_player()) prt("ゲームをセーブしています... 完了", 0, 0);
	else prt("ゲームをセーブしています... 失敗！", 0, 0);
	Term_fresh();
	strnfmt(died_from, sizeof(died_from), "(元気に生きている)");
}

void exit_game_panic(void)
{
	if (!character_generated || character_saved) quit("緊急事態");
	msg_flag = FALSE;
	prt("", 0, 0);
	disturb(1, 0);
	// The emergency copy never records a death.
	if (p_ptr->chp < 0) death = FALSE;
	panic_save = 1;
	strnfmt(died_from, sizeof(died_from), "(緊急セーブ)");
	if (!save_player()) quit("緊急セーブ失敗！");
	quit("緊急セーブ成功！");
}
