// Event hooks: the registry of handlers and the dispatcher.
#include "core/hooks.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/japanese.h"
#include "core/z-virt.h"
#include "core/message.h"
#include "core/util-deps.h"

hook_record *hooks_heads[MAX_HOOKS];
hook_cell param_pile[MAX_HOOK_ARGS];
int get_next_arg_pos;
int get_next_arg_pile_pos;
s32b process_hooks_restart;
hook_cell process_hooks_return[MAX_HOOK_RETURN];

// How many argument cells of param_pile the call in progress filled.
static int param_pile_count;

// Every registration gets the next serial, so a list (newest first) runs
// from high serials to low ones; the dispatcher relies on that order.
static u64b hook_serial_next = 1;

// Bumped by every change of any list, so a dispatch in progress notices a
// change made by a handler even when the handler forgot to say so.
static u64b hook_list_changes;

static char hook_return_texts[MAX_HOOK_RETURN][HOOK_RETURN_TEXT];

// The registry's own messages (the handler list, a record of unknown kind).
static void hook_msg_format(cptr fmt, ...)
{
	char buf[256];
	va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(buf, sizeof(buf), fmt, ap);
	va_end(ap);
	msg_print(buf);
}

static bool hook_index_ok(int h_idx)
{
	return h_idx >= 0 && h_idx < MAX_HOOKS;
}

// Copies a name, cut so that it fits with its terminator and never ends in
// half of a double-byte character.
static void hook_copy_name(char *dst, cptr src)
{
	size_t n = 0;
	if (src) {
		while (src[n] && n < HOOK_NAME_LEN - 1) {
			if (iskanji(src[n])) {
				if (!src[n + 1] || n + 2 > HOOK_NAME_LEN - 1) break;
				n += 2;
			} else {
				n++;
			}
		}
		std::memcpy(dst, src, n);
	}
	dst[n] = '\0';
}

static void hook_free(hook_record *h)
{
	rnfree(h, sizeof(hook_record));
}

void wipe_hooks()
{
	// Nothing may keep a record past this point, so the records are
	// released rather than dropped.
	for (int i = 0; i < MAX_HOOKS; i++) {
		hook_record *h = hooks_heads[i];
		hooks_heads[i] = nullptr;
		while (h) {
			hook_record *next = h->next;
			hook_free(h);
			h = next;
		}
	}
	hook_list_changes++;
}

void init_hooks()
{
	init_quest_hooks();
}

hook_record *add_hook(int h_idx, hook_func hook, cptr name)
{
	if (!hook_index_ok(h_idx)) return nullptr;

	char cut[HOOK_NAME_LEN];
	hook_copy_name(cut, name);
	for (hook_record *h = hooks_heads[h_idx]; h; h = h->next) {
		if (!std::strcmp(h->name, cut)) return h;
	}

	hook_record *h = (hook_record *)ralloc(sizeof(hook_record));
	std::memset(h, 0, sizeof(hook_record));
	h->fn = hook;
	std::memcpy(h->name, cut, sizeof(cut));
	h->type = HOOK_TYPE_C;
	h->serial = hook_serial_next++;
	h->next = hooks_heads[h_idx];
	hooks_heads[h_idx] = h;
	hook_list_changes++;
	return h;
}

void add_hook_script(int h_idx, cptr script, cptr name)
{
	hook_record *h = add_hook(h_idx, nullptr, name);
	if (!h) return;
	hook_copy_name(h->script, script);
	h->type = HOOK_TYPE_LUA;
	// A handler that turned from C into script is still the same record;
	// its place in the list and its serial stay.
	h->fn = nullptr;
}

static void hook_unlink(int h_idx, hook_record *prev, hook_record *h)
{
	if (prev) prev->next = h->next;
	else hooks_heads[h_idx] = h->next;
	hook_free(h);
	hook_list_changes++;
}

void del_hook(int h_idx, hook_func hook)
{
	if (!hook_index_ok(h_idx) || !hook) return;
	hook_record *prev = nullptr;
	for (hook_record *h = hooks_heads[h_idx]; h; prev = h, h = h->next) {
		if (h->type == HOOK_TYPE_C && h->fn == hook) {
			hook_unlink(h_idx, prev, h);
			return;
		}
	}
}

void del_hook_name(int h_idx, cptr name)
{
	if (!hook_index_ok(h_idx)) return;
	char cut[HOOK_NAME_LEN];
	hook_copy_name(cut, name);
	hook_record *prev = nullptr;
	for (hook_record *h = hooks_heads[h_idx]; h; prev = h, h = h->next) {
		if (!std::strcmp(h->name, cut)) {
			hook_unlink(h_idx, prev, h);
			return;
		}
	}
}

bool check_hook(int h_idx)
{
	return hook_index_ok(h_idx) && hooks_heads[h_idx] != nullptr;
}

void dump_hooks()
{
	for (int i = 0; i < MAX_HOOKS; i++) {
		for (hook_record *h = hooks_heads[i]; h; h = h->next) {
			hook_msg_format("%s(%s)", h->name, (h->type == HOOK_TYPE_C) ? "C" : "Lua");
		}
	}
}

void hook_return_text(int slot, cptr text, size_t len)
{
	if (slot < 0 || slot >= MAX_HOOK_RETURN) return;
	char *buf = hook_return_texts[slot];
	if (!text) {
		process_hooks_return[slot] = 0;
		return;
	}
	// Cut a long text on a character boundary.
	size_t n = 0;
	while (n < len && n < HOOK_RETURN_TEXT - 1) {
		size_t w = (iskanji(text[n]) && n + 1 < len) ? 2 : 1;
		if (n + w > HOOK_RETURN_TEXT - 1) break;
		n += w;
	}
	std::memcpy(buf, text, n);
	buf[n] = '\0';
	process_hooks_return[slot] = (hook_cell)buf;
}

