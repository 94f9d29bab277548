#!/usr/bin/env bash
# Starts the real .exe under Wine as a user would, with and without
# arguments, closes its window with WM_CLOSE and expects exit status 0.
# Usage: wine_program_test.sh WINE_RUN PREFIX PROGRAM CLOSE_WINDOW
set -u
wine_run=$1
prefix=$2
program=$3
close_window=$4
failures=0

check() {
    "$wine_run" "$prefix" 96 "$program" "$@" &
    local pid=$!
    if ! "$wine_run" "$prefix" 96 "$close_window"; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        echo "FAIL: no window with arguments: $*"
        failures=$((failures + 1))
        return
    fi
    wait "$pid"
    local status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: exit status $status with arguments: $*"
        failures=$((failures + 1))
    else
        echo "ok: closed, status 0, arguments: $*"
    fi
}

check
check /? --help
check -- 日期 2026-12-20 "a b"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
