#!/bin/sh
# Fuzzes one target for a given time (seconds, default 300) with AFL++,
# starting from its seed corpus; crashes found are copied to
# fuzz/crashes/<target>/, where the suite replays them from then on.
#   fuzz/run.sh map 300
set -e
cd "$(dirname "$0")/.."
t=${1:?usage: fuzz/run.sh TARGET [SECONDS]}
secs=${2:-300}
[ -x "build/fuzz/fuzz_$t" ] || fuzz/build.sh "$t"
out="build/fuzz/out-$t"
rm -rf "$out"
# The sanitizers need the whole address space; the game's own messages go nowhere.
AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1 \
	afl-fuzz -i "fuzz/corpus/$t" -o "$out" -m none -t 5000 -V "$secs" -- "build/fuzz/fuzz_$t" || true
found=$(ls "$out"/default/crashes/id:* 2>/dev/null | wc -l)
if [ "$found" -gt 0 ]; then
	mkdir -p "fuzz/crashes/$t"
	cp "$out"/default/crashes/id:* "fuzz/crashes/$t/"
fi
echo "$t: $found crashes found"
