#!/usr/bin/env bash
# Shows the program on a virtual X display, optionally picks a day with a real
# mouse click, and saves a screenshot of its window.
# Usage: screenshot.sh PROGRAM X11_WINDOW_TOOL OUTPUT.png [--pick]
set -euo pipefail
program=$1
window_tool=$2
output=$3
pick=${4:-}
title='预产期计算器 '

for tool in Xvfb import xdotool; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is not installed (make deps installs it)" >&2; exit 1; }
done

# shellcheck source=start-xvfb.sh
source "$(dirname "$0")/start-xvfb.sh"
app=
trap 'kill "$app" "$xvfb" 2>/dev/null || true' EXIT
start_xvfb 800x600

QT_QPA_PLATFORM=xcb "$program" &
app=$!
window=$("$window_tool" wait "$title" 20)
if [ "$pick" = "--pick" ]; then
    # A day in the middle of the calendar's grid.
    xdotool mousemove --window "$window" 150 128 click 1
fi
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "$output"
