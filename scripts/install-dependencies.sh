#!/bin/bash
# Installs, from Debian's packages, what building and running the program
# needs and is not there yet, together with any further packages named on
# the command line. Needs root.
set -euo pipefail

# xvfb and xauth: a real X server for the tests of what only shows under X
# (the clipboard, a missing display). qt6-translations-l10n: Qt's own texts
# in Italian.
packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-liberation2
    fonts-dejavu-core xvfb xauth
    "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update >/dev/null
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi
