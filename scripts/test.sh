#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
build="${VANDORIA_TEST_BUILD:-$root/build/debug}"
jobs="${VANDORIA_JOBS:-$(nproc)}"
# Line tables are enough for the sanitizers' reports and keep the objects and links smaller.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVANDORIA_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The road tests drive the executable on a real clock; one that loses a race with a loaded
# machine runs once more.
if ! ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2; then
  # The failures once more, one at a time, so their own output ends the log.
  ctest --test-dir "$build" --rerun-failed --output-on-failure || true
  exit 1
fi
