#!/usr/bin/env bash
# Shows the program on a virtual X display, optionally picks a day with a real
# mouse click, and saves a screenshot of its window.
# Usage: screenshot.sh PROGRAM OUTPUT.png [--pick]
set -euo pipefail
program=$1
output=$2
pick=${3:-}

for tool in Xvfb import xdotool; do
    command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is not installed (make deps installs it)" >&2; exit 1; }
done

# shellcheck source=start-xvfb.sh
source "$(dirname "$0")/start-xvfb.sh"
app=
runtime=
trap 'kill "$app" "$xvfb" 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
start_xvfb 800x600

# With no desktop session (a container, a terminal over ssh) there is no
# runtime folder, and Qt would warn that it makes one of its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime
fi
QT_QPA_PLATFORM=xcb "$program" &
app=$!
# The program's own window, by its process, so that no copy of its title is
# needed here.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1) || {
    echo "screenshot.sh: $program showed no window within 20 s" >&2
    exit 1
}
if [ "$pick" = "--pick" ]; then
    # The window's centre lies in the calendar's grid of days.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
fi
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "$output"
