// The data tables: the loading driver every table shares, the binary caches,
// and the arrays built from the loaded tables.
#include "data/init2.h"
#include "data/init1.h"
#include "data/limits.h"
#include "magic/tables.h"

#include "core/version.h"
#include "core/z-file.h"
#include "core/z-form.h"
#include "core/message.h"
#include "core/z-util.h"
#include "data/paths.h"
#include "core/z-virt.h"
#include "core/option.h"
#include "core/util-deps.h"
#include "monster/monster2.h"
#include "object/object2.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


header *f_head;
feature_kind *f_info;
char *f_name;
char *f_text;

header *k_head;
object_kind *k_info;
char *k_name;
char *k_text;

header *a_head;
artifact_type *a_info;
char *a_name;
char *a_text;

header *set_head;
artifact_set *set_info;
char *set_name;
char *set_text;

header *e_head;
ego_item_type *e_info;
char *e_name;

header *ra_head;
randart_part *ra_info;
randart_gen ra_gen[MAX_RA_GEN];

alloc_row *alloc_kind_table;
u32b alloc_kind_serial;
s16b alloc_kind_size;
alloc_row *alloc_race_table;
s16b alloc_race_size;

// ---- Allocations of the tables, remembered with their sizes for rnfree ----

// Each block is remembered with its own address: a global that someone else
// pointed elsewhere since (a test's or benchmark's own table) is never freed
// as if it were ours, and our block is still released.
struct info_alloc_note {
	void **where;
	void *mem;
	size_t size;
};

#define INFO_MAX_ALLOCS 256
static info_alloc_note info_allocs[INFO_MAX_ALLOCS];

static void info_release(void **where)
{
	for (auto &n : info_allocs) {
		if (n.where == where) {
			if (n.mem) rnfree(n.mem, n.size);
			*where = nullptr;
			n.where = nullptr;
			n.mem = nullptr;
			n.size = 0;
			return;
		}
	}
	// Never made here (a fixed array or nothing): nothing to free.
	*where = nullptr;
}

// A zeroed array of len bytes (at least one) in the global at where.
static void *info_alloc(void **where, size_t len)
{
	info_release(where);
	if (len == 0) len = 1;
	void *mem = ralloc_zero(len);
	for (auto &n : info_allocs) {
		if (!n.where) {
			n.where = where;
			n.mem = mem;
			n.size = len;
			*where = mem;
			return mem;
		}
	}
	core("Too many data table blocks");
}

void info_free_table(const info_table *t)
{
	for (int i = 0; i < t->sections; i++) {
		const info_section *s = &t->sect[i];
		info_release((void **)s->head);
		info_release(s->info);
		if (s->name) info_release((void **)s->name);
		if (s->text) info_release((void **)s->text);
	}
	for (int i = 0; i < t->blocks; i++) {
		const info_block *b = &t->block[i];
		if (b->alloc) info_release(b->alloc);
	}
}

// ---- Headers ----

static void info_prepare_header(header *h, const info_section *s)
{
	memset(h, 0, sizeof(*h));
	h->version_major = VERSION_MAJOR;
	h->version_minor = VERSION_MINOR;
	h->version_patch = VERSION_PATCH;
	h->version_extra = VERSION_EXTRA;
	h->record_count = *s->limit;
	h->record_size = s->record_size;
	h->header_size = sizeof(header);
	h->records_size = (u32b)h->record_count * h->record_size;
}

static void info_make_headers(const info_table *t)
{
	for (int i = 0; i < t->sections; i++) {
		const info_section *s = &t->sect[i];
		header *h = (header *)info_alloc((void **)s->head, sizeof(header));
		info_prepare_header(h, s);
	}
}

// ---- Reading a cache ----

// Exactly n bytes of any record or buffer, through the file package.
static bool fd_read_all(int fd, void *buf, size_t n)
{
	return fd_read(fd, (char *)buf, n) == 0;
}

static bool fd_write_all(int fd, const void *buf, size_t n)
{
	return fd_write(fd, (cptr)buf, n) == 0;
}

// Reads len bytes into a new zeroed block at where, or fails.
static bool info_read_block(int fd, void **where, size_t len)
{
	void *mem = info_alloc(where, len);
	return len == 0 || fd_read_all(fd, mem, len);
}

