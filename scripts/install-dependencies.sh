#!/bin/bash
# Installs, from Debian's packages, what building and running the program
# needs and is not there yet, together with any further packages named on
# the command line. Only the install itself needs root: a normal user is
# asked for it through sudo, and needs nothing when all is there.
set -euo pipefail

# xvfb and xauth: a real X server for the tests of what only shows under X
# (the clipboard, a missing display). qt6-translations-l10n: Qt's own texts
# in Italian. python3: its csv module reads the results file back in a test,
# as a spreadsheet would.
packages=(cmake ninja-build g++ qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-liberation2
    fonts-dejavu-core xvfb xauth python3
    "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root and sudo is not installed: as root, run" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "installing packages needs root: asking sudo"
    as_root=(sudo)
fi
echo "installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >/dev/null
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
