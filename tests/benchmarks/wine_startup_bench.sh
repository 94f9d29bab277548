#!/usr/bin/env bash
# Start-up time of the Windows program under a warm Wine, beside its floor: a
# window of the same size made of bare controls (a month calendar, a group
# box and a static) with the same manifest. Warm as a desktop's Wine is: a
# wineserver kept running with its services (-p), one virtual display that
# keeps its state between clients (-noreset), and a warm-up round that is
# discarded. Each round runs the two once, in alternating order, so that
# neither always follows the other. Prints the machine, the medians and the
# program's ratio to its floor.
# Usage: wine_startup_bench.sh PROBE PROGRAM FLOOR PREFIX [ROUNDS]
set -euo pipefail
probe=$1
program=$2
floor=$3
prefix=$(realpath -m "$4") # Wine takes only an absolute one
rounds=${5:-41}
settle_ms=1000
here=$(dirname "$0")

# shellcheck source=../../packaging/start-xvfb.sh
source "$here/../../packaging/start-xvfb.sh"
# shellcheck source=figures.sh
source "$here/figures.sh"
"$here/../../cmake/wine-prefix.sh" "$prefix" 96 "AR PL UMing CN"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
results=$(mktemp)
xvfb=
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -f "$results"' EXIT
start_xvfb 1280x1024 -noreset
wineserver -p

names=("duedate-calculator.exe" "bare controls")
commands=("$program" "$floor")
measure() { # ROUND INDEX: one run, its time and memory appended to $results
    read -r ms peak pss anon < <("$probe" "$settle_ms" "$here/../../cmake/wine-run.sh" "$prefix" "${commands[$2]}")
    echo "$2 $ms $peak $pss $anon $1" >>"$results"
}

echo "machine: $(machine), Xvfb -noreset, $(wine --version), wineserver -p"
echo "rounds: 1 warm-up (discarded), then $rounds, each program once a round, in alternating order;" \
    "memory read ${settle_ms} ms after mapping"
for round in $(seq 0 "$rounds"); do
    if ((round % 2)); then order=(1 0); else order=(0 1); fi
    for i in "${order[@]}"; do
        measure "$round" "$i"
    done
    [ "$round" -eq 0 ] && : >"$results"
    echo "round $round done" >&2
done

medians "$results" "medians under Wine:" "${names[@]}"
# Each round's own ratio too: the two of a round ran on the machine in the
# same state, which moves over a run by more than the gap.
paired=$(awk '{ t[$6, $1] = $2 } END { for (k in t) { split(k, r, SUBSEP); if (r[2] == 0) print t[r[1], 0] / t[r[1], 1] } }' \
    "$results" | median)
awk -v t0="${time[0]}" -v t="${time[1]}" -v p="$paired" -v n0="${names[0]}" -v n="${names[1]}" \
    'BEGIN { printf "\n%s divided by %s: %.2fx the time (the median round: %.2fx)\n", n0, n, t0 / t, p }'
