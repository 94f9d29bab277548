#!/usr/bin/env bash
# Reads the hardening of a Linux executable back from the binary itself.
# Usage: elf_hardening_check.sh PROGRAM [--stripped]
# With --stripped (a packaged binary) the fortification, which is read from
# the debug information, is not looked for.
set -u
program=$1
stripped=${2:-}
source "$(dirname "$0")/checks.sh"

readelf -hW "$program" | grep -qE 'Type:[[:space:]]+DYN' && readelf -dW "$program" | grep -qE 'FLAGS_1.*PIE' &&
    ok "position-independent executable" || fail "not a PIE"
readelf -lW "$program" | grep -q 'GNU_RELRO' && ok "RELRO segment" || fail "no RELRO segment"
readelf -dW "$program" | grep -qE '\(BIND_NOW\)|FLAGS.*BIND_NOW|FLAGS_1.*NOW' && ok "bound now (full RELRO)" ||
    fail "not BIND_NOW"
stack=$(readelf -lW "$program" | grep 'GNU_STACK')
if [ -z "$stack" ]; then
    fail "no GNU_STACK header: the stack may be executable"
elif grep -qE 'RWE|[[:space:]]E[[:space:]]' <<<"$stack"; then
    fail "executable stack"
else
    ok "stack not executable"
fi
readelf --dyn-syms -W "$program" | grep -q '__stack_chk_fail' && ok "stack protector" || fail "no stack protector"
if [ "$stripped" != "--stripped" ]; then
    readelf --debug-dump=macro "$program" 2>/dev/null | grep -qE 'macro : _FORTIFY_SOURCE [23]$' &&
        ok "built with _FORTIFY_SOURCE" || fail "not built with _FORTIFY_SOURCE"
fi

finish
