#!/usr/bin/env bash
# Redraws every picture of the calculator:
#   draw.py writes the SVG sources into tools/images/svg/,
#   rsvg-convert (Debian package librsvg2-bin) renders each to its PNG under resources/images/.
# Every PNG must also be listed in resources/resources.qrc; the script reports any that is not.
# Usage: render.sh [svg-folder png-folder]; tools/check_generated.py renders into a scratch folder this way
# and compares the result with the committed files byte for byte.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
svg="${1:-$here/svg}"
out="${2:-$root/resources/images}"
qrc="$root/resources/resources.qrc"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }

list="$(mktemp)"
trap 'rm -f "$list"' EXIT
rm -rf "$svg"
python3 "$here/draw.py" "$svg" >"$list"

missing=0
while read -r name width height; do
    mkdir -p "$(dirname "$out/$name.png")"
    rsvg-convert --width "$width" --height "$height" --format png \
        --output "$out/$name.png" "$svg/$name.svg"
    if ! grep -q "<file>images/$name.png</file>" "$qrc"; then
        echo "not in resources.qrc: images/$name.png" >&2
        missing=1
    fi
done <"$list"

echo "rendered $(wc -l <"$list") pictures into $out"
exit "$missing"
