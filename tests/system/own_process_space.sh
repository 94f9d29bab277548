#!/usr/bin/env bash
# Runs a command in a process namespace of its own, where it sees no process
# but its own. Orca will not start beside another Orca of the same user that
# it can see, so this lets the Orca tests of several builds run side by side,
# and none of them ever meets a screen reader the user runs. Where the system
# allows no such namespace, the command waits instead until no other command
# run this way is running. Start any X server outside: one inside could not
# tell the lock files of servers outside from stale ones, and would take
# their displays.
# Usage: own_process_space.sh COMMAND [ARGUMENTS...]
set -euo pipefail
namespace=(unshare --pid --fork --mount-proc)
# Without root, in a user namespace of its own too.
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc)
if "${namespace[@]}" true 2>/dev/null; then
    exec "${namespace[@]}" "$@"
fi
echo "own_process_space.sh: no process namespace here; waiting for any other to end" >&2
exec 9>"${TMPDIR:-/tmp}/own-process-space-$(id -u).lock"
flock 9
exec "$@"
