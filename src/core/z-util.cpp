#include "core/z-util.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/japanese.h"
#include "core/z-virt.h"

cptr argv0 = nullptr;

void (*plog_aux)(cptr str) = nullptr;
void (*quit_aux)(cptr str) = nullptr;
void (*core_aux)(cptr str) = nullptr;

void plog(cptr str)
{
	if (plog_aux) {
		(*plog_aux)(str);
		return;
	}
	std::fprintf(stderr, "%s: %s\n", argv0 ? argv0 : "???", str ? str : "");
}

void quit(cptr str)
{
	if (quit_aux) (*quit_aux)(str);

	if (!str) std::exit(0);

	if (str[0] == '-' || str[0] == '+') std::exit(std::atoi(str));

	plog(str);
	std::exit(-1);
}

void core(cptr str)
{
	if (core_aux) (*core_aux)(str);

	if (str) plog(str);

	quit("core() failed");
}

cptr *quark__str = nullptr;
u16b quark__num = 0;

s16b quark_add(cptr str)
{
	if (!str) return 0;

	// Start-up normally makes the table; a table made here keeps the tools and tests honest.
	if (!quark__str) {
		quark__str = static_cast<cptr *>(ralloc(QUARK_MAX * sizeof(cptr)));
		std::memset(quark__str, 0, QUARK_MAX * sizeof(cptr));
	}

	// Entry 0 stands for "no text" and is never handed out.
	if (quark__num == 0) quark__num = 1;

	for (int i = 1; i < quark__num; i++) {
		if (quark__str[i] && streq(quark__str[i], str)) return static_cast<s16b>(i);
	}

	if (quark__num >= QUARK_MAX) return 0;

	int i = quark__num++;
	quark__str[i] = string_make(str);
	return static_cast<s16b>(i);
}

void quark_wipe(void)
{
	if (!quark__str) return;
	for (int i = 0; i < quark__num; i++) string_free(quark__str[i]);
	rnfree(quark__str, QUARK_MAX * sizeof(cptr));
	quark__str = nullptr;
	quark__num = 0;
}

cptr quark_str(s16b num)
{
	if (!quark__str || num < 0 || num >= quark__num) return nullptr;
	return quark__str[num];
}

void func_nothing() {}
errr func_success() { return 0; }
errr func_problem() { return 1; }
errr func_failure() { return -1; }
bool func_true() { return true; }
bool func_false() { return false; }

bool streq(cptr a, cptr b)
{
	return std::strcmp(a, b) == 0;
}

bool prefix(cptr s, cptr t)
{
	while (*t) {
		if (*s++ != *t++) return false;
	}
	return true;
}

bool suffix(cptr s, cptr t)
{
	size_t tlen = std::strlen(t);
	size_t slen = std::strlen(s);
	if (tlen > slen) return false;
	return std::strcmp(s + slen - tlen, t) == 0;
}

static int upper_ascii(char c)
{
	return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

int stricmp(cptr a, cptr b)
{
	for (;; a++, b++) {
		// Bytes compare as signed values, so double-byte text sorts before ASCII.
		signed char ca = static_cast<signed char>(upper_ascii(*a));
		signed char cb = static_cast<signed char>(upper_ascii(*b));
		if (ca < cb) return -1;
		if (ca > cb) return 1;
		if (!ca) return 0;
	}
}

void strlower(char *buf)
{
	for (char *s = buf; *s; s++) {
		if (iskanji(*s)) {
			if (!s[1]) break;
			s++;
			continue;
		}
		if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
	}
}

int count_bits(u32b x)
{
	int n = 0;
	for (; x; x &= x - 1) n++;
	return n;
}

bool (*durn_sort_comp)(void *u, void *v, int a, int b) = nullptr;
void (*durn_sort_swap)(void *u, void *v, int a, int b) = nullptr;

// The pivot is whatever entry stands at p at each comparison, so a swap that moves it
// moves the pivot too; callers' orders depend on exactly this sequence of swaps.
static void durn_sort_aux(void *u, void *v, int p, int q)
{
	if (p >= q) return;

	int a = p;
	int b = q;
	while (true) {
		// The range guards only matter for a hook that is not a consistent order.
		while (b > p && !(*durn_sort_comp)(u, v, b, p)) b--;
		while (a < q && !(*durn_sort_comp)(u, v, p, a)) a++;
		if (a >= b) break;
		(*durn_sort_swap)(u, v, a, b);
		a++;
		b--;
	}

	durn_sort_aux(u, v, p, b);
	durn_sort_aux(u, v, b + 1, q);
}

void durn_sort(void *u, void *v, int n)
{
	durn_sort_aux(u, v, 0, n - 1);
}
