#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders binmult.svg into the PNGs beside it and into ../binmult.ico.
# The outputs are committed, so the Windows build needs none of these tools;
# rerun this after editing the SVG.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
src="$here/binmult.svg"
ico="$here/../binmult.ico"
# Some machines shadow ImageMagick's convert with another program of that name.
convert=${CONVERT:-/usr/bin/convert}
sizes=(256 128 64 48 32 16)

command -v rsvg-convert >/dev/null || { echo "make-icon.sh: rsvg-convert not found" >&2; exit 1; }
[[ -x $convert ]] || { echo "make-icon.sh: ImageMagick convert not found at $convert" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

pngs=()
for size in "${sizes[@]}"; do
    # Each size from the vector source rather than scaled down from 256, so small
    # sizes stay sharp. PNG32 keeps RGBA even where ImageMagick would pick a palette;
    # -strip drops the time stamps so an unchanged SVG gives identical files.
    rsvg-convert --width "$size" --height "$size" "$src" --output "$tmp/$size.png"
    "$convert" "$tmp/$size.png" -strip "PNG32:$here/binmult-$size.png"
    pngs+=("$here/binmult-$size.png")
done

# ImageMagick stores 256-px entries as PNG and the smaller ones as 32-bit DIBs.
"$convert" "${pngs[@]}" "$ico"

# Windows wants exactly this layout; fail rather than ship something else.
python3 - "$ico" "${sizes[@]}" <<'PY'
import struct
import sys

path, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
data = open(path, "rb").read()
reserved, kind, count = struct.unpack_from("<HHH", data, 0)
problems = []
if (reserved, kind) != (0, 1):
    problems.append("not an icon file")
if count != len(sizes):
    problems.append(f"{count} images, want {len(sizes)}")
for i, size in enumerate(sizes[:count]):
    w, h, _, _, _, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
    image = data[offset:offset + length]
    if (w or 256, h or 256) != (size, size):
        problems.append(f"image {i} is {w or 256}x{h or 256}, want {size}")
    is_png = image.startswith(b"\x89PNG\r\n\x1a\n")
    if size == 256:
        # colour type 6 = RGBA, 8 bits per channel
        if not is_png or image[24:26] != b"\x08\x06":
            problems.append("256 image is not an RGBA PNG")
    else:
        if is_png or bpp != 32 or struct.unpack_from("<H", image, 14)[0] != 32:
            problems.append(f"{size} image is not a 32-bit DIB")
if problems:
    sys.exit(f"{path}: " + "; ".join(problems))
PY

echo "wrote ${pngs[*]##*/} and ${ico##*/}"
