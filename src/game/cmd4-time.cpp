// The time command: the date and the time of day, and a remark suited to the
// hour drawn from a remark file.
//
// A remark file is read line by line; a line counts only when its second
// character is ':'. "S:hhmm" opens a window of an hour from hhmm, "E:hhmm"
// moves the end of the current window, "D:text" is a remark that may be
// drawn while the time lies inside the current window.
#include "game/cmd4.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/message.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "data/paths.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "player/player.h"

// The calendar's years are counted from this one.
#define YEAR_BASE 2890
// A remark file is read no further than this many lines.
#define TIME_FILE_LINES 10000

namespace {

// A remark file of the file directory, closed however the reader leaves.
struct remark_file {
	FILE *fff = nullptr;
	explicit remark_file(cptr name)
	{
		char path[1024];
		if (!path_build_lib(path, sizeof(path), DURNVEL_DIR_FILE, name)) fff = my_fopen(path, "r");
	}
	~remark_file()
	{
		if (fff) my_fclose(fff);
	}
};

// Each remark that fits the time is drawn with the same chance: the k-th
// candidate replaces the one kept with chance 1 / k.
void draw_remark(FILE *fff, int now, char *remark, size_t size)
{
	int start = 9999, end = -9999;
	int k = 0;
	char buf[1024];
	for (int lines = 0; lines < TIME_FILE_LINES; lines++) {
		errr err = my_fgets(fff, buf, sizeof(buf));
		if (err == 1) break;
		if (err || !buf[0] || buf[0] == '#' || buf[1] != ':') continue;
		switch (buf[0]) {
		case 'S':
			start = std::atoi(buf + 2);
			end = start + 59;
			break;
		case 'E': end = std::atoi(buf + 2); break;
		case 'D':
			if (now < start || now > end) break;
			k++;
			if (!Rand_div(k)) strnfmt(remark, size, "%s", buf + 2);
			break;
		default: break;
		}
	}
}

} // namespace

void do_cmd_time(void)
{
	int day = bst(TIME_DAY, turn);
	int hour = bst(TIME_HOUR, turn);
	int min = bst(TIME_MINUTE, turn);
	int year = bst(TIME_YEAR, turn);
	int now = hour * 100 + min;

	char year_text[20];
	strnfmt(year_text, sizeof(year_text), "%d", year + YEAR_BASE);
	msg_format("現在、第三紀の %s 年、%s です。", year_text, get_month_name(day, wizard, FALSE));

	int dial = hour % 12;
	if (!dial) dial = 12;
	msg_format("時刻は%s%d時%02d分です。", hour <= 11 ? "午前" : "午後", dial, min);

	bool fun = !Rand_div(10) || p_ptr->image;
	remark_file f(fun ? "timefun.txt" : "timenorm.txt");
	if (!f.fff) return;

	char remark[1024];
	strnfmt(remark, sizeof(remark), "%s", "変な時刻だ。");
	draw_remark(f.fff, now, remark, sizeof(remark));
	msg_print(remark);
}
