#!/usr/bin/env bash
# Reads the hardening of a Linux executable back from the binary itself.
# Usage: elf_hardening_check.sh PROGRAM [--stripped]
# With --stripped (a packaged binary) the fortification, which is read from
# the debug information, is not looked for.
set -u
program=$1
stripped=${2:-}
# shellcheck source=../shared/checks.sh
source "$(dirname "$0")/../shared/checks.sh"

if readelf -hW "$program" | grep -qE 'Type:[[:space:]]+DYN' && readelf -dW "$program" | grep -qE 'FLAGS_1.*PIE'; then
    ok "position-independent executable"
else
    fail "not a PIE"
fi
if readelf -lW "$program" | grep -q 'GNU_RELRO'; then
    ok "RELRO segment"
else
    fail "no RELRO segment"
fi
if readelf -dW "$program" | grep -qE '\(BIND_NOW\)|FLAGS.*BIND_NOW|FLAGS_1.*NOW'; then
    ok "bound now (full RELRO)"
else
    fail "not BIND_NOW"
fi
stack=$(readelf -lW "$program" | grep 'GNU_STACK')
if [ -z "$stack" ]; then
    fail "no GNU_STACK header: the stack may be executable"
elif grep -qE 'RWE|[[:space:]]E[[:space:]]' <<<"$stack"; then
    fail "executable stack"
else
    ok "stack not executable"
fi
if readelf --dyn-syms -W "$program" | grep -q '__stack_chk_fail'; then
    ok "stack protector"
else
    fail "no stack protector"
fi
if [ "$stripped" != "--stripped" ]; then
    if readelf --debug-dump=macro "$program" 2>/dev/null | grep -qE 'macro : _FORTIFY_SOURCE [23]$'; then
        ok "built with _FORTIFY_SOURCE"
    else
        fail "not built with _FORTIFY_SOURCE"
    fi
fi

finish
