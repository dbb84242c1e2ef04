#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the parts of Qt Base that the Windows build of Lettrive uses,
# from Debian's own source package and with Debian's MinGW-w64, and prints
# the folder Qt is installed in. The result is kept in a cache outside the
# clone and reused while the configuration below and the compiler stay the
# same: the build takes about an hour of CPU time, the reuse no time at all.
#
# Debian serves no prebuilt Qt for Windows, so the source comes through a
# private apt configuration with a deb-src entry of its own: the machine's
# own apt sources and lists stay as they are.
#
# Run as root on Debian 12, after scripts/build-windows.sh has installed the
# packages (it calls this script).
set -euo pipefail
cd "$(dirname "$0")/../.."

CACHE_ROOT=${LETTRIVE_CACHE_DIR:-/var/cache/lettrive}
TOOLCHAIN=$PWD/cmake/mingw-w64-toolchain.cmake
JOBS=${LETTRIVE_JOBS:-$(nproc)}

# The host's Qt provides moc, rcc and the other build tools, so the source
# must be the very same version.
QT_VERSION=$(dpkg-query -W -f '${Version}' qt6-base-dev)
QT_UPSTREAM=${QT_VERSION%%+*}

# Only what the program and its tests use. Debian's +dfsg source leaves out
# src/3rdparty/wintab, which the windows platform plugin needs for tablet
# events: the program has no use for them. Direct2D stays on: 6.4.2 does not
# link PrintSupport and the windows plugin without it. The libraries Windows
# lacks come bundled with Qt.
CONFIGURE_OPTIONS=(
    -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-vulkan
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
    -no-feature-zstd -no-feature-jpeg -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-system-doubleconversion
)

config_hash() {
    {
        echo "$QT_VERSION"
        x86_64-w64-mingw32-g++-posix --version | head -n1
        echo "${CONFIGURE_OPTIONS[*]}"
        cat "$TOOLCHAIN"
    } | sha256sum | cut -c1-12
}

HASH=$(config_hash)
PREFIX=$CACHE_ROOT/qt-$QT_UPSTREAM-mingw64-$HASH
WORK=$CACHE_ROOT/work-qt-$HASH

# Fetches and unpacks qtbase's source; dpkg-source applies Debian's patches.
fetch_source() {
    local apt=$WORK/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
    local apt_options=(
        -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        -o APT::Sandbox::User=root -qq
    )
    apt-get "${apt_options[@]}" update
    (cd "$WORK" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$QT_VERSION")
    rm -rf "$WORK/qtbase"
    dpkg-source --no-check -x "$WORK"/qt6-base_*.dsc "$WORK/qtbase" >/dev/null
}

build() {
    if [ ! -e "$WORK/configured" ]; then
        rm -rf "$WORK"
        mkdir -p "$WORK"
        fetch_source
        mkdir -p "$WORK/build"
        # A copy: the build must not depend on where this clone is.
        cp "$TOOLCHAIN" "$WORK/mingw-w64-toolchain.cmake"
        (cd "$WORK/build" && "$WORK/qtbase/configure" -prefix "$PREFIX.partial" \
            -xplatform win32-g++ "${CONFIGURE_OPTIONS[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$WORK/mingw-w64-toolchain.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
            >"$WORK/configure.log" 2>&1 || {
            tail -n 40 "$WORK/configure.log" >&2
            exit 1
        }
        touch "$WORK/configured"
    fi
    # Resumes where an interrupted build stopped.
    cmake --build "$WORK/build" --parallel "$JOBS" >"$WORK/build.log" 2>&1 || {
        grep -B5 -A20 -m3 'FAILED' "$WORK/build.log" >&2 || tail -n 40 "$WORK/build.log" >&2
        exit 1
    }
    rm -rf "$PREFIX.partial"
    cmake --install "$WORK/build" >/dev/null
    # Qt's own texts in Italian, for the tests: Debian's qt6-translations-l10n
    # has them, and they are the same on every system.
    mkdir -p "$PREFIX.partial/translations"
    cp /usr/share/qt6/translations/qtbase_it.qm "$PREFIX.partial/translations/"
    mv "$PREFIX.partial" "$PREFIX"
    rm -rf "$WORK"
}

mkdir -p "$CACHE_ROOT"
# One build per configuration at a time: a second run waits and reuses it.
exec 9>"$CACHE_ROOT/qt-$HASH.lock"
flock 9
if [ ! -d "$PREFIX" ]; then
    echo "building Qt $QT_UPSTREAM for Windows into $PREFIX (about an hour of CPU time)" >&2
    build
fi
echo "$PREFIX"
