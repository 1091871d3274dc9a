#!/bin/sh
# The recorded short game, played where every table cache is older than its
# text (as on the first run after the library changed): the rebuild's
# messages must not take any of the recording's keys.
#   replay_stale.sh build_dir keys checks
set -e
build=$1 keys=$2 checks=$3
dir=$(mktemp -d /tmp/durnvel-stale-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$build/replay" "$dir/"
tar -C "$build/lib" -cf - . | tar -C "$dir" --one-top-level=lib -xf -
# Caches there, and every text newer than them.
ls "$dir"/lib/data/*/*.raw >/dev/null
sleep 1
find "$dir/lib/edit" -name '*.txt' -exec touch {} +
cd "$dir"
XDG_DATA_HOME="$dir/home" ./replay -s 3899112123 -k "$keys" -e "$checks"
