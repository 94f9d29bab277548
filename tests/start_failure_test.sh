#!/usr/bin/env bash
# Where the window cannot open, the program says why in one line and exits
# with status 1, without a core dump.
# Usage: start_failure_test.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect() {
    local what=$1 words=$2
    shift 2
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$@" "$program") 2>"$work/err"
    local status=$?
    local last
    last=$(tail -n 1 "$work/err")
    if [ "$status" -eq 1 ] && [[ "$last" == "duedate-calculator: "*"$words"* ]]; then
        ok "$what: status 1, \"$last\""
    else
        cat "$work/err"
        fail "$what: status $status"
    fi
}

expect "no display" "there is no display"
expect "a Wayland display that is not there" "qt6-wayland" WAYLAND_DISPLAY=wayland-none QT_QPA_PLATFORM=wayland
expect "an X display that is not there" "is it running?" DISPLAY=:77 QT_QPA_PLATFORM=xcb
finish
