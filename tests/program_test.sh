#!/usr/bin/env bash
# Starts the real program as a user would, with and without arguments, closes
# its window as a window manager does and expects exit status 0 each time.
# Usage: program_test.sh PROGRAM X11_WINDOW_TOOL
set -u
program=$1
window_tool=$2
title='预产期计算器 '
failures=0

check() {
    local out
    out=$(mktemp)
    QT_QPA_PLATFORM=xcb "$program" "$@" >"$out" 2>/dev/null &
    local pid=$!
    if ! "$window_tool" close "$title" 20; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        echo "FAIL: no window with arguments: $*"
        failures=$((failures + 1))
        rm -f "$out"
        return
    fi
    wait "$pid"
    local status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: exit status $status with arguments: $*"
        failures=$((failures + 1))
    elif [ -s "$out" ]; then
        echo "FAIL: printed to standard output with arguments: $*"
        failures=$((failures + 1))
    else
        echo "ok: closed, status 0, arguments: $*"
    fi
    rm -f "$out"
}

check
check -platform offscreen
check -platform x
check -style windows -reverse
check --help
check -- 日期 2026-12-20 --version

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
