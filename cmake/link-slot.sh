#!/usr/bin/env bash
# link-slot.sh <lock folder> <slots> <link command...>
# Runs a link once one of <slots> is free, whatever -j the build was given: a test executable's
# link under the sanitizers takes up to 8 GB, and eight at once run a 24 GB machine out of memory.
set -u
dir="$1" slots="$2"
shift 2
mkdir -p "$dir"
while :; do
  for ((i = 1; i <= slots; i++)); do
    # -E 75: the slot is taken; any other code is the link's own.
    flock -n -E 75 "$dir/link-$i.lock" "$@"
    rc=$?
    if [ "$rc" -ne 75 ]; then exit "$rc"; fi
  done
  sleep 0.2
done
