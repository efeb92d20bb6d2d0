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

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the program on a virtual X display (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "build/dist/$program"
fi
exec "build/dist/$program"
