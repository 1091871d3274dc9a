#!/bin/sh
# to_sjis.sh SRC DST: converts one UTF-8 text file of the library to Shift-JIS.
# Lua scripts are also checked: a Shift-JIS character whose second byte is a
# backslash must not sit inside a quoted string, only in a long bracket.
set -e
tmp="$2.tmp$$"
if ! iconv -f UTF-8 -t CP932 "$1" > "$tmp"; then
    rm -f "$tmp"
    echo "$1: text with no Shift-JIS form" >&2
    exit 1
fi
case "$1" in
*.lua)
    if ! sh "$(dirname "$0")/check_lua_sjis.sh" "$tmp" "$1"; then rm -f "$tmp"; exit 1; fi ;;
esac
mv "$tmp" "$2"