// A text buffer read from a cache must end with a terminator, so that every
// offset below its size starts a terminated string.
static bool info_buffer_ok(const char *buf, u32b size)
{
	return size >= 1 && buf[size - 1] == '\0';
}

static errr info_read_cache_aux(const info_table *t, int fd)
{
	struct stat st;
	if (fstat(fd, &st) != 0) return -1;
	u64b file_size = (u64b)st.st_size;
	u64b used = 0;

	for (int i = 0; i < t->sections; i++) {
		const info_section *s = &t->sect[i];
		header want, got;
		info_prepare_header(&want, s);
		if (!fd_read_all(fd, &got, sizeof(got))) return -1;
		used += sizeof(got);
		if (memcmp(&want, &got, 16) != 0) return -1;
		// A table without names or texts keeps none in its cache either; every
		// size must fit in what is left of the file before anything is made.
		if (!s->name && got.names_size) return -1;
		if (!s->text && !s->text_unread && got.texts_size) return -1;
		u64b blocks = (u64b)got.records_size + got.names_size + got.texts_size;
		if (used + blocks > file_size) return -1;

		**s->head = got;
		if (!info_read_block(fd, s->info, got.records_size)) return -1;
		if (s->name) {
			if (!info_read_block(fd, (void **)s->name, got.names_size)) return -1;
			if (!info_buffer_ok(*s->name, got.names_size)) return -1;
		}
		if (s->text) {
			if (!info_read_block(fd, (void **)s->text, got.texts_size)) return -1;
			if (!info_buffer_ok(*s->text, got.texts_size)) return -1;
		} else if (got.texts_size) {
			if (lseek(fd, got.texts_size, SEEK_CUR) < 0) return -1;
		}
		used += blocks;
	}

	for (int i = 0; i < t->blocks; i++) {
		const info_block *b = &t->block[i];
		size_t len = b->size();
		if (used + len > file_size) return -1;
		if (b->fixed) {
			if (!fd_read_all(fd, b->fixed, len)) return -1;
		} else if (!info_read_block(fd, b->alloc, len)) {
			return -1;
		}
		used += len;
	}

	// Nothing may follow the last block, and the whole file must have been read.
	if (used != file_size) return -1;
	char extra;
	if (read(fd, &extra, 1) != 0) return -1;

	return t->check ? t->check() : 0;
}

errr info_read_cache(const info_table *t, int fd)
{
	info_free_table(t);
	info_make_headers(t);
	if (info_read_cache_aux(t, fd) == 0) return 0;
	// Leave no half-read table behind.
	info_free_table(t);
	info_make_headers(t);
	for (int i = 0; i < t->blocks; i++) {
		if (t->block[i].fixed) memset(t->block[i].fixed, 0, t->block[i].size());
	}
	return -1;
}

// ---- Writing a cache ----

// The cache is written under a name of this process's own and renamed over
// the old one when whole, so another copy of the game starting at the same
// moment reads either the old cache or the new, never half of one.
static bool info_write_cache(const info_table *t, cptr path)
{
	char tmp[1024];
	strnfmt(tmp, sizeof(tmp), "%s.%ld.new", path, (long)getpid());
	unlink(tmp);
	int fd = open(tmp, O_WRONLY | O_CREAT | O_EXCL, 0644);
	if (fd < 0) return FALSE;

	bool ok = TRUE;
	for (int i = 0; ok && i < t->sections; i++) {
		const info_section *s = &t->sect[i];
		header *h = *s->head;
		ok = fd_write_all(fd, h, sizeof(*h)) && fd_write_all(fd, *s->info, h->records_size);
		if (ok && s->name) ok = fd_write_all(fd, *s->name, h->names_size);
		if (ok && s->text) {
			ok = fd_write_all(fd, *s->text, h->texts_size);
		} else if (ok && h->texts_size) {
			// The texts of a table that keeps none are all empty.
			static const char zeros[256] = { 0 };
			for (u32b left = h->texts_size; ok && left;) {
				u32b n = MIN(left, (u32b)sizeof(zeros));
				ok = fd_write_all(fd, zeros, n);
				left -= n;
			}
		}
	}
	for (int i = 0; ok && i < t->blocks; i++) {
		const info_block *b = &t->block[i];
		ok = fd_write_all(fd, b->fixed ? b->fixed : *b->alloc, b->size());
	}
	if (close(fd) != 0) ok = FALSE;
	if (ok && rename(tmp, path) != 0) ok = FALSE;
	if (!ok) unlink(tmp);
	return ok;
}

