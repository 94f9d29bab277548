#!/usr/bin/env bash
# Shows the .exe under Wine with a Chinese locale, picks a day with a real
# mouse click, saves a screenshot of the window and checks that it shows the
# designed red caption and green result, and the title in its title bar.
# Usage: wine_screenshot.sh WINE_RUN PREFIX PROGRAM LOCALE_DIR OUTPUT.png TITLE_BAR_CHECK
set -euo pipefail
wine_run=$1
prefix=$2
program=$3
locale_dir=$4
output=$5
title_bar_check=$6

export LOCPATH=$locale_dir:/usr/lib/locale LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
"$wine_run" "$prefix" "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The program's window (Wine marks it with the process), within a minute but
# no longer than the program runs, and titled as designed.
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1) && [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "wine_screenshot.sh: the program ended before its window showed" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "wine_screenshot.sh: no window within a minute" >&2; exit 1; }
title=$(xdotool getwindowname "$window")
[ "$title" = '预产期计算器 ' ] || { echo "wine_screenshot.sh: the window is titled '$title'" >&2; exit 1; }
sleep 1
# Wine draws the window's frame itself, with no window manager: the client
# area (299 x 247 at 96 dpi) lies within equal side and bottom borders, below
# the caption.
eval "$(xdotool getwindowgeometry --shell "$window")"
border=$(((WIDTH - 299) / 2))
left=$border
top=$((HEIGHT - 247 - border))
# A day in the middle of the calendar's grid.
xdotool mousemove --window "$window" $((left + 150)) $((top + 120)) click 1
sleep 1
import -window "$window" "$output"

# The designed colours, as pixels: a red caption above the calendar (which
# marks today in red itself) and a green result line below it.
# ImageMagick 7.1 (Debian 13) writes a line "list" before an -fx result: the
# count is the last line, and must be a number.
count() { convert "$output" -crop "$1" -fx "$2" -format '%[fx:mean*w*h]' info: | tail -n 1; }
red=$(count 299x24+$left+$((top + 16)) 'r>0.7 && g<0.3 && b<0.3 ? 1 : 0')
green=$(count 299x22+$left+$((top + 196)) 'g>0.35 && r<0.2 && b<0.2 ? 1 : 0')
echo "screenshot: $output (red pixels: $red, green pixels: $green)"
awk -v r="$red" -v g="$green" 'BEGIN { exit !(r ~ /^[0-9.]+$/ && g ~ /^[0-9.]+$/ && r > 20 && g > 20) }'
# The title bar, which Wine draws in its caption face, as the screen shows it.
"$wine_run" "$prefix" "$title_bar_check"
