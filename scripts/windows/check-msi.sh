#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the MSI as a school's deployment does, silently and with the class
# folder for the whole computer (CARTELLACLASSE), into the Wine prefix set up
# by with-wine.sh. The program of a user with no settings of their own then
# works in that class folder; a newer version installed over it leaves one
# entry, and removing it leaves nothing:
#     with-wine.sh <prefix> check-msi.sh <lettrive-<version>.msi> <staged folder> <icon>
set -euo pipefail

msi=$(realpath "$1")
stage=$2
icon=$3
folder="$WINEPREFIX/drive_c/Program Files/Lettrive"
# A per-machine package: Windows then puts its Start menu entry in the common
# menu. Wine's installer puts it in the menu of the user who installs, whatever
# the package says, so either menu is taken here once the package is checked.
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

msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' ||
    fail "the package is not for all users of the computer"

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

echo "a new user's program in the class folder set for the computer"
if timeout 60 wine reg query 'HKCU\Software\lettrive\lettrive' >/dev/null 2>&1; then
    fail "the user has settings of their own"
fi
class_folder=$(unix_path "$class")
mkdir -p "$class_folder/Le mie storie"
printf '%s\r\n' "$story" >"$class_folder/Le mie storie/La citta.txt"
printf 'Anna\r\nBea\r\n' >"$class_folder/alunni.txt"
setxkbmap it
pupil=Anna
copy_teacher_story
# The row of the finished story: Anna, the teacher's collection, its first
# story, "sì" in the last column.
finished_row() {
    grep -qs ';Anna;LE MIE STORIE;1;.*;sì' "$class_folder"/risultati/*.csv
}
for _ in $(seq 600); do
    finished_row && break
    sleep 0.1
done
finished_row || fail "no row of Anna's finished story in the class folder's results"
close_program

# A newer version over the one installed, with the class folder given to it
# or not: it replaces the older one.
next=$WINEPREFIX/lettrive-99.0.msi
"$(dirname "$0")/make-msi.sh" "$stage" "$icon" 99.0 "$next" >/dev/null
upgrade() {
    msiexec /i "$(winepath -w "$next")" /qn "$@"
    [ "$(entries | wc -l)" = 1 ] || fail "the newer version left $(entries | wc -l) entries"
    timeout 60 wine reg query "$uninstall_keys" /s 2>/dev/null |
        grep -q 'DisplayVersion\s\+REG_SZ\s\+99\.0\s*$' || fail "the entry is not the newer version's"
}

removal() {
    msiexec /x "$(winepath -w "$next")" /qn
    [ ! -e "$folder" ] || { find "$folder" >&2; fail "files were left behind"; }
    ! in_start_menu || fail "the Start menu entry is still there"
    [ -z "$(entries)" ] || fail "Lettrive is still among the installed programs"
    [ -z "$(machine_class_folder)" ] || fail "the class folder setting is still there"
}

echo "a newer version over it, without the class folder"
upgrade
[ "$(machine_class_folder)" = "$class" ] || fail "the upgrade lost the class folder"

echo "silent removal"
removal

# Wine's removal of the older version during an upgrade forgets the newer
# one's upgrade code, so that a third version would not find it: the other
# upgrade starts from the first version again.
echo "a newer version with another class folder"
other='C:\Scuola\Classe 4ª'
msiexec /i "$(winepath -w "$msi")" /qn "CARTELLACLASSE=$class"
upgrade "CARTELLACLASSE=$other"
[ "$(machine_class_folder)" = "$other" ] || fail "the upgrade kept the old class folder"
removal
echo "MSI check passed"
