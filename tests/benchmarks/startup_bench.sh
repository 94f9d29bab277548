#!/usr/bin/env bash
# Start-up time and memory of the program beside two programs that open a
# calendar window, and beside the floors: an empty Qt window, a bare
# QCalendarWidget (also in Chinese, in the program's Song face) and xmessage
# (the X11 floor). Under controlled conditions: a private session bus, one
# virtual display that keeps its state between clients (-noreset), and a
# warm-up round that is discarded. The GTK peers are also measured cold,
# with the visuals cache GTK keeps on the root window removed before each
# run, as on a display where no GTK program ran before.
# Prints the machine, the medians and the program's ratios to each.
# Usage: startup_bench.sh PROBE PROGRAM FLOORS_DIR LOCALE_DIR [ROUNDS]
set -euo pipefail
if [ -z "${DUEDATE_BENCH_BUS:-}" ]; then
    DUEDATE_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
probe=$1
program=$2
floors=$3
locale_dir=$4
rounds=${5:-9}
settle_ms=1500

# shellcheck source=../../packaging/start-xvfb.sh
source "$(dirname "$0")/../../packaging/start-xvfb.sh"
# shellcheck source=figures.sh
source "$(dirname "$0")/figures.sh"
results=$(mktemp)
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$results"' EXIT
start_xvfb 1280x1024 -noreset

# name | environment | command; a name ending in "(cold)" runs without
# GTK's cache.
programs=(
    "duedate-calculator||$program"
    "empty Qt window||$floors/empty_window"
    "bare QCalendarWidget||$floors/bare_calendar"
    "bare QCalendarWidget, Chinese||$floors/bare_calendar --chinese"
    "zenity --calendar||zenity --calendar"
    "yad --calendar||yad --calendar"
    "yad --calendar, zh_CN|LOCPATH=$locale_dir:/usr/lib/locale LC_ALL=zh_CN.UTF-8|yad --calendar"
    "xmessage||xmessage 预产期计算器"
    "zenity --calendar (cold)||zenity --calendar"
    "yad --calendar (cold)||yad --calendar"
)

measure() { # INDEX: one run, its figures appended to $results
    local name environment command
    IFS='|' read -r name environment command <<<"${programs[$1]}"
    [[ $name == *"(cold)" ]] && xprop -root -remove GDK_VISUALS
    # shellcheck disable=SC2086 # the environment and the command carry several words
    read -r ms peak pss anon < <(env $environment "$probe" "$settle_ms" $command 2>/dev/null)
    echo "$1 $ms $peak $pss $anon" >>"$results"
}

echo "machine: $(machine), Xvfb -noreset, a private session bus"
echo "rounds: 1 warm-up (discarded), then $rounds, each program once a round, in turn;" \
    "memory read ${settle_ms} ms after mapping"
for round in $(seq 0 "$rounds"); do
    for i in "${!programs[@]}"; do
        measure "$i"
    done
    [ "$round" -eq 0 ] && : >"$results"
    echo "round $round done" >&2
done

medians "$results" "medians:" "${programs[@]%%|*}"
printf '\nduedate-calculator divided by each (below 1: less):\n%-30s %10s %10s %10s %10s\n' \
    "" time peak PSS private
for i in "${!programs[@]}"; do
    [ "$i" -eq 0 ] && continue
    awk -v n="${programs[$i]%%|*}" -v t0="${time[0]}" -v t="${time[$i]}" -v p0="${peak[0]}" -v p="${peak[$i]}" \
        -v s0="${pss[0]}" -v s="${pss[$i]}" -v a0="${anon[0]}" -v a="${anon[$i]}" \
        'BEGIN { printf "%-30s %9.2fx %9.2fx %9.2fx %9.2fx\n", n, t0 / t, p0 / p, s0 / s, a0 / a }'
done
