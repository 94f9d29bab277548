#!/usr/bin/env bash
# Where the window cannot open, the program says why in one line, in the
# user's language (English, or Chinese under a Chinese locale), and exits
# with status 1, without a core dump.
# Usage: start_failure_test.sh PROGRAM
set -u
program=$1
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An X display that nobody serves: no socket and no lock for it.
free=1000
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

expect() {
    local what=$1 words=$2 language=$3
    shift 3
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES XDG_RUNTIME_DIR="$work" \
        LC_ALL="$language" "$@" "$program") 2>"$work/err"
    local status=$?
    local last
    last=$(tail -n 1 "$work/err")
    if [ "$status" -eq 1 ] && [[ "$last" == "duedate-calculator: "*"$words"* ]]; then
        ok "$what, $language: status 1, \"$last\""
    else
        cat "$work/err"
        fail "$what, $language: status $status"
    fi
}

for language in C.UTF-8 zh_CN.UTF-8; do
    if [ "$language" = C.UTF-8 ]; then
        no_display="there is no display" no_plugin="qt6-wayland installed?" no_server="is it running?"
    else
        no_display="没有显示器" no_plugin="装了 qt6-wayland 吗？" no_server="显示器在运行吗？"
    fi
    expect "no display" "$no_display" "$language"
    expect "a Wayland display that is not there" "$no_plugin" "$language" WAYLAND_DISPLAY=wayland-none \
        QT_QPA_PLATFORM=wayland
    expect "an X display that is not there" "$no_server" "$language" DISPLAY=":$free" QT_QPA_PLATFORM=xcb
done
finish
