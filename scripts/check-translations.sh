#!/usr/bin/env bash
# Fails when a text the program shows has no finished translation: lupdate gathers the texts of
# the sources into a copy of each .ts file (the file itself is left alone), and lrelease must
# then find every message of the copy finished.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(qmake6 -query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in translations/*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    warnings=$("$bin/lupdate" -silent -no-obsolete -locations none -I . -I build/generated \
        app builder catalog configuration decode enclosure files order serial station \
        -ts "$copy" 2>&1 >/dev/null)
    # A tr() lupdate cannot place (a helper or a lambda of that name) is a text never translated.
    if grep 'cannot be called without context' <<<"$warnings" >&2; then
        echo "$ts: texts lupdate cannot give a context; use Q_DECLARE_TR_FUNCTIONS or QCoreApplication::translate" >&2
        status=1
    fi
    report=$("$bin/lrelease" "$copy" -qm "$scratch/check.qm")
    if ! grep -q '(\([0-9]*\) finished and 0 unfinished)' <<<"$report" \
        || grep -q 'untranslated' <<<"$report"; then
        echo "$ts: texts without a finished translation (run: cmake --build build --target update_translations, then translate them):" >&2
        grep -B1 -A1 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
        status=1
    fi
done
exit $status
