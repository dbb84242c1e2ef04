#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, what building and running the program
# needs and is not there yet, together with any further packages named on
# the command line. Only the install itself needs root: a normal user is
# asked for it through sudo, and needs nothing when all is there.
set -euo pipefail

packages=(
    # The compiler and the build: CMake, Ninja, GCC, and Qt's Widgets,
    # PrintSupport and Test with their headers.
    cmake ninja-build g++ qt6-base-dev
    # The SVG plugins that draw the window icon.
    libqt6svg6
    # Qt's own texts (context menus, standard buttons) in Italian.
    qt6-translations-l10n
    # Liberation Sans, the face the windows' layout was measured with, and
    # DejaVu, the face fontconfig falls back on for what Liberation lacks.
    fonts-liberation2 fonts-dejavu-core
    # A real X server for the tests of what only shows under X (the
    # clipboard, a missing display).
    xvfb xauth
    # The tests read printouts back with pdftotext, pdfinfo, pdffonts and
    # pdftoppm, with or without a print spooler.
    poppler-utils
    # chattr, for the tests of a file or folder that even root cannot write.
    e2fsprogs
    # The typing help reads the keyboard layout in use (the X server's, or the
    # configured one) with libxkbcommon, found through pkg-config; xkb-data is
    # the layout data that it and the tests build keymaps from.
    libxkbcommon-dev libxkbcommon-x11-dev pkgconf xkb-data
    # The dictation's voice: espeak-ng as a library with its Italian voice
    # data, and PulseAudio's client library for the sound (PipeWire's pulse
    # server answers it too).
    libespeak-ng-dev espeak-ng-data libpulse-dev
    # The voice's tests play through a PulseAudio server of their own with a
    # null sink and record its monitor with parec.
    pulseaudio pulseaudio-utils
    # openbox, and xprop from x11-utils to see it running: a window manager on
    # the X server for the tests of how windows are maximised.
    openbox x11-utils
    # Python's csv module reads the results file back in a test, as a
    # spreadsheet would.
    python3
    # fusepy for the tests' own FUSE file systems, a class share that hangs,
    # loses writes or cannot append (classroom/faulty_share.py,
    # app/hanging_folder.py), and fusermount to take them away again.
    python3-fusepy fuse3
    # The results reader's test reads rows from the nights the clocks change
    # in Italy's time zone, from tzdata's files.
    tzdata
    # LibreOffice Calc, run headless, saves a results file back as a teacher's
    # spreadsheet does, for the reader's test.
    libreoffice-calc-nogui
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

# apt-get as root, quiet. While another program holds apt's or dpkg's lock
# (another install, unattended upgrades), says so once and tries again every
# five seconds for up to five minutes, instead of failing at once.
apt_get() {
    local errors waiting=0
    for ((tries = 0; tries < 60; tries++)); do
        if errors=$("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1 >/dev/null)
        then
            return 0
        fi
        grep -q 'Could not get lock' <<<"$errors" || break
        ((waiting)) || echo "another program is installing packages: waiting for it (up to 5 minutes)"
        waiting=1
        sleep 5
    done
    echo "$errors" >&2
    return 1
}

echo "installing: ${missing[*]}"
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
