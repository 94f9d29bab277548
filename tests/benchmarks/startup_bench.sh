#!/usr/bin/env bash
# Start-up time and memory of the program beside two programs that open a
# calendar window and the X11 floor, on one virtual display, interleaved
# round by round; prints medians and the program's ratios to each.
# Usage: startup_bench.sh PROBE PROGRAM [ROUNDS]
set -euo pipefail
probe=$1
program=$2
rounds=${3:-9}
settle_ms=1500

source "$(dirname "$0")/../../packaging/start-xvfb.sh"
results=$(mktemp)
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$results"' EXIT
start_xvfb 1280x1024

names=(duedate-calculator "zenity --calendar" "yad --calendar" xmessage)
commands=("$program" "zenity --calendar" "yad --calendar" "xmessage 预产期计算器")
echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "rounds: $rounds, each program measured once a round, in turn; memory read ${settle_ms} ms after mapping"
for round in $(seq "$rounds"); do
    for i in "${!names[@]}"; do
        # shellcheck disable=SC2086 # the peers' commands carry their arguments
        read -r ms peak anon < <("$probe" "$settle_ms" ${commands[$i]} 2>/dev/null)
        echo "$i $ms $peak $anon" >>"$results"
    done
    echo "round $round done" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -a time peak anon
for i in "${!names[@]}"; do
    time[$i]=$(awk -v i="$i" '$1 == i { print $2 }' "$results" | median)
    peak[$i]=$(awk -v i="$i" '$1 == i { print $3 / 1024 }' "$results" | median)
    anon[$i]=$(awk -v i="$i" '$1 == i { print $4 / 1024 }' "$results" | median)
done

printf '\n%-20s %14s %14s %16s\n' program "to map (ms)" "peak RSS (MiB)" "private (MiB)"
for i in "${!names[@]}"; do
    printf '%-20s %14.1f %14.1f %16.1f\n' "${names[$i]}" "${time[$i]}" "${peak[$i]}" "${anon[$i]}"
done
printf '\nduedate-calculator as a share of each:\n'
printf '%-20s %14s %14s %16s\n' "" "time" "peak RSS" "private"
for i in 1 2 3; do
    awk -v n="${names[$i]}" -v t0="${time[0]}" -v t="${time[$i]}" -v p0="${peak[0]}" -v p="${peak[$i]}" \
        -v a0="${anon[0]}" -v a="${anon[$i]}" \
        'BEGIN { printf "%-20s %13.2fx %13.2fx %15.2fx\n", n, t0 / t, p0 / p, a0 / a }'
done
