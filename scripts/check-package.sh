#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and starts the installed program
# there (offscreen) with an assembly file, to show that it installs what it needs and runs, and
# that the desktop knows its two file types and which program opens them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brindamar -j "$(nproc)"
(cd build && cpack -G DEB >/dev/null)
package=$(ls build/brindamar_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
for file in usr/bin/brindamar usr/share/applications/brindamar.desktop \
            usr/share/icons/hicolor/256x256/apps/brindamar.png usr/share/mime/packages/brindamar.xml; do
    [ -e "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/brindamar.desktop"

# What the system's triggers do when the package is installed, here in the scratch root; then
# the desktop's own query (through GIO, which reads the shared-mime-info database).
update-mime-database "$root/usr/share/mime" >/dev/null
update-desktop-database "$root/usr/share/applications"
samples="$root/samples"
mkdir -p "$samples"
cp fuzz/seeds/fuzz_assemblyfile/station.asa "$samples/Lobby.asa"
cp fuzz/seeds/fuzz_wizardfile/hall.asaw "$samples/Hall.asaw"
query() { XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$root/usr/share:/usr/share" xdg-mime query "$@"; }
for pair in Lobby.asa:application/x-brindamar-assembly Hall.asaw:application/x-brindamar-wizard; do
    sample=${pair%%:*} type=${pair#*:}
    found=$(query filetype "$samples/$sample")
    [ "$found" = "$type" ] || { echo "$sample is $found, not $type" >&2; exit 1; }
    opener=$(query default "$type")
    [ "$opener" = brindamar.desktop ] || { echo "$type opens with '$opener'" >&2; exit 1; }
    echo "$sample: $found, opened by $opener"
done

# Started as the desktop starts it for a file; its settings stay in the scratch root.
status=0
XDG_CONFIG_HOME="$root/config" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$root/usr/bin/brindamar" "$samples/Lobby.asa" || status=$?
grep -q Lobby.asa "$root/config/Ardenic/Brindamar.conf" \
    || { echo "the file named on the command line was not opened" >&2; exit 1; }
if [ "$status" -ne 124 ]; then
    echo "the installed program stopped on its own (exit $status)" >&2
    exit 1
fi
echo "$package installs and starts; it depends on: $(dpkg-deb -f "$package" Depends)"
