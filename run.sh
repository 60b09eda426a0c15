#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database when it does not exist, and starts
# the program on it with the demo session's 19 parameters. Arguments, when given, are a launcher's
# own 19 parameters and replace the demo session.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR="${XJV_BUILD_DIR:-build}"
# The demo database lives in a folder of its own, away from the start folder that file dialogs
# open on, so that nobody picks or overwrites it while the program has it open.
DEMO_DB="${XJV_DEMO_DB:-$PWD/data/demo.sqlite}"
mkdir -p "$(dirname "$DEMO_DB")"
# Earlier versions kept it in the start folder: a database closed cleanly (no -wal beside it)
# moves with its data; one that may still be in use stays where it is.
if [ -z "${XJV_DEMO_DB:-}" ] && [ ! -e "$DEMO_DB" ] && [ -f demo.sqlite ]; then
  if [ -e demo.sqlite-wal ] || [ -e demo.sqlite-shm ]; then
    echo "demo.sqlite of the start folder may be in use: it stays there; a new demo database is made in data/" >&2
  else
    mv demo.sqlite "$DEMO_DB"
  fi
fi
if [ ! -f "$DEMO_DB" ]; then
  "$BUILD_DIR/src/app/xjv_make_demo" "$DEMO_DB" schema demo
fi
# The program writes the user's last choices into its settings file: it gets a copy, refreshed
# when demo/xjv.ini changes, so the source tree stays clean.
DEMO_INI="${XJV_DEMO_INI:-$(cd "$BUILD_DIR" && pwd)/xjv.ini}"
cp -u demo/xjv.ini "$DEMO_INI"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under QT_QPA_PLATFORM=offscreen" >&2
  export QT_QPA_PLATFORM=offscreen
fi
if [ $# -gt 0 ]; then
  exec "$BUILD_DIR/src/app/xjv" "$@"
fi
# The demo user works for CORDILLERA; XJV_DEMO_COMPANY=MEXVIDA ./run.sh starts the session in the
# demo's Mexican company, whose closing the Mexico menu reports.
DEMO_COMPANY="${XJV_DEMO_COMPANY:-CORDILLERA}"
# login, password (none for the embedded database), database, server, connection type, instance,
# privilege, company, identity, user name, profile, driver, system login, functional node,
# physical entity, address item, geographic division, settings file, instance identifier
exec "$BUILD_DIR/src/app/xjv" \
  "" "" "$DEMO_DB" "" "" "" \
  "USUARIO" "$DEMO_COMPANY" "JPEREZ" "Juan Andrés Pérez" "INVERSIONES" "SQLITE" \
  "$(id -un)" "XJV" "CORDILLERA" "1" "13114" "$DEMO_INI" "XJV-DEMO"
