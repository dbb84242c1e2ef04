#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently into the Wine prefix set up by
# with-wine.sh, uses the installed program as a child would, by the keys
# alone (a story copied, printed and saved), and removes it again silently,
# checking each step as a school's technician would see it. The install sets
# the class folder for the computer (/CARTELLA=), where the teacher's story
# is:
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

source "$(dirname "$0")/installed-program.sh"

# Wine quotes a whole argument that holds a space, which the setup does not read.
class='C:\Scuola\Classe_2ª_più'
echo "silent install"
started=$(date +%s%N)
timeout 120 wine "$setup" /S "/CARTELLA=$class"
echo "installed in $((($(date +%s%N) - started) / 1000000)) ms"
[ -f "$folder/lettrive.exe" ] || fail "lettrive.exe is not in Program Files"
[ -f "$start_menu" ] || fail "no Start menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
registered || fail "no uninstaller in Add/Remove Programs"
[ "$(machine_class_folder)" = "$class" ] || fail "the class folder is not set for the computer"
echo "installed folder: $(du -sk "$folder" | cut -f1) KB"

# "STAMPA LA TUA STORIA", three steps on from the typing box.
print_teacher_story() {
    copy_teacher_story
    xdotool key --delay 200 Tab Tab Tab Return
}

echo "installed program starts"
started=$(date +%s%N)
start_program
echo "main menu shown in $((($(date +%s%N) - started) / 1000000)) ms"
close_program

mkdir -p "$(unix_path "$class")/Le mie storie"
printf '%s\r\n' "$story" >"$(unix_path "$class")/Le mie storie/La citta.txt"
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
[ -z "$(machine_class_folder)" ] || fail "the class folder set at install is still there"
echo "installer check passed"
