#!/usr/bin/env bash
# Runs a command on a display of its own that a real window manager
# (openbox, which reparents every window into a frame) manages.
# Usage: under_window_manager.sh COMMAND...
set -u
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed"; echo "0 passed, 1 failed"; exit 1; }
# shellcheck source=../../packaging/start-xvfb.sh
source "$(dirname "$0")/../../packaging/start-xvfb.sh"
manager=
start_xvfb 1280x1024 || exit 1
said=$(mktemp)
trap 'kill "$manager" "$xvfb" 2>/dev/null; rm -f "$said"' EXIT
openbox --sm-disable >/dev/null 2>"$said" &
manager=$!
# The window manager is up once it names itself on the root window; on a
# loaded machine that can take a while, so it is waited for while it runs,
# for up to a minute.
managed=no
for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { managed=yes; break; }
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
done
if [ "$managed" != yes ]; then
    cat "$said"
    echo "FAIL: openbox did not start"
    echo "0 passed, 1 failed"
    exit 1
fi
"$@"
