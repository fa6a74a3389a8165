#!/usr/bin/env bash
# Renews the README's screenshots in docs/screenshots from the program as it is built now.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target screenshots -j "$(nproc)"
# A screen of a desktop's size, so that open lists are as wide and tall as a user sees them.
screen=$(mktemp --suffix=.json)
trap 'rm -f "$screen"' EXIT
echo '{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1200 } ] }' >"$screen"
QT_QPA_PLATFORM="offscreen:configfile=$screen" build/screenshots docs/screenshots
