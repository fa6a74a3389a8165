#!/usr/bin/env bash
# Checks the Debian package as a distribution and a desktop would: builds it, runs lintian on
# it (no error, no warning, and every informational tag named in the README), unpacks it into
# a scratch root, validates its desktop entry and AppStream metainfo, renders its manual page
# and holds it against the program's own help, completes commands in a scripted bash, asks
# the desktop there which type a sample of each file type is, which icon and program it has,
# and starts the installed program with each sample. Uses the build in build/ (as ./test.sh
# leaves it), building only what the package needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-deps.sh
brindamar_ensure_deps
jobs=$(brindamar_jobs)
fail() { echo "check-package: $*" >&2; exit 1; }
# Width x height from a PNG file's header.
png_size() {
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 "$1" 2>/dev/null)) || return 0
    [ ${#bytes[@]} -eq 8 ] || return 0
    echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3]))x$(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target brindamar brindamar_packaging -j "$jobs"
rm -f build/brindamar_*.deb
(cd build && cpack -G DEB >/dev/null)
package=$(ls build/brindamar_*.deb)
version=$(dpkg-deb -f "$package" Version)
[ "$version" = "$(dpkg-parsechangelog -l packaging/changelog -S Version)" ] \
    || fail "the package's version $version is not the changelog's"

echo "== lintian"
tags=$(lintian --pedantic --display-info --fail-on error,warning "$package" 2>/dev/null) \
    || { echo "$tags"; fail "lintian reports an error or a warning"; }
[ -z "$tags" ] || echo "$tags"
while read -r kind _ tag _; do
    [ "$kind" = "I:" ] || continue
    grep -q -- "\`$tag\`" README.md || fail "lintian's $tag is not named in the README"
done <<<"$tags"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
share=$root/usr/share
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$share"/metainfo/*.metainfo.xml)
[ "$share/metainfo/$id.metainfo.xml" = "$(ls "$share"/metainfo/*.metainfo.xml)" ] \
    || fail "the metainfo file is not named by its id $id"
for file in usr/bin/brindamar "usr/share/applications/$id.desktop" \
            usr/share/mime/packages/brindamar.xml usr/share/man/man1/brindamar.1.gz \
            usr/share/doc/brindamar/copyright usr/share/doc/brindamar/changelog.gz \
            "$(pkg-config --variable=completionsdir bash-completion | cut -c2-)/brindamar"; do
    [ -e "$root/$file" ] || fail "missing from the package: $file"
done
for icon in apps/brindamar mimetypes/application-x-brindamar-{assembly,wizard,order}; do
    [ -e "$share/icons/hicolor/scalable/$icon.svg" ] || fail "no scalable icon $icon"
    for size in 16 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x$size/$icon.png
        [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is missing or not $size px"
    done
done

echo "== desktop entry and AppStream"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli finds the metainfo wanting"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo does not launch $id.desktop"

echo "== manual page"
page=$share/man/man1/brindamar.1.gz
rendered=$(MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$root/man.err")
[ ! -s "$root/man.err" ] || { cat "$root/man.err"; fail "the manual page has faults"; }
program=$root/usr/bin/brindamar
help() { XDG_RUNTIME_DIR=$root QT_QPA_PLATFORM=offscreen "$program" "$@" --help; }
commands=$(help | sed -n '/without a window:/,/^Each command/ s/^  \([a-z]\+\) .*/\1/p' | sort -u)
[ -n "$commands" ] || fail "the program's help lists no command"
for command in $commands; do
    grep -q "^   $command\b" <<<"$rendered" || fail "the manual page does not describe $command"
    for option in $(help "$command" | grep -o -- '--[a-z-]\+' | sort -u); do
        grep -q -- "${option//-/[-‐−]}" <<<"$rendered" \
            || fail "the manual page does not name $command's $option"
    done
done
for section in "EXIT STATUS" "OUTPUT FORMATS"; do
    grep -q "^$section" <<<"$rendered" || fail "the manual page has no $section"
done
exits=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$rendered")
for code in $(for command in $commands; do help "$command"; done \
        | sed -n 's/^Exit code: //p' | grep -o '\b[0-9]\b' | sort -u); do
    grep -q "^       $code  " <<<"$exits" || fail "the manual page does not explain exit code $code"
done
echo "describes $(wc -w <<<"$commands") commands, their options and exit codes"

echo "== completion"
completion=$root$(pkg-config --variable=completionsdir bash-completion)/brindamar
complete_line() {
    (cd "$root/samples" && bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        COMP_LINE=$2 COMP_POINT=${#2}
        read -r -a COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _brindamar brindamar "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' _ "$completion" "$1")
}
samples=$root/samples
mkdir -p "$samples/exports"
cp fuzz/seeds/fuzz_assemblyfile/station.asa "$samples/Lobby.asa"
cp fuzz/seeds/fuzz_wizardfile/hall.asaw "$samples/Hall.asaw"
cp fuzz/seeds/fuzz_orderfile/kits_and_insert.asao "$samples/Theatre.asao"
touch "$samples/notes.txt"
expect_completion() {
    local got
    got=$(complete_line "$1")
    [ "$got" = "$2" ] || fail "completing \"$1\" gives \"$got\", not \"$2\""
    echo "\"$1\" completes to: $got"
}
expect_completion "brindamar b" "bom "
expect_completion "brindamar order --f" "--format "
expect_completion "brindamar bom --format " "csv json text "
expect_completion "brindamar order " "Theatre.asao exports "
expect_completion "brindamar wizard Hall.asaw --export " "exports "
expect_completion "brindamar pdf --file " "Lobby.asa exports "

# What the system's triggers do when the package is installed, here in the scratch root; then
# the desktop's own queries (through GIO, which reads the shared-mime-info database).
echo "== file types"
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" >/dev/null
update-desktop-database "$share/applications"
desktop() { XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$share:/usr/share" "$@"; }
for pair in Lobby.asa:application/x-brindamar-assembly Hall.asaw:application/x-brindamar-wizard \
            Theatre.asao:application/x-brindamar-order; do
    sample=${pair%%:*} type=${pair#*:}
    found=$(desktop xdg-mime query filetype "$samples/$sample")
    [ "$found" = "$type" ] || fail "$sample is $found, not $type"
    opener=$(desktop xdg-mime query default "$type")
    [ "$opener" = "$id.desktop" ] || fail "$type opens with '$opener'"
    icon=$(desktop gio info -a standard::icon "$samples/$sample" \
        | sed -n 's/.*standard::icon: \([^,]*\).*/\1/p')
    [ "$icon" = "${type/\//-}" ] && [ -e "$share/icons/hicolor/scalable/mimetypes/$icon.svg" ] \
        || fail "$sample shows the icon '$icon'"
    echo "$sample: $found, icon $icon, opened by $opener"
done

# Started as the desktop starts it for a file, with its settings in the scratch root. An
# opened file joins the recent files.
echo "== starting the installed program"
for sample in Lobby.asa Hall.asaw Theatre.asao; do
    status=0
    XDG_CONFIG_HOME="$root/config-$sample" XDG_RUNTIME_DIR=$root QT_QPA_PLATFORM=offscreen \
        timeout 3 "$program" "$samples/$sample" 2>/dev/null || status=$?
    [ "$status" -eq 124 ] || fail "the installed program stopped on its own with $sample (exit $status)"
    grep -qs "$sample" "$root/config-$sample/Ardenic/Brindamar.conf" \
        || fail "$sample, named on the command line, was not opened"
    echo "$sample: opened"
done
echo "$package passes; it depends on: $(dpkg-deb -f "$package" Depends)"
