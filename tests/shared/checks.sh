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
