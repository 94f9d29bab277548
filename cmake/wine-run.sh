#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix that wine-prefix.sh made.
# Usage: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
prefix=$1
shift
if [ ! -f "$prefix/.made" ]; then
    echo "wine-run.sh: no Wine prefix at $prefix; ctest makes it (its wineprefix_* fixture), or run cmake/wine-prefix.sh" >&2
    exit 1
fi
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=mscoree,mshtml=
exec wine "$@"
