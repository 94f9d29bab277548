#!/usr/bin/env bash
# Runs a command on a display of its own that a real window manager
# (openbox, which reparents every window into a frame) manages.
# Usage: under_window_manager.sh COMMAND...
set -u
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed"; echo "0 passed, 1 failed"; exit 1; }
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$manager" "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
manager=
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$display_file")"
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
