#!/usr/bin/env bash
# Packs one build tree's package into a directory. cpack gives the files it
# writes itself (the .deb's members, the directories above the program's)
# the modes the umask allows: one umask for every builder.
# Usage: pack.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
umask 022
exec cpack --config "$1/CPackConfig.cmake" -B "$2"
