/*
 * Takes the program from its own location on disk to filled tables. init_stuff derives the lib
 * root, builds the library paths from it and checks them; init_durnvel needs those paths, so it
 * must come after. It then runs the news screen, score file, scripts, table loaders and preference
 * files in a fixed order. Failures in the checks and loaders end the program instead of being
 * returned, so later steps can count on the earlier ones.
 */
#include "data/startup.h"

#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "data/towns.h"
#include "object/randart.h"
#include "player/panel.h"
#include "script/script.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// The library tree

static bool init_is_dir(cptr path)
{
	struct stat st;
	// stat follows symbolic links, so a link to a directory passes.
	return path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void init_stuff_check(void)
{
	// The directories the program cannot run without; dngn and scpt are
	// looked for only when a file in them is wanted.
	cptr dirs[] = {
		DURNVEL_DIR,
		DURNVEL_DIR_APEX,
		DURNVEL_DIR_BONE,
		DURNVEL_DIR_DATA,
		DURNVEL_DIR_EDIT,
		DURNVEL_DIR_FILE,
		DURNVEL_DIR_HELP,
		DURNVEL_DIR_INFO,
		DURNVEL_DIR_NOTE,
		DURNVEL_DIR_SAVE,
		DURNVEL_DIR_PREF,
		DURNVEL_DIR_USER,
		DURNVEL_DIR_XTRA,
		DURNVEL_DIR_CMOV,
	};
	for (cptr d : dirs) {
		// A path that is still null fails the test too; it is swapped for an empty text because %s
		// must not get a null.
		if (!init_is_dir(d)) quit_fmt("必要なディレクトリ[%s]が見あたりません。", d ? d : "");
	}

	char buf[1024];
	path_build(buf, sizeof(buf), DURNVEL_DIR_FILE, "news.txt");
	struct stat st;
	if (stat(buf, &st) != 0 || !S_ISREG(st.st_mode)) quit_fmt("必要なファイル[%s]が見あたりません。", buf);
}

void init_stuff_root(cptr root)
{
	// The check reads the directory globals this call fills, so the order matters.
	init_file_paths(root);
	init_stuff_check();
}

std::string init_program_dir(cptr argv0)
{
	char exe[1024];
	// readlink adds no terminator, hence the byte held back for it.
	ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
	std::string path;
	if (n > 0) {
		exe[n] = '\0';
		path = exe;
	} else if (argv0) {
		path = argv0;
	}
	// Cuts after the last separator: "/opt/game/prog" gives "/opt/game/", while a bare "prog" has
	// none and falls back to the current directory.
	size_t cut = path.rfind(PATH_SEPC);
	if (cut == std::string::npos) return std::string(".") + PATH_SEP;
	return path.substr(0, cut + 1);
}

void init_stuff(cptr argv0)
{
	std::string root = init_program_dir(argv0) + "lib" + PATH_SEP;
	init_stuff_root(root.c_str());
}

void init_check_arg_file(cptr file)
{
	// Null or empty means no file was named, which is no error.
	if (!file || !*file) return;
	struct stat st;
	if (stat(file, &st) != 0) quit_fmt("必要なファイル[%s]が見あたりません。", file);
}

// ---------------------------------------------------------------------------
// The tables

void init_durnvel_aux(cptr why)
{
	plog(why);
	plog("'lib'ディレクトリが存在しないか壊れているようです。");
	plog("ひょっとするとアーカイブが正しく解凍されていないのかもしれません。");
	plog("該当する'README'ファイルを読んで確認してみて下さい。");
	quit("致命的なエラー。");
	// quit does not come back; this keeps the promise if a hook misbehaves
	std::exit(-1);
}

void note(cptr str)
{
	Term_erase(0, 23, 255);
	Term_putstr(20, 23, -1, TERM_WHITE, str);
	// Without this flush the text could stay unseen while the slow step it announces runs.
	Term_fresh();
}

// One data table: its note, its loader, and the last words when it fails.
struct init_step {
	cptr note;
	errr (*load)(void);
	cptr fail;
};

static errr init_sets(void)
{
	// The second pass runs only over a table that loaded; the wrapper lets both fit one row of
	// init_steps.
	errr err = init_set_info();
	if (!err) init_sets_aux();
	return err;
}

// Rows run from top to bottom, so a loader can rely only on the rows above it and on what ran
// before the loop.
static const init_step init_steps[] = {
	{ "[データの初期化中... (プレイヤー)]", init_player_info, "プレイヤーを初期化できません" },
	{ "[データの初期化中... (地形)]", init_f_info, "地形を初期化できません" },
	{ "[データの初期化中... (アイテム)]", init_k_info, "アイテムを初期化できません" },
	{ "[データの初期化中... (アーティファクト)]", init_a_info, "アーティファクトを初期化できません" },
	{ "[データの初期化中... (セット)]", init_sets, "セットを初期化できません" },
	{ "[データの初期化中... (名のあるアイテム)]", init_e_info, "名のあるアイテムを初期化できません" },
	{ "[データの初期化中... (ランダムアーティファクト)]", init_ra_info, "ランダムアーティファクトを初期化できません" },
	{ "[データの初期化中... (モンスター)]", init_r_info, "モンスターを初期化できません" },
	{ "[データの初期化中... (エゴ・モンスター)]", init_re_info, "エゴ・モンスターを初期化できません" },
	{ "[データの初期化中... (ダンジョン種別)]", init_d_info, "ダンジョン種別を初期化できません" },
	{ "[データの初期化中... (行動種別)]", init_ba_info, "行動種別を初期化できません" },
	{ "[データの初期化中... (店主)]", init_ow_info, "店主を初期化できません" },
	{ "[データの初期化中... (店)]", init_st_info, "店を初期化できません" },
	{ "[データの初期化中... (荒野の地形)]", init_wf_info, "荒野の地形を初期化できません" },
	{ "[データの初期化中... (荒野の地図)]", init_wilderness, "荒野の地図を初期化できません" },
	{ "[データの初期化中... (街)]", init_towns, "街を初期化できません" },
	{ "[データの初期化中... (トラップ)]", init_t_info, "トラップを初期化できません" },
	{ "[データの初期化中... (その他)]", init_other, "その他のデータを初期化できません" },
	{ "[データの初期化中... (アロケーション)]", init_alloc, "アロケーション・スタッフ初期化不能" },
};

static void init_show_news(cptr path)
{
	char buf[1024];
	Term_clear();
	FILE *fp = my_fopen(path, "r");
	if (fp) {
		// Rows below the screen are the terminal's to clip; a long news file
		// is still read only to its end.
		int row = 0;
		for (;;) {
			errr r = my_fgets(fp, buf, sizeof(buf));
			// Only a positive result ends the reading; a negative one shows nothing but still uses
			// up its row.
			if (r > 0) break;
			if (!r && row < Term->hgt) display_message(0, row, (int)std::strlen(buf), TERM_WHITE, buf);
			row++;
		}
		my_fclose(fp);
	}
	Term_fresh();
}

void init_durnvel(void)
{
	char buf[1024];

	path_build(buf, sizeof(buf), DURNVEL_DIR_FILE, "news.txt");
	// Opened only to prove it can be read, since init_show_news passes over a file it cannot open.
	int fd = fd_open(buf, O_RDONLY);
	if (fd < 0) init_durnvel_aux(format("'%s'ファイルにアクセスできません!", buf));
	fd_close(fd);

	init_show_news(buf);

	// An existing score file is left exactly as it is.
	path_build(buf, sizeof(buf), DURNVEL_DIR_APEX, "scores.raw");
	fd = fd_open(buf, O_RDONLY);
	if (fd < 0) {
		fd = fd_make(buf, 0644);
		if (fd < 0) init_durnvel_aux(format("'%s'ファイルを作成できません!", buf));
	}
	fd_close(fd);

	note("[変数を初期化しています...(その他)");
	if (init_misc()) quit("その他の変数を初期化できません");

	// Whatever init_misc announced reaches no one; handlers start with the scripts.
	wipe_hooks();

	note("[luaスクリプトを初期化しています。... (lua)]");
	(void)init_lua();

	// The first loader to return nonzero ends the program with its own message.
	for (const init_step &s : init_steps) {
		note(s.note);
		if (s.load()) quit(s.fail);
	}

	build_prob(artifact_names_list);

	note("[ユーザー設定ファイルを初期化しています...]");
	// General files come before system ones and pref before user, so a later file can override an
	// earlier one. Results are dropped because a missing file (-1) or a refused line must not stop
	// the start.
	cptr sys = DURNVEL_SYS ? DURNVEL_SYS : "";
	(void)process_pref_file("pref.prf");
	strnfmt(buf, sizeof(buf), "pref-%s.prf", sys);
	(void)process_pref_file(buf);
	(void)process_pref_file("user.prf");
	strnfmt(buf, sizeof(buf), "user-%s.prf", sys);
	(void)process_pref_file(buf);

	// A main window that changes size shows more or less of the level.
	Term_resized_hook = resize_map;

	note("[初期化終了]");
}

void init_wait_first_key(void)
{
	// This is the row note() writes on, so the last progress text is cleared first.
	Term_erase(0, FIRST_KEY_ROW, 255);
	Term_putstr(FIRST_KEY_COL, FIRST_KEY_ROW, -1, TERM_WHITE, "[何かキーを押してください]");
	Term_fresh();
	(void)inkey();
}
