# shellcheck shell=bash
# The tally the shell tests share: ok and fail print a line each, finish
# prints "N passed, N failed" and gives the exit status.
passed=0
failed=0
ok() {
    echo "ok: $*"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
# check WHAT COMMAND [ARGUMENTS...]: ok where the command succeeds, else fail.
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}
