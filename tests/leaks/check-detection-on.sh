#!/usr/bin/env bash
# The leak checker stays on in every program the tests run. Searched: every
# file of the sources' folders (engine, gui, game, app, tools, tests: the
# test lists, the sanitizer defaults compiled into the programs, the tests
# that start programs), scripts/, .ci/ and the top CMakeLists.txt, then the
# tests as the build registered them (the CTest files of the build folder,
# with each test's command and ENVIRONMENT). Refused, each with its file and
# line:
# - the check switched off: detect_leaks off (in ASAN_OPTIONS, LSAN_OPTIONS,
#   a sanitizer's default options or a fuzzer's flags), or
#   leak_check_at_exit off;
# - a leak report that no longer fails its program: an exit code of 0;
# - a second suppressions list (suppressions= in LSAN_OPTIONS): the one list
#   is tests/support/leak-suppressions.txt, which check-suppressions.sh reads;
# - a part of a program taken out of the check: the sanitizer interface's
#   calls that disable it for a while or ignore an object, and its scoped
#   disabler.
# This file and its neighbours are searched too, so the patterns below are
# written so that they do not match themselves.
# Usage: check-detection-on.sh <source folder> [build folder]
set -euo pipefail
root="$1"
build="${2:-}"

forbidden=(
    'detect_leak[s][[:space:]]*=[[:space:]]*(0|false|no)\b'
    'leak_check_at_exi[t][[:space:]]*=[[:space:]]*(0|false|no)\b'
    '\bexitcod[e][[:space:]]*=[[:space:]]*0\b'
    'LSAN_OPTION[S].*suppression[s][[:space:]]*='
    '__lsan_disabl[e]\b'
    'ScopedDisable[r]\b'
    '__lsan_ignore_objec[t]\b'
)
pattern="$(IFS='|'; echo "${forbidden[*]}")"

files="$(mktemp)"
trap 'rm -f "$files"' EXIT
for folder in engine gui game app tools tests scripts .ci; do
    [ -d "$root/$folder" ] && find "$root/$folder" -type f
done >"$files"
echo "$root/CMakeLists.txt" >>"$files"
if [ -n "$build" ] && [ -d "$build" ]; then
    find "$build" -type f \( -name CTestTestfile.cmake -o -name '*_include.cmake' -o -name '*_tests.cmake' \) >>"$files"
fi

hits="$(xargs -d '\n' -a "$files" grep -nHiIE -- "$pattern" || true)"
if [ -n "$hits" ]; then
    echo "$hits"
    echo "The leak checker is switched off or weakened above: every test and program runs with it on."
    exit 1
fi
echo "The leak checker is on in every program and test ($(wc -l <"$files") files searched)"
