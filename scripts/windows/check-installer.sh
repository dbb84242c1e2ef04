#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently into the Wine prefix set up by
# with-wine.sh, uses the installed program as a child would, by the keys
# alone (a story copied, printed and saved), and removes it again silently,
# checking each step as a school's technician would see it:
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

documents=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)/Documents
main_title="^LETTRIVE DA LEGGERE E DA SCRIVERE( - Lettrive)?$"

# Windows puts the program's name after a window's own title.
find_window() {
    timeout 120 xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true
}

# Keys go to the window that has the focus, as a child's keys do: the window
# is activated first.
keys_to() {
    local window=$1
    shift
    timeout 20 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool "$@"
}

# Waits up to a minute for a file that matches one of the patterns, and
# names it.
wait_for_file() {
    for _ in $(seq 600); do
        for pattern in "$@"; do
            compgen -G "$pattern" | head -n 1 && return
        done
        sleep 0.1
    done
    return 1
}

start_program() {
    wine "$folder/lettrive.exe" >/dev/null 2>&1 &
    program=$!
    main_menu=$(find_window "$main_title")
    [ -n "$main_menu" ] || fail "the installed lettrive.exe showed no main menu"
}

# Closed as a user closes it (Alt+F4): the story's window, then the main
# menu, and the program ends by itself. On a busy machine the window may not
# take the focus at the first try, so the keys are sent again until it ends.
close_program() {
    [ -z "${story_window:-}" ] || keys_to "$story_window" key --clearmodifiers alt+F4
    for _ in 1 2 3; do
        keys_to "$main_menu" key --clearmodifiers alt+F4
        timeout 20 tail --pid="$program" -f /dev/null && return
    done
    fail "lettrive.exe did not end when closed"
}

# A teacher's story copied to the end on an Italian keyboard, by the keys
# alone: "Avanti", "LE MIE STORIE" four buttons on, its first story; then
# "STAMPA LA TUA STORIA", three steps on from the typing box.
story="La città è più bella."
print_teacher_story() {
    start_program
    keys_to "$main_menu" key --delay 200 Return Tab Tab Tab Tab Return
    story_window=$(find_window "^LE MIE STORIE( - Lettrive)?$")
    [ -n "$story_window" ] || fail "the teacher's stories did not open"
    keys_to "$story_window" key Return
    xdotool type --delay 150 "$story"
    xdotool key --delay 200 Tab Tab Tab Return
}

echo "installed program starts"
started=$(date +%s%N)
start_program
echo "main menu shown in $((($(date +%s%N) - started) / 1000000)) ms"
close_program

mkdir -p "$documents/Lettrive/Le mie storie"
printf '%s\r\n' "$story" >"$documents/Lettrive/Le mie storie/La citta.txt"
setxkbmap it

echo "a story printed with no printer, then saved"
# Without any print service the printout becomes a PDF in Documents, and a
# message says where; Enter closes it. The focus is then on "Crea un file di
# testo", and Enter in the path box saves.
CUPS_SERVER=/nonexistent/cups.sock print_teacher_story
pdf=$(wait_for_file "$documents/LE MIE STORIE - storia 1 del *.pdf") ||
    fail "no PDF in Documents without a printer"
pdftotext "$pdf" - | grep -q "^LA CITTÀ È PIÙ BELLA.$" || fail "the PDF does not hold the story"
message=$(find_window "^Lettrive$")
[ -n "$message" ] || fail "no message said where the PDF went"
keys_to "$message" key Return
keys_to "$story_window" key --delay 200 Return Return
# The path box says "c:\MIE_storia1.txt": the program writes there, or to
# Documents where the root of C: is closed to a normal user. Four forms of
# the story in Windows-1252 with CRLF: accented vowels are not masked.
saved=$(wait_for_file "$drive_c/MIE_storia1.txt" "$documents/MIE_storia1.txt") ||
    fail "the story file was not written"
expected=$WINEPREFIX/expected-story.txt
printf 'La citt\xe0 \xe8 pi\xf9 bella.\r\n\r\n\r\n\r\n\r\nLA CITT\xc0 \xc8 PI\xd9 BELLA.\r\n\r\n\r\n\r\n\r\n' >"$expected"
printf 'L_ citt\xe0 \xe8 pi\xf9 b_lla.\r\n\r\n\r\n\r\n\r\nL_ c_tt\xe0 \xe8 p_\xf9 b_ll_.\r\n' >>"$expected"
cmp "$expected" "$saved" || fail "the story file is not the story in Windows-1252 with CRLF"
close_program

# Through Wine, Windows' print path reaches CUPS: the cups-pdf queue that
# PRINTER names (scripts/test.sh sets one up) is Windows' default printer.
if [ -n "${PRINTER:-}" ] && lpstat -v "$PRINTER" 2>/dev/null | grep -q ": cups-pdf:"; then
    echo "a story printed to the CUPS queue $PRINTER"
    # cups-pdf's "Out" setting, the queue's own before the common one.
    out=$(cat /etc/cups/cups-pdf-"$PRINTER".conf /etc/cups/cups-pdf.conf 2>/dev/null |
        sed -n 's/^Out[[:space:]]\+//p' | head -n 1 || true)
    out=${out:-'${HOME}/PDF'}
    out=${out//'${HOME}'/$(getent passwd "$(id -un)" | cut -d: -f6)}
    rm -f "$out"/LE_MIE_STORIE_-_storia_1*.pdf
    print_teacher_story
    pdf=$(wait_for_file "$out/LE_MIE_STORIE_-_storia_1*.pdf") || fail "nothing reached $PRINTER"
    # A PDF still being written has no page size yet.
    for _ in $(seq 100); do
        pdfinfo "$pdf" 2>/dev/null | grep -q "^Page size:.*(A4)" && break
        sleep 0.1
    done
    pdfinfo "$pdf" | grep -q "^Page size:.*(A4)" || fail "the printout on $PRINTER is not on A4"
    pdftotext "$pdf" - | grep -q "^LA CITTÀ È PIÙ BELLA.$" || fail "the printout does not hold the story"
    rm -f "$pdf"
    close_program
else
    echo "no cups-pdf queue named in PRINTER: printing through Wine to CUPS not checked"
fi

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
