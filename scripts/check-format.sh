#!/usr/bin/env bash
# Fails when a C++ source differs from what the repository's .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find app bench builder catalog configuration decode enclosure files fuzz order serial station \
    tests tools -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${sources[@]}"
