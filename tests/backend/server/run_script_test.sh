#!/usr/bin/env bash
# scripts/run.sh with a stand-in game: the local back end is started and every URL points at
# it, the game's exit status comes back, and no back-end process is left; with VANDORIA_API_URL
# set, nothing is started.
# usage: run_script_test.sh SOURCE_ROOT BACKEND_SERVER
set -uo pipefail
root="$1"
server="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stand-in game: keeps its URL variables and the probe's first reply line, then exits.
cat >"$work/game.sh" <<'GAME'
#!/usr/bin/env bash
env | grep -E '^VANDORIA_[A-Z_]*(URL|KEY_FILE)[A-Z_]*=' | sort >"$OUT/env"
if [ -n "${VANDORIA_PROBE_URL:-}" ]; then
  rest="${VANDORIA_PROBE_URL#http://}"
  hostport="${rest%%/*}"
  exec 3<>"/dev/tcp/${hostport%:*}/${hostport#*:}" || exit 90
  printf 'GET /%s HTTP/1.0\r\nHost: %s\r\n\r\n' "${rest#*/}" "$hostport" >&3
  head -1 <&3 | tr -d '\r' >"$OUT/probe"
fi
exit "${GAME_EXIT:-0}"
GAME
chmod +x "$work/game.sh"

run() {  # run OUT-FOLDER [env...] -- [run.sh arguments...]
  local out="$1"
  shift
  mkdir -p "$out"
  local envs=()
  while [ "$1" != "--" ]; do
    envs+=("$1")
    shift
  done
  shift
  env -u VANDORIA_API_URL -u VANDORIA_PROBE_URL -u VANDORIA_ASSETS_URL -u VANDORIA_BUNDLES_URL_PROD \
    -u VANDORIA_BUNDLES_URL_STAG -u VANDORIA_WEBSITE_URL \
    VANDORIA_RUN_NO_BUILD=1 VANDORIA_GAME_BINARY="$work/game.sh" VANDORIA_BACKEND_BINARY="$server" OUT="$out" \
    "${envs[@]}" "$root/scripts/run.sh" "$@" 2>"$out/stderr"
}

# Processes whose command line names `folder` (read with builtins only, so no helper of the
# scan itself shows up).
processes_on() {
  local found="" parts part cmd
  for cmd in /proc/[0-9]*/cmdline; do
    mapfile -d '' parts 2>/dev/null <"$cmd" || continue
    for part in "${parts[@]}"; do
      if [[ "$part" == *"$1"* ]]; then
        found+=" ${cmd//[^0-9]/}"
        break
      fi
    done
  done
  echo "$found"
}

# 1. No back end configured: the local one starts, the game sees it, and it is gone afterwards.
run "$work/one" HOME="$work/home" -- --data "$work/data" --seconds 1
status=$?
[ "$status" -eq 0 ] || fail "run.sh exited $status: $(cat "$work/one/stderr")"
grep -q '^VANDORIA_API_URL=http://127.0.0.1:[0-9]*$' "$work/one/env" || fail "no local API URL: $(cat "$work/one/env")"
base="$(sed -n 's/^VANDORIA_API_URL=//p' "$work/one/env")"
for expected in "VANDORIA_PROBE_URL=$base/probe" "VANDORIA_ASSETS_URL=$base/assets/" \
  "VANDORIA_BUNDLES_URL_PROD=$base/bundles" "VANDORIA_BUNDLES_URL_STAG=$base/bundles" \
  "VANDORIA_WEBSITE_URL=$base/site/"; do
  grep -qxF "$expected" "$work/one/env" || fail "missing $expected"
done
grep -q '^HTTP/1.1 200' "$work/one/probe" 2>/dev/null || fail "the probe did not answer 200"
grep -qxF "VANDORIA_BACKEND_CONTROL_KEY_FILE=$work/data/local-backend/control.key" "$work/one/env" ||
  fail "no control key file named"
[ -f "$work/data/local-backend/port" ] || fail "no store folder under the data folder"
left="$(processes_on "$work/data/local-backend")"
[ -z "$left" ] || fail "back-end processes left:$left"

# 2. The game's exit status comes back, and the back end still stops; the store folder follows
#    XDG_DATA_HOME when no --data is given.
run "$work/two" GAME_EXIT=3 XDG_DATA_HOME="$work/xdg" HOME="$work/home" --
status=$?
[ "$status" -eq 3 ] || fail "run.sh exited $status instead of the game's 3"
[ -d "$work/xdg/vandoria/local-backend" ] || fail "no store under XDG_DATA_HOME"
left="$(processes_on "$work/xdg/vandoria/local-backend")"
[ -z "$left" ] || fail "back-end processes left after a failing game:$left"

# 3. A configured back end: nothing is started and the given URLs reach the game unchanged.
run "$work/three" VANDORIA_API_URL=https://api.example.invalid HOME="$work/home" -- --data "$work/data3"
status=$?
[ "$status" -eq 0 ] || fail "run.sh with a configured back end exited $status"
grep -qxF "VANDORIA_API_URL=https://api.example.invalid" "$work/three/env" || fail "the configured URL changed"
grep -q '^VANDORIA_PROBE_URL=' "$work/three/env" && fail "a probe URL was set beside a configured back end"
[ -e "$work/data3/local-backend" ] && fail "a local back end was started beside a configured one"

[ "$failures" -eq 0 ] && echo "run.sh start and stop: ok"
exit "$failures"
