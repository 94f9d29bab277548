#!/usr/bin/env bash
# Reads the built .exe's headers back: a 32-bit GUI program for Windows 7
# (subsystem 6.1) or later, aware of terminal servers, that needs no DLL
# beyond those every Windows has, with ASLR and DEP on and no section both
# writable and executable.
# Usage: pe_check.sh OBJDUMP PROGRAM.exe
set -u
objdump=$1
exe=$2
headers=$("$objdump" -p "$exe")
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"

check "a PE32 image for i386" grep -q 'file format pei-i386' <<<"$("$objdump" -f "$exe")"
# What the headers must say, and the line that says it.
while IFS='|' read -r what pattern; do
    check "$what" grep -qE "$pattern" <<<"$headers"
done <<'HEADERS'
a GUI-subsystem program|^Subsystem[[:space:]]+00000002
subsystem version 6 (Windows 7)|^MajorSubsystemVersion[[:space:]]+6$
subsystem version 6.1 (Windows 7)|^MinorSubsystemVersion[[:space:]]+1$
terminal-server aware|TERMINAL_SERVICE_AWARE
ASLR (dynamic base)|DYNAMIC_BASE
DEP (NX compatible)|NX_COMPAT
HEADERS
# objdump -h prints a section's flags on the line after its name; code
# sections must be READONLY.
while read -r section; do
    fail "section $section is writable and executable"
done < <("$objdump" -h "$exe" | awk '/^ *[0-9]+ /{name=$2; next} /CODE/ && !/READONLY/{print name}')

allowed='^(KERNEL32|USER32|GDI32|COMCTL32|msvcrt)\.dll$'
while read -r dll; do
    check "imports $dll, which Windows ships" grep -qiE "$allowed" <<<"$dll"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

finish
