# shellcheck shell=bash
# Sourced: start_xvfb WIDTHxHEIGHT [XVFB_OPTIONS...] starts a virtual X
# display of that size on a free display number, waits until it is up,
# exports DISPLAY and leaves the server's process id in $xvfb. The caller
# stops it (kill "$xvfb"). Fails, saying so, where no server came up.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp "${@:2}" 3>"$display_file" 2>/dev/null &
    # shellcheck disable=SC2034 # for the caller, which stops the server
    xvfb=$!
    # Up to 30 s, for a machine busy with other tests.
    for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.05; done
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    rm -f "$display_file"
    if [ "$DISPLAY" = ":" ]; then
        echo "Xvfb did not start within 30 s" >&2
        return 1
    fi
}