// ---- The driver ----

void info_path(char *buf, size_t max, cptr dir, cptr name)
{
	strnfmt(buf, max, "%s%s%s", dir ? dir : "", PATH_SEP, name);
}

errr check_modification_date(int fd, cptr template_file)
{
	char path[1024];
	struct stat txt, raw;
	info_path(path, sizeof(path), DURNVEL_DIR_EDIT, template_file);
	if (stat(path, &txt) != 0) return -1;
	if (fstat(fd, &raw) != 0) return -1;
	if (txt.st_mtim.tv_sec > raw.st_mtim.tv_sec) return -1;
	if (txt.st_mtim.tv_sec == raw.st_mtim.tv_sec && txt.st_mtim.tv_nsec > raw.st_mtim.tv_nsec) return -1;
	return 0;
}

// The line that failed, for the error report.
static char info_line_buf[INFO_LINE_LEN];

static info_result info_load(const info_table *t, bool loud, errr *code)
{
	char raw_path[1024], txt_path[1024];
	info_path(raw_path, sizeof(raw_path), DURNVEL_DIR_DATA, t->raw);
	info_path(txt_path, sizeof(txt_path), DURNVEL_DIR_EDIT, t->txt);
	if (code) *code = 0;

	// Step 1 and 2: a valid cache that is not older than its text is used.
	info_free_table(t);
	info_make_headers(t);
	if (!t->always_parse) {
		int fd = open(raw_path, O_RDONLY);
		if (fd >= 0) {
			bool used = (check_modification_date(fd, t->txt) == 0) && (info_read_cache(t, fd) == 0);
			close(fd);
			if (used) return INFO_FROM_CACHE;
			if (loud) {
				msg_format("欠陥がある、もしくは旧式の '%s' ファイルを無視します。", t->raw);
				msg_print(nullptr);
			}
		}
	}

	// Step 3: parse the text into zeroed scratch tables.
	fake_name_size = FAKE_NAME_SIZE;
	fake_text_size = FAKE_TEXT_SIZE;
	for (int i = 0; i < t->sections; i++) {
		const info_section *s = &t->sect[i];
		info_alloc(s->info, (size_t)(*s->head)->records_size);
		if (s->name) info_alloc((void **)s->name, fake_name_size);
		if (s->text) info_alloc((void **)s->text, fake_text_size);
	}
	for (int i = 0; i < t->blocks; i++) {
		const info_block *b = &t->block[i];
		if (b->fixed) memset(b->fixed, 0, b->size());
		else info_alloc(b->alloc, b->size());
	}

	FILE *fp = fopen(txt_path, "r");
	if (!fp) {
		fake_name_size = fake_text_size = 0;
		info_free_table(t);
		return INFO_NO_TEXT;
	}
	errr err = t->parse(fp, info_line_buf);
	fclose(fp);
	if (err) {
		if (code) *code = err;
		fake_name_size = fake_text_size = 0;
		return INFO_PARSE_FAILED;
	}

	// Step 4: write the new cache; a cache that cannot be written leaves the
	// parsed table in use.
	if (!info_write_cache(t, raw_path)) {
		if (loud) msg_format("'%s'ファイルを書き込めません。", t->raw);
		fake_name_size = fake_text_size = 0;
		return INFO_PARSED_ONLY;
	}

	// Steps 5 and 6: throw the parsed table away and read it back.
	fake_name_size = fake_text_size = 0;
	int fd = open(raw_path, O_RDONLY);
	if (fd < 0) {
		info_free_table(t);
		return INFO_NO_CACHE;
	}
	err = info_read_cache(t, fd);
	close(fd);
	if (err) return INFO_BAD_CACHE;
	return INFO_REBUILT;
}

void info_report_error(const info_table *t, errr code)
{
	cptr name = (code > 0 && code < PARSE_ERROR_MAX) ? err_str[code] : "未知の";
	if (t->code_in_message)
		msg_format("'%s'ファイルの %d 行目にエラー %d。", t->txt, error_line, code);
	else
		msg_format("'%s'ファイルの %d 行目にエラー。", t->txt, error_line);
	msg_format("レコード %d は '%s' エラーがあります。", error_idx, name);
	// The frame's copy is the failing line whole when the cut-up buffer starts it.
	bool whole = !strncmp(info_last_line, info_line_buf, strlen(info_line_buf));
	msg_format("構文 '%s'。", whole ? info_last_line : info_line_buf);
	msg_print(nullptr);
}

