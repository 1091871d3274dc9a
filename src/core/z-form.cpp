#include "core/z-form.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/japanese.h"
#include "core/z-util.h"
#include "core/z-virt.h"

// The directives are checked by hand below; the C library only ever sees one checked
// directive at a time, with the argument type that directive calls for.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

size_t vstrnfmt_aux_dflt(char *buf, size_t max, cptr, void *arg)
{
	if (!max) return 0;
	int len = std::snprintf(buf, max, "<<%p>>", arg);
	if (len < 0) {
		buf[0] = '\0';
		return 0;
	}
	return (static_cast<size_t>(len) < max) ? static_cast<size_t>(len) : max - 1;
}

vstrnfmt_aux_func vstrnfmt_aux = vstrnfmt_aux_dflt;

// Longest private directive and the size of one expansion.
#define FMT_AUX_MAX 100
#define FMT_TMP_SIZE 1024

// Copies text into buf from position n on, whole characters only, while room remains.
// Returns false when something had to be left out.
static bool fmt_append(char *buf, size_t max, size_t &n, cptr text)
{
	for (cptr s = text; *s;) {
		// A lead byte whose partner was cut off goes with it.
		if (iskanji(*s) && !s[1]) break;
		size_t w = iskanji(*s) ? 2 : 1;
		if (n + w > max - 1) return false;
		for (size_t i = 0; i < w; i++) buf[n++] = *s++;
	}
	return true;
}

// Checks a collected directive ("%" with its flags, width and precision, no
// type yet) and cuts its width and precision to what the piece buffer can
// hold, so the C library never pads for ever; positional arguments ("$")
// and anything else are refused.
static bool fmt_fit_directive(char *aux, size_t *q, long limit)
{
	aux[*q] = '\0';
	size_t i = 1;
	std::string out = "%";
	while (aux[i] && std::strchr("-+ #0", aux[i])) out += aux[i++];
	auto number = [&](long *v) {
		*v = -1;
		while (aux[i] >= '0' && aux[i] <= '9') {
			if (*v < 0) *v = 0;
			if (*v <= limit) *v = *v * 10 + (aux[i] - '0');
			i++;
		}
	};
	long width, prec = -1;
	number(&width);
	if (width >= 0) out += std::to_string(MIN(width, limit));
	if (aux[i] == '.') {
		i++;
		// A negative precision from "*" means none, as in the C library.
		if (aux[i] == '-') {
			i++;
			number(&prec);
			prec = -2;
		} else {
			number(&prec);
			out += '.';
			if (prec >= 0) out += std::to_string(MIN(prec, limit));
		}
	}
	if (aux[i]) return false;
	if (out.size() > FMT_AUX_MAX) return false;
	std::memcpy(aux, out.c_str(), out.size() + 1);
	*q = out.size();
	return true;
}

