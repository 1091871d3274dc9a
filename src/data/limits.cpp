// The limits file and the built-in tables installed before any data file.
#include "data/limits.h"
#include "data/init1.h"
#include "data/init2.h"
#include "magic/cmd5.h"
#include "magic/tables.h"
#include "player/player.h"
#include "town/quest.h"

#include "core/hooks.h"
#include "core/z-form.h"
#include "core/message.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "data/prefs.h"
#include "core/z-file.h"
#include "core/z-virt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>


u16b max_towns;
u16b max_real_towns;
u16b max_r_idx;
u16b max_re_idx;
u16b max_k_idx;
u16b max_v_idx;
u16b max_f_idx;
u16b max_a_idx;
u16b max_e_idx;
u16b max_ra_idx;
u16b max_o_idx;
u16b max_m_idx;
u16b max_rp_idx;
u16b max_rmp_idx;
u16b max_c_idx;
u16b max_mc_idx;
s32b max_bg_idx;
u16b max_t_idx;
u16b max_wf_idx;
u16b max_ba_idx;
u16b max_st_idx;
u16b max_set_idx;
u16b max_ow_idx;
u16b max_wild_x;
u16b max_wild_y;
u16b max_d_idx;

// ---- The built-in tables ----

// A cleared array of n entries (room for one at least) that begins with the
// first entries of old, an array of old_n that is freed; new entries are zero.
template <class T>
static T *resize_keeping(T *old, int old_n, int n)
{
	T *fresh = (T *)ralloc_zero(sizeof(T) * (size_t)MAX(n, 1));
	int keep = MIN(n, old_n);
	if (old && keep > 0) memcpy((void *)fresh, (const void *)old, sizeof(T) * (size_t)keep);
	if (old) rnfree(old, sizeof(T) * (size_t)MAX(old_n, 1));
	return fresh;
}

void reinit_powers_type(s16b num)
{
	if (num < 0) num = 0;
	powers_type = resize_keeping(powers_type, power_max, num);
	// The player's flags follow the table; new entries start off.
	p_ptr->powers = resize_keeping(p_ptr->powers, power_max, num);
	power_max = num;
}

void reinit_quests(s16b num)
{
	if (num < 0) num = 0;
	quest = resize_keeping(quest, max_q_idx, num);
	max_q_idx = num;
}

// ---- Limits ----

struct limit_row {
	char letter;
	u16b *u16;
	s32b *s32;
};

static const limit_row limit_rows[] = {
	{ 'T', &max_towns, nullptr },
	{ 't', &max_real_towns, nullptr },
	{ 'R', &max_r_idx, nullptr },
	{ 'r', &max_re_idx, nullptr },
	{ 'K', &max_k_idx, nullptr },
	{ 'V', &max_v_idx, nullptr },
	{ 'F', &max_f_idx, nullptr },
	{ 'A', &max_a_idx, nullptr },
	{ 'E', &max_e_idx, nullptr },
	{ 'Z', &max_ra_idx, nullptr },
	{ 'O', &max_o_idx, nullptr },
	{ 'M', &max_m_idx, nullptr },
	{ 'U', &max_t_idx, nullptr },
	{ 'W', &max_wf_idx, nullptr },
	{ 'B', &max_ba_idx, nullptr },
	{ 'S', &max_st_idx, nullptr },
	{ 's', &max_set_idx, nullptr },
	{ 'N', &max_ow_idx, nullptr },
	{ 'X', &max_wild_x, nullptr },
	{ 'Y', &max_wild_y, nullptr },
	{ 'D', &max_d_idx, nullptr },
	{ 0, nullptr, nullptr },
};

static const limit_row limit_rows_p[] = {
	{ 'R', &max_rp_idx, nullptr },
	{ 'S', &max_rmp_idx, nullptr },
	{ 'C', &max_c_idx, nullptr },
	{ 'M', &max_mc_idx, nullptr },
	{ 'H', nullptr, &max_bg_idx },
	{ 0, nullptr, nullptr },
};

// Splits s in place at ":" or "/" into at most num fields; the last takes the rest.
static int split_fields(char *s, char **field, int num)
{
	int n = 0;
	field[n++] = s;
	while (n < num) {
		char *t = strpbrk(s, ":/");
		if (!t) break;
		*t = '\0';
		s = t + 1;
		field[n++] = s;
	}
	return n;
}

