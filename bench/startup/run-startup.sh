#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of the program against a bare Qt window,
# measured in the same run, alternating, as whole processes.
#   bench/startup/run-startup.sh <build dir> [rounds]
set -euo pipefail
bench=${1:?build dir}/bench/startup/bench_startup
rounds=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

declare -A times memory
for ((round = 0; round < rounds; round++)); do
    for mode in bare label menu four; do
        read -r ms kb < <("$bench" "$(date +%s%N)" "$mode" 2>/dev/null)
        times[$mode]+="$ms "
        memory[$mode]+="$kb "
    done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
bare_ms=$(median <<<"${times[bare]}")
for mode in bare label menu four; do
    ms=$(median <<<"${times[$mode]}")
    kb=$(median <<<"${memory[$mode]}")
    awk -v mode="$mode" -v ms="$ms" -v bare="$bare_ms" -v kb="$kb" 'BEGIN {
        printf "%-5s median %7.1f ms (%.2fx bare)  resident %6.1f MB\n", mode, ms, ms / bare, kb / 1024
    }'
done