info_result init_info_quiet(const info_table *t, errr *code)
{
	return info_load(t, FALSE, code);
}

errr init_info(const info_table *t)
{
	errr code = 0;
	switch (info_load(t, TRUE, &code)) {
	case INFO_FROM_CACHE:
	case INFO_REBUILT:
	case INFO_PARSED_ONLY:
		return 0;
	case INFO_NO_TEXT:
		if (t->open_msg) quit(t->open_msg);
		quit_fmt("'%s'ファイルをオープンできません。", t->txt);
	case INFO_PARSE_FAILED:
		info_report_error(t, code);
		quit_fmt("'%s'ファイルにエラー", t->txt);
	case INFO_NO_CACHE:
		if (t->load_msg) quit(t->load_msg);
		quit_fmt("'%s'ファイルをロードできません。", t->raw);
	case INFO_BAD_CACHE:
		if (t->parse_msg) quit(t->parse_msg);
		quit_fmt("'%s'ファイルを解析できません。", t->raw);
	}
	return 0;
}

// ---- Checks of tables read from a cache ----

static errr f_check(void)
{
	for (int i = 0; i < f_head->record_count; i++) {
		const feature_kind *f = &f_info[i];
		INFO_CHECK(info_offset_ok(f->name, f_head->names_size) && info_offset_ok(f->jname, f_head->names_size));
		INFO_CHECK(info_offset_ok(f->text, f_head->texts_size) && info_offset_ok(f->tunnel, f_head->texts_size) &&
		    info_offset_ok(f->block, f_head->texts_size));
		INFO_CHECK(f->mimic < f_head->record_count);
		for (int j = 0; j < 4; j++) INFO_CHECK(f->effect_type[j] >= 0 && f->effect_type[j] < MAX_GF);
	}
	return 0;
}

static errr k_check(void)
{
	for (int i = 0; i < k_head->record_count; i++) {
		const object_kind *k = &k_info[i];
		INFO_CHECK(info_offset_ok(k->name, k_head->names_size) && info_offset_ok(k->jname, k_head->names_size));
		INFO_CHECK(info_offset_ok(k->text, k_head->texts_size));
		INFO_CHECK(k->power >= -1 && k->power < power_max);
		for (int j = 0; j < 4; j++) INFO_CHECK(k->locale[j] < 128);
	}
	return 0;
}

static errr a_check(void)
{
	for (int i = 0; i < a_head->record_count; i++) {
		const artifact_type *a = &a_info[i];
		INFO_CHECK(info_offset_ok(a->name, a_head->names_size) && info_offset_ok(a->jname, a_head->names_size));
		INFO_CHECK(info_offset_ok(a->text, a_head->texts_size));
		INFO_CHECK(a->power >= -1 && a->power < power_max);
	}
	return 0;
}

static errr set_check(void)
{
	for (int i = 0; i < set_head->record_count; i++) {
		const artifact_set *s = &set_info[i];
		INFO_CHECK(info_offset_ok(s->name, set_head->names_size) && info_offset_ok(s->jname, set_head->names_size));
		INFO_CHECK(info_offset_ok(s->text, set_head->texts_size));
		INFO_CHECK(s->num <= MAX_SET_PARTS);
		for (int j = 0; j < s->num; j++) INFO_CHECK(s->arts[j].a_idx >= 0 && s->arts[j].a_idx < max_a_idx);
	}
	return 0;
}

static errr e_check(void)
{
	for (int i = 0; i < e_head->record_count; i++) {
		const ego_item_type *e = &e_info[i];
		INFO_CHECK(info_offset_ok(e->name, e_head->names_size) && info_offset_ok(e->jname, e_head->names_size));
		INFO_CHECK(e->text == 0);
		INFO_CHECK(e->power >= -1 && e->power < power_max);
	}
	return 0;
}

static errr ra_check(void)
{
	for (int i = 0; i < ra_head->record_count; i++) INFO_CHECK(ra_info[i].power >= -1 && ra_info[i].power < power_max);
	return 0;
}

