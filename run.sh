#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database when it does not exist, and starts
# the program on it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${XJV_BUILD_DIR:-build}"
DEMO_DB="${XJV_DEMO_DB:-$PWD/demo.sqlite}"
if [ ! -f "$DEMO_DB" ]; then
  "$BUILD_DIR/src/app/xjv_make_demo" "$DEMO_DB" schema demo
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under QT_QPA_PLATFORM=offscreen" >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$BUILD_DIR/src/app/xjv" "$DEMO_DB" "$@"
