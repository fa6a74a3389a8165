#!/usr/bin/env bash
# Renders the icons the package installs from their drawings: packaging/icons/scalable/ holds
# each icon as the theme scales it, packaging/icons/source/ the versions drawn on the pixel
# grid of 16 px (also used at 24 px where there is no 24 px drawing). Writes
# packaging/icons/SIZE/NAME.png; run it after changing a drawing and commit the results.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || { echo "needs rsvg-convert (librsvg2-bin)" >&2; exit 1; }
for drawing in scalable/*.svg; do
    name=$(basename "$drawing" .svg)
    for size in 16 24 32 48 64 128 256; do
        source=$drawing
        if [ "$size" -le 24 ]; then
            for small in "source/$name-$size.svg" "source/$name-16.svg"; do
                if [ -e "$small" ]; then source=$small; break; fi
            done
        fi
        mkdir -p "$size"
        rsvg-convert -w "$size" -h "$size" "$source" -o "$size/$name.png"
    done
    echo "$name"
done

# The README's picture of the icons: each icon at every size up to 128 px, in a row.
sheet=$(mktemp --tmpdir=. --suffix=.svg) # beside the PNGs, which rsvg-convert reads from there only
trap 'rm -f "$sheet"' EXIT
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="408" height="600">'
    echo '<rect width="408" height="600" fill="#eceef1"/>'
    y=8
    for drawing in scalable/brindamar.svg scalable/application-x-brindamar-{assembly,wizard,order}.svg; do
        name=$(basename "$drawing" .svg) x=8
        for size in 16 24 32 48 64 128; do
            echo "<image x=\"$x\" y=\"$((y + 128 - size))\" width=\"$size\" height=\"$size\" xlink:href=\"$size/$name.png\"/>"
            x=$((x + size + 16))
        done
        y=$((y + 148))
    done
    echo '</svg>'
} >"$sheet"
rsvg-convert "$sheet" -o ../../docs/screenshots/icons.png
echo "docs/screenshots/icons.png"
