#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a cross-built Windows program under Wine, as CTest's emulator:
#     wine-run.sh <wine prefix> <Qt folder> <program.exe> [arguments...]
# The Qt and MinGW DLLs are found through WINEPATH. Wine hands no QT_*
# variable to the program, so each one (QT_QPA_PLATFORM from the test's
# environment, for example) is passed as WINEQT_*, which Wine turns back into
# QT_*. A program that Wine cannot start (a missing DLL) ends with a non-zero
# status, so it fails rather than passing as a program without tests.
set -euo pipefail

export WINEPREFIX=$1
qt=$2
shift 2

windows_path() { echo "Z:${1//\//\\}"; }
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
# Wine's own chatter off, but a DLL that cannot be loaded still says so.
export WINEDEBUG=${WINEDEBUG:--all,err+module}
# No Mono or Gecko install prompts in a new prefix, no desktop menu entries.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# QtTest writes to the debugger's log on Windows unless told otherwise.
export QT_FORCE_STDERR_LOGGING=1
# The fonts of the offscreen platform (Qt's own FreeType font database).
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(windows_path /usr/share/fonts/truetype/liberation2)}
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z_]+=' || true)

exec timeout --kill-after=10 "${LETTRIVE_WINE_TIMEOUT:-280}" wine "$@"
