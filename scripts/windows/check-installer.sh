#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently into the Wine prefix set up by
# with-wine.sh, starts the installed program and finds its main menu by its
# title, and removes it again silently, checking each step as a school's
# technician would see it:
#     with-wine.sh <prefix> check-installer.sh <setup.exe>
set -euo pipefail

setup=$1
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Lettrive"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lettrive.lnk"
desktop="$drive_c/users/Public/Desktop/Lettrive.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lettrive'

fail() {
    echo "installer check: $*" >&2
    exit 1
}

registered() {
    timeout 60 wine reg query "$uninstall_key" /v QuietUninstallString >/dev/null 2>&1
}

echo "silent install"
started=$(date +%s%N)
timeout 120 wine "$setup" /S
echo "installed in $((($(date +%s%N) - started) / 1000000)) ms"
[ -f "$folder/lettrive.exe" ] || fail "lettrive.exe is not in Program Files"
[ -f "$start_menu" ] || fail "no Start menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
registered || fail "no uninstaller in Add/Remove Programs"
echo "installed folder: $(du -sk "$folder" | cut -f1) KB"

echo "installed program starts"
started=$(date +%s%N)
wine "$folder/lettrive.exe" >/dev/null 2>&1 &
program=$!
# Windows puts the program's name after the window's own title.
window=$(timeout 120 xdotool search --sync --onlyvisible \
    --name "^LETTRIVE DA LEGGERE E DA SCRIVERE( - Lettrive)?$" | head -n 1 || true)
[ -n "$window" ] || fail "the installed lettrive.exe showed no main menu"
echo "main menu shown in $((($(date +%s%N) - started) / 1000000)) ms"
# Closed as a user closes it (Alt+F4): the program ends by itself. On a busy
# machine the window may not take the focus at the first try, so the keys
# are sent again until the program ends.
closed=false
for _ in 1 2 3; do
    timeout 20 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+F4
    if timeout 20 tail --pid="$program" -f /dev/null; then
        closed=true
        break
    fi
done
$closed || fail "lettrive.exe did not end when closed"

echo "silent uninstall"
# The uninstaller runs a copy of itself from the temporary folder, so the
# one started here returns at once: wait for the folder to go.
timeout 120 wine "$folder/Disinstalla Lettrive.exe" /S
for _ in $(seq 600); do
    [ -e "$folder" ] || break
    sleep 0.1
done
if [ -e "$folder" ]; then
    find "$folder" >&2
    fail "the uninstaller left files behind"
fi
[ ! -e "$start_menu" ] || fail "the Start menu entry is still there"
[ ! -e "$desktop" ] || fail "the desktop shortcut is still there"
! registered || fail "the uninstaller is still registered"
echo "installer check passed"
