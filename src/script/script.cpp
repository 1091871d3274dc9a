// The script host.
#include "script/script.h"

lua_State *L;

int init_lua()
{
    return 0;
}

int vosk_dofile(cptr)
{
    return 0;
}

int exec_lua(cptr)
{
    return 0;
}

void vosk_errormessage(cptr)
{
}

s32b intMod(s32b a, s32b b)
{
    // No divisor, no remainder; and the one quotient that overflows has none.
    if (b == 0 || b == -1) return 0;
    return a % b;
}

s32b intAnd(s32b a, s32b b) { return a & b; }
s32b intOr(s32b a, s32b b) { return a | b; }
s32b intXor(s32b a, s32b b) { return a ^ b; }

s32b intShiftl(s32b a, s32b n)
{
    return (s32b)((u32b)a << (n & 31));
}

s32b intShiftr(s32b a, s32b n)
{
    return a >> (n & 31);
}

s32b intBitNot(s32b a) { return ~a; }

bool script_call_hook(cptr, cptr, const hook_cell *, int, cptr)
{
    return false;
}
