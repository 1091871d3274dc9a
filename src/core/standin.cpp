// Stand-ins for the key-input services until the input package is built:
// flush, bell, inkey. Each does the least its callers need.
#include "core/z-term.h"
#include "game/options.h"

// stand-in: drops the keys waiting in the active term.
void flush()
{
    Term_flush();
}

// stand-in: brings the screen up to date and rings.
void bell()
{
    Term_fresh();
    if (ring_bell) Term_xtra(TERM_XTRA_NOISE, 0);
    flush();
}

// stand-in: the next key of the main window, after bringing the screen up to date.
char inkey()
{
    term *old = Term;
    char ch = 0;
    Term_activate(durnvel_term[0]);
    Term_fresh();
    Term_inkey(&ch, TRUE, TRUE);
    Term_activate(old);
    return ch;
}
