#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lettrive for Windows on Debian 12 and tests it under Wine:
#  1. installs what it needs from Debian's packages;
#  2. cross-builds Qt Base, and espeak-ng with its Italian voice, once into
#     a cache outside the clone (scripts/windows/build-qt.sh and
#     build-espeak.sh);
#  3. cross-builds lettrive.exe and its tests, and runs the tests as Windows
#     programs under Wine, through CTest;
#  4. makes the installer build/windows/lettrive-<version>-setup.exe, the
#     MSI lettrive-<version>.msi and a ZIP of the same files, then installs,
#     starts, uses and uninstalls the setup in a fresh Wine prefix
#     (scripts/windows/check-installer.sh), and the MSI in another
#     (scripts/windows/check-msi.sh).
# Run as root, like scripts/test.sh. LETTRIVE_CACHE_DIR moves the cache.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
# The cross-compiler, NSIS for the installer, wixl and msitools for the MSI,
# Wine to run and test the Windows programs, with its copies of Windows'
# fonts (fonts-wine); Xvfb with a window manager, xdotool and setxkbmap
# (x11-xkb-utils) to use the installed program by its keys on an Italian
# keyboard, poppler-utils to read its printouts; librsvg2-bin and icoutils
# make the .ico from the SVG icon; zip the ZIP; dpkg-dev and the archive
# keyring fetch and unpack Qt's and espeak-ng's Debian sources;
# qt6-base-dev-tools: moc, rcc and uic run on this host, as espeak-ng does
# to compile its voice data (gcc, cmake and ninja build it). ccache keeps
# the cross-compiled objects beside the Qt cache, so that a new clone builds
# again in a minute.
scripts/install-dependencies.sh g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis \
    wixl msitools fonts-wine xvfb openbox xdotool x11-utils x11-xkb-utils poppler-utils \
    librsvg2-bin icoutils zip dpkg-dev debian-archive-keyring xz-utils qt6-base-dev-tools fonts-liberation2 ccache \
    gcc cmake ninja-build

QT=$(scripts/windows/build-qt.sh)
echo "Qt for Windows: $QT ($((SECONDS - started)) s)"
ESPEAK_NG=$(scripts/windows/build-espeak.sh)
echo "espeak-ng for Windows: $ESPEAK_NG ($((SECONDS - started)) s)"

BUILD=build/windows
mkdir -p "$BUILD"
BUILD=$(realpath "$BUILD")
WINE_PREFIX=$BUILD/wine-tests

export CCACHE_DIR=${LETTRIVE_CACHE_DIR:-/var/cache/lettrive}/ccache CCACHE_BASEDIR=$PWD
cmake -S . -B "$BUILD/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLETTRIVE_WERROR=ON \
    -DLETTRIVE_BENCHMARKS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-toolchain.cmake" \
    -DLETTRIVE_ESPEAK_NG_DIR="$ESPEAK_NG" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine-run.sh;$WINE_PREFIX;$QT" \
    >/dev/null
cmake --build "$BUILD/build" -j"$(nproc)"
echo "cross-built ($((SECONDS - started)) s)"

echo "== Windows tests under Wine =="
# --no-tests=error: a build that made no test must not pass as a clean run.
# One test at a time: Windows keeps the Documents folder and the program's
# settings, which the tests set aside, per user rather than per process.
# The tests' Windows sees no printer (Wine would show it CUPS's queues), so
# printouts take the PDF path in Documents.
CUPS_SERVER=/nonexistent/cups.sock scripts/windows/with-wine.sh "$WINE_PREFIX" \
    ctest --test-dir "$BUILD/build" --output-on-failure --no-tests=error -j1
echo "Windows tests done ($((SECONDS - started)) s)"

echo "== installer =="
scripts/windows/make-installer.sh "$BUILD/build" "$QT" "$BUILD"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/build/CMakeCache.txt")
scripts/windows/with-wine.sh "$BUILD/wine-installer" \
    scripts/windows/check-installer.sh "$BUILD/lettrive-$version-setup.exe"
scripts/windows/with-wine.sh "$BUILD/wine-msi" \
    scripts/windows/check-msi.sh "$BUILD/lettrive-$version.msi" "$BUILD/lettrive-$version" \
    "$BUILD/lettrive.ico"
echo "Windows build done in $((SECONDS - started)) s: $BUILD/lettrive-$version-setup.exe"
