#!/usr/bin/env bash
# Installs the Debian packages the build and tests need; apt runs only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc unixodbc-dev
  qt6-declarative-dev
  libsqliteodbc odbcinst
  libgl-dev
  libxlsxwriter-dev zlib1g-dev libsodium-dev libgtest-dev googletest
  libpam0g-dev
  # a SQL Server ODBC driver: the tests reach a local socket through it
  tdsodbc
  sqlite3 unzip ccache xvfb xauth
  # the linker the build uses where it is installed
  lld
  poppler-utils
  # Qt's own Spanish texts for the standard dialogs
  qt6-translations-l10n
  # a JSON writer that keeps the members in the order they are added
  nlohmann-json3-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests' ODBC pass opens DRIVER={SQLite3}; the package registers it, unless that was undone.
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
  $SUDO odbcinst -i -d -f /usr/share/sqliteodbc/unixodbc.ini
fi
