#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
# Usage: scripts/run.sh [EDITION]   EDITION is 10, 20, 30, 40 (default), 50 or 60.
set -euo pipefail
cd "$(dirname "$0")/.."

edition=${1:-40}
case "$edition" in
    10) program=tamsel_xe2 ;;
    20) program=orbeni_xe2 ;;
    30) program=vindra_xe2 ;;
    40) program=draymo_xe2 ;;
    50) program=quenlo_xe2 ;;
    60) program=ferrowe_xe2 ;;
    *) echo "Unknown edition '$edition': use 10, 20, 30, 40, 50 or 60." >&2; exit 2 ;;
esac

scripts/install-deps.sh
scripts/build.sh

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "build/dist/$program"
fi

# No display: a virtual one for as long as the program runs. A stop request
# (TERM, INT) goes to the program, which closes as if the user closed it.
number=99
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do
    number=$((number + 1))
done
echo "No display found: starting the program on a virtual X display (Xvfb :$number)."
Xvfb ":$number" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${number}" ] && break
    sleep 0.1
done

DISPLAY=":$number" "build/dist/$program" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null || true' TERM INT
status=0
while kill -0 "$child" 2>/dev/null; do
    wait "$child" && status=0 || status=$?
done
exit "$status"
