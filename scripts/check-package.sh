#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in a configured, built build folder and checks it
# as a school's technician would use it: lintian finds nothing to warn about,
# the desktop entry and the metainfo validate, apt installs the package, the
# installed program starts on a headless X server with its main menu and icon
# and answers --version, and removing the package leaves the installed
# packages exactly as they were.
#   scripts/check-package.sh <build dir>
# Needs root (apt).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?usage: scripts/check-package.sh <build dir>}")

# lintian: Debian's own check of the package.
scripts/install-dependencies.sh dpkg-dev desktop-file-utils appstream xvfb xauth xdotool \
    x11-utils lintian

fail() {
    echo "package check: $*" >&2
    exit 1
}

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$build/lettrive_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
cmake --build "$build" --target package >/dev/null
[ -f "$deb" ] || fail "no $deb was made"
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Depends

# Any error or warning fails; informational tags are shown. The package is our
# own build, so lintian's advice against running as root does not apply.
lintian --fail-on error,warning --display-info "$deb" \
    2> >(grep -v 'running with root privileges' >&2 || true) \
    || fail "lintian found errors or warnings in $deb"
echo "lintian: no errors or warnings"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

installed_packages() {
    dpkg-query --show --showformat '${binary:Package} ${Version} ${db:Status-Abbrev}\n'
}
if dpkg-query --show lettrive >/dev/null 2>&1; then
    fail "lettrive is already installed on this machine; remove it first"
fi
before=$(installed_packages)
remove_package() {
    apt-get purge -y -o DPkg::Lock::Timeout=300 lettrive >/dev/null 2>&1
    rm -rf "$unpacked"
}
trap remove_package EXIT
apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" >/dev/null 2>&1 \
    || fail "apt could not install $deb"

# --version needs no display at all.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/lettrive --version)
[ "$answer" = "lettrive $version" ] || fail "--version printed '$answer'"

# The main menu on a headless X server, started by a user without a home as
# the program needs no root and no Documents folder to start.
log=$unpacked/lettrive.log
xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24 -ac' \
    bash -c '
        env HOME=/nonexistent setpriv --reuid=nobody --regid=nogroup --clear-groups \
            /usr/bin/lettrive >"$1" 2>&1 &
        program=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible \
            --name "^LETTRIVE DA LEGGERE E DA SCRIVERE$" | head -n 1)
        status=0
        if [ -z "$window" ]; then
            echo "no main menu window appeared" >&2
            status=1
        elif ! kill -0 "$program" 2>/dev/null; then
            echo "the program ended after showing its window" >&2
            status=1
        elif ! xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; then
            echo "the main menu shows no icon" >&2
            status=1
        fi
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
        exit $status' check-window "$log" \
    || { cat "$log" >&2; fail "the installed program did not show its main menu"; }
echo "installed program: --version and main menu checked"

trap - EXIT
remove_package
after=$(installed_packages)
if [ "$before" != "$after" ]; then
    diff <(echo "$before") <(echo "$after") >&2 || true
    fail "the installed packages differ from before the check"
fi
echo "package removed, installed packages as before"
