/*
 * Takes and releases heap memory through optional hooks, falling back on malloc and free; a failed
 * request goes to rpanic, where a hook may supply memory and, without one, core ends the program.
 */
#include "core/z-virt.h"

#include <cstdlib>
#include <cstring>

#include "core/z-util.h"

void *(*ralloc_aux)(size_t len) = nullptr;
void (*rnfree_aux)(void *mem, size_t len) = nullptr;
void *(*rpanic_aux)(size_t len) = nullptr;

void *rpanic(size_t len)
{
	if (rpanic_aux) return (*rpanic_aux)(len);
	core("Out of Memory!");
}

void *ralloc(size_t len)
{
	if (!len) return nullptr;

	void *mem = ralloc_aux ? (*ralloc_aux)(len) : std::malloc(len);
	if (!mem) mem = rpanic(len);
	return mem;
}

void *ralloc_zero(size_t len)
{
	void *mem = ralloc(len);
	// A len of 0 arrives here as null.
	if (mem) std::memset(mem, 0, len);
	return mem;
}

void rnfree(void *mem, size_t len)
{
	if (!len || !mem) return;

	if (rnfree_aux) (*rnfree_aux)(mem, len);
	else std::free(mem);
}

char *string_make(cptr str)
{
	if (!str) return nullptr;

	size_t len = std::strlen(str) + 1;
	char *res = static_cast<char *>(ralloc(len));
	std::memcpy(res, str, len);
	return res;
}

void string_free(cptr str)
{
	if (!str) return;
	// The size is measured again, so the text must keep its original length: "abc" was made with 4
	// bytes and must free 4.
	rnfree(const_cast<char *>(str), std::strlen(str) + 1);
}

char *my_strdup(cptr str)
{
	if (!str) return nullptr;

	size_t len = std::strlen(str) + 1;
	// Bypasses ralloc_aux, so release this copy with std::free, not string_free.
	char *res = static_cast<char *>(std::malloc(len));
	if (res) std::memcpy(res, str, len);
	return res;
}
