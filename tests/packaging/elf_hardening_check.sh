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

# What must be there, readelf's options that show it, and what shows it.
while IFS='|' read -r what options pattern; do
    # shellcheck disable=SC2086 # the options are words
    check "$what" grep -qE "$pattern" <<<"$(readelf $options "$program" 2>/dev/null)"
done <<'HARDENING'
a shared object (position-independent)|-hW|Type:[[:space:]]+DYN
a position-independent executable|-dW|FLAGS_1.*PIE
a RELRO segment|-lW|GNU_RELRO
bound now (full RELRO)|-dW|\(BIND_NOW\)|FLAGS.*BIND_NOW|FLAGS_1.*NOW
a GNU_STACK header|-lW|GNU_STACK
the stack protector|--dyn-syms -W|__stack_chk_fail
HARDENING
stack=$(readelf -lW "$program" | grep 'GNU_STACK')
check "stack not executable" test -n "$stack" -a -z "$(grep -E 'RWE|[[:space:]]E[[:space:]]' <<<"$stack")"
if [ "$stripped" != "--stripped" ]; then
    check "built with _FORTIFY_SOURCE" grep -qE 'macro : _FORTIFY_SOURCE [23]$' \
        <<<"$(readelf --debug-dump=macro "$program" 2>/dev/null)"
fi

finish
