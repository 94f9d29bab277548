#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the build tree, made on
# first use at the given DPI, never the user's ~/.wine.
# Usage: wine-run.sh PREFIX DPI PROGRAM [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
dpi=$2
shift 2
"$here/wine-prefix.sh" "$prefix" "$dpi"
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=mscoree,mshtml=
exec wine "$@"
