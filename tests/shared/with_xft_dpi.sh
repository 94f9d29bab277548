#!/usr/bin/env bash
# Runs a command on the display with the X resource Xft.dpi set, as a
# desktop's scaling setting sets it, on the root window's resources.
# Usage: with_xft_dpi.sh DPI COMMAND [ARGUMENTS...]
set -euo pipefail
dpi=$1
shift
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
exec "$@"
