/*
 * Starts a private Xvfb server, then watches and drives other windows on it through one X
 * connection of its own. xvfb_start makes up to three tries, each of which forks the server, reads
 * its display number from a pipe, exports DISPLAY and connects. The server's pid and that
 * connection are the shared state: the input and window helpers do nothing, or return false or 0,
 * until a start has succeeded and again after xvfb_stop. Input goes through XTest as key and
 * button events, so it reaches a program by the server's usual path. Screenshots are read back
 * from the server and can be written as PNG.
 */
#include "support/xvfb.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <zlib.h>

#include <dlfcn.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// How long Xvfb may take to start, in milliseconds.
#define XVFB_START_MS 120000

static pid_t xvfb_pid = 0;
static Display *x_dpy = nullptr;

// Runs after a failed try, when a caller asks and at exit, so both variables are reset and a
// second call does nothing. The connection is closed before the server is killed, since Xlib ends
// the whole program when it finds its server gone. The pid must be above 0: kill() with 0 would
// signal the test's own process group.
void xvfb_stop(void)
{
	if (x_dpy) XCloseDisplay(x_dpy);
	x_dpy = nullptr;
	if (xvfb_pid > 0) {
		kill(xvfb_pid, SIGTERM);
		waitpid(xvfb_pid, nullptr, 0);
	}
	xvfb_pid = 0;
}

static bool xvfb_installed(void)
{
	return access("/usr/bin/Xvfb", X_OK) == 0;
}

