#!/bin/sh
# check_lua_sjis.sh SJISFILE NAME: checks a script after its conversion to
# Shift-JIS. Many double-byte characters end in the byte of a backslash (or
# of "]"); the interpreter reads bytes, so inside a quoted string such a byte
# escapes what follows, and inside a long bracket it may cl the bracket
# early. Japanese text belongs in long brackets [=[ ... ]=]. Exits non-zero
# with a message naming the file and line of the first such character.
if [ $# -ne 2 ]; then
    echo "usage: check_lua_sjis.sh SJISFILE NAME" >&2
    exit 2
fi
LC_ALL=C awk -v name="$2" '
BEGIN {
    for (i = 1; i < 256; i++) ord[sprintf("%c", i)] = i
    state = 0      # 0 code, 1 quoted string, 2 long bracket, 3 line comment
    bad = 0
}
function lead(c,   o) {
    o = ord[c]
    return (o >= 129 && o <= 159) || (o >= 224 && o <= 252)
}
function fail(msg) {
    printf "%s:%d: %s\n", name, NR, msg > "/dev/stderr"
    bad = 1
    exit 1
}
# The level of a long-bracket opening "[" "="* "[" at position i, or -1.
function opening(s, i,   j) {
    if (substr(s, i, 1) != "[") return -1
    j = i + 1
    while (substr(s, j, 1) == "=") j++
    if (substr(s, j, 1) != "[") return -1
    return j - i - 1
}
{
    s = $0
    n = length(s)
    i = 1
    if (state == 3) state = 0
    continued = 0
    while (i <= n) {
        c = substr(s, i, 1)
        if (state == 0) {
            if (c == "-" && substr(s, i + 1, 1) == "-") {
                lv = opening(s, i + 2)
                if (lv >= 0) { state = 2; level = lv; i += lv + 4; continue }
                state = 3
                break
            }
            lv = opening(s, i)
            if (lv >= 0) { state = 2; level = lv; i += lv + 2; continue }
            if (c == "\"" || c == "\047") { state = 1; quote = c; i++; continue }
            i += lead(c) ? 2 : 1
            continue
        }
        if (state == 1) {
            if (lead(c) && i < n) {
                if (substr(s, i + 1, 1) == "\\")
                    fail("a quoted string holds a double-byte character whose second byte is a backslash; put the text in a long bracket [=[ ... ]=]")
                i += 2
                continue
            }
            if (c == "\\") { if (i == n) continued = 1; i += 2; continue }
            if (c == quote) { state = 0 }
            i++
            continue
        }
        if (state == 2) {
            if (lead(c) && i < n) {
                # The interpreter would read the second byte on its own.
                t = substr(s, i + 1, level + 2)
                cl = "]"
                for (k = 0; k < level; k++) cl = cl "="
                cl = cl "]"
                if (t == cl)
                    fail("a double-byte character ends a long bracket early; put a space before the closing bracket")
                i += 2
                continue
            }
            if (c == "]") {
                cl = "]"
                for (k = 0; k < level; k++) cl = cl "="
                cl = cl "]"
                if (substr(s, i, level + 2) == cl) { state = 0; i += level + 2; continue }
            }
            i++
            continue
        }
    }
    # A quoted string ends with its line unless the line ends in an escape.
    if (state == 1 && !continued) state = 0
}
END { exit bad }
' "$1"
