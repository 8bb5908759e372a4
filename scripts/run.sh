#!/usr/bin/env bash
# Builds the game in Release and runs it; options go to the executable.
# It opens a window when a display is available (DISPLAY or WAYLAND_DISPLAY), and runs
# headless with --headless or without a display. --seconds N quits after N seconds;
# --screenshot FILE.png writes the last frame when quitting. VANDORIA_JOBS caps the build.
#
# Without VANDORIA_API_URL, it starts the local back end (tools/backend) on a free port of
# 127.0.0.1, its store in "local-backend" under the game's data folder, points every URL of the
# game at it and stops it when the game quits. With VANDORIA_API_URL set it starts nothing and
# the game uses the VANDORIA_*_URL variables as given.
# For tests: VANDORIA_RUN_NO_BUILD=1 skips the build; VANDORIA_GAME_BINARY and
# VANDORIA_BACKEND_BINARY replace the two programs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
if [ -z "${VANDORIA_RUN_NO_BUILD:-}" ]; then
  "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"${VANDORIA_JOBS:-$(nproc)}" --target vandoria vandoria_backend_server
fi
game="${VANDORIA_GAME_BINARY:-$build/vandoria}"
server="${VANDORIA_BACKEND_BINARY:-$build/tools/backend/vandoria_backend_server}"

if [ -n "${VANDORIA_API_URL:-}" ]; then
  exec "$game" "$@"
fi

# The game's data folder, by the game's own rule: --data DIR, else the user's data folder.
data=""
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  [ "${args[i]}" = "--data" ] && data="${args[i + 1]}"
done
if [ -z "$data" ]; then
  if [ -n "${XDG_DATA_HOME:-}" ]; then
    data="$XDG_DATA_HOME/vandoria"
  elif [ -n "${HOME:-}" ]; then
    data="$HOME/.local/share/vandoria"
  else
    echo "run.sh: HOME is not set; give the data folder with --data DIR" >&2
    exit 1
  fi
fi
store="$data/local-backend"
(umask 077 && mkdir -p "$store")
rm -f "$store/port"

# --watch-pid: the server also stops if this script is killed outright.
"$server" --data "$store" --port 0 --port-file "$store/port" --watch-pid $$ >"$store/server.log" 2>&1 &
server_pid=$!
game_pid=""
stop_all() {
  [ -n "$game_pid" ] && kill -TERM "$game_pid" 2>/dev/null || true
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_all EXIT

for _ in $(seq 1 400); do
  [ -s "$store/port" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the local back end did not start:" >&2
    cat "$store/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$store/port" ]; then
  echo "run.sh: the local back end gave no port" >&2
  exit 1
fi
base="http://127.0.0.1:$(cat "$store/port")"
export VANDORIA_API_URL="$base"
export VANDORIA_PROBE_URL="$base/probe"
export VANDORIA_ASSETS_URL="$base/assets/"
export VANDORIA_BUNDLES_URL_PROD="$base/bundles"
export VANDORIA_BUNDLES_URL_STAG="$base/bundles"
export VANDORIA_WEBSITE_URL="$base/site/"
# Where the key of its control paths is (seeding accounts for a driven run).
export VANDORIA_BACKEND_CONTROL_KEY_FILE="$store/control.key"
echo "run.sh: local back end on $base (store in $store)" >&2

"$game" "$@" &
game_pid=$!
trap 'kill -TERM "$game_pid" 2>/dev/null || true' INT TERM
status=0
wait "$game_pid" || status=$?
# A signal ends the first wait early; the game may still be on its way out.
if kill -0 "$game_pid" 2>/dev/null; then
  status=0
  wait "$game_pid" || status=$?
fi
game_pid=""
exit "$status"
