#!/bin/sh
# Makes the seed corpora of the fuzz targets from the library tree of a build
# (text already converted to Shift-JIS, and the caches the game wrote), small
# slices of the shipped files. Run again after the formats change:
#   fuzz/make-seeds.sh build/release/lib
set -e
cd "$(dirname "$0")"
lib=${1:-../build/release/lib}
[ -d "$lib/edit/jp" ] || { echo "no library tree at $lib" >&2; exit 1; }
out=corpus
head_of() { head -n "$2" "$1"; }

for t in f k a set e ra p r re d ba ow st wf v; do
	mkdir -p "$out/info_$t"
	head_of "$lib/edit/jp/${t}_info.txt" 80 > "$out/info_$t/shipped-head"
done
mkdir -p "$out/info_t"
head_of "$lib/edit/jp/tr_info.txt" 80 > "$out/info_t/shipped-head"

# Caches: the table's number, then its cache (the small ones whole).
mkdir -p "$out/cache"
n=0
for t in f k a set e ra p r re d ba ow st wf tr v; do
	raw="$lib/data/jp/${t}_info.raw"
	if [ -f "$raw" ] && [ "$(wc -c < "$raw")" -le 40000 ]; then
		{ printf "\\$(printf '%03o' "$n")"; cat "$raw"; } > "$out/cache/$t"
	fi
	n=$((n + 1))
done

mkdir -p "$out/misc"
cp "$lib/edit/jp/misc.txt" "$out/misc/shipped"

# Maps: how it is read (level and flags), then the file.
mkdir -p "$out/map"
for m in thieves.map qrand1.map; do
	{ printf '\101'; cat "$lib/edit/jp/$m"; } > "$out/map/$m"
done
{ printf '\101'; head_of "$lib/edit/jp/t_info.txt" 120; } > "$out/map/t_info-head"
{ printf '\000'; head_of "$lib/edit/jp/w_info.txt" 40; } > "$out/map/w_info-head"

mkdir -p "$out/level"
for f in "$lib"/dngn/jp/dun1.0 "$lib"/dngn/jp/dun1.7; do cp "$f" "$out/level/"; done

mkdir -p "$out/pref"
head_of "$lib/pref/pref.prf" 120 > "$out/pref/pref-head"
cp "$lib/pref/font.prf" "$out/pref/font"
mkdir -p "$out/menu"
cp "$lib/pref/menu.prf" "$out/menu/shipped"

mkdir -p "$out/randline"
head_of "$lib/file/jp/rumors.txt" 30 > "$out/randline/rumors-head"
head_of "$lib/file/jp/monspeak.txt" 40 > "$out/randline/monspeak-head"

mkdir -p "$out/keys"
printf '\\e\\e\\e^X' > "$out/keys/escapes"
printf '\\x1b\\s\\t\\n\\\\^^\\001' > "$out/keys/codes"

mkdir -p "$out/sjis"
{ printf '\042'; head_of "$lib/file/jp/news.txt" 12 | tail -n 6; } > "$out/sjis/news"

mkdir -p "$out/format"
printf '%%s %%d %%5.2f %%c' > "$out/format/plain"
printf '[%%-10s|%%05d|%%^s|%%.3s|%%*d]' > "$out/format/widths"

mkdir -p "$out/script"
head_of "$(ls "$lib"/scpt/*/init.lua "$lib"/scpt/init.lua 2>/dev/null | head -n 1)" 60 > "$out/script/init-head"
