# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the installer checks: the installed program used as a child uses
# it, by the keys alone, on the X server of with-wine.sh. Needs `folder` (the
# installed program's folder) and a `fail` that ends the check.

drive_c=$WINEPREFIX/drive_c
documents=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)/Documents
main_title="^LETTRIVE DA LEGGERE E DA SCRIVERE( - Lettrive)?$"

# Windows puts the program's name after a window's own title. Searched again
# until it shows, for up to two minutes: a search ends with an X error when a
# window goes away under it, as Wine's short-lived ones do while a program
# starts.
find_window() {
    local found
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -z "$found" ] || { echo "$found"; return; }
        sleep 0.2
    done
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

# The folder of a Windows path in the prefix.
unix_path() {
    local path=${1//\\//}
    echo "$drive_c/${path#[Cc]:/}"
}

# The class folder set for every user of the computer, as the 64-bit
# registry holds it; nothing when none is set.
machine_class_folder() {
    local exported=$WINEPREFIX/setting.reg
    rm -f "$exported"
    timeout 60 wine regedit /E "$(winepath -w "$exported")" \
        'HKEY_LOCAL_MACHINE\Software\lettrive\lettrive' >/dev/null 2>&1 || true
    [ -f "$exported" ] || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r' |
        sed -n 's/^"cartellaClasse"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g'
}

# A teacher's story copied to the end on an Italian keyboard, by the keys
# alone: "Avanti", with a class list the first name that "Chi sei?" offers
# (`pupil`, which the story's window then names in its title), "LE MIE
# STORIE" four buttons on, its first story.
story="La città è più bella."
copy_teacher_story() {
    start_program
    local choice=()
    if [ -n "${pupil:-}" ]; then
        choice=(Return)
        # The menu waits at most a second for the class folder, then shows
        # and is built again with the names when the folder answers: on a
        # new prefix's first start under Wine that takes longer, so the keys
        # wait for it and go to the menu then shown.
        sleep 8
        main_menu=$(find_window "$main_title")
    fi
    keys_to "$main_menu" key --delay 200 Return "${choice[@]}" Tab Tab Tab Tab Return
    story_window=$(find_window "^LE MIE STORIE${pupil:+ - $pupil}( - Lettrive)?$")
    [ -n "$story_window" ] || fail "the teacher's stories did not open"
    keys_to "$story_window" key Return
    xdotool type --delay 150 "$story"
}
