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

"$objdump" -f "$exe" | grep -q 'file format pei-i386' || fail "not a PE32 image for i386"
grep -qE '^Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not a GUI-subsystem program"

if grep -qE '^MajorSubsystemVersion[[:space:]]+6$' <<<"$headers" && grep -qE '^MinorSubsystemVersion[[:space:]]+1$' <<<"$headers"; then
    ok "subsystem version 6.1 (Windows 7)"
else
    fail "subsystem version is not 6.1"
fi
if grep -q 'TERMINAL_SERVICE_AWARE' <<<"$headers"; then
    ok "terminal-server aware"
else
    fail "not terminal-server aware"
fi
if grep -q 'DYNAMIC_BASE' <<<"$headers"; then
    ok "ASLR (dynamic base)"
else
    fail "no ASLR (dynamic base)"
fi
if grep -q 'NX_COMPAT' <<<"$headers"; then
    ok "DEP (NX compatible)"
else
    fail "not NX compatible"
fi
# objdump -h prints a section's flags on the line after its name; code
# sections must be READONLY.
while read -r section; do
    fail "section $section is writable and executable"
done < <("$objdump" -h "$exe" | awk '/^ *[0-9]+ /{name=$2; next} /CODE/ && !/READONLY/{print name}')

allowed='^(KERNEL32|USER32|GDI32|COMCTL32|msvcrt)\.dll$'
while read -r dll; do
    if grep -qiE "$allowed" <<<"$dll"; then
        ok "imports $dll"
    else
        fail "imports $dll, which Windows does not ship"
    fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

finish