errr process_limit_line(char *buf)
{
	char *zz[3];
	int num = split_fields(buf, zz, 3);
	if (num < 2) return 1;

	const limit_row *rows = limit_rows;
	cptr letter = zz[0];
	cptr value = zz[1];
	if (zz[0][0] == 'P') {
		if (num < 3) return 1;
		rows = limit_rows_p;
		letter = zz[1];
		value = zz[2];
	}
	for (const limit_row *r = rows; r->letter; r++) {
		if (r->letter != letter[0]) continue;
		// Table indices are signed 16-bit everywhere, so no limit may pass 32767.
		long v = strtol(value, nullptr, 10);
		if (v < 0 || v > 32767) return 1;
		if (r->u16) *r->u16 = (u16b)v;
		else *r->s32 = (s32b)v;
		return 0;
	}
	return 0;
}

// Includes of the limits file nest at most this deep.
#define LIMITS_INCLUDE_DEPTH 8

// Reads one limits file, following "%:" includes up to a small depth and at
// most INCLUDE_FILES_MAX of them for the top-level file (counted in
// *includes).
static errr process_limits_file_aux(cptr name, int depth, int *includes)
{
	char path[1024];
	char buf[1024];
	info_path(path, sizeof(path), DURNVEL_DIR_EDIT, name);
	FILE *fp = fopen(path, "r");
	if (!fp) {
		msg_format("%sにファイル%sが存在しません。", path, name);
		return -1;
	}

	errr err = 0;
	int line = -1;
	bool bypass = FALSE;
	while (fgets(buf, sizeof(buf), fp)) {
		line++;
		size_t len = strlen(buf);
		while (len && (buf[len - 1] == '\n' || buf[len - 1] == '\r')) buf[--len] = '\0';
		if (!buf[0] || buf[0] == ' ' || buf[0] == '\t' || buf[0] == '#') continue;
		if (buf[0] == '?' && buf[1] == ':') {
			// Conditions in a limits file can only be plain values: no character exists yet.
			char *s = buf + 2;
			while (*s == ' ') s++;
			bypass = (s[0] == '0' && (s[1] == '\0' || s[1] == ' '));
			continue;
		}
		if (bypass) continue;
		if (buf[0] == '%') {
			// A name from the file stays in the edit directory.
			cptr why = path_refusal(buf + 2);
			if (why) msg_format("ファイル'%s'の%d行: %s", name, line, why);
			else if (depth < LIMITS_INCLUDE_DEPTH && include_allowed(includes, name, line))
				process_limits_file_aux(buf + 2, depth + 1, includes);
			continue;
		}
		if (buf[1] != ':') {
			err = 1;
			break;
		}
		if (buf[0] == 'M') {
			if ((err = process_limit_line(buf + 2)) != 0) break;
		} else if (!strchr("FDNPW", buf[0])) {
			err = 1;
			break;
		}
	}
	if (err) {
		msg_format("ファイル'%s'の%d行でエラー番号%dのエラー.", name, line, err);
		msg_format("'%s'を解析中。", buf);
	}
	fclose(fp);
	return err;
}

errr process_limits_file(cptr name)
{
	int includes = 0;
	return process_limits_file_aux(name, 0, &includes);
}

errr init_misc(void)
{
	if (powers_type) rnfree(powers_type, sizeof(power_type) * (size_t)MAX(power_max, 1));
	if (p_ptr->powers) rnfree(p_ptr->powers, (size_t)MAX(power_max, 1));
	powers_type = nullptr;
	p_ptr->powers = nullptr;
	power_max = 0;
	reinit_powers_type(POWER_MAX_INIT);
	memcpy(powers_type, powers_type_init, sizeof(powers_type_init));

	if (quest) rnfree(quest, sizeof(quest_type) * (size_t)MAX(max_q_idx, 1));
	quest = nullptr;
	max_q_idx = 0;
	reinit_quests(MAX_Q_BUILTIN);
	memcpy((void *)quest, (const void *)quest_init, sizeof(quest_init));

	init_spell_tables();

	process_hooks(HOOK_INIT_GAME, "()");

	process_limits_file("misc.txt");
	return 0;
}
