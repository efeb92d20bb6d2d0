#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The print tests send jobs through a real spooler to a PDF queue.
scripts/start-cups.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
