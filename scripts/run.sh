#!/usr/bin/env bash
# Builds the game in Release and runs it; options go to the executable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target vandoria
exec "$root/build/release/vandoria" "$@"
