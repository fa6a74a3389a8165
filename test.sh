#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test: once in a plain build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target briefly; and
# checks the Debian package made from the plain build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
brindamar_ensure_deps
jobs=$(brindamar_jobs)
export QT_QPA_PLATFORM=offscreen

echo "== formatting"
scripts/check-format.sh

echo "== layering"
scripts/check-layering.sh

echo "== translations"
scripts/check-translations.sh

echo "== plain build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== package"
scripts/check-package.sh

echo "== sanitizer build"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDAMAR_SANITIZE=ON >/dev/null
cmake --build build-sanitize --target brindamar_tests -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
    echo "== fuzz targets"
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRINDAMAR_FUZZ=ON >/dev/null
    cmake --build build-fuzz --target fuzzers -j "$jobs"
    scripts/run-fuzzers.sh build-fuzz -runs=20000
fi
