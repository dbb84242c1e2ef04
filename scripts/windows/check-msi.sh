#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the MSI as a school's deployment does, silently and with the class
# folder for the whole computer (CARTELLACLASSE), into the Wine prefix set up
# by with-wine.sh. A newer version installed over it leaves one entry, and
# removing it leaves nothing:
#     with-wine.sh <prefix> check-msi.sh <lettrive-<version>.msi> <staged folder> <icon>
set -euo pipefail

msi=$(realpath "$1")
stage=$2
icon=$3
folder="$WINEPREFIX/drive_c/Program Files/Lettrive"
# Windows puts a per-machine package's entry in the common Start menu; Wine
# in the menu of the user who installs it.
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
    echo "MSI check: $*" >&2
    exit 1
}

source "$(dirname "$0")/installed-program.sh"

# The installed programs named Lettrive, one line each.
entries() {
    timeout 60 wine reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' |
        grep -E '^\s+DisplayName\s+REG_SZ\s+Lettrive$' || true
}

msiexec() {
    local started
    started=$(date +%s%N)
    timeout 300 wine msiexec "$@" || fail "msiexec $1 failed"
    echo "msiexec $1 in $((($(date +%s%N) - started) / 1000000)) ms"
}

class='C:\Scuola\Classe 3ª più'

echo "silent install with the class folder ($(du -k "$msi" | cut -f1) KB)"
msiexec /i "$(winepath -w "$msi")" /qn "CARTELLACLASSE=$class"
[ -f "$folder/lettrive.exe" ] || fail "lettrive.exe is not in Program Files"
in_start_menu() {
    for entry in "${start_menus[@]}"; do
        [ -e "$entry/Lettrive.lnk" ] && return 0
    done
    return 1
}
in_start_menu || fail "no Start menu entry"
[ "$(entries | wc -l)" = 1 ] || fail "not one entry in the installed programs"
[ "$(machine_class_folder)" = "$class" ] || fail "the class folder is not set for the computer"

echo "a newer version over it"
next=$WINEPREFIX/lettrive-next.msi
"$(dirname "$0")/make-msi.sh" "$stage" "$icon" 99.0 "$next" >/dev/null
msiexec /i "$(winepath -w "$next")" /qn "CARTELLACLASSE=$class"
[ "$(entries | wc -l)" = 1 ] || fail "the newer version left $(entries | wc -l) entries"
timeout 60 wine reg query "$uninstall_keys" /s 2>/dev/null | grep -q 'DisplayVersion\s\+REG_SZ\s\+99\.0' ||
    fail "the entry is not the newer version's"
[ "$(machine_class_folder)" = "$class" ] || fail "the upgrade lost the class folder"

echo "silent removal"
msiexec /x "$(winepath -w "$next")" /qn
[ ! -e "$folder" ] || { find "$folder" >&2; fail "files were left behind"; }
! in_start_menu || fail "the Start menu entry is still there"
[ -z "$(entries)" ] || fail "Lettrive is still among the installed programs"
[ -z "$(machine_class_folder)" ] || fail "the class folder setting is still there"
echo "MSI check passed"
