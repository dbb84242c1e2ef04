#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds libespeak-ng for the Windows build of Lettrive, from Debian's
# own source package and with Debian's MinGW-w64, compiles the Italian voice
# data with the same version, and prints the folder they are installed in:
#     <prefix>/include/espeak-ng/   the library's headers
#     <prefix>/lib/                 libespeak-ng.a and libucd.a (static)
#     <prefix>/share/espeak-ng-data the Italian voice and its phonemes
#     <prefix>/share/doc/espeak-ng  COPYING and Debian's copyright file
# The result is kept in a cache outside the clone, like the Windows Qt, and
# reused while the source, the options below and the compilers stay the same.
#
# Bookworm's espeak-ng source lacks its original tarball in the archive, so
# the source is the next release's (trixie, espeak-ng 1.52), fetched through a
# private apt configuration with a deb-src entry of its own: the machine's own
# apt sources and lists stay as they are. The voice data is compiled by
# espeak-ng itself, so the same source is built for this host too, to run it.
#
# Run as root on Debian 12, after scripts/build-windows.sh has installed the
# packages (it calls this script).
set -euo pipefail
cd "$(dirname "$0")/../.."

CACHE_ROOT=${LETTRIVE_CACHE_DIR:-/var/cache/lettrive}
TOOLCHAIN=$PWD/cmake/mingw-w64-toolchain.cmake
JOBS=${LETTRIVE_JOBS:-$(nproc)}
RELEASE=trixie
ESPEAK_VERSION=1.52.0+dfsg-5

# The program synthesizes into memory and plays the sound itself: no sound
# output (pcaudio), no asynchronous mode, no speed-up (sonic), no other
# synthesizers than espeak-ng's own. espeak-ng's CMake fetches libsonic from
# GitHub when it finds none installed: naming one, unused, keeps the build
# offline and without it.
CMAKE_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
    -DUSE_ASYNC=OFF -DUSE_LIBPCAUDIO=OFF -DUSE_LIBSONIC=OFF -DUSE_MBROLA=OFF
    -DUSE_SPEECHPLAYER=OFF -DESPEAK_BUILD_MANPAGES=OFF
    -DSONIC_LIB=unused -DSONIC_INC=unused
)
# What the Italian voice reads: the phonemes of every language (one file),
# the intonations, the Italian dictionary and the voice's own file.
DATA_FILES=(phontab phonindex phondata intonations it_dict lang/roa/it)

config_hash() {
    {
        echo "$ESPEAK_VERSION"
        x86_64-w64-mingw32-gcc-posix --version | head -n1
        gcc --version | head -n1
        echo "${CMAKE_OPTIONS[*]}" "${DATA_FILES[*]}"
        cat "$TOOLCHAIN"
    } | sha256sum | cut -c1-12
}

HASH=$(config_hash)
PREFIX=$CACHE_ROOT/espeak-ng-${ESPEAK_VERSION%%+*}-mingw64-$HASH
WORK=$CACHE_ROOT/work-espeak-ng-$HASH

# Fetches and unpacks the source; dpkg-source applies Debian's patches.
fetch_source() {
    local apt=$WORK/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "http://deb.debian.org/debian $RELEASE main" >"$apt/sources.list"
    local apt_options=(
        -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        -o APT::Sandbox::User=root -qq
    )
    apt-get "${apt_options[@]}" update
    (cd "$WORK" && apt-get "${apt_options[@]}" source --download-only "espeak-ng=$ESPEAK_VERSION")
    dpkg-source --no-check -x "$WORK"/espeak-ng_*.dsc "$WORK/source" >/dev/null
}

# Runs a step with its output in a log, shown in part when it fails.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        exit 1
    }
}

build() {
    rm -rf "$WORK" "$PREFIX.partial"
    mkdir -p "$WORK"
    fetch_source

    # For this host: espeak-ng itself, which compiles the data.
    logged "$WORK/host.log" cmake -S "$WORK/source" -B "$WORK/host" -G Ninja "${CMAKE_OPTIONS[@]}"
    local data=espeak-ng-data
    logged "$WORK/host-build.log" cmake --build "$WORK/host" --parallel "$JOBS" \
        --target "$data/phondata" --target "$data/it_dict"

    # For Windows: the library alone.
    cp "$TOOLCHAIN" "$WORK/mingw-w64-toolchain.cmake"
    logged "$WORK/windows.log" cmake -S "$WORK/source" -B "$WORK/windows" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$WORK/mingw-w64-toolchain.cmake" "${CMAKE_OPTIONS[@]}"
    logged "$WORK/windows-build.log" cmake --build "$WORK/windows" --parallel "$JOBS" \
        --target espeak-ng

    local out=$PREFIX.partial
    mkdir -p "$out/include/espeak-ng" "$out/lib" "$out/share/doc/espeak-ng"
    cp "$WORK/source/src/include/espeak-ng/"{speak_lib.h,espeak_ng.h,encoding.h} \
        "$out/include/espeak-ng/"
    cp "$WORK/windows/src/libespeak-ng/libespeak-ng.a" "$WORK/windows/src/ucd-tools/libucd.a" \
        "$out/lib/"
    for file in "${DATA_FILES[@]}"; do
        mkdir -p "$(dirname "$out/share/$data/$file")"
        cp "$WORK/host/$data/$file" "$out/share/$data/$file"
    done
    cp "$WORK/source/COPYING" "$WORK/source/debian/copyright" "$out/share/doc/espeak-ng/"
    mv "$out" "$PREFIX"
    rm -rf "$WORK"
}

mkdir -p "$CACHE_ROOT"
# One build per configuration at a time: a second run waits and reuses it.
exec 9>"$CACHE_ROOT/espeak-ng-$HASH.lock"
flock 9
if [ ! -d "$PREFIX" ]; then
    echo "building espeak-ng ${ESPEAK_VERSION%%+*} for Windows into $PREFIX" >&2
    build
fi
echo "$PREFIX"