// ---- The tables ----

static size_t ra_gen_size(void)
{
	return sizeof(ra_gen);
}

#define SECTION(prefix, limit, type, name, text, unread) \
	{ \
		(header **)&prefix##_head, &limit, (u16b)sizeof(type), (void **)&prefix##_info, name, text, unread \
	}

const info_table f_info_table = {
	"f_info.txt",
	"f_info.raw",
	1,
	{ SECTION(f, max_f_idx, feature_kind, &f_name, &f_text, FALSE) },
	0,
	{},
	init_f_info_txt,
	f_check,
	FALSE,
	"Cannot open 'f_info.txt' file.",
	nullptr,
	nullptr,
	FALSE,
};

const info_table k_info_table = {
	"k_info.txt",
	"k_info.raw",
	1,
	{ SECTION(k, max_k_idx, object_kind, &k_name, &k_text, FALSE) },
	0,
	{},
	init_k_info_txt,
	k_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table a_info_table = {
	"a_info.txt",
	"a_info.raw",
	1,
	{ SECTION(a, max_a_idx, artifact_type, &a_name, &a_text, FALSE) },
	0,
	{},
	init_a_info_txt,
	a_check,
	TRUE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table set_info_table = {
	"set_info.txt",
	"set_info.raw",
	1,
	{ SECTION(set, max_set_idx, artifact_set, &set_name, &set_text, FALSE) },
	0,
	{},
	init_set_info_txt,
	set_check,
	TRUE,
	"Cannot open 'set_info.txt' file.",
	nullptr,
	nullptr,
	FALSE,
};

const info_table e_info_table = {
	"e_info.txt",
	"e_info.raw",
	1,
	{ SECTION(e, max_e_idx, ego_item_type, &e_name, nullptr, TRUE) },
	0,
	{},
	init_e_info_txt,
	e_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

const info_table ra_info_table = {
	"ra_info.txt",
	"ra_info.raw",
	1,
	{ SECTION(ra, max_ra_idx, randart_part, nullptr, nullptr, FALSE) },
	1,
	{ { ra_gen, nullptr, ra_gen_size } },
	init_ra_info_txt,
	ra_check,
	FALSE,
	nullptr,
	nullptr,
	nullptr,
	FALSE,
};

errr init_f_info(void) { return init_info(&f_info_table); }
errr init_k_info(void) { return init_info(&k_info_table); }
errr init_a_info(void) { return init_info(&a_info_table); }
errr init_set_info(void) { return init_info(&set_info_table); }
errr init_e_info(void) { return init_info(&e_info_table); }
errr init_ra_info(void) { return init_info(&ra_info_table); }

errr init_f_info_raw(int fd) { return info_read_cache(&f_info_table, fd); }
errr init_k_info_raw(int fd) { return info_read_cache(&k_info_table, fd); }
errr init_a_info_raw(int fd) { return info_read_cache(&a_info_table, fd); }
errr init_set_info_raw(int fd) { return info_read_cache(&set_info_table, fd); }
errr init_e_info_raw(int fd) { return info_read_cache(&e_info_table, fd); }
errr init_ra_info_raw(int fd) { return info_read_cache(&ra_info_table, fd); }

// ---- Arrays built from the tables ----

void init_sets_aux(void)
{
	if (!a_info || !set_info) return;
	for (int i = 0; i < max_a_idx; i++) a_info[i].set = -1;
	for (int i = 0; i < max_set_idx; i++) {
		for (int j = 0; j < set_info[i].num; j++) {
			int a = set_info[i].arts[j].a_idx;
			if (a >= 0 && a < max_a_idx) a_info[a].set = (s16b)i;
		}
	}
}

#define ALLOC_LEVELS 128

errr init_alloc(void)
{
	s16b num[ALLOC_LEVELS] = { 0 };
	s16b aux[ALLOC_LEVELS] = { 0 };

	alloc_kind_size = 0;
	for (int i = 1; i < max_k_idx; i++) {
		for (int j = 0; j < 4; j++) {
			if (!k_info[i].chance[j]) continue;
			alloc_kind_size++;
			num[k_info[i].locale[j]]++;
		}
	}
	for (int i = 1; i < ALLOC_LEVELS; i++) num[i] += num[i - 1];
	if (!num[0]) quit("町のアイテムがない！");

	info_alloc((void **)&alloc_kind_table, (size_t)alloc_kind_size * sizeof(alloc_row));
	alloc_kind_serial++;
	for (int i = 1; i < max_k_idx; i++) {
		for (int j = 0; j < 4; j++) {
			if (!k_info[i].chance[j]) continue;
			int x = k_info[i].locale[j];
			int p = 100 / k_info[i].chance[j];
			int y = (x > 0) ? num[x - 1] : 0;
			int z = y + aux[x];
			alloc_row *row = &alloc_kind_table[z];
			row->index = (s16b)i;
			row->level = (byte)x;
			row->prob_base = row->prob_allowed = row->prob_final = (byte)p;
			aux[x]++;
		}
	}

	// ---- monster races ----
	// The last race is the player ghost and never drawn.
	memset(num, 0, sizeof(num));
	memset(aux, 0, sizeof(aux));
	alloc_race_size = 0;
	for (int i = 1; i < max_r_idx - 1; i++) {
		if (!r_info[i].rarity) continue;
		alloc_race_size++;
		num[r_info[i].level]++;
	}
	for (int i = 1; i < ALLOC_LEVELS; i++) num[i] += num[i - 1];
	if (!num[0]) quit("町のモンスターがない！");

	info_alloc((void **)&alloc_race_table, (size_t)alloc_race_size * sizeof(alloc_row));
	for (int i = 1; i < max_r_idx - 1; i++) {
		if (!r_info[i].rarity) continue;
		int x = r_info[i].level;
		int y = (x > 0) ? num[x - 1] : 0;
		alloc_row *row = &alloc_race_table[y + aux[x]];
		row->index = (s16b)i;
		row->level = (byte)x;
		row->prob_base = row->prob_allowed = row->prob_final = (byte)(100 / r_info[i].rarity);
		aux[x]++;
	}
	// ---- end ----

	return 0;
}

byte *m_allow_special;
byte *k_allow_special;
byte *a_allow_special;
s16b *max_dlv;
byte **special_lvl;

errr init_other(void)
{
	info_alloc((void **)&m_allow_special, max_r_idx);
	info_alloc((void **)&k_allow_special, max_k_idx);
	info_alloc((void **)&a_allow_special, max_a_idx);
	info_alloc((void **)&o_list, sizeof(object_type) * max_o_idx);
	info_alloc((void **)&m_list, sizeof(monster_type) * max_m_idx);
	info_alloc((void **)&km_list, sizeof(monster_type) * max_m_idx);
	info_alloc((void **)&max_dlv, sizeof(s16b) * max_d_idx);
	static byte *special_rows[MAX_SPECIAL_DEPTH];
	static byte *special_block;
	info_alloc((void **)&special_block, (size_t)MAX_SPECIAL_DEPTH * MAX(max_d_idx, 1));
	for (int y = 0; y < MAX_SPECIAL_DEPTH; y++) special_rows[y] = special_block + (size_t)y * MAX(max_d_idx, 1);
	special_lvl = special_rows;

	// The words of the feelings and the sale mark always get numbers 1 to 10.
	static cptr const first_quarks[10] = {
		"呪われている",
		"壊れている",
		"並",
		"上質",
		"高級品",
		"無価値",
		"特別製",
		"恐ろしい",
		"呪いなし",
		"売出中",
	};
	for (cptr q : first_quarks) quark_add(q);

	for (int i = 0; option_info[i].desc; i++) {
		const option_row *o = &option_info[i];
		if (!o->var || o->page >= OPT_PAGE_MAX || o->bit >= 32) continue;
		u32b bit = 1UL << o->bit;
		option_mask[o->page] |= bit;
		if (o->norm) option_flag[o->page] |= bit;
		else option_flag[o->page] &= ~bit;
	}

	u32b mask = 0;
	for (int i = 0; i < 32; i++) {
		if (window_flag_desc[i] && window_flag_desc[i][0]) mask |= (1UL << i);
	}
	for (int j = 0; j < OPT_WINDOW_MAX; j++) window_mask[j] = mask;

	// The pack, its overflow slot and the equipment.
	info_alloc((void **)&inventory, sizeof(object_type) * INVEN_TOTAL);
	return 0;
}
