#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and runs every test twice:
# in a normal build, and in a build with the address and undefined-behaviour
# sanitizers. The printing tests print through a real CUPS spooler. Warnings
# are errors here. The normal build is also packaged, and the package
# installed, started and removed again (scripts/check-package.sh). Last, the
# Windows program is cross-built and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

if ((EUID != 0)); then
    echo "scripts/test.sh needs root: it installs packages, starts print spoolers and" \
        "installs the package it builds; run it as root (sudo bash scripts/test.sh)" >&2
    exit 1
fi

echo "== format =="
# The code as .clang-format lays it out, every file of the tree.
scripts/install-dependencies.sh clang-format
find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run -Werror

# Installs what building and the printing tests need, then starts the spooler.
# The tests print to its PDF queue by name (PRINTER), never to the machine's
# default printer, which stays as it is.
export LETTRIVE_PDF_QUEUE=${LETTRIVE_PDF_QUEUE:-PDF}
scripts/start-print-spooler.sh
export PRINTER=$LETTRIVE_PDF_QUEUE LETTRIVE_REQUIRE_SPOOLER=1

# ccache keeps the compiled objects outside the clone, beside the Windows
# build's, so that a new clone builds again in a minute; the clone's own
# folder is left out of what it compares (debug information then names the
# folder of the clone that filled the cache).
scripts/install-dependencies.sh ccache
export CCACHE_DIR=${LETTRIVE_CACHE_DIR:-/var/cache/lettrive}/ccache CCACHE_BASEDIR=$PWD \
    CCACHE_NOHASHDIR=1

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DLETTRIVE_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        "$@" >/dev/null
    cmake --build "$dir" -j2
    ctest --test-dir "$dir" --output-on-failure -j2
}

echo "== normal build =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== package =="
scripts/check-package.sh build/test

echo "== sanitizer build =="
# Leak checking covers every allocation, ours included; only the named
# library functions of leak-suppressions.txt are let off, which needs whole
# stacks (fast_unwind_on_malloc=0), not the fast unwinder's partial ones.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/leak-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DLETTRIVE_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

echo "== Windows build =="
# Lettrive cross-built for Windows, its tests run under Wine, and its
# installer installed, started and removed (Qt for Windows is built once
# and kept outside the clone).
scripts/build-windows.sh