// Reads the arguments a format names into cells; returns how many.
static int hook_collect_args(cptr fmt, va_list ap, hook_cell *cells)
{
	int n = 0;
	for (cptr p = fmt; p && *p && n < MAX_HOOK_ARGS; p++) {
		switch (*p) {
		case 'd':
		case 'l':
			cells[n++] = (hook_cell)(s32b)va_arg(ap, int);
			break;
		case 's':
			cells[n++] = (hook_cell)va_arg(ap, cptr);
			break;
		case 'O':
			cells[n++] = (hook_cell)va_arg(ap, object_type *);
			break;
		default:
			break;
		}
	}
	return n;
}

// The first record of the list whose serial lies below `bound`, that is the
// newest record not yet offered this event.
static hook_record *hook_seek(int h_idx, u64b bound)
{
	hook_record *h = hooks_heads[h_idx];
	while (h && h->serial >= bound) h = h->next;
	return h;
}

// Offers one event to the handlers of a hook type, newest first.
//
// A handler may add or remove handlers of the list it runs in. Rather than
// starting the list again (which would offer the event twice to a handler
// that already answered FALSE, and could go on for ever), the dispatcher
// remembers the serial of the last handler it called and, after any change,
// goes on with the newest record below that serial. So each handler sees one
// event at most once, a handler added during the event first sees the next
// one, and no pointer is followed into a record that may have been freed.
static bool vprocess_hooks_return(int h_idx, cptr ret, cptr fmt, va_list ap)
{
	if (!hook_index_ok(h_idx)) return false;

	hook_cell args[MAX_HOOK_ARGS];
	int nargs = hook_collect_args(fmt, ap, args);

	// A nested event must leave the outer handler's arguments alone.
	hook_cell saved_pile[MAX_HOOK_ARGS];
	std::memcpy(saved_pile, param_pile, sizeof(param_pile));
	int saved_count = param_pile_count;
	int saved_pos = get_next_arg_pos;
	int saved_pile_pos = get_next_arg_pile_pos;

	if (ret) {
		int nret = MIN((int)std::strlen(ret), MAX_HOOK_RETURN);
		for (int j = 0; j < nret; j++) process_hooks_return[j] = 0;
	}

	bool answer = false;
	u64b bound = hook_serial_next;
	hook_record *h = hook_seek(h_idx, bound);
	while (h) {
		u64b changes = hook_list_changes;
		bound = h->serial;

		switch (h->type) {
		case HOOK_TYPE_C:
			std::memcpy(param_pile, args, sizeof(hook_cell) * nargs);
			param_pile_count = nargs;
			get_next_arg_pos = 0;
			get_next_arg_pile_pos = 0;
			answer = h->fn && h->fn(fmt);
			break;
		case HOOK_TYPE_LUA:
			answer = script_call_hook(h->script, fmt, args, nargs, ret);
			break;
		default:
			hook_msg_format("Unkown hook type %d, name %s", (int)h->type, h->name);
			answer = false;
			break;
		}
		if (answer) break;

		if (process_hooks_restart || changes != hook_list_changes) {
			process_hooks_restart = 0;
			h = hook_seek(h_idx, bound);
		} else {
			h = h->next;
		}
	}

	std::memcpy(param_pile, saved_pile, sizeof(param_pile));
	param_pile_count = saved_count;
	get_next_arg_pos = saved_pos;
	get_next_arg_pile_pos = saved_pile_pos;
	return answer;
}

bool process_hooks(int h_idx, cptr fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	bool answer = vprocess_hooks_return(h_idx, nullptr, fmt, ap);
	va_end(ap);
	return answer;
}

bool process_hooks_ret(int h_idx, cptr ret, cptr fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	bool answer = vprocess_hooks_return(h_idx, ret, fmt, ap);
	va_end(ap);
	return answer;
}

// Walks the format to the next argument letter in `want`; the cells of the
// arguments passed over are skipped too, so a reader never hands out a cell
// of another kind. At ")" or the end of the format the reader stays put.
static bool hook_next_cell(cptr fmt, cptr want, hook_cell *cell)
{
	if (!fmt || get_next_arg_pos < 0) return false;
	int len = (int)std::strlen(fmt);
	while (get_next_arg_pos < len) {
		char c = fmt[get_next_arg_pos];
		if (c == ')') return false;
		get_next_arg_pos++;
		if (c != 'd' && c != 'l' && c != 's' && c != 'O') continue;
		int pos = get_next_arg_pile_pos++;
		if (!std::strchr(want, c)) continue;
		*cell = (pos >= 0 && pos < param_pile_count) ? param_pile[pos] : 0;
		return true;
	}
	return false;
}

s32b get_next_arg(cptr fmt)
{
	hook_cell cell = 0;
	if (!hook_next_cell(fmt, "dl", &cell)) return 0;
	return (s32b)cell;
}

cptr get_next_arg_str(cptr fmt)
{
	hook_cell cell = 0;
	if (!hook_next_cell(fmt, "s", &cell)) return nullptr;
	return (cptr)cell;
}

object_type *get_next_arg_obj(cptr fmt)
{
	hook_cell cell = 0;
	if (!hook_next_cell(fmt, "O", &cell)) return nullptr;
	return (object_type *)cell;
}
