#!/usr/bin/env bash
# Starts the real program as a user would, with and without arguments, closes
# its window (as a window manager or a user does) and expects exit status 0
# and nothing on standard output each time, within 30 s of the close.
# Usage: program_test.sh RUN_COMMAND... :: CLOSE_COMMAND...
set -u
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"
run=()
while [ "$1" != "::" ]; do run+=("$1"); shift; done
shift
close=("$@")

check() {
    local out
    out=$(mktemp)
    "${run[@]}" "$@" >"$out" 2>/dev/null &
    local pid=$!
    # The closer gives up as soon as the program has ended, or shows a window
    # with another title, where it can tell; otherwise it is stopped here
    # once the program has ended.
    PROGRAM_PID=$pid "${close[@]}" &
    local closer=$!
    while kill -0 "$closer" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
    done
    if kill -0 "$closer" 2>/dev/null; then
        sleep 1
        kill "$closer" 2>/dev/null
    fi
    if ! wait "$closer"; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        fail "no window with arguments: $*"
        # Every other start would wait as long in vain.
        rm -f "$out"
        finish
        exit 1
    else
        local waited=0
        while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 300 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        kill -0 "$pid" 2>/dev/null && kill "$pid"
        wait "$pid"
        local status=$?
        if [ "$waited" -ge 300 ]; then
            fail "still running 30 s after the close, with arguments: $*"
        elif [ "$status" -ne 0 ]; then
            fail "exit status $status with arguments: $*"
        elif [ -s "$out" ]; then
            fail "printed to standard output with arguments: $*"
        else
            ok "closed, status 0, arguments: $*"
        fi
    fi
    rm -f "$out"
}

check
check -platform offscreen
check -platform x
check -style windows -reverse
check --help
check '/?'
check -- 日期 2026-12-20 --version
finish
