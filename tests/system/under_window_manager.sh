#!/usr/bin/env bash
# Runs a command on a display of its own that a real window manager
# (openbox, which reparents every window into a frame) manages.
# Usage: under_window_manager.sh COMMAND...
set -u
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed"; echo "0 passed, 1 failed"; exit 1; }
# shellcheck source=../../packaging/start-xvfb.sh
source "$(dirname "$0")/../../packaging/start-xvfb.sh"
manager=
trap 'kill "$manager" "$xvfb" 2>/dev/null' EXIT
start_xvfb 1280x1024 || exit 1
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The window manager is up once it names itself on the root window.
managed=no
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { managed=yes; break; }
    sleep 0.05
done
[ "$managed" = yes ] || { echo "FAIL: openbox did not start"; echo "0 passed, 1 failed"; exit 1; }
"$@"
