#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the X display $DISPLAY with the openbox window manager
# managing its windows, as on a school's desktop: maximising, decorations and
# the manager's own timing only show with one. Returns the command's status.
set -u

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null' EXIT

# A running manager names its check window on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "with-window-manager.sh: openbox did not start on $DISPLAY" >&2
        exit 1
    fi
    sleep 0.1
done

"$@"
