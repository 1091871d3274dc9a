#!/bin/sh
# check_lua_sjis.sh SJISFILE NAME: placeholder until the script host lands;
# the script-host work replaces it with the real check.
exit 0
