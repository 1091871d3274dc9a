#!/bin/sh
# Builds the fuzz targets for AFL++ with the project's own g++ and flags
# (Shift-JIS literals, the sanitizers of a Debug build), into build/fuzz;
# with target names, only those:  fuzz/build.sh map format
# (JOBS sets the number of compile jobs, the processors by default)
set -e
cd "$(dirname "$0")/.."
if [ ! -f /usr/lib/afl/afl-compiler-rt.o ]; then
	SUDO=""
	[ "$(id -u)" = "0" ] || SUDO="sudo"
	$SUDO apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq afl++
fi
./scripts/deps.sh
# g++ instruments every block (-fsanitize-coverage=trace-pc) and
# fuzz/afl_trace_pc.cpp hands the edges to AFL++'s runtime; AFL++'s driver
# calls the target in its persistent loop. (Debian's AFL++ GCC plugin
# refuses this machine's g++ build, so g++'s own instrumentation is used.)
rt=/usr/lib/afl/afl-compiler-rt.o
driver=/usr/lib/afl/libAFLDriver.a
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug \
	-DDURNVEL_FUZZ_COVERAGE=-fsanitize-coverage=trace-pc \
	-DDURNVEL_FUZZ_DRIVER="$driver;$rt" >/dev/null
# Named none, every target: the project's own list of them, not a search of
# the build's target names (which hold the fuzz libraries too).
targets="--target fuzz_targets"
if [ "$#" -gt 0 ]; then
	targets=""
	for t in "$@"; do targets="$targets --target fuzz_$t"; done
fi
cmake --build build/fuzz -j"${JOBS:-$(nproc)}" $targets
