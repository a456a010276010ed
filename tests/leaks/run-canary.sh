#!/usr/bin/env bash
# Runs the leak checker's canary (LeakCanary.cpp) and passes only when its
# case passed and the leak checker then reported the block it lost on
# purpose, naming LeakOnPurpose, and failed the program for it.
# Usage: run-canary.sh <canary program>
set -uo pipefail
program="$1"
output="$("$program" 2>&1)"
status=$?
fail() {
    echo "$output"
    echo "leak canary: $1"
    exit 1
}
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || fail "its case did not pass (status $status)"
grep -qE 'Direct leak of 4242 byte\(s\) in 1 object\(s\)' <<<"$output" ||
    fail "no report of the 4242 bytes it lost: the leak checker is off, or a suppression hides the leak"
grep -q 'LeakOnPurpose' <<<"$output" || fail "the leak report does not name LeakOnPurpose"
[ "$status" -ne 0 ] || fail "the leak was reported but the program ended with status 0"
grep -E 'Direct leak of 4242|LeakOnPurpose|^SUMMARY' <<<"$output"
echo "leak canary: the leak checker reported the lost block (status $status)"
