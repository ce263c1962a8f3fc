#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compiles src/app/binmult.rc with MinGW's windres, links it into a small Windows GUI program
# and reads the resources back with icoutils' wrestool: the icon group MAINICON with its
# six 32-bit images, the version resource and the manifest (type 24, id 1), byte for byte.
set -euo pipefail
app=$(cd "$(dirname "$0")/../../src/app" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

x86_64-w64-mingw32-windres -I "$app" -i "$app/binmult.rc" -O coff -o "$work/binmult.res.o"
echo 'int main(void) { return 0; }' >"$work/main.c"
x86_64-w64-mingw32-gcc -mwindows -o "$work/binmult.exe" "$work/main.c" "$work/binmult.res.o"
grep -q 'Subsystem.*(Windows GUI)' <<<"$(x86_64-w64-mingw32-objdump -p "$work/binmult.exe")" ||
    fail "binmult.exe is not a Windows GUI program"

wrestool -l "$work/binmult.exe" >"$work/list"
cat "$work/list"
count() { grep -c -- "$1" "$work/list" || true; }
[ "$(count "--type=14 --name='MAINICON'")" -eq 1 ] || fail "no icon group MAINICON"
[ "$(count '--type=3 ')" -eq 6 ] || fail "not six icon images"
[ "$(count '--type=16 --name=1 ')" -eq 1 ] || fail "no version resource"
[ "$(count '--type=24 --name=1 ')" -eq 1 ] || fail "no manifest of type 24, id 1"

# The group as an .ico again: 256 down to 16 pixels, all with alpha.
wrestool -x --type=14 --name=MAINICON "$work/binmult.exe" >"$work/group.ico"
icotool -l "$work/group.ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/' \
    >"$work/sizes"
printf '%s\n' 256x256x32 128x128x32 64x64x32 48x48x32 32x32x32 16x16x32 |
    cmp -s - "$work/sizes" || fail "MAINICON images: $(tr '\n' ' ' <"$work/sizes")"

wrestool -x --raw --type=24 --name=1 "$work/binmult.exe" | cmp -s - "$app/binmult.manifest" ||
    fail "the manifest resource differs from src/app/binmult.manifest"

wrestool -x --raw --type=16 --name=1 "$work/binmult.exe" >"$work/version"
x86_64-w64-mingw32-strings -el "$work/version" >"$work/strings"
for expected in StringFileInfo OriginalFilename binmult.exe FileVersion 1.0.0.0 ProductName \
    "Logic gates application: Binary multipliers"; do
    grep -qxF -- "$expected" "$work/strings" || fail "version resource lacks \"$expected\""
done
echo "binmult.rc compiles and links; MAINICON (six images), version and manifest present"
