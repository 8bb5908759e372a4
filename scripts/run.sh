#!/usr/bin/env bash
# Builds the game in Release and runs it; options go to the executable.
# It opens a window when a display is available (DISPLAY or WAYLAND_DISPLAY), and runs
# headless with --headless or without a display. --seconds N quits after N seconds;
# --screenshot FILE.png writes the last frame when quitting. VANDORIA_JOBS caps the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"${VANDORIA_JOBS:-$(nproc)}" --target vandoria
exec "$root/build/release/vandoria" "$@"
