// The command line of the '#' key: a typed word runs a row of the command
// table (its help, the chat, the game time, the HTML screen dump). The line
// editor completes the words of the same table on Tab.
//
// The typed text only ever meets strcmp and a "%s": it never becomes a
// format or a file name.
#include "game/cmd3.h"

#include <cstdio>
#include <cstring>

#include "core/message.h"
#include "core/util.h"
#include "core/z-file.h"
#include "core/z-term.h"
#include "game/cmd4.h"
#include "persist/files.h"

namespace {

// The chat words go through the core's hooks: game code never reaches the
// chat client itself.
void cli_chat_connect(void)
{
	if (chat_connect_hook) chat_connect_hook();
}

void cli_chat_say(void)
{
	if (chat_say_hook) chat_say_hook();
}

void cli_chat_disconnect(void)
{
	if (chat_disconnect_hook) chat_disconnect_hook();
}

// The rows in order. "D" stands twice: the first row that matches wins, so
// the HTML dump answers only to its long word.
cli_comm cli_rows[] = {
	{ "?", "help", "このヘルプを表示する", do_cmd_cli_help },
	{ "C", "irc_on", "IRCに接続する。", cli_chat_connect },
	{ ":", "irc_say", "IRCで話す。", cli_chat_say },
	{ "D", "irc_off", "IRCから切断する。", cli_chat_disconnect },
	{ "T", "time", "ゲーム内の時間を表示する", do_cmd_time },
	{ "D", "html-dump", "現在の画面をhtml形式で保存する", do_cmd_html_dump },
	{ nullptr, nullptr, nullptr, nullptr },
};

// The longest command line read.
#define CLI_LINE 30

} // namespace

cli_comm *cli_info = cli_rows;

bool get_string_cli(cptr prompt, char *buf, int len)
{
	msg_print(nullptr);
	prt(prompt, 0, 0);
	askfor_aux_complete = TRUE;
	bool res = askfor_aux(buf, len);
	askfor_aux_complete = FALSE;
	prt("", 0, 0);
	return res;
}

void do_cmd_cli(void)
{
	char buff[CLI_LINE + 1] = "";
	if (!get_string_cli("コマンド: ", buff, sizeof(buff))) return;

	for (const cli_comm *c = cli_info; c && c->comm; c++) {
		if (!std::strcmp(buff, c->comm) || (c->alias && !std::strcmp(buff, c->alias))) {
			if (c->func) c->func();
			return;
		}
	}
	msg_format("そのようなコマンドはありません: %s", buff);
}

void do_cmd_cli_help(void)
{
	char file_name[1024];
	FILE *fff = nullptr;
	if (!path_temp(file_name, sizeof(file_name))) {
		fff = my_fopen(file_name, "w");
		if (!fff) (void)fd_kill(file_name);
	}
	if (!fff) {
		msg_print("ヘルプの一時ファイルを作れません。");
		return;
	}
	for (const cli_comm *c = cli_info; c && c->comm; c++)
		std::fprintf(fff, "[[[[[G%s]/[[[[[G%s]   %s\n", c->comm, c->alias ? c->alias : "", c->descrip ? c->descrip : "");
	my_fclose(fff);

	character_icky = TRUE;
	Term_save();
	(void)show_file(file_name, "コマンドライン・ヘルプ", 0, 0);
	Term_load();
	character_icky = FALSE;
	(void)fd_kill(file_name);
}