// The libraries SDL opens by itself and closes again at its end: kept
// loaded, so that what they keep for the program's life is known by name to
// the leak checker.
static void x_keep_libraries(void)
{
	static cptr const libs[] = { "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXfixes.so.3",
		"libXrandr.so.2", "libXss.so.1", "libXinerama.so.1", "libxkbcommon.so.0", "libXrender.so.1",
		"libwayland-client.so.0", "libwayland-cursor.so.0", "libwayland-egl.so.1", "libdecor-0.so.0",
		"libasound.so.2", "libpulse.so.0", "libpipewire-0.3.so.0", "libdbus-1.so.3", "libGL.so.1", "libEGL.so.1" };
	// A library the machine lacks gives a null handle, which is ignored. RTLD_NODELETE keeps the
	// others mapped through later dlclose calls, so no handle need be stored.
	for (cptr l : libs) (void)dlopen(l, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}

// One try at starting Xvfb; FALSE with the reason when it did not start,
// and *ended when it ended by itself (rather than taking too long).
static bool xvfb_try(std::string *why, bool *ended)
{
	*ended = false;
	int fds[2];
	if (pipe(fds) != 0) {
		*why = "no pipe";
		return false;
	}
	pid_t pid = fork();
	if (pid == 0) {
		// The display ends with the test, however the test ends.
		prctl(PR_SET_PDEATHSIG, SIGTERM);
		close(fds[0]);
		char fd[16];
		std::snprintf(fd, sizeof(fd), "%d", fds[1]);
		// Appending keeps the output of earlier tries in the same log.
		int null = open(getenv("DURNVEL_XVFB_LOG") ? getenv("DURNVEL_XVFB_LOG") : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0600);
		if (null >= 0) {
			dup2(null, 1);
			dup2(null, 2);
		}
		execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-ac",
		    (char *)nullptr);
		// Reached only when execl fails. _exit skips the exit handlers copied from the parent, and
		// the closing pipe tells the parent that this try ended.
		_exit(127);
	}
	// The parent must drop its copy of the write end, or read() would never report end of file
	// after Xvfb dies.
	close(fds[1]);
	if (pid < 0) {
		close(fds[0]);
		*why = "no fork";
		return false;
	}
	xvfb_pid = pid;
	static bool stop_at_exit = false;
	// Registered once, however many tries are made.
	if (!stop_at_exit) std::atexit(xvfb_stop);
	stop_at_exit = true;
	// Xvfb writes the display number it took once it is ready. On a busy
	// machine starting it (its keymap is compiled by another program) can
	// take long: the wait ends early only when Xvfb has ended.
	char buf[32] = "";
	size_t n = 0;
	struct timespec start, now;
	clock_gettime(CLOCK_MONOTONIC, &start);
	while (n < sizeof(buf) - 1 && !std::memchr(buf, '\n', n)) {
		clock_gettime(CLOCK_MONOTONIC, &now);
		// Signed arithmetic lets the nanosecond part go negative: from 10.9 s to 12.1 s is 2000 -
		// 800 = 1200 ms, leaving 118800.
		long left = XVFB_START_MS - ((now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L);
		if (left <= 0) break;
		struct pollfd p = { fds[0], POLLIN, 0 };
		int r = poll(&p, 1, (int)left);
		// A signal only restarts the loop, and the time left is computed anew, so interruptions do
		// not extend the limit.
		if (r < 0 && errno == EINTR) continue;
		if (r <= 0) break;
		// The number may come in pieces; only the newline proves it whole. One byte stays free for
		// the terminator.
		ssize_t k = read(fds[0], buf + n, sizeof(buf) - 1 - n);
		if (k < 0 && errno == EINTR) continue;
		*ended = k == 0;
		if (k <= 0) break;
		n += (size_t)k;
		buf[n] = '\0';
	}
	close(fds[0]);
	buf[n] = '\0';
	if (!std::memchr(buf, '\n', n)) {
		xvfb_stop();
		*why = n ? "Xvfb did not say its display" : "Xvfb did not start";
		return false;
	}
	char disp[40];
	std::snprintf(disp, sizeof(disp), ":%d", std::atoi(buf));
	setenv("DISPLAY", disp, 1);
	x_dpy = XOpenDisplay(disp);
	if (!x_dpy) {
		xvfb_stop();
		*why = "cannot open the display";
		return false;
	}
	return true;
}

bool xvfb_start(std::string *why)
{
	x_keep_libraries();
	if (!xvfb_installed()) {
		*why = "Xvfb is not installed";
		return false;
	}
	// A server that ended at its start (a busy machine, a display taken at
	// that very moment) is started again; the reason of the last try is told.
	bool ended = true;
	// A try that timed out, or whose display could not be opened, leaves ended false and is not
	// repeated.
	for (int i = 0; i < 3 && ended; i++)
		if (xvfb_try(why, &ended)) return true;
	return false;
}

// The window must be viewable and lie wholly on the screen, or XGetImage raises an X error. The
// sync first lets the server finish this connection's earlier requests; it does not wait for the
// other program to redraw.
bool x_screenshot(unsigned long window, x_shot *shot)
{
	if (!x_dpy) return false;
	XSync(x_dpy, False);
	XWindowAttributes wa;
	if (!XGetWindowAttributes(x_dpy, window, &wa)) return false;
	XImage *img = XGetImage(x_dpy, window, 0, 0, wa.width, wa.height, AllPlanes, ZPixmap);
	if (!img) return false;
	shot->w = wa.width;
	shot->h = wa.height;
	shot->px.assign((size_t)shot->w * shot->h, 0);
	for (int y = 0; y < shot->h; y++)
		for (int x = 0; x < shot->w; x++) shot->px[(size_t)y * shot->w + x] = XGetPixel(img, x, y) & 0xFFFFFF;
	XDestroyImage(img);
	return true;
}

// Length and checksum are big-endian: 13 bytes give 0, 0, 0, 13. The checksum covers type and body
// but not the length, and type must have four characters.
static void png_chunk(FILE *fp, cptr type, const std::vector<unsigned char> &body)
{
	unsigned char len[4] = { (unsigned char)(body.size() >> 24), (unsigned char)(body.size() >> 16),
		(unsigned char)(body.size() >> 8), (unsigned char)body.size() };
	std::fwrite(len, 1, 4, fp);
	std::fwrite(type, 1, 4, fp);
	if (!body.empty()) std::fwrite(body.data(), 1, body.size(), fp);
	uLong crc = crc32(0, (const Bytef *)type, 4);
	if (!body.empty()) crc = crc32(crc, body.data(), (uInt)body.size());
	unsigned char c[4] = { (unsigned char)(crc >> 24), (unsigned char)(crc >> 16), (unsigned char)(crc >> 8),
		(unsigned char)crc };
	std::fwrite(c, 1, 4, fp);
}

bool x_write_png(const x_shot &shot, const std::string &path)
{
	std::vector<unsigned char> raw;
	for (int y = 0; y < shot.h; y++) {
		// Each PNG row starts with its filter type, 0 for none, so a row takes 3 * w + 1 bytes:
		// 4801 for a width of 1600.
		raw.push_back(0);
		for (int x = 0; x < shot.w; x++) {
			u32b p = shot.at(x, y);
			raw.push_back((unsigned char)(p >> 16));
			raw.push_back((unsigned char)(p >> 8));
			raw.push_back((unsigned char)p);
		}
	}
	// compressBound gives the worst case; compress then puts the real size in zn, and the buffer
	// is cut to it.
	uLongf zn = compressBound(raw.size());
	std::vector<unsigned char> z(zn);
	if (compress(z.data(), &zn, raw.data(), raw.size()) != Z_OK) return false;
	z.resize(zn);
	FILE *fp = std::fopen(path.c_str(), "wb");
	if (!fp) return false;
	static const unsigned char sig[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
	std::fwrite(sig, 1, 8, fp);
	// After width and height: 8 bits a channel, colour type 2 (RGB), then default compression and
	// filtering, no interlace.
	std::vector<unsigned char> ihdr = { (unsigned char)(shot.w >> 24), (unsigned char)(shot.w >> 16),
		(unsigned char)(shot.w >> 8), (unsigned char)shot.w, (unsigned char)(shot.h >> 24),
		(unsigned char)(shot.h >> 16), (unsigned char)(shot.h >> 8), (unsigned char)shot.h, 8, 2, 0, 0, 0 };
	png_chunk(fp, "IHDR", ihdr);
	png_chunk(fp, "IDAT", z);
	png_chunk(fp, "IEND", {});
	return std::fclose(fp) == 0;
}

void x_focus(unsigned long window)
{
	if (!x_dpy) return;
	XWindowAttributes wa;
	XGetWindowAttributes(x_dpy, window, &wa);
	int rx, ry;
	Window child;
	// XTest takes root coordinates, so the window's middle is translated first.
	XTranslateCoordinates(x_dpy, window, DefaultRootWindow(x_dpy), wa.width / 2, wa.height / 2, &rx, &ry, &child);
	XTestFakeMotionEvent(x_dpy, -1, rx, ry, 0);
	XSetInputFocus(x_dpy, window, RevertToPointerRoot, CurrentTime);
	XSync(x_dpy, False);
}

static void x_press(KeySym ks, bool shift, bool ctrl)
{
	KeyCode kc = XKeysymToKeycode(x_dpy, ks);
	// No key of the server's keymap gives this symbol.
	if (!kc) return;
	KeyCode ksh = XKeysymToKeycode(x_dpy, XK_Shift_L), kct = XKeysymToKeycode(x_dpy, XK_Control_L);
	// The modifiers go down before the key and up after it, in reverse order, so the server itself
	// marks the key as shifted. The 10 is a delay in milliseconds before each event.
	if (shift) XTestFakeKeyEvent(x_dpy, ksh, True, 10);
	if (ctrl) XTestFakeKeyEvent(x_dpy, kct, True, 10);
	XTestFakeKeyEvent(x_dpy, kc, True, 10);
	XTestFakeKeyEvent(x_dpy, kc, False, 10);
	if (ctrl) XTestFakeKeyEvent(x_dpy, kct, False, 10);
	if (shift) XTestFakeKeyEvent(x_dpy, ksh, False, 10);
	XSync(x_dpy, False);
}

void x_type(const std::string &text)
{
	if (!x_dpy) return;
	for (char c : text) {
		char name[2] = { c, 0 };
		KeySym ks = XStringToKeysym(name);
		// The keysym's name is "space", so the lookup of " " finds nothing.
		if (c == ' ') ks = XK_space;
		if (ks == NoSymbol) continue;
		// Upper-case letters and shifted signs need Shift on the US layout.
		bool shift = (c >= 'A' && c <= 'Z') || std::strchr("~!@#$%^&*()_+{}|:\"<>?", c);
		// 'Q' is sent as the key q with Shift held.
		if (c >= 'A' && c <= 'Z') ks = XStringToKeysym(std::string(1, (char)(c - 'A' + 'a')).c_str());
		x_press(ks, shift, false);
	}
}

void x_key(cptr keysym, bool shift, bool ctrl)
{
	if (!x_dpy) return;
	KeySym ks = XStringToKeysym(keysym);
	if (ks != NoSymbol) x_press(ks, shift, ctrl);
}

void x_click(unsigned long window, int x, int y)
{
	if (!x_dpy) return;
	int rx, ry;
	Window child;
	XTranslateCoordinates(x_dpy, window, DefaultRootWindow(x_dpy), x, y, &rx, &ry, &child);
	// A button event carries no position, so the pointer must be moved first.
	XTestFakeMotionEvent(x_dpy, -1, rx, ry, 0);
	XTestFakeButtonEvent(x_dpy, 1, True, 0);
	XTestFakeButtonEvent(x_dpy, 1, False, 0);
	XSync(x_dpy, False);
}

// The window's title as the window manager reads it.
static std::string x_title(Window w)
{
	Atom name = XInternAtom(x_dpy, "_NET_WM_NAME", False), utf8 = XInternAtom(x_dpy, "UTF8_STRING", False);
	Atom type;
	int format;
	unsigned long n = 0, left = 0;
	unsigned char *data = nullptr;
	std::string t;
	// The length is counted in 32-bit units, so up to 4096 bytes are read. A window without the
	// property gives an empty title.
	if (XGetWindowProperty(x_dpy, w, name, 0, 1024, False, utf8, &type, &format, &n, &left, &data) == Success && data)
		t.assign((const char *)data, n);
	if (data) XFree(data);
	return t;
}

unsigned long x_find_window(cptr title, int ms)
{
	if (!x_dpy) return 0;
	// Looks, then sleeps 100 ms: ms = 250 looks at about 0, 100 and 200, and ms = 0 looks once.
	for (int waited = 0; waited <= ms; waited += 100) {
		Window root, parent, *kids = nullptr;
		unsigned int n = 0;
		unsigned long found = 0;
		if (XQueryTree(x_dpy, DefaultRootWindow(x_dpy), &root, &parent, &kids, &n)) {
			for (unsigned int i = 0; i < n && !found; i++) {
				XWindowAttributes wa;
				// A window that exists but is not yet mapped is passed over until a later round.
				if (XGetWindowAttributes(x_dpy, kids[i], &wa) && wa.map_state == IsViewable && x_title(kids[i]) == title)
					found = kids[i];
			}
			if (kids) XFree(kids);
		}
		if (found) return found;
		usleep(100 * 1000);
	}
	return 0;
}

void x_resize(unsigned long window, int w, int h)
{
	if (!x_dpy) return;
	XResizeWindow(x_dpy, window, (unsigned)w, (unsigned)h);
	XSync(x_dpy, False);
}

void x_close(unsigned long window)
{
	if (!x_dpy) return;
	XEvent ev;
	std::memset(&ev, 0, sizeof(ev));
	ev.xclient.type = ClientMessage;
	ev.xclient.window = window;
	ev.xclient.message_type = XInternAtom(x_dpy, "WM_PROTOCOLS", False);
	ev.xclient.format = 32;
	ev.xclient.data.l[0] = (long)XInternAtom(x_dpy, "WM_DELETE_WINDOW", False);
	ev.xclient.data.l[1] = CurrentTime;
	// With no event mask the message goes to the client that created the window, which decides
	// itself whether to close.
	XSendEvent(x_dpy, window, False, NoEventMask, &ev);
	XSync(x_dpy, False);
}

// The display, font and sound libraries keep caches for the life of the
// program that the leak checker would report at its end.
extern "C" const char *__lsan_default_suppressions(void)
{
	// Each line is matched against the names in a leak's stack, which is why x_keep_libraries
	// keeps the modules loaded.
	return "leak:libX11.so\nleak:libXi.so\nleak:libXcursor.so\nleak:libXext.so\nleak:libXrandr.so\nleak:libxkbcommon\n"
	       "leak:libfontconfig.so\nleak:libSDL2\nleak:libdbus\nleak:libxcb\nleak:libfreetype\nleak:libGL\nleak:libEGL\n"
	       "leak:libGLX\nleak:libpulse\nleak:libasound\nleak:libwayland\nleak:libdecor\nleak:libpipewire\n"
	       "leak:libLLVM\nleak:dri\n";
}
