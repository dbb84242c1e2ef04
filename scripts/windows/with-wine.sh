#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a fresh Wine prefix and an X server of its own:
#     with-wine.sh <wine prefix> <command...>
# The prefix is made anew (an old one could hide a fault), with Arial and
# "MS Shell Dlg" mapped to Liberation Sans: without them text falls back to a
# serif face and Wine's PostScript printing can crash. "MS Sans Serif" is
# the bitmap font of a few sizes that Windows has, from Wine's own fonts.
# Nothing run here
# touches the machine's home folder: the prefix's Documents and Desktop are
# folders of its own, not Wine's usual links to the home folder, and no
# shortcut becomes a menu entry of the desktop. Xvfb takes a free
# display number and openbox manages its windows. The prefix's wineserver
# runs for the whole command, and is stopped at the end whatever happens,
# as are the X server and the window manager (which ends with its display).
set -euo pipefail

export WINEPREFIX=$1
shift
export WINEDEBUG=${WINEDEBUG:--all,err+module}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

xvfb_pid=
display_file=$(mktemp)
cleanup() {
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        timeout 30 wineserver -w 2>/dev/null || true
    fi
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT

# Xvfb writes the display number it chose to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$display_file")
openbox >/dev/null 2>&1 &
# On a busy machine the window manager can take seconds to start: windows
# shown before it runs are never activated, and keys sent to them are lost.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    { echo "the window manager did not start" >&2; exit 1; }

rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
timeout 300 wineboot --init >/dev/null 2>&1
for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done
fonts=$(mktemp --suffix=.reg)
cat >"$fonts" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"MS Shell Dlg"="Liberation Sans"
"MS Shell Dlg 2"="Liberation Sans"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]
"MS Sans Serif 8,10,12,14,18,24"="SSERIFE.FON"
REG
cp /usr/share/wine/fonts/sserife.fon "$WINEPREFIX/drive_c/windows/Fonts/"
timeout 120 wine regedit /S "Z:${fonts//\//\\}"
rm -f "$fonts"

"$@"
