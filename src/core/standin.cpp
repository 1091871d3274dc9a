// Stand-ins for core services not built yet: msg_print, msg_format.
#include "core/h-basic.h"
#include "core/z-form.h"

#include <cstdarg>
#include <cstdio>

// Stand-in: the message line; prints to the error stream.
void msg_print(cptr msg)
{
	if (msg) fprintf(stderr, "%s\n", msg);
}

// Stand-in: formatted message on the message line.
void msg_format(cptr fmt, ...)
{
	char buf[1024];
	va_list vp;
	va_start(vp, fmt);
	vsnprintf(buf, sizeof(buf), fmt, vp);
	va_end(vp);
	msg_print(buf);
}
