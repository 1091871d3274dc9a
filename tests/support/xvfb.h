// A virtual X display of the test's own, and what a person at it would do:
// look at a window (a screenshot read back from the X server), type keys
// and click. Used by the windowed front end's tests.
#pragma once

#include <string>
#include <vector>

#include "core/h-basic.h"

// Starts Xvfb on a free display and points DISPLAY at it; FALSE (with the
// reason) when Xvfb is not installed or does not start.
bool xvfb_start(std::string *why);
// Stops it (also done when the program ends).
void xvfb_stop(void);

// A screenshot: width x height pixels, 0xRRGGBB.
struct x_shot {
	int w = 0, h = 0;
	std::vector<u32b> px;
	u32b at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : px[(size_t)y * w + x]; }
};

// The window's contents as the X server shows them.
bool x_screenshot(unsigned long window, x_shot *shot);
// Writes a screenshot as a PNG file (for a person to look at).
bool x_write_png(const x_shot &shot, const std::string &path);

// Gives the window the keyboard focus and types: each character of text
// (plain ASCII), then waits until the server has sent it.
void x_focus(unsigned long window);
void x_type(const std::string &text);
// One key by its X key name ("F1", "Escape", "Up"), with Shift or Control held.
void x_key(cptr keysym, bool shift, bool ctrl);
// A click of the first button at a point of the window.
void x_click(unsigned long window, int x, int y);
// The top window whose title (UTF-8) is this, waiting for it up to ms
// milliseconds; 0 when none came.
unsigned long x_find_window(cptr title, int ms);
// Gives a window a new size, as a person dragging its corner would.
void x_resize(unsigned long window, int w, int h);
// Asks a window to close, as its close button does.
void x_close(unsigned long window);
