# shellcheck shell=bash
# Sourced by the start-up benchmarks: the machine they ran on, and medians.

# One line: cores, processor, memory, system.
machine() {
    echo "$(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
        "$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)," \
        "$(. /etc/os-release && echo "$PRETTY_NAME")"
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Each program's medians from RESULTS, whose lines read "INDEX MS PEAK_KIB
# PSS_KIB ANON_KIB ...", into the arrays time, peak, pss and anon (MiB), and
# printed under TITLE, a row for each of the NAMES in index order.
# Usage: medians RESULTS TITLE NAME...
medians() {
    local results=$1 title=$2 i
    shift 2
    local names=("$@")
    time=() peak=() pss=() anon=()
    for i in "${!names[@]}"; do
        time[i]=$(awk -v i="$i" '$1 == i { print $2 }' "$results" | median)
        peak[i]=$(awk -v i="$i" '$1 == i { print $3 / 1024 }' "$results" | median)
        pss[i]=$(awk -v i="$i" '$1 == i { print $4 / 1024 }' "$results" | median)
        anon[i]=$(awk -v i="$i" '$1 == i { print $5 / 1024 }' "$results" | median)
    done
    printf '\n%s\n%-30s %10s %10s %10s %10s\n' "$title" program "to map ms" "peak MiB" "PSS MiB" "private MiB"
    for i in "${!names[@]}"; do
        printf '%-30s %10.1f %10.1f %10.1f %10.1f\n' "${names[$i]}" "${time[$i]}" "${peak[$i]}" "${pss[$i]}" \
            "${anon[$i]}"
    done
}
