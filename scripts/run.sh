#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in its own folder and starts
# it; arguments go to the program. Runs as a normal user: only installing
# missing packages needs root, which is asked for through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target lettrive -j2
exec build/release/app/lettrive "$@"