// The engine; *cut tells whether the output ran out of room.
static size_t vstrnfmt_cut(char *buf, size_t max, cptr fmt, va_list vp, bool *cut)
{
	*cut = false;
	if (!max) max = 32767;
	if (!fmt) fmt = "";

	size_t n = 0;
	char aux[FMT_AUX_MAX + 16];
	char tmp[FMT_TMP_SIZE];

	while (*fmt) {
		if (n >= max - 1) {
			*cut = true;
			break;
		}

		if (*fmt != '%') {
			size_t w = jchar_len(fmt);
			if (n + w > max - 1) {
				*cut = true;
				break;
			}
			for (size_t i = 0; i < w; i++) buf[n++] = *fmt++;
			continue;
		}

		fmt++;

		if (*fmt == '%') {
			buf[n++] = '%';
			fmt++;
			continue;
		}

		if (*fmt == 'n') {
			int *where = va_arg(vp, int *);
			*where = static_cast<int>(n);
			fmt++;
			continue;
		}

		if (*fmt == 'r') {
			vstrnfmt_aux = va_arg(vp, vstrnfmt_aux_func);
			fmt++;
			continue;
		}

		// Collect the directive up to its type letter.
		size_t q = 0;
		int longs = 0;
		bool do_cap = false;
		aux[q++] = '%';
		while (true) {
			char c = *fmt;
			if (!c) goto fail;
			if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
				if (c == 'L') goto fail;
				if (c != 'l') break;
				if (++longs > 2) goto fail;
				fmt++;
				continue;
			}
			if (c == '*') {
				int arg = va_arg(vp, int);
				int w = std::snprintf(aux + q, sizeof(aux) - q, "%d", arg);
				if (w < 0 || q + static_cast<size_t>(w) > FMT_AUX_MAX) goto fail;
				q += static_cast<size_t>(w);
			} else if (c == '^') {
				do_cap = true;
			} else {
				if (q >= FMT_AUX_MAX) goto fail;
				aux[q++] = c;
			}
			fmt++;
		}

		if (!fmt_fit_directive(aux, &q, FMT_TMP_SIZE - 1)) goto fail;

		{
			char type = *fmt++;
			tmp[0] = '\0';

			switch (type) {
			case 'e':
			case 'E':
			case 'f':
			case 'g':
			case 'G': {
				double arg = va_arg(vp, double);
				aux[q++] = type;
				aux[q] = '\0';
				std::snprintf(tmp, sizeof(tmp), aux, arg);
				break;
			}
			case 'd':
			case 'i':
			case 'o':
			case 'u':
			case 'x':
			case 'X': {
				for (int i = 0; i < longs; i++) aux[q++] = 'l';
				aux[q++] = type;
				aux[q] = '\0';
				if (longs == 2) std::snprintf(tmp, sizeof(tmp), aux, va_arg(vp, long long));
				else if (longs == 1) std::snprintf(tmp, sizeof(tmp), aux, va_arg(vp, long));
				else std::snprintf(tmp, sizeof(tmp), aux, va_arg(vp, int));
				break;
			}
			case 'c': {
				int arg = va_arg(vp, int);
				aux[q++] = type;
				aux[q] = '\0';
				std::snprintf(tmp, sizeof(tmp), aux, arg);
				break;
			}
			case 'p': {
				void *arg = va_arg(vp, void *);
				aux[q++] = type;
				aux[q] = '\0';
				std::snprintf(tmp, sizeof(tmp), aux, arg);
				break;
			}
			case 's': {
				cptr arg = va_arg(vp, cptr);
				if (!arg) arg = "";
				aux[q++] = type;
				aux[q] = '\0';
				// A precision cuts the text; cut it here at a character boundary so the
				// C library never halves a double-byte character.
				std::string whole;
				if (cptr dot = std::strchr(aux, '.')) {
					size_t prec = static_cast<size_t>(std::atol(dot + 1));
					size_t len = 0;
					while (arg[len]) {
						size_t w = jchar_len(arg + len);
						if (len + w > prec) break;
						len += w;
					}
					whole.assign(arg, len);
					arg = whole.c_str();
				}
				std::snprintf(tmp, sizeof(tmp), aux, arg);
				break;
			}
			case 'v':
			case 'V': {
				void *arg = va_arg(vp, void *);
				aux[q++] = type;
				aux[q] = '\0';
				(*vstrnfmt_aux)(tmp, 1000, aux, arg);
				tmp[999] = '\0';
				break;
			}
			default:
				goto fail;
			}

			if (do_cap) {
				bool has_kanji = false;
				for (cptr s = tmp; *s; s++) {
					if (iskanji(*s)) has_kanji = true;
				}
				if (!has_kanji) {
					char *s = tmp;
					while (*s == ' ' || (*s >= '\t' && *s <= '\r')) s++;
					if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
				}
			}

			if (!fmt_append(buf, max, n, tmp)) {
				*cut = true;
				break;
			}
		}
	}

	buf[n] = '\0';
	return n;

fail:
	buf[0] = '\0';
	return 0;
}

size_t vstrnfmt(char *buf, size_t max, cptr fmt, va_list vp)
{
	bool cut;
	return vstrnfmt_cut(buf, max, fmt, vp, &cut);
}

size_t strnfmt(char *buf, size_t max, cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	size_t len = vstrnfmt(buf, max, fmt, vp);
	va_end(vp);
	return len;
}

size_t strfmt(char *buf, cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	size_t len = vstrnfmt(buf, 32767, fmt, vp);
	va_end(vp);
	return len;
}

static char *format_buf = nullptr;
static size_t format_len = 0;

char *vformat(cptr fmt, va_list vp)
{
	if (!format_buf) {
		format_len = 1024;
		format_buf = static_cast<char *>(ralloc(format_len));
		std::memset(format_buf, 0, format_len);
	}

	if (!fmt) return format_buf;

	while (true) {
		va_list copy;
		va_copy(copy, vp);
		bool cut;
		vstrnfmt_cut(format_buf, format_len, fmt, copy, &cut);
		va_end(copy);
		if (!cut) break;

		rnfree(format_buf, format_len);
		format_len *= 2;
		format_buf = static_cast<char *>(ralloc(format_len));
		std::memset(format_buf, 0, format_len);
	}

	return format_buf;
}

char *format(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	char *res = vformat(fmt, vp);
	va_end(vp);
	return res;
}

void plog_fmt(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	char *res = vformat(fmt, vp);
	va_end(vp);
	plog(res);
}

void quit_fmt(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	char *res = vformat(fmt, vp);
	va_end(vp);
	quit(res);
}

void core_fmt(cptr fmt, ...)
{
	va_list vp;
	va_start(vp, fmt);
	char *res = vformat(fmt, vp);
	va_end(vp);
	core(res);
}
