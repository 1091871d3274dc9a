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
# The object, monster and spell packages: records, arrays and routines,
# with indices at and past their ends.
cat > "$out/script/objects" <<'LUA'
local o = new_object() object_prep(o, lookup_kind(TV_POTION, 1)) o.number = 300
local a, b = object_flags(o, 0, 0, 0, 0, 0, 0) local d = object_desc(o, 1, 0)
obj_forge = o theme_forge.magic = 9 make_object(o, 1, 0, theme_forge)
local x = inventory[INVEN_TOTAL] local y = k_info[1].locale[4] local g = get_object(-1)
end_object(o) pcall(end_object, o) pcall(function() return inventory[0] end)
LUA
cat > "$out/script/monsters" <<'LUA'
local m = m_pop() local r = race_info_idx(1, 0) local b = r.blow[1].d_dice r.drops.tools = 3
local d = monster_desc("", m_list[2], 0) local e = monster_race_desc("x", 1, 0)
local y, x = find_position(1, 1) place_monster_one(1, 1, 1, 0, 0, MSTATUS_PET)
pcall(is_friend, nil) pcall(race_info_idx, 1, 65536) m_list[1].hp = -1
LUA
cat > "$out/script/spells" <<'LUA'
local l = new_magic_power(2) local p = get_magic_power(l, 1) p.name = "x" p.fail = 5
pcall(get_magic_power, l, 2) pcall(project, 0, 1, 1, 1, 1, GF_FIRE) hp_player(1)
hack_no_detect_message = 1 detect_objects_gold() hack_no_detect_message = 0
pcall(function() power_max = 1 end) pcall(fire_bolt, GF_FIRE, 10, 1) pcall(wipe, 1, 1, 1e9)
LUA
