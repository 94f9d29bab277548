#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, so that tests run side by
# side take neither each other's focus nor each other's windows. As on a
# desktop, the display does not reset when its last client leaves: a client
# starting just then would find no server.
# Usage: on_own_display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
# shellcheck source=../../packaging/start-xvfb.sh
source "$(dirname "$0")/../../packaging/start-xvfb.sh"
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
start_xvfb 1280x1024 -noreset
"$@"
